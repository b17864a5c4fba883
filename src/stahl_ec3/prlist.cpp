#include "stahl_ec3/prlist.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/tolm.h"
#include "kwvlib/strhelp.h"
#include "material/ctools.h"
#include "kwvlib/kwvfile.h"
#include "nad/nad.h"
#include "nad/nad_print.h"
#include "nad/standards.h"
#include "platform/diduvudoder.h"
#include "platform/hostfs.h"
#include "platform/print_symbols.h"
#include "platform/prlview.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/file_fields.h"
#include "sketches/beam_flange_compression_sketch.h"
#include "sketches/sketch_extent.h"
#include "sketches/beam_web_tension_sketch.h"
#include "sketches/bolts_shear_sketch.h"
#include "sketches/bolts_tension_sketch.h"
#include "sketches/column_flange_sketch.h"
#include "sketches/column_web_compression_sketch.h"
#include "sketches/column_web_panel_sketch.h"
#include "sketches/column_web_tension_sketch.h"
#include "sketches/end_plate_sketch.h"
#include "sketches/flange_cleat_sketch.h"
#include "sketches/haunched_beam_sketch.h"
#include "sketches/plate_bearing_sketch.h"
#include "sketches/plate_sketch.h"
#include "sketches/thermal_end_plate_sketch.h"
#include "sketches/weld_sketch.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/load_columns.h"
#include "stahl_ec3/loadcheck.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Standard codes of the literature list: EN 1990, EN 1993-1-1, EN 1993-1-8. */
static const unsigned int STANDARD_CODES[] = { 11, 12, 13 };

/* ---- Opening and closing ------------------------------------------------ */

PrintStream* Open_Print_List(const char* code, const char* name, int no_new_page,
                             double reserved_cm, int numbering_suppressed)
{
    PrintStream* s = Begin_Print_List_File();
    if (!s)
        return nullptr;
    Reset_Heading_Numbers(0, 0, numbering_suppressed ? 3 : 1);
    Set_Heading_Contents_Depth(6);
    Set_Heading_Nesting_Depth(1);
    if (!no_new_page)
        fprintf(s, "#NEWPAGE\n");
    End_Print_List_Text(s);
    New_Print_Paragraph();
    PRL_reserveSpaceCM(s, reserved_cm);

    /* contents entry: " POS. code: name", " name" without a code, or an
       empty line */
    char entry[80];
    if (code && code[0]) {
        if (name && name[0])
            snprintf(entry, sizeof entry, " POS. %s: %s", code, name);
        else
            snprintf(entry, sizeof entry, " POS. %s", code);
    } else if (name && name[0]) {
        snprintf(entry, sizeof entry, " %s", name);
    } else {
        entry[0] = '\0';
    }
    fprintf(s, "#CONTENTS\n%s\n", entry);

    /* version line 12 cm from the left margin at the level of the entry;
       characters 7 and 8 of the version text become the module code */
    char folder[16];
    Get_Product_Folder(folder, sizeof folder);
    const char* version = Read_Program_Version_Text(folder);
    if (!version)
        return s;
    char text[256];
    char module_code[3];
    snprintf(text, sizeof text, "%s", version);
    Get_Module_Code(module_code);
    if (strlen(text) >= 8) {
        text[6] = module_code[0];
        text[7] = module_code[1];
    }
    PRL_storeYPosition(s, 1);
    PRL_setMarginsCM(s, 1, 12.0, 0.0);
    fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", text);
    PRL_restoreYPosition(s, 1);
    PRL_setMarginsCM(s, 1, 0.0, 0.0);
    return s;
}

int Close_Print_List(PrintStream* s)
{
    if (!s)
        return 0;
    End_Print_List_Text(s);
    Forget_Graphic_Stream(s);
    return End_Print_List_File(s);
}


/* ---- Load list of the input protocol ------------------------------------- */

/* The quantities of the three design values per component (null: not
   printed) and what follows the values of a combination. */
struct LoadLabels {
    const LoadColumnHeading* label[3];
    const char* suffix;
};

/* The record decides: the bolted column flange takes its forces per bolt,
   the second value of the bolts in shear is a tension only when it is
   checked with one, and the simplified method of the weld has one force. */
static void _Column_Flange_Load_Labels(const JobRecord* job, LoadLabels* L)
{
    if (job->column_flange.connection_kind != CONNECTION_WELDED)
        L->suffix = " je Schraube";
}

static void _Bolts_Shear_Load_Labels(const JobRecord* job, LoadLabels* L)
{
    if (!Load_Bolts_Shear_With_Tension(job))
        L->label[1] = nullptr;
}

static void _Weld_Load_Labels(const JobRecord* job, LoadLabels* L)
{
    if (!Load_Weld_Directional(job)) {
        L->label[0] = &WELD_SIMPLIFIED_LOAD;
        L->label[1] = nullptr;
        L->label[2] = nullptr;
    }
}

/* The directional method of the weld: the load list first says in which
   direction each of the three forces acts. */
static int _Weld_Directional(const JobRecord* job)
{
    return Load_Weld_Directional(job);
}

/* Rows with four bolts (n_sr 4) of the column flange and the end plate:
   their method, as computed, goes into the sources. */
template <auto Member, const BlockDecl* Block, int Field>
static int _Four_Bolt_Rows(const JobRecord* job, int* method)
{
    *method = Declared_In_Use(Block, Field, (job->*Member).four_bolt_method);
    return (job->*Member).n_sr == 4;
}

/* The note on the stiffeners at the bolt rows. */
static int _Column_Flange_Stiffener_Note(const JobRecord* job)
{
    return job->column_flange.connection_kind != CONNECTION_WELDED && job->column_flange.stiffeners;
}

static int _End_Plate_Stiffener_Note(const JobRecord* job)
{
    return job->end_plate.stiffener || job->end_plate.rib;
}

/* Print sketch and sketch extent of a component on its record inside the
   job (Member); the compiler checks that each takes the record it is
   given. Every component draws at the gaps 0.0 and 0.6 x 0.6. */
template <auto Member, auto Op>
static void _Print_Sketch_Op(JobRecord* job, PrintStream* s, double a, double b, int view)
{
    Op(&(job->*Member), s, a, b, 0.0, 0.6, 0.6, view);
}

template <auto Member, auto Op>
static void _Sketch_Extent_Op(JobRecord* job, double* w1, double* w2, double* h1, double* h2)
{
    Op(&(job->*Member), w1, w2, h1, h2);
}

/* What the print list draws and names of a component: its picture in two
   views, their extent, what follows its design values in the load list
   (the labels are its load columns, adjusted by the record where adjust
   is given), and the record's parts of the document where it has them. */
struct ComponentPrint {
    int component;
    void (*print_sketch)(JobRecord* job, PrintStream* s, double a, double b, int view);
    void (*sketch_extent)(JobRecord* job, double* w1, double* w2, double* h1, double* h2);
    const char* load_suffix;
    void (*adjust_load_labels)(const JobRecord* job, LoadLabels* L);
    int (*directional)(const JobRecord* job);               /* 1: the directions of the forces first */
    int (*four_bolt_rows)(const JobRecord* job, int* method);   /* 1: rows with four bolts */
    int (*stiffener_note)(const JobRecord* job);            /* 1: the note on the stiffeners */
    int layer_approval;         /* 1: the sources name the approval of the separation layer */
};

static constexpr ComponentPrint COMPONENT_PRINTS[] = {
    { 1, _Print_Sketch_Op<&JobRecord::column_web_panel, Column_Web_Panel_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::column_web_panel, Column_Web_Panel_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 2, _Print_Sketch_Op<&JobRecord::column_web_compression, Column_Web_Compression_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::column_web_compression, Column_Web_Compression_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 3, _Print_Sketch_Op<&JobRecord::column_web_tension, Column_Web_Tension_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::column_web_tension, Column_Web_Tension_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 4, _Print_Sketch_Op<&JobRecord::column_flange, Column_Flange_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::column_flange, Column_Flange_Sketch_Extent>,
      "", _Column_Flange_Load_Labels, nullptr,
      _Four_Bolt_Rows<&JobRecord::column_flange, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_METHOD>,
      _Column_Flange_Stiffener_Note, 0 },
    { 5, _Print_Sketch_Op<&JobRecord::end_plate, End_Plate_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::end_plate, End_Plate_Sketch_Extent>,
      " je Schraube", nullptr, nullptr, _Four_Bolt_Rows<&JobRecord::end_plate, &END_PLATE_BLOCK, END_PLATE_METHOD>,
      _End_Plate_Stiffener_Note, 0 },
    { 6, _Print_Sketch_Op<&JobRecord::flange_cleat, Flange_Cleat_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::flange_cleat, Flange_Cleat_Sketch_Extent>,
      " je Schraube", nullptr, nullptr, nullptr, nullptr, 0 },
    { 7, _Print_Sketch_Op<&JobRecord::beam_flange_compression, Beam_Flange_Compression_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::beam_flange_compression, Beam_Flange_Compression_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 8, _Print_Sketch_Op<&JobRecord::beam_web_tension, Beam_Web_Tension_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::beam_web_tension, Beam_Web_Tension_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 9, _Print_Sketch_Op<&JobRecord::plate, Plate_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::plate, Plate_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 10, _Print_Sketch_Op<&JobRecord::bolts_tension, Bolts_Tension_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::bolts_tension, Bolts_Tension_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 11, _Print_Sketch_Op<&JobRecord::bolts_shear, Bolts_Shear_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::bolts_shear, Bolts_Shear_Sketch_Extent>,
      "", _Bolts_Shear_Load_Labels, nullptr, nullptr, nullptr, 0 },
    { 12, _Print_Sketch_Op<&JobRecord::plate_bearing, Plate_Bearing_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::plate_bearing, Plate_Bearing_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 19, _Print_Sketch_Op<&JobRecord::weld, Weld_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::weld, Weld_Sketch_Extent>,
      "", _Weld_Load_Labels, _Weld_Directional, nullptr, nullptr, 0 },
    { 20, _Print_Sketch_Op<&JobRecord::haunched_beam, Haunched_Beam_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::haunched_beam, Haunched_Beam_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 0 },
    { 15, _Print_Sketch_Op<&JobRecord::thermal_end_plate, Thermal_End_Plate_Print_Sketch>,
      _Sketch_Extent_Op<&JobRecord::thermal_end_plate, Thermal_End_Plate_Sketch_Extent>,
      "", nullptr, nullptr, nullptr, nullptr, 1 },
};

static_assert(Rows_In_Icon_Order(COMPONENT_PRINTS), "COMPONENT_PRINTS must hold one row per component in icon order");

/* The print row of a component; null for 0 and numbers outside the table. */
static const ComponentPrint* _Component_Print(int component)
{
    for (const ComponentPrint& p : COMPONENT_PRINTS)
        if (p.component == component)
            return &p;
    return nullptr;
}

static LoadLabels _Load_Labels(const JobRecord* job, int component)
{
    const ComponentPrint* p = _Component_Print(component);
    const LoadColumnHeading* h = Load_Column_Headings(component);
    LoadLabels L = { { &h[0], &h[1], &h[2] }, p ? p->load_suffix : "" };
    if (p && p->adjust_load_labels)
        p->adjust_load_labels(job, &L);
    return L;
}

void Print_Load_Combinations(JobRecord* job, int component, PrintStream* s, int detail)
{
    (void)detail;
    if (!s || !job)
        return;
    Print_List_Text(s, "%sBeanspruchung", LINE_LEAD);
    Print_List_Text(s, ":\n");
    Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
    if (job->n_loads < 1 || !job->loads) {
        Print_List_Text(s, "%skeine Bemessungskräfte vorhanden !\n", LINE_LEAD);
        return;
    }
    const ComponentPrint* p = _Component_Print(component);
    if (p && p->directional && p->directional(job))
        Print_List_Text(s, "%s╬SF╬\\%s,Ed╬r╬S = F╬\\Ed╬r╬S(" G_SIGMA "╬\\%s╬r╬S),  F╬\\%s,Ed╬r╬S = "
                           "F╬\\Ed╬r╬S(" G_TAU "╬\\%s╬r╬S),  F╬\\%s,Ed╬r╬S = F╬\\Ed╬r╬S(" G_TAU "╬\\%s╬r╬S)\n",
                        LINE_LEAD, "1,w", "s", "2,w", "s", "3,w", "p");
    Set_Paragraph_Tab(2, 5.0);

    LoadLabels L = _Load_Labels(job, component);
    /* weld forces per length when the weld has no length */
    const char* per_length = Component_Loads_Per_Length(job, component) ? "/cm" : "";
    for (int i = 0; i < job->n_loads; i++) {
        LoadRecord* l = &job->loads[i];
        if (fabs(l->values[0]) <= 0.001 && fabs(l->values[1]) <= 0.001
            && fabs(l->values[2]) <= 0.001)
            continue;
        Print_List_Text(s, "%sLk %-2d", LINE_LEAD, i + 1);
        Print_List_Text(s, ":");
        for (int k = 0; k < 3; k++) {
            if (!L.label[k] || fabs(l->values[k]) <= 0.001)
                continue;
            char label[32];
            Print_List_Text(s, "  %s = %.1lf kN%s", Load_Column_Label(L.label[k], label, sizeof label),
                            l->values[k] * 0.001, per_length);
        }
        Print_List_Text(s, "%s", L.suffix);
        char name[48];
        snprintf(name, sizeof name, "%s", l->name);
        Trim_Blanks(name);
        if (name[0])
            fprintf(s, "╬r╬t[%s]", name);        /* directly into the file */
        Print_List_Text(s, "\n");
    }
    Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
}

/* ---- Component picture ---------------------------------------------------- */

void Component_Print_Sketch(JobRecord* job, int component, PrintStream* s, double a, double b,
                            int view)
{
    const ComponentPrint* p = _Component_Print(component);
    if (job && p)
        p->print_sketch(job, s, a, b, view);
}

void Component_Sketch_Extent(JobRecord* job, int component, double* w1, double* w2, double* h1,
                             double* h2)
{
    const ComponentPrint* p = _Component_Print(component);
    if (job && p)
        p->sketch_extent(job, w1, w2, h1, h2);
}

/* A picture that cannot show the design: the two lines the page's sketch
   shows in its frame, in a block of their own. */
static void _Print_Sketch_Not_Drawable(PrintStream* s)
{
    Begin_Graphic(s, 0.0, 1.6, 12.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    Set_Graphic_Colour_Mode(1);
    Save_Graphic_State();
    Print_to_Stream(s, " 8 %d\n", 6);
    Print_to_Stream(s, " 7 %d\n", 9);
    Init_Plot_Palette();
    Set_Plot_Palette_Colour(PLOT_RED);
    Draw_Graphic_Text(0.0, 1.0, 0, 0, "Skizze bei diesen Abmessungen");
    Draw_Graphic_Text(0.0, 0.4, 0, 0, "nicht darstellbar");
    Set_Plot_Palette_Colour(PLOT_BLACK);
    Restore_Graphic_State();
    Print_to_Stream(s, " -1\n");
}

/* The scale 1:n a fixed scale 1:wanted is drawn at. The automatic scale
   fills the box of 12.8 x 20 cm, which leaves the page room for the
   dimension chains and the label beside the drawing. A drawing larger than
   the box would be shrunk by the page and its label would lie; one below
   PRINT_FIXED_SCALE_FLOOR of it sets its dimension texts, which keep their
   print size, over the parts they name. Beyond either bound the drawing
   takes the bound, rounded inward to the label's one decimal. */
double Print_Fixed_Scale_Drawn(double W, double H, double wanted)
{
    const double filling = 0.1 / Compute_Sketch_Scale(W, H, 12.8, 20.0, 1);
    const double largest = std::ceil(filling * 10.0 - 1e-6) / 10.0;
    const double smallest = std::max(largest, std::floor(filling / PRINT_FIXED_SCALE_FLOOR * 10.0 + 1e-6) / 10.0);
    if (wanted < largest)
        return largest;
    if (wanted > smallest)
        return smallest;
    return wanted;
}

void Print_Component_Graphic(JobRecord* job, int component, PrintStream* s, double scale)
{
    if (!job || !s)
        return;
    if (Component_Check(job, component, nullptr, 0, 0) != 0)
        return;
    /* components without an extent operation leave the four values alone */
    double w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
    Component_Sketch_Extent(job, component, &w1, &w2, &h1, &h2);
    double W = w1 + w2;
    double H = fmax(h1, h2);

    double m;
    int label = 0;
    if (scale > 0.001) {
        scale = Print_Fixed_Scale_Drawn(W, H, scale);
        m = 0.1 / scale;                /* fixed scale 1:scale */
        label = 1;
    } else if (scale < 0.001) {
        m = Compute_Sketch_Scale(W, H, 12.8, 20.0, 1);
    } else {
        m = 0.1 / scale;
    }
    double o = 1.0 / m;
    /* one extent dwarfs the other, or the design is beyond what a page
       shows at the smallest scale: the picture would be a line with its
       arrows and numbers beside it */
    const int fitted = label || (W * m <= 12.8 + 1e-6 && H * m <= 20.0 + 1e-6);
    if (!Sketch_Extent_Drawable(W, H) || !fitted) {
        _Print_Sketch_Not_Drawable(s);
    } else {
        /* drawn aside first: a part placed by a dimension that the extents
           do not hold (a gap, a spacing at its bound) may land far outside
           the window, and then the block says so instead (without memory
           for the aside it is drawn as it comes) */
        char* drawn = nullptr;
        size_t drawn_size = 0;
        PrintStream* aside = Host_Memory_Stream(&drawn, &drawn_size);
        PrintStream* g = aside ? aside : s;
        /* the scale's label stands below the lowest dimension chain, whose
           end ticks reach the window's right edge */
        const double x0 = -0.4 * o, y0 = H + o, x1 = W + 2.8 * o, y1 = label ? -1.6 * o : -o;
        Begin_Graphic(g, x0, y0, x1, y1, m, m, 0.0, nullptr);
        Set_Graphic_Colour_Mode(1);
        Save_Graphic_State();
        Print_to_Stream(g, " 8 %d\n", 6);
        Print_to_Stream(g, " 7 %d\n", 9);
        Print_to_Stream(g, " 4 %d\n", 1);
        Print_to_Stream(g, " 38 %d %s %d\n", 0, "", 0);
        Set_Dimension_End_Flags(8);
        Init_Plot_Palette();
        if (label)
            Draw_Graphic_Text(x1, y1, 0, 1, "M 1:%.1lf", scale);
        Reset_Graphic_Extent();
        Component_Print_Sketch(job, component, g, o, 0.5 * w1, 1);
        Component_Print_Sketch(job, component, g, o, w1 + w2 + 1.2 * o, 2);
        double ex0, ey0, ex1, ey1;
        Get_Graphic_Extent(&ex0, &ey0, &ex1, &ey1);
        Restore_Graphic_State();
        Print_to_Stream(g, " -1\n");
        if (aside) {
            Forget_Graphic_Stream(aside);
            const int written = fclose(aside) == 0;
            /* arrows and dimension lines sized on paper may stand a little
               beyond the window (at a fixed scale more so), and the list's
               picture grows to hold them; a part placed far off is not drawn */
            const double e = PRINT_PICTURE_REACH * o;
            if (written && ex0 >= x0 - e && ex1 <= x1 + e && ey0 >= y1 - e && ey1 <= y0 + e)
                fwrite(drawn, 1, drawn_size, s);
            else
                _Print_Sketch_Not_Drawable(s);
            free(drawn);
        }
    }
    PRL_setYPositionCM(s, 4, 0.0);
    PRL_setYPositionCM(s, 1, -0.5);
}

/* ---- The document ----------------------------------------------------------- */

void Print_Four_Bolt_Literature(PrintStream* s, int method)
{
    if (method == 0) {
        Print_List_Text(s, "%sSchraubenreihen mit vier Schrauben: Verfahren nach einem\n", LINE_LEAD);
        Print_List_Text(s, "%sForschungsbericht zu Stirnplattenverbindungen mit vier Schrauben\n", LINE_LEAD);
        Print_List_Text(s, "%sje Reihe (äquivalente T-Stummel)\n", LINE_LEAD);
    } else if (method == 1) {
        Print_List_Text(s, "%sSchraubenreihen mit vier Schrauben: Verfahren nach einer\n", LINE_LEAD);
        Print_List_Text(s, "%sDissertation zu Stirnplattenverbindungen mit vier Schrauben je Reihe\n", LINE_LEAD);
    } else {
        Print_List_Text(s, "%sSchraubenreihen mit vier Schrauben: Verfahren nach einem Stahlbau-Handbuch\n", LINE_LEAD);
    }
}

static void _Print_Literature(PrintStream* s, const JobRecord* job, int component)
{
    for (unsigned int code : STANDARD_CODES) {
        char* lines[STANDARD_LITERATURE_LINES] = { nullptr };
        int n = Get_Standard_Literature(code, lines);
        for (int i = 0; i < n && i < STANDARD_LITERATURE_LINES; i++)
            if (lines[i])
                Print_List_Text(s, "%s%s\n", LINE_LEAD, lines[i]);
        Add_Paragraph_Space(0.3);
    }
    /* sources of the rows with four bolts */
    const ComponentPrint* p = _Component_Print(component);
    int method = 0;
    if (p && p->four_bolt_rows && p->four_bolt_rows(job, &method)) {
        Print_Four_Bolt_Literature(s, method);
        Add_Paragraph_Space(0.3);
    }
    if (p && p->layer_approval) {
        Print_List_Text(s, "%sKennwerte der thermischen Trennschicht nach der allgemeinen\n", LINE_LEAD);
        Print_List_Text(s, "%sbauaufsichtlichen Zulassung des Herstellers\n", LINE_LEAD);
        Add_Paragraph_Space(0.3);
    }
    Add_Paragraph_Space(0.3);
}

static int _Stiffener_Note_Needed(const JobRecord* job, int component)
{
    const ComponentPrint* p = _Component_Print(component);
    return p && p->stiffener_note ? p->stiffener_note(job) : 0;
}

static void _Section_Heading(PrintStream* s, const char* title)
{
    End_Print_List_Text(s);
    PRL_reserveSpaceCM(s, 3.0);
    Print_Heading_Bookmark(s, 1, 0, "%s", title);
}

void Generate_Print_List(JobRecord* job, int component, PrintStream* s)
{
    if (!job)
        return;
    const PrintControl* pc = &job->print;
    int detail = pc->detail;
    int with_loads = job->proof && job->n_loads >= 1 && job->loads;
    /* application 167 leaves out the title and writes the calculation only
       with the proof switch */
    int app167 = CurOb_Application_Number() == 167;

    Component_Clear(job, component);
    if (!s) {
        if (app167 && !job->proof)
            return;
        if (Component_Compute(job, component, nullptr, detail) != 0)
            job->calc_failed = 1;
        else if (with_loads)
            Verify_Load_Combinations(job, component, nullptr, detail);
        return;
    }

    PRL_setFlags(s, 896);
    PRL_reserveSpaceCM(s, pc->graphic ? 10.0 : 3.0);
    if (!app167) {
        Print_List_Text(s, "Gk %d, %s\n", component, Component_Title(component, 0));
        Print_List_Text(s, " ╬S%s, NA: %s\n", Get_Standard_Designation(13, 1, 1), Get_NAD_Display_Name());
        Add_Paragraph_Space(0.3);
        Print_Remarks(s, pc->remarks);
    }

    /* input protocol, opened by the component's picture */
    int forces = pc->design_forces && job->proof;
    if (pc->input_params || forces) {
        _Section_Heading(s, "Eingabeprotokoll");
        Add_Paragraph_Space(0.3);
        if (pc->graphic) {
            End_Print_List_Text(s);
            Print_Component_Graphic(job, component, s, pc->scale);
        }
        if (pc->input_params)
            Component_Print_Input(job, component, s, pc->additional_info, pc->graphic);
        if (forces)
            Print_Load_Combinations(job, component, s, detail);
    } else if (pc->graphic) {
        End_Print_List_Text(s);
        Print_Component_Graphic(job, component, s, pc->scale);
    }

    if (!app167 || job->proof) {
        _Section_Heading(s, "Berechnung");
        if (detail > 0) {
            PRL_reserveSpaceCM(s, 3.0);
            Print_Heading(s, 2, "%s", "Tragfähigkeit");
        }
        Add_Paragraph_Space(0.3);
        if (Component_Compute(job, component, s, detail) != 0) {
            Add_Paragraph_Space(0.3);
            Print_List_Text(s, "%s╬B%s\n", LINE_LEAD, Capacity_Not_Determinable_Text());
            Add_Paragraph_Space(0.3);
            job->calc_failed = 1;
        } else {
            if (with_loads) {
                if (detail > 0) {
                    PRL_reserveSpaceCM(s, 3.0);
                    Print_Heading(s, 2, "%s", "Nachweis");
                    Add_Paragraph_Space(0.3);
                }
                Verify_Load_Combinations(job, component, s, detail);
            } else {
                Add_Paragraph_Space(0.3);
            }
            Print_EC3_Notice(s);
            if (_Stiffener_Note_Needed(job, component)) {
                Print_List_Text(s, "%s╬_Hinweis%s\n", LINE_LEAD, "");
                Print_List_Text(s, "%sDie Tragfähigkeit der Steifen ist zu gewährleisten.\n", LINE_LEAD);
            }
        }

        if (pc->annex_params) {
            _Section_Heading(s, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
            Print_NAD_EC3_Part1_Params(s);
        }
        if (pc->standards) {
            _Section_Heading(s, "Vorschriften");
            Add_Paragraph_Space(0.3);
            _Print_Literature(s, job, component);
        }
    }
    End_Print_List_Text(s);
    New_Print_Paragraph();
}

/* ---- Table cells and file helpers --------------------------------------------- */

void Print_List_Item(PrintStream* s, int counter, int per_line, const char* text)
{
    if (!s)
        return;
    if (per_line <= 0)
        per_line = 3;
    if (counter > 0)
        Print_List_Text(s, "%s", counter % per_line == 0 ? "\n" : ";  ");
    Print_List_Text(s, "%s", text ? text : "");
}

static void _Utilisation_Cell(PrintStream* s, double g, double u, const char* format,
                              const char* none, int red_above_one)
{
    if (!s)
        return;
    if (g < -1.1) {
        fprintf(s, " ");
        fprintf(s, format, u);
        return;
    }
    if (u > 0.0001) {
        int underline = fabs(u - g) < 0.0001;
        int red = red_above_one && u > 1.001;
        fprintf(s, " ");
        if (red)
            fprintf(s, "%s", Red_Markup());
        if (underline)
            fprintf(s, "╬u");
        fprintf(s, format, u);
        if (underline)
            fprintf(s, "╬r");
        if (red)
            fprintf(s, "%s", Colour_End_Markup());
    } else if (fabs(u) <= 0.0001) {
        fprintf(s, "%s", none);
    } else {
        fprintf(s, "%s  Fehler%s", Red_Markup(), Colour_End_Markup());
    }
}

void Print_Utilisation_Cell_3(PrintStream* s, double governing, double u)
{
    _Utilisation_Cell(s, governing, u, "%7.3lf", "   ---  ", 1);
}

void Print_Utilisation_Cell_2(PrintStream* s, double governing, double u)
{
    _Utilisation_Cell(s, governing, u, "%7.2lf", "    --- ", 0);
}

static void _Marked_Cell(PrintStream* s, double a, double b, double value, const char* format,
                         double band)
{
    if (!s)
        return;
    int underline = fabs(value - a) < band || fabs(value - b) < band;
    fprintf(s, " ");
    if (underline)
        fprintf(s, "╬u");
    fprintf(s, format, value);
    if (underline)
        fprintf(s, "╬r");
}

void Print_Marked_Cell_2(PrintStream* s, double a, double b, double value)
{
    _Marked_Cell(s, a, b, value, "%8.2lf", 0.001);
}

void Print_Marked_Cell_3(PrintStream* s, double a, double b, double value)
{
    _Marked_Cell(s, a, b, value, "%8.3lf", 0.0001);
}

void Print_Cell_8_1(PrintStream* s, double value) { if (s) fprintf(s, " %8.1lf", value); }
void Print_Cell_7_1(PrintStream* s, double value) { if (s) fprintf(s, " %7.1lf", value); }
void Print_Cell_6_1(PrintStream* s, double value) { if (s) fprintf(s, " %6.1lf", value); }
void Print_Cell_4_1(PrintStream* s, double value) { if (s) fprintf(s, " %4.1lf", value); }
void Print_Cell_9_2(PrintStream* s, double value) { if (s) fprintf(s, " %9.2lf", value); }

int Copy_Text_File(const char* source, const char* target)
{
    if (!source || !target || Host_Access(source, 0) != 0)
        return 1;
    return KWVCopyFile(source, target, 0) ? 0 : 1;
}

const char* Get_Path_Directory(const char* path)
{
    static char directory[300];
    directory[0] = '\0';
    if (!path)
        return directory;
    if (Host_Absolute_Path(path, directory, sizeof directory) != 0) {
        directory[0] = '\0';
        return directory;
    }
    char* slash = strrchr(directory, '/');
    if (slash)
        slash[1] = '\0';
    return directory;
}

/* Basic component 9: plate in tension, compression or shear. Tension and
   shear come from the plate checks of the materials (gross section, net
   section at the holes); compression by the cross-section class, class 4
   with the effective width. */
#include "stahl_ec3/komponenten/plate.h"

#include <cassert>
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "base/edition.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "material/plate_resistance.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(PlateComponentRecord, member))

const char HOLE_EDGE_TEXTS[HOLE_EDGE_KINDS][HOLE_EDGE_TEXT_SIZE] = {
    "glatte Löcher", "raue Löcher", "Ermüdung", "benutzerdefiniert"
};

static const char* _Compression_Hole_Name(int kind)
{
    return kind == 1 ? "übergroßes Loch" : "Langloch";
}

/* The 2010 page has no tick for the holes: a net width at or below this
   (mm) is its "= 0: kein Nettonachweis". */
static const double PLATE_NET_WIDTH_NOT_GIVEN = 0.001;

/* 1 when the 2010 edition reads b_net as given and deducts the holes. */
static int _Net_Width_Given(double b_net)
{
    return b_net > PLATE_NET_WIDTH_NOT_GIVEN;
}

int Plate_Holes_In_Use(const PlateComponentRecord* rec)
{
    if (!rec)
        return 0;
    /* the tick stays in the record for 2025 */
    if (ACTIVE_EDITION == EDITION_2010)
        return _Net_Width_Given(rec->b_net);
    return rec->holes;
}

static double _K_Of_Hole_Edge(const PlateComponentRecord* stored)
{
    switch (stored->hole_edge_kind) {
    case 0: return 1.0;
    case 1: case 2: return 0.9;
    default: break;
    }
    /* "benutzerdefiniert": the user's k within (0, 1] */
    if (stored->k > 1)
        return 1.0;
    if (stored->k < 0.01)
        return 0.9;
    return stored->k;
}

/* The plate checks of the materials take a net width as present above
   this (mm) and as the gross width within it of b: a net section lies
   strictly between 0.01 and b - 0.01. */
static const double PLATE_NET_WIDTH_TOLERANCE = 0.01;

static int _Net_Width_Inside(double b_net, double b)
{
    return b_net > PLATE_NET_WIDTH_TOLERANCE && b_net < b - PLATE_NET_WIDTH_TOLERANCE;
}

/* The net section applies to holes deducted with a net width inside the plate. */
static int _Net_Section_Used(const PlateComponentRecord* used)
{
    return used->holes && _Net_Width_Inside(used->b_net, used->b);
}

/* b_net (mm) as the list shows it: one decimal, as its field, and as many
   more as it takes to read on its own side of the net section's bounds
   (0.0101 as "0.0101", never "0.0"; 279.9801 of a plate 280 wide as
   "279.98", never "280.0"). Beyond 12 decimals a double shows its binary
   noise. Returns out. */
static const char* _Net_Width_Text(char* out, size_t size, double b_net, double b)
{
    const int inside = _Net_Width_Inside(b_net, b);
    for (int d = 1; d <= 12; d++) {
        snprintf(out, size, "%.*lf", d, b_net);
        if (_Net_Width_Inside(strtod(out, nullptr), b) == inside)
            return out;
    }
    snprintf(out, size, "%.17g", b_net);
    return out;
}

void Plate_Init(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Material(&rec->material);
}

void Plate_Clear(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    rec->N_t_Rd = 0;
    rec->N_c_Rd = 0;
    rec->V_Rd = 0;
}

void Plate_Defaults(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    Plate_Init(rec);
    Set_Default_Steel_Material(&rec->material);
    rec->tension = 1;
    rec->compression = 0;
    rec->shear = 1;
    rec->section_class = 1;
    rec->t = 8.0;
    rec->b = 280.0;
    /* no holes: the net width is the gross one, so that a new item deducts
       none in either edition (2010 reads a net width below b as holes, and
       2025 would say one kept beside its tick not ticked) */
    rec->b_net = rec->b;
    rec->b_eff = 236.0;
    rec->hole_edge_kind = 1;
    rec->k = 0.9;               /* the punched edge's, for the way to "frei" */
    Plate_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
}

void Plate_Copy(const PlateComponentRecord* src, PlateComponentRecord* dst)
{
    if (!src || !dst)
        return;
    Plate_Init(dst);
    dst->std_factors = src->std_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->t = src->t;
    dst->b = src->b;
    dst->l = src->l;
    Copy_Steel_Material(&src->material, &dst->material);
    dst->tension = src->tension;
    dst->compression = src->compression;
    dst->shear = src->shear;
    dst->b_net = src->b_net;
    dst->section_class = src->section_class;
    dst->b_eff = src->b_eff;
    dst->holes = src->holes;
    dst->category_c = src->category_c;
    dst->hole_edge_kind = src->hole_edge_kind;
    dst->k = src->k;
    dst->compression_hole_kind = src->compression_hole_kind;
}

/* Prepare takes k from a hole edge that fixes it (smooth 1.0, rough and
   fatigue 0.9): the page shows that k beside the choice and the file stores
   it. A k of "benutzerdefiniert" stays as the user typed it. */
void Plate_Prepare(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    /* k of a hole edge from the list is a working value (Plate_In_Use):
       the k typed with "frei" stays as stored */
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<PlateComponentRecord> PLATE_COMPONENT_SWITCHES[] = {
    {PLATE_COMPONENT_TENSION, &PlateComponentRecord::tension},
    {PLATE_COMPONENT_COMPRESSION, &PlateComponentRecord::compression},
    {PLATE_COMPONENT_SHEAR, &PlateComponentRecord::shear},
    {PLATE_COMPONENT_STD_FACTORS, &PlateComponentRecord::std_factors},
    {PLATE_COMPONENT_CATEGORY_C, &PlateComponentRecord::category_c},
    {PLATE_COMPONENT_HOLE_DEDUCTION, &PlateComponentRecord::holes},
};

void Plate_In_Use(const PlateComponentRecord* stored, PlateComponentRecord* used, PlateNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    PlateNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    used->holes = Plate_Holes_In_Use(stored);
    used->b_net = used->holes ? stored->b_net : stored->b;
    if (stored->b_eff > stored->b) {
        used->b_eff = stored->b;
        n.b_eff_cut = 1;
    }
    used->k = _K_Of_Hole_Edge(stored);
    n.k_cut = stored->hole_edge_kind == 3 && used->k != stored->k;
    /* the strengths of the edition's grade for t */
    Check_Steel_Material(&used->material, stored->t, nullptr, 0, "");
    if (notes)
        *notes = n;
}

/* A refusal of the net width against the gross width: one line and box,
   its note under both fields, since the user may have typed either. A
   refusal of b itself, written later, takes b's note. */
static int _Width_Pair_Error(PrintStream* s, int msgbox, const char* lead, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
static int _Width_Pair_Error(PrintStream* s, int msgbox, const char* lead, const char* format, ...)
{
    char text[400];
    va_list args;
    va_start(args, format);
    if (Format_Print_Number_Text(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    va_end(args);
    Input_Error(s, msgbox, FIELD(b_net), lead, "%s", text);
    return Input_Error(nullptr, 0, FIELD(b), lead, "%s", text);
}

/* The net width of deducted holes lies inside the plate: at or below the
   least width the net section of tension is left out while that of shear
   takes the sliver, and above the gross width there is no plate. Under
   2025, where the holes are ticked, a net width as wide as the plate
   deducts no hole while shear counts the holes with its factor 1.27;
   under 2010 it is the way a file gives none (its page has no tick).
   Values as the file stores them, so that none reads as another. */
static int _Check_Net_Width(const PlateComponentRecord* stored, PrintStream* s, int msgbox, const char* lead)
{
    char b_net[32], bound[32];
    Stored_Value_Text(b_net, sizeof b_net, stored->b_net);
    if (stored->b_net <= PLATE_NET_WIDTH_TOLERANCE)
        return Input_Error(s, msgbox, FIELD(b_net), lead, "b╬\\net╬r = %s mm, > %s mm erforderlich", b_net,
                           Stored_Value_Text(bound, sizeof bound, PLATE_NET_WIDTH_TOLERANCE));
    if (stored->b_net > stored->b + PLATE_NET_WIDTH_TOLERANCE) {
        char b[32];
        return _Width_Pair_Error(s, msgbox, lead, "b╬\\net╬r = %s mm > Brutto-Blechbreite b = %s mm", b_net,
                                 Stored_Value_Text(b, sizeof b, stored->b));
    }
    if (ACTIVE_EDITION == EDITION_2025 && stored->b_net >= stored->b - PLATE_NET_WIDTH_TOLERANCE) {
        char limit[32];
        return _Width_Pair_Error(s, msgbox, lead, "b╬\\net╬r = %s mm: kein Lochabzug, < b - %s mm = %s mm erforderlich",
                                 b_net, Stored_Value_Text(bound, sizeof bound, PLATE_NET_WIDTH_TOLERANCE),
                                 Stored_Value_Text(limit, sizeof limit, stored->b - PLATE_NET_WIDTH_TOLERANCE));
    }
    return 0;
}

/* 2010 without a net width: no net section. Its page offers 0 as that
   choice ("= 0: kein Nettonachweis"), said as what it is; another value up
   to the bound reads the same without being offered, a condition with its
   note under the field. */
static void _Say_No_Net_Section(const PlateComponentRecord* stored, PrintStream* s, int msgbox)
{
    char b_net[32];
    Stored_Value_Text(b_net, sizeof b_net, stored->b_net);
    if (stored->b_net == 0.0) {         /* the value the page offers, not a bound */
        Print_List_Text(s, "%sb╬\\net╬r = %s mm: kein Nettonachweis (ohne Lochabzug)\n", LINE_LEAD, b_net);
        return;
    }
    Input_Condition(s, msgbox, FIELD(b_net), "", "b╬\\net╬r = %s mm: kein Nettonachweis (ohne Lochabzug)", b_net);
}

/* A check that would deduct holes at a net width inside the plate:
   tension, shear, or compression at oversize or slotted holes (2025). */
static int _Net_Width_Read(const PlateComponentRecord* stored)
{
    return stored->tension || stored->shear || (stored->compression && stored->compression_hole_kind > 0);
}

/* 2025 without the tick for the holes: a net width stored inside the
   plate (a file of the 2010 page, which has no tick, or one typed before
   the tick was taken away) deducts no hole. The plate is computed gross,
   without the net section and the factor 1.27 of shear: said as a
   condition under the tick. The file keeps both. */
static void _Say_Holes_Not_Ticked(const PlateComponentRecord* stored, const PlateComponentRecord* used, PrintStream* s,
                                  int msgbox)
{
    if (used->holes || !_Net_Width_Read(stored) || !_Net_Width_Inside(stored->b_net, stored->b))
        return;
    char b_net[32], b[32];
    Input_Condition(s, msgbox, FIELD(holes), "",
                    "Löcher nicht berücksichtigt, b╬\\net╬r = %s mm < b = %s mm: ohne Lochabzug gerechnet",
                    _Net_Width_Text(b_net, sizeof b_net, stored->b_net, stored->b), Stored_Value_Text(b, sizeof b, stored->b));
}

/* 2010 computes the net section with k = 0.9 and knows neither category C
   nor the reduction of compression at oversize or slotted holes: a choice
   of 2025 the record keeps for a switch back, where 2025 would read it
   (holes ticked at a net width inside the plate), is said in one line
   each as a condition under its field. */
static void _Say_Choices_Of_2025(const PlateComponentRecord* stored, PrintStream* s, int msgbox)
{
    if (!stored->holes || !_Net_Width_Inside(stored->b_net, stored->b))
        return;
    if (stored->tension) {
        const double k = _K_Of_Hole_Edge(stored);
        if (k != 0.9) {
            const int kind = stored->hole_edge_kind >= 0 && stored->hole_edge_kind < HOLE_EDGE_KINDS
                                 ? stored->hole_edge_kind : HOLE_EDGE_KINDS - 1;
            Input_Condition(s, msgbox, FIELD(hole_edge_kind), "",
                            "Abminderungsbeiwert k = %.2lf (%s) ist in dieser Ausgabe nicht vorgesehen, gerechnet mit "
                            "0.9", k, HOLE_EDGE_TEXTS[kind]);
        }
        if (stored->category_c)
            Input_Condition(s, msgbox, FIELD(category_c), "",
                            "Kategorie C ist in dieser Ausgabe nicht vorgesehen: N╬\\net,Rd╬r nicht nachgewiesen");
    }
    if (stored->compression && stored->compression_hole_kind > 0)
        Input_Condition(s, msgbox, FIELD(compression_hole_kind), "",
                        "%s unter Druck ist in dieser Ausgabe nicht vorgesehen: Druck ohne Lochabzug gerechnet",
                        stored->compression_hole_kind == 1 ? "Übergroßes Loch" : "Langloch");
}

/* γM2 divides the net section's resistance in tension and in shear */
int Plate_Reads_Gamma_M2(const PlateComponentRecord* used)
{
    return used && (used->tension || used->shear) && _Net_Section_Used(used);
}

int Plate_Check(const PlateComponentRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 0;
    int error = 0;
    /* The 2010 edition reads neither the hole edge, k, category C nor the
       hole type (its k is 0.9): they stay in the record for 2025. */
    PlateComponentRecord used;
    Plate_In_Use(stored, &used, nullptr);
    Print_Declared_Switches_In_Use(s, &PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_SWITCHES, stored);
    /* the hole type is offered only where holes are deducted */
    int net_width_checked = 0;
    if (ACTIVE_EDITION == EDITION_2025 && stored->compression && stored->compression_hole_kind > 0 && used.holes) {
        net_width_checked = 1;
        char lead[96];
        snprintf(lead, sizeof lead, "Druck - %s: Netto-Blechbreite ",
                 _Compression_Hole_Name(stored->compression_hole_kind));
        error |= _Check_Net_Width(stored, s, msgbox, lead);
    }
    if (stored->tension || stored->shear) {
        if (used.holes && !net_width_checked)
            error |= _Check_Net_Width(stored, s, msgbox, "Netto-Blechbreite (unter Lochabzug) ");
        /* 2010: no net width, no net section; the list and the page say so */
        if (ACTIVE_EDITION == EDITION_2010 && !used.holes)
            _Say_No_Net_Section(stored, s, msgbox);
    }
    if (ACTIVE_EDITION == EDITION_2025)
        _Say_Holes_Not_Ticked(stored, &used, s, msgbox);
    else
        _Say_Choices_Of_2025(stored, s, msgbox);
    error |= Check_Positive_Input(s, msgbox, "Blechdicke", "t", stored->t, "mm", FIELD(t));
    error |= Check_Positive_Input(s, msgbox, "Blechbreite", "b", stored->b, "mm", FIELD(b));
    if (stored->compression)
        error |= Check_Declared_Choice(s, msgbox, &PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_SECTION_CLASS, "",
                                       "Querschnittsklasse", stored->section_class, FIELD(section_class));
    /* class 4 computes with the effective width alone */
    if (stored->compression && stored->section_class == 4)
        error |= Check_Positive_Input(s, msgbox, "wirksame Breite", "b╬\\eff╬r", stored->b_eff, "mm", FIELD(b_eff));
    /* the grade's derivation again, with its messages */
    SteelMaterial material = stored->material;
    if (Check_Steel_Material(&material, stored->t, s, msgbox, "", FIELD(material)))
        error = 1;

    /* kinds outside their tables and partial factors that would divide by
       zero cannot be computed */
    error |= Check_Choice_Range(s, msgbox, "Abminderungsbeiwert (Lochrand)", stored->hole_edge_kind, 0, HOLE_EDGE_KINDS - 1,
                                FIELD(hole_edge_kind));
    error |= Check_Choice_Range(s, msgbox, "Lochart unter Druck", stored->compression_hole_kind, 0,
                                COMPRESSION_HOLE_KINDS - 1, FIELD(compression_hole_kind));
    if (stored->tension || stored->compression || stored->shear)
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                      FIELD(gamma_M0));
    if (Plate_Reads_Gamma_M2(&used))
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    return error;
}

/* Header of one check; raises the indent. */
static void _Header(PrintStream* s, int detail, const char* title, int section_class)
{
    if (!s || detail < 1)
        return;
    Print_List_Text(s, "%s%s%s", LINE_LEAD, detail >= 2 ? "╬H" : "", title);
    if (section_class > 0)
        Print_List_Text(s, " (Q-Klasse %d)", section_class);
    Print_List_Text(s, detail >= 2 ? "\n" : ":\n");
    Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
}

/* Ends one check: "Widerstand" lines below 0.001 N, the indent back. */
static int _Finish(PrintStream* s, int detail, double R, double indent)
{
    int failure = Print_Resistance_End(s, R);
    if (s && detail >= 1)
        Set_Paragraph_Indent(indent);
    return failure;
}

static int _Compute(PlateComponentRecord* used, PrintStream* s, int detail);

int Plate_Compute(PlateComponentRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    PlateComponentRecord used;
    Plate_In_Use(stored, &used, nullptr);
    const int failure = _Compute(&used, s, detail);
    /* the results only: the file stores none of them */
    stored->N_t_Rd = used.N_t_Rd;
    stored->N_c_Rd = used.N_c_Rd;
    stored->V_Rd = used.V_Rd;
    return failure;
}

static int _Compute(PlateComponentRecord* used, PrintStream* s, int detail)
{
    used->N_t_Rd = used->N_c_Rd = used->V_Rd = 0;
    int failure = 0;
    const double f_y = used->material.f_y, f_u = used->material.f_u;
    const double indent = s ? Get_Paragraph_Indent() : 0;
    const int net = _Net_Section_Used(used);

    if (used->tension) {
        _Header(s, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung", 0);
        const int e2025 = ACTIVE_EDITION == EDITION_2025;
        const double k = e2025 ? used->k : 0.9;
        const int category_c = e2025 ? used->category_c : 0;
        used->N_t_Rd = Check_Plate_Tension(f_y, f_u, used->t, used->b, used->b_net, net ? k : 0, net ? category_c : 0,
                                          used->gamma_M0, used->gamma_M2, s, detail);
        failure |= _Finish(s, detail, used->N_t_Rd, indent);
    }

    if (used->compression) {
        const int c = used->section_class;
        _Header(s, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung", c);
        if (s && detail < 1)
            Print_List_Text(s, "%s", LINE_LEAD);
        if (c >= 1 && c <= 3) {
            /* oversize and slotted holes reduce the section in compression (2025) */
            const int use_net = ACTIVE_EDITION == EDITION_2025 && net && used->compression_hole_kind > 0;
            const double w = use_net ? used->b_net : used->b;
            const char* sub = use_net ? "╬\\net╬r" : "";
            used->N_c_Rd = used->t * f_y * w / used->gamma_M0;
            if (s && detail < 1) {
                Print_List_Text(s, "Drucktragfähigkeit N╬\\c,Rd╬r = %.2lf kN\n", used->N_c_Rd * 0.001);
            } else if (s) {
                Print_List_Text(s, "%sDrucktragfähigkeit N╬\\c,Rd╬r = (A%s%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                                LINE_LEAD, sub, MULTIPLY_SIGN, used->N_c_Rd * 0.001);
                if (detail >= 2)
                    Print_List_Text(s, ",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm", sub, sub, MULTIPLY_SIGN, w * used->t * 0.01,
                                    sub, w);
                Print_List_Text(s, "\n");
            }
        } else if (used->b_eff > 0.01) {
            used->N_c_Rd = used->b_eff * used->t * f_y / used->gamma_M0;
            if (s && detail < 1) {
                Print_List_Text(s, "Drucktragfähigkeit N╬\\c,Rd╬r = %.2lf kN\n", used->N_c_Rd * 0.001);
            } else if (s) {
                Print_List_Text(s, "%sDrucktragfähigkeit N╬\\c,Rd╬r = (A╬\\eff╬r%sf╬\\y╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN",
                                LINE_LEAD, MULTIPLY_SIGN, used->N_c_Rd * 0.001);
                if (detail >= 2)
                    Print_List_Text(s, ",  A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²,  b╬\\eff╬r = %.1lf mm", MULTIPLY_SIGN,
                                    used->b_eff * used->t * 0.01, used->b_eff);
                Print_List_Text(s, "\n");
            }
        } else if (s && detail >= 1) {
            Print_List_Text(s, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n", LINE_LEAD, c);
        } else if (s) {
            Print_List_Text(s, "Drucktragfähigkeit N╬\\c,Rd╬r = %.2lf kN\n", 0.0);
        }
        failure |= _Finish(s, detail, used->N_c_Rd, indent);
    }

    if (used->shear) {
        /* 2025: the holes decide the factor 1.27 on the gross section and
           the net-section check of shear; the check refuses holes without
           a net width inside the plate */
        const double gamma_M2 = ACTIVE_EDITION == EDITION_2010 || used->holes ? used->gamma_M2 : 0;
        _Header(s, detail, "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung", 0);
        used->V_Rd = Check_Plate_Shear(f_y, f_u, used->t, used->b, used->b_net, used->gamma_M0, gamma_M2, s, detail, "b");
        failure |= _Finish(s, detail, used->V_Rd, indent);
    }
    return failure;
}

int Plate_Write(FILE* fp, const PlateComponentRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelMaterial material = rec->material;
    if (fprintf(fp, " %d\n", PLATE_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %d %d %d %d\n", rec->tension, rec->compression, rec->shear, rec->section_class) < 0)
        return 1;
    /* the fourth value is a placeholder that readers skip */
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf\n", rec->b_net, rec->b, rec->t, 0.0, rec->gamma_M0, rec->gamma_M2) < 0)
        return 1;
    if (Write_Steel_Material(fp, &material))
        return 1;
    if (fprintf(fp, " %d %lf", rec->std_factors, rec->b_eff) < 0)
        return 1;
    if (fprintf(fp, " %d %lf %d %d %d\n", rec->hole_edge_kind, rec->k, rec->category_c, rec->compression_hole_kind,
                rec->holes) < 0)
        return 1;
    return 0;
}

/* The hole kinds index tables: no meaning outside them. A section class outside 1 to 4 is an input
   error the check names when the plate is in compression; the switches are tested as non-zero. */
static constexpr FieldDecl PLATE_FIELDS[] = {
    Kept_Switch(PLATE_COMPONENT_TENSION, "Zug", Since{1}),
    Kept_Switch(PLATE_COMPONENT_COMPRESSION, "Druck", Since{1}),
    Kept_Switch(PLATE_COMPONENT_SHEAR, "Schub", Since{1}),
    Refused_Value(PLATE_COMPONENT_SECTION_CLASS, "Querschnittsklasse", FIELD_CHOICE, Since{1}, Range(1, 4),
                BEYOND_INPUT_ERROR),
    Kept_Switch(PLATE_COMPONENT_STD_FACTORS, "Standardbeiwerte", Since{3}),
    Refused_Value(PLATE_COMPONENT_HOLE_EDGE_FACTOR, "Abminderungsbeiwert (Lochrand)", FIELD_CHOICE, Since{5},
                Range(0, HOLE_EDGE_KINDS - 1), BEYOND_READ_ERROR),
    Kept_Switch(PLATE_COMPONENT_CATEGORY_C, "Kategorie C", Since{5}),
    Refused_Value(PLATE_COMPONENT_HOLE_IN_COMPRESSION, "Lochart unter Druck", FIELD_CHOICE, Since{5},
                Range(0, COMPRESSION_HOLE_KINDS - 1), BEYOND_READ_ERROR),
    Kept_Switch(PLATE_COMPONENT_HOLE_DEDUCTION, "Lochabzug", Since{5}),
};
extern const BlockDecl PLATE_COMPONENT_BLOCK;
const BlockDecl PLATE_COMPONENT_BLOCK = {"Blech", PLATE_FIELDS, (int)(sizeof PLATE_FIELDS / sizeof PLATE_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &PLATE_COMPONENT_BLOCK, field, value, back);
}

int Plate_Read(FILE* fp, PlateComponentRecord* rec)
{
    if (!fp || !rec)
        return 1;
    int version = 0;
    if (Read_Values(fp, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, PLATE_BLOCK_VERSION, 0))
        return 1;
    if (version > PLATE_BLOCK_VERSION)
        version = PLATE_BLOCK_VERSION;         /* a stored version above 9998 */
    if (version >= 1) {
        if (Read_Values(fp, "%d %d %d %d", &rec->tension, &rec->compression, &rec->shear, &rec->section_class) != 4
            || _Declared(fp, PLATE_COMPONENT_TENSION, rec->tension, 3)
            || _Declared(fp, PLATE_COMPONENT_COMPRESSION, rec->compression, 2)
            || _Declared(fp, PLATE_COMPONENT_SHEAR, rec->shear, 1)
            || _Declared(fp, PLATE_COMPONENT_SECTION_CLASS, rec->section_class, 0))
            return 1;
        double placeholder = 0;
        if (Read_Values(fp, "%lf %lf %lf %lf %lf", &rec->b_net, &rec->b, &rec->t, &placeholder, &rec->gamma_M0) != 5)
            return 1;
        if (version >= 2 && Read_Values(fp, "%lf", &rec->gamma_M2) != 1)
            return 1;
        if (Read_Steel_Material(fp, &rec->material))
            return 1;
    }
    if (version >= 3
        && (Read_Values(fp, "%d", &rec->std_factors) != 1
            || _Declared(fp, PLATE_COMPONENT_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (version >= 4 && Read_Values(fp, "%lf", &rec->b_eff) != 1)
        return 1;
    if (version >= 5) {
        int edge = 0, cat_c = 0, compression_hole = 0, holes = 0;
        double k = 0;
        if (Read_Values(fp, "%d %lf %d %d %d", &edge, &k, &cat_c, &compression_hole, &holes) != 5)
            return 1;
        /* both kinds index tables: a value outside them is a damaged file */
        if (_Declared(fp, PLATE_COMPONENT_HOLE_EDGE_FACTOR, edge, 4)
            || _Declared(fp, PLATE_COMPONENT_CATEGORY_C, cat_c, 2)
            || _Declared(fp, PLATE_COMPONENT_HOLE_IN_COMPRESSION, compression_hole, 1)
            || _Declared(fp, PLATE_COMPONENT_HOLE_DEDUCTION, holes, 0))
            return 1;
        rec->hole_edge_kind = edge;
        rec->k = k;
        rec->category_c = cat_c;
        rec->compression_hole_kind = compression_hole;
        rec->holes = holes;
    }
    return 0;
}

void Plate_Print_Input(const PlateComponentRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    Print_Steel_Material_Kept_Values(&stored->material, s);
    PlateComponentRecord used;
    PlateNotes notes;
    Plate_In_Use(stored, &used, &notes);
    const int net = _Net_Section_Used(&used);
    const int edition_2025 = ACTIVE_EDITION == EDITION_2025;
    Print_List_Text(s, "%sBlechdicke t = %.1lf mm", LINE_LEAD, stored->t);
    if (stored->tension || stored->compression || stored->shear)
        Print_List_Text(s, ",  Blechbreite b = %.1lf mm", stored->b);
    if (net && (stored->tension || stored->shear || (stored->compression && stored->compression_hole_kind > 0))) {
        char b_net[32];
        Print_List_Text(s, ",  Netto-Breite b╬\\net╬r = %s mm", _Net_Width_Text(b_net, sizeof b_net, stored->b_net, stored->b));
    }
    if (stored->compression && stored->section_class == 4)
        Print_List_Text(s, ",  wirksame Breite b╬\\eff╬r = %.1lf mm", stored->b_eff);
    Print_List_Text(s, ",  ");
    Print_Steel_Material(&stored->material, s, 0, info, "");
    Print_List_Text(s, "\n");
    if (stored->compression && stored->section_class == 4 && notes.b_eff_cut)
        Print_Working_Value(s, "b╬\\eff╬r = %.1lf mm > b = %.1lf mm", "b╬\\eff╬r = %.1lf mm", stored->b_eff, stored->b,
                            used.b_eff);

    if (edition_2025 && stored->tension && net) {
        const int kind = stored->hole_edge_kind >= 0 && stored->hole_edge_kind < HOLE_EDGE_KINDS ? stored->hole_edge_kind : 3;
        /* k as computed: the one of the hole edge, or the user's within (0, 1] */
        Print_List_Text(s, "%sZug: Abminderungsbeiwert k = %.2lf ╬S(%s)╬r", LINE_LEAD, used.k, HOLE_EDGE_TEXTS[kind]);
        if (stored->category_c)
            Print_List_Text(s, ",  gleitfeste Scherverbindung im GZT (Kategorie C)");
        Print_List_Text(s, "\n");
        if (notes.k_cut)
            Print_Working_Value(s, "k = %.2lf eingegeben", "k = %.2lf", stored->k, used.k);
    }
    if (stored->compression) {
        Print_List_Text(s, "%sDruck: Querschnittsklasse %d", LINE_LEAD, stored->section_class);
        if (edition_2025 && net) {
            if (stored->compression_hole_kind == 0)
                Print_List_Text(s, ",  normales Lochspiel");
            else
                Print_List_Text(s, ",  %s", _Compression_Hole_Name(stored->compression_hole_kind));
        }
        Print_List_Text(s, "\n");
    }
    Print_List_Text(s, "\n");
    /* γM2 where the check reads it */
    if (Plate_Reads_Gamma_M2(&used))
        Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD,
                        used.gamma_M0, used.gamma_M2);
    else
        Print_List_Text(s, "%sMaterialsicherheitsbeiwert:  " G_GAMMA "╬\\M0╬r = %.2lf", LINE_LEAD, used.gamma_M0);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}

/* Basic component 9, a plate in tension, compression or shear (EN 1993-1-8
   Table 6.1, EN 1993-1-1 6.2.3 to 6.2.6): the form with the net width, the
   reduction factor k, the hole type and category C of the 2025 edition;
   the sketch shows the plate in elevation with its loads, the compressed
   plate of class 4 with its effective width beside it. */
#include "forms/plate_form.h"

#include "base/edition.h"
#include "forms/error_notes.h"
#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "material/steel_grades.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"

static const double PI = 3.14159265358979323846;

/* Labels at x (blocks on the check-box lines at x + 70), symbols at
   x + 220, values at x + 260, units at x + 325, notes at x + 350. */
static const FormColumns COLUMNS = {0, 220, 228, 260, 325};
static const FormColumns COLUMNS_T = {0, 220, 226, 260, 325};
static const FormColumns BLOCK_COLUMNS = {70, 220, 228, 260, 325};
static const int NOTE_X = 350;
static const int RIGHT_EDGE = 345;

static const char* const CLASS_NAMES[4] = {"1", "2", "3", "4"};
static ListEntry REDUCTION_ENTRIES[4];
static ListEntry HOLE_TYPE_ENTRIES[3];
static int LISTS_BUILT = 0;

static void _Build_Lists(void)
{
    if (LISTS_BUILT)
        return;
    static const char* const REDUCTIONS[4] = {"glatte Löcher", "raue Löcher", "Ermüdung", "frei"};
    static const char* const HOLE_TYPES[3] = {"normales Lochspiel", "übergroßes Loch", "Langloch"};
    for (int i = 0; i < 4; i++)
        REDUCTION_ENTRIES[i] = {i == 3 ? UI_RED : UI_BLACK, REDUCTIONS[i]};
    for (int i = 0; i < 3; i++)
        HOLE_TYPE_ENTRIES[i] = {UI_BLACK, HOLE_TYPES[i]};
    LISTS_BUILT = 1;
}

/* Holes of the net section lie within the plate: 0.001 < b_net < b - 0.001
   (the form's own test uses 0.01). */
static int _Net_Inside(const PlateComponentRecord* rec, double tol)
{
    return rec->b_net > tol && rec->b_net < rec->b - tol;
}

/* What the page showed of the record, for the way back: the section
   class, classes 1 to 4 as list rows 0 to 3. */
struct PlateFormState {
    KeptChoice section_class;
    double k_derived;           /* k of the hole edge from the list, shown read-only */
};
static PlateFormState FORM;

void Plate_Record_To_Form(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    rec->section_class = Form_Row_Of_Declared_Choice(rec->section_class, &PLATE_COMPONENT_BLOCK,
                                                     PLATE_COMPONENT_SECTION_CLASS, &FORM.section_class);
}

/* The 2010 edition has no choice of the hole edge, hole type or category C
   and no tick for holes: its computation takes the net width as typed and
   leaves all of them in the record for 2025. */
void Plate_Form_To_Record(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    rec->section_class = Form_Choice_Or_Kept(rec->section_class, &FORM.section_class);
}

static void _Note(int view, int x, int y, const char* text)
{
    Add_Caption_to_View(view, x + NOTE_X, y, text, FONT_SUBSCRIPT, UI_BROWN, 0);
}

static void _Tension_Block(PlateComponentRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    if (ACTIVE_EDITION == EDITION_2025) {
        if (!(rec->tension && rec->holes && _Net_Inside(rec, 0.01)))
            return;
        Add_Caption_to_View(view, x + 70, *y, "Abminderungsbeiwert", FONT_NORMAL, colour, 0);
        Add_List_to_View(view, x + 218, *y, REDUCTION_ENTRIES, FONT_NORMAL, 9, 4, &rec->hole_edge_kind, slot);
        /* k is typed only with "frei"; otherwise it follows from the edge */
        const int free_k = rec->hole_edge_kind == 3;
        const int k_colour = free_k ? colour : UI_BROWN;
        if (!free_k) {
            /* the k the check takes; the record keeps the one typed */
            PlateComponentRecord in_use;
            Plate_In_Use(rec, &in_use, nullptr);
            FORM.k_derived = in_use.k;
        }
        Add_Caption_to_View(view, x + 350, *y, "k =", FONT_NORMAL, k_colour, 0);
        Add_Float_to_View(view, x + 380, *y, free_k ? &rec->k : &FORM.k_derived, "%4.2f", FONT_NORMAL, k_colour,
                          free_k ? slot : &ITEM_DISABLED);
        Set_View_Change_Callback(view, Clamp_Zero_To_One);
        *y += FORM_LINE_STEP;
        *y += Add_Declared_Check_Box(view, x + 90, *y, "gleitfeste Scherverbindung im GZT (Kategorie C)", FONT_NORMAL,
                                     colour, &rec->category_c, slot, &PLATE_COMPONENT_BLOCK,
                                     PLATE_COMPONENT_CATEGORY_C);
    } else if (rec->tension || rec->shear) {
        Add_Value_Line(view, x, *y, BLOCK_COLUMNS,
                       {"Netto-Blechbreite", "b", "net", &rec->b_net, "%6.1f", Clamp_Non_Negative, "mm"}, colour,
                       Form_Unit_Colour(on), slot);
        _Note(view, x, *y, "= 0: kein Nettonachweis");
        /* the hole edge and category C of 2025, which 2010 does not
           compute: the check's conditions under the net width */
        Add_Error_Note(view, x + BLOCK_COLUMNS.value, *y, &rec->hole_edge_kind, slot);
        Add_Error_Note(view, x + BLOCK_COLUMNS.value, *y, &rec->category_c, slot);
    }
}

static void _Compression_Block(PlateComponentRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    const int class_y = *y;
    Add_Caption_to_View(view, x + 70, *y, "Querschnittsklasse", FONT_NORMAL, colour, 0);
    Add_Choice_List(view, x + 260, *y, CLASS_NAMES, 4, 4, &rec->section_class, slot, &FORM.section_class, "Klasse");
    if (rec->section_class == 3) {
        *y += FORM_LINE_STEP;
        Add_Value_Line(view, x, *y, BLOCK_COLUMNS,
                       {"wirksame Blechbreite", "b", "eff", &rec->b_eff, "%6.1f", Clamp_Non_Negative, "mm"}, colour,
                       Form_Unit_Colour(on), slot);
        _Note(view, x, *y, "= 0: kein Nachweis");
    } else if (ACTIVE_EDITION == EDITION_2025 && rec->holes && _Net_Inside(rec, 0.01)) {
        *y += FORM_LINE_STEP;
        Add_List_to_View(view, x + 75, *y, HOLE_TYPE_ENTRIES, FONT_NORMAL, 14, 3, &rec->compression_hole_kind, slot);
    }
    /* the hole type of 2025, which 2010 does not compute: the check's
       condition under the class */
    if (ACTIVE_EDITION == EDITION_2010)
        Add_Error_Note(view, x + 260, class_y, &rec->compression_hole_kind, slot);
}

static void _Factor_Lines(PlateComponentRecord* rec, int view, int x, int* y, int enabled, int on, int* slot)
{
    /* γM2 where the check reads it, so that its note has its field */
    PlateComponentRecord in_use;
    Plate_In_Use(rec, &in_use, nullptr);
    const int with_M2 = Plate_Reads_Gamma_M2(&in_use);
    const FactorLine factors[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, COLUMNS, with_M2 ? "Materialsicherheitsbeiwerte" : "Materialsicherheitsbeiwert",
                             Form_Text_Colour(on), &rec->std_factors, &PLATE_COMPONENT_BLOCK,
                             PLATE_COMPONENT_STD_FACTORS, factors, with_M2 ? 2 : 1, enabled, slot);
}

void Plate_Form(PlateComponentRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    _Build_Lists();
    int* slot = Begin_Form(view, x, y, 9, enabled);
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on), unit = Form_Unit_Colour(on);

    Steel_Material_Sub_Form(&rec->material, view, x, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, ITEM_ENABLED,
                            UI_BLACK, 0);
    Add_Value_Line(view, x, *y, COLUMNS_T, {"Blechdicke", "t", "", &rec->t, "%6.1f", Clamp_Non_Negative, "mm"},
                   colour, unit, slot);
    *y += FORM_LINE_STEP;
    if (rec->tension || rec->compression || rec->shear) {
        Add_Value_Line(view, x, *y, COLUMNS, {"Blechbreite", "b", "", &rec->b, "%6.1f", Clamp_Non_Negative, "mm"},
                       colour, unit, slot);
        *y += FORM_LINE_STEP;
        if (ACTIVE_EDITION == EDITION_2025) {
            const int net = rec->tension || (rec->compression && rec->compression_hole_kind > 0) || rec->shear;
            /* a net width kept inside the plate without the tick stays in
               its field, so that the condition the check says of it can be
               mended (0 or b: no holes in either edition) */
            if (net && (rec->holes || _Net_Inside(rec, 0.01))) {
                Add_Value_Line(view, x, *y, COLUMNS,
                               {"Netto-Blechbreite", "b", "net", &rec->b_net, "%6.1f", Clamp_Non_Negative, "mm"},
                               colour, unit, slot);
                *y += FORM_LINE_STEP;
            }
            /* a net width kept without the tick: the check's condition */
            Add_Error_Note(view, x + 40, *y, &rec->holes, slot);
            *y += Add_Declared_Check_Box(view, x + 20, *y, "Löcher für Verbindungsmittel berücksichtigen", FONT_NORMAL,
                                         colour, &rec->holes, slot, &PLATE_COMPONENT_BLOCK,
                                         PLATE_COMPONENT_HOLE_DEDUCTION);
            *y += FORM_LINE_STEP;
        }
    }
    /* each box's kept-value note under the lines it opens */
    const int tension_y = *y;
    _Tension_Block(rec, view, x, y, on, slot);
    *y += Add_Declared_Check_Box(view, x + 20, tension_y, "Zug", FONT_BOLD, colour, &rec->tension, slot,
                                 &PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_TENSION, {0, *y});
    *y += FORM_LINE_STEP;
    const int compression_y = *y;
    if (rec->compression)
        _Compression_Block(rec, view, x, y, on, slot);
    *y += Add_Declared_Check_Box(view, x + 20, compression_y, "Druck", FONT_BOLD, colour, &rec->compression, slot,
                                 &PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_COMPRESSION, {0, *y});
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Schub", FONT_BOLD, colour, &rec->shear, slot,
                                 &PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_SHEAR);
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    _Factor_Lines(rec, view, x, y, enabled, on, slot);
    End_Form(enabled);
}

/* ---- Sketch ---- */

/* The hole of the net section: a disc of the frame's background colour. */
static void _Hole(int xc, int yc, const PlateComponentRecord* rec, double s)
{
    Draw_Round_Disc(xc, yc, Round_Pixel(0.5 * (rec->b - rec->b_net) * s), 16, UI_HOST_COLOUR, 1, UI_BLACK);
}

/* A plate strip in elevation: light blue, its two long edges black. */
static void _Strip(int xa, int ya, int xb, int yb)
{
    Draw_Rect(xa, ya, xb, yb, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(xa, ya, xb, ya, UI_BLACK, 1);
    Draw_Line(xa, yb, xb, yb, UI_BLACK, 1);
}

/* Two arrows of length A at xa and xb on the line y; the first with
   reverse ra, the second with the other. */
static void _Arrow_Pair(int xa, int xb, int y, int A, int ra, const char* label, double angle)
{
    Draw_Screen_Force_Arrow(xa, y, A, ra, label, angle);
    Draw_Screen_Force_Arrow(xb, y, A, !ra, label, angle);
}

int Plate_Sketch(PlateComponentRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Plate_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;

    const double b = rec->b;
    const int class4 = rec->section_class == 4;
    /* the check computes with b_eff up to b */
    const double W = rec->compression && class4 ? (rec->b_eff < b ? rec->b_eff : b) : b;
    const double L = rec->l >= 0.01 ? rec->l : 2.0 * b;
    const int Y0 = y0 + 10;
    const int hole = Plate_Holes_In_Use(rec) && _Net_Inside(rec, 0.001);
    int A = Round_Pixel(0.3 * b * s);
    if (A <= 14)
        A = 15;
    const int ym = Y0 + Round_Pixel(0.5 * b * s);
    const int d3 = Round_Pixel(0.3 * L * s);

    const int left = rec->tension || rec->shear || (rec->compression && !class4);
    const int right = rec->compression && ((class4 && rec->b_eff > 0.01) || (!class4 && rec->tension));
    const int compression_alone = rec->compression && !rec->tension && !rec->shear;
    const int X_r = compression_alone && class4 ? x1 - 10 : x1;

    if (left) {
        const int X_a = x0 + 10;
        const int X_c = X_a + Round_Pixel(0.5 * L * s);
        const int X_b = X_c + Round_Pixel(0.5 * L * s);
        _Strip(X_a, Y0, X_b, Y0 + Round_Pixel(b * s));
        if (hole)
            _Hole(X_c, ym, rec, s);
        pxFgc(UI_DARK_RED_2);
        if (rec->tension)
            _Arrow_Pair(X_c - d3, X_c + d3, ym, A, 1, "Ft", 0.0);
        else if (rec->compression)
            _Arrow_Pair(X_c - d3, X_c + d3, ym, A, 0, "Fc", 0.0);
        if (rec->shear)
            _Arrow_Pair(X_c - d3, X_c + d3, ym, A, 0, "Vp", PI / 2.0);
        pxFgc(UI_BLACK);
    }
    if (right) {
        const int X_l = X_r - Round_Pixel(L * s);
        const int Y_w = Y0 + Round_Pixel(0.5 * (b - W) * s);
        _Strip(X_l, Y_w, X_r, Y_w + Round_Pixel(W * s));
        if (!class4 && rec->compression_hole_kind > 0 && _Net_Inside(rec, 0.001))
            _Hole((X_l + X_r) / 2, ym, rec, s);
        pxFgc(UI_DARK_RED_2);
        const int xa = X_r - Round_Pixel(0.8 * L * s), xb = X_r - Round_Pixel(0.2 * L * s);
        _Arrow_Pair(xa, xb, ym, A, 0, "Fc", 0.0);
        if (rec->shear)
            _Arrow_Pair(xa, xb, ym, A, 0, "Vp", PI / 2.0);
        pxFgc(UI_BLACK);
    }
    return 0;
}

/* Basic component 10, bolts in tension (EN 1993-1-8 Table 3.4): the number
   of bolts, the bolt set, the connected plate and the checks to run; the
   tension category D or E of the 2025 edition follows from the preload.
   The sketch shows one bolt through two plates with the tension F_t. */
#include "forms/bolts_tension_form.h"

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "forms/fastener_form.h"
#include "forms/error_notes.h"
#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/enddlg.h"

static const double PI = 3.14159265358979323846;

/* Labels at x, symbols at x + 220, values at x + 260, units at x + 325. */
static const FormColumns COLUMNS = {0, 220, 228, 260, 325};
static const int RIGHT_EDGE = 345;

/* What the form shows in another shape than the record. */
struct BoltsTensionFormState {
    double count;               /* number of bolts */
    int category;               /* the derivation's tension category, as a row of the list (0 D, 1 E) */
};

static BoltsTensionFormState FORM = {1.0, 0};

static ListEntry CATEGORY_ENTRIES[6];
static int CATEGORY_LIST_BUILT = 0;

const ListEntry* Bolt_Category_List(void)
{
    if (!CATEGORY_LIST_BUILT) {
        static const char* const LETTERS[6] = {" -", " A", " B", " C", " D", " E"};
        for (int i = 0; i < 6; i++)
            CATEGORY_ENTRIES[i] = {i == 0 ? UI_RED : UI_BROWN, LETTERS[i]};
        CATEGORY_LIST_BUILT = 1;
    }
    return CATEGORY_ENTRIES;
}

void Bolts_Tension_Record_To_Form(BoltsTensionRecord* rec)
{
    if (!rec)
        return;
    /* the category the computation takes: preloaded bolts make a category
       E connection, others category D; the record stores none */
    BoltsTensionRecord used;
    Bolts_Tension_In_Use(rec, &used, nullptr);
    FORM.category = used.tension_category - TENSION_CATEGORY_D;
    Fastener_Record_To_Form(&rec->fastener);
    FORM.count = rec->n;
}

void Bolts_Tension_Form_To_Record(BoltsTensionRecord* rec)
{
    if (!rec)
        return;
    Fastener_Form_To_Record(&rec->fastener);
    rec->n = Form_Count_Or_Kept(FORM.count, rec->n);
}

void Bolts_Tension_Form(BoltsTensionRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    int* slot = Begin_Form(view, x, y, 10, enabled);
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on), unit = Form_Unit_Colour(on);

    Add_Value_Line(view, x, *y, COLUMNS,
                   {"Anzahl Schrauben", "n", "s", &FORM.count, "%6.0f", Clamp_Non_Negative, "", &rec->n}, colour, unit,
                   slot);
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x, *y, "Schrauben:", FONT_NORMAL, colour, 0);
    Fastener_Sub_Form(&rec->fastener, view, x + 70, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      BOLTS_TENSION_FASTENER_PAGE, 1);
    if (ACTIVE_EDITION == EDITION_2025) {
        Add_Caption_to_View(view, x + 70, *y, "Kategorie der Zugverbindung", FONT_NORMAL, on ? UI_BROWN : UI_SILVER,
                            0);
        Add_List_to_View(view, x + 250, *y, Bolt_Category_List() + TENSION_CATEGORY_D, FONT_NORMAL, 4, 2,
                         &FORM.category, &ITEM_DISABLED);
        *y += FORM_LINE_STEP;
    }
    Add_Caption_to_View(view, x, *y, "Blech:", FONT_NORMAL, colour, 0);
    Plate_Sub_Form(&rec->plate, view, x + 70, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_MATERIAL, "p");
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    /* with neither box ticked there is nothing to check: the note says so */
    Add_Error_Note(view, x + 20, *y, &rec->check_tension, slot);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Zugtragfähigkeit", FONT_NORMAL, colour, &rec->check_tension, slot,
                                 &BOLTS_TENSION_BLOCK, BOLTS_TENSION_CHECKED);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Durchstanzen", FONT_NORMAL, colour, &rec->check_punching, slot,
                                 &BOLTS_TENSION_BLOCK, BOLTS_TENSION_PUNCHING);
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    /* γM7 of the preload enters only with controlled preloading */
    const FactorLine factors[2] = {{"M2", &rec->gamma_M2}, {"M7", &rec->gamma_M7}};
    Add_Partial_Factor_Lines(view, x, y, COLUMNS, "Materialsicherheitsbeiwert", colour, &rec->std_factors,
                             &BOLTS_TENSION_BLOCK, BOLTS_TENSION_STD_FACTORS, factors,
                             rec->fastener.slip_resistant ? 2 : 1, enabled, slot);
    End_Form(enabled);
}

/* ---- Sketch ---- */

int Bolt_Sketch_Axis(int x0, int x1)
{
    return x0 + 10 + Round_Pixel(0.5 * (x1 - x0 - 20));
}

int Bolt_Sketch_Arrow_Length(double length)
{
    const int A = Round_Pixel(length);
    return A > 14 ? A : 15;
}

int Bolts_Tension_Sketch(BoltsTensionRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Bolts_Tension_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    const FastenerRecord* f = &rec->fastener;
    const int X_c = Bolt_Sketch_Axis(x0, x1);
    const int D = Round_Pixel(f->d * s);
    Draw_Fastener(X_c, y0 + 10 + Round_Pixel(f->head_k * s) + Round_Pixel(f->washer_t * s) + 2 * D, s, f, D, D, 0, 0);

    const int A = Bolt_Sketch_Arrow_Length(0.8 * f->d * s);
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(X_c, y0 + 10 + D - A / 2, A, 0, "Ft", PI / 2.0);
    Draw_Screen_Force_Arrow(X_c, y0 + 10 + Round_Pixel(y1 - y0 - 20) - D + A / 2, A, 1, "Ft", PI / 2.0);
    pxFgc(UI_BLACK);
    return 0;
}

/* Basic component 11, bolts in shear (EN 1993-1-8 3.6, 3.9, Table 3.4):
   single or double shear, thread or shank in the shear plane, packing
   plate, long joint and shear with tension; for slip-resistant preloaded
   bolts the slip-surface class with its slip factor. The categories are
   shown as the component's derivation finds them. The sketch shows one
   bolt in its shear plane with the shear F_v. */
#include "forms/bolts_shear_form.h"

#include <cstdio>

#include "base/edition.h"
#include "fasteners/bolt_catalogue.h"
#include "fasteners/fastconn.h"
#include "forms/bolts_tension_form.h"
#include "forms/fastener_form.h"
#include "forms/factor_lines.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"

/* Labels at x, symbols at x + 195, values at x + 225, units at x + 290. */
static const FormColumns COLUMNS = {0, 195, 203, 225, 290};
static const FormColumns COLUMNS_T = {0, 195, 201, 225, 290};
static const int RIGHT_EDGE = 310;

/* What the form shows in another shape than the record. */
struct BoltsShearFormState {
    double count;               /* number of bolts */
    double mu;                  /* slip factor, shown only */
    int packing;                /* "Futterblech" */
    int long_joint;             /* "langer Anschluss in Kraftrichtung" */
    int thread;                 /* 1 thread, 0 shank in the shear plane, -1 a value not offered */
    int flags_taken;            /* packing and long joint read from the record once */
    /* what the last conversion to the page showed: only a change the user
       made there is written back */
    int thread_read, packing_read, long_joint_read;
    int slip_shown, slip_start; /* the slip class shown in place of one not offered, and at first */
    const BoltsShearRecord* slip_owner;
    /* the derivation's, shown only: the categories as rows of their lists
       (shear 0 A, 2 C; tension 0 D, 1 E) and the slip class computed with */
    int shear_category, tension_category, slip_in_use;
};

static BoltsShearFormState FORM = {1.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0};
static char SLIP_TEXT[SLIP_CLASS_COUNT][2];
static ListEntry SLIP_LIST[SLIP_CLASS_COUNT];
static int SLIP_LIST_BUILT = 0;

void Bolts_Shear_Record_To_Form(BoltsShearRecord* rec)
{
    if (!rec)
        return;
    /* what the computation takes: the record stores no category, and keeps
       a slip class the edition does not offer */
    BoltsShearRecord used;
    Bolts_Shear_In_Use(rec, &used, nullptr);
    FORM.shear_category = used.shear_category - SHEAR_CATEGORY_A;
    FORM.tension_category = used.tension_category - TENSION_CATEGORY_D;
    FORM.slip_in_use = used.slip_class;
    Fastener_Record_To_Form(&rec->fastener);
    FORM.count = rec->n;
    /* the page offers 0 (shank) and 4 (thread); another value stays red */
    FORM.thread = !Stored_Value_Offered(&BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_PLANE_FLAGS, rec->shear_plane_flags) ? -1
                  : rec->shear_plane_flags == BOLTS_SHEAR_THREAD_FLAG                                        ? 1
                                                                                                              : 0;
    FORM.thread_read = FORM.thread;
    /* a damaged file must not index past the slip-factor table */
    FORM.mu = rec->slip_class >= 0 && rec->slip_class < SLIP_CLASS_COUNT ? SLIP_FACTOR_MU[rec->slip_class] : 0.0;
    /* later the boxes live in the form: unticking one clears its value; a
       value the record holds shows its box ticked */
    if (!FORM.flags_taken || rec->t_p > 0.01)
        FORM.packing = rec->t_p > 0.01;
    if (!FORM.flags_taken || rec->L_j > 0.01)
        FORM.long_joint = rec->L_j > 0.01;
    FORM.flags_taken = 1;
    FORM.packing_read = FORM.packing;
    FORM.long_joint_read = FORM.long_joint;
    rec->F_t_Ed *= 0.001;
}

void Bolts_Shear_Form_To_Record(BoltsShearRecord* rec)
{
    if (!rec)
        return;
    Fastener_Form_To_Record(&rec->fastener);
    if (FORM.thread != FORM.thread_read && FORM.thread >= 0)
        rec->shear_plane_flags = FORM.thread ? BOLTS_SHEAR_THREAD_FLAG : 0;
    rec->n = Form_Count_Or_Kept(FORM.count, rec->n);
    if (!FORM.packing && FORM.packing_read)
        rec->t_p = 0.0;
    if (!FORM.long_joint && FORM.long_joint_read)
        rec->L_j = 0.0;
    if (FORM.slip_owner == rec && FORM.slip_shown != FORM.slip_start)
        rec->slip_class = FORM.slip_shown;
    FORM.slip_owner = nullptr;
    rec->F_t_Ed *= 1000.0;
}

static void _Build_Slip_List(void)
{
    if (SLIP_LIST_BUILT)
        return;
    for (int i = 0; i < SLIP_CLASS_COUNT; i++) {
        snprintf(SLIP_TEXT[i], sizeof SLIP_TEXT[i], "%s", SLIP_CLASS_LETTERS[i]);
        SLIP_LIST[i] = {UI_BLACK, SLIP_TEXT[i]};
    }
    SLIP_LIST_BUILT = 1;
}

/* Slip class with μ (2025), and the read-only categories of the 2025
   edition. */
static void _Slip_And_Categories(BoltsShearRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    const int derived = on ? UI_BROWN : UI_SILVER;
    const int y2025 = ACTIVE_EDITION == EDITION_2025;
    if (rec->fastener.preloaded && rec->fastener.slip_resistant) {
        Add_Caption_to_View(view, x, *y, "Gleitflächenklasse", FONT_NORMAL, colour, 0);
        /* the second class C (μ 0.35) is a class of the 2025 edition: 2010
           shows the class it computes with, and only a class chosen there
           replaces the record's */
        const int count = y2025 ? 5 : 4;
        if (rec->slip_class >= count) {
            /* the list shows the class computed with; a class chosen there
               is taken on the way back */
            if (FORM.slip_owner != rec) {
                FORM.slip_shown = FORM.slip_start = FORM.slip_in_use;
                FORM.slip_owner = rec;
            }
            Add_List_to_View(view, x + 225, *y, SLIP_LIST, FONT_NORMAL, 4, count, &FORM.slip_shown, slot);
            Add_Caption_to_View(view, x + 300, *y, "nicht in dieser Ausgabe", FONT_NORMAL, on ? UI_RED : UI_SILVER,
                                0);
        } else {
            Add_List_to_View(view, x + 225, *y, SLIP_LIST, FONT_NORMAL, 4, count, &rec->slip_class, slot);
        }
        if (y2025) {
            Add_Caption_to_View(view, x + 300, *y, G_MU, FONT_NORMAL, derived, 0);
            Add_Float_to_View(view, x + 320, *y, &FORM.mu, "%4.2f", FONT_NORMAL, derived, &ITEM_DISABLED);
        }
        *y += FORM_LINE_STEP;
    }
    if (!y2025)
        return;
    Add_Caption_to_View(view, x, *y, "Kategorie der Scherverbindung", FONT_NORMAL, derived, 0);
    Add_List_to_View(view, x + 190, *y, Bolt_Category_List() + SHEAR_CATEGORY_A, FONT_NORMAL, 4, 3,
                     &FORM.shear_category, &ITEM_DISABLED);
    if (rec->shear_with_tension) {
        *y += FORM_LINE_STEP;
        Add_Caption_to_View(view, x, *y, "Kategorie der Zugverbindung", FONT_NORMAL, derived, 0);
        Add_List_to_View(view, x + 190, *y, Bolt_Category_List() + TENSION_CATEGORY_D, FONT_NORMAL, 4, 2,
                         &FORM.tension_category, &ITEM_DISABLED);
    }
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
}

static void _Joint_Lines(BoltsShearRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on), unit = Form_Unit_Colour(on);
    const int slip = rec->fastener.slip_resistant != 0;
    Add_Option_Button_to_View(view, x + 20, *y, "einschnittiger ...", FONT_NORMAL, colour, 1, &rec->m, slot);
    Add_Option_Button_to_View(view, x + 150, *y, "zweischnittiger Anschluss", FONT_NORMAL, colour, 2, &rec->m, slot);
    *y += FORM_LINE_STEP;
    Add_Option_Button_to_View(view, x + 20, *y, "Gewinde ...", FONT_NORMAL, colour, 1, &FORM.thread, slot);
    Add_Option_Button_to_View(view, x + 150, *y, "Schaft liegt in der Scherfuge", FONT_NORMAL, colour, 0,
                              &FORM.thread, slot);
    /* the check's refusal of a kept value neither option stands for */
    if (FORM.thread < 0)
        Add_Error_Note(view, x + 20, *y, &rec->shear_plane_flags, slot);
    *y += FORM_LINE_STEP;
    Add_Check_Box_to_View(view, x + 20, *y, "Futterblech", FONT_NORMAL, colour, &FORM.packing, slot);
    if (FORM.packing) {
        Add_Caption_to_View(view, x + 95, *y, "mit", FONT_NORMAL, colour, 0);
        Add_Value_Line(view, x, *y, COLUMNS_T, {nullptr, "t", "p", &rec->t_p, "%6.1f", Clamp_Non_Negative, "mm"},
                       colour, unit, slot);
    }
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    /* slip-resistant bolts carry no long-joint reduction: a long joint the
       file gives them stays red, for the user to clear */
    const int kept_joint = slip && FORM.long_joint;
    const int joint_colour = kept_joint && on ? UI_RED : slip ? UI_SILVER : colour;
    Add_Check_Box_to_View(view, x + 20, *y, "langer Anschluss in Kraftrichtung", FONT_NORMAL, joint_colour,
                          &FORM.long_joint, slip && !kept_joint ? &ITEM_DISABLED : slot);
    if (FORM.long_joint)
        Add_Value_Line(view, x, *y, {0, 230, 238, 260, 325},
                       {nullptr, "L", "j", &rec->L_j, "%6.1f", Clamp_Non_Negative, "mm"}, colour, unit, slot);
    if (kept_joint) {
        *y += FORM_NOTE_STEP;
        Add_Caption_to_View(view, x + 40, *y, "hier nicht vorgesehen", FONT_SUBSCRIPT, on ? UI_RED : UI_SILVER, 0);
    }
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "einschl. Abscheren mit Zug", FONT_NORMAL, colour,
                                 &rec->shear_with_tension, slot, &BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_AND_TENSION);
    *y += FORM_LINE_STEP;
    if (rec->shear_with_tension && slip) {
        Add_Caption_to_View(view, x + 20, *y, "Zugkraft je Schraube", FONT_NORMAL, on ? UI_DARK_RED : UI_SILVER, 0);
        Add_Caption_to_View(view, x + 191, *y, "max F", FONT_NORMAL, colour, 1);
        Add_Value_Line(view, x, *y, {0, 0, 193, 225, 290},
                       {nullptr, nullptr, "t,Ed", &rec->F_t_Ed, "%6.1f", Clamp_Non_Negative, "kN"}, colour, unit,
                       slot);
        *y += FORM_LINE_STEP;
    }
    /* the tension per bolt of a slip-resistant connection, kept in the
       file: the interaction takes each combination's tension instead */
    if (Bolts_Shear_Kept_Tension_Unused(rec)) {
        char note[80];
        snprintf(note, sizeof note, "max Ft,Ed = %.1f kN nicht angesetzt (nur gleitfest)", rec->F_t_Ed);
        Add_Caption_to_View(view, x + 40, *y - FORM_LINE_STEP + FORM_NOTE_STEP, note, FONT_SUBSCRIPT,
                            on ? UI_BROWN : UI_SILVER, 0);
        *y += FORM_NOTE_STEP;
    }
}

void Bolts_Shear_Form(BoltsShearRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    _Build_Slip_List();
    /* a packing or long joint ticked off clears its value: ticked on
       again, the value typed comes back */
    const OptionPart packing[] = {{&rec->t_p, sizeof rec->t_p}};
    Keep_Option_Sides(&FORM.packing, packing, 1);
    const OptionPart long_joint[] = {{&rec->L_j, sizeof rec->L_j}};
    Keep_Option_Sides(&FORM.long_joint, long_joint, 1);
    int* slot = Begin_Form(view, x, y, 11, enabled);
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on);

    Add_Value_Line(view, x, *y, COLUMNS,
                   {"Anzahl Schrauben", "n", "s", &FORM.count, "%6.0f", Clamp_Non_Negative, "", &rec->n}, colour,
                   Form_Unit_Colour(on), slot);
    *y += FORM_LINE_STEP;
    /* with tension the nut is needed: no countersunk nut */
    Fastener_Sub_Form(&rec->fastener, view, x, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      BOLTS_SHEAR_FASTENER_PAGE(rec), 1);
    _Slip_And_Categories(rec, view, x, y, on, slot);
    _Joint_Lines(rec, view, x, y, on, slot);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    /* γM3 of the slip resistance */
    const FactorLine factors[2] = {{"M2", &rec->gamma_M2}, {"M3", &rec->gamma_M3}};
    Add_Partial_Factor_Lines(view, x, y, COLUMNS, "Materialsicherheitsbeiwert", colour, &rec->std_factors,
                             &BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_STD_FACTORS, factors, rec->fastener.slip_resistant ? 2 : 1,
                             enabled, slot);
    End_Form(enabled);
}

/* ---- Sketch ---- */

int Bolts_Shear_Sketch(BoltsShearRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Bolts_Shear_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    const FastenerRecord* f = &rec->fastener;
    const int X_c = Bolt_Sketch_Axis(x0, x1);
    const int D = Round_Pixel(f->d * s);
    /* the shear plane between the two plates */
    const int Y_s = y0 + 10 + Round_Pixel(f->head_k * s) + Round_Pixel(f->washer_t * s) + D;
    Draw_Fastener(X_c, Y_s, s, f, D, D, 0, 0);

    const int A = Bolt_Sketch_Arrow_Length(2.0 * f->d * s);
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(X_c, Y_s - 10, A, 0, "Fv", 0.0);
    Draw_Screen_Force_Arrow(X_c, Y_s + 10, A, 1, "Fv", 0.0);
    pxFgc(UI_BLACK);
    return 0;
}

/* Basic component 5, end plate in bending (EN 1993-1-8 6.2.6.5): the form
   with the end plate, the counterpart flange, the beam typed or taken from
   its I profile, the bolts, welds, intermediate stiffener, triangular rib,
   the T-stub options, the bolt rows with two or four bolts per row and the
   partial factors; the note on four bolts per row below the sketch; the
   sketch shows the tension zone from the side with the counterpart, the
   plate, the beam, the bolt rows and the force F_ep. */
#include "forms/end_plate_form.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/edition.h"
#include "formkit/uiutil.h"
#include "forms/bolt_rows.h"
#include "forms/component_lines.h"
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* What the page showed of the record: the bolt rows in the page's shape,
   the weld a_f as shown, the working values of the notes under the
   fields. */
struct EndPlateFormState {
    unsigned long job;          /* the job it was taken for */
    BoltRowForm rows;
    /* the page has one weld field for both beam flanges: a_f typed on the
       page is the compression flange's too; a value the file holds for
       a_f2 is kept while a_f is not changed on the page */
    double a_f_shown;
    int a_f_shown_set;
    /* the materials the page does not show follow the one it shows only
       after the user changed that one on the page */
    FollowedMaterial followed;
    /* the values the check computes with, taken when the page is built: a
       field keeps what was typed, a red line below it says what is used */
    EndPlateRecord used;
    /* the four-bolt method's row: a kept method shows the one computed */
    int method_row;
    KeptChoice method;
};

static EndPlateFormState FORM = {0, {0.0, 0.0, 0, -1, {0}, 0, {0}}, 0.0, 0, {}, {}, 0, {}};

static void _Form_State_Init(EndPlateFormState* f)
{
    f->job = Page_State_Job();
    f->rows = {0.0, 0.0, 0, -1, {0}, 0, {0}};
    f->a_f_shown = 0.0;
    f->a_f_shown_set = 0;
    Followed_Material_Init(&f->followed);
    End_Plate_Init(&f->used);
    f->method_row = 0;
    f->method = {};
}

/* Counterpart-flange and rib lines: symbols at x + 100, values at x + 130,
   units at x + 195. Beam, weld and stiffener lines: symbols at x + 265,
   values at x + 300, units at x + 365. Row lines and partial factors:
   symbols at x + 260, values at x + 300, units at x + 365. Subscripts
   8 px right of the symbol, 6 after "t". */
static const FormColumns PLATE = {20, 100, 108, 130, 195};
static const FormColumns PLATE_T = {20, 100, 106, 130, 195};
static const FormColumns BEAM = {40, 265, 273, 300, 365};
static const FormColumns BEAM_T = {40, 265, 271, 300, 365};
static const FormColumns WELD = {20, 265, 273, 300, 365};
static const FormColumns WELD_T = {20, 265, 271, 300, 365};
static const FormColumns ROWS = {0, 260, 268, 300, 365};
static const int RIGHT_EDGE = 385;

static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

static BoltRowFields _Rows(EndPlateRecord* rec)
{
    return {&rec->n_rows, &rec->n_group_rows, &rec->n_sr, rec->row_bolts, rec->row_kind};
}

void End_Plate_Record_To_Form(EndPlateRecord* rec)
{
    if (!rec)
        return;
    if (Page_State_Is_Stale(FORM.job))
        _Form_State_Init(&FORM);
    Fastener_Record_To_Form(&rec->bolts);
    Bolt_Rows_To_Form(&FORM.rows, _Rows(rec));
    FORM.method_row = Form_Row_Of_Kept_Choice(rec->four_bolt_method, &END_PLATE_BLOCK, END_PLATE_METHOD, &FORM.method);
    FORM.a_f_shown = rec->a_f;
    FORM.a_f_shown_set = 1;
    Followed_Material_Shown(&FORM.followed, &rec->beam_material, rec->beam_source);
}

void End_Plate_Form_To_Record(EndPlateRecord* rec)
{
    if (!rec)
        return;
    Fastener_Form_To_Record(&rec->bolts);
    Bolt_Rows_From_Form(&FORM.rows, _Rows(rec));
    rec->four_bolt_method = Form_Choice_Or_Kept(FORM.method_row, &FORM.method);
    if (FORM.a_f_shown_set && rec->a_f != FORM.a_f_shown)
        rec->a_f2 = rec->a_f;
    if (!rec->beam_source)
        Follow_Material(&FORM.followed, &rec->beam_material, rec->beam_source, &rec->beam_profile.material);
}

static void _Line(int view, int x, int y, const FormColumns& c, const ValueLine& line, int on, int* slot)
{
    Add_Value_Line(view, x, y, c, line, Form_Text_Colour(on), Form_Unit_Colour(on), slot);
}

/* A line with its hint 12 px below in the line's colour; *y ends 22 px
   below the hint, or 18 where the next line belongs to this one. */
static void _Hinted_Line(int view, int x, int* y, const FormColumns& c, const ValueLine& line, const char* hint,
                         int step, int on, int* slot)
{
    _Line(view, x, *y, c, line, on, slot);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + c.label, *y, hint, FONT_SUBSCRIPT, Form_Text_Colour(on), 0);
    *y += step;
}

static void _In_Use_Note(int view, int x, int* y, const char* symbol, double given, double used, int on)
{
    if (std::fabs(given - used) < 1e-9)
        return;
    char note[64];
    Working_Value_Text(note, sizeof note, "", "%s = %.1lf mm", symbol, used);
    Add_Caption_to_View(view, x + 20, *y, note, FONT_NORMAL, on ? UI_BROWN : UI_SILVER, 0);
    *y += FORM_LINE_STEP;
}

static void _Beam_Block(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    Add_Caption_to_View(view, x, *y, "Anschlussprofil (Träger):", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Add_Profile_Source_Options(view, x + 40, y, "I", text, &rec->beam_source, slot, &END_PLATE_BLOCK,
                               END_PLATE_BEAM_PROFILE);
    *y += FORM_LINE_STEP;
    if (rec->beam_source) {
        int* profile_slot = Take_Enable_Slot(enabled);
        int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
        for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
            wanted[i] = I_TYPES[i];
        /* β_w of a user steel where the T-stubs' welds read it */
        Profile_Sub_Form(&rec->beam_profile, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *profile_slot,
                         wanted, PROFILE_FORM_MATERIAL | (rec->welds_ignored ? 0 : PROFILE_FORM_BETA_W), 0, 38, 0,
                         nullptr);
        return;
    }
    _Line(view, x, *y, BEAM, {"Höhe", "h", "b", &rec->h_b, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BEAM, {"Flanschbreite", "b", "fb", &rec->b_fb, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BEAM_T, {"Flanschdicken", "t", "fb,o", &rec->t_fb, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BEAM_T, {nullptr, "t", "fb,u", &rec->t_fb2, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, BEAM_T, {"Stegdicke", "t", "wb", &rec->t_wb, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    Steel_Material_Sub_Form(&rec->beam_material, view, x + 40, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                            UI_BLACK, rec->welds_ignored ? 0 : SUB_FORM_BETA_W);
}

static void _Weld_And_Stiffener_Lines(EndPlateRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    Add_Caption_to_View(view, x, *y, "Schweißnähte:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    _Hinted_Line(view, x, y, WELD, {"Dicke der Schweißnaht", "a", "f", &rec->a_f, "%6.1f", Clamp_Non_Negative, "mm"},
                 "zwischen Stirnblech und Trägerflansch", FORM_PAIR_STEP, on, slot);
    _In_Use_Note(view, x, y, "af", rec->a_f, FORM.used.a_f, on);
    /* the compression flange's weld, which the page shows as a_f */
    _In_Use_Note(view, x, y, "af am unteren Flansch", rec->a_f2, FORM.used.a_f2, on);
    _Hinted_Line(view, x, y, WELD, {"Dicke der Schweißnaht", "a", "w", &rec->a_w, "%6.1f", Clamp_Non_Negative, "mm"},
                 "zwischen Stirnblech und Trägersteg", FORM_LINE_STEP, on, slot);
    _In_Use_Note(view, x, y, "aw", rec->a_w, FORM.used.a_w, on);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Zwischensteife", FONT_NORMAL, text, &rec->stiffener, slot,
                                 &END_PLATE_BLOCK, END_PLATE_STIFFENER);
    *y += FORM_LINE_STEP;
    if (!rec->stiffener)
        return;
    _Line(view, x, *y, WELD_T, {"Dicke der Steife", "t", "st", &rec->t_st, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    *y += FORM_LINE_STEP;
    _Hinted_Line(view, x, y, WELD, {"Abstand der Steife", "p", "st", &rec->p_st, "%6.1f", Clamp_Non_Negative, "mm"},
                 "vom oberen Trägerflansch", FORM_PAIR_STEP, on, slot);
    _Line(view, x, *y, WELD, {"Dicke der Schweißnaht", "a", "st", &rec->a_st, "%6.1f", Clamp_Non_Negative, "mm"}, on,
          slot);
    *y += FORM_LINE_STEP;
    _In_Use_Note(view, x, y, "ast", rec->a_st, FORM.used.a_st, on);
}

/* A brown hint with the subscript "R" 6 px into it, 2 px lower. */
static void _Rib_Hint(int view, int x, int y, const char* text)
{
    Add_Caption_to_View(view, x + 223, y, text, FONT_SUBSCRIPT, UI_BROWN, 0);
    Add_Caption_to_View(view, x + 229, y + 2, "R", FONT_SUBSCRIPT, UI_BROWN, 0);
}

static void _Rib_Block(EndPlateRecord* rec, int view, int x, int* y, int width, int on, int* slot)
{
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Dreieckrippe im Überstand", FONT_NORMAL, Form_Text_Colour(on),
                                 &rec->rib, slot, &END_PLATE_BLOCK, END_PLATE_RIB);
    *y += FORM_LINE_STEP;
    if (!rec->rib)
        return;
    Plate_Sub_Form(&rec->rib_plate, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL | SUB_FORM_BETA_W |
                       SUB_FORM_E,
                   "R");
    if (on)
        _Rib_Hint(view, x, Form_Field_Line(view, &rec->rib_plate.b, *y - 88), "b    = 0:  wie Länge");
    Set_Plate_Sub_Form_Style(0);
    _Line(view, x, *y, PLATE, {"Aussparung", "c", "R", &rec->c_R, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    char hint[40];
    snprintf(hint, sizeof hint, "c    = 0:  %.1lfx", 1.5);
    snprintf(hint + strlen(hint), sizeof hint - strlen(hint), "%s", "Nahtschenkel");
    _Rib_Hint(view, x, *y, hint);
    *y += FORM_SMALL_NOTE_STEP;
    Add_Caption_to_View(view, x + 20, *y, "an den Rippen", FONT_SUBSCRIPT, Form_Text_Colour(on), 0);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, PLATE, {"Schweißnaht", "a", "R", &rec->a_R, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _In_Use_Note(view, x, y, "aR", rec->a_R, FORM.used.a_R, on);
}

static void _T_Stub_Options(EndPlateRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int text = Form_Text_Colour(on);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "T-Stummel: Schweißnähte NICHT berücksichtigen", FONT_NORMAL, text,
                                 &rec->welds_ignored, slot, &END_PLATE_BLOCK, END_PLATE_WELDS_IGNORED);
    *y += FORM_LINE_STEP;
    *y += Add_Declared_Check_Box(view, x + 20, *y, "T-Stummel: alternatives Verfahren", FONT_NORMAL, text,
                                 &rec->alternative_method, slot, &END_PLATE_BLOCK, END_PLATE_ALTERNATIVE);
    *y += FORM_LINE_STEP;
    /* the box's label runs on on the next line; a kept value's note under it */
    const int noted = Add_Declared_Check_Box(view, x + 20, *y, "T-Stummel: wenn Schraubenreihe im Überstand,",
                                             FONT_NORMAL, text, &rec->check_corresponding_row, slot, &END_PLATE_BLOCK,
                                             END_PLATE_CORRESPONDING_ROW,
                                             {x + 88, *y + FORM_NOTE_STEP, "auf korrespondierende Reihe prüfen"});
    *y += FORM_NOTE_STEP;
    Add_Caption_to_View(view, x + 88, *y, "auf korrespondierende Reihe prüfen", FONT_NORMAL, text, 0);
    /* 2010: the row in the overhang is checked alone only with this box */
    if (ACTIVE_EDITION == EDITION_2010 && !rec->check_corresponding_row)
        Add_Warning_Mark(view, x + 295, *y);
    *y += noted;
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
}

/* The rows the computation takes for the counts typed: fewer in all than
   for grouping, the group's (End_Plate_In_Use). Their spacings, which the
   file stores with the group's, stand on the page: what is computed with
   can be seen and changed. */
static int _Rows_Computed(const EndPlateRecord* rec)
{
    const int rows = Form_Count_Or_Kept(FORM.rows.rows, rec->n_rows);
    const int group = Form_Count_Or_Kept(FORM.rows.group_rows, rec->n_group_rows);
    const int n = rows < group && rows >= 0 && group <= MAX_BOLT_ROWS ? group : rows;
    return n < 0 ? 0 : n > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : n;
}

static void _Row_Lines(EndPlateRecord* rec, int view, int x, int* y, int on, int* slot)
{
    static ListEntry BOLTS_PER_ROW[2], METHODS[3];
    BOLTS_PER_ROW[0] = {UI_BLACK, "2"};
    BOLTS_PER_ROW[1] = {UI_RED, "4"};
    for (int i = 0; i < 3; i++)
        METHODS[i] = {UI_BLACK, FOUR_BOLT_METHOD_LABELS[i]};
    const int text = Form_Text_Colour(on);
    const int unit = Form_Unit_Colour(on);
    Add_Value_Line(view, x, *y, ROWS,
                   {"Anzahl Schraubenreihen insgesamt", nullptr, nullptr, &FORM.rows.rows, "%6.0f", Clamp_Non_Negative,
                    "", &rec->n_rows},
                   text, unit, slot);
    *y += FORM_LINE_STEP;
    /* fewer rows in all than for grouping: the computation takes the
       group's rows, full rows of the layout beyond those given */
    if (FORM.used.n_rows != rec->n_rows && rec->n_rows < rec->n_group_rows) {
        char note[96];
        Working_Value_Text(note, sizeof note, "%d < %d zur Gruppenbildung", "%d Schraubenreihen", rec->n_rows,
                           rec->n_group_rows, FORM.used.n_rows);
        Add_Caption_to_View(view, x + 20, *y, note, FONT_NORMAL, on ? UI_BROWN : UI_SILVER, 0);
        *y += FORM_LINE_STEP;
    }
    Add_Value_Line(view, x, *y, ROWS,
                   {"Anzahl Schraubenreihen zur Gruppenbildung", nullptr, nullptr, &FORM.rows.group_rows, "%6.0f",
                    Clamp_Non_Negative, "", &rec->n_group_rows},
                   text, unit, slot);
    if (on) {
        *y += FORM_SMALL_NOTE_STEP;
        Add_Caption_to_View(view, x, *y, "gezählt vom Zugrand", FONT_SUBSCRIPT, UI_BROWN, 0);
    }
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x, *y, "Anzahl Schrauben je Schraubenreihe", FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + ROWS.symbol, *y, "n", FONT_NORMAL, text, 0);
    Add_Caption_to_View(view, x + ROWS.index, *y + 2, "sr", FONT_SUBSCRIPT, text, 0);
    Add_List_to_View(view, x + 322, *y, BOLTS_PER_ROW, FONT_NORMAL, 1, 2, &FORM.rows.four_bolts, slot);
    *y += FORM_LINE_STEP;
    const int four = FORM.rows.four_bolts == 1;
    if (four) {
        Add_Caption_to_View(view, x, *y, "Berechnungsmethode", FONT_NORMAL, text, 0);
        /* the basis of the model may always be chosen */
        *y += Add_Declared_List(view, x + 258, *y, METHODS, FONT_NORMAL, 9, 3, &FORM.method_row, &ITEM_ENABLED,
                                &END_PLATE_BLOCK, END_PLATE_METHOD, rec->four_bolt_method);
        *y += FORM_LINE_STEP;
    }
    /* negative: a flush plate */
    _Line(view, x, *y, ROWS, {"Überstand des Stirnblechs", "h", "pü", &rec->h_pu, "%6.1f", nullptr, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _In_Use_Note(view, x, y, "hpü", rec->h_pu, FORM.used.h_pu, on);
    _Hinted_Line(view, x, y, ROWS, {"Abstand", "e", "2", &rec->e2, "%6.1f", Clamp_Non_Negative, "mm"},
                 "der Schrauben vom seitlichen Rand des Stirnblechs", FORM_LINE_STEP, on, slot);
    if (four)
        _Hinted_Line(view, x, y, {0, 260, 270, 300, 365},
                     {"Schraubenabstand", "w", "2", &rec->w2, "%6.1f", Clamp_Non_Negative, "mm"},
                     "der Außenschraube von der Innenschraube", FORM_LINE_STEP, on, slot);
    if (four)
        Add_List_to_View(view, x + 395, *y, Row_Arrangement_List(), FONT_NORMAL, 1, 3, &FORM.rows.arrangement[0], slot);
    _Hinted_Line(view, x, y, ROWS, {"Abstand", "e", "1", &rec->e1, "%6.1f", Clamp_Non_Negative, "mm"},
                 "der ersten Schraubenreihe vom Zugrand des Stirnblechs", FORM_LINE_STEP, on, slot);
    Add_Row_Spacing_Lines(view, x, y, _Rows_Computed(rec), rec->p, ROWS, 0,
                          four ? FORM.rows.arrangement : nullptr, 395, on, slot);
    *y += Add_Declared_Check_Box(view, x + 20, *y, "Schraubengruppen automatisch bilden", FONT_NORMAL, text,
                                 &rec->auto_groups, slot, &END_PLATE_BLOCK, END_PLATE_AUTO_GROUPS);
    if (rec->auto_groups) {
        *y += FORM_PAIR_STEP;
        *y += Add_Group_Choice(view, x + 20, *y, text, &rec->all_groups, slot, &END_PLATE_BLOCK, END_PLATE_ALL_GROUPS);
    }
    *y += FORM_LINE_STEP;
}

/* "Stützenflansch (bei Trägerstoß b_fc = b_ep,  t_fc = t_ep):" in bold with
   its subscripts 2 px lower. The dialog font is proportional, so blanks
   kept free for the subscripts at fixed offsets would not match the text:
   each piece follows the measured width of the one before. */
static void _Counterpart_Caption(int view, int x, int y, int colour)
{
    struct Piece {
        const char* text;
        int subscript;
    };
    static const Piece PIECES[] = {{"Stützenflansch (bei Trägerstoß b", 0}, {"fc", 1}, {" = b", 0}, {"ep", 1},
                                   {",  t", 0}, {"fc", 1}, {" = t", 0}, {"ep", 1}, {"):", 0}};
    int at = x;
    for (const Piece& p : PIECES) {
        const int font = p.subscript ? FONT_SUBSCRIPT : FONT_BOLD;
        Add_Caption_to_View(view, at, p.subscript ? y + 2 : y, p.text, font, colour, 0);
        at += Get_Text_Width_In_Font(p.text, font) + 2;
    }
}

void End_Plate_Form(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    /* the typed beam for the way back from the profile */
    const OptionPart typed[] = {{&rec->h_b, sizeof rec->h_b}, {&rec->t_wb, sizeof rec->t_wb}, {&rec->b_fb, sizeof rec->b_fb}, {&rec->t_fb, sizeof rec->t_fb}, {&rec->t_fb2, sizeof rec->t_fb2}, {&rec->beam_material, sizeof rec->beam_material}, {&rec->beam_profile, sizeof rec->beam_profile}};
    Keep_Option_Sides(&rec->beam_source, typed, (int)(sizeof typed / sizeof typed[0]));
    int* slot = Begin_Form(view, x, y, 5, enabled);
    const int on = Is_Enabled(*slot);
    const int text = Form_Text_Colour(on);
    Set_Plate_Sub_Form_Style(0);
    End_Plate_In_Use(rec, &FORM.used, nullptr);

    Add_Caption_to_View(view, x, *y, "Stirnblech:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Plate_Sub_Form(&rec->plate, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL |
                       (rec->welds_ignored ? 0 : SUB_FORM_BETA_W),
                   "ep");

    /* in a beam splice the counterpart is the other end plate */
    _Counterpart_Caption(view, x, *y, text);
    *y += FORM_LINE_STEP;
    _Line(view, x, *y, PLATE, {"Blechbreite", "b", "fc", &rec->b_fc, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    _In_Use_Note(view, x, y, "bfc", rec->b_fc, FORM.used.b_fc, on);
    _Line(view, x, *y, PLATE_T, {"Blechdicke", "t", "fc", &rec->t_fc, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    /* too thin to count in the bolts' elongation length: the T-stub takes the plate's */
    if (Positive_Input_Given(rec->t_fc) && !TStub_Connected_Given(rec->t_fc))
        _In_Use_Note(view, x, y, "tfc", rec->t_fc, rec->plate.t, on);

    _Beam_Block(rec, view, x, y, width, enabled, on, slot);
    Add_Caption_to_View(view, x, *y, "Schrauben:", FONT_BOLD, text, 0);
    *y += FORM_LINE_STEP;
    Fastener_Sub_Form(&rec->bolts, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      END_PLATE_FASTENER_PAGE, 1);
    _Weld_And_Stiffener_Lines(rec, view, x, y, on, slot);
    /* the rib where the check reads it: on any overhang it takes as one */
    if (End_Plate_Overhang_Given(rec->h_pu))
        _Rib_Block(rec, view, x, y, width, on, slot);

    const int plate_welds = rec->a_f > 0.01 || rec->a_w > 0.01 || (rec->rib && rec->a_R > 0.01);
    if (ACTIVE_EDITION == EDITION_2025 &&
        ((plate_welds && !rec->welds_ignored) || (rec->stiffener && rec->a_st > 0.01))) {
        Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
        Add_Filler_Metal_Lines(view, x, y, {20, 316, 395, {20, 290, 296, 330, 395}},
                               {&rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_FM, &END_PLATE_BLOCK,
                                END_PLATE_FILLER_GIVEN, END_PLATE_FILLER_OWN}, on, slot);
        *y += FORM_LINE_STEP;
    }
    _T_Stub_Options(rec, view, x, y, on, slot);
    _Row_Lines(rec, view, x, y, on, slot);

    int* last = Take_Enable_Slot(enabled);
    const int last_on = Is_Enabled(*last);
    if (!rec->beam_source) {
        Add_Caption_to_View(view, x + 270, *y, "(z.B. T-Profil)", FONT_SUBSCRIPT, Form_Text_Colour(last_on), 0);
        *y += Add_Declared_Check_Box(view, x + 20, *y, "letzte Schraubenreihe liegt am freien Rand", FONT_NORMAL,
                                     Form_Text_Colour(last_on), &rec->last_row_at_edge, last, &END_PLATE_BLOCK,
                                     END_PLATE_LAST_ROW_AT_END);
        *y += FORM_LINE_STEP;
    }
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    FactorLine factors[2] = {{"M0", &rec->gamma_M0}, {"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, "Materialsicherheitsbeiwerte", ROWS, &rec->std_factors, &END_PLATE_BLOCK,
                             END_PLATE_STD_FACTORS, enabled, last_on, last, factors, 2);
    End_Form(enabled);
}

void End_Plate_Extra_Form(EndPlateRecord* rec, int view, int x, int* y, int width, int enabled)
{
    (void)enabled;
    if (rec)
        Add_Four_Bolt_Extra_Form(rec->n_sr, view, x, y, width);
}

/* ---- Sketch ---- */

static const double SQRT2 = 1.4142135623730951;

static int _Cut(double v)
{
    /* a dimension at its bound gives a value beyond an int: held at the
       range of Round_Pixel (NaN at its upper end), so that sums of a few
       pixel values stay ints */
    const double limit = 16777216.0;
    return std::fabs(v) <= limit ? (int)v : v < 0 ? -(int)limit : (int)limit;
}

/* The triangular rib in the overhang: recess c at the plate and the
   flange, width b along the flange, length l_R up the plate. */
static void _Rib(const EndPlateRecord* r, int x_E, int y_P, double s)
{
    const double c = r->c_R < 0.1 ? 2.121320343559643 * r->a_f : r->c_R;
    const double b = r->rib_plate.b < 0.1 ? r->rib_plate.l : r->rib_plate.b;
    const int Y_f = y_P + Round_Pixel(s * r->h_pu);
    int px[4] = {x_E, x_E, x_E + Round_Pixel(b * s), x_E + Round_Pixel(c * s)};
    int py[4] = {Y_f - Round_Pixel(c * s), Y_f - Round_Pixel(s * r->rib_plate.l), Y_f, Y_f};
    pxFgc(UI_LIGHT_GREY);
    pxFill(4, px, py);
    pxFgc(UI_BLACK);
    for (int i = 0; i < 4; i++)
        pxTkLn(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], 1);
}

int End_Plate_Sketch(EndPlateRecord* rec, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    (void)x1;
    if (!rec)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    const int error = End_Plate_Check(rec, nullptr, 0, 0);
    /* drawn as computed; the fields keep what was typed */
    EndPlateRecord work;
    End_Plate_In_Use(rec, &work, nullptr);
    const EndPlateRecord* r = &work;
    const FastenerRecord* b = &r->bolts;
    const double e_h = b->e;
    const double u = s * 0.1 * r->plate.b;
    const double T = r->t_fc > 0.1 ? r->t_fc : 0.05 * r->plate.b;
    const double H = (y1 - y0 - 20) / s;
    const double F = std::fmax(r->h_pu, r->t_fb) - r->e1 + r->t_fb / 2.0;
    const int free_edge = r->last_row_at_edge != 0;
    /* a record may hold more rows than its 20 slots: draw those */
    const int rows = r->n_rows < 0 ? 0 : r->n_rows > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : r->n_rows;

    /* the counterpart flange and what lies behind it */
    const int y_T = y0 + 10, y_B = y_T + Round_Pixel(s * H);
    const int x_F = x0 + 10 + Round_Pixel(8.0 * u) + Round_Pixel(u) + Round_Pixel(s * T);
    const int x_Fi = x_F - Round_Pixel(s * T);
    Draw_Rect(x_Fi, y_T, x_F, y_B, UI_LIGHT_BLUE, -1, -1);
    Draw_Rect(x0 + 10, y_T, x_Fi, y_B, UI_PALE_BLUE, -1, -1);
    Draw_Line(x_F, y_T, x_F, y_B, UI_BLACK, 1);
    Draw_Line(x_Fi, y_T, x_Fi, y_B, UI_BLACK, 1);

    /* the beam */
    const int y_1 = y_T + Round_Pixel(s * (e_h + r->e1));
    const int x_E = x_F + Round_Pixel(s * r->plate.t);
    const int x_B = x_E + Round_Pixel(8.0 * u);
    const int F_px = Round_Pixel(s * F);
    const int y_U = _Cut(y_1 + F_px - Round_Pixel(s * r->t_fb) / 2.0);
    const int y_Ub = y_U + Round_Pixel(s * r->t_fb);
    const int y_bot = y_U + Round_Pixel(s * r->h_b);
    const int y_Lt = y_bot - Round_Pixel(s * r->t_fb2);
    Draw_Rect(x_E, y_U, x_B, y_Ub, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(x_E, y_U, x_B, y_U, UI_BLACK, 1);
    Draw_Rect(x_E, y_Ub, x_B, free_edge ? y_bot : y_Lt, UI_PALE_BLUE, -1, -1);
    Draw_Line(x_E, y_Ub, x_B, y_Ub, UI_BLACK, 1);
    if (!free_edge) {
        Draw_Rect(x_E, y_Lt, x_B, y_bot, UI_LIGHT_BLUE, -1, -1);
        Draw_Line(x_E, y_Lt, x_B, y_Lt, UI_BLACK, 1);
    }
    Draw_Line(x_E, y_bot, x_B, y_bot, UI_BLACK, 1);
    Draw_Line(x_E, y_U, x_E, y_bot, UI_BLACK, 1);
    const int t_st = Round_Pixel(s * r->t_st);
    const int y_S = y_1 + F_px + Round_Pixel(s * r->p_st) - Round_Pixel(s * r->t_st / 2.0);
    if (r->stiffener) {
        Draw_Rect(x_E, y_S, x_B, y_S + t_st, UI_LIGHT_GREY, -1, -1);
        Draw_Line(x_E, y_S, x_B, y_S, UI_BLACK, 1);
        Draw_Line(x_E, y_S + t_st, x_B, y_S + t_st, UI_BLACK, 1);
    }

    const int y_P = y_1 - Round_Pixel(s * r->e1);
    Draw_Rect(x_F, y_P, x_E, y_P + Round_Pixel(s * r->plate.l), UI_BLUE_GREY, 1, UI_BLACK);
    if (r->h_pu > 0.1 && r->rib)
        _Rib(r, x_E, y_P, s);

    int y = y_1;
    for (int i = 0; i < rows; i++) {
        if (i > 0)
            y += Round_Pixel(s * r->p[i - 1]);
        Draw_Bolt_Side_View(x_E, y, x_Fi, y, Round_Pixel(s * b->d / 2.0), Round_Pixel(s * e_h / 2.0),
                            Round_Pixel(s * b->head_k), Round_Pixel(s * b->nut_m),
                            b->hv_set ? Round_Pixel(s * b->washer_t) : 0, Round_Pixel(s * b->washer_t),
                            Round_Pixel(s * b->washer_d / 2.0), 0, UI_LIGHT_GREEN, 1, UI_BLACK);
    }

    const int leg_f = Round_Pixel(r->a_f * SQRT2 * s);
    Draw_Corner_Triangle(x_E, y_U, leg_f, 0, UI_GREY, 1, UI_BLACK);
    Draw_Corner_Triangle(x_E, y_Ub, leg_f, 3, UI_GREY, 1, UI_BLACK);
    if (!free_edge) {
        Draw_Corner_Triangle(x_E, y_Lt, leg_f, 0, UI_GREY, 1, UI_BLACK);
        Draw_Corner_Triangle(x_E, y_bot, leg_f, 3, UI_GREY, 1, UI_BLACK);
    }
    if (r->stiffener) {
        const int leg_st = Round_Pixel(r->a_st * SQRT2 * s);
        const int y_S2 = _Cut(y_1 + F_px + Round_Pixel(s * r->p_st) - Round_Pixel(s * r->t_st) / 2.0);
        Draw_Corner_Triangle(x_E, y_S2, leg_st, 0, UI_GREY, 1, UI_BLACK);
        Draw_Corner_Triangle(x_E, y_S2 + t_st, leg_st, 3, UI_GREY, 1, UI_BLACK);
    }

    /* F_ep between the first two rows */
    const int N = _Cut(std::fmax(e_h, 15.0));
    const int y_A = rows > 1 ? _Cut(y_1 + Round_Pixel(s * r->p[0]) / 2.0) : y_1;
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(x_Fi - Round_Pixel(u) - N / 2, y_A, N, 1, "", 0.0);
    Draw_Screen_Force_Arrow(x_E + N / 2, y_A, N, 0, "Fep", 0.0);
    pxFgc(UI_BLACK);
    if (error)
        Show_Sketch_Error(x0 + 30, y1 + SKETCH_ERROR_BASELINE);   /* in the band below */
    return error ? 1 : 0;
}

/* Basic component 1, column web panel in shear (EN 1993-1-8 6.2.6.1): the
   form with the column typed or taken from its I profile, the web plates
   and stiffeners, the connection of the 2025 edition and the partial
   factors; the sketch shows the panel in elevation with the shear V_wp. */
#include "forms/column_web_panel_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/edition.h"
#include "fasteners/weld.h"
#include "forms/error_notes.h"
#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/verdict.h"

/* What the page showed of the record: the values it shows in another
   shape than the record. */
struct ColumnWebPanelFormState {
    unsigned long job;          /* the job it was taken for */
    // Kept as 0 or 1 for the check box, whatever positive number the record holds;
    // Column_Web_Panel_Form_To_Record writes it back in that form.
    int stiffeners;
    int web_plates;
    // Never 0 after a load, even when the record has no web plate, so one of the two option
    // buttons has its value; whether plates exist at all is held by web_plates alone.
    int n_web_plates;           /* 1 or 2 */
    /* the materials the page does not show follow the one it shows only
       after the user changed that one on the page */
    FollowedMaterial followed;
    // Held here and not in a local because the value line is given its address, and the working
    // copy it is read from ends with the call that made it.
    double area_derived;        /* the area of the profile the check takes, shown read-only */
};

// One state for the page, shared by the functions below. It describes the record last given to
// Column_Web_Panel_Record_To_Form, so the same record has to go to
// Column_Web_Panel_Form_To_Record; another one would receive the first one's boxes.
static ColumnWebPanelFormState FORM;

// area_derived is left out because _Area_Line sets it each time before it passes the address on.
static void _Form_State_Init(ColumnWebPanelFormState* f)
{
    f->job = Page_State_Job();
    f->stiffeners = 0;
    f->web_plates = 0;
    f->n_web_plates = 1;
    Followed_Material_Init(&f->followed);
}

// One buffer for the remark beside the plate's width; each call of _Web_Plate_Remark overwrites
// it. The fixed words of the longest form take 10 characters, which leaves 21 for the number, and
// snprintf cuts off anything beyond.
static char REMARK[32];

/* Labels at x + 20, symbols at x + 220 (subscripts 8 px right, 6 after
   "t"), values at x + 250, units at x + 315. */
static const FormColumns COLUMNS = {20, 220, 228, 250, 315};
static const FormColumns COLUMNS_T = {20, 220, 226, 250, 315};
// An offset from x, not a screen position: the separators end at x + 335.
static const int RIGHT_EDGE = 335;

/* The admissible column and beam profiles: the I-shaped types. */
static const int I_TYPES[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W, -1};

// Loads the page state from the record; it has to run before the form is drawn, since the boxes
// and plate buttons read FORM and not the record.
void Column_Web_Panel_Record_To_Form(ColumnWebPanelRecord* rec)
{
    if (!rec)
        return;
    // State left from another job is dropped before the new values go in, mainly for the followed
    // material, which would otherwise compare against what the earlier job showed.
    if (Page_State_Is_Stale(FORM.job))
        _Form_State_Init(&FORM);
    FORM.web_plates = rec->n_web_plates > 0;
    FORM.stiffeners = rec->stiffeners > 0;
    // A record with 0 plates gives 1 here, so ticking the box starts with a single plate; a record
    // with 2 keeps 2.
    FORM.n_web_plates = rec->n_web_plates > 0 ? rec->n_web_plates : 1;
    Followed_Material_Shown(&FORM.followed, &rec->column_material, rec->from_profiles);
}

// The way back: the boxes go into the record first, then the hidden materials follow the shown
// one, and only then is the record prepared, so that the last step works on the final counts and
// materials.
void Column_Web_Panel_Form_To_Record(ColumnWebPanelRecord* rec)
{
    if (!rec)
        return;
    // An unticked box is stored as a count of 0; the record has no flag of its own for the web
    // plates.
    rec->n_web_plates = FORM.web_plates ? FORM.n_web_plates : 0;
    rec->stiffeners = FORM.stiffeners;
    // With typed dimensions the profile's material is not on the page, so it follows the typed
    // column's. With a profile it is the one shown and must not be overwritten here.
    if (!rec->from_profiles)
        Follow_Material(&FORM.followed, &rec->column_material, rec->from_profiles, &rec->column_profile.material);
    // Done for both sources, because the web plate's sub-form is opened without a material field
    // and the user has no other way to set this steel on the page.
    Follow_Material(&FORM.followed, &rec->column_material, rec->from_profiles, &rec->web_plate.material);
    Column_Web_Panel_Prepare(rec);
}

static void _Line(int view, int x, int y, const ValueLine& line, int on, int* slot)
{
    // A narrow "t" draws its subscript closer: "t" with "wc" puts it at x + 226, while "h" with
    // "c" puts it at x + 228.
    const FormColumns& c = line.symbol[0] == 't' ? COLUMNS_T : COLUMNS;
    Add_Value_Line(view, x, y, c, line, Form_Text_Colour(on), Form_Unit_Colour(on), slot);
}

/* Value lines one under the other from *y. */
template <size_t N> static void _Lines(int view, int x, int* y, const ValueLine (&lines)[N], int on, int* slot)
{
    // *y is moved after each line, so it ends on the first free row and the next block can start
    // there.
    for (const ValueLine& line : lines) {
        _Line(view, x, *y, line, on, slot);
        *y += FORM_LINE_STEP;
    }
}

/* The profile block of the column or the beam on a slot of its own. */
static void _Profile_Block(ProfileRecord* profile, int view, int x, int* y, int width, int enabled, unsigned options)
{
    int* slot = Take_Enable_Slot(enabled);
    // The size counts the closing -1 as well: five types give six entries, and the copy keeps its
    // terminator.
    int wanted[sizeof I_TYPES / sizeof I_TYPES[0]];
    for (size_t i = 0; i < sizeof I_TYPES / sizeof I_TYPES[0]; i++)
        wanted[i] = I_TYPES[i];
    Profile_Sub_Form(profile, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted, options, 0, 38,
                     0, nullptr);
}

static void _Column_Lines(ColumnWebPanelRecord* rec, int view, int x, int* y, int on, int* slot)
{
    // Height, web depth and web thickness are held at one or more, whereas the flange sizes may be
    // typed as 0.
    const ValueLine lines[5] = {
        {"Profilhöhe", "h", "c", &rec->h_c, "%6.1f", Clamp_At_Least_One, "mm"},
        {"Steghöhe (ohne Ausrundung)", "d", "c", &rec->d_c, "%6.1f", Clamp_At_Least_One, "mm"},
        {"Stegdicke", "t", "wc", &rec->t_wc, "%6.1f", Clamp_At_Least_One, "mm"},
        {"Flanschdicke", "t", "fc", &rec->t_fc, "%6.1f", Clamp_Non_Negative, "mm"},
        {"Flanschbreite", "b", "fc", &rec->b_fc, "%6.1f", Clamp_Non_Negative, "mm"},
    };
    _Lines(view, x, y, lines, on, slot);
}

static void _Area_Line(ColumnWebPanelRecord* rec, int view, int x, int* y, int on, int* slot)
{
    // Both editions use the same field A_vc; only the label and the symbol change, from A_vc in
    // the 2010 edition to A_wp otherwise.
    const int y2010 = ACTIVE_EDITION == EDITION_2010;
    /* from the profile the area is derived: brown and never editable, the
       area of the profile the check takes (the record keeps the one typed) */
    const int derived = rec->from_profiles;
    // The area is taken from a working copy, so that showing the derived value leaves the typed
    // A_vc in the record untouched for the return to typed dimensions.
    if (derived) {
        ColumnWebPanelRecord in_use;
        Column_Web_Panel_In_Use(rec, &in_use, nullptr);
        FORM.area_derived = in_use.A_vc;
    }
    // This line has columns of its own: the "%10.1f" number is wider than the "%6.1f" ones, so it
    // starts at x + 218 instead of x + 250 while the unit stays at x + 315.
    Add_Value_Line(view, x, *y, {20, 188, 197, 218, 315},
                   {y2010 ? "Schubfläche" : "Stegfläche", "A", y2010 ? "vc" : "wp",
                    derived ? &FORM.area_derived : &rec->A_vc, "%10.1f",
                    Clamp_At_Least_One, "mm²"},
                   Form_Text_Colour(on), Form_Unit_Colour(on), derived ? &ITEM_DISABLED : slot,
                   derived ? UI_BROWN : -1);
    // Tells the user that the area shown is the bare column's, without the contribution of the web
    // plates ticked further down.
    if (FORM.web_plates)
        Add_Caption_to_View(view, x + 95, *y, "ohne Verstärkung", FONT_SUBSCRIPT, Form_Text_Colour(on), 0);
    *y += FORM_LINE_STEP;
}

// flange matters only for typed dimensions; with a profile the sub-form is shown whole. The
// profile gets its own enable slot from enabled, while the typed lines share the form's slot.
static void _Beam_Block(ColumnWebPanelRecord* rec, int view, int x, int* y, int width, int enabled, int on,
                        int* slot, int flange)
{
    *y += FORM_LINE_STEP;
    Add_Caption_to_View(view, x + 20, *y, "Träger:", FONT_BOLD, Form_Text_Colour(on), 0);
    *y += FORM_PAIR_STEP;
    if (rec->from_profiles) {
        _Profile_Block(&rec->beam_profile, view, x, y, width, enabled, PROFILE_FORM_MATERIAL);
    } else {
        // The order counts: the loop below shows either the first two lines or all four, so h_b
        // and t_fb have to stay in front of the flange width and the yield strength.
        const ValueLine lines[4] = {
            {"Profilhöhe", "h", "b", &rec->h_b, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Flanschdicke", "t", "fb", &rec->t_fb, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Flanschbreite", "b", "fb", &rec->b_fb, "%6.1f", Clamp_Non_Negative, "mm"},
            {"Streckgrenze", "f", "yb", &rec->f_yb, "%6.1f", Clamp_Non_Negative, "N/mm²"},
        };
        /* the flange's width and the steel only where the stiffeners read them */
        for (int i = 0; i < (flange ? 4 : 2); i++) {
            _Line(view, x, *y, lines[i], on, slot);
            *y += FORM_LINE_STEP;
        }
    }
    *y += 5;
}

/* The web plate's width against the web: up to the flanges, on the root
   radii, or narrower than d_c (then marked). */
static void _Web_Plate_Remark(ColumnWebPanelRecord* rec, int view, int x, int y)
{
    // Only the root radius comes from the working copy; the widths compared are those of the
    // record.
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(rec, &used, nullptr);
    const double b_s = rec->web_plate.b, d_c = rec->d_c;
    // With d_c = 200 and r_c = 20 the limits are 239.99 and 199.99: a plate of 240 reaches the
    // flanges, one of 210 lies on the radii, and one of 190 gives "< dc = 200.0 mm" with the
    // warning mark. With r_c = 0 both limits coincide and the middle case cannot occur. The 0.01
    // absorbs rounding in the typed widths.
    if (b_s > d_c - 0.01 + 2.0 * used.r_c)
        snprintf(REMARK, sizeof REMARK, "= hwc (kein Kontakt)");
    else if (b_s > d_c - 0.01)
        snprintf(REMARK, sizeof REMARK, "= dc (Kontakt)");
    else
        snprintf(REMARK, sizeof REMARK, "< dc = %.1lf mm", d_c);
    Add_Caption_to_View(view, x + 250, y, REMARK, FONT_NORMAL, UI_BROWN, 0);
    if (d_c - 0.01 > b_s)
        Add_Warning_Mark(view, x + 350, y);
}

// Three nested choices: counting the welds opens the box for the filler metal, that one opens the
// list and "Vorgabe", and "Vorgabe" opens the strength field. Each level is drawn only while the
// one above it is ticked, yet the hidden values stay in the record.
static void _Filler_Lines(ColumnWebPanelRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    *y += Add_Declared_Check_Box(view, x + 40, *y, "Schweißnahttragfähigkeit berücksichtigen", FONT_NORMAL, colour,
                                 &rec->plate_welds_counted, slot, &COLUMN_WEB_PANEL_BLOCK,
                                 COLUMN_WEB_PANEL_WEB_PLATE_WELDS);
    if (rec->plate_welds_counted) {
        *y += FORM_PAIR_STEP;
        // The height this box reports is held back in given and added to *y later, because the
        // list and the "Vorgabe" box still have to be placed on the same row.
        const int given = Add_Declared_Check_Box(view, x + 40, *y, "Schweißzusatzwerkstoff bei hochfesten Blechen",
                                                 FONT_NORMAL, colour, &rec->filler_given, slot, &COLUMN_WEB_PANEL_BLOCK,
                                                 COLUMN_WEB_PANEL_FILLER_GIVEN);
        if (rec->filler_given) {
            // With an own strength the list stays visible but disabled, and the index chosen
            // before is kept.
            Add_List_to_View(view, x + 335, *y, Filler_Metal_List(), FONT_NORMAL, 3, FILLER_METAL_COUNT, &rec->filler_index,
                             rec->filler_user ? &ITEM_DISABLED : slot);
            *y += given + Add_Declared_Check_Box(view, x + 415, *y, "Vorgabe", FONT_NORMAL, colour, &rec->filler_user,
                                                 slot, &COLUMN_WEB_PANEL_BLOCK, COLUMN_WEB_PANEL_FILLER_OWN,
                                                 {x + 60, *y + given});
            if (rec->filler_user) {
                *y += FORM_LINE_STEP;
                Add_Value_Line(view, x, *y, {40, 310, 316, 350, 415},
                               {"Zugfestigkeit des Schweißzusatzwerkstoffs", "f", "u,FM", &rec->f_u_FM, "%6.1f",
                                Clamp_Non_Negative, "N/mm²"},
                               colour, Form_Unit_Colour(on), slot);
            }
        } else {
            *y += given;
        }
    }
    *y += FORM_LINE_STEP;
}

static void _Web_Plate_Block(ColumnWebPanelRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on);
    // Both buttons write into FORM, 1 or 2; the record gets the count only through
    // Column_Web_Panel_Form_To_Record.
    Add_Option_Button_to_View(view, x + 40, *y, "ein Stegblech", FONT_NORMAL, colour, 1, &FORM.n_web_plates, slot);
    Add_Option_Button_to_View(view, x + 170, *y, "zwei Stegbleche", FONT_NORMAL, colour, 2, &FORM.n_web_plates, slot);
    *y += FORM_LINE_STEP;
    Set_Plate_Sub_Form_Style(0);
    // No material is offered here, unlike for the stiffeners: the web plate follows the column's
    // steel.
    Plate_Sub_Form(&rec->web_plate, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH, "s");
    // Stands one row up, beside the last line of the sub-form, which must therefore remain the
    // width; a line added after it would pull the remark away from its value.
    _Web_Plate_Remark(rec, view, x, *y - FORM_LINE_STEP);
    _Line(view, x, *y, {"umlaufende Schweißnaht", "a", "s", &rec->a_s, "%6.1f", Clamp_Non_Negative, "mm"}, on, slot);
    *y += FORM_LINE_STEP;
    // The filler metal matters only where there is a weld, so an a_s of 0 hides these lines too.
    if (ACTIVE_EDITION == EDITION_2025 && rec->a_s > 0.01)
        _Filler_Lines(rec, view, x, y, on, slot);
    Take_Enable_Slot(enabled);
}

// Besides the plate itself this block holds the distance d_st, which can be typed only for a
// bolted joint. The choice between bolted and welded is drawn further down by _Connection_Lines,
// so a change there also changes this line.
static void _Stiffener_Block(ColumnWebPanelRecord* rec, int view, int x, int* y, int width, int enabled)
{
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int colour = on ? UI_BLACK : UI_GREY;
    /* a welded beam fixes the distance: h_b - t_fb */
    Add_Value_Line(view, x, *y, COLUMNS,
                   {"Abstand der Stegsteifen", "d", "st", &rec->d_st, "%6.1f", Clamp_Non_Negative, "mm"},
                   colour, Form_Unit_Colour(on), rec->bolted ? slot : &ITEM_DISABLED, rec->bolted ? -1 : UI_BLUE);
    *y += FORM_LINE_STEP;
    Set_Plate_Sub_Form_Style(0);
    Plate_Sub_Form(&rec->stiffener_plate, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                   SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_MATERIAL, "st");
    if (ACTIVE_EDITION == EDITION_2025) {
        const DeclaredOption SIDES[] = {
            {x + 40, *y, "einseitige", 0, "einseitige Anschlusskonfiguration"},
            {x + 130, *y, "zweiseitige", 1, "zweiseitige Anschlusskonfiguration"},
        };
        // The caption is placed while *y is still the row of the options; the call after it moves
        // *y on by the height it returns.
        Add_Caption_to_View(view, x + 210, *y, "Anschlusskonfiguration", FONT_NORMAL, colour, 0);
        *y += Add_Declared_Options(view, SIDES, FONT_NORMAL, colour, &rec->two_sided, slot, &COLUMN_WEB_PANEL_BLOCK,
                                   COLUMN_WEB_PANEL_TWO_SIDED, {x + 40});
        *y += FORM_LINE_STEP;
    }
    Take_Enable_Slot(enabled);
}

static void _Connection_Lines(ColumnWebPanelRecord* rec, int view, int x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    // Built after the separator, which is given y itself and may move it, so that the options and
    // their caption share the row below the line.
    const DeclaredOption JOINTS[] = {
        {x + 20, *y, "geschraubte", 1, "geschraubte Verbindung"},
        {x + 130, *y, "geschweißte", 0, "geschweißte Verbindung"},
    };
    Add_Caption_to_View(view, x + 210, *y, "Verbindung", FONT_NORMAL, colour, 0);
    *y += Add_Declared_Options(view, JOINTS, FONT_NORMAL, colour, &rec->bolted, slot, &COLUMN_WEB_PANEL_BLOCK,
                               COLUMN_WEB_PANEL_BOLTED, {x + 20});
    *y += FORM_LINE_STEP;
    // h_r is asked for only with bolts; a welded joint hides the field and leaves its value in the
    // record.
    if (rec->bolted) {
        Add_Value_Line(view, x, *y, {0, 220, 228, 250, 315},
                       {"Abstand letzte Zugschraubenreihe", "h", "r", &rec->h_r, "%6.1f", Clamp_Non_Negative, "mm"},
                       colour, Form_Unit_Colour(on), slot);
        *y += FORM_LINE_STEP;
    }
}

static void _Factor_Lines(ColumnWebPanelRecord* rec, int view, int x, int* y, int enabled, int on, int* slot)
{
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    Add_Caption_to_View(view, x, *y, "Materialsicherheitsbeiwert", FONT_NORMAL, Form_Text_Colour(on), 0);
    // Remembered before the factor lines move *y, since the box stands beside them and is drawn
    // last.
    const int box_y = *y + FORM_PAIR_STEP;
    // The factors have a slot apart from the form's, so "genormt" can lock them while the box
    // itself stays usable. Locked values are shown in blue.
    int* values = Take_Enable_Slot(enabled && !rec->std_factors);
    const int colour = Is_Enabled(*values) ? UI_BLACK : UI_BLUE;
    Add_Value_Line(view, x, *y, {20, 220, 228, 250, 315},
                   {nullptr, G_GAMMA, "M0", Partial_Factor_Shown(rec->std_factors, "M0", &rec->gamma_M0), "%6.2f",
                    Clamp_Non_Negative, nullptr, &rec->gamma_M0}, colour, colour,
                   values);
    *y += FORM_LINE_STEP;
    /* γM2 where the check reads it, so that its note has its field */
    ColumnWebPanelRecord in_use;
    // The question goes to the working copy, which holds the values the check computes with, not
    // the typed ones.
    Column_Web_Panel_In_Use(rec, &in_use, nullptr);
    if (Column_Web_Panel_Reads_Gamma_M2(&in_use)) {
        Add_Value_Line(view, x, *y, {20, 220, 228, 250, 315},
                       {nullptr, G_GAMMA, "M2", Partial_Factor_Shown(rec->std_factors, "M2", &rec->gamma_M2), "%6.2f",
                        Clamp_Non_Negative, nullptr, &rec->gamma_M2},
                       colour, colour,
                       values);
        *y += FORM_LINE_STEP;
    }
    /* the box beside them; a kept value's note under the box or the last
       factor, whichever is lower */
    const int noted = std::max(box_y, *y - FORM_LINE_STEP);
    // A nonzero return means that a note was drawn. Only then is *y set anew, to below the note;
    // otherwise it stays where the last factor left it.
    if (Add_Declared_Check_Box(view, x + 20, box_y, "genormt", FONT_NORMAL, Form_Text_Colour(on), &rec->std_factors,
                               slot, &COLUMN_WEB_PANEL_BLOCK, COLUMN_WEB_PANEL_STD_FACTORS, {x + 20, noted}))
        *y = noted + FORM_NOTE_STEP + FORM_LINE_STEP;
}

// Draws the page from top to bottom, each block moving *y on for the next. It reads the boxes from
// FORM and the rest from the record, so Column_Web_Panel_Record_To_Form has to come before it and
// Column_Web_Panel_Form_To_Record after it.
void Column_Web_Panel_Form(ColumnWebPanelRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    Filler_Metal_List();
    /* the typed column and beam for the way back from the profiles, the
       own factors for the way back from "genormt" */
    const OptionPart typed[] = {{&rec->t_wc, sizeof rec->t_wc}, {&rec->t_fc, sizeof rec->t_fc}, {&rec->b_fc, sizeof rec->b_fc}, {&rec->d_c, sizeof rec->d_c}, {&rec->A_vc, sizeof rec->A_vc}, {&rec->h_c, sizeof rec->h_c}, {&rec->h_b, sizeof rec->h_b}, {&rec->t_fb, sizeof rec->t_fb}, {&rec->b_fb, sizeof rec->b_fb}, {&rec->f_yb, sizeof rec->f_yb}, {&rec->d_st, sizeof rec->d_st}, {&rec->column_material, sizeof rec->column_material}, {&rec->column_profile, sizeof rec->column_profile}, {&rec->beam_profile, sizeof rec->beam_profile}};
    // Any further typed value that the profiles replace has to join this list, or it is not kept
    // when the user switches the source; the count follows from the array.
    Keep_Option_Sides(&rec->from_profiles, typed, (int)(sizeof typed / sizeof typed[0]));
    const OptionPart own[] = {{&rec->gamma_M0, sizeof rec->gamma_M0}, {&rec->gamma_M2, sizeof rec->gamma_M2}};
    // The count is written out here: a third factor in the array needs a 3.
    Keep_Option_Sides(&rec->std_factors, own, 2);
    int* slot = Begin_Form(view, x, y, 1, enabled);
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on);

    Add_Profile_Source_Options(view, x + 20, y, "I", colour, &rec->from_profiles, slot, &COLUMN_WEB_PANEL_BLOCK,
                               COLUMN_WEB_PANEL_PROFILES);
    *y += FORM_LINE_STEP;

    if (rec->from_profiles)
        _Profile_Block(&rec->column_profile, view, x, y, width, enabled, PROFILE_FORM_MATERIAL | PROFILE_FORM_BETA_W);
    else
        _Column_Lines(rec, view, x, y, on, slot);
    _Area_Line(rec, view, x, y, on, slot);
    // With a profile the steel already appears inside the profile block, so this sub-form would
    // show a second one.
    if (!rec->from_profiles)
        Steel_Material_Sub_Form(&rec->column_material, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width,
                                ITEM_ENABLED, UI_BLACK, SUB_FORM_BETA_W);
    /* the beam where the check reads it */
    ColumnWebPanelRecord in_use;
    // What the beam block shows depends on the working copy, so its fields appear where the check
    // reads them: none, the height and flange thickness, or all four.
    Column_Web_Panel_In_Use(rec, &in_use, nullptr);
    if (Column_Web_Panel_Reads_Beam(&in_use))
        _Beam_Block(rec, view, x, y, width, enabled, on, slot, Column_Web_Panel_Reads_Beam_Flange(&in_use));

    Add_Check_Box_to_View(view, x + 20, *y, "Verstärkung des Stützenprofils durch Stegbleche", FONT_BOLD, colour,
                          &FORM.web_plates, slot);
    *y += FORM_PAIR_STEP;
    // Decided by the page's flag and not by the record's count, which is brought up to date only
    // on the way back.
    if (FORM.web_plates)
        _Web_Plate_Block(rec, view, x, y, width, enabled);

    Add_Check_Box_to_View(view, x + 20, *y, "Verstärkung des Stützenprofils durch Stegsteifen", FONT_BOLD, colour,
                          &FORM.stiffeners, slot);
    *y += FORM_PAIR_STEP;
    if (FORM.stiffeners)
        _Stiffener_Block(rec, view, x, y, width, enabled);

    if (ACTIVE_EDITION == EDITION_2025)
        _Connection_Lines(rec, view, x, y, on, slot);
    _Factor_Lines(rec, view, x, y, enabled, on, slot);
    // Closes what Begin_Form opened; the early return stands before that call, so the two remain
    // paired.
    End_Form(enabled);
}

/* ---- Sketch ---- */

static const double PI = 3.14159265358979323846;

// Draws from the right outer face x_R to the left and returns the inner face of the right flange,
// where the stiffeners start. Each part is rounded by itself, so neighbouring edges share a pixel.
// With x_R = 300, s = 0.5, t_fc = 16, d_c = 200 and r = 20 the faces lie at 292, 172 and 164, and
// 292 is returned.
int Draw_Column_Elevation(int x_R, int top, int bottom, double t_fc, double d_c, double r, double s)
{
    const int x_fr = x_R - Round_Pixel(s * t_fc);
    const int x_fl = x_fr - (Round_Pixel(s * d_c) + 2 * Round_Pixel(s * r));
    const int x_out = x_fl - Round_Pixel(s * t_fc);
    // Each fill comes before the lines on its edges, which it could otherwise paint over.
    Draw_Rect(x_fr, top, x_R, bottom, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(x_R, top, x_R, bottom, UI_BLACK, 1);
    Draw_Rect(x_fl, top, x_fr, bottom, UI_PALE_BLUE, -1, -1);
    Draw_Line(x_fr, top, x_fr, bottom, UI_BLACK, 1);
    Draw_Rect(x_out, top, x_fl, bottom, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(x_out, top, x_out, bottom, UI_BLACK, 1);
    Draw_Line(x_fl, top, x_fl, bottom, UI_BLACK, 1);
    /* the ends of d_c */
    Draw_Line(x_fr - Round_Pixel(s * r), top, x_fr - Round_Pixel(s * r), bottom, UI_BLUE, 4);
    Draw_Line(x_fl + Round_Pixel(s * r), top, x_fl + Round_Pixel(s * r), bottom, UI_BLUE, 4);
    return x_fr;
}

// Returns 1 only when an error is shown in place of the sketch; a null record gives 0, draws
// nothing and leaves used_height unset. s is the scale in pixels per millimetre.
int Column_Web_Panel_Sketch(ColumnWebPanelRecord* user, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    /* drawn as computed: the check's working record */
    ColumnWebPanelRecord in_use;
    if (user)
        Column_Web_Panel_In_Use(user, &in_use, nullptr);
    ColumnWebPanelRecord* rec = user ? &in_use : nullptr;
    if (!rec)
        return 0;
    const int H = y1 - y0;
    if (used_height)
        *used_height = H;
    // Checked before any dimension is used, so that input the check rejects never reaches the
    // drawing below.
    if (Show_Sketch_Error_If(Column_Web_Panel_Check(rec, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;

    const double r_c = rec->r_c, d_c = rec->d_c, t_fc = rec->t_fc;
    const int plates = rec->n_web_plates > 0;
    const int stiff = rec->stiffeners != 0;
    const SteelPlate* wp = &rec->web_plate;
    const SteelPlate* st = &rec->stiffener_plate;
    // Summed from the parts and not read from the record's h_c, so that it agrees with what
    // Draw_Column_Elevation draws: 2 (16 + 20) + 200 = 272.
    const double h_c = 2.0 * (t_fc + r_c) + d_c;
    // The visible leg of a fillet weld is its throat times the root of 2: a_s = 5 gives 7.07. A
    // throat as large as the plate's thickness gives 0, and no seam is drawn around the plate.
    double w = plates && rec->a_s < wp->t - 0.001 ? rec->a_s * std::sqrt(2.0) : 0.0;
    // Between stiffeners the plate has the clear distance less the two seams: d_st = 300, t = 10
    // and w = 7.07 give 275.86. Without them it runs r_c past the column's depth at both ends. A
    // length given for the plate replaces either value.
    double L = stiff ? rec->d_st - st->t - 2.0 * w : h_c + 2.0 * r_c;
    if (plates && wp->l > 0.01)
        L = wp->l;
    // The beam's own sizes are used only with stiffeners; otherwise it is drawn schematically with
    // the column's depth and flange thickness.
    const double J = stiff ? rec->h_b : h_c;
    const double tf = stiff ? rec->t_fb : t_fc;

    const int top = y0 + 10;
    const int bottom = top + Round_Pixel(H - 20);
    const int mid = top + Round_Pixel((H - 20) / 2.0);
    const int x_R = x0 + 10 + Round_Pixel(h_c * s);

    const int x_fr = Draw_Column_Elevation(x_R, top, bottom, t_fc, d_c, r_c, s);

    // The middle of the web, from the same separately rounded steps as the column, so that the
    // plate sits centred between its flanges.
    const int x_c = x_R - (Round_Pixel(s * d_c / 2.0) + Round_Pixel(s * r_c) + Round_Pixel(s * t_fc));
    const int half_L = Round_Pixel(L * s / 2.0);
    const double b_s = rec->b_s > 0.01 ? rec->b_s : wp->b;         /* as computed */
    if (plates) {
        double b = b_s;
        double w_outline = w;
        if (w > 0.01) {
            double leg_h = w, leg_v = w;
            if (b_s > d_c + 0.01) {
                // On the radii the seam has only the gap to the flange: with r_c = 20, d_c = 200
                // and b_s = 230 that is 5 per side, less than a leg of 7.07. At the full 240 the
                // gap is 0, so the plate is drawn narrower by both legs and the seam shows inside
                // its width.
                leg_h = std::fmin(w, (2.0 * r_c + d_c - b_s) / 2.0);
                if (b_s > 2.0 * r_c + d_c - 0.01)
                    b = b_s - 2.0 * w;
                // Without stiffeners a plate this wide gets no seam at its upper and lower ends,
                // and its outline turns black.
                leg_v = stiff ? w : 0.0;
                if (!stiff)
                    w_outline = 0.0;
            }
            const int bx = Round_Pixel(s * b_s / 2.0) + Round_Pixel(leg_h * s);
            const int by = half_L + Round_Pixel(leg_v * s);
            // The seam is a grey rectangle beneath the plate; the plate drawn over it leaves only
            // the rim visible.
            Draw_Rect(x_c - bx, mid - by, x_c + bx, mid + by, UI_GREY, 1, UI_GREY);
        }
        const int grey_outline = w_outline > 0.01 && b_s > d_c + 0.01;
        const int px = Round_Pixel(s * b / 2.0);
        Draw_Rect(x_c - px, mid - half_L, x_c + px, mid + half_L, UI_LIGHT_GREY, 1, grey_outline ? UI_GREY : UI_BLACK);
    }
    const int t_st = Round_Pixel(s * st->t);
    if (stiff) {
        // A given length counts only while it is shorter than the clear width between the flanges;
        // otherwise the stiffener spans all of it. A short one starts at the flange on the beam's
        // side.
        const double Ls = st->l > 0.1 && st->l < 2.0 * r_c + d_c ? st->l : 2.0 * r_c + d_c;
        const int xs = x_fr - Round_Pixel(Ls * s);
        // d_st is measured between the plates' middles, so half a thickness is added to reach the
        // outer faces: 150 + 5 = 155 for d_st = 300 and t = 10. Both plates are then drawn inwards
        // from there.
        const int half = Round_Pixel(s * rec->d_st / 2.0) + Round_Pixel(s * st->t / 2.0);
        Draw_Rect(xs, mid - half, x_fr, mid - half + t_st, UI_LIGHT_GREY, 1, UI_BLACK);
        Draw_Rect(xs, mid + half - t_st, x_fr, mid + half, UI_LIGHT_GREY, 1, UI_BLACK);
    }

    /* beam */
    const int half_J = Round_Pixel(J * s / 2.0);
    const int t_b = Round_Pixel(tf * s);
    Draw_Rect(x_R, mid - half_J, x1 - 10, mid + half_J, UI_PALE_BLUE, -1, -1);
    Draw_Line(x_R, mid - half_J, x_R, mid + half_J, UI_BLACK, 1);
    Draw_Line(x_R, mid - half_J, x1 - 10, mid - half_J, UI_BLACK, 1);
    Draw_Line(x_R, mid + half_J, x1 - 10, mid + half_J, UI_BLACK, 1);
    Draw_Line(x_R, mid - half_J + t_b, x1 - 10, mid - half_J + t_b, UI_BLACK, 1);
    Draw_Line(x_R, mid + half_J - t_b, x1 - 10, mid + half_J - t_b, UI_BLACK, 1);

    /* shear of the panel */
    int La = Round_Pixel(0.25 * s * d_c);
    // Keeps the arrows legible at small scales. The fixed offsets below equal the proportional
    // ones at this length, 0.7 x 15 = 10.5 and 1.2 x 15 = 18, so nothing jumps at the limit.
    if (La < 15)
        La = 15;
    const double o = La == 15 ? 10.5 : 0.7 * La;
    const double g = La == 15 ? 18.0 : 1.2 * La;
    // Keeps the arrows of an unplated panel clear of the corner: twice the radius, half the beam's
    // flange and, if present, the stiffener.
    const int corner = Round_Pixel(2.0 * s * r_c) + Round_Pixel(tf * s / 2.0) + (stiff ? t_st : 0);
    int x_a, y_a, x_b, y_b;
    if (plates) {
        // With plates the arrows sit inside the plate's upper right and lower left corners;
        // without them, inside the same corners of the web.
        y_a = mid - half_L + La / 2;
        y_b = mid + half_L - La / 2;
        x_a = (int)(x_c + Round_Pixel(s * b_s) / 2 - g);
        x_b = (int)(x_c - Round_Pixel(s * b_s) / 2 + g);
    } else {
        y_a = top + corner;
        y_b = (y1 - 10) - corner;
        x_a = (int)(x_R - g - Round_Pixel(s * t_fc) - Round_Pixel(s * r_c));
        x_b = (int)(x_R - (Round_Pixel(s * t_fc) + Round_Pixel(s * r_c) + Round_Pixel(s * d_c)) + g);
    }
    pxFgc(UI_DARK_RED_2);
    Draw_Screen_Force_Arrow(x_a, y_a, La, 0, "Vwp", 0.0);
    // The unlabelled partner at the same corner, turned by a right angle and moved by o in both
    // directions. The lower left pair uses the opposite signs, which makes the two pairs
    // point-symmetric.
    Draw_Screen_Force_Arrow((int)(x_a + o), (int)(y_a + o), La, 0, "", PI / 2.0);
    Draw_Screen_Force_Arrow(x_b, y_b, La, 1, "Vwp", 0.0);
    Draw_Screen_Force_Arrow((int)(x_b - o), (int)(y_b - o), La, 1, "", PI / 2.0);
    // Puts the colour back to black, so that drawing after this sketch does not go on in the
    // arrows' red.
    pxFgc(UI_BLACK);
    return 0;
}

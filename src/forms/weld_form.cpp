/* Basic component 19, a weld (EN 1993-1-8 4.5.3): the weld, the two plates
   (in the 2025 edition the second may be one leg of an angle), a filler
   plate under a fillet weld, the directional or the simplified method and
   the partial factor. The record holds internal units all the time. The
   sketch shows the joint with its welds in section. */
#include "forms/weld_form.h"

#include <cmath>

#include "base/edition.h"
#include "forms/factor_lines.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/profile_form.h"
#include "forms/weld_sub_form.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/textout.h"
#include "sketches/screen_profile.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"

static const double PI = 3.14159265358979323846;

/* The filler plate's thickness: symbol at x + 215, value at x + 250, unit
   at x + 315; the partial factor on the same columns. */
static const FormColumns COLUMNS = {20, 215, 221, 250, 315};
static const FormColumns FACTOR_COLUMNS = {20, 215, 223, 250, 315};
static const int RIGHT_EDGE = 335;
static const char ANGLE_OPTION[] = "einschenkliger Anschluss eines Winkelprofils";

void Weld_Record_To_Form(WeldComponentRecord* rec)
{
    (void)rec;
}

void Weld_Form_To_Record(WeldComponentRecord* rec)
{
    (void)rec;
}

static void _Filler_Line(WeldComponentRecord* rec, int view, int x, int box_x, int* y, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    const int noted = Add_Declared_Check_Box(view, x + box_x, *y, "Futterblech", FONT_NORMAL, colour,
                                             &rec->filler_flag, slot, &WELD_COMPONENT_BLOCK,
                                             WELD_COMPONENT_FILLER_PLATE);
    if (rec->filler_flag)
        Add_Value_Line(view, x, *y, COLUMNS, {nullptr, "t", "p", &rec->t_p, "%6.1f", Clamp_Non_Negative, "mm"}, colour,
                       Form_Unit_Colour(on), slot);
    *y += noted;
    *y += FORM_LINE_STEP;
}

/* The angle connected by one leg, with the choice of the leg when the legs
   differ. */
static void _Angle_Block(WeldComponentRecord* rec, int view, int x, int* y, int width, int on, int* slot)
{
    const int colour = Form_Text_Colour(on);
    /* "Blech 2" on the line above and the angle's option: a kept value
       reads as the angle, its note under the angle's option */
    const DeclaredOption JOINED[] = {
        {x + 20, *y, "Blech 2", 0},
        {x + 20, *y + FORM_PAIR_STEP, ANGLE_OPTION, 1},
    };
    *y += FORM_PAIR_STEP;
    const int noted = Add_Declared_Options(view, JOINED, FONT_NORMAL, colour, &rec->angle_flag, slot,
                                           &WELD_COMPONENT_BLOCK, WELD_COMPONENT_ANGLE);
    Add_Caption_to_View(view, x + 279, *y, ":", FONT_NORMAL, colour, 0);
    *y += FORM_PAIR_STEP + noted;
    int wanted[] = {PROFILE_ANGLE, -1};
    Profile_Sub_Form(&rec->angle, view, x + 20, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, wanted,
                     PROFILE_FORM_MATERIAL | PROFILE_FORM_BETA_W, 0, 38, 0, nullptr);
    if (std::fabs(rec->angle.h - rec->angle.b_fo) > 0.01) {
        Add_Caption_to_View(view, x + 20, *y, "Anschluss von", FONT_NORMAL, colour, 0);
        *y += Add_Angle_Leg_Options(view, x + 140, *y, colour, &rec->leg, slot, &WELD_COMPONENT_BLOCK,
                                    WELD_COMPONENT_LEG);
        *y += FORM_LINE_STEP;
    }
}

void Weld_Form(WeldComponentRecord* rec, int view, int x, int* y, int width, int enabled)
{
    if (!rec || !y)
        return;
    int* slot = Begin_Form(view, x, y, 19, enabled);
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on);
    const int fillet = rec->weld.weld_type == WELD_FILLET;
    const unsigned plate_flags = SUB_FORM_THICKNESS | SUB_FORM_MATERIAL | SUB_FORM_BETA_W;
    /* the opening angle the computation takes, noted under its field */
    WeldComponentRecord used;
    WeldNotes notes;
    Weld_In_Use(rec, &used, &notes);
    const double angle_in_use = notes.angle_taken ? used.weld.angle : -1.0;
    /* the deep penetration where the check reads it */
    const int penetration = Weld_Reads_Penetration(&used) ? WELD_FORM_PENETRATION : 0;

    if (ACTIVE_EDITION == EDITION_2010) {
        Add_Caption_to_View(view, x, *y, "Schweißnaht:", FONT_NORMAL, colour, 0);
        Weld_Sub_Form(&rec->weld, view, x + 90, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      WELD_FORM_ANGLE | penetration, nullptr, angle_in_use);
        Add_Form_Separator(view, x + 90, y, x + RIGHT_EDGE);
        Add_Caption_to_View(view, x, *y, "Blech 1:", FONT_NORMAL, colour, 0);
        Plate_Sub_Form(&rec->plate1, view, x + 90, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                       plate_flags, "1");
        Add_Caption_to_View(view, x, *y, "Blech 2:", FONT_NORMAL, colour, 0);
        /* an angle is a connection of the 2025 edition: 2010 welds plate 2
           and keeps the angle for a switch back, the check's condition
           under plate 2 */
        Add_Error_Note(view, x + 90, *y, &rec->angle_flag, slot);
        Plate_Sub_Form(&rec->plate2, view, x + 90, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                       plate_flags, "2");
        /* a kept angle switch: under plate 2, which this edition welds */
        char kept[128];
        if (Weld_Kept_Angle_Note(kept, sizeof kept, rec)) {
            Add_Caption_to_View(view, x + 20, *y, kept, FONT_SUBSCRIPT, on ? UI_RED : UI_SILVER, 0);
            *y += FORM_LINE_STEP;
        }
        if (fillet)
            _Filler_Line(rec, view, x, 20, y, on, slot);
    } else {
        Weld_Sub_Form(&rec->weld, view, x, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot,
                      WELD_FORM_ANGLE | WELD_FORM_FILLER | penetration, nullptr, angle_in_use);
        Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
        Add_Caption_to_View(view, x, *y, "Blech 1:", FONT_NORMAL, colour, 0);
        Plate_Sub_Form(&rec->plate1, view, x + 70, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                       plate_flags, "1");
        if (!Weld_Angle_In_Use(rec)) {
            /* plate 2 between its option and the angle's: the value is
               one the options offer, no note is owed */
            const DeclaredOption PLATE[] = {{x + 20, *y, "Blech 2", 0}};
            Add_Declared_Options(view, PLATE, FONT_NORMAL, colour, &rec->angle_flag, slot, &WELD_COMPONENT_BLOCK,
                                 WELD_COMPONENT_ANGLE);
            Add_Caption_to_View(view, x + 64, *y, ":", FONT_NORMAL, colour, 0);
            Plate_Sub_Form(&rec->plate2, view, x + 70, y, FORM_LINE_STEP, FORM_PAIR_STEP, width, *slot, UI_BLACK,
                           plate_flags, "2");
            if (fillet)
                _Filler_Line(rec, view, x, 40, y, on, slot);
            const DeclaredOption ANGLE[] = {{x + 20, *y, ANGLE_OPTION, 1}};
            Add_Declared_Options(view, ANGLE, FONT_NORMAL, colour, &rec->angle_flag, slot, &WELD_COMPONENT_BLOCK,
                                 WELD_COMPONENT_ANGLE);
            *y += FORM_LINE_STEP;
        } else {
            _Angle_Block(rec, view, x, y, width, on, slot);
            /* the weld's inputs stay for 2010; say what the angle takes */
            WeldComponentRecord used;
            Weld_In_Use(rec, &used, nullptr);
            if (used.weld.a != rec->weld.a || used.weld.angle != rec->weld.angle ||
                used.weld.full_penetration != rec->weld.full_penetration) {
                char fillet[80], note[96];
                Working_Value_Text(fillet, sizeof fillet, "", "Kehlnaht a = %.1lf mm, rechtwinklig", used.weld.a);
                snprintf(note, sizeof note, "Winkel: %s", fillet);
                Add_Caption_to_View(view, x + 20, *y, note, FONT_NORMAL, on ? UI_RED : UI_SILVER, 0);
                *y += FORM_LINE_STEP;
            }
        }
    }
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);
    const DeclaredOption METHODS[] = {
        {x + 20, *y, "richtungsbezogenes Verfahren", 1},
        {x + 20, *y + FORM_PAIR_STEP, "vereinfachtes Verfahren", 0},
    };
    *y += FORM_PAIR_STEP;
    *y += Add_Declared_Options(view, METHODS, FONT_NORMAL, colour, &rec->method, slot, &WELD_COMPONENT_BLOCK,
                               WELD_COMPONENT_METHOD);
    /* the separator follows the second option, not through it */
    *y += FORM_LINE_STEP;
    Add_Form_Separator(view, x, y, x + RIGHT_EDGE);

    const FactorLine factors[1] = {{"M2", &rec->gamma_M2}};
    Add_Partial_Factor_Lines(view, x, y, FACTOR_COLUMNS, "Materialsicherheitsbeiwert", colour, &rec->std_factors,
                             &WELD_COMPONENT_BLOCK, WELD_COMPONENT_STD_FACTORS, factors, 1, enabled, slot, "",
                             Form_Unit_Colour(on));
    End_Form(enabled);
}

/* ---- Sketch ---- */

/* The sizes of the joint in mm: seam size G, reach V of a fillet weld,
   filler overhang E, drawn lengths L and L2, seam width w, the plate
   thicknesses in drawing order with their numbers. */
struct WeldJoint {
    double G, V, E, L, L2, w;
    double t_first, t_second;
    int n_first, n_second;
    int in_line;
};

static void _Joint_Sizes(const WeldComponentRecord* rec, double theta, double f, double L_c, double L_o,
                         WeldJoint* j)
{
    const WeldRecord* weld = &rec->weld;
    const double t1 = rec->plate1.t, t2 = rec->plate2.t;
    const int angle = Weld_Angle_In_Use(rec);
    const int butt = weld->weld_type == WELD_BUTT;
    const double c = std::cos(theta / 2.0);
    const double k = c != 0.0 ? 1.0 / c : 0.0;
    const double tn = std::tan(theta);
    const double u = tn != 0.0 ? std::fabs(1.0 / tn) : 0.0;
    j->in_line = butt && weld->angle < 0.001;
    if (j->in_line) {
        /* plates in line: the thicker one is drawn first */
        const int first_is_1 = t1 >= t2;
        j->t_first = first_is_1 ? t1 : t2;
        j->t_second = first_is_1 ? t2 : t1;
        j->n_first = first_is_1 ? 1 : 2;
        j->n_second = first_is_1 ? 2 : 1;
        j->G = weld->full_penetration ? j->t_second : weld->a;
        j->V = j->G;
        j->L = 1.5 * j->t_first;
        j->L2 = j->L;
        j->w = j->E = 0.0;
        return;
    }
    j->t_first = t1;
    j->t_second = angle ? L_c : t2;
    j->n_first = 1;
    j->n_second = 2;
    j->G = butt && weld->full_penetration ? (angle ? L_c : t2) : weld->a;
    j->w = k * j->G * std::sin(theta);
    j->E = j->w < f - 0.001 ? 2.0 * j->G : 0.0;
    j->V = butt ? j->G : k * weld->a;
    const double M = std::fmax(1.5 * t1, 1.2 * j->V) + j->E;
    j->L2 = angle ? L_o : M;
    j->L = std::fmax(M, (angle ? 1.0 : u) * j->L2);
}

/* The plate under the angle's connected leg, and the angle in section. */
static void _Angle_Connection(WeldComponentRecord* rec, int X, int Y, double s, double L_c, const WeldJoint* j)
{
    const int half = Round_Pixel(0.5 * L_c * s) + Round_Pixel(j->L * s);
    const int T1 = Round_Pixel(rec->plate1.t * s);
    Draw_Rect(X - half, Y, X + half, Y + T1, UI_LIGHT_BLUE, -1, -1);
    Draw_Line(X - half, Y, X + half, Y, UI_BLACK, 1);
    Draw_Line(X - half, Y + T1, X + half, Y + T1, UI_BLACK, 1);
    Draw_Screen_Dimension(X - half + 20, Y, X - half + 20, Y + T1, "t1", 1);

    const int xr = X + Round_Pixel(0.5 * L_c * s);
    ProfileSketchParams p;
    Clear_Profile_Sketch_Params(&p);
    p.x0 = p.x1 = xr;
    p.y0 = p.y1 = Y;
    p.scale = s;
    p.fill = UI_PALE_BLUE;
    p.width = 1;
    p.outline = UI_BLACK;
    p.profile = &rec->angle;
    p.angle = Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_LEG, rec->leg) == 2 ? -90.0 : 0.0;
    Draw_Profile_Section(&p, 0);
    const int yd = Y - Round_Pixel(0.2 * j->L2 * s);
    Draw_Screen_Dimension(xr, yd, xr - Round_Pixel(L_c * s), yd, "t2", 0);
}

int Weld_Sketch(WeldComponentRecord* entered, int x0, int y0, int x1, int y1, double s, int* used_height)
{
    if (!entered)
        return 0;
    if (used_height)
        *used_height = y1 - y0;
    if (Show_Sketch_Error_If(Weld_Check(entered, nullptr, 0, 0), x0 + 30, y0 + 30))
        return 1;
    WeldComponentRecord used;           /* drawn as the edition computes it */
    Weld_In_Use(entered, &used, nullptr);
    WeldComponentRecord* rec = &used;

    const WeldRecord* weld = &rec->weld;
    const int angle = Weld_Angle_In_Use(rec);
    const double theta = weld->angle * PI / 180.0;
    const double f = weld->weld_type == WELD_FILLET && rec->filler_flag && !angle ? rec->t_p : 0.0;
    const ProfileRecord* a = &rec->angle;
    const double L_c = Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_LEG, rec->leg) == 2 ? a->b_fo : a->h;
    const double L_o = Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_LEG, rec->leg) == 2 ? a->h : a->b_fo;
    WeldJoint j;
    _Joint_Sizes(rec, theta, f, L_c, L_o, &j);

    const int X = x0 + 10 + (x1 - x0 - 20) / 2;
    const int Y = y0 + 10 + (y1 - y0 - 20) - Round_Pixel(j.t_first * s);
    const int G = Round_Pixel(j.G * s);
    if (angle)
        _Angle_Connection(rec, X, Y, s, L_c, &j);
    else
        Draw_Welded_Plates(X, Y, G, Round_Pixel(j.V * s), Round_Pixel(j.E * s), Round_Pixel(j.L * s),
                           Round_Pixel(j.L2 * s), Round_Pixel(f * s), Round_Pixel(j.t_first * s),
                           Round_Pixel(j.t_second * s), j.n_first, j.n_second, PI - theta, 1, j.in_line, 1);
    const double e = weld->weld_type == WELD_BUTT ? 0.0 : weld->penetration;
    Draw_Weld_Seam(X, Y, G, Round_Pixel(e * s), Round_Pixel(j.t_second * s), Round_Pixel(f * s),
                   Round_Pixel(j.w * s), weld->weld_type, weld->full_penetration, rec->weld_side, theta, 1, 1);
    return 0;
}

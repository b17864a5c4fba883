/* Geometry of a weld against the joined parts: minimum part thickness,
   opening angle, throat limits of fillet welds (EN 1993-1-8 4.5.2 and the
   German national annex), the throat of partially penetrated butt welds,
   slot and plug weld holes, and the minimum effective length (4.5.1). */
#include "fasteners/weld.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstring>

static int _NA_DE_Rules()
{
    const NadEc3Params* params = Get_NAD_EC3_Params();
    return params && params->na_de_flag;
}

/* Unwelded part Δt of a partially penetrated butt weld of thickness t. */
static double _Unwelded_Part(double t, int side_flag)
{
    if (side_flag == 0)
        return t <= 15.0 ? 3.0 : 0.2 * t;
    return 0.2 * t;
}

/* What every step of Check_Weld_Geometry prints to and with. */
struct _WeldCheck {
    PrintStream* stream;
    int message_flag;
    const char* label;
    int print_satisfied;
    double t_lim;               /* minimum part thickness */
    long a_field;               /* where the notes of the throat stand */
    long slot_field;            /* ... of the slot's length */
    long t_field[2];            /* ... of the parts' thicknesses */
};

static void _Check_Init(_WeldCheck* c)
{
    *c = _WeldCheck();
    c->a_field = c->slot_field = c->t_field[0] = c->t_field[1] = NO_FIELD;
}

/* A check initialised whole, printing to the stream with the caller's
   label (none when not given). */
static void _Check_Open(_WeldCheck* c, PrintStream* stream, int message_flag, const char* label, int print_satisfied)
{
    _Check_Init(c);
    c->stream = stream;
    c->message_flag = message_flag;
    c->label = label ? label : "";
    c->print_satisfied = print_satisfied;
}

/* The place of a member of the weld record, from the record's place. */
static long _Weld_Field(long weld, size_t member)
{
    return weld == NO_FIELD ? NO_FIELD : weld + (long)member;
}

/* What a violated rule does: refuse the weld, or only say so. */
enum { RULE_REFUSES, RULE_WARNS };

/* One rule, its text formatted once: violated, the input error or the
   condition with its box and its note under the field; held, the line
   with the ok mark when the satisfied rules are printed. Returns 1 when
   the rule refuses the weld. */
static int _Rule(const _WeldCheck* c, int kind, int violated, long field, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
static int _Rule(const _WeldCheck* c, int kind, int violated, long field, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Input_Rule_Args(c->stream, c->message_flag, field, c->label,
                                       kind == RULE_REFUSES ? INPUT_REFUSAL : INPUT_CONDITION, violated,
                                       c->print_satisfied, format, args);
    va_end(args);
    return result;
}

/* Minimum thickness of a welded part, EN 1993-1-8 4.1(1). */
static double _Min_Part_Thickness(int hollow_section)
{
    if (ACTIVE_EDITION == EDITION_2025)
        return hollow_section ? 1.5 : 3.0;
    return hollow_section ? 2.5 : 4.0;
}

/* Opening angle: slot and plug welds stand at 90°, fillet welds between
   60° and 120°, 4.3.2.1(1); a fillet weld without angle is taken at 90°. */
double Weld_Opening_Angle_In_Use(const WeldRecord* weld, double t1, double t2)
{
    const int type = weld->weld_type;
    double angle = weld->angle;
    if (type == WELD_SLOT || type == WELD_PLUG)
        angle = 90.0;
    if (type == WELD_FILLET && angle < 0.1)
        angle = 90.0;
    if (type == WELD_FILLET && t1 > 0.1 && t2 > 0.1 && angle > 0.1) {
        if (angle < 60.0)
            angle = 60.0;
        else if (angle > 120.0)
            angle = 120.0;
    }
    return angle;
}

/* Both joined parts at least t_lim thick (a part of thickness 0 is not
   given); non-0 when one is thinner. */
static int _Check_Part_Thicknesses(const _WeldCheck* c, double t1, double t2, int hollow_section)
{
    const double t_lim = c->t_lim;
    const char* hollow = hollow_section ? "Hohlprofil: " : "";
    const double t[2] = { t1, t2 };
    int result = 0;
    for (int i = 0; i < 2; i++) {
        if (t[i] <= 0.01)
            continue;
        result |= _Rule(c, RULE_REFUSES, t[i] < t_lim - 0.001, c->t_field[i],
                        "%sBlechdicke t╬\\%d╬r = %.1lf mm %s %.1lf mm", hollow, i + 1, t[i],
                        Relation_Sign_GE((float)t[i], (float)t_lim), t_lim);
    }
    return result;
}

/* f_u of the filler metal from the catalogue, unless the user gave it; an
   index outside the catalogue (an old file's) leaves the value as read. */
static void _Take_Catalogue_Filler(WeldRecord* weld)
{
    const int type = weld->weld_type;
    if (weld->filler_user || !(type == WELD_FILLET || type == WELD_BUTT))
        return;
    if (weld->filler_index < 0 || weld->filler_index >= FILLER_METAL_COUNT)
        return;
    weld->f_u_fm = FILLER_METAL_FU[weld->filler_index];
}

/* German national annex: a ≥ 5 mm on parts of 30 mm and more, else
   a ≥ √t_max - 0.5 from 3 mm on. Conditions: reported, never refused. */
static void _Check_Fillet_Throat_NA_DE(const _WeldCheck* c, double a, double t_big)
{
    char shown[32];
    Weld_Throat_Text(shown, sizeof shown, a);
    if (t_big > 29.999) {
        _Rule(c, RULE_WARNS, a < 4.999, c->a_field,
              "NA-DE: Blechdicke t╬\\max╬r " G_GE " 30 mm: Nahtdicke a = %s mm %s a╬\\min╬r = %.0lf mm", shown,
              Relation_Sign_GE((float)a, 5.0f), 5.0);
    } else if (t_big > 2.999) {
        const double a_min = sqrt(t_big) - 0.5;
        _Rule(c, RULE_WARNS, a < a_min - 0.001, c->a_field,
              "NA-DE: Blechdicke t╬\\max╬r " G_GE " 3 mm: Nahtdicke a = %s mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm",
              shown, Relation_Sign_GE((float)a, (float)a_min), a_min);
    }
}

/* Maximum throat 0.7 t_min: a welding rule, reported, never refused. A
   part thinner than t_lim does not govern. A throat within 0.1 mm above
   the limit (the limit as printed) is said only where the satisfied rules
   are printed. */
static void _Check_Fillet_Throat_Max(const _WeldCheck* c, double a, double t_small, double t_big)
{
    const double t = t_small < c->t_lim - 0.001 ? t_big : t_small;
    if (!(t > 0.001))
        return;
    const double a_max = 0.7 * t;
    const int violated = a > a_max + 0.1 || (c->print_satisfied && a > a_max + 0.001);
    char shown[32];
    _Rule(c, RULE_WARNS, violated, c->a_field,
          "Nahtdicke a = %s mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm (Schweißtechnik, s. DIN 18800)",
          Weld_Throat_Text(shown, sizeof shown, a), Relation_Sign_LE((float)a, (float)a_max), MULTIPLY_SIGN, a_max);
}

/* Minimum throat 3 mm, EN 1993-1-8 4.5.2(2); the 2025 edition drops it for
   hollow sections thinner than 3 mm. Reported, never refused. */
static void _Check_Fillet_Throat_Min(const _WeldCheck* c, double a, double t_small, int hollow_section)
{
    if (ACTIVE_EDITION == EDITION_2025 && hollow_section && t_small < 2.999)
        return;
    char shown[32];
    _Rule(c, RULE_WARNS, a < 2.999, c->a_field, "Nahtdicke a = %s mm %s a╬\\min╬r = %.0lf mm",
          Weld_Throat_Text(shown, sizeof shown, a), Relation_Sign_GE((float)a, 3.0f), 3.0);
}

/* Throat a of a fillet weld against the thinner and the thicker part. */
static void _Check_Fillet_Throat(const _WeldCheck* c, double a, double t1, double t2, int hollow_section)
{
    const double t_small = t1 < t2 ? t1 : t2;
    const double t_big = t1 < t2 ? t2 : t1;
    if (_NA_DE_Rules())
        _Check_Fillet_Throat_NA_DE(c, a, t_big);
    if (!hollow_section)
        _Check_Fillet_Throat_Max(c, a, t_small, t_big);
    _Check_Fillet_Throat_Min(c, a, t_small, hollow_section);
}

/* Thickness of the second part across an oblique joint. */
static double _Oblique_Thickness(double angle, double t2, int side_flag)
{
    double t2_eff = t2;
    if (fabs(angle) >= 0.01) {
        /* a right angle on an oblique one-sided joint would divide by
           zero: the part then keeps its thickness */
        const double theta = angle * M_PI / 180.0;
        const double s = side_flag == 2 ? sin(M_PI / 2.0 - theta) : sin(theta);
        if (fabs(s) > 1e-9)
            t2_eff = fabs(t2 / s);
    }
    return t2_eff;
}

/* The least welded depth g = t-Δt of the parts at least t_lim thick, from
   the thicker part's t down; the first part counts only in a butt joint. */
static void _Least_Welded_Depth(const WeldRecord* weld, double t1, double t2_eff, int side_flag, double t_lim,
                                double* g_out, double* dt_out)
{
    double g = t1 > t2_eff ? t1 : t2_eff;
    double dt = 0.0;
    const double dt1 = _Unwelded_Part(t1, side_flag);
    if (weld->angle < 0.1 && t1 > t_lim - 0.001 && t1 - dt1 < g) {
        g = t1 - dt1;
        dt = dt1;
    }
    const double dt2 = _Unwelded_Part(t2_eff, side_flag);
    if (t2_eff > t_lim - 0.001 && t2_eff - dt2 < g) {
        g = t2_eff - dt2;
        dt = dt2;
    }
    *g_out = g;
    *dt_out = dt;
}

/* Throat of a partially penetrated butt weld, 4.7.2: a ≤ (t-Δt)/2 welded
   from one side, a ≤ t-Δt from both, with the part that leaves the least
   welded depth t-Δt; parts thinner than t_lim are not checked. Every
   throat that is a weld at all is held against the rule, a thin one as
   well (the weld is computed with it, and on a part of 3 mm welded from
   one side t-Δt is 0); only a throat of none is not checked, and said so.
   Non-0 when the throat is too large. */
static int _Check_Partial_Butt_Throat(const _WeldCheck* c, const WeldRecord* weld, double t1, double t2,
                                      int side_flag)
{
    PrintStream* stream = c->stream;
    const char* label = c->label;
    if (!Weld_Check_Runs(1, weld->a, WELD_THROAT_NONE)) {
        Print_List_Text(stream, "%s%sNahtdicke a = 0  " G_ARROW "  kein Check\n", LINE_LEAD, label);
        return 0;
    }
    const double t2_eff = _Oblique_Thickness(weld->angle, t2, side_flag);
    const double t_big = t1 > t2_eff ? t1 : t2_eff;
    if (!(t_big > c->t_lim - 0.001))
        return 0;
    double g = 0, dt = 0;
    _Least_Welded_Depth(weld, t1, t2_eff, side_flag, c->t_lim, &g, &dt);
    const double t = g + dt;
    const double a = weld->a;
    char shown[32];
    Weld_Throat_Text(shown, sizeof shown, a);
    if (side_flag == 0)
        return _Rule(c, RULE_REFUSES, a > g / 2.0 + 0.001, c->a_field,
                     "nicht durchgeschweißt: Nahtdicke a = %s mm %s (t-" G_DELTA "t)/2 = %.1lf mm, t = %.1lf mm, " G_DELTA "t = %.1lf mm",
                     shown, Relation_Sign_LE((float)a, (float)(g / 2.0)), g / 2.0, t, dt);
    return _Rule(c, RULE_REFUSES, a > g + 0.001, c->a_field,
                 "nicht durchgeschweißt: Nahtdicke a = %s mm %s t-" G_DELTA "t = %.1lf mm, t = %.1lf mm, " G_DELTA "t = %.1lf mm",
                 shown, Relation_Sign_LE((float)a, (float)g), g, t, dt);
}

/* Slot weld: the slot must be longer than wide; non-0 when it is not. */
static int _Check_Slot_Length(const _WeldCheck* c, const WeldRecord* weld)
{
    if (!(weld->slot_l < weld->slot_d + 0.001))
        return 0;
    return _Rule(c, RULE_REFUSES, 1, c->slot_field,
                 "Lochlänge l = %.1lf mm " G_LE " Schlitzdurchmesser d = %.1lf mm, l > d erforderlich", weld->slot_l,
                 weld->slot_d);
}

/* Plug weld: a hole at least round; a shorter one is taken as round. */
static void _Check_Plug_Length(const _WeldCheck* c, WeldRecord* weld)
{
    if (weld->slot_l < weld->slot_d) {
        Print_List_Text(c->stream, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  " G_ARROW "  l = d\n", LINE_LEAD,
                        c->label, weld->slot_l);
        weld->slot_l = weld->slot_d;
    } else if (c->print_satisfied) {
        Print_List_Text(c->stream, "%s%sLochlänge l = %.1lf mm " G_GE " Lochdurchmesser d  %s\n", LINE_LEAD, c->label,
                        weld->slot_l, Condition_Ok_Markup());
    }
}

/* A hole or a plug weld's thickness within this (mm) of its rule's limit
   meets it: a rounding of the typed values, not a value read as not given. */
static const double HOLE_RULE_TOLERANCE = 0.001;

int Check_Weld_Holes(const WeldRecord* weld, double t1, PrintStream* stream, int message_flag, const char* label,
                     int print_satisfied, long weld_field)
{
    if (!weld || !(weld->weld_type == WELD_SLOT || weld->weld_type == WELD_PLUG))
        return 0;
    _WeldCheck c;
    _Check_Open(&c, stream, message_flag, label, print_satisfied);
    const long d_field = _Weld_Field(weld_field, offsetof(WeldRecord, slot_d));
    const long a_field = _Weld_Field(weld_field, offsetof(WeldRecord, a));
    const double d = weld->slot_d;
    /* a slot at least 4 t wide, EN 1993-1-8 4.3.5(3) */
    if (weld->weld_type == WELD_SLOT) {
        const double d_min = 4.0 * t1;
        return _Rule(&c, RULE_REFUSES, d < d_min - HOLE_RULE_TOLERANCE, d_field,
                     "Lochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", d, Relation_Sign_GE((float)d, (float)d_min),
                     MULTIPLY_SIGN, d_min);
    }
    /* a plug weld's hole at least 8 mm + t, its thickness t up to 16 mm,
       at least 16 mm above and t/2 above 32 mm, 4.3.6 */
    const double d_min = 8.0 + t1;
    int result = _Rule(&c, RULE_REFUSES, d < d_min - HOLE_RULE_TOLERANCE, d_field,
                       "Lochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", d,
                       Relation_Sign_GE((float)d, (float)d_min), d_min);
    const double a = weld->a;
    if (t1 <= 16.0) {
        const int bad = fabs(a - t1) > HOLE_RULE_TOLERANCE;
        result |= _Rule(&c, RULE_REFUSES, bad, a_field, "Dicke der Lochschweißung für t " G_LE " 16 mm:  a = %.1lf mm %s t = %.1lf mm",
                        a, bad ? "!=" : "=", t1);
    } else if (t1 > 32.0) {
        result |= _Rule(&c, RULE_REFUSES, a < t1 / 2.0 - HOLE_RULE_TOLERANCE, a_field,
                        "Dicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm", a,
                        Relation_Sign_GE((float)a, (float)(t1 / 2.0)), t1 / 2.0);
    } else {
        result |= _Rule(&c, RULE_REFUSES, a < 16.0 - HOLE_RULE_TOLERANCE, a_field,
                        "Dicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm", a,
                        Relation_Sign_GE((float)a, 16.0f), 16.0);
    }
    return result;
}

int Butt_Weld_Reaches_Through(const WeldRecord* weld, double t1, double t2, int side)
{
    if (!weld || weld->weld_type != WELD_BUTT || weld->full_penetration)
        return 0;
    const double t = weld->angle < 0.001 ? (t1 < t2 ? t1 : t2) : t2;
    const double through = side == 0 ? t / 2.0 : t;
    return fabs(weld->a - through) <= 0.001;
}

int Check_Weld_Geometry(WeldRecord* weld, double t1, double t2, int side_flag, int hollow_section,
                        PrintStream* stream, int message_flag, const char* label, int print_satisfied,
                        const WeldGeometryFields* fields)
{
    if (!weld)
        return 0;
    if (hollow_section)
        side_flag = 1;
    _WeldCheck c;
    _Check_Open(&c, stream, message_flag, label, print_satisfied);
    c.t_lim = _Min_Part_Thickness(hollow_section);
    if (fields) {
        c.a_field = _Weld_Field(fields->weld, offsetof(WeldRecord, a));
        c.slot_field = _Weld_Field(fields->weld, offsetof(WeldRecord, slot_l));
        c.t_field[0] = fields->t1;
        c.t_field[1] = fields->t2;
    }
    const int type = weld->weld_type;
    int result = 0;

    weld->angle = Weld_Opening_Angle_In_Use(weld, t1, t2);
    if (!(type == WELD_BUTT && weld->full_penetration) && _Check_Part_Thicknesses(&c, t1, t2, hollow_section))
        result = 1;
    _Take_Catalogue_Filler(weld);
    if (type == WELD_FILLET && weld->a >= 0.1)
        _Check_Fillet_Throat(&c, weld->a, t1, t2, hollow_section);
    if (type == WELD_BUTT && !weld->full_penetration && _Check_Partial_Butt_Throat(&c, weld, t1, t2, side_flag))
        result = 1;
    if (type == WELD_SLOT && _Check_Slot_Length(&c, weld))
        result = 1;
    if (type == WELD_PLUG)
        _Check_Plug_Length(&c, weld);
    return result;
}

int Check_Weld_Min_Length(int weld_type, int butt_flag, double a, double l_eff, PrintStream* stream, int message_flag,
                          const char* label, int print_satisfied, long field)
{
    if (l_eff < 0.001)
        return 0;
    if (!(weld_type == WELD_FILLET || (weld_type == WELD_BUTT && !butt_flag)))
        return 0;
    _WeldCheck c;
    _Check_Open(&c, stream, message_flag, label, print_satisfied);
    /* EN 1993-1-8 4.5.1(2): not less than 30 mm and 6 a; a shorter weld is
       not to carry load, a condition the list and the page say */
    const int short_30 = l_eff < 30.0, short_6a = l_eff < 6.0 * a;
    _Rule(&c, RULE_WARNS, short_30, field, "wirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm%s", l_eff,
          Relation_Sign_GE((float)l_eff, 30.0f), short_30 ? ": statisch nicht wirksam" : "");
    if (short_6a || print_satisfied)
        _Rule(&c, RULE_WARNS, short_6a, field, "wirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm%s", l_eff,
              Relation_Sign_GE((float)l_eff, (float)(6.0 * a)), MULTIPLY_SIGN, 6.0 * a,
              short_6a ? ": statisch nicht wirksam" : "");
    return short_30 || short_6a;
}

void Set_Weld_Record_Defaults(WeldRecord* weld)
{
    if (!Init_Weld_Record(weld))
        return;
    weld->weld_type = WELD_FILLET;
    weld->a = 4.0;
    weld->l_w = 130.0;
    weld->angle = 90.0;
    weld->full_length = 1;
    Check_Weld_Geometry(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0, nullptr);
}

/* Equivalent T-stub: record, initialiser, geometry reset, the distances m and
   e_min, the working values, and the rules of the geometry and of the
   dimensions, each an input error written once through Input_Error. */
#include "stahl_ec3/komponenten/tstub.h"

#include "platform/print_symbols.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/verdict.h"

#include <cstdarg>
#include <cstddef>
#include <cmath>
#include <cstring>

void Init_TStub(TStub* t)
{
    if (!t)
        return;
    Reset_TStub_Geometry(t);
    Init_Steel_Plate(&t->flange);
    Init_Steel_Plate(&t->second_plate);
    t->backing_plates = 0;
    t->t_bp = 0;
    Init_Fastener_Record(&t->bolts);
    t->element_kind = TSTUB_COLUMN_FLANGE;
    t->alternative_method = 0;
    t->t_connected = 0;
    t->t_w = 0;
    t->joint_type = 0;
    t->welds_ignored = 0;
    t->l_stub = 0;
    t->one_bolt_in_extension = 0;
    t->stored_flag = 0;
    for (int i = 0; i < TSTUB_MAX_ROWS; i++)
        t->F_t_Ed[i] = 0;
    t->print_option = 0;
    t->forces_given = 0;
    t->summary = 0;
    t->partial_factors = nullptr;
    t->e_min = 0;
    t->m_res = 0;
    t->ultimate = 0;
    t->weld_method = 1;
    t->f_u_FM = 0;
}

void Reset_TStub_Geometry(TStub* t)
{
    if (!t)
        return;
    t->bolts_per_row = 0;
    t->rows = 1;
    t->single_row = 0;
    t->inner_row = 0;
    t->next_to_stiffener = 0;
    t->end_row = 0;
    t->rib = 0;
    t->e = t->p = t->m = t->m2 = t->e1 = t->m1 = t->w = t->b_p = t->w2 = t->b_st = t->a_st = 0;
    t->four_bolt_method = 2;
    t->lengths_given = 0;
    t->geometry_mode = 1;
    t->sum_leff_1 = 0;
    t->sum_leff_2 = 0;
}

/* m of EN 1993-1-8 Figure 6.2: 0.5·(b_f - t_w) - w_s - e. */
double Compute_TStub_M(int kind, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                       PrintStream* stream, int detail)
{
    if (kind == TSTUB_EXTENSION) {
        if (stream && detail >= 2)
            Print_List_Text(stream, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n",
                            LINE_LEAD, m1);
        return m1;
    }
    if (m_given >= 0.001)
        return m_given;
    double m = 0.5 * (b_f - t_w) - w_s - e;
    if (fabs(m) < 0.001)
        m = 0;
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sAbstand der Schraubenachse vom Stummelsteg m = ", LINE_LEAD);
        if (detail == 1) {
            Print_List_Text(stream, "%.1lf mm", m);
            Print_List_Text(stream, "\n");
        } else {
            Print_List_Text(stream, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", MULTIPLY_SIGN);
            Print_List_Text(stream, "%.1lf mm", m);
            Print_List_Text(stream, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm", e, w_s);
            Print_List_Text(stream, "\n");
            if (m < 0.001)
                Input_Error(stream, 0, NO_FIELD, "", "Abstand m " G_LE " 0  " G_ARROW "  Fehler");
        }
    }
    return m;
}

/* e_min of EN 1993-1-8 Figure 6.8: the edge distance measured on the
   narrower of the two bolted parts. */
double Compute_TStub_E_Min(int kind, double b_this, double b_other, double e, double e1,
                           PrintStream* stream, int detail)
{
    if (kind == TSTUB_EXTENSION) {
        if (stream && detail >= 2) {
            Print_List_Text(stream,
                            "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n",
                            LINE_LEAD, e1);
            if (e1 < 0.001)
                Input_Error(stream, 0, NO_FIELD, "", "Abstand e╬\\min╬r " G_LE " 0  " G_ARROW "  Fehler");
        }
        return e1;
    }
    double e_min = (b_this > b_other && b_other >= 0.001) ? e - (b_this - b_other) / 2 : e;
    if (fabs(e_min) < 0.001)
        e_min = 0;
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", LINE_LEAD);
        Print_List_Text(stream, "%.1lf mm\n", e_min);
        if (detail >= 2 && e_min < 0.001)
            Input_Error(stream, 0, NO_FIELD, "", "Abstand e╬\\min╬r = 0  " G_ARROW "  Fehler");
    }
    return e_min;
}

/* ---- working values ------------------------------------------------------ */

/* A column flange is always a two-bolt T-stub; an inner end-plate row has
   no free end and an outer one no stiffener beside it; the extension holds
   one row next to the beam flange, with no rib beside four bolts. */
void TStub_Row_In_Use(TStub* t, int kind)
{
    if (!t)
        return;
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4)
        t->bolts_per_row = 2;
    if (kind == TSTUB_COLUMN_FLANGE) {
        t->bolts_per_row = 2;
    } else if (kind == TSTUB_END_PLATE) {
        if (!t->inner_row)
            t->next_to_stiffener = 0;
        else
            t->end_row = 0;
    } else if (kind == TSTUB_EXTENSION) {
        t->rows = 1;
        t->single_row = 1;
        t->inner_row = 0;
        t->next_to_stiffener = 1;
        if (t->bolts_per_row == 4)
            t->rib = 0;
    }
}

/* Only the plates' thickness and length count; the bolts are bolts in
   normal holes; the four-bolt model decides the method of mode 1, given
   lengths the kind of element, and the plates the widths b_p and b_st. */
void TStub_In_Use(TStub* t)
{
    if (!t)
        return;
    t->flange.b = 0;
    t->second_plate.b = 0;
    t->bolts.kind = FASTENER_BOLT;
    t->bolts.bore_type = HOLE_NORMAL;
    t->bolts.countersunk = 0;
    if (t->bolts_per_row == 4) {
        if (t->four_bolt_method == 0)
            t->alternative_method = 1;
        else if (t->four_bolt_method == 2)
            t->alternative_method = 0;
        if (t->lengths_given)
            t->element_kind = TSTUB_END_PLATE;
        else if (t->element_kind == TSTUB_COLUMN_FLANGE)
            Copy_Steel_Material(&t->flange.material, &t->second_plate.material);
        if (t->four_bolt_method == 1) {
            t->b_p = t->flange.l;
            t->b_st = t->second_plate.l;
        } else {
            t->b_st = t->flange.l;
        }
    } else {
        if (t->lengths_given)
            t->element_kind = TSTUB_COLUMN_FLANGE;
        t->b_st = t->flange.l;
    }
    TStub_Row_In_Use(t, t->element_kind);
}

/* ---- the rules ------------------------------------------------------------ */

/* Where the rules write to: the list, the boxes, and the owner's fields
   (null: the rules note nothing, as inside a computation). */
struct _TStubCheck {
    PrintStream* stream;
    int boxes;
    int refuses;                /* 0: a distance rule writes its line only */
    const TStubFields* fields;
    const char* lead;
};

static long _Field(const _TStubCheck* c, long TStubFields::*input)
{
    return (c->fields && input) ? c->fields->*input : NO_FIELD;
}

/* One rule of the T-stub, its text formatted once: the input error with
   its line, its box and its note under the owner's field; with geometry
   mode 2 the line alone. Returns 1 when the rule refuses the T-stub. */
static int _Rule(const _TStubCheck* c, long TStubFields::*input, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
static int _Rule(const _TStubCheck* c, long TStubFields::*input, const char* format, ...)
{
    char text[400];
    va_list args;
    va_start(args, format);
    if (Format_Print_Number_Text(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    va_end(args);
    if (!c->refuses) {
        if (c->stream)
            Print_List_Text(c->stream, "%s%s%s\n", LINE_LEAD, c->lead, text);
        return 0;
    }
    return Input_Error(c->stream, c->boxes, _Field(c, input), c->lead, "%s", text);
}

/* A distance of the bolt axis and its least value: d_p/2, for the row
   spacing d_p. */
struct _DistanceRule {
    const char* text;           /* with the distance and its bound */
    double TStub::*distance;
    long TStubFields::*input;   /* the owner's field, or null */
    int whole_washer;           /* bound d_p, not d_p/2 */
};

static const _DistanceRule EDGE_GIVEN = {
    "Abstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::e, nullptr, 0};
static const _DistanceRule EDGE = {
    "Abstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::e, nullptr, 0};
static const _DistanceRule WEB = {
    "Abstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::m, nullptr, 0};
static const _DistanceRule FREE_END = {
    "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::e1,
    &TStubFields::e1, 0};
static const _DistanceRule FLANGE_TOE = {
    "Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::m1,
    &TStubFields::m1, 0};
static const _DistanceRule STIFFENER = {
    "Abstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::m2, nullptr, 0};
static const _DistanceRule ROW_SPACING = {
    "Abstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm", &TStub::p, nullptr, 1};
static const _DistanceRule BOLT_SPACING = {
    "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", &TStub::w2, nullptr, 0};

/* 1 when the distance fails: below its bound less 0.001. */
static int _Distance(const _TStubCheck* c, const TStub* t, const _DistanceRule& rule, double d_p)
{
    const double distance = t->*rule.distance;
    const double bound = rule.whole_washer ? d_p : d_p / 2;
    if (distance >= bound - 0.001)
        return 0;
    _Rule(c, rule.input, rule.text, distance, bound);
    return 1;
}

/* The rules of rows of four bolts by the models 0 and 1: one row, an inner
   row between the flanges, next to a stiffener. */
static int _Four_Bolt_Rules(const _TStubCheck* c, const TStub* t, int kind)
{
    if (t->bolts_per_row != 4 || t->four_bolt_method == 2)
        return 0;
    int error = 0;
    if (t->rows > 1)
        error |= _Rule(c, nullptr, "4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!");
    if (kind == TSTUB_END_PLATE && !t->inner_row)
        error |= _Rule(c, nullptr, "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
    if (!t->next_to_stiffener)
        error |= _Rule(c, nullptr, "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!");
    return error;
}

/* The distances of the bolt axes against d_p/2 (the row spacing against
   d_p); with given lengths only those of the flange's edges. */
static int _Distance_Rules(const _TStubCheck* c, const TStub* t, int kind, double d_p)
{
    int failed = 0;
    if (t->lengths_given) {
        if (kind != TSTUB_EXTENSION) {
            failed |= _Distance(c, t, EDGE_GIVEN, d_p);
            failed |= _Distance(c, t, WEB, d_p);
        } else {
            failed |= _Distance(c, t, FREE_END, d_p);
            failed |= _Distance(c, t, FLANGE_TOE, d_p);
        }
        return failed;
    }
    if (kind != TSTUB_EXTENSION) {
        failed |= _Distance(c, t, EDGE, d_p);
        failed |= _Distance(c, t, WEB, d_p);
        /* e1: a free plate end; 0 means none, except at the end row of an end plate */
        const int free_end = (kind == TSTUB_COLUMN_FLANGE || t->rows > 1) ? t->e1 > 0.001
                                                                          : !t->inner_row && t->end_row;
        if (free_end)
            failed |= _Distance(c, t, FREE_END, d_p);
        if (t->rows == 1 && t->next_to_stiffener)
            failed |= _Distance(c, t, STIFFENER, d_p);
    }
    if (t->rows > 1)
        failed |= _Distance(c, t, ROW_SPACING, d_p);
    if (kind == TSTUB_EXTENSION) {
        failed |= _Distance(c, t, FREE_END, d_p);
        failed |= _Distance(c, t, FLANGE_TOE, d_p);
    }
    if (t->bolts_per_row == 4)
        failed |= _Distance(c, t, BOLT_SPACING, d_p);
    return failed;
}

static int _Geometry_Rules(const TStub* t, int kind, double d_p, const TStubFields* fields, PrintStream* stream,
                           int message_flag)
{
    _TStubCheck c = {stream, message_flag, 1, fields, "Äquivalenter T-Stummel: "};
    const int four_bolt_error = _Four_Bolt_Rules(&c, t, kind);
    if (four_bolt_error && !t->lengths_given)
        return 1;
    if (t->lengths_given && (t->sum_leff_1 < 0.001 || t->sum_leff_2 < 0.001))
        return _Rule(&c, nullptr, "wirksame Längen " G_SUM "l╬\\eff,1╬r " G_LE " 0  oder  " G_SUM "l╬\\eff,2╬r " G_LE " 0");
    if (four_bolt_error)
        return 1;
    if (t->geometry_mode == 0)
        return 0;
    /* mode 2 says what fails and refuses nothing */
    c.refuses = t->geometry_mode != 2;
    return _Distance_Rules(&c, t, kind, d_p) && c.refuses;
}

int Check_TStub_Geometry(TStub* t, int kind, double d_p, PrintStream* stream, int message_flag)
{
    if (!t)
        return 0;
    TStub_Row_In_Use(t, kind);
    return _Geometry_Rules(t, kind, d_p, nullptr, stream, message_flag);
}

/* ---- dimension check ----------------------------------------------------- */

/* The flange of an extension against the room its bolts need: 2·e + d_p,
   with four bolts 2·(e + w2) + d_p. Too short, the owner's length field is
   why only when no edge distance the geometry lets pass (e, w2 down to
   d_p/2) would fit the bolts; else the distance is, which the owner names. */
static int _Flange_Length_Rule(const _TStubCheck* c, const TStub* t)
{
    const double d_p = t->bolts.washer_d, l_f = t->flange.l;
    const int four = t->bolts_per_row == 4;
    const double w2 = four ? t->w2 : 0, w_least = four ? std::fmin(t->w2, d_p / 2) : 0;
    const double need = 2 * (t->e + w2) + d_p;
    if (need <= l_f + 0.001)
        return 0;
    const double least = 2 * (std::fmin(t->e, d_p / 2) + w_least) + d_p;
    _TStubCheck at = *c;
    if (least <= l_f + 0.001)
        at.fields = nullptr;
    if (four)
        return _Rule(&at, &TStubFields::flange_length,
                     "Abstand 2%s(e+w)+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm", MULTIPLY_SIGN,
                     need, l_f);
    return _Rule(&at, &TStubFields::flange_length,
                 "Abstand 2%se+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm", MULTIPLY_SIGN, need, l_f);
}

/* The input of a T-stub in use: geometry, plates and bolts (whose
   strengths the plate and bolt checks derive into it). */
static int _Input_Rules(TStub* t, const TStubFields* fields, PrintStream* stream, int message_flag,
                        int heading_flag)
{
    _TStubCheck c = {stream, message_flag, 1, fields, heading_flag ? "Äquivalenter T-Stummel (Zug): " : ""};
    int error = _Geometry_Rules(t, t->element_kind, t->bolts.washer_d, fields, stream, message_flag);

    const int four = t->bolts_per_row == 4;
    const int extension = t->element_kind == TSTUB_EXTENSION;
    const int no_stiffener = four && t->four_bolt_method == 1 && (t->second_plate.l < 0.1 || (extension && !Weld_Throat_Given(t->a_st)));
    const int no_flange_length = extension && t->flange.l < 0.001;
    /* a size of 0 is the owner's to name, under its own field */
    if (no_stiffener || t->flange.t < 0.001 || no_flange_length)
        error |= _Rule(&c, nullptr, "Fehler in den Abmessungen des T-Stummelflanschs");
    else if (extension)
        error |= _Flange_Length_Rule(&c, t);

    if (Check_Steel_Plate(&t->flange, stream, message_flag, PLATE_THICKNESS | PLATE_MATERIAL, c.lead, NO_FIELD))
        error = 1;
    if (four && t->second_plate.t > 0.1) {
        int skip = 0;
        if (t->four_bolt_method == 1
            && Check_Steel_Plate(&t->second_plate, stream, message_flag, PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL,
                                 c.lead, NO_FIELD)) {
            error = 1;
            skip = 1;
        }
        if (!skip && Check_Steel_Plate(&t->second_plate, stream, message_flag, PLATE_THICKNESS | PLATE_MATERIAL, c.lead,
                                       NO_FIELD))
            error = 1;
    }
    if (Derive_Fastener_Record(&t->bolts, stream, message_flag))
        error = 1;
    return error;
}

int Check_TStub_Dimensions(TStub* t, PrintStream* stream, int message_flag, int heading_flag)
{
    if (!t)
        return 0;
    TStub_In_Use(t);
    const int error = _Input_Rules(t, nullptr, stream, message_flag, heading_flag);
    if (!heading_flag && stream && error)
        Print_List_Text(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                        LINE_LEAD, Error_Mark_Markup());
    return error;
}

int Note_TStub_Refusal(const TStub* t, const TStubFields* fields)
{
    if (!t)
        return 0;
    TStub used = *t;
    TStub_In_Use(&used);
    return _Input_Rules(&used, fields, nullptr, 0, 1);
}

void Say_Profile_Flanges_In_Use(const ProfileRecord* p, PrintStream* s, int msgbox, const char* lead,
                                const char* symbol, long field)
{
    if (!p || Profile_Flange_Given(p->t_fo) == Profile_Flange_Given(p->t_fu))
        return;
    /* one flange left out: the other's thickness is computed with (both
       left out, the profile is refused) */
    const int top = !Profile_Flange_Given(p->t_fo);
    const double left = top ? p->t_fo : p->t_fu, other = top ? p->t_fu : p->t_fo;
    const char* own = top ? "o" : "u";
    const char* kept = top ? "u" : "o";
    char shown[32];
    Input_Condition(s, msgbox, field + (long)(top ? offsetof(ProfileRecord, t_fo) : offsetof(ProfileRecord, t_fu)),
                    lead, "%s,%s╬r = %s mm: gerechnet mit %s,%s╬r = %s,%s╬r = %.1lf mm", symbol, own,
                    Stored_Value_Text(shown, sizeof shown, left), symbol, own, symbol, kept, other);
}

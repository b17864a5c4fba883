/* Equivalent T-stub: record, initialiser, geometry reset, the distances m and
   e_min, and the checks of the geometry and of the dimensions. */
#include "stahl_ec3/komponenten/tstub.h"

#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/verdict.h"

#include <cstdarg>
#include <cmath>
#include <cstring>

static const char* const KIND_TEXTS[] = {
    "Stützenflansch", "Stirnblech (zw. den Flanschen)", "Stirnblech (Überstand)"
};

static const char* _Kind_Text(int kind)
{
    return (kind >= 0 && kind <= 2) ? KIND_TEXTS[kind] : KIND_TEXTS[0];
}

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
                Print_List_Text(stream, "%sAbstand m " G_LE " 0  " G_ARROW "  Fehler %s\n", LINE_LEAD, Error_Mark_Markup());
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
                Print_List_Text(stream, "%sAbstand e╬\\min╬r " G_LE " 0  " G_ARROW "  Fehler %s\n", LINE_LEAD,
                                Error_Mark_Markup());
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
            Print_List_Text(stream, "%sAbstand e╬\\min╬r = 0  " G_ARROW "  Fehler %s\n", LINE_LEAD, Error_Mark_Markup());
    }
    return e_min;
}

/* ---- geometry check ------------------------------------------------------ */

struct _GeometryOutput {
    PrintStream* stream;
    int boxes;                  /* message boxes shown */
    char title[120];
};

static void _Geometry_Line(const _GeometryOutput* out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
static void _Geometry_Line(const _GeometryOutput* out, const char* format, ...)
{
    if (!out->stream)
        return;
    char text[400];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Print_List_Text(out->stream, "%s%s%s\n", LINE_LEAD, "Äquivalenter T-Stummel: ", text);
}

static void _Geometry_Box(const _GeometryOutput* out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
static void _Geometry_Box(const _GeometryOutput* out, const char* format, ...)
{
    if (!out->boxes)
        return;
    char text[400];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintMessage("%s%s", out->title, text);
}

/* The owner's fields while Note_TStub_Refusal checks its T-stub; null
   otherwise: the checks inside a computation note nothing. */
static const TStubFields* NOTED = nullptr;

/* The note of a refused input under the owner's field (the text as the
   list's line has it). */
static void _Note_Refused(long TStubFields::*input, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void _Note_Refused(long TStubFields::*input, const char* format, ...)
{
    const long field = NOTED ? NOTED->*input : NO_FIELD;
    if (field == NO_FIELD)
        return;
    char text[400];
    va_list args;
    va_start(args, format);
    const int n = Format_Print_Number_Text(text, sizeof text, format, args);
    va_end(args);
    if (n >= 0)
        Input_Error(nullptr, 0, field, "", "%s", text);
}

/* A distance fails below its bound d_p/2 (d_p for the row spacing). */
static int _Too_Small(double distance, double bound)
{
    return distance < bound - 0.001;
}

/* The lines of an extension's e1 and m1 below d_p/2, each with its note. */
static void _Extension_Distances(const _GeometryOutput* out, const TStub* t, double half, int bad_e1, int bad_m1)
{
    static const char E1[] = "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm";
    static const char M1[] = "Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm";
    if (bad_e1) {
        _Geometry_Line(out, E1, t->e1, half);
        _Note_Refused(&TStubFields::e1, E1, t->e1, half);
    }
    if (bad_m1) {
        _Geometry_Line(out, M1, t->m1, half);
        _Note_Refused(&TStubFields::m1, M1, t->m1, half);
    }
}

int Check_TStub_Geometry(TStub* t, int kind, double d_p, PrintStream* stream, int message_flag)
{
    if (!t)
        return 0;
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

    _GeometryOutput out;
    out.stream = stream;
    out.boxes = message_flag;
    snprintf(out.title, sizeof out.title, "Äquivalenter T-Stummel - %s:\n", _Kind_Text(kind));

    int error = 0;
    if (t->bolts_per_row == 4 && t->four_bolt_method != 2) {
        const char* rules[3] = { nullptr, nullptr, nullptr };
        if (t->rows > 1)
            rules[0] = "4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!";
        if (kind == TSTUB_END_PLATE && !t->inner_row)
            rules[1] = "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!";
        if (!t->next_to_stiffener)
            rules[2] = "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!";
        for (const char* rule : rules) {
            if (!rule)
                continue;
            _Geometry_Line(&out, "%s", rule);
            _Geometry_Box(&out, "%s", rule);
            error = 1;
        }
        if (error && !t->lengths_given)
            return 1;
    }

    if (t->lengths_given) {
        if (t->sum_leff_1 < 0.001 || t->sum_leff_2 < 0.001) {
            _Geometry_Line(&out, "wirksame Längen " G_SUM "l╬\\eff,1╬r " G_LE " 0  oder  " G_SUM "l╬\\eff,2╬r " G_LE " 0");
            _Geometry_Box(&out, "wirksame Längen " G_SUM "leff,1 " G_LE " 0  oder  " G_SUM "leff,2 " G_LE " 0");
            return 1;
        }
    }
    if (error)
        return 1;

    if (t->geometry_mode == 0)
        return 0;
    if (t->geometry_mode == 2)
        out.boxes = 0;

    const double half = d_p / 2;
    int failed = 0;
    if (t->lengths_given) {
        if (kind != TSTUB_EXTENSION) {
            const int bad_e = _Too_Small(t->e, half), bad_m = _Too_Small(t->m, half);
            if (bad_e || bad_m)
                _Geometry_Box(&out, "Abstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\n"
                                    "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm", half);
            if (bad_e)
                _Geometry_Line(&out, "Abstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm",
                               t->e, half);
            if (bad_m)
                _Geometry_Line(&out, "Abstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm",
                               t->m, half);
            failed = bad_e || bad_m;
        } else {
            const int bad_e1 = _Too_Small(t->e1, half), bad_m1 = _Too_Small(t->m1, half);
            if (bad_e1 || bad_m1)
                _Geometry_Box(&out, "Abstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"
                                    "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm", half);
            _Extension_Distances(&out, t, half, bad_e1, bad_m1);
            failed = bad_e1 || bad_m1;
        }
        return (failed && t->geometry_mode == 1) ? 1 : 0;
    }

    if (kind != TSTUB_EXTENSION) {
        const int bad_e = _Too_Small(t->e, half), bad_m = _Too_Small(t->m, half);
        if (bad_e || bad_m)
            _Geometry_Box(&out, "Abstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"
                                "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm", half);
        if (bad_e)
            _Geometry_Line(&out, "Abstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", t->e, half);
        if (bad_m)
            _Geometry_Line(&out, "Abstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm",
                           t->m, half);
        failed |= bad_e || bad_m;

        /* e1: a free plate end; 0 means none, except at the end row of an end plate */
        int check_e1 = 0;
        if (kind == TSTUB_COLUMN_FLANGE || t->rows > 1)
            check_e1 = t->e1 > 0.001;
        else
            check_e1 = !t->inner_row && t->end_row;
        if (check_e1 && _Too_Small(t->e1, half)) {
            _Geometry_Box(&out, "Abstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", half);
            _Geometry_Line(&out, "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm",
                           t->e1, half);
            failed = 1;
        }
    }
    if (t->rows == 1 && t->next_to_stiffener && kind != TSTUB_EXTENSION && _Too_Small(t->m2, half)) {
        _Geometry_Box(&out, "Abstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", half);
        _Geometry_Line(&out, "Abstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm",
                       t->m2, half);
        failed = 1;
    }
    if (t->rows > 1 && _Too_Small(t->p, d_p)) {
        _Geometry_Box(&out, "Abstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
        _Geometry_Line(&out, "Abstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm", t->p, d_p);
        failed = 1;
    }
    if (kind == TSTUB_EXTENSION) {
        const int bad_e1 = _Too_Small(t->e1, half), bad_m1 = _Too_Small(t->m1, half);
        if (bad_e1 || bad_m1)
            _Geometry_Box(&out, "Abstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\n"
                                "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm", half);
        _Extension_Distances(&out, t, half, bad_e1, bad_m1);
        failed |= bad_e1 || bad_m1;
    }
    if (t->bolts_per_row == 4 && _Too_Small(t->w2, half)) {
        _Geometry_Box(&out, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", t->w2, half);
        _Geometry_Line(&out, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm", t->w2, half);
        failed = 1;
    }
    return (failed && t->geometry_mode == 1) ? 1 : 0;
}

/* ---- dimension check ----------------------------------------------------- */

static void _Dimension_Error(PrintStream* stream, int message_flag, const char* label, const char* title)
{
    Print_List_Text(stream, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", LINE_LEAD, label);
    if (message_flag)
        PrintMessage("%sFehler in den Abmessungen des T-Stummelflanschs", title);
}

int Check_TStub_Dimensions(TStub* t, PrintStream* stream, int message_flag, int heading_flag)
{
    if (!t)
        return 0;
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

    const char* label = heading_flag ? "Äquivalenter T-Stummel (Zug): " : "";
    const char* title = heading_flag ? "Äquivalenter T-Stummel (Zug)\n" : "";
    int error = 0;
    if (Check_TStub_Geometry(t, t->element_kind, t->bolts.washer_d, stream, message_flag))
        error = 1;

    const int four = t->bolts_per_row == 4;
    int dimension_error = 0;
    if (four && t->four_bolt_method == 1
        && (t->second_plate.l < 0.1 || (t->element_kind == TSTUB_EXTENSION && t->a_st < 0.1)))
        dimension_error = 1;
    if (t->flange.t < 0.001)
        dimension_error = 1;
    if (t->element_kind == TSTUB_EXTENSION && t->flange.l < 0.001)
        dimension_error = 1;
    if (dimension_error) {
        _Dimension_Error(stream, message_flag, label, title);
        error = 1;
    } else if (t->element_kind == TSTUB_EXTENSION) {
        const double d_p = t->bolts.washer_d, l_f = t->flange.l;
        /* the least distances the geometry check lets pass: with them the
           flange still too short, its length is why */
        const double e_least = std::fmin(t->e, d_p / 2), w_least = std::fmin(t->w2, d_p / 2);
        if (!four && 2 * t->e + d_p > l_f + 0.001) {
            const double need = 2 * t->e + d_p;
            Print_List_Text(stream, "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm\n",
                            LINE_LEAD, label, MULTIPLY_SIGN, need, l_f);
            if (message_flag)
                PrintMessage("%sAbstand 2*e+dp = %.1lf mm " G_GE " Flanschlänge lf = %.1lf mm", title, need, l_f);
            if (2 * e_least + d_p > l_f + 0.001)
                _Note_Refused(&TStubFields::flange_length,
                              "Abstand 2%se+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm", MULTIPLY_SIGN,
                              need, l_f);
            error = 1;
        } else if (four && 2 * (t->e + t->w2) + d_p > l_f + 0.001) {
            const double need = 2 * (t->e + t->w2) + d_p;
            Print_List_Text(stream, "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm\n",
                            LINE_LEAD, label, MULTIPLY_SIGN, need, l_f);
            if (message_flag)
                PrintMessage("%sAbstand 2*(e+w)+dp = %.1lf mm " G_GE " Flanschlänge lf = %.1lf mm", title, need, l_f);
            if (2 * (e_least + w_least) + d_p > l_f + 0.001)
                _Note_Refused(&TStubFields::flange_length,
                              "Abstand 2%s(e+w)+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm",
                              MULTIPLY_SIGN, need, l_f);
            error = 1;
        }
    }

    if (Check_Steel_Plate(&t->flange, stream, message_flag, PLATE_THICKNESS | PLATE_MATERIAL, label, NO_FIELD))
        error = 1;
    if (four && t->second_plate.t > 0.1) {
        int skip = 0;
        if (t->four_bolt_method == 1
            && Check_Steel_Plate(&t->second_plate, stream, message_flag, PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL,
                                 label, NO_FIELD)) {
            error = 1;
            skip = 1;
        }
        if (!skip && Check_Steel_Plate(&t->second_plate, stream, message_flag, PLATE_THICKNESS | PLATE_MATERIAL, label, NO_FIELD))
            error = 1;
    }
    if (Derive_Fastener_Record(&t->bolts, stream, message_flag))
        error = 1;
    if (!heading_flag && stream && error)
        Print_List_Text(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                        LINE_LEAD, Error_Mark_Markup());
    return error;
}

int Note_TStub_Refusal(const TStub* t, const TStubFields* fields)
{
    if (!t)
        return 0;
    TStub copy = *t;
    NOTED = fields;
    const int refused = Check_TStub_Dimensions(&copy, nullptr, 0, 1);
    NOTED = nullptr;
    return refused;
}

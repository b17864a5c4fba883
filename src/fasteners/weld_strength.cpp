/* Design strengths of welds, EN 1993-1-8 4.5.3: condition 1 of the
   directional method f1w,d = f_u / (β_w γ_M2), the shear strength of the
   simplified method f_vw,d = f_u / (√3 β_w γ_M2), a fully penetrated butt
   weld f_sw,Rd = 0.9 f_u / γ_M2 (4.7.1), and the resistances per length.
   A filler metal on high-strength steel replaces f_u by
   f_u,mod = 0.25 f_u + 0.75 f_u,FM and β_w by the filler's value.
   A partial factor (or β_w γ_M2) below 0.01 gives 0, never a division. */
#include "fasteners/weld_connection.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <cmath>

static const double DIVISOR_MIN = 0.01;

/* β_w of the filler metals G42, G46, G69, G89 */
static const double FILLER_BETA_W[FILLER_METAL_COUNT] = { 0.89, 0.85, 1.09, 1.19 };

struct _WeakerPlate {
    double f_u;         /* after the NA-DE rule for thick plates */
    double f_y;
    double beta_w;
    int number;
    int user;           /* β_w is a user steel's, which no grade names */
};

static int _NA_DE_Rules()
{
    const NadEc3Params* params = Get_NAD_EC3_Params();
    return params && params->na_de_flag;
}

/* NA-DE: plates thicker than 40 mm keep the f_u of the first band. */
static double _Plate_Fu(const SteelPlate* plate, int na_de_rule)
{
    if (na_de_rule && _NA_DE_Rules() && plate->t > 40.001)
        return plate->material.f_u1;
    return plate->material.f_u;
}

static _WeakerPlate _Weaker_Plate(const SteelPlate* plate1, const SteelPlate* plate2, int na_de_rule)
{
    const SteelPlate* p = plate1;
    int number = 1;
    if (!p || (plate2 && plate2->material.f_u < plate1->material.f_u)) {
        p = plate2;
        number = 2;
    }
    _WeakerPlate w = { 0.0, 0.0, 0.0, number, 0 };
    if (p) {
        w.f_u = _Plate_Fu(p, na_de_rule);
        w.f_y = p->material.f_y;
        w.beta_w = p->material.beta_w;
        w.user = p->material.user_values != 0;
    }
    return w;
}

static double _Filler_Beta_W(double f_u_fm)
{
    if (f_u_fm < 500.001)
        return 0.89;
    if (f_u_fm < 530.001)
        return 0.85;
    if (f_u_fm < 770.001)
        return 1.09;
    return 1.19;
}

/* f_u,mod = 0.25 f_u + 0.75 f_u,FM and β_w of the filler metal; returns 1
   when they replace the plate's */
static int _Apply_Filler(_WeakerPlate& w, double f_u_fm)
{
    if (Is_High_Strength_Steel(w.f_y) && f_u_fm > 0.01) {
        w.f_u = 0.25 * w.f_u + 0.75 * f_u_fm;
        w.beta_w = _Filler_Beta_W(f_u_fm);
        return 1;
    }
    return 0;
}

/* The strength and β_w computed with, named as what they are: with a
   filler metal f_u,mod and the filler's β_w */
static void _Strength_Tail(PrintStream* stream, int detail, const _WeakerPlate& w, int filler, double f_u_fm)
{
    if (detail > 1 && filler)
        Print_List_Text(stream, ",  " G_BETA "╬\\w╬r = %.2lf (Schweißzusatz)\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = "
                        "%.1lf N/mm²,  f╬\\u,FM╬r = %.1lf N/mm²", w.beta_w, LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, w.f_u,
                        f_u_fm);
    else if (detail > 1)
        Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²,  " G_BETA "╬\\w╬r = %.2lf", w.f_u, w.beta_w);
    else if (w.user)
        Print_List_Text(stream, ",  " G_BETA "╬\\w╬r = %.2lf", w.beta_w);
    Print_List_Text(stream, "\n");
}

double Calc_Fillet_Weld_Strength(SteelPlate* plate1, SteelPlate* plate2, double f_u_fm, double gamma_M2,
                                 PrintStream* stream, int detail)
{
    _WeakerPlate w = _Weaker_Plate(plate1, plate2, 1);
    const int filler = _Apply_Filler(w, f_u_fm);
    const double divisor = w.beta_w * gamma_M2;
    if (gamma_M2 < DIVISOR_MIN || divisor < DIVISOR_MIN)
        return 0.0;
    const double f = w.f_u / divisor;
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", LINE_LEAD);
        Print_List_Text(stream, "f╬\\1w,d╬r = f╬\\u%s╬r / (" G_BETA "╬\\w╬r%s" G_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                        filler ? ",mod" : "", MULTIPLY_SIGN, f);
        _Strength_Tail(stream, detail, w, filler, f_u_fm);
    }
    return f;
}

double Calc_Weld_Shear_Strength(SteelPlate* plate1, SteelPlate* plate2, double f_u_fm, double gamma_M2,
                                PrintStream* stream, int detail)
{
    _WeakerPlate w = _Weaker_Plate(plate1, plate2, 1);
    const int filler = _Apply_Filler(w, f_u_fm);
    const double divisor = w.beta_w * gamma_M2;
    if (gamma_M2 < DIVISOR_MIN || divisor < DIVISOR_MIN)
        return 0.0;
    const double f = w.f_u / (sqrt(3.0) * divisor);
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (" G_BETA "╬\\w╬r%s" G_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                        LINE_LEAD, filler ? ",mod" : "", MULTIPLY_SIGN, f);
        _Strength_Tail(stream, detail, w, filler, f_u_fm);
    }
    return f;
}

double Calc_Butt_Weld_Strength(SteelPlate* plate1, SteelPlate* plate2, double, double gamma_M2,
                               PrintStream* stream, int detail)
{
    const _WeakerPlate w = _Weaker_Plate(plate1, plate2, 1);
    if (gamma_M2 < DIVISOR_MIN)
        return 0.0;
    const double f = 0.9 * w.f_u / gamma_M2;
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = ", LINE_LEAD);
        Print_List_Text(stream, "0.9%sf╬\\u╬r", MULTIPLY_SIGN);
        Print_List_Text(stream, "/" G_GAMMA "╬\\M2╬r = %.2lf N/mm²", f);
        if (detail > 1)
            Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", w.f_u);
        Print_List_Text(stream, "\n");
    }
    return f;
}

double Weld_Connection_Gamma_M2(WeldConnection* c)
{
    if (!c || !c->factors)
        return 0.0;
    if (c->factors->take_from_annex)
        Fill_Annex_Factors(c->factors->source, &c->factors->annex);
    return c->factors->annex.gamma_M2;
}

/* The weaker plate of the connection with the filler metal of its weld:
   returns 1 when f_u,mod and the filler's β_w replace the plate's. */
static int _Connection_Plate(WeldConnection* c, _WeakerPlate& w)
{
    w = _Weaker_Plate(&c->plate1, &c->plate2, 1);
    const WeldRecord& weld = c->weld;
    if (!(Is_High_Strength_Steel(w.f_y) && weld.filler_given))
        return 0;
    w.f_u = 0.25 * w.f_u + 0.75 * weld.f_u_fm;
    if (!weld.filler_user && weld.filler_index >= 0 && weld.filler_index < FILLER_METAL_COUNT)
        w.beta_w = FILLER_BETA_W[weld.filler_index];
    else
        w.beta_w = _Filler_Beta_W(weld.f_u_fm);
    return 1;
}

int Get_Weld_Plate_Strength(WeldConnection* c, double* f_u, double* f_u_plate, double* beta_w, int* plate_number)
{
    _WeakerPlate w;
    const double plain = _Weaker_Plate(&c->plate1, &c->plate2, 1).f_u;
    const int filler = _Connection_Plate(c, w);
    *f_u = w.f_u;
    *f_u_plate = plain;
    *beta_w = w.beta_w;
    *plate_number = w.number;
    return filler;
}

double Calc_Connection_Weld_Shear_Strength(WeldConnection* c, PrintStream* stream)
{
    if (!c)
        return 0.0;
    _WeakerPlate w;
    const double f_u_plate = _Weaker_Plate(&c->plate1, &c->plate2, 1).f_u;
    const int filler = _Connection_Plate(c, w);
    const double gamma_M2 = Weld_Connection_Gamma_M2(c);
    const double divisor = w.beta_w * gamma_M2;
    c->f_vw_d = divisor < DIVISOR_MIN ? 0.0 : w.f_u / sqrt(3.0) / divisor;
    if (stream) {
        Print_List_Text(stream, "%sScherfestigkeit", LINE_LEAD);
        Print_List_Text(stream, ":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (" G_BETA "╬\\w╬r%s" G_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                        filler ? ",mod" : "", MULTIPLY_SIGN, c->f_vw_d);
        Print_List_Text(stream, ",  " G_BETA "╬\\w╬r = %.2lf", w.beta_w);
        if (filler) {
            Print_List_Text(stream, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²",
                            LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, w.f_u);
            Print_List_Text(stream, ",  f╬\\u,FM╬r = %.1lf N/mm²", c->weld.f_u_fm);
        }
        Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm²", f_u_plate);
        if (!filler)
            Print_List_Text(stream, " (Blech %d)", w.number);
        Print_List_Text(stream, "\n");
    }
    return c->f_vw_d;
}

int Calc_Weld_Resistance_Simplified(WeldConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    Calc_Connection_Weld_Shear_Strength(c, detail >= 2 ? stream : nullptr);
    /* F_w,Rd = f_vw,d a, kept per metre */
    c->F_w_Rd = c->f_vw_d * c->weld.a * 1000.0;
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", LINE_LEAD, MULTIPLY_SIGN);
        Print_List_Text(stream, " = %.2lf kN/m", c->F_w_Rd * 0.001);
        if (detail == 1) {
            Print_List_Text(stream, ",  f╬\\vw,d╬r = %.1lf N/mm²", c->f_vw_d);
            char a[32];
            Print_List_Text(stream, ",  a = %s mm", Weld_Throat_Text(a, sizeof a, c->weld.a));
        }
        Print_List_Text(stream, "\n");
    }
    return c->F_w_Rd < -0.001 ? 1 : 0;
}

int Calc_Butt_Weld_Resistance(WeldConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 1;
    /* the plate with the smaller f_u in use, without the NA-DE rule */
    const _WeakerPlate w = _Weaker_Plate(&c->plate1, &c->plate2, 0);
    const double gamma_M2 = Weld_Connection_Gamma_M2(c);
    const double a = c->weld.a;
    const int filler = Is_High_Strength_Steel(w.f_y) && c->weld.filler_given;
    double f_u_mod = 0.0;
    if (gamma_M2 < DIVISOR_MIN) {
        c->F_w_Rd = 0.0;
    } else if (filler) {
        f_u_mod = 0.85 * (0.9 * w.f_u) + 0.15 * c->weld.f_u_fm;
        c->F_w_Rd = f_u_mod * a / gamma_M2 * 1000.0;
    } else {
        c->F_w_Rd = 0.9 * w.f_u * a / gamma_M2 * 1000.0;
    }
    if (stream && detail >= 1) {
        Print_List_Text(stream, "%sTragfähigkeit einer durchgeschweißten Stumpfnaht", LINE_LEAD);
        if (filler) {
            Print_List_Text(stream, ":  F╬\\w,Rd╬r = f╬\\u,mod╬r%sa/" G_GAMMA "╬\\M2╬r", MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN/m", c->F_w_Rd * 0.001);
            if (detail != 1)
                Print_List_Text(stream, "\n%s  f╬\\u,mod╬r = 0.85%s(0.9%sf╬\\u╬r)+0.15%sf╬\\u,FM╬r = %.1lf N/mm²",
                                LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, f_u_mod);
        } else {
            Print_List_Text(stream, ":  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%sa/" G_GAMMA "╬\\M2╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(stream, " = %.2lf kN/m", c->F_w_Rd * 0.001);
            if (detail != 1) {
                Print_List_Text(stream, ",  f╬\\u╬r = %.1lf N/mm² ", w.f_u);
                Print_List_Text(stream, " (Blech %d)", w.number);
            }
        }
        Print_List_Text(stream, "\n");
    }
    return c->F_w_Rd < -0.001 ? 1 : 0;
}

int Calc_Weld_Resistance(WeldConnection* c, PrintStream* stream, int detail)
{
    if (!c)
        return 0;
    c->status = 0;
    c->sigma1_w_Ed = c->sigma2_w_Ed = c->f1w_d = c->f2w_d = 0.0;
    c->F_w_Ed = c->F_w_Rd = c->f_vw_d = c->A_w = c->a_req = c->U_max = 0.0;
    const WeldRecord& w = c->weld;
    if (w.weld_type == WELD_FILLET || (w.weld_type == WELD_BUTT && !w.full_penetration))
        return Calc_Weld_Resistance_Simplified(c, stream, detail);
    if (w.weld_type == WELD_BUTT)
        return Calc_Butt_Weld_Resistance(c, stream, detail);
    return 0;
}

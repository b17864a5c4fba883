/* Weld connection of the stand-alone component between record and form:
   internal forces N and N·m in the record, kN and kNm on the form; forces
   per length N/m in the record, shown as the total force over the effective
   weld length in kN (fillet and butt welds with a length), else in kN/m. */
#include "tstub_module/tstub_forms.h"

#include "forms/weld_sub_form.h"

/* Form state: the method and the eccentricity flag (option bits 0x8 and
   0x20); every record-to-form conversion sets the eccentricity flag. */
static int DIRECTIONAL = 0;
static int ECCENTRICITY = 0;

/* mm over which a per-length force is totalled; 0 when it is shown per
   metre. */
static double _Total_Length(const WeldConnection* w)
{
    const int type = w->weld.weld_type;
    if ((type != WELD_FILLET && type != WELD_BUTT) || w->weld.l_w <= 0.001)
        return 0;
    double l_eff = Calc_Weld_Effective_Length(&w->weld, nullptr);
    return l_eff < 0.001 ? w->weld.l_w : l_eff;
}

static void _Scale(WeldConnection* w, double force_factor, double length_factor)
{
    double* forces[] = { &w->N_Ed, &w->M_par_Ed, &w->M_perp_Ed, &w->V_par_Ed, &w->V_perp_Ed };
    for (double* f : forces)
        *f *= force_factor;
    double* per_length[] = { &w->F_sigma_perp, &w->F_tau_perp, &w->F_tau_par, &w->F_w_Ed_given };
    for (double* f : per_length)
        *f *= length_factor;
}

WeldConnection* Fastener_Weld_TStub_Weld_Record_To_Form(WeldConnection* w)
{
    if (!w)
        return w;
    const double l = _Total_Length(w);
    _Scale(w, 0.001, l > 0 ? 1e-6 * l : 0.001);
    ECCENTRICITY = 1;
    DIRECTIONAL = (w->options & WELD_OPTION_DIRECTIONAL) ? 1 : 0;
    return w;
}

WeldConnection* Fastener_Weld_TStub_Weld_Form_To_Record(WeldConnection* w)
{
    if (!w)
        return w;
    const double l = _Total_Length(w);
    _Scale(w, 1000, l > 0 ? 1e6 / l : 1000);
    w->options = (DIRECTIONAL ? WELD_OPTION_DIRECTIONAL : 0) | (ECCENTRICITY ? WELD_OPTION_ECCENTRICITY : 0);
    Check_Weld_Silently(&w->weld);
    return w;
}

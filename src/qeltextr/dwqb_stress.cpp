#include "qeltextr/dwqb_stress.h"

#include <cmath>
#include <cstring>

#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_access.h"
#include "qeltextr/dwqb_internal.h"

/* A point given in reference system 0 (model origin), 1 (centroid of the
   section values in use) or 2 (shear centre), in model coordinates. */
static void _To_Model(int system, double y, double z, double* ym, double* zm)
{
    const DwqbModel& m = DWQB_MODEL;
    if (system == 1) {
        y += m.kept.y_s;
        z += m.kept.z_s;
    } else if (system == 2) {
        y += m.shear_centre.y_M;
        z += m.shear_centre.z_M;
    }
    *ym = y;
    *zm = z;
}

/* Unit stresses at a point of a line: sigma from N, M1, M2 and the
   bimoment, tau from V1, V2, the St. Venant and the warping torsional
   moment (cm, kN). */
int Dwqb_Set_Stress_Point(int line_id, double y, double z, int flags, int ref_sys, double y_ref,
                          double z_ref, int angle_mode, double angle, int pole_sys, double y_pole,
                          double z_pole, DwqbStressPoint* point)
{
    if (point == nullptr)
        return 0;
    const int all = STRESS_NO_NORMAL | STRESS_NO_SHEAR | STRESS_NO_WARPING;
    DwqbLine* line = Dwqb_Find_Line(line_id);
    if (line == nullptr && (flags & all) != all)
        return 0;
    const DwqbModel& m = DWQB_MODEL;
    DwqbStressPoint& p = *point;
    std::memset(&p, 0, sizeof p);
    p.flags = flags;
    p.line_id = line_id;
    p.y = y;
    p.z = z;
    p.ref_sys = ref_sys;
    p.y_ref = y_ref;
    p.z_ref = z_ref;
    p.angle_mode = angle_mode;
    p.angle = angle;
    p.pole_sys = pole_sys;
    p.y_pole = y_pole;
    p.z_pole = z_pole;
    _To_Model(ref_sys, y_ref, z_ref, &p.y_ref_m, &p.z_ref_m);
    _To_Model(pole_sys, y_pole, z_pole, &p.y_pole_m, &p.z_pole_m);
    if (line == nullptr)
        return 1;

    if (!(flags & STRESS_NO_NORMAL) && (line->result == nullptr || line->result->kind != 2)) {
        double c[3];
        Dwqb_Unit_Normal_Stress(y, z, 0, p.y_ref_m, p.z_ref_m, angle_mode == 1 ? 1 : 0, angle, c);
        p.c_N = c[0];
        p.c_M1 = c[1];
        p.c_M2 = c[2];
    }
    if ((flags & (STRESS_NO_SHEAR | STRESS_NO_WARPING)) == (STRESS_NO_SHEAR | STRESS_NO_WARPING))
        return 1;
    Line_Geometry_Parameter(y, z, &line->geom, &p.s, &p.u);
    p.u = std::fmin(1.0, std::fmax(-1.0, p.u));
    p.t = ((1.0 - p.s) * line->t_from + (1.0 + p.s) * line->t_to) / 2.0;
    p.t_inv = p.t != 0.0 ? 1.0 / p.t : 0.0;

    if (!(flags & STRESS_NO_SHEAR)) {
        double v[5] = {0, 0, 0, 0, 0};
        Calc_Unit_Shear_Values(line, angle_mode, v, p.s, angle, 1);
        p.c_V1 = v[0];
        p.c_V2 = v[1];
        /* the open strip's share grows linearly across the thickness */
        double strip = v[3];
        if ((m.calc_flags & DWQB_KEEP_IT) && m.given.I_T > 0.0)
            strip = p.t / m.given.I_T;
        p.c_T = v[2] - p.u * strip;
    }
    if (!(flags & STRESS_NO_WARPING)) {
        double v[5] = {0, 0, 0, 0, 0};
        Line_Unit_Warping_Values(line, pole_sys, v, p.s, y_pole, z_pole, 0);
        p.omega = v[0];
        double I_w = m.shear_centre.I_w;
        if ((m.calc_flags & DWQB_KEEP_IW) && m.given.I_w > 0.0)
            I_w = m.given.I_w;
        p.c_B = I_w != 0.0 ? p.omega / I_w : 0.0;
        double w[5] = {0, 0, 0, 0, 0};
        Line_Unit_Warping_Values(line, 0, w, p.s, 0.0, 0.0, 1);
        p.c_Tw = w[3];
    }
    return 1;
}

int Dwqb_Calc_Point_Stresses(const DwqbStressPoint* p, const double forces[8], double out[3])
{
    if (out == nullptr)
        return 0;
    out[0] = out[1] = out[2] = 0;
    if (p == nullptr || forces == nullptr)
        return 0;
    double sigma = 0, tau = 0;
    if ((p->flags & STRESS_NO_NORMAL) == 0)
        sigma = forces[0] * p->c_N + forces[1] * p->c_M1 + forces[2] * p->c_M2;
    if ((p->flags & STRESS_NO_SHEAR) == 0)
        tau = forces[3] * p->c_V1 + forces[4] * p->c_V2 + forces[5] * p->c_T;
    if ((p->flags & STRESS_NO_WARPING) == 0) {
        sigma += forces[6] * p->c_B;
        tau += forces[7] * p->c_Tw;
    }
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

int Dwqb_Get_Result_Summary(ResultSummary* out)
{
    if (out == nullptr)
        return 0;
    std::memset(out, 0, sizeof *out);
    DwqbModel& m = DWQB_MODEL;
    if (m.root == nullptr || !m.have_totals || !m.have_shear_centre)
        return 0;
    return Fill_Result_Summary(out, m.root, &m.totals, &m.shear_centre);
}

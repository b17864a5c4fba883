#include "qeltextr/dwqb_stress.h"

#include <cmath>
#include <cstring>

#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_internal.h"

/* The unit normal stresses of the point about the centroid in the section's
   principal axes. The shear and warping coefficients are not worked out
   here: they stay 0 (normal stresses only). */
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
    std::memset(point, 0, sizeof *point);
    point->flags = flags;
    point->line_id = line_id;
    point->y = y;
    point->z = z;
    point->ref_sys = ref_sys;
    point->y_ref = y_ref;
    point->z_ref = z_ref;
    point->angle_mode = angle_mode;
    point->angle = angle;
    point->pole_sys = pole_sys;
    point->y_pole = y_pole;
    point->z_pole = z_pole;
    if ((flags & STRESS_NO_NORMAL) == 0) {
        double c[3];
        Calc_Unit_Normal_Stress(c, y, z);
        point->c_N = c[0];
        point->c_M1 = c[1];
        point->c_M2 = c[2];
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

/* Strain planes in polar and Cartesian form, moving planes and resultants
   between reference systems, and sums of resultant records. */
#include "qeltextr/xmasque.h"

#include <cmath>
#include <cstring>

// Converts strain planes between polar and Cartesian form, moves planes and resultants into a
// shifted and turned reference system, and adds them up. In both forms the strain at a point is e0
// + ky * y + kz * z, where ky and kz are the curvature times the cosine and sine of the angle.
// Sums go through the Cartesian parts, because angles cannot be added directly. In the moves, a
// mode other than 0 first passes the system through Copy_Mask_System.
static const double TWO_PI = 6.283185307179586;

int Plane_To_Polar(const double* cartesian, StrainPlane* out)
{
    if (cartesian == nullptr || out == nullptr)
        return 0;
    double ky = cartesian[1], kz = cartesian[2];
    double q = ky * ky + kz * kz;
    double angle = 0.0;
    // Without curvature the direction is undefined and 0 is used. Otherwise the angle is brought
    // into 0 to 2 pi: ky = 0 with kz = -0.01 gives 3 pi / 2, not -pi / 2.
    if (q > 0.0) {
        angle = atan2(kz, ky);
        if (angle < 0.0)
            angle += TWO_PI;
    }
    out->strain = cartesian[0];
    out->fourth = cartesian[3];
    out->angle = angle;
    out->curvature = sqrt(q);
    return 1;
}

int Plane_To_Cartesian(const StrainPlane* polar, double* out)
{
    if (polar == nullptr || out == nullptr)
        return 0;
    double e0 = polar->strain, k = polar->curvature, a = polar->angle, w = polar->fourth;
    out[0] = e0;
    out[1] = k * cos(a);
    out[2] = k * sin(a);
    out[3] = w;
    return 1;
}

void Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out)
{
    if (out == nullptr)
        return;
    // The sums are gathered in locals, so out may be one of the inputs, as _Group_Range uses it. A
    // null plane counts as zero. The angle keeps its sign here, between -pi and pi.
    double ky = 0.0, kz = 0.0, e0 = 0.0, w = 0.0;
    const StrainPlane* planes[2] = {a, b};
    for (const StrainPlane* p : planes) {
        if (p == nullptr)
            continue;
        ky += p->curvature * cos(p->angle);
        kz += p->curvature * sin(p->angle);
        e0 += p->strain;
        w += p->fourth;
    }
    double k = sqrt(ky * ky + kz * kz);
    out->angle = k != 0.0 ? atan2(kz, ky) : 0.0;
    out->strain = e0;
    out->curvature = k;
    out->fourth = w;
}

int Sum_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out)
{
    if (out == nullptr)
        return 0;
    Add_Strain_Planes(a, b, out);
    return 1;
}

int Scaled_Group_Plane(const double* g, double omega, StrainPlane* out)
{
    if (g == nullptr || out == nullptr)
        return 0;
    // The group plane enters with its sign reversed: omega = 1 with eps0 = 0.001 and ky = 0.02
    // gives strain -0.001 and curvature 0.02 at angle pi.
    double ky = -omega * g[1], kz = -omega * g[2];
    double k = sqrt(ky * ky + kz * kz);
    double angle = 0.0;
    if (k != 0.0) {
        angle = atan2(kz, ky);
        if (angle < 0.0)
            angle += TWO_PI;
    }
    out->angle = angle;
    out->strain = -omega * g[0];
    out->curvature = k;
    out->fourth = 0.0;
    return 1;
}

int Move_Strain_Plane(const StrainPlane* plane, double y, double z, double alpha, StrainPlane* out, int mode)
{
    if (plane == nullptr || out == nullptr)
        return 0;
    double system[3] = {y, z, alpha};
    if (mode != 0) {
        double in[3] = {y, z, alpha};
        Copy_Mask_System(in, system, mode);
    }
    StrainPlane p = *plane;
    // The new strain is the one at the new origin, so it must be computed before the angle
    // changes. Strain 0.001 with curvature 0.01 at angle 0, moved by y = 0.2, becomes 0.003; the
    // curvature stays.
    p.strain += p.curvature * (system[0] * cos(p.angle) + system[1] * sin(p.angle));
    p.angle -= system[2];
    *out = p;
    return 1;
}

int Move_Strain_Plane_To(const StrainPlane* plane, const double* system, StrainPlane* out, int mode)
{
    if (system == nullptr)
        return 0;
    return Move_Strain_Plane(plane, system[0], system[1], system[2], out, mode);
}

static void _System(double y, double z, double a, int mode, double* system)
{
    double in[3] = {y, z, a};
    system[0] = y;
    system[1] = z;
    system[2] = a;
    if (mode != 0)
        Copy_Mask_System(in, system, mode);
}

int Move_Resultants(const double* r, double y, double z, double alpha, double* out, int mode)
{
    if (r == nullptr || out == nullptr)
        return 0;
    double s[3];
    _System(y, z, alpha, mode, s);
    double N = r[0], R4 = r[3];
    // Moments are shifted to the new origin first and turned afterwards. N = -100 moved to y =
    // 0.2, z = 0.5 adds 50 to My and -20 to Mz.
    double My = r[1] - s[1] * N;
    double Mz = r[2] + s[0] * N;
    if (s[2] != 0.0) {
        double c = cos(s[2]), sn = sin(s[2]);
        double a = c * My + sn * Mz;
        double b = c * Mz - sn * My;
        My = a;
        Mz = b;
    }
    out[0] = N;
    out[1] = My;
    out[2] = Mz;
    out[3] = R4;
    return 1;
}

int Move_Resultants_To(const double* r, const double* system, double* out, int mode)
{
    if (system == nullptr)
        return 0;
    return Move_Resultants(r, system[0], system[1], system[2], out, mode);
}

int Move_Resultants_Back(const double* r, double y, double z, double alpha, double* out, int mode)
{
    if (r == nullptr || out == nullptr)
        return 0;
    double s[3];
    _System(y, z, alpha, mode, s);
    double N = r[0], R4 = r[3];
    double My = r[1], Mz = r[2];
    // The reverse of Move_Resultants needs the reverse order: the turn is undone first, then the
    // shift.
    if (s[2] != 0.0) {
        double c = cos(s[2]), sn = sin(s[2]);
        double a = c * My - sn * Mz;
        double b = c * Mz + sn * My;
        My = a;
        Mz = b;
    }
    out[0] = N;
    out[1] = My + s[1] * N;
    out[2] = Mz - s[0] * N;
    out[3] = R4;
    return 1;
}

int Move_Resultants_Back_From(const double* r, const double* system, double* out, int mode)
{
    if (system == nullptr)
        return 0;
    return Move_Resultants_Back(r, system[0], system[1], system[2], out, mode);
}

int Neutral_Axis(const SectionMask* mask, const StrainPlane* plane, double* out)
{
    if (mask == nullptr || plane == nullptr || out == nullptr)
        return 0;
    double th = plane->angle, e0 = plane->strain, k = plane->curvature;
    // The axis runs at right angles to the strain gradient. Angles below -pi / 2 get a full turn
    // more, so -3 pi / 4 gives 7 pi / 4.
    out[0] = th < -M_PI / 2 ? th + 2.5 * M_PI : th + M_PI / 2;
    // d is the distance from the origin to the axis along the gradient: e0 = -0.001 with k = 0.01
    // gives 0.1. For a nearly uniform strain it is held at 1e10 in size, which also avoids
    // dividing by k = 0.
    double d;
    if (e0 == 0.0 && k == 0.0)
        d = 0.0;   /* no strain at all: the axis runs through the origin */
    else if (fabs(e0) > 1e10 * fabs(k))
        d = e0 * k > 0.0 ? -1e10 : 1e10;
    else
        d = -e0 / k;
    out[1] = d * cos(th);
    out[2] = d * sin(th);
    return 1;
}

int Plane_Strain_At(const SectionMask*, const StrainPlane* plane, double y, double z, double* out)
{
    if (plane == nullptr || out == nullptr)
        return 0;
    *out = (y * cos(plane->angle) + z * sin(plane->angle)) * plane->curvature + plane->strain;
    return 1;
}

int Add_Resultants(const double* a, const double* b, double* out)
{
    if (out == nullptr)
        return 0;
    for (int i = 0; i < 4; i++)
        out[i] = (a != nullptr ? a[i] : 0.0) + (b != nullptr ? b[i] : 0.0);
    return 1;
}

int Add_Resultant_Records(const ResultantRecord* a, const ResultantRecord* b, ResultantRecord* out)
{
    if (out == nullptr)
        return 0;
    // The records are added as plain arrays, which requires 20 consecutive doubles starting at N;
    // a null record counts as zeros.
    const double* pa = a != nullptr ? &a->N : nullptr;
    const double* pb = b != nullptr ? &b->N : nullptr;
    double* po = &out->N;
    for (int i = 0; i < 20; i++)
        po[i] = (pa != nullptr ? pa[i] : 0.0) + (pb != nullptr ? pb[i] : 0.0);
    return 1;
}

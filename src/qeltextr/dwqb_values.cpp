/* Section values from the area sums of a result-tree node, and the shear
   centre and warping constants from its centre-line and warping sums. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {

struct FibreWalk {
    SectionValues* out;
    int first;
    int rotated;
    double y_s, z_s;
    double c, ms;                  /* cos alpha and -sin alpha */
    double c1, c2, c3, c4;
};

void _Fibre_Point(FibreWalk* w, double y, double z)
{
    double Y = y - w->y_s, Z = z - w->z_s;
    double qy = w->c2 * Z + w->c1 * Y;
    double qz = w->c4 * Z + w->c3 * Y;
    double eta = Y, zeta = Z;
    if (w->rotated) {
        eta = Y * w->c - Z * w->ms;      /* Y cos + Z sin */
        zeta = Y * w->ms + Z * w->c;     /* -Y sin + Z cos */
    }
    SectionValues* o = w->out;
    if (!w->first) {
        o->Wq_y_min = o->Wq_y_max = qy;
        o->Wq_z_min = o->Wq_z_max = qz;
        o->eta_min = o->eta_max = eta;
        o->zeta_min = o->zeta_max = zeta;
        w->first = 1;
        return;
    }
    o->Wq_y_min = std::fmin(o->Wq_y_min, qy);
    o->Wq_y_max = std::fmax(o->Wq_y_max, qy);
    o->Wq_z_min = std::fmin(o->Wq_z_min, qz);
    o->Wq_z_max = std::fmax(o->Wq_z_max, qz);
    o->eta_min = std::fmin(o->eta_min, eta);
    o->eta_max = std::fmax(o->eta_max, eta);
    o->zeta_min = std::fmin(o->zeta_min, zeta);
    o->zeta_max = std::fmax(o->zeta_max, zeta);
}

void _Calc_Extreme_Fibres(ResultNode* node, FibreWalk* w)
{
    if (!node || node->kind != 3)
        return;
    for (int i = 0; i < node->count; i++) {
        ResultNode* c = node->children[i];
        if (!c)
            continue;
        if (c->kind == 3) {
            _Calc_Extreme_Fibres(c, w);
            continue;
        }
        if (c->kind != 1 || c->subkind != 1 || !c->line)
            continue;
        for (const DwqbOutlineSegment& seg : c->line->outline) {
            if (!Outline_Segment_Counts(&seg))
                continue;
            if (!(seg.flags & OUTLINE_ARC)) {
                _Fibre_Point(w, seg.y1, seg.z1);
                _Fibre_Point(w, seg.y2, seg.z2);
                continue;
            }
            const double *y, *z;
            int n = Dwqb_Outline_Arc(&seg, &y, &z, nullptr);
            for (int k = 0; k < n; k++)
                _Fibre_Point(w, y[k], z[k]);
        }
    }
}

}  // namespace

void Calc_Section_Values(ResultNode* node, const double* s, SectionValues* o)
{
    if (!o)
        return;
    std::memset(o, 0, sizeof *o);
    double A = s[0];
    o->A = A;
    o->S_y = s[1];
    o->S_z = s[2];
    o->I_y0 = s[5];
    o->I_z0 = s[3];
    o->I_yz0 = s[4];
    double ys = 0, zs = 0, Iy = s[5], Iz = s[3], Iyz = s[4];
    if (A > 0) {
        ys = s[1] / A;
        zs = s[2] / A;
        Iy = s[5] - A * zs * zs;
        Iz = s[3] - A * ys * ys;
        Iyz = s[4] - A * ys * zs;
    }
    o->y_s = ys;
    o->z_s = zs;
    o->I_y = Iy;
    o->I_z = Iz;
    o->I_yz = Iyz;

    double Qy = (s[6] + s[8]) - 3 * ys * s[3] - ys * s[5] - 2 * zs * s[4] + 2 * A * ys * ys * ys +
                2 * A * ys * zs * zs;
    double Qz = (s[7] + s[9]) - 3 * zs * s[5] - zs * s[3] - 2 * ys * s[4] + 2 * A * zs * zs * zs +
                2 * A * zs * ys * ys;
    double alpha = 0, Ie = Iy, Iz2 = Iz, Qe = Qy, Qzz = Qz;
    if (!(std::fabs(Iyz) <= (std::fabs(Iz) + std::fabs(Iy)) * 1e-6)) {
        double phi = std::atan2(-2 * Iyz, Iy - Iz);
        alpha = phi / 2;
        double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4 * Iyz * Iyz);
        Ie = (Iy + Iz + R) / 2;
        Iz2 = (Iy + Iz - R) / 2;
        if (alpha > M_PI / 4) {
            std::swap(Ie, Iz2);
            alpha -= M_PI / 2;
        } else if (alpha < -M_PI / 4) {
            std::swap(Ie, Iz2);
            alpha += M_PI / 2;
        }
        Qe = Qy * std::cos(alpha) + Qz * std::sin(alpha);
        Qzz = -Qy * std::sin(alpha) + Qz * std::cos(alpha);
    }
    o->alpha = alpha;
    o->I_eta = Ie;
    o->I_zeta = Iz2;
    o->r_eta = Iz2 > 0 ? Qe / Iz2 : 0;
    o->r_zeta = Ie > 0 ? Qzz / Ie : 0;

    o->dy_min = s[10] - ys;
    o->dy_max = s[11] - ys;
    o->dz_min = s[12] - zs;
    o->dz_max = s[13] - zs;
    o->t_min = s[14];
    o->t_max = s[15];
    if (o->dz_min != 0)
        o->Wy_min = Iy / o->dz_min;
    if (o->dz_max != 0)
        o->Wy_max = Iy / o->dz_max;
    if (o->dy_min != 0)
        o->Wz_min = Iz / o->dy_min;
    if (o->dy_max != 0)
        o->Wz_max = Iz / o->dy_max;
    if (!node)
        return;

    FibreWalk w = {};
    w.out = o;
    w.y_s = ys;
    w.z_s = zs;
    w.rotated = std::fabs(alpha) > 1e-6;
    w.c = w.rotated ? std::cos(alpha) : 1;
    w.ms = w.rotated ? -std::sin(alpha) : 0;
    double D = Iy * Iz - Iyz * Iyz;
    if (D != 0) {
        w.c1 = -Iyz / D;
        w.c2 = Iz / D;
        w.c3 = -Iy / D;
        w.c4 = Iyz / D;
    }
    _Calc_Extreme_Fibres(node, &w);
    for (double* v : {&o->Wq_y_min, &o->Wq_y_max, &o->Wq_z_min, &o->Wq_z_max})
        if (*v != 0)
            *v = 1 / *v;
    if (o->eta_min != 0)
        o->W_zeta_min = Iz2 / o->eta_min;
    if (o->eta_max != 0)
        o->W_zeta_max = Iz2 / o->eta_max;
    if (o->zeta_min != 0)
        o->W_eta_min = Ie / o->zeta_min;
    if (o->zeta_max != 0)
        o->W_eta_max = Ie / o->zeta_max;
}

void Calc_Shear_Centre(const double* s, ShearCentreRecord* r)
{
    std::memset(r, 0, sizeof *r);
    double A = s[18];
    if (A == 0)
        return;
    double Sy = s[19], Sz = s[20], Syy = s[21], Syz = s[22], Szz = s[23];
    double Syyy = s[24], Syyz = s[25], Syzz = s[26], Szzz = s[27];
    double W = s[28], Wy = s[29], Wz = s[30], WW = s[31], Wyy = s[32], Wzz = s[34];
    double ys = Sy / A, zs = Sz / A, wb = W / A;
    double Iy = Szz - Sz * zs;
    double Iz = Syy - Sy * ys;
    double c = Sz * ys - Syz;
    double a = Wz - zs * W;
    double b = ys * W - Wy;
    r->S_omega_z = (zs * Syz + Wz) - (Szz * ys + wb * Sz) - zs * W;
    r->S_omega_y = (zs * Syy + Wy) - (Syz * ys + wb * Sy) - ys * W;
    double d = Iy - Iz, q = std::sqrt(d * d + 4 * c * c), p = Iy + Iz;
    double I1 = (p + q) / 2, I2 = (p - q) / 2;
    double delta = 0;
    if (std::fabs(I1) < 1e-6 * std::fabs(I2) || std::fabs(I2) < 1e-6 * std::fabs(I1)) {
        r->y_M = ys;
        r->z_M = zs;
    } else {
        double k = 1 / (I1 * I2);
        r->y_M = (Iz * a - b * c) * k;
        r->z_M = (Iy * b - c * a) * k;
        delta = (zs - r->z_M) * r->S_omega_y + (r->y_M - ys) * r->S_omega_z;
    }
    double Iw = (WW - wb * wb * A) - (b * r->z_M + a * r->y_M);
    double T = s[RS_IT_OPEN] + s[RS_IT_CELL];
    if (T * A * 1e-6 <= Iw) {
        r->I_w = Iw;
        r->I_w_s = Iw + delta;
        if (Iw > 0)
            r->r_omega = ((Wyy + Wzz) - (Syyz + Szzz) * r->y_M -
                          (Syy + Szz) * (wb + ys * r->z_M - r->y_M * zs) + (Syyy + Syzz) * r->z_M) /
                         Iw;
    } else {
        r->I_w = 0;
        r->I_w_s = delta;
    }
    r->omega_min = s[RS_OMEGA_MIN];
    r->omega_max = s[RS_OMEGA_MAX];
}

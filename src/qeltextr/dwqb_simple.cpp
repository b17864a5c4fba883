/* Simple-mode section computation: every line a straight strip of its mean
   thickness on the centre line, without plate outlines or result tree. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {

struct SimpleState {
    double A_c, y_c, z_c;
    double Iy_thin, Iz_thin, Iyz_thin;
};

SimpleState SS;

int _Connected()
{
    DwqbModel& m = DWQB_MODEL;
    for (DwqbNode* n = m.node_head; n; n = n->next)
        n->work = 0;
    m.node_head->work = 1;
    int changed = 1;
    while (changed) {
        changed = 0;
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            if (l->from->work != l->to->work) {
                l->from->work = l->to->work = 1;
                changed = 1;
            }
        }
    }
    for (DwqbNode* n = m.node_head; n; n = n->next)
        if (!n->work)
            return 0;
    return 1;
}

/* Twelve times int z2, y2, yz dA of the thickness rectangle of a line. */
void Calc_Thick_Line_Moments(double y1, double y2, double z1, double z2, double t, double* Z,
                             double* Y, double* P)
{
    *Z = *Y = *P = 0;
    double c = std::hypot(y2 - y1, z2 - z1);
    if (c == 0)
        return;
    double a = (z2 - z1) / c * t / 2, b = (y2 - y1) / c * t / 2;
    double py[4] = {y1 - a, y1 + a, y2 + a, y2 - a};
    double pz[4] = {z1 + b, z1 - b, z2 - b, z2 + b};
    for (int i = 0; i < 4; i++) {
        int j = (i + 1) % 4;
        double w = py[i] * pz[j] - py[j] * pz[i];
        *Z += w * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        *Y += w * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        *P += w * (py[i] * pz[i] + py[j] * pz[j] + (py[i] * pz[j] + py[j] * pz[i]) / 2);
    }
}

void _Second_Moments()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbResults& r = m.res;
    double zz0 = 0, yy0 = 0, yz0 = 0, zz = 0, yy = 0, yz = 0;
    double tzz0 = 0, tyy0 = 0, tyz0 = 0, tzz = 0, tyy = 0, tyz = 0;
    int keep = m.calc_flags & DWQB_KEEP_SECTION;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double a = l->area;
        for (int rel = 0; rel < 2; rel++) {
            double y1 = l->from->y, z1 = l->from->z, y2 = l->to->y, z2 = l->to->z;
            if (rel) {
                y1 -= SS.y_c;
                y2 -= SS.y_c;
                z1 -= SS.z_c;
                z2 -= SS.z_c;
            }
            double Z = a * (z1 * z1 + z1 * z2 + z2 * z2) / 3;
            double Y = a * (y1 * y1 + y1 * y2 + y2 * y2) / 3;
            double P = a * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6;
            (rel ? zz : zz0) += Z;
            (rel ? yy : yy0) += Y;
            (rel ? yz : yz0) += P;
            if (m.calc_thick && !keep) {
                double tZ, tY, tP;
                Calc_Thick_Line_Moments(y1, y2, z1, z2, l->t_mean, &tZ, &tY, &tP);
                (rel ? tzz : tzz0) += tZ / 12;
                (rel ? tyy : tyy0) += tY / 12;
                (rel ? tyz : tyz0) += tP / 12;
            }
        }
    }
    SS.Iy_thin = zz;
    SS.Iz_thin = yy;
    SS.Iyz_thin = yz;
    if (!keep) {
        int thick = m.calc_thick;
        r.Iy_0 = thick ? tzz0 : zz0;
        r.Iz_0 = thick ? tyy0 : yy0;
        r.Iyz_0 = thick ? tyz0 : yz0;
        r.I_y = thick ? tzz : zz;
        r.I_z = thick ? tyy : yy;
        r.I_yz = thick ? tyz : yz;
        if (std::fabs(r.I_yz) <= 1e-6 * (std::fabs(r.I_y) + std::fabs(r.I_z))) {
            r.alpha = 0;
            r.I_eta = r.I_y;
            r.I_zeta = r.I_z;
        } else {
            r.alpha = std::atan2(-2 * r.I_yz, r.I_y - r.I_z) / 2;
            double rr = std::sqrt((r.I_y - r.I_z) * (r.I_y - r.I_z) + 4 * r.I_yz * r.I_yz);
            r.I_eta = (r.I_y + r.I_z + rr) / 2;
            r.I_zeta = (r.I_y + r.I_z - rr) / 2;
            if (r.alpha < -M_PI / 4 || r.alpha > M_PI / 4) {
                std::swap(r.I_eta, r.I_zeta);
                r.alpha += r.alpha < 0 ? M_PI / 2 : -M_PI / 2;
            }
        }
    } else {
        r.alpha = m.given.alpha;
        r.I_eta = m.given.I_eta;
        r.I_zeta = m.given.I_zeta;
        r.A = m.given.A;
        r.y_s = m.given.y_s;
        r.z_s = m.given.z_s;
        double c = std::cos(r.alpha), s = std::sin(r.alpha);
        r.I_y = r.I_eta * c * c + r.I_zeta * s * s;
        r.I_z = r.I_eta * s * s + r.I_zeta * c * c;
        r.I_yz = (r.I_zeta - r.I_eta) * c * s;
        r.Iy_0 = r.I_y + r.A * r.z_s * r.z_s;
        r.Iz_0 = r.I_z + r.A * r.y_s * r.y_s;
        r.Iyz_0 = r.I_yz + r.A * r.y_s * r.z_s;
    }
    r.I_p = r.I_eta + r.I_zeta;

    double ca = std::cos(r.alpha), sa = std::sin(r.alpha);
    double emin = 0, emax = 0, zmin = 0, zmax = 0;
    int first = 1;
    auto take = [&](double y, double z) {
        double eta = (y - r.y_s) * ca + (z - r.z_s) * sa;
        double zeta = (z - r.z_s) * ca - (y - r.y_s) * sa;
        if (first) {
            emin = emax = eta;
            zmin = zmax = zeta;
            first = 0;
        }
        emin = std::fmin(emin, eta);
        emax = std::fmax(emax, eta);
        zmin = std::fmin(zmin, zeta);
        zmax = std::fmax(zmax, zeta);
    };
    for (DwqbNode* n = m.node_head; n; n = n->next)
        take(n->y, n->z);
    if (m.calc_thick) {
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            double dy = l->to->y - l->from->y, dz = l->to->z - l->from->z, c = std::hypot(dy, dz);
            if (c == 0)
                continue;
            double oy = -dz / c * l->t_mean / 2, oz = dy / c * l->t_mean / 2;
            for (DwqbNode* n : {l->from, l->to}) {
                take(n->y + oy, n->z + oz);
                take(n->y - oy, n->z - oz);
            }
        }
    }
    if (!keep) {
        r.W_eta_max = std::fabs(zmax) > 0.001 ? r.I_eta / zmax : 0;
        r.W_eta_min = std::fabs(zmin) > 0.001 ? r.I_eta / zmin : 0;
        r.W_zeta_max = std::fabs(emax) > 0.001 ? r.I_zeta / emax : 0;
        r.W_zeta_min = std::fabs(emin) > 0.001 ? r.I_zeta / emin : 0;
    }
    if (std::fabs(r.I_eta) < 0.0001 || std::fabs(r.I_zeta) < 0.0001)
        m.status = DWQB_PRINCIPAL_NEAR_ZERO;

    double qz = 0, qe = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double e1 = (l->from->y - r.y_s) * ca + (l->from->z - r.z_s) * sa;
        double z1 = (l->from->z - r.z_s) * ca - (l->from->y - r.y_s) * sa;
        double e2 = (l->to->y - r.y_s) * ca + (l->to->z - r.z_s) * sa;
        double z2 = (l->to->z - r.z_s) * ca - (l->to->y - r.y_s) * sa;
        double a = l->area;
        qz += a * (2 * (z1 * e1 * e1 + z2 * e2 * e2) + (z1 + z2) * (e1 + e2) * (e1 + e2) +
                   3 * (z1 + z2) * (z1 * z1 + z2 * z2)) / 12;
        qe += a * (2 * (e1 * z1 * z1 + e2 * z2 * z2) + (e1 + e2) * (z1 + z2) * (z1 + z2) +
                   3 * (e1 + e2) * (e1 * e1 + e2 * e2)) / 12;
    }
    r.r_zeta = std::fabs(r.I_eta) > 0.001 ? qz / r.I_eta : 0;
    r.r_eta = std::fabs(r.I_zeta) > 0.001 ? qe / r.I_zeta : 0;
}

}  // namespace

int Dwqb_Simple_Section()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbResults& r = m.res;
    if (!_Connected()) {
        m.status = DWQB_NOT_CONNECTED;
        return m.status;
    }
    m.ncells = 0;

    double A = 0, Sy = 0, Sz = 0, tmax = 0;
    double ylo = m.line_head->from->y, yhi = ylo, zlo = m.line_head->from->z, zhi = zlo;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        l->area = l->t_mean * l->length;
        tmax = std::fmax(tmax, l->t_mean);
        A += l->area;
        Sy += l->area * (l->from->y + l->to->y) / 2;
        Sz += l->area * (l->from->z + l->to->z) / 2;
        double dy = l->to->y - l->from->y, dz = l->to->z - l->from->z;
        double hy = l->t_mean / 2 * std::fabs(dz) / l->length;
        double hz = l->t_mean / 2 * std::fabs(dy) / l->length;
        for (DwqbNode* n : {l->from, l->to}) {
            ylo = std::fmin(ylo, n->y - hy);
            yhi = std::fmax(yhi, n->y + hy);
            zlo = std::fmin(zlo, n->z - hz);
            zhi = std::fmax(zhi, n->z + hz);
        }
    }
    SS.A_c = A;
    SS.y_c = A != 0 ? Sy / A : 0;
    SS.z_c = A != 0 ? Sz / A : 0;
    if (!(m.calc_flags & DWQB_KEEP_SECTION)) {
        r.A = A;
        r.Sy_0 = Sy;
        r.Sz_0 = Sz;
        r.y_s = SS.y_c;
        r.z_s = SS.z_c;
        if (std::fabs(r.y_s) < 1e-10)
            r.y_s = r.Sy_0 = 0;
        if (std::fabs(r.z_s) < 1e-10)
            r.z_s = r.Sz_0 = 0;
    } else {
        r.Sy_0 = r.y_s * r.A;
        r.Sz_0 = r.A * r.z_s;
    }
    r.y_min = ylo;
    r.y_max = yhi;
    r.z_min = zlo;
    r.z_max = zhi;
    r.t_max = tmax;

    _Second_Moments();

    double IT = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next)
        IT += l->t_mean * l->t_mean * l->t_mean * l->length / 3;
    if (!((m.calc_flags & DWQB_KEEP_IT) && m.given.I_T > 0))
        r.I_T = IT;

    if (!((m.calc_flags & DWQB_KEEP_WPL) && m.given.W_pl_z != 0 && m.given.W_pl_y != 0))
        Calc_Equal_Area_Axes(SS.A_c, SS.y_c, SS.z_c);
    return 0;
}

void Simple_Release()
{
}

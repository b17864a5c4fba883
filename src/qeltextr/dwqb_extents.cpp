/* Extents of the model and its transformation by a shift and a rotation. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <initializer_list>

int Dwqb_Get_Extents(double* y_min, double* z_min, double* y_max, double* z_max)
{
    DwqbModel& m = DWQB_MODEL;
    const DwqbResults& r = m.res;
    if (r.y_max > r.y_min && r.z_max > r.z_min) {
        *y_min = r.y_min;
        *z_min = r.z_min;
        *y_max = r.y_max;
        *z_max = r.z_max;
        return 0;
    }
    double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
    int first = 1;
    auto take = [&](double y, double z) {
        if (first) {
            ylo = yhi = y;
            zlo = zhi = z;
            first = 0;
        } else {
            ylo = std::fmin(ylo, y);
            yhi = std::fmax(yhi, y);
            zlo = std::fmin(zlo, z);
            zhi = std::fmax(zhi, z);
        }
    };
    int full = (m.desc.flags & DWQB_FLAG_FULL_MODE) || m.full_mode;
    if (!full) {
        if (m.line_head && m.line_head->from) {
            take(m.line_head->from->y, m.line_head->from->z);
        }
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            if (!l->from || !l->to)
                continue;
            double h = l->t_mean / 2;
            double dy = l->to->y - l->from->y, dz = l->to->z - l->from->z;
            double c = std::sqrt(dy * dy + dz * dz);
            double hy = c > 0 ? h * std::fabs(dz) / c : h;
            double hz = c > 0 ? h * std::fabs(dy) / c : h;
            for (DwqbNode* n : {l->from, l->to}) {
                take(n->y - hy, n->z - hz);
                take(n->y + hy, n->z + hz);
            }
        }
    } else if (m.line_head) {
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            for (const DwqbOutlineSegment& seg : l->outline) {
                if (!Outline_Segment_Counts(&seg))
                    continue;
                if (!(seg.flags & OUTLINE_ARC)) {
                    take(seg.y1, seg.z1);
                    take(seg.y2, seg.z2);
                    continue;
                }
                const double *y, *z;
                int n = Dwqb_Outline_Arc(&seg, &y, &z, nullptr);
                for (int i = 0; i < n; i++)
                    take(y[i], z[i]);
            }
        }
    }
    *y_min = ylo;
    *z_min = zlo;
    *y_max = yhi;
    *z_max = zhi;
    return 1;
}

int Dwqb_Transform_Model(const double shift_angle[3])
{
    DwqbModel& m = DWQB_MODEL;
    double dy = shift_angle[0], dz = shift_angle[1];
    double c = std::cos(shift_angle[2]), s = std::sin(shift_angle[2]);
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        double y = n->y + dy, z = n->z + dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        if (!l->from || !l->to)
            continue;
        const DwqbGeometry old = l->geom;
        double t_from = 2 * (old.h_mean - old.h_slope);
        double t_to = 2 * (old.h_mean + old.h_slope);
        /* the construction rule rebuilds nseg from |phi|, as for a new line */
        Build_Line_Geometry(&l->geom, l->from->y, l->from->z, l->to->y, l->to->z, old.f, t_from, t_to,
                            0.001);
    }
    return 1;
}

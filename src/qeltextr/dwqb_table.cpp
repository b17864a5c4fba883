/* Line stress table (unit stresses at eleven points of every listed line)
   and the listing of the compression parts for the c/t classification.
   Both tables belong to the profile section routine. */
#include "qeltextr/dwqb_cache.h"
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <cstring>

static double _Inv(double v)
{
    return v != 0 ? 1 / v : 0;
}

/* Point of a face between the parameters lo and hi at t, on segment a when
   it fits (test on its parameter at index a_param), else b, else c. */
static void _Face_Point(const DwqbLine* l, double v, int first, int first_end, int second,
                        int second_end, int last, double* y, double* z)
{
    const DwqbOutlineSegment* seg = &l->outline[last];
    const DwqbOutlineSegment& a = l->outline[first];
    const DwqbOutlineSegment* b = second >= 0 ? &l->outline[second] : nullptr;
    if (Outline_Segment_Counts(&a) && (first_end ? a.s2 : a.s1) >= v)
        seg = &a;
    else if (b && Outline_Segment_Counts(b) && (second_end ? b->s2 : b->s1) >= v)
        seg = b;
    double lo = std::fmin(seg->s1, seg->s2), hi = std::fmax(seg->s1, seg->s2);
    double p = std::fmin(hi, std::fmax(lo, v));
    double t = seg->s2 != seg->s1 ? (2 * p - (seg->s1 + seg->s2)) / (seg->s2 - seg->s1) : 0;
    Dwqb_Outline_Point(t, seg, y, z);
}

static void _Normal_Stress(const SectionValues& R, double y, double z, LineStressEntry* e)
{
    double c = std::cos(R.alpha), s = std::sin(R.alpha);
    double eta = (y - R.y_s) * c + (z - R.z_s) * s;
    double zeta = -(y - R.y_s) * s + (z - R.z_s) * c;
    e->s_N = _Inv(R.A);
    e->s_Meta = R.I_eta != 0 ? zeta / R.I_eta : 0;
    e->s_Mzeta = R.I_zeta != 0 ? -eta / R.I_zeta : 0;
}

static void _Simple_Line(int i, const DwqbLine* l, LineStressTable& T)
{
    const DwqbModel& m = DWQB_MODEL;
    const DwqbResults& r = m.res;
    const DwqbDescription& d = m.desc;
    double t = d.line_t[i], rt = t > 0 ? 1 / t : 0;
    double rA = _Inv(r.A), rIe = _Inv(r.I_eta), rIz = _Inv(r.I_zeta), rIT = _Inv(r.I_T);
    double rIw = std::fabs(r.I_w) > 1e-10 ? 1 / r.I_w : 0;
    T.line[i].cell_term = l->cell_term;
    T.line[i].omega_from = l->omega_from;
    T.line[i].omega_to = l->omega_to;
    int a = d.line_from[i], b = d.line_to[i];
    double y1 = a >= 0 ? d.node_y[a] : 0, z1 = a >= 0 ? d.node_z[a] : 0;
    double y2 = b >= 0 ? d.node_y[b] : 0, z2 = b >= 0 ? d.node_z[b] : 0;
    double dy = y2 - y1, dz = z2 - z1, c = std::sqrt(dy * dy + dz * dz);
    double oy = c > 0 ? (t / 2) * (-dz) / c : 0, oz = c > 0 ? (t / 2) * dy / c : 0;
    double ca = std::cos(r.alpha), sa = std::sin(r.alpha);
    for (int j = 0; j <= 10; j++) {
        LineStressPoint& P = T.point[11 * i + j];
        P.q_1 = -l->points[PT_Q2][j];
        P.q_2 = -l->points[PT_Q1][j];
        P.q_w = -l->points[PT_W][j];
        double py = y1 + 0.1 * j * dy, pz = z1 + 0.1 * j * dz;
        double omega = l->omega_from + (l->omega_to - l->omega_from) * 0.1 * j;
        for (int k = 0; k < 3; k++) {
            LineStressEntry& e = T.entry[33 * i + 3 * j + k];
            std::memset(&e, 0, sizeof e);
            double sgn = k == 0 ? 0 : (k == 1 ? 1 : -1);
            e.y = py + sgn * oy;
            e.z = pz + sgn * oz;
            e.omega = omega;
            e.t = t;
            e.s_N = rA;
            double eta = (e.y - r.y_s) * ca + (e.z - r.z_s) * sa;
            double zeta = -(e.y - r.y_s) * sa + (e.z - r.z_s) * ca;
            e.s_Meta = zeta * rIe;
            e.s_Mzeta = -eta * rIz;
            e.t_Veta = (ca * P.q_1 + sa * P.q_2) * rt;
            e.t_Vzeta = (ca * P.q_2 - sa * P.q_1) * rt;
            e.t_T = l->cell_term * rt - sgn * t * rIT;
            e.s_B = omega * rIw;
            e.t_Tw = P.q_w * rt;
        }
    }
}

static void _Full_Line(int i, DwqbLine* l, LineStressTable& T)
{
    const DwqbModel& m = DWQB_MODEL;
    const SectionValues& R = m.kept;
    const DwqbResults& g = m.given;
    int kind2 = l->result && l->result->kind == 2;
    double sa = l->outline[0].s1, sb = l->outline[4].s2;
    double lo_l = l->outline[8].s2, hi_l = l->outline[6].s1;
    double lo_r = l->outline[1].s1, hi_r = l->outline[3].s2;
    for (int j = 0; j <= 10; j++) {
        double tj = 0.2 * j - 1;
        double y[3], z[3];
        double sc = ((sa + sb) + (sb - sa) * tj) / 2;
        Line_Geometry_Point(&l->geom, sc, 0, &y[0], &z[0]);
        _Face_Point(l, ((lo_l + hi_l) + (hi_l - lo_l) * tj) / 2, 8, 0, 7, 0, 6, &y[1], &z[1]);
        _Face_Point(l, ((lo_r + hi_r) + (hi_r - lo_r) * tj) / 2, 2, 1, -1, 0, 3, &y[2], &z[2]);

        double flow[5] = {0, 0, 0, 0, 0}, stress[5] = {0, 0, 0, 0, 0};
        Calc_Unit_Shear_Values(l, 1, flow, tj, 0, 0);
        Calc_Unit_Shear_Values(l, 1, stress, tj, 0, 1);
        LineStressPoint& P = T.point[11 * i + j];
        P.q_1 = flow[0];
        P.q_2 = flow[1];
        if (j == 0)
            T.line[i].cell_term = flow[2];
        double fourth = stress[3];
        if ((m.calc_flags & DWQB_KEEP_IT) && g.I_T > 0) {
            double prod = g.I_T * stress[4];
            fourth = prod != 0 ? 1 / prod : 0;
        }

        double raw[5] = {0, 0, 0, 0, 0}, norm[5] = {0, 0, 0, 0, 0};
        Line_Unit_Warping_Values(l, 2, raw, tj, 0, 0, 0);
        Line_Unit_Warping_Values(l, 2, norm, tj, 0, 0, 1);
        double omega = raw[0];
        P.q_w = raw[3];
        if (j == 0)
            T.line[i].omega_from = l->omega_from = omega;
        if (j == 10)
            T.line[i].omega_to = l->omega_to = omega;
        double sB = norm[0];
        if ((m.calc_flags & DWQB_KEEP_IW) && g.I_w > 0)
            sB = omega / g.I_w;

        for (int k = 0; k < 3; k++) {
            LineStressEntry& e = T.entry[33 * i + 3 * j + k];
            std::memset(&e, 0, sizeof e);
            e.y = y[k];
            e.z = z[k];
            if (!kind2)
                _Normal_Stress(R, y[k], z[k], &e);
            e.t_Veta = stress[0];
            e.t_Vzeta = stress[1];
            e.t_T = stress[2] + (k == 1 ? -fourth : (k == 2 ? fourth : 0));
            e.omega = omega;
            e.t = raw[4] != 0 ? 1 / raw[4] : 0;
            e.s_B = sB;
            e.t_Tw = norm[3];
        }
    }
}

int Dwqb_Calc_Line_Stress_Table()
{
    DwqbModel& m = DWQB_MODEL;
    LineStressTable& T = PROFILE_STRESS_TABLE;
    int n = m.desc.nlines_listed;
    if (n > DWQB_MAX_LISTED)
        n = DWQB_MAX_LISTED;
    T.nlines = n;
    T.npoints = 11 * n;
    T.nentries = 33 * n;
    T.alpha = m.res.alpha;
    T.y_s = m.res.y_s;
    T.z_s = m.res.z_s;
    T.y_M = m.res.y_M;
    T.z_M = m.res.z_M;
    T.cos_alpha = std::cos(T.alpha);
    T.sin_alpha = std::sin(T.alpha);
    for (int i = 0; i < n; i++) {
        DwqbLine* l = Dwqb_Find_Line(m.desc.line_id[i]);
        if (!l)
            return 10;
        if (m.calc_full && m.root)
            _Full_Line(i, l, T);
        else
            _Simple_Line(i, l, T);
    }
    return 0;
}

int Dwqb_Get_Compression_Parts()
{
    DwqbModel& m = DWQB_MODEL;
    CompressionPartTable& C = PROFILE_COMPRESSION_PARTS;
    int n = m.desc.nlines_listed;
    if (n > DWQB_MAX_LISTED)
        n = DWQB_MAX_LISTED;
    if (n <= 0)
        return 0;
    if (!m.line_head)
        return 11;
    C.cp_kind[0] = -2;
    C.cp_ct[0] = 0;
    for (int i = 0; i < n; i++) {
        DwqbLine* l = Dwqb_Find_Line(m.desc.line_id[i]);
        if (!l)
            return 11;
        C.cp_kind[i] = -2;
        C.cp_ct[i] = 0;
        int kind = l->cpart[4];
        int listed = kind == 2 ? 0 : (kind == 3 ? 2 : (kind == 1 ? 1 : -2));
        if (listed == -2)
            continue;
        C.cp_kind[i] = listed;
        if (l->cp_t != 0)
            C.cp_ct[i] = std::fabs(l->cp_c / l->cp_t);
        C.cp_from[i] = 33 * l->cpart[2] + (l->cpart[0] ? 30 : 0);
        C.cp_to[i] = 33 * l->cpart[3] + (l->cpart[1] ? 30 : 0);
        C.cp_frac[i][0] = l->cp_frac[0];
        C.cp_frac[i][1] = l->cp_frac[1];
    }
    return 0;
}

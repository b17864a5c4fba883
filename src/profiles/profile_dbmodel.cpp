/* Centre-line element model of a profile of the profile database (cm):
   sloped flanges with their end thicknesses and angles, fillet radii at the
   corners, arcs of tubes and oval sections. */
#include "profiles/profile_elements.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "profiles/profile_db.h"

SectionElementModel* Alloc_Profile_Element_Model(int n, int m)
{
    return New_Section_Element_Model(n, m);
}

void Set_Profile_Model_Node(SectionElementModel* m, int i, double y, double z)
{
    if (m == nullptr || i < 0 || i >= m->node_count)
        return;
    m->nodes[i]->y = y;
    m->nodes[i]->z = z;
}

SectionModelElement* Set_Profile_Model_Element(SectionElementModel* m, int k, int a, int b, double t)
{
    if (m == nullptr || k < 0 || k >= m->element_count || a < 0 || a >= m->node_count || b < 0 ||
        b >= m->node_count)
        return nullptr;
    SectionModelElement* e = m->elements[k];
    e->start = a;
    e->end = b;
    e->t1 = e->t2 = t;
    m->nodes[a]->use_count++;
    m->nodes[b]->use_count++;
    return e;
}

/* ------------------------------------------------------- oval arcs */

struct _OvalPoint {
    double c, o, e_y, e_z, F;
};

static _OvalPoint _Oval(double a, double b, double c)
{
    _OvalPoint p;
    p.c = c;
    p.o = std::sqrt(b * b - c * c) * (a / b);
    p.e_y = b - c;
    p.e_z = a - p.o;
    double R1 = (p.e_y * p.e_y + p.o * p.o) / (2 * p.e_y);
    double R2 = (c * c + p.e_z * p.e_z) / (2 * p.e_z);
    /* zero when both centres and the junction lie on one straight line */
    p.F = (R1 - p.e_y) * (R2 - p.e_z) - c * p.o;
    return p;
}

static int _Same(double x, double y)
{
    return x == y || std::isnan(x) || std::isnan(y);
}

void Find_Oval_Arc_Junction(double a, double b, double out[4])
{
    if (out == nullptr)
        return;
    _OvalPoint first = _Oval(a, b, 0.8 * b);
    _OvalPoint second = _Oval(a, b, 0.7 * b);
    _OvalPoint last = second;
    if (!_Same(second.F, first.F)) {
        /* secant steps; the rounds are bounded, the last point stands */
        for (int round = 0; round < 100; round++) {
            double c = (first.F * second.c - second.F * first.c) / (first.F - second.F);
            last = _Oval(a, b, c);
            double d1 = std::fabs(first.F - last.F), d2 = std::fabs(second.F - last.F);
            if (std::isnan(last.F))
                break;
            if (d2 <= d1) {
                if (_Same(second.F, last.F))
                    break;
                first = last;
            } else {
                if (_Same(first.F, last.F))
                    break;
                second = last;
            }
        }
    }
    out[0] = last.c;
    out[1] = last.o;
    out[2] = last.e_y;
    out[3] = last.e_z;
}

/* ---------------------------------------------------- database model */

struct _Flange {
    double z_tip, z_root, t_tip, t_root, angle;     /* angle in degrees */
};

static _Flange _Sloped_Flange(double t, double slope, double L, double lambda)
{
    _Flange f;
    if (slope > 0) {
        double alpha = 0.5 * std::atan(slope / 100);
        double tn = std::tan(alpha);
        f.z_tip = t / 2 - lambda * L * tn;
        f.z_root = t / 2 + (1 - lambda) * L * tn;
        f.t_tip = 2 * f.z_tip / std::cos(alpha);
        f.t_root = 2 * f.z_root / std::cos(alpha);
        f.angle = alpha * 57.29577951308232;
    } else {
        f.z_tip = f.z_root = t / 2;
        f.t_tip = f.t_root = t;
        f.angle = 0;
    }
    return f;
}

static double _Radius(float v)
{
    return v > 0 ? v : 0;
}

static SectionModelElement* _Element(SectionElementModel* m, int k, int a, int b, double t1, double t2)
{
    SectionModelElement* e = Set_Profile_Model_Element(m, k, a, b, t1);
    if (e != nullptr)
        e->t2 = t2;
    return e;
}

/* The flange pair of D and T sections: elements k, k + 1 from the tips
   (y = b at node n0, y = 0 at n2) to the root node n1. */
static void _Flange_Pair(SectionElementModel* m, int k, int n0, int n1, int n2, const _Flange& f,
                         double r, double r2, int bottom)
{
    double sign = bottom ? -1 : 1;
    SectionModelElement* e = _Element(m, k, n0, n1, f.t_tip, f.t_root);
    SectionModelElement* g = _Element(m, k + 1, n2, n1, f.t_tip, f.t_root);
    if (e == nullptr || g == nullptr)
        return;
    e->a1 = sign * f.angle;
    g->a1 = -sign * f.angle;
    if (!bottom) {
        e->c8 = r2;
        e->c9 = r;
        g->c6 = r2;
        g->c7 = r;
    } else {
        e->c6 = r2;
        e->c7 = r;
        g->c8 = r2;
        g->c9 = r;
    }
}

SectionElementModel* Build_Db_Profile_Model(const ProfileDbRecord* rec)
{
    if (rec == nullptr)
        return nullptr;
    const float* v = rec->values;
    double h = v[0], b = v[1], s = v[2], t = v[3];
    double r = _Radius(v[26]), r2 = _Radius(v[27]), r3 = _Radius(v[28]);
    double p_f = v[37], p_s = v[38];
    SectionElementModel* m = nullptr;
    switch (rec->type_letter) {
    case 'D': {
        _Flange f = _Sloped_Flange(t, p_f, b / 2, 0.5);
        m = Alloc_Profile_Element_Model(6, 5);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, b, f.z_tip);
        Set_Profile_Model_Node(m, 1, b / 2, f.z_root);
        Set_Profile_Model_Node(m, 2, 0, f.z_tip);
        Set_Profile_Model_Node(m, 3, b, h - f.z_tip);
        Set_Profile_Model_Node(m, 4, b / 2, h - f.z_root);
        Set_Profile_Model_Node(m, 5, 0, h - f.z_tip);
        _Flange_Pair(m, 0, 0, 1, 2, f, r, r2, 0);
        SectionModelElement* web = _Element(m, 2, 1, 4, s, s);
        web->c6 = web->c7 = web->c8 = web->c9 = r;
        /* elements 3 (from node 3) and 4 (from node 5) */
        SectionModelElement* e3 = _Element(m, 3, 3, 4, f.t_tip, f.t_root);
        SectionModelElement* e4 = _Element(m, 4, 5, 4, f.t_tip, f.t_root);
        e3->a1 = -f.angle;
        e3->c6 = r2;
        e3->c7 = r;
        e4->a1 = f.angle;
        e4->c8 = r2;
        e4->c9 = r;
        break;
    }
    case 'E': {
        double c[4];
        Find_Oval_Arc_Junction((h - t) / 2, (b - t) / 2, c);
        m = Alloc_Profile_Element_Model(4, 4);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, b / 2 + c[0], h / 2 + c[1]);
        Set_Profile_Model_Node(m, 1, b / 2 - c[0], h / 2 + c[1]);
        Set_Profile_Model_Node(m, 2, b / 2 - c[0], h / 2 - c[1]);
        Set_Profile_Model_Node(m, 3, b / 2 + c[0], h / 2 - c[1]);
        for (int k = 0; k < 4; k++) {
            SectionModelElement* e = _Element(m, k, k, (k + 1) % 4, t, t);
            e->rise = -(k % 2 == 0 ? c[3] : c[2]);
        }
        break;
    }
    case 'F':
        m = Alloc_Profile_Element_Model(2, 1);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, 0, h / 2);
        Set_Profile_Model_Node(m, 1, b, h / 2);
        _Element(m, 0, 0, 1, h, h);
        break;
    case 'K':
        m = Alloc_Profile_Element_Model(2, 2);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, h - s / 2, h / 2);
        Set_Profile_Model_Node(m, 1, s / 2, h / 2);
        _Element(m, 0, 0, 1, s, s)->rise = -(h - s) / 2;
        _Element(m, 1, 1, 0, s, s)->rise = -(h - s) / 2;
        break;
    case 'L': {
        m = Alloc_Profile_Element_Model(3, 2);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, b - s / 2, 0);
        Set_Profile_Model_Node(m, 1, b - s / 2, h - s / 2);
        Set_Profile_Model_Node(m, 2, 0, h - s / 2);
        SectionModelElement* e0 = _Element(m, 0, 0, 1, s, s);
        SectionModelElement* e1 = _Element(m, 1, 1, 2, s, s);
        e0->c6 = r2;
        e0->c7 = r;
        e1->c6 = r;
        e1->c7 = r2;
        if (rec->code == 60) {      /* rounded outer face */
            e0->c8 = r2;
            e0->c9 = r3;
            e1->c8 = r3;
            e1->c9 = r2;
        }
        break;
    }
    case 'R': {
        m = Alloc_Profile_Element_Model(4, 4);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, b - s / 2, s / 2);
        Set_Profile_Model_Node(m, 1, s / 2, s / 2);
        Set_Profile_Model_Node(m, 2, b - s / 2, h - s / 2);
        Set_Profile_Model_Node(m, 3, s / 2, h - s / 2);
        static const int ENDS[4][2] = { { 1, 0 }, { 0, 2 }, { 1, 3 }, { 3, 2 } };
        for (int k = 0; k < 4; k++) {
            SectionModelElement* e = _Element(m, k, ENDS[k][0], ENDS[k][1], s, s);
            /* r on the outer, r2 on the inner face of every corner */
            double pos = k < 2 ? r2 : r, neg = k < 2 ? r : r2;
            e->c6 = e->c7 = pos;
            e->c8 = e->c9 = neg;
        }
        break;
    }
    case 'T': {
        _Flange f = _Sloped_Flange(t, p_f, b / 2, 0.5);
        double delta = p_s > 0 ? 0.01 * p_s * (h - f.z_root) : 0;
        m = Alloc_Profile_Element_Model(4, 3);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, b, f.z_tip);
        Set_Profile_Model_Node(m, 1, b / 2, f.z_root);
        Set_Profile_Model_Node(m, 2, 0, f.z_tip);
        Set_Profile_Model_Node(m, 3, b / 2, h);
        _Flange_Pair(m, 0, 0, 1, 2, f, r, r2, 0);
        SectionModelElement* stem = _Element(m, 2, 1, 3, s + delta, s - delta);
        stem->c6 = stem->c8 = r;
        stem->c7 = stem->c9 = r3;
        break;
    }
    case 'U': {
        double L = b - s / 2, lambda = L != 0 ? (b / 2) / L : 0.5;
        if (((rec->code == 15 || rec->code == 54) && h > 300) || rec->code == 16 || L == 0)
            lambda = 0.5;
        _Flange f = _Sloped_Flange(t, p_f, L, lambda);
        m = Alloc_Profile_Element_Model(4, 3);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, 0, f.z_tip);
        Set_Profile_Model_Node(m, 1, b - s / 2, f.z_root);
        Set_Profile_Model_Node(m, 2, b - s / 2, h - f.z_root);
        Set_Profile_Model_Node(m, 3, 0, h - f.z_tip);
        SectionModelElement* e0 = _Element(m, 0, 0, 1, f.t_tip, f.t_root);
        e0->a1 = -f.angle;
        e0->c6 = r2;
        e0->c7 = r;
        SectionModelElement* e1 = _Element(m, 1, 1, 2, s, s);
        e1->c6 = e1->c7 = r;
        SectionModelElement* e2 = _Element(m, 2, 2, 3, f.t_root, f.t_tip);
        e2->a2 = f.angle;
        e2->c6 = r;
        e2->c7 = r2;
        break;
    }
    case 'Z': {
        m = Alloc_Profile_Element_Model(4, 3);
        if (m == nullptr)
            return nullptr;
        Set_Profile_Model_Node(m, 0, b, t / 2);
        Set_Profile_Model_Node(m, 1, b / 2, t / 2);
        Set_Profile_Model_Node(m, 2, b / 2, h - t / 2);
        Set_Profile_Model_Node(m, 3, 0, h - t / 2);
        SectionModelElement* e0 = _Element(m, 0, 0, 1, t, t);
        e0->c8 = r2;
        e0->c9 = r;
        SectionModelElement* e1 = _Element(m, 1, 1, 2, s, s);
        e1->c7 = r;
        e1->c8 = r;
        SectionModelElement* e2 = _Element(m, 2, 2, 3, t, t);
        e2->c6 = r;
        e2->c7 = r2;
        break;
    }
    default:
        return nullptr;
    }
    return m;
}

/* ---------------------------------------------------------- shear areas */

struct _ShearRow {
    int lo, hi;
    int rule;
};

static const _ShearRow SHEAR_ROWS[] = {
    { 1, 14, 1 },  { 35, 40, 1 }, { 45, 47, 1 }, { 53, 53, 1 }, { 58, 58, 1 },
    { 15, 18, 2 }, { 34, 34, 2 }, { 54, 55, 2 }, { 59, 59, 2 },
    { 19, 23, 3 }, { 48, 50, 3 },
    { 24, 25, 4 }, { 41, 41, 4 }, { 44, 44, 4 },
    { 26, 29, 5 }, { 31, 31, 5 }, { 42, 43, 5 },
    { 32, 33, 6 }, { 51, 52, 6 }, { 60, 60, 6 },
    { 30, 30, 7 }, { 56, 57, 7 },
};

int Calc_Db_Shear_Areas(const ProfileDbRecord* rec, double* A_w, double* A_vy, double* A_vz)
{
    double w = 0, vy = 0, vz = 0;
    int rule = 0;
    if (rec != nullptr)
        for (const _ShearRow& row : SHEAR_ROWS)
            if (rec->code >= row.lo && rec->code <= row.hi)
                rule = row.rule;
    if (rule != 0) {
        const float* v = rec->values;
        double h = v[0], b = v[1], s = v[2], t = v[3], A = v[4], r = v[26];
        switch (rule) {
        case 1:
            w = s * (h - 2 * t);
            vy = 2 * b * t;
            vz = A - 2 * b * t + (s + 2 * r) * t;
            break;
        case 2:
            w = s * (h - 2 * t);
            vy = 2 * b * t;
            vz = A - 2 * b * t + (s + r) * t;
            break;
        case 3:
            w = s * (h - t);
            vy = b * t;
            vz = A - b * t + (s + 2 * r) * t / 2;
            break;
        case 4:
            vy = vz = A * 0.6366197723677421;
            break;
        case 5:
            vy = b + h != 0 ? A * b / (b + h) : 0;
            vz = b + h != 0 ? A * h / (b + h) : 0;
            break;
        case 6:
            vy = t * b;
            vz = t * h;
            break;
        default:
            break;
        }
    }
    if (A_w)
        *A_w = w;
    if (A_vy)
        *A_vy = vy;
    if (A_vz)
        *A_vz = vz;
    return rule != 0 ? 1 : 0;
}

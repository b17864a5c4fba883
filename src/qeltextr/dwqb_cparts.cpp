/* Compression parts for the c/t classification (EN 1993-1-1 Table 5.2)
   and the equal-area axes with the simple plastic moduli. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>

static int _List_Index(const DwqbLine* l)
{
    int i = 0;
    for (DwqbLine* p = DWQB_MODEL.line_head; p; p = p->next, i++)
        if (p == l)
            return i;
    return -1;
}

static double _Axis_Angle(const DwqbLine* l)
{
    double a = std::atan2(l->to->y - l->from->y, l->to->z - l->from->z);
    if (a <= 0)
        a += M_PI;
    return a;
}

DwqbLine* Find_Collinear_Line(DwqbLine* first, DwqbLine* current, DwqbNode* node)
{
    double af = _Axis_Angle(first);
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next) {
        if (l == current || (l->from != node && l->to != node))
            continue;
        if ((l->from == first->from && l->to == first->to) ||
            (l->from == first->to && l->to == first->from))
            continue;
        double al = _Axis_Angle(l);
        if (std::fabs(af - al) < 0.1 || std::fabs(af - al - M_PI) < 0.1)
            return l;
    }
    return nullptr;
}

/* Fraction of B's length cut at the supported end at node n: the corner
   pieces of B's outline at that node (the node pieces of both faces). The
   fraction is negative when the corner point lies beyond the node. */
static double _End_Cut(const DwqbLine* b, const DwqbNode* n, int pass)
{
    double f = 0;
    int segs[2];
    int at_start = (n == b->from);
    if (at_start) {
        segs[0] = 0;
        segs[1] = 9;
    } else {
        segs[0] = 4;
        segs[1] = 5;
    }
    for (int k = 0; k < 2; k++) {
        const DwqbOutlineSegment& g = b->outline[segs[k]];
        if (!(g.flags & OUTLINE_SET))
            continue;
        double s;
        if (at_start)
            s = (segs[k] == 0) ? g.s2 : g.s1;
        else
            s = (segs[k] == 4) ? g.s1 : g.s2;
        double frac = at_start ? (s + 1) / 2 : (1 - s) / 2;
        f = pass == 0 ? std::fmax(f, frac) : std::fmin(f, frac);
    }
    return f;
}

int Calc_Compression_Parts(int use, int pass)
{
    DwqbModel& m = DWQB_MODEL;
    if (!m.line_head)
        return 0;
    for (DwqbLine* l = m.line_head; l; l = l->next)
        l->flags = 0;
    /* the chain number lives in the line's working flags */
    int k = 1;
    for (DwqbLine* p = m.line_head; p; p = p->next) {
        if (p->flags != 0)
            continue;
        if (use && p->result && p->result->kind == 2) {
            p->cpart[4] = -2;
            p->flags = 1;
            continue;
        }
        p->flags = k;
        double l = p->length, a = p->length * p->t_mean;
        DwqbNode* n1 = p->from;
        DwqbLine* b = p;
        for (DwqbLine* q; n1->nlines == 2 && (q = Find_Collinear_Line(p, b, n1)) != nullptr;) {
            if (q->flags == k)
                break;
            q->flags = k;
            l += q->length;
            a += q->length * q->t_mean;
            n1 = q->from == n1 ? q->to : q->from;
            b = q;
        }
        DwqbNode* n2 = p->to;
        DwqbLine* e = p;
        for (DwqbLine* q; n2->nlines == 2 && (q = Find_Collinear_Line(p, e, n2)) != nullptr;) {
            if (q->flags == k)
                break;
            q->flags = k;
            l += q->length;
            a += q->length * q->t_mean;
            n2 = q->from == n2 ? q->to : q->from;
            e = q;
        }
        int sup1 = n1->nlines >= 2, sup2 = n2->nlines >= 2;
        int kind = (sup1 ? 1 : 0) | (sup2 ? 2 : 0);
        int cp0 = n1 != b->from ? 1 : 0, cp1 = n2 != e->from ? 1 : 0;
        int idx_b = _List_Index(b), idx_e = _List_Index(e);
        double c = 0, t = 0, cut_from = 0, cut_to = 0;
        if (use && l > 0) {
            for (int end = 0; end < 2; end++) {
                if (end == 0 ? !sup1 : !sup2)
                    continue;
                DwqbLine* B = end == 0 ? b : e;
                DwqbNode* N = end == 0 ? n1 : n2;
                double f = _End_Cut(B, N, pass);
                if (f == 0)
                    continue;
                double LB = B->length;
                double te = N == B->from ? B->t_from : B->t_to;
                double to = N == B->from ? B->t_to : B->t_from;
                double cut = f * LB / l;
                l -= f * LB;
                a -= f * LB * (te * (2 - f) + to * f) / 2;
                if (end == 0)
                    cut_from = cut;
                else
                    cut_to = cut;
            }
        }
        c = l;
        if (l > 0)
            t = a / l;
        if (l < 0)
            c = 0;
        if (t < 1e-6 || l <= 0)
            t = 1e-6;
        for (DwqbLine* q = m.line_head; q; q = q->next) {
            if (q->flags != k)
                continue;
            q->cpart[0] = cp0;
            q->cpart[1] = cp1;
            q->cpart[2] = idx_b;
            q->cpart[3] = idx_e;
            q->cpart[4] = q == p ? kind : -kind;
            q->cp_t = t;
            q->cp_c = c;
            q->cp_frac[0] = cut_from;
            q->cp_frac[1] = cut_to;
        }
        k++;
    }
    return k - 1;
}

/* ---- equal-area axes ---- */

static double _Area_Balance(double p, int along_y)
{
    double plus = 0, minus = 0;
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next) {
        if (!l->from || !l->to)
            continue;
        double c1 = along_y ? l->from->y : l->from->z;
        double c2 = along_y ? l->to->y : l->to->z;
        double h = l->t_mean / 2;
        if (std::fabs(c1 - p) < h && std::fabs(c2 - p) < h) {
            double cm = (c1 + c2) / 2;
            plus += l->length * (cm + h - p);
            minus += l->length * (p + h - cm);
            continue;
        }
        double a = l->t_mean * l->length;
        if (p <= c1 && p <= c2) {
            plus += a;
        } else if (p >= c1 && p >= c2) {
            minus += a;
        } else {
            double lo = std::fmin(c1, c2), hi = std::fmax(c1, c2);
            plus += a * (hi - p) / (hi - lo);
            minus += a * (p - lo) / (hi - lo);
        }
    }
    return plus - minus;
}

static double _Equal_Area_Axis(double A, double lo, double hi, double p, int along_y)
{
    double tol = 0.0001 * A, flo = A, fhi = -A;
    int k = 0;
    if (!DWQB_MODEL.line_head)
        return p;
    for (;;) {
        double F = _Area_Balance(p, along_y);
        if (std::fabs(F) < tol)
            return p;
        k++;
        if (std::fabs(hi - lo) < 0.001 || k == 50)
            return p;
        if (F > 0) {
            lo = p;
            flo = F;
        } else {
            hi = p;
            fhi = F;
        }
        p = lo + (hi - lo) * (0.25 + 0.5 * flo / (flo - fhi));
    }
}

/* Plastic modulus about an axis c = axis (coordinate along_y: y, else z):
   every line's centre line is cut at the axis. */
static double _Simple_Plastic_Modulus(double axis, int along_y)
{
    double W = 0;
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next) {
        if (!l->from || !l->to)
            continue;
        double c1 = along_y ? l->from->y : l->from->z, c2 = along_y ? l->to->y : l->to->z;
        double o1 = along_y ? l->from->z : l->from->y, o2 = along_y ? l->to->z : l->to->y;
        if (c1 == axis && c2 == axis)
            continue;
        auto piece = [&](double a1, double b1, double a2, double b2) {
            double len = std::hypot(a2 - a1, b2 - b1);
            double mean = (a1 + a2) / 2;
            W += l->t_mean * len * std::fabs(mean - axis);
        };
        if ((c1 - axis) * (c2 - axis) < 0) {
            double f = (axis - c1) / (c2 - c1);
            double oc = o1 + (o2 - o1) * f;
            piece(c1, o1, axis, oc);
            piece(axis, oc, c2, o2);
        } else {
            piece(c1, o1, c2, o2);
        }
    }
    return W;
}

void Calc_Equal_Area_Axes(double A, double y0, double z0)
{
    DwqbModel& m = DWQB_MODEL;
    double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
    int first = 1;
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        if (first) {
            ylo = yhi = n->y;
            zlo = zhi = n->z;
            first = 0;
        }
        ylo = std::fmin(ylo, n->y);
        yhi = std::fmax(yhi, n->y);
        zlo = std::fmin(zlo, n->z);
        zhi = std::fmax(zhi, n->z);
    }
    m.res.y_pl = _Equal_Area_Axis(A, ylo, yhi, y0, 1);
    m.res.z_pl = _Equal_Area_Axis(A, zlo, zhi, z0, 0);
    if (!m.line_head) {
        m.res.W_pl_z = m.res.W_pl_y = 0;
        return;
    }
    m.res.W_pl_y = _Simple_Plastic_Modulus(m.res.y_pl, 1);
    m.res.W_pl_z = _Simple_Plastic_Modulus(m.res.z_pl, 0);
}

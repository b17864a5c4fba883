/* Per-line services of the thin-walled engine for the programs that embed
   it: points on a line's centre line and outline and their inverse, walks
   along a contour segment and along a clipped outline, the extreme unit
   normal stresses over a line's outline, and the record of a line's
   computed values. Parameters: s = -1 at the start node, +1 at the end;
   the relative offset o = 0 on the centre line, +-1 on the two faces. */
#include "qeltextr/dwqb_access.h"
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <cstring>

static const char* const SOURCE = "c:/src/qeltextr/dwqb_lines.c";

static double _Half_Thickness(const DwqbGeometry& g, double s)
{
    return g.h_mean + g.h_slope * s;
}

void Line_Centre_Point(const DwqbLine* line, double s, double* y, double* z)
{
    Geometry_Centre_Point(line != nullptr ? &line->geom : nullptr, s, y, z);
}

void Line_Parameter_Of_Point(const DwqbLine* line, double y, double z, double* s, double* o)
{
    Line_Geometry_Parameter(y, z, line != nullptr ? &line->geom : nullptr, s, o);
}

/* The segment's range of line parameters, the smaller end first. */
static void _Segment_Range(const DwqbOutlineSegment& seg, double* a, double* b)
{
    *a = std::fmin(seg.s1, seg.s2);
    *b = std::fmax(seg.s1, seg.s2);
}

void Line_Outline_Point(const DwqbLine* line, double s, double o, double* y, double* z)
{
    if (line == nullptr) {
        Geometry_Centre_Point(nullptr, 0.0, y, z);
        return;
    }
    /* right face (o <= 0): segments 2 to 4 forward; left face: 9 down to 7 */
    const int right = o <= 0.0;
    const double p_first = right ? line->outline[1].s1 : line->outline[8].s2;
    const double p_last = right ? line->outline[3].s2 : line->outline[6].s1;
    const double sp = ((p_first + p_last) + (p_last - p_first) * s) / 2.0;
    const int order[3] = {right ? 1 : 8, right ? 2 : 7, right ? 3 : 6};
    int chosen = order[2];
    for (int k = 0; k < 2; k++) {
        const DwqbOutlineSegment& c = line->outline[order[k]];
        double a, b;
        _Segment_Range(c, &a, &b);
        if (Outline_Segment_Counts(&c) && b >= sp) {
            chosen = order[k];
            break;
        }
    }
    const DwqbOutlineSegment& c = line->outline[chosen];
    double a, b;
    _Segment_Range(c, &a, &b);
    double t = b != a ? (2.0 * sp - a - b) / (b - a) : 0.0;
    /* the left face runs from the end back to the start */
    if (!right)
        t = -t;
    double oy, oz, cy, cz;
    Dwqb_Outline_Point(t, &c, &oy, &oz);
    Line_Centre_Point(line, s, &cy, &cz);
    double f = std::fabs(o);
    if (y != nullptr)
        *y = cy + f * (oy - cy);
    if (z != nullptr)
        *z = cz + f * (oz - cz);
}

int Walk_Contour_Segment(const DwqbOutlineSegment* seg, int n, CurveStep step, void* user)
{
    if (seg == nullptr || step == nullptr)
        return 0;
    if (n < 0)
        n = seg->npieces;
    if (n < 1)
        n = 1;
    double y0, z0, p0 = seg->s1;
    Dwqb_Outline_Point(-1.0, seg, &y0, &z0);
    int answer = 1;
    for (int i = 1; i <= n; i++) {
        double t = i == n ? 1.0 : -1.0 + i * (2.0 / n);
        double y, z;
        Dwqb_Outline_Point(t, seg, &y, &z);
        double p = (seg->s1 + seg->s2) / 2.0 + t * (seg->s2 - seg->s1) / 2.0;
        answer = step(y0, z0, y, z, p0, p, user);
        if (answer == 0)
            return 0;
        y0 = y;
        z0 = z;
        p0 = p;
    }
    return answer;
}

/* ---- the outline up to a line parameter ---- */

struct ClipWalk {
    double x;                   /* the limit */
    double cy, cz;              /* centre-line point at the limit */
    int outside;                /* the walk has passed beyond the limit */
    CurveStep step;
    void* user;
};

/* One piece P0 -> P1 with the line parameters p0 -> p1; 0 when the step
   stopped. */
static int _Clip_Piece(ClipWalk& w, double y0, double z0, double p0, double y1, double z1, double p1)
{
    const double x = w.x;
    if (p0 <= x && p1 <= x) {
        w.outside = 0;
        return w.step(y0, z0, y1, z1, p0, p1, w.user);
    }
    if (p0 > x && p1 > x) {
        w.outside = 1;
        return 1;
    }
    double f = (x - p0) / (p1 - p0);
    double xy = y0 + f * (y1 - y0), xz = z0 + f * (z1 - z0);
    if (p0 <= x) {
        /* leaving: the kept part, then the half-cut to the centre line */
        w.outside = 1;
        return w.step(y0, z0, xy, xz, p0, x, w.user) && w.step(xy, xz, w.cy, w.cz, x, x, w.user);
    }
    /* coming back: the second half-cut precedes the kept part */
    w.outside = 0;
    return w.step(w.cy, w.cz, xy, xz, x, x, w.user) && w.step(xy, xz, y1, z1, x, p1, w.user);
}

int Clip_Line_Outline(const DwqbLine* line, double limit, CurveStep step, void* user)
{
    if (line == nullptr || step == nullptr)
        return 0;
    ClipWalk w = {limit, 0.0, 0.0, 0, step, user};
    Line_Centre_Point(line, std::fmin(1.0, std::fmax(-1.0, limit)), &w.cy, &w.cz);
    for (const DwqbOutlineSegment& seg : line->outline) {
        if (!Outline_Segment_Counts(&seg))
            continue;
        const int arc = (seg.flags & OUTLINE_ARC) != 0;
        const int n = arc ? (2 * seg.npieces > 1 ? 2 * seg.npieces : 1) : 1;
        double y0, z0, p0 = seg.s1;
        Dwqb_Outline_Point(-1.0, &seg, &y0, &z0);
        for (int i = 1; i <= n; i++) {
            double t = i == n ? 1.0 : -1.0 + i * (2.0 / n);
            double y1, z1;
            Dwqb_Outline_Point(t, &seg, &y1, &z1);
            double p1 = (seg.s1 + seg.s2) / 2.0 + t * (seg.s2 - seg.s1) / 2.0;
            if (!_Clip_Piece(w, y0, z0, p0, y1, z1, p1)) {
                /* a straight segment's stop ends the walk, an arc's only the arc */
                if (!arc)
                    return 0;
                break;
            }
            y0 = y1;
            z0 = z1;
            p0 = p1;
        }
    }
    return 1;
}

/* ---- extreme unit normal stresses over a line's outline ---- */

static void _Widen(StressQuery* q, double y, double z)
{
    double c[3];
    /* a given point is absolute, the shear centre and the centroid are
       referred to through their reference codes */
    int code = q->reference == 1 ? 0 : (q->reference == 2 ? 2 : 1);
    double yr = q->reference == 1 ? q->y : 0.0, zr = q->reference == 1 ? q->z : 0.0;
    if (q->axis_mode == 1)
        Dwqb_Unit_Normal_Stress(y, z, code, yr, zr, 0, q->angle, c);
    else
        Dwqb_Unit_Normal_Stress(y, z, code, yr, zr, 1, 0.0, c);
    for (int k = 0; k < 3; k++) {
        if (!q->first_done) {
            q->min[k] = q->max[k] = c[k];
        } else {
            q->min[k] = std::fmin(q->min[k], c[k]);
            q->max[k] = std::fmax(q->max[k], c[k]);
        }
    }
    q->first_done = 1;
}

int _Line_Extreme_Unit_Stresses(DwqbLine* line, int kind, void* query)
{
    (void)kind;
    StressQuery* q = (StressQuery*)query;
    if (q == nullptr || line == nullptr || line->type == 1 || !DWQB_MODEL.have_totals)
        return 1;
    for (const DwqbOutlineSegment& seg : line->outline) {
        if (!Outline_Segment_Counts(&seg))
            continue;
        if (!(seg.flags & OUTLINE_ARC)) {
            _Widen(q, seg.y1, seg.z1);
            _Widen(q, seg.y2, seg.z2);
            continue;
        }
        int n = Outline_Arc_Points(&seg);
        for (int k = 0; k <= n; k++) {
            double y, z;
            Dwqb_Outline_Point(k == 0 ? -1.0 : (k == n ? 1.0 : -1.0 + k * (2.0 / n)), &seg, &y, &z);
            _Widen(q, y, z);
        }
    }
    return 1;
}

/* ---- line records ---- */

/* Mean warping ordinate about the shear centre, weighted by the thickness
   (five Gauss points on up to four pieces of the line). */
static double _Mean_Warping_Ordinate(const DwqbLine* l)
{
    const DwqbGeometry& g = l->geom;
    int n = g.nseg < 1 ? 1 : (g.nseg > 4 ? 4 : g.nseg);
    double sum = 0.0, weight = 0.0;
    for (int j = 0; j < n; j++) {
        for (int i = 0; i < 5; i++) {
            double s = (2.0 * j + 1.0 + GAUSS_X[i]) / n - 1.0;
            double w = GAUSS_W[i] * _Half_Thickness(g, s);
            double v[5] = {0, 0, 0, 0, 0};
            Line_Unit_Warping_Values(l, 2, v, s, 0.0, 0.0, 0);
            sum += w * v[0];
            weight += w;
        }
    }
    return weight != 0.0 ? sum / weight : 0.0;
}

int Fill_Line_Record(const DwqbLine* L, LineRecord* R)
{
    if (L == nullptr || R == nullptr)
        return 0;
    const DwqbModel& m = DWQB_MODEL;
    const DwqbGeometry& g = L->geom;
    R->id = L->id;
    R->type = L->type;
    R->dir = g.dir;
    R->length = g.len;
    const ResultNode* node = L->result;
    if (node == nullptr)
        return 1;
    SectionValues v;
    std::memset(&v, 0, sizeof v);
    Calc_Section_Values((ResultNode*)node, node->sums, &v);
    R->y = v.y_s;
    R->z = v.z_s;
    R->f1 = node->sums[RS_SHEAR];
    R->f2 = node->sums[RS_SHEAR + 1];
    R->f3 = node->sums[RS_SHEAR + 2];
    R->f4 = node->sums[RS_SHEAR + 3];
    R->g1 = node->sums[RS_WSHEAR];
    R->g2 = node->sums[RS_WSHEAR + 1];
    if (m.root != nullptr) {
        double IT = m.root->sums[RS_IT_OPEN] + m.root->sums[RS_IT_CELL];
        if (IT > 0.0)
            R->m = node->sums[RS_IT_OPEN] / IT;
    }
    const double q = node->lv[LV_Q_TORSION];
    R->h1 = g.cos * g.len * q;
    R->h2 = g.sin * g.len * q;
    const double A = v.A;
    R->w = A;
    if (A > 0.0) {
        R->inv_A1 = R->inv_A2 = 1.0 / A;
        R->omega = _Mean_Warping_Ordinate(L);
    }
    const double t_mean = L->t_mean;
    if (t_mean > 0.0 && A > 0.0) {
        double t = std::fmin(t_mean, A / t_mean);
        double d = t * (2.0 * A - t * t);
        if (d > 0.0)
            R->k = 4.0 / d;
    }
    if (g.len > 0.0)
        R->A_per_length = A / g.len;

    /* a circular line is also described by sub-arcs of at most 1/16 of a
       full circle */
    if (g.nseg > 1) {
        int N = (int)(5.092958178940651 * std::fabs(g.phi) + 0.5);
        if (N > 1) {
            LineRecordList* list = (LineRecordList*)Dwqb_Alloc(
                SOURCE, __LINE__, sizeof(LineRecordList) + (size_t)N * sizeof(LineRecord));
            if (list != nullptr) {
                list->items = (LineRecord*)(list + 1);
                list->count = list->capacity = N;
                for (int k = 0; k < N; k++) {
                    LineRecord& r = list->items[k];
                    std::memset(&r, 0, sizeof r);
                    double sa = -1.0 + 2.0 * k / N, sb = -1.0 + 2.0 * (k + 1) / N;
                    double ya, za, yb, zb;
                    Line_Centre_Point(L, sa, &ya, &za);
                    Line_Centre_Point(L, sb, &yb, &zb);
                    Line_Centre_Point(L, (sa + sb) / 2.0, &r.y, &r.z);
                    r.id = L->id;
                    r.type = L->type;
                    r.dir = std::atan2(zb - za, yb - ya);
                    r.w = R->w / N;
                    r.f1 = R->f1 / N;
                    r.f2 = R->f2 / N;
                    r.f3 = R->f3 / N;
                    r.f4 = R->f4 / N;
                    r.g1 = R->g1 / N;
                    r.g2 = R->g2 / N;
                    r.m = R->m / N;
                    r.inv_A1 = R->inv_A1 / N;
                    r.inv_A2 = R->inv_A2 / N;
                    r.k = R->k / N;
                    r.length = R->length / N;
                    r.h1 = std::cos(r.dir) * r.length * q;
                    r.h2 = std::sin(r.dir) * r.length * q;
                    r.omega = R->omega;
                    r.A_per_length = R->A_per_length;
                }
                R->sub = list;
            }
        }
    }
    return 1;
}

int Get_Line_Record(const DwqbLine* line, LineRecord* record)
{
    if (record == nullptr)
        return 0;
    std::memset(record, 0, sizeof *record);
    if (line == nullptr)
        return 0;
    return Fill_Line_Record(line, record);
}

int _Append_Line_Record(DwqbEdge* edge, void* data)
{
    LineRecordList* list = (LineRecordList*)data;
    if (edge == nullptr || edge->line == nullptr || list == nullptr)
        return 1;
    if (list->items == nullptr || list->count >= list->capacity)
        return 0;
    LineRecord* r = &list->items[list->count];
    /* a reused slot gives back the sub-arcs of its former line */
    Free_Line_Resultant_Children(r);
    std::memset(r, 0, sizeof *r);
    Fill_Line_Record(edge->line, r);
    list->count++;
    return 1;
}

int Get_Line_Data(int id, int* type, int* from_id, int* to_id, int* left_flags, int* right_flags,
                  double* t_from, double* t_to, double* t_mean, double* length)
{
    const DwqbLine* l = Dwqb_Find_Line(id);
    if (l == nullptr)
        return 0;
    if (type != nullptr)
        *type = l->type;
    if (from_id != nullptr)
        *from_id = l->from != nullptr ? l->from->id : 0;
    if (to_id != nullptr)
        *to_id = l->to != nullptr ? l->to->id : 0;
    if (left_flags != nullptr)
        *left_flags = l->left_flags;
    if (right_flags != nullptr)
        *right_flags = l->right_flags;
    if (t_from != nullptr)
        *t_from = l->t_from;
    if (t_to != nullptr)
        *t_to = l->t_to;
    if (t_mean != nullptr)
        *t_mean = l->t_mean;
    if (length != nullptr)
        *length = l->length;
    return 1;
}

/* Section polygons from the plate outlines of the element model, traced
   through the nodes as the faces of a planar graph, and the member's 3-D
   faces. */
#include "sketches/section_faces.h"

#include <cmath>
#include <vector>

#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_stress.h"
#include "sketches/polygon_store.h"
#include "sketches/section_model.h"

/* The centroid of the section the engine has just computed (entries 23
   and 24 of its result summary); 0 when it has no computed section. */
static int _Computed_Centroid(double* y_s, double* z_s)
{
    ResultSummary summary;
    if (!Dwqb_Get_Result_Summary(&summary))
        return 0;
    *y_s = summary.v[23];
    *z_s = summary.v[24];
    return 1;
}

static bool _Used(const DwqbOutlineSegment& seg)
{
    return (seg.flags & OUTLINE_SET) && !(seg.flags & OUTLINE_EMPTY);
}

/* Points of one segment by the arc mode: their count, and the parameter
   step (held in single precision, as the exchange has always formed it).
   The faces (segments 2 and 7) of an arc line get finer steps than the
   fillets; arcs of two pieces or fewer give their start point only. */
static int _Chain_Points(const DwqbOutlineSegment& seg, int index, int mode, float* step)
{
    int k = seg.npieces;
    bool face = index == 2 || index == 7;
    int n;
    if (!(seg.flags & OUTLINE_ARC) || k < 2)
        n = 1;
    else if (face && mode == 1)
        n = 2 * k;
    else if (face && mode == 2)
        n = 6;
    else if (!face && (mode == 0 || mode == 2))
        n = 2;
    else
        n = k;
    if (n == 1)
        *step = 0.0f;
    else if (face && mode == 2)
        *step = (float)(1.0 / 3.0);
    else if (n == 2 && !face)
        *step = 1.0f;
    else
        *step = (float)(2.0 / n);
    return n;
}

void Add_Element_Outline_Chain(int element, const DwqbOutlineSegment* outline, int arc_mode, double y_s,
                               double z_s)
{
    if (outline == nullptr)
        return;
    for (int i = 0; i < 10; i++) {
        /* the pieces from the nodes (0 and 5) are borders, not contour */
        if (i == 0 || i == 5 || !_Used(outline[i]))
            continue;
        int slot = 2 * element + (i > 5 ? 1 : 0);
        float step;
        int n = _Chain_Points(outline[i], i, arc_mode, &step);
        for (int j = 0; j < n; j++) {
            double y, z;
            Dwqb_Outline_Point(-1.0 + j * (double)step, &outline[i], &y, &z);
            double mark = arc_mode == 2 && (j & 1) ? 1.0 : 0.0;     /* an arc midpoint */
            Append_Polygon_Slot_Point(slot, y - y_s, z - z_s, mark);
        }
    }
}

int Load_Section_Outline_Chains(SectionElementModel* model, int arc_mode)
{
    if (model == nullptr)
        return 0;
    Load_Section_Model(model);
    double y_s, z_s;
    if (!_Computed_Centroid(&y_s, &z_s))
        return 0;
    int slots = 2 * model->element_count;
    Init_Polygon_Store(slots, arc_mode);
    /* the slots follow from the element index, so that an element without
       an outline (or without its sixth segment) moves no other element */
    for (int i = 0; i < model->element_count; i++)
        Add_Element_Outline_Chain(i, Dwqb_Get_Line_Outline(i), arc_mode, y_s, z_s);
    return slots;
}

int Build_Section_Polygons(SectionElementModel* model, int arc_mode)
{
    Free_Polygon_Store();
    if (Load_Section_Outline_Chains(model, arc_mode) == 0)
        return 0;
    return Assemble_Section_Polygons(model, arc_mode);
}

/* ---- Assembly ---- */

struct _NodeRecord {
    int side;                          /* 0 the element starts here, 1 it ends here */
    int element;
    double angle;
};

/* Direction in which an element leaves its start node (side 0), or runs
   from its end node back toward its start (side 1): the chord, or for an
   arc the tangent at the node. */
static double _Direction_Angle(const SectionElementModel* model, int element, int side)
{
    const SectionModelElement* e = model->elements[element];
    const SectionModelNode* P = model->nodes[e->start];
    const SectionModelNode* Q = model->nodes[e->end];
    double dy = Q->y - P->y, dz = Q->z - P->z, f = e->rise;
    double c = std::sqrt(dy * dy + dz * dz);
    double ty, tz;
    if (f == 0.0 || c == 0.0) {
        ty = side == 0 ? dy : -dy;
        tz = side == 0 ? dz : -dz;
    } else {
        double r = (f * f + c * c / 4) / (2 * f);
        double cy = (P->y + Q->y) / 2 + (r - f) * dz / c;
        double cz = (P->z + Q->z) / 2 + (r - f) * (-dy) / c;
        const SectionModelNode* N = side == 0 ? P : Q;
        double ry = N->y - cy, rz = N->z - cz;
        /* the tangent of travel from start to end; back at the end */
        double sign = (f > 0 ? 1.0 : -1.0) * (side == 0 ? 1.0 : -1.0);
        ty = sign * rz;
        tz = -sign * ry;
    }
    return std::atan2(tz, ty);
}

/* The slot whose chain continues the chain of slot u at the node where it
   ends: the next element side in ascending angle; -1 when none. */
static int _Turn(const SectionElementModel* model, int u)
{
    int element = u / 2;
    const SectionModelElement* e = model->elements[element];
    int node = u % 2 == 0 ? e->end : e->start;
    int wanted = model->nodes[node]->use_count;
    std::vector<_NodeRecord> records;
    for (int k = 0; k < model->element_count && (int)records.size() < wanted; k++) {
        const SectionModelElement* ek = model->elements[k];
        if (ek->start == node)
            records.push_back({0, k, _Direction_Angle(model, k, 0)});
        if (ek->end == node && (int)records.size() < wanted)
            records.push_back({1, k, _Direction_Angle(model, k, 1)});
    }
    /* exchange sort: equal angles keep their order */
    for (size_t i = 0; i < records.size(); i++)
        for (size_t j = 0; j + 1 < records.size() - i; j++)
            if (records[j].angle > records[j + 1].angle) {
                _NodeRecord t = records[j];
                records[j] = records[j + 1];
                records[j + 1] = t;
            }
    for (size_t i = 0; i < records.size(); i++)
        if (records[i].element == element) {
            const _NodeRecord& next = records[(i + 1) % records.size()];
            return next.side + 2 * next.element;
        }
    return -1;
}

static double _Distance2(const PolygonPoint* a, const PolygonPoint* b)
{
    double dy = a->y - b->y, dz = a->z - b->z;
    return dy * dy + dz * dz;
}

static PolygonPoint* _Tail(PolygonPoint* p)
{
    while (p && p->next)
        p = p->next;
    return p;
}

/* Links the chain starting in slot v with its continuations until it is
   closed. A walk that meets no way back (a model whose outlines do not
   fit together) stops after every slot has had its turns and leaves the
   chain open. */
static void _Close_Chain(const SectionElementModel* model, int v)
{
    int slots = Get_Polygon_Slot_Count();
    int u = v;
    for (int turns = 0; turns < 4 * slots + 4; turns++) {
        int w = _Turn(model, u);
        if (w < 0 || w >= slots)
            return;
        PolygonPoint* H = Get_Polygon_Slot(w);
        if (H == nullptr) {
            u = w;                     /* as if its chain had been followed */
            continue;
        }
        PolygonPoint* T = _Tail(Get_Polygon_Slot(v));
        if (_Distance2(T, H) < 1e-6) {
            if (w == v)
                return;
            Remove_Polygon_Slot_Point(w, H);
            Append_Polygon_Slot_List(v, Take_Polygon_Slot(w));
        } else {
            if (w == v) {
                Append_Polygon_Slot_Point(v, H->y, H->z, 0.0);
                return;
            }
            Append_Polygon_Slot_List(v, Take_Polygon_Slot(w));
        }
        u = w;
    }
}

/* Consecutive points closer than 1e-5 are one: the first stays. */
static void _Merge_Close_Points(int slot)
{
    PolygonPoint* p = Get_Polygon_Slot(slot);
    while (p && p->next) {
        if (_Distance2(p, p->next) < 1e-10)
            Remove_Polygon_Slot_Point(slot, p->next);
        else
            p = p->next;
    }
}

/* Mode 2: an arc midpoint P between A and B becomes the rise of the arc
   segment from A to B (its distance from the chord, positive to the left).
   A mark without both neighbours (an open chain) is no rise. */
static void _Arcs_From_Midpoints(int slot)
{
    PolygonPoint* p = Get_Polygon_Slot(slot);
    while (p) {
        PolygonPoint* next = p->next;
        if (p->s > 0 && p->prev && p->next) {
            PolygonPoint* A = p->prev;
            PolygonPoint* B = p->next;
            double by = B->y - A->y, bz = B->z - A->z;
            double ab = std::sqrt(by * by + bz * bz);
            A->s = ab > 0 ? ((p->z - A->z) * by - (p->y - A->y) * bz) / ab : 0.0;
            Remove_Polygon_Slot_Point(slot, p);
        } else if (p->s > 0) {
            p->s = 0.0;
        }
        p = next;
    }
}

int Assemble_Section_Polygons(SectionElementModel* model, int arc_mode)
{
    if (model == nullptr)
        return 0;
    int slots = Get_Polygon_Slot_Count();
    if (slots > 2 * model->element_count)
        slots = 2 * model->element_count;
    for (int v = 0; v <= slots - 2; v++)
        if (Get_Polygon_Slot(v))
            _Close_Chain(model, v);
    for (int v = 0; v < slots; v++) {
        _Merge_Close_Points(v);
        if (arc_mode == 2)
            _Arcs_From_Midpoints(v);
    }
    return Finish_Polygon_Slots();
}

/* ---- 3-D faces ---- */

struct _Frame {
    const double* start;
    const double* end;
    const double* ex;
    const double* ey;
    const double* ez;
};

static void _Point_3D(const _Frame& f, const double* base, double y, double z, double out[3])
{
    for (int i = 0; i < 3; i++)
        out[i] = base[i] + 0.01 * (y * f.ey[i] + z * f.ez[i]);
}

/* Unit normal of the edge P -> Q in the section plane, (0, 0) for an edge
   of no length. */
static bool _Edge_Normal(const PolygonPoint* P, const PolygonPoint* Q, double* ny, double* nz)
{
    double dy = Q->y - P->y, dz = Q->z - P->z;
    double l = std::sqrt(dy * dy + dz * dz);
    if (l == 0.0) {
        *ny = *nz = 0.0;
        return false;
    }
    *ny = dz / l;
    *nz = -dy / l;
    return true;
}

static void _Vertex(FILE* file, int flag, const double p[3], const double n[3])
{
    std::fprintf(file, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p[0], p[1], p[2], n[0], n[1], n[2]);
}

/* The points of a closed polygon without its repeated last point. */
static std::vector<const PolygonPoint*> _Points(const PolygonInfo* info)
{
    std::vector<const PolygonPoint*> v;
    const PolygonPoint* p = info->first;
    for (int j = 0; j < info->segments && p; j++, p = p->next)
        v.push_back(p);
    return v;
}

static void _Side_Faces(FILE* file, const _Frame& f, int attribute, const PolygonInfo* info)
{
    std::vector<const PolygonPoint*> pts = _Points(info);
    size_t n = pts.size();
    for (size_t j = 0; j < n; j++) {
        const PolygonPoint* P = pts[j];
        const PolygonPoint* Q = pts[(j + 1) % n];
        double ny, nz;
        _Edge_Normal(P, Q, &ny, &nz);
        double normal[3];
        for (int i = 0; i < 3; i++)
            normal[i] = 0.01 * (ny * f.ey[i] + nz * f.ez[i]);
        std::fprintf(file, "4 %d 1\n", attribute);
        std::fprintf(file, "%.5f %.5f %.5f\n", normal[0], normal[1], normal[2]);
        const double zero[3] = {0, 0, 0};
        double a[3];
        _Point_3D(f, f.start, P->y, P->z, a);
        _Vertex(file, 0, a, zero);
        _Point_3D(f, f.start, Q->y, Q->z, a);
        _Vertex(file, 0, a, zero);
        _Point_3D(f, f.end, Q->y, Q->z, a);
        _Vertex(file, 0, a, zero);
        _Point_3D(f, f.end, P->y, P->z, a);
        _Vertex(file, 0, a, zero);
    }
}

/* Vertices of one polygon on an end face (dir -1 start, +1 end); the first
   point takes first_flag. */
static void _Face_Vertices(FILE* file, const _Frame& f, const double* base, double dir, const PolygonInfo* info,
                           int first_flag)
{
    std::vector<const PolygonPoint*> pts = _Points(info);
    size_t n = pts.size();
    for (size_t j = 0; j < n; j++) {
        double ny, nz, normal[3], p[3];
        bool edge = _Edge_Normal(pts[j], pts[(j + 1) % n], &ny, &nz);
        for (int i = 0; i < 3; i++)
            normal[i] = edge ? 0.01 * ((ny * f.ey[i] + nz * f.ez[i]) + dir * f.ex[i]) / std::sqrt(2.0)
                             : 0.01 * dir * f.ex[i];
        _Point_3D(f, base, pts[j]->y, pts[j]->z, p);
        _Vertex(file, j == 0 ? first_flag : 1, p, normal);
    }
}

static void _End_Face(FILE* file, const _Frame& f, int attribute, const PolygonGroup* g, const double* base,
                      double dir)
{
    int count = 0;
    for (const PolygonInfo* info = g->outer; info; info = info->next)
        count += info->segments;
    if (g->holes > 0)
        count += 1 + 2 * g->holes;
    std::fprintf(file, "%d %d 0\n", count, attribute);
    std::fprintf(file, "%.5f %.5f %.5f\n", 0.01 * dir * f.ex[0], 0.01 * dir * f.ex[1], 0.01 * dir * f.ex[2]);
    _Face_Vertices(file, f, base, dir, g->outer, 1);
    if (g->holes == 0)
        return;
    const double zero[3] = {0, 0, 0};
    double outer_first[3], p[3];
    _Point_3D(f, base, g->outer->first->y, g->outer->first->z, outer_first);
    _Vertex(file, 0, outer_first, zero);
    for (const PolygonInfo* hole = g->outer->next; hole; hole = hole->next) {
        _Face_Vertices(file, f, base, dir, hole, 999);
        _Point_3D(f, base, hole->first->y, hole->first->z, p);
        _Vertex(file, 0, p, zero);
        _Vertex(file, 999, outer_first, zero);
    }
}

void Write_Section_Model_3D(SectionElementModel* model, FILE* file, int attribute, int arc_mode,
                            const double* start, const double* end, const double* frame)
{
    if (file == nullptr || start == nullptr || end == nullptr || frame == nullptr)
        return;
    if (model != nullptr) {
        Free_Polygon_Store();
        if (Load_Section_Outline_Chains(model, arc_mode) == 0)
            return;
        Assemble_Section_Polygons(model, arc_mode);
    }
    _Frame f = {start, end, frame, frame + 3, frame + 6};
    int groups = Get_Polygon_Group_Count();
    for (int g = 0; g < groups; g++)
        for (const PolygonInfo* info = Get_Polygon_Group(g)->outer; info; info = info->next)
            _Side_Faces(file, f, attribute, info);
    for (int g = 0; g < groups; g++)
        _End_Face(file, f, attribute, Get_Polygon_Group(g), start, -1.0);
    for (int g = 0; g < groups; g++)
        _End_Face(file, f, attribute, Get_Polygon_Group(g), end, 1.0);
}

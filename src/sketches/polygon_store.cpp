/* The program-wide polygon store of cross-section outlines. */
#include "sketches/polygon_store.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "itools/tolm.h"

namespace {

int SLOTS = 0;
int MODE = 0;
int CURRENT = 0;                        /* 1-based slot being filled; negative once closed */
PolygonPoint** HEADS = nullptr;         /* while polygons are being built */
PolygonInfo* INFOS = nullptr;           /* one per slot */
PolygonGroup* GROUPS = nullptr;
int GROUP_COUNT = 0;
double TOTAL_AREA = 0.0;
double Y_MIN = 0.0, Y_MAX = 0.0, Z_MIN = 0.0, Z_MAX = 0.0;

}

static void _Free_List(PolygonPoint* p)
{
    while (p) {
        PolygonPoint* next = p->next;
        Free_Memory(&p);
        p = next;
    }
}

static PolygonPoint* _Last(PolygonPoint* p)
{
    while (p && p->next)
        p = p->next;
    return p;
}

static PolygonPoint* _New_Point(double y, double z, double s)
{
    PolygonPoint* p = (PolygonPoint*)Calloc_Memory(sizeof(PolygonPoint));
    p->y = y;
    p->z = z;
    p->s = s;
    return p;
}

/* Heads are released once the polygons are grouped; a slot that was never
   closed takes its points with it. */
static void _Release_Heads()
{
    if (!HEADS)
        return;
    for (int i = 0; i < SLOTS; i++)
        if (HEADS[i] && (!INFOS || INFOS[i].first != HEADS[i]))
            _Free_List(HEADS[i]);
    Free_Memory(&HEADS);
}

void Free_Polygon_Store(void)
{
    _Release_Heads();
    if (INFOS) {
        for (int i = 0; i < SLOTS; i++)
            _Free_List(INFOS[i].first);
        Free_Memory(&INFOS);
    }
    Free_Memory(&GROUPS);
    SLOTS = 0;
    CURRENT = 0;
    GROUP_COUNT = 0;
    TOTAL_AREA = 0.0;
    Y_MIN = Y_MAX = Z_MIN = Z_MAX = 0.0;
}

int Init_Polygon_Store(int slots, int mode)
{
    Free_Polygon_Store();
    if (slots < 0)
        return 0;
    MODE = mode;
    if (slots > 0) {
        HEADS = (PolygonPoint**)Calloc_Memory((size_t)slots * sizeof(PolygonPoint*));
        INFOS = (PolygonInfo*)Calloc_Memory((size_t)slots * sizeof(PolygonInfo));
    }
    SLOTS = slots;
    return 1;
}

void Next_Polygon(void)
{
    CURRENT = (CURRENT < 0 ? -CURRENT : CURRENT) + 1;
}

PolygonPoint* Append_Polygon_Slot_Point(int slot, double y, double z, double s)
{
    if (!HEADS || slot < 0 || slot >= SLOTS)
        return nullptr;
    PolygonPoint* p = _New_Point(y, z, s);
    PolygonPoint* last = _Last(HEADS[slot]);
    p->prev = last;
    if (last)
        last->next = p;
    else
        HEADS[slot] = p;
    return p;
}

PolygonPoint* Add_Polygon_Point(double y, double z, double s)
{
    if (CURRENT < 1 || CURRENT > SLOTS)
        return nullptr;
    return Append_Polygon_Slot_Point(CURRENT - 1, y, z, s);
}

double Circular_Segment_Area(double y1, double z1, double y2, double z2, double f)
{
    double dy = y2 - y1, dz = z2 - z1;
    double c2 = dy * dy + dz * dz;
    if (c2 < 1e-8 || f == 0.0)
        return 0.0;
    double c = std::sqrt(c2), af = std::fabs(f);
    double sign = f < 0 ? 1.0 : -1.0;
    if (std::fabs(c - 2 * af) / c < 0.0001)
        return sign * f * f * 1.570796327;          /* half circle */
    double r = (c2 / 4 + f * f) / (2 * af);
    double w = std::sqrt(std::fmax(0.0, r * r - c2 / 4));
    double alpha = std::asin(std::fmin(1.0, c / (2 * r)));
    if (af < c / 2)
        return sign * (alpha * r * r - w * c / 2);
    return sign * (r * r * 3.141592654 - alpha * r * r + w * c / 2);
}

/* Cross products of the segments plus their circular segments. */
static double _List_Area(const PolygonPoint* first)
{
    double a = 0.0;
    for (const PolygonPoint* p = first; p && p->next; p = p->next) {
        const PolygonPoint* q = p->next;
        a += 0.5 * (p->y * q->z - q->y * p->z);
        if (p->s != 0.0)
            a += Circular_Segment_Area(p->y, p->z, q->y, q->z, p->s);
    }
    return a;
}

static int _Segment_Count(const PolygonPoint* first)
{
    int n = 0;
    for (const PolygonPoint* p = first; p; p = p->next)
        n++;
    return n > 0 ? n - 1 : 0;
}

/* Reverses the list; each point takes the negated rise of its old
   predecessor (the old first point that of the old last). Returns the new
   first point. */
static PolygonPoint* _Reverse(PolygonPoint* first)
{
    std::vector<PolygonPoint*> p;
    for (PolygonPoint* q = first; q; q = q->next)
        p.push_back(q);
    size_t n = p.size();
    std::vector<double> rise(n);
    for (size_t i = 0; i < n; i++)
        rise[i] = -(i > 0 ? p[i - 1]->s : p[n - 1]->s);
    for (size_t i = 0; i < n; i++) {
        p[i]->s = rise[i];
        PolygonPoint* t = p[i]->next;
        p[i]->next = p[i]->prev;
        p[i]->prev = t;
    }
    return p[n - 1];
}

/* The arc from P to its successor with rise P->s as chords lying slightly
   outside the arc: k + 1 chords with k = central angle / 15 degrees + 1
   (mode 0) or / 6 degrees + 1 (mode 1). */
static void _Subdivide_Arc(PolygonPoint* P, int mode)
{
    PolygonPoint* Q = P->next;
    double s = P->s;
    double dy = Q->y - P->y, dz = Q->z - P->z;
    double c = std::sqrt(dy * dy + dz * dz);
    P->s = 0.0;
    if (c <= 0.0)
        return;
    double r = (4 * s * s + c * c) / (8 * s);
    double cy = (P->y + Q->y) / 2 + (s - r) * (-dz) / c;
    double cz = (P->z + Q->z) / 2 + (s - r) * dy / c;
    double theta = 2 * std::atan2(c / 2, r - s);
    if (s < 0)
        theta = 6.283185307178 - theta;
    /* chords of at most 15 (mode 0) or 6 degrees; the count is taken with
       a hair of tolerance, so that an arc of exactly 90 degrees gets its
       8 or 17 chords whichever way it bulges (the 2 pi above is short by
       2e-12) */
    double degrees = theta * 180.0 / 3.141592653589793;
    int k = (int)(degrees * (mode == 0 ? 1.0 / 15 : 1.0 / 6) + 1 + 1e-9);
    if (k < 1)
        k = 1;
    double delta = theta / (k + 1);
    if (s > 0)
        delta = -delta;
    double f = (delta / std::sin(delta) - 1) / 2 + 1;
    double vy = (P->y - cy) * f, vz = (P->z - cz) * f;
    double cd = std::cos(delta), sd = std::sin(delta);
    PolygonPoint* before = P;
    for (int i = 0; i < k; i++) {
        double ty = vy * cd - vz * sd, tz = vy * sd + vz * cd;
        vy = ty;
        vz = tz;
        PolygonPoint* n = _New_Point(cy + vy, cz + vz, 0.0);
        n->prev = before;
        n->next = before->next;
        before->next->prev = n;
        before->next = n;
        before = n;
    }
}

void Close_Polygon(int orientation)
{
    if (CURRENT < 1 || CURRENT > SLOTS || !HEADS || !HEADS[CURRENT - 1])
        return;
    int slot = CURRENT - 1;
    PolygonPoint* first = HEADS[slot];
    Append_Polygon_Slot_Point(slot, first->y, first->z, first->s);
    double area = _List_Area(first);
    if ((orientation > 0 && area < 0) || (orientation < 0 && area > 0)) {
        first = _Reverse(first);
        HEADS[slot] = first;
        area = -area;
    }
    if (MODE < 2)
        for (PolygonPoint* p = first; p && p->next; p = p->next)
            if (p->s != 0.0) {
                PolygonPoint* q = p->next;
                _Subdivide_Arc(p, MODE);
                p = q->prev;            /* go on behind the new points */
            }
    INFOS[slot].segments = _Segment_Count(first);
    INFOS[slot].area = area;
    INFOS[slot].first = first;
    INFOS[slot].next = nullptr;
    CURRENT = -CURRENT;
}

/* A coordinate in whole thousandths, truncated; held within what 64 bits
   carry (a section never comes near), a value that is not a number as 0. */
static int64_t _Thousandths(double v)
{
    double t = v * 1000.0;
    if (!(t == t))
        return 0;
    if (t > 4e18)
        t = 4e18;
    if (t < -4e18)
        t = -4e18;
    return (int64_t)t;
}

/* Integer thousandths (64 bits: no overflow for large coordinates). The
   point counts as outside within one thousandth of a corner; otherwise a
   ray at z + 0.5 thousandths towards smaller y counts the edges it
   crosses. */
static int Point_In_Polygon(const PolygonPoint* first, double y, double z)
{
    int64_t py = _Thousandths(y), pz = _Thousandths(z);
    int crossings = 0;
    for (const PolygonPoint* p = first; p; p = p->next) {
        int64_t ay = _Thousandths(p->y), az = _Thousandths(p->z);
        if (ay - py <= 1 && py - ay <= 1 && az - pz <= 1 && pz - az <= 1)
            return 0;
    }
    /* the ray lies at pz + 0.5: doubled coordinates keep it an integer */
    int64_t rz2 = 2 * pz + 1;
    for (const PolygonPoint* p = first; p && p->next; p = p->next) {
        const PolygonPoint* q = p->next;
        int64_t ay = _Thousandths(p->y), az = _Thousandths(p->z);
        int64_t by = _Thousandths(q->y), bz = _Thousandths(q->z);
        int64_t lo = az < bz ? az : bz, hi = az < bz ? bz : az;
        if (!(2 * lo < rz2 && rz2 < 2 * hi))
            continue;
        /* y of the edge at the ray, compared without division */
        double yc = (double)ay + (double)(by - ay) * ((double)rz2 / 2.0 - (double)az) / (double)(bz - az);
        if ((double)py > yc)
            crossings++;
    }
    return crossings & 1;
}

static void _Bounds_Of(const PolygonPoint* p, bool* any)
{
    for (; p; p = p->next) {
        if (!*any) {
            Y_MIN = Y_MAX = p->y;
            Z_MIN = Z_MAX = p->z;
            *any = true;
        }
        Y_MIN = std::fmin(Y_MIN, p->y);
        Y_MAX = std::fmax(Y_MAX, p->y);
        Z_MIN = std::fmin(Z_MIN, p->z);
        Z_MAX = std::fmax(Z_MAX, p->z);
    }
}

int Group_Polygons(void)
{
    Free_Memory(&GROUPS);
    GROUP_COUNT = 0;
    TOTAL_AREA = 0.0;
    bool any = false;
    int outer = 0;
    for (int i = 0; i < SLOTS; i++) {
        if (!INFOS[i].first)
            continue;
        _Bounds_Of(INFOS[i].first, &any);
        INFOS[i].next = nullptr;
        if (INFOS[i].area > 0)
            outer++;
    }
    if (outer == 0)
        return 0;
    GROUPS = (PolygonGroup*)Calloc_Memory((size_t)outer * sizeof(PolygonGroup));
    for (int i = 0; i < SLOTS; i++)
        if (INFOS[i].first && INFOS[i].area > 0) {
            PolygonGroup& g = GROUPS[GROUP_COUNT++];
            g.holes = 0;
            g.area = INFOS[i].area;
            g.outer = &INFOS[i];
            TOTAL_AREA += g.area;
        }
    /* A hole goes to the smallest outer polygon around its first point, so
       that in nested outlines it belongs to the innermost one only. */
    for (int i = 0; i < SLOTS; i++) {
        PolygonInfo* hole = &INFOS[i];
        if (!hole->first || hole->area >= 0)
            continue;
        PolygonGroup* best = nullptr;
        for (int g = 0; g < GROUP_COUNT; g++)
            if (Point_In_Polygon(GROUPS[g].outer->first, hole->first->y, hole->first->z) &&
                (!best || GROUPS[g].outer->area < best->outer->area))
                best = &GROUPS[g];
        if (!best)
            continue;
        PolygonInfo* last = best->outer;
        while (last->next)
            last = last->next;
        last->next = hole;
        best->holes++;
        best->area += hole->area;
        TOTAL_AREA += hole->area;
    }
    _Release_Heads();
    return GROUP_COUNT;
}

void Make_Circle_Polygon_Store(double diameter, int mode)
{
    Init_Polygon_Store(1, mode);
    double r = diameter / 2;
    int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    for (int i = 0; i < n; i++) {
        double a = 6.283185307 * i / n;
        Append_Polygon_Slot_Point(0, r * std::cos(a), r * std::sin(a), mode == 2 ? -r : 0.0);
    }
    Append_Polygon_Slot_Point(0, r, 0.0, mode == 2 ? -r : 0.0);
    INFOS[0].segments = n;
    INFOS[0].area = diameter * diameter * 0.785398;
    INFOS[0].first = HEADS[0];
    HEADS[0] = nullptr;
    Free_Memory(&HEADS);
    GROUPS = (PolygonGroup*)Calloc_Memory(sizeof(PolygonGroup));
    GROUPS[0].holes = 0;
    GROUPS[0].area = INFOS[0].area;
    GROUPS[0].outer = &INFOS[0];
    GROUP_COUNT = 1;
    TOTAL_AREA = INFOS[0].area;
    Y_MIN = Z_MIN = -r;
    Y_MAX = Z_MAX = r;
}

/* ---- Queries ---- */

int Get_Polygon_Group_Count(void)
{
    return GROUP_COUNT;
}

int Get_Polygon_Store_Bounds(double* y_min, double* y_max, double* z_min, double* z_max)
{
    if (GROUP_COUNT < 1)
        return 0;
    if (y_min) *y_min = Y_MIN;
    if (y_max) *y_max = Y_MAX;
    if (z_min) *z_min = Z_MIN;
    if (z_max) *z_max = Z_MAX;
    return 1;
}

const PolygonGroup* Get_Polygon_Group(int group)
{
    if (group < 0 || group >= GROUP_COUNT)
        return nullptr;
    return &GROUPS[group];
}

const PolygonInfo* Get_Polygon_Slot_Info(int slot)
{
    if (!INFOS || slot < 0 || slot >= SLOTS || !INFOS[slot].first)
        return nullptr;
    return &INFOS[slot];
}

int Get_Group_Hole_Count(int group)
{
    const PolygonGroup* g = Get_Polygon_Group(group);
    return g ? g->holes : 0;
}

static const PolygonInfo* _Group_Polygon(int group, int k)
{
    const PolygonGroup* g = Get_Polygon_Group(group);
    if (!g || k < 0)
        return nullptr;
    const PolygonInfo* info = g->outer;
    for (int i = 0; i < k && info; i++)
        info = info->next;
    return info;
}

int Get_Group_Polygon_Size(int group, int k)
{
    const PolygonInfo* info = _Group_Polygon(group, k);
    return info ? info->segments : 0;
}

int Get_Group_Polygon_Point(int group, int k, int j, double* y, double* z, double* s)
{
    const PolygonInfo* info = _Group_Polygon(group, k);
    if (!info || j < 0 || j >= info->segments)
        return 0;
    const PolygonPoint* p = info->first;
    for (int i = 0; i < j && p; i++)
        p = p->next;
    if (!p)
        return 0;
    if (y) *y = p->y;
    if (z) *z = p->z;
    if (s) *s = p->s;
    return 1;
}

void Get_Group_Polygon_Start(int group, int k, double* y, double* z, double* s)
{
    const PolygonInfo* info = _Group_Polygon(group, k);
    if (!info || !info->first || !info->first->next)
        return;
    if (y) *y = info->first->y;
    if (z) *z = info->first->z;
    if (s) *s = info->first->s;
}

/* ---- Print-list picture and trace ---- */

void Plot_Polygon_Groups(FILE* stream, double x1, double y1, double x2, double y2)
{
    double dy = Y_MAX - Y_MIN, dz = Z_MAX - Z_MIN;
    if (!stream || GROUP_COUNT < 1 || dy <= 0 || dz <= 0 || x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    Print_to_Stream(stream, " 4 2\n");
    double scale = std::fmin((x2 - x1) / dy, (y2 - y1) / dz);
    for (int g = 0; g < GROUP_COUNT; g++) {
        int k = 0;
        for (const PolygonInfo* info = GROUPS[g].outer; info; info = info->next, k++) {
            bool outer = k == 0;
            Print_to_Stream(stream, " 61\n");
            Print_to_Stream(stream, outer ? " 50 104 156 104\n" : " 50 255 255 255\n");
            Print_to_Stream(stream, " 59\n");
            Print_to_Stream(stream, outer ? " 20 33\n" : " 20  0\n");
            Print_to_Stream(stream, " 60\n");
            bool valid = info->first && info->segments > 0;
            Print_to_Stream(stream, " 18 %d\n", valid ? info->segments : 0);
            const PolygonPoint* p = info->first;
            for (int j = 0; valid && j < info->segments && p; j++, p = p->next)
                Print_to_Stream(stream, " %f %f\n", x1 + scale * (Y_MAX - p->y), y1 + scale * (Z_MAX - p->z));
            Print_to_Stream(stream, " 61\n");
            Print_to_Stream(stream, " 50 0 0 0\n");
            Print_to_Stream(stream, " 60\n");
            if (!valid)
                continue;
            p = info->first;
            for (int j = 0; j < info->segments && p && p->next; j++, p = p->next) {
                Print_to_Stream(stream, "1 %f %f", x1 + scale * (Y_MAX - p->y), y1 + scale * (Z_MAX - p->z));
                Print_to_Stream(stream, " %f %f\n", x1 + scale * (Y_MAX - p->next->y),
                                y1 + scale * (Z_MAX - p->next->z));
            }
        }
    }
}

void Dump_Polygon_Store(void)
{
    std::printf("---------------------------------------------------------\n");
    for (int i = 0; HEADS && i < SLOTS; i++) {
        if (!HEADS[i])
            continue;
        std::printf("TMP POLY %d:\n", i);
        int j = 0;
        for (const PolygonPoint* p = HEADS[i]; p; p = p->next, j++)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", j, p->y, p->z, p->s);
    }
}

/* ---- Slot access ---- */

int Get_Polygon_Slot_Count(void)
{
    return SLOTS;
}

int Get_Polygon_Store_Mode(void)
{
    return MODE;
}

PolygonPoint* Get_Polygon_Slot(int slot)
{
    if (!HEADS || slot < 0 || slot >= SLOTS)
        return nullptr;
    return HEADS[slot];
}

PolygonPoint* Take_Polygon_Slot(int slot)
{
    PolygonPoint* list = Get_Polygon_Slot(slot);
    if (list)
        HEADS[slot] = nullptr;
    return list;
}

void Append_Polygon_Slot_List(int slot, PolygonPoint* list)
{
    if (!list)
        return;
    if (!HEADS || slot < 0 || slot >= SLOTS) {
        _Free_List(list);
        return;
    }
    PolygonPoint* last = _Last(HEADS[slot]);
    list->prev = last;
    if (last)
        last->next = list;
    else
        HEADS[slot] = list;
}

void Remove_Polygon_Slot_Point(int slot, PolygonPoint* point)
{
    if (!point || !HEADS || slot < 0 || slot >= SLOTS)
        return;
    if (point->prev)
        point->prev->next = point->next;
    else
        HEADS[slot] = point->next;
    if (point->next)
        point->next->prev = point->prev;
    Free_Memory(&point);
}

int Finish_Polygon_Slots(void)
{
    for (int i = 0; HEADS && i < SLOTS; i++) {
        if (!HEADS[i])
            continue;
        INFOS[i].segments = _Segment_Count(HEADS[i]);
        INFOS[i].area = _List_Area(HEADS[i]);
        INFOS[i].first = HEADS[i];
        INFOS[i].next = nullptr;
    }
    return Group_Polygons();
}

/* Extension interface of the thin-walled engine and its small helpers: one
   handle of the embedding program's extension per key, released when the
   key changes or the model is cleared; the centre-line sampler, the
   contour sums and the steps of the line-resultant table. */
#include "qeltextr/dwqb_access.h"
#include "qeltextr/dwqb_internal.h"

#include <cmath>

/* ---- extension ---- */

static int _Full_Mode()
{
    const DwqbModel& m = DWQB_MODEL;
    return (m.desc.flags & DWQB_FLAG_FULL_MODE) || m.full_mode;
}

/* The release hook of the model's extension slot (Dwqb_Clear_Model). */
static void _Release_Extension_Handle(void* buffer)
{
    DwqbExtensionState* x = (DwqbExtensionState*)buffer;
    if (x->handle != 0 && x->ops != nullptr && x->ops->release != nullptr)
        x->ops->release(x->handle, x->ops->user);
    x->handle = 0;
    DWQB_MODEL.extension.buffer = nullptr;
}

const ExtensionOps* Dwqb_Set_Extension(const ExtensionOps* ops)
{
    DwqbExtensionState& x = DWQB_MODEL.extension_state;
    const ExtensionOps* previous = x.ops;
    x.ops = ops;
    return previous;
}

const ExtensionOps* Dwqb_Get_Extension()
{
    return DWQB_MODEL.extension_state.ops;
}

int32_t Dwqb_Extension_Handle(double* key)
{
    if (key == nullptr || !_Full_Mode())
        return 0;
    DwqbModel& m = DWQB_MODEL;
    DwqbExtensionState& x = m.extension_state;
    if (std::fabs(*key - x.key) > 1e-8) {
        if (x.handle != 0)
            _Release_Extension_Handle(&x);
        x.key = *key;
    } else {
        if (x.failed)
            return 0;
        if (x.handle != 0)
            return x.handle;
    }
    /* the flag stays set after a failed create: the same key is not tried
       again until it changes */
    x.failed = 1;
    if (x.ops == nullptr || x.ops->create == nullptr)
        return 0;
    int32_t handle = x.ops->create(key, x.ops->user);
    if (handle == 0)
        return 0;
    x.failed = 0;
    x.handle = handle;
    m.extension.buffer = &x;
    m.extension.release = _Release_Extension_Handle;
    return handle;
}

int32_t Dwqb_Current_Extension_Handle()
{
    const DwqbExtensionState& x = DWQB_MODEL.extension_state;
    return _Full_Mode() && !x.failed ? x.handle : 0;
}

int32_t Dwqb_Call_Extension(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f)
{
    const ExtensionOps* ops = DWQB_MODEL.extension_state.ops;
    if (ops == nullptr || ops->call == nullptr)
        return 0;
    return ops->call(a, b, c, d, e, f, ops->user);
}

/* ---- centre line ---- */

void Geometry_Centre_Point(const DwqbGeometry* g, double s, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (g != nullptr)
        Line_Geometry_Point(g, s, 0.0, &py, &pz);
    if (y != nullptr)
        *y = py;
    if (z != nullptr)
        *z = pz;
}

int Sample_Line_Curve(const DwqbGeometry* g, int n, CurveStep step, void* user)
{
    if (g == nullptr || step == nullptr)
        return 0;
    int m = n < 0 ? g->nseg : n;
    if (m < 1)
        m = 1;
    double y0 = g->y1, z0 = g->z1, t0 = -1.0;
    for (int i = 1; i < m; i++) {
        double t = i * (2.0 / m) - 1.0, y, z;
        Geometry_Centre_Point(g, t, &y, &z);
        if (!step(y0, z0, y, z, t0, t, user))
            return 0;
        y0 = y;
        z0 = z;
        t0 = t;
    }
    return step(y0, z0, g->y2, g->z2, t0, 1.0, user);
}

/* ---- contour sums ---- */

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2,
                                    ContourSums* c)
{
    c->A += Edge_Moment_Z(0, y1, z1, y2, z2);
    c->Sy += Edge_Moment_YZ(0, y1, z1, y2, z2);
    c->Sz += Edge_Moment_Z(1, y1, z1, y2, z2);
    if (c->started) {
        double gap = std::fabs(y1 - c->y_last) + std::fabs(z1 - c->z_last);
        if (gap > 1e-6)
            Dwqb_Message("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                         "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                         c->owner != nullptr ? *c->owner : 0, c->param, gap, s1, y1, z1, s2, y2, z2);
    } else {
        c->started = 1;
    }
    c->y_last = y2;
    c->z_last = z2;
    return 1;
}

/* ---- steps of the line-resultant table ---- */

void Spread_Line_Residuals(LineRecord* r, double c1, double c2, double c3, double c4)
{
    if (r == nullptr)
        return;
    if (r->sub != nullptr)
        for (int i = 0; i < r->sub->count; i++)
            Spread_Line_Residuals(&r->sub->items[i], c1, c2, c3, c4);
    r->f1 += c1 * r->w;
    r->f2 += c2 * r->w;
    r->f3 += c3 * r->w;
    r->f4 += c4 * r->w;
}

int Compare_Line_Ids(const void* a, const void* b)
{
    int32_t x = ((const LineRecord*)a)->id, y = ((const LineRecord*)b)->id;
    return (x > y) - (x < y);
}

int Count_Line_Edges(DwqbEdge* edge, void* counter)
{
    if (edge != nullptr && edge->line != nullptr && counter != nullptr)
        (*(int*)counter)++;
    return 1;
}

/* Thin-walled section engine: the one model, its nodes and lines, the
   centre-line geometry of a line and the engine's message routine. */
#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_internal.h"
#include "kwvlib/kwvmem.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

DwqbModel DWQB_MODEL;

static const char* const SOURCE = "c:/src/qeltextr/dwqb.c";

/* ---- memory (all engine allocations pass here; the test seam counts) ---- */

static int FAIL_AFTER = -1;

void Dwqb_Test_Fail_Allocations_After(int n)
{
    FAIL_AFTER = n;
}

static int _Allocation_Refused()
{
    if (FAIL_AFTER < 0)
        return 0;
    if (FAIL_AFTER == 0)
        return 1;
    FAIL_AFTER--;
    return 0;
}

void* Dwqb_Alloc(const char*, int line, size_t size)
{
    if (_Allocation_Refused())
        return nullptr;
    return Malloc_Tracked(SOURCE, line, "null", size);
}

void* Dwqb_Realloc(const char*, int line, void* block, size_t size)
{
    if (_Allocation_Refused())
        return nullptr;
    return Realloc_Tracked(SOURCE, line, "null", block, size);
}

void Dwqb_Free(const char*, int line, void* block)
{
    Free_Tracked(SOURCE, line, "null", block);
}

/* ---- messages ---- */

void Dwqb_Message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vfprintf(stdout, format, args);
    va_end(args);
    fflush(stdout);
}

/* ---- switches set by the profile code and the section exchange ---- */

void Dwqb_Set_Full_Mode(int on)
{
    DWQB_MODEL.full_mode = on;
}

void Dwqb_Set_Thick_Lines(int on)
{
    DWQB_MODEL.thick_lines = on;
}

/* ---- centre-line geometry ---- */

void Build_Line_Geometry(DwqbGeometry* g, double y1, double z1, double y2, double z2,
                         double f, double t_from, double t_to, double tol)
{
    std::memset(g, 0, sizeof *g);
    g->tol = tol;
    g->cos = 1.0;
    g->y1 = y1;
    g->z1 = z1;
    g->y2 = y2;
    g->z2 = z2;
    g->f = f;
    g->cy = (y1 + y2) / 2.0;
    g->cz = (z1 + z2) / 2.0;
    g->h_mean = (t_from + t_to) / 4.0;
    g->h_slope = (t_to - t_from) / 4.0;

    double dy = y2 - y1, dz = z2 - z1;
    double c2 = dy * dy + dz * dz;
    double c = std::sqrt(c2);
    g->len = c;
    if (!(c2 > 0.0))
        return;
    g->dir = std::atan2(dz, dy);
    g->cos = dy / c;
    g->sin = dz / c;
    if (std::fabs(f) <= tol * c) {
        g->half_chord = c / 2.0;
        return;
    }
    double q = (c2 - 4.0 * f * f) / (c2 + 4.0 * f * f);
    double phi = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - q * q)), q);
    if (f < 0.0)
        phi = -phi;
    g->phi = phi;
    g->R = (c2 + 4.0 * f * f) / (8.0 * f);
    g->cy = g->cy - dz * (f - g->R) / c;
    g->cz = g->cz + dy * (f - g->R) / c;
    /* each piece spans about 2*sqrt(6*tol) of the arc */
    int k = (int)(std::fabs(phi) / 2.0 / std::sqrt(6.0 * tol));
    g->nseg = k < 1 ? 1 : 2 * k;
    g->len = std::fabs(2.0 * g->R * phi);
}

void Line_Geometry_Point(const DwqbGeometry* g, double s, double u, double* y, double* z)
{
    double rho = g->R + (g->h_mean + g->h_slope * s) * u;
    double py, pz;
    if (g->nseg < 1) {
        double a = s * g->half_chord;
        py = g->cy + g->cos * a - g->sin * rho;
        pz = g->cz + g->sin * a + g->cos * rho;
    } else {
        double a = s * g->phi;
        double sa = std::sin(a), ca = std::cos(a);
        py = g->cy + g->cos * rho * sa - g->sin * rho * ca;
        pz = g->cz + g->sin * rho * sa + g->cos * rho * ca;
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

/* ---- the model ---- */

void Dwqb_Clear_Model()
{
    DwqbModel& m = DWQB_MODEL;
    m.status = DWQB_OK;
    if (m.line_head) {
        m.line_tail->next = m.line_free;
        m.line_free = m.line_head;
        m.line_head = m.line_tail = nullptr;
    }
    if (m.node_head) {
        m.node_tail->next = m.node_free;
        m.node_free = m.node_head;
        m.node_head = m.node_tail = nullptr;
    }
    m.cache_id = 0;
    m.cache_line = nullptr;
    Forget_Outline_Arcs();
    for (DwqbMaskSlot& slot : m.mask_slot) {
        if (slot.mask && slot.release)
            slot.release(slot.mask);
        slot.mask = nullptr;
        slot.failed = 0;
    }
    if (m.extension.buffer && m.extension.release)
        m.extension.release(m.extension.buffer);
    m.extension.buffer = nullptr;
    /* the result tree points into the returned lines */
    m.root = nullptr;
    m.all_lines = nullptr;
    m.have_totals = 0;
    m.have_shear_centre = 0;
}

void Dwqb_Reset()
{
    DwqbModel& m = DWQB_MODEL;
    Dwqb_Clear_Model();
    std::memset(m.desc.name, 0, sizeof m.desc.name);
    m.desc.name[0] = ' ';
    std::memset(&m.res, 0, sizeof m.res);
    m.desc.kind[0] = m.desc.kind[1] = m.desc.kind[2] = -1;
    m.desc.flags = 0;
    m.desc.nlines_listed = 0;
    m.desc.nnodes_listed = 0;
    m.ncells = 0;
}

DwqbNode* Dwqb_Add_Node(int id, double y, double z)
{
    DwqbModel& m = DWQB_MODEL;
    DwqbNode* node = m.node_free;
    if (node) {
        m.node_free = node->next;
    } else {
        node = (DwqbNode*)Dwqb_Alloc(SOURCE, __LINE__, sizeof(DwqbNode));
        if (!node) {
            m.status = DWQB_INCOMPLETE;
            return nullptr;
        }
    }
    std::memset(node, 0, sizeof *node);
    node->id = id;
    node->y = y;
    node->z = z;
    node->prev = m.node_tail;
    if (m.node_tail)
        m.node_tail->next = node;
    else
        m.node_head = node;
    m.node_tail = node;
    return node;
}

void Dwqb_Add_Line(int id, int type, int from_id, int to_id, const double* par)
{
    DwqbModel& m = DWQB_MODEL;
    DwqbLine* line = m.line_free;
    if (line) {
        m.line_free = line->next;
    } else {
        line = (DwqbLine*)Dwqb_Alloc(SOURCE, __LINE__, sizeof(DwqbLine));
        if (!line) {
            m.status = DWQB_INCOMPLETE;
            return;
        }
    }
    std::memset(line, 0, sizeof *line);
    line->geom.cos = 1.0;
    for (int i = 0; i < 10; i++)
        line->outline[i].flags = OUTLINE_EMPTY;
    line->prev = m.line_tail;
    if (m.line_tail)
        m.line_tail->next = line;
    else
        m.line_head = line;
    m.line_tail = line;

    static const double NONE[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double* p = par ? par : NONE;
    line->id = id;
    line->type = type;
    line->t_from = p[0];
    line->t_to = p[1];
    for (int i = 0; i < 6; i++)
        line->par[i] = p[3 + i];
    line->t_mean = (line->t_from + line->t_to) / 2.0;

    for (DwqbNode* n = m.node_head; n; n = n->next) {
        if (n->id == from_id) {
            line->from = n;
            n->nlines++;
        }
        if (n->id == to_id) {
            line->to = n;
            n->nlines++;
        }
    }
    if (!line->from || !line->to) {
        m.status = DWQB_UNKNOWN_NODE;
        return;
    }
    Build_Line_Geometry(&line->geom, line->from->y, line->from->z, line->to->y, line->to->z,
                        p[2], line->t_from, line->t_to, 0.001);
}

void Dwqb_Add_Plate_Line(int id, int from_id, int to_id, double t)
{
    double par[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(id, 0, from_id, to_id, par);
}

DwqbLine* Dwqb_Find_Line(int id)
{
    DwqbModel& m = DWQB_MODEL;
    if (m.cache_line && m.cache_id == id)
        return m.cache_line;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        if (l->id == id) {
            m.cache_id = id;
            m.cache_line = l;
            return l;
        }
    }
    return nullptr;
}

DwqbOutlineSegment* Dwqb_Get_Line_Outline(int id)
{
    DwqbLine* l = Dwqb_Find_Line(id);
    return l ? l->outline : nullptr;
}

int Dwqb_Get_Line_Values(int id, double* omega_from, double* omega_to)
{
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next) {
        if (l->id == id) {
            if (omega_from)
                *omega_from = l->omega_from;
            if (omega_to)
                *omega_to = l->omega_to;
            return 1;
        }
    }
    return 0;
}

int Dwqb_List_Model()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbDescription& d = m.desc;
    d.nnodes_listed = 0;
    d.nlines_listed = 0;
    int k = 0;
    for (DwqbNode* n = m.node_head; n; n = n->next, k++) {
        n->work = k;
        if (k >= DWQB_MAX_LISTED)
            return 1;
        d.node_id[k] = n->id;
        d.node_y[k] = (float)n->y;
        d.node_z[k] = (float)n->z;
        d.nnodes_listed = k + 1;
    }
    k = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next, k++) {
        if (k >= DWQB_MAX_LISTED) {
            d.nlines_listed = DWQB_MAX_LISTED;
            return 1;
        }
        d.line_id[k] = l->id;
        d.line_from[k] = l->from ? l->from->work : -1;
        d.line_to[k] = l->to ? l->to->work : -1;
        d.line_t[k] = (float)l->t_mean;
        d.nlines_listed = k + 1;
    }
    return 0;
}

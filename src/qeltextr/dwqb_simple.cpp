/* Simple-mode section computation: every line a straight strip of its mean
   thickness on the centre line, without plate outlines or result tree. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {

// Computes the properties of a thin-walled section held in the global DWQB_MODEL, with each line
// counted as a strip of t_mean by length. Dwqb_Simple_Section drives it: a breadth-first search
// finds the cells, sums give area and second moments, and a walk through the nodes builds static
// moments as if the cells were cut open. A linear system of circulations then closes the cells,
// which yields shear flows, torsion constant and shear centre. Warping follows from these and goes
// through the same walk and closing once more. ENTRIES, CELL_HEAD, CIRC and SS carry data between
// the steps, so the order of calls is fixed and the cells must live until the last closing.
const char* const SOURCE = "c:/src/qeltextr/dwqb.c";

// Values of the strips themselves, kept apart from m.res because DWQB_KEEP_SECTION replaces area,
// centroid and second moments there by given ones. Static moments, shear flows and warping read
// the values here, so they stay consistent with the line geometry.
struct SimpleState {
    double A_c, y_c, z_c;
    double Iy_thin, Iz_thin, Iyz_thin;
    double Iw_calc;
};

SimpleState SS;

/* ---- cell search ---- */

const int MAX_REF = 50;
// Also the size of CELL_HEAD, CIRC and the local area2 array; _Form_Cell refuses a further cell
// before an index can pass it.
const int MAX_CELLS = 100;

// One node of the breadth-first tree; the index is the order of discovery and entry 0 is the root.
// ref[0] is the tree parent, and ref[1] onwards are entries that reached the node again over a
// closing line. ncut is a working copy of nref that Next_Walk_Start counts down.
struct SimpleNodeEntry {
    DwqbNode* node;
    int ref[MAX_REF];
    int nb[MAX_REF];
    int nref, nnb, ncut;
};

// One directed step along a cell's boundary. Comparing from with the start node of line gives the
// sign of the line in the cell. line stays null when no joining line was found, and later loops
// skip such a step.
struct CellEdge {
    DwqbNode* from;
    DwqbNode* to;
    DwqbLine* line;
    CellEdge* prev;
    CellEdge* next;
};

// Grown to the largest node count met and kept between runs; Simple_Release gives it back.
// ENTRIES_USED counts the entries valid for the present model.
SimpleNodeEntry* ENTRIES = nullptr;
int ENTRY_CAP = 0, ENTRIES_USED = 0;
CellEdge* CELL_HEAD[MAX_CELLS];
int NCELLS = 0;
CellEdge* EDGE_FREE = nullptr;
double CIRC[3][MAX_CELLS];          /* solved circulations: q1, q2, torsion */

/* circulation system: n*n matrix and 3n right-hand sides */
double* SYSTEM = nullptr;
int SYSTEM_CAP = 0;

// Takes a record from the free list before allocating. It is cleared in both cases, because a
// recycled record still holds its old links and line. Null means no memory.
CellEdge* _New_Cell_Edge()
{
    CellEdge* e = EDGE_FREE;
    if (e)
        EDGE_FREE = e->next;
    else
        e = (CellEdge*)Dwqb_Alloc(SOURCE, __LINE__, sizeof(CellEdge));
    if (e)
        std::memset(e, 0, sizeof *e);
    return e;
}

// Puts the cell records on the free list instead of freeing them, so the next run can reuse them.
// It also sets ENTRIES_USED to 0, after which Next_Walk_Start finds no closing lines to cut; call
// it only after the last walk.
void _Release_Cells()
{
    for (int c = 0; c < NCELLS; c++) {
        CellEdge* e = CELL_HEAD[c];
        while (e) {
            CellEdge* next = e->next;
            e->next = EDGE_FREE;
            EDGE_FREE = e;
            e = next;
        }
        CELL_HEAD[c] = nullptr;
    }
    NCELLS = 0;
    ENTRIES_USED = 0;
}

// Matches either direction; with several lines between the same two nodes the first in the list is
// returned.
DwqbLine* _Joining_Line(DwqbNode* a, DwqbNode* b)
{
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next)
        if ((l->from == a && l->to == b) || (l->from == b && l->to == a))
            return l;
    return nullptr;
}

/* Adds a record to the chain of cell c. 0: no memory. */
int _Add_Cell_Edge(int c, DwqbNode* from, DwqbNode* to)
{
    CellEdge* e = _New_Cell_Edge();
    if (!e)
        return 0;
    e->from = from;
    e->to = to;
    CellEdge* head = CELL_HEAD[c];
    if (!head) {
        CELL_HEAD[c] = e;
        return 1;
    }
    // A step that ends where the chain begins goes in front, anything else at the end. So
    // _Form_Cell can climb towards the root and still get a chain whose steps follow one another.
    if (to == head->from) {
        e->next = head;
        head->prev = e;
        CELL_HEAD[c] = e;
        return 1;
    }
    CellEdge* tail = head;
    while (tail->next)
        tail = tail->next;
    tail->next = e;
    e->prev = tail;
    return 1;
}

// True when p is k itself or one of its ancestors over ref[0]. The climb ends because a parent is
// entered before its children and so has a smaller index.
int _On_Path_To_Root(int k, int p)
{
    for (int e = k;; e = ENTRIES[e].ref[0]) {
        if (e == p)
            return 1;
        if (e == 0 || ENTRIES[e].nref < 1)
            return 0;
    }
}

/* Returns 0, or 7 when a bound of the search is exceeded or no memory. */
int _Form_Cell(int k, int q, int p)
{
    if (NCELLS >= MAX_CELLS)
        return DWQB_INCOMPLETE;
    int c = NCELLS++;
    SimpleNodeEntry* E = ENTRIES;
    int ok = _Add_Cell_Edge(c, E[p].node, E[q].node);
    int guard = 0;
    // Climbs from p until it stands on k's path to the root; p is then the common entry at which
    // the second loop stops. The guard bounds the climb by the number of entries.
    while (ok && p != 0 && !_On_Path_To_Root(k, p) && guard++ < ENTRIES_USED) {
        int parent = E[p].ref[0];
        ok = _Add_Cell_Edge(c, E[parent].node, E[p].node);
        p = parent;
    }
    ok = ok && _Add_Cell_Edge(c, E[q].node, E[k].node);
    guard = 0;
    for (int e = k; ok && e != p && E[e].nref >= 1 && guard++ < ENTRIES_USED; e = E[e].ref[0])
        ok = _Add_Cell_Edge(c, E[e].node, E[E[e].ref[0]].node);
    if (!ok)
        return DWQB_INCOMPLETE;
    // Lines are looked up only once the chain is complete. A missing line is reported but does not
    // fail the cell; it then adds nothing to the circulation system.
    for (CellEdge* r = CELL_HEAD[c]; r; r = r->next) {
        r->line = _Joining_Line(r->from, r->to);
        if (!r->line)
            Dwqb_Message("Chaos: keine (Zell)-Linie gefunden!\n");
    }
    return 0;
}

// Breadth-first search from the first node. A line that leads to a new node becomes part of the
// tree, a line to a known node closes one cell. Returns 0, or a nonzero code when a bound is
// exceeded or memory runs out; the chains built so far then stay for the caller to release.
int Find_Simple_Cells()
{
    DwqbModel& m = DWQB_MODEL;
    int n = 0;
    for (DwqbNode* d = m.node_head; d; d = d->next, n++)
        d->work = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next)
        l->flags = 0;
    _Release_Cells();
    if (n == 0) {
        m.ncells = 0;
        return 0;
    }
    // The pointer and ENTRY_CAP change only after success, so the two always describe the same
    // block.
    if (n > ENTRY_CAP) {
        void* p = Dwqb_Realloc(SOURCE, __LINE__, ENTRIES, sizeof(SimpleNodeEntry) * (size_t)n);
        if (!p)
            return DWQB_INCOMPLETE;
        ENTRIES = (SimpleNodeEntry*)p;
        ENTRY_CAP = n;
    }
    std::memset(ENTRIES, 0, sizeof(SimpleNodeEntry) * (size_t)n);
    ENTRIES[0].node = m.node_head;
    ENTRIES_USED = 1;
    for (int k = 0; k < n; k++) {
        SimpleNodeEntry& E = ENTRIES[k];
        // An empty entry means the search ran dry before reaching n nodes, so the section is in
        // pieces. ncells = -1 marks this while the return value stays 0; Dwqb_Simple_Section tests
        // _Connected beforehand.
        if (!E.node) {
            ENTRIES_USED = 0;
            m.ncells = -1;
            return 0;
        }
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            if (l->flags != 0 || (l->from != E.node && l->to != E.node))
                continue;
            // Marks the line as used. Otherwise the tree line to the parent would be met again
            // from the child and taken for a closing line.
            l->flags = 1;
            DwqbNode* o = l->from == E.node ? l->to : l->from;
            int q = -1;
            for (int i = 0; i < ENTRIES_USED; i++)
                if (ENTRIES[i].node == o) {
                    q = i;
                    break;
                }
            if (E.nnb >= MAX_REF)
                return DWQB_INCOMPLETE;
            if (q < 0) {
                if (ENTRIES_USED >= n)
                    return DWQB_INCOMPLETE;
                q = ENTRIES_USED++;
                ENTRIES[q].node = o;
                ENTRIES[q].ref[0] = k;
                ENTRIES[q].nref = 1;
                E.nb[E.nnb++] = q;
            } else {
                SimpleNodeEntry& Q = ENTRIES[q];
                // Only the root has nref 0. Its lines are already marked when the other entries
                // are searched, so it can be met here only through a line that starts and ends at
                // it.
                if (Q.nref >= MAX_REF || Q.nref < 1)
                    return DWQB_INCOMPLETE;
                // The entry that reached q last before k, not always the tree parent. When several
                // closing lines end at q, each new cell therefore lies against the previous one
                // and contains a closing line of its own, which keeps the cells independent.
                int p = Q.ref[Q.nref - 1];
                Q.ref[Q.nref++] = k;
                int st = _Form_Cell(k, q, p);
                if (st)
                    return st;
                E.nb[E.nnb++] = q;
            }
        }
    }
    m.ncells = NCELLS;
    return 0;
}

/* ---- walk helpers ---- */

DwqbNode* Next_Walk_Start(DwqbLine** line)
{
    *line = nullptr;
    // work counts the line ends not yet processed. A node with exactly one left has received the
    // values of its other lines, so its sum is complete and can be carried on.
    for (DwqbNode* n = DWQB_MODEL.node_head; n; n = n->next)
        if (n->work == 1)
            return n;
    // No such node is left, so what remains is closed. One closing line is cut open at its node,
    // using ref[ncut - 1]; ref[0], the tree line, is never cut. Counting ncut down offers each
    // closing line once, and lines already walked are passed over.
    for (int i = 0; i < ENTRIES_USED; i++) {
        SimpleNodeEntry& E = ENTRIES[i];
        while (E.ncut > 1) {
            DwqbNode* r = ENTRIES[E.ref[E.ncut - 1]].node;
            DwqbLine* l = _Joining_Line(E.node, r);
            E.ncut--;
            if (l && l->flags == 0) {
                *line = l;
                return E.node;
            }
        }
    }
    return nullptr;
}

// Spreads a mark from the first node across the lines until a pass changes nothing, then looks for
// an unmarked node. The node list must not be empty. A node without lines makes the section
// unconnected unless it is the only one.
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
    // (a, b) is the half thickness laid across the line; the four corners run round the rectangle
    // in a sense that gives positive area for either line direction. Example: y from 0 to 10, z =
    // 0, t = 2 gives corners at z = +1 and -1, and the loop sums Z = 30 + 20 + 30 = 80, so Z / 12
    // = 6.67 = 10 * 2^3 / 12.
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

// Fills second moments, principal axes, section moduli and the r_eta, r_zeta integrals. Needs
// l->area and the SS centroid, and unless the section is kept also r.y_s and r.z_s. The
// centre-line moments always go to SS; the results take the rectangle moments when calc_thick is
// set, or the given values when the section is kept.
void _Second_Moments()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbResults& r = m.res;
    double zz0 = 0, yy0 = 0, yz0 = 0, zz = 0, yy = 0, yz = 0;
    double tzz0 = 0, tyy0 = 0, tyz0 = 0, tzz = 0, tyy = 0, tyz = 0;
    int keep = m.calc_flags & DWQB_KEEP_SECTION;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double a = l->area;
        // Pass 0 takes the moments about the origin, pass 1 about the strip centroid.
        for (int rel = 0; rel < 2; rel++) {
            double y1 = l->from->y, z1 = l->from->z, y2 = l->to->y, z2 = l->to->z;
            if (rel) {
                y1 -= SS.y_c;
                y2 -= SS.y_c;
                z1 -= SS.z_c;
                z2 -= SS.z_c;
            }
            // Exact integrals of products that vary linearly along the line. Example: area 10 with
            // z from 0 to 10 gives 10 * (0 + 0 + 100) / 3 = 333.3.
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
        // A product moment this small counts as rounding. Without the test atan2 could turn the
        // axes by noise, for instance when I_y and I_z are nearly equal.
        if (std::fabs(r.I_yz) <= 1e-6 * (std::fabs(r.I_y) + std::fabs(r.I_z))) {
            r.alpha = 0;
            r.I_eta = r.I_y;
            r.I_zeta = r.I_z;
        } else {
            r.alpha = std::atan2(-2 * r.I_yz, r.I_y - r.I_z) / 2;
            double rr = std::sqrt((r.I_y - r.I_z) * (r.I_y - r.I_z) + 4 * r.I_yz * r.I_yz);
            r.I_eta = (r.I_y + r.I_z + rr) / 2;
            r.I_zeta = (r.I_y + r.I_z - rr) / 2;
            // Folds the angle into -45 to +45 degrees and swaps the moments with it, so eta stays
            // the axis closer to y even if its moment is the smaller one. Example: I_y = 100, I_z
            // = 300, I_yz = -50 gives 76.7 degrees with 311.8 and 88.2; after the fold it is -13.3
            // degrees with I_eta = 88.2 and I_zeta = 311.8.
            if (r.alpha < -M_PI / 4 || r.alpha > M_PI / 4) {
                std::swap(r.I_eta, r.I_zeta);
                r.alpha += r.alpha < 0 ? M_PI / 2 : -M_PI / 2;
            }
        }
    } else {
        // With a kept section the path runs backwards: the principal values are given, rotated
        // back by alpha to the y and z axes, and moved to the origin by the parallel axis terms.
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
    // Extends the limits in principal axes about the result centroid; the first point sets them,
    // so they do not start from an artificial zero.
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
        // A modulus takes the sign of its edge distance, so W_eta_min is negative for a positive
        // moment and an edge on the negative side. Distances up to 0.001 give 0 instead of a huge
        // quotient.
        r.W_eta_max = std::fabs(zmax) > 0.001 ? r.I_eta / zmax : 0;
        r.W_eta_min = std::fabs(zmin) > 0.001 ? r.I_eta / zmin : 0;
        r.W_zeta_max = std::fabs(emax) > 0.001 ? r.I_zeta / emax : 0;
        r.W_zeta_min = std::fabs(emin) > 0.001 ? r.I_zeta / emin : 0;
    }
    // Only m.status records this; the computation goes on and the later divisions have limits of
    // their own.
    if (std::fabs(r.I_eta) < 0.0001 || std::fabs(r.I_zeta) < 0.0001)
        m.status = DWQB_PRINCIPAL_NEAR_ZERO;

    // qz is the integral of zeta (eta^2 + zeta^2) dA and qe that of eta (eta^2 + zeta^2) dA, exact
    // for coordinates that are linear along a line.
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


namespace {

/* Simpson's rule over the eleven values of a line: length/30 (f0 + 4 odd + 2 even + f10). */
double _Simpson(const double* f, double length)
{
    double s = f[0] + f[10];
    for (int i = 1; i < 10; i++)
        s += (i % 2 ? 4 : 2) * f[i];
    return length / 30 * s;
}

/* Carries values through the nodes: every line walked once from a node with
   one unprocessed line end left (or cut open at a closing line), with the
   line's cumulative values at xi = 0, 0.1, ..., 1 in its own direction.
   mode 0: static moments (sets PT_SY, PT_SZ); mode 1: warping statics
   (sets PT_W_RAW). */
void _Carry_Walk(int mode)
{
    DwqbModel& m = DWQB_MODEL;
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        // Relies on nlines being the number of line ends at the node; Next_Walk_Start chooses its
        // nodes by this count.
        n->work = n->nlines;
        n->sm_Sy = n->sm_Sz = n->sm_warp = 0;
    }
    for (DwqbLine* l = m.line_head; l; l = l->next)
        l->flags = 0;
    // Restores the cuts used up by an earlier walk. Both modes need the entries of
    // Find_Simple_Cells for this.
    for (int i = 0; i < ENTRIES_USED; i++)
        ENTRIES[i].ncut = ENTRIES[i].nref;
    for (;;) {
        DwqbLine* cut = nullptr;
        DwqbNode* a = Next_Walk_Start(&cut);
        if (!a)
            break;
        DwqbLine* l = cut;
        if (!l)
            for (DwqbLine* q = m.line_head; q && !l; q = q->next)
                if (q->flags == 0 && (q->from == a || q->to == a))
                    l = q;
        // A node counted as open but without an unprocessed line would be returned again for ever;
        // clearing work takes it out.
        if (!l) {
            a->work = 0;
            continue;
        }
        DwqbNode* b = l->from == a ? l->to : l->from;
        int forward = l->from == a;
        double v[2][11];
        int nv = mode == 0 ? 2 : 1;
        // A normal start carries on the sum collected at its node. A cut line starts from 0; this
        // arbitrary value is put right later by the circulation of the cell.
        double c0 = cut ? 0 : (mode == 0 ? a->sm_Sy : a->sm_warp);
        double c1 = cut ? 0 : a->sm_Sz;
        for (int i = 0; i <= 10; i++) {
            double xi = 0.1 * i;
            if (mode == 0) {
                // Integral of the coordinate over the part of the strip already walked. Example:
                // area 10 and z from 0 to 10 gives 12.5 at xi = 0.5 and 50 at xi = 1.
                v[0][i] = l->area * xi * (a->sm_z + (b->sm_z - a->sm_z) * xi / 2) + c0;
                v[1][i] = l->area * xi * (a->sm_y + (b->sm_y - a->sm_y) * xi / 2) + c1;
            } else {
                double wa = forward ? l->omega_from : l->omega_to;
                double wb = forward ? l->omega_to : l->omega_from;
                v[0][i] = l->area * xi * (wa + (wb - wa) * xi / 2) + c0;
            }
        }
        for (int k = 0; k < nv; k++) {
            // Values are stored in the line's own direction. A line walked backwards has its
            // points reversed and its sign changed, because the flow then runs against the line.
            double* dst = mode == 0 ? l->points[k == 0 ? PT_SY : PT_SZ] : l->points[PT_W_RAW];
            for (int i = 0; i <= 10; i++)
                dst[i] = forward ? v[k][i] : -v[k][10 - i];
        }
        if (mode == 0) {
            b->sm_Sy += v[0][10];
            b->sm_Sz += v[1][10];
        } else {
            b->sm_warp += v[0][10];
        }
        l->flags = 1;
        l->from->work--;
        l->to->work--;
    }
}

/* Orientation of a line in a cell: +1 when the cell passes it from its
   start node, -1 against; 0 when the cell does not hold it. */
int _Cell_Sign(int c, const DwqbLine* l)
{
    for (CellEdge* r = CELL_HEAD[c]; r; r = r->next)
        if (r->line == l)
            return r->from == l->from ? 1 : -1;
    return 0;
}

// Room for the n * n matrix and three right-hand sides, the most _Close_Cells uses: two point sets
// and torsion. The old contents need not survive, since _Close_Cells clears the part it uses.
int _Grow_System(int n)
{
    int need = n * n + 3 * n;
    if (need <= SYSTEM_CAP)
        return 1;
    void* p = Dwqb_Realloc(SOURCE, __LINE__, SYSTEM, sizeof(double) * (size_t)need);
    if (!p)
        return 0;
    SYSTEM = (double*)p;
    SYSTEM_CAP = need;
    return 1;
}

/* Gauss elimination without pivoting; a zero diagonal takes no part. */
void _Solve_System(double* M, double* b, int n, int nv)
{
    // The diagonal sums length / t_mean round a cell, so it is zero when none of the cell's steps
    // has a line. Such a cell gets the solution 0. For independent cells of lines with positive
    // length and thickness the matrix is symmetric and positive definite, which is why no pivoting
    // is needed.
    for (int k = 0; k < n - 1; k++) {
        if (M[k * n + k] == 0)
            continue;
        for (int i = k + 1; i < n; i++) {
            if (M[i * n + i] == 0)
                continue;
            double c = M[i * n + k] / M[k * n + k];
            for (int j = k + 1; j < n; j++)
                if (M[j * n + j] != 0)
                    M[i * n + j] -= c * M[k * n + j];
            for (int v = 0; v < nv; v++)
                b[v * n + i] -= c * b[v * n + k];
        }
    }
    for (int k = n - 1; k >= 0; k--)
        for (int v = 0; v < nv; v++) {
            if (M[k * n + k] == 0) {
                b[v * n + k] = 0;
                continue;
            }
            double s = b[v * n + k];
            for (int j = k + 1; j < n; j++)
                if (M[j * n + j] != 0)
                    s -= M[k * n + j] * b[v * n + j];
            b[v * n + k] = s / M[k * n + k];
        }
}

/* Cell system over the point sets given (one or two) and, with torsion,
   twice the enclosed areas. Writes the circulations to CIRC and corrects
   the point sets. 0: no memory. */
int _Close_Cells(const int* sets, int nsets, int torsion)
{
    int n = NCELLS;
    if (n < 1)
        return 1;
    if (!_Grow_System(n))
        return 0;
    double* M = SYSTEM;
    double* b = SYSTEM + n * n;
    std::memset(SYSTEM, 0, sizeof(double) * (size_t)(n * n + 3 * n));
    int nv = nsets + (torsion ? 1 : 0);
    for (int i = 0; i < n; i++) {
        for (CellEdge* r = CELL_HEAD[i]; r; r = r->next) {
            DwqbLine* l = r->line;
            if (!l)
                continue;
            int o = r->from == l->from ? 1 : -1;
            // The line's resistance to a circulating flow. It enters the diagonal for its own cell
            // and couples cells that share the line: negative when they pass it in opposite
            // directions, positive otherwise.
            double w = l->length / l->t_mean;
            M[i * n + i] += w;
            for (int j = 0; j < n; j++) {
                if (j == i)
                    continue;
                int sj = _Cell_Sign(j, l);
                if (sj)
                    M[i * n + j] += o * sj * w;
            }
            for (int v = 0; v < nsets; v++) {
                double f[11];
                for (int p = 0; p <= 10; p++)
                    f[p] = l->points[sets[v]][p] / l->t_mean;
                b[v * n + i] += o * _Simpson(f, l->length);
            }
            if (torsion) {
                const DwqbNode* s = o > 0 ? l->from : l->to;
                const DwqbNode* e = o > 0 ? l->to : l->from;
                // Summed round the closed chain this is twice the enclosed area, with the sign of
                // the cell's direction. The position of the origin drops out.
                b[nsets * n + i] += s->y * e->z - e->y * s->z;
            }
        }
    }
    // _Solve_System overwrites the right-hand sides, but the areas are needed again for I_T.
    double area2[MAX_CELLS];
    if (torsion)
        for (int i = 0; i < n; i++)
            area2[i] = b[nsets * n + i];
    _Solve_System(M, b, n, nv);
    for (int i = 0; i < n; i++) {
        for (int v = 0; v < nsets; v++)
            CIRC[v][i] = b[v * n + i];
        for (CellEdge* r = CELL_HEAD[i]; r; r = r->next) {
            DwqbLine* l = r->line;
            if (!l)
                continue;
            // Subtracts the circulation along the cell's direction. Lines shared by several cells
            // are corrected once per cell, after which the integral of value / t_mean round each
            // cell is zero.
            int o = r->from == l->from ? 1 : -1;
            for (int v = 0; v < nsets; v++)
                for (int p = 0; p <= 10; p++)
                    l->points[sets[v]][p] -= o * b[v * n + i];
        }
        if (torsion) {
            // Adds the cells' share to the open-section value already in I_T. Example: a square
            // tube of side 10 and t = 1 has diagonal 40 and twice the area 200, so the circulation
            // is 5 and I_T grows by 200 * 5 = 1000. Reversing the cell changes both signs and
            // leaves the product.
            CIRC[2][i] = b[nsets * n + i];
            DWQB_MODEL.res.I_T += area2[i] * CIRC[2][i];
        }
    }
    return 1;
}

// Spreads the unit warping from the first node, first about the strip centroid, then moved to the
// shear centre. Needs the torsion circulations in CIRC[2], the final I_T and y_M, z_M, so it must
// follow the torsion closing and the shear centre. Node work is 0 for not reached, 1 for waiting
// and above 1 for done.
void _Simple_Warping()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbResults& r = m.res;
    double given_Iw = m.given.I_w;
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        n->work = 0;
        n->omega = 0;
    }
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        l->flags = 0;
        l->cell_term = 0;
    }
    m.node_head->work = 1;
    double yc = SS.y_c, zc = SS.z_c;
    for (int expanded = 1; expanded;) {
        expanded = 0;
        for (DwqbNode* N = m.node_head; N; N = N->next) {
            if (N->work != 1)
                continue;
            expanded = 1;
            for (DwqbLine* l = m.line_head; l; l = l->next) {
                if (l->flags != 0)
                    continue;
                int at_start = l->from == N;
                if (!at_start && l->to != N)
                    continue;
                DwqbNode* O = at_start ? l->to : l->from;
                // Adds the sectorial area swept from N to O. The loop below takes off the strain
                // of the circulating flow; round a full cell both amounts equal twice its area, so
                // a node reached again over a closing line gets the same omega apart from
                // rounding.
                double omega = N->omega + (zc - N->z) * (O->y - N->y) - (yc - N->y) * (O->z - N->z);
                for (int c = 0; c < NCELLS; c++) {
                    int s = _Cell_Sign(c, l);
                    if (!s)
                        continue;
                    double q = s * CIRC[2][c];
                    omega += (at_start ? -1 : 1) * l->length * q / l->t_mean;
                    if (r.I_T != 0)
                        l->cell_term += q / r.I_T;
                }
                if (at_start) {
                    l->omega_from = N->omega;
                    l->omega_to = omega;
                    l->flags = 1;
                } else {
                    l->omega_to = N->omega;
                    l->omega_from = omega;
                    l->flags += 1;
                }
                O->work = 1;
                O->omega = omega;
            }
            N->work++;
        }
    }
    // Makes the area-weighted mean of omega zero, which the integrals below rely on. The starting
    // value 0 at the first node was arbitrary.
    auto subtract_mean = [&]() {
        double mean = 0;
        for (DwqbLine* l = m.line_head; l; l = l->next)
            mean += l->t_mean * l->length * (l->omega_from + l->omega_to) / 2;
        mean = SS.A_c != 0 ? mean / SS.A_c : 0;
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            l->omega_from -= mean;
            l->omega_to -= mean;
        }
    };
    subtract_mean();
    int first = 1;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        if (first) {
            r.tau_t_min = r.tau_t_max = l->cell_term;
            first = 0;
        }
        r.tau_t_min = std::fmin(r.tau_t_min, l->cell_term);
        r.tau_t_max = std::fmax(r.tau_t_max, l->cell_term);
    }

    double Swz = 0, Swy = 0, Q = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double y1 = l->from->y - yc, z1 = l->from->z - zc, y2 = l->to->y - yc, z2 = l->to->z - zc;
        double w1 = l->omega_from, w2 = l->omega_to, a = l->area;
        Swz += a * (2 * (z1 * w1 + z2 * w2) + z1 * w2 + z2 * w1) / 6;
        Swy += a * (2 * (y1 * w1 + y2 * w2) + y1 * w2 + y2 * w1) / 6;
        Q += a * (w1 * w1 + w1 * w2 + w2 * w2) / 3;
    }
    // The shift to the shear centre enters only once, not squared, because warping about the shear
    // centre has no static moment with y or z. Values below 1e-6 count as no warping stiffness.
    double Iw = Q + (r.z_M - zc) * Swy + (yc - r.y_M) * Swz;
    if (std::fabs(Iw) < 1e-6)
        Iw = 0;
    r.S_omega_z = Swz;
    r.S_omega_y = Swy;
    r.I_w_s = Iw + (r.z_s - r.z_M) * Swy + (r.y_M - r.y_s) * Swz;
    r.I_w = Iw;
    SS.Iw_calc = Iw;

    // Moves the pole from the centroid to the shear centre. The added terms have zero mean about
    // the strip centroid, so the second subtract_mean only removes rounding.
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        l->omega_from += (l->from->y - yc) * (r.z_M - zc) - (l->from->z - zc) * (r.y_M - yc);
        l->omega_to += (l->to->y - yc) * (r.z_M - zc) - (l->to->z - zc) * (r.y_M - yc);
    }
    subtract_mean();
    double R = 0;
    first = 1;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double y1 = l->from->y - yc, z1 = l->from->z - zc, y2 = l->to->y - yc, z2 = l->to->z - zc;
        double w1 = l->omega_from, w2 = l->omega_to;
        if (first) {
            r.omega_min = r.omega_max = w1;
            first = 0;
        }
        r.omega_min = std::fmin(r.omega_min, std::fmin(w1, w2));
        r.omega_max = std::fmax(r.omega_max, std::fmax(w1, w2));
        R += l->area * (2 * ((y1 * y1 + z1 * z1) * w1 + (y2 * y2 + z2 * z2) * w2) +
                        ((y1 + y2) * (y1 + y2) + (z1 + z2) * (z1 + z2)) * (w1 + w2));
    }
    if ((m.calc_flags & DWQB_KEEP_IW) && given_Iw > 0 && std::fabs(Iw) > 0.001) {
        // I_w grows with the square of omega, hence the root. Example: a computed 400 and a given
        // 900 give f = 1.5, and the quantities linear in omega are scaled by it.
        double f = std::sqrt(std::fabs(given_Iw / Iw));
        r.omega_min *= f;
        r.omega_max *= f;
        r.S_omega_z *= f;
        r.S_omega_y *= f;
        R *= f;
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            l->omega_from *= f;
            l->omega_to *= f;
        }
        r.I_w = given_Iw;
        r.I_w_s = given_Iw + (r.z_s - r.z_M) * r.S_omega_y + (r.y_M - r.y_s) * r.S_omega_z;
    }
    r.r_omega = std::fabs(r.I_w) > 0.001 ? R / 12 / r.I_w : 0;
    r.i_p2 = std::fabs(r.A) > 0.001 ? (r.I_eta + r.I_zeta) / r.A : 0;
}

int _Incomplete_Bounds()
{
    Dwqb_Message("Find_Simple_Cells: Grenze ueberschritten\n");
    // A search stopped half way leaves cells on the chains; they go back to the free list before
    // the error is returned.
    _Release_Cells();
    return Dwqb_Incomplete();
}

}  // namespace

// The cells are released first, so that their records reach the free list and are freed with it.
// Pointers and capacities are reset together, so a later run can allocate afresh.
void Simple_Release()
{
    _Release_Cells();
    while (EDGE_FREE) {
        CellEdge* next = EDGE_FREE->next;
        Dwqb_Free(SOURCE, __LINE__, EDGE_FREE);
        EDGE_FREE = next;
    }
    Dwqb_Free(SOURCE, __LINE__, ENTRIES);
    ENTRIES = nullptr;
    ENTRY_CAP = 0;
    Dwqb_Free(SOURCE, __LINE__, SYSTEM);
    SYSTEM = nullptr;
    SYSTEM_CAP = 0;
}

// Runs the whole computation on DWQB_MODEL. Needs at least one node and one line, and lengths and
// t_mean that are set and not zero, since both are divisors. Returns 0, the status for an
// unconnected section, or the value of Dwqb_Incomplete when a bound or memory stops it.
int Dwqb_Simple_Section()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbResults& r = m.res;
    if (!_Connected()) {
        m.status = DWQB_NOT_CONNECTED;
        return m.status;
    }
    if (Find_Simple_Cells() != 0)
        return _Incomplete_Bounds();

    double A = 0, Sy = 0, Sz = 0, tmax = 0;
    double ylo = m.line_head->from->y, yhi = ylo, zlo = m.line_head->from->z, zhi = zlo;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        l->area = l->t_mean * l->length;
        tmax = std::fmax(tmax, l->t_mean);
        A += l->area;
        // Sy sums area times y and Sz area times z, so each divides straight into the centroid
        // coordinate of the same letter.
        Sy += l->area * (l->from->y + l->to->y) / 2;
        Sz += l->area * (l->from->z + l->to->z) / 2;
        double dy = l->to->y - l->from->y, dz = l->to->z - l->from->z;
        // Half the thickness projected on the axes. A line along y widens the box by t_mean / 2 in
        // z and by nothing in y.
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
        // Rounding remains are set to zero together with the static moment, so the two stay
        // consistent.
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

    /* static moments of the open section and the unit shear flows */
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        n->sm_y = n->y - SS.y_c;
        n->sm_z = n->z - SS.z_c;
    }
    _Carry_Walk(0);
    double Iy = SS.Iy_thin, Iz = SS.Iz_thin, Iyz = SS.Iyz_thin, q = 0;
    // Works on copies, so SS keeps the plain values. If Iyz is 0 after this call, PT_Q1 follows
    // PT_SY alone and PT_Q2 follows PT_SZ alone.
    Condition_Moment_Tensor(&Iy, &Iz, &Iyz, &q);
    double c1 = Iz * q, c2 = Iyz * q, c3 = Iy * q;
    for (DwqbLine* l = m.line_head; l; l = l->next)
        for (int i = 0; i <= 10; i++) {
            double Sy_ = l->points[PT_SY][i], Sz_ = l->points[PT_SZ][i];
            l->points[PT_Q1][i] = Sy_ * c1 - Sz_ * c2;
            l->points[PT_Q2][i] = Sz_ * c3 - Sy_ * c2;
        }

    double IT = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next)
        IT += l->t_mean * l->t_mean * l->t_mean * l->length / 3;
    int keep_IT = (m.calc_flags & DWQB_KEEP_IT) && m.given.I_T > 0;
    double given_IT = m.given.I_T;
    // Must stand before _Close_Cells, which adds the cells to it. A given I_T is put in only
    // afterwards, otherwise the cells would be counted on top of it.
    r.I_T = IT;
    const int sets[2] = {PT_Q1, PT_Q2};
    for (int c = 0; c < MAX_CELLS; c++)
        CIRC[0][c] = CIRC[1][c] = CIRC[2][c] = 0;
    if (!_Close_Cells(sets, 2, 1)) {
        _Release_Cells();
        return Dwqb_Incomplete();
    }
    if (keep_IT)
        r.I_T = given_IT;

    // The indices cross over: kappa_1 comes from PT_Q2 and kappa_2 from PT_Q1. The squared flow is
    // of fourth degree along a line, so Simpson's rule is a close approximation here, not exact.
    if (A != 0) {
        double k1 = 0, k2 = 0;
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            double f1[11], f2[11];
            for (int i = 0; i <= 10; i++) {
                f1[i] = l->points[PT_Q1][i] * l->points[PT_Q1][i] / l->t_mean;
                f2[i] = l->points[PT_Q2][i] * l->points[PT_Q2][i] / l->t_mean;
            }
            k1 += _Simpson(f2, l->length);
            k2 += _Simpson(f1, l->length);
        }
        r.kappa_1 = A * k1;
        r.kappa_2 = A * k2;
    }

    double sy = 0, sz = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double y1 = l->from->y, z1 = l->from->z, y2 = l->to->y, z2 = l->to->z;
        // Signed lever arm of the line about the centroid. Example: a line from (0, 0) to (10, 0)
        // and a centroid at (5, 3) gives (3 * 10 - 5 * 0) / 10 = 3. Flow times arm, integrated
        // over the lines, is the moment of the unit flows and so the offset of the shear centre.
        double rr = ((r.z_s - z1) * (y2 - y1) - (r.y_s - y1) * (z2 - z1)) / l->length;
        double f1[11], f2[11];
        for (int i = 0; i <= 10; i++) {
            f1[i] = l->points[PT_Q1][i] * rr;
            f2[i] = l->points[PT_Q2][i] * rr;
        }
        sy += _Simpson(f1, l->length);
        sz += _Simpson(f2, l->length);
    }
    r.y_M = r.y_s - sy;
    r.z_M = r.z_s + sz;
    if (std::fabs(r.y_M) < 1e-10)
        r.y_M = 0;
    if (std::fabs(r.z_M) < 1e-10)
        r.z_M = 0;

    int first = 1;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double t = l->t_mean > 0 ? l->t_mean : 1;
        // Relies on PT_Q1 and PT_Q2 being neighbours in the numbering; the limits cover both flows
        // together.
        for (int s = PT_Q1; s <= PT_Q2; s++)
            for (int i = 0; i <= 10; i++) {
                double v = l->points[s][i];
                if (first) {
                    r.q_min = r.q_max = v;
                    r.tau_q_min = r.tau_q_max = v / t;
                    first = 0;
                }
                r.q_min = std::fmin(r.q_min, v);
                r.q_max = std::fmax(r.q_max, v);
                r.tau_q_min = std::fmin(r.tau_q_min, v / t);
                r.tau_q_max = std::fmax(r.tau_q_max, v / t);
            }
    }

    _Simple_Warping();
    // Integrates the omegas just set by _Simple_Warping; the closing that follows corrects the
    // values at the cut lines. Both still need the cells and entries of the search.
    _Carry_Walk(1);
    const int wset[1] = {PT_W_RAW};
    double saved_IT = r.I_T;
    if (!_Close_Cells(wset, 1, 0)) {
        _Release_Cells();
        return Dwqb_Incomplete();
    }
    r.I_T = saved_IT;
    for (DwqbLine* l = m.line_head; l; l = l->next)
        for (int i = 0; i <= 10; i++)
            l->points[PT_W][i] = SS.Iw_calc != 0 ? l->points[PT_W_RAW][i] / SS.Iw_calc : 0;

    // The equal-area axes are left out only when the flag is set and both given plastic moduli are
    // nonzero; one alone is not enough.
    if (!((m.calc_flags & DWQB_KEEP_WPL) && m.given.W_pl_z != 0 && m.given.W_pl_y != 0))
        Calc_Equal_Area_Axes(SS.A_c, SS.y_c, SS.z_c);
    _Release_Cells();
    return 0;
}

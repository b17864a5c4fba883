/* Closed cells of a part and their circulation systems: the cell list,
   the walks over the cells' lines, assembly and solution of the system of
   cell flexibilities, and the continuity of the warping ordinate. */
#include "qeltextr/dwqb_internal.h"

#include <cstring>

static const char* const SOURCE = "c:/src/qeltextr/dwqb.c";

namespace {

struct CellEntry {
    DwqbLine* face;
    int flags;
};

/* One block: cap table entries, cap*cap matrix places, 3*cap vector places.
   The n*n matrix lies directly behind the first n table entries and the
   three vectors of n directly behind the matrix, so both move with n. */
struct CellBuffer {
    int n;
    int cap;
    void* block;
    CellEntry* table;
    double* matrix;
    double* vectors;
    int failed;
} CELLS;

void _Place()
{
    CELLS.table = (CellEntry*)CELLS.block;
    CELLS.matrix = (double*)(CELLS.table + CELLS.n);
    CELLS.vectors = CELLS.matrix + (size_t)CELLS.n * CELLS.n;
}

double* _M(int i, int j)
{
    return &CELLS.matrix[i * CELLS.n + j];
}

double* _B(int v)
{
    return CELLS.vectors + (size_t)v * CELLS.n;
}

int _Cell_Index(DwqbLine* face, int flags)
{
    if (!face || !(flags & FACE_CELL))
        return -1;
    for (int k = 0; k < CELLS.n; k++)
        if (CELLS.table[k].face == face && (CELLS.table[k].flags & FACE_FROM_MASK) == (flags & FACE_FROM_MASK))
            return k;
    return -1;
}

int _End_Collect(DwqbLine* face, int flags, void*)
{
    return REALLOC_DWQB_CELLS_BUFFER(face, flags);
}

int Walk_Cell_Lines(ResultNode** children, int count, DwqbLine* face, int flags, CellCallbacks* cb)
{
    if (cb->begin && !cb->begin(face, flags, cb->data))
        return 0;
    if (cb->line) {
        for (int i = 0; i < count; i++) {
            DwqbLine* l = children[i] ? children[i]->line : nullptr;
            if (!l)
                continue;
            if (l->left_face == face && (l->left_flags & FACE_CELL) &&
                !cb->line(l, face, l->left_flags, cb->data))
                return 0;
            if (l->right_face == face && (l->right_flags & FACE_CELL) &&
                !cb->line(l, face, l->right_flags, cb->data))
                return 0;
        }
    }
    return cb->end ? cb->end(face, flags, cb->data) : 1;
}

/* Line steps of the systems. mode 3: three right-hand sides; 1: one. */
void _Assemble(DwqbLine* l, int mode)
{
    if (!l || !l->result)
        return;
    double* E = l->result->lv;
    int r = _Cell_Index(l->right_face, l->right_flags);
    int lf = _Cell_Index(l->left_face, l->left_flags);
    double w = E[LV_DS_OVER_T];
    auto add = [&](int k, double s) {
        if (mode == 3) {
            _B(0)[k] += s * E[LV_RHS_ETA];
            _B(1)[k] += s * E[LV_RHS_ZETA];
            _B(2)[k] += s * (E[LV_OMEGA_FROM] - E[LV_OMEGA_TO]);
        } else {
            _B(0)[k] += s * E[LV_RHS_OMEGA];
        }
        *_M(k, k) += w;
    };
    if (r >= 0)
        add(r, 1.0);
    if (r >= 0 && lf >= 0) {
        *_M(r, lf) += -w;
        *_M(lf, r) += -w;
    }
    if (lf >= 0)
        add(lf, -1.0);
}

void _Apply(DwqbLine* l, int mode)
{
    if (!l || !l->result)
        return;
    double* E = l->result->lv;
    int r = _Cell_Index(l->right_face, l->right_flags);
    int lf = _Cell_Index(l->left_face, l->left_flags);
    for (int pass = 0; pass < 2; pass++) {
        int k = pass == 0 ? r : lf;
        double s = pass == 0 ? -1.0 : 1.0;
        if (k < 0)
            continue;
        if (mode == 3) {
            double x1 = _B(0)[k], x2 = _B(1)[k], x3 = _B(2)[k];
            E[LV_QETA_FROM] += s * x1;
            E[LV_QETA_TO] += s * x1;
            E[LV_QZETA_FROM] += s * x2;
            E[LV_QZETA_TO] += s * x2;
            E[LV_Q_TORSION] += s * x3;
            E[LV_Q_TWIST] += s * x3;
            E[LV_OMEGA_TO] -= s * x3 * E[LV_DS_OVER_T];
        } else {
            E[LV_QOMEGA_FROM] += s * _B(0)[k];
            E[LV_QOMEGA_TO] += s * _B(0)[k];
        }
    }
}

void _Solve(int nv)
{
    int n = CELLS.n;
    for (int k = 0; k < n - 1; k++) {
        if (*_M(k, k) == 0)
            continue;
        for (int i = k + 1; i < n; i++) {
            if (*_M(i, i) == 0)
                continue;
            double c = *_M(i, k) / *_M(k, k);
            for (int j = k + 1; j < n; j++)
                if (*_M(j, j) != 0)
                    *_M(i, j) -= c * *_M(k, j);
            for (int v = 0; v < nv; v++)
                _B(v)[i] -= c * _B(v)[k];
        }
    }
    for (int k = n - 1; k >= 0; k--) {
        for (int v = 0; v < nv; v++) {
            if (*_M(k, k) == 0) {
                _B(v)[k] = 0;
                continue;
            }
            double sum = _B(v)[k];
            for (int j = k + 1; j < n; j++)
                if (*_M(j, j) != 0)
                    sum -= *_M(k, j) * _B(v)[j];
            _B(v)[k] = sum / *_M(k, k);
        }
    }
}

void _Solve_Part(ResultNode* part, int mode)
{
    CELLS.n = 0;
    CellCallbacks collect = {nullptr, nullptr, _End_Collect, nullptr};
    int ok = Walk_Part_Cells(part, &collect);
    part->ncells = CELLS.n;
    if (!ok || CELLS.n < 1)
        return;
    std::memset(CELLS.matrix, 0, sizeof(double) * ((size_t)CELLS.n * CELLS.n + 3 * (size_t)CELLS.n));
    for (int i = 0; i < part->count; i++)
        if (part->children[i] && part->children[i]->kind != 3)
            _Assemble(part->children[i]->line, mode);
    _Solve(mode == 3 ? 3 : 1);
    for (int i = 0; i < part->count; i++)
        if (part->children[i] && part->children[i]->kind != 3)
            _Apply(part->children[i]->line, mode);
}

}  // namespace

int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* face, int flags)
{
    int n1 = CELLS.n + 1;
    if (n1 > CELLS.cap) {
        int cap = n1 + 10;
        size_t bytes = sizeof(CellEntry) * (size_t)cap + sizeof(double) * ((size_t)cap * cap + 3 * (size_t)cap);
        void* p = Dwqb_Realloc(SOURCE, __LINE__, CELLS.block, bytes);
        if (!p) {
            Dwqb_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n1);
            CELLS.failed = 1;
            return 0;
        }
        CELLS.block = p;
        CELLS.cap = cap;
    }
    CELLS.n = n1;
    _Place();
    CELLS.table[n1 - 1].face = face;
    CELLS.table[n1 - 1].flags = flags;
    return 1;
}

int Walk_Part_Cells(ResultNode* part, CellCallbacks* cb)
{
    if (!part || part->kind != 3)
        return 0;
    for (int i = 0; i < part->count; i++) {
        ResultNode* c = part->children[i];
        if (!c || c->kind == 3 || !c->line)
            continue;
        DwqbLine* l = c->line;
        int left_walked = 0;
        if (l->left_face == l && (l->left_flags & FACE_CELL)) {
            left_walked = 1;
            if (!Walk_Cell_Lines(part->children, part->count, l, l->left_flags, cb))
                return 0;
        }
        if (l->right_face == l && (l->right_flags & FACE_CELL) &&
            !(left_walked && (l->left_flags & FACE_FROM_MASK) == (l->right_flags & FACE_FROM_MASK))) {
            if (!Walk_Cell_Lines(part->children, part->count, l, l->right_flags, cb))
                return 0;
        }
    }
    return 1;
}

void Cells_Release()
{
    if (CELLS.block)
        Dwqb_Free(SOURCE, __LINE__, CELLS.block);
    std::memset(&CELLS, 0, sizeof CELLS);
}

void Cells_Reset()
{
    CELLS.n = 0;
    CELLS.failed = 0;
}

int Cells_Count()
{
    return CELLS.n;
}

int Cells_Failed()
{
    return CELLS.failed;
}

void Cells_Solve_3(ResultNode* part)
{
    _Calc_Part_Warping(part);
    _Solve_Part(part, 3);
    if (part->ncells >= 1 && !CELLS.failed)
        _Calc_Part_Warping(part);
}

void Cells_Solve_1(ResultNode* part)
{
    _Solve_Part(part, 1);
}

void _Calc_Part_Warping(ResultNode* part)
{
    for (DwqbNode* n = DWQB_MODEL.node_head; n; n = n->next) {
        n->flags &= ~NODE_OMEGA_SET;
        n->omega = 0;
    }
    int m = part->nedges;
    DwqbEdge* edges = part->edges;
    if (!edges || m < 1)
        return;
    for (int i = 0; i < m; i++)
        edges[i].flags &= ~EDGE_DONE;

    auto usable = [](DwqbEdge& e) {
        return e.line && e.line->result && (e.line->from || e.line->to);
    };
    for (int i = 0; i < m; i++) {
        DwqbEdge& e = edges[i];
        if (!usable(e))
            continue;
        DwqbLine* l = e.line;
        double* E = l->result->lv;
        DwqbNode* node = nullptr;
        if (!(e.flags & EDGE_CUT)) {
            if (l->from) {
                node = l->from;
                node->omega = E[LV_OMEGA_FROM];
            } else {
                node = l->to;
                node->omega = E[LV_OMEGA_TO];
            }
        } else if (!(e.flags & EDGE_BACKWARD)) {
            if (l->to) {
                node = l->to;
                node->omega = (l->to == l->from) ? E[LV_OMEGA_FROM] : E[LV_OMEGA_TO];
            }
        } else if (l->from) {
            node = l->from;
            node->omega = E[LV_OMEGA_FROM];
        }
        if (node) {
            node->flags |= NODE_OMEGA_SET;
            break;
        }
    }

    int done = 0;
    for (;;) {
        int count = 0;
        for (int i = 0; i < m; i++) {
            DwqbEdge& e = edges[i];
            if ((e.flags & EDGE_DONE) || !e.line || !e.line->result || !e.line->from || !e.line->to)
                continue;
            DwqbLine* l = e.line;
            double* E = l->result->lv;
            int s_set = (l->from->flags & NODE_OMEGA_SET) != 0;
            int e_set = (l->to->flags & NODE_OMEGA_SET) != 0;
            if (!(e.flags & EDGE_CUT)) {
                if (e_set && !s_set) {
                    double d = l->to->omega - E[LV_OMEGA_TO];
                    E[LV_OMEGA_FROM] += d;
                    E[LV_OMEGA_TO] = l->to->omega;
                    l->from->omega = E[LV_OMEGA_FROM];
                    l->from->flags |= NODE_OMEGA_SET;
                    e.flags |= EDGE_DONE;
                    count++;
                } else if (s_set && !e_set) {
                    double d = l->from->omega - E[LV_OMEGA_FROM];
                    E[LV_OMEGA_TO] += d;
                    E[LV_OMEGA_FROM] = l->from->omega;
                    l->to->omega = E[LV_OMEGA_TO];
                    l->to->flags |= NODE_OMEGA_SET;
                    e.flags |= EDGE_DONE;
                    count++;
                }
            } else if (!(e.flags & EDGE_BACKWARD)) {
                if (e_set) {
                    double d = l->to->omega - E[LV_OMEGA_TO];
                    E[LV_OMEGA_FROM] += d;
                    E[LV_OMEGA_TO] = l->to->omega;
                    e.flags |= EDGE_DONE;
                    count++;
                }
            } else if (s_set) {
                double d = l->from->omega - E[LV_OMEGA_FROM];
                E[LV_OMEGA_TO] += d;
                E[LV_OMEGA_FROM] = l->from->omega;
                e.flags |= EDGE_DONE;
                count++;
            }
        }
        if (count == 0) {
            if (done != m)
                Dwqb_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, m);
            return;
        }
        done += count;
    }
}

int Scale_Line_Circulation(DwqbEdge* edge, void* factor)
{
    if (edge && factor && edge->line && edge->line->result)
        edge->line->result->lv[LV_Q_TORSION] *= *(double*)factor;
    return 1;
}

/* Winged-edge topology of the centre-line model: lines in angular order
   around every node, connected parts, faces and closed cells. */
#include "qeltextr/dwqb_internal.h"

#include <algorithm>
#include <cmath>

namespace {

struct AngleEntry {
    DwqbLine* line;
    double angle;
};

/* Direction of the tangent that points from the node into the line. */
double _Line_Angle_At(const DwqbLine* l, const DwqbNode* n)
{
    double a = (l->from == n) ? l->geom.dir + l->geom.phi : l->geom.dir + M_PI - l->geom.phi;
    a = std::fmod(a, 2 * M_PI);
    if (a < 0)
        a += 2 * M_PI;
    return a;
}

double _Line_Area_Term(const DwqbLine* l)
{
    const DwqbGeometry& g = l->geom;
    if (g.nseg < 1)
        return (g.y1 * g.z2 - g.y2 * g.z1) / 2;
    double sum = 0, py = g.y1, pz = g.z1;
    for (int i = 1; i <= g.nseg; i++) {
        double y, z;
        if (i == g.nseg) {
            y = g.y2;
            z = g.z2;
        } else {
            Line_Geometry_Point(&g, -1.0 + 2.0 * i / g.nseg, 0, &y, &z);
        }
        sum += (py * z - y * pz) / 2;
        py = y;
        pz = z;
    }
    return sum;
}

int _Shares_Node(const DwqbLine* a, const DwqbLine* b)
{
    return a->from == b->from || a->from == b->to || a->to == b->from || a->to == b->to;
}

void _Winged_Edge_Outline(DwqbLine* l0, int f0)
{
    int c = 0;
    double area = 0;
    DwqbLine* l = l0;
    int f = f0;
    for (;;) {
        if (((f & SIDE_LEFT) && l->left_face) || ((f & SIDE_RIGHT) && l->right_face) ||
            !(f & (SIDE_LEFT | SIDE_RIGHT))) {
            Dwqb_Message("Fehler in _Winged_Edge_Outline: line %d\n", l0->id);
            return;
        }
        int left = (f & SIDE_LEFT) != 0;
        DwqbLine* other_face = left ? l->right_face : l->left_face;
        int other_flags = left ? l->right_flags : l->left_flags;
        if (left) {
            l->left_flags = f;
            l->left_face = l0;
        } else {
            l->right_flags = f;
            l->right_face = l0;
        }
        if (other_face == l0 && (other_flags & FACE_FROM_MASK) == (f & FACE_FROM_MASK))
            c--;
        else
            c++;
        double term = _Line_Area_Term(l);
        DwqbNode* arrival;
        DwqbLine* next;
        if (left) {
            area += term;
            arrival = l->to;
            next = l->prev_at_to;
        } else {
            area -= term;
            arrival = l->from;
            next = l->prev_at_from;
        }
        int nf;
        DwqbLine* nl;
        if (!next) {
            nl = l;
            nf = (left ? (SIDE_RIGHT | WALK_TO_START) : (SIDE_LEFT | WALK_TO_END)) | (f & FACE_FROM_MASK);
        } else if (next->from == arrival) {
            nl = next;
            nf = SIDE_LEFT | WALK_TO_END | (f & FACE_FROM_MASK);
        } else if (next->to == arrival) {
            nl = next;
            nf = SIDE_RIGHT | WALK_TO_START | (f & FACE_FROM_MASK);
        } else {
            Dwqb_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", l->id, f);
            Dwqb_Message("Fehler in _Winged_Edge_Outline: line %d\n", l0->id);
            return;
        }
        if (nl == l0 && nf == f0) {
            int kind = (c == 0 || area < 0) ? FACE_OUTER : FACE_CELL;
            if (f0 & SIDE_LEFT)
                l0->left_flags |= kind;
            else
                l0->right_flags |= kind;
            return;
        }
        l = nl;
        f = nf;
    }
}

}  // namespace

void _Winged_Edge_Structure()
{
    DwqbModel& m = DWQB_MODEL;
    int n_lines = 0, n_nodes = 0, n_parts = 0, n_cells = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        l->next_at_from = l->prev_at_from = l->prev_at_to = l->next_at_to = nullptr;
        l->left_flags = l->right_flags = 0;
        l->left_face = l->right_face = nullptr;
        l->part = nullptr;
        n_lines++;
    }

    AngleEntry around[MAX_LINES_AT_NODE];
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        n_nodes++;
        if (n->nlines <= 1)
            continue;
        int k = 0;
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            if (l->from != n && l->to != n)
                continue;
            if (k >= MAX_LINES_AT_NODE)
                break;
            around[k].line = l;
            around[k].angle = _Line_Angle_At(l, n);
            k++;
        }
        std::sort(around, around + k,
                  [](const AngleEntry& a, const AngleEntry& b) { return a.angle < b.angle; });
        for (int i = 0; i < k; i++) {
            DwqbLine* l = around[i].line;
            DwqbLine* following = around[(i + 1) % k].line;
            DwqbLine* preceding = around[(i + k - 1) % k].line;
            if (l->from == n) {
                l->prev_at_from = preceding;
                l->next_at_from = following;
            } else if (l->to == n) {
                l->prev_at_to = preceding;
                l->next_at_to = following;
            } else {
                Dwqb_Message("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->id, l->id);
            }
        }
    }

    for (DwqbLine* p = m.line_head; p; p = p->next) {
        if (p->part)
            continue;
        p->part = p;
        n_parts++;
        int added = 1;
        while (added) {
            added = 0;
            for (DwqbLine* q = p->next; q; q = q->next) {
                if (q->part)
                    continue;
                for (DwqbLine* r = p; r; r = r->next) {
                    if (r->part == p && _Shares_Node(q, r)) {
                        q->part = p;
                        added = 1;
                        break;
                    }
                }
            }
        }
    }

    for (DwqbLine* l = m.line_head; l; l = l->next) {
        if (!l->left_face) {
            _Winged_Edge_Outline(l, SIDE_LEFT | WALK_TO_END | FACE_FROM_LEFT);
            if (l->left_flags & FACE_CELL)
                n_cells++;
        }
        if (!l->right_face) {
            _Winged_Edge_Outline(l, SIDE_RIGHT | WALK_TO_START | FACE_FROM_RIGHT);
            if (l->right_flags & FACE_CELL)
                n_cells++;
        }
    }

    for (DwqbLine* l = m.line_head; l; l = l->next) {
        for (int side = 0; side < 2; side++) {
            DwqbLine* face = side == 0 ? l->right_face : l->left_face;
            int32_t& flags = side == 0 ? l->right_flags : l->left_flags;
            if (!face) {
                Dwqb_Message(side == 0 ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                                       : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                             l->id);
                continue;
            }
            int word = 0;
            if (flags & FACE_FROM_LEFT)
                word = face->left_flags;
            else if (flags & FACE_FROM_RIGHT)
                word = face->right_flags;
            flags |= word & (FACE_CELL | FACE_OUTER);
        }
    }

    int diff = n_nodes + n_cells - n_lines - n_parts;
    if (diff != 0)
        Dwqb_Message("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                     n_nodes, n_cells, n_lines, n_parts, diff);
}

/* Result tree of a full-mode computation: construction with the
   shear-line order of every part, walks and sums, line values and the
   torsion constant of a line with its end pieces. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

static const char* const SOURCE = "c:/src/qeltextr/dwqb.c";

/* ---- construction ---- */

namespace {

struct CellId {
    DwqbLine* face;
    int bits;
};

int _Cell_Side(const DwqbLine* l, int left, CellId* c)
{
    DwqbLine* face = left ? l->left_face : l->right_face;
    int flags = left ? l->left_flags : l->right_flags;
    if (!face || !(flags & FACE_CELL))
        return 0;
    c->face = face;
    c->bits = flags & FACE_FROM_MASK;
    return 1;
}

bool _Same(const CellId& a, const CellId& b)
{
    return a.face == b.face && a.bits == b.bits;
}

/* Score of a cut candidate, lower is better. */
long _Cut_Score(DwqbLine* l, ResultNode* part)
{
    CellId mine[2];
    int nmine = 0;
    for (int side = 0; side < 2; side++) {
        CellId c;
        if (_Cell_Side(l, side == 1, &c))
            mine[nmine++] = c;
    }
    if (nmine == 0)
        return 10000001L;
    int w = nmine;
    CellId pair_mine[400], pair_other[400];
    int npairs = 0;
    for (DwqbLine* o = DWQB_MODEL.line_head; o; o = o->next) {
        if (o == l)
            continue;
        CellId left, right;
        if (!_Cell_Side(o, 1, &left) || !_Cell_Side(o, 0, &right))
            continue;
        for (int k = 0; k < nmine; k++) {
            for (int side = 0; side < 2; side++) {
                const CellId& here = side == 0 ? left : right;
                const CellId& there = side == 0 ? right : left;
                if (!_Same(here, mine[k]))
                    continue;
                bool is_other_of_mine = false;
                for (int j = 0; j < nmine; j++)
                    if (j != k && _Same(there, mine[j]))
                        is_other_of_mine = true;
                if (is_other_of_mine)
                    continue;
                bool seen = false;
                for (int p = 0; p < npairs; p++)
                    if (_Same(pair_mine[p], mine[k]) && _Same(pair_other[p], there))
                        seen = true;
                if (seen || npairs >= 400)
                    continue;
                pair_mine[npairs] = mine[k];
                pair_other[npairs] = there;
                npairs++;
                w++;
            }
        }
    }
    long score = 10L * w + 1;
    for (int k = 0; k < nmine; k++) {
        bool bordered = false;
        for (int i = 0; i < part->count && !bordered; i++) {
            ResultNode* c = part->children[i];
            if (!c->edges || !c->line)
                continue;
            CellId s;
            for (int side = 0; side < 2; side++)
                if (_Cell_Side(c->line, side == 1, &s) && _Same(s, mine[k]))
                    bordered = true;
        }
        if (bordered)
            score += 1000000L;
    }
    return score;
}

}  // namespace

/* Returns 1 when the tree was built, 0 when work storage could not be
   grown or an edge could not be placed. */
int _Init_Result_Buffer()
{
    DwqbModel& m = DWQB_MODEL;
    m.root = nullptr;
    m.all_lines = nullptr;
    int n = 0, np = 0;
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        n++;
        if (l->part == l)
            np++;
    }
    int nnodes = 2 + np + n;
    if (nnodes > m.tree_cap) {
        void* p = Dwqb_Realloc(SOURCE, __LINE__, m.tree_block, sizeof(ResultNode) * (size_t)nnodes);
        if (!p)
            return 0;
        m.tree_block = (ResultNode*)p;
        m.tree_cap = nnodes;
    }
    int nchild = np + 2 * n;
    if (nchild > m.child_cap) {
        void* p = Dwqb_Realloc(SOURCE, __LINE__, m.child_block, sizeof(ResultNode*) * (size_t)nchild);
        if (!p)
            return 0;
        m.child_block = (ResultNode**)p;
        m.child_cap = nchild;
    }
    if (n > m.edge_cap) {
        void* p = Dwqb_Realloc(SOURCE, __LINE__, m.edge_block, sizeof(DwqbEdge) * (size_t)n);
        if (!p)
            return 0;
        m.edge_block = (DwqbEdge*)p;
        m.edge_cap = n;
    }
    std::memset(m.tree_block, 0, sizeof(ResultNode) * (size_t)nnodes);
    std::memset(m.edge_block, 0, sizeof(DwqbEdge) * (size_t)(n > 0 ? n : 0));
    ResultNode* root = &m.tree_block[0];
    ResultNode* all = &m.tree_block[1];
    root->kind = all->kind = 3;
    root->children = m.child_block;
    all->children = m.child_block + np;
    ResultNode** part_children = m.child_block + np + n;
    int next_part = 2, next_line = 2 + np, nall = 0, total = 0;
    m.root = root;
    m.all_lines = all;

    for (DwqbLine* rep = m.line_head; rep; rep = rep->next) {
        if (rep->part != rep)
            continue;
        ResultNode* part = &m.tree_block[next_part++];
        part->kind = 3;
        root->children[root->count++] = part;
        part->children = part_children;
        for (DwqbLine* l = m.line_head; l; l = l->next) {
            if (l->part != rep)
                continue;
            ResultNode* ln = &m.tree_block[next_line++];
            ln->kind = l->type == 1 ? 2 : 1;
            ln->subkind = 1;
            ln->count = 1;
            ln->line = l;
            l->result = ln;
            part->children[part->count++] = ln;
            all->children[nall++] = ln;
        }
        part_children += part->count;
        part->edges = m.edge_block + total;

        /* shear-line order of the part */
        for (;;) {
            DwqbLine* line = nullptr;
            DwqbNode* enter = nullptr;
            int flags = EDGE_FIRST;
            for (int i = 0; i < part->count && !line; i++) {
                ResultNode* c = part->children[i];
                if (c->edges)
                    continue;
                if (c->line->from->work == 1) {
                    line = c->line;
                    enter = line->from;
                } else if (c->line->to->work == 1) {
                    line = c->line;
                    enter = line->to;
                }
            }
            if (!line) {
                long best = 0;
                for (int i = 0; i < part->count; i++) {
                    ResultNode* c = part->children[i];
                    if (c->edges)
                        continue;
                    long score = _Cut_Score(c->line, part);
                    for (DwqbNode* nd : {c->line->from, c->line->to}) {
                        if (nd->work <= 0)
                            continue;
                        if (!enter || score < best || (score == best && nd->work < enter->work)) {
                            enter = nd;
                            line = c->line;
                            best = score;
                        }
                    }
                }
                if (!line)
                    break;
                if (enter->work > 1)
                    flags |= EDGE_CUT;
            }
            for (;;) {
                if (total >= n || line->from->work < 1 || line->to->work < 1) {
                    Dwqb_Message("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                                 line->id);
                    return 0;
                }
                line->from->work--;
                line->to->work--;
                DwqbEdge* e = &m.edge_block[total];
                e->flags = flags | (enter == line->to ? EDGE_BACKWARD : EDGE_FORWARD);
                e->line = line;
                line->result->edges = e;
                total++;
                part->nedges++;
                DwqbNode* far = enter == line->to ? line->from : line->to;
                DwqbLine* next = nullptr;
                if (far->work == 1) {
                    for (int i = 0; i < part->count; i++) {
                        ResultNode* c = part->children[i];
                        if (!c->edges && (c->line->from == far || c->line->to == far)) {
                            next = c->line;
                            break;
                        }
                    }
                }
                if (!next) {
                    e->flags |= EDGE_LAST;
                    break;
                }
                line = next;
                enter = far;
                flags = 0;
            }
        }
    }
    root->edges = m.edge_block;
    root->nedges = total;
    all->edges = m.edge_block;
    all->count = nall;
    all->nedges = total;
    if (root->count != np || nall != n || total != n)
        Dwqb_Message("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d Schub-Linien)\n",
                     root->count, nall, total, np, n, n);
    return 1;
}

/* ---- walks and sums ---- */

int Walk_Result_Tree(ResultNode* g, TreeWalk* w)
{
    if (!g || g->kind != 3)
        return 0;
    if (w->group_start && !w->group_start(g, w->group_data))
        return 0;
    if (w->line_step && g->children) {
        for (int i = 0; i < g->count; i++) {
            ResultNode* c = g->children[i];
            if (c && !w->line_step(c->line, c->kind, w->line_data))
                return 0;
        }
    }
    if (w->edge_step && g->edges && g->nedges >= 1) {
        for (int i = 0; i < g->nedges; i++)
            if (!w->edge_step(&g->edges[i], w->edge_data))
                return 0;
    }
    if (w->group_end)
        return w->group_end(g, w->group_data) ? 1 : 0;
    return 1;
}

int Walk_All_Parts(TreeWalk* w)
{
    ResultNode* r = DWQB_MODEL.root;
    if (!r || r->kind != 3)
        return 0;
    if (w->root_start && !w->root_start(r, w->root_data))
        return 0;
    if ((w->group_start || w->line_step || w->edge_step || w->group_end) && r->children) {
        for (int i = 0; i < r->count; i++) {
            ResultNode* p = r->children[i];
            if (!p || p->kind != 3)
                return 0;
            if (w->group_start && !w->group_start(p, w->group_data))
                return 0;
            if (w->line_step)
                for (int j = 0; j < p->count; j++) {
                    ResultNode* c = p->children[j];
                    if (c && !w->line_step(c->line, c->kind, w->line_data))
                        return 0;
                }
            if (w->edge_step && p->edges)
                for (int j = 0; j < p->nedges; j++)
                    if (!w->edge_step(&p->edges[j], w->edge_data))
                        return 0;
            if (w->group_end && !w->group_end(p, w->group_data))
                return 0;
        }
    }
    if (w->root_end)
        return w->root_end(r, w->root_data);
    return 1;
}

void Sum_Result_Tree(ResultNode* g)
{
    if (!g || g->kind != 3)
        return;
    std::memset(g->sums, 0, sizeof g->sums);
    int first = 1;
    for (int i = 0; i < g->count; i++) {
        ResultNode* c = g->children[i];
        if (!c)
            continue;
        if (c->kind == 3)
            Sum_Result_Tree(c);
        if (c->kind != 2)
            for (int k = 0; k <= 9; k++)
                g->sums[k] += c->sums[k];
        for (int k = 18; k <= 27; k++)
            g->sums[k] += c->sums[k];
        for (int k : {45, 47, 48, 49})
            g->sums[k] += c->sums[k];
        if (c->kind != 2) {
            if (first) {
                for (int k = 10; k <= 15; k++)
                    g->sums[k] = c->sums[k];
                first = 0;
            } else {
                for (int k = 10; k <= 14; k += 2) {
                    g->sums[k] = std::fmin(g->sums[k], c->sums[k]);
                    g->sums[k + 1] = std::fmax(g->sums[k + 1], c->sums[k + 1]);
                }
            }
        }
    }
}

void Sum_Warping_Sums(ResultNode* g)
{
    if (!g)
        return;
    for (int i = 0; i < g->count && g->kind == 3; i++) {
        ResultNode* c = g->children[i];
        if (!c)
            continue;
        if (c->kind == 3)
            Sum_Warping_Sums(c);
        for (int k = 28; k <= 34; k++)
            g->sums[k] += c->sums[k];
    }
}

void Calc_Second_Totals(const double* s, SecondTotals* t)
{
    if (!t)
        return;
    std::memset(t, 0, sizeof *t);
    double A = s[18];
    t->A = A;
    t->S_y = s[19];
    t->S_z = s[20];
    t->Izz0 = s[23];
    t->Iyy0 = s[21];
    t->Iyz0 = s[22];
    if (A > 0) {
        t->y_s = s[19] / A;
        t->z_s = s[20] / A;
        t->I_y = s[23] - t->z_s * t->z_s * A;
        t->I_z = s[21] - t->y_s * t->y_s * A;
        t->I_yz = s[22] - t->y_s * t->z_s * A;
    } else {
        t->I_y = s[23];
        t->I_z = s[21];
        t->I_yz = s[22];
    }
    if (std::fabs(t->I_yz) <= 1e-6 * (std::fabs(t->I_z) + std::fabs(t->I_y))) {
        t->alpha = 0;
        t->I_eta = t->I_y;
        t->I_zeta = t->I_z;
        return;
    }
    double two = std::atan2(-2 * t->I_yz, t->I_y - t->I_z);
    double a = two / 2;
    double r = std::sqrt((t->I_y - t->I_z) * (t->I_y - t->I_z) + 4 * t->I_yz * t->I_yz);
    double ie = (t->I_y + t->I_z + r) / 2, iz = (t->I_y + t->I_z - r) / 2;
    if (two >= M_PI) {
        a -= M_PI;
        std::swap(ie, iz);
    } else if (two <= -M_PI) {
        a += M_PI;
        std::swap(ie, iz);
    }
    if (a < -M_PI / 4) {
        std::swap(ie, iz);
        a += M_PI / 2;
    } else if (a > M_PI / 4) {
        std::swap(ie, iz);
        a -= M_PI / 2;
    }
    t->alpha = a;
    t->I_eta = ie;
    t->I_zeta = iz;
}

/* ---- line values ---- */

static void _Add_Outline_Length(DwqbLine* l, int pos, double len, double* sums)
{
    int right;
    if (pos == 0 || pos == 9) {
        if (l->next_at_from || l->prev_at_from)
            return;
        right = 1;
    } else if (pos >= 1 && pos <= 3) {
        right = 1;
    } else if (pos == 4 || pos == 5) {
        if (l->prev_at_to || l->next_at_to)
            return;
        right = 0;
    } else if (pos >= 6 && pos <= 8) {
        right = 0;
    } else {
        sums[RS_PERIM_OUT] += len;
        return;
    }
    DwqbLine* face = right ? l->right_face : l->left_face;
    int flags = right ? l->right_flags : l->left_flags;
    if (face && (flags & FACE_CELL))
        sums[RS_PERIM_IN] += len;
    else
        sums[RS_PERIM_OUT] += len;
}

static void _Line_Node_Values(ResultNode* node)
{
    std::memset(node->sums, 0, sizeof node->sums);
    std::memset(node->lv, 0, sizeof node->lv);
    DwqbLine* l = node->line;
    if ((node->kind != 1 && node->kind != 2) || node->subkind != 1 || !l)
        return;
    double* s = node->sums;

    EdgeMomentSums em = {};
    int first = 0;
    for (int pos = 0; pos < 10; pos++) {
        const DwqbOutlineSegment& seg = l->outline[pos];
        if (!Outline_Segment_Counts(&seg))
            continue;
        double len = 0;
        if (!(seg.flags & OUTLINE_ARC)) {
            Add_Edge_Moments(&em, &first, seg.y1, seg.z1, seg.y2, seg.z2);
            len = std::hypot(seg.y2 - seg.y1, seg.z2 - seg.z1);
        } else {
            const double *y, *z;
            int n = Dwqb_Outline_Arc(&seg, &y, &z, &len);
            for (int i = 1; i < n; i++)
                Add_Edge_Moments(&em, &first, y[i - 1], z[i - 1], y[i], z[i]);
        }
        if (node->kind != 2)
            _Add_Outline_Length(l, pos, len, s);
    }
    for (int k = 0; k < 14; k++)
        s[k] = em.v[k];
    s[RS_TMIN] = std::fmin(l->t_from, l->t_to);
    s[RS_TMAX] = std::fmax(l->t_from, l->t_to);

    Calc_Line_Element_Values(l, 1.0, &s[RS2_A], &s[RS2_Y], &s[RS2_Z], &s[RS2_YY], &s[RS2_ZZ],
                             &s[RS2_YZ]);

    const DwqbGeometry& g = l->geom;
    int n = g.nseg < 1 ? 1 : (g.nseg > 4 ? 4 : g.nseg);
    double y3 = 0, y2z = 0, yz2 = 0, z3 = 0;
    for (int j = 0; j < n; j++) {
        for (int i = 0; i < 5; i++) {
            double sp = (2.0 * j + 1.0 + GAUSS_X[i]) / n - 1.0;
            double y, z;
            Line_Geometry_Point(&g, sp, 0, &y, &z);
            double w = GAUSS_W[i] / n * 2.0 * (g.h_mean + g.h_slope * sp) * g.len;
            y3 += w * y * y * y;
            y2z += w * y * y * z;
            yz2 += w * y * z * z;
            z3 += w * z * z * z;
        }
    }
    s[RS2_YYY] = y3;
    s[RS2_YYZ] = y2z;
    s[RS2_YZZ] = yz2;
    s[RS2_ZZZ] = z3;

    double tm = 2 * g.h_mean, dt = 4 * g.h_slope;
    s[RS_IT_OPEN] = g.len / 3 * tm * (tm * tm + dt * dt / 4);
}

void Calc_Line_Values()
{
    ResultNode* all = DWQB_MODEL.all_lines;
    if (!all)
        return;
    for (int i = 0; i < all->count; i++) {
        ResultNode* node = all->children[i];
        _Line_Node_Values(node);
        if (node->line)
            _Calc_Line_Torsion(node->line, &node->sums[RS_IT_ENDS]);
    }
}

/* ---- torsion constant with the end pieces ---- */

static double _Segment_Length(const DwqbOutlineSegment& seg)
{
    if (!(seg.flags & OUTLINE_ARC))
        return std::hypot(seg.y2 - seg.y1, seg.z2 - seg.z1);
    const double *y, *z;
    double len = 0;
    Dwqb_Outline_Arc(&seg, &y, &z, &len);
    return len;
}

void _Calc_Line_Torsion(DwqbLine* l, double* result)
{
    if (!l) {
        *result = 0;
        return;
    }
    const DwqbGeometry& g = l->geom;
    double a = g.h_mean, b = g.h_slope, L = l->length;
    double IT = (g.len / 3) * (2 * a) * ((2 * a) * (2 * a) + (4 * b) * (4 * b) / 4);

    struct Piece {
        int seg, partner;
        int use_end_param;   /* s from the segment's end parameter */
        int inner_is_end;    /* inner point is the segment's end point */
        int partner_end;     /* partner's point at the corner is its end point */
        int at_end;          /* piece at the line's end */
    };
    static const Piece PIECES[4] = {
        {1, 8, 1, 1, 1, 0},
        {8, 1, 0, 0, 0, 0},
        {3, 6, 0, 0, 0, 1},
        {6, 3, 1, 1, 1, 1},
    };
    int links_start = l->next_at_from || l->prev_at_from;
    int links_end = l->prev_at_to || l->next_at_to;
    for (const Piece& p : PIECES) {
        if (p.at_end ? !links_end : !links_start)
            continue;
        const DwqbOutlineSegment& seg = l->outline[p.seg];
        if (!Outline_Segment_Counts(&seg))
            continue;
        const DwqbOutlineSegment& q = l->outline[p.partner];
        double s = p.use_end_param ? seg.s2 : seg.s1;
        double e = p.at_end ? std::fabs(s - 1) * L / 2 : std::fabs(s + 1) * L / 2;
        double iy = p.inner_is_end ? seg.y2 : seg.y1, iz = p.inner_is_end ? seg.z2 : seg.z1;
        double oy = p.inner_is_end ? seg.y1 : seg.y2, oz = p.inner_is_end ? seg.z1 : seg.z2;
        double cy = ((1 - s) * g.y1 + (1 + s) * g.y2) / 2, cz = ((1 - s) * g.z1 + (1 + s) * g.z2) / 2;
        double ey = p.at_end ? g.y2 : g.y1, ez = p.at_end ? g.z2 : g.z1;
        double qy = p.partner_end ? q.y2 : q.y1, qz = p.partner_end ? q.z2 : q.z1;
        double h1 = 2 * std::hypot(iy - cy, iz - cz);
        double h0 = std::fmin(2 * std::hypot(oy - ey, oz - ez), std::hypot(oy - qy, oz - qz));
        double ell = _Segment_Length(seg);
        double tb = (h0 + h1) / 2, dh = h1 - h0;
        IT += (ell + e) / 12 * tb * (tb * tb + dh * dh / 4);
        if (p.seg == 6) {
            double te = 2 * (a + b);
            double tt = (te + h1) / 2, d = h1 - te;
            IT -= (e / 6) * tt * (tt * tt + d * d / 4);
        }
    }
    *result = IT;
}

/* ---- edge code ---- */

int Dwqb_Line_Edge_Code(int id, int* sign)
{
    DwqbLine* l = Dwqb_Find_Line(id);
    if (!l) {
        if (sign)
            *sign = 0;
        return 0;
    }
    struct State {
        DwqbLine* line;
        int index;
        int code;
        int sign;
        int found;
    } st = {l, 0, 0, 1, 0};
    TreeWalk w = {};
    w.edge_step = [](DwqbEdge* e, void* d) -> int {
        State* s = (State*)d;
        if (e->line != s->line) {
            s->index++;
            return 1;
        }
        int code = s->index + 1;
        if (e->flags & EDGE_FIRST)
            code += 1000;
        if (e->flags & EDGE_LAST)
            code += 2000;
        if (e->flags & EDGE_CUT)
            code += 10000;
        if (e->flags & EDGE_BACKWARD) {
            code = -code;
            s->sign = -1;
        }
        s->code = code;
        s->found = 1;
        return 0;
    };
    w.edge_data = &st;
    Walk_All_Parts(&w);
    if (sign)
        *sign = st.sign;
    return st.found ? st.code : st.index;
}

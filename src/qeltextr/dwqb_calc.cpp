/* Section computation driver and the filling of the result block. */
#include "qeltextr/dwqb_cache.h"
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <cstring>

// Runs the section computation on the shared DWQB_MODEL and writes its result block.
// Dwqb_Calc_Section saves the given values, checks the lines and then takes either the simple path
// or the full one, where line values are summed up a result tree before shear flows, shear centre
// and the result block follow. Each stage reads what the previous one left in the model, so their
// order is fixed. A failure in the full path clears results and tree and leaves a status that
// makes later computations return at once until it is reset.
int Dwqb_Incomplete()
{
    DwqbModel& m = DWQB_MODEL;
    std::memset(&m.res, 0, sizeof m.res);
    m.root = nullptr;
    m.all_lines = nullptr;
    m.have_totals = 0;
    m.have_shear_centre = 0;
    m.status = DWQB_INCOMPLETE;
    return DWQB_INCOMPLETE;
}

// The root and line pointers are cleared together with the blocks so that no later walk follows
// freed memory. The capacities return to 0 to match the null blocks.
void Dwqb_Release_Work_Storage()
{
    DwqbModel& m = DWQB_MODEL;
    Dwqb_Free(nullptr, __LINE__, m.tree_block);
    Dwqb_Free(nullptr, __LINE__, m.child_block);
    Dwqb_Free(nullptr, __LINE__, m.edge_block);
    m.tree_block = nullptr;
    m.child_block = nullptr;
    m.edge_block = nullptr;
    m.tree_cap = m.child_cap = m.edge_cap = 0;
    m.root = m.all_lines = nullptr;
    Cells_Release();
    Simple_Release();
}

static void _Copy_Given()
{
    DwqbModel& m = DWQB_MODEL;
    m.given = m.res;
}

void Dwqb_Fill_Result_Block()
{
    DwqbModel& m = DWQB_MODEL;
    DwqbResults& r = m.res;
    const DwqbResults& g = m.given;
    Dwqb_List_Model();
    // Reset before the early returns below, so that an old cell count does not survive them.
    m.ncells = 0;

    SectionValues R = m.totals;
    // Kept principal values replace the computed ones, and the values about y and z are derived
    // again to agree with them. With alpha = 0, I_eta = 800, A = 20 and z_s = 3, I_y is 800 and
    // I_y0 is 800 + 20 * 9 = 980.
    if (m.calc_flags & DWQB_KEEP_SECTION) {
        R.A = g.A;
        R.y_s = g.y_s;
        R.z_s = g.z_s;
        R.alpha = g.alpha;
        R.I_eta = g.I_eta;
        R.I_zeta = g.I_zeta;
        R.W_eta_max = g.W_eta_max;
        R.W_eta_min = g.W_eta_min;
        R.W_zeta_max = g.W_zeta_max;
        R.W_zeta_min = g.W_zeta_min;
        R.S_y = R.A * R.y_s;
        R.S_z = R.A * R.z_s;
        double c = std::cos(R.alpha), s = std::sin(R.alpha);
        R.I_y = R.I_eta * c * c + R.I_zeta * s * s;
        R.I_z = R.I_eta * s * s + R.I_zeta * c * c;
        R.I_yz = (R.I_zeta - R.I_eta) * s * c;
        R.I_y0 = R.I_y + R.A * R.z_s * R.z_s;
        R.I_z0 = R.I_z + R.A * R.y_s * R.y_s;
        R.I_yz0 = R.I_yz + R.A * R.y_s * R.z_s;
    }
    // Stored before the checks below, so it is available even when there is no tree or shear
    // centre.
    m.kept = R;

    if (!m.root || !m.have_shear_centre)
        return;
    ResultSummary S;
    if (!Fill_Result_Summary(&S, m.root, &R, &m.shear_centre))
        return;
    double* v = S.v;
    if ((m.calc_flags & DWQB_KEEP_IT) && g.I_T > 0)
        v[70] = g.I_T;
    // Needs the computed shear centre in v[54] and v[55], so it must precede the block that
    // overwrites them. The fmax keeps v[60] from falling below the given value.
    if ((m.calc_flags & DWQB_KEEP_IW) && g.I_w > 0) {
        double Iw = g.I_w;
        v[61] = Iw;
        v[60] = std::fmax(Iw, Iw + (v[54] - R.y_s) * v[63] + (R.z_s - v[55]) * v[64]);
    }
    // Comes last because its I_w_s replaces the v[60] derived above. Unlike the two cases before,
    // zeros are accepted as given values.
    if (m.calc_flags & DWQB_KEEP_SHEAR_CENTRE) {
        v[60] = g.I_w_s;
        v[54] = g.y_M;
        v[55] = g.z_M;
        v[85] = g.r_omega;
        v[63] = g.S_omega_z;
        v[64] = g.S_omega_y;
    }

    m.ncells = S.ncells;
    r.y_min = v[1];
    r.y_max = v[2];
    r.z_min = v[3];
    r.z_max = v[4];
    r.t_max = v[18];
    r.I_T = v[70];
    r.kappa_1 = v[73];
    r.kappa_2 = v[74];
    r.A = R.A;
    r.y_s = R.y_s;
    r.z_s = R.z_s;
    r.Iy_0 = R.I_y0;
    r.Iz_0 = R.I_z0;
    r.Iyz_0 = R.I_yz0;
    r.I_y = R.I_y;
    r.I_z = R.I_z;
    r.I_yz = R.I_yz;
    r.alpha = R.alpha;
    r.I_eta = R.I_eta;
    r.I_zeta = R.I_zeta;
    r.W_eta_max = R.W_eta_max;
    r.W_eta_min = R.W_eta_min;
    r.W_zeta_max = R.W_zeta_max;
    r.W_zeta_min = R.W_zeta_min;
    r.Sy_0 = r.y_s * r.A;
    r.Sz_0 = r.z_s * r.A;
    r.I_p = r.I_eta + r.I_zeta;
    r.y_M = v[54];
    r.z_M = v[55];
    r.S_omega_z = v[63];
    r.S_omega_y = v[64];
    r.I_w_s = v[60];
    r.I_w = v[61];
    r.r_zeta = R.r_zeta;
    r.r_eta = R.r_eta;
    r.r_omega = v[85];
    // Avoids dividing by an area that is practically zero.
    r.i_p2 = std::fabs(r.A) <= 0.001 ? 0 : r.I_p / r.A;
    r.omega_min = v[65];
    r.omega_max = v[66];

    double mn[5], mx[5];
    Find_Shear_Extremes(2, 11, mn, 0, mx, 1);
    r.tau_t_min = mn[2];
    r.tau_t_max = mx[2];
    // The sign is reversed, so the largest value becomes the minimum: mx = 0.4 and 0.3 with mn =
    // -0.1 and -0.2 give -0.4 and 0.2. The next search reuses mn and mx, so the stresses must be
    // stored before it.
    r.tau_q_min = -std::fmax(mx[0], mx[1]);
    r.tau_q_max = -std::fmin(mn[0], mn[1]);
    Find_Shear_Extremes(2, 11, mn, 0, mx, 0);
    r.q_min = -std::fmax(mx[0], mx[1]);
    r.q_max = -std::fmin(mn[0], mn[1]);

    Calc_Equal_Area_Axes(r.A, r.y_s, r.z_s);
    // Applied after the axes are calculated, and only when both given moduli are non-zero.
    if ((m.calc_flags & DWQB_KEEP_WPL) && g.W_pl_z != 0 && g.W_pl_y != 0) {
        r.W_pl_z = g.W_pl_z;
        r.W_pl_y = g.W_pl_y;
    }
}

int Dwqb_Calc_Section()
{
    DwqbModel& m = DWQB_MODEL;
    m.calc_flags = m.desc.flags;
    m.calc_thick = m.thick_lines ? 1 : (m.desc.flags & DWQB_FLAG_THICK_LINES ? 1 : 0);
    m.calc_full = (m.desc.flags & DWQB_FLAG_FULL_MODE) || m.full_mode ? 1 : 0;
    // The result block doubles as the input for kept values and is overwritten later, so it is
    // copied first.
    _Copy_Given();

    if (m.status != 0)
        return m.status;
    if (!m.node_head || !m.line_head) {
        m.status = DWQB_NO_NODES_OR_LINES;
        return m.status;
    }
    // Stores the length on each line while checking it. The first line with coinciding ends or no
    // thickness decides the status.
    for (DwqbLine* l = m.line_head; l; l = l->next) {
        double dy = l->to->y - l->from->y, dz = l->to->z - l->from->z;
        double d2 = dy * dy + dz * dz;
        l->length = std::sqrt(d2);
        if (d2 == 0) {
            m.status = DWQB_ZERO_LENGTH;
            return m.status;
        }
        if (l->t_mean <= 0) {
            m.status = DWQB_ZERO_THICKNESS;
            return m.status;
        }
    }

    if (!m.calc_full) {
        int st = Dwqb_Simple_Section();
        // Only these two codes end the simple path early; otherwise it goes on to the compression
        // parts and returns 0.
        if (st == DWQB_NOT_CONNECTED || st == DWQB_INCOMPLETE)
            return st;
        Calc_Compression_Parts(0, 0);
        return 0;
    }

    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    // Old totals and flags are dropped before the tree is set up, so that a failure cannot leave
    // values of the previous section marked as present.
    std::memset(&m.totals, 0, sizeof m.totals);
    std::memset(&m.second, 0, sizeof m.second);
    std::memset(&m.shear_centre, 0, sizeof m.shear_centre);
    m.have_totals = 0;
    m.have_shear_centre = 0;
    m.root = nullptr;
    m.all_lines = nullptr;
    for (DwqbNode* n = m.node_head; n; n = n->next) {
        n->flags = 0;
        n->omega = 0;
        n->work = n->nlines;
        n->carry[0] = n->carry[1] = n->carry[2] = 0;
    }
    if (!_Init_Result_Buffer())
        return Dwqb_Incomplete();
    Calc_Line_Values();
    Sum_Result_Tree(m.root);
    Calc_Section_Values(m.root, m.root->sums, &m.totals);
    Calc_Second_Totals(m.root->sums, &m.second);
    // Set only once the root sums have been turned into section values, because readers such as
    // Dwqb_Unit_Normal_Stress rely on it.
    m.have_totals = 1;

    Cells_Reset();
    _Calc_Shear_Flows();
    Calc_Shear_Centre_Step();
    // A failure here also discards the totals that were already finished, so no half-computed
    // section remains.
    if (Cells_Failed())
        return Dwqb_Incomplete();

    Dwqb_Fill_Result_Block();
    // A result of 2 with a single entry under the root leads to a second run with the last
    // argument set.
    if (Calc_Compression_Parts(1, 0) == 2 && m.root->count == 1)
        Calc_Compression_Parts(1, 1);
    return 0;
}

int Dwqb_Compute()
{
    int status = Dwqb_Calc_Section();
    // Done whatever the status, since a failed computation has changed the shared model too.
    Invalidate_Profile_Cache();
    return status;
}

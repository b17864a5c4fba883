/* Result summary of a computed section and the unit stress values at a
   point of a line, with the extreme-value search over all lines. */
#include "qeltextr/dwqb_access.h"
#include "qeltextr/dwqb_internal.h"

#include <cmath>
#include <cstring>

int Calc_Unit_Shear_Values(const DwqbLine* l, int mode, double* out, double s, double angle,
                           int option)
{
    if (!l || !l->result)
        return 1;
    const DwqbModel& m = DWQB_MODEL;
    const double* E = l->result->lv;
    out[0] = Interpolate_Along_Line(&E[LV_QETA_INNER], E[LV_QETA_FROM], E[LV_QETA_TO], s);
    out[1] = Interpolate_Along_Line(&E[LV_QZETA_INNER], E[LV_QZETA_FROM], E[LV_QZETA_TO], s);
    out[2] = E[LV_Q_TORSION];
    double t = (l->t_from * (1 - s) + l->t_to * (1 + s)) / 2;
    if (t != 0)
        out[4] = 1 / t;
    if (mode == 1)
        angle += m.totals.alpha;
    if (angle != 0) {
        double a = out[0], b = out[1];
        out[0] = a * std::cos(angle) + b * std::sin(angle);
        out[1] = -a * std::sin(angle) + b * std::cos(angle);
    }
    if (option) {
        out[0] *= out[4];
        out[1] *= out[4];
        out[2] *= out[4];
    }
    if (m.root) {
        double IT = m.root->sums[RS_IT_OPEN] + m.root->sums[RS_IT_CELL];
        if (IT > 0) {
            if (option)
                out[3] = t / IT;
            else if (l->geom.len != 0)
                out[3] = l->result->sums[RS_IT_OPEN] / (IT * l->geom.len);
        }
    }
    return 1;
}

/* About the centroid in the principal axes: (1/A, zeta/I_eta, -eta/I_zeta). */
void Calc_Unit_Normal_Stress(double* out, double y, double z)
{
    Dwqb_Unit_Normal_Stress(y, z, 1, 0.0, 0.0, 1, 0.0, out);
}

static int Update_Extreme_Values(DwqbLine* l, int, void* data)
{
    ExtremeValuesRecord* R = (ExtremeValuesRecord*)data;
    for (int i = 0; i < R->n; i++) {
        double s = -1 + 2.0 * i / (R->n - 1);
        double v[5] = {0, 0, 0, 0, 0};
        if (l)
            Calc_Unit_Shear_Values(l, R->mode, v, s, R->angle, R->option);
        if (!R->first_done) {
            std::memcpy(R->min, v, sizeof v);
            std::memcpy(R->max, v, sizeof v);
            R->first_done = 1;
            continue;
        }
        for (int k = 0; k < 5; k++) {
            if (v[k] < R->min[k])
                R->min[k] = v[k];
            else if (v[k] > R->max[k])
                R->max[k] = v[k];
        }
    }
    return 1;
}

int Find_Shear_Extremes(int code, int n, double* minimum, double angle, double* maximum, int option)
{
    ExtremeValuesRecord R;
    std::memset(&R, 0, sizeof R);
    R.mode = code;
    R.n = n < 2 ? 11 : n;
    R.option = option;
    R.angle = angle;
    TreeWalk w = {};
    w.line_step = Update_Extreme_Values;
    w.line_data = &R;
    Walk_All_Parts(&w);
    if (minimum)
        std::memcpy(minimum, R.min, sizeof R.min);
    if (maximum)
        std::memcpy(maximum, R.max, sizeof R.max);
    return 1;
}

int Fill_Result_Summary(ResultSummary* o, ResultNode* root, const SectionValues* sv,
                        const ShearCentreRecord* sc)
{
    std::memset(o, 0, sizeof *o);
    const double* r = root->sums;
    double* v = o->v;
    double A = sv->A, k = std::fabs(A) <= 0.001 ? 0 : 1 / A;
    double c = std::cos(sv->alpha), s = std::sin(sv->alpha);
    o->nparts = root->count;
    o->ncells = root->ncells;
    v[1] = r[10];
    v[2] = r[11];
    v[3] = r[12];
    v[4] = r[13];
    v[5] = sv->dy_min;
    v[6] = sv->dy_max;
    v[7] = sv->dz_min;
    v[8] = sv->dz_max;
    v[9] = sv->eta_min;
    v[10] = sv->eta_max;
    v[11] = sv->zeta_min;
    v[12] = sv->zeta_max;
    v[13] = v[2] - v[1];
    v[14] = v[4] - v[3];
    v[15] = v[10] - v[9];
    v[16] = v[12] - v[11];
    v[17] = r[14];
    v[18] = r[15];
    v[19] = r[48];
    v[20] = r[49];
    v[21] = v[19] + v[20];
    v[22] = A;
    v[23] = sv->y_s;
    v[24] = sv->z_s;
    v[25] = sv->alpha;
    v[26] = sv->I_y0;
    v[27] = sv->I_z0;
    v[28] = sv->I_yz0;
    v[29] = sv->I_y;
    v[30] = sv->I_z;
    v[31] = sv->I_yz;
    v[32] = std::sqrt(std::fabs(sv->I_y * k));
    v[33] = std::sqrt(std::fabs(sv->I_z * k));
    v[34] = std::sqrt(std::fabs(sv->I_yz * k));
    v[35] = std::fabs(sv->Wy_max);
    v[36] = std::fabs(sv->Wy_min);
    v[37] = std::fabs(sv->Wz_max);
    v[38] = std::fabs(sv->Wz_min);
    v[39] = std::fmin(v[35], v[36]);
    v[40] = std::fmin(v[37], v[38]);
    v[41] = sv->I_eta;
    v[42] = sv->I_zeta;
    v[43] = sv->I_eta + sv->I_zeta;
    double ym = sc->y_M - sv->y_s, zm = sc->z_M - sv->z_s;
    double eta_M = ym * c + zm * s, zeta_M = -ym * s + zm * c;
    double IM = (eta_M * eta_M + zeta_M * zeta_M) * A + sv->I_eta + sv->I_zeta;
    v[44] = IM;
    v[45] = std::sqrt(std::fabs(sv->I_eta * k));
    v[46] = std::sqrt(std::fabs(sv->I_zeta * k));
    v[47] = std::sqrt(std::fabs((sv->I_eta + sv->I_zeta) * k));
    v[48] = std::fabs(sv->W_eta_max);
    v[49] = std::fabs(sv->W_eta_min);
    v[50] = std::fabs(sv->W_zeta_max);
    v[51] = std::fabs(sv->W_zeta_min);
    v[52] = std::fmin(v[49], v[48]);
    v[53] = std::fmin(v[51], v[50]);
    v[54] = sc->y_M;
    v[55] = sc->z_M;
    v[56] = ym;
    v[57] = zm;
    v[58] = eta_M;
    v[59] = zeta_M;
    v[60] = sc->I_w_s;
    v[61] = sc->I_w;
    v[62] = IM != 0 ? std::sqrt(std::fabs(sc->I_w / IM)) : 0;
    v[63] = sc->S_omega_z;
    v[64] = sc->S_omega_y;
    v[65] = sc->omega_min;
    v[66] = sc->omega_max;
    v[67] = sc->omega_min != 0 ? std::fabs(sc->I_w / sc->omega_min) : 0;
    v[68] = sc->omega_max != 0 ? std::fabs(sc->I_w / sc->omega_max) : 0;
    v[69] = std::fmin(v[67], v[68]);
    v[70] = r[45] + r[46];
    v[71] = r[45];
    v[72] = r[46];
    v[73] = r[41];
    v[74] = r[43];
    v[75] = r[42];
    v[76] = r[41] != 0 ? A / r[41] : A;
    v[77] = r[43] != 0 ? A / r[43] : A;
    double m1 = s * s * r[43] + c * c * r[41] + 2 * r[42] * c * s;
    double m2 = s * s * r[41] + c * c * r[43] - 2 * r[42] * c * s;
    v[78] = m1;
    v[79] = m2;
    v[80] = m1 != 0 ? A / m1 : A;
    v[81] = m2 != 0 ? A / m2 : A;
    v[82] = std::sqrt(std::fabs(IM * k));
    v[83] = sv->r_eta - 2 * eta_M;
    v[84] = sv->r_zeta - 2 * zeta_M;
    v[85] = sc->r_omega;
    return 1;
}

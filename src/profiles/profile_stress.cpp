/* Stresses at the stress points of the ready section for a set of internal
   forces, turned as the section's stress mode says. */
#include "profiles/profile_stress.h"

#include <cmath>

#include "profiles/profile_cache.h"
#include "profiles/profile_descriptor.h"
#include "profiles/profile_section.h"
#include "qeltextr/dwqb.h"

/* The forces as the evaluation of a mode uses them (c, s the cosine and
   sine of the principal angle). */
static void _Turn_Forces(double* F, int mode, double c, double s, int unsymmetric)
{
    // The old components are kept because both results of a turn need both of them; writing F[4]
    // first would spoil F[5]. N, M_w and B pass unchanged in modes 1 to 7.
    double N = F[0], Vy = F[1], Vz = F[2], MT = F[3], My = F[4], Mz = F[5];
    switch (mode) {
    case 1: case 3:
        break;
    case 2:
        F[4] = My * c + Mz * s;
        F[5] = Mz * c - My * s;
        F[1] = Vy * c + Vz * s;
        F[2] = Vz * c - Vy * s;
        break;
    case 4:
        // Without the unsymmetric flag, or with a leading value of at most 0.001 in magnitude,
        // mode 4 leaves the forces as given.
        if (unsymmetric && std::fabs(PROFILE_LEADING_VALUE) > 0.001) {
            const DwqbResults& r = DWQB_MODEL.res;
            // The ratio j stands in for the missing components: the result equals the turn of mode
            // 2 with Mz = j * My and Vy = -j * Vz, so the given Mz and Vy have no effect. With I_y
            // = 400 and I_yz = 100, j is -0.25. A zero I_y gives j = 0 instead of a division by
            // zero.
            double j = r.I_y != 0 ? -r.I_yz / r.I_y : 0;
            F[4] = My * (c + j * s);
            F[5] = My * (j * c - s);
            F[1] = Vz * (s - j * c);
            F[2] = Vz * (c + j * s);
        }
        break;
    case 5: case 6: case 7:
        // The whole shear goes to the second direction as an unsigned resultant: Vy = 3 and Vz =
        // -4 give 0 and 5. Mode 5 keeps both moments, mode 6 turns them, and mode 7 joins them in
        // the same way as the shear.
        F[2] = std::sqrt(Vy * Vy + Vz * Vz);
        F[1] = 0;
        F[3] = std::fabs(MT);
        if (mode == 6) {
            F[4] = My * c + Mz * s;
            F[5] = Mz * c - My * s;
        } else if (mode == 7) {
            F[4] = std::sqrt(My * My + Mz * Mz);
            F[5] = 0;
        }
        break;
    default:
        // An unknown mode clears N, M_w and B too, so every stress becomes zero.
        for (int i = 0; i < 8; i++)
            F[i] = 0;
        break;
    }
    (void)N;
}

int Calc_Section_Stresses(double N, double V_y, double V_z, double M_T, double M_y, double M_z,
                          double M_w, double B)
{
    SectionStressResults& R = PROFILE_STRESS_RESULTS;
    const LineStressTable& T = PROFILE_STRESS_TABLE;
    // The index order is fixed: _Turn_Forces and the sums below address the components by number.
    double F[8] = { N, V_y, V_z, M_T, M_y, M_z, M_w, B };
    _Turn_Forces(F, PROFILE_STRESS_MODE, T.cos_alpha, T.sin_alpha, 1);
    int n = T.nentries;
    if (n < 0)
        n = 0;
    if (n > 33 * DWQB_MAX_LISTED)
        n = 33 * DWQB_MAX_LISTED;
    R.count = n;
    R.sigma_min = R.sigma_max = R.tau_min = R.tau_max = R.sv_min = R.sv_max = 0;
    R.i_sigma_min = R.i_sigma_max = R.i_tau_min = R.i_tau_max = R.i_sv_min = R.i_sv_max = 0;
    for (int i = 0; i < n; i++) {
        const LineStressEntry& e = T.entry[i];
        double sigma = F[0] * e.s_N + F[4] * e.s_Meta + F[5] * e.s_Mzeta + F[7] * e.s_B;
        double tau = F[1] * e.t_Veta + F[2] * e.t_Vzeta + F[3] * e.t_T + F[6] * e.t_Tw;
        // Von Mises stress for one normal and one shear component: sigma = 10 and tau = 5 give the
        // root of 175, about 13.2.
        double sv = std::sqrt(sigma * sigma + 3 * tau * tau);
        R.sigma[i] = sigma;
        R.tau[i] = tau;
        R.sigma_v[i] = sv;
        const double v[3] = { sigma, tau, sv };
        double* lo[3] = { &R.sigma_min, &R.tau_min, &R.sv_min };
        double* hi[3] = { &R.sigma_max, &R.tau_max, &R.sv_max };
        int* ilo[3] = { &R.i_sigma_min, &R.i_tau_min, &R.i_sv_min };
        int* ihi[3] = { &R.i_sigma_max, &R.i_tau_max, &R.i_sv_max };
        for (int k = 0; k < 3; k++) {
            // The first entry seeds both extremes, so a section wholly in compression keeps a
            // negative maximum: -5 and -3 give -5 and -3, not 0. Its index is already 0 from the
            // reset above.
            if (i == 0) {
                *lo[k] = *hi[k] = v[k];
            } else if (v[k] < *lo[k]) {
                *lo[k] = v[k];
                *ilo[k] = i;
            } else if (v[k] > *hi[k]) {
                *hi[k] = v[k];
                *ihi[k] = i;
            }
        }
    }
    /* the largest magnitude, from the minimum only when it is strictly larger */
    auto largest = [](double lo, int ilo, double hi, int ihi, double* out, int* iout) {
        if (std::fabs(lo) > std::fabs(hi)) {
            *out = std::fabs(lo);
            *iout = ilo;
        } else {
            *out = std::fabs(hi);
            *iout = ihi;
        }
    };
    largest(R.sigma_min, R.i_sigma_min, R.sigma_max, R.i_sigma_max, &R.sigma_abs, &R.i_sigma_abs);
    largest(R.tau_min, R.i_tau_min, R.tau_max, R.i_tau_max, &R.tau_abs, &R.i_tau_abs);
    largest(R.sv_min, R.i_sv_min, R.sv_max, R.i_sv_max, &R.sv_abs, &R.i_sv_abs);
    if (n == 0)
        R.sigma_abs = R.tau_abs = R.sv_abs = 0;
    return 0;
}

// Only M_w is dropped; B still adds its normal stress.
int Calc_Section_Stresses_No_Warping(double N, double V_y, double V_z, double M_T, double M_y,
                                     double M_z, double B)
{
    return Calc_Section_Stresses(N, V_y, V_z, M_T, M_y, M_z, 0, B);
}

// A null component counts as 0 in the turn and is not written back. The angle is in radians. Mode
// 4 changes nothing here because the unsymmetric flag is passed as 0.
int Transform_Section_Forces(double* N, double* V_y, double* V_z, double* M_T, double* M_y,
                             double* M_z, double* M_w, double* B, double angle, int mode)
{
    double* p[8] = { N, V_y, V_z, M_T, M_y, M_z, M_w, B };
    double F[8];
    for (int i = 0; i < 8; i++)
        F[i] = p[i] ? *p[i] : 0;
    _Turn_Forces(F, mode, std::cos(angle), std::sin(angle), 0);
    for (int i = 0; i < 8; i++)
        if (p[i])
            *p[i] = F[i];
    return 1;
}

static double _Val(const double* x)
{
    return x ? *x : 0;
}

static void _Set(double* x, double v)
{
    if (x)
        *x = v;
}

int Move_Section_Forces(double y_0, double z_0, double d_omega, double angle, double y_s, double z_s,
                        double y_M, double z_M, double* N, double* V_y, double* V_z, double* M_T,
                        double* M_y, double* M_z, double* M_w, double* B)
{
    (void)M_T;
    // All offsets are measured from the old reference point, in the old axes.
    double dys = y_s - y_0, dzs = z_s - z_0, dyM = y_M - y_0, dzM = z_M - z_0;
    double n = _Val(N), vy = _Val(V_y), vz = _Val(V_z), my = _Val(M_y), mz = _Val(M_z);
    double mw = _Val(M_w), b = _Val(B);
    // M_w and B must be corrected while the shears and moments still refer to the old point and
    // axes, hence before the shift by N and the turn.
    if (dyM != 0)
        mw -= vz * dyM;
    if (dzM != 0)
        mw += vy * dzM;
    if (dyM != 0)
        b -= my * dyM;
    if (dzM != 0)
        b -= mz * dzM;
    if (d_omega != 0)
        b += n * d_omega;
    if (dys != 0)
        mz += n * dys;
    // N = 10 with dzs = 2 lowers M_y by 20.
    if (dzs != 0)
        my -= n * dzs;
    if (angle != 0) {
        double c = std::cos(angle), s = std::sin(angle);
        double vy2 = vy * c + vz * s, vz2 = vz * c - vy * s;
        double my2 = my * c + mz * s, mz2 = mz * c - my * s;
        vy = vy2;
        vz = vz2;
        my = my2;
        mz = mz2;
    }
    _Set(V_y, vy);
    _Set(V_z, vz);
    _Set(M_y, my);
    _Set(M_z, mz);
    _Set(M_w, mw);
    _Set(B, b);
    return 0;
}

// Undoes Move_Section_Forces for the same arguments by taking its steps in reverse, with opposite
// signs. M_T is left alone in both directions.
int Move_Section_Forces_Back(double y_0, double z_0, double d_omega, double angle, double y_s,
                             double z_s, double y_M, double z_M, double* N, double* V_y, double* V_z,
                             double* M_T, double* M_y, double* M_z, double* M_w, double* B)
{
    (void)M_T;
    double dys = y_s - y_0, dzs = z_s - z_0, dyM = y_M - y_0, dzM = z_M - z_0;
    double n = _Val(N), vy = _Val(V_y), vz = _Val(V_z), my = _Val(M_y), mz = _Val(M_z);
    double mw = _Val(M_w), b = _Val(B);
    if (angle != 0) {
        double c = std::cos(angle), s = std::sin(angle);
        double vy2 = vy * c - vz * s, vz2 = vz * c + vy * s;
        double my2 = my * c - mz * s, mz2 = mz * c + my * s;
        vy = vy2;
        vz = vz2;
        my = my2;
        mz = mz2;
    }
    // The moments return to the old point first, since the B correction below needs the values the
    // forward move used.
    if (dzs != 0)
        my += n * dzs;
    if (dys != 0)
        mz -= n * dys;
    if (d_omega != 0)
        b -= n * d_omega;
    if (dzM != 0)
        mw -= vy * dzM;
    if (dyM != 0)
        mw += vz * dyM;
    if (dzM != 0)
        b += mz * dzM;
    if (dyM != 0)
        b += my * dyM;
    _Set(V_y, vy);
    _Set(V_z, vz);
    _Set(M_y, my);
    _Set(M_z, mz);
    _Set(M_w, mw);
    _Set(B, b);
    return 0;
}

int Get_Compression_Part_Stresses(int row, double* ct, double* start, double* end)
{
    double c = 0, a = 0, b = 0;
    int kind = -2;
    const CompressionPartTable& C = PROFILE_COMPRESSION_PARTS;
    int n = DWQB_MODEL.desc.nlines_listed;
    // A row outside the table or without a part returns -2 and sets all three outputs to 0.
    if (row >= 0 && row < n && row < DWQB_MAX_LISTED && C.cp_kind[row] != -2) {
        kind = C.cp_kind[row];
        c = C.cp_ct[row] < 1 ? 1 : C.cp_ct[row];
        const SectionStressResults& R = PROFILE_STRESS_RESULTS;
        int i = C.cp_from[row], j = C.cp_to[row];
        // Reads the results of the last stress calculation, so that must have run for the same
        // section. A point index outside the results counts as zero stress.
        double s0 = (i >= 0 && i < R.count) ? R.sigma[i] * 10 : 0;
        double s1 = (j >= 0 && j < R.count) ? R.sigma[j] * 10 : 0;
        double h = C.cp_frac[row][0], l = C.cp_frac[row][1];
        a = s0;
        b = s1;
        if (h != 0 || l != 0) {
            // Moves each end inwards by its fraction of the length, both from the unshortened end
            // values. With s0 = 100, s1 = 50 and fractions 0.1 and 0.2, the ends become 95 and 60.
            a = s0 * (1 - h) + s1 * h;
            b = s1 * (1 - l) + s0 * l;
        }
    }
    _Set(ct, c);
    _Set(start, a);
    _Set(end, b);
    return kind;
}

int Calc_Profile_Stresses(const ProfileRecord* p, double N, double M_y, double M_z, double V_y,
                          double V_z, double M_T, double M_w, double B, double* sigma_max,
                          double* sigma_min, double* tau_max, double* leading)
{
    _Set(sigma_max, 0);
    _Set(sigma_min, 0);
    _Set(tau_max, 0);
    _Set(leading, 0);
    const double all[8] = { N, M_y, M_z, V_y, V_z, M_T, M_w, B };
    int any = 0;
    // The limit applies to the values as passed, before scaling. If all lie below it, the call
    // succeeds with zero outputs and the shared stress results keep their earlier content.
    for (double v : all)
        any |= std::fabs(v) >= 0.001;
    if (!any)
        return 0;
    // The section has to be set first, as Calc_Section_Stresses takes no profile and reads shared
    // tables. On failure the outputs stay zero.
    if (Set_Profile_Descriptor(p, 0) == nullptr)
        return 1;
    // Shears come before moments here, unlike in this function's own parameters. Moments scale by
    // 100 and B by 100 squared, as from metres to centimetres.
    Calc_Section_Stresses(N, V_y, V_z, M_T * 100, M_y * 100, M_z * 100, M_w * 100, B * 1e4);
    const SectionStressResults& R = PROFILE_STRESS_RESULTS;
    _Set(sigma_max, R.sigma_max * 10);
    _Set(sigma_min, R.sigma_min * 10);
    _Set(tau_max, R.tau_max * 10);
    _Set(leading, PROFILE_LEADING_VALUE);
    return 0;
}

/* Components 15 (end plate with a thermal separation layer) and 20 (haunched
   beam) band by band: for each rule with a bound, a case on either side of
   the bound, close to it, with the values worked out by hand from the
   formulas. Every partial factor has its own number, so a factor taken for
   another one shows. */
#include "base/edition.h"
#include "fasteners/capture.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/haunch_fixture.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/verdict.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace stahl_ec3_komponenten_bands_15_20_test {
namespace {

namespace {

/* ---- component 15 ------------------------------------------------------

   The record of the defaults: layer 10 x 130 x 320, z_se 160 (e = 0), rows
   at -105 and +105 with 2 bolts M20 10.9 in 22 mm holes, F_p,C 80 kN,
   N_k 20 kN, M_k -30 kNm, uniform bolt forces, t_p 20, t_fb 10.7, h_b 300,
   z_sb 150, a_p 0. Factors of their own: γMe 1.15, γM0 1.05, γM2 1.3.

   By hand (compression negative): N = 20 + 4·80 = 340 kN,
   σo = -N/(b l) + 6 M0/(b l²) = -21.695, σu = +5.349 N/mm²: the top edge is
   compressed, z0 = l σo/(σo - σu) - l/2 = 96.711 mm, z_c = 160;
   T = 6 M0 (z0² - z_c²)/l³ + N (z0 - z_c)/l = 22.003 kN in the row +105;
   h_m = 2((M0 + 105 T)/(N + T) + z_c) = 167.019 mm;
   σm = (N + T)²/(2 b (z_c (N + T) + M0 + 105 T)) = 16.6725 N/mm²;
   A_s = π 22²/4 = 380.13 mm², U_s = π 22 = 69.115 mm. */
const double H_M = 167.01935988827586;
const double SIGMA_M = 16.672538764365264;
const double A_HOLE = M_PI * 22 * 22 / 4, U_HOLE = M_PI * 22;
const double GAMMA_ME = 1.15, GAMMA_M0 = 1.05, GAMMA_M2 = 1.3;

/* Shape factor of the default zone (n_d = 2) for a pad b wide and t thick. */
double Shape(double b, double t)
{
    return (H_M * b - 2 * A_HOLE) / (t * (2 * (H_M + b) + 2 * U_HOLE));
}

class ThermalBands : public ::testing::Test {
protected:
    ThermalEndPlateRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Reset_Messages();
        Thermal_End_Plate_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_Me = GAMMA_ME;
        rec.gamma_M0 = GAMMA_M0;
        rec.gamma_M2 = GAMMA_M2;
    }
    int Run(PrintStream* s = nullptr, int detail = 2)
    {
        if (Thermal_End_Plate_Check(&rec, s, detail, 0))
            return -1;
        return Thermal_End_Plate_Compute(&rec, s, detail);
    }
};

struct ThermalCase {
    const char* name;
    void (*change)(ThermalEndPlateRecord*);
    int result;                         /* of Compute */
    double sigma_m_zul, eta_e, F;       /* N/mm², -, N */
};

/* The admissible stress of each approval just below and just above its
   cap, and the effective width just below and above the overhang that
   limits the spread. A pad b wide leaves h_m and σm·b as they are, so S
   follows from Shape(b, t) and σm from 16.6725·130/b. */
TEST_F(ThermalBands, AdmissibleStressCapsAndSpread)
{
    const double b_eff = 10.7 + 30 + 10;            /* t_fb + f + ü_b, f = 1.25·20 + 10/2 */
    /* approval 2016, cap 30 at S = 4.0: b 220 gives S 3.9445,
       (S² + S + 1)/0.7 = 29.290; b 230 gives S 4.0390, 30.503 -> 30 */
    const double S220 = Shape(220, 10);
    const double z220 = (S220 * S220 + S220 + 1) / 0.7;
    /* approval 2029, t_e below 20, cap 42 at S = 3.556: b 180 gives
       S 3.5209, 16.2·S^0.75 = 41.639; b 190 gives 3.6342, 42.641 -> 42 */
    const double S180 = Shape(180, 10);
    const double z180 = 16.2 * std::pow(S180, 0.75);
    /* approval 2029, t_e 20, cap 63 at S = 2.393: b 320 gives S 2.3684,
       34.2·S^0.70 = 62.538; b 330 gives 2.4003, 63.127 -> 63;
       f = 1.25·20 + 20/2 = 35 */
    const double S320 = Shape(320, 20);
    const double z320 = 34.2 * std::pow(S320, 0.70);
    /* t_e 19.99 lies below the 20 mm rule: 16.2·S^0.75 with S = 1.4314 gives
       21.199 N/mm², η = 1.4·16.6725/21.199 = 1.101 and the layer fails
       (34.2·S^0.70 would give 43.7 and pass) */
    const double S1999 = Shape(130, 19.99);
    const double z1999 = 16.2 * std::pow(S1999, 0.75);
    const double zul = 16.2 * std::pow(Shape(130, 10), 0.75);         /* 35.640 */
    const ThermalCase CASES[] = {
        { "2016, b 220, below the cap", [](ThermalEndPlateRecord* r) { r->approval = 0; r->layer.b = 220; }, 0, z220,
          SIGMA_M * 130 / 220 / z220, 220 * b_eff * z220 / GAMMA_ME },
        { "2016, b 230, capped", [](ThermalEndPlateRecord* r) { r->approval = 0; r->layer.b = 230; }, 0, 30.0,
          SIGMA_M * 130 / 230 / 30.0, 230 * b_eff * 30.0 / GAMMA_ME },
        { "2029, b 180, below the cap", [](ThermalEndPlateRecord* r) { r->layer.b = 180; }, 0, z180,
          1.4 * SIGMA_M * 130 / 180 / z180, 180 * b_eff * z180 * 5 / 7 / GAMMA_ME },
        { "2029, b 190, capped", [](ThermalEndPlateRecord* r) { r->layer.b = 190; }, 0, 42.0,
          1.4 * SIGMA_M * 130 / 190 / 42.0, 190 * b_eff * 42.0 * 5 / 7 / GAMMA_ME },
        { "2029, 20 mm, b 320, below the cap", [](ThermalEndPlateRecord* r) { r->layer.t = 20; r->layer.b = 320; }, 0,
          z320, 1.4 * SIGMA_M * 130 / 320 / z320, 320 * (10.7 + 35 + 10) * z320 * 5 / 7 / GAMMA_ME },
        { "2029, 20 mm, b 330, capped", [](ThermalEndPlateRecord* r) { r->layer.t = 20; r->layer.b = 330; }, 0, 63.0,
          1.4 * SIGMA_M * 130 / 330 / 63.0, 330 * (10.7 + 35 + 10) * 63.0 * 5 / 7 / GAMMA_ME },
        { "2029, 19.99 mm", [](ThermalEndPlateRecord* r) { r->layer.t = 19.99; }, 1, z1999, 1.4 * SIGMA_M / z1999, 0.0 },
        /* ü_b = l_e + z_sb - z_se - h_b = 310 - h_b against f = 30:
           h_b 281 gives ü_b 29 < f, b_eff = 10.7 + 30 + 29 = 69.7;
           h_b 279 gives ü_b 31 > f, b_eff = 10.7 + 2·30 = 70.7 */
        { "overhang 29 below the spread", [](ThermalEndPlateRecord* r) { r->h_b = 281; }, 0, zul,
          1.4 * SIGMA_M / zul, 130 * 69.7 * zul * 5 / 7 / GAMMA_ME },
        { "overhang 31 beyond the spread", [](ThermalEndPlateRecord* r) { r->h_b = 279; }, 0, zul,
          1.4 * SIGMA_M / zul, 130 * 70.7 * zul * 5 / 7 / GAMMA_ME },
    };
    EXPECT_NEAR(S220, 3.9445, 5e-5);
    EXPECT_NEAR(Shape(230, 10), 4.0390, 5e-5);
    EXPECT_NEAR(S180, 3.5209, 5e-5);
    EXPECT_NEAR(S320, 2.3684, 5e-5);
    EXPECT_NEAR(z1999, 21.199, 5e-4);
    for (const ThermalCase& c : CASES) {
        SetUp();
        c.change(&rec);
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), c.result) << c.name << "\n" << cap.Text();
        EXPECT_NEAR(rec.sigma_m_zul, c.sigma_m_zul, 1e-9 * c.sigma_m_zul) << c.name;
        EXPECT_NEAR(rec.eta_e, c.eta_e, 1e-9) << c.name;
        EXPECT_NEAR(rec.F_c_e_Rd, c.F, 1e-6 * (1 + c.F)) << c.name;
    }
}

/* The rule of the admissible stress with its uncapped value stands in the
   full print only; the shorter ones give the value alone. */
TEST_F(ThermalBands, AdmissibleStressRuleInTheFullPrintOnly)
{
    const std::string rule = std::string(" = 16.2") + MULTIPLY_SIGN + "S\xCE/0.75\xCEr = 35.64 N/mm²  <  42 N/mm²\n";
    for (int detail = 0; detail <= 2; detail++) {
        SetUp();
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), detail), 0) << cap.Text();
        EXPECT_EQ(cap.Contains(rule), detail == 2) << detail << "\n" << cap.Text();
        EXPECT_EQ(cap.Contains("zulässige mittlere Druckspannung \xCC\xCE\\md,zul\xCEr = 35.64 N/mm²\n"), detail == 1)
            << detail << "\n" << cap.Text();
    }
}

/* The rows of each zone, close to the zone's edge. Without preload
   (N_k 340 kN instead) a third row changes nothing but the counts:
   - effective compression zone, top compressed: rows with
     z < h_m - l_e/2 = 7.02 mm; at 6 mm n_d = 4, S = (h_m b - 4 A_s)/
     (t (2 (h_m + b) + 4 U_s)) = 2.3196, 16.2·S^0.75 = 30.449 N/mm²; at
     8 mm n_d = 2, 35.640 N/mm² as the defaults;
   - the same mirrored (M_k +30 kNm, bottom compressed): rows with
     z > -7.02 mm, at -6 and -8 mm;
   - tension zone: rows beyond z0 = 96.71 mm, the outer row at +130 (its
     holes clear of the row beside it); at 95 mm only the row +130 takes
     T, ΣFz = 130 T; at 98 mm two rows share it, ΣFz = T (98 + 130)/2;
     each with h_m = 2((M0 + ΣFz)/(N + T) + z_c) (170.058 and 168.113 mm),
     σm = (N + T)²/(2 b (z_c (N + T) + M0 + ΣFz)),
     S = (h_m b - 2 A_s)/(t (2 (h_m + b) + 2 U_s)) and 16.2·S^0.75
     (35.919 and 35.741 N/mm²). */
TEST_F(ThermalBands, RowsCloseToTheEdgesOfTheZones)
{
    const double zul4 = 16.2 * std::pow((H_M * 130 - 4 * A_HOLE) / (10 * (2 * (H_M + 130) + 4 * U_HOLE)), 0.75);
    const double zul2 = 16.2 * std::pow(Shape(130, 10), 0.75);
    const double N = 340000, M0 = -30e6, T = 22002.777777777766, z_c = 160;
    struct Zone { double h, sigma, zul; };
    const auto zone = [&](double Fz) {
        const double h = 2 * ((M0 + Fz) / (N + T) + z_c);
        const double sigma = (N + T) * (N + T) / (2 * 130 * (z_c * (N + T) + M0 + Fz));
        return Zone{ h, sigma,
                     16.2 * std::pow((h * 130 - 2 * A_HOLE) / (10 * (2 * (h + 130) + 2 * U_HOLE)), 0.75) };
    };
    const Zone z95 = zone(T * 130), z98 = zone(T * (98 + 130) / 2);
    EXPECT_NEAR(zul4, 30.449, 5e-4);
    EXPECT_NEAR(z95.h, 170.058, 5e-4);
    EXPECT_NEAR(z98.h, 168.113, 5e-4);
    EXPECT_NEAR(z95.zul, 35.919, 5e-4);
    EXPECT_NEAR(z98.zul, 35.741, 5e-4);
    struct Case { double z, M_k, outer, zul, eta; };
    const Case CASES[] = {
        { 6, -30e6, 105, zul4, 1.4 * SIGMA_M / zul4 },
        { 8, -30e6, 105, zul2, 1.4 * SIGMA_M / zul2 },
        { -6, 30e6, 105, zul4, 1.4 * SIGMA_M / zul4 },
        { -8, 30e6, 105, zul2, 1.4 * SIGMA_M / zul2 },
        { 95, -30e6, 130, z95.zul, 1.4 * z95.sigma / z95.zul },
        { 98, -30e6, 130, z98.zul, 1.4 * z98.sigma / z98.zul },
    };
    for (const Case& c : CASES) {
        SetUp();
        rec.F_p_C = 0;
        rec.N_k = N;
        rec.M_k = c.M_k;
        rec.n_s = 3;
        rec.z_r[0] = -105;
        rec.z_r[1] = c.z;
        rec.z_r[2] = c.outer;
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 0) << c.z << "\n" << cap.Text();
        EXPECT_NEAR(rec.sigma_m_zul, c.zul, 1e-9) << c.z;
        EXPECT_NEAR(rec.eta_e, c.eta, 1e-9) << c.z;
        EXPECT_NEAR(rec.F_c_e_Rd, 130 * 50.7 * c.zul * 5 / 7 / GAMMA_ME, 1e-6) << c.z;
    }
}

/* Given bolt forces: the row +105 in the tension zone with F_r. The block
   h_m = 2((M0 + 105 F_r)/(N + F_r) + z_c) reaches the compressed depth
   h0 = 256.711 mm at F_r = 140.8 kN: 130 kN gives 250.426 mm, kept;
   145 kN gives 259.072 mm, limited to h0. σm = (N + F_r)²/(2 b (z_c (N + F_r)
   + M0 + 105 F_r)) is the same either way. */
TEST_F(ThermalBands, GivenForcesAndTheBlockLimitedToTheCompressedDepth)
{
    const double N = 340000, M0 = -30e6, z_c = 160, h0 = 256.7111111111111;
    for (double F_r : { 130000.0, 145000.0 }) {
        SetUp();
        rec.uniform_forces = 0;
        rec.F_r[0] = 22000;                     /* compressed row: no force */
        rec.F_r[1] = F_r;
        const double h_raw = 2 * ((M0 + 105 * F_r) / (N + F_r) + z_c);
        const double h_m = std::fmin(h_raw, h0);
        const double s_m = (N + F_r) * (N + F_r) / (2 * 130 * (z_c * (N + F_r) + M0 + 105 * F_r));
        const double S = (h_m * 130 - 2 * A_HOLE) / (10 * (2 * (h_m + 130) + 2 * U_HOLE));
        const double zul = std::fmin(16.2 * std::pow(S, 0.75), 42.0);
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 0) << F_r << "\n" << cap.Text();
        EXPECT_NEAR(rec.sigma_m_zul, zul, 1e-9) << F_r;
        EXPECT_NEAR(rec.eta_e, 1.4 * s_m / zul, 1e-9) << F_r;
        EXPECT_EQ(cap.Contains("h\xCE\\m\xCEr > h\xCE\\" "0\xCEr  \x88  h\xCE\\m\xCEr = h\xCE\\" "0\xCEr = 256.7 mm\n"), h_raw > h0)
            << F_r << "\n" << cap.Text();
    }
    EXPECT_NEAR(2 * ((M0 + 105 * 130000.0) / (N + 130000) + z_c), 250.426, 5e-4);
    EXPECT_NEAR(2 * ((M0 + 105 * 145000.0) / (N + 145000) + z_c), 259.072, 5e-4);
}

/* Uniform compression (N_k alone, no preload): h_m = l_e = 320,
   σm = N_k/(b l_e), both rows in the zone, n_d = 4,
   S = (320·130 - 4 A_s)/(10 (2·450 + 4 U_s)) = 3.4068, σm,zul = 16.2·S^0.75
   = 40.623 N/mm². A utilisation above 1 by less than 0.001 counts as 1 and
   passes; 1.002 fails. */
TEST_F(ThermalBands, UtilisationJustAboveOne)
{
    const double S = (320.0 * 130 - 4 * A_HOLE) / (10 * (2 * 450 + 4 * U_HOLE));
    const double zul = 16.2 * std::pow(S, 0.75);
    EXPECT_NEAR(zul, 40.623, 5e-4);
    struct Case { double eta; int result; double stored; };
    const Case CASES[] = { { 1.0005, 0, 1.0 }, { 1.002, 1, 1.002 }, { 0.999, 0, 0.999 } };
    for (const Case& c : CASES) {
        SetUp();
        rec.F_p_C = 0;
        rec.M_k = 0;
        rec.N_k = c.eta * zul * 320 * 130 / 1.4;
        EXPECT_EQ(Run(), c.result) << c.eta;
        EXPECT_NEAR(rec.sigma_m_zul, zul, 1e-9) << c.eta;
        EXPECT_NEAR(rec.eta_e, c.stored, 1e-9) << c.eta;
        EXPECT_NEAR(rec.F_c_e_Rd, c.result ? 0.0 : 130 * 50.7 * zul * 5 / 7 / GAMMA_ME, 1e-6) << c.eta;
    }
}

/* The bolts as pins, M20 10.9 with the thread in the shear plane:
   d_s = 2·√(A_s/π) with A_s 244.8 mm², so the pin's area is A_s;
   shear F_v,Rd = 0.5·f_ub·A_s/γM2 = 0.5·1000·244.8/1.3 = 94.154 kN,
   bending (10.9: elastic) M_Rd = 0.9·f_yb·W_el/γM0 with
   W_el = π d_s³/32 = 540.3 mm³: 0.9·900·540.3/1.05 = 416.75 Nm;
   combination (F/F_v,Rd)² + (M/M_Rd)².
   - V_Ed 50 kN over n_d = 2: F 25 kN, M = t_e F = 0.25 kNm:
     bending governs, η_b = 250/416.75 = 0.600;
   - t_e 4 mm: M = 0.1 kNm, shear governs, η_b = 25/94.154 = 0.2655;
   - no bolt in the zone (rows at +50 and +105, N_k 340 kN, no preload:
     the zone ends at h_m - l_e/2 = 7.0 mm, the row +50 lies between it
     and the tension zone beyond z0 = 96.7 mm): the whole shear
     on one pin, F 50 kN, M 0.5 kNm: the combination governs,
     η_b = (50/94.154)² + (500/416.75)² = 0.282 + 1.439 = 1.721: fails. */
TEST_F(ThermalBands, BoltsAsPinsEachFactorItsOwn)
{
    const double A_s = 244.8;
    const double d_s = 2 * std::sqrt(A_s / M_PI);
    const double F_v_Rd = 0.5 * 1000 * A_s / GAMMA_M2;
    const double M_Rd = 0.9 * 900 * (M_PI * d_s * d_s * d_s / 32) / GAMMA_M0 * 0.001;    /* N·m */
    EXPECT_NEAR(F_v_Rd, 94154, 1);
    EXPECT_NEAR(M_Rd, 416.75, 0.005);
    struct Case { const char* name; void (*change)(ThermalEndPlateRecord*); int result; double eta_b; };
    const Case CASES[] = {
        { "bending governs", [](ThermalEndPlateRecord*) {}, 0, 250 / M_Rd },
        { "shear governs", [](ThermalEndPlateRecord* r) { r->layer.t = 4; }, 0, 25000 / F_v_Rd },
        { "no bolt in the zone", [](ThermalEndPlateRecord* r) { r->z_r[0] = 50; r->F_p_C = 0; r->N_k = 340000; }, 1,
          (50000 / F_v_Rd) * (50000 / F_v_Rd) + (500 / M_Rd) * (500 / M_Rd) },
    };
    for (const Case& c : CASES) {
        SetUp();
        ASSERT_NEAR(rec.bolts.A_s, A_s, 1e-9);
        rec.V_Ed = 50000;
        c.change(&rec);
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), c.result) << c.name << "\n" << cap.Text();
        EXPECT_NEAR(rec.eta_b, c.eta_b, 1e-4) << c.name << "\n" << cap.Text();
    }
}

/* The preload's moment n_sr F_p,C Σz counts only when the rows' lever arms
   about the layer axis sum to more than 0.1 mm. With the row +105 moved by
   d (Σz = d, e = 0) and uniform forces, by hand:
   σo,u = -N/(b l) ± 6 (M0 + 2 F_p,C Σz)/(b l²), z0 = l σo/(σo - σu) - l/2,
   z_c = 160, T = 6 M0 (z0² - z_c²)/l³ + N (z0 - z_c)/l in the row 105 + d,
   ΣFz = T (105 + d), Σp = 2 F_p,C Σz or 0,
   h_m = 2((M0 + Σp + ΣFz)/(N + T) + z_c),
   σm = (N + T)²/(2 b (z_c (N + T) + M0 + Σp + ΣFz)), n_d = 2.
   - d 0.09, inside: Σp = 0, h_m = 167.030, σm = 16.6714, S = 2.8614,
     σm,zul = 35.6408, η = 0.65487;
   - d 0.105, outside: Σp = 16.8 kNmm, h_m = 167.125, σm = 16.6620,
     S = 2.8623, σm,zul = 35.6496, η = 0.65434 (without Σp 0.65409).
   The edge stresses differ by 12 M0/(b l²) (no preload moment): below 0.01
   they count as equal, the mean -N/(b l) on the whole layer, no row in
   tension, z_c = z0 = l/2 and h0 = l:
   - M_k 0.010 kNm, 0.00901 N/mm² apart, inside: h_m = 2(M0/N + 160)
     = 320.059 > h0, limited to 320; σm = N²/(2 b (160 N + M0)) = 8.17157,
     both rows in the zone, n_d = 4, S = (320 b - 4 A_s)/(t (2 (320 + b)
     + 4 U_s)) = 3.40679, σm,zul = 40.6231, η = 0.281618;
   - M_k 0.012 kNm, 0.01082 apart, outside: the bottom is compressed,
     z_c = -160, h0 = l, T negative (no row in tension), h_m = -2(M0/N - 160)
     = 319.929, σm = N²/(2 b (160 N - M0)) = 8.17488, n_d = 4,
     S = 3.40641, σm,zul = 40.6198, η = 0.281755.
   The system axis 10 mm below the layer's (z_se 170, e = 10) moves every
   row by e (z' = -95 and 115, Σz = 20, Σp = 3.2 kNm), adds N_k e to the
   moment (M0 = -29.8 kNm) and leaves the overhang ü_b = 0 below the beam
   (b_eff = 10.7 + 30 + 0 = 40.7 mm). */
TEST_F(ThermalBands, PreloadMomentAndEqualEdgeStressesCloseToTheirBands)
{
    const double b = 130, l = 320, N = 340000, F_p = 80000;
    struct Case { const char* name; double d, M_k, e; bool preload_moment; };
    const Case CASES[] = {
        { "sum z 0.09", 0.09, -30e6, 0, false },
        { "sum z 0.105", 0.105, -30e6, 0, true },
        { "edges 0.00901 apart", 0, 10000, 0, false },
        { "edges 0.01082 apart", 0, 12000, 0, false },
        { "axis 10 below", 0, -30e6, 10, true },
    };
    for (const Case& c : CASES) {
        SetUp();
        rec.z_r[1] = 105 + c.d;
        rec.M_k = c.M_k;
        rec.z_se = 160 + c.e;
        const double M0 = c.M_k + 20000 * c.e, sum_z = c.d + 2 * c.e;
        double h_m, s_m;
        int n_d;
        if (c.M_k < 0) {
            const double sigma_N = -N / (b * l), dsigma = 6 * (M0 + 2 * F_p * sum_z) / (b * l * l);
            const double so = sigma_N + dsigma, su = sigma_N - dsigma;
            const double z0 = l * so / (so - su) - l / 2, z_c = l / 2;
            const double T = 6 * M0 * (z0 * z0 - z_c * z_c) / (l * l * l) + N * (z0 - z_c) / l;
            const double p = c.preload_moment ? 2 * F_p * sum_z : 0.0;
            const double Fz = T * (105 + c.d + c.e);
            h_m = 2 * ((M0 + p + Fz) / (N + T) + z_c);
            s_m = (N + T) * (N + T) / (2 * b * (z_c * (N + T) + M0 + p + Fz));
            n_d = 2;
        } else if (12 * M0 / (b * l * l) < 0.01) {
            h_m = std::fmin(2 * (M0 / N + l / 2), l);
            s_m = N * N / (2 * b * (l / 2 * N + M0));
            n_d = 4;
        } else {
            h_m = -2 * (M0 / N - l / 2);
            s_m = N * N / (2 * b * (l / 2 * N - M0));
            n_d = 4;
        }
        const double S = (h_m * b - n_d * A_HOLE) / (10 * (2 * (h_m + b) + n_d * U_HOLE));
        const double zul = 16.2 * std::pow(S, 0.75);
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 0) << c.name << "\n" << cap.Text();
        EXPECT_NEAR(rec.sigma_m_zul, zul, 1e-9) << c.name;
        EXPECT_NEAR(rec.eta_e, 1.4 * s_m / zul, 1e-9) << c.name;
        const double b_eff = 10.7 + 30 + std::fmin(10 - c.e, 30);
        EXPECT_NEAR(rec.F_c_e_Rd, 130 * b_eff * zul * 5 / 7 / GAMMA_ME, 1e-6) << c.name;
        const std::string moment = std::string("+2") + MULTIPLY_SIGN + "F\xCE\\p,C\xCEr" + MULTIPLY_SIGN + G_SUM + "z\xCE\\r,i\xCEr";
        EXPECT_EQ(cap.Contains(moment), c.preload_moment) << c.name << "\n" << cap.Text();
        EXPECT_EQ(cap.Contains("h\xCE\\m\xCEr > h\xCE\\" "0\xCEr"), c.M_k == 10000) << c.name << "\n" << cap.Text();
    }
    /* the hand values above */
    EXPECT_NEAR(16.2 * std::pow((320 * b - 4 * A_HOLE) / (10 * (2 * (320 + b) + 4 * U_HOLE)), 0.75), 40.6231, 5e-4);
    EXPECT_NEAR(N * N / (2 * b * (l / 2 * N + 10000)), 8.17157, 5e-5);
    EXPECT_NEAR(N * N / (2 * b * (l / 2 * N - 12000)), 8.17488, 5e-5);
}

/* The check's bounds, each just inside and just outside. */
TEST_F(ThermalBands, CheckBoundsCloseToTheEdge)
{
    struct Case { const char* name; void (*change)(ThermalEndPlateRecord*); int result; };
    const Case CASES[] = {
        /* a 20 mm layer against the end plate: t_e > t_p + 0.001 fails */
        { "t_p 19.9995", [](ThermalEndPlateRecord* r) { r->layer.t = 20; r->t_p = 19.9995; }, 0 },
        { "t_p 19.99", [](ThermalEndPlateRecord* r) { r->layer.t = 20; r->t_p = 19.99; }, 1 },
        /* the top edge of the beam within the layer:
           min(z_sb, z_se + ü_e) - 0.001 > z_se fails */
        { "z_sb 160", [](ThermalEndPlateRecord* r) { r->z_sb = 160; r->h_b = 310; }, 0 },
        { "z_sb 160.01", [](ThermalEndPlateRecord* r) { r->z_sb = 160.01; r->h_b = 310; }, 1 },
        /* ü_e 0: the end plate's edge is the layer's, the beam may reach it */
        { "z_sb 160.01, no overhang", [](ThermalEndPlateRecord* r) { r->z_sb = 160.01; r->h_b = 310; r->u_e = 0; }, 0 },
        /* the bottom edge: min(h_b - z_sb, l_e - z_se + ü_e) - 0.001 > l_e - z_se */
        { "h_b 310", [](ThermalEndPlateRecord* r) { r->h_b = 310; }, 0 },
        { "h_b 310.01", [](ThermalEndPlateRecord* r) { r->h_b = 310.01; }, 1 },
        /* preload up to 0.7·f_ub·A_s = 0.7·1000·244.8 = 171.36 kN */
        { "F_p,C 171.36 kN", [](ThermalEndPlateRecord* r) { r->F_p_C = 171360; }, 0 },
        { "F_p,C 171.37 kN", [](ThermalEndPlateRecord* r) { r->F_p_C = 171370; }, 1 },
    };
    for (const Case& c : CASES) {
        SetUp();
        c.change(&rec);
        CaptureStream cap;
        EXPECT_EQ(Thermal_End_Plate_Check(&rec, cap.Stream(), 0, 0), c.result) << c.name << "\n" << cap.Text();
    }

    /* the note on the edge distance: ü_e below t_e by more than 0.001 */
    for (double u_e : { 9.998, 9.9995 }) {
        SetUp();
        rec.u_e = u_e;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 0), 0) << cap.Text();
        EXPECT_EQ(cap.Contains("Randabstand"), u_e < 9.999) << u_e << "\n" << cap.Text();
    }
}

/* ---- component 20 ------------------------------------------------------

   Beam and haunch by their values, one steel S235 (f_y 235, f_u 360):
   beam b_f,b 280, t_w,b 8, t_f,b 13, h_b 270, s_b 24; haunch t_w,v 8,
   b_f,v 280, t_f,v 13, s_v 24; L_v 1200, α_v 20°; class 1; factors of their
   own: γM0 1.05, γM1 1.15, γM2 1.25. At the column face
   t' = 13/cos 20° = 13.834 mm and h = 270 + L_v tan 20°. */
const double HB_M0 = 1.05, HB_M1 = 1.15, HB_M2 = 1.25;

double Rad(double degrees)
{
    return degrees * M_PI / 180.0;
}

/* Plastic and elastic moduli of the symmetric welded I-section at the
   column face: flanges b × t and the web t_w between them (the section
   values of a welded profile hold no weld area). */
double W_Plastic(double h, double b, double t, double t_w)
{
    return b * t * (h - t) + t_w * (h - 2 * t) * (h - 2 * t) / 4;
}

double W_Elastic(double h, double b, double t, double t_w)
{
    const double h_w = h - 2 * t;
    const double I = 2 * (b * t * t * t / 12 + b * t * (h / 2 - t / 2) * (h / 2 - t / 2)) + t_w * h_w * h_w * h_w / 12;
    return I / (h / 2);
}

class HaunchBands : public ::testing::Test {
protected:
    HaunchedBeamRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2025);
        Get_NAD_Record()->na_de_flag = 0;
        Reset_Messages();
        Typed_Haunched_Beam(&rec, HB_M0, HB_M1, HB_M2);
    }
    void TearDown() override
    {
        Set_Edition(EDITION_2010);
        Get_NAD_Record()->na_de_flag = 0;
    }
    int Run(PrintStream* s = nullptr, int detail = 2)
    {
        if (Haunched_Beam_Check(&rec, s, detail, 0))
            return -1;
        return Haunched_Beam_Compute(&rec, s, detail);
    }
};

/* The outstand of the haunch flange, c = (b_f,v - t_w,v - 2 s_v)/2, may not
   buckle: class 3 up to c/t = 14 ε (ε 1), that is b_f,v = 2·14·13 + 8 + 48
   = 420 mm. b_f,v 418 (c/t 13.92) is computed, 2025 with the flanges
   alone: F_c,f,Rd = b_f,v t' f_y/γM0/cos α = 418·13.834·235/1.05/cos 20°
   = 1377.29 kN; b_f,v 422 (c/t 14.08) is refused. */
TEST_F(HaunchBands, OutstandOfTheHaunchFlangeAtItsClassLimit)
{
    const double t = 13 / std::cos(Rad(20));
    rec.b_f_v = 418;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_NEAR(rec.F_c_v_Rd, 418 * t * 235 / HB_M0 / std::cos(Rad(20)), 1e-6);
    EXPECT_NEAR(rec.F_c_v_Rd * 0.001, 1377.29, 0.005);
    EXPECT_TRUE(cap.Contains("nicht beulgefährdet:  3 ")) << cap.Text();
    /* 2025 without the German rules: the flanges alone, W = b_f,v t'(h - t')
       = 418·13.834·692.93 = 4007.035 cm³, said in the full print only */
    const std::string d = MULTIPLY_SIGN;
    EXPECT_TRUE(cap.Contains("Tragfähigkeit nur der Flansche (ohne Steg, plastisch: Q-Klasse 1)\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains("plastisches Widerstandsmoment W\xCE\\pl,v\xCEr = b\xCE\\" "f,v\xCEr" + d + "t\xCE\\" "f,v\xCEr" + d
                             + "(h-t\xCE\\" "f,v\xCEr) = 4007.035 cm\xFA\n"))
        << cap.Text();
    CaptureStream shortest, standard;
    ASSERT_EQ(Run(shortest.Stream(), 0), 0);
    EXPECT_FALSE(shortest.Contains("nur der Flansche")) << shortest.Text();
    ASSERT_EQ(Run(standard.Stream(), 1), 0);
    EXPECT_TRUE(standard.Contains("Tragfähigkeit nur der Flansche")) << standard.Text();
    EXPECT_FALSE(shortest.Contains("Widerstandsmoment W\xCE\\pl,v")) << shortest.Text();
    SetUp();
    rec.b_f_v = 422;
    CaptureStream four;
    EXPECT_EQ(Run(four.Stream(), 2), 1) << four.Text();
    EXPECT_EQ(rec.F_c_v_Rd, 0.0);
    EXPECT_TRUE(four.Contains("nicht beulgefährdet:  4 > 3  " + std::string(Not_Ok_Markup()))) << four.Text();
}

/* The section at the column face by class and edition, with the web:
   - 2010, class 1, h up to 600 mm: W_pl = b t'(h - t') + t_w (h - 2t')²/4
     of the whole section; L_v 904 gives h = 599.03 mm, W_pl = 2919.72 cm³
     and F_c,f,Rd = W_pl f_y/γM0/(h - t')/cos α = 1188.32 kN;
   - above 600 mm the web counts with 0.2 t_w = 1.6 mm: L_v 908 gives
     h = 600.48 mm, W_pl = 2403.70 cm³, 975.87 kN;
   - class 3: W_el = I_y/(h/2) with the whole web; L_v 1200 gives
     h = 706.76 mm, W_el = 3222.77 cm³, F_c,f,Rd = 1107.73 kN, in either
     edition.
   The profile engine finds W_pl by its plastic neutral axis: within
   0.02 % of the closed form. */
TEST_F(HaunchBands, ModulusAtTheColumnFaceByClassAndHeight)
{
    const double t = 13 / std::cos(Rad(20));
    struct Case { int edition, section_class; double L_v, t_w, F_kN; };
    const Case CASES[] = {
        { EDITION_2010, 1, 904, 8.0, 1188.32 },
        { EDITION_2010, 1, 908, 1.6, 975.87 },
        { EDITION_2010, 3, 1200, 8.0, 1107.73 },
        { EDITION_2025, 3, 1200, 8.0, 1107.73 },
    };
    for (const Case& c : CASES) {
        SetUp();
        Set_Edition(c.edition);
        rec.section_class = c.section_class;
        rec.L_v = c.L_v;
        const double h = 270 + c.L_v * std::tan(Rad(20));
        const double W = c.section_class == 3 ? W_Elastic(h, 280, t, c.t_w) : W_Plastic(h, 280, t, c.t_w);
        const double F = W * 235 / HB_M0 / (h - t) / std::cos(Rad(20));
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << c.L_v << "\n" << cap.Text();
        /* the plastic moduli are switched on for this section only */
        EXPECT_EQ(Plastic_Moduli_Switch, 0) << c.L_v;
        /* the modulus by its name; with a web there is no flange-only formula */
        EXPECT_TRUE(cap.Contains(c.section_class == 3 ? "elastisches Widerstandsmoment W\xCE\\" "el,v\xCEr = "
                                                      : "plastisches Widerstandsmoment W\xCE\\pl,v\xCEr = "))
            << cap.Text();
        EXPECT_FALSE(cap.Contains("(h-t\xCE\\" "f,v\xCEr)")) << cap.Text();
        EXPECT_NEAR(rec.F_c_f_Rd, F, 2e-4 * F) << c.L_v << " " << c.section_class;
        EXPECT_NEAR(F * 0.001, c.F_kN, 0.005) << c.L_v << " " << c.section_class;
    }
}

/* German rules: the flanges alone, at most 42 t' ε wide. S355 (ε 0.8136),
   t_f,v 4, t_w,v 8, s_v 20, α_v 5°: t' = 4/cos 5° = 4.0153 mm,
   b_max = 42·4.0153·0.8136 = 137.21 mm; the outstand stays class 3 up to
   b_f,v = 2·14·0.8136·4 + 48 = 139.12 mm. b_f,v 136 counts whole,
   F = 136·t'·355/γM0/cos 5° = 185.33 kN; b_f,v 138 counts with b_max,
   186.98 kN (with 138 it would be 188.06 kN). The full print gives the
   modulus of the flanges alone, W = b_max·t'·(h - t') = 204.381 cm³ with
   h = 270 + 1200·tan 5° = 374.99 mm; the shortest print says nothing of
   the width. */
TEST_F(HaunchBands, GermanRulesLimitTheFlangeWidthCloseToTheLimit)
{
    Get_NAD_Record()->na_de_flag = 1;
    const double eps = std::sqrt(235.0 / 355.0), t = 4 / std::cos(Rad(5)), b_max = 42 * t * eps;
    EXPECT_NEAR(b_max, 137.21, 0.005);
    /* b_max + 0.005 lies within the print's tolerance of 0.01 mm: computed
       with b_max, no arrow */
    for (double b : { 136.0, b_max + 0.005, 138.0 }) {
        SetUp();
        Get_NAD_Record()->na_de_flag = 1;
        rec.material.grade_index = 2;
        rec.t_f_v = 4;
        rec.t_w_v = 8;
        rec.s_v = 20;
        rec.alpha_v = 5;
        rec.b_f_v = b;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << b << "\n" << cap.Text();
        EXPECT_NEAR(rec.F_c_f_Rd, std::fmin(b, b_max) * t * 355 / HB_M0 / std::cos(Rad(5)), 1e-6) << b;
        EXPECT_EQ(cap.Contains("  \x88  b\xCE\\" "f,v\xCEr = 137.2 mm"), b > b_max + 0.01) << b << "\n" << cap.Text();
        if (b > b_max + 0.01) {
            const std::string d = MULTIPLY_SIGN;
            EXPECT_TRUE(cap.Contains("plastisches Widerstandsmoment W\xCE\\pl,v\xCEr = b\xCE\\" "f,v\xCEr" + d + "t\xCE\\" "f,v\xCEr" + d
                                     + "(h-t\xCE\\" "f,v\xCEr) = 204.381 cm\xFA\n"))
                << cap.Text();
            CaptureStream shortest, standard;
            ASSERT_EQ(Run(standard.Stream(), 1), 0) << standard.Text();
            EXPECT_TRUE(standard.Contains("Tragfähigkeit nur des Flanschs")) << standard.Text();
            ASSERT_EQ(Run(shortest.Stream(), 0), 0) << shortest.Text();
            EXPECT_FALSE(shortest.Contains("nur des Flanschs")) << shortest.Text();
            EXPECT_FALSE(shortest.Contains("Flanschbreite der Voute b\xCE\\" "f,v\xCEr")) << shortest.Text();
        }
    }
}

/* Welds of the haunch flange, simplified method: two fillets take N over
   l_w = b_f,v - t_w,v/2 - s_v = 252 mm, F_w,Rd = a·f_u/(√3 β_w γM2) with
   β_w 0.8. The resistance F = 280·t'·235/γM0/cos α = 922.59 kN is lowered
   to F/U only from U = 1.001 on: U 1.0005 keeps it, U 1.002 gives
   F/1.002. */
TEST_F(HaunchBands, WeldUtilisationJustAboveOne)
{
    const double F = 280 * (13 / std::cos(Rad(20))) * 235 / HB_M0 / std::cos(Rad(20));
    const double f_vw = 360 / (std::sqrt(3.0) * 0.8 * HB_M2), l_w = 280 - 4 - 24;
    EXPECT_NEAR(F * 0.001, 922.59, 0.005);
    for (double U : { 1.0005, 1.002 }) {
        SetUp();
        rec.welds = 1;
        rec.a_f = F / (2 * l_w * f_vw * U);
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << U << "\n" << cap.Text();
        EXPECT_NEAR(rec.F_c_v_Rd, U < 1.001 ? F : F / U, 1e-3 * F) << U;
        EXPECT_NEAR(rec.F_c_v_Rd, U < 1.001 ? F : F / U, 0.5) << U;
        EXPECT_EQ(cap.Contains("max U"), U > 1.001) << U << "\n" << cap.Text();
    }

    /* the whole force by contact leaves the weld unloaded, U = 0: the
       resistance stays F (no division by U) */
    SetUp();
    rec.welds = 1;
    rec.a_f = 5;
    rec.contact = 1.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(rec.F_c_v_Rd, F, 1e-6 * F);

    /* a throat within 0.01 mm of t_f,v is the full-penetration butt weld
       of t_f,v; 0.02 below it stays a fillet */
    struct Kind { double a_f; const char* line; };
    const Kind KINDS[] = { { 12.995, "durchgeschweißte Stumpfnaht,  Nahtlänge l\xCE\\w\xCEr = 252.0 mm" },
                           { 12.98, "beidseitige Kehlnaht mit a = 13.0 mm,  Nahtlänge l\xCE\\w\xCEr = 252.0 mm" } };
    for (const Kind& k : KINDS) {
        SetUp();
        rec.welds = 1;
        rec.a_f = k.a_f;
        CaptureStream cap;
        ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
        EXPECT_TRUE(cap.Contains(k.line)) << k.a_f << "\n" << cap.Text();
    }
}

/* The beam's web stiffener, in a steel of its own (S355 against the beam's
   S235), within the clear web v = h_b - 2 t_f,b = 244 mm less the cope
   max(s_b, 1.5 s_b) = 36 mm: a length within 0.001 mm of v counts as v (a
   stiffener over the whole web), one above v - 36 = 208 as 208, below it as
   given; a width above the outstand (280 - 8)/2 = 136 mm as 136. The record
   keeps what was entered and the print list says what is computed with. */
TEST_F(HaunchBands, StiffenerCloseToTheBoundsOfItsLengthAndWidth)
{
    struct Case { double l, b, l_used; const char* note; };
    const Case CASES[] = {
        { 244.002, 100, 244.0, "l\xCE\\st\xCEr = 244.0 mm, gerechnet mit l\xCE\\st\xCEr = 244.0 mm\n" },
        { 243.9995, 100, 244.0, nullptr },
        { 243.99, 100, 208.0, "l\xCE\\st\xCEr = 244.0 mm, gerechnet mit l\xCE\\st\xCEr = 208.0 mm\n" },
        { 208.01, 100, 208.0, "l\xCE\\st\xCEr = 208.0 mm, gerechnet mit l\xCE\\st\xCEr = 208.0 mm\n" },
        { 207.99, 100, 207.99, nullptr },
        { 150, 136.0, 150, nullptr },
        { 150, 136.01, 150, "b\xCE\\st\xCEr = 136.0 mm > (b\xCE\\" "f,b\xCEr-t\xCE\\w,b\xCEr)/2 = 136.0 mm, gerechnet mit b\xCE\\st\xCEr = 136.0 mm\n" },
    };
    for (const Case& c : CASES) {
        SetUp();
        rec.column_junction = 0;
        rec.beam_junction = 1;
        rec.stiffener = 1;
        rec.stiffener_plate.t = 10;
        Set_Default_Steel_Material(&rec.stiffener_plate.material);
        rec.stiffener_plate.material.grade_index = 2;
        rec.stiffener_plate.l = c.l;
        rec.stiffener_plate.b = c.b;
        HaunchedBeamRecord used;
        Haunched_Beam_In_Use(&rec, &used, nullptr);
        EXPECT_DOUBLE_EQ(used.stiffener_plate.l, c.l_used) << c.l;
        EXPECT_DOUBLE_EQ(used.stiffener_plate.b, std::fmin(c.b, 136.0)) << c.b;
        CaptureStream cap;
        EXPECT_EQ(Haunched_Beam_Check(&rec, cap.Stream(), 0, 0), 0) << c.l << "\n" << cap.Text();
        EXPECT_DOUBLE_EQ(rec.stiffener_plate.l, c.l);
        EXPECT_DOUBLE_EQ(rec.stiffener_plate.b, c.b);
        if (c.note)
            EXPECT_TRUE(cap.Contains(c.note)) << c.l << " " << c.b << "\n" << cap.Text();
        else    /* the cope not given is said on its own line, always */
            EXPECT_FALSE(cap.Contains("gerechnet mit l") || cap.Contains("gerechnet mit b"))
                << c.l << " " << c.b << "\n" << cap.Text();
    }
}

} // namespace

}  // namespace
}  // namespace stahl_ec3_komponenten_bands_15_20_test

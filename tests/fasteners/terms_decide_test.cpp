/* Each term of the minima and each branch of the fastener resistances made to
   decide by its own case. The geometry is chosen so that no two terms are
   equal: e1 != p1, e2 != p2, d = 20 against d0 = 22 (or 24 for the oversized
   hole), plates of different thickness where both are used. Expected values
   are written as the formula with its inputs (EN 1993-1-8 Table 3.4, 3.6.3,
   3.8). M20: d 20, d0 = d + 2; f_ub 800 (8.8) or 400 (4.6); S235 f_u 360,
   S355 f_u 510; gamma_M2 1.25. */
#include <gtest/gtest.h>

#include "fasteners/fastconn.h"
#include "fastconn_fixture.h"
#include "support/edition_scope.h"

namespace {

const double G2 = 1.25;             /* gamma_M2 of the fixture */

/* ---- bearing, 2010 set: alpha_b = min(e1/3d0, p1/3d0 - 1/4, f_ub/f_u, 1),
   k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5) ---- */

struct Bearing2010Case {
    const char* what;
    double e1, p1, e2, p2;
    int grade;
    double f_u;                     /* plate 1, t = 10 */
    double alpha_b, k1;
};

const Bearing2010Case BEARING_2010[] = {
    /* e1 35: 35/66 = 0.530 < 70/66 - 0.25 = 0.811; e2 30: 2.8*30/22 - 1.7 = 2.118 < 1.4*80/22 - 1.7 = 3.391 */
    { "e1 and e2 decide", 35, 70, 30, 80, GRADE_8_8, 360, 35.0 / 66.0, 2.8 * 30.0 / 22.0 - 1.7 },
    /* p1 50: 50/66 - 0.25 = 0.508 < 60/66 = 0.909; p2 50: 1.4*50/22 - 1.7 = 1.482 < 2.8*40/22 - 1.7 = 3.391 */
    { "p1 and p2 decide", 60, 50, 40, 50, GRADE_8_8, 360, 50.0 / 66.0 - 0.25, 1.4 * 50.0 / 22.0 - 1.7 },
    /* f_ub/f_u = 400/510 = 0.784 < 60/66 = 0.909 < 80/66 - 0.25 = 0.962; k: 2.5 < 1.4*70/22 - 1.7 = 2.755 */
    { "f_ub/f_u and 2.5 decide", 60, 80, 40, 70, GRADE_4_6, 510, 400.0 / 510.0, 2.5 },
    /* 1.0 < 80/66 = 1.212 < 100/66 - 0.25 = 1.265 < 800/360; no p2: k1 = 2.8*25/22 - 1.7 = 1.482 */
    { "1.0 decides, edge only across", 80, 100, 25, 0, GRADE_8_8, 360, 1.0, 2.8 * 25.0 / 22.0 - 1.7 },
    /* inner bolts only: alpha_b = 50/66 - 0.25, k1 = 1.4*50/22 - 1.7 */
    { "no edge distances", 0, 50, 0, 50, GRADE_8_8, 360, 50.0 / 66.0 - 0.25, 1.4 * 50.0 / 22.0 - 1.7 },
    /* no distances at all: alpha_b = 1.0, k1 = 2.5 */
    { "no distances", 0, 0, 0, 0, GRADE_8_8, 360, 1.0, 2.5 },
};

TEST(TermsDecideBearing, Edition2010EachTermOfAlphaAndK1)
{
    EditionScope edition(EDITION_2010);
    for (const Bearing2010Case& s : BEARING_2010) {
        ConnectionFixture fx;
        Set_M20(&fx.c.fastener, s.grade);
        fx.c.plate1.material.f_u = s.f_u;
        fx.c.e1_1 = s.e1;
        fx.c.p1 = s.p1;
        fx.c.e2_1 = s.e2;
        fx.c.p2 = s.p2;
        EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1), 0) << s.what;
        EXPECT_NEAR(fx.c.F_b_Rd_1, s.k1 * s.alpha_b * s.f_u * 20.0 * 10.0 / G2, 0.01) << s.what;
    }
}

/* ---- bearing, 2025 set: alpha_b = min(e1/d0, p1/d0 - 1/2, 3 f_ub/f_u, 3),
   the deformation limit, k_m, the slot factor and the edge bolt
   N_u,Rd = 2 (e2 - d0/2) t f_u / gamma_M2 ---- */

struct Bearing2025Case {
    const char* what;
    double e1, p1, e2;
    int grade;
    double f_y, f_u;                /* plate 1, t = 10 */
    int bore_type;
    double bore_extra;
    int limit;                      /* limit_bearing_deformation */
    double expected;                /* N */
};

const Bearing2025Case BEARING_2025[] = {
    /* 3*400/510 = 2.353 < 60/22 = 2.727 < 80/22 - 0.5 = 3.136; N_u = 2(50-11)10*510/1.25 is larger */
    { "3 f_ub/f_u decides", 60, 80, 50, GRADE_4_6, 355, 510, HOLE_NORMAL, 0, 0,
      1.0 * (3.0 * 400.0 / 510.0) * 510 * 20 * 10 / 1.25 },
    /* 3.0 < 70/22 = 3.18 < 90/22 - 0.5 = 3.59 < 3*800/360; N_u = 2(50-11)... = 78 t f_u/gamma > 3*20 */
    { "3.0 decides", 70, 90, 50, GRADE_8_8, 235, 360, HOLE_NORMAL, 0, 0, 3.0 * 360 * 20 * 10 / 1.25 },
    /* alpha_b = 40/22 = 1.818, F = 1.818*20 = 36.4 t f_u/gamma > N_u = 2(25-11) = 28 t f_u/gamma */
    { "edge across the force decides", 40, 60, 25, GRADE_8_8, 235, 360, HOLE_NORMAL, 0, 0,
      2.0 * (25.0 - 11.0) * 10 * 360 / 1.25 },
    /* high strength with the limit: min(55/22 = 2.5, 2.0) = 2.0 (80/22 - 0.5 = 3.14, 3*800/540 = 4.44); k_m 0.9 */
    { "deformation limit 2.0 decides", 55, 80, 50, GRADE_8_8, 460, 540, HOLE_NORMAL, 0, 1,
      0.9 * 2.0 * 540 * 20 * 10 / 1.25 },
    /* short slot across, high strength: k = 0.9 k_b * 0.9 k_m = 0.81, alpha_b = 40/22; no edge check for a
       slot (N_u = 2(25-11)10*540/1.25 would be smaller) */
    { "short slot with k_m 0.9", 40, 0, 25, GRADE_8_8, 460, 540, HOLE_SHORT_SLOT_ACROSS, 0, 0,
      0.9 * 0.9 * (40.0 / 22.0) * 540 * 20 * 10 / 1.25 },
    /* oversized hole, d0 = 20 + 4 = 24: alpha_b = 48/24 = 2.0, F = 2*20 = 40 t f_u/gamma;
       N_u = 2(30 - 12) = 36 t f_u/gamma decides */
    { "oversized hole d0 in alpha and edge", 48, 0, 30, GRADE_8_8, 235, 360, HOLE_OVERSIZED, 4.0, 0,
      2.0 * (30.0 - 24.0 / 2.0) * 10 * 360 / 1.25 },
};

TEST(TermsDecideBearing, Edition2025EachTermAndEdge)
{
    EditionScope edition(EDITION_2025);
    for (const Bearing2025Case& s : BEARING_2025) {
        ConnectionFixture fx;
        Set_M20(&fx.c.fastener, s.grade);
        fx.c.fastener.bore_type = s.bore_type;
        fx.c.fastener.bore_extra = s.bore_extra;
        fx.c.plate1.material.f_y = s.f_y;
        fx.c.plate1.material.f_u = s.f_u;
        fx.c.e1_1 = s.e1;
        fx.c.p1 = s.p1;
        fx.c.e2_1 = s.e2;
        fx.c.limit_bearing_deformation = s.limit;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        EXPECT_NEAR(fx.c.F_b_Rd_1, s.expected, 0.01) << s.what;
    }
}

/* ---- reductions after the formula (2010): slots and oversized holes, the
   filler plate beta_p = min(9d/(8d + 3t_p), 1) for t_p > d/3, the long joint
   beta_Lf = 1 - (L_j - 15d)/(200d) limited to 0.75 ---- */

struct ReductionCase {
    const char* what;
    int bore_type;
    double bore_extra;
    double e1, p1;
    double filler_t;                /* 0: no filler plate */
    double L_j;
    double expected;
};

/* F0 with e1 40 alone: alpha_b = 40/66, k1 = 2.5 (no e2, p2) */
const double F0_E1_40 = 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25;
/* F0 with p1 70 alone: alpha_b = 70/66 - 0.25 = 0.811 */
const double F0_P1_70 = 2.5 * (70.0 / 66.0 - 0.25) * 360 * 20 * 10 / 1.25;

const ReductionCase REDUCTIONS[] = {
    { "short slot across: 0.6", HOLE_SHORT_SLOT_ACROSS, 0, 40, 0, 0, 0, 0.6 * F0_E1_40 },
    /* d0 = 24: alpha_b = 40/72 */
    { "oversized beyond normal: 0.8", HOLE_OVERSIZED, 4.0, 40, 0, 0, 0,
      0.8 * 2.5 * (40.0 / 72.0) * 360 * 20 * 10 / 1.25 },
    /* oversized by the normal clearance only: no reduction, d0 = 22 */
    { "oversized as normal: none", HOLE_OVERSIZED, 2.0, 40, 0, 0, 0, F0_E1_40 },
    /* t_p 10 > 20/3: beta_p = 9*20/(8*20 + 3*10) = 180/190 */
    { "filler above d/3", HOLE_NORMAL, 0, 40, 0, 10.0, 0, 180.0 / 190.0 * F0_E1_40 },
    { "filler at d/3: none", HOLE_NORMAL, 0, 40, 0, 20.0 / 3.0, 0, F0_E1_40 },
    /* L_j 500: beta_Lf = 1 - (500 - 15*20)/(200*20) = 0.95 (with d0 it would be 0.961) */
    { "long joint 0.95", HOLE_NORMAL, 0, 0, 70, 0, 500, (1.0 - (500.0 - 300.0) / 4000.0) * F0_P1_70 },
    /* L_j 1500: 1 - 1200/4000 = 0.70 < 0.75 */
    { "long joint limited to 0.75", HOLE_NORMAL, 0, 0, 70, 0, 1500, 0.75 * F0_P1_70 },
    /* L_j 250 < 15 d: beta_Lf > 1, no reduction */
    { "short joint", HOLE_NORMAL, 0, 0, 70, 0, 250, F0_P1_70 },
};

TEST(TermsDecideBearing, ReductionsAfterTheFormula)
{
    EditionScope edition(EDITION_2010);
    for (const ReductionCase& s : REDUCTIONS) {
        ConnectionFixture fx;
        fx.c.fastener.bore_type = s.bore_type;
        fx.c.fastener.bore_extra = s.bore_extra;
        fx.c.e1_1 = s.e1;
        fx.c.p1 = s.p1;
        fx.c.filler_flag = s.filler_t > 0.0;
        fx.c.filler_t = s.filler_t;
        fx.c.L_j = s.L_j;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        EXPECT_NEAR(fx.c.F_b_Rd_1, s.expected, 0.01) << s.what;
    }
}

/* Thickness and diameter in use: a tapped hole bears on its engagement
   length, a single-shear countersunk bolt loses t_k,s/2 in plate 1 and
   t_m,s/2 in plate 2, a rivet bears with d = d0 = its hole and f_ur, and the
   single-lap limit k1 alpha_b <= 1.5 leaves a smaller product alone. */
TEST(TermsDecideBearing, ThicknessAndDiameterInUse)
{
    EditionScope edition(EDITION_2010);
    const double k_alpha = 2.5 * (40.0 / 66.0);     /* e1 40, no p1, e2, p2 */
    {
        ConnectionFixture fx;
        fx.c.e1_1 = fx.c.e1_2 = 40.0;
        fx.c.plate2.t = 12.0;
        fx.c.fastener.threaded_hole = 1;
        fx.c.fastener.thread_length = 8.0;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 2);
        EXPECT_NEAR(fx.c.F_b_Rd_2, k_alpha * 360 * 20 * 8.0 / 1.25, 0.01) << "tapped hole";
    }
    {
        ConnectionFixture fx;
        fx.c.e1_1 = fx.c.e1_2 = 40.0;
        fx.c.plate2.t = 12.0;
        fx.c.fastener.countersunk = 1;
        fx.c.fastener.t_ks = 4.0;
        fx.c.fastener.t_ms = 6.0;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 2);
        EXPECT_NEAR(fx.c.F_b_Rd_1, k_alpha * 360 * 20 * (10.0 - 4.0 / 2.0) / 1.25, 0.01) << "countersunk plate 1";
        EXPECT_NEAR(fx.c.F_b_Rd_2, k_alpha * 360 * 20 * (12.0 - 6.0 / 2.0) / 1.25, 0.01) << "countersunk plate 2";
    }
    {
        /* rivet, hole 21, f_ur 400: alpha_b = min(40/63 = 0.635, 400/360, 1) */
        ConnectionFixture fx;
        fx.c.fastener.kind = FASTENER_RIVET;
        fx.c.fastener.d0_given = 21.0;
        fx.c.fastener.material.f_u = 400.0;
        fx.c.e1_1 = 40.0;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        EXPECT_NEAR(fx.c.F_b_Rd_1, 2.5 * (40.0 / 63.0) * 360 * 21 * 10 / 1.25, 0.01) << "rivet";
    }
    {
        /* single lap, one row, e1 30: k1 alpha_b = 2.5*30/66 = 1.136 < 1.5 stays */
        ConnectionFixture fx;
        fx.c.options |= FC_SINGLE_LAP_ONE_ROW;
        fx.c.e1_1 = 30.0;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        EXPECT_NEAR(fx.c.F_b_Rd_1, 2.5 * (30.0 / 66.0) * 360 * 20 * 10 / 1.25, 0.01) << "single lap below 1.5";
    }
}

}  // namespace

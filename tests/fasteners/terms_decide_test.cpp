/* Each term of the minima and each branch of the fastener resistances made to
   decide by its own case. The geometry is chosen so that no two terms are
   equal: e1 != p1, e2 != p2, d = 20 against d0 = 22 (or 24 for the oversized
   hole), plates of different thickness where both are used. Expected values
   are written as the formula with its inputs (EN 1993-1-8 Table 3.4, 3.6.3,
   3.8). M20: d 20, d0 = d + 2; f_ub 800 (8.8) or 400 (4.6); S235 f_u 360,
   S355 f_u 510; gamma_M2 1.25. */
#include <gtest/gtest.h>

#include <cmath>

#include "fasteners/fastconn.h"
#include "nad/nad.h"
#include "capture.h"
#include "fastconn_fixture.h"
#include "support/edition_scope.h"
#include "weld_fixture.h"

namespace fasteners_terms_decide_test {
namespace {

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
        /* rivet, hole 21, f_ur 400 in S355: alpha_b = min(60/63 = 0.952, 400/510 = 0.784, 1) */
        ConnectionFixture fx;
        fx.c.fastener.kind = FASTENER_RIVET;
        fx.c.fastener.d0_given = 21.0;
        fx.c.fastener.material.f_u = 400.0;
        fx.c.plate1.material.f_u = 510.0;
        fx.c.e1_1 = 60.0;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        EXPECT_NEAR(fx.c.F_b_Rd_1, 2.5 * (400.0 / 510.0) * 510 * 21 * 10 / 1.25, 0.01) << "rivet";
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

/* The single-lap cap k1·α_b <= 1.5 (EN 1993-1-8 3.6.1(10)) holds for bolts
   with one shear plane and one row (no p1) only: e1 60, no e2 or p2, so
   k1 = 2.5 and α_b = min(60/66, 800/360, 1) = 0.909, k1·α_b = 2.27 above
   the cap. The rivet: hole 21, f_ur 400 in S355 (f_u 510), α_b =
   min(60/63, 400/510, 1) = 0.784, k1·α_b = 1.96, computed with d = d0. */
TEST(TermsDecideBearing, SingleLapCapOnlyWhereItsRuleHolds)
{
    EditionScope edition(EDITION_2010);
    struct Case { const char* what; int kind; double p1; int planes, option; double expected; };
    const double bolt = 360.0 * 20 * 10 / G2;                  /* f_u d t / γM2 */
    const Case CASES[] = {
        { "bolt, one row, one plane", FASTENER_BOLT, 0, 1, 1, 1.5 * bolt },                       /* 86.4 kN */
        { "option off", FASTENER_BOLT, 0, 1, 0, 2.5 * (60.0 / 66.0) * bolt },                     /* 130.9 kN */
        /* row 1 of two: min(60/66, 120/66 - 0.25 = 1.57) */
        { "a row spacing", FASTENER_BOLT, 120, 1, 1, 2.5 * (60.0 / 66.0) * bolt },
        { "two shear planes", FASTENER_BOLT, 0, 2, 1, 2.5 * (60.0 / 66.0) * bolt },
        { "rivet", FASTENER_RIVET, 0, 1, 1, 2.5 * (400.0 / 510.0) * 510 * 21 * 10 / G2 },         /* 168.0 kN */
    };
    for (const Case& c : CASES) {
        ConnectionFixture fx;
        if (c.kind == FASTENER_RIVET) {
            fx.c.fastener.kind = FASTENER_RIVET;
            fx.c.fastener.d0_given = 21.0;
            fx.c.fastener.material.f_u = 400.0;
            fx.c.plate1.material.f_u = 510.0;
        }
        fx.c.options |= c.option ? FC_SINGLE_LAP_ONE_ROW : 0;
        fx.c.shear_planes = c.planes;
        fx.c.e1_1 = 60.0;
        fx.c.p1 = c.p1;
        EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1), 0) << c.what;
        EXPECT_NEAR(fx.c.F_b_Rd_1, c.expected, 0.01) << c.what;
    }
}

/* At t_p = d/3 the factor 9d/(8d + 3t_p) is 1 already; the list says which
   side of the limit the plate lies: up to d/3 + 0.001 mm it takes no
   reduction, above it beta_p is printed. */
TEST(TermsDecideBearing, FillerLimitSaidInTheList)
{
    EditionScope edition(EDITION_2010);
    struct { double t_p; bool reduced; } cases[] = { { 20.0 / 3.0, false }, { 20.0 / 3.0 + 0.01, true } };
    for (const auto& s : cases) {
        ConnectionFixture fx;
        fx.c.e1_1 = 40.0;
        fx.c.filler_flag = 1;
        fx.c.filler_t = s.t_p;
        CaptureStream cap;
        Calc_Bearing_Resistance(&fx.c, cap.Stream(), 2, 1);
        EXPECT_EQ(cap.Contains("keine Abminderung"), !s.reduced) << s.t_p;
        EXPECT_EQ(cap.Contains("mm > d/3 = 6.7 mm"), s.reduced) << s.t_p;
    }
}

/* ---- anchor bolts in tension with anchor plate or headed stud: steel
   N_Rd,s = 0.9 f_ub A_s / gamma_Ms with gamma_Ms = 1.5 for f_ub > 800 or
   f_yb/f_ub > 0.8, else max(f_ub/f_yb, 1.25); pull-out of the anchor plate
   N_Rd,p = 7.5 pi/4 (d_h,eff^2 - d^2) min(f_ck, 60) / gamma_c with
   d_h,eff = min(d_h, 6 t_h + d); the smaller governs. gamma_c 1.5. ---- */

struct AnchorTensionCase {
    const char* what;
    int anchor_plate;
    double f_ub, f_yb, d_h, t_h, f_ck;
    double expected;
};

const AnchorTensionCase ANCHOR_TENSION[] = {
    /* 450/500 = 0.9 > 0.8 with f_ub 500 <= 800: gamma_Ms 1.5 (max(500/450, 1.25) would give 1.25) */
    { "f_yb/f_ub above 0.8", 2, 500, 450, 0, 0, 25, 0.9 * 500 * 245 / 1.5 },
    /* 400.4/500 = 0.8008 below 0.801: max(500/400.4 = 1.2488, 1.25) = 1.25 */
    { "1.25 between the limits", 2, 500, 400.4, 0, 0, 25, 0.9 * 500 * 245 / 1.25 },
    /* steel 0.9*400*245/(400/240) = 52.92 kN; d_h 30 < 6*5 + 20 = 50; pull-out 49.09 kN governs */
    { "d_h and pull-out decide", 1, 400, 240, 30, 5, 25,
      7.5 * M_PI / 4.0 * (30.0 * 30.0 - 20.0 * 20.0) * 25 / 1.5 },
    /* 6*2 + 20 = 32 < d_h 60; pull-out 7.5 pi/4 (32^2 - 20^2) 20/1.5 = 49.01 kN < 52.92 kN */
    { "6 t_h + d decides", 1, 400, 240, 60, 2, 20,
      7.5 * M_PI / 4.0 * (32.0 * 32.0 - 20.0 * 20.0) * 20 / 1.5 },
    /* f_ck 70 taken as 60: 7.5 pi/4 (900 - 400) 60/1.5 = 117.81 kN < steel 0.9*1000*245/1.5 = 147 kN */
    { "f_ck limited to 60", 1, 1000, 900, 30, 5, 70,
      7.5 * M_PI / 4.0 * (30.0 * 30.0 - 20.0 * 20.0) * 60 / 1.5 },
};

TEST(TermsDecideTension, AnchorSteelAndPullOut)
{
    const double saved = Get_NAD_EC2_Params()->gamma_c[0];
    Get_NAD_EC2_Params()->gamma_c[0] = 1.5;
    for (const AnchorTensionCase& s : ANCHOR_TENSION) {
        ConnectionFixture fx;
        FastenerRecord* f = &fx.c.fastener;
        f->kind = FASTENER_ANCHOR;
        f->anchor_plate = s.anchor_plate;
        f->f_ub = s.f_ub;
        f->f_yb = s.f_yb;
        f->d_h = s.d_h;
        f->t_h = s.t_h;
        fx.c.plate2.material.f_y = s.f_ck;
        EXPECT_EQ(Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0), 0) << s.what;
        EXPECT_NEAR(fx.c.F_t_Rd, s.expected, 0.01) << s.what;
    }
    Get_NAD_EC2_Params()->gamma_c[0] = saved;
}

/* ---- punching B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2, d_m = (s + e)/2,
   a countersunk bolt with min(d_m, d_m of the countersink); 2025 countersunk
   0.3 pi (d0 + t_p) t_p f_u / gamma_M2, d0 of a rivet its hole. s 30,
   e 32.95: d_m = 31.475. ---- */

struct PunchingCase {
    const char* what;
    int edition, kind, countersunk;
    double d_m_countersunk;
    double expected;
};

const PunchingCase PUNCHING[] = {
    { "countersink d_m decides", EDITION_2010, FASTENER_BOLT, 1, 28.0, 0.6 * M_PI * 28.0 * 10 * 360 / 1.25 },
    { "head d_m decides", EDITION_2010, FASTENER_BOLT, 1, 35.0, 0.6 * M_PI * 31.475 * 10 * 360 / 1.25 },
    /* a countersunk rivet under 2010 keeps (s + e)/2 */
    { "rivet under 2010", EDITION_2010, FASTENER_RIVET, 1, 28.0, 0.6 * M_PI * 31.475 * 10 * 360 / 1.25 },
    /* d0 of the rivet 21, not d + clearance = 22 */
    { "rivet under 2025", EDITION_2025, FASTENER_RIVET, 1, 28.0, 0.3 * M_PI * (21.0 + 10.0) * 10 * 360 / 1.25 },
};

TEST(TermsDecidePunching, HeadCountersinkAndEdition)
{
    for (const PunchingCase& s : PUNCHING) {
        EditionScope edition(s.edition);
        ConnectionFixture fx;
        FastenerRecord* f = &fx.c.fastener;
        f->kind = s.kind;
        f->countersunk = s.countersunk;
        f->d_m_countersunk = s.d_m_countersunk;
        f->d0_given = 21.0;
        f->s = 30.0;
        f->e = 32.95;
        fx.c.plate2.t = 12.0;           /* plate 1 (10 * 360) is the weaker */
        EXPECT_EQ(Calc_Punching_Shear_Resistance(&fx.c, nullptr, 0), 0) << s.what;
        EXPECT_NEAR(fx.c.B_p_Rd, s.expected, 0.01) << s.what;
    }
}

/* ---- slip F_s,Rd = k_s n mu (F_p,C - 0.8 F_t,Ed) / gamma_M3 with
   F_p,C = 0.7 f_ub A_s = 137.2 kN; gamma_M3 1.35 here against gamma_M2
   1.25, so the two cannot stand in for each other. ---- */

struct SlipCase {
    const char* what;
    int shear_planes, tension_category;
    double F_t_Ed, preload;
    double expected;
};

const SlipCase SLIP[] = {
    { "two friction faces", 2, TENSION_CATEGORY_D, 0, 0, 1.0 * 2 * 0.5 * 137200 / 1.35 },
    /* a tension category of 0 takes no tension off the preload */
    { "no tension category", 1, 0, 50000, 0, 1.0 * 1 * 0.5 * 137200 / 1.35 },
    { "tension with two faces", 2, TENSION_CATEGORY_D, 50000, 0, 1.0 * 2 * 0.5 * (137200 - 0.8 * 50000) / 1.35 },
    /* the user preload counts up to F_p,C + 0.1 N: 137200.09 N does, 137200.2 N does not */
    { "user preload within 0.1 N of F_p,C", 1, TENSION_CATEGORY_D, 0, 137200.09, 0.5 * 137200.09 / 1.35 },
    { "user preload above F_p,C", 1, TENSION_CATEGORY_D, 0, 137200.2, 0.5 * 137200 / 1.35 },
    { "user preload below", 1, TENSION_CATEGORY_D, 0, 100000, 0.5 * 100000 / 1.35 },
};

TEST(TermsDecideSlip, FacesTensionAndPreload)
{
    for (const SlipCase& s : SLIP) {
        ConnectionFixture fx;
        fx.pf.annex.gamma_M3 = 1.35;
        fx.c.fastener.slip_resistant = 1;
        fx.c.fastener.preload_given = s.preload;
        fx.c.shear_planes = s.shear_planes;
        fx.c.tension_category = s.tension_category;
        fx.c.F_t_Ed = s.F_t_Ed;
        EXPECT_EQ(Calc_Slip_Resistance(&fx.c, nullptr, 0), 0) << s.what;
        EXPECT_NEAR(fx.c.F_s_Rd, s.expected, 0.002) << s.what;
    }
}

/* ---- anchor bolts in shear, steel failure. With a mortar layer
   t_m >= d/2: lever arm l_a = t_m + t/2 (+ d/2 for f_c >= 30),
   M_Rk,s = 0.9 f_yb d^3/6 (1 - N_Ed/N_Rd,s), V_Rk,s = alpha_M M_Rk,s / l_a;
   otherwise V_Rk,s = c k6 A_s f_ub with k6 0.5 above f_ub 500 else 0.6 and
   c = 0.8 when l_e < 5d and f_ck < 20. F_v,Rd = V_Rk,s / gamma_Ms. ---- */

/* f_ub 400, f_yb 240: gamma_Ms = 400/240, N_Rd,s = 0.9*400*245*240/400 = 52920 N, M0 = 0.9*240*8000/6 = 288000 Nmm */
const double GMS_400 = 400.0 / 240.0, N_RD_S_400 = 52920.0, M0_400 = 0.9 * 240 * 8000.0 / 6.0;

struct AnchorShearCase {
    const char* what;
    double f_ub, f_yb;
    double t_m;                     /* 0: no mortar layer */
    double f_ck, l_e, alpha_M, F_t_Ed;
    double expected;
};

const AnchorShearCase ANCHOR_SHEAR[] = {
    /* l_a = 12 + 10/2 = 17 (f_c 25 < 30), alpha_M 2 */
    { "lever arm, tension", 400, 240, 12, 25, 150, 2.0, 20000,
      2.0 * M0_400 * (1.0 - 20000.0 / N_RD_S_400) / 17.0 / GMS_400 },
    /* f_c 35: l_a = 12 + 5 + 20/2 = 27; compression N_Ed = max(-5000, 0) = 0 */
    { "lever arm, strong mortar, compression", 400, 240, 12, 35, 150, 1.0, -5000, M0_400 / 27.0 / GMS_400 },
    /* t_m 9.5 < d/2 = 10: no lever arm; l_e 80 < 100 but f_ck 25: c = 1 */
    { "thin mortar, no lever arm", 400, 240, 9.5, 25, 80, 1.0, 0, 0.6 * 245 * 400 / GMS_400 },
    { "short and weak concrete: c 0.8", 400, 240, 0, 16, 80, 1.0, 0, 0.8 * 0.6 * 245 * 400 / GMS_400 },
    /* l_e 100 = 5 d: c = 1 */
    { "embedment 5 d", 400, 240, 0, 16, 100, 1.0, 0, 0.6 * 245 * 400 / GMS_400 },
    /* f_ub 600, f_yb 420: k6 0.5, gamma_Ms = max(600/420, 1.25) */
    { "k6 0.5", 600, 420, 0, 25, 150, 1.0, 0, 0.5 * 245 * 600 / (600.0 / 420.0) },
};

TEST(TermsDecideShear, AnchorSteelFailure)
{
    for (const AnchorShearCase& s : ANCHOR_SHEAR) {
        ConnectionFixture fx;
        FastenerRecord* f = &fx.c.fastener;
        f->kind = FASTENER_ANCHOR;
        f->anchor_plate = 1;
        f->f_ub = s.f_ub;
        f->f_yb = s.f_yb;
        f->thread_length = s.l_e;
        fx.c.filler_flag = s.t_m > 0.0;
        fx.c.filler_t = s.t_m;
        fx.c.plate2.material.f_y = s.f_ck;
        fx.c.plate2.t = 300.0;          /* the concrete: its depth is no part of the lever arm */
        fx.c.clamping_degree = s.alpha_M;
        fx.c.F_t_Ed = s.F_t_Ed;
        EXPECT_EQ(Calc_Shear_Resistance(&fx.c, nullptr, 0), 0) << s.what;
        EXPECT_NEAR(fx.c.F_v_Rd, s.expected, 0.01) << s.what;
    }
}

/* A round-steel anchor with the thread in the shear plane: f_yb below 235
   counts as 235, alpha_b = 0.44 - 0.0003 * 235; no suitability tests: * 0.85. */
TEST(TermsDecideShear, AnchorThreadLowerLimit)
{
    ConnectionFixture fx;
    FastenerRecord* f = &fx.c.fastener;
    f->kind = FASTENER_ANCHOR;
    f->f_yb = 200.0;
    f->f_ub = 340.0;
    fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
    Calc_Shear_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.F_v_Rd, 0.85 * (0.44 - 0.0003 * 235.0) * 340 * 245 / 1.25, 0.01);
}


/* ---- welds: f_1w,d = f_u / (beta_w gamma_M2) of the plate with the smaller
   f_u (plate 1 on a tie); on high-strength steel (f_y 460 and above) with a
   filler metal f_u,mod = 0.25 f_u + 0.75 f_u,FM and beta_w by the filler's
   strength: 0.89 up to 500, 0.85 up to 530, 1.09 up to 770, 1.19 above.
   Plates set by hand: f_y, f_u, beta_w, t 10. ---- */

static SteelPlate Hand_Plate(double f_y, double f_u, double beta_w, double t)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.t = t;
    p.material.f_y = f_y;
    p.material.f_u = p.material.f_u1 = f_u;
    p.material.beta_w = beta_w;
    return p;
}

struct FillerCase {
    double f_y, f_u_fm;
    double expected;                /* N/mm² */
};

const FillerCase FILLER[] = {
    { 460, 470, (0.25 * 540 + 0.75 * 470) / (0.89 * 1.25) },
    { 460, 500, (0.25 * 540 + 0.75 * 500) / (0.89 * 1.25) },
    { 460, 510, (0.25 * 540 + 0.75 * 510) / (0.85 * 1.25) },
    { 460, 530, (0.25 * 540 + 0.75 * 530) / (0.85 * 1.25) },
    { 460, 640, (0.25 * 540 + 0.75 * 640) / (1.09 * 1.25) },
    { 460, 770, (0.25 * 540 + 0.75 * 770) / (1.09 * 1.25) },
    { 460, 890, (0.25 * 540 + 0.75 * 890) / (1.19 * 1.25) },
    /* f_y 459 is not high-strength: the plate's f_u and beta_w 1.0 */
    { 459, 640, 540 / (1.0 * 1.25) },
    /* no filler strength: the plate's values */
    { 460, 0, 540 / (1.0 * 1.25) },
};

TEST(TermsDecideWeld, FillerMetalBands)
{
    for (const FillerCase& s : FILLER) {
        SteelPlate p1 = Hand_Plate(s.f_y, 540, 1.0, 10), p2 = Hand_Plate(s.f_y, 540, 1.0, 10);
        EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p1, &p2, s.f_u_fm, 1.25, nullptr, 0), s.expected, 1e-9)
            << s.f_y << " " << s.f_u_fm;
    }
}

TEST(TermsDecideWeld, WeakerPlateAndItsBetaW)
{
    /* equal f_u: plate 1 with its beta_w 0.8, not plate 2's 0.85 */
    SteelPlate p1 = Hand_Plate(235, 360, 0.8, 10), p2 = Hand_Plate(235, 360, 0.85, 12);
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 360 / (0.8 * 1.25), 1e-9);
    /* plate 2 weaker by 0.1 N/mm²: its f_u and beta_w */
    p2.material.f_u = 359.9;
    EXPECT_NEAR(Calc_Fillet_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 359.9 / (0.85 * 1.25), 1e-9);
    EXPECT_NEAR(Calc_Weld_Shear_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 359.9 / (std::sqrt(3.0) * 0.85 * 1.25), 1e-9);
    EXPECT_NEAR(Calc_Butt_Weld_Strength(&p1, &p2, 0, 1.25, nullptr, 0), 0.9 * 359.9 / 1.25, 1e-9);
}

/* The German annex keeps the f_u of the first band for plates thicker than
   40 mm in the fillet weld, not in the fully penetrated butt weld; a butt
   weld not fully penetrated is computed as a fillet weld with its throat. */
class TermsDecideWeldConnection : public WeldTest {};

TEST_F(TermsDecideWeldConnection, ThickPlateAndPenetration)
{
    struct { double t; int na_de, type, full; double expected; } cases[] = {
        /* thick plate (f_u 470, first band 490), NA-DE: simplified with 490 */
        { 50, 1, WELD_FILLET, 0, 490 / (std::sqrt(3.0) * 0.9 * 1.25) * 8 * 1000 },
        /* 40 mm is not thicker than 40: 470 */
        { 40, 1, WELD_FILLET, 0, 470 / (std::sqrt(3.0) * 0.9 * 1.25) * 8 * 1000 },
        /* without the annex: 470 */
        { 50, 0, WELD_FILLET, 0, 470 / (std::sqrt(3.0) * 0.9 * 1.25) * 8 * 1000 },
        /* full butt weld: 0.9 * 470 * a / gamma_M2 even under the annex */
        { 50, 1, WELD_BUTT, 1, 0.9 * 470 * 8 / 1.25 * 1000 },
        /* a butt weld not fully penetrated: the fillet formula */
        { 50, 0, WELD_BUTT, 0, 470 / (std::sqrt(3.0) * 0.9 * 1.25) * 8 * 1000 },
    };
    for (const auto& s : cases) {
        Set_NA_DE(s.na_de);
        c.plate1 = Hand_Plate(355, 470, 0.9, s.t);
        c.plate1.material.f_u1 = 490;
        c.plate2 = c.plate1;
        c.weld.weld_type = s.type;
        c.weld.full_penetration = s.full;
        c.weld.a = 8;
        EXPECT_EQ(Calc_Weld_Resistance(&c, nullptr, 0), 0) << s.t << " " << s.type;
        EXPECT_NEAR(c.F_w_Rd, s.expected, 1e-6) << s.t << " " << s.na_de << " " << s.type << " " << s.full;
    }
}

/* ---- block tearing with gamma_M0 1.1 apart from gamma_M2 1.25 (2010), and
   an angle under 2025 whose own block is stronger than 0.75 A_net f_u ---- */

TEST(TermsDecideBlock, PartialFactorsAndAngleMinimum)
{
    {
        EditionScope edition(EDITION_2010);
        /* eccentric: 0.5 * 40*10 * 360/1.25 + 235 * 100*10 / (sqrt3 * 1.1) */
        EXPECT_NEAR(Calc_Block_Tearing_Resistance(0, 10.0, 40, 100, 130, 235, 360, 1.1, 1.25, nullptr, 0),
                    0.5 * 400 * 360 / 1.25 + 235 * 1000 / (std::sqrt(3.0) * 1.1), 0.01);
    }
    EditionScope edition(EDITION_2025);
    /* three bolts, p1 80, e1 40, e2 30, d0 22: L_gv = 40 + 2*80 = 200, L_nv = 200 - 2*22 - 11 = 145,
       L_nt = 30 - 11 = 19; V_eff = (190*360 + min(2000*235, 1450*360)/sqrt3)/1.25 = 271.8 kN
       > N_t,Rd = 0.75*1000*360/1.25 = 216.0 kN, which governs */
    EXPECT_NEAR(Calc_Angle_Tension_Resistance(3, 40, 80, 30, 22, 10, 1000, 235, 360, 1.25, 1, nullptr, 0),
                0.75 * 1000 * 360 / 1.25, 0.01);
    /* the same leg with A_net 1500: N_t,Rd = 324.0 kN, the block (with A_gv f_y = 470 kN deciding its
       minimum against A_nv f_u = 522 kN) governs */
    EXPECT_NEAR(Calc_Angle_Tension_Resistance(3, 40, 80, 30, 22, 10, 1500, 235, 360, 1.25, 1, nullptr, 0),
                (190 * 360 + 2000 * 235 / std::sqrt(3.0)) / 1.25, 0.01);
    /* p1 50: L_gv = 40 + 2*50 = 140, L_nv = 140 - 2*22 - 11 = 85 (the half hole counts), and
       A_nv f_u = 850*360 = 306 kN decides against A_gv f_y = 1400*235 = 329 kN:
       V_eff = (190*360 + 850*360/sqrt3)/1.25 = 196.06 kN below N_t,Rd = 324.0 kN */
    EXPECT_NEAR(Calc_Angle_Tension_Resistance(3, 40, 50, 30, 22, 10, 1500, 235, 360, 1.25, 1, nullptr, 0),
                (190 * 360 + 850 * 360 / std::sqrt(3.0)) / 1.25, 0.01);
}

/* ---- resin bearing of injection bolts F_b,Rd,resin = k_t k_s d t_b beta
   f_b,resin / gamma_M4 with t_b = min(t1, 2 t2, 1.5 d), beta from t1/t2
   (4/3 up to 1, 1.0 from 2, 5/3 - r/3 between), k_t 1.2 (ULS) or 1.0
   (category B). M20 8.8, f_b,resin 150, gamma_M4 1.0. ---- */

struct ResinCase {
    const char* what;
    int edition, category;
    double t1, t2;
    double expected;
};

const ResinCase RESIN[] = {
    /* t_b = min(30, 2*12 = 24, 30) = 24; r = 2.5: beta 1.0 */
    { "2 t2 decides", EDITION_2010, SHEAR_CATEGORY_A, 30, 12, 1.2 * 20 * 24 * 1.0 * 150 },
    /* r = 9/12 < 1: beta 4/3; t_b = t1 = 9 */
    { "thinner first plate", EDITION_2010, SHEAR_CATEGORY_A, 9, 12, 1.2 * 20 * 9 * (4.0 / 3.0) * 150 },
    /* category B (preloaded, slip-resistant at the serviceability limit state): k_t 1.0; r 1.5: beta = 5/3 - 1.5/3 */
    { "serviceability k_t", EDITION_2010, SHEAR_CATEGORY_B, 15, 10, 1.0 * 20 * 15 * (5.0 / 3.0 - 0.5) * 150 },
    /* 2025: t_b = min(40, 40, 30) = 30 never exceeds 3 d = 60, the length rule leaves it */
    { "2025 long bolt", EDITION_2025, SHEAR_CATEGORY_A, 40, 20, 1.2 * 20 * 30 * 1.0 * 150 },
};

TEST(TermsDecideResin, EachTermOfTheResinBearing)
{
    for (const ResinCase& s : RESIN) {
        EditionScope edition(s.edition);
        ConnectionFixture fx;
        fx.pf.annex.gamma_M4 = 1.0;
        fx.c.fastener.kind = FASTENER_INJECTION_BOLT;
        fx.c.fastener.f_b_resin = 150.0;
        fx.c.plate1.t = s.t1;
        fx.c.plate2.t = s.t2;
        fx.c.e1_1 = fx.c.e1_2 = 40.0;
        fx.c.e2_1 = fx.c.e2_2 = 30.0;
        fx.c.shear_category = s.category;
        fx.c.fastener.slip_resistant = fx.c.fastener.hv_set = s.category == SHEAR_CATEGORY_B;
        fx.c.tension_category = TENSION_CATEGORY_NONE;
        fx.c.forces_given = 1;
        fx.c.F_v_Ed = 10000.0;
        fx.c.F_v_Ed_ser = 10000.0;
        Check_Fastener_Connection(&fx.c, nullptr, 0);
        EXPECT_NEAR(fx.c.F_b_Rd_resin, s.expected, 1e-6) << s.what;
    }
}

/* ---- moment and shear of a pin: lever (t1 + 4c + 2 t2)/8 under 2010; the
   four situations of 2025 with the share of eye bar 2
   alpha = (t1 + t2 + 4c) / (2 (t1 + t2) + 4c). t1 10, t2 16, c 2 so that no
   two of them stand in for each other: lever = 50/8, alpha = 34/60.
   F_Ed 100 kN, F_Ed,ser 60 kN; moments in N*m. ---- */

struct PinCase {
    int edition, situation, serviceability;
    double M, V;
};

const double ALPHA_PIN = (10.0 + 16.0 + 4.0 * 2.0) / (2.0 * (10.0 + 16.0) + 4.0 * 2.0);

const PinCase PIN[] = {
    { EDITION_2010, 2, 0, 100000 * (10 + 4 * 2 + 2 * 16) / 8.0 * 0.001, 100000 },
    { EDITION_2010, 0, 1, 60000 * (10 + 4 * 2 + 2 * 16) / 8.0 * 0.001, 60000 },
    { EDITION_2025, 0, 0, 100000 * (10 + 4 * 2 + 2 * 16) / 8.0 * 0.001, 0 },
    { EDITION_2025, 1, 0, 100000 * (2 * 2 + 16) / 4.0 * 0.001, 100000 / 2.0 },
    /* the shear of situation 1 is F_Ed/2 also at the serviceability limit state */
    { EDITION_2025, 1, 1, 60000 * (2 * 2 + 16) / 4.0 * 0.001, 100000 / 2.0 },
    { EDITION_2025, 2, 0, ALPHA_PIN * 100000 * 16 / 2.0 * 0.001, ALPHA_PIN * 100000 },
    { EDITION_2025, 3, 0, (1 - ALPHA_PIN) * 100000 * (16 + 4 * 2) / 2.0 * 0.001, (1 - ALPHA_PIN) * 100000 },
    { EDITION_2025, 4, 0, 0, 0 },
};

TEST(TermsDecidePin, MomentAndShearOfEachSituation)
{
    for (const PinCase& s : PIN) {
        EditionScope edition(s.edition);
        ConnectionFixture fx;
        fx.c.fastener.kind = FASTENER_PIN;
        fx.c.plate1.t = 10.0;
        fx.c.plate2.t = 16.0;
        fx.c.plate_gap = 2.0;
        fx.c.F_v_Ed = 100000.0;
        fx.c.F_v_Ed_ser = 60000.0;
        double M = -1.0, V = -1.0;
        Calc_Pin_Moment_And_Shear(&fx.c, s.situation, s.serviceability, &M, &V, nullptr, 0);
        EXPECT_NEAR(M, s.M, 1e-6) << s.edition << " situation " << s.situation << " ser " << s.serviceability;
        EXPECT_NEAR(V, s.V, 1e-6) << s.edition << " situation " << s.situation << " ser " << s.serviceability;
    }
    /* eye bar 2 bears half the force under 2010 and the share alpha under 2025 */
    ConnectionFixture fx;
    fx.c.fastener.kind = FASTENER_PIN;
    fx.c.plate1.t = 10.0;
    fx.c.plate2.t = 16.0;
    fx.c.plate_gap = 2.0;
    fx.c.F_v_Ed = 100000.0;
    fx.c.F_v_Ed_ser = 60000.0;
    {
        EditionScope edition(EDITION_2010);
        EXPECT_NEAR(Calc_Eye_Bar_2_Bearing_Force(&fx.c, 1, nullptr, 0), 0.5 * 60000, 1e-6);
    }
    EditionScope edition(EDITION_2025);
    EXPECT_NEAR(Calc_Eye_Bar_2_Bearing_Force(&fx.c, 0, nullptr, 0), ALPHA_PIN * 100000, 1e-6);
}


/* ---- the tension resistance of a slip-resistant bolt is the smaller of
   k2 f_ub A_s / gamma_M2 and the preload F_p,C / gamma_M7 (0.7 f_ub A_s
   unless the user gives one). M20 10.9, A_s 244.8, gamma_M2 1.25,
   gamma_M7 1.1. ---- */

struct BoltTensionCase {
    const char* what;
    int countersunk, slip_resistant;
    double preload;
    double expected;
};

const BoltTensionCase BOLT_TENSION[] = {
    /* countersunk (2010): 0.63*1000*244.8/1.25 = 123.4 kN < 0.7*1000*244.8/1.1 = 155.8 kN */
    { "countersunk k2 below the preload", 1, 1, 0, 0.63 * 1000 * 244.8 / 1.25 },
    /* user preload 200 kN / 1.1 = 181.8 kN > 0.9*1000*244.8/1.25 = 176.3 kN */
    { "user preload above k2 f_ub A_s", 0, 1, 200000, 0.9 * 1000 * 244.8 / 1.25 },
    { "user preload below", 0, 1, 150000, 150000 / 1.1 },
    /* not slip-resistant: the preload never limits */
    { "not slip-resistant", 0, 0, 150000, 0.9 * 1000 * 244.8 / 1.25 },
};

TEST(TermsDecideBoltTension, PreloadLimitsOnlyWhenSmaller)
{
    EditionScope edition(EDITION_2010);
    for (const BoltTensionCase& s : BOLT_TENSION) {
        FastenerRecord f;
        Set_Fastener_Record_Defaults(&f);
        f.countersunk = s.countersunk;
        f.slip_resistant = s.slip_resistant;
        f.preload_given = s.preload;
        EXPECT_NEAR(Calc_Bolt_Tension_Resistance(&f, 0, 1.25, 1.1, nullptr, 0), s.expected, 1e-6) << s.what;
    }
}

/* Directional method: condition 1 sigma_1 = (s^2 + 3 (tp^2 + tq^2))^1/2
   against f_1w,d = f_u / (beta_w gamma_M2), condition 2 |s| against
   f_2w,d = 0.9 f_u / gamma_M2; the larger utilisation is kept. With a filler
   on high-strength steel f_1w,d takes f_u,mod and the filler's beta_w, f_2w,d
   keeps the plate's f_u. Stresses given (force mode 2), S235 plates 10 mm:
   f_1w,d = 360/(0.8*1.25) = 360, f_2w,d = 0.9*360/1.25 = 259.2 N/mm². */
TEST_F(TermsDecideWeldConnection, DirectionalMethodBothConditions)
{
    struct { double s, tp, tq, U_max; } cases[] = {
        /* condition 2 decides: 300/259.2 = 1.157 > 300/360 */
        { 300, 0, 0, 300 / 259.2 },
        /* condition 1 decides: sqrt(100^2 + 3*(100^2 + 100^2))/360 = 0.735 > 100/259.2 */
        { 100, 100, 100, std::sqrt(100.0 * 100 + 3 * (100.0 * 100 + 100.0 * 100)) / 360 },
    };
    for (const auto& k : cases) {
        c.plate1 = Hand_Plate(235, 360, 0.8, 10);
        c.plate2 = Hand_Plate(235, 360, 0.8, 10);
        c.weld.weld_type = WELD_FILLET;
        c.weld.a = 5;
        c.options = WELD_OPTION_DIRECTIONAL;
        c.forces_given = 1;
        c.force_mode = 2;
        c.sigma_perp = k.s;
        c.tau_perp = k.tp;
        c.tau_par = k.tq;
        c.U_max = 0.0;
        CaptureStream cap;
        Check_Fillet_Weld(&c, cap.Stream(), 0, "");
        EXPECT_NEAR(c.U_max, k.U_max, 1e-9) << k.s << " " << k.tp;
    }

    /* S460 with a user filler 600: f_1w,d = (0.25*540 + 0.75*600)/(1.09*1.25), f_2w,d = 0.9*540/1.25 */
    c.plate1 = Hand_Plate(460, 540, 1.0, 10);
    c.plate2 = Hand_Plate(460, 540, 1.0, 10);
    c.weld.filler_given = 1;
    c.weld.filler_user = 1;
    c.weld.f_u_fm = 600;
    c.options = WELD_OPTION_DIRECTIONAL;
    c.forces_given = 0;
    CaptureStream cap;
    Check_Fillet_Weld(&c, cap.Stream(), 0, "");
    EXPECT_NEAR(c.f1w_d, (0.25 * 540 + 0.75 * 600) / (1.09 * 1.25), 1e-9);
    EXPECT_NEAR(c.f2w_d, 0.9 * 540 / 1.25, 1e-9);
}


/* ---- the maximum distances of EN 1993-1-8 Table 3.3: spacings
   min(14 t_min, 200 mm), for weathering steel min(14 t_min, 175 mm); the end
   distance 4 t + 40 mm, for weathering steel max(8 t, 125 mm). Each term made
   to decide; the list names the limit with its value. ---- */

struct MaxDistanceCase {
    const char* what;
    double t1, t2;
    int weathering_grade;           /* -1: S235 */
    double e1, p1;
    const char* expected[2];
};

const MaxDistanceCase MAX_DISTANCES[] = {
    /* 14*16 = 224 > 200 */
    { "200 mm decides", 16, 16, -1, 40, 250,
      { "min(14╬/.╬rt╬\\min╬r, 200 mm) = 200.0 mm", "4╬/.╬rt╬\\1╬r + 40 mm = 104.0 mm" } },
    /* 14*10 = 140 < 175; 8*10 = 80 < 125 */
    { "weathering, thin", 10, 10, 12, 130, 150,
      { "min(14╬/.╬rt╬\\min╬r, 175 mm) = 140.0 mm", "max(8╬/.╬rt╬\\1╬r, 125 mm) = 125.0 mm" } },
    /* 14*16 = 224 > 175; 8*16 = 128 > 125 */
    { "weathering, thick", 16, 20, 12, 130, 180,
      { "min(14╬/.╬rt╬\\min╬r, 175 mm) = 175.0 mm", "max(8╬/.╬rt╬\\1╬r, 125 mm) = 128.0 mm" } },
};

TEST(TermsDecideDistances, MaximaOfEachKindOfSteel)
{
    for (const MaxDistanceCase& s : MAX_DISTANCES) {
        ConnectionFixture fx;
        fx.c.fastener.size_index = SIZE_M20;
        fx.c.plate1.t = s.t1;
        fx.c.plate2.t = s.t2;
        if (s.weathering_grade >= 0)
            fx.c.plate1.material.grade_index = fx.c.plate1.material.equivalent_grade = s.weathering_grade;
        fx.c.e1_1 = fx.c.e1_2 = s.e1;
        fx.c.e2_1 = fx.c.e2_2 = 30.0;
        fx.c.p1 = s.p1;
        CaptureStream cap;
        Check_Fastener_Connection_Input(&fx.c, cap.Stream(), nullptr);
        for (const char* line : s.expected)
            EXPECT_TRUE(cap.Contains(line)) << s.what << ": " << line << "\n" << cap.Text();
    }
}


/* ---- a bonded anchor pair: s = (p1 + p2)/2, the critical spacing
   s_cr,Np = min(7.3 d sqrt(0.8 tau_Rk,20), 3 h_ef) and the group factor
   psi_g,Np = max(psi0_g - (psi0_g - 1) sqrt(s/s_cr,Np), 1). EN 1992 values:
   gamma_c 1.5, v_min factor 0.0525; f_ck 25, member 200 mm (k = 2), d 20:
   tau_Rk = 0.0525 * 2^1.5 * sqrt(f_ck) = 0.742, tau_Rk,20 = 0.664 N/mm²,
   7.3 d sqrt(0.8 tau_Rk,20) = 106.4 mm, N0_Rk,p = 0.8 tau_Rk pi d h_ef. ---- */

TEST(TermsDecideAnchor, BondedPairSpacingTerms)
{
    const NadEc2Params saved = *Get_NAD_EC2_Params();
    NadEc2Params* ec2 = Get_NAD_EC2_Params();
    ec2->gamma_c[0] = 1.5;
    ec2->v_min_factor = 0.0525;
    ec2->opt_v_min = 2;
    const double tau = 0.0525 * std::pow(2.0, 1.5) * 5.0, tau20 = 0.0525 * std::pow(2.0, 1.5) * std::sqrt(20.0);
    /* h_ef 30: tau_Rk,c = 7.7 sqrt(30*25)/(pi*20) = 3.356, psi0_g = sqrt2 - (sqrt2 - 1)(tau20/3.356)^1.5 = 1.378 */
    const double psi0_30 = std::sqrt(2.0) - (std::sqrt(2.0) - 1.0) * std::pow(tau20 / (7.7 * std::sqrt(750.0) / (M_PI * 20)), 1.5);
    struct { double h_ef, p1, p2, expected; } cases[] = {
        /* s_cr = 3*30 = 90 < 106.4; s = (60 + 80)/2 = 70 */
        { 30, 60, 80, (psi0_30 - (psi0_30 - 1.0) * std::sqrt(70.0 / 90.0)) * 0.8 * tau * M_PI * 20 * 30 },
        /* s_cr = 106.4 < 3*150; s = (120 + 140)/2 = 130 > s_cr: psi_g = 1 */
        { 150, 120, 140, 1.0 * 0.8 * tau * M_PI * 20 * 150 },
    };
    for (const auto& k : cases) {
        ConnectionFixture fx;
        fx.c.fastener.kind = FASTENER_ANCHOR;
        fx.c.fastener.anchor_plate = 2;
        fx.c.fastener.thread_length = k.h_ef;
        fx.c.plate2.material.f_y = 25.0;
        fx.c.plate2.t = 200.0;
        fx.c.p1 = k.p1;
        fx.c.p2 = k.p2;
        EXPECT_NEAR(Calc_Concrete_Cone_Resistance(&fx.c, 1, nullptr, 0), k.expected, 1e-6) << k.h_ef;
    }
    EXPECT_NEAR(7.3 * 20.0 * std::sqrt(0.8 * tau20), 106.4, 0.05);
    EXPECT_GT(psi0_30, 1.0);
    *Get_NAD_EC2_Params() = saved;
}

}  // namespace

}  // namespace
}  // namespace fasteners_terms_decide_test

/* Shear and bearing resistance of one fastener against hand calculations
   after EN 1993-1-8 Table 3.4 (both editions). */
#include "capture.h"
#include "fastconn_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/verdict.h"

namespace fasteners_fastconn_shear_test {
namespace {

struct ShearCase {
    int grade;
    int thread;
    double expected;    /* N */
};

/* F_v,Rd = α_v f_ub A / γM2 */
static const ShearCase SHEAR_CASES[] = {
    { GRADE_8_8, 1, 0.6 * 800 * 245 / 1.25 },       /* 94.08 kN */
    { GRADE_8_8, 0, 0.6 * 800 * 314.16 / 1.25 },    /* 120.64 kN */
    { GRADE_10_9, 1, 0.5 * 1000 * 245 / 1.25 },     /* 98.00 kN */
    { GRADE_4_8, 1, 0.5 * 400 * 245 / 1.25 },       /* 39.20 kN */
    { GRADE_A70, 1, 0.5 * 700 * 245 / 1.25 },
};

TEST(FastconnShear, AlphaVForShankAndThread)
{
    for (const ShearCase& s : SHEAR_CASES) {
        ConnectionFixture fx;
        Set_M20(&fx.c.fastener, s.grade);
        if (s.thread)
            fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
        EXPECT_EQ(Calc_Shear_Resistance(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.F_v_Rd, s.expected, 0.01) << "grade " << s.grade;
    }
}

TEST(FastconnShear, FillerPlateReduction)
{
    ConnectionFixture fx;
    fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
    fx.c.filler_flag = 1;
    fx.c.filler_t = 10.0;
    Calc_Shear_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.F_v_Rd, 94080.0 * 180.0 / 190.0, 0.01);   /* β_p = 9·20/(8·20+3·10) */
    fx.c.filler_t = 6.0;                                       /* 6 ≤ 20/3 */
    Calc_Shear_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.F_v_Rd, 94080.0, 0.01);
}

TEST(FastconnShear, LongJointFactor)
{
    struct { double L_j, beta; } cases[] = {
        { 400.0, 1.0 - (400.0 - 300.0) / 4000.0 },   /* 0.975 */
        { 1500.0, 0.75 },                            /* 0.7 raised to 0.75 */
        { 80.0, 1.0 },                               /* not above p1 */
    };
    for (const auto& lc : cases) {
        ConnectionFixture fx;
        fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
        fx.c.p1 = 80.0;
        fx.c.L_j = lc.L_j;
        Calc_Shear_Resistance(&fx.c, nullptr, 0);
        EXPECT_NEAR(fx.c.F_v_Rd, 94080.0 * lc.beta, 0.01) << lc.L_j;
    }
    CaptureStream cap;
    EXPECT_DOUBLE_EQ(Calc_Long_Joint_Factor("v", cap.Stream(), 2, 80.0, 80.0, 20.0, 1000.0), 1000.0);
}

TEST(FastconnShear, LongJointTextAtFullDetail)
{
    CaptureStream cap;
    const double F = Calc_Long_Joint_Factor("v", cap.Stream(), 2, 80.0, 1500.0, 20.0, 94080.0);
    EXPECT_NEAR(F, 0.75 * 94080.0, 1e-6);
    EXPECT_EQ(cap.Text(), "langer Anschluss in Kraftrichtung:  \xBB╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd)"
                          " = 0.700 < 0.75 = \xBB╬\\Lf╬r  \x88  F╬\\v,Rd╬r = \xBB╬\\Lf╬r╬/.╬r94.08 = 70.56 kN\n");
}

TEST(FastconnShear, TwoMillimetreClearanceRule)
{
    ConnectionFixture fx;
    FastenerRecord* f = &fx.c.fastener;
    f->size_index = f->nearest_size = SIZE_M12;
    f->d = 12.0;
    f->A_s = 84.3;
    f->two_mm_clearance = 1;
    fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
    CaptureStream cap;
    EXPECT_EQ(Calc_Shear_Resistance(&fx.c, cap.Stream(), 1), 0);
    EXPECT_NEAR(fx.c.F_v_Rd, 0.85 * 0.6 * 800 * 84.3 / 1.25, 0.01);   /* 32.37 · 0.85 = 27.52 kN */
    /* the factor is printed with one decimal: 0.85 lies just below in binary and shows as 0.8 */
    EXPECT_TRUE(cap.Contains("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "
                             "F╬\\v,Rd╬r = 0.8╬/.╬r32.37 = 27.52 kN\n"));

    f->grade_index = f->nearest_grade = GRADE_4_6;
    f->f_ub = 400.0;
    double k = 0.0;
    EXPECT_EQ(Get_Clearance_Reduction_Factor(&fx.c, &k), 0);
    EXPECT_EQ(k, 1.0);
    Calc_Shear_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.F_v_Rd, 0.6 * 400 * 84.3 / 1.25, 0.01);
}

/* A bolt of non-standard size takes the 0.85 of EN 1993-1-8 3.6.1(12) by
   its clearance, not by the switch: d 12 (nearest M12) 8.8, A_s 84.3,
   thread in the shear plane, γM2 1.25, F_v,Rd = 0.6·800·84.3/1.25 =
   32.37 kN, reduced 0.85·32.37 = 27.52 kN for a clearance above 1 mm up
   to 2 mm; the band's far end, 2 mm, is the hole the rule is made for. */
TEST(FastconnShear, NonStandardBoltTakesTheClearanceRuleUpTo2Millimetres)
{
    const double F_v = 0.6 * 800 * 84.3 / 1.25;           /* 32.37 kN */
    struct Case { double clearance; double F_v_Rd; };
    static const Case CASES[] = {
        {2.0, 0.85 * F_v}, {1.5, 0.85 * F_v}, {1.01, 0.85 * F_v}, {1.0, F_v}, {2.01, F_v},
    };
    for (const Case& c : CASES) {
        ConnectionFixture fx;
        FastenerRecord* f = &fx.c.fastener;
        f->nonstandard_size = 1;
        f->nearest_size = SIZE_M12;
        f->d = 12.0;
        f->A_s = 84.3;
        f->two_mm_clearance = 0;
        f->clearance = c.clearance;
        fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
        EXPECT_EQ(Calc_Shear_Resistance(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.F_v_Rd, c.F_v_Rd, 0.01) << "clearance " << c.clearance;
    }
}

TEST(FastconnShear, CasesWithoutShearCheck)
{
    ConnectionFixture fx;
    fx.c.fastener.bore_type = HOLE_OVERSIZED;
    fx.c.fastener.bore_extra = 3.0;   /* Δd + 1 */
    CaptureStream cap;
    EC3_NOTICE_PENDING = 0;
    EXPECT_EQ(Calc_Shear_Resistance(&fx.c, cap.Stream(), 1), 0);
    EXPECT_EQ(fx.c.F_v_Rd, 0.0);
    /* a condition of the standard: its mark, and the notice at the verdict */
    EXPECT_TRUE(cap.Contains(std::string("Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert nachzuweisen ") +
                             EC3_Condition_Markup() + "\n"))
        << cap.Text();
    EXPECT_EQ(EC3_NOTICE_PENDING, 1);
    EC3_NOTICE_PENDING = 0;

    ConnectionFixture slot;
    slot.c.fastener.bore_type = HOLE_SHORT_SLOT_ALONG;
    slot.c.F_v_Rd = 5.0;
    EXPECT_EQ(Calc_Shear_Resistance(&slot.c, nullptr, 0), 0);
    EXPECT_EQ(slot.c.F_v_Rd, 0.0);
    slot.c.fastener.kind = FASTENER_INJECTION_BOLT;
    Calc_Shear_Resistance(&slot.c, nullptr, 0);
    EXPECT_NEAR(slot.c.F_v_Rd, 0.6 * 800 * 314.16 / 1.25, 0.01);

    ConnectionFixture other;
    other.c.fastener.kind = 7;
    EXPECT_EQ(Calc_Shear_Resistance(&other.c, nullptr, 0), 0);
    EXPECT_EQ(other.c.F_v_Rd, 0.0);
}

TEST(FastconnShear, AnchorBolts)
{
    /* round steel, thread: f_yb 800 limited to 640, α_b = 0.44 - 0.0003·640 = 0.248, no tests: · 0.85 */
    ConnectionFixture fx;
    FastenerRecord* f = &fx.c.fastener;
    f->kind = FASTENER_ANCHOR;
    f->f_yb = 800.0;
    f->f_ub = 1000.0;
    fx.c.options |= FC_THREAD_IN_SHEAR_PLANE;
    Calc_Shear_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.F_v_Rd, 0.85 * 0.248 * 1000 * 245 / 1.25, 0.01);

    /* headed stud, no mortar: V_Rk,s = k6 A_s f_ub with k6 0.6, γMs = max(400/240, 1.25) */
    struct { double f_ub, f_yb, k6, gamma_Ms; } cases[] = {
        { 400.0, 240.0, 0.6, 400.0 / 240.0 },
        { 800.0, 640.0, 0.5, 1.25 },
        { 1000.0, 900.0, 0.5, 1.5 },
    };
    for (const auto& a : cases) {
        ConnectionFixture h;
        h.c.fastener.kind = FASTENER_ANCHOR;
        h.c.fastener.anchor_plate = 1;
        h.c.fastener.thread_length = 150.0;
        h.c.fastener.f_ub = a.f_ub;
        h.c.fastener.f_yb = a.f_yb;
        h.c.plate2.material.f_y = 25.0;
        EXPECT_EQ(Calc_Shear_Resistance(&h.c, nullptr, 0), 0);
        EXPECT_NEAR(h.c.F_v_Rd, a.k6 * 245 * a.f_ub / a.gamma_Ms, 0.01) << a.f_ub;
    }
}

TEST(FastconnShear, MissingPartialFactorGivesZero)
{
    ConnectionFixture fx;
    fx.pf.annex.gamma_M2 = 0.0;
    EXPECT_EQ(Calc_Shear_Resistance(&fx.c, nullptr, 0), 0);
    EXPECT_EQ(fx.c.F_v_Rd, 0.0);
    EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1), 0);
    EXPECT_EQ(fx.c.F_b_Rd_1, 0.0);
    fx.c.partial_factors = nullptr;
    fx.c.F_v_Rd = 7.0;
    EXPECT_EQ(Calc_Shear_Resistance(&fx.c, nullptr, 0), 1);
    EXPECT_EQ(fx.c.F_v_Rd, 0.0);
    EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1), 1);
}

/* ---- bearing: M20 8.8, t 10, e1 40, p1 60, e2 30, p2 60, d0 22 ---- */

static void Bearing_Geometry(ConnectionFixture& fx)
{
    fx.c.e1_1 = fx.c.e1_2 = 40.0;
    fx.c.e2_1 = fx.c.e2_2 = 30.0;
    fx.c.p1 = 60.0;
    fx.c.p2 = 60.0;
}

TEST(FastconnBearing, Edition2010)
{
    Set_Edition(EDITION_2010);
    ConnectionFixture fx;
    Bearing_Geometry(fx);
    EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1), 0);
    /* α_b = min(40/66, 60/66 - 1/4, 800/360, 1) = 0.606; k1 = min(2.8·30/22-1.7, 1.4·60/22-1.7, 2.5) = 2.118 */
    const double alpha_b = 40.0 / 66.0, k1 = 1.4 * 60.0 / 22.0 - 1.7;
    EXPECT_NEAR(fx.c.F_b_Rd_1, k1 * alpha_b * 360 * 20 * 10 / 1.25, 0.01);   /* 73.94 kN */
    CaptureStream cap;
    Calc_Bearing_Resistance(&fx.c, cap.Stream(), 1, 2);
    EXPECT_EQ(cap.Text(), "Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬r\xBA╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / "
                          "\xC0╬\\M2╬r = 73.94 kN,  k╬\\m╬r = 2.12,  \xBA╬\\b╬r = 0.61\n");
}

TEST(FastconnBearing, Edition2025)
{
    Set_Edition(EDITION_2025);
    ConnectionFixture fx;
    Bearing_Geometry(fx);
    Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
    /* α_b = min(40/22, 60/22 - 1/2, 3·800/360, 3) = 1.818; N_u,Rd = 2(30-11)·10·360/1.25 = 109.44 kN */
    EXPECT_NEAR(fx.c.F_b_Rd_1, (40.0 / 22.0) * 360 * 20 * 10 / 1.25, 0.01);   /* 104.73 kN */

    /* inner bolts govern: e1 60, p1 40 give α_b = min(60/22, 40/22 - 1/2, 2.22·3, 3) = 1.318 */
    ConnectionFixture inner;
    Bearing_Geometry(inner);
    inner.c.e1_1 = inner.c.e1_2 = 60.0;
    inner.c.p1 = 40.0;
    Calc_Bearing_Resistance(&inner.c, nullptr, 0, 1);
    EXPECT_NEAR(inner.c.F_b_Rd_1, (40.0 / 22.0 - 0.5) * 360 * 20 * 10 / 1.25, 0.01);   /* 75.93 kN */

    fx.c.limit_bearing_deformation = 1;   /* α_b · 0.8 = 1.455 */
    Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
    EXPECT_NEAR(fx.c.F_b_Rd_1, 0.8 * (40.0 / 22.0) * 360 * 20 * 10 / 1.25, 0.01);

    ConnectionFixture hs;              /* S460: α_b limited to 2.0 (stays), k_m 0.9 */
    Bearing_Geometry(hs);
    hs.c.limit_bearing_deformation = 1;
    hs.c.plate1.material.f_y = 460.0;
    hs.c.plate1.material.f_u = 540.0;
    Calc_Bearing_Resistance(&hs.c, nullptr, 0, 1);
    EXPECT_NEAR(hs.c.F_b_Rd_1, 0.9 * (40.0 / 22.0) * 540 * 20 * 10 / 1.25, 0.01);
    Set_Edition(EDITION_2010);
}

TEST(FastconnBearing, Edition2025LongSlotAcross)
{
    Set_Edition(EDITION_2025);
    struct { double e1, alpha_b, k_b; } cases[] = {
        { 1.5 * 22.0, 1.5, 0.375 * 1.5 + 0.15 },   /* 0.7125 */
        { 2.5 * 22.0, 2.5, 0.9 },
    };
    for (const auto& s : cases) {
        ConnectionFixture fx;
        fx.c.fastener.bore_type = HOLE_LONG_SLOT_ACROSS;
        fx.c.e1_1 = s.e1;
        Calc_Bearing_Resistance(&fx.c, nullptr, 0, 1);
        EXPECT_NEAR(fx.c.F_b_Rd_1, s.k_b * s.alpha_b * 360 * 20 * 10 / 1.25, 0.01) << s.alpha_b;
    }
    Set_Edition(EDITION_2010);
}

TEST(FastconnBearing, SpecialCases)
{
    Set_Edition(EDITION_2010);
    /* single lap, one row: kα = 2.5·... limited to 1.5; e1 = 3·22 gives α_b 1.0, no p, e2 → k 2.5 */
    ConnectionFixture one;
    one.c.options |= FC_SINGLE_LAP_ONE_ROW;
    one.c.e1_1 = 66.0;
    Calc_Bearing_Resistance(&one.c, nullptr, 0, 1);
    EXPECT_NEAR(one.c.F_b_Rd_1, 1.5 * 360 * 20 * 10 / 1.25, 0.01);

    /* stainless 70 in f_y 230, f_u 540: f_u = min(540, 0.5·230 + 0.6·540) = 439 */
    ConnectionFixture st;
    Set_M20(&st.c.fastener, GRADE_A70);
    st.c.plate1.material.f_y = 230.0;
    st.c.plate1.material.f_u = 540.0;
    CaptureStream cap;
    Calc_Bearing_Resistance(&st.c, cap.Stream(), 2, 1);
    EXPECT_NEAR(st.c.F_b_Rd_1, 2.5 * 1.0 * 439 * 20 * 10 / 1.25, 0.01);
    EXPECT_TRUE(cap.Contains("f╬\\u╬r = 439.0 N/mm² (s.o.)"));

    /* bolt in a slot along the force: nothing; an injection bolt is computed */
    ConnectionFixture slot;
    slot.c.fastener.bore_type = HOLE_LONG_SLOT_ALONG;
    slot.c.F_b_Rd_2 = 9.0;
    EXPECT_EQ(Calc_Bearing_Resistance(&slot.c, nullptr, 0, 2), 0);
    EXPECT_EQ(slot.c.F_b_Rd_2, 0.0);
    slot.c.fastener.kind = FASTENER_INJECTION_BOLT;
    Calc_Bearing_Resistance(&slot.c, nullptr, 0, 2);
    EXPECT_NEAR(slot.c.F_b_Rd_2, 2.5 * 1.0 * 360 * 20 * 10 / 1.25, 0.01);

    /* double lap countersunk: plate 1 full, plate 2 loses half the larger depth */
    ConnectionFixture cs;
    cs.c.shear_planes = 2;
    cs.c.fastener.countersunk = 1;
    cs.c.fastener.t_ks = 4.0;
    cs.c.fastener.t_ms = 6.0;
    Calc_Bearing_Resistance(&cs.c, nullptr, 0, 1);
    Calc_Bearing_Resistance(&cs.c, nullptr, 0, 2);
    EXPECT_NEAR(cs.c.F_b_Rd_1, 2.5 * 360 * 20 * 10 / 1.25, 0.01);
    EXPECT_NEAR(cs.c.F_b_Rd_2, 2.5 * 360 * 20 * 7 / 1.25, 0.01);
}

/* Holes of the catalogue after the derivation: M20 8.8, Δd 2, oversized Δd 4
   (d0 = 24). Bearing in an oversized hole takes 0.8 in the 2010 edition
   (EN 1993-1-8:2005 Table 3.4): α_b = min(40/72, 60/72 - 1/4, 1) = 0.556,
   k1 = min(2.8·30/24 - 1.7, 1.4·60/24 - 1.7, 2.5) = 1.8; the 2025 edition has
   no such factor: α_b = min(40/24, 60/24 - 1/2, 3) = 1.667. Shear through an
   oversized hole is to be shown separately (F_v,Rd = 0) in both editions. */
TEST(FastconnBearing, OversizedHolesOfTheCatalogue)
{
    const double F_v = 0.6 * 800 * M_PI / 4 * 20 * 20 / 1.25;      /* shank: 120.64 kN */
    struct Case { int edition, hole; double F_b, F_v; } cases[] = {
        { EDITION_2010, HOLE_NORMAL, (1.4 * 60 / 22.0 - 1.7) * (40 / 66.0) * 360 * 20 * 10 / 1.25, F_v },
        { EDITION_2010, HOLE_OVERSIZED, 0.8 * 1.8 * (40 / 72.0) * 360 * 20 * 10 / 1.25, 0.0 },    /* 46.08 kN */
        { EDITION_2025, HOLE_NORMAL, (40 / 22.0) * 360 * 20 * 10 / 1.25, F_v },
        { EDITION_2025, HOLE_OVERSIZED, (40 / 24.0) * 360 * 20 * 10 / 1.25, 0.0 },                /* 96.00 kN */
    };
    for (const Case& k : cases) {
        Set_Edition(k.edition);
        ConnectionFixture fx;
        Bearing_Geometry(fx);
        FastenerRecord* f = &fx.c.fastener;
        Set_Fastener_Record_Defaults(f);
        f->grade_index = GRADE_8_8;
        f->bore_type = k.hole;
        Derive_Fastener_Record(f, nullptr, 0);
        CaptureStream cap;
        EXPECT_EQ(Calc_Bearing_Resistance(&fx.c, cap.Stream(), 1, 1), 0);
        EXPECT_NEAR(fx.c.F_b_Rd_1, k.F_b, 0.01) << k.edition << " " << k.hole;
        EXPECT_EQ(cap.Contains("Lochleibungstragfähigkeit wird mit 0.8 abgemindert"),
                  k.edition == EDITION_2010 && k.hole == HOLE_OVERSIZED) << cap.Text();
        CaptureStream shear;
        EXPECT_EQ(Calc_Shear_Resistance(&fx.c, shear.Stream(), 1), 0);
        EXPECT_NEAR(fx.c.F_v_Rd, k.F_v, 0.01) << k.edition << " " << k.hole;
        EXPECT_EQ(shear.Contains("Abscheren gesondert nachzuweisen"), k.hole == HOLE_OVERSIZED) << shear.Text();
        /* the 2025 full text names the hole with the sharp s of the code page */
        CaptureStream full;
        Calc_Bearing_Resistance(&fx.c, full.Stream(), 2, 1);
        EXPECT_EQ(full.Contains("Schraube mit übergroßem Loch: Lochdurchmesser"),
                  k.edition == EDITION_2025 && k.hole == HOLE_OVERSIZED)
            << full.Text();
    }
    Set_Edition(EDITION_2010);
}

}  // namespace
}  // namespace fasteners_fastconn_shear_test

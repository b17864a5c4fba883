/* Check driver of a fastener connection, end to end from the catalogue
   (M20: A = 314.16 mm², A_s = 244.8 mm², d0 = 22; M12: A_s = 84.3 mm²,
   d0 = 14 with the 2 mm option), at detail 0, 1 and 2. */
#include "capture.h"

#include "fasteners/fastconn.h"
#include "nad/nad.h"
#include "nad/nad_ec2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace fasteners_fastconn_check_test {
namespace {

// A plain struct, not a gtest fixture, so that loops can build a fresh connection per case. The
// constructor resets global state as well, including the edition, so a test for 2025 must call
// Set_Edition after creating the object; the destructor returns to 2010. c.partial_factors points
// at the pf of the same object, so a copy would still refer to the original's factors and dangle
// once that is gone.
struct DriverFixture {
    FastenerConnection c;
    PartialFactors pf;

    DriverFixture()
    {
        Set_Edition(EDITION_2010);
        Set_NA_DE(0);
        Reset_Messages();
        EC3_NOTICE_PENDING = 0;
        Init_Fastener_Connection(&c);
        // Factors not assigned below stay 0. gamma_M4 is one of them, which is why the resin tests
        // set it themselves.
        memset(&pf, 0, sizeof pf);
        pf.annex.gamma_M0 = 1.0;
        pf.annex.gamma_M2 = 1.25;
        pf.annex.gamma_M3 = 1.25;
        pf.annex.gamma_M3_ser = 1.1;
        pf.annex.gamma_M6_ser = 1.0;
        pf.annex.gamma_M7 = 1.1;
        c.partial_factors = &pf;
        c.fastener.kind = FASTENER_BOLT;
        c.fastener.size_index = SIZE_M20;
        c.fastener.grade_index = GRADE_8_8;
        c.plate1.t = c.plate2.t = 10.0;
        // End distance 40 and edge distance 30 with d0 = 22 lead to the bearing factors 40/66 and
        // 2.8 * 30/22 - 1.7 used further down. Tests that change the bolt or hole type may need
        // other distances, because the driver rejects end distances below 1.2 d0 = 26.4.
        c.e1_1 = c.e1_2 = 40.0;
        c.e2_1 = c.e2_2 = 30.0;
        c.options = FC_THREAD_IN_SHEAR_PLANE;
        c.shear_category = SHEAR_CATEGORY_A;
        c.tension_category = TENSION_CATEGORY_NONE;
        c.forces_given = 1;
        c.print_summary = 1;
    }
    ~DriverFixture() { Set_Edition(EDITION_2010); }
};

// Both helpers include the line end, so a match also proves that nothing follows the mark on that
// line.
static std::string Ok() { return std::string("  ") + Ok_Markup() + "\n"; }
static std::string Not_Ok() { return std::string("  ") + Not_Ok_Markup() + "\n"; }

// The first force gives U = 1.0005, which is accepted and stored as exactly 1.0, although the line
// still shows the force as greater than the resistance. The second gives 1.002, which is marked as
// failed and stored unrounded.
TEST(FastconnDriver, UtilisationJustAboveOneCountsAsOne)
{
    /* F_v,Rd = 0.6 · 800 · 244.8 / 1.17504 = 100.00 kN */
    struct Case { double F; const char* tail; bool ok; double U_max; } cases[] = {
        { 100050.0, "  >  F╬\\v,Rd╬r = 100.00 kN  \x88  U = 1.000  \xF3  1", true, 1.0 },
        { 100200.0, "  >  F╬\\v,Rd╬r = 100.00 kN  \x88  U = 1.002  >  1", false, 100200.0 / 100000.0 },
    };
    for (const Case& k : cases) {
        DriverFixture fx;
        fx.pf.annex.gamma_M2 = 1.17504;
        // Without this, bearing would govern U_max: its resistance is about 78.7 kN with this
        // gamma_M2, below the 100 kN of shear.
        fx.c.check_bearing = 0;
        fx.c.F_v_Ed = k.F;
        CaptureStream cap;
        // The result is 0 for the overloaded case too: a utilisation above 1 shows in U_max and in
        // the text, not in the return value.
        EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 1), 0);
        EXPECT_NEAR(fx.c.F_v_Rd, 0.6 * 800 * 244.8 / 1.17504, 1e-6);
        EXPECT_NEAR(fx.c.U_max, k.U_max, 1e-9);
        EXPECT_NE(cap.Text().find(std::string(k.tail) + (k.ok ? Ok() : Not_Ok())), std::string::npos) << cap.Text();
    }
}

TEST(FastconnDriver, ShearAndTensionCombined)
{
    DriverFixture fx;
    fx.c.tension_category = TENSION_CATEGORY_D;
    fx.c.F_v_Ed = 60000.0;
    fx.c.F_t_Ed = 70000.0;
    CaptureStream cap;
    EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 2), 0);
    const double F_v_Rd = 0.6 * 800 * 244.8 / 1.25, F_t_Rd = 0.9 * 800 * 244.8 / 1.25;   /* 94.0032, 141.0048 */
    // 60000 / 94003.2 + 70000 / (1.4 * 141004.8) = 0.638 + 0.355 = 0.993. Both single checks have
    // room to spare, so the sum is what brings the connection close to its limit.
    EXPECT_NEAR(fx.c.U_vt, 60000.0 / F_v_Rd + 70000.0 / (1.4 * F_t_Rd), 1e-9);             /* 0.993 */
    EXPECT_NE(cap.Text().find("╬HKombination von Abscheren und Zug\n"), std::string::npos);
    EXPECT_NE(cap.Text().find("F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.993  <  1" + Ok()),
              std::string::npos);
    EXPECT_NE(cap.Text().find("╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"), std::string::npos);
    // U_max is the largest utilisation found, so it can't be below that of the combination.
    EXPECT_GE(fx.c.U_max, fx.c.U_vt);
}

TEST(FastconnDriver, ClearanceRuleFailsWhenShearExceedsBearing)
{
    /* 2025, M12 8.8 with the 2 mm option: F_v,Rd = 0.85 · 0.6 · 800 · 84.3 / 1.25 = 27.52 kN,
       F_b,Rd = (17/14) · 360 · 12 · 5 / 1.25 = 20.98 kN */
    DriverFixture fx;
    // Must come after the fixture, whose constructor selects 2010.
    Set_Edition(EDITION_2025);
    fx.c.fastener.size_index = SIZE_M12;
    fx.c.fastener.two_mm_clearance = 1;
    fx.c.plate1.t = fx.c.plate2.t = 5.0;
    // Just above the smallest end distance of 1.2 * 14 = 16.8, so the input is accepted while the
    // bearing resistance stays below the shear resistance.
    fx.c.e1_1 = fx.c.e1_2 = fx.c.e2_1 = fx.c.e2_2 = 17.0;
    fx.c.F_v_Ed = 10000.0;
    CaptureStream cap;
    // The rule compares the two resistances, 27.52 against 20.98 kN, and not the load. The
    // connection therefore fails with an error and the shear status bit, even though the force
    // uses only 0.477 of the bearing resistance.
    EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 1), 1);
    EXPECT_EQ(fx.c.status, (unsigned int)(FC_STATUS_ERROR | FC_STATUS_SHEAR));
    const double F_b_Rd = 17.0 / 14.0 * 360 * 12 * 5 / 1.25;
    EXPECT_NEAR(fx.c.F_b_Rd_1, F_b_Rd, 1e-6);
    EXPECT_NEAR(fx.c.U_max, 10000.0 / F_b_Rd, 1e-9);                         /* 0.477, left alone by the rule */
    EXPECT_NE(cap.Text().find("F╬\\v,Rd╬r = 27.52 kN > 20.98 kN = F╬\\b,Rd╬r  " + std::string(Not_Ok_Markup()) + "\n"),
              std::string::npos)
        << cap.Text();
    EXPECT_NE(cap.Text().find(std::string("╬B") + Capacity_Not_Ensured_Text() + "\n"), std::string::npos);
}

// Checks how the wording changes with the detail level while the numbers stay the same. Bearing
// governs: 50 / 73.94 = 0.676 against 0.532 for shear, so U_max must equal U_b at all three
// levels.
TEST(FastconnDriver, LinesAtEachDetail)
{
    /* F_v,Ed 50 kN against F_v,Rd = 94.00 kN (U = 0.532); bearing 2010: α_b = 40/66, k1 = 2.8 · 30/22 - 1.7 */
    const double F_b_Rd = (2.8 * 30.0 / 22.0 - 1.7) * (40.0 / 66.0) * 360 * 20 * 10 / 1.25;   /* 73.94 kN */
    const double U_b = 50000.0 / F_b_Rd;
    // present must occur in the text and absent must not; nullptr skips the second test. The
    // absent strings are mostly headings that belong to a higher detail level.
    struct Case { int detail; const char* present; const char* absent; } cases[] = {
        { 0, "Abscheren: F╬\\v,Ed╬r = 50.0 kN  <  F╬\\v,Rd╬r = 94.00 kN  \x88  U = 0.532  <  1", "╬_" },
        { 0, "Lochleibung: F╬\\v,Ed╬r = 50.0 kN  <  F╬\\b,Rd╬r = 73.94 kN", "Lochleibung von" },
        { 0, "Maximale Ausnutzung U╬\\max╬r = 0.676  <  1", "╬B" },
        { 1, "╬_Abscheren\n", "╬HScherverbindung" },
        { 1, "╬_Lochleibung von Blech 2 und Schraube╬r\n", "╬HMaximale" },
        { 1, "Maximale Ausnutzung U╬\\max╬r = 0.676  <  1", nullptr },
        { 2, "╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n╬_Abscheren\n", nullptr },
        { 2, "╬HMaximale Ausnutzung U╬\\max╬r = 0.676  <  1", nullptr },
    };
    for (const Case& k : cases) {
        DriverFixture fx;
        fx.c.F_v_Ed = 50000.0;
        CaptureStream cap;
        EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), k.detail), 0);
        EXPECT_NEAR(fx.c.U_max, U_b, 1e-9);
        EXPECT_NE(cap.Text().find(k.present), std::string::npos) << "detail " << k.detail << "\n" << cap.Text();
        if (k.absent) {
            EXPECT_EQ(cap.Text().find(k.absent), std::string::npos) << "detail " << k.detail << ": " << k.absent;
        }
        // The closing verdict is expected from detail 1 on. At detail 0 a row above demands that
        // its markup is missing.
        if (k.detail >= 1) {
            EXPECT_NE(cap.Text().find(std::string("╬B") + Proof_Ok_Text() + "\n"), std::string::npos);
        }
    }
}

// With forces_given = 0 the driver still works out the resistances, but prints no comparison and
// no summary. U_max is then 0, which differs from the -1 that marks a utilisation that could not
// be determined.
TEST(FastconnDriver, WithoutForcesOnlyResistances)
{
    DriverFixture fx;
    fx.c.forces_given = 0;
    CaptureStream cap;
    EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 0), 0);
    EXPECT_EQ(fx.c.U_max, 0.0);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("Abscheren: F╬\\v,Rd╬r = 94.00 kN\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Maximale"), std::string::npos);
    EXPECT_EQ(text.find("U ="), std::string::npos);
}

// With two planes a single plane carries 50 of the 100 kN, which is below 94.00 kN. Bearing is
// checked with both forces: one plate takes the full 100 kN and exceeds its 73.94 kN, the other
// takes half and passes.
TEST(FastconnDriver, TwoShearPlanesHalveTheForce)
{
    DriverFixture fx;
    fx.c.shear_planes = 2;
    fx.c.F_v_Ed = 100000.0;
    CaptureStream cap;
    Check_Fastener_Connection(&fx.c, cap.Stream(), 1);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\v,Rd╬r"), std::string::npos);
    EXPECT_NE(text.find("F╬\\v,Ed╬r = 100.0 kN  >  F╬\\b,Rd╬r"), std::string::npos);
    EXPECT_NE(text.find("F╬\\v,Ed╬r/2 = 50.0 kN  <  F╬\\b,Rd╬r"), std::string::npos);
}

// The driver writes to the caller's connection: category D resets the preloaded flag in the
// record, category E leaves it. A caller that reuses the record afterwards sees the changed flag.
// The null stream shows that the checks run without any printing.
TEST(FastconnDriver, TensionCategoryDClearsThePreload)
{
    struct Case { int category; int preloaded_after; } cases[] = {
        { TENSION_CATEGORY_D, 0 }, { TENSION_CATEGORY_E, 1 },
    };
    for (const Case& k : cases) {
        DriverFixture fx;
        fx.c.fastener.hv_set = 1;
        fx.c.fastener.preloaded = 1;
        fx.c.tension_category = k.category;
        fx.c.F_t_Ed = 10000.0;
        Check_Fastener_Connection(&fx.c, nullptr, 0);
        EXPECT_EQ(fx.c.fastener.preloaded, k.preloaded_after) << k.category;
    }
}

TEST(FastconnDriver, InputErrorsAndNullPointers)
{
    // A null connection is reported as an error before anything is read from it.
    EXPECT_EQ(Check_Fastener_Connection(nullptr, nullptr, 2), 1);

    DriverFixture fx;
    // Missing partial factors end in the plain error status without a bit for a particular check,
    // and in U_max = -1. The summary is still written, so the printout says that no utilisation
    // could be found.
    fx.c.partial_factors = nullptr;
    fx.c.F_v_Ed = 50000.0;
    CaptureStream cap;
    EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 2), 1);
    EXPECT_EQ(fx.c.status, (unsigned int)FC_STATUS_ERROR);
    EXPECT_EQ(fx.c.U_max, -1.0);
    EXPECT_NE(cap.Text().find("╬HMaximale Ausnutzung nicht ermittelbar\n"), std::string::npos) << cap.Text();
    EXPECT_NE(cap.Text().find(std::string("╬B") + Capacity_Not_Ensured_Text() + "\n"), std::string::npos);

    DriverFixture bad;
    // 20 is below 1.2 * 22 = 26.4, so the geometry is rejected.
    bad.c.e1_1 = bad.c.e1_2 = 20.0;         /* below 1.2 d0 */
    bad.c.F_v_Rd = 5.0;                     /* stale result from an earlier run */
    EXPECT_EQ(Check_Fastener_Connection(&bad.c, nullptr, 0), 1);
    EXPECT_EQ(bad.c.status, (unsigned int)FC_STATUS_ERROR);
    EXPECT_EQ(bad.c.U_max, -1.0);
    // Results are cleared even when the input is rejected, so a caller can't mistake a resistance
    // from an earlier run for a new one.
    EXPECT_EQ(bad.c.F_v_Rd, 0.0);
}

// The connection starts with one shear plane and the driver raises it to two for a pin, again in
// the caller's record. The summary names situation 1 only in the 2025 run; the comparison with
// k.situation covers both its presence and its absence.
TEST(FastconnDriver, PinsThroughTheDriver)
{
    struct Case { int edition; bool situation; } cases[] = { { EDITION_2010, false }, { EDITION_2025, true } };
    for (const Case& k : cases) {
        DriverFixture fx;
        Set_Edition(k.edition);
        FastenerRecord* f = &fx.c.fastener;
        f->kind = FASTENER_PIN;
        f->material_index = 1;
        f->d_pin = 30.0;
        f->d0_given = 31.0;
        f->replaceable_pin = 1;
        fx.c.plate1.t = 20.0;
        fx.c.plate_gap = 1.0;
        fx.c.shear_planes = 1;
        fx.c.F_v_Ed = 100000.0;
        // The replaceable pin has a separate force at serviceability level, lower than the design
        // force.
        fx.c.F_v_Ed_ser = 70000.0;
        CaptureStream cap;
        EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 1), 0) << cap.Text();
        EXPECT_EQ(fx.c.shear_planes, 2);
        EXPECT_GT(fx.c.U_max, 0.0);
        EXPECT_EQ(cap.Text().find("Maximale Ausnutzung (Situation 1) U╬\\max╬r") != std::string::npos, k.situation)
            << cap.Text();
    }
}

// Shear and tension on the concrete are combined in two ways, and the smaller result becomes the
// utilisation. With a = 50 / 47.15 = 1.060 and b = 40 / 47.15 = 0.848, the powers of 1.5 add up to
// 1.873, while (a + b) / 1.2 gives 1.591, so 1.591 is printed as U.
TEST(FastconnDriver, AnchorConcreteCombination)
{
    /* type 0, h_ef 150, f_ck 25, γc 1.5: N_Rk,c = 7.7 √25 · 150^1.5 = 70.73 kN,
       N_Rd,c = V_Rd,cp = 47.15 kN */
    DriverFixture fx;
    FastenerRecord* f = &fx.c.fastener;
    f->kind = FASTENER_ANCHOR;
    f->grade_index = GRADE_4_6;
    f->thread_length = 150.0;
    fx.c.plate2.t = 200.0;
    fx.c.plate2.material.user_values = 1;
    // For an anchor the second plate is the concrete member: f_y holds f_ck and t its thickness.
    fx.c.plate2.material.f_y = 25.0;
    fx.c.tension_category = TENSION_CATEGORY_D;
    fx.c.F_v_Ed = 50000.0;
    fx.c.F_t_Ed = 40000.0;
    Get_NAD_EC2_Params()->gamma_c[0] = 1.5;
    CaptureStream cap;
    Check_Fastener_Connection(&fx.c, cap.Stream(), 1);
    const double N_Rd_c = 7.7 * 5.0 * std::pow(150.0, 1.5) / 1.5;
    EXPECT_NEAR(fx.c.N_Rd_c, N_Rd_c, 1e-6);
    EXPECT_NEAR(fx.c.V_Rd_cp, N_Rd_c, 1e-6);
    const double a = 50000.0 / N_Rd_c, b = 40000.0 / N_Rd_c;
    char line[200];
    // Formatted with three decimals like the printout, so the expected line is rounded the same
    // way as the text it is compared with.
    snprintf(line, sizeof line, "= %.3lf  oder  (F╬\\v,Ed╬r/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/N╬\\Rd,c╬r)/1.2 = %.3lf\n",
             std::pow(a, 1.5) + std::pow(b, 1.5), (a + b) / 1.2);      /* 1.873 and 1.591 */
    EXPECT_NE(cap.Text().find(line), std::string::npos) << cap.Text();
    snprintf(line, sizeof line, " \x88  Ausnutzung U = %.3lf  >  1", (a + b) / 1.2);
    EXPECT_NE(cap.Text().find(line), std::string::npos);
    EXPECT_NE(cap.Text().find("╬_Betonausbruch auf der lastabgewandten Seite\n"), std::string::npos);
    EXPECT_NE(cap.Text().find("╬_kegelförmiger Betonausbruch\n"), std::string::npos);
}

// In the first case t_b is capped at 1.5 * 20 = 30 and beta is 1.0, giving 1.2 * 20 * 30 * 150 =
// 108000 N. In the second the plate thickness 15 governs and beta falls between its limits: 5/3 -
// 1.5/3 = 1.167, giving 63000 N.
TEST(FastconnDriver, ResinBearingOfInjectionBolts)
{
    /* F_b,Rd,resin = k_t k_s d t_b,resin β f_b,resin / γM4, category A: k_t = 1.2 */
    struct Case { double t1, t2, t_b, beta; } cases[] = {
        { 40.0, 20.0, 30.0, 1.0 },                          /* t_b = 1.5 d, t1/t2 = 2 */
        { 15.0, 10.0, 15.0, 5.0 / 3.0 - 1.5 / 3.0 },        /* β = 1.167 */
    };
    for (const Case& k : cases) {
        DriverFixture fx;
        // The resin resistance is divided by gamma_M4, which the fixture leaves at 0.
        fx.pf.annex.gamma_M4 = 1.0;
        fx.c.fastener.kind = FASTENER_INJECTION_BOLT;
        fx.c.fastener.f_b_resin = 150.0;
        fx.c.plate1.t = k.t1;
        fx.c.plate2.t = k.t2;
        fx.c.tension_category = TENSION_CATEGORY_D;     /* never checked for injection bolts */
        // Tension and block tearing are both requested on purpose. The assertions below expect
        // that neither appears in the text and that F_t_Rd stays 0 for an injection bolt.
        fx.c.check_block_tearing = 1;
        fx.c.F_v_Ed = 10000.0;
        fx.c.F_t_Ed = 10000.0;
        CaptureStream cap;
        EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 2), 0) << cap.Text();
        EXPECT_NEAR(fx.c.F_b_Rd_resin, 1.2 * 1.0 * 20.0 * k.t_b * k.beta * 150.0 / 1.0, 1e-6) << k.t1;
        EXPECT_NE(cap.Text().find("╬_Lochleibung des Injektionsharzes\n"), std::string::npos);
        EXPECT_EQ(cap.Text().find("Zug"), std::string::npos);
        EXPECT_EQ(cap.Text().find("Blockversagen"), std::string::npos);
        EXPECT_EQ(fx.c.F_t_Rd, 0.0);
    }
}

TEST(FastconnDriver, ResinBearingInOversizedHoles)
{
    /* an M20 of the catalogue in an oversized hole: Δd 4 against the normal 2,
       k_s = 1 - 0.1·(4 - 2) = 0.8 (EN 1993-1-8 3.6.2); t_b = min(10, 2·10, 1.5·20), β = 4/3 */
    DriverFixture fx;
    fx.pf.annex.gamma_M4 = 1.0;
    fx.c.fastener.kind = FASTENER_INJECTION_BOLT;
    fx.c.fastener.bore_type = HOLE_OVERSIZED;
    fx.c.fastener.f_b_resin = 150.0;
    fx.c.F_v_Ed = 10000.0;
    CaptureStream cap;
    Check_Fastener_Connection(&fx.c, cap.Stream(), 2);
    // The test sets only the hole type; the driver fills in the clearance, which then lowers k_s
    // to 0.8. The resin resistance becomes 1.2 * 0.8 * 20 * 10 * 4/3 * 150 = 38400 N.
    EXPECT_EQ(fx.c.fastener.clearance, 4.0);
    EXPECT_NEAR(fx.c.F_b_Rd_resin, 1.2 * 0.8 * 20.0 * 10.0 * (4.0 / 3.0) * 150.0 / 1.0, 1e-6);
    EXPECT_TRUE(cap.Text().find(" = 0.800") != std::string::npos) << cap.Text();
}

// A category C connection is checked for slip, then bearing, then the net section. Bearing appears
// only under 2010, and bolt shear under neither edition.
TEST(FastconnDriver, CategoryCOrderAndNetSection)
{
    /* N_net,Rd = A_net f_y / γM0 */
    struct Case { int edition; bool bearing; } cases[] = { { EDITION_2010, true }, { EDITION_2025, false } };
    for (const Case& k : cases) {
        DriverFixture fx;
        Set_Edition(k.edition);
        fx.c.fastener.hv_set = 1;
        fx.c.fastener.slip_resistant = 1;
        fx.c.shear_category = SHEAR_CATEGORY_C;
        fx.c.A_net = 1000.0;
        fx.c.F_v_Ed = 30000.0;
        // The net section carries the force of the whole group, so it is compared with this sum
        // and not with the 30 kN of a single bolt.
        fx.c.F_v_Ed_sum = 100000.0;
        CaptureStream cap;
        Check_Fastener_Connection(&fx.c, cap.Stream(), 1);
        const std::string text = cap.Text();
        EXPECT_NEAR(fx.c.N_net_Rd, 1000.0 * 235.0 / 1.0, 1e-6);
        // The literal is split after the escape because F is a hex digit and would otherwise be
        // read as part of it.
        EXPECT_NE(text.find("\xB2" "F╬\\v,Ed╬r = 100.0 kN  <  N╬\\net,Rd╬r = 235.00 kN"), std::string::npos) << text;
        const size_t slip = text.find("╬_Gleiten\n"), net = text.find("╬_Querschnittsversagen\n");
        const size_t bearing = text.find("╬_Lochleibung von Blech 1");
        // An assertion that stops the test, since the order checks below mean nothing without a
        // valid position for the slip heading.
        ASSERT_NE(slip, std::string::npos);
        EXPECT_EQ(bearing != std::string::npos, k.bearing);
        if (k.bearing) {
            EXPECT_LT(slip, bearing);
            EXPECT_LT(bearing, net);
        }
        EXPECT_EQ(text.find("Abscheren"), std::string::npos);
    }

    // A_net is not set here, and without a net area the net section check is left out instead of
    // reporting a resistance of 0.
    DriverFixture no_area;
    no_area.c.fastener.hv_set = 1;
    no_area.c.fastener.slip_resistant = 1;
    no_area.c.shear_category = SHEAR_CATEGORY_C;
    no_area.c.F_v_Ed = 30000.0;
    CaptureStream cap;
    Check_Fastener_Connection(&no_area.c, cap.Stream(), 1);
    EXPECT_EQ(cap.Text().find("Querschnittsversagen"), std::string::npos);
}

// A check that is not performed counts neither as passed nor as failed: the line carries a warning
// mark, while the result and status stay 0. The combination has to be skipped although tension is
// requested, because it would divide by F_v,Rd = 0.
TEST(FastconnDriver, ShearNotPerformedLeavesOutRuleAndCombination)
{
    /* a bolt in a slot along the force takes no shear: F_v,Rd = 0, result 0 */
    DriverFixture fx;
    fx.c.fastener.bore_type = HOLE_SHORT_SLOT_ALONG;
    fx.c.e1_1 = fx.c.e1_2 = 60.0;
    fx.c.e2_1 = fx.c.e2_2 = 40.0;
    fx.c.tension_category = TENSION_CATEGORY_D;
    fx.c.F_v_Ed = 10000.0;
    fx.c.F_t_Ed = 10000.0;
    CaptureStream cap;
    EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 1), 0);
    const std::string text = cap.Text();
    EXPECT_NE(text.find("F╬\\v,Rd╬r = 0  \x88  Nachweis wird nicht geführt " + std::string(Warning_Mark_Markup()) +
                        "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Kombination"), std::string::npos);
    EXPECT_EQ(fx.c.status, 0u);
}

// Unlike rejected input, which leaves U_max at -1, a pin that misses the geometric conditions is
// still calculated. U_max is therefore positive, and the failure shows in the return value, the
// eye bar status bit and the closing verdict.
TEST(FastconnDriver, PinGeometryFailureInTheSummary)
{
    DriverFixture fx;
    FastenerRecord* f = &fx.c.fastener;
    f->kind = FASTENER_PIN;
    f->material_index = 1;
    f->d_pin = 30.0;
    f->d0_given = 31.0;
    fx.c.plate1.t = 20.0;
    fx.c.eye_bar_option = 2;
    fx.c.e1_1 = 60.0;
    fx.c.e2_1 = 40.0;
    fx.c.F_v_Ed = 100000.0;
    CaptureStream cap;
    EXPECT_EQ(Check_Fastener_Connection(&fx.c, cap.Stream(), 2), 1);
    EXPECT_EQ(fx.c.status, (unsigned int)(FC_STATUS_ERROR | FC_STATUS_EYE_BAR));
    EXPECT_GT(fx.c.U_max, 0.0);
    EXPECT_NE(cap.Text().find("Voraussetzungen nicht erfüllt (Geometrie)"), std::string::npos);
    EXPECT_NE(cap.Text().find(std::string("╬B") + Capacity_Not_Ensured_Text() + "\n"), std::string::npos);
}

}  // namespace
}  // namespace fasteners_fastconn_check_test

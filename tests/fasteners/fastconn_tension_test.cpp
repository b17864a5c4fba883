/* Tension, punching and slip resistance against hand calculations after
   EN 1993-1-8 Table 3.4 and 3.9. */
#include "capture.h"
#include "fastconn_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fasteners_fastconn_tension_test {
namespace {

// Runs the tension, punching and slip calculations on fresh connections and compares the result
// each one stores in the connection with a hand value in newtons. A return of 0 means calculated
// or not applicable; in tension and punching, a kind that is not covered leaves the result field
// as it was. The edition and gamma_c live outside the connection, so a test that changes them has
// to put them back.
TEST(FastconnTension, BoltWithK2)
{
    ConnectionFixture fx;
    EXPECT_EQ(Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0), 0);
    EXPECT_NEAR(fx.c.F_t_Rd, 0.9 * 800 * 245 / 1.25, 0.01);   /* 141.12 kN */

    fx.c.fastener.kind = FASTENER_INJECTION_BOLT;
    fx.c.F_t_Rd = 5.0;
    EXPECT_EQ(Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0), 0);
    EXPECT_EQ(fx.c.F_t_Rd, 5.0);
}

TEST(FastconnTension, HeadedAnchorSteelAndPullOut)
{
    ConnectionFixture fx;
    FastenerRecord* f = &fx.c.fastener;
    f->kind = FASTENER_ANCHOR;
    f->anchor_plate = 2;      /* headed stud: steel failure only */
    f->f_ub = 400.0;
    f->f_yb = 240.0;
    // For an anchor, plate 2 is the concrete, and its f_y holds the 25 N/mm² that enters the
    // pull-out value N_Rd,p.
    fx.c.plate2.material.f_y = 25.0;
    EXPECT_EQ(Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0), 0);
    /* N_Rk,s = 0.9·400·245 = 88.2 kN, γMs = 400/240 → 52.92 kN */
    EXPECT_NEAR(fx.c.F_t_Rd, 0.9 * 400 * 245 / (400.0 / 240.0), 0.01);

    /* anchor plate d_h 60, t_h 5: d_h,eff = min(60, 6·5+20) = 50, A_h = π/4(2500-400),
       N_Rd,p = 7.5·A_h·25/1.5 = 206.17 kN; the steel value governs */
    const double saved = Get_NAD_EC2_Params()->gamma_c[0];
    // Shared with later calculations, hence the restore at the end. The EXPECT checks do not leave
    // the test, so the restore is reached after a failed check too.
    Get_NAD_EC2_Params()->gamma_c[0] = 1.5;
    f->anchor_plate = 1;
    f->d_h = 60.0;
    f->t_h = 5.0;
    // With 1000/900 the steel factor is 1.5 and not the plain ratio of 1.11, unlike the 400/240 of
    // the stud above: 220.5 / 1.5 = 147 kN.
    f->f_ub = 1000.0;
    f->f_yb = 900.0;
    fx.c.F_t_Rd = 0.0;
    CaptureStream cap;
    Calc_Fastener_Tension_Resistance(&fx.c, cap.Stream(), 2);
    const double A_h = M_PI / 4.0 * (2500.0 - 400.0);
    // This check and the next confirm the hand values only. Pull-out, at 206.17 kN, exceeds the
    // steel value and does not reach F_t_Rd, so the detailed text is where it can be seen.
    EXPECT_NEAR(A_h, 1649.34, 0.01);
    EXPECT_NEAR(7.5 * A_h * 25.0 / 1.5, 206167.0, 1.0);
    EXPECT_NEAR(fx.c.F_t_Rd, 0.9 * 1000 * 245 / 1.5, 0.01);   /* N_Rd,s = 147 kN governs */
    EXPECT_TRUE(cap.Contains("N╬\\Rd,p╬r = N╬\\Rk,p╬r/\xC0╬\\Mc╬r = 206.17 kN"));
    Get_NAD_EC2_Params()->gamma_c[0] = saved;
}

TEST(FastconnPunching, PlateAndHead)
{
    ConnectionFixture fx;
    fx.c.fastener.s = 30.0;
    fx.c.fastener.e = 32.95;
    fx.c.plate2.t = 8.0;
    fx.c.plate2.material.f_u = 510.0;   /* t·f_u 4080 against 3600 of plate 1 */
    Set_Edition(EDITION_2010);
    EXPECT_EQ(Calc_Punching_Shear_Resistance(&fx.c, nullptr, 0), 0);
    EXPECT_NEAR(fx.c.B_p_Rd, 0.6 * M_PI * (30 + 32.95) / 2 * 10 * 360 / 1.25, 0.01);   /* 170.87 kN */
    // The single lap took the plate with the smaller t·f_u. The double lap takes plate 2 even
    // though 4080 is the larger product, which raises the result to 193.65 kN.
    fx.c.shear_planes = 2;   /* double lap: plate 2 */
    Calc_Punching_Shear_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.B_p_Rd, 0.6 * M_PI * (30 + 32.95) / 2 * 8 * 510 / 1.25, 0.01);

    ConnectionFixture cs;   /* countersunk under 2025: 0.3 π (d0 + t_p) t_p f_u / γM2 */
    cs.c.fastener.countersunk = 1;
    Set_Edition(EDITION_2025);
    Calc_Punching_Shear_Resistance(&cs.c, nullptr, 0);
    EXPECT_NEAR(cs.c.B_p_Rd, 0.3 * M_PI * (22 + 10) * 10 * 360 / 1.25, 0.01);
    Set_Edition(EDITION_2010);

    ConnectionFixture rivet;
    rivet.c.fastener.kind = FASTENER_RIVET;
    rivet.c.B_p_Rd = 3.0;
    EXPECT_EQ(Calc_Punching_Shear_Resistance(&rivet.c, nullptr, 0), 0);
    EXPECT_EQ(rivet.c.B_p_Rd, 3.0);
}

TEST(FastconnSlip, UltimateAndServiceability)
{
    // The full preload is 0.7·800·245 = 137200 N, and tension takes 0.8·F_t off it. A given
    // preload replaces it only when lower: 120000 counts, 150000 is held at 137200. A preload of 0
    // stands for none given.
    struct { int bore_type, slip_class; double F_t, preload, expected; } cases[] = {
        { HOLE_NORMAL, 0, 0, 0, 1.0 * 0.5 * 137200 / 1.25 },                       /* 54.88 kN */
        { HOLE_NORMAL, 0, 50000, 0, 0.5 * (137200 - 0.8 * 50000) / 1.25 },         /* 38.88 kN */
        { HOLE_LONG_SLOT_ACROSS, 0, 0, 0, 0.7 * 0.5 * 137200 / 1.25 },            /* 38.42 kN */
        { HOLE_SHORT_SLOT_ALONG, 4, 0, 0, 0.76 * 0.35 * 137200 / 1.25 },
        { HOLE_NORMAL, 0, 0, 120000, 0.5 * 120000 / 1.25 },
        { HOLE_NORMAL, 0, 0, 150000, 0.5 * 137200 / 1.25 },
    };
    for (const auto& s : cases) {
        ConnectionFixture fx;
        fx.c.fastener.slip_resistant = 1;
        fx.c.fastener.bore_type = s.bore_type;
        fx.c.fastener.preload_given = s.preload;
        fx.c.slip_class = s.slip_class;
        fx.c.F_t_Ed = s.F_t;
        fx.c.F_t_Ed_ser = s.F_t;
        EXPECT_EQ(Calc_Slip_Resistance(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.F_s_Rd, s.expected, 0.01) << s.bore_type << " " << s.preload;
        EXPECT_EQ(Calc_Slip_Resistance_SLS(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.F_p_C, 0.7 * 800 * 245, 0.01);   /* the user preload never counts here */
    }
    EXPECT_STREQ(Get_Slip_Class_Letter(4), "C");
    EXPECT_EQ(Get_Slip_Factor_Mu(4), 0.35);
    EXPECT_EQ(Get_Slip_Factor_Mu(5), 0.0);
    EXPECT_EQ(Get_Hole_Type_Ks(-1), 0.0);

    /* each limit state prints the tension its formula uses:
       F_s,Rd,ser = 0.5·(137.2 - 0.8·20) / 1.1 with F_t,Ed,ser = 20 kN beside F_t,Ed = 50 kN */
    ConnectionFixture both;
    both.c.fastener.slip_resistant = 1;
    both.c.tension_category = TENSION_CATEGORY_D;
    both.c.F_t_Ed = 50000;
    // The two tensions differ so that a mix-up shows: with 20 kN the result is 55.09 kN, with 50
    // kN it would be 44.18 kN.
    both.c.F_t_Ed_ser = 20000;
    CaptureStream uls, ser;
    Calc_Slip_Resistance(&both.c, uls.Stream(), 1);
    Calc_Slip_Resistance_SLS(&both.c, ser.Stream(), 1);
    EXPECT_NEAR(both.c.F_s_Rd_ser, 0.5 * (137200 - 0.8 * 20000) / 1.1, 0.01);
    EXPECT_TRUE(ser.Contains(",  Zugkraft F╬\\t,Ed,ser╬r = 20.0 kN\n")) << ser.Text();
    EXPECT_TRUE(uls.Contains(",  Zugkraft F╬\\t,Ed╬r = 50.0 kN\n")) << uls.Text();

    ConnectionFixture sls;
    sls.c.fastener.slip_resistant = 1;
    Calc_Slip_Resistance_SLS(&sls.c, nullptr, 0);
    EXPECT_NEAR(sls.c.F_s_Rd_ser, 0.5 * 137200 / 1.1, 0.01);

    ConnectionFixture none;
    CaptureStream cap;
    EXPECT_EQ(Calc_Slip_Resistance(&none.c, cap.Stream(), 1), 1);
    EXPECT_TRUE(cap.Contains("Schraube nicht gleitfest (kontrolliert voll) vorgespannt"));
    // For a rivet the check does not apply and gives 0, while the bolt without controlled preload
    // above is an error and gives 1.
    none.c.fastener.kind = FASTENER_RIVET;
    EXPECT_EQ(Calc_Slip_Resistance(&none.c, nullptr, 0), 0);
}

}  // namespace
}  // namespace fasteners_fastconn_tension_test

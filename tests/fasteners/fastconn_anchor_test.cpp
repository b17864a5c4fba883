/* Anchor bolts in concrete: cone failure, bonded anchors, the shear strength
   of concrete and the bond of threaded rods, against hand calculations after
   EN 1992-1-1 6.2.2 and 8.4.2 and the cone formula N0_Rk,c = k1 √f_ck h_ef^1.5. */
#include "capture.h"
#include "fastconn_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fasteners_fastconn_anchor_test {
namespace {

/* The EN 1992 values these tests rely on, restored afterwards. */
class AnchorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = *Get_NAD_EC2_Params();
        NadEc2Params* ec2 = Get_NAD_EC2_Params();
        ec2->gamma_c[0] = 1.5;
        ec2->alpha_ct = 1.0;
        ec2->c_rd_c = 0.18;
        ec2->v_min_factor = 0.0525;
        ec2->opt_v_min = 2;
        fx.c.fastener.kind = FASTENER_ANCHOR;
        fx.c.plate2.material.f_y = 25.0;     /* f_ck */
        fx.c.plate2.t = 200.0;               /* member thickness h */
    }
    void TearDown() override { *Get_NAD_EC2_Params() = saved_; }

    ConnectionFixture fx;
    NadEc2Params saved_;
};

TEST_F(AnchorTest, ConcreteShearStrength)
{
    /* v_Rk,c = γc · (v_min_factor/γc) k^1.5 √f_ck, k = 2 for h ≤ 200, else 1 + √(200/h) */
    EXPECT_NEAR(Calc_Concrete_Shear_Strength(200, 25), 0.0525 * std::pow(2.0, 1.5) * 5, 1e-12);   /* 0.742 */
    const double k300 = 1 + std::sqrt(200.0 / 300);
    EXPECT_NEAR(Calc_Concrete_Shear_Strength(300, 25), 0.0525 * std::pow(k300, 1.5) * 5, 1e-12);  /* 0.643 */
    EXPECT_NEAR(Calc_Concrete_Shear_Strength(100, 25), 0.0525 * std::pow(2.0, 1.5) * 5, 1e-12);
    Get_NAD_EC2_Params()->opt_v_min = 1;   /* the annex gives v_min itself */
    EXPECT_NEAR(Calc_Concrete_Shear_Strength(300, 25), 1.5 * 0.0525, 1e-12);
    Get_NAD_EC2_Params()->gamma_c[0] = 0.0;
    EXPECT_EQ(Calc_Concrete_Shear_Strength(300, 25), 0.0);
}

struct ConeCase {
    int anchor_plate;
    double f_ck, h_ef;
    double expected;    /* N */
};

static const ConeCase CONE_CASES[] = {
    { 0, 25, 100, 7.7 * 5 * 1000.0 },                          /* 38.5 kN */
    { 1, 25, 100, 8.9 * 5 * 1000.0 },                          /* 44.5 kN */
    { 0, 25, 150, 7.7 * 5 * 150 * std::sqrt(150.0) },          /* 70.73 kN */
    { 1, 25, 150, 8.9 * 5 * 150 * std::sqrt(150.0) },          /* 81.75 kN */
    { 2, 25, 150, 8.9 * 5 * 150 * std::sqrt(150.0) },
    { 0, 80, 100, 7.7 * std::sqrt(60.0) * 1000.0 },            /* f_ck counted as 60 */
    { 0, 25, 0, 0.0 },
};

TEST_F(AnchorTest, ConeFailure)
{
    for (const ConeCase& c : CONE_CASES) {
        fx.c.fastener.anchor_plate = c.anchor_plate;
        fx.c.plate2.material.f_y = c.f_ck;
        fx.c.fastener.thread_length = c.h_ef;
        EXPECT_NEAR(Calc_Concrete_Cone_Resistance(&fx.c, 0, nullptr, 0), c.expected, 0.01)
            << "anchoring " << c.anchor_plate << " f_ck " << c.f_ck << " h_ef " << c.h_ef;
    }
}

TEST_F(AnchorTest, ConeTexts)
{
    const std::string m = MULTIPLY_SIGN;
    fx.c.fastener.anchor_plate = 0;
    fx.c.fastener.thread_length = 150.0;
    {
        CaptureStream cap;
        Calc_Concrete_Cone_Resistance(&fx.c, 0, cap.Stream(), 0);
        /* no line end at detail 0: the caller continues the line */
        EXPECT_EQ(cap.Text(), "N╬\\Rk,c╬r = 70.73 kN");
    }
    {
        CaptureStream cap;
        Calc_Concrete_Cone_Resistance(&fx.c, 0, cap.Stream(), 2);
        EXPECT_EQ(cap.Text(),
                  "Widerstand gegen kegelförmigen Betonausbruch:  N╬\\Rk,c╬r = N╬\\Rk,c╬/0╬r" + m +
                      "A╬\\c,N╬r/A╬\\c,N╬/0╬r" + m + "\xD2╬\\s,N╬r" + m + "\xD2╬\\re,N╬r" + m + "\xD2╬\\ec,N╬r" + m +
                      "\xD2╬\\M,N╬r = 70.73 kN\n"
                      "  \xD2╬\\s,N╬r = 1.0,  \xD2╬\\re,N╬r = 1.0,  \xD2╬\\ec,N╬r = 1.0,  \xD2╬\\M,N╬r = 1.0,  "
                      "A╬\\c,N╬r/A╬\\c,N╬/0╬r = 1.0\n"
                      "  N╬\\Rk,c╬/0╬r = k╬\\1╬r" + m + "f╬\\ck╬/1/2╬r" + m +
                      "h╬\\ef╬/3/2╬r = 70.73 kN,  k╬\\1╬r = 7.7,  f╬\\ck╬r = 25.0 N/mm²,  h╬\\ef╬r = 150.0 mm\n");
    }
    {
        CaptureStream cap;
        Calc_Concrete_Cone_Resistance(&fx.c, 0, cap.Stream(), 1);
        EXPECT_NE(cap.Text().find("= 1.0,  N╬\\Rk,c╬/0╬r = 70.73 kN\n"), std::string::npos) << cap.Text();
    }
}

TEST_F(AnchorTest, BondedAnchor)
{
    FastenerRecord* f = &fx.c.fastener;
    f->thread_length = 150.0;
    f->anchor_plate = 1;
    EXPECT_EQ(Calc_Concrete_Cone_Resistance(&fx.c, 1, nullptr, 0), 0.0);   /* only bonded anchors */

    f->anchor_plate = 2;
    const double tau = 0.0525 * std::pow(2.0, 1.5) * std::sqrt(25.0);        /* h 200 */
    const double tau20 = 0.0525 * std::pow(2.0, 1.5) * std::sqrt(20.0);
    const double N0 = 0.8 * tau * M_PI * 20 * 150;
    /* no spacing: psi0_g = 1, so N_Rk,p = N0_Rk,p */
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(&fx.c, 1, nullptr, 0), N0, 1e-6);

    /* spacing 100 both ways: tau_Rk,c = 7.7 √(h_ef f_ck)/(π d),
       psi0_g = √2 - (√2 - 1)(tau_20/tau_Rk,c)^1.5, s_cr = min(7.3 d √(0.8 tau_20), 3 h_ef),
       psi_g = psi0_g - (psi0_g - 1) √(s/s_cr) */
    fx.c.p1 = 100.0;
    fx.c.p2 = 100.0;
    const double tau_c = 7.7 * std::sqrt(150.0 * 25) / (M_PI * 20);
    const double psi0 = std::sqrt(2.0) - (std::sqrt(2.0) - 1) * std::pow(tau20 / tau_c, 1.5);
    const double s_cr = std::min(7.3 * 20 * std::sqrt(0.8 * tau20), 450.0);
    ASSERT_GT(psi0, 1.0);
    ASSERT_LT(100.0, s_cr);
    const double psi_g = psi0 - (psi0 - 1) * std::sqrt(100.0 / s_cr);
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(&fx.c, 1, nullptr, 0), psi_g * N0, 1e-6);

    /* one spacing only: psi0_g = 1 */
    fx.c.p2 = 0.0;
    EXPECT_NEAR(Calc_Concrete_Cone_Resistance(&fx.c, 1, nullptr, 0), N0, 1e-6);
}

struct BondCase {
    double d, A_s, f_ck;
    double eta2;
    double f_ctm;
};

/* f_ctd = α_ct 0.7 f_ctm / γc, f_bd = 2.25 · 0.7 · η2 · f_ctd, F_bd = 4 f_bd l_e A_s / d, l_e 200 */
static const BondCase BOND_CASES[] = {
    { 36, 817, 25, (132 - 36) / 100.0, 0.3 * std::pow(25.0, 2.0 / 3.0) },   /* η2 0.96 */
    { 30, 561, 25, 1.0, 0.3 * std::pow(25.0, 2.0 / 3.0) },
    { 30, 561, 70, 1.0, 2.12 * std::log(1 + 68 / 10.0) },                   /* f_ck counted as 60 */
};

TEST_F(AnchorTest, BondOfThreadedRod)
{
    for (const BondCase& c : BOND_CASES) {
        FastenerRecord* f = &fx.c.fastener;
        f->anchor_plate = 0;
        f->d = c.d;
        f->A_s = c.A_s;
        f->thread_length = 200.0;
        fx.c.plate2.material.f_y = c.f_ck;
        fx.c.F_t_Rd = 0.0;
        const double f_bd = 2.25 * 0.7 * c.eta2 * (1.0 * 0.7 * c.f_ctm / 1.5);
        const double F_bd = 4 * f_bd * 200 * c.A_s / c.d;
        ASSERT_LT(F_bd, 0.9 * 800 * c.A_s / 1.25);   /* bond governs over the steel */
        EXPECT_EQ(Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0), 0);
        EXPECT_NEAR(fx.c.F_t_Rd, F_bd, 0.01) << "d " << c.d << " f_ck " << c.f_ck;
    }

    /* the text at full detail */
    fx.c.F_t_Rd = 0.0;
    fx.c.plate2.material.f_y = 25.0;
    fx.c.fastener.d = 36.0;
    fx.c.fastener.A_s = 817.0;
    CaptureStream cap;
    Calc_Fastener_Tension_Resistance(&fx.c, cap.Stream(), 2);
    const std::string text = cap.Text(), m = MULTIPLY_SIGN;
    EXPECT_NE(text.find("\nVerbundtragfähigkeit einer Ankerschraube:  F╬\\bd╬r = \xA3" "e" + m + "As" + m + "f╬\\bd╬r" +
                        m + "4/d = 32.86 kN,  \xA3" "e = 200.0 mm\n"
                        "  Verbundfestigkeit f╬\\bd╬r = 2.25" + m + "\xC1╬\\1╬r" + m + "\xC1╬\\2╬r" + m +
                        "f╬\\ctd╬r = 1.81 N/mm², \xC1╬\\1╬r = 0.7 (mäßiger Verbund), \xC1╬\\2╬r = 1.0,  "
                        "f╬\\ctd╬r = 1.20 N/mm²\n"
                        "\nZugtragfähigkeit einer Ankerschraube für F╬\\bd╬r < F╬\\t,Rd╬r: F╬\\t,Rd╬r = 32.86 kN\n"),
              std::string::npos)
        << text;

    /* without γc the bond strength is 0 and drops out: the steel value stays */
    Get_NAD_EC2_Params()->gamma_c[0] = 0.0;
    fx.c.F_t_Rd = 0.0;
    EXPECT_EQ(Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0), 0);
    EXPECT_NEAR(fx.c.F_t_Rd, 0.9 * 800 * 817 / 1.25, 0.01);
    Get_NAD_EC2_Params()->gamma_c[0] = 1.5;

    /* a bolt is not anchored: no bond */
    fx.c.fastener.kind = FASTENER_BOLT;
    fx.c.F_t_Rd = 0.0;
    Calc_Fastener_Tension_Resistance(&fx.c, nullptr, 0);
    EXPECT_NEAR(fx.c.F_t_Rd, 0.9 * 800 * 817 / 1.25, 0.01);
}

}  // namespace
}  // namespace fasteners_fastconn_anchor_test

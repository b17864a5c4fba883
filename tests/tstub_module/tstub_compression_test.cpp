/* T-stub in compression on concrete, EN 1993-1-8 6.2.5, checked against
   hand calculations. Annex "EC-Standardparameter": α_cc 1.0, γ_c 1.5;
   γM0 1.0; S235 (f_y 235 for t <= 40 mm); C20/25 (f_ck 20). */
#include "module_fixture.h"
#include "nad/nad.h"
#include "nad/nad_ec2.h"
#include "platform/testhooks.h"
#include "support/edition_scope.h"

#include <cmath>

namespace tstub_module_tstub_compression_test {
namespace {

static const double F_CD = 20 * 1.0 / 1.5;

class CompressionTest : public ::testing::Test {
protected:
    CompressionTStub r;
    PartialFactors pf;
    double saved_alpha_cc = 0, saved_gamma_c = 0;

    void SetUp() override
    {
        Reset_Messages();
        /* the hand values take the recommended EN 1992-1-1 values, whatever
           annex an earlier test made current */
        NadEc2Params* ec2 = Get_NAD_EC2_Params();
        ASSERT_NE(ec2, nullptr);
        saved_alpha_cc = ec2->alpha_cc;
        saved_gamma_c = ec2->gamma_c[0];
        ec2->alpha_cc = 1.0;
        ec2->gamma_c[0] = 1.5;
        Set_Edition(EDITION_2010);
        Init_Partial_Factors(&pf);
        pf.annex.gamma_M0 = 1.0;
        Init_TStub_Compression(&r);
        /* the component's default: base plate 20 x 250 x 400, c1 40, t_s 10, b_s 250 */
        r.plate.t = 20, r.plate.b = 250, r.plate.l = 400;
        r.c1 = 40, r.c2 = 0, r.t_s = 10, r.b_s = 250;
        r.partial_factors = &pf;
        r.forces_given = 1;
        r.summary = 1;
    }
    void TearDown() override
    {
        Set_TStub_Compression_Pass_Limit(20);
        Get_NAD_EC2_Params()->alpha_cc = saved_alpha_cc;
        Get_NAD_EC2_Params()->gamma_c[0] = saved_gamma_c;
    }

    /* flange layout whose spread area is exactly t_p/2 square: A_c1/A_c0 =
       (10 + 20)·(10 + 20) / (10·10) = 9 at the first pass */
    void Ratio_Nine_At_First_Pass()
    {
        r.plate.b = 10;
        r.b_s = 10;
        r.c1 = 4, r.c2 = 4, r.t_s = 2;
    }
};

TEST_F(CompressionTest, DefaultBasePlateMatchesHandCalculation)
{
    CaptureStream out;
    r.F_c_Ed = 200e3;
    EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), 0);
    /* iteration by hand: c(3) = 34.28 -> ratio 1.3550; c = 55.03 -> 1.2857;
       c = 55.76 -> 1.28424; c = 55.77 -> 1.28421 (settled, 4 passes) */
    const double root = sqrt(1.28424);
    const double f_jd = 2.0 / 3.0 * F_CD * root;
    const double c = 20 * sqrt(235 / (3 * f_jd * 1.0));
    const double b_eff = 40 + 10 + c;           /* c2 = 400 - 10 - 40 = 350 reduced to c */
    EXPECT_NEAR(r.c, c, 0.01);
    EXPECT_NEAR(r.l_eff, 250, 1e-9);
    EXPECT_NEAR(r.b_eff, b_eff, 0.01);
    EXPECT_NEAR(r.F_c_Rd, f_jd * b_eff * 250, 5);
    EXPECT_NEAR(r.U, 200e3 / (f_jd * b_eff * 250), 0.0005);
    std::string text = out.Text();
    EXPECT_TRUE(Contains(text, "Ausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 1.284 (4 Iter.)")) << text;
    EXPECT_TRUE(Contains(text, "f╬\\cd╬r = \xBA╬\\c╬r"));
    EXPECT_TRUE(Contains(text, " = 13.33 N/mm²"));
    EXPECT_TRUE(Contains(text, "= 10.07 N/mm²"));
    EXPECT_TRUE(Contains(text, " = 55.8 mm"));
    EXPECT_TRUE(Contains(text, "c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 350.0 mm"));
    EXPECT_TRUE(Contains(text, " = 266.37 kN\n"));
    EXPECT_FALSE(Contains(text, "c╬\\3╬r"));
    EXPECT_FALSE(Contains(text, "nicht ermittelbar"));
    EXPECT_TRUE(Contains(text, "Ausnutzung U = 0.751"));
    EXPECT_TRUE(Contains(text, Proof_Ok_Text()));
}

TEST_F(CompressionTest, GivenRatioIsHeldInOneToNine)
{
    struct Case { double given, held; };
    static const Case CASES[] = { { 0.5, 1 }, { 12, 9 }, { 0.0005, 0.0005 }, { 4, 4 } };
    for (const Case& c : CASES) {
        r.alpha = c.given;
        EXPECT_EQ(Check_TStub_Compression_Input(&r, nullptr, 0, 0), 0);
        EXPECT_DOUBLE_EQ(r.alpha, c.held) << c.given;
    }
}

TEST_F(CompressionTest, SidewaysSpreadOnlyBeyondTwoTenthsMillimetre)
{
    struct Case { double b_s; bool c3_line; double l_eff; };
    /* h = (250 - b_s)/2 is below c, so l_eff = b_s + 2h = b_p either way */
    static const Case CASES[] = { { 249.8, false, 250 }, { 249.79, true, 249.79 + 2 * 0.105 } };
    for (const Case& c : CASES) {
        CaptureStream out;
        r.b_s = c.b_s;
        Check_TStub_Compression(&r, out.Stream(), 2, 0);
        EXPECT_EQ(Contains(out.Text(), "c╬\\3╬r = 0.5"), c.c3_line) << c.b_s;
        EXPECT_NEAR(r.l_eff, c.l_eff, 1e-9) << c.b_s;
    }
}

/* A stub narrower than the plate spreads sideways by c3 on both sides:
   b_s 150, c3 = (250 - 150)/2 = 50 below c, l = b_s + 2·c3 = 250 mm in
   every pass of the area ratio as in the effective area. The settled
   geometry is the default's: l 250, b = c1 + t_s + c = 50 + c, A_c1/A_c0
   = (b + 20)(l + 20)/(l b) = 1.28421, f_jd = 2/3·13.33·√1.28421 = 10.07
   N/mm², c = 20·√(235/(3·f_jd)) = 55.77 mm, F_c,Rd = l b f_jd = 266.37 kN. */
TEST_F(CompressionTest, NarrowStubSpreadsByC3OnBothSides)
{
    r.b_s = 150;
    r.F_c_Ed = 200e3;
    CaptureStream out;
    EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), 0) << out.Text();
    double ratio = 9, c = 0, f_jd = 0;
    for (int pass = 0; pass < 50; pass++) {             /* the settled ratio, by hand */
        f_jd = 2.0 / 3.0 * F_CD * sqrt(ratio);
        c = 20 * sqrt(235 / (3 * f_jd * 1.0));
        const double l = 150 + 2 * std::fmin(c, 50), b = std::fmin(40, c) + 10 + std::fmin(350, c);
        ratio = (b + 20) * (l + 20) / (l * b);
    }
    EXPECT_NEAR(ratio, 1.28421, 0.00001);
    EXPECT_NEAR(r.l_eff, 150 + 2 * 50, 1e-9);
    EXPECT_NEAR(r.b_eff, 40 + 10 + c, 0.01);
    EXPECT_NEAR(r.F_c_Rd, 250 * (50 + c) * f_jd, 10);
    EXPECT_NEAR(r.F_c_Rd, 266.37e3, 10);
    EXPECT_TRUE(Contains(out.Text(), "c╬\\3╬r = 0.5 ")) << out.Text();
}

TEST_F(CompressionTest, UtilisationJustAboveOneCountsAsOne)
{
    Ratio_Nine_At_First_Pass();
    /* root 3: f_jd = 2/3·f_cd·3; c = 34.3 > c1, c2; l_eff = b_p = 10; b_eff = 4 + 2 + 4 */
    const double F_c_Rd = 2.0 / 3.0 * F_CD * 3 * 10 * 10;
    struct Case { double U; int result; const char* printed; };
    static const Case CASES[] = { { 1.0005, 0, "U = 1.000" }, { 1.0015, 1, "U = 1.002" } };
    for (const Case& c : CASES) {
        CaptureStream out;
        r.F_c_Ed = c.U * F_c_Rd;
        EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 1, 0), c.result) << c.U;
        EXPECT_TRUE(Contains(out.Text(), c.printed)) << c.U;
    }
}

TEST_F(CompressionTest, FirstPassStopIsSettled)
{
    Ratio_Nine_At_First_Pass();
    CaptureStream out;
    EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), 0);
    EXPECT_FALSE(Contains(out.Text(), "nicht ermittelbar"));
    EXPECT_TRUE(Contains(out.Text(), "A╬\\c1╬r/A╬\\c0╬r = 9.000 (1 Iter.)"));
    EXPECT_NEAR(r.F_c_Rd, 2.0 / 3.0 * F_CD * 3 * 10 * 10, 1e-6);
}

TEST_F(CompressionTest, UnsettledIterationFailsTheCheck)
{
    Set_TStub_Compression_Pass_Limit(1);   /* the default needs four passes */
    CaptureStream out;
    r.F_c_Ed = 1000;
    EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), 1);
    EXPECT_TRUE(r.status & TSTUB_COMPRESSION_FAILED);
    EXPECT_LT(r.F_c_Rd, 0);
    std::string text = out.Text();
    EXPECT_TRUE(Contains(text, "F╬\\c,Rd╬r nicht ermittelbar"));
    EXPECT_TRUE(Contains(text, Capacity_Not_Ensured_Text()));
    EXPECT_FALSE(Contains(text, Proof_Ok_Text()));
}

/* The default needs four passes (pass indices 0..3): a limit of 3 lets it
   settle at its last allowed pass, a limit of 2 stops it one pass short. */
TEST_F(CompressionTest, PassLimitIsTheLastAllowedPass)
{
    struct Case { int limit; bool settled; };
    static const Case CASES[] = { { 3, true }, { 2, false } };
    /* hand values of the default: root (1.28424)^1/2, F_c,Rd = f_jd·b_eff·l_eff */
    const double f_jd = 2.0 / 3.0 * F_CD * sqrt(1.28424);
    const double F_c_Rd = f_jd * (40 + 10 + 20 * sqrt(235 / (3 * f_jd * 1.0))) * 250;
    for (const Case& c : CASES) {
        Set_TStub_Compression_Pass_Limit(c.limit);
        CaptureStream out;
        r.F_c_Ed = 200e3;
        EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), c.settled ? 0 : 1) << c.limit;
        EXPECT_EQ(Contains(out.Text(), "nicht ermittelbar"), !c.settled) << c.limit;
        EXPECT_EQ(Contains(out.Text(), "(4 Iter.)"), c.settled) << c.limit;
        if (c.settled)
            EXPECT_NEAR(r.F_c_Rd, F_c_Rd, 5) << c.limit;        /* 266.37 kN */
        else
            EXPECT_LT(r.F_c_Rd, 0) << c.limit;
    }
}

/* A spread area far above nine times the loaded one: 10 x 10 stub under a
   30 mm plate, A_c1/A_c0 = (10 + 30)·(10 + 30) / (10·10) = 16, so the root
   is held at 3 and the second pass repeats the first. */
TEST_F(CompressionTest, AreaRatioAboveNineKeepsRootThree)
{
    Ratio_Nine_At_First_Pass();
    r.plate.t = 30;
    /* c(3) = 30·(235/(3·2/3·13.33·3))^1/2 = 51.4 mm > c1 = c2 = 4: nothing reduced;
       F_c,Rd = 2/3·13.33·3 · (4 + 2 + 4)·10 = 2666.7 N */
    CaptureStream out;
    EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), 0);
    EXPECT_NEAR(r.F_c_Rd, 2.0 / 3.0 * F_CD * 3 * (4 + 2 + 4) * 10, 1e-6);
    EXPECT_NEAR(r.c, 30 * sqrt(235 / (3 * 2.0 / 3.0 * F_CD * 3 * 1.0)), 1e-9);
    std::string text = out.Text();
    EXPECT_TRUE(Contains(text, "A╬\\c1╬r/A╬\\c0╬r = 16.000 (2 Iter.)")) << text;
    EXPECT_TRUE(Contains(text, " = 2.67 kN\n")) << text;
}

TEST_F(CompressionTest, MissingOrZeroGammaM0IsInputError)
{
    for (int missing : { 1, 0 }) {
        CaptureStream out;
        pf.annex.gamma_M0 = 0.005;
        r.partial_factors = missing ? nullptr : &pf;
        EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 1, 0), 1);
        EXPECT_TRUE(Contains(out.Text(), "Fehler in den Eingabedaten")) << missing;
        EXPECT_DOUBLE_EQ(r.U, -1);
        EXPECT_TRUE(r.status & TSTUB_COMPRESSION_FAILED);
    }
}

TEST_F(CompressionTest, InputErrorsShowBoxesOnlyWhenAsked)
{
    r.c1 = 0;
    EXPECT_EQ(Check_TStub_Compression(&r, nullptr, 0, 0), 1);
    EXPECT_EQ(Message_Count(), 0);
    EXPECT_DOUBLE_EQ(r.U, -1);
    EXPECT_EQ(Check_TStub_Compression(&r, nullptr, 0, 1), 1);
    EXPECT_EQ(Message_Count(), 1);

    CaptureStream out;
    r.c1 = 40;
    r.b_s = 260;
    EXPECT_EQ(Check_TStub_Compression_Input(&r, out.Stream(), 0, 1), 1);
    EXPECT_TRUE(Contains(out.Text(), "Breite des Stützenblechs > Breite der Fußplatte\n"));
}

TEST_F(CompressionTest, NoProofBlockWithoutDesignForce)
{
    CaptureStream out;
    r.F_c_Ed = 0;
    EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 1, 0), 0);
    std::string text = out.Text();
    EXPECT_FALSE(Contains(text, "Nachweis\n"));
    EXPECT_FALSE(Contains(text, "maximale Ausnutzung"));
    EXPECT_TRUE(Contains(text, Proof_Ok_Text()));
}

TEST_F(CompressionTest, BlockRoundTripAndOlderVersions)
{
    r.alpha = 2.5;
    r.F_c_Ed = 1234;
    r.concrete.grade_index = 9;
    Set_Concrete_From_Class(&r.concrete);
    const double f_ck_class = r.concrete.f_y;
    std::string text = Block_Written(Write_TStub_Compression, &r);

    CompressionTStub b;
    Init_TStub_Compression(&b);
    ASSERT_EQ(Block_Read(Read_TStub_Compression, text, &b), 0);
    EXPECT_DOUBLE_EQ(b.alpha, 2.5);
    EXPECT_DOUBLE_EQ(b.b_s, 250);
    EXPECT_EQ(b.concrete.grade_index, 9);
    EXPECT_DOUBLE_EQ(b.concrete.f_y, f_ck_class);

    /* version 0: no b_s; b_s := b_p, l_p := t_s + c1 + c2 */
    std::string v0 = " 0\n" + Plate_Block(20, 300, 0) + " 0.5 0 20 0 40 0 10\n";
    Init_TStub_Compression(&b);
    ASSERT_EQ(Block_Read(Read_TStub_Compression, v0, &b), 0);
    EXPECT_DOUBLE_EQ(b.b_s, 300);
    EXPECT_DOUBLE_EQ(b.plate.l, 10 + 40 + 0);

    /* version 1: the concrete keeps its initial class */
    std::string v1 = " 1\n" + Plate_Block(20, 300, 400) + " 0.5 0 20 0 40 0 10 250\n";
    Init_TStub_Compression(&b);
    ASSERT_EQ(Block_Read(Read_TStub_Compression, v1, &b), 0);
    EXPECT_EQ(b.concrete.grade_index, 7);

    std::string v3 = text;
    v3[1] = '3';
    EXPECT_EQ(Block_Read(Read_TStub_Compression, v3, &b), 1);
}

/* The design strength of the concrete takes the annex's α_cc: the German
   annex's 0.85 against the recommended 1.0. Base plate of the default with
   a given ratio A_c1/A_c0 = 2.25 (root 1.5), so that f_jd follows f_cd
   directly: f_cd = α_cc·20/1.5, f_jd = 2/3·f_cd·1.5,
   c = 20·√(235/(3·f_jd·1.0)) above c1 = 40, c2 = 400 - 10 - 40 = 350 cut to c,
   b_eff = 40 + 10 + c, l_eff = b_p = 250, F_c,Rd = f_jd·b_eff·l_eff. */
TEST_F(CompressionTest, ConcreteStrengthTakesTheAnnexAlphaCc)
{
    struct Case { double alpha_cc; const char* f_cd; };
    const Case CASES[] = { { 1.0, " = 13.33 N/mm²" }, { 0.85, " = 11.33 N/mm²" } };
    for (const Case& k : CASES) {
        Get_NAD_EC2_Params()->alpha_cc = k.alpha_cc;
        const double f_cd = k.alpha_cc * 20 / 1.5;
        const double f_jd = 2.0 / 3.0 * f_cd * 1.5;
        const double c = 20 * sqrt(235 / (3 * f_jd * 1.0));
        const double b_eff = 40 + 10 + c;
        r.alpha = 2.25;
        r.F_c_Ed = 200e3;
        CaptureStream out;
        EXPECT_EQ(Check_TStub_Compression(&r, out.Stream(), 2, 0), 0);
        EXPECT_NEAR(r.c, c, 1e-6) << k.alpha_cc;
        EXPECT_NEAR(r.b_eff, b_eff, 1e-6) << k.alpha_cc;
        EXPECT_NEAR(r.F_c_Rd, f_jd * b_eff * 250, 1e-3) << k.alpha_cc;
        EXPECT_NEAR(r.U, 200e3 / (f_jd * b_eff * 250), 1e-6) << k.alpha_cc;
        const std::string text = out.Text();
        EXPECT_TRUE(Contains(text, k.f_cd)) << text;
    }
}

}  // namespace
}  // namespace tstub_module_tstub_compression_test

/* The compute-and-print driver: chapters of the switched-on checks, the
   result chapter with its tolerance verdict and the standards. */
#include "module_fixture.h"
#include "support/print_capture.h"

#include <cmath>
#include <vector>

namespace tstub_module_fwt_compute_test {
namespace {

class DriverTest : public ::testing::Test {
protected:
    FastenerWeldTStubRecord r;
    void SetUp() override
    {
        Reset_Messages();
        Fastener_Weld_TStub_Init(&r);
        Fastener_Weld_TStub_Defaults(&r);
    }
    void TearDown() override
    {
        PrintControl_Defaults(&r.print);
        Set_Edition(EDITION_2010);
    }
    std::string Print()
    {
        CaptureStream out;
        Fastener_Weld_TStub_Compute(&r, out.Stream());
        return out.Text();
    }
    /* Only the fastener and the compression check; the bolt (M20 10.9,
       A_s = 244.8 mm², γM2 = 1.25) in tension, plate 1 thick enough that
       punching does not govern, the base plate loaded to 100 kN. */
    void Tension_And_Base_Plate(double U_bolt)
    {
        r.weld_on = 0;
        r.tstub_on = 0;
        r.fastener.plate1.t = 30;
        r.fastener.plate2.t = 30;
        r.fastener.F_t_Ed = U_bolt * 0.9 * 1000 * 244.8 / 1.25;
        r.compression.F_c_Ed = 100e3;
    }
};

TEST_F(DriverTest, ChaptersInOrder)
{
    const std::string text = Print();
    const std::vector<std::string> headings = { "Schraubenverbindung", "Schweißverbindung",
                                                "T-Stummel mit Zugbeanspruchung", "T-Stummel mit Druckbeanspruchung",
                                                "Ergebnis", "Vorschriften" };
    size_t at = 0;
    for (const std::string& h : headings) {
        size_t found = text.find(h, at);
        ASSERT_NE(found, std::string::npos) << h;
        at = found + h.size();
    }
}

TEST_F(DriverTest, ToleranceDecidesAboveOne)
{
    Tension_And_Base_Plate(1.04);
    r.print.tolerance = 5;
    std::string text = Print();
    EXPECT_NEAR(r.U_max, 1.04, 0.0005);
    EXPECT_TRUE(Contains(text, std::string(Proof_Ok_Text()) + "╬r  (5% Toleranz)\n")) << text;
    r.print.tolerance = 3;
    text = Print();
    EXPECT_TRUE(Contains(text, Capacity_Not_Ensured_Text()));
    EXPECT_FALSE(Contains(text, "Toleranz"));
}

TEST_F(DriverTest, OneCheckHasNoResultChapter)
{
    r.fastener_on = r.weld_on = r.tstub_on = 0;
    EXPECT_FALSE(Contains(Print(), "Ergebnis"));
}

TEST_F(DriverTest, FailedFirstCheckKeepsUMaxNegative)
{
    r.fastener.plate1.t = 0;                /* the fastener connection cannot be checked */
    r.compression.F_c_Ed = 250e3;           /* a later, larger utilisation */
    Fastener_Weld_TStub_Compute(&r, nullptr);
    EXPECT_LT(r.U_max, -0.001);
    const std::string text = Print();
    EXPECT_TRUE(Contains(text, "Fehler - Schraubenverbindung"));
    EXPECT_TRUE(Contains(text, Capacity_Not_Ensured_Text()));
}

TEST_F(DriverTest, ConcreteStandardsOnlyWithCompressionAndAnchors)
{
    r.weld_on = r.tstub_on = 0;
    std::string text = Print();
    EXPECT_TRUE(Contains(text, "EN 1992-1-1, Eurocode 2"));
    EXPECT_FALSE(Contains(text, "EN 1992-4, Eurocode 2"));
    r.compression_on = 0;
    EXPECT_FALSE(Contains(Print(), "EN 1992-1-1, Eurocode 2"));
}

/* The extension row of two bolts checked for one bolt: its force is that
   of one bolt, its resistance half the T-stub's. Flange S235 t_f 20,
   b_p 250; m_x 25, e_x 50, e 40, w 100; HV M20 10.9 (prying always, standard
   method); γM0 1.05, γM2 1.20. Table 6.6 for the extension:
   cp = min(2π·25, π·25 + 100, π·25 + 2·40) = 157.08,
   nc = min(4·25 + 1.25·50, 40 + 2·25 + 0.625·50, 0.5·250, 0.5·100 + 2·25 +
   0.625·50) = 121.25 = l_eff; M_pl = 0.25·121.25·20²·235/1.05;
   n = min(50, 1.25·25) = 31.25; ΣF_t,Rd = 2·0.9·1000·244.8/1.20. Mode 2
   governs: F_T,Rd = (2·M_pl + n·ΣF_t,Rd)/(25 + n) = 300.49 kN. The same bolt
   force gives the same U with one bolt as with two; the row's force of two
   bolts carried by one doubles it. */
TEST_F(DriverTest, OneBoltInTheExtensionTakesHalfTheTStub)
{
    r.edition = 0;
    r.fastener_on = r.weld_on = r.compression_on = 0;
    r.partial_factors.take_from_annex = 0;
    r.partial_factors.annex.gamma_M0 = 1.05;
    r.partial_factors.annex.gamma_M2 = 1.20;
    r.partial_factors.annex.gamma_M7 = 1.10;
    TStub* t = &r.tstub;
    t->element_kind = TSTUB_EXTENSION;
    t->bolts_per_row = 2;
    t->rows = 1;
    t->flange.t = 20;
    t->flange.l = 250;
    Set_Default_Steel_Material(&t->flange.material);
    t->m1 = 25;
    t->e1 = 50;
    t->e = 40;
    t->w = 100;

    const double leff = 121.25;
    const double M_pl = 0.25 * leff * 20 * 20 * 235 / 1.05;
    const double n = 31.25, sum_Ft = 2 * 0.9 * 1000 * 244.8 / 1.20;
    const double F_T_Rd = (2 * M_pl + n * sum_Ft) / (25 + n);
    ASSERT_LT(F_T_Rd, std::fmin(4 * M_pl / 25, sum_Ft));

    struct Case { int one_bolt; double F_t_Ed, U; const char* line; };
    const Case CASES[] = {
        { 0, 60e3, 2 * 60e3 / F_T_Rd, "F\xCE\\T,Ed\xCEr = 2\xCE/.\xCErF\xCE\\t,Ed\xCEr = 120.0 kN" },
        { 1, 60e3, 1 * 60e3 / (F_T_Rd / 2), "F\xCE\\T,Rd\xCEr/2 = 150.24 kN" },
        { 1, 120e3, 1 * 120e3 / (F_T_Rd / 2), "F\xCE\\T,Ed\xCEr = 1\xCE/.\xCErF\xCE\\t,Ed\xCEr = 120.0 kN" },
    };
    for (const Case& c : CASES) {
        t->one_bolt_in_extension = c.one_bolt;
        t->F_t_Ed[0] = c.F_t_Ed;
        const std::string text = Print();
        EXPECT_NEAR(t->F_T_Rd, F_T_Rd, 1.0) << text;
        EXPECT_NEAR(t->U, c.U, 1e-4) << c.one_bolt << " " << c.F_t_Ed << "\n" << text;
        EXPECT_TRUE(Contains(text, c.line)) << c.line << "\n" << text;
        EXPECT_EQ(Contains(text, "Nachweis f\x81r nur eine Schraube im \x9A" "berstand"), c.one_bolt == 1);
    }
}

}  // namespace
}  // namespace tstub_module_fwt_compute_test

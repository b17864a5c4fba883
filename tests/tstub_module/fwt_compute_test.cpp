/* The compute-and-print driver: chapters of the switched-on checks, the
   result chapter with its tolerance verdict and the standards. */
#include "module_fixture.h"
#include "support/print_capture.h"

#include <vector>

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

/* Forms and sketches of the stand-alone component on the headless screen:
   unit conversions, value callbacks and the fitted base-plate sketch. */
#include "module_fixture.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"
#include "tstub_module/tstub_forms.h"

#include <cstring>
#include <vector>

namespace tstub_module_forms_test {
namespace {

TEST(WeldFormConversion, TotalForceOverEffectiveLength)
{
    WeldConnection w;
    Init_Weld_Connection(&w);
    Set_Weld_Record_Defaults(&w.weld);
    w.weld.weld_type = WELD_FILLET;
    w.weld.a = 4;
    w.weld.l_w = 130;                   /* l_eff = 130 - 2·4 = 122 mm */
    w.weld.full_length = 0;
    w.N_Ed = 5000;                      /* N */
    w.M_perp_Ed = 2000;                 /* N·m */
    Fastener_Weld_TStub_Weld_Record_To_Form(&w);
    EXPECT_DOUBLE_EQ(w.N_Ed, 5);
    EXPECT_DOUBLE_EQ(w.M_perp_Ed, 2);
    w.F_w_Ed_given = 10;                /* typed: 10 kN in total */
    w.options = 0;
    Fastener_Weld_TStub_Weld_Form_To_Record(&w);
    EXPECT_NEAR(w.F_w_Ed_given, 10e6 / 122, 1e-6);
    EXPECT_EQ(w.options, WELD_OPTION_ECCENTRICITY);     /* always written back */
    Fastener_Weld_TStub_Weld_Record_To_Form(&w);
    EXPECT_NEAR(w.F_w_Ed_given, 10, 1e-9);

    w.weld.l_w = 0;                     /* no length: per metre, kN/m <-> N/m */
    w.F_w_Ed_given = 3;
    Fastener_Weld_TStub_Weld_Form_To_Record(&w);
    EXPECT_DOUBLE_EQ(w.F_w_Ed_given, 3000);
}

/* The form converts forces and nothing else: a stored weld the geometry
   check would complete (a fillet angle of 0, which it takes as 90) comes
   back byte for byte; the computation derives what it needs itself. */
TEST(WeldFormConversion, TheStoredWeldComesBackAsStored)
{
    WeldConnection w;
    Init_Weld_Connection(&w);
    Set_Weld_Record_Defaults(&w.weld);
    w.weld.weld_type = WELD_FILLET;
    w.weld.angle = 0.0;
    w.weld.a = 5.0;
    w.weld.l_w = 150.0;
    unsigned char before[sizeof w.weld];
    memcpy(before, &w.weld, sizeof before);
    Fastener_Weld_TStub_Weld_Record_To_Form(&w);
    Fastener_Weld_TStub_Weld_Form_To_Record(&w);
    EXPECT_DOUBLE_EQ(w.weld.angle, 0.0);
    EXPECT_EQ(memcmp(before, &w.weld, sizeof before), 0);
}

TEST(CompressionFormValues, JointCoefficientAndForceUnits)
{
    struct Case { double typed, stored; };
    static const Case CASES[] = { { 0, 2.0 / 3.0 }, { 0.005, 2.0 / 3.0 }, { 0.01, 0.01 }, { 5, 5 } };
    for (const Case& c : CASES) {
        double v = c.typed;
        Fastener_Weld_TStub_Clamp_Joint_Coefficient(&v);
        EXPECT_DOUBLE_EQ(v, c.stored) << c.typed;
    }
    char shown[16];
    snprintf(shown, sizeof shown, "%6.4f", 2.0 / 3.0);
    EXPECT_STREQ(shown, "0.6667");

    CompressionTStub r;
    Init_TStub_Compression(&r);
    r.F_c_Ed = 200e3;
    Fastener_Weld_TStub_Compression_Record_To_Form(&r);
    EXPECT_DOUBLE_EQ(r.F_c_Ed, 200);
    Fastener_Weld_TStub_Compression_Form_To_Record(&r);
    EXPECT_DOUBLE_EQ(r.F_c_Ed, 200e3);
}

TEST(UtilisationText, VerdictAndLimits)
{
    struct Case { double U; const char* text; };
    static const Case CASES[] = {
        { 1.0, "1.000  \xF3 1  ok" }, { 1.25, "1.250  > 1  nicht ok !!" },
        { 0.005, "XXXXXX" }, { 999.95, "XXXXXX" },
    };
    for (const Case& c : CASES) {
        char text[64];
        int colour;
        Fastener_Weld_TStub_Utilisation_Text(c.U, text, sizeof text, &colour);
        EXPECT_STREQ(text, c.text) << c.U;
    }
}

class CompressionSketchTest : public ::testing::Test {
protected:
    CompressionTStub r;
    void SetUp() override
    {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
        Init_TStub_Compression(&r);
        r.plate.t = 20, r.plate.b = 250, r.plate.l = 400;
        r.c1 = 40, r.c2 = 0, r.t_s = 10, r.b_s = 250;
    }
    void TearDown() override
    {
        Exit_Grafik_Mode();
        kwvtest::Reset();
    }
    bool Has_Rect(int x0, int y0, int x1, int y1, int colour)
    {
        for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
            if (c.name == "pxRect" && c.args == std::vector<int>{ x0, y0, x1, y1 } && c.colour == colour)
                return true;
        return false;
    }
};

TEST_F(CompressionSketchTest, DefaultRecordIsWidthLimited)
{
    /* E = l_p = 400, H = 2.2·20 = 44: s_w = (500 - 20)/400 = 1.2 < s_h =
       (350 - 20)/44; bottom y0 + trunc(20 + 44·1.2) = y0 + 72; C = 40·1.2 =
       48, F = 350·1.2 = 420, K = 24·1.2 -> 29, T = 20·1.2 = 24 */
    const int x0 = 100, y0 = 200;
    Fastener_Weld_TStub_Compression_Sketch(x0, y0, x0 + 500, y0 + 350, &r);
    EXPECT_EQ(Fastener_Weld_TStub_Compression_Sketch_Height(), 72);
    EXPECT_TRUE(Has_Rect(x0 + 58, y0 + 10, x0 + 70, y0 + 39, Nearest_RGB_Color(213, 213, 255)));
    EXPECT_TRUE(Has_Rect(x0 + 10, y0 + 39, x0 + 490, y0 + 63, Nearest_RGB_Color(196, 196, 255)));
    EXPECT_TRUE(Has_Rect(x0, y0, x0 + 500, y0 + 72, GetKWVColor(-21)));
}

TEST_F(CompressionSketchTest, ErrorsAndEmptyPlateReportTheirHeight)
{
    r.t_s = 0;                                  /* input error: the two red lines */
    Fastener_Weld_TStub_Compression_Sketch(0, 0, 500, 350, &r);
    EXPECT_EQ(Fastener_Weld_TStub_Compression_Sketch_Height(), 60);
    int red_texts = 0;
    for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
        if (c.name == "pxText" && c.colour == Nearest_RGB_Color(255, 0, 0))
            red_texts++;
    EXPECT_EQ(red_texts, 2);

    /* a plate shorter than 1 mm passes the input check but gives nothing
       to draw (a length of 0 is already an input error) */
    r.t_s = 10;
    r.plate.l = 0.5;
    const size_t calls = kwvtest::Draw_Calls().size();
    Fastener_Weld_TStub_Compression_Sketch(0, 0, 500, 350, &r);
    EXPECT_EQ(Fastener_Weld_TStub_Compression_Sketch_Height(), 0);
    EXPECT_EQ(kwvtest::Draw_Calls().size(), calls);
    r.plate.l = 0;
    Fastener_Weld_TStub_Compression_Sketch(0, 0, 500, 350, &r);
    EXPECT_EQ(Fastener_Weld_TStub_Compression_Sketch_Height(), 60);
}

class WeldSketchTest : public ::testing::Test {
protected:
    WeldConnection w;
    void SetUp() override
    {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
        Init_Weld_Connection(&w);
        Set_Weld_Record_Defaults(&w.weld);
        w.weld.weld_type = WELD_FILLET;
        w.weld.a = 4;
        w.weld.l_w = 100;
        w.weld.angle = 90;
        w.plate1.t = 10;
        w.plate2.t = 16;
    }
    void TearDown() override
    {
        Exit_Grafik_Mode();
        kwvtest::Reset();
    }
    bool Has_Frame(int x0, int y0, int x1, int y1)
    {
        for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
            if (c.name == "pxRect" && c.args == std::vector<int>{ x0, y0, x1, y1 } && c.colour == GetKWVColor(-21))
                return true;
        return false;
    }
};

TEST_F(WeldSketchTest, FramesFittedToTheJoint)
{
    struct Case { int type; double angle, slot_d, slot_l, a, t1; int full; int right, height; };
    static const Case CASES[] = {
        /* fillet a 4 at 90°: W = 2·max(1.5·10, 1.2·4·√2) + 16/sin 90° = 46, H = 10 + 15 = 25;
           s = (200 - 20)/25 = 7.2 < 480/46: right edge 20 + 46·7.2 = 351 */
        { WELD_FILLET, 90, 0, 0, 4, 10, 0, 351, 200 },
        /* butt weld in line: thicker plate 16 first, W = 2·1.5·16 = 48, H = 16;
           s = 480/48 = 10 < 180/16: bottom 20 + 16·10 = 180 (fully penetrated) */
        { WELD_BUTT, 0, 0, 0, 4, 10, 1, 500, 180 },
        /* slot weld d 20 (>= 4·t1 = 20), l 60: W = 60 + 3·20 = 120, H = 40;
           s = 480/120 = 4: bottom 20 + 160 */
        { WELD_SLOT, 0, 20, 60, 6, 5, 0, 500, 180 },
    };
    for (const Case& c : CASES) {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        w.weld.weld_type = c.type;
        w.weld.angle = c.angle;
        w.weld.slot_d = c.slot_d;
        w.weld.slot_l = c.slot_l;
        w.weld.a = c.a;
        w.weld.full_penetration = c.full;
        w.plate1.t = c.t1;
        Fastener_Weld_TStub_Weld_Sketch(10, 20, 510, 220, &w);
        EXPECT_EQ(Fastener_Weld_TStub_Weld_Sketch_Height(), c.height) << c.type;
        EXPECT_TRUE(Has_Frame(10, 20, 10 + c.right, 20 + c.height)) << c.type;
    }
}

TEST_F(WeldSketchTest, InvalidWeldShowsErrorLines)
{
    w.plate1.t = 0;
    Fastener_Weld_TStub_Weld_Sketch(0, 0, 500, 200, &w);
    EXPECT_EQ(Fastener_Weld_TStub_Weld_Sketch_Height(), 60);
}

}  // namespace
}  // namespace tstub_module_forms_test

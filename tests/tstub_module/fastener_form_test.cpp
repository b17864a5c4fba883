/* The fastener connection form and its sketch: display units, the value
   callback of the clamping degree, the plate helper of the sketches, and
   the sketch's error display and its leaving the record as it found it. */
#include "module_fixture.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"
#include "tstub_module/tstub_forms.h"

#include <cmath>
#include <string>

namespace tstub_module_fastener_form_test {
namespace {

TEST(FastenerFormConversion, UnitsCategoriesAndOptionBits)
{
    FastenerConnection c;
    Init_Fastener_Connection(&c);
    Set_Fastener_Record_Defaults(&c.fastener);
    c.fastener.kind = FASTENER_BOLT;
    c.F_v_Ed = 40000, c.F_v_Ed_ser = 30000, c.F_v_Ed_sum = 160000;
    c.F_t_Ed = 25000, c.F_t_Ed_ser = 20000, c.V_eff_Ed = 90000, c.N_Ed = 70000;   /* N */
    c.A_net = 1234;                                                                  /* mm² */
    c.tension_category = TENSION_CATEGORY_E;
    c.options = FC_THREAD_IN_SHEAR_PLANE | FC_NO_CHECK_PLATE2 | FC_NO_CHECK_PLATE1 | 0x200 | 0x20000;
    c.bolts_per_row = 3;
    c.eye_bar_option = 0;
    Fastener_Weld_TStub_Fastener_Record_To_Form(&c);
    EXPECT_EQ(c.tension_category, 2);                   /* E 5 -> 2 */
    const double shown[7] = { c.F_v_Ed, c.F_v_Ed_ser, c.F_v_Ed_sum, c.F_t_Ed, c.F_t_Ed_ser, c.V_eff_Ed, c.N_Ed };
    const double kN[7] = { 40, 30, 160, 25, 20, 90, 70 };
    for (int i = 0; i < 7; i++)
        EXPECT_DOUBLE_EQ(shown[i], kN[i]) << i;
    EXPECT_DOUBLE_EQ(c.A_net, 12.34);                   /* cm² */

    c.tension_category = 1;                             /* D chosen on the form */
    c.F_t_Ed = 12.5;
    Fastener_Weld_TStub_Fastener_Form_To_Record(&c);
    EXPECT_EQ(c.tension_category, TENSION_CATEGORY_D);
    EXPECT_DOUBLE_EQ(c.F_t_Ed, 12500);
    EXPECT_DOUBLE_EQ(c.F_v_Ed, 40000);
    EXPECT_NEAR(c.A_net, 1234, 1e-9);
    EXPECT_EQ(c.bolts_per_row, 3);
    EXPECT_EQ(c.eye_bar_option, 0);
    /* rebuilt from the form flags: result flags cleared, eye bar 1 only for pins */
    EXPECT_EQ(c.options, (unsigned)(FC_THREAD_IN_SHEAR_PLANE | FC_NO_CHECK_PLATE2));

    c.fastener.kind = FASTENER_PIN;
    c.options = FC_NO_CHECK_PLATE1;
    c.eye_bar_option = 2;                               /* option B */
    c.tension_category = 0;
    Fastener_Weld_TStub_Fastener_Record_To_Form(&c);
    EXPECT_EQ(c.tension_category, 0);
    Fastener_Weld_TStub_Fastener_Form_To_Record(&c);
    EXPECT_EQ(c.options, (unsigned)FC_NO_CHECK_PLATE1);
    EXPECT_EQ(c.eye_bar_option, 2);
}

TEST(FastenerFormValues, ClampingDegreeHeldBetweenOneAndTwo)
{
    struct Case { double typed, kept; };
    static const Case CASES[] = { { 0.5, 1 }, { -3, 1 }, { 1, 1 }, { 1.5, 1.5 }, { 2, 2 }, { 2.5, 2 } };
    for (const Case& c : CASES) {
        double v = c.typed;
        EXPECT_EQ(Clamp_One_To_Two(&v), &v);
        EXPECT_DOUBLE_EQ(v, c.kept) << c.typed;
    }
    double nan = std::nan("");
    Clamp_One_To_Two(&nan);
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(Clamp_One_To_Two(nullptr), nullptr);
}

class FastenerSketchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
    }
    void TearDown() override
    {
        Exit_Grafik_Mode();
        kwvtest::Reset();
    }
    int Count(const char* name, int colour = -1)
    {
        int n = 0;
        for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
            if (c.name == name && (colour < 0 || c.colour == colour))
                n++;
        return n;
    }
    bool Has_Rect(int x0, int y0, int x1, int y1, int colour)
    {
        for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
            if (c.name == "pxRect" && c.args == std::vector<int>{ x0, y0, x1, y1 } && c.colour == colour)
                return true;
        return false;
    }
};

TEST_F(FastenerSketchTest, PlateSectionAtHole)
{
    const int fill = Nearest_RGB_Color(213, 213, 255);
    /* hole 17 wide at x 100: right part from trunc(108.5) = 108 to 100 + 40,
       left part from 100 - 30 to trunc(91.5) = 91 */
    Draw_Plate_Section_At_Hole(100, 50, 17, 10, 30, 40, fill);
    EXPECT_TRUE(Has_Rect(108, 50, 140, 60, fill));
    EXPECT_TRUE(Has_Rect(70, 50, 91, 60, fill));
    EXPECT_EQ(Count("pxRect"), 2);
    kwvtest::Reset();
    Draw_Plate_Section_At_Hole(100, 50, 17, 0, 30, 40, fill);
    EXPECT_EQ(Count("pxRect"), 0);
}

TEST_F(FastenerSketchTest, ErrorLinesAndRecordLeftInDisplayUnits)
{
    FastenerWeldTStubRecord r;
    Fastener_Weld_TStub_Init(&r);
    Fastener_Weld_TStub_Defaults(&r);
    Link_Fastener_Connection_Options(&r);
    FastenerConnection* c = &r.fastener;
    Fastener_Weld_TStub_Fastener_Record_To_Form(c);
    const double F = c->F_v_Ed;
    const int category = c->tension_category;
    Fastener_Weld_TStub_Fastener_Sketch(0, 0, 500, 200, c);
    const int h = Fastener_Weld_TStub_Fastener_Sketch_Height();
    EXPECT_GT(h, 20);
    EXPECT_LE(h, 200);
    EXPECT_EQ(Count("pxText", Nearest_RGB_Color(255, 0, 0)), 0);
    EXPECT_DOUBLE_EQ(c->F_v_Ed, F);                     /* kN again after painting */
    EXPECT_EQ(c->tension_category, category);

    c->plate1.t = -5;                                   /* input error: the two red lines */
    Fastener_Weld_TStub_Fastener_Sketch(0, 0, 500, 200, c);
    EXPECT_EQ(Fastener_Weld_TStub_Fastener_Sketch_Height(), 60);
    EXPECT_EQ(Count("pxText", Nearest_RGB_Color(255, 0, 0)), 2);
}

/* The long-joint tick lives for the run and is undetermined (-1) until the
   first record-to-form conversion: each case runs in a fresh process (a
   death-test child), so that it sees the tick as the run starts. The
   first converted record decides it (L_j above 0.001 mm: ticked); later
   records do not change it; form-to-record clears L_j only with the tick
   off, and rebuilds the option bits without touching L_j. */
static void Long_Joint_Run(double first_L_j, int convert_first, double later_L_j)
{
    FastenerConnection c;
    Init_Fastener_Connection(&c);
    Set_Fastener_Record_Defaults(&c.fastener);
    c.p1 = 70;
    c.options = FC_THREAD_IN_SHEAR_PLANE | 0x200 | 0x20000;
    c.L_j = first_L_j;
    if (convert_first) {
        Fastener_Weld_TStub_Fastener_Record_To_Form(&c);
        Fastener_Weld_TStub_Fastener_Form_To_Record(&c);
    } else {
        Fastener_Weld_TStub_Fastener_Form_To_Record(&c);       /* before any record-to-form */
    }
    const double first = c.L_j;
    /* a later record of another L_j */
    c.L_j = later_L_j;
    Fastener_Weld_TStub_Fastener_Record_To_Form(&c);
    Fastener_Weld_TStub_Fastener_Form_To_Record(&c);
    fprintf(stderr, "L_j %g then %g, options 0x%x\n", first, c.L_j, c.options);
    exit(0);
}

TEST(FastenerFormConversion, LongJointTickDecidedByTheFirstConversion)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    /* first record 600 mm: ticked, L_j kept; a later 450 mm is kept too */
    EXPECT_EXIT(Long_Joint_Run(600, 1, 450), ::testing::ExitedWithCode(0), "L_j 600 then 450, options 0x8\n");
    /* first record without a long joint: not ticked; the later record's
       450 mm is cleared on the way back */
    EXPECT_EXIT(Long_Joint_Run(0, 1, 450), ::testing::ExitedWithCode(0), "L_j 0 then 0, options 0x8\n");
    /* the limit: 0.001 mm is no long joint, 0.0011 mm is one */
    EXPECT_EXIT(Long_Joint_Run(0.001, 1, 450), ::testing::ExitedWithCode(0), "L_j 0 then 0, options 0x8\n");
    EXPECT_EXIT(Long_Joint_Run(0.0011, 1, 450), ::testing::ExitedWithCode(0), "L_j 0.0011 then 450, options 0x8\n");
    /* undetermined: form-to-record before any record-to-form keeps L_j
       (and rebuilds the option bits from the initial, clear form flags);
       the following first record-to-form decides the tick */
    EXPECT_EXIT(Long_Joint_Run(600, 0, 450), ::testing::ExitedWithCode(0), "L_j 600 then 450, options 0x0\n");
    EXPECT_EXIT(Long_Joint_Run(600, 0, 0), ::testing::ExitedWithCode(0), "L_j 600 then 0, options 0x0\n");
}

/* The form shows the result flags the last check left: a failed geometry
   and a too short thread engagement, each in red beside the utilisation;
   option bits of the same value are input, not results. */
TEST(FastenerFormResults, ResultFlagsOfTheLastCheck)
{
    struct Case { unsigned status, options; bool geometry, thread; };
    static const Case CASES[] = {
        { 0, 0, false, false },
        { FC_STATUS_EYE_BAR | FC_STATUS_ERROR, 0, true, false },
        { FC_STATUS_THREAD | FC_STATUS_ERROR, 0, false, true },
        { FC_STATUS_EYE_BAR | FC_STATUS_THREAD, 0, true, true },
        { 0, 0x200 | 0x20000, false, false },
    };
    for (const Case& k : CASES) {
        kwvtest::Reset();
        const int view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        FastenerConnection c;
        Init_Fastener_Connection(&c);
        Set_Fastener_Record_Defaults(&c.fastener);
        c.fastener.kind = FASTENER_BOLT;
        c.forces_given = 1;
        c.U_max = 0.5;
        c.status = k.status;
        c.options = k.options;
        int y = 40;
        Fastener_Weld_TStub_Fastener_Form(&c, view, 10, &y, 20, 10, 1200, 1);
        bool geometry = false, thread = false;
        for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next) {
            if (it->kind != VIEW_CAPTION || !it->text)
                continue;
            geometry = geometry || std::string(it->text) == "Geometrie !!";
            thread = thread || std::string(it->text) == "Einschraubtiefe !!";
        }
        EXPECT_EQ(geometry, k.geometry) << k.status << " " << k.options;
        EXPECT_EQ(thread, k.thread) << k.status << " " << k.options;
        Free_All_View_Areas();
        Exit_Grafik_Mode();
    }
    kwvtest::Reset();
}

}  // namespace
}  // namespace tstub_module_fastener_form_test

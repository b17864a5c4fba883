/* Print-list figures of the two T-stubs: which blocks are written, the scale
   title, and the layout choices read from the records. */
#include "module_fixture.h"
#include "support/print_capture.h"

namespace tstub_module_figures_test {
namespace {

static int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        n++;
    return n;
}

/* The T-stub of the component's default record: a column flange row with
   e 50, e1 60, m 30, m1 25, t_f 20, flange length 140 and M20 10.9 bolts. */
static void Default_TStub(TStub* t)
{
    Init_TStub(t);
    t->single_row = 1;
    t->e = 50, t->e1 = 60, t->m = 30, t->m1 = 25;
    t->flange.t = 20;
    t->flange.l = 140;
    Set_Fastener_Record_Defaults(&t->bolts);
}

class FigureTest : public ::testing::Test {
protected:
    TStub t;
    PrintCapture out;
    void SetUp() override
    {
        Reset_Messages();
        Default_TStub(&t);
    }
    std::string Both_Views(double scale)
    {
        Plot_TStub_Figure(&t, out.Stream(), scale, 1);
        Plot_TStub_Figure(&t, out.Stream(), scale, 0);
        return out.Text();
    }
};

TEST_F(FigureTest, FixedScaleTitlesOnlyTheSection)
{
    std::string text = Both_Views(10);
    ASSERT_EQ(Count(text, "#SHOWGRAFIC"), 2) << text;
    const size_t plan = text.find("#SHOWGRAFIC", text.find("#SHOWGRAFIC") + 1);
    EXPECT_EQ(Count(text.substr(0, plan), "Maßstab 1:10.0"), 1);
    EXPECT_EQ(Count(text.substr(plan), "Maßstab"), 0);
}

TEST_F(FigureTest, AutomaticScaleHasNoTitle)
{
    for (double scale : { 0.0, 0.0005 }) {
        PrintCapture o;
        Plot_TStub_Figure(&t, o.Stream(), scale, 1);
        EXPECT_EQ(Count(o.Text(), "#SHOWGRAFIC"), 1);
        EXPECT_EQ(Count(o.Text(), "Maßstab"), 0) << scale;
    }
}

/* 0.001 is the smallest fixed scale nobody asks for: the figures treat it
   as automatic, as the connection figures of the same list do, instead of
   magnifying the T-stub a hundredfold. */
TEST_F(FigureTest, ScaleOfOneThousandthIsAutomatic)
{
    const std::string automatic = Both_Views(0.0);
    PrintCapture o;
    Plot_TStub_Figure(&t, o.Stream(), 0.001, 1);
    Plot_TStub_Figure(&t, o.Stream(), 0.001, 0);
    EXPECT_EQ(o.Text(), automatic);

    CompressionTStub r;
    Init_TStub_Compression(&r);
    r.plate.t = 20, r.plate.b = 250, r.plate.l = 400;
    r.c1 = 40, r.t_s = 10, r.b_s = 250, r.c2 = 0.05;
    PrintCapture fitted, thousandth;
    Plot_Base_Plate_Figure(&r, fitted.Stream(), 0.0);
    Plot_Base_Plate_Figure(&r, thousandth.Stream(), 0.001);
    EXPECT_EQ(thousandth.Text(), fitted.Text());
    EXPECT_FALSE(Contains(thousandth.Text(), "Maßstab"));
}

TEST_F(FigureTest, GivenLengthsHaveNoPlanAndInvalidTStubNoBlock)
{
    t.lengths_given = 1;
    t.sum_leff_1 = t.sum_leff_2 = 200;
    EXPECT_EQ(Count(Both_Views(0), "#SHOWGRAFIC"), 1);

    PrintCapture o;
    Default_TStub(&t);
    t.flange.t = 0;                         /* fails the dimension check */
    Plot_TStub_Figure(&t, o.Stream(), 0, 1);
    Plot_TStub_Figure(&t, o.Stream(), 0, 0);
    EXPECT_EQ(o.Text(), "");
}

TEST_F(FigureTest, SingleRowDrawsAxisLineInsteadOfRowNumbers)
{
    /* pen 3 in grey (110, 110, 110) draws the bolt axis of a single row;
       rows 2..n are numbered on every bolt */
    Plot_TStub_Figure(&t, out.Stream(), 0, 0);
    std::string single = out.Text();
    EXPECT_EQ(Count(single, " 4 3\n50 110 110 110\n 1 "), 1);
    EXPECT_EQ(Count(single, "«1»"), 0);

    PrintCapture o;
    t.rows = 3;
    t.p = 70;
    t.single_row = 0;
    Plot_TStub_Figure(&t, o.Stream(), 0, 0);
    std::string rows = o.Text();
    EXPECT_EQ(Count(rows, "50 110 110 110\n 1 "), 0);
    EXPECT_EQ(Count(rows, "«3»"), 2);      /* two bolts in row 3 */
}

class BasePlateFigureTest : public ::testing::Test {
protected:
    CompressionTStub r;
    void SetUp() override
    {
        Reset_Messages();
        Init_TStub_Compression(&r);
        r.plate.t = 20, r.plate.b = 250, r.plate.l = 400;
        r.c1 = 40, r.t_s = 10, r.b_s = 250;
    }
};

TEST_F(BasePlateFigureTest, LayoutFollowsSecondProjection)
{
    /* at scale 1:10 (factor 0.01 cm/mm) the plate is a filled rectangle
       " 24" record; base-plate mode: x from 0 to l_p = 400 mm -> 4 cm;
       flange mode: b_eff = c1 + t_s + c2 wide, centred in
       W = c1 + c2 + t_s */
    PrintCapture base;
    r.c2 = 0.05;
    Plot_Base_Plate_Figure(&r, base.Stream(), 10);
    EXPECT_TRUE(Contains(base.Text(), "Maßstab 1:10.0"));
    EXPECT_TRUE(Contains(base.Text(), "«400»"));    /* l_p dimensioned */
    EXPECT_TRUE(Contains(base.Text(), "«350»"));    /* l_p - c1 - t_s right of the column plate */

    PrintCapture flange;
    r.c2 = 30;      /* flange layout from 0.1 on; the input check asks c2 >= 1 */
    r.b_eff = r.c1 + r.t_s + r.c2;
    Plot_Base_Plate_Figure(&r, flange.Stream(), 0);
    EXPECT_FALSE(Contains(flange.Text(), "Maßstab"));
    EXPECT_TRUE(Contains(flange.Text(), "«80»"));  /* b_eff = 40 + 10 + 30 */
    EXPECT_FALSE(Contains(flange.Text(), "«400»"));

    PrintCapture invalid;
    r.t_s = 0;
    Plot_Base_Plate_Figure(&r, invalid.Stream(), 0);
    EXPECT_EQ(invalid.Text(), "");
}

}  // namespace
}  // namespace tstub_module_figures_test

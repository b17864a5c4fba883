#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"
#include "sketches/plotweld.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_plotweld_test {
namespace {

namespace {

const double SQ = 1.4142135623730951;

/* The points of a record after its code and count. */
std::vector<double> Points(const std::string& record)
{
    return Record_Numbers(record, 2);
}

void Expect_Points(const std::string& record, const std::vector<double>& want)
{
    std::vector<double> got = Points(record);
    ASSERT_EQ(got.size(), want.size()) << record;
    for (size_t i = 0; i < got.size(); i++)
        EXPECT_NEAR(got[i], want[i], 1e-6) << record << " value " << i;
}

WeldRecord Weld(int type, double a, double angle)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    w.weld_type = type;
    w.a = a;
    w.angle = angle;
    w.penetration = 0;
    w.full_penetration = 0;
    return w;
}

/* dimension lines carry the text height record 2.1 x 0.1 */
size_t Dimensions(const std::string& text)
{
    return Records(text, " 13 0.210000").size();
}

class PlotWeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Plot_Palette();
        Begin_Graphic(out.Stream(), -200, -200, 200, 200, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
    }
    StreamCapture out;
};

} // namespace

TEST_F(PlotWeld, RightAngledDoubleFilletShowsOneThroat)
{
    /* a 5 at 90 degrees on a 10 mm plate: foot -5..5, legs s = 5 / cos 45 = 5 sqrt 2 */
    WeldRecord w = Weld(WELD_FILLET, 5, 90);
    Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 0, 0, 10, 0);
    std::string text = out.Take();
    auto tri = Records(text, " 18 3 ");
    ASSERT_EQ(tri.size(), 2u);
    Expect_Points(tri[0], {-5, -5 * SQ, -5 - 5 * SQ, 0, -5, 0});
    Expect_Points(tri[1], {5, -5 * SQ, 5 + 5 * SQ, 0, 5, 0});
    EXPECT_EQ(Dimensions(text), 1u);
    EXPECT_EQ(text.substr(text.size() - 5), " 4 1\n");

    w.angle = 60;
    EXPECT_EQ(Dimensions(out.Take().empty() ? (Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 0, 0, 10, 0), out.Take())
                                             : std::string()),
              2u);
}

TEST_F(PlotWeld, ButtWeldsAndMissingSides)
{
    /* square butt, a 3 on 10 mm, both sides: a bevel from each face, each leg dimensioned */
    WeldRecord w = Weld(WELD_BUTT, 3, 0);
    Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 0, 0, 10, 0);
    std::string text = out.Take();
    auto tri = Records(text, " 18 3 ");
    ASSERT_EQ(tri.size(), 2u);
    Expect_Points(tri[0], {3, 0, 0, 0, 0, 3});
    EXPECT_EQ(Dimensions(text), 2u);

    /* full penetration: no dimension; the pen is left at 2 */
    w.full_penetration = 1;
    Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 0, 0, 10, 0);
    text = out.Take();
    EXPECT_EQ(Dimensions(text), 0u);
    EXPECT_EQ(Records(text, " 4 "), std::vector<std::string>{" 4 2"});

    /* one side only: the other weld as a bare outline when asked for */
    w.full_penetration = 0;
    Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 1, 0, 10, 0);
    EXPECT_EQ(Records(out.Take(), " 18 3 ").size(), 1u);
    Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 1, 0, 10, 1);
    text = out.Take();
    EXPECT_EQ(Records(text, " 18 3 ").size(), 1u);
    EXPECT_GE(Records(text, " 1  ").size(), 6u);

    /* slot and plug welds draw no triangle */
    WeldRecord s = Weld(WELD_SLOT, 5, 90);
    Plot_Weld_Seam(nullptr, 10, 0, 0, &s, 0, 0, 10, 0);
    EXPECT_TRUE(Records(out.Take(), " 18 3 ").empty());
}

TEST_F(PlotWeld, ThickFillerMovesTheWeldsAndAddsEndWelds)
{
    /* g 10 exceeds sin 90 x 5 / cos 45 = 7.07: the welds stand on the filler at y - g */
    WeldRecord w = Weld(WELD_FILLET, 5, 90);
    Plot_Weld_Seam(nullptr, 10, 0, 0, &w, 0, 10, 10, 0);
    auto tri = Records(out.Take(), " 18 3 ");
    ASSERT_EQ(tri.size(), 4u);
    Expect_Points(tri[0], {-5, -10 - 5 * SQ, -5 - 5 * SQ, -10, -5, -10});
    /* end weld of legs sqrt 2 x 5 at the filler end, 2a beyond the foot */
    Expect_Points(tri[1], {-15, -5 * SQ, -15 + 5 * SQ, 0, -15, 0});
}

TEST_F(PlotWeld, Plates)
{
    /* in line: two rectangles 1.5 tm long, the pen left at 2 */
    WeldRecord b = Weld(WELD_BUTT, 5, 0);
    Plot_Welded_Plates(nullptr, 10, 0, 0, &b, 0, 0, 10, 12, 1, 2, -30, 0, 30);
    std::string text = out.Take();
    auto rects = Records(text, " 18 4 ");
    ASSERT_EQ(rects.size(), 2u);
    Expect_Points(rects[0], {-18, 0, -18, 10, 0, 10, 0, 0});
    Expect_Points(rects[1], {0, 0, 0, 12, 18, 12, 18, 0});

    /* at right angles: plate 1 reaches V = max(1.2 a / cos 45, 1.5 t1) beyond the foot */
    WeldRecord f = Weld(WELD_FILLET, 5, 90);
    Plot_Welded_Plates(nullptr, 10, 0, 0, &f, 0, 0, 10, 10, 1, 2, 0, -30, 30);
    text = out.Take();
    rects = Records(text, " 18 4 ");
    ASSERT_EQ(rects.size(), 2u);
    double V = 15;   /* 1.5 x 10 > 1.2 x 7.07 */
    Expect_Points(rects[0], {-5 - V, 0, -5 - V, 10, 5 + V, 10, 5 + V, 0});
    Expect_Points(rects[1], {-5, 0, 5, 0, 5, -V, -5, -V});
    EXPECT_EQ(text.substr(text.size() - 5), " 4 1\n");

    /* another weld type in line draws nothing but the pen */
    WeldRecord s = Weld(WELD_FILLET, 5, 0);
    Plot_Welded_Plates(nullptr, 10, 0, 0, &s, 0, 0, 10, 10, 1, 2, 0, 0, 0);
    EXPECT_EQ(out.Take(), " 4 2\n");
}

}  // namespace
}  // namespace sketches_plotweld_test

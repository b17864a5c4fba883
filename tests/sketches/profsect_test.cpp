#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"
#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_profsect_test {
namespace {

namespace {

const double PI = 3.14159265358979323846;
const double SQRT2 = 1.4142135623730951;

ProfileRecord Make_H(double h, double tw, double b, double tf, double r, int rolled, double a)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = PROFILE_H;
    p.h = h;
    p.t_w = tw;
    p.b_fo = p.b_fu = b;
    p.t_fo = p.t_fu = tf;
    p.rolled = rolled;
    p.r_o = p.r_u = r;
    p.r_2o = p.r_2u = 0;
    p.a_o = p.a_u = a;
    p.weld_kind_o = p.weld_kind_u = 0;
    p.d_w = rolled ? h - 2 * tf - 2 * r : h - 2 * tf - 2 * SQRT2 * a;
    p.y_s = p.z_s = p.y_M = p.z_M = 0;
    return p;
}

class ProfileSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Plot_Palette();
        Begin_Graphic(out.Stream(), -500, -500, 500, 500, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
        Clear_Profile_Plot_Params(&pp);
        pp.scale = 10;
        pp.fill = 3;
        pp.pen = 1;
        pp.outline = PLOT_BLACK;
    }
    std::string Draw(ProfileRecord* p, int flags = 0, int axes = 0, int dims = 0)
    {
        pp.profile = p;
        Plot_Profile_Section(&pp, out.Stream(), flags, axes, dims);
        return out.Take();
    }
    StreamCapture out;
    ProfilePlotParams pp;
};

} // namespace

TEST_F(ProfileSection, RolledSectionHas44PointsWithQuarterArcsAtTheRoots)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    std::string text = Draw(&p);
    auto fills = Records(text, " 18 44 ");
    ASSERT_EQ(fills.size(), 1u);
    std::vector<double> v = Record_Numbers(fills[0], 2);
    ASSERT_EQ(v.size(), 88u);
    /* outer corner, then the flange tip repeated five times */
    EXPECT_DOUBLE_EQ(v[0], -150);
    EXPECT_DOUBLE_EQ(v[1], 0);
    for (int i = 1; i <= 5; i++) {
        EXPECT_DOUBLE_EQ(v[2 * i], -150) << i;
        EXPECT_DOUBLE_EQ(v[2 * i + 1], 19) << i;
    }
    /* root fillet: from (-5.5 - 21, 19) over the 45-degree point to (-5.5, 19 + 21) */
    EXPECT_NEAR(v[12], -26.5, 1e-6);
    EXPECT_NEAR(v[13], 19, 1e-6);
    EXPECT_NEAR(v[16], -26.5 + 21 * sin(PI / 4), 1e-6);
    EXPECT_NEAR(v[17], 40 - 21 * cos(PI / 4), 1e-6);
    EXPECT_NEAR(v[20], -5.5, 1e-6);
    EXPECT_NEAR(v[21], 40, 1e-6);
    /* the right half mirrors the left one in reverse order */
    EXPECT_NEAR(v[86], 150, 1e-6);
    EXPECT_NEAR(v[87], 0, 1e-6);
    EXPECT_EQ(Records(text, " 1  ").size(), 44u);
    EXPECT_FALSE(Records(text, " 20  34").empty());
}

TEST_F(ProfileSection, WeldedSectionGetsJointLinesAndWedges)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 0, 0, 5);
    std::string text = Draw(&p);
    std::vector<double> v = Record_Numbers(Records(text, " 18 44 ")[0], 2);
    /* sharp root corner: the ends offset by the weld leg 5 sqrt 2, the corner three times */
    EXPECT_NEAR(v[12], -5.5 - 5 * SQRT2, 1e-6);
    EXPECT_NEAR(v[14], -5.5, 1e-6);
    EXPECT_NEAR(v[15], 19, 1e-6);
    EXPECT_NEAR(v[18], -5.5, 1e-6);
    EXPECT_NEAR(v[21], 19 + 5 * SQRT2, 1e-6);
    auto lines = Records(text, " 1  ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -5.500000 19.000000 5.500000 19.000000"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -5.500000 281.000000 5.500000 281.000000"), lines.end());
    auto wedges = Records(text, " 18 3 ");
    ASSERT_EQ(wedges.size(), 4u);
    /* top left: from angle pi, radius 5 sqrt 2: (-5.5 - 7.07, 19) and (-5.5, 19 + 7.07) */
    std::vector<double> w = Record_Numbers(wedges[0], 2);
    EXPECT_NEAR(w[2], -5.5 - 5 * SQRT2, 1e-6);
    EXPECT_NEAR(w[5], 19 + 5 * SQRT2, 1e-6);

    /* full penetration at the lower flange: its joint line stays, its wedges go */
    p.weld_kind_u = 1;
    text = Draw(&p);
    EXPECT_EQ(Records(text, " 18 3 ").size(), 2u);
    lines = Records(text, " 1  ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -5.500000 281.000000 5.500000 281.000000"), lines.end());
}

TEST_F(ProfileSection, QuarterTurnUsesExactValuesAndDropsAxesAndDimensions)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    pp.angle = 90;
    std::string text = Draw(&p, 0, 1, 1);
    std::vector<double> v = Record_Numbers(Records(text, " 18 44 ")[0], 2);
    /* (-150, 0) turned by minus a quarter: x' = y, y' = -x */
    EXPECT_NEAR(v[0], 0, 1e-6);
    EXPECT_DOUBLE_EQ(v[1], 150);
    EXPECT_TRUE(Records(text, " 9 ").empty());   /* no "S", no dimension text */
}

TEST_F(ProfileSection, NothingWithoutProfileStreamOrSize)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    pp.profile = &p;
    pp.scale = 0;
    EXPECT_EQ(Plot_Profile_Section(&pp, nullptr, 0, 0, 0), 0.0);
    p.b_fo = p.b_fu = 0.5;
    EXPECT_EQ(Plot_Profile_Section(&pp, out.Stream(), 0, 0, 0), 0.0);
    p.source = SOURCE_NONE;
    pp.scale = 10;
    EXPECT_EQ(Plot_Profile_Section(&pp, out.Stream(), 0, 0, 0), 10.0);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(ProfileSection, FillPatternByFillIndex)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    pp.fill = 0;
    EXPECT_FALSE(Records(Draw(&p), " 20  0").empty());
    pp.fill = 3;
    EXPECT_FALSE(Records(Draw(&p), " 20  34").empty());
    pp.fill = -1;
    std::string text = Draw(&p);
    EXPECT_TRUE(Records(text, " 18 44 ").empty());
    EXPECT_EQ(Records(text, " 1  ").size(), 44u);
}

TEST_F(ProfileSection, HollowSections)
{
    ProfileRecord tube;
    Profile_Init(&tube);
    tube.source = SOURCE_PARAMETRIC;
    tube.type = PROFILE_TUBE;
    tube.h = 88.9;
    tube.t_w = 5;
    /* arcs are written as their own records: two with the inner contour, one without */
    std::string with_inner = Draw(&tube);
    std::string outer_only = Draw(&tube, 2);
    EXPECT_LT(outer_only.size(), with_inner.size());

    ProfileRecord rect;
    Profile_Init(&rect);
    rect.source = SOURCE_PARAMETRIC;
    rect.type = PROFILE_RECTANGLE;
    rect.rolled = 1;
    rect.h = 200;
    rect.t_w = 8;
    rect.b_fo = 100;
    rect.t_fo = 8;
    rect.r_o = rect.r_u = 12;
    rect.r_2o = rect.r_2u = 4;
    std::string text = Draw(&rect);
    ASSERT_EQ(Records(text, " 18 41 ").size(), 1u);   /* outer 20, back to its start, inner 20 */
    EXPECT_EQ(Records(text, " 1  ").size(), 40u);
    std::vector<double> v = Record_Numbers(Records(text, " 18 41 ")[0], 2);
    EXPECT_NEAR(v[0], 50 - 12, 1e-6);                  /* first point (b/2 - r, 0) */
    EXPECT_NEAR(v[40], v[0], 1e-6);                    /* outer start again */
    EXPECT_NEAR(v[42], 50 - 8 - 4, 1e-6);              /* first inner point */
    EXPECT_NEAR(v[43], 8, 1e-6);

    text = Draw(&rect, 8);
    EXPECT_EQ(Records(text, " 18 20 ").size(), 1u);
    EXPECT_EQ(Records(text, " 1  ").size(), 20u);
}

TEST_F(ProfileSection, CentroidAndShearCentre)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    std::string text = Draw(&p, 0, 1, 0);
    /* the axis labels "z" and "y", then "S" */
    auto texts = Records(text, " 9 ");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[2].find("\xAE" "S\xAF"), std::string::npos);

    p.z_M = 20;
    texts = Records(Draw(&p, 0, 1, 0), " 9 ");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[3].find("\xAE" "M\xAF"), std::string::npos);

}

TEST_F(ProfileSection, Stiffeners)
{
    SteelPlate st;
    Init_Steel_Plate(&st);
    st.t = 10;
    st.b = 0;
    st.l = 0;
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    pp.stiffeners = 1;
    pp.stiffener = &st;
    pp.snipe = -1;
    std::string text = Draw(&p);
    auto polys = Records(text, " 18 12 ");
    ASSERT_EQ(polys.size(), 2u);
    std::vector<double> v = Record_Numbers(polys[0], 2);
    /* width 0: the outstand (300 - 11 - 0) / 2 = 144.5 from the web face; whole clear height 19..281 */
    EXPECT_NEAR(v[0], -5.5 - 144.5, 1e-6);
    EXPECT_NEAR(v[1], 19, 1e-6);
    EXPECT_NEAR(v[22], -5.5 - 144.5, 1e-6);
    EXPECT_NEAR(v[23], 281, 1e-6);
    /* the right one is the mirror image */
    std::vector<double> r = Record_Numbers(polys[1], 2);
    EXPECT_NEAR(r[0], 5.5 + 144.5, 1e-6);

    /* a narrower lower flange gives the outstand of the narrower one: (300 - 11 - 100) / 2 */
    p.b_fu = 200;
    v = Record_Numbers(Records(Draw(&p), " 18 12 ")[0], 2);
    EXPECT_NEAR(v[0], -5.5 - 94.5, 1e-6);
    p.b_fu = 300;

    /* length 100 on a clear height of 300, side 0: stands on the flange at y + h */
    ProfileRecord q = Make_H(338, 11, 300, 19, 21, 1, 0);
    st.l = 100;
    v = Record_Numbers(Records(Draw(&q), " 18 12 ")[0], 2);
    EXPECT_NEAR(v[1], 319 - 100, 1e-6);
    EXPECT_NEAR(v[23], 319, 1e-6);

    /* snipe 0 on a welded section with a = 5: corners cut by 1.5 * 5 sqrt 2 */
    ProfileRecord w = Make_H(300, 11, 300, 19, 0, 0, 5);
    st.l = 0;
    pp.snipe = 0;
    v = Record_Numbers(Records(Draw(&w), " 18 12 ")[0], 2);
    EXPECT_NEAR(v[2], -5.5 - 1.5 * 5 * SQRT2, 1e-6);
    EXPECT_NEAR(v[3], 19, 1e-6);
    EXPECT_NEAR(v[10], -5.5, 1e-6);
    EXPECT_NEAR(v[11], 19 + 1.5 * 5 * SQRT2, 1e-6);

    /* no fill: outlined only */
    pp.fill = -1;
    EXPECT_TRUE(Records(Draw(&w), " 18 12 ").empty());
}

TEST_F(ProfileSection, WebPlates)
{
    SteelPlate wp;
    Init_Steel_Plate(&wp);
    wp.t = 0;
    wp.b = 0;
    ProfileRecord p = Make_H(300, 11, 300, 19, 15, 1, 0);   /* d_w = 300 - 38 - 30 = 232 */
    pp.web_plates = 1;
    pp.web_plate = &wp;
    std::string text = Draw(&p);
    auto plates = Records(text, " 18 4 ");
    ASSERT_EQ(plates.size(), 1u);
    std::vector<double> v = Record_Numbers(plates[0], 2);
    /* thickness t_w, height d_w centred on it, starting c_a = 15 below the flange */
    EXPECT_NEAR(v[0], -5.5, 1e-6);
    EXPECT_NEAR(v[1], 19 + 15, 1e-6);
    EXPECT_NEAR(v[3], 19 + 15 + 232, 1e-6);
    EXPECT_NEAR(v[4], -5.5 - 11, 1e-6);

    /* 20 mm taller than d_w: set off by 15 (1 - cos(asin(10 / 15))) */
    wp.t = 8;
    wp.b = 252;
    pp.web_plates = 2;
    plates = Records(Draw(&p), " 18 4 ");
    ASSERT_EQ(plates.size(), 2u);
    v = Record_Numbers(plates[0], 2);
    double delta = 15 * (1 - cos(asin(10.0 / 15.0)));
    EXPECT_NEAR(v[0], -5.5 - delta, 1e-6);
    EXPECT_NEAR(v[1], 19 + 15 - 10, 1e-6);
    std::vector<double> r = Record_Numbers(plates[1], 2);
    EXPECT_NEAR(r[0], 5.5 + delta, 1e-6);
}

TEST(ProfileOutline, CompactCornersAndTurn)
{
    ProfileRecord p = Make_H(300, 11, 300, 19, 21, 1, 0);
    double x[50], y[50];
    int n = 0;
    double rx = 0, ry = 0;
    /* unrounded tips give one point: 2 (1 + 1 + 5 + 5 + 1 + 1) */
    Profile_Section_Outline(&p, 0, 0, 0, &rx, &ry, 0, &n, x, y, nullptr, nullptr);
    EXPECT_EQ(n, 28);
    EXPECT_DOUBLE_EQ(x[0], -150);
    Profile_Section_Outline(&p, 0, 0, 0, &rx, &ry, 90, &n, x, y, nullptr, nullptr);
    EXPECT_NEAR(x[0], 0, 1e-6);
    EXPECT_DOUBLE_EQ(y[0], 150);

    ProfileRecord tube;
    Profile_Init(&tube);
    tube.type = PROFILE_TUBE;
    tube.h = 100;
    tube.t_w = 10;
    Profile_Section_Outline(&tube, 0, 0, 1, &rx, &ry, 0, &n, x, y, nullptr, nullptr);
    EXPECT_EQ(n, 32);
    EXPECT_DOUBLE_EQ(x[0], 40);
}

TEST(ProfilePlotParams, ClearAndHeight)
{
    ProfilePlotParams pp;
    pp.scale = 3;
    pp.profile = reinterpret_cast<ProfileRecord*>(&pp);
    Clear_Profile_Plot_Params(&pp);
    EXPECT_EQ(pp.scale, 0.0);
    EXPECT_EQ(pp.profile, nullptr);
    Set_Profile_Plot_Height(5.9);
    Set_Profile_Plot_Height(5);
}

}  // namespace
}  // namespace sketches_profsect_test

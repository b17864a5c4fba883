#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "forms/weld_sub_form.h"
#include "sketches/screen_calls.h"

namespace forms_weld_drawing_test {
namespace {

namespace {

const double PI = 3.14159265358979323846;

double Degrees(double d)
{
    return d * PI / 180.0;
}

class WeldDrawing : public ScreenCalls {
protected:
    int green = 0;
    void SetUp() override
    {
        ScreenCalls::SetUp();
        green = Nearest_RGB_Color(196, 217, 196);
    }
    /* The weld triangles drawn since the mark, corners A, B, C. */
    std::vector<Pts> Triangles() const
    {
        std::vector<Pts> out;
        for (const kwvtest::DrawCall& c : Named("pxFill"))
            if (c.colour == green)
                out.push_back(Fill_Points(c));
        return out;
    }
    bool Has_Line(const std::vector<int>& l) const
    {
        for (const std::vector<int>& x : Lines())
            if (std::vector<int>(x.begin(), x.begin() + 4) == l)
                return true;
        return false;
    }
    /* Lines 1 px wide that are neither a triangle's side nor on its corners:
       dimensions and extension lines. */
    int Thin_Lines() const
    {
        int n = 0;
        for (const std::vector<int>& l : Lines())
            if (l[4] == 1)
                n++;
        return n;
    }
};

struct SeamCase {
    const char* what;
    int G, e, t2, f, w, type, full, side;
    double theta_deg;
    std::vector<Pts> triangles;
    std::vector<std::vector<int>> lines;   /* dimensions and extension lines that must be there */
};

/* X = 300, Y = 200, line width 2, labels on. T = trunc(t2 / sin(pi - theta)),
   the foot of plate 2 from XL = X - T / 2; fillet welds: V = trunc(G /
   cos(phi / 2)), h = trunc(V sin phi), s = trunc(V (1 - cos phi)), the throat
   ends at r = trunc(G sin(phi / 2)), i = trunc(V - G cos(phi / 2)). */
const SeamCase SEAMS[] = {
    {"fillet 90: V 14, r 7, i 6", 10, 0, 20, 0, 14, WELD_FILLET, 0, 0, 90,
     {{{290, 186}, {276, 200}, {290, 200}}, {{310, 186}, {324, 200}, {310, 200}}},
     {{290, 200, 282, 193}, {310, 200, 318, 193}}},
    /* left phi 60: V 11, h 9, s 5, r 4, i 2 at XL = 300 - 23 / 2 = 289;
       right phi 120: V 20, h 17, s 30, r 8, i 15 at XL + T = 312 */
    {"fillet 60", 10, 0, 20, 0, 14, WELD_FILLET, 0, 0, 60,
     {{{283, 191}, {278, 200}, {289, 200}}, {{302, 183}, {332, 200}, {312, 200}}},
     {{289, 200, 280, 196}, {312, 200, 317, 192}}},
    /* the roots 3 px inside the foot, legs V - e = 11 */
    {"fillet 90 with e 3", 10, 3, 20, 0, 14, WELD_FILLET, 0, 0, 90,
     {{{290, 189}, {279, 200}, {293, 200}}, {{310, 189}, {321, 200}, {307, 200}}},
     {{293, 200, 293, 225}, {290, 200, 290, 225}, {293, 220, 290, 220}, {307, 220, 310, 220}}},
    /* f 20 > w 14: the welds at Y - f, the filler plate's end welds (q =
       trunc(10 sqrt 2) = 14) at XL - 2g and XL + T + 2g */
    {"filler plate", 10, 0, 20, 20, 14, WELD_FILLET, 0, 0, 90,
     {{{290, 166}, {276, 180}, {290, 180}},
      {{270, 186}, {256, 200}, {270, 200}},
      {{310, 166}, {324, 180}, {310, 180}},
      {{330, 186}, {344, 200}, {330, 200}}},
     {{270, 200, 263, 193}, {330, 200, 337, 193}}},
    /* T 20 > 19: gap trunc(20 / 5) = 4, D = (20 - 4) / 2 = 8: roots 290 + 8
       and 310 - 8, shift trunc(-10 cot 90) + 10 - 8 = 2 */
    {"partial butt G 10", 10, 0, 20, 0, 14, WELD_BUTT, 0, 0, 90,
     {{{290, 190}, {288, 200}, {298, 200}}, {{310, 190}, {312, 200}, {302, 200}}},
     {{298, 220, 288, 220}, {312, 220, 302, 220}, {298, 200, 298, 225}}},
    {"partial butt G 6", 6, 0, 20, 0, 14, WELD_BUTT, 0, 0, 90,
     {{{290, 194}, {290, 200}, {296, 200}}, {{310, 194}, {310, 200}, {304, 200}}},
     {}},
    /* T 16 <= 19: gap 3, D = (16 - 3) / 2 = 6, XL = 292 */
    {"partial butt t2 16", 6, 0, 16, 0, 14, WELD_BUTT, 0, 0, 90,
     {{{292, 194}, {292, 200}, {298, 200}}, {{308, 194}, {308, 200}, {302, 200}}},
     {}},
    /* one full butt weld: g = T = 20, no dimension */
    {"full butt from the left", 0, 0, 20, 0, 14, WELD_BUTT, 1, 1, 90,
     {{{290, 180}, {290, 200}, {310, 200}}},
     {}},
    /* plates in line: plate 2 from Y to Y + t2, the joint face x = X */
    {"in line, full from the top", 0, 0, 20, 0, 14, WELD_BUTT, 1, 1, 0,
     {{{320, 200}, {300, 200}, {300, 220}}},
     {}},
    {"in line, partial from both sides", 8, 0, 20, 0, 14, WELD_BUTT, 0, 0, 0,
     {{{308, 200}, {300, 200}, {300, 208}}, {{308, 220}, {300, 220}, {300, 212}}},
     {{280, 208, 280, 200}, {280, 212, 280, 220}}},
};

}

TEST_F(WeldDrawing, SeamsOfTheWorkedCases)
{
    for (const SeamCase& c : SEAMS) {
        Mark();
        Draw_Weld_Seam(300, 200, c.G, c.e, c.t2, c.f, c.w, c.type, c.full, c.side, Degrees(c.theta_deg), 2, 1);
        EXPECT_EQ(Triangles(), c.triangles) << c.what;
        for (const std::vector<int>& l : c.lines)
            EXPECT_TRUE(Has_Line(l)) << c.what << ": " << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
        int now = -1;
        pxQFgc(&now);
        EXPECT_EQ(now, Nearest_RGB_Color(0, 0, 0)) << c.what;
    }
}

/* Full butt welds carry no dimension; the triangles' sides are drawn in
   the line width given. */
TEST_F(WeldDrawing, FullButtWeldHasNoDimension)
{
    Draw_Weld_Seam(300, 200, 0, 0, 20, 0, 14, WELD_BUTT, 1, 1, Degrees(90), 2, 1);
    EXPECT_EQ(Thin_Lines(), 0);
    EXPECT_EQ(Lines().size(), 3u);
    for (const std::vector<int>& l : Lines())
        EXPECT_EQ(l[4], 2);
}

/* Slot and plug welds, other weld sides and a flat fillet draw nothing. */
TEST_F(WeldDrawing, NothingToDraw)
{
    Draw_Weld_Seam(300, 200, 10, 0, 20, 0, 14, WELD_SLOT, 0, 0, Degrees(90), 2, 1);
    Draw_Weld_Seam(300, 200, 10, 0, 20, 0, 14, WELD_PLUG, 0, 0, Degrees(90), 2, 1);
    Draw_Weld_Seam(300, 200, 10, 0, 20, 0, 14, WELD_FILLET, 0, 3, Degrees(90), 2, 1);
    Draw_Weld_Seam(300, 200, 10, 0, 20, 0, 14, WELD_FILLET, 0, 0, 0.0005, 2, 1);
    Draw_Fillet_Weld(300, 200, 10, 10, 10, 0, 0, 0, WELD_SLOT, 0, 1, 0, 1);
    EXPECT_TRUE(Named("pxFill").empty());
    EXPECT_TRUE(Lines().empty());
}

/* Without the label flag the triangles come without dimensions. */
TEST_F(WeldDrawing, WithoutLabels)
{
    Draw_Weld_Seam(300, 200, 10, 0, 20, 0, 14, WELD_FILLET, 0, 0, Degrees(90), 1, 0);
    EXPECT_EQ(Triangles().size(), 2u);
    EXPECT_EQ(Lines().size(), 6u);
}

struct PlatesCase {
    const char* what;
    int E, f;
    double alpha_deg;
    Pts plate1, plate2, filler;
    std::vector<int> dimension2;
};

/* X 300, Y 200, L = L2 = 60, t1 15, t2 20. T = t2 / sin alpha, XL =
   trunc(X - T / 2), XR = trunc(XL + T + L); plate 2 leans by cot alpha. */
const PlatesCase PLATES[] = {
    {"90", 0, 0, 90,
     {{230, 215}, {230, 200}, {370, 200}, {370, 215}},
     {{290, 200}, {290, 140}, {310, 140}, {310, 200}},
     {},
     {290, 170, 310, 170}},
    /* T = 23.09: XL 288, XR trunc(371.09); x1 = trunc(288 + 60 cot 60) = 322 */
    {"60", 0, 0, 60,
     {{228, 215}, {228, 200}, {371, 200}, {371, 215}},
     {{288, 200}, {322, 140}, {345, 140}, {311, 200}},
     {},
     {322, 140, 339, 150}},
    /* the filler plate under plate 2's foot, 2E + T wide */
    {"filler", 20, 8, 90,
     {{230, 215}, {230, 200}, {370, 200}, {370, 215}},
     {{290, 192}, {290, 132}, {310, 132}, {310, 192}},
     {{270, 200}, {270, 192}, {330, 192}, {330, 200}},
     {290, 162, 310, 162}},
};

TEST_F(WeldDrawing, WeldedPlates)
{
    const int blue1 = Nearest_RGB_Color(196, 196, 255), blue2 = Nearest_RGB_Color(213, 213, 255);
    const int khaki = Nearest_RGB_Color(228, 228, 196);
    for (const PlatesCase& c : PLATES) {
        Mark();
        Draw_Welded_Plates(300, 200, 10, 0, c.E, 60, 60, c.f, 15, 20, 1, 2, Degrees(c.alpha_deg), 1, 0, 1);
        Pts p1, p2, fill;
        for (const kwvtest::DrawCall& d : Named("pxFill")) {
            if (d.colour == blue1)
                p1 = Fill_Points(d);
            if (d.colour == blue2)
                p2 = Fill_Points(d);
            if (d.colour == khaki)
                fill = Fill_Points(d);
        }
        EXPECT_EQ(p1, c.plate1) << c.what;
        EXPECT_EQ(p2, c.plate2) << c.what;
        EXPECT_EQ(fill, c.filler) << c.what;
        EXPECT_TRUE(Has_Line({c.plate1[0].first + 20, 215, c.plate1[0].first + 20, 200})) << c.what;
        EXPECT_TRUE(Has_Line(c.dimension2)) << c.what;
        if (c.f > 0) {
            EXPECT_TRUE(Has_Line({300, 200, 300, 192})) << c.what;
        }
    }
}

/* Plates in line: the rectangles beside the joint face, labels at their
   centres without the label flag. */
TEST_F(WeldDrawing, PlatesInLine)
{
    Draw_Welded_Plates(300, 200, 10, 0, 0, 60, 60, 0, 15, 20, 1, 2, 0.0, 1, 1, 0);
    std::vector<kwvtest::DrawCall> fills = Named("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Fill_Bounds(fills[0]), std::vector<int>({240, 200, 300, 215}));
    EXPECT_EQ(Fill_Bounds(fills[1]), std::vector<int>({300, 200, 360, 220}));
    std::vector<kwvtest::DrawCall> texts = Named("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "t1");
    EXPECT_EQ(texts[0].args, std::vector<int>({270, 210}));
    EXPECT_EQ(texts[1].args, std::vector<int>({330, 213}));
    Mark();
    Draw_Welded_Plates(300, 200, 10, 0, 0, 60, 60, 0, 15, 20, 0, 2, 0.0, 1, 1, 0);
    EXPECT_EQ(Named("pxText").size(), 1u);                   /* plate number 0: no label */
}

struct ClampCase {
    void (*clamp)(double*);
    double in, out;
};

TEST(WeldClamps, KeepTheAnglesAndThroatInRange)
{
    const ClampCase cases[] = {
        {Weld_Form_Clamp_Angle, 150, 150},         {Weld_Form_Clamp_Angle, 179.5, 0},         {Weld_Form_Clamp_Angle, 45, 45},
        {Weld_Form_Clamp_Angle, 0.05, 0},          {Weld_Form_Clamp_Right_Angle, 45, 90},
        {Weld_Form_Clamp_Right_Angle, 0.05, 0},    {Weld_Form_Clamp_Abs, -4, 4},
        {Weld_Form_Clamp_Abs, 3, 3},
    };
    for (const ClampCase& c : cases) {
        double v = c.in;
        c.clamp(&v);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
}

}  // namespace
}  // namespace forms_weld_drawing_test

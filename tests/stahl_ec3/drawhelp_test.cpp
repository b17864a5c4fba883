#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "support/text_collision.h"

namespace stahl_ec3_drawhelp_test {
namespace {

static std::string Read_All(FILE* f)
{
    std::string text;
    fflush(f);
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    return text;
}

TEST(DrawHelp, PixelRoundingAndUnitSnapping)
{
    struct { double x; int pixel; } cases[] = {
        {2.44, 2}, {2.45, 3}, {-2.45, -3}, {-2.44, -2}, {0, 0}, {0.4444, 0}, {0.4445, 1}, {7, 7},
    };
    for (auto& c : cases)
        EXPECT_EQ(Round_Pixel(c.x), c.pixel) << c.x;
    EXPECT_EQ(Snap_Unit_Value(0.9995), 1.0);
    EXPECT_EQ(Snap_Unit_Value(-1.0004), -1.0);
    EXPECT_EQ(Snap_Unit_Value(0.0009), 0.0);
    EXPECT_EQ(Snap_Unit_Value(0.998), 0.998);
}

TEST(DrawHelp, FlagPoolWrapsAfterThousandSlots)
{
    Reset_UI_Flag_Pool();
    int* first = Next_Enable_Slot();
    EXPECT_EQ(first, &UI_FLAG_POOL[0]);
    for (int i = 1; i < 1000; i++)
        Next_Enable_Slot();
    EXPECT_EQ(Next_Enable_Slot(), &UI_FLAG_POOL[0]);
    Reset_UI_Flag_Pool();
}

TEST(DrawHelp, PaletteEntriesAndColourRecords)
{
    Init_Plot_Palette();
    EXPECT_EQ(PLOT_PURPLE, 19);
    EXPECT_EQ(FILL_PATTERN_A, 59);
    EXPECT_EQ(FILL_PATTERN_D, 34);
    int r, g, b;
    EXPECT_EQ(Get_Plot_Palette_Colour(PLOT_CRIMSON, &r, &g, &b), 0);
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 171012036);
    EXPECT_EQ(Get_Plot_Palette_Colour(25, &r, &g, &b), 1);
    EXPECT_EQ(r + g + b, 0);

    FILE* f = tmpfile();
    Set_Graphic_Colour_Mode(1);
    Set_Graphic_Colour_Lightness(0);
    Begin_Graphic(f, 0, 0, 10, 10, 1, 1, 0, nullptr);
    long start = ftell(f);
    Set_Plot_Palette_Colour(25);
    Set_Plot_Palette_Colour(30);
    Set_Plot_Palette_Colour(-1);
    Set_Plot_Palette_Colour(29);
    Set_Plot_Palette_Colour(PLOT_LIGHT_BLUE);
    Plot_Palette_Line(0, 0, 1, 1, PLOT_RED, 3);
    Plot_Palette_Line(0, 0, 1, 1, PLOT_RED, -1);
    std::string text = Read_All(f).substr((size_t)start);
    EXPECT_EQ(text, "50 0 0 0\n50 125 125 255\n 30\n 52\n50 255 50 50\n 4 3\n"
                    " 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n");
    Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    fclose(f);
}

TEST(DrawHelp, CountAndDiameterLabel)
{
    Init_Plot_Palette();
    FILE* f = tmpfile();
    Set_Graphic_Colour_Mode(0);
    Begin_Graphic(f, 0, 0, 10, 10, 1, 1, 0, nullptr);
    long start = ftell(f);
    Plot_Count_Diameter_Label(1, 1, 4, 1.2, 150);      /* 4 bars of 12 mm every 150 mm */
    Plot_Count_Diameter_Label(1, 1, 0, 1.2, 0);        /* nothing */
    Plot_Count_Diameter_Label(1, 1, 3, 0.85, 0);
    std::string text = Read_All(f).substr((size_t)start);
    EXPECT_NE(text.find("\xAE    \xAF"), std::string::npos);
    EXPECT_NE(text.find(" 210 \xAE" "4\x8C" "12/150\xAF"), std::string::npos);
    EXPECT_NE(text.find(" 210 \xAE" "3\x8C" "8.5\xAF"), std::string::npos);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    fclose(f);
}

TEST(DrawHelp, ScreenRoutinesKeepTheDrawingColour)
{
    Init_UI_Colours();
    EXPECT_EQ(UI_FONT_HEADING_INDEX, 0x11001);
    EXPECT_EQ(UI_RED, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(UI_APRICOT, Nearest_RGB_Color(255, 219, 183));
    int colour = Nearest_RGB_Color(1, 2, 3);
    pxFgc(colour);
    Fill_Screen_Rect(0, 0, 10, 10, UI_RED);
    Draw_Round_Disc(50, 50, 10, 16, UI_PINK, 1, UI_BLACK);
    Draw_Round_Ring(50, 50, 10, 5, 16, UI_PINK, 1, UI_BLACK);
    Draw_Round_Sector(50, 50, 10, 90, 180, UI_PINK, UI_BLACK, 1);
    Draw_Quarter_Disc(50, 50, 10, 2, UI_PINK, 1);
    Draw_Screen_Dimension(10, 10, 80, 10, "120", 0);
    Draw_Screen_Text(10, 10, "a", 1, UI_BLUE, 1);
    int now = 0;
    pxQFgc(&now);
    EXPECT_EQ(now, colour);
}

namespace {

/* The label of the px calls recorded, grown by a pixel on every side, and
   whether any line, head or ring of them crosses it. */
textcollision::TextRect Only_Label(const std::vector<kwvtest::DrawCall>& calls)
{
    std::vector<textcollision::TextRect> labels = textcollision::Sketch_Labels(calls);
    EXPECT_EQ(labels.size(), 1u);
    textcollision::TextRect r = labels.empty() ? textcollision::TextRect{0, 0, 0, 0, ""} : labels[0];
    return {r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1, r.what};
}

bool Crossed(const std::vector<kwvtest::DrawCall>& calls, const textcollision::TextRect& r)
{
    for (const textcollision::Stroke& s : textcollision::Sketch_Strokes(calls))
        if (textcollision::Stroke_Crosses(s, r))
            return true;
    return false;
}

struct ForceLabelCase {
    double angle;
    int reverse, place;
    const char* what;
};

}

/* A force arrow's label stands a gap clear of its shaft and head in every
   direction: beside the head on the side asked for, its far end level with
   the tip, or beyond the tip on the arrow's line. An angle above pi/2 turns
   the arrow round (3 pi/4 is -pi/4 the other way). */
TEST(DrawHelp, ForceLabelBesideTheHeadOrBeyondTheTip)
{
    const double PI = 3.14159265358979323846;
    std::vector<ForceLabelCase> cases;
    const double ANGLES[] = {0.0, PI / 2, 20 * PI / 180, 3 * PI / 4};
    const char* NAMES[] = {"0", "pi/2", "20 deg", "3 pi/4"};
    for (int a = 0; a < 4; ++a)
        for (int reverse = 0; reverse <= 1; ++reverse)
            for (int place : {FORCE_LABEL_LEFT, FORCE_LABEL_RIGHT, FORCE_LABEL_BEYOND})
                cases.push_back({ANGLES[a], reverse, place, NAMES[a]});
    for (const ForceLabelCase& c : cases) {
        kwvtest::Reset();
        Init_UI_Colours();
        Draw_Screen_Force_Arrow_Placed(300, 300, 60, c.reverse, "Fep", c.angle, c.place);
        const std::vector<kwvtest::DrawCall> calls = kwvtest::Draw_Calls();
        const std::string what = std::string(c.what) + " reverse " + std::to_string(c.reverse) + " place " +
                                 std::to_string(c.place);
        textcollision::TextRect r = Only_Label(calls);
        EXPECT_FALSE(Crossed(calls, r)) << what;

        /* the head's direction from its tip and the middle of its base */
        const kwvtest::DrawCall* head = nullptr;
        for (const kwvtest::DrawCall& d : calls)
            if (d.name == "pxTri")
                head = &d;
        ASSERT_NE(head, nullptr) << what;
        const std::vector<int>& t = head->args;
        double ux = t[0] - (t[2] + t[4]) / 2.0, uy = t[1] - (t[3] + t[5]) / 2.0, n = std::hypot(ux, uy);
        ux /= n;
        uy /= n;
        double mx = (r.x0 + r.x1) / 2.0 - t[0], my = (r.y0 + r.y1) / 2.0 - t[1];
        double along = mx * ux + my * uy, left = mx * uy - my * ux;   /* screen y points down */
        double far = along + std::fabs(ux) * (r.x1 - r.x0) / 2 + std::fabs(uy) * (r.y1 - r.y0) / 2;
        if (c.place == FORCE_LABEL_BEYOND) {
            EXPECT_GT(along, 0) << what;
            EXPECT_LT(std::fabs(left), 2.0) << what;
        } else {
            EXPECT_GT(c.place == FORCE_LABEL_LEFT ? left : -left, 8.0) << what;
            EXPECT_NEAR(far, 1.0, 2.0) << what;                          /* the grown box ends at the tip */
        }
    }
    kwvtest::Reset();
}

/* A dimension's label keeps off its line and its end rings: above a
   horizontal line by its descent and a pixel, and beyond the second end on
   the line's continuation, whichever way the line runs. */
TEST(DrawHelp, DimensionLabelClearOfItsLine)
{
    struct Case {
        int x1, y1, x2, y2, placement;
    };
    const Case CASES[] = {
        {100, 100, 200, 100, 0},
        {100, 100, 200, 100, DIMENSION_LABEL_BEYOND},
        {200, 100, 100, 100, DIMENSION_LABEL_BEYOND},
        {100, 100, 100, 200, DIMENSION_LABEL_BEYOND},
        {100, 100, 85, 85, DIMENSION_LABEL_BEYOND},       /* a fillet weld's throat, up and to the left */
        {100, 100, 115, 85, DIMENSION_LABEL_BEYOND},
    };
    for (const Case& c : CASES) {
        kwvtest::Reset();
        Init_UI_Colours();
        Draw_Screen_Dimension(c.x1, c.y1, c.x2, c.y2, "p1", c.placement);
        const std::vector<kwvtest::DrawCall> calls = kwvtest::Draw_Calls();
        textcollision::TextRect r = Only_Label(calls);
        EXPECT_FALSE(Crossed(calls, r)) << c.x2 << "," << c.y2 << " placement " << c.placement;
        if (c.placement == DIMENSION_LABEL_BEYOND) {
            /* the label's centre lies on the continuation past the second end */
            double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
            double mx = (r.x0 + r.x1) / 2.0 - c.x2, my = (r.y0 + r.y1) / 2.0 - c.y2;
            EXPECT_GT(mx * dx + my * dy, 0) << c.x2 << "," << c.y2;
            EXPECT_LT(std::fabs(mx * dy - my * dx) / std::hypot(dx, dy), 2.0) << c.x2 << "," << c.y2;
        }
    }
    kwvtest::Reset();
}

}  // namespace
}  // namespace stahl_ec3_drawhelp_test

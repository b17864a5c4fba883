#include <gtest/gtest.h>

#include "forms/fastener_form.h"
#include "sketches/screen_calls.h"

namespace forms_fastener_drawing_test {
namespace {

namespace {

class FastenerDrawing : public ScreenCalls {
protected:
    FastenerRecord f;
    int green = 0, pink = 0;
    void SetUp() override
    {
        ScreenCalls::SetUp();
        Set_Fastener_Record_Defaults(&f);       /* M20 10.9 */
        f.washers = 2;
        green = Nearest_RGB_Color(196, 217, 196);
        pink = Nearest_RGB_Color(255, 196, 196);
        Mark();
    }
    /* The fills of a colour since the mark with their point counts. */
    std::vector<kwvtest::DrawCall> Fills(int colour) const
    {
        std::vector<kwvtest::DrawCall> out;
        for (const kwvtest::DrawCall& c : Named("pxFill"))
            if (c.colour == colour)
                out.push_back(c);
        return out;
    }
    int Fills_With(int colour, int points) const
    {
        int n = 0;
        for (const kwvtest::DrawCall& c : Fills(colour))
            if (c.args[0] == points)
                n++;
        return n;
    }
};

}

/* Scale 1: the pixel sizes are the record's millimetres rounded. Plate 1
   20 px above y = 200, plate 2 15 px below; washers under head and nut;
   head and nut as hexagons (8 corners), the shank with its tip chamfer. */
TEST_F(FastenerDrawing, BoltThroughTwoPlates)
{
    Draw_Fastener(200, 200, 1.0, &f, 20, 15, 0, 0);
    EXPECT_EQ(Fills_With(green, 8), 2);                     /* head and nut */
    EXPECT_EQ(Fills_With(green, 6), 1);                     /* shank */
    std::vector<kwvtest::DrawCall> washers = Fills(pink);
    ASSERT_EQ(washers.size(), 2u);
    const int t = Round_Pixel(f.washer_t), w = Round_Pixel(f.washer_d * 0.5);
    EXPECT_EQ(Fill_Bounds(washers[0]), std::vector<int>({200 - w, 215, 200 + w, 215 + t}));   /* nut side */
    EXPECT_EQ(Fill_Bounds(washers[1]), std::vector<int>({200 - w, 180 - t, 200 + w, 180}));   /* head side */
    /* the shank from the top washer down through the nut and k/2 beyond,
       ending in a chamfer of P(0.15 d) = 3 */
    const int k = Round_Pixel(f.head_k), m = Round_Pixel(f.nut_m);
    std::vector<int> shank = Fill_Bounds(Fills(green)[0]);
    EXPECT_EQ(shank, std::vector<int>({190, 180 - t, 210, 180 - t + 20 + t + 15 + t + m + k / 2 + 3}));
    Expect_Colour_Kept("bolt");
}

/* No plate 2: no nut, no nut-side washer, the shank outlined only along its
   two long sides and ending flat at y + C. */
TEST_F(FastenerDrawing, WithoutPlateTwoNoNut)
{
    Draw_Fastener(200, 200, 1.0, &f, 20, 0, 0, 0);
    EXPECT_EQ(Fills_With(green, 8), 1);                     /* the head only */
    const int t = Round_Pixel(f.washer_t);
    ASSERT_EQ(Fills(pink).size(), 1u);
    EXPECT_EQ(Fill_Bounds(Fills(pink)[0])[3], 180);         /* under the head */
    std::vector<int> shank = Fill_Bounds(Fills(green)[0]);
    EXPECT_EQ(shank, std::vector<int>({190, 180 - t, 210, 200}));
    int sides = 0;
    for (const std::vector<int>& l : Lines())
        if ((l[0] == 190 || l[0] == 210) && l[2] == l[0] && l[1] == 180 - t && l[3] == 200)
            sides++;
    EXPECT_EQ(sides, 2);
    for (const std::vector<int>& l : Lines())
        EXPECT_FALSE(l[1] == 200 && l[3] == 200 && l[0] != l[2]) << "the shank's end is not outlined";
}

/* Washers on one side: only the one under the nut. */
TEST_F(FastenerDrawing, OneSidedWashers)
{
    f.washers = 1;
    Draw_Fastener(200, 200, 1.0, &f, 20, 15, 0, 0);
    std::vector<kwvtest::DrawCall> washers = Fills(pink);
    ASSERT_EQ(washers.size(), 1u);
    EXPECT_EQ(Fill_Bounds(washers[0])[1], 215);
}

/* A countersunk bolt: the head is a trapezoid in plate 1 (width D_k at
   y - A, 2 hd at y - A + t_k,s) and there is no washer under it. */
TEST_F(FastenerDrawing, CountersunkHead)
{
    f.countersunk = 1;
    f.t_ks = 6;
    f.d_m_countersunk = 36;
    Draw_Fastener(200, 200, 1.0, &f, 20, 15, 0, 0);
    std::vector<kwvtest::DrawCall> quads;
    for (const kwvtest::DrawCall& c : Fills(green))
        if (c.args[0] == 4)
            quads.push_back(c);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Fill_Points(quads[0]), Pts({{182, 180}, {190, 186}, {210, 186}, {218, 180}}));
    EXPECT_EQ(Fills_With(green, 8), 1);                     /* the nut */
    ASSERT_EQ(Fills(pink).size(), 1u);
    EXPECT_EQ(Fill_Bounds(Fills(pink)[0])[1], 215);
}

/* A kind outside 0..4 draws nothing; rivet and pin have their shapes. */
TEST_F(FastenerDrawing, KindsOfFasteners)
{
    f.kind = 7;
    Draw_Fastener(200, 200, 1.0, &f, 20, 15, 0, 0);
    EXPECT_TRUE(Named("pxFill").empty());
    EXPECT_TRUE(Lines().empty());

    f.kind = FASTENER_PIN;
    f.d_pin = 40;
    Mark();
    Draw_Fastener(200, 200, 1.0, &f, 20, 10, 0, 5);
    /* r = 20, c = 6, yc = 190: top 190 - 5 - 10 - 20, bottom 190 + 20 + 10 + 5 + 20 */
    ASSERT_EQ(Fills_With(green, 8), 1);
    EXPECT_EQ(Fill_Bounds(Fills(green)[0]), std::vector<int>({180, 155 - 6, 220, 245 + 6}));

    f.kind = FASTENER_RIVET;
    f.d0_given = 21;
    Mark();
    Draw_Fastener(200, 200, 1.0, &f, 20, 10, 0, 0);
    /* d0 21: r = 4, h0 = 10; the body from 180 to 210 and two half discs */
    std::vector<kwvtest::DrawCall> fills = Fills(green);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(Fill_Bounds(fills[0]), std::vector<int>({190, 180, 210, 210}));
    EXPECT_EQ(Fill_Bounds(fills[1])[3], 180);               /* upper head above the plate */
    EXPECT_EQ(Fill_Bounds(fills[1])[1], 180 - 14);
    EXPECT_EQ(Fill_Bounds(fills[2])[1], 210);
}

/* The hexagon in side view: eight corners, chamfers of w / 12. */
TEST_F(FastenerDrawing, HeadCorners)
{
    Draw_Fastener_Head(100, 50, 10, 3, 2, 36, 5);
    std::vector<kwvtest::DrawCall> fills = Named("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Fill_Points(fills[0]),
              Pts({{82, 48}, {82, 38}, {85, 35}, {115, 35}, {118, 38}, {118, 48}, {115, 50}, {85, 50}}));
    /* the hexagon's edges at x -+ w / 4 with the chamfer lines at both ends */
    EXPECT_EQ(Lines().size(), 8u + 2u + 4u + 4u);
}

}  // namespace
}  // namespace forms_fastener_drawing_test

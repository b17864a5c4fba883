#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fasteners/bolt_catalogue.h"
#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"
#include "sketches/plotfast.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_plotfast_test {
namespace {

namespace {

void Expect_Points(const std::string& record, const std::vector<double>& want)
{
    std::vector<double> got = Record_Numbers(record, 2);
    ASSERT_EQ(got.size(), want.size()) << record;
    for (size_t i = 0; i < got.size(); i++)
        EXPECT_NEAR(got[i], want[i], 1e-6) << record << " value " << i;
}

int Size_Index_Of(double d)
{
    for (int i = 0; i < BOLT_SIZE_COUNT; i++)
        if (BOLT_DIAMETER[i] == d)
            return i;
    return -1;
}

/* M20 with washers 37 x 4 on both sides, head 12.5, nut 18, 35.03 across corners. */
FastenerRecord M20()
{
    FastenerRecord f;
    Init_Fastener_Record(&f);
    f.kind = 0;
    f.size_index = Size_Index_Of(20);
    f.d = 20;
    f.e = 35.03;
    f.washer_t = 4;
    f.washer_d = 37;
    f.head_k = 12.5;
    f.nut_m = 18;
    f.washers = 2;
    f.countersunk = 0;
    f.threaded_hole = 0;
    f.nonstandard_size = 0;
    return f;
}

class PlotFastener : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Plot_Palette();
        Begin_Graphic(out.Stream(), -200, -200, 200, 200, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        Set_Fastener_Symbol_Mode(1);
        out.Take();
    }
    void TearDown() override { Set_Fastener_Symbol_Mode(1); }
    StreamCapture out;
};

} // namespace

TEST_F(PlotFastener, BoltThroughTwoPlates)
{
    ASSERT_GE(Size_Index_Of(20), 0);
    FastenerRecord f = M20();
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    std::string text = out.Take();
    /* head washer 4: bearing face at -14; shank 10 + 4 + 10 + 4 + 0.5 k + m = 52.25, chamfer 0.15 d = 3 */
    auto shank = Records(text, " 18 6 ");
    ASSERT_EQ(shank.size(), 1u);
    Expect_Points(shank[0], {-10, -14, -10, 38.25, -7, 41.25, 7, 41.25, 10, 38.25, 10, -14});
    /* thread from the middle of plate 2 */
    auto lines = Records(text, " 1  ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -10.000000 5.000000 10.000000 5.000000"), lines.end());
    /* nut on the washer (10..14): bearing face at 32, 0.7 m straight with 0.15 m chamfers; head 0.8 k + 0.2 k */
    auto bodies = Records(text, " 18 8 ");
    ASSERT_EQ(bodies.size(), 2u);
    std::vector<double> nut = Record_Numbers(bodies[0], 2), head = Record_Numbers(bodies[1], 2);
    EXPECT_NEAR(nut[1], 32 - 2.7, 1e-6);
    EXPECT_NEAR(nut[3], 32 - 2.7 - 12.6, 1e-6);
    EXPECT_NEAR(nut[5], 14, 1e-6);
    EXPECT_NEAR(head[1], -14, 1e-6);
    EXPECT_NEAR(head[3], -24, 1e-6);
    EXPECT_NEAR(head[5], -26.5, 1e-6);
    EXPECT_EQ(Records(text, " 18 4 ").size(), 2u);   /* two washers */
    /* label "M20" in the small size, then the normal size again; the last record is pen 1 */
    EXPECT_NE(text.find(" 7 7\n"), std::string::npos);
    EXPECT_NE(text.find("\xAE" "M20 \xAF"), std::string::npos);
    /* its top (alignment 2) a clear 0.15 u = 1.5 below the head's far edge
       at -26.5, so that the glyphs do not touch the outline */
    auto label = Records(text, " 9 ");
    ASSERT_EQ(label.size(), 1u);
    std::vector<double> at = Record_Numbers(label[0], 1);
    EXPECT_NEAR(at[1], -26.5 - 1.5, 1e-6) << label[0];
    EXPECT_EQ(text.substr(text.size() - 5), " 4 1\n");
}

TEST_F(PlotFastener, OnePlateTappedHoleAndCountersinks)
{
    FastenerRecord f = M20();
    /* one plate: square end, no thread, no nut, no nut washer; only the long sides */
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 0, 0, 0, 0);
    std::string text = out.Take();
    Expect_Points(Records(text, " 18 6 ")[0], {-10, -14, -10, 0, -10, 0, 10, 0, 10, 0, 10, -14});
    EXPECT_EQ(Records(text, " 18 8 ").size(), 1u);
    EXPECT_EQ(Records(text, " 18 4 ").size(), 1u);
    auto lines = Records(text, " 1  ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -10.000000 -14.000000 -10.000000 0.000000"), lines.end());

    /* tapped plate 2: l_e 30 reached by the shank end plus its chamfer; no nut, no nut washer */
    f.threaded_hole = 1;
    f.thread_length = 30;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    text = out.Take();
    Expect_Points(Records(text, " 18 6 ")[0], {-10, -14, -10, 27, -7, 30, 7, 30, 10, 27, 10, -14});
    EXPECT_EQ(Records(text, " 18 8 ").size(), 1u);
    EXPECT_EQ(Records(text, " 18 4 ").size(), 1u);

    /* countersunk both sides: two quadrilaterals, no washers, flush end, no thread */
    f = M20();
    f.countersunk = 1;
    f.t_ks = 5;
    f.t_ms = 5;
    f.d_m_countersunk = 40;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    text = out.Take();
    Expect_Points(Records(text, " 18 6 ")[0], {-10, -10, -10, 10, -10, 10, 10, 10, 10, 10, 10, -10});
    auto quads = Records(text, " 18 4 ");
    ASSERT_EQ(quads.size(), 2u);
    Expect_Points(quads[0], {-10, 5, -20, 10, 20, 10, 10, 5});
    Expect_Points(quads[1], {-20, -10, -10, -5, 10, -5, 20, -10});
    EXPECT_TRUE(Records(text, " 18 8 ").empty());
}

TEST_F(PlotFastener, SymbolModeLabelAndKinds)
{
    FastenerRecord f = M20();
    f.d = 21;   /* the label shows the catalogue diameter of the size */
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    std::string text = out.Take();
    EXPECT_NE(text.find("\xAE" "M20 \xAF"), std::string::npos);
    EXPECT_NE(text.find(" 4 2\n"), std::string::npos);

    Set_Fastener_Symbol_Mode(0);
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    text = out.Take();
    EXPECT_EQ(text.find(" 4 2\n"), std::string::npos);
    EXPECT_EQ(text.find(" 7 7\n"), std::string::npos);
    Set_Fastener_Symbol_Mode(1);

    f.nonstandard_size = 1;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    EXPECT_EQ(out.Take().find(" 7 7\n"), std::string::npos);

    f.kind = 5;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    EXPECT_TRUE(out.Take().empty());

    /* injection bolt: thread only beyond plate 2; bolt with the flag: from the middle of plate 1 */
    f = M20();
    f.kind = 2;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    auto lines = Records(out.Take(), " 1  ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -10.000000 10.000000 10.000000 10.000000"), lines.end());
    f.kind = 0;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 1);
    lines = Records(out.Take(), " 1  ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 1  -10.000000 -5.000000 10.000000 -5.000000"), lines.end());
}

TEST_F(PlotFastener, RivetPinAndTopView)
{
    FastenerRecord f = M20();
    f.kind = 1;
    f.d0_given = 21;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 10, 10, 0, 0, 0);
    std::string text = out.Take();
    Expect_Points(Records(text, " 18 4 ")[0], {-10.5, -10, -10.5, 10, 10.5, 10, 10.5, -10});

    f.kind = 3;
    f.d_pin = 30;
    f.d0_given = 31;
    Plot_Fastener(nullptr, 10, 0, 0, &f, 20, 10, 0, 2, 0);
    text = out.Take();
    /* spans -(2 + 10 + 10 + 15) .. +37 with chamfers of 4.5 */
    std::vector<double> pin = Record_Numbers(Records(text, " 18 8 ")[0], 2);
    EXPECT_NEAR(pin[1], -37, 1e-6);
    EXPECT_NEAR(pin[3], 37, 1e-6);
    EXPECT_NEAR(pin[5], 41.5, 1e-6);

    f = M20();
    Plot_Fastener_Top_View(nullptr, 10, 0, 0, &f, 0);
    text = out.Take();
    Expect_Points(Records(text, " 18 6 ")[0],
                  {-17.515, 0, -8.7575, 15.168435, 8.7575, 15.168435, 17.515, 0, 8.7575, -15.168435,
                   -8.7575, -15.168435});
    EXPECT_FALSE(Records(text, " 38 2 0.1 0.1 0").empty());
}

TEST_F(PlotFastener, HeadStrokes)
{
    /* no chamfers: outline (8) and the two edges only */
    Plot_Fastener_Head(PLOT_GREEN, 34, 0, 0, 10, 0, 0, 24);
    EXPECT_EQ(Records(out.Take(), " 1  ").size(), 8u + 2u);
    Plot_Fastener_Head(PLOT_GREEN, 34, 0, 0, 10, 2, 2, 24);
    EXPECT_EQ(Records(out.Take(), " 1  ").size(), 8u + 2u + 8u);
}

}  // namespace
}  // namespace sketches_plotfast_test

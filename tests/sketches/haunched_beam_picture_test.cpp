#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/haunched_beam_sketch.h"

namespace sketches_haunched_beam_picture_test {
namespace {

namespace {

/* Beam 280 x 8 x 13, h_b 270; haunch web 8, flange 280 x 13, s_v 24,
   L_v 1200 at 20 degrees, the column junction checked. */
HaunchedBeamRecord Haunch()
{
    HaunchedBeamRecord r;
    memset(&r, 0, sizeof r);
    r.b_f_b = 280;
    r.t_w_b = 8;
    r.t_f_b = 13;
    r.h_b = 270;
    r.t_w_v = 8;
    r.b_f_v = 280;
    r.t_f_v = 13;
    r.s_v = 24;
    r.s_b = 24;
    r.L_v = 1200;
    r.alpha_v = 20;
    r.column_junction = 1;
    return r;
}

class HaunchPicture : public PictureTest {
protected:
    HaunchPicture() : PictureTest(3000) {}
};

} // namespace

TEST_F(HaunchPicture, Extents)
{
    HaunchedBeamRecord r = Haunch();
    double w1, w2, h1, h2;
    Haunched_Beam_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_DOUBLE_EQ(w1, 1200 + 2 * 6 * 13);                       /* 1356 */
    EXPECT_DOUBLE_EQ(w2, 280 + 10);
    EXPECT_NEAR(h1, 270 + 156 + 1200 * tan(20 * M_PI / 180), 1e-9);  /* 862.76 */
    EXPECT_NEAR(h1, 862.76, 0.005);
    EXPECT_DOUBLE_EQ(h2, h1);
}

TEST_F(HaunchPicture, SideViewLabels)
{
    HaunchedBeamRecord r = Haunch();
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 678, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "20\xF8\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "Fc\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "Fcf\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "Fcw\xAF"), 0u) << text;

    r.beam_junction = 1;
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 678, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "Fcw\xAF"), 1u);

    /* flange welds only with both switches and a fillet weld */
    r.welds = 1;
    r.a_f = 5;
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 678, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "a5\xAF"), 1u);
    r.a_f = 12.999;                     /* t_f,v - 0.001: full penetration */
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 678, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "a13\xAF"), 0u);
}

TEST_F(HaunchPicture, WithoutInclinationNoHaunch)
{
    HaunchedBeamRecord r = Haunch();
    r.alpha_v = 0;
    r.welds = 1;
    r.a_f = 5;
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 678, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xF8\xAF"), 0u) << text;     /* no angle label */
    EXPECT_EQ(Count(text, "\xAE" "a5\xAF"), 0u) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

TEST_F(HaunchPicture, SectionsView)
{
    HaunchedBeamRecord r = Haunch();
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 1500, 0, 0.6, 0.6, 2);
    std::string text = out.Take();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 1500, 0, 0.6, 0.6, 3);
    EXPECT_TRUE(out.Take().empty());
}

/* "Fc" stands outside the haunch flange its arrow lies in, beside the
   arrow's tail: text above and to the right of its point (bottom left,
   code 192 + 8 + 1), the point at the tail's x, and the lower edge of its
   line box (0.24 of the font size 0.2/0.73 below the base line) clear of
   the flange's outer face by at least 0.1 cm across it. By hand, with
   u = 10 per cm: E = 6·13 = 78, x1 = 678 - (1200 + 2·78)/2 + 78 = 78,
   y_h = 78 + 270 + 1200·tan 20° = 784.76; the outer face falls from
   (x1, y_h) by tan 20°. */
TEST_F(HaunchPicture, ForceLabelOutsideTheFlange)
{
    HaunchedBeamRecord r = Haunch();
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 678, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    size_t at = text.find("\xAE" "Fc\xAF");
    ASSERT_NE(at, std::string::npos) << text;
    size_t line = text.rfind('\n', at) + 1;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    int record = 0, code = 0;
    ASSERT_EQ(sscanf(text.c_str() + line, "%d %lf %lf %lf %lf %d", &record, &x, &y, &x2, &y2, &code), 6) << text;
    EXPECT_EQ(code, 192 + 8 + 1);

    /* the arrow's shaft, the last line before the label: its right end is the tail */
    size_t shaft = text.rfind("\n 1 ", line);
    ASSERT_NE(shaft, std::string::npos);
    double sx0, sy0, sx1, sy1;
    ASSERT_EQ(sscanf(text.c_str() + shaft + 1, "%*d %lf %lf %lf %lf", &sx0, &sy0, &sx1, &sy1), 4);
    EXPECT_NEAR(x, std::fmax(sx0, sx1), 1e-6);

    const double a = 20 * M_PI / 180, u = 10, x1 = 78, y_h = 78 + 270 + 1200 * tan(a);
    const double bottom = y - 0.24 * (0.2 / 0.73) * u;
    const double clear = (bottom - (y_h - (x - x1) * tan(a))) * cos(a);
    EXPECT_GE(clear, 0.1 * u - 1e-6) << "label " << x << ", " << y;
    EXPECT_LT(clear, 0.3 * u) << "label " << x << ", " << y;      /* and still beside its arrow */
}

/* The beam stiffener is dimensioned as computed: without a width it takes
   the outstand (b_f,b - t_w,b)/2 = (200 - 10)/2 = 95 mm, not the flange's
   200 mm. */
TEST_F(HaunchPicture, StiffenerWidthAsComputed)
{
    HaunchedBeamRecord r = Haunch();
    r.b_f_b = 200;
    r.t_w_b = 10;
    r.beam_junction = 1;
    r.stiffener = 1;
    r.stiffener_plate.t = 10;
    Haunched_Beam_Print_Sketch(&r, nullptr, 10, 1500, 0, 0.6, 0.6, 2);
    const std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "95\xAF"), 1u) << text;
    EXPECT_DOUBLE_EQ(r.stiffener_plate.b, 0.0);
}

}  // namespace
}  // namespace sketches_haunched_beam_picture_test

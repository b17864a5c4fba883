#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/flange_cleat_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_flange_cleat_sketch_test {
namespace {

namespace {

/* Given values of the sample: b_a 260, t_1a 10, l_1a 100, t_2a 10, r_a 13,
   g_a 5, e1 40, t_fc 13; bolts M20 10.9 HV (e_b 35.03, washers 4/37). */
FlangeCleatRecord Cleat()
{
    FlangeCleatRecord r;
    Flange_Cleat_Init(&r);
    r.t_1a = 10;
    r.l_1a = 100;
    r.t_2a = 10;
    r.r_a = 13;
    r.b_a = 260;
    r.g_a = 5;
    r.e1 = 40;
    r.t_fc = 13;
    Set_Default_Steel_Material(&r.material);
    Set_Fastener_Record_Defaults(&r.bolts);
    return r;
}

class CleatPicture : public PictureTest {};

} // namespace

TEST_F(CleatPicture, Extents)
{
    /* D = 260 + 10 = 270, T = t_fc = 13, A = 5 + 35.03, L = max(1.5·100, A) = 150 */
    FlangeCleatRecord r = Cleat();
    double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
    Flange_Cleat_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w1, 0.1 * 270 + 150 + (5 + 35.03) + 0.4 * 270 + 13, 1e-9);
    EXPECT_NEAR(w2, 270, 1e-9);
    EXPECT_NEAR(h1, 0.5 * 260 + 35.03 + 100, 1e-9);
    EXPECT_NEAR(h2, h1, 1e-9);

    /* without t_fc the column flange is 0.05 D; a long gap makes A govern L */
    r.t_fc = 0;
    r.g_a = 200;
    Flange_Cleat_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    EXPECT_NEAR(w1, 0.1 * 270 + 235.03 + 235.03 + 0.4 * 270 + 0.05 * 270, 1e-9);

    /* null out-pointers are skipped */
    double only = -1;
    Flange_Cleat_Sketch_Extent(&r, nullptr, nullptr, nullptr, &only);
    EXPECT_NEAR(only, 265.03, 1e-9);
    Flange_Cleat_Sketch_Extent(nullptr, &only, nullptr, nullptr, nullptr);
    EXPECT_NEAR(only, 265.03, 1e-9);
}

TEST_F(CleatPicture, ViewOneShowsTheBoltAndTheForce)
{
    FlangeCleatRecord r = Cleat();
    double w1;
    Flange_Cleat_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    /* x_ref = w1/2: xl = 0, X0 = T + 0.6 D = 175, Xc = 162; h1 = 265.03 */
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    const std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Fa\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "M20\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, " 18 4 175.000000 0.000000 175.000000 265.030000 162.000000 265.030000 162.000000 "
                          "0.000000"), 1u) << text;
    /* the dashed column web at Xw = Xc - 0.1 D = 135 */
    EXPECT_EQ(Count(text, " 38 2 0.1 0.1 0\n"), 1u) << text;

    /* a bolt of non-standard size carries no size label */
    r.bolts.nonstandard_size = 1;
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "M20\xAF"), 0u);
}

TEST_F(CleatPicture, ViewTwoShowsTwoBoltsInTopView)
{
    FlangeCleatRecord r = Cleat();
    double w1, w2;
    Flange_Cleat_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    const double x_ref = w1 + w2 + 12;
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 2);
    const std::string text = out.Take();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(Count(text, "\xAE" "Fa\xAF"), 0u) << text;
    /* the cleat's leg 1 from yb - e1 = 35.03 to yh = 135.03 over b_a about xc = x_ref - 135 */
    const double xc = x_ref - 135;
    char rect[200];
    snprintf(rect, sizeof rect, " 18 4 %f 35.030000 %f 135.030000 %f 135.030000 %f 35.030000", xc - 130, xc - 130,
             xc + 130, xc + 130);
    EXPECT_EQ(Count(text, rect), 1u) << rect << "\n" << text;
}

TEST_F(CleatPicture, OtherViewsDrawNothing)
{
    FlangeCleatRecord r = Cleat();
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 3);
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 0);
    Flange_Cleat_Print_Sketch(nullptr, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(CleatPicture, ColumnFlangeWithoutThickness)
{
    /* t_fc 0: the column flange is drawn 0.05 D = 13.5 thick (X0 = 13.5 + 162,
       Xc = 162) and its dimension «13» is left out */
    FlangeCleatRecord r = Cleat();
    double w1;
    Flange_Cleat_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "13\xAF"), 1u);
    r.t_fc = 0;
    Flange_Cleat_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    Flange_Cleat_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    const std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "13\xAF"), 0u) << text;
    EXPECT_EQ(Count(text, " 18 4 175.500000 0.000000 175.500000 265.030000 162.000000 265.030000 162.000000 "
                          "0.000000"), 1u) << text;
}

}  // namespace
}  // namespace sketches_flange_cleat_sketch_test

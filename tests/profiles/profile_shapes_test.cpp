#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "profiles/profile_shapes.h"

namespace profiles_profile_shapes_test {
namespace {

TEST(SimpleShapes, RectangleTorsionSeries)
{
    /* the square's coefficients: I_T = 0.1406 a⁴, W_T = 0.208 a³ */
    double I_T = -1;
    double W_T = Calc_Rectangle_Torsion(&I_T, 1, 1);
    EXPECT_NEAR(I_T, 0.1406, 1e-4);
    EXPECT_NEAR(W_T, 0.208, 1e-3);
    /* a long strip tends to L S³/3 (1 - 0.630 S/L): 10 x 1 */
    Calc_Rectangle_Torsion(&I_T, 1, 10);
    EXPECT_NEAR(I_T, 10.0 / 3 * (1 - 0.6274106194662502 * 0.1 * 1.0045), 2e-3);
    EXPECT_EQ(Calc_Rectangle_Torsion(&I_T, 0, 10), 0);
    EXPECT_EQ(I_T, 0);
}

TEST(SimpleShapes, RowOfValues)
{
    double row[20];
    /* rectangle 4 wide (y) and 2 high (z) */
    const double rect[2] = { 4, 2 };
    Calc_Simple_Section_Values(SIMPLE_RECTANGLE, rect, row, 17);
    EXPECT_DOUBLE_EQ(row[0], 8);
    EXPECT_DOUBLE_EQ(row[2], 4 * 2 * 2 / 6.0);
    EXPECT_DOUBLE_EQ(row[3], -4 * 2 * 2 / 6.0);
    EXPECT_DOUBLE_EQ(row[4], 4 * 4 * 2 / 6.0);
    EXPECT_DOUBLE_EQ(row[6], 2 * 8 / 3.0);
    EXPECT_DOUBLE_EQ(row[8], 4 * 8 / 12.0);
    EXPECT_DOUBLE_EQ(row[9], 64 * 2 / 12.0);
    EXPECT_DOUBLE_EQ(row[12], 1);
    EXPECT_DOUBLE_EQ(row[13], -2);
    EXPECT_DOUBLE_EQ(row[16], 2);

    /* solid bar and tube: shear modulus 3A/4 and A/2 */
    const double bar[2] = { 2, 0 }, tube[2] = { 2, 1 };
    Calc_Simple_Section_Values(SIMPLE_CIRCLE, bar, row, 17);
    EXPECT_DOUBLE_EQ(row[0], M_PI);
    EXPECT_DOUBLE_EQ(row[6], 3 * M_PI / 4);
    EXPECT_DOUBLE_EQ(row[10], 2 * M_PI / 4);
    EXPECT_DOUBLE_EQ(row[1], 2 * (M_PI / 4) / 1);
    Calc_Simple_Section_Values(SIMPLE_CIRCLE, tube, row, 17);
    EXPECT_DOUBLE_EQ(row[0], M_PI * (1 - 0.25));
    EXPECT_DOUBLE_EQ(row[6], M_PI * 0.75 / 2);
    EXPECT_DOUBLE_EQ(row[8], M_PI * (1 - 0.0625) / 4);

    /* a count above 17 clears the places 10 and up before the row */
    for (double& x : row)
        x = 99;
    Calc_Simple_Section_Values(SIMPLE_RECTANGLE, rect, row, 20);
    EXPECT_EQ(row[17], 0);
    EXPECT_EQ(row[19], 0);
    /* only the first count values */
    for (double& x : row)
        x = 99;
    Calc_Simple_Section_Values(SIMPLE_RECTANGLE, rect, row, 2);
    EXPECT_DOUBLE_EQ(row[0], 8);
    EXPECT_EQ(row[2], 99);

    /* values in metre units: A 0.01 m², I_y 2e-4 m⁴, W at z_max 1e-3 m³ */
    double metres[13] = { 0.01, 2e-4, 1e-4, 1e-5, 0.2, 0.4, 0, 0, 0, 1e-3, 0, 0, 0 };
    Calc_Simple_Section_Values(SIMPLE_METRE_VALUES, metres, row, 17);
    EXPECT_DOUBLE_EQ(row[0], 100);
    EXPECT_DOUBLE_EQ(row[8], 2e4);
    EXPECT_DOUBLE_EQ(row[10], 1e3);
    /* fibre at z_max: 2e4 * 1e-6 / 1e-3 = 20 cm, so W = 1000 cm³; the
       other fibre at half the height (20 cm) too */
    EXPECT_NEAR(row[2], 1000, 1e-9);
    EXPECT_NEAR(row[3], -2e4 / 20, 1e-9);
    EXPECT_NEAR(row[4], 1e4 / 10, 1e-9);
}

TEST(StandardShapes, DoubleTAndAngle)
{
    /* IPE-like double-T h 30, b 15, s 0.71, t 1.07 (cm) */
    const float f[4] = { 30, 15, 0.71f, 1.07f };
    StandardShapeValues r;
    ASSERT_EQ(Calc_Standard_Shape_Values(1, f, 2 | 4, &r), 1);
    const double h = 30, b = 15, s = 0.71f, t = 1.07f;
    const double A = 2 * b * t + s * (h - 2 * t);
    const double I_y = 2 * (b * t * t * t / 12 + b * t * (h - t) * (h - t) / 4) +
                       s * (h - 2 * t) * (h - 2 * t) * (h - 2 * t) / 12;
    EXPECT_NEAR(r.A, A, 1e-9);
    EXPECT_NEAR(r.I_1, I_y, 1e-6);
    EXPECT_NEAR(r.W_1_max, I_y / 15, 1e-6);
    EXPECT_NEAR(r.W_1_min, -I_y / 15, 1e-6);
    EXPECT_EQ(r.angle, 0);
    const double alpha = 0.145 * s / t, D = (t * t + s * s / 4) / t;
    const double I_T = (2 * t * t * t * (b - 0.63 * t) + s * s * s * (h - 2 * t)) / 3 + 2 * alpha * std::pow(D, 4);
    EXPECT_NEAR(r.I_T, I_T, 1e-9);
    EXPECT_EQ(r.bits, 6);

    /* equal angle: principal axes at pi/4 after normalisation */
    const float l[4] = { 10, 10, 1, 1 };
    ASSERT_EQ(Calc_Standard_Shape_Values(5, l, 2, &r), 1);
    EXPECT_NEAR(std::fabs(r.angle), M_PI / 4, 1e-12);
    EXPECT_GT(r.I_1, r.I_2);
    EXPECT_NEAR(r.A, 10 + 9, 1e-12);
    EXPECT_EQ(r.I_T, 0);        /* not requested */

    /* rectangular hollow 20 x 10, walls 1: Bredt with a = 9, c = 19 */
    const float m[4] = { 20, 10, 1, 1 };
    ASSERT_EQ(Calc_Standard_Shape_Values(4, m, 2 | 4, &r), 1);
    EXPECT_NEAR(r.A, 200 - 8 * 18, 1e-9);
    EXPECT_NEAR(r.I_T, 2 * (9.0 * 19) * (9.0 * 19) / (9 + 19), 1e-9);
    EXPECT_NEAR(r.I_1, (10 * 8000 - 8 * 5832) / 12.0, 1e-9);
}

TEST(StandardShapes, UnknownShapesAndRequests)
{
    const float f[8] = { 30, 15, 1, 1, 15, 15, 2, 30 };
    StandardShapeValues r;
    for (int shape : { 0, 8, 9, 10, 11, 12, 14 }) {
        std::memset(&r, 0x5A, sizeof r);
        EXPECT_EQ(Calc_Standard_Shape_Values(shape, f, 2 | 4, &r), 0) << shape;
        EXPECT_EQ(r.bits, 0);
        EXPECT_EQ(r.A, 0);
    }
    EXPECT_EQ(Calc_Standard_Shape_Values(1, f, 8 | 0x10, &r), 0);
    EXPECT_EQ(Calc_Standard_Shape_Values(1, nullptr, 2, &r), 0);

    /* tube d 10, wall 1: A = pi (100 - 64)/4, I = A (100 + 64)/16 */
    const float tube[4] = { 10, 0, 1, 0 };
    ASSERT_EQ(Calc_Standard_Shape_Values(7, tube, 2 | 4, &r), 1);
    const double A = M_PI * 36 / 4;
    EXPECT_NEAR(r.A, A, 1e-9);
    EXPECT_NEAR(r.I_1, A * 164 / 16, 1e-9);
    EXPECT_NEAR(r.I_T, M_PI * (625 - 256) / 2, 1e-9);

    /* unsymmetric double-T h 30, t_fo 1, t_fu 2, s 1, b_fo 10, b_fu 20 */
    const float q[6] = { 30, 1, 2, 1, 10, 20 };
    ASSERT_EQ(Calc_Standard_Shape_Values(13, q, 2, &r), 1);
    const double a_o = 10, a_u = 40, a_w = 27;
    const double z_s = (a_o * -14.5 + a_u * 14 + a_w * -0.5) / (a_o + a_u + a_w);
    EXPECT_NEAR(r.z_s, z_s, 1e-9);
    EXPECT_NEAR(r.W_2_max, (a_o * 100 + a_u * 400 + a_w * 1) / 12 / 10, 1e-9);
    EXPECT_DOUBLE_EQ(r.width, 20);
}

}  // namespace
}  // namespace profiles_profile_shapes_test

#include <gtest/gtest.h>

#include <cmath>

#include "base/edition.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_plate_bearing_long_joint_test {
namespace {

/* A long joint in 2010: the defaults (M20 10.9, d0 22, t 20 S235 with
   f_u 360, e1 40, e2 30, p2 80, 2 bolts a row, user γM2 1.25) with 4 rows
   at p1 120: L_j = 3·120 = 360 mm > 15d = 300 mm, β_Lf = 1 - (360 -
   300)/(200·20) = 0.985 on every bolt's bearing, EN 1993-1-8 3.8.
   Each bolt is an edge bolt across: k1 = min(2.8·30/22 - 1.7, 2.5) =
   2.118; α_b = e1/(3 d0) = 0.606 in the end row, min(p1/(3 d0) - 1/4,
   f_ub/f_u, 1) = 1 in the inner rows; F_b,Rd = k1 α_b f_u d t / γM2.
   ΣF_b,Rd = 2·(0.606 + 3·1)·k1·360·20·20/1.25 = 1759.86 kN, with the
   long joint's factor 1733.46 kN. */
TEST(PlateBearingLongJoint, FourRowsAtP1Of120TakeBetaLf)
{
    EditionScope ed(EDITION_2010);
    const double k1 = 2.8 * 30 / 22 - 1.7;
    const double per_bolt = k1 * 360 * 20 * 20 / 1.25;
    const double sum = 2 * (40.0 / 66.0 + 3 * 1.0) * per_bolt;          /* 1759.86 kN */
    const double beta_Lf = 1 - (3 * 120 - 15 * 20) / (200.0 * 20);         /* 0.985 */
    ASSERT_NEAR(sum, 1759.86e3, 10);
    struct Case { int long_joint; double F_b_Rd; };
    const Case CASES[] = {{1, beta_Lf * sum}, {0, sum}};                    /* 1733.46 / 1759.86 kN */
    for (const Case& c : CASES) {
        PlateBearingRecord r;
        Plate_Bearing_Defaults(&r);
        r.std_factors = 0;
        r.gamma_M2 = 1.25;
        r.n_s1 = 4;
        r.p1 = 120;
        r.long_joint = c.long_joint;
        ASSERT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
        ASSERT_EQ(Plate_Bearing_Compute(&r, nullptr, 0), 0);
        EXPECT_NEAR(r.F_b_Rd, c.F_b_Rd, 10) << "long joint " << c.long_joint;
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_plate_bearing_long_joint_test

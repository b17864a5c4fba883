/*
 * Checks the factor α of a stiffened flange, computed from m, e and m2 in that argument order,
 * under both editions. Each test selects its edition before the first call, since the curves of
 * 2010 and the closed formula of 2025 give different values. A captured stream also checks the
 * printed line.
 */
#include "base/edition.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/job.h"
#include "fasteners/capture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace stahl_ec3_komponenten_tstub_alpha_test {
namespace {

class TStubAlphaTest : public ::testing::Test {
protected:
    // The edition outlives a test, so 2010 is put back for whatever runs next.
    void TearDown() override { Set_Edition(EDITION_2010); }
};

TEST_F(TStubAlphaTest, Edition2010Curves)
{
    Set_Edition(EDITION_2010);
    /* λ1 = λ2 = 30/70: bisection on the curves of Figure 6.11 */
    CaptureStream cap;
    EXPECT_NEAR(Compute_Alpha_Stiffened_Flange(cap.Stream(), 2, 30, 40, 30), 6.2805, 0.0005);
    EXPECT_TRUE(cap.Contains(" \xBA = 6.28 (berechnet)\n")) << cap.Text();
    // λ2 rises to 35/70 = 0.5 at the same λ1, which lowers α from 6.28 to 6.07.
    EXPECT_NEAR(Compute_Alpha_Stiffened_Flange(nullptr, 0, 30, 40, 35), 6.0725, 0.0005);
    /* λ1 = 0.75 >= curve(4.45) with λ2 = 1.75 >= λ2,lim: 4.45 */
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(nullptr, 0, 30, 10, 70), 4.45);
    /* λ1 = 0.2 below the α = 8 curve (λ1,lim = 0.238): 8 */
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(nullptr, 0, 20, 80, 100), 8);
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(nullptr, 0, 0, 40, 30), -1);
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(nullptr, 0, 30, 0, 30), -1);
}

TEST_F(TStubAlphaTest, Edition2025Formula)
{
    Set_Edition(EDITION_2025);
    /* α_f = 4 + 1.67·(e/m)·(m/m2)^(2/3), at least 4 + 1.25·e/m */
    EXPECT_NEAR(Compute_Alpha_Stiffened_Flange(nullptr, 0, 30, 30, 30), 4 + 1.67, 1e-9);
    CaptureStream cap;
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(cap.Stream(), 2, 30, 120, 30), 8);     /* 4 + 6.68 > 8 */
    EXPECT_TRUE(cap.Contains(" > 8  \x88  \xBA = 8")) << cap.Text();
    // The formula gives only 4 + 6.68·0.1^(2/3) = 5.44, so the lower bound decides, even above 8.
    EXPECT_NEAR(Compute_Alpha_Stiffened_Flange(nullptr, 0, 30, 120, 300), 4 + 1.25 * 4, 1e-9);  /* bound 9 */
    // m2 = 0 yields 0, distinct from the -1 for m = 0.
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(nullptr, 0, 30, 40, 0), 0);
    EXPECT_EQ(Compute_Alpha_Stiffened_Flange(nullptr, 0, 0, 40, 30), -1);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_tstub_alpha_test

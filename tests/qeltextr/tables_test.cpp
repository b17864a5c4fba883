#include "engine_fixture.h"
#include "profiles/profile_cache.h"

#include <cmath>

namespace qeltextr_tables_test {
namespace {

namespace {

const double REL = 1e-6;

TEST_F(EngineTest, PlateStressTable)
{
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_Calc_Line_Stress_Table(), 0);
    const LineStressTable& T = PROFILE_STRESS_TABLE;
    const double A = 40, I_eta = 20.0 * 8 / 12, I_zeta = 2.0 * 8000 / 12, I_T = 20.0 * 8 / 3;
    EXPECT_EQ(T.nlines, 1);
    EXPECT_EQ(T.nentries, 33);
    const LineStressEntry& left = T.entry[16];      /* j = 5, left face */
    EXPECT_NEAR(left.y, 0, 1e-9);
    EXPECT_NEAR(left.z, 1, 1e-9);
    EXPECT_REL(left.s_N, 1 / A, REL);
    EXPECT_REL(left.s_Meta, 1 / I_eta, REL);          /* zeta = +1 */
    EXPECT_REL(left.t_T, -2 / I_T, REL);              /* -t/I_T on the left face */
    const LineStressEntry& right = T.entry[17];
    EXPECT_NEAR(right.z, -1, 1e-9);
    EXPECT_REL(right.s_Meta, -1 / I_eta, REL);
    EXPECT_REL(right.t_T, 2 / I_T, REL);
    const LineStressEntry& start = T.entry[0];       /* j = 0, centre line at y = -10 */
    EXPECT_REL(start.y, -10, REL);
    EXPECT_REL(start.s_Mzeta, 10 / I_zeta, REL);

    ASSERT_EQ(Dwqb_Get_Compression_Parts(), 0);
    EXPECT_EQ(PROFILE_COMPRESSION_PARTS.cp_kind[0], -2);   /* a flat bar */
}

TEST_F(EngineTest, ISectionCompressionParts)
{
    I_Section();
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_Get_Compression_Parts(), 0);
    const CompressionPartTable& C = PROFILE_COMPRESSION_PARTS;
    /* outstands: c = b/2 - t_w/2 = 9.5; web: c = h - t_f = 28.5 */
    const int kinds[5] = {0, 1, 2, 0, 1};
    const double ct[5] = {9.5 / 1.5, 9.5 / 1.5, 28.5 / 1.0, 9.5 / 1.5, 9.5 / 1.5};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(C.cp_kind[i], kinds[i]) << "line " << i + 1;
        EXPECT_REL(C.cp_ct[i], ct[i], REL) << "line " << i + 1;
    }
    EXPECT_EQ(C.cp_from[0], 0);
    EXPECT_EQ(C.cp_to[0], 30);
}

TEST_F(EngineTest, BoxCompressionParts)
{
    Box();
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_Get_Compression_Parts(), 0);
    const CompressionPartTable& C = PROFILE_COMPRESSION_PARTS;
    /* internal parts between the inner faces: 20 - 1 and 10 - 1 */
    const double ct[4] = {19, 9, 19, 9};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(C.cp_kind[i], 2) << i;
        EXPECT_REL(C.cp_ct[i], ct[i], REL) << i;
    }
}

TEST_F(EngineTest, AngleLegsMeasuredToTheOuterFace)
{
    Angle();
    ASSERT_EQ(Dwqb_Compute(), 0);
    /* one part with two compression parts: the second pass measures each
       leg to the outer face of the other, c = 10 + t/2 */
    EXPECT_REL(Dwqb_Find_Line(1)->cp_c, 10.5, REL);
    EXPECT_REL(Dwqb_Find_Line(2)->cp_c, 10.5, REL);
    ASSERT_EQ(Dwqb_Get_Compression_Parts(), 0);
    EXPECT_EQ(PROFILE_COMPRESSION_PARTS.cp_kind[0], 0);
    EXPECT_EQ(PROFILE_COMPRESSION_PARTS.cp_kind[1], 1);

    /* thin-plate angle: the shear centre lies where the legs meet, and the
       warping constant is below the limit (T1 + T2) A 1e-6, so 0 */
    EXPECT_NEAR(DWQB_MODEL.res.y_M, 0, 1e-9);
    EXPECT_NEAR(DWQB_MODEL.res.z_M, 0, 1e-9);
    EXPECT_EQ(DWQB_MODEL.res.I_w, 0);

    /* the first pass alone stops at the inner face, c = 10 - t/2 */
    EXPECT_EQ(Calc_Compression_Parts(1, 0), 2);
    EXPECT_REL(Dwqb_Find_Line(1)->cp_c, 9.5, REL);
    EXPECT_REL(Dwqb_Find_Line(2)->cp_c, 9.5, REL);
}

TEST_F(EngineTest, MissingListedLine)
{
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    DWQB_MODEL.desc.line_id[0] = 77;
    EXPECT_EQ(Dwqb_Calc_Line_Stress_Table(), 10);
    EXPECT_EQ(Dwqb_Get_Compression_Parts(), 11);
}

}  // namespace

}  // namespace
}  // namespace qeltextr_tables_test

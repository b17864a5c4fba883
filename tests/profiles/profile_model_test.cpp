/*
 * Checks the node and line model that Build_Profile_Dwqb_Model makes from a ProfileRecord in the
 * global DWQB_MODEL. Record dimensions are in millimetres and model lengths in centimetres, so 300
 * becomes 30. Nodes() and Lines() copy the global lists into vectors, which the tests compare by
 * position, so the order in which the builder adds nodes and lines is checked too. A copy doesn't
 * follow a later build and has to be taken again after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "profiles/profile.h"
#include "qeltextr/dwqb.h"

namespace profiles_profile_model_test {
namespace {

// The radii come in pairs for the start and the end of the line, one for each side. Which side is
// the inner face of a flange depends on the direction from start to end, so reversing a line swaps
// the sides as well.
struct ModelLine { int from, to; double t, r_sp, r_sn, r_ep, r_en; };
struct ModelNode { int id; double y, z; };

static std::vector<ModelNode> Nodes()
{
    std::vector<ModelNode> v;
    // The list is walked from its head, so the vector keeps the engine's order: n[0] is the first
    // node in the list.
    for (DwqbNode* n = DWQB_MODEL.node_head; n; n = n->next)
        v.push_back({ n->id, n->y, n->z });
    return v;
}

/* Lines in cm, the radii in the engine's order after the two end angles. */
static std::vector<ModelLine> Lines()
{
    std::vector<ModelLine> v;
    // An end without a node is copied as 0, which can't be taken for one of the expected nodes, as
    // their numbers start at 1.
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next)
        v.push_back({ l->from ? l->from->id : 0, l->to ? l->to->id : 0, l->t_mean,
                      l->par[2], l->par[3], l->par[4], l->par[5] });
    return v;
}

// Profile_Init must come before the type is set, so that the fields a test leaves out hold its
// defaults and not stray values.
static ProfileRecord Base(int type)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = type;
    return p;
}

TEST(ProfileModel, RolledDoubleTCarriesToeAndRootRadii)
{
    ProfileRecord p = Base(PROFILE_I);
    p.h = 300; p.t_w = 7.1; p.b_fo = p.b_fu = 150; p.t_fo = p.t_fu = 10.7;
    p.rolled = 1; p.r_o = p.r_u = 15; p.r_2o = p.r_2u = 4;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelNode> n = Nodes();
    ASSERT_EQ(n.size(), 6u);
    // Flange nodes lie at half the flange thickness: 10.7 / 2 = 5.35 mm gives 0.535 cm from the
    // top, and the bottom flange mirrors this from the height of 30 cm.
    const double z_o = 0.535, z_u = 30 - 0.535;
    const ModelNode NODES[] = { { 1, 7.5, z_o }, { 2, 0, z_o }, { 3, -7.5, z_o },
                                { 4, 7.5, z_u }, { 5, 0, z_u }, { 6, -7.5, z_u } };
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(n[i].id, NODES[i].id);
        EXPECT_NEAR(n[i].y, NODES[i].y, 1e-12) << i;
        EXPECT_NEAR(n[i].z, NODES[i].z, 1e-12) << i;
    }
    /* toes on the flanges' inner faces at their tips, roots at the web */
    const ModelLine LINES[] = {
        { 1, 2, 1.07, 0, 0.4, 0, 1.5 },
        { 3, 2, 1.07, 0.4, 0, 1.5, 0 },
        { 4, 5, 1.07, 0.4, 0, 1.5, 0 },
        { 6, 5, 1.07, 0, 0.4, 0, 1.5 },
        { 2, 5, 0.71, 1.5, 1.5, 1.5, 1.5 },
    };
    std::vector<ModelLine> l = Lines();
    ASSERT_EQ(l.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(l[i].from, LINES[i].from) << i;
        EXPECT_EQ(l[i].to, LINES[i].to) << i;
        EXPECT_NEAR(l[i].t, LINES[i].t, 1e-12) << i;
        EXPECT_NEAR(l[i].r_sp, LINES[i].r_sp, 1e-12) << i;
        EXPECT_NEAR(l[i].r_sn, LINES[i].r_sn, 1e-12) << i;
        EXPECT_NEAR(l[i].r_ep, LINES[i].r_ep, 1e-12) << i;
        EXPECT_NEAR(l[i].r_en, LINES[i].r_en, 1e-12) << i;
    }

    /* welded with fillet welds: the weld legs stay out of the model */
    p.rolled = 0; p.a_o = p.a_u = 5;
    // The radii 15 and 4 are still in the record, so zeros here show that they count only while
    // rolled is set. The earlier copies are stale after this build, hence the fresh call to
    // Lines().
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    for (const ModelLine& m : Lines())
        EXPECT_EQ(m.r_sp + m.r_sn + m.r_ep + m.r_en, 0.0);
}

TEST(ProfileModel, DoubleTWithMissingFlanges)
{
    ProfileRecord p = Base(PROFILE_I);
    // The missing flange keeps its thickness of 12, and the web still starts at half of it, 0.6
    // cm. What remains is the web and two halves of the bottom flange: four nodes and three lines.
    p.h = 300; p.t_w = 8; p.b_fo = 0; p.b_fu = 150; p.t_fo = p.t_fu = 12;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelNode> n = Nodes();
    ASSERT_EQ(n.size(), 4u);
    EXPECT_NEAR(n[0].y, 0, 1e-12);              /* web top */
    EXPECT_NEAR(n[0].z, 0.6, 1e-12);
    EXPECT_EQ(Lines().size(), 3u);

    p.b_fu = 0;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelLine> l = Lines();
    // With neither flange left the web stands alone and still runs between the flange centre
    // lines, from 0.6 to 29.4.
    ASSERT_EQ(l.size(), 1u);
    n = Nodes();
    EXPECT_NEAR(n[0].z, 0.6, 1e-12);
    EXPECT_NEAR(n[1].z, 30 - 0.6, 1e-12);
}

TEST(ProfileModel, AngleAndItsMirror)
{
    ProfileRecord p = Base(PROFILE_ANGLE);
    p.h = 150; p.t_w = 10; p.b_fo = 100; p.t_fo = 10;
    p.rolled = 1; p.r_o = 12; p.r_2o = 6; p.r_2u = 5;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelNode> n = Nodes();
    ASSERT_EQ(n.size(), 3u);
    // y counts from the middle of the width of 100: the upright leg's centre line is at 50 - 5 =
    // 45 mm and the other leg's tip at -50 mm. The corner lies at z = 150 - 5 = 145 mm.
    EXPECT_NEAR(n[0].y, 4.5, 1e-12); EXPECT_NEAR(n[0].z, 0, 1e-12);
    EXPECT_NEAR(n[1].y, -5, 1e-12); EXPECT_NEAR(n[1].z, 14.5, 1e-12);
    EXPECT_NEAR(n[2].y, 4.5, 1e-12); EXPECT_NEAR(n[2].z, 14.5, 1e-12);
    std::vector<ModelLine> l = Lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].from, 2); EXPECT_EQ(l[0].to, 3);
    // The toe radius r_2u belongs to the flat leg's tip and r_2o to the upright leg's; both legs
    // share the root radius r_o at the corner.
    EXPECT_NEAR(l[0].r_sn, 0.5, 1e-12); EXPECT_NEAR(l[0].r_en, 1.2, 1e-12);
    EXPECT_NEAR(l[1].r_sp, 0.6, 1e-12); EXPECT_NEAR(l[1].r_ep, 1.2, 1e-12);

    // The fourth argument mirrors the section. The y values change sign, and each radius moves to
    // the other side of its line, because the inner corner now lies there. Changing only the
    // coordinates would put the roundings on the outer faces.
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 1, 0, nullptr);
    n = Nodes();
    EXPECT_NEAR(n[0].y, -4.5, 1e-12);
    EXPECT_NEAR(n[1].y, 5, 1e-12);
    EXPECT_NEAR(n[2].y, -4.5, 1e-12);
    l = Lines();
    EXPECT_NEAR(l[0].r_sp, 0.5, 1e-12); EXPECT_NEAR(l[0].r_ep, 1.2, 1e-12);
    EXPECT_NEAR(l[1].r_sn, 0.6, 1e-12); EXPECT_NEAR(l[1].r_en, 1.2, 1e-12);
}

TEST(ProfileModel, TubeIsARingOf32Lines)
{
    ProfileRecord p = Base(PROFILE_TUBE);
    p.h = 100; p.t_w = 5;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelNode> n = Nodes();
    ASSERT_EQ(n.size(), 32u);
    // The ring runs on the wall's centre line, radius (100 - 5) / 2 = 47.5 mm. Nodes are 11.25
    // degrees apart, starting on the z axis, so eight steps lead to the y axis.
    EXPECT_NEAR(n[0].y, 0, 1e-12); EXPECT_NEAR(n[0].z, 4.75, 1e-12);
    EXPECT_NEAR(n[8].y, 4.75, 1e-12); EXPECT_NEAR(n[8].z, 0, 1e-12);    /* node 9, 90° */
    std::vector<ModelLine> l = Lines();
    ASSERT_EQ(l.size(), 32u);
    // The last line leads back to node 1; without it the tube would be an open, slit section.
    EXPECT_EQ(l[31].from, 32); EXPECT_EQ(l[31].to, 1);
    EXPECT_NEAR(l[0].t, 0.5, 1e-12);

    /* the round bar's ring fills the bar: radius d/4, thickness d/2 */
    p.type = PROFILE_ROUND_BAR; p.h = 40;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    // For d = 40 the centre line radius is 10 mm and the thickness 20 mm, so the ring covers
    // everything from the centre to the surface. The wall thickness of 5 left over from the tube
    // has no effect.
    EXPECT_NEAR(Nodes()[0].z, 1.0, 1e-12);
    EXPECT_NEAR(Lines()[0].t, 2.0, 1e-12);
}

TEST(ProfileModel, BoxWithAndWithoutOverhangs)
{
    ProfileRecord p = Base(PROFILE_BOX);
    p.h = 400; p.t_w = 10; p.b_fo = p.b_fu = 200; p.t_fo = p.t_fu = 20;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Nodes().size(), 4u);
    std::vector<ModelLine> l = Lines();
    ASSERT_EQ(l.size(), 4u);
    const int ENDS[4][2] = { { 1, 2 }, { 3, 4 }, { 1, 3 }, { 2, 4 } };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(l[i].from, ENDS[i][0]) << i;
        EXPECT_EQ(l[i].to, ENDS[i][1]) << i;
    }
    // The width of 200 is measured over the outer faces of the webs, so a web's centre line lies
    // at 100 - 5 = 95 mm.
    EXPECT_NEAR(Nodes()[0].y, 9.5, 1e-12);

    p.b_uo = 30; p.b_uu = 20;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelNode> n = Nodes();
    ASSERT_EQ(n.size(), 8u);
    EXPECT_NEAR(n[0].y, 13, 1e-12);              /* 200/2 + 30 */
    EXPECT_NEAR(n[4].y, 12, 1e-12);
    l = Lines();
    ASSERT_EQ(l.size(), 8u);
    // With overhangs each flange has four nodes, and the webs join the inner ones, 2 to 6 and 3 to
    // 7. Top and bottom overhangs are separate values, hence 13 cm and 12 cm.
    const int ENDS2[8][2] = { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 5, 6 }, { 6, 7 }, { 7, 8 },
                              { 2, 6 }, { 3, 7 } };
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(l[i].from, ENDS2[i][0]) << i;
        EXPECT_EQ(l[i].to, ENDS2[i][1]) << i;
    }
}

TEST(ProfileModel, TrapezoidStandsOnItsFeet)
{
    ProfileRecord p = Base(PROFILE_TRAPEZOID);
    p.h = 100; p.t_w = 6; p.b_fo = 120; p.t_fo = 8; p.b_fu = 120;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<ModelNode> n = Nodes();
    ASSERT_EQ(n.size(), 4u);
    /* equal widths: vertical webs at +-(b - t_w)/2 */
    EXPECT_NEAR(n[0].y, 5.7, 1e-12); EXPECT_NEAR(n[0].z, 10, 1e-12);
    EXPECT_NEAR(n[1].y, -5.7, 1e-12);
    EXPECT_NEAR(n[2].y, -5.7, 1e-12); EXPECT_NEAR(n[2].z, 0.4, 1e-12);
    EXPECT_NEAR(n[3].y, 5.7, 1e-12);
    std::vector<ModelLine> l = Lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].from, 2); EXPECT_EQ(l[0].to, 3);
    EXPECT_EQ(l[1].from, 3); EXPECT_EQ(l[1].to, 4);
    EXPECT_EQ(l[2].from, 4); EXPECT_EQ(l[2].to, 1);

    /* feet 40 mm wider: alpha = atan(20/100), web width t_w / cos alpha */
    p.b_fu = 160;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    // Each foot moves out by (160 - 120) / 2 = 20 mm over the height of 100. A slanted web is 6 /
    // cos(a) = 6.12 mm wide when cut level, so y_f is 76.94; over the 96 mm up to the plate's
    // centre line it moves in by 19.2, to 57.74.
    double a = std::atan(20.0 / 100.0);
    double y_f = (160 - 6 / std::cos(a)) / 2, y_t = y_f - (100 - 4) * std::tan(a);
    n = Nodes();
    EXPECT_NEAR(n[0].y, 0.1 * y_f, 1e-12);
    EXPECT_NEAR(n[3].y, 0.1 * y_t, 1e-12);
}

TEST(ProfileModel, NothingToBuild)
{
    ProfileRecord p = Base(PROFILE_FLAT);
    p.h = 100; p.t_w = 10;
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    // This flat bar puts two known nodes in the engine, so that the next build can show whether it
    // touches them.
    ASSERT_EQ(Nodes().size(), 2u);

    /* no profile: the engine's model is left alone, not even reset */
    ProfileRecord none = Base(PROFILE_I);
    none.source = SOURCE_NONE;
    Build_Profile_Dwqb_Model(&none, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Nodes().size(), 2u);

    // Unlike a record without a profile, a type that has no model does reset the engine: the two
    // nodes of the flat bar are gone and nothing takes their place.
    for (int type : { (int)PROFILE_DEFAULT, 18, 99 }) {
        ProfileRecord q = Base(type);
        q.h = 100; q.t_w = 10;
        Build_Profile_Dwqb_Model(&q, nullptr, nullptr, 0, 0, nullptr);
        EXPECT_EQ(Nodes().size(), 0u) << type;
        EXPECT_EQ(Lines().size(), 0u) << type;
    }
}

}  // namespace
}  // namespace profiles_profile_model_test

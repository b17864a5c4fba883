#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "profiles/profile.h"
#include "qeltextr/dwqb.h"
#include "support/print_capture.h"

namespace profiles_profile_stiff_test {
namespace {

namespace {

struct Node { int id; double y, z; };       /* mm */
struct Line { int id, from, to; double t; };  /* t in mm */

std::vector<Node> Nodes()
{
    std::vector<Node> v;
    for (DwqbNode* n = DWQB_MODEL.node_head; n; n = n->next)
        v.push_back({ n->id, n->y * 10, n->z * 10 });
    return v;
}

std::vector<Line> Lines()
{
    std::vector<Line> v;
    for (DwqbLine* l = DWQB_MODEL.line_head; l; l = l->next)
        v.push_back({ l->id, l->from ? l->from->id : 0, l->to ? l->to->id : 0, l->t_mean * 10 });
    return v;
}

Node NodeOf(int id)
{
    for (const Node& n : Nodes())
        if (n.id == id)
            return n;
    return { 0, -1e9, -1e9 };
}

ProfileRecord Flat(double h, double t)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_FLAT;
    p.h = h;
    p.t_w = t;
    return p;
}

/* Welded double-T without radii: 300 x 150, web 7, flanges 10. */
ProfileRecord DoubleT()
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_I;
    p.rolled = 0;
    p.h = 300; p.t_w = 7; p.b_fo = p.b_fu = 150; p.t_fo = p.t_fu = 10;
    return p;
}

StiffenerGroup* NewGroups()
{
    static StiffenerGroup g[3];
    std::memset(g, 0, sizeof g);
    for (StiffenerGroup& x : g)
        Profile_Init(&x.stiffener);
    return g;
}

OpeningGroup* NewOpenings()
{
    static OpeningGroup o[3];
    std::memset(o, 0, sizeof o);
    return o;
}

}

TEST(StiffenedModel, FlatBarIsDividedAtStiffenersAndOpenings)
{
    ProfileRecord p = Flat(300, 10);
    StiffenerGroup* g = NewGroups();
    g[0].count = 2;
    g[0].stiffener = Flat(80, 8);
    g[0].spacing[0] = 100;
    g[0].spacing[1] = 100;
    OpeningGroup* o = NewOpenings();
    o[0].width[0] = 20;
    o[0].centre[0] = 50;
    Build_Profile_Dwqb_Model(&p, g, o, 0, 0, nullptr);

    /* bar nodes at z = 0, 300, 40, 60, 100, tip, 200, tip */
    const Node NODES[] = { { 1, 0, 0 },     { 2, 0, 300 },        { 3, 0, 40 },  { 4, 0, 60 },
                           { 5, 0, 100 },   { 6, 5 + 80.0, 100 }, { 7, 0, 200 }, { 8, 5 + 80.0, 200 } };
    std::vector<Node> n = Nodes();
    ASSERT_EQ(n.size(), 8u);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(n[i].id, NODES[i].id);
        EXPECT_NEAR(n[i].y, NODES[i].y, 1e-9) << i;
        EXPECT_NEAR(n[i].z, NODES[i].z, 1e-9) << i;
    }
    /* no line across the opening from 40 to 60 */
    const Line LINES[] = { { 1, 1, 3, 10 }, { 2, 4, 5, 10 }, { 3, 5, 6, 8 },
                           { 4, 5, 7, 10 }, { 5, 7, 8, 8 },  { 6, 7, 2, 10 } };
    std::vector<Line> l = Lines();
    ASSERT_EQ(l.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(l[i].from, LINES[i].from) << i;
        EXPECT_EQ(l[i].to, LINES[i].to) << i;
        EXPECT_NEAR(l[i].t, LINES[i].t, 1e-9) << i;
    }
}

TEST(StiffenedModel, ChannelStiffenerStandsOnTwoFeet)
{
    ProfileRecord p = Flat(300, 10);
    StiffenerGroup* g = NewGroups();
    g[0].count = 1;
    ProfileRecord& s = g[0].stiffener;
    s.type = PROFILE_U;
    s.h = 80; s.t_w = 6; s.b_fo = 45; s.t_fo = 8; s.rolled = 1; s.r_o = 10;
    g[0].spacing[0] = 150;
    Build_Profile_Dwqb_Model(&p, g, nullptr, 0, 0, nullptr);

    /* feet at 150 -+ (80 - 8)/2 = 114 and 186; the flanges reach
       u = 5 + 45 - 8/2 = 46 on the +y side */
    EXPECT_NEAR(NodeOf(3).z, 114, 1e-9);
    EXPECT_NEAR(NodeOf(4).z, 186, 1e-9);
    EXPECT_NEAR(NodeOf(5).y, 46, 1e-9);
    EXPECT_NEAR(NodeOf(5).z, 186, 1e-9);
    EXPECT_NEAR(NodeOf(6).y, 46, 1e-9);
    EXPECT_NEAR(NodeOf(6).z, 114, 1e-9);
    /* bar 1 -> 114 -> 186, the channel 186 -> A -> B -> 114, bar to the end */
    const Line LINES[] = { { 1, 1, 3, 10 }, { 2, 3, 4, 10 }, { 3, 4, 5, 8 },
                           { 4, 5, 6, 6 },  { 5, 6, 3, 8 },  { 6, 4, 2, 10 } };
    std::vector<Line> l = Lines();
    ASSERT_EQ(l.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(l[i].from, LINES[i].from) << i;
        EXPECT_EQ(l[i].to, LINES[i].to) << i;
        EXPECT_NEAR(l[i].t, LINES[i].t, 1e-9) << i;
    }
    /* root radii on the inside of the channel's corners: N(0,186) -> A(46,186)
       has B below, on its negative side; A -> B turns toward +y, so N lies
       on its negative side too */
    DwqbLine* flange = Dwqb_Find_Line(3);
    DwqbLine* web = Dwqb_Find_Line(4);
    ASSERT_TRUE(flange && web);
    EXPECT_NEAR(flange->par[5], 1.0, 1e-12);    /* end, negative side, cm */
    EXPECT_NEAR(flange->par[4], 0.0, 1e-12);
    EXPECT_NEAR(web->par[3], 1.0, 1e-12);       /* start, negative side */
    EXPECT_NEAR(web->par[5], 1.0, 1e-12);       /* end, negative side */
    EXPECT_NEAR(web->par[2], 0.0, 1e-12);
}

TEST(StiffenedModel, DoubleTWebStiffenersOnBothSides)
{
    ProfileRecord p = DoubleT();
    StiffenerGroup* g = NewGroups();
    g[0].count = 1;
    g[0].side = 2;
    g[0].stiffener = Flat(50, 6);
    g[0].spacing[0] = 100;
    Build_Profile_Dwqb_Model(&p, g, nullptr, 0, 0, nullptr);
    /* six plain nodes, then the web node at z = t_fo + 100 and two tips:
       the +y one first at 7/2 + 50 */
    Node web = NodeOf(7);
    EXPECT_NEAR(web.y, 0, 1e-9);
    EXPECT_NEAR(web.z, 110, 1e-9);
    EXPECT_NEAR(NodeOf(8).y, 53.5, 1e-9);
    EXPECT_NEAR(NodeOf(9).y, -53.5, 1e-9);
    int at_web = 0;
    for (const Line& l : Lines())
        if (l.from == 7 && (l.to == 8 || l.to == 9))
            at_web++;
    EXPECT_EQ(at_web, 2);
}

TEST(StiffenedModel, FlangeStiffenersAreMirroredOnTheLeftHalf)
{
    ProfileRecord p = DoubleT();
    StiffenerGroup* g = NewGroups();
    g[1].count = 1;
    ProfileRecord& s = g[1].stiffener;
    s.type = PROFILE_ANGLE;
    s.h = 30; s.t_w = 4; s.b_fo = 20; s.t_fo = 4;
    g[1].spacing[0] = 20;
    Build_Profile_Dwqb_Model(&p, g, nullptr, 0, 0, nullptr);

    /* corner at u = 10/2 + 30 - 4/2 = 33 below the flange's centre line
       (z = 5 + 33), tip 20 - 4/2 = 18 beyond the stiffener's place
       y = +-(75 - 20), away from the web on both halves */
    std::vector<Node> n = Nodes();
    int right_tip = 0, left_tip = 0, corners = 0;
    for (const Node& x : n) {
        if (std::fabs(x.z - 38) < 1e-9 && std::fabs(x.y - 55) < 1e-9)
            corners++;
        if (std::fabs(x.z - 38) < 1e-9 && std::fabs(x.y + 55) < 1e-9)
            corners++;
        if (std::fabs(x.z - 38) < 1e-9 && std::fabs(x.y - 73) < 1e-9)
            right_tip++;
        if (std::fabs(x.z - 38) < 1e-9 && std::fabs(x.y + 73) < 1e-9)
            left_tip++;
    }
    EXPECT_EQ(corners, 2);
    EXPECT_EQ(right_tip, 1);
    EXPECT_EQ(left_tip, 1);
    /* every segment of the top flange keeps the flange thickness */
    int flange_lines = 0;
    for (const Line& l : Lines()) {
        Node a = NodeOf(l.from), b = NodeOf(l.to);
        if (std::fabs(a.z - 5) < 1e-9 && std::fabs(b.z - 5) < 1e-9) {
            EXPECT_NEAR(l.t, 10, 1e-9);
            flange_lines++;
        }
    }
    EXPECT_EQ(flange_lines, 4);
}

TEST(StiffenedModel, StressPointsFindTheirLines)
{
    ProfileRecord p = DoubleT();
    ProfileStressPoint pts[3];
    std::memset(pts, 0, sizeof pts);
    pts[0] = { 1, 0x80, 0, 0, 150, 0, 0, 0 };      /* web */
    pts[1] = { 2, 0x20, 0, -40, 5, 0, 0, 0 };      /* left half of the top flange */
    pts[2] = { -1, 0x80, 0, 0, 7, 0, 0, 0 };       /* not in use */
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 3, pts);
    EXPECT_EQ(pts[0].line, 5);
    EXPECT_EQ(pts[1].line, 2);
    EXPECT_EQ(pts[2].line, 0);

    /* between t_fo/2 and t_fo the web has no stretch: the values fail */
    ProfileStressPoint high[1] = { { 1, 0x80, 0, 0, 7, 0, 0, 0 } };
    ProfileRecord q = DoubleT();
    q.source = SOURCE_PARAMETRIC;
    EXPECT_EQ(Calc_Profile_Dwqb_Values(&q, nullptr, nullptr, 0, 1, high), 1);
    EXPECT_EQ(high[0].line, 0);

    /* a point in an opening keeps no line */
    ProfileRecord f = Flat(300, 10);
    OpeningGroup* o = NewOpenings();
    o[0].width[0] = 20;
    o[0].centre[0] = 50;
    ProfileStressPoint in_opening[2] = { { 1, 0x80, 0, 0, 50, 0, 0, 0 },
                                         { 2, 0x80, 0, 0, 250, 0, 0, 0 } };
    Build_Profile_Dwqb_Model(&f, nullptr, o, 0, 2, in_opening);
    EXPECT_EQ(in_opening[0].line, 0);
    EXPECT_EQ(in_opening[1].line, 2);
}

TEST(StiffenedModel, RingPointTakesTheFirstLineHoldingIt)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_TUBE;
    p.h = 100;
    p.t_w = 10;
    /* ring radius 45; node 1 at (0, 45) where lines 1 and 32 meet */
    ProfileStressPoint pts[1] = { { 1, 0x80, 0, 0, 45, 0, 0, 0 } };
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 1, pts);
    EXPECT_EQ(pts[0].line, 1);
}

TEST(StiffenedModel, FootHelpers)
{
    ProfileRecord c;
    Profile_Init(&c);
    c.type = PROFILE_U;
    c.h = 80; c.t_fo = 8; c.t_w = 6;
    ProfileRecord f = Flat(50, 6);
    EXPECT_EQ(Is_Two_Foot_Stiffener(&c), 1);
    EXPECT_EQ(Is_Two_Foot_Stiffener(&f), 0);
    EXPECT_EQ(Is_Two_Foot_Stiffener(nullptr), 0);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Foot_Thickness(&c), 8);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Foot_Thickness(&f), 6);
    EXPECT_EQ(Get_Stiffener_Span_Mode(), 1);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Foot_Span(&c, 10), 80);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Foot_Span(&f, 10), 6);
    Set_Stiffener_Span_Mode(0);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Foot_Span(&c, 10), 80 - 8);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Foot_Span(&f, 10), 0);
    Set_Stiffener_Span_Mode(1);

    /* trapezoid 60 high, top 100, foot 160, webs 5 thick: tan a = 30/60 */
    ProfileRecord t;
    Profile_Init(&t);
    t.type = PROFILE_TRAPEZOID;
    t.h = 60; t.t_w = 5; t.b_fo = 100; t.t_fo = 5; t.b_fu = 160;
    double a, w, shift, e;
    Get_Stiffener_Foot_Offsets(&t, 10, &a, &w, &shift, &e);
    const double alpha = std::atan(0.5), width = 5 / std::cos(alpha);
    EXPECT_NEAR(a, alpha, 1e-12);
    EXPECT_NEAR(w, width, 1e-12);
    EXPECT_NEAR(shift, (60 + 5 - 2.5) * 0.5, 1e-12);
    EXPECT_NEAR(e, (160 + 10 * 0.5 - width) / 2, 1e-12);
    EXPECT_NEAR(Get_Stiffener_Foot_Span(&t, 10), 160 + 10 * 0.5 - width, 1e-12);
    Get_Stiffener_Foot_Offsets(&c, 10, &a, &w, &shift, &e);
    EXPECT_DOUBLE_EQ(e, (80 - 8) / 2.0);
    EXPECT_DOUBLE_EQ(a, 0);

    /* a profile without shape still clears the parameter set */
    double par[9] = { 10, 10, 0, 0, 0, 1, 2, 3, 4 };
    ProfileRecord other;
    Profile_Init(&other);
    other.type = PROFILE_BOX;
    int nodes = 5, lines = 5;
    Add_Stiffener_Model(par, &other, &nodes, 10, &lines, 1, 0, 0, 1, 0);
    for (int i : { 0, 1, 5, 6, 7, 8 })
        EXPECT_EQ(par[i], 0) << i;
    EXPECT_EQ(nodes, 5);
    /* a negative counter: nothing at all */
    double keep[9] = { 10, 10, 0, 0, 0, 1, 2, 3, 4 };
    nodes = -1;
    Add_Stiffener_Model(keep, &f, &nodes, 10, &lines, 1, 0, 0, 1, 0);
    EXPECT_EQ(keep[0], 10);
}

TEST(StiffenedProfile, ValuesOfAFlatBarWithAnOpening)
{
    /* 300 x 10 with a 20 wide opening centred at 50: parts 0..40 and 60..300
       A = 10 * (40 + 240) = 2800 mm²
       z_s = (400 * 20 + 2400 * 180) / 2800 = 157.142857 mm
       I_y = 10 * 40³/12 + 400 * (20 - z_s)² + 10 * 240³/12 + 2400 * (180 - z_s)² */
    const double z_s = (400.0 * 20 + 2400.0 * 180) / 2800;
    const double I_y = 10 * 40.0 * 40 * 40 / 12 + 400 * (20 - z_s) * (20 - z_s) +
                       10 * 240.0 * 240 * 240 / 12 + 2400 * (180 - z_s) * (180 - z_s);
    static StiffenedProfile sp;
    Init_Stiffened_Profile(&sp);
    sp.openings[0].width[0] = 20;
    sp.openings[0].centre[0] = 50;
    ProfileRecord p = Flat(300, 10);
    PrintCapture cap;
    ASSERT_EQ(Print_Stiffened_Profile_Values(&sp, &p, cap.Stream(), 1, 0), 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_NEAR(p.A, 2800, 1e-6);
    EXPECT_NEAR(p.z_s, z_s, 1e-6);
    EXPECT_NEAR(p.I_y, I_y, 1e-3 * I_y / 1e4);
    char expected[200];
    std::snprintf(expected, sizeof expected, "A = %.2f cm²,  z\xCE\\s\xCEr = %.1f mm", 2800 / 100.0, z_s);
    EXPECT_NE(cap.Text().find(expected), std::string::npos) << cap.Text();
    EXPECT_NE(cap.Text().find("Querschnittswerte: "), std::string::npos);
}

TEST(StiffenedProfile, StressPreparationLimitsAndZeroForces)
{
    Dwqb_Set_Full_Mode(1);
    static StiffenedProfile sp;
    Init_Stiffened_Profile(&sp);
    sp.profile = DoubleT();
    sp.profile.source = SOURCE_PARAMETRIC;
    sp.point_count = 50;
    {
        PrintCapture cap;
        EXPECT_EQ(Calc_Stiffened_Profile_Stresses(&sp, nullptr, cap.Stream()), 1);
        End_Print_List_Text(cap.Stream());
        EXPECT_NE(cap.Text().find("max. Anzahl Spannungspunkte überschritten \xCE"), std::string::npos)
            << cap.Text();
    }
    sp.point_count = 1;
    sp.stiffeners[2].count = 200;
    EXPECT_EQ(Calc_Stiffened_Profile_Stresses(&sp, nullptr, nullptr), 1);
    sp.stiffeners[2].count = 0;

    /* one point at the top of the web: sigma = N / A + M_y * z / I_y with
       the centroid at mid-height (z = 110 - 150 = -40 mm) */
    sp.points[0] = { 1, 0x80, 0, 0, 110, 0, 0, 0 };
    ASSERT_EQ(Calc_Stiffened_Profile_Stresses(&sp, nullptr, nullptr), 0);
    EXPECT_EQ(sp.points[0].line, 5);
    SectionForces f;
    Clear_Section_Forces(&f);
    f.N = 0.0005;
    f.other = -0.0009;
    sp.points[0].sigma = 7;
    EXPECT_EQ(Calc_Stiffened_Profile_Stresses(&sp, &f, nullptr), 0);
    EXPECT_EQ(sp.points[0].sigma, 7);

    /* the engine's plates in full mode: flanges 150 x 10 at +-145, the web
       7 x 280 between them */
    const double A = 2 * 150 * 10 + 280 * 7;
    const double I_y = 2 * (150 * 1000 / 12.0 + 1500 * 145.0 * 145) + 7 * 280.0 * 280 * 280 / 12;
    f.N = 100e3;
    f.M_y = 20e6;
    ASSERT_EQ(Calc_Stiffened_Profile_Stresses(&sp, &f, nullptr), 0);
    const double sigma = 100e3 / A + 20e6 * (110 - 150) / I_y;
    EXPECT_NEAR(sp.points[0].sigma, sigma, 1e-6 * std::fabs(sigma));
}

TEST(StiffenedProfile, ShearStressesOfAFlatBar)
{
    /* a flat bar 300 x 10 under V_z = 100 kN: tau = V S / (I t) with the
       parabola of a rectangle, 1.5 V / (h t) at mid-height and
       1.5 V / (h t) (1 - (75 / 150)²) a quarter of the height from the top */
    Dwqb_Set_Full_Mode(1);
    static StiffenedProfile sp;
    Init_Stiffened_Profile(&sp);
    sp.profile = Flat(300, 10);
    sp.profile.source = SOURCE_PARAMETRIC;
    sp.point_count = 2;
    sp.points[0] = { 1, 0x80, 0, 0, 150, 0, 0, 0 };
    sp.points[1] = { 2, 0x80, 0, 0, 75, 0, 0, 0 };
    ASSERT_EQ(Calc_Stiffened_Profile_Stresses(&sp, nullptr, nullptr), 0);
    SectionForces f;
    Clear_Section_Forces(&f);
    f.V_z = 100e3;
    ASSERT_EQ(Calc_Stiffened_Profile_Stresses(&sp, &f, nullptr), 0);
    const double tau_max = 1.5 * 100e3 / (300 * 10);
    EXPECT_NEAR(std::fabs(sp.points[0].tau), tau_max, 1e-6 * tau_max);
    EXPECT_NEAR(std::fabs(sp.points[1].tau), tau_max * (1 - 0.25), 1e-6 * tau_max);
    EXPECT_NEAR(sp.points[0].sigma, 0, 1e-9);
    EXPECT_NEAR(sp.points[0].sigma_v, std::sqrt(3.0) * tau_max, 1e-6 * tau_max);
}

}  // namespace
}  // namespace profiles_profile_stiff_test

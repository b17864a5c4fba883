#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "sketches/screen_calls.h"
#include "sketches/screen_profile.h"

namespace sketches_screen_profile_test {
namespace {

namespace {

const double PI = 3.14159265358979323846;

typedef std::vector<int> V;

/* A parametric profile: the dimensions in their stored order, rolled with
   root and tip radii or welded with the throat of its web-flange welds. */
ProfileRecord Make(int type, std::initializer_list<double> dims, int rolled, double root = 0,
                   double tip = 0, double throat = 0)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = type;
    double* fields[8] = {&p.h, &p.t_w, &p.b_fo, &p.t_fo, &p.b_fu, &p.t_fu, &p.b_uo, &p.b_uu};
    int i = 0;
    for (double d : dims)
        *fields[i++] = d;
    p.rolled = rolled;
    p.r_o = p.r_u = root;
    p.r_2o = p.r_2u = tip;
    p.a_o = p.a_u = throat;
    return p;
}

/* The rolled I section h 300, t_w 10, b 150, t_f 16, r 20, flange-tip radius 8. */
ProfileRecord Rolled_I()
{
    return Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 1, 20, 8);
}

class ScreenProfile : public ScreenCalls {
protected:
    void SetUp() override
    {
        ScreenCalls::SetUp();
        Clear_Profile_Sketch_Params(&pp);
        pp.x0 = 100;
        pp.y0 = 100;
        pp.scale = 1;
        pp.fill = UI_LIGHT_BLUE;
        pp.width = 1;
        pp.outline = UI_BLACK;
    }
    /* Draws the profile and returns the pxFill calls it made. */
    std::vector<kwvtest::DrawCall> Draw(ProfileRecord* p, int options = 0)
    {
        Mark();
        pp.profile = p;
        Draw_Profile_Section(&pp, options);
        return Named("pxFill");
    }
    ProfileSketchParams pp;
    SteelPlate plate;
};

TEST_F(ScreenProfile, ClearedParameters)
{
    ProfileSketchParams q;
    std::memset(&q, 0x5A, sizeof q);
    EXPECT_EQ(Clear_Profile_Sketch_Params(&q), &q);
    EXPECT_EQ(q.x0 | q.y0 | q.x1 | q.y1 | q.width | q.mirror_y | q.mirror_x | q.axes, 0);
    EXPECT_EQ(q.web_plates | q.stiffeners | q.stiffener_side, 0);
    EXPECT_EQ(q.scale, 0.0);
    EXPECT_EQ(q.web_plate_weld, 0.0);
    EXPECT_EQ(q.snipe, 0.0);
    EXPECT_EQ(q.angle, 0.0);
    EXPECT_EQ(q.fill, -1);
    EXPECT_EQ(q.outline, -1);
    EXPECT_EQ(q.hole, -1);
    EXPECT_EQ(q.profile, nullptr);
    EXPECT_EQ(q.web_plate, nullptr);
    EXPECT_EQ(q.stiffener, nullptr);
    EXPECT_EQ(Clear_Profile_Sketch_Params(nullptr), nullptr);
}

TEST_F(ScreenProfile, QuarterArcPoints)
{
    struct Case { int rx, ry, first, n, direction; Pts points; const char* what; };
    /* step (pi/2)/(n + 1); (100 + RP(rx sin(k step)), 100 - RP(ry cos(k step))):
       20 sin 22.5° = 7.65 -> 8, 20 cos 22.5° = 18.48 -> 19, 20 sin 45° = 14.14 -> 14 */
    static const Case CASES[] = {
        {20, 20, 0, 3, 1, {{108, 81}, {114, 86}, {119, 92}}, "three points"},
        {20, 20, 0, 3, -1, {{119, 92}, {114, 86}, {108, 81}}, "reversed"},
        /* step 30°, k = 2, 3: 20 sin 60° = 17.32 -> 17, 20 cos 60° = 10 */
        {20, 20, 1, 2, 1, {{117, 90}, {120, 100}}, "from the second step"},
        /* 30 sin 45° = 21.2 -> 21, 10 cos 45° = 7.07 -> 7 */
        {30, 10, 0, 1, -1, {{121, 93}}, "ellipse, one point"},
    };
    for (const Case& c : CASES) {
        int x[4] = {-1, -1, -1, -1}, y[4] = {-1, -1, -1, -1};
        Quarter_Arc_Screen_Points(100, 100, c.rx, c.ry, x, y, c.first, c.n, c.direction);
        Pts got;
        for (int i = 0; i < c.n; i++)
            got.push_back(Pt(x[i], y[i]));
        EXPECT_EQ(got, c.points) << c.what;
        EXPECT_EQ(x[c.n], -1) << c.what;
    }
    int x[1] = {-1}, y[1] = {-1};
    Quarter_Arc_Screen_Points(100, 100, 20, 20, x, y, 0, 0, 1);
    EXPECT_EQ(x[0], -1);
    EXPECT_EQ(y[0], -1);
}

TEST_F(ScreenProfile, RolledDoubleTContour)
{
    ProfileRecord p = Rolled_I();
    std::vector<kwvtest::DrawCall> fills = Draw(&p);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, UI_LIGHT_BLUE);
    Pts c = Fill_Points(fills[0]);
    ASSERT_EQ(c.size(), 44u);
    /* flange tip: centre (-67, 8) -> (33, 108), offsets 8 cos and 8 sin of 22.5, 45, 67.5°
       rounded: (7, 3), (6, 6), (3, 7); root: centre (-25, 36) -> (75, 136), offsets
       20 sin and -20 cos: (8, -19), (14, -14), (19, -8) */
    Pts head(c.begin(), c.begin() + 12);
    EXPECT_EQ(head, Pts({{25, 100}, {25, 108}, {26, 111}, {27, 114}, {30, 115}, {33, 116}, {75, 116},
                         {83, 117}, {89, 122}, {94, 128}, {95, 136}, {95, 364}}));
    EXPECT_EQ(c.back(), Pt(175, 100));
    /* the right half is the mirror image of the left about the web axis x 100 */
    for (int i = 0; i < 22; i++) {
        EXPECT_EQ(c[43 - i].first, 200 - c[i].first) << i;
        EXPECT_EQ(c[43 - i].second, c[i].second) << i;
    }
    std::vector<V> lines = Lines();
    ASSERT_EQ(lines.size(), 44u);
    EXPECT_EQ(lines[0], V({25, 100, 25, 108, 1}));
    EXPECT_EQ(lines[43], V({175, 100, 25, 100, 1}));
    EXPECT_EQ(Named("pxTkLn")[0].colour, UI_BLACK);
    Expect_Colour_Kept("rolled I");
}

TEST_F(ScreenProfile, StraightSidesStayStraightAtAnyScale)
{
    /* the points where a rounded corner touches a side lie on that side's
       line: the flange's inner face (points 5, 6), the web (10, 11), the
       lower flange's inner face (15, 16) */
    for (double scale : {0.37, 0.61, 0.77, 1.3, 2.9}) {
        ProfileRecord p = Rolled_I();
        pp.scale = scale;
        std::vector<kwvtest::DrawCall> fills = Draw(&p);
        Pts c = Fill_Points(fills[0]);
        ASSERT_EQ(c.size(), 44u);
        EXPECT_EQ(c[5].second, c[6].second) << scale;
        EXPECT_EQ(c[5].second, 100 + Round_Pixel(scale * 16)) << scale;
        EXPECT_EQ(c[10].first, c[11].first) << scale;
        EXPECT_EQ(c[10].first, 100 - Round_Pixel(scale * 5)) << scale;
        EXPECT_EQ(c[15].second, c[16].second) << scale;
        EXPECT_EQ(c[0].first, c[1].first) << scale;
    }
}

TEST_F(ScreenProfile, WeldedDoubleTHasSharpCornersAndWeldTriangles)
{
    /* throats 6 (upper) and 7 (lower): legs RP(6 √2) = RP(8.49) = 9, RP(7 √2) = RP(9.90) = 10 */
    ProfileRecord p = Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 0);
    p.a_o = 6;
    p.a_u = 7;
    std::vector<kwvtest::DrawCall> fills = Draw(&p);
    ASSERT_EQ(fills.size(), 5u);
    Pts c = Fill_Points(fills[0]);
    ASSERT_EQ(c.size(), 44u);
    for (int i = 1; i <= 5; i++)
        EXPECT_EQ(c[i], Pt(25, 116)) << i;      /* a corner of size 0: five equal points */
    for (int i = 6; i <= 10; i++)
        EXPECT_EQ(c[i], Pt(95, 116)) << i;
    const Pts welds[4] = {
        {{95, 116}, {86, 116}, {95, 125}},      /* upper left, from pi */
        {{105, 116}, {105, 125}, {114, 116}},   /* upper right, from 3 pi/2 */
        {{95, 384}, {95, 374}, {85, 384}},      /* lower left, from pi/2 */
        {{105, 384}, {115, 384}, {105, 374}},   /* lower right, from 0 */
    };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Fill_Points(fills[1 + i]), welds[i]) << i;
        EXPECT_EQ(fills[1 + i].colour, UI_GREY) << i;
    }
    Expect_Colour_Kept("welded I");
}

TEST_F(ScreenProfile, TurnsAndMirrors)
{
    struct Case { double angle; V bounds; const char* what; };
    /* a quarter turn takes (dx, dy) to (dy, -dx): the flange, 0..16 down,
       stands 0..16 right of the reference point */
    static const Case CASES[] = {
        {0, {25, 100, 175, 400}, "unturned"},
        {90, {100, 25, 400, 175}, "turned by 90°: to the right"},
        {-90, {-200, 25, 100, 175}, "turned by -90°: to the left"},
    };
    for (const Case& c : CASES) {
        ProfileRecord p = Rolled_I();
        pp.angle = c.angle;
        std::vector<kwvtest::DrawCall> fills = Draw(&p);
        ASSERT_EQ(fills.size(), 1u) << c.what;
        EXPECT_EQ(Fill_Bounds(fills[0]), c.bounds) << c.what;
        /* the outer corners of the upper flange, (-75, 0) first and (75, 0) last */
        Pts pts = Fill_Points(fills[0]);
        Pt first = c.angle == 0 ? Pt(25, 100) : c.angle > 0 ? Pt(100, 175) : Pt(100, 25);
        Pt last = c.angle == 0 ? Pt(175, 100) : c.angle > 0 ? Pt(100, 25) : Pt(100, 175);
        EXPECT_EQ(pts.front(), first) << c.what;
        EXPECT_EQ(pts.back(), last) << c.what;
    }

    /* angle 200 x 150 x 20/16: heel at the reference point, leg 1 along +x,
       leg 2 upward; (0, -l2) is its first point, (l1, 0) its third */
    struct Mirror { int mirror_y, mirror_x; Pt leg2, leg1; const char* what; };
    static const Mirror MIRRORS[] = {
        {0, 0, {300, 150}, {500, 300}, "as given"},
        {1, 0, {300, 450}, {500, 300}, "mirror_y: leg 2 points down"},
        {0, 1, {300, 150}, {100, 300}, "mirror_x: leg 1 points left"},
    };
    for (const Mirror& m : MIRRORS) {
        ProfileRecord p = Make(PROFILE_ANGLE, {200, 20, 150, 16}, 1, 15, 8);
        pp.angle = 0;
        pp.x0 = 300;
        pp.y0 = 300;
        pp.mirror_y = m.mirror_y;
        pp.mirror_x = m.mirror_x;
        std::vector<kwvtest::DrawCall> fills = Draw(&p);
        ASSERT_EQ(fills.size(), 1u) << m.what;
        Pts pts = Fill_Points(fills[0]);
        ASSERT_EQ(pts.size(), 18u) << m.what;
        EXPECT_EQ(pts[0], m.leg2) << m.what;
        EXPECT_EQ(pts[1], Pt(300, 300)) << m.what;
        EXPECT_EQ(pts[2], m.leg1) << m.what;
        Expect_Colour_Kept(m.what);
    }
    /* mirror_x leaves a double-T as it is */
    ProfileRecord p = Rolled_I();
    pp.x0 = pp.y0 = 100;
    pp.mirror_x = 1;
    pp.mirror_y = 1;
    EXPECT_EQ(Fill_Bounds(Draw(&p)[0]), V({25, 100, 175, 400}));
}

TEST_F(ScreenProfile, RoundAndHollowSections)
{
    /* tube d 200, t 10: a ring of 32 corners about (100, 200), radii 100 and
       100 - RP(10) = 90: 2 x 32 + 2 points, outer first from angle 0 */
    ProfileRecord tube = Make(PROFILE_TUBE, {200, 10}, 1);
    std::vector<kwvtest::DrawCall> fills = Draw(&tube);
    ASSERT_EQ(fills.size(), 1u);
    Pts ring = Fill_Points(fills[0]);
    ASSERT_EQ(ring.size(), 66u);
    EXPECT_EQ(ring[0], Pt(200, 200));
    EXPECT_EQ(ring[8], Pt(100, 300));              /* 90° on: straight below the centre */
    EXPECT_EQ(ring[33], Pt(190, 200));
    EXPECT_EQ(Lines().size(), 64u);
    Expect_Colour_Kept("tube");

    fills = Draw(&tube, PROFILE_SKETCH_TUBE_DISC);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Fill_Points(fills[0]).size(), 32u);
    EXPECT_EQ(Lines().size(), 32u);

    /* widened: a disc of R + 3/2 = 101 with the wide outline, R in black, the
       bore filled in the sketch background */
    pp.width = 3;
    fills = Draw(&tube);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Fill_Points(fills[0])[0], Pt(201, 200));
    EXPECT_EQ(Fill_Points(fills[1])[0], Pt(190, 200));
    EXPECT_EQ(fills[1].colour, GetKWVColor(-21));
    std::vector<kwvtest::DrawCall> lines = Named("pxTkLn");
    ASSERT_EQ(lines.size(), 96u);
    EXPECT_EQ(lines[0].args[4], 3);
    EXPECT_EQ(lines[32].args[4], 1);
    EXPECT_EQ(lines[32].colour, UI_BLACK);
    Expect_Colour_Kept("widened tube");
    pp.width = 1;

    ProfileRecord bar = Make(PROFILE_ROUND_BAR, {60}, 1);
    fills = Draw(&bar);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Fill_Points(fills[0]).size(), 32u);
    EXPECT_EQ(Fill_Points(fills[0])[0], Pt(130, 130));

    /* RHS 300 x 200 x 10/12, radii 20 and 8: one fill of 20 outer points, the
       first again, then the bore from its upper right corner the other way */
    ProfileRecord rhs = Make(PROFILE_RECTANGLE, {300, 10, 200, 12}, 1, 20, 8);
    fills = Draw(&rhs);
    ASSERT_EQ(fills.size(), 1u);
    Pts f = Fill_Points(fills[0]);
    ASSERT_EQ(f.size(), 42u);
    EXPECT_EQ(f[0], Pt(180, 100));                 /* (b/2 - r, 0) */
    EXPECT_EQ(f[20], f[0]);
    EXPECT_EQ(f[21], Pt(182, 112));                /* (b/2 - t_w - r_i, t_f) */
    EXPECT_EQ(f[22], Pt(18, 112));                 /* (-b/2 + t_w + r_i, t_f) */
    EXPECT_EQ(f[41], f[21]);
    lines = Named("pxTkLn");
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[0].colour, UI_BLACK);          /* the outline colour */
    pp.outline = RED;
    Draw(&rhs);
    lines = Named("pxTkLn");
    EXPECT_EQ(lines[0].colour, RED);
    EXPECT_EQ(lines[20].colour, UI_BLACK);         /* the bore: black */
    Expect_Colour_Kept("RHS");

    fills = Draw(&rhs, PROFILE_SKETCH_RHS_SOLID);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Fill_Points(fills[0]).size(), 20u);
    EXPECT_EQ(Lines().size(), 20u);
}

TEST_F(ScreenProfile, AutomaticScale)
{
    /* box (50, 40)-(450, 240): sx = 380/150, sy = 180/300 = 0.6 governs;
       x1 = 50 + 20 + RP(0.6 x 150) = 160 */
    ProfileRecord p = Rolled_I();
    pp.x0 = 50;
    pp.y0 = 40;
    pp.x1 = 450;
    pp.y1 = 240;
    pp.scale = 0;
    std::vector<kwvtest::DrawCall> fills = Draw(&p);
    std::vector<kwvtest::DrawCall> rects = Named("pxRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, V({50, 40, 160, 240}));
    EXPECT_EQ(rects[0].colour, GetKWVColor(-21));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Fill_Bounds(fills[0]), V({60, 50, 150, 230}));
    EXPECT_EQ(pp.x1, 450);
    EXPECT_EQ(pp.scale, 0.0);
    Expect_Colour_Kept("automatic scale");

    /* a tall box: sx = 180/150 = 1.2 governs; y1 = 0 + 20 + RP(1.2 x 300) = 380 */
    pp.x0 = 0;
    pp.y0 = 0;
    pp.x1 = 200;
    pp.y1 = 1000;
    Draw(&p);
    EXPECT_EQ(Named("pxRect")[0].args, V({0, 0, 200, 380}));

    /* no extent: nothing at all, not even the background */
    ProfileRecord flat = Make(PROFILE_FLAT, {200, 0.5}, 1);
    Draw(&flat);
    EXPECT_TRUE(Named("pxRect").empty());
    EXPECT_TRUE(Named("pxFill").empty());
}

TEST_F(ScreenProfile, NothingIsDrawnWithoutAUsableProfile)
{
    ProfileRecord none = Make(PROFILE_DEFAULT, {300, 10, 150, 16, 150, 16}, 1);
    ProfileRecord broken = Make(PROFILE_I, {0, 10, 150, 16, 150, 16}, 1);
    ProfileRecord missing = Rolled_I();
    missing.source = SOURCE_NONE;
    struct Case { ProfileRecord* p; double scale; const char* what; };
    const Case CASES[] = {
        {&none, 1, "type 0"},
        {&none, 0, "type 0, automatic scale"},
        {&broken, 1, "invalid dimensions"},
        {&missing, 1, "no profile"},
        {nullptr, 1, "null profile"},
    };
    for (const Case& c : CASES) {
        pp.scale = c.scale;
        pp.x1 = pp.x0 + 200;
        pp.y1 = pp.y0 + 200;
        Draw(c.p);
        for (const kwvtest::DrawCall& d : Since())
            EXPECT_TRUE(d.name == "pxQFgc" || d.name == "pxFgc") << c.what << ": " << d.name;
        Expect_Colour_Kept(c.what);
    }
    Mark();
    Draw_Profile_Section(nullptr, 0);
    EXPECT_TRUE(Since().empty());
}

TEST_F(ScreenProfile, CentroidAxesAndShearCentre)
{
    /* y_s = -75, z_s = 150: S = (100 - 75 + 75, 100 + 150); arrows RP(0.2 x 300) = 60 */
    ProfileRecord p = Rolled_I();
    pp.axes = 1;
    Draw(&p);
    std::vector<kwvtest::DrawCall> texts = Named("pxText");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "y");
    EXPECT_EQ(texts[1].text, "z");
    EXPECT_EQ(texts[2].text, "S");
    EXPECT_EQ(texts[2].args, V({104, 250}));
    EXPECT_EQ(texts[2].colour, UI_GREEN);
    std::vector<V> lines = Lines();
    /* the shafts: from the end points 60 to the left and 60 below S */
    EXPECT_NE(std::find(lines.begin(), lines.end(), V({40, 250, 100, 250, 2})), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), V({100, 310, 100, 250, 2})), lines.end());
    EXPECT_TRUE(Named("pxMask").empty());          /* y_M = z_M = 0: no "M" */
    Expect_Colour_Kept("axes");

    /* a T: M above S on the web; turned by 90° S and M turn with the section,
       the flange to the left of S and M on its side */
    ProfileRecord t = Make(PROFILE_T, {150, 10, 150, 14}, 1, 12, 6);
    for (double angle : {0.0, 90.0}) {
        pp.angle = angle;
        Draw(&t);
        int zs = Round_Pixel(t.z_s);
        Pt S = angle == 0 ? Pt(100, 100 + zs) : Pt(100 + zs, 100);
        Pt M = angle == 0 ? Pt(100, (int)(S.second + t.z_M)) : Pt((int)(S.first + t.z_M), 100);
        texts = Named("pxText");
        ASSERT_EQ(texts.size(), 4u) << angle;
        EXPECT_EQ(texts[2].args, V({S.first + 4, S.second})) << angle;
        EXPECT_EQ(texts[3].text, "M");
        EXPECT_EQ(texts[3].args, V({M.first + 4, M.second})) << angle;
        std::vector<kwvtest::DrawCall> masks = Named("pxMask");
        ASSERT_EQ(masks.size(), 1u);
        EXPECT_EQ(masks[0].args, V({M.first - 2, M.second - 2, M.first + 2, M.second + 2, 1,
                                    0x70, 0xF8, 0xF8, 0xF8, 0x70}));
        EXPECT_EQ(masks[0].colour, UI_GREEN);
        Expect_Colour_Kept("T with M");
    }
    EXPECT_LT(t.z_M, -1.0);                        /* M lies towards the flange */

    /* upside down, the vertical offsets and the z arrow point upward:
       S = (100, 100 - RP(z_s)), the z shaft from RP(0.2 x 150) = 30 above it */
    pp.angle = 0;
    pp.mirror_y = 1;
    Draw(&t);
    Pt Su(100, 100 - Round_Pixel(t.z_s));
    std::vector<V> shafts = Lines();
    EXPECT_NE(std::find(shafts.begin(), shafts.end(), V({Su.first, Su.second - 30, Su.first, Su.second, 2})),
              shafts.end());
    texts = Named("pxText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].args, V({100 + 4, (int)(Su.second - t.z_M)}));
    pp.mirror_y = 0;

    /* the angle's section values run across its legs: S = (xr + RP(l1 - z_s),
       yr + RP(y_s)), and M lies in the corner where the legs meet */
    ProfileRecord l = Make(PROFILE_ANGLE, {200, 20, 150, 16}, 1, 15, 8);
    pp.angle = 0;
    pp.x0 = 300;
    pp.y0 = 300;
    Draw(&l);
    texts = Named("pxText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "z");
    Pt S(300 + Round_Pixel(200 - l.z_s), 300 + Round_Pixel(l.y_s));
    EXPECT_EQ(texts[2].args, V({S.first + 4, S.second}));
    Pt M((int)(S.first - l.z_M), (int)(S.second + l.y_M));
    EXPECT_EQ(texts[3].args, V({M.first + 4, M.second}));
    EXPECT_GE(M.first, 300);
    EXPECT_LE(M.first, 300 + 16);
    EXPECT_GE(M.second, 300 - 20);
    EXPECT_LE(M.second, 300);
    /* mirrored left to right, S and M go with the section */
    pp.mirror_x = 1;
    Draw(&l);
    texts = Named("pxText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].args, V({600 - S.first + 4, S.second}));
    Pt Mx((int)(600 - S.first + l.z_M), M.second);
    EXPECT_EQ(texts[3].args, V({Mx.first + 4, Mx.second}));
    EXPECT_GE(Mx.first, 300 - 16);
    EXPECT_LE(Mx.first, 300);
}

TEST_F(ScreenProfile, WebPlates)
{
    /* d_w = 300 - 2 x 16 - 2 x 20 = 228; centre of the web's straight part
       v = 16 + 20 + 114 = 150 */
    Init_Steel_Plate(&plate);
    pp.web_plates = 1;
    pp.web_plate = &plate;
    struct Case { double b, throat; int x0, x1, y0, y1; std::vector<Pts> welds; const char* what; };
    const Case CASES[] = {
        {100, 0, 85, 95, 200, 300, {}, "100 high, no weld"},
        {100, 5, 85, 95, 200, 300,
         {{{95, 200}, {95, 193}, {88, 200}}, {{95, 300}, {88, 300}, {95, 307}}},
         "fillet welds RP(5 x 1.414) = 7 along the web face"},
        {100, 12, 85, 95, 200, 300,
         {{{95, 200}, {85, 200}, {95, 210}}, {{95, 300}, {95, 290}, {85, 300}}},
         "welded through the plate"},
        /* e = 6 into the fillets: set-off RP(20 (1 - cos(asin 0.3))) = RP(0.92) = 1;
           weld along the chord at psi = atan(14 / √(400 - 36)) = 36.3°:
           (94 + RP(7 cos 143.7°), 130 - RP(7 sin 143.7°)) = (88, 126) */
        {240, 5, 84, 94, 130, 370,
         {{{94, 130}, {87, 130}, {88, 126}}, {{94, 370}, {87, 370}, {88, 374}}},
         "reaching into the fillets"},
        /* the clear height: e = 20 = R, set-off 20; welds at the flanges */
        {268, 5, 65, 75, 116, 384,
         {{{65, 116}, {58, 116}, {65, 123}}, {{65, 384}, {65, 377}, {58, 384}}},
         "clear height"},
        /* higher than the clear height: no set-off */
        {300, 0, 85, 95, 100, 400, {}, "above the clear height"},
    };
    for (const Case& c : CASES) {
        ProfileRecord p = Rolled_I();
        plate.t = 10;
        plate.b = c.b;
        pp.web_plate_weld = c.throat;
        std::vector<kwvtest::DrawCall> fills = Draw(&p);
        ASSERT_EQ(fills.size(), 2 + c.welds.size()) << c.what;
        EXPECT_EQ(Fill_Points(fills[1]), Pts({{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}}))
            << c.what;
        EXPECT_EQ(fills[1].colour, UI_PALE_GREY) << c.what;
        for (size_t i = 0; i < c.welds.size(); i++) {
            EXPECT_EQ(Fill_Points(fills[2 + i]), c.welds[i]) << c.what << ", weld " << i;
            EXPECT_EQ(fills[2 + i].colour, UI_GREY) << c.what;
        }
        Expect_Colour_Kept(c.what);
    }
    /* two plates, the left one first; below 0.1 the plate takes t_w and d_w */
    ProfileRecord p = Rolled_I();
    plate.t = 0;
    plate.b = 0;
    pp.web_plates = 2;
    pp.web_plate_weld = 0;
    std::vector<kwvtest::DrawCall> fills = Draw(&p);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(Fill_Bounds(fills[1]), V({85, 136, 95, 364}));
    EXPECT_EQ(Fill_Bounds(fills[2]), V({105, 136, 115, 364}));
    /* not without the plate record, not on other types */
    pp.web_plate = nullptr;
    EXPECT_EQ(Draw(&p).size(), 1u);
    pp.web_plate = &plate;
    ProfileRecord t = Make(PROFILE_T, {150, 10, 150, 14}, 1, 12, 6);
    EXPECT_EQ(Draw(&t).size(), 1u);
}

TEST_F(ScreenProfile, Stiffeners)
{
    Init_Steel_Plate(&plate);
    plate.t = 12;
    plate.b = 50;
    pp.stiffeners = 1;
    pp.stiffener = &plate;
    ProfileRecord p = Rolled_I();
    /* snipe 0: radius 1.5 x 20 = 30 about the web-flange corners (95, 116) and
       (95, 384): offsets 30 cos and 30 sin of 22.5, 45, 67.5° = (28, 12), (21, 21), (12, 28) */
    std::vector<kwvtest::DrawCall> fills = Draw(&p);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(Fill_Points(fills[1]), Pts({{45, 116}, {65, 116}, {67, 128}, {74, 137}, {83, 144}, {95, 146},
                                          {95, 354}, {83, 356}, {74, 363}, {67, 372}, {65, 384}, {45, 384}}));
    EXPECT_EQ(fills[1].colour, UI_PALE_GREY);
    EXPECT_EQ(Named("pxTkLn")[44].colour, UI_GREY);
    Expect_Colour_Kept("sniped stiffeners");

    /* snipe -1: the root fillets, centres (125, 136) and (125, 364) */
    pp.snipe = -1;
    fills = Draw(&p);
    EXPECT_EQ(Fill_Points(fills[2]), Pts({{155, 116}, {125, 116}, {117, 117}, {111, 122}, {106, 128},
                                          {105, 136}, {105, 364}, {106, 372}, {111, 378}, {117, 383},
                                          {125, 384}, {155, 384}}));

    /* 100 high, standing on the lower flange: its top at 384 - 100; the
       points above it move onto it */
    pp.snipe = 0;
    plate.l = 100;
    fills = Draw(&p);
    EXPECT_EQ(Fill_Points(fills[1]), Pts({{45, 284}, {65, 284}, {67, 284}, {74, 284}, {83, 284}, {95, 284},
                                          {95, 354}, {83, 356}, {74, 363}, {67, 372}, {65, 384}, {45, 384}}));
    pp.stiffener_side = 1;                         /* hanging from the upper flange */
    fills = Draw(&p);
    EXPECT_EQ(Fill_Points(fills[1]).back(), Pt(45, 216));
    EXPECT_EQ(Fill_Points(fills[1])[10], Pt(65, 216));

    /* a snipe of its own, and a stiffener too thin to count */
    plate.l = 0;
    pp.snipe = 10;
    fills = Draw(&p);
    EXPECT_EQ(Fill_Points(fills[1])[1], Pt(85, 116));
    EXPECT_EQ(Fill_Points(fills[1])[5], Pt(95, 126));
    plate.t = 0.05;
    EXPECT_EQ(Draw(&p).size(), 1u);
}

TEST_F(ScreenProfile, WidenedOutline)
{
    /* the contour offset outwards by 1.5 with the wide line, then itself 1
       pixel wide in black: (25, 100) moves along its bisector by 1.5, to
       (23.94, 98.94), drawn truncated */
    ProfileRecord p = Rolled_I();
    pp.width = 3;
    pp.outline = RED;
    Draw(&p);
    std::vector<kwvtest::DrawCall> lines = Named("pxTkLn");
    ASSERT_EQ(lines.size(), 88u);
    EXPECT_EQ(lines[0].args[0], 23);
    EXPECT_EQ(lines[0].args[1], 98);
    EXPECT_EQ(lines[0].args[4], 3);
    EXPECT_EQ(lines[0].colour, RED);
    EXPECT_EQ(lines[44].args, V({25, 100, 25, 108, 1}));
    EXPECT_EQ(lines[44].colour, UI_BLACK);
    Expect_Colour_Kept("widened");
}

TEST_F(ScreenProfile, LegNumbersAndSeams)
{
    /* leg numbers at (t2/2, -(l2 + t1 + r)/2) and ((l1 - r2)/2, -t1/2):
       (8, -92.5) -> (300 + 8, 300 - RP(92.5) = 207) and (96, -10) -> (396, 290) */
    ProfileRecord l = Make(PROFILE_ANGLE, {200, 20, 150, 16}, 1, 15, 8);
    pp.x0 = 300;
    pp.y0 = 300;
    Draw(&l, PROFILE_SKETCH_LEG_NUMBERS);
    std::vector<kwvtest::DrawCall> circles = Named("pxCrcl"), boxes = Named("pxBTxt");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].args, V({308, 207, 6}));
    EXPECT_EQ(circles[1].args, V({396, 290, 6}));
    EXPECT_EQ(circles[0].colour, UI_BLACK);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "2");
    EXPECT_EQ(boxes[0].args, V({302, 201, 314, 213, 192}));
    EXPECT_EQ(boxes[1].text, "1");
    Expect_Colour_Kept("leg numbers");

    /* welded angle: one seam over half the overlap of the legs, (t2, -t1),
       (0, 0), (t2, 0) */
    ProfileRecord w = Make(PROFILE_ANGLE, {200, 20, 150, 16}, 0, 0, 0, 5);
    std::vector<kwvtest::DrawCall> fills = Draw(&w);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(Fill_Points(fills[1]), Pts({{316, 280}, {300, 300}, {316, 300}}));
    EXPECT_EQ(fills[1].colour, UI_GREY);
    /* box with flanges 200 and 260 wide: the webs slope by i = atan(30 / 265);
       at each end of a web a triangle of legs RP(t_w) = 10 along the flange
       face and along the web's outer face, which runs from (-100, 15) to
       (-130, 280): 10 along it from the upper end lies at u = -101.13 */
    ProfileRecord box = Make(PROFILE_BOX, {300, 10, 200, 15, 260, 20, 20, 10}, 0);
    fills = Draw(&box);
    ASSERT_EQ(fills.size(), 6u);                   /* section, void, four welds */
    EXPECT_EQ(fills[1].colour, GetKWVColor(-21));
    EXPECT_EQ(Fill_Points(fills[2]), Pts({{200, 315}, {210, 315}, {199, 325}}));
    EXPECT_EQ(Fill_Points(fills[4]), Pts({{170, 580}, {180, 580}, {171, 570}}));
    EXPECT_EQ(Fill_Points(fills[5]), Pts({{430, 580}, {420, 580}, {429, 570}}));
    /* a welded channel: two seams, (t_w, h/2 - t_f), (0, h/2), (0, h/2 - t_f) */
    ProfileRecord c = Make(PROFILE_U, {200, 8, 75, 11}, 0, 0, 0, 4);
    fills = Draw(&c);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(Fill_Points(fills[1]), Pts({{308, 389}, {300, 400}, {300, 389}}));
    Expect_Colour_Kept("seams");
}

/* ---- the sheet ---- */

class ProfileSheet : public ScreenProfile {
protected:
    void SetUp() override
    {
        ScreenProfile::SetUp();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1500x1250");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
        pxFgc(UI_WHITE);
        pxRect(0, 0, 1499, 1249);
    }
    /* One cell of the sheet, 175 x 215 below its label: at the automatic
       scale the section is fitted into it, with a scale the reference point
       lies at (rx, ry) in it. */
    void Cell(int col, int row, ProfileRecord p, const char* label, double angle = 0, int rx = 0, int ry = 0,
              int options = 0)
    {
        int x = 10 + col * 185, y = 10 + row * 245;
        pxFgc(UI_BLACK);
        pxText(x, y + 12, label, -1);
        ProfileSketchParams q = pp;
        q.profile = &p;
        q.angle = angle;
        q.x0 = x + rx;
        q.y0 = y + 20 + ry;
        if (q.scale < 0.001) {
            q.x0 = x;
            q.y0 = y + 20;
            q.x1 = x + 175;
            q.y1 = y + 235;
        }
        Draw_Profile_Section(&q, options);
    }
};

TEST_F(ProfileSheet, EveryTypeRolledWeldedTurnedAndMirrored)
{
    pp.scale = 0;
    pp.fill = UI_LIGHT_BLUE;
    const int W = 0;            /* welded */
    /* rows 0 and 1: the types at the automatic scale */
    Cell(0, 0, Make(PROFILE_FLAT, {120, 20}, 1), "1 Flach");
    Cell(1, 0, Make(PROFILE_ROUND_BAR, {60}, 1), "2 Rund");
    Cell(2, 0, Make(PROFILE_ANGLE, {150, 14, 100, 12}, 1, 12, 6), "3 L gewalzt");
    Cell(3, 0, Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 1, 20, 8), "4 I gewalzt");
    Cell(4, 0, Make(PROFILE_H, {280, 8, 280, 13, 280, 13}, 1, 24, 0), "5 H gewalzt");
    Cell(5, 0, Make(PROFILE_C, {200, 8, 75, 11}, 1, 11, 5.5), "6 C gewalzt");
    Cell(6, 0, Make(PROFILE_DIL, {300, 12, 200, 20, 260, 25}, W, 0, 0, 6), "7 DIL geschw.");
    Cell(7, 0, Make(PROFILE_RECTANGLE, {200, 10, 120, 10}, 1, 20, 10), "8 RHS gewalzt");
    Cell(0, 1, Make(PROFILE_TUBE, {160, 12}, 1), "9 Rohr");
    Cell(1, 1, Make(PROFILE_S, {200, 8, 90, 11, 90, 11}, W, 0, 0, 4), "10 S geschw.");
    Cell(2, 1, Make(PROFILE_T, {150, 10, 150, 14}, 1, 12, 6), "11 T gewalzt");
    Cell(3, 1, Make(PROFILE_U, {200, 8, 75, 11}, W, 0, 0, 4), "12 U geschw.");
    Cell(4, 1, Make(PROFILE_W, {250, 9, 200, 14, 200, 14}, W, 0, 0, 5), "13 W geschw.");
    Cell(5, 1, Make(PROFILE_Z, {200, 10, 150, 12}, 1, 10, 5), "14 Z gewalzt");
    Cell(6, 1, Make(PROFILE_HALF_I, {150, 10, 300, 16}, W, 0, 0, 5), "15 1/2I geschw.");
    Cell(7, 1, Make(PROFILE_BOX, {300, 10, 200, 15, 260, 20, 20, 10}, W), "16 Kasten");
    /* row 2: the trapezoid, welded hollow and angle sections, mirrors, a wide outline */
    Cell(0, 2, Make(PROFILE_TRAPEZOID, {200, 10, 100, 12, 200}, W), "17 Trapez");
    Cell(1, 2, Make(PROFILE_RECTANGLE, {200, 10, 120, 10}, W, 0, 0, 4), "8 RHS geschw.");
    Cell(2, 2, Make(PROFILE_ANGLE, {150, 14, 100, 12}, W, 0, 0, 5), "3 L geschw.");
    pp.mirror_y = 1;
    Cell(3, 2, Make(PROFILE_ANGLE, {150, 14, 100, 12}, 1, 12, 6), "3 L mirror_y");
    Cell(4, 2, Make(PROFILE_T, {150, 10, 150, 14}, W, 0, 0, 5), "11 T mirror_y");
    pp.mirror_y = 0;
    pp.mirror_x = 1;
    Cell(5, 2, Make(PROFILE_ANGLE, {150, 14, 100, 12}, 1, 12, 6), "3 L mirror_x", 0, 0, 0,
         PROFILE_SKETCH_LEG_NUMBERS);
    Cell(6, 2, Make(PROFILE_Z, {200, 10, 150, 12}, W, 0, 0, 4), "14 Z mirror_x");
    pp.mirror_x = 0;
    pp.width = 3;
    pp.outline = UI_BLUE;
    Cell(7, 2, Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 1, 20, 8), "4 I breit");
    pp.width = 1;
    pp.outline = UI_BLACK;
    /* row 3: turned about the reference point or, for RHS, Z and box, about S */
    pp.scale = 0.5;
    Cell(0, 3, Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 1, 20, 8), "4 I +90", 90, 12, 110);
    Cell(1, 3, Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, W, 0, 0, 6), "4 I -90 geschw.", -90, 163, 110);
    Cell(2, 3, Make(PROFILE_ANGLE, {150, 14, 100, 12}, 1, 12, 6), "3 L +90", 90, 60, 150);
    Cell(3, 3, Make(PROFILE_C, {200, 8, 75, 11}, W, 0, 0, 4), "12 U -90 geschw.", -90, 37, 60);
    pp.scale = 0.45;
    Cell(4, 3, Make(PROFILE_BOX, {300, 10, 200, 15, 260, 20, 20, 10}, W), "16 Kasten +90", 90, 88, 32);
    Cell(5, 3, Make(PROFILE_RECTANGLE, {200, 10, 120, 10}, W, 0, 0, 4), "8 RHS +30", 30, 88, 62);
    Cell(6, 3, Make(PROFILE_Z, {200, 10, 150, 12}, 1, 10, 5), "14 Z -90", -90, 88, 62);
    Cell(7, 3, Make(PROFILE_TUBE, {160, 12}, 1), "9 Rohr +45", 45, 88, 72);
    /* row 4: axes, web plates and stiffeners */
    pp.axes = 1;
    pp.scale = 0.6;
    Cell(0, 4, Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 1, 20, 8), "4 I Achsen", 0, 88, 17);
    Cell(1, 4, Make(PROFILE_C, {300, 10, 60, 12}, 1, 12, 6), "6 C Achsen", 0, 80, 107);
    pp.scale = 0.8;
    Cell(2, 4, Make(PROFILE_ANGLE, {150, 14, 100, 12}, 1, 12, 6), "3 L Achsen", 0, 30, 180);
    pp.mirror_y = 1;
    Cell(3, 4, Make(PROFILE_T, {150, 10, 150, 14}, 1, 12, 6), "11 T mirror_y Achsen", 0, 88, 180);
    pp.mirror_y = 0;
    pp.axes = 0;
    Init_Steel_Plate(&plate);
    plate.t = 10;
    plate.b = 240;
    SteelPlate stiff;
    Init_Steel_Plate(&stiff);
    stiff.t = 12;
    stiff.b = 60;
    pp.scale = 0.6;
    pp.web_plates = 2;
    pp.web_plate = &plate;
    pp.web_plate_weld = 5;
    Cell(4, 4, Make(PROFILE_I, {300, 10, 150, 16, 150, 16}, 1, 20, 8), "Stegbleche", 0, 88, 17);
    pp.web_plates = 0;
    pp.stiffeners = 1;
    pp.stiffener = &stiff;
    pp.snipe = 0;
    pp.scale = 0.55;
    Cell(5, 4, Make(PROFILE_H, {300, 11, 300, 19, 300, 19}, 1, 27, 0), "Steifen", 0, 88, 25);
    pp.snipe = -1;
    stiff.l = 150;
    pp.stiffener_side = 1;
    Cell(6, 4, Make(PROFILE_H, {300, 11, 300, 19, 300, 19}, 1, 27, 0), "Steifen kurz", 0, 88, 25);
    pp.stiffener_side = 0;
    Cell(7, 4, Make(PROFILE_H, {300, 11, 300, 19, 300, 19}, W, 0, 0, 7), "Steifen +90", 90, 5, 107);

    const char* t = std::getenv("TEMP");
    std::string png = std::string((t && *t) ? t : ".") + "/screen_profile_sheet.png";
    ASSERT_EQ(kwvtest::Save_Screen_PNG(png.c_str()), 0);
    std::printf("profile sections: %s\n", png.c_str());

    /* the I of row 0 in its box (565, 30)-(740, 245): scale min(155/150, 195/300)
       = 0.65, its web axis at 565 + 10 + RP(0.65 x 75) = 624, its top at 40:
       the fill inside the web, the sketch background beside it */
    const int LIGHT_BLUE = 0xC4C4FF, WHITE = 0xFFFFFF;
    EXPECT_EQ(kwvtest::Pixel(624, 40 + 100), LIGHT_BLUE);
    EXPECT_EQ(kwvtest::Pixel(624 - 20, 40 + 100), WHITE);
    /* the upper flange spans 624 -+ RP(0.65 x 75) below the top */
    EXPECT_EQ(kwvtest::Pixel(624 - 40, 40 + 5), LIGHT_BLUE);
    EXPECT_EQ(kwvtest::Pixel(624 - 60, 40 + 5), WHITE);
}

} // namespace

}  // namespace
}  // namespace sketches_screen_profile_test

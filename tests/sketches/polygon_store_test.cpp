#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "sketches/polygon_store.h"
#include "sketches/rulers.h"

namespace sketches_polygon_store_test {
namespace {

namespace {

struct Pt {
    double y, z, s;
};

/* One polygon in slot 1 of a fresh store of the given size. */
void Store_Polygon(int slots, int mode, const std::vector<Pt>& points, int orientation)
{
    Init_Polygon_Store(slots, mode);
    Next_Polygon();
    for (const Pt& p : points)
        Add_Polygon_Point(p.y, p.z, p.s);
    Close_Polygon(orientation);
}

void Add_Polygon(const std::vector<Pt>& points, int orientation)
{
    Next_Polygon();
    for (const Pt& p : points)
        Add_Polygon_Point(p.y, p.z, p.s);
    Close_Polygon(orientation);
}

std::vector<Pt> Square(double y0, double z0, double size)
{
    return {{y0, z0, 0}, {y0 + size, z0, 0}, {y0 + size, z0 + size, 0}, {y0, z0 + size, 0}};
}

std::vector<Pt> Points_Of(const PolygonInfo* info)
{
    std::vector<Pt> v;
    for (const PolygonPoint* p = info ? info->first : nullptr; p; p = p->next)
        v.push_back({p->y, p->z, p->s});
    return v;
}

class PolygonStore : public ::testing::Test {
protected:
    void TearDown() override { Free_Polygon_Store(); }
};

}

TEST_F(PolygonStore, UnitSquareTakesTheAskedOrientation)
{
    struct Case {
        int orientation;
        double area;
        std::vector<Pt> stored;   /* with the first point repeated */
    };
    const Case cases[] = {
        {+1, 1.0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
        {0, 1.0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
        {-1, -1.0, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Store_Polygon(1, 0, Square(0, 0, 1), c.orientation);
        const PolygonInfo* info = Get_Polygon_Slot_Info(0);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->segments, 4) << c.orientation;
        EXPECT_DOUBLE_EQ(info->area, c.area) << c.orientation;
        std::vector<Pt> got = Points_Of(info);
        ASSERT_EQ(got.size(), c.stored.size()) << c.orientation;
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].y, c.stored[i].y) << c.orientation << " point " << i;
            EXPECT_EQ(got[i].z, c.stored[i].z) << c.orientation << " point " << i;
        }
    }
}

TEST_F(PolygonStore, ReversedArcsKeepTheirBulge)
{
    /* The chord (-1,0)-(1,0), then back along a half circle of radius 1
       that bulges to the left of the way back, that is downward: clockwise,
       area -pi/2. Asked for counter-clockwise, the list is reversed and the
       arc, now from (-1,0) to (1,0), takes the negated rise: still down. */
    Store_Polygon(1, 2, {{-1, 0, 0}, {1, 0, 1}}, 1);
    const PolygonInfo* info = Get_Polygon_Slot_Info(0);
    ASSERT_NE(info, nullptr);
    EXPECT_NEAR(info->area, 1.570796327, 1e-9);
    EXPECT_EQ(info->segments, 2);
    std::vector<Pt> p = Points_Of(info);
    ASSERT_EQ(p.size(), 3u);
    const Pt want[3] = {{-1, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(p[i].y, want[i].y) << i;
        EXPECT_EQ(p[i].s, want[i].s) << i;
    }
}

TEST(CircularSegmentArea, HalfMinorAndMajorSegments)
{
    const double r = 2, alpha = 3.141592653589793 / 6;   /* chord 2 r sin(alpha) = 2 */
    const double minor = r * r / 2 * (2 * alpha - std::sin(2 * alpha));
    struct Case {
        double rise, area, tolerance;
    };
    const Case cases[] = {
        {1, -1.570796327, 1e-12},                         /* half circle of radius 1 */
        {-1, 1.570796327, 1e-12},
        {r - r * std::cos(alpha), -minor, 1e-9},
        {-(r - r * std::cos(alpha)), minor, 1e-9},
        {r + r * std::cos(alpha), -(3.141592654 * r * r - minor), 1e-8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Circular_Segment_Area(0, 0, 2, 0, c.rise), c.area, c.tolerance) << c.rise;
    EXPECT_EQ(Circular_Segment_Area(1, 1, 1.00001, 1, 0.5), 0.0);   /* no chord */
}

TEST_F(PolygonStore, QuarterArcBecomesChordsBelowModeTwo)
{
    /* Quarter disc of radius 1 about (0,0): (0,0), (1,0) and the arc to
       (0,1), which bulges to the right of its chord by 1 - cos 45 degrees;
       and the same disc the other way round, the arc from (0,1) to (1,0)
       bulging to the left. */
    const double rise = 1 - std::sqrt(0.5);
    const std::vector<Pt> shapes[2] = {{{0, 0, 0}, {1, 0, -rise}, {0, 1, 0}}, {{0, 0, 0}, {0, 1, rise}, {1, 0, 0}}};
    struct Case {
        int mode, segments;
    };
    const Case cases[] = {{0, 2 + 8}, {1, 2 + 17}, {2, 3}};
    for (int way = 0; way < 2; way++)
        for (const Case& c : cases) {
            Store_Polygon(1, c.mode, shapes[way], 0);
            const PolygonInfo* info = Get_Polygon_Slot_Info(0);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->segments, c.segments) << "mode " << c.mode << " way " << way;
            /* the area is that of the arc: triangle plus circular segment */
            EXPECT_NEAR(std::fabs(info->area), 0.5 + (1.570796327 / 2 - 0.5), 1e-8) << "mode " << c.mode;
        }
    /* mode 0: the first new point lies one eighth of the way round, just
       outside the arc (radius (d/sin d - 1)/2 + 1 with d = pi/16) */
    Store_Polygon(1, 0, shapes[0], 1);
    std::vector<Pt> p = Points_Of(Get_Polygon_Slot_Info(0));
    const double d = 3.141592653589793 / 16, f = (d / std::sin(d) - 1) / 2 + 1;
    ASSERT_GE(p.size(), 3u);
    EXPECT_NEAR(p[2].y, f * std::cos(d), 1e-9);
    EXPECT_NEAR(p[2].z, f * std::sin(d), 1e-9);
    EXPECT_EQ(p[1].s, 0.0);
}

TEST_F(PolygonStore, CircleStore)
{
    struct Case {
        int mode, segments;
        double s;
    };
    const Case cases[] = {{0, 24, 0}, {1, 60, 0}, {2, 2, -5}};
    for (const Case& c : cases) {
        Make_Circle_Polygon_Store(10, c.mode);
        ASSERT_EQ(Get_Polygon_Group_Count(), 1);
        EXPECT_EQ(Get_Group_Polygon_Size(0, 0), c.segments);
        EXPECT_NEAR(Get_Polygon_Group(0)->area, 10 * 10 * 0.785398, 1e-12);
        EXPECT_EQ(Get_Group_Hole_Count(0), 0);
        double y, z, s;
        ASSERT_EQ(Get_Group_Polygon_Point(0, 0, 0, &y, &z, &s), 1);
        EXPECT_EQ(y, 5);
        EXPECT_EQ(z, 0);
        EXPECT_EQ(s, c.s);
        double b[4];
        ASSERT_EQ(Get_Polygon_Store_Bounds(&b[0], &b[1], &b[2], &b[3]), 1);
        EXPECT_EQ(b[0], -5);
        EXPECT_EQ(b[1], 5);
        EXPECT_EQ(b[2], -5);
        EXPECT_EQ(b[3], 5);
    }
}

TEST_F(PolygonStore, HolesGoToTheOuterPolygonAroundTheirFirstPoint)
{
    Init_Polygon_Store(5, 0);
    Add_Polygon(Square(0, 0, 10), 1);
    Add_Polygon(Square(2, 2, 2), -1);             /* inside: a hole of the square */
    Add_Polygon(Square(20, 20, 1), -1);           /* outside every outer polygon */
    Add_Polygon({{0, 10, 0}, {1, 10, 0}, {1, 11, 0}}, -1);   /* starts on a corner: outside */
    Add_Polygon(Square(30, 0, 4), 1);
    ASSERT_EQ(Group_Polygons(), 2);
    EXPECT_EQ(Get_Group_Hole_Count(0), 1);
    EXPECT_EQ(Get_Group_Hole_Count(1), 0);
    EXPECT_DOUBLE_EQ(Get_Polygon_Group(0)->area, 100 - 4);
    EXPECT_DOUBLE_EQ(Get_Polygon_Group(1)->area, 16);
    EXPECT_EQ(Get_Group_Polygon_Size(0, 1), 4);
    double y = -1, z = -1, s = -1;
    Get_Group_Polygon_Start(0, 1, &y, &z, &s);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 2);
    double b[4];
    ASSERT_EQ(Get_Polygon_Store_Bounds(&b[0], &b[1], &b[2], &b[3]), 1);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 34);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 21);

    /* out of range */
    EXPECT_EQ(Get_Group_Hole_Count(2), 0);
    EXPECT_EQ(Get_Group_Polygon_Size(0, 2), 0);
    EXPECT_EQ(Get_Group_Polygon_Point(0, 0, 4, &y, &z, &s), 0);
    EXPECT_EQ(Get_Group_Polygon_Point(-1, 0, 0, &y, &z, &s), 0);
    y = 7;
    Get_Group_Polygon_Start(5, 0, &y, &z, &s);
    EXPECT_EQ(y, 7);
}

TEST_F(PolygonStore, HoleOfNestedOutlinesGoesToTheInnermost)
{
    Init_Polygon_Store(3, 0);
    Add_Polygon(Square(0, 0, 100), 1);
    Add_Polygon(Square(10, 10, 80), 1);
    Add_Polygon(Square(20, 20, 10), -1);
    ASSERT_EQ(Group_Polygons(), 2);
    EXPECT_EQ(Get_Group_Hole_Count(0), 0);
    EXPECT_EQ(Get_Group_Hole_Count(1), 1);
    EXPECT_DOUBLE_EQ(Get_Polygon_Group(1)->area, 80 * 80 - 10 * 10);
}

TEST_F(PolygonStore, LargeCoordinatesAreFoundInside)
{
    /* In thousandths these coordinates pass the range of 32-bit integers. */
    Init_Polygon_Store(2, 0);
    Add_Polygon(Square(0, 0, 4e6), 1);
    Add_Polygon(Square(3e6, 3e6, 1), -1);
    ASSERT_EQ(Group_Polygons(), 1);
    EXPECT_EQ(Get_Group_Hole_Count(0), 1);
}

TEST_F(PolygonStore, PointsOutsideAnOpenSlotAreIgnored)
{
    Init_Polygon_Store(1, 0);
    EXPECT_EQ(Add_Polygon_Point(1, 2, 0), nullptr);     /* no slot open yet */
    Close_Polygon(1);                                   /* nothing to close */
    EXPECT_EQ(Get_Polygon_Slot_Info(0), nullptr);
    Next_Polygon();
    EXPECT_NE(Add_Polygon_Point(1, 2, 0), nullptr);
    Close_Polygon(1);
    Next_Polygon();                                     /* slot 2 of 1 */
    EXPECT_EQ(Add_Polygon_Point(3, 4, 0), nullptr);
    EXPECT_EQ(Group_Polygons(), 0);                     /* a point has no area */
}

TEST_F(PolygonStore, PictureRecords)
{
    Init_Polygon_Store(2, 0);
    Add_Polygon(Square(0, 0, 2), 1);
    Add_Polygon({{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}}, -1);
    ASSERT_EQ(Group_Polygons(), 1);
    StreamCapture out;
    /* box 4 x 4 over a 2 x 2 section: scale 2, y mirrored from 10, z from 20 */
    Plot_Polygon_Groups(out.Stream(), 10, 20, 14, 24);
    const std::string expected =
        " 4 2\n"
        " 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
        " 14.000000 24.000000\n 10.000000 24.000000\n 10.000000 20.000000\n 14.000000 20.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 14.000000 24.000000 10.000000 24.000000\n"
        "1 10.000000 24.000000 10.000000 20.000000\n"
        "1 10.000000 20.000000 14.000000 20.000000\n"
        "1 14.000000 20.000000 14.000000 24.000000\n"
        /* the hole, stored clockwise: (0.5,0.5), (1.5,1.5), (1.5,0.5) */
        " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 3\n"
        " 13.000000 23.000000\n 11.000000 21.000000\n 11.000000 23.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 13.000000 23.000000 11.000000 21.000000\n"
        "1 11.000000 21.000000 11.000000 23.000000\n"
        "1 11.000000 23.000000 13.000000 23.000000\n";
    EXPECT_EQ(out.Text(), expected);

    /* no stream, or an empty box: nothing */
    StreamCapture none;
    Plot_Polygon_Groups(none.Stream(), 10, 20, 10, 24);
    EXPECT_EQ(none.Text(), "");
}

TEST_F(PolygonStore, DumpListsTheSlotsBeingBuilt)
{
    Init_Polygon_Store(3, 0);
    Next_Polygon();
    Add_Polygon_Point(1, 2, 0);
    Add_Polygon_Point(-10.5, 0.25, 0.125);
    Next_Polygon();
    Next_Polygon();
    Add_Polygon_Point(3, 4, 0);
    testing::internal::CaptureStdout();
    Dump_Polygon_Store();
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text,
              "---------------------------------------------------------\n"
              "TMP POLY 0:\n"
              "    ( 0) ->   1.000   2.000 s=0.000000\n"
              "    ( 1) -> -10.500   0.250 s=0.125000\n"
              "TMP POLY 2:\n"
              "    ( 0) ->   3.000   4.000 s=0.000000\n");
}

TEST(Rulers, SectionValuesAndPixels)
{
    /* y mirrored from 10 at pixel 100, z from -5 at pixel 50, 2 pixels a unit */
    Set_Ruler_Transform(10, -5, 2, 100, 50);
    EXPECT_EQ(Ruler_World_To_Screen_Y(4), (10 - 4) * 2 + 100);
    EXPECT_EQ(Ruler_World_To_Screen_X(0), (0 + 5) * 2 + 50);
    EXPECT_EQ(Ruler_Screen_To_World_Y(112), 10 - (112 - 100) / 2.0f);
    EXPECT_EQ(Ruler_Screen_To_World_X(60), (60 - 50) / 2.0f - 5);
    /* truncated toward zero: -0.5 pixels are 0, -1.5 are -1 */
    EXPECT_EQ(Ruler_World_To_Screen_Y(60.25f), 0);
    EXPECT_EQ(Ruler_World_To_Screen_Y(60.75f), -1);
}

}  // namespace
}  // namespace sketches_polygon_store_test

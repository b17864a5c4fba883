#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "sketches/polygon_store.h"
#include "sketches/section_faces.h"
#include "sketches/section_fixture.h"
#include "sketches/section_model.h"

namespace sketches_section_faces_test {
namespace {

namespace {

class SectionFaces : public EngineFullMode {
protected:
    void TearDown() override
    {
        Free_Polygon_Store();
        EngineFullMode::TearDown();
    }
};

/* A member along z from (0, 0, 0) to (0, 0, 100); section y along x, z along y. */
const double START[3] = {0, 0, 0};
const double END[3] = {0, 0, 100};
const double FRAME[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};

std::vector<std::vector<double>> Polygon(int group, int k)
{
    std::vector<std::vector<double>> v;
    for (int j = 0; j < Get_Group_Polygon_Size(group, k); j++) {
        double y, z, s;
        Get_Group_Polygon_Point(group, k, j, &y, &z, &s);
        v.push_back({y, z, s});
    }
    return v;
}

/* The ten outline segments the engine gives a free plate of thickness t
   from (y1, z) to (y2, z): node pieces, point segments at the corners,
   the faces. */
std::vector<DwqbOutlineSegment> Plate_Outline(double y1, double y2, double z, double t)
{
    std::vector<DwqbOutlineSegment> seg(10);
    for (DwqbOutlineSegment& s : seg)
        s = DwqbOutlineSegment{OUTLINE_EMPTY, 0, 0, 0, 0, 0, 0, -1, 1, -1, -1, nullptr};
    auto straight = [&](int i, double ya, double za, double yb, double zb) {
        seg[i].flags = OUTLINE_SET | (uint32_t)i;
        seg[i].y1 = ya;
        seg[i].z1 = za;
        seg[i].y2 = yb;
        seg[i].z2 = zb;
    };
    auto point = [&](int i, double ya, double za) {
        straight(i, ya, za, ya, za);
        seg[i].flags |= OUTLINE_EMPTY;
    };
    double r = z - t / 2, l = z + t / 2;
    straight(0, y1, z, y1, r);
    point(1, y1, r);
    straight(2, y1, r, y2, r);
    point(3, y2, r);
    straight(4, y2, r, y2, z);
    straight(5, y2, z, y2, l);
    point(6, y2, l);
    straight(7, y2, l, y1, l);
    point(8, y1, l);
    straight(9, y1, l, y1, z);
    return seg;
}

std::string Written(SectionElementModel* model, int attribute)
{
    StreamCapture out;
    Write_Section_Model_3D(model, out.Stream(), attribute, 0, START, END, FRAME);
    return out.Text();
}

}

TEST_F(SectionFaces, SinglePlateIsOnePolygonOfFourCorners)
{
    /* plate 10 x 2 along y; the centroid (5, 0) is the origin of the points */
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 2}});
    ASSERT_EQ(Build_Section_Polygons(m, 0), 1);
    EXPECT_EQ(Get_Group_Hole_Count(0), 0);
    std::vector<std::vector<double>> p = Polygon(0, 0);
    const double want[4][2] = {{-5, -1}, {5, -1}, {5, 1}, {-5, 1}};
    ASSERT_EQ(p.size(), 4u);
    for (int j = 0; j < 4; j++) {
        EXPECT_NEAR(p[j][0], want[j][0], 1e-9) << j;
        EXPECT_NEAR(p[j][1], want[j][1], 1e-9) << j;
    }
    EXPECT_NEAR(Get_Polygon_Group(0)->area, 10 * 2, 1e-9);
}

TEST_F(SectionFaces, SinglePlateFaces)
{
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 2}});
    /* corners (-5,-1), (5,-1), (5,1), (-5,1) times 0.01 at z 0 and 100;
       edge normals (0,-1), (1,0), (0,1), (-1,0) times 0.01; the end faces'
       vertex normals 0.01 (n -/+ e_x) / sqrt 2 */
    const double k = 0.01 / std::sqrt(2.0);
    char expected[4096];
    std::snprintf(
        expected, sizeof expected,
        "4 7 1\n0.00000 -0.01000 0.00000\n"
        " 0 -0.05000 -0.01000 0.00000 0 0 0\n 0 0.05000 -0.01000 0.00000 0 0 0\n"
        " 0 0.05000 -0.01000 100.00000 0 0 0\n 0 -0.05000 -0.01000 100.00000 0 0 0\n"
        "4 7 1\n0.01000 0.00000 0.00000\n"
        " 0 0.05000 -0.01000 0.00000 0 0 0\n 0 0.05000 0.01000 0.00000 0 0 0\n"
        " 0 0.05000 0.01000 100.00000 0 0 0\n 0 0.05000 -0.01000 100.00000 0 0 0\n"
        "4 7 1\n0.00000 0.01000 0.00000\n"
        " 0 0.05000 0.01000 0.00000 0 0 0\n 0 -0.05000 0.01000 0.00000 0 0 0\n"
        " 0 -0.05000 0.01000 100.00000 0 0 0\n 0 0.05000 0.01000 100.00000 0 0 0\n"
        "4 7 1\n-0.01000 0.00000 0.00000\n"
        " 0 -0.05000 0.01000 0.00000 0 0 0\n 0 -0.05000 -0.01000 0.00000 0 0 0\n"
        " 0 -0.05000 -0.01000 100.00000 0 0 0\n 0 -0.05000 0.01000 100.00000 0 0 0\n"
        "4 7 0\n0.00000 0.00000 -0.01000\n"
        " 1 -0.05000 -0.01000 0.00000 0 %.5f %.5f\n 1 0.05000 -0.01000 0.00000 %.5f 0 %.5f\n"
        " 1 0.05000 0.01000 0.00000 0 %.5f %.5f\n 1 -0.05000 0.01000 0.00000 %.5f 0 %.5f\n"
        "4 7 0\n0.00000 0.00000 0.01000\n"
        " 1 -0.05000 -0.01000 100.00000 0 %.5f %.5f\n 1 0.05000 -0.01000 100.00000 %.5f 0 %.5f\n"
        " 1 0.05000 0.01000 100.00000 0 %.5f %.5f\n 1 -0.05000 0.01000 100.00000 %.5f 0 %.5f\n",
        -k, -k, k, -k, k, -k, -k, -k, -k, k, k, k, k, k, -k, k);
    Expect_Records(Written(m, 7), expected);
}

TEST_F(SectionFaces, EdgeNormalOfTheStoredSquare)
{
    /* a store filled by hand is written as it stands: the edge from (0, 0)
       to (1, 0) has the in-plane normal (0, -1) */
    Init_Polygon_Store(1, 0);
    Next_Polygon();
    Add_Polygon_Point(0, 0, 0);
    Add_Polygon_Point(1, 0, 0);
    Add_Polygon_Point(1, 1, 0);
    Add_Polygon_Point(0, 1, 0);
    Close_Polygon(1);
    ASSERT_EQ(Group_Polygons(), 1);
    std::vector<std::string> lines = Split_Lines(Written(nullptr, 3));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "4 3 1");
    Expect_Records(lines[1] + "\n", "0.00000 -0.01000 0.00000\n");
}

TEST_F(SectionFaces, HollowSectionHasOneHoleJoinedByBridges)
{
    /* a closed square tube of centre lines 10 x 10, 1 thick: outer contour
       11 x 11, inner 9 x 9 */
    SectionElementModel* m = Model({{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                   {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}});
    ASSERT_EQ(Build_Section_Polygons(m, 0), 1);
    EXPECT_EQ(Get_Group_Hole_Count(0), 1);
    EXPECT_EQ(Get_Group_Polygon_Size(0, 0), 4);
    EXPECT_EQ(Get_Group_Polygon_Size(0, 1), 4);
    EXPECT_NEAR(Get_Polygon_Group(0)->area, 11 * 11 - 9 * 9, 1e-9);

    std::vector<std::string> lines = Split_Lines(Written(m, 1));
    /* 8 side faces of 6 lines, then the two end faces */
    ASSERT_EQ(lines.size(), 8u * 6u + 2u * (2u + 11u));
    size_t at = 8 * 6;
    EXPECT_EQ(lines[at], "11 1 0");                 /* 4 + 4 corners + 3 bridge vertices */
    std::vector<int> flags;
    for (size_t i = at + 2; i < at + 13; i++)
        flags.push_back(std::atoi(lines[i].c_str()));
    EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
    /* the bridges: back to the outer start, to the hole's start and back */
    double p[11][3];
    for (int i = 0; i < 11; i++) {
        int f;
        double n[3];
        ASSERT_EQ(std::sscanf(lines[at + 2 + i].c_str(), " %d %lf %lf %lf %lf %lf %lf", &f, &p[i][0], &p[i][1],
                              &p[i][2], &n[0], &n[1], &n[2]),
                  7);
        if (i == 4 || i == 9 || i == 10) {
            EXPECT_EQ(n[0], 0);
            EXPECT_EQ(n[1], 0);
            EXPECT_EQ(n[2], 0);
        }
    }
    for (int c = 0; c < 3; c++) {
        EXPECT_EQ(p[4][c], p[0][c]);
        EXPECT_EQ(p[9][c], p[5][c]);
        EXPECT_EQ(p[10][c], p[0][c]);
    }
    EXPECT_NEAR(std::fabs(p[5][0]), 0.045, 1e-9);   /* an inner corner, 4.5 from the centroid */
}

TEST_F(SectionFaces, ArcModesAtAFilletedCorner)
{
    /* two plates 1 thick at right angles, the inner corner rounded with
       radius 2 (given on both plates): the engine halves the fillet at its
       apex, so the corner is two arcs of 45 degrees */
    SectionElementModel* m = Model({{0, 0}, {10, 0}, {10, 10}}, {{0, 1, 1}, {1, 2, 1}});
    m->elements[0]->c7 = 2;                         /* end node, left face */
    m->elements[1]->c6 = 2;                         /* start node, left face */
    const double r = 2, eighth = 3.141592653589793 / 8;   /* half the angle of a 45-degree arc */
    const double plain = 10.5 * 1 + 1 * 9.5;        /* the L without the fillet */
    const double fillet = r * r - 3.141592653589793 * r * r / 4;

    /* mode 2: each half arc one segment whose rise is that of 45 degrees */
    ASSERT_EQ(Build_Section_Polygons(m, 2), 1);
    std::vector<std::vector<double>> p2 = Polygon(0, 0);
    int arcs = 0;
    for (const auto& q : p2)
        if (q[2] != 0) {
            arcs++;
            EXPECT_NEAR(std::fabs(q[2]), r - r * std::cos(eighth), 1e-6);
        }
    EXPECT_EQ(arcs, 2);
    EXPECT_NEAR(Get_Polygon_Group(0)->area, plain + fillet, 1e-6);

    /* mode 0: each half arc a chord pair through its middle: the area takes
       the four small segments between chords and arc */
    ASSERT_EQ(Build_Section_Polygons(m, 0), 1);
    std::vector<std::vector<double>> p0 = Polygon(0, 0);
    EXPECT_EQ(p0.size(), p2.size() + 2);
    /* each chord spans 22.5 degrees: segment r^2/2 (a - sin a), a = pi/8 */
    const double chord_gap = r * r / 2 * (eighth - std::sin(eighth));
    EXPECT_NEAR(Get_Polygon_Group(0)->area, plain + fillet + 4 * chord_gap, 1e-5);

    /* mode 1: a fillet half arc of 45 degrees has 2 * max(10, int(pi/8 *
       6.455) = 2) = 20 pieces and gives 20 points, t = -1 + j * 2/20; its
       end is the next piece's start. Points: 2 at each free end, 1 at the
       outer corner, 20 + 20 along the fillet and 1 where it meets the
       straight face = 46; the area takes 40 chord gaps of pi/80 each. */
    ASSERT_EQ(Build_Section_Polygons(m, 1), 1);
    EXPECT_EQ(Polygon(0, 0).size(), 46u);
    const double piece = 3.141592653589793 / 80;
    const double fine_gap = r * r / 2 * (piece - std::sin(piece));
    EXPECT_NEAR(Get_Polygon_Group(0)->area, plain + fillet + 40 * fine_gap, 1e-6);
}

TEST_F(SectionFaces, SlotsFollowTheElementIndex)
{
    /* three separate plates; the middle one has no outline, the last one
       lacks its sixth segment: each keeps its own two slots */
    SectionElementModel* m =
        Model({{0, 0}, {10, 0}, {0, 20}, {10, 20}, {0, 40}, {10, 40}}, {{0, 1, 2}, {2, 3, 2}, {4, 5, 2}});
    Init_Polygon_Store(6, 0);
    std::vector<DwqbOutlineSegment> first = Plate_Outline(0, 10, 0, 2);
    std::vector<DwqbOutlineSegment> last = Plate_Outline(0, 10, 40, 2);
    last[5].flags = OUTLINE_EMPTY;
    Add_Element_Outline_Chain(0, first.data(), 0, 0, 0);
    Add_Element_Outline_Chain(1, nullptr, 0, 0, 0);
    Add_Element_Outline_Chain(2, last.data(), 0, 0, 0);
    const bool filled[6] = {true, true, false, false, true, true};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(Get_Polygon_Slot(i) != nullptr, filled[i]) << "slot " << i;
    ASSERT_NE(Get_Polygon_Slot(5), nullptr);
    EXPECT_EQ(Get_Polygon_Slot(5)->z, 41);          /* the left face of plate 3 */

    ASSERT_EQ(Assemble_Section_Polygons(m, 0), 2);
    const double z_of[2] = {0, 40};
    for (int g = 0; g < 2; g++) {
        std::vector<std::vector<double>> p = Polygon(g, 0);
        ASSERT_EQ(p.size(), 4u) << g;
        for (const auto& q : p)
            EXPECT_NEAR(std::fabs(q[1] - z_of[g]), 1, 1e-12) << g;
    }
    /* the written faces: four sides and two ends of each plate */
    EXPECT_EQ(Records(Written(nullptr, 2), "4 2 1").size(), 8u);
    EXPECT_EQ(Records(Written(nullptr, 2), "4 2 0").size(), 4u);
}

TEST_F(SectionFaces, AWalkThatFindsNoWayBackStops)
{
    /* element 1 runs from node 1 back to itself and has no outline: turning
       at node 1 leads to its empty slots again and again; the chain of the
       plate stays open instead of the walk going on for ever */
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 2}, {1, 1, 2}});
    m->elements[1]->rise = 3;
    Init_Polygon_Store(4, 0);
    std::vector<DwqbOutlineSegment> plate = Plate_Outline(0, 10, 0, 2);
    Add_Element_Outline_Chain(0, plate.data(), 0, 0, 0);
    EXPECT_GE(Assemble_Section_Polygons(m, 0), 0);
    EXPECT_EQ(Get_Polygon_Slot(2), nullptr);
}

TEST_F(SectionFaces, NothingWithoutAComputedSection)
{
    /* a plate of no thickness is rejected by the engine */
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 0}});
    EXPECT_EQ(Load_Section_Outline_Chains(m, 0), 0);
    EXPECT_EQ(Build_Section_Polygons(m, 0), 0);
    EXPECT_EQ(Written(m, 1), "");
    EXPECT_EQ(Build_Section_Polygons(nullptr, 0), 0);
}

}  // namespace
}  // namespace sketches_section_faces_test

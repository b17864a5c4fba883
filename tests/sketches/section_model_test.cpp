#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "platform/testhooks.h"
#include "sketches/recorded_calls.h"
#include "platform/vodudiredu.h"
#include "profiles/profile_db.h"
#include "profiles/profile_elements.h"
#include "sketches/rulers.h"
#include "sketches/section_fixture.h"
#include "sketches/section_model.h"

namespace sketches_section_model_test {
namespace {

namespace {

const int DEFAULT = 0x40000000;

class SectionModel : public EngineFullMode {
protected:
    void SetUp() override
    {
        EngineFullMode::SetUp();
        kwvtest::Reset();
        Set_Section_Draw_Colours(DEFAULT, DEFAULT, 1, DEFAULT, DEFAULT);
        Set_Section_Plot_Style(79, 133, 162, 0, 0, 0, 2, 0);
    }
    void TearDown() override
    {
        kwvtest::Reset();
        EngineFullMode::TearDown();
    }
};

int Engine_Node_Count()
{
    int n = 0;
    for (const DwqbNode* node = DWQB_MODEL.node_head; node; node = node->next)
        n++;
    return n;
}

}

TEST_F(SectionModel, SettersCheckTheirIndicesAndCountUses)
{
    SectionElementModel* m = New_Section_Element_Model(3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->y_min, 0);
    EXPECT_EQ(m->elements[1]->outline_count, 0);
    EXPECT_EQ(Set_Section_Model_Node(m, 3, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(nullptr, 0, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(m, 2, 4, 5), 1);
    EXPECT_EQ(m->nodes[2]->y, 4);
    EXPECT_EQ(Set_Section_Model_Element(m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Section_Model_Element(m, 0, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Section_Model_Element(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    /* an element from a node back to itself uses it twice */
    EXPECT_EQ(Set_Section_Model_Element(m, 1, 2, 2, 0.5, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m->nodes[0]->use_count, 1);
    EXPECT_EQ(m->nodes[1]->use_count, 1);
    EXPECT_EQ(m->nodes[2]->use_count, 2);
    EXPECT_EQ(Free_Section_Element_Model(m), 0);
    EXPECT_EQ(Free_Section_Element_Model(nullptr), 0);
    /* the profile models allocate through the same routine */
    SectionElementModel* p = Alloc_Profile_Element_Model(2, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->node_count, 2);
    Free_Section_Element_Model(p);
}

TEST_F(SectionModel, EngineGetsTheUsedNodesAndTheLineValuesInItsOrder)
{
    SectionElementModel* m = New_Section_Element_Model(3, 1);
    Set_Section_Model_Node(m, 0, 0, 0);
    Set_Section_Model_Node(m, 1, 10, 0);
    Set_Section_Model_Node(m, 2, 5, 5);                 /* no element uses it */
    /* rise 0, t 2 and 3, end angles 30 and -45 degrees, radii 1, 2, 3, 4 */
    Set_Section_Model_Element(m, 0, 0, 1, 0, 2, 3, 30, -45, 1, 2, 3, 4);
    EXPECT_EQ(Load_Section_Model(m), 0);
    EXPECT_EQ(Engine_Node_Count(), 2);
    for (const DwqbNode* n = DWQB_MODEL.node_head; n; n = n->next)
        EXPECT_NE(n->id, 2);
    const DwqbLine* line = Dwqb_Find_Line(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->t_from, 2);
    EXPECT_EQ(line->t_to, 3);
    /* the engine's order: end angles in radians, then the radii at the
       start left and right, at the end left and right */
    const double want[6] = {30 * 0.017453292519943295, -45 * 0.017453292519943295, 1, 3, 2, 4};
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(line->par[i], want[i]) << i;
    Free_Section_Element_Model(m);
}

TEST_F(SectionModel, SinglePlateOutline)
{
    /* plate 10 long, 2 thick along y: around it counter-clockwise from the
       start node, the right face lying at z = -1 */
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 2}});
    Compute_Section_Model(m);
    const SectionModelElement* e = m->elements[0];
    const double want[6][2] = {{0, 0}, {0, -1}, {10, -1}, {10, 0}, {10, 1}, {0, 1}};
    ASSERT_EQ(e->outline_count, 6);
    for (int j = 0; j < 6; j++) {
        EXPECT_NEAR(e->outline_y[j], want[j][0], 1e-9) << j;
        EXPECT_NEAR(e->outline_z[j], want[j][1], 1e-9) << j;
    }
    EXPECT_NEAR(m->y_min, 0, 1e-9);
    EXPECT_NEAR(m->y_max, 10, 1e-9);
    EXPECT_NEAR(m->z_min, -1, 1e-9);
    EXPECT_NEAR(m->z_max, 1, 1e-9);
}

TEST_F(SectionModel, PrintListRecordsOfAPlate)
{
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 2}});
    StreamCapture out;
    /* section 10 x 2 in the box 20 x 4: scale 2; x = 2 (10 - y), y = 2 (1 - z) */
    Plot_Section_Model(out.Stream(), m, 0, 0, 20, 4);
    Expect_Records(out.Text(),
                   "  4 2\n 20 0\n"
                   " 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 6\n"
                   " 20.000000 2.000000\n 20.000000 4.000000\n 0.000000 4.000000\n"
                   " 0.000000 2.000000\n 0.000000 0.000000\n 20.000000 0.000000\n"
                   " 61\n 50 0 0 0\n 60\n"
                   "1 20.000000 2.000000 20.000000 4.000000\n"
                   "1 20.000000 4.000000 0.000000 4.000000\n"
                   "1 0.000000 4.000000 0.000000 2.000000\n"
                   "1 0.000000 2.000000 0.000000 0.000000\n"
                   "1 0.000000 0.000000 20.000000 0.000000\n"
                   "1 20.000000 0.000000 20.000000 2.000000\n");

    /* the print style is the caller's */
    Set_Section_Plot_Style(1, 2, 3, 4, 5, 6, 7, 8);
    StreamCapture styled;
    Plot_Section_Model(styled.Stream(), m, 0, 0, 20, 4);
    std::vector<std::string> lines = Split_Lines(styled.Text());
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[0], "  4 7");
    EXPECT_EQ(lines[1], " 20 8");
    EXPECT_EQ(lines[3], " 50 1 2 3");
    EXPECT_EQ(lines[15], " 50 4 5 6");

    StreamCapture none;
    Plot_Section_Model(none.Stream(), nullptr, 0, 0, 20, 4);
    EXPECT_EQ(none.Text(), "");
}

TEST_F(SectionModel, JoinedPlatesShowNoSeam)
{
    /* two plates 2 thick meeting at right angles in node 1 */
    SectionElementModel* m = Model({{0, 0}, {10, 0}, {10, 10}}, {{0, 1, 2}, {1, 2, 2}});
    StreamCapture out;
    Plot_Section_Model(out.Stream(), m, 0, 0, 110, 110);
    /* six outline points each, two of their six edges touch the shared node */
    EXPECT_EQ(Records(out.Text(), " 18 ").size(), 2u);
    EXPECT_EQ(Records(out.Text(), "1 ").size(), 8u);

    /* the section spans y -1..11 at most, z -1..11: (10, 0) lies at
       x = 10 (11 - 10), y = 10 (11 - 0) in the box 0..110 at scale 10 */
    const double scale = 110 / (m->y_max - m->y_min);
    const double node_x = scale * (m->y_max - 10), node_y = scale * (m->z_max - 0);
    for (const std::string& edge : Records(out.Text(), "1 ")) {
        double xa, ya, xb, yb;
        ASSERT_EQ(std::sscanf(edge.c_str(), "1 %lf %lf %lf %lf", &xa, &ya, &xb, &yb), 4);
        EXPECT_FALSE(std::fabs(xa - node_x) < 1e-6 && std::fabs(ya - node_y) < 1e-6) << edge;
        EXPECT_FALSE(std::fabs(xb - node_x) < 1e-6 && std::fabs(yb - node_y) < 1e-6) << edge;
    }

    /* on screen likewise: two fills, eight lines */
    Draw_Section_Model(m, 0, 0, 110, 110);
    EXPECT_EQ(Draw_Calls_Named("pxFill").size(), 2u);
    EXPECT_EQ(Draw_Calls_Named("pxLine").size(), 8u);
}

TEST_F(SectionModel, ScreenDrawingWithRulersAndColours)
{
    SectionElementModel* m = Model({{0, 0}, {10, 0}}, {{0, 1, 2}});
    Draw_Section_Model(m, 100, 50, 300, 250);
    /* section 10 x 2 in the box 200 x 200: scale 20; x = 100 + 20 (10 - y),
       y = 50 + 20 (z + 1) */
    std::vector<kwvtest::DrawCall> fills = Draw_Calls_Named("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    const std::vector<int> want = {6, 300, 70, 300, 50, 100, 50, 100, 70, 100, 90, 300, 90};
    ASSERT_EQ(fills[0].args.size(), want.size());
    for (size_t i = 0; i < want.size(); i++)
        EXPECT_NEAR(fills[0].args[i], want[i], 1) << i;
    EXPECT_EQ(fills[0].colour, 0x20BA9D81);               /* (129, 157, 186) */
    std::vector<kwvtest::DrawCall> lines = Draw_Calls_Named("pxLine");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].colour, 0x20000000);
    EXPECT_TRUE(Was_Called("Set_Lineal_Type(15)"));
    EXPECT_TRUE(Was_Called("Set_Lineal_Color(" + std::to_string(0x20CBE4ED) + "," + std::to_string(0x203989A8) + ",4)"));
    EXPECT_TRUE(Was_Called("Set_Lineal_Viewport(17,80,30,320,110)"));
    EXPECT_TRUE(Was_Called("Set_Lineal_Transform(4)"));
    EXPECT_TRUE(Was_Called("Draw_Lineal()"));
    /* the ruler transform: y mirrored from 10 at pixel 100, z from -1 at 50 */
    EXPECT_NEAR(Ruler_Screen_To_World_Y(100), 10, 1e-5);
    EXPECT_NEAR(Ruler_Screen_To_World_Y(300), 0, 1e-5);
    EXPECT_NEAR(Ruler_Screen_To_World_X(50), -1, 1e-5);

    /* other colours, rulers off, then the defaults again */
    kwvtest::Reset();
    Set_Section_Draw_Colours(Nearest_RGB_Color(1, 2, 3), Nearest_RGB_Color(4, 5, 6), 0, 7, 8);
    Draw_Section_Model(m, 100, 50, 300, 250);
    EXPECT_EQ(Draw_Calls_Named("pxFill")[0].colour, Nearest_RGB_Color(1, 2, 3));
    EXPECT_EQ(Draw_Calls_Named("pxLine")[0].colour, Nearest_RGB_Color(4, 5, 6));
    EXPECT_FALSE(Was_Called("Draw_Lineal()"));
    kwvtest::Reset();
    Set_Section_Draw_Colours(DEFAULT, DEFAULT, 1, DEFAULT, DEFAULT);
    Draw_Section_Model(m, 100, 50, 300, 250);
    EXPECT_EQ(Draw_Calls_Named("pxFill")[0].colour, 0x20BA9D81);
    EXPECT_EQ(Draw_Calls_Named("pxLine")[0].colour, 0x20000000);
    EXPECT_TRUE(Was_Called("Set_Lineal_Color(" + std::to_string(0x20CBE4ED) + "," + std::to_string(0x203989A8) + ",4)"));

    /* the colour found is set back; nothing for no model */
    std::vector<kwvtest::DrawCall> fgc = Draw_Calls_Named("pxFgc");
    ASSERT_FALSE(fgc.empty());
    EXPECT_EQ(fgc.back().args[0], fgc.front().colour);
    kwvtest::Reset();
    Draw_Section_Model_If_Any(nullptr, 0, 0, 100, 100);
    EXPECT_TRUE(kwvtest::Draw_Calls().empty());
}

TEST_F(SectionModel, FlatBarOutline)
{
    ProfileDbRecord bar = {};
    bar.type_letter = 'F';
    bar.values[0] = 10;                                 /* thickness */
    bar.values[1] = 100;                                /* width */
    StreamCapture out;
    Plot_Db_Profile_Outline(out.Stream(), &bar, 0, 0, 200, 200);
    /* s = min(200 / 100, 200 / 10) = 2 */
    EXPECT_EQ(out.Text(),
              " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 4\n"
              " 200.000000 20.000000\n 200.000000 0.000000\n 0.000000 0.000000\n 0.000000 20.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 200.000000 20.000000 200.000000 0.000000\n"
              "1 200.000000 0.000000 0.000000 0.000000\n"
              "1 0.000000 0.000000 0.000000 20.000000\n"
              "1 0.000000 20.000000 200.000000 20.000000\n");

    Draw_Db_Profile_Outline(&bar, 0, 0, 200, 200);
    std::vector<kwvtest::DrawCall> fills = Draw_Calls_Named("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<int>{4, 200, 0, 200, 20, 0, 20, 0, 0}));
    EXPECT_EQ(Draw_Calls_Named("pxLine").size(), 4u);
    EXPECT_TRUE(Was_Called("Set_Lineal_Viewport(17,-20,-20,220,40)"));

    /* no size, or another type: nothing */
    kwvtest::Reset();
    StreamCapture none;
    bar.values[0] = 0;
    Plot_Db_Profile_Outline(none.Stream(), &bar, 0, 0, 200, 200);
    Draw_Db_Profile_Outline(&bar, 0, 0, 200, 200);
    bar.values[0] = 10;
    bar.type_letter = 'D';
    Plot_Db_Profile_Outline(none.Stream(), &bar, 0, 0, 200, 200);
    EXPECT_EQ(none.Text(), "");
    EXPECT_TRUE(kwvtest::Draw_Calls().empty());
}

TEST_F(SectionModel, RoundBarOutline)
{
    ProfileDbRecord bar = {};
    bar.type_letter = 'O';
    bar.values[0] = 20;                                 /* diameter */
    StreamCapture out;
    /* r = 10, s = 100 / 20 = 5: corner i at (5 (10 - 10 cos 6i), 5 (10 - 10 sin 6i)) */
    Plot_Db_Profile_Outline(out.Stream(), &bar, 0, 0, 100, 150);
    std::vector<std::string> lines = Split_Lines(out.Text());
    ASSERT_EQ(lines.size(), 7u + 60u + 3u + 60u);
    EXPECT_EQ(lines[6], " 18 60");
    const int corners[] = {0, 15, 30, 45};
    for (int i : corners) {
        double x, y, phi = i * 6 * 3.141592653589793 / 180;
        ASSERT_EQ(std::sscanf(lines[7 + i].c_str(), " %lf %lf", &x, &y), 2);
        EXPECT_NEAR(x, 5 * (10 - 10 * std::cos(phi)), 1e-6) << i;
        EXPECT_NEAR(y, 5 * (10 - 10 * std::sin(phi)), 1e-6) << i;
    }
    /* on screen the sine turns downward */
    Draw_Db_Profile_Outline(&bar, 0, 0, 100, 150);
    std::vector<kwvtest::DrawCall> fills = Draw_Calls_Named("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args[0], 60);
    EXPECT_EQ(fills[0].args[1 + 2 * 15], 50);           /* 90 degrees: (50, 100) */
    EXPECT_EQ(fills[0].args[2 + 2 * 15], 100);
    EXPECT_TRUE(Was_Called("Set_Lineal_Viewport(17,-20,-20,120,120)"));
}

TEST_F(SectionModel, DatabaseProfilesByName)
{
    kwvtest::Set_Env("DATA", (std::string(STAHL_SOURCE_DIR) + "/data").c_str());
    Draw_Db_Profile_Section("IPE 777", 0, 0, 200, 200);
    StreamCapture none;
    Plot_Db_Profile_Section(none.Stream(), "IPE 777", 0, 0, 200, 200);
    EXPECT_TRUE(kwvtest::Draw_Calls().empty());
    EXPECT_EQ(none.Text(), "");

    /* an I section: five plates (two flanges halves each and the web) */
    Draw_Db_Profile_Section("HE 100 A", 0, 0, 200, 200);
    EXPECT_EQ(Draw_Calls_Named("pxFill").size(), 5u);
    StreamCapture out;
    Plot_Db_Profile_Section(out.Stream(), "HE 100 A", 0, 0, 200, 200);
    EXPECT_EQ(Records(out.Text(), " 18 ").size(), 5u);
}

}  // namespace
}  // namespace sketches_section_model_test

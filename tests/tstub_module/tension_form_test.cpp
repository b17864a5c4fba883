/* The T-stub tension form on the headless screen: row count and force
   conversions, the edition-dependent boxes, the four-bolt switch and the
   sketch's error texts. */
#include "base/edition.h"
#include "module_fixture.h"
#include "forms/bolt_rows.h"
#include "forms/formconv.h"
#include "platform/testhooks.h"
#include "stahl_ec3/verdict.h"
#include "support/headless_page.h"
#include "tstub_module/tstub_forms.h"

#include <string>

namespace tstub_module_tension_form_test {
namespace {

static void Default_TStub(TStub* t)
{
    FastenerWeldTStubRecord r;
    Fastener_Weld_TStub_Init(&r);
    Fastener_Weld_TStub_Defaults(&r);
    Copy_TStub(&r.tstub, t);
}

TEST(TensionFormValues, RowCountAndForceUnits)
{
    struct Case { double typed, clamped; int rows; };
    static const Case CASES[] = { { 0.5, 1, 1 }, { 25, 20, 20 }, { 2.95, 2.95, 3 }, { 1, 1, 1 } };
    TStub t;
    Default_TStub(&t);
    for (const Case& c : CASES) {
        Fastener_Weld_TStub_Tension_Record_To_Form(&t);
        double* rows = Fastener_Weld_TStub_Tension_Form_Rows();
        *rows = c.typed;
        Clamp_One_To_Twenty(rows);
        EXPECT_DOUBLE_EQ(*rows, c.clamped) << c.typed;
        Fastener_Weld_TStub_Tension_Form_To_Record(&t);
        EXPECT_EQ(t.rows, c.rows) << c.typed;    /* integer part of (value + 0.1) */
    }

    t.rows = 2;
    t.bolts_per_row = 4;
    t.F_t_Ed[0] = 120e3;                     /* N */
    t.F_t_Ed[1] = 80e3;
    EXPECT_EQ(Fastener_Weld_TStub_Tension_Record_To_Form(&t), 1);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[0], 120);      /* kN */
    EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 80);
    EXPECT_DOUBLE_EQ(*Fastener_Weld_TStub_Tension_Form_Rows(), 2);
    EXPECT_EQ(Fastener_Weld_TStub_Tension_Form_Four_Bolts(), 1);
    Fastener_Weld_TStub_Tension_Form_To_Record(&t);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[0], 120e3);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 80e3);
    EXPECT_EQ(t.bolts_per_row, 4);
}

/* Only the forces of the rows shown are converted: a third row's force
   kept in the record of a two-row T-stub stays 50 kN, in N, on the way to
   the form and back. */
TEST(TensionFormValues, HiddenRowForceStaysInNewtons)
{
    TStub t;
    Default_TStub(&t);
    t.rows = 2;
    t.F_t_Ed[0] = 120e3;
    t.F_t_Ed[1] = 80e3;
    t.F_t_Ed[2] = 50e3;
    Fastener_Weld_TStub_Tension_Record_To_Form(&t);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 80);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[2], 50e3);
    Fastener_Weld_TStub_Tension_Form_To_Record(&t);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 80e3);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[2], 50e3);
}

class TensionFormTest : public ::testing::Test {
protected:
    int view = -1;
    TStub t;
    void SetUp() override
    {
        kwvtest::Reset();
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        Default_TStub(&t);
        t.forces_given = 1;
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        Set_Edition(EDITION_2010);
    }
    void Build()
    {
        Clear_View_Area(view);
        Reset_Enable_Slots();
        Fastener_Weld_TStub_Tension_Record_To_Form(&t);
        int y = 10;
        Fastener_Weld_TStub_Tension_Form(&t, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, 1200, 1);
        Layout_View_Area(view);
        Fastener_Weld_TStub_Tension_Form_To_Record(&t);
    }
    const ViewItem* Caption(const char* text)
    {
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if (i->text && std::string(i->text) == text)
                return i;
        return nullptr;
    }
    const ViewItem* Bound_To(const void* value)
    {
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if ((const void*)i->value == value || (const void*)i->dvalue == value)
                return i;
        return nullptr;
    }
};

/* An outer single row of an end plate: the free-edge box only in 2025,
   the one-bolt box only in 2010 (extension, two bolts, forces given); the
   hidden box's flag is cleared. */
TEST_F(TensionFormTest, EditionBoxesAndTheirFlags)
{
    t.element_kind = TSTUB_END_PLATE;
    t.rows = 1;
    t.inner_row = 0;
    t.end_row = 1;
    Set_Edition(EDITION_2010);
    Build();
    EXPECT_EQ(Caption("Schraubenreihe am freien Zugrand"), nullptr);
    EXPECT_EQ(t.end_row, 0);
    t.end_row = 1;
    Set_Edition(EDITION_2025);
    Build();
    EXPECT_NE(Bound_To(&t.end_row), nullptr);
    EXPECT_EQ(t.end_row, 1);

    t.element_kind = TSTUB_EXTENSION;
    t.bolts_per_row = 2;
    t.one_bolt_in_extension = 1;
    Build();
    EXPECT_EQ(Bound_To(&t.one_bolt_in_extension), nullptr);
    EXPECT_EQ(t.one_bolt_in_extension, 0);
    t.one_bolt_in_extension = 1;
    Set_Edition(EDITION_2010);
    Build();
    EXPECT_NE(Bound_To(&t.one_bolt_in_extension), nullptr);
    EXPECT_EQ(t.one_bolt_in_extension, 1);
}

/* "4" is the red entry; four bolts bring the stiffener block, the method
   list and the w line, and the stiffener's length becomes the working
   flange length of an end plate. */
TEST_F(TensionFormTest, FourBoltsPerRowShowStiffenerAndMethod)
{
    t.element_kind = TSTUB_END_PLATE;
    t.bolts_per_row = 2;
    Build();
    const ViewItem* list = nullptr;
    for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
        if (i->entries && i->entries[0].text && std::string(i->entries[0].text) == "2")
            list = i;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->entries[1].colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(list->entries[0].colour, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Caption("Zugsteife"), nullptr);
    EXPECT_EQ(Bound_To(&t.w2), nullptr);

    t.bolts_per_row = 4;
    t.second_plate.l = 180;
    Build();
    EXPECT_NE(Caption("Zugsteife"), nullptr);
    EXPECT_NE(Caption("Berechnungsmethode"), nullptr);
    EXPECT_NE(Bound_To(&t.w2), nullptr);
    EXPECT_NE(Bound_To(&t.four_bolt_method), nullptr);
    EXPECT_DOUBLE_EQ(t.b_st, 180);
}

/* Given effective lengths: the element kind options give way to the two
   lengths, and only e, m and m2 remain of the distances. */
TEST_F(TensionFormTest, GivenLengthsReplaceTheElementKind)
{
    t.lengths_given = 1;
    t.rows = 3;
    Build();
    EXPECT_NE(Bound_To(&t.sum_leff_1), nullptr);
    EXPECT_NE(Bound_To(&t.sum_leff_2), nullptr);
    EXPECT_EQ(Bound_To(&t.element_kind), nullptr);
    EXPECT_NE(Bound_To(&t.e), nullptr);
    EXPECT_NE(Bound_To(&t.m), nullptr);
    EXPECT_NE(Bound_To(&t.m2), nullptr);
    EXPECT_EQ(Bound_To(&t.e1), nullptr);
    EXPECT_EQ(Bound_To(&t.p), nullptr);
}

/* The note on the model's uses appears only after a computation with a
   utilisation above 0.01. */
TEST_F(TensionFormTest, NoteOnlyAfterAComputation)
{
    const char* note = "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung";
    t.U = 0;
    Build();
    EXPECT_EQ(Caption(note), nullptr);
    t.U = 0.5;
    Build();
    EXPECT_NE(Caption(note), nullptr);
}

class TensionSketchTest : public ::testing::Test {
protected:
    TStub t;
    size_t first = 0;                   /* the sketch's first draw call */
    void SetUp() override
    {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
        Default_TStub(&t);
    }
    void TearDown() override
    {
        Exit_Grafik_Mode();
        kwvtest::Reset();
    }
    /* The sketch as the page paints it: the record in display units. */
    void Paint(int x1, int y1, const char* png)
    {
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, 1000, 700);
        first = kwvtest::Draw_Calls().size();
        Fastener_Weld_TStub_Tension_Record_To_Form(&t);
        Fastener_Weld_TStub_Tension_Sketch(0, 0, x1, y1, &t);
        Fastener_Weld_TStub_Tension_Form_To_Record(&t);
        EXPECT_EQ(kwvtest::Save_Screen_PNG(png), 0);
    }
    std::vector<std::vector<int>> Rects(int colour)
    {
        std::vector<std::vector<int>> found;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = first; i < calls.size(); i++)
            if (calls[i].name == "pxRect" && calls[i].colour == colour)
                found.push_back(calls[i].args);
        return found;
    }
};

/* The backing plates of a column flange are the section of a plate cut at
   the holes: per bolt two pieces under the heads, reaching E to the flange
   edge and M - 0.2 r towards the web. The default T-stub (e 50, m 30,
   t_f 20, M20 with Δd 2, the drawn hole d + 2Δd = 24) in a 525 px wide area: r = min(2·20/3,
   30/6) = 5, T = 2(20 - 5) = 30, W_S = 30 + 2(0.8·5 + 50 + 30) = 198 mm,
   the width governs, s = (525 - 25)/198 px/mm. */
TEST_F(TensionSketchTest, BackingPlatesCutAtTheHoles)
{
    const int fill = Nearest_RGB_Color(255, 231, 206);
    t.element_kind = TSTUB_COLUMN_FLANGE;
    t.bolts_per_row = 2;
    t.backing_plates = 1;
    t.t_bp = 10;
    ASSERT_DOUBLE_EQ(t.bolts.d + 2 * t.bolts.clearance, 24.0);
    Paint(525, 400, "tstub_sketch_backing.png");
    const double s = 500.0 / 198;
    const double x_1 = 15 + 50 * s, x_r = 15 + 198 * s - 50 * s;
    const double y_top = 20 + 2 * (t.bolts.washer_t + t.bolts.head_k + 10) * s - 10 * s, y_bottom = y_top + 10 * s;
    const std::vector<std::vector<int>> pieces = Rects(fill);
    ASSERT_EQ(pieces.size(), 4u);
    /* left bolt: towards the web from the hole's edge to M - 0.2 r = 29 mm,
       then from the flange edge to the hole's other edge; the right bolt
       mirrored */
    const double expected[4][4] = {
        { x_1 + 12 * s, y_top, x_1 + 29 * s, y_bottom }, { 15, y_top, x_1 - 12 * s, y_bottom },
        { x_r + 12 * s, y_top, x_r + 50 * s, y_bottom }, { x_r - 29 * s, y_top, x_r - 12 * s, y_bottom },
    };
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 4; k++)
            EXPECT_NEAR(pieces[i][k], expected[i][k], 1.5) << "piece " << i << " value " << k;
    EXPECT_LE(Fastener_Weld_TStub_Tension_Sketch_Height(), 400);

    /* no backing plate: none drawn; on an end plate, with two or with
       four bolts per row, the flag does not count */
    t.backing_plates = 0;
    Paint(525, 400, "tstub_sketch_plain.png");
    EXPECT_TRUE(Rects(fill).empty());
    t.backing_plates = 1;
    t.element_kind = TSTUB_END_PLATE;
    for (int bolts : { 2, 4 }) {
        t.bolts_per_row = bolts;
        t.w2 = 40;
        t.t_w = 12;
        Paint(525, 400, "tstub_sketch_end_plate_backing.png");
        EXPECT_TRUE(Rects(fill).empty()) << bolts;
    }
}

/* End plate with four bolts and its stiffener, the extension and the
   L-stubs: pictures to look at; the area is never left. */
TEST_F(TensionSketchTest, KindsStayInsideTheirArea)
{
    struct Case { int kind, bolts, l_stub, lengths_given, backing; const char* png; };
    static const Case CASES[] = {
        { TSTUB_END_PLATE, 4, 0, 0, 0, "tstub_sketch_end_plate_four.png" },
        { TSTUB_END_PLATE, 2, 0, 0, 0, "tstub_sketch_end_plate.png" },
        { TSTUB_EXTENSION, 2, 0, 0, 0, "tstub_sketch_extension.png" },
        { TSTUB_EXTENSION, 4, 0, 0, 0, "tstub_sketch_extension_four.png" },
        { TSTUB_EXTENSION, 2, 1, 0, 0, "tstub_sketch_l_stub_extension.png" },
        { TSTUB_COLUMN_FLANGE, 2, 1, 1, 1, "tstub_sketch_l_stub_backing.png" },
        { TSTUB_COLUMN_FLANGE, 2, 0, 0, 1, "tstub_sketch_backing_narrow.png" },
    };
    for (const Case& c : CASES) {
        Default_TStub(&t);
        t.element_kind = c.kind;
        t.bolts_per_row = c.bolts;
        t.l_stub = c.l_stub;
        t.lengths_given = c.lengths_given;
        t.sum_leff_1 = t.sum_leff_2 = 200;
        t.backing_plates = c.backing;
        t.t_bp = 10;
        t.w2 = 40;
        t.t_w = 12;
        t.a_st = 5;
        t.second_plate.t = 15;
        t.flange.l = t.second_plate.l = 300;    /* room for 2(e + w) + d_p */
        Paint(688, 200, c.png);
        const int h = Fastener_Weld_TStub_Tension_Sketch_Height();
        EXPECT_GT(h, 60) << c.png;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = first; i < calls.size(); i++) {
            const kwvtest::DrawCall& d = calls[i];
            if (d.name == "pxTkLn" || d.name == "pxRect")
                for (size_t k = 0; k + 1 < d.args.size() && k < 4; k += 2) {
                    EXPECT_GE(d.args[k], 0) << c.png;
                    EXPECT_LE(d.args[k], 688) << c.png << " " << d.name;
                    EXPECT_LE(d.args[k + 1], h) << c.png << " " << d.name;
                }
        }
    }
}

}  // namespace
}  // namespace tstub_module_tension_form_test

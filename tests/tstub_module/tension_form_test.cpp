/* The T-stub tension form on the headless screen: row count and force
   conversions, the edition-dependent boxes, the four-bolt switch and the
   sketch's error texts. */
#include "module_fixture.h"
#include "forms/bolt_rows.h"
#include "forms/formconv.h"
#include "platform/testhooks.h"
#include "stahl_ec3/verdict.h"
#include "support/headless_page.h"
#include "tstub_module/tstub_forms.h"

#include <string>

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

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "formkit/uiutil.h"
#include "forms/weld_sub_form.h"

namespace {

class WeldForm : public FormView {
protected:
    WeldRecord w;
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Init_Weld_Record(&w);
        Set_Weld_Record_Defaults(&w);
    }
    void Build(int flags, int enabled = 1)
    {
        New_Page();
        y = 100;
        Weld_Sub_Form(&w, view, 10, &y, 22, 18, 600, enabled, flags, nullptr);
    }
    const ViewItem* Option(const char* text) { return Item_With(view, VIEW_OPTION_BUTTON, text); }
};

}

/* The full block with a full butt weld: the kinds one under the other, the
   penetration options beside "Stumpfnaht", the length one step below
   "Lochschweißung". */
TEST_F(WeldForm, FullBlockOfAButtWeld)
{
    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    Build(0);
    struct Expected {
        const char* text;
        int dx, dy, value;
    };
    const Expected options[] = {
        {"Kehlnaht", 20, 0, WELD_FILLET},       {"Stumpfnaht", 20, 18, WELD_BUTT},
        {"durchgeschweißt", 115, 18, 1},        {"nicht durchgeschweißt", 115, 36, 0},
        {"Schlitznaht", 20, 54, WELD_SLOT},     {"Lochschweißung", 20, 72, WELD_PLUG},
    };
    for (const Expected& e : options) {
        const ViewItem* it = Option(e.text);
        ASSERT_NE(it, nullptr) << e.text;
        EXPECT_EQ(it->x, 10 + e.dx) << e.text;
        EXPECT_EQ(it->y, 100 + e.dy) << e.text;
        EXPECT_EQ(it->aux, e.value) << e.text;
    }
    const ViewItem* length = Field_Of(view, &w.l_w);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->y, 100 + 72 + 22);
    EXPECT_EQ(length->x, 10 + 150);
    /* a full butt weld's throat is the plate: no field */
    EXPECT_EQ(Field_Of(view, &w.a), nullptr);
    EXPECT_NE(Caption_With(view, " = t"), nullptr);
    /* the opening angle of a butt weld */
    const ViewItem* angle = Field_Of(view, &w.angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_STREQ(angle->text, "%6.0f");
    EXPECT_EQ(angle->change_float, Weld_Form_Clamp_Angle);
    EXPECT_NE(Caption_With(view, "\xDA = 0°: geschweißter Stoß"), nullptr);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
}

/* The fillet weld of the full block: full length, penetration, angle
   60..120 and the throat taken by its magnitude. */
TEST_F(WeldForm, FilletWeldOfTheFullBlock)
{
    Build(0);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißnaht voll ausgeführt"), nullptr);
    const ViewItem* a = Field_Of(view, &w.a);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->change_float, Weld_Form_Clamp_Abs);
    EXPECT_NE(Field_Of(view, &w.penetration), nullptr);
    EXPECT_NE(Caption_With(view, "\xF3 e"), nullptr);
    EXPECT_EQ(Field_Of(view, &w.angle)->change_float, Weld_Form_Clamp_Opening_Angle);
    EXPECT_EQ(Option("durchgeschweißt"), nullptr);
}

/* Flags 0x02 (component 19, 2010): fillet and butt only; no full-length
   box (the flag stays as stored: the component computes the whole length
   whatever it holds); a full butt weld's throat " = t", or " = min(t,t)"
   without an opening angle. */
TEST_F(WeldForm, ComponentFlags)
{
    w.full_length = 0;
    Build(0x02);
    EXPECT_EQ(Option("Schlitznaht"), nullptr);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Schweißnaht voll ausgeführt"), nullptr);
    EXPECT_EQ(w.full_length, 0);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);

    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    w.angle = 90;
    Build(0x02);
    const ViewItem* label = Caption_With(view, "wirksame Nahtdicke");
    ASSERT_NE(label, nullptr);
    const ViewItem* a = Caption_With(view, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x + Get_Text_Width_In_Font("a", a->font), 10 + 125);     /* right-aligned there */
    const ViewItem* t = Caption_With(view, " = t");
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 125 + 29, t->y + 2)->text, "2");
    EXPECT_EQ(Field_Of(view, &w.a), nullptr);
    w.angle = 0.05;
    Build(0x02);
    const ViewItem* min = Caption_With(view, " = min(t  ,t  )");
    ASSERT_NE(min, nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 125 + 53, min->y + 2)->text, "1");
    EXPECT_STREQ(Caption_At(view, 10 + 125 + 68, min->y + 2)->text, "2");

    /* flags 0x12 (2025) add the filler metal */
    Build(0x12);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
}

/* "Vorgabe" of the filler metal: its list cannot be edited and the
   strength line follows one step lower. */
TEST_F(WeldForm, UserFillerStrength)
{
    w.filler_given = 1;
    Build(0);
    const ViewItem* list = Bound_To(view, VIEW_LIST, &w.filler_index);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x, 10 + 320);
    EXPECT_EQ(list->aux2, 4);
    EXPECT_STREQ(list->entries[2].text, "G69");
    EXPECT_NE(list->enabled, &ITEM_DISABLED);
    EXPECT_EQ(Field_Of(view, &w.f_u_fm), nullptr);
    w.filler_user = 1;
    Build(0);
    list = Bound_To(view, VIEW_LIST, &w.filler_index);
    EXPECT_EQ(list->enabled, &ITEM_DISABLED);
    const ViewItem* f_u = Field_Of(view, &w.f_u_fm);
    ASSERT_NE(f_u, nullptr);
    EXPECT_EQ(f_u->y, list->y + 22);
    EXPECT_EQ(f_u->x, 10 + 150 + 170);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Vorgabe")->x, 10 + 410);
}

/* Right angles only (0x20): a fillet weld's angle is 90 and not editable. */
TEST_F(WeldForm, RightAnglesOnly)
{
    w.angle = 70;
    Build(0x20);
    EXPECT_DOUBLE_EQ(w.angle, 90.0);
    const ViewItem* angle = Field_Of(view, &w.angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(*angle->enabled, ITEM_DISABLED);
    EXPECT_EQ(angle->change_float, Weld_Form_Clamp_Right_Angle);
    EXPECT_NE(Caption_With(view, "nur rechtwinklig"), nullptr);
    w.weld_type = WELD_BUTT;
    w.full_penetration = 0;
    w.angle = 0.005;
    Build(0x20);
    EXPECT_DOUBLE_EQ(w.angle, 0.0);
}

/* The blocks without a length line (the weld runs over its joint): the
   length and the full-length switch stay as stored. */
TEST_F(WeldForm, ABlockWithoutALengthLineKeepsTheStoredLength)
{
    for (int flags : {-1, 0x01, 0x04, 0x08}) {
        w.weld_type = WELD_FILLET;
        w.l_w = 120;
        w.full_length = 0;
        Build(flags);
        EXPECT_EQ(Field_Of(view, &w.l_w), nullptr) << flags;
        EXPECT_DOUBLE_EQ(w.l_w, 120.0) << flags;
        EXPECT_EQ(w.full_length, 0) << flags;
    }
}

/* Negative flags: the throat line alone in compact columns; the weld
   becomes a fillet weld at 90 degrees. */
TEST_F(WeldForm, CompactThroatLine)
{
    w.weld_type = WELD_BUTT;
    w.angle = 70;
    Build(-1);
    EXPECT_EQ(w.weld_type, WELD_FILLET);
    EXPECT_DOUBLE_EQ(w.angle, 90.0);
    std::vector<const ViewItem*> items = Items(view);
    const ViewItem* a = Field_Of(view, &w.a);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 10);
    EXPECT_STREQ(Caption_At(view, 10 - 25, a->y)->text, "a");
    EXPECT_STREQ(Caption_At(view, 10 + 65, a->y)->text, "mm");
    EXPECT_EQ(Caption_With(view, "wirksame Nahtdicke"), nullptr);
    EXPECT_EQ(y, 100 + 22);
}

/* The weld's form-to-record step completes the filler strength. */
TEST(WeldRecordSteps, CheckCompletesTheRecord)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    Set_Weld_Record_Defaults(&w);
    w.filler_given = 1;
    w.filler_index = 2;
    w.f_u_fm = 0;
    Weld_Record_To_Sub_Form(&w);
    EXPECT_EQ(Check_Weld_Silently(&w), 0);
    EXPECT_DOUBLE_EQ(w.f_u_fm, 770.0);
}

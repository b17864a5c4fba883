/*
 * Tests the part of a form that edits a concrete material, by building it into a fresh view area
 * and inspecting the resulting list of items. The fixture sets up graphics, property sheets and
 * colours before creating the view. Each form line moves y down by the row height, and items are
 * tied to the material through pointers to its fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "material/concrete_material.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

namespace material_concrete_form_test {
namespace {

namespace {

class ConcreteForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
        Init_UI_Colours();
        Reset_UI_Flag_Pool();
        view = Create_View_Area(10, 10, 600, 400, 0, 0);
        Init_Concrete_Material(&concrete);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
    }
    // Follows the view's linked list from its first item, so the indices in the tests depend on
    // the order in which the form adds its items.
    std::vector<ViewItem*> Items()
    {
        std::vector<ViewItem*> items;
        for (ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            items.push_back(i);
        return items;
    }
    int view = -1;
    // Concrete shares the record type used for steel; the strength field of the form is bound to
    // its f_y.
    SteelMaterial concrete;
};

} // namespace

TEST_F(ConcreteForm, ClassLineOnly)
{
    int y = 40;
    Concrete_Sub_Form(&concrete, view, 20, &y, 150, 22, 0, 0, 1);
    EXPECT_EQ(y, 62);
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_STREQ(items[0]->text, "Betong\x81te");
    EXPECT_EQ(items[1]->x, 170);                 /* the list in the value column */
    EXPECT_EQ(items[1]->value, &concrete.grade_index);
    ASSERT_NE(items[1]->enabled, nullptr);
    EXPECT_EQ(*items[1]->enabled, 1);
    EXPECT_EQ(items[2]->x, 300);                 /* "Vorgabe" 130 further right */
    EXPECT_EQ(items[2]->value, &concrete.user_values);
}

TEST_F(ConcreteForm, UserValuesAddTheStrengthLineAndLockTheList)
{
    concrete.user_values = 1;
    int y = 40;
    Concrete_Sub_Form(&concrete, view, 20, &y, 150, 22, 0, 0, 1);
    // Two lines of 22 now: 40 + 2 * 22 = 84.
    EXPECT_EQ(y, 84);
    auto items = Items();
    ASSERT_GE(items.size(), 8u);
    EXPECT_EQ(*items[1]->enabled, 0);            /* the class list is locked */
    ViewItem* field = nullptr;
    // Looks the field up by the address it edits, so the test does not depend on its place in the
    // list.
    for (ViewItem* i : items)
        if (i->dvalue == &concrete.f_y)
            field = i;
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x, 150);                    /* x + w - 20 */
    EXPECT_EQ(field->y, 62);
    ASSERT_NE(field->change_float, nullptr);
    double negative = -5;
    // Calls the field's change hook directly, as an entry of -5 would; it corrects the value in
    // place to 0.
    field->change_float(&negative);
    EXPECT_EQ(negative, 0.0);

    /* disabled: the field's enable slot holds 0 */
    Free_All_View_Areas();
    view = Create_View_Area(10, 10, 600, 400, 0, 0);
    // The previous call moved y on, so it is set back for the new form.
    y = 40;
    Concrete_Sub_Form(&concrete, view, 20, &y, 150, 22, 0, 0, 0);
    for (ViewItem* i = Get_View_Area(view)->first; i; i = i->next) {
        if (i->dvalue == &concrete.f_y) {
            EXPECT_EQ(*i->enabled, 0);
        }
    }
}

}  // namespace
}  // namespace material_concrete_form_test

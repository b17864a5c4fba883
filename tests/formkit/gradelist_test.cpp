#include "material/gradelist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "formkit/dialog_fixture.h"
#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/views.h"

namespace formkit_gradelist_test {
namespace {

namespace {

std::string Name(const GradeList* list, int i) { return list->names + (size_t)i * list->entry_size; }

}

TEST(GradeLists, ConcreteListParts)
{
    GradeList* full = Create_Concrete_Grade_List(1, 1 | 2 | 4 | 8);
    ASSERT_EQ(full->count, 35);
    EXPECT_EQ(Name(full, 0), "B15");
    EXPECT_EQ(Name(full, 5), "-------");
    EXPECT_EQ(full->flags[5], GRADE_SEPARATOR);
    EXPECT_EQ(full->ids[5], -1);
    EXPECT_EQ(Name(full, 6), "C12/15");
    EXPECT_EQ(full->ids[6], 5);
    EXPECT_EQ(Name(full, 20), "C100/115");
    EXPECT_EQ(Name(full, 22), "LC12/13");
    EXPECT_EQ(Name(full, 34), "frei");
    EXPECT_EQ(full->ids[34], GRADE_ID_FREE_CONCRETE);
    EXPECT_EQ(full->factor_row, 1);
    /* id 7 is C20/25, and with the lightweight flag LC20/22 */
    EXPECT_EQ(Name(full, Find_Grade_Entry(full, 7, 0)), "C20/25");
    EXPECT_EQ(Name(full, Find_Grade_Entry(full, 7, GRADE_LIGHTWEIGHT)), "LC20/22");
    EXPECT_EQ(Find_Grade_Entry(full, 99, 0), 0);
    int id, flags;
    Get_Grade_Entry(full, 21, &id, &flags);                 /* the separator before LC */
    EXPECT_EQ(id, 19);
    EXPECT_EQ(flags, 0);
    Get_Grade_Entry(full, 35, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Free_Grade_List(full);

    GradeList* old_only = Create_Concrete_Grade_List(0, 1 | 2);
    EXPECT_EQ(old_only->count, 5);
    Free_Grade_List(old_only);
    GradeList* none = Create_Concrete_Grade_List(0, 0);
    EXPECT_EQ(none->count, 0);
    Free_Grade_List(none);
}

TEST(GradeLists, SteelListVariants)
{
    GradeList* old_only = Create_Steel_Grade_List(0);
    EXPECT_EQ(old_only->count, 3);
    EXPECT_EQ(old_only->entry_size, 13);
    Free_Grade_List(old_only);
    GradeList* en = Create_Steel_Grade_List(2);
    ASSERT_EQ(en->count, 8);
    EXPECT_EQ(Name(en, 4), "B500A");
    EXPECT_EQ(Name(en, 7), "frei");
    EXPECT_EQ(en->flags[7], GRADE_FREE_STEEL);
    Free_Grade_List(en);
    GradeList* din = Create_Steel_Grade_List(1);
    EXPECT_EQ(Name(din, 5), "BSt 500 (B)");
    Free_Grade_List(din);
}

namespace {

class MaterialPages : public ScriptedDialog {
protected:
    ConcreteLaw concrete;
    ReinforcementLaw steel;
    void SetUp() override
    {
        ScriptedDialog::SetUp();
        memset(&concrete, 0, sizeof concrete);
        memset(&steel, 0, sizeof steel);
        Set_Concrete_Class(&concrete, 10, 0, 2200.0);      /* C60/75 before */
        Set_Reinforcement_Grade(&steel, 1);
    }
};

}

/* The free concrete starts as C25/30 of 2200 kg/m³, whatever the record
   held; cancelled it stays so. The dialog: 440 x 220 around the centre,
   its page from 420, 405, the buttons on the line 630. */
TEST_F(MaterialPages, FreeConcreteCancelled)
{
    kwvtest::Push_Script("snapshot material_concrete.png\nclick 425 640\n");
    EXPECT_EQ(Edit_Free_Concrete(&concrete), 0);
    EXPECT_STREQ(concrete.name, "C25/30");
    EXPECT_DOUBLE_EQ(concrete.f_ck, 25000.0);
    EXPECT_DOUBLE_EQ(concrete.density, 2200.0);
    EXPECT_NEAR(concrete.E_cm, Compute_Concrete_Ecm_DIN(25000.0), 1e-6);
    EXPECT_NEAR(concrete.eps_c2, -0.002, 1e-15);
}

/* f_ck is typed in MN/m² and stored in kN/m²; E_cm follows it. The f_ck
   field stands in the page's row 103, at 102 (its item 7 further). */
TEST_F(MaterialPages, FreeConcreteConfirmed)
{
    kwvtest::Push_Script("click 540 505\nedit \"30\" up\nclick 845 640\n");
    EXPECT_EQ(Edit_Free_Concrete(&concrete), 1);
    EXPECT_NEAR(concrete.f_ck, 30000.0, 1e-9);
    EXPECT_NEAR(concrete.E_cm, Compute_Concrete_Ecm_DIN(30000.0), 1e-6);
    EXPECT_NEAR(concrete.eps_cu2, -0.0035, 1e-15);           /* divided back exactly */
    EXPECT_DOUBLE_EQ(concrete.alpha, 0.85);
}

/* 470 x 170: the sheet 397 .. 882 x 389 .. 634, the buttons on 605. */
TEST_F(MaterialPages, FreeSteel)
{
    kwvtest::Push_Script("snapshot material_steel.png\nclick 860 615\n");
    EXPECT_EQ(Edit_Free_Steel(&steel), 1);
    EXPECT_STREQ(steel.name, "BSt 500 (A)");
    EXPECT_NEAR(steel.f_yk, 500000.0, 1e-9);
    EXPECT_NEAR(steel.eps_su, 0.025, 1e-15);
    EXPECT_NEAR(steel.E_s, 2.0e8, 1e-6);
}

/* In a form: a selection on a separator moves up; "frei" shows the page
   inline (mode 0) or a link (mode 1); a lightweight class asks for the
   density. */
TEST_F(MaterialPages, GradeBlocks)
{
    Define_Prop_Sheet(50, 50, 900, 700, 1, 0, "Form", 120, 1);
    int view = Create_View_Area(60, 90, 890, 690, 0, 0);
    Set_Form_Context(view);
    GradeList* list = Create_Concrete_Grade_List(1, 1 | 2 | 4 | 8);
    int selected = 21;                                      /* the separator after C100/115 */
    EXPECT_EQ(Add_Concrete_Grade_Row_Block(view, 10, 30, &concrete, list, &selected), 23);
    EXPECT_EQ(selected, 20);
    selected = Find_Grade_Entry(list, 7, GRADE_LIGHTWEIGHT);
    Clear_View_Area(view);
    EXPECT_EQ(Add_Concrete_Grade_Block(view, 85, 30, &concrete, list, &selected), 46);
    selected = 34;
    Set_Material_Page_Mode(0);
    Clear_View_Area(view);
    Set_Form_Context(view);
    EXPECT_EQ(Add_Concrete_Grade_Block(view, 85, 60, &concrete, list, &selected), 183);
    Layout_View_Area(view);
    Activate_Prop_Sheet();
    kwvtest::Save_Screen_PNG("material_concrete_inline.png");
    Set_Material_Page_Mode(1);
    Clear_View_Area(view);
    EXPECT_EQ(Add_Concrete_Grade_Block(view, 85, 60, &concrete, list, &selected), 23);
    Set_Material_Page_Mode(0);
    GradeList* steel_list = Create_Steel_Grade_List(1);
    int steel_selected = 7;
    Clear_View_Area(view);
    EXPECT_EQ(Add_Steel_Grade_Block(view, 10, 30, &steel, steel_list, &steel_selected), 107);
    steel_selected = 3;
    EXPECT_EQ(Add_Steel_Grade_Block(view, 10, 30, &steel, steel_list, &steel_selected), 0);
    Free_Grade_List(steel_list);
    Free_Grade_List(list);
    Free_View_Area(view);
    Release_Form_Lists(view);
    Undefine_Prop_Sheet();
}

/* Outside a dialog the parameter page shows its values in its units while
   it stands (f_ck 60000 kN/m² as 60 MN/m², ε_c2 as positive per mille) and
   gives them back when its view is cleared or freed: unchanged values bit
   for bit, typed ones divided by their factor. Each build scales once. */
TEST_F(MaterialPages, InlinePageGivesItsValuesBackWhenItEnds)
{
    Define_Prop_Sheet(50, 50, 900, 700, 1, 0, "Form", 120, 1);
    int view = Create_View_Area(60, 90, 890, 690, 0, 0);
    const ConcreteLaw stored = concrete;                   /* C60/75 */
    for (int pass = 0; pass < 3; pass++) {
        Clear_View_Area(view);
        Set_Form_Context(view);
        EXPECT_EQ(Draw_Concrete_Parameter_Page(view, 10, 0, &concrete), 183);
        EXPECT_NEAR(concrete.f_ck, stored.f_ck * 0.001, 1e-12) << pass;
        EXPECT_NEAR(concrete.eps_c2, stored.eps_c2 * -1000.0, 1e-12) << pass;
        EXPECT_NEAR(concrete.eps_cu2, stored.eps_cu2 * -1000.0, 1e-12) << pass;
        EXPECT_NEAR(concrete.E_cm, Compute_Concrete_Ecm_DIN(stored.f_ck) * 0.001, 1e-9) << pass;
    }
    EXPECT_NEAR(concrete.f_ck, 60.0, 1e-12);
    concrete.eps_cu2 = 3.0;                                 /* typed: 3 per mille */
    Free_View_Area(view);
    EXPECT_EQ(concrete.f_ck, stored.f_ck);
    EXPECT_EQ(concrete.eps_c2, stored.eps_c2);
    EXPECT_EQ(concrete.alpha, stored.alpha);
    EXPECT_EQ(concrete.n, stored.n);
    EXPECT_EQ(concrete.density, stored.density);
    EXPECT_NEAR(concrete.eps_cu2, -0.003, 1e-15);
    EXPECT_NEAR(concrete.E_cm, Compute_Concrete_Ecm_DIN(stored.f_ck), 1e-6);

    /* the registrations leave with the page: thirty pages one after the
       other, five scaled fields each, all scaled and all given back (the
       registry has 99 places) */
    std::vector<ConcreteLaw> laws(30, stored);
    for (size_t i = 0; i < laws.size(); i++) {
        int v = Create_View_Area(60, 90, 890, 690, 0, 0);
        Set_Form_Context(v);
        Draw_Concrete_Parameter_Page(v, 10, 0, &laws[i]);
        EXPECT_NEAR(laws[i].f_ck, 60.0, 1e-12) << i;
        Free_View_Area(v);
        EXPECT_EQ(laws[i].f_ck, stored.f_ck) << i;
        EXPECT_EQ(laws[i].eps_c2, stored.eps_c2) << i;
    }
    Undefine_Prop_Sheet();
}

}  // namespace
}  // namespace formkit_gradelist_test

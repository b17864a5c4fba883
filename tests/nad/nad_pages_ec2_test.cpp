/* Editor page of the EN 1992 block: the row helper, which sections the rule
   groups show, a page that is not editable, the NA-DE variants, the form
   choices of parameters given as functions, and edits by mouse and
   keyboard reaching the block. */
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/nad_pages.h"
#include "nad/nad_print.h"
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "nad_page_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace nad_nad_pages_ec2_test {
namespace {

using namespace nadtest;

static const char* const TITLE_1_1 = "EN 1992-1-1 (Eurocode 2, Hochbau)";
static const char* const TITLE_1_2 = "EN 1992-1-2 (Eurocode 2, Brandfall)";
static const char* const TITLE_2 = "EN 1992-2 (Eurocode 2, Betonbrücken)";

class NadEc2Page : public NadPageTest {
protected:
    NadEc2Params b;
    void SetUp() override
    {
        Open_Page_View(20, 30, 420, NPIXEL_Y - 30);
        Init_NAD_EC2_Params(&b);
    }
    /* Only the EN 1992 rule groups of the mask (position 0 is group 0). */
    void Only_Groups(const std::string& mask)
    {
        Write(exec.path / "X" / "APP0152.DEF", "#NADS -1\n- - " + mask + " - - - - - - -\n");
        Reset_NAD_Display_Filter();
        Load_NAD_Display_Filter();
    }
    /* Every group but one. */
    void All_Groups_But(int group)
    {
        std::string mask(NAD_EC2_RULE_GROUPS, '1');
        mask[group] = '0';
        Only_Groups(mask);
    }
    int Count_Text(const char* text)
    {
        int n = 0;
        for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            n += it->text && strcmp(it->text, text) == 0;
        return n;
    }
    std::vector<ViewItem*> All_Bound(const void* field)
    {
        std::vector<ViewItem*> items;
        for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            if (it->dvalue == field || it->value == field)
                items.push_back(it);
        return items;
    }
    /* A caption standing on the row of an item. */
    ViewItem* Caption_On_Row(const char* text, int y)
    {
        for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            if (it->kind == VIEW_CAPTION && it->y == y && strcmp(it->text, text) == 0)
                return it;
        return nullptr;
    }
    /* Scroll the item that find gives to about 100 pixels below the view's
       top (the layout hands the position to the host), then press it dx
       pixels right of its anchor. */
    template <class Find>
    int Press_Found(Find find, int dx = 0)
    {
        ViewItem* it = find();
        if (!it)
            return -1;
        int sx = 0, sy = 0;
        Get_View_Scroll(view, &sx, &sy);
        int dy = it->y - 100 - sy;
        Scroll_View_By(view, nullptr, &dy);
        Layout_View_Area(view);
        return Press(it->x + dx, it->y);
    }
    int Press_Bound(const void* field, int option = -1, int dx = 0)
    {
        return Press_Found([&] { return Bound(field, option); }, dx);
    }
    int Press_Box(const char* title)
    {
        return Press_Found([&] { return Item(VIEW_CHECK_BOX, title); }, 10);
    }
    /* All three sections opened or closed through their title boxes. */
    void Set_Sections(int open, int editable = 1)
    {
        Edit_NAD_EC2_Params_Page(view, &b, editable);
        for (const char* t : { TITLE_1_1, TITLE_1_2, TITLE_2 }) {
            ViewItem* box = Item(VIEW_CHECK_BOX, t);
            if (box)
                *box->value = open;
        }
        Edit_NAD_EC2_Params_Page(view, &b, editable);
    }
};

/* Bands in the row colour at x 4-56 and 200-382 from y - 5 to y + height;
   chapter, parameter and explanation at x 10, 67 and 206 in the given font. */
TEST_F(NadEc2Page, RowHelper)
{
    Edit_NAD_EC2_Params_Page(view, nullptr, 1);
    Clear_View_Area(view);
    EXPECT_EQ(Add_NAD_EC2_Row(view, 100, 24, "5.2", "Parameter", "Imperfektionen", 0x1000), 124);
    const int row = Nearest_RGB_Color(234, 255, 251);
    struct Expect { int kind, x, y, x2, y2; const char* text; };
    const Expect ITEMS[5] = {
        { VIEW_FRAME, 4, 95, 56, 124, nullptr },          { VIEW_FRAME, 200, 95, 382, 124, nullptr },
        { VIEW_CAPTION, 10, 100, 0, 0, "5.2" },           { VIEW_CAPTION, 67, 100, 0, 0, "Parameter" },
        { VIEW_CAPTION, 206, 100, 0, 0, "Imperfektionen" },
    };
    ViewItem* it = Get_View_Area(view)->first;
    for (const Expect& e : ITEMS) {
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->kind, e.kind);
        EXPECT_EQ(it->x, e.x);
        EXPECT_EQ(it->y, e.y);
        if (e.kind == VIEW_FRAME) {
            EXPECT_EQ(it->x2, e.x2);
            EXPECT_EQ(it->y2, e.y2);
            EXPECT_EQ(it->colour, row);
        } else {
            EXPECT_STREQ(it->text, e.text);
            EXPECT_EQ(it->font, 0x1000);
        }
        it = it->next;
    }
    EXPECT_EQ(it, nullptr);
    /* height 0: only the texts that are given and not empty */
    Clear_View_Area(view);
    EXPECT_EQ(Add_NAD_EC2_Row(view, 40, 0, "", nullptr, "zweite Zeile", 0x1002), 40);
    it = Get_View_Area(view)->first;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, VIEW_CAPTION);
    EXPECT_EQ(it->x, 206);
    EXPECT_EQ(it->font, 0x1002);
    EXPECT_EQ(it->next, nullptr);
}

/* Without group 27 no fire section, without 31 no bridges section; the
   buildings section is always there. Each title stands 30 pixels below the
   end of the section above it. */
TEST_F(NadEc2Page, SectionsFollowTheRuleGroups)
{
    struct Case { int hidden; int fire, bridges; };
    const Case CASES[] = { { -1, 1, 1 }, { 27, 0, 1 }, { 31, 1, 0 } };
    for (const Case& c : CASES) {
        if (c.hidden < 0)
            Reset_NAD_Display_Filter();
        else
            All_Groups_But(c.hidden);
        Set_Sections(0);
        EXPECT_NE(Item(VIEW_CHECK_BOX, TITLE_1_1), nullptr) << c.hidden;
        EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_1_2) != nullptr, c.fire) << c.hidden;
        EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_2) != nullptr, c.bridges) << c.hidden;
        EXPECT_EQ(Bound(&b.gamma_M_fi), nullptr);
        Set_Sections(1);
        EXPECT_EQ(Bound(&b.gamma_M_fi) != nullptr, c.fire) << c.hidden;
        EXPECT_EQ(Bound(&b.r_sup[0]) != nullptr, c.bridges) << c.hidden;
        EXPECT_NE(Bound(&b.gamma_c[0]), nullptr) << c.hidden;
    }
    /* closed sections: 30 pixels from title to title */
    Reset_NAD_Display_Filter();
    Set_Sections(0);
    EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_1_1)->y, 20);
    EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_1_2)->y, 50);
    EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_2)->y, 80);
    /* a mask with no group at all still shows the buildings title */
    Only_Groups(std::string(NAD_EC2_RULE_GROUPS, '0'));
    Set_Sections(1);
    EXPECT_NE(Item(VIEW_CHECK_BOX, TITLE_1_1), nullptr);
    EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_1_2), nullptr);
    EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_2), nullptr);
    EXPECT_EQ(Bound(&b.gamma_c[0]), nullptr);
}

/* Rows by rule group: the situations other than the persistent one need
   group 1, alpha_cc needs 30 and 2, the torsion rows 11 and 12. */
TEST_F(NadEc2Page, RowsFollowTheRuleGroups)
{
    struct Case { int hidden; const void* gone; const void* kept; };
    const Case CASES[] = {
        { 1, &b.gamma_c[1], &b.gamma_c[0] },
        { 1, &b.r_sup[1], &b.r_sup[0] },
        { 2, &b.alpha_cc, &b.alpha_ct },
        { 30, &b.alpha_cc, &b.nu_shear },
        { 30, &b.c_rd_c, &b.c_rd_c_bridge },
        { 11, &b.nu_torsion, &b.nu_shear },
        { 12, &b.nu_l_torsion, &b.nu_l },
        { 28, &b.k_fire_hsc, &b.k_m_fire_hsc },
        { 6, &b.c_min_dur[0], &b.theta0_denominator },
        { 32, &b.theta0_denominator, &b.c_min_dur[11] },
    };
    for (const Case& c : CASES) {
        All_Groups_But(c.hidden);
        Set_Sections(1);
        EXPECT_EQ(Bound(c.gone), nullptr) << c.hidden;
        EXPECT_NE(Bound(c.kept), nullptr) << c.hidden;
    }
}

/* Not editable: every field and option button is read-only, the sections
   still open and close, and the rows of 4.4.1.2 (5) and 7.4.2 (2) name the
   tables their values come from. */
TEST_F(NadEc2Page, ReadOnlyPage)
{
    static const char* const REFERENCES[3] = { "für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)",
                                               "(vgl. Tabelle 7.4N)" };
    Set_Sections(1, 1);
    for (const char* t : REFERENCES)
        EXPECT_EQ(Item(VIEW_CAPTION, t), nullptr) << t;
    Set_Sections(1, 0);
    for (const char* t : REFERENCES)
        EXPECT_NE(Item(VIEW_CAPTION, t), nullptr) << t;
    EXPECT_EQ(Item(VIEW_CAPTION, "(vgl. Tabelle 7.4N)")->x, 301);
    int fields = 0, options = 0;
    for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next) {
        if (it->kind == VIEW_FLOAT || it->kind == VIEW_OPTION_BUTTON) {
            fields += it->kind == VIEW_FLOAT;
            options += it->kind == VIEW_OPTION_BUTTON;
            ASSERT_NE(it->enabled, nullptr);
            EXPECT_EQ(*it->enabled, 0) << (it->text ? it->text : "");
        }
        if (it->kind == VIEW_CHECK_BOX) {
            EXPECT_EQ(*it->enabled, 1) << it->text;
        }
    }
    EXPECT_GT(fields, 100);
    EXPECT_GT(options, 30);
    kwvtest::Push_Script("edit \"7.5\" enter\n");
    Press_Bound(&b.c_min_dur[3], -1, 5);
    EXPECT_DOUBLE_EQ(b.c_min_dur[3], 2.5);
    kwvtest::Reset();
    /* the fire section closes on the read-only page */
    EXPECT_EQ(Press_Box(TITLE_1_2), 1);
    EXPECT_EQ(*Item(VIEW_CHECK_BOX, TITLE_1_2)->value, 0);
    Edit_NAD_EC2_Params_Page(view, &b, 0);
    EXPECT_EQ(Bound(&b.gamma_M_fi), nullptr);
}

/* gamma_M,fi never takes input; the option buttons of the torsion rows
   follow the shear options and are never enabled. */
TEST_F(NadEc2Page, ItemsThatNeverTakeInput)
{
    Set_Sections(1, 1);
    ASSERT_NE(Bound(&b.gamma_M_fi), nullptr);
    EXPECT_EQ(*Bound(&b.gamma_M_fi)->enabled, 0);
    EXPECT_EQ(*Bound(&b.gamma_c[0])->enabled, 1);
    for (int* option : { &b.opt_nu_shear, &b.opt_nu_l }) {
        std::vector<ViewItem*> buttons = All_Bound(option);
        ASSERT_EQ(buttons.size(), 4u);
        /* shear first, its two buttons enabled; the torsion pair never */
        EXPECT_EQ(*buttons[0]->enabled, 1);
        EXPECT_EQ(*buttons[1]->enabled, 1);
        EXPECT_EQ(*buttons[2]->enabled, 0);
        EXPECT_EQ(*buttons[3]->enabled, 0);
        EXPECT_EQ(buttons[2]->x, 55);
        EXPECT_EQ(buttons[3]->y - buttons[2]->y, 18);
    }
    EXPECT_EQ(*Bound(&b.nu_torsion)->enabled, 1);
    EXPECT_EQ(Press_Found([&] { return All_Bound(&b.opt_nu_shear)[2]; }, -14), 0);
    EXPECT_EQ(b.opt_nu_shear, 2);
}

/* NA-DE: k and k_m of high-strength concrete become 1.0 and stay read-only,
   lambda_lim and k_p show "s. NA-DE"; the functions of A_s,min, rho_w,min
   and A_s,vmin are the German ones. */
TEST_F(NadEc2Page, GermanAnnexVariants)
{
    Set_Sections(1, 1);
    EXPECT_DOUBLE_EQ(b.k_fire_hsc, 1.1);
    EXPECT_EQ(*Bound(&b.k_fire_hsc)->enabled, 1);
    EXPECT_NE(Bound(&b.lambda_lim_factor), nullptr);
    EXPECT_NE(Bound(&b.k_p), nullptr);
    EXPECT_EQ(Count_Text("s. NA-DE"), 0);
    b.na_de_flag = 1;
    Edit_NAD_EC2_Params_Page(view, &b, 1);
    EXPECT_DOUBLE_EQ(b.k_fire_hsc, 1.0);
    EXPECT_DOUBLE_EQ(b.k_m_fire_hsc, 1.0);
    EXPECT_EQ(*Bound(&b.k_fire_hsc)->enabled, 0);
    EXPECT_EQ(*Bound(&b.k_m_fire_hsc)->enabled, 0);
    EXPECT_EQ(Bound(&b.lambda_lim_factor), nullptr);
    EXPECT_EQ(Bound(&b.opt_lambda_lim), nullptr);
    EXPECT_EQ(Bound(&b.k_p), nullptr);
    /* lambda_lim, k_p and the three minimum reinforcements in form 2 */
    EXPECT_EQ(Count_Text("s. NA-DE"), 5);
    EXPECT_EQ(Count_Text("(Fkt. wird ignoriert)"), 3);
    EXPECT_EQ(Bound(&b.as_min_beam), nullptr);
    EXPECT_EQ(Bound(&b.rho_w_min_factor), nullptr);
    EXPECT_EQ(Bound(&b.as_vmin_wall), nullptr);
    /* the choice stays: form 1 keeps the field */
    EXPECT_EQ(All_Bound(&b.opt_as_min_beam).size(), 2u);
    b.opt_as_min_beam = b.opt_rho_w_min = b.opt_as_vmin_wall = 1;
    Edit_NAD_EC2_Params_Page(view, &b, 1);
    EXPECT_EQ(Count_Text("s. NA-DE"), 2);
    struct Case { const double* value; int with_x; };
    const Case CASES[3] = { { &b.as_min_beam, 0 }, { &b.rho_w_min_factor, 0 }, { &b.as_vmin_wall, 1 } };
    for (const Case& c : CASES) {
        ViewItem* field = Bound(c.value);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(*field->enabled, 1);
        ViewItem* ignored = Caption_On_Row("(Funktion wird ignoriert)", field->y + 18);
        ASSERT_NE(ignored, nullptr);
        EXPECT_EQ(Caption_On_Row("   x    ", field->y + 18) != nullptr, c.with_x);
        EXPECT_EQ(ignored->x == 67, !c.with_x);
    }
}

/* The two forms of a parameter given as a function: form 2 shows the
   function and the coefficient x in the lower row, form 1 the constant in
   the upper row and the function ignored below. */
TEST_F(NadEc2Page, FormChoice)
{
    struct Case { int* option; double* value; const char* upper2; int x_field; };
    const Case CASES[] = {
        { &b.opt_k2, &b.k_redistribution[1], "= Funktion von x", 136 },
        { &b.opt_v_min, &b.v_min_factor, "= Funkt. von x", 121 },
        { &b.opt_nu_shear, &b.nu_shear, "= Funktion von x", 136 },
        { &b.opt_rho_w_min, &b.rho_w_min_factor, "= Funkt. von x", 136 },
        { &b.opt_nu1_bridge, &b.nu1_bridge, "= Funktion von x", 136 },
        { &b.conductivity_mode, &b.conductivity_factor, "= Funkt. von x", 136 },
    };
    for (const Case& c : CASES) {
        *c.option = 2;
        Set_Sections(1);
        std::vector<ViewItem*> buttons = All_Bound(c.option);
        ASSERT_GE(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->aux, 1);
        EXPECT_EQ(buttons[1]->aux, 2);
        const int y = buttons[0]->y;
        ViewItem* field = Bound(c.value);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->y, y + 18);
        EXPECT_EQ(field->x, c.x_field);
        EXPECT_NE(Caption_On_Row(c.upper2, y), nullptr);
        EXPECT_NE(Caption_On_Row("   mit x =", y + 18), nullptr);
        /* a click on the upper button chooses the constant */
        EXPECT_EQ(Press_Bound(c.option, 1, -14), 1);
        EXPECT_EQ(*c.option, 1);
        Edit_NAD_EC2_Params_Page(view, &b, 1);
        EXPECT_NE(Caption_On_Row("(Funktion wird ignoriert)", y + 18), nullptr);
        field = Bound(c.value);
        if (c.option == &b.conductivity_mode) {
            EXPECT_EQ(field, nullptr);
            EXPECT_NE(Caption_On_Row("=  Grenzwert", y), nullptr);
        } else {
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->y, y);
        }
    }
    /* k2 says "   x", the others "   x    " */
    EXPECT_NE(Caption_On_Row("   x", Bound(&b.opt_k2, 1)->y + 18), nullptr);
    EXPECT_NE(Caption_On_Row("   x    ", Bound(&b.opt_nu_shear, 1)->y + 18), nullptr);
    /* nu_l as a constant is followed by eta_1 */
    b.opt_nu_l = 1;
    Edit_NAD_EC2_Params_Page(view, &b, 1);
    ViewItem* nu_l = Bound(&b.nu_l);
    ASSERT_NE(nu_l, nullptr);
    ViewItem* eta = Caption_On_Row(" \xC1", nu_l->y);
    ASSERT_NE(eta, nullptr);
    EXPECT_GT(eta->x, nu_l->x);
    /* nu_min over gamma_c: the coefficient at x 121 followed by "/gamma" */
    b.opt_v_min = 2;
    Edit_NAD_EC2_Params_Page(view, &b, 1);
    EXPECT_NE(Caption_On_Row("/\xC0", Bound(&b.v_min_factor)->y), nullptr);
}

/* Typed values and option clicks go straight into the block. */
TEST_F(NadEc2Page, EditsReachTheBlock)
{
    Set_Sections(1);
    struct Case { double* value; const char* typed; double expected; };
    const Case CASES[] = {
        { &b.gamma_c[3], "1.3", 1.3 },
        { &b.c_min_dur[5], "2.5", 2.5 },
        { &b.theta0_denominator, "150", 150.0 },
        { &b.joint_mu[2], "0.55", 0.55 },
        { &b.K_system[4], "0.35", 0.35 },
        { &b.as_min_column_lower, "0.003", 0.003 },
        { &b.k_fire_hsc, "1.05", 1.05 },
        { &b.k_stress[4], "0.7", 0.7 },
    };
    for (const Case& c : CASES) {
        ASSERT_NE(Bound(c.value), nullptr) << c.typed;
        kwvtest::Push_Script(std::string("edit \"") + c.typed + "\" enter\n");
        EXPECT_EQ(Press_Bound(c.value, -1, 5), 1) << c.typed;
        EXPECT_DOUBLE_EQ(*c.value, c.expected);
        Edit_NAD_EC2_Params_Page(view, &b, 1);
    }
    struct Click { int* option; int own; };
    const Click CLICKS[] = {
        { &b.steel_class_fire, 1 }, { &b.hsc_class, 3 }, { &b.opt_lambda_lim, 1 }, { &b.opt_as_min_column_bridge, 1 },
    };
    for (const Click& c : CLICKS) {
        ASSERT_NE(Bound(c.option, c.own), nullptr) << c.own;
        EXPECT_EQ(Press_Bound(c.option, c.own, -14), 1);
        EXPECT_EQ(*c.option, c.own);
        Edit_NAD_EC2_Params_Page(view, &b, 1);
    }
    EXPECT_EQ(Bound(&b.steel_class_fire, 1)->x, 182);
    EXPECT_EQ(Bound(&b.hsc_class, 3)->x, 187);
}

/* The open flags survive a rebuild; closing the buildings section moves
   the fire section up. */
TEST_F(NadEc2Page, SectionsKeepTheirState)
{
    Set_Sections(1);
    const int open_y = Item(VIEW_CHECK_BOX, TITLE_1_2)->y;
    EXPECT_EQ(Press_Box(TITLE_1_1), 1);
    Edit_NAD_EC2_Params_Page(view, &b, 1);
    Edit_NAD_EC2_Params_Page(view, &b, 1);
    EXPECT_EQ(Bound(&b.gamma_c[0]), nullptr);
    EXPECT_EQ(Item(VIEW_CHECK_BOX, TITLE_1_2)->y, 50);
    EXPECT_GT(open_y, 1000);
    EXPECT_NE(Bound(&b.gamma_M_fi), nullptr);
}

/* Snapshots of the whole page for review: editable with every section
   open, read-only under NA-DE, and closed. */
TEST_F(NadEc2Page, Snapshot)
{
    const char* t = std::getenv("TEMP");
    std::string dir = (t && *t) ? t : ".";
    struct Shot { const char* name; int editable, na_de, open, form; };
    const Shot SHOTS[3] = { { "open", 1, 0, 1, 2 }, { "nade", 0, 1, 1, 1 }, { "closed", 1, 0, 0, 2 } };
    for (const Shot& s : SHOTS) {
        Init_NAD_EC2_Params(&b);
        b.na_de_flag = s.na_de;
        for (int* o : { &b.opt_k2, &b.opt_v_min, &b.opt_nu_l, &b.opt_as_vmin_wall, &b.conductivity_mode })
            *o = s.form;
        Set_Sections(s.open, s.editable);
        ViewArea* a = Get_View_Area(view);
        int h = a->y1 - a->y0;
        for (int part = 0; part * h < a->content_height && part < 8; part++) {
            Paint_View_Area(0, part * h, a->x0, a->y0, a->x1, a->y1, a);
            std::string png = dir + "/nad_ec2_page_" + s.name + "_" + std::to_string(part) + ".png";
            ASSERT_EQ(kwvtest::Save_Screen_PNG(png.c_str()), 0);
        }
    }
    Set_Sections(1);
}

}  // namespace
}  // namespace nad_nad_pages_ec2_test

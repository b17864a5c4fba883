/* Editor page of the EN 1993 block: which sections and rows the display
   flags show, the enabling of f and k_c, a page that is not editable, and
   edits by mouse and keyboard reaching the block. */
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/nad_pages.h"
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "nad_page_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace nad_nad_pages_ec3_test {
namespace {

using namespace nadtest;

class NadEc3Page : public NadPageTest {
protected:
    NadEc3Params b;
    void SetUp() override
    {
        Open_Page_View(20, 30, 420, NPIXEL_Y - 30);
        Init_NAD_EC3_Params(&b);
    }
    /* Only the EN 1993 flags of the mask are set (position 0 is F10). */
    void Only_Flags(const char* mask)
    {
        nadtest::Write(exec.path / "X" / "APP0152.DEF", std::string("#NADS -1\n- - - ") + mask + " - - - - - - -\n");
        Reset_NAD_Display_Filter();
        Load_NAD_Display_Filter();
    }
    /* Every section opened or closed through its title box. */
    void Set_Sections(int open)
    {
        static const char* const TITLES[6] = {
            "EN 1993-1-1 (Eurocode 3, Grundnorm)", "EN 1993-1-2 (Eurocode 3, Brandfall)",
            "EN 1993-1-8 (Eurocode 3, Anschlüsse)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
            "EN 1993-1-9 (Eurocode 3, Ermüdung)", "EN 1993-6 (Eurocode 3, Kranbahnen)",
        };
        for (const char* t : TITLES) {
            ViewItem* box = Item(VIEW_CHECK_BOX, t);
            if (box)
                *box->value = open;
        }
        Edit_NAD_EC3_Params_Page(view, &b, 1);
    }
};

TEST_F(NadEc3Page, OnlyTheGeneralFactorsWithF10)
{
    Only_Flags("10000000000");
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    Set_Sections(1);
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    EXPECT_NE(Item(VIEW_CHECK_BOX, "EN 1993-1-1 (Eurocode 3, Grundnorm)"), nullptr);
    EXPECT_NE(Item(VIEW_CAPTION, "ständige und vorüber-"), nullptr);
    EXPECT_NE(Item(VIEW_CAPTION, "gehende Situation"), nullptr);
    EXPECT_NE(Item(VIEW_CAPTION, "Allgemeines"), nullptr);
    ASSERT_NE(Bound(&b.part1.gamma_M0), nullptr);
    ASSERT_NE(Bound(&b.part1.gamma_M1), nullptr);
    EXPECT_EQ(Count(VIEW_FLOAT), 2);
    EXPECT_EQ(Bound(&b.part1.gamma_M0)->x, 136);
    EXPECT_EQ(Bound(&b.part1.gamma_M1)->y - Bound(&b.part1.gamma_M0)->y, 18);
    EXPECT_STREQ(Bound(&b.part1.gamma_M0)->text, "%5.2f");
    /* the part-8 sections, the fire section and the other part-1 rows are hidden */
    EXPECT_EQ(Count(VIEW_CHECK_BOX), 1);
    EXPECT_EQ(Item(VIEW_CAPTION, "außergewöhnliche"), nullptr);
    int y = 20;
    Clear_View_Area(view);
    Build_NAD_EC3_Part8_Page(view, &y, &b.part8, 1);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(Get_View_Area(view)->first, nullptr);
}

/* Rows of part 1 by flag: the situation texts, gamma_M2 and the accidental rows. */
TEST_F(NadEc3Page, Part1RowsFollowTheFlags)
{
    struct Case { const char* mask; int persistent_text, m2, accidental, bolt_text; };
    const Case CASES[] = {
        { "11000000000", 1, 1, 0, 0 },    /* F10 F9 */
        { "11100000000", 0, 1, 0, 1 },    /* F10 F9 F8 */
        { "10001000000", 1, 0, 1, 0 },    /* F10 F6 */
    };
    for (const Case& c : CASES) {
        Only_Flags(c.mask);
        Edit_NAD_EC3_Params_Page(view, &b, 1);
        Set_Sections(1);
        EXPECT_EQ(Item(VIEW_CAPTION, "ständige und vorüber-") != nullptr, c.persistent_text) << c.mask;
        EXPECT_EQ(Bound(&b.part1.gamma_M2) != nullptr, c.m2) << c.mask;
        EXPECT_EQ(Bound(&b.part1.gamma_M0_acc) != nullptr, c.accidental) << c.mask;
        EXPECT_EQ(Bound(&b.part1.gamma_M1_acc) != nullptr, c.accidental) << c.mask;
        EXPECT_EQ(Item(VIEW_CAPTION, "Beanspruchbarkeit von Schraube,") != nullptr, c.bolt_text) << c.mask;
    }
}

/* f only while f_given; the k_c choice only while f_given is clear; the
   k_c field only while f_given and k_c_from_table are both clear. */
TEST_F(NadEc3Page, FactorFAndKcEnabling)
{
    struct Case { int f_given, from_table, f, choice, kc; };
    const Case CASES[] = {
        { 0, 0, 0, 1, 1 },
        { 0, 1, 0, 1, 0 },
        { 1, 0, 1, 0, 0 },
        { 1, 1, 1, 0, 0 },
    };
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    Set_Sections(1);
    for (const Case& c : CASES) {
        b.part1.f_given = c.f_given;
        b.part1.k_c_from_table = c.from_table;
        Edit_NAD_EC3_Params_Page(view, &b, 1);
        ASSERT_NE(Bound(&b.part1.f), nullptr);
        EXPECT_EQ(*Bound(&b.part1.f)->enabled, c.f) << c.f_given << c.from_table;
        EXPECT_EQ(*Bound(&b.part1.k_c_from_table, 1)->enabled, c.choice) << c.f_given << c.from_table;
        EXPECT_EQ(*Bound(&b.part1.k_c_from_table, 0)->enabled, c.choice) << c.f_given << c.from_table;
        EXPECT_EQ(*Bound(&b.part1.k_c)->enabled, c.kc) << c.f_given << c.from_table;
        EXPECT_EQ(*Bound(&b.part1.lambda_LT_0)->enabled, 1);
    }
    /* ticking "Faktor f vorgeben" on the page sets the block's switch */
    b.part1.f_given = 0;
    b.part1.k_c_from_table = 0;
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    ViewItem* box = Item(VIEW_CHECK_BOX, "Faktor f vorgeben");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->value, &b.part1.f_given);
    EXPECT_EQ(Press(box->x + 10, box->y), 1);
    EXPECT_EQ(b.part1.f_given, 1);
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    EXPECT_EQ(*Bound(&b.part1.f)->enabled, 1);
    EXPECT_EQ(*Bound(&b.part1.k_c)->enabled, 0);
    EXPECT_EQ(*Bound(&b.part1.k_c_from_table, 1)->enabled, 0);
}

/* Typed values and option clicks go straight into the block. */
TEST_F(NadEc3Page, EditsReachTheBlock)
{
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    Set_Sections(1);
    ViewItem* m0 = Bound(&b.part1.gamma_M0);
    ASSERT_NE(m0, nullptr);
    kwvtest::Push_Script("edit \"1.1\" enter\n");
    EXPECT_EQ(Press(m0->x + 5, m0->y), 1);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M0, 1.1);
    /* part 1 closed: the part-8 rows move up into the visible area */
    *Item(VIEW_CHECK_BOX, "EN 1993-1-1 (Eurocode 3, Grundnorm)")->value = 0;
    *Item(VIEW_CHECK_BOX, "EN 1993-1-2 (Eurocode 3, Brandfall)")->value = 0;
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    ViewItem* mf = Bound(&b.part8.gamma_Mf[3]);
    ASSERT_NE(mf, nullptr);
    kwvtest::Push_Script("edit \"1.4\" enter\n");
    EXPECT_EQ(Press(mf->x + 5, mf->y), 1);
    EXPECT_DOUBLE_EQ(b.part8.gamma_Mf[3], 1.4);
    b.part8.shear_lag_note = 2;
    ViewItem* note3 = Bound(&b.part8.shear_lag_note, 3);
    ASSERT_NE(note3, nullptr);
    EXPECT_EQ(note3->x, 182);
    EXPECT_EQ(Press(note3->x, note3->y), 1);
    EXPECT_EQ(b.part8.shear_lag_note, 3);
    /* the part-8 factors in their order, 18 pixels apart */
    const double* ORDER[7] = { &b.part8.gamma_M3, &b.part8.gamma_M3_ser, &b.part8.gamma_M4, &b.part8.gamma_M6_ser,
                               &b.part8.gamma_M7, &b.part8.gamma_M5, &b.part8.gamma_Mu };
    for (int i = 1; i < 7; i++)
        EXPECT_EQ(Bound(ORDER[i])->y - Bound(ORDER[i - 1])->y, 18) << i;
}

/* Not editable: sections still open and close, no field takes input. */
TEST_F(NadEc3Page, ReadOnlyPage)
{
    Edit_NAD_EC3_Params_Page(view, &b, 0);
    Set_Sections(1);
    Edit_NAD_EC3_Params_Page(view, &b, 0);
    int fields = 0;
    for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next) {
        if (it->kind == VIEW_FLOAT || it->kind == VIEW_OPTION_BUTTON ||
            (it->kind == VIEW_CHECK_BOX && strncmp(it->text, "EN 1993", 7) != 0)) {
            fields++;
            EXPECT_EQ(*it->enabled, 0) << (it->text ? it->text : "");
        }
    }
    EXPECT_GT(fields, 30);
    ViewItem* m0 = Bound(&b.part1.gamma_M0);
    kwvtest::Push_Script("edit \"1.1\" enter\n");
    Press(m0->x + 5, m0->y);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M0, 1.0);
    kwvtest::Reset();
    ViewItem* fire = Item(VIEW_CHECK_BOX, "EN 1993-1-2 (Eurocode 3, Brandfall)");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(Press(fire->x + 10, fire->y), 1);
    EXPECT_EQ(*fire->value, 0);
    Edit_NAD_EC3_Params_Page(view, &b, 0);
    EXPECT_EQ(Bound(&b.part1.gamma_M_fi), nullptr);
    Set_Sections(1);
}

/* The section open flags survive a rebuild; a closed section takes 25 pixels. */
TEST_F(NadEc3Page, ClosedSectionsStack)
{
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    Set_Sections(0);
    static const char* const TITLES[6] = {
        "EN 1993-1-1 (Eurocode 3, Grundnorm)", "EN 1993-1-2 (Eurocode 3, Brandfall)",
        "EN 1993-1-8 (Eurocode 3, Anschlüsse)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
        "EN 1993-1-9 (Eurocode 3, Ermüdung)", "EN 1993-6 (Eurocode 3, Kranbahnen)",
    };
    for (int i = 0; i < 6; i++) {
        ViewItem* box = Item(VIEW_CHECK_BOX, TITLES[i]);
        ASSERT_NE(box, nullptr) << TITLES[i];
        EXPECT_EQ(box->y, 20 + 25 * i) << TITLES[i];
    }
    EXPECT_EQ(Count(VIEW_FLOAT), 0);
    Set_Sections(1);
}

/* Snapshots of the whole page for review, in two screens. */
TEST_F(NadEc3Page, Snapshot)
{
    b.part1.f_given = 1;
    Edit_NAD_EC3_Params_Page(view, &b, 1);
    Set_Sections(1);
    ViewArea* a = Get_View_Area(view);
    int h = a->y1 - a->y0;
    const char* t = std::getenv("TEMP");
    std::string dir = (t && *t) ? t : ".";
    for (int part = 0; part * h < a->content_height && part < 3; part++) {
        Paint_View_Area(0, part * h, a->x0, a->y0, a->x1, a->y1, a);
        std::string png = dir + "/nad_ec3_page_" + std::to_string(part) + ".png";
        ASSERT_EQ(kwvtest::Save_Screen_PNG(png.c_str()), 0);
    }
}

}  // namespace
}  // namespace nad_nad_pages_ec3_test

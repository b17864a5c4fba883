/* Editor pages of the annex blocks: where their parts and sections stand
   and what the k_cr switch does. The items are read back from the view. */
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/nad_pages.h"
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "nad_page_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace nad_nad_pages_test {
namespace {

using namespace nadtest;

class NadPages : public NadPageTest {
protected:
    void SetUp() override { Open_Page_View(20, 30, 620, 430); }
    ViewItem* Find(int kind, const char* text) { return Item(kind, text); }
};

/* Closing the buildings part moves the bridges part up by 1511 pixels:
   its top is 1555 below an open and 44 below a closed buildings part. */
TEST_F(NadPages, Ec0BridgesFollowTheBuildingsPart)
{
    static NadEc0Params b;
    Init_NAD_EC0_Params(&b);
    Edit_NAD_EC0_Params_Page(view, &b, 1);
    ViewItem* bridges = Find(VIEW_CAPTION, "Faktoren für den Brückenbau");
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->y, 1555 + 15);
    ViewItem* box = Find(VIEW_CHECK_BOX, "                         ");
    ASSERT_NE(box, nullptr);
    *box->value = 0;
    Edit_NAD_EC0_Params_Page(view, &b, 1);
    bridges = Find(VIEW_CAPTION, "Faktoren für den Brückenbau");
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->y, 44 + 15);
    *Find(VIEW_CHECK_BOX, "                         ")->value = 1;

    /* buildings hidden by the EN 1990 mask: the bridges part starts at 14 */
    Write(exec.path / "X" / "APP0152.DEF", "#NADS -1\n01 - - - - - - - - -\n");
    Reset_NAD_Display_Filter();
    Load_NAD_Display_Filter();
    Edit_NAD_EC0_Params_Page(view, &b, 1);
    EXPECT_EQ(Find(VIEW_CAPTION, "Faktoren für den Hochbau"), nullptr);
    EXPECT_EQ(Find(VIEW_CAPTION, "Faktoren für den Brückenbau")->y, 14 + 15);
}

/* All nine sections open stack from y 32; closed ones take 25 pixels; the
   rule table starts 15 pixels below the last section. */
TEST_F(NadPages, Ec5SectionsStack)
{
    static NadEc5Params b;
    Init_NAD_EC5_Params(&b);
    Edit_NAD_EC5_Params_Page(view, &b, 1);
    const int open_heights = 263 + 310 + 120 + 165 + 185 + 140 + 160 + 65;
    ViewItem* table = Find(VIEW_CHECK_BOX, "EN 1995-1-1 (Eurocode 5, Grundnorm)");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->y, 32 + open_heights + 15 + 13);
    static const char* const TITLES[8] = {
        "Materialsicherheitsbeiwerte", "Modifikationsbeiwerte", "Verformungsbeiwerte", "Verformungsgrenzwerte",
        "Tragfähigkeit: Rissfaktor", "Tragfähigkeit: Nachweis der Torsionsspannungen",
        "Gebrauchstauglichkeit: 3. Teilnachweis", "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
    };
    for (const char* t : TITLES) {
        ViewItem* box = Find(VIEW_CHECK_BOX, t);
        ASSERT_NE(box, nullptr) << t;
        *box->value = 0;
    }
    Edit_NAD_EC5_Params_Page(view, &b, 1);
    EXPECT_EQ(Find(VIEW_CHECK_BOX, "EN 1995-1-1 (Eurocode 5, Grundnorm)")->y, 32 + 8 * 25 + 15 + 13);
    for (const char* t : TITLES)
        *Find(VIEW_CHECK_BOX, t)->value = 1;
}

/* The k_cr switch of 6.1.7 (2) sets the NA-DE method; the two k_cr
   fields of the crack-factor section are then read-only. */
TEST_F(NadPages, Ec5KCrSwitch)
{
    static NadEc5Params b;
    Init_NAD_EC5_Params(&b);
    b.na_de_flag = 1;
    Edit_NAD_EC5_Params_Page(view, &b, 1);
    ViewItem* solid = nullptr;
    for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
        if (it->kind == VIEW_FLOAT && it->dvalue == &b.k_cr_solid)
            solid = it;
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(*solid->enabled, 1);
    Set_NAD_EC5_K_Cr_Method(1);
    EXPECT_EQ(b.k_cr_method, 2);
    Edit_NAD_EC5_Params_Page(view, &b, 1);
    for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next) {
        if (it->kind == VIEW_FLOAT && it->dvalue == &b.k_cr_solid) {
            EXPECT_EQ(*it->enabled, 0);
        }
    }
    Set_NAD_EC5_K_Cr_Method(0);
    EXPECT_EQ(b.k_cr_method, 1);
}

/* EN 1996: a number filter (no masks) for application 152 shows the persistent and the
   serviceability gamma_M only. */
TEST_F(NadPages, Ec6RowsOfApplication152)
{
    Write(exec.path / "X" / "APP0152.DEF", "#NADS 1\n");
    Load_NAD_Display_Filter();
    NadEc6Params b;
    Init_NAD_EC6_Params(&b);
    Edit_NAD_EC6_Params_Page(view, &b, 1);
    int fields = 0;
    for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
        if (it->kind == VIEW_FLOAT)
            fields++;
    EXPECT_EQ(fields, 2);
    EXPECT_NE(Find(VIEW_CAPTION, "ständig und vorübergehend"), nullptr);
    EXPECT_EQ(Find(VIEW_CAPTION, "außergewöhnlich"), nullptr);
}

}  // namespace
}  // namespace nad_nad_pages_test

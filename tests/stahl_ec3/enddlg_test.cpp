/*
 * Checks the value clamps against a table of inputs and results, and the utilisation bar and
 * dialog buttons by what they put into a view. The bar tests build into a view and walk its linked
 * list of items, comparing kinds, coordinates and colours. The click tests go a longer way: build,
 * layout, scripted click through the prop sheet, event handling, then clear and build again, since
 * only the second build passes the click to the caller's flag. The fixture sets up the screen,
 * sheet and view that this path needs.
 */
#include <gtest/gtest.h>

#include "stahl_ec3/enddlg.h"

#include <cstring>
#include <string>
#include <vector>
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

namespace stahl_ec3_enddlg_test {
namespace {

struct ClampCase {
    void (*clamp)(double*);
    const char* name;
    double in, out;
};

// Besides values to be corrected, each clamp has one already in range that must come back
// unchanged, such as 0.4 or 12.0. The -4.0 row shows that at-least-one lifts to 1.0 and does not
// take the absolute value.
static const ClampCase CLAMPS[] = {
    {Clamp_Zero_To_One, "zero-to-one", 1.5, 1.0},   {Clamp_Zero_To_One, "zero-to-one", -0.2, 0.0},
    {Clamp_Zero_To_One, "zero-to-one", 0.4, 0.4},   {Make_Absolute, "absolute", -3.0, 3.0},
    {Make_Absolute, "absolute", 2.5, 2.5},          {Clamp_Non_Negative, "non-negative", -0.1, 0.0},
    {Clamp_Non_Negative, "non-negative", 12.0, 12.0}, {Clamp_At_Least_One, "at-least-one", 0.5, 1.0},
    {Clamp_At_Least_One, "at-least-one", -4.0, 1.0}, {Clamp_At_Least_One, "at-least-one", 3.0, 3.0},
};

TEST(ValueClamps, BringValuesIntoRange)
{
    for (const ClampCase& c : CLAMPS) {
        // The clamps change their argument in place, so they get a copy and the table stays const.
        double v = c.in;
        c.clamp(&v);
        EXPECT_EQ(v, c.out) << c.name << " " << c.in;
    }
    Clamp_Zero_To_One(nullptr);                 /* no field: nothing to do */
}

namespace {

// Collects the items in list order. The pointers still belong to the view, so take a new list
// after each build. A missing area gives an empty list, on which checks inside a loop never run;
// the bar tests therefore also count what they found.
std::vector<const ViewItem*> Items(int view)
{
    std::vector<const ViewItem*> out;
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        out.push_back(it);
    return out;
}

/* A view on a full-screen sheet of a headless 640 x 480 screen, whose area
   starts at (0, 0) so that view and screen coordinates agree. */
class Buttons : public ::testing::Test {
protected:
    // Stays -1 if the assertion in SetUp fails; googletest still calls TearDown then.
    int view = -1;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "640x480");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Init_UI_Colours();
        view = Create_View_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0);
        // Covers the whole screen with return code 20, the value Click expects from
        // Edit_Prop_Sheet wherever the click lands.
        int area = Add_Escape_Area_to_PS(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 20);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Free_View_Area(view);
        kwvtest::Reset();
    }
    /* One click handled by the view, as a dialog's loop does it. */
    void Click(int x, int y)
    {
        kwvtest::Push_Script("click " + std::to_string(x) + " " + std::to_string(y) + "\n");
        // A failed ASSERT leaves only Click, not the calling test, which goes on to its own
        // checks.
        ASSERT_EQ(Edit_Prop_Sheet(), 20);
        Handle_View_Events(view);
    }
};

}

/* Ratio 0.5: ten green rows of Round_Pixel(0.5 * 100) = 50 pixels. */
TEST_F(Buttons, UtilisationBarFillsByTheRatio)
{
    Add_Utilisation_Bar(view, 100, 200, 0.5);
    int greens = 0, frames = 0;
    for (const ViewItem* it : Items(view)) {
        if (it->kind == VIEW_FRAME) {
            frames++;
            EXPECT_EQ(it->x, 100);
            EXPECT_EQ(it->y, 191);
            EXPECT_EQ(it->x2, 200);
            EXPECT_EQ(it->y2, 200);
        }
        if (it->kind == VIEW_LINE && it->y == it->y2 && it->x == 100) {
            EXPECT_EQ(it->x2, 150);
            // Relies on the rows being added from top to bottom: the first is at y = 191, the
            // tenth at 191 + 9 = 200, the frame's lower edge.
            EXPECT_EQ(it->y, 191 + greens);
            greens++;
        }
        EXPECT_NE(it->kind, VIEW_CAPTION);
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(greens, 10);
}

TEST_F(Buttons, UtilisationBarOutOfRangeShowsRedBox)
{
    // One ratio above 1 and one below 0; clearing the view first keeps the counts per ratio.
    for (double ratio : {1.2, -0.1}) {
        Clear_View_Area(view);
        Add_Utilisation_Bar(view, 100, 200, ratio);
        int red = 0, text = 0;
        for (const ViewItem* it : Items(view)) {
            // The red box lies one pixel inside the bar's frame of y 191 to 200, so its top edge
            // at 192 tells the two apart.
            if (it->kind == VIEW_FRAME && it->y == 192) {
                red++;
                EXPECT_EQ(it->y2, 199);
                EXPECT_EQ(it->colour, Nearest_RGB_Color(255, 0, 0));
            }
            if (it->kind == VIEW_CAPTION) {
                text++;
                EXPECT_STREQ(it->text, "xxxxxxxxxxxx");
                EXPECT_EQ(it->x, 102);
                EXPECT_EQ(it->y, 198);
                EXPECT_EQ(it->colour, UI_WHITE);
            }
            if (it->kind == VIEW_LINE) {
                EXPECT_NE(it->x, 100) << "no green rows";      /* the frame starts at x - 1 */
            }
        }
        EXPECT_EQ(red, 1) << ratio;
        EXPECT_EQ(text, 1) << ratio;
    }
}

/* A click is kept pending and handed to the caller's flag by the next build. */
TEST_F(Buttons, ToggleAndUpDownClicksReachTheFlagOnTheNextBuild)
{
    int toggle = 0, updown = 0;
    Add_Toggle_Button(view, 100, 100, &toggle, "Vorbemerkungen", 0);
    Add_Up_Down_Button(view, 300, 100, &updown);
    Layout_View_Area(view);
    // x = 150 is well to the right of the bitmap, so only a clickable caption can take this click.
    Click(150, 98);                          /* on the caption: 6 pixels a character */
    Click(305, 102);                         /* lower half of the up/down button */
    EXPECT_EQ(toggle, 0);
    EXPECT_EQ(updown, 0);
    // The pending clicks must survive the clearing; the same buttons are then built at the same
    // places with the same flags.
    Clear_View_Area(view);
    Add_Toggle_Button(view, 100, 100, &toggle, "Vorbemerkungen", 0);
    Add_Up_Down_Button(view, 300, 100, &updown);
    EXPECT_EQ(toggle, 1);
    // The up/down flag gets 2 for the lower half and 1 for the upper.
    EXPECT_EQ(updown, 2);

    // Back to 0, so that a click delivered a second time would show.
    toggle = updown = 0;                     /* taken once only */
    Clear_View_Area(view);
    Add_Toggle_Button(view, 100, 100, &toggle, "Vorbemerkungen", 0);
    Add_Up_Down_Button(view, 300, 100, &updown);
    EXPECT_EQ(toggle, 0);
    EXPECT_EQ(updown, 0);

    Layout_View_Area(view);
    Click(305, 90);                          /* upper half */
    Clear_View_Area(view);
    Add_Up_Down_Button(view, 300, 100, &updown);
    EXPECT_EQ(updown, 1);
}

/* Without a caption only the bitmap is clickable. */
TEST_F(Buttons, ToggleWithoutCaptionIsTheBitmapOnly)
{
    int toggle = 0;
    Add_Toggle_Button(view, 100, 100, &toggle, "Vorbemerkungen", 1);
    for (const ViewItem* it : Items(view)) {
        EXPECT_NE(it->kind, VIEW_CAPTION);
        if (it->kind == VIEW_BUTTON_AREA) {
            EXPECT_EQ(it->x, 80);
            EXPECT_EQ(it->x2, 93);
        }
    }
}

}  // namespace
}  // namespace stahl_ec3_enddlg_test

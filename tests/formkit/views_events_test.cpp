#include "formkit/views.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace formkit_views_events_test {
namespace {

/* Font 0 of the host layer: n characters are 8n - 3 pixels wide. */
/* Width of a text in raster font 0, as the host measures it. */
static int Width0(const char* text)
{
    Pop_RFont(0x1000);
    int ext[4];
    int w = pxQTxX(text, (int)strlen(text), ext);
    Push_RFont();
    return w;
}

static std::vector<int> CHANGES;
static void Record_Change(int value) { CHANGES.push_back(value); }

class ViewEvents : public ::testing::Test {
protected:
    int view = -1;
    int ox = 0, oy = 0;

    void SetUp() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        CHANGES.clear();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
        view = Create_View_Area(20, 30, 620, 430, 0, 1);
        Get_View_Screen_Origin(view, &ox, &oy);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
    }
    /* A press at content (x, y) as the sheet editor hands it over. */
    int Press(int x, int y)
    {
        int sx = 0, sy = 0;
        Get_View_Scroll(view, &sx, &sy);
        M_XPOS = ox + x - sx;
        M_YPOS = oy + y - sy;
        M_LEFT = 1;
        return Handle_View_Events(view);
    }
};

TEST_F(ViewEvents, CheckBoxHitArea)
{
    int value = 0, enabled = 1;
    Add_Check_Box_to_View(view, 100, 50, "Grafik", 0, BLACK_CI, &value, &enabled);
    Set_View_Change_Callback(view, Record_Change);
    Layout_View_Area(view);
    struct Case { int dx, dy; int hit; };
    const Case cases[] = {
        {-21, 0, 0},                 /* 21 pixels left of the anchor */
        {-20, 0, 1},                 /* the box */
        {Width0("Grafik"), 0, 1},    /* the last pixel of the text */
        {Width0("Grafik") + 1, 0, 0},
        {10, -10, 1},
        {10, -11, 0},
        {10, 2, 1},
        {10, 3, 0},
    };
    int expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Press(100 + c.dx, 50 + c.dy), c.hit) << c.dx << "," << c.dy;
        expected ^= c.hit;
        EXPECT_EQ(value, expected) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(CHANGES, std::vector<int>({1, 0, 1, 0}));
    enabled = 0;
    EXPECT_EQ(Press(110, 50), 0);
    EXPECT_EQ(value, expected);
}

TEST_F(ViewEvents, CheckBoxWithoutTextHitsOnlyTheBox)
{
    int value = 0;
    Add_Check_Box_to_View(view, 100, 50, nullptr, 0, BLACK_CI, &value, nullptr);
    Layout_View_Area(view);
    EXPECT_EQ(Press(100 - 9, 50), 1);
    EXPECT_EQ(Press(100 - 8, 50), 0);
    EXPECT_EQ(value, 1);
}

TEST_F(ViewEvents, OptionButtonStoresItsOwnValue)
{
    int variable = 1;
    Add_Option_Button_to_View(view, 100, 50, "a", 0, BLACK_CI, 1, &variable, nullptr);
    Add_Option_Button_to_View(view, 100, 70, "b", 0, BLACK_CI, 2, &variable, nullptr);
    Layout_View_Area(view);
    EXPECT_EQ(Press(100, 70), 1);
    EXPECT_EQ(variable, 2);
}

TEST_F(ViewEvents, NumberFieldCutOffAtTheTopDoesNotReact)
{
    double value = 1.0;
    Add_Float_to_View(view, 50, 10, &value, "%8.2f", 0, BLACK_CI, nullptr);
    Add_Float_to_View(view, 50, 40, &value, "%8.2f", 0, BLACK_CI, nullptr);
    Layout_View_Area(view);
    EXPECT_EQ(Press(55, 10), 0);                 /* y - scroll y = 10: cut off */
    kwvtest::Push_Script("edit \"2.5\" esc\n");
    EXPECT_EQ(Press(55, 40), 1);                 /* in-place edit, nothing changed */
    EXPECT_EQ(value, 1.0);
}

TEST_F(ViewEvents, NextFieldWalkSkipsDisabledFields)
{
    double a = 0, b = 0, c = 0;
    char text[11] = "0123456789";
    int on = 1, off = 0;
    Add_Float_to_View(view, 50, 40, &a, "%8.2f", 0, BLACK_CI, &on);
    Add_Caption_to_View(view, 50, 60, "zwischen", 0, BLACK_CI, 0);
    Add_Float_to_View(view, 50, 80, &b, "%8.2f", 0, BLACK_CI, &off);
    Add_Text_to_View(view, 50, 100, text, 0, BLACK_CI, &on);
    Add_Float_to_View(view, 50, 1000, &c, "%8.2f", 0, BLACK_CI, &on);   /* below the view */
    Layout_View_Area(view);
    kwvtest::Push_Script("edit \"1\" enter\nedit \"neu\" enter\nedit \"3\" enter\n");
    EXPECT_EQ(Press(55, 40), 1);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_STREQ(text, "neu");
    EXPECT_EQ(c, 3.0);
    /* the last field was scrolled into view: y - 13 */
    int sx = -1, sy = -1;
    Get_View_Scroll(view, &sx, &sy);
    EXPECT_EQ(sy, 1000 + 30 + 5 - 430);
}

TEST_F(ViewEvents, TextFieldLongerThanTheOldEditCopyCanBeEdited)
{
    std::string long_text(600, 'a');
    std::vector<char> buffer(long_text.begin(), long_text.end());
    buffer.push_back('\0');
    Add_Text_to_View(view, 50, 40, buffer.data(), 0, BLACK_CI, nullptr);
    Layout_View_Area(view);
    kwvtest::Push_Script("edit \"" + std::string(599, 'b') + "c\" enter\n");
    EXPECT_EQ(Press(55, 40), 1);
    EXPECT_EQ(std::string(buffer.data()), std::string(599, 'b') + "c");
}

TEST_F(ViewEvents, LinkCaptionIsResetByTheNextPress)
{
    int target = 0;
    Add_Link_Caption_to_View(view, 100, 50, "mehr", 0, BLACK_CI, 0, WHITE_CI, 7, &target);
    Layout_View_Area(view);
    EXPECT_EQ(Press(102, 48), 1);
    EXPECT_EQ(target, 7);
    EXPECT_EQ(Press(400, 300), 1);               /* hits nothing, but a reset is a change */
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Press(400, 300), 0);
}

TEST_F(ViewEvents, ButtonAreaAndBitmapButtonStoreTheirValues)
{
    int target = 0, code = 0, off = 0;
    Add_Button_Area_to_View(view, 10, 40, 60, 60, 5, &target);
    Add_Bitmap_Button_to_View(view, 100, 40, 36, 36, "Glory3.bmp", 0, 0, 18, "Hilfe", 2, &code, nullptr);
    Add_Bitmap_Button_to_View(view, 200, 40, 36, 36, "Glory3.bmp", 0, 0, 18, "aus", 3, &code, &off);
    Layout_View_Area(view);
    EXPECT_EQ(Press(60, 60), 1);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(Press(200, 50), 0);                /* disabled */
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Press(136, 76), 1);
    EXPECT_EQ(code, 2);
}

TEST_F(ViewEvents, ShortKeyWithoutBindingStaysForTheHost)
{
    USE_SHEET_OK_SHORT_KEY = 1;
    Layout_View_Area(view);
    kwvtest::Push_Script("key enter\n");
    M_LEFT = 0;
    M_XPOS = ox + 50;
    M_YPOS = oy + 50;
    EXPECT_EQ(Handle_View_Events(view), 0);
    EXPECT_EQ(hitkey(), 13);
    int target = 0;
    Bind_View_Ok_Key(view, 9, &target);
    EXPECT_EQ(Handle_View_Events(view), 1);
    EXPECT_EQ(target, 9);
    EXPECT_EQ(hitkey(), -1);
    USE_SHEET_OK_SHORT_KEY = 0;
}

TEST_F(ViewEvents, ScrollToAVisibleRectangleDoesNotScroll)
{
    for (int y = 20; y < 2000; y += 20)
        Add_Caption_to_View(view, 10, y, "zeile", 0, BLACK_CI, 0);
    Layout_View_Area(view);
    Scroll_View_to_Rectangle(view, 10, 100, 200, 150);
    int sx = -1, sy = -1;
    Get_View_Scroll(view, &sx, &sy);
    EXPECT_EQ(sy, 0);
    /* a rectangle below the view: its bottom reaches the view's bottom */
    Scroll_View_to_Rectangle(view, 10, 1000, 200, 1050);
    Get_View_Scroll(view, &sx, &sy);
    EXPECT_EQ(sy, 1050 - 400);
}

TEST_F(ViewEvents, ListPopupChoosesWithTheKeys)
{
    static const ListEntry entries[3] = {{0, "eins"}, {0, "zwei"}, {0, "drei"}};
    int selected = 0;
    Add_List_to_View(view, 50, 40, entries, 0, 10, 3, &selected, nullptr);
    Set_View_Change_Callback(view, Record_Change);
    Layout_View_Area(view);
    /* keys typed ahead are dropped when the field opens: the mouse moves
       away from the popup first, then the keys come */
    kwvtest::Push_Script("release " + std::to_string(ox + 55) + " " + std::to_string(oy + 40) + "\nmove " + std::to_string(ox + 500) + " " + std::to_string(oy + 300) +
                         "\nkey down\nkey down\nkey enter\n");
    /* Enter asks for the next field; there is none */
    EXPECT_EQ(Press(55, 40), 1);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(CHANGES, std::vector<int>({2}));
}

TEST_F(ViewEvents, LongListPopupGetsAScrollBar)
{
    /* a 768-pixel screen; the field's base line at y' = 384 */
    Free_All_View_Areas();
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_SCREEN", "1024x768");
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
    view = Create_View_Area(20, 30, 620, 700, 0, 1);
    Get_View_Screen_Origin(view, &ox, &oy);
    static ListEntry entries[100];
    for (ListEntry& e : entries)
        e = {BLACK_CI, "eintrag"};
    int selected = 0;
    Add_List_to_View(view, 50, 384 - oy, entries, 0, 10, 100, &selected, nullptr);
    Layout_View_Area(view);
    kwvtest::Push_Script("release " + std::to_string(ox + 55) + " 384\nmove 5 5\nkey esc\n");
    EXPECT_EQ(Press(55, 384 - oy), 1);
    /* neither side holds 13 * 100 + 6 pixels: the lower side (384) takes
       r = (384 - 48) / 13 = 25 rows, height 13 * 25 + 6 = 331, below the
       field at y0 = 389; width 10 * (RFONT_WIDTH + RFONT_SPACE) + 32 from
       x' - 7; thumb max(6, 25 * (331 - 32) / 100) = 74 at offset 0 */
    int x1 = ox + 50 - 7 + 10 * (RFONT_WIDTH + RFONT_SPACE) + 32, y0 = 384 + 5;
    char thumb[64];
    snprintf(thumb, sizeof thumb, "pxRect(%d,%d,%d,%d)", x1 - 15, y0 + 16, x1 - 3, y0 + 16 + 74);
    const auto& calls = kwvtest::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), thumb), calls.end()) << thumb;
    EXPECT_EQ(selected, 0);                      /* Esc: no choice */
}

static void Not_Negative(double* value)
{
    if (*value < 0.0)
        *value = 0.0;
}

/* A negative number typed into a field that takes none is not set to 0
   without a word: a box names the field by its symbol and subscript (or
   its label) and says what was typed. */
TEST_F(ViewEvents, NegativeValueRefusedByTheFieldIsReported)
{
    struct Case {
        const char* typed;
        bool reported;
    };
    const Case cases[] = {{"-5", true}, {"-0.25", true}, {"0", false}, {"7.5", false}};
    for (const Case& c : cases) {
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
        view = Create_View_Area(20, 30, 620, 430, 0, 1);
        Get_View_Screen_Origin(view, &ox, &oy);
        double t_p = 4.0, e = 3.0;
        int on = 1;
        /* a value line: label, symbol, subscript 2 px lower, field, unit */
        Add_Caption_to_View(view, 10, 40, "Futterblech:", 0, BLACK_CI, 0);
        Add_Caption_to_View(view, 170, 40, "t", 0, BLACK_CI, 0);
        Add_Caption_to_View(view, 176, 42, "p", 0, BLACK_CI, 0);
        Add_Float_to_View(view, 210, 40, &t_p, "%6.1f", 0, BLACK_CI, &on);
        Set_View_Change_Callback(view, Not_Negative);
        Add_Caption_to_View(view, 275, 40, "mm", 0, BLACK_CI, 0);
        /* a field with a label only */
        Add_Caption_to_View(view, 10, 80, "Randabstand", 0, BLACK_CI, 0);
        Add_Float_to_View(view, 210, 80, &e, "%6.1f", 0, BLACK_CI, &on);
        Set_View_Change_Callback(view, Not_Negative);
        Layout_View_Area(view);
        kwvtest::Push_Script(std::string("edit \"") + c.typed + "\" enter\nedit \"" + c.typed + "\" enter\n");
        EXPECT_EQ(Press(215, 40), 1);
        EXPECT_GE(t_p, 0.0);
        EXPECT_GE(e, 0.0);
        if (!c.reported) {
            EXPECT_TRUE(kwvtest::Messages().empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(kwvtest::Messages().size(), 2u) << c.typed;
        EXPECT_EQ(kwvtest::Messages()[0].lines[0],
                  std::string("F\x81r t_p ist kein negativer Wert zul\x84ssig: ") + c.typed + " wurde durch 0 ersetzt.");
        EXPECT_EQ(kwvtest::Messages()[1].lines[0],
                  std::string("F\x81r Randabstand ist kein negativer Wert zul\x84ssig: ") + c.typed +
                      " wurde durch 0 ersetzt.");
    }
}

/* A page that computes after every value (Set_View_Chain_Through_Caller):
   Enter in one field gives the value to the caller at once, who builds the
   page anew; the next field's editor opens only then, on the new page, and
   a box a value asked for is shown there, not over the old page. The
   chain of three fields: 12 Enter, -4 Enter (refused: 0 and a box),
   Esc. */
TEST_F(ViewEvents, EnterChainThroughTheCallerOpensTheNextEditorOnTheNewPage)
{
    static double a, b, c;
    a = b = c = 1.0;
    int on = 1, builds = 0;
    auto build = [&]() {
        Clear_View_Area(view);
        Add_Caption_to_View(view, 10, 40, "Erster", 0, BLACK_CI, 0);
        Add_Float_to_View(view, 210, 40, &a, "%6.1f", 0, BLACK_CI, &on);
        Add_Caption_to_View(view, 10, 80, "Zweiter", 0, BLACK_CI, 0);
        Add_Float_to_View(view, 210, 80, &b, "%6.1f", 0, BLACK_CI, &on);
        Set_View_Change_Callback(view, Not_Negative);
        Add_Caption_to_View(view, 10, 120, "Dritter", 0, BLACK_CI, 0);
        Add_Float_to_View(view, 210, 120, &c, "%6.1f", 0, BLACK_CI, &on);
        Layout_View_Area(view);
        builds++;
    };
    Set_View_Chain_Through_Caller(view, 1);
    build();
    kwvtest::Push_Script("edit \"12\" enter\nedit \"-4\" enter\nedit \"\" esc\n");
    EXPECT_EQ(Press(215, 40), 1);
    EXPECT_EQ(a, 12.0);
    EXPECT_EQ(b, 1.0);                           /* not yet: its editor opens on the new page */
    build();
    EXPECT_EQ(Resume_View_Edit(view), 1);        /* the second field on the second page */
    EXPECT_EQ(b, 0.0);
    EXPECT_TRUE(kwvtest::Messages().empty());    /* the box waits for the page built from 0 */
    build();
    EXPECT_EQ(Resume_View_Edit(view), 1);        /* the box, then the third field: Esc */
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines[0], "F\x81r Zweiter ist kein negativer Wert zul\x84ssig: -4 wurde durch 0 ersetzt.");
    EXPECT_EQ(c, 1.0);
    build();
    EXPECT_EQ(Resume_View_Edit(view), 0);        /* Esc ended the chain */
    EXPECT_EQ(builds, 4);
}

}  // namespace
}  // namespace formkit_views_events_test

#include "formkit/textbox.h"
#include "formkit/views.h"
#include "kwvlib/strhelp.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <string>

namespace formkit_textbox_test {
namespace {

class TextBox : public ::testing::Test {
protected:
    int view = -1;
    char* text = nullptr;

    void SetUp() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
        view = Create_View_Area(0, 0, 600, 400, 0, 0);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        free(text);
        kwvtest::Reset();
    }
    /* A text box over a buffer made as the comment editor makes it. */
    TextBoxState* Box(const char* initial, int capacity, int x1 = 430, int y1 = 210)
    {
        text = Copy_Text_Alloc(initial, capacity);
        Add_Text_Box_to_View(view, 10, 10, x1, y1, text, capacity, BLACK_CI, WHITE_CI, 1, nullptr);
        ViewItem* it = VIEW_AREAS[view].last;
        Draw_Text_Box(it, 10, 10, x1, y1);   /* screen = content: no scroll, no displacement */
        return it->box;
    }
    void Keys(TextBoxState* box, std::initializer_list<int> keys)
    {
        for (int k : keys)
            Text_Box_Key(box, k);
    }
};

TEST_F(TextBox, CopyTextAllocOfMissingTextIsOneNewline)
{
    char* block = Copy_Text_Alloc(nullptr, 5000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0], '\n');
    for (int i = 1; i <= 5000; i++)
        ASSERT_EQ(block[i], '\0') << i;
    free(block);
    char* part = Copy_Text_Alloc("abcdef", 3);
    EXPECT_STREQ(part, "abc");
    free(part);
}

TEST_F(TextBox, SelectAllAndCutLeavesTheFinalNewline)
{
    TextBoxState* box = Box(nullptr, 5000);
    Keys(box, {1, 24});
    EXPECT_STREQ(text, "\n");
    EXPECT_EQ(box->length, 1);

    free(text);
    text = nullptr;
    Clear_View_Area(view);
    box = Box("Zeile eins\nzwei\n", 5000);
    Keys(box, {1, 24});
    EXPECT_STREQ(text, "\n");
    EXPECT_TRUE(std::find(kwvtest::Calls().begin(), kwvtest::Calls().end(),
                          "KWVSetClipboardText(Zeile eins\nzwei)") != kwvtest::Calls().end());
}

TEST_F(TextBox, PasteIsLimitedToFiveThousandAndToTheCapacity)
{
    std::string big(6000, 'x');
    KWVSetClipboardText(big.c_str());
    TextBoxState* box = Box(nullptr, 10000);
    Text_Box_Key(box, 22);
    int inserted = box->length - 1;
    EXPECT_LE(inserted, 5000);
    EXPECT_GE(inserted, 4999);
    EXPECT_EQ(text[box->length - 1], '\n');
    free(text);
    text = nullptr;
    Clear_View_Area(view);
    box = Box(nullptr, 100);
    Text_Box_Key(box, 22);
    EXPECT_EQ(box->length, 100);
    EXPECT_EQ((int)strlen(text), 100);
    EXPECT_EQ(text[99], '\n');
}

TEST_F(TextBox, PastedLineEndsBecomeOneNewline)
{
    KWVSetClipboardText("a\r\nb\rc");
    TextBoxState* box = Box(nullptr, 100);
    Text_Box_Key(box, 22);
    EXPECT_STREQ(text, "a\nb\nc\n");
}

TEST_F(TextBox, TypingDeletingAndTheCapacity)
{
    TextBoxState* box = Box(nullptr, 5);
    Keys(box, {'a', 'b', 13, 'c', 'd'});   /* with the final newline, 'd' does not fit */
    EXPECT_STREQ(text, "ab\nc\n");
    EXPECT_EQ(box->length, 5);
    /* Del on the last character does nothing; Backspace at the start neither */
    Keys(box, {373, 339});
    EXPECT_STREQ(text, "ab\nc\n");
    Keys(box, {375, 8});
    EXPECT_STREQ(text, "ab\nc\n");
    Keys(box, {339});
    EXPECT_STREQ(text, "b\nc\n");
    Keys(box, {333, 333, 8});
    EXPECT_STREQ(text, "bc\n");
    /* the freed bytes are zero up to the capacity */
    for (int i = box->length; i <= 5; i++)
        EXPECT_EQ(text[i], '\0') << i;
    /* the cursor never passes the last character */
    Keys(box, {333, 333, 333, 333});
    EXPECT_EQ(box->cursor, text + box->length - 1);
}

/* Width of the first n characters in the box's font (font 0). */
static int Width_Of(const char* t, int n)
{
    Pop_RFont(0x1000);
    int ext[4];
    int w = n > 0 ? pxQTxX(t, n, ext) : 0;
    Push_RFont();
    return w;
}

TEST_F(TextBox, WrapBreaksAfterTheLastBlank)
{
    /* wrap width x1 - x0 - 20: one pixel less than "hello w" needs */
    TextBoxState* box = Box("hello world\n", 100, 10 + 20 + Width_Of("hello w", 7) - 1, 210);
    ASSERT_EQ(box->lines, 3);
    EXPECT_EQ(box->line_table[0], text);
    EXPECT_EQ(box->line_table[1], text + 6);            /* the blank stays on line 0 */
    EXPECT_EQ(box->line_table[2], text + 12);           /* the terminating zero */
    /* a word without a blank breaks where it overflows: "abcdef" fits */
    free(text);
    text = nullptr;
    Clear_View_Area(view);
    box = Box("abcdefghij\n", 100, 10 + 20 + Width_Of("abcdef", 6), 210);
    ASSERT_EQ(box->lines, 3);
    EXPECT_EQ(box->line_table[1], text + 6);
}

TEST_F(TextBox, VerticalMovesKeepTheColumn)
{
    TextBoxState* box = Box("abcdef\nxy\nlonger line\n", 100);
    box->cursor = text + 4;              /* after "abcd" */
    Text_Box_Move_Cursor(0, 1, box);     /* "xy" is shorter: its end */
    EXPECT_EQ(box->cursor, text + 7 + 2);
    Text_Box_Move_Cursor(0, 1, box);
    /* the column of the end of "xy"; the first boundary in "longer line"
       that reaches it */
    int k = 0;
    while (Width_Of("longer line", k) < Width_Of("xy", 2))
        k++;
    EXPECT_EQ(box->cursor, text + 10 + k);
    Text_Box_Move_Cursor(0, 1, box);     /* last real line: nothing */
    EXPECT_EQ(box->cursor, text + 10 + k);
    box->cursor = text + 1;
    Text_Box_Move_Cursor(0, -1, box);    /* first line: nothing */
    EXPECT_EQ(box->cursor, text + 1);
}

TEST_F(TextBox, HomeEndAndCtrlKeys)
{
    TextBoxState* box = Box("abc\ndef\n", 100);
    box->cursor = text + 5;
    Text_Box_Key(box, 327);
    EXPECT_EQ(box->cursor, text + 4);
    Text_Box_Key(box, 335);
    EXPECT_EQ(box->cursor, text + 7);    /* before the line's newline */
    Text_Box_Key(box, 375);
    EXPECT_EQ(box->cursor, text);
    Text_Box_Key(box, 373);
    EXPECT_EQ(box->cursor, text + 7);
}

TEST_F(TextBox, ClickTypeAndLeaveThroughTheView)
{
    TextBoxState* box = Box("ab\n", 100);
    Layout_View_Area(view);
    int ox = 0, oy = 0;
    Get_View_Screen_Origin(view, &ox, &oy);
    /* press on line 0 right of the text: the cursor goes to its last
       character before the newline; type two letters; click outside */
    kwvtest::Push_Script("press " + std::to_string(ox + 200) + " " + std::to_string(oy + 25) + "\n" +
                         "release " + std::to_string(ox + 200) + " " + std::to_string(oy + 25) + "\n" +
                         "key x\nkey y\nclick " + std::to_string(ox + 590) + " " + std::to_string(oy + 390) + "\n");
    EXPECT_EQ(Handle_View_Events(view), 0);
    EXPECT_STREQ(text, "abxy\n");
    EXPECT_EQ(CURRENT_TEXT_BOX, nullptr);
    EXPECT_EQ(box->first_visible, 0);
}

/* A click that ends the editing on a button beside the box presses that
   button at once (the comment editor's confirm button needs no second
   click); a click on nothing of the view just ends it. */
TEST_F(TextBox, ClickThatLeavesTheBoxActsOnTheButtonItLandsOn)
{
    int pressed = 0;
    Box("ab\n", 100);
    Add_Button_Area_to_View(view, 450, 20, 490, 60, 7, &pressed);
    Layout_View_Area(view);
    int ox = 0, oy = 0;
    Get_View_Screen_Origin(view, &ox, &oy);
    auto at = [&](int x, int y) { return std::to_string(ox + x) + " " + std::to_string(oy + y) + "\n"; };
    kwvtest::Push_Script("press " + at(200, 25) + "release " + at(200, 25) + "key x\nclick " + at(470, 40));
    EXPECT_EQ(Handle_View_Events(view), 1);
    EXPECT_EQ(pressed, 7);
    EXPECT_STREQ(text, "abx\n");
    EXPECT_EQ(CURRENT_TEXT_BOX, nullptr);

    pressed = 0;
    kwvtest::Push_Script("press " + at(200, 25) + "release " + at(200, 25) + "key y\nclick " + at(550, 300));
    EXPECT_EQ(Handle_View_Events(view), 0);
    EXPECT_EQ(pressed, 0);
    EXPECT_STREQ(text, "abxy\n");
}

TEST_F(TextBox, SpecialCharacterFromTheMenu)
{
    TextBoxState* box = Box(nullptr, 100);
    Layout_View_Area(view);
    int ox = 0, oy = 0;
    Get_View_Screen_Origin(view, &ox, &oy);
    std::string at = std::to_string(ox + 50) + " " + std::to_string(oy + 30) + "\n";
    kwvtest::Push_Script("press " + at + "release " + at + "press right " + at + "release right " + at +
                         "menu 1\nspecial 225\nclick " + std::to_string(ox + 590) + " " +
                         std::to_string(oy + 390) + "\n");
    Handle_View_Events(view);
    EXPECT_EQ((unsigned char)text[0], 225);
    EXPECT_EQ(text[1], '\n');
    EXPECT_EQ(box->length, 2);
}

}  // namespace
}  // namespace formkit_textbox_test

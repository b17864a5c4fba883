#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kwvlib/kwvmem.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/prtdialog.h"

namespace stahl_ec3_prtdialog_remarks_test {
namespace {

namespace {

/* The dialog on a 1280 x 1024 screen: 370 x 585 around the centre. */
const int X1 = 640 - 185, Y1 = 512 - 292, X2 = 640 + 184, Y2 = 512 + 292;
const int VIEW_X = X1 + 10, VIEW_Y = Y1 + 42;

std::string Click_View(int x, int y)
{
    return "click " + std::to_string(VIEW_X + x) + " " + std::to_string(VIEW_Y + y) + "\n";
}

const std::string CANCEL = "click " + std::to_string(X1 + 20) + " " + std::to_string(Y2 - 20) + "\n";
const std::string OK = "click " + std::to_string(X2 - 30) + " " + std::to_string(Y2 - 20) + "\n";

class RemarksDialog : public ::testing::Test {
protected:
    PrintControl pc;
    void SetUp() override
    {
        ASSERT_EQ(Fresh_Headless_Sheets(), 0);
        Init_UI_Colours();
        memset(&pc, 0, sizeof pc);
        PrintControl_Defaults(&pc);
    }
    void TearDown() override
    {
        PrintControl_Defaults(&pc);
        kwvtest::Reset();
    }
};

}

/* "Vorbemerkungen" opens the comment editor; the text typed there becomes
   the remarks, and its lines are counted on the page. */
TEST_F(RemarksDialog, RemarksFromTheCommentEditor)
{
    /* the editor (600 x 400 around the centre): its view starts at
       (345, 347); the text box at view (5, 60), the confirm button at
       view (560, 15) */
    std::string script = Click_View(60, 44) + "click 400 450\n";
    for (const char* k : {"H", "a", "l", "l", "o", "enter", "W", "e", "l", "t"})
        script += std::string("key ") + k + "\n";
    script += "click 360 360\n" + std::string("click 920 380\n") + OK;
    kwvtest::Push_Script(script);
    Edit_Print_Control(&pc);
    ASSERT_NE(pc.remarks, nullptr);
    EXPECT_STREQ(pc.remarks, "Hallo\nWelt\n");
}


/* What the box shows when its button is pressed is what is kept, a single
   line without Enter too, however the typing was left for the button; the
   red cross, Esc and the window's close keep the remarks as they were (Esc
   at once: the "z" typed after it must not reach the text). */
TEST_F(RemarksDialog, TheBoxShownAtItsButtonIsKept)
{
    /* the editor (600 x 400 around the centre): its text box from (350,
       406), the red cross at (840, 380), the green check at (920, 380) */
    const std::string BOX_END = "click 400 450\n";     /* below the text: the cursor at its end */
    const std::string TEXT_START = "click 352 415\n";  /* before the first character */
    const std::string BESIDE = "click 360 360\n";      /* in the editor, beside the box */
    const std::string RED_CROSS = "click 840 380\n";
    const std::string CHECK = "click 920 380\n";
    const std::string ABC = "key a\nkey b\nkey c\n";
    struct Road {
        const char* name;
        const char* old;
        std::string typed;
        const char* kept;
    };
    const Road ROADS[] = {
        {"one line, its button at once", nullptr, BOX_END + ABC + CHECK, "abc\n"},
        {"a click elsewhere in the text, then the button", nullptr, BOX_END + ABC + TEXT_START + CHECK, "abc\n"},
        {"a click beside the box, then the button", nullptr, BOX_END + ABC + BESIDE + CHECK, "abc\n"},
        {"one line before the old text", "alt\n", TEXT_START + ABC + CHECK, "abcalt\n"},
        {"the red cross", "alt\n", BOX_END + ABC + RED_CROSS, "alt\n"},
        {"Esc", "alt\n", BOX_END + ABC + "key esc\nkey z\n" + CHECK, "alt\n"},
        {"the window's close", "alt\n", BOX_END + ABC + "close\n", "alt\n"},
    };
    for (const Road& r : ROADS) {
        PrintControl_Defaults(&pc);
        pc.remarks = r.old ? Strdup_Tracked(__FILE__, __LINE__, "null", r.old) : nullptr;
        kwvtest::Push_Script(Click_View(60, 44) + r.typed + OK);
        Edit_Print_Control(&pc);
        EXPECT_STREQ(pc.remarks, r.kept) << r.name;
    }
}

}  // namespace
}  // namespace stahl_ec3_prtdialog_remarks_test

#include <gtest/gtest.h>

#include <string>

#include "formkit/comment_editor.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"

/* ---- The editor ---- */

#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/vodudiredu.h"

namespace formkit_comment_typing_test {
namespace {

namespace {

/* The editor on a 1280 x 1024 screen: 600 x 400 around the centre, its view
   from (345, 346); the text box from view (5, 60), the picture buttons at
   view x 480, 520 and 560, y 15. */
const std::string IN_BOX = "click 352 415\n";          /* before the first character */
const std::string LEAVE_BOX = "click 360 360\n";
const std::string CANCEL = "click 840 380\n";
const std::string HELP = "click 880 380\n";
const std::string CONFIRM = "click 920 380\n";

class EditorTyping : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Fresh_Headless_Sheets(), 0);
    }
    void TearDown() override { kwvtest::Reset(); }
    static std::string Type(const char* text)
    {
        std::string s = IN_BOX;
        for (const char* p = text; *p; p++)
            s += *p == '\n' ? std::string("key enter\n")
                 : *p == ' ' ? std::string("key 32\n") : std::string("key ") + *p + "\n";
        return s + LEAVE_BOX;
    }
};

}

TEST_F(EditorTyping, ConfirmReturnsTheEditedText)
{
    kwvtest::Push_Script(HELP + Type("Hallo\nWelt") + CONFIRM);
    char* text = Edit_User_Comment(nullptr, "Vorbemerkungen");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Hallo\nWelt\n");
    ASSERT_EQ(kwvtest::Help_Topics().size(), 1u);
    EXPECT_EQ(kwvtest::Help_Topics()[0], "USER_COMMENT");

    /* a second call edits that text and frees it */
    kwvtest::Push_Script(Type("! ") + CONFIRM);
    char* again = Edit_User_Comment(text, "Vorbemerkungen");
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again, "! Hallo\nWelt\n");
    Free_Tracked(__FILE__, __LINE__, "null", again);
}

}  // namespace
}  // namespace formkit_comment_typing_test

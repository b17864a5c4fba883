#include <gtest/gtest.h>

#include <string>

#include "formkit/comment.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "support/print_capture.h"

namespace formkit_comment_test {
namespace {

/* Characters of "a" a line takes at the width in raster font 0: the longest
   start that measures within the width, and the character behind it. */
static int Line_Chars(int width)
{
    Pop_RFont(0x1000);
    std::string a;
    int ext[4];
    while (pxQTxX((a + "a").c_str(), (int)a.size() + 1, ext) <= width)
        a += "a";
    Push_RFont();
    return (int)a.size() + 1;
}

static const std::string OPEN = "\n#SHOWPARA\n0x0\n4\n-1\n";

class UserComment : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        Init_RFont();
        PrintCapture scratch; /* the logo framing sets the width 600 */
        Print_User_Comment_With_Logo(scratch.Stream(), "x");
    }
};

TEST_F(UserComment, WrapsAtTheWidth)
{
    struct Case { std::string text, lines; };
    const int n = Line_Chars(600);
    const std::string a76((size_t)n, 'a'), a70((size_t)n - 6, 'a'), b10(10, 'b');
    const Case cases[] = {
        {a76, " " + a76 + "\n"},                                   /* fits: not wrapped */
        {a76 + "a", " " + a76 + "\n a\n"},                         /* a long word is cut */
        {a70 + " " + b10, " " + a70 + " \n " + b10 + "\n"},        /* broken behind the blank */
        {"abc\n\ndef", " abc\n  \n def\n"},                        /* empty line as " \n" */
        {"abc\n", " abc\n"},
        {"\n", "  \n"},
        {"a\n\n\n", " a\n  \n  \n"},
    };
    for (const Case& c : cases) {
        PrintCapture out;
        Print_User_Comment(out.Stream(), c.text.c_str());
        EXPECT_EQ(out.Text(), OPEN + c.lines) << c.text;
    }
    PrintCapture out;
    Print_User_Comment(out.Stream(), "");
    Print_User_Comment(out.Stream(), nullptr);
    Print_User_Comment(nullptr, "abc");
    EXPECT_EQ(out.Text(), "");
}

TEST_F(UserComment, PlainFramingWrapsAtItsOwnWidthAndEndsTheBlock)
{
    PrintCapture out;
    const std::string a85((size_t)Line_Chars(675), 'a');
    Print_User_Comment_Plain(out.Stream(), (a85 + "a").c_str());
    const std::string text = out.Text();
    const std::string block = OPEN + " " + a85 + "\n a\n#END_OF_TEXT\n0x2000\n-1\n";
    EXPECT_NE(text.find(block), std::string::npos) << text;

    PrintCapture nothing;
    for (const char* t : {"", " ", "\n"}) {
        Print_User_Comment_Plain(nothing.Stream(), t);
        Print_User_Comment_With_Logo(nothing.Stream(), t);
    }
    EXPECT_EQ(nothing.Text(), "");
}

TEST_F(UserComment, LogoFramingWritesThePictureThenTheText)
{
    PrintCapture out;
    Print_User_Comment_With_Logo(out.Stream(), "Hallo Welt");
    const std::string text = out.Text();
    const std::string picture = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                                "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n";
    size_t at = text.find(picture);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(OPEN + " Hallo Welt\n#END_OF_TEXT\n0x2000\n-1\n", at), std::string::npos) << text;
}

}  // namespace
}  // namespace formkit_comment_test

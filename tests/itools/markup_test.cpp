#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "itools/markup.h"

namespace itools_markup_test {
namespace {

TEST(Markup, OpenCodeTest)
{
    struct Case { const char* text; int cut; int bold_open; };
    static const Case CASES[] = {
        {"ab\xCE" "bcd", -1, 1},             /* bold to the end */
        {"ab\xCE" "bc\xCErd", -1, 0},        /* ended behind it */
        {"abcd", -1, 0},                     /* no code */
        {"ab\xCE" "bc\xCErd", 5, 1},         /* cut before the end code */
        {"\xCEr\xCE" "bx", -1, 1},           /* end code before the last bold */
        {"ab\xCE" "bc", 3, 0},               /* cut inside the code */
    };
    for (const Case& c : CASES) {
        const char* position = c.cut < 0 ? c.text + strlen(c.text) : c.text + c.cut;
        EXPECT_EQ(Is_Bold_Open(c.text, position), c.bold_open) << c.text << " at " << c.cut;
    }
    const char* text = "x\xCE\\i\xCE/2 \xCE_u\xCEsk";
    const char* end = text + strlen(text);
    EXPECT_EQ(Is_Subscript_Open(text, end), 1);
    EXPECT_EQ(Is_Superscript_Open(text, end), 1);
    EXPECT_EQ(Is_Underline_Open(text, end), 1);
    EXPECT_EQ(Is_Lower_S_Open(text, end), 1);
    EXPECT_EQ(Is_Lower_S_Open(text, text + 3), 0);
    EXPECT_EQ(Is_Markup_Open(nullptr, "\xCE" "b", nullptr), 0);
}

TEST(Markup, ReplacementReopensTheCodesThatWereOpen)
{
    /* the square byte inside a subscript becomes a superscript 2 and the
       subscript goes on behind it */
    char text[64] = "A\xCE\\m\xFDn\xCEr = 5";
    Replace_Keeping_Markup(text, "\xFD", "\xCE/2\xCEr", sizeof text);
    EXPECT_STREQ(text, "A\xCE\\m\xCE/2\xCEr\xCE\\n\xCEr = 5");

    /* a replacement without mark-up still re-opens: the code stands twice */
    char bold[64] = "\xCE" "bx_y";
    Replace_Keeping_Markup(bold, "_", "-", sizeof bold);
    EXPECT_STREQ(bold, "\xCE" "bx-\xCE" "by");

    /* all open codes in their order; closed ones not */
    char many[64] = "\xCE" "s\xCE" "b\xCE_\xCEu\xCE/\xCE\\#";
    Replace_Keeping_Markup(many, "#", "", sizeof many);
    EXPECT_STREQ(many, "\xCE" "s\xCE" "b\xCE_\xCEu\xCE/\xCE\\\xCE\\\xCE/\xCE_\xCEu\xCE" "b\xCEs");

    char plain[64] = "a.b.c";
    Replace_Keeping_Markup(plain, ".", "::", sizeof plain);
    EXPECT_STREQ(plain, "a::b::c");
}

TEST(Markup, ReplacementIsCutToTheSize)
{
    char text[8] = "xxxxxxx";
    Replace_Keeping_Markup(text, "x", "yyyy", sizeof text);
    EXPECT_STREQ(text, "yyyyyyy");

    char unchanged[8] = "abc";
    Replace_Keeping_Markup(unchanged, "", "zz", sizeof unchanged);
    EXPECT_STREQ(unchanged, "abc");
}

TEST(Markup, VisibleWidthCountsSmallCharactersAsFourFifths)
{
    struct Case { std::string text; int width; };
    const Case cases[] = {
        {"F\xCE\\x\xCEr", 2},                              /* one small: 2 - int(0.1999...) */
        {"a\xCE\\" + std::string(5, 'k') + "\xCEr", 6 - 0},  /* 5 * 0.19999999999999996 < 1 */
        {"a\xCE/" + std::string(10, 'k') + "\xCEr", 11 - 1}, /* 1.9999999999999996 */
        {"a\xCE\\" + std::string(11, 'k') + "\xCEr", 12 - 2},
        {"\xCE{C 1 40 140 255}ok\xCE{C 768}", 2},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Visible_Width(c.text.c_str()), c.width) << c.text;
    EXPECT_EQ(Visible_Width(nullptr), 0);
}

}  // namespace
}  // namespace itools_markup_test

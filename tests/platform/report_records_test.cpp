/*
 * Checks the exact bytes that the PRL_ record writers put on a stream, and the length
 * MT_String_Length gives for text with markup. A writer runs inside a lambda, which Capture hands
 * a temporary file and then reads back as one string, so a comparison covers the whole record with
 * its line ends. Null streams and null text have their own checks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/diduvudoder.h"

namespace platform_report_records_test {
namespace {

static std::string Capture(void (*fn)(FILE*))
{
    FILE* f = std::tmpfile();
    fn(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s.push_back((char)c);
    std::fclose(f);
    return s;
}

TEST(ReportRecords, LayoutRecordsAsTheViewerReadsThem)
{
    EXPECT_EQ(Capture([](FILE* f) { PRL_setFlags(f, 896); }), "#SETFLAGS\n 896\n\n");
    EXPECT_EQ(Capture([](FILE* f) { PRL_reserveSpaceCM(f, 16.0); }), "#RESERVE\n16\n");
    EXPECT_EQ(Capture([](FILE* f) { PRL_setYPositionCM(f, 1, -0.5); }), "#SETYPOS\n1 -0.5\n");
    EXPECT_EQ(Capture([](FILE* f) { PRL_storeYPosition(f, 1); }), "#STOREYPOS\n1\n");
    EXPECT_EQ(Capture([](FILE* f) { PRL_restoreYPosition(f, 1); }), "#RESTOREYPOS\n1\n");
    EXPECT_EQ(Capture([](FILE* f) { PRL_setMarginsCM(f, 1, 12.0, 0.0); }), "#SETMARGINS\n1 12 0\n");
    // The literal is split after \xAE because a hex escape would otherwise take the digit 1 of the
    // text as part of its number.
    EXPECT_EQ(Capture([](FILE* f) { PRL_setBookmark(f, 0, "1 Eingabe"); }),
              "#BOOKMARK\n0 \xAE" "1 Eingabe\xAF\n");
    EXPECT_EQ(Capture([](FILE* f) { PRL_setBookmark(f, 17, nullptr); }), "#BOOKMARK\n17 \xAE\xAF\n");
}

TEST(ReportRecords, NullStreamWritesNothing)
{
    PRL_setFlags(nullptr, 1);
    PRL_setBookmark(nullptr, 0, "x");
    SUCCEED();
}

TEST(ReportRecords, VisibleLengthSkipsMarkup)
{
    struct Case { const char* text; int visible; };
    // A CE byte takes the next character or a brace group out of the count: the first text keeps
    // F, E and d. The fourth keeps a, b, c and d, its line end not counted.
    static const Case CASES[] = {
        {"F\xCE\\Ed\xCEr", 3},
        {"\xCE{C 1 40 140 255}ok\xCE{C 768}", 2},
        {"ab\xCE{C 1", 2},               /* unclosed group runs to the end */
        {"ab\xCE{C 1\ncd", 4},           /* ... or to the line end */
        {"", 0},
        {"\xCEHok", 2},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(MT_String_Length(c.text), c.visible) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

}  // namespace
}  // namespace platform_report_records_test

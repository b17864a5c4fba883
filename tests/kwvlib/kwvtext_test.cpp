/*
 * Tests the text helpers on temporary files and small buffers: reading and writing delimited
 * names, trimming and padding, finding a tag line, reading and skipping lines. Stream_Of supplies
 * the input, the function under test reads part of it, and Rest_Of then shows exactly where the
 * stream was left; Written_By does the reverse for the writers. The recurring rules are that a
 * buffer of n bytes keeps n - 1 characters and that surplus input is still consumed.
 */
#include "kwvlib/kwvtext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kwvlib_kwvtext_test {
namespace {

/* A stream holding the given bytes, positioned at its start. */
static FILE* Stream_Of(const std::string& bytes)
{
    FILE* f = tmpfile();
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        // C requires a repositioning between writing and reading the same stream; it also puts the
        // position at the first byte.
        rewind(f);
    }
    return f;
}

// Reads from the current position, not from the start, so the result tells what a reader left
// over. The int keeps EOF distinct from a byte of value 255.
static std::string Rest_Of(FILE* f)
{
    std::string text;
    int c;
    while ((c = fgetc(f)) != EOF)
        text += (char)c;
    return text;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. The writer's
// return code is dropped; tests that need it call the writer directly.
static std::string Written_By(int (*write)(FILE*))
{
    FILE* f = tmpfile();
    write(f);
    rewind(f);
    std::string text = Rest_Of(f);
    fclose(f);
    return text;
}

TEST(GuillemetString, ReadsNameAfterBlanksAndLineEnds)
{
    // The second lead holds carriage returns: they are passed over here, whereas Skip_White stops
    // at one.
    for (const char* lead : { "  \n\t", " \r\n \r\n" }) {
        FILE* f = Stream_Of(std::string(lead) + "«IPE 300 S235» 7");
        char name[GUILLEMET_NAME_SIZE];
        EXPECT_EQ(Read_Guillemet_String(f, name), 12) << "lead " << strlen(lead);
        EXPECT_STREQ(name, "IPE 300 S235");
        EXPECT_EQ(Rest_Of(f), " 7");
        fclose(f);
    }
}

TEST(GuillemetString, LongNamesKeepTheirFirst99)
{
    char name[GUILLEMET_NAME_SIZE];
    std::string n99(99, 'a');
    FILE* f = Stream_Of("«" + n99 + "»X");
    EXPECT_EQ(Read_Guillemet_String(f, name), 99);
    EXPECT_EQ(std::string(name), n99);
    EXPECT_EQ(Rest_Of(f), "X");
    fclose(f);

    // The 51 c's do not fit and are dropped, but reading goes on through the closing », so the
    // next read starts at " next".
    std::string n150(99, 'b');
    n150 += std::string(51, 'c');
    f = Stream_Of("«" + n150 + "» next");
    EXPECT_EQ(Read_Guillemet_String(f, name), 99);
    EXPECT_EQ(std::string(name), std::string(99, 'b'));
    EXPECT_EQ(Rest_Of(f), " next");
    fclose(f);

    /* Up to the end of the file when » is missing. */
    f = Stream_Of("«abc");
    EXPECT_EQ(Read_Guillemet_String(f, name), 3);
    EXPECT_STREQ(name, "abc");
    fclose(f);
}

TEST(GuillemetString, MissingOpeningGivesEmptyAndConsumesCharacter)
{
    char name[GUILLEMET_NAME_SIZE] = "old";
    FILE* f = Stream_Of(" 42");
    // The blank is skipped and the 4 is taken as the wrong opening character. It is not pushed
    // back, which leaves "2".
    EXPECT_EQ(Read_Guillemet_String(f, name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Rest_Of(f), "2");
    fclose(f);
    EXPECT_EQ(Read_Guillemet_String(nullptr, name), 0);
}

TEST(GuillemetString, WritesDelimitersOnly)
{
    EXPECT_EQ(Written_By([](FILE* f) { return Write_Guillemet_String(f, nullptr); }),
              "\xAE\xAF");
    EXPECT_EQ(Written_By([](FILE* f) { return Write_Guillemet_String(f, "HEA 200"); }),
              "\xAE" "HEA 200\xAF");
    EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Guillemet_String(f, "x"), 0);
    fclose(f);
}

TEST(DelimitedString, KeepsSizeMinusOne)
{
    char buffer[5];
    FILE* f = Stream_Of("\n «abcdefg» rest");
    // Four characters and the terminator fill the five bytes; "efg" is read up to the closing »
    // and dropped.
    EXPECT_EQ(Read_Delimited_String(f, buffer, 5, 0xAE, 0xAF), 4);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(Rest_Of(f), " rest");
    fclose(f);

    f = Stream_Of("  (x y)");
    EXPECT_EQ(Read_Delimited_String(f, buffer, 5, '(', ')'), 3);
    EXPECT_STREQ(buffer, "x y");
    fclose(f);

    f = Stream_Of("x(y)");
    EXPECT_EQ(Read_Delimited_String(f, buffer, 5, '(', ')'), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Rest_Of(f), "(y)");
    // Unusable arguments give -1 here, so they differ from an empty text, which gives 0.
    EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 5, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited_String(f, nullptr, 5, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited_String(f, buffer, 0, '(', ')'), -1);
    fclose(f);

    EXPECT_EQ(Written_By([](FILE* f) { return Write_Delimited_String(f, nullptr, '<', '>'); }), "<>");
    EXPECT_EQ(Written_By([](FILE* f) { return Write_Delimited_String(f, "a b", '[', ']'); }), "[a b]");
    EXPECT_EQ(Write_Delimited_String(nullptr, "a", '[', ']'), 1);
}

TEST(TrimSpace, LeadingTrailingAndNothingLeft)
{
    struct { const char* text; int flags; const char* result; int length; } cases[] = {
        { " \t ab c \r\n", TRIM_LEADING | TRIM_TRAILING, "ab c", 4 },
        { " \t ab c \r\n", TRIM_LEADING, "ab c \r\n", 7 },
        { " \t ab c \r\n", TRIM_TRAILING, " \t ab c", 7 },
        { " \v\f ", TRIM_LEADING | TRIM_TRAILING, "", 0 },
        { "", TRIM_LEADING, "", 0 },
        { " x", 0, " x", 2 },
    };
    for (auto& c : cases) {
        char text[32];
        // Trim_Space changes the text in place, so it needs a writable copy of the literal.
        snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(Trim_Space(text, c.flags), c.length) << c.text;
        EXPECT_STREQ(text, c.result);
    }
    EXPECT_EQ(Trim_Space(nullptr, 3), 0);
}

TEST(CopyTrimPad, CutsTrimsAndPads)
{
    char d[8];
    // Trimming comes before padding: " ab " becomes "ab " and is then filled with blanks to size -
    // 1 = 5 characters.
    EXPECT_EQ(Copy_Trim_Pad(" ab ", d, 6, TRIM_LEADING | PAD_BLANKS), 5);
    EXPECT_STREQ(d, "ab   ");
    EXPECT_EQ(Copy_Trim_Pad("abcdefghij", d, 6, 0), 5);
    EXPECT_STREQ(d, "abcde");
    EXPECT_EQ(Copy_Trim_Pad("  ab  ", d, 8, TRIM_LEADING | TRIM_TRAILING), 2);
    EXPECT_STREQ(d, "ab");
    EXPECT_EQ(Copy_Trim_Pad(nullptr, d, 4, PAD_BLANKS), 3);
    EXPECT_STREQ(d, "   ");
    EXPECT_EQ(Copy_Trim_Pad(nullptr, d, 4, 0), 0);
    EXPECT_STREQ(d, "");
    EXPECT_EQ(Copy_Trim_Pad("ab", nullptr, 4, 0), 0);
    EXPECT_EQ(Copy_Trim_Pad("ab", d, 0, 0), 0);
}

TEST(FindTagLine, StopsAfterTheTagLine)
{
    for (const char* eol : { "\n", "\r\n" }) {
        std::string e = eol;
        /* The tag follows a line of three characters and carries text. */
        FILE* f = Stream_Of("abc" + e + "#EC3 rest of line" + e + "next" + e);
        EXPECT_EQ(Find_Tag_Line(f, "#EC3", 0), 1);
        char line[16];
        Read_Line(f, line, sizeof line);
        EXPECT_STREQ(line, "next");
        /* From the start again; without the flag the search goes on. */
        EXPECT_EQ(Find_Tag_Line(f, "#EC3", 0), 0);
        EXPECT_EQ(Find_Tag_Line(f, "#EC3", 1), 1);
        fclose(f);

        /* A short line never makes the next line be passed over. */
        f = Stream_Of("#E" + e + "#EC3" + e + "x");
        EXPECT_EQ(Find_Tag_Line(f, "#EC3", 1), 1);
        EXPECT_EQ(Rest_Of(f), "x");
        fclose(f);

        // The tag counts only at the very start of a line; even one leading blank rules it out.
        f = Stream_Of("x#EC3" + e + " #EC3" + e);
        EXPECT_EQ(Find_Tag_Line(f, "#EC3", 1), 0);
        fclose(f);
    }
    // A last line without a line end is still found.
    FILE* f = Stream_Of("#EC3");
    EXPECT_EQ(Find_Tag_Line(f, "#EC3", 1), 1);
    EXPECT_EQ(Find_Tag_Line(f, "", 1), 0);
    EXPECT_EQ(Find_Tag_Line(f, nullptr, 1), 0);
    fclose(f);
    EXPECT_EQ(Find_Tag_Line(nullptr, "#EC3", 1), 0);
}

TEST(FindTagLine, ComparesAtMost100Characters)
{
    std::string tag(100, 't');
    FILE* f = Stream_Of(tag + "x\nnext");
    // The tag has 104 characters and differs from the line from the 101st on, yet it matches
    // because only the first 100 count.
    EXPECT_EQ(Find_Tag_Line(f, (tag + "yyyy").c_str(), 1), 1);
    EXPECT_EQ(Rest_Of(f), "next");
    fclose(f);
}

TEST(ReadLine, KeepsSizeMinusOneAndDropsLineEnd)
{
    for (const char* eol : { "\n", "\r\n" }) {
        std::string e = eol;
        FILE* f = Stream_Of("abcdef" + e + e + "xy");
        char buffer[4];
        EXPECT_EQ(Read_Line(f, buffer, 4), 4);
        EXPECT_STREQ(buffer, "abc");
        EXPECT_EQ(Read_Line(f, buffer, 4), 1);
        EXPECT_STREQ(buffer, "");
        EXPECT_EQ(Read_Line(f, buffer, 4), 3);
        EXPECT_STREQ(buffer, "xy");
        EXPECT_EQ(Read_Line(f, buffer, 4), 1);
        fclose(f);
    }
    /* A '\r' not followed by '\n' is a character of the line. */
    FILE* f = Stream_Of("a\rb\n");
    char buffer[8];
    EXPECT_EQ(Read_Line(f, buffer, 8), 4);
    EXPECT_STREQ(buffer, "a\rb");
    fclose(f);
    EXPECT_EQ(Read_Line(nullptr, buffer, 8), 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Read_Line(nullptr, nullptr, 8), -1);
    EXPECT_EQ(Read_Line(nullptr, buffer, 0), -1);
}

TEST(SkipHelpers, WhiteAndLine)
{
    FILE* f = Stream_Of(" \t\n\rx");
    EXPECT_EQ(Skip_White(f), '\r');   /* a carriage return is not skipped */
    // Skip_Line returns what ended the line, and no '\n' follows the x.
    EXPECT_EQ(Skip_Line(f), EOF);
    fclose(f);
    f = Stream_Of("abc\r\ndef");
    EXPECT_EQ(Skip_Line(f), '\n');
    EXPECT_EQ(Rest_Of(f), "def");
    fclose(f);
}

}  // namespace
}  // namespace kwvlib_kwvtext_test

/*
 * Checks the registered table of stdio function pointers by running one temporary stream and one
 * text buffer through its slots. The stream steps build on each other: what is read back is what
 * the earlier writes and the pushed-back character left there.
 */
#include "kwvlib/kwvstdio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace kwvlib_kwvstdio_test {
namespace {

TEST(StdioTable, RegisteredWithTheHost)
{
    Register_Stdio_Table();
    ASSERT_EQ(KWV_STDIO_FCT, &PROGRAM_STDIO_TABLE);
    EXPECT_EQ(KWV_STDIO_FCT->count, 18);

    /* The formatted slots are the runtime's functions over our streams. */
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    // The count is 1 + 2 + 1 + 6 + 1 = 11, so ü has to be a single byte here.
    EXPECT_EQ(KWV_STDIO_FCT->fprintf_fn(f, " %d %s\n", 42, "Stütze"), 11);
    KWV_STDIO_FCT->fputs_fn("x", f);
    KWV_STDIO_FCT->fputc_fn('y', f);
    rewind(f);
    int number = 0;
    char word[16];
    EXPECT_EQ(KWV_STDIO_FCT->fscanf_fn(f, "%d %15s", &number, word), 2);
    EXPECT_EQ(number, 42);
    EXPECT_STREQ(word, "Stütze");
    EXPECT_EQ(KWV_STDIO_FCT->fgetc_fn(f), '\n');
    // The position is now before x, so the pushed-back z makes the next line "zxy".
    EXPECT_EQ(KWV_STDIO_FCT->ungetc_fn('z', f), 'z');
    char line[8];
    EXPECT_NE(KWV_STDIO_FCT->fgets_fn(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "zxy");
    EXPECT_EQ(KWV_STDIO_FCT->ferror_fn(f), 0);
    EXPECT_EQ(KWV_STDIO_FCT->fclose_fn(f), 0);

    char text[32];
    EXPECT_EQ(KWV_STDIO_FCT->sprintf_fn(text, "%.3f|%5s", 1.5, "ab"), 11);
    EXPECT_STREQ(text, "1.500|   ab");
    double value = 0;
    EXPECT_EQ(KWV_STDIO_FCT->sscanf_fn("2.25", "%lf", &value), 1);
    EXPECT_EQ(value, 2.25);

    /* fopen goes through the file layer: a drive path is refused. */
    EXPECT_EQ(KWV_STDIO_FCT->fopen_fn("C:\\x\\y.txt", "r"), nullptr);
}

}  // namespace
}  // namespace kwvlib_kwvstdio_test

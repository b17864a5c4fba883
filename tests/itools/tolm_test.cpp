#include "itools/tolm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

static std::string Stream_Text(FILE* f)
{
    std::string text;
    fflush(f);
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text += (char)c;
    return text;
}

TEST(PrintToStream, NullStreamIsSilent)
{
    EXPECT_EQ(Print_to_Stream(nullptr, "%d %s\n", 12, "abc"), 0);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Print_to_Stream(f, "%d %s\n", 12, "abc"), 7);
    EXPECT_EQ(Stream_Text(f), "12 abc\n");
    fclose(f);
}

TEST(PrintConsoleDebug, WritesOnlyWhileSwitchedOn)
{
    testing::internal::CaptureStdout();
    Print_Console_Debug("a%d", 1);
    Set_Console_Output(0);
    Print_Console_Debug("b%d", 2);
    Print_Console("c%d", 3);
    Set_Console_Output(1);
    Print_Console_Debug("d");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1c3d");
}

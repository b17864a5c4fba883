/*
 * Checks the error list kept in a temporary stream, the message boxes for file errors, and the
 * reading and writing of text fields between guillemets. Results are compared byte by byte, either
 * as stream contents or as calls and messages recorded by the test platform.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formkit/posfile.h"
#include "platform/testhooks.h"
#include "support/stream_text.h"

namespace formkit_errlist_test {
namespace {

namespace {

// Compares the whole recorded text, arguments included.
bool Called(const std::string& call)
{
    for (const std::string& c : kwvtest::Calls())
        if (c == call)
            return true;
    return false;
}

} // namespace

TEST(ErrorList, CollectsCopiesAndShows)
{
    kwvtest::Reset();

    FILE* list = tmpfile();
    ASSERT_NE(list, nullptr);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", list);
    EXPECT_EQ(Add_Error_Line(list, 7, "Blechdicke fehlt"), 7);
    // The code comes back unchanged even without a list, so a caller can report and return in one
    // step.
    EXPECT_EQ(Add_Error_Line(nullptr, 3, "x"), 3);
    Add_Error_Line(list, 0, "zweite Zeile");

    FILE* out = tmpfile();
    EXPECT_EQ(Copy_Error_List(out, list), 0);
    EXPECT_EQ(Stream_Text(out), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blechdicke fehlt\n zweite Zeile\n"
                                "#END_OF_TEXT\n");
    fclose(out);

    out = tmpfile();
    // With no list to copy, the note and the end mark are still written.
    EXPECT_EQ(Copy_Error_List_With_Note(out, nullptr), 0);
    // The literal is split because a hex escape would take the following b as another digit.
    EXPECT_EQ(Stream_Text(out), " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n");
    fclose(out);

    EXPECT_EQ(Copy_Error_List(nullptr, list), 1);
    EXPECT_EQ(Copy_Error_List_With_Note(nullptr, list), 1);

    /* showing ends the list and hands all its lines to the viewer */
    Show_Error_List(list);
    // Six lines are three of header, two messages and the end mark.
    EXPECT_TRUE(Called("PRLTablePropSheet(Fehlermeldungen,0,6)"));
    fclose(list);
}

TEST(FileErrorBoxes, CodesAndLines)
{
    struct BoxCase { int (*box)(void); int code; const char* line; };
    const BoxCase cases[] = {
        { Read_Error_Box, 101, "Lesefehler !!!" },
        { Write_Error_Box, 102, "Schreibfehler !!!" },
        { Data_Error_Box, 103, "Datenfehler !!!" },
    };
    for (const BoxCase& c : cases) {
        kwvtest::Reset();
        EXPECT_EQ(c.box(), c.code);
        ASSERT_EQ(kwvtest::Messages().size(), 1u);
        ASSERT_EQ(kwvtest::Messages()[0].lines.size(), 1u);
        EXPECT_EQ(kwvtest::Messages()[0].lines[0], c.line);
    }
    kwvtest::Reset();
}

TEST(GuillemetField, ReadAndWrite)
{
    FILE* fp = tmpfile();
    EXPECT_EQ(Write_Guillemet_Line(fp, "Deutschland"), 0);
    EXPECT_EQ(Stream_Text(fp), "\xAE" "Deutschland\xAF\n");
    char buffer[101];
    // C requires repositioning between writing and reading on the same stream.
    rewind(fp);
    EXPECT_EQ(Read_Guillemet_Field(fp, buffer), 0);
    EXPECT_STREQ(buffer, "Deutschland");
    EXPECT_EQ(Read_Guillemet_Field(fp, buffer), 1);      /* end of file */
    EXPECT_EQ(Write_Guillemet_Line(fp, nullptr), 1);
    fclose(fp);

    fp = tmpfile();
    // Text without an opening guillemet counts as a failed read.
    fputs("  Name", fp);
    rewind(fp);
    EXPECT_EQ(Read_Guillemet_Field(fp, buffer), 1);
    fclose(fp);
}

}  // namespace
}  // namespace formkit_errlist_test

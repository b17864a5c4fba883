#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "formkit/posfile.h"
#include "kwvlib/kwvfile.h"
#include "platform/testhooks.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/stream_text.h"

namespace formkit_errlist_test {
namespace {

namespace fs = std::filesystem;

namespace {

std::string Make_Test_Dir()
{
    const char* temp = getenv("TEMP");
    std::string base = (temp && temp[0]) ? temp : fs::temp_directory_path().string();
    std::string dir = base + "/errlist_XXXXXX";
    if (!mkdtemp(&dir[0]))
        return "";
    return dir;
}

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
    std::string dir = Make_Test_Dir();
    ASSERT_FALSE(dir.empty());
    Set_File_Prefix((dir + "/POS1").c_str());
    kwvtest::Reset();

    FILE* list = Open_Error_List("_01.ERR");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(fs::exists(dir + "/POS1_01.ERR"));
    EXPECT_EQ(Add_Error_Line(list, 7, "Blechdicke fehlt"), 7);
    EXPECT_EQ(Add_Error_Line(nullptr, 3, "x"), 3);
    Add_Error_Line(list, 0, "zweite Zeile");

    FILE* out = tmpfile();
    EXPECT_EQ(Copy_Error_List(out, list), 0);
    EXPECT_EQ(Stream_Text(out), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blechdicke fehlt\n zweite Zeile\n"
                                "#END_OF_TEXT\n");
    fclose(out);

    out = tmpfile();
    EXPECT_EQ(Copy_Error_List_With_Note(out, nullptr), 0);
    EXPECT_EQ(Stream_Text(out), " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n");
    fclose(out);

    EXPECT_EQ(Copy_Error_List(nullptr, list), 1);
    EXPECT_EQ(Copy_Error_List_With_Note(nullptr, list), 1);

    /* showing ends the list and hands all its lines to the viewer */
    Show_Error_List(list);
    EXPECT_TRUE(Called("PRLTablePropSheet(Fehlermeldungen,0,6)"));
    fclose(list);
    fs::remove_all(dir);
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

TEST(PositionPrintList, OpensWithTheContentsEntry)
{
    std::string dir = Make_Test_Dir();
    Set_File_Prefix((dir + "/POS1").c_str());
    snprintf(PRINT_SUFFIX, sizeof PRINT_SUFFIX, "_02.PRL");
    FILE* s = Open_Position_Print_List("A1", "Stuetze", 0);
    ASSERT_NE(s, nullptr);
    fclose(s);
    FILE* fp = fopen((dir + "/POS1_02.PRL").c_str(), "r");
    ASSERT_NE(fp, nullptr);
    std::string text = Stream_Text(fp);
    fclose(fp);
    EXPECT_EQ(text.rfind("#NEWPAGE\n", 0), 0u);
    EXPECT_NE(text.find("#CONTENTS\n POS. A1: Stuetze\n"), std::string::npos);
    fs::remove_all(dir);
}

TEST(GuillemetField, ReadAndWrite)
{
    FILE* fp = tmpfile();
    EXPECT_EQ(Write_Guillemet_Line(fp, "Deutschland"), 0);
    EXPECT_EQ(Stream_Text(fp), "\xAE" "Deutschland\xAF\n");
    char buffer[101];
    rewind(fp);
    EXPECT_EQ(Read_Guillemet_Field(fp, buffer), 0);
    EXPECT_STREQ(buffer, "Deutschland");
    EXPECT_EQ(Read_Guillemet_Field(fp, buffer), 1);      /* end of file */
    EXPECT_EQ(Write_Guillemet_Line(fp, nullptr), 1);
    fclose(fp);

    fp = tmpfile();
    fputs("  Name", fp);
    rewind(fp);
    EXPECT_EQ(Read_Guillemet_Field(fp, buffer), 1);
    fclose(fp);
}

}  // namespace
}  // namespace formkit_errlist_test

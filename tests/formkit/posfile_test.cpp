#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../platform/other_user.h"
#include "formkit/posfile.h"

namespace formkit_posfile_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* A unique folder under TEMP for the files of one test. */
std::string Make_Test_Dir()
{
    const char* temp = getenv("TEMP");
    std::string base = (temp && temp[0]) ? temp : fs::temp_directory_path().string();
    std::string pattern = base + "/posfile_XXXXXX";
    std::string dir = pattern;
    if (!mkdtemp(&dir[0]))
        return "";
    return dir;
}

void Write_File(const std::string& path, const std::string& content)
{
    FILE* fp = fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    fwrite(content.data(), 1, content.size(), fp);
    fclose(fp);
}

struct PositionCase {
    const char* content;
    int result;
    const char* code;
    const char* name;
};

const PositionCase CASES[] = {
    { "A01:Hallenstuetze1\n", 0, "A01", "Hallenstuetze1" },
    { "A01:Hallenstuetze1", 0, "A01", "Hallenstuetze1" },
    { "POS12345678\n", 0, "POS123", "" },
    { "Kopf\nPOS12345678901\nRahmenecke Achse 3\n", 0, "POS123", "Rahmenecke Achse 3" },
    { "Kopf\nB2\n"
      "12345678901234567890123456789012345678901234567890123456789012345678901234567890\n",
      0, "B2", "12345678901234567890123456789012345678901234567890" },
    { "ABCDEFGH:Name\n", 0, "ABCDEF", "Name" },
    { "Kopf\nB2\n", 1, "B2", "" },
    { "", 1, "", "" },
};

} // namespace

TEST(PositionFile, LayoutsWithLfAndCrlf)
{
    std::string dir = Make_Test_Dir();
    ASSERT_FALSE(dir.empty());
    for (const PositionCase& c : CASES) {
        std::string lf = c.content;
        std::string crlf;
        for (char ch : lf) {
            if (ch == '\n')
                crlf += '\r';
            crlf += ch;
        }
        for (const std::string& content : { lf, crlf }) {
            std::string path = dir + "/KNOT_03.TXT";
            Write_File(path, content);
            EXPECT_EQ(Read_Position_File(path.c_str()), c.result) << content;
            EXPECT_STREQ(POSITION_TITLE.code, c.code) << content;
            EXPECT_STREQ(POSITION_TITLE.name, c.name) << content;
        }
    }
    fs::remove_all(dir);
}

TEST(PositionFile, NameFromFirstFourCharactersOfTheIdentifier)
{
    std::string dir = Make_Test_Dir();
    ASSERT_FALSE(dir.empty());
    fs::path old = fs::current_path();
    fs::current_path(dir);
    snprintf(POSITION_FILE_SUFFIX, sizeof POSITION_FILE_SUFFIX, "_%02d.TXT", 3);

    Write_File("KNOT_03.TXT", "A01:Hallenstuetze1\n");
    EXPECT_EQ(Read_Position_Title("KNOTEN1"), 0);
    EXPECT_STREQ(POSITION_TITLE.code, "A01");
    EXPECT_STREQ(POSITION_TITLE.name, "Hallenstuetze1");

    Write_File("AB_03.TXT", "X:kurz\n");
    EXPECT_EQ(Read_Position_Title("AB"), 0);
    EXPECT_STREQ(POSITION_TITLE.name, "kurz");

    EXPECT_EQ(Read_Position_Title("NONE1"), 1);
    EXPECT_STREQ(POSITION_TITLE.code, "");
    EXPECT_STREQ(POSITION_TITLE.name, "");

    fs::current_path(old);
    fs::remove_all(dir);
}

/* A pipe or a folder under the position file's name is not read (a pipe
   would hold the start for good): one line names it, and the run goes on
   without code and name as for a missing file, which says nothing. */
TEST(PositionFile, SomethingElseOfItsNameIsNamedAndNotRead)
{
    std::string dir = Make_Test_Dir();
    ASSERT_FALSE(dir.empty());
    const std::string fifo = dir + "/KNOT_03.TXT", folder = dir + "/ABCD_03.TXT", none = dir + "/NONE_03.TXT";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    struct Case {
        std::string path, said;
    };
    const Case cases[] = {
        {fifo, "Positionsdatei nicht lesbar: " + fifo + " ist keine gewöhnliche Datei\n"},
        {folder, "Positionsdatei nicht lesbar: " + folder + " ist ein Ordner\n"},
        {none, ""},
    };
    for (const Case& c : cases) {
        snprintf(POSITION_TITLE.code, sizeof POSITION_TITLE.code, "OLD");
        snprintf(POSITION_TITLE.name, sizeof POSITION_TITLE.name, "alt");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Position_File(c.path.c_str()), 1) << c.path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_STREQ(POSITION_TITLE.code, "") << c.path;
        EXPECT_STREQ(POSITION_TITLE.name, "") << c.path;
    }
    fs::remove_all(dir);
}

/* Another user's link at the position file's name (to a file of the
   user's he may not read) is not read: its first lines would stand in the
   print list's head. Code and name stay empty, one line names his link,
   and the refusal is kept for the start-up, which refuses the item. A
   link of the user's own is read as ever. */
TEST(PositionFile, AnotherUsersLinkIsNotRead)
{
    for (const bool others : {true, false}) {
        SCOPED_TRACE(others ? "another user's link" : "a link of the user's own");
        Other_User_Guard guard;
        std::string dir = Make_Test_Dir();
        ASSERT_FALSE(dir.empty());
        Write_File(dir + "/wichtig.txt", "Zugang\nGeheim\n123\n");
        const std::string link = dir + "/K15_01.TXT";
        ASSERT_EQ(symlink((dir + "/wichtig.txt").c_str(), link.c_str()), 0);
        if (others) {
            ASSERT_TRUE(Make_Others(link));
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Position_File(link.c_str()), others ? 1 : 0);
        const std::string said = testing::internal::GetCapturedStderr();
        kwvtest::Set_User_Id(-1);
        if (others) {
            const std::string words = "die Verkn\x81pfung " + link + " geh\x94rt dem Benutzer " + Owner_Name(link) +
                                      ", sie wird nicht verfolgt";
            EXPECT_STREQ(POSITION_TITLE.code, "");
            EXPECT_STREQ(POSITION_TITLE.name, "");
            EXPECT_EQ(said, "Positionsdatei nicht lesbar: " + words + "\n");
            ASSERT_NE(Position_File_Refusal(), nullptr);
            EXPECT_EQ(std::string(Position_File_Refusal()), words);
        } else {
            EXPECT_STREQ(POSITION_TITLE.code, "Geheim");
            EXPECT_EQ(said, "");
            EXPECT_EQ(Position_File_Refusal(), nullptr);
        }
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace formkit_posfile_test

/*
 * Checks the file layer, which builds file names from one stored prefix plus a suffix, opens,
 * copies, renames and removes the files so named, hands out temporary files and reads numbers from
 * streams. The prefix outlives the call that sets it, so a test that sets it drops it again itself
 * or leaves that to the fixture. Tests that touch named files work in a folder made before and
 * deleted after each of them. The number readers need neither prefix nor folder and run on
 * anonymous temporary streams.
 */
#include "kwvlib/kwvfile.h"

#include "platform/testhooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kwvlib_kwvfile_test {
namespace {

namespace fs = std::filesystem;

/* A folder of its own for each test (tests run in parallel). */
class FileFixture : public testing::Test {
protected:
    fs::path folder;

    // The name joins the test's name and a random number, so two processes running the same test
    // at once do not share a folder. An empty TEMP counts as unset.
    void SetUp() override
    {
        kwvtest::Reset();
        const char* temp = getenv("TEMP");
        fs::path base = temp && *temp ? fs::path(temp) : fs::temp_directory_path();
        std::random_device random;
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        folder = base / (std::string("kwvfile_") + info->name() + "_" + std::to_string(random()));
        fs::create_directories(folder);
    }

    void TearDown() override
    {
        // Without this the next test in the same process would start with a prefix that points
        // into a deleted folder.
        Set_File_Prefix(nullptr);
        kwvtest::Reset();
        std::error_code error;
        // The overload with an error code reports a failed deletion there instead of throwing
        // filesystem_error out of the teardown.
        fs::remove_all(folder, error);
    }

    std::string In_Folder(const std::string& name) const { return (folder / name).string(); }

    void Write_File(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps "\n" a single byte on Windows too. The stream is a temporary, so the
        // file is closed when the statement ends, before the test opens it by name.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

TEST(FilePrefix, FolderOfThePrefix)
{
    std::string here = fs::current_path().string();
    // The folder is the part before the last slash or backslash, without that separator, so
    // "\\ABC" gives "". A colon ends the folder only if no slash follows, and it is kept: "D:ABC"
    // gives "D:", but in "D:\\x:y\\ABC" the second colon is just part of the folder. With no
    // separator at all, or null, the current directory is the answer.
    struct { const char* path; std::string folder; } cases[] = {
        { "C:\\work\\pos\\ABC12", "C:\\work\\pos" },
        { "D:ABC", "D:" },
        { "D:\\x:y\\ABC", "D:\\x:y" },
        { "work/pos/ABC12", "work/pos" },
        { "\\ABC", "" },
        { "ABC12", here },
        { nullptr, here },
    };
    for (auto& c : cases) {
        const char* stored = Set_File_Prefix(c.path);
        EXPECT_STREQ(stored, c.path ? c.path : "");
        EXPECT_STREQ(Get_File_Prefix(), stored);
        EXPECT_EQ(std::string(Get_File_Prefix_Dir()), c.folder) << (c.path ? c.path : "null");
    }
    // An overlong prefix is cut, not refused: of 300 characters 260 stay.
    std::string long_prefix(300, 'p');
    Set_File_Prefix(long_prefix.c_str());
    EXPECT_EQ(std::string(Get_File_Prefix()), std::string(260, 'p'));
    Set_File_Prefix(nullptr);
}

TEST(FilePrefix, BuiltNamesMustFit)
{
    Set_File_Prefix("ABC");
    char buffer[16];
    // The size includes the terminating zero: "ABC_01.INP" has 10 characters and needs 11. With 10
    // the call returns null but leaves the cut text in the buffer, so a caller must test the
    // result and not the contents.
    EXPECT_EQ(Build_Prefixed_Path(buffer, "_01.INP", 10), nullptr);
    EXPECT_STREQ(buffer, "ABC_01.IN");
    EXPECT_EQ(Build_Prefixed_Path(buffer, "_01.INP", 11), buffer);
    EXPECT_STREQ(buffer, "ABC_01.INP");
    EXPECT_EQ(Build_Prefixed_Path(buffer, nullptr, 11), buffer);
    EXPECT_STREQ(buffer, "ABC");
    EXPECT_EQ(Build_Prefixed_Path(nullptr, "_01.INP", 11), nullptr);
    EXPECT_STREQ(Get_Prefixed_Path("_02.PRL"), "ABC_02.PRL");

    /* 255 + 5 = 260 characters fit, 255 + 6 do not. */
    std::string prefix(255, 'q');
    // Each function reports a name that does not fit with its own failure value: null, 0, 1 for
    // Remove_Prefixed_File, where 0 means success, and -1 for Remove_Prefixed_Files, where 0 means
    // that nothing matched.
    Set_File_Prefix(prefix.c_str());
    EXPECT_NE(Get_Prefixed_Path("_1.IN"), nullptr);
    EXPECT_EQ(Get_Prefixed_Path("_1.INP"), nullptr);
    EXPECT_EQ(Open_Prefixed_File("_1.INP", "w"), nullptr);
    EXPECT_EQ(Prefixed_File_Exists("_1.INP"), 0);
    EXPECT_EQ(Remove_Prefixed_File("_1.INP"), 1);
    EXPECT_EQ(Rename_Prefixed_File("_1.IN", "_1.INP"), 0);
    EXPECT_EQ(Copy_Prefixed_File("_1.IN", "_1.INP", 0), 0);
    EXPECT_EQ(Remove_Prefixed_Files("_1.INP"), -1);
    Set_File_Prefix(nullptr);
}

TEST_F(FileFixture, OpensThroughHostPaths)
{
    /* A Windows-style prefix with backslashes, and a name on disk in other
       case: both are found by the file layer. */
    Write_File("abc12_01.inp", " 7\n");
    std::string prefix = folder.string() + "\\ABC12";
    Set_File_Prefix(prefix.c_str());
    FILE* f = Open_Prefixed_File("_01.INP", "r");
    ASSERT_NE(f, nullptr);
    int version = 0;
    EXPECT_EQ(fscanf(f, "%d", &version), 1);
    EXPECT_EQ(version, 7);
    fclose(f);
    EXPECT_EQ(Open_Prefixed_File("_02.INP", "r"), nullptr);

    // No file of this name exists in other case, so the new one takes the spelling of prefix and
    // suffix, and the backslash acts as a separator instead of becoming part of the name.
    f = Open_Prefixed_File("_01.PRL", "w");
    ASSERT_NE(f, nullptr);
    fputs("x\n", f);
    fclose(f);
    EXPECT_TRUE(fs::exists(folder / "ABC12_01.PRL"));

    /* A drive letter is refused like a missing file. */
    Set_File_Prefix("C:\\work\\ABC12");
    EXPECT_EQ(Open_Prefixed_File("_01.INP", "r"), nullptr);
}

TEST_F(FileFixture, ExistsRemoveRenameCopy)
{
    Set_File_Prefix((folder / "POS").string().c_str());
    Write_File("POS_01.INP", "data");
    EXPECT_EQ(Prefixed_File_Exists("_01.INP"), 1);
    EXPECT_EQ(Prefixed_File_Exists("_02.INP"), 0);

    EXPECT_EQ(Rename_Prefixed_File("_01.INP", "_01.BAK"), 1);
    EXPECT_FALSE(fs::exists(folder / "POS_01.INP"));
    EXPECT_TRUE(fs::exists(folder / "POS_01.BAK"));
    EXPECT_EQ(Rename_Prefixed_File("_01.INP", "_01.BAK"), 0);

    EXPECT_EQ(Copy_Prefixed_File("_01.BAK", "_01.INP", 0), 1);
    EXPECT_TRUE(fs::exists(folder / "POS_01.INP"));
    EXPECT_TRUE(fs::exists(folder / "POS_01.BAK"));

    // Here 0 is success and 1 is failure, the reverse of the rename and copy results above.
    EXPECT_EQ(Remove_Prefixed_File("_01.BAK"), 0);
    EXPECT_FALSE(fs::exists(folder / "POS_01.BAK"));
    EXPECT_EQ(Remove_Prefixed_File("_01.BAK"), 1);
}

TEST_F(FileFixture, RemovesEveryMatchingFile)
{
    Write_File("POS_01.TMP", "a");
    Write_File("POS_02.TMP", "b");
    Write_File("POS_01.INP", "c");
    Set_File_Prefix((folder / "POS").string().c_str());
    // The wildcard stands in the suffix and is matched behind the prefix. The result counts the
    // removed files, so a second run gives 0.
    EXPECT_EQ(Remove_Prefixed_Files("_*.TMP"), 2);
    EXPECT_FALSE(fs::exists(folder / "POS_01.TMP"));
    EXPECT_FALSE(fs::exists(folder / "POS_02.TMP"));
    EXPECT_TRUE(fs::exists(folder / "POS_01.INP"));
    EXPECT_EQ(Remove_Prefixed_Files("_*.TMP"), 0);
}

TEST_F(FileFixture, TemporaryFilesAreUniqueAndKept)
{
    kwvtest::Set_Env("TEMP", folder.string().c_str());
    char first[KWV_TEMP_NAME_SIZE];
    char second[KWV_TEMP_NAME_SIZE];
    ASSERT_EQ(Make_Temp_File_Name(first), first);
    ASSERT_EQ(Make_Temp_File_Name(second), second);
    EXPECT_STRNE(first, second);
    /* The file is created and kept, so its name cannot be taken meanwhile. */
    EXPECT_TRUE(fs::exists(first));
    EXPECT_EQ(fs::path(first).parent_path(), folder);
    // A search with rfind from position 0 can match only at the start, so 0 means that the name
    // begins with this text.
    EXPECT_EQ(fs::path(first).filename().string().rfind("KWV", 0), 0u);
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);

    /* Without TEMP: the system's temporary folder and the prefix "KWV_". */
    kwvtest::Set_Env("TEMP", nullptr);
    ASSERT_EQ(Make_Temp_File_Name(first), first);
    EXPECT_EQ(fs::path(first).filename().string().rfind("KWV_", 0), 0u);
    EXPECT_TRUE(fs::exists(first));
    // This file lies outside the test's folder, so the teardown would leave it behind.
    fs::remove(first);
}

TEST_F(FileFixture, FiveTemporaryFilesAtOnce)
{
    kwvtest::Set_Env("TEMP", folder.string().c_str());
    FILE* open[KWV_TEMP_SLOTS];
    for (FILE*& f : open) {
        f = Open_Temp_File("w+");
        ASSERT_NE(f, nullptr);
    }
    // With all slots taken the call fails and creates nothing: the folder still holds five files.
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);

    // Closing also deletes the file and frees its slot, which the next open can use.
    EXPECT_EQ(Close_Temp_File(open[2]), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
    open[2] = Open_Temp_File("w+");
    EXPECT_NE(open[2], nullptr);

    // A stream that did not come from Open_Temp_File is refused with 0, and closing it stays with
    // the caller.
    FILE* foreign = tmpfile();
    EXPECT_EQ(Close_Temp_File(foreign), 0);
    fclose(foreign);
    EXPECT_EQ(Close_Temp_File(nullptr), 0);

    for (FILE* f : open)
        EXPECT_EQ(Close_Temp_File(f), 1);
    EXPECT_TRUE(fs::is_empty(folder));
}

// Rewinding is also what C requires between writing to a stream and reading from it. The caller
// closes the stream, which deletes the file.
static FILE* Stream_Of(const std::string& bytes)
{
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

TEST(NumberLines, DoublesStopAtFirstWord)
{
    FILE* f = Stream_Of("1.5 2.5 abc 4\n-3e2\t7\r\n");
    double v[4] = { 9, 9, 9, 9 };
    // The result says that a line was read, not how many numbers it held. "abc" ends the
    // conversion after two values, the other targets are set to 0, and the 4 behind it is lost
    // with the line.
    EXPECT_EQ(Read_Double_Line(f, v, 4), 1);
    EXPECT_EQ(v[0], 1.5);
    EXPECT_EQ(v[1], 2.5);
    EXPECT_EQ(v[2], 0.0);
    EXPECT_EQ(v[3], 0.0);
    EXPECT_EQ(Read_Double_Line(f, v, 2), 1);
    EXPECT_EQ(v[0], -300.0);
    EXPECT_EQ(v[1], 7.0);
    v[0] = v[1] = 9;
    // At the end of the stream the targets are still zeroed, so old values cannot pass for read
    // ones.
    EXPECT_EQ(Read_Double_Line(f, v, 2), 0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 0.0);
    fclose(f);
    v[0] = 9;
    EXPECT_EQ(Read_Double_Line(nullptr, v, 1), 0);
    EXPECT_EQ(v[0], 0.0);
}

TEST(NumberLines, LongLineLeavesItsRestForTheNextRead)
{
    /* 199 characters are one read; the rest begins the next. */
    std::string line = std::string(197, ' ') + "1 2 3\n";
    // 197 blanks, the "1" and one more blank make up the 199 characters, so the first read finds
    // only 1 and "2 3" is taken as a line of its own.
    FILE* f = Stream_Of(line);
    double v[2];
    EXPECT_EQ(Read_Double_Line(f, v, 2), 1);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(Read_Double_Line(f, v, 2), 1);
    EXPECT_EQ(v[0], 2.0);
    EXPECT_EQ(v[1], 3.0);
    fclose(f);
}

TEST(NumberLines, IntegersInTheSenseOfPercentI)
{
    // A leading 0 means octal and 0x hexadecimal, so "010" is 8. The 12 exceeds the count of three
    // and is dropped with its line.
    FILE* f = Stream_Of("010 0x10 -7 12\n5\n");
    int v[3];
    EXPECT_EQ(Read_Int_Line(f, v, 3), 1);
    EXPECT_EQ(v[0], 8);
    EXPECT_EQ(v[1], 16);
    EXPECT_EQ(v[2], -7);
    EXPECT_EQ(Read_Int_Line(f, v, 0), 1);   /* reads the line, converts nothing */
    EXPECT_EQ(Read_Int_Line(f, v, 1), 0);
    EXPECT_EQ(v[0], 0);
    fclose(f);
}

TEST(NumberLines, ValuesRegardlessOfLines)
{
    FILE* f = Stream_Of(" 1.5\n2\n\n 3 x 4");
    double d[5];
    // Here the result is the number of values converted, and line ends are mere white space; "x"
    // stops the reading after three, and the remaining targets become 0.
    EXPECT_EQ(Read_Doubles(f, d, 5), 3);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[2], 3.0);
    EXPECT_EQ(d[3], 0.0);
    EXPECT_EQ(d[4], 0.0);
    fclose(f);

    f = Stream_Of("010\n0x1F 3");
    int i[2];
    EXPECT_EQ(Read_Ints(f, i, 2), 2);
    EXPECT_EQ(i[0], 8);
    EXPECT_EQ(i[1], 31);
    EXPECT_EQ(Read_Ints(f, i, 0), 0);
    EXPECT_EQ(Read_Ints(nullptr, i, 2), 0);
    fclose(f);
}

}  // namespace
}  // namespace kwvlib_kwvfile_test

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "formkit/comment_editor.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"

#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/vodudiredu.h"

namespace formkit_comment_editor_test {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* name;
    int valid;
};

static const NameCase NAMES[] = {
    {".", 0},      {"..", 0},     {"a:b", 0},    {"a/b", 0},    {"a\\b", 0},  {"a*", 0},
    {"a?", 0},     {"\"a\"", 0},  {"<a", 0},     {"a>", 0},     {"a|b", 0},
    {".x", 1},     {"a..b", 1},   {"...", 1},    {"", 1},       {"Stütze 1.INP", 1},
};

TEST(FileName, RefusesDotsAndReservedCharacters)
{
    kwvtest::Reset();
    for (const NameCase& c : NAMES)
        EXPECT_EQ(Is_Valid_File_Name(c.name, 0), c.valid) << c.name;
    EXPECT_TRUE(kwvtest::Messages().empty());
}

TEST(FileName, MessageSaysWhy)
{
    kwvtest::Reset();
    EXPECT_EQ(Is_Valid_File_Name("..", 1), 0);
    EXPECT_EQ(Is_Valid_File_Name("a:b", 1), 0);
    EXPECT_EQ(Is_Valid_File_Name("ab", 1), 1);
    ASSERT_EQ(kwvtest::Messages().size(), 2u);
    EXPECT_EQ(kwvtest::Messages()[0].lines.at(0), "Eine Datei darf weder '.' noch '..' hei\xE1" "en!");
    EXPECT_EQ(kwvtest::Messages()[1].lines.at(0),
              "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    kwvtest::Reset();
}

TEST(Apostrophes, BecomeAcuteAccentsInABoundedCopy)
{
    EXPECT_STREQ(Replace_Apostrophes("it's 'a'"), "it\xB4s \xB4" "a\xB4");
    EXPECT_STREQ(Replace_Apostrophes(nullptr), "");
    std::string long_text(600, '\'');
    const char* r = Replace_Apostrophes(long_text.c_str());
    EXPECT_EQ(std::string(r), std::string(511, '\xB4'));
}

/* ---- Unpacking ---- */

namespace {

std::string Make_Dir(const char* tag)
{
    const char* temp = getenv("TEMP");
    std::string base = temp && temp[0] ? temp : "/tmp";
    fs::create_directories(base);
    std::string dir = base + "/" + tag + "_XXXXXX";
    return mkdtemp(&dir[0]) ? dir : "";
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* A stand-in packer that reports its arguments, one a line, and fails when
   asked to by its first file name. */
void Write_Packer(const std::string& exec)
{
    std::ofstream out(exec + "/7za");
    out << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n"
           "[ \"$3\" = fail ] || [ \"$4\" = fail ] && exit 2\nexit 0\n";
    out.close();
    fs::permissions(exec + "/7za", fs::perms::owner_all);
}

}

class Unpack : public ::testing::Test {
protected:
    std::string root, exec, temp, target, archive;
    void SetUp() override
    {
        kwvtest::Reset();
        root = Make_Dir("unpack");
        ASSERT_FALSE(root.empty());
        exec = root + "/exec";
        temp = root + "/temp";
        target = root + "/out dir";
        archive = root + "/k 1.7z";
        fs::create_directories(exec);
        fs::create_directories(temp);
        fs::create_directories(target);
        std::ofstream(archive) << "x";
        Write_Packer(exec);
        kwvtest::Set_Env("EXEC", exec.c_str());
        kwvtest::Set_Env("TEMP", temp.c_str());
    }
    void TearDown() override
    {
        kwvtest::Reset();
        fs::remove_all(root);
    }
};

/* Every name reaches the packer as one argument, never through a shell:
   blanks in folders and a ';' in a name change nothing. */
TEST_F(Unpack, ArgumentsReachThePackerAsGiven)
{
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "a.INP  b;rm.TXT", target.c_str()), UNPACK_OK);
    std::string expected = "[e]\n[" + archive + "]\n[a.INP]\n[b;rm.TXT]\n[-o" + target + "]\n[-y]\n";
    EXPECT_EQ(Read(temp + "/7zprot.txt"), expected);
}

TEST_F(Unpack, ResultCodes)
{
    EXPECT_EQ(Unpack_Component_Archive((root + "/none.7z").c_str(), "a", target.c_str()), UNPACK_NO_ARCHIVE);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "a", (root + "/none").c_str()), UNPACK_NO_TARGET);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "fail", target.c_str()), UNPACK_FAILED);
    kwvtest::Set_Env("TEMP", nullptr);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "a", target.c_str()), UNPACK_NO_TEMP);
    kwvtest::Set_Env("EXEC", nullptr);
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "a", target.c_str()), UNPACK_NO_EXEC);
    kwvtest::Set_Env("EXEC", (root + "/nothing").c_str());
    kwvtest::Set_Env("TEMP", temp.c_str());
    EXPECT_EQ(Unpack_Component_Archive(archive.c_str(), "a", target.c_str()), UNPACK_FAILED);
}

/* ---- The editor ---- */

namespace {

/* The editor on a 1280 x 1024 screen: 600 x 400 around the centre, its view
   from (345, 346); the text box from view (5, 60), the picture buttons at
   view x 480, 520 and 560, y 15. */
const std::string IN_BOX = "click 352 415\n";          /* before the first character */
const std::string LEAVE_BOX = "click 360 360\n";
const std::string CANCEL = "click 840 380\n";
const std::string HELP = "click 880 380\n";
const std::string CONFIRM = "click 920 380\n";

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Fresh_Headless_Sheets(), 0);
    }
    void TearDown() override { kwvtest::Reset(); }
    static std::string Type(const char* text)
    {
        std::string s = IN_BOX;
        for (const char* p = text; *p; p++)
            s += *p == '\n' ? std::string("key enter\n")
                 : *p == ' ' ? std::string("key 32\n") : std::string("key ") + *p + "\n";
        return s + LEAVE_BOX;
    }
};

}

/* Cancel, and the window's close button, give back the old text even after
   typing. */
TEST_F(Editor, CancelAndCloseKeepTheOldText)
{
    char* old = Strdup_Tracked(__FILE__, __LINE__, "null", "alt\n");
    kwvtest::Push_Script(Type("neu") + CANCEL);
    EXPECT_EQ(Edit_User_Comment(old, "Vorbemerkungen"), old);
    kwvtest::Push_Script(Type("neu") + "close\n");
    EXPECT_EQ(Edit_User_Comment(old, "Vorbemerkungen"), old);
    EXPECT_STREQ(old, "alt\n");
    EXPECT_EQ(Edit_User_Comment(nullptr, "x") , nullptr);      /* the script ended: closed */
    Free_Tracked(__FILE__, __LINE__, "null", old);
}

/* Every way out but the confirm button, taken straight from the typing
   (no click beside the box first), closes the editor at once and gives
   back the old text: the keys and the click after it (a "z" and the
   confirm button) must find the editor gone. */
TEST_F(Editor, EveryWayOutButConfirmLeavesAtOnceWithTheOldText)
{
    struct Road {
        const char* name;
        std::string leave;
    };
    const Road ROADS[] = {
        {"the red cross", CANCEL},
        {"Esc", "key esc\n"},
        {"the close box of the title bar", "click 929 321\n"},
        {"the window's close button", "close\n"},
    };
    for (const Road& r : ROADS) {
        ASSERT_EQ(Fresh_Headless_Sheets(), 0);
        char* old = Strdup_Tracked(__FILE__, __LINE__, "null", "alt\n");
        kwvtest::Push_Script(IN_BOX + "key n\nkey e\nkey u\n" + r.leave + "key z\n" + CONFIRM);
        char* got = Edit_User_Comment(old, "Vorbemerkungen");
        /* a confirm frees the old text: it is read only when given back */
        EXPECT_EQ(got, old) << r.name << ": " << (got ? got : "(null)");
        if (got == old) {
            EXPECT_STREQ(old, "alt\n") << r.name;
        }
        Free_Tracked(__FILE__, __LINE__, "null", got);
    }
}

/* ---- Word-wrapped captions ---- */

TEST_F(Editor, WrappedCaptionsOneLineStepPerLine)
{
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    int view = Create_View_Area(0, 0, 600, 400, 0, 0);
    int ext[4];
    Pop_RFont(0x1000);
    /* the last character of a line is not measured: the width must end
       inside "zwei" */
    int two_words = pxQTxX("eins zw", 7, ext);
    Push_RFont();
    int y = 30;
    Add_Wrapped_Caption_to_View(view, 10, &y, two_words - 1, "eins zwei\n\ndrei", 0x1000, 0, 15);
    std::vector<std::string> texts;
    std::vector<int> ys;
    for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next) {
        texts.push_back(it->text);
        ys.push_back(it->y);
    }
    /* "eins " breaks before "zwei" (the blank stays on the line); the empty
       line takes a step but no caption */
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "eins ");
    EXPECT_EQ(texts[1], "zwei");
    EXPECT_EQ(texts[2], "drei");
    EXPECT_EQ(ys[0], 30);
    EXPECT_EQ(ys[1], 45);
    EXPECT_EQ(ys[2], 75);
    EXPECT_EQ(y, 90);
    Free_View_Area(view);
}

}  // namespace
}  // namespace formkit_comment_editor_test

/* A folder named with umlauts on every road a message takes to the
   terminal: a box answered by no one (standard error), the preview's lines
   (standard output), the missing pictures' folder and prl2pdf. Under a UTF-8 locale the program's CP850
   texts are converted once and the path shows as the system names it;
   under C both go out in plain letters ("ue", "Mueller"). */
#include <gtest/gtest.h>

#include "prl_test_util.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/prlview.h"
#include "platform/terminal.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_message_roads_test {
namespace {

namespace {

namespace fs = std::filesystem;

const char* ONE_PARAGRAPH = "#CONTENTS\n POS. 1: Test\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";

/* Standard output and standard error of a child (into one file, in the
   order written) that runs body under locale after switching its streams. */
std::string Child_Output(const char* locale, const std::string& out_path, void (*body)(const std::string&),
                         const std::string& arg)
{
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0)
            _exit(120);
        setenv("LC_ALL", locale, 1);
        Terminal_Streams_To_Locale();
        body(arg);
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    return Read_All(out_path);
}

/* A box with a CP850 text and the folder's name, answered by no one. */
void Box_With_Folder(const std::string& folder)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("KWV_SCREEN", "640x480");
    if (Init_Grafik_Mode() != 0)
        _exit(121);
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    Activate_Prop_Sheet();
    kwvtest::Push_Script("move 5 5\n");
    Init_Message();
    Set_Message_Title("Eingabefehler");
    Fill_Message("Für t_ep ist kein negativer Wert zulässig");
    Fill_Message(("Ordner " + Path_Text(folder.c_str())).c_str());
    Draw_Message();
}

/* The preview of a list in the folder, without a desktop viewer. */
void Preview_In_Folder(const std::string& list)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    Quick_PRL_View("ABCD", list.c_str());
}

/* The page's pictures looked for in a folder that is not there. */
void Missing_Bitmap_Folder(const std::string& folder)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BITMAPS", (folder + "/fehlt").c_str());
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("KWV_SCREEN", "320x240");
    if (Init_Grafik_Mode() != 0)
        _exit(121);
    pxDrawTransparentDIB("Buttons.bmp", 0, 0, 9, 9, 201, -1, 192, 192, 192);
}

/* prl2pdf itself, writing into a folder that is not there. */
void Prl2pdf_Into_Missing_Folder(const std::string& list)
{
    const std::string pdf = fs::path(list).parent_path().string() + "/fehlt/L.pdf";
    setenv("LSAN_OPTIONS", (std::string(std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS") : "") + ":print_suppressions=0").c_str(), 1);
    const char* argv[] = {PRL2PDF_BIN, list.c_str(), pdf.c_str(), nullptr};
    execv(PRL2PDF_BIN, (char* const*)argv);
    _exit(122);
}

}

TEST(MessageRoads, AFolderWithUmlautsIsShownAsTheSystemNamesIt)
{
    std::string dir = Make_Temp_Folder("roads");
    ASSERT_FALSE(dir.empty());
    const std::string folder = dir + "/Projekte/M\xC3\xBCller";    /* "Müller" as the system has it: UTF-8 */
    fs::create_directories(folder);
    const std::string list = folder + "/ABCD_01.PRL";
    std::ofstream(list, std::ios::binary) << ONE_PARAGRAPH;
    const std::string out = dir + "/out";

    struct RoadCase {
        const char* locale;
        const char* u_umlaut;   /* "ü" of the program's texts as the terminal gets it */
        const char* a_umlaut;
        std::string folder;     /* the folder as the terminal gets it */
    };
    const RoadCase CASES[] = {
        {"C.UTF-8", "\xC3\xBC", "\xC3\xA4", folder},
        {"C", "ue", "ae", dir + "/Projekte/Mueller"},
    };
    for (const RoadCase& c : CASES) {
        SCOPED_TRACE(c.locale);
        const std::string u = c.u_umlaut, a = c.a_umlaut, shown = c.folder;
        EXPECT_EQ(Child_Output(c.locale, out, Box_With_Folder, folder),
                  "KWV_SCRIPT: Meldung ohne Antwort, genommen \"OK\": Eingabefehler | F" + u + "r t_ep ist kein negativer Wert zul" +
                      a + "ssig | Ordner " + shown + "\n");
        EXPECT_EQ(Child_Output(c.locale, out, Preview_In_Folder, list), "PDF: " + shown + "/ABCD_01.pdf\n");
        EXPECT_EQ(Child_Output(c.locale, out, Missing_Bitmap_Folder, folder),
                  "Die Bilder der Seite fehlen: der Ordner " + shown + "/fehlt ist nicht da.\n");
        EXPECT_EQ(Child_Output(c.locale, out, Prl2pdf_Into_Missing_Folder, list),
                  "PDF nicht geschrieben: " + shown + "/fehlt/L.pdf: der Ordner fehlt\n");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform_message_roads_test

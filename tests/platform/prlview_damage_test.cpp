#include <gtest/gtest.h>

#include "prl_test_util.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prlview.h"
#include "platform/testhooks.h"

namespace platform_prlview_damage_test {
namespace {

/* Damaged and foreign print lists: the viewer skips what it cannot read,
   renders the rest, and says so with its exit code and one line. */

namespace fs = std::filesystem;

class PrlDamage : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        dir = Make_Temp_Folder("prldamage");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override
    {
        kwvtest::Reset();
        unsetenv("KWV_FONTS");
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
        return dir + "/" + name;
    }
};

/* The hand-made lists that hung, overflowed or read past their records
   before: each ends at once under the checked build, with exit code 3 and
   one line on standard error; the PDF holds what could be read. */
struct Reproducer {
    const char* file;
    int exit_code;
};

static const Reproducer REPRODUCERS[] = {
    {"polygon_count.PRL", 3},    /* point count far beyond the record's points */
    {"hatch_far.PRL", 3},        /* hatch fill of a shape a hundred metres off the page */
    {"table_header.PRL", 3},     /* header rows beyond the int range and the table */
    {"int_casts.PRL", 3},        /* codes, flags, pens and colours of 1e300 */
    {"picture_outside.PRL", 3},  /* absolute, ".." and drive paths of pictures */
    {"nonfinite.PRL", 3},        /* nan, inf and 1e999 in drawing and layout records */
    {"angle_huge.PRL", 3},       /* a text angle of 1e300 */
    {"pattern_negative.PRL", 0}, /* a negative fill pattern made the hatch step zero */
    {"window_huge.PRL", 3},      /* a window wider than the double range */
    {"scale_extreme.PRL", 3},    /* windows of 1e300 and 1e-300 */
    {"truncated.PRL", 3},        /* a list cut off inside its text */
};

/* A reproducer once ran for minutes; the bound only catches such a
   blow-up and lies far above what a sanitizer build takes on a machine ten
   times slower. */
static const double BLOW_UP_SECONDS = 60.0;

/* Processor seconds of the finished child processes so far. */
static double Child_Seconds()
{
    struct rusage u;
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + 1e-6 * (u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

TEST_F(PrlDamage, ReproducersEndQuicklyWithTheirExitCode)
{
    /* the time of a list of one empty block is what starting the viewer
       costs (an empty file is no list) */
    std::string empty = Write("empty.PRL", "#END_OF_TEXT\n0x0\n-1\n");
    double before = Child_Seconds();
    ASSERT_EQ(std::system((std::string(PRL2PDF_BIN) + " '" + empty + "' '" + dir + "/empty.pdf'").c_str()), 0);
    double start_up = Child_Seconds() - before;
    for (const Reproducer& r : REPRODUCERS) {
        std::string list = std::string(STAHL_FIXTURES_DIR) + "/platform/prl/" + r.file;
        ASSERT_TRUE(fs::exists(list)) << list;
        std::string pdf = dir + "/out.pdf", err = dir + "/err.txt";
        std::string cmd = "LC_ALL=C.UTF-8 " + std::string(PRL2PDF_BIN) + " '" + list + "' '" + pdf + "' 2>'" + err + "'";
        before = Child_Seconds();
        int status = std::system(cmd.c_str());
        double seconds = Child_Seconds() - before;
        ASSERT_TRUE(WIFEXITED(status)) << r.file;
        EXPECT_EQ(WEXITSTATUS(status), r.exit_code) << r.file;
        EXPECT_LT(seconds, start_up + BLOW_UP_SECONDS) << r.file << ": the viewer runs away on it";
        std::string message = Read_All(err);
        EXPECT_EQ(message.find("runtime error"), std::string::npos) << r.file << "\n" << message;
        EXPECT_EQ(message.find("Sanitizer"), std::string::npos) << r.file << "\n" << message;
        if (r.exit_code == 3) {
            EXPECT_NE(message.find("Druckliste besch\xC3\xA4" "digt: "), std::string::npos) << message;
        }
        EXPECT_TRUE(fs::exists(pdf)) << r.file;
        fs::remove(pdf);
    }
}

/* A damaged record is skipped where it stands; the text after it is still
   shown, and the first damaged line is named. */
TEST_F(PrlDamage, TheRestOfTheListIsShown)
{
    std::string list = Write("L.PRL",
                             "#SHOWPARA\n0x0\n4\n-1\n Vorher\n#END_OF_TEXT\n0x0\n-1\n"
                             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n"
                             "1 0 0 10 10\n"
                             "1 nan 0 10 10\n"                 /* line 15 */
                             "13 0.3\n2 5 5 \xAE" "Bildtext\xAF\n"
                             "-1\n"
                             "#SHOWPARA\n0x0\n4\n-1\n Nachher\n#END_OF_TEXT\n0x0\n-1\n");
    PrintListDamage damage;
    ASSERT_EQ(Render_Print_List_PDF(list.c_str(), (dir + "/L.pdf").c_str(), &damage), 3);
    EXPECT_EQ(damage.skipped, 1);
    EXPECT_EQ(damage.first_line, 15u);
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils missing";
    std::string out = dir + "/L.txt";
    ASSERT_EQ(std::system(("pdftotext '" + dir + "/L.pdf' '" + out + "'").c_str()), 0);
    std::string text = Read_All(out);
    EXPECT_NE(text.find("Vorher"), std::string::npos) << text;
    EXPECT_NE(text.find("Bildtext"), std::string::npos) << text;
    EXPECT_NE(text.find("Nachher"), std::string::npos) << text;
}

/* Pictures come only from the picture folder: a name below it is shown,
   the same picture through "..", an absolute path or a link that leads out
   of the folder is not embedded, and the record counts as damaged. */
TEST_F(PrlDamage, PicturesOnlyFromThePictureFolder)
{
    fs::create_directories(dir + "/fonts");
    fs::create_directories(dir + "/outside");
    /* a 2 x 2 PNG, written by hand */
    static const unsigned char PNG[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0x57,
        0xDD, 0x52, 0xF8, 0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60,
        0x00, 0x01, 0x00, 0x00, 0x06, 0x00, 0x01, 0xFE, 0x8C, 0x67, 0xC8, 0x00, 0x00, 0x00, 0x00,
        0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    std::string png((const char*)PNG, sizeof PNG);
    Write("fonts/Bild.png", png);
    Write("outside/Fremd.png", png);
    fs::create_symlink(dir + "/outside/Fremd.png", dir + "/fonts/Link.png");
    /* a sibling folder whose name begins with the picture folder's */
    fs::create_directories(dir + "/fonts2");
    Write("fonts2/x.png", png);
    fs::create_symlink(dir + "/fonts2/x.png", dir + "/fonts/Nachbar.png");
    setenv("KWV_FONTS", (dir + "/fonts").c_str(), 1);

    struct PictureCase {
        std::string path;
        int result;
        bool embedded;
    };
    const PictureCase CASES[] = {
        {"%FONT%\\Bild.ocm", 0, true},
        {"Bild.ocm", 0, true},
        {"%FONT%\\fehlt.ocm", 0, false},             /* not there: only its frame */
        {"%FONT%\\..\\outside\\Fremd.ocm", 3, false},
        {dir + "/outside/Fremd.png", 3, false},
        {"%FONT%\\Link.ocm", 3, false},
        {"%FONT%\\Nachbar.ocm", 3, false},
        {"C:\\Bilder\\Bild.ocm", 3, false},
    };
    for (const PictureCase& c : CASES) {
        std::string list = Write("P.PRL", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4 0 4\n27 0 4 " + c.path + "\n-1\n");
        std::string pdf = dir + "/P.pdf";
        EXPECT_EQ(Render_Print_List_PDF(list.c_str(), pdf.c_str()), c.result) << c.path;
        EXPECT_EQ(Read_All(pdf).find("/Subtype /Image") != std::string::npos, c.embedded) << c.path;
    }
}

/* The PDF replaces an old one only when it is complete. */
TEST_F(PrlDamage, APdfThatCannotBeFinishedLeavesTheOldOne)
{
    std::string list = Write("L.PRL", "#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    std::string pdf = Write("L.pdf", "altes PDF");
    kwvtest::Fail_Renames_To("L.pdf");
    EXPECT_EQ(Render_Print_List_PDF(list.c_str(), pdf.c_str()), 2);
    EXPECT_EQ(Read_All(pdf), "altes PDF");
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2u);                     /* no temporary file left */
    kwvtest::Reset();
    EXPECT_EQ(Render_Print_List_PDF(list.c_str(), pdf.c_str()), 0);
    EXPECT_EQ(Read_All(pdf).compare(0, 5, "%PDF-"), 0);
}

/* One fault per list, so that no other guard hides the one it is about:
   each list is read by the viewer program, whose exit code is 3 with the
   line of the damaged record named, or 0 without a damage line. */
TEST_F(PrlDamage, OneFaultPerListIsNamedByItsLine)
{
    static const std::string GRAFIC = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n";  /* records from line 6 */
    struct FaultCase {
        const char* what;
        std::string list;
        int exit_code;
        int line;
        const char* shown = nullptr;         /* a text the PDF still shows */
    };
    const FaultCase CASES[] = {
        {"a lone nan in a position", "#SETYPOS\n1 nan\n", 3, 2},
        {"a lone nan as text angle", GRAFIC + "14 nan\n-1\n", 3, 6},
        {"a lone nan as dash length", GRAFIC + "38 2 4 nan\n1 0 0 10 10\n-1\n", 3, 6},
        /* 4 corners announced, 6 numbers hold only 3 */
        {"a polygon short of its corners", GRAFIC + "18 4 0 0 1 0 1 1\n-1\n", 3, 6},
        /* the record ends where the block's end starts: named at its last line (3); the
           page break and the following block are read as they stand */
        {"a paragraph record cut before its -1",
         "#SHOWPARA\n0x0\n4\n#END_OF_TEXT\n0x0\n-1\n#NEWPAGE\n#SHOWPARA\n0x0\n4\n-1\n Nachher\n#END_OF_TEXT\n0x0\n-1\n",
         3, 3, "Nachher"},
        /* zero dashes are drawn with the shortest dash, the line after them too */
        {"zero dash lengths", GRAFIC + "38 2 0 0\n1 0 0 10 10\n-1\n", 0, 0},
    };
    for (const FaultCase& c : CASES) {
        SCOPED_TRACE(c.what);
        std::string list = Write("F.PRL", c.list);
        std::string pdf = dir + "/F.pdf", err = dir + "/err.txt";
        int status = std::system(("LC_ALL=C.UTF-8 " + std::string(PRL2PDF_BIN) + " '" + list + "' '" + pdf + "' 2>'" + err + "'").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exit_code);
        std::string message = Read_All(err);
        if (c.exit_code == 3)
            EXPECT_NE(message.find("1 Eintr\xC3\xA4ge \xC3\xBC" "bersprungen, der erste in Zeile " + std::to_string(c.line) + "\n"),
                      std::string::npos) << message;
        else
            EXPECT_EQ(message.find("Druckliste besch"), std::string::npos) << message;
        EXPECT_EQ(Read_All(pdf).compare(0, 5, "%PDF-"), 0);
        if (c.shown && std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
            ASSERT_EQ(std::system(("pdftotext '" + pdf + "' '" + dir + "/F.txt'").c_str()), 0);
            EXPECT_NE(Read_All(dir + "/F.txt").find(c.shown), std::string::npos) << Read_All(dir + "/F.txt");
        }
        fs::remove(pdf);
    }
}

}  // namespace
}  // namespace platform_prlview_damage_test

/*
 * Renders a small print list with Render_Print_List_PDF and reads the PDF back, partly with
 * poppler's command line tools and partly as raw bytes. The fixture gives each test a fresh folder
 * holding SAMPLE as the list but makes no PDF, so a test has to render before it looks at one. The
 * broken-list test overwrites the list first, and the last test goes through the prl2pdf program
 * instead of the function.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prlview.h"
#include "support/shell_output.h"

namespace platform_prlview_test {
namespace {

/* A print list as the program writes it: contents entry, version table
   beside the title, running text with mark-up, a numbered heading with its
   bookmark, a table and a picture. Texts are CP850 (the test is compiled
   with the CP850 execution character set). */
static const char SAMPLE[] =
    "#CONTENTS\n"
    " POS. 12: Rahmenecke\n"
    "#STOREYPOS\n1\n"
    "#SETMARGINS\n1 12 0\n"
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESY7-EC303 V0.1\n#END_OF_TEXT\n"
    "#RESTOREYPOS\n1\n"
    "#SETMARGINS\n1 0 0\n"
    "\n#SHOWPARA\n0x0\n4\n-1\n"
    " Gk 19, Schwei\xE1naht\n"
    " Symbole: \xF3\xF2\xB2\xC0\x84 F\xCE\\Ed\xCEr = 12.5 kN \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
    "#END_OF_TEXT\n0x0\n-1\n"
    "#SETYPOS\n1 0.254\n"
    "#RESERVE\n3\n"
    "#BOOKMARK\n0 \xAE\xCE@1. Eingabeprotokoll\xAF\n"
    "\n#SHOWPARA\n0x10\n5\n2 0.1\n-1\n"
    " \xCE@1. Eingabeprotokoll\n"
    "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.800000 28.000000 10.000000 -2.000000\n"
    " 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n"
    "50 0 0 255\n"
    " 1  0.000000 0.000000 20.000000 8.000000\n"
    " 20  0\n"
    " 18 4 1.000000 1.000000 5.000000 1.000000 5.000000 5.000000 1.000000 5.000000 \n"
    " 13 0.300000\n"
    " 9 10.000000 5.000000 10.000000 5.000000 210 \xAE" "Blech\xAF\n"
    " 31\n 53\n"
    " -1\n"
    "#SETYPOS\n4 0\n"
    "#SETYPOS\n1 -0.5\n"
    "#BOOKMARK\n16 \xAE\xCE@2. Berechnung\xAF\n"
    "\n#SHOWPARA\n0x0\n4\n-1\n"
    " Berechnung folgt.\n"
    "#END_OF_TEXT\n0x0\n-1\n"
    "#SETFLAGS\n 896\n\n"
    "#SHOWTABLE\n 1 0 0\n Tabelle 1\n 2 1 -1 -1 2\n 10.000000 20.000000\n"
    " Spalte    Wert     Einheit\n"
    " Nr        F        kN\n"
    " \xCE{\xCEL 0 -1 -1 0.5 0.5 }\n"
    " 1         120.0    kN\n"
    "#END_OF_TEXT\n"
    "#BOOKMARK\n17 \xAE\xAF\n"
    "#RESERVE\n40\n"
    "\n#SHOWPARA\n0x0\n4\n-1\n"
    " Neue Seite nach der Reservierung.\n"
    "#END_OF_TEXT\n0x0\n-1\n";

// Makes a new folder under TEMP, or under /tmp when TEMP is unset or empty, and returns its path.
// An empty string means failure, which SetUp checks.
static std::string Temp_Dir()
{
    const char* t = std::getenv("TEMP");
    char name[512];
    // mkdtemp replaces the six X in place, so the buffer must be writable and the X must stay
    // last. A TEMP too long for the 512 bytes loses them, and mkdtemp then normally fails.
    std::snprintf(name, sizeof name, "%s/prlviewXXXXXX", (t && *t) ? t : "/tmp");
    if (!mkdtemp(name))
        return std::string();
    return name;
}

class PrlView : public ::testing::Test {
protected:
    std::string dir, prl, pdf;
    void SetUp() override
    {
        dir = Temp_Dir();
        ASSERT_FALSE(dir.empty());
        prl = dir + "/K10_01.PRL";
        pdf = dir + "/K10_01.pdf";
        // The stream is local to SetUp: its destructor flushes and closes the list before the test
        // body renders it.
        std::ofstream out(prl, std::ios::binary);
        out << SAMPLE;
    }
    void TearDown() override { (void)std::system(("rm -rf '" + dir + "'").c_str()); }
};

TEST_F(PrlView, RendersTextTablesPicturesAndOutline)
{
    ASSERT_EQ(Render_Print_List_PDF(prl.c_str(), pdf.c_str()), 0);
    // Checked after rendering, so the return code is tested even where poppler is not installed.
    if (!Have_Tool("pdftotext") || !Have_Tool("pdfinfo"))
        GTEST_SKIP() << "poppler-utils missing";
    std::string info = Shell_Output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           POS. 12: Rahmenecke"), std::string::npos) << info;
    std::string text = Shell_Output("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Gk 19, Schwei\xC3\x9F" "naht"), std::string::npos) << text;
    /* 0xF3 0xF2 0xB2 0xC0 0x84 in the print font: ≤ ≥ Σ γ ä */
    EXPECT_NE(text.find("\xE2\x89\xA4\xE2\x89\xA5\xCE\xA3\xCE\xB3\xC3\xA4"), std::string::npos) << text;
    // pdftotext gives page text, not the outline, so this finds the heading paragraph and not its
    // bookmark.
    EXPECT_NE(text.find("1. Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(text.find("Y7-EC303 V0.1"), std::string::npos);
    EXPECT_NE(text.find("Blech"), std::string::npos);
    EXPECT_NE(text.find("120.0"), std::string::npos);
    // SAMPLE has no "Seite 2", only "Neue Seite nach", so this text has to come from the viewer
    // itself.
    EXPECT_NE(text.find("Seite 2"), std::string::npos);
    /* the version line stands on the line of the title, 12 cm to the right */
    std::istringstream lines(text);
    std::string line;
    bool together = false;
    // -layout keeps texts of equal height on one output line, so finding both in one line shows
    // that they stand side by side.
    while (std::getline(lines, line))
        if (line.find("Gk 19") != std::string::npos && line.find("Y7-EC303") != std::string::npos)
            together = true;
    EXPECT_TRUE(together) << text;
    /* the reservation larger than the rest starts page 2 */
    std::string page2 = Shell_Output("pdftotext -layout -f 2 -l 2 '" + pdf + "' -");
    EXPECT_NE(page2.find("Neue Seite nach der Reservierung."), std::string::npos) << page2;
}

TEST_F(PrlView, OutlineHoldsTheHeadings)
{
    ASSERT_EQ(Render_Print_List_PDF(prl.c_str(), pdf.c_str()), 0);
    std::ifstream in(pdf, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A plain byte search works only while the outline is stored uncompressed and its titles have
    // one byte per letter; UTF-16 titles would not match.
    EXPECT_NE(bytes.find("/Outlines"), std::string::npos);
    EXPECT_NE(bytes.find("Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(bytes.find("Berechnung"), std::string::npos);
}

TEST_F(PrlView, PageOneIsNotBlank)
{
    ASSERT_EQ(Render_Print_List_PDF(prl.c_str(), pdf.c_str()), 0);
    if (!Have_Tool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing";
    std::string png = dir + "/page";
    ASSERT_EQ(std::system(("pdftoppm -f 1 -l 1 -r 40 -gray '" + pdf + "' '" + png + "'").c_str()), 0);
    // pdftoppm adds a page number and an extension to the prefix, so the file's name is looked up
    // rather than assumed.
    std::string pgm = Shell_Output("ls '" + dir + "' | grep page");
    ASSERT_FALSE(pgm.empty());
    std::string file = dir + "/" + pgm.substr(0, pgm.find('\n'));
    std::ifstream img(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(img)), std::istreambuf_iterator<char>());
    size_t dark = 0;
    // Starting at 64 skips the PGM header, whose ASCII bytes are all below 128 and would count as
    // dark. The cast matters too: where char is signed, a white pixel 0xFF would be -1 and count
    // as dark, so a blank page would pass.
    for (size_t i = 64; i < data.size(); ++i)
        if ((unsigned char)data[i] < 128)
            ++dark;
    EXPECT_GT(dark, 50u);
}

TEST_F(PrlView, RobustAgainstBrokenLists)
{
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // before it is rendered.
    std::ofstream(prl, std::ios::binary) << "#SHOWPARA\n0x0\n4\n-1\n abc\n#SHOWGRAFIC\n 0 0\n"
                                            " 99 x\n#UNKNOWN\nfoo\n#SHOWTABLE\n";
    /* rendered, but the cut-off blocks are reported */
    EXPECT_EQ(Render_Print_List_PDF(prl.c_str(), pdf.c_str()), 3);
    // A list that cannot be opened gives 1, distinct from the 3 of a damaged list that is still
    // rendered.
    EXPECT_EQ(Render_Print_List_PDF((dir + "/missing.PRL").c_str(), pdf.c_str()), 1);
}

TEST_F(PrlView, CommandLineTool)
{
    std::string cmd = std::string(PRL2PDF_BIN) + " '" + prl + "' '" + pdf + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(access(pdf.c_str(), R_OK), 0);
    // Called without arguments, the program must report failure through its exit status.
    EXPECT_NE(std::system((std::string(PRL2PDF_BIN) + " >/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace platform_prlview_test

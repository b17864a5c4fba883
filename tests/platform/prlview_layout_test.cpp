#include <gtest/gtest.h>

#include "prl_test_util.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prlview.h"

namespace platform_prlview_layout_test {
namespace {

/* Layout rules of the viewer, read back through pdftotext -bbox. */
static std::string Shell_Out(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

/* yMin of the first word, in points from the top; -1 when absent. */
static double Word_Top(const std::string& bbox, const std::string& word)
{
    size_t at = bbox.find(">" + word + "<");
    if (at == std::string::npos)
        return -1;
    size_t line = bbox.rfind("<word", at);
    size_t y = bbox.find("yMin=\"", line);
    return std::atof(bbox.c_str() + y + 6);
}

class PrlLayout : public PdfTextTest {
protected:
    PrlLayout() : PdfTextTest("prllayout") {}
    std::string Render(const std::string& list)
    {
        std::ofstream(dir + "/L.PRL", std::ios::binary) << list;
        EXPECT_EQ(Render_Print_List_PDF((dir + "/L.PRL").c_str(), (dir + "/L.pdf").c_str()), 0);
        return Shell_Out("pdftotext -bbox '" + dir + "/L.pdf' -");
    }
};

static const char PARA[] = "\n#SHOWPARA\n0x0\n4\n-1\n";
static const char END[] = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(PrlLayout, BelowThePictureWithMode4)
{
    /* a 5 cm high picture placed by Insert_Font_Picture's form (no leading
       blanks), then "mode 4" puts the next text below it */
    std::string list = std::string(PARA) + " Oben\n" + END +
                       "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4.000000 0 5.000000\n"
                       "27 0 5.000000 %FONT%\\fehlt.ocm\n-1\n"
                       "#SETYPOS\n4 0\n" + PARA + " Unten\n" + END;
    std::string bbox = Render(list);
    double top = Word_Top(bbox, "Oben"), below = Word_Top(bbox, "Unten");
    ASSERT_GT(top, 0) << bbox;
    ASSERT_GT(below, 0) << bbox;
    /* one text line (about 0.39 cm) and 5 cm of picture lie between */
    EXPECT_GT(below - top, 5.0 * 72 / 2.54);
    EXPECT_LT(below - top, 6.0 * 72 / 2.54);
}

/* Left, right, top and bottom of the first word that reads text, points. */
static bool Word_Box(const std::string& bbox, const std::string& word, double box[4])
{
    size_t at = bbox.find(">" + word + "<");
    if (at == std::string::npos)
        return false;
    size_t line = bbox.rfind("<word", at);
    const char* keys[4] = {"xMin=\"", "xMax=\"", "yMin=\"", "yMax=\""};
    for (int k = 0; k < 4; ++k)
        box[k] = std::atof(bbox.c_str() + bbox.find(keys[k], line) + std::strlen(keys[k]));
    return true;
}

/* A picture is drawn at its block's size where it stands between the
   margins (17 cm); one wider is shrunk to them, its lengths alone: the
   texts 8 units apart stand 8 cm apart, or 8 * 17 / 40 cm in a window of
   40 units, and keep their print size (0.3 cm cap height) in both. */
TEST_F(PrlLayout, PictureLengthsAtScaleTextsAtPrintSize)
{
    struct Case {
        const char* window;
        double apart_cm;
    };
    const Case cases[] = {
        {"0 10 0 5", 8.0},
        {"0 17 0 5", 8.0},
        {"0 40 0 5", 8.0 * 17.0 / 40.0},
    };
    double height = -1;
    for (const Case& c : cases) {
        std::string list = std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n") + c.window +
                           "\n 13 0.3\n 9 1 2 1 2 201 \xAE" "Aa\xAF\n 9 9 2 9 2 201 \xAE" "Bb\xAF\n -1\n";
        std::string bbox = Render(list);
        double a[4], b[4];
        ASSERT_TRUE(Word_Box(bbox, "Aa", a) && Word_Box(bbox, "Bb", b)) << c.window << bbox;
        EXPECT_NEAR(b[0] - a[0], c.apart_cm * 72 / 2.54, 0.3) << c.window;
        if (height < 0)
            height = a[3] - a[2];
        EXPECT_NEAR(a[3] - a[2], height, 0.01) << c.window;
    }
}

TEST_F(PrlLayout, ContinuationRecordsAndSpaceLines)
{
    /* a block with a continuation (indent 0.3, space 0.3) and a closing
       record with a space line, as the running-text writer writes them */
    std::string list = std::string(PARA) + " Erste\n" +
                       "#END_OF_TEXT\n0x1004\n2 0.3\n0x20\n4\n2 0.3 2 0\n-1\n Zweite\n"
                       "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n" + PARA + " Dritte\n" + END +
                       /* a paragraph record with its space before (flag 0x10): 0.5 cm */
                       "#SHOWPARA\n0x10\n4\n2 0.5\n-1\n Vierte\n" + END;
    std::string bbox = Render(list);
    double a = Word_Top(bbox, "Erste"), b = Word_Top(bbox, "Zweite"), c = Word_Top(bbox, "Dritte");
    double d = Word_Top(bbox, "Vierte");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_GT(c, 0);
    ASSERT_GT(d, 0);
    double line = (17.0 / 96 / 0.55) * 1.2 * 72 / 2.54;   /* style 4 line height */
    double space = 0.3 * 72 / 2.54;
    EXPECT_NEAR(b - a, line + space, 1.0);
    EXPECT_NEAR(c - b, line + space, 1.0);
    EXPECT_NEAR(d - c, line + 0.5 * 72 / 2.54, 1.0);      /* 14.17 pt more than a plain line */
    /* the indented paragraph starts 0.3 cm further right */
    size_t at = bbox.find(">Zweite<");
    size_t w = bbox.rfind("<word", at);
    double xz = std::atof(bbox.c_str() + bbox.find("xMin=\"", w) + 6);
    at = bbox.find(">Erste<");
    w = bbox.rfind("<word", at);
    double xe = std::atof(bbox.c_str() + bbox.find("xMin=\"", w) + 6);
    EXPECT_NEAR(xz - xe, 0.3 * 72 / 2.54, 0.5);
}

TEST_F(PrlLayout, ReservationsInsideABlockAndLongLinesWrap)
{
    std::string text(300, 'x');
    for (size_t i = 9; i < text.size(); i += 10)
        text[i] = ' ';
    std::string list = std::string(PARA) + " " + text + "\n#RESERVE\n40\n Danach\n" + END;
    std::string bbox = Render(list);
    std::string info = Shell_Out("pdfinfo '" + dir + "/L.pdf'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    std::string page2 = Shell_Out("pdftotext -f 2 -l 2 '" + dir + "/L.pdf' -");
    EXPECT_NE(page2.find("Danach"), std::string::npos);
}

/* A text of a picture against what the picture draws: a line through its
   glyphs, the edge of a hatch and the edge of an arrowhead stand on it; a
   line beside it, a hatch all around it, a line of no length and a hatch
   edge blanked by a paper-white fill drawn later do not. The text "Fc"
   stands on its base line at (2, 5) with its glyphs 0.3 high, in a window
   of 10 x 10 cm with y downwards. */
TEST(PrintListLayout, PictureTextAgainstItsLines)
{
    struct Case {
        const char* what;
        const char* records;
        int problems;
    };
    const Case cases[] = {
        {"line through the glyphs", " 1 1 4.85 4 4.85\n", 1},
        {"line below the glyphs", " 1 1 5.5 4 5.5\n", 0},
        {"line of no length on the glyphs", " 1 2.1 4.85 2.1 4.85\n", 0},
        {"hatch all around", " 20 43\n 24 1 4 4 6\n", 0},
        {"hatch edge through the glyphs", " 20 43\n 24 2.2 4 4 6\n", 1},
        {"hatch edge blanked later", " 20 43\n 24 2.2 4 4 6\n 20 0\n 24 1.5 4.2 3 5.5\n", 0},
        {"tint edge through the glyphs", " 20 34\n 24 2.2 4 4 6\n", 0},
        {"arrowhead edge through the glyphs", " 20 55\n 18 3 2.2 4.5 2.6 4.9 2.2 5.3\n", 1},
    };
    std::string dir = Make_Temp_Folder("prl_lines");
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "/lines.PRL";
    for (const Case& c : cases) {
        {
            std::ofstream out(path, std::ios::binary);
            out << "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n" << c.records
                << " 13 0.3\n 9 2 5 2 5 201 \xAE" "Fc\xAF\n -1\n";
        }
        std::vector<std::string> problems;
        EXPECT_EQ(Check_Print_List_Layout(path.c_str(), &problems), c.problems) << c.what;
        for (const std::string& p : problems)
            EXPECT_NE(p.find("im Bild: "), std::string::npos) << c.what << ": " << p;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform_prlview_layout_test

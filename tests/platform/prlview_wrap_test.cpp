/* Where the viewer breaks a long text line of the print list, read back from
   the PDF through pdftotext -bbox: never right after a relation sign, never
   between a number and its unit, a formula before its last relation sign
   that fits, and the lines of one record on one page. */
#include <gtest/gtest.h>

#include "prl_test_util.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/prlview.h"

namespace platform_prlview_wrap_test {
namespace {

namespace {

struct PdfWord {
    int page;
    double x, y;                            /* xMin, yMin in points */
    std::string text;
    double x_end;                           /* xMax: where the advance ends */
};

std::string Shell_Out(const std::string& cmd)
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

double Attribute(const std::string& s, size_t from, const char* name)
{
    size_t at = s.find(std::string(name) + "=\"", from);
    return at == std::string::npos ? -1 : std::atof(s.c_str() + at + std::string(name).size() + 2);
}

/* The words of the PDF in reading order with their pages (from 1). */
std::vector<PdfWord> Words(const std::string& bbox)
{
    std::vector<PdfWord> words;
    int page = 0;
    size_t pos = 0;
    for (;;) {
        size_t w = bbox.find("<word", pos), p = bbox.find("<page", pos);
        if (p != std::string::npos && (w == std::string::npos || p < w)) {
            ++page;
            pos = p + 5;
            continue;
        }
        if (w == std::string::npos)
            break;
        size_t open = bbox.find('>', w), close = bbox.find("</word>", w);
        if (open == std::string::npos || close == std::string::npos)
            break;
        words.push_back({page, Attribute(bbox, w, "xMin"), Attribute(bbox, w, "yMin"),
                         bbox.substr(open + 1, close - open - 1), Attribute(bbox, w, "xMax")});
        pos = close;
    }
    return words;
}

/* Index of the first word equal to text, or -1. */
int Find(const std::vector<PdfWord>& words, const std::string& text)
{
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i].text == text)
            return (int)i;
    return -1;
}

bool Same_Line(const PdfWord& a, const PdfWord& b) { return a.page == b.page && std::abs(a.y - b.y) < 2.0; }

/* k characters of filler in words of seven ("xxxxxx "). */
std::string Filler(int k)
{
    std::string s;
    for (int i = 0; i < k; ++i)
        s += (i % 7 == 6) ? ' ' : 'x';
    return s;
}

class PrlWrap : public PdfTextTest {
protected:
    PrlWrap() : PdfTextTest("prlwrap") {}

    /* One text block with the given lines (CP850, each led by its blank). */
    std::vector<PdfWord> Render(const std::vector<std::string>& lines)
    {
        std::string list = "\n#SHOWPARA\n0x0\n4\n-1\n";
        for (const std::string& l : lines)
            list += " " + l + "\n";
        list += "#END_OF_TEXT\n0x0\n-1\n";
        std::ofstream(dir + "/L.PRL", std::ios::binary) << list;
        EXPECT_EQ(Render_Print_List_PDF((dir + "/L.PRL").c_str(), (dir + "/L.pdf").c_str()), 0);
        return Words(Shell_Out("pdftotext -bbox '" + dir + "/L.pdf' -"));
    }
};

}

/* A record that ends in "symbol = value unit" with the filler in front grown
   character by character, so that the end of the line passes every blank of
   the formula: the value never stands apart from its sign, nor the number
   from its unit. (Before, at some lengths "M =" ended the line and
   "-30.00 kNm" began the next.) */
TEST_F(PrlWrap, ValueStaysWithItsSignAndItsUnit)
{
    struct Case {
        const char* tail;                   /* %d: the record's number */
        const char* sign;
        const char* value;
        const char* unit;
    };
    static const Case CASES[] = {
        {"M%d = -%d.00 kNm", "=", "-%d.00", "kNm"},
        {"U%d \xF3 %d.5 mm", "\xE2\x89\xA4", "%d.5", "mm"},     /* CP850 0xF3: the print font's "≤" */
        {"F%d > %d.25 kN", "&gt;", "%d.25", "kN"},           /* pdftotext writes XML */
        {"nachweis%d \x88 %d.0 %%", "\xE2\x87\x92", "%d.0", "%"},  /* 0x88: "⇒" */
    };
    for (const Case& c : CASES) {
        std::vector<std::string> lines;
        for (int k = 70; k < 115; ++k) {
            char tail[64];
            std::snprintf(tail, sizeof tail, c.tail, k, k);
            lines.push_back(Filler(k) + " " + tail);
        }
        std::vector<PdfWord> words = Render(lines);
        for (int k = 70; k < 115; ++k) {
            char value[32];
            std::snprintf(value, sizeof value, c.value, k);
            int v = Find(words, value);
            ASSERT_GT(v, 0) << value;
            ASSERT_LT(v + 1, (int)words.size());
            EXPECT_EQ(words[v - 1].text, c.sign) << value;
            EXPECT_TRUE(Same_Line(words[v - 1], words[v])) << c.tail << ": \"" << c.sign << "\" ends a line, "
                                                          << value << " starts the next (filler " << k << ")";
            EXPECT_EQ(words[v + 1].text, c.unit);
            EXPECT_TRUE(Same_Line(words[v], words[v + 1])) << value << " apart from its unit (filler " << k << ")";
        }
    }
}

/* A list "N = 20.00 kN,  M = -30.00 kNm" that does not fit: the break falls
   after the comma and the symbol goes along with its sign, rather than
   "... kN,  M" / "= -30.00 kNm". */
TEST_F(PrlWrap, SymbolGoesAlongWithItsSign)
{
    std::vector<std::string> lines;
    for (int k = 70; k < 115; ++k)
        lines.push_back(Filler(k) + " N = 20.00 kN,  M" + std::to_string(k) + " = -30.00 kNm");
    std::vector<PdfWord> words = Render(lines);
    for (int k = 70; k < 115; ++k) {
        int m = Find(words, "M" + std::to_string(k));
        ASSERT_GT(m, 0);
        ASSERT_LT(m + 2, (int)words.size());
        EXPECT_TRUE(Same_Line(words[m], words[m + 1])) << "filler " << k;
        EXPECT_TRUE(Same_Line(words[m + 1], words[m + 2])) << "filler " << k;
    }
}

/* A mark at the end of a record stays whole wherever the line ends: the
   condition's "EC 3-Bedingung !!" and the verdict "nicht ok !!" (before,
   the line could end with "EC" and the next begin with "3-Bedingung !!").
   The sweep of the filler must break some records before their mark. */
TEST_F(PrlWrap, MarkStaysWhole)
{
    struct MarkCase {
        const char* mark;                   /* CP850 with its colour and emphasis */
        std::vector<std::string> words;     /* as pdftotext reads it */
    };
    const MarkCase CASES[] = {
        {"\xCE{C 1 165 75 165}EC 3-Bedingung !!\xCE{C 768}", {"EC", "3-Bedingung", "!!"}},
        {"\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}", {"nicht", "ok", "!!"}},
    };
    for (const MarkCase& c : CASES) {
        std::vector<std::string> lines;
        for (int k = 40; k < 85; ++k)
            lines.push_back(Filler(k) + " R" + std::to_string(k) + " nicht nachgewiesen " + c.mark);
        std::vector<PdfWord> words = Render(lines);
        int broken = 0;
        for (int k = 40; k < 85; ++k) {
            int r = Find(words, "R" + std::to_string(k));
            ASSERT_GT(r, 0);
            const int m = r + 3;
            ASSERT_LT(m + 2, (int)words.size());
            for (size_t i = 0; i < c.words.size(); ++i)
                EXPECT_EQ(words[m + (int)i].text, c.words[i]) << "filler " << k;
            EXPECT_TRUE(Same_Line(words[m], words[m + 1])) << c.words[0] << " ends a line (filler " << k << ")";
            EXPECT_TRUE(Same_Line(words[m + 1], words[m + 2])) << "\"!!\" starts a line (filler " << k << ")";
            if (!Same_Line(words[r], words[m]))
                ++broken;
        }
        EXPECT_GT(broken, 3) << c.words[0];
    }
}

/* A chain "σ_m = a / b = value unit" that does not fit breaks before its
   last sign: the left side and its first sign stay on the first line, the
   result starts the next with its sign. */
TEST_F(PrlWrap, ChainBreaksBeforeItsLastSign)
{
    std::vector<std::string> lines;
    for (int k = 60; k < 110; ++k)
        lines.push_back(Filler(k) + " S" + std::to_string(k) +
                        " = (h\xCE\\m\xCEr+b\xCE\\e\xCEr) / (t\xCE\\e\xCEr+n\xCE\\d\xCEr) = 16.67 N/mm\xFD");
    std::vector<PdfWord> words = Render(lines);
    int broken = 0;
    for (int k = 60; k < 110; ++k) {
        int s = Find(words, "S" + std::to_string(k));
        ASSERT_GT(s, 0);
        int v = s + 1;
        while (v < (int)words.size() && words[v].text != "16.67")
            ++v;
        ASSERT_LT(v, (int)words.size());
        EXPECT_EQ(words[v - 1].text, "=");
        EXPECT_TRUE(Same_Line(words[v - 1], words[v])) << "filler " << k;
        EXPECT_TRUE(Same_Line(words[s], words[s + 1])) << "filler " << k;   /* "S =" */
        if (!Same_Line(words[s], words[v])) {
            ++broken;
            /* the line breaks right before the last sign */
            EXPECT_TRUE(Same_Line(words[s], words[v - 2])) << "filler " << k;
            EXPECT_FALSE(Same_Line(words[v - 2], words[v - 1])) << "filler " << k;
        }
    }
    EXPECT_GT(broken, 5);                   /* the sweep did break the chain */
}

/* A record of three lines at the foot of a page starts on the next page
   instead of leaving its first lines behind. */
TEST_F(PrlWrap, LinesOfOneRecordStayOnOnePage)
{
    /* style 4: 17 cm / 96 characters / 0.55 a font size of 0.322 cm, a line
       of 1.2 times that; the body is 29.7 - 1.5 - 2.8 = 25.4 cm high, about
       65 lines */
    std::string record = "Anfang " + Filler(200) + " Ende";
    for (int before = 58; before <= 66; ++before) {
        std::vector<std::string> lines(before, "Zeile");
        lines.push_back(record);
        std::vector<PdfWord> words = Render(lines);
        int a = Find(words, "Anfang"), e = Find(words, "Ende");
        ASSERT_GT(a, 0);
        ASSERT_GT(e, a);
        EXPECT_EQ(words[a].page, words[e].page) << before << " lines before";
        EXPECT_LT(words[a].y, words[e].y);
    }
}

/* Indices and exponents follow their base letters at the advance the font
   gives them, also far along a line: the advance of each word used to be
   measured with rounded (hinted) metrics, the errors added up along the
   line and the "s" of w_s started inside the "w". Each index begins where
   the word before it ends, and the next word where the index ends. */
TEST_F(PrlWrap, IndexFollowsItsBaseLetter)
{
    std::vector<PdfWord> words = Render({
        "Abstand der Schraubenachse vom Stummelsteg m = 0.5\xCE/.\xCEr(b\xCE\\f\xCEr-t\xCE\\w\xCEr)-w\xCE\\s\xCEr-e "
        "= 41.8 mm,  e = 75.0 mm,  w\xCE\\s\xCEr = 19.2 mm",
        "w\xCE\\s\xCEr = 19.2 mm,  t\xCE\\w\xCEr = 6.5 mm,  \xC0\xCE\\M0\xCEr = 1.00",
    });
    ASSERT_GT(words.size(), 20u);
    int indices = 0;
    for (size_t i = 1; i < words.size(); ++i) {
        const PdfWord& a = words[i - 1];
        const PdfWord& b = words[i];
        if (a.page != b.page || std::abs(a.y - b.y) < 0.5 || std::abs(a.y - b.y) > 8)
            continue;                       /* the same line, not the same base line */
        ++indices;
        EXPECT_GE(b.x, a.x_end - 0.05) << "\"" << b.text << "\" starts " << a.x_end - b.x << " pt inside \""
                                       << a.text << "\"";
    }
    EXPECT_GE(indices, 12);
}

/* A wrapped line goes on under its own text: a line with a tab under what
   follows the tab ("Lk 1:" then the load), a line led by blanks under its
   first word; never at the margin under "Lk 1:". The layout check finds
   nothing to report on either. */
TEST_F(PrlWrap, ContinuationStaysUnderItsLinesText)
{
    struct IndentCase {
        const char* what;
        std::string format;                 /* the paragraph record's lines before its "-1" */
        std::string line;                   /* CP850 */
        const char* anchor;                 /* the first word of the first line's text */
    };
    const IndentCase CASES[] = {
        {"tab at 5 cm", "0x40\n4\n0x2\n2 5\n",
         " Lk 1\xCEr:\xCEtF = 12.0 kN wird nicht nachgewiesen (Nachweis " + Filler(120) + " nicht gew\x84hlt)", "F"},
        {"three leading blanks", "0x0\n4\n", "   Anfang " + Filler(200), "Anfang"},
    };
    for (const IndentCase& c : CASES) {
        SCOPED_TRACE(c.what);
        std::string list = "\n#SHOWPARA\n" + c.format + "-1\n" + c.line + "\n#END_OF_TEXT\n0x0\n-1\n";
        const std::string path = dir + "/L.PRL";
        std::ofstream(path, std::ios::binary) << list;
        ASSERT_EQ(Render_Print_List_PDF(path.c_str(), (dir + "/L.pdf").c_str()), 0);
        std::vector<PdfWord> words = Words(Shell_Out("pdftotext -bbox '" + dir + "/L.pdf' -"));
        int a = Find(words, c.anchor);
        ASSERT_GE(a, 0);
        int continuations = 0;
        for (size_t i = (size_t)a + 1; i < words.size(); ++i)
            if (!Same_Line(words[i], words[i - 1])) {
                ++continuations;
                EXPECT_NEAR(words[i].x, words[a].x, 0.5) << words[i].text;
            }
        EXPECT_GE(continuations, 1);
        std::vector<std::string> problems;
        EXPECT_EQ(Check_Print_List_Layout(path.c_str(), &problems), 0);
        for (const std::string& p : problems)
            ADD_FAILURE() << p;
    }
}

/* A line the writer went on under its tab ("Hinweis:<tab>... gleich der
   Dicke der" / "<tab>thermischen Trennschicht ...") runs on after the
   wrapped rest of the line before it: swept over the length of the first
   line, its last word never stands alone on a line, and every line goes on
   under the tab. A first line that fits, or a next line that does not lead
   to the tab, keeps its own line. */
TEST_F(PrlWrap, TextGoesOnUnderItsTab)
{
    const std::string format = "0x40\n4\n0x2\n2 5\n";      /* one tab stop at 5 cm */
    auto render = [&](const std::string& first, const std::string& second) {
        std::string list = "\n#SHOWPARA\n" + format + "-1\n " + first + "\n " + second + "\n#END_OF_TEXT\n0x0\n-1\n";
        std::ofstream(dir + "/L.PRL", std::ios::binary) << list;
        EXPECT_EQ(Render_Print_List_PDF((dir + "/L.PRL").c_str(), (dir + "/L.pdf").c_str()), 0);
        return Words(Shell_Out("pdftotext -bbox '" + dir + "/L.pdf' -"));
    };
    int alone_before = 0;
    for (int k = 40; k < 80; ++k) {
        std::vector<PdfWord> words = render("Hinweis:\xCEtEs wird " + Filler(k) + " Dicke der",
                                            "\xCEtthermischen Trennschicht zu verwenden");
        int es = Find(words, "Es"), der = Find(words, "der"), th = Find(words, "thermischen");
        ASSERT_GE(es, 0);
        ASSERT_GT(der, es);
        ASSERT_EQ(th, der + 1);
        bool alone = !Same_Line(words[der - 1], words[der]) && !Same_Line(words[der], words[th]);
        EXPECT_FALSE(alone) << "\"der\" alone on its line (filler " << k << ")";
        alone_before += !Same_Line(words[der - 1], words[der]);
        for (size_t i = (size_t)es + 1; i < words.size(); ++i) {
            if (!Same_Line(words[i], words[i - 1])) {
                EXPECT_NEAR(words[i].x, words[es].x, 0.5) << words[i].text << " (filler " << k << ")";
            }
        }
    }
    EXPECT_GT(alone_before, 0);             /* the sweep did put "der" first on a line */

    struct OwnLineCase {
        const char* what;
        std::string first, second;
    };
    const OwnLineCase OWN[] = {
        {"first line fits", "Hinweis:\xCEtEs wird der", "\xCEtthermischen Trennschicht"},
        {"next line at the margin", "Hinweis:\xCEtEs wird " + Filler(75) + " der", "thermischen Trennschicht"},
    };
    for (const OwnLineCase& c : OWN) {
        std::vector<PdfWord> words = render(c.first, c.second);
        int der = Find(words, "der"), th = Find(words, "thermischen");
        ASSERT_GE(der, 0) << c.what;
        ASSERT_GE(th, 0) << c.what;
        EXPECT_GT(words[th].y, words[der].y + 2.0) << c.what;
    }
}

}  // namespace
}  // namespace platform_prlview_wrap_test

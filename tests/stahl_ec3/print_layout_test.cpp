#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prlview.h"
#include "platform/testhooks.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/stahl_ec3.h"

namespace stahl_ec3_print_layout_test {
namespace {

namespace fs = std::filesystem;

/* A fresh folder under TEMP as the working folder of the runs, with the
   environment they need (the caller goes back to its own folder). */
static fs::path Enter_Fresh_Folder(const char* name)
{
    const char* temp = std::getenv("TEMP");
    fs::path dir = fs::path(temp && *temp ? temp : "/tmp") / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    kwvtest::Set_Env("EXEC", STAHL_SOURCE_DIR "/exec");
    kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
    kwvtest::Set_Env("DRAM", dir.c_str());
    return dir;
}

/* Every sample's print list, in both editions, at every result detail and
   in full with the annex parameters, laid out by the viewer: no text covers
   another or a picture, and every page keeps its margins. */
TEST(PrintLayout, EverySampleEditionAndDetailWithoutCollisions)
{
    kwvtest::Reset();
    fs::path old = fs::current_path();
    const fs::path dir = Enter_Fresh_Folder("print_layout");
    int lists = 0;
    for (const auto& e : fs::directory_iterator(fs::path(STAHL_SOURCE_DIR) / "examples")) {
        std::string name = e.path().filename().string();
        if (e.path().extension() != ".INP")
            continue;
        std::string item = name.substr(0, name.size() - 4);          /* K12_01 */
        std::string ident = item.substr(0, item.find('_')), file_id = item.substr(item.find('_') + 1);
        fs::copy_file(e.path(), dir / name, fs::copy_options::overwrite_existing);
        fs::copy_file(e.path().parent_path() / (item + ".TXT"), dir / (item + ".TXT"),
                      fs::copy_options::overwrite_existing);
        std::string icon = ident.substr(1), number = std::to_string(std::atoi(file_id.c_str()));
        char a0[] = "stahl_ec3", a4[] = "0", a5[] = "-refresh";
        std::vector<char> a1(ident.begin(), ident.end()), a2(icon.begin(), icon.end()),
            a3(number.begin(), number.end());
        a1.push_back('\0');
        a2.push_back('\0');
        a3.push_back('\0');
        char* argv[] = {a0, a1.data(), a2.data(), a3.data(), a4, a5, nullptr};
        Stahl_EC3_Main(6, argv);                                       /* sets up the item */
        /* the full detail once more with the annex parameters, whose
           long formula lines wrap */
        for (int edition = 0; edition <= 1; ++edition)
            for (int detail = 0; detail <= 3; ++detail) {
                ASSERT_EQ(Load_Job(), 0) << item;
                JOB.edition = edition;
                JOB.print.detail = detail < 3 ? detail : 2;
                if (detail == 3)
                    JOB.print.annex_params = 1;
                Compute_Job(1);
                std::vector<std::string> problems;
                int n = Check_Print_List_Layout((item + ".PRL").c_str(), &problems);
                ASSERT_GE(n, 0) << item;
                ++lists;
                for (const std::string& p : problems)
                    ADD_FAILURE() << item << " edition " << edition << " detail " << detail << ": " << p;
            }
    }
    EXPECT_EQ(lists, 17 * 8);
    fs::current_path(old);
    fs::remove_all(dir);
    kwvtest::Reset();
}

/* pdftotext -bbox of page 1 of the PDF; "" where poppler is missing. */
static std::string Page_Words(const std::string& pdf)
{
    std::string out;
    FILE* p = popen(("pdftotext -f 1 -l 1 -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

struct Word {
    double x0, y0, x1, y1;
};

/* Every word of the page that reads exactly text, in page order. */
static std::vector<Word> Words(const std::string& bbox, const std::string& text)
{
    std::vector<Word> found;
    for (size_t at = bbox.find(">" + text + "<"); at != std::string::npos; at = bbox.find(">" + text + "<", at + 1)) {
        size_t w = bbox.rfind("<word", at);
        auto value = [&](const char* key) { return std::atof(bbox.c_str() + bbox.find(key, w) + std::strlen(key)); };
        found.push_back({value("xMin=\""), value("yMin=\""), value("xMax=\""), value("yMax=\"")});
    }
    return found;
}

/* The end plate sample at a fixed scale, written and laid out: the two
   plate edges of 70 mm in the chain above the front view stand 280 - 70 =
   210 mm apart from middle to middle, which measures 210 mm / n on the
   page at the scale 1:n drawn; the label names that scale, and the chain's
   texts keep their print size whatever the scale. */
TEST(PrintLayout, FixedScaleIsTheScaleDrawn)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils missing";
    kwvtest::Reset();
    fs::path old = fs::current_path();
    const fs::path dir = Enter_Fresh_Folder("print_scale");
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::copy_file(examples / "K15_01.INP", dir / "K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", dir / "K15_01.TXT");
    char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    Stahl_EC3_Main(6, argv);
    /* the automatic scale sets the sample's two views, 796 mm side by side,
       on 12.8 cm at 1:6.22; 1:6.3 is the largest scale with one decimal
       within that, and 1:15.5 (2.5 times 6.22, a drawing of 0.4 of that)
       the smallest */
    struct Case {
        double wanted;
        const char* label;
        double drawn;
    };
    const Case cases[] = {
        {10.0, "1:10.0", 10.0},
        {6.3, "1:6.3", 6.3},
        {15.0, "1:15.0", 15.0},
        {5.0, "1:6.3", 6.3},
        {1.0, "1:6.3", 6.3},
        {1000.0, "1:15.5", 15.5},
    };
    const double PT_PER_MM = 72.0 / 25.4;
    double text_height = -1;
    for (const Case& c : cases) {
        ASSERT_EQ(Load_Job(), 0);
        JOB.print.graphic = 1;
        JOB.print.scale = c.wanted;
        Compute_Job(1);
        ASSERT_EQ(Render_Print_List_PDF("K15_01.PRL", "K15_01.pdf"), 0) << c.wanted;
        std::string words = Page_Words("K15_01.pdf");
        EXPECT_EQ(Words(words, c.label).size(), 1u) << c.wanted << ": " << c.label;
        std::vector<Word> edges = Words(words, "70");
        ASSERT_EQ(edges.size(), 2u) << c.wanted;
        double apart = std::fabs((edges[1].x0 + edges[1].x1) - (edges[0].x0 + edges[0].x1)) / 2;
        EXPECT_NEAR(apart, 210.0 / c.drawn * PT_PER_MM, 0.2) << c.wanted;
        double height = edges[0].y1 - edges[0].y0;
        if (text_height < 0)
            text_height = height;
        EXPECT_NEAR(height, text_height, 0.01) << c.wanted;
    }
    fs::current_path(old);
    fs::remove_all(dir);
    kwvtest::Reset();
}

}  // namespace
}  // namespace stahl_ec3_print_layout_test

/* The sketch of every sample, on the page and in the print list, stays
   inside its frame when any one dimension of the component's block stands
   at the bound a field takes (10^12 in the stored unit): nothing is painted
   outside the frame, and a design whose extents the picture cannot show
   says so in the frame. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/compforms.h"
#include "forms/formconv.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/prlist.h"

namespace sketches_sketch_bound_test {
namespace {

namespace {

const char* const BOUND = "1000000000000.000000";

std::string Sample(const std::string& stem)
{
    std::ifstream in(std::string(STAHL_SOURCE_DIR) + "/examples/" + stem + ".INP", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line))
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

/* 0 when the text was read into the job. */
int Read_Into(JobRecord* job, int component, const std::string& text)
{
    FILE* in = tmpfile();
    if (!in)
        return 1;
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    Init_Job(job, component);
    const int rc = Read_Input_File(in, job, component);
    fclose(in);
    return rc;
}

/* The number of lines of the component's block (it follows the file's
   version and edition lines), from what the component writes. */
int Block_Count(JobRecord* job, int component)
{
    char* block = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&block, &size);
    if (!out)
        return 0;
    Component_Write(out, job, component);
    fclose(out);
    const int count = (int)std::count(block, block + size, '\n');
    free(block);
    return count;
}

bool Is_Real(const std::string& w)
{
    char* end = nullptr;
    strtod(w.c_str(), &end);
    return !w.empty() && *end == '\0' && w.find('.') != std::string::npos;
}

/* The frame the sketch gets on the page, and the band around it that must
   stay as it was. */
const int X0 = 640, Y0 = 300, X1 = 1160, Y1 = 700, RING = 30;

class SketchBound : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
        SENTINEL = Nearest_RGB_Color(12, 34, 56);
    }
    void TearDown() override { kwvtest::Reset(); }

    /* Paints the sketch over a screen of the sentinel colour; the first
       pixel outside the frame it changed, or "" */
    std::string Paint(JobRecord* job, int component, bool* not_drawable)
    {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Draw_Rect(X0 - RING, Y0 - RING, X1 + RING, Y1 + RING, SENTINEL, -1, -1);
        const int before = kwvtest::Pixel(X0 - RING, Y0 - RING);
        const size_t mark = kwvtest::Draw_Calls().size();
        int used = 0;
        Component_Sketch(job, component, X0, Y0, X1, Y1, &used);
        *not_drawable = false;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = mark; i < calls.size(); i++)
            *not_drawable = *not_drawable || (calls[i].name == "pxText" && calls[i].text == "nicht darstellbar");
        /* the band around the rectangle (the frame's sides are 2 px wide
           about its edges) */
        for (int y = Y0 - RING; y <= Y1 + RING; y++) {
            const bool beside = y >= Y0 - 1 && y <= Y1 + 1;
            for (int x = X0 - RING; x <= X1 + RING; x = beside && x == X0 - 2 ? X1 + 2 : x + 1)
                if (kwvtest::Pixel(x, y) != before)
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
        return "";
    }
    int SENTINEL = 0;
};

JobRecord JOB_UNDER_TEST;

const char* const STEMS[] = {"K10_01", "K10_02", "K11_01", "K12_01", "K13_01", "K14_01",
                             "K15_01", "K16_01", "K17_01", "K18_01", "K19_01", "K20_01",
                             "K21_01", "K22_01", "K23_01", "K24_01", "K25_01"};

/* Calls check with every sample read as stored (line and value 0) and
   with each decimal of its component's block set to the bound in turn
   (line and value of the file, from 1), each read into the job. */
template <class Check> void Each_Sample_At_Its_Bounds(JobRecord* job, Check check)
{
    for (const char* stem : STEMS) {
        const int component = Icon_To_Component(std::atoi(stem + 1));
        const std::string sample = Sample(stem);
        ASSERT_EQ(Read_Into(job, component, sample), 0) << stem;
        check(stem, component, 0, 0);
        const int count = Block_Count(job, component);
        const std::vector<std::string> lines = Lines(sample);
        for (int l = 2; l < 2 + count && l < (int)lines.size(); l++) {
            std::stringstream words(lines[l]);
            std::string w;
            for (int k = 0; words >> w; k++) {
                if (!Is_Real(w))
                    continue;
                std::vector<std::string> changed = lines;
                std::stringstream again(lines[l]);
                std::string line, v;
                for (int j = 0; again >> v; j++)
                    line += " " + (j == k ? std::string(BOUND) : v);
                changed[l] = line;
                if (Read_Into(job, component, Joined(changed)) != 0)
                    continue;               /* a value the reader refuses */
                check(stem, component, l + 1, k + 1);
            }
        }
    }
}

std::string Where(const char* stem, int line, int value)
{
    if (line == 0)
        return std::string(stem) + " as stored";
    return std::string(stem) + ", line " + std::to_string(line) + ", value " + std::to_string(value);
}

/* The numbers of a record line up to its first word that is none. */
std::vector<double> Numbers(const std::string& record)
{
    std::vector<double> v;
    std::stringstream ss(record);
    std::string w;
    while (ss >> w) {
        char* end = nullptr;
        const double d = strtod(w.c_str(), &end);
        if (end == w.c_str() || *end != '\0')
            break;
        v.push_back(d);
    }
    return v;
}

/* The component's picture as the print list's graphic block: the first
   point it draws (a corner of a line, polygon or rectangle, the anchor of
   a text) further than PRINT_PICTURE_REACH cm of paper outside its window,
   or "". *said: the picture says it cannot draw the design. */
std::string Print_Outside(JobRecord* job, int component, bool* said, double scale = 0.0)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return "no stream";
    Print_Component_Graphic(job, component, out, scale);
    fclose(out);
    const std::vector<std::string> lines = Lines(std::string(text, size));
    free(text);
    *said = false;
    size_t at = 0;
    while (at < lines.size() && lines[at] != "#SHOWGRAFIC")
        at++;
    while (at < lines.size() && lines[at] != "-1")
        at++;
    if (++at >= lines.size())
        return "";                          /* no picture: the check refused the input */
    const std::vector<double> win = Numbers(lines[at]);
    if (win.size() != 4)
        return "no window: " + lines[at];
    const double x0 = std::min(win[0], win[1]), x1 = std::max(win[0], win[1]);
    const double y0 = std::min(win[2], win[3]), y1 = std::max(win[2], win[3]);
    for (at++; at < lines.size() && lines[at] != " -1"; at++) {
        std::vector<double> v = Numbers(lines[at]);
        if (v.empty())
            continue;
        const int code = (int)v[0];
        std::vector<double> pts;
        const double grow = PRINT_PICTURE_REACH;
        if ((code == 1 || code == 24) && v.size() >= 5) {
            pts.assign(v.begin() + 1, v.begin() + 5);
        } else if (code == 18 && v.size() >= 2) {
            const size_t n = (size_t)v[1];
            pts.assign(v.begin() + 2, v.end());
            while (pts.size() < 2 * n && at + 1 < lines.size()) {
                const std::vector<double> more = Numbers(lines[++at]);
                pts.insert(pts.end(), more.begin(), more.end());
            }
        } else if ((code == 2 || code == 3 || code == 9 || code == 10) && v.size() >= 3) {
            pts.assign(v.begin() + 1, v.begin() + 3);
            *said = *said || lines[at].find("nicht darstellbar") != std::string::npos;
        }
        for (size_t k = 0; k + 1 < pts.size(); k += 2)
            if (!(pts[k] >= x0 - grow && pts[k] <= x1 + grow && pts[k + 1] >= y0 - grow && pts[k + 1] <= y1 + grow))
                return lines[at] + " (window " + std::to_string(x0) + ".." + std::to_string(x1) + ", " + std::to_string(y0) + ".." +
                       std::to_string(y1) + ")";
    }
    return "";
}

} // namespace

TEST_F(SketchBound, EveryDimensionAtItsBoundDrawsInsideTheFrame)
{
    Each_Sample_At_Its_Bounds(&JOB_UNDER_TEST, [&](const char* stem, int component, int line, int value) {
        bool not_drawable = false;
        EXPECT_EQ(Paint(&JOB_UNDER_TEST, component, &not_drawable), "") << Where(stem, line, value);
        if (line == 0) {
            EXPECT_FALSE(not_drawable) << Where(stem, line, value);
        }
    });
}

/* The print list's picture holds the same: every point it draws stands in
   reach of its window, or it says that the design cannot be drawn. */
TEST_F(SketchBound, EveryDimensionAtItsBoundPrintsInsideThePicture)
{
    Each_Sample_At_Its_Bounds(&JOB_UNDER_TEST, [&](const char* stem, int component, int line, int value) {
        bool said = false;
        EXPECT_EQ(Print_Outside(&JOB_UNDER_TEST, component, &said), "") << Where(stem, line, value);
        if (line == 0) {
            EXPECT_FALSE(said) << Where(stem, line, value);
            /* the samples at fixed scales (the print settings take any) too */
            for (double scale : {5.0, 10.0, 20.0, 50.0}) {
                EXPECT_EQ(Print_Outside(&JOB_UNDER_TEST, component, &said, scale), "") << stem << " 1:" << scale;
                EXPECT_FALSE(said) << stem << " 1:" << scale;
            }
        }
    });
}

/* The end plate of K15 with t_ep at the bound: one dimension dwarfs the
   others, and the sketch says so instead of a line with arrows beside it. */
TEST_F(SketchBound, AnEndPlateOfTheBoundIsSaidNotDrawn)
{
    JobRecord* job = &JOB_UNDER_TEST;
    const int component = Icon_To_Component(15);
    ASSERT_EQ(Read_Into(job, component, Sample("K15_01")), 0);
    bool not_drawable = false;
    EXPECT_EQ(Paint(job, component, &not_drawable), "");
    EXPECT_FALSE(not_drawable);
    job->end_plate.plate.t = 1e12;
    EXPECT_EQ(Paint(job, component, &not_drawable), "");
    EXPECT_TRUE(not_drawable);
    /* the drawable bound of the extents: 40 to 1 */
    EXPECT_TRUE(Sketch_Extent_Drawable(400.0, 10.0));
    EXPECT_TRUE(Sketch_Extent_Drawable(0.5, 40.0));
    EXPECT_FALSE(Sketch_Extent_Drawable(401.0, 10.0));
    EXPECT_FALSE(Sketch_Extent_Drawable(10.0, 1e12));
    EXPECT_FALSE(Sketch_Extent_Drawable(NAN, 10.0));
}

}  // namespace
}  // namespace sketches_sketch_bound_test

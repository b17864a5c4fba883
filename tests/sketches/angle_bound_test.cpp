/* Angles of any size, as a file or a field may give them, are drawn in
   bounded time: the helpers bring an angle near zero by the remainder of a
   division, not by one turn at a time, and draw nothing for an angle that
   is no number. A hang here is caught by the test's time limit; the
   assertions count what was drawn. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "itools/geomlib.h"
#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "screen_calls.h"

namespace sketches_angle_bound_test {
namespace {

namespace {

/* Finite angles from 0 up to 1e15 in size, either sign, in a fixed
   pseudo-random spread over the decades (radians or degrees alike), and
   beyond, up to the largest double. */
std::vector<double> Finite_Angles()
{
    std::vector<double> angles = {0.0, 1e15, -1e15, 1e12, -1e12, 6.283185307179586 * 1e14, 1e300, -1e300,
                                  1.7976931348623157e308};
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 200; i++) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double mantissa = (double)(state >> 11) / 9007199254740992.0;   /* [0, 1) */
        const int decade = (int)((state >> 3) % 16);                           /* 1e0 .. 1e15 */
        const double a = (1.0 + 9.0 * mantissa) * std::pow(10.0, decade);
        angles.push_back((state & 1) ? -a : a);
    }
    return angles;
}

const double NOT_NUMBERS[] = {HUGE_VAL, -HUGE_VAL, NAN};

class AngleBound : public ScreenCalls {
protected:
    size_t Calls(const char* name) const
    {
        size_t n = 0;
        for (const kwvtest::DrawCall& c : Since())
            n += c.name == name;
        return n;
    }
};

} // namespace

TEST(AngleBoundGeometry, NormalisedAnglesStayWithinOneTurn)
{
    for (double a : Finite_Angles()) {
        const double n = Normalize_Angle(a);
        EXPECT_GE(n, 0.0) << a;
        EXPECT_LE(n, 16 * 2 * M_PI) << a;
        const double m = Mean_Angle_Degrees(a, -a / 3);
        EXPECT_GE(m, 0.0) << a;
        EXPECT_LE(m, 16 * 360.0) << a;
        EXPECT_LE(std::fabs(Bounded_Angle(a, 2 * M_PI)), 16 * 2 * M_PI) << a;
    }
    /* below 16 turns an angle keeps every digit: the drawings of the usual
       angles do not change */
    for (double a : {0.3, -2.5, 7.0, 16 * 2 * M_PI, -16 * 2 * M_PI})
        EXPECT_EQ(Bounded_Angle(a, 2 * M_PI), a);
    for (double a : NOT_NUMBERS) {
        EXPECT_EQ(Bounded_Angle(a, 2 * M_PI), 0.0);
        EXPECT_EQ(Normalize_Angle(a), 0.0);
    }
}

/* The print's force arrow, text angle and arc: one arrow head record per
   finite angle, none for an angle that is no number; an arc of at most one
   grid of lines. */
TEST(AngleBoundPrint, ArrowsTextsAndArcsOfAnyAngle)
{
    for (double a : Finite_Angles()) {
        StreamCapture out;
        Begin_Graphic(out.Stream(), -100, -100, 100, 100, 1, 1, 0, nullptr);
        out.Take();
        Draw_Graphic_Force_Arrow(0, 0, a, 10, 2, 1, 0, 0.3, "F");
        const std::string arrow = out.Take();
        EXPECT_EQ(Count(arrow, "\xAE" "F\xAF"), 1u) << a << "\n" << arrow;
        /* a negative text angle is kept below 16 turns, a positive one
           lies in (0, 2 pi] */
        Set_Graphic_Text_Angle(a);
        EXPECT_LE(Get_Graphic_Text_Angle(), 2 * M_PI + 1e-9) << a;
        EXPECT_GE(Get_Graphic_Text_Angle(), -16 * 2 * M_PI) << a;
        Draw_Graphic_Arc(0, 0, 10, a, 90);
        Draw_Graphic_Arc(0, 0, 10, 30, a);
        /* a line record per grid step at most: 4 pi / (pi / 32) and the end */
        EXPECT_LE(Records(out.Take(), " 1  ").size(), 2u * 130u) << a;
        Set_Graphic_Text_Angle(0.0);
    }
    for (double a : NOT_NUMBERS) {
        StreamCapture out;
        Begin_Graphic(out.Stream(), -100, -100, 100, 100, 1, 1, 0, nullptr);
        out.Take();
        Draw_Graphic_Force_Arrow(0, 0, a, 10, 2, 1, 0, 0.3, "F");
        EXPECT_EQ(Count(out.Take(), "\xAE" "F\xAF"), 0u) << a;
        Set_Graphic_Text_Angle(a);
        EXPECT_TRUE(std::isfinite(Get_Graphic_Text_Angle())) << a;
        Draw_Graphic_Arc(0, 0, 10, a, a);
        Set_Graphic_Text_Angle(0.0);
    }
}

/* The page's force arrow, arrow head and sector: one shaft and one head
   per finite angle, nothing for an angle that is no number; a sector of at
   most 65 grid points whatever its start. */
TEST_F(AngleBound, ScreenArrowsAndSectorsOfAnyAngle)
{
    for (double a : Finite_Angles()) {
        Mark();
        Draw_Screen_Force_Arrow(100, 100, 40, 0, "F", a);
        Draw_Screen_Arrowhead(100, 100, a);
        EXPECT_EQ(Calls("pxTkLn"), 1u) << a;
        EXPECT_EQ(Calls("pxTri"), 2u) << a;
        Mark();
        Draw_Round_Sector(100, 100, 20, a * 180 / M_PI, 90, RED, -1, 0);
        Draw_Round_Sector(100, 100, 20, 30, std::fabs(a), RED, -1, 0);
        for (const kwvtest::DrawCall& c : Since()) {
            if (c.name == "pxFill") {
                EXPECT_LE(Fill_Points(c).size(), 65u) << a;
            }
        }
    }
    for (double a : NOT_NUMBERS) {
        Mark();
        Draw_Screen_Force_Arrow(100, 100, 40, 0, "F", a);
        Draw_Screen_Arrowhead(100, 100, a);
        Draw_Round_Sector(100, 100, 20, a, 90, RED, -1, 0);
        EXPECT_EQ(Calls("pxTkLn") + Calls("pxTri") + Calls("pxFill"), 0u) << a;
    }
}

namespace {

struct AngleRun {
    int code = -1;
    std::string print_list, err;
};

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* K24_01 with its haunch angle replaced, run in batch mode (script null)
   or as the page driven by the script, in a folder of its own. A run that
   has not ended after a minute is stopped (exit code 124) and fails. */
AngleRun Run_K24(const char* angle, const char* script)
{
    namespace fs = std::filesystem;
    AngleRun r;
    const char* temp = std::getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/angle_XXXXXX";
    if (!mkdtemp(&dir[0])) {
        ADD_FAILURE() << "no folder";
        return r;
    }
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    std::string inp = Read_All((examples / "K24_01.INP").string());
    const std::string stored = " 8.000000 13.000000 280.000000 20.000000\n";
    const size_t at = inp.find(stored);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        inp.replace(at, stored.size(), std::string(" 8.000000 13.000000 280.000000 ") + angle + "\n");
    std::ofstream(dir + "/K24_01.INP", std::ios::binary) << inp;
    fs::copy_file(examples / "K24_01.TXT", dir + "/K24_01.TXT");
    std::string env = "EXEC='" + std::string(STAHL_SOURCE_DIR) + "/exec' ";
    std::string tail = " -refresh";
    if (script) {
        std::ofstream(dir + "/script.txt") << script;
        env += "KWV_BACKEND=headless KWV_SCRIPT=script.txt ";
        tail = "";
    }
    const std::string cmd = "cd '" + dir + "' && " + env + "timeout 60 '" + STAHL_EC3_BIN + "' K24 24 1 0" + tail +
                            " >/dev/null 2>.err; echo $? >.rc";
    if (std::system(cmd.c_str()) == 0) {
        r.code = std::atoi(Read_All(dir + "/.rc").c_str());
        r.print_list = Read_All(dir + "/K24_01.PRL");
        r.err = Read_All(dir + "/.err");
    }
    fs::remove_all(dir);
    return r;
}

} // namespace

/* A haunch angle of 1e15 degrees (a number the readers take) ends both
   roads: the batch run writes its list with the input error that names the
   field, the value and the limit; the page opens, paints its sketch and is
   left. */
TEST(AngleBoundRuns, HaunchAngleOf1e15EndsBatchAndPage)
{
    const AngleRun batch = Run_K24("1000000000000000.000000", nullptr);
    EXPECT_EQ(batch.code, 1) << batch.err;
    EXPECT_NE(batch.print_list.find("Neigungswinkel der Voute \xBA\xCE\\v\xCEr = 1.0e+15\xF8, "
                                    "zul\x84ssig 0\xF8 \xF3 \xBA\xCE\\v\xCEr < 90\xF8"),
              std::string::npos)
        << batch.print_list;
    const AngleRun page = Run_K24("1000000000000000.000000", "snapshot angle.png\n");
    EXPECT_EQ(page.code, 0) << page.err;
    for (const char* angle : {"-1000000000000000.000000", "89.990000", "-89.990000"}) {
        const AngleRun other = Run_K24(angle, nullptr);
        EXPECT_EQ(other.code, 1) << angle << "\n" << other.err;
        EXPECT_FALSE(other.print_list.empty()) << angle;
    }
}

}  // namespace
}  // namespace sketches_angle_bound_test

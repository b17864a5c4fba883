#include "fasteners/bolt_spacing.h"
#include "capture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fasteners_bolt_spacing_test {
namespace {

class BoltSpacingTest : public ::testing::Test {
protected:
    void SetUp() override { kwvtest::Reset(); REFRESH_MODE = 0; }
    void TearDown() override { kwvtest::Reset(); REFRESH_MODE = 0; }

    /* M20 in a normal hole: d0 = 20 + 2 = 22 mm */
    static FastenerRecord M20(int hole = HOLE_NORMAL)
    {
        FastenerRecord f;
        Init_Fastener_Record(&f);
        f.kind = FASTENER_BOLT;
        f.size_index = SIZE_M20;
        f.bore_type = hole;
        f.d = 20;
        f.clearance = 2;
        f.bore_extra = hole == HOLE_NORMAL ? 0 : 6;
        return f;
    }
};

TEST_F(BoltSpacingTest, MinimaOfTable33)
{
    struct Case { int hole; double e, p; int direction; int bits; };
    /* d0 = 22: e_min = 1.2*22 = 26.4, slots 1.5*22 = 33; p1_min = 2.2*22 = 48.4,
       p2_min = 2.4*22 = 52.8; an oversized hole has d0 = 20 + 6 = 26 */
    const Case cases[] = {
        { HOLE_NORMAL, 25.0, 0, 1, SPACING_MIN_VIOLATED },
        { HOLE_NORMAL, 26.4, 0, 1, 0 },
        { HOLE_SHORT_SLOT_ALONG, 32.9, 0, 1, SPACING_MIN_VIOLATED },
        { HOLE_SHORT_SLOT_ALONG, 33.0, 0, 1, 0 },
        { HOLE_NORMAL, 0, 48.4, 1, 0 },
        { HOLE_NORMAL, 0, 48.4, 0, SPACING_MIN_VIOLATED },
        { HOLE_NORMAL, 0, 52.8, 0, 0 },
        { HOLE_OVERSIZED, 1.2 * 26 - 0.01, 0, 1, SPACING_MIN_VIOLATED },
        { HOLE_NORMAL, 0.005, 0.005, 1, 0 },      /* not given: not checked */
    };
    for (const Case& c : cases) {
        FastenerRecord f = M20(c.hole);
        EXPECT_EQ(Check_Bolt_Spacing(&f, 10, c.e, c.p, c.direction, 0, nullptr, nullptr, 0, 0, 0), c.bits)
            << "hole " << c.hole << " e " << c.e << " p " << c.p;
    }
    FastenerRecord rivet = M20();
    rivet.kind = FASTENER_RIVET;
    rivet.d0_given = 21;
    EXPECT_EQ(Check_Bolt_Spacing(&rivet, 10, 25.3, 0, 1, 0, nullptr, nullptr, 0, 0, 0), 0);  /* 1.2*21 = 25.2 */
    EXPECT_EQ(Check_Bolt_Spacing(nullptr, 10, 1, 1, 1, 0, nullptr, nullptr, 0, 0, 0), 0);
}

TEST_F(BoltSpacingTest, MaximaOnlyOnRequest)
{
    FastenerRecord f = M20();
    /* weathering steel, t 10: e_max = max(8*10, 125) = 125; p_max = min(14*10, 175) = 140 */
    EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 130, 0, 1, 1, nullptr, nullptr, 0, 0, 1), SPACING_MAX_VIOLATED);
    EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 130, 0, 1, 1, nullptr, nullptr, 0, 0, 0), 0);
    /* plain steel: e_max = 4*10 + 40 = 80, p_max = min(140, 200) = 140 */
    EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 80, 140, 1, 0, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 80.1, 140.1, 1, 0, nullptr, nullptr, 0, 0, 1), SPACING_MAX_VIOLATED);
    /* slots have no edge maximum */
    FastenerRecord slot = M20(HOLE_SHORT_SLOT_ACROSS);
    EXPECT_EQ(Check_Bolt_Spacing(&slot, 10, 500, 0, 1, 0, nullptr, nullptr, 0, 0, 1), 0);
    /* t 20: p_max = min(14*20, 200) = 200, weathering min(280, 175) = 175 */
    EXPECT_EQ(Check_Bolt_Spacing(&f, 20, 0, 199, 1, 0, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Bolt_Spacing(&f, 20, 0, 176, 1, 1, nullptr, nullptr, 0, 0, 1), SPACING_MAX_VIOLATED);
    /* the 200 mm of plain steel decides at t 20: 200.1 is too far */
    EXPECT_EQ(Check_Bolt_Spacing(&f, 20, 0, 200.1, 1, 0, nullptr, nullptr, 0, 0, 1), SPACING_MAX_VIOLATED);
    /* weathering steel, t 20: e_max = max(8*20, 125) = 160 */
    EXPECT_EQ(Check_Bolt_Spacing(&f, 20, 160, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Check_Bolt_Spacing(&f, 20, 160.1, 0, 1, 1, nullptr, nullptr, 0, 0, 1), SPACING_MAX_VIOLATED);
}

TEST_F(BoltSpacingTest, PrintedLinesAndBox)
{
    FastenerRecord f = M20();
    {
        CaptureStream cap;
        int bits = Check_Bolt_Spacing(&f, 10, 25, 0, 1, 0, nullptr, cap.Stream(), 1, 0, 0);
        EXPECT_EQ(bits, SPACING_MIN_VIOLATED);
        const std::string line = std::string("Randabstand: ╬te╬\\1╬r = 25.0 mm ") + Check_Sign_GE(25, 26.4) +
                                 " 1.2" + MULTIPLY_SIGN + "d╬\\0╬r = 26.4 mm  " + Error_Mark_Markup() + "\n";
        EXPECT_EQ(cap.Text(), line);
        ASSERT_EQ(kwvtest::Messages().size(), 1u);
        EXPECT_EQ(kwvtest::Messages()[0].lines.at(0), "Schraubenabstand e1 < 1.2*d0 = 26.4 mm");
    }
    {
        /* only the maximum exceeded: warning mark; an own label */
        CaptureStream cap;
        Check_Bolt_Spacing(&f, 10, 130, 0, 0, 1, "Stirnblech", cap.Stream(), 1, 0, 1);
        const std::string line = std::string("Stirnblech ╬te╬\\2╬r = 130.0 mm > 1.2") + MULTIPLY_SIGN +
                                 "d╬\\0╬r = 26.4 mm,  ╬te╬\\2╬r = 130.0 mm " + Check_Sign_LE(130, 125) +
                                 " max(8" + MULTIPLY_SIGN + "t, 125 mm) = 125.0 mm  " + Warning_Mark_Markup() + "\n";
        EXPECT_EQ(cap.Text(), line);
        EXPECT_EQ(kwvtest::Messages().size(), 1u);  /* no box for a maximum */
    }
    {
        /* kept rules are printed on request; an empty label has no index */
        CaptureStream cap;
        EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 0, 60, 1, 0, "", cap.Stream(), 0, 1, 0), 0);
        EXPECT_EQ(cap.Text(), std::string("p╬\\╬r = 60.0 mm > 2.2") + MULTIPLY_SIGN + "d╬\\0╬r = 48.4 mm\n");
        CaptureStream quiet;
        Check_Bolt_Spacing(&f, 10, 0, 60, 1, 0, nullptr, quiet.Stream(), 0, 0, 0);
        EXPECT_EQ(quiet.Text(), "");
    }
    /* batch mode shows no box */
    REFRESH_MODE = 1;
    Check_Bolt_Spacing(&f, 10, 0, 40, 1, 0, nullptr, nullptr, 1, 0, 0);
    EXPECT_EQ(kwvtest::Messages().size(), 1u);
    REFRESH_MODE = 0;
    Check_Bolt_Spacing(&f, 10, 0, 40, 1, 0, nullptr, nullptr, 1, 0, 0);
    ASSERT_EQ(kwvtest::Messages().size(), 2u);
    EXPECT_EQ(kwvtest::Messages()[1].lines.at(0), "Schraubenabstand p1 < 2.2*d0 = 48.4 mm");
}

TEST_F(BoltSpacingTest, CatalogueAccessors)
{
    EXPECT_EQ(Get_Bolt_Elongation(GRADE_6_8, 20, 100, 0), 8.0);
    EXPECT_NEAR(Get_Bolt_Elongation(GRADE_A50, 20, 100, 0), 0.6 * 20 / 100 * 100, 1e-12);
    EXPECT_NEAR(Get_Bolt_Elongation(GRADE_A80, 20, 100, 0), 0.3 * 20 / 100 * 100, 1e-12);
    EXPECT_EQ(Get_Bolt_Elongation(GRADE_A70, 20, 0.0005, -1), -1.0);
    EXPECT_EQ(Get_Bolt_Elongation(10, 20, 100, -1), -1.0);
    EXPECT_EQ(Get_Bolt_Fub(GRADE_10_9, 0), 1000.0);
    EXPECT_EQ(Get_Bolt_Fyb(GRADE_8_8, 0), 640.0);
    EXPECT_EQ(Get_Bolt_Fyb(-1, 7), 7.0);
    EXPECT_EQ(Get_Hole_Clearance(SIZE_M20, -1, 1, 1, 1), 0.0);
    EXPECT_EQ(Get_Hole_Clearance(SIZE_M20, -1, 0, 1, 1), 4.0);
    EXPECT_EQ(Get_Hole_Clearance(SIZE_M12, -1, 0, 1, 0), 2.0);
    EXPECT_EQ(Get_Hole_Clearance(SIZE_M12, -1, 0, 0, 0), 1.0);
    EXPECT_EQ(Get_Hole_Clearance(14, -1, 0, 0, 0), -1.0);
    EXPECT_EQ(Get_Shank_Diameter(SIZE_M16, 0, 1), 17.0);
    EXPECT_NEAR(Get_Shank_Area(SIZE_M16, 0, 0), M_PI / 4 * 16 * 16, 1e-9);
    EXPECT_NEAR(Get_Stress_Area(SIZE_M20, 0), 244.8, 1e-9);
    /* HV sets from M12 on */
    EXPECT_EQ(Get_Head_Width_Across_Flats(SIZE_M20, 0, 1), 32.0);
    EXPECT_EQ(Get_Head_Width_Across_Flats(SIZE_M20, 0, 0), 30.0);
    EXPECT_EQ(Get_Head_Width_Across_Flats(SIZE_M10, 0, 1), 16.0);
    EXPECT_EQ(Get_Nut_Height(SIZE_M20, 0, 1), 18.0);
    EXPECT_EQ(Get_Washer_Diameter(SIZE_M20, 0, 0), 37.0);
    EXPECT_EQ(Get_Head_Height(99, 5, 0), 5.0);

    FastenerRecord f = M20(HOLE_LONG_SLOT_ALONG);
    EXPECT_NEAR(Get_Min_End_Distance(&f), 1.5 * 22, 1e-12);
    EXPECT_NEAR(Get_Min_Edge_Distance(&f), 1.5 * 22, 1e-12);
    EXPECT_NEAR(Get_Min_Distance_Plain(&f), 1.2 * 22, 1e-12);
    EXPECT_NEAR(Get_Min_Spacing_P1(&f), 2.2 * 22, 1e-12);
    EXPECT_NEAR(Get_Min_Spacing_P2(&f), 2.4 * 22, 1e-12);
    f = M20(HOLE_OVERSIZED);
    EXPECT_NEAR(Get_Min_End_Distance(&f), 1.2 * 26, 1e-12);
    EXPECT_EQ(Get_Min_Spacing_P1(nullptr), 0.0);
}

/* A distance of a bolt pattern a component places: the holes reach each
   other when the spacing is at most the hole's length in its direction
   (d0, or a slot's d_L = d + its extra length along it), the edge when the
   edge distance is at most half of it (refused under the field); below
   the least value of Table 3.3 (1.2 d0, slots 1.5 d0; p1 2.2 d0, p2
   2.4 d0) it is a condition under the field. The rule as a property over
   sizes, holes, both directions and distances stepped across every bound. */
TEST_F(BoltSpacingTest, PatternDistancesRefusedWhereHolesMeetAndSaidBelowTheLeast)
{
    const long FIELD = 40;
    struct Size { double d, clearance; };
    const Size SIZES[] = { { 12, 1 }, { 20, 2 }, { 24, 2 }, { 30, 3 } };
    const int HOLES[] = { HOLE_NORMAL, HOLE_OVERSIZED, HOLE_SHORT_SLOT_ACROSS, HOLE_LONG_SLOT_ALONG };
    int refused = 0, conditions = 0, clean = 0;
    for (const Size& size : SIZES) {
        for (int hole : HOLES) {
            FastenerRecord f = M20(hole);
            f.d = size.d;
            f.clearance = size.clearance;
            f.bore_extra = hole == HOLE_NORMAL ? 0 : hole == HOLE_OVERSIZED ? size.clearance + 3 : 1.5 * size.d;
            const double d0 = size.d + (hole == HOLE_OVERSIZED ? f.bore_extra : size.clearance);
            const int slot = hole >= HOLE_SHORT_SLOT_ACROSS;
            for (int spacing = 0; spacing <= 1; spacing++) {
                for (int direction = 0; direction <= 1; direction++) {
                    const int long_way = slot && (direction ? hole == HOLE_LONG_SLOT_ALONG
                                                            : hole == HOLE_SHORT_SLOT_ACROSS);
                    const double length = long_way ? size.d + f.bore_extra : d0;
                    const double reach = spacing ? length : length / 2;
                    const double least = (spacing ? (direction ? 2.2 : 2.4) : (slot ? 1.5 : 1.2)) * d0;
                    const double bounds[] = { reach, least };
                    for (double bound : bounds) {
                        for (double step : { -0.5, -0.01, -0.0005, 0.0, 0.0005, 0.01, 0.5 }) {
                            const double value = bound + step;
                            const int want_refused = value - reach < 0.001;
                            const int want_condition = !want_refused && value < least - 0.001;
                            Clear_Input_Errors();
                            CaptureStream cap;
                            EXPECT_EQ(Check_Bolt_Pattern_Distance(&f, value, spacing, direction, cap.Stream(), 0,
                                                                  FIELD),
                                      want_refused)
                                << "d " << size.d << " hole " << hole << " p " << spacing << " dir " << direction
                                << " value " << value;
                            const char* note = Input_Error_Text(FIELD);
                            EXPECT_EQ(note != nullptr, want_refused || want_condition) << value;
                            if (note) {
                                EXPECT_EQ(Input_Note_Is_Condition(FIELD), want_condition) << value << " " << note;
                            }
                            refused += want_refused;
                            conditions += want_condition;
                            clean += !want_refused && !want_condition;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(conditions, 0);
    EXPECT_GT(clean, 0);
    Clear_Input_Errors();
}

/* The condition's line reads its distance on the value's side of each
   bound it was read against: the refusal of holes that meet (the distance
   decided 0.001 mm above the reach) and the least value (decided 0.001 mm
   below it). Distances stepped just below and above each bound. */
TEST_F(BoltSpacingTest, ConditionLineReadsTheDistanceOnItsSideOfEachBound)
{
    const int HOLES[] = { HOLE_NORMAL, HOLE_SHORT_SLOT_ACROSS, HOLE_LONG_SLOT_ALONG };
    int lines = 0;
    for (int hole : HOLES) {
        FastenerRecord f = M20(hole);
        f.bore_extra = hole == HOLE_NORMAL ? 0 : 30.0;
        for (int spacing = 0; spacing <= 1; spacing++) {
            for (int direction = 0; direction <= 1; direction++) {
                const int slot = hole != HOLE_NORMAL;
                const int long_way = slot && (direction ? hole == HOLE_LONG_SLOT_ALONG : hole == HOLE_SHORT_SLOT_ACROSS);
                const double d0 = 22.0, length = long_way ? 20.0 + 30.0 : d0;
                const double apart = (spacing ? length : length / 2) + 0.001;
                const double least = (spacing ? (direction ? 2.2 : 2.4) : (slot ? 1.5 : 1.2)) * d0 - 0.001;
                for (double bound : { apart, least }) {
                    for (double step : { -0.004, -0.0004, 0.0, 0.0004, 0.002, 0.02, 0.3 }) {
                        const double value = bound + step;
                        Clear_Input_Errors();
                        CaptureStream cap;
                        if (Check_Bolt_Pattern_Distance(&f, value, spacing, direction, cap.Stream(), 0, 7))
                            continue;
                        const std::string text = cap.Text();
                        const size_t at = text.find(" = ");
                        if (text.find(" < ") == std::string::npos || at == std::string::npos)
                            continue;
                        const double shown = strtod(text.c_str() + at + 3, nullptr);
                        for (double b : { apart, least })
                            EXPECT_EQ((shown > b) - (shown < b), (value > b) - (value < b))
                                << "value " << value << " bound " << b << ": " << text;
                        lines++;
                    }
                }
            }
        }
    }
    EXPECT_GT(lines, 20);
    Clear_Input_Errors();
}

/* The words: the refusal names the value and the hole it meets, the
   condition says Check_Bolt_Spacing's rule with the digits that show the
   side; 0 is holes on one another. */
TEST_F(BoltSpacingTest, PatternDistanceWords)
{
    FastenerRecord f = M20();
    struct Case { double value; int spacing, direction; const char* line; };
    const Case CASES[] = {
        { 20.0, 1, 0, "p╬\\2╬r = 20.0 mm \xF3 d╬\\0╬r = 22.0 mm: die Löcher berühren oder überschneiden sich" },
        { 11.0, 0, 1, "e╬\\1╬r = 11.0 mm \xF3 d╬\\0╬r/2 = 11.0 mm: das Loch reicht an den Rand oder darüber" },
        { 30.0, 1, 0, "p╬\\2╬r = 30.0 mm < 2.4╬/.╬rd╬\\0╬r = 52.8 mm" },
        { 26.38, 0, 0, "e╬\\2╬r = 26.38 mm < 1.2╬/.╬rd╬\\0╬r = 26.40 mm" },
        /* just above the refusal of a hole at the edge (11.0 refused) */
        { 11.002, 0, 1, "e╬\\1╬r = 11.002 mm < 1.2╬/.╬rd╬\\0╬r = 26.4 mm" },
        { 22.01, 1, 1, "p╬\\1╬r = 22.01 mm < 2.2╬/.╬rd╬\\0╬r = 48.4 mm" },
    };
    for (const Case& c : CASES) {
        Clear_Input_Errors();
        CaptureStream cap;
        Check_Bolt_Pattern_Distance(&f, c.value, c.spacing, c.direction, cap.Stream(), 0, 7);
        EXPECT_NE(cap.Text().find(c.line), std::string::npos) << cap.Text();
    }
    Clear_Input_Errors();
    CaptureStream led;
    EXPECT_EQ(Check_Bolt_Pattern_Distance(&f, 0.0, 1, 1, led.Stream(), 0, 7), 1);
    EXPECT_NE(led.Text().find("p╬\\1╬r = 0.0 mm \xF3 d╬\\0╬r = 22.0 mm"), std::string::npos)
        << led.Text();
    EXPECT_STREQ(Input_Error_Text(7), "p1 = 0.0 mm \xF3 d0 = 22.0 mm: die Löcher berühren oder überschneiden sich");
    Clear_Input_Errors();
}

}  // namespace
}  // namespace fasteners_bolt_spacing_test

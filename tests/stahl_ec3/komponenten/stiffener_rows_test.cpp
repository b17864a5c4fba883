#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/verdict.h"
#include "fasteners/capture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace stahl_ec3_komponenten_stiffener_rows_test {
namespace {

/* Stiffeners t_st 10 with welds 5 and washers d_p 37: half zone
   g = 5 + 5 + 18.5 = 28.5 mm. */
static const double T_ST[2] = { 10, 10 };
static const double A_ST[2] = { 5, 5 };
static const double D_P = 37;
static const double G = 0.5 * 10 + 5 + 0.5 * 37;

struct RowCase {
    const char* name;
    int n;
    double p0;
    double a;
    int m;
    double p_st0;
    double b;
    int expected;
    const char* line;               /* a line that must be written, or null */
    long field;                     /* where its note stands: A_FIELD, P_FIELD and the spacing's slot, or G_FIELD */
    int given;                      /* rows whose spacings the page shows */
};

/* The places of the first row's distance, of p[0] and of the count of rows
   for grouping the check is given. */
static const long A_FIELD = 8, P_FIELD = 40, G_FIELD = 300;

TEST(StiffenerRows, CollisionsWithStiffenerZones)
{
    const RowCase CASES[] = {
        { "one row above", 1, 0, 10, 1, 0, 100, 0, nullptr, NO_FIELD, 1 },
        { "two rows above", 2, 30, 10, 1, 0, 100, 1,
          "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)", P_FIELD, 2 },
        /* s_0 = b + r_0 = a + G: the first row stands on the zone edge */
        { "first row on the zone edge", 1, 0, 81.5, 1, 0, G, 1,
          "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)", A_FIELD, 1 },
        /* row 2 at s_1 - G + 0.0005 lies within 0.001 of the edge of the second zone */
        { "row at the edge of a later zone", 2, 300 - G + 0.0005, 0, 2, 200, 100, 0, nullptr, NO_FIELD, 2 },
        { "row inside a later zone", 2, 300 - G + 0.1, 0, 2, 200, 100, 1,
          "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)", P_FIELD, 2 },
        /* one row given, the second only for grouping: the page shows no
           p1-2, the group count that adds the row carries the note */
        { "added row inside a later zone", 2, 300 - G + 0.1, 0, 2, 200, 100, 1,
          "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)", G_FIELD, 1 },
        { "two rows above, the second added", 2, 30, 10, 1, 0, 100, 1,
          "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)", G_FIELD, 1 },
        { "no stiffener", 2, 30, 10, 0, 0, 100, 0, nullptr, NO_FIELD, 2 },
        { "no rows", 0, 30, 10, 1, 0, 100, 0, nullptr, NO_FIELD, 1 },
    };
    for (const RowCase& c : CASES) {
        Reset_Messages();
        Clear_Input_Errors();
        const double p[1] = { c.p0 };
        const double p_st[1] = { c.p_st0 };
        CaptureStream cap;
        const RowPlaceFields fields = { A_FIELD, P_FIELD, c.given, G_FIELD };
        EXPECT_EQ(Check_Rows_At_Stiffener(&c.n, p, c.a, c.m, p_st, c.b, T_ST, A_ST, D_P, cap.Stream(), 1, &fields),
                  c.expected)
            << c.name << "\n" << cap.Text();
        if (c.line) {
            /* one input error: the list line with the error mark, the box
               and the note under the row's place, all the one text */
            EXPECT_EQ(cap.Text(), std::string(c.line) + " " + Error_Mark_Markup() + "\n") << c.name;
            ASSERT_EQ(Message_Count(), 1) << c.name;
            ASSERT_EQ(kwvtest::Messages()[0].lines.size(), 1u) << c.name;
            EXPECT_EQ(kwvtest::Messages()[0].lines[0], c.line) << c.name;
            ASSERT_NE(Input_Error_Text(c.field), nullptr) << c.name;
            EXPECT_STREQ(Input_Error_Text(c.field), c.line) << c.name;
            EXPECT_EQ(Input_Error_Count(), 1) << c.name;
        } else {
            EXPECT_EQ(cap.Text(), "") << c.name;
            EXPECT_EQ(Message_Count(), 0) << c.name;
            EXPECT_EQ(Input_Error_Count(), 0) << c.name;
        }
    }
    /* a group count with a note of its own (its limit) keeps it: the
       added row's collision then stands in the list only */
    Clear_Input_Errors();
    Input_Error(nullptr, 0, G_FIELD, "", "ng = 21, höchstens 20 zulässig");
    {
        const int n = 2;
        const double p[1] = { 300 - G + 0.1 };
        const double p_st[1] = { 200 };
        const RowPlaceFields fields = { A_FIELD, P_FIELD, 1, G_FIELD };
        CaptureStream cap;
        EXPECT_EQ(Check_Rows_At_Stiffener(&n, p, 0, 2, p_st, 100, T_ST, A_ST, D_P, cap.Stream(), 0, &fields), 1);
        EXPECT_TRUE(cap.Contains("Schraubenreihe 2 befindet")) << cap.Text();
        EXPECT_STREQ(Input_Error_Text(G_FIELD), "ng = 21, höchstens 20 zulässig");
        EXPECT_EQ(Input_Error_Count(), 1);
    }
    Clear_Input_Errors();
    /* where the page shows the first stiffener's distance b from the first
       row, what b alone decides stands under it; a first row inside the
       first zone is refused once (not again as "Schraubenreihe 1") */
    {
        const long S_FIELD = 500;
        const struct {
            const char* name;
            int n;
            double p0, b;
            const char* line;
        } AT_B[] = {
            {"first row inside the first zone", 2, 100, 10,
             "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"},
            {"two rows above", 2, 30, 100,
             "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"},
        };
        for (const auto& c : AT_B) {
            Reset_Messages();
            Clear_Input_Errors();
            const double p[1] = { c.p0 };
            const double p_st[1] = { 0 };
            RowPlaceFields fields = { A_FIELD, P_FIELD, 2, G_FIELD };
            fields.stiffener = S_FIELD;
            CaptureStream cap;
            EXPECT_EQ(Check_Rows_At_Stiffener(&c.n, p, 0, 1, p_st, c.b, T_ST, A_ST, D_P, cap.Stream(), 1, &fields), 1)
                << c.name;
            EXPECT_EQ(cap.Text(), std::string(c.line) + " " + Error_Mark_Markup() + "\n") << c.name;
            EXPECT_EQ(Message_Count(), 1) << c.name;
            EXPECT_STREQ(Input_Error_Text(S_FIELD), c.line) << c.name;
            EXPECT_EQ(Input_Error_Count(), 1) << c.name;
        }
    }
    Clear_Input_Errors();
    /* the zone edge itself is not "inside" for the row rule */
    const int n = 1;
    CaptureStream cap;
    Check_Rows_At_Stiffener(&n, nullptr, 81.5, 1, nullptr, G, T_ST, A_ST, D_P, cap.Stream(), 0, nullptr);
    EXPECT_FALSE(cap.Contains("Schraubenreihe 1 befindet")) << cap.Text();
}

TEST(StiffenerRows, CountAboveTheLastStiffener)
{
    const double p[2] = { 50, 50 };
    struct CountCase { int n; int m; double b; int expected; };
    /* rows at 0, 50, 100; the zone of a stiffener at b starts at b - 28.5 (+0.001) */
    const CountCase CASES[] = {
        { 3, 1, 300, 3 },       /* all rows above: n unchanged */
        { 3, 1, 80, 2 },        /* zone from 51.5: rows at 0 and 50 */
        { 3, 1, -100, 0 },      /* the first row lies below */
        { 3, 0, -100, 3 },      /* no stiffener: n unchanged */
        { 1, 1, -100, 1 },      /* one row: unchanged */
    };
    for (const CountCase& c : CASES) {
        int n = c.n;
        const double p_st[1] = { 0 };
        EXPECT_EQ(Count_Rows_Above_Stiffener(&n, p, 0, c.m, p_st, c.b, T_ST, A_ST, D_P), c.expected) << c.b;
        EXPECT_EQ(n, c.expected) << c.b;
    }
}

TEST(StiffenerRows, StiffenerLengthForTheShearTransfer)
{
    /* l_min = 0.5·F_Ed/(τ_Rd·t) + r, τ_Rd = f_y/(√3·γM0) */
    const double tau = 235 / sqrt(3.0);
    const double l_min = 0.5 * 200000 / (tau * 10);
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    struct LengthCase { double l; int expected; double reported; double gamma_M0 = 1.0; };
    const LengthCase CASES[] = {
        { l_min + 0.0005, 0, l_min + 0.0005 },     /* within 0.001: l_min := l */
        { l_min - 0.0005, 0, l_min - 0.0005 },
        { l_min - 1, 1, l_min },
        { l_min + 1, 0, l_min },
        /* γM0 1.1 lowers τ_Rd: l_min = 1.1·73.70 = 81.07 mm, 80 is too short */
        { 80, 1, 1.1 * l_min, 1.1 },
    };
    for (const LengthCase& c : CASES) {
        plate.l = c.l;
        double out = -1;
        EXPECT_EQ(Check_Stiffener_Weld_Length(1, &plate, 0, 10, 200000, 235, c.gamma_M0, "st", &out, nullptr, 0), c.expected);
        EXPECT_NEAR(out, c.reported, 1e-9);
    }

    plate.l = 70;
    CaptureStream cap;
    EXPECT_EQ(Check_Stiffener_Weld_Length(1, &plate, 12, 10, 200000, 235, 1.0, "st", nullptr, cap.Stream(), 2), 1);
    char expected[400];
    snprintf(expected, sizeof expected,
             "l\xCE\\st,min\xCEr = 0.5\xCE/.\xCEr" "F\xCE\\" "Ed\xCEr / (t\xCE\\st\xCEr\xCE/.\xCEr\xD6\xCE\\Rd\xCEr) + r\xCE\\st\xCEr = %.1lf mm  >  70.0 mm = l\xCE\\st\xCEr  %s\n"
             "  mit F\xCE\\" "Ed\xCEr = 200.00 kN,  \xD6\xCE\\Rd\xCEr = f\xCE\\yst\xCEr/(3\xCE/1/2\xCEr\xCE/.\xCEr\xC0\xCE\\M0\xCEr) = %.1lf N/mm²,  t\xCE\\st\xCEr = 10.0 mm,  r\xCE\\st\xCEr = 12.0 mm\n",
             l_min + 12, Not_Ok_Markup(), tau);
    EXPECT_EQ(cap.Text(), expected);

    /* incomplete input: no output, out unchanged */
    double out = -7;
    EXPECT_EQ(Check_Stiffener_Weld_Length(1, &plate, 0, 10, 200000, 235, 0.0, "st", &out, cap.Stream(), 2), 1);
    EXPECT_EQ(out, -7);
}

TEST(StiffenerRows, RangeRowPositionsAndFailureTexts)
{
    const struct { double x; int expected; } CASES[] = {
        { 0.001, 0 }, { 0.0011, 1 }, { 1.0, 1 }, { 2.4989, 1 }, { 2.499, 0 }, { -1, 0 },
    };
    for (const auto& c : CASES)
        EXPECT_EQ(Is_Between_0_And_2_5(c.x), c.expected) << c.x;

    double out[3] = { -1, -1, -1 };
    const double spacings[2] = { 70, 80 };
    Compute_Row_Positions(1, out, 40, spacings);
    EXPECT_EQ(out[0], 40);
    EXPECT_EQ(out[1], -1);
    Compute_Row_Positions(3, out, 40, spacings);
    EXPECT_EQ(out[2], 40 + 70 + 80);

    CaptureStream cap;
    Print_TStub_Leff_Failure(cap.Stream());
    Print_TStub_Resistance_Failure(cap.Stream());
    EXPECT_EQ(cap.Text(), std::string(Red_Markup()) + "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"
                              + Colour_End_Markup() + "\n" + Red_Markup()
                              + "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !" + Colour_End_Markup() + "\n");
    EXPECT_EQ(Print_TStub_Leff_Failure(nullptr), 0);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_stiffener_rows_test

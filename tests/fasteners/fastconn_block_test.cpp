/* Block tearing and angles connected by one leg against hand calculations
   after EN 1993-1-8 3.10.2 and 3.10.3 (both editions). */
#include "capture.h"
#include "fastconn_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fasteners_fastconn_block_test {
namespace {

static const double S3 = std::sqrt(3.0);

struct BlockCase {
    int edition;
    int centric;
    double L_nt, L_nv, L_gv;
    double gamma_M0, gamma_M2;
    double expected;    /* N */
};

/* t 10, f_y 235, f_u 360.
   2010: f_u A_nt'/γM2 + f_y A_nv/(√3 γM0), A_nt' = A_nt (centric) or 0.5 A_nt;
   2025: (A_nt' f_u + min(A_gv f_y, A_nv f_u)/√3) / γM2. */
static const BlockCase BLOCK_CASES[] = {
    { EDITION_2010, 1, 40, 100, 0, 1.0, 1.25, 360 * 400 / 1.25 + 235 * 1000 / (S3 * 1.0) },        /* 250.88 kN */
    { EDITION_2010, 0, 40, 100, 0, 1.0, 1.25, 360 * 0.5 * 400 / 1.25 + 235 * 1000 / (S3 * 1.0) },  /* 193.28 kN */
    { EDITION_2010, 0, 40, 0, 0, 1.0, 1.25, 360 * 400 / 1.25 },            /* no shear length: centric */
    { EDITION_2010, 1, 40, 100, 0, 0.0, 1.25, 0.0 },                       /* no γM0 */
    { EDITION_2010, 1, 0, 0, 130, 1.0, 1.25, 0.0 },                        /* no area */
    { EDITION_2010, 1, 40, 100, 0, 1.0, 0.0, 0.0 },                        /* no γM2: never inf */
    { EDITION_2025, 1, 40, 100, 130, 0.0, 1.25, (400 * 360 + 1300 * 235 / S3) / 1.25 },            /* 256.30 kN */
    { EDITION_2025, 0, 40, 100, 130, 0.0, 1.25, (0.5 * 400 * 360 + 1300 * 235 / S3) / 1.25 },
    { EDITION_2025, 1, 40, 100, 200, 0.0, 1.25, (400 * 360 + 1000 * 360 / S3) / 1.25 },             /* A_nv f_u governs */
    { EDITION_2025, 0, 40, 0, 0, 0.0, 1.25, 400 * 360 / 1.25 },            /* tension alone: centric */
    { EDITION_2025, 1, 0, 0, 0, 1.0, 1.25, 0.0 },
    { EDITION_2025, 1, 40, 100, 130, 1.0, 0.0, 0.0 },
};

TEST(BlockTearing, MatchesHandCalculation)
{
    for (const BlockCase& c : BLOCK_CASES) {
        Set_Edition(c.edition);
        const double V = Calc_Block_Tearing_Resistance(c.centric, 10.0, c.L_nt, c.L_nv, c.L_gv, 235.0, 360.0,
                                                       c.gamma_M0, c.gamma_M2, nullptr, 0);
        EXPECT_NEAR(V, c.expected, 0.01) << "edition " << c.edition << " L_nt " << c.L_nt << " L_nv " << c.L_nv
                                         << " L_gv " << c.L_gv << " centric " << c.centric;
    }
    Set_Edition(EDITION_2010);
}

TEST(BlockTearing, Texts)
{
    const std::string m = MULTIPLY_SIGN;
    {
        Set_Edition(EDITION_2010);
        CaptureStream cap;
        Calc_Block_Tearing_Resistance(0, 10.0, 40, 100, 0, 235, 360, 1.0, 1.25, cap.Stream(), 1);
        EXPECT_EQ(cap.Text(), "Zug-Schubwiderstand V╬\\eff,Rd╬r = (0.5" + m + "A╬\\nt╬r" + m +
                                  "f╬\\u╬r) / \xC0╬\\M2╬r + (A╬\\nv╬r" + m +
                                  "f╬\\y╬r/3╬/1/2╬r) / \xC0╬\\M0╬r = 193.28 kN\n");
    }
    {
        Set_Edition(EDITION_2025);
        CaptureStream cap;
        Calc_Block_Tearing_Resistance(0, 10.0, 40, 0, 0, 235, 360, 1.0, 1.25, cap.Stream(), 2);
        EXPECT_EQ(cap.Text(), "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                              "Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r" + m +
                                  "f╬\\u╬r) / \xC0╬\\M2╬r = 115.20 kN,  A╬\\nt╬r = 400.0 mm²,  f╬\\u╬r = 360.0 N/mm²\n");
    }
    {
        CaptureStream cap;   /* full text of a centric group: the values with f_y */
        Calc_Block_Tearing_Resistance(1, 10.0, 40, 100, 130, 235, 360, 1.0, 1.25, cap.Stream(), 2);
        EXPECT_TRUE(cap.Contains("= 256.30 kN\n  A╬\\nt╬r = 400.0 mm²,  A╬\\nv╬r = 1000.0 mm²,  A╬\\gv╬r = 1300.0 mm²,"
                                 "  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"))
            << cap.Text();
    }
    {
        CaptureStream cap;   /* no text at detail 0 */
        Calc_Block_Tearing_Resistance(1, 10.0, 40, 100, 130, 235, 360, 1.0, 1.25, cap.Stream(), 0);
        EXPECT_EQ(cap.Text(), "");
    }
    Set_Edition(EDITION_2010);
}

struct AngleCase {
    int edition;
    int n;
    double p1;
    int block_tearing;
    double expected;    /* N */
};

/* e1 40, e2 30, d0 22, t 10, A_net 1000, f_y 235, f_u 360, γM2 1.25.
   One bolt: 2 (e2 - 0.5 d0) t f_u / γM2.
   2010: β A_net f_u / γM2, β2 0.4-0.7 and β3 0.5-0.7 linear between
   p1 = 2.5 d0 = 55 and 5 d0 = 110.
   2025: 0.75 A_net f_u / γM2, with the flag at most the centric block
   tearing of the leg: L_gv = e1 + (n-1) p1, L_nv = L_gv - (n-1) d0 - 0.5 d0,
   L_nt = e2 - 0.5 d0. */
static const AngleCase ANGLE_CASES[] = {
    { EDITION_2010, 1, 80, 0, 2 * (30 - 11) * 10 * 360 / 1.25 },                          /* 136.80 kN */
    { EDITION_2025, 1, 80, 1, 2 * (30 - 11) * 10 * 360 / 1.25 },
    { EDITION_2010, 3, 0, 0, 2 * (30 - 11) * 10 * 360 / 1.25 },                           /* no spacing */
    { EDITION_2010, 0, 80, 0, 2 * (30 - 11) * 10 * 360 / 1.25 },                          /* no count: one bolt */
    { EDITION_2010, 2, 80, 0, (0.4 + 0.3 * 25 / 55) * 1000 * 360 / 1.25 },                /* β2 0.536 */
    { EDITION_2010, 2, 50, 0, 0.4 * 1000 * 360 / 1.25 },
    { EDITION_2010, 2, 120, 1, 0.7 * 1000 * 360 / 1.25 },
    { EDITION_2010, 3, 80, 0, (0.5 + 0.2 * 25 / 55) * 1000 * 360 / 1.25 },                /* β3 0.591 */
    { EDITION_2010, 4, 55, 0, 0.5 * 1000 * 360 / 1.25 },
    { EDITION_2025, 2, 60, 0, 0.75 * 1000 * 360 / 1.25 },
    { EDITION_2025, 2, 60, 1, (19 * 10 * 360 + 1000 * 235 / S3) / 1.25 },                /* block tearing governs */
};

TEST(AngleOneLeg, MatchesHandCalculation)
{
    for (const AngleCase& c : ANGLE_CASES) {
        Set_Edition(c.edition);
        const double N = Calc_Angle_Tension_Resistance(c.n, 40, c.p1, 30, 22, 10, 1000, 235, 360, 1.25,
                                                       c.block_tearing, nullptr, 0);
        EXPECT_NEAR(N, c.expected, 0.01) << "edition " << c.edition << " n " << c.n << " p1 " << c.p1;
    }
    Set_Edition(EDITION_2010);
    EXPECT_EQ(Calc_Angle_Tension_Resistance(2, 40, 80, 30, 22, 10, 1000, 235, 360, 0.0, 0, nullptr, 0), 0.0);
}

TEST(AngleOneLeg, Texts)
{
    const std::string m = MULTIPLY_SIGN;
    Set_Edition(EDITION_2010);
    {
        CaptureStream cap;
        Calc_Angle_Tension_Resistance(3, 40, 80, 30, 22, 10, 1000, 235, 360, 1.25, 0, cap.Stream(), 2);
        EXPECT_EQ(cap.Text(), "Abminderungsbeiwert \xBB╬\\3╬r = 0.59 für p╬\\1╬r = 80.0 mm\n"
                              "Tragfähigkeit N╬\\u,Rd╬r = (\xBB╬\\3╬r" + m + "A╬\\net,L╬r" + m +
                                  "f╬\\u╬r) / \xC0╬\\M2╬r = 170.18 kN,  f╬\\u╬r = 360.0 N/mm²\n");
    }
    Set_Edition(EDITION_2025);
    {
        CaptureStream cap;   /* the block tearing continues the "Blockversagen: " line */
        Calc_Angle_Tension_Resistance(2, 40, 60, 30, 22, 10, 1000, 235, 360, 1.25, 1, cap.Stream(), 2);
        const std::string text = cap.Text();
        EXPECT_EQ(text.find("Zugwiderstand N╬\\t,Rd╬r = (0.75" + m + "A╬\\net,L╬r" + m +
                            "f╬\\u╬r / \xC0╬\\M2╬r = 216.00 kN,  A╬\\net,L╬r = 1000.0 mm²,  f╬\\u╬r = 360.0 N/mm²\n"
                            "Blockversagen: symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"),
                  0u)
            << text;
        EXPECT_NE(text.find("\nTragfähigkeit N╬\\u,Rd╬r = min(N╬\\t,Rd╬r,V╬\\eff,Rd╬r) / \xC0╬\\M2╬r = 163.26 kN\n"),
                  std::string::npos)
            << text;
    }
    Set_Edition(EDITION_2010);
}

}  // namespace
}  // namespace fasteners_fastconn_block_test

/* The sample design items of the plate in bearing (K22) and of the weld
   (K23): the batch run of the built program on a changed copy. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/komponenten/sample_run.h"

namespace stahl_ec3_komponenten_bolt_weld_samples_test {
namespace {

/* K22 with its bolts in oversized holes (M20: Δd 2, oversized 4, d0 = 24),
   plate t 20, f_u 360, e1 40, p1 120, e2 30, p2 80, M20 10.9, γM2 1.25:
   2010: k1 = min(2.8·30/24 - 1.7, 1.4·80/24 - 1.7, 2.5) = 1.8; row 1 α_b = 40/72,
   F = 1.8·(40/72)·360·20·20/1.25 = 115.20 kN; row 2 α_b = min(120/72 - 1/4, 1) = 1,
   F = 207.36 kN; ΣF_b,Rd = 2·(115.20 + 207.36) = 645.12 kN, in an oversized hole
   0.8 of it (EN 1993-1-8:2005 Table 3.4): 516.10 kN.
   2025: row 1 α_b = 40/24, F = (40/24)·360·20·20/1.25 = 192.00 kN; row 2 α_b = 3,
   345.60 kN limited by the edge 2·(30-12)·20·360/1.25 = 207.36 kN; ΣF_b,Rd =
   2·(192.00 + 207.36) = 798.72 kN, no factor for the oversized hole. */
TEST(Samples, PlateBearingInOversizedHoles)
{
    struct Case { const char* edition_line; const char* sum; bool reduced; } cases[] = {
        { " 0 1", "= 516.10 kN", true },
        { " 1 1", "= 798.72 kN", false },
    };
    for (const Case& c : cases) {
        std::istringstream in(Sample_Input(22));
        std::string inp, line, previous;
        for (int n = 0; std::getline(in, line); n++) {
            if (n == 1)
                line = c.edition_line;
            if (previous == " 9") {             /* the fastener line: its fourth value is the hole type */
                std::istringstream values(line);
                std::string value, changed;
                for (int i = 0; values >> value; i++)
                    changed += " " + (i == 3 ? std::string("1") : value);
                line = changed;
            }
            previous = line;
            inp += line + "\n";
        }
        int rc = -1;
        const std::string prl = Run_Input(22, inp, &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_NE(prl.find("\xB2" "F\xCE\\b,Rd\xCEr " + std::string(c.sum)), std::string::npos)
            << c.edition_line << "\n" << prl;
        EXPECT_EQ(prl.find("Lochleibungstragf\x84higkeit wird mit 0.8 abgemindert") != std::string::npos, c.reduced)
            << c.edition_line;
    }
}

/* K22 (2025) with the angle L 120 x 10 connected by leg 1 (t = 10, S235
   f_u 360), M20 10.9 (d0 22), two rows e1 40, p1 120, e2 30, γM2 1.25:
   the angle is computed with one bolt across the force, so a count across
   kept at 2 with its spacing p2 0 reads as 1 and refuses nothing.
   Row 1 α_b = e1/d0 = 40/22, F = (40/22)·360·20·10/1.25 = 104.73 kN;
   row 2 α_b = min(120/22 - 1/2, 3) = 3, F = 3·360·20·10/1.25 = 172.80 kN,
   limited by the edge bolt 2·(30 - 11)·10·360/1.25 = 109.44 kN;
   ΣF_b,Rd = 214.17 kN (below N_u,Rd of the leg, 228.39 kN):
   U = 400/214.17 = 1.868. */
TEST(Samples, PlateBearingAngleTakesTheOneBoltAcrossItComputesWith)
{
    const double F_b_Rd = (40.0 / 22.0) * 360.0 * 20.0 * 10.0 / 1.25 + 2.0 * (30.0 - 11.0) * 10.0 * 360.0 / 1.25;
    char verdict[96];
    snprintf(verdict, sizeof verdict, "F\xCE\\Rd\xCEr = %.1f kN  \x88  U = %.3f", F_b_Rd * 0.001, 400e3 / F_b_Rd);
    for (const char* n_s2 : {"1", "2"}) {
        SCOPED_TRACE(n_s2);
        std::istringstream in(Sample_Input(22));
        std::string inp, line;
        for (int n = 0; std::getline(in, line); n++) {
            if (line == " 40.000000 30.000000 120.000000 80.000000")
                line = " 40.000000 30.000000 120.000000 0.000000";         /* p2 0 */
            else if (line == " 0 2 1 0.000000 1 2 0 1 0 1 1")
                line = std::string(" 0 ") + n_s2 + " 1 0.000000 1 2 0 1 1 1 1";   /* n_s2, the angle on */
            inp += line + "\n";
        }
        ASSERT_NE(inp.find(std::string(" 0 ") + n_s2 + " 1 0.000000 1 2 0 1 1 1 1\n"), std::string::npos);
        int rc = -1;
        const std::string prl = Run_Input(22, inp, &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_NE(prl.find(verdict), std::string::npos) << verdict << "\n" << prl;
        EXPECT_EQ(prl.find("Lochabstand p\xCE\\" "2\xCEr"), std::string::npos) << prl;
    }
}

/* K23 (2010, simplified method): fillet weld a 4 mm on S235 plates (f_u 360,
   β_w 0.8), γM2 1.25, one combination of 50. f_vw,d = 360/(√3·0.8·1.25)
   = 207.85 N/mm², F_w,Rd = 207.85·4 = 831.38 kN/m. A length up to 0.1 mm
   is none, for the loads and the resistance alike: 50 kN/cm = 5000 kN/m,
   U = 5000/831.38 = 6.014, the length's condition said; 0.05 and 0.1 read
   as 0 does. With 130 mm: F_w,Rd = 831.38·0.130 = 108.08 kN,
   U = 50/108.08 = 0.463. */
TEST(Samples, WeldLengthNotGivenReadsAsNoneForLoadsAndResistance)
{
    const double F_w_Rd = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 4.0;          /* N/mm = kN/m */
    struct Case { const char* l_w; const char* stored; double F_Ed, F_Rd; const char* unit; };
    const Case CASES[] = {
        {"0.000000", "0.0", 5000.0, F_w_Rd, "kN/m"},
        {"0.050000", "0.05", 5000.0, F_w_Rd, "kN/m"},
        {"0.100000", "0.1", 5000.0, F_w_Rd, "kN/m"},
        {"130.000000", nullptr, 50.0, F_w_Rd * 0.130, "kN"},
    };
    const std::string weld = " 0 4.000000 0.000000 0.000000 0 0 90.000000 130.000000 1 0.000000";
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.l_w);
        std::string inp = Sample_Input(23);
        const size_t at = inp.find(weld + "\n");
        ASSERT_NE(at, std::string::npos);
        inp.replace(at, weld.size(), std::string(" 0 4.000000 0.000000 0.000000 0 0 90.000000 ") + c.l_w + " 1 0.000000");
        int rc = -1;
        const std::string prl = Run_Input(23, inp, &rc);
        EXPECT_EQ(rc, 1);
        char verdict[128];
        snprintf(verdict, sizeof verdict, "F\xCE\\Ed\xCEr = %.1f %s  %s  F\xCE\\Rd\xCEr = %.1f %s  \x88  U = %.3f", c.F_Ed,
                 c.unit, c.F_Ed > c.F_Rd ? ">" : "<", c.F_Rd, c.unit, c.F_Ed / c.F_Rd);
        EXPECT_NE(prl.find(verdict), std::string::npos) << verdict << "\n" << prl;
        EXPECT_EQ(prl.find("statisch nicht wirksam"), std::string::npos) << prl;
        if (c.stored) {
            EXPECT_NE(prl.find(std::string("l\xCE\\w\xCEr = ") + c.stored + " mm: keine Nahtl\x84nge"), std::string::npos)
                << prl;
        } else {
            EXPECT_EQ(prl.find("keine Nahtl\x84nge"), std::string::npos) << prl;
        }
    }
}

/* K23 by the directional method, both editions: fillet weld l_w 130 mm on
   S235 plates (f_u 360, β_w 0.8), γM2 1.25, F_1,w,Ed 50 kN. f1w,d =
   360/(0.8·1.25) = 360.0, f2w,d = 0.9·360/1.25 = 259.2 N/mm²; a 1 mm:
   f_w,Ed = 50000/(130·1) = 384.6 N/mm², U = 384.6/259.2 = 1.484. A throat
   of 0 bears no stress at all: an input error for either method, never a
   stress of 0 that passes; just above 0 it is the stress of a thin weld. */
TEST(Samples, WeldThroatOfZeroIsRefusedByEveryMethod)
{
    struct Case { int edition, method; const char* a; double U; };   /* U < 0: refused */
    const Case CASES[] = {
        {0, 1, "1.000000", 50000.0 / 130.0 / 259.2}, {1, 1, "1.000000", 50000.0 / 130.0 / 259.2},
        {0, 1, "0.000000", -1}, {1, 1, "0.000000", -1}, {0, 1, "0.001000", -1},
        {0, 0, "0.000000", -1}, {1, 0, "0.000000", -1},
    };
    const std::string weld = " 0 4.000000 0.000000 0.000000 0 0 90.000000 130.000000 1 0.000000";
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.a) + " edition " + std::to_string(c.edition) + " method " + std::to_string(c.method));
        std::string inp = Sample_Input(23);
        const size_t at = inp.find(weld + "\n");
        ASSERT_NE(at, std::string::npos);
        inp.replace(at, weld.size(), std::string(" 0 ") + c.a + " 0.000000 0.000000 0 0 90.000000 130.000000 1 0.000000");
        const size_t head = inp.find(" 2\n 0 1\n");
        ASSERT_EQ(head, 0u);
        inp.replace(0, 8, std::string(" 2\n ") + std::to_string(c.edition) + " 1\n");
        const size_t method = inp.find("\n 0 0 0 1\n");
        ASSERT_NE(method, std::string::npos);
        inp.replace(method, 10, std::string("\n 0 ") + std::to_string(c.method) + " 0 1\n");
        int rc = -1;
        const std::string prl = Run_Input(23, inp, &rc);
        EXPECT_EQ(rc, 1);
        if (c.U > 0) {
            char verdict[128];
            snprintf(verdict, sizeof verdict, "f\xCE\\2w,d\xCEr = 259.2 N/mm\xFD  \x88  U = %.3f  >  1", c.U);
            EXPECT_NE(prl.find(verdict), std::string::npos) << verdict << "\n" << prl;
            EXPECT_EQ(prl.find("> 0 erforderlich"), std::string::npos) << prl;
        } else {
            /* a throat of 0 is missing; a stored throat below the least one
               is named with its own digits */
            char line[96];
            if (atof(c.a) > 0.0)
                snprintf(line, sizeof line, "Nahtdicke a = %g mm, mindestens 0.01 mm erforderlich", atof(c.a));
            else
                snprintf(line, sizeof line, "Nahtdicke a = %.1f mm, > 0 erforderlich", atof(c.a));
            EXPECT_NE(prl.find(line), std::string::npos) << prl;
            EXPECT_NE(prl.find("Tragf\x84higkeit nicht ermittelbar"), std::string::npos) << prl;
            EXPECT_EQ(prl.find("Nachweis erbracht"), std::string::npos) << prl;
            EXPECT_EQ(prl.find("U = 0.000"), std::string::npos) << prl;
        }
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bolt_weld_samples_test

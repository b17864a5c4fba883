/* The sample design item of the plate in bearing (K22) with its bolts in
   oversized holes: the batch run of the built program on a changed copy. */
#include <gtest/gtest.h>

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

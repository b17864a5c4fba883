/* The sample design items of components 10, 11, 12 and 19: the batch run of
   the built program on a copy, and a read and write back of each file. */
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

namespace fs = std::filesystem;

namespace {


struct SampleCase {
    int icon;
    std::vector<std::string> lines;     /* running-text lines, without the leading blank */
    std::vector<std::string> parts;     /* texts anywhere in the print list */
};

} // namespace

/* Values by hand (S235 f_u 360; M20 10.9: A 314.16, A_s 244.8, d_m 33.515 mm;
   γM2 1.25):
   10: F_t,Rd = 0.9·1000·244.8/1.25 = 176.26 kN < B_p,Rd = 0.6·π·33.515·15·360/1.25
       = 272.91 kN; 4 × 176.26 = 705.02 kN; U = 400/705.02 = 0.567.
   11: F_v,Rd = 0.6·1000·314.16/1.25 = 150.80 kN per plane; 4·2·150.80 = 1206.37 kN;
       U = 600/1206.37 = 0.497.
   12 (2025): row 1 bolts 209.45 kN, row 2 limited by the edge 2·(30-11)·20·360/1.25
       = 218.88 kN, sum 856.67 kN; block tearing mode 3 (0.5·66·20·360 + 3200·235/√3)/1.25
       = 537.4 kN governs; U = 400/537.4 = 0.744.
   19: f_vw,d = 360/(√3·0.8·1.25) = 207.8 N/mm², 4 mm: 831.38 kN/m, l_eff 130 mm:
       108.1 kN; U = 50/108.08 = 0.463. */
TEST(Samples, BatchRunPrintsTheDerivationAndTheCheck)
{
    const SampleCase cases[] = {
        { 20,
          { "Nachweis gegen Zugversagen und Durchstanzen, vorgespannte Zugverbindung (Kategorie E)",
            "Zug-/Durchstanztragf\x84higkeit f\x81r 4 Schrauben:  \xB2" "F\xCE\\tp,Rd\xCEr = 4\xCE/.\xCEr"
            "min(F\xCE\\t,Rd\xCEr, B\xCE\\p,Rd\xCEr) = 705.02 kN" },
          { "U = 0.567" } },
        { 21,
          { "Abschertragf\x84higkeit f\x81r 4 Schrauben (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = 4\xCE/.\xCEr"
            "2\xCE/.\xCEr" "F\xCE\\v,Rd\xCEr = 1206.37 kN" },
          { "U = 0.497" } },
        { 22,
          { "Lochleibungstragf\x84higkeit f\x81r 2x2 Schrauben:  \xB2" "F\xCE\\b,Rd\xCEr = 856.67 kN",
            "Tragf\x84higkeit aus Blockversagen:  min V\xCE\\" "eff,Rd\xCEr = 537.4 kN",
            "Lochleibungstragf\x84higkeit einschl. Blockversagen:  min(\xB2" "F\xCE\\b,Rd\xCEr, min V\xCE\\" "eff,Rd\xCEr)"
            " = 537.4 kN" },
          { "U = 0.744",
            /* the edge limit of row 2 is shown where it replaces the printed 345.60 kN */
            "N\xCE\\u,Rd\xCEr = 2\xCE/.\xCEr(e\xCE\\2\xCEr-d\xCE\\0\xCEr/2)\xCE/.\xCErt\xCE/.\xCErf\xCE\\u\xCEr/"
            "\xC0\xCE\\M2\xCEr = 218.88 kN < F\xCE\\b,Rd\xCEr  \x88  F\xCE\\b,Rd\xCEr = 218.88 kN\n" } },
        { 23,
          { "Gesamt F\xCE\\w,Rd\xCEr = 108.1 kN", "vereinfachtes Verfahren" },
          { "U = 0.463", "831.38 kN/m" } },
    };
    for (const SampleCase& c : cases) {
        int rc = -1;
        std::string prl = Run_Sample(c.icon, &rc);
        EXPECT_EQ(rc, 1) << c.icon;
        EXPECT_NE(prl.find("Berechnung"), std::string::npos) << c.icon;
        EXPECT_NE(prl.find("Nachweis"), std::string::npos) << c.icon;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has_Line(prl, line)) << c.icon << ": " << line << "\n---\n" << prl;
        for (const std::string& part : c.parts)
            EXPECT_NE(prl.find(part), std::string::npos) << c.icon << ": " << part << "\n---\n" << prl;
    }
}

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

TEST(Samples, ReadAndWrittenBackUnchanged)
{
    for (int icon : { 20, 21, 22, 23 }) {
        const std::string stem = "K" + std::to_string(icon) + "_01";
        const std::string path = (fs::path(STAHL_SOURCE_DIR) / "examples" / (stem + ".INP")).string();
        const std::string original = Read_File(path);
        ASSERT_FALSE(original.empty()) << path;
        const int component = Icon_To_Component(icon);

        JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
        FILE* in = fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(Read_Input_File(in, job, component), 0) << stem;
        Read_Active_NAD_Name(in);
        fclose(in);

        FILE* out = tmpfile();
        EXPECT_EQ(Write_Input_File(out, job, component), 0) << stem;
        Write_Active_NAD_Name(out);
        rewind(out);
        std::string back;
        int ch;
        while ((ch = fgetc(out)) != EOF)
            back.push_back((char)ch);
        fclose(out);
        EXPECT_EQ(back, original) << stem;
        free(job->loads);
        free(job->print.remarks);
        free(job);
    }
}

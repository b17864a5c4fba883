/* The sample design items of the beam flange in compression (K17) and the
   beam web in tension (K18): the batch run of the built program on a copy,
   and a read and write back of each file. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/sample_run.h"

namespace fs = std::filesystem;

namespace {


struct SampleCase {
    int icon;
    std::vector<std::string> lines;     /* running-text lines, without the leading blank */
};

} // namespace

/* Values by hand (S235, γM0 1.00, γM2 1.25):
   17: h 270, t_f 13, W_pl 1112 cm³, A_v 3174 mm², V_Ed 400 kN:
       V_pl,Rd = 3174·235/√3 = 430.6 kN, f = 400/215.3 = 1.858, ρ = (f-1)² = 0.736,
       f_y,red = (1-ρ)·235 = 62.1 N/mm², M_c,Rd = 1112·62.1 = 69.08 kNm,
       F_c,fb,Rd = 69.08/0.257 = 268.79 kN; U = 200/268.79 = 0.744.
   18: t_wb 8, b_eff 100: F_t,wb,Rd = 100·8·235 = 188.00 kN; fillet welds a_w 4 on
       both sides: 2·(360/√3)/(0.8·1.25)·4·100 = 166.28 kN governs; U = 100/166.28 = 0.601. */
TEST(BeamSamples, BatchRunPrintsTheDerivationAndTheCheck)
{
    const std::string warning = "\xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}";
    const SampleCase cases[] = {
        { 17,
          { "Profilh\x94he h = 270.0 mm,  Flanschdicke t\xCE\\" "f\xCEr = 13.0 mm,  Stahlg\x81te S235",
            "Momenten-Querkraft-Interaktion:  Querkraft V\xCE\\" "Ed\xCEr = 400.00 kN,  Schubfl\x84" "che A\xCE\\v\xCEr = 3174.0 mm\xFD",
            "Beanspruchung durch Biegung mit Querkraft:  V\xCE\\" "Ed\xCEr > 0.5\xCE/.\xCErV\xCE\\pl,Rd\xCEr = 215.3 kN"
            "  \x88  Streckgrenze abmindern !",
            "f\xCE\\y,red\xCEr = (1-\xCB)\xCE/.\xCErf\xCE\\y\xCEr = 62.1 N/mm\xFD  mit  \xCB = 0.736",
            "Tragf\x84higkeit M\xCE\\" "c,Rd\xCEr = M\xCE\\pl,Rd\xCEr = (W\xCE\\pl\xCEr\xCE/.\xCErf\xCE\\y\xCE{C 1 230 0 0},red\xCE{C 768}"
            "\xCEr) / \xC0\xCE\\M0\xCEr = 69.08 kNm,  W\xCE\\pl\xCEr = 1112.00 cm\xFA",
            "F\xCE\\" "c,f,Rd\xCEr = M\xCE\\" "c,Rd\xCEr / (h - t\xCE\\" "f\xCEr) = 268.79 kN" } },
        { 18,
          { "Tr\x84ger:  Stegdicke t\xCE\\wb\xCEr = 8.0 mm,  Stahlg\x81te S235",
            "Schwei\xE1n\x84hte zwischen Stirnblech und Tr\x84gersteg  a\xCE\\w\xCEr = 4.0 mm",
            "F\xCE\\t,wb,Rd\xCEr = b\xCE\\" "eff,t,wb\xCEr\xCE/.\xCErt\xCE\\wb\xCEr\xCE/.\xCErf\xCE\\y,wb\xCEr / \xC0\xCE\\M0\xCEr = 188.00 kN",
            "Zugtragf\x84higkeit der Schwei\xE1n\x84hte:  F\xCE\\t,w,Rd\xCEr = 2\xCE/.\xCErf\xCE\\vw,d\xCEr\xCE/.\xCEr"
            "a\xCE/.\xCErb\xCE\\" "eff,t\xCEr = 166.28 kN",
            "Gesamttragf\x84higkeit des Blechs:  F\xCE\\t,wb,Rd\xCEr = F\xCE\\t,w,Rd\xCEr = 166.28 kN " + warning } },
    };
    const char* utilisation[] = { "U = 0.744", "U = 0.601" };
    int i = 0;
    for (const SampleCase& c : cases) {
        int rc = -1;
        std::string prl = Run_Sample(c.icon, &rc);
        EXPECT_EQ(rc, 1) << c.icon;
        EXPECT_NE(prl.find("Eingabeprotokoll"), std::string::npos) << c.icon;
        EXPECT_NE(prl.find("Berechnung"), std::string::npos) << c.icon;
        EXPECT_NE(prl.find("Nachweis"), std::string::npos) << c.icon;
        EXPECT_NE(prl.find(utilisation[i++]), std::string::npos) << c.icon << "\n" << prl;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has_Line(prl, line)) << c.icon << ": " << line << "\n---\n" << prl;
    }
}

TEST(BeamSamples, ReadAndWrittenBackUnchanged)
{
    for (int icon : { 17, 18 }) {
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

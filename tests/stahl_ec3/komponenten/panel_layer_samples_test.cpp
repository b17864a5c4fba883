/* The sample design items of the column web panel (K11) and of the end-plate
   splice with a thermal separation layer (K25): the batch run of the built
   program on a copy, and a read and write back of each file. */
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

/* Values by hand (S235, γM0 1.00):
   11: HE 280 A, A_vz = A - 2·b·t_f + (t_w + 2r)·t_f = 9726.4 - 7280 + 56·13 = 3174.4 mm²;
       d_c/t_wc = 196/8 = 24.50 < 69; V_wp,Rd = 0.9·235·3174.4/√3 = 387.63 kN;
       U = 300/387.63 = 0.774.
   25: the default layer 10 x 130 x 320 with N_k 20 kN, M_k -30 kNm and 4·80 kN preload:
       σo = -340000/41600 - 12·30e6/(130·320³)·160 = -21.69 N/mm², h_m = 167.0 mm,
       S = 2.861, σm,zul = 16.2·S^0.75 = 35.64 N/mm², η_e = 1.4·16.67/35.64 = 0.655;
       b_eff = 10.7 + 1.25·20 + 10/2 + 10 = 50.7 mm, F_c,e,Rd = 130·50.7·35.64·5/7 = 167.8 kN;
       U = 100/167.8 = 0.596. */
TEST(PanelLayerSamples, BatchRunPrintsTheDerivationAndTheCheck)
{
    const std::string dot = MULTIPLY_SIGN;
    const SampleCase cases[] = {
        { 11,
          { "Schlankheit des St\x81tzenstegs d\xCE\\" "c\xCEr/t\xCE\\wc\xCEr = 24.50  <  69" + dot + "\xBE = 69.00  \x88  Verfahren anwendbar",
            "plastische Schubtragf\x84higkeit V\xCE\\wp,Rd\xCEr = (0.9" + dot + "f\xCE\\y,w\xCEr" + dot + "A\xCE\\v\xCEr) / (3\xCE/1/2\xCEr" + dot
                + "\xC0\xCE\\M0\xCEr) = 387.63 kN",
            "St\x81tze:" },
          { "U = 0.774" } },
        { 25,
          { "Thermische Trennschicht (Elastomerlager, Zulassung bis 2029):",
            "elastische Spannungen (einschl. Vorspannung) oben/unten \xCC\xCE\\o\xCEr = -21.69 N/mm\xFD,  \xCC\xCE\\u\xCEr = 5.35 N/mm\xFD",
            "Auslastung der Trennschicht \xCC\xCE\\md\xCEr/\xCC\xCE\\md,zul\xCEr = 0.655  <  1  " + std::string(Ok_Markup()),
            "F\xCE\\c,e,Rd\xCEr = A\xCE\\" "eff\xCEr " + dot + " f\xCE\\" "e\xCEr / \xC0\xCE\\Me\xCEr = 167.8 kN,  f\xCE\\" "e\xCEr = \xCC\xCE\\m,zul\xCEr = 25.46 N/mm\xFD,  \xC0\xCE\\Me\xCEr = 1.00" },
          { "U = 0.596", "#STOREYPOS\n1\n#SETMARGINS\n1 15 0\n", "kos_lasten_0" } },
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

TEST(PanelLayerSamples, ReadAndWrittenBackUnchanged)
{
    for (int icon : { 11, 25 }) {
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

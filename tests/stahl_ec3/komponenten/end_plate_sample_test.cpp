/* The sample design item of the end plate in bending: the batch run of the
   built program on a copy, and a read and write back of the file. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/sample_run.h"

namespace fs = std::filesystem;

namespace {

std::string Sample_Path()
{
    return (fs::path(STAHL_SOURCE_DIR) / "examples" / "K15_01.INP").string();
}

} // namespace

/* The defaults in the 2010 edition: HE 280 A, plate 20 × 280 × 400 S235,
   M20 10.9, e1 40, h_pü 80, e2 70, p 95; one load of 100 kN per bolt.
   By hand: overhang m_x = 40 - 0.8·√2·7 = 32.08, Σl_eff = 140, n = 40:
   F = (2·0.25·140·20²·235 + 40·2·176256)/(32.08 + 40) = 286.91 kN;
   row 2: m = 136 - 0.8·√2·4 - 70 = 61.47, α = 6.953, n = 70:
   F = (2·0.25·6.953·61.47·20²·235 + 70·2·176256)/(61.47 + 70) = 340.49 kN. */
TEST(EndPlateSample, BatchRunPrintsTheRowsAndTheCheck)
{
    int rc = -1;
    std::string prl = Run_Sample(15, &rc);
    EXPECT_EQ(rc, 1);
    const char* const lines[] = {
        "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen f\x81r die Gruppenbildung",
        "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25,  "
        "\xC0\xCE\\M7\xCEr = 1.10  (genormt)",
        "F\xCE\\t,ep,Rd,1\xCEr = 286.91 kN,  l\xCE\\" "eff,1\xCEr = 140.0 mm",
        "F\xCE\\" "ep,Rd,2\xCEr = 340.49 kN,  l\xCE\\" "eff,2\xCEr = 386.3 mm",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Has_Line(prl, line)) << line << "\n---\n" << prl;
    EXPECT_NE(prl.find("Tragf\x84higkeit und effektive L\x84nge eines Stirnblechs mit Biegung (\x9A" "berstand)"),
              std::string::npos) << prl;
    EXPECT_NE(prl.find("Profil  HE280A"), std::string::npos) << prl;
    EXPECT_NE(prl.find("Nachweis"), std::string::npos) << prl;
}

TEST(EndPlateSample, ReadAndWrittenBackUnchanged)
{
    const std::string original = Read_File(Sample_Path());
    ASSERT_FALSE(original.empty());
    const int component = Icon_To_Component(15);
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    FILE* in = fopen(Sample_Path().c_str(), "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Read_Input_File(in, job, component), 0);
    Read_Active_NAD_Name(in);
    fclose(in);

    FILE* out = tmpfile();
    EXPECT_EQ(Write_Input_File(out, job, component), 0);
    Write_Active_NAD_Name(out);
    rewind(out);
    std::string back;
    int ch;
    while ((ch = fgetc(out)) != EOF)
        back.push_back((char)ch);
    fclose(out);
    EXPECT_EQ(back, original);
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

/* The sample design item of component 6: the batch run of the built program
   on a copy, and a read and write back of the file. */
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

namespace stahl_ec3_komponenten_flange_cleat_samples_test {
namespace {

namespace fs = std::filesystem;

/* By hand (S235 f_y 235; γM0 1.00): l_eff = 0.5·260 = 130 mm; g_a 5 > 0.4·10,
   so m = 100 - 10 + 10/2 - 40 = 55 mm; lever arm a = 100 - 13 - 10 - 40 = 37 mm;
   W_pl = 130·10²/4 = 3.25 cm³; F_T,f,Rd = 2·3250/37·235 = 41.28 kN governs the
   T-stub (its mode 1 by the alternative method is 65.39 kN);
   load: F_Ed = 2·15 = 30 kN, U = 30/41.28 = 0.727. */
TEST(CleatSample, BatchRunPrintsTheDerivationTheCheckAndThePicture)
{
    int rc = -1;
    const std::string prl = Run_Sample(16, &rc);
    EXPECT_EQ(rc, 1);
    const char* parts[] = {
        "f\x81r Modus 1+2:  \xB2l\xCE\\eff\xCEr = 0.5\xCE/.\xCErb\xCE\\a\xCEr = 130.0 mm\n",
        "= 55.0 mm  f\x81r  g\xCE\\a\xCEr > 0.4\xCE/.\xCErt\xCE\\1a\xCEr = 4.0 mm\n",
        "Nachweis am Anschnitt (Hebelarm a = 37.0 mm)\n",
        "= 41.28 kN,  W\xCE\\pl\xCEr = 3.25 cm\xFA  (ma\xE1gebend)\n",
        "F\xCE\\a,Rd\xCEr = 41.28 kN,  zugeh. l\xCE\\eff\xCEr = 130.0 mm\n",
        "F\xCE\\" "Ed\xCEr = 2\xCE/.\xCEr" "F\xCE\\a,Ed\xCEr = 30.0 kN",
        "U = 0.727",
        "Schenkel 1 an der St\x81tze:  Schenkeldicke t\xCE\\1a\xCEr = 10.0 mm",
        "#SHOWGRAFIC",
        "\xAE" "Fa\xAF",
        "\xAE" "M20\xAF",
    };
    for (const char* part : parts)
        EXPECT_NE(prl.find(part), std::string::npos) << part << "\n---\n" << prl;
}

TEST(CleatSample, ReadAndWrittenBackUnchanged)
{
    const std::string path = (fs::path(STAHL_SOURCE_DIR) / "examples" / "K16_01.INP").string();
    const std::string original = Read_File(path);
    ASSERT_FALSE(original.empty()) << path;
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    FILE* in = fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Read_Input_File(in, job, 6), 0);
    Read_Active_NAD_Name(in);
    fclose(in);
    EXPECT_EQ(job->flange_cleat.leg_bending, 1);
    EXPECT_EQ(job->flange_cleat.profile_flag, 0);
    EXPECT_DOUBLE_EQ(job->flange_cleat.g_a, 5.0);

    EXPECT_EQ(Written_Back(job, 6), original);
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_flange_cleat_samples_test

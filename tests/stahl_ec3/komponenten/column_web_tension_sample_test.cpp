/* The sample design item of the column web in transverse tension: the file
   as the program writes it, and the batch run of the built program on a copy. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "base/edition.h"
#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/prtctrl.h"

namespace stahl_ec3_komponenten_column_web_tension_sample_test {
namespace {

namespace fs = std::filesystem;

namespace {

std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* 2010, proof on, the defaults (HE 280 A in S235) with a welded beam flange
   t_fb 10, a_b 7, user factors γM0 1.0 and γM2 1.25, one combination of
   300 kN. */
std::string Sample_K13()
{
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    Init_Job(job, 3);
    Set_Edition(EDITION_2010);
    job->edition = EDITION_2010;
    job->proof = 1;
    Component_Defaults(job, 3);
    ColumnWebTensionRecord* r = &job->column_web_tension;
    r->connection = 0;
    r->std_factors = 0;
    r->gamma_M0 = 1.0;
    r->gamma_M2 = 1.25;
    job->print.graphic = 1;
    job->print.input_params = 1;
    job->print.design_forces = 1;
    job->print.detail = DETAIL_STANDARD;
    job->n_loads = 1;
    job->loads = (LoadRecord*)calloc(1, sizeof(LoadRecord));
    snprintf(job->loads[0].name, sizeof job->loads[0].name, "LK 1");
    job->loads[0].values[0] = 300000.0;
    Component_Check(job, 3, nullptr, 0, 0);
    FILE* f = tmpfile();
    Write_Input_File(f, job, 3);
    Write_Active_NAD_Name(f);
    rewind(f);
    std::string text;
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    fclose(f);
    free(job->loads);
    free(job->print.remarks);
    free(job);
    return text;
}

} // namespace

TEST(ColumnWebTensionSample, WrittenByTheProgram)
{
    const std::string sample = Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/K13_01.INP");
    EXPECT_EQ(Sample_K13(), sample);
}

/* By hand: b_eff,t,wc = 10 + 5·(13 + 24) + 2√2·7 = 214.80 mm;
   weld: F_Ed = 214.80·8·235 = 403.82 kN, F_Rd = 2·7·214.80·360/(√3·0.8·1.25)
   = 625.03 kN, U = 0.646;
   ω = 1/√(1 + 1.3·(214.80·8/3174.44)²) = 0.851;
   F_t,wc,Rd = 0.851·8·235·214.80 = 343.64 kN; U = 300/343.64 = 0.873. */
TEST(ColumnWebTensionSample, BatchRunWritesTheDerivation)
{
    const char* temp = getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/cwt_XXXXXX";
    ASSERT_NE(mkdtemp(&dir[0]), nullptr);
    const std::string source = std::string(STAHL_SOURCE_DIR) + "/examples/";
    fs::copy_file(source + "K13_01.INP", dir + "/K13_01.INP");
    fs::copy_file(source + "K13_01.TXT", dir + "/K13_01.TXT");
    const std::string cmd = "cd '" + dir + "' && EXEC='" + STAHL_SOURCE_DIR + "/exec' DATA='" + STAHL_SOURCE_DIR
                            + "/data' TEMP='" + dir + "' '" + STAHL_EC3_BIN + "' K13 13 1 0 -refresh >/dev/null 2>&1";
    const int status = system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string prl = Read_File(dir + "/K13_01.PRL");
    fs::remove_all(dir);

    const char* LINES[] = {
        "\xCEHgeschweißte Verbindung\n",
        " b\xCE\\" "eff,t,wc\xCEr = t\xCE\\" "fb\xCEr + 2\xCE/.\xCEr" "2\xCE/1/2\xCEr\xCE/.\xCEr" "a\xCE\\" "b\xCEr + 5\xCE/.\xCEr"
        "(t\xCE\\" "fc\xCEr+s\xCE\\" "c\xCEr) = 214.8 mm\n",
        "= 403.82 kN\n",
        " = 625.03 kN\n",
        "F\xCE\\" "Ed\xCEr/F\xCE\\" "Rd\xCEr = 0.646  <  1\n",
        " = 343.64 kN,  b\xCE\\" "eff,t,wc\xCEr = 214.8 mm\n",
        "U = 0.873",
        /* γM2 of the beam flange's weld, whose check the list derives */
        "Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n",
    };
    for (const char* line : LINES)
        EXPECT_NE(prl.find(line), std::string::npos) << line << "\n" << prl;
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_tension_sample_test

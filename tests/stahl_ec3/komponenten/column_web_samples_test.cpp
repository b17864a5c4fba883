/* The sample design items of the column web in transverse compression (K12)
   and the haunched beam (K24): the files as the program writes them, and the
   batch run of the built program on a copy. */
#include "base/edition.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/verdict.h"
#include "nad/nad_infile.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace stahl_ec3_komponenten_column_web_samples_test {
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

std::string File_Text(FILE* f)
{
    rewind(f);
    std::string text;
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    return text;
}

/* A job of one component with user factors, proof on, the print control
   of the samples and one load combination of F_Ed (N). */
JobRecord* New_Sample_Job(int component, int edition, double F_Ed)
{
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    Init_Job(job, component);
    Set_Edition(edition);
    job->edition = edition;
    job->proof = 1;
    Component_Defaults(job, component);
    job->print.graphic = 1;
    job->print.input_params = 1;
    job->print.design_forces = 1;
    job->print.detail = DETAIL_STANDARD;
    job->n_loads = 1;
    job->loads = (LoadRecord*)calloc(1, sizeof(LoadRecord));
    snprintf(job->loads[0].name, sizeof job->loads[0].name, "E1");
    job->loads[0].values[0] = F_Ed;
    return job;
}

std::string Saved_Text(JobRecord* job, int component)
{
    Component_Check(job, component, nullptr, 0, 0);      /* saved after a check, as the frame saves */
    FILE* f = tmpfile();
    Write_Input_File(f, job, component);
    Write_Active_NAD_Name(f);
    std::string text = File_Text(f);
    fclose(f);
    free(job->loads);
    free(job->print.remarks);
    free(job);
    Set_Edition(EDITION_2010);
    return text;
}

/* Runs "stahl_ec3 K<icon> <icon> 1 0 -refresh" on a copy of the sample. */
std::string Run_Sample(int icon, int* rc)
{
    const char* temp = getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/colweb_XXXXXX";
    if (!mkdtemp(&dir[0]))
        return "";
    const std::string stem = "K" + std::to_string(icon) + "_01";
    const std::string source = std::string(STAHL_SOURCE_DIR) + "/examples/";
    fs::copy_file(source + stem + ".INP", dir + "/" + stem + ".INP");
    fs::copy_file(source + stem + ".TXT", dir + "/" + stem + ".TXT");
    const std::string cmd = "cd '" + dir + "' && EXEC='" + STAHL_SOURCE_DIR + "/exec' DATA='" + STAHL_SOURCE_DIR +
                            "/data' TEMP='" + dir + "' '" + STAHL_EC3_BIN + "' K" + std::to_string(icon) + " " +
                            std::to_string(icon) + " 1 0 -refresh >/dev/null 2>&1";
    const int status = system(cmd.c_str());
    *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::string prl = Read_File(dir + "/" + stem + ".PRL");
    fs::remove_all(dir);
    return prl;
}

bool Has_Line(const std::string& prl, const std::string& line)
{
    return prl.find("\n " + line + "\n") != std::string::npos;
}

} // namespace

/* K12: the defaults (HE 280 A, bolted end plate t_fb 10, a_p 7, s_p 40,
   σ_com,Ed 188, β 1) in 2010 with γM0 = γM1 = 1.0, one combination 250 kN. */
static std::string Sample_K12()
{
    JobRecord* job = New_Sample_Job(2, EDITION_2010, 250000.0);
    job->column_web_compression.std_factors = 0;
    job->column_web_compression.gamma_M0 = 1.0;
    job->column_web_compression.gamma_M1 = 1.0;
    job->column_web_compression.gamma_M2 = 1.25;
    return Saved_Text(job, 2);
}

TEST(ColumnWebSamples, K12WrittenByTheProgram)
{
    EXPECT_EQ(Sample_K12(), Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/K12_01.INP"));
}

/* b_eff = 10 + 2√2·7 + 5·(13+24) + 40 = 254.8 mm; F_M1 = 307.69 kN governs;
   U = 250/307.69 = 0.813. */
TEST(ColumnWebSamples, K12BatchRun)
{
    int rc = -1;
    const std::string prl = Run_Sample(12, &rc);
    EXPECT_EQ(rc, 1);
    const char* LINES[] = {
        "wirksame Breite des Stegs für Querdruck b\xCE\\" "eff,c\xCEr = t\xCE\\" "fb\xCEr + 2\xCE/.\xCEr" "2\xCE/1/2\xCEr"
        "\xCE/.\xCEr" "a\xCE\\p\xCEr + 5\xCE/.\xCEr(t\xCE\\" "fc\xCEr+s\xCE\\" "c\xCEr) + s\xCE\\p\xCEr = 254.8 mm",
        "Abminderungsbeiwert k\xCE\\w\xCEr = 1.7-\xCC\xCE\\" "com,Ed\xCEr/f\xCE\\y,w\xCEr = 0.900",
        "F\xCE\\" "c,w,Rd\xCEr = \xD0 \xCE/.\xCEr (k\xCE\\w\xCEr\xCE/.\xCEr\xCB\xCE/.\xCEr" "b\xCE\\" "eff,c\xCEr\xCE/.\xCEr"
        "t\xCE\\w\xCEr\xCE/.\xCEr" "f\xCE\\y,w\xCEr) / \xC0\xCE\\M1\xCEr = 307.69 kN (maßgebend)",
    };
    for (const char* line : LINES)
        EXPECT_TRUE(Has_Line(prl, line)) << line << "\n---\n" << prl;
    EXPECT_NE(prl.find("Plattenschlankheitsgrad \xC5\xCE\\p\xCEr"), std::string::npos) << prl;
    EXPECT_NE(prl.find("= 0.871"), std::string::npos) << prl;
    EXPECT_NE(prl.find(" = 0.807"), std::string::npos) << prl;
    EXPECT_NE(prl.find("U = 0.813"), std::string::npos) << prl;
}

/* K24 (2025): beam and haunch given by their values (b_f 280, t_w 8, t_f 13,
   h_b 270, s 24), L_v 1200, α_v 20°, class 1, only the column face, user
   factors 1.0, one combination 500 kN. */
static std::string Sample_K24()
{
    JobRecord* job = New_Sample_Job(20, EDITION_2025, 500000.0);
    HaunchedBeamRecord* h = &job->haunched_beam;
    h->std_factors = 0;
    h->gamma_M0 = 1.0;
    h->gamma_M1 = 1.0;
    h->gamma_M2 = 1.25;
    h->beam_from_profile = 0;
    h->b_f_b = 280;
    h->t_w_b = 8;
    h->t_f_b = 13;
    h->h_b = 270;
    h->s_b = 24;
    h->haunch_from_profile = 0;
    h->t_w_v = 8;
    h->b_f_v = 280;
    h->t_f_v = 13;
    h->s_v = 24;
    h->L_v = 1200;
    h->alpha_v = 20;
    h->section_class = 1;
    h->beam_junction = 0;
    h->welds = 0;
    return Saved_Text(job, 20);
}

TEST(HaunchedBeamSamples, K24WrittenByTheProgram)
{
    EXPECT_EQ(Sample_K24(), Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/K24_01.INP"));
}

/* h = 270 + 1200·tan 20° = 706.8 mm, t' = 13/cos 20° = 13.83 mm; the flanges
   alone (German annex of the sample, 280 < 42·t'·ε = 581.0 mm):
   W = 280·t'·(h - t') = 2684.14 cm³, M_c,Rd = W·235 = 630.77 kNm,
   F_c,f,Rd = M/(h - t') = 910.30 kN, /cos 20° = 968.72 kN; U = 500/968.72. */
TEST(HaunchedBeamSamples, K24BatchRun)
{
    int rc = -1;
    const std::string prl = Run_Sample(24, &rc);
    EXPECT_EQ(rc, 1);
    const char* PARTS[] = {
        "\n Voraussetzung: Voutenflansch nicht beulgefährdet:  1 < 3  ",
        "Höhe des Trägers einschließlich Voute h = h\xCE\\" "b\xCEr+h\xCE\\v\xCEr = 706.8 mm\n",
        " = 630.77 kNm",
        " = 910.30 kN\n",
        "\n bezogen auf den Voutenflansch F\xCE\\" "c,f,Rd\xCEr/cos(\xBA\xCE\\v\xCEr) = 968.72 kN\n",
        "\n F\xCE\\" "c,v,Rd\xCEr = F\xCE\\" "c,f,Rd\xCEr = 968.72 kN\n",
        "U = 0.516",
    };
    for (const char* part : PARTS)
        EXPECT_NE(prl.find(part), std::string::npos) << part << "\n---\n" << prl;
}

/* A file whose material blocks were edited by hand (f_y up to 40 mm 251.5
   and β_w 0.93 instead of grade S235's 235 and 0.8, the other bands as the
   table has them) keeps them through reading, the check and the
   computation: the table's values are working values only. */
TEST(HandEditedMaterial, StoredValuesSurviveReadCheckAndCompute)
{
    /* a material line: grade, switch, two zeros, β_w, E, ν, G, α_T, six bands */
    auto edited = [](const std::string& block) {
        std::istringstream in(block);
        std::string out, line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string x; words >> x;)
                w.push_back(x);
            if (w.size() == 15 && w[5] == "210000.000000" && w[9] == "235.000000" && w[1] == "0") {
                w[4] = "0.930000";
                w[9] = "251.500000";
                line.clear();
                for (const std::string& x : w)
                    line += " " + x;
            }
            out += line + "\n";
        }
        return out;
    };
    auto block_of = [](JobRecord* job, int component) {
        FILE* f = tmpfile();
        Component_Write(f, job, component);
        std::string text = File_Text(f);
        fclose(f);
        return text;
    };
    for (int component : {1, 2, 3, 4, 7, 8}) {
        JobRecord* job = New_Sample_Job(component, EDITION_2010, 100000.0);
        Component_Check(job, component, nullptr, 0, 0);
        const std::string hand = edited(block_of(job, component));
        ASSERT_NE(hand.find(" 251.500000 "), std::string::npos) << "component " << component;
        FILE* f = tmpfile();
        fputs(hand.c_str(), f);
        rewind(f);
        ASSERT_EQ(Component_Read(f, job, component), 0) << "component " << component;
        fclose(f);
        Component_Compute(job, component, nullptr, 0);
        /* a profile name comes back blank-padded: compared without the padding */
        auto unpadded = [](std::string t) {
            t.erase(std::remove(t.begin(), t.end(), '~'), t.end());
            return t;
        };
        EXPECT_EQ(unpadded(block_of(job, component)), unpadded(hand)) << "component " << component;
        free(job->loads);
        free(job->print.remarks);
        free(job);
    }
    Set_Edition(EDITION_2010);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_samples_test

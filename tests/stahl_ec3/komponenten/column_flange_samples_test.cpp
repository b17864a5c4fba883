/* The sample design item of the column flange (icon 14): the batch run of
   the built program on a copy, and a read and write back of the file. */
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
#include "stahl_ec3/komponenten/sample_run.h"

namespace fs = std::filesystem;

/* Defaults (HE 280 A, end plate 280 x 20, two rows M20 10.9, p 95, e_2s 75),
   by hand: m = 0.5(280-8) - 0.8*24 - 75 = 41.8, n = 1.25m = 52.25;
   row: l_eff = 4m + 1.25e = 260.95, M_pl,2 = 0.25*260.95*13²*235 = 2.591 kNm,
   F_T,2 = (2*2.591e6 + 52.25*352512)/(41.8+52.25) = 250.94 kN;
   group 1-2: sum l_eff,nc = 4m + 2(0.625e + 0.5p) = 355.95,
   F_T,1 = (8n - 2e_w) M_pl,1/(2mn - e_w(m+n)) = 403.61 kN with e_w = 9.25.
   Load 90 kN per bolt: row 180/250.94 = 0.717, group 360/403.61 = 0.892. */
TEST(ColumnFlangeSample, BatchRunPrintsTheDerivationAndTheCheck)
{
    int rc = -1;
    const std::string prl = Run_Sample(14, &rc);
    EXPECT_EQ(rc, 1);
    const char* const lines[] = {
        "St\x81tze:",
        "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen f\x81r die Gruppenbildung",
        "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25,  \xC0\xCE\\M7\xCEr = 1.10  (genormt)",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Has_Line(prl, line)) << line << "\n---\n" << prl;
    /* l_eff 260.95 and 355.95 lie on a rounding edge: only the forces are compared */
    const char* const parts[] = {
        "HE280A",
        "F\xCE\\t,fc,Rd,1\xCEr = 250.94 kN,  l\xCE\\" "eff,1\xCEr = ",
        "F\xCE\\t,fc,Rd,2\xCEr = 250.94 kN",
        "F\xCE\\" "ep,Rd,1-2\xCEr = 403.61 kN",
    };
    for (const char* part : parts)
        EXPECT_NE(prl.find(part), std::string::npos) << part << "\n---\n" << prl;
    EXPECT_NE(prl.find("U = 0.717"), std::string::npos) << prl;
    EXPECT_NE(prl.find("U = 0.892"), std::string::npos) << prl;
}

TEST(ColumnFlangeSample, ReadAndWrittenBackUnchanged)
{
    const std::string path = (fs::path(STAHL_SOURCE_DIR) / "examples" / "K14_01.INP").string();
    const std::string original = Read_File(path);
    ASSERT_FALSE(original.empty()) << path;
    const int component = Icon_To_Component(14);
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    FILE* in = fopen(path.c_str(), "r");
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

/* The sample with one number of its component block changed. */
static std::string K14_With(size_t line_index, size_t at, size_t length, const std::string& value)
{
    std::istringstream in(Sample_Input(14));
    std::string text, line;
    for (size_t n = 0; std::getline(in, line); n++)
        text += (n == line_index ? line.substr(0, at) + value + line.substr(at + length) : line) + "\n";
    return text;
}

/* A number of the input file that is no finite number is a read error of its
   block: every number of the component block of K14 (its own values and those
   of the fastener, plate, profile and material blocks in it), written as nan,
   inf or -inf, makes the file unreadable. */
TEST(ColumnFlangeSample, NonFiniteNumberInTheComponentBlockIsAReadError)
{
    std::vector<std::string> lines;
    std::istringstream in(Sample_Input(14));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    /* the component block lies between the edition line and the print-control
       block: " 7" and its line of 15 values */
    size_t end = lines.size();
    for (size_t i = 2; i + 1 < lines.size() && end == lines.size(); i++) {
        std::istringstream next(lines[i + 1]);
        int values = 0;
        for (std::string v; next >> v;)
            values++;
        if (lines[i] == " 7" && values == 15)
            end = i;
    }
    ASSERT_LT(end, lines.size());
    const int component = Icon_To_Component(14);
    int numbers = 0;
    for (size_t i = 2; i < end; i++) {
        for (size_t at = lines[i].find_first_not_of(' '); at != std::string::npos;
             at = lines[i].find_first_not_of(' ', at)) {
            const size_t length = lines[i].find(' ', at) == std::string::npos ? lines[i].size() - at
                                                                               : lines[i].find(' ', at) - at;
            const std::string token = lines[i].substr(at, length);
            char* stop = nullptr;
            strtod(token.c_str(), &stop);
            if (*stop == '\0') {
                numbers++;
                for (const char* bad : { "nan", "inf", "-inf" }) {
                    const std::string text = K14_With(i, at, length, bad);
                    FILE* f = tmpfile();
                    ASSERT_NE(f, nullptr);
                    fputs(text.c_str(), f);
                    rewind(f);
                    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
                    EXPECT_EQ(Read_Input_File(f, job, component), 1)
                        << "line " << i + 1 << " value " << token << " as " << bad;
                    fclose(f);
                    free(job->loads);
                    free(job->print.remarks);
                    free(job);
                }
            }
            at += length;
        }
    }
    EXPECT_GT(numbers, 200);
}

/* The batch run on such a file ends without a print list: the bolt pitch
   p_1-2 (95 mm, the only value of line 6) as nan or inf. */
TEST(ColumnFlangeSample, BatchRunOnANonFinitePitchWritesNoPrintList)
{
    for (const char* bad : { "nan", "inf" }) {
        int rc = -1;
        const std::string prl = Run_Input(14, K14_With(5, 1, 9, bad), &rc);
        EXPECT_EQ(rc, 1) << bad;
        EXPECT_EQ(prl, "") << bad;
    }
    int rc = -1;
    EXPECT_NE(Run_Input(14, K14_With(5, 1, 9, "95.000000"), &rc).find("U = 0.892"), std::string::npos);
}


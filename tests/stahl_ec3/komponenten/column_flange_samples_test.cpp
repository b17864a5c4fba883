/* The sample design item of the column flange (icon 14) with one number of
   its component block made non-finite: a read error, and no print list. */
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

namespace stahl_ec3_komponenten_column_flange_samples_test {
namespace {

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

}  // namespace
}  // namespace stahl_ec3_komponenten_column_flange_samples_test

/*
 * Checks how a job is written to and read from the text input file, first for the load block alone
 * and then for the whole file. Texts are given literally or written to a temporary stream, which
 * is rewound and read into a second, zeroed job. Blocks start with a version number: older ones
 * are converted or filled up while reading, newer ones are refused with result 1. In the whole
 * file the version, edition and proof switch come first, then the component block if there is one,
 * the print control and the loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/edition.h"
#include "stahl_ec3/inputfile.h"
#include "kwvlib/kwvfile.h"
#include "stahl_ec3/textout.h"
#include "support/stream_text.h"

namespace stahl_ec3_inputfile_test {
namespace {

namespace {

// Owns a zeroed job record together with its load array and remarks. Because the pointers start as
// null and free accepts null, the destructor also works for a job that never got either of them.
struct Job {
    JobRecord* job;
    Job() : job((JobRecord*)calloc(1, sizeof(JobRecord))) {}
    ~Job()
    {
        free(job->loads);
        free(job->print.remarks);
        free(job);
    }
    // Replaces the array by n zeroed records. Pointers into the earlier records are invalid
    // afterwards.
    void Set_Loads(int n)
    {
        free(job->loads);
        job->n_loads = n;
        job->loads = (LoadRecord*)calloc((size_t)n, sizeof(LoadRecord));
    }
};

// What a job fresh from Init_Job writes as its print control, beginning with the block version 7.
const std::string PRINT_BLOCK = " 7\n 1 0 0 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n";
// Names are filled up to 40 characters: "LK 1" has four, so 36 tildes follow.
const std::string TILDES_36(36, '~');

} // namespace

TEST(LoadBlock, WritesOneCombination)
{
    Job j;
    j.Set_Loads(1);
    strcpy(j.job->loads[0].name, "LK 1");
    j.job->loads[0].values[0] = 120000.0;
    FILE* fp = tmpfile();
    ASSERT_EQ(Write_Load_Block(fp, j.job), 0);
    // The blank inside the name is written as a tilde too, which keeps the name a single token for
    // the reader.
    EXPECT_EQ(Stream_Text(fp), " 1\n 1\n LK~1" + TILDES_36 + "\n 120000.000000 0.000000 0.000000\n");
    fclose(fp);
}

TEST(LoadBlock, NamesAreCutToFortyAndBlankNamesReadBackEmpty)
{
    Job j;
    j.Set_Loads(3);
    const std::string long_name = "Lastfall mit einem sehr langen Namen 12345";   /* 42 */
    // The 45 characters and their terminator fit the 48 given here. Writing keeps the first 40,
    // which end in "Namen 123".
    snprintf(j.job->loads[0].name, 48, "%s%s", long_name.c_str(), "xyz");      /* 45 */
    // A name of blanks still needs a token in the file, or the reader would take the first value
    // for the name. It is written as 40 tildes, which read back as blanks and are trimmed to
    // nothing.
    strcpy(j.job->loads[1].name, "   ");
    strcpy(j.job->loads[2].name, " Wind ");
    FILE* fp = tmpfile();
    ASSERT_EQ(Write_Load_Block(fp, j.job), 0);
    std::string text = Stream_Text(fp);
    std::string first40 = long_name.substr(0, 40);
    for (char& c : first40)
        if (c == ' ')
            c = '~';
    EXPECT_NE(text.find(" " + first40 + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" " + std::string(40, '~') + "\n"), std::string::npos) << text;
    /* in memory: cut to 40 and trimmed */
    EXPECT_EQ(std::string(j.job->loads[0].name), long_name.substr(0, 40));
    EXPECT_STREQ(j.job->loads[2].name, "Wind");

    Job back;
    rewind(fp);
    ASSERT_EQ(Read_Load_Block(fp, back.job, 10), 0);
    ASSERT_EQ(back.job->n_loads, 3);
    EXPECT_EQ(std::string(back.job->loads[0].name), long_name.substr(0, 40));
    EXPECT_STREQ(back.job->loads[1].name, "");
    EXPECT_STREQ(back.job->loads[2].name, "Wind");
    fclose(fp);
}

TEST(LoadBlock, TildeInANameBecomesABlank)
{
    Job j;
    // Tildes turn into blanks before the end is trimmed, so the four last ones vanish and the
    // inner one stays as a blank. The values may be whole numbers or have an exponent.
    FILE* fp = Stream_Of(" 1\n 1\n A~B~~~~\n 1.5 -2 3e3\n");
    ASSERT_EQ(Read_Load_Block(fp, j.job, 10), 0);
    EXPECT_STREQ(j.job->loads[0].name, "A B");
    EXPECT_EQ(j.job->loads[0].values[0], 1.5);
    EXPECT_EQ(j.job->loads[0].values[1], -2.0);
    EXPECT_EQ(j.job->loads[0].values[2], 3000.0);
    fclose(fp);
}

TEST(LoadBlock, OverlongTokenKeepsFortyCharacters)
{
    Job j;
    std::string token(60, 'X');
    // Index 39 is the last character kept, so the Y shows a cut one place too early. The 20
    // characters after it must still be consumed, otherwise they would stand where the first value
    // is expected and the second record would be lost.
    token[39] = 'Y';
    FILE* fp = Stream_Of(" 1\n 2\n " + token + "\n 1 2 3\n B\n 4 5 6\n");
    ASSERT_EQ(Read_Load_Block(fp, j.job, 10), 0);
    ASSERT_EQ(j.job->n_loads, 2);
    EXPECT_EQ(std::string(j.job->loads[0].name), token.substr(0, 40));
    EXPECT_EQ(j.job->loads[0].values[2], 3.0);
    EXPECT_STREQ(j.job->loads[1].name, "B");
    EXPECT_EQ(j.job->loads[1].values[0], 4.0);
    fclose(fp);
}

// Halving needs both block version 0 and component 19. It applies to all three values: 100, -40
// and 7 become 50, -20 and 3.5.
TEST(LoadBlock, OldWeldBlocksAreHalved)
{
    Job j;
    FILE* fp = Stream_Of(" 0\n 1\n A\n 100 -40 7\n");
    ASSERT_EQ(Read_Load_Block(fp, j.job, 19), 0);
    EXPECT_DOUBLE_EQ(j.job->loads[0].values[0], 100 * 0.5);
    EXPECT_DOUBLE_EQ(j.job->loads[0].values[1], -40 * 0.5);
    EXPECT_DOUBLE_EQ(j.job->loads[0].values[2], 7 * 0.5);
    fclose(fp);

    /* the current version and other components keep their values */
    Job k;
    fp = Stream_Of(" 0\n 1\n A\n 100 -40 7\n");
    ASSERT_EQ(Read_Load_Block(fp, k.job, 10), 0);
    EXPECT_EQ(k.job->loads[0].values[0], 100.0);
    fclose(fp);
    Job m;
    fp = Stream_Of(" 1\n 1\n A\n 100 -40 7\n");
    ASSERT_EQ(Read_Load_Block(fp, m.job, 19), 0);
    EXPECT_EQ(m.job->loads[0].values[0], 100.0);
    fclose(fp);
}

// For version 0 and component 20 the larger of v1/cos α and v2/tan α becomes the first value, the
// second is set to 0 and the third is kept. The angle is taken from the job, so it has to be there
// before the loads are read; in the whole file the component block precedes them.
TEST(LoadBlock, OldHaunchBlocksGiveTheForceInTheHaunchFlange)
{
    const double a = 30.0 * M_PI / 180.0;
    struct HaunchCase { double v1, v2, v3, expected_v1; };
    const HaunchCase cases[] = {
        /* 100/cos 30 = 115.5 is below 100/tan 30 = 173.2 */
        { 100, 100, 5, 100 / tan(a) },
        /* 300/cos 30 = 346.4 is above 10/tan 30 = 17.3 */
        { 300, 10, 0, 300 / cos(a) },
    };
    for (const HaunchCase& c : cases) {
        Job j;
        j.job->haunched_beam.alpha_v = 30.0;
        char text[128];
        snprintf(text, sizeof text, " 0\n 1\n V\n %g %g %g\n", c.v1, c.v2, c.v3);
        FILE* fp = Stream_Of(text);
        ASSERT_EQ(Read_Load_Block(fp, j.job, 20), 0);
        EXPECT_NEAR(j.job->loads[0].values[0], c.expected_v1, 1e-9);
        EXPECT_EQ(j.job->loads[0].values[1], 0.0);
        EXPECT_EQ(j.job->loads[0].values[2], c.v3);
        fclose(fp);
    }
}

TEST(LoadBlock, CountsAndErrors)
{
    struct ErrorCase { const char* text; int result; int count; };
    // The count is what n_loads holds afterwards, starting from five records. A failure before the
    // count is read leaves the 5. A count of 0, or one refused as -1 or 10001, empties the array,
    // though only the 0 is a success. Once a count is accepted it stays, even if a later row
    // cannot be read.
    const ErrorCase cases[] = {
        { " 1\n 0\n", 0, 0 },
        { " 1\n -1\n", 1, 0 },
        { " 1\n 10001\n", 1, 0 },
        { " 2\n 0\n", 1, 5 },                   /* newer block: array untouched */
        { " 1\n", 1, 5 },
        { "", 1, 5 },
        { " 1\n 2\n A\n 1 2 3\n B\n 4 x\n", 1, 2 },
    };
    for (const ErrorCase& c : cases) {
        Job j;
        j.Set_Loads(5);
        FILE* fp = Stream_Of(c.text);
        EXPECT_EQ(Read_Load_Block(fp, j.job, 10), c.result) << c.text;
        EXPECT_EQ(j.job->n_loads, c.count) << c.text;
        if (c.count == 0) {
            EXPECT_EQ(j.job->loads, nullptr) << c.text;
        }
        fclose(fp);
    }
    /* a partly read block keeps what was read */
    Job j;
    // Reading stops at the x, after the 4 has been stored. The values behind it are 0, so an
    // incomplete record holds no leftovers.
    FILE* fp = Stream_Of(" 1\n 2\n A\n 1 2 3\n B\n 4 x\n");
    EXPECT_EQ(Read_Load_Block(fp, j.job, 10), 1);
    EXPECT_STREQ(j.job->loads[0].name, "A");
    EXPECT_EQ(j.job->loads[0].values[2], 3.0);
    EXPECT_STREQ(j.job->loads[1].name, "B");
    EXPECT_EQ(j.job->loads[1].values[0], 4.0);
    EXPECT_EQ(j.job->loads[1].values[1], 0.0);
    fclose(fp);
}

/* Without a component (Icon-Id 10) the file holds no component block. */
TEST(InputFile, WritesBlocksInOrderAndReadsThemBack)
{
    Job j;
    // This has to come before the fields are set, because Init_Job puts back the edition and proof
    // and blanks the names of existing loads.
    Init_Job(j.job, 0);
    j.job->edition = EDITION_2025;
    j.job->proof = 1;
    j.Set_Loads(1);
    strcpy(j.job->loads[0].name, "LK 1");
    j.job->loads[0].values[0] = 120000.0;
    FILE* fp = tmpfile();
    ASSERT_EQ(Write_Input_File(fp, j.job, 0), 0);
    EXPECT_EQ(Stream_Text(fp), " 2\n 1 1\n" + PRINT_BLOCK + " 1\n 1\n LK~1" + TILDES_36
                                   + "\n 120000.000000 0.000000 0.000000\n");
    Job back;
    rewind(fp);
    ASSERT_EQ(Read_Input_File(fp, back.job, 0), 0);
    EXPECT_EQ(back.job->edition, EDITION_2025);
    // Reading also makes the file's edition the active one for the whole program, beyond storing
    // it in the job.
    EXPECT_EQ(ACTIVE_EDITION, EDITION_2025);
    EXPECT_EQ(back.job->proof, 1);
    ASSERT_EQ(back.job->n_loads, 1);
    EXPECT_STREQ(back.job->loads[0].name, "LK 1");
    EXPECT_EQ(back.job->loads[0].values[0], 120000.0);
    fclose(fp);
}

TEST(InputFile, Version1KeepsEdition2010AndSwitchesOnDerivation)
{
    Job j;
    // Version 1 has only the proof switch after the version, so the edition is not read but set.
    // The tenth and eleventh print values are 0 here where PRINT_BLOCK has 1, yet both switches
    // checked below must come out as 1.
    FILE* fp = Stream_Of(" 1\n 1\n 7\n 1 0 0 1 1 0.0 0 1 1 0 0 1 0 0 0.0\n 0\n 1\n 0\n");
    ASSERT_EQ(Read_Input_File(fp, j.job, 0), 0);
    EXPECT_EQ(j.job->edition, EDITION_2010);
    EXPECT_EQ(j.job->proof, 1);
    EXPECT_EQ(j.job->print.intermediate_results, 1);
    EXPECT_EQ(j.job->print.sketches, 1);
    fclose(fp);
}

TEST(InputFile, Version0SkipsTheOldPartialFactorBlock)
{
    Job j;
    // The line of 14 numbers exists only in version 0 and must be consumed whole: the reader would
    // otherwise find its 3 where the print control's version 7 belongs. The print line starts with
    // 0 here, unlike in the other texts.
    FILE* fp = Stream_Of(" 0\n 1\n 3 1 1.0 1.1 1.25 1.25 1.25 1.0 1.1 1.0 1.0 1.0 1.0 1.0\n"
                         " 7\n 0 0 0 1 1 0.0 0 1 1 0 0 1 0 0 0.0\n 0\n 1\n 0\n");
    ASSERT_EQ(Read_Input_File(fp, j.job, 0), 0);
    EXPECT_EQ(j.job->print.graphic, 0);
    fclose(fp);
}

TEST(InputFile, NegativeVersionGivesTheDefaultJob)
{
    Job j;
    // Nothing needs to follow the -1. It counts as a successful read, so the caller gets 0 and a
    // usable job.
    FILE* fp = Stream_Of(" -1");
    EXPECT_EQ(Read_Input_File(fp, j.job, 20), 0);
    EXPECT_EQ(j.job->edition, EDITION_2025);
    EXPECT_EQ(ACTIVE_EDITION, EDITION_2025);
    fclose(fp);
}

TEST(InputFile, ReadErrors)
{
    struct Bad { int component; const char* text; };
    // Each text is valid up to the block that fails, so the error must be passed up from that
    // block. Component 20 writes block version 8, which makes 9 too new; the last text fails in
    // the load block, by its negative count.
    const Bad bad[] = {
        { 0, "" },
        { 0, " 3\n" },                                  /* newer file */
        { 0, " 2\n 1\n" },                              /* no proof switch */
        { 20, " 2\n 1 1\n 9\n" },                      /* newer component block */
        { 0, " 2\n 1 1\n 8\n" },                       /* newer print control */
        { 0, " 2\n 1 1\n 7\n 1 0 0 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n 0\n 1\n -1\n" },
    };
    for (const Bad& b : bad) {
        Job j;
        FILE* fp = Stream_Of(b.text);
        EXPECT_EQ(Read_Input_File(fp, j.job, b.component), 1) << b.text;
        fclose(fp);
    }
}

}  // namespace
}  // namespace stahl_ec3_inputfile_test

/*
 * Checks the tables that describe the components, the ways a job is set to its starting values,
 * and the calls that pass a job on to the component chosen by number. Icon numbers lead to
 * component numbers, which select title, block version and the read, write, check and compute
 * steps. Computing first makes the job's edition active, then runs the check, and only a valid
 * check lets the computation start. The tests preset fields with values no default would give, so
 * that it shows which ones a call resets and which it leaves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/edition.h"
#include "stahl_ec3/job.h"
#include "kwvlib/kwvfile.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/stream_text.h"

namespace stahl_ec3_job_test {
namespace {

namespace {

/* Reads back what was written into a temporary stream. */
JobRecord* New_Job()
{
    // Zeroed memory gives null for the loads and remarks, so Free_Job works even if a test
    // allocates neither.
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    return job;
}

// The load array and remarks belong to the job and have to go before the record that points to
// them.
void Free_Job(JobRecord* job)
{
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

struct IconCase { int icon, component; };

// Icons 10 to 22 give the icon less 10, so 22 is component 12. Icons 23 to 25 break that rule and
// need entries of their own. The last row lies just outside the range on both sides, and -11 shows
// that the sign is not dropped.
const IconCase ICONS[] = {
    { 10, 0 }, { 11, 1 }, { 12, 2 }, { 13, 3 }, { 14, 4 }, { 15, 5 }, { 16, 6 }, { 17, 7 },
    { 18, 8 }, { 19, 9 }, { 20, 10 }, { 21, 11 }, { 22, 12 },
    { 23, 19 }, { 24, 20 }, { 25, 15 },
    { 9, -1 }, { 26, -1 }, { -11, -1 },
};

} // namespace

TEST(ComponentTable, IconNumbersSelectComponents)
{
    for (const IconCase& c : ICONS)
        EXPECT_EQ(Icon_To_Component(c.icon), c.component) << "icon " << c.icon;
}

TEST(ComponentTable, BlockVersions)
{
    // These are the versions written at the head of each component's block, and the highest ones
    // its reader accepts. Numbers without a component, such as 0 and 13, give -1.
    const int versions[][2] = { { 1, 5 }, { 2, 9 }, { 3, 7 }, { 4, 19 }, { 5, 18 }, { 6, 7 },
                                { 7, 6 }, { 8, 5 }, { 9, 5 }, { 10, 6 }, { 11, 9 }, { 12, 8 },
                                { 15, 2 }, { 19, 4 }, { 20, 8 }, { 0, -1 }, { 13, -1 } };
    for (const auto& v : versions)
        EXPECT_EQ(Component_Block_Version(v[0]), v[1]) << "component " << v[0];
}

TEST(ComponentTitle, LongShortAndNumbersWithoutComponent)
{
    struct TitleCase { int component, short_title; const char* text; };
    // A number without a component gets a general title with the number in it, whichever length is
    // asked for, so callers always have a text to print.
    const TitleCase cases[] = {
        { 9, 1, "Blech mit Zug, Druck oder Schub" },
        { 9, 0, "Blech mit Zug-, Druck- oder Schubbeanspruchung" },
        { 13, 0, "Grundkomponente 13" },
        { 0, 1, "Grundkomponente 0" },
        { 21, 1, "Grundkomponente 21" },
        { 19, 0, "Schwei\xE1naht" },
        { 20, 1, "Gevouteter Tr\x84ger mit Druck" },
        { 15, 0, "Stirnblech mit thermischer Trennschicht" },
        { 1, 0, "St\x81tzenstegfeld mit Schubbeanspruchung" },
        { 7, 1, "Tr\x84gerflansch und -steg mit Druck" },
    };
    for (const TitleCase& c : cases)
        EXPECT_STREQ(Component_Title(c.component, c.short_title), c.text)
            << c.component << "/" << c.short_title;
}

TEST(JobInit, KeepsLoadRowsClearedAndSetsPrintControl)
{
    JobRecord* job = New_Job();
    job->n_loads = 3;
    job->loads = (LoadRecord*)calloc(3, sizeof(LoadRecord));
    LoadRecord* kept = job->loads;
    for (int i = 0; i < 3; i++) {
        snprintf(job->loads[i].name, sizeof job->loads[i].name, "LK %d", i + 1);
        job->loads[i].values[0] = 1000.0 * (i + 1);
        job->loads[i].U = 0.5;
        job->loads[i].reserved = 7;
    }
    job->edition = EDITION_2025;
    job->proof = 1;

    // The job still owns its three records here. Init_Job must clear them in place: a new array
    // would leave the row count and the pointers held elsewhere out of step with it.
    Init_Job(job, 10);

    EXPECT_EQ(job->edition, EDITION_2010);
    EXPECT_EQ(job->proof, 0);
    ASSERT_EQ(job->n_loads, 3);
    EXPECT_EQ(job->loads, kept);
    for (int i = 0; i < 3; i++) {
        // A cleared name is one blank, not an empty string.
        EXPECT_STREQ(job->loads[i].name, " ");
        EXPECT_EQ(job->loads[i].values[0], 0.0);
        EXPECT_EQ(job->loads[i].U, 0.0);
        EXPECT_EQ(job->loads[i].reserved, 0);
    }
    // The component number passed to Init_Job also sets up that component's own record, here the
    // bolts in tension.
    EXPECT_EQ(job->bolts_tension.std_factors, 1);
    EXPECT_EQ(job->print.additional_info, 0);
    EXPECT_EQ(job->print.material_factors, 0);
    EXPECT_EQ(job->print.graphic, 1);
    Free_Job(job);
}

TEST(JobInit, DefaultsAfterReadErrorUse2025)
{
    JobRecord* job = New_Job();
    job->edition = EDITION_2010;
    job->proof = 1;
    // Unlike Init_Job, which goes back to the 2010 edition and clears the proof switch, this takes
    // 2025, makes it active at once and leaves the proof switch alone.
    Set_Job_Defaults(job, 19);
    EXPECT_EQ(job->edition, EDITION_2025);
    EXPECT_EQ(ACTIVE_EDITION, EDITION_2025);
    EXPECT_EQ(job->proof, 1);
    Free_Job(job);
}

TEST(JobInit, ClearLoadRecordsIgnoresNullAndSmallCounts)
{
    LoadRecord l;
    memset(&l, 0, sizeof l);
    strcpy(l.name, "LK");
    // The null pointer comes with a count of 3, so the pointer itself has to be tested before the
    // loop. A count of 0 must leave the record as it is.
    Clear_Load_Records(nullptr, 3);
    Clear_Load_Records(&l, 0);
    EXPECT_STREQ(l.name, "LK");
    Clear_Load_Records(&l, 1);
    EXPECT_STREQ(l.name, " ");
}

TEST(Dispatch, NoComponentLoadsAndSavesButFailsItsCheck)
{
    JobRecord* job = New_Job();
    FILE* fp = tmpfile();
    ASSERT_NE(fp, nullptr);
    // Having no component is a valid state for a file: writing adds nothing and reading consumes
    // nothing, both with result 0. Only the check and the computation refuse it, with -1.
    EXPECT_EQ(Component_Write(fp, job, 0), 0);
    EXPECT_EQ(Stream_Text(fp), "");
    EXPECT_EQ(Component_Read(fp, job, 0), 0);
    EXPECT_EQ(Component_Check(job, 0, nullptr, 0, 0), -1);
    EXPECT_EQ(Component_Compute(job, 0, nullptr, 1), -1);

    Init_Host_Stdio();
    // The text writer keeps state between print lists, so it is reset before the output that is
    // compared below, and the list is ended before the stream is read.
    Reset_Text_Writer();
    FILE* s = tmpfile();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Component_Compute(job, 0, s, 1), -1);
    End_Print_List_Text(s);
    /* the reason as the page says it, then the heading with the red error mark */
    EXPECT_NE(Stream_Text(s).find(std::string("\n Grundkomponente 0: kein Nachweis m\x94glich ") + Error_Mark_Markup() +
                                  "\n \xCEHFehler in den Eingabedaten " + Error_Mark_Markup() + "\n"),
              std::string::npos)
        << Stream_Text(s);
    fclose(s);
    fclose(fp);
    Free_Job(job);
}

TEST(Dispatch, ComponentBlockCarriesItsVersion)
{
    JobRecord* job = New_Job();
    Component_Defaults(job, 4);
    FILE* fp = tmpfile();
    ASSERT_EQ(Component_Write(fp, job, 4), 0);
    // 19 is the version the table gives for component 4. The next number, 20, is the smallest one
    // that must be refused.
    EXPECT_EQ(Stream_Text(fp).substr(0, 4), " 19\n");
    rewind(fp);
    EXPECT_EQ(Component_Read(fp, job, 4), 0);
    fclose(fp);

    /* a newer block is refused */
    fp = tmpfile();
    fputs(" 20\n", fp);
    rewind(fp);
    EXPECT_EQ(Component_Read(fp, job, 4), 1);
    fclose(fp);
    Free_Job(job);
}

TEST(Dispatch, ComputeRunsOnlyAfterAValidCheck)
{
    JobRecord* job = New_Job();
    Component_Init(job, 10);
    Component_Defaults(job, 10);
    job->edition = EDITION_2025;
    // The active edition is set to differ from the job's on purpose, so the later comparison
    // proves that the call switched it.
    Set_Edition(EDITION_2010);
    /* a plate without thickness fails the check: the computation, which
       starts by clearing the resistance, never runs */
    job->bolts_tension.plate.t = 0.0;
    // A marker: it survives if the computation never starts, and becomes 0 as soon as it does.
    job->bolts_tension.F_tp_Rd = 123.0;
    EXPECT_NE(Component_Compute(job, 10, nullptr, 1), 0);
    EXPECT_EQ(job->bolts_tension.F_tp_Rd, 123.0);
    EXPECT_EQ(ACTIVE_EDITION, EDITION_2025);      /* edition made current before the check */

    /* a valid input whose computation fails passes the failure on */
    Component_Defaults(job, 10);
    // With both proofs switched off the input is still valid, but there is nothing to compute. The
    // result 1 therefore comes from the computation, and the cleared marker confirms that it ran.
    // The defaults had to be set again first, to give the plate its thickness back.
    job->bolts_tension.check_tension = 0;
    job->bolts_tension.check_punching = 0;
    EXPECT_EQ(Component_Compute(job, 10, nullptr, 1), 1);
    EXPECT_EQ(job->bolts_tension.F_tp_Rd, 0.0);
    Free_Job(job);
}

TEST(Dispatch, ClearResetsResultsOfTheRun)
{
    JobRecord* job = New_Job();
    job->n_loads = 2;
    job->loads = (LoadRecord*)calloc(2, sizeof(LoadRecord));
    job->loads[0].U = 0.9;
    job->loads[1].reserved = 4;
    job->loads[1].values[0] = 5.0;
    job->calc_failed = 1;
    EC3_NOTICE_PENDING = 1;
    // Only results go: utilisation, the reserved field, the failure flag and the program-wide
    // notice. The load values are input and must survive, since a run clears first and then
    // computes with them.
    Component_Clear(job, 0);
    EXPECT_EQ(job->loads[0].U, 0.0);
    EXPECT_EQ(job->loads[1].reserved, 0);
    EXPECT_EQ(job->loads[1].values[0], 5.0);
    EXPECT_EQ(job->calc_failed, 0);
    EXPECT_EQ(EC3_NOTICE_PENDING, 0);
    Free_Job(job);
}

}  // namespace
}  // namespace stahl_ec3_job_test

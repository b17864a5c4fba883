/*
 * Checks the shear block for bolt groups against resistances worked out by hand, together with its
 * print, its refusals and its stored form. A test takes a record from Sample, changes the fields
 * it is about, runs Bolts_Shear_Check and then Bolts_Shear_Compute, and reads the resistances from
 * the record and the captured text. Bolts_Shear_In_Use fills a separate working record with
 * derived values, and several tests assert that the user's own record keeps what was entered. The
 * storage tests cut the written text apart and feed altered blocks to the reader. Forces are in N
 * in the record and in kN in the print.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/edition.h"
#include "fasteners/fastener.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/loadcheck.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_bolts_shear_test {
namespace {

namespace {

// The same constant goes into the record and into the hand values, so those two cannot drift
// apart. The printed numbers in the tests, such as 65.91 kN, are literals and have to be worked
// out again if it changes.
const double GAMMA_M3 = 1.30;

/* Default bolt M20 10.9 (A 314.16, A_s 244.8 mm², preloaded), user factors
   γM2 = 1.25 and γM3 = 1.30 (apart, so that
   the slip resistance shows which one divides it). */
BoltsShearRecord Sample(int n, int m)
{
    BoltsShearRecord r;
    // r holds no values until this call fills it, so the overrides have to come after it.
    Bolts_Shear_Defaults(&r);
    // With 0 the user's factors count, which the input protocol prints as "benutzerdefiniert"; the
    // hand values rest on the two gammas set next.
    r.std_factors = 0;
    r.gamma_M2 = 1.25;
    r.gamma_M3 = GAMMA_M3;
    r.n = n;
    r.m = m;
    return r;
}

/* By hand, EN 1993-1-8 Table 3.4 and 3.9.1. */
const double F_V_SHANK = 0.6 * 1000.0 * (M_PI * 20.0 * 20.0 / 4.0) / 1.25;  /* 150.80 kN per plane */
const double F_V_THREAD = 0.5 * 1000.0 * 244.8 / 1.25;         /* 97.92 kN per plane */
// Unlike its neighbours this force carries no partial factor: the slip tests divide it by GAMMA_M3
// themselves, after taking off any tension part.
const double F_P_C = 0.7 * 1000.0 * 244.8;                     /* 171.36 kN */
const double F_T_RD = 0.9 * 1000.0 * 244.8 / 1.25;             /* 176.26 kN */

// Gives both outputs of one computation, the return code through result and the print as the
// return value. The resistances are left in r, which is therefore not const. The check is not run
// here, so callers run it first.
std::string Computed(BoltsShearRecord* r, int detail, int* result)
{
    PrintCapture cap;
    *result = Bolts_Shear_Compute(r, cap.Stream(), detail);
    // The list text is ended before it is read; every capture in these tests keeps this order.
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

std::string Written(const BoltsShearRecord* r)
{
    return Block_Written(Bolts_Shear_Write, r);
}

// Returns the reader's own code, 0 for a block that was read and 1 for one that was refused. r has
// to be initialised by the caller, because an older block leaves the fields it does not hold as
// they were.
int Read_Text(const std::string& text, BoltsShearRecord* r)
{
    return Block_Read(Bolts_Shear_Read, text, r);
}

} // namespace

TEST(BoltsShear, BearingTypeGroupIsNTimesMTimesOnePlane)
{
    // ed lives to the end of the test, so that check, computation and print all run under the same
    // edition.
    EditionScope ed(EDITION_2010);
    struct Case { int flags; double per_plane; const char* line; };
    // The literals are split behind some hex escapes because such an escape swallows every hex
    // digit that follows: B2 directly followed by the letter F would be read as one longer escape.
    const Case cases[] = {
        { 0, F_V_SHANK, "Abschertragf\x84higkeit f\x81r 4 Schrauben (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = "
                        "4\xCE/.\xCEr" "2\xCE/.\xCEr" "F\xCE\\v,Rd\xCEr = 1206.37 kN\n" },
        { 4, F_V_THREAD, "Abschertragf\x84higkeit f\x81r 4 Schrauben (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = "
                         "4\xCE/.\xCEr" "2\xCE/.\xCEr" "F\xCE\\v,Rd\xCEr = 783.36 kN\n" },
    };
    for (const Case& c : cases) {
        // Four bolts with two planes each make 8 planes: 8·150.80 = 1206.37 kN with the shank in
        // the plane, and 8·97.92 = 783.36 kN with flag 4, which puts the thread there.
        BoltsShearRecord r = Sample(4, 2);
        r.shear_plane_flags = c.flags;
        ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
        BoltsShearRecord used;
        // The null pointer asks for no notes. The working record shows the derived categories: 1
        // is the bearing type A, and 5 is the tension category E of a preloaded bolt.
        Bolts_Shear_In_Use(&r, &used, nullptr);
        EXPECT_EQ(used.shear_category, 1);
        EXPECT_EQ(used.tension_category, 5);
        int result = -1;
        std::string text = Computed(&r, DETAIL_STANDARD, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_v_Rd, 8 * c.per_plane, 1.0) << c.flags;
        // No tension part was asked for, so the value is compared with exactly 0 and not within a
        // tolerance.
        EXPECT_EQ(r.F_t_Rd, 0.0);
        EXPECT_TRUE(Contains(text, c.line)) << text;
    }
}

/* Each switch the block keeps beyond 0 and 1 is computed as on and the
   check's list says so, one line per switch. */
TEST(BoltsShear, EachKeptSwitchWritesItsWorkingValueLine)
{
    EditionScope ed(EDITION_2010);
    // A lambda without captures converts to a plain function pointer, which lets a table row carry
    // the one field it changes.
    struct Case { void (*set)(BoltsShearRecord*); const char* line; };
    const Case CASES[] = {
        {[](BoltsShearRecord* r) { r->std_factors = 2; },
         "Standardbeiwerte = 2, gerechnet mit Standardbeiwerte = 1 (ungleich 0: ein)"},
        {[](BoltsShearRecord* r) { r->shear_with_tension = -1; },
         "Abscheren und Zug = -1, gerechnet mit Abscheren und Zug = 1 (ungleich 0: ein)"},
    };
    for (const Case& c : CASES) {
        BoltsShearRecord r = Sample(2, 1);
        c.set(&r);
        PrintCapture cap;
        // The return code is not looked at here, only the list. A row passes if the line names
        // both the kept value, such as 2, and the 1 it is computed with.
        Bolts_Shear_Check(&r, cap.Stream(), DETAIL_STANDARD, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_TRUE(Contains(cap.Text(), c.line)) << c.line << "\n" << cap.Text();
    }
}

TEST(BoltsShear, SummaryFormsByCount)
{
    EditionScope ed(EDITION_2010);
    int result = -1;
    /* n = 1, m = 2: per bolt */
    BoltsShearRecord a = Sample(1, 2);
    // Two planes on one bolt give 2·150.80 = 301.59 kN, and the summary speaks of one bolt where a
    // group would give the count.
    Bolts_Shear_Check(&a, nullptr, 0, 0);
    std::string text = Computed(&a, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "Abschertragf\x84higkeit je Schraube (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = "
                               "2\xCE/.\xCEr" "F\xCE\\v,Rd\xCEr = 301.59 kN\n")) << text;
    /* n = 1, m = 1: no summary; detail 0: the value alone */
    BoltsShearRecord b = Sample(1, 1);
    Bolts_Shear_Check(&b, nullptr, 0, 0);
    text = Computed(&b, DETAIL_STANDARD, &result);
    // With one bolt and one plane a summary would only repeat the single resistance, so neither of
    // its two openings may appear.
    EXPECT_FALSE(Contains(text, "Abschertragf\x84higkeit f\x81r")) << text;
    EXPECT_FALSE(Contains(text, "je Schraube (")) << text;
    text = Computed(&b, DETAIL_MINIMAL, &result);
    EXPECT_TRUE(Contains(text, "F\xCE\\v,Rd\xCEr = 150.80 kN\n")) << text;
}

TEST(BoltsShear, SlipResistantConnection)
{
    EditionScope ed(EDITION_2010);
    int result = -1;
    /* class A (µ 0.5), k_s 1: F_s,Rd = k_s n µ F_p,C / γM3 */
    BoltsShearRecord r = Sample(1, 1);
    // The default 10.9 bolt can be preloaded, so this switch is enough to make the joint slip
    // resistant; the working category changes from 1 to 3, which the print calls C.
    r.fastener.slip_resistant = 1;
    ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
    BoltsShearRecord used;
    Bolts_Shear_In_Use(&r, &used, nullptr);
    EXPECT_EQ(used.shear_category, 3);
    std::string text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_EQ(result, 0);
    // Dividing by γM2 instead would give 0.5·171.36/1.25 = 68.54 kN, far outside the tolerance of
    // 0.5 N.
    EXPECT_NEAR(r.F_v_Rd, 0.5 * F_P_C / GAMMA_M3, 0.5);
    EXPECT_TRUE(Contains(text, "F\xCE\\v,Rd\xCEr = 65.91 kN\n")) << text;

    /* with tension F_t,Ed 50 kN: F_p,C - 0.8 F_t,Ed, and the tension part */
    r.shear_with_tension = 1;
    r.F_t_Ed = 50000.0;
    ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_v_Rd, 0.5 * (F_P_C - 0.8 * 50000.0) / GAMMA_M3, 0.5);       /* 0.5·131.36/1.30 = 50.52 kN */
    // The tension resistance is divided by γM2: with 1.30 it would be 169.48 kN and not 176.26 kN.
    // The applied 50 kN lowers the slip resistance and leaves this value alone.
    EXPECT_NEAR(r.F_t_Rd, F_T_RD, 0.5);
    EXPECT_TRUE(Contains(text, "F\xCE\\v,Rd\xCEr = 50.52 kN\n")) << text;
    EXPECT_TRUE(Contains(text, "F\xCE\\t,Rd\xCEr = 176.26 kN\n")) << text;

    /* "with tension" off again: the stored 50 kN stays in the record and reduces nothing */
    r.shear_with_tension = 0;
    ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
    text = Computed(&r, DETAIL_MINIMAL, &result);
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(r.F_t_Ed, 50000.0);
    EXPECT_NEAR(r.F_v_Rd, 0.5 * F_P_C / GAMMA_M3, 0.5);                         /* 0.5·171.36/1.30 = 65.91 kN */
    EXPECT_TRUE(Contains(text, "F\xCE\\v,Rd\xCEr = 65.91 kN\n")) << text;

    /* n 2, m 2: the friction surfaces are inside F_s,Rd, the label has no m */
    BoltsShearRecord g = Sample(2, 2);
    g.fastener.slip_resistant = 1;
    ASSERT_EQ(Bolts_Shear_Check(&g, nullptr, 0, 0), 0);
    text = Computed(&g, DETAIL_STANDARD, &result);
    // The outer 2 counts the bolts, the inner 2 the friction surfaces: one bolt has 2·65.91 =
    // 131.82 kN, the group 263.63 kN.
    EXPECT_NEAR(g.F_v_Rd, 2 * (2 * 0.5 * F_P_C / GAMMA_M3), 0.5);
    EXPECT_TRUE(Contains(text, "Kategorie der Scherverbindung C,  Gleitfl\x84" "chenklasse A:\n")) << text;
    EXPECT_TRUE(Contains(text, "Abschertragf\x84higkeit f\x81r 2 Schrauben (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = "
                               "2\xCE/.\xCEr" "F\xCE\\s,Rd\xCEr = 263.63 kN\n")) << text;
    /* n 1, m 2: 2·0.5·171.36/1.30 = 131.82 kN */
    BoltsShearRecord one = Sample(1, 2);
    one.fastener.slip_resistant = 1;
    Bolts_Shear_Check(&one, nullptr, 0, 0);
    // One bolt has no count to multiply by, so the label leads straight to F_s,Rd, although there
    // are two surfaces.
    text = Computed(&one, DETAIL_STANDARD, &result);
    EXPECT_TRUE(Contains(text, "Abschertragf\x84higkeit je Schraube (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = "
                               "F\xCE\\s,Rd\xCEr = 131.82 kN\n")) << text;
}

TEST(BoltsShear, LongJointReducesShearInBothEditions)
{
    /* beta_Lf = 1 - (L_j - 15 d)/(200 d) = 1 - (500 - 300)/4000 = 0.95 */
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope ed(edition);
        BoltsShearRecord r = Sample(1, 1);
        r.L_j = 500.0;
        ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
        int result = -1;
        std::string text = Computed(&r, DETAIL_MINIMAL, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(r.F_v_Rd, 0.95 * F_V_SHANK, 0.5) << edition;
        EXPECT_TRUE(Contains(text, "F\xCE\\v,Rd\xCEr = 143.26 kN\n")) << edition << text;
    }
    /* the slip resistance is not reduced */
    EditionScope ed(EDITION_2025);
    BoltsShearRecord s = Sample(1, 1);
    s.fastener.slip_resistant = 1;
    s.L_j = 500.0;
    Bolts_Shear_Check(&s, nullptr, 0, 0);
    // A null stream computes without printing; the resistance is still stored in the record.
    EXPECT_EQ(Bolts_Shear_Compute(&s, nullptr, 0), 0);
    // A wrongly applied factor of 0.95 would show as 62.61 kN in place of 65.91 kN.
    EXPECT_NEAR(s.F_v_Rd, 0.5 * F_P_C / GAMMA_M3, 0.5);
}

/* The bands of beta_Lf = 1 - (L_j - 15 d)/(200 d), d 20: no reduction up to
   L_j = 15 d = 300 mm, a reduction just above it, and 0.75 at least, the
   bound reached at L_j = 15 d + 0.25*200 d = 1300 mm. */
TEST(BoltsShear, LongJointFactorInEachBand)
{
    EditionScope ed(EDITION_2010);
    struct Case { double L_j, beta; };
    // The rows sit close on both sides of the two bounds. A step of 10 mm changes the factor by
    // 0.0025, about 377 N here, so the tolerance of 0.5 N tells a missed or shifted bound apart.
    const Case CASES[] = {
        { 300.0, 1.0 },
        { 310.0, 1.0 - 10.0 / 4000.0 },         /* 0.9975 */
        { 1290.0, 1.0 - 990.0 / 4000.0 },       /* 0.7525 */
        { 1310.0, 0.75 },                       /* 0.7475 below the bound */
    };
    for (const Case& c : CASES) {
        BoltsShearRecord r = Sample(1, 1);
        r.L_j = c.L_j;
        ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0) << c.L_j;
        int result = -1;
        // The returned text is dropped; the call is made for the resistance it leaves in the
        // record.
        Computed(&r, DETAIL_FULL, &result);
        EXPECT_EQ(result, 0) << c.L_j;
        EXPECT_NEAR(r.F_v_Rd, c.beta * F_V_SHANK, 0.5) << c.L_j;
    }
}

TEST(BoltsShear, ZeroShearPlanesFailTheShearPartButRunTheTensionPart)
{
    EditionScope ed(EDITION_2010);
    // No shear plane is an input the check lets through. It is the computation that returns 1, and
    // it still works out the tension part for both bolts, 2·176.26 = 352.51 kN.
    BoltsShearRecord r = Sample(2, 0);
    r.shear_with_tension = 1;
    ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.m, 0);                  /* not corrected */
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.F_v_Rd, 0.0);
    EXPECT_NEAR(r.F_t_Rd, 2 * F_T_RD, 0.5);
    // The zero is announced with a warning mark, in contrast to the slotted hole in the next test,
    // where no such line is printed.
    EXPECT_TRUE(Contains(text, std::string("\xCEHWiderstand = 0 ") + Warning_Mark_Markup() + "\n")) << text;
    EXPECT_TRUE(Contains(text, "Zugtragf\x84higkeit f\x81r 2 Schrauben:  \xB2" "F\xCE\\t,Rd\xCEr = 2\xCE/.\xCEr"
                               "F\xCE\\t,Rd\xCEr = 352.51 kN\n")) << text;
}

// A long slot in the direction of the force leaves no shear resistance, yet the computation
// returns 0 and prints neither a summary nor a zero warning. It is the load check that has to turn
// a load against this zero into a failed proof.
TEST(BoltsShear, SlotAlongTheForceLeavesAZeroResistanceForTheLoadCheck)
{
    EditionScope ed(EDITION_2010);
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    Init_Job(job, 11);
    // A reference and not a copy: the computation has to leave its resistance inside the job,
    // because the job is all that the load check is given.
    BoltsShearRecord& r = job->bolts_shear;
    r = Sample(2, 1);
    r.fastener.bore_type = HOLE_LONG_SLOT_ALONG;
    r.fastener.bore_extra = 10.0;
    ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0);
    int result = -1;
    std::string text = Computed(&r, DETAIL_STANDARD, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.F_v_Rd, 0.0);
    EXPECT_FALSE(Contains(text, "Abschertragf\x84higkeit f\x81r")) << text;
    EXPECT_FALSE(Contains(text, "Widerstand")) << text;

    job->proof = 1;
    job->n_loads = 1;
    // The array belongs to the test, which frees it at the end; n_loads has to match its length of
    // one.
    job->loads = (LoadRecord*)calloc(1, sizeof(LoadRecord));
    // The load is 10 kN, and any load above zero exceeds a resistance of 0, so the verdict must be
    // the failure mark.
    job->loads[0].values[0] = 10000.0;
    PrintCapture cap;
    Verify_Load_Combinations(job, 11, cap.Stream(), DETAIL_STANDARD);
    End_Print_List_Text(cap.Stream());
    text = cap.Text();
    EXPECT_TRUE(Contains(text, std::string("\xF3 0  ") + Not_Ok_Markup() + "\n")) << text;
    // The array is freed before the job, because the pointer to it is stored in the job.
    free(job->loads);
    free(job);
}

TEST(BoltsShear, CheckRefusals)
{
    EditionScope ed(EDITION_2010);
    struct Case { const char* what; int flags, fit, slip, slip_class, with_tension; double gM2, gM3; int expected; };
    // A factor is demanded where the computation divides by it: γM2 for the bearing type, γM3 for
    // slip, and both for slip with tension. A missing factor that is not used passes. Flags other
    // than 0 need the bit 4, a fit bolt must not have the thread in the shear plane, and slip
    // classes run from 0 to 4.
    const Case cases[] = {
        { "valid bearing type",          0, 0, 0, 0, 0, 1.25, 0.0,  0 },
        { "thread flag",                 4, 0, 0, 0, 0, 1.25, 0.0,  0 },
        { "flags without the thread bit", 2, 0, 0, 0, 0, 1.25, 0.0, 1 },
        { "fit bolt with thread",        4, 1, 0, 0, 0, 1.25, 0.0,  1 },
        { "fit bolt, shank",             0, 1, 0, 0, 0, 1.25, 0.0,  0 },
        { "bearing type, gamma_M2 0",    0, 0, 0, 0, 0, 0.0,  1.25, 1 },
        { "slip, gamma_M3 0",            0, 0, 1, 0, 0, 1.25, 0.0,  1 },
        { "slip, gamma_M2 0",            0, 0, 1, 0, 0, 0.0,  1.25, 0 },
        { "slip with tension, gM2 0",    0, 0, 1, 0, 1, 0.0,  1.25, 1 },
        { "slip class 5",                0, 0, 1, 5, 0, 1.25, 1.25, 1 },
        { "slip class -1",               0, 0, 1, -1, 0, 1.25, 1.25, 1 },
        { "slip class 4",                0, 0, 1, 4, 0, 1.25, 1.25, 0 },
    };
    // The rows start from a fresh record and overwrite both factors from Sample, so no row depends
    // on the one before it.
    for (const Case& c : cases) {
        BoltsShearRecord r = Sample(1, 1);
        r.shear_plane_flags = c.flags;
        r.fastener.fit_bolt = c.fit;
        r.fastener.slip_resistant = c.slip;
        r.slip_class = c.slip_class;
        r.shear_with_tension = c.with_tension;
        r.gamma_M2 = c.gM2;
        r.gamma_M3 = c.gM3;
        EXPECT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), c.expected) << c.what;
    }
    /* a count below one is refused and kept */
    for (int n : {0, -3}) {
        BoltsShearRecord r = Sample(n, 1);
        EXPECT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 1) << n;
        EXPECT_EQ(r.n, n);
    }
}

TEST(BoltsShear, WriteThenReadGivesTheSameRecord)
{
    // The fields get values that differ from one another, so that two of them swapped in the block
    // would show.
    BoltsShearRecord r = Sample(4, 2);
    r.shear_plane_flags = 4;
    r.t_p = 6.0;
    r.slip_class = 2;
    r.shear_with_tension = 1;
    r.L_j = 480.0;
    r.F_t_Ed = 25000.0;
    std::string text = Written(&r);
    // The first 17 characters are the version line and the line with the retired value, the shear
    // plane flags and γM2.
    EXPECT_EQ(text.substr(0, 17), " 9\n 0 4 1.250000\n");
    BoltsShearRecord back;
    Bolts_Shear_Init(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_EQ(back.shear_plane_flags, 4);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(back.gamma_M3, 1.30);
    EXPECT_DOUBLE_EQ(back.t_p, 6.0);
    EXPECT_EQ(back.std_factors, 0);
    EXPECT_EQ(back.n, 4);
    EXPECT_EQ(back.m, 2);
    EXPECT_EQ(back.slip_class, 2);
    EXPECT_EQ(back.shear_with_tension, 1);
    EXPECT_DOUBLE_EQ(back.L_j, 480.0);
    EXPECT_DOUBLE_EQ(back.F_t_Ed, 25000.0);
    // Writing the read record again and comparing the whole text also covers the fastener, whose
    // fields are not compared one by one.
    EXPECT_EQ(Written(&back), text);
}

TEST(BoltsShear, OlderNewerAndDamagedBlocks)
{
    BoltsShearRecord r = Sample(4, 2);
    r.t_p = 6.0;
    std::string text = Written(&r);
    /* the fastener block lies between the second line and the line " t_p flag n" */
    size_t head = text.find('\n', 3) + 1;
    // These three values are t_p, the factor switch and n. The text is searched for them because
    // the length of the fastener block is not known here.
    size_t tail = text.find(" 6.000000 0 4\n");
    ASSERT_NE(tail, std::string::npos);
    std::string fastener = text.substr(head, tail - head);

    /* version 1: a whole filler plate, only its thickness survives; reading ends there */
    FILE* f = tmpfile();
    SteelPlate filler;
    Init_Steel_Plate(&filler);
    Set_Default_Steel_Material(&filler.material);
    filler.t = 8.0;
    filler.b = 100.0;
    Write_Steel_Plate(f, &filler);
    // C requires a repositioning between writing to a stream and reading from it, and the reading
    // has to begin at the start anyway.
    rewind(f);
    std::string plate_block;
    // An int and not a char, since EOF lies outside the range of character values that fgetc
    // returns.
    int c;
    while ((c = fgetc(f)) != EOF)
        plate_block.push_back((char)c);
    fclose(f);
    BoltsShearRecord v1;
    Bolts_Shear_Init(&v1);
    // Marks a field that a version 1 block does not hold: the 5 has to survive the read.
    v1.n = 5;
    ASSERT_EQ(Read_Text(" 1\n 0 0 1.100000\n" + fastener + plate_block, &v1), 0);
    EXPECT_DOUBLE_EQ(v1.t_p, 8.0);
    EXPECT_DOUBLE_EQ(v1.gamma_M2, 1.1);
    EXPECT_EQ(v1.n, 5);

    /* version 4: up to n; slip class, γM3, tension flag, m, L_j and F_t,Ed stay */
    BoltsShearRecord v4;
    Bolts_Shear_Init(&v4);
    // These values are markers: a reader that went past n, or reset the later fields, would change
    // them.
    v4.m = 3;
    v4.slip_class = 1;
    v4.L_j = 77.0;
    ASSERT_EQ(Read_Text(" 4\n 0 0 1.250000\n" + fastener + " 2.000000 0 6\n", &v4), 0);
    EXPECT_EQ(v4.n, 6);
    EXPECT_DOUBLE_EQ(v4.t_p, 2.0);
    EXPECT_EQ(v4.m, 3);
    EXPECT_EQ(v4.slip_class, 1);
    EXPECT_DOUBLE_EQ(v4.L_j, 77.0);

    /* a slip class outside the table is a read error */
    BoltsShearRecord bad;
    Bolts_Shear_Init(&bad);
    std::string damaged = text;
    // The matched values are slip class, γM3, tension switch and m. The replacement changes the
    // first of them to 5, one above the highest class, and leaves the rest of the line as it was.
    size_t pos = damaged.find(" 0 1.300000 0 2");
    ASSERT_NE(pos, std::string::npos);
    damaged.replace(pos, 2, " 5");
    EXPECT_EQ(Read_Text(damaged, &bad), 1);

    /* newer refused, far future read as current, v 0 nothing */
    BoltsShearRecord x;
    Bolts_Shear_Init(&x);
    // substr(2) drops the old " 9" and keeps the line break, so only the version number changes.
    EXPECT_EQ(Read_Text(" 10" + text.substr(2), &x), 1);
    EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &x), 0);
    EXPECT_EQ(x.n, 4);
    BoltsShearRecord y;
    Bolts_Shear_Init(&y);
    // Version 0 ends the read successfully after its first line, whereas a letter where a number
    // belongs is an error.
    EXPECT_EQ(Read_Text(" 0\n", &y), 0);
    EXPECT_EQ(Read_Text(" 9\n 0 x 1.0\n", &y), 1);
}

TEST(BoltsShear, InputProtocol)
{
    EditionScope ed(EDITION_2010);
    // The record turns on every optional line at once: a filler plate, a joint of 500 mm, slip
    // class B and a tension of 50000 N, printed as 50.0 kN.
    BoltsShearRecord r = Sample(4, 2);
    r.t_p = 6.0;
    r.L_j = 500.0;
    r.fastener.slip_resistant = 1;
    r.slip_class = 1;
    r.shear_with_tension = 1;
    r.F_t_Ed = 50000.0;
    Bolts_Shear_Check(&r, nullptr, 0, 0);
    PrintCapture cap;
    Bolts_Shear_Print_Input(&r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    std::string text = cap.Text();
    EXPECT_TRUE(Contains(text, "2-schnittige Verbindung mit Futterblech, Blechdicke t\xCE\\p\xCEr = 6.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "langer Anschluss in Kraftrichtung: Abstand zwischen erster und letzter Schraube "
                               "L\xCE\\j\xCEr = 500.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Gleiten:  Gleitfl\x84" "chenklasse B (Reibungszahl \xC6 = 0.40)\n")) << text;
    EXPECT_TRUE(Contains(text, "Abscheren mit Zug,  Zugkraft je Schraube F\xCE\\t,Ed\xCEr = 50.0 kN\n")) << text;
    EXPECT_TRUE(Contains(text, "Anzahl Schrauben n\xCE\\s\xCEr = 4\n")) << text;
    // Both factors are named, as slip with tension uses both of them.
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwerte:  \xC0\xCE\\M2\xCEr = 1.25,  \xC0\xCE\\M3\xCEr = 1.30  "
                               "(benutzerdefiniert)\n")) << text;
}

/* The second class C (μ 0.35) is a class of the 2025 edition: 2010
   computes with its last class D (μ 0.2) and says so, 2025 with the class
   itself. The stored record keeps the class through the check and the
   computation. F_s,Rd of 2010 by hand: 0.2 F_p,C / γM3 = 26.36 kN. */
TEST(BoltsShear, TheSlipClassOnlyOf2025IsDerivedPerEdition)
{
    // used is the class index expected in the working record and noted tells whether the notes
    // flag a replaced class. Index 3 is class D, index 4 the second class C.
    struct Case {
        int edition, used, noted;
        const char* line;               /* the input's slip line */
    };
    const Case CASES[] = {
        {EDITION_2010, 3, 1, "Gleiten:  Gleitfl\x84" "chenklasse D (Reibungszahl \xC6 = 0.20)\n"},
        {EDITION_2025, 4, 0, "Gleiten:  Gleitfl\x84" "chenklasse C (Reibungszahl \xC6 = 0.35)\n"},
    };
    const std::string working = "Gleitfl\x84" "chenklasse C (\xC6 = 0.35) ist in dieser Ausgabe nicht vorgesehen, "
                                "gerechnet mit Gleitfl\x84" "chenklasse D\n";
    for (const Case& c : CASES) {
        EditionScope ed(c.edition);
        BoltsShearRecord r = Sample(1, 1);
        r.fastener.slip_resistant = 1;
        r.slip_class = 4;
        BoltsShearRecord used;
        BoltsShearNotes notes;
        // -1 is neither of the expected values, so In_Use has to write the field in both editions,
        // also where there is nothing to note.
        notes.slip_class = -1;
        Bolts_Shear_In_Use(&r, &used, &notes);
        EXPECT_EQ(used.slip_class, c.used) << c.edition;
        EXPECT_EQ(notes.slip_class, c.noted) << c.edition;
        ASSERT_EQ(Bolts_Shear_Check(&r, nullptr, 0, 0), 0) << c.edition;
        PrintCapture cap;
        Bolts_Shear_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_TRUE(Contains(cap.Text(), c.line)) << cap.Text();
        // Comparing the two truth values covers both directions: the note must appear in 2010 and
        // must be absent in 2025.
        EXPECT_EQ(Contains(cap.Text(), working), c.noted != 0) << cap.Text();
        int result = -1;
        Computed(&r, DETAIL_MINIMAL, &result);
        EXPECT_EQ(result, 0) << c.edition;
        if (c.edition == EDITION_2010) {
            EXPECT_NEAR(r.F_v_Rd, 0.2 * F_P_C / GAMMA_M3, 0.5);
        }
        EXPECT_EQ(r.slip_class, 4) << c.edition;
    }
}

/* A slip-resistant tick on a bolt that cannot be preloaded (4.6 without an
   HV set) stays in the record; the check says the computation goes
   without it. */
TEST(BoltsShear, ASlipTickWithoutPreloadIsKeptAndNamed)
{
    EditionScope ed(EDITION_2010);
    BoltsShearRecord r = Sample(1, 1);
    r.fastener.grade_index = GRADE_4_6;
    r.fastener.hv_set = 0;
    r.fastener.slip_resistant = 1;
    PrintCapture cap;
    // The ignored tick is reported in the list but is no error, so the check still returns 0.
    EXPECT_EQ(Bolts_Shear_Check(&r, cap.Stream(), 0, 0), 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "gleitfeste Verbindung nur mit vorgespannten Schrauben, gerechnet ohne "
                                     "Gleitfestigkeit\n"))
        << cap.Text();
    EXPECT_EQ(r.fastener.slip_resistant, 1);
    BoltsShearRecord used;
    Bolts_Shear_In_Use(&r, &used, nullptr);
    EXPECT_EQ(used.shear_category, 1);              /* A: not slip resistant */
}

/* The first value of the block's first line belongs to no field any more:
   whatever a file holds there is written back unchanged. */
TEST(BoltsShearBlock, RetiredValueIsWrittenBackAsRead)
{
    BoltsShearRecord r;
    // An initialised record writes 0 in the retired place, and the assertion on " 0 " makes sure
    // that the cut falls on that value.
    Bolts_Shear_Init(&r);
    const std::string zero = Block_Written(Bolts_Shear_Write, &r);
    const size_t at = zero.find('\n') + 1;          /* after the version line */
    ASSERT_EQ(zero.substr(at, 3), " 0 ");
    // The three characters " 0 " give way to the four of " -3 ". Since the version line is
    // untouched, at still points to the right place when the text is written again.
    const std::string text = zero.substr(0, at) + " -3 " + zero.substr(at + 3);
    BoltsShearRecord back;
    Bolts_Shear_Init(&back);
    ASSERT_EQ(Block_Read(Bolts_Shear_Read, text, &back), 0);
    EXPECT_EQ(back.retired, -3);
    EXPECT_EQ(Block_Written(Bolts_Shear_Write, &back).substr(at, 4), " -3 ");
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bolts_shear_test

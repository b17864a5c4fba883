/* EN 1993 and EN 1992 blocks of the annex: file blocks with their older
   versions, compare tolerance, copy and the block tag search. */
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_files.h"
#include "nad/standards.h"
#include "support/stream_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace nad_nad_blocks_test {
namespace {

// Expected text of a freshly initialised record, compared character by character: a changed
// default, decimal count or line break fails the writer test. The number behind each heading is
// the version, 5 for both parts. The row from 350 to 100 holds the five elastic e0/L values, then
// the five plastic ones.
static const char EC3_DEFAULT_BLOCK[] =
    " EC3-1 Parameter\n 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " 350.000000 300.000000 250.000000 200.000000 150.000000 300.000000 250.000000 200.000000"
    " 150.000000 100.000000\n"
    " EC3-8 Parameter\n 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n 1.000000 1.100000\n";

TEST(NadEc3Block, WriterGivesTheCurrentVersionWhateverTheFieldsHold)
{
    NadEc3Params b;
    Init_NAD_EC3_Params(&b);
    FILE* f = tmpfile();
    Write_NAD_EC3_Params(f, &b);
    EXPECT_EQ(Stream_Text(f), EC3_DEFAULT_BLOCK);
    fclose(f);

    // A version 2 in the record must not reach the file. The writer puts out all the fields of
    // version 5, and the reader decides by the version how many values to take.
    b.part1.version = 2;
    b.part8.version = 2;
    f = tmpfile();
    Write_NAD_EC3_Params(f, &b);
    EXPECT_EQ(Stream_Text(f), EC3_DEFAULT_BLOCK);
    rewind(f);
    NadEc3Params r;
    Read_NAD_EC3_Params(f, &r, 1);
    EXPECT_EQ(r.part1.version, 5);
    EXPECT_EQ(r.part8.version, 5);
    // The versions differ here, 2 in b and 5 in r, and the result is still 0: from version 2 on,
    // the version of part 1 is not itself a difference.
    EXPECT_EQ(Compare_NAD_EC3_Params(&b, &r), 0);
    fclose(f);
}

TEST(NadEc3Block, OlderSubBlockVersions)
{
    /* part 1 of version 3: γM values, accidental values, χLT flag and γM,fi as
       stored; the rest at the defaults */
    FILE* f = Stream_Of("#EC3\n EC3-1 Parameter\n 3 1.05 1.1 1.3 1.01 1.02 1.2 1 1.05\n"
                         " EC3-8 Parameter\n 1 1.3 1.2 1.1 1.05 1.15 1.12\n 9 9.9\n");
    NadEc3Params b;
    // The "#EC3" line ahead of the first heading is passed over. The last argument is 1 for this
    // block form; the legacy forms further down are read with 0.
    Read_NAD_EC3_Params(f, &b, 1);
    EXPECT_EQ(b.part1.version, 3);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M2_acc, 1.2);
    EXPECT_EQ(b.part1.chi_LT_modified, 1);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M_fi, 1.05);
    EXPECT_DOUBLE_EQ(b.part1.lambda_LT_0, 0.4);
    EXPECT_DOUBLE_EQ(b.part1.beta, 0.75);
    EXPECT_EQ(b.part1.k_c_from_table, 1);
    EXPECT_DOUBLE_EQ(b.part1.e0_L_elastic[0], 350);
    EXPECT_DOUBLE_EQ(b.part1.e0_L_plastic[4], 100);
    /* part 8 of version 1: the six factors only */
    EXPECT_EQ(b.part8.version, 1);
    // 1.12 is the sixth factor, so all six were taken in order. The 9 and 9.9 behind them would
    // land in shear_lag_note and eta if the reader did not stop where version 1 ends; 3 and 1.2
    // are the defaults.
    EXPECT_DOUBLE_EQ(b.part8.gamma_M3_ser, 1.12);
    EXPECT_EQ(b.part8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(b.part8.eta, 1.2);
    fclose(f);

    /* without " EC3-8 Parameter": part 8 at its defaults with version 0 */
    f = Stream_Of(" EC3-1 Parameter\n 1 1.05 1.1 1.3 1.01 1.02 1.2\n#EC5\n");
    // b still holds gamma_M3 = 1.3 from the case before. The 1.25 expected below therefore shows
    // that the reader resets part 8 when its heading is absent, and does not leave old values
    // standing.
    Read_NAD_EC3_Params(f, &b, 1);
    EXPECT_EQ(b.part1.version, 1);
    EXPECT_EQ(b.part8.version, 0);
    EXPECT_DOUBLE_EQ(b.part8.gamma_M3, 1.25);
    fclose(f);
}

TEST(NadEc3Block, LegacyForms)
{
    /* oldest: NA-DE flag, part 1, six factors without a version */
    FILE* f = Stream_Of(" EC3-8 Parameter\n 1\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
                         " 1.3 1.2 1.1 1.05 1.15 1.12\n");
    NadEc3Params b;
    // In this form the " EC3-8 Parameter" heading stands before the flag and part 1, not directly
    // before the part 8 factors. Those factors carry no version, so part 8 reports version 0
    // although its values do come from the file.
    Read_NAD_EC3_Params(f, &b, 0);
    EXPECT_EQ(b.na_de_flag, 1);
    EXPECT_EQ(b.part1.version, 2);
    EXPECT_EQ(b.part1.chi_LT_modified, 1);
    EXPECT_EQ(b.part8.version, 0);
    EXPECT_DOUBLE_EQ(b.part8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(b.part8.gamma_M3_ser, 1.12);
    EXPECT_DOUBLE_EQ(b.part8.eta, 1.2);
    fclose(f);

    /* " EC3 Parameter" with the flag and both sub-blocks (CRLF lines) */
    f = Stream_Of(" EC3 Parameter\r\n 1\r\n EC3-1 Parameter\r\n 0 1.05 1.1 1.3\r\n EC3-8 Parameter\r\n"
                   " 2 1.3 1.2 1.1 1.05 1.15 1.12 2 1.3\r\n");
    // Version 0 of part 1 holds just three factors, so the next heading follows directly after
    // 1.3. Part 8 of version 2 adds the note 2 and eta 1.3 to the six factors.
    Read_NAD_EC3_Params(f, &b, 0);
    EXPECT_EQ(b.na_de_flag, 1);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M0, 1.05);
    EXPECT_EQ(b.part8.shear_lag_note, 2);
    EXPECT_DOUBLE_EQ(b.part8.eta, 1.3);
    fclose(f);

    /* the next annex of a legacy file stops the search */
    f = Stream_Of(" EC3-1 Parameter\n 5 1.5 1.5 1.5\n#NAD 3\n EC3-8 Parameter\n 5 2 2 2 2 2 2\n");
    // " EC3-1 Parameter" comes before "#NAD 3", yet its 1.5 is not taken: with 0 as last argument
    // that heading alone does not start a block, and the " EC3-8 Parameter" behind "#NAD 3"
    // belongs to the next annex. Part 1 goes back to 1.0 from the 1.05 of the case before.
    Read_NAD_EC3_Params(f, &b, 0);
    EXPECT_EQ(b.part1.version, 0);
    EXPECT_DOUBLE_EQ(b.part1.gamma_M0, 1.0);
    fclose(f);
}

TEST(NadEc3Block, CompareToleranceAndCopy)
{
    NadEc3Params a, b;
    Init_NAD_EC3_Params(&a);
    Init_NAD_EC3_Params(&b);
    // The steps add up: 0.00005 off is still equal, 0.00005 + 0.00015 = 0.0002 off is not. The
    // tolerance lies between the two, wide enough for rounding in the sixth decimal of the file.
    b.part1.gamma_M0 += 0.00005;
    EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
    b.part1.gamma_M0 += 0.00015;
    EXPECT_NE(Compare_NAD_EC3_Params(&a, &b), 0);
    b.part1.version = 1;                /* part 1 below version 2 counts as equal */
    EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
    // From here each step leaves one difference in force. Part 1 is already out through its
    // version 1, so eta 1.3 against 1.2 decides; version 0 then takes part 8 out, and only the
    // flag is left.
    b.part8.eta = 1.3;
    EXPECT_NE(Compare_NAD_EC3_Params(&a, &b), 0);
    b.part8.version = 0;
    EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
    b.na_de_flag = 1;
    EXPECT_NE(Compare_NAD_EC3_Params(&a, &b), 0);
    EXPECT_EQ(Compare_NAD_EC3_Part8_Params(&a.part8, nullptr), 1);

    // The first argument is the destination. b has versions 1 and 0 and the flag 1, but a keeps
    // its own 5 and 0: the copy moves the parameter values, not the versions or the flag, so it
    // cannot be replaced by a plain struct assignment.
    Copy_NAD_EC3_Params(&a, &b);
    EXPECT_EQ(a.part1.version, 5);
    EXPECT_EQ(a.na_de_flag, 0);
    EXPECT_DOUBLE_EQ(a.part8.eta, 1.3);

    Init_NAD_EC3_Params_NA_DE(&a);
    EXPECT_EQ(a.na_de_flag, 1);
    EXPECT_DOUBLE_EQ(a.part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(a.part1.gamma_M2_acc, 1.15);
    EXPECT_DOUBLE_EQ(a.part1.e0_L_plastic[0], 600);
}

TEST(NadBlockTag, SearchStopsAndRestores)
{
    FILE* f = Stream_Of("xx\n EC3-1 Parameter\n#NAD 2\n EC3-8 Parameter 7\n");
    int version = -1;
    // The results are 2 when the stop tag comes first, 0 when the end is reached without a match
    // and 1 when the heading is found. With 2 and 0 the stream goes back to where it was, so a
    // caller can search for another heading from the same place.
    EXPECT_EQ(Seek_NAD_Block_Tag(f, " EC3-8 Parameter", "#NAD", &version), 2);
    EXPECT_EQ(ftell(f), 0);
    EXPECT_EQ(Seek_NAD_Block_Tag(f, " EC3 Parameter", nullptr, nullptr), 0);
    EXPECT_EQ(ftell(f), 0);
    EXPECT_EQ(Seek_NAD_Block_Tag(f, " EC3-8 Parameter", nullptr, &version), 1);
    EXPECT_EQ(version, 7);
    // After a match the stream stands behind the whole heading line, version number included,
    // ready for the block's values. Here the heading is the last line, hence EOF.
    EXPECT_EQ(fgetc(f), EOF);
    fclose(f);
}

/* ---- EN 1992 ------------------------------------------------------------ */

TEST(NadEc2Block, RoundTripComparesEqual)
{
    NadEc2Params a, r;
    Init_NAD_EC2_Params(&a);
    a.na_de_flag = 1;
    a.c_rd_c = 0.17;
    a.k_stress[2] = 0.75;
    a.r_inf[1] = 0.92;
    a.opt_nu1_bridge = 1;
    a.unlabelled_value_b = 3.5;
    // With na_de_flag set, the option check during reading puts k_fire_hsc to 1.0, as the version
    // 12 case below shows. The fire factors are written as 1.0 so that the check does not alter
    // them on the way back.
    a.k_fire_hsc = 1.0;
    a.k_m_fire_hsc = 1.0;
    FILE* f = tmpfile();
    Write_NAD_EC2_Params(f, &a);
    rewind(f);
    EXPECT_EQ(Read_NAD_EC2_Params(f, &r), 0);
    EXPECT_EQ(r.version, 20);
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &r), 0);
    EXPECT_DOUBLE_EQ(r.unlabelled_value_b, 3.5);
    EXPECT_DOUBLE_EQ(r.r_inf[1], 0.92);
    fclose(f);
}

/* A block of the given version: lines 1-7 of the current layout, then the
   version and what the caller adds. */
static std::string Ec2_Head(int version, double v_min)
{
    // v_min becomes the fifth number of the third line. TOKEN holds the place of
    // unlabelled_value_b in the fourth line; callers put a number there or leave it to test a
    // non-numeric entry.
    char buf[2048];
    snprintf(buf, sizeof buf,
             " 2 2 2 2 2 2 2 2 2 1.0 0 0 1 1\n"
             " 0.26 0.08 1 1.2 0.44 1.25 0.54 1.25\n"
             " 0.7 0.8 0.55 0.18 %g 0.15 0.6 0.15 0.042 0.15\n"
             " 0.5 1 2.5 TOKEN 0.6 1 0.4 0.85 3.4 0.425\n"
             " 0.5 0.9 0.4 0.7 0.2 0.6 0.05 0.5\n"
             " 0 1 1.5 2.5 2.5 3 3.5 4 4.5 3.5 4 4.5\n"
             " 0 0 0 0 0 0 0 0 0 0 0 0\n %d\n",
             v_min, version);
    return buf;
}

TEST(NadEc2Block, OlderVersionsCarriedForward)
{
    /* version 6: ν_min stored without γc (0.035 · 1.5), ν for torsion from shear */
    std::string v6 = Ec2_Head(6, 0.035);
    // Without a number here reading would end in the fourth line, before the version is reached,
    // as in the last case of this test.
    v6.replace(v6.find("TOKEN"), 5, "0.0");
    v6 += " 2 0.5 0\n 2 0.1 2 0.002\n 1 0.5 0\n 1 1.3 1.5 1.2 0.4\n 1 0.8 0.8\n 1.5\n";
    FILE* f = Stream_Of(v6);
    NadEc2Params b;
    EXPECT_EQ(Read_NAD_EC2_Params(f, &b), 0);
    EXPECT_EQ(b.version, 6);
    EXPECT_DOUBLE_EQ(b.v_min_factor, 0.035 * 1.5);
    EXPECT_NEAR(b.v_min_factor, 0.0525, 1e-12);
    EXPECT_DOUBLE_EQ(b.nu_torsion, 0.6);
    EXPECT_DOUBLE_EQ(b.gamma_c_sls, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_c_bridge[3], 1.2);
    EXPECT_DOUBLE_EQ(b.r_sup[0], 1.0);
    EXPECT_EQ(b.na_de_flag, 0);
    fclose(f);

    /* version 0 ends after its number: the rest keeps the EN set */
    std::string v0 = Ec2_Head(0, 0.035);
    v0.replace(v0.find("TOKEN"), 5, "7.5");
    f = Stream_Of(v0);
    // A text that ends right after version 0 is a complete block, so the result is 0. b held the
    // version 6 values before; what the text lacks is filled by the reader.
    EXPECT_EQ(Read_NAD_EC2_Params(f, &b), 0);
    EXPECT_EQ(b.version, 0);
    EXPECT_DOUBLE_EQ(b.unlabelled_value_b, 7.5);
    EXPECT_DOUBLE_EQ(b.as_min_column, 0.1);
    fclose(f);

    /* version 12: the string token, the token after ν1,l and the two SLS
       tokens are skipped; reading continues in step */
    std::string v12 = Ec2_Head(12, 0.0525);
    v12 += " 2 0.5 x\n 2 0.1 2 0.002\n 1 0.5 0\n 1 1.3 1.5 1.2 0.4\n 1 0.8 0.8\n 1.5\n"
           " 0.15 0.5 1 0.25 y z 0.002 0.0013\n 1.5 1.15 1.5 1.15 1.5 1.15 1.3 1.0\n 0 1\n"
           " 0.6 0.6 0.6 0.6\n 0.85 0.85\n 1 1.1\n 1.2\n 0.95\n 2 10.78\n 0.77\n";
    f = Stream_Of(v12);
    EXPECT_EQ(Read_NAD_EC2_Params(f, &b), 0);
    EXPECT_EQ(b.version, 12);
    EXPECT_DOUBLE_EQ(b.unlabelled_value_b, 0.0);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    // 0.0013 stands two places behind the tokens y and z, and 0.77 is the very last number. Both
    // come out right only if each token is skipped as exactly one entry; one too many or too few
    // would shift all that follows.
    EXPECT_DOUBLE_EQ(b.as_min_beam_lower, 0.0013);
    EXPECT_DOUBLE_EQ(b.unlabelled_coefficient, 0.77);
    EXPECT_EQ(b.na_de_flag, 1);
    EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, 1.75);    /* German bridge set for ≤ 14 */
    EXPECT_DOUBLE_EQ(b.k_fire_hsc, 1.0);               /* option check under NA-DE */
    fclose(f);

    /* a non-numeric token at unlabelled_value_b in another version ends
       reading: no carry-forward, the version stays 20 */
    std::string bad = Ec2_Head(6, 0.035);
    f = Stream_Of(bad);
    // The version stands four lines below TOKEN, so the 6 is never read and 20 remains. Hence
    // v_min_factor also stays at the stored 0.035 and is not raised to 0.0525. The result is 0
    // here too.
    EXPECT_EQ(Read_NAD_EC2_Params(f, &b), 0);
    EXPECT_EQ(b.version, 20);
    EXPECT_DOUBLE_EQ(b.v_min_factor, 0.035);
    fclose(f);
}

TEST(NadEc2Block, CompareToleranceAndOptions)
{
    NadEc2Params a, b;
    Init_NAD_EC2_Params(&a);
    Init_NAD_EC2_Params(&b);
    b.c_rd_c += 0.00005;
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
    b.c_rd_c += 0.00015;
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
    b.version = 0;
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
    // The record is set up anew before each check, so that a single field differs and the result
    // depends on that field alone.
    Init_NAD_EC2_Params(&b);
    b.r_inf[1] = 0.5;                  /* the last compared double */
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
    Init_NAD_EC2_Params(&b);
    b.opt_nu1_bridge = 1;              /* the last option */
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 1);
    Init_NAD_EC2_Params(&b);
    b.unlabelled_value_a = 9;          /* not compared */
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, &b), 0);
    EXPECT_EQ(Compare_NAD_EC2_Params(&a, nullptr), 1);

    b.opt_k2 = 3;
    b.hsc_class = 4;
    b.unlabelled_switch = 5;
    b.gamma_M_fi = 1.4;
    // With 0 the check only counts the options out of range, and the second call still finds 3;
    // gamma_M_fi is nevertheless put to 1.0 and is not part of the count. With 1 the options are
    // corrected as well (3 to 2, 4 to 1, 5 to 1), so the third call finds none.
    EXPECT_EQ(Check_NAD_EC2_Options(&b, 0), 3);
    EXPECT_DOUBLE_EQ(b.gamma_M_fi, 1.0);
    EXPECT_EQ(Check_NAD_EC2_Options(&b, 1), 3);
    EXPECT_EQ(b.opt_k2, 2);
    EXPECT_EQ(b.hsc_class, 1);
    EXPECT_EQ(b.unlabelled_switch, 1);
    EXPECT_EQ(Check_NAD_EC2_Options(&b, 0), 0);

    /* copy keeps version and the two unlabelled values of the destination */
    NadEc2Params c;
    Init_NAD_EC2_Params(&c);
    c.version = 7;
    b.unlabelled_value_a = 4;
    b.c_rd_c = 0.16;
    Copy_NAD_EC2_Params(&c, &b);
    EXPECT_EQ(c.version, 7);
    EXPECT_DOUBLE_EQ(c.unlabelled_value_a, 0.0);
    EXPECT_DOUBLE_EQ(c.c_rd_c, 0.16);
}

TEST(NadEc2Block, GermanSet)
{
    NadEc2Params b;
    // The joint_c[0] of 2.4 expected below is the value of the 2001 edition, so this test needs
    // edition 1 to be in force at its start. Tests that switch the edition must put it back.
    Init_NAD_EC2_Params_For_Standard(1, &b);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(b.joint_c[0], 2.4);
    EXPECT_DOUBLE_EQ(b.k4_crack, 1 / 3.6);
    EXPECT_DOUBLE_EQ(b.cot_theta_max_bridge, 3.0);
    EXPECT_EQ(b.opt_k2, 1);
    Set_DIN1045_1_Edition(0);
    Init_NAD_EC2_Params_For_Standard(1, &b);
    EXPECT_DOUBLE_EQ(b.joint_nu[0], 0.7);
    Set_DIN1045_1_Edition(1);
    Init_NAD_EC2_Params_For_Standard(21, &b);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.2);

    /* without an annex file the German copy is the EN set */
    unsetenv("DATA");
    // b holds the set for standard 21 at this point, so the call must overwrite it. DATA stays
    // unset for the rest of the process.
    Get_German_NAD_EC2_Params(&b);
    EXPECT_DOUBLE_EQ(b.c_rd_c, 0.18);
}

/* Both value sets are filled from one table: a row missing from it would
   leave a value of the record as it was. The record is filled with a byte
   pattern first; afterwards no value may still hold the pattern, except the
   three arrays the German set leaves as they are. */
TEST(NadEc2Block, EachSetFillsEveryValueTheGermanKeepsThreeArrays)
{
    const int edition = Get_DIN1045_1_Edition();
    // The ranges run from the first to the last member of a kind, which requires nothing but
    // doubles in the one and nothing but ints in the other. A new member is covered only if it is
    // placed inside its range.
    const size_t first_double = offsetof(NadEc2Params, c_min_dur);
    const size_t end_double = offsetof(NadEc2Params, r_inf) + sizeof(double[2]);
    const size_t first_option = offsetof(NadEc2Params, opt_as_min_beam);
    const size_t end_option = offsetof(NadEc2Params, opt_nu1_bridge) + sizeof(int);
    const size_t kept_begin[3] = { offsetof(NadEc2Params, k_stress), offsetof(NadEc2Params, r_sup),
                                   offsetof(NadEc2Params, r_inf) };
    const size_t kept_size[3] = { sizeof(double[5]), sizeof(double[2]), sizeof(double[2]) };

    for (int german = 0; german < 2; german++) {
        for (int din_2001 = 0; din_2001 < 2; din_2001++) {
            Set_DIN1045_1_Edition(din_2001);
            NadEc2Params b;
            // The pattern gives a tiny negative double and a large negative int, values that
            // neither set contains, so a member still holding it was not written.
            memset(&b, 0xA5, sizeof b);
            double pattern_double;
            int pattern_int;
            memset(&pattern_double, 0xA5, sizeof pattern_double);
            memset(&pattern_int, 0xA5, sizeof pattern_int);
            if (german)
                Init_NAD_EC2_Params_For_Standard(1, &b);
            else
                Init_NAD_EC2_Params(&b);
            const char* base = reinterpret_cast<const char*>(&b);
            for (size_t at = first_double; at < end_double; at += sizeof(double)) {
                int kept = 0;
                for (int k = 0; k < 3; k++)
                    kept |= german && at >= kept_begin[k] && at < kept_begin[k] + kept_size[k];
                double value;
                memcpy(&value, base + at, sizeof value);
                // This checks both ways: outside the three arrays the pattern must be gone, inside
                // them it must still be there for the German set. For k_stress that means five
                // offsets, from its start to 32 bytes further.
                EXPECT_EQ(memcmp(&value, &pattern_double, sizeof value) == 0, kept != 0)
                    << "german " << german << " edition " << din_2001 << " offset " << at;
            }
            for (size_t at = first_option; at < end_option; at += sizeof(int)) {
                int value;
                memcpy(&value, base + at, sizeof value);
                EXPECT_NE(value, pattern_int) << "german " << german << " offset " << at;
            }
            // An unfilled name has no terminating zero among its pattern bytes and would give 5
            // instead of 3; the bound keeps the count from running on.
            for (const char* name : b.exposure_class)
                EXPECT_EQ(strnlen(name, 5), 3u);
        }
    }
    Set_DIN1045_1_Edition(edition);
}

/* In the German annex the bridge values are those of buildings, and the
   joint values follow the DIN 1045-1 edition; EN 1992-2 recommends other
   bridge values. */
TEST(NadEc2Block, GermanBridgeValuesAreThoseOfBuildings)
{
    const int edition = Get_DIN1045_1_Edition();
    NadEc2Params b;
    Init_NAD_EC2_Params_For_Standard(1, &b);
    for (int i = 0; i < 4; i++) {
        // The comparison is exact, without tolerance, because the bridge value has to be the same
        // number as that for buildings, not a close one.
        EXPECT_EQ(b.gamma_c_bridge[i], b.gamma_c[i]) << i;
        EXPECT_EQ(b.gamma_s_bridge[i], b.gamma_s[i]) << i;
    }
    EXPECT_EQ(b.alpha_cc_bridge, b.alpha_cc);
    EXPECT_EQ(b.alpha_ct_bridge, b.alpha_ct);
    EXPECT_EQ(b.c_rd_c_bridge, b.c_rd_c);
    EXPECT_EQ(b.v_min_factor_bridge, b.v_min_factor);
    EXPECT_EQ(b.k1_shear_bridge, b.k1_shear);
    EXPECT_EQ(b.cot_theta_min_bridge, b.cot_theta_min);
    EXPECT_EQ(b.cot_theta_max_bridge, b.cot_theta_max);
    EXPECT_EQ(b.alpha_cw_bridge, b.alpha_cw);
    EXPECT_EQ(b.nu1_bridge, b.nu1);
    EXPECT_EQ(b.k1_fatigue_bridge, b.k1_fatigue);
    EXPECT_EQ(b.as_min_column_bridge, b.as_min_column);
    EXPECT_EQ(b.as_min_column_lower_bridge, b.as_min_column_lower);
    EXPECT_EQ(b.opt_as_min_column_bridge, b.opt_as_min_column);
    EXPECT_EQ(b.opt_v_min_bridge, b.opt_v_min);
    EXPECT_EQ(b.opt_nu1_bridge, b.opt_nu1);

    /* 2001 edition: c 2.4 / 2.0 / 1.4 / 0, mu 1.0 for a toothed joint, nu = nu of shear */
    Set_DIN1045_1_Edition(1);
    Init_NAD_EC2_Params_For_Standard(1, &b);
    EXPECT_EQ(b.joint_c[1], 2.0);
    EXPECT_EQ(b.joint_mu[0], 1.0);
    for (double nu : b.joint_nu)
        EXPECT_EQ(nu, b.nu_shear);
    /* 2008 edition: c 0.5 / 0.4 / 0.2 / 0, nu 0.7 / 0.5 / 0.2 / 0 */
    Set_DIN1045_1_Edition(0);
    Init_NAD_EC2_Params_For_Standard(1, &b);
    EXPECT_EQ(b.joint_c[3], 0.0);
    EXPECT_EQ(b.joint_mu[0], 0.9);
    EXPECT_EQ(b.joint_nu[1], 0.5);

    /* the recommended set: bridges with alpha_cc 0.85 against 1.0 for buildings,
       a very smooth joint with c = 0.05 */
    Init_NAD_EC2_Params(&b);
    EXPECT_EQ(b.alpha_cc_bridge, 0.85);
    EXPECT_EQ(b.alpha_cc, 1.0);
    EXPECT_EQ(b.joint_c[3], 0.05);
    for (double nu : b.joint_nu)
        EXPECT_EQ(nu, b.nu_shear);
    // The edition is global state shared by the tests, so the one found at the start is restored.
    Set_DIN1045_1_Edition(edition);
}

TEST(NadEc3Block, Part8VersionsReadWhatTheyHold)
{
    struct Case { const char* bytes; int result, version, note; double eta, gamma_Mf3, ser, mu; };
    // Order of the values: version, six factors, note, eta, four gamma_Mf, gamma_M_ser, gamma_Mu.
    // The 9s stand behind the last value of the version and must not turn up in the result. In the
    // short row the six factors and the note 1 are kept although the read fails; eta and the rest
    // stay at their defaults.
    static const Case CASES[] = {
        { " 2 1.3 1.2 1.1 1.05 1.15 1.12 1 1.4 9 9 9 9\n", 0, 2, 1, 1.4, 1.35, 1.0, 1.1 },
        { " 3 1.3 1.2 1.1 1.05 1.15 1.12 1 1.4 1.1 1.2 1.3 1.4 9\n", 0, 3, 1, 1.4, 1.4, 1.0, 1.1 },
        { " 4 1.3 1.2 1.1 1.05 1.15 1.12 1 1.4 1.1 1.2 1.3 1.4 1.05 9\n", 0, 4, 1, 1.4, 1.4, 1.05, 1.1 },
        { " 7 1.3 1.2 1.1 1.05 1.15 1.12 1 1.4 1.1 1.2 1.3 1.4 1.05 1.2\n", 0, 7, 1, 1.4, 1.4, 1.05, 1.2 },
        { " 5 1.3 1.2 1.1 1.05 1.15 1.12 1\n", 1, 0, 1, 1.2, 1.35, 1.0, 1.1 },   /* short: version 0 */
    };
    for (const Case& c : CASES) {
        FILE* f = Stream_Of(c.bytes);
        NadEc3Part8Params p;
        EXPECT_EQ(Read_NAD_EC3_Part8_Params(f, &p), c.result) << c.bytes;
        EXPECT_EQ(p.version, c.version) << c.bytes;
        EXPECT_EQ(p.shear_lag_note, c.note) << c.bytes;
        EXPECT_DOUBLE_EQ(p.eta, c.eta) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_Mf[3], c.gamma_Mf3) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_M_ser, c.ser) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_Mu, c.mu) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_M3_ser, 1.12) << c.bytes;
        fclose(f);
    }
}

}  // namespace
}  // namespace nad_nad_blocks_test

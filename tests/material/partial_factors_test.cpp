/* Partial-factor record: file block, compare and fill. */
#include "material/partial_factors.h"

#include "support/print_capture.h"
#include "support/stream_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace material_partial_factors_test {
namespace {

// Exercises the partial-factor record in four ways: written to a stream and read back, read from
// older block versions, compared, copied and filled from the annex, and printed by mask. The tests
// start from the record built here, whose twelve factors all differ (1.00 to 1.40 in steps of
// 0.05, then 1.5, 1.6 and 1.7), so a swapped or skipped factor shows up in the text or the
// comparison. Each test works on its own copies, and the file and print results are checked as
// exact text.
static PartialFactors Sample_Factors()
{
    PartialFactors p;
    Init_Partial_Factors(&p);
    p.take_from_annex = 1;
    // The pointer walks on from gamma_M0, so this relies on nine doubles lying one after another
    // in the annex record. Index 2 gives gamma_M2 = 1.10 and index 5 gives 1.25 for M5, the values
    // the print test looks for.
    double* v = &p.annex.gamma_M0;
    for (int i = 0; i < 9; i++)
        v[i] = 1.0 + 0.05 * i;
    p.gamma_M_ser = 1.5;
    p.gamma_M_fi = 1.6;
    p.gamma_Mu = 1.7;
    // A non-zero source lets the tests tell a copy, which carries it, from a read block, which
    // does not.
    p.source = 2;
    return p;
}

TEST(PartialFactorsBlock, WritesVersionFlagAndTwelveFactors)
{
    PartialFactors p = Sample_Factors();
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Partial_Factors(f, &p), 0);
    EXPECT_EQ(Stream_Text(f),
              " 3\n 1\n 1.000000 1.050000 1.100000 1.150000 1.200000 1.250000 1.300000 1.350000"
              " 1.400000 1.500000 1.600000 1.700000\n");
    // The stream has just been written and read as text, so it must go back to its start before
    // the block is read.
    rewind(f);
    PartialFactors q;
    Init_Partial_Factors(&q);
    EXPECT_EQ(Read_Partial_Factors(f, &q), 0);
    // The records count as equal although p.source is 2 and q.source is 0: the comparison leaves
    // the source out.
    EXPECT_EQ(Compare_Partial_Factors(&p, &q), 1);
    EXPECT_EQ(q.source, 0);             /* the source is not stored */
    fclose(f);
    EXPECT_EQ(Write_Partial_Factors(nullptr, &p), 1);
    EXPECT_EQ(Read_Partial_Factors(nullptr, &p), 1);
}

// Versions 0 to 3 hold 9, 10, 11 and 12 factors, and 10000 is read with all twelve. Version 4 is
// refused although its block is complete, and a version 3 block that ends after eight factors is
// refused too.
TEST(PartialFactorsBlock, OlderVersionsKeepWhatTheyLack)
{
    struct Case { const char* bytes; int result; double ser, fi, mu; };
    static const Case CASES[] = {
        { " 1\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05\n", 0, 1.05, 9.0, 9.0 },
        { " 0\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1\n", 0, 9.0, 9.0, 9.0 },
        { " 2\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05 1.2\n", 0, 1.05, 1.2, 9.0 },
        { " 10000\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05 1.2 1.3\n", 0, 1.05, 1.2, 1.3 },
        { " 4\n 0\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.05 1.2 1.3\n", 1, 9.0, 9.0, 9.0 },
        { " 3\n 0\n 1 1 1.25 1.25 1 1 1 1.1\n", 1, 9.0, 9.0, 9.0 },
    };
    for (const Case& c : CASES) {
        PartialFactors p;
        Init_Partial_Factors(&p);
        // 9.0 occurs in none of the blocks, so a factor that still holds it afterwards was left
        // alone by the read.
        p.gamma_M_ser = p.gamma_M_fi = p.gamma_Mu = 9.0;
        FILE* f = Stream_Of(c.bytes);
        EXPECT_EQ(Read_Partial_Factors(f, &p), c.result) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_M_ser, c.ser) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_M_fi, c.fi) << c.bytes;
        EXPECT_DOUBLE_EQ(p.gamma_Mu, c.mu) << c.bytes;
        if (c.result == 0) {
            EXPECT_DOUBLE_EQ(p.annex.gamma_M3_ser, 1.1) << c.bytes;
        }
        fclose(f);
    }
}

TEST(PartialFactorsRecord, CompareCopyAndFill)
{
    PartialFactors a = Sample_Factors();
    PartialFactors b = a;
    // The two steps bracket the tolerance: a difference of 0.009 still counts as equal, 0.011 in
    // total does not.
    b.annex.gamma_M2 += 0.009;
    EXPECT_EQ(Compare_Partial_Factors(&a, &b), 1);
    b.annex.gamma_M2 += 0.002;
    EXPECT_EQ(Compare_Partial_Factors(&a, &b), 0);
    b = a;
    b.take_from_annex = 0;
    EXPECT_EQ(Compare_Partial_Factors(&a, &b), 0);
    EXPECT_EQ(Compare_Partial_Factors(&a, nullptr), 0);

    PartialFactors c = Sample_Factors();
    // A null source does not leave the target as it was: gamma_M0 goes from 1.0 to 0.
    Copy_Partial_Factors(nullptr, &c);
    EXPECT_DOUBLE_EQ(c.annex.gamma_M0, 0.0);
    Copy_Partial_Factors(&a, &c);
    EXPECT_EQ(c.source, 2);
    EXPECT_EQ(Compare_Partial_Factors(&a, &c), 1);

    /* from the EN 1999 block: γM0 and γM1 only, the rest of the nine stays;
       γM,ser, γM,fi and γMu always from the EN 1993 block */
    PartialFactors d = Sample_Factors();
    Fill_Partial_Factors(&d);
    EXPECT_DOUBLE_EQ(d.annex.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(d.annex.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(d.annex.gamma_M2, 1.1);
    EXPECT_DOUBLE_EQ(d.gamma_M_ser, 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(d.gamma_Mu, 1.1);
    EXPECT_DOUBLE_EQ(Get_Annex_Gamma_M_ser(), 1.0);
    EXPECT_DOUBLE_EQ(Get_Annex_Gamma_M_fi(), 1.0);

    PartialFactors e = Sample_Factors();
    // With the flag off the fill keeps the record's own factors: gamma_M0 stays 1.0 instead of
    // becoming 1.1 as above.
    e.take_from_annex = 0;
    Fill_Partial_Factors(&e);
    EXPECT_DOUBLE_EQ(e.annex.gamma_M0, 1.0);
}

TEST(PartialFactorsPrint, MaskSelectsTheLines)
{
    PartialFactors p = Sample_Factors();
    {
        PrintCapture cap;
        // 0x21 sets two bits and gives the M2 and M4 lines. As take_from_annex is still 1, the
        // heading about factors independent of the Eurocode is missing.
        Print_Partial_Factors(&p, cap.Stream(), 0x21);
        std::string text = cap.Text();
        EXPECT_NE(text.find("Beanspruchbarkeit von Schrauben, Schwei\xE1n\x84hten, Blechen auf Lochleibung "
                            "\xC0\xCE\\M2\xCEr = 1.10\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Lochleibungsbeanspruchbarkeit von Injektionsschrauben \xC0\xCE\\M4\xCEr = 1.20\n"),
                  std::string::npos) << text;
        EXPECT_EQ(text.find("M0"), std::string::npos);
        EXPECT_EQ(text.find("Sicherheitsbeiwerte"), std::string::npos);
    }
    {
        PrintCapture cap;
        p.take_from_annex = 0;
        // Mask 0 stands for the full list rather than an empty one, but without M5, which 0x1000
        // asks for below.
        Print_Partial_Factors(&p, cap.Stream(), 0);
        std::string text = cap.Text();
        EXPECT_NE(text.find("\xCESSicherheitsbeiwerte unabh\x84ngig von den Vorgaben des Eurocodes\n"),
                  std::string::npos) << text;
        EXPECT_EQ(text.find("\\M5"), std::string::npos);
        /* order: M0 M1 M2 M3 M3,ser M4 M6,ser M7 M,ser M,fi Mu */
        static const char* const ORDER[] = { "\\M0", "\\M1", "\\M2", "\\M3\xCE", "\\M3,ser", "\\M4",
                                             "\\M6,ser", "\\M7", "\\M,ser", "\\M,fi", "\\Mu" };
        size_t pos = 0;
        for (const char* key : ORDER) {
            // Searching on from the last hit proves the order, not just the presence. The byte
            // after M3 in its key keeps it from matching the M3,ser line. A missing key leaves pos
            // where it was, so the later ones are still checked.
            size_t at = text.find(key, pos);
            EXPECT_NE(at, std::string::npos) << key;
            pos = at == std::string::npos ? pos : at;
        }
        EXPECT_NE(text.find("\\Mu\xCEr = 1.70\n"), std::string::npos);
    }
    {
        PrintCapture cap;
        Print_Partial_Factors(&p, cap.Stream(), 0x1000);
        EXPECT_NE(cap.Text().find("Hohlprofilverbindungen \xC0\xCE\\M5\xCEr = 1.25\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace material_partial_factors_test

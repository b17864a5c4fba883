/* Checked reading of numbers: a value that is no finite number ends the
   conversion and leaves its target as it was. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvscan.h"

namespace kwvlib_kwvscan_test {
namespace {

TEST(KwvScan, FiniteValuesReadAsWithScanf)
{
    double a = 0, b = 0;
    float f = 0;
    long double l = 0;
    int i = 0;
    char word[8] = "";
    EXPECT_EQ(Scan_Values(" 1.5 -2.5e3", "%lf%lf", &a, &b), 2);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, -2500.0);
    EXPECT_EQ(Scan_Values("7 x;0.25 3.5 2.5", "%d %[^;];%f%*f%Lf", &i, word, &f, &l), 4);
    EXPECT_EQ(i, 7);
    EXPECT_STREQ(word, "x");
    EXPECT_EQ(f, 0.25f);
    EXPECT_EQ(l, 2.5L);
    EXPECT_EQ(Scan_Values("", "%lf", &a), EOF);
    EXPECT_EQ(Scan_Values("abc", "%lf", &a), 0);
}

TEST(KwvScan, NonFiniteValueEndsTheConversion)
{
    struct Case {
        const char* text;
        int result;             /* conversions before the first value that is no number */
    } cases[] = {
        { "nan 2 3", 0 },
        { "1 inf 3", 1 },
        { "1 2 -inf", 2 },
        { "1 1e400 3", 1 },     /* beyond the range of a double */
        { "1 NAN(1) 3", 1 },
        { "1 -Infinity 3", 1 },
    };
    for (const Case& c : cases) {
        double v[3] = { 7, 8, 9 };
        EXPECT_EQ(Scan_Values(c.text, "%lf%lf%lf", &v[0], &v[1], &v[2]), c.result) << c.text;
        for (int k = 0; k < 3; k++) {
            EXPECT_TRUE(std::isfinite(v[k])) << c.text;
            if (k >= c.result) {
                EXPECT_EQ(v[k], 7.0 + k) << c.text << " keeps value " << k;
            }
        }
    }
    /* the other widths, and the count of conversions of other kinds before */
    float f = 1;
    long double l = 2;
    int i = 0;
    EXPECT_EQ(Scan_Values("4 inf", "%d%f", &i, &f), 1);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(Scan_Values("1e5000", "%Lf", &l), 0);
    EXPECT_EQ(l, 2.0L);
    EXPECT_EQ(Scan_Values("3e39", "%f", &f), 0);         /* beyond the range of a float */
    int used = -1;
    double d = 5;
    EXPECT_EQ(Scan_Values("nan", "%lf%n", &d, &used), 0);
    EXPECT_EQ(d, 5.0);
}

TEST(KwvScan, FileReadersTakeTheSameRule)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    fputs(" 12.5 nan 3\n 1.5 inf 4 5\n", f);
    rewind(f);
    double a = 0, b = 6;
    EXPECT_EQ(Read_Values(f, "%lf%lf", &a, &b), 1);
    EXPECT_EQ(a, 12.5);
    EXPECT_EQ(b, 6.0);

    /* the line readers: the first word that is no finite number ends the line */
    rewind(f);
    double line[3] = { 1, 1, 1 };
    EXPECT_EQ(Read_Double_Line(f, line, 3), 1);
    EXPECT_EQ(line[0], 12.5);
    EXPECT_EQ(line[1], 0.0);
    EXPECT_EQ(line[2], 0.0);
    double more[4] = { 1, 1, 1, 1 };
    EXPECT_EQ(Read_Doubles(f, more, 4), 1);
    EXPECT_EQ(more[0], 1.5);
    EXPECT_EQ(more[1], 0.0);
    fclose(f);
}

TEST(KwvScan, BinaryFloatsAreAllFiniteOrNone)
{
    const float values[3] = { 1.5f, -2.0f, 1e30f };
    unsigned char bytes[12];
    for (int i = 0; i < 3; i++) {
        unsigned int u;
        memcpy(&u, &values[i], 4);
        for (int k = 0; k < 4; k++)
            bytes[4 * i + k] = (unsigned char)(u >> (8 * k));
    }
    float out[3] = { 0, 0, 0 };
    EXPECT_EQ(Decode_Floats_LE(bytes, out, 3), 0);
    EXPECT_EQ(out[0], 1.5f);
    EXPECT_EQ(out[2], 1e30f);
    /* exponent bits all set: an infinity or a NaN in the second value */
    bytes[4] = 0; bytes[5] = 0; bytes[6] = 0x80; bytes[7] = 0x7F;
    EXPECT_EQ(Decode_Floats_LE(bytes, out, 3), 1);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 0.0f);
    bytes[4] = 1;
    EXPECT_EQ(Decode_Floats_LE(bytes, out, 3), 1);
}

/* A magnitude above 10^15 is no dimension, force or factor of a joint: the
   readers take it as a damaged value, as they take nan and inf. */
TEST(KwvScan, MagnitudeAbove1e15EndsTheConversion)
{
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        { "1e15 -1e15 0", 3 },              /* the limit itself is read */
        { "1 1.0000001e15 3", 1 },
        { "1 2 -2e15", 2 },
        { "1e300 2 3", 0 },
        { "1 -1e300 3", 1 },
    };
    for (const Case& c : cases) {
        double v[3] = { 7, 8, 9 };
        EXPECT_EQ(Scan_Values(c.text, "%lf%lf%lf", &v[0], &v[1], &v[2]), c.result) << c.text;
        for (int k = c.result; k < 3; k++)
            EXPECT_EQ(v[k], 7.0 + k) << c.text << " keeps value " << k;
    }
    float f = 1;
    EXPECT_EQ(Scan_Values("3e20", "%f", &f), 0);
    EXPECT_EQ(f, 1.0f);
    long double l = 2;
    EXPECT_EQ(Scan_Values("-5e16", "%Lf", &l), 0);
    EXPECT_EQ(l, 2.0L);
}

}  // namespace
}  // namespace kwvlib_kwvscan_test

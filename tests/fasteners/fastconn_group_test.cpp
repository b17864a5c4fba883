/* Resistance of fastener groups, EN 1993-1-8 3.7: the plastic sum when every
   fastener's shear resistance holds its (factored) bearing resistance, else
   n times the smallest single resistance. */
#include "capture.h"
#include "fastconn_fixture.h"
#include "support/edition_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace fasteners_fastconn_group_test {
namespace {

static const double F_V[3] = { 90000, 90000, 90000 };

// One row of the table test. Resistances go in as N and the expected group resistance is in kN; f
// matters under the 2025 edition, where 355 gives the factor 0.8 and 460 gives 1.
struct GroupCase {
    int edition;
    double f;
    double F_b[3];
    int plastic_flag;
    double expected_kN;
    const char* what;
    // Rows that leave out the last initialiser compare against 90 kN per fastener; a row testing
    // unequal shear resistances names its own array.
    const double* F_v = F_V;
};

/* F_v,Rd,i of 100, 80 and 100 kN */
static const double F_V_UNEQUAL[3] = { 100000, 80000, 100000 };

/* F_v,Rd,i = 90 kN; plastic redistribution is blocked when
   e F_b,Rd,i - 0.001 > F_v,Rd,i, e = 0.8 under 2025 for f <= 459.999 */
static const GroupCase CASES[] = {
    { EDITION_2010, 355, { 80000, 100000, 120000 }, 1, 3 * 80.0, "2010: 100 > 90 blocks" },
    { EDITION_2025, 355, { 80000, 100000, 110000 }, 1, 80.0 + 90.0 + 90.0, "2025: 0.8 * 110 <= 90" },
    { EDITION_2025, 355, { 80000, 100000, 120000 }, 1, 3 * 80.0, "2025: 0.8 * 120 - 0.001 > 90" },
    { EDITION_2025, 460, { 80000, 100000, 110000 }, 1, 3 * 80.0, "2025, high-strength: e = 1" },
    { EDITION_2010, 355, { 80000, 85000, 90000 }, 1, 80.0 + 85.0 + 90.0, "2010: all within 90" },
    { EDITION_2010, 355, { 80000, 85000, 90000 }, 0, 3 * 80.0, "the caller forbids redistribution" },
    { EDITION_2010, 355, { 120000, 80000, 85000 }, 1, 3 * 80.0, "2010: the first fastener's 120 > 90 blocks" },
    { EDITION_2010, 355, { 80000, 85000, 120000 }, 1, 3 * 80.0, "2010: the last fastener's 120 > 90 blocks" },
    /* each fastener against its own F_v,Rd,i: the second's 85 > 80 blocks,
       3 · min(80, 80, 90) = 240 kN (against the first's 100 it would pass
       with 80 + 80 + 90 = 250 kN) */
    { EDITION_2010, 355, { 80000, 85000, 90000 }, 1, 3 * 80.0, "2010: the second's 85 > its own 80 blocks", F_V_UNEQUAL },
};

TEST(FastenerGroup, PlasticOrElasticSum)
{
    // Worked for 2025 with f = 355: 0.8 * 110000 = 88000 stays below 90000, so the sum is 80 +
    // min(110, 90) and so on = 260 kN. With 120000 the product is 96000, which blocks, and 3 * 80
    // = 240 kN results. The factor serves the comparison alone; the sum uses the unreduced bearing
    // values.
    for (const GroupCase& c : CASES) {
        EditionScope edition(c.edition);
        CaptureStream out;
        Print_Fastener_Group_Resistance(3, c.f, c.F_v, c.F_b, nullptr, c.plastic_flag, 0, out.Stream(), 0);
        char expected[120];
        // The literal is split after \xB2 because F is a hexadecimal digit and would otherwise be
        // read as part of the escape.
        snprintf(expected, sizeof expected,
                 "Verbindungsmittelgruppe mit 3 Verbindungsmitteln: Tragfähigkeit \xB2" "F╬\\v,Rd╬r = %.2lf kN\n",
                 c.expected_kN);
        EXPECT_EQ(out.Text(), expected) << c.what;
    }
}

// The shear check also decides how tension is summed. With the same F_t, the plastic case gives
// 100 + 110 + 120 = 330 kN, while the blocked one gives 3 * 100 = 300 kN, although nothing in the
// tension values changed. The shear sums are 80 + 85 + 90 = 255 kN and 3 * 80 = 240 kN.
TEST(FastenerGroup, LinesAtDetailOneWithTension)
{
    EditionScope edition(EDITION_2010);
    const double F_t[3] = { 100000, 110000, 120000 };
    const double F_b_plastic[3] = { 80000, 85000, 90000 };
    CaptureStream plastic;
    Print_Fastener_Group_Resistance(3, 355, F_V, F_b_plastic, F_t, 1, 0, plastic.Stream(), 1);
    EXPECT_EQ(plastic.Text(),
              "╬_Verbindungsmittelgruppe mit 3 Verbindungsmitteln\n"
              "plastische Umverteilung:  \xB2" "F╬\\v,Rd╬r = \xB2min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = 255.00 kN\n"
              "Tragfähigkeit \xB2" "F╬\\v,Rd╬r = 255.00 kN\n"
              "plastische Umverteilung:  \xB2" "F╬\\t,Rd╬r = \xB2" "F╬\\t,Rd,i╬r = 330.00 kN\n");
    const double F_b_elastic[3] = { 80000, 100000, 120000 };
    CaptureStream elastic;
    Print_Fastener_Group_Resistance(3, 355, F_V, F_b_elastic, F_t, 1, 0, elastic.Stream(), 1);
    EXPECT_EQ(elastic.Text(),
              "╬_Verbindungsmittelgruppe mit 3 Verbindungsmitteln\n"
              "elastische Verteilung:  \xB2" "F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)╬/.╬rn╬\\s╬r = 240.00 kN\n"
              "Tragfähigkeit \xB2" "F╬\\v,Rd╬r = 240.00 kN\n"
              "elastische Verteilung:  \xB2" "F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)╬/.╬rn╬\\s╬r = 300.00 kN\n");
}

// A single fastener prints nothing even at detail 2, and a null F_v suppresses the tension lines
// too. A null F_b still leaves the header. The 240 kN at the end holds under either edition, since
// 120 > 90 and 0.8 * 120 = 96 > 90 both block.
TEST(FastenerGroup, WhatIsLeftOutAndTheIndent)
{
    const double F_b[3] = { 80000, 100000, 120000 };
    CaptureStream one;
    Print_Fastener_Group_Resistance(1, 355, F_V, F_b, nullptr, 1, 0, one.Stream(), 2);
    EXPECT_EQ(one.Text(), "");
    CaptureStream tension_only;
    Print_Fastener_Group_Resistance(3, 355, nullptr, F_b, F_V, 1, 0, tension_only.Stream(), 1);
    EXPECT_EQ(tension_only.Text(), "");
    CaptureStream header_only;
    Print_Fastener_Group_Resistance(3, 355, F_V, nullptr, nullptr, 1, 0, header_only.Stream(), 1);
    EXPECT_EQ(header_only.Text(), "╬_Verbindungsmittelgruppe mit 3 Verbindungsmitteln\n");

    /* detail 2: the lines stand indented and the indent is given back */
    CaptureStream full;
    // A start value other than zero shows the difference between restoring the caller's indent and
    // merely resetting it.
    Set_Paragraph_Indent(0.9);
    Print_Fastener_Group_Resistance(3, 355, F_V, F_b, nullptr, 1, 0, full.Stream(), 2);
    EXPECT_EQ(Get_Paragraph_Indent(), 0.9);
    EXPECT_TRUE(full.Contains("Tragfähigkeit:  \xB2" "F╬\\v,Rd╬r = 240.00 kN\n"));
    // The indent is shared state that outlives the test, so it goes back to zero for whatever runs
    // next.
    Set_Paragraph_Indent(0.0);
}

// Slip resistances are summed without any check against bearing: 50 + 60 + 70 = 180 kN. Detail 1
// stops after the header, detail 2 adds the sum.
TEST(FastenerGroup, SlipGroup)
{
    const double F_s[3] = { 50000, 60000, 70000 };
    CaptureStream header;
    Print_Slip_Group_Resistance(3, F_s, header.Stream(), 1);
    EXPECT_EQ(header.Text(), "╬_Verbindungsmittelgruppe mit 3 Verbindungsmitteln (gleitfest)\n");
    CaptureStream full;
    Set_Paragraph_Indent(0.3);
    Print_Slip_Group_Resistance(3, F_s, full.Stream(), 2);
    EXPECT_EQ(Get_Paragraph_Indent(), 0.3);
    EXPECT_EQ(full.Text(), "╬_Verbindungsmittelgruppe mit 3 Verbindungsmitteln (gleitfest)\n"
                           "gleitfest:  \xB2" "F╬\\t,Rd╬r = \xB2" "F╬\\s,Rd,i╬r = 180.00 kN\n");
    Set_Paragraph_Indent(0.0);
    // Both calls write to the same capture, so one comparison with the empty text covers the
    // single fastener and the null array.
    CaptureStream none;
    Print_Slip_Group_Resistance(1, F_s, none.Stream(), 2);
    Print_Slip_Group_Resistance(3, nullptr, none.Stream(), 2);
    EXPECT_EQ(none.Text(), "");
}

}  // namespace
}  // namespace fasteners_fastconn_group_test

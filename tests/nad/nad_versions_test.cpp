/* Stored versions of the EN 1990, EN 1995, EN 1996 and EN 1999 blocks and
   the EN 1991 tables: what each version holds, what older ones derive, and
   how the blocks compare. */
#include "nad/nad.h"
#include "nad/nad_ec1.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

namespace nad_nad_versions_test {
namespace {

using namespace nadtest;

/* A stream holding the text, read from the start. */
struct Text {
    // Owned by this object and closed in its destructor, so a Text must not be copied, or the same
    // stream would be closed twice.
    FILE* f;
    explicit Text(const std::string& s)
    {
        f = tmpfile();
        fwrite(s.data(), 1, s.size(), f);
        // C requires a repositioning between writing and reading the same stream; without it the
        // reader would also start behind the last byte.
        rewind(f);
    }
    ~Text() { fclose(f); }
};

// The line has to bring its own line end, since the copies are joined as they are; n = 0 gives an
// empty text.
static std::string Lines(int n, const std::string& line)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += line;
    return s;
}

/* Version 3 holds 14 bridge actions per situation: "Fußgängerverkehr"
   (row 7) takes the road traffic row (row 6); no psi2E line. */
TEST(NadEc0, Version3CopiesRoadTrafficIntoFootTraffic)
{
    // 4 situations of 14 rows give 56 lines. Row 6 alone holds 1.70 and 0.10, so a copy of it
    // stands out against the 1.00 and 0.00 of its neighbours.
    std::string bridge;
    for (int s = 0; s < 4; s++)
        for (int row = 0; row < 14; row++)
            bridge += row == 6 ? " 1.70 0.10\n" : " 1.00 0.00\n";
    std::string text = Lines(28, " 1.00 1.00\n") + Lines(12, " 0.50 0.50 0.50\n") + " 3\n" + bridge
                       + Lines(14 + 7 + 31 + 1, " 0.40 0.30 0.20\n");
    // Initialised before the read because the reader leaves values the stored version lacks as
    // they are; the psi2E checks below rest on that.
    static NadEc0Params b;
    Init_NAD_EC0_Params(&b);
    Text t(text);
    Read_NAD_EC0_Params(t.f, &b, 1);
    EXPECT_EQ(b.version, 3);
    for (int s = 0; s < 4; s++) {
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][6][0], 1.7) << s;
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][7][0], 1.7) << s;
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][7][1], 0.1) << s;
        // Row 8 is back at 1.00: the copy reaches row 7 and goes no further.
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][8][0], 1.0) << s;
    }
    // The 53 closing lines hold the same triple, so this proves that a third column arrived, not
    // which line it came from.
    EXPECT_DOUBLE_EQ(b.rail_alpha[2], 0.2);
    /* psi2E keeps the defaults: snow up to 1000 m 0.5, wind 0 */
    EXPECT_DOUBLE_EQ(b.building_psi[6][3], 0.5);
    EXPECT_DOUBLE_EQ(b.building_psi[8][3], 0.0);
    // The first column does come from the file; only the fourth, psi2E, is left at its default.
    EXPECT_DOUBLE_EQ(b.building_psi[0][0], 0.5);
}

/* Without a version line reading ends after the buildings with version 2. */
TEST(NadEc0, MissingVersionEndsAfterTheBuildings)
{
    static NadEc0Params b;
    Init_NAD_EC0_Params(&b);
    // 28 gamma and 12 psi lines, then the end of the file where the version number would stand.
    Text t(Lines(28, " 1.11 0.00\n") + Lines(12, " 0.10 0.20 0.30\n"));
    Read_NAD_EC0_Params(t.f, &b, 1);
    EXPECT_EQ(b.version, 2);
    EXPECT_DOUBLE_EQ(b.building_gamma[3][6][0], 1.11);
    EXPECT_DOUBLE_EQ(b.building_psi[11][2], 0.3);
    // The file holds no bridge rows, so the 1.35 set by the initialisation has to survive.
    EXPECT_DOUBLE_EQ(b.bridge_gamma[0][0][0], 1.35);
}

/* Two decimals are stored, the version is always 5; version and 0.0001 do
   not count in the compare. */
TEST(NadEc0, WriteReadAndCompare)
{
    // Static storage lets the lambda below use a without capturing it; as a plain local it would
    // not compile there.
    static NadEc0Params a, b;
    Init_NAD_EC0_Params(&a);
    EXPECT_EQ(a.version, 0);
    a.building_gamma[0][0][0] = 1.3333;
    std::string text = Capture([](FILE* f) { Write_NAD_EC0_Params(f, &a); });
    Init_NAD_EC0_Params(&b);
    Text t(text);
    Read_NAD_EC0_Params(t.f, &b, 1);
    EXPECT_EQ(b.version, 5);
    EXPECT_DOUBLE_EQ(b.building_gamma[0][0][0], 1.33);
    /* 1.3333 against 1.33: more than 0.0001 apart */
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 1);
}

// This compare returns 0 for equal and 1 for different, the reverse of the EN 1996 and EN 1999
// compares further down.
TEST(NadEc0, CompareTolerance)
{
    static NadEc0Params a, b;
    Init_NAD_EC0_Params(&a);
    Init_NAD_EC0_Params(&b);
    b.version = 5;
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 0);
    b.rail_alpha[2] += 0.00009;
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 0);
    // Comes on top of the 0.00009 already added: 0.00029 in all, now beyond the tolerance of
    // 0.0001.
    b.rail_alpha[2] += 0.0002;
    EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 1);
}

/* The head of an EN 1995 block up to the version-10 values. */
static std::string Ec5_Block(int version, int na_de)
{
    // Apart from the first two numbers the head is fixed, so the results of two cases can differ
    // only through version, na_de and the tail the caller appends.
    return " " + std::to_string(version) + "\n " + std::to_string(na_de)
           + "\n 0\n 0 0.67 0.67 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 0\n 0 0\n"
             " 0 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
             " 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n";
}

struct Ec5Case {
    int version, na_de;
    // Text that follows the head; empty where the version stores none of the four switches and all
    // of them have to be derived.
    const char* tail;
    int switches[4];            /* na21, na20, na816, na7 */
    double k_shape_factor, k_shape_max;
};

TEST(NadEc5, NaDeSwitchesOfOlderVersionsAreDerived)
{
    // The stored zeros of the version 12 row go against its flag of 1: derived switches would be
    // 1, so a reader that ignored the stored ones would fail.
    static const Ec5Case CASES[] = {
        { 10, 1, "", { 1, 1, 1, 1 }, 0.05, 1.3 },
        { 10, 0, "", { 0, 0, 0, 0 }, 0.15, 2.0 },
        /* version 12 holds NA.21 and NA.20 (here 0), derives the other two */
        { 12, 1, " 0  \n 0  \n", { 0, 0, 1, 1 }, 0.05, 1.3 },
    };
    for (const Ec5Case& c : CASES) {
        // Not reset between the cases, so b still holds the results of the case before. The second
        // case expects zeros where the first left ones, which shows up a switch the reader forgets
        // to set.
        static NadEc5Params b;
        Text t(Ec5_Block(c.version, c.na_de) + c.tail);
        Read_NAD_EC5_Params(t.f, &b, 1);
        EXPECT_EQ(b.version, c.version);
        EXPECT_EQ(b.wall_increase_na21, c.switches[0]) << c.version;
        EXPECT_EQ(b.wall_reduction_na20, c.switches[1]) << c.version;
        EXPECT_EQ(b.tension_reduction_na816, c.switches[2]) << c.version;
        EXPECT_EQ(b.steel_hole_na7, c.switches[3]) << c.version;
        EXPECT_DOUBLE_EQ(b.k_shape_factor, c.k_shape_factor) << c.version;
        EXPECT_DOUBLE_EQ(b.k_shape_max, c.k_shape_max) << c.version;
    }
}

/* Version 5 stops before the two-decimal line: gamma_M of solid and glued
   laminated timber stay 1.3 although the six-value line holds 1.5 there. */
TEST(NadEc5, Version5KeepsSolidTimberDefaults)
{
    static NadEc5Params b;
    Text t(" 5\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n 1.5 1.5 1.4 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 1\n");
    Read_NAD_EC5_Params(t.f, &b, 1);
    EXPECT_DOUBLE_EQ(b.gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_M_glulam, 1.3);
    // The third value of the six-value line is taken, so the line itself is read and just its
    // first two numbers are passed over.
    EXPECT_DOUBLE_EQ(b.gamma_M_lvl, 1.4);
    // The 1 that closes the text: reading has got as far as the last version 5 value.
    EXPECT_EQ(b.threaded_rods_na, 1);
}

TEST(NadEc5, CompareAndTheLineForOlderReaders)
{
    static NadEc5Params a, b;
    Init_NAD_EC5_Params(&a);
    Init_NAD_EC5_Params(&b);
    // The version decides whether the values are looked at: at 9 a gamma_M_lvl of 2.0 in b alone
    // still counts as equal, at 17 a difference of 0.001 is enough to report 1.
    a.version = b.version = 9;
    b.gamma_M_lvl = 2.0;
    EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 0);        /* version 9: equal */
    a.version = b.version = 17;
    b.gamma_M_lvl = a.gamma_M_lvl + 0.001;
    EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 1);
    // Takes back the first difference, so that gamma_M_fire is the only one left for the next
    // compare.
    b.gamma_M_lvl = a.gamma_M_lvl;
    b.gamma_M_fire = 3.0;                                 /* not compared */
    EXPECT_EQ(Compare_NAD_EC5_Params(&a, &b), 0);

    a.k_cr_method = 2;
    std::string text = Capture([](FILE* f) { Write_NAD_EC5_Params(f, &a); });
    // The 17 characters cover three whole lines (4 + 3 + 3) and the first 7 of the fourth; each
    // number is written with a blank before it.
    EXPECT_EQ(text.substr(0, 17), " 17\n 0\n 0\n 0 0.67");
    static NadEc5Params c;
    Text t(text);
    Read_NAD_EC5_Params(t.f, &c, 1);
    EXPECT_EQ(c.version, 17);
    EXPECT_EQ(c.k_cr_method, 2);
    // Both sides must stand at 17 for the compare to mean anything, since version 9 gave 0 above
    // despite a difference.
    a.version = 17;
    EXPECT_EQ(Compare_NAD_EC5_Params(&a, &c), 0);
}

struct Ec9Case {
    const char* text;
    int version;
    // gamma_Mw stands in the middle of the stored row and C near its end, so a reader that slips
    // by one value is caught.
    double gamma_M0, gamma_M1, gamma_Mw, C;
};

// Versions 4 and 5 store the same factors in another order. In the version 4 row 1.15 is second
// and gamma_Mw = 1.5 fifth; in the row marked 7 gamma_Mw is fourth and 1.15 comes last, after C.
// Both lead to the same expected values.
TEST(NadEc9, StoredVersions)
{
    static const Ec9Case CASES[] = {
        /* version 1: gamma_M0, gamma_M2, gamma_Mp; gamma_M1 = gamma_M0 */
        { " 1\n 0\n 1.2 1.3 1.4\n", 1, 1.2, 1.2, 1.25, 1.2 },
        /* version 4: gamma_M1 right after gamma_M0, nothing after C */
        { " 4\n 0\n 1.2 1.15 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.05 9.9\n", 4, 1.2, 1.15, 1.5, 1.05 },
        /* above 5: read as 5 */
        { " 7\n 0\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.05 1.15\n", 7, 1.2, 1.15, 1.5, 1.05 },
        /* version 0: the defaults */
        { " 0\n 1\n", 0, 1.1, 1.1, 1.25, 1.2 },
    };
    for (const Ec9Case& c : CASES) {
        // Left uninitialised on purpose of the check: the 1.25 expected for gamma_Mw in version 1
        // is not in the text, so the reader must fill in the defaults itself.
        NadEc9Params b;
        Text t(c.text);
        Read_NAD_EC9_Params(t.f, &b);
        // The number from the file is kept, 7 included, even though the values are taken in the
        // layout of version 5.
        EXPECT_EQ(b.version, c.version) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_M0, c.gamma_M0) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_M1, c.gamma_M1) << c.text;
        EXPECT_DOUBLE_EQ(b.gamma_Mw, c.gamma_Mw) << c.text;
        EXPECT_DOUBLE_EQ(b.C, c.C) << c.text;
    }
}

TEST(NadEc9, Version4WrittenBackPutsGammaM1Last)
{
    static NadEc9Params b;
    Text t(" 4\n 0\n 1.2 1.15 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.05\n");
    Read_NAD_EC9_Params(t.f, &b);
    // The block was read as version 4 but goes out as 5, with six decimals; 1.15 moves from second
    // place to the end of the row.
    EXPECT_EQ(Capture([](FILE* f) { Write_NAD_EC9_Params(f, &b); }),
              " 5\n 0\n 1.200000 1.300000 1.400000 1.500000 1.600000 1.700000 1.800000 1.900000 1.050000 1.150000\n");
}

TEST(NadEc9, CompareReturnsOneWhenEqual)
{
    NadEc9Params a, b;
    Init_NAD_EC9_Params(&a);
    Init_NAD_EC9_Params(&b);
    // Neither the other version nor a C that is 0.0001 off makes the blocks unequal; the flag set
    // below does.
    b.version = 2;
    b.C += 0.0001;
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 1);
    b.na_de_flag = 1;
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, &b), 0);
    // A missing second block counts as not equal.
    EXPECT_EQ(Compare_NAD_EC9_Params(&a, nullptr), 0);
}

TEST(NadEc6, ReadStartsFromZero)
{
    NadEc6Params b, d;
    Init_NAD_EC6_Params(&d);
    {
        Text t(" 1 0 1.5 1.5 1.5 1.0");
        Read_NAD_EC6_Params(t.f, &b);
        EXPECT_EQ(Compare_NAD_EC6_Params(&b, &d), 1);
    }
    {
        // A leading 0 means that the four factors behind it are not taken. b still holds the first
        // read, so the zeros expected here are neither leftovers nor the defaults.
        Text t(" 0\n 1\n 1.5 1.5 1.5 1.0\n");
        Read_NAD_EC6_Params(t.f, &b);
        EXPECT_EQ(b.gamma_M_persistent, 0.0);
        EXPECT_EQ(b.gamma_M_accidental, 0.0);
        EXPECT_EQ(b.gamma_M_seismic, 0.0);
        EXPECT_EQ(b.gamma_M_serviceability, 0.0);
    }
}

/* ---- EN 1991 tables -------------------------------------------------------- */

class NadEc1 : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test gets its own folder, removed
    // with the fixture after TearDown.
    Folder data;
    NadEc1Tables b;
    void SetUp() override
    {
        // TearDown frees b whatever the test did with it, so its pointers have to start as null.
        memset(&b, 0, sizeof b);
        Env("DATA", data.str().c_str());
        std::string defs;
        // Table 3 is defined twice, and the title line ends in CR LF while the others end in LF;
        // the title check expects both characters to be cut.
        for (int n : { 8, 9, 3, 3 })
            defs += "#TAB" + std::to_string(n) + "\nTitel\r\nUntertitel\n 1 2 3 4\n 11 22 33 44\n 2 1 Wert\n";
        defs += "#TAB11\nx\ny\n 1 1 1 1 1 1 1 1 1 1 w\n";
        Write(data.path / "NAD" / "WUSL-Tabs.def", defs);
        Write(data.path / "NAD" / "WUSL-Tabs.val",
              "#NAD\nEC-Standardparameter\n1\n~DATA\n1 5 6\n~TAB8\nacht\n 1.0 2.0\n~TAB9\nneun\n 3.0 4.0\n"
              "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n");
    }
    void TearDown() override { Free_NAD_EC1_Tables(&b); }
};

TEST_F(NadEc1, DefinitionsAndStandardValues)
{
    /* tables 8, 9 and twice 3 (counted twice), nothing for 11 */
    EXPECT_EQ(Init_NAD_EC1_Tables(&b), 4);
    ASSERT_NE(b.tables[2], nullptr);
    EXPECT_EQ(b.tables[10 - 1], nullptr);
    EXPECT_STREQ(b.tables[2]->title, "Titel");
    // The second number row starts at frame[4]. Its first entry is stored less 1 and its second
    // less 2, so 11 becomes 10 and 22 becomes 20, while 33 stays.
    EXPECT_EQ(b.tables[2]->frame[4], 11 - 1);
    EXPECT_EQ(b.tables[2]->frame[5], 22 - 2);
    EXPECT_EQ(b.tables[2]->frame[6], 33);
    Load_NAD_EC1_Standard_Values(&b);
    // The line after ~DATA reads 1 5 6: the leading 1 is not itself a value, the first one is 5.
    EXPECT_EQ(b.data_values[0], 5);
    // Tables are indexed by number less one, so this is the second value of ~TAB9.
    EXPECT_DOUBLE_EQ(b.tables[8]->values[1], 4.0);
    /* a count of 12 fills the ten options */
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(b.options[i], i + 1);
}

TEST_F(NadEc1, NaDeFlagDropsTable9ElseTable8)
{
    Init_NAD_EC1_Tables(&b);
    Load_NAD_EC1_Standard_Values(&b);
    // The table returned is the one dropped, not the one that stays in use.
    EXPECT_EQ(Select_NAD_EC1_Variant(&b, 1), b.tables[8]);
    EXPECT_EQ(b.variant, 2);
    EXPECT_EQ(b.tables[8]->values_loaded, 0);
    EXPECT_EQ(b.tables[8]->value_set_name, nullptr);
    EXPECT_DOUBLE_EQ(b.tables[8]->values[0], 3.0);      /* the numbers stay */
    EXPECT_EQ(b.tables[7]->values_loaded, 1);
    // Loads table 9 again, which the first selection had marked as not loaded; the last check
    // below needs it.
    Load_NAD_EC1_Standard_Values(&b);
    EXPECT_EQ(Select_NAD_EC1_Variant(&b, 0), b.tables[7]);
    EXPECT_EQ(b.variant, 1);
    EXPECT_EQ(b.tables[7]->values_loaded, 0);
    EXPECT_EQ(b.tables[8]->values_loaded, 1);
}

/* Column and row counts outside 1 ... 1000 end the reading: the tables
   completed before stay, the broken one holds no values. */
TEST_F(NadEc1, OutOfRangeCountEndsTheDefinitions)
{
    // Replaces the definitions of SetUp. Table 1 is 2 by 2, table 2 asks for 1001 columns, and
    // table 3 is well formed but never reached.
    Write(data.path / "NAD" / "WUSL-Tabs.def",
          "#TAB1\nA\nB\n 1 2 3 4\n 5 6 7 8\n 2 2 w\n#TAB2\nA\nB\n 1 2 3 4\n 5 6 7 8\n 1001 1 w\n"
          "#TAB3\nA\nB\n 1 2 3 4\n 5 6 7 8\n 1 1 w\n");
    EXPECT_EQ(Init_NAD_EC1_Tables(&b), 1);
    ASSERT_NE(b.tables[0], nullptr);
    EXPECT_EQ(b.tables[0]->columns * b.tables[0]->rows, 4);
    // The broken table exists all the same, with a product of 0, so a non-null pointer does not
    // mean that a table has values.
    ASSERT_NE(b.tables[1], nullptr);
    EXPECT_EQ(b.tables[1]->columns * b.tables[1]->rows, 0);
    EXPECT_EQ(b.tables[2], nullptr);
}

}  // namespace
}  // namespace nad_nad_versions_test

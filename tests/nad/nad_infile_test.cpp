/* The annex name section of the input file and the legacy annexes of old
   input files. */
#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

namespace nad_nad_infile_test {
namespace {

using namespace nadtest;

// The annexes are read from the data folder of the source tree, so the names and flags expected
// below depend on the annex files kept there.
static const std::string DATA_DIR = std::string(STAHL_SOURCE_DIR) + "/data";

// An input file held in a temporary file. It is rewound after writing, so a reader starts at the
// first byte, and closing it in the destructor also deletes it. The reader must therefore run
// while the Stream is alive.
struct Stream {
    FILE* f;
    explicit Stream(const std::string& s)
    {
        f = tmpfile();
        fwrite(s.data(), 1, s.size(), f);
        rewind(f);
    }
    ~Stream() { fclose(f); }
};

// DATA points at the annexes of the source tree, while DRAM is a new folder for each test, so a
// list written there by one test is not seen by the next.
class NadInfile : public ::testing::Test {
protected:
    Folder dram;
    void SetUp() override
    {
        Env("DATA", DATA_DIR.c_str());
        Env("DRAM", dram.str().c_str());
        fs::create_directories(dram.path / "NADS");
    }
};

TEST_F(NadInfile, WritesTheCurrentName)
{
    // No annex has been chosen here, so the default name is written. The literal is split after
    // \xAE because the D of the name is a hex digit and would be taken into the escape.
    EXPECT_EQ(Capture([](FILE* f) { Write_Active_NAD_Name(f); }), "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
}

struct NameCase {
    const char* file;
    const char* selected;
    int na_de;
};

TEST_F(NadInfile, ReadsTheStoredName)
{
    // The cases share one program state. The first selects another annex, so the empty name and
    // the absent section after it must lead back to the default, not just leave the choice alone.
    static const NameCase CASES[] = {
        { " 1\n\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n", "EC-Standardparameter", 0 },
        { " 1\n\n\nACTIV_NADNAME\n\xAE\xAF\n", "Deutschland", 1 },
        { " 1\n 2\n", "Deutschland", 1 },
    };
    for (const NameCase& c : CASES) {
        Stream s(c.file);
        Read_Active_NAD_Name(s.f);
        EXPECT_STREQ(Get_NAD_Name(), c.selected) << c.file;
        EXPECT_EQ(Get_NAD_NA_DE_Flag(), c.na_de) << c.file;
    }
}

/* The embedded annex of an old input file: EN 1992 block, EN 1993 block
   of the older form with its NA-DE flag, EN 1995 block, load factors. */
static std::string Legacy_Section(int ec3_na_de, double gamma_M1, const std::string& load_factors)
{
    // Static, so that the lambdas can use the blocks without a capture. The Init calls below
    // refill them each time, so a gamma_M1 from an earlier call does not remain.
    static NadEc2Params ec2;
    static NadEc3Params ec3;
    static NadEc5Params ec5;
    Init_NAD_EC2_Params(&ec2);
    Init_NAD_EC3_Params(&ec3);
    // Must follow Init_NAD_EC3_Params, which would overwrite it.
    ec3.part1.gamma_M1 = gamma_M1;
    Init_NAD_EC5_Params(&ec5);
    std::string text = "ACTIV_NAD_EC2\n" + Capture([](FILE* f) { Write_NAD_EC2_Params(f, &ec2); });
    text += "\n EC3 Parameter\n " + std::to_string(ec3_na_de) + "\n" + Capture([](FILE* f) { Write_NAD_EC3_Params(f, &ec3); });
    text += " EC5 Parameter\n" + Capture([](FILE* f) { Write_NAD_EC5_Params(f, &ec5); });
    return text + load_factors;
}

// Four rows of 14 numbers, then two rows of 18 that hold six triples each.
static std::string Default_Load_Factors()
{
    return " Lastfaktoren 1\n"
           " 1.35 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n"
           " 1.0 1.0 1.0 0 1.0 0 1.0 0 1.0 1.0 1.0 1.0 0 0\n"
           " 1.0 1.0 1.0 0 1.0 0 1.0 0 1.0 1.0 0 0 1.0 1.0\n"
           " 1.0 1.0 1.0 0 1.0 0 1.0 0 1.0 1.0 0 0 0 0\n"
           " 0.7 0.5 0.3 0.7 0.7 0.6 1.0 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0\n"
           " 0.5 0.2 0 0.7 0.5 0.2 0.6 0.2 0 0.6 0.5 0 1.0 1.0 1.0 0.8 0.7 0.5\n";
}

TEST_F(NadInfile, LegacyAnnexEqualToTheStandardSelectsIt)
{
    Stream s(Legacy_Section(0, 1.0, Default_Load_Factors()));
    ASSERT_EQ(Read_Legacy_NAD_Section(s.f), 1);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Legacy_NAD_Count(), 1);               /* the new entry was released */
    Set_NAD_By_Name(Get_Legacy_NAD_Name());
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadInfile, UnmatchedLegacyAnnexStaysAsLocalDefinitions)
{
    /* a psi0 of 0.75 instead of 0.7 in the first triple */
    std::string lf = Default_Load_Factors();
    lf.replace(lf.find(" 0.7 0.5 0.3 0.7"), 5, " 0.75");
    Stream s(Legacy_Section(0, 1.0, lf));
    ASSERT_EQ(Read_Legacy_NAD_Section(s.f), 1);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "lokale Definitionen");
    // One more than in the matching case above, because the unmatched entry stays in the list.
    EXPECT_EQ(Legacy_NAD_Count(), 2);
    // The local entry has a name but cannot be selected by it: the call gives 0 and the current
    // annex stays.
    EXPECT_EQ(Set_NAD_By_Name(Get_Legacy_NAD_Name()), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    Stream none(" 1\n 2\n");
    EXPECT_EQ(Read_Legacy_NAD_Section(none.f), 0);
}

/* The old single file lists two annexes; the one whose EN 1993 block has
   the NA-DE flag matches an embedded annex with the flag, whatever its
   values. Names are cut to 25 characters. */
TEST_F(NadInfile, NaDeFlagMatchesTheFirstEntryWithTheFlag)
{
    static NadEc2Params ec2;
    Init_NAD_EC2_Params(&ec2);
    std::string ec2_text = Capture([](FILE* f) { Write_NAD_EC2_Params(f, &ec2); });
    // The name has 30 characters, so the cut to 25 drops "z1234". The number before it, 3, comes
    // back as flag_index.
    std::string entry_plain = "#NAD\n 3 \xAE" "Abcdefghijklmnopqrstuvwxyz1234\xAF\n" + ec2_text
                              + "\n EC3 Parameter\n 0\n EC3-1 Parameter\n 5 1.2 1.2 1.2\n";
    // Placed second and given values unlike the gamma_M1 of 1.3 in the section below, so neither
    // position nor values can explain the match.
    std::string entry_german = "#NAD\n 18 \xAE" "Alt DE\xAF\n" + ec2_text
                               + "\n EC3 Parameter\n 1\n EC3-1 Parameter\n 5 1.0 1.1 1.25\n";
    Write(dram.path / "NADs-EC2.DEF", entry_plain + entry_german);
    Stream s(Legacy_Section(1, 1.3, Default_Load_Factors()));
    ASSERT_EQ(Read_Legacy_NAD_Section(s.f), 1);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "Alt DE");
    const LegacyNadEntry* second = Legacy_NAD_Head()->next;
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->name, "Abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(second->flag_index, 3);
    EXPECT_EQ(second->kind, 1);
}

}  // namespace
}  // namespace nad_nad_infile_test

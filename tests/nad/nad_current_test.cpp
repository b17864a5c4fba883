/* The current national annex without annex files, and the list of user
   annexes in a DRAM folder written by the test. */
#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "material/partial_factors.h"
#include "support/stream_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace nad_nad_current_test {
namespace {

namespace fs = std::filesystem;

/* A fresh folder below TEMP (or the system's), removed afterwards; tests
   run in parallel processes, so the name is random. */
struct TempDir {
    fs::path path;
    TempDir()
    {
        // An unset TEMP and an empty one are treated alike: both fall back to the system's
        // temporary folder, so an empty value does not put the test folder relative to the working
        // directory.
        const char* base = getenv("TEMP");
        fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        std::random_device rd;
        path = root / ("nadtest_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        fs::create_directories(path);
    }
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind without failing the test.
    ~TempDir() { std::error_code ec; fs::remove_all(path, ec); }
};

// Binary mode keeps line ends and the bytes AE and AF exactly as given. The parent folder is not
// created here, so callers make NADS first.
static void Write_File(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// The smallest annex the list tests need: frame line, blank line, flag index 7, the name between
// the bytes AE and AF, and a final 0. It has no parameter blocks.
static std::string User_Annex(const std::string& name)
{
    return "NAD/Version 1\n\n 7 \xAE" + name + "\xAF 0\n";
}

// Clears both folder variables before each test, so a value from the environment or an earlier
// test cannot bring in annex files.
class NadNoFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("DRAM");
        unsetenv("DATA");
    }
};

TEST_F(NadNoFiles, DeutschlandWithCompiledInBlocks)
{
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_NA_DE_Flag(), 0);
    const NadEc3Params* ec3 = Get_NAD_EC3_Params();
    ASSERT_NE(ec3, nullptr);
    EXPECT_DOUBLE_EQ(ec3->part8.eta, 1.2);
    EXPECT_DOUBLE_EQ(ec3->part1.gamma_M2, 1.25);
    EXPECT_EQ(ec3->part1.version, 5);

    // With no file loaded, the selected name and the record's own name differ: Get_NAD_Name gives
    // "Deutschland" while the record still carries "EC-Standard" and flag index 19.
    const NadRecord* r = Get_NAD_Record();
    EXPECT_EQ(r->flag_index, 19);
    EXPECT_EQ(r->user_file, 0);
    EXPECT_STREQ(r->name, "EC-Standard");

    const NadEc2Params* ec2 = Get_NAD_EC2_Params();
    EXPECT_DOUBLE_EQ(ec2->gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(ec2->gamma_c[1], 1.5);
    EXPECT_DOUBLE_EQ(ec2->gamma_c[2], 1.5);
    EXPECT_DOUBLE_EQ(ec2->gamma_c[3], 1.2);
    EXPECT_DOUBLE_EQ(ec2->alpha_ct, 1.0);
    EXPECT_DOUBLE_EQ(ec2->c_rd_c, 0.18);
    EXPECT_DOUBLE_EQ(ec2->v_min_factor, 0.0525);
    EXPECT_EQ(ec2->opt_v_min, 2);

    EXPECT_DOUBLE_EQ(Get_NAD_EC9_Params()->gamma_M0, 1.1);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
}

TEST_F(NadNoFiles, SelectionByName)
{
    // The return value is 0 for known and unknown names alike, so only Get_NAD_Name shows which
    // annex was really selected.
    EXPECT_EQ(Set_NAD_By_Name("lokale Definitionen"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Set_NAD_By_Name("EC-Standardparameter"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    /* unknown: falls back to "Deutschland"; the warning offers no new choice */
    EXPECT_EQ(Set_NAD_By_Name("Firma X"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    /* selecting the current name itself (its storage is released on the way) */
    EXPECT_EQ(Set_NAD_By_Name(Get_NAD_Name()), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

TEST_F(NadNoFiles, FactorsFromTheAnnex)
{
    AnnexFactors a;
    memset(&a, 0, sizeof a);
    // Selector 0 hands back the current annex's EC3 block itself, not a copy, hence the comparison
    // of addresses.
    EXPECT_EQ(Fill_Annex_Factors(0, &a), (const void*)Get_NAD_EC3_Params());
    const double expected[9] = { 1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1 };
    // The factors are walked as an array starting at gamma_M0, which relies on nine consecutive
    // doubles in AnnexFactors; inserting or reordering members shifts the expected values.
    const double* got = &a.gamma_M0;
    for (int i = 0; i < 9; i++)
        EXPECT_DOUBLE_EQ(got[i], expected[i]) << "factor " << i;

    // Filling with 9.0 first shows which factors a call writes. Selector 2 sets just the first
    // two, to 1.1, and leaves the other seven at 9.0.
    AnnexFactors b;
    double* bv = &b.gamma_M0;
    for (int i = 0; i < 9; i++)
        bv[i] = 9.0;
    EXPECT_NE(Fill_Annex_Factors(2, &b), nullptr);
    EXPECT_DOUBLE_EQ(b.gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(b.gamma_M1, 1.1);
    for (int i = 2; i < 9; i++)
        EXPECT_DOUBLE_EQ(bv[i], 9.0) << "factor " << i;

    // Selector 5 returns null yet still clears the output: b holds 1.1 and 9.0 from before, and
    // all nine factors must become 0.
    EXPECT_EQ(Fill_Annex_Factors(5, &b), nullptr);
    for (int i = 0; i < 9; i++)
        EXPECT_DOUBLE_EQ(bv[i], 0.0) << "factor " << i;
}

TEST_F(NadNoFiles, NaDeFlagOfTheEc3BlockSwitchesIndependently)
{
    // The flag is changed in place in the current EC3 block; the annex's overall flag stays 0.
    Set_NAD_EC3_NA_DE_Flag(Get_NAD_EC3_Params(), 1);
    EXPECT_EQ(Get_NAD_EC3_Params()->na_de_flag, 1);
    EXPECT_EQ(Get_NAD_NA_DE_Flag(), 0);
    /* activation starts from the compiled-in values again */
    Set_NAD_By_Name("Deutschland");
    EXPECT_EQ(Get_NAD_EC3_Params()->na_de_flag, 0);
}

TEST(NadUserList, ListStopsAtFirstGapAndSelectsByName)
{
    TempDir dram;
    fs::create_directories(dram.path / "NADS");
    Write_File(dram.path / "NADS" / "1.NAD", User_Annex("Firma 1"));
    Write_File(dram.path / "NADS" / "2.NAD", User_Annex("Firma 2"));
    Write_File(dram.path / "NADS" / "4.NAD", User_Annex("Firma 4"));
    setenv("DRAM", dram.path.c_str(), 1);
    unsetenv("DATA");

    ASSERT_STREQ(Load_NAD_List(), "Deutschland");
    // Two built-in entries plus 1.NAD and 2.NAD make 4; the missing 3.NAD ends the search before
    // 4.NAD.
    ASSERT_EQ(NAD_LIST.count, 4);
    EXPECT_STREQ(NAD_LIST.name[0], "EC-Standardparameter");
    EXPECT_STREQ(NAD_LIST.name[1], "Deutschland");
    EXPECT_STREQ(NAD_LIST.name[2], "Firma 1");
    EXPECT_STREQ(NAD_LIST.name[3], "Firma 2");
    // user_number is the number in the file name, not the list index: entry 3 comes from 2.NAD.
    EXPECT_EQ(NAD_LIST.user_number[3], 2);
    EXPECT_EQ(NAD_LIST.flag_index[3], 7);

    EXPECT_EQ(Set_NAD_By_Name("Firma 2"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Firma 2");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Firma 2 (benutzerdefiniert)");
    EXPECT_EQ(Get_NAD_Flag_Index(), 7);

    /* 4.NAD lies after the gap: not selectable */
    EXPECT_EQ(Set_NAD_By_Name("Firma 4"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    unsetenv("DRAM");
}

TEST(NadUserList, NamesMarkedUnlessExactlyTheSuppliedOnes)
{
    TempDir dram;
    fs::create_directories(dram.path / "NADS");
    Write_File(dram.path / "NADS" / "1.NAD", User_Annex("Deutschland "));
    Write_File(dram.path / "NADS" / "2.NAD", User_Annex("EC-Standardparameter"));
    setenv("DRAM", dram.path.c_str(), 1);
    Set_NAD_By_Name("Deutschland ");
    // Two spaces are expected: one ends the user's name, the other begins the suffix. That
    // trailing space alone makes the name differ from the supplied "Deutschland".
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland  (benutzerdefiniert)");
    unsetenv("DRAM");
}

TEST(NadUserList, OverlongNameIsCutWithoutOverrun)
{
    TempDir dram;
    fs::create_directories(dram.path / "NADS");
    std::string long_name(120, 'N');
    Write_File(dram.path / "NADS" / "1.NAD", "NAD/Version 1\r\n\r\n 3 \xAE" + long_name + "\xAF 1\r\n");
    setenv("DRAM", dram.path.c_str(), 1);
    Load_NAD_List();
    ASSERT_EQ(NAD_LIST.count, 3);
    // The list keeps 99 of the 120 characters, and this shortened name still selects the annex
    // below.
    EXPECT_EQ(std::string(NAD_LIST.name[2]), long_name.substr(0, 99));
    EXPECT_EQ(NAD_LIST.flag_index[2], 3);

    Set_NAD_By_Name(NAD_LIST.name[2]);
    EXPECT_EQ(std::string(Get_NAD_Name()), long_name.substr(0, 99));
    // The display name is cut at 63 characters, which leaves no room for the "(benutzerdefiniert)"
    // suffix.
    EXPECT_EQ(std::string(Get_NAD_Display_Name()), long_name.substr(0, 63));
    unsetenv("DRAM");
}

TEST(NadUserList, ListHoldsAtMostThreeHundredEntries)
{
    TempDir dram;
    fs::create_directories(dram.path / "NADS");
    // 305 files without a gap plus the two built-in entries would make 307, so the limit of 300
    // ends the list. Index i holds file i - 1, which puts F298 at index 299.
    for (int n = 1; n <= 305; n++)
        Write_File(dram.path / "NADS" / (std::to_string(n) + ".NAD"), User_Annex("F" + std::to_string(n)));
    setenv("DRAM", dram.path.c_str(), 1);
    Load_NAD_List();
    EXPECT_EQ(NAD_LIST.count, 300);
    EXPECT_STREQ(NAD_LIST.name[299], "F298");
    unsetenv("DRAM");
}

/* ---- annex name in the input file --------------------------------------- */

TEST_F(NadNoFiles, ActiveNameSectionRoundTrip)
{
    Set_NAD_By_Name("EC-Standardparameter");
    FILE* f = tmpfile();
    fprintf(f, " 3\n");
    Write_Active_NAD_Name(f);
    // The literal is split after \xAE because the E of "EC" is a hex digit and would otherwise be
    // read as part of the escape.
    EXPECT_EQ(Stream_Text(f), " 3\n\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n");

    // Another annex is selected before reading back, so the final check passes only if the name
    // really comes from the stream.
    Set_NAD_By_Name("Deutschland");
    Read_Active_NAD_Name(f);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    fclose(f);

    // The cases cover CRLF line ends, an empty name, a stream without the section and an unknown
    // name; the last three all end at "Deutschland".
    struct Case { const char* bytes; const char* name; };
    static const Case CASES[] = {
        { " 3\r\n\r\nACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n", "EC-Standardparameter" },
        { " 3\n\n\nACTIV_NADNAME\n\xAE\xAF\n", "Deutschland" },
        { " 3\n 1.0 2.0\n", "Deutschland" },
        { "\n\nACTIV_NADNAME\n\xAE" "unbekannt\xAF\n", "Deutschland" },
    };
    for (const Case& c : CASES) {
        // Each case starts from the annex it does not expect, so a read that leaves the selection
        // alone fails, even where the section is absent.
        Set_NAD_By_Name("EC-Standardparameter");
        if (strcmp(c.name, "EC-Standardparameter") == 0)
            Set_NAD_By_Name("Deutschland");
        FILE* g = Stream_Of(c.bytes);
        Read_Active_NAD_Name(g);
        EXPECT_STREQ(Get_NAD_Name(), c.name) << c.bytes;
        EXPECT_EQ(Read_Legacy_NAD_Section(g), 0);
        fclose(g);
    }
    /* no old annex file: the legacy list holds its standard entry only */
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
}

}  // namespace
}  // namespace nad_nad_current_test

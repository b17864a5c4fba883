/* Annex files: the supplied files and their regeneration, loading,
   the frame reader, the user list and the one-time conversion. */
#include "nad/nad.h"
#include "nad/nad_ec1.h"
#include "nad/nad_files.h"
#include "nad/nad_supplied.h"
#include "nad_test_util.h"
#include "../platform/other_user.h"
#include "platform/hostfs.h"
#include "platform/testhooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace nad_nad_files_test {
namespace {

using namespace nadtest;

static const std::string DATA_DIR = std::string(STAHL_SOURCE_DIR) + "/data";

TEST(NadSupplied, RegeneratedFilesEqualTheCommittedOnes)
{
    Folder out;
    ASSERT_EQ(Write_Supplied_NAD_Files(out.str().c_str()), 0);
    for (const char* name : { "Standard.NAD", "Deutschland.NAD" }) {
        std::string committed = Read(fs::path(DATA_DIR) / "NAD" / name);
        ASSERT_FALSE(committed.empty()) << name;
        EXPECT_EQ(Read(out.path / name), committed) << name;
    }
    std::string standard = Read(out.path / "Standard.NAD");
    const std::string start = "NAD/Version 1\n\n 19 \xAE" "EC-Standardparameter\xAF 0\n\n\n#EC0\n";
    EXPECT_EQ(standard.substr(0, start.size()), start);
    std::string german = Read(out.path / "Deutschland.NAD");
    const std::string german_start = "NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n";
    EXPECT_EQ(german.substr(0, german_start.size()), german_start);
}

class NadSuppliedData : public ::testing::Test {
protected:
    void SetUp() override
    {
        Env("DATA", DATA_DIR.c_str());
        Env("DRAM", nullptr);
    }
};

TEST_F(NadSuppliedData, DeutschlandCarriesTheGermanValues)
{
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_NA_DE_Flag(), 1);
    const NadEc3Params* ec3 = Get_NAD_EC3_Params();
    EXPECT_DOUBLE_EQ(ec3->part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(ec3->part1.gamma_M2_acc, 1.15);
    const double e0[5] = { 600, 550, 350, 250, 150 };
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(ec3->part1.e0_L_elastic[i], e0[i]) << i;
        EXPECT_DOUBLE_EQ(ec3->part1.e0_L_plastic[i], e0[i]) << i;
    }
    EXPECT_EQ(ec3->na_de_flag, 1);
    EXPECT_EQ(Get_NAD_EC2_Params()->na_de_flag, 1);
    EXPECT_EQ(Get_NAD_EC5_Params()->na_de_flag, 1);
    EXPECT_EQ(Get_NAD_EC6_Params()->na_de_flag, 1);
    EXPECT_EQ(Get_NAD_EC9_Params()->na_de_flag, 1);
    EXPECT_DOUBLE_EQ(Get_NAD_EC6_Params()->gamma_M_accidental, 1.3);
    EXPECT_EQ(Get_NAD_Record()->flag_index, 18);
    EXPECT_EQ(Get_NAD_Record()->user_file, 0);
}

TEST_F(NadSuppliedData, StandardAnnexHasNoGermanRules)
{
    EXPECT_EQ(Set_NAD_By_Name("EC-Standardparameter"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_NA_DE_Flag(), 0);
    EXPECT_STREQ(Get_NAD_Record()->name, "EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->part1.gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_EC3_Params()->na_de_flag, 0);
}

class NadUserFiles : public ::testing::Test {
protected:
    Folder dram;
    void SetUp() override
    {
        Env("DATA", nullptr);
        Env("DRAM", dram.str().c_str());
        fs::create_directories(dram.path / "NADS");
    }
};

/* A block order other than the written one, a frame version 7 and a block
   holding only part of its values. */
TEST_F(NadUserFiles, BlocksAreFoundInAnyOrder)
{
    Write(dram.path / "NADS" / "1.NAD",
          "NAD/Version 7\n\n 5 \xAE" "Firma\xAF 0\n\n\n#EC9\n 5\n 0\n 1.2 1.3 1.4 1.4 1.4 1.4 3.1 1.05 1.25 1.15\n"
          "\n\n#EC3\n EC3-1 Parameter\n 5 1.000000 1.100000 1.250000 1.0 1.0 1.25 0 1.0\n"
          " 0.4 0.75 0 1.0 1 1.0\n 350 300 250 200 150 300 250 200 150 100\n"
          "\n\n#EC0\n 1.40 1.00\n");
    ASSERT_EQ(Set_NAD_By_Name("Firma"), 0);
    const NadRecord* r = Get_NAD_Record();
    EXPECT_STREQ(r->name, "Firma");
    EXPECT_EQ(r->flag_index, 5);
    EXPECT_EQ(r->user_file, 1);
    EXPECT_DOUBLE_EQ(r->ec9.gamma_M0, 1.2);
    EXPECT_DOUBLE_EQ(r->ec9.gamma_M1, 1.15);     /* version 5: last */
    EXPECT_DOUBLE_EQ(r->ec9.C, 1.25);
    EXPECT_DOUBLE_EQ(r->ec3.part1.gamma_M1, 1.1);
    EXPECT_EQ(r->ec3.part8.version, 0);          /* no EC3-8 sub-block */
    EXPECT_DOUBLE_EQ(r->ec0.building_gamma[0][0][0], 1.40);
    EXPECT_DOUBLE_EQ(r->ec0.building_gamma[0][1][0], 1.5);   /* not in the file */
    EXPECT_STREQ(Get_NAD_Display_Name(), "Firma (benutzerdefiniert)");
}

/* A run loads its annex more than once: each load sees the file as it is
   now, and the parts the file leaves out keep the record's own values. */
TEST_F(NadUserFiles, LoadingAgainSeesTheFileAndTheRecordAsTheyAreNow)
{
    auto annex = [](double gamma_M0) {
        char text[200];
        snprintf(text, sizeof text, "NAD/Version 1\n\n 5 \xAE" "Firma\xAF 0\n\n\n#EC9\n 5\n 0\n"
                                    " %.2f 1.3 1.4 1.4 1.4 1.4 3.1 1.05 1.25 1.15\n", gamma_M0);
        return std::string(text);
    };
    static NadRecord record;
    Setup_NAD_Record(&record);
    Write(dram.path / "NADS" / "1.NAD", annex(1.2));
    ASSERT_EQ(Load_NAD(1, nullptr, &record), 1);
    EXPECT_DOUBLE_EQ(record.ec9.gamma_M0, 1.2);

    record.ec3.part1.gamma_M1 = 1.35;            /* no #EC3 in the file */
    record.ec9.gamma_M0 = 2.0;
    ASSERT_EQ(Load_NAD(1, nullptr, &record), 1);
    EXPECT_DOUBLE_EQ(record.ec9.gamma_M0, 1.2);
    EXPECT_DOUBLE_EQ(record.ec3.part1.gamma_M1, 1.35);

    Write(dram.path / "NADS" / "1.NAD", annex(1.25));
    ASSERT_EQ(Load_NAD(1, nullptr, &record), 1);
    EXPECT_DOUBLE_EQ(record.ec9.gamma_M0, 1.25);
    EXPECT_DOUBLE_EQ(record.ec3.part1.gamma_M1, 1.35);
}

TEST_F(NadUserFiles, FileThatIsNoAnnexKeepsTheDefaults)
{
    static NadRecord record;
    Setup_NAD_Record(&record);
    Write(dram.path / "NADS" / "1.NAD", "Version 1\n 18 \xAE" "X\xAF 1\n#EC3\n EC3-1 Parameter\n 5 2 2 2\n");
    EXPECT_EQ(Load_NAD(1, nullptr, &record), 0);
    EXPECT_STREQ(record.name, "EC-Standard");
    EXPECT_EQ(record.na_de_flag, 0);
    EXPECT_DOUBLE_EQ(record.ec3.part1.gamma_M0, 1.0);
    EXPECT_EQ(Load_NAD(2, nullptr, &record), 0);  /* missing */
}

TEST_F(NadUserFiles, ListStopsAtTheFirstGapAndNamesAreShownAsUserAnnexes)
{
    Write(dram.path / "NADS" / "1.NAD", "NAD/Version 1\n\n 3 \xAE" "Firma\xAF 0\n");
    Write(dram.path / "NADS" / "2.NAD", "NAD/Version 1\n\n 4 \xAE" "EC-Standardparameter\xAF 0\n");
    Write(dram.path / "NADS" / "4.NAD", "NAD/Version 1\n\n 5 \xAE" "Vier\xAF 0\n");
    Load_NAD_List();
    ASSERT_EQ(NAD_LIST.count, 4);
    EXPECT_STREQ(NAD_LIST.name[2], "Firma");
    EXPECT_EQ(NAD_LIST.user_number[3], 2);
    EXPECT_EQ(NAD_LIST.flag_index[3], 4);
    /* the user annex named like the supplied one: the supplied comes first */
    Set_NAD_By_Name("EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Record()->user_file, 0);
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
}

/* An entry of the old single file: flag and name, the EN 1992 block at its
   defaults and an EN 1993 block of the older form with the NA-DE flag 1. */
static std::string Old_Entry(int flag, const std::string& name, double gamma_M0)
{
    static NadEc2Params ec2;
    Init_NAD_EC2_Params(&ec2);
    std::string ec2_text = Capture([](FILE* f) { Write_NAD_EC2_Params(f, &ec2); });
    char ec3[300];
    snprintf(ec3, sizeof ec3, " EC3 Parameter\n 1\n EC3-1 Parameter\n 5 %.6f 1.1 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n"
                              " 600 550 350 250 150 600 550 350 250 150\n EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n",
             gamma_M0);
    return "#NAD\n " + std::to_string(flag) + " \xAE" + name + "\xAF\n" + ec2_text + "\n" + ec3;
}

/* Three entries of the old single file become NADS\1.NAD ... 3.NAD once. */
TEST(NadConversion, OldFileIsConvertedOnce)
{
    Folder dram;
    Env("DATA", nullptr);
    Env("DRAM", dram.str().c_str());
    Write(dram.path / "NADs-EC2.DEF", "Kopfzeile\n" + Old_Entry(7, "Eins", 1.05) + Old_Entry(8, "Zwei", 1.0)
                                          + Old_Entry(9, "Drei", 1.1));
    Safeguard_Proper_Version();
    for (int n = 1; n <= 3; n++)
        EXPECT_TRUE(fs::exists(dram.path / "NADS" / (std::to_string(n) + ".NAD"))) << n;
    std::string first = Read(dram.path / "NADS" / "1.NAD");
    const std::string first_start = "NAD/Version 1\n\n 7 \xAE" "Eins\xAF 0\n";
    EXPECT_EQ(first.substr(0, first_start.size()), first_start);
    static NadRecord r;
    Setup_NAD_Record(&r);
    ASSERT_EQ(Load_NAD(1, nullptr, &r), 1);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M2_acc, 1.15);
    EXPECT_DOUBLE_EQ(r.ec5.gamma_M_lvl, 1.2);          /* no EC5 section: defaults */
    /* a second start converts nothing */
    fs::remove(dram.path / "NADS" / "3.NAD");
    Safeguard_Proper_Version();
    EXPECT_FALSE(fs::exists(dram.path / "NADS" / "3.NAD"));
}

/* Without DRAM one line names what is missing, once in a run. */
TEST(NadConversion, WithoutDramSaysSoOnce)
{
    Env("DRAM", nullptr);
    Forget_NAD_Conversion_Errors();
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "stahl_ec3: DRAM ist nicht gesetzt (Ordner der Benutzerdaten): keine eigenen nationalen Anh\x84nge\n");
    Forget_NAD_Conversion_Errors();
}

TEST(NadTagSearch, StopTagLeavesThePositionUnchanged)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    fputs(" EC3 Parameter\n 1\n#NAD\n EC3-8 Parameter\n", f);
    rewind(f);
    EXPECT_EQ(Seek_NAD_Block_Tag(f, " EC3-8 Parameter", "#NAD", nullptr), 2);
    EXPECT_EQ(ftell(f), 0);
    EXPECT_EQ(Seek_NAD_Block_Tag(f, " EC3 Parameter", "#NAD", nullptr), 1);
    EXPECT_EQ(ftell(f), 15);
    fclose(f);

    /* the file's last line without a line end is a line like the others */
    f = tmpfile();
    ASSERT_NE(f, nullptr);
    fputs(" EC3 Parameter\n 1\n EC3-8 Parameter 4", f);
    rewind(f);
    int version = 0;
    EXPECT_EQ(Seek_NAD_Block_Tag(f, " EC3-8 Parameter", "#NAD", &version), 1);
    EXPECT_EQ(version, 4);
    fclose(f);
}

/* The current annex written out whole: the same bytes as its file. */
TEST_F(NadSuppliedData, ExportWritesTheCurrentAnnex)
{
    Folder out;
    std::string base = (out.path / "Pos1").string();
    EXPECT_EQ(Export_NAD_File(base.c_str()), 1);
    EXPECT_EQ(Read(out.path / "Pos1_EC2.NAD"), Read(fs::path(DATA_DIR) / "NAD" / "Deutschland.NAD"));
}

/* Every writer of an annex file replaces its file whole or not at all: a
   full disk or a refused rename is reported and leaves the old file byte
   for byte, with no temporary file beside it; without a fault the file
   holds exactly what the writer writes. */
TEST(NadWriters, FailedWriteKeepsTheOldFile)
{
    static NadRecord record;
    Build_Supplied_NAD(0, &record);
    const std::string annex = Capture([](FILE* f) { Write_NAD_File(f, &record); });

    /* one loaded table of 1 x 2 values; the rest undefined */
    static char zone[] = "Zone 2";
    static double values[2] = { 1.5, -0.25 };
    static WindSnowTable table;
    table.value_set_name = zone;
    table.columns = 2;
    table.rows = 1;
    table.values_loaded = 1;
    table.values = values;
    static NadEc1Tables ec1;
    ec1.variant = 2;
    ec1.data_values[0] = 3;
    ec1.data_values[1] = 4;
    for (int i = 0; i < EC1_OPTIONS; i++)
        ec1.options[i] = i + 1;
    ec1.tables[1] = &table;
    const std::string entry = "#NAD\nFirma\n2\n\n~DATA\n1 3 4\n\n~TAB2\nZone 2\n  1.500 -0.250\n\n"
                              "~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n";

    struct WriterCase {
        const char* name;
        const char* file;                                /* below the folder */
        std::function<bool(const Folder&)> write;        /* true: reported success */
        std::function<std::string(const std::string&)> expected;     /* from the old bytes */
    };
    const WriterCase WRITERS[] = {
        { "user annex", "NADS/1.NAD",
          [](const Folder& d) { Env("DRAM", d.str().c_str()); return Save_User_NAD(1, &record) == 0; },
          [&](const std::string&) { return annex; } },
        { "export of the current annex", "Pos1_EC2.NAD",
          [](const Folder& d) {
              Env("DATA", DATA_DIR.c_str());
              Env("DRAM", nullptr);
              Reset_Current_NAD();
              return Export_NAD_File((d.path / "Pos1").string().c_str()) == 1;
          },
          [](const std::string&) { return Read(fs::path(DATA_DIR) / "NAD" / "Deutschland.NAD"); } },
        { "wind and snow values appended", "WUSL-NADs.def",
          [](const Folder& d) { Env("DRAM", d.str().c_str()); return Write_NAD_EC1_Values(1, "Firma", &ec1) == 1; },
          [&](const std::string& old) { return old + entry; } },
        { "wind and snow values replacing", "WUSL-NADs.def",
          [](const Folder& d) { Env("DRAM", d.str().c_str()); return Write_NAD_EC1_Values(0, "Firma", &ec1) == 1; },
          [&](const std::string&) { return entry; } },
        { "supplied annexes", "Deutschland.NAD",
          [](const Folder& d) { return Write_Supplied_NAD_Files(d.str().c_str()) == 0; },
          [](const std::string&) { return Read(fs::path(DATA_DIR) / "NAD" / "Deutschland.NAD"); } },
    };
    struct Fault { const char* name; void (*set)(const char*); };
    const Fault FAULTS[] = {
        { "no fault", nullptr },
        { "disk full", kwvtest::Fail_Writes_To },
        { "rename refused", kwvtest::Fail_Renames_To },
    };
    const std::string OLD = "NAD/Version 1\n\n 5 \xAE" "Alt\xAF 0\n";
    for (const WriterCase& w : WRITERS)
        for (const Fault& fault : FAULTS) {
            SCOPED_TRACE(std::string(w.name) + ", " + fault.name);
            Folder d;
            Write(d.path / w.file, OLD);
            if (fault.set)
                fault.set(fs::path(w.file).filename().c_str());
            const bool reported = w.write(d);
            kwvtest::Fail_Writes_To(nullptr);
            kwvtest::Fail_Renames_To(nullptr);
            EXPECT_EQ(reported, fault.set == nullptr);
            EXPECT_EQ(Read(d.path / w.file), fault.set ? OLD : w.expected(OLD));
            for (const auto& e : fs::recursive_directory_iterator(d.path))
                EXPECT_EQ(e.path().filename().string().find(HOST_TEMP_MARK), std::string::npos) << e.path();
        }
}

/* Another user's link at a user annex's name is not read (the file behind
   it may be any the user may read): one line names his link, and the
   annex is not loaded. */
TEST_F(NadUserFiles, AnotherUsersLinkIsNotRead)
{
    Other_User_Guard guard;
    const fs::path link = dram.path / "NADS" / "1.NAD";
    Write(dram.path / "wichtig.txt", "NAD/Version 1\n\n 5 \xAE" "Geheim\xAF 0\n");
    fs::create_symlink(dram.path / "wichtig.txt", link);
    ASSERT_TRUE(Make_Others(link.string()));
    testing::internal::CaptureStderr();
    int refused = 0;
    FILE* f = Open_Annex_File(link.c_str(), &refused);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(said, "Nationaler Anhang nicht lesbar: die Verkn\x81pfung " + link.string() + " geh\x94rt dem Benutzer " +
                        Owner_Name(link.string()) + ", sie wird nicht verfolgt\n");
}

}  // namespace
}  // namespace nad_nad_files_test

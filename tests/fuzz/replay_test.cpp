#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace fuzz_replay_test {
namespace {

/* The inputs kept from fuzzing (tests/fuzz/corpus/<reader>: a minimised
   corpus, and every input that once made a reader fail), the samples the
   fuzzing starts from and the print-list fixtures of the viewer's tests are
   read again by the checked build, so that what was mended stays mended.
   No fuzzing happens here (`make fuzz` does that). */

namespace fs = std::filesystem;

static std::vector<std::string> Files_In(const std::string& folder, const std::string& ending)
{
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && (ending.empty() || e.path().string().size() >= ending.size()) &&
            e.path().string().compare(e.path().string().size() - ending.size(), ending.size(), ending) == 0)
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

static size_t Replay(int (*run)(const uint8_t*, size_t), const char* corpus,
                     const std::vector<std::pair<std::string, std::string>>& seeds)
{
    std::vector<std::string> files = Files_In(std::string(STAHL_SOURCE_DIR) + "/tests/fuzz/corpus/" + corpus, "");
    for (const auto& s : seeds) {
        std::vector<std::string> more = Files_In(std::string(STAHL_SOURCE_DIR) + "/" + s.first, s.second);
        files.insert(files.end(), more.begin(), more.end());
    }
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string bytes = ss.str();
        EXPECT_EQ(run((const uint8_t*)bytes.data(), bytes.size()), 0);
    }
    return files.size();
}

TEST(FuzzReplay, InputFile)
{
    EXPECT_GT(Replay(Fuzz_Input_File, "input_file", {{"examples", ".INP"}}),
              0u);
}

TEST(FuzzReplay, AnnexFile)
{
    EXPECT_GT(Replay(Fuzz_Annex_File, "annex_file", {{"data/NAD", ".NAD"}}), 0u);
}

TEST(FuzzReplay, ProfileData)
{
    EXPECT_GT(Replay(Fuzz_Profile_Data, "profile_data",
                     {{"data", "ProfilData.bin"}, {"data", "PROFIL"}}),
              0u);
}

TEST(FuzzReplay, PositionFile)
{
    EXPECT_GT(Replay(Fuzz_Position_File, "position_file", {{"examples", ".TXT"}}), 0u);
}

TEST(FuzzReplay, PrintList)
{
    EXPECT_GT(Replay(Fuzz_Print_List, "print_list", {{"tests/fixtures/platform/prl", ".PRL"}}), 0u);
}

/* The readers of the carried libraries: their kept corpora only (written
   with the libraries' own writers, or by hand after their tests). */
struct CarriedReader {
    const char* corpus;
    int (*run)(const uint8_t*, size_t);
};

static const CarriedReader CARRIED_READERS[] = {
    {"export_file", Fuzz_Export_File},       {"text_block", Fuzz_Text_Block},
    {"versioned_records", Fuzz_Versioned_Records}, {"kn_records", Fuzz_KN_Records},
    {"force_import", Fuzz_Force_Import},     {"backup_file", Fuzz_Backup_File},
    {"mask_text", Fuzz_Mask_Text},           {"section_file", Fuzz_Section_File},
    {"section_store", Fuzz_Section_Store},   {"exchange_file", Fuzz_Exchange_File},
    {"tstub_block", Fuzz_TStub_Block},
};

TEST(FuzzReplay, CarriedLibraryReaders)
{
    for (const CarriedReader& r : CARRIED_READERS)
        EXPECT_GT(Replay(r.run, r.corpus, {}), 0u) << r.corpus;
}

}  // namespace
}  // namespace fuzz_replay_test

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prlview.h"
#include "platform/testhooks.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/stahl_ec3.h"

namespace fs = std::filesystem;

/* Every sample's print list, in both editions, at every result detail and
   in full with the annex parameters, laid out by the viewer: no text covers
   another or a picture, and every page keeps its margins. */
TEST(PrintLayout, EverySampleEditionAndDetailWithoutCollisions)
{
    kwvtest::Reset();
    const char* temp = std::getenv("TEMP");
    fs::path dir = fs::path(temp && *temp ? temp : "/tmp") / "print_layout";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path old = fs::current_path();
    fs::current_path(dir);
    kwvtest::Set_Env("EXEC", STAHL_SOURCE_DIR "/exec");
    kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
    kwvtest::Set_Env("DRAM", dir.c_str());
    int lists = 0;
    for (const auto& e : fs::directory_iterator(fs::path(STAHL_SOURCE_DIR) / "examples")) {
        std::string name = e.path().filename().string();
        if (e.path().extension() != ".INP")
            continue;
        std::string item = name.substr(0, name.size() - 4);          /* K12_01 */
        std::string ident = item.substr(0, item.find('_')), file_id = item.substr(item.find('_') + 1);
        fs::copy_file(e.path(), dir / name, fs::copy_options::overwrite_existing);
        fs::copy_file(e.path().parent_path() / (item + ".TXT"), dir / (item + ".TXT"),
                      fs::copy_options::overwrite_existing);
        std::string icon = ident.substr(1), number = std::to_string(std::atoi(file_id.c_str()));
        char a0[] = "stahl_ec3", a4[] = "0", a5[] = "-refresh";
        std::vector<char> a1(ident.begin(), ident.end()), a2(icon.begin(), icon.end()),
            a3(number.begin(), number.end());
        a1.push_back('\0');
        a2.push_back('\0');
        a3.push_back('\0');
        char* argv[] = {a0, a1.data(), a2.data(), a3.data(), a4, a5, nullptr};
        Stahl_EC3_Main(6, argv);                                       /* sets up the item */
        /* the full detail once more with the annex parameters, whose
           long formula lines wrap */
        for (int edition = 0; edition <= 1; ++edition)
            for (int detail = 0; detail <= 3; ++detail) {
                ASSERT_EQ(Load_Job(), 0) << item;
                JOB.edition = edition;
                JOB.print.detail = detail < 3 ? detail : 2;
                if (detail == 3)
                    JOB.print.annex_params = 1;
                Compute_Job(1);
                std::vector<std::string> problems;
                int n = Check_Print_List_Layout((item + ".PRL").c_str(), &problems);
                ASSERT_GE(n, 0) << item;
                ++lists;
                for (const std::string& p : problems)
                    ADD_FAILURE() << item << " edition " << edition << " detail " << detail << ": " << p;
            }
    }
    EXPECT_EQ(lists, 17 * 8);
    fs::current_path(old);
    fs::remove_all(dir);
    kwvtest::Reset();
}

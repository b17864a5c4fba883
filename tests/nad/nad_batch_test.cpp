/* Batch run of a sample item whose print control asks for the annex
   parameters: the print list carries the EN 1993 tables of "Deutschland". */
#include "nad_test_util.h"

#include <gtest/gtest.h>

namespace nad_nad_batch_test {
namespace {

using namespace nadtest;

static std::string Quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(NadBatch, PrintListHoldsTheGermanAnnexTables)
{
    Folder d;
    const std::string src = std::string(STAHL_SOURCE_DIR);
    fs::copy_file(src + "/examples/K10_02.INP", d.path / "K10_02.INP");
    fs::copy_file(src + "/examples/K10_02.TXT", d.path / "K10_02.TXT");
    std::string cmd = "cd " + Quote(d.str()) + " && env -u DRAM DATA=" + Quote(src + "/data") + " EXEC="
                      + Quote(src + "/exec") + " " + Quote(STAHL_EC3_BIN) + " K10 10 2 0 -refresh >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    (void)status;
    std::string prl = Read(d.path / "K10_02.PRL");
    std::vector<std::string> t = Tables(prl);
    size_t title = 0;
    while (title < t.size() && t[title].find(" EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n") == std::string::npos)
        title++;
    ASSERT_LT(title + 3, t.size()) << prl;
    const std::string& values = t[title + 1];
    /* gamma_M1 = 1.10 of the persistent situation, gamma_M2 = 1.15 of the
       accidental one (the second gamma_M2 row) */
    EXPECT_NE(values.find("\xC0\xCE\\M1\xCEr     = 1.10 "), std::string::npos) << values;
    size_t acc = values.find("außergewöhnliche Situation");
    ASSERT_NE(acc, std::string::npos);
    EXPECT_NE(values.find("\xC0\xCE\\M2\xCEr     = 1.15 ", acc), std::string::npos) << values;
    const char* e0[5] = { "600", "550", "350", "250", "150" };
    size_t at = 0;
    for (const char* x : e0) {
        std::string row = std::string("e\xCE\\0\xCEr/L = 1/") + x + "  e\xCE\\0\xCEr/L = 1/" + x;
        at = values.find(row, at);
        EXPECT_NE(at, std::string::npos) << x;
    }
    EXPECT_NE(t[title + 2].find(" EN 1993-1-2 (EC 3, Brandfall), NA Deutschland\n"), std::string::npos);
}

/* An annex name that no annex file holds: the batch run computes with the
   annex it falls back to, which the print list names, and says so on
   standard error. */
TEST(NadBatch, UnknownAnnexIsNamedOnStandardError)
{
    Folder d;
    const std::string src = std::string(STAHL_SOURCE_DIR);
    std::string inp = Read(src + "/examples/K10_02.INP");
    const std::string stored = "\xAE" "Deutschland" "\xAF";
    const size_t at = inp.rfind(stored);
    ASSERT_NE(at, std::string::npos);
    inp.replace(at, stored.size(), "\xAE" "Atlantis" "\xAF");
    Write(d.path / "K10_02.INP", inp);
    fs::copy_file(src + "/examples/K10_02.TXT", d.path / "K10_02.TXT");
    std::string cmd = "cd " + Quote(d.str()) + " && env -u DRAM DATA=" + Quote(src + "/data") + " EXEC="
                      + Quote(src + "/exec") + " " + Quote(STAHL_EC3_BIN) + " K10 10 2 0 -refresh >/dev/null 2>err.txt";
    int status = std::system(cmd.c_str());
    (void)status;
    EXPECT_EQ(Read(d.path / "err.txt"), "Nationaler Anhang \"Atlantis\" nicht gefunden, gerechnet mit \"Deutschland\"\n");
    EXPECT_NE(Read(d.path / "K10_02.PRL").find(" EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n"), std::string::npos);
}

}  // namespace
}  // namespace nad_nad_batch_test

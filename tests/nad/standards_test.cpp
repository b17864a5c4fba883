/* Designations and literature of the standards, and the version text. */
#include "nad/nad.h"
#include "nad/standards.h"
#include "platform/testhooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace nad_standards_test {
namespace {

namespace fs = std::filesystem;

TEST(Standards, Designations)
{
    struct Case { unsigned code; int edition, with_edition, short_form; const char* text; };
    // The umlauts are single bytes of the DOS code page. A hex escape runs on over every hex digit
    // that follows, so it works here only because the next letter is s or N. Unknown codes expect
    // an empty text, not null.
    static const Case CASES[] = {
        { 13, 0, 1, 1, "EC 3-1-8 (12.10)" },
        { 13, 1, 1, 1, "EC 3-1-8 (04.25)" },
        { 13, 0, 0, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse)" },
        { 13, 1, 0, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse)" },
        { 13, 1, 1, 0, "EN 1993-1-8 (EC 3, Anschl\x81sse, 04.25)" },
        { 12, 0, 1, 1, "EC 3-1-1 (12.10)" },
        { 4, 0, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)" },
        { 4, 0, 1, 1, "EC 2 (1.11)" },
        { 0, 0, 1, 0, "DIN 1045 (7.88)" },
        { 1, 0, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)" },
        { 1, 0, 0, 0, "DIN 1045-1" },
        { 2, 0, 1, 1, "DIN-Fb 102 (3.03)" },
        { 3, 0, 1, 1, "\x99N B 4700 (6.01)" },
        { 25, 0, 1, 0, "DIN 18800 (11.08)" },
        { 14, 0, 1, 0, "" },
        { 99, 0, 0, 0, "" },
        { 35, 0, 0, 0, "" },
    };
    for (const Case& c : CASES) {
        // The edition is a setting outside the call and has to be set first. Code 13 gives 12.10
        // for edition 0 and 04.25 for 1; without with_edition both give the same text.
        Set_Standards_Edition(c.edition);
        EXPECT_STREQ(Get_Standard_Designation(c.code, c.with_edition, c.short_form), c.text) << c.code;
    }
    Set_DIN1045_1_Edition(0);
    EXPECT_STREQ(Get_Standard_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Get_Standard_Designation(6, 1, 0), "DIN-Fachbericht 103 (3.09)");
    // Both settings outlive the test, so they are left at 1 and 0 for the tests that follow.
    Set_DIN1045_1_Edition(1);
    Set_Standards_Edition(0);
}

TEST(Standards, LiteratureLinesWithTheGermanAnnex)
{
    // Keeps folders named in the caller's environment, or set by an earlier test, from influencing
    // the result.
    unsetenv("DRAM");
    unsetenv("DATA");
    char* lines[STANDARD_LITERATURE_LINES];
    struct Case { unsigned code; int edition; const char* annex; int count; };
    // The German annex adds one line of its own: code 13 has 4 lines against 3 in edition 0, and 3
    // against 2 in edition 1.
    static const Case CASES[] = {
        { 13, 0, "Deutschland", 4 },
        { 13, 0, "EC-Standardparameter", 3 },
        { 13, 1, "Deutschland", 3 },
        { 13, 1, "EC-Standardparameter", 2 },
        { 12, 0, "Deutschland", 5 },
        { 11, 1, "EC-Standardparameter", 2 },
        { 19, 0, "Deutschland", 6 },
        { 6, 0, "Deutschland", 0 },
        { 36, 0, "Deutschland", 1 },
        { 0, 0, "Deutschland", 3 },
        { 1, 0, "Deutschland", 4 },
        { 29, 0, "Deutschland", 5 },
    };
    for (const Case& c : CASES) {
        Set_NAD_By_Name(c.annex);
        Set_Standards_Edition(c.edition);
        EXPECT_EQ(Get_Standard_Literature(c.code, lines), c.count) << c.code << " " << c.annex;
    }
    Set_NAD_By_Name("Deutschland");
    Set_Standards_Edition(1);
    // Stops the test on a wrong count, because the three pointers are read next.
    ASSERT_EQ(Get_Standard_Literature(13, lines), 3);
    EXPECT_STREQ(lines[0], "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschl\x81ssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025");
    EXPECT_STREQ(lines[2], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026");
    // A count of 1 does not promise any text: the single line of code 36 is empty in this edition.
    EXPECT_EQ(Get_Standard_Literature(36, lines), 1);
    EXPECT_STREQ(lines[0], "");
    Set_Standards_Edition(0);
}

class VersionFile : public ::testing::Test {
protected:
    fs::path exec;
    void SetUp() override
    {
        const char* base = getenv("TEMP");
        std::random_device rd;
        // The temporary path lives until the end of the whole expression, so its c_str() is still
        // valid when fs::path copies it. The two random numbers keep parallel runs apart.
        exec = fs::path(base && *base ? base : fs::temp_directory_path().c_str()) /
               ("vertest_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(exec / "Y7-EC303");
        kwvtest::Set_Env("EXEC", exec.c_str());
    }
    void TearDown() override
    {
        kwvtest::Reset();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(exec, ec);
    }
    void Write(const std::string& bytes)
    {
        // Binary mode keeps CR LF as given, and opening cuts the old content, so each case
        // replaces the one before. The stream closes on return, which puts the bytes in the file
        // before it is read.
        std::ofstream out(exec / "Y7-EC303" / "VERSION", std::ios::binary);
        out << bytes;
    }
};

TEST_F(VersionFile, FirstLineWithPatchMarks)
{
    struct Case { const char* bytes; const char* text; };
    // The two characters after a "<" replace the last two of the first line: "Y7 1.05" with "<07"
    // becomes "Y7 1.07".
    static const Case CASES[] = {
        { "Y7 1.05\nx<07\n", "Y7 1.07" },
        { "Y7 1.05", "Y7 1.05" },                   /* no line end: nothing is cut */
        { "Y7 1.05\r\n", "Y7 1.05" },
        { "Y7 1.05\nx<", "Y7 1.05" },               /* a mark without two characters */
        { "Y7 1.05\nx<0\n", "Y7 1.05" },
        { "Y7 1.05\n<07 <09\r\n", "Y7 1.09" },      /* the last mark wins */
        { "Y7 1.05\n\n<11\n", "Y7 1.11" },
    };
    for (const Case& c : CASES) {
        Write(c.bytes);
        const char* text = Read_Program_Version_Text("Y7-EC303");
        ASSERT_NE(text, nullptr) << c.bytes;
        EXPECT_STREQ(text, c.text) << c.bytes;
    }
    // A long first line is cut to 255 characters.
    Write(std::string(400, 'V') + "\n");
    EXPECT_EQ(std::string(Read_Program_Version_Text("Y7-EC303")), std::string(255, 'V'));
    // An empty file, a missing folder and an unset EXEC give null instead of an empty text, so a
    // caller has to test the pointer.
    Write("");
    EXPECT_EQ(Read_Program_Version_Text("Y7-EC303"), nullptr);
    EXPECT_EQ(Read_Program_Version_Text("FEHLT"), nullptr);
    kwvtest::Set_Env("EXEC", nullptr);
    EXPECT_EQ(Read_Program_Version_Text("Y7-EC303"), nullptr);
}

}  // namespace
}  // namespace nad_standards_test

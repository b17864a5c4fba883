#ifndef TESTS_PLATFORM_PRL_TEST_UTIL_H
#define TESTS_PLATFORM_PRL_TEST_UTIL_H
/* Helpers of the print-list viewer tests: a fresh folder under TEMP, a
   whole file read back, and a fixture for the tests that read the PDF's
   text back. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/* A new folder TEMP/<prefix>XXXXXX (under /tmp without TEMP); "" when it
   cannot be made. */
inline std::string Make_Temp_Folder(const char* prefix)
{
    const char* t = std::getenv("TEMP");
    std::string name = std::string((t && *t) ? t : "/tmp") + "/" + prefix + "XXXXXX";
    return mkdtemp(&name[0]) ? name : std::string();
}

/* A PDF without its creation and modification dates: two renders of one
   list differ only there when they fall in different seconds. */
inline std::string Without_Dates(std::string pdf)
{
    for (const char* key : {"/CreationDate (", "/ModDate ("})
        for (size_t at; (at = pdf.find(key)) != std::string::npos;)
            pdf.erase(at, pdf.find(')', at) + 1 - at);
    return pdf;
}

inline std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* A fresh folder per test, removed afterwards; the test is skipped where
   poppler's pdftotext is not installed. */
class PdfTextTest : public ::testing::Test {
protected:
    explicit PdfTextTest(const char* prefix) : prefix_(prefix) {}
    std::string dir;
    void SetUp() override
    {
        dir = Make_Temp_Folder(prefix_);
        ASSERT_FALSE(dir.empty());
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "poppler-utils missing";
    }
    void TearDown() override
    {
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }

private:
    const char* prefix_;
};

#endif

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_script_size_test {
namespace {

/* The script of a headless run (KWV_SCRIPT) is read whole at the first
   question; a file over 16 MB, or an endless stream, is refused with one
   line on standard error instead of filling the memory. */

class ScriptSize : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        const char* t = std::getenv("TEMP");
        std::string name = std::string((t && *t) ? t : "/tmp") + "/scriptsizeXXXXXX";
        ASSERT_NE(mkdtemp(&name[0]), nullptr);
        dir = name;
    }
    void TearDown() override
    {
        kwvtest::Reset();
        (void)std::remove((dir + "/script.txt").c_str());
        (void)rmdir(dir.c_str());
    }
    /* A script of exactly size bytes: its answer line, then empty lines;
       one over a megabyte is a sparse file of zero bytes after the line, so
       that 16 MB cost no disk. */
    std::string Script(off_t size)
    {
        std::string path = dir + "/script.txt";
        std::string text = "answer no\n";
        if (size < (1 << 20))
            text.resize((size_t)size, '\n');
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_EQ(truncate(path.c_str(), size), 0);
        return path;
    }
};

TEST_F(ScriptSize, OverSixteenMegabytesIsRefusedWithOneLine)
{
    const off_t LIMIT = 16 * 1024 * 1024;
    struct SizeCase {
        std::string path;            /* empty: a script of `size` bytes */
        off_t size;
        bool read;
    };
    const SizeCase CASES[] = {
        {"", 4096, true},
        {"", LIMIT + 1, false},
        {"/dev/zero", 0, false},     /* endless */
    };
    for (const SizeCase& c : CASES) {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        std::string path = c.path.empty() ? Script(c.size) : c.path;
        SCOPED_TRACE(path + " " + std::to_string((long long)c.size));
        kwvtest::Set_Env("KWV_SCRIPT", path.c_str());
        testing::internal::CaptureStderr();
        int answer = Answer_is_Yes(1);
        std::string err = testing::internal::GetCapturedStderr();
        if (c.read) {
            EXPECT_EQ(answer, 0);    /* the script's "answer no" */
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(answer, 1);    /* no script: the default answer */
            EXPECT_EQ(err, "KWV_SCRIPT: " + path + " hat mehr als 16 MB und wird nicht gelesen\n");
        }
    }
}

}  // namespace
}  // namespace platform_script_size_test

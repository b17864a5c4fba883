/* A test program started by hand finds what ctest gives it: the supplied
   data and the version folder of this source tree, its temporary folder as
   the working folder, the headless page, and the C locale, so that the
   programs it starts write their messages in the program's own code page
   whatever the user's terminal uses. What the environment already names
   stays (ctest names the same folders). A death test of the "threadsafe"
   style starts the program again by its absolute path: the program works
   in TEMP, where a relative name it was started by ("./test_formkit", by
   hand) names nothing. */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "support/self_path.h"

namespace {

void _Default(const char* name, const char* value)
{
    if (!std::getenv(name) || !std::getenv(name)[0])
        setenv(name, value, 1);
}

bool _Set_Up()
{
    _Default("DATA", STAHL_SOURCE_DIR "/data");
    _Default("EXEC", STAHL_SOURCE_DIR "/exec");
    _Default("TEMP", STAHL_TEST_TEMP);
    _Default("KWV_BACKEND", "headless");
    setenv("LC_ALL", "C", 1);
    std::error_code ec;
    std::filesystem::create_directories(std::getenv("TEMP"), ec);
    std::filesystem::current_path(std::getenv("TEMP"), ec);
    return true;
}

const bool SET_UP = _Set_Up();

class _Started_By_Absolute_Path : public ::testing::Environment {
    void SetUp() override
    {
        std::vector<std::string> args = ::testing::internal::GetArgvs();
        const std::string self = Self_Path();
        if (args.empty() || self.empty())
            return;
        args[0] = self;
        ::testing::internal::SetInjectableArgvs(args);
    }
};

::testing::Environment* const STARTED_BY_ABSOLUTE_PATH =
    ::testing::AddGlobalTestEnvironment(new _Started_By_Absolute_Path);

}

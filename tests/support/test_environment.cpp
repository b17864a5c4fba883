/* A test program started by hand finds what ctest gives it: the supplied
   data and the version folder of this source tree, its temporary folder as
   the working folder, the headless page, and the C locale, so that the
   programs it starts write their messages in the program's own code page
   whatever the user's terminal uses. What the environment already names
   stays (ctest names the same folders). */
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

}

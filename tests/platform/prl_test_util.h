#ifndef TESTS_PLATFORM_PRL_TEST_UTIL_H
#define TESTS_PLATFORM_PRL_TEST_UTIL_H
/* Helpers of the print-list viewer tests: a fresh folder under TEMP and a
   whole file read back. */
#include <cstdlib>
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

inline std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

#endif

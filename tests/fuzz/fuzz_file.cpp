#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_targets.h"

namespace fuzz_file {
namespace {

std::string FOLDER;

void _Remove_Folder()
{
    std::error_code ec;
    if (!FOLDER.empty())
        std::filesystem::remove_all(FOLDER, ec);
}

}  // namespace
}  // namespace fuzz_file

const char* Fuzz_File(const char* name, const uint8_t* data, size_t size)
{
    using fuzz_file::FOLDER;
    static std::string path;
    if (FOLDER.empty()) {
        const char* temp = std::getenv("TEMP");
        std::string templ = std::string((temp && *temp) ? temp : "/tmp") + "/fuzzXXXXXX";
        if (!mkdtemp(&templ[0]))
            std::abort();
        FOLDER = templ;
        std::atexit(fuzz_file::_Remove_Folder);
    }
    path = FOLDER + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0)
        std::abort();
    return path.c_str();
}

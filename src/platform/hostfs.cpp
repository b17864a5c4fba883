/* File layer: Windows paths of the program mapped onto the Linux file
   system ('\\' becomes '/', a missing path matched component by component
   without regard to case), and the plain questions about a mapped path
   (access, absolute form, time). What a name is, not whose: the owner
   rule of the layer lies in hostfs_owner.cpp. */
#include "platform/hostfs.h"
#include "platform/hostfs_internal.h"
#include "platform/host_internal.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"

#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace hostfs;

namespace {

// stat follows symbolic links, so a link whose target is gone counts as missing.
bool _Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

/* Normalises separators; false for a drive or a null path. */
bool _Normalise(const char* path, std::string& out)
{
    if (!path)
        return false;
    if (std::isalpha((unsigned char)path[0]) && path[1] == ':')
        return false;                        /* "C:..." has no meaning here */
    out.clear();
    for (const char* p = path; *p; ++p) {
        char c = (*p == '\\') ? '/' : *p;
        // A run of separators shrinks to one, also at the start: "\\a\\b//c" with doubled
        // backslashes becomes "/a/b/c".
        if (c == '/' && !out.empty() && out.back() == '/')
            continue;
        out.push_back(c);
    }
    return true;
}

/* Finds name in folder without regard to case; the first match wins. */
bool _Match_In_Folder(const std::string& folder, const std::string& name, std::string& found)
{
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d)
        return false;
    bool ok = false;
    while (struct dirent* e = ::readdir(d)) {
        // readdir gives names in no set order, so with both "Data" and "DATA" in the folder, a
        // search for "data" may return either.
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(d);
    return ok;
}

// The exact spelling is tried first and wins over a variant in other case; only a missing path is
// walked component by component. A path that can't be found is still returned, with the part that
// was matched corrected.
std::string _Resolve(const std::string& path, bool for_write)
{
    if (path.empty() || _Exists(path))
        return path;
    std::string base;
    std::string rest = path;
    if (rest[0] == '/') {
        // The root moves into base, or the split would begin with an empty component.
        base = "/";
        rest.erase(0, 1);
    }
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t slash = rest.find('/', start);
        // A trailing slash yields an empty last part, which is appended as it is, so the result
        // keeps its slash.
        parts.push_back(rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // A file to be written may be new, so only its folder has to exist. With no folder in the
    // path, or one that exists as spelled, nothing needs matching.
    if (for_write) {
        std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
        if (folder.empty() || _Exists(folder))
            return path;
    }
    std::string result = base;
    bool lost = false;                       /* a component was not found */
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        bool last = (i + 1 == parts.size());
        std::string next = part;
        // After the first miss the remaining components are copied unchanged, since there is no
        // folder to search. For writing, the last name keeps the caller's case: with "/data" on
        // disk, "/DATA/New.txt" becomes "/data/New.txt".
        if (!lost && !(last && for_write) && !part.empty() && part != "." && part != "..") {
            std::string candidate = result + part;
            if (!_Exists(candidate)) {
                std::string found;
                if (_Match_In_Folder(result.empty() ? std::string(".") : result, part, found))
                    next = found;
                else
                    lost = true;
            }
        }
        result += next;
        if (!last)
            result += "/";
    }
    return result;
}

}

// Returns 0 also when the file doesn't exist; -1 means a null or drive path, or a buffer too
// small. On failure a usable buffer holds an empty string.
int Host_Path(const char* path, char* out, int size, int for_write)
{
    if (!out || size < 1)
        return -1;
    out[0] = '\0';
    std::string norm;
    if (!_Normalise(path, norm))
        return -1;
    std::string mapped = _Resolve(norm, for_write != 0);
    // Equal length fails too, because the terminating zero needs a byte: 10 characters need size
    // 11.
    if ((int)mapped.size() >= size)
        return -1;
    std::memcpy(out, mapped.c_str(), mapped.size() + 1);
    return 0;
}

int Host_Access(const char* path, int mode)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return -1;
    if (::access(mapped, mode) == 0)
        return 0;
    /* A program named with ".exe" is found without it. */
    size_t n = std::strlen(mapped);
    // The shortened name is mapped afresh, as its case on disk may differ: "Tool.EXE" can find
    // "tool". A bare ".exe" is left alone.
    if (n > 4 && ::strcasecmp(mapped + n - 4, ".exe") == 0) {
        std::string plain(mapped, n - 4);
        if (Host_Path(plain.c_str(), mapped, sizeof mapped, 0) == 0 && ::access(mapped, mode) == 0)
            return 0;
    }
    return -1;
}

// Maps as for writing, so a file not yet created gets a path too. "." and ".." stay in the result,
// and links are not resolved.
int Host_Absolute_Path(const char* path, char* out, int size)
{
    char mapped[4096];
    if (!out || size < 1 || Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    std::string abs;
    if (mapped[0] == '/') {
        abs = mapped;
    } else {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd))
            return -1;
        abs = std::string(cwd) + "/" + mapped;
    }
    if ((int)abs.size() >= size)
        return -1;
    std::memcpy(out, abs.c_str(), abs.size() + 1);
    return 0;
}

long long Host_File_Mtime(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return -1;
    struct stat st;
    if (::stat(mapped, &st) != 0)
        return -1;
    return (long long)st.st_mtime;
}

namespace hostfs {

// Unlike Host_Path, leaves the buffer untouched on failure.
bool _Copy_Out(const std::string& s, char* out, int size)
{
    if (!out || size < 1 || (int)s.size() >= size)
        return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

/* The folder and the name of a mapped path. */
std::string _Folder_Of(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "/x" gives "/", "/a/b" gives "/a", and a bare "x" gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// A path ending in a slash has an empty name.
std::string _Name_Of(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}

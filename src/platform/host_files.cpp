/* Host stand-in: directory search, file copy and removal, processes. */
#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "platform/host_internal.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

namespace {

bool _Is_Directory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int _Find_Next(DOSFindRecord* rec)
{
    DIR* d = (DIR*)rec->dir;
    if (!d)
        return 1;
    while (struct dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (::fnmatch(rec->pattern, e->d_name, FNM_CASEFOLD) != 0)
            continue;
        std::string full = std::string(rec->folder) + "/" + e->d_name;
        if ((rec->want_dirs != 0) != _Is_Directory(full))
            continue;
        std::snprintf(rec->found, sizeof rec->found, "%s", e->d_name);
        rec->name = rec->found;
        return 0;
    }
    return 1;
}

int _Find_First(const char* pattern, DOSFindRecord* rec, int want_dirs)
{
    if (!rec)
        return 1;
    std::memset(rec, 0, sizeof *rec);
    rec->want_dirs = want_dirs;
    if (!pattern)
        return 1;
    std::string p = pattern;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    size_t slash = p.find_last_of('/');
    std::string folder = (slash == std::string::npos) ? "." : p.substr(0, slash + 1);
    std::string name = (slash == std::string::npos) ? p : p.substr(slash + 1);
    if (name == "*.*")                       /* Windows: every name */
        name = "*";
    if (Host_Path(folder.c_str(), rec->folder, sizeof rec->folder, 0) != 0)
        return 1;
    std::snprintf(rec->pattern, sizeof rec->pattern, "%s", name.c_str());
    rec->dir = ::opendir(rec->folder);
    if (!rec->dir)
        return 1;
    return _Find_Next(rec);
}

}

int DOSFindFirstFile(const char* pattern, DOSFindRecord* rec) { return _Find_First(pattern, rec, 0); }
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* rec) { return _Find_First(pattern, rec, 1); }
int DOSFindNext(DOSFindRecord* rec) { return rec ? _Find_Next(rec) : 1; }

void DOSFindClose(DOSFindRecord* rec)
{
    if (rec && rec->dir) {
        ::closedir((DIR*)rec->dir);
        rec->dir = nullptr;
    }
}

int KWVCopyFile(const char* from, const char* to, int flag)
{
    (void)flag;
    FILE* in = Host_Fopen(from, "rb");
    if (!in)
        return 0;
    HostReplacing replacing;
    FILE* out = Host_Open_Replacing(to, &replacing, 0);
    if (!out) {
        std::fclose(in);
        return 0;
    }
    char buffer[8192];
    size_t n;
    int failed = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, out) != n)
            failed = 1;
    if (std::ferror(in))
        failed = 1;                     /* a copy cut short is no copy */
    std::fclose(in);
    return Host_Close_Replacing(out, &replacing, failed) == 0 ? 1 : 0;
}

int KWVRemoveFile(const char* name, int flag)
{
    (void)flag;
    return Host_Remove(name) == 0 ? 0 : 1;
}


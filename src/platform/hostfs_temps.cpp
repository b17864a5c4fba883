/* File layer: temporary names beside a target. Runs make temporary files
   beside an item and temporary folders only for the annex conversion; what
   a killed run left goes when it is stale and the user's own, a folder
   only where the program makes such folders, no other user may rename in
   their folder and it holds nothing but the names the program writes. */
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

/* The name part of the temporary files and folders that stand in for the
   target named base in folder: base itself, or "" (the mark and six
   letters or digits alone) when base with the mark and the six would
   exceed the longest name the folder's file system takes. */
std::string _Temp_Base(const std::string& folder, const std::string& base)
{
    long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (name_max <= 0)
        name_max = NAME_MAX;
    return (long)(base.size() + std::strlen(HOST_TEMP_MARK) + 6) <= name_max ? base : std::string();
}

}

namespace hostfs {

/* The one template (for mkstemp and mkdtemp) of every temporary file or
   folder that stands in for the target t while it is written: beside it,
   named after it as far as the name limit allows. */
std::string _Temp_Template(const std::string& t)
{
    const std::string folder = _Folder_Of(t);
    return (folder == "/" ? std::string() : folder) + "/" + _Temp_Base(folder, _Name_Of(t)) + HOST_TEMP_MARK "XXXXXX";
}

}

namespace {

/* A temporary name of the target named base: base, the mark and six
   letters or digits, as mkstemp and mkdtemp make them. */
bool _Is_Temp_Name_Of(const std::string& name, const std::string& base)
{
    const std::string prefix = base + HOST_TEMP_MARK;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum((unsigned char)name[i]))
            return false;
    return true;
}

/* Empties the folder name in the folder parent (a descriptor) of its
   files (one level) and removes it, through its own descriptor: it is
   opened without following a link, must be the user's own (and seen, when
   given, the folder that was looked at), and each name is removed within
   it; with written, only the names it gives true for (the names the
   program writes into such a folder): a folder holding any other stays.
   A folder swapped for a link meanwhile is not entered, and no name
   outside it is touched. 0 when it is gone. */
int _Remove_Folder_At(int parent, const char* name, const struct stat* seen, bool (*written)(const char*))
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !_Own(st.st_uid)
        || (seen && (st.st_dev != seen->st_dev || st.st_ino != seen->st_ino))) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    const int listing = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr) {
        std::vector<std::string> names;
        bool foreign = false;           /* a name the program does not write */
        while (struct dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                names.push_back(e->d_name);
                foreign = foreign || (written && !written(e->d_name));
            }
        ::closedir(d);
        if (foreign) {
            ::close(fd);
            errno = ENOTEMPTY;
            return -1;                  /* not the program's folder: whole */
        }
        Host_Kill_Point("stale folder listed");
        for (const std::string& n : names)
            ::unlinkat(fd, n.c_str(), 0);
    } else if (listing >= 0) {
        ::close(listing);
    }
    ::close(fd);
    if (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
        return 0;
    return -1;
}

int _Remove_Folder(const std::string& folder)
{
    const std::string parent = _Folder_Of(folder), name = _Name_Of(folder);
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    const int removed = _Remove_Folder_At(fd, name.c_str(), nullptr, nullptr);
    ::close(fd);
    return removed;
}

/* One line for the leftovers that stay beside a target (the first of
   them named), once in a run: another user's (owner), or a name of the
   temporary shape that stays for the reason why (a folder beside an item,
   where runs make temporary files only; a stale temporary folder where
   others may rename, or with names in it the program does not write). */
void _Say_Leftovers_Stay(const std::string& first, bool others, uid_t owner, int count, const char* why)
{
    if (OTHERS_LEFTOVERS_SAID || count == 0)
        return;
    OTHERS_LEFTOVERS_SAID = true;
    char more[64] = "";
    if (count > 1)
        std::snprintf(more, sizeof more, " (und %d weitere)", count - 1);
    char line[4400];
    if (others)
        std::snprintf(line, sizeof line, "Tempor\x84re Datei %s%s bleibt: sie geh\x94rt dem Benutzer %s\n",
                      Path_Text(first.c_str()).c_str(), more, Path_Text(_User_Name(owner).c_str()).c_str());
    else
        std::snprintf(line, sizeof line, "%s%s bleibt: %s\n", Path_Text(first.c_str()).c_str(), more, why);
    std::fputs(line, stderr);
    std::fflush(stderr);
}

}

namespace hostfs {

/* Removes the stale temporary names of the target t, each looked at and
   removed within the folder's own descriptor. Only what is the user's own
   goes: in a folder other users may write a name of that shape may be
   another user's, a file or a folder of his or a link to one of the
   user's folders. Files go (folders == null); with folders, folders go
   instead, and only where no other user may rename in the folder and of
   the names folders gives true for. */
int _Remove_Stale_Temps(const std::string& t, bool (*folders)(const char*))
{
    const std::string folder = _Folder_Of(t), base = _Temp_Base(folder, _Name_Of(t));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::vector<std::string> names;
    const int listing = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr) {
        while (struct dirent* e = ::readdir(d))
            if (_Is_Temp_Name_Of(e->d_name, base))
                names.push_back(e->d_name);
        ::closedir(d);
    } else if (listing >= 0) {
        ::close(listing);
    }
    const bool folders_safe = folders && _Others_May_Not_Rename_In(fd);
    const time_t now = ::time(nullptr);
    int removed = 0, others = 0, kept = 0;
    std::string first_other, first_kept;
    uid_t other_owner = 0;
    for (const std::string& n : names) {
        struct stat st;
        if (::fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || now - st.st_mtime < HOST_STALE_TEMP_SECONDS)
            continue;                   /* gone already, or a running writer's */
        if (!_Own(st.st_uid)) {
            if (others++ == 0) {
                first_other = folder + "/" + n;
                other_owner = st.st_uid;
            }
            continue;
        }
        const bool is_folder = S_ISDIR(st.st_mode);
        if (folders && !is_folder)
            continue;                   /* no folder: none of the conversion's */
        /* beside an item runs make temporary files only: a folder (or a
           link) of that shape there is not theirs and is never emptied */
        const bool gone = is_folder ? folders_safe && _Remove_Folder_At(fd, n.c_str(), &st, folders) == 0
                        : S_ISREG(st.st_mode) && ::unlinkat(fd, n.c_str(), 0) == 0;
        if (gone)
            removed++;
        else if (kept++ == 0)
            first_kept = folder + "/" + n;
    }
    ::close(fd);
    if (others)
        _Say_Leftovers_Stay(first_other, true, other_owner, others, nullptr);
    else
        _Say_Leftovers_Stay(first_kept, false, 0, kept,
                            !folders ? "kein Rest eines Laufs dieses Programms"
                            : !folders_safe ? "im Ordner d\x81rfen andere Benutzer umbenennen"
                                            : "er enth\x84lt Namen, die das Programm nicht schreibt");
    return removed;
}

}

int Host_Remove_Stale_Temps(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return 0;
    return _Remove_Stale_Temps(_Link_Target(mapped), nullptr);
}

int Host_Remove_Stale_Temp_Folders(const char* path, bool (*written)(const char* name))
{
    char mapped[4096];
    if (!written || Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return 0;
    return _Remove_Stale_Temps(_Link_Target(mapped), written);
}

int Host_Make_Temp_Folder(const char* path, char* out, int size)
{
    char mapped[4096];
    if (!out || size < 1)
        return -1;
    out[0] = '\0';
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    std::string name = _Temp_Template(mapped);
    std::vector<char> templ(name.begin(), name.end());
    templ.push_back('\0');
    /* the user's alone (mkdtemp's 0700) until it is complete: no other
       user may put a name into it meanwhile */
    if (!::mkdtemp(templ.data()))
        return -1;
    if (!_Copy_Out(templ.data(), out, size)) {
        ::rmdir(templ.data());
        return -1;
    }
    return 0;
}

int Host_Put_Temp_Folder(const char* temp, const char* target)
{
    char from[4096], to[4096];
    if (Host_Path(temp, from, sizeof from, 0) != 0 || Host_Path(target, to, sizeof to, 1) != 0)
        return -1;
    /* the folder the run made, not a link put at its name */
    const int fd = ::open(from, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !_Own(st.st_uid)) {
        if (fd >= 0)
            ::close(fd);
        errno = EACCES;
        return -1;
    }
    /* it becomes the user's folder by the rename: the permissions of a
       folder created plainly */
    mode_t mask = ::umask(0);
    ::umask(mask);
    const bool ready = ::fchmod(fd, 0777 & ~mask) == 0;
    ::close(fd);
    return ready ? _Rename(from, to) : -1;
}

FILE* Host_Open_New_File(const char* path)
{
    char mapped[4096];
    if (!path || Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return nullptr;
    if (!FAIL_WRITES.empty() && std::strstr(mapped, FAIL_WRITES.c_str()))
        return std::fopen("/dev/full", "w");
    const int fd = ::open(mapped, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int error = errno;
        ::close(fd);
        ::unlink(mapped);
        errno = error;
    }
    return f;
}

int Host_Remove_Folder(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return -1;
    return _Remove_Folder(mapped);
}

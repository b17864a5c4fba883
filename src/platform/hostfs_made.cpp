/* File layer: the files the run made itself and holds (a temporary file
   beside a target, a file of its own in TEMP handed on by its name). They
   are written and read through the descriptor that made them, never by
   their name again, and renamed or removed only while the name still
   names them. */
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

namespace hostfs {

std::vector<MadeFile> MADE;

MadeFile* _Made(const std::string& mapped)
{
    for (MadeFile& m : MADE)
        if (m.name == mapped)
            return &m;
    return nullptr;
}

/* The descriptor of the made file goes; the file stays. */
void _Forget_Made(const std::string& mapped)
{
    for (size_t i = 0; i < MADE.size(); ++i)
        if (MADE[i].name == mapped) {
            ::close(MADE[i].fd);
            MADE.erase(MADE.begin() + (long)i);
            return;
        }
}

/* Holds the descriptor fd of the file the run has just made at mapped;
   false (fd closed) when the file cannot be looked at. */
bool _Keep_Made(const std::string& mapped, int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    _Forget_Made(mapped);               /* a name given out again after its file went */
    MADE.push_back(MadeFile{mapped, fd, st.st_dev, st.st_ino});
    return true;
}

}

namespace {

/* Whether the name of the made file still names it. */
bool _Still_Named(const MadeFile& m)
{
    struct stat st;
    return ::lstat(m.name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == m.device
           && st.st_ino == m.inode;
}

}

namespace hostfs {

/* A stream on the made file through a descriptor of its own: "w" emptied,
   "r" from its start (a description of its own, so that no stream written
   before moves where it reads). Null for any other mode. */
FILE* _Open_Made(const MadeFile& m, const char* mode)
{
    int fd = -1;
    if (std::strchr(mode, '+') || std::strchr(mode, 'a')) {
        errno = EINVAL;
        return nullptr;
    }
    if (std::strchr(mode, 'w')) {
        fd = ::fcntl(m.fd, F_DUPFD_CLOEXEC, 0);
        if (fd >= 0 && (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return nullptr;
        }
    } else {
        /* the file itself through the descriptor's entry, not its name */
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", m.fd);
        fd = ::open(self, O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_dev != m.device || st.st_ino != m.inode)) {
            ::close(fd);
            fd = -1;
        }
        if (fd < 0) {
            /* no /proc: the same description, read from its start */
            fd = ::fcntl(m.fd, F_DUPFD_CLOEXEC, 0);
            if (fd >= 0 && ::lseek(fd, 0, SEEK_SET) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    if (fd < 0)
        return nullptr;
    FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

/* Removes the made file by its name while the name still names it (else
   the name stays, whatever now stands there), and lets its descriptor go.
   0 removed. */
int _Remove_Made(const std::string& mapped)
{
    MadeFile* m = _Made(mapped);
    if (!m)
        return -1;
    const bool named = _Still_Named(*m);
    _Forget_Made(mapped);
    if (!named) {
        errno = ENOENT;
        return -1;
    }
    return ::unlink(mapped.c_str()) == 0 ? 0 : -1;
}

/* mkstemp on the template (its last six characters XXXXXX), its name
   into out. as_replacing: the file replaces a user's file by a rename and
   gets the permissions of a file created plainly, and the run keeps its
   descriptor (it lies beside the target, where other users may make
   names); otherwise it keeps mkstemp's owner-only ones and is closed (a
   file of the run's own in TEMP, which other users may list). */
int _Make_Temp_File(std::string name, char* out, int size, bool as_replacing)
{
    std::vector<char> templ(name.begin(), name.end());
    templ.push_back('\0');
    int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    if ((int)std::strlen(templ.data()) >= size) {
        ::unlink(templ.data());
        ::close(fd);
        return -1;
    }
    if (as_replacing) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        if (!_Keep_Made(templ.data(), fd)) {
            ::unlink(templ.data());
            return -1;
        }
    } else {
        ::close(fd);
    }
    std::memcpy(out, templ.data(), std::strlen(templ.data()) + 1);
    return 0;
}

}

namespace {

/* The folder of a file of the run's own: folder mapped, or the system's
   temporary folder when it is null or empty. */
bool _Own_File_Folder(const char* folder, std::string& dir)
{
    if (folder && *folder) {
        char mapped[4096];
        if (Host_Path(folder, mapped, sizeof mapped, 0) != 0)
            return false;
        dir = mapped;
    } else {
        const char* t = std::getenv("TMPDIR");
        dir = (t && *t) ? t : "/tmp";
    }
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return true;
}

}

int Host_Make_Temp_File(const char* folder, const char* prefix, char* out, int size)
{
    if (!out || size < 1)
        return -1;
    out[0] = '\0';
    std::string dir;
    if (!_Own_File_Folder(folder, dir))
        return -1;
    return _Make_Temp_File(dir + (prefix ? prefix : "") + "XXXXXX", out, size, false);
}

int Host_Make_Own_File(const char* folder, const char* prefix, const char* suffix, char* out, int size)
{
    if (!out || size < 1)
        return -1;
    out[0] = '\0';
    std::string dir;
    if (!_Own_File_Folder(folder, dir)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int refused = _Own_Files_Folder(dir);
    if (refused != 0)
        return refused;
    const std::string end = suffix ? suffix : "";
    std::string name = dir + (prefix ? prefix : "") + "XXXXXX" + end;
    if ((int)name.size() >= size) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::mkostemps(&name[0], (int)end.size(), O_CLOEXEC);
    if (fd < 0 || !_Keep_Made(name, fd))
        return -1;
    std::memcpy(out, name.c_str(), name.size() + 1);
    return 0;
}

int Host_Own_Files_Folder(const char* folder)
{
    std::string dir;
    if (!_Own_File_Folder(folder, dir)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return _Own_Files_Folder(dir);
}

void Host_Own_Folder_Refusal(int refusal, const char* folder, char* out, int size)
{
    if (!out || size < 1)
        return;
    out[0] = '\0';
    std::string dir;
    if (!_Own_File_Folder(folder, dir))
        return;
    if (dir.size() > 1)
        dir.pop_back();                 /* the slash added for the names in it */
    struct stat st;
    const std::string shown = Path_Text(dir.c_str());
    if (refusal == HOST_OWN_FOLDER_OTHERS && ::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)
        && !_Own(st.st_uid) && st.st_uid != 0)
        std::snprintf(out, size, "die Verkn\x81pfung %s geh\x94rt dem Benutzer %s", shown.c_str(),
                      Path_Text(_User_Name(st.st_uid).c_str()).c_str());
    else if (refusal == HOST_OWN_FOLDER_OTHERS && ::stat(dir.c_str(), &st) == 0)
        std::snprintf(out, size, "der Ordner %s geh\x94rt dem Benutzer %s", shown.c_str(),
                      Path_Text(_User_Name(st.st_uid).c_str()).c_str());
    else if (refusal == HOST_OWN_FOLDER_OPEN)
        std::snprintf(out, size, "im Ordner %s d\x81rfen andere Benutzer Dateien umbenennen und entfernen "
                      "(ohne Sticky-Bit)", shown.c_str());
}

FILE* Host_Open_Own_File(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return nullptr;
    /* only through the descriptor that made it: whatever stands at its
       name now (a link put there, another file) is not opened */
    const MadeFile* m = _Made(mapped);
    if (!m) {
        errno = EBADF;
        return nullptr;
    }
    return _Open_Made(*m, "wb");
}

void Host_Release_Own_File(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) == 0)
        _Forget_Made(mapped);
}

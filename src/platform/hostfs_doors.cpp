/* File layer: the doors by name. The read door opens a regular file only,
   never waiting and through no other user's link; the plain doors for
   writing, removing and renaming (Host_Fopen, Host_Remove, Host_Rename)
   are not for names another user may reach and refuse his objects there;
   the answer file of a started program, the mark's new file and removal,
   and a memory stream. */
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

/* rename(2) with the faults tests ask for; 0 renamed. */
int _Rename(const char* from, const char* to)
{
    if (!FAIL_RENAMES.empty() && std::strstr(to, FAIL_RENAMES.c_str()))
        return -1;
    return std::rename(from, to) == 0 ? 0 : -1;
}

/* Host_Open_Regular on a mapped path whose links have been followed (a
   link still standing there is not opened). */
FILE* _Open_Regular(const char* mapped, const char* mode, int* why)
{
    int reason = HOST_READ_OPENED;
    /* O_NONBLOCK: the open of a pipe returns at once; what it opened is
       looked at before a byte is read */
    const int fd = ::open(mapped, (std::strchr(mode, '+') ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY
                                  | O_NOFOLLOW);
    FILE* f = nullptr;
    struct stat st;
    if (fd < 0) {
        /* what stands there decides, also where it may not be opened */
        const int error = errno;
        reason = error == ENOENT || error == ENOTDIR ? HOST_READ_MISSING : HOST_READ_DENIED;
        if (reason == HOST_READ_DENIED && ::stat(mapped, &st) == 0 && !S_ISREG(st.st_mode))
            reason = S_ISDIR(st.st_mode) ? HOST_READ_FOLDER : HOST_READ_NOT_A_FILE;
        errno = error;
    } else if (::fstat(fd, &st) != 0) {
        reason = HOST_READ_DENIED;
    } else if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? HOST_READ_FOLDER : HOST_READ_NOT_A_FILE;
    } else {
        /* a regular file reads as it would without the flag; cleared all the same */
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 || !(f = ::fdopen(fd, mode)))
            reason = HOST_READ_DENIED;
    }
    if (!f && fd >= 0) {
        const int error = errno;
        ::close(fd);
        errno = reason == HOST_READ_FOLDER ? EISDIR : reason == HOST_READ_NOT_A_FILE ? ENODEV : error;
    }
    if (why)
        *why = reason;
    return f;
}

}

FILE* Host_Open_Regular(const char* path, const char* mode, int* why)
{
    char mapped[4096];
    if (why)
        *why = HOST_READ_MISSING;
    if (!path || !mode || Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return nullptr;
    if (const MadeFile* m = _Made(mapped)) {
        FILE* f = _Open_Made(*m, mode);
        if (why)
            *why = f ? HOST_READ_OPENED : HOST_READ_DENIED;
        return f;
    }
    /* beside the item another user may put his link at the name: the file
       behind it may be any the user may read, and what is read goes into
       a list others may read */
    std::string others;
    const std::string t = _Link_Target(mapped, &others);
    if (!others.empty()) {
        if (why)
            *why = HOST_READ_OTHERS_LINK;
        errno = ELOOP;
        return nullptr;
    }
    Host_Kill_Point("read looked at");
    FILE* f = _Open_Regular(t.c_str(), mode, why);
    /* a folder of his on the way may have become his link meanwhile: the
       file opened is read only when the way, looked at again, holds no
       link of his and still leads to it */
    struct stat now, opened;
    if (f && !(_Link_Target(mapped, &others) == t && others.empty() && ::stat(t.c_str(), &now) == 0
               && ::fstat(::fileno(f), &opened) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)) {
        std::fclose(f);
        if (why)
            *why = HOST_READ_OTHERS_LINK;
        errno = ELOOP;
        return nullptr;
    }
    return f;
}

FILE* Host_Fopen(const char* path, const char* mode)
{
    if (!path || !mode)
        return nullptr;
    bool write = std::strchr(mode, 'w') || std::strchr(mode, 'a');
    if (!write)
        return Host_Open_Regular(path, mode, nullptr);
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, write) != 0)
        return nullptr;
    if (write && !FAIL_WRITES.empty() && std::strstr(mapped, FAIL_WRITES.c_str()))
        return std::fopen("/dev/full", "w");
    if (const MadeFile* m = _Made(mapped))
        return _Open_Made(*m, mode);
    /* a name the run did not make is written only where no other user's
       link stands on the way and no other user's file stands at it */
    if (!_Plain_Name_Is_Own(mapped, true))
        return nullptr;
    return std::fopen(mapped, mode);
}

int Host_Remove(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return -1;
    if (_Made(mapped))
        return _Remove_Made(mapped);
    if (!_Plain_Name_Is_Own(mapped, false))
        return -1;
    return std::remove(mapped) == 0 ? 0 : -1;
}

int Host_Rename(const char* from, const char* to)
{
    char a[4096], b[4096];
    if (Host_Path(from, a, sizeof a, 0) != 0 || Host_Path(to, b, sizeof b, 1) != 0)
        return -1;
    if (!_Plain_Name_Is_Own(a, false) || !_Plain_Name_Is_Own(b, false))
        return -1;
    return _Rename(a, b);
}

long long Host_Request_Stamp(void)
{
    /* the coarse clock is the one the kernel stamps a file's times with: a
       file written after this call never carries an earlier time */
    struct timespec now;
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0 && ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return 0;
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

FILE* Host_Open_Answer_File(const char* path, long long since)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return nullptr;
    /* a link is not followed and a pipe not waited for; what is opened is
       then judged by the file itself, not by its name */
    int fd = ::open(mapped, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    long long written = 0;
    bool taken = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    if (taken) {
        written = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        taken = written >= since;
    }
    FILE* file = taken ? ::fdopen(fd, "r") : nullptr;
    if (file == nullptr)
        ::close(fd);
    return file;
}

int Host_Object_At(const char* path)
{
    char mapped[4096];
    struct stat st;
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0 || ::lstat(mapped, &st) != 0)
        return HOST_NO_OBJECT;
    return S_ISREG(st.st_mode) ? HOST_REGULAR_FILE : S_ISLNK(st.st_mode) ? HOST_LINK_OBJECT
         : S_ISDIR(st.st_mode) ? HOST_FOLDER_OBJECT : HOST_OTHER_OBJECT;
}

int Host_Create_New_File(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0) {
        errno = ENAMETOOLONG;
        return -1;
    }
    /* O_EXCL makes it new and takes no link of its name, dangling or not */
    mode_t mask = ::umask(0);
    ::umask(mask);
    const int fd = ::open(mapped, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666 & ~mask);
    if (fd < 0)
        return -1;
    int synced = _Sync_Fd(fd, mapped);
    if (::close(fd) != 0)
        synced = -1;
    if (synced != 0 || Host_Sync_Folder_Of(mapped) != 0)
        return -2;
    return 0;
}

int Host_Remove_Regular_File(const char* path)
{
    char mapped[4096];
    struct stat st;
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    if (::lstat(mapped, &st) != 0)
        return errno == ENOENT ? 0 : -1;
    if (!S_ISREG(st.st_mode))
        return 1;
    if (::unlink(mapped) != 0)
        return errno == ENOENT ? 0 : -1;
    Host_Sync_Folder_Of(mapped);
    return 0;
}

FILE* Host_Memory_Stream(char** buffer, size_t* size)
{
    if (!buffer || !size)
        return nullptr;
    *buffer = nullptr;
    *size = 0;
    return ::open_memstream(buffer, size);
}

/* File layer: replacing a file safely, through a temporary file of the
   run's own beside it that takes the target's place by a rename once it is
   complete and on the disk, and discarding a file the run may replace. */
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

/* Why nothing can be written into folder: ENOENT when it is not there,
   ENOTDIR when it is no folder, else EACCES (it is write-protected). */
int _Folder_Error(const std::string& folder)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0)
        return errno == ENOTDIR ? ENOTDIR : errno == ENOENT ? ENOENT : EACCES;
    return S_ISDIR(st.st_mode) ? EACCES : ENOTDIR;
}

}

int Host_Begin_Replace(const char* path, char* target, int target_size, char* temp, int temp_size)
{
    if (temp && temp_size > 0)
        temp[0] = '\0';
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    std::string others;
    std::string t = _Link_Target(mapped, &others);
    if (!others.empty()) {
        errno = ELOOP;                  /* another user's link: not followed */
        return -1;
    }
    if (int why = _May_Replace(t)) {
        errno = why == HOST_IS_FOLDER ? EISDIR : why == HOST_FOLDER_READ_ONLY ? _Folder_Error(_Folder_Of(t))
              : why == HOST_NOT_A_FILE ? ENODEV : why == HOST_OTHERS_FILE ? EPERM : EACCES;
        return -1;
    }
    _Remove_Stale_Temps(t, nullptr);
    if (!_Copy_Out(t, target, target_size))
        return -1;
    if (!temp || temp_size < 1)
        return -1;
    return _Make_Temp_File(_Temp_Template(t), temp, temp_size, true);
}

namespace {

/* Removes a temporary file the run made while its name still names it;
   a name the run does not hold stays, whatever stands there. */
void _Discard_Temp(const char* temp)
{
    if (_Made(temp))
        _Remove_Made(temp);
}

}

int Host_End_Replace(const char* temp, const char* target)
{
    if (!temp || !target)
        return -1;
    /* only the file the run made, through the descriptor that made it:
       what another user may have put at its name meanwhile is not renamed
       onto the target, and a name the run did not make (or no longer
       holds) is taken for none */
    const MadeFile* m = _Made(temp);
    if (!m) {
        errno = EBADF;
        return -1;
    }
    const int fd = ::fcntl(m->fd, F_DUPFD_CLOEXEC, 0);
    struct stat own;
    if (fd < 0 || ::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        _Remove_Made(temp);
        errno = EACCES;
        return -1;
    }
    /* the mode (and owner) of the file replaced go on only from a file of
       the user's own: another user's file at the name (his 0666 one) would
       hand him the user's new file; the new file then has the mode it was
       made with, that of a plain new file */
    struct stat st;
    if (::stat(target, &st) == 0 && S_ISREG(st.st_mode) && _Own(st.st_uid)) {
        if (::fchmod(fd, st.st_mode & 07777) != 0) {
            ::close(fd);
            _Discard_Temp(temp);
            return -1;
        }
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            /* the file then belongs to the one who saved it */
        }
    }
    /* the bytes (and the mode) reach the disk before the name does: after
       a power loss the target is the old file or the new one, never an
       empty or cut one; the folder's sync makes the new name itself last */
    int synced = _Sync_Fd(fd, temp);
    if (::close(fd) != 0)
        synced = -1;
    struct stat named;
    const bool still = ::lstat(temp, &named) == 0 && S_ISREG(named.st_mode) && named.st_dev == own.st_dev
                       && named.st_ino == own.st_ino;
    if (!still) {
        _Forget_Made(temp);             /* whatever stands there now stays */
        errno = EACCES;
        return -1;
    }
    if (synced != 0 || _Rename(temp, target) != 0) {
        const int error = errno;
        _Discard_Temp(temp);
        errno = error;
        return -1;
    }
    _Forget_Made(temp);
    if (Host_Sync_Folder_Of(target) != 0)
        return -2;                      /* replaced, but not known to be on the disk (errno says why) */
    return 0;
}

namespace {

/* Copies the file named from into the stream to; false when it cannot be
   read whole. A missing file counts as empty. A write error stays on the
   stream for the close to find. */
bool _Copy_Old_Content(const char* from, FILE* to)
{
    int why = HOST_READ_OPENED;
    FILE* in = _Open_Regular(from, "rb", &why);
    if (!in)
        return why == HOST_READ_MISSING;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, to) != n)
            break;
    bool ok = !std::ferror(in);
    std::fclose(in);
    return ok;
}

}

FILE* Host_Open_Replacing(const char* path, HostReplacing* r, int keep_old_content)
{
    if (!r)
        return nullptr;
    r->target[0] = '\0';
    if (Host_Begin_Replace(path, r->target, sizeof r->target, r->temp, sizeof r->temp) != 0)
        return nullptr;                 /* nothing was made (temp stays empty) */
    FILE* f = Host_Fopen(r->temp, "wb");
    if (f && keep_old_content && !_Copy_Old_Content(r->target, f)) {
        std::fclose(f);
        f = nullptr;
    }
    if (!f) {
        _Discard_Temp(r->temp);
        r->temp[0] = '\0';
    }
    return f;
}

int Host_Close_Replacing(FILE* f, HostReplacing* r, int failed)
{
    if (!f) {
        failed = 1;
    } else {
        if (std::fflush(f) != 0 || std::ferror(f))
            failed = 1;
        if (std::fclose(f) != 0)
            failed = 1;
    }
    if (!r)
        return -1;
    if (!r->temp[0])
        failed = 1;
    if (failed) {
        if (r->temp[0])
            _Discard_Temp(r->temp);
    } else {
        const int replaced = Host_End_Replace(r->temp, r->target);
        r->temp[0] = '\0';
        return replaced;                /* a failure has removed the temporary file */
    }
    r->temp[0] = '\0';
    return failed ? -1 : 0;
}

int Host_Discard_File(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    struct stat st;
    if (::lstat(mapped, &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return HOST_IS_FOLDER;
    const bool link = S_ISLNK(st.st_mode);
    std::string others;
    std::string t = _Link_Target(mapped, &others);
    if (!others.empty())
        return HOST_OTHERS_LINK;        /* neither removed nor followed: it is his */
    if (int why = _May_Replace(t))
        return why;
    /* one another run removed meanwhile is gone as asked */
    Host_Kill_Point("discarding");
    if (!link)
        return ::unlink(t.c_str()) == 0 || errno == ENOENT ? 0 : -1;
    if (::lstat(t.c_str(), &st) != 0)
        return 0;                       /* a link that points nowhere */
    if (!_Folder_Writable(_Folder_Of(mapped)))
        return HOST_FOLDER_READ_ONLY;   /* the link's own folder */
    return ::unlink(mapped) == 0 || errno == ENOENT ? 0 : -1;
}

/* File layer: syncing a file or a folder to the disk, and the answers
   tests let a folder's sync give. */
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

/* The answer a test gives the sync of a folder (KWV_SYNC_FAULT, see
   hostfs.h): its errno value when fd is the folder named there or a folder
   within it, else 0. */
int _Sync_Fault(int fd, const char* mapped)
{
    const char* fault = KWVGetEnv("KWV_SYNC_FAULT");
    const char* colon = fault ? std::strchr(fault, ':') : nullptr;
    struct stat st;
    if (!colon || ::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    const std::string name(fault, colon - fault);
    const int error = name == "EIO" ? EIO : name == "EINVAL" ? EINVAL : name == "ENOTSUP" ? ENOTSUP : 0;
    char top[PATH_MAX], folder[PATH_MAX];
    if (error == 0 || !::realpath(colon + 1, top) || !::realpath(mapped, folder))
        return 0;
    const size_t n = std::strlen(top);
    const bool within = std::strncmp(folder, top, n) == 0 && (folder[n] == '\0' || folder[n] == '/' || n == 1);
    return within ? error : 0;
}

}

namespace hostfs {

/* fsync of the open file or folder fd that mapped names; 0 when its
   content (a folder: its names) is on the disk. A file system that does
   not sync folders answers EINVAL or ENOTSUP: its names stand where a
   rename put them, and that is no failure. errno says why otherwise. */
int _Sync_Fd(int fd, const char* mapped)
{
    if (!FAIL_SYNCS.empty() && std::strstr(mapped, FAIL_SYNCS.c_str())) {
        errno = EIO;
        return -1;
    }
    const int fault = _Sync_Fault(fd, mapped);
    if (fault == 0 && ::fsync(fd) == 0)
        return 0;
    const int error = fault != 0 ? fault : errno;
    struct stat st;
    if ((error == EINVAL || error == ENOTSUP) && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    errno = error;
    return -1;
}

}

int Host_Sync(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return -1;
    /* never waits: a pipe of that name is opened and synced at once */
    int fd = ::open(mapped, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    int result = _Sync_Fd(fd, mapped);
    const int error = errno;
    if (::close(fd) != 0 && result == 0)
        result = -1;
    else
        errno = error;
    return result;
}

int Host_Sync_Folder_Of(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    const std::string folder = _Folder_Of(mapped);
    return Host_Sync(folder.empty() ? "." : folder.c_str());
}

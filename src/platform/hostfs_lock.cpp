/* File layer: the lock of an item's folder that holds the runs of its
   items apart while they change the mark and the file it warns of. */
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

/* Whether the lock on the folder that fd is open on is held by a process
   of another user: its holder as the kernel lists it (/proc/locks, device
   numbers in hex), and that process's user. Unknown (no such list, a
   holder in another pid namespace) counts as no. */
static bool _Lock_Held_By_Other_User(int fd)
{
    struct stat folder;
    FILE* locks = ::fstat(fd, &folder) == 0 ? std::fopen("/proc/locks", "r") : nullptr;
    if (!locks)
        return false;
    bool other = false;
    char line[256];
    while (!other && std::fgets(line, sizeof line, locks)) {
        char kind[16];
        long pid = 0;
        unsigned int dev_major = 0, dev_minor = 0;
        unsigned long long inode = 0;
        /* "1: FLOCK  ADVISORY  WRITE 4711 08:01:1234 0 EOF"; a waiter's line
           has "->" before its kind and is passed over */
        if (std::sscanf(line, "%*d: %15s %*s %*s %ld %x:%x:%llu", kind, &pid, &dev_major, &dev_minor, &inode) != 5
            || std::strcmp(kind, "FLOCK") != 0 || inode != (unsigned long long)folder.st_ino
            || dev_major != major(folder.st_dev) || dev_minor != minor(folder.st_dev))
            continue;
        struct stat holder;
        const std::string proc = "/proc/" + std::to_string(pid);
        other = ::stat(proc.c_str(), &holder) == 0 && holder.st_uid != ::geteuid();
    }
    std::fclose(locks);
    return other;
}

namespace hostfs {

/* How long a run waits for a folder's lock, in milliseconds (tests make it
   shorter). */
int LOCK_WAIT_MS = HOST_LOCK_WAIT_SECONDS * 1000;

}

int Host_Lock_Folder_Of(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    const std::string folder = _Folder_Of(mapped);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    /* a holder stopped in its few locked steps (Ctrl-Z, a debugger) must
       not hold this run for good, nor keep an ending signal from ending it */
    struct timespec start;
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const char* why = nullptr;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return -1;                  /* a file system that takes no lock */
        }
        if (kwv::Terminate_Pending()) {
            why = "das Programm soll enden";
            break;
        }
        struct timespec now;
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const long long waited = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (waited >= LOCK_WAIT_MS) {
            /* anyone who may read the folder can take its lock: one held
               by another user is said as such, not as a run of the item */
            why = _Lock_Held_By_Other_User(fd) ? "sie wird von einem anderen Benutzer gehalten"
                                               : "ein anderer Lauf gibt sie nicht frei";
            break;
        }
        struct timespec pause = {0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    ::close(fd);
    char line[4400];
    std::snprintf(line, sizeof line, "Sperre des Ordners %s nicht erhalten: %s; weiter ohne Sperre\n",
                  Path_Text(folder.c_str()).c_str(), why);
    std::fputs(line, stderr);
    std::fflush(stderr);
    return HOST_LOCK_NOT_TAKEN;
}

void Host_Unlock_Folder(int handle)
{
    if (handle >= 0)
        ::close(handle);                /* the lock goes with the last descriptor */
}

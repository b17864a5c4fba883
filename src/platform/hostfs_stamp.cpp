/* File layer: which file a name or a stream reads, to tell afterwards
   whether a name still names the bytes a run read or wrote. */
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

// Reduces stat results to plain records that can be compared later: device and inode say which
// file it is, and the stamps add size and modification time. A name is mapped and then followed
// through links to its target, while a stream is asked through its descriptor and so still
// describes the file it opened after a rename gives the name to another.
bool Host_File_Id(const char* path, HostFileId* id)
{
    char mapped[4096];
    struct stat st;
    // On failure id keeps its old contents, whereas the stamp functions reset theirs first.
    if (!id || Host_Path(path, mapped, sizeof mapped, 0) != 0 || ::stat(mapped, &st) != 0)
        return false;
    id->device = (unsigned long long)st.st_dev;
    id->inode = (unsigned long long)st.st_ino;
    return true;
}

namespace {

void _Stamp_Of(const struct stat& st, HostFileStamp* stamp)
{
    stamp->exists = true;
    stamp->device = (unsigned long long)st.st_dev;
    stamp->inode = (unsigned long long)st.st_ino;
    stamp->size = (long long)st.st_size;
    stamp->mtime_sec = (long long)st.st_mtim.tv_sec;
    // Tells apart two writes of equal size within one second, where the file system keeps finer
    // times.
    stamp->mtime_nsec = (long long)st.st_mtim.tv_nsec;
}

}

bool Host_Stream_Stamp(FILE* f, HostFileStamp* stamp)
{
    struct stat st;
    if (!stamp)
        return false;
    *stamp = HostFileStamp();
    // fstat does not count bytes still in the stream's buffer, so a writer must flush before the
    // size is complete.
    if (!f || ::fstat(::fileno(f), &st) != 0)
        return false;
    _Stamp_Of(st, stamp);
    return true;
}

void Host_File_Stamp(const char* path, HostFileStamp* stamp)
{
    char mapped[4096];
    struct stat st;
    if (!stamp)
        return;
    *stamp = HostFileStamp();
    // A failed mapping and a failed stat look alike to the caller: both leave the default stamp.
    if (Host_Path(path, mapped, sizeof mapped, 0) == 0 && ::stat(mapped, &st) == 0)
        _Stamp_Of(st, stamp);
}

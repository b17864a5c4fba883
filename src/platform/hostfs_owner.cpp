/* File layer: the owner rule, in one place. Where other users may add
   names (the item's folder, TEMP) the run reads, writes, keeps a mode from
   and removes only what is the user's own: a link is followed only when it
   is the user's or the administrator's, and only along a way on which no
   other user's link stands; another user's file is not taken for the
   user's; a folder another user may rename in holds no name the run may
   take for its own. Every door of the layer asks here. */
#include "platform/hostfs.h"
#include "platform/hostfs_internal.h"
#include "platform/host_internal.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"

#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <limits.h>
#include <grp.h>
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

unsigned int Host_User_Id(void)
{
    return USER_ID >= 0 ? (unsigned int)USER_ID : (unsigned int)::geteuid();
}

namespace hostfs {

/* The user's own object, for the rules of a folder other users may write. */
bool _Own(uid_t uid)
{
    return uid == (uid_t)Host_User_Id();
}

/* The login name of the user uid, or the number where the system knows
   no name for it. */
std::string _User_Name(uid_t uid)
{
    struct passwd entry, *found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return std::to_string((unsigned long)uid);
}

/* The owner rule of the plain doors (Host_Fopen for writing, Host_Remove,
   Host_Rename) on a name the run did not make: what stands at the mapped
   name must be the user's own or the administrator's (or nothing), and for
   a write (followed) no other user's link may stand on the way and the
   file it reaches must be the user's own, the administrator's or none.
   false (errno EPERM, ELOOP for another user's link) otherwise: such a
   name beside an item goes through the doors of Host_Begin_Replace,
   Host_Discard_File and their kind. */
bool _Plain_Name_Is_Own(const char* mapped, bool followed)
{
    struct stat st;
    if (!followed) {
        if (::lstat(mapped, &st) == 0 && !_Own(st.st_uid) && st.st_uid != 0) {
            errno = EPERM;
            return false;
        }
        return true;
    }
    std::string others;
    const std::string t = _Link_Target(mapped, &others);
    if (!others.empty()) {
        errno = ELOOP;
        return false;
    }
    if (::stat(t.c_str(), &st) == 0 && !_Own(st.st_uid) && st.st_uid != 0) {
        errno = EPERM;
        return false;
    }
    return true;
}

/* Whether the folder dir may hold files of the run's own that are handed
   on by their name: 0 yes, HOST_OWN_FOLDER_OTHERS or HOST_OWN_FOLDER_OPEN,
   -1 when it cannot be looked at (errno ENOENT, ENOTDIR, EACCES). The
   sticky bit keeps other users from renaming or removing the user's names,
   but not the folder's owner: only the user's own folder or a sticky one
   of the administrator's will do. */
int _Own_Files_Folder(const std::string& dir)
{
    struct stat st;
    /* a link of another user's at its name: he may point it elsewhere
       once the names in it are handed on */
    const std::string name = dir.size() > 1 && dir.back() == '/' ? dir.substr(0, dir.size() - 1) : dir;
    if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && !_Own(st.st_uid) && st.st_uid != 0)
        return HOST_OWN_FOLDER_OTHERS;
    if (::stat(dir.c_str(), &st) != 0)
        return -1;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return -1;
    }
    if (_Own(st.st_uid))
        return 0;
    if (st.st_uid != 0)
        return HOST_OWN_FOLDER_OTHERS;
    if ((st.st_mode & 022) != 0 && (st.st_mode & S_ISVTX) == 0)
        return HOST_OWN_FOLDER_OPEN;
    return 0;
}

}

namespace {

/* Whether the link at uid may be followed: the user's own or the
   administrator's, as the kernel follows links in a sticky folder. */
bool _Trusted_Link_Owner(uid_t uid)
{
    return _Own(uid) || uid == 0;
}

/* The first link of another user's that the kernel meets on the folders of
   the way rel (the text of a link of the user's own), taken from the
   folder base where rel is relative: "" when there is none. A folder on
   that way may be another user's, who may put his link in its place (to a
   folder of the user's) once it is his; a link of the user's own or of the
   administrator's on the way is followed and its own way looked at too.
   The last name of rel is left to the caller, who judges it as a name. */
std::string _Others_Link_Along(const std::string& base, const std::string& rel, int depth)
{
    if (depth > 40 || rel.empty())
        return std::string();           /* the kernel refuses such a way itself */
    std::string at = rel[0] == '/' || base == "/" ? std::string("/") : base.empty() ? std::string() : base + "/";
    size_t start = 0;
    for (;;) {
        const size_t slash = rel.find('/', start);
        if (slash == std::string::npos)
            return std::string();
        const std::string part = rel.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".")
            continue;
        const std::string p = at + part;
        struct stat st;
        if (part != ".." && ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            if (!_Trusted_Link_Owner(st.st_uid))
                return p;
            char link[4096];
            const ssize_t n = ::readlink(p.c_str(), link, sizeof link - 1);
            if (n > 0) {
                link[n] = '\0';
                const std::string folder = at.size() > 1 ? at.substr(0, at.size() - 1) : at;
                const std::string inner = _Others_Link_Along(folder, std::string(link) + "/.", depth + 1);
                if (!inner.empty())
                    return inner;
            }
        }
        at = p + "/";
    }
}

}

namespace hostfs {

/* The last target of the symbolic links that path names (a link that
   points nowhere gives the file it would point to); path itself when it is
   no link. Only a link of the user's own or of the administrator's is
   followed, as the kernel follows links in a sticky folder: one that
   another user put there (he may put one wherever he may write) is where
   it ends, and its path goes into *others (may be null). Each link is read
   through a descriptor of its own: what is judged is what is followed. */
std::string _Link_Target(const std::string& path, std::string* others)
{
    std::string p = path;
    if (others)
        others->clear();
    for (int depth = 0; depth < 40; ++depth) {   /* the kernel's own limit */
        const int fd = ::open(p.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return p;
        struct stat st;
        char link[4096];
        ssize_t n = -1;
        const bool is_link = ::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode);
        const bool trusted = is_link && _Trusted_Link_Owner(st.st_uid);
        if (trusted)
            n = ::readlinkat(fd, "", link, sizeof link - 1);
        ::close(fd);
        if (is_link && !trusted && others)
            *others = p;
        if (n < 0)
            return p;
        link[n] = '\0';
        size_t slash = p.find_last_of('/');
        /* another user's link on the folders of the way ends the chain as
           one at the name does: nothing behind it is followed */
        const std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash == 0 ? 1 : slash);
        const std::string along = _Others_Link_Along(folder, link, 0);
        if (!along.empty()) {
            if (others)
                *others = along;
            return p;
        }
        p = (link[0] == '/' || slash == std::string::npos) ? std::string(link) : p.substr(0, slash + 1) + link;
    }
    return p;
}

/* Whether names may be added to the folder and removed from it; its mode
   bits count as well (see _May_Replace). */
bool _Folder_Writable(const std::string& folder)
{
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0222) != 0
           && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}

namespace {

/* Whether the sticky bit of folder keeps the user from renaming over or
   removing the names of others in it: a folder not his own, and the user
   is not the administrator, whom the kernel lets do so. */
bool _Sticky_For_User(const std::string& folder)
{
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) != 0 && !_Own(st.st_uid)
           && Host_User_Id() != 0;
}

}

namespace hostfs {

/* Host_May_Replace for the file t that links have been followed to. The
   mode bits are looked at besides access(2), which answers yes to the
   administrator whatever they say. */
int _May_Replace(const std::string& t)
{
    struct stat st;
    if (::stat(t.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return HOST_IS_FOLDER;
        if (!S_ISREG(st.st_mode))
            return HOST_NOT_A_FILE;
        const bool read_only = (st.st_mode & 0222) == 0 || ::access(t.c_str(), W_OK) != 0;
        /* another user's file the run may not replace is his, not the
           user's old one: a sticky folder keeps it from being renamed over */
        if (!_Own(st.st_uid) && (read_only || _Sticky_For_User(_Folder_Of(t))))
            return HOST_OTHERS_FILE;
        if (read_only)
            return HOST_FILE_READ_ONLY;
    }
    return _Folder_Writable(_Folder_Of(t)) ? HOST_MAY_REPLACE : HOST_FOLDER_READ_ONLY;
}

/* Whether the group gid is the user's private group: named as the user,
   with no other member listed (the usual group of a user whose umask is
   002, in which no other user is). */
static bool _Group_Is_The_Users_Own(gid_t gid)
{
    struct group entry, *found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(gid, &entry, buffer, sizeof buffer, &found) != 0 || !found || !found->gr_name)
        return false;
    const std::string user = _User_Name((uid_t)Host_User_Id());
    if (user != found->gr_name)
        return false;
    for (char** member = found->gr_mem; member && *member; ++member)
        if (user != *member)
            return false;
    return true;
}

/* Whether no other user may rename or remove names in the folder that fd
   is open on: it is the user's own or the administrator's, and writable
   by no other user (its group's write counts only for a group other than
   the user's private one) or sticky. Only there is a folder of the
   temporary shape surely one the program made, not one of the user's that
   another user renamed to that shape (a rename keeps its times, so it is
   stale at once). */
bool _Others_May_Not_Rename_In(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !(_Own(st.st_uid) || st.st_uid == 0))
        return false;
    if ((st.st_mode & S_ISVTX) != 0)
        return true;
    return (st.st_mode & 002) == 0 && ((st.st_mode & 020) == 0 || _Group_Is_The_Users_Own(st.st_gid));
}

}

int Host_May_Replace(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return HOST_FOLDER_READ_ONLY;
    std::string others;
    const std::string t = _Link_Target(mapped, &others);
    return others.empty() ? _May_Replace(t) : HOST_OTHERS_LINK;
}

bool Host_Others_Link_Text(const char* path, char* out, int size)
{
    char mapped[4096];
    std::string others;
    struct stat st;
    if (!out || size < 1 || Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return false;
    const std::string t = _Link_Target(mapped, &others);
    if (others.empty()) {
        /* his file where the run may not replace it */
        if (_May_Replace(t) != HOST_OTHERS_FILE || ::stat(t.c_str(), &st) != 0)
            return false;
        std::snprintf(out, size, "%s geh\x94rt dem Benutzer %s", Path_Text(t.c_str()).c_str(),
                      Path_Text(_User_Name(st.st_uid).c_str()).c_str());
        return true;
    }
    if (::lstat(others.c_str(), &st) != 0)
        return false;
    std::snprintf(out, size, "die Verkn\x81pfung %s geh\x94rt dem Benutzer %s, sie wird nicht verfolgt",
                  Path_Text(others.c_str()).c_str(), Path_Text(_User_Name(st.st_uid).c_str()).c_str());
    return true;
}

bool Host_Link_Target(const char* path, char* out, int size)
{
    char mapped[4096];
    struct stat st;
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0 || ::lstat(mapped, &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    return _Copy_Out(_Link_Target(mapped), out, size);
}

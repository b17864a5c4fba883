/* File layer: Windows paths of the program mapped onto the Linux file
   system. */
#include "platform/hostfs.h"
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

namespace {

/* Fragments of the faults tests ask for; empty = none. */
std::string FAIL_WRITES, FAIL_RENAMES, FAIL_SYNCS;
/* What a test runs at a kill point in place of the kill. */
std::string POINT_NAME;
void (*POINT_CALL)(void) = nullptr;
/* The user a test lets the run be (kwvtest::Set_User_Id); -1: the run's own. */
long long USER_ID = -1;
/* Whether the run has said already that another user's leftovers stay. */
bool OTHERS_LEFTOVERS_SAID = false;

/* A file the run made itself (mkstemp beside a target, mkstemps in TEMP)
   and holds open: it is written and read through the descriptor that made
   it, never opened by its name again, and its name is renamed or removed
   only while it still names that file. In a folder another user may write
   he can put anything at the name meanwhile (a link to a file of the
   user's, his own file to be renamed onto the item). */
struct MadeFile {
    std::string name;           /* mapped */
    int fd;
    dev_t device;
    ino_t inode;
};
std::vector<MadeFile> MADE;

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
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(d);
    return ok;
}

std::string _Resolve(const std::string& path, bool for_write)
{
    if (path.empty() || _Exists(path))
        return path;
    std::string base;
    std::string rest = path;
    if (rest[0] == '/') {
        base = "/";
        rest.erase(0, 1);
    }
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t slash = rest.find('/', start);
        parts.push_back(rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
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

int Host_Path(const char* path, char* out, int size, int for_write)
{
    if (!out || size < 1)
        return -1;
    out[0] = '\0';
    std::string norm;
    if (!_Normalise(path, norm))
        return -1;
    std::string mapped = _Resolve(norm, for_write != 0);
    if ((int)mapped.size() >= size)
        return -1;
    std::memcpy(out, mapped.c_str(), mapped.size() + 1);
    return 0;
}

unsigned int Host_User_Id(void)
{
    return USER_ID >= 0 ? (unsigned int)USER_ID : (unsigned int)::geteuid();
}

namespace {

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

/* Whether the name of the made file still names it. */
bool _Still_Named(const MadeFile& m)
{
    struct stat st;
    return ::lstat(m.name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == m.device
           && st.st_ino == m.inode;
}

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

}

namespace {

std::string _Link_Target(const std::string& path, std::string* others = nullptr);

/* rename(2) with the faults tests ask for; 0 renamed. */
int _Rename(const char* from, const char* to)
{
    if (!FAIL_RENAMES.empty() && std::strstr(to, FAIL_RENAMES.c_str()))
        return -1;
    return std::rename(from, to) == 0 ? 0 : -1;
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
    return _Open_Regular(t.c_str(), mode, why);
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

int Host_Access(const char* path, int mode)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return -1;
    if (::access(mapped, mode) == 0)
        return 0;
    /* A program named with ".exe" is found without it. */
    size_t n = std::strlen(mapped);
    if (n > 4 && ::strcasecmp(mapped + n - 4, ".exe") == 0) {
        std::string plain(mapped, n - 4);
        if (Host_Path(plain.c_str(), mapped, sizeof mapped, 0) == 0 && ::access(mapped, mode) == 0)
            return 0;
    }
    return -1;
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

namespace {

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

bool _Copy_Out(const std::string& s, char* out, int size)
{
    if (!out || size < 1 || (int)s.size() >= size)
        return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

}

namespace {

/* The folder and the name of a mapped path. */
std::string _Folder_Of(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string _Name_Of(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/* Whether names may be added to the folder and removed from it; its mode
   bits count as well (see _May_Replace). */
bool _Folder_Writable(const std::string& folder)
{
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0222) != 0
           && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

/* Whether the sticky bit of folder keeps the user from renaming over or
   removing the names of others in it: a folder not his own, and the user
   is not the administrator, whom the kernel lets do so. */
bool _Sticky_For_User(const std::string& folder)
{
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) != 0 && !_Own(st.st_uid)
           && Host_User_Id() != 0;
}

/* Why nothing can be written into folder: ENOENT when it is not there,
   ENOTDIR when it is no folder, else EACCES (it is write-protected). */
int _Folder_Error(const std::string& folder)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0)
        return errno == ENOTDIR ? ENOTDIR : errno == ENOENT ? ENOENT : EACCES;
    return S_ISDIR(st.st_mode) ? EACCES : ENOTDIR;
}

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

/* The one template (for mkstemp and mkdtemp) of every temporary file or
   folder that stands in for the target t while it is written: beside it,
   named after it as far as the name limit allows. */
std::string _Temp_Template(const std::string& t)
{
    const std::string folder = _Folder_Of(t);
    return (folder == "/" ? std::string() : folder) + "/" + _Temp_Base(folder, _Name_Of(t)) + HOST_TEMP_MARK "XXXXXX";
}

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
   temporary shape that is no file of a run (a folder beside an item, where
   runs make temporary files only; a stale temporary folder where others
   may rename, or with names in it the program does not write). */
void _Say_Leftovers_Stay(const std::string& first, bool others, uid_t owner, int count)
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
        std::snprintf(line, sizeof line, "%s%s bleibt: kein Rest eines Laufs dieses Programms\n",
                      Path_Text(first.c_str()).c_str(), more);
    std::fputs(line, stderr);
    std::fflush(stderr);
}

/* Whether no other user may rename or remove names in the folder that fd
   is open on: it is the user's own or the administrator's, and writable
   by no other user or sticky. Only there is a folder of the temporary
   shape surely one the program made, not one of the user's that another
   user renamed to that shape (a rename keeps its times, so it is stale at
   once). */
bool _Others_May_Not_Rename_In(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && (_Own(st.st_uid) || st.st_uid == 0)
           && ((st.st_mode & 022) == 0 || (st.st_mode & S_ISVTX) != 0);
}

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
        _Say_Leftovers_Stay(first_other, true, other_owner, others);
    else
        _Say_Leftovers_Stay(first_kept, false, 0, kept);
    return removed;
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

void Host_Kill_Point(const char* name)
{
    if (name && POINT_CALL && POINT_NAME == name) {
        POINT_CALL();
        return;
    }
    static int passes = 0;
    const char* at = KWVGetEnv("KWV_KILL_AT");
    if (!at || !name)
        return;
    const size_t n = std::strlen(name);
    if (std::strncmp(at, name, n) != 0 || (at[n] != '\0' && at[n] != ':'))
        return;
    const int wanted = at[n] == ':' ? std::atoi(at + n + 1) : 1;
    if (++passes >= wanted)
        ::kill(::getpid(), SIGKILL);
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

bool Host_File_Id(const char* path, HostFileId* id)
{
    char mapped[4096];
    struct stat st;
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
    stamp->mtime_nsec = (long long)st.st_mtim.tv_nsec;
}

}

bool Host_Stream_Stamp(FILE* f, HostFileStamp* stamp)
{
    struct stat st;
    if (!stamp)
        return false;
    *stamp = HostFileStamp();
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
    if (Host_Path(path, mapped, sizeof mapped, 0) == 0 && ::stat(mapped, &st) == 0)
        _Stamp_Of(st, stamp);
}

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

/* How long a run waits for a folder's lock, in milliseconds (tests make it
   shorter). */
static int LOCK_WAIT_MS = HOST_LOCK_WAIT_SECONDS * 1000;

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

bool Host_Link_Target(const char* path, char* out, int size)
{
    char mapped[4096];
    struct stat st;
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0 || ::lstat(mapped, &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    return _Copy_Out(_Link_Target(mapped), out, size);
}

FILE* Host_Memory_Stream(char** buffer, size_t* size)
{
    if (!buffer || !size)
        return nullptr;
    *buffer = nullptr;
    *size = 0;
    return ::open_memstream(buffer, size);
}

namespace kwv {

void Reset_File_Faults()
{
    FAIL_WRITES.clear();
    FAIL_RENAMES.clear();
    FAIL_SYNCS.clear();
    POINT_NAME.clear();
    POINT_CALL = nullptr;
    LOCK_WAIT_MS = HOST_LOCK_WAIT_SECONDS * 1000;
    USER_ID = -1;
    OTHERS_LEFTOVERS_SAID = false;
}

}

namespace kwvtest {

void Fail_Writes_To(const char* fragment) { FAIL_WRITES = fragment ? fragment : ""; }
void Fail_Renames_To(const char* fragment) { FAIL_RENAMES = fragment ? fragment : ""; }
void Fail_Syncs_To(const char* fragment) { FAIL_SYNCS = fragment ? fragment : ""; }
void Set_Lock_Wait(int ms) { LOCK_WAIT_MS = ms; }
void Set_User_Id(long long uid) { USER_ID = uid < 0 ? -1 : uid; }
void At_Kill_Point(const char* name, void (*call)(void))
{
    POINT_NAME = name && call ? name : "";
    POINT_CALL = name ? call : nullptr;
}

}

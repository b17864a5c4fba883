/* File layer: the faults and kill points tests ask for, the user a test
   lets the run be, and their reset. */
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

/* Fragments of the faults tests ask for; empty = none. */
std::string FAIL_WRITES, FAIL_RENAMES, FAIL_SYNCS;

/* What a test runs at a kill point in place of the kill. */
std::string POINT_NAME;

void (*POINT_CALL)(void) = nullptr;

/* The user a test lets the run be (kwvtest::Set_User_Id); -1: the run's own. */
long long USER_ID = -1;

/* Whether the run has said already that another user's leftovers stay. */
bool OTHERS_LEFTOVERS_SAID = false;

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

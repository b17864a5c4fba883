/* What the files of the file layer share (platform folder only): the
   state tests set, the files the run made, and the helpers each concern
   offers the others. The contract of each lies with its definition. */
#ifndef PLATFORM_HOSTFS_INTERNAL_H
#define PLATFORM_HOSTFS_INTERNAL_H

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hostfs {

/* hostfs_faults.cpp: fragments of the faults tests ask for (empty: none),
   what a test runs at a kill point in place of the kill, the user a test
   lets the run be (-1: the run's own), whether the run has said already
   that leftovers stay. */
extern std::string FAIL_WRITES, FAIL_RENAMES, FAIL_SYNCS;
extern std::string POINT_NAME;
extern void (*POINT_CALL)(void);
extern long long USER_ID;
extern bool OTHERS_LEFTOVERS_SAID;

/* hostfs_made.cpp */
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
extern std::vector<MadeFile> MADE;
MadeFile* _Made(const std::string& mapped);
void _Forget_Made(const std::string& mapped);
bool _Keep_Made(const std::string& mapped, int fd);
FILE* _Open_Made(const MadeFile& m, const char* mode);
int _Remove_Made(const std::string& mapped);
int _Make_Temp_File(std::string name, char* out, int size, bool as_replacing);

/* hostfs_owner.cpp: the owner rule */
bool _Own(uid_t uid);
std::string _User_Name(uid_t uid);
std::string _Link_Target(const std::string& path, std::string* others = nullptr);
bool _Plain_Name_Is_Own(const char* mapped, bool followed);
bool _Folder_Writable(const std::string& folder);
int _May_Replace(const std::string& t);
int _Own_Files_Folder(const std::string& dir);
bool _Others_May_Not_Rename_In(int fd);

/* hostfs.cpp: parts of a mapped path */
std::string _Folder_Of(const std::string& path);
std::string _Name_Of(const std::string& path);
bool _Copy_Out(const std::string& s, char* out, int size);

/* hostfs_doors.cpp */
int _Rename(const char* from, const char* to);
FILE* _Open_Regular(const char* mapped, const char* mode, int* why);

/* hostfs_temps.cpp */
std::string _Temp_Template(const std::string& t);
int _Remove_Stale_Temps(const std::string& t, bool (*folders)(const char*));

/* hostfs_sync.cpp */
int _Sync_Fd(int fd, const char* mapped);

/* hostfs_lock.cpp: how long a run waits for a folder's lock, in ms */
extern int LOCK_WAIT_MS;

}

#endif

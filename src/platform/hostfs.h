/* File layer of the host stand-in. The program forms Windows paths
   ("%s\\%s\\VERSION"); every open, access test, removal and rename goes
   through here: '\' becomes '/', repeated '/' collapse, a drive ("C:")
   fails like a missing file, and a missing path is matched component by
   component without regard to case (for writing only the folder part).
   The layer's files, one concern each: hostfs.cpp the mapping of paths;
   hostfs_owner.cpp the owner rule (whose links are followed, whose files
   are the user's), which every door asks; hostfs_doors.cpp the doors by
   name; hostfs_made.cpp the files the run made and holds; hostfs_temps.cpp
   temporary names and what killed runs left; hostfs_replace.cpp safe
   replacement; hostfs_sync.cpp, hostfs_stamp.cpp, hostfs_lock.cpp syncs,
   file identities and the folder's lock; hostfs_faults.cpp what tests ask
   for; host_mkdir.cpp and spawn.cpp the folder's creation and started
   programs. */
#ifndef PLATFORM_HOSTFS_H
#define PLATFORM_HOSTFS_H

#include <cstdio>

/* Maps path into out (size bytes). for_write: the last component is kept
   as given (only the folders are looked up). 0 on success, -1 when the
   path is refused (drive, null, too long). A path that does not exist is
   still mapped (0); the open then fails. */
int   Host_Path(const char* path, char* out, int size, int for_write);

/* fopen through the mapping; modes with 'w' or 'a' map for writing. A
   mode without them opens as Host_Open_Regular does: only a regular file,
   never waiting, no other user's link followed. A file the run made itself
   and holds (Host_Begin_Replace, Host_Make_Own_File) is opened through the
   descriptor that made it ("w" emptied, "r" from its start), never by its
   name again.
   The plain doors (this one for writing, Host_Remove, Host_Rename) are not
   for a name another user may reach (beside the item, in TEMP): there a
   file is written through Host_Begin_Replace or Host_Open_Replacing, made
   through Host_Make_Own_File or Host_Create_New_File, and removed through
   Host_Discard_File or Host_Remove_Regular_File, which apply the owner
   rule of such folders. On a name the run did not make they refuse
   (null or -1) another user's link on the way (errno ELOOP) and another
   user's object at the name (EPERM), so that a door taken by mistake
   writes through no link of his and removes nothing of his. */
FILE* Host_Fopen(const char* path, const char* mode);
/* Opens the file that path names for reading ("r", "rb"; with '+' also for
   writing) without waiting: a pipe, a device or a socket of that name is
   not read, since an open or a read of it may wait for a writer for ever,
   and no signal ends such a wait. Null when there is no regular file to
   read; *why (may be null) then says: HOST_READ_MISSING nothing of that
   name, HOST_READ_FOLDER a folder, HOST_READ_NOT_A_FILE a pipe, device or
   socket, HOST_READ_DENIED it cannot be opened (errno says why),
   HOST_READ_OTHERS_LINK a link of another user's stands on the way (at the
   name, or along the way of a link of the user's own; errno ELOOP): it is
   followed for a read no more than for a write, since the file behind it
   may be any the user may read (Host_Others_Link_Text says which link and
   whose). Links of the user's own and of the administrator's are followed.
   The way is looked at again once the file is opened: a link of his put
   on it meanwhile (in place of a folder of his) is not read through. */
enum {
    HOST_READ_OPENED = 0,
    HOST_READ_MISSING = 1,
    HOST_READ_FOLDER = 2,
    HOST_READ_NOT_A_FILE = 3,
    HOST_READ_DENIED = 4,
    HOST_READ_OTHERS_LINK = 5
};
FILE* Host_Open_Regular(const char* path, const char* mode, int* why);
/* access(2) semantics (mode 0 existence, 2 write, 4 read): 0 when allowed. */
int   Host_Access(const char* path, int mode);
/* 0 removed. A file the run made and holds goes only while its name still
   names it; the run lets go of it either way. Another user's object at
   the name stays (see Host_Fopen). */
int   Host_Remove(const char* path);
/* _mkdir: creates the folder (its parents must exist); 0 when created. */
int   Host_Mkdir(const char* path);
/* 0 renamed; -1 also when from or an object at to is another user's
   (see Host_Fopen). */
int   Host_Rename(const char* from, const char* to);
/* Absolute form of the mapped path; 0 on success. */
int   Host_Absolute_Path(const char* path, char* out, int size);
/* Modification time in seconds since 1970, -1 when unreadable. */
long long Host_File_Mtime(const char* path);
/* Creates a new unique file folder/prefixXXXXXX (mkstemp), closes it and
   keeps it; the name goes into out. 0 on success. A null or empty folder
   takes the system's temporary folder. The file is the user's alone
   (0600): what is written into it may be read by no other user of a
   shared TEMP. */
int   Host_Make_Temp_File(const char* folder, const char* prefix, char* out, int size);
/* The user whose own files the run writes and removes (the effective
   user; tests may let the run be another, kwvtest::Set_User_Id). In a
   folder other users may write, only what is this user's (or, for a
   symbolic link, the administrator's) is followed, replaced or removed. */
unsigned int Host_User_Id(void);
/* A file of the run's own that is handed on by its name (a copy of the PDF
   for a viewer, a page's list put aside), made new and unique as
   folder/prefixXXXXXXsuffix (mkstemps; a null or empty folder takes the
   system's temporary folder), the user's alone (0600). The run keeps its
   descriptor: Host_Open_Own_File writes it through that, never by its name
   again. 0 made (the name into out); -1 not made (errno: ENOENT, ENOTDIR,
   EACCES ... of the folder); HOST_OWN_FOLDER_OTHERS when the folder is
   another user's (also through a link), HOST_OWN_FOLDER_OPEN when it is
   the administrator's, other users may write it and it is not sticky:
   there another user could put his own file at the name the program
   that gets it opens. Host_Own_Folder_Refusal says such a refusal in words
   ("der Ordner ... gehört dem Benutzer ..."). A link at the folder's name
   that is another user's (but the administrator's) is refused as his
   folder is: he may point it elsewhere once the names are handed on. */
enum {
    HOST_OWN_FOLDER_OTHERS = 1,
    HOST_OWN_FOLDER_OPEN = 2
};
int   Host_Make_Own_File(const char* folder, const char* prefix, const char* suffix, char* out, int size);
/* Whether folder may hold such files: 0, -1 (errno) or the refusal. */
int   Host_Own_Files_Folder(const char* folder);
void  Host_Own_Folder_Refusal(int refusal, const char* folder, char* out, int size);
/* Opens for writing, emptied, the file that the run made at path
   (Host_Make_Own_File, or a temporary file of Host_Begin_Replace), through
   the descriptor that made it: whatever stands at the name now (a link
   put there, another file) is neither opened nor written. Null for a name
   the run did not make or no longer holds (errno EBADF), or when the
   descriptor cannot be taken (errno says why). */
FILE* Host_Open_Own_File(const char* path);
/* The run lets go of the descriptor of a file it made (Host_Make_Own_File)
   once the file is handed on; the file stays. Host_Remove of such a file
   lets go of it too. */
void  Host_Release_Own_File(const char* path);

/* Whether this run may replace (or remove) the file that path names,
   through symbolic links of the user's own (Host_User_Id) or of the
   administrator's: HOST_MAY_REPLACE, or why not. A link another user put
   on the way (HOST_OTHERS_LINK) is neither followed nor removed, as the
   kernel follows no such link in a sticky folder: the file behind it may
   be any of the user's (Host_Others_Link_Text says which link and whose).
   A read-only mode
   (no write bit, such as 444) of the file or of its folder counts also for
   the administrator, as the read-only attribute does on the host's system;
   a folder and any other file that is no regular file (a link to a
   device) are never replaced. A missing file may be replaced when its
   folder may be written. Another user's link along the way of a link of
   the user's own (a folder of his on it that he made a link) ends the
   chain as one at the name does (HOST_OTHERS_LINK). Another user's file
   that the run may not replace (read-only to the user, or in a sticky
   folder not the user's) is his, not the user's old file:
   HOST_OTHERS_FILE. */
enum {
    HOST_MAY_REPLACE = 0,
    HOST_FILE_READ_ONLY = 1,
    HOST_FOLDER_READ_ONLY = 2,
    HOST_NOT_A_FILE = 3,
    HOST_IS_FOLDER = 4,
    HOST_OTHERS_LINK = 5,
    HOST_OTHERS_FILE = 6
};
int   Host_May_Replace(const char* path);
/* The words for HOST_OTHERS_LINK: "die Verknüpfung LINK gehört dem Benutzer
   NAME, sie wird nicht verfolgt", for HOST_OTHERS_FILE "FILE gehört dem
   Benutzer NAME" (CP850) into out; false when neither stands on the way
   from path to its file. */
bool  Host_Others_Link_Text(const char* path, char* out, int size);

/* Temporary files and folders that stand in for a target while it is
   written lie beside it and are named after it: the target's name,
   HOST_TEMP_MARK and six letters or digits ("K15_01.INP.~tmpa8Xq3Z"). A
   target whose name is too long for that (the file system takes names of
   at most 255 bytes) has HOST_TEMP_MARK and the six alone (".~tmpa8Xq3Z").
   One left by a run that was killed is recognised by its name and its age:
   a run writing it touches it all the time, so one untouched for
   HOST_STALE_TEMP_SECONDS is nobody's any more. */
#define HOST_TEMP_MARK ".~tmp"
#define HOST_STALE_TEMP_SECONDS 300
/* Removes the stale temporary files of the target path (its folder is
   searched for them; for a target with a name too long to be named after,
   the stale ones of the short form); the number removed. Only regular
   files of the user's own go, each looked at and removed within the
   folder's descriptor. Beside a target runs make temporary files only: a
   folder of that shape (perhaps one of the user's that another user
   renamed so) is never emptied, nor is another user's name; what of that
   shape stays is said once in a run in one line on standard error. */
int   Host_Remove_Stale_Temps(const char* path);
/* The same for the temporary folders of a target that the program makes
   as folders (the annex conversion's beside NADS): a stale folder of the
   user's own goes, emptied through its own descriptor (never through a
   link put in its place) of the names written gives true for (the names
   the program writes into it); one holding any other name stays. Only
   where no other user may rename in the folder that holds them (the
   user's own or the administrator's, writable by no other user or
   sticky): elsewhere each stays, said as above. */
int   Host_Remove_Stale_Temp_Folders(const char* path, bool (*written)(const char* name));
/* Creates a new empty temporary folder beside the target folder path, the
   user's alone (0700) while it is filled; its name into out. 0 done. */
int   Host_Make_Temp_Folder(const char* path, char* out, int size);
/* Gives the complete temporary folder temp (of Host_Make_Temp_Folder) the
   permissions of a plainly created folder and the name target; 0 done.
   A link put at temp's name is not renamed. */
int   Host_Put_Temp_Folder(const char* temp, const char* target);
/* Creates the file path as a new file for writing ("wb"), never through a
   link or a name that stands there (O_EXCL, O_NOFOLLOW), with the
   permissions of a plainly created file; null when it cannot be made. For
   the files of a temporary folder of the run's own. */
FILE* Host_Open_New_File(const char* path);
/* Removes a folder of the user's own with the files in it (one level),
   through its own descriptor; 0 when it is gone. Another user's folder at
   the name stays with what is in it (-1, errno EACCES). */
int   Host_Remove_Folder(const char* path);

/* Replacing a file safely. The new content goes into a temporary file
   beside the file that path names (through symbolic links: the link stays,
   its target is replaced) and takes its place only when it is complete.
   Begin: the target and a new empty temporary file beside it (named as
   above; stale ones of the same target are removed first); -1 when the
   run may not replace the target (Host_May_Replace; errno EISDIR for a
   folder, ENODEV for a pipe, device or socket, ELOOP for another user's
   link on the way, EPERM for another user's file, else EACCES) or no
   temporary file can be made (errno
   says why). The run keeps the temporary file's descriptor: Host_Fopen
   and Host_Open_Own_File of its name open the file made through it, never
   what another user may have put at the name since. End: the temporary
   file takes the target's permissions (and owner where allowed) when the
   target is the user's own (another user's file gives it those of a plain
   new file), is
   synced to the disk and renamed over it while its name still names the
   file the run made, and the folder is synced (a name the run did not
   make or no longer holds is renamed never: -1, errno EBADF); 0 done, -1
   failed (the
   temporary file is removed, the target untouched), -2 when only the
   folder's sync failed (the new file stands but is not known to be on the
   disk; errno says why). A file system that does not sync folders is no
   failure. */
int   Host_Begin_Replace(const char* path, char* target, int target_size, char* temp, int temp_size);
int   Host_End_Replace(const char* temp, const char* target);
/* fsync of the file or folder that path names; 0 when its content (a
   folder: its names) is on the disk, or when the folder's file system does
   not sync folders (it answers EINVAL or ENOTSUP): its names are in place.
   errno says why it failed. Tests make the sync of folders answer as a
   file system mounted there would: the environment value KWV_SYNC_FAULT
   "EIO:path" (or EINVAL, ENOTSUP) makes the sync of the folder that path
   names, by whatever name it is reached, and of every folder within it
   fail so; the sync of the files in them goes on as it would. */
int   Host_Sync(const char* path);
/* Host_Sync of the folder that holds path. */
int   Host_Sync_Folder_Of(const char* path);
/* The way tests kill a run at a chosen point: when the environment value
   KWV_KILL_AT names this point ("name", or "name:N" for its N-th pass),
   the run ends there at once by SIGKILL, as a power loss or a kill would
   end it. Without the value nothing happens. */
void  Host_Kill_Point(const char* name);
/* The same as a stream: Open begins the replacement and gives the stream
   of the temporary file (null when the target may not be replaced or no
   temporary file can be made or filled; nothing is left behind then). With
   keep_old_content the stream holds the target's bytes first and writes
   after them, as a stream opened for appending would; a target that exists
   but cannot be read whole fails the open. Close flushes and closes the
   stream, checks every write, and puts the temporary file in place of the
   target; 0 when it was replaced. Any failure (a write, the flush, the
   close, the rename, failed given by the caller for its own reasons, or a
   null stream) removes the temporary file and leaves the old target as it
   was: -1; -2 as Host_End_Replace gives it (replaced, the folder's sync
   failed). r holds the two names between the calls. */
struct HostReplacing {
    char target[4096];
    char temp[4096];
};
FILE* Host_Open_Replacing(const char* path, HostReplacing* r, int keep_old_content);
int   Host_Close_Replacing(FILE* f, HostReplacing* r, int failed);
/* Removes the file that path names when the run may replace it
   (Host_May_Replace, through links); a file is never emptied in place. A
   symbolic link is removed itself, and only when its own folder may be
   written: the file it points to may lie anywhere and is never removed
   through it (nor is one it does not point to). 0 when no such file
   remains, else the reason it stays (HOST_IS_FOLDER for a folder, which is
   left alone), -1 when the removal failed. */
int   Host_Discard_File(const char* path);
/* What stands at path itself, a symbolic link not followed. */
enum {
    HOST_NO_OBJECT = 0,
    HOST_REGULAR_FILE = 1,
    HOST_LINK_OBJECT = 2,
    HOST_FOLDER_OBJECT = 3,
    HOST_OTHER_OBJECT = 4       /* a pipe, a device, a socket */
};
int   Host_Object_At(const char* path);
/* Creates the file that path names as a new empty regular file, never
   through a symbolic link of that name, and syncs it and its folder: 0
   made and on the disk; -2 made, not known to be on the disk; -1 not made
   (errno EEXIST when something of that name stands, whatever it is). */
int   Host_Create_New_File(const char* path);
/* Removes the file that path names when it is a regular file itself (a
   link, a folder or any other object stays), and syncs its folder: 0 when
   no such file remains, 1 when another object of that name stays, -1 when
   the removal failed. */
int   Host_Remove_Regular_File(const char* path);
/* Which file path names (links followed), to tell whether a name still
   names the file a run wrote. false when there is none. */
struct HostFileId {
    unsigned long long device = 0, inode = 0;
    bool operator==(const HostFileId& o) const { return device == o.device && inode == o.inode; }
};
bool  Host_File_Id(const char* path, HostFileId* id);
/* What a run read of a file, to tell afterwards whether the name still
   names the same bytes: the file (device, inode), its size and its
   modification time in nanoseconds; exists false when there was none.
   Stream: of the file an open stream reads. Path: links followed. */
struct HostFileStamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, mtime_sec = 0, mtime_nsec = 0;
    bool operator==(const HostFileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
               && mtime_sec == o.mtime_sec && mtime_nsec == o.mtime_nsec;
    }
    bool operator!=(const HostFileStamp& o) const { return !(*this == o); }
};
bool  Host_Stream_Stamp(FILE* f, HostFileStamp* stamp);
void  Host_File_Stamp(const char* path, HostFileStamp* stamp);
/* Holds the runs of the items of one folder apart while one of them
   changes the mark beside an item and the file it warns of, or decides
   that the mark may go: an exclusive lock of the folder that holds path,
   for those few steps (never across a wait for the user). A handle for
   Host_Unlock_Folder, -1 when the folder's file system takes no lock (the
   run goes on without). A lock another run holds is waited for at most
   HOST_LOCK_WAIT_SECONDS, and not once the run's end is asked (SIGTERM,
   SIGINT, SIGHUP), also on the road by which it then ends: then one line
   on standard error names the folder whose lock was not taken (held by
   another user: said as such), and the run goes on as on a file system
   without locks (HOST_LOCK_NOT_TAKEN), where every list that goes in is
   checked against the input file and the PDF against its list; a mark is
   then not taken away, as the holder may stand between its mark and its
   list.
   A run that holds the lock past another's bound (stopped in its locked
   steps) therefore looks again, once it goes on, at what it decided under
   the lock before it acts on it. */
#define HOST_LOCK_WAIT_SECONDS 10
#define HOST_LOCK_NOT_TAKEN (-3)
int   Host_Lock_Folder_Of(const char* path);
void  Host_Unlock_Folder(int handle);
/* The file a symbolic link at path points to, in the end (into out); false
   when path is no link. */
bool  Host_Link_Target(const char* path, char* out, int size);

/* A stream that writes into memory: after fclose, *buffer holds *size
   bytes and a terminating 0 (release it with free). Null when it cannot
   be made. */
FILE* Host_Memory_Stream(char** buffer, size_t* size);

/* The moment a started program is asked for an answer file, on the clock
   that sets file times (nanoseconds), for Host_Open_Answer_File. */
long long Host_Request_Stamp(void);
/* Opens for reading the answer file that a started program leaves at path,
   when it is a regular file of this user, not a symbolic link, and written
   at or after the stamp Host_Request_Stamp gave when the program was asked.
   Null for anything else (none, an older file, another user's, a link, a
   pipe or a device, which is not waited for). */
FILE* Host_Open_Answer_File(const char* path, long long since);

/* Runs a program with an argument vector (never a shell) and waits;
   standard output goes to stdout_path when given. Exit status, or -1 when
   the program cannot be started. */
int   Host_Spawn_Wait(const char* path, const char* const argv[], const char* stdout_path);

/* How a program started and waited for ended. */
struct SpawnEnd {
    int started;        /* 0: it could not be started */
    int exit_code;      /* its exit status when it exited */
    int signal;         /* the signal that ended it, else 0 */
    int left_running;   /* the run's end was asked (SIGTERM, SIGINT, SIGHUP)
                           while it ran: it runs on, not waited for */
};
/* KWVSpawnv's start and wait (mode 0) with the way the program ended in
   *end; returns what KWVSpawnv returns (the exit status, or -1). */
int   Host_Spawn_Run(const char* path, const char* const argv[], SpawnEnd* end);

#endif

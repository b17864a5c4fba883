/* File layer of the host stand-in. The program forms Windows paths
   ("%s\\%s\\VERSION"); every open, access test, removal and rename goes
   through here: '\' becomes '/', repeated '/' collapse, a drive ("C:")
   fails like a missing file, and a missing path is matched component by
   component without regard to case (for writing only the folder part). */
#ifndef PLATFORM_HOSTFS_H
#define PLATFORM_HOSTFS_H

#include <cstdio>

/* Maps path into out (size bytes). for_write: the last component is kept
   as given (only the folders are looked up). 0 on success, -1 when the
   path is refused (drive, null, too long). A path that does not exist is
   still mapped (0); the open then fails. */
int   Host_Path(const char* path, char* out, int size, int for_write);

/* fopen through the mapping; modes with 'w' or 'a' map for writing. */
FILE* Host_Fopen(const char* path, const char* mode);
/* access(2) semantics (mode 0 existence, 2 write, 4 read): 0 when allowed. */
int   Host_Access(const char* path, int mode);
int   Host_Remove(const char* path);                     /* 0 removed */
/* _mkdir: creates the folder (its parents must exist); 0 when created. */
int   Host_Mkdir(const char* path);
int   Host_Rename(const char* from, const char* to);     /* 0 renamed */
/* Absolute form of the mapped path; 0 on success. */
int   Host_Absolute_Path(const char* path, char* out, int size);
/* Modification time in seconds since 1970, -1 when unreadable. */
long long Host_File_Mtime(const char* path);
/* Creates a new unique file folder/prefixXXXXXX (mkstemp), closes it and
   keeps it; the name goes into out. 0 on success. A null or empty folder
   takes the system's temporary folder. */
int   Host_Make_Temp_File(const char* folder, const char* prefix, char* out, int size);

/* Replacing a file safely. The new content goes into a temporary file
   beside the file that path names (through symbolic links: the link stays,
   its target is replaced) and takes its place only when it is complete.
   Begin: the target and a new empty temporary file beside it; -1 when the
   target exists and may not be written (no write permission, a read-only
   mode such as 444, not a regular file) or no temporary file can be made.
   End: the temporary file takes the target's permissions (and owner where
   allowed) and is renamed over it; 0 done, -1 failed (the temporary file
   is removed, the target untouched). */
int   Host_Begin_Replace(const char* path, char* target, int target_size, char* temp, int temp_size);
int   Host_End_Replace(const char* temp, const char* target);
/* No file with content remains under path: it is removed, or where its
   folder forbids that, emptied. 0 when none remains (or path names a
   folder, which is left alone), -1 when an old file stays whole. */
int   Host_Discard_File(const char* path);

/* Runs a program with an argument vector (never a shell) and waits;
   standard output goes to stdout_path when given. Exit status, or -1 when
   the program cannot be started. */
int   Host_Spawn_Wait(const char* path, const char* const argv[], const char* stdout_path);

#endif

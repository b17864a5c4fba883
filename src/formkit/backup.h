#ifndef FORMKIT_BACKUP_H
#define FORMKIT_BACKUP_H

#include <cstdio>

/* Temporary backups of an editing program's data: while the user edits,
   the current data go into "<base>.bak"; after an irregular end that file
   is still there at the next start and the user is asked whether to load
   it instead of the older regular save. Files are compared byte by byte.
   Paths longer than the file layer's limit make the operation fail. */

/* Reads or writes the program's data on an open file; 0 = done. */
typedef int (*BackupDataFct)(FILE* file);
/* Reads a file opened for it and closes it; 0 = read. */
typedef int (*BackupReadFct)(FILE* file, const char* path);

/* Sets the functions and the paths "<folder><base>.bak", ".clcbak" and
   ".cmp", and the regular and result paths when given. 1 when a path does
   not fit (that path stays empty and its operations fail), else 0. */
int Setup_Temp_Backup(BackupDataFct reader, BackupDataFct writer, const char* folder,
                      const char* base, const char* regular_path, const char* result_path);
/* The same with the regular and result paths as folder + name. */
int Setup_Temp_Backup_In(BackupDataFct reader, BackupDataFct writer, const char* folder,
                         const char* base, const char* regular_name, const char* result_name);
/* Off for the rest of the run: writing, comparing and removing return at
   once with their failure result (removals with 0). */
void Disable_Temp_Backup(void);

int Temp_Backup_Exists(void);
/* The writer's result; 1 when off, without a writer or when the file
   cannot be written. The file is replaced only when the writer succeeded. */
int Write_Backup_To(const char* path);
int Write_Temp_Backup(void);
int Write_Calc_Backup(void);
FILE* Open_Temp_Backup(void);
/* The function's result when the file exists and opens; else 1. */
int Read_File_With(BackupReadFct read, const char* path);
int Read_Temp_Backup_With(BackupReadFct read);
int Read_Calc_Backup_With(BackupReadFct read);
/* 0 when both files read and hold the same bytes; 1 otherwise and when
   the backups are off. */
int Files_Differ(const char* path1, const char* path2);
int Files_Differ_2(const char* path1, const char* path2);
/* The current data written into the comparison file, compared with the
   path, the backup or the regular file; 1 when different or not written. */
int Differs_From_Current(const char* path);
int Backup_Differs(void);
int Regular_Differs(void);
int Calc_Backup_Differs(void);
int Remove_Temp_Backup(void);
int Remove_Calc_Backup(void);
int Remove_All_Backups(void);
/* At the start of an editing program: asks whether to load a backup that
   differs from the current data; 1 when the chosen backup could not be
   read, else 0. Afterwards the backup files are gone (when on). Nothing
   is asked in batch mode. */
int Offer_Backup_Recovery(void);
int File_Exists(const char* path);
/* Byte-wise copy; 1 when either file cannot be opened or written. */
int Copy_File(const char* destination, const char* source);
/* The copy between two files of the design item (prefix + suffix). */
int Copy_Between_Prefixed_Files(const char* destination_suffix, const char* source_suffix);

#endif

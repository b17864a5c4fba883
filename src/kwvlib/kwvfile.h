#ifndef KWVLIB_KWVFILE_H
#define KWVLIB_KWVFILE_H

#include <cstdio>

/* Files of a design item: one prefix (folder and identifier) followed by a
   suffix such as "_01.INP". Temporary files in the TEMP folder, readers of
   numbers from text lines. */

/* Longest path built here; a longer one is refused. */
const int KWV_PATH_MAX = 260;
/* Size of a buffer for Make_Temp_File_Name. */
const int KWV_TEMP_NAME_SIZE = KWV_PATH_MAX + 1;
/* Temporary files open at once. */
const int KWV_TEMP_SLOTS = 5;

const char* Set_File_Prefix(const char* path);
const char* Get_File_Prefix(void);
const char* Get_File_Prefix_Dir(void);

/* prefix + suffix into the buffer; the buffer when the whole name is shorter
   than size, else null with the name cut to size - 1 characters. */
char* Build_Prefixed_Path(char* buffer, const char* suffix, int size);
/* prefix + suffix in a static buffer overwritten by the next call. */
const char* Get_Prefixed_Path(const char* suffix);
FILE* Open_Prefixed_File(const char* suffix, const char* mode);
int Prefixed_File_Exists(const char* suffix);
int Remove_Prefixed_File(const char* suffix);
int Copy_Prefixed_File(const char* from_suffix, const char* to_suffix, int flag);
int Remove_Prefixed_Files(const char* pattern);
int Rename_Prefixed_File(const char* from_suffix, const char* to_suffix);

char* Make_Temp_File_Name(char* buffer);
FILE* Open_Temp_File(const char* mode);
int Close_Temp_File(FILE* stream);

int Read_Double_Line(FILE* stream, double* values, int n);
int Read_Int_Line(FILE* stream, int* values, int n);
int Read_Doubles(FILE* stream, double* values, int n);
int Read_Ints(FILE* stream, int* values, int n);

#endif

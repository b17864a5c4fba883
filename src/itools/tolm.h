#ifndef ITOOLS_TOLM_H
#define ITOOLS_TOLM_H

#include <cstdarg>
#include <cstddef>
#include <cstdio>

/* Tool library: the stream printf of every print-list record, console output,
   counted memory blocks, interpolation in an unsorted table, string helpers,
   integer lists and numbers as German text, version stamps, text-file
   replacement, the idle callbacks of the host's property sheets, run-time
   measurement, file times and comparison functions for sorting.
   Program-wide state, one thread. */

/* ---- Output ---- */

/* Formatted output to the stream; a null stream writes nothing and gives 0,
   which makes a whole run silent. Returns the number of characters written. */
int Print_to_Stream(FILE* stream, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
/* vsnprintf with the same bytes and result: the conversions of the records
   ("%d", "%i", "%c", "%s", "%f" and "%lf" with the '-' flag, a width and a
   precision) are formatted here without the C library's floating-point
   conversion; any other format goes to vsnprintf. */
int Format_Print_Text(char* buffer, size_t size, const char* format, va_list args);
void Print_Console(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Set_Console_Output(int flag);
void Print_Console_Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* ---- Counted memory blocks ----
   When memory runs out: "Speicher nicht aussreichend!" through the program
   message channel, then the program ends with exit code 0. */

void Reset_Block_Count(void);
int Get_Block_Count(void);
void Set_Allocation_Extra(int n);
void* Check_Memory(void* pointer);
/* Block of size + extra bytes reallocated from the pointer (null: a new,
   counted block); a total of 0 gives null and leaves the old block alone. */
void* Realloc_Memory(void* pointer, size_t size, int zero);
void* Calloc_Memory(size_t size);
double** Alloc_Matrix(double** pointer, int rows, int columns);
void Copy_Double_Array(int count, double** array, const double* source);
char* Dup_String(const char* text);
/* Takes the address of a pointer variable of any type: releases the block
   and sets the variable to null. */
void Free_Memory(void* pointer_address);

/* ---- Tables and texts ---- */

double Interpolate_Unsorted(int n, const double* x, const double* y, double x0);
int Trim_Trailing_Blanks(char* text);
void Copy_String_N(char* destination, const char* source, int size);
void Pad_String(char* destination, const char* source, int width);
const char* Int_List_Text(int count, const int* values);
const char* Number_In_Words(unsigned int n);
const char* Get_Count_Word(int n);

int Parse_Version_Stamp(const char* text, int* first, int* second, char suffix[4]);
int Compare_Version_Stamps(const char* a, const char* b);
int Read_Version_Number(const char* folder);
/* Below the EXEC folder: the sibling cross-section program. */
#define SECTION_PROGRAM_PATH "\\Y7-SEKA\\Q.EXE"
/* 1 when the sibling cross-section program is installed (looked at once). */
int Section_Program_Present(void);

/* Number of replacements, or -1. */
int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement);

/* ---- Idle callbacks of the host's property sheets ---- */

typedef void (*IdleCallback)(void);

void Push_Idle_Callback(IdleCallback callback);
void Pop_Idle_Callback(void);
void Suspend_Idle_Callback(void);
void Resume_Idle_Callback(void);
void Clear_Idle_Callbacks(void);

/* ---- Run time, files, sorting ---- */

void Set_Timing(const void* on_switch);
void Start_Timer(int slot);
void Stop_Timer(int slot, const char* label);

long long File_Modification_Time(const char* path);
int File_Status_Query(const char* path);

int Compare_Double_Asc(const void* a, const void* b);
int Compare_Double_Desc(const void* a, const void* b);
int Compare_Second_Asc(const void* a, const void* b);
int Compare_Second_Desc(const void* a, const void* b);

#endif

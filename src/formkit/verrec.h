#ifndef FORMKIT_VERREC_H
#define FORMKIT_VERREC_H

#include <cstdio>

/* Versioned text records: a file begins with its data version, each
   structure in it with its own structure version, and each field is read
   with the version that introduced it, so that a reader of a newer program
   gives the fields an older file lacks their defaults, and refuses a file
   of a newer program ("Alte Programmversion -> kann Daten nicht lesen!").

   Items are separated by any bytes below '!'; a '#' where an item is
   expected starts a comment up to the line end. Field forms: 'c' " %c ",
   'd' " %e ", 'i' " %d ", 's' " %s " (a word), 't' " %s " with each blank
   as the byte 0x8C and an empty text as the ten-byte marker; long texts are
   their length as an 'i' field and then the raw bytes. */

/* Structures open at once: entry 0 of the version stack is the data
   version, one entry for each open structure after it. */
const int RECORD_VERSION_STACK = 20;
/* Longest long text accepted. */
const int RECORD_LONG_TEXT_MAX = 0x100000;
/* Buffer of a 't' field: the writer keeps at most 254 characters. */
const int RECORD_TEXT_SIZE = 256;
const int RECORD_TEXT_WRITE_MAX = 254;

/* ---- Reading: 0 success unless noted ---- */

/* Skips separators and comment lines; the next byte stays in the file. */
void Skip_Blanks_And_Comments(FILE* file);
/* 1 unreadable, -1 for the stored version -1, 2 for a newer file (with the
   message), else 0. */
int Begin_Record_Read(FILE* file, double program_version);
/* Pushes the next structure version: 1 unreadable or nested too deep,
   2 newer (with the message), else 0. */
int Read_Struct_Version(double program_version);
void End_Struct_Version(void);
double Get_Record_Version(void);
void Set_Record_Version(double version);
/* A field newer than the top version is not read and takes its default
   ('i' rounded half away from zero; 'c', 's', 't' empty). 's' and 't' keep
   at most size - 1 characters and skip the rest of their word. 1 when the
   read fails or the type is unknown. */
int Read_Record_Field(void* destination, int type, double field_version, double default_value,
                      int size);
int Skip_Record_Field(int type, double field_version);
int Skip_Current_Field(int type);
/* A 't' field into a RECORD_TEXT_SIZE buffer, or the default (or "") when
   the field is newer than the data. */
int Read_Text_Field(char* destination, double field_version, const char* default_text);
/* *text freed, then the stored text (null for length 0) or a copy of the
   default; 1 (and null) on failure or beyond RECORD_LONG_TEXT_MAX. */
int Read_Long_Text(char** text, double field_version, const char* default_text);
int Read_Int_Field(double field_version, int default_value);
int Read_Int(void);
/* In place: 0x8C to blanks, a text of one blank to ""; the length before
   the last step. */
int Decode_Blanks(char* text);
long Tell_Record_Position(void);
void Seek_Record_Position(long offset);
FILE* Get_Record_Input(void);
FILE* Get_Record_Output(void);

/* ---- Writing: 0 success, -1 failed write, 1 unknown type ---- */

int Begin_Record_Write(FILE* file, double data_version);
int Write_Struct_Version(double version);
void End_Struct_Write(void);
int Write_Record_Field(const void* source, int type);
int Write_Placeholder_Field(int type);
int End_Record_Line(void);
/* 1 without an output file or when a write fails. */
int Write_Long_Text(char** text);
int Write_Record_Comment(const char* text);
/* In place: "" to one blank, then every blank to 0x8C; the length. */
int Encode_Blanks(char* text);

#endif

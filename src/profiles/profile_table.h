/* Named profiles of the profile table "PROFIL" (or of the profile database
   when the new profile manager is there) for the profile-description path:
   values by name with a one-entry cache, the profile series and round-tube
   lists, and a run-long registry of profile names with numeric keys. */
#ifndef PROFILES_PROFILE_TABLE_H
#define PROFILES_PROFILE_TABLE_H

#include <cstdio>

enum {
    TABLE_VALUES = 35,
    PROFILE_SERIES_COUNT = 13,
    TUBE_DIAMETER_COUNT = 55,
    TUBE_WALL_COUNT = 38,
    SERIES_ROUND_TUBE = 4096,       /* a round tube from the profile database */
    SERIES_DB_FLAT = 4097,          /* a flat bar from the profile database */
    ENTRY_FROM_DB = 65536,          /* entry index / result: a profile of the database */
    REGISTRY_KEY_BASE = 0x20000
};

/* Table values T0..T34 (cm) of the name; class code: 4 characters and a
   terminator, "ERR" when not found. Record number (1-based), 65536 from
   the database, 0 when not found. */
int  Find_Profile_Values(const char* name, float values[TABLE_VALUES], char class_code[5]);
/* Binary search over the n records of the open table; the name is cut at
   its first blank in place. */
int  Search_Profile_Table(char* name, FILE* table, int n, float values[TABLE_VALUES],
                          char class_code[5]);
int  Profile_Not_In_Table(char* name, FILE* table, int n, float values[TABLE_VALUES],
                          char class_code[5]);

/* Series 1..13: the names the table holds for a descriptor kind. */
int  Get_Profile_Series_Count(int series);
const char* Get_Profile_Series_Name(int series, int entry);

/* Round tubes: 55 diameters with their wall ranges, 38 walls. */
const char* Get_Tube_Diameter_Text(int i);
const char* Get_Tube_Wall_Text(int j);
void Get_Tube_Wall_Range(int i, int* first, int* last);
void Find_Tube_Name(int diameter_index, int wall_index, char name[17]);
int  Parse_Tube_Name(const char* name, int* diameter_index, int* relative_wall, int* wall_index);
void Clamp_Tube_Indices(int* diameter_index, int* wall_index, int* relative_wall);
void Fill_Tube_Diameter_List(void* sheet, void* list);
void Fill_Tube_Wall_List(int diameter_index, void* sheet, void* list);

/* Registry of names with keys (position + 0x20000). */
int  Register_Profile_Name(const char* name);
int  Find_Registered_Profile(const char* name, float* values, int count, int* type);
int  Get_Registered_Profile(int key, char* name, int size, float* values, int count, int* type);

/* Variants for names given as characters and a length (at most 35 used). */
void Find_Profile_Values_Fixed(int* result, float values[TABLE_VALUES], const char* name, int length);
void Register_Profile_Name_Fixed(int* key, const char* name, int length);
void Find_Registered_Profile_Fixed(int* key, float* values, int* count, int* type, const char* name,
                                   int length);
void Get_Registered_Profile_Fixed(int* result, const int* key, float* values, int* count, int* type,
                                  char* name, int length);

#endif

/* Named rolled profiles from the profile data in the DATA folder: the
   profile database "ProfilData.bin" (200-byte records sorted by name, case
   ignored) and the older profile table "PROFIL" (160-byte records). */
#ifndef PROFILES_PROFILE_DB_H
#define PROFILES_PROFILE_DB_H

#include <cstdio>

enum {
    DB_RECORD_SIZE = 200,
    DB_HEADER_SIZE = 5,
    DB_NAME_BLOCK = 39,
    DB_VALUE_COUNT = 39,
    TABLE_RECORD_SIZE = 160,
    TABLE_NAME_SIZE = 16,
    TABLE_VALUE_COUNT = 35,
    MANAGER_VALUE_COUNT = 27
};

/* One profile of the database in memory, cm-based values. */
struct ProfileDbRecord {
    char* name;                 /* owned, null when the record has none */
    char* alias;
    int   type_letter;          /* 'D' I/H, 'U' channel, 'T' tee, 'L' angle, ..., 0 none */
    int   code;
    int   flag_bit7, flag_bit6, flag_bits3_5, flag_bits0_2;
    float values[DB_VALUE_COUNT];
    ProfileDbRecord* next;
};

/* The common form of a named profile, overwritten by every lookup. */
struct ManagerProfile {
    char  type_letter;
    char  name[19];
    float values[MANAGER_VALUE_COUNT];
};

/* Profile class (high four bits of the kind byte) to type letter. */
extern const char PROFILE_CLASS_TYPE_LETTERS[10];

/* 1 read, 0 at the end of the file. The record's texts are owned by it. */
int  Read_Db_Profile_Record(FILE* file, ProfileDbRecord* record);
void Free_Db_Profile_Record(ProfileDbRecord* record);
/* A new record of that name or alias owned by the caller, or null. */
ProfileDbRecord* Load_Db_Profile(const char* name);
/* The record of that name or alias, kept for the run; null when absent. */
ProfileDbRecord* Find_Db_Profile(const char* name);
int  Convert_Db_Profile(const char* name, ManagerProfile* out);
ManagerProfile* Get_Manager_Profile(const char* name);

/* The key by which a typed profile name is found: ASCII letters in upper
   case, without blanks, and the series letters of an HE section after its
   size, so that "HEB 300", "he300b" and "HE 300 B" have the key "HE300B".
   The key is cut to size - 1 characters. */
void Profile_Name_Key(const char* name, char* key, size_t size);
/* The profile data's own spelling of a name given in any case and with or
   without blanks (the profile table's name without the new manager, the
   database's name or alias with it): 1 found (at most size - 1 characters
   into table_name), 0 when the data hold no profile of that key. */
int  Find_Profile_Data_Name(const char* name, char* table_name, size_t size);

/* Case-insensitive comparison of the database's name order (bytes as
   unsigned char, only ASCII letters folded). */
int  Compare_Db_Names(const char* a, const char* b);

#endif

#ifndef NAD_NAD_H
#define NAD_NAD_H
/* The program-wide national annex: the record with one parameter block per
   Eurocode part, the list of annexes, the current annex and its getters. */
#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

struct NadRecord {
    int          flag_index;    /* flag picture; negative: never set up */
    int          user_file;     /* 1 when loaded from a user annex file */
    int          na_de_flag;    /* non-zero: German national rules */
    char         name[28];      /* name as stored in the annex file */
    NadEc0Params ec0;
    NadEc1Tables ec1;
    NadEc2Params ec2;
    NadEc3Params ec3;
    NadEc5Params ec5;
    NadEc6Params ec6;
    NadEc9Params ec9;
};

enum { NAD_LIST_SIZE = 300, NAD_NAME_SIZE = 100 };

/* Annexes the user can choose: entry 0 "EC-Standardparameter", entry 1
   "Deutschland", then the user annexes NADS\n.NAD in file-number order. */
struct NadList {
    int   user_number[NAD_LIST_SIZE];
    int   flag_index[NAD_LIST_SIZE];
    char* name[NAD_LIST_SIZE];
    int   count;
};

extern NadList NAD_LIST;

/* Builds NAD_LIST again (the two supplied entries, then DRAM\NADS\1.NAD,
   2.NAD, ... up to the first gap); the names are owned by the list. The
   current name ("Deutschland" when none was set; owned by the library), null
   when DRAM is not set. */
const char* Load_NAD_List();
/* Sets the program's record up from the compiled-in values and overlays the
   file of the current name ("Deutschland" when it is not in the list).
   Load_NAD's result: 1 loaded, 0 not. */
int   Activate_NAD();
/* Makes the annex name current and activates it (null or "lokale
   Definitionen": "Deutschland"); when it is not found, a warning sheet
   (batch mode: one line on stderr) and the substitute stays current. 0, or
   the selection dialog's result when the user asks to choose another. */
int   Set_NAD_By_Name(const char* name);
/* The current annex name (made current first); owned by the library. */
const char* Get_NAD_Name();
/* The current name, "(benutzerdefiniert)" added for a user annex; a static
   buffer, valid until the next call. */
char* Get_NAD_Display_Name();
/* Flag picture index of the current annex (made current first). */
int   Get_NAD_Flag_Index();
/* The current annex's flag 24 x 18 pixels at (x, y); nothing without DATA. */
void  Draw_NAD_Flag(int x, int y);
/* The flag picture of flag_index (0 to 19, else that of 17) into the cell. */
void  Draw_NAD_Flag_Cell(int x0, int y0, int x1, int y1, int mode, int flag_index);
/* Nothing; kept for the hosts that call it. */
void  Init_NAD_Hook(int ignored);

/* Blocks of the current annex (made current and set up first): pointers
   into the program's record, owned by the library, valid until the next
   activation changes the values. */
NadEc0Params* Get_NAD_EC0_Params();
/* The EN 1991 tables of the current annex. */
NadEc1Tables* Get_NAD_EC1_Tables();
/* The EN 1992 block of the current annex. */
NadEc2Params* Get_NAD_EC2_Params();
/* The EN 1993 block of the current annex. */
NadEc3Params* Get_NAD_EC3_Params();
/* The EN 1995 block of the current annex. */
NadEc5Params* Get_NAD_EC5_Params();
/* The EN 1996 block of the current annex. */
NadEc6Params* Get_NAD_EC6_Params();
/* The EN 1999 block of the current annex. */
NadEc9Params* Get_NAD_EC9_Params();
/* The NA-DE flag of the current annex's header. */
int   Get_NAD_NA_DE_Flag();

/* The record itself, for the annex header and tests. */
NadRecord* Get_NAD_Record();
/* Forgets the current annex, its record and the list, as at the program's
   start: the next request sets up "Deutschland" again (tests). */
void Reset_Current_NAD();

/* EN 1991 values of the supplied entry "DIN 1055-(4+5)". */
void Load_NAD_EC1_Values_DIN1055();
/* Writes the current annex to base_path + "_EC2.NAD": 1 written, 0 when it
   cannot be (an old file of that name is then left as it was). */
int  Export_NAD_File(const char* base_path);

/* 1: this program uses every annex parameter. */
int Is_NAD_Param_Used(int param_id);
/* Number of the block's parameters the program uses (4). */
int Count_NAD_EC0_Params();
/* Number of the block's parameters the program uses (16). */
int Count_NAD_EC2_Params();
/* Number of the block's parameters the program uses (4). */
int Count_NAD_EC3_Params();
/* Number of the block's parameters the program uses (4). */
int Count_NAD_EC5_Params();
/* Number of the block's parameters the program uses (0). */
int Count_NAD_EC6_Params();
/* Number of the block's parameters the program uses (2). */
int Count_NAD_EC9_Params();

/* Fills the record with the compiled-in values of every block (header
   "EC-Standard", flag 19) without loading a file. */
void Setup_NAD_Record(NadRecord* record);

/* Makes an annex current when none is (list, "Deutschland", activation). */
void Ensure_NAD_Current();

/* The current name as it stands (null before the first selection), and a
   new one taken over without activation (the selection sheet). */
const char* Get_NAD_Current_Name();
/* Takes a copy of name as the current name (null: nothing). */
void Set_NAD_Current_Name(const char* name);

#endif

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

const char* Load_NAD_List();
int   Activate_NAD();
int   Set_NAD_By_Name(const char* name);
const char* Get_NAD_Name();
char* Get_NAD_Display_Name();
int   Get_NAD_Flag_Index();
void  Draw_NAD_Flag(int x, int y);
void  Draw_NAD_Flag_Cell(int x0, int y0, int x1, int y1, int mode, int flag_index);
void  Init_NAD_Hook(int ignored);

NadEc0Params* Get_NAD_EC0_Params();
NadEc1Tables* Get_NAD_EC1_Tables();
NadEc2Params* Get_NAD_EC2_Params();
NadEc3Params* Get_NAD_EC3_Params();
NadEc5Params* Get_NAD_EC5_Params();
NadEc6Params* Get_NAD_EC6_Params();
NadEc9Params* Get_NAD_EC9_Params();
int   Get_NAD_NA_DE_Flag();

/* The record itself, for the annex header and tests. */
NadRecord* Get_NAD_Record();
/* Forgets the current annex, its record and the list, as at the program's
   start: the next request sets up "Deutschland" again (tests). */
void Reset_Current_NAD();

/* EN 1991 values of the supplied entry "DIN 1055-(4+5)". */
void Load_NAD_EC1_Values_DIN1055();
/* Writes the current annex to base_path + "_EC2.NAD"; 0 when it cannot. */
int  Export_NAD_File(const char* base_path);

int Is_NAD_Param_Used(int param_id);
int Count_NAD_EC0_Params();
int Count_NAD_EC2_Params();
int Count_NAD_EC3_Params();
int Count_NAD_EC5_Params();
int Count_NAD_EC6_Params();
int Count_NAD_EC9_Params();

/* Fills the record with the compiled-in values of every block (header
   "EC-Standard", flag 19) without loading a file. */
void Setup_NAD_Record(NadRecord* record);

/* Makes an annex current when none is (list, "Deutschland", activation). */
void Ensure_NAD_Current();

/* The current name as it stands (null before the first selection), and a
   new one taken over without activation (the selection sheet). */
const char* Get_NAD_Current_Name();
void Set_NAD_Current_Name(const char* name);

#endif

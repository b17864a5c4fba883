#ifndef STAHL_EC3_PENDING_SERVICES_H
#define STAHL_EC3_PENDING_SERVICES_H

/* TEMPORARY: declarations of services of other modules that are not in the
   tree yet. Each group goes as soon as its own header is there. */

#include <cstdio>

#include "kwvlib/kwvmem.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

typedef FILE PrintStream;

/* running text and verdicts */
int Print_List_Text(PrintStream* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
int End_Print_List_Text(PrintStream* s);
void New_Print_Paragraph(void);
void Add_Paragraph_Space(double space);
void Init_Host_Stdio(void);
extern const char LINE_LEAD[];
extern int EC3_NOTICE_PENDING;
extern int ACTIVE_EDITION;
void Set_Edition(int edition);
int Check_Block_Version(int stored, int supported, int import_flag);
int Tilde_To_Blank(char* text);
int Trim_Blanks(char* text);
void Print_User_Comment(PrintStream* s, const char* text);

/* file names */
const char* Set_File_Prefix(const char* path);
FILE* Open_Prefixed_File(const char* suffix, const char* mode);
char* Build_Prefixed_Path(char* buffer, const char* suffix, int size);
void Abort_Out_Of_Memory(void);

/* national annexes and materials */
void Init_NAD_Hook(int value);
int Set_NAD_By_Name(const char* name);
int Read_Legacy_NAD_Section(FILE* fp);
const char* Get_Legacy_NAD_Name(void);
void Read_Active_NAD_Name(FILE* fp);
void Write_Active_NAD_Name(FILE* fp);
const char* Get_NAD_Display_Name(void);
void Set_Standards_Edition(int edition);
struct PartialFactors {
    int from_annex;
    double values[12];
};
int Read_Partial_Factors(FILE* fp, PartialFactors* pf);

#endif

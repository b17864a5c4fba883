#ifndef FASTENERS_PENDING_FRAME_H
#define FASTENERS_PENDING_FRAME_H
/* TEMPORARY stand-in declarations of frame, writer and annex services that
   have not reached main yet. Every name is mapped to a pending_ symbol, so
   nothing here clashes with an owner's version that lands meanwhile.
   Removed as soon as the owners' headers are on main. */
#include <cstdio>
#include "platform/vodudiredu.h"

#define PrintStream PendingPrintStream
#define ACTIVE_EDITION PENDING_ACTIVE_EDITION
#define EC3_NOTICE_PENDING PENDING_EC3_NOTICE_PENDING
#define REFRESH_MODE PENDING_REFRESH_MODE
#define LINE_LEAD PENDING_LINE_LEAD
#define MULTIPLY_SIGN PENDING_MULTIPLY_SIGN
#define Print_List_Text Pending_Print_List_Text
#define Add_Paragraph_Space Pending_Add_Paragraph_Space
#define Get_Paragraph_Indent Pending_Get_Paragraph_Indent
#define Set_Paragraph_Indent Pending_Set_Paragraph_Indent
#define Relation_Sign_LE Pending_Relation_Sign_LE
#define Relation_Sign_GE Pending_Relation_Sign_GE
#define Ok_Markup Pending_Ok_Markup
#define Not_Ok_Markup Pending_Not_Ok_Markup
#define EC3_Condition_Markup Pending_EC3_Condition_Markup
#define Error_Mark_Markup Pending_Error_Mark_Markup
#define Warning_Mark_Markup Pending_Warning_Mark_Markup
#define Condition_Ok_Markup Pending_Condition_Ok_Markup
#define Proof_Ok_Text Pending_Proof_Ok_Text
#define Capacity_Not_Ensured_Text Pending_Capacity_Not_Ensured_Text
#define Set_Edition Pending_Set_Edition
#define Check_Block_Version Pending_Check_Block_Version
#define Print_EC3_Notice Pending_Print_EC3_Notice
#define NadEc3Params PendingNadEc3Params
#define Get_NAD_EC3_Params Pending_Get_NAD_EC3_Params

/* the stand-in writes the running text straight into a FILE */
struct PendingPrintStream;

enum { EDITION_2010 = 0, EDITION_2025 = 1 };
extern int ACTIVE_EDITION;
extern int EC3_NOTICE_PENDING;
extern int REFRESH_MODE;
extern const char LINE_LEAD[];
extern const char MULTIPLY_SIGN[];

int Print_List_Text(PrintStream* stream, const char* format, ...);
void Add_Paragraph_Space(double space);
double Get_Paragraph_Indent();
void Set_Paragraph_Indent(double indent);
const char* Relation_Sign_LE(float a, float b);
const char* Relation_Sign_GE(float a, float b);

const char* Ok_Markup();
const char* Not_Ok_Markup();
const char* EC3_Condition_Markup();
const char* Error_Mark_Markup();
const char* Warning_Mark_Markup();
const char* Condition_Ok_Markup();
const char* Proof_Ok_Text();
const char* Capacity_Not_Ensured_Text();
void Set_Edition(int edition);
int Check_Block_Version(int stored, int supported, int import_flag);
void Print_EC3_Notice(PrintStream* stream);

struct NadEc3Params {
    int na_de_flag;
};
NadEc3Params* Get_NAD_EC3_Params();

#endif

#ifndef FASTENERS_PENDING_FRAME_H
#define FASTENERS_PENDING_FRAME_H
/* TEMPORARY stand-in declarations of frame, writer and platform services that
   have not reached main yet. Removed as soon as the owners' headers land. */
#include <cstdio>

typedef FILE PrintStream;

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

void PrintMessage(const char* text);

struct NadEc3Params {
    int na_de_flag;
};
NadEc3Params* Get_NAD_EC3_Params();

#endif

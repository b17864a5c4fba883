/* TEMPORARY stand-ins for frame, writer, annex and platform services that
   have not reached main yet. Removed as soon as the owners' versions land. */
#include "fasteners/pending_frame.h"

#include <cstdarg>
#include <cstdio>


// Supplies the print, markup, edition and annex services the fastener and weld code calls, as
// small functions over a few file-level variables. List text passes through Print_List_Text, which
// formats it in a local buffer and hands it on to fputs. The markup functions return constant
// strings that callers insert as %s arguments. Print_EC3_Notice prints only while
// EC3_NOTICE_PENDING is set and then clears it, so one request gives one line.
int ACTIVE_EDITION = EDITION_2010;
int EC3_NOTICE_PENDING = 0;
int REFRESH_MODE = 0;
extern const char LINE_LEAD[];
extern const char LINE_LEAD[] = "";
extern const char MULTIPLY_SIGN[];
extern const char MULTIPLY_SIGN[] = "╬/.╬r";

// Returns 0 on success and for a null stream, and -1 when formatting or writing fails. A text of
// 1000 bytes or more is dropped whole, not cut.
int Print_List_Text(PrintStream* stream, const char* format, ...)
{
    if (!stream)
        return 0;
    char buffer[1000];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n >= (int)sizeof buffer)
        return -1;
    // The cast needs the stream to be a FILE* underneath.
    return fputs(buffer, reinterpret_cast<FILE*>(stream)) < 0 ? -1 : 0;
}

static double PARAGRAPH_INDENT = 0.0;
void Add_Paragraph_Space(double) {}
double Get_Paragraph_Indent() { return PARAGRAPH_INDENT; }
void Set_Paragraph_Indent(double indent) { PARAGRAPH_INDENT = indent; }

// Equality is exact in float: 1.00000001 passed as a float equals 1.
const char* Relation_Sign_LE(float a, float b) { return a < b ? "<" : a == b ? "\xF3" : ">"; }
const char* Relation_Sign_GE(float a, float b) { return a > b ? ">" : a == b ? "\xF2" : "<"; }

const char* Ok_Markup() { return "╬{C 1 40 140 255}╬Hok╬{C 768}"; }
const char* Not_Ok_Markup() { return "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}"; }
const char* EC3_Condition_Markup() { return "╬{C 1 165 75 165}EC 3-Bedingung !!╬{C 768}"; }
const char* Error_Mark_Markup() { return "╬{C 1 230 0 0}╬H!!╬{C 768}"; }
const char* Warning_Mark_Markup() { return "╬{C 1 165 75 165}╬H!!╬{C 768}"; }
const char* Condition_Ok_Markup() { return "╬{C 1 165 75 165}ok╬{C 768}"; }
const char* Proof_Ok_Text() { return "╬{C 1 40 140 255}Nachweis erbracht╬{C 768}"; }
const char* Capacity_Not_Ensured_Text() { return "╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet !!╬{C 768}"; }
void Set_Edition(int edition) { ACTIVE_EDITION = edition; }

// With supported 3, a stored 4 gives 0 and a stored 9999 gives 1. REFRESH_MODE silences the
// message, not the refusal.
int Check_Block_Version(int stored, int supported, int)
{
    if (stored <= supported || stored > 9998)
        return 1;
    if (!REFRESH_MODE)
        PrintMessage("%s", "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\nBitte aktualisieren Sie das Programm.");
    return 0;
}

void Print_EC3_Notice(PrintStream* stream)
{
    if (!stream || !EC3_NOTICE_PENDING)
        return;
    Print_List_Text(stream, "%s╬{C 1 165 75 165}Bedingung nach EC 3-1-8 sollte eingehalten werden╬{C 768}\n", LINE_LEAD);
    EC3_NOTICE_PENDING = 0;
}

static NadEc3Params PENDING_EC3 = { 0 };
NadEc3Params* Get_NAD_EC3_Params() { return &PENDING_EC3; }

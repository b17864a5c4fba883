#ifndef STAHL_EC3_VERDICT_H
#define STAHL_EC3_VERDICT_H

/* Verdict texts of the print list: colour codes, verdict marks, result
   texts, comparison signs and the line printers of errors and conditions.

   The coloured texts are static buffers of their own function: the next call
   of the same function overwrites them. The colour texts never change their
   content, so several may stand in one argument list. */

#include "stahl_ec3/textout.h"

/* 1 when a check of this run found a condition of EN 1993-1-8 not met;
   cleared before each run and by Print_EC3_Notice. */
extern int EC3_NOTICE_PENDING;

/* Non-0: the verdict marks give the empty text. */
extern int VERDICTS_SUPPRESSED;

/* The lead the print routines put before their lines through a first "%s";
   always the empty text. */
extern const char LINE_LEAD[];

/* Raised dot between the factors of printed formulas. */
extern const char MULTIPLY_SIGN[];

/* Colour codes. */
const char* Grey_Markup(void);
const char* Purple_Markup(void);
const char* Blue_Markup(void);
const char* Red_Markup(void);
const char* Colour_End_Markup(void);

/* Verdict marks (empty while verdicts are suppressed). */
const char* Ok_Markup(void);
const char* Not_Ok_Markup(void);
const char* EC3_Condition_Markup(void);
const char* Error_Mark_Markup(void);
/* Ends a component's derivation when its resistance R (N) is not positive:
   "Widerstand < 0" below -0.001 N, "Widerstand = 0" below 0.001 N (written
   only with a stream); 1 then, else 0. */
int Print_Resistance_End(PrintStream* s, double R);
const char* Warning_Mark_Markup(void);
const char* Condition_Ok_Markup(void);

/* Result texts. */
const char* Proof_Ok_Text(void);
const char* Capacity_Not_Ensured_Text(void);
const char* Capacity_Not_Determinable_Text(void);

/* Comparison signs with a tolerance of 0.001 (doubles). */
const char* Check_Sign_GE(double a, double b);
const char* Check_Sign_LE(double a, double b);

const char* Red_Text_Markup(const char* text);
const char* Purple_Text_Markup(const char* text);
const char* Grey_Text_Markup(const char* text);

void Suppress_Verdicts(int flag);
void Fill_Value_Pair(double ignored, double* first, double* second);

/* Line printers: null stream writes nothing and gives 0; otherwise the
   result of the last Print_List_Text. */
int Print_Error_Line(PrintStream* stream, const char* message);
int Print_Condition_Line(PrintStream* stream, const char* message);
void Print_EC3_Notice(PrintStream* stream);
int Print_Ok_Line(PrintStream* stream, const char* message);
int Print_Proof_Failed(PrintStream* stream, const char* reference);
int Print_Calculation_Error(PrintStream* stream, const char* detail);
int Print_Data_Check_Error(PrintStream* stream, const char* detail);
int Print_Not_Calculated(PrintStream* stream, const char* label);

#endif

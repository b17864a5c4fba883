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

/* Keeps the pending notice as it was while it lives: the silent
   computations of a check's notes leave it to the computation that
   prints the list. */
struct PendingNoticeKept {
    int pending = EC3_NOTICE_PENDING;
    ~PendingNoticeKept() { EC3_NOTICE_PENDING = pending; }
};

/* Narrows *low (holds) and *high (does not) by halving to within tolerance
   of the one place where holds(x) changes: how the notes find the bound of
   a field on the computation itself. */
template <class Holds>
void Narrow_To_Change(Holds holds, double* low, double* high, double tolerance)
{
    for (int i = 0; i < 200 && *high - *low > tolerance; i++) {
        const double mid = 0.5 * (*low + *high);
        if (holds(mid))
            *low = mid;
        else
            *high = mid;
    }
}

/* Non-0: the verdict marks give the empty text. */
extern int VERDICTS_SUPPRESSED;

/* The lead the print routines put before their lines through a first "%s";
   always the empty text. */
extern const char LINE_LEAD[];

/* Raised dot between the factors of printed formulas. */
extern const char MULTIPLY_SIGN[];

/* Colour codes of the mark-up: grey (110 110 110), purple (165 75 165),
   blue (40 140 255) and red (230 0 0) start a colour, Colour_End_Markup
   returns to the text colour. */
const char* Grey_Markup(void);
/* Purple: conditions and warnings. */
const char* Purple_Markup(void);
/* Blue: "ok" and "Nachweis erbracht". */
const char* Blue_Markup(void);
/* Red: errors and failed checks. */
const char* Red_Markup(void);
/* Back to the text colour after one of the codes above. */
const char* Colour_End_Markup(void);

/* Verdict marks (empty while verdicts are suppressed). */
/* Bold blue "ok" after a check that holds. */
const char* Ok_Markup(void);
/* Bold red "nicht ok !!" after a check that fails. */
const char* Not_Ok_Markup(void);
/* Purple "EC 3-Bedingung !!": a condition of EN 1993-1-8 not met. */
const char* EC3_Condition_Markup(void);
/* Bold red "!!" after an error line. */
const char* Error_Mark_Markup(void);
/* Ends a component's derivation when its resistance R (N) is not positive:
   "Widerstand < 0" below -0.001 N, "Widerstand = 0" below 0.001 N (written
   only with a stream); 1 then, else 0. */
int Print_Resistance_End(PrintStream* s, double R);
/* Bold purple "!!" after a warning line. */
const char* Warning_Mark_Markup(void);
/* Purple "ok" after a condition that holds. */
const char* Condition_Ok_Markup(void);

/* Result texts of a whole check, coloured; not affected by the suppression. */
/* Blue "Nachweis erbracht". */
const char* Proof_Ok_Text(void);
/* Red "Tragfähigkeit nicht gewährleistet !!". */
const char* Capacity_Not_Ensured_Text(void);
/* Red "Tragfähigkeit nicht ermittelbar !!". */
const char* Capacity_Not_Determinable_Text(void);

/* Comparison signs with a tolerance of 0.001 (doubles): GE gives ">" or "="
   when a >= b holds and a red bold "<" when it fails; LE likewise "<", "="
   or a red bold ">". */
const char* Check_Sign_GE(double a, double b);
/* The sign of a <= b, see Check_Sign_GE. */
const char* Check_Sign_LE(double a, double b);

/* The text in bold red with " !!"; a text over 200 characters gives
   Not_Ok_Markup instead. Static buffer of this function. */
const char* Red_Text_Markup(const char* text);
/* The text in purple; over 200 characters: Not_Ok_Markup. Static buffer. */
const char* Purple_Text_Markup(const char* text);
/* The text in grey; over 200 characters: Not_Ok_Markup. Static buffer. */
const char* Grey_Text_Markup(const char* text);

/* Non-0 makes the verdict marks empty (a run that only computes). */
void Suppress_Verdicts(int flag);
/* Stores 18.0 and 24.0 through the pointers given; the first argument is
   not used. */
void Fill_Value_Pair(double ignored, double* first, double* second);

/* Line printers: null stream writes nothing and gives 0; otherwise the
   result of the last Print_List_Text. */
/* The message in red with the error mark. */
int Print_Error_Line(PrintStream* stream, const char* message);
/* "Bedingung nach EC 3-1-8 sollte eingehalten werden" in purple when a check
   of this run raised EC3_NOTICE_PENDING, which it then clears. */
void Print_EC3_Notice(PrintStream* stream);
/* The message followed by the ok mark. */
int Print_Ok_Line(PrintStream* stream, const char* message);
/* "Der Nachweis konnte nicht erbracht werden" in bold, ", s. reference"
   when one is given, and the error mark. */
int Print_Proof_Failed(PrintStream* stream, const char* reference);
/* "Fehler bei der Berechnung" and the detail in bold red, the error mark. */
int Print_Calculation_Error(PrintStream* stream, const char* detail);
/* "Fehler beim Datencheck" and the detail in bold red, the error mark. */
int Print_Data_Check_Error(PrintStream* stream, const char* detail);
/* "label: Berechnung nicht durchgeführt" with the warning mark. */
int Print_Not_Calculated(PrintStream* stream, const char* label);

/* The notice the list ends its check with while a condition of EN 1993-1-8
   is not met (Print_EC3_Notice), without mark-up. */
extern const char EC3_NOTICE_TEXT[];

/* The page's verdict on the governing utilisation U of the load table, as
   the list gives it at its check: */
enum PageVerdictKind {
    PAGE_VERDICT_UNKNOWN,       /* no U to show (none computed, negative or
                                   undefined): "XXXXXXX" */
    PAGE_VERDICT_OK,            /* U <= 1 */
    PAGE_VERDICT_CONDITION,     /* U <= 1 with a condition not met: the
                                   list's notice follows */
    PAGE_VERDICT_NOT_OK,        /* U > 1, whatever its size */
};
struct PageVerdict {
    PageVerdictKind kind;
    char value[64];             /* "0.744  ≤ 1  ok", "1139.818  > 1  nicht ok !!" */
    const char* notice;         /* EC3_NOTICE_TEXT while a condition is not
                                   met, whatever the kind; else null */
};
/* The verdict of U with the notice pending or not (EC3_NOTICE_PENDING
   after the run that computed U). */
void Page_Verdict(double U, int notice_pending, PageVerdict* out);

#endif

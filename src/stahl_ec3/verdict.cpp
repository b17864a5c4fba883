/*
 * Builds the coloured verdict texts of the print list and prints the lines that carry them. Colour
 * codes are joined with a text in a static buffer, and the line printers pass the result to
 * Print_List_Text, which writes it to the stream. Two globals steer this: VERDICTS_SUPPRESSED
 * empties the verdict marks but leaves result texts, comparison signs and coloured texts alone,
 * and EC3_NOTICE_PENDING holds back a notice until Print_EC3_Notice writes it. Page_Verdict gives
 * the same kind of judgement without mark-up and takes the pending state as an argument, so it
 * neither reads nor clears the global.
 */
#include "stahl_ec3/verdict.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"

int EC3_NOTICE_PENDING = 0;
int VERDICTS_SUPPRESSED = 0;
const char LINE_LEAD[] = "";
const char MULTIPLY_SIGN[] = "╬/.╬r";

/* ---- colour codes and verdict marks ------------------------------------ */

const char* Grey_Markup(void)
{
    // Static so that the pointer stays valid after the return; a repeated call rewrites the same
    // bytes, so a pointer obtained earlier still reads the same.
    static char text[64];
    snprintf(text, sizeof text, "╬{C %d 110 110 110}", 1);
    return text;
}

const char* Purple_Markup(void)
{
    static char text[64];
    snprintf(text, sizeof text, "╬{C %d 165 75 165}", 1);
    return text;
}

const char* Blue_Markup(void)
{
    static char text[64];
    snprintf(text, sizeof text, "╬{C %d 40 140 255}", 1);
    return text;
}

const char* Red_Markup(void)
{
    static char text[64];
    snprintf(text, sizeof text, "╬{C %d 230 0 0}", 1);
    return text;
}

const char* Colour_End_Markup(void)
{
    static char text[64];
    snprintf(text, sizeof text, "╬{C %d}", 768);
    return text;
}

/* colour code, text, colour end into the caller's static buffer */
static const char* _Coloured(char* buffer, int size, const char* colour, const char* text)
{
    // snprintf returns the length the full text would have needed. A cut text could lose its
    // colour end and let the colour run into the following text, so a result that does not fit is
    // dropped whole.
    if (snprintf(buffer, size, "%s%s%s", colour, text, Colour_End_Markup()) >= size)
        buffer[0] = '\0';
    return buffer;
}

// Shared by the marks that obey the suppression. The flag is read at each call, so a mark must be
// fetched after Suppress_Verdicts to follow it.
static const char* _Verdict_Mark(char* buffer, int size, const char* colour, const char* text)
{
    if (VERDICTS_SUPPRESSED) {
        buffer[0] = '\0';
        return buffer;
    }
    return _Coloured(buffer, size, colour, text);
}

const char* Ok_Markup(void)
{
    static char text[64];
    return _Verdict_Mark(text, sizeof text, Blue_Markup(), "╬Hok");
}

const char* Not_Ok_Markup(void)
{
    static char text[64];
    return _Verdict_Mark(text, sizeof text, Red_Markup(), "╬Hnicht ok !!");
}

const char* EC3_Condition_Markup(void)
{
    static char text[64];
    return _Verdict_Mark(text, sizeof text, Purple_Markup(), "EC 3-Bedingung !!");
}

const char* Error_Mark_Markup(void)
{
    static char text[64];
    return _Verdict_Mark(text, sizeof text, Red_Markup(), "╬H!!");
}

// Same characters as the error mark; only the colour tells a warning from an error.
const char* Warning_Mark_Markup(void)
{
    static char text[64];
    return _Verdict_Mark(text, sizeof text, Purple_Markup(), "╬H!!");
}

const char* Condition_Ok_Markup(void)
{
    static char text[64];
    return _Verdict_Mark(text, sizeof text, Purple_Markup(), "ok");
}

/* ---- result texts (not affected by the suppression) -------------------- */

const char* Proof_Ok_Text(void)
{
    static char text[256];
    snprintf(text, sizeof text, "%sNachweis erbracht%s", Blue_Markup(), Colour_End_Markup());
    return text;
}

const char* Capacity_Not_Ensured_Text(void)
{
    static char text[256];
    snprintf(text, sizeof text, "%sTragfähigkeit nicht gewährleistet !!%s", Red_Markup(),
             Colour_End_Markup());
    return text;
}

const char* Capacity_Not_Determinable_Text(void)
{
    static char text[256];
    snprintf(text, sizeof text, "%sTragfähigkeit nicht ermittelbar !!%s", Red_Markup(),
             Colour_End_Markup());
    return text;
}

/* ---- comparison signs ---------------------------------------------------- */

const char* Check_Sign_GE(double a, double b)
{
    static char text[64];
    // With b = 1, a = 1.002 gives ">", a = 1.0005 gives "=" and a = 0.998 the red "<". Only the
    // failing sign uses the static buffer; the other two are literals that later calls leave
    // alone.
    if (a > b + 0.001)
        return ">";
    // Goes to _Coloured directly, so a failed comparison stays visible while the verdict marks are
    // suppressed.
    if (a < b - 0.001)
        return _Coloured(text, sizeof text, Red_Markup(), "╬H<╬r");
    return "=";
}

const char* Check_Sign_LE(double a, double b)
{
    static char text[64];
    if (a < b - 0.001)
        return "<";
    if (a > b + 0.001)
        return _Coloured(text, sizeof text, Red_Markup(), "╬H>╬r");
    return "=";
}

/* ---- coloured texts ------------------------------------------------------ */

/* Texts above 200 characters would not fit the 256-byte buffer with their
   codes; they give the red verdict instead. */
static bool _Too_Long(const char* text)
{
    // Counts bytes, not characters. A null text is not too long; the callers print it as an empty
    // text between the codes.
    return text && strlen(text) > 200;
}

const char* Red_Text_Markup(const char* text)
{
    static char buffer[256];
    // The replacement lives in the buffer of Not_Ok_Markup, not in this one, and is empty while
    // verdicts are suppressed.
    if (_Too_Long(text))
        return Not_Ok_Markup();
    snprintf(buffer, sizeof buffer, "%s╬H%s !!%s", Red_Markup(), text ? text : "",
             Colour_End_Markup());
    return buffer;
}

const char* Purple_Text_Markup(const char* text)
{
    static char buffer[256];
    if (_Too_Long(text))
        return Not_Ok_Markup();
    snprintf(buffer, sizeof buffer, "%s%s%s", Purple_Markup(), text ? text : "",
             Colour_End_Markup());
    return buffer;
}

const char* Grey_Text_Markup(const char* text)
{
    static char buffer[256];
    if (_Too_Long(text))
        return Not_Ok_Markup();
    snprintf(buffer, sizeof buffer, "%s%s%s", Grey_Markup(), text ? text : "",
             Colour_End_Markup());
    return buffer;
}

void Suppress_Verdicts(int flag)
{
    // A plain switch without nesting: one call with 0 turns the marks on again, however many calls
    // set it before.
    VERDICTS_SUPPRESSED = flag;
}

void Fill_Value_Pair(double ignored, double* first, double* second)
{
    (void)ignored;
    if (first)
        *first = 18.0;
    if (second)
        *second = 24.0;
}

/* ---- line printers ------------------------------------------------------- */

static bool _Given(const char* text)
{
    return text && text[0];
}

int Print_Error_Line(PrintStream* stream, const char* message)
{
    if (!stream)
        return 0;
    // The message is an argument and not the format, so a percent sign in it is printed as it
    // stands. The line stays open here; the next call adds the mark and the line end.
    Print_List_Text(stream, "%s%s%s%s", LINE_LEAD, Red_Markup(), message ? message : "",
                    Colour_End_Markup());
    return Print_List_Text(stream, " %s\n", Error_Mark_Markup());
}

const char EC3_NOTICE_TEXT[] = "Bedingung nach EC 3-1-8 sollte eingehalten werden";

void Print_EC3_Notice(PrintStream* stream)
{
    // Without a stream the notice stays pending, so a silent run does not use it up.
    if (!stream || !EC3_NOTICE_PENDING)
        return;
    Print_List_Text(stream, "%s%s%s%s\n", LINE_LEAD, Purple_Markup(), EC3_NOTICE_TEXT, Colour_End_Markup());
    EC3_NOTICE_PENDING = 0;
}

/* Below this U the load table carries no load the page could show a
   utilisation of; at and above U_UNDEFINED the U is the mark of a value
   that could not be determined. */
static const double U_SHOWN_LEAST = 0.01;
static const double U_UNDEFINED = 1e99;

void Page_Verdict(double U, int notice_pending, PageVerdict* out)
{
    if (!out)
        return;
    /* the list closes its check with the notice whatever its U: a U too
       small or too large to show does not drop it */
    out->notice = notice_pending ? EC3_NOTICE_TEXT : nullptr;
    // The finite test must stay: NaN fails every comparison and would otherwise land in the ok
    // branch. Negative values fall under the lower bound, so -0.5 and 0.005 both give "XXXXXXX",
    // while 0.01 is shown.
    if (!std::isfinite(U) || U >= U_UNDEFINED || U < U_SHOWN_LEAST) {
        out->kind = PAGE_VERDICT_UNKNOWN;
        snprintf(out->value, sizeof out->value, "XXXXXXX");
        return;
    }
    // Compares the unrounded value, without the 0.001 tolerance of the comparison signs: 1.0004 is
    // not ok although it is printed as "1.000".
    if (U > 1.0) {
        out->kind = PAGE_VERDICT_NOT_OK;
        snprintf(out->value, sizeof out->value, "%.3lf  > 1  nicht ok !!", U);
    } else {
        // A pending notice changes the kind but not the value text: 0.744 reads "ok" either way,
        // and the caller has to look at kind or notice to see the condition.
        out->kind = notice_pending ? PAGE_VERDICT_CONDITION : PAGE_VERDICT_OK;
        // G_LE is joined to its neighbours at compile time, so it has to expand to a string
        // literal.
        snprintf(out->value, sizeof out->value, "%.3lf  " G_LE " 1  ok", U);
    }
}

int Print_Ok_Line(PrintStream* stream, const char* message)
{
    if (!stream)
        return 0;
    return Print_List_Text(stream, "%s%s  %s\n", LINE_LEAD, message ? message : "", Ok_Markup());
}

int Print_Proof_Failed(PrintStream* stream, const char* reference)
{
    if (!stream)
        return 0;
    // The line is put together by two or three calls and only the last one ends it. Its result
    // alone is returned; a failure of the earlier calls is not passed on.
    Print_List_Text(stream, "%s╬HDer Nachweis konnte nicht erbracht werden", LINE_LEAD);
    if (_Given(reference))
        Print_List_Text(stream, ", s. %s", reference);
    return Print_List_Text(stream, " %s\n", Error_Mark_Markup());
}

// Common body of the calculation and data check errors. The colour ends after the detail, so
// heading and detail share one red, and the mark brings its own colour codes.
static int _Print_Red_Failure(PrintStream* stream, const char* what, const char* detail)
{
    if (!stream)
        return 0;
    Print_List_Text(stream, "%s╬H%s%s", LINE_LEAD, Red_Markup(), what);
    if (_Given(detail))
        Print_List_Text(stream, " %s", detail);
    return Print_List_Text(stream, "%s %s\n", Colour_End_Markup(), Error_Mark_Markup());
}

int Print_Calculation_Error(PrintStream* stream, const char* detail)
{
    return _Print_Red_Failure(stream, "Fehler bei der Berechnung", detail);
}

int Print_Data_Check_Error(PrintStream* stream, const char* detail)
{
    return _Print_Red_Failure(stream, "Fehler beim Datencheck", detail);
}

int Print_Not_Calculated(PrintStream* stream, const char* label)
{
    if (!stream)
        return 0;
    Print_List_Text(stream, "%s", LINE_LEAD);
    if (_Given(label))
        Print_List_Text(stream, "%s: ", label);
    return Print_List_Text(stream, "Berechnung nicht durchgeführt %s\n", Warning_Mark_Markup());
}

int Print_Resistance_End(PrintStream* s, double R)
{
    // The return value does not depend on the stream, so a silent computation ends at the same
    // point as a printed one. R = -0.5 is reported as "< 0".
    if (R < -0.001) {
        if (s)
            Print_List_Text(s, "%s╬HWiderstand < 0 %s\n", LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    // Reached only with the clearly negative values already handled, so this band is -0.001 up to
    // but not including 0.001: R = 0.0005 counts as zero and gets the warning mark instead of the
    // error mark.
    if (R < 0.001) {
        if (s)
            Print_List_Text(s, "%s╬HWiderstand = 0 %s\n", LINE_LEAD, Warning_Mark_Markup());
        return 1;
    }
    return 0;
}

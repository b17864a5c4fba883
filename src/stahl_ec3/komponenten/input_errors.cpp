#include "stahl_ec3/komponenten/input_errors.h"

#include <cctype>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

struct NotedInputError {
    long offset;
    int condition;              /* 1: a condition not met, 0: an input error */
    char text[200];
};

static NotedInputError ERRORS[MAX_INPUT_ERRORS];
static int ERROR_COUNT = 0;
static int MUTED = 0;              /* InputNotesMuted alive */

InputNotesMuted::InputNotesMuted()
{
    MUTED++;
}

InputNotesMuted::~InputNotesMuted()
{
    MUTED--;
}

static NotedInputError* _Find(long offset)
{
    for (int i = 0; i < ERROR_COUNT; i++)
        if (ERRORS[i].offset == offset)
            return &ERRORS[i];
    return nullptr;
}

void Clear_Input_Errors(void)
{
    ERROR_COUNT = 0;
}

/* The note of the field at offset (NO_FIELD: nothing). An input error
   replaces the field's conditions, and a condition never replaces an input
   error: the refusal is what the user must mend. The notes of one kind
   stand side by side, each text once (a throat below the annex's least
   and below 3 mm misses two rules; a plate thinner than a weld takes and
   thinner than its grade's range fails two, each said in the list). The
   text is cut at 199 bytes. */
static void _Note(long offset, const char* text, int condition)
{
    if (offset < 0 || !text || MUTED > 0)
        return;
    char cut[sizeof ERRORS[0].text];
    snprintf(cut, sizeof cut, "%.199s", text);
    NotedInputError* e = _Find(offset);
    if (e && condition) {
        if (!e->condition)
            return;
        for (int i = 0; i < ERROR_COUNT; i++)
            if (ERRORS[i].offset == offset && strcmp(ERRORS[i].text, cut) == 0)
                return;
        e = nullptr;
    } else if (e) {
        /* the field's conditions go; its other errors stand beside this one */
        int n = 0;
        for (int i = 0; i < ERROR_COUNT; i++)
            if (ERRORS[i].offset != offset || !ERRORS[i].condition)
                ERRORS[n++] = ERRORS[i];
        ERROR_COUNT = n;
        for (int i = 0; i < ERROR_COUNT; i++)
            if (ERRORS[i].offset == offset && strcmp(ERRORS[i].text, cut) == 0)
                return;
        e = nullptr;
    }
    if (!e) {
        if (ERROR_COUNT >= MAX_INPUT_ERRORS)
            return;
        e = &ERRORS[ERROR_COUNT++];
        e->offset = offset;
    }
    e->condition = condition;
    snprintf(e->text, sizeof e->text, "%s", cut);
}

const char* Input_Error_Text(long offset)
{
    /* the field's latest note */
    const NotedInputError* e = nullptr;
    for (int i = 0; i < ERROR_COUNT; i++)
        if (ERRORS[i].offset == offset)
            e = &ERRORS[i];
    return e ? e->text : nullptr;
}

int Input_Note_Is_Condition(long offset)
{
    const NotedInputError* e = _Find(offset);
    return e ? e->condition : 0;
}

int Input_Error_Count(void)
{
    return ERROR_COUNT;
}

const char* Input_Error_At(int i, long* offset)
{
    if (i < 0 || i >= ERROR_COUNT)
        return nullptr;
    if (offset)
        *offset = ERRORS[i].offset;
    return ERRORS[i].text;
}

/* The raised "1/2" of the list's square roots, and the mark that stands
   for it in a text stripped of its mark-up. */
static const char RAISED_HALF[] = "╬/1/2╬r";
static const char ROOT_MARK = '\x01';

/* Each root mark of the text as the root sign before its radicand: the
   group in parentheses or the word or number before the mark ("ts/2" ->
   "ts/" G_ROOT "2", "tmax" -> G_ROOT "tmax"). */
static void _Roots_Before_Radicands(char* text)
{
    for (char* mark = strchr(text, ROOT_MARK); mark; mark = strchr(mark, ROOT_MARK)) {
        char* start = mark;
        if (start > text && start[-1] == ')') {
            int depth = 0;
            do {
                start--;
                depth += *start == ')' ? 1 : *start == '(' ? -1 : 0;
            } while (start > text && depth > 0);
        } else {
            while (start > text && (isalnum((unsigned char)start[-1]) || start[-1] == '.' || start[-1] == ','))
                start--;
        }
        memmove(start + 1, start, (size_t)(mark - start));
        *start = G_ROOT[0];
        mark++;
    }
}

/* The text without the print list's mark-up, as a box and a note show it;
   the raised dot between factors stays a dot on the line ("0.7·tmin", as
   the list has it; "0.7tmin" would read as a number), and a raised "1/2"
   becomes the root sign before its radicand ("ts/21/2" would read as a
   number). */
static void _Plain(char* out, size_t size, const char* marked)
{
    const size_t sign = strlen(MULTIPLY_SIGN), half = strlen(RAISED_HALF);
    size_t n = 0;
    for (const char* p = marked; *p && n + 1 < size;) {
        if (strncmp(p, MULTIPLY_SIGN, sign) == 0) {
            out[n++] = G_DOT[0];
            p += sign;
        } else if (strncmp(p, RAISED_HALF, half) == 0) {
            out[n++] = ROOT_MARK;
            p += half;
        } else {
            out[n++] = *p++;
        }
    }
    out[n] = '\0';
    Strip_Markup(out, 1, 0);
    _Roots_Before_Radicands(out);
}

void Input_Note_Plain_Text(char* out, size_t size, const char* marked)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    if (marked)
        _Plain(out, size, marked);
}

/* The one writer behind Input_Error and Input_Condition: the list line
   with its mark, the box and the note, all from the text formatted once. */
static void _Write(PrintStream* s, int msgbox, long field, const char* lead, const char* mark, int condition,
                   const char* format, va_list args)
{
    if (!lead)
        lead = "";
    char text[400];
    text[0] = '\0';
    /* numbers as every line of the list writes them */
    if (format && Format_Print_Number_Text(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    if (s)
        Print_List_Text(s, "%s%s%s %s\n", LINE_LEAD, lead, text, mark);
    char plain_lead[200], plain[400];
    _Plain(plain_lead, sizeof plain_lead, lead);
    _Plain(plain, sizeof plain, text);
    if (msgbox)
        PrintMessage("%s%s", plain_lead, plain);
    _Note(field, plain, condition);
}

int Input_Error(PrintStream* s, int msgbox, long field, const char* lead, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Write(s, msgbox, field, lead, Error_Mark_Markup(), 0, format, args);
    va_end(args);
    return 1;
}

int Input_Condition(PrintStream* s, int msgbox, long field, const char* lead, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    _Write(s, msgbox, field, lead, EC3_Condition_Markup(), 1, format, args);
    va_end(args);
    EC3_NOTICE_PENDING = 1;
    return 0;
}

int Input_Rule(PrintStream* s, int msgbox, long field, const char* lead, int kind, int violated, int print_held,
               const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Input_Rule_Args(s, msgbox, field, lead, kind, violated, print_held, format, args);
    va_end(args);
    return result;
}

int Input_Rule_Args(PrintStream* s, int msgbox, long field, const char* lead, int kind, int violated, int print_held,
                    const char* format, va_list args)
{
    char text[400];
    if (Format_Print_Number_Text(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    if (!lead)
        lead = "";
    if (!violated) {
        if (s && print_held)
            Print_List_Text(s, "%s%s%s  %s\n", LINE_LEAD, lead, text, Condition_Ok_Markup());
        return 0;
    }
    if (kind == INPUT_REFUSAL)
        return Input_Error(s, msgbox, field, lead, "%s", text);
    return Input_Condition(s, msgbox, field, lead, "%s", text);
}

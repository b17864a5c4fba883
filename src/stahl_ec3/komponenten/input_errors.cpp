#include "stahl_ec3/komponenten/input_errors.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

struct NotedInputError {
    long offset;
    char text[96];
};

static NotedInputError ERRORS[MAX_INPUT_ERRORS];
static int ERROR_COUNT = 0;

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

/* The note of the field at offset (NO_FIELD: nothing); a second note of the
   same field replaces the first. The text is cut at 95 bytes. */
static void _Note(long offset, const char* text)
{
    if (offset < 0 || !text)
        return;
    NotedInputError* e = _Find(offset);
    if (!e) {
        if (ERROR_COUNT >= MAX_INPUT_ERRORS)
            return;
        e = &ERRORS[ERROR_COUNT++];
        e->offset = offset;
    }
    snprintf(e->text, sizeof e->text, "%.95s", text);
}

const char* Input_Error_Text(long offset)
{
    const NotedInputError* e = _Find(offset);
    return e ? e->text : nullptr;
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

int Input_Error(PrintStream* s, int msgbox, long field, const char* lead, const char* format, ...)
{
    if (!lead)
        lead = "";
    char text[400];
    text[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        /* numbers as every line of the list writes them */
        if (Format_Print_Number_Text(text, sizeof text, format, args) < 0)
            text[0] = '\0';
        va_end(args);
    }
    if (s)
        Print_List_Text(s, "%s%s%s %s\n", LINE_LEAD, lead, text, Error_Mark_Markup());
    char plain_lead[200], plain[400];
    snprintf(plain_lead, sizeof plain_lead, "%s", lead);
    snprintf(plain, sizeof plain, "%s", text);
    Strip_Markup(plain_lead, 1, 0);
    Strip_Markup(plain, 1, 0);
    if (msgbox)
        PrintMessage("%s%s", plain_lead, plain);
    _Note(field, plain);
    return 1;
}

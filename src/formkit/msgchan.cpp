/* Program messages of the libraries: modes, channels and the wrappers.
   The own message window and the progress window are in msgwin.cpp. */
#include "formkit/msgchan.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/run_mode.h"
#include "formkit/msgwin_internal.h"
#include "itools/iprlwrt.h"
#include "kwvlib/kwvmem.h"
#include "platform/vodudiredu.h"

static const char* const SOURCE = "formkit/msgchan.cpp";

/* The message list the channels are printed through. */
static const int CHANNEL_PRINT_LIST = 4;

struct MessageChannel {
    int in_use;
    char name[200];
    char (*lines)[MESSAGE_LINE_SLOT];
    int count;
    int capacity;
    int symbol;                      /* of its host message box, -1 none */
};

static int SYSTEM_ON = 1;
static int MODE = MESSAGE_HOST;
static const void* CONSOLE_FALLBACK = nullptr;
static MessageChannel CHANNELS[MESSAGE_CHANNELS];
static int CURRENT_CHANNEL = 0;

/* The text without its leading screen codes, a caret and one character each. */
static const char* _Without_Codes(const char* text)
{
    while (text[0] == '^' && text[1])
        text += 2;
    return text;
}

static MessageChannel* _Channel(int channel)
{
    if (channel < 0 || channel >= MESSAGE_CHANNELS)
        return nullptr;
    return &CHANNELS[channel];
}

/* Appends the text as a line of the current channel; a text of more than
   two characters that a line already begins with is a duplicate. */
static void _Collect(const char* text)
{
    MessageChannel* ch = _Channel(CURRENT_CHANNEL);
    if (!ch || !ch->in_use)
        return;
    size_t length = strlen(text);
    if (length > 2)
        for (int i = 0; i < ch->count; i++)
            if (strncmp(ch->lines[i], text, length) == 0)
                return;
    if (ch->count >= ch->capacity) {
        int capacity = ch->capacity + MESSAGE_CHANNEL_STEP;
        void* grown = Realloc_Tracked(SOURCE, __LINE__, "null", ch->lines,
                                      (size_t)capacity * MESSAGE_LINE_SLOT);
        if (!grown)
            return;
        ch->lines = (char(*)[MESSAGE_LINE_SLOT])grown;
        ch->capacity = capacity;
    }
    snprintf(ch->lines[ch->count], MESSAGE_LINE_SLOT, "%.*s\n", MESSAGE_LINE_SLOT - 2, text);
    ch->count++;
}

/* One formatted message in the given mode. */
static int _Output(int mode, const char* text)
{
    if (!SYSTEM_ON || !text || !text[0])
        return 0;
    if (CONSOLE_FALLBACK && (mode == MESSAGE_HOST || mode == MESSAGE_WINDOW)) {
        MODE = MESSAGE_CONSOLE;
        mode = MESSAGE_CONSOLE;
    }
    switch (mode) {
    case MESSAGE_CONSOLE:
        printf("%s\n", _Without_Codes(text));
        return 1;
    case MESSAGE_COLLECT:
        _Collect(text);
        return 1;
    case MESSAGE_SUPPRESS:
        return 1;
    case MESSAGE_WINDOW:
        if (REFRESH_MODE)
            return 0;
        Draw_Message_Window_Line(text);
        return 1;
    default:
        if (REFRESH_MODE)
            return 0;                        /* batch mode shows no box */
        PrintMessage("%s", _Without_Codes(text));
        return 1;
    }
}

static void _Format(char* text, const char* format, va_list args)
{
    vsnprintf(text, MESSAGE_TEXT_MAX + 1, format ? format : "", args);
}

int Print_Program_Message(const char* format, ...)
{
    if (!SYSTEM_ON || !format || !format[0])
        return 0;
    char text[MESSAGE_TEXT_MAX + 1];
    va_list args;
    va_start(args, format);
    _Format(text, format, args);
    va_end(args);
    return _Output(MODE, text);
}

/* Switching into the own window or out of it starts its lines at the top. */
static void _Switch_Mode(int mode)
{
    if ((mode == MESSAGE_WINDOW) != (MODE == MESSAGE_WINDOW))
        Reset_Message_Window_Position();
    MODE = mode;
}

static int _Output_In(int mode, const char* text)
{
    int before = MODE;
    _Switch_Mode(mode);
    int result = _Output(mode, text);
    if (MODE == mode)                        /* the fallback may have switched it */
        _Switch_Mode(before);
    return result;
}

int Print_Program_Message_To(int mode, const char* format, ...)
{
    if (!SYSTEM_ON || !format || !format[0])
        return 0;
    char text[MESSAGE_TEXT_MAX + 1];
    va_list args;
    va_start(args, format);
    _Format(text, format, args);
    va_end(args);
    return _Output_In(mode, text);
}

int Collect_Program_Message(const char* format, ...)
{
    if (!SYSTEM_ON || !format || !format[0])
        return 0;
    char text[MESSAGE_TEXT_MAX + 1];
    va_list args;
    va_start(args, format);
    _Format(text, format, args);
    va_end(args);
    return _Output_In(MESSAGE_COLLECT, text);
}

/* A wrapped message: the format's text inside the wrapper, both cut at 499. */
static int _Wrapped(int mode, const char* wrapper, const char* format, va_list args)
{
    if (!SYSTEM_ON || !format || !format[0])
        return 0;
    char inner[MESSAGE_TEXT_MAX + 1];
    _Format(inner, format, args);
    char text[MESSAGE_TEXT_MAX + 1];
    snprintf(text, sizeof text, wrapper, inner);
    return mode < 0 ? _Output(MODE, text) : _Output_In(mode, text);
}

#define WRAPPED_MESSAGE(name, wrapper)                          \
    int name(int mode, const char* format, ...)                 \
    {                                                           \
        va_list args;                                           \
        va_start(args, format);                                 \
        int result = _Wrapped(mode, wrapper, format, args);     \
        va_end(args);                                           \
        return result;                                          \
    }                                                           \
    int name##_Now(const char* format, ...)                     \
    {                                                           \
        va_list args;                                           \
        va_start(args, format);                                 \
        int result = _Wrapped(-1, wrapper, format, args);       \
        va_end(args);                                           \
        return result;                                          \
    }

WRAPPED_MESSAGE(Print_Error, "^bFEHLER: %s!")
WRAPPED_MESSAGE(Print_Warning, "^bWARNUNG: %s!")
WRAPPED_MESSAGE(Print_Hint, "^bHINWEIS: %s.")

void Set_Message_Mode(int mode)
{
    if (mode == MESSAGE_WINDOW)
        Reset_Message_Window_Position();
    MODE = mode;
}

int Get_Message_Mode(void) { return MODE; }
void Message_System_Off(void) { SYSTEM_ON = 0; }
void Message_System_On(void) { SYSTEM_ON = 1; }
int Message_System_Is_On(void) { return SYSTEM_ON; }
void Set_Message_Console_Fallback(const void* pointer) { CONSOLE_FALLBACK = pointer; }

/* ---- Channels ---- */

int Open_Message_Channel(void)
{
    for (int i = 0; i < MESSAGE_CHANNELS; i++) {
        MessageChannel* ch = &CHANNELS[i];
        if (ch->in_use)
            continue;
        ch->in_use = 1;
        ch->name[0] = '\0';
        ch->count = 0;
        ch->symbol = -1;
        CURRENT_CHANNEL = i;
        return i;
    }
    return -1;
}

int Select_Message_Channel(int channel)
{
    if (channel >= MESSAGE_CHANNELS)
        return 2;
    MessageChannel* ch = _Channel(channel);
    if (!ch || !ch->in_use)
        return 1;
    CURRENT_CHANNEL = channel;
    return 0;
}

int Set_Message_Channel_Name(int channel, const char* name)
{
    if (channel >= MESSAGE_CHANNELS)
        return 2;
    MessageChannel* ch = _Channel(channel);
    if (!ch || !ch->in_use)
        return 1;
    snprintf(ch->name, sizeof ch->name, "%s", name ? name : "");
    return 0;
}

int Message_Channel_Count(int channel)
{
    MessageChannel* ch = _Channel(channel);
    return (ch && ch->in_use) ? ch->count : 0;
}

int Current_Channel_Count(void) { return Message_Channel_Count(CURRENT_CHANNEL); }

const char* Get_Message_Channel_Line(int channel, int index)
{
    MessageChannel* ch = _Channel(channel);
    if (!ch || !ch->in_use || index < 0 || index >= ch->count)
        return nullptr;
    return ch->lines[index];
}

int Message_Channel_Capacity(int channel)
{
    MessageChannel* ch = _Channel(channel);
    return (ch && ch->in_use) ? ch->capacity : 0;
}

void Set_Message_Channel_Symbol(int channel, int symbol)
{
    MessageChannel* ch = _Channel(channel);
    if (ch)
        ch->symbol = symbol;
}

void Close_Message_Channel(int channel)
{
    MessageChannel* ch = _Channel(channel);
    if (!ch || !ch->in_use)
        return;
    if (ch->lines)
        Free_Tracked(SOURCE, __LINE__, "null", ch->lines);
    ch->lines = nullptr;
    ch->name[0] = '\0';
    ch->count = 0;
    ch->capacity = 0;
    ch->in_use = 0;
}

/* A line of a channel without its newline and its leading codes. */
static void _Plain_Line(const char* line, char* out, int size)
{
    snprintf(out, (size_t)size, "%s", _Without_Codes(line));
    size_t n = strlen(out);
    if (n > 0 && out[n - 1] == '\n')
        out[n - 1] = '\0';
}

/* The lines into the host's open message box. */
static void _Fill_Box(const MessageChannel* ch)
{
    for (int i = 0; i < ch->count; i++) {
        char line[MESSAGE_LINE_SLOT];
        _Plain_Line(ch->lines[i], line, sizeof line);
        Fill_Message(line);
    }
}

void Show_Message_Channel(int channel, int mode)
{
    MessageChannel* ch = _Channel(channel);
    if (!SYSTEM_ON || !ch || !ch->in_use)
        return;
    if (mode == MESSAGE_WINDOW) {
        Show_Channel_Window(ch->name, (const char(*)[MESSAGE_LINE_SLOT])ch->lines, ch->count, nullptr,
                            nullptr);
        return;
    }
    if (mode == MESSAGE_CONSOLE) {
        for (int i = 0; i < ch->count; i++) {
            char line[MESSAGE_LINE_SLOT];
            snprintf(line, sizeof line, "%s", ch->lines[i]);
            size_t n = strlen(line);
            if (n > 0 && line[n - 1] == '\n')
                line[n - 1] = '\0';
            _Output_In(MESSAGE_CONSOLE, line);
        }
        return;
    }
    if (REFRESH_MODE)
        return;
    Init_Message();
    _Fill_Box(ch);
    if (ch->symbol >= 0)
        Set_Message_Symbol(ch->symbol, 1, 0, 0);
    Draw_Message();
}

void Show_Current_Channel(int mode) { Show_Message_Channel(CURRENT_CHANNEL, mode); }

int Ask_Dont_Show_Again(void)
{
    MessageChannel* ch = _Channel(CURRENT_CHANNEL);
    if (!SYSTEM_ON || !ch || !ch->in_use || REFRESH_MODE)
        return 1;                            /* nothing shown: nothing ticked */
    int ticked = 0;
    if (!Show_Channel_Window(ch->name, (const char(*)[MESSAGE_LINE_SLOT])ch->lines, ch->count,
                             "Diesen Hinweis nicht nochmal anzeigen", &ticked))
        return 1;
    return ticked ? 0 : 1;
}

int Show_Channel_With_Button(const char* text)
{
    MessageChannel* ch = _Channel(CURRENT_CHANNEL);
    if (!SYSTEM_ON || !ch || !ch->in_use || REFRESH_MODE)
        return 0;
    int state = 0;
    Show_Channel_Window(ch->name, (const char(*)[MESSAGE_LINE_SLOT])ch->lines, ch->count,
                        text ? text : "", &state);
    return state ? 1 : 0;
}

static int _Ask(int default_answer)
{
    MessageChannel* ch = _Channel(CURRENT_CHANNEL);
    if (!SYSTEM_ON || !ch || !ch->in_use || MODE == MESSAGE_CONSOLE || REFRESH_MODE)
        return default_answer;
    Init_Message();
    _Fill_Box(ch);
    Set_Message_Symbol(0, 1, 0, 0);          /* the question */
    return Answer_is_Yes(default_answer);
}

int Ask_Message_Channel_Yes(void) { return _Ask(1); }
int Ask_Message_Channel_No(void) { return _Ask(0); }

void Print_Message_Channel(FILE* stream)
{
    MessageChannel* ch = _Channel(CURRENT_CHANNEL);
    if (!SYSTEM_ON || !ch || !ch->in_use)
        return;
    Open_Message_List(CHANNEL_PRINT_LIST);
    for (int i = 0; i < ch->count; i++) {
        char line[MESSAGE_LINE_SLOT];
        snprintf(line, sizeof line, "%s", ch->lines[i]);
        size_t n = strlen(line);
        if (n > 0 && line[n - 1] == '\n')
            line[n - 1] = '\0';
        Add_Message_List_Line(CHANNEL_PRINT_LIST, "╬b%s", line);
    }
    Print_Message_List(stream, CHANNEL_PRINT_LIST, -1.0);
}

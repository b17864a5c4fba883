#ifndef FORMKIT_MSGCHAN_H
#define FORMKIT_MSGCHAN_H

#include <cstdio>

#include "base/program_message.h"

/* Program messages of the libraries: one printf-like call whose output goes
   where the message mode says, ten channels that collect lines for later
   display, the error, warning and hint wrappers, and a progress window.

   Texts are cut at 499 characters. A text may begin with screen codes, a
   caret and one character each: "^b" bold, "^p" the other font, "^2" half a
   line; they are dropped for the console and the host's boxes. Inside a
   line of the own message window, the escape byte 0xCE with "C" and a
   colour index, or with "B", marks coloured or bold text.

   In batch mode (REFRESH_MODE) nothing reaches a box or a window. */

/* Message modes. */
enum {
    MESSAGE_HOST = 0,                /* the host's message box (also any unknown mode) */
    MESSAGE_CONSOLE = 1,             /* standard output */
    MESSAGE_COLLECT = 2,             /* the current channel */
    MESSAGE_SUPPRESS = 3,
    MESSAGE_WINDOW = 4,              /* the own message window */
};

const int MESSAGE_TEXT_MAX = 499;
const int MESSAGE_CHANNELS = 10;
/* Bytes of a channel's line slot: 498 characters, the newline and the 0. */
const int MESSAGE_LINE_SLOT = 500;
/* Lines a channel grows by. */
const int MESSAGE_CHANNEL_STEP = 10;

/* ---- Messages (0 and nothing while the system is off) ---- */

/* Print_Program_Message: base/program_message.h */
/* In the given mode; the mode before is restored afterwards. */
int Print_Program_Message_To(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Collect_Program_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
/* "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in the mode, or in
   the current mode for a negative one. */
int Print_Error(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_Warning(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_Hint(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_Error_Now(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Print_Warning_Now(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Print_Hint_Now(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* Mode 4 starts the window's lines at the top again. */
void Set_Message_Mode(int mode);
int Get_Message_Mode(void);
void Message_System_Off(void);
void Message_System_On(void);
int Message_System_Is_On(void);
/* Non-null: messages of modes 0 and 4 switch the mode to 1 (console). */
void Set_Message_Console_Fallback(const void* pointer);

/* ---- Channels 0..9 ---- */

/* The first free channel, made current; -1 when all are in use. */
int Open_Message_Channel(void);
/* 2 for a channel above 9, 1 for a free one, else 0 (and it is current). */
int Select_Message_Channel(int channel);
int Set_Message_Channel_Name(int channel, const char* name);
/* Its line count; 0 for a free or unknown channel. */
int Message_Channel_Count(int channel);
int Current_Channel_Count(void);
const char* Get_Message_Channel_Line(int channel, int index);
int Message_Channel_Capacity(int channel);
/* Symbol of its host message box; -1 none. */
void Set_Message_Channel_Symbol(int channel, int symbol);
void Close_Message_Channel(int channel);
/* Mode 4 the own window, 1 the console, others a host message box. */
void Show_Message_Channel(int channel, int mode);
void Show_Current_Channel(int mode);
/* The current channel in the own window with the check box "Diesen Hinweis
   nicht nochmal anzeigen": 1 unless it was ticked. */
int Ask_Dont_Show_Again(void);
/* The current channel in the own window with a check box of the text; its
   state (1 ticked). */
int Show_Channel_With_Button(const char* text);
/* A yes/no box of the current channel's lines, default yes or no. */
int Ask_Message_Channel_Yes(void);
int Ask_Message_Channel_No(void);
/* The current channel's lines, each led by the bold mark, as a boxed
   message list into the print list. */
void Print_Message_Channel(FILE* stream);
void Set_Message_Window_Background(int colour);

/* Draws one line with the window mark-up into the current form view at the
   window's line position, which moves down (16 pixels, 8 for "^2"). */
void Draw_Message_Window_Line(const char* text);

/* ---- Progress window: up to five bars ---- */

const int PROGRESS_BARS = 5;

struct ProgressBarSetup {
    char caption[200];
    int maximum;
    int maximal;                     /* 1: the count reads "%d von maximal %d" */
};

struct ProgressSetup {
    char title[100];
    char text[100];
    int width;                       /* -1 default */
    int bars;
    ProgressBarSetup bar[PROGRESS_BARS];
};

void Enable_Progress_Window(void);
void Disable_Progress_Window(void);
void Init_Progress_Setup(ProgressSetup* setup, int bars);
void Open_Progress_Window(const ProgressSetup* setup);
int Progress_Window_Open(void);
void Set_Progress_Text(int bar, const char* text);
void Set_Progress_Max(int bar, int maximum);
void Step_Progress(int bar);
void Step_Progress_Text(int bar, const char* text);
void Set_Progress_Value(int bar, int value);
void Remove_Progress_Bar(int bar);
int Get_Progress_Value(int bar);
void Close_Progress_Window(void);

#endif

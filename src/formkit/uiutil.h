#ifndef FORMKIT_UIUTIL_H
#define FORMKIT_UIUTIL_H

#include <cstdio>

/* Small services of the form toolkit: text helpers (keyword lines, trimming,
   padding, widths in pixels, «» texts, code-page conversions), the reaction
   to exhausted memory, screen helpers, progress bars and timers.
   Texts returned by Trim_Text, Pad_Text and the converters live in static
   buffers of 512 bytes that the next call of the same function overwrites. */

/* ---- Text helpers ---- */

int Find_Keyword_Line(const char* keyword, FILE* file, int* value);
char* Read_Text_Line(char* buffer, int size, FILE* file);
const char* Trim_Text(const char* text);
const char* Pad_Text(const char* text, int length);
int Trimmed_Length(const char* text);
int Get_Text_Width(const char* text);
int Get_Text_Width_In_Font(const char* text, int font);

/* Buffer of Read_Guillemet_Text: 255 characters and the 0. */
const int GUILLEMET_TEXT_SIZE = 256;
int Read_Guillemet_Text(FILE* file, char* buffer);
int Skip_Blanks(FILE* file);
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);
const char* Latin1_To_CP850(const char* text);
const char* CP850_To_Latin1(const char* text);
const char* To_HTML_Entities(const char* text);
int Sign(double x);

/* ---- Memory ---- */

/* Tells the user that the session must end (no box in batch mode) and ends
   the program with exit code 0. */
[[noreturn]] void Abort_Out_Of_Memory(void);

/* ---- Screen helpers ---- */

void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Saved_Rectangle(void);
void Drag_Rectangle(int x0, int y0, int* x, int* y);
void Set_Button_State(int button, int snap, const char* comment);
void Set_Zoom_Frames(int count, int delay_ms);
void Draw_Zoom_Frames(int a1, int b1, int a2, int b2, int c1, int d1, int c2, int d2);
void Set_Hit_Tolerance(int tolerance);
int Get_Hit_Tolerance(void);
int Is_Near_Line(int x1, int y1, int x2, int y2, int px, int py);
void Show_Picture_Box(const char* title, const char* picture, int width, int height);

/* ---- Progress bars (slots 0..5) ---- */

const int PROGRESS_BAR_SLOTS = 6;
int Open_Progress_Bar(int x, int y, int width, int framed);
void Update_Progress_Bar(int slot, double fraction);
void Set_Progress_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);

/* ---- Timers ---- */

void Start_Tooltip_Timer(double seconds);
int Tooltip_Timer_Expired(void);
void Start_Sand_Clock(int x, int y, int colour);
void Step_Sand_Clock(void);

#endif

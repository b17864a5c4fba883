/* Host interface library: window, property sheets, drawing, mouse and
   keyboard, message boxes, help, host queries, files and processes.
   Our own stand-in on Linux; every call keeps the host's name and argument
   order so that the program's code reads as it does on the host.
   Handles are ints; screen pixels with y down; rectangles inclusive. */
#ifndef PLATFORM_VODUDIREDU_H
#define PLATFORM_VODUDIREDU_H

#include <cstdio>

/* ---- Stdio table handed to the host at start-up ---------------------- */

/* A count (18) followed by the program's own stream functions; the
   formatted ones are variadic wrappers over the runtime's v-forms. */
struct KWVStdioTable {
    int count;
    FILE*  (*fopen_fn)(const char* name, const char* mode);
    int    (*fclose_fn)(FILE* f);
    size_t (*fread_fn)(void* buf, size_t size, size_t n, FILE* f);
    size_t (*fwrite_fn)(const void* buf, size_t size, size_t n, FILE* f);
    int    (*ferror_fn)(FILE* f);
    int    (*fscanf_fn)(FILE* f, const char* format, ...);
    int    (*fprintf_fn)(FILE* f, const char* format, ...);
    int    (*fseek_fn)(FILE* f, long offset, int whence);
    long   (*ftell_fn)(FILE* f);
    int    (*fsetpos_fn)(FILE* f, const fpos_t* pos);
    int    (*fgetpos_fn)(FILE* f, fpos_t* pos);
    char*  (*fgets_fn)(char* buf, int size, FILE* f);
    int    (*fgetc_fn)(FILE* f);
    int    (*fputs_fn)(const char* s, FILE* f);
    int    (*fputc_fn)(int c, FILE* f);
    int    (*ungetc_fn)(int c, FILE* f);
    int    (*sscanf_fn)(const char* s, const char* format, ...);
    int    (*sprintf_fn)(char* buf, const char* format, ...);
};

/* Points to the table registered with KWVSetStdioFctPtr; null before. */
extern KWVStdioTable* KWV_STDIO_FCT;
void KWVSetStdioFctPtr(KWVStdioTable* table);

/* ---- Window and frame ------------------------------------------------- */

extern int NPIXEL_X;                 /* screen size, valid after Init_Grafik_Mode */
extern int NPIXEL_Y;

int  Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
void KWVSetFrameTitle(const char* title);
/* The close button calls fn: 0 keeps running, 0x8000 ends the program. */
void KWVSetCloseFct(int (*fn)(void));
/* The exit code with which the program ends when the close function
   answered 0x8000 (0 unless set). */
void KWVSetCloseExitCode(int code);
/* SIGTERM, SIGHUP (a logout, a closed terminal) and SIGINT (Ctrl-C) no
   longer end the program at once:
   at its next wait for input the host calls fn, which leaves as the
   program decides, and ends the program with the exit code fn returns. */
void KWVSetTerminateFct(int (*fn)(void));
/* For a program's own wait for a program it started (a window it waits to
   close): when such a signal came, runs the terminate function and ends
   the program as the next wait for input would; 0 when none came (1 only
   where a test's exit handler returns). The started program runs on. */
int  KWVEnd_If_Asked(void);
void KWVSetMinMaxSize(int min_x, int min_y, int max_x, int max_y);
void Set_MouseWheel_Activity(int on);
int  KWVSetTimer(int value);         /* returns the previous setting */
void KWVSleep(int ms);
void Wait_Seconds(double seconds);
/* Screen rectangles saved and restored last in, first out. */
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

/* ---- Property sheets -------------------------------------------------- */

struct ButtonRaster {
    int width, height;
    int kind;                        /* 0 cross (break), 1 tick (OK), 2 "..." (more) */
    /* An image raster of the program: bytes per row and the rows of bits,
       most significant bit leftmost (null for the symbolic rasters). */
    int bytes_per_row = 0;
    const unsigned char* bits = nullptr;
};
extern const ButtonRaster* SYMBOLIC_BREAK_RASTER;
extern const ButtonRaster* SYMBOLIC_OK_RASTER;
extern const ButtonRaster* SYMBOLIC_MORE_RASTER;

void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);
void Set_NoFrameFlag_to_Next_PropSheet(void);
void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
int  Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int a6,
                       const char* title, int a8, int a9);
void Activate_Prop_Sheet(void);
int  Edit_Prop_Sheet(void);          /* code of the button or area hit */
void Undefine_Prop_Sheet(void);
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);

int  Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int flag, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
void Set_ClickOutsideEvent_to_PS(int code);
int  Add_Single_Button_to_PS(int x, int y, int kind, int code, const char* text,
                             const ButtonRaster* raster, int flag);
int  Add_Help_to_PS(int x, int y, int a3, int a4, int a5, const char* topic);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
void Set_Comment_to_Button_PS(int button, const char* text);
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
void Change_Activity_PS(int handle, int state);   /* 1 active, 0 off, -1 greyed */
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
int  ActivState_of_Button_PS(int handle);
void Change_Action_State_PS(int handle, int state);
void Reset_Button_Frame(int handle);
void Snap_Colored_Layout_of_Single_Button(int handle);
/* Idle callback of the sheet editor; null switches it off. */
void Set_CallSometimesFunc_to_PS(void (*fn)(void));

/* Scrollable areas: the host repaints through
   cb(0, scroll x, scroll y, x0, y0, x1, y1, data). */
typedef void (*KWVScrollDrawFct)(int event, int sx, int sy, int x0, int y0,
                                 int x1, int y1, void* data);
int  Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a5, int a6,
                               int a7, int a8, KWVScrollDrawFct cb, void* data, int a11);
int  Add_VSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5);
int  Add_HSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5);
void Set_VSlider_Speed(int slider, double speed, double a3);
void Set_HSlider_Speed(int slider, double speed, double a3);
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Set_Scrollable_Area_PS(int area, int sx, int sy);
void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1,
                                int a6, int a7, int a8, int a9);
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag);
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);

/* In-place editors: result non-0 = the user asks for the next field. */
extern int LAST_SHEET_EDIT_KEY;
int  Short_Edit_Float(int x, int y, const char* format, double* value);
/* The next Short_Edit_Float takes no number of a larger magnitude than
   limit (0: the files' bound) and names the limit with the unit. */
void Set_Short_Edit_Float_Limit(double limit, const char* unit);
int  Short_Edit_Text(int x, int y, char* buffer, int maxlen, int a5);
void Set_Short_Edit_Text_Scrollmode(int length);
/* The check of the next text editor only: null when the typed text may be
   taken, else why not (the text then stays in the box, as a text that is
   no number in a number field). */
typedef const char* (*TextEditCheck)(const char* text);
void Set_Short_Edit_Text_Check(TextEditCheck check);

/* A popup menu: entries of a text, an enabled flag, a tag, the action the
   host calls when the entry is chosen, and an optional sub-menu. */
struct KWVMenu;
struct KWVMenuEntry {
    const char* text;
    int enabled;
    const char* tag;
    void (*action)(void);
    KWVMenu* sub;
};
struct KWVMenu {
    int width;                       /* in characters */
    int count;
    KWVMenuEntry* entries;
};
/* Shows the menu, calls the chosen entry's action (a sub-menu opens in
   turn); returns the 1-based entry chosen, or -1 for none. */
int  Menue_Manager(KWVMenu* menu);
int  Get_UserSelected_SpecialCharacter(void);    /* byte, or < 0 for none */
int  KWVGetClipboardText(char* buffer, int size);
int  KWVSetClipboardText(const char* text);

/* ---- Mouse, keyboard, host messages ----------------------------------- */

extern int M_XPOS, M_YPOS, M_LEFT, M_RIGHT, M_SCROLL;

struct KWVMessage {
    int v[8];                        /* v[6]: longest wait in ms with mask bit 0x40000000 */
};
void Get_Mouse_Event(void);
void InitKWVMessage(KWVMessage* rec);
int  GetKWVMessage(int mask, KWVMessage* rec);
int  getkey(void);
int  hitkey(void);                   /* waiting key code, or -1; the key stays */
int  getkeymask(void);               /* 1 = Shift */
/* Hands an input back: the next wait of the program takes it first. A
   text box gives back what is the sheet's: Esc (the sheet closes, as from
   its close box) and a press outside its view (the close box, a button of
   the sheet). A key is not given back while a close of the window waits:
   that close ends the sheet already. */
void KWVPutBackKey(int key);
void KWVPutBackMousePress(int x, int y, int button);
void setMouseCursor(int shape);      /* 0 arrow, 6 wait, 18 hand */
void msStCu(int x, int y);
void msStat(int* x, int* y);
void msVisi(int on);
void Init_Mouse_Move_Restriction(void);
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction(void);
void Init_Mouse_Position(void);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
int  KWVGetUserString(const char* key, char* buffer, int size);

/* ---- Drawing ----------------------------------------------------------- */

/* Colour values: 0x20000000 | b << 16 | g << 8 | r; 0..255 a fixed palette;
   negative values are the host's named colours (GetKWVColor). */
extern int BLACK_CI, WHITE_CI, BUTTON_CI, MENUE_CI;
int  Nearest_RGB_Color(int r, int g, int b);
int  Nearest_Color_Index(int r, int g, int b);
int  GetKWVColor(int n);
void pxQCR(int colour, int* r, int* g, int* b);

void pxFgc(int colour);
void pxQFgc(int* colour);
void pxBgc(int colour);
void pxCls(void);
void pxLine(int x0, int y0, int x1, int y1);
void pxTkLn(int x0, int y0, int x1, int y1, int width);
void pxSLn(int style);               /* 0 solid, 4 broken */
void pxSULn(unsigned int pattern);
void pxRect(int x0, int y0, int x1, int y1);     /* filled */
void pxFill(int n, const int* x, const int* y);  /* filled polygon */
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2);
void pxCrcl(int x, int y, int r);                /* outline */
void pxArc(int x0, int y0, int x1, int y1, int xs, int ys, int xe, int ye);
void pxDot(int x, int y);
void pxSBop(int op);                 /* 0 normal, 3 exclusive or */
void pxSUFA(const int pattern[16]);
void pxSFA(void);
/* Monochrome bitmap in the current colour, most significant bit left;
   format 2 one 16-bit word per row, 1 one byte per row. */
void pxMask(int x0, int y0, int x1, int y1, const void* bits, int format);
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int* x0, int* y0, int* x1, int* y1);
int  pxBuff(int mode);               /* returns the previous mode */
void pxFlsh(void);
/* (x, y) is the left end of the base line. */
void pxText(int x, int y, const char* text, int len);
/* align 0xC0 + vertical (8 bottom, 16 middle, 32 top) + horizontal
   (1 left, 2 centre, 4 right); +256/512/1024 turned 90/180/270 degrees. */
void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int len, int align);

/* Raster fonts: Pop_RFont selects and keeps the previous font, Push_RFont
   returns to it; pxSFnt selects without keeping. */
extern int RFONT_HEIGHT, RFONT_WIDTH, RFONT_SPACE;
void Init_RFont(void);
void pxSFnt(int code);
void Pop_RFont(int code);
void Push_RFont(void);
/* Extent of the first len characters: {left, right, top, bottom}; returns
   the width right - left. */
int  pxQTxX(const char* text, int len, int ext[4]);

struct KWVImage {
    int width, height;
    const unsigned int* pixels;      /* ARGB, row by row */
};
void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1,
                          int mode, int a7, int r, int g, int b);
void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1,
                                 int dx0, int dy0, int dx1, int dy1,
                                 int mode, int a11, int r, int g, int b);
void Draw_TreeViewImage(const KWVImage* image, int cx, int cy, int colour);
void Draw_RPC_File(const char* file, int a, int b);

/* ---- Messages and help -------------------------------------------------- */

void Init_Message(void);
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
void Draw_Message(void);
int  Answer_is_Yes(int default_answer);
void PrintMessage(const char* format, ...);
void Set_Message_Symbol(int symbol, int a2, int a3, int a4);
void Show_Message(void);
void Quit_Message(void);
void Init_Helpview(const char* folder, const char* file);
void Helpview(const char* format, ...);

/* ---- Host queries ------------------------------------------------------- */

/* Environment value; null when missing or empty. */
const char* KWVGetEnv(const char* name);
int  CurOb_Application_Number(void);
const char* CurOb_Privat_Datapath(void);
/* The current host object's id and names: 0 and "" where the host gives
   none (here always, unless a test sets them). */
int  CurOb_Object_Id(void);
const char* CurOb_Filername(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Versionstring(void);

/* ---- Files and processes ------------------------------------------------ */

struct DOSFindRecord {
    const char* name;                /* found name (no folder) */
    void* dir;
    char  folder[1024];
    char  pattern[260];
    char  found[260];
    int   want_dirs;
};
int  DOSFindFirstFile(const char* pattern, DOSFindRecord* rec);       /* 0 found */
int  DOSFindFirstDirectory(const char* pattern, DOSFindRecord* rec);  /* 0 found */
int  DOSFindNext(DOSFindRecord* rec);                                 /* 0 found */
void DOSFindClose(DOSFindRecord* rec);
int  KWVCopyFile(const char* from, const char* to, int flag);   /* non-0 copied */
int  KWVRemoveFile(const char* name, int flag);                 /* 0 removed */
/* mode 0 runs and waits (exit status), 1 starts and returns 0; -1 when the
   program cannot be started. Never through a shell. */
int  KWVSpawnv(int mode, const char* path, const char* const argv[]);
int  FindKWVWindow(const char* title, int length);
int  CheckKWVProcess(int handle);
void ShowKWVProcessWindow(int handle, int mode);

/* ---- Calls of library parts this module carries but never reaches ---------- */

int  Add_Float_to_PS(int x, int y, int a3, const char* format, int a5, int a6, double* value);
void Add_SingleStep_to_Float(int handle, double min, double max, double step);
void Fill_Stringlist_of_PS(void* list, const char* text, int colour);
int  Add_Register_to_PS(int x0, int y0, int x1, int y1, int bar_bottom);
int  Add_Member_to_Register(int reg, int x0, int x1, int activity, int code);
void Set_Selected_Register_Member(int member);
void Define_Call_Allways_Function(void (*fn)(void));
void Activate_Call_Allways_Function(int on);
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int a5);
void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1);
void pxOrnt(double angle, int a2);
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
/* A graphic text in the box (a point gives a box of one pixel) with the
   alignment code of pxBTxt, at the orientation of pxOrnt; the extent of a
   graphic text {left, right, top, bottom}, returning the width. */
void pxGBTt(int x0, int y0, int x1, int y1, const char* text, int len, int align);
int  pxQGTX(const char* text, int len, int ext[4]);
/* Rulers beside a section drawn to scale: type, colours, viewport and the
   four mappings between section values and pixels (value to pixel along
   the mirrored axis and along the other, pixel to value likewise). */
typedef int   (*LinealToPixel)(float value);
typedef float (*LinealToValue)(int pixel);
void Set_Lineal_Type(int type);
void Set_Lineal_Color(int colour1, int colour2, int colour3);
void Set_Lineal_Viewport(int type, int x0, int y0, int x1, int y1);
void Set_Lineal_Transform(LinealToPixel to_pixel_1, LinealToPixel to_pixel_2,
                          LinealToValue to_value_1, LinealToValue to_value_2);
void Draw_Lineal(void);
/* Screen rectangles into a caller's buffer: size in bytes, save, restore. */
int  pxQSvR(int x0, int y0, int x1, int y1);
void pxSvRc(int x0, int y0, int x1, int y1, void* buffer);
void pxStRc(int x0, int y0, int x1, int y1, const void* buffer);
const char* CurOb_Basicname(void);
/* A number as text: into the buffer, or into a static buffer. */
char* formatNumber(double value, int flags, int width, int a4, int decimals, char* buffer);
const char* formatNumber(double value, int flags, int width, int a4, int decimals);
int  DOSFindFirst(const char* pattern, DOSFindRecord* rec);

/* ---- Print-list viewer -------------------------------------------------- */

/* Show and print the finished list at path: rendered into a PDF of the
   viewer's or the print program's own in TEMP, from which the PDF beside
   the list is put in while the list stands. list: the caller's own open
   file of the list it put at path, or null: what is shown and printed is
   read from it, never a list another run put at path meanwhile; where that
   run's list stands before the PDF beside it goes in, the caller's list is
   shown and printed all the same, and a line (in a window a box) says that
   the PDF beside the list is not its own. pdf_beside 0: the list is a copy
   of the caller's in TEMP (a page's list put aside), where other users may
   make names: no PDF is put beside it, the copy of the viewer or the print
   program is the PDF named. */
int  Quick_PRL_View(const char* identifier, const char* path, FILE* list = nullptr, int pdf_beside = 1);
int  Quick_PRL_Print(const char* identifier, const char* path, FILE* list = nullptr, int pdf_beside = 1);
/* Removes this user's copies in TEMP that a viewer or print program was
   handed and that are untouched for five minutes (each start of the
   program clears them, so that none is left for good). */
void Remove_Left_PRL_Copies(void);

#endif

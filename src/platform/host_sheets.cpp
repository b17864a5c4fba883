/* Host stand-in: window, property sheets, editors, mouse and keyboard.
   Without a screen these calls only keep their state and are recorded. */
#include <chrono>
#include <thread>

#include "platform/host_internal.h"
#include "platform/vodudiredu.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;

static const ButtonRaster BREAK_RASTER = {32, 24, 0};
static const ButtonRaster OK_RASTER = {32, 24, 1};
static const ButtonRaster MORE_RASTER = {32, 24, 2};
const ButtonRaster* SYMBOLIC_BREAK_RASTER = &BREAK_RASTER;
const ButtonRaster* SYMBOLIC_OK_RASTER = &OK_RASTER;
const ButtonRaster* SYMBOLIC_MORE_RASTER = &MORE_RASTER;

namespace {
int (*CLOSE_FCT)(void) = nullptr;
void (*IDLE_FCT)(void) = nullptr;
int TIMER = 0;
int NEXT_HANDLE = 1;
int MOUSE_WHEEL = 0;
}

static const char* _S(const char* s) { return s ? s : "(null)"; }

int Init_Grafik_Mode(void)
{
    kwv::Record_Call("Init_Grafik_Mode()");
    return 0;
}

void Exit_Grafik_Mode(void) { kwv::Record_Call("Exit_Grafik_Mode()"); }
void KWVSetFrameTitle(const char* title) { kwv::Record_Call("KWVSetFrameTitle(%s)", _S(title)); }

void KWVSetCloseFct(int (*fn)(void))
{
    CLOSE_FCT = fn;
    kwv::Record_Call("KWVSetCloseFct()");
}

void KWVSetMinMaxSize(int min_x, int min_y, int max_x, int max_y)
{
    kwv::Record_Call("KWVSetMinMaxSize(%d,%d,%d,%d)", min_x, min_y, max_x, max_y);
}

void Set_MouseWheel_Activity(int on)
{
    MOUSE_WHEEL = on;
    kwv::Record_Call("Set_MouseWheel_Activity(%d)", on);
}

int KWVSetTimer(int value)
{
    int old = TIMER;
    TIMER = value;
    return old;
}

void KWVSleep(int ms)
{
    /* Poll loops sleep 60..100 ms; without a screen nobody is waited for. */
    if (ms > 10)
        ms = 10;
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Wait_Seconds(double seconds) { KWVSleep((int)(seconds * 1000.0)); }

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    kwv::Record_Call("Save_Screen_Rectangle(%d,%d,%d,%d)", x1, y1, x2, y2);
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    kwv::Record_Call("Restore_Screen_Rectangle(%d,%d,%d,%d)", x1, y1, x2, y2);
}

/* ---- Property sheets ---------------------------------------------------- */

void Init_Prop_Sheets(void) { kwv::Record_Call("Init_Prop_Sheets()"); }
void Exit_Prop_Sheets(void) { kwv::Record_Call("Exit_Prop_Sheets()"); }

void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("Set_Prop_Sheet_Screen_Base(%d,%d,%d,%d)", x0, y0, x1, y1);
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { kwv::Record_Call("Set_NoFrameFlag_to_Next_PropSheet()"); }

void Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1)
{
    (void)x0; (void)y0; (void)x1; (void)y1;
    kwv::Record_Call("Check_Prop_Sheet_Frames()");
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int a6,
                      const char* title, int a8, int a9)
{
    kwv::Record_Call("Define_Prop_Sheet(%d,%d,%d,%d,%d,%d,%s,%d,%d)", x0, y0, x1, y1, frame, a6,
                     _S(title), a8, a9);
    return NEXT_HANDLE++;
}

void Activate_Prop_Sheet(void) { kwv::Record_Call("Activate_Prop_Sheet()"); }

int Edit_Prop_Sheet(void)
{
    /* No screen and no user: the sheet is closed at once. */
    kwv::Record_Call("Edit_Prop_Sheet()");
    return 0;
}

void Undefine_Prop_Sheet(void) { kwv::Record_Call("Undefine_Prop_Sheet()"); }

void Prop_Sheet_Displacement(int* dx, int* dy)
{
    if (dx) *dx = 0;
    if (dy) *dy = 0;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) { Prop_Sheet_Displacement(dx, dy); }

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int flag, int code)
{
    kwv::Record_Call("Add_Escape_Area_to_PS(%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, flag, code);
    return NEXT_HANDLE++;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    kwv::Record_Call("Set_Escape_Area_to_MouseMoveEvent(%d,%d)", area, on);
}

void Set_ClickOutsideEvent_to_PS(int code) { kwv::Record_Call("Set_ClickOutsideEvent_to_PS(%d)", code); }

int Add_Single_Button_to_PS(int x, int y, int kind, int code, const char* text,
                            const ButtonRaster* raster, int flag)
{
    (void)raster;
    kwv::Record_Call("Add_Single_Button_to_PS(%d,%d,%d,%d,%s,%d)", x, y, kind, code, _S(text), flag);
    return NEXT_HANDLE++;
}

int Add_Help_to_PS(int x, int y, int a3, int a4, int a5, const char* topic)
{
    kwv::Record_Call("Add_Help_to_PS(%d,%d,%d,%d,%d,%s)", x, y, a3, a4, a5, _S(topic));
    return NEXT_HANDLE++;
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    kwv::Record_Call("Move_Mouse_Cursor_to_Button_of_PS(%d,%d,%d)", button, dx, dy);
}

void Set_Comment_to_Button_PS(int button, const char* text)
{
    kwv::Record_Call("Set_Comment_to_Button_PS(%d,%s)", button, _S(text));
}

void Set_Windows_Break_Button(int code) { kwv::Record_Call("Set_Windows_Break_Button(%d)", code); }
void Set_Windows_OK_Button(int code) { kwv::Record_Call("Set_Windows_OK_Button(%d)", code); }

void Change_Activity_PS(int handle, int state)
{
    kwv::Record_Call("Change_Activity_PS(%d,%d)", handle, state);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) { kwv::Record_Call("Set_Prop_Sheet_Edit_Float_Auto_Mode()"); }
int ActivState_of_Button_PS(int handle) { (void)handle; return 1; }

void Change_Action_State_PS(int handle, int state)
{
    kwv::Record_Call("Change_Action_State_PS(%d,%d)", handle, state);
}

void Reset_Button_Frame(int handle) { kwv::Record_Call("Reset_Button_Frame(%d)", handle); }

void Snap_Colored_Layout_of_Single_Button(int handle)
{
    kwv::Record_Call("Snap_Colored_Layout_of_Single_Button(%d)", handle);
}

void Set_CallSometimesFunc_to_PS(void (*fn)(void))
{
    IDLE_FCT = fn;
    kwv::Record_Call("Set_CallSometimesFunc_to_PS(%s)", fn ? "fn" : "null");
}

/* ---- Scrollable areas ---------------------------------------------------- */

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a5, int a6,
                              int a7, int a8, KWVScrollDrawFct cb, void* data, int a11)
{
    (void)cb;
    (void)data;
    kwv::Record_Call("Add_Scrollable_Area_to_PS(%d,%d,%d,%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, a5,
                     a6, a7, a8, a11);
    return NEXT_HANDLE++;
}

int Add_VSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5)
{
    kwv::Record_Call("Add_VSlider_to_Scrollable_Area(%d,%d,%d,%d,%d)", area, a2, a3, a4, a5);
    return NEXT_HANDLE++;
}

int Add_HSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5)
{
    kwv::Record_Call("Add_HSlider_to_Scrollable_Area(%d,%d,%d,%d,%d)", area, a2, a3, a4, a5);
    return NEXT_HANDLE++;
}

void Set_VSlider_Speed(int slider, double speed, double a3)
{
    kwv::Record_Call("Set_VSlider_Speed(%d,%g,%g)", slider, speed, a3);
}

void Set_HSlider_Speed(int slider, double speed, double a3)
{
    kwv::Record_Call("Set_HSlider_Speed(%d,%g,%g)", slider, speed, a3);
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height)
{
    kwv::Record_Call("Resize_Origin_of_Scrollable_Area_PS(%d,%d,%d)", area, width, height);
}

void Set_Scrollable_Area_PS(int area, int sx, int sy)
{
    kwv::Record_Call("Set_Scrollable_Area_PS(%d,%d,%d)", area, sx, sy);
}

void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy)
{
    (void)area;
    if (sx) *sx = 0;
    if (sy) *sy = 0;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    kwv::Record_Call("Set_Scrollable_Area_PS_Frameflag(%d,%d)", area, flag);
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1,
                                int a6, int a7, int a8, int a9)
{
    kwv::Record_Call("Reshape_Scrollable_Area_PS(%d,%d,%d,%d,%d,%d,%d,%d,%d)", area, x0, y0, x1,
                     y1, a6, a7, a8, a9);
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag)
{
    kwv::Record_Call("Draw_Funny_Area_to_PS(%d,%d,%d,%d,%d,%d)", style, x0, y0, x1, y1, flag);
}

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("Draw_Prop_Sheet_Box(%d,%d,%d,%d)", x0, y0, x1, y1);
}

/* ---- Editors ------------------------------------------------------------- */

int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    (void)value;
    kwv::Record_Call("Short_Edit_Float(%d,%d,%s)", x, y, _S(format));
    LAST_SHEET_EDIT_KEY = 27;
    return 0;
}

int Short_Edit_Text(int x, int y, char* buffer, int maxlen, int a5)
{
    (void)buffer;
    kwv::Record_Call("Short_Edit_Text(%d,%d,%d,%d)", x, y, maxlen, a5);
    LAST_SHEET_EDIT_KEY = 27;
    return 0;
}

void Set_Short_Edit_Text_Scrollmode(int length)
{
    kwv::Record_Call("Set_Short_Edit_Text_Scrollmode(%d)", length);
}

int Menue_Manager(KWVMenu* menu)
{
    (void)menu;
    kwv::Record_Call("Menue_Manager()");
    return -1;
}

int Get_UserSelected_SpecialCharacter(void) { return -1; }

int KWVGetClipboardText(char* buffer, int size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    return 0;
}

int KWVSetClipboardText(const char* text)
{
    kwv::Record_Call("KWVSetClipboardText(%s)", _S(text));
    return 1;
}

/* ---- Mouse and keyboard --------------------------------------------------- */

void Get_Mouse_Event(void) {}

void InitKWVMessage(KWVMessage* rec)
{
    if (!rec)
        return;
    for (int& v : rec->v)
        v = 0;
    rec->v[6] = 100;
}

int GetKWVMessage(int mask, KWVMessage* rec)
{
    (void)mask;
    (void)rec;
    return 0;
}

int getkey(void) { return 27; }
int hitkey(void) { return -1; }
int getkeymask(void) { return 0; }
void setMouseCursor(int shape) { (void)shape; }

void msStCu(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
}

void msStat(int* x, int* y)
{
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
}

void msVisi(int on) { (void)on; }
void Init_Mouse_Move_Restriction(void) {}
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) { (void)x0; (void)y0; (void)x1; (void)y1; }
void Push_Mouse_Move_Restriction(void) {}
void Init_Mouse_Position(void) {}
void Save_Mouse_Position(void) {}
void Restore_Mouse_Position(void) {}

/* ---- Print-list viewer ---------------------------------------------------- */

int Quick_PRL_View(const char* identifier, const char* path)
{
    kwv::Record_Call("Quick_PRL_View(%s,%s)", _S(identifier), _S(path));
    return 0;
}

int Quick_PRL_Print(const char* identifier, const char* path)
{
    kwv::Record_Call("Quick_PRL_Print(%s,%s)", _S(identifier), _S(path));
    return 0;
}

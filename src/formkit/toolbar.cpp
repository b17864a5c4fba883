/* The main page's bitmap toolbar: drawing, tracking of hover and press,
   tooltips and sub-bars. */

#include "formkit/toolbar.h"
#include "formkit/tooltip.h"

#include "formkit/uiutil.h"
#include "platform/vodudiredu.h"

#include <cstring>

/* Sprite rows of the four pictures: normal 51, hover 89, inactive 127, pressed 165. */
#define MAIN_BUTTON(sx, bx, code, tip) \
    { 42, 37, sx, 51, sx, 89, sx, 127, sx, 165, bx, 6, 1, code, tip, nullptr }

static ToolbarButton MAIN_BUTTONS[7] = {
    MAIN_BUTTON(302, -10, TOOLBAR_NATIONAL_ANNEX, "nationaler Anhang zum EC"),
    MAIN_BUTTON(259, 45, TOOLBAR_PRINT_SETTINGS, "Druckeinstellung"),
    MAIN_BUTTON(216, 90, TOOLBAR_PREVIEW, "Vorschau"),
    MAIN_BUTTON(1, 135, TOOLBAR_PRINT, "drucken"),
    MAIN_BUTTON(87, 180, TOOLBAR_SAVE, "sichern"),
    MAIN_BUTTON(130, 225, TOOLBAR_HELP, "Hilfe"),
    MAIN_BUTTON(173, 270, TOOLBAR_EXIT, "Ende"),
};

Toolbar MAIN_TOOLBAR = {7, 300, 3, 525, 42, "Buttons.bmp", MAIN_BUTTONS, 0, 0, nullptr};

static int CLEAR_FLAG = 0;

static int TIP_SHOWN = 0;
static int TIP_BOX[4];
static int PANEL_SHOWN = 0;
static int PANEL_BOX[4];

static int _Tip_Background(void)
{
    static int value = Nearest_RGB_Color(255, 255, 255);
    return value;
}

static int _Panel_Grey(void)
{
    static int value = Nearest_RGB_Color(158, 158, 158);
    return value;
}

void Set_Toolbar_Clear_Flag(int flag) { CLEAR_FLAG = flag; }

void Draw_Toolbar_Button(int x, int y, ToolbarButton* b, Toolbar* bar, int state)
{
    if (!b || !bar)
        return;
    int bx = x + b->x, by = y + b->y;
    int sx = b->normal_x, sy = b->normal_y;
    if (b->enabled <= 0 || state == TOOLBAR_INACTIVE) {
        sx = b->inactive_x;
        sy = b->inactive_y;
    } else if (state == TOOLBAR_HOVER) {
        sx = b->hover_x;
        sy = b->hover_y;
    } else if (state == TOOLBAR_PRESSED) {
        sx = b->pressed_x;
        sy = b->pressed_y;
    }
    if (CLEAR_FLAG) {
        int old;
        pxQFgc(&old);
        pxFgc(GetKWVColor(-1));
        pxRect(bx, by, bx + b->width - 1, by + b->height - 1);
        pxFgc(old);
    }
    pxDrawPartialTransparentDIB(bar->file, sx, sy, sx + b->width - 1, sy + b->height - 1, bx, by, bx + b->width - 1,
                                by + b->height - 1, 201, -1, 192, 192, 192);
    if (bar->overlay && b->enabled > 0 && state != TOOLBAR_INACTIVE) {
        const int shift = state == TOOLBAR_PRESSED ? 1 : 0;   /* the pressed picture moves with the face */
        bar->overlay(b->code, bx + shift, by + shift);
    }
}

void Draw_Toolbar_Button_Normal(int x, int y, ToolbarButton* b, Toolbar* bar)
{
    Draw_Toolbar_Button(x, y, b, bar, 1);
}

void Draw_Toolbar(Toolbar* bar)
{
    if (!bar)
        return;
    for (int i = 0; i < bar->count; i++)
        Draw_Toolbar_Button_Normal(bar->x0, bar->y0, &bar->buttons[i], bar);
}

/* ---- Tooltip ---- */

static void _Remove_Tooltip(void)
{
    if (TIP_SHOWN)
        Restore_Screen_Rectangle(TIP_BOX[0], TIP_BOX[1], TIP_BOX[2], TIP_BOX[3]);
    TIP_SHOWN = 0;
}

static void _Show_Tooltip(const char* text)
{
    if (!text)
        return;
    _Remove_Tooltip();
    Draw_Tooltip_Box(text, 4, _Tip_Background(), BLACK_CI, TIP_BOX);
    TIP_SHOWN = 1;
}

/* ---- Sub-bar panel ---- */

static void _Open_Panel(Toolbar* sub)
{
    int x0 = sub->x0 - 7, y0 = sub->y0 - 2, x1 = sub->x1 + 7, y1 = sub->y1 + 2;
    Save_Screen_Rectangle(x0, y0, x1, y1);
    int old;
    pxQFgc(&old);
    int height = y1 - y0;
    for (int k = 1; k <= 4; k++) {
        int yb = y0 + k * height / 4;
        pxFgc(GetKWVColor(-1));
        pxRect(x0, y0, x1, yb);
        pxFgc(GetKWVColor(-15));
        pxLine(x1 - 1, y0, x1 - 1, yb - 1);
        pxLine(x0 + 1, yb - 1, x1 - 1, yb - 1);
        pxFgc(GetKWVColor(-3));
        pxLine(x1, y0, x1, yb);
        pxLine(x0, yb, x1, yb);
        pxFgc(GetKWVColor(-2));
        pxLine(x0 + 1, y0, x0 + 1, yb - 1);
        pxFgc(_Panel_Grey());
        pxLine(x0, y0, x1, y0);
        pxLine(x0, y0 + 1, x1, y0 + 1);
        pxFlsh();
        Wait_Seconds(0.1);
    }
    pxFgc(old);
    Draw_Toolbar(sub);
    Start_Tooltip_Timer(1.0);
    PANEL_SHOWN = 1;
    PANEL_BOX[0] = x0;
    PANEL_BOX[1] = y0;
    PANEL_BOX[2] = x1;
    PANEL_BOX[3] = y1;
}

static void _Close_Panel(void)
{
    if (PANEL_SHOWN)
        Restore_Screen_Rectangle(PANEL_BOX[0], PANEL_BOX[1], PANEL_BOX[2], PANEL_BOX[3]);
    PANEL_SHOWN = 0;
}

/* ---- Tracking ---- */

static void _Wait_Release(void)
{
    while (M_LEFT)
        Get_Mouse_Event();
}

static bool _Strictly_Inside(int x, int y, int bx, int by, const ToolbarButton* b)
{
    return bx < x && x < bx + b->width - 1 && by < y && y < by + b->height - 1;
}

static bool _Left_Button(int x, int y, int bx, int by, const ToolbarButton* b)
{
    return x < bx || y < by || x > bx + b->width - 1 || y > by + b->height - 1;
}

/* Tracking of a sub-bar runs inside its owner's tracking. */
static int TRACK_DEPTH = 0;

int Track_Toolbar(Toolbar* bar)
{
    if (!bar)
        return 0;
    TRACK_DEPTH++;
    int saved_timer = KWVSetTimer(1);
    KWVMessage rec;
    InitKWVMessage(&rec);
    rec.v[6] = 100;
    int result = 0;
    /* The event that brought the pointer here is read first: a press that
       came without a motion before it (a pointer that jumped, a second press
       after a box closed) is the click, not a hover that waits for a move. */
    bool fresh = true;
    for (;;) {
        if (M_XPOS < bar->x0 || M_XPOS > bar->x1 || M_YPOS < bar->y0 || M_YPOS > bar->y1) {
            _Wait_Release();
            break;
        }
        if (!fresh)
            GetKWVMessage(0x40000022, &rec);
        fresh = false;
        ToolbarButton* hit = nullptr;
        int bx = 0, by = 0;
        for (int i = 0; i < bar->count; i++) {
            ToolbarButton* b = &bar->buttons[i];
            bx = bar->x0 + b->x;
            by = bar->y0 + b->y;
            if (b->enabled > 0 && _Strictly_Inside(M_XPOS, M_YPOS, bx, by, b)) {
                hit = b;
                break;
            }
        }
        if (!hit) {
            if (M_LEFT) {
                _Wait_Release();
                break;
            }
            continue;
        }
        Draw_Toolbar_Button(bar->x0, bar->y0, hit, bar, TOOLBAR_HOVER);
        if (hit->sub && !PANEL_SHOWN)
            _Open_Panel(hit->sub);
        int resting = 0;
        int last_x = M_XPOS, last_y = M_YPOS;
        bool pressed = M_LEFT != 0;
        bool finished = false;
        while (!pressed) {
            GetKWVMessage(0x40000022, &rec);
            if (hit->sub && PANEL_SHOWN) {
                Toolbar* sub = hit->sub;
                if (M_XPOS >= sub->x0 && M_XPOS <= sub->x1 && M_YPOS >= sub->y0 && M_YPOS <= sub->y1) {
                    _Remove_Tooltip();
                    int code = Track_Toolbar(sub);
                    if (code) {
                        _Close_Panel();
                        Draw_Toolbar_Button_Normal(bar->x0, bar->y0, hit, bar);
                        result = code;
                        finished = true;
                        break;
                    }
                    continue;
                }
                bool up_out = M_YPOS < by;
                bool beside = M_XPOS < PANEL_BOX[0] || M_XPOS > PANEL_BOX[2];
                if (up_out || beside || Tooltip_Timer_Expired())
                    _Close_Panel();
            }
            if (_Left_Button(M_XPOS, M_YPOS, bx, by, hit)) {
                _Remove_Tooltip();
                Draw_Toolbar_Button_Normal(bar->x0, bar->y0, hit, bar);
                if (M_LEFT) {
                    _Wait_Release();
                    finished = true;
                }
                break;
            }
            if (M_XPOS != last_x) {
                last_x = M_XPOS;
                last_y = M_YPOS;
                if (M_LEFT)
                    pressed = true;
                continue;
            }
            if (resting == 0 && M_YPOS == last_y)
                _Show_Tooltip(hit->tooltip);
            last_y = M_YPOS;
            if (M_LEFT)
                pressed = true;
            else
                resting++;
        }
        if (finished)
            break;
        if (!pressed)
            continue;
        result = hit->code;
        _Remove_Tooltip();
        Draw_Toolbar_Button(bar->x0, bar->y0, hit, bar, TOOLBAR_PRESSED);
        _Wait_Release();
        Draw_Toolbar_Button_Normal(bar->x0, bar->y0, hit, bar);
        break;
    }
    if (TRACK_DEPTH == 1)
        _Close_Panel();
    TRACK_DEPTH--;
    KWVSetTimer(saved_timer);
    return result;
}

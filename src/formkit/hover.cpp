/* Hover feedback, tooltips, text buttons and import buttons. */
#include "formkit/hover.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formkit/forceimport.h"
#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/tooltip.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "platform/vodudiredu.h"

static HoverView HOVER_VIEWS[MAX_HOVER_VIEWS];
static int HOVER_VIEW_COUNT = 0;
static int HOVER_FLAG = 0;

static Tooltip TOOLTIPS[MAX_TOOLTIPS];
static int TOOLTIP_COUNT = 0;
static HoverPicture PICTURES[MAX_HOVER_PICTURES];
static int PICTURE_COUNT = 0;

/* What is shown: its screen rectangle and the screen it covers. */
struct ShownFeedback {
    int shown;
    int x0, y0, x1, y1;
    void* saved;
    int saved_size;
    const HoverPicture* entry;
};
static ShownFeedback TIP_SHOWN = {0, 0, 0, 0, 0, nullptr, 0, nullptr};
static ShownFeedback PICTURE_SHOWN = {0, 0, 0, 0, 0, nullptr, 0, nullptr};

static int ALWAYS_OFF = 0;

/* ---- Hover views ---- */

int Register_Hover_View(int area, int view, int x0, int y0, int x1, int y1, int* dx, int* dy)
{
    if (HOVER_VIEW_COUNT >= MAX_HOVER_VIEWS)
        return 0;                            /* no room: the view goes without feedback */
    HOVER_VIEWS[HOVER_VIEW_COUNT++] = {area, view, x0, y0, x1, y1, dx, dy};
    if (HOVER_VIEW_COUNT == 1) {
        Define_Call_Allways_Function(Draw_Hover_Feedback);
        Activate_Call_Allways_Function(1);
        HOVER_FLAG = 1;
    }
    return 1;
}

void Unregister_Hover_View(void)
{
    if (HOVER_VIEW_COUNT == 0)
        return;
    HOVER_VIEW_COUNT--;
    if (HOVER_VIEW_COUNT == 0) {
        Activate_Call_Allways_Function(0);
        HOVER_FLAG = 0;
    }
}

void Resume_Hover(int flag)
{
    Activate_Call_Allways_Function(flag && HOVER_FLAG ? 1 : 0);
}

const HoverView* Find_Hover_View(int view)
{
    for (int i = HOVER_VIEW_COUNT - 1; i >= 0; i--)
        if (HOVER_VIEWS[i].view == view)
            return &HOVER_VIEWS[i];
    return nullptr;
}

int Hover_Active(void) { return HOVER_FLAG; }

void Clear_Hover_Entries(void)
{
    TOOLTIP_COUNT = 0;
    PICTURE_COUNT = 0;
    Hide_Hover_Feedback();                   /* its entries are gone */
}

/* ---- Tooltips ---- */

void Set_Element_Tooltip(const char* text, int placement, int direction)
{
    if (!HOVER_FLAG || FORM.last_active == 0 || !text)
        return;
    if (TOOLTIP_COUNT >= MAX_TOOLTIPS)
        return;                              /* the registry is full */
    Tooltip* t = &TOOLTIPS[TOOLTIP_COUNT];
    t->lines = 1;
    int n = 0;
    t->line[0][0] = '\0';
    for (const char* p = text; *p; p++) {
        if (*p == '\n' || n == TOOLTIP_LINE_SIZE - 1) {
            if (t->lines == TOOLTIP_LINES)
                break;                       /* the rest after the fifth line */
            t->line[t->lines][0] = '\0';
            t->lines++;
            n = 0;
            if (*p == '\n')
                continue;
        }
        char* line = t->line[t->lines - 1];
        line[n++] = *p;
        line[n] = '\0';
    }
    Pop_RFont(0x1000);
    int widest = 0;
    for (int i = 0; i < t->lines; i++) {
        int w = Get_Markup_Text_Width(t->line[i]);
        w = w > 0 ? w + 3 : 0;
        if (w > widest)
            widest = w;
    }
    Push_RFont();
    t->width = widest + 6;
    t->height = 12 * t->lines + 6;
    t->area = FORM.hover_area;
    t->x0 = FORM.last_x0;
    t->x1 = FORM.last_x1;
    t->y0 = FORM.last_y0;
    t->y1 = FORM.last_y1;
    t->placement = placement;
    t->direction = direction;
    TOOLTIP_COUNT++;
}

const Tooltip* Get_Tooltip(int index)
{
    return (index >= 0 && index < TOOLTIP_COUNT) ? &TOOLTIPS[index] : nullptr;
}

int Tooltip_Count(void) { return TOOLTIP_COUNT; }
int Hover_Picture_Count(void) { return PICTURE_COUNT; }

/* ---- Drawing the feedback ---- */

/* Content to screen: the view's corner at opening, the sheet's
   displacement since, and the scroll position. */
struct Origin {
    int x, y;
};

static Origin _Origin(void)
{
    int sx = 0, sy = 0;
    Get_View_Scroll(FORM.view, &sx, &sy);
    Origin o;
    o.x = FORM.hover_x0 + (FORM.hover_dx ? *FORM.hover_dx : 0) - sx;
    o.y = FORM.hover_y0 + (FORM.hover_dy ? *FORM.hover_dy : 0) - sy;
    return o;
}

static bool _Strictly_Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x > x0 && x < x1 && y > y0 && y < y1;
}

static void _Save(ShownFeedback* s, int x0, int y0, int x1, int y1)
{
    int size = pxQSvR(x0, y0, x1, y1);
    if (size > s->saved_size) {
        void* grown = realloc(s->saved, (size_t)size);
        if (!grown)
            Abort_Out_Of_Memory();
        s->saved = grown;
        s->saved_size = size;
    }
    pxSvRc(x0, y0, x1, y1, s->saved);
    s->x0 = x0;
    s->y0 = y0;
    s->x1 = x1;
    s->y1 = y1;
    s->shown = 1;
}

static void _Restore(ShownFeedback* s)
{
    if (s->shown && s->saved)
        pxStRc(s->x0, s->y0, s->x1, s->y1, s->saved);
    s->shown = 0;
}

static int _Half_Away(double v) { return (int)(v < 0 ? v - 0.5 : v + 0.5); }

static void _Show_Tooltip(const Tooltip* t, Origin o)
{
    int centre = _Half_Away((t->x0 + t->x1) / 2.0) + o.x;
    int left = t->direction == 3 ? centre - t->width : centre;
    int top = (t->placement == 0 ? t->y0 - 5 - t->height : t->y1 + 5) + o.y;
    int right = left + t->width, bottom = top + t->height;
    _Save(&TIP_SHOWN, left, top, right, bottom);
    std::string text;
    for (int i = 0; i < t->lines; i++) {
        if (i > 0)
            text += '\n';
        text += t->line[i];
    }
    int frame = Nearest_RGB_Color(64, 64, 64);
    Paint_Tooltip_Box(text.c_str(), left, top, right, bottom, 3, 12, Nearest_RGB_Color(255, 255, 255), frame);
}

static void _Draw_Picture(const char* picture, const ShownFeedback& at, int key_colour)
{
    int r, g, b;
    pxQCR(key_colour, &r, &g, &b);
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, at.x0, at.y0, at.x1, at.y1, 201, -1, r, g, b);
}

static void _Show_Picture(const HoverPicture* p, Origin o)
{
    _Save(&PICTURE_SHOWN, p->x0 + o.x, p->y0 + o.y, p->x1 + o.x, p->y1 + o.y);
    if (p->hover)
        _Draw_Picture(p->hover, PICTURE_SHOWN, p->key_colour);
    if (p->text) {
        int old;
        pxQFgc(&old);
        pxFgc(p->text_colour);
        Pop_RFont(p->font & ~FONT_STYLE_BOLD);
        int n = (int)strlen(p->text);
        pxText(p->text_x + o.x, p->text_y + o.y, p->text, n);
        if (p->font & FONT_STYLE_BOLD)
            pxText(p->text_x + o.x + 1, p->text_y + o.y, p->text, n);
        Push_RFont();
        pxFgc(old);
    }
    PICTURE_SHOWN.entry = p;
}

/* The hover picture shown: its normal picture drawn back, or the screen
   under it restored. */
static void _Take_Down_Picture(void)
{
    const HoverPicture* p = PICTURE_SHOWN.entry;
    if (PICTURE_SHOWN.shown && p && p->normal) {
        _Draw_Picture(p->normal, PICTURE_SHOWN, p->key_colour);
        PICTURE_SHOWN.shown = 0;
    } else {
        _Restore(&PICTURE_SHOWN);
    }
    PICTURE_SHOWN.entry = nullptr;
}

void Hide_Hover_Feedback(void)
{
    _Restore(&TIP_SHOWN);
    _Take_Down_Picture();
}

void Draw_Hover_Feedback(void)
{
    Origin o = _Origin();
    int mx = M_XPOS - o.x, my = M_YPOS - o.y;
    bool over_tip = false;
    for (int i = 0; i < TOOLTIP_COUNT; i++) {
        const Tooltip* t = &TOOLTIPS[i];
        if (ActivState_of_Button_PS(t->area) != 1 || !_Strictly_Inside(mx, my, t->x0, t->y0, t->x1, t->y1))
            continue;
        over_tip = true;
        if (!TIP_SHOWN.shown)
            _Show_Tooltip(t, o);
        break;                               /* one shown stays until all are left */
    }
    if (!over_tip && TIP_SHOWN.shown)
        _Restore(&TIP_SHOWN);

    for (int i = 0; i < PICTURE_COUNT; i++) {
        const HoverPicture* p = &PICTURES[i];
        if (ActivState_of_Button_PS(p->area) != 1 || !_Strictly_Inside(mx, my, p->x0, p->y0, p->x1, p->y1))
            continue;
        if (!PICTURE_SHOWN.shown)
            _Show_Picture(p, o);
        return;
    }
    if (PICTURE_SHOWN.shown)
        _Take_Down_Picture();
}

/* ---- Buttons with hover pictures ---- */

/* A new entry; null when the registry is full. */
static HoverPicture* _New_Picture(void)
{
    if (PICTURE_COUNT >= MAX_HOVER_PICTURES)
        return nullptr;
    HoverPicture* p = &PICTURES[PICTURE_COUNT];
    memset(p, 0, sizeof *p);
    p->area = FORM.hover_area;
    return p;
}

const char* Add_Hover_Bitmap_Area(int view, double x, double y, double w, double h, int vertical, int horizontal,
                                  const char* picture, const char* inactive_picture, const char* hover_picture,
                                  const char* inactive_hover_picture, int key_colour, int value, int* target,
                                  int enabled)
{
    if (!HOVER_FLAG)
        return nullptr;
    double left = horizontal == 1 ? x - w : horizontal == 4 ? x - w / 2 : x;
    double top = vertical == 2 ? y - h : vertical == 4 ? y - h / 2 : y;
    int x0 = (int)left, y0 = (int)top, x1 = (int)(left + w), y1 = (int)(top + h);
    const char* normal = enabled ? picture : inactive_picture;
    const char* hover = enabled ? hover_picture : inactive_hover_picture;
    if (normal)
        Add_Bitmap_to_View(view, normal, x0, y0, x1, y1, key_colour);
    if (enabled) {
        Add_Button_Area_to_View(view, x0, y0, x1, y1, value, target);
        Set_View_Button_Style(view, 18);
    }
    HoverPicture* p = hover ? _New_Picture() : nullptr;
    if (p) {
        p->normal = normal;
        p->hover = hover;
        p->x0 = x0;
        p->x1 = x1;
        p->y0 = y0;
        p->y1 = y1;
        p->key_colour = key_colour;
        PICTURE_COUNT++;
    }
    return hover;
}

/* The box of a text button, its frame and text; the entry for the hover
   (counted by the caller). */
static HoverPicture* _Text_Button(int view, int x, int y, int w, int vertical, int horizontal, const char* text,
                                  int text_colour, int frame_colour, bool bold)
{
    int x0 = horizontal == 1 ? x + 1 - w : horizontal == 4 ? x - (w - 1) / 2 : x;
    int y0 = vertical == 2 ? y - 18 : vertical == 4 ? y - 9 : y;
    int x1 = x0 + w, y1 = y0 + 18;
    Add_Line_to_View(view, x0, y0, x1, y0, frame_colour);
    Add_Line_to_View(view, x1, y0, x1, y1, frame_colour);
    Add_Line_to_View(view, x1, y1, x0, y1, frame_colour);
    Add_Line_to_View(view, x0, y1, x0, y0, frame_colour);
    int tw = text ? Get_Text_Width_In_Font(text, 0) : 0;
    int tx = x0 + (tw < 1 ? w - 1 : w - 1 - (tw + 3)) / 2;
    if (text)
        Add_Caption_to_View(view, tx, y0 + 14, text, 0, text_colour, 0);
    HoverPicture* p = _New_Picture();
    if (p) {
        p->x0 = x0;
        p->x1 = x1;
        p->y0 = y0;
        p->y1 = y1;
        p->key_colour = WHITE_CI;
        p->text = text;
        p->font = bold ? FONT_STYLE_BOLD : 0;
        p->text_x = tx;
        p->text_y = y0 + 14;
        p->text_colour = text_colour;
    }
    return p;
}

void Add_Frame_Button(int view, int x, int y, int w, int vertical, int horizontal, int text_colour,
                      int frame_colour, int ignored, const char* text, int value, int* target, int enabled)
{
    (void)ignored;
    if (!HOVER_FLAG)
        return;
    if (!enabled) {
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
    }
    HoverPicture* p = _Text_Button(view, x, y, w, vertical, horizontal, text, text_colour, frame_colour, enabled);
    if (enabled && p) {
        Add_Button_Area_to_View(view, p->x0, p->y0, p->x1, p->y1, value, target);
        Set_View_Button_Style(view, 18);
    }
    if (p && text)
        PICTURE_COUNT++;
}

const HoverPicture* Add_Text_Button(int view, int x, int y, int w, int vertical, int horizontal, const char* text,
                                    int value, int* target, int enabled)
{
    if (!HOVER_FLAG)
        return nullptr;
    int x0 = horizontal == 1 ? x + 1 - w : horizontal == 4 ? x - (w - 1) / 2 : x;
    int y0 = vertical == 2 ? y - 18 : vertical == 4 ? y - 9 : y;
    Add_Bitmap_to_View(view, enabled ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", x0, y0, x0 + w, y0 + 18,
                       WHITE_CI);
    HoverPicture* p = _Text_Button(view, x, y, w, vertical, horizontal, text,
                                   enabled ? Form_Black() : Nearest_RGB_Color(198, 195, 198),
                                   enabled ? Nearest_RGB_Color(144, 144, 144) : Nearest_RGB_Color(196, 196, 196),
                                   enabled);
    if (!p)
        return nullptr;
    if (enabled) {
        Add_Button_Area_to_View(view, p->x0, p->y0, p->x1, p->y1, value, target);
        Set_View_Button_Style(view, 18);
    }
    p->normal = enabled ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
    p->hover = enabled ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
    PICTURE_COUNT++;                         /* it has a normal picture */
    return p;
}

/* ---- Import buttons ---- */

static const char IMPORT_BUTTONS[] = "LadixGrImportButton.bmp";

int Add_Delete_Loads_Button(int x, int y, const char* tooltip, int code, int* target, int* enabled)
{
    int view = FORM.view;
    if (view < 0)
        return 0;
    Add_Bitmap_Button_to_View(view, x, y, 51, 36, IMPORT_BUTTONS, 36, Nearest_RGB_Color(198, 222, 228), 18,
                              tooltip, code, target, enabled);
    return Add_Caption(x + 51, y + 12, ".... alle Lastkollektive löschen", enabled);
}

int Add_Tool_Import_Button(int x, int y, const char* text, int code, int* target, int* enabled)
{
    int view = FORM.view;
    if (view < 0)
        return 0;
    /* without the tool the button is off, whatever the caller says */
    int* on = (Force_Tool_Installed() && (!enabled || *enabled)) ? enabled : &ALWAYS_OFF;
    int end = x + Add_Caption(x, y, text ? text : "Lagergrößen importieren aus ", on);
    if (!on || *on)
        Add_Bitmap_to_View(view, "LadixY7.bmp", end, y - 12, end + 55, y + 2, WHITE_CI);
    else
        Add_Caption(end, y, "Y7-", on);
    int after = end + 21 + Add_Caption(end + 21, y, "Programmen ...", on);
    Add_Bitmap_Button_to_View(view, after + 3, y - 23, 51, 33, IMPORT_BUTTONS, 0, WHITE_CI, 18,
                              "Werte aus KWV-Bauteil\nimportieren", code, target, on);
    return after - x + 54;
}

int Add_File_Import_Button(int x, int y, const char* text, int code, int* target, int* enabled)
{
    int view = FORM.view;
    if (view < 0)
        return 0;
    char caption[256];
    snprintf(caption, sizeof caption, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
    int width = Add_Caption(x, y, caption, enabled);
    Add_Bitmap_Button_to_View(view, x + width + 3, y - 16, 51, 36, IMPORT_BUTTONS, 76, WHITE_CI, 18,
                              "Werte aus ASCII-Datei\nimportieren", code, target, enabled);
    return width + 54;
}

int Add_Browse_Button(int x, int y, int code, int* target, int* enabled)
{
    int view = FORM.view;
    if (view < 0)
        return 0;
    Add_Bitmap_Button_to_View(view, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_Color_Index(255, 251, 240), 18,
                              "Aufruf Eplorer um Datei zu finden", code, target, enabled);
    return 38;
}

/* The message system's own window and its progress window. */
#include "formkit/msgwin_internal.h"

#include <cstdio>
#include <cstring>

#include "base/run_mode.h"
#include "formkit/dialog.h"
#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/sketch.h"
#include "formkit/uitext.h"
#include "formkit/views.h"
#include "platform/vodudiredu.h"

static const int ESCAPE = 0xCE;
static const char DONT_SHOW_AGAIN[] = "Diesen Hinweis nicht nochmal anzeigen";
/* The check box row under the lines, centred in the window. */
static const int CHECK_ROW_WIDTH = 245;

/* ---- Lines of the own window ---- */

static int LINE_X = 15, LINE_Y = 20;
static int WINDOW_BACKGROUND = -1;

void Reset_Message_Window_Position(void)
{
    LINE_X = 15;
    LINE_Y = 20;
}

void Set_Message_Window_Background(int colour) { WINDOW_BACKGROUND = colour; }

/* One piece of a line: plain, coloured (colour >= 0) or bold; its width. */
static int _Piece(int x, const char* text, int length, int colour, bool bold)
{
    char piece[MESSAGE_LINE_SLOT];
    snprintf(piece, sizeof piece, "%.*s", length, text);
    if (bold)
        return Add_Shadow_Caption(x, LINE_Y, piece, nullptr);
    if (colour < 0)
        return Add_Caption(x, LINE_Y, piece, nullptr);
    int old = Get_Form_Text_Colour();
    Set_Form_Text_Colour(colour);
    int width = Add_Caption(x, LINE_Y, piece, nullptr);
    Set_Form_Text_Colour(old);
    return width;
}

void Draw_Message_Window_Line(const char* text)
{
    if (!text)
        return;
    int font = Get_Form_Font();
    int step = 16;
    const char* p = text;
    int line_font = font;
    while (p[0] == '^' && p[1]) {
        if (p[1] == 'b')
            line_font += FONT_STYLE_BOLD;
        else if (p[1] == 'p')
            line_font ^= 0x1000;
        else if (p[1] == '2')
            step = 8;
        p += 2;
    }
    Set_Form_Font(line_font);
    int x = LINE_X;
    for (;;) {
        const char* open = strchr(p, ESCAPE);
        int length = open ? (int)(open - p) : (int)strcspn(p, "\n");
        if (length > 0)
            x += _Piece(x, p, length, -1, false);
        if (!open || !open[1])
            break;
        int letter = open[1] | 0x20;         /* without case */
        const char* body = open + 2;
        const char* close = strchr(body, ESCAPE);
        int body_length = close ? (int)(close - body) : (int)strcspn(body, "\n");
        if (letter == 'c') {
            int colour = 0, used = 0;
            if (sscanf(body, "%d%n", &colour, &used) == 1 && used < body_length) {
                const char* rest = body + used + (body[used] == ' ' ? 1 : 0);
                x += _Piece(x, rest, body_length - (int)(rest - body), colour, false);
            }
        } else if (letter == 'b') {
            x += _Piece(x, body, body_length, -1, true);
        }
        if (!close || !close[1])
            break;
        p = close + 2;                       /* the closing escape and its letter */
    }
    Set_Form_Font(font);
    LINE_Y += step;
}

/* ---- The window of a channel ---- */

struct ChannelWindow {
    const char (*lines)[MESSAGE_LINE_SLOT];
    int count;
    const char* check_text;
    int grey_check;
    int* state;
};
static ChannelWindow WINDOW;

static void _Paint_Channel(int view, int row_table)
{
    (void)row_table;
    Set_Form_Context(view);
    Set_View_Background(view, WINDOW_BACKGROUND == -1 ? Nearest_RGB_Color(255, 245, 220) : WINDOW_BACKGROUND);
    Set_Form_Text_Colour(Form_Black());
    int mode = Get_Message_Mode();
    Set_Message_Mode(MESSAGE_WINDOW);
    for (int i = 0; i < WINDOW.count; i++) {
        char line[MESSAGE_LINE_SLOT];
        snprintf(line, sizeof line, "%s", WINDOW.lines[i]);
        line[strcspn(line, "\n")] = '\0';
        if (line[0])
            Print_Program_Message("%s", line);
        else
            Draw_Message_Window_Line(" ");
    }
    Set_Message_Mode(mode);
    if (WINDOW.check_text) {
        int w = 0, h = 0;
        Get_View_Size(view, &w, &h);
        if (WINDOW.grey_check)
            Set_Form_Text_Colour(Nearest_RGB_Color(130, 130, 130));
        Add_Check_Row((int)((w - CHECK_ROW_WIDTH) / 2.0 + 0.5), LINE_Y + 25, WINDOW.check_text,
                      WINDOW.state, nullptr);
        Set_Form_Text_Colour(Form_Black());
    }
}

int Show_Channel_Window(const char* name, const char (*lines)[MESSAGE_LINE_SLOT], int count,
                        const char* check_text, int* state)
{
    if (REFRESH_MODE || !Message_System_Is_On())
        return 0;
    Reset_Message_Window_Position();
    static DialogDesc desc;
    static DialogPage page;
    Init_Dialog_Desc(&desc);
    Init_Dialog_Pages(1, &page);
    snprintf(desc.title, sizeof desc.title, "%.99s", name ? name : "");
    desc.content_height = count * 16 + (check_text ? 70 : 50);
    int widest = 0;
    for (int i = 0; i < count; i++) {
        int w = Get_Label_Width(lines[i], 4096);
        if (w > widest)
            widest = w;
    }
    desc.content_width = count > 0 ? (widest + 40 > 800 ? 800 : widest + 40) : 40;
    /* the check box row is 245 pixels wide: a window of short lines is
       made wide enough for it, so that it is not cut off */
    if (check_text && desc.content_width < CHECK_ROW_WIDTH + 40)
        desc.content_width = CHECK_ROW_WIDTH + 40;
    page.build = _Paint_Channel;
    WINDOW.lines = lines;
    WINDOW.count = count;
    WINDOW.check_text = check_text;
    WINDOW.grey_check = check_text && strcmp(check_text, DONT_SHOW_AGAIN) == 0;
    WINDOW.state = state;
    while (M_LEFT)                           /* the click that led here is over first */
        Get_Mouse_Event();
    Run_Register_Dialog(&desc, 1, &page);
    WINDOW.lines = nullptr;
    WINDOW.count = 0;
    return 1;
}

/* ---- Progress window ---- */

struct ProgressBar {
    char text[100];
    int value;
    int maximum;                     /* -1 removed */
};

static int PROGRESS_ENABLED = 0;
static int PROGRESS_OPEN = 0;
static ProgressSetup SETUP;
static ProgressBar BARS[PROGRESS_BARS];
static int PROGRESS_VIEW = -1;
static int PROGRESS_CENTRE_X = -1, PROGRESS_CENTRE_Y = -1;

void Enable_Progress_Window(void) { PROGRESS_ENABLED = 1; }
void Disable_Progress_Window(void) { PROGRESS_ENABLED = 0; }

void Init_Progress_Setup(ProgressSetup* setup, int bars)
{
    if (!setup)
        return;
    memset(setup, 0, sizeof *setup);
    setup->width = -1;
    setup->bars = bars < 0 ? 0 : bars > PROGRESS_BARS ? PROGRESS_BARS : bars;
}

int Progress_Window_Open(void) { return PROGRESS_OPEN && PROGRESS_ENABLED; }

static void _Paint_Progress(void)
{
    if (!PROGRESS_OPEN || PROGRESS_VIEW < 0)
        return;
    int view = PROGRESS_VIEW;
    Clear_View_Area(view);
    Set_Form_Context(view);
    int w = 0, h = 0;
    Get_View_Size(view, &w, &h);
    int black = Form_Black(), bar_colour = Nearest_RGB_Color(0, 88, 176);
    for (int i = 0; i < SETUP.bars; i++) {
        const ProgressBar& b = BARS[i];
        int y = 30 + 47 * i;
        bool has_maximum = b.maximum > 0;
        Set_Form_Font(4096);
        Set_Form_Text_Colour(has_maximum ? black : Nearest_RGB_Color(120, 120, 120));
        Add_Caption(20, y, SETUP.bar[i].caption, nullptr);
        Set_Form_Text_Colour(black);
        if (has_maximum) {
            Set_Form_Font(4098);
            Add_Caption_Aligned((20 + w - 40) / 2, y + 15, b.text, 4, 4, nullptr);
            Set_Form_Font(4096);
            char count[64];
            snprintf(count, sizeof count, SETUP.bar[i].maximal ? "%d von maximal %d" : "%d von %d", b.value,
                     b.maximum);
            Add_Caption_Aligned(w - 40, y, count, 2, 1, nullptr);
            Set_Form_Fill_Colour(Nearest_RGB_Color(255, 255, 225));
            Sketch_Fill_Box(20, y + 7, w - 40, y + 22);
            Sketch_Rectangle(20, y + 7, w - 40, y + 22);
            double fraction = (double)b.value / b.maximum;
            int end = 22 + (int)(fraction * (w - 64) + 0.5);
            for (int k = 0; k < 7 && end > 22; k++) {
                Set_Form_Fill_Colour(k == 0 ? bar_colour : Lighten_Colour(bar_colour, 10 * k));
                Sketch_Fill_Box(22, y + 9 + k, end, y + 20 - k);
            }
        } else {
            Set_Form_Fill_Colour(Nearest_RGB_Color(225, 225, 225));
            Sketch_Fill_Box(20, y + 7, w - 40, y + 22);
            Set_Form_Text_Colour(Nearest_RGB_Color(80, 80, 80));
            Sketch_Rectangle(20, y + 7, w - 40, y + 22);
            Set_Form_Text_Colour(black);
        }
    }
    Layout_View_Area(view);
    ViewArea* a = Get_View_Area(view);
    if (a)
        Paint_View_Area(0, 0, a->x0, a->y0, a->x1, a->y1, a);
    pxFlsh();
}

void Open_Progress_Window(const ProgressSetup* setup)
{
    if (!PROGRESS_ENABLED || !setup || REFRESH_MODE)
        return;
    if (PROGRESS_OPEN)
        Close_Progress_Window();
    SETUP = *setup;
    if (SETUP.bars > PROGRESS_BARS)
        SETUP.bars = PROGRESS_BARS;
    if (SETUP.bars < 0)
        SETUP.bars = 0;
    for (int i = 0; i < PROGRESS_BARS; i++) {
        BARS[i].text[0] = '\0';
        BARS[i].value = 0;
        BARS[i].maximum = i < SETUP.bars ? SETUP.bar[i].maximum : -1;
    }
    if (PROGRESS_CENTRE_X < 0) {
        PROGRESS_CENTRE_X = NPIXEL_X / 2;
        PROGRESS_CENTRE_Y = NPIXEL_Y / 2;
    }
    int width = SETUP.width;
    if (width > NPIXEL_X - 44)
        width = NPIXEL_X - 44;
    if (width < 200)
        width = 200;
    int height = SETUP.bars * 48 + 31;
    if (height > NPIXEL_Y - 87)
        height = NPIXEL_Y - 87;
    int x0 = PROGRESS_CENTRE_X - width / 2, y0 = PROGRESS_CENTRE_Y - height / 2;
    int x1 = x0 + width - 1, y1 = y0 + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, SETUP.title, 40, 1);
    PROGRESS_VIEW = Create_View_Area(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
    Activate_Prop_Sheet();
    PROGRESS_OPEN = 1;
    _Paint_Progress();
}

static ProgressBar* _Bar(int bar) { return (bar >= 0 && bar < PROGRESS_BARS) ? &BARS[bar] : nullptr; }

void Set_Progress_Text(int bar, const char* text)
{
    if (ProgressBar* b = _Bar(bar)) {
        snprintf(b->text, sizeof b->text, "%s", text ? text : "");
        _Paint_Progress();
    }
}

void Set_Progress_Max(int bar, int maximum)
{
    if (ProgressBar* b = _Bar(bar)) {
        b->maximum = maximum;
        b->value = 0;
        _Paint_Progress();
    }
}

void Step_Progress(int bar)
{
    ProgressBar* b = _Bar(bar);
    if (b && b->maximum > 0) {
        b->value++;
        _Paint_Progress();
    }
}

void Step_Progress_Text(int bar, const char* text)
{
    if (ProgressBar* b = _Bar(bar))
        snprintf(b->text, sizeof b->text, "%s", text ? text : "");
    Step_Progress(bar);
}

void Set_Progress_Value(int bar, int value)
{
    if (ProgressBar* b = _Bar(bar)) {
        b->value = value;
        _Paint_Progress();
    }
}

void Remove_Progress_Bar(int bar)
{
    if (ProgressBar* b = _Bar(bar)) {
        b->value = 0;
        b->maximum = -1;
        _Paint_Progress();
    }
}

int Get_Progress_Value(int bar)
{
    ProgressBar* b = _Bar(bar);
    return b ? b->value : -1;
}

void Close_Progress_Window(void)
{
    if (!PROGRESS_OPEN)
        return;
    Free_View_Area(PROGRESS_VIEW);
    Release_Form_Lists(PROGRESS_VIEW);
    PROGRESS_VIEW = -1;
    Undefine_Prop_Sheet();
    PROGRESS_OPEN = 0;
}

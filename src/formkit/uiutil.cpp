#include "base/run_mode.h"
#include "formkit/uiutil.h"
#include "kwvlib/kwvscan.h"

#include "platform/vodudiredu.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

static const int TEXT_RESULT_SIZE = 512;
static const int KEYWORD_PIECE = 511;   /* a longer line is read in pieces of 510 */
static const int OPEN_GUILLEMET = 0xAE; /* « in CP850 */
static const int CLOSE_GUILLEMET = 0xAF;

/* Seconds of a steady clock: the deadlines of the timers. */
static double _Now_Seconds(void)
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

/* ---- Text helpers ---- */

int Find_Keyword_Line(const char* keyword, FILE* file, int* value)
{
    if (!keyword || !file)
        return 0;
    rewind(file);
    size_t length = strlen(keyword);
    char line[KEYWORD_PIECE];
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, keyword, length) != 0)
            continue;
        int number;
        if (value && Scan_Values(line + length, "%d", &number) == 1)
            *value = number;
        return 1;
    }
    return 0;
}

char* Read_Text_Line(char* buffer, int size, FILE* file)
{
    if (!buffer || !file || size <= 0)
        return nullptr;
    if (!fgets(buffer, size, file))
        return nullptr;
    size_t length = strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\n') {
        buffer[--length] = '\0';
        if (length > 0 && buffer[length - 1] == '\r')   /* "\r\n" files */
            buffer[--length] = '\0';
    }
    return buffer;
}

const char* Trim_Text(const char* text)
{
    static char trimmed[TEXT_RESULT_SIZE];
    trimmed[0] = '\0';
    if (!text)
        return trimmed;
    while (*text == ' ')
        text++;
    int length = 0;
    while (length < TEXT_RESULT_SIZE - 1 && text[length])
        length++;
    while (length > 0 && text[length - 1] == ' ')
        length--;
    memcpy(trimmed, text, (size_t)length);
    trimmed[length] = '\0';
    return trimmed;
}

const char* Pad_Text(const char* text, int length)
{
    static char padded[TEXT_RESULT_SIZE];
    if (length < 0)
        length = 0;
    if (length > TEXT_RESULT_SIZE - 1)
        length = TEXT_RESULT_SIZE - 1;
    int i = 0;
    if (text)
        for (; i < length && text[i]; i++)
            padded[i] = text[i];
    for (; i < length; i++)
        padded[i] = ' ';
    padded[length] = '\0';
    return padded;
}

int Trimmed_Length(const char* text)
{
    if (!text)
        return 0;
    int length = (int)strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        length--;
    return length;
}

int Get_Text_Width(const char* text)
{
    if (!text)
        return 0;
    int extent[4] = { 0, 0, 0, 0 };
    pxQTxX(text, (int)strlen(text), extent);
    return extent[1] - extent[0];
}

int Get_Text_Width_In_Font(const char* text, int font)
{
    Pop_RFont(font);
    int width = Get_Text_Width(text);
    Push_RFont();
    return width;
}

/* Tabs, blanks and line ends ("\r\n" too); returns the next other byte. */
static int _Skip_Blank_Bytes(FILE* file)
{
    int c;
    for (;;) {
        c = fgetc(file);
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (c == '\r') {
            int next = fgetc(file);
            if (next == '\n')
                continue;
            if (next != EOF)
                ungetc(next, file);
        }
        return c;
    }
}

int Read_Guillemet_Text(FILE* file, char* buffer)
{
    if (!file || !buffer)
        return -1;
    buffer[0] = '\0';
    if (_Skip_Blank_Bytes(file) != OPEN_GUILLEMET)
        return -1;
    int length = 0;
    int c;
    while (length < GUILLEMET_TEXT_SIZE - 1 && (c = fgetc(file)) != EOF && c != CLOSE_GUILLEMET)
        buffer[length++] = (char)c;
    buffer[length] = '\0';
    return length;
}

int Skip_Blanks(FILE* file)
{
    if (!file)
        return EOF;
    return _Skip_Blank_Bytes(file);
}

static int _Replace_Bytes(char* text, char from, char to)
{
    if (!text)
        return 0;
    int length = 0;
    for (; text[length]; length++)
        if (text[length] == from)
            text[length] = to;
    return length;
}

int Blanks_To_Question_Marks(char* text)
{
    return _Replace_Bytes(text, ' ', '?');
}

int Question_Marks_To_Blanks(char* text)
{
    return _Replace_Bytes(text, '?', ' ');
}

/* The seven German letters: Latin-1 byte and CP850 byte. */
static const unsigned char GERMAN_LETTERS[][2] = {
    { 0xC4, 0x8E }, /* Ä */
    { 0xD6, 0x99 }, /* Ö */
    { 0xDC, 0x9A }, /* Ü */
    { 0xDF, 0xE1 }, /* ß */
    { 0xE4, 0x84 }, /* ä */
    { 0xF6, 0x94 }, /* ö */
    { 0xFC, 0x81 }, /* ü */
};

static const char* _Convert_Letters(const char* text, char* out, int from, int to)
{
    int i = 0;
    if (text) {
        for (; i < TEXT_RESULT_SIZE - 1 && text[i]; i++) {
            unsigned char c = (unsigned char)text[i];
            for (const auto& letter : GERMAN_LETTERS)
                if (c == letter[from]) {
                    c = letter[to];
                    break;
                }
            out[i] = (char)c;
        }
    }
    out[i] = '\0';
    return out;
}

const char* Latin1_To_CP850(const char* text)
{
    static char converted[TEXT_RESULT_SIZE];
    return _Convert_Letters(text, converted, 0, 1);
}

const char* CP850_To_Latin1(const char* text)
{
    static char converted[TEXT_RESULT_SIZE];
    return _Convert_Letters(text, converted, 1, 0);
}

struct HtmlEntity {
    const char* letter; /* CP850 */
    const char* entity;
};

static const HtmlEntity HTML_ENTITIES[] = {
    { "ü", "&uuml;" }, { "ä", "&auml;" }, { "Ä", "&Auml;" }, { "ö", "&ouml;" },
    { "Ö", "&Ouml;" }, { "Ü", "&Uuml;" }, { "ß", "&szlig;" },
};

/* Stops once the output has passed 503 characters; the last entity fits in
   the buffer. */
const char* To_HTML_Entities(const char* text)
{
    static char html[TEXT_RESULT_SIZE];
    size_t length = 0;
    html[0] = '\0';
    if (!text)
        return html;
    for (; *text && length <= 503; text++) {
        const char* piece = nullptr;
        for (const HtmlEntity& e : HTML_ENTITIES)
            if (*text == e.letter[0]) {
                piece = e.entity;
                break;
            }
        if (piece) {
            size_t n = strlen(piece);
            memcpy(html + length, piece, n);
            length += n;
        } else {
            html[length++] = *text;
        }
    }
    html[length] = '\0';
    return html;
}

int Sign(double x)
{
    return x >= 0.0 ? 1 : -1;
}

/* ---- Memory ---- */

void Abort_Out_Of_Memory(void)
{
    if (!REFRESH_MODE) {
        Init_Message();
        Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
        Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
        Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
        Draw_Message();
    }
    exit(0);
}

/* ---- Screen helpers ---- */

struct ScreenRectangle {
    int x1, y1, x2, y2;
};

static ScreenRectangle SAVED_RECTANGLE;
static int ZOOM_FRAMES = 10;
static int ZOOM_DELAY_MS = 15;
static int HIT_TOLERANCE = 0;

void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2)
{
    SAVED_RECTANGLE = { x1, y1, x2, y2 };
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(GetKWVColor(-1));
    pxRect(x1, y1, x2, y2);
}

void Restore_Saved_Rectangle(void)
{
    Restore_Screen_Rectangle(SAVED_RECTANGLE.x1, SAVED_RECTANGLE.y1,
                             SAVED_RECTANGLE.x2, SAVED_RECTANGLE.y2);
}

static void _Outline(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

/* Rubber band in exclusive-or mode: drawing the same outline twice erases it. */
void Drag_Rectangle(int x0, int y0, int* x, int* y)
{
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    int mx = M_XPOS, my = M_YPOS;
    _Outline(x0, y0, mx, my);
    while (M_LEFT) {
        Get_Mouse_Event();
        if (M_XPOS != mx || M_YPOS != my) {
            _Outline(x0, y0, mx, my);
            mx = M_XPOS;
            my = M_YPOS;
            _Outline(x0, y0, mx, my);
        }
    }
    _Outline(x0, y0, mx, my);
    pxSBop(0);
    msVisi(1);
    if (x)
        *x = mx;
    if (y)
        *y = my;
}

void Set_Button_State(int button, int snap, const char* comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

void Set_Zoom_Frames(int count, int delay_ms)
{
    if (count < 0) {
        ZOOM_FRAMES = 10;
        ZOOM_DELAY_MS = 15;
        return;
    }
    ZOOM_FRAMES = count;
    ZOOM_DELAY_MS = delay_ms;
}

static int _Between(int from, int to, int i, int count)
{
    return from + (int)((double)i / (count + 1) * (to - from));
}

void Draw_Zoom_Frames(int a1, int b1, int a2, int b2, int c1, int d1, int c2, int d2)
{
    int previous;
    pxQFgc(&previous);
    pxFgc(100);
    pxSBop(3);
    for (int i = 0; i <= ZOOM_FRAMES; i++) {
        int x1 = _Between(a1, c1, i, ZOOM_FRAMES);
        int y1 = _Between(b1, d1, i, ZOOM_FRAMES);
        int x2 = _Between(a2, c2, i, ZOOM_FRAMES);
        int y2 = _Between(b2, d2, i, ZOOM_FRAMES);
        _Outline(x1, y1, x2, y2);
        pxFlsh();
        KWVSleep(ZOOM_DELAY_MS);
        _Outline(x1, y1, x2, y2);
    }
    pxFgc(previous);
    pxSBop(0);
}

void Set_Hit_Tolerance(int tolerance)
{
    HIT_TOLERANCE = tolerance;
}

int Get_Hit_Tolerance(void)
{
    return HIT_TOLERANCE;
}

int Is_Near_Line(int x1, int y1, int x2, int y2, int px, int py)
{
    int t = HIT_TOLERANCE;
    if (px < (x1 < x2 ? x1 : x2) - t || px > (x1 > x2 ? x1 : x2) + t
        || py < (y1 < y2 ? y1 : y2) - t || py > (y1 > y2 ? y1 : y2) + t)
        return 0;
    double dx = (double)x2 - x1;
    double dy = (double)y2 - y1;
    double length = sqrt(dx * dx + dy * dy);
    if (length <= 0.0)
        return 0;
    double distance = fabs(dx * ((double)py - y1) - dy * ((double)px - x1)) / length;
    return distance <= t ? 1 : 0;
}

void Show_Picture_Box(const char* title, const char* picture, int width, int height)
{
    int sheet_width = width + 4;
    int sheet_height = height + 66;
    int x0 = (NPIXEL_X - sheet_width) / 2;
    int y0 = (NPIXEL_Y - sheet_height) / 2;
    Define_Prop_Sheet(x0, y0, x0 + sheet_width, y0 + sheet_height, 1, 0, title ? title : "", 0, 0);
    pxDrawTransparentDIB(picture, x0 + 2, y0 + 32, x0 + 2 + width, y0 + 32 + height,
                         0, 0, 192, 192, 192);
    const ButtonRaster* raster = SYMBOLIC_OK_RASTER;
    int button_width = raster ? raster->width : 0;
    Add_Single_Button_to_PS((sheet_width - button_width) / 2, height + 36, 0, 1, nullptr,
                            raster, 0);
    Activate_Prop_Sheet();
    /* The only control is the button: the editor returns when it is hit. */
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

/* ---- Progress bars ---- */

struct UiProgressBar {
    int used;
    int x, y, width;
    int framed;
    int length;
    double delay;
};

static UiProgressBar PROGRESS_BARS[PROGRESS_BAR_SLOTS];

/* The bar colours, taken when a bar opens: the seven rows of the filled part
   from the top, black, the light line and the background. */
enum { BAR_DARK, BAR_MIDDLE, BAR_LIGHT, BAR_CENTRE, BAR_BOTTOM, BAR_BLACK, BAR_LINE, BAR_BACK };
static int BAR_COLOURS[8];

static const unsigned char BAR_RGB[8][3] = {
    { 32, 96, 192 }, { 0, 127, 207 }, { 113, 175, 229 }, { 166, 202, 240 },
    { 32, 64, 128 }, { 0, 0, 0 }, { 255, 251, 240 }, { 235, 245, 225 },
};

/* Colour of each of the eight rows y .. y+7 of the filled part. */
static const int BAR_ROW_COLOURS[8] = {
    BAR_DARK, BAR_MIDDLE, BAR_LIGHT, BAR_CENTRE, BAR_LIGHT, BAR_MIDDLE, BAR_DARK, BAR_BOTTOM,
};

static UiProgressBar* _Bar(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !PROGRESS_BARS[slot].used)
        return nullptr;
    return &PROGRESS_BARS[slot];
}

int Open_Progress_Bar(int x, int y, int width, int framed)
{
    int slot = -1;
    for (int i = 0; i < PROGRESS_BAR_SLOTS; i++)
        if (!PROGRESS_BARS[i].used) {
            slot = i;
            break;
        }
    if (slot < 0)
        return -1;
    for (int i = 0; i < 8; i++)
        BAR_COLOURS[i] = Nearest_Color_Index(BAR_RGB[i][0], BAR_RGB[i][1], BAR_RGB[i][2]);
    PROGRESS_BARS[slot] = { 1, x, y, width, framed ? 1 : 0, 0, 0.0 };

    if (framed) {
        Save_And_Clear_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    pxFgc(BAR_COLOURS[BAR_BACK]);
    pxRect(x, y, x + width, y + 7);
    pxFgc(BAR_COLOURS[BAR_BLACK]);
    pxLine(x - 1, y - 1, x + width + 1, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 8);
    pxFgc(BAR_COLOURS[BAR_LINE]);
    pxLine(x - 1, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y - 1, x + width + 1, y + 8);
    return slot;
}

void Update_Progress_Bar(int slot, double fraction)
{
    UiProgressBar* bar = _Bar(slot);
    if (!bar)
        return;
    double wanted = fraction * bar->width;
    int length = wanted <= 0.0 ? 0 : (wanted >= bar->width ? bar->width : (int)wanted);
    if (length != bar->length) {
        int x = bar->x, y = bar->y;
        if (length > bar->length) {
            for (int row = 0; row < 8; row++) {
                pxFgc(BAR_COLOURS[BAR_ROW_COLOURS[row]]);
                pxLine(x + bar->length, y + row, x + length, y + row);
            }
        } else {
            pxFgc(BAR_COLOURS[BAR_BACK]);
            pxRect(x + length, y, x + bar->length, y + 7);
        }
        pxFgc(BAR_COLOURS[BAR_BLACK]);
        pxLine(x + length, y, x + length, y + 7);
        pxFlsh();
        bar->length = length;
    }
    if (bar->delay > 0.0) {
        double until = _Now_Seconds() + bar->delay;
        while (_Now_Seconds() < until) {
        }
    }
}

void Set_Progress_Delay(int slot, double seconds)
{
    UiProgressBar* bar = _Bar(slot);
    if (bar)
        bar->delay = seconds;
}

void Close_Progress_Bar(int slot)
{
    UiProgressBar* bar = _Bar(slot);
    if (!bar)
        return;
    if (bar->framed) {
        Restore_Saved_Rectangle();
    } else {
        pxFgc(GetKWVColor(-1));
        pxRect(bar->x - 1, bar->y - 1, bar->x + bar->width + 1, bar->y + 8);
    }
    bar->used = 0;
}

/* ---- Timers ---- */

static double TOOLTIP_DEADLINE = 0.0;

void Start_Tooltip_Timer(double seconds)
{
    TOOLTIP_DEADLINE = _Now_Seconds() + seconds;
}

int Tooltip_Timer_Expired(void)
{
    return _Now_Seconds() >= TOOLTIP_DEADLINE ? 1 : 0;
}

struct SandClock {
    int frame;
    int x, y;
    int colour;
    double deadline;
};

static SandClock SAND_CLOCK;
static const int SAND_CLOCK_FRAMES = 12;

void Start_Sand_Clock(int x, int y, int colour)
{
    SAND_CLOCK = { 0, x, y, colour, _Now_Seconds() };
}

void Step_Sand_Clock(void)
{
    if (_Now_Seconds() < SAND_CLOCK.deadline)
        return;
    int x = SAND_CLOCK.x, y = SAND_CLOCK.y;
    pxFgc(SAND_CLOCK.colour);
    pxRect(x, y, x + 31, y + 61);
    /* Frames of 31 by 61 pixels side by side; key colour light grey. */
    int source_x = SAND_CLOCK.frame * 31;
    pxDrawPartialTransparentDIB("animsandclock.bmp", source_x, 0, source_x + 30, 60,
                                x, y, x + 30, y + 60, 0, 0, 192, 192, 192);
    pxFlsh();
    SAND_CLOCK.frame = (SAND_CLOCK.frame + 1) % SAND_CLOCK_FRAMES;
    SAND_CLOCK.deadline = _Now_Seconds() + 0.05;
}

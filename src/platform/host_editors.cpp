/* Host stand-in: the in-place editors of a sheet's fields (numbers and
   texts) and the clipboard. With the window backend the editor is the
   window's own box (window_ui.cpp); headless the script's `edit` entry
   answers it. The menus and the special-character picker are in
   host_menus.cpp, the sheets in host_sheets.cpp, the events in
   host_script.cpp. */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/host_sheets_internal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"

using namespace kwvhost;

int LAST_SHEET_EDIT_KEY = 0;

namespace {

/* The length a text field's editor may scroll through (its buffer's),
   asked for the next text editor only; 0 none. */
int SCROLL_LENGTH = 0;
/* The check of the next text editor only; null none. */
TextEditCheck TEXT_CHECK = nullptr;

}

namespace kwvhost {

void Reset_Editors()
{
    SCROLL_LENGTH = 0;
    TEXT_CHECK = nullptr;
    LAST_SHEET_EDIT_KEY = 0;
}

}

/* ---- Editors -------------------------------------------------------------------- */

/* The window's close button while a field's editor is open. On the page
   the close callback runs here, inside the editor, as the host runs it
   inside its event handling: "Nein" goes on in the open field with the
   text typed, "Ja" ends the run. In a dialog the close is the dialog's (as
   its cancel button): the editor leaves as with Esc and the sheet editor
   closes the dialog. */
static int _Close_In_Editor(void)
{
    if (_Close_Code((int)SHEETS.size()) >= 0)
        return 0;
    if (!CLOSE_FCT || CLOSE_FCT() == 0x8000)
        _Host_Exit(CLOSE_EXIT_CODE);
    if (SCRIPT_END_CLOSED)
        _Host_Exit(0);                       /* the script is done: nothing more will come */
    return 1;
}

static void _Draw_Field(int x, int y, int chars, const std::string& text)
{
    if (!kwv::Screen_Is_Open())
        return;
    int w = chars * 8 + 6;
    _Fill(x, y, x + w, y + 17, WHITE_CI);
    _Frame(x, y, x + w, y + 17, GetKWVColor(-3));
    int old;
    pxQFgc(&old);
    pxFgc(BLACK_CI);
    Pop_RFont(0x1000);
    pxText(x + 3, y + 13, text.c_str(), (int)text.size());
    Push_RFont();
    pxFgc(old);
}

/* The width of a field's text as the page paints it: in the page font,
   rounded up to even pixels. */
static int _Painted_Width(const std::string& text)
{
    Pop_RFont(0x1000);
    int w = kwv::UI_Text_Width(kwv::Current_Font(), text.c_str(), (int)text.size());
    Push_RFont();
    return (w + 1) & ~1;
}

static std::string _Trimmed(const std::string& text, bool left)
{
    size_t b = text.find_last_not_of(' ');
    if (b == std::string::npos)
        return "";
    size_t a = left ? text.find_first_not_of(' ') : 0;
    return text.substr(a, b - a + 1);
}

/* The longest text a number field's editor takes. */
static const int NUMBER_EDIT_LENGTH = 31;

/* The bound and unit of the next number field's editor (0: the files'). */
static double FLOAT_LIMIT = 0.0;
static std::string FLOAT_UNIT;

void Set_Short_Edit_Float_Limit(double limit, const char* unit)
{
    FLOAT_LIMIT = limit > 0.0 ? limit : 0.0;
    FLOAT_UNIT = unit ? unit : "";
}

int Short_Edit_Float(int x, int y, const char* format, double* value)
{
    kwv::Record_Call("Short_Edit_Float(%d,%d,%s)", x, y, _S(format));
    /* the bound holds for this editor only */
    const double limit = FLOAT_LIMIT;
    const std::string unit = FLOAT_UNIT;
    FLOAT_LIMIT = 0.0;
    FLOAT_UNIT.clear();
    /* the whole value, also where the page shows it shortened to the
       field's width: the editor never shows digits that are not there */
    const char* f = format ? format : "%g";
    const double d = value ? *value : 0.0;
    int length = std::snprintf(nullptr, 0, f, d);
    std::string whole((size_t)std::max(length, 0) + 1, '\0');
    std::snprintf(&whole[0], whole.size(), f, d);
    whole.resize((size_t)std::max(length, 0));
    const char* shown = whole.c_str();
    char zero[64];
    int chars = std::max(std::snprintf(zero, sizeof zero, f, 0.0), (int)whole.size());
    if (kwv::Backend_Is_Window()) {
        kwv::FieldEdit field;
        field.x = x;
        field.y = y;
        field.width = _Painted_Width(shown);
        field.text = _Trimmed(shown, true);
        field.limit = std::max(NUMBER_EDIT_LENGTH, (int)field.text.size());
        field.number = true;
        field.max = limit;
        field.unit = unit;
        field.on_close = _Close_In_Editor;
        std::string opened = field.text;
        int key = kwv::Window_Edit_Field(field);
        LAST_SHEET_EDIT_KEY = key;
        /* the text as opened is the rounded value: leaving it changes nothing */
        double v;
        if (key != 27 && value && field.text != opened && kwv::Number_Refusal(field.text, limit, unit).empty()
            && kwv::Field_Number(field.text, &v))
            *value = v;
        return (key == 13 || key == 9) ? 1 : 0;
    }
    kwv::SavedRect under;
    kwv::Screen_Save(x, y, x + chars * 8 + 6, y + 17, under);
    _Draw_Field(x, y, chars, shown);
    Event e;
    int result = 0;
    if (!_Next_Answer(Event::EDIT, e, "Short_Edit_Float")) {
        LAST_SHEET_EDIT_KEY = 27;            /* script exhausted: Esc */
    } else {
        LAST_SHEET_EDIT_KEY = e.key;
        double v;
        /* as in the window: the text as opened is the rounded value, leaving
           it changes nothing */
        if (e.key != 27 && value && e.text != _Trimmed(shown, true)) {
            const std::string why = kwv::Number_Refusal(e.text, limit, unit);
            if (why.empty() && kwv::Field_Number(e.text, &v))
                *value = v;
            else                             /* the window's box would stay open */
                std::fprintf(stderr, "KWV_SCRIPT: Zeile %d: %s, der Wert bleibt %s: %s\n", e.line_no, why.c_str(),
                             _Trimmed(shown, true).c_str(), e.line.c_str());
        }
        result = (e.key == 13 || e.key == 9) ? 1 : 0;
    }
    kwv::Screen_Restore(under);
    return result;
}

/* The text a field's editor gives back into its buffer: at most limit
   characters; a field whose text was filled up with blanks keeps that
   length, filled again with blanks. */
static void _Take_Text(char* buffer, const std::string& text, int limit, const std::string& old)
{
    std::string t = text.substr(0, (size_t)limit);
    if (!old.empty() && old.back() == ' ' && t.size() < old.size())
        t.append(std::min(old.size(), (size_t)limit) - t.size(), ' ');
    std::memcpy(buffer, t.c_str(), t.size() + 1);
}

int Short_Edit_Text(int x, int y, char* buffer, int maxlen, int a5)
{
    kwv::Record_Call("Short_Edit_Text(%d,%d,%d,%d)", x, y, maxlen, a5);
    (void)a5;
    int scroll_length = SCROLL_LENGTH;
    SCROLL_LENGTH = 0;
    TextEditCheck check = TEXT_CHECK;
    TEXT_CHECK = nullptr;
    std::string old = buffer ? buffer : "";
    if (kwv::Backend_Is_Window()) {
        kwv::FieldEdit field;
        field.x = x;
        field.y = y;
        field.width = _Painted_Width(old.substr(0, (size_t)std::max(maxlen, 0)));
        if (scroll_length <= maxlen) {
            /* the box holds the longest text; with scrolling it keeps the
               field's width */
            Pop_RFont(0x1000);
            field.width = std::max(field.width, std::max(maxlen, 0) * (RFONT_WIDTH + RFONT_SPACE));
            Push_RFont();
        }
        field.text = _Trimmed(old, false);
        field.limit = maxlen;
        field.check = check;
        field.on_close = _Close_In_Editor;
        std::string opened = field.text;
        int key = kwv::Window_Edit_Field(field);
        LAST_SHEET_EDIT_KEY = key;
        if (key != 27 && buffer && maxlen > 0 && field.text != opened)
            _Take_Text(buffer, field.text, maxlen, old);
        return (key == 13 || key == 9) ? 1 : 0;
    }
    int chars = maxlen > 0 ? maxlen : 10;
    kwv::SavedRect under;
    kwv::Screen_Save(x, y, x + chars * 8 + 6, y + 17, under);
    _Draw_Field(x, y, chars, old);
    Event e;
    int result = 0;
    if (!_Next_Answer(Event::EDIT, e, "Short_Edit_Text")) {
        LAST_SHEET_EDIT_KEY = 27;
    } else {
        LAST_SHEET_EDIT_KEY = e.key;
        const std::string opened = _Trimmed(old, false);
        const char* refused = e.key != 27 && check && e.text != opened ? check(e.text.c_str()) : nullptr;
        if (refused)                         /* the window's box would stay open */
            std::fprintf(stderr, "KWV_SCRIPT: Zeile %d: %s, der Wert bleibt %s: %s\n", e.line_no, refused,
                         _Trimmed(old, true).c_str(), e.line.c_str());
        else if (e.key != 27 && buffer && maxlen > 0)
            _Take_Text(buffer, e.text, maxlen, old);
        result = (e.key == 13 || e.key == 9) ? 1 : 0;
    }
    kwv::Screen_Restore(under);
    return result;
}

void Set_Short_Edit_Text_Check(TextEditCheck check)
{
    TEXT_CHECK = check;
}

void Set_Short_Edit_Text_Scrollmode(int length)
{
    kwv::Record_Call("Set_Short_Edit_Text_Scrollmode(%d)", length);
    SCROLL_LENGTH = length > 0 ? length : 0;
}

/* ---- Clipboard ------------------------------------------------------------------ */

int KWVGetClipboardText(char* buffer, int size)
{
    if (!buffer || size < 1)
        return 0;
    std::string text = UTF8_To_CP850(kwv::Backend_Get_Clipboard().c_str());
    std::snprintf(buffer, (size_t)size, "%s", text.c_str());
    return (int)std::strlen(buffer);
}

int KWVSetClipboardText(const char* text)
{
    kwv::Record_Call("KWVSetClipboardText(%s)", _S(text));
    kwv::Backend_Set_Clipboard(CP850_To_UTF8(text ? text : ""));
    return 1;
}

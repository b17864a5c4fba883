/* Form elements: text fields, check and option rows, pictures, pick lists
   and number fields. */
#include "formkit/formelem.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "formkit/form_internal.h"
#include "formkit/msgchan.h"
#include "formkit/sketch.h"
#include "formkit/uiutil.h"
#include "itools/numlib.h"

static const int STYLE_BITS = FONT_STYLE_BOLD | FONT_STYLE_SHADOW | FONT_STYLE_FAINT_SHADOW;

/* The enabled ints of elements whose editability follows from a state. */
static int ALWAYS_ON = 1;
static int ALWAYS_OFF = 0;

static int* _Editable(int state) { return state == 1 ? &ALWAYS_ON : &ALWAYS_OFF; }
static int _State(const int* state) { return state ? *state : 1; }
static bool _No_View(void) { return FORM.view < 0; }
static bool _Has_Style(int font) { return (font & STYLE_BITS) != 0; }

/* The width of the text in the font without its style bits. */
static int _Width(const char* text, int font)
{
    Pop_RFont(font & ~STYLE_BITS);
    int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return w;
}

/* The box of an element one line high: x .. x + width, y - 13 .. y + 5. */
static void _Line_Element(int x, int y, int width, int active)
{
    Set_Last_Element(x, y - 13, x + width, y + 5, active);
}

/* ---- Text fields ---- */

int Add_Text_Field(int x, int y, char* buffer, int ignored, int* state)
{
    (void)ignored;
    if (_No_View() || !buffer)
        return 0;
    int s = _State(state);
    Add_Text_to_View(FORM.view, x + 7, y, buffer, 0, s == 1 || s == -1 ? Get_Form_Text_Colour()
                                                                       : Form_Disabled_Colour(),
                     _Editable(s));
    int width = buffer[0] ? Get_Text_Width_In_Font(buffer, 0) + 16 : 13;
    _Line_Element(x, y, width, s);
    return width;
}

/* Left-justified and blank-filled to exactly n characters. */
static void _Pad(char* buffer, int n)
{
    int length = (int)strlen(buffer);
    if (length > n)
        length = n;
    for (int i = length; i < n; i++)
        buffer[i] = ' ';
    buffer[n] = '\0';
}

int Add_Padded_Text_Field(int x, int y, char* buffer, int n, int* state)
{
    if (buffer && n >= 0)
        _Pad(buffer, n);
    return Add_Text_Field(x, y, buffer, 0, state);
}

int Add_Text_Field_Max(int x, int y, char* buffer, int length, int n, int* state)
{
    if (buffer && n >= 0)
        _Pad(buffer, length > n ? length : n);
    if (Add_Text_Field(x, y, buffer, 0, state) == 0)
        return 0;
    Set_View_Text_Max_Length(FORM.view, n);
    return n * 8 + 19;
}

/* ---- Rows ---- */

int Add_Option_Row(int x, int y, const char* text, int own_value, int* variable, int* enabled)
{
    if (_No_View())
        return 0;
    bool on = !enabled || *enabled;
    bool selected = variable && *variable == own_value;
    int font = (selected && on) ? FORM.font | FONT_STYLE_BOLD : FORM.font;
    Add_Option_Button_to_View(FORM.view, x + 20, y, text ? text : "", font,
                              on ? Get_Form_Text_Colour() : Form_Disabled_Colour(), own_value, variable, enabled);
    int width;
    if (!text || !text[0]) {
        width = 13;
    } else {
        int w = _Width(text, font);
        width = w > 0 ? w + (_Has_Style(font) ? 2 : 0) + 23 : (_Has_Style(font) ? 22 : 20);
    }
    _Line_Element(x, y, width, on ? 1 : 0);
    return width;
}

int Add_Check_Row(int x, int y, const char* text, int* value, int* state)
{
    if (_No_View())
        return 0;
    int s = _State(state);
    int fill = Get_Form_Fill_Colour();
    if ((s == 1 || s == -1) && fill == Nearest_Color_Index(255, 251, 240)) {
        /* a white box, so that the check box stands out on the background */
        Set_Form_Fill_Colour(Form_White());
        Sketch_Fill_Box(x, y, x + 10, y - 10);
    }
    bool checked = value && *value;
    int font = (checked && s != 0) ? FORM.font | FONT_STYLE_BOLD : FORM.font;
    int colour = (s == 1 || s == -1) ? Get_Form_Text_Colour() : Form_Disabled_Colour();
    Add_Check_Box_to_View(FORM.view, x + 20, y, text ? text : "", font, colour, value, _Editable(s));
    if (s == -1 && text && text[0])
        Add_Caption_to_View(FORM.view, x + 20, y, text, font, Get_Form_Text_Colour(), 0);
    Set_Form_Fill_Colour(fill);
    int width;
    if (!text || !text[0]) {
        width = 13;
    } else {
        int w = _Width(text, font);
        width = (w > 0 ? w + 25 : 22) - (_Has_Style(font) ? 0 : 2);
    }
    _Line_Element(x, y, width, s);
    return width;
}

/* A button without text at x + 20 and the picture of its state over the
   12-pixel square at x, y. */
static int _Image_Switch(int view, double x, double y, bool selected, bool on, const char* const pictures[4])
{
    int ix = (int)x, iy = (int)y;
    const char* picture = selected ? (on ? pictures[0] : pictures[2]) : (on ? pictures[1] : pictures[3]);
    if (picture)
        Add_Bitmap_to_View(view, picture, ix, iy - 10, ix + 12, iy + 2, WHITE_CI);
    Set_Last_Element(ix, iy - 10, ix + 12, iy + 2, on ? 1 : 0);
    return 12;
}

int Add_Image_Option(int view, double x, double y, int own_value, int* variable, const char* selected,
                     const char* unselected, const char* selected_disabled, const char* unselected_disabled,
                     int* enabled)
{
    if (!Get_View_Area(view))
        return 0;
    bool on = !enabled || *enabled;
    Add_Option_Button_to_View(view, (int)x + 20, (int)y, "", FORM.font, Get_Form_Text_Colour(), own_value,
                              variable, enabled);
    const char* pictures[4] = {selected, unselected, selected_disabled, unselected_disabled};
    return _Image_Switch(view, x, y, variable && *variable == own_value, on, pictures);
}

int Add_Image_Check(int view, double x, double y, int* value, const char* selected, const char* unselected,
                    const char* selected_disabled, const char* unselected_disabled, int* enabled)
{
    if (!Get_View_Area(view))
        return 0;
    bool on = !enabled || *enabled;
    Add_Check_Box_to_View(view, (int)x + 20, (int)y, "", FORM.font, Get_Form_Text_Colour(), value, enabled);
    const char* pictures[4] = {selected, unselected, selected_disabled, unselected_disabled};
    return _Image_Switch(view, x, y, value && *value, on, pictures);
}

int Add_Bitmap_Area(int view, double x, double y, double w, double h, int vertical, int horizontal,
                    const char* picture, const char* inactive_picture, int colour, int value, int* target,
                    int enabled)
{
    if (!Get_View_Area(view))
        return 0;
    double left = horizontal == 1 ? x - w : horizontal == 4 ? x - w / 2 : x;
    double top = vertical == 2 ? y - h : vertical == 4 ? y - h / 2 : y;
    int x0 = (int)left, y0 = (int)top, x1 = (int)(left + w), y1 = (int)(top + h);
    if (enabled) {
        if (picture)
            Add_Bitmap_to_View(view, picture, x0, y0, x1, y1, colour);
        Add_Button_Area_to_View(view, x0, y0, x1, y1, value, target);
        Set_View_Button_Style(view, 18);
    } else if (inactive_picture) {
        Add_Bitmap_to_View(view, inactive_picture, x0, y0, x1, y1, colour);
    }
    Set_Last_Element(x0, y0, x1, y1, enabled);
    return x1 - x0;
}

/* ---- Pick lists ---- */

/* The entry tables handed to list items, freed when their view is built
   anew or released (list items do not own their entries). */
static std::vector<std::pair<int, ListEntry*>> LIST_TABLES;

void Release_Form_Lists(int view)
{
    for (size_t i = 0; i < LIST_TABLES.size();) {
        if (LIST_TABLES[i].first == view) {
            delete[] LIST_TABLES[i].second;
            LIST_TABLES.erase(LIST_TABLES.begin() + (long)i);
        } else {
            ++i;
        }
    }
}

/* The largest label width of the entries in the font. */
static int _Widest(const char* texts, int stride, int count, int font)
{
    int m = 0;
    for (int i = 0; texts && i < count; i++) {
        int w = Get_Label_Width(texts + (size_t)i * stride, font);
        if (w > m)
            m = w;
    }
    return m;
}

int Get_List_Width(const char* texts, int stride, int count, int font)
{
    if (!texts || count < 1)
        return 33;
    return 8 * (_Widest(texts, stride, count, font) / 8) + 33;
}

int Add_Pick_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* selected,
                  int* state)
{
    if (_No_View() || !texts || count < 1 || stride < 2)
        return 0;
    int s = _State(state);
    int n = _Widest(texts, stride, count, FORM.font) / 8;
    int width = 8 * n + 33;
    ListEntry* entries = new ListEntry[count];
    LIST_TABLES.emplace_back(FORM.view, entries);
    int colour = Form_State_Colour(s);
    for (int i = 0; i < count; i++) {
        entries[i].colour = colours ? colours[i] : colour;
        entries[i].text = texts + (size_t)i * stride;
    }
    if (s == -1) {
        /* the shade behind the whole list box */
        Set_Form_Fill_Colour(Form_Read_Only_Shade());
        Sketch_Fill_Box(x, y + 5, x + width - 1, y - 13);
    }
    Add_List_to_View(FORM.view, x + 7, y, entries, FORM.font, n, count, selected, _Editable(s));
    _Line_Element(x, y, width, s);
    return width;
}

/* ---- Number fields ---- */

/* One number field of n characters in the format; 8 n + 15, or 0. */
static int _Number_Field(int x, int y, double* value, int n, const char* format, int colour, int* enabled,
                         int state)
{
    if (_No_View() || n <= 0)
        return 0;
    if (state == -1) {
        Set_Form_Fill_Colour(Form_Read_Only_Shade());
        Sketch_Fill_Box(x, y + 5, x + 8 * n + 14, y - 13);
    }
    Add_Float_to_View(FORM.view, x + 7, y, value, format, FORM.font & STYLE_BITS, colour, enabled);
    _Line_Element(x, y, 8 * n + 15, state);
    return 8 * n + 15;
}

static void _Format(char* out, int size, int n, int decimals)
{
    snprintf(out, (size_t)size, "%%%d.%df", n, decimals);
}

int Add_Number_Field(int x, int y, double* value, int n, int decimals, int* state)
{
    int s = _State(state);
    char format[32];
    _Format(format, sizeof format, n, decimals);
    return _Number_Field(x, y, value, n, format, Form_State_Colour(s), _Editable(s), s);
}

int Add_Coloured_Number_Field(int x, int y, double* value, int n, int decimals, int colour, int* state)
{
    int s = _State(state);
    char format[32];
    _Format(format, sizeof format, n, decimals);
    return _Number_Field(x, y, value, n, format, colour, _Editable(s), s);
}

int Add_Scaled_Number_Field(int x, int y, double* value, double factor, int n, int decimals, int* state)
{
    /* divided back when the dialog ends, outside a dialog when the view is
       cleared or freed */
    if (value && factor != 1.0 && !_No_View())
        Scale_Displayed_Value(value, factor);
    return Add_Number_Field(x, y, value, n, decimals, state);
}

static int _Int_Field(int x, int y, int* value, int n, const int* limits, int* state)
{
    if (_No_View() || n <= 0)
        return 0;
    double* working = Register_Int_Field(value);
    if (!working)
        return 0;                            /* the registry is full: no field */
    if (limits) {
        if (*working < limits[0])
            *working = limits[0];
        if (*working > limits[1])
            *working = limits[1];
    }
    int s = _State(state);
    char format[32];
    snprintf(format, sizeof format, "%%%d.0f", n);
    return _Number_Field(x, y, working, n, format, Form_State_Colour(s), _Editable(s), s);
}

int Add_Int_Field(int x, int y, int* value, int n, int* state)
{
    return _Int_Field(x, y, value, n, nullptr, state);
}

int Add_Bounded_Int_Field(int x, int y, int* value, int n, int minimum, int maximum, int* state)
{
    const int limits[2] = {minimum, maximum};
    return _Int_Field(x, y, value, n, limits, state);
}

/* The unit 3 pixels after a field; its label width. */
static int _Unit(int x, int y, const char* unit, int* state)
{
    if (!unit || !unit[0])
        return 0;
    int enabled = _State(state) != 0;
    return Add_Label(x + 3, y, unit, enabled) + 3;
}

int Add_Labelled_Number_Field(int x, int y, const char* label, double* value, int n, int decimals,
                              const char* unit, int* state)
{
    if (_No_View())
        return 0;
    int offset = 0;
    if (label && label[0]) {
        int enabled = _State(state) != 0;
        Add_Label(x, y, label, enabled);
        int w = _Width(label, FORM.font);
        offset = (w > 0 ? w + 8 : 5) - (_Has_Style(FORM.font) ? 0 : 2);
    }
    int field = Add_Number_Field(x + offset, y, value, n, decimals, state);
    return offset + field + _Unit(x + offset + field, y, unit, state);
}

int Add_Indexed_Number_Field(int x, int y, const char* text, const char* index, double* value, double factor,
                             int n, int decimals, const char* unit, int* state)
{
    if (_No_View())
        return 0;
    int enabled = _State(state) != 0;
    int offset = Add_Indexed_Label(x, y, text, index, &enabled) + 3;
    int field = Add_Scaled_Number_Field(x + offset, y, value, factor, n, decimals, state);
    return offset + field + _Unit(x + offset + field, y, unit, state);
}

int Add_Limited_Number_Field(int x, int y, double* value, double factor, int n, int decimals, double minimum,
                             double maximum, const char* name, int* state)
{
    int width = Add_Scaled_Number_Field(x, y, value, factor, n, decimals, state);
    if (!value)
        return width;
    if (name) {
        /* limits in shown units, compared at the shown decimals */
        char limit[64];
        if (Round_to_Decimals(*value - maximum, decimals) > 0) {
            snprintf(limit, sizeof limit, "%.*f", decimals, maximum);
            Print_Hint_Now("%s darf den Wert %s nicht überschreiten", name, limit);
        } else if (Round_to_Decimals(*value - minimum, decimals) < 0) {
            snprintf(limit, sizeof limit, "%.*f", decimals, minimum);
            Print_Hint_Now("%s darf den Wert %s nicht unterschreiten", name, limit);
        }
    }
    if (*value < minimum)
        *value = minimum;
    if (*value > maximum)
        *value = maximum;
    return width;
}

int Add_Density_Field(int x, int y, double* value, int* enabled)
{
    if (_No_View())
        return 0;
    Register_Field_Limits(value, 500.0, 2200.0);
    int on = !enabled || *enabled;
    _Number_Field(x, y, value, 8, "%8.1f", on ? Get_Form_Text_Colour() : Form_Disabled_Colour(), enabled,
                  on ? 1 : 0);
    Set_View_Change_Callback(FORM.view, Clamp_Limited_Field);
    return 79;
}

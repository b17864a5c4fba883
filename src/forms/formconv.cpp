#include "forms/formconv.h"

#include <algorithm>
#include <cmath>

#include <cstring>

#include "fasteners/weld.h"
#include "forms/compforms.h"
#include "forms/error_notes.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/job.h"

int* Take_Enable_Slot(int on)
{
    int* slot = Next_Enable_Slot();
    *slot = on ? ITEM_ENABLED : ITEM_DISABLED;
    return slot;
}

int Form_Count(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 1e9)
        return 1000000000;
    return (int)(value + 0.1);
}

int Form_Count_Or_Kept(double value, int kept)
{
    return value == (double)kept ? kept : Form_Count(value);
}

int Form_Row_Of_Choice(int stored, int first, int rows, KeptChoice* choice)
{
    rows = std::max(1, std::min(rows, (int)KEPT_CHOICE_ROWS));
    const long long offset = (long long)stored - first;     /* any int the file holds */
    const int lacked = offset < 0 || offset > rows - 1;
    /* a value the list lacks has a row of its own after the offered ones:
       no offered row reads as if it were stored */
    const int row = lacked ? rows : (int)offset;
    if (choice) {
        choice->stored = stored;
        choice->first = first;
        choice->row = row;
        choice->lacked = lacked;
        snprintf(choice->kept_text, sizeof choice->kept_text, "%d", stored);
    }
    return row;
}

int Form_Row_Of_Declared_Choice(int stored, const BlockDecl* block, int declared, KeptChoice* choice)
{
    const FieldDecl* f = Block_Field(block, declared);
    /* a field the block does not declare offers nothing: the stored value
       stands on its red row */
    if (!f || f->n_values > 0 || f->high < f->low)
        return Form_Row_Of_Choice(stored, stored + 1, 1, choice);
    return Form_Row_Of_Choice(stored, f->low, f->high - f->low + 1, choice);
}

int Form_Row_Of_Kept_Choice(int stored, const BlockDecl* block, int declared, KeptChoice* choice)
{
    const FieldDecl* f = Block_Field(block, declared);
    const int used = Field_In_Use(f, stored);
    if (!f || used == stored || f->n_values > 0 || f->high < f->low)
        return Form_Row_Of_Declared_Choice(stored, block, declared, choice);
    const int row = Form_Row_Of_Choice(used, f->low, f->high - f->low + 1, choice);
    if (choice) {
        choice->stored = stored;
        choice->lacked = 1; /* the row shown stands for the stored value */
        snprintf(choice->kept_text, sizeof choice->kept_text, "%d", stored);
    }
    return row;
}

int Form_Choice_Is_Kept(int row, const KeptChoice* choice)
{
    return choice && choice->lacked && row == choice->row;
}

int Form_Choice_Or_Kept(int row, const KeptChoice* choice)
{
    if (!choice)
        return row;
    return Form_Choice_Is_Kept(row, choice) ? choice->stored : choice->first + row;
}

void Add_Choice_List(int view, int x, int y, const char* const* names, int rows, int width, int* row, int* slot,
                     KeptChoice* choice, const char* name)
{
    if (!names || !row || !choice)
        return;
    if (rows > KEPT_CHOICE_ROWS)
        rows = KEPT_CHOICE_ROWS;
    const int kept = Form_Choice_Is_Kept(*row, choice) && choice->row == rows;
    const int red = !slot || Is_Enabled(*slot) ? UI_RED : UI_SILVER;
    for (int i = 0; i < rows; i++)
        choice->entries[i] = {UI_BLACK, names[i]};
    if (kept)
        choice->entries[rows] = {red, choice->kept_text};
    Add_List_to_View(view, x, y, choice->entries, FONT_NORMAL, width, rows + kept, row, slot);
    if (!kept)
        return;
    /* the list's frame ends 25 px beyond its text, the button inside it */
    Pop_RFont(0);
    const int right = x + width * (RFONT_WIDTH + RFONT_SPACE) + 25;
    Push_RFont();
    char note[64];
    snprintf(note, sizeof note, "%s %d hier nicht vorgesehen", name ? name : "Wert", choice->stored);
    Add_Caption_to_View(view, right + 8, y, note, FONT_SUBSCRIPT, red, 0);
}

int Form_Text_Colour(int on)
{
    return on ? UI_BLACK : UI_SILVER;
}

int Form_Unit_Colour(int on)
{
    return on ? UI_MID_GREY : UI_SILVER;
}

/* The units a form shows where the record stores another (N, N mm, mm²,
   mm³): the record holds the field's value times the factor. */
struct ShownUnit {
    const char* unit;
    double stored;
};
static const ShownUnit SHOWN_UNITS[] = {
    {"kN", 1e3},
    {"kNm", 1e6},
    {"cm²", 1e2},
    {"cm" G_CUBE, 1e3},
    {"cm³", 1e3},
};

static double _Stored_Scale(const char* unit)
{
    for (const ShownUnit& u : SHOWN_UNITS)
        if (unit && strcmp(unit, u.unit) == 0)
            return u.stored;
    return 1.0;
}

void Add_Value_Line(int view, int x, int y, const FormColumns& c, const ValueLine& line, int text_colour,
                    int unit_colour, int* activity, int value_colour)
{
    if (line.label)
        Add_Caption_to_View(view, x + c.label, y, line.label, FONT_NORMAL, text_colour, 0);
    if (line.symbol)
        Add_Caption_to_View(view, x + c.symbol, y, line.symbol, FONT_NORMAL, text_colour, 0);
    if (line.index)
        Add_Caption_to_View(view, x + c.index, y + 2, line.index, FONT_SUBSCRIPT, text_colour, 0);
    Add_Float_to_View(view, x + c.value, y, line.value, line.format, FONT_NORMAL,
                      value_colour >= 0 ? value_colour : text_colour, activity);
    /* the field's bound holds for the value the file stores */
    Set_View_Float_Unit(view, _Stored_Scale(line.unit), line.unit);
    if (line.clamp)
        Set_View_Change_Callback(view, line.clamp);
    if (line.unit)
        Add_Caption_to_View(view, x + c.unit, y, line.unit, FONT_NORMAL, unit_colour, 0);
    /* the check's note of this field, if it found it wrong */
    Add_Error_Note(view, x + c.value, y, line.noted ? line.noted : line.value, activity);
}

/* The note under a declared value's box or options, named by the page's
   words for what it is computed with (null: the declaration's). */
static int _Kept_Note(int view, int x, int line_y, const BlockDecl* block, int field, int stored, const char* shown,
                      int without, const int* activity)
{
    char note[160];
    if (!Declared_In_Use_Note(note, sizeof note, block, field, stored, shown, without))
        return 0;
    const int on = !activity || Is_Enabled(*activity);
    Add_Caption_to_View(view, x, line_y + FORM_NOTE_STEP, note, FONT_SUBSCRIPT, on ? UI_RED : UI_SILVER, 0);
    return FORM_NOTE_STEP;
}

int Add_Kept_Value_Note(int view, int x, int y, const BlockDecl* block, int field, int stored, const int* activity)
{
    return _Kept_Note(view, x, y, block, field, stored, nullptr, 0, activity);
}

int Add_Declared_Check_Box(int view, int x, int y, const char* label, int font, int colour, int* value, int* slot,
                           const BlockDecl* block, int field, const NotePlace& note)
{
    Add_Check_Box_to_View(view, x, y, label, font, colour, value, slot);
    if (note.named)
        Set_View_Switch_Words(view, note.named);
    if (!value)
        return 0;
    const int ticked = Declared_In_Use(block, field, *value) != 0;
    return _Kept_Note(view, note.x ? note.x : x + 20, note.y ? note.y : y, block, field, *value,
                      note.named ? note.named : label, !ticked, slot);
}

int Add_Declared_Options(int view, const DeclaredOption* options, int n, int font, int colour, int* variable,
                         int* slot, const BlockDecl* block, int field, const NotePlace& note)
{
    if (!options || n <= 0 || !variable)
        return 0;
    const int stored = *variable;
    const int used = Declared_In_Use(block, field, stored);
    const char* shown = nullptr;
    int lowest = options[0].y;
    for (int i = 0; i < n; i++) {
        const DeclaredOption& o = options[i];
        Add_Option_Button_to_View(view, o.x, o.y, o.label, font, colour, o.value, variable, slot);
        if (o.named)
            Set_View_Switch_Words(view, o.named);
        /* the kept value reads as the option it is computed as; a click
           there stores the option's own value */
        if (o.value == used && stored != used) {
            Set_View_Option_Also_For(view, stored);
            shown = o.named ? o.named : o.label;
        }
        lowest = std::max(lowest, o.y);
    }
    return _Kept_Note(view, note.x ? note.x : options[0].x + 20, note.y ? note.y : lowest, block, field, stored, shown,
                      0, slot);
}

void Add_Profile_Source_Options(int view, int x, int* y, const char* kind, int colour, int* flag, int* slot,
                                const BlockDecl* block, int field)
{
    char from[48];
    snprintf(from, sizeof from, "Parameter aus %s-Profil ermitteln", kind);
    const DeclaredOption SOURCES[] = {
        {x, *y, "Eingabe der benötigten Parameter", 0},
        {x, *y + FORM_PAIR_STEP, from, 1},
    };
    *y += FORM_PAIR_STEP;
    *y += Add_Declared_Options(view, SOURCES, FONT_NORMAL, colour, flag, slot, block, field);
}

int Add_Angle_Leg_Options(int view, int x, int y, int colour, int* leg, int* slot, const BlockDecl* block, int field)
{
    const DeclaredOption LEGS[] = {
        {x, y, "Winkelschenkel 1", 1},
        {x + 140, y, "... 2", 2, "Winkelschenkel 2"},
    };
    return Add_Declared_Options(view, LEGS, FONT_NORMAL, colour, leg, slot, block, field, {x});
}

int Add_Declared_List(int view, int x, int y, const ListEntry* entries, int font, int width, int rows, int* row,
                      int* slot, const BlockDecl* block, int field, int stored)
{
    Add_List_to_View(view, x, y, entries, font, width, rows, row, slot);
    const FieldDecl* f = Block_Field(block, field);
    const int shown_row = f ? Field_In_Use(f, stored) - f->low : -1;
    const char* shown = entries && shown_row >= 0 && shown_row < rows ? entries[shown_row].text : nullptr;
    return _Kept_Note(view, x, y, block, field, stored, shown, 0, slot);
}

int Form_Field_Line(int view, const double* value, int fallback)
{
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_FLOAT && it->dvalue == value)
            return it->y;
    return fallback;
}

void Add_Form_Title(int view, int x, int y, int component, int colour)
{
    char caption[32];
    if (Component_Is_Special(component))
        snprintf(caption, sizeof caption, "Sonderkomponente %d:", component);
    else
        snprintf(caption, sizeof caption, "Grundkomponente %d:", component);
    Add_Caption_to_View(view, x, y, caption, FONT_BOLD, colour, 0);
    Add_Caption_to_View(view, x + Component_Title_Offset(component), y, Component_Title(component, 1), FONT_BOLD,
                        colour, 0);
}

int* Begin_Form(int view, int x, int* y, int component, int enabled)
{
    if (!y)
        return nullptr;
    int* slot = Take_Enable_Slot(enabled);
    Add_Form_Title(view, x, *y, component, Form_Text_Colour(Is_Enabled(*slot)));
    *y += FORM_LINE_STEP;
    return slot;
}

void End_Form(int enabled)
{
    Take_Enable_Slot(enabled);
}

void Add_Form_Separator(int view, int x, int* y, int right)
{
    *y -= 5;
    Add_Line_to_View(view, x, *y, right, *y, UI_GREY);
    *y += FORM_LINE_STEP;
}

void Add_Warning_Mark(int view, int x, int y)
{
    Add_Caption_to_View(view, x, y, "!!", FONT_BOLD, UI_RED, 0);
}

const ListEntry* Filler_Metal_List(void)
{
    static char NAME[FILLER_METAL_COUNT][4];
    static ListEntry LIST[FILLER_METAL_COUNT];
    static int built = 0;
    if (!built) {
        for (int i = 0; i < FILLER_METAL_COUNT; i++) {
            snprintf(NAME[i], sizeof NAME[i], "%s", Get_Filler_Metal_Name(i));
            LIST[i] = {UI_BLACK, NAME[i]};
        }
        built = 1;
    }
    return LIST;
}

/* ---- Screen sketches ---- */

void Get_Sketch_Colours(int* first, int* second, int* third, int* fourth, int* fifth)
{
    if (first)
        *first = UI_LIGHT_BLUE;
    if (second)
        *second = UI_LIGHT_GREY;
    if (third)
        *third = UI_BLUE_GREY;
    if (fourth)
        *fourth = UI_LIGHT_GREEN;
    if (fifth)
        *fifth = UI_GREY;
}

/* 10 px free on each side and the extra margin once; the smaller scale
   decides, the height when both are equal. */
void Fit_Sketch_Frame(double W, double H, int m, int x0, int y0, int x1, int y1, SketchFrame* f)
{
    if (W < 1.0 || H < 1.0)
        W = H = 1.0;
    double aw = x1 - x0 - 20 - m;
    double ah = y1 - y0 - 20 - m;
    double sx = aw / W, sy = ah / H;
    f->frame_x0 = f->x0 = x0;
    f->frame_y0 = f->y0 = y0;
    f->frame_x1 = f->x1 = x1;
    if (sy > sx) {
        /* the width limits: the frame ends below the drawing */
        f->scale = sx;
        f->frame_y1 = f->y1 = (int)(y0 + 20 + m + H * sx);
    } else {
        /* the height limits: the drawing is centred */
        f->scale = sy;
        int u = (int)(x0 + 20 + m + W * sy);
        f->x0 = x0 + (x1 - u) / 2;
        f->x1 = u + (x1 - u) / 2;
        f->frame_y1 = f->y1 = y1;
    }
}

void Draw_Sketch_Frame(const SketchFrame* f)
{
    Init_UI_Colours();
    int x0 = f->frame_x0, y0 = f->frame_y0, x1 = f->frame_x1, y1 = f->frame_y1;
    Draw_Rect(x0, y0, x1, y1, UI_WHITE, -1, -1);
    Draw_Line(x0, y0, x1, y0, UI_GREY, 2);
    Draw_Line(x0, y0, x0, y1, UI_GREY, 2);
    Draw_Line(x0, y1, x1, y1, UI_GREY, 2);
    Draw_Line(x1, y0, x1, y1, UI_GREY, 2);
}

void Show_Sketch_Error(int x, int y)
{
    static const char* const LINES[2] = {"Fehler in den Eingabedaten", "siehe Druckliste"};
    pxFgc(UI_RED);
    Pop_RFont(SKETCH_ERROR_FONT);
    for (int i = 0; i < 2; i++)
        pxText(x, y + 20 * i, LINES[i], (int)strlen(LINES[i]));
    Push_RFont();
    pxFgc(UI_BLACK);
}

void Show_Sketch_Not_Drawable(int x, int y)
{
    static const char* const LINES[2] = {"Skizze bei diesen Abmessungen", "nicht darstellbar"};
    pxFgc(UI_RED);
    Pop_RFont(SKETCH_ERROR_FONT);
    for (int i = 0; i < 2; i++)
        pxText(x, y + 20 * i, LINES[i], (int)strlen(LINES[i]));
    Push_RFont();
    pxFgc(UI_BLACK);
}

int Show_Sketch_Error_If(int check_result, int x, int y)
{
    if (check_result != 0)
        Show_Sketch_Error(x, y);
    return check_result;
}

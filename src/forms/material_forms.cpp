/* Plate, steel material and partial-factor sub-forms. */
#include "forms/material_forms.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/edition.h"
#include "forms/compforms.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "material/alguete.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* ---- Plate sub-form ---- */

static int PLATE_LABEL_STYLE = 0;
static int PLATE_VALUE_COLUMN = 110;

int Set_Plate_Sub_Form_Style(int style)
{
    static const int COLUMNS[3] = {110, 80, 30};
    PLATE_LABEL_STYLE = style >= 0 && style <= 2 ? style : 0;
    PLATE_VALUE_COLUMN = COLUMNS[PLATE_LABEL_STYLE];
    return PLATE_VALUE_COLUMN;
}

struct PlateLine {
    int flag;
    const char* long_label;
    const char* short_label;
    const char* symbol;
    int index_dx;               /* the subscript's offset from the symbol */
};

static const PlateLine PLATE_LINES[4] = {
    {SUB_FORM_THICKNESS, "Blechdicke", "Dicke", "t", 6},
    {SUB_FORM_WIDTH, "Blechbreite", "Breite", "b", 8},
    {SUB_FORM_LENGTH, "Blechlänge", "Länge", "l", 4},
    {SUB_FORM_CIRCULAR, "Durchmesser", "Durchmesser", G_DIAMETER, 8},
};

int Plate_Sub_Form(SteelPlate* plate, int view, int x, int* y, int step, int step2, int width, int enabled,
                   int colour, int flags, const char* index)
{
    if (!plate || !y)
        return y ? *y : 0;
    if (flags == 0)
        return *y;
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int text = on ? colour : UI_SILVER;
    const int unit = Form_Unit_Colour(on);
    const int c = PLATE_VALUE_COLUMN;
    const int circular = (flags & SUB_FORM_CIRCULAR) && (flags & (SUB_FORM_WIDTH | SUB_FORM_LENGTH));
    for (const PlateLine& p : PLATE_LINES) {
        double* value;
        if (p.flag == SUB_FORM_THICKNESS && (flags & SUB_FORM_THICKNESS))
            value = &plate->t;
        else if (p.flag == SUB_FORM_WIDTH && (flags & SUB_FORM_WIDTH) && !circular)
            value = &plate->b;
        else if (p.flag == SUB_FORM_LENGTH && (flags & SUB_FORM_LENGTH) && !circular)
            value = &plate->l;
        else if (p.flag == SUB_FORM_CIRCULAR && circular)
            value = &plate->b;
        else
            continue;
        const char* label = p.flag == SUB_FORM_CIRCULAR ? p.long_label
                            : PLATE_LABEL_STYLE == 0   ? p.long_label
                            : PLATE_LABEL_STYLE == 1   ? p.short_label
                                                       : nullptr;
        const FormColumns columns = {0, c - 30, c - 30 + p.index_dx, c, c + 65};
        Add_Value_Line(view, x, *y, columns,
                       {label, p.symbol, index ? index : "", value, "%6.1f", Clamp_Non_Negative, "mm"}, text, unit,
                       slot);
        *y += step;
    }
    /* a round plate is as long as it is wide */
    if (circular)
        plate->l = plate->b;
    if (flags & SUB_FORM_MATERIAL)
        Steel_Material_Sub_Form(&plate->material, view, x, y, step, step2, width, enabled, colour, flags);
    End_Form(enabled);
    return *y;
}

/* ---- Steel material sub-form ---- */

/* The values of a material the check names in its lines. */
static const size_t NOTED_MEMBERS[] = {
    offsetof(SteelMaterial, grade_index), offsetof(SteelMaterial, user_values), offsetof(SteelMaterial, f_y1),
    offsetof(SteelMaterial, f_u1),        offsetof(SteelMaterial, f_y2),        offsetof(SteelMaterial, f_u2),
    offsetof(SteelMaterial, f_y3),        offsetof(SteelMaterial, f_u3),        offsetof(SteelMaterial, E),
    offsetof(SteelMaterial, beta_w),      offsetof(SteelMaterial, alpha_T),
};

void Show_Material_Notes_Through(const SteelMaterial* derived, const SteelMaterial* shown)
{
    if (!derived || !shown)
        return;
    for (size_t member : NOTED_MEMBERS)
        Show_Error_Notes_Through((const char*)derived + member, (const char*)shown + member, nullptr);
}

void Show_Material_Notes_Under(const SteelMaterial* m, const void* field)
{
    if (!m || !field)
        return;
    for (size_t member : NOTED_MEMBERS)
        Show_Error_Notes_Through((const char*)m + member, field, nullptr);
}

/* The user values the lines show no field of stand under the fields that
   give them: the bands of a thick plate under the one pair typed for
   every thickness, E, β_w and α_T without their lines under "Vorgabe",
   whose tick makes them the user's. */
static void _Unshown_Values_Noted(const SteelMaterial* m, int bands_shown, int flags)
{
    if (!bands_shown) {
        Show_Error_Notes_Through(&m->f_y2, &m->f_y1, nullptr);
        Show_Error_Notes_Through(&m->f_y3, &m->f_y1, nullptr);
        Show_Error_Notes_Through(&m->f_u2, &m->f_u1, nullptr);
        Show_Error_Notes_Through(&m->f_u3, &m->f_u1, nullptr);
    }
    const int lines = m->user_values ? flags : 0;
    if (!(lines & SUB_FORM_E))
        Show_Error_Notes_Through(&m->E, &m->user_values, nullptr);
    if (!(lines & SUB_FORM_BETA_W))
        Show_Error_Notes_Through(&m->beta_w, &m->user_values, nullptr);
    if (!(lines & SUB_FORM_ALPHA_T))
        Show_Error_Notes_Through(&m->alpha_T, &m->user_values, nullptr);
}

enum { MATERIAL_SLOTS = 30, STEEL_LIST_ROWS = 51, STEEL_ROWS_2010 = 26, LIBRARY_ROWS = 11 };

/* The list row a material sub-form keeps between page builds, the row it
   had after the last build, and the material it was taken for. */
struct MaterialSlot {
    int has_row;
    int row;
    int last_row;
    const SteelMaterial* owner;
    /* a row the edition in force does not list: the list shows the grade
       the edition computes with, and only a choice made there replaces the
       row */
    int shown;
    int showing;
    /* the single user strength and the switch as the last build showed
       them: only a value typed there, or "Vorgabe" ticked, goes into the
       thickness bands */
    int has_shown, shown_user;
    double shown_f_y1, shown_f_u1;
};

static MaterialSlot MATERIAL_SLOT[MATERIAL_SLOTS];
/* Rows of sub-forms beyond the last slot, taken from the record at every build. */
static int SPARE_ROW[16];
static int LISTS_BUILT = 0;
static int STEEL_ROW_COUNT = 0;
static int PER_BAND_MODE = 0;

static char STEEL_TEXT[STEEL_LIST_ROWS][16];
static ListEntry STEEL_LIST[STEEL_LIST_ROWS];
static ListEntry LIBRARY_LIST[LIBRARY_ROWS];
static char ALLOY_TEXT[ALUMINIUM_ALLOY_COUNT][20];
static ListEntry ALLOY_LIST[ALUMINIUM_ALLOY_COUNT];

int Steel_Grade_List_Row(int grade)
{
    if (grade < 0)
        return grade;
    if (grade >= STEEL_GRADE_COUNT)
        return -1;
    if (grade < FIRST_STAINLESS_GRADE)
        return grade;                                   /* structural 0-25 */
    if (grade < FIRST_HIGH_STRENGTH_GRADE)
        return grade + 20;                              /* stainless 46-50 */
    if (grade < FIRST_FLAT_PRODUCT_GRADE)
        return grade - 4;                               /* high-strength 27-30 */
    return grade - 3;                                   /* flat products 32-44 */
}

/* The grade of a row; -1 beyond the list. The separators 26, 31 and 45 map
   to 30, 34 and 25 as the ranges give them. */
static int _Grade_Of_Row(int row)
{
    if (row < 0 || row >= STEEL_ROW_COUNT)
        return -1;
    if (row <= 25)
        return row;
    if (row <= 30)
        return row + 4;
    if (row <= 44)
        return row + 3;
    return row - 20;
}

static int _Is_Separator_Row(int row)
{
    return row == 26 || row == 31 || row == 45;
}

void Reset_Steel_Material_Sub_Form(void)
{
    LISTS_BUILT = 0;
}

/* Green and brown alternate over the product groups of the grades. */
static int _Steel_Grade_Colour(int grade)
{
    static const int BROWN_FROM[] = {4, 12, 18, 31, 44};
    static const int GREEN_FROM[] = {8, 15, 22, 35};
    int brown = 0;
    for (int from : BROWN_FROM)
        if (grade >= from)
            brown++;
    for (int from : GREEN_FROM)
        if (grade >= from)
            brown--;
    return brown > 0 ? UI_BROWN : UI_GREEN;
}

/* Alloys by index: the first index of each colour band, green first. */
static int _Alloy_Colour(int alloy)
{
    static const int BAND_FROM[] = {0,  4,  8,  12, 17, 21, 24, 30, 36, 39, 45, 47, 51,
                                    54, 55, 57, 64, 68, 75, 80, 81, 89, 92, 93, 95};
    int band = 0;
    for (int i = 0; i < (int)(sizeof BAND_FROM / sizeof BAND_FROM[0]); i++)
        if (alloy >= BAND_FROM[i])
            band = i;
    return band % 2 == 0 ? UI_GREEN : UI_BROWN;
}

static void _Build_Material_List(int kind, int on)
{
    if (kind == MATERIAL_KIND_STEEL) {
        for (int r = 0; r < STEEL_LIST_ROWS; r++)
            STEEL_TEXT[r][0] = '\0';
        for (int g = 0; g < STEEL_GRADE_COUNT; g++) {
            int r = Steel_Grade_List_Row(g);
            /* a grade's name is short; a longer one would be cut to the list's cell */
            if (snprintf(STEEL_TEXT[r], sizeof STEEL_TEXT[r], "%s", STEEL_GRADES[g].name) >= (int)sizeof STEEL_TEXT[r])
                STEEL_TEXT[r][sizeof STEEL_TEXT[r] - 1] = '\0';
            STEEL_LIST[r] = {on ? _Steel_Grade_Colour(g) : UI_SILVER, STEEL_TEXT[r]};
        }
        for (int r = 0; r < STEEL_LIST_ROWS; r++)
            if (!STEEL_TEXT[r][0]) {
                snprintf(STEEL_TEXT[r], sizeof STEEL_TEXT[r], "-----");
                STEEL_LIST[r] = {UI_SILVER, STEEL_TEXT[r]};
            }
    } else if (kind == MATERIAL_KIND_LIBRARY) {
        Fill_Library_Grade_Names();
        for (int i = 0; i < LIBRARY_ROWS; i++) {
            int colour = i == 3 || i == 7 ? UI_RED : i >= 4 && i <= 6 ? UI_BROWN : UI_GREEN;
            LIBRARY_LIST[i] = {on ? colour : UI_SILVER, LIBRARY_GRADE_NAMES[i]};
        }
    } else {
        for (int i = 0; i < ALUMINIUM_ALLOY_COUNT; i++) {
            snprintf(ALLOY_TEXT[i], sizeof ALLOY_TEXT[i], "%s", Get_Aluminium_Alloy_Name(i));
            ALLOY_LIST[i] = {on ? _Alloy_Colour(i) : UI_SILVER, ALLOY_TEXT[i]};
        }
    }
}

/* The slot of the material sub-form being built, or null beyond the last
   slot. Its row is taken once from the grade; a slot that another material
   occupies now (an earlier sub-form of the page was left out) starts again
   from that material's grade, so that no material takes over another's
   row. A chosen separator row gives the row back that the slot had. */
static MaterialSlot* _Material_Slot(const SteelMaterial* m)
{
    int n = STEEL_MATERIAL_SUB_FORM_SLOT;
    if (n < 0 || n >= MATERIAL_SLOTS)
        return nullptr;
    MaterialSlot* s = &MATERIAL_SLOT[n];
    if (!s->has_row || s->owner != m) {
        s->row = s->last_row = Steel_Grade_List_Row(m->grade_index);
        s->has_row = 1;
        s->owner = m;
        s->has_shown = 0;
    }
    if (_Is_Separator_Row(s->row))
        s->row = s->last_row;
    return s;
}

/* Beyond the last slot the row comes from the grade at every build. */
static int* _Spare_Row(const SteelMaterial* m)
{
    int n = STEEL_MATERIAL_SUB_FORM_SLOT;
    int* spare = &SPARE_ROW[(unsigned)n % 16u];
    *spare = Steel_Grade_List_Row(m->grade_index);
    return spare;
}

struct BandLine {
    const char* y_index;
    const char* u_index;
    const char* note;
};

/* Per-band user strengths: three pairs with a note under each. */
static void _Per_Band_Lines(SteelMaterial* m, int view, int x, int* y, int step, int step2, int text, int unit,
                            int* slot)
{
    static const BandLine THICK[3] = {
        {"y,40", "u,40", "für Blechdicke max t " G_LE " 40 mm"},
        {"y,80", "u,80", "für Blechdicke 40 mm < max t " G_LE " 80 mm"},
        {"y," G_INFINITY, "u," G_INFINITY, "für Blechdicke max t > 80 mm"},
    };
    static const BandLine FLAT[3] = {
        {"y,8", "u,8", "für Blechdicke max t " G_LE " 8 mm"},
        {"y,20", "u,20", "für Blechdicke 8 mm < max t " G_LE " 20 mm"},
        {"y," G_INFINITY, "u," G_INFINITY, "für Blechdicke max t > 20 mm"},
    };
    const int g = m->grade_index;
    const BandLine* bands = g >= FIRST_FLAT_PRODUCT_GRADE && g < STEEL_GRADE_COUNT ? FLAT : THICK;
    double* values[3][2] = {{&m->f_y1, &m->f_u1}, {&m->f_y2, &m->f_u2}, {&m->f_y3, &m->f_u3}};
    const FormColumns columns = {20, 145, 151, 180, 245};
    const int note_colour = Is_Enabled(*slot) ? UI_BLUE : text;
    for (int b = 0; b < 3; b++) {
        Add_Value_Line(view, x, *y, columns,
                       {"char. Streckgrenze", "f", bands[b].y_index, values[b][0], "%6.1f", Clamp_Non_Negative,
                        "N/mm²"},
                       text, unit, slot);
        *y += step;
        const int red = *values[b][0] > *values[b][1] + 0.001;
        Add_Value_Line(view, x, *y, columns,
                       {"char. Zugfestigkeit", "f", bands[b].u_index, values[b][1], "%6.1f", Clamp_Non_Negative,
                        "N/mm²"},
                       text, unit, slot, red ? UI_RED : -1);
        Add_Caption_to_View(view, x + 20, *y + FORM_SMALL_NOTE_STEP, bands[b].note, FONT_SUBSCRIPT, note_colour, 0);
        *y += FORM_SMALL_NOTE_STEP + step2;
    }
}

/* 1 when the user values show a pair for each thickness band. */
static int _Band_Lines_Shown(const SteelMaterial* m)
{
    const int grade = m->grade_index;
    return PER_BAND_MODE && m->kind != MATERIAL_KIND_ALUMINIUM &&
           ((grade >= 0 && grade < FIRST_STAINLESS_GRADE) ||
            (grade >= FIRST_HIGH_STRENGTH_GRADE && grade < STEEL_GRADE_COUNT));
}

static void _User_Value_Lines(SteelMaterial* m, MaterialSlot* ms, int view, int x, int* y, int step, int step2,
                              int on, int colour, int unit, int flags)
{
    int* slot = Take_Enable_Slot(on);
    const int text = on ? colour : UI_GREY;
    const FormColumns columns = {20, 145, 151, 180, 245};
    if (_Band_Lines_Shown(m)) {
        _Per_Band_Lines(m, view, x, y, step, step2, text, unit, slot);
    } else {
        const int alloy = m->kind == MATERIAL_KIND_ALUMINIUM;
        Add_Value_Line(view, x, *y, columns,
                       {alloy ? "0,2%-Dehngrenze" : "char. Streckgrenze", "f", alloy ? "o" : "y", &m->f_y1, "%6.1f",
                        Clamp_Non_Negative, "N/mm²"},
                       text, unit, slot);
        *y += step;
        const int red = m->f_y > m->f_u + 0.001;
        Add_Value_Line(view, x, *y, columns,
                       {"char. Zugfestigkeit", "f", "u", &m->f_u1, "%6.1f", Clamp_Non_Negative, "N/mm²"},
                       text, unit, slot, red ? UI_RED : -1);
        *y += step;
        if (!PER_BAND_MODE) {
            /* one value for every thickness: a value typed here (or the
               switch just ticked) goes into the bands; bands the file holds
               otherwise stay, red, until then */
            const int chosen = ms && ms->has_shown &&
                               (!ms->shown_user || ms->shown_f_y1 != m->f_y1 || ms->shown_f_u1 != m->f_u1);
            if (chosen) {
                m->f_y2 = m->f_y3 = m->f_y1;
                m->f_u2 = m->f_u3 = m->f_u1;
                Option_Switch_Applied();        /* the user's own value */
            }
            m->f_y = m->f_y1;
            m->f_u = m->f_u1;
            if (m->f_y2 != m->f_y1 || m->f_y3 != m->f_y1 || m->f_u2 != m->f_u1 || m->f_u3 != m->f_u1) {
                char note[96];
                snprintf(note, sizeof note, "t > 40 mm: f = %.1f / %.1f und %.1f / %.1f N/mm² hier nicht vorgesehen",
                         m->f_y2, m->f_u2, m->f_y3, m->f_u3);
                Add_Caption_to_View(view, x + 20, *y, note, FONT_SUBSCRIPT, on ? UI_RED : UI_SILVER, 0);
                *y += step;
            }
        }
    }
    if (flags & SUB_FORM_E) {
        Add_Value_Line(view, x, *y, {20, 145, 153, 164, 245},
                       {"E-Modul", "E", "", &m->E, "%8.1f", Clamp_Non_Negative, "N/mm²"}, text, unit, slot);
        *y += step;
    }
    if (flags & SUB_FORM_BETA_W) {
        Add_Value_Line(view, x, *y, {20, 145, 153, 180, 245},
                       {"Korrelationsbeiwert", G_BETA, "w", &m->beta_w, "%6.2f", Clamp_Zero_To_One, ""}, text,
                       unit, slot);
        *y += step;
    }
    if (flags & SUB_FORM_ALPHA_T) {
        Add_Value_Line(view, x, *y, {20, 155, 163, 180, 245},
                       {"Temperaturkoeffizient", G_ALPHA, "T", &m->alpha_T, "%6.2f", Clamp_Non_Negative,
                        "10   1/K"},
                       text, unit, slot);
        Add_Caption_to_View(view, x + 258, *y - 6, "-5", FONT_SUBSCRIPT, unit, 0);
        *y += step;
    }
}

int* Steel_Material_Sub_Form(SteelMaterial* m, int view, int x, int* y, int step, int step2, int width,
                             int enabled, int colour, int flags)
{
    (void)width;
    if (!m || !y)
        return y;
    if (!LISTS_BUILT) {
        STEEL_ROW_COUNT = STEEL_LIST_ROWS;
        LISTS_BUILT = 1;
        memset(MATERIAL_SLOT, 0, sizeof MATERIAL_SLOT);
    }
    /* "Vorgabe" copies the first band into the others: switched off again,
       the grade's bands of the file come back */
    const OptionPart values[] = {
        {&m->f_y1, (size_t)((char*)(&m->beta_w + 1) - (char*)&m->f_y1)},
        {&m->f_y, (size_t)((char*)(&m->alpha_T + 1) - (char*)&m->f_y)},
    };
    Keep_Option_Sides(&m->user_values, values, 2);
    const int on = enabled != 0;
    _Build_Material_List(m->kind, on);

    int* slot = Take_Enable_Slot(on);
    const int line = on ? colour : UI_SILVER;
    Add_Caption_to_View(view, x, *y, m->kind == MATERIAL_KIND_ALUMINIUM ? "Legierung" : "Stahlsorte", FONT_NORMAL,
                        line, 0);

    int* list_slot = Take_Enable_Slot(on && !m->user_values);
    int not_offered = 0;
    if (m->kind == MATERIAL_KIND_STEEL) {
        MaterialSlot* ms = _Material_Slot(m);
        int* row = ms ? &ms->row : _Spare_Row(m);
        int count = ACTIVE_EDITION == EDITION_2025 ? STEEL_ROW_COUNT : STEEL_ROWS_2010;
        if (ms && ms->showing && ms->shown > 0 && ms->shown < count)
            ms->row = ms->last_row = ms->shown;         /* a grade chosen in the shorter list */
        if (ms)
            ms->showing = 0;
        if (*row < 0 || *row >= count) {
            /* the grade stays in the record: for the edition that lists it,
               and a grade of no list (a file's index beyond the table) as
               the file stores it, shown as not offered */
            static int spare_shown;
            int* shown = ms ? &ms->shown : &spare_shown;
            *shown = 0;
            if (ms)
                ms->showing = 1;
            Add_List_to_View(view, x + 80, *y, STEEL_LIST, FONT_NORMAL, 12, count, shown, list_slot);
            not_offered = 1;
        } else {
            Add_List_to_View(view, x + 80, *y, STEEL_LIST, FONT_NORMAL, 12, count, row, list_slot);
        }
        if (!not_offered) {
            const int grade = _Grade_Of_Row(*row);
            if (grade != m->grade_index)
                Option_Switch_Applied();        /* the grade the user chose in the list */
            m->grade_index = grade;
        }
        if (ms && *row >= 0)
            ms->last_row = *row;
    } else if (m->kind == MATERIAL_KIND_LIBRARY) {
        Add_List_to_View(view, x + 80, *y, LIBRARY_LIST, FONT_NORMAL, 12, LIBRARY_ROWS, &m->grade_index,
                         list_slot);
    } else {
        Add_List_to_View(view, x + 80, *y, ALLOY_LIST, FONT_NORMAL, 16, ALUMINIUM_ALLOY_COUNT, &m->grade_index,
                         list_slot);
    }

    slot = Take_Enable_Slot(on);
    const int unit = Form_Unit_Colour(on);
    const int aluminium = m->kind == MATERIAL_KIND_ALUMINIUM;
    /* a kept value's note under the grade list, the notes of the user
       values without a field of their own under the box */
    _Unshown_Values_Noted(m, _Band_Lines_Shown(m), flags);
    const int box_x = x + (aluminium ? 265 : 242);
    const int noted = Add_Declared_Check_Box(view, box_x, *y, "Vorgabe", FONT_NORMAL, line, &m->user_values, slot,
                                             &MATERIAL_BLOCK, MATERIAL_OWN_VALUES, {x + 80});
    Add_Error_Note(view, box_x, *y, &m->user_values, slot);
    if (!aluminium) {
        /* the group of the grade computed with; a kept grade the edition
           does not list is named by the note below */
        const int g = m->kind == MATERIAL_KIND_STEEL ? Steel_Grade_In_Use(m) : m->grade_index;
        if (g >= FIRST_STAINLESS_GRADE && g < FIRST_HIGH_STRENGTH_GRADE) {
            Add_Caption_to_View(view, x + 307, *y, "Edelstahl", FONT_SUBSCRIPT, UI_BROWN, 0);
        } else if (g >= FIRST_HIGH_STRENGTH_GRADE && g < FIRST_FLAT_PRODUCT_GRADE) {
            Add_Caption_to_View(view, x + 307, *y - 5, "hochfester", FONT_SUBSCRIPT, UI_BROWN, 0);
            Add_Caption_to_View(view, x + 307, *y + 4, "Stahl", FONT_SUBSCRIPT, UI_BROWN, 0);
        } else if (g >= FIRST_FLAT_PRODUCT_GRADE && g < STEEL_GRADE_COUNT) {
            Add_Caption_to_View(view, x + 307, *y, "Flacherzeugnis", FONT_SUBSCRIPT, UI_BROWN, 0);
        }
    }
    *y += noted;
    *y += step;
    Add_Caption_to_View(view, x, *y, "Kennung", FONT_NORMAL, line, 0);
    Add_Text_to_View(view, x + 80, *y, m->designation, FONT_NORMAL, line, slot);
    Set_View_Text_Max_Length(view, MATERIAL_DESIGNATION_LENGTH);
    *y += step;
    if (not_offered && !m->user_values) {
        char note[80], stored[24];
        snprintf(note, sizeof note, "Stahlsorte %s ist in dieser Ausgabe nicht vorgesehen,",
                 Steel_Grade_Stored_Name(m, stored, (int)sizeof stored));
        Add_Caption_to_View(view, x, *y, note, FONT_NORMAL, on ? UI_RED : UI_SILVER, 0);
        *y += step;
        Working_Value_Text(note, sizeof note, "", "%s", Get_Steel_Grade_Name(0, (unsigned)Steel_Grade_In_Use(m)));
        Add_Caption_to_View(view, x, *y, note, FONT_NORMAL, on ? UI_RED : UI_SILVER, 0);
        *y += step;
    }

    MaterialSlot* shown_slot = _Material_Slot(m);
    if (m->user_values)
        _User_Value_Lines(m, shown_slot, view, x, y, step, step2, on, colour, unit, flags);
    if (shown_slot) {
        shown_slot->has_shown = 1;
        shown_slot->shown_user = m->user_values;
        shown_slot->shown_f_y1 = m->f_y1;
        shown_slot->shown_f_u1 = m->f_u1;
    }

    End_Form(on);
    STEEL_MATERIAL_SUB_FORM_SLOT++;
    return y;
}

int* Steel_Material_Sub_Form_Variant(SteelMaterial* m, int view, int x, int* y, int step, int step2, int width,
                                     int enabled, int colour, int flags)
{
    int saved = PER_BAND_MODE;
    PER_BAND_MODE = 1;
    int* result = Steel_Material_Sub_Form(m, view, x, y, step, step2, width, enabled, colour, flags);
    PER_BAND_MODE = saved;
    return result;
}

/* ---- Partial-factor sub-form ---- */

struct FactorFormLine {
    int mask;
    const char* index;
    const char* short_label;            /* null: none */
    const char* long_label;
    const char* leader;                 /* null: none */
    double PartialFactors::*field;
    double AnnexFactors::*annex_field;
};

static const FactorFormLine FACTOR_LINES[] = {
    {0x154, "M0", "Querschnitte", "Beanspruchbarkeit von Querschnitten", ". . . . . . . . . . . . .", nullptr,
     &AnnexFactors::gamma_M0},
    {0x08, "M1", "Stabilität", "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr, nullptr,
     &AnnexFactors::gamma_M1},
    {0x73, "M2", "Verbindungsmittel", "Beanspruchbarkeit von Verbindungsmitteln", ". . . . . . . . .", nullptr,
     &AnnexFactors::gamma_M2},
    {0x100, "M3", "Schrauben (Kat. C)", "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr, nullptr,
     &AnnexFactors::gamma_M3},
    {0x80, "M3,ser", "Schrauben (Kat. B)", "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr,
     nullptr, &AnnexFactors::gamma_M3_ser},
    {0x20, "M4", "Injektionsschrauben", "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr, nullptr,
     &AnnexFactors::gamma_M4},
    {0x40, "M6,ser", "Bolzen", "Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", nullptr,
     &AnnexFactors::gamma_M6_ser},
    {0x1000, "M5", nullptr, "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .", nullptr,
     &AnnexFactors::gamma_M5},
    {0x200, "M7", "Vorspannung", "Vorspannung hochfester Schrauben", ". . . . . . . . . . . . . . .", nullptr,
     &AnnexFactors::gamma_M7},
    {0x400, "M,ser", "Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", &PartialFactors::gamma_M_ser, nullptr},
    {0x800, "M,fi", "Brandfall", "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .",
     &PartialFactors::gamma_M_fi, nullptr},
    {0x2000, "Mu", "Verankerung", "Beanspruchbarkeit der Verankerung", ". . . . . . .", &PartialFactors::gamma_Mu,
     nullptr},
};

/* Symbol, field and unit columns from the label mode and the selection. */
static FormColumns _Factor_Columns(int selection, int mode)
{
    /* the short labels: the field 5 px right of its old fixed-pitch column,
       so that the widest subscripts ("M3,ser", "M6,ser") clear its frame
       in the proportional dialog font */
    if (mode == 0)
        return {0, 165, 173, 205, 270};
    int symbol;
    if (selection == 0)
        symbol = mode > 0 ? 335 : 350;
    else if (selection & 0x128)
        symbol = mode > 0 && (selection & 0x480) ? 335 : 350;
    else
        symbol = mode > 0 && (selection & 0x480) ? 310 : 325;
    int field = selection != 0 && !(selection & 0x128) ? 360 : 385;
    return {0, symbol, symbol + 8, field, field + 65};
}

int Partial_Factors_Sub_Form(PartialFactors* f, int view, int x, int* y, int step, int step2, int width,
                             int enabled, int selection, int mode)
{
    (void)step2;
    (void)width;
    if (!f || !y)
        return y ? *y : 0;
    const FormColumns c = _Factor_Columns(selection, mode);
    int* slot = Take_Enable_Slot(enabled);
    const int on = Is_Enabled(*slot);
    const int head = on ? UI_BLACK : UI_SILVER;
    Add_Caption_to_View(view, x, *y, "Materialsicherheit", FONT_BOLD, UI_BLACK, 0);
    Add_Caption_to_View(view, x + 110, *y, "(", FONT_NORMAL, head, 0);
    Add_Check_Box_to_View(view, x + 137, *y, "genormt)", FONT_NORMAL, head, &f->take_from_annex, slot);
    *y += step + (mode == 0 ? 5 : 0);

    int* values = Take_Enable_Slot(on && !f->take_from_annex);
    const int text = Is_Enabled(*values) || mode == 0 ? UI_BLACK : UI_BLUE;
    for (const FactorFormLine& line : FACTOR_LINES) {
        if (selection != 0 && !(selection & line.mask))
            continue;
        const char* label = mode > 0 ? line.long_label : line.short_label;
        double* value = line.field ? &(f->*line.field) : &(f->annex.*line.annex_field);
        Add_Value_Line(view, x, *y, c, {label, G_GAMMA, line.index, value, "%6.2f", Clamp_Non_Negative, ""}, text,
                       text, values);
        if (mode > 0 && line.leader)
            Add_Caption_to_View(view, x + c.symbol - 10, *y, line.leader, FONT_NORMAL, UI_GREY, 1);
        *y += step;
    }
    End_Form(enabled);
    return *y;
}

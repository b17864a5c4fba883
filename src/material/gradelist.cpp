/* Grade pick lists and the parameter pages of free materials. */
#include "material/gradelist.h"

#include <cstdio>
#include <cstring>

#include "formkit/dialog.h"
#include "formkit/form_internal.h"
#include "formkit/formelem.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/print_symbols.h"

// Builds the pick lists of concrete and steel grades, draws them with the rows or pages the chosen
// entry needs, and runs the dialogs that edit a free material. The Create functions fill a
// GradeList, whose parallel arrays share one index; Get_Grade_Entry turns a selected position back
// into id and flags, and the block functions branch on those. A block function first handles a
// link clicked in the pass before, then draws the list, then the part below it, and returns the
// height of that part. The dialogs hand their record to the page builders through static pointers.
static const char* const SOURCE = "material/gradelist.cpp";

// Bytes per name with the terminating zero: a concrete name may have 8 characters, a steel name
// 12.
static const int CONCRETE_NAME_SIZE = 9;
static const int STEEL_NAME_SIZE = 13;
// _Append does not check the capacity, so the fullest list must fit: 5 old classes, 3 separators
// and "frei" take 9 places, which leaves 26 for both class tables together.
static const int MAX_CONCRETE_ENTRIES = 35;
static const char SEPARATOR[] = "-------";
// The blocks compare their link variable with this value; any other content means that no click is
// waiting.
static const int LINK_MARKER = 1;

// The position in this table is the id of the entry, so reordering it changes what an id means.
// The same holds for OLD_STEEL.
static const char* const OLD_CONCRETE[5] = {"B15", "B25", "B35", "B45", "B55"};
static const char* const OLD_STEEL[3] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};

// 0 draws the parameter page under the list, anything else a link to the dialog. Concrete and
// steel share it.
static int MATERIAL_PAGE_MODE = 0;
static int CONCRETE_LINK = 0;
static int STEEL_LINK = 0;
/* Fields of the pages: always editable, and E_cm while it follows f_ck. */
static int EDITABLE = 1;
// Set anew on each drawing of the concrete page, because it depends on the automatic_E of the
// record shown.
static int MODULUS_STATE = 1;

void Set_Material_Page_Mode(int flag) { MATERIAL_PAGE_MODE = flag; }

/* ---- Lists ---- */

static GradeList* _New_List(int capacity, int entry_size)
{
    // The record has to start zeroed: _Append takes count as the next free place, and nothing here
    // sets it.
    GradeList* list = (GradeList*)Calloc_Tracked(SOURCE, __LINE__, "null", 1, sizeof(GradeList));
    if (!list)
        Abort_Out_Of_Memory();
    list->entry_size = entry_size;
    list->names = (char*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)capacity, (size_t)entry_size);
    list->colours = (int*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)capacity, sizeof(int));
    list->flags = (int*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)capacity, sizeof(int));
    list->ids = (int*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)capacity, sizeof(int));
    // The Create functions use the list without testing it, so a failed allocation has to be dealt
    // with here.
    if (!list->names || !list->colours || !list->flags || !list->ids)
        Abort_Out_Of_Memory();
    return list;
}

// Writes entry number count into all four arrays and then advances count. The names lie in one
// block, entry_size bytes apart: steel entry 4 starts at byte 4 x 13 = 52. A longer name is cut to
// entry_size - 1 characters.
static void _Append(GradeList* list, const char* name, int colour, int flag, int id)
{
    snprintf(list->names + (size_t)list->count * list->entry_size, (size_t)list->entry_size, "%s", name);
    list->colours[list->count] = colour;
    list->flags[list->count] = flag;
    list->ids[list->count] = id;
    list->count++;
}

// A separator takes up a position like a grade does, so positions and ids drift apart behind it.
// Its id -1 belongs to no grade.
static void _Separator(GradeList* list)
{
    _Append(list, SEPARATOR, Nearest_Color_Index(234, 164, 0), GRADE_SEPARATOR, -1);
}

// With extended set and flags 5 the old classes take positions 0 to 4, a separator 5, and the
// current classes start at position 6 with id 5. Without extended and without bit 0 the list stays
// empty.
GradeList* Create_Concrete_Grade_List(int extended, int flags)
{
    GradeList* list = _New_List(MAX_CONCRETE_ENTRIES, CONCRETE_NAME_SIZE);
    list->extended = extended;
    list->factor_row = (flags & 8) ? 1 : 0;
    if (flags & 1)
        for (int i = 0; i < 5; i++)
            _Append(list, OLD_CONCRETE[i], Nearest_Color_Index(0, 164, 0), GRADE_OLD_DIN, i);
    // Bits 1 and 2 have no effect on a list that is not extended; bit 3 has already been taken
    // over into factor_row.
    if (!extended)
        return list;
    // Only needed below the old classes; without them the list would begin with a separator, which
    // _Not_Separator could not leave upwards.
    if (flags & 1)
        _Separator(list);
    /* the ids of the classes are the material law's class index + 5 */
    for (int i = 0; i < CONCRETE_KN_CLASSES; i++)
        _Append(list, CONCRETE_KN_CLASS_NAMES[i], BLACK_CI, 0, i + 5);
    // The lightweight ids start at 5 as well and so repeat those of the normal classes. Only
    // GRADE_LIGHTWEIGHT tells them apart, which is why Find_Grade_Entry takes a mask.
    if (flags & 2) {
        _Separator(list);
        for (int i = 0; i < LIGHTWEIGHT_KN_CLASSES; i++)
            _Append(list, LIGHTWEIGHT_KN_CLASS_NAMES[i], Nearest_Color_Index(155, 126, 66), GRADE_LIGHTWEIGHT, i + 5);
    }
    if (flags & 4) {
        _Separator(list);
        _Append(list, "frei", Nearest_Color_Index(0, 0, 255), GRADE_FREE_CONCRETE, GRADE_ID_FREE_CONCRETE);
    }
    return list;
}

GradeList* Create_Steel_Grade_List(int variant)
{
    // The longest list fills the 8 places exactly: 3 old grades, separator, 2 current grades,
    // separator, "frei". A further entry needs a larger capacity.
    GradeList* list = _New_List(8, STEEL_NAME_SIZE);
    list->extended = variant;
    for (int i = 0; i < 3; i++)
        _Append(list, OLD_STEEL[i], Nearest_Color_Index(0, 164, 0), GRADE_OLD_STEEL, i);
    if (variant == 0)
        return list;
    _Separator(list);
    // Both spellings carry the ids 3 and 4, so an id means the same entry under either variant.
    // Their positions are 4 and 5, because the separator sits at 3.
    _Append(list, variant == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
    _Append(list, variant == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
    _Separator(list);
    _Append(list, "frei", Nearest_Color_Index(0, 0, 255), GRADE_FREE_STEEL, GRADE_ID_FREE_STEEL);
    return list;
}

void Free_Grade_List(GradeList* list)
{
    if (!list)
        return;
    // The arrays go before the record that holds their pointers. The caller must not use its list
    // pointer afterwards.
    Free_Tracked(SOURCE, __LINE__, "null", list->names);
    Free_Tracked(SOURCE, __LINE__, "null", list->colours);
    Free_Tracked(SOURCE, __LINE__, "null", list->flags);
    Free_Tracked(SOURCE, __LINE__, "null", list->ids);
    Free_Tracked(SOURCE, __LINE__, "null", list);
}

// The mask settles ids that occur twice: id 5 with GRADE_LIGHTWEIGHT passes over the normal class
// of id 5 and finds the first lightweight one. A null list gives 0, the same value as a match at
// the first position.
int Find_Grade_Entry(const GradeList* list, int id, int mask)
{
    for (int i = 0; list && i < list->count; i++)
        if (list->ids[i] == id && (mask == 0 || (list->flags[i] & mask)))
            return i;
    return 0;
}

/* The entry itself, or the nearest one above it that is no separator. */
static int _Not_Separator(const GradeList* list, int index)
{
    // Stops at position 0 without looking at its flag. In a steel list position 6 gives 5, the
    // entry above the second separator.
    while (index > 0 && (list->flags[index] & GRADE_SEPARATOR))
        index--;
    return index;
}

// Either output pointer may be null. The id -1 of an invalid position matches neither "frei" id,
// so the blocks then draw no page and no link.
void Get_Grade_Entry(const GradeList* list, int index, int* id, int* flags)
{
    if (!list || index < 0 || index >= list->count) {
        if (id)
            *id = -1;
        if (flags)
            *flags = 0;
        return;
    }
    // Only the local index moves; the caller's selection is corrected in Add_Grade_Pick_List.
    index = _Not_Separator(list, index);
    if (id)
        *id = list->ids[index];
    if (flags)
        *flags = list->flags[index];
}

/* A selection never rests on a separator. */
static void _Move_Off_Separator(const GradeList* list, int* selected)
{
    // A selection outside the list is left as it is.
    if (list && selected && *selected >= 0 && *selected < list->count)
        *selected = _Not_Separator(list, *selected);
}

int Add_Grade_Pick_List(int x, int y, const GradeList* list, int* selected, int* state)
{
    if (!list)
        return 0;
    // Has to come before the list is drawn, so that the row shown is the one stored: a steel
    // selection of 3 becomes 2, "BSt 500 S".
    _Move_Off_Separator(list, selected);
    return Add_Pick_List(x, y, list->names, list->colours, list->entry_size, list->count, selected, state);
}

static void _Grade_Row(int x, int y, const char* caption, const GradeList* list, int* selected)
{
    Set_Form_Text_Colour(Form_Black());
    Add_Shadow_Caption(x, y, caption, nullptr);
    Add_Grade_Pick_List(x + 75, y, list, selected, &EDITABLE);
}

int Add_Concrete_Grade_Row(int ignored, int x, int y, int ignored2, const GradeList* list, int* selected)
{
    (void)ignored;
    (void)ignored2;
    _Grade_Row(x, y, "Betongüte", list, selected);
    return 0;
}

int Add_Steel_Grade_Row(int ignored, int x, int y, int ignored2, const GradeList* list, int* selected)
{
    (void)ignored;
    (void)ignored2;
    _Grade_Row(x, y, "Stahlgüte", list, selected);
    return 0;
}

/* The blue link to the free definition. */
static void _Link(int x, int y, const char* text, int* target)
{
    // Blue holds for the link alone; black is set again below so that later labels do not take it
    // over.
    Set_Form_Text_Colour(Nearest_Color_Index(0, 0, 255));
    Add_Link_Label(x, y, text, LINK_MARKER, target, nullptr);
    Set_Form_Text_Colour(Form_Black());
}

/* "kg/m³" 3 pixels after a field ending at x. */
static void _Density_Unit(int x, int y) { Add_Label(x + 3, y, "kg/m" G_CUBE, 1); }

// x is the left edge of the list itself; captions and the page start 75 pixels to its left. Each
// extra row adds 23 to the height returned, so a lightweight class with the factor row gives 46.
int Add_Concrete_Grade_Block(int view, int x, int y, ConcreteLaw* law, const GradeList* list, int* selected)
{
    // The marker is cleared before the dialog runs, so that one click opens it once.
    if (CONCRETE_LINK == LINK_MARKER) {
        CONCRETE_LINK = 0;
        Edit_Free_Concrete(law);             /* clicked in the pass before */
    }
    if (!list || !selected)
        return 0;
    Set_Form_Text_Colour(Form_Black());
    Add_Grade_Pick_List(x, y, list, selected, &EDITABLE);
    int id, flags;
    // Read after the list is drawn, since that call may have moved the selection off a separator.
    Get_Grade_Entry(list, *selected, &id, &flags);
    if (id == GRADE_ID_FREE_CONCRETE) {
        // The first row of the page lies 57 below its origin, so y - 34 puts it at y + 23, right
        // under the list.
        if (MATERIAL_PAGE_MODE == 0)
            return Draw_Concrete_Parameter_Page(view, x - 75, y - 34, law);
        _Link(x - 75, y + 23, "-> Betonparameter definieren", &CONCRETE_LINK);
        return 23;
    }
    int height = 0;
    if ((flags & GRADE_LIGHTWEIGHT) && law) {
        height += 23;
        Add_Caption(x - 75, y + height, "Rohdichte", nullptr);
        _Density_Unit(x + Add_Density_Field(x, y + height, &law->density, nullptr), y + height);
    }
    if (list->factor_row && law) {
        height += 23;
        Add_Indexed_Label(x - 75, y + height, G_ALPHA, "c", nullptr);
        Add_Scaled_Number_Field(x, y + height, &law->alpha, 1.0, 8, 3, &EDITABLE);
    }
    return height;
}

int Add_Concrete_Grade_Row_Block(int view, int x, int y, ConcreteLaw* law, const GradeList* list, int* selected)
{
    Set_Form_Text_Colour(Form_Black());
    Add_Shadow_Caption(x, y, "Betongüte", nullptr);
    return Add_Concrete_Grade_Block(view, x + 75, y, law, list, selected);
}

// Unlike in Add_Concrete_Grade_Block, x is the left edge of the caption here, and the list follows
// at x + 75.
int Add_Steel_Grade_Block(int view, int x, int y, ReinforcementLaw* law, const GradeList* list, int* selected)
{
    if (STEEL_LINK == LINK_MARKER) {
        STEEL_LINK = 0;
        Edit_Free_Steel(law);
    }
    if (!list || !selected)
        return 0;
    _Grade_Row(x, y, "Stahlgüte", list, selected);
    int id, flags;
    Get_Grade_Entry(list, *selected, &id, &flags);
    if (id != GRADE_ID_FREE_STEEL)
        return 0;
    // No shift of y is needed: the first row of this page already lies 23 below its origin.
    if (MATERIAL_PAGE_MODE == 0)
        return Draw_Steel_Parameter_Page(view, x, y, law);
    _Link(x, y + 23, "-> Stahlparameter definieren", &STEEL_LINK);
    return 23;
}

/* One row of a parameter page: the indexed label at x, the scaled field
   at x + 75 and the unit after it; the end of the row. */
static int _Parameter_Row(int x, int y, const char* symbol, const char* index, double* value, double factor,
                          int decimals, const char* unit, int* state)
{
    Add_Indexed_Label(x, y, symbol, index, nullptr);
    int field = Add_Scaled_Number_Field(x + 75, y, value, factor, 8, decimals, state);
    int end = x + 75 + field;
    // The unit starts 3 pixels after the field, and the gap counts too: at x = 20 a field 60 wide
    // and a unit 40 wide end at 20 + 75 + 60 + 3 + 40 = 198.
    if (unit)
        end += Add_Label(end + 3, y, unit, 1) + 3;
    return end;
}

int Draw_Concrete_Parameter_Page(int view, int x, int y, ConcreteLaw* law)
{
    // The height is the same when nothing can be drawn, so the layout below does not jump.
    if (!law || !Get_View_Area(view))
        return 183;
    Add_Bitmap_to_View(view, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Nearest_RGB_Color(239, 253, 238));
    Add_Caption(x, y + 57, "Rohdichte", nullptr);
    _Density_Unit(x + 75 + Add_Density_Field(x + 75, y + 57, &law->density, nullptr), y + 57);
    _Parameter_Row(x, y + 80, G_ALPHA, "c", &law->alpha, 1.0, 3, nullptr, &EDITABLE);
    _Parameter_Row(x, y + 103, "f", "ck", &law->f_ck, 0.001, 2, "MN/m²", &EDITABLE);
    /* strains as positive per mille of the negative stored ones */
    Add_Label(x + 65, y + 126, "-", 1);
    // Two dashes 3 pixels apart form one longer minus sign before the field. A stored -0.002 times
    // -1000 reads 2.000 behind it.
    Add_Label(x + 68, y + 126, "-", 1);
    _Parameter_Row(x, y + 126, G_EPS, "c2", &law->eps_c2, -1000.0, 3, G_PERMILLE, &EDITABLE);
    Add_Label(x + 65, y + 149, "-", 1);
    Add_Label(x + 68, y + 149, "-", 1);
    _Parameter_Row(x, y + 149, G_EPS, "c2u", &law->eps_cu2, -1000.0, 3, G_PERMILLE, &EDITABLE);
    _Parameter_Row(x, y + 172, "n", "c", &law->n, 1.0, 2, nullptr, &EDITABLE);
    // Must be set before the row below, which receives its address.
    MODULUS_STATE = law->automatic_E ? -1 : 1;
    int end = _Parameter_Row(x, y + 207, "E", "cm", &law->E_cm, 0.001, 1, "MN/m²", &MODULUS_STATE);
    // Comes after the f_ck row, so it uses the value that row leaves. A shown 25 MN/m² goes in as
    // 25000, and the result is brought back by 0.001.
    if (law->automatic_E) {
        /* E_cm follows f_ck, both in MN/m² while shown */
        law->E_cm = Compute_Concrete_Ecm_DIN(law->f_ck * 1000.0) * 0.001;
    }
    Add_Check_Row(end + 10, y + 207, "E-Modul automatisch ermitteln", &law->automatic_E, &EDITABLE);
    return 183;
}

int Draw_Steel_Parameter_Page(int view, int x, int y, ReinforcementLaw* law)
{
    if (!law || !Get_View_Area(view))
        return 107;
    Add_Bitmap_to_View(view, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Nearest_RGB_Color(239, 253, 238));
    _Parameter_Row(x, y + 23, "f", "yk", &law->f_yk, 0.001, 2, "MN/m²", &EDITABLE);
    _Parameter_Row(x, y + 46, "f", "tk", &law->f_tk, 0.001, 2, "MN/m²", &EDITABLE);
    // This strain is stored positive, so the factor is too and no minus sign is drawn: 0.025 reads
    // 25.000.
    _Parameter_Row(x, y + 69, G_EPS, "su", &law->eps_su, 1000.0, 3, G_PERMILLE, &EDITABLE);
    _Parameter_Row(x, y + 92, "E", "s", &law->E_s, 0.001, 1, "MN/m²", &EDITABLE);
    return 107;
}

/* ---- The free definitions ---- */

static ConcreteLaw* EDITED_CONCRETE = nullptr;
// A page builder receives only a view and a row table, so the record reaches it through this
// pointer or its concrete counterpart. Both are null outside a dialog, and the draw functions then
// draw nothing.
static ReinforcementLaw* EDITED_STEEL = nullptr;

static void _Concrete_Page(int view, int row_table)
{
    (void)row_table;
    Draw_Concrete_Parameter_Page(view, 20, 0, EDITED_CONCRETE);
}

static void _Steel_Page(int view, int row_table)
{
    (void)row_table;
    Draw_Steel_Parameter_Page(view, 20, 15, EDITED_STEEL);
}

/* A one-page dialog of type 0 with the page. */
static int _Run_Material_Dialog(DialogDesc& desc, DialogPage& page, const char* label, const char* title,
                                int height, int width, void (*build)(int view, int row_table))
{
    // Both Init calls must precede the assignments, which they would otherwise overwrite.
    Init_Dialog_Desc(&desc);
    Init_Dialog_Pages(1, &page);
    snprintf(page.label, sizeof page.label, "%s", label);
    page.build = build;
    desc.type = 0;
    snprintf(desc.title, sizeof desc.title, "%s", title);
    desc.content_height = height;
    desc.content_width = width;
    return Run_Dialog(&desc, &page);
}

int Edit_Free_Concrete(ConcreteLaw* law)
{
    if (!law)
        return 0;
    Set_Concrete_Class(law, 3, 0, 2200.0);   /* every free definition starts from C25/30 */
    // Taken after the class is set, so cancelling returns to that start and not to what the caller
    // passed in; the earlier values are gone either way.
    ConcreteLaw copy = *law;
    // The previous pointer is put back afterwards, so a dialog around this one would find its own
    // record again.
    ConcreteLaw* outer = EDITED_CONCRETE;
    EDITED_CONCRETE = law;
    static DialogDesc desc;
    static DialogPage page;
    int result = _Run_Material_Dialog(desc, page, "Betonparameter", "Freie Definition des Betons", 220, 440,
                                      _Concrete_Page);
    EDITED_CONCRETE = outer;
    // The page edits the caller's record directly, so a cancelled dialog has to undo the changes.
    if (result == 0)
        *law = copy;
    return result;
}

int Edit_Free_Steel(ReinforcementLaw* law)
{
    if (!law)
        return 0;
    // As with concrete, the record is reset first and the copy for cancelling is taken from the
    // reset state.
    Set_Reinforcement_Grade(law, 0);
    ReinforcementLaw copy = *law;
    ReinforcementLaw* outer = EDITED_STEEL;
    EDITED_STEEL = law;
    static DialogDesc desc;
    static DialogPage page;
    int result = _Run_Material_Dialog(desc, page, "Stahlparameter", "Freie Definition des Stahls", 170, 470,
                                      _Steel_Page);
    EDITED_STEEL = outer;
    if (result == 0)
        *law = copy;
    return result;
}

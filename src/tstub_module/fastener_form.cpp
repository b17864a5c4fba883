/* Fastener connection of the stand-alone component between record and
   form: forces N in the record and kN on the form, the net area mm² and
   cm², the tension category 0/4/5 stored and 0/1/2 shown. */
#include "tstub_module/tstub_forms.h"

#include "fasteners/bolt_catalogue.h"
#include "fasteners/fastener_services.h"
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "material/concrete_material.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/enddlg.h"

/* Form state for the run: the option bits as flags, the long-joint tick
   (-1 until the first record-to-form conversion), the eye-bar geometry,
   the angle check's bolt count and the slip factor shown. */
static int THREAD_IN_SHEAR_PLANE = 0;
static int SINGLE_ROW = 0;
static int CENTRIC_GROUP = 0;
static int PLATE2_NO_CHECK = 0;
static int PLATE1_NO_CHECK = 0;
// Because only the negative start value triggers reading it from the record, the tick afterwards
// keeps the user's choice, also when another connection is converted.
static int LONG_JOINT = -1;
static int EYE_BAR_TICK = 0;
static int EYE_BAR_OPTION = 0;
static double BOLTS_PER_ROW = 0;
// Display value only; it is derived from the slip class and is not written back to the record.
static double SLIP_FACTOR = 0;

// The one list of forces that change between N and kN. A new force needs an entry here and a
// higher count in the array and in both conversion loops; i must lie in 0 to 6.
static double* _Forces(FastenerConnection* c, int i)
{
    double* f[7] = { &c->F_v_Ed, &c->F_v_Ed_ser, &c->F_v_Ed_sum, &c->F_t_Ed, &c->F_t_Ed_ser, &c->V_eff_Ed, &c->N_Ed };
    return f[i];
}

// Limits the value in place: 0.4 becomes 1, 2.5 becomes 2, and 1.5 stays. A null pointer is
// returned as it is.
double* Clamp_One_To_Two(double* value)
{
    if (!value)
        return value;
    if (*value < 1)
        *value = 1;
    else if (*value > 2)
        *value = 2;
    return value;
}

// Besides scaling the record in place, this fills the file's form state, which holds one
// connection at a time. The way back must therefore run for the same connection before another one
// is converted, and neither direction may run twice in a row.
FastenerConnection* Fastener_Weld_TStub_Fastener_Record_To_Form(FastenerConnection* c)
{
    if (!c)
        return c;
    // 4 becomes 1 and 5 becomes 2, the positions in TENSION_LIST; 0 means no category and stays 0.
    if (c->tension_category > 0)
        c->tension_category -= 3;
    THREAD_IN_SHEAR_PLANE = (c->options & FC_THREAD_IN_SHEAR_PLANE) ? 1 : 0;
    SINGLE_ROW = (c->options & FC_SINGLE_LAP_ONE_ROW) ? 1 : 0;
    CENTRIC_GROUP = (c->options & FC_BLOCK_CENTRIC) ? 1 : 0;
    PLATE2_NO_CHECK = (c->options & FC_NO_CHECK_PLATE2) ? 1 : 0;
    // The condition binds as (pin and option bit) ? 1 : 0. For other kinds the flag is 0, and
    // converting back then clears the bit in the record.
    PLATE1_NO_CHECK = c->fastener.kind == FASTENER_PIN && (c->options & FC_NO_CHECK_PLATE1) ? 1 : 0;
    for (int i = 0; i < 7; i++)
        *_Forces(c, i) *= 0.001;
    // 100 mm² are 1 cm², so 245 mm² are shown as 2.450.
    c->A_net *= 0.01;
    // A stored joint length means the long joint was ticked. This is read once per run; later
    // conversions leave the tick alone.
    if (LONG_JOINT < 0)
        LONG_JOINT = c->L_j > 0.001 ? 1 : 0;
    EYE_BAR_TICK = c->eye_bar_option > 0 ? 1 : 0;
    // With no option stored, the first one is preselected, so that ticking the box shows a valid
    // choice at once.
    EYE_BAR_OPTION = c->eye_bar_option ? c->eye_bar_option : 1;
    BOLTS_PER_ROW = c->bolts_per_row;
    // A class outside the table falls back to entry 0 for the lookup, which keeps the index in
    // range. The class in the record itself is not changed.
    const int slip = c->slip_class >= 0 && c->slip_class < SLIP_CLASS_COUNT ? c->slip_class : 0;
    SLIP_FACTOR = SLIP_FACTOR_MU[slip];
    Fastener_Record_To_Form(&c->fastener);
    return c;
}

// Reverses the conversion above and gathers the form state back into the record. Ticks made on the
// form reach the record only through this call.
FastenerConnection* Fastener_Weld_TStub_Fastener_Form_To_Record(FastenerConnection* c)
{
    if (!c)
        return c;
    // List position 1 is stored as 4 and 2 as 5. The anchor's tick is also 1 and is therefore
    // stored as 4.
    if (c->tension_category > 0)
        c->tension_category += 3;
    // The option word is rebuilt from zero, so a bit without a form flag here is lost. A new
    // option needs its flag in both conversions.
    unsigned int options = 0;
    if (THREAD_IN_SHEAR_PLANE)
        options |= FC_THREAD_IN_SHEAR_PLANE;
    if (SINGLE_ROW)
        options |= FC_SINGLE_LAP_ONE_ROW;
    if (CENTRIC_GROUP)
        options |= FC_BLOCK_CENTRIC;
    if (PLATE2_NO_CHECK)
        options |= FC_NO_CHECK_PLATE2;
    if (PLATE1_NO_CHECK)
        options |= FC_NO_CHECK_PLATE1;
    c->options = options;
    for (int i = 0; i < 7; i++)
        *_Forces(c, i) *= 1000;
    c->A_net *= 100;
    // Removing the tick discards the length, since a length of 0 is how the record says that there
    // is no long joint.
    if (LONG_JOINT == 0)
        c->L_j = 0;
    // The 0.1 guards against truncation: 2.9999999 would otherwise become 2 instead of 3.
    c->bolts_per_row = (int)(BOLTS_PER_ROW + 0.1);
    // The tick and the choice are two controls but one stored value: 0 without the tick, else 1 or
    // 2.
    c->eye_bar_option = EYE_BAR_TICK ? EYE_BAR_OPTION : 0;
    Fastener_Form_To_Record(&c->fastener);
    return c;
}

// The two masks differ only in bit 0x01, which is set when the plates do not share one material.
static int _Plate_Flags(const FastenerConnection* c)
{
    return c->shared_material == 0 ? 0x45 : 0x44;
}

/* ---- Form ---- */

static void _Clamp_One_To_Two(double* value)
{
    // Adapter without a return value, used as the change callback of the clamping degree.
    Clamp_One_To_Two(value);
}

struct FastenerColours {
    int text, unit;
};

// Takes the colours from the slot's state at layout time, so it must follow the Take_Enable_Slot
// call it belongs to. Black and light grey stand for enabled, one common grey for disabled.
static FastenerColours _Colours(const int* slot)
{
    const int grey = Nearest_RGB_Color(130, 130, 130);
    FastenerColours c;
    c.text = Is_Enabled(*slot) ? Nearest_RGB_Color(0, 0, 0) : grey;
    c.unit = Is_Enabled(*slot) ? Nearest_RGB_Color(160, 160, 160) : grey;
    return c;
}

/* A parameter line from column x: label at x (x + 20 when indented), the
   symbol at x + 250, its subscript at x + 258, the field at x + 310, the
   unit at x + 375. */
static void _Line(int view, int x, int y, int label_x, const char* label, const char* symbol, const char* index,
                  double* value, const char* format, ViewFloatChangeFct clamp, const char* unit,
                  const FastenerColours& c, int* slot)
{
    // A null label leaves a continuation line, as for the joint length under its check box.
    if (label)
        Add_Caption_to_View(view, x + label_x, y, label, FONT_NORMAL, c.text, 0);
    Add_Caption_to_View(view, x + 250, y, symbol, FONT_NORMAL, c.text, 0);
    Add_Caption_to_View(view, x + 258, y + 2, index, FONT_SUBSCRIPT, c.text, 0);
    Add_Float_to_View(view, x + 310, y, value, format, FONT_NORMAL, c.text, slot);
    Set_View_Change_Callback(view, clamp);
    if (unit)
        Add_Caption_to_View(view, x + 375, y, unit, FONT_NORMAL, c.unit, 0);
}

// Lengths in mm are held alike in record and form, so no conversion is involved; negative input is
// caught by the clamp.
static void _Length(int view, int x, int y, int label_x, const char* label, const char* symbol, const char* index,
                    double* value, const FastenerColours& c, int* slot)
{
    _Line(view, x, y, label_x, label, symbol, index, value, "%6.1f", Clamp_Non_Negative, "mm", c, slot);
}

// The sign of a force is dropped on entry. The fields edit kN, so each value bound here also has
// to be in the list of _Forces, or it would reach the record unscaled.
static void _Force(int view, int x, int y, int label_x, const char* label, const char* symbol, const char* index,
                   double* value, const FastenerColours& c, int* slot)
{
    _Line(view, x, y, label_x, label, symbol, index, value, "%6.1f", Make_Absolute, "kN", c, slot);
}

// Positions in these lists are the values the form stores: shear_category 0 to 3 for none, A, B,
// C, and tension_category 0 to 2 for none, D, E. The comparisons with 2 and 3 further down rely on
// this order.
static ListEntry SHEAR_LIST[4], TENSION_LIST[3], SLIP_LIST[SLIP_CLASS_COUNT];
static int LISTS_BUILT = 0;

// Runs once, at the first layout. Entry 0 of the two category lists is red to mark that nothing is
// chosen yet.
static void _Build_Lists(void)
{
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    static const char* shear[4] = { "--", " A", " B", " C" };
    static const char* tension[3] = { "--", " D", " E" };
    for (int i = 0; i < 4; i++)
        SHEAR_LIST[i] = ListEntry{ i ? black : red, shear[i] };
    for (int i = 0; i < 3; i++)
        TENSION_LIST[i] = ListEntry{ i ? black : red, tension[i] };
    // All classes are filled in here; how many are offered is decided by the edition when the list
    // is placed.
    for (int i = 0; i < SLIP_CLASS_COUNT; i++)
        SLIP_LIST[i] = ListEntry{ black, SLIP_CLASS_LETTERS[i] };
    LISTS_BUILT = 1;
}

// Right half of the upper block, in three layouts: anchor with steel plate and concrete, pin with
// two eye bars, and two plates for the remaining kinds. y is a local copy moved on by the sub
// forms through &y, and the y below the block is returned.
static int _Plates_Block(FastenerConnection* c, int view, int x, int y, int step, int step2, int right, int on,
                         int* slot)
{
    const int kind = c->fastener.kind, xr = x + 492;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int flags = _Plate_Flags(c);
    const FastenerColours tc = _Colours(slot);
    if (kind == FASTENER_ANCHOR) {
        Set_Plate_Sub_Form_Style(0);
        Add_Caption_to_View(view, xr, y, "Anschlusselemente", FONT_BOLD, tc.text, 0);
        y += step;
        Add_Caption_to_View(view, xr, y, "Stahlplatte", FONT_NORMAL, tc.text, 0);
        Plate_Sub_Form(&c->plate1, view, x + 572, &y, step, step2, right, *slot, black, flags, "p");
        Add_Check_Box_to_View(view, x + 512, y, "Mörtelschicht", FONT_NORMAL, tc.text, &c->filler_flag, slot);
        // filler_flag and filler_t are shared: mortar layer for an anchor, packing plate for bolts
        // and rivets. A thickness entered for one kind is still there after changing to the other.
        if (c->filler_flag) {
            int* grout = Take_Enable_Slot(on);
            const FastenerColours g = _Colours(grout);
            Add_Caption_to_View(view, x + 607, y, "Dicke", FONT_NORMAL, g.text, 0);
            Add_Caption_to_View(view, x + 652, y, "t", FONT_NORMAL, g.text, 0);
            Add_Caption_to_View(view, x + 658, y + 2, "m", FONT_SUBSCRIPT, g.text, 0);
            Add_Float_to_View(view, x + 682, y, &c->filler_t, "%6.1f", FONT_NORMAL, g.text, grout);
            Set_View_Change_Callback(view, Clamp_Non_Negative);
            Add_Caption_to_View(view, x + 747, y, "mm", FONT_NORMAL, g.unit, 0);
            // The clamping degree is asked for only with a mortar layer and an anchor plate.
            if (c->fastener.anchor_plate > 0) {
                y += step;
                Add_Caption_to_View(view, xr, y, "Einspanngrad der Schraube", FONT_NORMAL, g.text, 0);
                Add_Caption_to_View(view, x + 652, y, G_ALPHA, FONT_NORMAL, g.text, 0);
                Add_Caption_to_View(view, x + 661, y + 2, "M", FONT_SUBSCRIPT, g.text, 0);
                Add_Float_to_View(view, x + 682, y, &c->clamping_degree, "%6.2f", FONT_NORMAL, g.text, grout);
                Set_View_Change_Callback(view, _Clamp_One_To_Two);
                // The limits sit 0.01 inside the clamped range of 1 to 2, so small rounding does
                // not hide the end cases: 1.00 has no clamping, 1.50 is partial, 2.00 is full.
                const char* remark = c->clamping_degree < 1.01   ? "keine Einspannung"
                                     : c->clamping_degree > 1.99 ? "Volleinspannung"
                                                                 : "Teileinspannung";
                Add_Caption_to_View(view, x + 747, y, remark, FONT_SUBSCRIPT, Nearest_RGB_Color(128, 64, 0), 0);
            }
        }
        y += step;
        Add_Caption_to_View(view, xr, y, "Betonquerschnitt", FONT_NORMAL, tc.text, 0);
        Add_Caption_to_View(view, x + 607, y, "Dicke", FONT_NORMAL, tc.text, 0);
        Add_Caption_to_View(view, x + 652, y, "t", FONT_NORMAL, tc.text, 0);
        Add_Caption_to_View(view, x + 658, y + 2, "f", FONT_SUBSCRIPT, tc.text, 0);
        // For an anchor, plate2 stands for the concrete section: its thickness is edited here and
        // its material in the concrete sub form below.
        Add_Float_to_View(view, x + 682, y, &c->plate2.t, "%6.1f", FONT_NORMAL, tc.text, slot);
        Set_View_Change_Callback(view, Clamp_Non_Negative);
        Add_Caption_to_View(view, x + 747, y, "mm", FONT_NORMAL, tc.unit, 0);
        y += step;
        Concrete_Sub_Form(&c->plate2.material, view, xr, &y, 190, step, step2, right, *slot);
        return y;
    }
    Add_Caption_to_View(view, xr, y, "Anschlussbleche", FONT_BOLD, tc.text, 0);
    y += step;
    if (kind == FASTENER_PIN) {
        Add_Caption_to_View(view, xr, y, "Augenstab 1:", FONT_NORMAL, tc.text, 0);
        // Placed before the plate sub form because that call moves y, and the box belongs on the
        // plate's first row. The same holds for the other two plates with such a box.
        Add_Check_Box_to_View(view, x + 824, y, "ohne Nachweis", FONT_NORMAL, tc.text, &PLATE1_NO_CHECK, slot);
        Plate_Sub_Form(&c->plate1, view, x + 582, &y, step, step2, right, *slot, black, flags, "1");
        y += 5;
        Add_Caption_to_View(view, xr, y, "Augenstab 2:", FONT_NORMAL, tc.text, 0);
        Add_Check_Box_to_View(view, x + 824, y, "ohne Nachweis", FONT_NORMAL, tc.text, &PLATE2_NO_CHECK, slot);
        Plate_Sub_Form(&c->plate2, view, x + 582, &y, step, step2, right, *slot, black, flags, "2");
        return y;
    }
    Add_Caption_to_View(view, xr, y, "Blech 1:", FONT_NORMAL, tc.text, 0);
    Plate_Sub_Form(&c->plate1, view, x + 552, &y, step, step2, right, *slot, black, flags, "1");
    y += 5;
    Add_Caption_to_View(view, xr, y, "Blech 2:", FONT_NORMAL, tc.text, 0);
    Add_Check_Box_to_View(view, x + 794, y, "ohne Nachweis", FONT_NORMAL, tc.text, &PLATE2_NO_CHECK, slot);
    Plate_Sub_Form(&c->plate2, view, x + 552, &y, step, step2, right, *slot, black, flags, "2");
    y += 5;
    Add_Check_Box_to_View(view, x + 512, y, "Futterblech", FONT_NORMAL, tc.text, &c->filler_flag, slot);
    if (c->filler_flag) {
        int* filler = Take_Enable_Slot(on);
        const FastenerColours f = _Colours(filler);
        // The returned offset shifts symbol, field and unit together, so their spacing stays the
        // same whatever its value.
        const int col = Set_Plate_Sub_Form_Style(0);
        Add_Caption_to_View(view, x + 587, y, "mit", FONT_NORMAL, f.text, 0);
        Add_Caption_to_View(view, xr + col + 30, y, "t", FONT_NORMAL, f.text, 0);
        Add_Caption_to_View(view, xr + col + 36, y + 2, "p", FONT_SUBSCRIPT, f.text, 0);
        Add_Float_to_View(view, xr + col + 60, y, &c->filler_t, "%6.1f", FONT_NORMAL, f.text, filler);
        Set_View_Change_Callback(view, Clamp_Non_Negative);
        Add_Caption_to_View(view, xr + col + 125, y, "mm", FONT_NORMAL, f.unit, 0);
    }
    // The step is taken without the tick too, since the check box itself occupies the row.
    y += step;
    return y;
}

// Anchors share the wording for bolts. Pins do not come through here; their heading is set in
// _Pin_Table.
static const char* _Load_Title(const FastenerConnection* c)
{
    return c->fastener.kind == FASTENER_RIVET ? "Belastung je Niet" : "Belastung je Schraube";
}

/* Shear side (kinds 0, 1, 2, 4) with its load lines; the last y. */
static int _Shear_Table(FastenerConnection* c, int view, int x, int y, int step, int on, int* slot)
{
    const int kind = c->fastener.kind;
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    FastenerColours tc = _Colours(slot);
    // The anchor's tick writes 0 or 1 into shear_category, the list writes 0 to 3. Testing for
    // above 0 therefore works for both.
    if (kind == FASTENER_ANCHOR) {
        Add_Check_Box_to_View(view, x + 20, y, "Nachweis gegen Abscheren", FONT_NORMAL, tc.text, &c->shear_category,
                              slot);
        y += step;
    } else {
        if (kind == FASTENER_BOLT && c->fastener.threaded_hole) {
            Add_Caption_to_View(view, x, y, "Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss", FONT_NORMAL,
                                tc.text, 0);
        } else {
            Add_Option_Button_to_View(view, x + 20, y, "einschnittiger ...", FONT_NORMAL, tc.text, 1,
                                      &c->shear_planes, slot);
            Add_Option_Button_to_View(view, x + 150, y, "zweischnittiger Anschluss", FONT_NORMAL, tc.text, 2,
                                      &c->shear_planes, slot);
        }
        y += step;
        Add_Caption_to_View(view, x, y, "Kategorie der Scherverbindungen", FONT_NORMAL, tc.text, 0);
        Add_List_to_View(view, x + 310, y, SHEAR_LIST, FONT_NORMAL, 4, 4, &c->shear_category, slot);
        y += step;
    }
    // The layout also decides which checks apply and writes this into the record each time. Bolts
    // get shear, bearing, slip and net section; rivets lose the net section, anchors lose slip and
    // net section.
    c->check_shear = 1;
    c->check_bearing = 1;
    if (kind == FASTENER_ANCHOR) {
        c->check_slip = 0;
        c->check_net_section = 0;
    } else {
        c->check_slip = 1;
        c->check_net_section = kind == FASTENER_RIVET ? 0 : 1;
    }
    // Without a shear category the geometry stays visible but greyed out.
    const int shear_on = on && c->shear_category > 0;
    if (kind == FASTENER_BOLT) {
        int* s = Take_Enable_Slot(shear_on);
        const FastenerColours sc = _Colours(s);
        // Two buttons on one variable, 1 for the thread and 0 for the shank in the shear plane.
        // The labels are read across the row as one sentence.
        Add_Option_Button_to_View(view, x + 20, y, "Gewinde ...", FONT_NORMAL, sc.text, 1, &THREAD_IN_SHEAR_PLANE, s);
        Add_Option_Button_to_View(view, x + 150, y, "Schaft liegt in der Scherfuge", FONT_NORMAL, sc.text, 0,
                                  &THREAD_IN_SHEAR_PLANE, s);
        y += step;
    }
    int* g = Take_Enable_Slot(shear_on);
    FastenerColours gc = _Colours(g);
    Add_Caption_to_View(view, x, y, "in Kraftrichtung:", FONT_NORMAL, gc.text, 0);
    y += step;
    _Length(view, x, y, 20, "Randabstand (Blech 1)", "e", "1,1", &c->e1_1, gc, g);
    y += step;
    if (kind != FASTENER_ANCHOR) {
        _Length(view, x, y, 20, "Randabstand (Blech 2)", "e", "1,2", &c->e1_2, gc, g);
        y += step;
    }
    _Length(view, x, y, 20, "Lochabstand", "p", "1", &c->p1, gc, g);
    y += step;
    if (kind != FASTENER_ANCHOR) {
        // Long joint and single row exclude each other through p1: a spacing of 70 enables the
        // first, while 0 enables the second, provided there is one shear plane.
        int* lj = Take_Enable_Slot(shear_on && c->p1 > 0.001);
        const FastenerColours lc = _Colours(lj);
        Add_Check_Box_to_View(view, x + 40, y, "langer Anschluss", FONT_NORMAL, lc.text, &LONG_JOINT, lj);
        // The length appears only with the tick, but the row is used either way, so the fields
        // below do not move.
        if (LONG_JOINT == 1)
            _Length(view, x, y, 20, nullptr, "L", "j", &c->L_j, lc, lj);
        y += step;
        int* sr = Take_Enable_Slot(shear_on && c->shear_planes == 1 && c->p1 < 0.001);
        Add_Check_Box_to_View(view, x + 40, y, "einschnittiger Anschluss mit nur einer Schraubenreihe", FONT_NORMAL,
                              _Colours(sr).text, &SINGLE_ROW, sr);
        y += step;
    }
    g = Take_Enable_Slot(shear_on);
    gc = _Colours(g);
    Add_Caption_to_View(view, x, y, "quer zur Kraftrichtung:", FONT_NORMAL, gc.text, 0);
    y += step;
    _Length(view, x, y, 20, "Randabstand (Blech 1)", "e", "2,1", &c->e2_1, gc, g);
    y += step;
    if (kind != FASTENER_ANCHOR) {
        _Length(view, x, y, 20, "Randabstand (Blech 2)", "e", "2,2", &c->e2_2, gc, g);
        y += step;
    }
    _Length(view, x, y, 20, "Lochabstand", "p", "2", &c->p2, gc, g);
    y += step;
    // Where the limit is not offered it is also cleared, so a tick set under the 2025 edition does
    // not stay active unseen after switching the edition.
    if (kind != FASTENER_ANCHOR && e2025) {
        Add_Check_Box_to_View(view, x + 20, y, "Lochleibungsverformung begrenzen", FONT_NORMAL, gc.text,
                              &c->limit_bearing_deformation, g);
        y += step;
    } else {
        c->limit_bearing_deformation = 0;
    }
    if (kind == FASTENER_BOLT || kind == FASTENER_INJECTION_BOLT) {
        // Slip matters for categories 2 and 3 (B and C), so the class is locked for the others.
        int* sl = Take_Enable_Slot(on && (c->shear_category == 2 || c->shear_category == 3));
        const FastenerColours sc = _Colours(sl);
        Add_Caption_to_View(view, x, y, "Gleitflächenklasse", FONT_NORMAL, sc.text, 0);
        // The 2025 edition offers five classes, otherwise four of the same list.
        Add_List_to_View(view, x + 310, y, SLIP_LIST, FONT_NORMAL, 4, e2025 ? 5 : 4, &c->slip_class, sl);
        if (e2025) {
            Add_Caption_to_View(view, x + 385, y, G_MU, FONT_NORMAL, sc.text, 0);
            // Bound to the permanently disabled item, as the factor follows from the class and is
            // not an input. It is refreshed by the next record-to-form conversion.
            Add_Float_to_View(view, x + 405, y, &SLIP_FACTOR, "%4.2f", FONT_NORMAL, sc.text, &ITEM_DISABLED);
        }
        y += step;
        int* an = Take_Enable_Slot(on && c->shear_category == 3);
        const FastenerColours ac = _Colours(an);
        Add_Caption_to_View(view, x, y, "Nettoquerschnitt im kritischen Schnitt", FONT_NORMAL, ac.text, 0);
        Add_Caption_to_View(view, x + 250, y, "A", FONT_NORMAL, ac.text, 0);
        Add_Caption_to_View(view, x + 260, y + 2, "net", FONT_SUBSCRIPT, ac.text, 0);
        // Edited in cm² and stored in mm²: 2.450 becomes 245. Only category 3 (C) uses it.
        Add_Float_to_View(view, x + 294, y, &c->A_net, "%8.3f", FONT_NORMAL, ac.text, an);
        Set_View_Change_Callback(view, Clamp_Non_Negative);
        Add_Caption_to_View(view, x + 375, y, "cm²", FONT_NORMAL, ac.text, 0);
        y += step;
    }
    int* nd = Take_Enable_Slot(shear_on);
    Add_Check_Box_to_View(view, x + 20, y, "Loch-/Randabstände nicht überprüfen", FONT_NORMAL,
                          Nearest_RGB_Color(0, 0, 0), &c->no_spacing_check, nd);
    y += step;

    if (c->forces_given) {
        // Under the 2025 edition the loads can be entered without a category; otherwise one has to
        // be chosen first.
        const int loads = e2025 || c->shear_category > 0;
        int* t = Take_Enable_Slot(on && loads);
        Add_Caption_to_View(view, x, y, _Load_Title(c), FONT_BOLD, _Colours(t).text, 0);
        y += step;
        int* l = Take_Enable_Slot(on && loads);
        _Force(view, x, y, 20, "Abscherkraft im GZT", "F", "v,Ed", &c->F_v_Ed, _Colours(l), l);
        y += step;
        if (kind != FASTENER_ANCHOR) {
            // The serviceability force belongs to category 2 (B), the sum of forces below to
            // category 3 (C), so at most one of the two is open.
            l = Take_Enable_Slot(on && loads && c->shear_category == 2);
            _Force(view, x, y, 20, "Abscherkraft im GZG", "F", "v,Ed,ser", &c->F_v_Ed_ser, _Colours(l), l);
            y += step;
            l = Take_Enable_Slot(on && loads && c->shear_category == 3);
            const FastenerColours sc = _Colours(l);
            // Written out instead of using _Force, because the sum sign widens the symbol and
            // pushes the subscript from x + 258 to x + 270.
            Add_Caption_to_View(view, x + 20, y, "Summe aller Abscherkräfte", FONT_NORMAL, sc.text, 0);
            Add_Caption_to_View(view, x + 250, y, G_SUM " F", FONT_NORMAL, sc.text, 0);
            Add_Caption_to_View(view, x + 270, y + 2, "v,Ed", FONT_SUBSCRIPT, sc.text, 0);
            Add_Float_to_View(view, x + 310, y, &c->F_v_Ed_sum, "%6.1f", FONT_NORMAL, sc.text, l);
            Set_View_Change_Callback(view, Make_Absolute);
            Add_Caption_to_View(view, x + 375, y, "kN", FONT_NORMAL, sc.unit, 0);
            y += 14;
            /* from the symbol column, so that the note ends before the separator */
            Add_Caption_to_View(view, x + 250, y, "Nachweis des Querschnittsversagens (Netto)", FONT_SUBSCRIPT,
                                Nearest_RGB_Color(128, 64, 0), 0);
            y += step;
        }
    }
    return y;
}

/* Pin parameters (left column); the last y. */
static int _Pin_Table(FastenerConnection* c, int view, int x, int y, int step, int on, int* slot)
{
    const FastenerColours tc = _Colours(slot);
    _Length(view, x, y, 0, "Lochspiel zw. den Anschlussblechen", G_DELTA "t", "", &c->plate_gap, tc, slot);
    y += step;
    // The edge distances appear once an eye-bar option is stored in the record. The tick itself
    // lives in the form state, so it acts here only after a conversion to the record.
    if (c->eye_bar_option > 0) {
        int* g = Take_Enable_Slot(on);
        const FastenerColours gc = _Colours(g);
        Add_Caption_to_View(view, x, y, "Abstand der Bolzenachse", FONT_NORMAL, gc.text, 0);
        _Length(view, x, y, 155, "vom Zugrand", "e", "1", &c->e1_1, gc, g);
        // One input serves both eye bars: the value of plate 1 is copied to plate 2 at layout
        // time, here and for e2 below.
        c->e1_2 = c->e1_1;
        y += step;
        _Length(view, x, y, 155, "zum seitl. Rand", "e", "2", &c->e2_1, gc, g);
        c->e2_2 = c->e2_1;
        y += step;
    }
    if (c->forces_given) {
        int* t = Take_Enable_Slot(on);
        Add_Caption_to_View(view, x, y, "Belastung je Bolzen", FONT_BOLD, _Colours(t).text, 0);
        y += step;
        int* l = Take_Enable_Slot(on);
        _Force(view, x, y, 20, "Zugkraft im GZT", "F", "Ed", &c->F_v_Ed, _Colours(l), l);
        y += step;
        // The serviceability force is open only for a replaceable pin.
        l = Take_Enable_Slot(on && c->fastener.replaceable_pin);
        _Force(view, x, y, 20, "Zugkraft im GZG", "F", "Ed,ser", &c->F_v_Ed_ser, _Colours(l), l);
        y += step;
    }
    return y;
}

/* Tension side (right column, kinds 0, 1, 4); the last y. */
static int _Tension_Table(FastenerConnection* c, int view, int x, int y, int step, int right, int on)
{
    const int kind = c->fastener.kind, xr = x + 492;
    int* slot = Take_Enable_Slot(on);
    const FastenerColours tc = _Colours(slot);
    // The tick gives 0 or 1, which the conversion to the record turns into 0 or 4, the same value
    // as the first tension category.
    if (kind == FASTENER_ANCHOR) {
        Add_Check_Box_to_View(view, x + 512, y, "Nachweis gegen Zug", FONT_NORMAL, tc.text, &c->tension_category, slot);
    } else {
        Add_Caption_to_View(view, xr, y, "Kategorie der Zugverbindungen", FONT_NORMAL, tc.text, 0);
        Add_List_to_View(view, x + 802, y, TENSION_LIST, FONT_NORMAL, 4, 3, &c->tension_category, slot);
    }
    y += step;
    // As on the shear side, the layout sets the checks: tension for all kinds that come here,
    // punching for bolts and rivets but not for anchors.
    c->check_tension = 1;
    c->check_punching = kind == FASTENER_ANCHOR ? 0 : 1;
    if (c->forces_given) {
        // Same rule as for the shear loads, but tied to the tension category.
        const int loads = on && (ACTIVE_EDITION == EDITION_2025 || c->tension_category > 0);
        int* t = Take_Enable_Slot(loads);
        Add_Caption_to_View(view, xr, y, _Load_Title(c), FONT_BOLD, _Colours(t).text, 0);
        y += step;
        int* l = Take_Enable_Slot(loads);
        _Force(view, xr, y, 0, "Zugkraft", "F", "t,Ed", &c->F_t_Ed, _Colours(l), l);
        y += step;
        // This looks at the shear category on purpose of the combined case: the serviceability
        // tension is needed with slip in category 2 (B), not with a particular tension category.
        l = Take_Enable_Slot(loads && c->shear_category == 2);
        _Force(view, xr, y, 0, "Zugkraft im GZG", "F", "t,Ed,ser", &c->F_t_Ed_ser, _Colours(l), l);
        y += step;
    }
    // Bolts switch off block tearing and the angle check at each layout; for rivets and anchors
    // both flags keep their values.
    if (kind == FASTENER_BOLT) {
        c->check_block_tearing = 0;
        c->check_angle = 0;
        Add_Line_to_View(view, xr, y, right - 10, y, Nearest_RGB_Color(130, 130, 130));
        y += step;
    }
    return y;
}

// Edits only the form state, not the record, which is why c is unused. The choice is stored by the
// form-to-record conversion.
static int _Eye_Bar_Table(FastenerConnection* c, int view, int x, int y, int step, int step2, int right, int on)
{
    int* slot = Take_Enable_Slot(on);
    Add_Check_Box_to_View(view, x + 512, y, "Geometrische Anforderungen an die Augenstäbe", FONT_NORMAL,
                          _Colours(slot).text, &EYE_BAR_TICK, slot);
    y += step;
    // The two possibilities are shown only with the tick; the step2 between them keeps the pair
    // closer to each other as one group.
    if (EYE_BAR_TICK) {
        int* o = Take_Enable_Slot(on);
        const int colour = _Colours(o).text;
        Add_Option_Button_to_View(view, x + 532, y, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben",
                                  FONT_NORMAL, colour, 1, &EYE_BAR_OPTION, o);
        y += step2;
        Add_Option_Button_to_View(view, x + 532, y, "Möglichkeit B: Geometrie ist vorgegeben", FONT_NORMAL, colour, 2,
                                  &EYE_BAR_OPTION, o);
        y += step;
    }
    (void)c;
    Add_Line_to_View(view, x + 492, y, right - 10, y, Nearest_RGB_Color(130, 130, 130));
    y += step;
    return y;
}

// Verdict with the same limits and colours as the compression form. Failed geometry and thread
// engagement get lines of their own, because a utilisation below 1 does not reveal them.
static int _Utilisation_Block(FastenerConnection* c, int view, int x, int y, int step, int right)
{
    const int red = Nearest_RGB_Color(255, 0, 0);
    char verdict[64];
    int colour;
    Fastener_Weld_TStub_Utilisation_Text(c->U_max, verdict, sizeof verdict, &colour);
    Add_Caption_to_View(view, x + 492, y, "maximale Ausnutzung", FONT_BOLD, Nearest_RGB_Color(0, 0, 0), 0);
    Add_Caption_to_View(view, x + 742, y, "U      =", FONT_BOLD, colour, 0);
    Add_Caption_to_View(view, x + 752, y + 2, "max", FONT_SUBSCRIPT, colour, 0);
    Add_Caption_to_View(view, x + 802, y, verdict, FONT_BOLD, colour, 0);
    y += step;
    if (c->status & FC_STATUS_EYE_BAR) {            /* the geometry's conditions failed */
        Add_Caption_to_View(view, x + 742, y, "Geometrie !!", FONT_BOLD, red, 0);
        y += step;
    }
    if (c->status & FC_STATUS_THREAD) {             /* thread engagement too short */
        Add_Caption_to_View(view, x + 742, y, "Einschraubtiefe !!", FONT_BOLD, red, 0);
        y += step;
    }
    if (c->fastener.kind != FASTENER_ANCHOR) {
        Add_Line_to_View(view, x + 492, y, right - 10, y, Nearest_RGB_Color(130, 130, 130));
        y += step;
    }
    return y;
}

// Expects a connection already converted for the form. The upper block has the fastener on the
// left and the plates on the right, the lower one the parameters on the left and tension or eye
// bars, verdict and sketch on the right. The y below everything is returned and written to *y.
int Fastener_Weld_TStub_Fastener_Form(FastenerConnection* c, int view, int x, int* y, int step, int step2, int right,
                                      int enabled)
{
    // With no connection the position passes through unchanged; with no position the result is 0.
    if (!c || !y)
        return y ? *y : 0;
    if (!LISTS_BUILT)
        _Build_Lists();
    const int on = enabled == 1, kind = c->fastener.kind;
    const int grey = Nearest_RGB_Color(130, 130, 130);
    const int y0 = *y;
    int* slot = Take_Enable_Slot(on);
    int y_left = y0;
    // Both upper columns start at y0: this one moves y_left through the pointer, the plates return
    // their end. The lower block then begins below the longer one.
    Fastener_Sub_Form(&c->fastener, view, x, &y_left, step, step2, right, *slot, 0, 1);
    const int y_right = _Plates_Block(c, view, x, y0, step, step2, right, on, slot);
    int yy = y_left > y_right ? y_left : y_right;
    Add_Line_to_View(view, x + 472, y0 - step, x + 472, yy - step, grey);
    Add_Line_to_View(view, x, yy, right - 10, yy, grey);
    yy += step;
    slot = Take_Enable_Slot(on);
    Add_Caption_to_View(view, x, yy, "Nachweisparameter", FONT_BOLD, _Colours(slot).text, 0);
    // Height of the heading, kept so that the right column and the separator can start from it.
    const int y_p = yy;
    yy += step;
    slot = Take_Enable_Slot(on);
    // Pins have no shear category, so they get their own table in place of the shear one.
    const int y_l = kind == FASTENER_PIN ? _Pin_Table(c, view, x, yy, step, on, slot)
                                         : _Shear_Table(c, view, x, yy, step, on, slot);
    int yr = y_p + step;
    // An injection bolt fits neither branch. Its right column stays at the first row and goes
    // straight on to the verdict and the sketch.
    if (kind == FASTENER_BOLT || kind == FASTENER_RIVET || kind == FASTENER_ANCHOR)
        yr = _Tension_Table(c, view, x, yr, step, right, on);
    else if (kind == FASTENER_PIN)
        yr = _Eye_Bar_Table(c, view, x, yr, step, step2, right, on);
    // Without given forces, or on a disabled form, there is no verdict and the sketch moves up.
    if (on && c->forces_given)
        yr = _Utilisation_Block(c, view, x, yr, step, right);
    Add_Custom_Area_to_View(view, x + 492, yr, right - 10, yr + 200, c, Fastener_Weld_TStub_Fastener_Sketch);
    // The area above is registered with a height of 200, but the layout counts with the height the
    // sketch reports, so the form closes up below a lower sketch.
    const int h_s = Fastener_Weld_TStub_Fastener_Sketch_Height();
    // With yr = 400, h_s = 150, step = 20 and y_l = 520 the right column ends at 570 and decides.
    int y_end = yr + h_s + step > y_l ? yr + h_s + step : y_l;
    Add_Line_to_View(view, x + 472, y_p, x + 472, y_end - step, grey);
    Take_Enable_Slot(on);
    *y = y_end;
    return y_end;
}

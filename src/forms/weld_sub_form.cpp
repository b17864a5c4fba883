/* The weld block of a form and its value callbacks. The block edits the
   weld record in place: the form shows the stored units (mm, degrees).
   Only the user's changes reach the record: a page only opened and saved
   writes the block the file holds. */
#include "forms/weld_sub_form.h"

#include <cmath>
#include <cstdio>

#include "forms/formconv.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/textout.h"

void Weld_Form_Clamp_Abs(double* a)
{
    *a = std::fabs(*a);
}

void Weld_Form_Clamp_Angle(double* angle)
{
    if (*angle < 0.1 || *angle > 179.0)
        *angle = 0.0;
}

void Weld_Form_Clamp_Right_Angle(double* angle)
{
    *angle = *angle < 0.1 ? 0.0 : 90.0;
}

void Weld_Record_To_Sub_Form(WeldRecord* weld)
{
    (void)weld;
}

int Check_Weld_Silently(WeldRecord* weld)
{
    return Check_Weld_Geometry(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0, nullptr);
}

/* Columns of the block relative to x. */
struct WeldColumns {
    int symbol, field, unit;
};

/* Lays out the block; the state of one build. */
struct WeldBlock {
    WeldRecord* weld;
    int view, x, y, step, step2, flags, enabled;
    int compact;
    int type;                   /* the kind the block shows (a fillet weld where it offers none) */
    const char* index;
    double angle_in_use;        /* below 0: none */
    WeldColumns c;
    int text, unit;
    int* slot;
};

static void _New_Slot(WeldBlock& b)
{
    b.slot = Take_Enable_Slot(b.enabled);
}

static int _Has(const WeldBlock& b, int bits)
{
    return (b.flags & bits) != 0;
}

/* The red of a stored value the block does not offer (silver while off). */
static int _Kept_Colour(const WeldBlock& b)
{
    return b.slot && Is_Enabled(*b.slot) ? UI_RED : UI_SILVER;
}

/* 1 when the page's rule would change the stored value: the block shows
   it red and keeps it until the user types another. */
static int _Not_Offered(double value, ViewFloatChangeFct rule)
{
    if (!rule)
        return 0;
    double offered = value;
    rule(&offered);
    return !(offered == value);
}

static void _Kept_Note(WeldBlock& b, int dx)
{
    Add_Caption_to_View(b.view, b.x + dx, b.y + 2, "hier nicht vorgesehen", FONT_SUBSCRIPT, _Kept_Colour(b), 0);
}

/* A value line; a stored value outside what the line offers (its clamp,
   or the rule given) stays, red, with the note at the unit column + note
   (no note when note_dx is negative: the caller places it). 1 when kept. */
static int _Value_Line(WeldBlock& b, const char* caption, const char* symbol, const char* index, double* value,
                       const char* format, ViewFloatChangeFct clamp, const char* unit, int note_dx = 30,
                       ViewFloatChangeFct rule = nullptr)
{
    const int kept = _Not_Offered(*value, rule ? rule : clamp);
    Add_Value_Line(b.view, b.x, b.y, {0, b.c.symbol, b.c.symbol + 8, b.c.field, b.c.unit},
                   {caption, symbol, index, value, format, clamp, unit}, b.text, b.unit, b.slot,
                   kept ? _Kept_Colour(b) : -1);
    if (kept && note_dx >= 0)
        _Kept_Note(b, b.c.unit + note_dx);
    return kept;
}

/* The kinds the block offers: all four in the full block, fillet and butt
   with any of 0x02, 0x04, 0x08, 0x20, none otherwise. */
static int _Offers_Kinds(const WeldBlock& b)
{
    return b.flags == 0 || _Has(b, 0x02 | 0x04 | 0x08 | 0x20);
}

/* The hole of a slot or plug weld: its diameter and its length. */
static void _Hole_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    _New_Slot(b);
    _Value_Line(b, "Lochdurchmesser", "d", b.index, &w->slot_d, "%6.1f", Clamp_Non_Negative, "mm");
    b.y += b.step;
    _Value_Line(b, "Lochlänge", "l", b.index, &w->slot_l, "%6.1f", Clamp_Non_Negative, "mm");
    b.y += b.step;
}

/* Weld kind options; slot and plug welds with their hole in the full block.
   A block without kinds shows a fillet weld and keeps the stored kind; a
   stored kind the options lack, or a penetrated butt weld where the block
   offers partial ones only, stays red with its note. */
static void _Kind_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    if (!_Offers_Kinds(b))
        return;
    Add_Option_Button_to_View(b.view, b.x + 20, b.y, "Kehlnaht", FONT_NORMAL, b.text, WELD_FILLET, &w->weld_type,
                              b.slot);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y + b.step2, "Stumpfnaht", FONT_NORMAL, b.text, WELD_BUTT,
                              &w->weld_type, b.slot);
    if (b.flags != 0 && (b.type == WELD_SLOT || b.type == WELD_PLUG)) {
        char note[64];
        snprintf(note, sizeof note, "%s hier nicht vorgesehen", b.type == WELD_SLOT ? "Schlitznaht" : "Lochschweißung");
        Add_Caption_to_View(b.view, b.x + 115, b.y + 2, note, FONT_SUBSCRIPT, _Kept_Colour(b), 0);
    }
    if (_Has(b, 0x08)) {
        Add_Caption_to_View(b.view, b.x + 86, b.y + b.step2, ", nicht durchgeschweißt", FONT_NORMAL, b.text, 0);
        b.y += 2 * b.step2;
        if (b.type == WELD_BUTT && w->full_penetration) {
            /* until the user clears it */
            const int red = _Kept_Colour(b);
            Add_Check_Box_to_View(b.view, b.x + 20, b.y, "durchgeschweißt", FONT_NORMAL, red, &w->full_penetration,
                                  b.slot);
            _Kept_Note(b, 225);
            b.y += b.step;
        }
    } else if (b.type == WELD_BUTT) {
        _New_Slot(b);
        Add_Option_Button_to_View(b.view, b.x + 115, b.y + b.step2, "durchgeschweißt", FONT_NORMAL, b.text, 1,
                                  &w->full_penetration, b.slot);
        Add_Option_Button_to_View(b.view, b.x + 115, b.y + 2 * b.step2, "nicht durchgeschweißt", FONT_NORMAL, b.text,
                                  0, &w->full_penetration, b.slot);
        b.y += 3 * b.step2;
    } else {
        b.y += 2 * b.step2;
    }
    if (b.flags != 0) {
        /* a slot or plug weld the file keeps: its owner checks and computes
           its hole, shown so that the notes on it stand under it and the
           user can mend it */
        if (b.type == WELD_SLOT || b.type == WELD_PLUG)
            _Hole_Lines(b);
        return;
    }
    _New_Slot(b);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y, "Schlitznaht", FONT_NORMAL, b.text, WELD_SLOT, &w->weld_type,
                              b.slot);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y + b.step2, "Lochschweißung", FONT_NORMAL, b.text, WELD_PLUG,
                              &w->weld_type, b.slot);
    b.y += b.step2 + b.step;
    if (b.type == WELD_SLOT || b.type == WELD_PLUG)
        _Hole_Lines(b);
}

static void _Length_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    _New_Slot(b);
    if (_Has(b, 0x01 | 0x04 | 0x08)) {
        /* no length line: the weld runs over the whole length of its
           joint; the length and the switch stay as stored */
        return;
    }
    const int kept = _Not_Offered(w->l_w, Clamp_Non_Negative);
    Add_Value_Line(b.view, b.x, b.y, {0, b.c.symbol, b.c.symbol + 4, b.c.field, b.c.unit},
                   {"Schweißnahtlänge", "l", "w", &w->l_w, "%6.1f", Clamp_Non_Negative, "mm"}, b.text, b.unit,
                   b.slot, kept ? _Kept_Colour(b) : -1);
    if (kept)
        _Kept_Note(b, b.c.unit + 30);
    b.y += b.step;
    if (b.flags == 0 && b.type == WELD_FILLET) {
        Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Schweißnaht voll ausgeführt", FONT_NORMAL, b.text,
                              &w->full_length, b.slot);
        Add_Caption_to_View(b.view, b.x + 190, b.y, "(l     = l  )", FONT_NORMAL, b.text, 0);
        Add_Caption_to_View(b.view, b.x + 200, b.y + 2, "eff", FONT_SUBSCRIPT, b.text, 0);
        Add_Caption_to_View(b.view, b.x + 234, b.y + 2, "w", FONT_SUBSCRIPT, b.text, 0);
        b.y += b.step;
    }
    /* without the box the weld is computed over its whole length whatever
       the switch holds (a butt weld, the weld component): the switch stays
       as stored */
}

/* The deep penetration of a fillet weld, up to e_max; one at or below its
   bound counts as none, said under the field. */
static void _Penetration_Line(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    /* the note of a kept value after the limit's caption */
    _Value_Line(b, "Einbrandtiefe", "e", b.index, &w->penetration, "%6.1f", Clamp_Non_Negative, "mm", 30 + 70);
    Add_Caption_to_View(b.view, b.x + b.c.unit + 30, b.y, G_LE " e", FONT_NORMAL, b.text, 0);
    Add_Caption_to_View(b.view, b.x + b.c.unit + 49, b.y + 2, "max", FONT_SUBSCRIPT, b.text, 0);
    if (Weld_Penetration_Dropped(w->penetration)) {
        char taken[64];
        Working_Value_Text(taken, sizeof taken, "", "e = 0 mm (kein Einbrand angesetzt)");
        Add_Caption_to_View(b.view, b.x + b.c.field, b.y + FORM_NOTE_STEP, taken, FONT_SUBSCRIPT,
                            b.enabled ? UI_BROWN : UI_SILVER, 0);
        b.y += FORM_NOTE_STEP;
    }
    b.y += b.step;
}

/* The throat line; 7 to go on with the opening angle, 8 with the filler
   metal. A block without the angle line keeps the stored angle. */
static int _Throat_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    _New_Slot(b);
    const int full_butt = b.type == WELD_BUTT && w->full_penetration;
    const char* index = b.index;
    if (full_butt && !_Has(b, 0x04 | 0x20)) {
        const int s = b.c.symbol;
        Add_Caption_to_View(b.view, b.x, b.y, "wirksame Nahtdicke", FONT_NORMAL, b.text, 0);
        if (!index[0]) {
            Add_Caption_to_View(b.view, b.x + s, b.y, "a", FONT_NORMAL, b.text, 1);
        } else {
            Add_Caption_to_View(b.view, b.x + s - 8, b.y, "a", FONT_NORMAL, b.text, 0);
            Add_Caption_to_View(b.view, b.x + s - 2, b.y + 2, index, FONT_SUBSCRIPT, b.text, 0);
        }
        if (w->angle >= 0.1) {
            Add_Caption_to_View(b.view, b.x + s, b.y, " = t", FONT_NORMAL, b.text, 0);
            Add_Caption_to_View(b.view, b.x + s + 29, b.y + 2, "2", FONT_SUBSCRIPT, b.text, 0);
        } else {
            Add_Caption_to_View(b.view, b.x + s, b.y, " = min(t  ,t  )", FONT_NORMAL, b.text, 0);
            Add_Caption_to_View(b.view, b.x + s + 53, b.y + 2, "1", FONT_SUBSCRIPT, b.text, 0);
            Add_Caption_to_View(b.view, b.x + s + 68, b.y + 2, "2", FONT_SUBSCRIPT, b.text, 0);
        }
        b.y += b.step;
    } else if (full_butt) {
        return _Has(b, 0x02 | 0x20) ? 7 : 8;
    } else {
        const char* caption = b.type == WELD_PLUG ? "Dicke der Lochschweißung"
                              : b.compact         ? nullptr
                                                  : "wirksame Nahtdicke";
        _Value_Line(b, caption, "a", index, &w->a, "%6.1f", b.type == WELD_FILLET ? Weld_Form_Clamp_Abs : nullptr,
                    "mm");
        b.y += b.step;
    }
    if (b.flags == 0) {
        if (b.type == WELD_FILLET)
            _Penetration_Line(b);
        return b.type == WELD_SLOT || b.type == WELD_PLUG ? 9 : 7;
    }
    if (_Has(b, WELD_FORM_PENETRATION) && b.type == WELD_FILLET)
        _Penetration_Line(b);
    if (!_Has(b, 0x02 | 0x20))
        return 8;
    return b.type == WELD_FILLET || b.type == WELD_BUTT ? 7 : 8;
}

/* The angles of right-angled welds: 0 or 90. */
static void _Right_Angle_Rule(double* angle)
{
    if (*angle != 0.0)
        *angle = 90.0;
}

/* The opening angle. Right angles only (0x20): a fillet weld's is not
   edited while it is a right one, a butt weld's is 0 or 90; any other
   stored angle stays, red, and can be typed over. A fillet weld's angle
   outside 60° to 120° stays as typed: the note under it says the bound
   the computation takes (EN 1993-1-8 4.3.2.1). */
static void _Angle_Line(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    _New_Slot(b);
    const int fillet = b.type == WELD_FILLET;
    const int right = _Has(b, 0x20);
    ViewFloatChangeFct clamp = fillet && right ? Weld_Form_Clamp_Right_Angle : Weld_Form_Clamp_Angle;
    const int kept = _Not_Offered(w->angle, right ? _Right_Angle_Rule : clamp);
    if (right && fillet && !kept)
        *b.slot = ITEM_DISABLED;
    _Value_Line(b, "Öffnungswinkel", G_THETA_2, b.index, &w->angle, "%6.0f", clamp, "°", 30,
                right ? _Right_Angle_Rule : nullptr);
    const char* note = !fillet ? G_THETA_2 " = 0°: geschweißter Stoß" : right ? "nur rechtwinklig" : nullptr;
    if (note && !kept)
        Add_Caption_to_View(b.view, b.x + b.c.unit + 30, b.y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
    if (b.angle_in_use >= 0.0 && std::fabs(b.angle_in_use - w->angle) > 0.0005) {
        char taken[48];
        Working_Value_Text(taken, sizeof taken, "", G_THETA_2 " = %.0f°", b.angle_in_use);
        Add_Caption_to_View(b.view, b.x + b.c.field, b.y + FORM_NOTE_STEP, taken, FONT_SUBSCRIPT,
                            b.enabled ? UI_BROWN : UI_SILVER, 0);
        b.y += FORM_NOTE_STEP;
    }
    b.y += b.step;
}

/* A filler row the list lacks (an old file's): the list shows the stored
   number on a row of its own after the offered ones, red, so that no
   offered filler reads as if it were stored and building it writes
   nothing; the record keeps its row until the user picks another. Kept per
   record, the last few blocks shown. */
struct KeptFiller {
    WeldRecord* weld;
    int row, shown;
    ListEntry entries[FILLER_METAL_COUNT + 1];
    char text[16];
};
static KeptFiller KEPT_FILLERS[16];
static int KEPT_FILLER_NEXT = 0;

static KeptFiller* _Kept_Filler(WeldRecord* w)
{
    for (KeptFiller& k : KEPT_FILLERS)
        if (k.weld == w)
            return &k;
    KeptFiller* k = &KEPT_FILLERS[KEPT_FILLER_NEXT];
    KEPT_FILLER_NEXT = (KEPT_FILLER_NEXT + 1) % 16;
    k->weld = w;
    return k;
}

/* The list's change: a row picked on a kept list goes to its record. */
static void _Take_Filler_Pick(int row)
{
    (void)row;
    for (KeptFiller& k : KEPT_FILLERS)
        if (k.weld && k.row != k.shown) {
            k.weld->filler_index = k.row;
            k.shown = k.row;
        }
}

static void _Filler_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    if (!(b.flags == 0 || _Has(b, 0x10)) || (b.type != WELD_FILLET && b.type != WELD_BUTT))
        return;
    _New_Slot(b);
    Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Schweißzusatzwerkstoff bei hochfesten Blechen", FONT_NORMAL, b.text,
                          &w->filler_given, b.slot);
    if (w->filler_given) {
        const int lacked = w->filler_index < 0 || w->filler_index >= FILLER_METAL_COUNT;
        int* row = &w->filler_index;
        const ListEntry* entries = Filler_Metal_List();
        if (lacked) {
            KeptFiller* k = _Kept_Filler(w);
            k->row = k->shown = FILLER_METAL_COUNT;
            for (int i = 0; i < FILLER_METAL_COUNT; i++)
                k->entries[i] = {UI_BLACK, entries[i].text};
            snprintf(k->text, sizeof k->text, "%d", w->filler_index);
            k->entries[FILLER_METAL_COUNT] = {_Kept_Colour(b), k->text};
            row = &k->row;
            entries = k->entries;
        }
        Add_List_to_View(b.view, b.x + 320, b.y, entries, FONT_NORMAL, 4, FILLER_METAL_COUNT + lacked, row,
                         w->filler_user ? &ITEM_DISABLED : b.slot);
        if (lacked)
            Set_View_Change_Callback(b.view, _Take_Filler_Pick);
        Add_Check_Box_to_View(b.view, b.x + 410, b.y, "Vorgabe", FONT_NORMAL, b.text, &w->filler_user, b.slot);
        if (w->filler_user) {
            b.y += b.step;
            const int kept = _Not_Offered(w->f_u_fm, Clamp_Non_Negative);
            Add_Value_Line(b.view, b.x, b.y,
                           {20, b.c.symbol + 155, b.c.symbol + 163, b.c.field + 170, b.c.unit + 170},
                           {"Zugfestigkeit des Schweißzusatzwerkstoffs", "f", "u,FM", &w->f_u_fm, "%6.1f",
                            Clamp_Non_Negative, "N/mm²"},
                           b.text, b.unit, b.slot, kept ? _Kept_Colour(b) : -1);
            if (kept)
                _Kept_Note(b, b.c.unit + 170 + 50);
        }
        if (lacked) {
            b.y += b.step;
            char note[64];
            snprintf(note, sizeof note, "Schweißzusatzwerkstoff %d hier nicht vorgesehen", w->filler_index);
            Add_Caption_to_View(b.view, b.x + 20, b.y + 2, note, FONT_SUBSCRIPT, _Kept_Colour(b), 0);
        }
    }
    b.y += b.step;
}

void Weld_Sub_Form(WeldRecord* weld, int view, int x, int* y, int step, int step2, int width, int enabled, int flags,
                   const char* index, double angle_in_use)
{
    (void)width;
    if (!weld || !y)
        return;
    Filler_Metal_List();
    WeldBlock b;
    b.weld = weld;
    b.view = view;
    b.x = x;
    b.y = *y;
    b.step = step;
    b.step2 = step2;
    /* the compact throat line is the block of flags 1 */
    b.compact = flags < 0;
    b.flags = b.compact ? 1 : flags;
    b.enabled = enabled != 0;
    b.index = index ? index : "";
    b.angle_in_use = angle_in_use;
    b.type = _Offers_Kinds(b) ? weld->weld_type : WELD_FILLET;
    if (b.compact)
        b.c = {-25, 0, 65};
    else if (b.type == WELD_PLUG)
        b.c = {165, 190, 255};
    else
        b.c = {125, 150, 215};
    b.text = Form_Text_Colour(b.enabled);
    b.unit = Form_Unit_Colour(b.enabled);
    b.slot = nullptr;

    _New_Slot(b);
    _Kind_Lines(b);
    /* a block of fillet and butt welds keeps a stored slot or plug weld;
       its owner computes with it and reads its length as any weld's
       (whether the loads are forces per cm, l_w not given), so the length
       line stays with the note that says so. The full block's owner reads
       no length of a slot or plug weld. */
    if (b.type == WELD_FILLET || b.type == WELD_BUTT || b.flags != 0)
        _Length_Lines(b);
    int next = _Throat_Lines(b);
    if (next == 7)
        _Angle_Line(b);
    if (next != 9)
        _Filler_Lines(b);
    _New_Slot(b);
    *y = b.y;
}

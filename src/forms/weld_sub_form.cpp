/* The weld block of a form and its value callbacks. The block edits the
   weld record in place: the form shows the stored units (mm, degrees). */
#include "forms/weld_sub_form.h"

#include <cmath>
#include <cstdio>

#include "forms/formconv.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/enddlg.h"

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

/* Fillet welds between 60 and 120 degrees (EN 1993-1-8 4.3.2.1). */
void Weld_Form_Clamp_Opening_Angle(double* angle)
{
    if (*angle < 0.1)
        *angle = 0.0;
    else if (*angle < 60.0)
        *angle = 60.0;
    else if (*angle > 120.0)
        *angle = 120.0;
}

void Weld_Record_To_Sub_Form(WeldRecord* weld)
{
    (void)weld;
}

int Check_Weld_Silently(WeldRecord* weld)
{
    return Check_Weld_Geometry(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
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
    const char* index;
    WeldColumns c;
    int text, unit;
    int* slot;
};

static void _New_Slot(WeldBlock& b)
{
    b.slot = Take_Enable_Slot(b.enabled);
}

static void _Value_Line(WeldBlock& b, const char* caption, const char* symbol, const char* index, double* value,
                        const char* format, ViewFloatChangeFct clamp, const char* unit)
{
    Add_Value_Line(b.view, b.x, b.y, {0, b.c.symbol, b.c.symbol + 8, b.c.field, b.c.unit},
                   {caption, symbol, index, value, format, clamp, unit}, b.text, b.unit, b.slot);
}

static int _Has(const WeldBlock& b, int bits)
{
    return (b.flags & bits) != 0;
}

/* Weld kind options; slot and plug welds with their hole in the full block. */
static void _Kind_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    if (b.flags != 0 && !_Has(b, 0x02 | 0x04 | 0x08 | 0x20)) {
        w->weld_type = WELD_FILLET;
        return;
    }
    Add_Option_Button_to_View(b.view, b.x + 20, b.y, "Kehlnaht", FONT_NORMAL, b.text, WELD_FILLET, &w->weld_type,
                              b.slot);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y + b.step2, "Stumpfnaht", FONT_NORMAL, b.text, WELD_BUTT,
                              &w->weld_type, b.slot);
    if (_Has(b, 0x08)) {
        w->full_penetration = 0;
        Add_Caption_to_View(b.view, b.x + 86, b.y + b.step2, ", nicht durchgeschweißt", FONT_NORMAL, b.text, 0);
        b.y += 2 * b.step2;
    } else if (w->weld_type == WELD_BUTT) {
        _New_Slot(b);
        Add_Option_Button_to_View(b.view, b.x + 115, b.y + b.step2, "durchgeschweißt", FONT_NORMAL, b.text, 1,
                                  &w->full_penetration, b.slot);
        Add_Option_Button_to_View(b.view, b.x + 115, b.y + 2 * b.step2, "nicht durchgeschweißt", FONT_NORMAL, b.text,
                                  0, &w->full_penetration, b.slot);
        b.y += 3 * b.step2;
    } else {
        b.y += 2 * b.step2;
    }
    if (b.flags != 0)
        return;
    _New_Slot(b);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y, "Schlitznaht", FONT_NORMAL, b.text, WELD_SLOT, &w->weld_type,
                              b.slot);
    Add_Option_Button_to_View(b.view, b.x + 20, b.y + b.step2, "Lochschweißung", FONT_NORMAL, b.text, WELD_PLUG,
                              &w->weld_type, b.slot);
    b.y += b.step2 + b.step;
    if (w->weld_type == WELD_SLOT || w->weld_type == WELD_PLUG) {
        _New_Slot(b);
        _Value_Line(b, "Lochdurchmesser", "d", b.index, &w->slot_d, "%6.1f", Clamp_Non_Negative, "mm");
        b.y += b.step;
        _Value_Line(b, "Lochlänge", "l", b.index, &w->slot_l, "%6.1f", Clamp_Non_Negative, "mm");
        b.y += b.step;
    }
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
    Add_Value_Line(b.view, b.x, b.y, {0, b.c.symbol, b.c.symbol + 4, b.c.field, b.c.unit},
                   {"Schweißnahtlänge", "l", "w", &w->l_w, "%6.1f", Clamp_Non_Negative, "mm"}, b.text, b.unit,
                   b.slot);
    b.y += b.step;
    if (b.flags == 0 && w->weld_type == WELD_FILLET) {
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

/* The throat line; 7 to go on with the opening angle, 8 with the filler
   metal. */
static int _Throat_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    _New_Slot(b);
    const int full_butt = w->weld_type == WELD_BUTT && w->full_penetration;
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
        if (!_Has(b, 0x02 | 0x20)) {
            w->angle = 90.0;
            return 8;
        }
        return 7;
    } else {
        const char* caption = w->weld_type == WELD_PLUG ? "Dicke der Lochschweißung"
                              : b.compact              ? nullptr
                                                       : "wirksame Nahtdicke";
        _Value_Line(b, caption, "a", index, &w->a, "%6.1f",
                    w->weld_type == WELD_FILLET ? Weld_Form_Clamp_Abs : nullptr, "mm");
        b.y += b.step;
    }
    if (b.flags == 0) {
        if (w->weld_type == WELD_FILLET) {
            _Value_Line(b, "Einbrandtiefe", "e", index, &w->penetration, "%6.1f", Clamp_Non_Negative, "mm");
            Add_Caption_to_View(b.view, b.x + b.c.unit + 30, b.y, G_LE " e", FONT_NORMAL, b.text, 0);
            Add_Caption_to_View(b.view, b.x + b.c.unit + 49, b.y + 2, "max", FONT_SUBSCRIPT, b.text, 0);
            b.y += b.step;
        }
        return w->weld_type == WELD_SLOT || w->weld_type == WELD_PLUG ? 9 : 7;
    }
    if (!_Has(b, 0x02 | 0x20)) {
        w->angle = 90.0;
        return 8;
    }
    return w->weld_type == WELD_FILLET || w->weld_type == WELD_BUTT ? 7 : 8;
}

static void _Angle_Line(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    _New_Slot(b);
    const int fillet = w->weld_type == WELD_FILLET;
    if (_Has(b, 0x20)) {
        if (fillet) {
            w->angle = 90.0;
            *b.slot = ITEM_DISABLED;
        } else {
            w->angle = std::fabs(w->angle) <= 0.01 ? 0.0 : 90.0;
        }
    }
    ViewFloatChangeFct clamp = !fillet           ? Weld_Form_Clamp_Angle
                               : _Has(b, 0x20) ? Weld_Form_Clamp_Right_Angle
                                               : Weld_Form_Clamp_Opening_Angle;
    _Value_Line(b, "Öffnungswinkel", G_THETA_2, b.index, &w->angle, "%6.0f", clamp, "°");
    const char* note = !fillet ? G_THETA_2 " = 0°: geschweißter Stoß" : _Has(b, 0x20) ? "nur rechtwinklig" : nullptr;
    if (note)
        Add_Caption_to_View(b.view, b.x + b.c.unit + 30, b.y, note, FONT_SUBSCRIPT, UI_BROWN, 0);
    b.y += b.step;
}

static void _Filler_Lines(WeldBlock& b)
{
    WeldRecord* w = b.weld;
    if (!(b.flags == 0 || _Has(b, 0x10)) || (w->weld_type != WELD_FILLET && w->weld_type != WELD_BUTT))
        return;
    _New_Slot(b);
    Add_Check_Box_to_View(b.view, b.x + 20, b.y, "Schweißzusatzwerkstoff bei hochfesten Blechen", FONT_NORMAL, b.text,
                          &w->filler_given, b.slot);
    if (w->filler_given) {
        Add_List_to_View(b.view, b.x + 320, b.y, Filler_Metal_List(), FONT_NORMAL, 4, FILLER_METAL_COUNT, &w->filler_index,
                         w->filler_user ? &ITEM_DISABLED : b.slot);
        Add_Check_Box_to_View(b.view, b.x + 410, b.y, "Vorgabe", FONT_NORMAL, b.text, &w->filler_user, b.slot);
        if (w->filler_user) {
            b.y += b.step;
            Add_Value_Line(b.view, b.x, b.y,
                           {20, b.c.symbol + 155, b.c.symbol + 163, b.c.field + 170, b.c.unit + 170},
                           {"Zugfestigkeit des Schweißzusatzwerkstoffs", "f", "u,FM", &w->f_u_fm, "%6.1f",
                            Clamp_Non_Negative, "N/mm²"},
                           b.text, b.unit, b.slot);
        }
    }
    b.y += b.step;
}

void Weld_Sub_Form(WeldRecord* weld, int view, int x, int* y, int step, int step2, int width, int enabled, int flags,
                   const char* index)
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
    if (b.compact)
        b.c = {-25, 0, 65};
    else if (weld->weld_type == WELD_PLUG)
        b.c = {165, 190, 255};
    else
        b.c = {125, 150, 215};
    b.text = Form_Text_Colour(b.enabled);
    b.unit = Form_Unit_Colour(b.enabled);
    b.slot = nullptr;

    _New_Slot(b);
    _Kind_Lines(b);
    if (weld->weld_type == WELD_FILLET || weld->weld_type == WELD_BUTT)
        _Length_Lines(b);
    int next = _Throat_Lines(b);
    if (next == 7)
        _Angle_Line(b);
    if (next != 9)
        _Filler_Lines(b);
    _New_Slot(b);
    *y = b.y;
}

/* Weld record, filler metals, effective weld length (EN 1993-1-8 4.5.1) and
   the description of a weld in the input protocol. */
#include "fasteners/weld.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/side_text.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/* Filler metals of EN ISO 2560 / EN ISO 14341 for high-strength steels. */
const char FILLER_METAL_NAMES[FILLER_METAL_COUNT][4] = { "G42", "G46", "G69", "G89" };
// Parallel to FILLER_METAL_NAMES by row: row 2 is G69 with 770 N/mm². Weld files store the row
// number, so moving or inserting a row changes the strength a stored weld gets; new metals belong
// at the end, in both tables.
const double FILLER_METAL_FU[FILLER_METAL_COUNT] = { 500, 530, 770, 940 };

// Write_Weld_Record puts this number at the head of the block, and Read_Weld_Record decides by it
// which values follow. A new stored value needs a higher number, a further version step in the
// reader and the same place in the writer.
static const int WELD_BLOCK_VERSION = 3;

// Formats the length against the bound of a length not given, as Print_Weld_Record does for the
// penetration, so that rounding does not carry the text across that bound.
const char* Weld_Length_Text(char* out, size_t size, double l_w)
{
    return Bound_Side_Text(out, size, l_w, 1, WELD_LENGTH_NOT_GIVEN);
}

// The angle is the one value that must not stay 0, because an angle below 0.1 stands for a butt
// joint in the checks and the printout. Null comes back as null, which Set_Weld_Record_Defaults
// takes as its sign to stop.
WeldRecord* Init_Weld_Record(WeldRecord* weld)
{
    if (!weld)
        return nullptr;
    // Clearing by bytes holds as long as the record has plain members; one with a constructor or
    // owned memory could not be reset this way.
    memset(weld, 0, sizeof *weld);
    weld->angle = 90.0;
    return weld;
}

// A null source gives a freshly initialised target rather than an error. Source and target must be
// different records, since the target is cleared before the source is read.
WeldRecord* Copy_Weld_Record(const WeldRecord* source, WeldRecord* target)
{
    if (!target)
        return nullptr;
    Init_Weld_Record(target);
    if (source)
        *target = *source;
    return target;
}

static int _Near(double a, double b)
{
    return fabs(a - b) <= 0.01;
}

// Returns 1 for equal records, the reverse of strcmp, and 0 as soon as one pointer is null, even
// if both are. The member retired is left out, so records that differ in it alone count as equal.
int Compare_Weld_Records(const WeldRecord* a, const WeldRecord* b)
{
    if (!a || !b)
        return 0;
    return a->weld_type == b->weld_type && a->full_penetration == b->full_penetration
        && a->full_length == b->full_length && a->filler_given == b->filler_given
        && a->filler_index == b->filler_index && a->filler_user == b->filler_user
        && _Near(a->a, b->a) && _Near(a->penetration, b->penetration) && _Near(a->l_w, b->l_w)
        && _Near(a->angle, b->angle) && _Near(a->slot_d, b->slot_d) && _Near(a->slot_l, b->slot_l)
        && _Near(a->f_u_fm, b->f_u_fm);
}

// The text lives in one static buffer that the next call overwrites: use or copy it first, and do
// not put two calls into one print. An index outside the table gives an empty text.
const char* Get_Filler_Metal_Name(int index)
{
    static char text[8];
    text[0] = 0;
    if (index >= 0 && index < FILLER_METAL_COUNT) {
        // The precision stops the copy after three characters, within the four bytes of a table
        // row.
        snprintf(text, sizeof text, "%.3s", FILLER_METAL_NAMES[index]);
        size_t n = strlen(text);
        while (n > 0 && text[n - 1] == ' ')
            text[--n] = 0;
    }
    return text;
}

// The user value serves twice: as the user's own strength and as the fallback for a row outside
// the table. With user_flag 0, index 1 gives 530, while index 7 gives user_value back.
double Get_Filler_Metal_Strength(int user_flag, int index, double user_value)
{
    if (user_flag || index < 0 || index >= FILLER_METAL_COUNT)
        return user_value;
    return FILLER_METAL_FU[index];
}

// Prints the formula it used along with the result. A missing record or a length not given returns
// 0 and prints nothing.
double Calc_Weld_Effective_Length(const WeldRecord* weld, PrintStream* stream)
{
    if (!weld)
        return 0.0;
    double l_eff;
    if (weld->weld_type == WELD_SLOT) {
        // Twice the straight part of the slot: l = 60 and d = 20 give 2 x 40 = 80 mm.
        // _Check_Slot_Length demands l > d, which keeps this above 0.
        l_eff = 2.0 * (weld->slot_l - weld->slot_d);
        Print_List_Text(stream, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n",
                        LINE_LEAD, MULTIPLY_SIGN, l_eff);
        return l_eff;
    }
    if (weld->weld_type == WELD_PLUG) {
        /* a plug weld spreads its force over the hole length (safe side) */
        l_eff = weld->slot_l;
        Print_List_Text(stream, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", LINE_LEAD, l_eff);
        return l_eff;
    }
    // Tested after the slot and plug welds, because those take their length from the hole and need
    // no l_w.
    if (!Weld_Length_Given(weld->l_w))
        return 0.0;
    // These welds count with their whole length; other fillet welds lose one throat at either end.
    // With l_w = 130 and a = 4, a fillet weld gives 130 mm when full_length is set and 122 mm when
    // it is not.
    if (weld->weld_type == WELD_BUTT || (weld->weld_type == WELD_FILLET && weld->full_length)) {
        l_eff = weld->l_w;
        Print_List_Text(stream, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n",
                        LINE_LEAD, l_eff);
        return l_eff;
    }
    /* end craters: l_eff = l_w - 2a, EN 1993-1-8 4.5.1(2) */
    l_eff = weld->l_w - 2.0 * weld->a;
    Print_List_Text(stream, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n",
                    LINE_LEAD, MULTIPLY_SIGN, l_eff);
    return l_eff;
}

// Any side but 0 reads as one-sided. A negative side means that no side is to be named; with_side
// in Print_Weld_Record holds it back from here.
static const char* _Side_Text(int side)
{
    return side == 0 ? ", beidseitig" : ", einseitig";
}

// Builds the description piece by piece on a running line, so the order of the steps is the order
// of the text. Modes 0 and 2 name the type with its side, mode 3 the type alone, and other modes
// start at the thickness. A side of 0 is both sides, 1 and 2 are the single sides.
void Print_Weld_Record(const WeldRecord* weld, int side, int filler_plate, int high_strength,
                       PrintStream* stream, int detail, int mode)
{
    if (!weld || !stream)
        return;
    const int type = weld->weld_type;
    const int with_side = (mode == 0 || mode == 2) && side >= 0;
    const int partial_butt = type == WELD_BUTT && !weld->full_penetration;

    /* 1. the type */
    if (mode == 0 || mode == 2 || mode == 3) {
        switch (type) {
        case WELD_FILLET:
            Print_List_Text(stream, "%sKehlnaht", LINE_LEAD);
            if (with_side)
                Print_List_Text(stream, "%s", _Side_Text(side));
            Print_List_Text(stream, ", ");
            break;
        case WELD_SLOT:
            Print_List_Text(stream, "%sSchlitznaht", LINE_LEAD);
            Print_List_Text(stream, ", Schlitzdurchmesser d = %.1lf mm", weld->slot_d);
            if (weld->slot_l > 0.001)
                Print_List_Text(stream, ", Schlitzlänge l = %.1lf mm", weld->slot_l);
            Print_List_Text(stream, ", ");
            break;
        case WELD_BUTT:
            Print_List_Text(stream, "%sStumpfnaht (", LINE_LEAD);
            if (!weld->full_penetration)
                Print_List_Text(stream, "nicht ");
            Print_List_Text(stream, "durchgeschweißt");
            if (partial_butt) {
                if (with_side)
                    Print_List_Text(stream, "%s", _Side_Text(side));
                char a[32];
                Print_List_Text(stream, ", Nahtdicke a = %s mm", Weld_Throat_Text(a, sizeof a, weld->a));
            }
            Print_List_Text(stream, ")");
            // A fully penetrated weld prints no throat in step 2, and the length and angle bring
            // their own leading comma, so a separator here would double it.
            if (partial_butt)
                Print_List_Text(stream, ", ");
            break;
        case WELD_PLUG:
            Print_List_Text(stream, "%sLochschweißung", LINE_LEAD);
            Print_List_Text(stream, ", Lochdurchmesser d = %.1lf mm", weld->slot_d);
            if (weld->slot_l > 0.001)
                Print_List_Text(stream, ", Lochlänge l = %.1lf mm", weld->slot_l);
            Print_List_Text(stream, ", ");
            break;
        default:
            break;
        }
    } else {
        Print_List_Text(stream, "%s", LINE_LEAD);
    }

    /* 2. the thickness */
    char a[32];
    if (type == WELD_PLUG)
        Print_List_Text(stream, "Dicke der Lochschweißung a = %s mm", Weld_Throat_Text(a, sizeof a, weld->a));
    else if (!(type == WELD_BUTT && weld->full_penetration))
        Print_List_Text(stream, "%sNahtdicke a = %s mm",
                        (type == WELD_FILLET && Weld_Penetration_Given(weld->penetration)) ? "wirks. " : "",
                        Weld_Throat_Text(a, sizeof a, weld->a));
    // Slot and plug welds end here: their dimensions were printed with the type, and length and
    // angle do not describe them.
    if (type != WELD_FILLET && type != WELD_BUTT) {
        Print_List_Text(stream, "\n");
        return;
    }

    /* 3. length and angle */
    const int with_length = Weld_Length_Given(weld->l_w);
    if (with_length) {
        char l_w[32];
        Print_List_Text(stream, ", Nahtlänge l╬\\w╬r = %s mm", Weld_Length_Text(l_w, sizeof l_w, weld->l_w));
        if (type == WELD_FILLET && weld->full_length)
            Print_List_Text(stream, " (voll ausgeführt)");
    }
    // An angle near 0 is a butt joint and gets a word in place of a number. A right angle, within
    // 0.1°, is the usual case and is not mentioned.
    if (weld->angle < 0.1) {
        Print_List_Text(stream, ", Stoß");
    } else if (fabs(weld->angle - 90.0) > 0.1) {
        // The full-length remark or the bracket of a partial butt weld has already made the line
        // long, so the angle moves to a new one.
        if ((type == WELD_FILLET && with_length && weld->full_length) || partial_butt)
            Print_List_Text(stream, ",\n%s", LINE_LEAD);
        else
            Print_List_Text(stream, ", ");
        Print_List_Text(stream, "Öffnungswinkel " G_THETA_2 " = %.0lf°", weld->angle);
        // The second side of the joint sees the supplementary angle: 60° on one side is 120° on
        // the other.
        if ((mode == 0 || mode == 2) && side == 0)
            Print_List_Text(stream, " / %.0lf°", 180.0 - weld->angle);
    }
    /* 4. */
    Print_List_Text(stream, "\n");

    /* 5. deep penetration: throat at the contact point */
    if (type == WELD_FILLET && Weld_Penetration_Given(weld->penetration) && !filler_plate) {
        const double e = weld->penetration;
        // The stored throat includes the penetration, so its share along the bisector of the
        // opening angle is taken off again. With a = 5, e = 2 and 60°, a1 = 5 - 2 cos 30° = 3.3
        // mm, and a2, on the 120° side, = 5 - 2 cos 60° = 4.0 mm.
        const double a1 = weld->a - e * cos(weld->angle / 2.0 * M_PI / 180.0);
        const double a2 = weld->a - e * cos((180.0 - weld->angle) / 2.0 * M_PI / 180.0);
        /* on its side of the bound of a penetration not given: 0.11 never
           as "0.1", which counts as none */
        char e_text[32];
        Print_List_Text(stream, "%sEinbrandtiefe e = %s mm  " G_ARROW "  Nahtdicke im Kontaktpunkt", LINE_LEAD,
                        Bound_Side_Text(e_text, sizeof e_text, e, 1, WELD_PENETRATION_NOT_GIVEN));
        // At 90° both half angles are 45° and a1 equals a2, so one figure is enough even for a
        // weld on both sides.
        const int right_angle = fabs(weld->angle - 90.0) <= 0.1;
        if (right_angle || side == 1) {
            Print_List_Text(stream, " a' = %.1lf mm", a1);
        } else if (side == 0) {
            Print_List_Text(stream, " a' = %.1lf mm", a1);
            Print_List_Text(stream, " (links), ");
            Print_List_Text(stream, " a'' = %.1lf mm", a2);
            Print_List_Text(stream, " (rechts)");
        } else if (side == 2) {
            Print_List_Text(stream, " a'' = %.1lf mm", a2);
        } else {
            Print_List_Text(stream, " a' = %.1lf mm", a1);
        }
        Print_List_Text(stream, "\n");
    }

    /* 6. filler metal on high-strength plates */
    if (high_strength && weld->filler_given) {
        Print_List_Text(stream, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
        if (!weld->filler_user && weld->filler_index >= 0 && weld->filler_index < FILLER_METAL_COUNT) {
            Print_List_Text(stream, " %s", Get_Filler_Metal_Name(weld->filler_index));
            // Without detail the catalogue name suffices. The user's own strength, or a row
            // outside the table, has no name to print and so shows its f_u,FM at any detail. A
            // step added below would be skipped by this return.
            if (detail == 0) {
                Print_List_Text(stream, "\n");
                return;
            }
        }
        Print_List_Text(stream, ": ");
        Print_List_Text(stream, "Zugfestigkeit");
        Print_List_Text(stream, " f╬\\u,FM╬r = %.1lf N/mm²", weld->f_u_fm);
        Print_List_Text(stream, "\n");
    }
}

// Filters by type before printing: mode 1 lets fillet welds through, modes 2 and 3 fillet and butt
// welds, other modes any type.
void Print_Weld_Record_By_Mode(const WeldRecord* weld, int side, int filler_plate, int high_strength,
                               PrintStream* stream, int detail, int mode)
{
    if (!stream || !weld)
        return;
    if (mode == 1 && weld->weld_type != WELD_FILLET)
        return;
    if ((mode == 2 || mode == 3) && weld->weld_type != WELD_FILLET && weld->weld_type != WELD_BUTT)
        return;
    Print_Weld_Record(weld, side, filler_plate, high_strength, stream, detail, mode);
}

// Returns 0 on success and 1 on failure, when part of the block may already be written. Output is
// buffered, so a full disk may show only when the file is flushed or closed. The order of values
// must stay that of Read_Weld_Record.
int Write_Weld_Record(FILE* file, const WeldRecord* weld)
{
    if (!file || !weld)
        return 1;
    if (fprintf(file, " %d\n", WELD_BLOCK_VERSION) < 0)
        return 1;
    /* the sixth place is a field that no longer exists: it goes back as read */
    if (fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->weld_type, weld->a, weld->slot_d,
                weld->slot_l, weld->full_penetration, weld->retired, weld->angle, weld->l_w, weld->full_length,
                weld->penetration) < 0)
        return 1;
    if (fprintf(file, " %d %d %d %lf\n", weld->filler_given, weld->filler_index, weld->filler_user,
                weld->f_u_fm) < 0)
        return 1;
    return 0;
}

/* The kind selects the weld's rules; the switches are tested as 0 or 1 by
   the checks. A filler row outside the table leaves the stored f_u,FM in
   use (the checks guard the table). */
static constexpr FieldDecl WELD_FIELDS[] = {
    Refused_Value(WELD_TYPE_FIELD, "Nahtart", FIELD_CHOICE, Since{0}, Range(WELD_FILLET, WELD_PLUG), BEYOND_READ_ERROR),
    Refused_Switch(WELD_FULL_PENETRATION_FIELD, "durchgeschweißt", Since{0}, BEYOND_READ_ERROR),
    Refused_Switch(WELD_FULL_LENGTH_FIELD, "volle Länge", Since{1}, BEYOND_READ_ERROR),
    Refused_Switch(WELD_FILLER_GIVEN_FIELD, "Schweißzusatz angegeben", Since{3}, BEYOND_READ_ERROR),
    Kept_As_Stored(WELD_FILLER_FIELD, "Schweißzusatz", FIELD_INDEX, Since{3}, Range(0, FILLER_METAL_COUNT - 1),
                "gerechnet mit dem gespeicherten f_u,FM"),
    Refused_Switch(WELD_FILLER_OWN_FIELD, "eigene Festigkeit des Schweißzusatzes", Since{3}, BEYOND_READ_ERROR),
};
// A const object at namespace scope is local to its source file in C++; this declaration ahead of
// the definition gives it external linkage.
extern const BlockDecl WELD_BLOCK;
const BlockDecl WELD_BLOCK = {"Schweißnaht", WELD_FIELDS, (int)(sizeof WELD_FIELDS / sizeof WELD_FIELDS[0])};

// Returns 1 on failure, with the values read so far already in the record. Blocks before version 3
// leave the filler members untouched, so pass in an initialised record.
int Read_Weld_Record(FILE* file, WeldRecord* weld)
{
    if (!file || !weld)
        return 1;
    int version = 0;
    if (Read_Values(file, "%d", &version) != 1)
        return 1;
    // The version must be accepted before anything else is read, because it determines how many
    // values follow.
    if (!Check_Block_Version(version, WELD_BLOCK_VERSION, 0))
        return 1;
    if (Read_Values(file, "%d%lf%lf%lf%d%d%lf", &weld->weld_type, &weld->a, &weld->slot_d, &weld->slot_l,
               &weld->full_penetration, &weld->retired, &weld->angle) != 7)
        return 1;
    // The last argument matches the number of values the preceding read took after the field: the
    // type is the first of seven, so 6; full_penetration is the fifth, so 2. Adding or moving a
    // value in that read changes these numbers too.
    if (Read_Declared(file, &WELD_BLOCK, WELD_TYPE_FIELD, weld->weld_type, 6)
        || Read_Declared(file, &WELD_BLOCK, WELD_FULL_PENETRATION_FIELD, weld->full_penetration, 2))
        return 1;
    // The steps build on each other: a version 2 block passes through this one and the next, and
    // skips the filler values.
    if (version >= 1) {
        if (Read_Values(file, "%lf%d", &weld->l_w, &weld->full_length) != 2)
            return 1;
        if (Read_Declared(file, &WELD_BLOCK, WELD_FULL_LENGTH_FIELD, weld->full_length, 0))
            return 1;
    } else {
        weld->l_w = 0.0;
        weld->full_length = 0;
    }
    if (version >= 2) {
        if (Read_Values(file, "%lf", &weld->penetration) != 1)
            return 1;
    } else {
        weld->penetration = 0.0;
    }
    if (version >= 3) {
        if (Read_Values(file, "%d%d%d%lf", &weld->filler_given, &weld->filler_index, &weld->filler_user,
                   &weld->f_u_fm) != 4)
            return 1;
        if (Read_Declared(file, &WELD_BLOCK, WELD_FILLER_GIVEN_FIELD, weld->filler_given, 3)
            || Read_Declared(file, &WELD_BLOCK, WELD_FILLER_FIELD, weld->filler_index, 2)
            || Read_Declared(file, &WELD_BLOCK, WELD_FILLER_OWN_FIELD, weld->filler_user, 1))
            return 1;
    }
    return 0;
}

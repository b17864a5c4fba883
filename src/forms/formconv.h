#ifndef FORMS_FORMCONV_H
#define FORMS_FORMCONV_H

/* What every input form and sub-form of the components shares: the names
   under which the forms know the frame's activity values, fonts and flag
   slots, the line steps, the enable-slot protocol, value lines with their
   symbol and unit, the title line, separators, and the frame and error
   texts of the screen sketches. */

#include "formkit/views.h"
#include "kwvlib/field_decl.h"
#include "sketches/sketch_extent.h"
#include "stahl_ec3/drawhelp.h"

/* The forms' names of the frame's objects: the same variables, so that an
   item bound to &ITEM_DISABLED is bound to the frame's disabled value. */
inline int& ITEM_ENABLED = UI_ENABLED;
inline int& ITEM_DISABLED = UI_DISABLED;
inline int& FONT_NORMAL = UI_FONT_TEXT;
inline int& FONT_SUBSCRIPT = UI_FONT_INDEX;
inline int& FONT_BOLD = UI_FONT_HEADING;

/* Line steps in pixels: a new line, a line that belongs to the one above,
   and the offsets of a small-font note under a line. */
const int FORM_LINE_STEP = 22;
const int FORM_PAIR_STEP = 18;
const int FORM_NOTE_STEP = 14;
const int FORM_SMALL_NOTE_STEP = 12;

/* Font of the error texts of the sketches. */
const int SKETCH_ERROR_FONT = 4097;

inline void Reset_Enable_Slots(void)
{
    Reset_UI_Flag_Pool();
}

/* The next slot of the ring, holding ITEM_ENABLED when on, else ITEM_DISABLED. */
int* Take_Enable_Slot(int on);
/* 1 when the activity value (or flag) means "editable". */
inline int Is_Enabled(int activity)
{
    return activity == ITEM_ENABLED;
}
/* A count typed into a number field as the record's int: rounded down
   after 0.1 is added (2.95 is 3), below 0 and a value that is no number
   0, at most 10^9, so that no conversion is undefined. */
int Form_Count(double value);
/* The count of the field, or the record's count kept when the field still
   shows it: a count the file holds (0 or negative, an input error of the
   check) is not replaced by a page that was only opened and saved. */
int Form_Count_Or_Kept(double value, int kept);

/* A stored choice the page's list lacks. A list offers the values first
   .. first + rows - 1 as its rows 0 .. rows - 1; a stored value outside
   shows as a row of its own after them, red with the stored value, and
   "<name> <value> hier nicht vorgesehen" beside the list, and goes back
   unchanged until the user picks another row: a page only opened and
   saved writes what the file holds, and the check names the value. The
   page's state record keeps what was shown from the way in to the way
   back, so that a second way back (the page gate's, on a copy) finds it
   the same. */
enum { KEPT_CHOICE_ROWS = 8 };
struct KeptChoice {
    int stored;                 /* the value the record held when shown */
    int first;                  /* the value of row 0 */
    int row;                    /* the row the list showed for it */
    int lacked;                 /* 1: the list does not offer the stored value */
    ListEntry entries[KEPT_CHOICE_ROWS + 1];    /* the list's rows, as last added */
    char kept_text[16];         /* the text of the stored value's own row */
};
/* The row that shows the stored value; *choice notes what was shown. */
int Form_Row_Of_Choice(int stored, int first, int rows, KeptChoice* choice);
/* The same for a choice whose offered values the block declares as the
   range low .. high of its field declared (the field's constant): the
   page's rows are the declaration's, so that page, reader and check offer
   one range. A constant the block does not declare offers nothing. */
int Form_Row_Of_Declared_Choice(int stored, const BlockDecl* block, int declared, KeptChoice* choice);
/* The same for a choice the block keeps beyond its offered values as
   another (Field_In_Use): the row of the value it is computed as, and the
   stored value goes back while that row is still the one shown. */
int Form_Row_Of_Kept_Choice(int stored, const BlockDecl* block, int declared, KeptChoice* choice);
/* The value the record takes for the row the page holds: the stored one
   while the row is still the one shown for a value the list lacks, else
   the row's. */
int Form_Choice_Or_Kept(int row, const KeptChoice* choice);
/* 1 while the row shows a stored value the list lacks. */
int Form_Choice_Is_Kept(int row, const KeptChoice* choice);
/* The list at (x, y), its rows named names[0 .. rows - 1] (at most
   KEPT_CHOICE_ROWS), width characters wide, bound to *row and the slot;
   while the row shows a kept value the list has the stored value's own
   row, red, and the note beside the list, clear of its button, red
   (silver when the slot is off). */
void Add_Choice_List(int view, int x, int y, const char* const* names, int rows, int width, int* row, int* slot,
                     KeptChoice* choice, const char* name);

/* ---- A declared switch or choice on the page, with its note ----------

   A box, an option group or a list bound to a switch or choice the block
   declares is added with its note in one call: a value the file keeps
   beyond the offered ones (Field_In_Use computes it as another) shows as
   the box or option it is computed as, the red note under it (silver
   while the slot is off) names the stored value and that choice in the
   page's own words, "gespeichert 3, gerechnet mit "aller Gruppen"", and
   the stored value goes back until the user picks. The calls return the
   height the note takes: FORM_NOTE_STEP, or 0 when the value is computed
   as stored. */

/* Where the note stands when not under the box or the group's lowest
   option (0: there): its x, and the line whose next small line it takes;
   named: the page's words for a box whose label runs on past it. */
struct NotePlace {
    int x = 0;
    int y = 0;
    const char* named = nullptr;
};

/* A check box at (x, y) bound to the declared switch; its note under the
   box, 20 px in. */
int Add_Declared_Check_Box(int view, int x, int y, const char* label, int font, int colour, int* value, int* slot,
                           const BlockDecl* block, int field, const NotePlace& note = {});

/* One option of a group: where it stands, its label, the offered value it
   stands for, and the words a note names it by where its label leans on
   the option before ("... 2"; null: the label). */
struct DeclaredOption {
    int x, y;
    const char* label;
    int value;
    const char* named = nullptr;
};
/* The options bound to the declared choice; a kept value reads as the
   option it is computed as, and a click on that option stores its value.
   The note under the lowest option, 20 px right of the first. */
int Add_Declared_Options(int view, const DeclaredOption* options, int n, int font, int colour, int* variable,
                         int* slot, const BlockDecl* block, int field, const NotePlace& note = {});
template <size_t N>
inline int Add_Declared_Options(int view, const DeclaredOption (&options)[N], int font, int colour, int* variable,
                                int* slot, const BlockDecl* block, int field, const NotePlace& note = {})
{
    return Add_Declared_Options(view, options, (int)N, font, colour, variable, slot, block, field, note);
}

/* A part's source: "Eingabe der benötigten Parameter" at (x, *y) and
   "Parameter aus <kind>-Profil ermitteln" a pair step lower, bound to the
   declared switch (0 typed, 1 from the profile); *y ends on the second
   option's line, or on its note. */
void Add_Profile_Source_Options(int view, int x, int* y, const char* kind, int colour, int* flag, int* slot,
                                const BlockDecl* block, int field);

/* "Anschluss von Winkelschenkel 1 | ... 2": the options of an unequal
   angle's connected leg (1 or 2) from x, on the line y. */
int Add_Angle_Leg_Options(int view, int x, int y, int colour, int* leg, int* slot, const BlockDecl* block, int field);

/* A list at (x, y) of the declared choice's rows (row r the value low + r,
   kept as Form_Row_Of_Kept_Choice shows it), its note under the list. */
int Add_Declared_List(int view, int x, int y, const ListEntry* entries, int font, int width, int rows, int* row,
                      int* slot, const BlockDecl* block, int field, int stored);

/* A kept value the page shows in no box of its own (the kinds of the bolt
   rows, drawn only in the sketch): the declaration's note "gerechnet mit
   <name> = <value> (<meaning>)" under the line at y, at x. */
int Add_Kept_Value_Note(int view, int x, int y, const BlockDecl* block, int field, int stored, const int* activity);

/* The line of the view's number field bound to the value; fallback when
   it has none. A hint beside a sub-form's field takes its line from it:
   the notes a sub-form writes move the lines below them. */
int Form_Field_Line(int view, const double* value, int fallback);

/* Colours of the roles: text black or grey 192, unit grey 160 or grey 192. */
int Form_Text_Colour(int on);
int Form_Unit_Colour(int on);

/* Offsets from the form's x of the parts of a value line. */
struct FormColumns {
    int label, symbol, index, value, unit;
};

/* One value line: label, symbol with its subscript (2 px lower, small font),
   the number field bound to the value with its change callback, the unit. */
struct ValueLine {
    const char* label;
    const char* symbol;
    const char* index;
    double* value;
    const char* format;
    ViewFloatChangeFct clamp;       /* null: none */
    const char* unit;
    /* the record's field whose input error the line notes, where the line
       shows a value of the form (a count as a number, a sum): null, the
       value itself */
    const void* noted = nullptr;
};

/* Adds the line at y; text colour for label, symbol and value (the value
   in its own colour when one is given), unit colour for the unit; the
   field is bound to the activity pointer. */
void Add_Value_Line(int view, int x, int y, const FormColumns& columns, const ValueLine& line,
                    int text_colour, int unit_colour, int* activity, int value_colour = -1);

/* "Grundkomponente n:" (component 15 "Sonderkomponente 15:") and the short
   title beside it, bold, in the colour given. */
void Add_Form_Title(int view, int x, int y, int component, int colour);
/* A component form's start: its first slot (from the enable flag) and the
   title line in that slot's text colour at (x, *y); *y one line lower.
   The first slot; null (and nothing added) for a null y. */
int* Begin_Form(int view, int x, int* y, int component, int enabled);
/* A form's or sub-form's closing slot, for whatever the caller adds next. */
void End_Form(int enabled);
/* Closes a group: y up 5, a grey 130 line from x to right, the next line
   one line step lower. */
void Add_Form_Separator(int view, int x, int* y, int right);
/* Red "!!" in the bold font. */
void Add_Warning_Mark(int view, int x, int y);

/* The list of the four filler metals (G42, G46, G69, G89) in black, built
   at the first call and kept for the run. */
const ListEntry* Filler_Metal_List(void);

/* ---- Screen sketches ---- */

/* Five fill colours of the sketches: light blue, light grey, blue-grey,
   light green, grey 130; each pointer may be null. */
void Get_Sketch_Colours(int* first, int* second, int* third, int* fourth, int* fifth);

/* The frame of a sketch fitted to a drawing of W x H mm in the rectangle
   (x0, y0)-(x1, y1) with the extra margin m: the frame to draw, the
   rectangle the component's sketch gets and the scale in pixels per mm. */
struct SketchFrame {
    int frame_x0, frame_y0, frame_x1, frame_y1;
    int x0, y0, x1, y1;
    double scale;
};
void Fit_Sketch_Frame(double W, double H, int margin, int x0, int y0, int x1, int y1, SketchFrame* f);
/* Fills the frame white and draws its sides 2 px wide in grey 130. */
void Draw_Sketch_Frame(const SketchFrame* f);

/* "Skizze bei diesen Abmessungen" and "nicht darstellbar" at (x, y) and
   20 px lower, in the sketches' error font. */
void Show_Sketch_Not_Drawable(int x, int y);

/* "Fehler in den Eingabedaten" at (x, y) and "siehe Druckliste" 20 px
   lower, red, in the sketches' error font; the colour is black afterwards. */
void Show_Sketch_Error(int x, int y);
/* Height of the band below a sketch that still draws its picture with
   faulty input: the two error lines stand there, inside the frame, which
   reaches over the band, and not across the picture.
   Show_Sketch_Error(x, y1 + SKETCH_ERROR_BASELINE) for a sketch ending at y1. */
const int SKETCH_ERROR_BAND = 46;
const int SKETCH_ERROR_BASELINE = 18;
/* The sketch's check result; the error texts at (x, y) when it is not 0. */
int Show_Sketch_Error_If(int check_result, int x, int y);

#endif

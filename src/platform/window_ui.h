/* The window's own modal editors: the in-place field editor, popup menus
   and the special-character picker, and where they are, for those who feed
   them events (the script driving the window). Platform folder only. */
#ifndef PLATFORM_WINDOW_UI_H
#define PLATFORM_WINDOW_UI_H

#include <string>

struct KWVMenu;

namespace kwv {

/* True while a number or text field editor is open in the window. */
bool Window_Editor_Open();
/* The opening text of the open field editor, whether it is a number field
   and the most characters it takes; false when none is open. */
bool Window_Editor_Field(std::string* opened, bool* number, size_t* limit = nullptr);
/* Why the open text field's check refuses the text, or null (also when no
   editor with a check is open, or the text is the one it opened with). */
const char* Window_Editor_Check(const std::string& text);
/* The centre of entry n (1 = first) of the innermost open popup menu in
   screen pixels; false when no menu is open or n is not one of its entries. */
bool Window_Menu_Entry_Point(int n, int* x, int* y);
/* Whether entry n of the innermost open menu can be chosen: no separator,
   enabled, and a sub-menu it opens has entries. */
bool Window_Menu_Entry_Choosable(int n);
/* The centre of the cell of the character byte in the open special-character
   picker; false when no picker is open or it does not offer the byte. */
bool Window_Special_Cell_Point(int byte, int* x, int* y);

/* One field for the window's editor: the host's editor place (x, y: 8 left
   of and 14 above the field's text), the width of the field's text as the
   page paints it, the text (CP850), the most characters it may hold, and
   whether it is a number. */
struct FieldEdit {
    int x = 0, y = 0;
    int width = 0;
    std::string text;
    int limit = 0;
    bool number = false;
    const char* (*check)(const char* text) = nullptr;   /* a text field's: null takes the text */
    /* a number field's largest magnitude in the field's unit (0: the
       files' bound) and that unit, which the refusal names */
    double max = 0.0;
    std::string unit;
    /* The window's close button while the field is open: 1 when it was
       answered and the editor goes on with its text, 0 when the editor is
       to leave as with Esc, the close then the next event; null: 0. */
    int (*on_close)(void) = nullptr;
};

/* Edits the field in the window until the user leaves it; text becomes what
   the box holds then. Returns the key that left the field as the host's
   editors name it (13 Enter, 9 Tab, 328 up, 336 down, 27 Esc), or 0 for a
   click outside the box (the click is then the next event). A number field
   is left only with a finite number in the box, or with Esc. The window's
   close button goes to the field's on_close. */
int Window_Edit_Field(FieldEdit& field);

/* The popup menu at the pointer; the 1-based entry chosen at the top level
   (its action, or that of the sub-menu entry chosen, has run), or -1. */
int Window_Menu(KWVMenu* menu);

/* The special-character picker at the pointer: the byte chosen, or -1. */
int Window_Special_Character();

/* The characters the picker offers (CP850 bytes, in its order). */
const std::string& Special_Characters();

/* A number as typed into a number field: blanks around it, a comma or a
   point as decimal sign, an exponent; false for anything else, for a
   value that is not finite ("nan", "inf", "1e999") and for one of a
   magnitude above 10^15, which no file of the program may hold. */
bool Field_Number(const std::string& text, double* value);

/* Why a number field does not take the text: "" when it does, else
   "keine Zahl" or the largest magnitude it takes in its unit
   ("Zahl zu groß, Betrag höchstens 10^9 kN"); max 0 is the files'
   bound. */
std::string Number_Refusal(const std::string& text, double max, const std::string& unit);

/* Called each time one of these editors waits for the window's next event
   (a test answers what is open at that moment); null: none. */
void Set_Window_UI_Wait_Hook(void (*hook)(void));

/* Forgets open editors and the wait hook (test reset). */
void Reset_Window_UI();

}

#endif

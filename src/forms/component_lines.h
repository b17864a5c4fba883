#ifndef FORMS_COMPONENT_LINES_H
#define FORMS_COMPONENT_LINES_H

/* Lines that several component forms build alike, each at its own
   columns: the filler metal for high-strength plates, the remark that
   compares a web plate with the column web, the partial factors under
   "genormt", and the notes of an angle's legs its profile block hides. */

#include <cstddef>

#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "profiles/profile.h"

/* Offsets from the form's x: the check box, the list, "Vorgabe", and the
   strength line shown with "Vorgabe". */
struct FillerColumns {
    int box, list, user;
    FormColumns strength;
};

/* The fields of a record's filler metal, and the declarations of its two
   switches in the record's block (null block: none). */
struct FillerFields {
    int* given;                 /* "Schweißzusatzwerkstoff bei hochfesten Blechen" */
    int* index;                 /* 0 G42 ... 3 G89 */
    int* user;                  /* "Vorgabe": f_u,FM is the user's */
    double* f_u_FM;             /* N/mm² */
    const BlockDecl* block = nullptr;
    int given_field = -1;
    int user_field = -1;
};

/* The check box at (x + box, *y); when ticked, on its line the list (never
   editable while "Vorgabe" is ticked) and "Vorgabe"; with "Vorgabe" one
   line lower the strength f_u,FM. A switch the block keeps beyond on and
   off has its note under the box's label, the note of "Vorgabe" under
   that one. *y ends on the last line built, or on its notes. */
void Add_Filler_Metal_Lines(int view, int x, int* y, const FillerColumns& c, const FillerFields& f, int on,
                            int* slot);

/* The web plate's width b_s against the web d_c with its fillets (radius or
   weld leg): "= hwc (kein Kontakt)", "= dc (Kontakt)" or "< dc = ... mm"
   in brown at x_remark, and a red "!!" at x_mark when the plate is
   narrower than d_c. The text is kept in the caller's buffer. */
void Add_Web_Plate_Remark(int view, int x_remark, int x_mark, int y, double b_s, double b_used, double d_c,
                          double fillet, char* buffer, size_t size);

/* The caption at x and "genormt" at x + 20, 18 px below it, on the caller's
   slot; then a slot of their own for the factors, editable (black) only
   when the form is enabled and "genormt" is off, else blue: the first
   factor on the caption's line, each further one a line lower; a value of
   the flag the block keeps beyond on and off has its note below (block,
   field: its declaration). *y ends a line below the last factor and note. */
void Add_Partial_Factor_Lines(int view, int x, int* y, const char* caption, const FormColumns& c, int* standard,
                              const BlockDecl* block, int field, int enabled, int on, int* slot,
                              const FactorLine* factors, int n);

/* The notes of an angle's legs that its profile block does not show (the
   check notes a leg taken from the angle at the angle's dimension): the
   manager's road and a profile of no source show none of them, the
   parametrised road both lengths and one thickness t, which the second
   thickness t_fo follows. Each such note stands under the field at (x, y),
   the source option that leads to the road, named "<dimension>: <note>". */
void Add_Hidden_Angle_Notes(int view, int x, int y, const ProfileRecord* angle, const int* slot);

#endif

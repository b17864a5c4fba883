#ifndef FORMS_FACTOR_LINES_H
#define FORMS_FACTOR_LINES_H

/* The partial-factor block at the end of a component form: the caption,
   the "genormt" box 18 px lower and the factor lines γ with their index. */

#include "forms/formconv.h"

struct FactorLine {
    const char* index;          /* "M0", "M2", ... */
    double* value;
};

/* The caption at (x, *y) in the text colour, "genormt" at x + 20 bound to
   the standard-factors flag on the form's slot, then each factor on its
   own line ("%6.2f", not below 0). The factors have an enable slot of
   their own: editable only while the form is enabled and "genormt" is off,
   blue 4, 2, 252 while not editable and black otherwise. unit is the unit
   caption (null: none) in unit_colour, or in the factors' colour when
   unit_colour is -1; a value of the flag the block keeps beyond on and off
   has its note below (block, field: its declaration). *y ends one line
   step below the last factor and note. */
void Add_Partial_Factor_Lines(int view, int x, int* y, const FormColumns& columns, const char* caption, int text_colour,
                              int* standard, const BlockDecl* block, int field, const FactorLine* factors, int n,
                              int enabled, int* slot, const char* unit = nullptr, int unit_colour = -1);

/* The value a factor line shows: under "genormt" (standard non-zero) the
   annex's factor of its subscript, held in a slot of its own, so that the
   record keeps the factor typed and a save writes it as read; else the
   record's own factor. */
double* Partial_Factor_Shown(int standard, const char* index, double* own);
/* The slot that shows the annex's factor in place of the record's own, once
   a page has shown it; null before. */
const double* Partial_Factor_Shown_Slot(const double* own);

/* "genormt" shows the annex's factors: the own factors typed before are
   kept for the way back (forms/option_sides.h). Every factor block calls
   it with the factors it shows; a form whose annex sets factors it does
   not show calls it first with all of them. */
void Keep_Own_Factors(int* standard, const FactorLine* factors, int n);

#endif

#ifndef FORMS_FASTENER_FORM_H
#define FORMS_FASTENER_FORM_H

/* The fastener block of a form (bolt, rivet, injection bolt, pin or anchor
   bolt with size, strength, dimensions, washers, hole, preload,
   countersinking and thread), its conversions, the note on four bolts per
   row, and the side view of a fastener on the screen. */

#include "fasteners/fastener.h"

/* Flags of the fastener block. */
enum {
    FASTENER_FORM_BOLT_NO_NUT_SINK = FASTENER_PAGE_BOLT_NO_NUT_SINK,  /* bolt only, no nut countersink */
    FASTENER_FORM_BOLT_NO_SINK     = FASTENER_PAGE_BOLT_NO_SINK,  /* bolt only, no countersunk bolt */
    FASTENER_FORM_NO_SLIP          = FASTENER_PAGE_NO_SLIP,
    FASTENER_FORM_HV               = FASTENER_PAGE_HV,  /* HV bolt sets 8.8 or 10.9 required */
    FASTENER_FORM_NO_WRENCH        = FASTENER_PAGE_NO_WRENCH,
    FASTENER_FORM_NO_SIZE          = 0x20,
    FASTENER_FORM_ELONGATION       = 0x40,
    FASTENER_FORM_NO_FIT_BOLT      = FASTENER_PAGE_NO_FIT_BOLT,
    FASTENER_FORM_HOLES            = 0x100, /* hole types although bolt only */
    FASTENER_FORM_NO_STAINLESS     = 0x200
};

/* Adds the fastener's lines from *y on; returns y, which holds the new y.
   The n-th fastener block of a page keeps its size row in slot n - 1. */
int* Fastener_Sub_Form(FastenerRecord* f, int view, int x, int* y, int step, int step2, int width, int enabled,
                       int flags, int option_layout);
/* Forgets every remembered size row. */
void Reset_Fastener_Sub_Form(void);
/* To display values in place: A and A_s in cm², F_p,C in kN, the hole
   length of a slotted hole including d. */
void Fastener_Record_To_Form(FastenerRecord* f);
/* Back to mm² and N, then Derive_Fastener_Record; its result. */
int Fastener_Form_To_Record(FastenerRecord* f);
/* The five lines on the model of four bolts per row; stores and returns
   the y below them. */
int Add_Four_Bolt_Row_Note(int view, int x, int* y, int step, int colour);

/* Side view of the fastener through plate 1 (A pixels above y), a gap C
   and plate 2 (B pixels); D only for pins. scale in pixels per mm. */
void Draw_Fastener(int x, int y, double scale, const FastenerRecord* f, int A, int B, int C, int D);
/* Hexagon head or nut in side view standing on the base y. */
void Draw_Fastener_Head(int x, int y, int c, int t, int u, int w, int fill);
/* Trapezoid: width wy at y, wh at y + h. */
void Draw_Fastener_Trapezoid(int x, int y, int wh, int h, int wy, int fill);

#endif

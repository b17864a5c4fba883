#ifndef FORMS_WELD_SUB_FORM_H
#define FORMS_WELD_SUB_FORM_H

/* The weld block of a form (fillet, butt, slot or plug weld with throat,
   length, opening angle, penetration, hole and filler metal), its value
   callbacks, and the screen drawings of a welded joint. */

#include "fasteners/weld.h"

/* Flags of the weld block: 0 the full block; negative the throat line
   alone in compact columns; else the bits below. */
enum {
    WELD_FORM_NO_LENGTH     = 0x01,     /* no length line */
    WELD_FORM_ANGLE         = 0x02,     /* fillet and butt, with the opening angle */
    WELD_FORM_BUTT_NO_THROAT = 0x04,    /* fillet and butt; no length; full butt welds without throat */
    WELD_FORM_PARTIAL_BUTT  = 0x08,     /* fillet and butt; butt welds partially penetrated; no length */
    WELD_FORM_FILLER        = 0x10,     /* the filler-metal lines */
    WELD_FORM_RIGHT_ANGLE   = 0x20,     /* fillet and butt at right angles only */
    WELD_FORM_PENETRATION   = 0x40      /* a fillet weld's deep penetration (its owner's check reads it) */
};

/* Adds the weld's lines from *y on and stores the next free y; index (may
   be null) is written after each symbol. Building the block writes
   nothing: a stored value it has no line for stays as it is (a block
   without kinds shows a fillet weld), and one it shows but does not offer
   stays red with "hier nicht vorgesehen" until the user changes it.
   angle_in_use (below 0: none) is the opening angle the computation takes:
   where it is not the stored one, "gerechnet mit" it stands under the
   angle's field. */
void Weld_Sub_Form(WeldRecord* weld, int view, int x, int* y, int step, int step2, int width, int enabled,
                   int flags, const char* index, double angle_in_use = -1.0);
/* The weld record needs no conversion for display. */
void Weld_Record_To_Sub_Form(WeldRecord* weld);
/* The form-to-record step of a weld: the geometry check without plates,
   stream or message, which completes the record. 0 when the weld is valid. */
int Check_Weld_Silently(WeldRecord* weld);

/* Value callbacks (degrees and mm). */
void Weld_Form_Clamp_Abs(double* a);               /* |a| */
void Weld_Form_Clamp_Angle(double* angle);         /* below 0.1 or above 179: 0 */
void Weld_Form_Clamp_Right_Angle(double* angle);   /* below 0.1: 0, else 90 */

/* ---- Drawings (pixels; angles in radians) ----
   Weld triangles are filled light green, plate 1 light blue, plate 2 pale
   blue, a filler plate khaki, all outlined black in the line width given.
   The foreground colour is black afterwards. */

/* The plates around the joint point (X, Y): plate 1 horizontal with its
   upper face at Y, reaching L beside the joint; plate 2 of thickness t2
   and drawn length L2 at the angle alpha to plate 1's upper face on the
   right, standing on a filler plate of thickness f that overhangs by E.
   seam and reach do not enter the drawing. */
void Draw_Welded_Plates(int X, int Y, int seam, int reach, int E, int L, int L2, int f, int t1, int t2, int plate1,
                        int plate2, double alpha, int width, int in_line, int label);
/* The welds of the joint: seam size G (throat, or the plate thickness of a
   full butt weld), penetration e, plate 2's thickness t2, filler thickness
   f, seam width w, weld type, full-penetration flag, weld side (0 both, 1
   left, 2 right) and the opening angle theta on the left. */
void Draw_Weld_Seam(int X, int Y, int G, int e, int t2, int f, int w, int type, int full_penetration, int side,
                    double theta, int width, int label);
/* One weld triangle with root (x, y), base b, height h, shift s and the
   throat's end (rise r, inset i); kind 0 fillet, 2 butt (turned with the
   rotate flag); the dimension "a" with the label flag. */
void Draw_Fillet_Weld(int x, int y, int b, int h, int s, int r, int i, int mirror, int kind, int no_dimension,
                      int width, int rotate, int label);

#endif

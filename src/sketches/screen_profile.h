#ifndef SKETCHES_SCREEN_PROFILE_H
#define SKETCHES_SCREEN_PROFILE_H

/* Cross-section of a profile drawn to scale into a screen sketch: the
   outline of every profile type with the root fillets and flange-tip
   roundings of rolled sections, the weld seams of welded ones and the bore
   of hollow sections, turned or mirrored, and on request the centroid "S"
   with its axes, the shear centre "M", the leg numbers of an angle and the
   web plates and transverse stiffeners of double-T sections. Pixels, y
   downward; colours are host colour values, negative = not drawn. */

#include "material/steel_plate.h"
#include "profiles/profile.h"

struct ProfileSketchParams {
    int    x0, y0;              /* sketch box, top left; with a scale the reference point */
    int    x1, y1;              /* sketch box, bottom right (automatic scale only) */
    double scale;               /* pixels per mm; below 0.001 the section is fitted into the box */
    int    fill;
    int    width;               /* outline width; 3 or more widens the outline outwards */
    int    outline;
    int    hole;                /* void of a box, bore of a widened tube; negative: sketch background */
    int    mirror_y;            /* angles, T and half-I upside down about the reference point */
    int    mirror_x;            /* flat bars, angles and Z left to right about the reference point */
    int    axes;                /* centroid with its axes and the shear centre */
    ProfileRecord* profile;     /* null: nothing is drawn */
    int    web_plates;          /* double-T: 1 a web plate on the left, 2 or more on both sides */
    SteelPlate* web_plate;      /* t across the web (below 0.1: t_w), b its height (below 0.1: d_w) */
    double web_plate_weld;      /* throat of the plate end welds, mm; 0.001 or less: none */
    int    stiffeners;          /* double-T: transverse stiffeners in both chambers */
    SteelPlate* stiffener;      /* t (at least 0.1), b outstand, l height (below 0.1: clear height) */
    double snipe;               /* mm; below 0.1: 1.5 x corner size; below -0.001: follows the fillets */
    int    stiffener_side;      /* a short stiffener: 0 stands on the lower flange, else hangs */
    double angle;               /* degrees, counter-clockwise on the screen */
};

enum {
    PROFILE_SKETCH_LEG_NUMBERS = 1,     /* circled "1" and "2" on a parametric angle */
    PROFILE_SKETCH_TUBE_DISC   = 2,     /* a tube as a full disc */
    PROFILE_SKETCH_RHS_SOLID   = 8      /* a rectangular hollow section without its bore */
};

ProfileSketchParams* Clear_Profile_Sketch_Params(ProfileSketchParams* params);
/* Completes the profile (Profile_Compute) and draws it; nothing for a null
   or missing profile, an invalid one or an unknown type. The host's drawing
   colour is left as it was. */
void Draw_Profile_Section(ProfileSketchParams* params, int options);
/* n points strictly inside a quarter of the ellipse from its top (angle 0)
   towards its right end, at k (pi/2)/(n + 1) for k = first + 1 .. first + n:
   (cx + RP(rx sin), cy - RP(ry cos)); reversed when direction < 0. */
void Quarter_Arc_Screen_Points(int cx, int cy, int rx, int ry, int x[], int y[], int first, int n,
                               int direction);

#endif

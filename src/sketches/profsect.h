#ifndef SKETCHES_PROFSECT_H
#define SKETCHES_PROFSECT_H

/* Cross-section of a profile drawn to scale into a print-list graphic block,
   with rounded corners of rolled sections, weld marks of welded ones, the
   transverse stiffeners and web plates beside the web, and optionally
   dimension lines, centroid, shear centre and axes. */

#include <cstdio>

#include "material/steel_plate.h"
#include "profiles/profile.h"

struct ProfilePlotParams {
    double x, y;                /* reference point of the section, picture coordinates */
    double reserved_1, reserved_2;
    double scale;               /* mm per paper unit; below 1e-8 the scale is chosen here */
    int    fill;                /* palette index; below 0 no fill */
    int    pen;
    int    outline;             /* palette index of the outline */
    int    mirror_y;            /* about the horizontal through the reference (L, T, half-I) */
    int    mirror_x;            /* about the vertical through the reference (flat, L, C, U, Z) */
    ProfileRecord* profile;
    int    web_plates;          /* 1 or 2 supplementary web plates; 0 none */
    SteelPlate* web_plate;
    int    web_plate_weld_kind; /* 2 butt-welded, otherwise fillet-welded */
    double web_plate_weld;      /* throat of the web plates' fillet welds, mm */
    int    stiffeners;          /* non-zero: transverse stiffeners beside the web */
    SteelPlate* stiffener;
    double snipe;               /* below 0.1: 1.5 x corner size; below -0.001: none */
    int    stiffener_side;      /* 0: a short stiffener sits on the flange at y + h */
    double angle;               /* degrees */
};

/* flags: 1 label the legs of an L, 2 no inner contour of hollow sections,
   8 rectangular tube as a solid rectangle. axes: 0 none, 1 labelled, 2
   unlabelled, 3 a disc; above 0 also "S" and "M". Returns the picture unit
   used. */
double Plot_Profile_Section(ProfilePlotParams* params, PrintStream* stream, int flags, int axes,
                            int dimensions);
void Clear_Profile_Plot_Params(ProfilePlotParams* params);
/* Available height of the automatic scale, kept as a whole number. */
void Set_Profile_Plot_Height(double height);
/* The outline (or with inner the inner contour of a hollow section) about the
   reference (*x, *y), turned by the angle in degrees, into the caller's
   arrays of at least 50 points; draws nothing. */
void Profile_Section_Outline(ProfileRecord* profile, int mirror_y, int mirror_x, int inner, double* x,
                             double* y, double angle, int* count, double x_out[], double y_out[],
                             double* px, double* py);

/* The stiffeners and web plates of an I-, H-, DIL-, S-, W-, T- or half-I
   section whose outline was drawn with the reference (x0, y0) and the angle
   phi (radians); each only when admitted. */
void Plot_Profile_Stiffeners_And_Web_Plates(const ProfilePlotParams* params, double x0, double y0,
                                            double phi, int stiffeners, int web_plates);

#endif

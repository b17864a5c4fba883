#ifndef QELTEXTR_XMASQUE_IFACE_H
#define QELTEXTR_XMASQUE_IFACE_H

/* Section analysis for other programs of the host environment: a
   reinforced-concrete-like mask built from coordinate arrays, registered as
   the current mask, and five requests against it, each answered in one
   result record. Strains in mm/m, stresses in kN/m², lengths as given. */

#include "qeltextr/xmasque.h"
#include "qeltextr/xmasque_solve.h"

enum {
    MASK_REQUEST_FIBRE_STRAINS = 1,
    MASK_REQUEST_FORCES = 2,
    MASK_REQUEST_LOAD_FACTOR = 3,
    MASK_REQUEST_SAFETY = 4,
    MASK_REQUEST_LEVER_ARM = 5
};

enum { MASK_SAMPLE_POINTS = 256 };

/* Types 1 and 5: angle (degrees), strain at the lower and at the upper
   fibre, selector (1: flags 16 of the fibre-strain plane, else 32).
   Types 2 to 4: N, My, Mz; type 4 further the required safety factor (0:
   from the strains) and the lower and upper ratio of the group factor in
   per cent. */
struct MaskRequest {
    double v[6];
};

/* Zeroed at the start of a request and again when it fails. Type 5 writes
   Ft, yt, zt, Fc, yc, zc into resultants, load_factor, lever and angle, and
   the lever arm and its two distances into axis. */
struct MaskResult {
    double forces[3];           /* the request's forces after the centroid step */
    double resultants[3];       /* N, My - N z_s, Mz + N y_s of the plane (per load factor) */
    double load_factor;
    double lever;               /* written only by type 5 */
    double angle;               /* of the plane, degrees */
    double axis[3];             /* neutral axis: direction (degrees), y and z of its foot */
    double strain;              /* at the reference point */
    double scratch;             /* type 5 only */
    double extremes[4];         /* two-sided min, compression-only min and max, two-sided max */
    double group_factor;        /* type 4 */
    double unused;
    double centroid[2];
    double stress[MASK_SAMPLE_POINTS];
    double sample_strain[MASK_SAMPLE_POINTS];
    double last;
};

SectionMask* Build_Concrete_Section(int id, int n, const double* y, const double* z, int m, const double* bar_y,
                                    const double* bar_z, const double* bar_area, const StressStrainLine* concrete,
                                    const StressStrainLine* steel);

/* mode 1: the moments of a request refer to the centroid, 0: to the origin
   of the node coordinates. Neither releases a mask. */
int Set_Current_Mask(int unused1, int unused2, int unused3, SectionMask* mask, int mode, int replace);
int Clear_Current_Mask();

/* 1 always; the result record tells success (all zero after a failure). */
int Run_Mask_Request(int type, const MaskRequest* request, MaskResult* result);

int Equilibrium_Plane_For_Forces(SectionMask* mask, const double* forces, StrainPlane* out);
int Fibre_Strain_Request(SectionMask* mask, const StrainPlane* plane, MaskResult* result);
int Force_Request(SectionMask* mask, const double* forces, MaskResult* result);
int Load_Factor_Request(SectionMask* mask, const double* forces, MaskResult* result);
int Safety_Factor_Request(SectionMask* mask, const double* forces, const SafetySearchParams* params,
                          MaskResult* result);
int Safety_Factor_Request_Direct(SectionMask* mask, const double* forces, const SafetySearchParams* params,
                                 const double* centroid, MaskResult* result);
int Lever_Arm_Request(SectionMask* mask, const StrainPlane* plane, MaskResult* result);

int Sample_Section_States(SectionMask* mask, const StrainPlane* plane, MaskResult* result);
int Find_Extreme_Points(SectionMask* mask, const StrainPlane* plane, MaskResult* result);

#endif

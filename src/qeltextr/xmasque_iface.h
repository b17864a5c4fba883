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
   fibre, selector (1: the upper strain at the highest concrete fibre,
   FIBRE_HIGH_CONCRETE, else at the highest steel fibre).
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

/* A mask of the concrete outline (n > 2 corners y, z; a clone of concrete,
   null: "B25") and m bars as point groups (areas bar_area; a clone of
   steel, null: "BSt 500 SA"); owned by the caller. Null for missing arrays
   or a failed build. */
SectionMask* Build_Concrete_Section(int id, int n, const double* y, const double* z, int m, const double* bar_y,
                                    const double* bar_z, const double* bar_area, const StressStrainLine* concrete,
                                    const StressStrainLine* steel);

/* mode 1: the moments of a request refer to the centroid, 0: to the origin
   of the node coordinates. Neither releases a mask. */
int Set_Current_Mask(int unused1, int unused2, int unused3, SectionMask* mask, int mode, int replace);
/* Forgets the current mask (the caller still owns it). 1, 0 when none was
   set. */
int Clear_Current_Mask();

/* 1 always; the result record tells success (all zero after a failure). */
int Run_Mask_Request(int type, const MaskRequest* request, MaskResult* result);

/* The requests: 1 answered (fields of result filled), 0 failed or a null
   argument. forces[4] = (N, My, Mz, 0) about the origin. */
/* The equilibrium plane of the forces (with the fallback) into out. */
int Equilibrium_Plane_For_Forces(SectionMask* mask, const double* forces, StrainPlane* out);
/* The fields of the given plane: resultants, angle, neutral axis, strain,
   extremes, centroid and sample points. */
int Fibre_Strain_Request(SectionMask* mask, const StrainPlane* plane, MaskResult* result);
/* The equilibrium plane of the forces (beyond the limit strains by less
   than 20 %: the limit plane when it carries the forces within 0.5 %), with
   the fields of Fibre_Strain_Request. */
int Force_Request(SectionMask* mask, const double* forces, MaskResult* result);
/* The ultimate load factor of the forces and the fields of its limit plane
   (resultants divided by it). */
int Load_Factor_Request(SectionMask* mask, const double* forces, MaskResult* result);
/* The group factor at which the forces reach the required safety: the
   direct estimate first, else the search (its forces kept); load factor,
   group factor and the plane's fields. */
int Safety_Factor_Request(SectionMask* mask, const double* forces, const SafetySearchParams* params,
                          MaskResult* result);
/* The one-step estimate t = t_min gamma / lambda(t_min) (gamma from the
   strains when below 0.0001); 0 also when the concrete area or the
   parameters are too small or lambda(t_min) / gamma <= 1. centroid is not
   read. */
int Safety_Factor_Request_Direct(SectionMask* mask, const double* forces, const SafetySearchParams* params,
                                 const double* centroid, MaskResult* result);
/* Tension and compression resultants with their points, lever arm, depth
   of the compression zone and effective depth of the plane (see
   MaskResult). */
int Lever_Arm_Request(SectionMask* mask, const StrainPlane* plane, MaskResult* result);

/* Strain and stress of the plane at every sample point of the groups (the
   points of point groups, edge starts of areas, a 32-gon of a circle, the
   ends of lines) into the result's arrays. 1, 0 for a null argument, a
   broken group or more than MASK_SAMPLE_POINTS points. */
int Sample_Section_States(SectionMask* mask, const StrainPlane* plane, MaskResult* result);
/* The most compressed point of the area and circle groups (y into scratch,
   z into extremes[0]) and the most stretched point of the point and line
   groups (extremes[1], extremes[2]); a side without its sign gives 0, 0.
   1, 0 as Sample_Section_States. */
int Find_Extreme_Points(SectionMask* mask, const StrainPlane* plane, MaskResult* result);

#endif

#ifndef STAHL_EC3_BOLTGROUP_H
#define STAHL_EC3_BOLTGROUP_H

/* Material factor epsilon and the distribution of a shear force and a
   torsional moment over a group of bolts. Lengths in mm, forces in N,
   moments in N·mm; the print list shows kN, kNm and cm². */

#include "stahl_ec3/textout.h"

/* epsilon = sqrt(235/f_y * E/210000) (EN 1993-1-1 Table 5.2); with a stream
   its derivation as running text without line end. f_y, E in N/mm². */
double Compute_Epsilon(double f_y, double E, PrintStream* stream);

/* Reference point of the moments of inertia. */
enum { BOLT_REF_CENTROID = 0, BOLT_REF_ORIGIN = 1, BOLT_REF_GIVEN = 2 };

/* Geometric values of a bolt group (weights null: every bolt counts 1);
   every out argument may be null. */
void Bolt_Group_Values(int n, const double y[], const double z[], const double weights[],
                       double* y_s, double* z_s, double* A, double* S_z, double* S_y, double* I_p,
                       int reference_mode, double reference_y, double reference_z);

/* Force on bolt `bolt_index` (from 0), or with index -1 (or a null T_y/T_z)
   the largest bolt force of the group, under V_y, V_z acting at (y_F, z_F)
   and M_x. Direction mode 0: the moment is taken in both directions with
   I_p; 1: only by the z components, with S_y; 2: only by the y components,
   with S_z. */
double Bolt_Group_Eccentric_Load(int n, const double y[], const double z[], const double weights[],
                                 double V_y, double V_z, double M_x, double y_F, double z_F,
                                 int bolt_index, int direction_mode, double* T_y, double* T_z,
                                 double* residual_moment, PrintStream* stream, int detail);

#endif

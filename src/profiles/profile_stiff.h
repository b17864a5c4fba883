/* Stiffened plates of the centre-line model: shared by the model builder
   and the stiffener module. */
#ifndef PROFILES_PROFILE_STIFF_H
#define PROFILES_PROFILE_STIFF_H

#include "profiles/profile.h"

/* Builds the model of a flat bar, double-T, rectangular hollow section or
   box with its plates divided at stiffeners and openings, and gives the
   stress points their lines. 1 built, 0 another type (not touched). Radii
   in mm as Build_Profile_Dwqb_Model has them. */
int  Build_Stiffened_Dwqb_Model(const ProfileRecord* p, double c_o, double c_u, double c2o,
                                double c2u, const StiffenerGroup* stiffeners,
                                const OpeningGroup* openings, int point_count,
                                ProfileStressPoint* points);
/* Stress points of the undivided models (angle, channel, tee, Z, round
   bar and tube) after the plain builder has run. */
void Assign_Plain_Stress_Points(const ProfileRecord* p, int mirror, int point_count,
                                ProfileStressPoint* points);

#endif

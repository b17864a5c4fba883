#ifndef SKETCHES_COLWEB_SECTION_H
#define SKETCHES_COLWEB_SECTION_H

/* The column of the column-web pictures (components 1-3). */

#include "material/steel_material.h"
#include "profiles/profile.h"

/* The column's profile when it comes from one, else a rolled I section of
   height h, web t_w, flanges b_f x t_f and root radius r, computed. */
void Column_Web_Section(const ProfileRecord* profile, int from_profile, double h, double t_w, double b_f, double t_f,
                        double r, const SteelMaterial* material, ProfileRecord* p);

/* Weld leg of the web plates: √2 a_s for a fillet weld, 0 for a butt weld. */
double Column_Web_Plate_Weld_Leg(double a_s, double t_s);

#endif

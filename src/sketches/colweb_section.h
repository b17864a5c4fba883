#ifndef SKETCHES_COLWEB_SECTION_H
#define SKETCHES_COLWEB_SECTION_H

/* The column of the column-web pictures (components 1-3). */

#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/textout.h"

/* The column's profile when it comes from one, else a rolled I section of
   height h, web t_w, flanges b_f x t_f and root radius r, computed. */
void Column_Web_Section(const ProfileRecord* profile, int profile_flag, double h, double t_w, double b_f, double t_f,
                        double r, const SteelMaterial* material, ProfileRecord* p);

/* View 1 of the column-web pictures: the section standing with its first
   flange on (x, y), filled blue with black outline, with the web plates
   (their fillet throat a_s only when they are fillet-welded) and the
   stiffeners beside the web. */
void Plot_Column_Web_Section(ProfileRecord* section, PrintStream* s, double u, double x, double y, int n_plates,
                             SteelPlate* web_plate, double a_s, int stiffeners, SteelPlate* stiffener, double snipe);

/* Weld leg of the web plates: √2 a_s for a fillet weld, 0 for a butt weld. */
double Column_Web_Plate_Weld_Leg(double a_s, double t_s);

#endif

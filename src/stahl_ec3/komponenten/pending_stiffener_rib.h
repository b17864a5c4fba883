#ifndef STAHL_EC3_KOMPONENTEN_PENDING_STIFFENER_RIB_H
#define STAHL_EC3_KOMPONENTEN_PENDING_STIFFENER_RIB_H

/* TEMPORARY declaration of the stiffener rib check until it is on main;
   remove together with pending_stiffener_rib.cpp. Named apart from the
   real check so that both can stand in the library at once. */

#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/textout.h"

enum { RIB_TENSION = 1 };
enum { RIB_SECTIONS_BOTH = 1 };
enum { RIB_WELD_SIMPLIFIED_QUIET = -1 };

int Pending_Check_Stiffener_Rib(const ProfileRecord* profile, int rib_kind, int sections, int weld_method, double F,
                        int n, const SteelPlate* rib, double r_st, double a_flange, double a_web,
                        double contact_share, double f_u_fm, double gamma_M0, double gamma_M2, double* U,
                        double* web_share, PrintStream* s, int detail);

#endif

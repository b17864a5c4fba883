#ifndef STAHL_EC3_KOMPONENTEN_STIFFENER_RIB_H
#define STAHL_EC3_KOMPONENTEN_STIFFENER_RIB_H

/* Transverse stiffener ribs welded into a column between its flanges: the
   ribs take the force F from the column flange; each rib is checked as a
   plate at the flange and at the web and its welds to the flange and to the
   web are checked. mm, N, N/mm². */

#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/textout.h"

/* Rib kinds. */
enum {
    RIB_COMPRESSION_CONTACT = 0,    /* compression rib, part of the stress by contact */
    RIB_TENSION = 1,
    RIB_COMPRESSION = 2,
    RIB_COMPRESSION_AT_BEAM = 3     /* compression rib at a beam ("an der Stütze", "am Träger") */
};

/* Which cross-sections of the rib are checked. */
enum { RIB_SECTIONS_BOTH = 1, RIB_SECTION_FLANGE = 2, RIB_SECTION_WEB = 3 };

/* Weld methods: 1 directional, 0 simplified, -1 simplified without the
   line that names the method. */
enum { RIB_WELD_DIRECTIONAL = 1, RIB_WELD_SIMPLIFIED = 0, RIB_WELD_SIMPLIFIED_QUIET = -1 };

/* Checks n ribs sharing the force F (N). r_st: corner cut (0: from the
   profile's fillet or weld, below -0.001: none); a_flange, a_web: weld
   throats (not given, Weld_Check_Runs: that weld is not checked); contact_share: share of
   the stress transferred by contact (compression ribs of kind 0); f_u_fm:
   filler-metal strength for the directional method in the 2025 edition.
   *U receives the largest utilisation, *web_share (when given) the part of
   F carried by the web. 0 when every check ran, 1 when one failed to run or
   compression ribs are of class 4. */
int Check_Stiffener_Rib(const ProfileRecord* profile, int rib_kind, int sections, int weld_method, double F,
                        int n, const SteelPlate* rib, double r_st, double a_flange, double a_web,
                        double contact_share, double f_u_fm, double gamma_M0, double gamma_M2, double* U,
                        double* web_share, PrintStream* s, int detail);

#endif

#ifndef STAHL_EC3_KOMPONENTEN_BRACKET_H
#define STAHL_EC3_KOMPONENTEN_BRACKET_H

/* A bracket plate welded to the flange of a profile and, optionally, to its
   web, under a force in the plate's plane: its cross-section as a plate in
   tension or compression and its welds to the flange and to the web. mm, N,
   N/mm². */

#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/textout.h"

/* Load cases of the bracket's cross-section. */
enum { BRACKET_TENSION = 0, BRACKET_COMPRESSION = 1 };

/* Weld methods: 1 directional, any other value simplified. */
enum { BRACKET_WELD_DIRECTIONAL = 1 };

/* Checks the bracket under the force F (N). butt: the flange welds are
   full-penetration butt welds, else a fillet weld on each side; a_flange,
   a_web: weld throats (not given, Weld_Check_Runs: that weld is not
   checked); f_u_fm:
   filler-metal strength for the directional method in the 2025 edition.
   *U receives the largest utilisation. 0 when every check ran, 1 when one
   failed to run. */
int Check_Bracket(const ProfileRecord* profile, int load_case, int weld_method, double F, const SteelPlate* bracket,
                  int butt, double a_flange, double a_web, double f_u_fm, double gamma_M0, double gamma_M2, double* U,
                  PrintStream* s, int detail);

#endif

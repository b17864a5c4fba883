#ifndef STAHL_EC3_KOMPONENTEN_PENDING_PROFILE_DEFAULTS_H
#define STAHL_EC3_KOMPONENTEN_PENDING_PROFILE_DEFAULTS_H

/* TEMPORARY declarations of two profile operations that the angle of
   components 12 and 19 needs until the profile subsystem provides them:
   the default angle L 120 X 10 and the profile's line of the input
   protocol. Remove together with pending_profile_defaults.cpp. */

#include <cstdio>

#include "profiles/profile.h"

typedef FILE PrintStream;

int Profile_Default_L120x10(ProfileRecord* p);
void Profile_Print(const ProfileRecord* p, PrintStream* stream, int long_form, int values, int flags);

#endif

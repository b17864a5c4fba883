#ifndef STAHL_EC3_KOMPONENTEN_PENDING_PROFILE_DEFAULTS_H
#define STAHL_EC3_KOMPONENTEN_PENDING_PROFILE_DEFAULTS_H

/* Transitional: the default profiles and the profile print are declared in
   profiles/profile.h; components written against the interim header keep
   compiling until they include that one. */
#include "profiles/profile.h"

#endif

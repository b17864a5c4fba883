/* The profile section routine's cache and its stress and compression-part
   tables, which the thin-walled engine fills. */
#ifndef PROFILES_PROFILE_CACHE_H
#define PROFILES_PROFILE_CACHE_H

#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_cache.h"

/* Key kind of an invalidated cached section key. */
const int PROFILE_KEY_INVALID = 99999;

/* PROFILE_STRESS_TABLE, PROFILE_COMPRESSION_PARTS, Invalidate_Profile_Cache:
   qeltextr/dwqb_cache.h */
void Note_Profile_Cache_Invalidated();

/* Kind of the cached key and the number of invalidations (for tests). */
int Profile_Cache_Key_Kind();
int Profile_Cache_Invalidations();

#endif

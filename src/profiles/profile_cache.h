/* The profile section routine's cache and its stress and compression-part
   tables, which the thin-walled engine fills. */
#ifndef PROFILES_PROFILE_CACHE_H
#define PROFILES_PROFILE_CACHE_H

#include "qeltextr/dwqb.h"

/* Key kind of an invalidated cached section key. */
const int PROFILE_KEY_INVALID = 99999;

extern LineStressTable PROFILE_STRESS_TABLE;
extern CompressionPartTable PROFILE_COMPRESSION_PARTS;

/* Marks the cached section key invalid, so that the next request builds
   and computes its model again (the section routine keeps the key). */
void Invalidate_Profile_Cache();
void Note_Profile_Cache_Invalidated();

/* Kind of the cached key and the number of invalidations (for tests). */
int Profile_Cache_Key_Kind();
int Profile_Cache_Invalidations();

#endif

/* What the thin-walled engine writes into the profile section routine's
   cache: its stress and compression-part tables, and the mark that the
   cached section is stale after a new computation. Defined with the cache
   in profiles/profile_cache.cpp. */
#ifndef QELTEXTR_DWQB_CACHE_H
#define QELTEXTR_DWQB_CACHE_H

#include "qeltextr/dwqb.h"

extern LineStressTable PROFILE_STRESS_TABLE;
extern CompressionPartTable PROFILE_COMPRESSION_PARTS;

/* Marks the cached section key invalid, so that the next request builds
   and computes its model again (the section routine keeps the key). */
void Invalidate_Profile_Cache();

#endif

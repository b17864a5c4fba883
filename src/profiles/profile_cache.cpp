/*
 * Defines the shared profile tables and counts cache invalidations in a file-local, never reset
 * counter.
 */
#include "profiles/profile_cache.h"

LineStressTable PROFILE_STRESS_TABLE;
CompressionPartTable PROFILE_COMPRESSION_PARTS;

static int INVALIDATIONS = 0;

void Note_Profile_Cache_Invalidated()
{
    INVALIDATIONS++;
}

int Profile_Cache_Invalidations()
{
    return INVALIDATIONS;
}

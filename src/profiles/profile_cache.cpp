#include "profiles/profile_cache.h"

LineStressTable PROFILE_STRESS_TABLE;
CompressionPartTable PROFILE_COMPRESSION_PARTS;

static int CACHED_KEY_KIND = PROFILE_KEY_INVALID;
static int INVALIDATIONS = 0;

void Invalidate_Profile_Cache()
{
    CACHED_KEY_KIND = PROFILE_KEY_INVALID;
    INVALIDATIONS++;
}

int Profile_Cache_Key_Kind()
{
    return CACHED_KEY_KIND;
}

int Profile_Cache_Invalidations()
{
    return INVALIDATIONS;
}

/* The generated properties (stored roads, options left, one result) run
   every input they generate in the plain build. The sanitizer build, some
   times slower per run, takes every n-th input (STAHL_PROPERTY_STRIDE, set
   by the build for its tests), at an offset that turns with the sample, so
   that the samples sharing a block share out its values. */
#ifndef TESTS_SUPPORT_PROPERTY_SHARE_H
#define TESTS_SUPPORT_PROPERTY_SHARE_H

#include <cstddef>
#include <cstdlib>

inline size_t Property_Stride()
{
    const char* s = getenv("STAHL_PROPERTY_STRIDE");
    const long n = s ? atol(s) : 1;
    return n > 1 && n < 1000 ? (size_t)n : 1;
}

/* 1 when the input at index (of the sample's inputs) runs in this build. */
inline bool Property_Takes(size_t index, int icon)
{
    const size_t n = Property_Stride();
    return index % n == (size_t)icon % n;
}

#endif

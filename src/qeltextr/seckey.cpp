/*
 * Compares, copies and frees section keys, each owning a buffer for its variable data. A copy
 * reuses the destination's buffer when it is large enough, so a destination must start with null
 * data or hold an earlier key. Comparison is bytewise, which gives a consistent order but not a
 * numeric one.
 */
#include "qeltextr/seckey.h"

#include "qeltextr/dwqb.h"

#include <cstring>

static const char* const SOURCE = "c:/src/qeltextr/dwqb.c";

int Compare_Section_Keys(const SectionKey* a, const SectionKey* b)
{
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    /* description and len compare as one byte block, as the record holds them */
    int c = std::memcmp(&a->desc, &b->desc, sizeof a->desc);
    if (c != 0)
        return c;
    c = std::memcmp(&a->len, &b->len, sizeof a->len);
    if (c != 0 || a->len <= 0)
        return c;
    if (!a->data || !b->data)
        return (a->data ? 1 : 0) - (b->data ? 1 : 0);
    return std::memcmp(a->data, b->data, (size_t)a->len);
}

int Copy_Section_Key(SectionKey* dst, const SectionKey* src)
{
    if (!dst || !src)
        return 0;
    dst->desc = src->desc;
    dst->len = src->len;
    if (src->len > 0) {
        if (dst->cap < src->len || !dst->data) {
            // The result is checked before it replaces dst->data, so pointer and cap still match
            // after a failure.
            void* p = Dwqb_Realloc(SOURCE, __LINE__, dst->data, (size_t)src->len);
            if (!p) {
                dst->len = 0;
                return 0;
            }
            dst->data = (char*)p;
            dst->cap = src->len;
        }
        if (src->data)
            std::memcpy(dst->data, src->data, (size_t)src->len);
        else
            std::memset(dst->data, 0, (size_t)src->len);
    }
    return 1;
}

void Free_Section_Key(SectionKey* key)
{
    if (!key)
        return;
    if (key->data)
        Dwqb_Free(SOURCE, __LINE__, key->data);
    // Clearing the pointer makes a second call harmless.
    key->data = nullptr;
    key->cap = 0;
}

/* Section key: identifies a profile request of the profile section routine,
   so that a repeated request reuses its cached result. */
#ifndef QELTEXTR_SECKEY_H
#define QELTEXTR_SECKEY_H

#include <cstdint>

/* Fixed description block: the first value is the key kind (99999 marks an
   invalidated key), the rest the profile routine's description. Build it
   from a value-initialised record so that every unset byte is zero. */
struct SectionKeyDescription {
    int32_t kind;
    int32_t type;
    double dims[16];
    char names[4][32];
};

struct SectionKey {
    SectionKeyDescription desc;
    int32_t len;               /* bytes of variable data, 0 for none */
    int32_t cap;               /* capacity of the data buffer */
    char* data;                /* owned by the key */
};

/* 0 when equal; a null key sorts before a non-null one. */
int Compare_Section_Keys(const SectionKey* a, const SectionKey* b);

/* 1, or 0 for a null key or no memory (dst's len is then 0). */
int Copy_Section_Key(SectionKey* dst, const SectionKey* src);

/* Frees the key's data (len stays; cap 0); the record itself is the
   caller's. */
void Free_Section_Key(SectionKey* key);

#endif

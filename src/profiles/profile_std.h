/* Centre-line models of the standard profile shapes in the thin-walled
   engine (cm), with the compression parts of their listed lines. */
#ifndef PROFILES_PROFILE_STD_H
#define PROFILES_PROFILE_STD_H

/* Compression-part kinds of a listed line. */
enum {
    CP_FREE_AT_START = 0,       /* outstand, free edge at the start node */
    CP_FREE_AT_END = 1,
    CP_INTERNAL = 2,
    CP_CIRCULAR = -1
};

/* values: K0..K7 (a table profile's first table values, K25 its radius).
   The shape follows the table type of the name for a table record, else
   the name's letters; an unknown shape leaves the model empty. The
   listed flag is set to 1 (the parts are listed here). 0. */
int Build_Standard_Profile_Model(int record_no, const char* name, const float* values, int* listed);

#endif

#ifndef NAD_NAD_EC5_H
#define NAD_NAD_EC5_H
/* EN 1995 block of the national annex. No check of this module reads it; until
   its values are carried it is a placeholder that set-up clears. */

struct NadEc5Params {
    int na_de_flag;
    int version;
};

void Init_NAD_EC5_Params(NadEc5Params* block);

#endif

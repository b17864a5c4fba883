#ifndef NAD_NAD_EC6_H
#define NAD_NAD_EC6_H
/* EN 1996 block of the national annex. No check of this module reads it; until
   its values are carried it is a placeholder that set-up clears. */

struct NadEc6Params {
    int na_de_flag;
    int version;
};

void Init_NAD_EC6_Params(NadEc6Params* block);

#endif

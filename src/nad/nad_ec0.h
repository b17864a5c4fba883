#ifndef NAD_NAD_EC0_H
#define NAD_NAD_EC0_H
/* EN 1990 block of the national annex. No check of this module reads it; until
   its values are carried it is a placeholder that set-up clears. */

struct NadEc0Params {
    int na_de_flag;
    int version;
};

void Init_NAD_EC0_Params(NadEc0Params* block);

#endif

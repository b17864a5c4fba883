/* The steel's own German rules (β_w of the high grades) off for one scope:
   the annex parameters' switch, apart from the annex record's. */
#ifndef TESTS_STAHL_EC3_KOMPONENTEN_STEEL_RULES_OFF_H
#define TESTS_STAHL_EC3_KOMPONENTEN_STEEL_RULES_OFF_H

#include "nad/nad.h"

struct SteelRulesOff {
    int kept = Get_NAD_EC3_Params()->na_de_flag;
    SteelRulesOff() { Get_NAD_EC3_Params()->na_de_flag = 0; }
    ~SteelRulesOff() { Get_NAD_EC3_Params()->na_de_flag = kept; }
};

#endif

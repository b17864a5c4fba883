/* The quantities of the three design values of a load combination per
   component: the load table's headings name them, the load list of the
   print list labels the values with them. Each column bears the symbol of
   what the check compares it with: a component that takes one force
   compares every value with its one resistance, so its three columns bear
   the same symbol. Bolts in shear take a shear and a tension force only:
   their third column, which they do not take (the check says that it is
   not checked), bears the third force's own symbol, F_3,Ed, as the weld's
   columns are numbered: headed F_t,Ed like the second it would pass for
   the tension the interaction takes.

   Plain data without dependencies: the bitmap program includes it too. */
#ifndef STAHL_EC3_LOAD_COLUMNS_H
#define STAHL_EC3_LOAD_COLUMNS_H

#include "stahl_ec3/component_order.h"

/* A value column's quantity: the symbol and its subscript, e.g. "F", "t,Ed". */
struct LoadColumnHeading {
    const char* symbol;
    const char* index;
};

struct LoadColumnRow {
    int component;
    LoadColumnHeading heading[3];
};

/* The columns of component 0, which has none of its own. */
constexpr LoadColumnRow NO_LOAD_COLUMNS = {0, {{"F", "Ed"}, {"F", "Ed"}, {"F", "Ed"}}};

constexpr LoadColumnRow LOAD_COLUMNS[] = {
    {1, {{"V", "c,w,Ed"}, {"V", "c,w,Ed"}, {"V", "c,w,Ed"}}},
    {2, {{"F", "c,wc,Ed"}, {"F", "c,wc,Ed"}, {"F", "c,wc,Ed"}}},
    {3, {{"F", "t,wc,Ed"}, {"F", "t,wc,Ed"}, {"F", "t,wc,Ed"}}},
    {4, {{"F", "fc,Ed"}, {"F", "fc,Ed"}, {"F", "fc,Ed"}}},
    {5, {{"F", "ep,Ed"}, {"F", "ep,Ed"}, {"F", "ep,Ed"}}},
    {6, {{"F", "a,Ed"}, {"F", "a,Ed"}, {"F", "a,Ed"}}},
    {7, {{"F", "c,f,Ed"}, {"F", "c,f,Ed"}, {"F", "c,f,Ed"}}},
    {8, {{"F", "t,wb,Ed"}, {"F", "t,wb,Ed"}, {"F", "t,wb,Ed"}}},
    /* tension, compression, shear of the plate */
    {9, {{"F", "t,Ed"}, {"F", "c,Ed"}, {"V", "p,Ed"}}},
    {10, {{"F", "t,Ed"}, {"F", "t,Ed"}, {"F", "t,Ed"}}},
    /* shear and tension per bolt; the third a force not taken */
    {11, {{"F", "v,Ed"}, {"F", "t,Ed"}, {"F", "3,Ed"}}},
    {12, {{"F", "b,Ed"}, {"F", "b,Ed"}, {"F", "b,Ed"}}},
    /* the weld forces of the directional method; the first is F_w,Ed of
       the simplified one */
    {19, {{"F", "1,w,Ed"}, {"F", "2,w,Ed"}, {"F", "3,w,Ed"}}},
    {20, {{"F", "c,v,Ed"}, {"F", "c,v,Ed"}, {"F", "c,v,Ed"}}},
    {15, {{"F", "c,e,Ed"}, {"F", "c,e,Ed"}, {"F", "c,e,Ed"}}},
};
static_assert(Rows_In_Icon_Order(LOAD_COLUMNS), "LOAD_COLUMNS must hold one row per component in icon order");

/* The weld's first column in the simplified method, F_w,Ed. */
constexpr LoadColumnHeading WELD_SIMPLIFIED_LOAD = {"F", "w,Ed"};

/* The three columns of the component; those of component 0 for 0 and any
   number outside the table. */
constexpr const LoadColumnHeading* Load_Column_Headings(int component)
{
    for (const LoadColumnRow& c : LOAD_COLUMNS)
        if (c.component == component)
            return c.heading;
    return NO_LOAD_COLUMNS.heading;
}

#endif

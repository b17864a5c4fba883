#ifndef STAHL_EC3_DESIGN_REALS_H
#define STAHL_EC3_DESIGN_REALS_H

/* The reals of the component records whose 0 or small value is a value of
   the design, not one left out, each with its kind. Every other real whose
   0, or a value at a "not given" bound, leaves a term or a check out is
   said where the check reads it; these are computed as typed. */

#include "stahl_ec3/job.h"

enum DesignRealKind {
    DESIGN_REAL_ACTION,         /* an action: a smaller one lowers U as it should */
    DESIGN_REAL_ZERO,           /* a geometry or parameter whose 0 the design offers */
    DESIGN_REAL_SMALL,          /* refused at 0; any value above it is computed as given */
};

struct DesignReal {
    int component;
    const char* name;
    DesignRealKind kind;
    const double* (*at)(const JobRecord* job);  /* the first value */
    int count;                  /* values from there on (a table of rows) */
};

/* The declared real of the component's record that value points at, or
   null for a real the table does not name. */
const DesignReal* Design_Real_At(const JobRecord* job, int component, const double* value);

/* The table, for whoever walks it. */
const DesignReal* Design_Reals(int* count);

#endif

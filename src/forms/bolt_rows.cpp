#include "forms/bolt_rows.h"

void Clamp_One_To_Twenty(double* value)
{
    if (!value)
        return;
    /* a value that is no number counts as below 1: truncated to a row
       count it would have no defined value */
    if (!(*value >= 1.0))
        *value = 1.0;
    else if (*value > 20.0)
        *value = 20.0;
}

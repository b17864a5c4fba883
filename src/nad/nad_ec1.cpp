/* EN 1991 tables: placeholder, no table file is read. */
#include "nad/nad_ec1.h"

int Init_NAD_EC1_Tables(NadEc1Tables* tables)
{
    (void)tables;
    return 0;
}

void Load_NAD_EC1_Standard_Values(NadEc1Tables* tables)
{
    (void)tables;
}

#ifndef NAD_NAD_EC1_H
#define NAD_NAD_EC1_H
/* EN 1991 wind and snow load tables of the national annex. No check of this
   module reads them; until they are carried this is a placeholder. */

struct NadEc1Tables {
    int data_values;
};

int  Init_NAD_EC1_Tables(NadEc1Tables* tables);
void Load_NAD_EC1_Standard_Values(NadEc1Tables* tables);

#endif

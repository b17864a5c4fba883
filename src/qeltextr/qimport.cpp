#include "qeltextr/qimport.h"

#include "qeltextr/dwqb.h"

static int EXCHANGE_ENABLED = 0;

void Enable_Section_Import()
{
    EXCHANGE_ENABLED = 1;
    Dwqb_Set_Full_Mode(1);
}

int Section_Import_Enabled()
{
    return EXCHANGE_ENABLED;
}

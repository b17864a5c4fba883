/* EN 1999-1-1 block: compiled-in values. */
#include "nad/nad_ec9.h"

NadEc9Params* Init_NAD_EC9_Params(NadEc9Params* b)
{
    if (!b)
        return nullptr;
    b->na_de_flag = 0;
    b->version = 5;
    b->gamma_M0 = 1.1;
    b->gamma_M1 = 1.1;
    b->gamma_M2 = 1.25;
    b->gamma_Mp = 1.25;
    b->gamma_Mw = 1.25;
    b->gamma_Ms_ser = 1.1;
    b->gamma_Ms_ult = 1.25;
    b->gamma_Ma = 3.0;
    b->gamma_Mp_ser = 1.0;
    b->C = 1.2;
    return b;
}

NadEc9Params* Init_NAD_EC9_Params_NA_DE(NadEc9Params* b)
{
    if (!Init_NAD_EC9_Params(b))
        return nullptr;
    b->na_de_flag = 1;
    return b;
}

void Set_NAD_EC9_NA_DE_Flag(NadEc9Params* b, int flag)
{
    if (b)
        b->na_de_flag = flag;
}

#ifndef NAD_NAD_EC9_H
#define NAD_NAD_EC9_H
/* EN 1999-1-1 (aluminium) block of the national annex. */

struct NadEc9Params {
    int    na_de_flag;
    int    version;
    double gamma_M0;        /* 6.1.3(1) cross-sections */
    double gamma_M1;        /* 6.1.3(1) members, instability */
    double gamma_M2;        /* 6.1.3(1) fracture in tension */
    double gamma_Mp;        /* 8.1.1(2) pin connections */
    double gamma_Mw;        /* welded connections */
    double gamma_Ms_ser;    /* sliding, serviceability */
    double gamma_Ms_ult;    /* sliding, ultimate */
    double gamma_Ma;        /* adhesive bonded connections */
    double gamma_Mp_ser;    /* pins, serviceability */
    double C;               /* constant of equation 6.15 */
};

NadEc9Params* Init_NAD_EC9_Params(NadEc9Params* block);
NadEc9Params* Init_NAD_EC9_Params_NA_DE(NadEc9Params* block);
void Set_NAD_EC9_NA_DE_Flag(NadEc9Params* block, int flag);

#endif

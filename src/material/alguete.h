#ifndef MATERIAL_ALGUETE_H
#define MATERIAL_ALGUETE_H
/* Aluminium alloys after EN 1999-1-1: 97 combinations of alloy, temper and
   thickness range, and a set of user alloys. Id: 0-96 a table entry (low 16
   bits), bit 0x8000 a user alloy with its number in bits 0-14. */

enum {
    ALUMINIUM_USER = 0x8000,
    ALUMINIUM_ALLOY_COUNT = 97
};

struct AluminiumAlloy {
    int         id;
    const char* name;
    const char* alloy;
    const char* temper;
    double      t_min, t_max;       /* mm */
    double      E;
    double      G;
    double      nu;
    double      alpha_T;            /* 1/K */
    double      f_o;                /* 0.2% proof strength */
    double      f_u;
    double      A;                  /* minimum elongation, % */
    double      f_o_haz, f_u_haz;   /* heat-affected zone */
    double      rho_o_haz, rho_u_haz;
    const char* buckling_class;     /* "A" or "B" */
    double      n_p;                /* Ramberg-Osgood exponent */
};

const AluminiumAlloy* Get_Aluminium_Alloy_Entry(int id);
const AluminiumAlloy* Get_Default_Aluminium_Alloy();
const char* Get_Aluminium_Alloy_Name(int id);
const char* Get_Aluminium_Alloy(int id);
const char* Get_Aluminium_Temper(int id);
double Get_Aluminium_T_Min(int id);
double Get_Aluminium_T_Max(int id);
double Get_Aluminium_Fo(int id);
double Get_Aluminium_Fu(int id);
double Get_Aluminium_E(int id, double* G);
int  Is_Aluminium_Buckling_Class_B(int id);
int  Add_User_Aluminium_Alloy(const AluminiumAlloy* alloy);
int  Remove_User_Aluminium_Alloy(int id);
void Clear_User_Aluminium_Alloys();
int  Get_User_Aluminium_Alloy_Count();
const AluminiumAlloy* Get_User_Aluminium_Alloy(int position);

#endif

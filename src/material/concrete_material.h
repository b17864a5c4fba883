#ifndef MATERIAL_CONCRETE_MATERIAL_H
#define MATERIAL_CONCRETE_MATERIAL_H
/* A SteelMaterial used as concrete, where a plate rests on concrete or an
   anchor bolt is set in it: grade_index is the concrete class, f_y in use
   is f_ck, E is E_cm, the designation is the class name (one blank with the
   user's f_ck). */
#include "material/steel_material.h"

/* Class 7 " C20/25" after EN 1992-1-1 with normal-weight concrete. */
void Init_Concrete_Material(SteelMaterial* concrete);
/* f_ck, E_cm and the designation from the class; with user values only
   the designation (one blank). */
void Set_Concrete_From_Class(SteelMaterial* concrete);

#endif

#ifndef MATERIAL_CONCRETE_MATERIAL_H
#define MATERIAL_CONCRETE_MATERIAL_H
/* A SteelMaterial used as concrete, where a plate rests on concrete or an
   anchor bolt is set in it: grade_index is the concrete class, f_y in use
   is f_ck, E is E_cm, the designation is the class name (one blank with the
   user's f_ck). */
#include "material/steel_material.h"

/* The kind of a material used as concrete: none of the steel and aluminium
   kinds, so that the material check (also after a read) leaves its f_ck and
   E_cm as they are instead of taking a steel grade's strengths. */
enum { MATERIAL_KIND_CONCRETE = 3 };

/* Class 7 " C20/25" after EN 1992-1-1 with normal-weight concrete; every
   other field as Init_Steel_Material leaves it, the kind concrete. */
void Init_Concrete_Material(SteelMaterial* concrete);
/* f_ck, E_cm and the designation from the class; with user values only
   the designation (one blank). */
void Set_Concrete_From_Class(SteelMaterial* concrete);

/* Input lines of the concrete in a form's view area from *y on: the class
   list with "Vorgabe", and with user values the line of f_ck; *y is
   advanced by one line step s per line. w is the offset of the value
   column; enable 1 enabled, 0 disabled. The two ints before it are not
   read. */
void Concrete_Sub_Form(SteelMaterial* concrete, int view, int x, int* y, int w, int s, int unused_1,
                       int unused_2, int enable);

#endif

/* Concrete of plates and anchors, held in a SteelMaterial. */
#include "material/concrete_material.h"
#include "material/concrete.h"

#include <cstdio>

enum { CONCRETE_DEFAULT_CLASS = 7 };   /* C20/25 */

/* normal-weight concrete, kg/m³ */
static const double CONCRETE_DENSITY = 2200.0;

void Set_Concrete_From_Class(SteelMaterial* concrete)
{
    if (!concrete)
        return;
    if (concrete->user_values) {
        snprintf(concrete->designation, sizeof concrete->designation, " ");
        return;
    }
    const int cls = concrete->grade_index;
    concrete->f_y = Get_Concrete_Fck(CONCRETE_CODE_EN1992_1, cls);
    concrete->E = Get_Concrete_Ecm(CONCRETE_CODE_EN1992_1, cls, concrete->f_y, CONCRETE_DENSITY, nullptr);
    snprintf(concrete->designation, sizeof concrete->designation, "%s", Get_Concrete_Class_Name(cls));
}

/* The whole record first: its file block holds every field, and a field
   left from the memory it lies in could not be read back. */
void Init_Concrete_Material(SteelMaterial* concrete)
{
    if (!concrete)
        return;
    Init_Steel_Material(concrete);
    concrete->kind = MATERIAL_KIND_CONCRETE;
    concrete->user_values = 0;
    concrete->grade_index = CONCRETE_DEFAULT_CLASS;
    Set_Concrete_From_Class(concrete);
}

/*
 * Declares a steel material, a plate built on it and the functions that work on both, with macros
 * that turn each plain name into a prefixed one before the compiler sees it. Callers initialise a
 * record, set a grade or their own values, and check it for a thickness before they use f_y and
 * f_u.
 */
#ifndef FASTENERS_PENDING_MATERIAL_H
#define FASTENERS_PENDING_MATERIAL_H
/* TEMPORARY stand-in of the materials (steel material, plate, partial
   factors) until the owner's headers are on main. Names are mapped to
   pending_ symbols, so nothing clashes with the owner's version. */
#include "fasteners/fastener_services.h"
#include "material/partial_factors.h"
#include <cstdio>

/* The macros act on every later use of these words in the including source, also inside headers
   included after this one. */
#define SteelMaterial PendingSteelMaterial
#define SteelPlate PendingSteelPlate
#define Init_Steel_Material Pending_Init_Steel_Material
#define Check_Steel_Material Pending_Check_Steel_Material
#define Copy_Steel_Material Pending_Copy_Steel_Material
#define Compare_Steel_Material Pending_Compare_Steel_Material
#define Write_Steel_Material Pending_Write_Steel_Material
#define Read_Steel_Material Pending_Read_Steel_Material
#define Print_Steel_Material Pending_Print_Steel_Material
#define Init_Steel_Plate Pending_Init_Steel_Plate
#define Check_Steel_Plate Pending_Check_Steel_Plate
#define Write_Steel_Plate Pending_Write_Steel_Plate
#define Read_Steel_Plate Pending_Read_Steel_Plate
#define Copy_Steel_Plate Pending_Copy_Steel_Plate
#define Get_Steel_Grade_Name Pending_Get_Steel_Grade_Name
#define Get_Grade_Fracture_Elongation Pending_Get_Grade_Fracture_Elongation
#define Is_Grade_S235 Pending_Is_Grade_S235
#define Is_Grade_S355 Pending_Is_Grade_S355
#define Is_High_Strength_Steel Pending_Is_High_Strength_Steel

/* Holds no pointers, so the memset in Init_Steel_Material and plain assignment are enough to clear
   and copy it. */
struct SteelMaterial {
    /* Selects the row of the grade table while user_values is 0. */
    int grade_index;
    char designation[26];
    int user_values;
    /* Pair 1 applies below 40.001 mm, pair 2 from there on. A table grade overwrites all three
       pairs at its check. */
    double f_y1, f_u1, f_y2, f_u2, f_y3, f_u3;
    double E;
    double beta_w;
    int buckling_class;
    int equivalent_grade;
    int kind;
    /* These belong to the thickness of the last check, so a changed thickness needs a new one. */
    double f_y, f_u;        /* in use */
    double G, nu, alpha_T;
};

struct SteelPlate {
    SteelMaterial material;
    /* The thickness t selects the material's strength range; b and l are only initialised, copied
       and stored here. */
    double t, b, l;
};

int Init_Steel_Material(SteelMaterial* m);
int Check_Steel_Material(SteelMaterial* m, double t, PrintStream* stream, int message_flag, const char* label);
void Copy_Steel_Material(const SteelMaterial* source, SteelMaterial* destination);
/* Returns 1 for equal, whereas the read and write functions return 0 for success. */
int Compare_Steel_Material(const SteelMaterial* a, const SteelMaterial* b);
int Write_Steel_Material(FILE* file, SteelMaterial* m);
int Read_Steel_Material(FILE* file, SteelMaterial* m);
void Print_Steel_Material(const SteelMaterial* m, PrintStream* stream, int flags, int parameter_line, const char* index);
int Init_Steel_Plate(SteelPlate* p);
int Check_Steel_Plate(SteelPlate* p, PrintStream* stream, int message_flag, int mask, const char* label);
int Write_Steel_Plate(FILE* file, SteelPlate* p);
int Read_Steel_Plate(FILE* file, SteelPlate* p);
void Copy_Steel_Plate(const SteelPlate* source, SteelPlate* destination);
const char* Get_Steel_Grade_Name(int user_values, int grade_index);
double Get_Grade_Fracture_Elongation(int user_values, int grade_index, int variant);
int Is_Grade_S235(int grade_index);
int Is_Grade_S355(int grade_index);
int Is_High_Strength_Steel(double f_y);

#endif

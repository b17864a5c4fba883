/* Section values of simple shapes without the thin-walled engine (cm). */
#ifndef PROFILES_PROFILE_SHAPES_H
#define PROFILES_PROFILE_SHAPES_H

enum {
    SIMPLE_RECTANGLE = 1,
    SIMPLE_TEE = 2,
    SIMPLE_DOUBLE_T = 3,
    SIMPLE_CIRCLE = 4,
    SIMPLE_METRE_VALUES = 99,
    SIMPLE_VALUE_COUNT = 17
};

/* Row of Calc_Simple_Section_Values: 0 A, 1 W_T, 2/3 W about y at z_max /
   z_min (negative), 4/5 W about z at y_max / y_min (negative), 6/7 shear
   moduli for V_z / V_y, 8 I_y, 9 I_z, 10 I_T, 11 y_s, 12 z_s, 13 y_min,
   14 y_max, 15 z_min, 16 z_max. */

/* Result of Calc_Standard_Shape_Values; bit 2 of `bits`: everything up to
   the section moduli, bit 4: the torsion constant. */
struct StandardShapeValues {
    int    bits;
    double width, height;
    double A, y_s, z_s;
    double I_T;
    double angle;               /* principal angle, radians */
    double I_1, I_2;
    double W_1_max, W_1_min, W_2_max, W_2_min;
    double further[2];
    double I_w;
};

/* Torsion constant (out) and torsion modulus (result) of a solid
   rectangle a x b by its series solution. */
double Calc_Rectangle_Torsion(double* I_T, double a, double b);
int    Calc_Simple_Section_Values(int kind, const double* input, double* row, int count);
/* Shapes 1-7 and 13 (f0 h, f1 b, f2 web s, f3 flange t; shape 13: h, t_fo,
   t_fu, s, b_fo, b_fu). 1 computed, else 0. */
int    Calc_Standard_Shape_Values(int shape, const float* f, int request, StandardShapeValues* out);

#endif

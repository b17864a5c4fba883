#ifndef MATERIAL_STEEL_GRADES_H
#define MATERIAL_STEEL_GRADES_H
/* The 48 standard steel grades with their strengths by thickness
   (EN 1993-1-1 Table 3.1, EN 10025, EN 10149, EN 1993-1-4) and the grade
   functions of the checks. Strengths in N/mm², thicknesses in mm. */

#include "base/edition.h"

enum {
    STEEL_GRADE_COUNT        = 48,
    FIRST_STAINLESS_GRADE    = 26,  /* 26-30 stainless steels */
    FIRST_HIGH_STRENGTH_GRADE = 31, /* 31-34 quenched and tempered */
    FIRST_FLAT_PRODUCT_GRADE = 35,  /* 35-47 flat products for cold forming */
    LIBRARY_NAME_SLOTS       = 12
};

struct SteelGradeRow {
    char   name[16];
    double f_y1, f_y2;      /* yield strength, band 1 and band 2 */
    double f_u1, f_u2;      /* tensile strength, band 1 and band 2 */
    double beta_w;          /* correlation factor of fillet welds */
};

extern const SteelGradeRow STEEL_GRADES[STEEL_GRADE_COUNT];
/* Values of EN 1993-1-8:2025 for rows 0-14. */
extern const SteelGradeRow STEEL_GRADES_2025[15];

/* f_y / f_u for the thickness; the fallback with user values or an index
   beyond the table. Reads the edition switch at every call. */
double Get_Grade_Fy(int user_values, unsigned grade, double fallback, double t);
double Get_Grade_Fu(int user_values, unsigned grade, double fallback, double t);

int Is_Grade_S235(int grade);
int Is_Grade_S275(int grade);
int Is_Grade_S355(int grade);
int Is_Grade_S420(int grade);
int Is_Grade_S460(int grade);
int Is_Grade_Weathering(int grade);
int Is_Grade_S500(int grade);
int Is_Grade_S550(int grade);
int Is_Grade_S620(int grade);
int Is_Grade_S690(int grade);
int Is_High_Strength_Steel(double strength);

/* Name without trailing blanks in the next buffer of a ring of ten. */
char* Get_Steel_Grade_Name(int user_values, unsigned grade);
/* The next buffer of the ring of ten 20-byte name buffers, emptied. */
char* Next_Grade_Name_Buffer();
double Get_Grade_Fracture_Elongation(int user_values, unsigned grade, int variant);
double Get_Grade_E(unsigned grade);
int Get_Library_Grade_Id(unsigned grade);
int Get_Grade_Of_Library_Id(int library_id);

extern char LIBRARY_GRADE_NAMES[LIBRARY_NAME_SLOTS][16];
void Fill_Library_Grade_Names();

/* f / (√3 γ) and f / γ. */
double Shear_Design_Strength(double f, double gamma);
double Design_Strength(double f, double gamma);

#endif

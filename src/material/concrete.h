#ifndef MATERIAL_CONCRETE_H
#define MATERIAL_CONCRETE_H
/* Concrete and reinforcement library: the compiled-in concrete classes and
   reinforcing-steel grades and their design properties after DIN 1045
   (B classes), DIN 1045-1, DIN-Fachbericht 102, ÖNORM B 4700 and
   EN 1992-1-1 / EN 1992-2, selected by a standard code.
   Strengths and moduli in N/mm², densities in kg/m³, strains in per mille
   (compression negative). A density below 2001 is lightweight concrete. */
#include "nad/nad_ec2.h"

/* Standard codes of the concrete formulas; a negative code takes the
   EN 1992 formulas without class tables. */
enum {
    CONCRETE_CODE_DIN1045 = 0,
    CONCRETE_CODE_DIN1045_1 = 1,
    CONCRETE_CODE_FACHBERICHT = 2,
    CONCRETE_CODE_ONORM = 3,
    CONCRETE_CODE_EN1992_1 = 4,
    CONCRETE_CODE_EN1992_2 = 21
};

enum {
    CONCRETE_CLASS_COUNT = 30,      /* 0-4 DIN 1045, 5-19 C classes, 20-29 Ö classes */
    CONCRETE_CLASS_FREE = 30,
    CLASS_FCK_COUNT = 24,
    REINFORCEMENT_GRADE_COUNT = 13,
    REINFORCEMENT_GRADE_FREE = 13
};

struct ConcreteClass {
    char name[12];
    double beta_WN;         /* DIN 1045 nominal cube strength (classes 0-4) */
    double f_ck;
    double beta_R;          /* DIN 1045 design compressive strength (classes 0-4) */
    double E_b;             /* DIN 1045 modulus (classes 0-4) */
    double E_onorm;         /* ÖNORM B 4700 modulus (classes 5-29) */
    double f_ctm_onorm;     /* ÖNORM B 4700 tensile strength (classes 5-29) */
    double n;
    double eps_c1, eps_cu1, eps_c2, eps_cu2, eps_c3, eps_cu3;
    double tau_d;           /* 0: 0.09 f_ck^(1/3) */
};

struct ReinforcementGrade {
    char name[16];
    double f_yk;
    double k;               /* f_tk / f_yk */
    double eps_uk;          /* per mille */
    double E_s;
    int ductility_B;
};

extern const ConcreteClass CONCRETE_CLASSES[CONCRETE_CLASS_COUNT];
extern const double CLASS_FCK_LIST[CLASS_FCK_COUNT];
extern const char* const LC_CLASS_NAMES[13];
extern const ReinforcementGrade REINFORCEMENT_GRADES[REINFORCEMENT_GRADE_COUNT];

double Get_Concrete_Fck(int code, int concrete_class);
/* Mean compressive strength; the one rule for the lightweight concrete of
   EN 1992-1-1 between f_ck 12 and 20 as well. */
double Get_Concrete_Fcm(int code, double f_ck, double density);
double Get_Concrete_Ecm(int code, int concrete_class, double f_ck, double density, double* E_c0);
double Get_Concrete_Ec0(int code, int concrete_class, double f_ck, double density);
double Get_Concrete_Ecm_Ratio(int code, double f_cm);
double Get_Concrete_Fctm(int code, int concrete_class, double f_ck, double density, double fallback);
double Get_Concrete_Scaled_Fctm(int code, int concrete_class, double f_ck, double density, double fallback);
double Get_Concrete_Exponent_n(int code, int concrete_class, double f_ck);
double Get_Concrete_Eps_c1(int code, int concrete_class, double f_ck, double density, double* eps_cu1);
double Get_Concrete_Eps_c2(int code, int concrete_class, double f_ck, double density, double* eps_cu2);
double Get_Concrete_Eps_c3(int code, int concrete_class, double f_ck, double density, double* eps_cu3);
double Get_Concrete_K_Factor(int code, double f_cm, double E_cm, double eps_c1);
double Get_Concrete_Tau_d(int concrete_class, double f_ck);
/* situation: 0 persistent and transient, 1 accidental, 2 rescale the given
   gamma_c, others 1.0. */
void Get_Concrete_Partial_Factors(int code, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                  const NadEc2Params* ec2);
double Get_Plain_Concrete_Gamma_c(int situation, double f_ck, double gamma_c_given);
int Find_Concrete_Fck_Position(double f_ck);
int Get_Old_Class_By_Strength(double beta_WN);
/* Names keep their leading blank; static buffer, overwritten by the next call. */
const char* Get_Concrete_Class_Name(int concrete_class);

double Get_Reinforcement_Fyk(int grade);
double Get_Reinforcement_Ftk(int grade, double f_yk, double* eps_uk);
double Get_Reinforcement_Es(int grade);
double Get_Reinforcement_Ductility_B(int grade);
const char* Get_Reinforcement_Grade_Name(int grade, int bending);

/* Six characters, two decimals; static buffer. */
const char* Format_Exponent_n(double n);
double Compute_Exponential_Approach(double x);
double Get_Kind_Factor(int kind, int flag);
double Select_Percent_Or_24(int flag1, int flag2, double x);

#endif

#ifndef MATERIAL_CONCRETE_KN_H
#define MATERIAL_CONCRETE_KN_H

/* Concrete and reinforcing steel in kN/m² (strains as plain ratios,
   compression negative) for the material pages of the form library: the
   C and LC classes of DIN 1045-1 and the B500 reinforcement. */

const int CONCRETE_KN_NAME_SIZE = 56;
const int CONCRETE_KN_CLASSES = 15;          /* C12/15 .. C100/115 */
const int LIGHTWEIGHT_KN_CLASSES = 11;       /* LC12/13 .. LC60/66 */
const int CONCRETE_KN_CLASS_NAME_SIZE = 9;

struct ConcreteRecordKN {
    char name[CONCRETE_KN_NAME_SIZE];
    double f_ck;                     /* kN/m² */
    double alpha;                    /* reduction factor: 0.85, lightweight 0.8 */
    double eps_c1, eps_cu1;
    double eps_c2, eps_cu2;
    double n;                        /* exponent of the parabola */
    int lightweight;
    double density;                  /* kg/m³ */
    int automatic_E;                 /* 1: E_cm follows f_ck */
    double E_cm;                     /* kN/m² */
};

struct ReinforcementRecordKN {
    char name[CONCRETE_KN_NAME_SIZE];
    double f_yk, f_tk;               /* kN/m² */
    double eps_su;
    double E_s;                      /* kN/m² */
};

/* The records under the names the form library uses. */
typedef ConcreteRecordKN ConcreteLaw;
typedef ReinforcementRecordKN ReinforcementLaw;

extern const char CONCRETE_KN_CLASS_NAMES[CONCRETE_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE];
extern const char LIGHTWEIGHT_KN_CLASS_NAMES[LIGHTWEIGHT_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE];

/* Class 0..14 (C12/15 .. C100/115, LC12/13 .. LC60/66); above 14 only the
   lightweight flag (and the density of lightweight concrete) is set.
   Normal concrete takes the density 2200. */
void Set_Concrete_Class(ConcreteRecordKN* record, int concrete_class, int lightweight, double density);
/* E_cm of DIN 1045-1 in kN/m². */
double Compute_Concrete_Ecm_DIN(double f_ck);
/* Grade 0 "BSt 500 (A)" or 1 "BSt 500 (B)"; above 1 nothing. */
void Set_Reinforcement_Grade(ReinforcementRecordKN* record, int grade);

#endif

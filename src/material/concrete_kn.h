#ifndef MATERIAL_CONCRETE_KN_H
#define MATERIAL_CONCRETE_KN_H

/* Concrete and reinforcing steel in kN/m² (strains as plain ratios,
   compression negative) for the material pages of the form library: the
   old classes and grades of DIN 1045 (7.88), the C and LC classes and the
   B500 reinforcement of DIN 1045-1 and EN 1992-1-1, their versioned text
   records, and a copy of the partial factors of the current annex's
   EN 1992 block. */

/* A name holds at most 49 characters, in memory and in the record files. */
const int CONCRETE_KN_NAME_SIZE = 50;
const int OLD_KN_NAME_SIZE = 24;
const int CONCRETE_KN_CLASSES = 15;          /* C12/15 .. C100/115 */
const int LIGHTWEIGHT_KN_CLASSES = 11;       /* LC12/13 .. LC60/66 */
const int CONCRETE_KN_CLASS_NAME_SIZE = 9;
const int OLD_CONCRETE_KN_CLASSES = 5;       /* B15 .. B55 */
const int OLD_STEEL_KN_GRADES = 3;           /* BSt 220/340 .. BSt 500 S */
const int REINFORCEMENT_KN_GRADES = 2;       /* BSt 500 (A), BSt 500 (B) */

/* Density of normal concrete, kg/m³. */
const double CONCRETE_KN_DENSITY_NORMAL = 2200.0;

/* Structure versions of the record files. */
const double CONCRETE_KN_RECORD_VERSION = 1.2;
const double REINFORCEMENT_KN_RECORD_VERSION = 1.0;

/* A DIN 1045 (7.88) concrete, all values in kN/m². */
struct OldConcreteRecordKN {
    char name[OLD_KN_NAME_SIZE];
    double beta_WN;                  /* nominal strength */
    double beta_R;                   /* design strength */
    double tau_011, tau_012, tau_02; /* shear-stress limits */
    double bond_I, bond_II;          /* basic bond stresses of bond areas I and II */
    double E_b;
};

/* A DIN 1045 (7.88) reinforcing steel. */
struct OldSteelRecordKN {
    char name[OLD_KN_NAME_SIZE];
    double beta_S;                   /* kN/m² */
    double strain_limit;
    double third_value;              /* kept as the grade table has it */
    double E_s;                      /* kN/m² */
};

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

/* Situation index of the partial factors: 0 persistent and transient,
   1 accidental, 2 earthquake, 3 fatigue, 4 accidental again. */
const int EC2_KN_SITUATIONS = 5;

/* The partial factors of the current annex's EN 1992 block. */
struct Ec2FactorsKN {
    int block_code;                  /* the block's leading integer */
    double gamma_c[EC2_KN_SITUATIONS];
    double gamma_s[EC2_KN_SITUATIONS];
    double gamma_c_sls, gamma_s_sls; /* the pair after the four situations */
    double alpha_cc;
    double alpha_ct;                 /* the further coefficient, kept as it is */
};

extern const char CONCRETE_KN_CLASS_NAMES[CONCRETE_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE];
extern const char LIGHTWEIGHT_KN_CLASS_NAMES[LIGHTWEIGHT_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE];

/* ---- DIN 1045 (7.88) ---- */

/* Class 0..4 (B15 .. B55), larger gives B55. */
void Set_Old_Concrete_Class_KN(OldConcreteRecordKN* record, int concrete_class);
/* Tells on standard output that a free definition is not possible, fills
   B25; 1. */
int Set_Default_Old_Concrete_KN(OldConcreteRecordKN* record);
/* Grade 0..2, larger gives BSt 500 S. */
void Set_Old_Steel_Grade_KN(OldSteelRecordKN* record, int grade);
int Set_Default_Old_Steel_KN(OldSteelRecordKN* record);

/* ---- C and LC classes, B500 ---- */

/* Class 0..14 (C12/15 .. C100/115, LC12/13 .. LC60/66); above 14 only the
   lightweight flag (and the density of lightweight concrete) is set.
   Normal concrete takes the density 2200. E_cm after DIN 1045-1. */
void Set_Concrete_Class(ConcreteRecordKN* record, int concrete_class, int lightweight, double density);
/* The same with E_cm after EN 1992-1-1. */
void Set_Concrete_Class_EC2(ConcreteRecordKN* record, int concrete_class, int lightweight, double density);
/* Old class 0..4 as a newer record, "B25 (nicht mehr genormt!)"; other
   classes change nothing. */
void Set_Old_Class_In_Concrete_Record_KN(ConcreteRecordKN* record, int concrete_class);
void Copy_Concrete_Record_KN(ConcreteRecordKN* destination, const ConcreteRecordKN* source);
/* Grade 0 "BSt 500 (A)" or 1 "BSt 500 (B)"; others nothing. */
void Set_Reinforcement_Grade(ReinforcementRecordKN* record, int grade);
/* The same named "B500A" and "B500B". */
void Set_Reinforcement_Grade_EC2(ReinforcementRecordKN* record, int grade);
/* Old grade 0..2 as a newer record; other grades change nothing. */
void Set_Old_Steel_In_Reinforcement_Record_KN(ReinforcementRecordKN* record, int grade);

/* ---- Laws, f_ck in kN/m² ---- */

/* ε_c1 and ε_cu1 interpolated between the classes. */
void Interpolate_Eps_c1_KN(double* eps_c1, double* eps_cu1, double f_ck);
double Compute_Ec0m_KN(double f_ck);
double Compute_Concrete_Ecm_DIN(double f_ck);
double Compute_Ecm_EC2_KN(double f_ck);
double Compute_Eta1(double density);
/* E_lcm / E_cm = (ρ/2200)² of lightweight concrete (DIN 1045-1, 9.1.7). */
double Lightweight_Modulus_Factor(double density);
double Compute_Fctm_KN(double f_ck, double density);
double Compute_Fctk005_KN(double f_ck, double density);
/* Strength development with the age t in days; cement type 1, 2, 3. */
double Compute_Beta_cc(double t, int cement_type);
double Compute_Gamma_c_KN(double f_ck, int situation);
double Compute_Gamma_s_KN(int situation);
/* -a b / c; 0 for |c| below 1e-5. */
double Negative_Product_Ratio(double a, double b, double c);

/* ---- Partial factors of the current annex ---- */

void Load_EC2_Factors_KN(void);
/* Load, then the record or its leading integer. */
const Ec2FactorsKN* Get_EC2_Factor_Record(void);
int Get_EC2_Block_Code(void);
/* What the last load stored (zeros before the first): γ_c of situation
   0..4; entry 0..8 of γ_s by situation, the pair, α_cc and the further
   coefficient. Other indices give 0. */
double Get_EC2_Gamma_c(int situation);
double Get_EC2_Steel_Factor(int index);
/* Load, then α_cc f_ck / γ_c(situation) in kN/m²; 0 without a factor. */
double Compute_Fcd_KN(double f_ck, int situation);

/* ---- Versioned text records (in the open record file): 0 ok, 1 on the
   first failing field; a record that fails to read is left unchanged ---- */

int Write_Concrete_Record_KN(const ConcreteRecordKN* record);
/* Reads the record with or without its structure version. */
int Read_Concrete_Record_KN(ConcreteRecordKN* record);
int Write_Reinforcement_Record_KN(const ReinforcementRecordKN* record);
int Read_Reinforcement_Record_KN(ReinforcementRecordKN* record);

#endif

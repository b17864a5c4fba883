/* Concrete and reinforcing steel in kN/m²: the class and grade setters and
   the DIN 1045-1 modulus. */
#include "material/concrete_kn.h"

#include <cmath>
#include <cstdio>

#include "material/concrete.h"

const char CONCRETE_KN_CLASS_NAMES[CONCRETE_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
    "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115",
};

const char LIGHTWEIGHT_KN_CLASS_NAMES[LIGHTWEIGHT_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE] = {
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
    "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66",
};

/* The C classes in the class table of the concrete library. */
static const int FIRST_C_CLASS = 5;

static const double DENSITY_NORMAL = 2200.0;

/* DIN 1045-1, 9.1.3: E_cm = 9500 alpha_i (f_ck + 8)^(1/3) in MN/m², with
   alpha_i = 0.8 + f_cm/440 below f_ck = 80 MN/m²; here in kN/m². */
double Compute_Concrete_Ecm_DIN(double f_ck)
{
    double f_cm = f_ck / 1000.0 + 8.0;
    double alpha_i = f_ck < 80000.0 ? 0.8 + f_cm / 440.0 : 1.0;
    return 9500000.0 * std::cbrt(f_cm) * alpha_i;
}

void Set_Concrete_Class(ConcreteRecordKN* record, int concrete_class, int lightweight, double density)
{
    if (!record)
        return;
    record->lightweight = lightweight;
    if (lightweight)
        record->density = density;
    else
        record->density = DENSITY_NORMAL;
    if (concrete_class < 0 || concrete_class >= CONCRETE_KN_CLASSES)
        return;
    const ConcreteClass& row = CONCRETE_CLASSES[FIRST_C_CLASS + concrete_class];
    /* LC indices above 10 have no name */
    const char* name = !lightweight ? CONCRETE_KN_CLASS_NAMES[concrete_class]
                       : concrete_class < LIGHTWEIGHT_KN_CLASSES ? LIGHTWEIGHT_KN_CLASS_NAMES[concrete_class]
                                                                 : "";
    snprintf(record->name, sizeof record->name, "%s", name);
    record->alpha = lightweight ? 0.8 : 0.85;
    record->f_ck = row.f_ck * 1000.0;
    record->eps_c1 = row.eps_c1 / 1000.0;      /* the table holds per mille */
    record->eps_cu1 = row.eps_cu1 / 1000.0;
    record->eps_c2 = row.eps_c2 / 1000.0;
    record->eps_cu2 = row.eps_cu2 / 1000.0;
    record->n = row.n;
    record->automatic_E = 1;
    record->E_cm = Compute_Concrete_Ecm_DIN(record->f_ck);
    if (lightweight) {
        /* DIN 1045-1, 9.1.7: eps_lc1 = -1.2 f_lck / E_lc0 with the modulus
           of normal concrete, E_lcm scaled by (rho / 2200)² */
        double root = std::cbrt(record->f_ck / 1000.0 + 8.0);
        double eps = std::fabs(root) < 1.05e-12 ? 0.0 : -1.2 * (record->f_ck + 8000.0) / (9500000.0 * root);
        record->eps_c1 = eps;
        record->eps_cu1 = eps;
        double ratio = density / DENSITY_NORMAL;
        record->E_cm *= ratio * ratio;
    }
}

void Set_Reinforcement_Grade(ReinforcementRecordKN* record, int grade)
{
    static const char* const NAMES[2] = {"BSt 500 (A)", "BSt 500 (B)"};
    if (!record || grade < 0 || grade > 1)
        return;
    snprintf(record->name, sizeof record->name, "%s", NAMES[grade]);
    record->f_yk = 500000.0;
    record->f_tk = 1.05 * record->f_yk;
    record->eps_su = 0.025;
    record->E_s = 2.0e8;
}

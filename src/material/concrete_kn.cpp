/* Concrete and reinforcing steel in kN/m²: the class and grade setters, the
   laws of DIN 1045-1 and EN 1992-1-1, and the partial factors of the
   current annex's EN 1992 block. */
#include "material/concrete_kn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "itools/numlib.h"
#include "material/concrete.h"
#include "nad/nad.h"
#include "nad/nad_ec2.h"

// Index i belongs to row FIRST_C_CLASS + i of the class library, so both must keep the same order.
// The longest name, "C100/115", fills the nine bytes with its terminator.
const char CONCRETE_KN_CLASS_NAMES[CONCRETE_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
    "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115",
};

const char LIGHTWEIGHT_KN_CLASS_NAMES[LIGHTWEIGHT_KN_CLASSES][CONCRETE_KN_CLASS_NAME_SIZE] = {
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
    "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66",
};

/* DIN 1045 (7.88) Tables 12, 13 and 19, kN/m². */
static const OldConcreteRecordKN OLD_CONCRETE_CLASSES[OLD_CONCRETE_KN_CLASSES] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 2.6e7},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 3.0e7},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 3.4e7},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 3.7e7},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 3.9e7},
};

// f_tk is used only when a grade is turned into a ReinforcementRecordKN; OldSteelRecordKN has no
// field for it.
struct OldSteelGrade {
    char name[OLD_KN_NAME_SIZE];
    double beta_S, f_tk, strain_limit, third_value;
};

static const OldSteelGrade OLD_STEEL_GRADES[OLD_STEEL_KN_GRADES] = {
    {"BSt 220/340", 220000, 340000, 0.005, 1.01},
    {"BSt 420 S", 420000, 420000, 0.005, 1.3},
    {"BSt 500 S", 500000, 500000, 0.005, 1.4},
};

// One modulus for all three old grades, in kN/m²; the newer grades take 2.0e8.
static const double OLD_STEEL_E_S = 2.1e8;
static const int DEFAULT_OLD_CONCRETE = 1;   /* B25 */
static const int DEFAULT_OLD_STEEL = 2;      /* BSt 500 S */
static const char OLD_STANDARD[] = "DIN 1045 (7.88)";
// The longest result, with "BSt 220/340", has 33 characters: it fits the 50 bytes of the newer
// records but would be cut in the 24 bytes of the old ones.
static const char NOT_STANDARD_ANY_MORE[] = "%s (nicht mehr genormt!)";

/* The C classes in the class table of the concrete library. */
static const int FIRST_C_CLASS = 5;
/* 1/2200² of the density scaling of E_lcm, as the stored moduli have it. */
static const double INVERSE_DENSITY_NORMAL_SQUARED = 2.0661157024793388e-7;

/* ---- DIN 1045 (7.88) ---- */

void Set_Old_Concrete_Class_KN(OldConcreteRecordKN* record, int concrete_class)
{
    // The class is clamped, not refused: -1 gives B15 and 9 gives B55.
    // Set_Old_Class_In_Concrete_Record_KN, in contrast, leaves its record alone for such values.
    if (!record)
        return;
    *record = OLD_CONCRETE_CLASSES[std::min(std::max(concrete_class, 0), OLD_CONCRETE_KN_CLASSES - 1)];
}

// The message is printed even for a null record, since the null check sits in the setter, and the
// result is 1 in either case.
int Set_Default_Old_Concrete_KN(OldConcreteRecordKN* record)
{
    /* "Intialiesierung" as the users know the message */
    printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", OLD_STANDARD,
           OLD_CONCRETE_CLASSES[DEFAULT_OLD_CONCRETE].name);
    Set_Old_Concrete_Class_KN(record, DEFAULT_OLD_CONCRETE);
    return 1;
}

void Set_Old_Steel_Grade_KN(OldSteelRecordKN* record, int grade)
{
    if (!record)
        return;
    // Clamped like the concrete classes, so a grade of 7 reads the row of BSt 500 S and never runs
    // past the table.
    const OldSteelGrade& row = OLD_STEEL_GRADES[std::min(std::max(grade, 0), OLD_STEEL_KN_GRADES - 1)];
    snprintf(record->name, sizeof record->name, "%s", row.name);
    record->beta_S = row.beta_S;
    record->strain_limit = row.strain_limit;
    record->third_value = row.third_value;
    record->E_s = OLD_STEEL_E_S;
}

int Set_Default_Old_Steel_KN(OldSteelRecordKN* record)
{
    printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", OLD_STANDARD,
           OLD_STEEL_GRADES[DEFAULT_OLD_STEEL].name);
    Set_Old_Steel_Grade_KN(record, DEFAULT_OLD_STEEL);
    return 1;
}

/* ---- C and LC classes ---- */

/* DIN 1045-1, 9.1.7: ε_lc1 = −1.2 (f_lck + 8) / E_c0m with the modulus of
   normal concrete. */
static double _Lightweight_Eps_c1(double f_ck)
{
    // The strain is a ratio of two values in kN/m², so the units cancel. For f_ck = 20000 the root
    // of 28 is 3.037, the modulus 2.885e7 and the strain -1.2 · 28000 / 2.885e7 = -0.00116.
    const double root = std::cbrt(f_ck / 1000.0 + 8.0);
    // The root vanishes at f_ck = -8000; returning 0 there avoids a division by zero.
    if (std::fabs(root) < 1.05e-12)
        return 0.0;
    return -1.2 * (f_ck + 8000.0) / (9500000.0 * root);
}

// Shared body of the DIN and EN setters, which differ only in the modulus function they pass in.
// It expects f_ck in kN/m² and returns kN/m².
static void _Set_Concrete_Class(ConcreteRecordKN* record, int concrete_class, int lightweight, double density,
                                double (*modulus)(double f_ck))
{
    if (!record)
        return;
    // Flag and density are stored before the range check, so an index outside 0 to 14 still
    // changes these two while name, strengths, strains and modulus keep their old values.
    record->lightweight = lightweight;
    record->density = lightweight ? density : CONCRETE_KN_DENSITY_NORMAL;
    if (concrete_class < 0 || concrete_class >= CONCRETE_KN_CLASSES)
        return;
    // The first five library rows are the DIN 1045 classes, so class 0 reads row 5.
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
    // Needs the f_ck set above, already converted to kN/m².
    record->E_cm = modulus(record->f_ck);
    if (lightweight) {
        // Lightweight concrete replaces the table's strains: both get the same value, so the curve
        // ends at its peak. The strain rests on the DIN modulus of normal concrete even when the
        // EN function supplied E_cm. Only E_cm is scaled by density, for example by 0.529 at 1600
        // kg/m³.
        record->eps_c1 = record->eps_cu1 = _Lightweight_Eps_c1(record->f_ck);
        record->E_cm *= Lightweight_Modulus_Factor(density);
    }
}

void Set_Concrete_Class(ConcreteRecordKN* record, int concrete_class, int lightweight, double density)
{
    _Set_Concrete_Class(record, concrete_class, lightweight, density, Compute_Concrete_Ecm_DIN);
}

void Set_Concrete_Class_EC2(ConcreteRecordKN* record, int concrete_class, int lightweight, double density)
{
    // Only E_cm differs from the DIN setter: for normal concrete with f_ck = 30000 this gives
    // about 3.28e7, the DIN formula about 2.83e7.
    _Set_Concrete_Class(record, concrete_class, lightweight, density, Compute_Ecm_EC2_KN);
}

void Set_Old_Class_In_Concrete_Record_KN(ConcreteRecordKN* record, int concrete_class)
{
    if (!record || concrete_class < 0 || concrete_class >= OLD_CONCRETE_KN_CLASSES)
        return;
    const OldConcreteRecordKN& row = OLD_CONCRETE_CLASSES[concrete_class];
    snprintf(record->name, sizeof record->name, NOT_STANDARD_ANY_MORE, row.name);
    // Turns the nominal strength into an f_ck: B25 gives 0.78125 · 25000 = 19531.25 kN/m². The
    // strains of the next call are interpolated from this value, so it must be set first.
    record->f_ck = 0.78125 * row.beta_WN;
    record->alpha = 0.85;
    Interpolate_Eps_c1_KN(&record->eps_c1, &record->eps_cu1, record->f_ck);
    record->eps_c2 = -0.002;
    record->eps_cu2 = -0.0035;
    record->n = 2.0;
    record->lightweight = 0;
    record->density = CONCRETE_KN_DENSITY_NORMAL;
    record->automatic_E = 1;
    // The modulus comes from the old table, 3.0e7 for B25, and is not computed from the f_ck
    // above.
    record->E_cm = row.E_b;
}

void Copy_Concrete_Record_KN(ConcreteRecordKN* destination, const ConcreteRecordKN* source)
{
    // A null pointer or a copy onto itself changes nothing; otherwise the whole struct is copied,
    // the name array included.
    if (destination && source && destination != source)
        *destination = *source;
}

/* ---- Reinforcement ---- */

void Set_Reinforcement_Grade(ReinforcementRecordKN* record, int grade)
{
    static const char* const NAMES[REINFORCEMENT_KN_GRADES] = {"BSt 500 (A)", "BSt 500 (B)"};
    // Both grades get identical values and differ only in name; f_tk becomes 1.05 · 500000 =
    // 525000.
    if (!record || grade < 0 || grade >= REINFORCEMENT_KN_GRADES)
        return;
    snprintf(record->name, sizeof record->name, "%s", NAMES[grade]);
    record->f_yk = 500000.0;
    record->f_tk = 1.05 * record->f_yk;
    record->eps_su = 0.025;
    record->E_s = 2.0e8;
}

void Set_Reinforcement_Grade_EC2(ReinforcementRecordKN* record, int grade)
{
    static const char* const NAMES[REINFORCEMENT_KN_GRADES] = {"B500A", "B500B"};
    if (!record || grade < 0 || grade >= REINFORCEMENT_KN_GRADES)
        return;
    // Fills every field including the DIN name, so the EN name has to be written afterwards.
    Set_Reinforcement_Grade(record, grade);
    snprintf(record->name, sizeof record->name, "%s", NAMES[grade]);
}

void Set_Old_Steel_In_Reinforcement_Record_KN(ReinforcementRecordKN* record, int grade)
{
    if (!record || grade < 0 || grade >= OLD_STEEL_KN_GRADES)
        return;
    const OldSteelGrade& row = OLD_STEEL_GRADES[grade];
    snprintf(record->name, sizeof record->name, NOT_STANDARD_ANY_MORE, row.name);
    record->f_yk = row.beta_S;
    // From the table, not by the factor 1.05: BSt 500 S gets f_tk = f_yk = 500000, thus no
    // hardening.
    record->f_tk = row.f_tk;
    record->eps_su = row.strain_limit;
    record->E_s = OLD_STEEL_E_S;
}

/* ---- Laws ---- */

void Interpolate_Eps_c1_KN(double* eps_c1, double* eps_cu1, double f_ck)
{
    double c1, cu1;
    const ConcreteClass* first = &CONCRETE_CLASSES[FIRST_C_CLASS];
    // The negated comparison also sends a NaN here, so it takes the values of the lowest class
    // instead of reaching the search.
    if (!(f_ck > first[0].f_ck * 1000.0)) {
        c1 = -0.0018;
        cu1 = -0.0035;
    } else if (f_ck > first[CONCRETE_KN_CLASSES - 1].f_ck * 1000.0) {
        c1 = -0.003;
        cu1 = -0.003;
    } else {
        // Finds the first class whose strength is not below f_ck. Starting at 1 guarantees a lower
        // neighbour k - 1, and the bound keeps k inside the C classes.
        int k = 1;
        while (k < CONCRETE_KN_CLASSES - 1 && first[k].f_ck * 1000.0 < f_ck)
            k++;
        const ConcreteClass& a = first[k - 1];
        const ConcreteClass& b = first[k];
        // t runs from 0 at class a to 1 at class b; 32500 between strengths 30 and 35 gives 0.5.
        // The table strengths must rise strictly, or the divisor could become zero. The strains
        // are interpolated in per mille and divided by 1000 last.
        const double t = (f_ck - a.f_ck * 1000.0) / ((b.f_ck - a.f_ck) * 1000.0);
        c1 = (a.eps_c1 + t * (b.eps_c1 - a.eps_c1)) / 1000.0;
        cu1 = (a.eps_cu1 + t * (b.eps_cu1 - a.eps_cu1)) / 1000.0;
    }
    // Either target may be null when the caller wants only one strain.
    if (eps_c1)
        *eps_c1 = c1;
    if (eps_cu1)
        *eps_cu1 = cu1;
}

/* DIN 1045-1, 9.1.3: E_c0m = 9500 (f_ck + 8)^(1/3) MN/m², here in kN/m². */
double Compute_Ec0m_KN(double f_ck) { return 9500000.0 * std::cbrt(f_ck / 1000.0 + 8.0); }

/* DIN 1045-1, 9.1.3: E_cm = α_i E_c0m with α_i = 0.8 + f_cm/440 below
   f_ck = 80 MN/m². */
double Compute_Concrete_Ecm_DIN(double f_ck)
{
    const double f_cm = f_ck / 1000.0 + 8.0;
    // No jump at the limit: f_ck = 80000 means f_cm = 88, and 0.8 + 88/440 is exactly 1.0.
    const double alpha_i = f_ck < 80000.0 ? 0.8 + f_cm / 440.0 : 1.0;
    return 9500000.0 * std::cbrt(f_cm) * alpha_i;
}

/* EN 1992-1-1 Table 3.1: E_cm = 22 (f_cm/10)^0.3 GN/m². */
double Compute_Ecm_EC2_KN(double f_ck) { return 22000000.0 * std::pow((f_ck / 1000.0 + 8.0) / 10.0, 0.3); }

/* DIN 1045-1, 9.1.7: E_lcm = E_cm (ρ/2200)² */
double Lightweight_Modulus_Factor(double density) { return density * density * INVERSE_DENSITY_NORMAL_SQUARED; }

/* EN 1992-1-1 11.3.1: η_1 = 0.4 + 0.6 ρ/2200. */
double Compute_Eta1(double density) { return 0.4 + 0.6 * density / CONCRETE_KN_DENSITY_NORMAL; }

/* EN 1992-1-1 Table 3.1: f_ctm = 0.3 f_ck^(2/3) up to C50/60, else
   2.12 ln(1 + f_cm/10), in MN/m² to one decimal, scaled by η_1 (11.3.3). */
static double _Fctm_MN(double f_ck, double density)
{
    double f;
    // The switch lies at 55000, so strengths between 50000 and 55000 still take the power law.
    // Rounding first keeps tiny unit conversion errors from choosing the wrong branch. A negative
    // f_ck is raised to 0, because pow with a fractional exponent would give NaN.
    if (Round_to_Decimals(f_ck, 0) < 55000.0)
        f = 0.3 * std::pow(std::max(f_ck, 0.0) / 1000.0, 2.0 / 3.0);
    else
        f = 2.12 * std::log(1.0 + (f_ck / 1000.0 + 8.0) / 10.0);
    // Rounding comes before the density factor: f_ck = 30000 gives 2.896, rounded 2.9, and at 1600
    // kg/m³ 2.9 · 0.836 = 2.425, which is not rounded again.
    return Round_to_Decimals(f, 1) * Compute_Eta1(density);
}

double Compute_Fctm_KN(double f_ck, double density) { return _Fctm_MN(f_ck, density) * 1000.0; }

/* f_ctk;0.05 = 0.7 f_ctm */
double Compute_Fctk005_KN(double f_ck, double density) { return _Fctm_MN(f_ck, density) * 700.0; }

/* EN 1992-1-1 3.1.2(6): β_cc(t) = exp(s (1 − √(28/t))). An age up to one
   day counts as "no age given" and takes the 28-day strength. */
double Compute_Beta_cc(double t, int cement_type)
{
    // Cement types other than 1 to 3 take 0.21.
    const double s = cement_type == 1 ? 0.38 : cement_type == 2 ? 0.25 : cement_type == 3 ? 0.2 : 0.21;
    if (!(t > 1.0))
        return 1.0;
    // Seven days with type 2 give exp(0.25 · (1 - 2)) = 0.779; 28 days give 1, and greater ages
    // exceed 1.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

/* DIN 1045-1, 5.3.3: γ_c, raised by 1/(1.1 − f_ck/500) above C50/60. */
double Compute_Gamma_c_KN(double f_ck, int situation)
{
    const double base = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // 2e-6 is 1/500 for f_ck in kN/m². At 50000 the divisor is 1.0; at 100000 it is 0.9 and raises
    // 1.5 to 1.667. The maximum keeps lower strengths from reducing the base factor.
    return base * std::max(1.0, 1.0 / (1.1 - 2e-6 * f_ck));
}

double Compute_Gamma_s_KN(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Negative_Product_Ratio(double a, double b, double c)
{
    if (std::fabs(c) < 1e-5)
        return 0.0;
    return -a * b / c;
}

/* ---- Partial factors of the current annex ---- */

static Ec2FactorsKN FACTORS;

void Load_EC2_Factors_KN(void)
{
    // Without a block the earlier contents of FACTORS stay, which are zeros if nothing was loaded
    // before.
    const NadEc2Params* block = Get_NAD_EC2_Params();
    if (!block)
        return;
    /* the block holds persistent, fatigue, earthquake, accidental */
    static const int FROM_BLOCK[EC2_KN_SITUATIONS] = {0, 3, 2, 1, 3};
    FACTORS.block_code = block->na_de_flag;
    // The block's order differs from the situation index here: situation 1 reads entry 3,
    // situation 3 reads entry 1, and situation 4 repeats entry 3.
    for (int i = 0; i < EC2_KN_SITUATIONS; i++) {
        FACTORS.gamma_c[i] = block->gamma_c[FROM_BLOCK[i]];
        FACTORS.gamma_s[i] = block->gamma_s[FROM_BLOCK[i]];
    }
    FACTORS.gamma_c_sls = block->gamma_c_sls;
    FACTORS.gamma_s_sls = block->gamma_s_sls;
    FACTORS.alpha_cc = block->alpha_cc;
    FACTORS.alpha_ct = block->alpha_ct;
}

// The pointer refers to the shared static record, so a later load changes what the caller sees
// through it.
const Ec2FactorsKN* Get_EC2_Factor_Record(void)
{
    Load_EC2_Factors_KN();
    return &FACTORS;
}

int Get_EC2_Block_Code(void)
{
    Load_EC2_Factors_KN();
    return FACTORS.block_code;
}

double Get_EC2_Gamma_c(int situation)
{
    if (situation < 0 || situation >= EC2_KN_SITUATIONS)
        return 0.0;
    return FACTORS.gamma_c[situation];
}

double Get_EC2_Steel_Factor(int index)
{
    if (index >= 0 && index < EC2_KN_SITUATIONS)
        return FACTORS.gamma_s[index];
    // Indices 5 to 8 continue after the steel factors in this order: 5 gamma_c_sls, 6 gamma_s_sls,
    // 7 alpha_cc, 8 alpha_ct. A negative index stays negative after the subtraction and ends at 0.
    const double rest[] = {FACTORS.gamma_c_sls, FACTORS.gamma_s_sls, FACTORS.alpha_cc, FACTORS.alpha_ct};
    index -= EC2_KN_SITUATIONS;
    if (index >= 0 && index < (int)(sizeof rest / sizeof rest[0]))
        return rest[index];
    return 0.0;
}

double Compute_Fcd_KN(double f_ck, int situation)
{
    // Must come first: Get_EC2_Gamma_c only reads what is stored and does not load.
    Load_EC2_Factors_KN();
    const double gamma_c = Get_EC2_Gamma_c(situation);
    // Also catches a situation outside 0 to 4, for which the getter returns 0, and so prevents a
    // division by zero. With alpha_cc = 0.85 and gamma_c = 1.5, an f_ck of 30000 gives 17000.
    if (gamma_c < 1e-6)
        return 0.0;                          /* no factor for this situation */
    return FACTORS.alpha_cc * f_ck / gamma_c;
}

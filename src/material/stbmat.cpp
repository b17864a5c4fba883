/* Concrete and reinforcement material sets: allocation, normalisation, the
   design values of the entries after DIN 1045, DIN 1045-1, ÖNORM B 4700 and
   EN 1992-1-1, and the switch to calculation values for a nonlinear
   analysis with its restore. */
#include "material/stbmat.h"
#include "kwvlib/kwvmem.h"
#include "nad/nad.h"
#include "nad/standards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

static const char SOURCE[] = "c:/src/material/stbmat.c";

/* a / b, 0 where b is no divisor (a missing factor or modulus) */
static double _Ratio(double a, double b)
{
    return std::fabs(b) < 1e-12 ? 0.0 : a / b;
}

static void _Set_Name(char name[24], const char* text)
{
    std::snprintf(name, 24, "%s", text);
}

int Get_Material_Set_Code(const ConcreteMaterialSet* set)
{
    if (!set || set->newer_standards == 0)
        return CONCRETE_CODE_DIN1045;
    if (set->en1992 || set->en1992_second)
        return CONCRETE_CODE_EN1992_1;
    if (set->onorm)
        return CONCRETE_CODE_ONORM;
    return CONCRETE_CODE_DIN1045_1;
}

/* ---------------------------------------------------------------- storage */

void Free_Material_Set_Arrays(ConcreteMaterialSet* set)
{
    if (!set)
        return;
    Free_Tracked(SOURCE, __LINE__, "null", set->concrete);
    Free_Tracked(SOURCE, __LINE__, "null", set->reinforcement);
    Free_Tracked(SOURCE, __LINE__, "null", set->ec2);
    set->concrete = nullptr;
    set->reinforcement = nullptr;
    set->ec2 = nullptr;
}

void Clear_Material_Set(ConcreteMaterialSet* set)
{
    if (!set)
        return;
    ConcreteMaterialSet kept = *set;
    std::memset(set, 0, sizeof *set);
    set->concrete_count = kept.concrete_count;
    set->reinforcement_count = kept.reinforcement_count;
    set->concrete = kept.concrete;
    set->reinforcement = kept.reinforcement;
    set->ec2 = kept.ec2;
    if (set->concrete)
        std::memset(set->concrete, 0, sizeof(ConcreteEntry) * (size_t)std::max(set->concrete_count, 0));
    if (set->reinforcement)
        std::memset(set->reinforcement, 0, sizeof(ReinforcementEntry) * (size_t)std::max(set->reinforcement_count, 0));
}

void Reset_Material_Set(ConcreteMaterialSet* set)
{
    if (!set)
        return;
    set->concrete_count = set->reinforcement_count = 0;
    set->concrete = nullptr;
    set->reinforcement = nullptr;
    set->ec2 = nullptr;
    Clear_Material_Set(set);
}

int Alloc_Material_Set(ConcreteMaterialSet* set, int concrete_count, int reinforcement_count)
{
    if (!set)
        return 1;
    Free_Material_Set_Arrays(set);
    set->concrete_count = std::max(concrete_count, 0);
    set->reinforcement_count = std::max(reinforcement_count, 0);
    if (set->concrete_count > 0)
        set->concrete = (ConcreteEntry*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)set->concrete_count,
                                                       sizeof(ConcreteEntry));
    if (set->reinforcement_count > 0)
        set->reinforcement = (ReinforcementEntry*)Calloc_Tracked(SOURCE, __LINE__, "null",
                                                                 (size_t)set->reinforcement_count,
                                                                 sizeof(ReinforcementEntry));
    set->ec2 = (NadEc2Params*)Calloc_Tracked(SOURCE, __LINE__, "null", 1, sizeof(NadEc2Params));
    if ((set->concrete_count > 0 && !set->concrete) || (set->reinforcement_count > 0 && !set->reinforcement)
        || !set->ec2) {
        Free_Material_Set_Arrays(set);
        set->concrete_count = set->reinforcement_count = 0;
        return 1;
    }
    Init_NAD_EC2_Params_For_Standard(CONCRETE_CODE_DIN1045_1, set->ec2);
    Clear_Material_Set(set);
    return 0;
}

void Copy_Reinforcement_Entry(const ReinforcementEntry* source, ReinforcementEntry* destination)
{
    if (source && destination && source != destination)
        *destination = *source;
}

int Copy_Material_Set(const ConcreteMaterialSet* source, ConcreteMaterialSet* destination)
{
    if (!source || !destination || source == destination)
        return 1;
    if (Alloc_Material_Set(destination, source->concrete_count, source->reinforcement_count) != 0)
        return 1;
    ConcreteEntry* concrete = destination->concrete;
    ReinforcementEntry* reinforcement = destination->reinforcement;
    NadEc2Params* ec2 = destination->ec2;
    *destination = *source;
    destination->concrete = concrete;
    destination->reinforcement = reinforcement;
    destination->ec2 = ec2;
    if (source->concrete)
        std::memcpy(concrete, source->concrete, sizeof(ConcreteEntry) * (size_t)source->concrete_count);
    else
        destination->concrete_count = 0;
    for (int i = 0; i < source->reinforcement_count && source->reinforcement; i++)
        Copy_Reinforcement_Entry(&source->reinforcement[i], &reinforcement[i]);
    if (!source->reinforcement)
        destination->reinforcement_count = 0;
    if (source->ec2)
        Copy_NAD_EC2_Params(ec2, source->ec2);
    return 0;
}

/* ---------------------------------------------------------- normalisation */

/* The block's pair after the four design situations, for the EN 1992 sets. */
static void _Block_Factors(const ConcreteMaterialSet* set, double* gamma_c, double* gamma_s)
{
    if ((set->en1992 || set->en1992_second) && set->ec2) {
        *gamma_c = set->ec2->gamma_c_sls;
        *gamma_s = set->ec2->gamma_s_sls;
    } else {
        *gamma_c = *gamma_s = 1.0;
    }
}

static void _Normalise_Concrete(ConcreteMaterialSet* set, ConcreteEntry* e, int code)
{
    if (e->concrete_class < 0)
        e->concrete_class = 0;
    if (code == CONCRETE_CODE_DIN1045) {
        e->lightweight = 0;
        e->density = 2200.0;
        e->alpha_cc = 1.0;
        if (e->concrete_class > 4)
            e->concrete_class = 1;                  /* B25 */
    } else if (code == CONCRETE_CODE_ONORM) {
        e->alpha_cc = 1.0;
        if (e->concrete_class > CONCRETE_CLASS_FREE)
            e->concrete_class = 22;                 /* Ö-B25 */
        else if (e->concrete_class >= 14 && e->concrete_class <= 19)
            e->concrete_class = 29;                 /* Ö-B60 */
        e->lightweight = 0;
        e->density = 2200.0;
    } else {
        if (e->concrete_class > CONCRETE_CLASS_FREE) {
            e->concrete_class = 7;                  /* C20/25 */
            e->lightweight = 0;
            e->density = 2200.0;
        } else if (e->density > 2200.0 || set->din_variant || set->en1992_second) {
            e->lightweight = 0;
            e->density = 2200.0;
        } else if (e->density < 800.0) {
            e->lightweight = 1;
            e->density = 800.0;
        } else if (e->lightweight) {
            if (e->density > 2000.0)
                e->density = 2000.0;
        } else if (e->density < 2001.0) {
            e->lightweight = 1;
        } else {
            e->lightweight = 0;
            e->density = 2200.0;
        }
        if (e->alpha_cc < 0.001) {
            if (set->en1992 && set->ec2)
                e->alpha_cc = e->lightweight ? set->ec2->alpha_lcc : set->ec2->alpha_cc;
            else if (set->en1992_second && set->ec2)
                e->alpha_cc = set->ec2->alpha_cc_bridge;
            else
                e->alpha_cc = 0.85;
        }
    }
    if (e->n < 1.0)
        e->n = 1.0;
}

int Normalise_Material_Set(ConcreteMaterialSet* set)
{
    if (!set)
        return 0;
    if (set->newer_standards < 0)
        set->newer_standards = 0;
    else if (set->newer_standards > 1)
        set->newer_standards = 1;
    if (set->newer_standards) {
        /* the library switches the edition of the designations, never back */
        if (set->din_variant)
            Set_DIN1045_1_Edition(0);
        double gamma_c, gamma_s;
        _Block_Factors(set, &gamma_c, &gamma_s);
        if (set->gamma_c < 0.001)
            set->gamma_c = gamma_c;
        if (set->gamma_s < 0.001)
            set->gamma_s = gamma_s;
    } else {
        set->din_variant = set->onorm = set->en1992 = set->en1992_second = 0;
        set->gamma_c = set->gamma_s = 1.0;
    }
    const int code = Get_Material_Set_Code(set);
    for (int i = 0; i < set->concrete_count && set->concrete; i++)
        _Normalise_Concrete(set, &set->concrete[i], code);
    for (int i = 0; i < set->reinforcement_count && set->reinforcement; i++) {
        ReinforcementEntry* r = &set->reinforcement[i];
        if (r->grade < 0)
            r->grade = 0;
        if (code == CONCRETE_CODE_DIN1045) {
            if (r->grade > 2)
                r->grade = 2;
        } else if (code == CONCRETE_CODE_ONORM) {
            if (r->grade > REINFORCEMENT_GRADE_FREE)
                r->grade = 12;
            else if (r->grade == 6)
                r->grade = 11;
        } else if (r->grade > REINFORCEMENT_GRADE_FREE) {
            r->grade = 3;
        }
        /* glass-fibre bars take their own partial factor */
        if (set->newer_standards && r->grade == 5 && (set->factor_mode == 0 || set->factor_mode == 1)) {
            set->factor_mode = 2;
            set->gamma_s = 2.0;
        }
    }
    return 0;
}

/* ------------------------------------------------------------ computation */

static int _Table_Class_Normal(const ConcreteMaterialSet* set, const ConcreteEntry* e)
{
    return !e->lightweight || set->onorm || set->din_variant;
}

static void _Compute_Concrete_Newer(const ConcreteMaterialSet* set, ConcreteEntry* e, int code)
{
    const int k = e->concrete_class;
    int own_f_ctm = 0;
    if (k <= 4) {
        const ConcreteClass* row = &CONCRETE_CLASSES[k];
        _Set_Name(e->name, row->name);
        e->f_ck = row->f_ck;
        e->f_cd = e->f_ck * e->alpha_cc / set->gamma_c;
        e->lightweight = 0;
        e->eps_c2 = -2.0;
        e->eps_cu2 = -3.5;
        e->n = 2.0;
        e->density = 2200.0;
        e->eta_1 = 1.0;
        e->E_cm = row->E_b;
        e->f_cm = e->f_ck < 12.0 ? e->f_ck : e->f_ck + 8.0;
    } else {
        if (_Table_Class_Normal(set, e)) {
            e->lightweight = 0;
            e->eta_1 = 1.0;
        } else {
            e->eta_1 = 0.4 + 0.6 * e->density / 2200.0;
        }
        if (k < CONCRETE_CLASS_COUNT) {
            _Set_Name(e->name, CONCRETE_CLASSES[k].name);
            e->f_ck = CONCRETE_CLASSES[k].f_ck;
            e->f_cd = e->f_ck * e->alpha_cc / set->gamma_c;
            e->eps_c2 = Get_Concrete_Eps_c2(code, k, e->f_ck, e->density, &e->eps_cu2);
            e->n = Get_Concrete_Exponent_n(code, k, e->f_ck);
            e->E_cm = Get_Concrete_Ecm(code, k, e->f_ck, e->density, nullptr);
            e->f_cm = Get_Concrete_Fcm(code, e->f_ck, e->density);
        } else {
            /* a free class keeps what its owner gave and fills the rest */
            _Set_Name(e->name, " frei");
            if (e->E_cm < 0.001)
                e->E_cm = Get_Concrete_Ecm(code, k, e->f_ck, e->density, nullptr);
            own_f_ctm = e->f_ctm >= 0.001;
            if (e->f_cm < 0.001)
                e->f_cm = Get_Concrete_Fcm(code, e->f_ck, e->density);
            if (e->n < 0.001)
                e->n = Get_Concrete_Exponent_n(code, k, e->f_ck);
            if (e->f_cd < 0.001)
                e->f_cd = e->f_ck * e->alpha_cc / set->gamma_c;
        }
    }
    if (!own_f_ctm)
        e->f_ctm = Get_Concrete_Fctm(code, k, e->f_ck, e->density, 0.0);
    e->f_ctk_005 = 0.7 * e->f_ctm;
    e->calculation_marker = 0;
}

static void _Compute_Concrete_DIN1045(ConcreteEntry* e)
{
    const ConcreteClass* row = &CONCRETE_CLASSES[e->concrete_class];
    _Set_Name(e->name, row->name);
    e->lightweight = 0;
    e->f_ck = row->beta_WN;
    e->f_cd = row->beta_R;
    e->E_cm = row->E_b;
    e->eps_c2 = -2.0;
    e->eps_cu2 = -3.5;
    e->n = 2.0;
    e->density = 2200.0;
    e->eta_1 = 1.0;
    e->f_cm = row->beta_WN + 5.0;
    const double b = std::cbrt(row->beta_WN);
    e->f_ctm = e->f_ctk_005 = 0.25 * b * b;
    e->calculation_marker = 0;
}

static void _Compute_Reinforcement(const ConcreteMaterialSet* set, ReinforcementEntry* r)
{
    const int g = r->grade;
    if (g <= 2) {
        _Set_Name(r->name, REINFORCEMENT_GRADES[g].name);
        r->f_y = r->f_yk = r->f_tk = REINFORCEMENT_GRADES[g].f_yk;
        r->f_yd = r->f_td = r->f_yk / set->gamma_s;
        r->E_s = 210000.0;
        r->eps_su = 5.0;
    } else if (g >= REINFORCEMENT_GRADE_FREE) {
        _Set_Name(r->name, " frei");
        if (r->E_s < 0.001)
            r->E_s = 200000.0;
        if (r->f_y < 0.001 || r->f_y > r->f_yk)
            r->f_y = r->f_yk;
        if (r->f_tk < 0.001)
            r->f_tk = r->f_yk;
        if (r->eps_s > r->eps_su)
            r->eps_su = r->eps_s;
        r->f_yd = r->f_yk / set->gamma_s;
        r->f_td = r->f_tk / set->gamma_s;
    } else {
        const ReinforcementGrade* row = &REINFORCEMENT_GRADES[g];
        _Set_Name(r->name, row->name);
        r->f_y = r->f_yk = row->f_yk;
        r->f_yd = r->f_yk / set->gamma_s;
        r->E_s = row->E_s;
        if (g == 5) {                       /* glass-fibre bar: linear up to failure */
            r->f_tk = r->f_yk;
            r->eps_su = 1000.0 * r->f_yd / r->E_s;
        } else if (g == 6) {
            r->f_tk = r->f_yk;
            r->eps_su = 25.0;
        } else if (g == 11 || g == 12) {
            r->eps_su = row->eps_uk;
            r->f_tk = row->k * r->f_yk;
        } else {
            /* the design sets have always taken 25 ‰ and 1.05 here,
               whatever the grade's ductility class */
            r->eps_su = 25.0;
            r->f_tk = 1.05 * r->f_yk;
        }
        r->f_td = r->f_tk / set->gamma_s;
    }
}

int Compute_Material_Set(ConcreteMaterialSet* set, int take_from_annex)
{
    if (!set)
        return 0;
    if (set->ec2) {
        if (set->en1992 || set->en1992_second) {
            if (take_from_annex) {
                const NadEc2Params* annex = Get_NAD_EC2_Params();
                if (annex)
                    Copy_NAD_EC2_Params(set->ec2, annex);
                else
                    Get_German_NAD_EC2_Params(set->ec2);
            }
        } else {
            Init_NAD_EC2_Params_For_Standard(CONCRETE_CODE_DIN1045_1, set->ec2);
        }
    }
    Normalise_Material_Set(set);
    const int code = Get_Material_Set_Code(set);
    const int newer = set->newer_standards;
    for (int i = 0; i < set->concrete_count && set->concrete; i++) {
        if (newer)
            _Compute_Concrete_Newer(set, &set->concrete[i], code);
        else
            _Compute_Concrete_DIN1045(&set->concrete[i]);
    }

    int limited = 0;
    const double eps_cu2 = set->concrete_count > 0 && set->concrete ? set->concrete[0].eps_cu2 : 0.0;
    for (int i = 0; i < set->reinforcement_count && set->reinforcement; i++) {
        ReinforcementEntry* r = &set->reinforcement[i];
        _Compute_Reinforcement(set, r);
        if (newer) {
            if (set->xi < 0.001)
                r->eps_s = 1000.0 * _Ratio(r->f_yd, r->E_s);
            else if (set->xi > 0.999)
                r->eps_s = 0.0;
            else
                r->eps_s = (1.0 - 1.0 / set->xi) * eps_cu2;
            if (r->eps_s > r->eps_su) {
                if (r->eps_s - r->eps_su > 0.001)
                    limited = 1;
                r->eps_s = r->eps_su;
            }
        } else {
            r->eps_s = 3.0;
        }
        r->work = 0.0;
    }

    if (newer) {
        const ReinforcementEntry* r = set->reinforcement_count > 0 ? set->reinforcement : nullptr;
        if (r && (set->xi < 0.001 || r->eps_s == r->eps_su)) {
            if (std::fabs(eps_cu2 - r->eps_s) > 1e-12)
                set->xi = eps_cu2 / (eps_cu2 - r->eps_s);
        } else if (set->xi > 0.999) {
            set->xi = 1.0;
        }
    } else {
        set->xi = 0.0;
    }

    /* partial factor γ_R of the nonlinear analysis in place of γ_c and γ_s */
    if (newer && set->gamma_R_switch && set->gamma_c > 1.01) {
        const double gamma_R = set->factor_mode == 0 ? 1.3 : 1.1;
        const double fc = gamma_R / set->gamma_c;
        for (int i = 0; i < set->concrete_count && set->concrete; i++) {
            ConcreteEntry* e = &set->concrete[i];
            e->f_ck *= fc;
            e->f_ctm *= fc;
            e->f_cm *= fc;
            e->E_cm *= fc;
            e->eps_c2 = Get_Concrete_Eps_c1(code, e->concrete_class, e->f_ck, e->density, &e->eps_cu2);
            e->f_cd = e->f_ck * e->alpha_cc / gamma_R;
        }
        const double fs = _Ratio(gamma_R, set->gamma_s);
        for (int i = 0; i < set->reinforcement_count && set->reinforcement; i++) {
            ReinforcementEntry* r = &set->reinforcement[i];
            r->f_yk *= fs;
            r->f_tk *= fs;
            r->f_yd = r->f_yk / gamma_R;
            r->f_td = r->f_tk / gamma_R;
        }
        set->gamma_c = set->gamma_s = gamma_R;
    }
    return limited;
}

void Set_Material_Set_Values(ConcreteMaterialSet* set, int selector, int index, double v1, double v2, double v3,
                             double v4, double v5, double v6, double v7)
{
    if (!set)
        return;
    if (selector == 0 && set->concrete_count > 0 && set->concrete) {
        ConcreteEntry* e = &set->concrete[0];
        e->f_ck = v1;
        e->alpha_cc = _Ratio(v2, v1);
        e->eps_c2 = v3;
        e->eps_cu2 = v4;
        e->n = v5;
        e->E_cm = v6;
        e->f_ctm = v7;
        e->f_cd = e->f_cm = 0.0;
    } else if (selector == 1 && index >= 0 && index < set->reinforcement_count && set->reinforcement) {
        ReinforcementEntry* r = &set->reinforcement[index];
        r->f_y = r->f_yk = v1;
        r->f_tk = v2;
        r->eps_su = v4;
        r->E_s = v5;
        r->work = r->f_yd = r->f_td = 0.0;
        (void)v3;
        (void)v6;
        (void)v7;
    }
}

/* ------------------------------------------------- calculation values */

struct SavedBar {
    int grade;
    double f_yk, f_y, f_tk, eps_s, eps_su, E_s, work;
};

/* The values before the switch; one set in the program at a time. */
static struct {
    int active;
    int capacity;           /* bars the area holds */
    int count;              /* bars saved */
    int has_concrete;
    int concrete_class, calculation_marker;
    double f_ck, alpha_cc, eps_c2, eps_cu2, n, E_cm, density, f_ctm, f_cm;
    double gamma_c, gamma_s;
    SavedBar* bars;
} SAVED;

static void _Drop_Saved()
{
    Free_Tracked(SOURCE, __LINE__, "null", SAVED.bars);
    std::memset(&SAVED, 0, sizeof SAVED);
}

/* The save area holds the set's bars, grown when the set has gained bars
   since the first switch; 0 when that fails. */
static int _Save(const ConcreteMaterialSet* set)
{
    const int bars = set->reinforcement ? std::max(set->reinforcement_count, 0) : 0;
    if (!SAVED.active || bars > SAVED.capacity) {
        SavedBar* area = nullptr;
        if (bars > 0) {
            area = (SavedBar*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)bars, sizeof(SavedBar));
            if (!area)
                return 0;
        }
        Free_Tracked(SOURCE, __LINE__, "null", SAVED.bars);
        SAVED.bars = area;
        SAVED.capacity = bars;
        SAVED.active = 1;
    }
    SAVED.has_concrete = set->concrete_count > 0 && set->concrete;
    if (SAVED.has_concrete) {
        const ConcreteEntry* e = &set->concrete[0];
        SAVED.concrete_class = e->concrete_class;
        SAVED.calculation_marker = e->calculation_marker;
        SAVED.f_ck = e->f_ck;
        SAVED.alpha_cc = e->alpha_cc;
        SAVED.eps_c2 = e->eps_c2;
        SAVED.eps_cu2 = e->eps_cu2;
        SAVED.n = e->n;
        SAVED.E_cm = e->E_cm;
        SAVED.density = e->density;
        SAVED.f_ctm = e->f_ctm;
        SAVED.f_cm = e->f_cm;
    }
    SAVED.gamma_c = set->gamma_c;
    SAVED.gamma_s = set->gamma_s;
    SAVED.count = bars;
    for (int i = 0; i < bars; i++) {
        const ReinforcementEntry* r = &set->reinforcement[i];
        SAVED.bars[i] = SavedBar{ r->grade, r->f_yk, r->f_y, r->f_tk, r->eps_s, r->eps_su, r->E_s, r->work };
    }
    return 1;
}

/* Calculation mode 1, EN 1992-1-1 3.1.5: the mean values with ε_c1 and the
   factor k = 1.05 E_cm |ε_c1| / f_cm of the nonlinear law as exponent. */
static void _Mode1(ConcreteEntry* e, int code, double gamma_c)
{
    e->f_cd = e->f_cm / gamma_c;
    e->E_cm /= gamma_c;
    e->f_ctm /= gamma_c;
    if (e->concrete_class < CONCRETE_CLASS_FREE) {
        e->eps_c2 = Get_Concrete_Eps_c1(code, e->concrete_class, e->f_ck, e->density, &e->eps_cu2);
        double E = e->E_cm, lower = 1.0;
        if (code == CONCRETE_CODE_DIN1045_1) {
            const double alpha_i = 0.8 + e->f_cm / 440.0;
            E /= alpha_i;
            lower = 1.0 / alpha_i;
        } else if (code == CONCRETE_CODE_EN1992_1) {
            E *= 1.05;
            lower = 1.05;
        }
        e->n = std::max(lower, _Ratio(-E * e->eps_c2, e->f_cm) / 1000.0);
    }
    e->calculation_marker = 1;
}

int Set_Calculation_Values(ConcreteMaterialSet* set, double gamma_c, double gamma_s, int factor_source)
{
    if (!set)
        return 0;
    if (!_Save(set))
        return 0;
    ConcreteEntry* e = set->concrete_count > 0 && set->concrete ? &set->concrete[0] : nullptr;
    if (factor_source == 1) {
        _Block_Factors(set, &gamma_c, &gamma_s);
        if (e)
            e->alpha_cc = 1.0;
    }
    if (set->calculation_mode == 4) {
        set->gamma_c = gamma_c;
        set->gamma_s = gamma_s;
        return 1;
    }
    for (int i = 0; i < set->reinforcement_count && set->reinforcement; i++) {
        ReinforcementEntry* r = &set->reinforcement[i];
        r->f_yd = _Ratio(r->f_yk, gamma_s);
        if (r->grade == 4) {                /* B500B with its ductility values */
            r->eps_su = 50.0;
            r->f_tk = 1.08 * r->f_yk;
        }
        r->f_td = _Ratio(r->f_tk, gamma_s);
        r->eps_s = 1000.0 * _Ratio(r->f_yd, r->E_s);
    }
    if (e) {
        const int code = Get_Material_Set_Code(set);
        const int mode = set->calculation_mode;
        if (mode == 1) {
            _Mode1(e, code, gamma_c);
        } else if (mode == 2 || mode == 3) {
            e->f_cd = _Ratio(e->alpha_cc * e->f_ck, gamma_c);
            const double E_s = set->reinforcement_count > 0 && set->reinforcement ? set->reinforcement[0].E_s : 0.0;
            const int own = mode == 2 ? e->E_cm > 0.001 : set->modular_ratio > 0.001;
            if (own) {
                const double E_c = mode == 2 ? _Ratio(e->E_cm, gamma_c) : _Ratio(E_s, set->modular_ratio * gamma_c);
                e->eps_c2 = E_c > 0.0 ? std::max(-1000.0 * e->f_cd / E_c, e->eps_cu2) : e->eps_cu2;
            } else {
                e->eps_c2 = Get_Concrete_Eps_c3(code, e->concrete_class, e->f_ck, e->density, &e->eps_cu2);
            }
            e->f_ctm = _Ratio(e->f_ctm, gamma_c);
            e->n = 1.0;
            e->calculation_marker = 0;
        } else {
            e->f_cd = _Ratio(e->alpha_cc * e->f_ck, gamma_c);
            e->E_cm = _Ratio(e->E_cm, gamma_c);
            e->f_ctm = _Ratio(e->f_ctm, gamma_c);
            e->calculation_marker = 0;
        }
        e->concrete_class = CONCRETE_CLASS_FREE;
        if (e->phi > 0.001) {
            e->eps_c2 *= 1.0 + e->phi;
            e->eps_cu2 *= 1.0 + e->phi;
            e->E_cm /= 1.0 + e->phi;
        }
        e->imposed_shortening = e->given_strain < -0.001 ? -e->given_strain : 0.0;
    }
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    return 1;
}

int Restore_Material_Set(ConcreteMaterialSet* set)
{
    if (!set || !SAVED.active)
        return 0;
    if (SAVED.has_concrete && set->concrete_count > 0 && set->concrete) {
        ConcreteEntry* e = &set->concrete[0];
        e->concrete_class = SAVED.concrete_class;
        e->calculation_marker = SAVED.calculation_marker;
        e->f_ck = SAVED.f_ck;
        e->alpha_cc = SAVED.alpha_cc;
        e->eps_c2 = SAVED.eps_c2;
        e->eps_cu2 = SAVED.eps_cu2;
        e->n = SAVED.n;
        e->E_cm = SAVED.E_cm;
        e->density = SAVED.density;
        e->f_ctm = SAVED.f_ctm;
        e->f_cm = SAVED.f_cm;
    }
    const int bars = set->reinforcement ? std::min(SAVED.count, set->reinforcement_count) : 0;
    for (int i = 0; i < bars; i++) {
        ReinforcementEntry* r = &set->reinforcement[i];
        const SavedBar& b = SAVED.bars[i];
        r->grade = b.grade;
        r->f_yk = b.f_yk;
        r->f_y = b.f_y;
        r->f_tk = b.f_tk;
        r->eps_s = b.eps_s;
        r->eps_su = b.eps_su;
        r->E_s = b.E_s;
        r->work = b.work;
    }
    set->gamma_c = SAVED.gamma_c;
    set->gamma_s = SAVED.gamma_s;
    Compute_Material_Set(set, 0);
    _Drop_Saved();
    return 1;
}

double Clamp_Ratio_To_Concrete_Limit(const ConcreteMaterialSet* set, double ratio)
{
    if (!set || !set->newer_standards || set->concrete_count <= 0 || !set->concrete)
        return ratio;
    const ConcreteEntry* e = &set->concrete[0];
    double limit;
    if (e->f_ck < 54.9)
        limit = set->en1992_second ? (e->lightweight ? 0.23 : 0.30) : (e->lightweight ? 0.35 : 0.45);
    else
        limit = set->en1992_second ? 0.23 : 0.35;
    return ratio < 0.001 || ratio > limit ? limit : ratio;
}

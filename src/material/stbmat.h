#ifndef MATERIAL_STBMAT_H
#define MATERIAL_STBMAT_H
/* Concrete and reinforcement material sets of a reinforced-concrete design:
   the standard, the partial factors, concrete and reinforcement entries and
   a private EN 1992 block; normalisation, the design values from the class
   tables, and the temporary switch to calculation values for nonlinear
   analysis. Strengths and moduli in N/mm², strains in per mille
   (compression negative), densities in kg/m³. Under DIN 1045 f_ck, f_cd
   and E_cm hold β_WN, β_R and E_b. */
#include "material/concrete.h"
#include "nad/nad_ec2.h"

#include <cstdio>

struct ConcreteEntry {
    int    concrete_class;      /* 30 and above: a free class */
    int    lightweight;
    double f_ck;
    double kept_a;
    double eps_c2;              /* ε_c1 after the γ_R step, the calculation law after the switch */
    double eps_cu2;
    double n;                   /* k in calculation mode 1, 1 in modes 2 and 3 */
    double E_cm;
    double density;
    double f_ctm;
    double f_cm;
    double imposed_shortening;
    double kept_b[2];
    double phi;                 /* creep coefficient */
    double given_strain;        /* prescribed concrete strain, negative for shortening */
    int    kept_i[3];
    double kept_c[6];
    char   name[24];
    double f_cd;
    double eta_1;
    double f_ctk_005;
    double kept_d[2];
    double alpha_cc;
    int    calculation_marker;  /* 1 after calculation mode 1 */
};

struct ReinforcementEntry {
    int    grade;               /* 13 and above: a free grade */
    double f_y;
    double f_yk;
    double f_tk;
    double work;
    double eps_su;
    double eps_s;               /* at the set's ratio ξ, or at yield */
    double E_s;
    double kept;
    char   name[24];
    double f_yd;
    double f_td;
};

struct ConcreteMaterialSet {
    int    newer_standards;     /* 0 DIN 1045 (B classes), 1 the newer standards */
    int    din_variant;         /* the later DIN 1045-1 edition, no lightweight concrete */
    int    onorm;               /* ÖNORM B 4700 */
    int    en1992;              /* EN 1992-1-1 */
    int    en1992_second;       /* EN 1992 without lightweight concrete, own α_cc and ratio limits */
    int    factor_mode;         /* 0: γ_R 1.3, else 1.1; 2 with a glass-fibre bar */
    int    kept_i[2];
    double gamma_c;
    double gamma_s;
    int    calculation_mode;
    double modular_ratio;       /* E_s/E_c of calculation mode 3 */
    int    concrete_count;
    int    reinforcement_count;
    ConcreteEntry* concrete;
    ReinforcementEntry* reinforcement;
    NadEc2Params* ec2;
    int    gamma_R_switch;
    double xi;                  /* relative depth of the compression zone; 0: at yield */
};

/* Standard code of the concrete formulas that the set's switches select. */
int    Get_Material_Set_Code(const ConcreteMaterialSet* set);

int    Alloc_Material_Set(ConcreteMaterialSet* set, int concrete_count, int reinforcement_count);
void   Free_Material_Set_Arrays(ConcreteMaterialSet* set);
void   Reset_Material_Set(ConcreteMaterialSet* set);
void   Clear_Material_Set(ConcreteMaterialSet* set);
void   Copy_Reinforcement_Entry(const ReinforcementEntry* source, ReinforcementEntry* destination);
/* 0 done, 1 when the destination could not be allocated. */
int    Copy_Material_Set(const ConcreteMaterialSet* source, ConcreteMaterialSet* destination);
int    Normalise_Material_Set(ConcreteMaterialSet* set);
/* 1 when a steel strain had to be limited to ε_su by more than 0.001. */
int    Compute_Material_Set(ConcreteMaterialSet* set, int take_from_annex);
/* Selector 0: the first concrete entry from f_ck, f_c (α_cc = f_c/f_ck),
   ε_c2, ε_cu2, n, E_cm, f_ctm. Selector 1: reinforcement entry index from
   f_yk, f_tk, -, ε_su, E_s, -, -. */
void   Set_Material_Set_Values(ConcreteMaterialSet* set, int selector, int index, double v1, double v2, double v3,
                               double v4, double v5, double v6, double v7);
/* Saves the set's values (one set in the program at a time) and turns them
   into calculation values; 0 when the save area cannot be had. */
int    Set_Calculation_Values(ConcreteMaterialSet* set, double gamma_c, double gamma_s, int factor_source);
/* 1 when saved values were put back, 0 without a switch. */
int    Restore_Material_Set(ConcreteMaterialSet* set);
double Clamp_Ratio_To_Concrete_Limit(const ConcreteMaterialSet* set, double ratio);

/* The first concrete entry and the first (two) reinforcement entries as two
   tables side by side; extra_grade a catalogue grade 0-12 listed as well
   (any other value: none); characteristic values instead of design values;
   legend lines; the tables' left margin in characters. */
void   Print_Material_Table(FILE* stream, const ConcreteMaterialSet* set, int extra_grade, int two_layer,
                            int characteristic, int legend, float margin, int columns);

#endif

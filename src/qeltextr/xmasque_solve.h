#ifndef QELTEXTR_XMASQUE_SOLVE_H
#define QELTEXTR_XMASQUE_SOLVE_H

/* Strain-plane solvers of the nonlinear section analysis: the equilibrium
   plane for given internal forces, the limit strain plane in a load
   direction, the search over the family of limit planes and the ultimate
   load factor of a section. All solves go through Solve_Nonlinear_System
   with callbacks that read one static SolverContext. */

#include "qeltextr/xmasque.h"
#include "qeltextr/syssolve.h"

struct SolverOptions {
    double tolerance;
    int limit;
};

struct EquilibriumResult {
    StrainPlane plane;
    double residual;
    int iterations;
    int status;   /* 0 success, else the driver's result code + 1 */
};

struct LimitResult {
    StrainPlane plane;
    double R[4];
    double residual;
    int iterations;
    double lambda;
    double utilisation;
    int status;
};

struct FamilyResult {
    double angle;
    double d;
    double R[4];
    double residual;
    int iterations;
    double lambda;
    int status;
};

struct SolverContext {
    SectionMask* mask;
    double group_factor;
    double y0, z0;
    double tolerance2;
    double* target;
    double scale[4];
    int basis_valid;
    double u[4];
    double b[3][4];
    double target_moment;
    double weight_N, weight_M;
    int function_count, jacobian_count;
    int counting;
    /* group-factor bounds of the safety search and their logarithms */
    double t_lo, t_hi;
    double log_lo, log_hi;
};

extern SolverContext SOLVER_CONTEXT;
extern double TARGET_UTILISATION;
extern int FAMILY_RESIDUAL_MODE;

void Set_Equilibrium_Scale(const double* T);
int Section_Reference_Magnitudes(SectionMask* mask, const double* T, double* magnitudes, double group_factor,
                                 double* y0, double* z0);
void Build_Direction_Basis(const double* T);
void Direction_Residuals(const LimitParameters* lp, double* R, double* r);
void Direction_Angle_Residuals(double* R, double* r);
void Reset_Solver_Counters();
void Get_Solver_Counters(int* functions, int* jacobians);
int Set_Solver_Counting(int on);

int Equilibrium_Plane(SectionMask* mask, const double* T, const SolverOptions* options, double group_factor,
                      EquilibriumResult* result, int flags);
void Elastic_Start_Plane(const double* T, StrainPlane* out);
void Equilibrium_Callback_3(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
void Equilibrium_Callback_4(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);

int Limit_Plane_In_Direction(SectionMask* mask, const double* T, const SolverOptions* options,
                             double group_factor, const double* magnitudes, double y0, double z0,
                             LimitResult* result, int flags, double utilisation);
void Estimate_Limit_Parameters(SectionMask* mask, LimitParameters* out, const double* T, double group_factor,
                               double y0, double z0);
void Limit_Direction_Callback_3(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
void Limit_Direction_Callback_4(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);

int Limit_Plane_Over_Family(SectionMask* mask, const double* T, const SolverOptions* options,
                            double group_factor, const double* magnitudes, double y0, double z0,
                            FamilyResult* result, int flags);
int Limit_Plane_Over_Family_Scaled(SectionMask* mask, const double* T, double group_factor,
                                   const SolverOptions* options, FamilyResult* result, int flags);
void Limit_Family_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
void Limit_Family_Angle_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
void Family_Step_Limit(const double* x, double* step);

int Ultimate_Load_Factor(SectionMask* mask, const double* T, double group_factor, const SolverOptions* options,
                         LimitResult* result, int flags, double utilisation);
int Section_Load_Factor(SectionMask* mask, const double* T, double group_factor, const SolverOptions* options,
                        LimitResult* result, int flags);
int Equilibrium_With_Fallback(SectionMask* mask, const double* T, double group_factor,
                              const SolverOptions* options, EquilibriumResult* result, int flags);

/* Group factor t in [t_min, t_max] at which the ultimate load factor of T
   reaches the required safety factor gamma (gamma <= 0: from the strains of
   the limit plane). The third value is not read by the search. */
struct SafetySearchParams {
    double t_min, t_max;
    double third;
    double gamma;
};

/* status: 0 found, 1 at or below t_min, 2 below gamma even at t_max, 4096 an
   ultimate-load computation failed. */
struct SafetyResult {
    LimitResult limit;
    double t;
    int status;
};

/* The gamma of the direct solve's callback (<= 0: from the strains). */
extern double SAFETY_FACTOR;

int Group_Factor_For_Safety(SectionMask* mask, const double* T, const SafetySearchParams* params,
                            const SolverOptions* options, SafetyResult* result);
/* 1.75 when the largest strain of the two-sided lines is above 3 (mm/m),
   rising linearly to 2.1 at 0 and above; a given factor > 0 is kept. */
int Strain_Safety_Factor(SectionMask* mask, const StrainPlane* plane, double given, double* out,
                         StrainExtremes* record);
void Safety_Search_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);

#endif

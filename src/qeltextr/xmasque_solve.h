#ifndef QELTEXTR_XMASQUE_SOLVE_H
#define QELTEXTR_XMASQUE_SOLVE_H

/* Strain-plane solvers of the nonlinear section analysis: the equilibrium
   plane for given internal forces, the limit strain plane in a load
   direction, the search over the family of limit planes and the ultimate
   load factor of a section. All solves go through Solve_Nonlinear_System
   with callbacks that read one static SolverContext.
   Internal forces T[4] = (N, My, Mz, fourth) are in the mask's units
   (stress x length^2, stress x length^3); the moments are about the
   reference point (y0, z0) where a function takes one. The solves return 1
   on success and 0 on failure; their result record is the caller's and is
   always filled as far as the solve got. */

#include "qeltextr/xmasque.h"
#include "qeltextr/syssolve.h"

/* Bits of the flags argument of the solves. */
enum {
    SOLVE_GIVEN_START = 1,   /* start from the plane (family: angle and d) already in the result */
    SOLVE_NO_FALLBACK = 2,   /* give back the first solve's outcome, no further attempts */
    SOLVE_NO_FAMILY = 4      /* no search over the family of limit planes */
};

/* Tolerance of the residual norm and the iteration limit of one solve; a
   null options pointer means 1e-4 and 100. */
struct SolverOptions {
    double tolerance;
    int limit;
};

struct EquilibriumResult {
    StrainPlane plane;
    double residual;
    int iterations;
    int status;   /* 0 success (residual within the tolerance), else the driver's result code + 1 */
};

/* Limit strain plane, its resultants R (the section's forces at it), the
   load factor lambda = T.R / T.T and the utilisation the plane was solved
   for; status as EquilibriumResult. */
struct LimitResult {
    StrainPlane plane;
    double R[4];
    double residual;
    int iterations;
    double lambda;
    double utilisation;
    int status;
};

/* A member of the family of limit planes (angle in rad, in [0, 2 pi), and
   the position d along the limit strains, 0 to 33), its resultants and load
   factor; status as EquilibriumResult. */
struct FamilyResult {
    double angle;
    double d;
    double R[4];
    double residual;
    int iterations;
    double lambda;
    int status;
};

/* The state the callbacks read during one solve: the mask and target are
   set for the solve and null outside it. */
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
/* Utilisation the limit-plane callbacks aim at (1 = the limit strains). */
extern double TARGET_UTILISATION;
/* Residual form of the family search (2 after a family solve). */
extern int FAMILY_RESIDUAL_MODE;

/* Scale factors of the four equilibrium equations (context's scale) from T
   and the mask's area and second moments, so that each residual is
   dimensionless; 1 each for a zero T. */
void Set_Equilibrium_Scale(const double* T);
/* Reference magnitudes (N, My, Mz, fourth) the section can carry, each at
   least |T|'s component, into magnitudes[4], and the point of the resultant
   of the axial limit state (in T's sign) into y0, z0 (either may be null).
   1 success, 0 for a null mask, T or magnitudes. */
int Section_Reference_Magnitudes(SectionMask* mask, const double* T, double* magnitudes, double group_factor,
                                 double* y0, double* z0);
/* The unit vector of T (null: the context's target) and three orthonormal
   vectors perpendicular to it into the context (basis_valid = 1). */
void Build_Direction_Basis(const double* T);
/* Two residuals r[2] of the direction of the resultants R (moved to y0, z0
   and normalised in place) against the basis of Build_Direction_Basis. */
void Direction_Residuals(const LimitParameters* lp, double* R, double* r);
/* R scaled in place as the equilibrium equations; r[2] (when r and the
   target are set): the angles in rad between R and the target in the N-M
   plane and in the My-Mz plane. */
void Direction_Angle_Residuals(double* R, double* r);
/* Sets both counters of callback calls to 0. */
void Reset_Solver_Counters();
/* Function and Jacobian evaluations counted since the last reset (either
   pointer may be null). */
void Get_Solver_Counters(int* functions, int* jacobians);
/* Switches the counting on (non-0) or off; gives back the previous setting. */
int Set_Solver_Counting(int on);

/* Strain plane at which the section carries T (group factor applied to the
   stresses), into result; SOLVE_GIVEN_START starts from result->plane, else
   from Elastic_Start_Plane. 1 when result->status is 0, 0 otherwise (also
   for a null argument). */
int Equilibrium_Plane(SectionMask* mask, const double* T, const SolverOptions* options, double group_factor,
                      EquilibriumResult* result, int flags);
/* Start plane for T from the elastic section values of the context's mask,
   shifted by the mean prestrain of the concrete and steel lines. */
void Elastic_Start_Plane(const double* T, StrainPlane* out);
/* Callback of Solve_Nonlinear_System (see syssolve.h) for the equilibrium
   plane with three unknowns (no group planes): the scaled residuals R - T. */
void Equilibrium_Callback_3(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
/* The same with the fourth component as the fourth unknown. */
void Equilibrium_Callback_4(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);

/* Strain plane with the given utilisation (1 = limit strains) whose
   resultants about (y0, z0) point in the direction of T; lambda = T.R / T.T.
   SOLVE_GIVEN_START starts from result->plane, else from the estimated limit
   plane. magnitudes is not read. 1 when result->status is 0. */
int Limit_Plane_In_Direction(SectionMask* mask, const double* T, const SolverOptions* options,
                             double group_factor, const double* magnitudes, double y0, double z0,
                             LimitResult* result, int flags, double utilisation);
/* First estimate (angle in rad, d) of the limit plane in the direction of
   T about (y0, z0) into out. */
void Estimate_Limit_Parameters(SectionMask* mask, LimitParameters* out, const double* T, double group_factor,
                               double y0, double z0);
/* Callback of the direction solve with three unknowns. */
void Limit_Direction_Callback_3(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
/* Callback of the direction solve with four unknowns. */
void Limit_Direction_Callback_4(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);

/* Member (angle, d) of the family of limit planes whose resultants about
   (y0, z0) point in the direction of T, with the first three components'
   load factor; SOLVE_GIVEN_START starts from result->angle and result->d.
   magnitudes is not read. 1 when result->status is 0. */
int Limit_Plane_Over_Family(SectionMask* mask, const double* T, const SolverOptions* options,
                            double group_factor, const double* magnitudes, double y0, double z0,
                            FamilyResult* result, int flags);
/* Limit_Plane_Over_Family about the section's own reference point, with T
   scaled up (at most 1e6 times) to a thousandth of the reference magnitudes;
   lambda is given back for the unscaled T. */
int Limit_Plane_Over_Family_Scaled(SectionMask* mask, const double* T, double group_factor,
                                   const SolverOptions* options, FamilyResult* result, int flags);
/* Callback of the family solve (x = d, angle) with the residuals of
   Direction_Residuals; flag 3 limits the step by Family_Step_Limit. */
void Limit_Family_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
/* The same with the angle residuals of Direction_Angle_Residuals. */
void Limit_Family_Angle_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);
/* Shortens the step (d, angle) in place so that it stays in a trust region
   around x that is smaller near the ends of d. */
void Family_Step_Limit(const double* x, double* step);

/* Ultimate load factor lambda of T at the given utilisation: the direction
   solve, then (unless SOLVE_NO_FALLBACK) the family search (unless
   SOLVE_NO_FAMILY) and a bracketing over equilibrium planes. 1 success with
   result->lambda >= 0; 0 for a zero T (status 1) or when no limit was found. */
int Ultimate_Load_Factor(SectionMask* mask, const double* T, double group_factor, const SolverOptions* options,
                         LimitResult* result, int flags, double utilisation);
/* Ultimate_Load_Factor at the limit strains (utilisation 1). */
int Section_Load_Factor(SectionMask* mask, const double* T, double group_factor, const SolverOptions* options,
                        LimitResult* result, int flags);
/* Equilibrium_Plane; when it fails and SOLVE_NO_FALLBACK is not set, again
   from the ultimate limit plane of T scaled by 1/(8 lambda), 1/(4 lambda),
   1/(2 lambda) and 1/lambda. 1 success, 0 failure; iterations counts every solve. */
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

/* The search for t (regula falsi over t, the direct four-unknown solve
   near the end) into result. 1 when result->status is 0, else 0 (also for a
   null argument). */
int Group_Factor_For_Safety(SectionMask* mask, const double* T, const SafetySearchParams* params,
                            const SolverOptions* options, SafetyResult* result);
/* Required safety factor of the plane into out (either out or record may be
   null; record also receives the strain extremes): 1.75 when the largest
   strain of the two-sided lines is above 3 (mm/m), rising linearly to 2.1 at
   0 and above; a given factor > 0 is kept.
   Returns 1 when the strain extremes were found, 0 for a null mask or
   plane (out = given). */
int Strain_Safety_Factor(SectionMask* mask, const StrainPlane* plane, double given, double* out,
                         StrainExtremes* record);
/* Callback of the direct solve: x = (plane, log t), residuals R(t) - gamma T
   and 1 - utilisation. */
void Safety_Search_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag);

#endif

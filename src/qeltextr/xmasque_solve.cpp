/* Strain-plane solvers of the nonlinear section analysis. */
#include "qeltextr/xmasque_solve.h"

#include "qeltextr/xmasque_guard.h"

#include <cmath>
#include <cstring>

static const double TWO_PI = 6.283185307179586;

// The callbacks receive only the unknowns and a flag, so mask, target, reference point, scales and
// tolerance reach them through this one shared object. Solves must therefore run one after
// another: a second solve started inside the first would replace the data its callback still
// reads.
SolverContext SOLVER_CONTEXT = {};
// The utilisation l that the limit solve aims at; its last equation is l - u.
// Limit_Plane_In_Direction sets it for each solve, so a value assigned from outside does not reach
// that solve.
double TARGET_UTILISATION = 1.0;
int FAMILY_RESIDUAL_MODE = 1;

static SolverContext& ctx = SOLVER_CONTEXT;

// The tolerance applies to the norm of the residual vector, which the callbacks compare in squared
// form: 1e-4 becomes 1e-8 in ctx.tolerance2. The limit of 100 is handed to the nonlinear solver.
static const SolverOptions DEFAULT_OPTIONS = {1e-4, 100};

/* The solver's target and mask are set for one solve and null outside it. */
struct ContextGuard {
    // Only pointers are stored: the mask stays the caller's, and the target is a local array of
    // the solving function, which must outlive the guard. The destructor writes null instead of an
    // earlier value, so guards must not be nested. The group factor is left in place afterwards.
    ContextGuard(SectionMask* mask, double* target, double group_factor)
    {
        ctx.mask = mask;
        ctx.target = target;
        ctx.group_factor = group_factor;
    }
    ~ContextGuard()
    {
        ctx.target = nullptr;
        ctx.mask = nullptr;
    }
};

/* ---------------------------------------------------------------------
   Small helpers
   --------------------------------------------------------------------- */

static double _Dot(const double* a, const double* b, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; i++)
        s += a[i] * b[i];
    return s;
}

static double _Norm(const double* a, int n)
{
    return sqrt(_Dot(a, a, n));
}

/* Polar plane from the unknowns x = (-eps0, k cos t, k sin t[, omega]). */
static StrainPlane _Plane_From_X(const double* x, int n)
{
    StrainPlane p;
    // The first unknown is the negated strain, which is why the first column of the analytic
    // Jacobians is multiplied by -1. The curvature comes out non-negative and the angle in 0 to 2
    // pi. For example x = (0.001, 0, -2) gives strain -0.001, curvature 2 and angle 3 pi / 2,
    // since atan2 yields -pi / 2 first.
    p.strain = -x[0];
    p.curvature = sqrt(x[1] * x[1] + x[2] * x[2]);
    p.angle = 0.0;
    if (p.curvature != 0.0) {
        p.angle = atan2(x[2], x[1]);
        if (p.angle < 0.0)
            p.angle += TWO_PI;
    }
    p.fourth = n == 4 ? x[3] : 0.0;
    return p;
}

// Inverse of _Plane_From_X. The solver iterates on the two Cartesian curvature components because
// the polar angle is undefined at zero curvature. Sign and order must match in both functions, or
// a start plane would be read back as a different one.
static void _X_From_Plane(const StrainPlane& p, double* x, int n)
{
    x[0] = -p.strain;
    x[1] = p.curvature * cos(p.angle);
    x[2] = p.curvature * sin(p.angle);
    if (n == 4)
        x[3] = p.fourth;
}

// Evaluates the plane with the mask and group factor of the running solve, so it is valid only
// while a ContextGuard is alive. It returns 0 when no resultants were obtained.
static int _Resultants(const StrainPlane& p, double* R)
{
    if (ctx.counting)
        ctx.function_count++;
    return Mask_Resultant_Values(ctx.mask, &p, ctx.group_factor, R);
}

// On failure the output is left untouched, so a caller must test the return value before it reads
// u.
static int _Utilisation(SectionMask* mask, const StrainPlane& p, double* u)
{
    StrainUtilisation su;
    if (!Mask_Strain_Utilisation(mask, &p, &su))
        return 0;
    *u = su.value;
    return 1;
}

static void _Options(const SolverOptions* options, double* tol, int* limit)
{
    const SolverOptions& o = options != nullptr ? *options : DEFAULT_OPTIONS;
    *tol = o.tolerance;
    *limit = o.limit;
}

/* ---------------------------------------------------------------------
   Context helpers
   --------------------------------------------------------------------- */

void Set_Equilibrium_Scale(const double* T)
{
    MaskSectionValues v;
    Mask_Section_Values(ctx.mask, SELECT_ALL, 3, &v);
    // Moments are moved to the centroid with My - z N and Mz + y N. The same pair of signs recurs
    // wherever resultants or loads are moved here; a change in one place has to be made in all of
    // them.
    double Myc = T[1] - v.zs * T[0];
    double Mzc = T[2] + v.ys * T[0];
    double a = v.A > 0.0 ? 1.0 / v.A : 1.0;
    double q = v.I1 * v.I1 + v.I2 * v.I2;
    double m = q > 0.0 ? 1.0 / sqrt(q) : 1.0;
    double k = v.K4 > 0.0 ? 1.0 / v.K4 : 1.0;
    // This weighted square sum makes the scaled load a unit vector, so the tolerance is relative
    // to the load. With A = 4 and T = (2, 0, 0, 0) about the centroid, a = 0.25 and e = 1, the
    // first scale is 0.5 and the scaled axial force is 1.
    double e = a * T[0] * T[0] + m * (Myc * Myc + Mzc * Mzc) + k * T[3] * T[3];
    if (e > 0.0) {
        ctx.scale[0] = sqrt(a / e);
        ctx.scale[1] = ctx.scale[2] = sqrt(m / e);
        ctx.scale[3] = sqrt(k / e);
    } else {
        // A zero load gives e = 0 and nothing to divide by, so the equations stay unscaled.
        ctx.scale[0] = ctx.scale[1] = ctx.scale[2] = ctx.scale[3] = 1.0;
    }
}

// Measures what the section can carry by evaluating a few limit planes, and takes for each
// component the larger of that value and the load's own. Callers use the norm of M to recognise
// very small loads. The point (y0, z0) it returns is the one about which the axial limit plane has
// no moment.
int Section_Reference_Magnitudes(SectionMask* mask, const double* T, double* M, double gf, double* py0,
                                 double* pz0)
{
    if (mask == nullptr || T == nullptr || M == nullptr)
        return 0;
    // The context's reference point is zero during the evaluations below and is put back before
    // the return, so the function can be called without disturbing a point set earlier.
    double saved_y = ctx.y0, saved_z = ctx.z0;
    ctx.y0 = ctx.z0 = 0.0;
    double Nref = fabs(T[0]), Bref = fabs(T[3]);
    double y0 = 0.0, z0 = 0.0;
    double R[4];
    LimitParameters axial = {0.0, T[0] > 0.0 ? 33.0 : 0.0};
    if (Limit_Plane_Resultants(mask, &axial, gf, R)) {
        // The point solves R1 - z0 R0 = 0 and R2 + y0 R0 = 0. With R = (-100, 20, -50) it is z0 =
        // -0.2 and y0 = -0.5. When the axial force is negligible against the moments the quotients
        // would run away, so the origin is kept.
        if (fabs(R[0]) > 1e-6 * sqrt(R[1] * R[1] + R[2] * R[2])) {
            y0 = -R[2] / R[0];
            z0 = R[1] / R[0];
        }
        Nref = fmax(Nref, fabs(R[0]));
        Bref = fmax(Bref, fabs(R[3]));
    }
    // With group planes the fourth component gets its own reference from a plane of pure omega.
    // The probe is divided by its utilisation, so a value of 2 turns -10 into -5.
    if (Mask_Has_Group_Planes(mask)) {
        StrainPlane probe = {0.0, 0.0, 0.0, T[3] >= 0.0 ? -10.0 : 10.0};
        double u;
        if (_Utilisation(mask, probe, &u) && u > 0.0)
            probe.fourth /= u;
        if (Mask_Resultant_Values(mask, &probe, gf, R))
            Bref = fmax(Bref, fabs(R[3]));
    }
    double My = T[1] - z0 * T[0], Mz = T[2] + y0 * T[0];
    double Myref = fabs(My), Mzref = fabs(Mz);
    // The sign of the moved moment picks the side of the section that is probed, and a zero moment
    // takes the side of a positive one. The resultant is moved to (y0, z0) before the comparison,
    // because My and Mz were moved too.
    LimitParameters by = {My < 0.0 ? -M_PI / 2 : M_PI / 2, 12.0};
    if (Limit_Plane_Resultants(mask, &by, gf, R))
        Myref = fmax(Myref, fabs(R[1] - z0 * R[0]));
    LimitParameters bz = {Mz < 0.0 ? 0.0 : M_PI, 12.0};
    if (Limit_Plane_Resultants(mask, &bz, gf, R))
        Mzref = fmax(Mzref, fabs(R[2] + y0 * R[0]));
    M[0] = Nref;
    M[1] = Myref;
    M[2] = Mzref;
    M[3] = Bref;
    if (py0 != nullptr)
        *py0 = y0;
    if (pz0 != nullptr)
        *pz0 = z0;
    ctx.y0 = saved_y;
    ctx.z0 = saved_z;
    return 1;
}

// Vectors of length up to 1e-12 are reported with 0 and left unchanged, so that rounding noise is
// not blown up to a direction; the caller then puts a coordinate axis in their place.
static int _Normalise(double* v)
{
    double n = _Norm(v, 4);
    if (n <= 1e-12)
        return 0;
    for (int i = 0; i < 4; i++)
        v[i] /= n;
    return 1;
}

// The axis is counted from 1, as in Build_Direction_Basis, while the array index starts at 0.
static void _Unit(double* v, int axis)
{
    for (int i = 0; i < 4; i++)
        v[i] = i == axis - 1 ? 1.0 : 0.0;
}

// Builds three unit vectors orthogonal to the load by projecting the coordinate axes and applying
// Gram-Schmidt. A resultant is parallel to the load exactly when its products with them vanish.
// That also holds for the opposite direction, so callers must still check the sign of the load
// factor.
void Build_Direction_Basis(const double* T)
{
    if (T == nullptr)
        T = ctx.target;
    // Without a load, or with a zero one, the axial axis serves as the direction.
    double u[4] = {1.0, 0.0, 0.0, 0.0};
    if (T != nullptr) {
        double n = _Norm(T, 4);
        if (n > 0.0)
            for (int i = 0; i < 4; i++)
                u[i] = T[i] / n;
    }
    double d[5];
    for (int i = 1; i <= 4; i++)
        d[i] = fabs(1.0 - u[i - 1] * u[i - 1]);
    // The axis nearest to the load is dropped, since its projection is the shortest. For u = (0.6,
    // 0.8, 0, 0) the values of d are 0.64, 0.36, 1 and 1, so k = 2. The first vector then becomes
    // (0.8, -0.6, 0, 0), and the others are the third and fourth axes.
    int k = 3;
    if (d[4] <= d[3])
        k = 4;
    if (d[2] < d[k])
        k = 2;
    if (d[1] < d[k])
        k = 1;
    double vec[3][4];
    int m = 0;
    for (int axis = 1; axis <= 4; axis++) {
        if (axis == k)
            continue;
        for (int i = 0; i < 4; i++)
            vec[m][i] = (i == axis - 1 ? 1.0 : 0.0) - u[axis - 1] * u[i];
        m++;
    }
    // The rows follow ascending axis numbers. For a load without a fourth component the last row
    // is therefore the fourth axis, and the first two lie within the first three components. The
    // three-variable solve and the family residuals rely on this when they use only rows 0 and 1.
    double* v = vec[0];
    double* w = vec[1];
    double* z = vec[2];
    if (!_Normalise(v))
        _Unit(v, k == 1 ? 2 : 1);
    double p = _Dot(w, v, 4);
    for (int i = 0; i < 4; i++)
        w[i] -= p * v[i];
    if (!_Normalise(w))
        _Unit(w, k <= 2 ? 3 : 2);
    p = _Dot(z, v, 4);
    for (int i = 0; i < 4; i++)
        z[i] -= p * v[i];
    p = _Dot(z, w, 4);
    for (int i = 0; i < 4; i++)
        z[i] -= p * w[i];
    if (!_Normalise(z))
        _Unit(z, k == 4 ? 3 : 4);
    // The stored basis belongs to the target at the time of the call. A solve clears basis_valid
    // after it changes the target, and the callback builds the basis again at its first
    // evaluation.
    memcpy(ctx.u, u, sizeof(u));
    memcpy(ctx.b, vec, sizeof(vec));
    ctx.basis_valid = 1;
}

// Overwrites R with its moved and normalised form and returns its two components across the load.
// Only the direction counts here, because every plane of the family is already a limit plane and
// the load factor follows afterwards.
void Direction_Residuals(const LimitParameters* lp, double* R, double* r)
{
    R[1] -= ctx.z0 * R[0];
    R[2] += ctx.y0 * R[0];
    double n = _Norm(R, 3);
    // A zero resultant has no direction, so an axial one is put in: d = 16 or more counts as
    // positive axial force, smaller values as negative.
    if (n == 0.0) {
        R[0] = lp->d >= 16.0 ? 1.0 : -1.0;
        R[1] = R[2] = 0.0;
    } else {
        for (int i = 0; i < 3; i++)
            R[i] /= n;
    }
    r[0] = _Dot(ctx.b[0], R, 3);
    r[1] = _Dot(ctx.b[1], R, 3);
}

void Direction_Angle_Residuals(double* R, double* r)
{
    double N = R[0];
    R[0] = ctx.scale[0] * N;
    R[1] = ctx.scale[1] * (R[1] - ctx.z0 * N);
    R[2] = ctx.scale[2] * (R[2] + ctx.y0 * N);
    R[3] = ctx.scale[3] * R[3];
    // Without an output array or a target the call ends here, with R moved and scaled in place.
    if (r == nullptr || ctx.target == nullptr)
        return;
    const double* T = ctx.target;
    double mR = sqrt(R[1] * R[1] + R[2] * R[2]);
    double mT = ctx.target_moment;
    // The first residual is the difference of the two inclinations of axial force against moment,
    // the second the angle between the moment vectors. For a target (0, 1, 0) and R = (1, 1, 0)
    // they are pi / 4 and 0. Unlike the projections, these angles do not both vanish for an
    // opposite resultant. ctx.target_moment must hold the moment length of the current target.
    r[0] = ctx.weight_N * atan2(mT * R[0] - T[0] * mR, mR * mT + R[0] * T[0]);
    r[1] = ctx.weight_M * atan2(T[1] * R[2] - R[1] * T[2], T[2] * R[2] + R[1] * T[1]);
}

void Reset_Solver_Counters()
{
    ctx.function_count = ctx.jacobian_count = 0;
}

void Get_Solver_Counters(int* functions, int* jacobians)
{
    if (functions != nullptr)
        *functions = ctx.function_count;
    if (jacobians != nullptr)
        *jacobians = ctx.jacobian_count;
}

// The previous setting is returned so that a caller can switch counting for one stretch and put it
// back.
int Set_Solver_Counting(int on)
{
    int old = ctx.counting;
    ctx.counting = on;
    return old;
}

/* ---------------------------------------------------------------------
   Strain plane for given internal forces
   --------------------------------------------------------------------- */

static void _Equilibrium_Callback(int n, double* x, double* values, double* jac, int ld, int* flag)
{
    // Flag 1 asks for residuals and flag 2 for the Jacobian. The target was moved and scaled
    // before the solve, while the resultants arrive raw and get the same treatment here at each
    // evaluation.
    StrainPlane p = _Plane_From_X(x, n);
    const double* s = ctx.scale;
    const double* T = ctx.target;
    double ys = ctx.y0, zs = ctx.z0;
    if (*flag == 1) {
        double R[4];
        // This return comes before the tolerance test, so the zeros of a failed evaluation do not
        // set the flag to -1 and are not accepted as equilibrium by the callback.
        if (!_Resultants(p, R)) {
            for (int i = 0; i < n; i++)
                values[i] = 0.0;
            return;
        }
        values[0] = s[0] * R[0] - T[0];
        values[1] = s[1] * (R[1] - zs * R[0]) - T[1];
        values[2] = s[2] * (R[2] + ys * R[0]) - T[2];
        if (n == 4)
            values[3] = s[3] * R[3] - T[3];
        if (_Dot(values, values, n) <= ctx.tolerance2)
            *flag = -1;
    } else if (*flag == 2) {
        if (ctx.counting && n == 3)
            ctx.jacobian_count++;
        ResultantRecord d;
        int ok = Mask_Resultants_With_Derivatives(ctx.mask, &p, ctx.group_factor, &d);
        for (int j = 0; j < n; j++) {
            // Column j of the derivative record holds the four resultants' derivatives for one
            // plane component. They are moved and scaled like the resultants themselves, otherwise
            // Jacobian and residuals would describe different equations. The output is stored by
            // columns with the leading dimension ld.
            const double* D = &d.J[4 * j];
            double sign = j == 0 ? -1.0 : 1.0;
            double col[4] = {s[0] * D[0], s[1] * (D[1] - zs * D[0]), s[2] * (D[2] + ys * D[0]), s[3] * D[3]};
            for (int i = 0; i < n; i++)
                jac[i + j * ld] = ok ? sign * col[i] : 0.0;
        }
    }
}

// The solver expects this signature with pointer arguments. The number of unknowns is fixed by the
// choice of the wrapper and not read from n.
void Equilibrium_Callback_3(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    _Equilibrium_Callback(3, x, values, jac, *ldjac, flag);
    (void)n;
}

void Equilibrium_Callback_4(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    _Equilibrium_Callback(4, x, values, jac, *ldjac, flag);
    (void)n;
}

// Builds a start plane whose curvature direction follows elastic bending about the principal axes,
// while its size depends on the section alone. T must be the raw load about the mask origin, since
// the moments are moved here, and ctx.mask must be set.
void Elastic_Start_Plane(const double* T, StrainPlane* out)
{
    out->angle = 0.0;
    out->strain = -1e-4;
    out->curvature = 0.0;
    out->fourth = 0.0;
    SectionMask* mask = ctx.mask;
    MaskSectionValues v;
    Mask_Section_Values(mask, SELECT_ALL, 2, &v);
    Prepare_Section_Mask(mask, 0);
    // Concrete and steel groups enter with their prestrain, other laws are skipped. The middle of
    // the extremes counts, not the average over the groups: strains of 0 and 0.006 give m = 0.003
    // and a start strain of -0.0031.
    int any = 0;
    double lo = 0.0, hi = 0.0;
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        const MaskGroup* g = Get_Mask_Group(mask, i);
        if (g == nullptr || g->law == nullptr)
            continue;
        int type = g->law->flags & LAW_TYPE_MASK;
        if (type != LAW_TYPE_CONCRETE && type != LAW_TYPE_STEEL)
            continue;
        double e = g->law->state.prestrain_plane.strain;
        if (!any || e < lo)
            lo = e;
        if (!any || e > hi)
            hi = e;
        any = 1;
    }
    double m = any ? (lo + hi) / 2.0 : 0.0;
    out->strain = -1e-4 - m;
    double Myc = T[1] - T[0] * v.zs, Mzc = T[2] + T[0] * v.ys;
    double iA = v.A > 0.0 ? 1.0 / v.A : 1.0;
    double i1 = v.I1 > 0.0 ? 1.0 / v.I1 : 1.0;
    double i2 = v.I2 > 0.0 ? 1.0 / v.I2 : 1.0;
    double a = v.angle;
    double k1 = (Mzc * sin(a) + Myc * cos(a)) * i1;
    double k2 = (Mzc * cos(a) - Myc * sin(a)) * i2;
    // A load without moment about the centroid ends with a uniform strain. This also keeps atan2
    // from being asked for a direction that does not exist.
    if (k1 == 0.0 && k2 == 0.0)
        return;
    out->angle = atan2(k2, k1) + a;
    // r2 is a squared radius taken from both principal moments of inertia, so the curvature falls
    // as the section grows: r2 = 0.04 gives 0.01 / 0.2 = 0.05. For tiny or missing areas and
    // inertias the curvature is 1.
    double r2 = sqrt(v.I1 * v.I1 + v.I2 * v.I2) * iA;
    out->curvature = r2 >= 9.999999999999999e-5 ? 0.01 / sqrt(r2) : 1.0;
    // The strain refers to the origin of the mask. Subtracting the bending part at the centroid
    // keeps the strain chosen above valid there.
    out->strain -= out->curvature * (v.ys * cos(out->angle) + v.zs * sin(out->angle));
}

/* The context's reference point at the centroid of the whole mask, and the
   target (the context's local copy) moved there and scaled as the
   equilibrium equations. */
static void _Scale_Target_At_Centroid(SectionMask* mask, double* local)
{
    MaskSectionValues v;
    Mask_Section_Values(mask, SELECT_ALL, 1, &v);
    ctx.y0 = v.ys;
    ctx.z0 = v.zs;
    // The scales are computed from the unmoved load, because Set_Equilibrium_Scale moves the
    // moments itself. Moving them first would apply the offset twice.
    Set_Equilibrium_Scale(local);
    const double* s = ctx.scale;
    // The axial force is kept aside since local[0] is overwritten by its scaled value, while both
    // moments still need the unscaled one.
    double T0 = local[0];
    local[0] = s[0] * T0;
    local[1] = s[1] * (local[1] - v.zs * T0);
    local[2] = s[2] * (local[2] + v.ys * T0);
    local[3] = s[3] * local[3];
}

// Finds the plane whose resultants equal T. With SOLVE_GIVEN_START, result->plane is input and
// must be filled by the caller; otherwise it is replaced by the elastic start. The return value is
// 1 only for status 0, but plane, residual and iterations are written after a failed solve as
// well.
int Equilibrium_Plane(SectionMask* mask, const double* T, const SolverOptions* options, double gf,
                      EquilibriumResult* result, int flags)
{
    if (mask == nullptr || T == nullptr || result == nullptr)
        return 0;
    // Only a mask with group planes has omega as a fourth unknown and the matching fourth
    // equation. Otherwise T[3] is not balanced by the solve.
    int n = Mask_Has_Group_Planes(mask) ? 4 : 3;
    double tol;
    int limit;
    _Options(options, &tol, &limit);
    ctx.tolerance2 = tol * tol;
    double local[4] = {T[0], T[1], T[2], T[3]};
    ContextGuard guard(mask, local, gf);
    _Scale_Target_At_Centroid(mask, local);
    // The start plane needs the raw T; local has already been moved and scaled at this point.
    if (!(flags & SOLVE_GIVEN_START))
        Elastic_Start_Plane(T, &result->plane);
    double x[4], f[4] = {0, 0, 0, 0}, jac[16], work[34];
    _X_From_Plane(result->plane, x, n);
    // The solver's own tolerance is a thousandth of the residual tolerance, 1e-7 for the default,
    // which leaves the normal end of the iteration to the test in the callback.
    double dtol = tol * 0.001;
    int ld = n, lwork = n == 4 ? 34 : 24, code = 0, iterations = 0;
    Solve_Nonlinear_System(n == 4 ? Equilibrium_Callback_4 : Equilibrium_Callback_3, &n, x, f, jac, &ld,
                           &dtol, &limit, &code, work, &lwork, &iterations);
    // The callback writes -1 to the flag once the residual is small enough, and that code becomes
    // status 0. Any other end of the iteration gives a status different from 0.
    result->status = code + 1;
    result->plane = _Plane_From_X(x, n);
    result->iterations = iterations;
    result->residual = _Norm(f, n);
    return result->status == 0;
}

/* ---------------------------------------------------------------------
   Limit strain plane in a load direction
   --------------------------------------------------------------------- */

/* Normalised moved resultant; its length is given back. */
static double _Direction_Of(const double* R, const StrainPlane& p, int n, double* Rh)
{
    Rh[0] = R[0];
    Rh[1] = R[1] - ctx.z0 * R[0];
    Rh[2] = R[2] + ctx.y0 * R[0];
    Rh[3] = n == 4 ? R[3] : 0.0;
    double len = _Norm(Rh, n);
    // A vanishing resultant is replaced by an axial direction with the sign of the plane's strain,
    // which keeps the direction equations defined. The returned length remains 0 so that the
    // caller can tell.
    if (len == 0.0) {
        Rh[0] = p.strain >= 0.0 ? 1.0 : -1.0;
        Rh[1] = Rh[2] = Rh[3] = 0.0;
    } else {
        for (int i = 0; i < n; i++)
            Rh[i] /= len;
    }
    return len;
}

static double _Utilisation_At(const double* x, int n)
{
    // A plane whose utilisation cannot be determined counts as lying on the target value, so it
    // contributes 0 to the equation l - u.
    StrainPlane p = _Plane_From_X(x, n);
    double u;
    if (!_Utilisation(ctx.mask, p, &u))
        return TARGET_UTILISATION;
    return u;
}

static void _Limit_Direction_Callback(int n, double* x, double* values, double* jac, int ld, int* flag)
{
    if (*flag != 1 && *flag != 2)
        return;
    if (!ctx.basis_valid)
        Build_Direction_Basis(nullptr);
    StrainPlane p = _Plane_From_X(x, n);
    double l = TARGET_UTILISATION;
    // One equation fewer than unknowns fixes the direction; the last one, l - u, fixes how far the
    // plane is driven. Together they determine the limit plane without the load factor as an
    // unknown.
    int m = n == 4 ? 3 : 2;   /* number of direction equations */
    int comps = n == 4 ? 4 : 3;
    if (*flag == 1) {
        double u = _Utilisation_At(x, n);
        double R[4], Rh[4];
        if (!_Resultants(p, R))
            R[0] = R[1] = R[2] = R[3] = 0.0;
        _Direction_Of(R, p, n, Rh);
        for (int k = 0; k < m; k++)
            values[k] = _Dot(ctx.b[k], Rh, comps);
        values[m] = l - u;
        if (_Dot(values, values, n) <= ctx.tolerance2)
            *flag = -1;
        return;
    }
    if (ctx.counting)
        ctx.jacobian_count++;
    ResultantRecord d;
    if (!Mask_Resultants_With_Derivatives(ctx.mask, &p, ctx.group_factor, &d)) {
        for (int i = 0; i < n * ld; i++)
            jac[i] = 0.0;
        return;
    }
    double R[4] = {d.N, d.My, d.Mz, d.R4}, Rh[4];
    double len = _Direction_Of(R, p, n, Rh);
    // Dividing by 1 instead of 0 keeps the Jacobian finite for a vanishing resultant.
    if (len == 0.0)
        len = 1.0;
    for (int j = 0; j < n; j++) {
        const double* D = &d.J[4 * j];
        double dR[4] = {D[0], D[1] - ctx.z0 * D[0], D[2] + ctx.y0 * D[0], n == 4 ? D[3] : 0.0};
        double sign = j == 0 ? -1.0 : 1.0;
        // Derivative of a normalised vector: the part of dR along the resultant only changes its
        // length and is taken out before dividing by that length. The sign turns the derivative by
        // strain into one by -eps0.
        double rd = _Dot(Rh, dR, comps);
        for (int k = 0; k < m; k++)
            jac[k + j * ld] = sign * (_Dot(ctx.b[k], dR, comps) - _Dot(ctx.b[k], Rh, comps) * rd) / len;
        double xm[4], xp[4];
        memcpy(xm, x, sizeof(double) * n);
        memcpy(xp, x, sizeof(double) * n);
        xm[j] -= 0.001;
        xp[j] += 0.001;
        // Central difference of l - u with a step of 0.001 to each side, hence the factor 1 /
        // 0.002 = 500 and the reversed order of the terms. If the utilisation rises from 0.98 to
        // 1.02, the entry is -20.
        jac[m + j * ld] = (_Utilisation_At(xm, n) - _Utilisation_At(xp, n)) * 500.0;
    }
}

void Limit_Direction_Callback_3(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    _Limit_Direction_Callback(3, x, values, jac, *ldjac, flag);
    (void)n;
}

void Limit_Direction_Callback_4(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    _Limit_Direction_Callback(4, x, values, jac, *ldjac, flag);
    (void)n;
}

/* Cosine between the load (T0, T1, T2) and the resultant of the limit plane
   (theta, d), both about the mask origin; 0 when the plane cannot be formed. */
static int _Family_Cosine(SectionMask* mask, const double* T, double gf, double theta, double d, double* c)
{
    LimitParameters lp = {theta, d};
    double R[4];
    if (!Limit_Plane_Resultants(mask, &lp, gf, R))
        return 0;
    // A length of 0 is replaced by 1, so that the cosine becomes 0 instead of undefined.
    double nt = _Norm(T, 3), nr = _Norm(R, 3);
    if (nt == 0.0)
        nt = 1.0;
    if (nr == 0.0)
        nr = 1.0;
    *c = _Dot(T, R, 3) / (nt * nr);
    return 1;
}

// Guesses the angle and d of the limit plane for a load: d from the ratio of axial force to
// moment, the angle from the moment response of two probe planes, then a stepwise search in d if
// the guess points too far away. T is the raw load; its moments are moved to (y0, z0) here.
void Estimate_Limit_Parameters(SectionMask* mask, LimitParameters* out, const double* T, double gf, double y0,
                               double z0)
{
    // Reference point and scales are put back at the end, so the estimate can run in the middle of
    // setting up a solve.
    double saved_ref[2] = {ctx.y0, ctx.z0};
    double saved_scale[4];
    memcpy(saved_scale, ctx.scale, sizeof(saved_scale));
    ctx.y0 = y0;
    ctx.z0 = z0;
    double My = T[1] - z0 * T[0], Mz = T[2] + y0 * T[0];
    double theta = 0.0, d0 = 16.0;
    double mm = My * My + Mz * Mz;
    if (!(T[0] == 0.0 && mm == 0.0)) {
        // phi runs from -pi / 2 for pure negative axial force to pi / 2 for pure positive. The
        // line gives d = 1 at -pi / 2, 16 for pure bending and 20 at 0.4189, where the constant
        // value takes over without a jump.
        double phi = atan2(T[0], sqrt(mm));
        d0 = phi > 0.41887902047863906 ? 20.0 : 16.0 + 9.549296585513721 * phi;
        double a1 = 1.0, a2 = 0.0, b1 = 0.0, b2 = 1.0;
        double R[4];
        StrainPlane p;
        // Each probe bends about one axis on the side of the acting moment. Its moments divided by
        // its signed curvature component form one column of a 2 x 2 stiffness. If a probe fails,
        // its column keeps the unit values set above.
        LimitParameters pa = {Mz >= 0.0 ? M_PI : 0.0, d0};
        if (Limit_Strain_Plane(mask, &pa, &p) && Mask_Resultant_Values(mask, &p, gf, R) && p.curvature != 0.0) {
            double den = cos(pa.angle) * p.curvature;
            a1 = (R[1] - z0 * R[0]) / den;
            a2 = (R[2] + y0 * R[0]) / den;
        }
        LimitParameters pb = {My < 0.0 ? -M_PI / 2 : M_PI / 2, d0};
        if (Limit_Strain_Plane(mask, &pb, &p) && Mask_Resultant_Values(mask, &p, gf, R) && p.curvature != 0.0) {
            double den = sin(pb.angle) * p.curvature;
            b1 = (R[1] - z0 * R[0]) / den;
            b2 = (R[2] + y0 * R[0]) / den;
        }
        double det = a1 * b2 - a2 * b1;
        if (det == 0.0) {
            theta = mm != 0.0 ? atan2(Mz, My) + M_PI / 2 : 0.0;
        } else {
            // Cramer's rule for the curvature components pp and qq that produce My and Mz with
            // this stiffness. Only their ratio matters, since the angle is all that is taken from
            // them.
            double pp = (b2 * My - b1 * Mz) / det;
            double qq = (a1 * Mz - a2 * My) / det;
            theta = (pp == 0.0 && qq == 0.0) ? 0.0 : atan2(qq, pp);
        }
    }
    double c0;
    // A cosine below 0.5 means the resultant is more than 60 degrees off the load. Then d is moved
    // in steps of 0.5 towards the better neighbour, as long as the cosine rises and d stays within
    // 0 to 33. The starting value -2 lies below any real cosine, so an untried neighbour cannot
    // win.
    if (_Family_Cosine(mask, T, gf, theta, d0, &c0) && c0 < 0.5) {
        double s = T[0] > 0.0 ? 0.5 : -0.5;
        double cp = -2.0, cm = -2.0;
        int hp = 0, hm = 0;
        if (d0 + s >= 0.0 && d0 + s <= 33.0)
            hp = _Family_Cosine(mask, T, gf, theta, d0 + s, &cp);
        if (d0 - s >= 0.0 && d0 - s <= 33.0)
            hm = _Family_Cosine(mask, T, gf, theta, d0 - s, &cm);
        double dir = 0.0, best = c0;
        if (hp && (!hm || cp >= cm) && cp > c0) {
            dir = s;
            best = cp;
        } else if (hm && (!hp || cm > cp) && cm > c0) {
            dir = -s;
            best = cm;
        }
        if (dir != 0.0) {
            double d = d0 + dir;
            for (;;) {
                double next = d + dir;
                double c;
                if (next < 0.0 || next > 33.0 || !_Family_Cosine(mask, T, gf, theta, next, &c) || c <= best)
                    break;
                d = next;
                best = c;
            }
            d0 = d;
        }
    }
    out->angle = theta;
    out->d = d0;
    // The early exits of the branches above all lead here; a return added before this point would
    // leave the caller's solve with the wrong reference point.
    ctx.y0 = saved_ref[0];
    ctx.z0 = saved_ref[1];
    memcpy(ctx.scale, saved_scale, sizeof(saved_scale));
}

/* Least-squares fit of the fourth component of a start plane against a
   probe plane of pure omega. */
static void _Fit_Fourth_Component(SectionMask* mask, const double* T, double gf, double l, StrainPlane* start)
{
    // The probe's omega has the opposite sign to T[3] and is scaled to the wanted utilisation, so
    // that it is comparable with the start plane, which is scaled in the same way in each pass.
    StrainPlane P = {0.0, 0.0, 0.0, T[3] >= 0.0 ? -10.0 : 10.0};
    double up;
    if (_Utilisation(mask, P, &up) && up > 0.0)
        P.fourth = P.fourth * l / up;
    double RP[4];
    Mask_Resultant_Values(mask, &P, gf, RP);
    for (int pass = 0; pass < 10; pass++) {
        double u;
        if (!_Utilisation(mask, *start, &u) || u <= 0.0)
            break;
        StrainPlane C = *start;
        C.strain *= l / u;
        C.curvature *= l / u;
        C.fourth *= l / u;
        double RC[4];
        Mask_Resultant_Values(mask, &C, gf, RC);
        // Normal equations for the best T = alpha RC + beta RP. A zero determinant means that both
        // resultants are parallel, so the fit has no unique answer and the last start plane is
        // kept.
        double a = _Dot(RC, RC, 4), b = _Dot(RP, RP, 4), c = _Dot(RC, RP, 4);
        double g = _Dot(RC, T, 4), h = _Dot(RP, T, 4);
        double det = a * b - c * c;
        if (det == 0.0)
            break;
        double alpha = (b * g - h * c) / det, beta = (h * a - g * c) / det;
        StrainPlane ca = C, pb = P;
        ca.strain *= alpha;
        ca.curvature *= alpha;
        ca.fourth *= alpha;
        pb.strain *= beta;
        pb.curvature *= beta;
        pb.fourth *= beta;
        double xc[4], xp[4], xs[4];
        // Planes with different angles cannot be added in polar form, so the weighted sum is taken
        // in Cartesian components and converted back.
        Plane_To_Cartesian(&ca, xc);
        Plane_To_Cartesian(&pb, xp);
        for (int i = 0; i < 4; i++)
            xs[i] = xc[i] + xp[i];
        Plane_To_Polar(xs, start);
        // The next pass combines the new plane with the current one instead of the pure omega
        // probe, so the two planes draw closer to the load with up to ten passes.
        P = C;
        memcpy(RP, RC, sizeof(RP));
    }
}

static double _Load_Factor(const double* T, const double* R, int n)
{
    double tt = _Dot(T, T, n), tr = _Dot(T, R, n);
    // Projects R on T, which is the least-squares factor in R = lambda T: T = (2, 0, 0) and R =
    // (3, 1, 0) give 6 / 4 = 1.5. The test also catches a zero load, where both sides are 0,
    // before the division.
    if (fabs(tr) >= 1e10 * tt)
        return 1e10;
    return tr / tt;
}

// Solves for the plane with utilisation l whose resultant lies along T. A solution may point
// against the load, because the direction equations vanish there too; it then has status 0 and a
// negative lambda, which the caller has to examine.
int Limit_Plane_In_Direction(SectionMask* mask, const double* T, const SolverOptions* options, double gf,
                             const double*, double y0, double z0, LimitResult* result, int flags, double l)
{
    if (result == nullptr)
        return 0;
    // Set before the argument checks, so a call that ends early does not leave an old status
    // behind.
    result->status = 1;
    if (mask == nullptr || T == nullptr)
        return 0;
    int n = Mask_Has_Group_Planes(mask) ? 4 : 3;
    DoubleGuard utilisation_guard(TARGET_UTILISATION);
    TARGET_UTILISATION = l;
    double tol;
    int limit;
    _Options(options, &tol, &limit);
    ctx.tolerance2 = tol * tol;
    double local[4] = {T[0], T[1], T[2], T[3]};
    ContextGuard guard(mask, local, gf);
    ctx.basis_valid = 0;
    ctx.weight_N = ctx.weight_M = 1.0;
    ctx.y0 = y0;
    ctx.z0 = z0;
    // Without a given start the plane is estimated. If no limit plane can be formed, the solve
    // begins from the zero plane. With SOLVE_GIVEN_START, the caller's result->plane is used as it
    // stands.
    if (!(flags & SOLVE_GIVEN_START)) {
        memset(&result->plane, 0, sizeof(result->plane));
        LimitParameters lp;
        Estimate_Limit_Parameters(mask, &lp, T, gf, y0, z0);
        StrainPlane start;
        if (Limit_Strain_Plane(mask, &lp, &start)) {
            start.fourth = 0.0;
            result->plane = start;
            if (n == 4 && T[3] != 0.0)
                _Fit_Fourth_Component(mask, T, gf, l, &result->plane);
        }
    }
    ctx.scale[0] = ctx.scale[1] = ctx.scale[2] = ctx.scale[3] = 1.0;
    // The target is moved only now, since the estimate above takes the raw load. The basis was
    // marked invalid and is built from these moved values in the first callback.
    local[1] -= z0 * local[0];
    local[2] += y0 * local[0];
    double x[4], f[4] = {0, 0, 0, 0}, jac[16], work[34];
    _X_From_Plane(result->plane, x, n);
    double dtol = tol * 0.001;
    int ld = n, lwork = n == 4 ? 34 : 24, code = 0, iterations = 0;
    Solve_Nonlinear_System(n == 4 ? Limit_Direction_Callback_4 : Limit_Direction_Callback_3, &n, x, f, jac,
                           &ld, &dtol, &limit, &code, work, &lwork, &iterations);
    result->status = code + 1;
    result->plane = _Plane_From_X(x, n);
    result->residual = _Norm(f, n);
    // The resultants are taken about the mask origin again, so they are compared with the caller's
    // T and not with the moved copy.
    Mask_Resultant_Values(mask, &result->plane, gf, result->R);
    result->lambda = _Load_Factor(T, result->R, 4);
    result->iterations = iterations;
    result->utilisation = l;
    return result->status == 0;
}

/* ---------------------------------------------------------------------
   Limit state over the family of limit strain planes
   --------------------------------------------------------------------- */

static int _Family_Residual(double d, double theta, double* r)
{
    // The solver's unknowns are ordered d, then angle, while LimitParameters begins with the
    // angle. Swapping them would still compile.
    LimitParameters lp = {theta, d};
    double R[4];
    if (ctx.counting)
        ctx.function_count++;
    if (!Limit_Plane_Resultants(ctx.mask, &lp, ctx.group_factor, R))
        return 0;
    Direction_Residuals(&lp, R, r);
    return 1;
}

// Shortens a solver step to an ellipse without changing its direction. The half axes are D for d
// and 0.35 for the angle. At d = 2 the value of D is 1, so a step (2, 0) has t = 4 and becomes (1,
// 0).
void Family_Step_Limit(const double* x, double* p)
{
    double d = x[0];
    double D;
    if (d > 3.0 && d < 30.0) {
        D = 2.0;
    } else {
        // Outside the range from 3 to 30 the permitted step is half the distance to the nearer
        // end, 0 or 33, with 0.5 as the least value. This slows the iteration near the ends of the
        // family.
        double dd = d <= 3.0 ? d : 33.0 - d;
        if (fabs(dd) < 1.0)
            D = 0.5;
        else if (fabs(dd) < 4.0)
            D = dd / 2.0;
        else
            D = 2.0;
    }
    double a = p[0] / D, b = p[1] * 2.857142857142857;
    double t = a * a + b * b;
    if (t > 1.0000000000000002) {
        double s = sqrt(t);
        p[0] /= s;
        p[1] /= s;
    }
}

typedef int (*FamilyResidualFn)(double d, double theta, double* r);

/* The part both family callbacks share: step limit (flag 3), residuals (flag 1, ending the
   iteration once they are within the tolerance) and the cleared Jacobian (flag 2). Returns 1
   when the caller is to fill the Jacobian. */
static int _Family_Callback_Common(FamilyResidualFn residual, double* x, double* values, double* jac,
                                   int ld, int* flag)
{
    if (*flag == 3) {
        Family_Step_Limit(x, values);
        return 0;
    }
    if (*flag != 1 && *flag != 2)
        return 0;
    if (!ctx.basis_valid)
        Build_Direction_Basis(nullptr);
    if (*flag == 1) {
        // As in the equilibrium callback, a failed evaluation returns before the tolerance test
        // and thus does not end the iteration as a success.
        if (!residual(x[0], x[1], values)) {
            values[0] = values[1] = 0.0;
            return 0;
        }
        if (values[0] * values[0] + values[1] * values[1] <= ctx.tolerance2)
            *flag = -1;
        return 0;
    }
    // Clearing comes first because the callers return as soon as one of their evaluations fails;
    // whatever they have not filled by then is 0 and not left from an earlier call.
    jac[0] = jac[1] = jac[ld] = jac[ld + 1] = 0.0;
    if (ctx.counting)
        ctx.jacobian_count++;
    return 1;
}

void Limit_Family_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    (void)n;
    int ld = *ldjac;
    if (!_Family_Callback_Common(_Family_Residual, x, values, jac, ld, flag))
        return;
    double r0[2], rd[2], rm[2], rp[2];
    if (!_Family_Residual(x[0], x[1], r0) || !_Family_Residual(x[0] - 0.001, x[1], rd))
        return;
    // Backward difference in d with a step of 0.001, hence the factor 1000. The angle column below
    // uses a central difference over 0.002 and the factor 500.
    jac[0] = (r0[0] - rd[0]) * 1000.0;
    jac[1] = (r0[1] - rd[1]) * 1000.0;
    if (!_Family_Residual(x[0], x[1] - 0.001, rm) || !_Family_Residual(x[0], x[1] + 0.001, rp))
        return;
    jac[ld] = (rp[0] - rm[0]) * 500.0;
    jac[ld + 1] = (rp[1] - rm[1]) * 500.0;
}

static int _Family_Angle_Residual(double d, double theta, double* r)
{
    LimitParameters lp = {theta, d};
    double R[4];
    if (ctx.counting)
        ctx.function_count++;
    if (!Limit_Plane_Resultants(ctx.mask, &lp, ctx.group_factor, R))
        return 0;
    Direction_Angle_Residuals(R, r);
    return 1;
}

void Limit_Family_Angle_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    (void)n;
    int ld = *ldjac;
    if (!_Family_Callback_Common(_Family_Angle_Residual, x, values, jac, ld, flag))
        return;
    // Both columns share r0, so a Jacobian costs three evaluations instead of the four in
    // Limit_Family_Callback. The step is 0.0001 and the factor its reciprocal.
    double r0[2], rd[2], rp[2];
    if (!_Family_Angle_Residual(x[0], x[1], r0) || !_Family_Angle_Residual(x[0] - 0.0001, x[1], rd))
        return;
    jac[0] = (r0[0] - rd[0]) * 10000.0;
    jac[1] = (r0[1] - rd[1]) * 10000.0;
    if (!_Family_Angle_Residual(x[0], x[1] + 0.0001, rp))
        return;
    jac[ld] = (rp[0] - r0[0]) * 10000.0;
    jac[ld + 1] = (rp[1] - r0[1]) * 10000.0;
}

// Searches the limit plane among the planes described by angle and d. The utilisation needs no
// equation here, so two unknowns are enough. Only axial force and moments are matched; the fourth
// load component takes no part in the load factor.
int Limit_Plane_Over_Family(SectionMask* mask, const double* T, const SolverOptions* options, double gf,
                            const double*, double y0, double z0, FamilyResult* result, int flags)
{
    if (mask == nullptr || T == nullptr || result == nullptr)
        return 0;
    double local[4] = {T[0], T[1], T[2], T[3]};
    ContextGuard guard(mask, local, gf);
    FAMILY_RESIDUAL_MODE = 2;
    double tol;
    int limit;
    _Options(options, &tol, &limit);
    ctx.tolerance2 = tol * tol;
    ctx.weight_N = ctx.weight_M = 1.0;
    ctx.y0 = y0;
    ctx.z0 = z0;
    // With SOLVE_GIVEN_START the angle and d in the result are the start values and must be set by
    // the caller.
    if (!(flags & SOLVE_GIVEN_START)) {
        LimitParameters lp;
        Estimate_Limit_Parameters(mask, &lp, T, gf, y0, z0);
        result->angle = lp.angle;
        result->d = lp.d;
    }
    ctx.scale[0] = ctx.scale[1] = ctx.scale[2] = ctx.scale[3] = 1.0;
    local[1] -= z0 * local[0];
    local[2] += y0 * local[0];
    ctx.target_moment = sqrt(local[1] * local[1] + local[2] * local[2]);
    // The basis may stem from another load, so it is discarded once the target has its final
    // values; the first callback builds the new one.
    ctx.basis_valid = 0;
    int n = 2, ld = 2, lwork = 15, code = 0, iterations = 0;
    double x[2] = {result->d, result->angle}, f[2] = {0, 0}, jac[4], work[15];
    double dtol = tol * 0.001;
    Solve_Nonlinear_System(Limit_Family_Callback, &n, x, f, jac, &ld, &dtol, &limit, &code, work, &lwork,
                           &iterations);
    result->status = code + 1;
    result->residual = sqrt(f[0] * f[0] + f[1] * f[1]);
    result->d = x[0];
    // The iteration may leave the angle anywhere on the real line. fmod keeps the sign of its
    // argument, so -pi / 2 needs the added turn to become 3 pi / 2.
    double th = fmod(x[1], TWO_PI);
    if (th < 0.0)
        th += TWO_PI;
    result->angle = th;
    LimitParameters lp = {result->angle, result->d};
    // If the final plane has no resultants they are reported as zero, and the load factor of a
    // non-zero load becomes 0.
    if (!Limit_Plane_Resultants(mask, &lp, gf, result->R))
        result->R[0] = result->R[1] = result->R[2] = result->R[3] = 0.0;
    result->lambda = _Load_Factor(T, result->R, 3);
    result->iterations = iterations;
    return result->status == 0;
}

int Limit_Plane_Over_Family_Scaled(SectionMask* mask, const double* T, double gf, const SolverOptions* options,
                                   FamilyResult* result, int flags)
{
    if (mask == nullptr || T == nullptr || result == nullptr)
        return 0;
    double M[4], y0, z0;
    Section_Reference_Magnitudes(mask, T, M, gf, &y0, &z0);
    // A load far below the section's magnitudes is enlarged to a thousandth of them, by a factor
    // of at most 1e6. With m = 10 and a load norm of 0.1 the factor is 100.
    double nT = _Norm(T, 4), m = 0.001 * _Norm(M, 4);
    double factor = 1.0;
    if (nT < m)
        factor = m < nT * 1e6 ? m / nT : 1e6;
    double Ts[4];
    for (int i = 0; i < 4; i++)
        Ts[i] = factor != 1.0 ? T[i] * factor : T[i];
    result->status = 1;
    int ok = Limit_Plane_Over_Family(mask, Ts, options, gf, M, y0, z0, result, flags);
    // The load factor found belongs to the enlarged load. If 2 times Ts is the limit and Ts is 100
    // T, the factor for T is 200.
    result->lambda *= factor;
    return ok;
}

/* ---------------------------------------------------------------------
   Ultimate load factor
   --------------------------------------------------------------------- */

struct Bracket {
    // One equilibrium state at the load f times Tc with its utilisation u. A negative u marks a
    // bracket not yet filled.
    double f, u;
    StrainPlane plane;
    double residual;
    int iterations;
};

// The angle stays as it is: scaling strain, curvature and omega alone multiplies the whole strain
// field by s.
static StrainPlane _Scaled_Plane(const StrainPlane& p, double s)
{
    StrainPlane q = p;
    q.strain *= s;
    q.curvature *= s;
    q.fourth *= s;
    return q;
}

// Finds the factor by which T can grow until the utilisation reaches l. It tries the direct limit
// solve, then the family of limit planes, and finally brackets the factor with equilibrium solves.
// SOLVE_NO_FALLBACK stops after the first stage, SOLVE_NO_FAMILY skips the second.
int Ultimate_Load_Factor(SectionMask* mask, const double* T, double gf, const SolverOptions* options,
                         LimitResult* result, int flags, double l)
{
    if (mask == nullptr || T == nullptr || result == nullptr)
        return 0;
    result->lambda = -1.0;
    if (T[0] == 0.0 && T[1] == 0.0 && T[2] == 0.0 && T[3] == 0.0) {
        result->status = 1;   /* a zero load has no direction */
        return 0;
    }
    double Tc[4] = {T[0], T[1], T[2], T[3]};
    double M[4], y0, z0;
    Section_Reference_Magnitudes(mask, Tc, M, gf, &y0, &z0);
    // Small loads are enlarged as in the scaled family solve. All factors below refer to Tc, and
    // each of the later exits multiplies lambda by k once to express it for T.
    double nT = _Norm(Tc, 4), m = 0.001 * _Norm(M, 4);
    double k = 1.0;
    if (m > nT)
        k = nT * 1e6 > m ? m / nT : 1e6;
    for (double& t : Tc)
        t *= k;

    int ok = Limit_Plane_In_Direction(mask, Tc, options, gf, M, y0, z0, result, flags, l);
    int n_it = result->iterations;
    double f, rho;
    if (ok) {
        // A converged plane with negative lambda lies on the opposite side of the section and is
        // not a limit for this load, so the search goes on.
        if (result->lambda >= 0.0) {
            result->lambda *= k;
            result->iterations = n_it;
            return 1;
        }
        f = 1.0;
        rho = 0.1;
        if (flags & SOLVE_NO_FALLBACK) {
            result->lambda *= k;
            result->iterations = n_it;
            return 1;
        }
    } else {
        // A failed solve that came close still supplies information: half its load factor becomes
        // the first trial load, and its residual the mark that the family solve must beat to
        // replace that trial.
        if (result->lambda <= 0.0 || result->residual >= 0.1) {
            f = 1.0;
            rho = 0.1;
        } else {
            f = result->lambda / 2.0;
            rho = result->residual;
        }
        if (flags & SOLVE_NO_FALLBACK) {
            result->lambda *= k;
            result->iterations = n_it;
            return 0;
        }
    }

    if (!(flags & SOLVE_NO_FAMILY)) {
        FamilyResult fr = {};
        fr.status = 1;
        int fok;
        {
            DoubleGuard utilisation_guard(TARGET_UTILISATION);
            TARGET_UTILISATION = l;
            // fr holds no start values, so the flag for a given start is taken out and the family
            // solve makes its own estimate.
            fok = Limit_Plane_Over_Family(mask, Tc, options, gf, M, y0, z0, &fr, flags & ~SOLVE_GIVEN_START);
        }
        n_it += fr.iterations;
        if (fok && fr.lambda >= 0.0) {
            LimitParameters lp = {fr.angle, fr.d};
            StrainPlane p;
            double u;
            // The family's answer is checked by measuring the utilisation of its plane. A value
            // such as 0.9985 differs from 1 by more than 0.001, and the search continues with the
            // brackets.
            if (Limit_Strain_Plane(mask, &lp, &p) && _Utilisation(mask, p, &u) && fabs(u - 1.0) <= 0.001) {
                result->plane = p;
                memcpy(result->R, fr.R, sizeof(fr.R));
                result->iterations = n_it;
                result->residual = fr.residual;
                result->lambda = fr.lambda * k;
                result->utilisation = u;
                result->status = fr.status;
                return 1;
            }
        } else if (!fok && fr.lambda > 0.0 && fr.residual < rho) {
            f = fr.lambda / 2.0;
        }
    }

    // lo collects states with utilisation up to l and hi states above it. The value -1 marks both
    // as empty.
    Bracket lo = {-1.0, -1.0, {0, 0, 0, 0}, 0.0, 0};
    Bracket hi = lo;
    int close = 0;
    for (int pass = 0; pass < 100; pass++) {
        double trial[4];
        for (int i = 0; i < 4; i++)
            trial[i] = f * Tc[i];
        EquilibriumResult eq = {};
        int start = 0;
        int has_lo = lo.u >= 0.0, has_hi = hi.u >= 0.0;
        if (pass > 0 && (lo.f > 0.0 || hi.f > 0.0)) {
            if (has_lo && has_hi) {
                // The start plane is taken from the known states at the same position as the load:
                // lo.f = 1, hi.f = 2 and f = 1.25 mix the planes with 0.75 and 0.25. With a single
                // bracket its plane is scaled in proportion to the load.
                double t = (f - lo.f) / (hi.f - lo.f);
                double a[4], b[4], c[4];
                Plane_To_Cartesian(&lo.plane, a);
                Plane_To_Cartesian(&hi.plane, b);
                for (int i = 0; i < 4; i++)
                    c[i] = (1.0 - t) * a[i] + t * b[i];
                Plane_To_Polar(c, &eq.plane);
                start = 1;
            } else if (has_lo && lo.f > 0.0) {
                eq.plane = _Scaled_Plane(lo.plane, f / lo.f);
                start = 1;
            } else if (has_hi && hi.f > 0.0) {
                eq.plane = _Scaled_Plane(hi.plane, f / hi.f);
                start = 1;
            }
        }
        int eok = Equilibrium_Plane(mask, trial, options, gf, &eq, start ? SOLVE_GIVEN_START : 0);
        n_it += eq.iterations;
        // No equilibrium was found, so the load is taken back by three quarters of the way towards
        // the lower bracket, or to a quarter if there is none. With lo.f = 1 a failed f = 2 is
        // followed by 1.25.
        if (!eok) {
            f = has_lo ? 0.25 * f + 0.75 * lo.f : 0.25 * f;
            continue;
        }
        double u;
        if (_Utilisation(mask, eq.plane, &u)) {
            // For positive l this means a utilisation of at most 4 l. Once reached, the flag stays
            // set, and each later equilibrium plane is used as a start for another direct limit
            // solve.
            if (fabs(l - u) <= 3.0 * l)
                close = 1;
            Bracket b = {f, u, eq.plane, eq.residual, eq.iterations};
            if (u <= l)
                lo = b;
            else
                hi = b;
        }
        if (close) {
            result->plane = eq.plane;
            // This call overwrites result even when it fails, so the exits after the loop must set
            // again the fields they report.
            if (Limit_Plane_In_Direction(mask, Tc, options, gf, M, y0, z0, result, flags | SOLVE_GIVEN_START, l) &&
                result->lambda >= 0.0) {
                result->iterations += n_it;
                result->lambda *= k;
                return 1;
            }
        }
        has_lo = lo.u >= 0.0;
        has_hi = hi.u >= 0.0;
        if (!has_hi) {
            if (!has_lo) {
                f = 2.0 * f;
            } else {
                /* a lower bracket with utilisation 0 gives no ratio to scale by */
                double fn = lo.u > 0.0 ? lo.f * l / lo.u : -1.0;
                // Assumes that the utilisation grows in proportion to the load: f = 2 with u = 0.5
                // and l = 1 leads to 4. If that does not exceed the current trial, 1.25 f keeps
                // the search moving upwards. Without a lower bracket, the mirrored rule below
                // moves it downwards.
                f = fn > f ? fn : 1.25 * f;
            }
        } else if (!has_lo) {
            double fn = hi.f * l / hi.u;
            f = fn < f ? fn : 0.75 * f;
        } else {
            // The search ends when the load interval is below one percent of its lower end or when
            // the lower utilisation is within one percent of l. Otherwise the next load is
            // interpolated linearly between the two utilisations.
            if (hi.f - lo.f < 0.01 * lo.f || l - lo.u < 0.01 * l)
                break;
            double t = (l - lo.u) / (hi.u - lo.u);
            f = t * hi.f + (1.0 - t) * lo.f;
        }
    }
    // The lower bracket is an equilibrium state whose utilisation does not exceed l, so it is
    // returned as a result even if the interval was not fully narrowed. The reported utilisation
    // is its own and may lie below l.
    if (lo.u >= 0.0) {
        result->plane = lo.plane;
        Mask_Resultant_Values(mask, &lo.plane, gf, result->R);
        double tt = _Dot(Tc, Tc, 4);
        result->lambda = tt != 0.0 ? _Dot(Tc, result->R, 4) / tt : 0.0;
        result->lambda *= k;
        result->status = 0;
        result->residual = lo.residual;
        result->utilisation = lo.u;
        result->iterations = n_it;
        return 1;
    }
    result->iterations = n_it;
    result->lambda *= k;
    return 0;
}

int Section_Load_Factor(SectionMask* mask, const double* T, double gf, const SolverOptions* options,
                        LimitResult* result, int flags)
{
    return Ultimate_Load_Factor(mask, T, gf, options, result, flags, 1.0);
}

// Solves equilibrium directly first. If that fails, the limit plane in the direction of the load
// is computed and scaled versions of it serve as start planes for further attempts. The iterations
// of all stages are added up in the result.
int Equilibrium_With_Fallback(SectionMask* mask, const double* T, double gf, const SolverOptions* options,
                              EquilibriumResult* result, int flags)
{
    if (result == nullptr)
        return 0;
    result->status = 1;
    if (mask == nullptr || T == nullptr)
        return 0;
    if (Equilibrium_Plane(mask, T, options, gf, result, flags))
        return 1;
    if (flags & SOLVE_NO_FALLBACK)
        return 0;
    int total = result->iterations;
    LimitResult lr = {};
    int ok = 0;
    // A load factor of 0 must not reach the division in h below, so it counts as a failed stage.
    if (Ultimate_Load_Factor(mask, T, gf, options, &lr, 0, 1.0) && lr.lambda != 0.0) {
        total += lr.iterations;
        static const double G[4] = {8.0, 4.0, 2.0, 1.0};
        for (double g : G) {
            result->status = 1;
            // With g = 1 the limit plane is scaled like the load: lambda = 2 means T is half the
            // limit load, and h is 0.5. The attempts begin with an eighth of that plane and
            // approach it by doubling.
            double h = 1.0 / (lr.lambda * g);
            {
                // The prestrain factor follows the scaled start plane for this attempt alone; the
                // inner block bounds its guard before the next h is formed.
                DoubleGuard prestrain_guard(PRESTRAIN_SCALE);
                PRESTRAIN_SCALE = h;
                result->plane = _Scaled_Plane(lr.plane, h);
                ok = Equilibrium_Plane(mask, T, options, gf, result, flags | SOLVE_GIVEN_START);
            }
            total += result->iterations;
            if (ok)
                break;
        }
    } else {
        total += lr.iterations;
    }
    result->iterations = total;
    return ok;
}

/* ---------------------------------------------------------------------
   Group factor for a required safety factor
   --------------------------------------------------------------------- */

double SAFETY_FACTOR = 1.0;

int Strain_Safety_Factor(SectionMask* mask, const StrainPlane* plane, double given, double* out,
                         StrainExtremes* record)
{
    if (mask == nullptr || plane == nullptr) {
        if (out != nullptr)
            *out = given;
        return 0;
    }
    // A positive given factor is passed through, and the strain extremes are then evaluated only
    // for a caller that wants the record.
    if (given > 0.0) {
        int ok = record != nullptr ? Get_Mask_Strain_Extremes(mask, plane, record) : 1;
        if (out != nullptr)
            *out = given;
        return ok;
    }
    StrainExtremes local = {};
    StrainExtremes* ex = record != nullptr ? record : &local;
    int ok = Get_Mask_Strain_Extremes(mask, plane, ex);
    /* the largest strain of the two-sided lines (mm/m): 1.75 from 3 on, rising
       linearly to 2.1 at 0 */
    double e = ex->steel_hi, gamma;
    if (e > 3.000000000000001) {
        gamma = 1.75;
    } else {
        // At e = 1.5 this gives c = 0.175 and a factor of 1.925. At e = 3 both branches meet at
        // 1.75, so the factor has no jump during an iteration, and negative strains keep 2.1.
        double c = 0.11666666666666665 * e;
        gamma = c < 0.0 ? 2.1 : 2.1 - c;
    }
    if (out != nullptr)
        *out = gamma;
    return ok;
}

// The fourth unknown is the logarithm of the group factor, so the factor itself stays positive
// whatever step the solver takes. The bounds come from Group_Factor_For_Safety and must be set
// before the callback runs.
static double _Clamped_Log_Factor(double q)
{
    return exp(fmin(fmax(q, ctx.log_lo), ctx.log_hi));
}

/* The plane of x = (-eps0, ky, kz, q) with omega 0 and its group factor e^q. */
static StrainPlane _Safety_Plane(const double* x, double* t)
{
    *t = _Clamped_Log_Factor(x[3]);
    return _Plane_From_X(x, 3);
}

static double _Safety_Gamma(const StrainPlane& p)
{
    // A positive SAFETY_FACTOR is a fixed requirement. Zero or less makes the required factor
    // depend on the strains of the plane in question.
    if (SAFETY_FACTOR > 0.0)
        return SAFETY_FACTOR;
    double gamma = 0.0;
    Strain_Safety_Factor(ctx.mask, &p, 0.0, &gamma, nullptr);
    return gamma;
}

/* Resultants with the group factor t, moved to the reference point and
   scaled as the equilibrium equations; 0 when the integration failed. */
static int _Scaled_Resultants(const StrainPlane& p, double t, double* Rs)
{
    double R[4];
    if (ctx.counting)
        ctx.function_count++;
    if (!Mask_Resultant_Values(ctx.mask, &p, t, R))
        return 0;
    Rs[0] = ctx.scale[0] * R[0];
    Rs[1] = ctx.scale[1] * (R[1] - ctx.z0 * R[0]);
    Rs[2] = ctx.scale[2] * (R[2] + ctx.y0 * R[0]);
    return 1;
}

static double _Utilisation_Or_One(const StrainPlane& p)
{
    double u;
    return _Utilisation(ctx.mask, p, &u) ? u : 1.0;
}

// Solves for plane and group factor together: three equations require resultants of gamma times
// the load, the fourth a utilisation of 1. The group factor comes from the unknowns and not from
// ctx.group_factor.
void Safety_Search_Callback(int* n, double* x, double* values, double* jac, int* ldjac, int* flag)
{
    (void)n;
    double t;
    StrainPlane p = _Safety_Plane(x, &t);
    const double* T = ctx.target;
    if (*flag == 1) {
        double gamma = _Safety_Gamma(p);
        double u = _Utilisation_Or_One(p);
        double R[3] = {0.0, 0.0, 0.0};
        _Scaled_Resultants(p, t, R);
        for (int i = 0; i < 3; i++)
            values[i] = R[i] - gamma * T[i];
        values[3] = 1.0 - u;
        if (_Dot(values, values, 4) <= ctx.tolerance2)
            *flag = -1;
        return;
    }
    if (*flag != 2)
        return;
    if (ctx.counting)
        ctx.jacobian_count++;
    const int ld = *ldjac;
    // Rows run fastest: i = 6 addresses row 2 of column 1. Clearing entry by entry respects a
    // leading dimension larger than 4.
    for (int i = 0; i < 16; i++)
        jac[(i % 4) + (i / 4) * ld] = 0.0;
    ResultantRecord d;
    if (!Mask_Resultants_With_Derivatives(ctx.mask, &p, t, &d))
        return;
    const double* s = ctx.scale;
    for (int j = 0; j < 3; j++) {
        const double* D = &d.J[4 * j];
        double sign = j == 0 ? -1.0 : 1.0;
        jac[0 + j * ld] = sign * s[0] * D[0];
        jac[1 + j * ld] = sign * s[1] * (D[1] - ctx.z0 * D[0]);
        jac[2 + j * ld] = sign * s[2] * (D[2] + ctx.y0 * D[0]);
    }
    double R1[3], R2[3];
    if (!_Scaled_Resultants(p, t, R1) || !_Scaled_Resultants(p, 1.1 * t, R2)) {
        for (int i = 0; i < 16; i++)
            jac[(i % 4) + (i / 4) * ld] = 0.0;
        return;
    }
    double tc = fmin(fmax(t, ctx.t_lo), ctx.t_hi);
    for (int i = 0; i < 3; i++)
        jac[i + 3 * ld] = (R2[i] - R1[i]) * 10.0 / (tc * t);
    // The last row is the derivative of 1 - u by central differences over the three plane
    // unknowns, with the step and factor used in the limit direction callback.
    for (int j = 0; j < 3; j++) {
        double xm[4] = {x[0], x[1], x[2], x[3]}, xp[4] = {x[0], x[1], x[2], x[3]};
        xm[j] -= 0.001;
        xp[j] += 0.001;
        double tm, tp;
        StrainPlane pm = _Safety_Plane(xm, &tm), pp = _Safety_Plane(xp, &tp);
        jac[3 + j * ld] = (_Utilisation_Or_One(pm) - _Utilisation_Or_One(pp)) * 500.0;
    }
    // The utilisation is evaluated from mask and plane alone, so it does not change with the group
    // factor.
    jac[3 + 3 * ld] = 0.0;
}

/* One state of the regula falsi over the group factor. */
struct SafetyState {
    // t is the group factor, g the relative gap between the load factor reached with it and the
    // required one. A positive g means more capacity than needed.
    double t;
    double g;
    LimitResult result;
};

/* The direct four-variable solve for the group factor at which the load
   factor equals gamma; 1 when the callback accepted the residual. */
static int _Direct_Safety_Solve(SectionMask* mask, const double* T, const SolverOptions* options, double gamma,
                                const StrainPlane& start, double t_new, SafetyResult* result)
{
    result->status = 1;
    result->t = t_new;
    double tol = options != nullptr ? options->tolerance : 1e-4;
    int limit = options != nullptr ? options->limit : 100;
    ctx.tolerance2 = options != nullptr ? tol * tol : 1e-8;
    double local[4] = {T[0], T[1], T[2], T[3]};
    // The group factor given here is not used by the callback, which passes its own t to each
    // evaluation.
    ContextGuard guard(mask, local, 1.0);
    SAFETY_FACTOR = gamma;
    _Scale_Target_At_Centroid(mask, local);
    double x[4];
    // The plane fills the first three unknowns; the fourth is the logarithm of the group factor,
    // limited to the search range beforehand.
    _X_From_Plane(start, x, 3);
    x[3] = log(fmin(fmax(t_new, ctx.t_lo), ctx.t_hi));
    double f[4] = {0, 0, 0, 0}, jac[16], work[34];
    double dtol = options != nullptr ? tol * 0.001 : 1e-7;
    int n = 4, ld = 4, lwork = 34, code = 0, iterations = 0;
    Solve_Nonlinear_System(Safety_Search_Callback, &n, x, f, jac, &ld, &dtol, &limit, &code, work, &lwork,
                           &iterations);
    LimitResult& r = result->limit;
    r.status = code + 1;
    r.residual = _Norm(f, 4);
    // Iterations are added to those already in the result, so the caller sets the count to 0
    // before the call.
    r.iterations += iterations;
    double t;
    r.plane = _Safety_Plane(x, &t);
    result->t = t;
    Mask_Resultant_Values(mask, &r.plane, t, r.R);
    double tt = _Dot(T, T, 3);
    double tr = _Dot(T, r.R, 3);
    r.lambda = tt != 0.0 ? tr / tt : tr;
    return r.status == 0;
}

// lambda / gamma - 1 is 0 at the solution: a load factor of 2.1 against a required 1.75 gives 0.2.
// If no factor is prescribed, gamma is derived from the strains of the plane being judged.
static double _Safety_Gap(SectionMask* mask, const SafetySearchParams* params, const LimitResult& r)
{
    double gamma = params->gamma;
    if (gamma <= 0.0)
        Strain_Safety_Factor(mask, &r.plane, 0.0, &gamma, nullptr);
    return r.lambda / gamma - 1.0;
}

/* Regula falsi plane between two states with the weights 1 - w and w. */
static StrainPlane _Blend_Planes(const StrainPlane& a, const StrainPlane& b, double w)
{
    double ca[4], cb[4], c[4];
    Plane_To_Cartesian(&a, ca);
    Plane_To_Cartesian(&b, cb);
    for (int i = 0; i < 3; i++)
        c[i] = (1.0 - w) * ca[i] + w * cb[i];
    c[3] = 0.0;
    StrainPlane p;
    Plane_To_Polar(c, &p);
    return p;
}

// Collects a state into the caller's result. Status 0 is a solution within the range, 1 a solution
// at or below its lower end, 2 a load factor too small even at the upper end, and 4096 a search
// that failed.
static int _Safety_Finish(SafetyResult* result, const SafetyState& s, int status, int iterations)
{
    result->limit = s.result;
    result->limit.iterations = iterations;
    result->t = s.t;
    result->status = status;
    return status == 0;
}

// Searches the group factor at which the load factor equals the required safety. It starts at the
// upper end of the range and narrows a bracket by a modified regula falsi, each step with a full
// limit solve. In between, the direct four-variable solve may finish the search early.
int Group_Factor_For_Safety(SectionMask* mask, const double* T, const SafetySearchParams* params,
                            const SolverOptions* options, SafetyResult* result)
{
    if (result == nullptr)
        return 0;
    result->status = 1;
    if (T == nullptr || params == nullptr || mask == nullptr)
        return 0;
    double t_lo = fmax(params->t_min, 0.0);
    double t_hi = fmax(t_lo, params->t_max);
    ctx.t_lo = t_lo;
    ctx.t_hi = t_hi;
    // The lower end may be 0, whose logarithm is not finite, so both bounds are raised to at least
    // 1e-10 first.
    ctx.log_lo = log(fmax(t_lo, 1e-10));
    ctx.log_hi = log(fmax(t_hi, 1e-10));

    SafetyState cur = {t_hi, 0.0, {}};
    if (!Ultimate_Load_Factor(mask, T, t_hi, options, &cur.result, 0, 1.0)) {
        cur.result.iterations = 0;
        return _Safety_Finish(result, cur, 4096, 0);
    }
    int iterations = cur.result.iterations;
    cur.g = _Safety_Gap(mask, params, cur.result);
    // g + 1 is the ratio of reached to required load factor. Below 0.999 the largest permitted
    // group factor does not suffice, and within 0.001 of 1 it is the answer itself.
    if (cur.g + 1.0 < 0.999)
        return _Safety_Finish(result, cur, 2, iterations);
    if (cur.g + 1.0 <= 1.001)
        return _Safety_Finish(result, cur, 0, iterations);

    // The second end is not computed. At t = 0 a load factor of 0 is assumed, which corresponds to
    // g = -1, with a plane free of strain as its partner for blending.
    SafetyState oth = {0.0, -1.0, cur.result};
    oth.result.plane.strain = 0.0;
    oth.result.plane.curvature = 0.0;
    double delta = 3.0, g_mark = -1.0;
    /* a guard against a search that does not narrow; the range shrinks by
       the regula falsi long before */
    for (int pass = 0; pass < 200; pass++) {
        double a = fmin(cur.t, oth.t), b = fmax(cur.t, oth.t);
        // The permitted width grows with the position: 0.001 near t = 0 and 0.002 at t = 1. When
        // the bracket is that narrow, its end with the larger group factor is returned.
        double e = (a + 1.0) * 0.001;
        if (b - a <= e)
            return _Safety_Finish(result, cur.t >= oth.t ? cur : oth, 0, iterations);
        if (b <= t_lo + e) {
            /* the solution lies at or below t_min */
            SafetyState s = cur.t == b ? cur : oth;
            if (b < t_lo - e) {
                // The load factor is evaluated at t_min itself, from the known plane first and
                // from a fresh estimate if that fails. Should both fail, the state already at hand
                // is returned.
                SafetyState low = {t_lo, 0.0, s.result};
                int ok = Ultimate_Load_Factor(mask, T, t_lo, options, &low.result, SOLVE_GIVEN_START, 1.0);
                iterations += low.result.iterations;
                if (!ok) {
                    low.result = s.result;
                    ok = Ultimate_Load_Factor(mask, T, t_lo, options, &low.result, 0, 1.0);
                    iterations += low.result.iterations;
                }
                if (ok)
                    s = low;
            }
            return _Safety_Finish(result, s, 1, iterations);
        }
        // Zero of the straight line through both states. With t = 2, g = 1 and t = 0, g = -1 the
        // weight is 0.5 and the next factor 1. The gaps have opposite signs, so the weight lies
        // between 0 and 1.
        double w = cur.g / (cur.g - oth.g);
        double t_new = (1.0 - w) * cur.t + w * oth.t;
        /* the other bracket starts at t = 0: a step below t_min is taken at
           t_min, so that a solution below the range ends as such (status 1)
           instead of being answered outside the range */
        if (t_new < t_lo || t_new > t_hi) {
            t_new = fmin(fmax(t_new, t_lo), t_hi);
            // The weight is derived again from the limited t, so that the blended start plane
            // belongs to the group factor actually used.
            w = cur.t != oth.t ? (cur.t - t_new) / (cur.t - oth.t) : 0.0;
        }
        StrainPlane start = _Blend_Planes(cur.result.plane, oth.result.plane, w);
        // The direct solve is tried only when the gap is near the mark: at first for a g below 2.
        // Each failure halves delta, which makes further attempts rarer, and the mark moves when
        // the gap changes sign.
        if (fabs(cur.g - g_mark) < delta) {
            SafetyResult direct = {};
            direct.limit = cur.result;
            direct.limit.iterations = 0;
            int ok = _Direct_Safety_Solve(mask, T, options, params->gamma, start, t_new, &direct);
            iterations += direct.limit.iterations;
            if (ok) {
                SafetyState s = {direct.t, 0.0, direct.limit};
                return _Safety_Finish(result, s, 0, iterations);
            }
            delta /= 2.0;
        }
        SafetyState next = {t_new, 0.0, cur.result};
        next.result.plane = start;
        int ok = Ultimate_Load_Factor(mask, T, t_new, options, &next.result, SOLVE_GIVEN_START, 1.0);
        iterations += next.result.iterations;
        if (!ok) {
            // The blended plane can be a poor start, so a failed solve is repeated with an
            // estimate of its own before the whole search is given up.
            ok = Ultimate_Load_Factor(mask, T, t_new, options, &next.result, 0, 1.0);
            iterations += next.result.iterations;
        }
        if (!ok)
            return _Safety_Finish(result, next, 4096, iterations);
        next.g = _Safety_Gap(mask, params, next.result);
        if (fabs(next.g) <= 0.001)
            return _Safety_Finish(result, next, 0, iterations);
        // After a change of sign the former state becomes the other end. Without one, the other
        // end stays and its gap is reduced, which pulls the next step towards it and prevents a
        // one-sided crawl. Gaps of 0.8 and then 0.2 give r = 0.25 and leave 0.75 of the stored
        // value; r of 1 or more halves it.
        if (next.g * cur.g < 0.0) {
            g_mark = cur.g;
            oth = cur;
        } else {
            double r = next.g / cur.g;
            oth.g = r >= 1.0 ? oth.g * 0.5 : oth.g * (1.0 - r);
        }
        cur = next;
    }
    return _Safety_Finish(result, cur, 4096, iterations);
}

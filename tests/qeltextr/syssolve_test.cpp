/*
 * Runs the solver on two small systems and checks how it ends, which point it returns and how it
 * treats its arguments. The solver reaches the equations through a callback whose flag asks for
 * residuals (1), the Jacobian (2) or a look at the proposed step (3). Circle_Line and the tests
 * share file-level variables: SolveRun::Solve resets the counters, but the two switches keep their
 * values between tests, so a test sets them before it solves.
 */
#include "qeltextr/syssolve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qeltextr_syssolve_test {
namespace {

namespace {

/* f = (x^2 + y^2 - 4, x - y); the callback accepts when sum f^2 <= 1e-16. */
int EVALUATIONS = 0;
int STOP_AT_EVALUATION = 0;      /* 0: never */
int HALVE_STEP = 0;
double FIRST_STEP[2], FIRST_TRIAL[2];
int STEPS_SEEN = 0;

void Circle_Line(int* n, double* x, double* f, double* jac, int* ld, int* flag)
{
    (void)n;
    if (*flag == 1) {
        EVALUATIONS++;
        // Evaluation 1 is at the start point, so evaluation 2 is the first point reached by a
        // step.
        if (EVALUATIONS == 2) {
            FIRST_TRIAL[0] = x[0];
            FIRST_TRIAL[1] = x[1];
        }
        f[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
        f[1] = x[0] - x[1];
        if (STOP_AT_EVALUATION == EVALUATIONS || f[0] * f[0] + f[1] * f[1] <= 1e-16)
            *flag = -1;
    } else if (*flag == 2) {
        jac[0] = 2 * x[0];
        jac[1] = 1;
        // Column-major storage with ld rows: with ld = 2 the derivatives by y land in jac[2] and
        // jac[3].
        jac[0 + *ld] = 2 * x[1];
        jac[1 + *ld] = -1;
    } else if (*flag == 3) {
        // Only the first step is halved and recorded. Recording comes after the halving, so
        // FIRST_STEP holds what the solver gets back.
        if (STEPS_SEEN++ == 0) {
            if (HALVE_STEP) {
                f[0] *= 0.5;
                f[1] *= 0.5;
            }
            FIRST_STEP[0] = f[0];
            FIRST_STEP[1] = f[1];
        }
    }
}

struct SolveRun {
    double x[2] = {1.0, 0.5};
    double f[2] = {0, 0};
    double jac[4] = {0, 0, 0, 0};
    double work[20] = {};
    // 99 is a value no test expects, so an output the solver leaves untouched shows up.
    int code = 99, iterations = 99;
    int limit = 50;
    int lwork = 15;

    void Solve()
    {
        EVALUATIONS = 0;
        STEPS_SEEN = 0;
        int n = 2, ld = 2;
        double tol = 1e-8;
        Solve_Nonlinear_System(Circle_Line, &n, x, f, jac, &ld, &tol, &limit, &code, work, &lwork,
                               &iterations);
    }
};

TEST(NonlinearSystem, FindsTheIntersectionAndStopsByTheCallback)
{
    STOP_AT_EVALUATION = 0;
    HALVE_STEP = 0;
    SolveRun r;
    r.Solve();
    EXPECT_EQ(r.code, -1);
    EXPECT_NEAR(r.x[0], std::sqrt(2.0), 1e-7);
    EXPECT_NEAR(r.x[1], std::sqrt(2.0), 1e-7);
    EXPECT_GE(r.iterations, 1);
    /* values belong to the returned x */
    EXPECT_NEAR(r.f[1], r.x[0] - r.x[1], 1e-15);
}

TEST(NonlinearSystem, WorkArrayLengthIsChecked)
{
    STOP_AT_EVALUATION = 0;
    HALVE_STEP = 0;
    SolveRun shorter;
    // The least length is n (n + 13) / 2, which is 15 for n = 2. One less must be refused before
    // the callback runs, hence zero evaluations and an unchanged x.
    shorter.lwork = 2 * (2 + 13) / 2 - 1;        /* 14 */
    shorter.Solve();
    EXPECT_EQ(shorter.code, 0);
    EXPECT_EQ(shorter.iterations, 0);
    EXPECT_EQ(shorter.x[0], 1.0);
    EXPECT_EQ(EVALUATIONS, 0);

    SolveRun exact;
    exact.lwork = 15;
    exact.Solve();
    EXPECT_EQ(exact.code, -1);
}

TEST(NonlinearSystem, LimitBelowOneBecomesTwoHundred)
{
    STOP_AT_EVALUATION = 0;
    HALVE_STEP = 0;
    SolveRun r;
    r.limit = 0;
    r.Solve();
    // The limit is passed by pointer, and the solver writes the replaced value back to the caller.
    EXPECT_EQ(r.limit, 200);
    EXPECT_EQ(r.code, -1);
}

TEST(NonlinearSystem, StopInFirstEvaluationKeepsX)
{
    STOP_AT_EVALUATION = 1;
    HALVE_STEP = 0;
    SolveRun r;
    r.Solve();
    STOP_AT_EVALUATION = 0;
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.x[0], 1.0);
    EXPECT_EQ(r.x[1], 0.5);
}

TEST(NonlinearSystem, StopAtTrialPointReturnsThatPoint)
{
    STOP_AT_EVALUATION = 2;
    HALVE_STEP = 0;
    SolveRun r;
    r.Solve();
    STOP_AT_EVALUATION = 0;
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.x[0], FIRST_TRIAL[0]);
    EXPECT_EQ(r.x[1], FIRST_TRIAL[1]);
    EXPECT_EQ(r.f[1], FIRST_TRIAL[0] - FIRST_TRIAL[1]);
}

TEST(NonlinearSystem, StepCheckShortensTheStep)
{
    STOP_AT_EVALUATION = 0;
    HALVE_STEP = 1;
    SolveRun r;
    r.Solve();
    HALVE_STEP = 0;
    /* first trial point = x0 - p/2 with p as handed back by the callback */
    EXPECT_DOUBLE_EQ(FIRST_TRIAL[0], 1.0 - FIRST_STEP[0]);
    EXPECT_DOUBLE_EQ(FIRST_TRIAL[1], 0.5 - FIRST_STEP[1]);
    EXPECT_EQ(r.code, -1);
}

/* f = x^2 + 1 has no root: the method ends by its own tests, never with 5. */
void No_Root(int*, double* x, double* f, double* jac, int*, int* flag)
{
    // Flag 3 is ignored, so steps pass unchanged, and the flag is never set to -1.
    if (*flag == 1)
        f[0] = x[0] * x[0] + 1.0;
    else if (*flag == 2)
        jac[0] = 2 * x[0];
}

TEST(NonlinearSystem, NoRootEndsWithoutCodeFive)
{
    int n = 1, ld = 1, limit = 100, code = 0, it = 0, lwork = 7;
    double x = 3.0, f = 0, jac = 0, tol = 1e-10, work[7];
    Solve_Nonlinear_System(No_Root, &n, &x, &f, &jac, &ld, &tol, &limit, &code, work, &lwork, &it);
    EXPECT_GE(code, 1);
    EXPECT_LE(code, 4);
}

}  // namespace

}  // namespace
}  // namespace qeltextr_syssolve_test

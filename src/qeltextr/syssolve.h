/* Driver for small square systems of nonlinear equations f(x) = 0
   (Powell's hybrid method with a user-supplied Jacobian). */
#ifndef QELTEXTR_SYSSOLVE_H
#define QELTEXTR_SYSSOLVE_H

/* Callback: (n, x, values, Jacobian, leading dimension, flag).
   flag 1: values = f(x); flag 2: Jacobian at x, column by column;
   flag 3: values hold the step p the method is about to take (trial
   point x - p), which the callback may shorten in place.
   A negative flag ends the solve. */
typedef void (*SystemCallback)(int* n, double* x, double* values, double* jac, int* ldjac,
                               int* flag);

/* Result codes: 0 refused, 1 converged (relative change <= tol), 2 iteration
   limit, 3 tolerance too small, 4 no good progress, negative: the flag the
   callback set. The work array holds at least n(n+13)/2 doubles. */
int Solve_Nonlinear_System(SystemCallback callback, int* n, double* x, double* values,
                           double* jac, int* ldjac, double* tol, int* limit, int* code,
                           double* work, int* lwork, int* iterations);

#endif

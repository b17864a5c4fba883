/* Powell's hybrid method for small nonlinear systems.

   The outer iteration follows MINPACK's hybrj and calls MINPACK's own
   subroutines (dogleg, qrfac, qform, r1updt, r1mpyq, enorm, dpmpar). It
   differs from hybrj in three points that the section solvers rely on:
   the callback sees every dogleg step with flag 3 and may shorten it; a
   callback that stops at a trial point gets that point returned; the
   iteration limit counts accepted iterations, not evaluations.

   Adapted from MINPACK (hybrj), which carries this notice:
   Minpack Copyright Notice (1999) University of Chicago. All rights reserved.
   Redistribution and use in source and binary forms, with or without
   modification, are permitted provided that the following conditions are met:
   1. Redistributions of source code must retain the above copyright notice,
   this list of conditions and the following disclaimer. 2. Redistributions in
   binary form must reproduce the above copyright notice, this list of
   conditions and the following disclaimer in the documentation and/or other
   materials provided with the distribution. 3. The end-user documentation
   included with the redistribution, if any, must include the following
   acknowledgment: "This product includes software developed by the
   University of Chicago, as Operator of Argonne National Laboratory."
   Alternately, this acknowledgment may appear in the software itself, if and
   wherever such third-party acknowledgments normally appear. 4. WARRANTY
   DISCLAIMER and 5. LIMITATION OF LIABILITY: see THIRD_PARTY_NOTICES.md. */
#include "qeltextr/syssolve.h"

#include <cminpack.h>

#include <algorithm>
#include <cmath>

/* Fixed options of every solve. */
static const double FACTOR = 100.0;
static const int MODE = 2;

static int _Hybrid(SystemCallback fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
                   double xtol, int maxiter, double* diag, double* r, int lr, double* qtf,
                   double* wa1, double* wa2, double* wa3, double* wa4, int* iterations)
{
    const double epsmch = dpmpar(1);
    int info = 0;
    int iflag = 1;
    int iwa[1];
    int sing = 0;
    int nn = n, ld = ldfjac;
    double delta = 0.0, xnorm = 0.0;

    fcn(&nn, x, fvec, fjac, &ld, &iflag);
    if (iflag < 0)
        return iflag;
    double fnorm = enorm(n, fvec);
    int iter = 1;
    *iterations = iter;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

    for (;;) {                                   /* outer loop: new Jacobian */
        int jeval = 1;
        iflag = 2;
        fcn(&nn, x, fvec, fjac, &ld, &iflag);
        if (iflag < 0)
            return iflag;

        qrfac(n, n, fjac, ldfjac, 0, iwa, 1, wa1, wa2, wa3);

        if (iter == 1) {
            if (MODE != 2)
                for (int j = 0; j < n; j++)
                    diag[j] = wa2[j] == 0.0 ? 1.0 : wa2[j];
            for (int j = 0; j < n; j++)
                wa3[j] = diag[j] * x[j];
            xnorm = enorm(n, wa3);
            delta = FACTOR * xnorm;
            if (delta == 0.0)
                delta = FACTOR;
        }

        /* qtf = Q^T f */
        for (int i = 0; i < n; i++)
            qtf[i] = fvec[i];
        for (int j = 0; j < n; j++) {
            double d = fjac[j + j * ldfjac];
            if (d == 0.0)
                continue;
            double sum = 0.0;
            for (int i = j; i < n; i++)
                sum += fjac[i + j * ldfjac] * qtf[i];
            double temp = -sum / d;
            for (int i = j; i < n; i++)
                qtf[i] += fjac[i + j * ldfjac] * temp;
        }

        /* R, packed row-wise */
        sing = 0;
        for (int j = 0; j < n; j++) {
            int l = j;
            for (int i = 0; i < j; i++) {
                r[l] = fjac[i + j * ldfjac];
                l += n - i - 1;
            }
            r[l] = wa1[j];
            if (wa1[j] == 0.0)
                sing = 1;
        }
        (void)sing;

        qform(n, n, fjac, ldfjac, wa1);

        if (MODE != 2)
            for (int j = 0; j < n; j++)
                diag[j] = std::max(diag[j], wa2[j]);

        for (;;) {                               /* inner loop */
            dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);

            /* step check: the callback may shorten the step */
            iflag = 3;
            fcn(&nn, x, wa1, fjac, &ld, &iflag);
            if (iflag < 0)
                return iflag;

            for (int j = 0; j < n; j++) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            double pnorm = enorm(n, wa3);
            if (iter == 1)
                delta = std::min(delta, pnorm);

            iflag = 1;
            fcn(&nn, wa2, wa4, fjac, &ld, &iflag);
            if (iflag < 0) {
                /* the callback accepted the trial point */
                for (int j = 0; j < n; j++) {
                    x[j] = wa2[j];
                    fvec[j] = wa4[j];
                }
                return iflag;
            }
            double fnorm1 = enorm(n, wa4);

            double actred = -1.0;
            if (fnorm1 < fnorm)
                actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);

            int l = 0;
            for (int i = 0; i < n; i++) {
                double sum = 0.0;
                for (int j = i; j < n; j++)
                    sum += r[l++] * wa1[j];
                wa3[i] = qtf[i] + sum;
            }
            double temp = enorm(n, wa3);
            double prered = 0.0;
            if (temp < fnorm)
                prered = 1.0 - (temp / fnorm) * (temp / fnorm);

            double ratio = prered > 0.0 ? actred / prered : 0.0;

            if (ratio < 0.1) {
                ncsuc = 0;
                ncfail++;
                delta = 0.5 * delta;
            } else {
                ncfail = 0;
                ncsuc++;
                if (ratio >= 0.5 || ncsuc > 1)
                    delta = std::max(delta, pnorm / 0.5);
                if (std::fabs(ratio - 1.0) <= 0.1)
                    delta = pnorm / 0.5;
            }

            if (ratio >= 1e-4) {
                for (int j = 0; j < n; j++) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                xnorm = enorm(n, wa2);
                fnorm = fnorm1;
                iter++;
                *iterations = iter;
            }

            nslow1++;
            if (actred >= 0.001)
                nslow1 = 0;
            if (jeval)
                nslow2++;
            if (actred >= 0.1)
                nslow2 = 0;

            if (delta <= xtol * xnorm || fnorm == 0.0)
                info = 1;
            if (info != 0)
                return info;

            if (iter >= maxiter)
                info = 2;
            if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm)
                info = 3;
            if (nslow2 == 5)
                info = 4;
            if (nslow1 == 10)
                info = 5;
            if (info != 0)
                return info;

            if (ncfail == 2)
                break;                           /* recompute the Jacobian */

            /* rank-one update of the Jacobian */
            for (int j = 0; j < n; j++) {
                double sum = 0.0;
                for (int i = 0; i < n; i++)
                    sum += fjac[i + j * ldfjac] * wa4[i];
                wa2[j] = (sum - wa3[j]) / pnorm;
                wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
                if (ratio >= 1e-4)
                    qtf[j] = sum;
            }
            r1updt(n, n, r, lr, wa1, wa2, wa3, &sing);
            r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
            r1mpyq(1, n, qtf, 1, wa2, wa3);
            jeval = 0;
        }
    }
}

int Solve_Nonlinear_System(SystemCallback callback, int* n, double* x, double* values,
                           double* jac, int* ldjac, double* tol, int* limit, int* code,
                           double* work, int* lwork, int* iterations)
{
    *code = 0;
    *iterations = 0;
    int nn = *n;
    if (nn <= 0 || *ldjac < nn || *tol < 0.0 || *lwork < nn * (nn + 13) / 2)
        return 0;
    if (*limit < 1)
        *limit = 200;

    double* diag = work;
    double* qtf = diag + nn;
    double* wa1 = qtf + nn;
    double* wa2 = wa1 + nn;
    double* wa3 = wa2 + nn;
    double* wa4 = wa3 + nn;
    double* r = wa4 + nn;
    int lr = nn * (nn + 1) / 2;
    for (int j = 0; j < nn; j++)
        diag[j] = 1.0;

    int info = _Hybrid(callback, nn, x, values, jac, *ldjac, *tol, *limit, diag, r, lr, qtf, wa1,
                       wa2, wa3, wa4, iterations);
    if (info == 5)
        info = 4;
    *code = info;
    return 0;
}

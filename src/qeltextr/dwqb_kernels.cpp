/* Integral kernels of the thin-walled engine: line element values on the
   centre line, exact area integrals of polygon edges (Green's theorem), the
   conditioning of a 2x2 second-moment tensor and the six-point
   interpolation along a line. */
#include "qeltextr/dwqb_internal.h"

#include <cmath>

const double GAUSS_X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                           0.906179845938664};
const double GAUSS_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                           0.239314335249683, 0.1184634425280945};

void Calc_Line_Element_Values(const DwqbLine* line, double s, double* A, double* S_y, double* S_z,
                              double* I_yy, double* I_zz, double* I_yz)
{
    double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0, iyz = 0;
    if (line) {
        const DwqbGeometry& g = line->geom;
        double lambda = (s + 1.0) / 2.0;
        double ell = g.len * lambda;
        double tbar = 2.0 * g.h_mean + (s - 1.0) * g.h_slope;
        a = tbar * ell;
        double tau = tbar != 0.0 ? 2.0 * g.h_slope * lambda / tbar : 0.0;
        if (g.nseg < 1) {
            double ym = g.cy + g.cos * g.half_chord * (lambda - 1.0);
            double zm = g.cz + g.sin * g.half_chord * (lambda - 1.0);
            double e = a * ell * tau / 6.0;
            double J = a * ell * ell / 12.0;
            sy = a * ym + g.cos * e;
            sz = a * zm + g.sin * e;
            iyy = a * ym * ym + 2.0 * ym * g.cos * e + g.cos * g.cos * J;
            izz = a * zm * zm + 2.0 * zm * g.sin * e + g.sin * g.sin * J;
            iyz = a * ym * zm + ym * g.sin * e + zm * g.cos * e + g.cos * g.sin * J;
        } else {
            double th = lambda * g.phi;
            double beta = g.dir + g.phi - th;
            double cb = std::cos(beta), sb = std::sin(beta);
            double k1, k2, gg, g2;
            if (std::fabs(th) >= 1e-6) {
                k1 = std::sin(th) / th;
                gg = (std::sin(th) / th - std::cos(th)) / th;
                k2 = std::sin(2 * th) / (2 * th);
                g2 = (std::sin(2 * th) / (2 * th) - std::cos(2 * th)) / (2 * th);
            } else {
                k1 = 1.0 - th * th / 6.0;
                k2 = 1.0 - 2.0 * th * th / 3.0;
                gg = (th / 3.0) * (1.0 - th * th / 10.0);
                g2 = (2.0 * th / 3.0) * (1.0 - 0.4 * th * th);
            }
            double R2A = g.R * g.R * a;
            double P = g.R * a;
            double et = P * tau * gg;
            double N = R2A * (1.0 + k2) / 2.0;
            double T = R2A * (1.0 - k2) / 2.0;
            double D = -R2A * k2;
            double H = (R2A / 2.0) * tau * g2;
            double u = cb * et - P * k1 * sb;
            double w = sb * et + P * k1 * cb;
            sy = a * g.cy + u;
            sz = a * g.cz + w;
            iyy = a * g.cy * g.cy + 2.0 * g.cy * u + T * cb * cb + N * sb * sb - 2.0 * H * cb * sb;
            izz = a * g.cz * g.cz + 2.0 * g.cz * w + N * cb * cb + T * sb * sb + 2.0 * H * cb * sb;
            iyz = g.cy * sz + g.cz * u + D * cb * sb + H * (cb * cb - sb * sb);
        }
    }
    if (A)
        *A = a;
    if (S_y)
        *S_y = sy;
    if (S_z)
        *S_z = sz;
    if (I_yy)
        *I_yy = iyy;
    if (I_zz)
        *I_zz = izz;
    if (I_yz)
        *I_yz = iyz;
}

/* Each edge moment is the integral over the signed triangle (origin, P1,
   P2): 2c/(d+2) times the mean of the monomial along the edge. */
double Edge_Moment_Z(int n, double y1, double z1, double y2, double z2)
{
    double zm = (z1 + z2) / 2, b = (z2 - z1) / 2, ym = (y1 + y2) / 2, a = (y2 - y1) / 2;
    double c = ym * b - a * zm;
    switch (n) {
    case 0: return c;
    case 1: return (2 * c / 3) * zm;
    case 2: return (2 * c / 4) * (zm * zm + b * b / 3);
    case 3: return (2 * c / 5) * (zm * zm * zm + zm * b * b);
    default: return 0.0;
    }
}

double Edge_Moment_YZ(int n, double y1, double z1, double y2, double z2)
{
    double zm = (z1 + z2) / 2, b = (z2 - z1) / 2, ym = (y1 + y2) / 2, a = (y2 - y1) / 2;
    double c = ym * b - a * zm;
    switch (n) {
    case 0: return (2 * c / 3) * ym;
    case 1: return (2 * c / 4) * (ym * zm + a * b / 3);
    case 2: return (2 * c / 5) * (ym * zm * zm + (ym * b * b + 2 * a * b * zm) / 3);
    default: return 0.0;
    }
}

double Edge_Moment_YYZ(int n, double y1, double z1, double y2, double z2)
{
    double zm = (z1 + z2) / 2, b = (z2 - z1) / 2, ym = (y1 + y2) / 2, a = (y2 - y1) / 2;
    double c = ym * b - a * zm;
    switch (n) {
    case 0: return (2 * c / 4) * (ym * ym + a * a / 3);
    case 1: return (2 * c / 5) * (ym * ym * zm + (zm * a * a + 2 * a * b * ym) / 3);
    default: return 0.0;
    }
}

double Edge_Moment_YYY(double y1, double z1, double y2, double z2)
{
    double zm = (z1 + z2) / 2, b = (z2 - z1) / 2, ym = (y1 + y2) / 2, a = (y2 - y1) / 2;
    double c = ym * b - a * zm;
    return (2 * c / 5) * (ym * ym * ym + ym * a * a);
}

void Add_Edge_Moments(EdgeMomentSums* sums, int* first, double y1, double z1, double y2, double z2)
{
    double* v = sums->v;
    v[0] += Edge_Moment_Z(0, y1, z1, y2, z2);
    v[1] += Edge_Moment_YZ(0, y1, z1, y2, z2);
    v[2] += Edge_Moment_Z(1, y1, z1, y2, z2);
    v[3] += Edge_Moment_YYZ(0, y1, z1, y2, z2);
    v[4] += Edge_Moment_YZ(1, y1, z1, y2, z2);
    v[5] += Edge_Moment_Z(2, y1, z1, y2, z2);
    v[6] += Edge_Moment_YYY(y1, z1, y2, z2);
    v[7] += Edge_Moment_YYZ(1, y1, z1, y2, z2);
    v[8] += Edge_Moment_YZ(2, y1, z1, y2, z2);
    v[9] += Edge_Moment_Z(3, y1, z1, y2, z2);
    if (!*first) {
        v[10] = std::fmin(y1, y2);
        v[11] = std::fmax(y1, y2);
        v[12] = std::fmin(z1, z2);
        v[13] = std::fmax(z1, z2);
        *first = 1;
    } else {
        v[10] = std::fmin(v[10], std::fmin(y1, y2));
        v[11] = std::fmax(v[11], std::fmax(y1, y2));
        v[12] = std::fmin(v[12], std::fmin(z1, z2));
        v[13] = std::fmax(v[13], std::fmax(z1, z2));
    }
}

int Condition_Moment_Tensor(double* I_yy, double* I_zz, double* I_yz, double* q)
{
    double a = *I_yy, b = *I_zz, c = *I_yz;
    double r = std::sqrt((a - b) * (a - b) + 4 * c * c);
    double l1 = (a + b + r) / 2, l2 = (a + b - r) / 2;
    if (std::fabs(l1) >= 1e-6 * std::fabs(l2) && std::fabs(l2) >= 1e-6 * std::fabs(l1)) {
        double p = l1 * l2;
        *q = p > 0 ? 1.0 / p : p;
        return 1;
    }
    if (std::fabs(l2) < 1e-6 * std::fabs(l1))
        l2 = l2 < 0 ? -1e-6 * std::fabs(l1) : 1e-6 * std::fabs(l1);
    else
        l1 = l1 < 0 ? -1e-6 * std::fabs(l2) : 1e-6 * std::fabs(l2);
    double p = l1 * l2;
    *q = p > 0 ? 1.0 / p : p;
    double th = std::atan2(-2 * c, a - b) / 2;
    double st = std::sin(th), ct = std::cos(th);
    *I_yy = st * st * l2 + ct * ct * l1;
    *I_zz = st * st * l1 + ct * ct * l2;
    *I_yz = ct * st * (l2 - l1);
    return 0;
}

double Interpolate_Along_Line(const double d[4], double v_start, double v_end, double t)
{
    double t2 = t * t;
    return ((1 - t) * v_start + (1 + t) * v_end) / 2 +
           (1 - t2) * (8.138020833333336 * (0.36 - t2) * ((0.2 + t) * d[2] + (0.2 - t) * d[1]) -
                       4.069010416666667 * (0.04 - t2) * ((0.6 + t) * d[3] + (0.6 - t) * d[0]));
}

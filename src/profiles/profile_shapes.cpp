/* Section values of simple shapes in closed form (cm): the solid rectangle
   in torsion, a few solid shapes for flat and round bars, and the
   thin-walled values of the parametrised standard shapes. */
#include "profiles/profile_shapes.h"

#include <cmath>
#include <cstring>

/* Series solution of the St. Venant torsion of a rectangle L x S (L the
   longer side): I_T = L S³/3 (1 - 192/pi^5 S/L sum tanh(n k)/n^5),
   k = pi L / (2 S), n = 1, 3, 5, ... */
double Calc_Rectangle_Torsion(double* I_T, double a, double b)
{
    if (a <= 0 || b <= 0) {
        if (I_T)
            *I_T = 0;
        return 0;
    }
    double L = std::fmax(a, b), S = std::fmin(a, b);
    double k = M_PI * L / (2 * S);
    double sum1 = 0, sum2 = 0;
    for (int n = 1; n <= 29; n += 2) {
        double t1 = std::tanh(n * k) / std::pow((double)n, 5);
        double t2 = 1 / (n * n * std::cosh(n * k));
        sum1 += t1;
        sum2 += t2;
        if (std::fabs(t1) < 1e-5 && std::fabs(t2) < 1e-5)
            break;
    }
    double it = L * S * S * S / 3 * (1 - 0.6274106194662502 * (S / L) * sum1);
    if (I_T)
        *I_T = it;
    return it / (S * (1 - 8 / (M_PI * M_PI) * sum2));
}

enum { V_A, V_WT, V_WY_MAX, V_WY_MIN, V_WZ_MAX, V_WZ_MIN, V_SZ, V_SY, V_IY, V_IZ, V_IT,
       V_YS, V_ZS, V_YMIN, V_YMAX, V_ZMIN, V_ZMAX };

/* Rectangles stacked from the top (z = 0 downward), centred on y = 0. */
static void _Stacked(double* v, const double (*rect)[2], int n, int stem)
{
    double A = 0, Sz = 0, top = 0, width = 0;
    double z_mid[3];
    for (int i = 0; i < n; i++) {
        double a = rect[i][0] * rect[i][1];
        z_mid[i] = top + rect[i][1] / 2;
        A += a;
        Sz += a * z_mid[i];
        top += rect[i][1];
        width = std::fmax(width, rect[i][0]);
    }
    double z_s = A > 0 ? Sz / A : 0;
    double I_y = 0, I_z = 0;
    for (int i = 0; i < n; i++) {
        double b = rect[i][0], t = rect[i][1], a = b * t;
        I_y += b * t * t * t / 12 + a * (z_mid[i] - z_s) * (z_mid[i] - z_s);
        I_z += t * b * b * b / 12;
    }
    v[V_A] = A;
    v[V_IY] = I_y;
    v[V_IZ] = I_z;
    v[V_YS] = 0;
    v[V_ZS] = z_s;
    v[V_YMIN] = -width / 2;
    v[V_YMAX] = width / 2;
    v[V_ZMIN] = 0;
    v[V_ZMAX] = top;
    v[V_WY_MAX] = top - z_s > 0 ? I_y / (top - z_s) : 0;
    v[V_WY_MIN] = z_s > 0 ? -I_y / z_s : 0;
    v[V_WZ_MAX] = width > 0 ? I_z / (width / 2) : 0;
    v[V_WZ_MIN] = -v[V_WZ_MAX];
    /* shear moduli: V_z taken by the stem (web), V_y by the flanges, each
       with the rectangle's 2/3 */
    double a_stem = rect[stem][0] * rect[stem][1];
    v[V_SZ] = 2 * a_stem / 3;
    v[V_SY] = 2 * (A - a_stem) / 3;
    double height = 0;
    for (int i = 0; i < n; i++)
        height += rect[i][1];
    v[V_WT] = Calc_Rectangle_Torsion(&v[V_IT], height, rect[stem][0]);
}

int Calc_Simple_Section_Values(int kind, const double* in, double* row, int count)
{
    if (row == nullptr || count < 1)
        return 0;
    double v[SIMPLE_VALUE_COUNT];
    std::memset(v, 0, sizeof v);
    if (in != nullptr) {
        switch (kind) {
        case SIMPLE_RECTANGLE: {
            double a = in[0], t = in[1];
            v[V_A] = a * t;
            v[V_IY] = a * t * t * t / 12;
            v[V_IZ] = a * a * a * t / 12;
            v[V_WY_MAX] = a * t * t / 6;
            v[V_WY_MIN] = -v[V_WY_MAX];
            v[V_WZ_MAX] = a * a * t / 6;
            v[V_WZ_MIN] = -v[V_WZ_MAX];
            v[V_SZ] = v[V_SY] = 2 * v[V_A] / 3;
            v[V_WT] = Calc_Rectangle_Torsion(&v[V_IT], a, t);
            v[V_ZS] = t / 2;
            v[V_YMIN] = -a / 2;
            v[V_YMAX] = a / 2;
            v[V_ZMAX] = t;
            break;
        }
        case SIMPLE_TEE: {
            const double rect[2][2] = { { in[2], in[1] }, { in[0], in[3] } };
            _Stacked(v, rect, 2, 1);
            break;
        }
        case SIMPLE_DOUBLE_T: {
            const double rect[3][2] = { { in[0], in[1] }, { in[2], in[3] }, { in[4], in[5] } };
            _Stacked(v, rect, 3, 1);
            break;
        }
        case SIMPLE_CIRCLE: {
            double d = in[0], d_i = in[1], r = d / 2, r_i = d_i / 2;
            v[V_A] = M_PI * (r * r - r_i * r_i);
            v[V_IY] = v[V_IZ] = M_PI * (r * r * r * r - r_i * r_i * r_i * r_i) / 4;
            v[V_IT] = 2 * v[V_IY];
            v[V_WT] = r > 0 ? 2 * v[V_IY] / r : 0;
            v[V_WY_MAX] = v[V_WZ_MAX] = r > 0 ? v[V_IY] / r : 0;
            v[V_WY_MIN] = v[V_WZ_MIN] = -v[V_WY_MAX];
            v[V_SZ] = v[V_SY] = d_i > 0 ? v[V_A] / 2 : 3 * v[V_A] / 4;
            v[V_ZS] = r;
            v[V_YMIN] = -d / 2;
            v[V_YMAX] = d / 2;
            v[V_ZMAX] = d;
            break;
        }
        case SIMPLE_METRE_VALUES: {
            v[V_A] = in[0] * 1e4;
            v[V_IY] = in[1] * 1e8;
            v[V_IZ] = in[2] * 1e8;
            v[V_IT] = in[3] * 1e8;
            double width = in[4] * 100, height = in[5] * 100;
            /* fibre distance I·1e-6 / W (I in cm⁴, W in m³) where W is given */
            double z_max = in[9] != 0 ? v[V_IY] * 1e-6 / std::fabs(in[9]) : height / 2;
            double z_min = in[10] != 0 ? v[V_IY] * 1e-6 / std::fabs(in[10]) : height / 2;
            double y_max = in[11] != 0 ? v[V_IZ] * 1e-6 / std::fabs(in[11]) : width / 2;
            double y_min = in[12] != 0 ? v[V_IZ] * 1e-6 / std::fabs(in[12]) : width / 2;
            v[V_WY_MAX] = z_max > 0 ? v[V_IY] / z_max : 0;
            v[V_WY_MIN] = z_min > 0 ? -v[V_IY] / z_min : 0;
            v[V_WZ_MAX] = y_max > 0 ? v[V_IZ] / y_max : 0;
            v[V_WZ_MIN] = y_min > 0 ? -v[V_IZ] / y_min : 0;
            v[V_SZ] = v[V_SY] = 2 * v[V_A] / 3;
            v[V_YMIN] = -y_min;
            v[V_YMAX] = y_max;
            v[V_ZMIN] = -z_min;
            v[V_ZMAX] = z_max;
            break;
        }
        default:
            v[V_A] = in[0] * 1e4;
            v[V_WY_MAX] = in[3] * 1e6;
            v[V_WY_MIN] = in[2] * 1e6;
            break;
        }
    }
    if (count > SIMPLE_VALUE_COUNT) {
        for (int i = 10; i < count; i++)
            row[i] = 0;
        count = SIMPLE_VALUE_COUNT;
    }
    for (int i = 0; i < count; i++)
        row[i] = v[i];
    return 0;
}

/* ------------------------------------------------ thin-walled shapes */

struct _Plate {
    double area, y, z, own_y, own_z;    /* own moments about its own centre */
};

static void _Finish(StandardShapeValues* out, const _Plate* p, int n, const double (*outline)[2],
                    int points, int product, double b, double h)
{
    double A = 0, Sy = 0, Sz = 0;
    for (int i = 0; i < n; i++) {
        A += p[i].area;
        Sy += p[i].area * p[i].y;
        Sz += p[i].area * p[i].z;
    }
    double y_s = A > 0 ? Sy / A : 0, z_s = A > 0 ? Sz / A : 0;
    double I_y = 0, I_z = 0, I_yz = 0;
    for (int i = 0; i < n; i++) {
        double dy = p[i].y - y_s, dz = p[i].z - z_s;
        I_y += p[i].own_y + p[i].area * dz * dz;
        I_z += p[i].own_z + p[i].area * dy * dy;
        I_yz += p[i].area * dy * dz;
    }
    out->A = A;
    out->y_s = y_s;
    out->z_s = z_s;
    out->width = b;
    out->height = h;
    if (product && std::fabs(I_yz) > 1e-6 * (std::fabs(I_y) + std::fabs(I_z))) {
        double mid = (I_y + I_z) / 2, rad = std::sqrt(I_yz * I_yz + (I_y - I_z) * (I_y - I_z) / 4);
        double I1 = mid + rad, I2 = mid - rad;
        double phi = 0.5 * std::atan2(-2 * I_yz, I_y - I_z);
        while (phi <= -M_PI / 4) {
            phi += M_PI / 2;
            double t = I1; I1 = I2; I2 = t;
        }
        while (phi > M_PI / 4) {
            phi -= M_PI / 2;
            double t = I1; I1 = I2; I2 = t;
        }
        double c = std::cos(phi), s = std::sin(phi);
        double u_min = 0, u_max = 0, v_min = 0, v_max = 0;
        for (int i = 0; i < points; i++) {
            double dy = outline[i][0] - y_s, dz = outline[i][1] - z_s;
            double u = dy * c + dz * s, v = -dy * s + dz * c;
            if (i == 0 || u < u_min) u_min = u;
            if (i == 0 || u > u_max) u_max = u;
            if (i == 0 || v < v_min) v_min = v;
            if (i == 0 || v > v_max) v_max = v;
        }
        out->angle = phi;
        out->I_1 = I1;
        out->I_2 = I2;
        out->W_1_max = v_max != 0 ? I1 / v_max : 0;
        out->W_1_min = v_min != 0 ? I1 / v_min : 0;
        out->W_2_max = u_max != 0 ? I2 / u_max : 0;
        out->W_2_min = u_min != 0 ? I2 / u_min : 0;
    } else {
        out->angle = 0;
        out->I_1 = I_y;
        out->I_2 = I_z;
        out->W_1_max = h > 0 ? I_y / (h / 2) : 0;
        out->W_1_min = -out->W_1_max;
        out->W_2_max = b > 0 ? I_z / (b / 2) : 0;
        out->W_2_min = -out->W_2_max;
    }
}

static _Plate _Horizontal(double length, double t, double y, double z)
{
    double a = length * t;
    return { a, y, z, a * t * t / 12, a * length * length / 12 };
}

static _Plate _Vertical(double length, double t, double y, double z)
{
    double a = length * t;
    return { a, y, z, a * length * length / 12, a * t * t / 12 };
}

static void _Section(int shape, double h, double b, double s, double t, StandardShapeValues* out)
{
    switch (shape) {
    case 1: case 3: {
        double y_w = shape == 3 ? (b - s) / 2 : 0;
        _Plate p[3] = { _Horizontal(b, t, 0, -(h - t) / 2), _Vertical(h - 2 * t, s, y_w, 0),
                        _Horizontal(b, t, 0, (h - t) / 2) };
        _Finish(out, p, 3, nullptr, 0, 0, b, h);
        break;
    }
    case 2: {
        _Plate p[2] = { _Horizontal(b, t, 0, -(h - t) / 2), _Vertical(h - t, s, 0, t / 2) };
        _Finish(out, p, 2, nullptr, 0, 0, b, h);
        break;
    }
    case 5: {
        _Plate p[2] = { _Vertical(h, s, (b - s) / 2, 0), _Horizontal(b - s, t, -s / 2, (h - t) / 2) };
        const double outline[6][2] = { { b / 2, -h / 2 },        { b / 2, h / 2 },
                                       { -b / 2, h / 2 },        { -b / 2, h / 2 - t },
                                       { b / 2 - s, h / 2 - t }, { b / 2 - s, -h / 2 } };
        _Finish(out, p, 2, outline, 6, 1, b, h);
        break;
    }
    case 6: {
        double l = (s + b) / 2, y_f = (l - s) / 2;
        _Plate p[3] = { _Horizontal(l, t, y_f, -(h - t) / 2), _Vertical(h - 2 * t, s, 0, 0),
                        _Horizontal(l, t, -y_f, (h - t) / 2) };
        const double outline[8][2] = { { -s / 2, -h / 2 },    { b / 2, -h / 2 },
                                       { b / 2, -h / 2 + t }, { s / 2, -h / 2 + t },
                                       { s / 2, h / 2 },      { -b / 2, h / 2 },
                                       { -b / 2, h / 2 - t }, { -s / 2, h / 2 - t } };
        _Finish(out, p, 3, outline, 8, 1, b, h);
        break;
    }
    case 4: {
        double bi = b - 2 * s, hi = h - 2 * t;
        out->A = b * h - bi * hi;
        out->I_1 = (b * h * h * h - bi * hi * hi * hi) / 12;
        out->I_2 = (h * b * b * b - hi * bi * bi * bi) / 12;
        out->W_1_max = h > 0 ? out->I_1 / (h / 2) : 0;
        out->W_1_min = -out->W_1_max;
        out->W_2_max = b > 0 ? out->I_2 / (b / 2) : 0;
        out->W_2_min = -out->W_2_max;
        out->width = b;
        out->height = h;
        break;
    }
    default:
        break;
    }
}

static double _Junction(double s, double t, double* D)
{
    *D = t != 0 ? (t * t + s * s / 4) / t : 0;
    double hi = std::fmax(s, t);
    return hi > 0 ? 0.145 * std::fmin(s, t) / hi : 0;
}

int Calc_Standard_Shape_Values(int shape, const float* f, int request, StandardShapeValues* out)
{
    if (out == nullptr)
        return 0;
    std::memset(out, 0, sizeof *out);
    if (f == nullptr || shape < 1 || shape > 13 || (shape > 7 && shape != 13))
        return 0;
    int want_section = (request & 2) != 0, want_torsion = (request & 4) != 0;
    if (!want_section && !want_torsion)
        return 0;
    double h = f[0], b = f[1], s = f[2], t = f[3];
    if (want_section) {
        if (shape == 7) {
            double d = f[0], d_i = f[0] - 2 * f[2];
            out->A = M_PI * (d * d - d_i * d_i) / 4;
            out->I_1 = out->I_2 = out->A * (d * d + d_i * d_i) / 16;
            out->W_1_max = out->W_2_max = d > 0 ? 2 * out->I_1 / d : 0;
            out->W_1_min = out->W_2_min = -out->W_1_max;
            out->width = out->height = d;
        } else if (shape == 13) {
            double t_fo = f[1], t_fu = f[2], sw = f[3], b_fo = f[4], b_fu = f[5];
            double a_o = b_fo * t_fo, a_u = b_fu * t_fu, hw = h - t_fo - t_fu, a_w = sw * hw;
            double z_o = -(h - t_fo) / 2, z_u = (h - t_fu) / 2, z_w = (t_fo - t_fu) / 2;
            double A = a_o + a_u + a_w;
            double z_s = A > 0 ? (a_o * z_o + a_u * z_u + a_w * z_w) / A : 0;
            double I_z = (a_o * b_fo * b_fo + a_u * b_fu * b_fu + a_w * sw * sw) / 12;
            double I_y = (a_o * t_fo * t_fo + a_u * t_fu * t_fu + a_w * hw * hw) / 12 +
                         a_o * z_o * z_o + a_u * z_u * z_u + a_w * z_w * z_w - A * z_s * z_s;
            double bm = std::fmax(b_fo, b_fu);
            out->A = A;
            out->z_s = z_s;
            out->I_1 = I_y;
            out->I_2 = I_z;
            out->W_1_max = h / 2 - z_s != 0 ? I_y / (h / 2 - z_s) : 0;
            out->W_1_min = -h / 2 - z_s != 0 ? I_y / (-h / 2 - z_s) : 0;
            out->W_2_max = bm > 0 ? I_z / (bm / 2) : 0;
            out->W_2_min = -out->W_2_max;
            out->width = bm;
            out->height = h;
        } else {
            _Section(shape, h, b, s, t, out);
        }
        out->bits |= 2;
    }
    if (want_torsion) {
        double I_T = 0;
        switch (shape) {
        case 1: {
            double D, a = _Junction(s, t, &D);
            I_T = (2 * t * t * t * (b - 0.63 * t) + s * s * s * (h - 2 * t)) / 3 + 2 * a * std::pow(D, 4);
            break;
        }
        case 2: {
            double D, a = _Junction(s, t, &D);
            I_T = (s * s * s * (h - t - 0.315 * s) + t * t * t * (b - 0.63 * t)) / 3 + a * std::pow(D, 4);
            break;
        }
        case 13: {
            double t_fo = f[1], t_fu = f[2], sw = f[3], b_fo = f[4], b_fu = f[5];
            double D_o, D_u, a_o = _Junction(sw, t_fo, &D_o), a_u = _Junction(sw, t_fu, &D_u);
            I_T = ((b_fu - 0.63 * t_fu) * std::pow(t_fu, 3) + (b_fo - 0.63 * t_fo) * std::pow(t_fo, 3) +
                   (h - t_fu - t_fo) * std::pow(sw, 3)) / 3 +
                  a_o * std::pow(D_o, 4) + a_u * std::pow(D_u, 4);
            break;
        }
        case 3: case 5: case 6: {
            double hi = std::fmax(s, t);
            double a = hi > 0 ? 0.076 * std::fmin(s, t) / hi : 0;
            double D = 2 * (t + s - std::sqrt(2 * std::fabs(s * t)));
            if (shape == 3)
                I_T = (2 * t * t * t * (b - 0.315 * t) + s * s * s * (h - 2 * t)) / 3 + 2 * a * std::pow(D, 4);
            else if (shape == 5)
                I_T = (s * s * s * (h - t - 0.315 * s) + t * t * t * (b - 0.315 * t)) / 3 + a * std::pow(D, 4);
            else
                I_T = (2 * t * t * t * ((s + b) / 2 - 0.315 * t) + s * s * s * (h - 2 * t)) / 3 +
                      2 * a * std::pow(D, 4);
            break;
        }
        case 4: {
            double a = b - s, c = h - t, den = s * a + t * c;
            I_T = den != 0 ? 2 * (a * c) * (a * c) * s * t / den : 0;
            break;
        }
        case 7: {
            double d = f[0], d_i = f[0] - 2 * f[2];
            I_T = M_PI * (std::pow(d / 2, 4) - std::pow(d_i / 2, 4)) / 2;
            break;
        }
        default:
            break;
        }
        out->I_T = I_T;
        out->bits |= 4;
    }
    return out->bits != 0 ? 1 : 0;
}

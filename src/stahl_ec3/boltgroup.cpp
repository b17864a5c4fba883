#include "stahl_ec3/boltgroup.h"

#include <cmath>
#include <cstdio>

#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"

double Compute_Epsilon(double f_y, double E, PrintStream* stream)
{
    if (f_y < 0.001)
        return 0.0;
    if (E < 0.001)
        E = 210000.0;
    const double epsilon = std::sqrt((235.0 / f_y) * E * (1.0 / 210000.0));

    if (stream) {
        char text[256];
        int n = snprintf(text, sizeof text, G_EPS);
        const bool other_E = std::fabs(E - 210000.0) > 1.0;
        if (std::fabs(235.0 / f_y) > 0.1) {
            n += snprintf(text + n, sizeof text - n, " = (235/%.0lf", f_y);
            if (other_E)
                n += snprintf(text + n, sizeof text - n, "%s%.0lf/210000", MULTIPLY_SIGN, E);
            n += snprintf(text + n, sizeof text - n, ")╬/0.5╬r");
        } else if (other_E) {
            n += snprintf(text + n, sizeof text - n, " = (%.0lf/210000)╬/0.5╬r", E);
        }
        snprintf(text + n, sizeof text - n, " = %.3lf", epsilon);
        Print_List_Text(stream, "%s", text);
    }
    return epsilon;
}

void Bolt_Group_Values(int n, const double y[], const double z[], const double weights[],
                       double* y_s, double* z_s, double* A, double* S_z, double* S_y, double* I_p,
                       int reference_mode, double reference_y, double reference_z)
{
    double sum_w = 0.0, sum_y = 0.0, sum_z = 0.0, s_y = 0.0, s_z = 0.0;
    if (n >= 1 && y && z) {
        for (int i = 0; i < n; i++) {
            const double w = weights ? weights[i] : 1.0;
            sum_w += w;
            sum_y += w * y[i];
            sum_z += w * z[i];
        }
        if (sum_w > 0.001) {
            sum_y /= sum_w;
            sum_z /= sum_w;
        }
        double ref_y = sum_y, ref_z = sum_z;
        if (reference_mode == BOLT_REF_ORIGIN) {
            ref_y = 0.0;
            ref_z = 0.0;
        } else if (reference_mode != BOLT_REF_CENTROID) {
            ref_y = reference_y;
            ref_z = reference_z;
        }
        for (int i = 0; i < n; i++) {
            const double w = weights ? weights[i] : 1.0;
            s_y += w * (y[i] - ref_y) * (y[i] - ref_y);
            s_z += w * (z[i] - ref_z) * (z[i] - ref_z);
        }
    }
    if (y_s)
        *y_s = sum_y;
    if (z_s)
        *z_s = sum_z;
    if (A)
        *A = sum_w;
    if (S_y)
        *S_y = s_y;
    if (S_z)
        *S_z = s_z;
    if (I_p)
        *I_p = s_y + s_z;
}

/* Centroid, area, forces about the centroid and the formula of the bolt
   forces: the derivation that precedes the bolt forces in the print list. */
static void _Print_Group_Header(PrintStream* stream, bool weighted, double y_s, double z_s, double A,
                                double I, double V_y, double V_z, double M)
{
    Print_List_Text(stream, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n",
                    LINE_LEAD, y_s, z_s);
    Print_List_Text(stream,
                    "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
                    "I╬\\p╬r' = " G_SUM "y╬\\i╬r'² + " G_SUM "z╬\\i╬r'² = %.2lf cm²\n",
                    LINE_LEAD, MULTIPLY_SIGN, A, I * 0.01);
    Print_List_Text(stream,
                    "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "
                    "M╬\\x╬r' = %.2lf kNm\n",
                    LINE_LEAD, V_y * 0.001, V_z * 0.001, M * 1e-6);
    if (!weighted)
        Print_List_Text(stream,
                        "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                        "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                        "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN);
    else
        Print_List_Text(stream,
                        "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - "
                        "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + "
                        "M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
}

double Bolt_Group_Eccentric_Load(int n, const double y[], const double z[], const double weights[],
                                 double V_y, double V_z, double M_x, double y_F, double z_F,
                                 int bolt_index, int direction_mode, double* T_y, double* T_z,
                                 double* residual_moment, PrintStream* stream, int detail)
{
    if (!T_y || !T_z)
        bolt_index = -1;
    else
        *T_y = *T_z = 0.0;
    if (bolt_index < 0)
        bolt_index = -1;
    if (residual_moment)
        *residual_moment = 0.0;
    if ((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M_x) < 0.001) || n < 1 ||
        !y || !z)
        return 0.0;
    /* a bolt that the group does not have carries nothing */
    if (bolt_index >= n)
        return 0.0;

    double y_s, z_s, A, S_y, S_z, I_p;
    Bolt_Group_Values(n, y, z, weights, &y_s, &z_s, &A, &S_z, &S_y, &I_p, BOLT_REF_CENTROID, 0.0, 0.0);
    const double I = direction_mode == 1 ? S_y : direction_mode == 2 ? S_z : I_p;

    /* moment of the eccentric forces about the centroid */
    const double M = (z_s - z_F) * V_y + (y_F - y_s) * V_z + M_x;
    const double v_y = A > 0.001 ? V_y / A : 0.0;
    const double v_z = A > 0.001 ? V_z / A : 0.0;
    const double m = I > 0.001 ? M / I : 0.0;
    const bool moment_lost = I <= 0.001 && std::fabs(M) > 0.001;
    const double residual = moment_lost ? M_x - M : 0.0;

    double result = 0.0, result_y = 0.0, result_z = 0.0;
    int governing = 0;
    for (int i = 0; i < n; i++) {
        const double w = weights ? weights[i] : 1.0;
        double t_y = w * (v_y - m * (z[i] - z_s));
        double t_z = w * (v_z + m * (y[i] - y_s));
        if (direction_mode == 1)
            t_y = w * v_y;
        else if (direction_mode == 2)
            t_z = w * v_z;
        const double t = std::sqrt(t_y * t_y + t_z * t_z);
        if (bolt_index == i) {
            result = t;
            result_y = t_y;
            result_z = t_z;
            break;
        }
        if (bolt_index < 0 && t > result) {
            result = t;
            governing = i;
        }
    }
    if (bolt_index >= 0) {
        *T_y = result_y;
        *T_z = result_z;
    }
    if (residual_moment)
        *residual_moment = residual;

    if (!stream)
        return result;
    if (detail > 0 && direction_mode == 0)
        _Print_Group_Header(stream, weights != nullptr, y_s, z_s, A, I, V_y, V_z, M);
    if (bolt_index < 0) {
        if (result > 0.001)
            Print_List_Text(stream,
                            "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                            LINE_LEAD, governing + 1, result * 0.001, n);
        else
            Print_List_Text(stream, "%sMaximale Beanspruchung nicht ermittelbar %s\n", LINE_LEAD,
                            Error_Mark_Markup());
    } else {
        const int k = bolt_index + 1;
        Print_List_Text(stream, "%s%s %d: ╬t", LINE_LEAD, "Punkt", k);
        Print_List_Text(stream, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k,
                        y[bolt_index] - y_s, k, z[bolt_index] - z_s);
        if (std::fabs(V_z) < 0.001 && std::fabs(M) < 0.001)
            Print_List_Text(stream, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, result * 0.001);
        else if (std::fabs(V_y) < 0.001 && std::fabs(M) < 0.001)
            Print_List_Text(stream, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, result * 0.001);
        else
            Print_List_Text(stream, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n",
                            k, result_y * 0.001, k, result_z * 0.001, k, result * 0.001);
    }
    if (moment_lost)
        Input_Condition(stream, 0, NO_FIELD, "",
                        "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                        "(n╬\\x╬r%sn╬\\z╬r < 2)",
                        residual * 1e-6, MULTIPLY_SIGN);
    return result;
}

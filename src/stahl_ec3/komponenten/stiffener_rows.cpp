/* Bolt rows at stiffeners, stiffener length for the shear transfer into the
   web, row positions and the T-stub failure lines. */
#include "stahl_ec3/komponenten/stiffener_rows.h"

#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

#include <cassert>
#include <cmath>
#include <cstdio>

static int _Clamp_Count(int n)
{
    return n < 0 ? 0 : (n > STIFFENER_ROWS_MAX ? STIFFENER_ROWS_MAX : n);
}

/* Positions of the rows (from max(a, 0)) and of the stiffeners (from b
   below the first row). */
static void _Positions(int n, const double* p, double a, int m, const double* p_st, double b, double* rows,
                       double* stiffeners)
{
    assert(n <= STIFFENER_ROWS_MAX && m <= STIFFENER_ROWS_MAX);   /* the callers clamp both */
    rows[0] = a > 0 ? a : 0;
    for (int i = 1; i < n; i++)
        rows[i] = rows[i - 1] + p[i - 1];
    if (m >= 1)
        stiffeners[0] = b + rows[0];
    for (int j = 1; j < m; j++)
        stiffeners[j] = stiffeners[j - 1] + p_st[j - 1];
}

/* Half width of a stiffener's zone: the stiffener, its weld and a washer. */
static double _Zone(const double* t_st, const double* a_st, int j, double d_p)
{
    return 0.5 * t_st[j] + a_st[j] + 0.5 * d_p;
}

/* A bolt row where the T-stub has no room: an input error of the row's
   place (its list line, box and note from the one text). A place noted
   already (the first row named twice, a spacing refused before) keeps its
   note where the first stiffener's place is given: this one goes under the
   first row's place, the first stiffener's or the bolts' size, the first
   with none yet. */
static void _Collision(PrintStream* stream, int message_flag, long field, const RowPlaceFields* fields,
                       const char* text)
{
    if (fields && fields->first_stiffener != NO_FIELD && field != NO_FIELD)
        field = First_Field_Without_Note({field, fields->a, fields->first_stiffener, fields->bolt_size});
    Input_Error(stream, message_flag, field, "", "%s", text);
}

long Row_Spacing_Field(const RowPlaceFields* fields, int i)
{
    if (!fields)
        return NO_FIELD;
    const int given = fields->given_rows < 1 ? 1 : fields->given_rows;
    if (i + 1 < given)
        return fields->p == NO_FIELD ? NO_FIELD : fields->p + (long)(i * sizeof(double));
    if (fields->group_rows == NO_FIELD || Input_Error_Text(fields->group_rows))
        return NO_FIELD;
    return fields->group_rows;
}

int Check_Rows_At_Stiffener(const int* n_rows, const double* p, double a, int m, const double* p_st, double b,
                            const double* t_st, const double* a_st, double d_p, PrintStream* stream, int message_flag,
                            const RowPlaceFields* fields)
{
    const long a_field = fields ? fields->a : NO_FIELD;
    /* the first stiffener lies b below the first row: where the page shows
       b, what depends on b alone stands under it */
    const long b_field = fields && fields->stiffener != NO_FIELD ? fields->stiffener : NO_FIELD;
    if (!n_rows || *n_rows <= 0)
        return 0;
    /* without a stiffener there is nothing to collide with */
    if (m < 1)
        return 0;
    const int n = _Clamp_Count(*n_rows);
    m = _Clamp_Count(m);
    double r[STIFFENER_ROWS_MAX], s[STIFFENER_ROWS_MAX];
    _Positions(n, p, a, m, p_st, b, r, s);

    int collision = 0;
    const double g0 = _Zone(t_st, a_st, 0, d_p);
    if (r[0] < s[0] - g0 && n >= 2 && r[1] < s[0] - g0) {
        _Collision(stream, message_flag, b_field != NO_FIELD ? b_field : Row_Spacing_Field(fields, 0), fields,
                   "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)");
        collision = 1;
    }
    const int first_at_stiffener = r[0] >= s[0] - g0 && r[0] <= s[0] + g0;
    if (first_at_stiffener) {
        _Collision(stream, message_flag, b_field != NO_FIELD ? b_field : a_field, fields,
                   "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)");
        collision = 1;
    }
    /* each row refused once: the first one at a stiffener is said above */
    for (int k = first_at_stiffener ? 2 : 1; k <= n; k++) {
        for (int j = 0; j < m; j++) {
            const double g = _Zone(t_st, a_st, j, d_p);
            if (s[j] - g + 0.001 < r[k - 1] && r[k - 1] < s[j] + g - 0.001) {
                char text[100];
                snprintf(text, sizeof text, "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)", k);
                _Collision(stream, message_flag, k > 1 ? Row_Spacing_Field(fields, k - 2) : b_field != NO_FIELD ? b_field : a_field,
                           fields, text);
                collision = 1;
                break;
            }
        }
    }
    return collision;
}

int Count_Rows_Above_Stiffener(int* n_rows, const double* p, double a, int m, const double* p_st, double b,
                               const double* t_st, const double* a_st, double d_p)
{
    if (!n_rows)
        return 0;
    if (*n_rows <= 1 || m < 1)
        return *n_rows;
    const int n = _Clamp_Count(*n_rows);
    m = _Clamp_Count(m);
    double r[STIFFENER_ROWS_MAX], s[STIFFENER_ROWS_MAX];
    _Positions(n, p, a, m, p_st, b, r, s);
    /* upper edge of the last stiffener's zone, 0.001 in its favour */
    const double L = s[m - 1] - a_st[m - 1] - 0.5 * t_st[m - 1] - 0.5 * d_p + 0.001;
    int count = 0;
    while (count < n && r[count] <= L)
        count++;
    *n_rows = count;
    return count;
}

int Check_Stiffener_Weld_Length(int index_flag, const SteelPlate* plate, double r, double t, double F_Ed, double f_y,
                                double gamma_M0, const char* label, double* l_min_out, PrintStream* stream, int detail)
{
    if (gamma_M0 < 0.001 || f_y < 0.001 || t < 0.001 || !plate)
        return 1;
    const double l = plate->l;
    const char* index = index_flag ? "st" : "R";
    if (!label)
        label = "";
    /* the force enters the web through two shear planes along the stiffener */
    const double tau_Rd = Shear_Design_Strength(f_y, gamma_M0);
    double l_min = 0.5 * F_Ed / (tau_Rd * t) + r;
    int result;
    if (l - 0.001 < l_min && l_min < l + 0.001) {
        l_min = l;
        result = 0;
    } else {
        result = l_min > l + 0.001 ? 1 : 0;
    }
    if (stream) {
        Print_List_Text(stream, "%sl╬\\%s,min╬r", LINE_LEAD, index);
        if (detail >= 1)
            Print_List_Text(stream, " = 0.5%sF╬\\Ed╬r / (t╬\\%s╬r%s" G_TAU "╬\\Rd╬r)", MULTIPLY_SIGN, label, MULTIPLY_SIGN);
        if (r > 0.1)
            Print_List_Text(stream, " + r╬\\%s╬r", index);
        Print_List_Text(stream, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r", l_min, Relation_Sign_GE((float)l_min, (float)l), l,
                        index);
        Print_List_Text(stream, "  %s\n", result ? Not_Ok_Markup() : Condition_Ok_Markup());
        if (detail >= 1) {
            Print_List_Text(stream, "%s  mit F╬\\Ed╬r = %.2lf kN", LINE_LEAD, F_Ed * 0.001);
            Print_List_Text(stream, ",  " G_TAU "╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s" G_GAMMA "╬\\M0╬r) = %.1lf N/mm²", label,
                            MULTIPLY_SIGN, tau_Rd);
            if (detail >= 2) {
                Print_List_Text(stream, ",  t╬\\%s╬r = %.1lf mm", label, t);
                if (r > 0.1)
                    Print_List_Text(stream, ",  r╬\\%s╬r = %.1lf mm", index, r);
            }
            Print_List_Text(stream, "\n");
        }
    }
    if (l_min_out)
        *l_min_out = l_min;
    return result;
}

int Is_Between_0_And_2_5(double x)
{
    return (x > 0.001 && x < 2.5 - 0.001) ? 1 : 0;
}

void Compute_Row_Positions(int n, double* out, double x, const double* spacings)
{
    if (n <= 0 || !out)
        return;
    assert(n <= STIFFENER_ROWS_MAX);    /* the row and stiffener tables hold 20 */
    out[0] = x;
    for (int i = 1; i < n; i++)
        out[i] = out[i - 1] + spacings[i - 1];
}

int Print_TStub_Leff_Failure(PrintStream* stream)
{
    if (!stream)
        return 0;
    return Print_List_Text(stream, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n", LINE_LEAD,
                           Red_Markup(), Colour_End_Markup());
}

int Print_TStub_Resistance_Failure(PrintStream* stream)
{
    if (!stream)
        return 0;
    return Print_List_Text(stream, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n", LINE_LEAD,
                           Red_Markup(), Colour_End_Markup());
}

/* Thread engagement of a bolt screwed into a tapped plate: the engagement
   length l_e given with the fastener against the minimum that the plate's
   steel and the bolt's strength require. 2025: a table of L_t/d for bolts
   M12 to M36; 2010: min l_e = d · 600/f_u · (0.3 + 0.4 f_ub/500). */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

/* L_t/d by bolt group (4.6, 5.6, 8.8, 10.9) and steel group (S235, S275,
   S355, S420 and high-strength steel). */
static const double THREAD_LT_D[4][4] = {
    { 1.0, 1.0, 1.0, 1.0 },
    { 1.02, 1.0, 1.0, 1.0 },
    { 1.34, 1.23, 1.11, 1.06 },
    { 1.58, 1.43, 1.26, 1.19 },
};

/* Bolt group of the table, -1 when the bolt is not admitted. */
static int _Bolt_Group(const FastenerRecord* f)
{
    if (f->user_strengths) {
        if (f->f_ub < 400.001)
            return 0;
        if (f->f_ub < 500.001)
            return 1;
        if (f->f_ub < 800.001)
            return 2;
        if (f->f_ub < 1000.001)
            return 3;
        return -1;
    }
    switch (f->grade_index) {
    case GRADE_4_6: return 0;
    case GRADE_5_6: return 1;
    case GRADE_8_8: return 2;
    case GRADE_10_9: return 3;
    default: return -1;
    }
}

/* Steel group of the table, -1 when the plate's steel is not admitted. */
static int _Steel_Group(const SteelPlate* plate)
{
    if (Is_High_Strength_Steel(plate->material.f_y))
        return 3;
    const int grade = plate->material.equivalent_grade;
    if (Is_Grade_S235(grade))
        return 0;
    if (Is_Grade_S275(grade))
        return 1;
    if (Is_Grade_S355(grade))
        return 2;
    if (Is_Grade_S420(grade))
        return 3;
    return -1;
}

/* The result line; min_le has already been set equal to l_e within 0.01 mm. */
static void _Print_Engagement(PrintStream* stream, int detail, const char* formula, double min_le, double le,
                              int insufficient)
{
    Print_List_Text(stream, "%smin " G_DELTA "e", LINE_LEAD);
    if (detail >= 1)
        Print_List_Text(stream, "%s", formula);
    Print_List_Text(stream, " = %.2lf mm", min_le);
    if (le > 0.01)
        Print_List_Text(stream, "  %s  " G_DELTA "e = %.1lf mm  %s", Relation_Sign_LE((float)min_le, (float)le), le,
                        insufficient ? Not_Ok_Markup() : Condition_Ok_Markup());
    else if (detail <= 0)
        Print_List_Text(stream, "\n");
}

int Check_Thread_Engagement(const SteelPlate* plate, const FastenerConnection* connection, PrintStream* stream,
                            int detail)
{
    if (!plate || !connection)
        return 1;
    const FastenerRecord* f = &connection->fastener;
    if (f->kind == FASTENER_PIN)
        return 0;
    const double d = f->d, le = f->thread_length;
    char formula[160];

    if (ACTIVE_EDITION == EDITION_2025) {
        int not_admitted = 0;
        if (d < 11.999 || d > 36.001) {
            not_admitted = 1;
            if (stream) {
                Print_List_Text(stream, "%sSchraubegröße nicht zugelassen", LINE_LEAD);
                Print_List_Text(stream, d < 11.999 ? " %.1lf mm < 12 mm" : " %.1lf mm > 36 mm", d);
                Print_List_Text(stream, " %s\n", Error_Mark_Markup());
            }
        }
        const int steel_group = _Steel_Group(plate);
        if (steel_group < 0) {
            not_admitted = 1;
            if (stream) {
                Print_List_Text(stream, "%sStahlsorte nicht zugelassen", LINE_LEAD);
                Print_List_Text(stream, " %s\n", Error_Mark_Markup());
            }
        }
        const int bolt_group = _Bolt_Group(f);
        if (bolt_group < 0) {
            if (stream) {
                Print_List_Text(stream, "%sSSchraubenfestigkeit nicht zugelassen", LINE_LEAD);
                Print_List_Text(stream, " %s\n", Error_Mark_Markup());
            }
            return 1;
        }
        if (not_admitted)
            return 1;

        const double lt_d = THREAD_LT_D[bolt_group][steel_group];
        double min_le = lt_d * d;
        int result = 0;
        if (min_le - le >= 0.01)
            result = 1;
        else if (min_le > le)
            min_le = le;
        if (!stream)
            return result;
        snprintf(formula, sizeof formula, " = d%sL╬\\t╬r/d", MULTIPLY_SIGN);
        _Print_Engagement(stream, detail, formula, min_le, le, result);
        if (le <= 0.01 && detail <= 0)
            return result;
        if (detail >= 2)
            Print_List_Text(stream, "╬r, d = %.1lf mm, L╬\\t╬r/d = %.2lf", d, lt_d);
        Print_List_Text(stream, "\n");
        return result;
    }

    const double f_u = plate->material.f_u, f_ub = f->f_ub;
    if (f_u > f_ub + 0.001) {
        if (stream) {
            Print_List_Text(stream, "%sFestigkeiten", LINE_LEAD);
            Print_List_Text(stream, " f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm²", f_u, f_ub);
            Print_List_Text(stream, " nicht zugelassen %s\n", Error_Mark_Markup());
        }
        return 1;
    }
    /* a plate without tensile strength gives no minimum: not sufficient */
    if (f_u < 0.001)
        return 1;
    double min_le = d * (600.0 / f_u) * (0.3 + 0.0008 * f_ub);
    int result = 0;
    if (min_le - le >= 0.01)
        result = 1;
    else if (min_le > le)
        min_le = le;
    if (!stream)
        return result;
    snprintf(formula, sizeof formula, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)", MULTIPLY_SIGN, MULTIPLY_SIGN,
             MULTIPLY_SIGN);
    _Print_Engagement(stream, detail, formula, min_le, le, result);
    if (le <= 0.01 && detail <= 0)
        return result;
    if (detail >= 2)
        Print_List_Text(stream, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²", d, f_u, f_ub);
    Print_List_Text(stream, "\n");
    return result;
}

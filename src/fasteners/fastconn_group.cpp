/* Resistance of a group of fasteners, EN 1993-1-8 3.7: the sum of the
   single resistances when every fastener's shear resistance holds its
   bearing resistance (plastic redistribution), else n times the smallest
   single resistance; the slip resistance of a slip-resistant group as the
   sum of the single ones. Forces in N, printed in kN. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "platform/print_symbols.h"

/* Opens the group's lines; returns the paragraph indent found on entry. */
static double _Group_Header(PrintStream* s, int detail, const char* header, int n)
{
    const double indent = Get_Paragraph_Indent();
    if (!s)
        return indent;
    if (detail >= 2) {
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%s╬_", LINE_LEAD);
        Print_List_Text(s, header, n);
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent + 0.6);
    } else if (detail == 1) {
        Print_List_Text(s, "%s╬_", LINE_LEAD);
        Print_List_Text(s, header, n);
        Print_List_Text(s, "\n");
    } else {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, header, n);
        Print_List_Text(s, detail == 0 ? ": " : "\n");
    }
    return indent;
}

static const char GROUP_HEADER[] = "Verbindungsmittelgruppe mit %d Verbindungsmitteln";

void Print_Fastener_Group_Resistance(int n, double f, const double* F_v_Rd, const double* F_b_Rd,
                                     const double* F_t_Rd, int plastic, int unused, PrintStream* s, int detail)
{
    (void)unused;
    if (n <= 1)
        return;
    if ((!F_v_Rd || !F_b_Rd) && F_t_Rd)
        return;
    const double indent = _Group_Header(s, detail, GROUP_HEADER, n);
    if (F_v_Rd && F_b_Rd) {
        /* the 2025 edition lets a steel that is not high-strength redistribute
           when its bearing resistance times 0.8 stays within the shear resistance */
        const double e = ACTIVE_EDITION == EDITION_2025 && !Is_High_Strength_Steel(f) ? 0.8 : 1.0;
        for (int i = 0; i < n; i++)
            if (e * F_b_Rd[i] - 0.001 > F_v_Rd[i])
                plastic = 0;
        double sum = 0.0, smallest = 0.0;
        for (int i = 0; i < n; i++) {
            const double single = F_b_Rd[i] < F_v_Rd[i] ? F_b_Rd[i] : F_v_Rd[i];
            sum += single;
            if (i == 0 || single < smallest)
                smallest = single;
        }
        const double F_v_group = plastic ? sum : n * smallest;
        if (FC_Text(s, detail)) {
            if (plastic)
                Print_List_Text(s, "%splastische Umverteilung:  " G_SUM "F╬\\v,Rd╬r = " G_SUM "min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = %.2lf kN\n",
                                LINE_LEAD, F_v_group * 0.001);
            else
                Print_List_Text(s, "%selastische Verteilung:  " G_SUM "F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                                LINE_LEAD, MULTIPLY_SIGN, F_v_group * 0.001);
        }
        if (s) {
            Print_List_Text(s, "%sTragfähigkeit%s " G_SUM "F╬\\v,Rd╬r", LINE_LEAD, FC_Suffix(detail));
            Print_List_Text(s, " = %.2lf kN", F_v_group * 0.001);
            Print_List_Text(s, "\n");
        }
        if (F_t_Rd) {
            double sum_t = 0.0, smallest_t = 0.0;
            for (int i = 0; i < n; i++) {
                sum_t += F_t_Rd[i];
                if (i == 0 || F_t_Rd[i] < smallest_t)
                    smallest_t = F_t_Rd[i];
            }
            const double F_t_group = plastic ? sum_t : n * smallest_t;
            if (F_t_group > 0.001 && FC_Text(s, detail)) {
                if (plastic)
                    Print_List_Text(s, "%splastische Umverteilung:  " G_SUM "F╬\\t,Rd╬r = " G_SUM "F╬\\t,Rd,i╬r = %.2lf kN\n", LINE_LEAD,
                                    F_t_group * 0.001);
                else
                    Print_List_Text(s, "%selastische Verteilung:  " G_SUM "F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                                    LINE_LEAD, MULTIPLY_SIGN, F_t_group * 0.001);
            }
        }
    }
    if (s && detail >= 2)
        Set_Paragraph_Indent(indent);
}

void Print_Slip_Group_Resistance(int n, const double* F_s_Rd, PrintStream* s, int detail)
{
    if (n <= 1 || !F_s_Rd)
        return;
    const double indent = _Group_Header(s, detail, "Verbindungsmittelgruppe mit %d Verbindungsmitteln (gleitfest)", n);
    double sum = 0.0;
    for (int i = 0; i < n; i++)
        sum += F_s_Rd[i];
    if (FC_Full(s, detail)) {
        /* "t" in the sum's subscript as the library has always printed it */
        Print_List_Text(s, "%sgleitfest:  " G_SUM "F╬\\t,Rd╬r = " G_SUM "F╬\\s,Rd,i╬r = %.2lf kN\n", LINE_LEAD, sum * 0.001);
        Set_Paragraph_Indent(indent);
    }
}

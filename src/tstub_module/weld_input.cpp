/* Input protocol of a weld connection: the weld, the connected plates, the
   filler plate, the method and the design forces or stresses. Forces in N
   (printed in kN), moments in N·m (printed in kNm), forces per length in
   N/m. */
#include "tstub_module/tstub_module.h"

#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

#include <cmath>


// Prints the input protocol of one weld connection as German text: first the weld itself, then the
// plates, then the design values the verification starts from. The entry point at the end writes
// the headings and picks one of three block printers by force_mode: plate forces, weld forces or
// weld stresses. The two small line helpers scale a value and drop its line when it is practically
// zero. The paragraph indent is state shared by all of them, so each block reads it first, widens
// it by 0.3 and sets it back before it returns.
static void _Value_Line(PrintStream* s, const char* format, double value, double factor)
{
    // The limit applies to the unscaled value and to its magnitude, so a negative force still
    // prints with its sign.
    if (fabs(value) > 0.001)
        Print_List_Text(s, format, LINE_LEAD, value * factor);
}

// The format must take its arguments in the order lead text, index, number, because the index goes
// into the subscript of the symbol as a string.
static void _Symbol_Line(PrintStream* s, const char* format, const char* index, double value, double factor)
{
    if (fabs(value) > 0.001)
        Print_List_Text(s, format, LINE_LEAD, index, value * factor);
}

static void _Print_Plate_Forces(const WeldConnection* w, PrintStream* s, int slot_or_plug)
{
    double indent = Get_Paragraph_Indent();
    // The protocol lists a single plate for slot and plug welds, so the forces refer to plate 1
    // there and to plate 2 otherwise.
    Print_List_Text(s, "%sBemessungsschnittgrößen im Anschlussblech %d", LINE_LEAD, slot_or_plug ? 1 : 2);
    Print_List_Text(s, "\n");
    Set_Paragraph_Indent(indent + 0.3);
    if (slot_or_plug) {
        _Symbol_Line(s, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", "p", w->V_par_Ed, 0.001);
        _Symbol_Line(s, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", "s", w->V_perp_Ed, 0.001);
    } else {
        _Value_Line(s, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", w->N_Ed, 0.001);
        _Symbol_Line(s, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", "p", w->M_par_Ed, 0.001);
        _Symbol_Line(s, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", "s", w->M_perp_Ed, 0.001);
        _Symbol_Line(s, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", "p", w->V_par_Ed, 0.001);
        _Symbol_Line(s, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", "s", w->V_perp_Ed, 0.001);
        // The note on the side appears only when a normal force or the moment M_par acts. A
        // connection with shear alone, or with side 0, gets none.
        if ((w->side == 1 || w->side == 2) && (fabs(w->N_Ed) > 0.001 || fabs(w->M_par_Ed) > 0.001)) {
            if (w->options & WELD_OPTION_ECCENTRICITY)
                Print_List_Text(s, "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung "
                                   "werden berücksichtigt\n",
                                LINE_LEAD, w->side == 1 ? "links" : "rechts");
            else
                Print_List_Text(s, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n", LINE_LEAD,
                                w->side == 1 ? "linke" : "rechte");
        }
    }
    Set_Paragraph_Indent(indent);
}

// Forces per length are turned into a resultant in kN when a usable weld length exists, and are
// otherwise printed in kN/m.
static void _Print_Weld_Forces(const WeldConnection* w, PrintStream* s)
{
    int type = w->weld.weld_type;
    double l = w->weld.l_w;
    // A fillet weld not marked full_length loses one throat a at each end: l_w = 100 and a = 5
    // leave 90 mm.
    if (type == WELD_FILLET && !w->weld.full_length)
        l -= 2 * w->weld.a;
    // A weld shorter than its end deductions would come out negative; as 0 it falls back to the
    // output per length.
    if (l <= 0.001)
        l = 0;
    int resultant = (type == WELD_FILLET || type == WELD_BUTT) && l > 0.1;
    // N/m times mm is a thousandth of N, and kN takes another thousandth, hence 1e-6: 200000 N/m
    // over 90 mm gives 18 kN. Without a resultant the same value prints as 200 kN/m, so the unit
    // text below must follow the same flag.
    double factor = resultant ? l * 1e-6 : 0.001;
    if (!(w->options & WELD_OPTION_DIRECTIONAL)) {
        Print_List_Text(s, "%sBemessungskraft in der Schweißnaht", LINE_LEAD);
        if (w->side == 0)
            Print_List_Text(s, " (je Naht)");
        if (fabs(w->F_w_Ed_given) > 0.001)
            Print_List_Text(s, resultant ? "  F╬\\w,Ed╬r = %.2lf kN" : "  F╬\\w,Ed╬r = %.2lf kN/m",
                            w->F_w_Ed_given * factor);
        Print_List_Text(s, "\n");
        // Leaving here needs no reset, since the indent has not been changed yet.
        return;
    }
    double indent = Get_Paragraph_Indent();
    Print_List_Text(s, "%sBemessungskräfte in der Schweißnaht", LINE_LEAD);
    if (w->side == 0)
        Print_List_Text(s, " (je Naht)");
    Print_List_Text(s, "\n");
    Set_Paragraph_Indent(indent + 0.3);
    if (resultant) {
        _Symbol_Line(s, "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = %.2lf kN\n", "s", w->F_sigma_perp, factor);
        _Symbol_Line(s, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %.2lf kN\n",
                     "s", w->F_tau_perp, factor);
        _Symbol_Line(s, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %.2lf kN\n",
                     "p", w->F_tau_par, factor);
    } else {
        _Symbol_Line(s, "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(" G_SIGMA "╬\\%s╬r) = %.2lf kN/m\n", "s", w->F_sigma_perp,
                     factor);
        _Symbol_Line(s, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %.2lf kN/m\n",
                     "s", w->F_tau_perp, factor);
        _Symbol_Line(s, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(" G_TAU "╬\\%s╬r) = %.2lf kN/m\n",
                     "p", w->F_tau_par, factor);
    }
    Set_Paragraph_Indent(indent);
}

// The stresses are printed unscaled in N/mm². In the simplified method the heading depends on the
// value too, so a zero stress leaves no output at all.
static void _Print_Weld_Stresses(const WeldConnection* w, PrintStream* s)
{
    if (!(w->options & WELD_OPTION_DIRECTIONAL)) {
        if (w->sigma_w_Ed > 0.001) {
            Print_List_Text(s, "%sBemessungsspannung in der Schweißnaht", LINE_LEAD);
            Print_List_Text(s, "  " G_SIGMA "╬\\w,Ed╬r = %.1lf N/mm²\n", w->sigma_w_Ed);
        }
        return;
    }
    double indent = Get_Paragraph_Indent();
    Print_List_Text(s, "%sBemessungsspannungen in der Schweißnaht", LINE_LEAD);
    Print_List_Text(s, "\n");
    Set_Paragraph_Indent(indent + 0.3);
    if (w->sigma_perp > 0.001)
        Print_List_Text(s, "%ssenkrecht zur Schweißnahtebene  " G_SIGMA "╬\\%s,Ed╬r = %.1lf N/mm²\n", LINE_LEAD, "s",
                        w->sigma_perp);
    if (w->tau_perp > 0.001)
        Print_List_Text(s, "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  " G_TAU "╬\\%s,Ed╬r = %.1lf N/mm²\n",
                        LINE_LEAD, "s", w->tau_perp);
    if (w->tau_par > 0.001)
        Print_List_Text(s, "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  " G_TAU "╬\\%s,Ed╬r = %.1lf N/mm²\n",
                        LINE_LEAD, "p", w->tau_par);
    Set_Paragraph_Indent(indent);
}

// Nothing is printed without a connection or a stream. The weld and plates appear in any other
// case, the verification part only when forces are given.
void Print_Weld_Connection_Input(WeldConnection* w, PrintStream* s, int p)
{
    if (!w)
        return;
    // The higher yield strength of the two plates decides whether the weld record is printed as
    // for high-strength steel.
    double f_y = w->plate1.material.f_y > w->plate2.material.f_y ? w->plate1.material.f_y : w->plate2.material.f_y;
    int high_strength = Is_High_Strength_Steel(f_y);
    if (!s)
        return;
    int type = w->weld.weld_type;
    int slot_or_plug = type == WELD_SLOT || type == WELD_PLUG;
    double indent = Get_Paragraph_Indent();

    Print_List_Text(s, "%s╬HVerbindungsmittel\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_Weld_Record(&w->weld, w->side, w->has_filler_plate, high_strength, s, p, 0);
    Set_Paragraph_Indent(indent);

    // With print_option set, the two lowest bits are left out of the mask for the plates, and one
    // material line follows after them.
    int mask = w->print_option ? 0x40 : 0x43;
    if (slot_or_plug) {
        Print_List_Text(s, "%s╬HAnschlussblech\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sBlech 1 mit ", LINE_LEAD);
        Print_Steel_Plate(&w->plate1, s, mask, p, "");
    } else {
        Print_List_Text(s, "%s╬HAnschlussbleche\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sBlech 1 mit ", LINE_LEAD);
        Print_Steel_Plate(&w->plate1, s, mask, p, "1");
        Print_List_Text(s, "%sBlech 2 mit ", LINE_LEAD);
        Print_Steel_Plate(&w->plate2, s, mask, p, "2");
        if (type == WELD_FILLET && w->has_filler_plate) {
            Print_List_Text(s, "%sFutterblech mit ", LINE_LEAD);
            Print_List_Text(s, "Dicke t╬\\p╬r = %.1lf mm\n", w->t_filler);
        }
    }
    // This line is taken from plate 1 alone; the material of plate 2 is not compared with it.
    if (w->print_option)
        Print_Steel_Material_Short(&w->plate1.material, s, 2, p, "");
    Set_Paragraph_Indent(indent);

    if (!w->forces_given)
        return;
    Print_List_Text(s, "%s╬HNachweise\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    // A plug weld gets no line naming the method, yet the directional option still chooses the
    // layout in the force and stress printers.
    if (type != WELD_PLUG)
        Print_List_Text(s, (w->options & WELD_OPTION_DIRECTIONAL) ? "%srichtungsbezogenes Verfahren\n"
                                                                  : "%svereinfachtes Verfahren\n",
                        LINE_LEAD);
    // Any other force_mode leaves the section without design values.
    if (w->force_mode == 0)
        _Print_Plate_Forces(w, s, slot_or_plug);
    else if (w->force_mode == 1)
        _Print_Weld_Forces(w, s);
    else if (w->force_mode == 2)
        _Print_Weld_Stresses(w, s);
    Set_Paragraph_Indent(indent);
}

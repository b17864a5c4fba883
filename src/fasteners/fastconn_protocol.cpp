/* Input protocol of a fastener connection: the fastener, the connected
   plates (for an anchor bolt the steel plate, the mortar layer and the
   concrete) and the checks that are switched on, with their design forces,
   distances and options. Forces in kN, areas as the texts say. */
#include "fasteners/fastconn.h"
#include "platform/print_symbols.h"

// Writes the input of a fastener connection as indented German protocol text, without calculating
// or changing anything in the connection. Print_Fastener_Connection_Input leads through three
// blocks, the fastener, the connected plates and the checks, and picks the helpers by the kind of
// fastener. The helpers share one _Indent, which holds the caller's paragraph indent; each helper
// that goes deeper returns to level 1 before it ends, and the main function returns to level 0.
// This table supplies the word for the fastener in the force lines and is indexed by the fastener
// kind, so its order must follow that enumeration.
static const char* const FASTENER_WORDS[5] = { "Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube" };

/* The paragraph indent of the protocol: the caller's plus 0.3 per level,
   set from the caller's so that the caller gets it back exactly. */
struct _Indent {
    // Read once on entry, before the first change; reading it again later would take an already
    // shifted indent as the base.
    double base;
    // Levels are absolute, not steps: with a base of 1.0, Level(2) sets 1.6 whatever was set
    // before. Adding and subtracting 0.3 instead could leave a rounding rest in the caller's
    // indent.
    void Level(int k) const { Set_Paragraph_Indent(base + 0.3 * k); }
};

/* "Blech 1 mit ..." and the like: a plate with its name, the note on a
   plate without a check and its lines. */
static void _Plate_Line(PrintStream* s, const char* name, int unchecked, const SteelPlate* plate, int mask,
                        int detail, const char* index)
{
    Print_List_Text(s, "%s%s", LINE_LEAD, name);
    if (unchecked)
        Print_List_Text(s, " (ohne Nachweis)");
    Print_List_Text(s, " mit ");
    // No line end is written here, so ending the line is left to the plate printer.
    Print_Steel_Plate(plate, s, mask, detail, index);
}

static void _Anchor_Plates(const FastenerConnection* c, PrintStream* s, int mask, int detail)
{
    _Plate_Line(s, "Stahlplatte", 0, &c->plate1, mask, detail, "p");
    // The filler fields have two uses: for an anchor bolt they describe the mortar layer, for the
    // other plate connections a packing plate.
    if (c->filler_flag) {
        Print_List_Text(s, "%sMörtelschicht mit ", LINE_LEAD);
        Print_List_Text(s, "Dicke t╬\\m╬r = %.1lf mm", c->filler_t);
        // The degree of clamping is added to the same line only if an anchor plate is set, which
        // is why the line end comes separately.
        if (c->fastener.anchor_plate >= 1)
            Print_List_Text(s, ",  Einspanngrad der Ankerschraube " G_ALPHA "╬\\M╬r = %.2lf", c->clamping_degree);
        Print_List_Text(s, "\n");
    }
    // For an anchor bolt plate 2 is the concrete section. It gets its own mask in place of the
    // caller's, because it is described as concrete and not by steel properties.
    _Plate_Line(s, "Betonquerschnitt", 0, &c->plate2, PLATE_CONCRETE | PLATE_THICKNESS, detail, "f");
    Print_List_Text(s, "\n");
    // The least width and length are printed as formulas beside the given values for the reader to
    // compare; nothing is checked here. The spacing p1 extends the width and p2 the length, and
    // each term appears only if its spacing is above 0.01 mm.
    Print_List_Text(s, "%sHinweis: Querschnittsbreite > 3%s" G_DELTA "e", LINE_LEAD, MULTIPLY_SIGN);
    if (c->p1 > 0.01)
        Print_List_Text(s, "+(n╬\\s1╬r-1)%sp╬\\1╬r", MULTIPLY_SIGN);
    Print_List_Text(s, " = %.1lf mm", c->plate2.b);
    Print_List_Text(s, ", Länge > 3%s" G_DELTA "e", MULTIPLY_SIGN);
    if (c->p2 > 0.01)
        Print_List_Text(s, "+(n╬\\s2╬r-1)%sp╬\\2╬r", MULTIPLY_SIGN);
    Print_List_Text(s, " = %.1lf mm %s\n", c->plate2.l, Warning_Mark_Markup());
}

static void _Pin_Plates(const FastenerConnection* c, PrintStream* s, int mask, int detail)
{
    // A bar whose check is switched off is still listed, with a note, since its thickness remains
    // part of the input.
    _Plate_Line(s, "Augenstab 1", (c->options & FC_NO_CHECK_PLATE1) != 0, &c->plate1, mask, detail, "1");
    _Plate_Line(s, "Augenstab 2", (c->options & FC_NO_CHECK_PLATE2) != 0, &c->plate2, mask, detail, "2");
    // With a shared material the plate lines leave the material out, so it follows here once,
    // taken from plate 1.
    if (c->shared_material)
        Print_Steel_Material_Short(&c->plate1.material, s, mask, detail, "p");
    Print_List_Text(s, "%sBiegung:  Lochspiel zwischen den Augenstäben " G_DELTA "t = %.1lf mm\n", LINE_LEAD, c->plate_gap);
    // The distances of the pin axis are printed for any eye bar option above 0, and the values
    // stored for plate 1 stand for both bars.
    if (c->eye_bar_option > 0) {
        Print_List_Text(s, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n", LINE_LEAD, c->e1_1);
        Print_List_Text(s, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n", LINE_LEAD,
                        c->e2_1);
    }
}

static void _Other_Plates(const FastenerConnection* c, PrintStream* s, int mask, int detail)
{
    _Plate_Line(s, "Blech 1", (c->options & FC_NO_CHECK_PLATE1) != 0, &c->plate1, mask, detail, "1");
    _Plate_Line(s, "Blech 2", (c->options & FC_NO_CHECK_PLATE2) != 0, &c->plate2, mask, detail, "2");
    if (c->filler_flag) {
        Print_List_Text(s, "%sFutterblech mit ", LINE_LEAD);
        Print_List_Text(s, "Dicke t╬\\p╬r = %.1lf mm\n", c->filler_t);
    }
    // As for the eye bars, the common material is printed once from plate 1; rivets pass their own
    // index "r" for the symbols.
    if (c->shared_material)
        Print_Steel_Material_Short(&c->plate1.material, s, mask, detail,
                                   c->fastener.kind == FASTENER_RIVET ? "r" : "");
}

/* The distances of one direction of the bearing check: the given ones of
   the two edge distances joined by ", ", then the spacing. */
static void _Bearing_Distances(PrintStream* s, const char* lead, double e_1, double e_2, double p, const char* e1_text,
                               const char* e2_text, const char* p_text)
{
    // The lead and the line end are written in any case, so the caller has to make sure that at
    // least one distance is given, or an empty line results.
    Print_List_Text(s, "%s", LINE_LEAD);
    // Values up to 0.001 mm count as not given. With e_1 = 30, e_2 = 0 and p = 70 in the load
    // direction the line reads "Randabstand", e1,1 = 30.0 mm, then the spacing p1 = 70.0 mm.
    const int edge = e_1 > 0.001 || e_2 > 0.001;
    if (edge) {
        Print_List_Text(s, "%s", lead);
        if (e_1 > 0.001)
            Print_List_Text(s, e1_text, e_1);
        if (e_1 > 0.001 && e_2 > 0.001)
            Print_List_Text(s, ", ");
        if (e_2 > 0.001)
            Print_List_Text(s, e2_text, e_2);
    }
    if (p > 0.001) {
        // The separator is needed only after an edge distance; a spacing alone starts the line.
        if (edge)
            Print_List_Text(s, ",  ");
        Print_List_Text(s, p_text, p);
    }
    Print_List_Text(s, "\n");
}

static void _Shear_Lines(const FastenerConnection* c, PrintStream* s, const _Indent& indent, const char* word)
{
    const FastenerRecord* f = &c->fastener;
    const int category = c->shear_category;
    // 64 is the character before 'A', so category 1 prints A, 2 prints B and 3 prints C. The
    // category must be above 0, which the caller checks.
    Print_List_Text(s, "%sScherverbindung Kategorie %c", LINE_LEAD, 64 + category);
    // There is room for exactly the four names that can be added below; a further check needs a
    // larger array.
    const char* names[4];
    int n = 0;
    if (c->check_shear)
        names[n++] = "Abscheren";
    if (c->check_bearing)
        names[n++] = "Lochleibungsversagen";
    // Slip is named only for categories B and C, and the net section only for C, even if their
    // switches are on in another category.
    if (c->check_slip && (category == SHEAR_CATEGORY_B || category == SHEAR_CATEGORY_C))
        names[n++] = "Gleiten";
    if (c->check_net_section && category == SHEAR_CATEGORY_C)
        names[n++] = "Querschnittsversagen";
    if (n > 0) {
        Print_List_Text(s, " (");
        for (int i = 0; i < n; i++)
            Print_List_Text(s, "%s%s", i ? ", " : "", names[i]);
        Print_List_Text(s, ")");
    }
    Print_List_Text(s, ":\n");
    indent.Level(2);
    // The forces are stored in N and printed in kN. Category B adds the serviceability force for
    // its slip check, category C the sum of the shear forces.
    if (c->forces_given) {
        Print_List_Text(s, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n", LINE_LEAD, word,
                        c->F_v_Ed * 0.001);
        if (category == SHEAR_CATEGORY_B)
            Print_List_Text(s, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n",
                            LINE_LEAD, word, c->F_v_Ed_ser * 0.001);
        if (category == SHEAR_CATEGORY_C)
            Print_List_Text(s, "%sSumme der einwirkenden Scherkräfte je %s " G_SUM "F╬\\v,Ed╬r = %.1lf kN\n", LINE_LEAD,
                            word, c->F_v_Ed_sum * 0.001);
    }
    // The position of the thread is stated for plain bolts only, and independently of whether the
    // shear check is switched on.
    if (f->kind == FASTENER_BOLT) {
        if (c->options & FC_THREAD_IN_SHEAR_PLANE)
            Print_List_Text(s, "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n", LINE_LEAD);
        else
            Print_List_Text(s, "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n", LINE_LEAD);
    }
    if (c->check_bearing) {
        // The same limit of 0.001 mm as in _Bearing_Distances keeps the heading from standing
        // above an empty line.
        if (c->e1_1 > 0.001 || c->e1_2 > 0.001 || c->p1 > 0.001) {
            Print_List_Text(s, "%sLochleibung in Kraftrichtung", LINE_LEAD);
            Print_List_Text(s, ":\n");
            indent.Level(3);
            _Bearing_Distances(s, "Randabstand ", c->e1_1, c->e1_2, c->p1, "e╬\\1,1╬r = %.1lf mm", "e╬\\1,2╬r = %.1lf mm",
                               "Lochabstand p╬\\1╬r = %.1lf mm");
            // The joint length is worth a line only if it exceeds one spacing: with p1 = 70 mm,
            // L_j = 70 mm prints nothing and L_j = 210 mm prints the note on the long joint.
            if (Distance_Given(c->p1) && c->L_j > c->p1 + 0.001)
                Print_List_Text(s, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n", LINE_LEAD, c->L_j);
            indent.Level(2);
        }
        // Across the load direction the block works the same way with e2 and p2, but without the
        // lead word and without a joint length.
        if (c->e2_1 > 0.001 || c->e2_2 > 0.001 || c->p2 > 0.001) {
            Print_List_Text(s, "%sLochleibung quer zur Kraftrichtung", LINE_LEAD);
            Print_List_Text(s, ":\n");
            indent.Level(3);
            _Bearing_Distances(s, "", c->e2_1, c->e2_2, c->p2, "e╬\\2,1╬r = %.1lf mm", "e╬\\2,2╬r = %.1lf mm",
                               "Lochabstand p╬\\2╬r = %.1lf mm");
            indent.Level(2);
        }
        // The note on a single row needs a single lap joint, no spacing in the load direction and
        // the option itself, and is limited to bolts and injection bolts.
        if ((f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT) && c->p1 < 0.001 && c->shear_planes == 1
            && (c->options & FC_SINGLE_LAP_ONE_ROW))
            Print_List_Text(s, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                            LINE_LEAD);
        if (c->limit_bearing_deformation)
            Print_List_Text(s, "%sLochleibung:  Begrenzung der Lochleibungsverformung\n", LINE_LEAD);
    }
    // This repeats the condition used for the name in the heading, so both have to be changed
    // together.
    if (c->check_slip && (category == SHEAR_CATEGORY_B || category == SHEAR_CATEGORY_C)) {
        Print_List_Text(s, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl " G_MU " = %.2lf)\n", LINE_LEAD,
                        Get_Slip_Class_Letter(c->slip_class), Get_Slip_Factor_Mu(c->slip_class));
        // The net area is held in mm² and printed in cm²: 1250 mm² appears as 12.500 cm².
        if (category == SHEAR_CATEGORY_C && c->A_net > 0.1)
            Print_List_Text(s, "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n",
                            LINE_LEAD, c->A_net * 0.01);
    }
    if (c->no_spacing_check)
        Print_List_Text(s, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n");
    // The lines above were written at level 2; the following helpers expect to start at level 1.
    indent.Level(1);
}

static void _Tension_Lines(const FastenerConnection* c, PrintStream* s, const _Indent& indent, const char* word)
{
    Print_List_Text(s, "%sZugverbindung Kategorie %c", LINE_LEAD, 64 + c->tension_category);
    // Without given forces the category is all there is to say. The indent has not been changed
    // yet, so this return needs no reset.
    if (!c->forces_given) {
        Print_List_Text(s, "\n");
        return;
    }
    Print_List_Text(s, c->check_punching ? " (Zug, Durchstanzen)" : " (Zug)");
    Print_List_Text(s, ":\n");
    indent.Level(2);
    /* "Edr" in the subscript as the library has always printed it */
    Print_List_Text(s, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n", LINE_LEAD, word,
                    c->F_t_Ed * 0.001);
    // The serviceability tension depends on the shear category and not on the tension category,
    // since the slip check of category B at serviceability has to take the tension into account.
    if (c->shear_category == SHEAR_CATEGORY_B)
        Print_List_Text(s, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n", LINE_LEAD,
                        word, c->F_t_Ed_ser * 0.001);
    indent.Level(1);
}

static void _Block_And_Angle_Lines(const FastenerConnection* c, PrintStream* s, const _Indent& indent,
                                   const char* word)
{
    // The areas of this block and of the angle stay in mm², unlike the net area of the slip check.
    if (c->check_block_tearing) {
        Print_List_Text(s, "%sBlockversagen von Schraubengruppen:\n", LINE_LEAD);
        indent.Level(2);
        if (c->forces_given)
            Print_List_Text(s, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n", LINE_LEAD,
                            word, c->V_eff_Ed * 0.001);
        Print_List_Text(s, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n", LINE_LEAD, c->A_nt);
        Print_List_Text(s, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n", LINE_LEAD, c->A_nv);
        // The gross shear area is listed for the 2025 edition only; the two net areas are listed
        // for both.
        if (ACTIVE_EDITION == EDITION_2025)
            Print_List_Text(s, "%sschubbeanspruchte Bruttofläche des Blechs A╬\\gv╬r = %.1lf mm²\n", LINE_LEAD, c->A_gv);
        if (c->options & FC_BLOCK_CENTRIC)
            Print_List_Text(s, "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n", LINE_LEAD);
        else
            Print_List_Text(s, "%sSchraubengruppe unter exzentrischer Belastung\n", LINE_LEAD);
        indent.Level(1);
    }
    // This part is independent of block tearing and can appear with it or alone; each of the two
    // sets level 2 for itself and returns to level 1.
    if (c->check_angle) {
        Print_List_Text(s, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", LINE_LEAD);
        indent.Level(2);
        if (c->forces_given)
            Print_List_Text(s, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n", LINE_LEAD,
                            word, c->N_Ed * 0.001);
        Print_List_Text(s, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", LINE_LEAD, c->bolts_per_row);
        Print_List_Text(s, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n", LINE_LEAD, c->A_net_angle);
        indent.Level(1);
    }
}

void Print_Fastener_Connection_Input(const FastenerConnection* c, PrintStream* s, int detail)
{
    if (!c || !s)
        return;
    const FastenerRecord* f = &c->fastener;
    const _Indent indent{ Get_Paragraph_Indent() };
    // The range test protects the table access: an unknown kind gives an empty word and the force
    // lines are still printed.
    const char* word = f->kind >= FASTENER_BOLT && f->kind <= FASTENER_ANCHOR ? FASTENER_WORDS[f->kind] : "";
    /* thickness and material; thickness only when the plates share the
       material printed once below (an anchor bolt's plate keeps its own) */
    const int mask = c->shared_material && f->kind != FASTENER_ANCHOR ? PLATE_THICKNESS | PLATE_E
                                                                        : PLATE_THICKNESS | PLATE_E | PLATE_MATERIAL;

    Print_List_Text(s, "%s╬HVerbindungsmittel\n", LINE_LEAD);
    indent.Level(1);
    Print_Fastener_Record(f, -1, 0, s, detail);
    indent.Level(0);

    Print_List_Text(s, f->kind == FASTENER_ANCHOR ? "%s╬HAnschlusselemente\n" : "%s╬HAnschlussbleche\n", LINE_LEAD);
    indent.Level(1);
    if (f->kind == FASTENER_ANCHOR) {
        _Anchor_Plates(c, s, mask, detail);
    } else {
        if (f->kind == FASTENER_PIN)
            _Pin_Plates(c, s, mask, detail);
        else
            _Other_Plates(c, s, mask, detail);
    }
    indent.Level(0);

    // Pins end here, because the lap type, the categories and the block and angle checks below do
    // not apply to them. Both ways out leave the indent at level 0, and without given forces the
    // heading for the checks is dropped altogether.
    if (f->kind == FASTENER_PIN) {
        if (c->forces_given) {
            Print_List_Text(s, "%s╬HNachweise\n", LINE_LEAD);
            indent.Level(1);
            Print_List_Text(s, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n",
                            LINE_LEAD, word, c->F_v_Ed * 0.001);
            // The serviceability force matters for a pin that is meant to be replaceable, so it is
            // printed only then.
            if (f->replaceable_pin)
                Print_List_Text(s, "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n",
                                LINE_LEAD, word, c->F_v_Ed_ser * 0.001);
            // Only options 1 and 2 have a text here, while _Pin_Plates prints the distances for
            // any option above 0.
            if (c->eye_bar_option == 1 || c->eye_bar_option == 2) {
                Print_List_Text(s, "%sGeometrische Anforderungen an Augenstäbe mit ", LINE_LEAD);
                Print_List_Text(s, c->eye_bar_option == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                                                          : "Möglichkeit B: Geometrie ist vorgegeben");
                Print_List_Text(s, "\n");
            }
            indent.Level(0);
        }
        return;
    }

    Print_List_Text(s, "%s╬HNachweise\n", LINE_LEAD);
    indent.Level(1);
    // Any number of shear planes other than 1 is printed as a double lap joint.
    Print_List_Text(s, c->shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n", LINE_LEAD);
    // A category of 0 means that this kind of loading is not part of the connection, and its lines
    // are skipped.
    if (c->shear_category > 0)
        _Shear_Lines(c, s, indent, word);
    // Injection bolts are described by their shear lines alone. Rivets add tension but no block
    // tearing or angle, while bolts and anchor bolts can have all parts.
    if (f->kind != FASTENER_INJECTION_BOLT) {
        if (c->tension_category > 0)
            _Tension_Lines(c, s, indent, word);
        if (f->kind != FASTENER_RIVET)
            _Block_And_Angle_Lines(c, s, indent, word);
    }
    indent.Level(0);
}

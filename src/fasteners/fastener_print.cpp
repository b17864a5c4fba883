/* Description of a fastener in the input protocol: kind, material or
   strength class, size, options, key width and preload, hole and, on
   request, the dimensions used in the calculation. */
#include "fasteners/fastener.h"
#include "kwvlib/side_text.h"
#include "platform/print_symbols.h"

#include <cmath>

struct _PrintState {
    PrintStream* stream;
    int line_start;     /* 1 after a line end */
};

// For text that stays within a line: the flag is cleared whatever the text holds, so one ending in
// a line break would make the next _Separator put a comma at the start of a line.
static void _Text(_PrintState& p, const char* text)
{
    Print_List_Text(p.stream, "%s", text);
    p.line_start = 0;
}

/* A separator: the line lead at the start of a line, else ", ". */
static void _Separator(_PrintState& p)
{
    // After "Festigkeitsklasse 8.8" the flag is 0 and the size follows as ", Schraubengröße ...";
    // after a block of calculation values it is 1 and the size opens a line of its own.
    Print_List_Text(p.stream, "%s", p.line_start ? LINE_LEAD : ", ");
    p.line_start = 0;
}

// The step is relative to the current indent, which is set without naming a stream. Each positive
// step needs its negative one on the same path; a return between the two would leave the following
// output shifted.
static void _Indent(double step)
{
    Set_Paragraph_Indent(Get_Paragraph_Indent() + step);
}

// index goes into the subscript behind y and u: "b" for bolts and anchors, "r" for rivets, "p" for
// pins. Both lines end with a line break, so a caller tracking line_start sets it to 1 afterwards.
static void _Strength_Lines(PrintStream* stream, const char* index, double f_y, double f_u)
{
    Print_List_Text(stream, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", LINE_LEAD, index, f_y);
    Print_List_Text(stream, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", LINE_LEAD, index, f_u);
}

static void _Elongation_Line(PrintStream* stream, double elongation)
{
    Print_List_Text(stream, "%sBruchdehnung " G_EPS "╬\\ub╬r = %.1lf %%\n", LINE_LEAD, elongation);
}

/* " (t_k,s = …, t_m,s = …)"; nothing when neither depth is given. */
static void _Countersink_Depths(PrintStream* stream, const FastenerRecord* f)
{
    // Written as a negated "greater than" so that zero, negative and NaN depths all count as not
    // given.
    if (!(f->t_ks > 0.001) && !(f->t_ms > 0.001))
        return;
    Print_List_Text(stream, " (");
    if (f->t_ks > 0.001)
        Print_List_Text(stream, "t╬\\k,s╬r = %.1lf mm", f->t_ks);
    // The comma needs both depths; with only t_ms = 5.0 the text is " (t_m,s = 5.0 mm)".
    if (f->t_ks > 0.001 && f->t_ms > 0.001)
        Print_List_Text(stream, ", ");
    if (f->t_ms > 0.001)
        Print_List_Text(stream, "t╬\\m,s╬r = %.1lf mm", f->t_ms);
    Print_List_Text(stream, ")");
}

/* Rivets and pins: material, then the hole (and the pin). */
static void _Print_Rivet_Or_Pin(const FastenerRecord* f, PrintStream* stream, int parameter_flag)
{
    const int pin = f->kind == FASTENER_PIN;
    const char* index = pin ? "p" : "r";
    if (parameter_flag)
        Print_List_Text(stream, "\n");
    // Index 2 means a steel held in the record's own material, which prints its name and values
    // itself. Other indices are looked up in the pin or the rivet names, so the same number can
    // stand for different materials in the two kinds.
    if (f->material_index == 2) {
        Print_Steel_Material(&f->material, stream, 0, parameter_flag, index);
    } else {
        Print_List_Text(stream, pin ? "%sBolzenwerkstoff: %s\n" : "%sNietwerkstoff: %s\n", LINE_LEAD,
                        pin ? Get_Pin_Material_Name(f->material_index) : Get_Rivet_Steel_Name(f->material_index));
        if (parameter_flag) {
            Print_List_Text(stream, "%sRechenparameter:\n", LINE_LEAD);
            _Indent(0.3);
            // The strengths of rivets and pins come from the embedded material, not from f_yb and
            // f_ub, which the bolt and anchor branches print.
            _Strength_Lines(stream, index, f->material.f_y, f->material.f_u);
            _Indent(-0.3);
        }
    }
    if (pin) {
        Print_List_Text(stream, "%sDurchmesser des Bolzens d = %.1lf mm\n", LINE_LEAD, f->d_pin);
        Print_List_Text(stream, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n", LINE_LEAD, f->d0_given);
        return;
    }
    // The line stays open for the countersink text and is closed at the end of the function. The
    // hole is d0_given as stored, whereas bolts print d plus clearance.
    Print_List_Text(stream, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm", LINE_LEAD, f->d0_given);
    if (f->countersunk) {
        Print_List_Text(stream, ", Senkniet");
        _Countersink_Depths(stream, f);
    }
    Print_List_Text(stream, "\n");
}


/* 8. key width and preload */
static void _Print_Key_Width(const FastenerRecord* f, _PrintState& p)
{
    PrintStream* stream = p.stream;
    // A bolt set with large key width, or a tapped hole without countersink, starts a new line
    // whatever the flag says; otherwise the text is joined on by _Separator.
    if (f->hv_set || (!f->countersunk && f->threaded_hole))
        Print_List_Text(stream, "\n%s", LINE_LEAD);
    else
        _Separator(p);
    // The branch that prints its own line break and lead bypasses _Separator, so the flag is
    // cleared here for both.
    p.line_start = 0;
    if (!f->hv_set) {
        _Text(p, "normale Schlüsselweite");
        return;
    }
    _Text(p, "große Schlüsselweite");
    if (Fastener_Hv_Strength(f))
        _Text(p, " (HV-Schraube)");
    const int stainless = Is_Stainless_Bolt_Grade(f->grade_index);
    // Slip resistance is tested before preloaded, so a record with both set gets the
    // slip-resistant wording. A given preload is set against the computed force; without one, the
    // computed force alone is printed.
    if (f->slip_resistant && Fastener_Value_Given(f->preload_given)) {
        // The null stream makes this call deliver only the number; the same call with the stream
        // further down prints the derivation behind "zul". Both need the same arguments, or the
        // verdict would not match the printed value.
        const double F_pC = Calc_Preload_Force(f->f_ub, f->A_s, 0.0, nullptr, 0);
        _Text(p, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        Print_List_Text(stream, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul ", LINE_LEAD,
                        f->preload_given * 0.001, Relation_Sign_LE((float)f->preload_given, (float)(F_pC + 0.1)));
        Calc_Preload_Force(f->f_ub, f->A_s, 0.0, stream, 0);
        // Forces are in N and shown in kN. The 0.1 N margin lets a preload equal to the limit
        // pass: with F_pC = 110000, a given 110000 is below 110000.1 and passes, while 110001
        // fails. The relation sign above uses the same margin.
        Print_List_Text(stream, "  %s", F_pC + 0.1 > f->preload_given ? Condition_Ok_Markup() : Not_Ok_Markup());
    } else if (f->slip_resistant) {
        _Text(p, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        Print_List_Text(stream, "\n%sVorspannkraft ", LINE_LEAD);
        Calc_Preload_Force(f->f_ub, f->A_s, 0.0, stream, 0);
    } else if (f->preloaded) {
        _Text(p, ", vorgespannt");
        // For stainless grades only the word "vorgespannt" appears, without a standard preload.
        if (!stainless) {
            _Text(p, " (zur Info: Regelvorspannkraft ");
            Calc_Standard_Preload(f->f_yb, f->A_s, stream, 0);
            _Text(p, ")");
        }
    } else if (!stainless) {
        _Text(p, " (zur Info: Vorspannkraft gegen Lockern ");
        Calc_Anti_Loosening_Preload(f->f_yb, f->A_s, stream, 0);
        _Text(p, ")");
    }
}

/* 9. the hole; 0 when a normal hole prints nothing */
static int _Print_Hole(const FastenerRecord* f, PrintStream* stream, int parameter_flag)
{
    const int type = f->bore_type;
    if (type == HOLE_NORMAL) {
        // A normal hole is worth a line only when calculation values are wanted or the size is the
        // user's own; the 0 tells the caller that nothing was printed.
        if (!parameter_flag && !f->nonstandard_size)
            return 0;
        Print_List_Text(stream, "%snormales Lochspiel", LINE_LEAD);
        if (f->nonstandard_size) {
            double normal = 0.0;
            // The comparison value comes from the nearest catalogue size; it stays 0 for a fit
            // bolt or an index outside the table. With a table value of 2.0 mm a clearance of 2.5
            // mm gets the warning mark, and for a fit bolt 0.3 mm already does.
            if (!f->fit_bolt && f->nearest_size >= 0 && f->nearest_size < BOLT_SIZE_COUNT)
                normal = HOLE_CLEARANCE_NORMAL[f->nearest_size];
            if (f->clearance > normal + 0.001)
                Print_List_Text(stream, " (Nennlochspiel " G_DELTA "d = %.1lf mm > %.1lf mm %s)", f->clearance, normal,
                                Warning_Mark_Markup());
        }
        Print_List_Text(stream, "\n");
        return 1;
    }
    // The index is checked before the table is read, so an unknown type gives an empty name
    // instead of a read beyond the names.
    const char* name = type >= 0 && type < HOLE_TYPE_COUNT ? HOLE_TYPE_NAMES[type] : "";
    if (!f->slip_resistant && ACTIVE_EDITION == EDITION_2010) {
        /* the 2010 edition names no short and long slots without slip resistance */
        if (type == HOLE_OVERSIZED)
            name = "übergroßes Loch";
        else if (type == HOLE_SHORT_SLOT_ACROSS)
            name = "Langloch quer zur Kraftrichtung";
        else if (type == HOLE_SHORT_SLOT_ALONG)
            name = "Langloch in Kraftrichtung";
    }
    Print_List_Text(stream, "%s%s", LINE_LEAD, name);
    // bore_extra has two meanings: for an oversized hole it is the whole clearance, for a slot the
    // amount by which its length exceeds d. With d = 20, clearance 2 and bore_extra 6 a slot
    // prints 26.0 mm against d0 = 22.0 mm.
    if (type == HOLE_OVERSIZED)
        Print_List_Text(stream, " (Lochspiel " G_DELTA "d╬\\groß╬r = %.1lf mm)", f->bore_extra);
    else if (f->bore_extra > f->clearance) {
        char length[32];     /* above d0, never printed as d0 */
        Print_List_Text(stream, " (Lochlänge d╬\\L╬r = %s mm)",
                        Bound_Side_Text(length, sizeof length, f->d + f->bore_extra, 1, f->d + f->clearance));
    }
    else    /* no extra length given (the 2010 edition's field left empty): the hole of d0 */
        Print_List_Text(stream, " (Lochlänge nicht angegeben, gerechnet mit d╬\\L╬r = d╬\\0╬r = %.1lf mm)",
                        f->d + f->clearance);
    Print_List_Text(stream, "\n");
    return 1;
}

/* 10. dimensions */
static void _Print_Dimensions(const FastenerRecord* f, PrintStream* stream)
{
    const int anchor = f->kind == FASTENER_ANCHOR;
    Print_List_Text(stream, f->nonstandard_size ? "%sAbmessungen:\n" : "%sRechenparameter:\n", LINE_LEAD);
    _Indent(0.3);
    // An oversized hole replaces the nominal clearance, it does not add to it: d = 20 and
    // bore_extra = 4 give a hole diameter of 24.0 mm, whatever f->clearance holds.
    const double clearance = f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance;
    Print_List_Text(stream, "%sSchaftdurchmesser d = %.1lf mm,", LINE_LEAD, f->d);
    Print_List_Text(stream, "  Nennlochspiel " G_DELTA "d = %.1lf mm  " G_ARROW "  Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                    clearance, f->d + clearance);
    // Areas are held in mm² and shown in cm²: 245 mm² prints as 2.450.
    Print_List_Text(stream, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", LINE_LEAD, f->A / 100.0);
    Print_List_Text(stream, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n", LINE_LEAD, f->A_s / 100.0);
    if (anchor) {
        Print_List_Text(stream, "%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n", LINE_LEAD, f->s);
        Print_List_Text(stream, "%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n", LINE_LEAD, f->e);
    } else {
        Print_List_Text(stream, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n", LINE_LEAD, f->s);
        Print_List_Text(stream, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n", LINE_LEAD, f->e);
        Print_List_Text(stream, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n", LINE_LEAD, f->head_k);
    }
    Print_List_Text(stream, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n", LINE_LEAD, f->nut_m);
    Print_List_Text(stream, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n", LINE_LEAD, f->washer_d);
    Print_List_Text(stream, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n", LINE_LEAD, f->washer_t);
    if (!anchor)
        Print_List_Text(stream, "%sUnterlegscheibe %sseitig\n", LINE_LEAD, f->washers == 2 ? "beid" : "ein");
    _Indent(-0.3);
}

// shear_plane is 0 for the shank and 1 for the thread in the shear plane; other values print no
// such line. Of print_flags, 0x8 leaves out key width and preload, 0x20 the size, and 0x40 adds
// the elongation. The result is 0 on every path, so it says nothing about success.
int Print_Fastener_Record(const FastenerRecord* f, int shear_plane, int print_flags,
                          PrintStream* stream, int parameter_flag)
{
    // The kind indexes FASTENER_KIND_NAMES below, so a value outside the range has to stop here.
    if (!stream || !f || f->kind < FASTENER_BOLT || f->kind > FASTENER_ANCHOR)
        return 0;
    // The flag starts at 0 because the line lead is printed directly afterwards; the first item
    // then needs none.
    _PrintState p = { stream, 0 };

    /* 1. kind */
    Print_List_Text(stream, "%s", LINE_LEAD);
    // The kind is named only when no flag at all is set; a single bit such as 0x40 already drops
    // it.
    if (print_flags == 0) {
        if (f->kind == FASTENER_PIN)
            Print_List_Text(stream, "Bolzen%s", f->replaceable_pin ? ", austauschbar" : "");
        else
            Print_List_Text(stream, "%s", FASTENER_KIND_NAMES[f->kind]);
        Print_List_Text(stream, ": ");
    }
    if (f->kind == FASTENER_RIVET || f->kind == FASTENER_PIN) {
        _Print_Rivet_Or_Pin(f, stream, parameter_flag);
        return 0;
    }

    /* 4. anchor bolts: execution and rebar or steel material */
    int by_grade = 1;
    if (f->kind == FASTENER_ANCHOR) {
        if (f->anchor_plate)
            Print_List_Text(stream, "%sAusführung mit Ankerplatte/Kopfbolzen, Durchmesser d╬\\h╬r = %.1lf mm, Dicke t╬\\h╬r = %.1lf mm\n",
                            LINE_LEAD, f->d_h, f->t_h);
        else
            Print_List_Text(stream, "%sAusführung als Rippenstahl/Gewindestange %s Eignungsprüfungen\n", LINE_LEAD,
                            f->anchor_tests ? "mit" : "ohne");
        p.line_start = 1;
        if (f->material_index == 0 || f->material_index == 1) {
            by_grade = 0;
            Print_List_Text(stream, "%sBewehrungsstahl %s", LINE_LEAD, Get_Rebar_Grade_Name(f->material_index));
            // Without calculation values the line stays open behind the steel name, and the size
            // is joined to it with a comma.
            p.line_start = 0;
            if (parameter_flag) {
                Print_List_Text(stream, "\n%sRechenparameter:\n", LINE_LEAD);
                _Indent(0.3);
                _Strength_Lines(stream, "b", f->f_yb, f->f_ub);
                if (print_flags & 0x40)
                    _Elongation_Line(stream, f->elongation);
                _Indent(-0.3);
                p.line_start = 1;
            }
        } else if (f->material_index == 2) {
            by_grade = 0;
            Print_Steel_Material(&f->material, stream, 0, parameter_flag, "b");
            p.line_start = 1;
        }
    }

    /* 5. strength class or strengths */
    if (by_grade) {
        const int stainless = Is_Stainless_Bolt_Grade(f->grade_index);
        // Own strengths replace the class: its name is left out, and the values are printed even
        // when no calculation values were asked for.
        if (!f->user_strengths) {
            if (p.line_start)
                Print_List_Text(stream, "%s", LINE_LEAD);
            Print_List_Text(stream, "Festigkeitsklasse %s%s", Get_Bolt_Grade_Name(f->grade_index), stainless ? " (Edelstahl)" : "");
            p.line_start = 0;
        }
        if (parameter_flag || f->user_strengths) {
            Print_List_Text(stream, "\n");
            Print_List_Text(stream, f->user_strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", LINE_LEAD);
            _Indent(0.3);
            _Strength_Lines(stream, "b", f->f_yb, f->f_ub);
            if ((print_flags & 0x40) && f->kind != FASTENER_INJECTION_BOLT) {
                // A stainless class has no single elongation to show because it depends on the
                // bolt length; with own strengths the stored value is printed instead.
                if (stainless && !f->user_strengths)
                    Print_List_Text(stream, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n", LINE_LEAD);
                else
                    _Elongation_Line(stream, f->elongation);
            }
            _Indent(-0.3);
            p.line_start = 1;
        }
    }

    /* 6. size */
    if (!(print_flags & 0x20)) {
        _Separator(p);
        if (f->nonstandard_size)
            Print_List_Text(stream, "Schraubengröße nicht normiert");
        else
            Print_List_Text(stream, "Schraubengröße %s", Get_Bolt_Size_Name(f->size_index));
    }

    /* 7. options */
    if (f->fit_bolt) {
        _Separator(p);
        Print_List_Text(stream, "Passschraube");
    }
    if (f->kind == FASTENER_BOLT && !f->nonstandard_size && (f->size_index == SIZE_M12 || f->size_index == SIZE_M14)
        && f->bore_type == HOLE_NORMAL && f->two_mm_clearance) {
        _Separator(p);
        Print_List_Text(stream, "2 mm Lochspiel");
    }
    // thread_length serves two purposes: embedment depth for an anchor, printed even when zero,
    // and thread engagement in a tapped hole, printed only above 0.001 mm.
    if (f->kind == FASTENER_ANCHOR) {
        _Separator(p);
        Print_List_Text(stream, "Einbindetiefe " G_DELTA "e = %.1lf mm", f->thread_length);
    } else if (f->threaded_hole) {
        _Separator(p);
        Print_List_Text(stream, "Bohrloch mit Gewinde");
        if (f->thread_length > 0.001)
            Print_List_Text(stream, " (" G_DELTA "e = %.1lf mm)", f->thread_length);
    }
    if (f->countersunk) {
        Print_List_Text(stream, "\n%sSenkschraube", LINE_LEAD);
        _Countersink_Depths(stream, f);
        p.line_start = 0;
    }

    /* 8. key width and preload */
    if (!(print_flags & 0x8))
        _Print_Key_Width(f, p);

    /* 9. hole, 10. dimensions */
    if (!p.line_start)
        Print_List_Text(stream, "\n");
    p.line_start = 1;
    // _Print_Hole has to stand first because it prints as it is evaluated; with the operands
    // swapped, a slotted hole would lose its line whenever no calculation values are wanted.
    if (_Print_Hole(f, stream, parameter_flag) && (parameter_flag || f->nonstandard_size))
        _Print_Dimensions(f, stream);

    /* 11. tail */
    if (f->kind == FASTENER_INJECTION_BOLT)
        Print_List_Text(stream, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n", LINE_LEAD, f->f_b_resin);
    if (shear_plane == 0 || shear_plane == 1)
        Print_List_Text(stream, "%s%s in der Scherfuge\n", LINE_LEAD, shear_plane == 0 ? "Schaft" : "Gewinde");
    return 0;
}

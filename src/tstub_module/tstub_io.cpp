/* Equivalent T-stub in tension of the stand-alone component: deep copy, the
   file block (version 8, geometry version 6) with its older versions, the
   owner link, the L-stub predicate and the input protocol. */
#include "tstub_module/tstub_module.h"

#include "base/edition.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

#include <cassert>

// Carries a tension T-stub record between memory, file and print list. Write_TStub stores the
// newest layout, and Read_TStub walks the same field order, skips what older versions lack and
// converts what they stored differently, so a change to one needs the matching change and a
// version step in the other. Link_TStub_Options hands the owner's settings to the record, among
// them forces_given, on which Print_TStub_Input decides whether to list the loads.
const char* const TSTUB_FOUR_BOLT_LABELS[3] = { "Fo.-Bericht", "Dissertat.", "Handbuch" };

// Initialises the target, assigns the source and puts the saved results back. A null source leaves
// an initialised record that still holds its former results. Source and target must be different
// records, because Init_TStub(target) runs before the source is read.
void Copy_TStub(const TStub* source, TStub* target)
{
    if (!target)
        return;
    /* results stay the target's own */
    int flags = target->result_flags;
    // These have to be saved before Init_TStub and the assignment, since both can overwrite them.
    double F_T_Rd = target->F_T_Rd, l_eff = target->l_eff, psi_F = target->psi_F, U = target->U;
    Init_TStub(target);
    if (source) {
        // Taken after Init_TStub, so the value of the initialised target survives the assignment,
        // not that of the source.
        int welds_ignored = target->welds_ignored;
        *target = *source;
        target->welds_ignored = welds_ignored;
    }
    target->result_flags = flags;
    target->F_T_Rd = F_T_Rd;
    target->l_eff = l_eff;
    target->psi_F = psi_F;
    target->U = U;
}

// Clamps the row count to the size of F_t_Ed: 0 becomes 1 and a count above TSTUB_MAX_ROWS becomes
// that limit, so loops over the row forces stay inside the array.
static int _Rows(const TStub* t)
{
    return t->rows < 1 ? 1 : (t->rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : t->rows);
}

// Returns 0 once the whole block is written and 1 at the first failure, which leaves a truncated
// block in the file. Read_TStub depends on the order of the values, not on the line breaks. %lf
// keeps six decimals.
int Write_TStub(FILE* f, TStub* t)
{
    if (!f || !t)
        return 1;
    if (fprintf(f, " %d\n", TSTUB_BLOCK_VERSION) < 0 || fprintf(f, " %d\n", TSTUB_GEOMETRY_VERSION) < 0)
        return 1;
    if (fprintf(f, " %d %d %d\n", t->lengths_given, t->inner_row, t->next_to_stiffener) < 0)
        return 1;
    if (fprintf(f, " %lf %lf", t->sum_leff_1, t->sum_leff_2) < 0)
        return 1;
    if (fprintf(f, " %lf %lf %d %lf %lf %lf %lf %lf\n", t->e, t->e1, t->rows, t->p, t->m, t->b_p, t->m2,
                t->m1) < 0)
        return 1;
    // These fields belong to geometry versions 1 to 6, in this order; the reader tests G group by
    // group.
    if (fprintf(f, " %d", t->single_row) < 0 ||
        fprintf(f, " %d %lf %lf %lf", t->bolts_per_row, t->w2, t->b_st, t->a_st) < 0 ||
        fprintf(f, " %d", t->four_bolt_method) < 0 || fprintf(f, " %lf", t->w) < 0 ||
        fprintf(f, " %d %d\n", t->rib, t->end_row) < 0)
        return 1;
    if (Write_Steel_Plate(f, &t->flange))
        return 1;
    // Wrapped in a full plate so that the reader can call Read_Steel_Plate at this place and then
    // take t back out.
    SteelPlate backing;                 /* the backing plate carries only its thickness */
    Init_Steel_Plate(&backing);
    backing.t = t->t_bp;
    if (Write_Steel_Plate(f, &backing))
        return 1;
    if (Write_Fastener_Record(f, &t->bolts))
        return 1;
    if (fprintf(f, " %d %d %lf", t->element_kind, t->alternative_method, t->F_t_Ed[0]) < 0)
        return 1;
    // The first force stands on the line before, so the loop starts at 1: with three rows
    // F_t_Ed[0] is already written and F_t_Ed[1] and F_t_Ed[2] follow here.
    int rows = _Rows(t);
    for (int i = 1; i < rows; i++)
        if (fprintf(f, " %lf", t->F_t_Ed[i]) < 0)
            return 1;
    fprintf(f, "\n");                   /* kept untested as in every stored block */
    if (fprintf(f, " %d", t->backing_plates) < 0 || fprintf(f, " %lf\n", t->t_connected) < 0)
        return 1;
    if (Write_Steel_Plate(f, &t->second_plate))
        return 1;
    if (fprintf(f, " %lf %d %d %d %d\n", t->t_w, t->joint_type, t->stored_flag, t->l_stub,
                t->one_bolt_in_extension) < 0)
        return 1;
    return 0;
}

// Returns 0 on success and 1 for a null argument, a refused version, a missing value or a row
// count out of range. A failed read leaves the record partly filled, so the caller must not go on
// with it as if it were complete.
int Read_TStub(FILE* f, TStub* t)
{
    if (!f || !t)
        return 1;
    int V = 0;
    if (Read_Values(f, "%d", &V) != 1)
        return 1;
    if (!Check_Block_Version(V, TSTUB_BLOCK_VERSION, 0))
        return 1;
    // Comes before the geometry is read, so a field that an older geometry version lacks keeps the
    // state this call leaves.
    Reset_TStub_Geometry(t);
    int G = 0;
    if (Read_Values(f, "%d", &G) != 1)
        return 1;
    if (!Check_Block_Version(G, TSTUB_GEOMETRY_VERSION, 0))
        return 1;
    if (Read_Values(f, "%d%d%d", &t->lengths_given, &t->inner_row, &t->next_to_stiffener) != 3)
        return 1;
    if (Read_Values(f, "%lf%lf", &t->sum_leff_1, &t->sum_leff_2) != 2)
        return 1;
    // Read into locals first, so the row count is checked before any of these values reaches the
    // record.
    double e, e1, p, m, b_p, m2, m1;
    int rows = 0;
    if (Read_Values(f, "%lf%lf%d%lf%lf%lf%lf%lf", &e, &e1, &rows, &p, &m, &b_p, &m2, &m1) != 8)
        return 1;
    /* the row count indexes the 20 row forces */
    if (rows < 1 || rows > TSTUB_MAX_ROWS)
        return 1;
    t->e = e;
    t->e1 = e1;
    t->rows = rows;
    t->p = p;
    t->m = m;
    t->b_p = b_p;
    t->m2 = m2;
    t->m1 = m1;
    // Each test names the geometry version that brought the field. A block with G = 3 supplies
    // single_row, the four-bolt distances and four_bolt_method; the reads of w, rib and end_row
    // are skipped and the file position stays at the flange plate.
    if (G >= 1 && Read_Values(f, "%d", &t->single_row) != 1)
        return 1;
    if (G >= 2 && (Read_Values(f, "%d%lf", &t->bolts_per_row, &t->w2) != 2 ||
                   Read_Values(f, "%lf%lf", &t->b_st, &t->a_st) != 2))
        return 1;
    if (G >= 3 && Read_Values(f, "%d", &t->four_bolt_method) != 1)
        return 1;
    if (G >= 4 && Read_Values(f, "%lf", &t->w) != 1)
        return 1;
    if (G >= 5 && Read_Values(f, "%d", &t->rib) != 1)
        return 1;
    if (G >= 6 && Read_Values(f, "%d", &t->end_row) != 1)
        return 1;
    if (Read_Steel_Plate(f, &t->flange))
        return 1;
    SteelPlate backing;
    Init_Steel_Plate(&backing);
    if (Read_Steel_Plate(f, &backing))
        return 1;
    t->t_bp = backing.t;
    if (Read_Fastener_Record(f, &t->bolts))
        return 1;
    if (Read_Values(f, "%d%d%lf", &t->element_kind, &t->alternative_method, &t->F_t_Ed[0]) != 3)
        return 1;
    assert(t->rows >= 1 && t->rows <= TSTUB_MAX_ROWS);     /* refused above when read */
    // A version 0 block stores one force whatever its row count, so reading more would swallow the
    // values that follow.
    if (V >= 1)
        for (int i = 1; i < t->rows; i++)
            if (Read_Values(f, "%lf", &t->F_t_Ed[i]) != 1)
                return 1;
    if (V <= 1) {                       /* the length was stored as the width */
        t->flange.l = t->flange.b;
        t->flange.b = 0;
    }
    // Older blocks carry no flag, so it is derived from the thickness: 10 mm gives 1, 0.05 mm
    // gives 0.
    if (V <= 2)
        t->backing_plates = t->t_bp > 0.1 ? 1 : 0;
    if (V <= 3)
        t->t_connected = 0;
    if (V <= 4) {
        Init_Steel_Plate(&t->second_plate);
        t->joint_type = 0;
        // b_st was handled with the geometry above, so it can serve here as the length of the
        // second plate.
        t->second_plate.l = t->b_st;
    }
    // From here on the reads follow in version order. V = 4 takes backing_plates and t_connected
    // from the file and nothing after them, so its second plate is the one built above.
    if (V >= 3 && Read_Values(f, "%d", &t->backing_plates) != 1)
        return 1;
    if (V >= 4 && Read_Values(f, "%lf", &t->t_connected) != 1)
        return 1;
    if (V >= 5 && (Read_Steel_Plate(f, &t->second_plate) ||
                   Read_Values(f, "%lf%d", &t->t_w, &t->joint_type) != 2))
        return 1;
    if (V >= 6 && Read_Values(f, "%d", &t->stored_flag) != 1)
        return 1;
    if (V >= 7 && Read_Values(f, "%d", &t->l_stub) != 1)
        return 1;
    if (V >= 8 && Read_Values(f, "%d", &t->one_bolt_in_extension) != 1)
        return 1;
    // Overrides the value read from version 6 on; that read is still needed to move the file past
    // the field.
    t->stored_flag = 1;
    // Under this edition the option is off, even if the block says 1.
    if (ACTIVE_EDITION == 1)
        t->one_bolt_in_extension = 0;
    return 0;
}

// The record receives copies of print_option and forces_given, so the link has to be renewed after
// the owner's options change and before the record is printed or drawn.
void Link_TStub_Options(FastenerWeldTStubRecord* r)
{
    if (!r)
        return;
    r->tstub.print_option = r->print_option;
    r->tstub.forces_given = r->forces_given;
    r->tstub.summary = 1;
    // An address inside the owner, not a copy: r must outlive its use, and a record that moves to
    // another owner has to be linked again.
    r->tstub.partial_factors = &r->partial_factors;
    r->tstub.ultimate = 0;
    r->tstub.weld_method = 1;
    r->tstub.f_u_FM = 0.0;
}

// l_stub counts just when the effective lengths are given or the element is an extension. A column
// flange with l_stub = 1 and computed lengths yields 0, and so does a null record. Figure and
// protocol both ask here and therefore agree.
int Is_L_Stub_Flange(const TStub* t)
{
    if (!t)
        return 0;
    return t->l_stub && (t->lengths_given || t->element_kind == TSTUB_EXTENSION) ? 1 : 0;
}

// The format must take a string first, for LINE_LEAD, and then one double.
static void _Line(PrintStream* s, const char* format, double value)
{
    Print_List_Text(s, format, LINE_LEAD, value);
}

/* The lines of the computed geometry, by element kind. */
static void _Print_Computed_Geometry(const TStub* t, PrintStream* s)
{
    int kind = t->element_kind;
    int four = t->bolts_per_row == 4;
    if (four) {
        if (kind == TSTUB_EXTENSION)
            _Line(s, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n", t->a_st);
        _Line(s, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", t->w2);
    }
    if (kind == TSTUB_COLUMN_FLANGE) {
        _Line(s, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n", t->e);
        _Line(s, "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = %.1lf mm\n",
              t->e1);
        _Line(s, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n", t->m);
        if (t->next_to_stiffener)
            _Line(s, "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n", t->m2);
        if (four)
            _Line(s, "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n", t->t_w);
    } else if (kind == TSTUB_END_PLATE) {
        _Line(s, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", t->e);
        if (Distance_Given(t->e1))
            _Line(s, "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = %.1lf mm\n",
                  t->e1);
        _Line(s, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", t->m);
        if (t->next_to_stiffener)
            _Line(s, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n", t->m2);
        if (four)
            _Line(s, "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n", t->t_w);
    }
    if (kind == TSTUB_COLUMN_FLANGE || kind == TSTUB_END_PLATE) {
        // A single row is described by a line put together from pieces; its line break comes after
        // the optional text on the neighbour. More rows print their count, the pitch and whether
        // the row counts alone or as part of a group.
        if (t->rows <= 1) {
            Print_List_Text(s, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n",
                            LINE_LEAD);
            Print_List_Text(s, "%s%s", LINE_LEAD, t->inner_row ? "innere Schraubenreihe" : "äußere Schraubenreihe");
            if (kind == TSTUB_COLUMN_FLANGE && t->next_to_stiffener)
                Print_List_Text(s, " neben einer Steife");
            else if (kind == TSTUB_END_PLATE && t->inner_row && t->next_to_stiffener)
                Print_List_Text(s, " neben dem Trägerzugflansch");
            else if (kind == TSTUB_END_PLATE && !t->inner_row && t->end_row)
                Print_List_Text(s, " am freien Zugrand");
            Print_List_Text(s, "\n");
        } else {
            Print_List_Text(s, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n", LINE_LEAD,
                            t->bolts_per_row, t->rows);
            _Line(s, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", t->p);
            Print_List_Text(s, t->single_row ? "%sSchraubenreihe einzeln betrachtet\n"
                                             : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n",
                            LINE_LEAD);
            if (t->next_to_stiffener)
                Print_List_Text(s, kind == TSTUB_COLUMN_FLANGE
                                       ? "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n"
                                       : "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n",
                                LINE_LEAD);
        }
    } else if (kind == TSTUB_EXTENSION) {
        _Line(s, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", t->e);
        _Line(s, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n", t->e1);
        _Line(s, "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n", t->m1);
    }
}

// Prints plates, fasteners, loads and check parameters in that order. The paragraph indent
// outlives the call, so it is read at the start, widened by 0.3 for subordinate parts and put back
// after them. A return added in between would leave later output indented.
void Print_TStub_Input(TStub* t, PrintStream* s, int p)
{
    if (!t || !s)
        return;
    int kind = t->element_kind;
    int four = t->bolts_per_row == 4;
    double indent = Get_Paragraph_Indent();

    Print_List_Text(s, "%s╬HT-Stummelflansch╬r mit ", LINE_LEAD);
    Print_Steel_Plate(&t->flange, s, (kind == TSTUB_EXTENSION || (four && t->four_bolt_method == 1)) ? 0x51 : 0x41,
                      p, "f");
    // The same conditions under which the figure draws the backing plate: a column flange without
    // four bolts per row.
    if (!four && kind == TSTUB_COLUMN_FLANGE && t->backing_plates) {
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sVerstärkungsblech mit ", LINE_LEAD);
        Print_List_Text(s, "Dicke t╬\\p╬r = %.1lf mm\n", t->t_bp);
        Set_Paragraph_Indent(indent);
    }
    if (four) {
        Print_List_Text(s, "%s╬HZugsteife╬r mit ", LINE_LEAD);
        Print_Steel_Plate(&t->second_plate, s,
                          (kind == TSTUB_COLUMN_FLANGE || t->four_bolt_method != 1) ? 0x41 : 0x51, p, "st");
    }
    Print_List_Text(s, "%s╬HVerbindungsmittel\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_Fastener_Record(&t->bolts, -1, 6, s, p);
    if (t->t_connected > 0.1)
        _Line(s, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", t->t_connected);
    Set_Paragraph_Indent(indent);

    if (t->forces_given) {
        Print_List_Text(s, "%s╬HBelastung\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        // _Rows keeps the index inside F_t_Ed. The forces are stored in N and printed in kN, so
        // 125000 appears as 125.0.
        for (int i = 0; i < _Rows(t); i++) {
            Print_List_Text(s, "%sBemessungswert der Zugkraft je Schraube ", LINE_LEAD);
            if (t->rows > 1)
                Print_List_Text(s, "in Reihe %d ", i + 1);
            Print_List_Text(s, "F╬\\t,Ed╬r = %.1lf kN\n", t->F_t_Ed[i] * 0.001);
        }
        Set_Paragraph_Indent(indent);
    }

    Print_List_Text(s, "%s╬HNachweisparameter\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (!t->lengths_given) {
        static const char* const KIND_LINES[3] = {
            "%sNachweis des Stützenflanschs\n",
            "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n",
            "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"
        };
        // The range test guards the index into the three texts; another kind prints no line.
        if (kind >= 0 && kind <= 2)
            Print_List_Text(s, KIND_LINES[kind], LINE_LEAD);
        if (kind == TSTUB_EXTENSION && t->rib) {
            Print_List_Text(s, "%szusätzliche Steife im Stirnblechüberstand:", LINE_LEAD);
            Print_List_Text(s, "  Die Höhe der Steife sollte der Überstandhöhe entsprechen.\n");
            Print_List_Text(s, "%s  Die Dicke der Steife sollte nicht kleiner sein als die Trägerstegdicke.\n",
                            LINE_LEAD);
        }
    }
    if (four) {
        Print_List_Text(s, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", LINE_LEAD, 4);
        if (t->inner_row && t->next_to_stiffener)
            Print_List_Text(s, " (%s-Anschluss)", t->joint_type ? "IH2" : "IH4");
        Print_List_Text(s, "\n");
        // A method outside 0 to 2 falls back to 2, so the label index stays valid: -1 and 5 both
        // print the third label.
        int method = t->four_bolt_method >= 0 && t->four_bolt_method <= 2 ? t->four_bolt_method : 2;
        Print_List_Text(s, "%sBerechnungsmethode nach ", LINE_LEAD);
        Print_List_Text(s, "%s", TSTUB_FOUR_BOLT_LABELS[method]);
        Print_List_Text(s, "\n");
    } else {
        Print_List_Text(s, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n", LINE_LEAD, t->bolts_per_row);
    }
    // alternative_method counts from 0 and the text from 1, so 0 prints as Verfahren 1. With four
    // bolts per row the line appears just for four_bolt_method 1.
    if (!four || t->four_bolt_method == 1)
        Print_List_Text(s, "%sAnwendung von Verfahren %d\n", LINE_LEAD, t->alternative_method + 1);
    // Given effective lengths are printed as input, together with the few distances that go with
    // them. Otherwise the geometry is listed by element kind.
    if (t->lengths_given) {
        if (four) {
            _Line(s, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", t->w2);
            _Line(s, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n", t->e);
            _Line(s, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", t->m);
            if (t->next_to_stiffener)
                _Line(s, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n", t->m2);
        } else {
            _Line(s, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", t->e);
            _Line(s, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", t->m);
        }
        _Line(s, "%sWirksame Länge des T-Stummels für Modus 1 " G_SUM "l╬\\eff,1╬r = %.1lf mm\n", t->sum_leff_1);
        _Line(s, "%sWirksame Länge des T-Stummels für Modus 2 " G_SUM "l╬\\eff,2╬r = %.1lf mm\n", t->sum_leff_2);
    } else {
        _Print_Computed_Geometry(t, s);
    }
    if (Is_L_Stub_Flange(t))
        Print_List_Text(s, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n", LINE_LEAD);
    // These are also the conditions under which the plan leaves out the right bolt, so text and
    // figure must change together.
    if (kind == TSTUB_EXTENSION && !four && t->one_bolt_in_extension && t->forces_given)
        Print_List_Text(s, "%sNachweis für nur eine Schraube im Überstand\n", LINE_LEAD);
    Print_List_Text(s, "\n");
    Set_Paragraph_Indent(indent);
}

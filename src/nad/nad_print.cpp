/* Printed EN 1993 annex tables and the dispatchers over the Eurocode parts.
   Rows are fixed texts in the column layout of the head line
   " Kapitel      Wert                          Bedeutung" (columns at 12
   and 42 characters). "╬\" opens and "╬r" closes a subscript; the Greek
   letters are the print font's (platform/print_symbols.h). */
#include "nad/nad_print.h"
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/standards.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

// Writes the EN 1993 annex tables as text records of a print list and decides which Eurocode parts
// get their tables printed. Print_NAD_Parameter_Tables asks each block whether its parameters are
// in use; for EN 1993 it goes on to Print_NAD_EC3_Tables, which writes a common heading and calls
// the five table printers in turn. Each of these fetches the current parameter block, reloads the
// shared NAD_EC3_RULE_FLAGS and prints the rows whose flags are on. Rows must stand between
// _Open_Table and _Close_Table, because the value record stays open until its end marker.
static const char* const HEAD_LINE = " Kapitel      Wert                          Bedeutung\n";

/* Title record, the move up and the opening of the value record. */
static void _Open_Table(FILE* s, StandardCode code)
{
    // The title record gets its own end marker before the position is moved, and the value record
    // starts after the move. The head line belongs to the opening, so callers add data rows only.
    fprintf(s, "#SHOWTABLE\n0 0 1\n");
    fprintf(s, " %s", Get_Standard_Designation(code, 0, 0));
    fprintf(s, ", NA %s", Get_NAD_Name());
    fprintf(s, "\n");
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    fprintf(s, "#SHOWTABLE\n0 0 0\n");
    fprintf(s, "1 0 -1 -1 2\n 12 42\n");
    fprintf(s, "%s", HEAD_LINE);
}

// Ends the value record that _Open_Table left open; the title record is already closed by then. A
// printer that returns early has to do so before it opens a table, or else pass through here.
static void _Close_Table(FILE* s)
{
    fprintf(s, "#END_OF_TEXT\n");
}

/* A partial factor: symbol, value and meaning in the three columns. */
static void _Factor_Row(FILE* s, const char* symbol, double value, const char* meaning)
{
    // "%-11.11s" pads and also cuts the symbol. Gamma with the subscript "M3,ser" takes 1 + 2 + 6
    // + 2 = 11 characters, codes included, so a longer subscript would lose its closing code. The
    // meaning starts at 14 + 11 + 3 + 5 + 15 = 48 characters; less the four code characters, which
    // take no room in print, that is 44, right under "Bedeutung" in the head line.
    fprintf(s, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

/* "└╬\Mn╬r": gamma with the subscript "Mn". */
static const char* const GAMMA_M0 = G_GAMMA "╬\\M0╬r";
static const char* const GAMMA_M1 = G_GAMMA "╬\\M1╬r";
static const char* const GAMMA_M2 = G_GAMMA "╬\\M2╬r";

// Prints up to two tables: the EN 1993-1-1 table, whose title and head line need no flag, and the
// fire table, which is opened only with flag 1.
void Print_NAD_EC3_Part1_Params(FILE* s)
{
    if (!s)
        return;
    const NadEc3Params* block = Get_NAD_EC3_Params();
    if (!block)
        return;
    const NadEc3Part1Params* p = &block->part1;
    // The flags live in one array shared by the EN 1993 printers. Each printer reloads them, so it
    // can be called alone and in any order; F is just a short name for that array.
    Load_NAD_EC3_Rule_Flags();
    const int* F = NAD_EC3_RULE_FLAGS;

    _Open_Table(s, 12);
    if (F[0]) {
        static const char* const CURVES[5] = {
            "Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d"
        };
        fprintf(s, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
        // The imperfections are stored as denominators: an elastic value of 300 prints as "1/300".
        // Both arrays hold five entries in the order of CURVES, a0 to d.
        for (int i = 0; i < 5; i++)
            fprintf(s, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                    p->e0_L_elastic[i], p->e0_L_plastic[i], CURVES[i]);
    }
    // Flag 10 opens the whole group of steel factors. Within it, flag 9 adds gamma M2 to both
    // situations, flag 6 adds the accidental values, and flag 8 drops the situation from the
    // heading and extends the meaning of M2 to bolts, welds and bearing.
    if (F[10]) {
        if (F[8])
            fprintf(s, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
        else
            fprintf(s, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
        _Factor_Row(s, GAMMA_M0, p->gamma_M0, "Querschnittsversagen");
        _Factor_Row(s, GAMMA_M1, p->gamma_M1, "Stabilitätsversagen");
        if (F[9]) {
            _Factor_Row(s, GAMMA_M2, p->gamma_M2, "Bruchversagen infolge Zug");
            if (F[8]) {
                fprintf(s, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                fprintf(s, "                                            Schweißnähten, Blechen auf Lochleibung\n");
            }
        }
        if (F[6]) {
            fprintf(s, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
            _Factor_Row(s, GAMMA_M0, p->gamma_M0_acc, "Querschnittsversagen");
            _Factor_Row(s, GAMMA_M1, p->gamma_M1_acc, "Stabilitätsversagen");
            if (F[9])
                _Factor_Row(s, GAMMA_M2, p->gamma_M2_acc, "Bruchversagen infolge Zug");
        }
    }
    if (F[5]) {
        fprintf(s, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (p->chi_LT_modified)
            fprintf(s, "              von " G_CHI "╬\\LT╬r ansetzen              Allgemeiner Fall\n");
        else
            fprintf(s, "              von " G_CHI "╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
        fprintf(s, " 6.3.2.3(1)   " G_LAMBDA "╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                p->lambda_LT_0);
        fprintf(s, "              " G_BETA " = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", p->beta);
        // Three sources exclude each other, tested in this order: a given factor f, then k_c from
        // table 6.6, then a fixed k_c. A given f therefore hides both k_c rows, whatever k_c
        // holds.
        if (p->f_given)
            fprintf(s, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors " G_CHI "╬\\LT╬r\n",
                    p->f);
        else if (p->k_c_from_table)
            fprintf(s, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors " G_CHI "╬\\LT╬r\n");
        else
            fprintf(s, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor " G_CHI "╬\\LT╬r\n",
                    p->k_c);
    }
    _Close_Table(s);

    // The fire factor belongs to another standard and needs its own title, so the first table must
    // be closed before this one is opened.
    if (F[1]) {
        _Open_Table(s, 31);
        fprintf(s, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
        _Factor_Row(s, G_GAMMA "╬\\M,fi╬r", p->gamma_M_fi, "mechanisches Versagen");
        _Close_Table(s);
    }
}

void Print_NAD_EC3_Joint_Params(FILE* s)
{
    const NadEc3Params* block = Get_NAD_EC3_Params();
    if (!s || !block)
        return;
    Load_NAD_EC3_Rule_Flags();
    // Joint factors count as steel factors too, so flag 10 has to be on besides flag 7. The test
    // comes before _Open_Table, which keeps an empty table off the page.
    if (!(NAD_EC3_RULE_FLAGS[10] && NAD_EC3_RULE_FLAGS[7]))
        return;
    const NadEc3Part8Params* p = &block->part8;
    _Open_Table(s, 13);
    fprintf(s, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    _Factor_Row(s, G_GAMMA "╬\\M3╬r", p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    _Factor_Row(s, G_GAMMA "╬\\M3,ser╬r", p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    _Factor_Row(s, G_GAMMA "╬\\M4╬r", p->gamma_M4, "Injektionsschrauben");
    _Factor_Row(s, G_GAMMA "╬\\M6,ser╬r", p->gamma_M6_ser, "Bolzen (GZG)");
    _Factor_Row(s, G_GAMMA "╬\\M7╬r", p->gamma_M7, "Vorspannung hochfester Schrauben");
    _Factor_Row(s, G_GAMMA "╬\\M5╬r", p->gamma_M5, "Hohlprofile in Fachwerken");
    _Close_Table(s);
}

void Print_NAD_EC3_Plate_Params(FILE* s)
{
    const NadEc3Params* block = Get_NAD_EC3_Params();
    if (!s || !block)
        return;
    Load_NAD_EC3_Rule_Flags();
    if (!NAD_EC3_RULE_FLAGS[4])
        return;
    // Plate, fatigue and crane values are all kept in part8 of the block, next to the joint
    // factors.
    const NadEc3Part8Params* p = &block->part8;
    _Open_Table(s, 24);
    fprintf(s, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
            p->shear_lag_note);
    fprintf(s, " 5.1(2)       " G_ETA " = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n", p->eta);
    _Close_Table(s);
}

void Print_NAD_EC3_Fatigue_Params(FILE* s)
{
    const NadEc3Params* block = Get_NAD_EC3_Params();
    if (!s || !block)
        return;
    Load_NAD_EC3_Rule_Flags();
    if (!NAD_EC3_RULE_FLAGS[3])
        return;
    const NadEc3Part8Params* p = &block->part8;
    _Open_Table(s, 26);
    fprintf(s, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    // The two value columns are the consequences of failure, low and high, and the two rows are
    // the failure behaviour. With gamma_Mf = {1.00, 1.15, 1.15, 1.35} the first row shows entries
    // 0 and 2, 1.00 and 1.15, and the second shows entries 1 and 3, 1.15 and 1.35.
    fprintf(s, "              niedrig        hoch           \n");
    /* gamma_Mf in field order: low/tolerant, low/no warning, high/tolerant, high/no warning */
    fprintf(s, "              " G_GAMMA "╬\\Mf╬r = %-5.2lf    " G_GAMMA "╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
            p->gamma_Mf[0], p->gamma_Mf[2]);
    fprintf(s, "              " G_GAMMA "╬\\Mf╬r = %-5.2lf    " G_GAMMA "╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
            p->gamma_Mf[1], p->gamma_Mf[3]);
    _Close_Table(s);
}

void Print_NAD_EC3_Crane_Params(FILE* s)
{
    const NadEc3Params* block = Get_NAD_EC3_Params();
    if (!s || !block)
        return;
    Load_NAD_EC3_Rule_Flags();
    if (!NAD_EC3_RULE_FLAGS[2])
        return;
    _Open_Table(s, 27);
    fprintf(s, " 7.5(1)       " G_GAMMA "╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
            block->part8.gamma_M_ser);
    _Close_Table(s);
}

void Print_NAD_EC3_Tables(FILE* s)
{
    // The stream is checked here because the heading is written before the first table printer
    // makes its own check. The heading does not depend on a parameter block; the printers below
    // return without output if there is none.
    if (!s)
        return;
    PRL_setFlags(s, 896);
    PRL_setMarginsCM(s, 1, 0, 0);
    PRL_reserveSpaceCM(s, 6.0);
    fprintf(s, "#SHOWTABLE\n1 1 0\n");
    fprintf(s, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    fprintf(s, " %s\n", Get_NAD_Name());
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    Print_NAD_EC3_Part1_Params(s);
    Print_NAD_EC3_Joint_Params(s);
    Print_NAD_EC3_Plate_Params(s);
    Print_NAD_EC3_Fatigue_Params(s);
    Print_NAD_EC3_Crane_Params(s);
}

void Print_NAD_Parameter_Tables(FILE* s)
{
    // The tests are independent, so several blocks can print one after the other, in the order EN
    // 1992, 1993, 1995, 1996, 1999.
    if (Count_NAD_EC2_Params())
        Print_NAD_EC2_Tables(s);
    if (Count_NAD_EC3_Params())
        Print_NAD_EC3_Tables(s);
    if (Count_NAD_EC5_Params())
        Print_NAD_EC5_Params(s);
    if (Count_NAD_EC6_Params())
        Print_NAD_EC6_Params(s);
    if (Count_NAD_EC9_Params())
        Print_NAD_EC9_Params(s);
}

void Print_NAD_Load_Factor_Tables(FILE* s)
{
    // The blocks are joined by "or", so the EN 1990 tables come out once, however many blocks are
    // in use, and not at all if none is.
    if (Count_NAD_EC2_Params() || Count_NAD_EC3_Params() || Count_NAD_EC5_Params()
        || Count_NAD_EC6_Params() || Count_NAD_EC9_Params())
        Print_NAD_EC0_Params(s);
}

void Print_NAD_Load_Factors(FILE* s)
{
    Print_NAD_Load_Factor_Tables(s);
}

void Print_NAD_EC0_Tables(FILE* s)
{
    Print_NAD_Load_Factor_Tables(s);
}

/* Steel material: the block of the input data file and the print lines of
   the input protocol. */
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/strhelp.h"
#include "material/steel_material.h"
#include "kwvlib/kwvscan.h"
#include "material/alguete.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

#include <cstring>

static const int MATERIAL_BLOCK_VERSION = 3;

int Write_Steel_Material(FILE* f, SteelMaterial* m)
{
    if (!f || !m)
        return 1;
    m->designation[MATERIAL_DESIGNATION_LENGTH] = 0;
    Pad_Blanks(m->designation, sizeof m->designation);
    int ok = fprintf(f, " %d\n", MATERIAL_BLOCK_VERSION) >= 0;
    /* the two zeros stand where version 0 kept its single f_y and f_u */
    ok = ok && fprintf(f, " %d %d %lf %lf %lf", m->grade_index, m->user_values, 0.0, 0.0, m->beta_w) >= 0;
    ok = ok && fprintf(f, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) >= 0;
    ok = ok && fprintf(f, " %lf %lf %lf %lf %lf %lf\n", m->f_y1, m->f_u1, m->f_y2, m->f_u2, m->f_y3, m->f_u3) >= 0;
    Blank_To_Tilde(m->designation);
    ok = ok && fprintf(f, " %s\n", m->designation) >= 0;
    Tilde_To_Blank(m->designation);
    ok = ok && fprintf(f, " %d\n", m->buckling_class) >= 0;
    return ok ? 0 : 1;
}

/* One blank-separated token, of which the first 25 characters are kept; the
   rest of a longer token is read and dropped. 0 when no token is left. */
static int _Read_Designation_Token(FILE* f, char* out)
{
    char scratch[MATERIAL_DESIGNATION_LENGTH + 1];
    if (Read_Values(f, "%25s", scratch) != 1)
        return 0;
    int c;
    while ((c = fgetc(f)) != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
    }
    if (c != EOF)
        ungetc(c, f);
    memcpy(out, scratch, sizeof scratch);
    return 1;
}

/* The grade index is a row of the kind's table. Outside it the material
   still has a meaning: with the user's values f_y and f_u in use are the
   stored ones; a standard grade outside the table is computed as S235,
   which the list says. Every value of the user-values switch other than 0
   means the user's values, as the material check takes it. The buckling
   class is an aluminium alloy's (not 0: class B); a steel material stores
   it unused. Both are kept as stored. */
static constexpr FieldDecl MATERIAL_FIELDS[] = {
    Kept_As_Stored(MATERIAL_GRADE, "Stahlgüte", FIELD_INDEX, Since{0}, Range(0, STEEL_GRADE_COUNT - 1),
                "gerechnet mit S235, mit eigenen Werten mit den gespeicherten"),
    Kept_Switch(MATERIAL_OWN_VALUES, "eigene Werte", Since{0}, "eigene Werte"),
    Kept_Choice(MATERIAL_BUCKLING_CLASS, "Beulklasse", Since{3}, Range(0, 1),
                ComputedAs{1, "Klasse B (Aluminium; Stahl: ohne Bedeutung)"}),
};
extern const BlockDecl MATERIAL_BLOCK;
const BlockDecl MATERIAL_BLOCK = {"Material", MATERIAL_FIELDS, (int)(sizeof MATERIAL_FIELDS / sizeof MATERIAL_FIELDS[0])};

void Print_Steel_Material_Kept_Values(const SteelMaterial* m, PrintStream* s)
{
    if (!m)
        return;
    /* the buckling class means something for an aluminium alone, whose
       lines name the class they compute with; the grade is an index whose
       own line names the grade computed instead */
    Print_Embedded_In_Use(s, &MATERIAL_BLOCK, MATERIAL_OWN_VALUES, m->user_values);
}

/* An alloy index outside the table of the aluminium kind (which the owner
   sets, the block does not store) selects no values: without the user's
   values it cannot be read. */
static int _Alloy_Without_Row(const SteelMaterial* m)
{
    return m->kind == MATERIAL_KIND_ALUMINIUM && !m->user_values
           && (m->grade_index < 0 || m->grade_index >= ALUMINIUM_ALLOY_COUNT);
}

int Read_Steel_Material(FILE* f, SteelMaterial* m)
{
    if (!f || !m)
        return 1;
    int version = 0;
    if (Read_Values(f, "%d", &version) != 1)
        return 1;
    /* a block version below 0 was never written */
    if (version < 0 || !Check_Block_Version(version, MATERIAL_BLOCK_VERSION, 0))
        return 1;
    if (version > 9998)
        version = MATERIAL_BLOCK_VERSION;
    double old_f_y = 0.0, old_f_u = 0.0;
    if (Read_Values(f, "%d%d%lf%lf%lf", &m->grade_index, &m->user_values, &old_f_y, &old_f_u, &m->beta_w) != 5)
        return 1;
    if (Read_Declared(f, &MATERIAL_BLOCK, MATERIAL_GRADE, m->grade_index, 4)
        || Read_Declared(f, &MATERIAL_BLOCK, MATERIAL_OWN_VALUES, m->user_values, 3))
        return 1;
    if (_Alloy_Without_Row(m)) {
        char value[16], allowed[32];
        snprintf(value, sizeof value, "%d", m->grade_index);
        snprintf(allowed, sizeof allowed, "0 bis %d", ALUMINIUM_ALLOY_COUNT - 1);
        Read_Error_Note(ftell(f), MATERIAL_BLOCK.block, "Legierung", value, allowed);
        return 1;
    }
    if (Read_Values(f, "%lf%lf%lf%lf", &m->E, &m->nu, &m->G, &m->alpha_T) != 4)
        return 1;
    if (version > 0 &&
        Read_Values(f, "%lf%lf%lf%lf%lf%lf", &m->f_y1, &m->f_u1, &m->f_y2, &m->f_u2, &m->f_y3, &m->f_u3) != 6)
        return 1;
    if (version > 1) {
        char token[MATERIAL_DESIGNATION_LENGTH + 1];
        if (!_Read_Designation_Token(f, token))
            return 1;
        Tilde_To_Blank(token);
        memcpy(m->designation, token, sizeof token);
    }
    if (version > 2 && (Read_Values(f, "%d", &m->buckling_class) != 1
                        || Read_Declared(f, &MATERIAL_BLOCK, MATERIAL_BUCKLING_CLASS, m->buckling_class, 0)))
        return 1;
    if (version == 0) {
        /* the old single pair stands for every band; a standard grade takes
           its bands from the table, as the old block meant */
        m->f_y1 = m->f_y2 = m->f_y3 = old_f_y;
        m->f_u1 = m->f_u2 = m->f_u3 = old_f_u;
        Check_Steel_Material(m, 0.0, nullptr, 0, nullptr);
        return 0;
    }
    /* f_y and f_u at thickness 0 and the equivalent grade are not stored:
       they come from a checked copy, so that the stored bands, β_w, E, G
       and ν stay what the file holds (a hand-edited f_y included) */
    Check_Stored_Steel_Material(m, 0.0, nullptr, 0, nullptr);
    return 0;
}

/* ---- print lines ---------------------------------------------------- */

/* The designation without leading and trailing blanks. */
static void _Trimmed_Designation(const SteelMaterial* m, char* out)
{
    memcpy(out, m->designation, MATERIAL_DESIGNATION_LENGTH);
    out[MATERIAL_DESIGNATION_LENGTH] = 0;
    Trim_Blanks(out);
}

static void _Print_E_Line(const SteelMaterial* m, PrintStream* s, const char* index)
{
    Print_List_Text(s, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", LINE_LEAD, index, m->E);
}

static void _Print_Beta_W_Line(const SteelMaterial* m, PrintStream* s, const char* index)
{
    Print_List_Text(s, "%sKorrelationsbeiwert für Kehlnähte " G_BETA "╬\\w%s╬r = %.2lf\n", LINE_LEAD, index, m->beta_w);
}

static void _Print_Strength_Lines(const SteelMaterial* m, PrintStream* s, const char* index)
{
    Print_List_Text(s, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", LINE_LEAD, index, m->f_y);
    Print_List_Text(s, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", LINE_LEAD, index, m->f_u);
}

static void _Print_Aluminium_Lines(const SteelMaterial* m, PrintStream* s, int flags, int parameter_line,
                                   const char* index)
{
    char designation[MATERIAL_DESIGNATION_LENGTH + 1];
    _Trimmed_Designation(m, designation);
    int long_designation = strlen(designation) > 1;
    if (m->user_values) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (long_designation)
            Print_List_Text(s, "%s, ", designation);
        Print_List_Text(s, "Parameter:\n");
    } else {
        Print_List_Text(s, "%sLegierung %s, %s", LINE_LEAD, Get_Aluminium_Alloy(m->grade_index),
                        Get_Aluminium_Temper(m->grade_index));
        if (long_designation)
            Print_List_Text(s, "  (%s)", designation);
        if (!parameter_line) {
            Print_List_Text(s, "\n");
            return;
        }
        Print_List_Text(s, ", Rechenparameter:");
        Print_List_Text(s, "\n");
    }
    double indent = Get_Paragraph_Indent();
    Set_Paragraph_Indent(indent + 0.3);
    Print_List_Text(s, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n", LINE_LEAD, m->f_y);
    Print_List_Text(s, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", LINE_LEAD, index, m->f_u);
    if (flags & MATERIAL_PRINT_E)
        _Print_E_Line(m, s, index);
    Print_List_Text(s, "%sBeulklasse %c\n", LINE_LEAD, m->buckling_class != 0 ? 'B' : 'A');
    Set_Paragraph_Indent(indent);
}

/* A grade the edition does not offer: the line that says which grade the
   computation takes instead. */
static void _Print_Grade_Not_Offered(const SteelMaterial* m, PrintStream* s)
{
    const int grade = Steel_Grade_In_Use(m);
    if (m->user_values || m->kind != MATERIAL_KIND_STEEL || grade == m->grade_index)
        return;
    char stored[24], used[24];
    Steel_Grade_Stored_Name(m, stored, (int)sizeof stored);
    snprintf(used, sizeof used, "%s", Get_Steel_Grade_Name(0, (unsigned)grade));
    Print_Working_Value(s, "Stahlsorte %s ist in dieser Ausgabe nicht vorgesehen", "%s", stored, used);
}

void Print_Material_Lines(const SteelMaterial* m, PrintStream* s, int flags, int parameter_line, const char* index)
{
    if (!m || !s)
        return;
    if (!index)
        index = "";
    if (m->kind == MATERIAL_KIND_ALUMINIUM) {
        _Print_Aluminium_Lines(m, s, flags, parameter_line, index);
        return;
    }
    if (m->kind != MATERIAL_KIND_STEEL && m->kind != MATERIAL_KIND_LIBRARY)
        return;
    char designation[MATERIAL_DESIGNATION_LENGTH + 1];
    _Trimmed_Designation(m, designation);
    int long_designation = strlen(designation) > 1;
    int values = 1;
    if (m->user_values) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (long_designation)
            Print_List_Text(s, "%s, ", designation);
        Print_List_Text(s, "Stahlparameter:\n");
    } else {
        const int g = m->kind == MATERIAL_KIND_STEEL ? Steel_Grade_In_Use(m) : m->grade_index;
        char* name = Get_Steel_Grade_Name(0, (unsigned)g);
        Print_List_Text(s, "%sStahlgüte %s", LINE_LEAD, name);
        if (long_designation)
            Print_List_Text(s, "  (%s)", designation);
        if (g >= 26 && g <= 30)
            Print_List_Text(s, " (Edelstahl)");
        else if (g >= 31 && g <= 34)
            Print_List_Text(s, " (hochfest)");
        else if (g >= 35 && g <= 47)
            Print_List_Text(s, " (Flacherzeugnis)");
        if (parameter_line) {
            Print_List_Text(s, ", Rechenparameter:");
            Print_List_Text(s, "\n");
        } else {
            Print_List_Text(s, "\n");
            values = 0;
        }
    }
    if (values) {
        double indent = Get_Paragraph_Indent();
        Set_Paragraph_Indent(indent + 0.3);
        _Print_Strength_Lines(m, s, index);
        if (flags & MATERIAL_PRINT_BETA_W)
            _Print_Beta_W_Line(m, s, index);
        if (flags & MATERIAL_PRINT_E)
            _Print_E_Line(m, s, index);
        if (flags & MATERIAL_PRINT_ALPHA_T)
            Print_List_Text(s, "%sTemperaturausdehnungskoeffizient " G_ALPHA "╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n",
                            LINE_LEAD, index, m->alpha_T, MULTIPLY_SIGN);
        Set_Paragraph_Indent(indent);
    }
    if (!m->user_values) {
        const int g = m->kind == MATERIAL_KIND_STEEL ? Steel_Grade_In_Use(m) : m->grade_index;
        if (g >= 26 && g <= 30)
            Print_List_Text(s, "%sEdelstahl: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n",
                            LINE_LEAD, Warning_Mark_Markup());
        else if (g >= 35 && g <= 47)
            Print_List_Text(s, "%sFlacherzeugnis: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n",
                            LINE_LEAD, Warning_Mark_Markup());
    }
    _Print_Grade_Not_Offered(m, s);
}

void Print_Steel_Material(const SteelMaterial* m, PrintStream* s, int flags, int parameter_line, const char* index)
{
    if (m && s)
        Print_Material_Lines(m, s, flags, parameter_line, index);
}

void Print_Steel_Material_Short(const SteelMaterial* m, PrintStream* s, int flags, int parameter_line,
                                const char* index)
{
    if (!m || !s)
        return;
    if (m->kind == MATERIAL_KIND_ALUMINIUM) {
        Print_Material_Lines(m, s, flags, parameter_line, index);
        return;
    }
    if (!index)
        index = "";
    char designation[MATERIAL_DESIGNATION_LENGTH + 1];
    _Trimmed_Designation(m, designation);
    int long_designation = strlen(designation) > 1;
    const int g = m->kind == MATERIAL_KIND_STEEL ? Steel_Grade_In_Use(m) : m->grade_index;
    if (m->user_values) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (long_designation)
            Print_List_Text(s, "%s, ", designation);
        Print_List_Text(s, "Stahlparameter:\n");
    } else {
        Print_List_Text(s, "%sStahlgüte %s", LINE_LEAD, Get_Steel_Grade_Name(0, (unsigned)g));
        if (long_designation)
            Print_List_Text(s, "  (%s)", designation);
        if (g >= 26 && g <= 30)
            Print_List_Text(s, ", Edelstahl");
        else if (g >= 31 && g <= 34)
            Print_List_Text(s, ", hochfester Stahl");
        else if (g >= 35 && g <= 47)
            Print_List_Text(s, ", Flacherzeugnis");
        if (!parameter_line) {
            Print_List_Text(s, "\n");
            _Print_Grade_Not_Offered(m, s);
            return;
        }
        Print_List_Text(s, ", Rechenparameter:");
        Print_List_Text(s, "\n");
    }
    double indent = Get_Paragraph_Indent();
    Set_Paragraph_Indent(indent + 0.3);
    if (m->kind == MATERIAL_KIND_STEEL && g >= 26 && g <= 30) {
        unsigned ug = (unsigned)g;
        int uv = m->user_values;
        Print_List_Text(s, "%schar. Streckgrenze f╬\\y%s,t" G_LE "40mm╬r = %.1lf N/mm²,  ", LINE_LEAD, index,
                        Get_Grade_Fy(uv, ug, m->f_y1, 40.0));
        Print_List_Text(s, "f╬\\y%s,t" G_LE "80mm╬r = %.1lf N/mm²,  ", index, Get_Grade_Fy(uv, ug, m->f_y2, 80.0));
        Print_List_Text(s, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n", index, Get_Grade_Fy(uv, ug, m->f_y3, 81.0));
        Print_List_Text(s, "%schar. Zugfestigkeit f╬\\u%s,t" G_LE "40mm╬r = %.1lf N/mm²,  ", LINE_LEAD, index,
                        Get_Grade_Fu(uv, ug, m->f_u1, 40.0));
        Print_List_Text(s, "f╬\\u%s,t" G_LE "80mm╬r = %.1lf N/mm²,  ", index, Get_Grade_Fu(uv, ug, m->f_u2, 80.0));
        Print_List_Text(s, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n", index, Get_Grade_Fu(uv, ug, m->f_u3, 81.0));
    } else {
        _Print_Strength_Lines(m, s, index);
    }
    if (flags & MATERIAL_PRINT_BETA_W)
        _Print_Beta_W_Line(m, s, index);
    if (flags & MATERIAL_PRINT_E)
        _Print_E_Line(m, s, index);
    Set_Paragraph_Indent(indent);
    _Print_Grade_Not_Offered(m, s);
}

void Print_Concrete_Line(const SteelMaterial* m, PrintStream* s, int parameter_line)
{
    if (!m || !s)
        return;
    char designation[MATERIAL_DESIGNATION_LENGTH + 1];
    memcpy(designation, m->designation, MATERIAL_DESIGNATION_LENGTH);
    designation[MATERIAL_DESIGNATION_LENGTH] = 0;
    /* the class name without any blanks */
    char* w = designation;
    for (const char* r = designation; *r; r++)
        if (*r != ' ')
            *w++ = *r;
    *w = 0;
    if (strlen(designation) > 1) {
        Print_List_Text(s, "%s", designation);
        if (m->user_values) {
            Print_List_Text(s, ", ");
            Print_List_Text(s, "Betonparameter:");
        } else if (!parameter_line) {
            return;                     /* the caller completes the line */
        } else {
            Print_List_Text(s, ", Rechenparameter:");
        }
    } else {
        if (m->user_values)
            Print_List_Text(s, "Betonparameter:");
        else if (!parameter_line)
            return;
        else
            Print_List_Text(s, ", Rechenparameter:");
    }
    Print_List_Text(s, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²", m->f_y);
    Print_List_Text(s, "\n");
}

void Print_Concrete_Material(const SteelMaterial* m, PrintStream* s, int parameter_line)
{
    if (m && s)
        Print_Concrete_Line(m, s, parameter_line);
}

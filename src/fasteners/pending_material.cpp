/* TEMPORARY stand-in of the materials until the owner's version is on main:
   only the grades and rules the fastener and weld tests need. */
#include "fasteners/pending_material.h"

#include <cmath>
#include <cstring>

// Holds a table of steel grades and the functions that fill, check, copy, compare, store and print
// a material and the plate that contains one. Check_Steel_Material turns a grade's row, or the
// user's own values, into the strengths in use for one thickness; after Init_Steel_Material these
// are zero until a check or a read sets them. A plate's file block is a version and three sizes
// followed by the material's block, so each reader has to follow its writer's order. In a row, the
// values ending in 1 apply below 40.001 mm and those ending in 2 from there on.
struct _PendingGrade { const char* name; double fy1, fy2, fu1, fu2, beta_w; };
// The row number is the grade_index that goes into files, so a row inserted in the middle changes
// the meaning of stored data. The bound 8 and the special rows 6 and 7 below depend on this order
// too.
static const _PendingGrade _GRADES[] = {
    { "S235", 235, 215, 360, 360, 0.8 },
    { "S275", 275, 255, 430, 410, 0.85 },
    { "S355", 355, 335, 490, 470, 0.9 },
    { "S450", 440, 410, 550, 550, 1.0 },
    { "S275 N/NL", 275, 255, 390, 370, 0.85 },
    { "S355 N/NL", 355, 335, 490, 470, 0.9 },
    { "S420 N/NL", 420, 390, 520, 520, 1.0 },
    { "S460 N/NL", 460, 430, 540, 540, 1.0 },
};

int Init_Steel_Material(SteelMaterial* m)
{
    if (!m)
        return 0;
    memset(m, 0, sizeof *m);
    // 25 blanks leave the last of the 26 bytes at the zero set by memset, so the text stays
    // terminated.
    memset(m->designation, ' ', 25);
    // G follows from E / (2 (1 + nu)) = 210000 / 2.6, about 80769.
    m->E = 210000; m->beta_w = 0.8; m->alpha_T = 1.2; m->nu = 0.3; m->G = 210000 / 2.6;
    return 0;
}

int Check_Steel_Material(SteelMaterial* m, double t, PrintStream*, int, const char*)
{
    if (!m)
        return 0;
    if (m->user_values) {
        // The extra 0.001 keeps 40 mm with rounding noise in the first range: a grade with 355 and
        // 335 gives 355 at 40 mm and 335 at 41 mm.
        m->f_y = t < 40.001 ? m->f_y1 : m->f_y2;
        m->f_u = t < 40.001 ? m->f_u1 : m->f_u2;
        return m->f_y < 1 ? 1 : 0;
    }
    if (m->grade_index >= 0 && m->grade_index < 8) {
        const _PendingGrade& g = _GRADES[m->grade_index];
        m->f_y = t < 40.001 ? g.fy1 : g.fy2;
        m->f_u = t < 40.001 ? g.fu1 : g.fu2;
        // The table has two ranges, so the third pair repeats the second.
        m->f_y1 = g.fy1; m->f_u1 = g.fu1; m->f_y2 = g.fy2; m->f_u2 = g.fu2; m->f_y3 = g.fy2; m->f_u3 = g.fu2;
        m->beta_w = g.beta_w;
        const NadEc3Params* p = Get_NAD_EC3_Params();
        // Rows 6 and 7 hold 1.0 in the table. The flag lowers beta_w, and since beta_w is a
        // divisor of the weld strength, 0.88 raises that strength by about 14 %.
        if (p && p->na_de_flag && m->grade_index == 6)
            m->beta_w = 0.88;
        if (p && p->na_de_flag && m->grade_index == 7)
            m->beta_w = 0.85;
    }
    m->equivalent_grade = m->grade_index;
    return 0;
}

void Copy_Steel_Material(const SteelMaterial* source, SteelMaterial* destination)
{
    if (!destination)
        return;
    // Defaults come first, so a null source leaves a fresh material and not the old content.
    Init_Steel_Material(destination);
    if (source)
        *destination = *source;
}

int Compare_Steel_Material(const SteelMaterial* a, const SteelMaterial* b)
{
    if (!a || !b)
        return 0;
    // Compares the strengths in use, so both materials should have been checked for their
    // thickness before. E, G and beta_w do not count.
    return a->user_values == b->user_values && a->grade_index == b->grade_index
        && fabs(a->f_y - b->f_y) <= 0.01 && fabs(a->f_u - b->f_u) <= 0.01;
}

int Write_Steel_Material(FILE* file, SteelMaterial* m)
{
    if (!file || !m)
        return 1;
    // The leading 3 is the version Read_Steel_Material insists on. The designation, nu and alpha_T
    // are not stored.
    return fprintf(file, " 3\n %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n",
                   m->grade_index, m->user_values, m->beta_w, m->f_y1, m->f_u1, m->f_y2, m->f_u2, m->f_y3,
                   m->f_u3, m->f_y, m->f_u, m->E, m->G) < 0;
}

int Read_Steel_Material(FILE* file, SteelMaterial* m)
{
    int version;
    if (!file || !m || fscanf(file, "%d", &version) != 1 || version != 3)
        return 1;
    // Values are scanned straight into m, so a block that breaks off leaves it partly overwritten.
    // Members outside the block keep what they held, which is why m should be initialised first.
    if (fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &m->grade_index, &m->user_values, &m->beta_w,
               &m->f_y1, &m->f_u1, &m->f_y2, &m->f_u2, &m->f_y3, &m->f_u3, &m->f_y, &m->f_u, &m->E, &m->G) != 13)
        return 1;
    return 0;
}

void Print_Steel_Material(const SteelMaterial* m, PrintStream* stream, int, int, const char*)
{
    if (m && stream)
        Print_List_Text(stream, "%sStahlg\x81te %s\n", LINE_LEAD, Get_Steel_Grade_Name(m->user_values, m->grade_index));
}

int Init_Steel_Plate(SteelPlate* p)
{
    if (!p)
        return 0;
    Init_Steel_Material(&p->material);
    p->t = p->b = p->l = 0;
    return 0;
}

int Check_Steel_Plate(SteelPlate* p, PrintStream* stream, int, int mask, const char* label)
{
    if (!p)
        return 0;
    int result = 0;
    if ((mask & 0x40) && p->t < 0.1) {
        Print_List_Text(stream, "%s%sBlechdicke t = %.1lf mm < %.0lf mm  %s\n", LINE_LEAD, label ? label : "", p->t, 0.1,
                        Not_Ok_Markup());
        result = 1;
    }
    // The material check comes first in the condition because it must run whatever the mask says:
    // it sets f_y and f_u. Bit 0x1 only decides whether its failure counts.
    if (Check_Steel_Material(&p->material, p->t, stream, 0, label) && (mask & 0x1))
        result = 1;
    return result;
}

int Write_Steel_Plate(FILE* file, SteelPlate* p)
{
    if (!file || !p || fprintf(file, " 0\n %lf %lf %lf\n", p->t, p->b, p->l) < 0)
        return 1;
    return Write_Steel_Material(file, &p->material);
}

int Read_Steel_Plate(FILE* file, SteelPlate* p)
{
    int version;
    if (!file || !p || fscanf(file, "%d", &version) != 1 || fscanf(file, "%lf%lf%lf", &p->t, &p->b, &p->l) != 3)
        return 1;
    return Read_Steel_Material(file, &p->material);
}

void Copy_Steel_Plate(const SteelPlate* source, SteelPlate* destination)
{
    if (!destination)
        return;
    Init_Steel_Plate(destination);
    if (source)
        *destination = *source;
}

const char* Get_Steel_Grade_Name(int user_values, int grade_index)
{
    // The one static buffer is overwritten by the next call, so a caller that needs two names must
    // copy the first.
    static char text[20];
    text[0] = 0;
    if (!user_values && grade_index >= 0 && grade_index < 8)
        snprintf(text, sizeof text, "%s", _GRADES[grade_index].name);
    return text;
}

double Get_Grade_Fracture_Elongation(int user_values, int grade_index, int variant)
{
    static const double STAINLESS[] = { 450, 450, 400, 200, 250 };
    if (!user_values && grade_index >= 26 && grade_index <= 30)
        return STAINLESS[grade_index - 26];
    return variant ? 120 : 150;
}

int Is_Grade_S235(int g) { return g == 0 || g == 12 || g == 15 || g == 44; }
int Is_Grade_S355(int g) { return g == 2 || g == 5 || g == 9 || g == 13 || g == 17 || g == 19 || g == 23 || g == 36 || g == 46; }
// The bound just under 460 lets a value of 460 with rounding noise count; 440 does not.
int Is_High_Strength_Steel(double f_y) { return f_y > 459.999; }

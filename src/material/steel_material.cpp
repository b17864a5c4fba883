/* Steel material record: initialisation, copies, comparison and the check
   that derives the strengths for the thickness, E, β_w (with the German
   national rules), G, ν, α_T and the nearest standard grade. */
#include <cstddef>
#include <cstdio>

#include "base/edition.h"
#include "kwvlib/strhelp.h"
#include "material/steel_material.h"
#include "material/alguete.h"
#include "material/steel_grades.h"
#include "material/stguete.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"
#include "platform/vodudiredu.h"

#include <cmath>
#include <cstring>

static const double G_OVER_E = 0.3846153846153846;     /* 1 / (2 (1 + ν)), ν = 0.3 */

int Init_Steel_Material(SteelMaterial* m)
{
    if (!m)
        return 0;
    memset(m, 0, sizeof *m);
    m->kind = MATERIAL_KIND_STEEL;
    memset(m->designation, ' ', MATERIAL_DESIGNATION_LENGTH);
    m->designation[MATERIAL_DESIGNATION_LENGTH] = 0;
    m->E = 210000.0;
    m->beta_w = 0.8;
    m->alpha_T = 1.2;
    m->nu = 0.3;
    m->G = 210000.0 / 2.6;
    return 0;
}

int Set_Default_Steel_Material(SteelMaterial* m)
{
    if (!m)
        return 0;
    Init_Steel_Material(m);
    m->grade_index = 0;
    return Check_Steel_Material(m, 0.0, nullptr, 0, nullptr);
}

void Copy_Steel_Material(const SteelMaterial* src, SteelMaterial* dst)
{
    if (!dst)
        return;
    Init_Steel_Material(dst);
    if (src && src != dst)
        *dst = *src;
}

void Follow_Steel_Material(const SteelMaterial* leader, SteelMaterial* follower)
{
    if (!follower)
        return;
    const int stored_class = follower->buckling_class;
    Copy_Steel_Material(leader, follower);
    if (follower->kind != MATERIAL_KIND_ALUMINIUM)
        follower->buckling_class = stored_class;
}

void Copy_Steel_Material_For_Thickness(const SteelMaterial* src, SteelMaterial* dst, double t)
{
    if (!dst)
        return;
    Copy_Steel_Material(src, dst);
    if (!src)
        return;
    if (t < 40.001) {
        dst->f_y = dst->f_y1;
        dst->f_u = dst->f_u1;
    } else if (t < 80.001) {
        dst->f_y = dst->f_y2;
        dst->f_u = dst->f_u2;
    } else {
        dst->f_y = dst->f_y3;
        dst->f_u = dst->f_u3;
    }
}

/* The designation is kept blank-padded (or cut) to 25 characters. */
static void _Pad_Designation(SteelMaterial* m)
{
    m->designation[MATERIAL_DESIGNATION_LENGTH] = 0;
    Pad_Blanks(m->designation, sizeof m->designation);
}

static int _Near(double a, double b)
{
    return fabs(a - b) <= 0.01;
}

int Compare_Steel_Material(const SteelMaterial* a, const SteelMaterial* b)
{
    if (!a || !b)
        return 0;
    if (a->user_values != b->user_values || a->grade_index != b->grade_index ||
        a->buckling_class != b->buckling_class || a->kind != b->kind)
        return 0;
    if (!_Near(a->f_y, b->f_y) || !_Near(a->f_u, b->f_u) || !_Near(a->nu, b->nu) ||
        !_Near(a->G, b->G) || !_Near(a->alpha_T, b->alpha_T))
        return 0;
    if (a->user_values &&
        (!_Near(a->f_y1, b->f_y1) || !_Near(a->f_u1, b->f_u1) || !_Near(a->f_y2, b->f_y2) ||
         !_Near(a->f_u2, b->f_u2) || !_Near(a->f_y3, b->f_y3) || !_Near(a->f_u3, b->f_u3) ||
         !_Near(a->E, b->E) || !_Near(a->beta_w, b->beta_w)))
        return 0;
    return 1;
}

/* ---- the check ------------------------------------------------------ */

/* Where the check notes an error: the material's place in the component's
   record and the value's place in the material. */
struct MaterialNotes {
    PrintStream* s;
    int msg;
    const char* label;
    long field;                 /* the material's place, NO_FIELD: noted nowhere */
};

static long _Member(const MaterialNotes* n, size_t member)
{
    return n->field == NO_FIELD ? NO_FIELD : n->field + (long)member;
}

/* The stored strengths of the band a thickness reads (band 0: the record
   names no band, its first is shown). */
static size_t _Band_Fy(int band)
{
    return band == 2 ? offsetof(SteelMaterial, f_y2) : band == 3 ? offsetof(SteelMaterial, f_y3)
                                                                 : offsetof(SteelMaterial, f_y1);
}

static size_t _Band_Fu(int band)
{
    return band == 2 ? offsetof(SteelMaterial, f_u2) : band == 3 ? offsetof(SteelMaterial, f_u3)
                                                                 : offsetof(SteelMaterial, f_u1);
}

static void _Yield_Error(const SteelMaterial* m, const MaterialNotes* n, int band)
{
    Input_Error(n->s, n->msg, _Member(n, _Band_Fy(band)), n->label, "Streckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²",
                m->f_y, 1.0);
}

static void _Tensile_Error(const SteelMaterial* m, const MaterialNotes* n, int band)
{
    Input_Error(n->s, n->msg, _Member(n, _Band_Fu(band)), n->label,
                "Zugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²", m->f_u, m->f_y);
}

static void _Modulus_Error(const SteelMaterial* m, const MaterialNotes* n)
{
    Input_Error(n->s, n->msg, _Member(n, offsetof(SteelMaterial, E)), n->label, "E-Modul E = %.1lf N/mm² < %.1lf N/mm²",
                m->E, 1.0);
}

static void _Proof_Error(const SteelMaterial* m, const MaterialNotes* n)
{
    Input_Error(n->s, n->msg, _Member(n, offsetof(SteelMaterial, f_y1)), n->label,
                "0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²", m->f_y, 1.0);
}

static void _Proof_Tensile_Error(const SteelMaterial* m, const MaterialNotes* n)
{
    Input_Error(n->s, n->msg, _Member(n, offsetof(SteelMaterial, f_u1)), n->label,
                "Zugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²", m->f_u, m->f_y);
}

/* Index of the candidate nearest to f; earlier candidates win ties. */
static int _Nearest(double f, const double* candidates, int n)
{
    int best = 0;
    for (int i = 1; i < n; i++)
        if (fabs(candidates[i] - f) < fabs(candidates[best] - f))
            best = i;
    return best;
}

/* The standard grade nearest to the user's f_y in use. */
static int _Equivalent_Grade(const SteelMaterial* m, double t80)
{
    int grade = m->grade_index;
    double candidates[STEEL_GRADE_COUNT];
    if (grade <= 25) {
        int band1 = t80 < 40.001;
        for (int k = 0; k <= 25; k++) {
            const SteelGradeRow& row =
                (ACTIVE_EDITION == EDITION_2025 && k <= 14) ? STEEL_GRADES_2025[k] : STEEL_GRADES[k];
            candidates[k] = band1 ? row.f_y1 : row.f_y2;
        }
        return _Nearest(m->f_y, candidates, 26);
    }
    if (grade <= 30) {
        if (t80 >= 40.001)
            return 26;
        static const double STAINLESS_FY[5] = { 210, 220, 200, 240, 450 };
        return 26 + _Nearest(m->f_y, STAINLESS_FY, 5);
    }
    if (grade <= 34) {
        for (int k = 31; k <= 34; k++)
            candidates[k - 31] = Get_Grade_Fy(0, (unsigned)k, 0.0, t80);
        return 31 + _Nearest(m->f_y, candidates, 4);
    }
    if (grade <= 47) {
        for (int k = 35; k <= 47; k++)
            candidates[k - 35] = Get_Grade_Fy(0, (unsigned)k, 0.0, t80);
        return 35 + _Nearest(m->f_y, candidates, 13);
    }
    return m->equivalent_grade;
}

/* User values of steel: the band for the thickness, then the rules. */
static int _Check_User_Steel(SteelMaterial* m, double t, double t80, const MaterialNotes* notes)
{
    int result = 0;
    int grade = m->grade_index;
    int band = 0;
    /* an index beyond the table names no product: the user's bands are read
       as those of structural steel (f_y in use would otherwise be what the
       record held before, 0 after reading the file) */
    if (grade <= 25 || grade > 47 || (grade >= FIRST_HIGH_STRENGTH_GRADE && grade <= 34))
        band = t < 40.001 ? 1 : t < 80.001 ? 2 : 3;
    else if (grade <= 30)
        band = 1;                       /* stainless: one band for every thickness */
    else if (grade <= 47)
        band = t < 8.001 ? 1 : t < 20.001 ? 2 : 3;
    if (band == 1) {
        m->f_y = m->f_y1;
        m->f_u = m->f_u1;
    } else if (band == 2) {
        m->f_y = m->f_y2;
        m->f_u = m->f_u2;
    } else if (band == 3) {
        m->f_y = m->f_y3;
        m->f_u = m->f_u3;
    }
    if (m->f_y < 1.0) {
        _Yield_Error(m, notes, band);
        result = 1;
    }
    if (m->f_u < m->f_y - 0.001) {
        _Tensile_Error(m, notes, band);
        result = 1;
    } else if (m->f_u < m->f_y) {
        m->f_u = m->f_y;
    }
    m->equivalent_grade = _Equivalent_Grade(m, t80);
    return result;
}

int Steel_Grade_In_Use(const SteelMaterial* m)
{
    if (!m)
        return 0;
    /* the 2010 edition knows the structural grades only */
    if (m->kind == MATERIAL_KIND_STEEL && !m->user_values && ACTIVE_EDITION == EDITION_2010 &&
        m->grade_index >= FIRST_STAINLESS_GRADE)
        return 0;
    /* a standard grade beyond the table is computed as S235, which the
       list says; the table's rows would be read past its end */
    if (m->kind == MATERIAL_KIND_STEEL && !m->user_values && m->grade_index >= STEEL_GRADE_COUNT)
        return 0;
    return m->grade_index;
}

const char* Steel_Grade_Stored_Name(const SteelMaterial* m, char* text, int size)
{
    if (!text || size <= 0)
        return "";
    if (m && m->grade_index >= 0 && m->grade_index < STEEL_GRADE_COUNT)
        snprintf(text, (size_t)size, "%s", Get_Steel_Grade_Name(0, (unsigned)m->grade_index));
    else
        snprintf(text, (size_t)size, "Nr. %d", m ? m->grade_index : 0);
    return text;
}

/* A grade index the kind's table lacks is an input error; the list line
   names the stored index and the rows the table has, the note stands
   under the grade. */
static void _Grade_Error(const SteelMaterial* m, const MaterialNotes* n, int last)
{
    /* no box: the page shows the stored grade under its own field */
    Input_Error(n->s, 0, _Member(n, offsetof(SteelMaterial, grade_index)), n->label,
                "Stahlgüte = %d ist hier nicht vorgesehen (zulässig: 0 bis %d)", m->grade_index, last);
}

static int _Check_Standard_Steel(SteelMaterial* m, double t80, const MaterialNotes* notes)
{
    int result = 0;
    const NadEc3Params* ec3 = Get_NAD_EC3_Params();
    /* A grade the edition does not offer is computed as "S235"; the record
       keeps the user's grade for the edition that offers it, and the print
       lines say so. A negative index is an input error, named in the list,
       and takes the values of "S235"; the record keeps it. */
    if (m->grade_index < 0) {
        _Grade_Error(m, notes, STEEL_GRADE_COUNT - 1);
        result = 1;
    }
    const int grade = m->grade_index < 0 ? 0 : Steel_Grade_In_Use(m);
    unsigned g = (unsigned)grade;
    m->f_y = Get_Grade_Fy(0, g, m->f_y, t80);
    m->f_u = Get_Grade_Fu(0, g, m->f_u, t80);
    m->f_y1 = Get_Grade_Fy(0, g, m->f_y1, 1.0);
    m->f_u1 = Get_Grade_Fu(0, g, m->f_u1, 1.0);
    m->f_y2 = Get_Grade_Fy(0, g, m->f_y2, 41.0);
    m->f_u2 = Get_Grade_Fu(0, g, m->f_u2, 41.0);
    m->f_y3 = Get_Grade_Fy(0, g, m->f_y3, 81.0);
    m->f_u3 = Get_Grade_Fu(0, g, m->f_u3, 81.0);
    if (g < STEEL_GRADE_COUNT) {
        m->beta_w = (ACTIVE_EDITION == EDITION_2025 && g <= 14) ? STEEL_GRADES_2025[g].beta_w
                                                                : STEEL_GRADES[g].beta_w;
        m->E = Get_Grade_E(g);
    }
    m->alpha_T = 1.2;
    /* German national annex to EN 1993-1-8: β_w 0.88 for S420 and 0.85 for
       S460, under either edition */
    if (ec3 && ec3->na_de_flag) {
        if (Is_Grade_S420(grade))
            m->beta_w = 0.88;
        else if (Is_Grade_S460(grade))
            m->beta_w = 0.85;
    }
    m->equivalent_grade = grade;
    return result;
}

static int _Check_Library_Steel(SteelMaterial* m, double t80, const MaterialNotes* notes)
{
    int result = 0;
    int grade = m->grade_index;
    if ((unsigned)grade > 11) {
        _Grade_Error(m, notes, 11);
        grade = 0;                      /* an input error: the first row's values, the record keeps its index */
        result = 1;
    } else if (grade == 3 || grade == 7 || grade == 11) {
        grade -= 1;                     /* the library has no S450 or M/ML column of its own */
    }
    int id = Get_Library_Grade_Id((unsigned)grade) & 0xFFFF;    /* table 0 */
    const LibraryGrade* entry = Get_Library_Grade(id);
    m->f_y = Get_Library_Grade_Fy(id, t80);
    m->f_y1 = Get_Library_Grade_Fy(id, 1.0);
    m->f_y2 = Get_Library_Grade_Fy(id, 41.0);
    m->f_y3 = Get_Library_Grade_Fy(id, 81.0);
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = entry->f_u;
    m->beta_w = entry->weld_factor;
    m->E = 210000.0;
    m->alpha_T = 1.2;
    m->equivalent_grade = grade;
    return result;
}

static void _Check_Aluminium_Table(SteelMaterial* m)
{
    double f_o = Get_Aluminium_Fo(m->grade_index);
    double f_u = Get_Aluminium_Fu(m->grade_index);
    m->f_y = m->f_y1 = m->f_y2 = m->f_y3 = f_o;
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = f_u;
    m->buckling_class = Is_Aluminium_Buckling_Class_B(m->grade_index);
    m->E = 70000.0;
    m->alpha_T = 2.3;
    m->equivalent_grade = m->grade_index;
}

static int _Check_User_Aluminium(SteelMaterial* m, const MaterialNotes* notes)
{
    int result = 0;
    m->f_y = m->f_y1;
    m->f_u = m->f_u1;
    if (m->f_y < 1.0) {
        _Proof_Error(m, notes);
        result = 1;
    } else if (m->f_u < m->f_y - 1.0) {
        _Proof_Tensile_Error(m, notes);
        result = 1;
    } else if (m->f_u < m->f_y) {
        m->f_u = m->f_y;
    }
    m->equivalent_grade = 0;
    return result;
}

int Check_Steel_Material(SteelMaterial* m, double t, PrintStream* stream, int message_flag, const char* label,
                         long field)
{
    if (!m)
        return 0;
    double t80 = t < 80.0 ? t : 80.0;   /* EN 1993-1-1 Table 3.1 ends at 80 mm */
    const MaterialNotes notes = {stream, message_flag, label ? label : "", field};
    int result = 0;

    if (m->user_values && m->kind == MATERIAL_KIND_ALUMINIUM)
        result = _Check_User_Aluminium(m, &notes);
    else if (m->user_values)
        result = _Check_User_Steel(m, t, t80, &notes);
    else if (m->kind == MATERIAL_KIND_STEEL)
        result = _Check_Standard_Steel(m, t80, &notes);
    else if (m->kind == MATERIAL_KIND_LIBRARY)
        result = _Check_Library_Steel(m, t80, &notes);
    else if (m->kind == MATERIAL_KIND_ALUMINIUM)
        _Check_Aluminium_Table(m);
    else {
        m->equivalent_grade = m->grade_index;
        _Pad_Designation(m);
        return 0;
    }

    if (m->E < 1.0) {
        _Modulus_Error(m, &notes);
        result = 1;
    }
    if (m->kind == MATERIAL_KIND_STEEL || m->kind == MATERIAL_KIND_LIBRARY ||
        m->kind == MATERIAL_KIND_ALUMINIUM) {
        m->G = m->E * G_OVER_E;
        m->nu = 0.3;
    }
    _Pad_Designation(m);
    return result;
}

int Check_Stored_Steel_Material(SteelMaterial* m, double t, PrintStream* stream, int message_flag, const char* label,
                                long field)
{
    if (!m)
        return 0;
    SteelMaterial w = *m;
    const int result = Check_Steel_Material(&w, t, stream, message_flag, label, field);
    m->f_y = w.f_y;
    m->f_u = w.f_u;
    m->equivalent_grade = w.equivalent_grade;
    _Pad_Designation(m);
    return result;
}

/* EN 1993-1-8 Table 4.1 gives β_w by the steel, that is by its tensile
   strength: the structural grade (0-25, with the edition's values and the
   German annex's S420/S460 rule, as a listed grade computes) whose f_u at
   the thickness is nearest to the user's, the first on a tie. */
int User_Steel_Table_Grade(const SteelMaterial* material, double t)
{
    if (!material || !material->user_values || material->kind == MATERIAL_KIND_ALUMINIUM ||
        material->grade_index < 0 || material->grade_index >= FIRST_STAINLESS_GRADE)
        return -1;
    SteelMaterial user = *material;
    Check_Steel_Material(&user, t, nullptr, 0, "");
    int best = -1;
    double best_distance = 0.0;
    for (int k = 0; k < FIRST_STAINLESS_GRADE; k++) {
        SteelMaterial row;
        Init_Steel_Material(&row);
        row.grade_index = k;
        Check_Steel_Material(&row, t, nullptr, 0, "");
        const double distance = std::fabs(row.f_u - user.f_u);
        if (best < 0 || distance < best_distance) {
            best = k;
            best_distance = distance;
        }
    }
    return best;
}

int Check_User_Steel_Beta_W(const SteelMaterial* material, double t, PrintStream* s, int msgbox, const char* label,
                            long field)
{
    const int grade = User_Steel_Table_Grade(material, t);
    if (grade < 0)
        return 0;
    SteelMaterial user = *material, row;
    Check_Steel_Material(&user, t, nullptr, 0, "");
    Init_Steel_Material(&row);
    row.grade_index = grade;
    Check_Steel_Material(&row, t, nullptr, 0, "");
    if (std::fabs(row.beta_w - user.beta_w) < 0.005)
        return 0;
    return Input_Condition(s, msgbox, field == NO_FIELD ? NO_FIELD : field + (long)offsetof(SteelMaterial, beta_w),
                           label ? label : "",
                           "Korrelationsbeiwert " G_BETA "╬\\w╬r = %.2lf der Vorgabe, f╬\\u╬r = %.1lf N/mm² "
                           "entspricht %s mit " G_BETA "╬\\w╬r = %.2lf",
                           user.beta_w, user.f_u, Get_Steel_Grade_Name(0, (unsigned)grade), row.beta_w);
}

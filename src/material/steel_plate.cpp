/* Steel plate: initialisation, the input check with its selection mask,
   copy, comparison, file block and print line. */
#include "kwvlib/blockver.h"
#include "material/steel_plate.h"
#include "kwvlib/kwvscan.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"
#include "platform/vodudiredu.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

static const int PLATE_BLOCK_VERSION = 0;

int Init_Steel_Plate(SteelPlate* p)
{
    if (!p)
        return 0;
    Init_Steel_Material(&p->material);
    p->t = p->b = p->l = 0.0;
    return 0;
}

/* A size below PLATE_MIN_SIZE: "<label><what> <symbol> = <value> mm, > 0
   erforderlich" at 0 and below, "..., mindestens 0.1 mm erforderlich"
   above 0 (the value as the file stores it, to six decimals: 0.0999,
   not 0.1), with the error mark, noted under the size's
   field. */
static void _Plate_Error(PrintStream* s, int msg, const char* label, const char* what, const char* symbol,
                         double value, long field)
{
    char lead[160];
    snprintf(lead, sizeof lead, "%s%s ", label, what);
    if (!(value > 0.0)) {
        Input_Error(s, msg, field, lead, "%s = %.1lf mm, > 0 erforderlich", symbol, value);
        return;
    }
    char shown[32];
    for (int decimals = 1; decimals <= 6; decimals++) {
        snprintf(shown, sizeof shown, "%.*lf", decimals, value);
        if (strtod(shown, nullptr) == value)
            break;
    }
    Input_Error(s, msg, field, lead, "%s = %s mm, mindestens %.1lf mm erforderlich", symbol, shown, PLATE_MIN_SIZE);
}

int Steel_Plate_Sizes_Refused(const SteelPlate* p, int mask)
{
    if (!p)
        return 0;
    int refused = 0;
    if ((mask & PLATE_THICKNESS) && p->t < PLATE_MIN_SIZE)
        refused |= PLATE_THICKNESS;
    if (mask & PLATE_CIRCULAR) {
        /* a round plate is given by its diameter b; its length is not read */
        if ((mask & (PLATE_LENGTH | PLATE_WIDTH)) && p->b < PLATE_MIN_SIZE)
            refused |= PLATE_WIDTH;
    } else {
        if ((mask & PLATE_LENGTH) && p->l < PLATE_MIN_SIZE)
            refused |= PLATE_LENGTH;
        if ((mask & PLATE_WIDTH) && p->b < PLATE_MIN_SIZE)
            refused |= PLATE_WIDTH;
    }
    return refused;
}

/* The place of a size in the component's record, from the plate's. */
static long _Size_Field(long plate, size_t offset)
{
    return plate == NO_FIELD ? NO_FIELD : plate + (long)offset;
}

int Check_Steel_Plate(SteelPlate* p, PrintStream* s, int message_flag, int mask, const char* label, long field)
{
    if (!p)
        return 0;
    const char* lbl = label ? label : "";
    const int refused = Steel_Plate_Sizes_Refused(p, mask);
    const long t = _Size_Field(field, offsetof(SteelPlate, t)), b = _Size_Field(field, offsetof(SteelPlate, b)),
               l = _Size_Field(field, offsetof(SteelPlate, l));
    if (refused & PLATE_THICKNESS)
        _Plate_Error(s, message_flag, lbl, "Blechdicke", "t", p->t, t);
    if ((refused & PLATE_WIDTH) && (mask & PLATE_CIRCULAR))
        _Plate_Error(s, message_flag, lbl, "Blechdurchmesser", G_DIAMETER, p->b, b);
    if (refused & PLATE_LENGTH)
        _Plate_Error(s, message_flag, lbl, "Blechlänge", "l", p->l, l);
    if ((refused & PLATE_WIDTH) && !(mask & PLATE_CIRCULAR))
        _Plate_Error(s, message_flag, lbl, "Blechbreite", "b", p->b, b);
    int result = refused != 0;
    if (mask & PLATE_MATERIAL) {
        if (Check_Steel_Material(&p->material, p->t, s, message_flag, lbl,
                                 _Size_Field(field, offsetof(SteelPlate, material))))
            result = 1;
    } else {
        /* the derived values are refreshed for the thickness all the same */
        Check_Steel_Material(&p->material, p->t, nullptr, 0, "");
    }
    return result;
}

void Copy_Steel_Plate(const SteelPlate* src, SteelPlate* dst)
{
    if (!dst || src == dst)
        return;
    Init_Steel_Plate(dst);
    if (!src)
        return;
    Copy_Steel_Material(&src->material, &dst->material);
    dst->t = src->t;
    dst->b = src->b;
    dst->l = src->l;
}

int Compare_Steel_Plate(const SteelPlate* a, const SteelPlate* b)
{
    if (!a || !b)
        return 0;
    if (fabs(a->t - b->t) > 0.01 || fabs(a->b - b->b) > 0.01 || fabs(a->l - b->l) > 0.01)
        return 0;
    return Compare_Steel_Material(&a->material, &b->material);
}

int Write_Steel_Plate(FILE* f, SteelPlate* p)
{
    if (!f || !p)
        return 1;
    if (fprintf(f, " %d\n", PLATE_BLOCK_VERSION) < 0 || fprintf(f, " %lf %lf %lf\n", p->t, p->b, p->l) < 0)
        return 1;
    return Write_Steel_Material(f, &p->material);
}

int Read_Steel_Plate(FILE* f, SteelPlate* p)
{
    if (!f || !p)
        return 1;
    int version = 0;
    if (Read_Values(f, "%d", &version) != 1)
        return 1;
    /* a block version below 0 was never written */
    if (version < 0 || !Check_Block_Version(version, PLATE_BLOCK_VERSION, 0))
        return 1;
    if (Read_Values(f, "%lf%lf%lf", &p->t, &p->b, &p->l) != 3)
        return 1;
    return Read_Steel_Material(f, &p->material) ? 1 : 0;
}

void Print_Steel_Plate(const SteelPlate* p, PrintStream* s, int mask, int parameter_line, const char* index)
{
    if (!p || !s || !mask)
        return;
    if (!index)
        index = "";
    const char* sep = "";
    Print_List_Text(s, "%s", LINE_LEAD);
    if (mask & PLATE_THICKNESS) {
        Print_List_Text(s, "%sDicke t╬\\%s╬r = %.1lf mm", sep, index, p->t);
        sep = ",  ";
    }
    if (mask & PLATE_CIRCULAR) {
        if (mask & (PLATE_LENGTH | PLATE_WIDTH)) {
            Print_List_Text(s, "%sDurchmesser " G_DIAMETER "╬\\%s╬r = %.1lf mm", sep, index, p->b);
            sep = ",  ";
        }
    } else {
        if (mask & PLATE_WIDTH) {
            Print_List_Text(s, "%sBreite b╬\\%s╬r = %.1lf mm", sep, index, p->b);
            sep = ",  ";
        }
        if (mask & PLATE_LENGTH) {
            Print_List_Text(s, "%sLänge l╬\\%s╬r = %.1lf mm", sep, index, p->l);
            sep = ",  ";
        }
    }
    if (mask & PLATE_MATERIAL) {
        if (parameter_line || p->material.user_values)
            Print_List_Text(s, "\n");
        else
            Print_List_Text(s, "%s", sep);
        Print_Material_Lines(&p->material, s, mask & (PLATE_BETA_W | PLATE_E), parameter_line, index);
        return;
    }
    if (mask & PLATE_CONCRETE) {
        if (parameter_line || p->material.user_values)
            Print_List_Text(s, "\n%s", LINE_LEAD);
        else
            Print_List_Text(s, "%s", sep);
        Print_List_Text(s, "Betongüte ");
        Print_Concrete_Line(&p->material, s, parameter_line);
        return;
    }
    Print_List_Text(s, "\n");
}

int Limit_Plate_Thickness(const SteelPlate* stored, SteelPlate* used, PrintStream* s, const char* label,
                          int message_flag, long field)
{
    if (!stored || !used)
        return 0;
    *used = *stored;
    if (stored->material.user_values)
        return 0;
    if (stored->t > PLATE_TABLE_THICKNESS + 0.1) {
        /* the grades' strengths end at 80 mm: beyond, only the user's own values */
        used->material.user_values = 1;
        return Input_Error(s, message_flag, _Size_Field(field, offsetof(SteelPlate, t)), label ? label : "",
                           "Blechdicke t = %.1lf mm > %.0lf mm -> Vorgabe der Stahlparameter notwendig", stored->t,
                           PLATE_TABLE_THICKNESS);
    }
    if (stored->t > PLATE_TABLE_THICKNESS)
        used->t = PLATE_TABLE_THICKNESS;
    return 0;
}

/* Standard steel grades: the table, the lookups by thickness and edition,
   the grade groups and names. */
#include "base/edition.h"
#include "material/steel_grades.h"
#include "material/stguete.h"
#include "stahl_ec3/verdict.h"

#include <cstdio>
#include <cstring>

/* name | f_y,1 | f_y,2 | f_u,1 | f_u,2 | β_w. Band 1: t < 40.001 mm
   (flat products 35-47: t < 8.001 mm). A 0 means no value for the band. */
const SteelGradeRow STEEL_GRADES[STEEL_GRADE_COUNT] = {
    /*  0 */ { "S235           ", 235, 215, 360, 360, 0.8 },
    /*  1 */ { "S275           ", 275, 255, 430, 410, 0.85 },
    /*  2 */ { "S355           ", 355, 335, 490, 470, 0.9 },
    /*  3 */ { "S450           ", 440, 410, 550, 550, 1.0 },
    /*  4 */ { "S275 N/NL      ", 275, 255, 390, 370, 0.85 },
    /*  5 */ { "S355 N/NL      ", 355, 335, 490, 470, 0.9 },
    /*  6 */ { "S420 N/NL      ", 420, 390, 520, 520, 1.0 },
    /*  7 */ { "S460 N/NL      ", 460, 430, 540, 540, 1.0 },
    /*  8 */ { "S275 M/ML      ", 275, 255, 370, 360, 0.85 },
    /*  9 */ { "S355 M/ML      ", 355, 335, 470, 450, 0.9 },
    /* 10 */ { "S420 M/ML      ", 420, 390, 520, 500, 1.0 },
    /* 11 */ { "S460 M/ML      ", 460, 430, 540, 530, 1.0 },
    /* 12 */ { "S235 W         ", 235, 215, 360, 340, 0.8 },
    /* 13 */ { "S355 W         ", 355, 335, 490, 490, 0.9 },
    /* 14 */ { "S460 Q/QL/QL1  ", 460, 440, 570, 550, 1.0 },
    /* 15 */ { "S235 H         ", 235, 215, 360, 340, 0.8 },
    /* 16 */ { "S275 H         ", 275, 255, 430, 410, 0.85 },
    /* 17 */ { "S355 H         ", 355, 335, 510, 490, 0.9 },
    /* 18 */ { "S275 NH/NLH    ", 275, 255, 390, 370, 0.85 },
    /* 19 */ { "S355 NH/NLH    ", 355, 335, 490, 470, 0.9 },
    /* 20 */ { "S420 NH/NLH    ", 420, 390, 540, 520, 1.0 },
    /* 21 */ { "S460 NH/NLH    ", 460, 430, 560, 550, 1.0 },
    /* 22 */ { "S275 MH/MLH    ", 275, 0, 360, 0, 0.85 },
    /* 23 */ { "S355 MH/MLH    ", 355, 0, 470, 0, 0.9 },
    /* 24 */ { "S420 MH/MLH    ", 420, 0, 500, 0, 1.0 },
    /* 25 */ { "S460 MH/MLH    ", 460, 0, 530, 0, 1.0 },
    /* 26 */ { "1.4301         ", 210, 0, 520, 0, 1.0 },
    /* 27 */ { "1.4401         ", 220, 0, 520, 0, 1.0 },
    /* 28 */ { "1.4571         ", 200, 0, 500, 0, 1.0 },
    /* 29 */ { "1.4003         ", 240, 0, 450, 0, 1.0 },
    /* 30 */ { "1.4462         ", 450, 0, 650, 0, 1.0 },
    /* 31 */ { "S500 Q/QL/QL1  ", 500, 450, 580, 580, 0.9 },
    /* 32 */ { "S550 Q/QL/QL1  ", 550, 500, 600, 600, 0.95 },
    /* 33 */ { "S620 Q/QL/QL1  ", 620, 560, 700, 660, 1.05 },
    /* 34 */ { "S690 Q/QL/QL1  ", 690, 630, 770, 710, 1.1 },
    /* 35 */ { "S315 MC        ", 315, 315, 390, 390, 0 },
    /* 36 */ { "S350 MC        ", 355, 355, 430, 430, 0 },
    /* 37 */ { "S420 MC        ", 420, 420, 480, 480, 0 },
    /* 38 */ { "S460 MC        ", 460, 460, 520, 520, 0 },
    /* 39 */ { "S500 MC        ", 500, 500, 550, 550, 0.9 },
    /* 40 */ { "S550 MC        ", 550, 550, 600, 600, 0.95 },
    /* 41 */ { "S600 MC        ", 600, 600, 650, 650, 1.05 },
    /* 42 */ { "S650 MC        ", 650, 630, 700, 700, 1.1 },
    /* 43 */ { "S700 MC        ", 700, 680, 750, 750, 1.1 },
    /* 44 */ { "S260 NC        ", 260, 260, 370, 370, 0 },
    /* 45 */ { "S315 NC        ", 315, 315, 430, 430, 0 },
    /* 46 */ { "S355 NC        ", 355, 355, 470, 470, 0 },
    /* 47 */ { "S420 NC        ", 420, 420, 530, 530, 0 },
};

/* EN 1993-1-8:2025 values of rows 0-14 (f_y,1 | f_y,2 | f_u,1 | f_u,2 | β_w). */
const SteelGradeRow STEEL_GRADES_2025[15] = {
    /*  0 */ { "S235           ", 235, 215, 360, 360, 0.8 },
    /*  1 */ { "S275           ", 275, 245, 390, 370, 0.85 },
    /*  2 */ { "S355           ", 355, 325, 490, 470, 0.9 },
    /*  3 */ { "S450           ", 440, 410, 550, 550, 1.05 },
    /*  4 */ { "S275 N/NL      ", 275, 245, 390, 370, 0.85 },
    /*  5 */ { "S355 N/NL      ", 355, 325, 490, 470, 0.9 },
    /*  6 */ { "S420 N/NL      ", 420, 390, 510, 490, 0.88 },
    /*  7 */ { "S460 N/NL      ", 460, 410, 540, 510, 0.85 },
    /*  8 */ { "S275 M/ML      ", 275, 245, 390, 370, 0.85 },
    /*  9 */ { "S355 M/ML      ", 355, 325, 490, 470, 0.9 },
    /* 10 */ { "S420 M/ML      ", 420, 390, 510, 490, 0.88 },
    /* 11 */ { "S460 M/ML      ", 460, 410, 540, 510, 0.85 },
    /* 12 */ { "S235 W         ", 235, 215, 360, 360, 0.8 },
    /* 13 */ { "S355 W         ", 355, 325, 490, 470, 0.9 },
    /* 14 */ { "S460 Q/QL/QL1  ", 460, 410, 540, 510, 0.85 },
};

/* E of the stainless rows 26-30 (EN 1993-1-4) and their fastener values. */
static const double STAINLESS_E[5]        = { 200000, 200000, 200000, 220000, 200000 };
static const double STAINLESS_FASTENER[5] = { 450, 450, 400, 200, 250 };

static const int LIBRARY_IDS[STEEL_GRADE_COUNT] = {
    5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13, 5, 7, 12,       /*  0-14 */
    5, 6, 7, 6, 7, 33, 12, 6, 7, 33, 12,                        /* 15-25 */
    -1, -1, -1, -1, -1, -1, -1, -1, -1,                         /* 26-34 */
    6, 7, 33, 12, -1, -1, -1, -1, -1, 5, 6, 7, 33               /* 35-47 */
};

/* Row in force for the edition; null beyond the table. */
static const SteelGradeRow* _Grade_Row(unsigned grade)
{
    if (grade >= STEEL_GRADE_COUNT)
        return nullptr;
    if (ACTIVE_EDITION == EDITION_2025 && grade <= 14)
        return &STEEL_GRADES_2025[grade];
    return &STEEL_GRADES[grade];
}

static double _Band_Limit(unsigned grade)
{
    return (grade >= FIRST_FLAT_PRODUCT_GRADE ? 8.0 : 40.0) + 0.001;
}

double Get_Grade_Fy(int user_values, unsigned grade, double fallback, double t)
{
    const SteelGradeRow* row = _Grade_Row(grade);
    if (user_values || !row)
        return fallback;
    return _Band_Limit(grade) > t ? row->f_y1 : row->f_y2;
}

double Get_Grade_Fu(int user_values, unsigned grade, double fallback, double t)
{
    const SteelGradeRow* row = _Grade_Row(grade);
    if (user_values || !row)
        return fallback;
    return _Band_Limit(grade) > t ? row->f_u1 : row->f_u2;
}

static int _In_Set(int grade, const int* set, int n)
{
    for (int i = 0; i < n; i++)
        if (set[i] == grade)
            return 1;
    return 0;
}

#define GRADE_GROUP(fn, ...)                                        \
    int fn(int grade)                                               \
    {                                                               \
        static const int SET[] = { __VA_ARGS__ };                   \
        return _In_Set(grade, SET, sizeof SET / sizeof SET[0]);     \
    }

GRADE_GROUP(Is_Grade_S235, 0, 12, 15, 44)
GRADE_GROUP(Is_Grade_S275, 1, 4, 8, 16, 18, 22, 35, 45)
GRADE_GROUP(Is_Grade_S355, 2, 5, 9, 13, 17, 19, 23, 36, 46)
GRADE_GROUP(Is_Grade_S420, 6, 10, 20, 24, 37, 47)
GRADE_GROUP(Is_Grade_S460, 7, 11, 14, 21, 25, 38)
GRADE_GROUP(Is_Grade_Weathering, 12, 13)
GRADE_GROUP(Is_Grade_S500, 31, 39)
GRADE_GROUP(Is_Grade_S550, 32, 40)
GRADE_GROUP(Is_Grade_S620, 33, 41)
GRADE_GROUP(Is_Grade_S690, 34, 42, 43)

int Is_High_Strength_Steel(double strength)
{
    return strength > 460.0 - 0.001 ? 1 : 0;
}

/* Ring of ten name buffers, shared with the grade lines of the print list. */
static char NAME_RING[10][20];
static int  NAME_RING_POS = 0;

char* Next_Grade_Name_Buffer()
{
    char* slot = NAME_RING[NAME_RING_POS];
    NAME_RING_POS = (NAME_RING_POS + 1) % 10;
    slot[0] = 0;
    return slot;
}

char* Get_Steel_Grade_Name(int user_values, unsigned grade)
{
    char* slot = Next_Grade_Name_Buffer();
    if (user_values || grade >= STEEL_GRADE_COUNT)
        return slot;
    snprintf(slot, sizeof NAME_RING[0], "%s", STEEL_GRADES[grade].name);
    size_t n = strlen(slot);
    while (n > 0 && slot[n - 1] == ' ')
        slot[--n] = 0;
    return slot;
}

double Get_Grade_Fracture_Elongation(int user_values, unsigned grade, int variant)
{
    if (!user_values && grade >= FIRST_STAINLESS_GRADE && grade < FIRST_HIGH_STRENGTH_GRADE)
        return STAINLESS_FASTENER[grade - FIRST_STAINLESS_GRADE];
    return variant ? 120.0 : 150.0;
}

double Get_Grade_E(unsigned grade)
{
    if (grade >= FIRST_STAINLESS_GRADE && grade < FIRST_HIGH_STRENGTH_GRADE)
        return STAINLESS_E[grade - FIRST_STAINLESS_GRADE];
    return 210000.0;
}

int Get_Library_Grade_Id(unsigned grade)
{
    return grade < STEEL_GRADE_COUNT ? LIBRARY_IDS[grade] : -1;
}

int Get_Grade_Of_Library_Id(int library_id)
{
    static const int PAIRS[][2] = { { 5, 0 }, { 6, 1 }, { 7, 2 }, { 8, 4 }, { 9, 8 }, { 10, 5 },
                                    { 11, 9 }, { 12, 7 }, { 13, 11 }, { 32, 3 }, { 33, 6 }, { 34, 10 } };
    for (const auto& p : PAIRS)
        if (p[0] == library_id)
            return p[1];
    return -1;
}

char LIBRARY_GRADE_NAMES[LIBRARY_NAME_SLOTS][16];

void Fill_Library_Grade_Names()
{
    static int filled = 0;
    if (filled)
        return;
    /* library grades 5-7, 8/10/12 and 9/11/13 of table 0, the groups apart */
    static const int IDS[LIBRARY_NAME_SLOTS] = { 5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13, -2 };
    for (int i = 0; i < LIBRARY_NAME_SLOTS; i++) {
        const char* name = IDS[i] >= 0 ? Get_Library_Grade_Name(IDS[i]) : IDS[i] == -1 ? "---" : "";
        snprintf(LIBRARY_GRADE_NAMES[i], sizeof LIBRARY_GRADE_NAMES[i], "%.15s", name);
    }
    filled = 1;
}

double Shear_Design_Strength(double f, double gamma)
{
    return f * 0.5773502691896258 / gamma;
}

double Design_Strength(double f, double gamma)
{
    return f / gamma;
}

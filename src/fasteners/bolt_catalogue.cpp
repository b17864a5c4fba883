/* Bolt catalogue: diameters, stress areas, nominal hole clearances and slot
   lengths, head, nut and washer sizes of ordinary bolts and of HV bolt sets,
   strengths of the property classes (EN 1993-1-8 Table 3.1) and the slip
   factors of the surface classes. */
#include "fasteners/bolt_catalogue.h"

#include <cstdio>
#include <cstring>

const double BOLT_DIAMETER[BOLT_SIZE_COUNT] = {
    5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36, 14, 18 };

/* cm²; the record keeps it ×100, so M20 is 244.8 mm² */
const double BOLT_STRESS_AREA[BOLT_SIZE_COUNT] = {
    0.142, 0.201, 0.366, 0.58, 0.843, 1.567, 2.448, 3.034, 3.525, 4.594, 5.606, 8.167,
    1.154, 1.925 };

const double HOLE_CLEARANCE_NORMAL[BOLT_SIZE_COUNT] = {
    1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 1, 2 };
const double HOLE_CLEARANCE_OVERSIZE[BOLT_SIZE_COUNT] = {
    0, 0, 0, 0, 3, 4, 4, 4, 6, 8, 8, 8, 3, 4 };
const double SHORT_SLOT_EXTRA[BOLT_SIZE_COUNT] = {
    0, 0, 0, 0, 4, 6, 6, 6, 8, 10, 10, 10, 4, 6 };
/* 1.5 d */
const double LONG_SLOT_EXTRA[BOLT_SIZE_COUNT] = {
    0, 0, 0, 0, 18, 24, 30, 33, 36, 40.5, 45, 54, 21, 27 };

const BoltHeadRow BOLT_HEAD_TABLES[2][BOLT_SIZE_COUNT] = {
    {   /* ordinary bolts:  s     e     t_p  d_p   k     m */
        {  8,  8.63, 1,   10, 3.5,  5.6 },
        { 10, 10.89, 1.6, 12, 4,    6.1 },
        { 13, 14.2,  1.6, 16, 5.3,  7.9 },
        { 16, 18.72, 2,   20, 6.4,  9.5 },
        { 18, 20.88, 2.5, 24, 7.5, 12.2 },
        { 24, 26.17, 3,   30, 10,  15.9 },
        { 30, 32.95, 3,   37, 12.5, 19 },
        { 34, 35.72, 3,   39, 14,  20.2 },
        { 36, 39.55, 4,   44, 15,  22.3 },
        { 41, 45.2,  4,   50, 17,  24.7 },
        { 46, 50.85, 4,   56, 18.7, 26.4 },
        { 55, 60.74, 5,   66, 22.5, 31.5 },
        { 22, 23.55, 2.5, 27, 8.8, 14.1 },
        { 27, 29.56, 3,   34, 11.5, 17.5 },
    },
    {   /* HV bolt sets, none below M12 */
        {  0,  0,    0,    0, 0,    0 },
        {  0,  0,    0,    0, 0,    0 },
        {  0,  0,    0,    0, 0,    0 },
        {  0,  0,    0,    0, 0,    0 },
        { 22, 23.91, 3,   24, 7.5, 10.8 },
        { 27, 29.56, 4,   30, 10,  14.8 },
        { 32, 35.03, 4,   37, 12.5, 18 },
        { 36, 39.55, 4,   39, 14,  19.4 },
        { 41, 45.2,  4,   44, 15,  21.5 },
        { 46, 50.85, 5,   50, 17,  23.8 },
        { 50, 55.37, 5,   56, 18.7, 25.6 },
        { 60, 66.44, 6,   66, 22.5, 31 },
        { 24, 26.17, 3,   27, 8.8, 12.8 },
        { 30, 32.95, 4,   34, 11.5, 15.8 },
    },
};

const double BOLT_GRADE_VALUE[BOLT_GRADE_COUNT] = { 4.6, 4.8, 5.6, 5.8, 6.8, 8.8, 10.9, 50, 70, 80 };
const double BOLT_FYB[BOLT_GRADE_COUNT] = { 240, 320, 300, 400, 480, 640, 900, 210, 450, 600 };
const double BOLT_FUB[BOLT_GRADE_COUNT] = { 400, 400, 500, 500, 600, 800, 1000, 500, 700, 800 };
/* stainless classes: 0.6 d, 0.4 d, 0.3 d over the bolt length, not tabulated */
const double BOLT_ELONGATION[BOLT_GRADE_COUNT] = { 25, 14, 20, 10, 8, 12, 9, 0, 0, 0 };

const double HOLE_TYPE_KS[HOLE_TYPE_COUNT] = { 1.0, 0.85, 0.85, 0.76, 0.7, 0.63 };

/* Index 4 is a second class "C" with 0.35; stored files index it. */
const char SLIP_CLASS_LETTERS[SLIP_CLASS_COUNT][2] = { "A", "B", "C", "D", "C" };
const double SLIP_FACTOR_MU[SLIP_CLASS_COUNT] = { 0.5, 0.4, 0.3, 0.2, 0.35 };

const FastenerMaterialRow RIVET_STEELS[2] = {
    { "USt 36", 205, 330, 0 },
    { "RSt 38", 225, 370, 0 },
};
/* The second name is stored blank-padded to 21 characters and returned so. */
const FastenerMaterialRow PIN_MATERIALS[2] = {
    { "Festigkeitsklasse 4.8", 340, 420, 0 },
    { "S235J2 + C450        ", 350, 450, 0 },
};
const FastenerMaterialRow REBAR_GRADES[2] = {
    { "B500A", 500, 525, 25 },
    { "B500B", 500, 525, 50 },
};

const char* const HOLE_TYPE_NAMES[HOLE_TYPE_COUNT] = {
    "normales Lochspiel",
    "übergroßes Loch",
    "kurzes Langloch quer zur Kraftrichtung",
    "kurzes Langloch in Kraftrichtung",
    "großes Langloch quer zur Kraftrichtung",
    "großes Langloch in Kraftrichtung",
};

const char* const FASTENER_KIND_NAMES[5] = {
    "Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube" };

const char* Get_Bolt_Grade_Name(int grade_index)
{
    static char text[16];
    text[0] = 0;
    if (grade_index >= 0 && grade_index <= 6)
        snprintf(text, sizeof text, "%.1lf", BOLT_GRADE_VALUE[grade_index]);
    else if (grade_index >= 7 && grade_index < BOLT_GRADE_COUNT)
        snprintf(text, sizeof text, "%.0lf", BOLT_GRADE_VALUE[grade_index]);
    return text;
}

const char* Get_Bolt_Size_Name(int size_index)
{
    static char text[16];
    text[0] = 0;
    if (size_index >= 0 && size_index < BOLT_SIZE_COUNT)
        snprintf(text, sizeof text, "M%.0lf", BOLT_DIAMETER[size_index]);
    return text;
}

static const char* _Material_Name(const FastenerMaterialRow* rows, int index, char* text, size_t size)
{
    text[0] = 0;
    if (index == 0 || index == 1)
        snprintf(text, size, "%s", rows[index].name);
    return text;
}

const char* Get_Rivet_Steel_Name(int index)
{
    static char text[32];
    return _Material_Name(RIVET_STEELS, index, text, sizeof text);
}

const char* Get_Pin_Material_Name(int index)
{
    static char text[32];
    return _Material_Name(PIN_MATERIALS, index, text, sizeof text);
}

const char* Get_Rebar_Grade_Name(int index)
{
    static char text[32];
    return _Material_Name(REBAR_GRADES, index, text, sizeof text);
}

int Is_Stainless_Bolt_Grade(int grade_index)
{
    return grade_index >= GRADE_A50 && grade_index <= GRADE_A80;
}

#ifndef FASTENERS_BOLT_CATALOGUE_H
#define FASTENERS_BOLT_CATALOGUE_H
/* The bolt catalogue: constant tables by size index, grade index, hole type,
   slip class and fastener material index, and the name functions. */

enum {
    BOLT_SIZE_COUNT = 14,   /* M5 M6 M8 M10 M12 M16 M20 M22 M24 M27 M30 M36 M14 M18 */
    BOLT_GRADE_COUNT = 10,  /* 4.6 4.8 5.6 5.8 6.8 8.8 10.9, stainless 50 70 80 */
    HOLE_TYPE_COUNT = 6,
    SLIP_CLASS_COUNT = 5
};

/* Grade indices used by rules of the derivation. */
enum {
    GRADE_4_6 = 0, GRADE_4_8 = 1, GRADE_5_6 = 2, GRADE_5_8 = 3, GRADE_6_8 = 4,
    GRADE_8_8 = 5, GRADE_10_9 = 6, GRADE_A50 = 7, GRADE_A70 = 8, GRADE_A80 = 9
};

/* Size indices of the catalogue order. */
enum {
    SIZE_M5 = 0, SIZE_M6, SIZE_M8, SIZE_M10, SIZE_M12, SIZE_M16, SIZE_M20, SIZE_M22,
    SIZE_M24, SIZE_M27, SIZE_M30, SIZE_M36, SIZE_M14, SIZE_M18
};

/* Head, nut and washer sizes of one catalogue size (mm). */
struct BoltHeadRow {
    double s;           /* width across flats */
    double e;           /* width across corners */
    double washer_t;
    double washer_d;
    double head_k;
    double nut_m;
};

extern const double BOLT_DIAMETER[BOLT_SIZE_COUNT];
extern const double BOLT_STRESS_AREA[BOLT_SIZE_COUNT];        /* cm² */
extern const double HOLE_CLEARANCE_NORMAL[BOLT_SIZE_COUNT];
extern const double HOLE_CLEARANCE_OVERSIZE[BOLT_SIZE_COUNT];
extern const double SHORT_SLOT_EXTRA[BOLT_SIZE_COUNT];
extern const double LONG_SLOT_EXTRA[BOLT_SIZE_COUNT];
/* [0] ordinary bolts, [1] HV bolt sets (0 for M5-M10) */
extern const BoltHeadRow BOLT_HEAD_TABLES[2][BOLT_SIZE_COUNT];

extern const double BOLT_GRADE_VALUE[BOLT_GRADE_COUNT];
extern const double BOLT_FYB[BOLT_GRADE_COUNT];
extern const double BOLT_FUB[BOLT_GRADE_COUNT];
extern const double BOLT_ELONGATION[BOLT_GRADE_COUNT];         /* per cent; 0 = by bolt length */

extern const double HOLE_TYPE_KS[HOLE_TYPE_COUNT];             /* EN 1993-1-8 Table 3.6 */
extern const char SLIP_CLASS_LETTERS[SLIP_CLASS_COUNT][2];
extern const double SLIP_FACTOR_MU[SLIP_CLASS_COUNT];

/* Catalogue materials of rivets, pins and anchor bolts (material index 0, 1). */
struct FastenerMaterialRow {
    const char* name;
    double f_y;
    double f_u;
    double elongation;
};
extern const FastenerMaterialRow RIVET_STEELS[2];
extern const FastenerMaterialRow PIN_MATERIALS[2];
extern const FastenerMaterialRow REBAR_GRADES[2];

/* Texts of the hole types and fastener kinds as the print list names them. */
extern const char* const HOLE_TYPE_NAMES[HOLE_TYPE_COUNT];
extern const char* const FASTENER_KIND_NAMES[5];

const char* Get_Bolt_Grade_Name(int grade_index);
const char* Get_Bolt_Size_Name(int size_index);
const char* Get_Rivet_Steel_Name(int index);
const char* Get_Pin_Material_Name(int index);
const char* Get_Rebar_Grade_Name(int index);

/* 1 for the stainless strength classes 50, 70, 80. */
int Is_Stainless_Bolt_Grade(int grade_index);

#endif

#ifndef NAD_NAD_EC0_H
#define NAD_NAD_EC0_H
/* EN 1990 block of the national annex: partial factors for actions of
   buildings and bridges in the four design situations (persistent and
   transient, accidental, seismic, serviceability and fatigue), the
   combination factors psi and the factor alpha of rail load model 71.
   No check of this module reads it; it is stored and printed with the annex. */
#include <cstdio>

enum {
    EC0_SITUATIONS = 4,
    EC0_BUILDING_ACTIONS = 7,
    EC0_BUILDING_PSI_ROWS = 12,
    EC0_BRIDGE_ACTIONS = 15,
    EC0_ROAD_PSI_ROWS = 14,
    EC0_FOOT_PSI_ROWS = 7,
    EC0_RAIL_PSI_ROWS = 31
};

struct NadEc0Params {
    int    version;
    double building_gamma[EC0_SITUATIONS][EC0_BUILDING_ACTIONS][2];  /* gamma_F,sup, gamma_F,inf */
    double building_psi[EC0_BUILDING_PSI_ROWS][4];                   /* psi0, psi1, psi2, psi2E */
    double bridge_gamma[EC0_SITUATIONS][EC0_BRIDGE_ACTIONS][2];
    double road_bridge_psi[EC0_ROAD_PSI_ROWS][3];
    double foot_bridge_psi[EC0_FOOT_PSI_ROWS][3];
    double rail_bridge_psi[EC0_RAIL_PSI_ROWS][3];
    double rail_alpha[3];                                            /* 1, 2, 3 or more tracks */
};

/* Row texts of the tables, shared by the editor page and the print. */
extern const char* const EC0_BUILDING_ACTION_TEXT[EC0_BUILDING_ACTIONS];
extern const char* const EC0_BUILDING_PSI_TEXT[EC0_BUILDING_PSI_ROWS];
extern const char* const EC0_BUILDING_CATEGORY_TEXT[EC0_BUILDING_PSI_ROWS];
extern const char* const EC0_BRIDGE_ACTION_TEXT[EC0_BRIDGE_ACTIONS];
extern const char* const EC0_ROAD_PSI_TEXT[EC0_ROAD_PSI_ROWS];
extern const char* const EC0_FOOT_PSI_TEXT[EC0_FOOT_PSI_ROWS];
extern const char* const EC0_RAIL_PSI_TEXT[EC0_RAIL_PSI_ROWS];

/* The recommended partial and combination factors, version 0. */
void Init_NAD_EC0_Params(NadEc0Params* block);
/* The block's values (version 5); the last fprintf result (negative on a
   write error), -1 for a null argument. */
int  Write_NAD_EC0_Params(FILE* file, const NadEc0Params* block);
/* The block from file (current_format 0: after its tag " Lastfaktoren");
   values a version does not hold keep theirs. 1 read, 0 tag or version not
   found or null argument. */
int  Read_NAD_EC0_Params(FILE* file, NadEc0Params* block, int current_format);
/* 0 when all factors agree within 0.0001, 1 when one differs or an argument
   is null. */
int  Compare_NAD_EC0_Params(const NadEc0Params* a, const NadEc0Params* b);
/* dst = src except dst's version (null: nothing). */
void Copy_NAD_EC0_Params(NadEc0Params* dst, const NadEc0Params* src);

/* The current annex's EN 1990 tables (buildings, bridges as the display
   filter shows them) to a print list; 1 when the bridge tables were
   written, else 0. */
int  Print_NAD_EC0_Params(FILE* stream);

#endif

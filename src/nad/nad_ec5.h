#ifndef NAD_NAD_EC5_H
#define NAD_NAD_EC5_H
/* EN 1995-1-1 (timber) block of the national annex: gamma_M per product,
   k_mod, k_def, deflection limits, k_cr, k_shape, the factor for lateral
   torsional buckling of glued laminated timber and the switches of the
   German national rules. No check of this module reads it. */
#include <cstdio>

struct NadEc5Params {
    int    na_de_flag;
    int    version;
    int    na1_load_duration;       /* 2.3.1.2(2)P Table NA.1 */
    int    na11_penetration;        /* 8.3.1.2(2)P NA.11 */
    double gamma_M_lvl;
    double gamma_M_particle;
    double gamma_M_hard_fibre;
    double gamma_M_medium_fibre;
    double gamma_M_mdf;
    double gamma_M_soft_fibre;
    double gamma_M_connections;
    double gamma_M_nail_plates;
    double gamma_M_steel;
    double gamma_M_gypsum;
    int    na4_kmod;                /* 3.1.3 Table NA.4 */
    int    na15_profiled_nails;     /* 8.3.2 Table NA.15 */
    int    threaded_rods_na;        /* 8.5.3(2) */
    int    ltb_na;                  /* 6.3.3(7) */
    int    simplified_fasteners_na; /* 8.2.4(1) */
    int    na1_index_b;
    int    fire_option;
    double gamma_M_solid;
    double gamma_M_glulam;
    double gamma_M_accidental;
    double gamma_M_fire;
    double k_mod[5][3];             /* load-duration class x service class 1..3 */
    double k_def[3];
    double deflection_limits[3][2]; /* l/x of w_inst, w_fin, w_net,fin: beam, cantilever */
    int    k_cr_method;             /* 1 from the two values, 2 after NA-DE */
    int    w_net_fin_method;        /* 1 characteristic, 2 quasi-permanent combination */
    double k_cr_solid;
    double k_cr_other;
    int    wall_reduction_na20;
    int    wall_increase_na21;
    int    tension_reduction_na816;
    int    steel_hole_na7;
    double k_shape_factor;          /* k_shape = 1 + factor * h/b ... */
    double k_shape_max;             /* ... at most this */
    double ltb_factor;
    double gamma_M_clt;
};

/* The recommended values, version 17, flag 0; returns block (null for
   null). */
NadEc5Params* Init_NAD_EC5_Params(NadEc5Params* block);
/* Sets the NA-DE flag of the block (null: nothing). */
void Set_NAD_EC5_NA_DE_Flag(NadEc5Params* block, int flag);
/* The block (version 17); the last fprintf result (negative on the first
   write error), 0 for a null argument. */
int  Write_NAD_EC5_Params(FILE* file, const NadEc5Params* block);
/* The block from file (recommended values first; current_format 0: after
   its tag " EC5 Parameter"); switches and shape factors an older block lacks
   follow its NA-DE flag. 1 read, 0 failure (version 0 then). */
int  Read_NAD_EC5_Params(FILE* file, NadEc5Params* block, int current_format);
/* 0 equal (also when a block's version is 9 or below), 1 when a value
   differs or an argument is null. */
int  Compare_NAD_EC5_Params(const NadEc5Params* a, const NadEc5Params* b);
/* dst = src except dst's version (null: nothing). */
void Copy_NAD_EC5_Params(NadEc5Params* dst, const NadEc5Params* src);

/* Display flags 0 ... 8 of the printed tables and the editor page. */
extern int NAD_EC5_RULE_FLAGS[9];
/* The display flags from the display filter, or by the application when it
   has no masks. */
void Load_NAD_EC5_Rule_Flags();
/* The current annex's EN 1995 tables to a print list; the last fprintf
   result, 0 when nothing or not the last table was written. */
int  Print_NAD_EC5_Params(FILE* stream);

#endif

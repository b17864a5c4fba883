#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_WEB_PANEL_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_WEB_PANEL_H
/* Basic component 1 (EN 1993-1-8 Table 6.1): the column web panel in shear,
   with supplementary web plates, transverse web stiffeners and, in the 2025
   edition, the contribution of the column flanges (6.2.6.1).
   mm, mm², N/mm², N. */
#include <cstdio>

#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/textout.h"

/* Version of the component's block in the input file. */
#define COLUMN_WEB_PANEL_BLOCK_VERSION 5

struct ColumnWebPanelRecord {
    int std_factors;            /* 1: γM0 and γM2 from the national annex */
    double gamma_M0;
    double gamma_M2;            /* welds of the web plates */
    double d_c;                 /* web depth between the root radii */
    double t_wc;
    double t_fc;
    double b_fc;
    double A_vc;                /* shear area; A_wp in the 2025 edition */
    SteelMaterial column_material;
    int stiffeners;             /* transverse web stiffeners at the beam flanges */
    SteelPlate stiffener_plate; /* t_st, b_st (outstand from the web), length */
    double d_st;                /* distance of the stiffeners; h_b - t_fb for welded joints */
    int n_web_plates;           /* 0, 1 or 2 */
    SteelPlate web_plate;       /* t_s, b_s (across the web), l_s */
    double a_s;                 /* below t_s - 0.001 a fillet weld all round, else a butt weld */
    int from_profiles;          /* 1: column and beam from their profiles */
    ProfileRecord column_profile;
    int plate_welds_counted;
    int bolted;                 /* 1 bolted, 0 welded beam connection */
    int two_sided;
    ProfileRecord beam_profile;
    double f_yb;
    double t_fb;
    double b_fb;
    double h_b;
    double h_c;
    double h_r;                 /* lever arm of a bolted joint */
    int filler_given;           /* filler metal for high-strength plates (2025) */
    int filler_index;           /* G42, G46, G69, G89 */
    int filler_user;
    double f_u_FM;
    /* result */
    double V_wp_Rd;
    /* working values only (Column_Web_Panel_In_Use), never in the stored
       record: h_wc = d_c + 2 r_c, and the web plates' width b_s the edition
       computes with (web_plate.b keeps the width entered) */
    double r_c;
    double b_s;
};

/* Why a working value differs from the stored one; the check says each in
   the print list. */
struct ColumnWebPanelNotes {
    WebPlateNotes web_plate;
    int t_st_from_beam;         /* no stiffener thickness: t_st = t_fb */
    int b_st_outstand;          /* none or beyond the flange's outstand */
};

/* Every field to its initial value: zeros, standard partial factors on
   (std_factors 1) and the sub-records initialised. */
void Column_Web_Panel_Init(ColumnWebPanelRecord* rec);
/* Sets V_wp_Rd to 0 before a new computation. */
void Column_Web_Panel_Clear(ColumnWebPanelRecord* rec);
/* Init, then the input a new component starts with. */
void Column_Web_Panel_Defaults(ColumnWebPanelRecord* rec);
/* dst becomes a copy of src, sub-records copied by their own functions. */
void Column_Web_Panel_Copy(const ColumnWebPanelRecord* src, ColumnWebPanelRecord* dst);
/* The web plate takes the column material. Under std_factors the check
   computes with γM0 and γM2 of the national annex, working values
   (In_Use); the record keeps the factors typed. */
void Column_Web_Panel_Prepare(ColumnWebPanelRecord* rec);
/* The working values the check, the computation and the sketches use: a
   copy of the stored record with the clamps and the edition's values
   applied, derived without a stream; notes (may be null) say why each
   differs. stored and used are two records. */
void Column_Web_Panel_In_Use(const ColumnWebPanelRecord* stored, ColumnWebPanelRecord* used,
                             ColumnWebPanelNotes* notes);
/* 1 when the check reads γM2 on the working values used: the welds of the
   web plates the resistance counts, their capacity considered, with a
   throat given. There the check refuses or says γM2, the list prints it
   and the page shows its field. */
int Column_Web_Panel_Reads_Gamma_M2(const ColumnWebPanelRecord* used);
/* 1 when the check reads the lever arm h_r: a bolted joint in the 2025
   edition (the flange contribution and the stiffener frame). */
int Column_Web_Panel_Reads_Lever_Arm(const ColumnWebPanelRecord* used);
/* 1 when the check reads the beam: the stiffeners take their distance,
   thickness and steel from it, and a welded joint of the 2025 edition its
   lever arm h_b - t_fb. Only there is the beam refused or said, and shown
   on the page. */
int Column_Web_Panel_Reads_Beam(const ColumnWebPanelRecord* used);
/* 1 when the check reads the beam's flange width and steel: with the
   stiffeners only. */
int Column_Web_Panel_Reads_Beam_Flange(const ColumnWebPanelRecord* used);
/* Checks the input on its working values before Compute; messages go to
   the print list s (may be null) and, with msgbox set, to a message box.
   0 input complete, 1 input error. */
int Column_Web_Panel_Check(const ColumnWebPanelRecord* stored, PrintStream* s, int detail, int msgbox);
/* 0 V_wp,Rd positive, 1 zero or negative, 2 method not applicable (slender web). */
int Column_Web_Panel_Compute(ColumnWebPanelRecord* stored, PrintStream* s, int detail);
/* Writes the component's block (version COLUMN_WEB_PANEL_BLOCK_VERSION first)
   to fp. 0 success, 1 write error. */
int Column_Web_Panel_Write(FILE* fp, const ColumnWebPanelRecord* rec);
/* Reads the component's block from fp into rec (an older version as far as
   it goes). 0 success, 1 read error, a value out of range or a block newer
   than the program. */
int Column_Web_Panel_Read(FILE* fp, ColumnWebPanelRecord* rec);
/* The graphic flag is set when the protocol carries the component's picture;
   the result is that of the last text written. */
int Column_Web_Panel_Print_Input(ColumnWebPanelRecord* rec, PrintStream* s, int info, int graphic);

/* The fields the block declares (its table beside the reader in column_web_panel.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum ColumnWebPanelField {
    COLUMN_WEB_PANEL_STIFFENERS = 900,
    COLUMN_WEB_PANEL_WEB_PLATES,
    COLUMN_WEB_PANEL_STD_FACTORS,
    COLUMN_WEB_PANEL_PROFILES,
    COLUMN_WEB_PANEL_BOLTED,
    COLUMN_WEB_PANEL_TWO_SIDED,
    COLUMN_WEB_PANEL_WEB_PLATE_WELDS,
    COLUMN_WEB_PANEL_FILLER_GIVEN,
    COLUMN_WEB_PANEL_FILLER,
    COLUMN_WEB_PANEL_FILLER_OWN,
};

#endif

#ifndef STAHL_EC3_KOMPONENTEN_COLWEB_HELPERS_H
#define STAHL_EC3_KOMPONENTEN_COLWEB_HELPERS_H

/* Resistance formulas of the column web shared by the column-web components
   and the flange cleat (EN 1993-1-8, 6.2.6): section moduli of a rectangle,
   the reduction factors omega (Table 6.3) and rho (6.2.6.2), the shear area
   of the web panel and its increase by supplementary web plates, and the
   dimension rules of those plates (6.2.6.1). Lengths in mm, areas in mm²,
   strengths in N/mm². They read ACTIVE_EDITION and write their derivation
   with a null stream meaning silent. */

#include "material/steel_plate.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/textout.h"

/* Elastic section modulus b t² / 6 (mm³) of a b x t rectangle. */
double Compute_W_El_Rect(double b, double t);
/* Plastic section modulus b t² / 4 (mm³) of a b x t rectangle. */
double Compute_W_Pl_Rect(double b, double t);

/* omega for the transformation parameter beta; -1 for beta < 0 or > 2.
   A is A_vc (2010) or A_wp (2025). */
double Compute_Omega(double b_eff, double t_w, double A, double beta, PrintStream* stream, int detail);

/* 1 when Table 6.3 gives no omega for beta (outside 0 ... 2): the column
   web is then computed with omega = 1, as stored files rely on. */
int Beta_Outside_Omega_Table(double beta);
/* A beta outside 0 ... 2 leaves the reduction by shear out: a condition,
   the list's line "beta = 2.50 außerhalb 0 ... 2: omega nicht
   berücksichtigt" with the EC 3 mark and the same words under beta
   (field). Nothing for a beta of the table. */
void Check_Beta_In_Omega_Table(PrintStream* stream, int msgbox, long field, double beta);
/* beta as the input lines print it: two decimals, and outside 0 ... 2 as
   many more as it takes to read outside (2.001, not 2.00). Returns out. */
const char* Beta_Input_Text(char* out, size_t size, double beta);

/* Reduction factor rho for plate buckling of the web (1 up to the
   slenderness limit, 0.72 in 2010, 0.673 in 2025); 0 without web thickness
   or E. */
double Compute_Rho_Web_Buckling(double b_eff_c, double d_w, double E, double t_w, double f_y,
                                PrintStream* stream, int detail);

/* A_vc unchanged in the 2010 edition; A_wp of the 2025 edition. */
double Compute_Web_Panel_Area(double A_vc, int rolled, double h, double t_fo, double t_fu, double t_w,
                              PrintStream* stream, int detail);

/* The web panel area A_wp of the 2025 edition is the web's own area, at
   most h_c·t_wc (a rolled section's whole depth; a welded one's less). A
   typed area above it is no A_wp, but the 2010 edition's shear area A_vc,
   which counts a share of the flanges: read as A_wp it would raise the
   resistance without a word. Beyond this (mm²) above h_c·t_wc it is
   refused. */
const double WEB_PANEL_AREA_TOLERANCE = 0.01;

/* In EDITION_2025, a typed web panel area A_wp above h_c·t_wc: an input
   error that names the area, the limit and how h_c is formed (h_c_terms
   with its values, e.g. "h╬\\c╬r = 270.0 mm"), under the area's field.
   Nothing in EDITION_2010, where the field is A_vc, nor where h_c or t_wc
   is not given (their own refusals say so). Returns 1 when refused. */
int Check_Web_Panel_Area_Limit(PrintStream* s, int msgbox, double A_wp, double h_c, const char* h_c_terms,
                               double t_wc, long field);

/* The same for a column given by its web and flanges (components 2 and
   3): h_c = d_c + 2·(s_c + t_fc). A flange thickness not given forms no
   h_c: nothing is refused then. */
int Check_Column_Web_Area_Limit(PrintStream* s, int msgbox, double A_wp, double d_c, double s_c, double t_fc,
                                double t_wc, long field);

/* The shear area A increased by n_s supplementary web plates b_s x t_s. */
double Compute_Web_Plate_Area_Increase(double A, int n_s, double b_s, double t_s, double d_c, double t_wc,
                                       int stiffeners, PrintStream* stream, int detail);

/* The web plate as the edition computes it: the plate with the width b_s
   the component's derivation found. */
SteelPlate Web_Plate_In_Use(const SteelPlate* plate, double b_s);

/* A web plate's thickness or width of less than this (mm) is not given:
   the plate is as thick as the web, as wide as d_c, and the check says so
   as a condition in the list and under the field. From it up to the least
   plate Check_Steel_Plate takes, the size is refused. */
const double WEB_PLATE_SIZE_NOT_GIVEN = 0.01;

/* 1 when a web plate's thickness or width (mm) is given. */
inline int Web_Plate_Size_Given(double v)
{
    return v >= WEB_PLATE_SIZE_NOT_GIVEN;
}

/* A transverse stiffener's length (mm) below this is not given: the
   stiffeners run over the whole depth of the web (0 is the page's entry
   for them), said as a condition under the length, in the computation and
   in the input lines alike. */
const double STIFFENER_LENGTH_NOT_GIVEN = 0.1;

/* 1 when a transverse stiffener's length (mm) is given. */
inline int Stiffener_Length_Given(double l)
{
    return !(l < STIFFENER_LENGTH_NOT_GIVEN);
}

/* A stiffener's breadth b_st (mm) at or below this is not given: the welded
   column flange then takes the flange's half beside the web. */
const double STIFFENER_BREADTH_NOT_GIVEN = 0.01;

/* 1 when the stiffener's breadth b_st (mm) is given, above
   STIFFENER_BREADTH_NOT_GIVEN. */
inline int Stiffener_Breadth_Given(double b)
{
    return b > STIFFENER_BREADTH_NOT_GIVEN;
}

/* A value of a plate the check takes in place of the stored one (a size
   not given, one cut to what the column takes): the condition
   "<label><symbol> = <stored> mm: gerechnet mit <symbol><rule> = <used> mm"
   in the list, the box and under the field; nothing where they agree. */
void Check_Value_In_Use(PrintStream* stream, int msgbox, long field, const char* label, const char* symbol,
                        double stored, const char* rule, double used);

/* The stiffeners' values taken in place of the stored ones, said in the
   list, the box and under their fields (field: the stiffeners' plate in the
   component's record): a cut-out not given (1.5 s_c), the length as
   computed, and a length typed below its bound (length_given 0) read as
   full depth h_wc; 0 is the page's own entry of full-depth stiffeners. */
void Check_Stiffener_Values_In_Use(PrintStream* stream, int msgbox, long field, const SteelPlate* stored,
                                   const SteelPlate* used, int c_st_not_given, double stored_c_st, double used_c_st,
                                   int length_given, double h_wc);

/* A flange thickness of a profile given by its dimensions that the
   profile does not take (Profile_Compute reads a flange thinner than its
   own bound as not given and takes the other flange's): the condition
   "<lead>t_fo = <stored> mm: gerechnet mit t_fo = t_fu = <used> mm" in the
   list, the box and under the flange's field of the profile (field: the
   profile's place in the component's record). */
void Check_Profile_Flanges_In_Use(PrintStream* stream, int msgbox, long field, const char* lead,
                                  const ProfileRecord* stored);

/* Why a web plate's working values differ from the stored ones. */
struct WebPlateNotes {
    int t_from_web;             /* no thickness given: t_s = t_wc */
    int b_from_web;             /* no width given: b_s = d_c */
    int a_butt;                 /* a throat as thick as the plate: a butt weld, a_s = t_s */
};
/* The web plate the check and the computation use, derived without a
   stream: the column's material (its values for the plate's thickness),
   t_s = t_wc and b_s = d_c where none is given, and a throat at least as
   thick as the plate taken as the plate's (a full-penetration butt weld).
   The width the edition computes with is the component's own rule. */
void Web_Plate_Derive(const SteelPlate* stored, double stored_a_s, const SteelMaterial* column, double t_wc,
                      double d_c, SteelPlate* used, double* used_a_s, WebPlateNotes* notes);
/* What Web_Plate_Derive computes with instead of the stored values: a
   thickness or width not given as a condition (list, box, the note under
   the plate's field of it, field the plate's place in the record), then
   the throat's line. A size taken from the web below PLATE_MIN_SIZE is
   not said so: the plate's check refuses it under the same field (and
   the web's), and a refusal is what the field shows. */
void Print_Web_Plate_Working_Values(PrintStream* stream, int msgbox, long field, const SteelPlate* stored,
                                    double stored_a_s, const SteelPlate* used, double used_a_s, double t_wc,
                                    double d_c, const WebPlateNotes* notes);
/* The checks of the web plate as computed (width b_s, the column's material
   derived): its sizes (mask of Check_Steel_Plate) and the dimension rules.
   0 complete, 1 input error. */
int Check_Web_Plate_In_Use(const SteelPlate* used, double b_s, double a_s, const SteelMaterial* column,
                           double t_wc, double d_c, double h_wc, int mask, PrintStream* stream, int detail,
                           int msgbox, long field = NO_FIELD);

/* The length of a transverse stiffener the computation takes: one reaching
   into the cut-out at the root (cut) is a full-depth one, h_wc. */
double Stiffener_Length_In_Use(double l, double h_wc, double cut);

/* The line of the input protocol for a web-plate width the edition limits:
   the width entered (with the digits that show its side of the bounds it
   is read against, d_c and h_wc and 0.01 beside them) and the width
   computed with; nothing when they agree. */
void Print_Web_Plate_Width_In_Use(PrintStream* stream, double b_stored, double b_used, double d_c, double h_wc);
/* The line of a value computed with instead of the stored one: "<label>
   <symbol> = <stored> <unit>, gerechnet mit <symbol><rule> = <used>
   <unit>"; nothing when they agree. */
void Print_Value_In_Use(PrintStream* stream, const char* label, const char* symbol, double stored,
                        const char* rule, double used, const char* unit);
/* 1 only when the plate is wider than h_wc, an input error noted under its
   width; every other missed rule is an EC 3 condition noted under the size
   it is about (field: the plate's place in the component's record, or
   NO_FIELD). column may be null. */
int Check_Web_Plate_Dimensions(const SteelPlate* plate, double a_s, double t_wc, double d_c, double h_wc,
                               const SteelMaterial* column, PrintStream* stream, int detail, int msgbox,
                               long field = NO_FIELD);

/* Of a table of inputs that widen a column web's loaded zone (each with
   the record's member and its mm of width per mm, `per`), the one not asked
   yet that the record admits and that carries the most of the width; -1
   when none is left. */
template <class Record, class Widening, class Admits>
int Widest_Input(const Record* stored, const Widening* table, int count, const int* asked, Admits admits)
{
    int k = -1;
    for (int i = 0; i < count; i++) {
        const Widening& w = table[i];
        if (asked[i] || !admits(w))
            continue;
        if (k < 0 || w.per * (stored->*w.member) > table[k].per * (stored->*table[k].member))
            k = i;
    }
    return k;
}

#endif

/* Basic component 1: column web panel in shear, EN 1993-1-8 6.2.6.1.
   V_wp,Rd = 0.9 f_y,wc A_vc / (sqrt(3) gamma_M0), the shear area increased
   by supplementary web plates and limited by their welds, plus the frame of
   the column flanges with transverse stiffeners (2010) or the contribution
   of the column flanges (2025). */
#include "stahl_ec3/komponenten/column_web_panel.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/edition.h"
#include "fasteners/weld.h"
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/boltgroup.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(ColumnWebPanelRecord, member))

/* 0.9 / sqrt(3): the factor of the plastic shear resistance of the web. */
static const double SHEAR_FACTOR = 0.5196152422706632;

void Column_Web_Panel_Init(ColumnWebPanelRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Material(&rec->column_material);
    Init_Steel_Plate(&rec->stiffener_plate);
    Init_Steel_Plate(&rec->web_plate);
    Profile_Init(&rec->column_profile);
    rec->column_profile.source = SOURCE_MANAGER;
    Profile_Init(&rec->beam_profile);
    rec->beam_profile.source = SOURCE_MANAGER;
}

void Column_Web_Panel_Clear(ColumnWebPanelRecord* rec)
{
    if (rec)
        rec->V_wp_Rd = 0;
}

void Column_Web_Panel_Defaults(ColumnWebPanelRecord* rec)
{
    if (!rec)
        return;
    Column_Web_Panel_Init(rec);
    Set_Default_Steel_Material(&rec->column_material);
    rec->from_profiles = 1;
    Profile_Default_HE280A(&rec->column_profile);
    rec->h_c = rec->column_profile.h;
    rec->bolted = 1;
    rec->two_sided = 0;
    Profile_Default_IPE200(&rec->beam_profile);
    Column_Web_Panel_Prepare(rec);        /* the column and beam values of the profiles */
    rec->h_r = 0.7 * rec->h_b;
    Column_Web_Panel_Prepare(rec);
    /* the profile's area, for the way back to typed values */
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(rec, &used, nullptr);
    rec->A_vc = used.A_vc;
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
}

void Column_Web_Panel_Copy(const ColumnWebPanelRecord* src, ColumnWebPanelRecord* dst)
{
    if (!src || !dst || src == dst)
        return;
    Column_Web_Panel_Init(dst);
    dst->std_factors = src->std_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->d_c = src->d_c;
    dst->t_wc = src->t_wc;
    dst->t_fc = src->t_fc;
    dst->b_fc = src->b_fc;
    dst->A_vc = src->A_vc;
    Copy_Steel_Material(&src->column_material, &dst->column_material);
    dst->stiffeners = src->stiffeners;
    Copy_Steel_Plate(&src->stiffener_plate, &dst->stiffener_plate);
    dst->d_st = src->d_st;
    dst->n_web_plates = src->n_web_plates;
    Copy_Steel_Plate(&src->web_plate, &dst->web_plate);
    dst->a_s = src->a_s;
    dst->from_profiles = src->from_profiles;
    Profile_Copy(&src->column_profile, &dst->column_profile);
    dst->plate_welds_counted = src->plate_welds_counted;
    dst->bolted = src->bolted;
    dst->two_sided = src->two_sided;
    Profile_Copy(&src->beam_profile, &dst->beam_profile);
    dst->f_yb = src->f_yb;
    dst->t_fb = src->t_fb;
    dst->b_fb = src->b_fb;
    dst->h_b = src->h_b;
    dst->h_c = src->h_c;
    dst->h_r = src->h_r;
    dst->filler_given = src->filler_given;
    dst->filler_index = src->filler_index;
    dst->filler_user = src->filler_user;
    dst->f_u_FM = src->f_u_FM;
}

/* Column values from the profile: web and mean flange. The area of the
   edition is a working value (Column_Web_Panel_In_Use): the area typed
   stays as stored. */
static void _Column_From_Profile(ColumnWebPanelRecord* rec)
{
    /* computed on a copy: the profile block keeps what was stored */
    ProfileRecord computed = rec->column_profile;
    const ProfileRecord* p = &computed;
    Profile_Compute(&computed, nullptr, 0, "");
    rec->t_wc = p->t_w;
    rec->t_fc = 0.5 * (p->t_fo + p->t_fu);
    rec->b_fc = 0.5 * (p->b_fo + p->b_fu);
    rec->d_c = p->d_w;
    Follow_Steel_Material(&p->material, &rec->column_material);
    rec->h_c = p->h;
}

static void _Beam_From_Profile(ColumnWebPanelRecord* rec)
{
    ProfileRecord computed = rec->beam_profile;
    const ProfileRecord* p = &computed;
    Profile_Compute(&computed, nullptr, 0, "");
    rec->h_b = p->h;
    rec->t_fb = 0.5 * (p->t_fo + p->t_fu);
    rec->b_fb = 0.5 * (p->b_fo + p->b_fu);
    rec->f_yb = p->material.f_y;
}

/* The values the record derives from other inputs on purpose, taken here
   before every check so that the page shows them and the file stores them:
   with from_profiles the column's and the beam's dimensions, the column's
   material and the shear area of the edition (A_vz in 2010, the web panel
   area in 2025) come from the chosen profiles; a welded joint's stiffeners
   sit at the centre lines of the beam flanges, d_st = h_b - t_fb; a filler
   metal from the table has the table's strength; the web plates' length is
   no input (always 0). */
void Column_Web_Panel_Prepare(ColumnWebPanelRecord* rec)
{
    if (!rec)
        return;
    if (rec->from_profiles) {
        _Column_From_Profile(rec);
        _Beam_From_Profile(rec);
    }
    if (!rec->bolted)
        rec->d_st = rec->h_b - rec->t_fb;
    if (!rec->filler_user)
        rec->f_u_FM = Get_Filler_Metal_Strength(0, rec->filler_index, rec->f_u_FM);
    rec->web_plate.l = 0;
    Follow_Steel_Material(&rec->column_material, &rec->web_plate.material);
}

/* EN 1993-1-8 6.2.6.1 (6)-(8): the width of a supplementary web plate that
   the edition computes with (the plate of the working record). */
static double _Web_Plate_Width_In_Use(const ColumnWebPanelRecord* used, double h_wc)
{
    const SteelPlate* plate = &used->web_plate;
    double b = plate->b;
    if (ACTIVE_EDITION == EDITION_2010) {
        /* the plate lies between the root radii */
        if (b > used->d_c)
            b = used->d_c;
    } else if (b > used->d_c + 0.01) {
        b = h_wc;                       /* the plate reaches the flanges */
    } else if (b > used->d_c - 0.01) {
        b = used->d_c;
    }
    /* without a throat the plate keeps its narrower width: on the safe side,
       nothing is left out */
    if (ACTIVE_EDITION == EDITION_2025 && used->a_s > 0.01 && b < h_wc - 0.001) {
        const double least = used->a_s < plate->t - 0.001 ? used->d_c - 2.0 * std::sqrt(2.0) * used->a_s : used->d_c;
        if (b < least)
            b = least;
    }
    return b;
}

/* Whether the beam flange the stiffeners take their thickness from is given. */
static int _Beam_Flange_Given(const ColumnWebPanelRecord* rec)
{
    return rec->t_fb >= 0.01 && rec->b_fb >= 0.01;
}

extern const BlockDecl COLUMN_WEB_PANEL_BLOCK;

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<ColumnWebPanelRecord> COLUMN_WEB_PANEL_SWITCHES[] = {
    {COLUMN_WEB_PANEL_STD_FACTORS, &ColumnWebPanelRecord::std_factors},
    {COLUMN_WEB_PANEL_PROFILES, &ColumnWebPanelRecord::from_profiles},
    {COLUMN_WEB_PANEL_BOLTED, &ColumnWebPanelRecord::bolted},
    {COLUMN_WEB_PANEL_TWO_SIDED, &ColumnWebPanelRecord::two_sided},
    {COLUMN_WEB_PANEL_WEB_PLATE_WELDS, &ColumnWebPanelRecord::plate_welds_counted},
    {COLUMN_WEB_PANEL_FILLER_GIVEN, &ColumnWebPanelRecord::filler_given},
    {COLUMN_WEB_PANEL_FILLER_OWN, &ColumnWebPanelRecord::filler_user},
};

void Column_Web_Panel_In_Use(const ColumnWebPanelRecord* stored, ColumnWebPanelRecord* used,
                             ColumnWebPanelNotes* notes)
{
    assert(stored && used && stored != used);
    if (!stored || !used || stored == used)
        return;
    ColumnWebPanelNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&COLUMN_WEB_PANEL_BLOCK, COLUMN_WEB_PANEL_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* a column from its profile: the shear area (2010) or web panel area
       (2025) of the profile, whatever area the record keeps */
    if (used->from_profiles) {
        ProfileRecord p = stored->column_profile;
        Profile_Compute(&p, nullptr, 0, "");
        used->A_vc = Compute_Web_Panel_Area(p.A_vz, p.rolled, p.h, p.t_fo, p.t_fu, p.t_w, nullptr, 0);
    }
    used->r_c = 0.5 * (used->h_c - used->d_c - 2.0 * used->t_fc);
    Check_Steel_Material(&used->column_material, used->t_wc, nullptr, 0, "");
    if (used->n_web_plates > 0) {
        const double h_wc = used->d_c + 2.0 * used->r_c;
        Web_Plate_Derive(&stored->web_plate, stored->a_s, &used->column_material, used->t_wc, used->d_c,
                         &used->web_plate, &used->a_s, &n.web_plate);
        used->b_s = _Web_Plate_Width_In_Use(used, h_wc);
    }
    if (used->stiffeners) {
        SteelPlate* st = &used->stiffener_plate;
        if (_Beam_Flange_Given(used) && st->t < 0.01) {
            st->t = used->t_fb;
            n.t_st_from_beam = 1;
        }
        if (used->t_fc >= 0.01 && used->b_fc >= 0.01) {
            /* the stiffener reaches no further than the flange's outstand */
            const double outstand = 0.5 * (used->b_fc - used->t_wc);
            if (st->b > outstand || st->b < 0.01) {
                st->b = outstand;
                n.b_st_outstand = 1;
            }
        }
        Check_Steel_Material(&st->material, st->t, nullptr, 0, "");
    }
    if (notes)
        *notes = n;
}

/* The web plates the resistance counts, EN 1993-1-8 6.2.6.1 (6)-(8):
   one in 2010 or in contact with the web (b_s within d_c); in 2025 two
   not in contact, welded to flanges and stiffeners; else none. */
static int _Plates_Counted(const ColumnWebPanelRecord* used)
{
    if (used->n_web_plates <= 0)
        return 0;
    if (ACTIVE_EDITION != EDITION_2025 || used->b_s < used->d_c + 0.001)
        return 1;
    return used->n_web_plates == 2 && used->stiffeners ? 2 : 0;
}

/* The web thickness the counted plates add: one plate no more than the
   web's own, two their double thickness. */
static double _Plate_Thickness_Counted(const ColumnWebPanelRecord* used)
{
    const int n_eff = _Plates_Counted(used);
    const double t_s = used->web_plate.t;
    if (n_eff == 1)
        return std::fmin(t_s, used->t_wc);
    return n_eff == 2 ? 2.0 * t_s : 0.0;
}

static void _Note_Slender_Web(const ColumnWebPanelRecord* used);

/* γM2 divides the weld strength of the counted plates' welds */
int Column_Web_Panel_Reads_Gamma_M2(const ColumnWebPanelRecord* used)
{
    return used && _Plates_Counted(used) > 0 && Weld_Check_Runs(used->plate_welds_counted, used->a_s);
}

int Column_Web_Panel_Reads_Lever_Arm(const ColumnWebPanelRecord* used)
{
    return used && ACTIVE_EDITION == EDITION_2025 && used->bolted;
}

int Column_Web_Panel_Reads_Beam(const ColumnWebPanelRecord* used)
{
    return used && (Column_Web_Panel_Reads_Beam_Flange(used) || (ACTIVE_EDITION == EDITION_2025 && !used->bolted));
}

int Column_Web_Panel_Reads_Beam_Flange(const ColumnWebPanelRecord* used)
{
    return used && used->stiffeners;
}

int Column_Web_Panel_Check(const ColumnWebPanelRecord* stored, PrintStream* s, int detail, int msgbox)
{
    if (!stored)
        return 0;
    ColumnWebPanelRecord used;
    ColumnWebPanelNotes notes;
    Column_Web_Panel_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &COLUMN_WEB_PANEL_BLOCK, COLUMN_WEB_PANEL_SWITCHES, stored);
    /* a flange of the profile not given: the other flange's thickness is taken */
    if (stored->from_profiles) {
        Check_Profile_Flanges_In_Use(s, msgbox, FIELD(column_profile), "Stützenprofil: ", &stored->column_profile);
        if (Column_Web_Panel_Reads_Beam(&used))
            Check_Profile_Flanges_In_Use(s, msgbox, FIELD(beam_profile), "Trägerprofil: ", &stored->beam_profile);
    }
    int error = 0;
    if (used.from_profiles && s && detail) {
        /* the line of the web panel area; the area itself is the record's */
        const ProfileRecord* p = &used.column_profile;
        Compute_Web_Panel_Area(p->A_vz, p->rolled, p->h, p->t_fo, p->t_fu, p->t_w, s, 2);
    }

    /* each input the resistance is measured with, named with its value */
    error |= Check_Positive_Input(s, msgbox, "Stütze: Steghöhe", "d╬\\c╬r", used.d_c, "mm", FIELD(d_c));
    error |= Check_Positive_Input(s, msgbox, "Stütze: Stegdicke", "t╬\\wc╬r", used.t_wc, "mm", FIELD(t_wc));
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const int area_refused = Check_Positive_Input(s, msgbox, e2025 ? "Stegfläche" : "Schubfläche",
                                                  e2025 ? "A╬\\wp╬r" : "A╬\\vc╬r", used.A_vc, "mm²", FIELD(A_vc));
    error |= area_refused;
    /* a typed area is read as A_wp in 2025: the 2010 page's A_vc, which
       counts a share of the flanges, above the web's own area is refused */
    if (!used.from_profiles && !area_refused) {
        char h_c[48];
        snprintf(h_c, sizeof h_c, "h╬\\c╬r = %.1lf mm", used.h_c);
        error |= Check_Web_Panel_Area_Limit(s, msgbox, used.A_vc, used.h_c, h_c, used.t_wc, FIELD(A_vc));
    }
    SteelMaterial column = stored->column_material;
    if (Check_Steel_Material(&column, used.t_wc, s, msgbox, "Stützensteg: ", FIELD(column_material)))
        error = 1;
    /* the web plates' fillet welds read β_w of the column's steel: a user
       steel keeps the one of the grade picked before */
    if (Column_Web_Panel_Reads_Gamma_M2(&used) && used.a_s <= used.web_plate.t - 0.001)
        Check_User_Steel_Beta_W(&column, used.t_wc, s, msgbox, "Stützensteg: ", FIELD(column_material));
    error |= Check_Positive_Input(s, msgbox, "Stütze: Profilhöhe", "h╬\\c╬r", used.h_c, "mm", FIELD(h_c));
    error |= Check_Positive_Input(s, msgbox, "Stütze: Flanschdicke", "t╬\\fc╬r", used.t_fc, "mm", FIELD(t_fc));
    error |= Check_Positive_Input(s, msgbox, "Stütze: Flanschbreite", "b╬\\fc╬r", used.b_fc, "mm", FIELD(b_fc));
    if (Column_Web_Panel_Reads_Lever_Arm(&used))
        error |= Check_Positive_Input(s, msgbox, "Abstand letzte Zugschraubenreihe", "h╬\\r╬r", used.h_r, "mm",
                                      FIELD(h_r));

    if (used.n_web_plates > 0) {
        const double h_wc = used.d_c + 2.0 * used.r_c;
        Print_Web_Plate_Working_Values(s, msgbox, FIELD(web_plate), &stored->web_plate, stored->a_s, &used.web_plate,
                                       used.a_s, used.t_wc, used.d_c, &notes.web_plate);
        if (Check_Web_Plate_In_Use(&used.web_plate, used.b_s, used.a_s, &used.column_material, used.t_wc, used.d_c,
                                   h_wc, 96, s, detail, msgbox, FIELD(web_plate)))
            error = 1;
    }

    if (used.stiffeners) {
        const SteelPlate* st = &used.stiffener_plate;
        const int beam_error = Check_Positive_Input(s, msgbox, "Träger: Flanschdicke", "t╬\\fb╬r", used.t_fb, "mm",
                                                    FIELD(t_fb))
                             | Check_Positive_Input(s, msgbox, "Träger: Flanschbreite", "b╬\\fb╬r", used.b_fb, "mm",
                                                    FIELD(b_fb));
        if (beam_error)
            error = 1;
        else if (notes.t_st_from_beam)
            Check_Value_In_Use(s, msgbox, FIELD(stiffener_plate) + (long)offsetof(SteelPlate, t), "Stegsteifen: ",
                               "t╬\\st╬r", stored->stiffener_plate.t, " = t╬\\fb╬r", used.t_fb);
        error |= Check_Positive_Input(s, msgbox, "Träger: Streckgrenze", "f╬\\yb╬r", used.f_yb, "N/mm²",
                                      FIELD(f_yb));
        if (used.t_fc < 0.01 || used.b_fc < 0.01)
            error = 1;                  /* named above */
        else if (notes.b_st_outstand)
            Check_Value_In_Use(s, msgbox, FIELD(stiffener_plate) + (long)offsetof(SteelPlate, b), "Stegsteifen: ",
                               "b╬\\st╬r", stored->stiffener_plate.b, " = (b╬\\fc╬r - t╬\\wc╬r)/2", st->b);
        /* the plate as computed, its material as stored */
        SteelPlate stiffener = *st;
        stiffener.material = stored->stiffener_plate.material;
        if (Check_Steel_Plate(&stiffener, s, msgbox, 97, "Stegsteifen: ", FIELD(stiffener_plate)))
            error = 1;
        if (used.d_st < 0.01) {
            /* a bolted joint takes the distance as entered: say which input
               is missing (a welded joint derives it from the beam) */
            if (used.bolted) {
                char d_st[32];
                Input_Error(s, msgbox, FIELD(d_st), "Stegsteifen: Abstand der Stegsteifen ",
                            "d╬\\st╬r = %s mm fehlt, mindestens 0.01 mm erforderlich",
                            Stored_Value_Text(d_st, sizeof d_st, used.d_st));
            } else {
                /* a welded joint's distance is h_b - t_fb */
                Check_Positive_Input(s, msgbox, "Stegsteifen: Abstand", "d╬\\st╬r = h╬\\b╬r - t╬\\fb╬r", used.d_st, "mm", FIELD(d_st));
            }
            error = 1;
        }
    }

    /* Values the computation divides by: a partial factor of 0 would give
       an unbounded resistance, a welded joint without lever arm an
       unbounded flange contribution (2025). */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    /* the plates' welds counted without a throat: no weld resistance
       bounds the plates' share, which the list and the page say */
    const int plate_welds = used.n_web_plates > 0 && used.plate_welds_counted;
    Check_Weld_Check_Runs(s, msgbox, plate_welds, "a╬\\s╬r", used.a_s, "Schweißnähte der Stegbleche", FIELD(a_s));
    /* γM2 where the welds are computed with it */
    if (Column_Web_Panel_Reads_Gamma_M2(&used))
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    if (ACTIVE_EDITION == EDITION_2025 && !used.bolted && !used.stiffeners)
        error |= Check_Positive_Input(s, msgbox, "Hebelarm", "d╬\\st╬r = h╬\\b╬r - t╬\\fb╬r",
                                      used.d_st, "mm", FIELD(d_st));
    if (!error)
        _Note_Slender_Web(&used);
    return error;
}

/* ---- resistance -------------------------------------------------------- */

static void _Indent(PrintStream* s, double step)
{
    if (s)
        Set_Paragraph_Indent(Get_Paragraph_Indent() + step);
}

/* The two lines of one plastic moment: section modulus and resistance;
   the name completes "eine" and "de" ("s Stützenflanschs", "r Stegsteife"). */
static void _Print_Moment(PrintStream* s, const char* name, const char* index, double W, double M)
{
    Print_List_Text(s, "%splastisches Widerstandsmoment eine%s W╬\\pl,%s╬r = b╬\\%s╬r%st╬\\%s╬r²/4 = %.2lf cm" G_CUBE "\n",
                    LINE_LEAD, name, index, index, MULTIPLY_SIGN, index, W * 0.001);
    Print_List_Text(s, "%splastische Biegetragfähigkeit de%s M╬\\pl,%s,Rd╬r = (W╬\\pl,%s╬r%sf╬\\y,%s╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kNm\n",
                    LINE_LEAD, name, index, index, MULTIPLY_SIGN, index, M * 1e-6);
}

static void _Print_Column_Flange_Moment(PrintStream* s, double W, double M)
{
    _Print_Moment(s, "s Stützenflanschs", "fc", W, M);
}

static void _Print_Beam_Flange_Moment(PrintStream* s, double W, double M)
{
    _Print_Moment(s, "s Trägerflanschs", "fb", W, M);
}

static void _Print_Stiffener_Moment(PrintStream* s, double W, double M)
{
    _Print_Moment(s, "r Stegsteife", "st", W, M);
}

/* Arrangement of the web plates ahead of the slenderness (detail 2 and more). */
static void _Print_Plate_Arrangement(PrintStream* s, int n, int contact, int stiffeners, int n_eff, double t_s,
                                     double t_wc, double delta_t)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    Print_List_Text(s, "%sAnordnung von zusätzlichen Stegblechen", LINE_LEAD);
    Print_List_Text(s, ":\n");
    _Indent(s, 0.3);
    if (!e2025)
        Print_List_Text(s, "%sStegblech an den Stützensteg geschweißt", LINE_LEAD);
    else if (contact)
        Print_List_Text(s, "%sStegblech an den Stützensteg geschweißt (Kontakt)", LINE_LEAD);
    else
        Print_List_Text(s, "%sStegblech an Flansche und Steifen geschweißt (kein Kontakt)", LINE_LEAD);
    if (!e2025 || contact) {
        if (n > 1)
            Print_List_Text(s, ", nur ein Stegblech wird berücksichtigt %s", Warning_Mark_Markup());
    } else if (n < 2) {
        Print_List_Text(s, ", 2 Stegbleche erforderlich %s", Warning_Mark_Markup());
    } else if (n == 2 && !stiffeners) {
        Print_List_Text(s, "  " G_ARROW " Stegsteifen erforderlich");
    }
    Print_List_Text(s, "\n");
    if ((!e2025 || contact) && t_s > t_wc + 0.1)
        Print_List_Text(s, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  " G_ARROW "  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                        LINE_LEAD, t_wc);
    if (e2025) {
        if (n_eff == 0)
            Print_List_Text(s, "%sStegblech wird nicht berücksichtigt %s\n", LINE_LEAD, Warning_Mark_Markup());
        else if (contact)
            Print_List_Text(s, "%sVerstärkung " G_DELTA "t╬\\s╬r = t╬\\s╬r = %.1lf mm\n", LINE_LEAD, delta_t);
        else
            Print_List_Text(s, "%sVerstärkung " G_DELTA "t╬\\s╬r = 2%st╬\\s╬r = %.1lf mm\n", LINE_LEAD,
                            MULTIPLY_SIGN, delta_t);
    }
    _Indent(s, -0.3);
}

/* Step of the web plates' welds: F_w,Rd against the plates' share V' of
   the resistance V (both N); gives the resistance after the weld. */
static double _Web_Plate_Welds(const ColumnWebPanelRecord* used, PrintStream* s, int detail, int contact, double A,
                               double V)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const SteelPlate* plate = &used->web_plate;
    const double b_s = used->b_s, t_s = plate->t;
    const char* index = e2025 ? "wp" : "v";
    const int around = contact || used->stiffeners;

    double L = b_s;
    if (e2025) {
        L = plate->l < 0.001 ? used->h_b : plate->l;
        if (around && L > b_s)
            L = b_s;
    }
    const int fillet = used->a_s <= t_s - 0.001;

    if (s && detail >= 1) {
        Print_List_Text(s, around ? "%sTragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n"
                                  : "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n",
                        LINE_LEAD);
        if (detail >= 2)
            _Indent(s, 0.3);
    }

    double F_w = 0;
    if (L > 0.001) {
        SteelPlate web;
        Init_Steel_Plate(&web);
        Copy_Steel_Material(&used->column_material, &web.material);
        web.t = used->t_wc;
        SteelPlate other = *plate;
        const double f_u_FM = (e2025 && used->filler_given) ? used->f_u_FM : 0.0;
        PrintStream* ws = detail >= 1 ? s : nullptr;
        const double f = fillet ? Calc_Weld_Shear_Strength(&web, &other, f_u_FM, used->gamma_M2, ws, detail)
                                : Calc_Butt_Weld_Strength(&web, &other, f_u_FM, used->gamma_M2, ws, detail);
        F_w = used->a_s * L * f;
        if (!contact)
            F_w *= 2.0;                 /* a plate welded to the flanges on both edges */
    }

    const double share = (A - used->A_vc) * V / A;
    if (std::fabs(F_w - share) < 0.01)
        F_w = share;

    if (s) {
        Print_List_Text(s, "%sTragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r = ", LINE_LEAD);
        if (!contact)
            Print_List_Text(s, "2%s", MULTIPLY_SIGN);
        if (detail < 1) {
            Print_List_Text(s, "%.2lf kN", F_w * 0.001);
            Print_List_Text(s, "\n");
        } else {
            Print_List_Text(s, fillet ? "f╬\\vw,d╬r%sa%sl╬\\" "eff╬r = " : "f╬\\sw,d╬r%sa%sl╬\\" "eff╬r = ",
                            MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, "%.2lf kN", F_w * 0.001);
            if (detail >= 2)
                Print_List_Text(s, ",  a = %.1lf mm,  l╬\\" "eff╬r = %.1lf mm", used->a_s, L);
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "anteilige Schubtragfähigkeit V╬\\wp,Rd╬r'");
            if (detail >= 2)
                Print_List_Text(s, " = V╬\\wp,Rd╬r%s" G_DELTA "A╬\\%s╬r/A╬\\%s╬r", MULTIPLY_SIGN, index, index);
            Print_List_Text(s, " = %.2lf kN", share * 0.001);
            if (share <= F_w) {
                Print_List_Text(s, "  (" G_LE " %.2lf kN, nicht maßgebend)\n", F_w * 0.001);
            } else {
                Print_List_Text(s, "  >  %.2lf kN", F_w * 0.001);
                Print_List_Text(s, "  " G_ARROW "  " G_DELTA "V╬\\wp,Rd╬r = %.2lf kN", (F_w - share) * 0.001);
                Print_List_Text(s, " %s", Warning_Mark_Markup());
                Print_List_Text(s, "\n");
            }
        }
    }
    if (F_w < share)
        V -= share - F_w;
    if (s && detail >= 2)
        _Indent(s, -0.3);
    if (s)
        Print_List_Text(s, "%splastische Schubtragfähigkeit einschl. Schweißnähte:  V╬\\wp,Rd╬r = %.2lf kN\n",
                        LINE_LEAD, V * 0.001);
    return V;
}

/* State that passes between the steps of Column_Web_Panel_Compute. */
struct PanelWork {
    const ColumnWebPanelRecord* used;
    PrintStream* s;
    int detail, e2025;
    double indent, f_y, eps, gamma_M0;
    double t_s, b_s;                    /* web plate */
    int n;                              /* web plates given */
    int contact;                        /* the plate reaches the root radii */
    double h_wc;
    int n_eff;                          /* web plates counted */
    double delta_t, t_w;
};

static void _Panel_Work_Init(PanelWork* pw)
{
    *pw = PanelWork();
}

/* Plastic moments of the column flange, the stiffeners and the beam flange. */
struct PanelMoments {
    double W_fc, M_fc, W_st, M_st, W_fb, M_fb;
};

/* Web plates: EN 1993-1-8 6.2.6.1 (6)-(8). */
static void _Web_Thickness(PanelWork* pw)
{
    const ColumnWebPanelRecord* used = pw->used;
    PrintStream* s = pw->s;
    const int detail = pw->detail, e2025 = pw->e2025, n = pw->n, contact = pw->contact;
    const double t_s = pw->t_s;

    const int n_eff = _Plates_Counted(used);
    const double delta_t = _Plate_Thickness_Counted(used);
    const double t_w = used->t_wc + delta_t;

    if (s && detail >= 2) {
        Print_List_Text(s, "%s╬HVoraussetzung\n", LINE_LEAD);
        _Indent(s, 0.3);
        if (n > 0)
            _Print_Plate_Arrangement(s, n, contact, used->stiffeners, n_eff, t_s, used->t_wc, delta_t);
    }
    if (s && detail == 1 && e2025 && n > 0 && n_eff == 0)
        Print_List_Text(s, "%sStegblech wird nicht berücksichtigt %s\n", LINE_LEAD, Warning_Mark_Markup());
    if (s && detail >= 1 && delta_t > 0.001) {
        Print_List_Text(s, "%sStegdicke einschl. Verstärkung t╬\\wc╬r", LINE_LEAD);
        if (detail >= 2)
            Print_List_Text(s, " = t╬\\wc╬r'+" G_DELTA "t╬\\s╬r");
        Print_List_Text(s, " = %.1lf mm", t_w);
        if (detail >= 2)
            Print_List_Text(s, ",  t╬\\wc╬r' = %.1lf mm", used->t_wc);
        Print_List_Text(s, "\n");
    }
    pw->n_eff = n_eff;
    pw->delta_t = delta_t;
    pw->t_w = t_w;
}

/* The slenderness of the web, 6.2.6.1 (1): d_c/t_w <= 69 eps (2010),
   h_wc/t_w <= 72 eps/eta with eta = 1.2 (2025); t_w with the counted web
   plates. One test and one text for the computation's line and the check's
   note. */
struct WebSlenderness {
    double lambda, limit;
    int slender;
};

#define SLENDERNESS_2010 "Schlankheit des Stützenstegs d╬\\" "c╬r/t╬\\wc╬r = %.2lf  %s  69%s" G_EPS " = %.2lf"
#define SLENDERNESS_2025 "Schlankheit des Stützenstegs h╬\\wc╬r/t╬\\wc╬r = %.2lf  %s  72%s" G_EPS "/" G_ETA " = %.2lf"
#define NOT_APPLICABLE "Verfahren nicht anwendbar"

static WebSlenderness _Web_Slenderness(const ColumnWebPanelRecord* used, int e2025, double eps, double h_wc,
                                       double t_w)
{
    WebSlenderness w;
    w.lambda = e2025 ? h_wc / t_w : used->d_c / t_w;
    w.limit = e2025 ? 72.0 * eps / 1.2 : 69.0 * eps;
    w.slender = w.lambda > w.limit + 0.001;
    return w;
}

/* A web too slender for the method leaves no resistance: the computation
   writes its line; for the page the check notes it, with no line of its
   own, under the fields of the web's depth (2010 d_c, 2025 h_wc = h_c -
   2 t_fc through the column's height) and thickness (a counted plate's
   thickness adds to it, whose field keeps its own conditions). */
static void _Note_Slender_Web(const ColumnWebPanelRecord* used)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const double t_w = used->t_wc + _Plate_Thickness_Counted(used);
    const double eps = Compute_Epsilon(used->column_material.f_y, 0.0, nullptr);
    const WebSlenderness w = _Web_Slenderness(used, e2025, eps, used->d_c + 2.0 * used->r_c, t_w);
    if (!w.slender)
        return;
    const long fields[] = {e2025 ? FIELD(h_c) : FIELD(d_c), FIELD(t_wc)};
    for (long field : fields) {
        const char* sign = Relation_Sign_LE((float)w.lambda, (float)w.limit);
        if (e2025)
            Input_Error(nullptr, 0, field, "", SLENDERNESS_2025 ": " NOT_APPLICABLE, w.lambda, sign, MULTIPLY_SIGN,
                        w.limit);
        else
            Input_Error(nullptr, 0, field, "", SLENDERNESS_2010 ": " NOT_APPLICABLE, w.lambda, sign, MULTIPLY_SIGN,
                        w.limit);
    }
}

/* Slenderness: non-0 when the web is too slender. */
static int _Slenderness(const PanelWork* pw)
{
    const ColumnWebPanelRecord* used = pw->used;
    PrintStream* s = pw->s;
    const int detail = pw->detail, e2025 = pw->e2025;
    const double indent = pw->indent, eps = pw->eps;

    const WebSlenderness w = _Web_Slenderness(used, e2025, eps, pw->h_wc, pw->t_w);
    const double lambda = w.lambda, limit = w.limit;
    const int slender = w.slender;
    if (s) {
        if (e2025) {
            Print_List_Text(s, "%s" SLENDERNESS_2025, LINE_LEAD, lambda, Relation_Sign_LE((float)lambda, (float)limit),
                            MULTIPLY_SIGN, limit);
            if (detail >= 2)
                Print_List_Text(s, ",  " G_EPS " = %.2lf,  " G_ETA " = %.1lf", eps, 1.2);
        } else {
            Print_List_Text(s, "%s" SLENDERNESS_2010, LINE_LEAD, lambda, Relation_Sign_LE((float)lambda, (float)limit),
                            MULTIPLY_SIGN, limit);
            if (detail >= 2)
                Print_List_Text(s, ",  " G_EPS " = %.2lf", eps);
        }
        if (slender)
            Print_List_Text(s, "  " G_ARROW "  " NOT_APPLICABLE " %s\n", Error_Mark_Markup());
        else
            Print_List_Text(s, "  " G_ARROW "  Verfahren anwendbar\n");
    }
    if (s && detail >= 2)
        Set_Paragraph_Indent(indent);
    return slender;
}

/* Shear area with the web plates and the plastic shear resistance,
   6.2.6.1 (2); A is the shear area. */
static double _Plastic_Shear(const PanelWork* pw, double* area)
{
    const ColumnWebPanelRecord* used = pw->used;
    PrintStream* s = pw->s;
    const int detail = pw->detail, e2025 = pw->e2025, n_eff = pw->n_eff;
    const double indent = pw->indent, f_y = pw->f_y, gamma_M0 = pw->gamma_M0, t_s = pw->t_s, b_s = pw->b_s;
    const double delta_t = pw->delta_t;

    if (s && detail >= 2) {
        Print_List_Text(s, "%s╬H%sfläche\n", LINE_LEAD, e2025 ? "Steg" : "Schub");
        _Indent(s, 0.3);
    }
    const double A = Compute_Web_Plate_Area_Increase(used->A_vc, n_eff, b_s, n_eff == 2 ? t_s : delta_t, used->d_c,
                                                     used->t_wc, used->stiffeners, s, detail);
    if (s && detail >= 2)
        Set_Paragraph_Indent(indent);

    /* Plastic shear resistance, 6.2.6.1 (2). */
    if (s && detail >= 2) {
        Print_List_Text(s, "%s╬Hplastische Schubtragfähigkeit\n", LINE_LEAD);
        _Indent(s, 0.3);
    }
    double V = A * f_y * SHEAR_FACTOR / gamma_M0;
    if (s) {
        if (detail < 1 && used->stiffeners)
            Print_List_Text(s, "\n");
        else {
            Print_List_Text(s, "%splastische Schubtragfähigkeit%s V╬\\wp,Rd╬r = (0.9%sf╬\\y,w╬r%sA╬\\%s╬r) / (3╬/1/2╬r%s" G_GAMMA "╬\\M0╬r) = %.2lf kN",
                            LINE_LEAD, used->stiffeners ? " ohne Stegsteifen" : "", MULTIPLY_SIGN, MULTIPLY_SIGN,
                            e2025 ? "wp" : "v", MULTIPLY_SIGN, V * 0.001);
            Print_List_Text(s, "\n");
        }
    }
    *area = A;
    return V;
}

static void _Plastic_Moments(const PanelWork* pw, PanelMoments* pm)
{
    const ColumnWebPanelRecord* used = pw->used;
    const double f_y = pw->f_y, gamma_M0 = pw->gamma_M0;

    pm->W_fc = Compute_W_Pl_Rect(used->b_fc, used->t_fc);
    pm->M_fc = pm->W_fc * f_y / gamma_M0;
    const SteelPlate* st = &used->stiffener_plate;
    pm->W_st = Compute_W_Pl_Rect(2.0 * st->b + used->t_wc, st->t);
    pm->M_st = pm->W_st * st->material.f_y / gamma_M0;
    pm->W_fb = Compute_W_Pl_Rect(used->b_fb, used->t_fb);
    pm->M_fb = pm->W_fb * used->f_yb / gamma_M0;
}

/* 6.2.6.1 (4): the frame of the column flanges and the stiffeners (2010). */
static double _Stiffener_Frame_2010(const PanelWork* pw, const PanelMoments* pm, double V)
{
    const ColumnWebPanelRecord* used = pw->used;
    PrintStream* s = pw->s;
    const int detail = pw->detail;
    const double W_fc = pm->W_fc, M_fc = pm->M_fc, W_st = pm->W_st, M_st = pm->M_st;

    double V_add = 4.0 * M_fc / used->d_st;
    const double V_limit = 2.0 * (M_fc + M_st) / used->d_st;
    if (s && detail >= 1) {
        Print_List_Text(s, "%sAnordnung von zwischenliegenden Stegsteifen:\n", LINE_LEAD);
        if (detail >= 2) {
            _Indent(s, 0.3);
            _Print_Column_Flange_Moment(s, W_fc, M_fc);
            _Print_Stiffener_Moment(s, W_st, M_st);
        }
        Print_List_Text(s, "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/d╬\\st╬r = %.2lf kN",
                        LINE_LEAD, "V", MULTIPLY_SIGN, V_add * 0.001);
        if (V_add < V_limit + 10.0)
            Print_List_Text(s, "  " G_LE "  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.2lf kN  %s",
                            MULTIPLY_SIGN, V_limit * 0.001, Condition_Ok_Markup());
        Print_List_Text(s, "\n");
        if (V_add > V_limit + 10.0) {
            Print_List_Text(s, "%s  %s╬\\wp,add,Rd╬r  >  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.2lf kN  " G_ARROW "  %s╬\\wp,add,Rd╬r = %.2lf kN",
                            LINE_LEAD, "V", MULTIPLY_SIGN, V_limit * 0.001, "V", V_limit * 0.001);
            if (detail >= 2)
                Print_List_Text(s, ",  d╬\\st╬r = %.1lf mm", used->d_st);
            Print_List_Text(s, "\n");
        }
        if (detail >= 2)
            _Indent(s, -0.3);
    }
    if (V_add > V_limit - 0.001)
        V_add = V_limit;
    V += V_add;
    if (s)
        Print_List_Text(s, "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.2lf kN\n", LINE_LEAD,
                        V * 0.001);
    return V;
}

/* The column flanges always contribute in the 2025 edition. */
static double _Flange_Contribution_2025(const PanelWork* pw, const PanelMoments* pm, double V)
{
    const ColumnWebPanelRecord* used = pw->used;
    PrintStream* s = pw->s;
    const int detail = pw->detail;
    const double W_fc = pm->W_fc, M_fc = pm->M_fc;

    const double z_wp = used->bolted ? used->h_r : used->h_b - used->t_fb;
    const double V_add = 4.0 * M_fc / z_wp;
    if (s && detail >= 1) {
        Print_List_Text(s, "%sBeitrag des Stützenflanschs:\n", LINE_LEAD);
        if (detail >= 2) {
            _Indent(s, 0.3);
            _Print_Column_Flange_Moment(s, W_fc, M_fc);
        }
        Print_List_Text(s, "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/z╬\\wp╬r = %.1lf kN",
                        LINE_LEAD, "V", MULTIPLY_SIGN, V_add * 0.001);
        Print_List_Text(s, ",  z╬\\wp╬r");
        Print_List_Text(s, used->bolted ? " = h╬\\r╬r" : " = h╬\\" "b╬r-t╬\\" "fb╬r");
        Print_List_Text(s, " = %.1lf mm", z_wp);
        Print_List_Text(s, "\n");
        if (detail >= 2)
            _Indent(s, -0.3);
    }
    V += V_add;
    if (s)
        Print_List_Text(s, "%splastische Schubtragfähigkeit zzgl. Beitrag des Stützenflanschs V╬\\wp,Rd╬r = %.1lf kN\n",
                        LINE_LEAD, V * 0.001);
    return V;
}

/* The frame of column flanges and stiffeners holds the four plastic
   hinges of the column flanges already: it takes the place of the
   flange contribution 4·M_pl,fc,Rd/z_wp, never adds to it. With
   z_wp = d_st (welded) or h_r (bolted) it is never the smaller. */
static double _Stiffener_Frame_2025(const PanelWork* pw, const PanelMoments* pm, double V)
{
    const ColumnWebPanelRecord* used = pw->used;
    PrintStream* s = pw->s;
    const int detail = pw->detail;
    const double W_fc = pm->W_fc, M_fc = pm->M_fc, W_st = pm->W_st, M_st = pm->M_st, W_fb = pm->W_fb;
    const double M_fb = pm->M_fb;

    double V_st;
    double k = 0;
    const char* lever = used->bolted ? "h╬\\r╬r" : "d╬\\st╬r";
    if (!used->bolted) {
        k = used->two_sided ? 4.0 : 2.0;
        V_st = (4.0 * M_fc + std::fmin(k * M_fb, 4.0 * M_st)) / used->d_st;
    } else {
        k = used->d_st <= used->h_r + 0.001 ? 4.0 : 2.0;
        V_st = (4.0 * M_fc + k * M_st) / used->h_r;
    }
    if (s && detail >= 1) {
        Print_List_Text(s, "%sAnordnung von zwischenliegenden Stegsteifen:\n", LINE_LEAD);
        if (detail >= 2) {
            _Indent(s, 0.3);
            _Print_Column_Flange_Moment(s, W_fc, M_fc);
            if (!used->bolted)
                _Print_Beam_Flange_Moment(s, W_fb, M_fb);
            _Print_Stiffener_Moment(s, W_st, M_st);
        }
        Print_List_Text(s, "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r", LINE_LEAD, "V");
        Print_List_Text(s, " = 4%sM╬\\pl,fc,Rd╬r/%s", MULTIPLY_SIGN, lever);
        if (!used->bolted)
            Print_List_Text(s, "+min(%.0lf%sM╬\\pl,fb,Rd╬r,4%sM╬\\pl,st,Rd╬r)/%s", k, MULTIPLY_SIGN,
                            MULTIPLY_SIGN, lever);
        else
            Print_List_Text(s, "+%.0lf%sM╬\\pl,st,Rd╬r/%s", k, MULTIPLY_SIGN, lever);
        Print_List_Text(s, " = %.2lf kN", V_st * 0.001);
        if (detail >= 2)
            Print_List_Text(s, ",  %s = %.1lf mm", lever, used->bolted ? used->h_r : used->d_st);
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%sBeitrag des Stützenflanschs 4%sM╬\\pl,fc,Rd╬r/%s in V╬\\wp,add,Rd╬r enthalten, "
                           "nicht zusätzlich angesetzt\n",
                        LINE_LEAD, MULTIPLY_SIGN, lever);
        if (detail >= 2)
            _Indent(s, -0.3);
    }
    V += V_st;
    if (s)
        Print_List_Text(s, "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.2lf kN\n",
                        LINE_LEAD, V * 0.001);
    return V;
}

int Column_Web_Panel_Compute(ColumnWebPanelRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    /* the computation works on the working values; the stored record takes
       the result only */
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(stored, &used, nullptr);
    stored->V_wp_Rd = 0;
    PanelWork pw;
    _Panel_Work_Init(&pw);
    pw.used = &used;
    pw.s = s;
    pw.detail = detail;
    pw.e2025 = ACTIVE_EDITION == EDITION_2025;
    pw.indent = s ? Get_Paragraph_Indent() : 0;
    pw.f_y = used.column_material.f_y;
    pw.eps = Compute_Epsilon(pw.f_y, 0.0, nullptr);
    pw.gamma_M0 = used.gamma_M0;
    pw.t_s = used.web_plate.t;
    pw.b_s = used.b_s;
    pw.n = used.n_web_plates;
    pw.contact = pw.b_s < used.d_c + 0.001;
    pw.h_wc = used.d_c + 2.0 * used.r_c;

    _Web_Thickness(&pw);
    if (_Slenderness(&pw))
        return 2;
    double A = 0;
    double V = _Plastic_Shear(&pw, &A);

    /* Welds of the web plates limit the plates' share. */
    if (Column_Web_Panel_Reads_Gamma_M2(&used))
        V = _Web_Plate_Welds(&used, s, detail, pw.contact, A, V);

    PanelMoments pm;
    _Plastic_Moments(&pw, &pm);
    if (!pw.e2025 && used.stiffeners)
        V = _Stiffener_Frame_2010(&pw, &pm, V);
    if (pw.e2025 && !used.stiffeners)
        V = _Flange_Contribution_2025(&pw, &pm, V);
    if (pw.e2025 && used.stiffeners)
        V = _Stiffener_Frame_2025(&pw, &pm, V);

    if (s && detail >= 2)
        Set_Paragraph_Indent(pw.indent);
    stored->V_wp_Rd = V;
    return Print_Resistance_End(s, V);
}

/* ---- input file -------------------------------------------------------- */

int Column_Web_Panel_Write(FILE* fp, const ColumnWebPanelRecord* rec)
{
    if (!fp || !rec)
        return 1;
    ColumnWebPanelRecord r = *rec;      /* the sub-record writers take no const record */
    if (fprintf(fp, " %d\n", COLUMN_WEB_PANEL_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf\n", r.d_c, r.t_wc, r.t_fc, r.b_fc, r.A_vc, r.gamma_M0) < 0)
        return 1;
    /* the last two values are reserved and written as 0 */
    if (fprintf(fp, " %d %d %lf %lf %lf %lf\n", r.stiffeners, r.n_web_plates, r.d_st, r.a_s, 0.0, 0.0) < 0)
        return 1;
    if (Write_Steel_Material(fp, &r.column_material))
        return 1;
    if (Write_Steel_Plate(fp, &r.stiffener_plate))
        return 1;
    if (Write_Steel_Plate(fp, &r.web_plate))
        return 1;
    if (fprintf(fp, " %d", r.std_factors) < 0 || fprintf(fp, " %d\n", r.from_profiles) < 0)
        return 1;
    if (Profile_Write(fp, &r.column_profile))
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf %d %d\n", r.h_c, r.h_r, r.f_yb, r.t_fb, r.b_fb, r.h_b, r.bolted,
                r.two_sided) < 0)
        return 1;
    if (Profile_Write(fp, &r.beam_profile))
        return 1;
    if (fprintf(fp, " %d %lf\n", r.plate_welds_counted, r.gamma_M2) < 0)
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", r.filler_given, r.filler_index, r.filler_user, r.f_u_FM) < 0)
        return 1;
    return 0;
}

/* A block of version 3 or lower knows no beam, lever arm nor weld factor:
   they are derived from the column and the stiffener distance. */
static void _Complete_Old_Block(ColumnWebPanelRecord* rec)
{
    rec->gamma_M2 = 1.25;
    rec->plate_welds_counted = 0;
    rec->bolted = 0;
    rec->two_sided = 0;
    if (!rec->from_profiles) {
        rec->h_c = 1.2 * rec->d_c + 2.0 * rec->t_fc;
    } else {
        ProfileRecord* p = &rec->column_profile;
        Profile_Compute(p, nullptr, 0, "");
        rec->t_wc = p->t_w;
        rec->t_fc = 0.5 * (p->t_fo + p->t_fu);
        rec->b_fc = 0.5 * (p->b_fo + p->b_fu);
        rec->d_c = p->d_w;
        rec->h_c = p->h;
        rec->A_vc = p->rolled ? p->h * p->t_w : (p->h - p->t_fo - p->t_fu) * p->t_w;
        Copy_Steel_Material(&p->material, &rec->column_material);
    }
    Profile_Default_IPE200(&rec->beam_profile);
    rec->t_fb = rec->t_fc;
    rec->b_fb = rec->b_fc;
    rec->f_yb = rec->column_material.f_y;
    rec->h_b = rec->t_fc + rec->d_st;
    rec->h_r = 0.7 * (rec->t_fc + rec->d_st);
}

/* The plate count decides the web's area (0, 1 or 2 plates) and the stiffeners are there or not: values
   outside are no meaning. The other switches are tested as non-zero. */
static constexpr FieldDecl COLUMN_WEB_PANEL_FIELDS[] = {
    Refused_Switch(COLUMN_WEB_PANEL_STIFFENERS, "Stegsteifen", Since{1}, BEYOND_READ_ERROR),
    Refused_Value(COLUMN_WEB_PANEL_WEB_PLATES, "Stegbleche", FIELD_COUNT, Since{1}, Range(0, 2), BEYOND_READ_ERROR),
    Kept_Switch(COLUMN_WEB_PANEL_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Kept_Switch(COLUMN_WEB_PANEL_PROFILES, "aus Profilen", Since{3}, "aus Profilen"),
    Kept_Switch(COLUMN_WEB_PANEL_BOLTED, "geschraubt", Since{4}, "geschraubt"),
    Kept_Switch(COLUMN_WEB_PANEL_TWO_SIDED, "zweiseitig", Since{4}),
    Kept_Switch(COLUMN_WEB_PANEL_WEB_PLATE_WELDS, "Schweißnähte der Stegbleche", Since{4}),
    Kept_Switch(COLUMN_WEB_PANEL_FILLER_GIVEN, "Schweißzusatz angegeben", Since{5}),
    Refused_Value(COLUMN_WEB_PANEL_FILLER, "Schweißzusatz", FIELD_INDEX, Since{5}, Range(0, FILLER_METAL_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(COLUMN_WEB_PANEL_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{5}),
};
extern const BlockDecl COLUMN_WEB_PANEL_BLOCK;
const BlockDecl COLUMN_WEB_PANEL_BLOCK = {"Stützenstegfeld", COLUMN_WEB_PANEL_FIELDS, (int)(sizeof COLUMN_WEB_PANEL_FIELDS / sizeof COLUMN_WEB_PANEL_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &COLUMN_WEB_PANEL_BLOCK, field, value, back);
}

int Column_Web_Panel_Read(FILE* fp, ColumnWebPanelRecord* rec)
{
    if (!fp || !rec)
        return 1;
    int version = 0;
    if (Read_Values(fp, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, COLUMN_WEB_PANEL_BLOCK_VERSION, 0))
        return 1;
    if (version > COLUMN_WEB_PANEL_BLOCK_VERSION)
        version = COLUMN_WEB_PANEL_BLOCK_VERSION;      /* a stored version above 9998 */
    if (version >= 1) {
        if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf", &rec->d_c, &rec->t_wc, &rec->t_fc, &rec->b_fc, &rec->A_vc,
                   &rec->gamma_M0) != 6)
            return 1;
        double reserved_1 = 0, reserved_2 = 0;
        if (Read_Values(fp, "%d%d%lf%lf%lf%lf", &rec->stiffeners, &rec->n_web_plates, &rec->d_st, &rec->a_s, &reserved_1,
                   &reserved_2) != 6)
            return 1;
        if (_Declared(fp, COLUMN_WEB_PANEL_STIFFENERS, rec->stiffeners, 5)
            || _Declared(fp, COLUMN_WEB_PANEL_WEB_PLATES, rec->n_web_plates, 4))
            return 1;
        if (Read_Steel_Material(fp, &rec->column_material))
            return 1;
        if (Read_Steel_Plate(fp, &rec->stiffener_plate))
            return 1;
        if (Read_Steel_Plate(fp, &rec->web_plate))
            return 1;
    }
    if (version >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
                         || _Declared(fp, COLUMN_WEB_PANEL_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (version >= 3) {
        if (Read_Values(fp, "%d", &rec->from_profiles) != 1
            || _Declared(fp, COLUMN_WEB_PANEL_PROFILES, rec->from_profiles, 0))
            return 1;
        if (Profile_Read(fp, &rec->column_profile))
            return 1;
    }
    if (version <= 3) {
        _Complete_Old_Block(rec);
        return 0;
    }
    if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf%d%d", &rec->h_c, &rec->h_r, &rec->f_yb, &rec->t_fb, &rec->b_fb, &rec->h_b,
               &rec->bolted, &rec->two_sided) != 8
        || _Declared(fp, COLUMN_WEB_PANEL_BOLTED, rec->bolted, 1)
        || _Declared(fp, COLUMN_WEB_PANEL_TWO_SIDED, rec->two_sided, 0))
        return 1;
    if (Profile_Read(fp, &rec->beam_profile))
        return 1;
    if (Read_Values(fp, "%d%lf", &rec->plate_welds_counted, &rec->gamma_M2) != 2
        || _Declared(fp, COLUMN_WEB_PANEL_WEB_PLATE_WELDS, rec->plate_welds_counted, 1))
        return 1;
    if (version >= 5) {
        int given = 0, index = 0, user = 0;
        double f_u = 0;
        if (Read_Values(fp, "%d%d%d%lf", &given, &index, &user, &f_u) != 4)
            return 1;
        /* the index selects a filler metal of a table of four */
        if (_Declared(fp, COLUMN_WEB_PANEL_FILLER_GIVEN, given, 3) || _Declared(fp, COLUMN_WEB_PANEL_FILLER, index, 2)
            || _Declared(fp, COLUMN_WEB_PANEL_FILLER_OWN, user, 1))
            return 1;
        rec->filler_given = given;
        rec->filler_index = index;
        rec->filler_user = user;
        rec->f_u_FM = f_u;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const ColumnWebPanelRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->column_material, s);
    Print_Steel_Material_Kept_Values(&r->stiffener_plate.material, s);
    Print_Steel_Material_Kept_Values(&r->web_plate.material, s);
    Profile_Print_Kept_Values(&r->column_profile, s);
    Profile_Print_Kept_Values(&r->beam_profile, s);
}

/* ---- input protocol ---------------------------------------------------- */

int Column_Web_Panel_Print_Input(ColumnWebPanelRecord* stored, PrintStream* s, int info, int graphic)
{
    if (!stored || !s)
        return 0;
    _Print_Embedded_Kept_Values(stored, s);
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const double indent = Get_Paragraph_Indent();
    int r = 0;

    r = Print_List_Text(s, "%sStütze:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (stored->from_profiles) {
        Profile_Print(&stored->column_profile, s, 1, info, 3);
    } else {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "Profilhöhe h╬\\" "c╬r = %.1lf mm, ", stored->h_c);
        Print_List_Text(s, "Steghöhe zwischen den Ausrundungen d╬\\" "c╬r = %.1lf mm, ", stored->d_c);
        Print_List_Text(s, "Stegdicke t╬\\wc╬r = %.1lf mm", stored->t_wc);
        r = Print_List_Text(s, "\n");
        if (stored->n_web_plates > 0 || graphic) {
            Print_List_Text(s, "%sFlanschdicke t╬\\" "fc╬r = %.1lf mm", LINE_LEAD, stored->t_fc);
            r = Print_List_Text(s, ", Flanschbreite b╬\\" "fc╬r = %.1lf mm\n", stored->b_fc);
        }
        Print_Steel_Material(&stored->column_material, s, 2, info, "");
        Print_List_Text(s, "%s%sfläche ", LINE_LEAD, e2025 ? "Steg" : "Schub");
        if (stored->n_web_plates > 0)
            Print_List_Text(s, "(ohne Verstärkung) ");
        r = Print_List_Text(s, "A╬\\%s╬r = %.1lf mm²\n", e2025 ? "wp" : "vc", stored->A_vc);
    }
    Set_Paragraph_Indent(indent);

    if (stored->n_web_plates > 0) {
        r = Print_List_Text(s, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", LINE_LEAD, stored->n_web_plates,
                            stored->n_web_plates == 1 ? "" : "e");
        Set_Paragraph_Indent(indent + 0.3);
        Print_Steel_Plate(&stored->web_plate, s, 96, info, "s");
        ColumnWebPanelRecord used;
        Column_Web_Panel_In_Use(stored, &used, nullptr);
        Print_Web_Plate_Width_In_Use(s, stored->web_plate.b, used.b_s, used.d_c, used.d_c + 2.0 * used.r_c);
        if (Weld_Throat_Given(stored->a_s)) {
            if (stored->a_s < stored->web_plate.t - 0.001)
                Print_List_Text(s, "%sumlaufende Kehlnaht, Nahtdicke a╬\\s╬r = %.1lf mm", LINE_LEAD, stored->a_s);
            else
                Print_List_Text(s, "%sdurchgeschweißte Stumpfnaht", LINE_LEAD);
            Print_List_Text(s, ", Tragfähigkeit wird %sberücksichtigt", stored->plate_welds_counted ? "" : "nicht ");
            r = Print_List_Text(s, "\n");
            if (e2025 && stored->plate_welds_counted && stored->filler_given) {
                Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
                if (stored->filler_user) {
                    Print_List_Text(s, ": ");
                    Print_List_Text(s, "Zugfestigkeit");
                    Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", stored->f_u_FM);
                    info = 1;           /* the later prints show their parameters too */
                } else {
                    Print_List_Text(s, " %s", Get_Filler_Metal_Name(stored->filler_index));
                    if (info) {
                        Print_List_Text(s, ": ");
                        Print_List_Text(s, "Zugfestigkeit");
                        Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", stored->f_u_FM);
                    }
                }
                r = Print_List_Text(s, "\n");
            }
        }
        Set_Paragraph_Indent(indent);
    }

    if (stored->stiffeners) {
        r = Print_List_Text(s, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_Steel_Plate(&stored->stiffener_plate, s, 97, info, "st");
        r = Print_List_Text(s, "%sAbstand der Stegsteifen d╬\\st╬r = %.1lf mm\n", LINE_LEAD, stored->d_st);
        Set_Paragraph_Indent(indent);
    }

    if (e2025) {
        if (stored->stiffeners) {
            r = Print_List_Text(s, "%sTräger:\n", LINE_LEAD);
            Set_Paragraph_Indent(indent + 0.3);
            if (stored->from_profiles) {
                Profile_Print(&stored->beam_profile, s, 1, info, 1);
            } else {
                Print_List_Text(s, "%s", LINE_LEAD);
                Print_List_Text(s, "Profilhöhe h╬\\" "b╬r = %.1lf mm, ", stored->h_b);
                Print_List_Text(s, "Flanschdicke t╬\\" "fb╬r = %.1lf mm, ", stored->t_fb);
                Print_List_Text(s, "Flanschbreite b╬\\" "fb╬r = %.1lf mm, ", stored->b_fb);
                Print_List_Text(s, "char. Streckgrenze f╬\\yb╬r = %.1lf N/mm²", stored->f_yb);
                r = Print_List_Text(s, "\n");
            }
            Set_Paragraph_Indent(indent);
        }
        Print_List_Text(s, "%s%s Verbindung: Hebelarm ", LINE_LEAD, stored->bolted ? "geschraubte" : "geschweißte");
        if (stored->bolted)
            Print_List_Text(s, "h╬\\r╬r = %.1lf mm", stored->h_r);
        else
            Print_List_Text(s, "z╬\\wp╬r = %.1lf mm", stored->d_st);
        r = Print_List_Text(s, "\n");
        if (stored->stiffeners)
            r = Print_List_Text(s, "%s%sseitige Anschlusskonfiguration\n", LINE_LEAD, stored->two_sided ? "zwei" : "ein");
    }

    /* γM2 where the check reads it, in either edition */
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(stored, &used, nullptr);
    Print_List_Text(s, "%sSicherheitsbeiwert:  " G_GAMMA "╬\\M0╬r = %.2lf", LINE_LEAD, used.gamma_M0);
    if (Column_Web_Panel_Reads_Gamma_M2(&used))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", used.gamma_M2);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    r = Print_List_Text(s, "\n");
    return r;
}

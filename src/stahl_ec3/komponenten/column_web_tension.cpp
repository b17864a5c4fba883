#include "stahl_ec3/komponenten/column_web_tension.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "fasteners/weld.h"
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/stiffener_rib.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(ColumnWebTensionRecord, member))

static const double SQRT2 = 1.4142135623730951;

/* ---- Record -------------------------------------------------------------- */

int Column_Web_Tension_Init(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return 0;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    rec->weld_method = 1;
    Init_Steel_Material(&rec->material);
    Init_Steel_Plate(&rec->stiffener);
    Init_Steel_Plate(&rec->web_plate);
    const int result = Profile_Init(&rec->profile);
    rec->profile.source = SOURCE_MANAGER;
    return result;
}

void Column_Web_Tension_Clear(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return;
    rec->b_eff_t_wc = 0.0;
    rec->F_t_wc_Rd = 0.0;
}

void Column_Web_Tension_Defaults(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return;
    Column_Web_Tension_Init(rec);
    Set_Default_Steel_Material(&rec->material);
    rec->profile_flag = 1;
    Profile_Default_HE280A(&rec->profile);
    Column_Web_Tension_Prepare(rec);           /* the column values of the profile */
    rec->connection = 1;
    rec->b_eff_given = 100.0;
    rec->t_fb = 10.0;
    rec->a_b = 7.0;
    rec->beta = 1.0;
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    Copy_Steel_Material(&rec->material, &rec->web_plate.material);
}

void Column_Web_Tension_Copy(const ColumnWebTensionRecord* src, ColumnWebTensionRecord* dst)
{
    if (!dst)
        return;
    Column_Web_Tension_Init(dst);
    if (!src)
        return;
    const ColumnWebTensionRecord fresh = *dst;
    *dst = *src;
    dst->material = fresh.material;
    dst->stiffener = fresh.stiffener;
    dst->web_plate = fresh.web_plate;
    dst->profile = fresh.profile;
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Steel_Plate(&src->stiffener, &dst->stiffener);
    Copy_Steel_Plate(&src->web_plate, &dst->web_plate);
    Profile_Copy(&src->profile, &dst->profile);
    dst->b_eff_t_wc = 0.0;
    dst->F_t_wc_Rd = 0.0;
}

/* The values the record derives from other inputs on purpose, taken here
   before every check so that the page shows them and the file stores them:
   with profile_flag the column's web, flange, root radius, shear area A_vz
   (in both editions) and material come from the chosen profile; a filler
   metal from the table has the table's strength; the web plates' length is
   no input (always 0). */
void Column_Web_Tension_Prepare(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return;
    if (rec->profile_flag) {
        /* computed on a copy: the profile block keeps what was stored */
        ProfileRecord computed = rec->profile;
        const ProfileRecord* p = &computed;
        Profile_Compute(&computed, nullptr, 0, "");    /* its result is not examined */
        rec->d_c = p->d_w;
        rec->t_wc = p->t_w;
        rec->t_fc = p->t_fu;
        rec->s_c = p->rolled ? p->r_u : SQRT2 * p->a_u;
        rec->A_vc = p->A_vz;
        Follow_Steel_Material(&p->material, &rec->material);
    }
    if (!rec->filler_user)
        rec->f_u_FM = Get_Filler_Metal_Strength(0, rec->filler_index, rec->f_u_FM);
    rec->web_plate.l = 0.0;
    Follow_Steel_Material(&rec->material, &rec->web_plate.material);
}

/* ---- Input check ---------------------------------------------------------- */

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<ColumnWebTensionRecord> COLUMN_WEB_TENSION_SWITCHES[] = {
    {COLUMN_WEB_TENSION_CONNECTION, &ColumnWebTensionRecord::connection},
    {COLUMN_WEB_TENSION_STD_FACTORS, &ColumnWebTensionRecord::std_factors},
    {COLUMN_WEB_TENSION_PROFILE, &ColumnWebTensionRecord::profile_flag},
    {COLUMN_WEB_TENSION_WELDS, &ColumnWebTensionRecord::welds_flag},
    {COLUMN_WEB_TENSION_FILLER_GIVEN, &ColumnWebTensionRecord::high_strength_filler},
    {COLUMN_WEB_TENSION_FILLER_OWN, &ColumnWebTensionRecord::filler_user},
};

void Column_Web_Tension_In_Use(const ColumnWebTensionRecord* stored, ColumnWebTensionRecord* used,
                               ColumnWebTensionNotes* notes)
{
    assert(stored && used && stored != used);
    if (!stored || !used || stored == used)
        return;
    ColumnWebTensionNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* the working profile with its dimensions (the stiffeners' outstand) */
    if (used->profile_flag)
        Profile_Compute(&used->profile, nullptr, 0, "");
    const ProfileRecord* p = &used->profile;
    if (used->connection != 0) {
        /* stiffeners serve welded beam flanges only */
        n.stiffeners_dropped = used->stiffener_flag != 0;
        used->stiffener_flag = 0;
    }
    Check_Steel_Material(&used->material, used->t_wc, nullptr, 0, "");
    /* the weld cannot be thicker than the beam flange */
    n.a_b_butt =
        used->connection == 0 && Weld_Throat_Given(used->a_b) && Weld_Throat_Beyond_Part(used->a_b, used->t_fb);
    used->a_b = Weld_Throat_In_Use(used->a_b, used->t_fb);

    if (used->n_plates > 0) {
        const double h_wc = used->d_c + 2.0 * used->s_c;
        Web_Plate_Derive(&stored->web_plate, stored->a_s, &used->material, used->t_wc, used->d_c, &used->web_plate,
                         &used->a_s, &n.web_plate);
        const SteelPlate* wp = &used->web_plate;
        /* the width the edition computes with */
        double b = wp->b;
        if (ACTIVE_EDITION == EDITION_2025) {
            if (b > h_wc - 0.01)
                b = h_wc;
            else if (b > used->d_c - 0.01)
                b = used->d_c;
        } else if (b > used->d_c) {
            b = used->d_c;
        }
        /* without a throat the plate keeps its narrower width: on the safe side,
           nothing is left out */
        if (Weld_Throat_Given(used->a_s) && ACTIVE_EDITION == EDITION_2025 && b < h_wc - 0.001) {
            if (used->a_s < wp->t - 0.001)
                b = std::fmax(b, used->d_c - 2.0 * SQRT2 * used->a_s);
            else
                b = std::fmax(b, used->d_c);
        }
        used->b_s = b;
    }

    if (used->stiffener_flag) {
        SteelPlate* st = &used->stiffener;
        const double h_wc = used->d_c + 2.0 * used->s_c;
        /* the cut-out is a distance like any other: not given, the
           stiffeners clear the root by 1.5 s_c; the length, the short
           stiffeners' bound and l_min and the ribs all take this one */
        n.c_st_not_given = !Distance_Given(used->c_st);
        if (n.c_st_not_given)
            used->c_st = 1.5 * used->s_c;
        const double c = used->c_st;
        st->l = Stiffener_Length_In_Use(st->l, h_wc, std::fmax(used->s_c, c));
        /* the stiffener reaches no further than the flange's outstand */
        const double outstand = (p->b_fu - used->t_wc) / 2.0;
        if (used->profile_flag && (st->b < 0.01 || st->b > outstand)) {
            st->b = outstand;
            n.b_st_outstand = 1;
        }
        Check_Steel_Material(&st->material, st->t, nullptr, 0, "");
    }
    if (notes)
        *notes = n;
}

/* Why the unstiffened web has no resistance, when it has none. */
struct _NoResistance {
    int too_wide;               /* the loaded zone too wide for the shear area: ω < 0.001 */
    int weld_too_weak;          /* the beam flange's weld cannot develop the web's yield force */
};

static int _Compute_Working(ColumnWebTensionRecord* used, PrintStream* s, int detail, _NoResistance* why);

/* 1 when the loaded width of the stored input, with the field at member
   set to value, stays narrow enough for the shear area (ω >= 0.001). */
static int _Narrow_Enough(const ColumnWebTensionRecord* stored, double ColumnWebTensionRecord::*member, double value)
{
    ColumnWebTensionRecord tried = *stored, used;
    tried.*member = value;
    Column_Web_Tension_In_Use(&tried, &used, nullptr);
    used.b_eff_t_wc = 0.0;
    used.F_t_wc_Rd = 0.0;
    _NoResistance why = {};
    _Compute_Working(&used, nullptr, 0, &why);
    return !why.too_wide;
}

/* The inputs that widen the loaded zone b_eff,t,wc, with their factor in
   the width: the beam flange and the column's flange and root of a welded
   joint, the width given for a bolted one. ω = 1 / (1 + 1.3 (b_eff,t,wc
   t_wc / A_vc)²)^1/2 falls with the width, and below 0.001 the
   unstiffened web has no resistance. */
struct TensionWidening {
    double ColumnWebTensionRecord::*member;
    int welded;                 /* 1: a field of the welded joint, 0: of the bolted one */
    int typed;                  /* 1: a field only when the column is not the profile */
    double per;                 /* mm of width per mm of the input */
    const char* lead;
    const char* symbol;
    double low;                 /* a value that leaves the width narrow */
};
static const TensionWidening WIDENING[] = {
    {&ColumnWebTensionRecord::t_fb, 1, 0, 1.0, "Flanschdicke des Trägers: ", "t╬\\fb╬r", 0.01},
    {&ColumnWebTensionRecord::t_fc, 1, 1, 5.0, "Flanschdicke der Stütze: ", "t╬\\fc╬r", 0.01},
    {&ColumnWebTensionRecord::s_c, 1, 1, 5.0, "Ausrundung: ", "s╬\\c╬r", 0.0},
    {&ColumnWebTensionRecord::b_eff_given, 0, 0, 1.0, "wirksame Breite des Stützenstegs: ", "b╬\\eff,t╬r", 0.01},
};
static const int WIDENING_COUNT = (int)(sizeof WIDENING / sizeof WIDENING[0]);

/* 1 when the weld of the beam flange, with the throat a_b and the stored
   input otherwise, develops the web's yield force (or the stiffened web
   stands without it). */
static int _Weld_Strong_Enough(const ColumnWebTensionRecord* stored, double a_b)
{
    ColumnWebTensionRecord tried = *stored, used;
    tried.a_b = a_b;
    Column_Web_Tension_In_Use(&tried, &used, nullptr);
    used.b_eff_t_wc = 0.0;
    used.F_t_wc_Rd = 0.0;
    _NoResistance why = {};
    return _Compute_Working(&used, nullptr, 0, &why) == 0 || !why.weld_too_weak;
}

/* A welded beam flange whose weld cannot develop the yield force of the
   web strip b_eff,t,wc, whose yield the resistance of EN 1993-1-8
   6.2.6.3 counts on: the method does not apply, and without stiffeners
   there is no resistance. The computation writes why; for the page the
   check notes a_b with the least throat that develops the yield force,
   found on the computation itself (F_Rd/F_Ed grows with a_b up to the
   flange's thickness, a full-penetration weld), printed in its steps of
   0.1 upwards. Without such a throat the note says that the weld is too
   weak. */
static void _Note_Weld_Too_Weak(const ColumnWebTensionRecord* stored, double used_t_wc)
{
    const long field = FIELD(a_b);
    const double t_fb = stored->t_fb;
    /* a weld through the flange (a_b = t_fb) is the strongest there is: if
       it cannot develop the web's yield force, no throat can; the flange is
       too thin for the web, and the note stands under t_fb */
    if (!_Weld_Strong_Enough(stored, t_fb)) {
        Input_Error(nullptr, 0, FIELD(t_fb), "Flanschdicke des Trägers: ",
                    "t╬\\fb╬r = %.1lf mm: auch durchgeschweißt zu schwach gegen t╬\\wc╬r = %.1lf mm (Verfahren nicht anwendbar)",
                    t_fb, used_t_wc);
        return;
    }
    double low = stored->a_b, high = t_fb;
    Narrow_To_Change([stored](double a) { return !_Weld_Strong_Enough(stored, a); }, &low, &high, 0.05);
    /* the bound as printed: it computes, a printed step below it does not */
    double tenths = std::ceil(high * 10.0 - 1e-9);
    if ((tenths - 1.0) / 10.0 > low && _Weld_Strong_Enough(stored, (tenths - 1.0) / 10.0))
        tenths -= 1.0;
    Input_Error(nullptr, 0, field, "Schweißnaht Trägerflansch: ",
                "a╬\\b╬r = %.1lf mm, mindestens %.1lf mm (sonst Verfahren nicht anwendbar)", stored->a_b,
                tenths / 10.0);
}

/* An input the fields allow that leaves the computation no resistance: a
   loaded zone so wide against the shear area that ω < 0.001, with no
   stiffened web to stand alone. The computation writes what it finds;
   for the page the check notes the field that widens it, with the
   largest value that still leaves ω >= 0.001 (printed in its steps of
   0.1, found on the computation: ω falls with each of these fields), and
   no line of its own. */
static void _Note_No_Resistance(const ColumnWebTensionRecord* stored)
{
    ColumnWebTensionRecord used;
    Column_Web_Tension_In_Use(stored, &used, nullptr);
    _NoResistance why = {};
    if (!_Compute_Working(&used, nullptr, 0, &why))
        return;
    if (why.weld_too_weak) {
        _Note_Weld_Too_Weak(stored, used.t_wc);
        return;
    }
    if (!why.too_wide)
        return;
    const int welded = stored->connection == 0;
    /* the input that carries the most of the width and, made small, leaves
       it narrow enough */
    int asked[WIDENING_COUNT] = {};
    for (;;) {
        const int k = Widest_Input(stored, WIDENING, WIDENING_COUNT, asked, [stored, welded](const TensionWidening& w) {
            return w.welded == welded && !(w.typed && stored->profile_flag);
        });
        if (k < 0)
            return;
        asked[k] = 1;
        const TensionWidening& w = WIDENING[k];
        if (!_Narrow_Enough(stored, w.member, w.low))
            continue;
        double low = w.low, high = stored->*w.member;
        Narrow_To_Change([stored, &w](double v) { return _Narrow_Enough(stored, w.member, v); }, &low, &high, 0.05);
        Input_Error(nullptr, 0, (long)((const char*)&(stored->*w.member) - (const char*)stored), w.lead,
                    "%s = %.1lf mm, höchstens %.1lf mm (sonst " G_OMEGA " < 0.001)", w.symbol, stored->*w.member,
                    std::floor(low * 10.0) / 10.0);
        return;
    }
}

/* A web plate welded to the web (b_s within d_c) without a throat: the
   fillet-weld rule of 6.2.6.3 (8), a_s >= t_s / sqrt2, is not checked and
   the plate counts as if its welds met it; the list says so as a
   condition, the page under a_s. */
/* Stiffeners shorter than the web's depth work as ribs (Check_Stiffener_Rib);
   a length of 0 or the web's depth are full-depth stiffeners. */
static int _Stiffeners_Short(const ColumnWebTensionRecord* used)
{
    const double h_wc = used->d_c + 2.0 * used->s_c;
    const double l_st = used->stiffener.l;
    return !(!Stiffener_Length_Given(l_st) || l_st > h_wc - 0.01);
}

/* The throat up to which the stiffeners' welds are left out: full-depth
   stiffeners compute their welds from any throat above WELD_THROAT_NONE (a
   small throat gives a small weld resistance), the ribs' check reads its
   throat at WELD_THROAT_NOT_GIVEN, and what says a weld left out takes the
   same bound as the check that leaves it out. */
static double _Stiffener_Throat_Bound(const ColumnWebTensionRecord* used)
{
    return _Stiffeners_Short(used) ? WELD_THROAT_NOT_GIVEN : WELD_THROAT_NONE;
}

/* A welded beam flange whose throat is given as stored but, taken as the
   flange's thickness (Weld_Throat_In_Use), is one not given. */
static int _Beam_Weld_Lost_In_Flange(const ColumnWebTensionRecord* stored, const ColumnWebTensionRecord* used)
{
    return used->connection == 0 && Weld_Throat_Given(stored->a_b) && !Weld_Throat_Given(used->a_b);
}

static int _Plate_Throat_Unchecked(const ColumnWebTensionRecord* used)
{
    return used->n_plates > 0 && used->b_s <= used->d_c + 0.001 && !Weld_Throat_Given(used->a_s);
}

/* The welds the computation checks, one predicate each for the
   computation and for what names the values these read (γM2): the web
   plates' welds where asked for with a throat given and the plates count
   (in 2025 a single plate welded to the flanges does not), ... */
static int _Plate_Welds_Checked(const ColumnWebTensionRecord* used)
{
    const int single_apart =
        ACTIVE_EDITION == EDITION_2025 && used->n_plates == 1 && used->b_s > used->d_c + 0.001;
    return used->n_plates > 0 && !single_apart && Weld_Check_Runs(used->welds_flag, used->a_s);
}

/* the stiffeners' welds, full-depth ones above WELD_THROAT_NONE, short
   ones above WELD_THROAT_NOT_GIVEN, ... */
static int _Stiffener_Welds_Checked(const ColumnWebTensionRecord* used)
{
    return Weld_Check_Runs(used->stiffener_flag, used->a_st, _Stiffener_Throat_Bound(used));
}

/* and the welded beam flange's weld with a throat given, unless web plates
   welded to the flanges take the beam flange's force apart from the web */
static int _Beam_Weld_Checked(const ColumnWebTensionRecord* used)
{
    const int plates_apart = used->n_plates > 0 && used->b_s > used->d_c + 0.001;
    return used->connection == 0 && Weld_Throat_Given(used->a_b) && !plates_apart;
}

/* The beam flange (t_fb, a_b) and the column flange (t_fc): read by a
   welded joint's width, and in 2025 by two web plates welded to the
   flanges, each a welded web of its own under the beam flange, whatever
   the kind of joint; nowhere else. */
static int _Reads_Beam_Flange(const ColumnWebTensionRecord* used)
{
    const int plates_apart = ACTIVE_EDITION == EDITION_2025 && used->n_plates > 1 && used->b_s > used->d_c + 0.001;
    return used->connection == 0 || plates_apart;
}

/* γM2 divides the strengths of the welds checked */
static int _Plates_Read_Gamma_M2(const ColumnWebTensionRecord* used)
{
    return _Plate_Welds_Checked(used);
}

static int _Stiffeners_Read_Gamma_M2(const ColumnWebTensionRecord* used)
{
    return _Stiffener_Welds_Checked(used);
}

static int _Beam_Weld_Reads_Gamma_M2(const ColumnWebTensionRecord* used)
{
    return _Beam_Weld_Checked(used);
}

int Column_Web_Tension_Reads_Gamma_M2(const ColumnWebTensionRecord* used)
{
    return used && (_Plates_Read_Gamma_M2(used) || _Stiffeners_Read_Gamma_M2(used) || _Beam_Weld_Reads_Gamma_M2(used));
}

int Column_Web_Tension_Check(const ColumnWebTensionRecord* stored, PrintStream* s, int detail, int msgbox)
{
    if (!stored)
        return 0;
    ColumnWebTensionRecord used;
    ColumnWebTensionNotes notes;
    Column_Web_Tension_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_SWITCHES, stored);
    /* a flange of the profile not given: the other flange's thickness is taken */
    if (stored->profile_flag) {
        Check_Profile_Flanges_In_Use(s, msgbox, FIELD(profile), "Stützenprofil: ", &stored->profile);
    }
    int error = 0;

    if (notes.stiffeners_dropped && s)
        Print_List_Text(s, "%sStegsteifen werden bei dieser Anschlussart nicht angesetzt\n", LINE_LEAD);
    /* each input the resistance is measured with, named with its value */
    error |= Check_Positive_Input(s, msgbox, "Steghöhe", "d╬\\c╬r", used.d_c, "mm", FIELD(d_c));
    error |= Check_Positive_Input(s, msgbox, "Stegdicke", "t╬\\wc╬r", used.t_wc, "mm", FIELD(t_wc));
    const int area_refused = Check_Positive_Input(s, msgbox, ACTIVE_EDITION == EDITION_2010 ? "Schubfläche" : "Stegfläche",
                                  ACTIVE_EDITION == EDITION_2010 ? "A╬\\vc╬r" : "A╬\\wp╬r", used.A_vc, "mm²", FIELD(A_vc));
    error |= area_refused;
    /* ω reads a typed area as A_wp in 2025: above the web's own area it is
       the 2010 page's A_vc, refused */
    if (!used.profile_flag && !area_refused)
        error |= Check_Column_Web_Area_Limit(s, msgbox, used.A_vc, used.d_c, used.s_c, used.t_fc, used.t_wc,
                                             FIELD(A_vc));
    if (_Reads_Beam_Flange(&used)) {
        const int t_fb_refused = Check_Positive_Input(s, msgbox, "Flanschdicke des Trägers", "t╬\\fb╬r",
                                                      used.t_fb, "mm", FIELD(t_fb));
        error |= t_fb_refused;
        /* a throat typed through the flange is a full-penetration weld of
           t_fb: a flange no thicker than a throat not given would leave the
           weld's check out and the web computed as if no weld bounded it,
           while one just thicker cannot develop the web's yield force;
           refused, with the flange's value as stored */
        if (!t_fb_refused && _Beam_Weld_Lost_In_Flange(stored, &used)) {
            char t_fb[32];
            Input_Error(s, msgbox, FIELD(t_fb), "Flanschdicke des Trägers: ",
                        "t╬\\fb╬r = %s mm: Schweißnaht a╬\\b╬r = t╬\\fb╬r nicht nachweisbar, > %.1lf mm erforderlich",
                        Stored_Value_Text(t_fb, sizeof t_fb, stored->t_fb), WELD_THROAT_NOT_GIVEN);
            error = 1;
        }
        error |= Check_Positive_Input(s, msgbox, "Flanschdicke der Stütze", "t╬\\fc╬r", used.t_fc, "mm",
                                      FIELD(t_fc));
    }
    if (used.connection > 0 && std::fabs(used.b_eff_given) < 0.01) {
        error |= Check_Positive_Input(s, msgbox, "wirksame Breite des Stützenstegs", "b╬\\eff,t╬r",
                                      used.b_eff_given, "mm", FIELD(b_eff_given));
    }
    SteelMaterial material = stored->material;
    /* the welds read β_w of the column's steel: a user steel keeps the one
       of the grade picked before */
    if (Column_Web_Tension_Reads_Gamma_M2(&used))
        Check_User_Steel_Beta_W(&stored->material, used.t_wc, s, msgbox, "Stützensteg: ", FIELD(material));
    if (Check_Steel_Material(&material, used.t_wc, s, msgbox, "Stützensteg: ", FIELD(material)))
        error = 1;
    /* γM0 divides every resistance of the web: a factor of 0 is an input error */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    if (notes.a_b_butt && s) {
        /* the flange on its side of a throat not given: 0.11 never as "0.1" */
        char t_fb[32];
        Print_Working_Value(s, "a╬\\b╬r = %.1lf mm", "a╬\\b╬r = t╬\\fb╬r = %s mm", stored->a_b,
                            Weld_Throat_Text(t_fb, sizeof t_fb, used.t_fb));
    }
    /* a welded beam flange without a throat: the web is computed with the
       flange's own width t_fb + 5 (t_fc + s_c), which is on the safe side,
       and the weld is left to its own check (the weld component); stored
       files rely on this reading */
    if (used.connection == 0 && !Weld_Throat_Given(stored->a_b) && used.t_fb > 0.01) {
        char a_b[32];
        Input_Condition(s, msgbox, FIELD(a_b), "",
                        "a╬\\b╬r = %s mm: Schweißnaht Träger - Stütze nicht nachgewiesen, b╬\\eff,t,wc╬r ohne Naht",
                        Stored_Value_Text(a_b, sizeof a_b, stored->a_b));
    }
    /* Table 6.3 ends at 2: a beta beyond it is computed without omega */
    Check_Beta_In_Omega_Table(s, msgbox, FIELD(beta), used.beta);

    /* welds to be considered without a throat: no weld resistance bounds
       the plates' or the stiffeners', which the list and the page say (a
       stiffener's weld is computed down to WELD_THROAT_NONE, thin as it is) */
    /* one line for the throat: the rule taken as met leaves the welds'
       check out too (one bound, WELD_THROAT_NOT_GIVEN, for the rule, the
       welds' check and what says them) */
    if (_Plate_Throat_Unchecked(&used)) {
        char a_s[32];
        Input_Condition(s, msgbox, FIELD(a_s), "",
                        "a╬\\s╬r = %s mm: Schweißnähte der Stegbleche nicht nachgewiesen, a╬\\s╬r " G_GE
                        " t╬\\s╬r/2╬/1/2╬r angenommen",
                        Stored_Value_Text(a_s, sizeof a_s, used.a_s));
    }
    Check_Weld_Check_Runs(s, msgbox, used.n_plates > 0 && used.welds_flag && !_Plate_Throat_Unchecked(&used),
                          "a╬\\s╬r", used.a_s, "Schweißnähte der Stegbleche", FIELD(a_s));
    Check_Weld_Check_Runs(s, msgbox, used.stiffener_flag, "a╬\\st╬r", used.a_st, "Schweißnähte der Steifen",
                          FIELD(a_st), _Stiffener_Throat_Bound(&used));
    if (used.n_plates > 0) {
        const double h_wc = used.d_c + 2.0 * used.s_c;
        Print_Web_Plate_Working_Values(s, msgbox, FIELD(web_plate), &stored->web_plate, stored->a_s, &used.web_plate,
                                       used.a_s, used.t_wc, used.d_c, &notes.web_plate);
        /* γM2 refused below its least, said below 1 */
        if (_Plates_Read_Gamma_M2(&used) && Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert",
                                                                 G_GAMMA "╬\\M2╬r", used.gamma_M2, FIELD(gamma_M2)))
            error = 1;
        if (Check_Web_Plate_In_Use(&used.web_plate, used.b_s, used.a_s, &used.material, used.t_wc, used.d_c, h_wc,
                                   96, s, detail, msgbox, FIELD(web_plate)))
            error = 1;
    }

    if (used.stiffener_flag) {
        const SteelPlate* st = &used.stiffener;
        Check_Stiffener_Values_In_Use(s, msgbox, FIELD(stiffener), &stored->stiffener, st, notes.c_st_not_given, stored->c_st,
                                      used.c_st, Stiffener_Length_Given(st->l), used.d_c + 2.0 * used.s_c);
        /* γM2 named once when the web plates' welds named it */
        if (_Stiffeners_Read_Gamma_M2(&used)) {
            if (!_Plates_Read_Gamma_M2(&used))
                Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                     FIELD(gamma_M2));
            if (!Partial_Factor_Given(used.gamma_M2))
                error = 1;
        }
        if (notes.b_st_outstand)
            Check_Value_In_Use(s, msgbox, FIELD(stiffener) + (long)offsetof(SteelPlate, b), "Stegsteifen: ",
                               "b╬\\st╬r", stored->stiffener.b, " = (b╬\\fc╬r - t╬\\wc╬r)/2", st->b);
        /* the stiffener as computed, its material as stored */
        SteelPlate stiffener = *st;
        stiffener.material = stored->stiffener.material;
        if (Check_Steel_Plate(&stiffener, s, msgbox, 97, "Stegsteifen: ", FIELD(stiffener)))
            error = 1;
        if (_Stiffeners_Read_Gamma_M2(&used) && used.a_st <= st->t - 0.001)
            Check_User_Steel_Beta_W(&stored->stiffener.material, st->t, s, msgbox, "Stegsteifen: ",
                                    FIELD(stiffener) + (long)offsetof(SteelPlate, material));
    }
    /* and by the beam flange's weld, where neither named it */
    if (_Beam_Weld_Reads_Gamma_M2(&used) && !_Plates_Read_Gamma_M2(&used) && !_Stiffeners_Read_Gamma_M2(&used)) {
        Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2, FIELD(gamma_M2));
        if (!Partial_Factor_Given(used.gamma_M2))
            error = 1;
    }
    /* a stiffener switch of a welded joint the block does not offer is the
       user's to mend (a bolted joint sets none, and says so) */
    if (stored->connection == 0 && Check_Stored_Value_Offered(s, msgbox, FIELD(stiffener_flag),
                                                              &COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_STIFFENERS,
                                                              "Stegsteifen", stored->stiffener_flag))
        error = 1;
    if (!error) {
        PendingNoticeKept kept;
        _Note_No_Resistance(stored);
    }
    return error;
}

/* ---- Resistance ----------------------------------------------------------- */

/* A heading of the derivation: emphasised at full detail, with ":" at
   standard detail, none at minimal detail. */
static void _Heading(PrintStream* s, int detail, const char* text)
{
    if (!s || detail < DETAIL_STANDARD)
        return;
    Print_List_Text(s, "%s%s%s%s\n", LINE_LEAD, detail >= DETAIL_FULL ? "╬H" : "", text,
                    detail == DETAIL_STANDARD ? ":" : "");
}

/* A plate of the column's steel of thickness t: the second part of a weld. */
static SteelPlate _Column_Plate(const ColumnWebTensionRecord* used, double t)
{
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Copy_Steel_Material_For_Thickness(&used->material, &plate.material, t);
    plate.t = t;
    return plate;
}

static double _Filler_Strength(const ColumnWebTensionRecord* used)
{
    return (ACTIVE_EDITION == EDITION_2025 && used->high_strength_filler) ? used->f_u_FM : 0.0;
}

/* The throat a_b counted in the width: none for a full-penetration weld,
   none where no weld is given. */
static double _Counted_Throat(double t_fb, double a_b)
{
    return a_b > t_fb - 0.001 || !Weld_Throat_Given(a_b) ? 0.0 : a_b;
}

double Compute_Beff_Web_Tension(PrintStream* s, int detail, double t_fb, double a_b, double t_fc, double s_c,
                                double e_end)
{
    double a = _Counted_Throat(t_fb, a_b);
    double o = t_fc + s_c;
    /* e' = 0: the column runs on past the beam; every e' above it is a
       column end within reach of the spread, the width on that side the
       smaller; the list shows the width as computed */
    const int column_end = e_end > 0.001;
    if (column_end) {
        /* loaded zone near the column end */
        const double w = SQRT2 * a;
        if (e_end < w) {
            o /= 2.0;
            a /= 2.0;
        } else if (e_end < w + 2.5 * t_fc) {
            o /= 2.0;
        } else if (e_end < w + 2.5 * (t_fc + s_c)) {
            o = t_fc + 0.5 * s_c;
        }
    }
    const double b = t_fb + 5.0 * o + 2.0 * SQRT2 * a;
    if (s && detail >= DETAIL_STANDARD) {
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, "%swirksame Breite des Stegs für Querzug", LINE_LEAD);
        Print_List_Text(s, " b╬\\eff,t,wc╬r");
        if (!column_end) {
            Print_List_Text(s, " = t╬\\fb╬r");
            if (Weld_Throat_Given(a))
                Print_List_Text(s, " + 2%s2╬/1/2╬r%sa╬\\b╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " + 5%s(t╬\\fc╬r+s╬\\c╬r)", MULTIPLY_SIGN);
            Print_List_Text(s, " = %.1lf mm", b);
        } else {
            Print_List_Text(s, " = %.1lf mm", b);
            Print_List_Text(s, " (Stützenende)");
        }
        Print_List_Text(s, "\n");
    }
    return b;
}

double Compute_Web_Plate_Weld_Resistance(const ColumnWebTensionRecord* used, PrintStream* s, int detail, double l)
{
    if (!used || !_Plate_Welds_Checked(used))
        return 0.0;
    SteelPlate plate = used->web_plate;    /* the weld routines take no const plate */
    SteelPlate* wp = &plate;
    const int to_flanges = used->b_s > used->d_c + 0.001;
    const double l_eff = to_flanges ? Compute_Beff_Web_Tension(nullptr, detail, used->t_fb, used->a_b, used->t_fc, 0.0, 0.0)
                                    : l;
    if (l_eff <= 0.001)
        return 0.0;
    SteelPlate second = _Column_Plate(used, std::fmin(used->t_fc, wp->t));
    PrintStream* ws = detail >= DETAIL_STANDARD ? s : nullptr;
    if (ws) {
        Print_List_Text(s, "%swirksame Länge der Schweißnaht am Stegblech l╬\\eff╬r", LINE_LEAD);
        if (detail >= DETAIL_FULL) {
            if (to_flanges)
                Print_List_Text(s, " = t╬\\fb╬r+2%s2╬/1/2╬r%sa╬\\b╬r+5%st╬\\f,c╬r", MULTIPLY_SIGN, MULTIPLY_SIGN,
                                MULTIPLY_SIGN);
            else
                Print_List_Text(s, " = b╬\\eff,t,wc╬r");
        }
        Print_List_Text(s, " = %.1lf mm\n", l_eff);
    }
    const double a = used->a_s;
    const double f_fm = _Filler_Strength(used);
    double F_w;
    const char* formula;
    if (a > wp->t - 0.001) {
        F_w = Calc_Butt_Weld_Strength(&second, wp, f_fm, used->gamma_M2, ws, detail) * l_eff * a;
        formula = "f╬\\sw,d╬r%sa%sl╬\\eff╬r = ";
    } else if (used->weld_method == 1) {
        F_w = Calc_Weld_Shear_Strength(&second, wp, f_fm, used->gamma_M2, ws, detail) * l_eff * a;
        formula = "f╬\\vw,d╬r%sa%sl╬\\eff╬r = ";
    } else {
        F_w = a * Calc_Fillet_Weld_Strength(&second, wp, f_fm, used->gamma_M2, ws, detail) * l_eff / SQRT2;
        formula = "f╬\\1w,d╬r%sa%sl╬\\eff╬r/2╬/1/2╬r = ";
    }
    if (ws) {
        Print_List_Text(s, "%sTragfähigkeit der Schweißnaht am Stegblech F╬\\w,Rd╬r = ", LINE_LEAD);
        Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, "%.2lf kN", F_w * 0.001);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, l_eff);
        Print_List_Text(s, "\n");
    }
    return F_w;
}

/* What the stiffener stage leaves for the unstiffened web. */
struct _Stiffened {
    int exists;
    double F;                   /* F_st */
    double b_eff;               /* b_eff,st */
    int heading_done;           /* the heading of the unstiffened web is written */
};

/* Full-depth stiffeners: a tension member of the two stiffeners and the web
   between them, limited by the stiffener welds. */
static void _Full_Depth_Stiffeners(ColumnWebTensionRecord* used, PrintStream* s, int detail, _Stiffened* st)
{
    const double base = Get_Paragraph_Indent();
    SteelPlate* sp = &used->stiffener;
    const double t_wc = used->t_wc;
    _Heading(s, detail, "Verstärkung des Stegs durch zwischenliegende Quersteifen");
    if (s && detail >= DETAIL_FULL)
        Set_Paragraph_Indent(base + 0.3);

    const double b_eff = 2.0 * sp->b + t_wc;
    const double A_st = b_eff * sp->t;
    double F_st = A_st * sp->material.f_y / used->gamma_M0;
    used->F_t_wc_Rd = F_st;
    used->b_eff_t_wc = b_eff;
    if (s) {
        if (detail >= DETAIL_STANDARD) {
            Print_List_Text(s, "%sFläche der Steifen einschl. Steg A╬\\st╬r", LINE_LEAD);
            Print_List_Text(s, " = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " = %.2lf cm²\n", A_st * 0.01);
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug");
            Print_List_Text(s, " ");
            Print_List_Text(s, "F╬\\t,wc,Rd╬r");
            Print_List_Text(s, " = A╬\\st╬r%sf╬\\y,st╬r / " G_GAMMA "╬\\M0╬r", MULTIPLY_SIGN);
        } else {
            Print_List_Text(s, "%sF╬\\t,wc,Rd╬r", LINE_LEAD);
        }
        Print_List_Text(s, " = %.2lf kN", F_st * 0.001);
        if (detail >= DETAIL_FULL) {
            Print_List_Text(s, ",  f╬\\y,st╬r = %.1lf N/mm²", sp->material.f_y);
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%seffektive Länge b╬\\eff,t,wc╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm", LINE_LEAD,
                            MULTIPLY_SIGN, b_eff);
            Print_List_Text(s, "\n");
        } else {
            Print_List_Text(s, "\n");
        }
    }

    /* Welds of the stiffeners. A stiffener without weld throat has no weld
       resistance; its γM2 may then be 0 and is not used. */
    if (F_st > 0.01 && _Stiffener_Welds_Checked(used)) {
        SteelPlate second = _Column_Plate(used, std::fmin(used->t_fc, t_wc));
        const double a = used->a_st, l = b_eff;
        const double f_fm = _Filler_Strength(used);
        PrintStream* ws = detail >= DETAIL_STANDARD ? s : nullptr;
        const double inner = Get_Paragraph_Indent();
        if (s) {
            if (detail >= DETAIL_STANDARD) {
                _Heading(s, detail, "Tragfähigkeit der Schweißnähte");
                Set_Paragraph_Indent(inner + 0.3);
            } else {
                Print_List_Text(s, "%sSchweißnaht:  ", LINE_LEAD);
            }
        }
        double F_w;
        const char* formula;
        if (a > sp->t - 0.001) {
            F_w = Calc_Butt_Weld_Strength(&second, sp, f_fm, used->gamma_M2, ws, detail) * l * a;
            formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r";
        } else if (used->weld_method == 1) {
            F_w = 2.0 * a * Calc_Weld_Shear_Strength(&second, sp, f_fm, used->gamma_M2, ws, detail) * l;
            formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r";
        } else {
            F_w = SQRT2 * a * Calc_Fillet_Weld_Strength(&second, sp, f_fm, used->gamma_M2, ws, detail) * l;
            formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r";
        }
        if (ws) {
            Print_List_Text(s, "%sTragfähigkeit der Schweißnaht F╬\\w,Rd╬r", LINE_LEAD);
            Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
            Print_List_Text(s, " = %.2lf kN", F_w * 0.001);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, l);
            Print_List_Text(s, "\n");
        }
        if (F_w > 0.001) {
            if (s) {
                if (detail >= DETAIL_STANDARD)
                    Print_List_Text(s, "%sSchweißnahttragfähigkeit ", LINE_LEAD);
                Print_List_Text(s, "F╬\\w,Rd╬r = %.2lf kN", F_w * 0.001);
                if (F_w >= F_st - 0.01)
                    Print_List_Text(s, "  " G_GE "  %.2lf kN, nicht maßgebend\n", F_st * 0.001);
                else
                    Print_List_Text(s, "  <  %.2lf kN  " G_ARROW "  F╬\\t,wc,Rd╬r = %.2lf kN\n", F_st * 0.001,
                                    F_w * 0.001);
            }
            if (F_w < F_st)
                F_st = F_w;
        } else if (s && detail < DETAIL_STANDARD) {
            Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(inner);
    }
    if (s && used->n_plates <= 0)
        Print_List_Text(s, "%sKontrolle:\n", LINE_LEAD);
    Set_Paragraph_Indent(base);
    st->exists = 1;
    st->F = F_st;
    st->b_eff = b_eff;
}

/* The column profile for the rib check: the column's own, or an I-profile
   built from the given web and flange dimensions. */
static void _Rib_Profile(const ColumnWebTensionRecord* used, ProfileRecord* p)
{
    Profile_Init(p);
    if (used->profile_flag) {
        Profile_Copy(&used->profile, p);
        return;
    }
    p->source = SOURCE_PARAMETRIC;
    p->type = PROFILE_I;
    p->rolled = 1;
    p->h = used->d_c + 2.0 * (used->s_c + used->t_fc);
    p->t_w = used->t_wc;
    p->b_fo = p->b_fu = used->t_wc + 2.0 * (used->stiffener.b + used->a_st);
    p->t_fo = p->t_fu = used->t_fc;
    p->r_o = p->r_u = used->s_c;
    Copy_Steel_Material(&used->material, &p->material);
    Profile_Compute(p, nullptr, 0, "");
}

/* Short stiffeners: the length that passes their force into the web and the
   ribs' own check. 1 when they are effective (st filled), 0 otherwise. */
static int _Short_Stiffeners(ColumnWebTensionRecord* used, PrintStream* s, int detail, _Stiffened* st)
{
    const double base = Get_Paragraph_Indent();
    SteelPlate* sp = &used->stiffener;
    const double t_wc = used->t_wc, s_c = used->s_c;
    const double h_wc = used->d_c + 2.0 * s_c;
    const double f_y = used->material.f_y;
    const double L = 2.0 * std::fmax(s_c, used->c_st);
    if (sp->l <= L - 0.1) {
        if (s && detail >= DETAIL_STANDARD)
            Print_List_Text(s, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", LINE_LEAD,
                            L);
        return 0;
    }
    const double c = used->c_st;
    if (s) {
        if (detail >= DETAIL_FULL) {
            Print_List_Text(s, "%s╬HLänge der Steifen\n", LINE_LEAD);
            Set_Paragraph_Indent(base + 0.3);
        } else if (detail == DETAIL_STANDARD) {
            Print_List_Text(s, "%sLänge der Steifen:\n", LINE_LEAD);
        } else {
            Print_List_Text(s, "%sLänge der Steifen:  ", LINE_LEAD);
        }
    }

    /* The yield force of the web over its height, reduced to what the
       stiffener's length can pass into the web. */
    double F_Ed = f_y * t_wc * h_wc / used->gamma_M0;
    double l_min = 0.0;
    int r = Check_Stiffener_Weld_Length(1, sp, c, t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, nullptr, detail);
    if (r && l_min > sp->l + 0.001) {
        for (int k = 0; k < 99 && l_min > sp->l + 0.001; k++) {
            F_Ed *= sp->l / l_min;
            r = Check_Stiffener_Weld_Length(1, sp, c, t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, nullptr, detail);
        }
        if (s && detail >= DETAIL_STANDARD)
            Print_List_Text(s, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", LINE_LEAD, F_Ed * 0.001);
    }
    r = Check_Stiffener_Weld_Length(1, sp, c, t_wc, F_Ed, f_y, used->gamma_M0, "w", &l_min, s, detail);
    Set_Paragraph_Indent(base);
    if (r) {
        if (s && detail >= DETAIL_STANDARD)
            Print_List_Text(s, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", LINE_LEAD,
                            l_min);
        return 0;
    }

    _Heading(s, detail, "Tragfähigkeit der Stegsteifen");
    if (s && detail >= DETAIL_FULL)
        Set_Paragraph_Indent(base + 0.3);
    ProfileRecord profile;
    _Rib_Profile(used, &profile);
    const double f_fm = _Filler_Strength(used);
    double U = 0.0, web_share = 0.0;
    int effective;
    r = Check_Stiffener_Rib(&profile, RIB_TENSION, RIB_SECTIONS_BOTH, RIB_WELD_SIMPLIFIED_QUIET, F_Ed, 2, sp,
                            used->c_st, 0.0, used->a_st, 0.0, f_fm, used->gamma_M0, used->gamma_M2, &U, &web_share,
                            nullptr, 0);
    if (r == 0) {
        if (U > 1.001)
            F_Ed /= U;
        if (s) {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "Nachweis für F╬\\t,Ed╬r = %.2lf kN", F_Ed * 0.001);
            if (used->b_eff_given > 0.001 && sp->b > 0.01)
                Print_List_Text(s, ",  b╬\\st╬r = %.1lf mm", sp->b);
            Print_List_Text(s, "\n");
        }
    }
    r = Check_Stiffener_Rib(&profile, RIB_TENSION, RIB_SECTIONS_BOTH, RIB_WELD_SIMPLIFIED_QUIET, F_Ed, 2, sp,
                            used->c_st, 0.0, used->a_st, 0.0, f_fm, used->gamma_M0, used->gamma_M2, &U, &web_share, s,
                            detail);
    effective = (r == 0 && U <= 1.001);
    if (!effective) {
        if (s)
            Print_List_Text(s, "%sSteifen nicht wirksam %s\n", LINE_LEAD, Warning_Mark_Markup());
        Set_Paragraph_Indent(base);
        return 0;
    }

    st->exists = 1;
    st->F = F_Ed;
    st->b_eff = 2.0 * sp->b + t_wc;
    Set_Paragraph_Indent(base);
    if (s) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, "╬H");
        Print_List_Text(s, "Tragfähigkeit eines ausgesteiften Stützenstegs mit Querzug╬r ");
        Print_List_Text(s, "F╬\\t,fc,Rd╬r");
        if (detail >= DETAIL_STANDARD)
            Print_List_Text(s, " = F╬\\t,Ed╬r");
        Print_List_Text(s, " = %.2lf kN", st->F * 0.001);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  b╬\\eff,t,wc╬r = %.1lf mm", st->b_eff);
        Print_List_Text(s, "\n");
        if (used->n_plates <= 0)
            Print_List_Text(s, "%sKontrolle:\n", LINE_LEAD);
    }
    return 1;
}

static void _Stiffener_Stage(ColumnWebTensionRecord* used, PrintStream* s, int detail, _Stiffened* st)
{
    if (!_Stiffeners_Short(used)) {
        _Full_Depth_Stiffeners(used, s, detail, st);
        return;
    }
    if (_Short_Stiffeners(used, s, detail, st))
        return;
    _Heading(s, detail, "Tragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug");
    st->heading_done = s && detail >= DETAIL_STANDARD;
}

/* The lines of the butt-weld rule: t_w = t_wc + 0.5 n t_s. */
static void _Print_Butt_Rule(PrintStream* s, double t_shown, double t_w)
{
    Print_List_Text(s, "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r " G_GE " t╬\\s╬r = %.1lf mm: ", LINE_LEAD, t_shown);
    Print_List_Text(s, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.5%sn╬\\s╬r%st╬\\s╬r = %.1lf mm\n", MULTIPLY_SIGN,
                    MULTIPLY_SIGN, t_w);
}

/* Effective web thickness of plates welded to the web, EN 1993-1-8
   6.2.6.3 (8): a plate counts with at most the web's thickness t_inc; the
   butt-weld test compares a_s with t_butt, the fillet-weld limit uses the
   plate's own t_s. Butt welds count every plate, fillet welds one. */
static double _Plate_Web_Thickness(const ColumnWebTensionRecord* used, int n, double t_inc, double t_butt,
                                   PrintStream* s)
{
    const SteelPlate* wp = &used->web_plate;
    const double t_wc = used->t_wc, t_s = wp->t, a_s = used->a_s;
    const double limit = t_s / SQRT2;
    if (a_s > t_butt - 0.001) {
        const double t_w = t_wc + 0.5 * n * t_inc;
        if (s)
            _Print_Butt_Rule(s, t_butt, t_w);
        return t_w;
    }
    if (used->b_s > used->d_c + 0.001)
        return t_wc;
    /* a throat not given is not checked against the rule: the check says
       it (_Plate_Throat_Unchecked) */
    if (!_Plate_Throat_Unchecked(used) && a_s <= limit - 0.01) {
        if (s) {
            Print_List_Text(s, "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  (", LINE_LEAD, t_wc);
            Print_List_Text(s, "a╬\\s╬r < t╬\\s╬r%s  " G_ARROW "  ", "/2╬/1/2╬r");
            Print_List_Text(s, "Verstärkung nicht wirksam)\n");
        }
        return t_wc;
    }
    const int grade = wp->material.equivalent_grade;
    double factor;
    const char* factor_text;
    if (Is_Grade_S235(grade) || Is_Grade_S275(grade) || Is_Grade_S355(grade)) {
        factor = 0.4;
        factor_text = "0.4";
    } else if (Is_Grade_S420(grade) || Is_Grade_S460(grade)) {
        factor = 0.3;
        factor_text = "0.3";
    } else {
        return t_wc;
    }
    const double t_w = t_wc + factor * t_inc;
    if (s) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (Weld_Throat_Given(a_s))
            Print_List_Text(s, "umlaufende Kehlnaht mit a╬\\s╬r " G_GE " t╬\\s╬r/2╬/1/2╬r = %.1lf mm: ", limit);
        Print_List_Text(s, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+%s%st╬\\s╬r = %.1lf mm  für %s\n", factor_text,
                        MULTIPLY_SIGN, t_w, Get_Steel_Grade_Name(0, grade));
    }
    return t_w;
}

/* 2025 edition, two plates welded to the flanges and not to the web: each is
   a welded column web of its own; its resistance dF (N), limited by its
   welds. */
static double _Plate_Not_In_Contact(ColumnWebTensionRecord* used, PrintStream* s, int detail)
{
    SteelPlate* wp = &used->web_plate;
    const double t_s = wp->t, b_s = used->b_s, a_s = used->a_s;
    const double a = _Counted_Throat(used->t_fb, used->a_b);
    const double b_eff_p = used->t_fb + 2.0 * SQRT2 * a + 5.0 * (used->t_fc + SQRT2 * a_s);
    PrintStream* ds = detail >= DETAIL_STANDARD ? s : nullptr;
    if (ds) {
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, "%swirksame Breite des Stegs für Querzug", LINE_LEAD);
        Print_List_Text(s, " b╬\\eff,t,wc╬r");
        Print_List_Text(s, " = t╬\\fb╬r");
        if (Weld_Throat_Given(a))
            Print_List_Text(s, " + 2%s2╬/1/2╬r%sa╬\\b╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " + 5%s(t╬\\fc╬r+s╬\\c╬r)", MULTIPLY_SIGN);
        Print_List_Text(s, " = %.1lf mm", b_eff_p);
        Print_List_Text(s, "\n");
    }
    double omega = 1.0;
    if (!Beta_Outside_Omega_Table(used->beta)) {
        if (s && detail >= DETAIL_FULL)
            Print_List_Text(s, "%s%sfläche A╬\\%s╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²\n", LINE_LEAD, "Steg", "wp",
                            MULTIPLY_SIGN, b_s * t_s * 0.01);
        omega = Compute_Omega(b_eff_p, t_s, b_s * t_s, used->beta, ds, detail);
    }
    double dF = omega * wp->material.f_y * t_s * b_eff_p / used->gamma_M0;
    if (ds) {
        Print_List_Text(s, "%sTragfähigkeit eines Stegblechs " G_DELTA "F╬\\t,w,Rd╬r", LINE_LEAD);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, " = " G_OMEGA " %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / " G_GAMMA "╬\\M0╬r",
                            MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN\n", dF * 0.001);
    }
    if (dF > 0.001 && _Plate_Welds_Checked(used)) {
        if (ds) {
            if (b_s <= used->d_c + 0.001 || used->stiffener_flag)
                Print_List_Text(s, "%sTragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n", LINE_LEAD);
            else
                Print_List_Text(s, "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n", LINE_LEAD);
        }
        const double F_w = Compute_Web_Plate_Weld_Resistance(used, s, detail, b_eff_p);
        /* the welds limit the plate where they carry less by more than a
           rounding of the two sums (N) */
        const double FORCE_TIE = 0.01;
        if (F_w > WEB_PLATE_WELD_NONE && std::fabs(F_w - dF) >= FORCE_TIE && F_w < dF) {
            dF = F_w;
            if (ds) {
                Print_List_Text(s, "%sStegblechtragfähigkeit einschl. Schweißnähte:  " G_DELTA "F╬\\t,w,Rd╬r", LINE_LEAD);
                Print_List_Text(s, " = F╬\\w,Rd╬r");
                Print_List_Text(s, " = %.2lf kN", dF * 0.001);
                Print_List_Text(s, "  (F╬\\w,Rd╬r < F╬\\t,w,Rd╬r)");
                Print_List_Text(s, " %s\n", Warning_Mark_Markup());
            }
        } else if (ds && F_w > WEB_PLATE_WELD_NONE) {
            /* a weld the routine did not compute (no length) is no weld
               that does not govern */
            Print_List_Text(s, "%sSchweißnähte nicht maßgebend", LINE_LEAD);
            Print_List_Text(s, "  (F╬\\w,Rd╬r " G_GE " F╬\\t,w,Rd╬r)\n");
        }
    }
    return dF;
}

/* Supplementary web plates: the web thickness in use, or the resistance dF
   of one plate not in contact with the web. *n becomes the count of plates
   that still act on the web. */
static double _Web_Plates(ColumnWebTensionRecord* used, PrintStream* s, int detail, int* n, double* dF)
{
    const double base = Get_Paragraph_Indent();
    const SteelPlate* wp = &used->web_plate;
    const double t_wc = used->t_wc, t_s = wp->t;
    const double t_inc = std::fmin(t_s, t_wc);
    PrintStream* ds = detail >= DETAIL_STANDARD ? s : nullptr;
    double t_w = t_wc;
    char heading[100];
    snprintf(heading, sizeof heading, "Verstärkung des Stützenstegs durch %d Stegblech%s", *n, *n == 1 ? "" : "e");
    _Heading(s, detail, heading);
    if (ds && detail >= DETAIL_FULL)
        Set_Paragraph_Indent(base + 0.3);

    if (ACTIVE_EDITION != EDITION_2025) {
        if (ds && t_s > t_wc + 0.1)
            Print_List_Text(s, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  " G_ARROW "  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                            LINE_LEAD, t_wc);
        t_w = _Plate_Web_Thickness(used, *n, t_inc, t_s, ds);
    } else if (used->b_s < used->d_c + 0.001) {
        if (ds) {
            Print_List_Text(s, "%sStegblech an den Stützensteg geschweißt (Kontakt)", LINE_LEAD);
            if (*n == 2)
                Print_List_Text(s, ", nur ein Stegblech wird berücksichtigt %s", Warning_Mark_Markup());
            Print_List_Text(s, "\n");
            if (t_s > t_wc + 0.1)
                Print_List_Text(s, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  " G_ARROW "  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                                LINE_LEAD, t_wc);
            Print_List_Text(s, "%sVerstärkung " G_DELTA "t╬\\s╬r = %.1lf mm\n", LINE_LEAD, t_inc);
        }
        t_w = _Plate_Web_Thickness(used, *n, t_inc, t_inc, ds);
    } else {
        if (ds) {
            Print_List_Text(s, "%sStegblech an die Flansche geschweißt (kein Kontakt)", LINE_LEAD);
            if (*n == 1)
                Print_List_Text(s, ", 2 Stegbleche erforderlich %s", Warning_Mark_Markup());
            Print_List_Text(s, "\n");
        }
        if (*n == 1) {
            if (ds)
                Print_List_Text(s, "%sStegblech wird nicht berücksichtigt  %s\n", LINE_LEAD, Warning_Mark_Markup());
        } else {
            if (ds) {
                Print_List_Text(s, "%sBerechnung als geschweißter Stützensteg", LINE_LEAD);
                Print_List_Text(s, " mit d╬\\wc╬r = b╬\\s╬r = %.1lf mm, t╬\\wc╬r = t╬\\s╬r = %.1lf mm, s╬\\c╬r = 2╬/1/2╬r%sa╬\\s╬r = %.1lf mm\n",
                                used->b_s, t_s, MULTIPLY_SIGN, SQRT2 * used->a_s);
            }
            *dF = _Plate_Not_In_Contact(used, s, detail);
        }
        *n = 0;
        if (ds && used->a_s > t_s - 0.001)
            _Print_Butt_Rule(s, t_s, t_wc);
    }
    Set_Paragraph_Indent(base);
    return t_w;
}

/* Weld of the beam's tension flange: it must develop the yield force of
   the web strip b_eff,t,wc. A weld as thick as the flange is a
   full-penetration weld even when the web is thicker. 0 proved, 1 not. */
static int _Beam_Flange_Weld(ColumnWebTensionRecord* used, PrintStream* s, int detail, double b_eff)
{
    const double t_wc = used->t_wc, a_b = used->a_b, f_y = used->material.f_y;
    const double F_Ed = b_eff * t_wc * f_y / used->gamma_M0;
    SteelPlate plate = _Column_Plate(used, t_wc);
    const double f_fm = _Filler_Strength(used);
    PrintStream* ds = detail >= DETAIL_STANDARD ? s : nullptr;
    if (ds) {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "Nachweis der Schweißnähte:\n");
        Print_List_Text(s, "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff,t,w╬r%st╬\\w╬r%sf╬\\y╬r/" G_GAMMA "╬\\M0╬r = %.2lf kN",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, F_Ed * 0.001);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  t╬\\w╬r = %.1lf mm,  f╬\\y╬r = %.1lf N/mm²", t_wc, f_y);
        Print_List_Text(s, "\n");
    }
    double F_Rd;
    const char* formula;
    if (a_b > used->t_fb - 0.001 || a_b > t_wc - 0.001) {
        F_Rd = b_eff * a_b * Calc_Butt_Weld_Strength(&plate, &plate, f_fm, used->gamma_M2, ds, detail);
        formula = " = f╬\\sw,d╬r%sa%sl╬\\w╬r";
    } else if (used->weld_method == 1) {
        F_Rd = 2.0 * a_b * b_eff * Calc_Weld_Shear_Strength(&plate, &plate, f_fm, used->gamma_M2, ds, detail);
        formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\w╬r";
    } else {
        F_Rd = SQRT2 * a_b * b_eff * Calc_Fillet_Weld_Strength(&plate, &plate, f_fm, used->gamma_M2, ds, detail);
        formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\w╬r";
    }
    double U = F_Rd > 0.001 ? F_Ed / F_Rd : -1.0;
    if (U > 1.0 && U < 1.001)
        U = 1.0;
    if (ds) {
        Print_List_Text(s, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r", LINE_LEAD);
        Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, " = %.2lf kN", F_Rd * 0.001);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  a = %.1lf mm", a_b);
        Print_List_Text(s, "\n");
        Print_List_Text(s, "%sNachweis: ", LINE_LEAD);
        Print_List_Text(s, "F╬\\Ed╬r/F╬\\Rd╬r");
        Print_List_Text(s, " = %.3lf  %s  1", U, Relation_Sign_LE((float)U, 1.0f));
    }
    if (U > 1.001) {
        if (s) {
            if (!ds)
                Print_List_Text(s, "%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1", LINE_LEAD, U);
            Print_List_Text(s, "  " G_ARROW "  Verfahren nicht anwendbar %s\n", Error_Mark_Markup());
        }
        return 1;
    }
    if (ds)
        Print_List_Text(s, "\n");
    return 0;
}

/* The larger of the stiffened and the unstiffened resistance. */
static void _Compare_Stiffened(ColumnWebTensionRecord* used, PrintStream* s, int detail, const _Stiffened* st)
{
    const double F_st = st->F, F = used->F_t_wc_Rd;
    const double F_max = std::fmax(F_st, F);
    if (s) {
        if (used->n_plates > 0) {
            if (F > 0.001) {
                Print_List_Text(s, "%s", LINE_LEAD);
                Print_List_Text(s, detail >= DETAIL_FULL ? "╬HMaximale Tragfähigkeit\n" : "Maximale Tragfähigkeit:\n");
                if (detail >= DETAIL_STANDARD) {
                    const double base = Get_Paragraph_Indent();
                    Set_Paragraph_Indent(base + 0.3);
                    Print_List_Text(s, "%s", LINE_LEAD);
                    Print_List_Text(s, "Stegsteifen F╬\\t,wc,Rd╬r = %.2lf kN  %s  Stegblech%s F╬\\t,wc,Rd╬r = %.2lf kN  " G_ARROW "  ",
                                    F_st * 0.001, Relation_Sign_GE((float)F_st, (float)F), used->n_plates == 1 ? "" : "e",
                                    F * 0.001);
                    Print_List_Text(s, "F╬\\t,wc,Rd╬r = %.2lf kN\n", F_max * 0.001);
                    Set_Paragraph_Indent(base);
                } else {
                    Print_List_Text(s, "%s", LINE_LEAD);
                    Print_List_Text(s, "F╬\\t,wc,Rd╬r = %.2lf kN\n", F_max * 0.001);
                }
            }
        } else {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "ausgesteift F╬\\t,wc,Rd╬r = %.2lf kN  %s  nicht ausgesteift F╬\\t,wc,Rd╬r = %.2lf kN  " G_ARROW "  ",
                            F_st * 0.001, Relation_Sign_GE((float)F_st, (float)F), F * 0.001);
            Print_List_Text(s, "F╬\\t,wc,Rd╬r = %.2lf kN\n", F_max * 0.001);
        }
    }
    used->F_t_wc_Rd = F_max;
}

/* The unstiffened web gives no resistance: a stiffened result stands alone. */
static int _Stiffened_Only(ColumnWebTensionRecord* used, const _Stiffened* st)
{
    if (st->exists && st->F > 0.001) {
        used->F_t_wc_Rd = st->F;
        used->b_eff_t_wc = st->b_eff;
        return 0;
    }
    used->F_t_wc_Rd = 0.0;
    used->b_eff_t_wc = 0.0;
    return 1;
}

/* *why says what leaves the unstiffened web without resistance. */
static int _Compute_Working(ColumnWebTensionRecord* used, PrintStream* s, int detail, _NoResistance* why)
{
    const double base = Get_Paragraph_Indent();
    const double f_y = used->material.f_y;
    const double beta = used->beta;
    const int beta_in_table = !Beta_Outside_Omega_Table(beta);
    double t_w = used->t_wc;
    double dF = 0.0;
    double b_eff = 0.0;
    _Stiffened st = { 0, 0.0, 0.0, 0 };

    if (used->connection == 0) {
        if (used->stiffener_flag)
            _Stiffener_Stage(used, s, detail, &st);
    } else {
        b_eff = used->b_eff_given;
    }

    int n = used->n_plates;
    if (n > 0)
        t_w = _Web_Plates(used, s, detail, &n, &dF);

    if (used->connection == 0) {
        _Heading(s, detail, "wirksame Breite");
        b_eff = Compute_Beff_Web_Tension(s, detail, used->t_fb, used->a_b, used->t_fc, used->s_c, used->e_end);
        if (_Beam_Weld_Checked(used) && Distance_Given(b_eff) && Partial_Factor_Given(used->gamma_M0) &&
            Partial_Factor_Given(used->gamma_M2)) {
            if (_Beam_Flange_Weld(used, s, detail, b_eff)) {
                b_eff = 0.0;
                why->weld_too_weak = 1;
            }
        }
    }
    used->b_eff_t_wc = b_eff;
    if (b_eff < 0.001) {
        Set_Paragraph_Indent(base);
        return _Stiffened_Only(used, &st);
    }

    double omega = 1.0;
    if (beta_in_table) {
        if (s && detail >= DETAIL_FULL)
            Print_List_Text(s, "%s╬H%sfläche\n", LINE_LEAD, ACTIVE_EDITION == EDITION_2025 ? "Steg" : "Schub");
        const double A = Compute_Web_Plate_Area_Increase(used->A_vc, n, used->b_s, used->web_plate.t, used->d_c,
                                                         used->t_wc, 0, detail >= DETAIL_FULL ? s : nullptr, detail);
        if (s && detail >= DETAIL_FULL)
            Print_List_Text(s, "%s╬HInteraktion mit der Schubbeanspruchung\n", LINE_LEAD);
        omega = Compute_Omega(b_eff, t_w, A, beta, s, detail);
        if (omega < 0.001) {
            why->too_wide = 1;
            Set_Paragraph_Indent(base);
            used->b_eff_t_wc = 0.0;
            return _Stiffened_Only(used, &st);
        }
    }

    double F = omega * t_w * f_y * b_eff / used->gamma_M0;
    if (s) {
        if (!st.heading_done) {
            Print_List_Text(s, "%s%sTragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug\n", LINE_LEAD,
                            detail >= DETAIL_FULL ? "╬H" : "");
        }
        if (detail >= DETAIL_FULL)
            Set_Paragraph_Indent(base + 0.3);
        if (detail >= DETAIL_STANDARD && !beta_in_table)
            Print_List_Text(s, "%s╬SDer lastabhängige Abminderungsbeiwert " G_OMEGA " (Tab. 6.3) wird nicht berücksichtigt, d.h. " G_OMEGA " = 1.\n",
                            LINE_LEAD);
        Print_List_Text(s, "%sF╬\\t,wc,Rd╬r = " G_OMEGA " %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kN,  b╬\\eff,t,wc╬r = %.1lf mm",
                        LINE_LEAD, MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001, b_eff);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  f╬\\y,wc╬r = %.1lf N/mm²", f_y);
        Print_List_Text(s, "\n");
    }

    if (dF > 0.001) {
        F += 2.0 * dF;
        if (s) {
            Print_List_Text(s, "%sVergrößung der Tragfähigkeit durch Stegbleche: ", LINE_LEAD);
            Print_List_Text(s, "F╬\\t,wc,Rd╬r+2%s" G_DELTA "F╬\\t,w,Rd╬r = %.2lf kN\n", MULTIPLY_SIGN, F * 0.001);
        }
    } else if (F > 0.001 && n > 0 && _Plate_Welds_Checked(used)) {
        /* welds of plates in contact with the web */
        const char* heading = used->b_s <= used->d_c + 0.001
                                  ? "Tragfähigkeit der umlaufenden Schweißnaht am Stegblech"
                                  : "Tragfähigkeit der Schweißnähte Stegblech-Stützenflansch";
        if (s) {
            if (detail >= DETAIL_STANDARD)
                _Heading(s, detail, heading);
            else
                Print_List_Text(s, "%sSchweißnaht:  ", LINE_LEAD);
        }
        const double F_w1 = Compute_Web_Plate_Weld_Resistance(used, s, detail, b_eff);
        const double F_w = n * F_w1;
        if (F_w > 0.001) {
            const int governs = !(F <= F_w || std::fabs(F - F_w) < 0.01);
            if (s) {
                if (detail >= DETAIL_STANDARD)
                    Print_List_Text(s, "%sSchweißnahttragfähigkeit ", LINE_LEAD);
                Print_List_Text(s, "%d%sF╬\\w,Rd╬r = %.2lf kN", n, MULTIPLY_SIGN, F_w * 0.001);
                if (!governs)
                    Print_List_Text(s, "  " G_GE "  %.2lf kN, nicht maßgebend", F * 0.001);
                else
                    Print_List_Text(s, "  <  %.2lf kN  " G_ARROW "  F╬\\t,wc,Rd╬r = %.2lf kN %s", F * 0.001,
                                    F_w * 0.001, Warning_Mark_Markup());
                Print_List_Text(s, "\n");
            }
            if (governs)
                F = F_w;
        } else if (s && detail < DETAIL_STANDARD) {
            Print_List_Text(s, "\n");
        }
    }
    Set_Paragraph_Indent(base);
    used->F_t_wc_Rd = F;

    if (st.exists && st.F > 0.001)
        _Compare_Stiffened(used, s, detail, &st);
    return Print_Resistance_End(s, used->F_t_wc_Rd);
}

int Column_Web_Tension_Compute(ColumnWebTensionRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    /* the computation works on the working values; the stored record takes
       the results only */
    ColumnWebTensionRecord used;
    Column_Web_Tension_In_Use(stored, &used, nullptr);
    used.b_eff_t_wc = 0.0;
    used.F_t_wc_Rd = 0.0;
    _NoResistance why = {};
    const int rc = _Compute_Working(&used, s, detail, &why);
    stored->b_eff_t_wc = used.b_eff_t_wc;
    stored->F_t_wc_Rd = used.F_t_wc_Rd;
    return rc;
}

/* ---- File block ----------------------------------------------------------- */

int Column_Web_Tension_Write(FILE* fp, const ColumnWebTensionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelMaterial material = rec->material;
    SteelPlate web_plate = rec->web_plate;
    SteelPlate stiffener = rec->stiffener;
    ProfileRecord profile = rec->profile;
    if (fprintf(fp, " %d\n", COLUMN_WEB_TENSION_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", rec->d_c, rec->t_wc, rec->A_vc, rec->gamma_M0, rec->beta,
                0.0, rec->n_plates, rec->a_s, 0) < 0)
        return 1;
    if (fprintf(fp, " %d %lf %lf %lf %lf %lf\n", rec->connection, rec->t_fb, rec->a_b, rec->t_fc, rec->s_c,
                rec->b_eff_given) < 0)
        return 1;
    if (Write_Steel_Material(fp, &material) || Write_Steel_Plate(fp, &web_plate))
        return 1;
    if (fprintf(fp, " %d", rec->std_factors) < 0 || fprintf(fp, " %d\n", rec->profile_flag) < 0)
        return 1;
    if (Profile_Write(fp, &profile) || Write_Steel_Plate(fp, &stiffener))
        return 1;
    if (fprintf(fp, " %d %lf\n", rec->stiffener_flag, 0.0) < 0)
        return 1;
    if (fprintf(fp, " %d %lf", rec->welds_flag, rec->gamma_M2) < 0 ||
        fprintf(fp, " %lf %lf", rec->c_st, rec->a_st) < 0 ||
        fprintf(fp, " %d %d %d %lf\n", rec->high_strength_filler, rec->filler_index, rec->filler_user,
                rec->f_u_FM) < 0)
        return 1;
    return 0;
}

/* More plates than a web can carry on its two faces (0, 1 or 2) are no meaning. A kind of joint other
   than 0 is a bolted one; the stiffener switch of a welded joint outside 0 and 1 is an input error the
   check names; the other switches are tested as non-zero. */
static constexpr FieldDecl COLUMN_WEB_TENSION_FIELDS[] = {
    Refused_Value(COLUMN_WEB_TENSION_WEB_PLATES, "Stegbleche", FIELD_COUNT, Since{1}, Range(0, 2), BEYOND_READ_ERROR),
    Kept_Choice(COLUMN_WEB_TENSION_CONNECTION, "Anschlussart", Since{1}, Range(0, 1), ComputedAs{1, "geschraubt"}),
    Kept_Switch(COLUMN_WEB_TENSION_STD_FACTORS, "Standardbeiwerte", Since{3}),
    Kept_Switch(COLUMN_WEB_TENSION_PROFILE, "aus Profil", Since{4}, "aus Profil"),
    Refused_Switch(COLUMN_WEB_TENSION_STIFFENERS, "Stegsteifen", Since{5}, BEYOND_INPUT_ERROR),
    Kept_Switch(COLUMN_WEB_TENSION_WELDS, "Schweißnähte", Since{6}),
    Kept_Switch(COLUMN_WEB_TENSION_FILLER_GIVEN, "Schweißzusatz angegeben", Since{7}),
    Refused_Value(COLUMN_WEB_TENSION_FILLER, "Schweißzusatz", FIELD_INDEX, Since{7}, Range(0, FILLER_METAL_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(COLUMN_WEB_TENSION_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{7}),
};
extern const BlockDecl COLUMN_WEB_TENSION_BLOCK;
const BlockDecl COLUMN_WEB_TENSION_BLOCK = {"Stützensteg (Zug)", COLUMN_WEB_TENSION_FIELDS, (int)(sizeof COLUMN_WEB_TENSION_FIELDS / sizeof COLUMN_WEB_TENSION_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &COLUMN_WEB_TENSION_BLOCK, field, value, back);
}

int Column_Web_Tension_Read(FILE* fp, ColumnWebTensionRecord* rec)
{
    int v = 0, dropped_int = 0;
    double dropped = 0.0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, COLUMN_WEB_TENSION_BLOCK_VERSION, 0))
        return 1;
    if (v <= 0)
        return 0;
    if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf%d%lf", &rec->d_c, &rec->t_wc, &rec->A_vc, &rec->gamma_M0, &rec->beta, &dropped,
               &rec->n_plates, &rec->a_s) != 8
        || _Declared(fp, COLUMN_WEB_TENSION_WEB_PLATES, rec->n_plates, 1))
        return 1;
    if (v >= 2 && Read_Values(fp, "%d", &dropped_int) != 1)
        return 1;
    if (Read_Values(fp, "%d%lf%lf%lf%lf%lf", &rec->connection, &rec->t_fb, &rec->a_b, &rec->t_fc, &rec->s_c,
               &rec->b_eff_given) != 6
        || _Declared(fp, COLUMN_WEB_TENSION_CONNECTION, rec->connection, 5))
        return 1;
    if (Read_Steel_Material(fp, &rec->material) || Read_Steel_Plate(fp, &rec->web_plate))
        return 1;
    if (v >= 3 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, COLUMN_WEB_TENSION_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 4) {
        if (Read_Values(fp, "%d", &rec->profile_flag) != 1
            || _Declared(fp, COLUMN_WEB_TENSION_PROFILE, rec->profile_flag, 0)
            || Profile_Read(fp, &rec->profile))
            return 1;
    }
    if (v >= 5) {
        if (Read_Steel_Plate(fp, &rec->stiffener) || Read_Values(fp, "%d%lf", &rec->stiffener_flag, &dropped) != 2
            || _Declared(fp, COLUMN_WEB_TENSION_STIFFENERS, rec->stiffener_flag, 1))
            return 1;
    }
    if (v >= 6) {
        if (Read_Values(fp, "%d%lf", &rec->welds_flag, &rec->gamma_M2) != 2
            || _Declared(fp, COLUMN_WEB_TENSION_WELDS, rec->welds_flag, 1)
            || Read_Values(fp, "%lf%lf", &rec->c_st, &rec->a_st) != 2)
            return 1;
    }
    if (v >= 7) {
        if (Read_Values(fp, "%d%d%d%lf", &rec->high_strength_filler, &rec->filler_index, &rec->filler_user,
                   &rec->f_u_FM) != 4)
            return 1;
        /* the index selects a row of the filler-metal tables */
        if (_Declared(fp, COLUMN_WEB_TENSION_FILLER_GIVEN, rec->high_strength_filler, 3)
            || _Declared(fp, COLUMN_WEB_TENSION_FILLER, rec->filler_index, 2)
            || _Declared(fp, COLUMN_WEB_TENSION_FILLER_OWN, rec->filler_user, 1))
            return 1;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const ColumnWebTensionRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->material, s);
    Print_Steel_Material_Kept_Values(&r->web_plate.material, s);
    Profile_Print_Kept_Values(&r->profile, s);
    Print_Steel_Material_Kept_Values(&r->stiffener.material, s);
}

/* ---- Input protocol ------------------------------------------------------- */

int Column_Web_Tension_Print_Input(ColumnWebTensionRecord* stored, PrintStream* s, int info, int graphic)
{
    if (!stored || !s)
        return -1;
    _Print_Embedded_Kept_Values(stored, s);
    const double indent = Get_Paragraph_Indent();
    const int welded = stored->connection == 0;
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    ColumnWebTensionRecord read;
    Column_Web_Tension_In_Use(stored, &read, nullptr);
    const int beam_flange_read = _Reads_Beam_Flange(&read);
    int r;
    r = Print_List_Text(s, welded ? "%s╬Hgeschweißte Verbindung\n" : "%s╬Hgeschraubte Verbindung\n", LINE_LEAD);

    r = Print_List_Text(s, "%sStütze:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    /* β_w of a user steel, where the welds read it */
    const int beta_w = Column_Web_Tension_Reads_Gamma_M2(stored) ? MATERIAL_PRINT_BETA_W : 0;
    if (stored->profile_flag) {
        Profile_Print(&stored->profile, s, 1, info, 1 | (stored->profile.material.user_values ? beta_w : 0));
    } else {
        Print_List_Text(s, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", LINE_LEAD, stored->d_c);
        Print_List_Text(s, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", LINE_LEAD, stored->t_wc);
        if (welded || graphic || beam_flange_read) {
            Print_List_Text(s, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", LINE_LEAD, stored->t_fc);
            Print_List_Text(s, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
                            LINE_LEAD, stored->s_c);
        }
        Print_Steel_Material(&stored->material, s, stored->material.user_values ? beta_w : 0, info, "");
        Print_List_Text(s, "%s%sfläche ", LINE_LEAD, e2025 ? "Steg" : "Schub");
        if (stored->n_plates > 0)
            Print_List_Text(s, "(ohne Verstärkung) ");
        r = Print_List_Text(s, "A╬\\%s╬r = %.1lf mm²\n", e2025 ? "wp" : "vc", stored->A_vc);
    }
    if (!welded)
        r = Print_List_Text(s, "%seffektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = %.1lf mm  (i.A. " G_SUM "l╬\\eff╬r aus Grundkomponente 4)\n",
                            LINE_LEAD, stored->b_eff_given);
    Set_Paragraph_Indent(indent);

    /* the beam's lines where the resistance reads them, also under a
       picture */
    if (beam_flange_read) {
        Print_List_Text(s, "%sTräger:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        char t_fb[32];
        Print_List_Text(s, "%sFlanschdicke t╬\\fb╬r = %s mm\n", LINE_LEAD, Weld_Throat_Text(t_fb, sizeof t_fb, stored->t_fb));
        char a_b[32];
        r = Print_List_Text(s, "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %s mm\n", LINE_LEAD,
                            Weld_Throat_Text(a_b, sizeof a_b, stored->a_b));
        Set_Paragraph_Indent(indent);
    }

    if (stored->n_plates > 0) {
        Print_List_Text(s, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", LINE_LEAD, stored->n_plates,
                        stored->n_plates == 1 ? "" : "e");
        Set_Paragraph_Indent(indent + 0.3);
        Print_Steel_Plate(&stored->web_plate, s, 96, info, "s");
        ColumnWebTensionRecord used;
        Column_Web_Tension_In_Use(stored, &used, nullptr);
        Print_Web_Plate_Width_In_Use(s, stored->web_plate.b, used.b_s, used.d_c, used.d_c + 2.0 * used.s_c);
        if (Weld_Throat_Given(stored->a_s)) {
            if (stored->a_s < stored->web_plate.t - 0.001)
                Print_List_Text(s, "%sKehlnaht, Nahtdicke a╬\\s╬r = %.1lf mm", LINE_LEAD, stored->a_s);
            else
                Print_List_Text(s, "%sdurchgeschweißte Stumpfnaht", LINE_LEAD);
            r = Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(indent);
    }

    /* the stiffeners where the check reads them: a bolted joint sets none
       (the check says so) */
    ColumnWebTensionRecord in_use;
    Column_Web_Tension_In_Use(stored, &in_use, nullptr);
    if (in_use.stiffener_flag) {
        const double l_st = stored->stiffener.l;
        Print_List_Text(s, "%sVerstärkung des Stützenstegs durch Stegsteifen%s:\n", LINE_LEAD,
                        !Stiffener_Length_Given(l_st) ? " (zwischenliegend)" : "");
        Set_Paragraph_Indent(indent + 0.3);
        /* β_w of a user steel, which the stiffeners' welds read */
        const int st_beta_w = stored->stiffener.material.user_values ? PLATE_BETA_W : 0;
        Print_Steel_Plate(&stored->stiffener, s, (Stiffener_Length_Given(l_st) ? 113 : 97) | st_beta_w, info, "st");
        /* a cut-out not given is said by the check with the one it is computed as */
        if (Distance_Given(stored->c_st)) {
            char text[32];
            r = Print_List_Text(s, "%sAussparung an den Steifen c╬\\st╬r = %s mm\n", LINE_LEAD,
                                Stored_Value_Text(text, sizeof text, stored->c_st));
        }
        /* the throat wherever the stiffeners' welds are computed (one
           reading of a_st, the input check's) */
        char a_st[32];
        if (Weld_Check_Runs(1, stored->a_st, WELD_THROAT_NONE))
            r = Print_List_Text(s, "%sNahtdicke an den Steifen a╬\\st╬r = %s mm\n", LINE_LEAD,
                                Stored_Value_Text(a_st, sizeof a_st, stored->a_st));
        Set_Paragraph_Indent(indent);
    }

    char beta[32];
    r = Print_List_Text(s, "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds " G_BETA " = %s\n",
                        LINE_LEAD, Beta_Input_Text(beta, sizeof beta, stored->beta));

    const int plate_welds = stored->n_plates > 0 && Weld_Check_Runs(stored->welds_flag, stored->a_s);
    if ((plate_welds || Weld_Throat_Given(stored->a_b)) && e2025 && stored->high_strength_filler) {
        Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
        if (!stored->filler_user)
            Print_List_Text(s, " %s", Get_Filler_Metal_Name(stored->filler_index));
        if (stored->filler_user || info) {
            Print_List_Text(s, ": ");
            Print_List_Text(s, "Zugfestigkeit");
            Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", stored->f_u_FM);
        }
        r = Print_List_Text(s, "\n");
    }

    /* γM2 where the check reads it */
    ColumnWebTensionRecord used;
    Column_Web_Tension_In_Use(stored, &used, nullptr);
    Print_List_Text(s, "%sMaterialsicherheitsbeiwert:  " G_GAMMA "╬\\M0╬r = %.2lf", LINE_LEAD, used.gamma_M0);
    if (Column_Web_Tension_Reads_Gamma_M2(&used))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", used.gamma_M2);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    r = Print_List_Text(s, "\n");
    return r;
}

#include "stahl_ec3/komponenten/column_web_compression.h"

#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/count_limits.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "fasteners/weld.h"
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "profiles/profile_class.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/contact_share.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(ColumnWebCompressionRecord, member))

/* ---- record operations ------------------------------------------------- */

int Column_Web_Compression_Init(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return 0;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    rec->weld_method = 1;
    Init_Steel_Material(&rec->material);
    Init_Steel_Plate(&rec->stiffeners);
    Init_Steel_Plate(&rec->web_plate);
    const int result = Profile_Init(&rec->profile);
    rec->profile.source = SOURCE_MANAGER;
    return result;
}

void Column_Web_Compression_Clear(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return;
    rec->b_eff_c_wc = 0.0;
    rec->F_c_wc_Rd = 0.0;
}

void Column_Web_Compression_Defaults(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return;
    Column_Web_Compression_Init(rec);
    Set_Default_Steel_Material(&rec->material);
    rec->profile_flag = 1;
    Profile_Default_HE280A(&rec->profile);
    Column_Web_Compression_Prepare(rec);       /* the column values of the profile */
    {
        /* and its area, for the way back to typed values */
        ColumnWebCompressionRecord used;
        Column_Web_Compression_In_Use(rec, &used, nullptr);
        rec->A_vc = used.A_vc;
    }
    rec->connection = CWC_END_PLATE;
    rec->n_plates = 0;
    rec->stiffener = 0;
    rec->t_fb = 10.0;
    rec->a = 7.0;
    rec->s_p = 40.0;
    rec->sigma_com_Ed = 0.8 * rec->material.f_y;
    rec->beta = 1.0;
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M1 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M1, &AnnexFactors::gamma_M1);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    Copy_Steel_Material(&rec->material, &rec->web_plate.material);
}

void Column_Web_Compression_Copy(const ColumnWebCompressionRecord* src, ColumnWebCompressionRecord* dst)
{
    if (!dst)
        return;
    Column_Web_Compression_Init(dst);
    if (!src)
        return;
    ColumnWebCompressionRecord fresh = *dst;
    *dst = *src;
    dst->material = fresh.material;
    dst->stiffeners = fresh.stiffeners;
    dst->web_plate = fresh.web_plate;
    dst->profile = fresh.profile;
    Copy_Steel_Material(&src->material, &dst->material);
    Copy_Steel_Plate(&src->stiffeners, &dst->stiffeners);
    Copy_Steel_Plate(&src->web_plate, &dst->web_plate);
    Profile_Copy(&src->profile, &dst->profile);
    dst->b_eff_c_wc = 0.0;
    dst->F_c_wc_Rd = 0.0;
}

/* The values the record derives from other inputs on purpose, taken here
   before every check so that the page shows them and the file stores them:
   with profile_flag the column's web, flange, root radius, material and the
   shear area of the edition (A_vz in 2010, the web panel area in 2025) come
   from the chosen profile; a filler metal from the table has the table's
   strength; the web plates' length is no input (always 0). */
void Column_Web_Compression_Prepare(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return;
    if (rec->profile_flag) {
        /* computed on a copy: the profile block keeps what was stored */
        ProfileRecord computed = rec->profile;
        const ProfileRecord* p = &computed;
        Profile_Compute(&computed, nullptr, 0, "");    /* a rejected profile still gives its dimensions */
        rec->d_c = p->d_w;
        rec->t_wc = p->t_w;
        rec->t_fc = p->t_fu;
        rec->s_c = p->rolled ? p->r_u : std::sqrt(2.0) * p->a_u;
        /* the area of the edition is a working value (In_Use): the area
           typed stays as stored */
        Follow_Steel_Material(&p->material, &rec->material);
    }
    if (!rec->filler_user)
        rec->f_u_fm = Get_Filler_Metal_Strength(0, rec->filler_index, rec->f_u_fm);
    rec->web_plate.l = 0.0;
    Follow_Steel_Material(&rec->material, &rec->web_plate.material);
}

/* ---- input check ------------------------------------------------------- */

/* The welds the computation checks, one predicate each for the
   computation and for what names the values these read (γM2): the web
   plates' welds where asked for with a throat given and the plates count
   (in 2025 a single plate welded to the flanges does not), and the
   stiffeners' welds where asked for with a throat given. */
static int _Plate_Welds_Checked(const ColumnWebCompressionRecord* used)
{
    const int single_apart =
        ACTIVE_EDITION == EDITION_2025 && used->n_plates == 1 && used->b_s >= used->d_c + 0.001;
    return used->n_plates > 0 && !single_apart && Weld_Check_Runs(used->welds, used->a_s);
}

static int _Stiffener_Welds_Checked(const ColumnWebCompressionRecord* used)
{
    return used->stiffener && Weld_Check_Runs(used->welds, used->a_st);
}

/* Welds with a throat given, checked or switched off: the list says which */
static int _Has_Welds(const ColumnWebCompressionRecord* rec)
{
    return (rec->n_plates > 0 && Weld_Throat_Given(rec->a_s)) || (rec->stiffener && Weld_Throat_Given(rec->a_st));
}

int Column_Web_Compression_Reads_Welds(const ColumnWebCompressionRecord* used)
{
    return used && (used->n_plates > 0 || used->stiffener);
}

/* γM2 divides the weld strengths of the plates and of the stiffeners */
int Column_Web_Compression_Reads_Gamma_M2(const ColumnWebCompressionRecord* used)
{
    return used && (_Plate_Welds_Checked(used) || _Stiffener_Welds_Checked(used));
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<ColumnWebCompressionRecord> COLUMN_WEB_COMPRESSION_SWITCHES[] = {
    {COLUMN_WEB_COMPRESSION_STD_FACTORS, &ColumnWebCompressionRecord::std_factors},
    {COLUMN_WEB_COMPRESSION_PROFILE, &ColumnWebCompressionRecord::profile_flag},
    {COLUMN_WEB_COMPRESSION_WELDS, &ColumnWebCompressionRecord::welds},
    {COLUMN_WEB_COMPRESSION_FILLER_GIVEN, &ColumnWebCompressionRecord::filler_given},
    {COLUMN_WEB_COMPRESSION_FILLER_OWN, &ColumnWebCompressionRecord::filler_user},
};

/* The cope of the stiffeners at the root the design takes: the stored
   one when given, else 1.5 s_c. */
static double _Cope_In_Use(double c_st, double s_c)
{
    return Distance_Given(c_st) ? c_st : 1.5 * s_c;
}

void Column_Web_Compression_In_Use(const ColumnWebCompressionRecord* stored, ColumnWebCompressionRecord* used,
                                   ColumnWebCompressionNotes* notes)
{
    assert(stored && used && stored != used);
    if (!stored || !used || stored == used)
        return;
    ColumnWebCompressionNotes n = {};
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    *used = *stored;
    Declared_Switches_In_Use(&COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M1 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M1, &AnnexFactors::gamma_M1);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* the working profile with its dimensions (the stiffeners' outstand) */
    if (used->profile_flag) {
        Profile_Compute(&used->profile, nullptr, 0, "");
        /* the shear area (2010) or web panel area (2025) of the profile,
           whatever area the record keeps */
        const ProfileRecord* p = &used->profile;
        used->A_vc = Compute_Web_Panel_Area(p->A_vz, p->rolled, p->h, p->t_fo, p->t_fu, p->t_w, nullptr, 0);
    }
    Check_Steel_Material(&used->material, used->t_wc, nullptr, 0, "");
    /* the weld cannot be thicker than the beam flange: a = t_fb is a
       full-penetration weld */
    if (used->connection == CWC_WELDED_BEAM || used->connection == CWC_END_PLATE) {
        n.a_butt = Weld_Throat_Beyond_Part(used->a, used->t_fb);
        used->a = Weld_Throat_In_Use(used->a, used->t_fb);
    }
    if (used->connection == CWC_ANGLE_CLEAT || used->e_prime < 0.0)
        used->e_prime = 0.0;

    if (used->n_plates > 0) {
        const double h_wc = used->d_c + 2.0 * used->s_c;
        Web_Plate_Derive(&stored->web_plate, stored->a_s, &used->material, used->t_wc, used->d_c, &used->web_plate,
                         &used->a_s, &n.web_plate);
        const SteelPlate* wp = &used->web_plate;
        /* the width the edition computes with */
        double b = wp->b;
        if (!e2025) {
            if (b > used->d_c - 0.01)
                b = used->d_c;
        } else if (b > h_wc - 0.01) {
            b = h_wc;                           /* between the flanges, welded to them */
        } else if (b > used->d_c - 0.01) {
            b = used->d_c;
        }
        /* without a throat the plate keeps its narrower width: on the safe side,
           nothing is left out */
        if (e2025 && used->a_s > 0.01 && b < h_wc - 0.001) {
            if (used->a_s < wp->t - 0.001)
                b = std::fmax(b, used->d_c - 2.0 * std::sqrt(2.0) * used->a_s);
            else
                b = std::fmax(b, used->d_c);
        }
        used->b_s = b;
    }

    if (used->stiffener) {
        SteelPlate* st = &used->stiffeners;
        const double h_wc = used->d_c + 2.0 * used->s_c;
        /* the cope is a distance like any other: not given, the stiffeners
           are cut clear of the root by 1.5 s_c; every later reading takes
           this one */
        n.c_st_not_given = !Distance_Given(stored->c_st);
        used->c_st = _Cope_In_Use(stored->c_st, used->s_c);
        const double c = used->c_st;
        st->l = Stiffener_Length_In_Use(st->l, h_wc, std::fmax(used->s_c, c));
        if (used->profile_flag) {
            /* the stiffener reaches no further than the flange's outstand */
            const double outstand = (used->profile.b_fu - used->t_wc) / 2.0;
            if (st->b < 0.01 || st->b > outstand) {
                st->b = outstand;
                n.b_st_outstand = 1;
            }
        }
        Check_Steel_Material(&st->material, st->t, nullptr, 0, "");
    }

    used->contact = Contact_Share_In_Use(stored->contact);
    if (notes)
        *notes = n;
}

static int _Compute_Working(ColumnWebCompressionRecord* used, PrintStream* s, int detail, int* too_wide);

/* The computation on the stored input, with the field at member (null:
   none) set to value: 0 when it finds a resistance; *too_wide as
   _Compute_Working gives it. */
static int _Tried(const ColumnWebCompressionRecord* stored, double ColumnWebCompressionRecord::*member, double value,
                  int* too_wide)
{
    ColumnWebCompressionRecord tried = *stored, used;
    if (member)
        tried.*member = value;
    Column_Web_Compression_In_Use(&tried, &used, nullptr);
    used.b_eff_c_wc = 0.0;
    used.F_c_wc_Rd = 0.0;
    *too_wide = 0;
    return _Compute_Working(&used, nullptr, 0, too_wide);
}

/* With width set: 1 when the loaded width stays narrow enough for the
   shear area (ω >= 0.001); without: 1 when a resistance is left. */
static int _Holds(const ColumnWebCompressionRecord* stored, double ColumnWebCompressionRecord::*member, double value,
                  int width)
{
    int too_wide = 0;
    const int failed = _Tried(stored, member, value, &too_wide);
    return width ? !too_wide : !failed;
}

/* The largest value of the field, in the steps of 0.1 its note prints,
   that still holds, between low (holds) and high (does not); both
   conditions change once along each field they are asked of. */
static double _Bound(const ColumnWebCompressionRecord* stored, double ColumnWebCompressionRecord::*member, double low,
                     double high, int width)
{
    Narrow_To_Change([stored, member, width](double v) { return _Holds(stored, member, v, width); }, &low, &high, 0.05);
    return std::floor(low * 10.0) / 10.0;
}

/* The inputs that widen the loaded zone b_eff,c,wc, each where it enters
   and with its factor in the width: ω = 1 / (1 + 1.3 (b_eff,c,wc t_wc /
   A_vc)²)^1/2 falls with the width, and below 0.001 the computation ends
   without a resistance. */
struct CompressionWidening {
    double ColumnWebCompressionRecord::*member;
    unsigned connections;       /* a bit (1 << CWC_*) for each kind of joint it enters */
    int typed;                  /* 1: a field only when the column is not the profile */
    double per;                 /* mm of width per mm of the input */
    const char* lead;
    const char* symbol;
    double low;                 /* a value that leaves the width narrow */
};
static const unsigned ANY_CONNECTION = (1u << CWC_WELDED_BEAM) | (1u << CWC_END_PLATE) | (1u << CWC_ANGLE_CLEAT);
static const CompressionWidening WIDENING[] = {
    {&ColumnWebCompressionRecord::t_fb, (1u << CWC_WELDED_BEAM) | (1u << CWC_END_PLATE), 0, 1.0,
     "Trägerflanschdicke: ", "t╬\\fb╬r", 0.01},
    {&ColumnWebCompressionRecord::t_fb, 1u << CWC_ANGLE_CLEAT, 0, 2.0, "Blechdicke des Winkels: ", "t╬\\a╬r", 0.01},
    {&ColumnWebCompressionRecord::a, 1u << CWC_ANGLE_CLEAT, 0, 0.6, "Ausrundungsradius des Winkels: ", "r╬\\a╬r",
     0.0},
    {&ColumnWebCompressionRecord::s_p, 1u << CWC_END_PLATE, 0, 1.0, "Lastausbreitung im Stirnblech: ", "s╬\\p╬r",
     0.01},
    {&ColumnWebCompressionRecord::t_fc, ANY_CONNECTION, 1, 5.0, "Stützenflanschdicke: ", "t╬\\fc╬r", 0.01},
    {&ColumnWebCompressionRecord::s_c, ANY_CONNECTION, 1, 5.0, "Ausrundungsradius: ", "s╬\\c╬r", 0.0},
};
static const int WIDENING_COUNT = (int)(sizeof WIDENING / sizeof WIDENING[0]);

/* Inputs each field allows that leave the computation no resistance: a
   loaded zone so wide against the shear area that ω < 0.001, or a
   longitudinal stress from 1.7 f_y on (k_wc = 0). The computation writes
   what it finds; for the page the check notes the field that decides,
   with the largest value that still computes, and no line of its own.
   The haunched beam notes its own fields. */
static void _Note_No_Resistance(const ColumnWebCompressionRecord* stored)
{
    int too_wide = 0;
    if (stored->haunch_mode || !_Tried(stored, nullptr, 0.0, &too_wide))
        return;
    if (too_wide) {
        if (stored->connection < CWC_WELDED_BEAM || stored->connection > CWC_ANGLE_CLEAT)
            return;
        /* the input that carries the most of the width and, made small,
           leaves it narrow enough */
        int asked[WIDENING_COUNT] = {};
        for (;;) {
            const int k = Widest_Input(stored, WIDENING, WIDENING_COUNT, asked, [stored](const CompressionWidening& w) {
                return (w.connections & (1u << stored->connection)) && !(w.typed && stored->profile_flag);
            });
            if (k < 0)
                return;
            asked[k] = 1;
            const CompressionWidening& w = WIDENING[k];
            if (!_Holds(stored, w.member, w.low, 1))
                continue;
            const double value = stored->*w.member;
            Input_Error(nullptr, 0, (long)((const char*)&(stored->*w.member) - (const char*)stored), w.lead,
                        "%s = %.1lf mm, höchstens %.1lf mm (sonst " G_OMEGA " < 0.001)", w.symbol, value,
                        _Bound(stored, w.member, w.low, value, 1));
            return;
        }
    }
    double ColumnWebCompressionRecord::*const sigma = &ColumnWebCompressionRecord::sigma_com_Ed;
    if (stored->sigma_com_Ed > 0.0 && _Holds(stored, sigma, 0.0, 0))
        Input_Error(nullptr, 0, FIELD(sigma_com_Ed), "Längsdruckspannung im Stützensteg: ",
                    G_SIGMA "╬\\com,Ed╬r = %.1lf N/mm², höchstens %.1lf N/mm² (sonst F╬\\c,wc,Rd╬r = 0)",
                    stored->sigma_com_Ed, _Bound(stored, sigma, 0.0, stored->sigma_com_Ed, 0));
}

/* The web's depth and shear area, which the resistance is measured with. */
static int _Check_Web_Depth(PrintStream* s, int msgbox, double d_c, long field)
{
    return Check_Positive_Input(s, msgbox, "Steghöhe", "d╬\\c╬r", d_c, "mm", field);
}

static int _Check_Shear_Area(PrintStream* s, int msgbox, double A_vc, long field)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    return Check_Positive_Input(s, msgbox, e2025 ? "Stegfläche" : "Schubfläche", e2025 ? "A╬\\wp╬r" : "A╬\\vc╬r",
                                A_vc, "mm²", field);
}

/* k_wc = 1.7 - σcom,Ed/f_y,w of EN 1993-1-8 6.2.6.2 (2) below 0: the web
   carries no transverse compression. The computation's line and the note
   of a web computed inside another component, from one text. */
#define K_WC_REDUCED " k╬\\w╬r = 1.7-" G_SIGMA "╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf"
#define K_WC_NONE " < 0  " G_ARROW "  k╬\\w╬r = 0"

/* k_wc for the stress sigma in a web of yield strength f_y; *negative 1
   when it falls below 0 (it is then computed as 0). */
static double _K_wc_Of(double sigma, double f_y, int* negative)
{
    *negative = 0;
    if (!(sigma > 0.7 * f_y))
        return 1.0;
    *negative = sigma / f_y > 1.7;
    return 1.7 - sigma / f_y;
}

void Column_Web_Compression_Note_Derived_Web(const ColumnWebCompressionRecord* stored,
                                             const DerivedWebFields* fields)
{
    if (!stored || !fields)
        return;
    ColumnWebCompressionRecord used;
    Column_Web_Compression_In_Use(stored, &used, nullptr);
    int refused = 0;
    for (long field : fields->d_c)
        if (field != NO_FIELD)
            refused |= _Check_Web_Depth(nullptr, 0, used.d_c, field);
    for (long field : fields->A_vc)
        if (field != NO_FIELD)
            refused |= _Check_Shear_Area(nullptr, 0, used.A_vc, field);
    int negative = 0;
    const double k = _K_wc_Of(used.sigma_com_Ed, used.material.f_y, &negative);
    if (!refused && negative && fields->sigma_com_Ed != NO_FIELD)
        Input_Error(nullptr, 0, fields->sigma_com_Ed, "", G_SIGMA "╬\\com,Ed╬r = %.1lf N/mm²:" K_WC_REDUCED K_WC_NONE,
                    used.sigma_com_Ed, k);
}

int Column_Web_Compression_Check(const ColumnWebCompressionRecord* stored, PrintStream* s, int detail, int msgbox)
{
    if (!stored)
        return 0;
    ColumnWebCompressionRecord used;
    ColumnWebCompressionNotes notes;
    Column_Web_Compression_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_SWITCHES, stored);
    /* a flange of the profile not given: the other flange's thickness is taken */
    if (stored->profile_flag) {
        Check_Profile_Flanges_In_Use(s, msgbox, FIELD(profile), "Stützenprofil: ", &stored->profile);
    }
    int error = 0;

    if (used.profile_flag && s && detail) {
        /* the line of the web panel area; the area itself is the record's */
        const ProfileRecord* p = &used.profile;
        Compute_Web_Panel_Area(p->A_vz, p->rolled, p->h, p->t_fo, p->t_fu, p->t_w, s, 2);
    }

    /* the kind of joint selects the load spread: no other is computed */
    error |= Check_Declared_Choice(s, msgbox, &COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_CONNECTION, "",
                                   "Anschlussart", used.connection, FIELD(connection));
    /* each input the resistance is measured with, named with its value */
    error |= _Check_Web_Depth(s, msgbox, used.d_c, FIELD(d_c));
    error |= Check_Positive_Input(s, msgbox, "Stegdicke", "t╬\\wc╬r", used.t_wc, "mm", FIELD(t_wc));
    const int area_refused = _Check_Shear_Area(s, msgbox, used.A_vc, FIELD(A_vc));
    error |= area_refused;
    /* ω reads a typed area as A_wp in 2025: above the web's own area it is
       the 2010 page's A_vc, refused (a haunched beam's web is its own) */
    if (!used.profile_flag && !used.haunch_mode && !area_refused)
        error |= Check_Column_Web_Area_Limit(s, msgbox, used.A_vc, used.d_c, used.s_c, used.t_fc, used.t_wc,
                                             FIELD(A_vc));
    error |= Check_Positive_Input(s, msgbox, "Trägerflanschdicke", "t╬\\fb╬r", used.t_fb, "mm", FIELD(t_fb));
    error |= Check_Positive_Input(s, msgbox, "Stützenflanschdicke", "t╬\\fc╬r", used.t_fc, "mm", FIELD(t_fc));
    if (used.connection == CWC_END_PLATE)
        error |= Check_Positive_Input(s, msgbox, "Lastausbreitung im Stirnblech", "s╬\\p╬r", used.s_p, "mm",
                                      FIELD(s_p));
    SteelMaterial material = stored->material;
    if (Check_Steel_Material(&material, used.t_wc, s, msgbox, "Steg: ", FIELD(material)))
        error = 1;
    /* the fillet welds of the web plates and the stiffeners read β_w of
       the column's steel and the stiffeners': a user steel keeps the one
       of the grade picked before */
    const int plate_fillets = Weld_Check_Runs(used.welds, used.a_s) && used.n_plates > 0 &&
                              used.a_s <= used.web_plate.t - 0.001;
    const int stiffener_fillets = Weld_Check_Runs(used.welds, used.a_st) && used.stiffener &&
                                  used.a_st <= used.t_fc - 0.001;
    if (plate_fillets || stiffener_fillets)
        Check_User_Steel_Beta_W(&material, used.t_wc, s, msgbox, "Steg: ", FIELD(material));
    if (stiffener_fillets)
        Check_User_Steel_Beta_W(&stored->stiffeners.material, used.stiffeners.t, s, msgbox, "Stegsteifen: ",
                                FIELD(stiffeners) + (long)offsetof(SteelPlate, material));
    if (notes.a_butt)
        Print_Value_In_Use(s, "", used.connection == CWC_END_PLATE ? "a╬\\p╬r" : "a╬\\b╬r", stored->a, " = t╬\\fb╬r",
                           used.t_fb, "mm");

    if (used.n_plates > 0) {
        const double h_wc = used.d_c + 2.0 * used.s_c;
        Print_Web_Plate_Working_Values(s, msgbox, FIELD(web_plate), &stored->web_plate, stored->a_s, &used.web_plate,
                                       used.a_s, used.t_wc, used.d_c, &notes.web_plate);
        if (Check_Web_Plate_In_Use(&used.web_plate, used.b_s, used.a_s, &used.material, used.t_wc, used.d_c, h_wc,
                                   PLATE_THICKNESS | PLATE_WIDTH, s, detail, msgbox, FIELD(web_plate)))
            error = 1;
    }

    if (used.stiffener) {
        const SteelPlate* st = &used.stiffeners;
        Check_Stiffener_Values_In_Use(s, msgbox, FIELD(stiffeners), &stored->stiffeners, st, notes.c_st_not_given, stored->c_st,
                                      used.c_st, Stiffener_Length_Given(st->l), used.d_c + 2.0 * used.s_c);
        if (notes.b_st_outstand)
            Check_Value_In_Use(s, msgbox, FIELD(stiffeners) + (long)offsetof(SteelPlate, b), "Stegsteifen: ",
                               "b╬\\st╬r", stored->stiffeners.b, " = (b╬\\fc╬r - t╬\\wc╬r)/2", st->b);
        /* the stiffener as computed, its material as stored */
        SteelPlate stiffener = *st;
        stiffener.material = stored->stiffeners.material;
        if (Check_Steel_Plate(&stiffener, s, msgbox, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, "Stegsteifen: ",
                              FIELD(stiffeners)))
            error = 1;
        error |= Check_Positive_Input(s, msgbox, "Stegsteifen: Abstand", "d╬\\st╬r", used.d_st, "mm",
                                      FIELD(d_st));
    }

    if (used.stiffener && Weld_Throat_Given(used.a_st))
        Print_Contact_Share_In_Use(s, stored->contact, used.contact);
    /* Table 6.3 ends at 2: a beta beyond it is computed without omega */
    Check_Beta_In_Omega_Table(s, msgbox, FIELD(beta), used.beta);

    /* the computation divides by these factors: 0 would give an unbounded
       resistance */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M1╬r", used.gamma_M1,
                                  FIELD(gamma_M1));
    /* welds to be considered without a throat: no weld resistance bounds
       the plates' or the stiffeners', which the list and the page say */
    Check_Weld_Check_Runs(s, msgbox, used.welds && used.n_plates > 0, "a╬\\s╬r", used.a_s,
                          "Schweißnähte der Stegbleche", FIELD(a_s));
    Check_Weld_Check_Runs(s, msgbox, used.welds && used.stiffener, "a╬\\st╬r", used.a_st,
                          "Schweißnähte der Steifen", FIELD(a_st));
    if (Column_Web_Compression_Reads_Gamma_M2(&used))
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    /* a stiffener switch the block does not offer is the user's to mend */
    if (Check_Stored_Value_Offered(s, msgbox, FIELD(stiffener), &COLUMN_WEB_COMPRESSION_BLOCK,
                                   COLUMN_WEB_COMPRESSION_STIFFENERS, "Stegsteifen", stored->stiffener))
        error = 1;
    if (!error) {
        PendingNoticeKept kept;
        _Note_No_Resistance(stored);
    }
    return error;
}

/* ---- resistance -------------------------------------------------------- */

/* A heading of the derivation: emphasised from detail 2, else followed by
   the given ending (":\n", ":  "). */
static void _Heading(PrintStream* s, int detail, const char* text, const char* ending)
{
    if (detail >= DETAIL_FULL)
        Print_List_Text(s, "%s╬H%s\n", LINE_LEAD, text);
    else
        Print_List_Text(s, "%s%s%s", LINE_LEAD, text, ending);
}

/* Filler metal strength handed to the weld routines. */
static double _Filler_Strength(const ColumnWebCompressionRecord* used)
{
    return (ACTIVE_EDITION == EDITION_2025 && used->filler_given) ? used->f_u_fm : 0.0;
}

/* Resistance of the weld of one web plate over l_eff, EN 1993-1-8 4.5.3
   and 4.7: the plate against the column flange (thickness min(t_fc, t_s)). */
static double _Web_Plate_Weld(const ColumnWebCompressionRecord* used, double l_eff, int plates_at_flanges,
                              PrintStream* s, int detail)
{
    SteelPlate plate = Web_Plate_In_Use(&used->web_plate, used->b_s);
    SteelPlate second;
    Init_Steel_Plate(&second);
    Copy_Steel_Material(&used->material, &second.material);
    second.t = std::fmin(used->t_fc, plate.t);
    const double a_s = used->a_s;
    const double f_u_fm = _Filler_Strength(used);
    PrintStream* ws = detail >= DETAIL_STANDARD ? s : nullptr;

    if (s && detail >= DETAIL_STANDARD) {
        if (plates_at_flanges)
            Print_List_Text(s, "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n", LINE_LEAD);
        else
            Print_List_Text(s, "%sTragfähigkeit der Schweißnaht am Stegblech:\n", LINE_LEAD);
    }
    if (s && detail >= DETAIL_FULL) {
        Print_List_Text(s, "%swirksame Länge der Schweißnaht am Stegblech l╬\\eff╬r", LINE_LEAD);
        Print_List_Text(s, " = b╬\\eff,c╬r");
        Print_List_Text(s, " = %.1lf mm\n", l_eff);
    }
    double F_w;
    const char* formula;
    if (a_s > plate.t - 0.001) {
        const double f = Calc_Butt_Weld_Strength(&plate, &second, f_u_fm, used->gamma_M2, ws, detail);
        F_w = f * a_s * l_eff;
        formula = "f╬\\sw,d╬r%sa%sl╬\\eff╬r = ";
    } else if (used->weld_method == 1) {
        const double f = Calc_Weld_Shear_Strength(&plate, &second, f_u_fm, used->gamma_M2, ws, detail);
        F_w = f * a_s * l_eff;
        formula = "f╬\\vw,d╬r%sa%sl╬\\eff╬r = ";
    } else {
        const double f = Calc_Fillet_Weld_Strength(&plate, &second, f_u_fm, used->gamma_M2, ws, detail);
        F_w = f * a_s * l_eff / std::sqrt(2.0);
        formula = "f╬\\1w,d╬r%sa%sl╬\\eff╬r/2╬/1/2╬r = ";
    }
    if (s) {
        Print_List_Text(s, "%sTragfähigkeit der Schweißnaht am Stegblech:  F╬\\w,Rd╬r = ", LINE_LEAD);
        Print_List_Text(s, formula, MULTIPLY_SIGN, MULTIPLY_SIGN);
        Print_List_Text(s, "%.2lf kN", F_w * 0.001);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a_s, l_eff);
        Print_List_Text(s, "\n");
    }
    return F_w;
}

/* Effective width of the loaded web, EN 1993-1-8 6.2.6.2 (6.10)-(6.12);
   a = t_fb stands for a full-penetration weld, whose leg adds nothing. */
static double _Effective_Width(const ColumnWebCompressionRecord* used, PrintStream* s, int detail)
{
    const double t_fb = used->t_fb, a = used->a;
    const int butt = a > t_fb - 0.001;
    const double X = (butt ? 0.0 : std::sqrt(2.0) * a) + 2.5 * (used->t_fc + used->s_c);
    const int welded_term = Weld_Throat_Given(a) && !butt;
    double b_eff = 0.0;
    const char* d = MULTIPLY_SIGN;

    if (s && detail >= DETAIL_FULL)
        Print_List_Text(s, "%s╬Hwirksame Breite\n", LINE_LEAD);
    const int line = s && detail >= DETAIL_STANDARD;
    const char* lead = "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r";

    switch (used->connection) {
    case CWC_WELDED_BEAM:
        if (used->haunch_mode) {
            b_eff = t_fb + 2.0 * X;
            if (line) {
                Print_List_Text(s, lead, LINE_LEAD);
                Print_List_Text(s, " = s╬\\s╬r + 5%s(t╬\\fb╬r+s)", d);
                Print_List_Text(s, " = %.1lf mm", b_eff);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, ",  s╬\\s╬r = %.1lf mm", t_fb);
                Print_List_Text(s, "\n");
            }
        } else if (used->e_prime >= 0.001) {
            /* one side towards the column end, EN 1993-1-8 6.2.6.2 (2) */
            b_eff = t_fb + X + std::fmin(used->e_prime, X);
            if (line) {
                Print_List_Text(s, lead, LINE_LEAD);
                if (welded_term)
                    Print_List_Text(s, " = t╬\\fb╬r + 2╬/1/2╬r%sa╬\\b╬r + 2.5%s(t╬\\fc╬r+s╬\\c╬r) + e'", d, d);
                else
                    Print_List_Text(s, " = t╬\\fb╬r + 2.5%s(t╬\\fc╬r+s╬\\c╬r) + e'", d);
            }
        } else {
            b_eff = t_fb + 2.0 * X;
            if (line) {
                Print_List_Text(s, lead, LINE_LEAD);
                if (welded_term)
                    Print_List_Text(s, " = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", d, d, d);
                else
                    Print_List_Text(s, " = t╬\\fb╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", d);
            }
        }
        if (line && !used->haunch_mode) {
            Print_List_Text(s, " = %.1lf mm", b_eff);
            if (detail >= DETAIL_FULL && Weld_Throat_Given(a))
                Print_List_Text(s, ",  a╬\\b╬r = %.1lf mm", a);
            Print_List_Text(s, "\n");
        }
        break;
    case CWC_END_PLATE:
        b_eff = t_fb + (butt ? 0.0 : 2.0 * std::sqrt(2.0) * a) + 5.0 * (used->t_fc + used->s_c) + used->s_p;
        if (line) {
            if (welded_term) {
                Print_List_Text(s,
                                "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\p╬r + "
                                "5%s(t╬\\fc╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm",
                                LINE_LEAD, d, d, d, b_eff);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, ",\n%s  t╬\\fb╬r = %.1lf mm,  a╬\\p╬r = %.1lf mm,  s╬\\p╬r = %.1lf mm", LINE_LEAD,
                                    t_fb, a, used->s_p);
            } else {
                Print_List_Text(s,
                                "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + 5%s(t╬\\fc╬r+s╬\\c╬r) + "
                                "s╬\\p╬r = %.1lf mm",
                                LINE_LEAD, d, b_eff);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, ",  s╬\\p╬r = %.1lf mm", used->s_p);
            }
            Print_List_Text(s, "\n");
        }
        break;
    case CWC_ANGLE_CLEAT:
        b_eff = 2.0 * t_fb + 0.6 * a + 5.0 * (used->t_fc + used->s_c);
        if (line)
            Print_List_Text(s,
                            "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = 2%st╬\\a╬r + 0.6%sr╬\\a╬r + "
                            "5%s(t╬\\fc╬r+s╬\\c╬r) = %.1lf mm\n",
                            LINE_LEAD, d, d, d, b_eff);
        break;
    default:
        b_eff = 0.0;
        break;
    }
    return b_eff;
}

/* k_wc of EN 1993-1-8 6.2.6.2 (2) for the longitudinal stress in the web. */
static double _K_wc(const ColumnWebCompressionRecord* used, double f_y, PrintStream* s, int detail)
{
    const double sigma = used->sigma_com_Ed;
    int negative = 0;
    const double k = _K_wc_Of(sigma, f_y, &negative);
    if (s && detail >= DETAIL_FULL)
        Print_List_Text(s, "%s╬HLängsdruckspannung im Steg\n", LINE_LEAD);
    if (s && detail >= DETAIL_STANDARD) {
        if (k >= 1.0) {
            if (sigma > 0.001)
                Print_List_Text(s,
                                "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  für " G_SIGMA "╬\\com,Ed╬r = %.1lf N/mm² " G_LE
                                " 0.7%sf╬\\y,w╬r = %.1lf N/mm²\n",
                                LINE_LEAD, k, sigma, MULTIPLY_SIGN, 0.7 * f_y);
            else if (sigma >= -0.001)
                Print_List_Text(s, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (" G_SIGMA "╬\\com,Ed╬r = 0)\n", LINE_LEAD, k);
            else
                Print_List_Text(s, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (" G_SIGMA "╬\\com,Ed╬r < 0 (Zugspannungen))\n",
                                LINE_LEAD, k);
        } else {
            Print_List_Text(s, "%sAbminderungsbeiwert", LINE_LEAD);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, " für " G_SIGMA "╬\\com,Ed╬r = %.1lf N/mm² > 0.7%sf╬\\y,w╬r = %.1lf N/mm²:", sigma,
                                MULTIPLY_SIGN, 0.7 * f_y);
            if (negative)
                Print_List_Text(s, "\n%s ", LINE_LEAD);
            Print_List_Text(s, K_WC_REDUCED, k);
            if (negative)
                Print_List_Text(s, K_WC_NONE " %s", Error_Mark_Markup());
            Print_List_Text(s, "\n");
        }
    }
    return negative ? 0.0 : k;
}

/* Two web plates welded to the flanges and not in contact with the web
   (2025): each is a welded column web of its own. Gives the resistance of
   one plate, its welds included. */
static double _Plate_Without_Contact(const ColumnWebCompressionRecord* used, PrintStream* s, int detail)
{
    const SteelPlate* wp = &used->web_plate;
    const double t_s = wp->t, b_s = used->b_s;
    const double leg = std::sqrt(2.0) * used->a_s;
    /* the buckling depth of the plate is its width, as the derivation
       states it: never more favourable than b_s less one weld leg */
    const double d_p = b_s;
    const int butt = used->a > used->t_fb - 0.001;
    const double X_p = (butt ? 0.0 : std::sqrt(2.0) * used->a) + 2.5 * (used->t_fc + leg);
    double b_eff_p = used->t_fb + 2.0 * X_p;
    const double b_eff_full = b_eff_p;
    if (used->stiffener)
        b_eff_p /= 2.0;
    const double f_y_s = wp->material.f_y, E_s = wp->material.E;
    const char* d = MULTIPLY_SIGN;
    const int full = s && detail >= DETAIL_FULL;

    if (full) {
        Print_List_Text(s,
                        "%sBerechnung als geschweißter Stützensteg mit d╬\\c╬r = b╬\\s╬r = %.1lf mm, t╬\\wc╬r = t╬\\s╬r = "
                        "%.1lf mm, s╬\\c╬r = 2╬/1/2╬r%sa╬\\s╬r = %.1lf mm\n",
                        LINE_LEAD, b_s, t_s, d, leg);
        Print_List_Text(s, "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r", LINE_LEAD);
        if (!butt && Weld_Throat_Given(used->a))
            Print_List_Text(s, " = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", d, d, d);
        else
            Print_List_Text(s, " = t╬\\fb╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", d);
        Print_List_Text(s, " = %.1lf mm\n", b_eff_full);
        if (used->stiffener)
            Print_List_Text(s, "%sStegsteifen vorhanden: b╬\\eff,c╬r/2 = %.1lf mm\n", LINE_LEAD, b_eff_p);
        Print_List_Text(s, "%s%sfläche A╬\\%s╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²\n", LINE_LEAD, "Steg", "wp", d,
                        b_s * t_s * 0.01);
    }
    const double beta = used->beta;
    double omega = 1.0;
    if (!Beta_Outside_Omega_Table(beta))
        omega = Compute_Omega(b_eff_p, t_s, b_s * t_s, beta, s, detail);
    const double rho = Compute_Rho_Web_Buckling(b_eff_p, d_p, E_s, t_s, f_y_s, s, detail);
    double r = rho * used->gamma_M0 / used->gamma_M1;
    if (r > 0.999)
        r = 1.0;
    double dF = omega * b_eff_p * t_s * f_y_s * r / used->gamma_M0;
    if (dF < 0.0)
        dF = 0.0;
    if (s) {
        Print_List_Text(s, "%sTragfähigkeit eines Stegblechs " G_DELTA "F╬\\c,w,Rd╬r", LINE_LEAD);
        if (detail >= DETAIL_FULL) {
            if (r >= 1.0)
                Print_List_Text(s, " = " G_OMEGA " %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / " G_GAMMA "╬\\M0╬r", d, d,
                                d, d);
            else
                Print_List_Text(s, " = " G_OMEGA " %s (k╬\\w╬r%s" G_RHO "%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / " G_GAMMA
                                "╬\\M1╬r",
                                d, d, d, d, d);
        }
        Print_List_Text(s, " = %.2lf kN\n", dF * 0.001);
    }

    if (dF > 0.001 && _Plate_Welds_Checked(used) && b_eff_p > 0.001) {
        double F_w = _Web_Plate_Weld(used, b_eff_p, 1, s, detail);
        if (F_w > 0.001 && std::fabs(F_w - dF) <= 0.01)
            F_w = dF;
        const int governs = F_w < dF;
        if (s) {
            if (governs)
                Print_List_Text(s, "%sStegblechtragfähigkeit einschl. Schweißnähte:  " G_DELTA "F╬\\c,w,Rd╬r = %.2lf kN",
                                LINE_LEAD, F_w * 0.001);
            else
                Print_List_Text(s, "%sSchweißnähte nicht maßgebend", LINE_LEAD);
            Print_List_Text(s, " (F╬\\w,Rd╬r %s F╬\\c,w,Rd╬r)", Relation_Sign_GE((float)F_w, (float)dF));
            if (governs)
                Print_List_Text(s, " %s", Warning_Mark_Markup());
            Print_List_Text(s, "\n");
        }
        if (governs)
            dF = F_w;
    }
    return dF;
}

/* Supplementary web plates, EN 1993-1-8 6.2.6.2 (6) and 6.2.6.1: plates in
   contact with the web thicken it; two plates without contact (2025) add
   their own resistance dF. *n becomes the count of plates whose welds step
   in later (0 without contact). */
static void _Web_Plates(const ColumnWebCompressionRecord* used, double* t_w, double* dF, int* n, PrintStream* s,
                        int detail)
{
    const int count = used->n_plates;
    const double t_s = used->web_plate.t, b_s = used->b_s, t_wc = used->t_wc;
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const int contact = !e2025 || b_s < used->d_c + 0.001;
    const char* plural = count == 1 ? "" : "e";
    const double indent = Get_Paragraph_Indent();

    if (s && detail >= DETAIL_STANDARD) {
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, "%s╬HVerstärkung des Stegs durch %d Stegblech%s\n", LINE_LEAD, count, plural);
        else
            Print_List_Text(s, "%sVerstärkung des Stegs durch %d Stegblech%s: ", LINE_LEAD, count, plural);
    }
    if (s && detail >= DETAIL_FULL) {
        Set_Paragraph_Indent(indent + 0.3);
        if (!e2025)
            Print_List_Text(s, "%sStegblech an den Stützensteg geschweißt", LINE_LEAD);
        else if (contact)
            Print_List_Text(s, "%sStegblech an den Stützensteg geschweißt (Kontakt)", LINE_LEAD);
        else
            Print_List_Text(s, "%sStegblech an die Flansche geschweißt (kein Kontakt)", LINE_LEAD);
        if (!contact && count == 1)
            Print_List_Text(s, ", 2 Stegbleche erforderlich %s", Warning_Mark_Markup());
        Print_List_Text(s, "\n");
    }

    if (contact) {
        /* EN 1993-1-8 6.2.6.1 (8): the plate counts with at most the web's
           thickness */
        const double t_add = std::fmin(t_s, t_wc);
        *t_w = t_wc + 0.5 * count * t_add;
        *n = count;
        if (s && detail >= DETAIL_STANDARD) {
            if (detail >= DETAIL_FULL && t_s > t_wc + 0.1)
                Print_List_Text(s, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  " G_ARROW "  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                                LINE_LEAD, t_wc);
            Print_List_Text(s, "%swirksame Stegdicke t╬\\w╬r = t╬\\w╬r+0.5%s%d%st╬\\s╬r = %.1lf mm\n",
                            detail >= DETAIL_FULL ? LINE_LEAD : "", MULTIPLY_SIGN, count, MULTIPLY_SIGN, *t_w);
        }
    } else {
        *n = 0;
        if (count == 1) {
            if (s && detail >= DETAIL_STANDARD)
                Print_List_Text(s, "%sStegblech wird nicht berücksichtigt  %s\n", detail >= DETAIL_FULL ? LINE_LEAD : "",
                                Warning_Mark_Markup());
        } else {
            if (s && detail == DETAIL_STANDARD)
                Print_List_Text(s, "Berechnung als geschweißter Stützensteg\n");
            *dF = _Plate_Without_Contact(used, s, detail);
        }
    }
    if (s)
        Set_Paragraph_Indent(indent);
}

/* A length with the digits it takes, at most three (36.0, 36.04): two that
   lie a few hundredths apart read as they compare. */
static const char* _Length_Text(char* out, size_t size, double v)
{
    return Stored_Value_Text(out, size, std::round(v * 1000.0) / 1000.0);
}

/* Welds of the stiffeners to the column flange; F_w or -1 when they set no
   limit. The welds run along the stiffener's edge on the flange beyond its
   cope, l_w = 2 (b_st - c_st); a stiffener no wider than its cope has no
   such edge: no weld and no face to bear on either, so it takes nothing
   from the flange whatever share of contact is asked (F_w = 0). */
static double _Stiffener_Welds(const ColumnWebCompressionRecord* used, double F, PrintStream* s, int detail)
{
    const SteelPlate* st = &used->stiffeners;
    const double c = used->c_st;
    const double l_w = 2.0 * (st->b - c);
    if (!Weld_Length_Given(l_w)) {
        if (s) {
            char b_text[32], c_text[32];
            _Heading(s, detail, "Tragfähigkeit der Schweißnähte", detail >= DETAIL_STANDARD ? ":\n" : ":  ");
            Print_List_Text(s,
                            "%sb╬\\st╬r = %s mm, c╬\\st╬r = %s mm:  l╬\\w╬r = 2%s(b╬\\st╬r - c╬\\st╬r) " G_LE
                            " 0.1 mm, keine Schweißnaht und kein Druckkontakt am Flansch  " G_ARROW
                            "  F╬\\c,f,w,Rd╬r = 0 %s\n",
                            detail >= DETAIL_STANDARD ? LINE_LEAD : "", _Length_Text(b_text, sizeof b_text, st->b),
                            _Length_Text(c_text, sizeof c_text, c), MULTIPLY_SIGN, Warning_Mark_Markup());
        }
        return 0.0;
    }
    /* The contact share p goes directly into the flange; the welds carry the
       rest (1 - p), as the weld forces of the stiffener ribs. With the whole
       force in contact the welds set no limit. */
    const double p = used->contact;
    const double rest = 1.0 - p;
    if (p > 0.001 && rest <= 0.001)
        return -1.0;

    SteelPlate plate = *st;
    SteelPlate second;
    Init_Steel_Plate(&second);
    Copy_Steel_Material(&used->material, &second.material);
    second.t = used->t_fc;
    const double f_u_fm = _Filler_Strength(used);
    PrintStream* ws = detail >= DETAIL_STANDARD ? s : nullptr;
    const double a = used->a_st;
    const char* d = MULTIPLY_SIGN;

    if (s)
        _Heading(s, detail, "Tragfähigkeit der Schweißnähte", detail >= DETAIL_STANDARD ? ":\n" : ":  ");
    double F_w;
    const char* formula;
    if (a > used->t_fc - 0.001) {
        F_w = Calc_Butt_Weld_Strength(&plate, &second, f_u_fm, used->gamma_M2, ws, detail) * l_w * a;
        formula = " = f╬\\sw,d╬r%sa╬\\st╬r%sb╬\\st╬r";
    } else if (used->weld_method == 1) {
        F_w = 2.0 * a * Calc_Weld_Shear_Strength(&plate, &second, f_u_fm, used->gamma_M2, ws, detail) * l_w;
        formula = " = 2%sf╬\\vw,d╬r%sa╬\\st╬r%sb╬\\st╬r";
    } else {
        F_w = std::sqrt(2.0) * a * Calc_Fillet_Weld_Strength(&plate, &second, f_u_fm, used->gamma_M2, ws, detail) * l_w;
        formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa╬\\st╬r%sb╬\\st╬r";
    }
    if (p > 0.001)
        F_w /= rest;
    if (std::fabs(F_w - F) <= 0.01)
        F_w = F;
    if (s) {
        if (detail >= DETAIL_STANDARD) {
            Print_List_Text(s, "%sDrucktragfähigkeit:  ", LINE_LEAD);
            Print_List_Text(s, "F╬\\c,f,w,Rd╬r");
            if (a > used->t_fc - 0.001)
                Print_List_Text(s, formula, d, d);
            else
                Print_List_Text(s, formula, d, d, d);
            if (p > 0.001)
                Print_List_Text(s, "/%.2lf", rest);
        } else {
            Print_List_Text(s, "F╬\\c,f,w,Rd╬r");
        }
        Print_List_Text(s, " = %.2lf kN", F_w * 0.001);
        if (F_w > F - 0.01)
            Print_List_Text(s, "  (" G_GE " %.2lf kN, nicht maßgebend)", F * 0.001);
        if (detail >= DETAIL_FULL) {
            Print_List_Text(s, p > 0.01 ? "\n%s  mit" : ",", LINE_LEAD);
            Print_List_Text(s, "  a╬\\st╬r = %.1lf mm", a);
            if (p > 0.01)
                Print_List_Text(s, ",  %.0lf%% Spannungsabtrag über Druckkontakt", 100.0 * p);
        }
        Print_List_Text(s, "\n");
        if (F_w < F)
            Print_List_Text(s, "%sGesamttragfähigkeit des Flanschs:  F╬\\c,w,Rd╬r = F╬\\c,f,w,Rd╬r = %.2lf kN %s\n",
                            LINE_LEAD, F_w * 0.001, Warning_Mark_Markup());
    }
    return F_w;
}

/* Short stiffeners: effective when long enough, not slender and the web
   panel between them does not buckle (EN 1993-1-5 6.4 with k_F of Fig. 6.1
   for a pair of flanges); then the web carries F_M0. */
static double _Short_Stiffeners(const ColumnWebCompressionRecord* used, double t_w, double F_M0, double F_un,
                                double b_eff, double h_wc, PrintStream* s, int detail)
{
    const SteelPlate* st = &used->stiffeners;
    const double f_y = used->material.f_y, E = used->material.E;
    const double indent = Get_Paragraph_Indent();
    const char* d = MULTIPLY_SIGN;
    if (s) {
        _Heading(s, detail, "Verstärkung des Stegs durch kurze Stegsteifen", ":\n");
        if (detail >= DETAIL_STANDARD)
            Set_Paragraph_Indent(indent + 0.3);
    }
    int effective = 1;
    const double c = used->c_st;
    const double L = 2.0 * std::fmax(used->s_c, c);
    if (st->l <= L - 0.1) {
        effective = 0;
        if (s && detail >= DETAIL_STANDARD)
            Print_List_Text(s, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", LINE_LEAD, L);
    }
    if (effective) {
        double l_min = 0.0;
        if (s)
            Print_List_Text(s, "%sLänge der Steifen:  ", LINE_LEAD);
        Check_Stiffener_Weld_Length(1, st, c, t_w, F_M0, f_y, used->gamma_M0, "w", &l_min, s, detail);
        if (st->l <= l_min - 0.1) {
            effective = 0;
            if (s && detail >= DETAIL_STANDARD)
                Print_List_Text(s, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", LINE_LEAD,
                                l_min);
        }
    }
    if (effective && Classify_Stiffeners(st->b, st->t, &st->material, 0.0, 0.0, s, detail))
        effective = 0;
    if (effective) {
        const double d_st = used->d_st;
        const double k_F = Distance_Given(d_st) ? 6.0 + 2.0 * (h_wc / d_st) * (h_wc / d_st) : 6.0;
        const double F_cr = 0.9 * k_F * E * t_w * t_w * t_w / h_wc;
        const double l_y = std::fmin(b_eff, d_st);
        const double lambda_F = std::sqrt(l_y * t_w * f_y / F_cr);
        if (s && detail >= DETAIL_STANDARD) {
            Print_List_Text(s, "%sBeulwert k╬\\F╬r", LINE_LEAD);
            if (Distance_Given(d_st))
                Print_List_Text(s, " = %s+2%s(h╬\\wc╬r/d╬\\st╬r)²", "6", d);
            Print_List_Text(s, " = %.3lf", k_F);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, ",  h╬\\wc╬r = %.1lf mm,  d╬\\st╬r = %.1lf mm", h_wc, d_st);
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%sbezogener Schlankheitsgrad " G_LAMBDA "╬\\F╬r", LINE_LEAD);
            Print_List_Text(s, " = (l╬\\y╬r%st╬\\wc╬r%sf╬\\y,wc╬r/F╬\\cr╬r)╬/1/2╬r", d, d);
            Print_List_Text(s, " = %.3lf", lambda_F);
            if (detail >= DETAIL_FULL) {
                Print_List_Text(s, ",  F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\wc╬r" G_CUBE "/h╬\\wc╬r = %.1lf kN", d, d, d,
                                F_cr * 0.001);
                Print_List_Text(s, "\n%s  l╬\\y╬r = min(b╬\\eff,c╬r,d╬\\st╬r) = %.1lf mm", LINE_LEAD, l_y);
            }
            Print_List_Text(s, "\n");
        }
        if (lambda_F >= 0.501) {
            effective = 0;
            if (s)
                Print_List_Text(s, "%s" G_LAMBDA "╬\\F╬r > 0.5: Stegsteifen nicht wirksam\n", LINE_LEAD);
        } else if (s) {
            Print_List_Text(s, "%s" G_LAMBDA "╬\\F╬r " G_LE " 0.5: Stegbeulen nicht relevant\n", LINE_LEAD);
        }
    }
    double F = F_un;
    if (effective) {
        /* the web without the buckling reduction; it replaces every value
           reached before, web plates included */
        F = F_M0;
        if (s) {
            Set_Paragraph_Indent(indent);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, "%s╬HTragfähigkeit eines ausgesteiften Stegs mit Querdruckbeanspruchung\n", LINE_LEAD);
            else
                Print_List_Text(s, "%sTragfähigkeit eines ausgesteiften Stegs mit Querdruckbeanspruchung:\n", LINE_LEAD);
            if (detail >= DETAIL_STANDARD)
                Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sF╬\\c,w,Rd╬r = %.2lf kN\n", LINE_LEAD, F * 0.001);
        }
    }
    if (s)
        Set_Paragraph_Indent(indent);
    return F;
}

/* State that passes between the steps of _Full_Depth_Stiffeners. */
struct StiffenerWork {
    const ColumnWebCompressionRecord* used;
    PrintStream* s;
    int detail;
    double indent;
    double t_w, h_wc;                   /* web thickness and depth */
    double t_st, b_st, f_y_st, E_st;    /* stiffener plate */
    double I_st;                        /* second moment of the stiffeners with the web */
};

static void _Stiffener_Work_Init(StiffenerWork* sw)
{
    *sw = StiffenerWork();
}

/* Minimum second moment, EN 1993-1-5 9.3.3; clears *effective when the
   stiffeners fall short. */
static void _Minimum_Inertia(StiffenerWork* sw, int* effective)
{
    const ColumnWebCompressionRecord* used = sw->used;
    PrintStream* s = sw->s;
    const int detail = sw->detail;
    const double indent = sw->indent, t_w = sw->t_w, h_wc = sw->h_wc, t_st = sw->t_st, b_st = sw->b_st;
    const char* d = MULTIPLY_SIGN;
    const double a = used->d_st;
    const double a_h = a >= 0.001 ? a / h_wc : std::sqrt(2.0);
    const int short_panel = a_h < std::sqrt(2.0) - 0.001;
    const double I_min = short_panel ? 1.5 * std::pow(h_wc * t_w, 3.0) / (a * a) : 0.75 * h_wc * t_w * t_w * t_w;
    const double I_st = std::pow(2.0 * b_st + t_w, 3.0) * t_st / 12.0;
    const int I_ok = !(I_st < I_min - 0.001);
    if (*effective) {
        if (s) {
            _Heading(s, detail, "Mindestanforderung an das Trägheitsmoment der Steifen", ":\n");
            if (detail >= DETAIL_FULL) {
                Set_Paragraph_Indent(indent + 0.3);
                Print_List_Text(s, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n", LINE_LEAD, a);
                Print_List_Text(s, "%sSteghöhe zwischen den Flanschen h╬\\wc╬r", LINE_LEAD);
                Print_List_Text(s, " = d╬\\c╬r+2%ss╬\\c╬r", d);
                Print_List_Text(s, " = %.1lf mm\n", h_wc);
                Print_List_Text(s, "%sTrägheitsmoment der Steifen I╬\\st╬r", LINE_LEAD);
                Print_List_Text(s, " = (2%sb╬\\st╬r+t╬\\wc╬r)" G_CUBE "%st╬\\st╬r / 12", d, d);
                Print_List_Text(s, " = %.2lf cm╬/4╬r\n", I_st * 0.0001);
            } else if (detail == DETAIL_STANDARD) {
                Set_Paragraph_Indent(indent + 0.3);
                Print_List_Text(s, "%sTrägheitsmoment der Steifen I╬\\st╬r = %.2lf cm╬/4╬r\n", LINE_LEAD, I_st * 0.0001);
            }
            if (detail >= DETAIL_STANDARD) {
                if (short_panel)
                    Print_List_Text(s, "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf < 2╬/1/2╬r:  I╬\\st,min╬r", LINE_LEAD,
                                    a_h);
                else
                    Print_List_Text(s,
                                    "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf " G_GE " 2╬/1/2╬r:  I╬\\st,min╬r",
                                    LINE_LEAD, a_h);
                if (detail >= DETAIL_FULL) {
                    if (short_panel)
                        Print_List_Text(s, " = 1.5%s(h╬\\wc╬r%st╬\\wc╬r)" G_CUBE " / a²", d, d);
                    else
                        Print_List_Text(s, " = 0.75%sh╬\\wc╬r%st╬\\wc╬r" G_CUBE, d, d);
                }
                Print_List_Text(s, " = %.2lf cm╬/4╬r", I_min * 0.0001);
                Print_List_Text(s, " %s I╬\\st╬r", Relation_Sign_LE((float)I_min, (float)I_st));
            } else {
                Print_List_Text(s, "%sI╬\\st,min╬r = %.2lf cm╬/4╬r", LINE_LEAD, I_min * 0.0001);
                Print_List_Text(s, " %s %.2lf cm╬/4╬r = I╬\\st╬r", Relation_Sign_LE((float)I_min, (float)I_st),
                                I_st * 0.0001);
            }
            Print_List_Text(s, "  %s\n", I_ok ? Condition_Ok_Markup() : Not_Ok_Markup());
            Set_Paragraph_Indent(indent);
        }
        if (!I_ok)
            *effective = 0;
    }
    sw->I_st = I_st;
}

/* Torsional buckling, EN 1993-1-5 (9.3): I_T/I_p >= 5.3 f_y/E, with I_p the
   polar moment of the stiffener alone about its edge welded to the web (for
   the flat b x t: t b^3/3 + b t^3/12; about its own centroid it would be a
   quarter of that and let flats of twice the slenderness pass). The ratio is
   near 0.006, so the slack is relative to the limit, as the 1.001 of a
   utilisation. Clears *effective when it governs. */
static void _Torsional_Buckling(const StiffenerWork* sw, int* effective)
{
    PrintStream* s = sw->s;
    const int detail = sw->detail;
    const double indent = sw->indent, t_st = sw->t_st, b_st = sw->b_st, f_y_st = sw->f_y_st, E_st = sw->E_st;
    const char* d = MULTIPLY_SIGN;
    if (*effective) {
        const double I_T = b_st * t_st * t_st * t_st / 3.0;
        const double I_p = t_st * b_st * b_st * b_st / 3.0 + b_st * t_st * t_st * t_st / 12.0;
        const double ratio = I_T / I_p, limit = 5.3 * f_y_st / E_st;
        const int ok = !(ratio < limit * (1.0 - 0.001));
        if (s) {
            _Heading(s, detail, "Anforderung an die Steifen zur Vermeidung von Drillknicken", ":\n");
            if (detail >= DETAIL_STANDARD) {
                Set_Paragraph_Indent(indent + 0.3);
                Print_List_Text(s, "%sTorsionsträgheitsmoment der Steifen I╬\\T╬r", LINE_LEAD);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, " " G_APPROX " b╬\\st╬r%st╬\\st╬r" G_CUBE " / 3", d);
                Print_List_Text(s, " = %.2lf cm╬/4╬r\n", I_T * 0.0001);
                Print_List_Text(s, "%spolares Trägheitsmoment der Steifen I╬\\p╬r", LINE_LEAD);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, " = t╬\\st╬r%sb╬\\st╬r" G_CUBE " / 3 + b╬\\st╬r%st╬\\st╬r" G_CUBE " / 12", d, d);
                Print_List_Text(s, " = %.2lf cm╬/4╬r\n", I_p * 0.0001);
            }
            /* five places: the ratio and its limit differ in the third; a ratio
               within the slack is shown as meeting the limit, as it counts */
            const double shown = ok && ratio < limit ? limit : ratio;
            Print_List_Text(s, "%sI╬\\T╬r / I╬\\p╬r " G_APPROX " %.5lf %s %.5lf = 5.3%sf╬\\y,st╬r/E╬\\st╬r", LINE_LEAD, ratio,
                            Relation_Sign_GE((float)shown, (float)limit), limit, d);
            Print_List_Text(s, "  %s\n", ok ? Condition_Ok_Markup() : Not_Ok_Markup());
            Set_Paragraph_Indent(indent);
        }
        if (!ok)
            *effective = 0;
    }
}

/* The stiffened web as a column, buckling curve c. */
static double _Stiffened_Column(const StiffenerWork* sw)
{
    const ColumnWebCompressionRecord* used = sw->used;
    const SteelPlate* st = &used->stiffeners;
    PrintStream* s = sw->s;
    const int detail = sw->detail;
    const double indent = sw->indent, t_w = sw->t_w, h_wc = sw->h_wc, t_st = sw->t_st, b_st = sw->b_st, f_y_st = sw->f_y_st, E_st = sw->E_st, I_st = sw->I_st;
    const char* d = MULTIPLY_SIGN;
    const double A_st = (2.0 * b_st + t_w) * t_st;
    const double i = std::sqrt(I_st / A_st);
    const double L_cr = h_wc;
    const double lambda_1 = M_PI * std::sqrt(E_st / f_y_st);
    const double lambda = L_cr / (i * lambda_1);
    double chi = 1.0, Phi = 0.0;
    if (!(lambda < 0.2 + 0.001)) {
        Phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        chi = std::fmin(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
    }
    double F = chi * A_st * f_y_st / used->gamma_M1;
    const int class_4 = Classify_Plate(PART_OUTSTAND, b_st, t_st, &st->material, 0.0, 0.0, nullptr, 0) == 4;
    if (s) {
        _Heading(s, detail, "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung",
                 detail >= DETAIL_STANDARD ? ":\n" : ":  ");
        if (detail < DETAIL_STANDARD) {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "F╬\\c,w,Rd╬r");
            Print_List_Text(s, " = %.1lf kN\n", F * 0.001);
        } else {
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sFläche der Steifen einschl. Steg A╬\\st╬r", LINE_LEAD);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, " = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r", d, d);
            Print_List_Text(s, " = %.2lf cm²\n", A_st * 0.01);
            if (class_4)
                Print_List_Text(s, "%seffektive Fläche der Steifen A╬\\eff╬r = A╬\\st╬r = %.2lf cm²\n", LINE_LEAD,
                                A_st * 0.01);
            if (detail >= DETAIL_FULL) {
                Print_List_Text(s, "%sTrägheitsradius der Steifen i", LINE_LEAD);
                Print_List_Text(s, " = (I╬\\st╬r / A╬\\st╬r)╬/1/2╬r");
                Print_List_Text(s, " = %.1lf mm\n", i);
                Print_List_Text(s, "%sKnicklänge der Steifen L╬\\cr╬r", LINE_LEAD);
                Print_List_Text(s, " = h╬\\wc╬r");
                Print_List_Text(s, " = %.1lf mm\n", L_cr);
            }
            Print_List_Text(s, "%sSchlankheitsgrad " G_LAMBDA, LINE_LEAD);
            if (detail >= DETAIL_FULL) {
                if (class_4)
                    Print_List_Text(s, " = (A╬\\eff╬r/A╬\\st╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s" G_LAMBDA "╬\\1╬r)", d, d);
                else
                    Print_List_Text(s, " = L╬\\cr╬r / (i%s" G_LAMBDA "╬\\1╬r)", d);
            }
            Print_List_Text(s, " = %.3lf", lambda);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, "  mit " G_LAMBDA "╬\\1╬r = " G_PI "%s(E╬\\st╬r/f╬\\y,st╬r)╬/1/2╬r = %.1lf", d, lambda_1);
            Print_List_Text(s, "\n");
            if (lambda < 0.2 + 0.001) {
                Print_List_Text(s, "%s" G_LAMBDA " " G_LE " 0.2  " G_ARROW "  keine Abminderung (" G_CHI " = %.1lf)\n",
                                LINE_LEAD, chi);
            } else {
                Print_List_Text(s,
                                "%s" G_LAMBDA " > 0.2  " G_ARROW "  Abminderungsfaktor für die maßgebende Biegeknickrichtung " G_CHI,
                                LINE_LEAD);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, " = 1 / (" G_PHI " + (" G_PHI "² - " G_LAMBDA "²)╬/1/2╬r)");
                Print_List_Text(s, " = %.3lf " G_LE " 1\n", chi);
                if (detail >= DETAIL_FULL)
                    Print_List_Text(s, "  mit " G_PHI " = 0.5%s(1 + " G_ALPHA "%s(" G_LAMBDA "-0.2)+" G_LAMBDA "²) = %.3lf,  " G_ALPHA
                                       " = %.2lf für Knicklinie 'c'\n",
                                    d, d, Phi, 0.49);
            }
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "Bemessungswert für die Beanspruchbarkeit auf Biegeknicken ");
            Print_List_Text(s, "F╬\\c,w,Rd╬r");
            if (detail >= DETAIL_FULL) {
                if (class_4)
                    Print_List_Text(s, " = " G_CHI "%sA╬\\eff╬r%sf╬\\y,st╬r / " G_GAMMA "╬\\M1╬r", d, d);
                else
                    Print_List_Text(s, " = " G_CHI "%sA╬\\st╬r%sf╬\\y,st╬r / " G_GAMMA "╬\\M1╬r", d, d);
            }
            Print_List_Text(s, " = %.1lf kN\n", F * 0.001);
            Set_Paragraph_Indent(indent);
        }
    }
    return F;
}

/* The larger of stiffened and unstiffened web. */
static double _Maximum_Resistance(const StiffenerWork* sw, double stiffened, double F_un)
{
    const ColumnWebCompressionRecord* used = sw->used;
    PrintStream* s = sw->s;
    const int detail = sw->detail;
    const double indent = sw->indent;
    double F = std::fmax(stiffened, F_un);
    if (s) {
        _Heading(s, detail, "Maximale Tragfähigkeit", ":\n");
        Set_Paragraph_Indent(indent + 0.3);
        if (used->n_plates >= 1) {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s,
                            "Stegsteifen F╬\\c,w,Rd╬r = %.2lf kN  %s  Stegblech%s F╬\\c,w,Rd╬r = %.2lf kN  " G_ARROW "  ",
                            stiffened * 0.001, Relation_Sign_GE((float)stiffened, (float)F_un),
                            used->n_plates == 1 ? "" : "e", F_un * 0.001);
            Print_List_Text(s, "F╬\\c,w,Rd╬r = %.2lf kN\n", F * 0.001);
        } else {
            Print_List_Text(s, "%sF╬\\c,w,Rd╬r = %.1lf kN", LINE_LEAD, F * 0.001);
            if (F_un > stiffened + 0.1)
                Print_List_Text(s, "  (Tragfähigkeit ohne Quersteifen)");
            else if (stiffened > F_un + 0.1)
                Print_List_Text(s, "  (Tragfähigkeit mit Quersteifen)");
            Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(indent);
    }
    return F;
}

/* Full-depth stiffeners as a cruciform column with the adjoining web,
   EN 1993-1-5 9.1, 9.3.3 and 9.4 (buckling curve c), limited by their
   welds to the column flange; the larger of stiffened and unstiffened web. */
static double _Full_Depth_Stiffeners(const ColumnWebCompressionRecord* used, double t_w, double F_un, double h_wc,
                                     PrintStream* s, int detail)
{
    StiffenerWork sw;
    _Stiffener_Work_Init(&sw);
    sw.used = used;
    sw.s = s;
    sw.detail = detail;
    sw.t_w = t_w;
    sw.h_wc = h_wc;
    const SteelPlate* st = &used->stiffeners;
    sw.t_st = st->t;
    sw.b_st = st->b;
    sw.f_y_st = st->material.f_y;
    sw.E_st = st->material.E;
    const double indent = Get_Paragraph_Indent();
    sw.indent = indent;
    const int std_or_more = detail >= DETAIL_STANDARD;

    if (s) {
        if (std_or_more && indent >= 0.3)
            Set_Paragraph_Indent(indent - 0.3);
        Print_List_Text(s, "%s%sVerstärkung des Stegs durch zwischenliegende Quersteifen:\n", LINE_LEAD,
                        detail >= DETAIL_FULL ? "╬H" : "");
        Set_Paragraph_Indent(indent);
    }
    int effective = !Classify_Stiffeners(sw.b_st, sw.t_st, &st->material, 0.0, 0.0, s, detail);
    _Minimum_Inertia(&sw, &effective);
    _Torsional_Buckling(&sw, &effective);

    if (!effective) {
        if (s)
            Print_List_Text(s, "%s" " " G_ARROW " Quersteifen nicht wirksam !" "\n", LINE_LEAD);
        return F_un;
    }

    double F = _Stiffened_Column(&sw);

    /* a γM2 of 0 with the welds asked for is refused by the check */
    if (_Stiffener_Welds_Checked(used) && used->gamma_M2 > 0.001) {
        const double F_w = _Stiffener_Welds(used, F, s, detail);
        if (F_w >= 0.0 && F > F_w)
            F = F_w;
    }

    return _Maximum_Resistance(&sw, F, F_un);
}

/* *too_wide becomes 1 when the computation ends because the loaded zone is
   too wide for the shear area (ω < 0.001). */
static int _Compute_Working(ColumnWebCompressionRecord* used, PrintStream* s, int detail, int* too_wide)
{
    const double f_y = used->material.f_y, E = used->material.E;
    const double h_wc = used->d_c + 2.0 * used->s_c;
    const double l_st = used->stiffeners.l;
    const int full_depth = !Stiffener_Length_Given(l_st) || l_st > h_wc - 0.1;
    const char* d = MULTIPLY_SIGN;
    double t_w = used->t_wc;
    double dF = 0.0;
    int n = 0;

    if (used->n_plates > 0)
        _Web_Plates(used, &t_w, &dF, &n, s, detail);

    const double b_eff = _Effective_Width(used, s, detail);
    used->b_eff_c_wc = b_eff;
    if (b_eff < 0.001)
        return 1;

    const double k_wc = _K_wc(used, f_y, s, detail);

    if (s && detail >= DETAIL_FULL)
        Print_List_Text(s, "%s╬HPlattenbeulen\n", LINE_LEAD);
    const double rho = Compute_Rho_Web_Buckling(b_eff, used->d_c, E, t_w, f_y, s, detail);

    double omega = 1.0;
    const int omega_applies = !Beta_Outside_Omega_Table(used->beta);
    if (omega_applies) {
        if (s && detail >= DETAIL_FULL)
            Print_List_Text(s, "%s╬H%sfläche\n", LINE_LEAD, ACTIVE_EDITION == EDITION_2025 ? "Steg" : "Schub");
        const double A = Compute_Web_Plate_Area_Increase(used->A_vc, n, used->b_s, used->web_plate.t, used->d_c,
                                                         used->t_wc, 0, detail >= DETAIL_FULL ? s : nullptr, detail);
        if (s && detail >= DETAIL_FULL)
            Print_List_Text(s, "%s╬HInteraktion mit der Schubbeanspruchung\n", LINE_LEAD);
        omega = Compute_Omega(b_eff, t_w, A, used->beta, s, detail);
        if (omega < 0.001) {
            *too_wide = 1;
            return 1;
        }
    }

    /* EN 1993-1-8 (6.9) */
    const double F_M0 = omega * k_wc * b_eff * t_w * f_y / used->gamma_M0;
    const double F_M1 = omega * k_wc * rho * b_eff * t_w * f_y / used->gamma_M1;
    double F = std::fmin(F_M0, F_M1);
    if (s) {
        _Heading(s, detail, "Tragfähigkeit eines nicht ausgesteiften Stegs mit Querdruckbeanspruchung", ":\n");
        if (!omega_applies)
            Print_List_Text(s, "%s╬SDer lastabhängige Abminderungsbeiwert " G_OMEGA " (Tab. 6.3) wird nicht "
                               "berücksichtigt, d.h. " G_OMEGA " = 1.\n",
                            LINE_LEAD);
        const int differ = std::fabs(F_M0 - F_M1) > 0.001;
        const int M0_governs = std::fabs(F_M0 - F) <= 0.001;
        if (detail >= DETAIL_STANDARD || M0_governs) {
            Print_List_Text(s, "%sF╬\\c,w,Rd╬r = " G_OMEGA " %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / " G_GAMMA
                               "╬\\M0╬r = %.2lf kN",
                            LINE_LEAD, d, d, d, d, F_M0 * 0.001);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, ",  f╬\\y,w╬r = %.1lf N/mm²", f_y);
            if (differ && M0_governs)
                Print_List_Text(s, " (maßgebend)");
            Print_List_Text(s, "\n");
        }
        if (differ && (detail >= DETAIL_STANDARD || !M0_governs)) {
            Print_List_Text(s, "%sF╬\\c,w,Rd╬r = " G_OMEGA " %s (k╬\\w╬r%s" G_RHO "%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / " G_GAMMA
                               "╬\\M1╬r = %.2lf kN",
                            LINE_LEAD, d, d, d, d, d, F_M1 * 0.001);
            if (!M0_governs)
                Print_List_Text(s, " (maßgebend)");
            Print_List_Text(s, "\n");
        }
    }

    if (dF > 0.001) {
        F += 2.0 * dF;
        if (s) {
            Print_List_Text(s, "%sVergrößung der Tragfähigkeit durch Stegbleche: ", LINE_LEAD);
            Print_List_Text(s, "F╬\\c,w,Rd╬r+2%s" G_DELTA "F╬\\c,w,Rd╬r = %.2lf kN\n", d, F * 0.001);
        }
    }

    if (F > 0.001 && n > 0 && _Plate_Welds_Checked(used) && b_eff > 0.001) {
        const int at_flanges = used->b_s > used->d_c + 0.001 && !used->stiffener;
        double nF_w = n * _Web_Plate_Weld(used, b_eff, at_flanges, s, detail);
        if (std::fabs(nF_w - F) <= 0.01)
            nF_w = F;
        const int governs = F > nF_w;
        if (s) {
            Print_List_Text(s, "%sSchweißnahttragfähigkeit %d%sF╬\\w,Rd╬r = %.2lf kN", LINE_LEAD, n, d, nF_w * 0.001);
            if (governs)
                Print_List_Text(s, "  <  %.2lf kN  " G_ARROW "  F╬\\c,w,Rd╬r = %.2lf kN %s", F * 0.001, nF_w * 0.001,
                                Warning_Mark_Markup());
            else
                Print_List_Text(s, "  " G_GE "  %.2lf kN, nicht maßgebend", F * 0.001);
            Print_List_Text(s, "\n");
        }
        if (governs)
            F = nF_w;
    }

    if (used->stiffener) {
        if (full_depth)
            F = _Full_Depth_Stiffeners(used, t_w, F, h_wc, s, detail);
        else
            F = _Short_Stiffeners(used, t_w, F_M0, F, b_eff, h_wc, s, detail);
    }
    used->F_c_wc_Rd = F;
    return Print_Resistance_End(s, F);
}

int Column_Web_Compression_Compute(ColumnWebCompressionRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    /* the computation works on the working values; the stored record takes
       the results only */
    ColumnWebCompressionRecord used;
    Column_Web_Compression_In_Use(stored, &used, nullptr);
    used.b_eff_c_wc = 0.0;
    used.F_c_wc_Rd = 0.0;
    int too_wide = 0;
    const int rc = _Compute_Working(&used, s, detail, &too_wide);
    stored->b_eff_c_wc = used.b_eff_c_wc;
    stored->F_c_wc_Rd = used.F_c_wc_Rd;
    return rc;
}

/* ---- file block -------------------------------------------------------- */

int Column_Web_Compression_Write(FILE* fp, const ColumnWebCompressionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    ColumnWebCompressionRecord r = *rec;       /* the sub-writers take non-const records */
    if (fprintf(fp, " %d\n", COLUMN_WEB_COMPRESSION_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r.A_vc, r.d_c, r.t_wc, 0.0, r.sigma_com_Ed, r.gamma_M0,
                r.gamma_M1, r.beta) < 0)
        return 1;
    if (fprintf(fp, " %d %lf\n", r.n_plates, r.a_s) < 0)
        return 1;
    if (fprintf(fp, " %d %lf %lf %lf %lf %lf\n", r.connection, r.t_fb, r.a, r.t_fc, r.s_c, r.s_p) < 0)
        return 1;
    if (Write_Steel_Material(fp, &r.material) || Write_Steel_Plate(fp, &r.web_plate))
        return 1;
    if (fprintf(fp, " %d", r.std_factors) < 0 || fprintf(fp, " %d\n", r.stiffener) < 0)
        return 1;
    if (Write_Steel_Plate(fp, &r.stiffeners))
        return 1;
    if (fprintf(fp, " %lf %d", r.d_st, 0) < 0 || fprintf(fp, " %d\n", r.profile_flag) < 0)
        return 1;
    if (Profile_Write(fp, &r.profile))
        return 1;
    if (fprintf(fp, " %lf", r.c_st) < 0 || fprintf(fp, " %d %lf", r.welds, r.gamma_M2) < 0 ||
        fprintf(fp, " %lf %lf\n", r.a_st, r.contact) < 0)
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", r.filler_given, r.filler_index, r.filler_user, r.f_u_fm) < 0)
        return 1;
    return 0;
}

/* The plate count multiplies the web thickness (0, 1 or 2 plates): no meaning outside. The kind of
   joint and the stiffener switch outside their values are input errors the check names; the other
   switches are tested as non-zero. */
static constexpr FieldDecl COLUMN_WEB_COMPRESSION_FIELDS[] = {
    Refused_Value(COLUMN_WEB_COMPRESSION_WEB_PLATES, "Stegbleche", FIELD_COUNT, Since{1}, Range(0, 2),
                BEYOND_READ_ERROR),
    Refused_Value(COLUMN_WEB_COMPRESSION_CONNECTION, "Anschlussart", FIELD_CHOICE, Since{1},
                Range(CWC_WELDED_BEAM, CWC_ANGLE_CLEAT), BEYOND_INPUT_ERROR),
    Kept_Switch(COLUMN_WEB_COMPRESSION_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Refused_Switch(COLUMN_WEB_COMPRESSION_STIFFENERS, "Stegsteifen", Since{3}, BEYOND_INPUT_ERROR),
    Kept_Switch(COLUMN_WEB_COMPRESSION_PROFILE, "aus Profil", Since{5}, "aus Profil"),
    Kept_Switch(COLUMN_WEB_COMPRESSION_WELDS, "Schweißnähte", Since{7}),
    Kept_Switch(COLUMN_WEB_COMPRESSION_FILLER_GIVEN, "Schweißzusatz angegeben", Since{9}),
    Refused_Value(COLUMN_WEB_COMPRESSION_FILLER, "Schweißzusatz", FIELD_INDEX, Since{9},
                Range(0, FILLER_METAL_COUNT - 1), BEYOND_READ_ERROR),
    Kept_Switch(COLUMN_WEB_COMPRESSION_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{9}),
};
extern const BlockDecl COLUMN_WEB_COMPRESSION_BLOCK;
const BlockDecl COLUMN_WEB_COMPRESSION_BLOCK = {"Stützensteg (Druck)", COLUMN_WEB_COMPRESSION_FIELDS, (int)(sizeof COLUMN_WEB_COMPRESSION_FIELDS / sizeof COLUMN_WEB_COMPRESSION_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &COLUMN_WEB_COMPRESSION_BLOCK, field, value, back);
}

int Column_Web_Compression_Read(FILE* fp, ColumnWebCompressionRecord* rec)
{
    int v = 0, dropped_int = 0;
    double dropped = 0.0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, COLUMN_WEB_COMPRESSION_BLOCK_VERSION, 0))
        return 1;
    if (v <= 0)
        return 0;
    if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf%lf%lf", &rec->A_vc, &rec->d_c, &rec->t_wc, &dropped, &rec->sigma_com_Ed,
               &rec->gamma_M0, &rec->gamma_M1, &rec->beta) != 8)
        return 1;
    /* the plate count multiplies the web thickness: only 0, 1 or 2 plates */
    if (Read_Values(fp, "%d%lf", &rec->n_plates, &rec->a_s) != 2
        || _Declared(fp, COLUMN_WEB_COMPRESSION_WEB_PLATES, rec->n_plates, 1))
        return 1;
    if (Read_Values(fp, "%d%lf%lf%lf%lf%lf", &rec->connection, &rec->t_fb, &rec->a, &rec->t_fc, &rec->s_c, &rec->s_p) != 6
        || _Declared(fp, COLUMN_WEB_COMPRESSION_CONNECTION, rec->connection, 5))
        return 1;
    if (Read_Steel_Material(fp, &rec->material) || Read_Steel_Plate(fp, &rec->web_plate))
        return 1;
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, COLUMN_WEB_COMPRESSION_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3) {
        if (Read_Values(fp, "%d", &rec->stiffener) != 1
            || _Declared(fp, COLUMN_WEB_COMPRESSION_STIFFENERS, rec->stiffener, 0)
            || Read_Steel_Plate(fp, &rec->stiffeners))
            return 1;
    }
    if (v >= 4 && Read_Values(fp, "%lf%d", &rec->d_st, &dropped_int) != 2)
        return 1;
    if (v >= 5) {
        if (Read_Values(fp, "%d", &rec->profile_flag) != 1
            || _Declared(fp, COLUMN_WEB_COMPRESSION_PROFILE, rec->profile_flag, 0)
            || Profile_Read(fp, &rec->profile))
            return 1;
    }
    if (v >= 6 && Read_Values(fp, "%lf", &rec->c_st) != 1)
        return 1;
    if (v >= 7 && (Read_Values(fp, "%d%lf", &rec->welds, &rec->gamma_M2) != 2
        || _Declared(fp, COLUMN_WEB_COMPRESSION_WELDS, rec->welds, 1)))
        return 1;
    if (v >= 8 && Read_Values(fp, "%lf%lf", &rec->a_st, &rec->contact) != 2)
        return 1;
    if (v >= 9) {
        if (Read_Values(fp, "%d%d%d%lf", &rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_fm) != 4)
            return 1;
        /* an index into the filler tables */
        if (_Declared(fp, COLUMN_WEB_COMPRESSION_FILLER_GIVEN, rec->filler_given, 3)
            || _Declared(fp, COLUMN_WEB_COMPRESSION_FILLER, rec->filler_index, 2)
            || _Declared(fp, COLUMN_WEB_COMPRESSION_FILLER_OWN, rec->filler_user, 1))
            return 1;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const ColumnWebCompressionRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->material, s);
    Print_Steel_Material_Kept_Values(&r->web_plate.material, s);
    Print_Steel_Material_Kept_Values(&r->stiffeners.material, s);
    Profile_Print_Kept_Values(&r->profile, s);
}

/* ---- input protocol ---------------------------------------------------- */

/* The decimals of s_p/2 in "s_p = 2·(s_p/2) = s_p": one as the list's
   lengths, more where the half rounded to one would not give s_p (45.5 =
   2·22.75, not 2·22.8). */
static int _Half_Decimals(double s_p)
{
    char whole[40], half[40], twice[40];
    snprintf(whole, sizeof whole, "%.1f", s_p);
    int decimals = 1;
    for (; decimals < 4; decimals++) {
        snprintf(half, sizeof half, "%.*f", decimals, s_p / 2.0);
        snprintf(twice, sizeof twice, "%.1f", 2.0 * atof(half));
        if (strcmp(twice, whole) == 0)
            break;
    }
    return decimals;
}

int Column_Web_Compression_Print_Input(ColumnWebCompressionRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return 0;
    _Print_Embedded_Kept_Values(stored, s);
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    const double indent = Get_Paragraph_Indent();
    int r = 0;

    r = Print_List_Text(s, "%sStütze:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    /* the column as computed: from the profile for any value the switch
       keeps beyond 0 and 1 */
    if (Declared_In_Use(&COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_PROFILE, stored->profile_flag)) {
        Profile_Print(&stored->profile, s, 1, info, 7);
    } else {
        Print_List_Text(s, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", LINE_LEAD, stored->d_c);
        Print_List_Text(s, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", LINE_LEAD, stored->t_wc);
        Print_List_Text(s, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", LINE_LEAD, stored->t_fc);
        Print_List_Text(s, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", LINE_LEAD,
                        stored->s_c);
        Print_Steel_Material(&stored->material, s, 6, info, "");
        Print_List_Text(s, "%s%sfläche ", LINE_LEAD, e2025 ? "Steg" : "Schub");
        if (stored->n_plates > 0)
            Print_List_Text(s, "(ohne Verstärkung) ");
        r = Print_List_Text(s, "A╬\\%s╬r = %.1lf mm²\n", e2025 ? "wp" : "vc", stored->A_vc);
    }
    Set_Paragraph_Indent(indent);

    switch (stored->connection) {
    case CWC_END_PLATE:
        Print_List_Text(s, "%sTräger:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", LINE_LEAD, stored->t_fb);
        Print_List_Text(s, "%sSchweißnaht zwischen Trägerdruckflansch und Stirnblech:  a╬\\p╬r = %.1lf mm\n", LINE_LEAD,
                        stored->a);
        Set_Paragraph_Indent(indent);
        r = Print_List_Text(s, "%sAusbreitungsmaß durch das Stirnblech:  s╬\\p╬r = 2%s%.*lf = %.1lf mm\n", LINE_LEAD,
                            MULTIPLY_SIGN, _Half_Decimals(stored->s_p), stored->s_p / 2.0, stored->s_p);
        break;
    case CWC_ANGLE_CLEAT:
        Print_List_Text(s, "%sWinkel:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sBlechdicke t╬\\a╬r = %.1lf mm\n", LINE_LEAD, stored->t_fb);
        r = Print_List_Text(s, "%sAusrundungsradius:  r╬\\a╬r = %.1lf mm\n", LINE_LEAD, stored->a);
        Set_Paragraph_Indent(indent);
        break;
    case CWC_WELDED_BEAM:
        Print_List_Text(s, "%sTräger:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        r = Print_List_Text(s, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", LINE_LEAD, stored->t_fb);
        if (Weld_Throat_Given(stored->a))
            r = Print_List_Text(s, "%sSchweißnaht zwischen Trägerdruck- und Stützenflansch:  a╬\\b╬r = %.1lf mm\n",
                                LINE_LEAD, stored->a);
        Set_Paragraph_Indent(indent);
        break;
    default:
        break;
    }

    if (stored->n_plates > 0) {
        Print_List_Text(s, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", LINE_LEAD, stored->n_plates,
                        stored->n_plates == 1 ? "" : "e");
        Set_Paragraph_Indent(indent + 0.3);
        Print_Steel_Plate(&stored->web_plate, s, PLATE_THICKNESS | PLATE_WIDTH, info, "s");
        ColumnWebCompressionRecord used;
        Column_Web_Compression_In_Use(stored, &used, nullptr);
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

    if (stored->stiffener) {
        const double l_st = stored->stiffeners.l;
        Print_List_Text(s, "%sVerstärkung des Stützenstegs durch Stegsteifen%s:\n", LINE_LEAD,
                        !Stiffener_Length_Given(l_st) ? " (zwischenliegend)" : "");
        Set_Paragraph_Indent(indent + 0.3);
        /* β_w and E of a user steel, which the stiffeners' welds and their
           buckling read */
        const int st_beta_w = stored->stiffeners.material.user_values ? PLATE_BETA_W | PLATE_E : 0;
        Print_Steel_Plate(&stored->stiffeners, s,
                          (Stiffener_Length_Given(l_st) ? PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL
                                     : PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL) | st_beta_w,
                          info, "st");
        r = Print_List_Text(s, "%sAbstand der Steifen d╬\\st╬r = %.1lf mm\n", LINE_LEAD, stored->d_st);
        /* a cope not given is said by the check with the one it is computed as */
        if (Distance_Given(stored->c_st)) {
            char text[32];
            r = Print_List_Text(s, "%sAussparung an den Steifen c╬\\st╬r = %s mm\n", LINE_LEAD,
                                Stored_Value_Text(text, sizeof text, stored->c_st));
        }
        if (Weld_Throat_Given(stored->a_st)) {
            Print_List_Text(s, "%sNahtdicke an den Steifen a╬\\st╬r = %.1lf mm", LINE_LEAD, stored->a_st);
            if (stored->contact > 0.001)
                Print_List_Text(s, ",  %.0lf%% Spannungsabtrag über Druckkontakt", 100.0 * stored->contact);
            r = Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(indent);
    } else {
        Print_List_Text(s, "%smaximale Längsdruckspannung im Stützensteg " G_SIGMA "╬\\com,Ed╬r = %.1lf N/mm²\n", LINE_LEAD,
                        stored->sigma_com_Ed);
        char beta[32];
        r = Print_List_Text(s, "%sÜbertragungsparameter " G_BETA " = %s\n", LINE_LEAD,
                            Beta_Input_Text(beta, sizeof beta, stored->beta));
    }

    const int welds = _Has_Welds(stored);
    if (welds) {
        r = Print_List_Text(s, "%sTragfähigkeit der Schweißnähte wird %sberücksichtigt\n", LINE_LEAD,
                            stored->welds ? "" : "nicht ");
        if (e2025 && stored->welds && stored->filler_given) {
            Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
            if (!stored->filler_user && stored->filler_index >= 0 && stored->filler_index < FILLER_METAL_COUNT)
                Print_List_Text(s, " %s", FILLER_METAL_NAMES[stored->filler_index]);
            if (stored->filler_user || info) {
                Print_List_Text(s, ": ");
                Print_List_Text(s, "Zugfestigkeit");
                Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", stored->f_u_fm);
            }
            r = Print_List_Text(s, "\n");
        }
    }

    /* γM2 where the check reads it */
    ColumnWebCompressionRecord used;
    Column_Web_Compression_In_Use(stored, &used, nullptr);
    Print_List_Text(s, "%sSicherheitsbeiwerte:  " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M1╬r = %.2lf", LINE_LEAD,
                    used.gamma_M0, used.gamma_M1);
    if (Column_Web_Compression_Reads_Gamma_M2(&used))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", used.gamma_M2);
    Print_List_Text(s, "%s", stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    r = Print_List_Text(s, "\n");
    return r;
}

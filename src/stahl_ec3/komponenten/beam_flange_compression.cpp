/* Basic component 7: beam flange and web in compression,
   F_c,fb,Rd = M_c,Rd / (h - t_f) (EN 1993-1-8 6.2.6.7). M_c,Rd is W f_y / γM0
   for the class of the section; a shear force above 0.5 V_pl,Rd reduces f_y
   of the whole section by (1 - ρ) (EN 1993-1-1 6.2.8, on the safe side for
   the flange). The flange welds carry the part of the force that does not
   pass by contact; an over-utilised weld lowers the resistance. */
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/contact_share.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/edition.h"
#include "fasteners/weld.h"
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(BeamFlangeCompressionRecord, member))

static const char BENDING_WITH_SHEAR[] = "Beanspruchung durch Biegung mit Querkraft";
static const char FLANGE_AND_WEB[] = "Tragfähigkeit eines Flanschs und Stegs mit Druck";
static const char WELDS_HEADING[] = "Tragfähigkeit der Schweißnähte";

static int _Valid_Class(int section_class)
{
    return section_class >= 1 && section_class <= 4;
}

/* h, t_f, b_f, A_v, the material and W from the profile. The plastic
   moduli are computed only while W is taken. For the working values
   (working given, it takes the notes) a deep beam of the 2010 edition
   without the German annex counts its web with 0.2 t_w for W (the web
   buckles before it yields); Prepare stores the W of the whole section,
   which does not depend on the edition. */
static void _Derive_From_Profile(BeamFlangeCompressionRecord* rec, BeamFlangeCompressionNotes* working)
{
    ProfileRecord* p = &rec->profile;
    /* the profile's material lines stay as stored: the computation takes
       the strengths of the edition on a copy */
    const SteelMaterial material = p->material;
    Enable_Plastic_Moduli(1);
    Profile_Compute(p, nullptr, 0, "");
    rec->h = p->h;
    rec->t_f = 0.5 * (p->t_fo + p->t_fu);
    rec->b_f = p->b_fu;
    rec->A_v = p->A_vz;
    Follow_Steel_Material(&material, &rec->material);

    const double t_w = p->t_w;
    if (working && ACTIVE_EDITION == EDITION_2010 && !Get_NAD_NA_DE_Flag() && rec->h > 600.001 && t_w > 0.001) {
        p->t_w = 0.2 * t_w;
        Profile_Compute(p, nullptr, 0, "");
        working->deep_web = 1;
        working->t_w_reduced = p->t_w;
    }

    if (rec->section_class >= 3) {
        const double z = std::max(p->z_s, rec->h - p->z_s);
        rec->W = z > 0.0 ? p->I_y / z : 0.0;
    } else {
        rec->W = p->W_pl_y;
    }

    p->t_w = t_w;
    Enable_Plastic_Moduli(0);
    Profile_Compute(p, nullptr, 0, "");
    p->material = material;
    if (working)
        working->from_profile = 1;
}

void Beam_Flange_Compression_Section_Shown(const BeamFlangeCompressionRecord* stored,
                                           BeamFlangeCompressionRecord* shown)
{
    if (!stored || !shown || stored == shown)
        return;
    *shown = *stored;
    if (Declared_In_Use(&BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_PROFILE, stored->profile_flag) &&
        Profile_Chosen(&stored->profile))
        _Derive_From_Profile(shown, nullptr);
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<BeamFlangeCompressionRecord> BEAM_FLANGE_COMPRESSION_SWITCHES[] = {
    {BEAM_FLANGE_COMPRESSION_STD_FACTORS, &BeamFlangeCompressionRecord::std_factors},
    {BEAM_FLANGE_COMPRESSION_PROFILE, &BeamFlangeCompressionRecord::profile_flag},
    {BEAM_FLANGE_COMPRESSION_WELDS, &BeamFlangeCompressionRecord::welds},
    {BEAM_FLANGE_COMPRESSION_FILLER_GIVEN, &BeamFlangeCompressionRecord::filler_given},
    {BEAM_FLANGE_COMPRESSION_FILLER_OWN, &BeamFlangeCompressionRecord::filler_user},
};

void Beam_Flange_Compression_In_Use(const BeamFlangeCompressionRecord* stored, BeamFlangeCompressionRecord* used,
                                    BeamFlangeCompressionNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    BeamFlangeCompressionNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* without a profile chosen there is nothing to derive: the check says so */
    if (used->profile_flag && Profile_Chosen(&used->profile))
        _Derive_From_Profile(used, &n);
    /* the strengths of the edition's grade for t_f: the stored record keeps
       the values of its material */
    Check_Steel_Material(&used->material, used->t_f, nullptr, 0, "");
    /* a throat beyond the flange is a full-penetration weld */
    n.a_f_clamped = Weld_Throat_Beyond_Part(used->a_f, used->t_f);
    used->a_f = Weld_Throat_In_Use(used->a_f, used->t_f);
    used->contact_share = Contact_Share_In_Use(stored->contact_share);
    n.contact_clamped = used->contact_share != stored->contact_share;
    used->f_u_fm = Get_Filler_Metal_Strength(used->filler_user, used->filler_index, used->f_u_fm);
    if (notes)
        *notes = n;
}

/* The lines that say what the check and the computation work with where
   the stored record says otherwise; at a detail other than 0 also the
   modulus taken from the profile. */
static void _Working_Value_Lines(PrintStream* s, int detail, const BeamFlangeCompressionRecord* stored,
                                 const BeamFlangeCompressionRecord* used, const BeamFlangeCompressionNotes* n)
{
    if (!s)
        return;
    if (n->deep_web) {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "Höhe des Trägers h╬\\b╬r = %.1lf mm > 600 mm", used->h);
        Print_List_Text(s, "  " G_ARROW "  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm (für W╬\\el╬r, W╬\\pl╬r)\n",
                        MULTIPLY_SIGN, n->t_w_reduced);
    }
    if (n->from_profile && detail != 0) {
        if (used->section_class == 3)
            Print_List_Text(s, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm" G_CUBE "\n", LINE_LEAD, used->W * 0.001);
        else if (used->section_class == 4)
            Print_List_Text(s, "%seffektives Widerstandsmoment W╬\\eff,min╬r = W╬\\el,min╬r = %.2lf cm" G_CUBE "\n", LINE_LEAD,
                            used->W * 0.001);
        else if (used->section_class >= 1 && used->section_class <= 2)
            Print_List_Text(s, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm" G_CUBE "\n", LINE_LEAD, used->W * 0.001);
    }
    if (!stored->welds)
        return;
    if (n->a_f_clamped)
        Print_Weld_Throat_In_Use(s, "a╬\\f╬r", stored->a_f, "t╬\\f╬r", used->t_f);
    if (n->contact_clamped)
        Print_Contact_Share_In_Use(s, stored->contact_share, used->contact_share);
}

static int _Filler_Index_Valid(int index)
{
    return index >= 0 && index < FILLER_METAL_COUNT;
}

/* Moment-shear interaction, EN 1993-1-1 6.2.8: a shear force above
   0.5 V_pl,Rd reduces f_y by (1 - ρ), ρ = (V_Ed / (0.5 V_pl,Rd) - 1)². */
struct ShearReduction {
    int reduce;                 /* V_Ed > 0.5 V_pl,Rd */
    double V_pl_Rd, f, rho;
    double f_y_used;            /* f_y, or f_y,red when reduced */
};

static ShearReduction _Shear_Reduction(const BeamFlangeCompressionRecord* used)
{
    const double f_y = used->material.f_y;
    ShearReduction r = {0, 0.0, 0.0, 0.0, f_y};
    const double V = std::fabs(used->V_Ed);
    if (V <= 0.001 || used->gamma_M0 <= 0.001)
        return r;
    r.V_pl_Rd = used->A_v * f_y / (std::sqrt(3.0) * used->gamma_M0);
    const double half = 0.5 * r.V_pl_Rd;
    r.f = half > 0.0 ? V / half : HUGE_VAL;
    r.reduce = r.f > 1.001;
    if (r.reduce) {
        r.rho = std::isfinite(r.f) ? (r.f - 1.0) * (r.f - 1.0) : HUGE_VAL;
        r.f_y_used = std::isfinite(r.rho) ? (1.0 - r.rho) * f_y : -HUGE_VAL;
    }
    return r;
}

/* A bound as its note prints it, with `per` steps to the unit: rounded
   down, so that the value printed still leaves a resistance. */
static double _Down(double bound, double per)
{
    return std::floor(bound * per) / per;
}

/* Inputs the fields allow one by one that leave no resistance together:
   a shear force that takes the whole yield strength (f_y,red <= 0), and
   F_c,fb,Rd = W f_y / γM0 / (h - t_f) below 0.001 N, which the list prints
   as 0. The computation derives them and writes their lines; for the page
   the check notes the field that decides, with no line of its own: γM0
   when the factor alone does it (with γM0 = 1 the resistance would
   stand), else V_Ed or h. A bound named is the largest value that leaves
   a resistance. Returns 1 when it noted one. */
static int _Note_No_Resistance(const BeamFlangeCompressionRecord* used)
{
    PrintStream* const s = nullptr;     /* the note only */
    const int msgbox = 0;
    const ShearReduction r = _Shear_Reduction(used);
    if (r.reduce && r.f_y_used < 0.001) {
        BeamFlangeCompressionRecord unfactored = *used;
        unfactored.gamma_M0 = 1.0;
        const ShearReduction r1 = _Shear_Reduction(&unfactored);
        if (!(r1.reduce && r1.f_y_used < 0.001)) {
            /* f_y,red = (1 - ρ) f_y stays above 0.001 while V_Ed / (0.5 V_pl,Rd)
               stays below 1 + √(1 - 0.001 / f_y), V_pl,Rd = A_v f_y / (√3 γM0) */
            const double f_y = used->material.f_y;
            const double f_max = 1.0 + std::sqrt(1.0 - 0.001 / f_y);
            return Input_Error(s, msgbox, FIELD(gamma_M0), "Teilsicherheitsbeiwert: ",
                               G_GAMMA "╬\\M0╬r = %.2lf, höchstens %.2lf (sonst f╬\\y,red╬r = 0)", used->gamma_M0,
                               _Down(f_max * 0.5 * used->A_v * f_y / (std::sqrt(3.0) * std::fabs(used->V_Ed)), 100.0));
        }
        return Input_Error(s, msgbox, FIELD(V_Ed), "Querkraft: ",
                           "V╬\\Ed╬r = %.1lf kN, < V╬\\pl,Rd╬r = %.1lf kN erforderlich", std::fabs(used->V_Ed) * 0.001,
                           r.V_pl_Rd * 0.001);
    }
    const double lever = used->h - used->t_f;
    const double M_unfactored = used->W * r.f_y_used;
    if (M_unfactored / used->gamma_M0 / lever >= 0.001)
        return 0;
    if (M_unfactored / lever >= 0.001)
        return Input_Error(s, msgbox, FIELD(gamma_M0), "Teilsicherheitsbeiwert: ",
                           G_GAMMA "╬\\M0╬r = %.2lf, höchstens %.2lf (sonst F╬\\c,fb,Rd╬r = 0)", used->gamma_M0,
                           _Down(M_unfactored / (0.001 * lever), 100.0));
    return Input_Error(s, msgbox, FIELD(h), "Trägerhöhe: ", "h = %.1lf mm, höchstens %.1lf mm (sonst F╬\\c,fb,Rd╬r = 0)",
                       used->h, _Down(used->t_f + M_unfactored / used->gamma_M0 / 0.001, 10.0));
}

void Beam_Flange_Compression_Init(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Material(&rec->material);
    Profile_Init(&rec->profile);
    rec->profile.source = SOURCE_MANAGER;
}

void Beam_Flange_Compression_Clear(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
    rec->F_c_fb_Rd = 0.0;
    rec->V_pl_Rd = 0.0;
}

void Beam_Flange_Compression_Defaults(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
    Beam_Flange_Compression_Init(rec);
    AnnexFactors annex;
    Fill_Annex_Factors(0, &annex);
    rec->gamma_M0 = annex.gamma_M0;
    rec->gamma_M2 = annex.gamma_M2;
    Set_Default_Steel_Material(&rec->material);
    rec->profile_flag = 1;
    Profile_Default_HE280A(&rec->profile);
    rec->section_class = 1;
    _Derive_From_Profile(rec, nullptr);
    Check_Steel_Material(&rec->material, rec->t_f, nullptr, 0, "Flansch: ");
    rec->f_u_fm = Get_Filler_Metal_Strength(0, rec->filler_index, rec->f_u_fm);
    rec->section_class = 1;
    rec->V_Ed = 0.0;
}

void Beam_Flange_Compression_Copy(const BeamFlangeCompressionRecord* src, BeamFlangeCompressionRecord* dst)
{
    if (!src || !dst)
        return;
    Beam_Flange_Compression_Init(dst);
    const SteelMaterial material = dst->material;
    const ProfileRecord profile = dst->profile;
    *dst = *src;
    dst->material = material;
    dst->profile = profile;
    Copy_Steel_Material(&src->material, &dst->material);
    Profile_Copy(&src->profile, &dst->profile);
}

/* Prepare takes nothing into the record. While "from profile" is on,
   h, t_f, b_f, A_v, the material and W are the profile's as working values
   (Beam_Flange_Compression_In_Use); the values typed stay as stored, for
   the way back to typing them. */
void Beam_Flange_Compression_Prepare(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
}

/* The flange welds as the computation checks them: a fillet weld on each
   side b_f long, a full-penetration butt weld where the throat reaches the
   flange's thickness, at the flange's angle; in 2025 with the filler metal
   the block names. */
static void _Flange_Weld(const BeamFlangeCompressionRecord* used, WeldRecord* w)
{
    Set_Weld_Record_Defaults(w);
    const int butt = used->a_f >= used->t_f - 0.001;
    w->weld_type = butt ? WELD_BUTT : WELD_FILLET;
    w->full_penetration = butt;
    w->a = used->a_f;
    w->l_w = used->b_f;
    w->angle = 90.0 - used->alpha_f;
    if (ACTIVE_EDITION == EDITION_2025) {
        w->filler_given = used->filler_given;
        w->filler_index = used->filler_index;
        w->filler_user = used->filler_user;
        w->f_u_fm = used->f_u_fm;
    }
}

/* The throat and length rules of the flange welds (EN 1993-1-8 4.5, the
   annex's least throat), which the computation says at its weld check: for
   the page the check notes them under a_f and b_f, with no line of its
   own. The record keeps the throat as a_f, not in a weld record: the notes
   of the weld record's throat are placed on a_f. */
static void _Note_Weld_Rules(const BeamFlangeCompressionRecord* used)
{
    if (!(Weld_Check_Runs(used->welds, used->a_f) && used->gamma_M2 > 0.001))
        return;
    WeldRecord w;
    _Flange_Weld(used, &w);
    const WeldGeometryFields fields = {FIELD(a_f) - (long)offsetof(WeldRecord, a), FIELD(t_f), FIELD(t_f)};
    Note_Weld_Rules(&w, used->t_f, used->t_f, 0, &fields, FIELD(b_f));
}

int Beam_Flange_Compression_Check(const BeamFlangeCompressionRecord* stored, PrintStream* s, int detail, int msgbox)
{
    if (!stored)
        return 0;
    BeamFlangeCompressionRecord used;
    BeamFlangeCompressionNotes notes;
    Beam_Flange_Compression_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_SWITCHES, stored);
    _Working_Value_Lines(s, detail, stored, &used, &notes);

    int error = 0;
    if (used.profile_flag && !Profile_Chosen(&used.profile))
        return Input_Error(s, msgbox, FIELD(profile) + Profile_Unchosen_Field(&used.profile),
                           "Parameter aus I-Profil ermitteln: ", "kein Profil gewählt");
    error |= Check_Positive_Input(s, msgbox, "Trägerhöhe", "h", used.h, "mm", FIELD(h));
    error |= Check_Positive_Input(s, msgbox, "Flanschdicke", "t╬\\f╬r", used.t_f, "mm", FIELD(t_f));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    if (Check_Declared_Choice(s, msgbox, &BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_SECTION_CLASS, "",
                              "Querschnittsklasse", used.section_class, FIELD(section_class)))
        error = 1;
    /* the lever arm h - t_f divides M_c,Rd */
    if (used.h >= 0.01 && used.t_f >= 0.01)
        error |= Check_Positive_Input(s, msgbox, "Hebelarm", "h - t╬\\f╬r", used.h - used.t_f, "mm", FIELD(t_f));
    error |= Check_Positive_Input(s, msgbox, "Widerstandsmoment", "W", used.W, "mm³", FIELD(W));
    if (std::fabs(used.V_Ed) > 0.001)
        error |= Check_Positive_Input(s, msgbox, "Schubfläche", "A╬\\v╬r", used.A_v, "mm²", FIELD(A_v));
    if (Check_Steel_Material(&used.material, used.t_f, s, msgbox, "Flansch: ", FIELD(material)))
        error = 1;
    /* the filler index selects f_u,FM from a table of four; γM2 divides the
       weld strengths of a weld check that was asked for */
    if (!_Filler_Index_Valid(used.filler_index))
        error |= Check_Choice_Range(s, msgbox, "Schweißzusatz Nr.", used.filler_index, 0, FILLER_METAL_COUNT - 1,
                                    FIELD(filler_index));
    /* welds to be considered without a throat: no weld resistance bounds
       the flange's, which the list and the page say */
    Check_Weld_Check_Runs(s, msgbox, used.welds, "a╬\\f╬r", used.a_f, "Schweißnähte", FIELD(a_f));
    if (Beam_Flange_Compression_Reads_Gamma_M2(&used))
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    if (!error) {
        _Note_No_Resistance(&used);
        _Note_Weld_Rules(&used);
    }
    return error;
}

/* The moment line of the section class; red_text marks a reduced f_y. */
static void _Moment_Line(PrintStream* s, int section_class, const char* red_text, double M_c_Rd, double W)
{
    switch (section_class) {
    case 1:
    case 2:
        Print_List_Text(s, "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r%sf╬\\y%s╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kNm",
                        LINE_LEAD, MULTIPLY_SIGN, red_text, M_c_Rd * 1e-6);
        Print_List_Text(s, ",  W╬\\pl╬r = %.2lf cm" G_CUBE, W * 0.001);
        Print_List_Text(s, "\n");
        break;
    case 3:
        Print_List_Text(s, "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\el,min╬r%sf╬\\y%s╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kNm",
                        LINE_LEAD, MULTIPLY_SIGN, red_text, M_c_Rd * 1e-6);
        Print_List_Text(s, ",  W╬\\el,min╬r = %.2lf cm" G_CUBE, W * 0.001);
        Print_List_Text(s, "\n");
        break;
    case 4:
        Print_List_Text(s, "%sTragfähigkeit M╬\\c,Rd╬r = (W╬\\eff,min╬r%sf╬\\y%s╬r) / " G_GAMMA "╬\\M0╬r = %.2lf kNm",
                        LINE_LEAD, MULTIPLY_SIGN, red_text, M_c_Rd * 1e-6);
        Print_List_Text(s, ",  W╬\\eff,min╬r = %.2lf cm" G_CUBE, W * 0.001);
        Print_List_Text(s, "\n");
        break;
    default:
        break;
    }
}

static void _Force_Line(PrintStream* s, double F)
{
    Print_List_Text(s, "%sF╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN", LINE_LEAD, F * 0.001);
}

/* "V_Ed = .. kN ≤ 0.5·V_pl,Rd = .. kN  → kein Einfluss" */
static void _No_Influence(PrintStream* s, double V, double V_pl_Rd)
{
    Print_List_Text(s, "V╬\\Ed╬r = %.1lf kN " G_LE " %.1lf%sV╬\\pl,Rd╬r = %.1lf kN  " G_ARROW "  kein Einfluss", V * 0.001, 0.5,
                    MULTIPLY_SIGN, 0.5 * V_pl_Rd * 0.001);
}

static void _Reduce_Line(PrintStream* s, double V_pl_Rd)
{
    Print_List_Text(s, "V╬\\Ed╬r > %.1lf%sV╬\\pl,Rd╬r = %.1lf kN  " G_ARROW "  Streckgrenze abmindern !\n", 0.5, MULTIPLY_SIGN,
                    0.5 * V_pl_Rd * 0.001);
}

static void _Reduced_Yield_Line(PrintStream* s, double f_y_red)
{
    Print_List_Text(s, "f╬\\y,red╬r = (1-" G_RHO ")%sf╬\\y╬r = %.1lf N/mm²", MULTIPLY_SIGN, f_y_red);
    if (f_y_red < 0.001)
        Print_List_Text(s, " " G_LE " 0 %s╬r", Error_Mark_Markup());
}

/* Flange welds for the force that does not pass by contact; returns the
   resistance after the weld check. */
static double _Check_Welds(const BeamFlangeCompressionRecord* used, PrintStream* s, int detail, double F)
{
    if (s) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail >= DETAIL_FULL) {
            Print_List_Text(s, "╬H");
            Print_List_Text(s, "%s", WELDS_HEADING);
            Print_List_Text(s, " ╬r(%s Verfahren)", "vereinfachtes");
        } else {
            Print_List_Text(s, "%s", WELDS_HEADING);
        }
        Print_List_Text(s, "\n");
    }
    const double indent = Get_Paragraph_Indent();
    if (s && detail >= DETAIL_STANDARD)
        Set_Paragraph_Indent(indent + 0.3);

    if (std::fabs(F) > 0.001) {
        PartialFactors factors;
        Init_Partial_Factors(&factors);
        factors.annex.gamma_M2 = used->gamma_M2;

        WeldConnection c;
        Init_Weld_Connection(&c);
        c.factors = &factors;
        _Flange_Weld(used, &c.weld);
        const int butt = c.weld.weld_type == WELD_BUTT;
        Copy_Steel_Material(&used->material, &c.plate1.material);
        c.plate1.t = used->t_f;
        Copy_Steel_Material(&used->material, &c.plate2.material);
        c.plate2.t = used->t_f;
        c.side = 1;
        c.options = WELD_OPTION_NO_VERDICT;     /* simplified method */
        if (ACTIVE_EDITION == EDITION_2025)
            assert(_Filler_Index_Valid(used->filler_index));     /* the check refuses others */
        c.forces_given = 1;
        c.force_mode = 0;
        c.N_Ed = (used->contact_share - 1.0) * F;    /* compression: negative */

        if (s) {
            Print_List_Text(s, "%sDruckkraft N╬\\c,Ed╬r = %.1lf kN", LINE_LEAD, (1.0 - used->contact_share) * F * 0.001);
            if (used->contact_share > 0.01)
                Print_List_Text(s, " (%.0lf%% Druckkontakt)", used->contact_share * 100.0);
            Print_List_Text(s, "\n");
            if (detail >= DETAIL_FULL) {
                Print_List_Text(s, "%s", LINE_LEAD);
                if (butt)
                    Print_List_Text(s, "durchgeschweißte Stumpfnaht");
                else
                    Print_List_Text(s, "beidseitige Kehlnaht mit a = %.1lf mm", used->a_f);
                Print_List_Text(s, ",  Nahtlänge l╬\\w╬r = %.1lf mm", used->b_f);
                Print_List_Text(s, ",  Flanschwinkel " G_THETA_2 " = %.1lf°", 90.0 - used->alpha_f);
                Print_List_Text(s, "\n");
            }
        }

        Check_Weld_Connection(&c, s, std::max(detail, 1) - 1, 0, "");
        const double U_max = c.U_max;
        if (U_max >= 1.001) {
            F = F / U_max;
            if (s) {
                Print_List_Text(s, "%s " G_ARROW "  F╬\\c,f,Rd╬r / max U = %.2lf kN", LINE_LEAD, F * 0.001);
                if (detail >= DETAIL_STANDARD)
                    Print_List_Text(s, " %s", Warning_Mark_Markup());
                Print_List_Text(s, "\n");
            }
        } else if (U_max < -0.001) {
            /* the weld check failed: the flange force cannot be transferred */
            F = 0.0;
        }
        /* from -0.001 to 1.001 the resistance stays: the weld is not over-
           utilised, or the whole force passes by contact */
    }
    if (s && detail >= DETAIL_STANDARD)
        Set_Paragraph_Indent(indent);
    return F;
}

static int _Compute(BeamFlangeCompressionRecord* used, PrintStream* s, int detail);

/* Computes on the working values of _In_Use; only the results go back into
   the record. */
int Beam_Flange_Compression_Compute(BeamFlangeCompressionRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    BeamFlangeCompressionRecord used;
    Beam_Flange_Compression_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    stored->F_c_fb_Rd = used.F_c_fb_Rd;
    stored->V_pl_Rd = used.V_pl_Rd;
    return result;
}

static int _Compute(BeamFlangeCompressionRecord* used, PrintStream* s, int detail)
{
    used->F_c_fb_Rd = 0.0;
    used->V_pl_Rd = 0.0;
    const double f_y = used->material.f_y;
    double f_y_used = f_y;
    const double V = std::fabs(used->V_Ed);
    const double indent = Get_Paragraph_Indent();

    /* moment-shear interaction, EN 1993-1-1 6.2.8 */
    if (V > 0.001 && used->gamma_M0 > 0.001) {
        const ShearReduction r = _Shear_Reduction(used);
        const double V_pl_Rd = r.V_pl_Rd;
        used->V_pl_Rd = V_pl_Rd;
        const double f = r.f, rho = r.rho, f_y_red = r.f_y_used;
        const int reduce = r.reduce;
        if (s && detail == DETAIL_STANDARD) {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "%s", BENDING_WITH_SHEAR);
            Print_List_Text(s, ":  ");
            if (!reduce) {
                _No_Influence(s, V, V_pl_Rd);
                Print_List_Text(s, "\n");
            } else {
                _Reduce_Line(s, V_pl_Rd);
                _Reduced_Yield_Line(s, f_y_red);
                Print_List_Text(s, "  mit  " G_RHO " = %.3lf", rho);
                Print_List_Text(s, "\n");
            }
        } else if (s && detail >= DETAIL_FULL) {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "╬H");
            Print_List_Text(s, "%s", BENDING_WITH_SHEAR);
            Print_List_Text(s, "\n");
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sV╬\\pl,Rd╬r = A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / " G_GAMMA "╬\\M0╬r = %.1lf kN,  A╬\\v╬r = %.2lf cm²\n",
                            LINE_LEAD, MULTIPLY_SIGN, V_pl_Rd * 0.001, used->A_v * 0.01);
            Print_List_Text(s, "%s", LINE_LEAD);
            if (!reduce) {
                _No_Influence(s, V, V_pl_Rd);
                Print_List_Text(s, " auf die Biegetragfähigkeit !");
                Print_List_Text(s, "\n");
            } else {
                _Reduce_Line(s, V_pl_Rd);
                Print_List_Text(s, "%sf = V╬\\Ed╬r/(%.1lf%sV╬\\pl,Rd╬r) = %.3lf %s 1  mit  V╬\\Ed╬r = %.1lf kN", LINE_LEAD,
                                0.5, MULTIPLY_SIGN, f, Relation_Sign_LE((float)f, 1.0f), V * 0.001);
                Print_List_Text(s, " " G_ARROW "  " G_RHO " = (f-1)² = %.3lf", rho);
                Print_List_Text(s, "\n");
                Print_List_Text(s, "%s", LINE_LEAD);
                _Reduced_Yield_Line(s, f_y_red);
                Print_List_Text(s, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
                Print_List_Text(s, "\n");
            }
            Set_Paragraph_Indent(indent);
        }
        if (reduce) {
            if (f_y_red < 0.001)
                return 1;
            f_y_used = f_y_red;
        }
    }

    /* bending resistance of the section and the flange force */
    const int valid = used->gamma_M0 >= 0.001 && _Valid_Class(used->section_class);
    const double M_c_Rd = valid ? used->W * f_y_used / used->gamma_M0 : 0.0;
    double F = M_c_Rd / (used->h - used->t_f);

    if (s) {
        char red_text[64] = "";
        if (f_y_used < f_y - 0.001)
            snprintf(red_text, sizeof red_text, "%s,red%s", Red_Markup(), Colour_End_Markup());
        if (detail == DETAIL_MINIMAL) {
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "%s", FLANGE_AND_WEB);
            Print_List_Text(s, ":");
            Print_List_Text(s, "\n");
            _Force_Line(s, F);
            Print_List_Text(s, "\n");
        } else if (detail == DETAIL_STANDARD) {
            _Moment_Line(s, used->section_class, red_text, M_c_Rd, used->W);
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "%s", FLANGE_AND_WEB);
            Print_List_Text(s, "\n");
            Set_Paragraph_Indent(indent + 0.3);
            _Force_Line(s, F);
            Print_List_Text(s, "\n");
            Set_Paragraph_Indent(indent);
        } else if (used->gamma_M0 >= 0.001) {
            Print_List_Text(s, "%s╬HBeanspruchung für Querschnittsklasse %d\n", LINE_LEAD, used->section_class);
            Set_Paragraph_Indent(indent + 0.3);
            _Moment_Line(s, used->section_class, red_text, M_c_Rd, used->W);
            Set_Paragraph_Indent(indent);
            Print_List_Text(s, "%s", LINE_LEAD);
            Print_List_Text(s, "╬H");
            Print_List_Text(s, "%s", FLANGE_AND_WEB);
            Print_List_Text(s, "\n");
            Set_Paragraph_Indent(indent + 0.3);
            _Force_Line(s, F);
            Print_List_Text(s, ",  (h - t╬\\f╬r) = %.1lf mm", used->h - used->t_f);
            Print_List_Text(s, "\n");
            Set_Paragraph_Indent(indent);
        }
    }

    /* a γM2 of 0 with the welds asked for is refused by the check */
    if (Weld_Check_Runs(used->welds, used->a_f) && used->gamma_M2 > 0.001)
        F = _Check_Welds(used, s, detail, F);

    used->F_c_fb_Rd = F;
    return Print_Resistance_End(s, F);
}

int Beam_Flange_Compression_Write(FILE* fp, const BeamFlangeCompressionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelMaterial material = rec->material;
    ProfileRecord profile = rec->profile;
    if (fprintf(fp, " %d\n", BEAM_FLANGE_COMPRESSION_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %d\n", rec->section_class) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf\n", rec->V_Ed, rec->gamma_M0, rec->W, rec->alpha_f, rec->h, rec->t_f,
                rec->A_v) < 0)
        return 1;
    if (Write_Steel_Material(fp, &material))
        return 1;
    if (fprintf(fp, " %d", rec->std_factors) < 0 || fprintf(fp, " %d\n", rec->profile_flag) < 0)
        return 1;
    if (Profile_Write(fp, &profile))
        return 1;
    /* the welds and the contact share share one line */
    if (fprintf(fp, " %d %lf %lf %lf", rec->welds, rec->a_f, rec->gamma_M2, rec->b_f) < 0)
        return 1;
    if (fprintf(fp, " %lf", rec->contact_share) < 0 || fprintf(fp, "\n") < 0)
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", rec->filler_given, rec->filler_index, rec->filler_user, rec->f_u_fm) < 0)
        return 1;
    return 0;
}

/* A section class outside 1 to 4 is an input error the check names; the filler row selects from a
   table; the switches are tested as non-zero. */
static constexpr FieldDecl BEAM_FLANGE_COMPRESSION_FIELDS[] = {
    Refused_Value(BEAM_FLANGE_COMPRESSION_SECTION_CLASS, "Querschnittsklasse", FIELD_CHOICE, Since{1}, Range(1, 4),
                BEYOND_INPUT_ERROR),
    Kept_Switch(BEAM_FLANGE_COMPRESSION_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Kept_Switch(BEAM_FLANGE_COMPRESSION_PROFILE, "aus Profil", Since{3}, "aus Profil"),
    Kept_Switch(BEAM_FLANGE_COMPRESSION_WELDS, "Schweißnähte", Since{4}),
    Kept_Switch(BEAM_FLANGE_COMPRESSION_FILLER_GIVEN, "Schweißzusatz angegeben", Since{6}),
    Refused_Value(BEAM_FLANGE_COMPRESSION_FILLER, "Schweißzusatz", FIELD_INDEX, Since{6},
                Range(0, FILLER_METAL_COUNT - 1), BEYOND_READ_ERROR),
    Kept_Switch(BEAM_FLANGE_COMPRESSION_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{6}),
};
extern const BlockDecl BEAM_FLANGE_COMPRESSION_BLOCK;
const BlockDecl BEAM_FLANGE_COMPRESSION_BLOCK = {"Trägerflansch (Druck)", BEAM_FLANGE_COMPRESSION_FIELDS, (int)(sizeof BEAM_FLANGE_COMPRESSION_FIELDS / sizeof BEAM_FLANGE_COMPRESSION_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &BEAM_FLANGE_COMPRESSION_BLOCK, field, value, back);
}

int Beam_Flange_Compression_Read(FILE* fp, BeamFlangeCompressionRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, BEAM_FLANGE_COMPRESSION_BLOCK_VERSION, 0))
        return 1;
    if (v < 1)
        return 0;
    if (Read_Values(fp, "%d", &rec->section_class) != 1
        || _Declared(fp, BEAM_FLANGE_COMPRESSION_SECTION_CLASS, rec->section_class, 0))
        return 1;
    if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf%lf", &rec->V_Ed, &rec->gamma_M0, &rec->W, &rec->alpha_f, &rec->h, &rec->t_f,
               &rec->A_v) != 7)
        return 1;
    if (Read_Steel_Material(fp, &rec->material))
        return 1;
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, BEAM_FLANGE_COMPRESSION_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3) {
        if (Read_Values(fp, "%d", &rec->profile_flag) != 1
            || _Declared(fp, BEAM_FLANGE_COMPRESSION_PROFILE, rec->profile_flag, 0))
            return 1;
        if (Profile_Read(fp, &rec->profile))
            return 1;
    }
    if (v >= 4 && (Read_Values(fp, "%d%lf%lf%lf", &rec->welds, &rec->a_f, &rec->gamma_M2, &rec->b_f) != 4
                   || _Declared(fp, BEAM_FLANGE_COMPRESSION_WELDS, rec->welds, 3)))
        return 1;
    if (v >= 5 && Read_Values(fp, "%lf", &rec->contact_share) != 1)
        return 1;
    if (v >= 6) {
        int given = 0, index = 0, user = 0;
        double f_u_fm = 0.0;
        if (Read_Values(fp, "%d%d%d%lf", &given, &index, &user, &f_u_fm) != 4)
            return 1;
        /* the index selects a filler metal of a table of four */
        if (_Declared(fp, BEAM_FLANGE_COMPRESSION_FILLER_GIVEN, given, 3)
            || _Declared(fp, BEAM_FLANGE_COMPRESSION_FILLER, index, 2)
            || _Declared(fp, BEAM_FLANGE_COMPRESSION_FILLER_OWN, user, 1))
            return 1;
        rec->filler_given = given;
        rec->filler_index = index;
        rec->filler_user = user;
        rec->f_u_fm = f_u_fm;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const BeamFlangeCompressionRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->material, s);
    Profile_Print_Kept_Values(&r->profile, s);
}

/* γM2 divides the welds' strength */
int Beam_Flange_Compression_Reads_Gamma_M2(const BeamFlangeCompressionRecord* used)
{
    return used && Weld_Check_Runs(used->welds, used->a_f);
}

int Beam_Flange_Compression_Lists_Slope(const BeamFlangeCompressionRecord* stored)
{
    /* the weld's angle reads any slope but none: listed as the weld check
       runs (the gate of γM2), where the file stores one */
    return stored && Weld_Check_Runs(stored->welds, stored->a_f) && stored->alpha_f != 0.0;
}

void Beam_Flange_Compression_Print_Input(const BeamFlangeCompressionRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    const double indent = Get_Paragraph_Indent();

    Print_List_Text(s, "%sTräger / Stütze:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (stored->profile_flag) {
        Profile_Print(&stored->profile, s, 1, info, 1);
    } else {
        Print_List_Text(s, "%sProfilhöhe h = %.1lf mm,  ", LINE_LEAD, stored->h);
        Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm,  ", stored->t_f);
        if (stored->welds)
            Print_List_Text(s, "-breite b╬\\f╬r = %.1lf mm,  ", stored->b_f);
        Print_Steel_Material(&stored->material, s, 0, info, "");
    }
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sQuerschnittsklasse %d", LINE_LEAD, stored->section_class);
    Print_List_Text(s, "\n");
    if (!stored->profile_flag) {
        if (stored->section_class < 3)
            Print_List_Text(s, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm" G_CUBE "\n", LINE_LEAD, stored->W * 0.001);
        else if (stored->section_class == 3)
            Print_List_Text(s, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm" G_CUBE "\n", LINE_LEAD, stored->W * 0.001);
        else
            Print_List_Text(s, "%seffektives Widerstandsmoment W╬\\eff╬r = %.3lf cm" G_CUBE "\n", LINE_LEAD, stored->W * 0.001);
    }

    if (std::fabs(stored->V_Ed) > 0.001) {
        Print_List_Text(s, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = %.2lf kN", LINE_LEAD, stored->V_Ed * 0.001);
        if (!stored->profile_flag)
            Print_List_Text(s, ",  Schubfläche A╬\\v╬r = %.1lf mm²", stored->A_v);
        Print_List_Text(s, "\n");
    }

    if (stored->welds) {
        Print_List_Text(s, "%sSchweißnähte:  ", LINE_LEAD);
        /* as computed: a throat within 0.01 of t_f or beyond is a butt weld */
        BeamFlangeCompressionRecord section;
        Beam_Flange_Compression_Section_Shown(stored, &section);
        if (stored->a_f <= section.t_f - 0.01)
            Print_List_Text(s, "Kehlnahtdicke a╬\\f╬r = %.1lf mm", stored->a_f);
        else
            Print_List_Text(s, "durchgeschweißt");
        if (Beam_Flange_Compression_Lists_Slope(stored))
            Print_List_Text(s, ",  Flanschneigung " G_ALPHA "╬\\f╬r = %.1lf°", stored->alpha_f);
        if (stored->contact_share > 0.001)
            Print_List_Text(s, ",  %.0lf%% Spannungsabtrag über Druckkontakt", stored->contact_share * 100.0);
        Print_List_Text(s, "\n");
        if (stored->a_f > 0.01 && ACTIVE_EDITION == EDITION_2025 && stored->filler_given) {
            Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
            if (!stored->filler_user)
                Print_List_Text(s, " %s", Get_Filler_Metal_Name(stored->filler_index));
            if (stored->filler_user || info) {
                Print_List_Text(s, ": ");
                Print_List_Text(s, "Zugfestigkeit");
                Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²",
                                Get_Filler_Metal_Strength(stored->filler_user, stored->filler_index, stored->f_u_fm));
            }
            Print_List_Text(s, "\n");
        }
    }

    /* γM2 where the check reads it */
    BeamFlangeCompressionRecord used;
    Beam_Flange_Compression_In_Use(stored, &used, nullptr);
    const int with_M2 = Beam_Flange_Compression_Reads_Gamma_M2(&used);
    Print_List_Text(s, "%sMaterialsicherheitsbeiwert%s:  " G_GAMMA "╬\\M0╬r = %.2lf", LINE_LEAD, with_M2 ? "e" : "",
                    used.gamma_M0);
    if (with_M2)
        Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", used.gamma_M2);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}

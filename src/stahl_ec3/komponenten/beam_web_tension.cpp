/* Basic component 8: beam web in tension,
   F_t,wb,Rd = b_eff,t,wb t_wb f_y,wb / γM0 (EN 1993-1-8 6.2.6.8), the
   effective width being Σl_eff of the end plate's T-stub. The welds between
   end plate and web, over the same width, may govern. */
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "base/edition.h"
#include "fasteners/weld.h"
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(BeamWebTensionRecord, member))

static const char EFFECTIVE_WIDTH[] = "wirksame Breite";
static const char WIDTH_VALUE[] = " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n";

static int _Filler_Index_Valid(int index)
{
    return index >= 0 && index < FILLER_METAL_COUNT;
}

void Beam_Web_Tension_Init(BeamWebTensionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Material(&rec->material);
    Profile_Init(&rec->profile);
}

void Beam_Web_Tension_Clear(BeamWebTensionRecord* rec)
{
    if (rec)
        rec->F_t_wb_Rd = 0.0;
}

void Beam_Web_Tension_Defaults(BeamWebTensionRecord* rec)
{
    if (!rec)
        return;
    Beam_Web_Tension_Init(rec);
    Set_Default_Steel_Material(&rec->material);
    rec->profile_flag = 1;
    Profile_Default_HE280A(&rec->profile);
    rec->t_wb = 8.0;
    rec->b_eff = 100.0;
    AnnexFactors annex;
    Fill_Annex_Factors(0, &annex);
    rec->gamma_M0 = annex.gamma_M0;
    rec->gamma_M2 = annex.gamma_M2;
}

void Beam_Web_Tension_Copy(const BeamWebTensionRecord* src, BeamWebTensionRecord* dst)
{
    if (!src || !dst)
        return;
    Beam_Web_Tension_Init(dst);
    dst->std_factors = src->std_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->t_wb = src->t_wb;
    dst->b_eff = src->b_eff;
    Copy_Steel_Material(&src->material, &dst->material);
    dst->welds = src->welds;
    dst->a_w = src->a_w;
    dst->gamma_M2 = src->gamma_M2;
    dst->profile_flag = src->profile_flag;
    Profile_Copy(&src->profile, &dst->profile);
    dst->filler_given = src->filler_given;
    dst->filler_index = src->filler_index;
    dst->filler_user = src->filler_user;
    dst->f_u_fm = src->f_u_fm;
}

/* Prepare takes t_wb and the material from the chosen profile while "from
   profile" is on: the file stores them as the profile gives them. With no
   profile chosen the values typed stay, for the way back to typing them. */
void Beam_Web_Tension_Prepare(BeamWebTensionRecord* rec)
{
    if (!rec)
        return;
    if (rec->profile_flag && Profile_Chosen(&rec->profile)) {
        /* the profile's material lines stay as stored: the computation takes
           the strengths of the edition on a copy */
        const SteelMaterial stored = rec->profile.material;
        Profile_Compute(&rec->profile, nullptr, 0, "");
        rec->profile.material = stored;
        rec->t_wb = rec->profile.t_w;
        Follow_Steel_Material(&rec->profile.material, &rec->material);
    }
}

extern const BlockDecl BEAM_WEB_TENSION_BLOCK;

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<BeamWebTensionRecord> BEAM_WEB_TENSION_SWITCHES[] = {
    {BEAM_WEB_TENSION_STD_FACTORS, &BeamWebTensionRecord::std_factors},
    {BEAM_WEB_TENSION_WELDS, &BeamWebTensionRecord::welds},
    {BEAM_WEB_TENSION_PROFILE, &BeamWebTensionRecord::profile_flag},
    {BEAM_WEB_TENSION_FILLER_GIVEN, &BeamWebTensionRecord::filler_given},
    {BEAM_WEB_TENSION_FILLER_OWN, &BeamWebTensionRecord::filler_user},
};

void Beam_Web_Tension_In_Use(const BeamWebTensionRecord* stored, BeamWebTensionRecord* used,
                             BeamWebTensionNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    BeamWebTensionNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&BEAM_WEB_TENSION_BLOCK, BEAM_WEB_TENSION_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* the strengths of the edition's grade for t_wb */
    Check_Steel_Material(&used->material, used->t_wb, nullptr, 0, "");
    /* a throat of the web's thickness is a full-penetration weld */
    n.a_w_cut = Weld_Throat_Beyond_Part(used->a_w, used->t_wb);
    used->a_w = Weld_Throat_In_Use(used->a_w, used->t_wb);
    used->f_u_fm = Get_Filler_Metal_Strength(used->filler_user, used->filler_index, used->f_u_fm);
    if (notes)
        *notes = n;
}

/* γM2 divides the welds' strength */
int Beam_Web_Tension_Reads_Gamma_M2(const BeamWebTensionRecord* used)
{
    return used && used->welds && Weld_Throat_Given(used->a_w);
}

/* the fillet welds' strength divides by β_w of the web's steel (a
   full-penetration weld's does not) */
static int _Reads_Beta_W(const BeamWebTensionRecord* used)
{
    return Beam_Web_Tension_Reads_Gamma_M2(used) && used->a_w <= used->t_wb - 0.001;
}

int Beam_Web_Tension_Check(const BeamWebTensionRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 0;
    BeamWebTensionRecord used;
    BeamWebTensionNotes notes;
    Beam_Web_Tension_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &BEAM_WEB_TENSION_BLOCK, BEAM_WEB_TENSION_SWITCHES, stored);
    if (s && notes.a_w_cut && stored->welds)
        Print_Weld_Throat_In_Use(s, "a", stored->a_w, "t╬\\wb╬r", stored->t_wb);
    int error = 0;
    if (used.profile_flag && !Profile_Chosen(&used.profile))
        return Input_Error(s, msgbox, FIELD(profile) + Profile_Unchosen_Field(&used.profile),
                           "Parameter aus I-Profil ermitteln: ", "kein Profil gewählt");
    error |= Check_Positive_Input(s, msgbox, "Stegdicke", "t╬\\wb╬r", used.t_wb, "mm", FIELD(t_wb));
    /* a negative width passes: it ends in "Widerstand < 0", which the
       page notes under the width (no page field takes one: a file does) */
    if (std::fabs(used.b_eff) < 0.01)
        error |= Check_Positive_Input(s, msgbox, "wirksame Länge", "b╬\\eff,t,wb╬r", used.b_eff, "mm",
                                      FIELD(b_eff));
    else if (used.b_eff < 0.0)
        Input_Error(nullptr, 0, FIELD(b_eff), "wirksame Länge: ",
                    "b╬\\eff,t,wb╬r = %.1lf mm, > 0 erforderlich (sonst Widerstand < 0)", used.b_eff);
    if (Check_Steel_Material(&used.material, used.t_wb, s, msgbox, "Steg: ", FIELD(material)))
        error = 1;
    /* a user steel keeps the β_w of the grade picked before */
    if (_Reads_Beta_W(&used))
        Check_User_Steel_Beta_W(&used.material, used.t_wb, s, msgbox, "Steg: ", FIELD(material));

    /* The form offers neither of these, so no text: the filler index selects
       f_u,FM from a table of four, and the partial factors divide. */
    if (!_Filler_Index_Valid(used.filler_index))
        error |= Check_Choice_Range(s, msgbox, "Schweißzusatz Nr.", used.filler_index, 0, FILLER_METAL_COUNT - 1,
                                    FIELD(filler_index));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    if (Beam_Web_Tension_Reads_Gamma_M2(&used))
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    /* welds to be considered without a throat: no weld resistance bounds
       the web's, so the list says as a condition that the welds are not
       checked, and the page says it under a_w */
    if (stored->welds && !Weld_Throat_Given(stored->a_w)) {
        char a_w[32];
        Input_Condition(s, msgbox, FIELD(a_w), "",
                        "a╬\\w╬r = %s mm: Schweißnähte bei der Zugtragfähigkeit nicht nachgewiesen",
                        Stored_Value_Text(a_w, sizeof a_w, stored->a_w));
    }
    return error;
}

/* The welds between end plate and web over b_eff,t,wb; returns F_t,w,Rd in N. */
static double _Weld_Resistance(const BeamWebTensionRecord* used, PrintStream* s, int detail, double F_t_wb_Rd)
{
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    plate.t = used->t_wb;
    Copy_Steel_Material(&used->material, &plate.material);
    const double f_u_fm = (ACTIVE_EDITION == EDITION_2025 && used->filler_given) ? used->f_u_fm : 0.0;
    PrintStream* ws = detail >= DETAIL_STANDARD ? s : nullptr;

    const int full_penetration = used->a_w > used->t_wb - 0.001;
    double F_t_w_Rd;
    if (full_penetration) {
        const double f_sw_d = Calc_Butt_Weld_Strength(&plate, &plate, f_u_fm, used->gamma_M2, ws, detail);
        F_t_w_Rd = f_sw_d * used->a_w * used->b_eff;
    } else {
        /* fillet welds on both sides of the web */
        const double f_vw_d = Calc_Weld_Shear_Strength(&plate, &plate, f_u_fm, used->gamma_M2, ws, detail);
        F_t_w_Rd = 2.0 * f_vw_d * used->a_w * used->b_eff;
    }
    if (std::fabs(F_t_w_Rd - F_t_wb_Rd) < 0.01)
        F_t_w_Rd = F_t_wb_Rd;

    if (s) {
        Print_List_Text(s, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r", LINE_LEAD);
        if (detail >= DETAIL_STANDARD) {
            if (full_penetration)
                Print_List_Text(s, " = f╬\\sw,d╬r%sa%sb╬\\eff,t╬r", MULTIPLY_SIGN, MULTIPLY_SIGN);
            else
                Print_List_Text(s, " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r", MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN);
        }
        Print_List_Text(s, " = %.2lf kN", F_t_w_Rd * 0.001);
        if (F_t_wb_Rd > F_t_w_Rd) {
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm", used->a_w, used->b_eff);
            Print_List_Text(s, "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = %.2lf kN", LINE_LEAD,
                            F_t_w_Rd * 0.001);
            if (detail >= DETAIL_STANDARD)
                Print_List_Text(s, " %s", Warning_Mark_Markup());
            Print_List_Text(s, "\n");
        } else {
            Print_List_Text(s, "  (" G_GE " %.2lf kN, nicht maßgebend)\n", F_t_wb_Rd * 0.001);
        }
    }
    return F_t_w_Rd;
}

int Beam_Web_Tension_Compute(BeamWebTensionRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    stored->F_t_wb_Rd = 0.0;
    BeamWebTensionRecord used;
    Beam_Web_Tension_In_Use(stored, &used, nullptr);
    const double f_y = used.material.f_y;
    const double indent = Get_Paragraph_Indent();

    if (s && detail == DETAIL_STANDARD) {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "%s", EFFECTIVE_WIDTH);
        Print_List_Text(s, WIDTH_VALUE, used.b_eff);
    } else if (s && detail >= DETAIL_FULL) {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "╬H");
        Print_List_Text(s, "%s", EFFECTIVE_WIDTH);
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung", LINE_LEAD);
        Print_List_Text(s, WIDTH_VALUE, used.b_eff);
        Set_Paragraph_Indent(indent);
    }

    /* the check refuses γM0 below 0.01 */
    double F = used.gamma_M0 > 0.0 ? used.b_eff * used.t_wb * f_y / used.gamma_M0 : 0.0;

    if (s) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, "╬H");
        Print_List_Text(s, "Tragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n");
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / " G_GAMMA "╬\\M0╬r = %.2lf kN", LINE_LEAD,
                        MULTIPLY_SIGN, MULTIPLY_SIGN, F * 0.001);
        if (detail >= DETAIL_FULL)
            Print_List_Text(s, ",  f╬\\y,wb╬r = %.1lf N/mm²", f_y);
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent);
    }

    if (used.welds && Weld_Throat_Given(used.a_w) && used.gamma_M2 > 0.001) {
        const double F_t_w_Rd = _Weld_Resistance(&used, s, detail, F);
        if (F_t_w_Rd < F)
            F = F_t_w_Rd;
    }

    stored->F_t_wb_Rd = F;
    return Print_Resistance_End(s, F);
}

int Beam_Web_Tension_Write(FILE* fp, const BeamWebTensionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelMaterial material = rec->material;
    ProfileRecord profile = rec->profile;
    if (fprintf(fp, " %d\n", BEAM_WEB_TENSION_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf\n", rec->t_wb, rec->b_eff, rec->gamma_M0) < 0)
        return 1;
    if (Write_Steel_Material(fp, &material))
        return 1;
    if (fprintf(fp, " %d %d %lf %lf\n", rec->std_factors, rec->welds, rec->a_w, rec->gamma_M2) < 0)
        return 1;
    if (fprintf(fp, " %d\n", rec->profile_flag) < 0)
        return 1;
    if (Profile_Write(fp, &profile))
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", rec->filler_given, rec->filler_index, rec->filler_user, rec->f_u_fm) < 0)
        return 1;
    return 0;
}

/* The filler row selects from a table; the switches are tested as non-zero. */
static constexpr FieldDecl BEAM_WEB_TENSION_FIELDS[] = {
    Kept_Switch(BEAM_WEB_TENSION_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Kept_Switch(BEAM_WEB_TENSION_WELDS, "Schweißnähte", Since{3}),
    Kept_Switch(BEAM_WEB_TENSION_PROFILE, "aus Profil", Since{4}, "aus Profil"),
    Kept_Switch(BEAM_WEB_TENSION_FILLER_GIVEN, "Schweißzusatz angegeben", Since{5}),
    Refused_Value(BEAM_WEB_TENSION_FILLER, "Schweißzusatz", FIELD_INDEX, Since{5}, Range(0, FILLER_METAL_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(BEAM_WEB_TENSION_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{5}),
};
extern const BlockDecl BEAM_WEB_TENSION_BLOCK;
const BlockDecl BEAM_WEB_TENSION_BLOCK = {"Trägersteg (Zug)", BEAM_WEB_TENSION_FIELDS, (int)(sizeof BEAM_WEB_TENSION_FIELDS / sizeof BEAM_WEB_TENSION_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &BEAM_WEB_TENSION_BLOCK, field, value, back);
}

int Beam_Web_Tension_Read(FILE* fp, BeamWebTensionRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, BEAM_WEB_TENSION_BLOCK_VERSION, 0))
        return 1;
    if (v >= 1) {
        if (Read_Values(fp, "%lf%lf%lf", &rec->t_wb, &rec->b_eff, &rec->gamma_M0) != 3)
            return 1;
        if (Read_Steel_Material(fp, &rec->material))
            return 1;
    }
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, BEAM_WEB_TENSION_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3 && (Read_Values(fp, "%d%lf%lf", &rec->welds, &rec->a_w, &rec->gamma_M2) != 3
                   || _Declared(fp, BEAM_WEB_TENSION_WELDS, rec->welds, 2)))
        return 1;
    if (v >= 4) {
        if (Read_Values(fp, "%d", &rec->profile_flag) != 1
            || _Declared(fp, BEAM_WEB_TENSION_PROFILE, rec->profile_flag, 0))
            return 1;
        if (Profile_Read(fp, &rec->profile))
            return 1;
    }
    if (v >= 5) {
        int given = 0, index = 0, user = 0;
        double f_u_fm = 0.0;
        if (Read_Values(fp, "%d%d%d%lf", &given, &index, &user, &f_u_fm) != 4)
            return 1;
        /* the index selects a filler metal of a table of four */
        if (_Declared(fp, BEAM_WEB_TENSION_FILLER_GIVEN, given, 3) || _Declared(fp, BEAM_WEB_TENSION_FILLER, index, 2)
            || _Declared(fp, BEAM_WEB_TENSION_FILLER_OWN, user, 1))
            return 1;
        rec->filler_given = given;
        rec->filler_index = index;
        rec->filler_user = user;
        rec->f_u_fm = f_u_fm;
    }
    /* older blocks stored the opposite switch ("welds not considered"); a
       block without it turns the value held before the read */
    if (v <= 3)
        rec->welds = !rec->welds;
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const BeamWebTensionRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->material, s);
    Profile_Print_Kept_Values(&r->profile, s);
}

void Beam_Web_Tension_Print_Input(const BeamWebTensionRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    /* β_w of a user steel, where the welds read it */
    BeamWebTensionRecord used;
    Beam_Web_Tension_In_Use(stored, &used, nullptr);
    const int beta_w = _Reads_Beta_W(&used) && used.material.user_values ? MATERIAL_PRINT_BETA_W : 0;
    Print_List_Text(s, "%sTräger:  ", LINE_LEAD);
    if (stored->profile_flag) {
        Profile_Print(&stored->profile, s, 1, info, 1 | beta_w);
    } else {
        Print_List_Text(s, "%sStegdicke t╬\\wb╬r = %.1lf mm,  ", LINE_LEAD, stored->t_wb);
        Print_Steel_Material(&stored->material, s, beta_w, info, "");
    }
    Print_List_Text(s, "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. " G_SUM "l╬\\eff╬r aus Grundkomponente 5)\n",
                    LINE_LEAD, stored->b_eff);

    const int welds = stored->welds && Weld_Throat_Given(stored->a_w);
    if (welds) {
        Print_List_Text(s, "%sSchweißnähte zwischen Stirnblech und Trägersteg ", LINE_LEAD);
        if (stored->t_wb - 0.001 > stored->a_w)
            Print_List_Text(s, " a╬\\w╬r = %.1lf mm", stored->a_w);
        else
            Print_List_Text(s, "durchgeschweißt");
        Print_List_Text(s, "\n");
        if (ACTIVE_EDITION == EDITION_2025 && stored->filler_given) {
            Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
            if (!stored->filler_user)
                Print_List_Text(s, " %s", Get_Filler_Metal_Name(stored->filler_index));
            if (stored->filler_user || info) {
                Print_List_Text(s, ": ");
                Print_List_Text(s, "Zugfestigkeit");
                Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", stored->f_u_fm);
            }
            Print_List_Text(s, "\n");
        }
    } else {
        Print_List_Text(s, "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n", LINE_LEAD);
    }

    /* the factors the check computes with */
    Print_List_Text(s, "%sMaterialsicherheitsbeiwert:  " G_GAMMA "╬\\M0╬r = %.2lf", LINE_LEAD, used.gamma_M0);
    if (welds)
        Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", used.gamma_M2);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}

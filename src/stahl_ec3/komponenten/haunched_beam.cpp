#include "stahl_ec3/komponenten/haunched_beam.h"

#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"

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
#include "kwvlib/strhelp.h"
#include "material/partial_factors.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "profiles/profile_class.h"
#include "stahl_ec3/boltgroup.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/contact_share.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(HaunchedBeamRecord, member))
#define PROFILE_MEMBER(member) ((long)offsetof(ProfileRecord, member))

static double _Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

/* t_f,v/sin α_v: the length of the haunch flange cut parallel to the beam
   flange, the stiff bearing on the beam web; 0 for a flat haunch. */
static double _Bearing_Length(const HaunchedBeamRecord* rec)
{
    const double sin_a = std::sin(_Radians(rec->alpha_v));
    return sin_a != 0.0 ? rec->t_f_v / sin_a : 0.0;
}

/* ---- record operations ------------------------------------------------- */

void Haunched_Beam_Init(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Material(&rec->material);
    Profile_Init(&rec->beam);
    rec->beam.source = SOURCE_MANAGER;
    Init_Steel_Plate(&rec->stiffener_plate);
    Profile_Init(&rec->haunch);
    rec->haunch.source = SOURCE_MANAGER;
}

/* F_c,v,Rd is cleared as well: a record never shows the result of an
   earlier run as its own. */
void Haunched_Beam_Clear(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    rec->F_c_f_Rd = 0.0;
    rec->F_c_w_Rd = 0.0;
    rec->F_c_v_Rd = 0.0;
}

void Haunched_Beam_Defaults(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    Haunched_Beam_Init(rec);
    Set_Default_Steel_Material(&rec->material);
    rec->beam_junction = 1;
    rec->column_junction = 1;
    rec->section_class = 1;
    rec->haunch_from_profile = 1;

    ProfileRecord* h = &rec->haunch;
    Profile_Init(h);
    h->source = SOURCE_MANAGER;
    h->type = PROFILE_HALF_I;
    ProfileNameSlot slot;
    h->new_manager = Profile_Manager_Available(&slot);
    Set_Profile_Name(&slot, "½ HE300A");
    Fill_Profile_From_Manager(&slot, h);
    Trim_Blanks(h->name);
    Set_Default_Steel_Material(&h->material);
    Profile_Compute(h, nullptr, 0, "");

    rec->beam_from_profile = 1;
    rec->alpha_v = 20.0;
    rec->L_v = 1200.0;
    Profile_Default_HE280A(&rec->beam);
    /* the table's strength of the first filler metal, as the page shows it */
    rec->f_u_fm = Get_Filler_Metal_Strength(0, rec->filler_index, rec->f_u_fm);
    Haunched_Beam_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M1 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M1, &AnnexFactors::gamma_M1);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
}

void Haunched_Beam_Copy(const HaunchedBeamRecord* src, HaunchedBeamRecord* dst)
{
    if (!dst)
        return;
    Haunched_Beam_Init(dst);
    if (!src)
        return;
    HaunchedBeamRecord fresh = *dst;
    *dst = *src;
    dst->material = fresh.material;
    dst->beam = fresh.beam;
    dst->stiffener_plate = fresh.stiffener_plate;
    dst->haunch = fresh.haunch;
    Copy_Steel_Material(&src->material, &dst->material);
    Profile_Copy(&src->beam, &dst->beam);
    Copy_Steel_Plate(&src->stiffener_plate, &dst->stiffener_plate);
    Profile_Copy(&src->haunch, &dst->haunch);
}

/* Fillet radius of a rolled section, else the leg √2·a of its weld. */
static double _Web_Corner(const ProfileRecord* p, int top)
{
    if (p->rolled)
        return top ? p->r_o : p->r_u;
    return std::sqrt(2.0) * (top ? p->a_o : p->a_u);
}

/* While "from profile" is on, the dimensions of beam and haunch are those of
   the chosen profile: the block stores them beside the profile, and this is
   where they are taken from it (the beam's lower flange, the haunch's upper
   one). With no profile chosen there is nothing to take them from: the
   values the record holds stay, for the way back to typing them, and the
   check says that no profile is chosen. */
static void _Dimensions_From_Profiles(HaunchedBeamRecord* rec)
{
    if (rec->beam_from_profile && Profile_Chosen(&rec->beam)) {
        ProfileRecord* p = &rec->beam;
        Profile_Compute(p, nullptr, 0, "");
        rec->h_b = p->h;
        rec->t_w_b = p->t_w;
        rec->t_f_b = p->t_fu;
        rec->b_f_b = p->b_fu;
        rec->s_b = _Web_Corner(p, 0);
    }
    if (rec->haunch_from_profile && Profile_Chosen(&rec->haunch)) {
        ProfileRecord* p = &rec->haunch;
        Profile_Compute(p, nullptr, 0, "");
        rec->t_w_v = p->t_w;
        rec->t_f_v = p->t_fo;
        rec->b_f_v = p->b_fo;
        rec->s_v = _Web_Corner(p, 1);
    }
}

/* The documented derivation of the record: the dimensions of a chosen beam
   or haunch profile. The annex's partial factors under the standard-factors
   switch are working values (Haunched_Beam_In_Use). */
void Haunched_Beam_Prepare(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    _Dimensions_From_Profiles(rec);
}

/* ---- working values ---------------------------------------------------- */

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<HaunchedBeamRecord> HAUNCHED_BEAM_SWITCHES[] = {
    {HAUNCHED_BEAM_COLUMN_JUNCTION, &HaunchedBeamRecord::column_junction},
    {HAUNCHED_BEAM_HAUNCH_END, &HaunchedBeamRecord::beam_junction},
    {HAUNCHED_BEAM_STD_FACTORS, &HaunchedBeamRecord::std_factors},
    {HAUNCHED_BEAM_STIFFENERS, &HaunchedBeamRecord::stiffener},
    {HAUNCHED_BEAM_BEAM_PROFILE, &HaunchedBeamRecord::beam_from_profile},
    {HAUNCHED_BEAM_WELDS, &HaunchedBeamRecord::welds},
    {HAUNCHED_BEAM_HAUNCH_PROFILE, &HaunchedBeamRecord::haunch_from_profile},
    {HAUNCHED_BEAM_FILLER_GIVEN, &HaunchedBeamRecord::filler_given},
    {HAUNCHED_BEAM_FILLER_OWN, &HaunchedBeamRecord::filler_user},
};

/* The values Check and Compute work with: a copy of the record with the
   dimensions of the chosen profiles, α_v positive, V_Ed,v dropped where the
   edition or the German rules take no interaction, a_f at most t_f,v (a
   full-penetration butt weld), the stiffener within the web, the contact
   share within its bounds and f_u,FM of the chosen filler. */
void Haunched_Beam_In_Use(const HaunchedBeamRecord* stored, HaunchedBeamRecord* used, HaunchedBeamNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    HaunchedBeamNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M1 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M1, &AnnexFactors::gamma_M1);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    _Dimensions_From_Profiles(used);
    Check_Steel_Material(&used->material, 0.0, nullptr, 0, "");
    const int na_de = Get_NAD_NA_DE_Flag();
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    if (used->alpha_v < 0.0) {
        used->alpha_v = -used->alpha_v;
        n.alpha_negative = 1;
    }
    if (used->column_junction) {
        if (std::fabs(used->V_Ed_v) > 0.0 && (na_de || e2025)) {
            n.V_dropped = na_de ? 2 : 1;
            used->V_Ed_v = 0.0;
        }
        n.a_f_clamped = Weld_Throat_Beyond_Part(used->a_f, used->t_f_v);
        used->a_f = Weld_Throat_In_Use(used->a_f, used->t_f_v);
    }
    if (used->beam_junction && used->stiffener) {
        SteelPlate* st = &used->stiffener_plate;
        /* the cope is a distance like any other: not given, the stiffeners
           clear the root by 1.5 s_b; their length here and the web's check
           at the junction take this one */
        n.c_st_not_given = !Distance_Given(stored->c_st);
        used->c_st = n.c_st_not_given ? 1.5 * used->s_b : stored->c_st;
        const double c = used->c_st;
        const double v = used->h_b - 2.0 * used->t_f_b;
        const double cut = std::fmax(used->s_b, c);
        if (st->l > v - 0.001) {
            n.stiffener_l = st->l > v + 0.001 ? 1 : 0;
            st->l = v;
        } else if (st->l > v - cut) {
            n.stiffener_l = 2;
            st->l = v - cut;
        }
        const double outstand = (used->b_f_b - used->t_w_b) / 2.0;
        if (st->b < 0.01 || st->b > outstand) {
            n.stiffener_b = st->b < 0.01 ? 1 : 2;
            st->b = outstand;
        }
        Check_Steel_Material(&st->material, st->t, nullptr, 0, "");
    }
    used->contact = Contact_Share_In_Use(stored->contact);
    n.contact_clamped = used->contact != stored->contact;
    if (used->filler_index >= 0 && used->filler_index < FILLER_METAL_COUNT && !used->filler_user)
        used->f_u_fm = Get_Filler_Metal_Strength(0, used->filler_index, used->f_u_fm);
    if (notes)
        *notes = n;
}

/* The lines that say what was computed with where it is not what the
   record holds. */
static void _Working_Value_Lines(PrintStream* s, const HaunchedBeamRecord* stored, const HaunchedBeamRecord* used,
                                 const HaunchedBeamNotes* n)
{
    if (!s)
        return;
    if (n->alpha_negative)
        /* the angle is at most 0.01° below zero here: three decimals show it */
        Print_Working_Value(s, G_ALPHA "╬\\v╬r = %.3lf" G_DEGREE, G_ALPHA "╬\\v╬r = %.3lf" G_DEGREE, stored->alpha_v,
                            used->alpha_v);
    if (n->V_dropped == 1)
        Print_List_Text(s, "%sV╬\\Ed,v╬r wird in dieser Ausgabe nicht angesetzt\n", LINE_LEAD);
    else if (n->V_dropped == 2)
        Print_List_Text(s, "%sV╬\\Ed,v╬r wird nach NA-DE nicht angesetzt\n", LINE_LEAD);
    if (n->a_f_clamped && stored->welds)
        Print_Weld_Throat_In_Use(s, "a╬\\f╬r", stored->a_f, "t╬\\f,v╬r", used->t_f_v);
    if (n->contact_clamped && stored->welds)
        Print_Contact_Share_In_Use(s, stored->contact, used->contact);
    const SteelPlate* st = &stored->stiffener_plate;
    const SteelPlate* st_used = &used->stiffener_plate;
    if (n->stiffener_b == 1)
        Print_Working_Value(s, "Steifenbreite nicht angegeben", "b╬\\st╬r = (b╬\\f,b╬r-t╬\\w,b╬r)/2 = %.1lf mm", st_used->b);
    else if (n->stiffener_b == 2)
        Print_Working_Value(s, "b╬\\st╬r = %.1lf mm > (b╬\\f,b╬r-t╬\\w,b╬r)/2 = %.1lf mm", "b╬\\st╬r = %.1lf mm", st->b,
                            st_used->b, st_used->b);
    if (n->c_st_not_given) {
        char text[32];
        Print_Working_Value(s, "Stegsteifen: c╬\\st╬r = %s mm", "c╬\\st╬r = 1.5%ss╬\\b╬r = %.1lf mm",
                            Stored_Value_Text(text, sizeof text, stored->c_st), MULTIPLY_SIGN, used->c_st);
    }
    if (n->stiffener_l)
        Print_Working_Value(s, "l╬\\st╬r = %.1lf mm", "l╬\\st╬r = %.1lf mm", st->l, st_used->l);
}

/* ---- input check ------------------------------------------------------- */

/* Where the page notes a dimension of the haunch or the beam: under its
   own field where it is typed; taken from the chosen profile (member: its
   place in the profile record), under the profile's field of it on the
   parametrised road and under the profile's name on the manager's (a
   profile not chosen is refused as such, its dimensions are not read). */
static long _Profile_Dimension_Field(const ProfileRecord* p, long profile, long member)
{
    if (Declared_In_Use(&PROFILE_BLOCK, PROFILE_SOURCE_FIELD, p->source) == SOURCE_MANAGER)
        return profile + (long)offsetof(ProfileRecord, name);
    return profile + member;
}

static long _Haunch_Field(const HaunchedBeamRecord* used, long own, long member)
{
    return used->haunch_from_profile ? _Profile_Dimension_Field(&used->haunch, FIELD(haunch), member) : own;
}

static long _Beam_Field(const HaunchedBeamRecord* used, long own, long member)
{
    return used->beam_from_profile ? _Profile_Dimension_Field(&used->beam, FIELD(beam), member) : own;
}

/* "Parameter aus ...-Profil ermitteln" (from_profile) while the profile p
   (at field in the record) is not chosen: refused, the note where its road
   lacks its choice (the road, the class or the name). 1 when refused. */
static int _Profile_Not_Chosen(PrintStream* s, int msgbox, int from_profile, const ProfileRecord* p, long field,
                               const char* lead)
{
    if (!from_profile || Profile_Chosen(p))
        return 0;
    return Input_Error(s, msgbox, field + Profile_Unchosen_Field(p), lead, "kein Profil gewählt");
}

/* Where the page notes a haunch's size against the beam's: under the
   haunch's own field where it is typed, else under the beam's, else where
   the page shows the haunch's profile, whose dimensions they are. */
static long _Pair_Field(const HaunchedBeamRecord* used, long haunch, long beam, long member)
{
    if (!used->haunch_from_profile || used->beam_from_profile)
        return _Haunch_Field(used, haunch, member);
    return beam;
}

/* The conditions of EN 1993-1-8 6.2.6.7 for haunches: a missed one is
   said and noted under its field, a met one written at detail != 0. The
   haunch's web, flange and width not below the beam's, the angle between
   the flanges at most 45°. */
static void _Haunch_Conditions(const HaunchedBeamRecord* used, PrintStream* s, int detail, int msgbox)
{
    struct Pair {
        const char* format;
        double haunch, beam;
        long field;
    };
    const Pair PAIRS[] = {
        {"Stegblechdicke der Voute t╬\\wv╬r = %.1lf mm %s Trägerstegdicke t╬\\wb╬r = %.1lf mm", used->t_w_v,
         used->t_w_b, _Pair_Field(used, FIELD(t_w_v), FIELD(t_w_b), PROFILE_MEMBER(t_w))},
        {"Flanschdicke der Voute t╬\\fv╬r = %.1lf mm %s Trägerflanschdicke t╬\\fb╬r = %.1lf mm", used->t_f_v,
         used->t_f_b, _Pair_Field(used, FIELD(t_f_v), FIELD(t_f_b), PROFILE_MEMBER(t_fo))},
        {"Flanschbreite der Voute b╬\\fv╬r = %.1lf mm %s Trägerflanschbreite b╬\\fb╬r = %.1lf mm", used->b_f_v,
         used->b_f_b, _Pair_Field(used, FIELD(b_f_v), FIELD(b_f_b), PROFILE_MEMBER(b_fo))},
    };
    for (const Pair& p : PAIRS)
        Input_Rule(s, msgbox, p.field, "", INPUT_CONDITION, p.haunch < p.beam - 0.001, detail != 0, p.format,
                   p.haunch, Relation_Sign_LE((float)p.haunch, (float)p.beam), p.beam);
    const double alpha = used->alpha_v;
    const char* angle = ACTIVE_EDITION == EDITION_2025
                            ? G_DELTA G_ALPHA " = " G_ALPHA "╬\\v╬r-" G_ALPHA "╬\\b╬r"
                            : G_ALPHA "╬\\v╬r";
    Input_Rule(s, msgbox, FIELD(alpha_v), "", INPUT_CONDITION, alpha > 45.01, detail != 0,
               "Winkel zwischen Voutenflansch und Trägerflansch %s = %.1lf" G_DEGREE " %s 45" G_DEGREE, angle, alpha,
               Relation_Sign_LE((float)alpha, 45.0f));
}

/* The throat rules of the weld haunch - column (EN 1993-1-8 4.5.2, the
   annex's least throat), which the computation says at its weld check: for
   the page the check notes them under a_f, with no line of its own. The
   record keeps the throat as a_f, not in a weld record: the notes of the
   weld record's throat are placed on a_f. */
static void _Note_Weld_Throat(const HaunchedBeamRecord* used)
{
    if (!(Weld_Check_Runs(used->welds, used->a_f) && used->gamma_M2 > 0.001))
        return;
    WeldRecord w;
    Init_Weld_Record(&w);
    Set_Weld_Record_Defaults(&w);
    const int butt = used->a_f >= used->t_f_v - 0.001;
    w.a = used->a_f;
    w.angle = used->alpha_v;
    w.weld_type = butt ? WELD_BUTT : WELD_FILLET;
    w.full_penetration = butt;
    const WeldGeometryFields fields = {FIELD(a_f) - (long)offsetof(WeldRecord, a), NO_FIELD, NO_FIELD};
    const PendingNoticeKept notice;     /* the list's notice is the weld check's */
    Check_Weld_Geometry(&w, used->t_f_v, used->t_f_v, 1, 0, nullptr, 0, "", 0, &fields);
}

/* Class 4 chosen for the section at the column: the junction is computed
   with the plastic or elastic modulus of the section of beam and haunch,
   and class 4 has neither. One text for the list's line, which the
   computation writes in place of the junction's, and for the page's note
   under the class, which the check makes. 1 when refused. */
static int _Class_Four_At_Column(const HaunchedBeamRecord* used, PrintStream* s)
{
    if (!used->column_junction || used->section_class != 4)
        return 0;
    return Input_Error(s, 0, FIELD(section_class), "",
                       "Querschnittsklasse des Voutenflanschs %d am Anschnitt Voute-Stütze nicht zulässig, nur 1 bis 3",
                       used->section_class);
}

/* Inputs each field allows that leave the computation no resistance: a
   haunch flange whose outstand buckles (class 4, the computation needs at
   most 3), class 4 at the column junction, and there a haunch flange
   t_f,v / cos α_v as thick as the section h_b + L_v tan α_v is high (no
   lever arm). The computation writes their lines; for the page the check
   notes the field that decides, with no line of its own. */
static void _Note_No_Resistance(const HaunchedBeamRecord* used)
{
    const int k = Classify_Plate(PART_OUTSTAND, (used->b_f_v - used->t_w_v - 2.0 * used->s_v) / 2.0, used->t_f_v,
                                 &used->material, 0.0, 0.0, nullptr, 0);
    if (k >= 4)
        Input_Error(nullptr, 0, _Haunch_Field(used, FIELD(b_f_v), PROFILE_MEMBER(b_fo)),
                    "Voutenflansch beulgefährdet: ",
                    "b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm: Querschnittsklasse %d, höchstens 3", used->b_f_v,
                    used->t_f_v, k);
    if (!used->column_junction)
        return;
    _Class_Four_At_Column(used, nullptr);
    const double alpha = _Radians(used->alpha_v);
    const double h = used->h_b + used->L_v * std::tan(alpha);
    if (h - used->t_f_v / std::cos(alpha) < 0.01)
        Input_Error(nullptr, 0, _Haunch_Field(used, FIELD(t_f_v), PROFILE_MEMBER(t_fo)), "Flanschdicke der Voute: ",
                    "t╬\\f,v╬r = %.1lf mm, höchstens %.1lf mm (Hebelarm > 0)", used->t_f_v,
                    std::floor((h - 0.01) * std::cos(alpha) * 10.0) / 10.0);
}

static void _Note_Junction_Web(const HaunchedBeamRecord* used);

int Haunched_Beam_Check(const HaunchedBeamRecord* stored, PrintStream* s, int detail, int msgbox)
{
    if (!stored)
        return 0;
    int error = 0;
    HaunchedBeamRecord used;
    HaunchedBeamNotes notes;
    Haunched_Beam_In_Use(stored, &used, &notes);
    Print_Declared_Switches_In_Use(s, &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_SWITCHES, stored);

    if (Check_Steel_Material(&used.material, 0.0, s, msgbox, "Voute: ", FIELD(material)))
        error = 1;
    /* the dimensions taken from a profile that is not chosen would be
       values the user did not choose: the part is refused as such */
    const int haunch_unchosen = _Profile_Not_Chosen(s, msgbox, used.haunch_from_profile, &used.haunch, FIELD(haunch),
                                                    "Voute: Parameter aus T-Profil ermitteln: ");
    const int beam_unchosen = _Profile_Not_Chosen(s, msgbox, used.beam_from_profile, &used.beam, FIELD(beam),
                                                  "Träger: Parameter aus I-Profil ermitteln: ");
    error |= haunch_unchosen | beam_unchosen;
    /* each input the resistance is measured with, named with its value */
    if (!haunch_unchosen) {
        error |= Check_Positive_Input(s, msgbox, "Stegdicke der Voute", "t╬\\w,v╬r", used.t_w_v, "mm",
                                      _Haunch_Field(&used, FIELD(t_w_v), PROFILE_MEMBER(t_w)));
        error |= Check_Positive_Input(s, msgbox, "Flanschbreite der Voute", "b╬\\f,v╬r", used.b_f_v, "mm",
                                      _Haunch_Field(&used, FIELD(b_f_v), PROFILE_MEMBER(b_fo)));
        error |= Check_Positive_Input(s, msgbox, "Flanschdicke der Voute", "t╬\\f,v╬r", used.t_f_v, "mm",
                                      _Haunch_Field(&used, FIELD(t_f_v), PROFILE_MEMBER(t_fo)));
    }
    if (!beam_unchosen) {
        error |= Check_Positive_Input(s, msgbox, "Stegdicke des Trägers", "t╬\\w,b╬r", used.t_w_b, "mm",
                                      _Beam_Field(&used, FIELD(t_w_b), PROFILE_MEMBER(t_w)));
        error |= Check_Positive_Input(s, msgbox, "Flanschbreite des Trägers", "b╬\\f,b╬r", used.b_f_b, "mm",
                                      _Beam_Field(&used, FIELD(b_f_b), PROFILE_MEMBER(b_fu)));
    }
    error |= Check_Positive_Input(s, msgbox, "Länge der Voute", "L╬\\v╬r", used.L_v, "mm", FIELD(L_v));
    /* the haunch widens the beam: below zero there is no haunch, and its
       flange turns away from the beam flange by less than a right angle.
       One range for both ends (a file may store any angle; the page and
       the batch run refuse it here alike); no more than 0.01° below zero
       is computed with its size, as the working values say. */
    if (!(stored->alpha_v >= -0.01 && stored->alpha_v < HAUNCH_ANGLE_LIMIT)) {
        /* an angle just below zero with the digits that show it below */
        const int digits = stored->alpha_v < 0.0 && stored->alpha_v > -0.05 ? 3 : 1;
        error |= Input_Error(s, msgbox, FIELD(alpha_v), "Neigungswinkel der Voute ",
                             G_ALPHA "╬\\v╬r = %.*lf" G_DEGREE ", zulässig 0" G_DEGREE " " G_LE " " G_ALPHA "╬\\v╬r < 90" G_DEGREE,
                             digits, stored->alpha_v);
    }

    /* the junction at the column is computed as component 7 with this
       class, under the German rules too (elastic for class 3): a class it
       does not know is named here, not left to end the computation */
    if (used.column_junction &&
        Check_Declared_Choice(s, msgbox, &HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_SECTION_CLASS, "",
                              "Querschnittsklasse des Voutenflanschs", used.section_class, FIELD(section_class)))
        error = 1;

    if (used.beam_junction) {
        if (!beam_unchosen) {
            error |= Check_Positive_Input(s, msgbox, "Flanschdicke des Trägers", "t╬\\f,b╬r", used.t_f_b, "mm",
                                          _Beam_Field(&used, FIELD(t_f_b), PROFILE_MEMBER(t_fu)));
            error |= Check_Positive_Input(s, msgbox, "Höhe des Trägers", "h╬\\b╬r", used.h_b, "mm",
                                          _Beam_Field(&used, FIELD(h_b), PROFILE_MEMBER(h)));
        }
        if (used.stiffener &&
            Check_Steel_Plate(&used.stiffener_plate, s, msgbox, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL,
                              "Trägersteifen: ", FIELD(stiffener_plate)))
            error = 1;
        /* the beam's web is computed with the steel of its profile, at the
           web's thickness: refused here, where its note has a place */
        if (used.beam_from_profile && !beam_unchosen) {
            SteelMaterial beam = used.beam.material;
            if (Check_Steel_Material(&beam, used.beam.t_w, s, msgbox, "Träger: ",
                                     FIELD(beam) + (long)offsetof(ProfileRecord, material)))
                error = 1;
        }
    }

    /* the filler index selects a row of the filler tables */
    error |= Check_Choice_Range(s, msgbox, "Schweißzusatz", used.filler_index, 0, FILLER_METAL_COUNT - 1,
                                FIELD(filler_index));

    /* a user factor of 0 would divide by zero, or skip the weld check */
    if (used.column_junction || used.beam_junction)
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                      FIELD(gamma_M0));
    if (used.beam_junction)
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M1╬r", used.gamma_M1,
                                      FIELD(gamma_M1));
    /* welds to be checked without a throat: no weld resistance bounds the
       haunch's, which the list and the page say */
    Check_Weld_Check_Runs(s, msgbox, used.welds, "a╬\\f╬r", used.a_f, "Schweißnähte zwischen Voute und Stütze",
                          FIELD(a_f));
    if (Haunched_Beam_Reads_Gamma_M2(&used))
        error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                      FIELD(gamma_M2));
    if (error)
        return 1;
    _Note_No_Resistance(&used);
    if (used.beam_junction)
        _Note_Junction_Web(&used);
    _Note_Weld_Throat(&used);

    if (s)
        _Working_Value_Lines(s, stored, &used, &notes);
    _Haunch_Conditions(&used, s, detail, msgbox);
    if (s && detail != 0)
        Add_Paragraph_Space(0.3);
    return 0;
}

/* ---- resistance -------------------------------------------------------- */

static void _Part_Heading(PrintStream* s, int detail, const char* text, int component)
{
    if (detail == 0)
        Print_List_Text(s, "%s%s:╬r ╬S(%s %d: %s)╬r\n", LINE_LEAD, text, "Gk", component, Component_Title_Of(component, 1));
    else
        Print_List_Text(s, "%s╬H%s:╬r ╬S(%s %d: %s)╬r\n", LINE_LEAD, text, "Grundkomponente", component,
                        Component_Title_Of(component, 1));
}

/* Junction at the column face: component 7 on the symmetric I-section of
   beam and haunch, the haunch flange cut parallel to the beam flange.
   Gives 0 when the part succeeds. */
static int _Column_Junction(HaunchedBeamRecord* used, PrintStream* s, int detail)
{
    const int na_de = Get_NAD_NA_DE_Flag();
    const double alpha = _Radians(used->alpha_v);
    const double h = used->h_b + used->L_v * std::tan(alpha);
    const double t_fv = used->t_f_v / std::cos(alpha);
    const int c = used->section_class;
    const double indent = Get_Paragraph_Indent();
    const char* d = MULTIPLY_SIGN;

    if (s) {
        _Part_Heading(s, detail, "Anschluss Voute-Stütze", 7);
        if (detail > 0) {
            Set_Paragraph_Indent(indent + 0.3);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n", LINE_LEAD);
        }
    }
    if (_Class_Four_At_Column(used, s)) {
        if (s) {
            Set_Paragraph_Indent(indent);
            if (detail >= DETAIL_FULL)
                Add_Paragraph_Space(0.3);
        }
        return 1;
    }

    ProfileRecord P;
    Profile_Init(&P);
    P.source = SOURCE_PARAMETRIC;
    P.type = PROFILE_I;
    P.rolled = 0;
    P.h = h;
    P.t_w = std::fmin(used->t_w_b, used->t_w_v);
    P.b_fo = P.b_fu = used->b_f_v;
    P.t_fo = P.t_fu = t_fv;
    P.a_o = P.a_u = used->s_v / std::sqrt(2.0);         /* s_v is a leg length */
    Copy_Steel_Material(&used->material, &P.material);
    Profile_Compute(&P, nullptr, 0, "");

    if (s && detail > 0) {
        Print_List_Text(s, "%s", LINE_LEAD);
        Print_List_Text(s, "Höhe des Trägers einschließlich Voute h = ");
        Print_List_Text(s, "h╬\\b╬r+h╬\\v╬r");
        Print_List_Text(s, " = %.1lf mm\n", h);
        if (detail >= DETAIL_FULL) {
            Print_List_Text(s, "%sFlansch-, Stegdicken ", LINE_LEAD);
            Print_List_Text(s, "t╬\\f,b╬r = %.1lf mm,  ", used->t_f_b);
            Print_List_Text(s, "t╬\\f,v╬r/cos(" G_ALPHA "╬\\v╬r) = %.1lf mm", t_fv);
            Print_List_Text(s, ",  t╬\\w╬r = %.1lf mm\n", P.t_w);
            Print_List_Text(s, "\n");
            Print_List_Text(s, "%sAnnahme symmetrisches I-Profil: t╬\\f,v╬r = %.1lf mm, b╬\\f,v╬r = %.1lf mm\n", LINE_LEAD,
                            t_fv, used->b_f_v);
        }
    }

    /* section modulus and shear area by the class of the section */
    double W = 0.0, A_v = 0.0;
    if (c == 3) {
        W = P.I_y / (h - P.z_s);
        A_v = P.A_vz;
    } else if (na_de) {
        /* German rules: the flanges alone, at most 42·t_f·ε wide */
        const double eps = Compute_Epsilon(P.material.f_y, 0.0, nullptr);
        const double b_max = 42.0 * t_fv * eps;
        const double b = std::fmin(used->b_f_v, b_max);
        W = b * t_fv * (h - t_fv);
        P.t_w = 0.0;
        A_v = 0.0;
        if (s && detail > 0) {
            Print_List_Text(s, "%sTragfähigkeit nur des Flanschs (%sohne Steg, plastisch: Q-Klasse %d)\n", LINE_LEAD,
                            ACTIVE_EDITION == EDITION_2010 ? "NA-DE: " : "", c);
            Print_List_Text(s, "%sFlanschbreite der Voute b╬\\f,v╬r = %.1lf mm  %s  max b╬\\f,v╬r", LINE_LEAD, used->b_f_v,
                            Relation_Sign_LE((float)used->b_f_v, (float)b_max));
            if (detail == DETAIL_STANDARD) {
                Print_List_Text(s, " = %.1lf mm", b_max);
            } else {
                Print_List_Text(s, " = 42%st╬\\f,v╬r%s" G_EPS, d, d);
                Print_List_Text(s, " = %.1lf mm", b_max);
                Print_List_Text(s, "  (" G_EPS " = %.2lf)", eps);
            }
            if (used->b_f_v > b_max + 0.01)
                Print_List_Text(s, "  " G_ARROW "  b╬\\f,v╬r = %.1lf mm", b_max);
            else
                Print_List_Text(s, "  %s", Condition_Ok_Markup());
            Print_List_Text(s, "\n");
        }
    } else if (ACTIVE_EDITION == EDITION_2010) {
        /* plastic with the web; above 600 mm the web adds at most 20 % */
        Enable_Plastic_Moduli(1);
        Profile_Compute(&P, nullptr, 0, "");
        A_v = P.A_vz;
        if (h > 600.001) {
            P.t_w *= 0.2;
            Profile_Compute(&P, nullptr, 0, "");
        }
        W = P.W_pl_y;
        Enable_Plastic_Moduli(0);
    } else {
        W = used->b_f_v * t_fv * (h - t_fv);
        P.t_w = 0.0;
        A_v = 0.0;
        if (s && detail > 0)
            Print_List_Text(s, "%sTragfähigkeit nur der Flansche (ohne Steg, plastisch: Q-Klasse %d)\n", LINE_LEAD, c);
    }
    if (s && detail >= DETAIL_FULL) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (c != 3) {
            Print_List_Text(s, "plastisches Widerstandsmoment W╬\\pl,v╬r");
            if (P.t_w == 0.0)
                Print_List_Text(s, " = b╬\\f,v╬r%st╬\\f,v╬r%s(h-t╬\\f,v╬r)", d, d);
            Print_List_Text(s, " = %.3lf cm" G_CUBE, W * 0.001);
        } else {
            Print_List_Text(s, "elastisches Widerstandsmoment W╬\\el,v╬r = %.3lf cm" G_CUBE, W * 0.001);
        }
        Print_List_Text(s, "\n");
        if (std::fabs(used->V_Ed_v) > 0.1 && A_v > 0.001)
            Print_List_Text(s, "%sSchubfläche A╬\\v,v╬r = %.2lf mm²\n", LINE_LEAD, A_v);
    }

    BeamFlangeCompressionRecord b;
    Beam_Flange_Compression_Init(&b);
    b.std_factors = 0;
    b.gamma_M0 = used->gamma_M0;
    b.section_class = c;
    b.profile_flag = 0;
    b.h = h;
    b.t_f = t_fv;
    b.W = W;
    b.A_v = A_v;
    Copy_Steel_Material(&used->material, &b.material);
    b.V_Ed = P.t_w > 0.001 ? used->V_Ed_v : 0.0;
    b.welds = 0;
    if (ACTIVE_EDITION == EDITION_2025) {
        b.filler_given = used->filler_given;
        b.filler_index = used->filler_index;
        b.filler_user = used->filler_user;
        b.f_u_fm = used->f_u_fm;
    }
    int failed = 1;
    if (Beam_Flange_Compression_Check(&b, s, 0, 0) == 0)
        failed = Beam_Flange_Compression_Compute(&b, s, detail) != 0;
    if (!failed) {
        used->F_c_f_Rd = b.F_c_fb_Rd / std::cos(alpha);
        if (s && detail > 0) {
            Set_Paragraph_Indent(Get_Paragraph_Indent() + 0.3);
            Print_List_Text(s, "%sbezogen auf den Voutenflansch F╬\\c,f,Rd╬r/cos(" G_ALPHA "╬\\v╬r) = %.2lf kN\n", LINE_LEAD,
                            used->F_c_f_Rd * 0.001);
            Set_Paragraph_Indent(Get_Paragraph_Indent() - 0.3);
        }
    }
    if (s) {
        Set_Paragraph_Indent(indent);
        if (detail >= DETAIL_FULL)
            Add_Paragraph_Space(0.3);
    }
    return failed;
}

/* The beam web at the junction with the beam's lower flange as component
   2 computes it, the haunch flange bearing over s_s = t_f,v/sin α_v;
   prepared. Gives the shear area of a typed beam (its line), -1 for one
   from its profile. */
static double _Junction_Web(const HaunchedBeamRecord* used, ColumnWebCompressionRecord* web)
{
    ColumnWebCompressionRecord& w = *web;
    double A_vz = -1.0;
    Column_Web_Compression_Init(&w);
    w.std_factors = 0;
    w.gamma_M0 = used->gamma_M0;
    w.gamma_M1 = used->gamma_M1;
    w.gamma_M2 = used->gamma_M2;
    w.connection = CWC_WELDED_BEAM;
    w.haunch_mode = 1;
    w.t_fb = _Bearing_Length(used);
    w.beta = 1.0;
    w.sigma_com_Ed = used->sigma_com_Ed;
    w.n_plates = 0;
    w.stiffener = used->stiffener;
    Copy_Steel_Plate(&used->stiffener_plate, &w.stiffeners);
    w.d_st = used->L_v;
    w.c_st = used->c_st;                    /* the cope computed with, said above */
    if (ACTIVE_EDITION == EDITION_2025) {
        w.filler_given = used->filler_given;
        w.filler_index = used->filler_index;
        w.filler_user = used->filler_user;
        w.f_u_fm = used->f_u_fm;
    }
    if (used->beam_from_profile) {
        Profile_Copy(&used->beam, &w.profile);
        w.profile_flag = 1;
    } else {
        ProfileRecord P;
        Profile_Init(&P);
        P.source = SOURCE_PARAMETRIC;
        P.type = PROFILE_I;
        P.rolled = 1;
        P.h = used->h_b;
        P.t_w = used->t_w_b;
        P.b_fo = P.b_fu = used->b_f_b;
        P.t_fo = P.t_fu = used->t_f_b;
        P.r_o = P.r_u = used->s_b;
        Copy_Steel_Material(&used->material, &P.material);
        Profile_Compute(&P, nullptr, 0, "");
        w.profile_flag = 0;
        w.d_c = P.d_w;
        w.t_wc = P.t_w;
        w.A_vc = P.A_vz;
        w.t_fc = P.t_fu;
        w.s_c = _Web_Corner(&P, 0);
        Copy_Steel_Material(&used->material, &w.material);
        A_vz = P.A_vz;
    }
    /* the family order: Prepare takes the beam's values from its profile */
    Column_Web_Compression_Prepare(&w);
    return A_vz;
}

/* The beam web's refusals and its longitudinal stress beyond 1.7 f_y,
   which the junction's computation writes: for the page the check notes
   them, the web's depth under the beam's height and flange, its shear
   area under the beam's web (a field holds one refusal), with no line of
   its own. */
static void _Note_Junction_Web(const HaunchedBeamRecord* used)
{
    ColumnWebCompressionRecord w;
    _Junction_Web(used, &w);
    const long h = _Beam_Field(used, FIELD(h_b), PROFILE_MEMBER(h));
    const DerivedWebFields fields = {{h, _Beam_Field(used, FIELD(t_f_b), PROFILE_MEMBER(t_fu))},
                                     {_Beam_Field(used, FIELD(t_w_b), PROFILE_MEMBER(t_w)), NO_FIELD},
                                     FIELD(sigma_com_Ed)};
    Column_Web_Compression_Note_Derived_Web(&w, &fields);
}

/* Junction with the beam's lower flange: component 2 on the beam web.
   Gives 0 on success. */
static int _Beam_Junction(HaunchedBeamRecord* used, PrintStream* s, int detail)
{
    const double indent = Get_Paragraph_Indent();
    if (s) {
        _Part_Heading(s, detail, "Anschluss Voute-Träger", 2);
        if (detail > 0)
            Set_Paragraph_Indent(indent + 0.3);
    }

    ColumnWebCompressionRecord w;
    const double A_vz = _Junction_Web(used, &w);
    if (A_vz >= 0.0 && s && detail > 0)
        Print_List_Text(s, "%sSchubfläche A╬\\v,b╬r = %.2lf mm²\n", LINE_LEAD, A_vz);
    /* the computation runs after the check, as its failure shows in the
       resistance (a flat haunch bears over no length at all) */
    Column_Web_Compression_Check(&w, s, 0, 0);
    const int failed = Column_Web_Compression_Compute(&w, s, detail) != 0;
    if (!failed) {
        used->F_c_w_Rd = w.F_c_wc_Rd;
        if (s && detail > 0) {
            const double sin_a = std::sin(_Radians(used->alpha_v));
            Print_List_Text(s, "%sbezogen auf den Voutenflansch F╬\\c,w,Rd╬r", LINE_LEAD);
            Print_List_Text(s, "/sin(%s)", G_ALPHA "╬\\v╬r");
            Print_List_Text(s, " = %.2lf kN\n", sin_a != 0.0 ? used->F_c_w_Rd / sin_a * 0.001 : 0.0);
        }
    }
    if (s) {
        Set_Paragraph_Indent(indent);
        if (detail >= DETAIL_FULL)
            Add_Paragraph_Space(0.3);
    }
    return failed;
}

/* Welds of the haunch flange at the column, simplified method: the force
   that contact does not pass. An over-utilised weld lowers F_c,v,Rd to the
   force the weld just carries. */
static int _Weld_Check(HaunchedBeamRecord* used, PrintStream* s, int detail)
{
    const double indent = Get_Paragraph_Indent();
    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;
    WeldConnection c;
    Init_Weld_Connection(&c);
    c.factors = &factors;
    Set_Weld_Record_Defaults(&c.weld);
    c.has_filler_plate = 0;
    c.forces_given = 1;
    c.force_mode = 0;
    c.summary = 1;
    c.side = 1;
    c.options = 0;                          /* simplified method */

    if (s) {
        if (detail == 0) {
            Print_List_Text(s, "%s%s\n", LINE_LEAD, "Kontrolle der Schweißnähte Voute-Stütze");
        } else if (detail == DETAIL_STANDARD) {
            Print_List_Text(s, "%s╬H%s\n", LINE_LEAD, "Kontrolle der Schweißnähte Voute-Stütze");
            Set_Paragraph_Indent(indent + 0.3);
        } else {
            Add_Paragraph_Space(0.3);
            Print_List_Text(s, "%s╬H%s ╬r(%s Verfahren)\n", LINE_LEAD, "Kontrolle der Schweißnähte Voute-Stütze",
                            "vereinfachtes");
            Set_Paragraph_Indent(indent + 0.3);
        }
    }
    if (std::fabs(used->F_c_v_Rd) <= 0.001) {
        if (s)
            Set_Paragraph_Indent(indent);
        return 1;
    }

    Copy_Steel_Material(&used->material, &c.plate1.material);
    Copy_Steel_Material(&used->material, &c.plate2.material);
    c.plate1.t = c.plate2.t = used->t_f_v;
    const double l_w = used->b_f_v - used->t_w_v / 2.0 - used->s_v;
    const int butt = used->a_f >= used->t_f_v - 0.001;
    c.weld.a = used->a_f;
    c.weld.l_w = l_w;
    c.weld.angle = used->alpha_v;
    c.weld.weld_type = butt ? WELD_BUTT : WELD_FILLET;
    c.weld.full_penetration = butt;
    if (ACTIVE_EDITION == EDITION_2025) {
        c.weld.filler_given = used->filler_given;
        c.weld.filler_index = used->filler_index;
        c.weld.filler_user = used->filler_user;
        c.weld.f_u_fm = used->f_u_fm;
    }
    c.N_Ed = (used->contact - 1.0) * used->F_c_v_Rd;       /* compression: negative */

    if (s) {
        Print_List_Text(s, "%sDruckkraft N╬\\v,Ed╬r = %.1lf kN", LINE_LEAD, -c.N_Ed * 0.001);
        if (used->contact > 0.01)
            Print_List_Text(s, " (%.0lf%% Druckkontakt)", used->contact * 100.0);
        Print_List_Text(s, "\n");
        if (detail >= DETAIL_FULL) {
            Print_List_Text(s, "%s", LINE_LEAD);
            if (butt)
                Print_List_Text(s, "durchgeschweißte Stumpfnaht");
            else
                Print_List_Text(s, "beidseitige Kehlnaht mit a = %.1lf mm", used->a_f);
            Print_List_Text(s, ",  Nahtlänge l╬\\w╬r = %.1lf mm", l_w);
            Print_List_Text(s, ",  Voutenwinkel " G_THETA_2 " = %.1lf" G_DEGREE, used->alpha_v);
            Print_List_Text(s, "\n");
        }
    }
    c.options |= WELD_OPTION_NO_VERDICT;
    Check_Weld_Connection(&c, s, (detail > 1 ? detail : 1) - 1, 0, "");

    const double U = c.U_max;
    int result = 0;
    if (U < 0.0 || U >= 1.001) {
        used->F_c_v_Rd /= U;
        if (s) {
            Print_List_Text(s, "%s " G_ARROW "  F╬\\c,v,Rd╬r / max U = %.2lf kN", LINE_LEAD, used->F_c_v_Rd * 0.001);
            if (detail > 0)
                Print_List_Text(s, " %s", Warning_Mark_Markup());
            Print_List_Text(s, "\n");
        }
        /* a failed weld check leaves a negative resistance: no success */
        if (U < 0.0)
            result = Print_Resistance_End(s, used->F_c_v_Rd);
    }
    if (s)
        Set_Paragraph_Indent(indent);
    return result;
}

static int _Compute(HaunchedBeamRecord* used, PrintStream* s, int detail);

/* Computes on the working values of _In_Use; only the results go back into
   the record. */
int Haunched_Beam_Compute(HaunchedBeamRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    HaunchedBeamRecord used;
    Haunched_Beam_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    stored->F_c_f_Rd = used.F_c_f_Rd;
    stored->F_c_w_Rd = used.F_c_w_Rd;
    stored->F_c_v_Rd = used.F_c_v_Rd;
    return result;
}

static int _Compute(HaunchedBeamRecord* used, PrintStream* s, int detail)
{
    assert(used->filler_index >= 0 && used->filler_index < FILLER_METAL_COUNT);    /* Haunched_Beam_Check refuses others */
    used->F_c_f_Rd = 0.0;
    used->F_c_w_Rd = 0.0;
    used->F_c_v_Rd = 0.0;
    const double alpha = _Radians(used->alpha_v);
    const double sin_a = std::sin(alpha);
    const double indent = Get_Paragraph_Indent();

    /* the outstand of the haunch flange must not buckle */
    const int k = Classify_Plate(PART_OUTSTAND, (used->b_f_v - used->t_w_v - 2.0 * used->s_v) / 2.0, used->t_f_v,
                                 &used->material, 0.0, 0.0, nullptr, 0);
    if (s) {
        if (detail == 0)
            Print_List_Text(s, "%sQuerschnittsklasse des Voutenflanschs ", LINE_LEAD);
        else
            Print_List_Text(s, "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  ", LINE_LEAD);
        Print_List_Text(s, "%d %s %d", k, Relation_Sign_LE((float)k, 3.0f), 3);
        Print_List_Text(s, "  %s\n", k >= 4 ? Not_Ok_Markup() : Condition_Ok_Markup());
    }
    if (k >= 4)
        return 1;
    if (s && detail >= DETAIL_FULL && (used->column_junction || used->beam_junction))
        Add_Paragraph_Space(0.3);

    int failed = 0;
    if (used->column_junction) {
        failed = _Column_Junction(used, s, detail);
        if (failed && !s && !used->beam_junction)
            return 1;
    }
    if (used->beam_junction && _Beam_Junction(used, s, detail))
        failed = 1;
    if (failed)
        return 1;

    double F = 0.0;
    if (used->column_junction && used->beam_junction)
        F = std::fmin(used->F_c_f_Rd, sin_a != 0.0 ? used->F_c_w_Rd / sin_a : 0.0);
    else if (used->column_junction)
        F = used->F_c_f_Rd;
    else if (used->beam_junction)
        F = sin_a != 0.0 ? used->F_c_w_Rd / sin_a : 0.0;
    if (F > 1e9)
        F = 0.0;
    used->F_c_v_Rd = F;

    if (s) {
        if (detail == 0) {
            Print_List_Text(s, "%s%s%s", LINE_LEAD, "Gesamttragfähigkeit╬r", " eines gevouteten Trägers mit Druckbeanspruchung\n");
        } else {
            Print_List_Text(s, "%s╬H%s%s", LINE_LEAD, "Gesamttragfähigkeit╬r",
                            " eines gevouteten Trägers mit Druckbeanspruchung\n");
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%s", LINE_LEAD);
            if (detail >= DETAIL_FULL)
                Print_List_Text(s, "bezogen auf den Voutenflansch ");
            Print_List_Text(s, "F╬\\c,v,Rd╬r = ");
            if (used->column_junction && used->beam_junction) {
                Print_List_Text(s, "min(");
                Print_List_Text(s, "F╬\\c,f,Rd╬r");
                Print_List_Text(s, ",");
                Print_List_Text(s, "F╬\\c,w,Rd╬r/sin(%s)", G_ALPHA "╬\\v╬r");
                Print_List_Text(s, ")");
            } else if (used->column_junction) {
                Print_List_Text(s, "F╬\\c,f,Rd╬r");
            } else if (used->beam_junction) {
                Print_List_Text(s, "F╬\\c,w,Rd╬r/sin(%s)", G_ALPHA "╬\\v╬r");
            }
            Print_List_Text(s, " = %.2lf kN\n", F * 0.001);
            Set_Paragraph_Indent(indent);
        }
    }

    /* a γM2 of 0 with the welds asked for is refused by the check */
    if (!(Weld_Check_Runs(used->welds, used->a_f) && used->gamma_M2 > 0.001))
        return 0;
    return _Weld_Check(used, s, detail);
}

/* ---- file block -------------------------------------------------------- */

int Haunched_Beam_Write(FILE* fp, const HaunchedBeamRecord* rec)
{
    if (!fp || !rec)
        return 1;
    HaunchedBeamRecord r = *rec;        /* the sub-writers take non-const records */
    if (fprintf(fp, " %d\n", HAUNCHED_BEAM_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf\n", r.t_w_v, r.t_f_v, r.b_f_v, r.alpha_v) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %d %lf %lf\n", r.t_w_b, r.t_f_b, r.b_f_b, r.section_class, r.gamma_M0, r.gamma_M1) < 0)
        return 1;
    if (Write_Steel_Material(fp, &r.material))
        return 1;
    if (fprintf(fp, " %d %lf %lf %lf %lf %lf\n", r.column_junction, r.L_v, r.s_v, r.V_Ed_v, 0.0, 0.0) < 0)
        return 1;
    if (fprintf(fp, " %d %lf %lf %lf %lf %lf\n", r.beam_junction, r.sigma_com_Ed, 0.0, r.h_b, r.c_st, r.s_b) < 0)
        return 1;
    if (fprintf(fp, " %d", r.std_factors) < 0 || fprintf(fp, " %d\n", r.stiffener) < 0)
        return 1;
    if (Write_Steel_Plate(fp, &r.stiffener_plate))
        return 1;
    if (fprintf(fp, " %d\n", r.beam_from_profile) < 0 || Profile_Write(fp, &r.beam))
        return 1;
    if (fprintf(fp, " %d", r.welds) < 0 ||
        fprintf(fp, " %lf %lf %lf %d\n", r.a_f, r.gamma_M2, r.contact, r.haunch_from_profile) < 0)
        return 1;
    if (Profile_Write(fp, &r.haunch))
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", r.filler_given, r.filler_index, r.filler_user, r.f_u_fm) < 0)
        return 1;
    return 0;
}

/* A section class outside 1 to 4 is an input error the check names at the column; the filler row
   selects from a table; the switches are tested as non-zero. */
static constexpr FieldDecl HAUNCHED_BEAM_FIELDS[] = {
    Refused_Value(HAUNCHED_BEAM_SECTION_CLASS, "Querschnittsklasse", FIELD_CHOICE, Since{1}, Range(1, 4),
                BEYOND_INPUT_ERROR),
    Kept_Switch(HAUNCHED_BEAM_COLUMN_JUNCTION, "Anschnitt an der Stütze", Since{1}),
    Kept_Switch(HAUNCHED_BEAM_HAUNCH_END, "Voutenende am Träger", Since{1}),
    Kept_Switch(HAUNCHED_BEAM_STD_FACTORS, "Standardbeiwerte", Since{3}),
    Kept_Switch(HAUNCHED_BEAM_STIFFENERS, "Trägersteifen", Since{4}),
    Kept_Switch(HAUNCHED_BEAM_BEAM_PROFILE, "Träger aus Profil", Since{5}, "aus Profil"),
    Kept_Switch(HAUNCHED_BEAM_WELDS, "Schweißnähte", Since{6}),
    Kept_Switch(HAUNCHED_BEAM_HAUNCH_PROFILE, "Voute aus Profil", Since{7}, "aus Profil"),
    Kept_Switch(HAUNCHED_BEAM_FILLER_GIVEN, "Schweißzusatz angegeben", Since{8}),
    Refused_Value(HAUNCHED_BEAM_FILLER, "Schweißzusatz", FIELD_INDEX, Since{8}, Range(0, FILLER_METAL_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(HAUNCHED_BEAM_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{8}),
};
extern const BlockDecl HAUNCHED_BEAM_BLOCK;
const BlockDecl HAUNCHED_BEAM_BLOCK = {"Voute", HAUNCHED_BEAM_FIELDS, (int)(sizeof HAUNCHED_BEAM_FIELDS / sizeof HAUNCHED_BEAM_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &HAUNCHED_BEAM_BLOCK, field, value, back);
}

int Haunched_Beam_Read(FILE* fp, HaunchedBeamRecord* rec)
{
    int v = 0;
    double reserved[3];
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, HAUNCHED_BEAM_BLOCK_VERSION, 0))
        return 1;
    if (v >= 1) {
        if (Read_Values(fp, "%lf%lf%lf%lf", &rec->t_w_v, &rec->t_f_v, &rec->b_f_v, &rec->alpha_v) != 4)
            return 1;
        if (Read_Values(fp, "%lf%lf%lf%d%lf", &rec->t_w_b, &rec->t_f_b, &rec->b_f_b, &rec->section_class,
                   &rec->gamma_M0) != 5
            || _Declared(fp, HAUNCHED_BEAM_SECTION_CLASS, rec->section_class, 1))
            return 1;
        if (v >= 2 && Read_Values(fp, "%lf", &rec->gamma_M1) != 1)
            return 1;
        if (Read_Steel_Material(fp, &rec->material))
            return 1;
        if (Read_Values(fp, "%d%lf%lf%lf%lf%lf", &rec->column_junction, &rec->L_v, &rec->s_v, &rec->V_Ed_v, &reserved[0],
                   &reserved[1]) != 6
            || _Declared(fp, HAUNCHED_BEAM_COLUMN_JUNCTION, rec->column_junction, 5))
            return 1;
        if (Read_Values(fp, "%d%lf%lf%lf%lf%lf", &rec->beam_junction, &rec->sigma_com_Ed, &reserved[2], &rec->h_b,
                   &rec->c_st, &rec->s_b) != 6
            || _Declared(fp, HAUNCHED_BEAM_HAUNCH_END, rec->beam_junction, 5))
            return 1;
    }
    if (v >= 3 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, HAUNCHED_BEAM_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 4) {
        if (Read_Values(fp, "%d", &rec->stiffener) != 1 || _Declared(fp, HAUNCHED_BEAM_STIFFENERS, rec->stiffener, 0)
            || Read_Steel_Plate(fp, &rec->stiffener_plate))
            return 1;
    }
    if (v >= 5) {
        if (Read_Values(fp, "%d", &rec->beam_from_profile) != 1
            || _Declared(fp, HAUNCHED_BEAM_BEAM_PROFILE, rec->beam_from_profile, 0) || Profile_Read(fp, &rec->beam))
            return 1;
    }
    if (v >= 6 && (Read_Values(fp, "%d", &rec->welds) != 1 || _Declared(fp, HAUNCHED_BEAM_WELDS, rec->welds, 0)))
        return 1;
    if (v >= 7) {
        if (Read_Values(fp, "%lf%lf%lf%d", &rec->a_f, &rec->gamma_M2, &rec->contact, &rec->haunch_from_profile) != 4
            || _Declared(fp, HAUNCHED_BEAM_HAUNCH_PROFILE, rec->haunch_from_profile, 0))
            return 1;
        if (Profile_Read(fp, &rec->haunch))
            return 1;
    }
    if (v >= 8) {
        if (Read_Values(fp, "%d%d%d%lf", &rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_fm) != 4)
            return 1;
        if (_Declared(fp, HAUNCHED_BEAM_FILLER_GIVEN, rec->filler_given, 3)
            || _Declared(fp, HAUNCHED_BEAM_FILLER, rec->filler_index, 2)
            || _Declared(fp, HAUNCHED_BEAM_FILLER_OWN, rec->filler_user, 1))
            return 1;
    }
    /* older blocks stored the weld throat at the haunch web: make it a leg */
    if (v <= 6)
        rec->s_v *= std::sqrt(2.0);
    /* a negative inclination stays as stored: the check refuses it, or
       computes with its size and says so */
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const HaunchedBeamRecord* r, PrintStream* s)
{
    Print_Steel_Material_Kept_Values(&r->material, s);
    Print_Steel_Material_Kept_Values(&r->stiffener_plate.material, s);
    Profile_Print_Kept_Values(&r->beam, s);
    Profile_Print_Kept_Values(&r->haunch, s);
}

/* ---- input protocol ---------------------------------------------------- */

/* γM2 divides the welds' strength */
int Haunched_Beam_Reads_Gamma_M2(const HaunchedBeamRecord* used)
{
    return used && Weld_Check_Runs(used->welds, used->a_f);
}

void Haunched_Beam_Print_Input(const HaunchedBeamRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    const double indent = Get_Paragraph_Indent();
    const char* d = MULTIPLY_SIGN;

    Print_List_Text(s, "%sMaterial:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_Steel_Material(&stored->material, s, 4, info, "");
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sTräger:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (stored->beam_from_profile) {
        Profile_Print(&stored->beam, s, 1, info, 0);
    } else {
        Print_List_Text(s, "%sHöhe h╬\\b╬r = %.1lf mm,  ", LINE_LEAD, stored->h_b);
        Print_List_Text(s, "Stegdicke t╬\\w,b╬r = %.1lf mm,  ", stored->t_w_b);
        Print_List_Text(s, "Flanschdicke t╬\\f,b╬r = %.1lf mm,  ", stored->t_f_b);
        Print_List_Text(s, "Flanschbreite b╬\\f,b╬r = %.1lf mm\n", stored->b_f_b);
        if (stored->beam_junction) {
            Print_List_Text(s, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Trägersteg s╬\\b╬r = %.1lf mm\n",
                            LINE_LEAD, stored->s_b);
            if (ACTIVE_EDITION == EDITION_2010)
                Print_List_Text(s,
                                "%sSteghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - 2%s(t╬\\f,b╬r+s╬\\b╬r) = %.1lf mm\n",
                                LINE_LEAD, d, stored->h_b - 2.0 * (stored->t_f_b + stored->s_b));
        }
    }
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sVoute:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (stored->haunch_from_profile) {
        Profile_Print(&stored->haunch, s, 1, info, 0);
    } else {
        Print_List_Text(s, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  ", LINE_LEAD, stored->t_w_v);
        Print_List_Text(s, "Flanschdicke t╬\\f,v╬r = %.1lf mm,  ", stored->t_f_v);
        Print_List_Text(s, "Flanschbreite b╬\\f,v╬r = %.1lf mm\n", stored->b_f_v);
        Print_List_Text(s, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Voutensteg s╬\\v╬r = %.1lf mm\n",
                        LINE_LEAD, stored->s_v);
    }
    Print_List_Text(s, "%sLänge, Neigungswinkel L╬\\v╬r = %.1lf mm,  ", LINE_LEAD, stored->L_v);
    Print_List_Text(s, G_ALPHA "╬\\v╬r = %.1lf" G_DEGREE, stored->alpha_v);
    if (std::fabs(stored->alpha_v) > 0.01) {
        Print_List_Text(s, "  " G_ARROW "  ");
        Print_List_Text(s, "h╬\\v╬r = L╬\\v╬r%stan(" G_ALPHA "╬\\v╬r)", d);
        Print_List_Text(s, " = %.2lf mm", stored->L_v * std::tan(_Radians(stored->alpha_v)));
    }
    Print_List_Text(s, "\n");
    if (stored->beam_junction) {
        Print_List_Text(s, "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s╬\\s╬r = t╬\\f,v╬r/sin(%s) = %.2lf mm",
                        LINE_LEAD, G_ALPHA "╬\\v╬r", _Bearing_Length(stored));
        Print_List_Text(s, "\n");
    }
    Set_Paragraph_Indent(indent);

    if (stored->column_junction) {
        Print_List_Text(s, "%sAnschnitt Voute-Stütze:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_List_Text(s, "%sQuerschnittsklasse des Voutenflanschs %d", LINE_LEAD, stored->section_class);
        Print_List_Text(s, "\n");
        if (std::fabs(stored->V_Ed_v) > 0.1) {
            Print_List_Text(s, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed,v╬r = %.2lf kN", LINE_LEAD,
                            stored->V_Ed_v * 0.001);
            Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(indent);
    }

    if (stored->beam_junction) {
        Print_List_Text(s, "%sAnschnitt Voute-Träger:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        if (std::fabs(stored->sigma_com_Ed) > 0.1)
            Print_List_Text(s, "%smaximale Längsdruckspannung im Trägersteg " G_SIGMA "╬\\com,Ed╬r = %.1lf N/mm²\n",
                            LINE_LEAD, stored->sigma_com_Ed);
        if (stored->stiffener) {
            /* the width computed with: no width or one beyond the outstand
               takes (b_f,b - t_w,b)/2, said by the check's line */
            HaunchedBeamRecord used;
            Haunched_Beam_In_Use(stored, &used, nullptr);
            SteelPlate copy = stored->stiffener_plate;
            copy.b = used.stiffener_plate.b;
            if (copy.l < 0.01)
                copy.l = stored->h_b - 2.0 * stored->t_f_b;
            const double l = stored->stiffener_plate.l;
            Print_List_Text(s, "%sVerstärkung des Trägerstegs durch Stegsteifen%s:\n", LINE_LEAD,
                            l < 0.1 ? " (zwischenliegend)" : "");
            Set_Paragraph_Indent(indent + 0.6);
            Print_Steel_Plate(&copy, s, l > 0.1 ? 0x71 : 0x61, info, "st");
            /* a cope not given is said by the check with the one it is computed as */
            if (Distance_Given(stored->c_st)) {
                char text[32];
                Print_List_Text(s, "%sAussparung an den Steifen c╬\\st╬r = %s mm\n", LINE_LEAD,
                                Stored_Value_Text(text, sizeof text, stored->c_st));
            }
            Set_Paragraph_Indent(indent + 0.3);
        }
        Set_Paragraph_Indent(indent);
    }

    if (stored->welds && stored->a_f > 0.01) {
        Print_List_Text(s, "%sSchweißnähte zwischen Voute und Stütze:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        if (stored->a_f < stored->t_f_v - 0.001)
            Print_List_Text(s, "%sNahtdicke a╬\\f╬r = %.1lf mm", LINE_LEAD, stored->a_f);
        else
            Print_List_Text(s, "%sdurchgeschweißte Stumpfnaht", LINE_LEAD);
        if (stored->contact > 0.001)
            Print_List_Text(s, ",  %.0lf%% Spannungsabtrag über Druckkontakt", stored->contact * 100.0);
        Print_List_Text(s, "\n");
        if (ACTIVE_EDITION == EDITION_2025 && stored->filler_given) {
            Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
            if (!stored->filler_user && stored->filler_index >= 0 && stored->filler_index < FILLER_METAL_COUNT)
                Print_List_Text(s, " %s", FILLER_METAL_NAMES[stored->filler_index]);
            if (stored->filler_user || info) {
                Print_List_Text(s, ": ");
                Print_List_Text(s, "Zugfestigkeit");
                Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", stored->f_u_fm);
            }
            Print_List_Text(s, "\n");
        }
        Set_Paragraph_Indent(indent);
    }

    HaunchedBeamRecord used;            /* the factors the check computes with */
    Haunched_Beam_In_Use(stored, &used, nullptr);
    Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M1╬r = %.2lf", LINE_LEAD,
                    used.gamma_M0, used.gamma_M1);
    /* γM2 where the check reads it */
    if (Haunched_Beam_Reads_Gamma_M2(&used))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M2╬r = %.2lf", used.gamma_M2);
    Print_List_Text(s, "%s", stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}

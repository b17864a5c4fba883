#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "base/edition.h"
#include "base/run_mode.h"
#include "fasteners/bolt_spacing.h"
#include "fasteners/fastconn.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "profiles/profile.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(PlateBearingRecord, member))

void Plate_Bearing_Init(PlateBearingRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Fastener_Record(&rec->fastener);
    Init_Steel_Plate(&rec->plate);
    rec->n_s1 = 1;
    rec->n_s2 = 2;
    rec->single_lap = 1;
    rec->m = 1;
    rec->block_tearing = 1;
    Profile_Init(&rec->angle);
    rec->leg = 1;
    rec->long_joint = 1;
}

void Plate_Bearing_Clear(PlateBearingRecord* rec)
{
    if (rec)
        rec->F_b_Rd = 0.0;
}

void Plate_Bearing_Defaults(PlateBearingRecord* rec)
{
    if (!rec)
        return;
    Plate_Bearing_Init(rec);
    Set_Fastener_Record_Defaults(&rec->fastener);
    rec->plate.t = 20.0;
    Set_Default_Steel_Material(&rec->plate.material);
    rec->n_s1 = 2;
    rec->n_s2 = 2;
    rec->e1 = 40.0;
    rec->e2 = 30.0;
    rec->p1 = 120.0;
    rec->p2 = 80.0;
    Profile_Default_L120x10(&rec->angle);
    Plate_Bearing_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
}

void Plate_Bearing_Copy(const PlateBearingRecord* src, PlateBearingRecord* dst)
{
    if (!src || !dst)
        return;
    Plate_Bearing_Init(dst);
    PlateBearingRecord fresh = *dst;
    *dst = *src;
    dst->fastener = fresh.fastener;
    dst->plate = fresh.plate;
    dst->angle = fresh.angle;
    Copy_Fastener_Record(&src->fastener, &dst->fastener);
    Copy_Steel_Plate(&src->plate, &dst->plate);
    Profile_Copy(&src->angle, &dst->angle);
}

/* While the angle is not chosen its material follows the plate's, so that
   an angle, once chosen, starts as the plate: a derivation the file stores
   on purpose, taken here and never in the check. */
void Plate_Bearing_Prepare(PlateBearingRecord* rec)
{
    if (!rec)
        return;
    if (!rec->angle_flag)
        Follow_Steel_Material(&rec->plate.material, &rec->angle.material);
}

int Plate_Bearing_Angle_In_Use(const PlateBearingRecord* rec)
{
    return rec && rec->angle_flag && ACTIVE_EDITION == EDITION_2025;
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<PlateBearingRecord> PLATE_BEARING_SWITCHES[] = {
    {PLATE_BEARING_STD_FACTORS, &PlateBearingRecord::std_factors},
    {PLATE_BEARING_SINGLE_LAP, &PlateBearingRecord::single_lap},
    {PLATE_BEARING_DEFORMATION_LIMIT, &PlateBearingRecord::limit_deformation},
    {PLATE_BEARING_BLOCK_TEARING, &PlateBearingRecord::block_tearing},
    {PLATE_BEARING_ANGLE, &PlateBearingRecord::angle_flag},
    {PLATE_BEARING_LEG, &PlateBearingRecord::leg},
    {PLATE_BEARING_LONG_JOINT, &PlateBearingRecord::long_joint},
};

/* The working copy with everything the check and the computation derive:
   the fastener for the edition (what its derivation says in notes), the
   angle's section values and its leg as the plate (2025), the plate's
   material values for its thickness and the length of the joint. Writes
   nothing. */
static void _Derive(const PlateBearingRecord* stored, PlateBearingRecord* used, PlateBearingNotes* notes)
{
    Plate_Bearing_Copy(stored, used);
    Declared_Switches_In_Use(&PLATE_BEARING_BLOCK, PLATE_BEARING_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    Fastener_Record_In_Use(&stored->fastener, &used->fastener, &notes->fastener);
    used->L_j = stored->n_s1 > 2 ? (stored->n_s1 - 1) * stored->p1 : 0.0;
    /* one row (one bolt a row) with a spacing stored: the distance to a
       neighbouring bolt of a larger pattern, which the bearing reads as it
       reads every given spacing (alpha_b from p1, the 2010 k1 from p2) and
       which a stored file relied on; the counts decide the rest */
    notes->p1_neighbour = used->n_s1 == 1 && Distance_Given(stored->p1);
    notes->p2_neighbour = used->n_s2 == 1 && Distance_Given(stored->p2) && !Plate_Bearing_Angle_In_Use(stored);
    if (Plate_Bearing_Angle_In_Use(stored)) {
        Profile_Compute(&used->angle, nullptr, 0, "Winkelprofil");     /* the material is checked as the plate's */
        /* one bolt across the force, one shear plane, the leg as the plate */
        used->n_s2 = 1;
        used->m = 1;
        used->p2 = 0.0;
        used->plate.t = used->leg == 1 ? used->angle.t_w : used->angle.t_fo;
        Copy_Steel_Material(&used->angle.material, &used->plate.material);
    }
    /* the material's values for the plate's thickness; the check says what
       it refuses */
    Check_Steel_Plate(&used->plate, nullptr, 0, PLATE_THICKNESS | PLATE_MATERIAL, "", NO_FIELD);
}

void Plate_Bearing_In_Use(const PlateBearingRecord* stored, PlateBearingRecord* used, PlateBearingNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    PlateBearingNotes own;
    _Derive(stored, used, notes ? notes : &own);
}

void Plate_Bearing_Drawn(const PlateBearingRecord* stored, PlateBearingRecord* drawn)
{
    Plate_Bearing_In_Use(stored, drawn, nullptr);
    if (!stored || !drawn || stored == drawn)
        return;
    if (drawn->n_s1 == 1)
        drawn->p1 = 0.0;
    if (drawn->n_s2 == 1)
        drawn->p2 = 0.0;
}

/* The derivation's lines and input errors to s (the check's): the
   fastener's notes, the angle's section values, the plate's material for
   its thickness (or the angle's leg that stands for the plate). */
static int _Derivation_Lines(const PlateBearingRecord* stored, PlateBearingRecord* used,
                             const PlateBearingNotes* notes, PrintStream* s, int msgbox)
{
    int error = 0;
    if (Print_Fastener_Notes(s, msgbox, &notes->fastener, FIELD(fastener)))
        error = 1;
    /* an angle without a profile (a file's source 2) has no leg to compute with */
    if (Plate_Bearing_Angle_In_Use(stored) && !Profile_Chosen(&stored->angle))
        return Input_Error(s, msgbox, FIELD(angle) + Profile_Unchosen_Field(&stored->angle),
                           "einseitig angeschlossener Winkel: ", "kein Profil gewählt") | error;
    if (Plate_Bearing_Angle_In_Use(stored)) {
        Profile_Compute_Noted(&used->angle, s, 0, "Winkelprofil", FIELD(angle));
        /* the leg stands for the plate: its thickness noted under the
           angle's thickness it is (leg 1's t_w, leg 2's t_fo), the
           material under the angle's */
        const size_t leg = used->leg == 1 ? offsetof(ProfileRecord, t_w) : offsetof(ProfileRecord, t_fo);
        const long leg_t = FIELD(angle) + (long)leg - (long)offsetof(SteelPlate, t);
        const long leg_material =
            FIELD(angle) + (long)offsetof(ProfileRecord, material) - (long)offsetof(SteelPlate, material);
        if (Check_Steel_Plate(&used->plate, s, msgbox, PLATE_THICKNESS, "Anschlussblech: ", leg_t))
            error = 1;
        if (Check_Steel_Plate(&used->plate, s, msgbox, PLATE_MATERIAL, "Anschlussblech: ", leg_material))
            error = 1;
    } else if (Check_Steel_Plate(&used->plate, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL, "Anschlussblech: ",
                                 FIELD(plate))) {
        error = 1;
    }
    if (s && notes->p1_neighbour) {
        char p1[32];
        Print_List_Text(s, "%sp╬\\1╬r = %s mm: %s\n", LINE_LEAD, Stored_Value_Text(p1, sizeof p1, stored->p1),
                        Plate_Bearing_P1_Neighbour_Text());
    }
    if (s && notes->p2_neighbour) {
        char p2[32];
        Print_List_Text(s, "%sp╬\\2╬r = %s mm: %s\n", LINE_LEAD, Stored_Value_Text(p2, sizeof p2, stored->p2),
                        Plate_Bearing_P2_Neighbour_Text());
    }
    return error;
}

static int _Compute(PlateBearingRecord* used, PrintStream* s, int detail);

const char* Plate_Bearing_P1_Neighbour_Text(void)
{
    return "Abstand zur Nachbarschraube, in " G_ALPHA "╬\\b╬r berücksichtigt";
}

const char* Plate_Bearing_P2_Neighbour_Text(void)
{
    /* 2025's k_m knows no spacing across: the stored p2 is checked
       against the least spacing only */
    return ACTIVE_EDITION == EDITION_2025 ? "Abstand zur Nachbarschraube, für die Mindestabstände"
                                          : "Abstand zur Nachbarschraube, in k╬\\m╬r berücksichtigt";
}

/* An end distance e1 not given (0, or up to DISTANCE_NOT_GIVEN) reads as no
   free end in the force direction: the bolts' bearing is computed without
   one, and the checks that need the end (block tearing, the angle's
   tension) are not run. */
static int _No_Free_End(const PlateBearingRecord* used)
{
    return !Distance_Given(used->e1);
}

/* An edge distance e2 not given (0, or up to DISTANCE_NOT_GIVEN) reads as
   no free edge across the force: the edge term of the bearing (2010:
   k1 = 2.8 e2/d0 - 1.7), the rule of the edge bolt (2025: N_u,Rd =
   2 (e2 - d0/2) t f_u / gamma_M2) and the block tearing modes 2 to 4 that
   tear out to the edge are left out. Stored files rely on this reading. */
static int _No_Free_Edge(const PlateBearingRecord* used)
{
    return !Distance_Given(used->e2);
}

/* Block tearing asked for (2025) and run (of the group, or of the
   angle's leg): it needs the free end. */
static int _Block_Tearing_Run(const PlateBearingRecord* used)
{
    return ACTIVE_EDITION == EDITION_2025 && used->block_tearing && !_No_Free_End(used);
}

/* A missing end or edge is no input error: the joint is computed without
   it. What that leaves out is a condition, one line each in the list (with
   the EC 3 notice at the verdict) and the same words under the field. */
static void _Missing_Distance_Lines(const PlateBearingRecord* stored, const PlateBearingRecord* used,
                                    PrintStream* s, int msgbox)
{
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    if (_No_Free_End(used)) {
        /* the end bolts bear as inner ones: alpha_b without e1/d0
           (2010: e1/(3 d0)) */
        const int angle = Plate_Bearing_Angle_In_Use(used), block = e2025 && used->block_tearing;
        char unchecked[80] = "";
        if (angle || block)
            snprintf(unchecked, sizeof unchecked, ", %s%s%s nicht nachgewiesen", angle ? "Winkel auf Zug" : "",
                     angle && block ? " und " : "", block ? "Blockversagen" : "");
        char e1[32];
        Input_Condition(s, msgbox, FIELD(e1), "", "e╬\\1╬r = %s mm: kein Randabstand, " G_ALPHA "╬\\b╬r ohne e╬\\1╬r%s",
                        Stored_Value_Text(e1, sizeof e1, stored->e1), unchecked);
    }
    if (_No_Free_Edge(used)) {
        char e2[32];
        Stored_Value_Text(e2, sizeof e2, stored->e2);
        if (e2025)
            Input_Condition(s, msgbox, FIELD(e2), "",
                            "e╬\\2╬r = %s mm: kein Randabstand, N╬\\u,Rd╬r (Randschraube)%s nicht nachgewiesen", e2,
                            _Block_Tearing_Run(used) && !used->angle_flag ? " und Versagensform 2-4" : "");
        else
            Input_Condition(s, msgbox, FIELD(e2), "", "e╬\\2╬r = %s mm: kein Randabstand, k╬\\m╬r ohne e╬\\2╬r", e2);
    }
}

/* 2010 computes the bearing of the plate alone: the angle connected by
   one leg, the block tearing and the limit of the bearing deformation of
   2025 stay in the record for a switch back. Each one switched on is said
   in one line as a condition (a check of EN 1993-1-8 the record asks for
   and this edition does not run), its note under its field. Block
   tearing is on from Init: a file of the 2010 page, which has no box for
   it, says it too, and it is true there as well. */
static void _Choices_Of_2025_Lines(const PlateBearingRecord* used, PrintStream* s, int msgbox)
{
    if (ACTIVE_EDITION == EDITION_2025)
        return;
    if (used->angle_flag)
        Input_Condition(s, msgbox, FIELD(angle_flag), "",
                        "einseitig angeschlossener Winkel: in dieser Ausgabe mit dem Blech gerechnet, Winkel auf "
                        "Zug nicht nachgewiesen");
    if (used->block_tearing)
        Input_Condition(s, msgbox, FIELD(block_tearing), "",
                        "Blockversagen: in dieser Ausgabe nicht nachgewiesen");
    if (used->limit_deformation)
        Input_Condition(s, msgbox, FIELD(limit_deformation), "",
                        "Begrenzung der Lochleibungsverformung: in dieser Ausgabe nicht angesetzt");
}

/* 1 when the working copy with the packing t_p leaves a resistance. */
static int _Resistance_Left(const PlateBearingRecord* used, double t_p)
{
    PlateBearingRecord tried = *used;
    tried.t_p = t_p;
    return _Compute(&tried, nullptr, 0) == 0;
}

/* A packing so thick that β_p = 9d / (8d + 3t_p) (EN 1993-1-8 3.6.1(12))
   takes the bearing resistance to what the list prints as 0. The
   computation writes its lines; for the page the check notes t_p, with
   the thickest packing that still leaves a resistance, found on the
   computation itself (β_p falls with t_p). Only when the joint without
   packing has a resistance: else the packing is not why. */
static void _Note_Packing(const PlateBearingRecord* stored, const PlateBearingRecord* used)
{
    if (used->t_p <= 0.001 || _Resistance_Left(used, used->t_p) || !_Resistance_Left(used, 0.0))
        return;
    double low = 0.0, high = used->t_p;
    Narrow_To_Change([used](double t_p) { return _Resistance_Left(used, t_p); }, &low, &high, 0.05);
    OutsideTexts shown;
    Outside_Range_Texts(stored->t_p, 1, -HUGE_VAL, std::floor(low * 10.0) / 10.0, &shown);
    Input_Error(nullptr, 0, FIELD(t_p), "Futterblech: ", "t╬\\p╬r = %s mm, höchstens %s mm (sonst F╬\\b,Rd╬r = 0)",
                shown.value, shown.high);
}

/* A bolt in a slot along the force has no bearing resistance (the bearing
   check gives it 0): such a joint carries by friction alone, as a
   slip-resistant connection (category B or C), which this component does
   not check. Its sum would be 0 whatever the plate: the hole type is
   refused, named as the user entered it, under its field. */
static int _Slot_Along_The_Force(const PlateBearingRecord* stored, const PlateBearingRecord* used, PrintStream* s,
                                 int msgbox)
{
    const FastenerRecord& f = used->fastener;
    if (f.kind != FASTENER_BOLT || (f.bore_type != HOLE_SHORT_SLOT_ALONG && f.bore_type != HOLE_LONG_SLOT_ALONG))
        return 0;
    /* the page shows the hole type the user entered, which the derivation
       may have replaced (2010: a long slot as a short one) */
    const FastenerRecord& entered = stored->fastener;
    const long hole =
        FIELD(fastener) + (long)(entered.entered_held
                                     ? offsetof(FastenerRecord, entered) + offsetof(FastenerEditionInputs, bore_type)
                                     : offsetof(FastenerRecord, bore_type));
    return Input_Error(s, msgbox, hole, "Schrauben: ",
                       "Lochart = %d (Langloch in Kraftrichtung) ohne Lochleibung, nur gleitfest; zulässig: 0, 1, 2, 4",
                       entered.entered_held ? entered.entered.bore_type : entered.bore_type);
}

/* The bolt pattern as the computation places it: holes that reach each
   other or the edge cannot be built and are refused; a distance below the
   least value of EN 1993-1-8 Table 3.3 is a condition (the bearing's own
   factors fall with it, but the rule of the table is not met). A spacing
   stored with one bolt in its direction is the neighbour's: checked as
   well. The angle of 2025 has no spacing across. */
static int _Pattern_Distances(const PlateBearingRecord* used, PrintStream* s, int msgbox)
{
    const FastenerRecord* f = &used->fastener;
    /* a distance not given is no end, edge or neighbour: said by its own
       condition, or refused as a spacing missing with several bolts */
    const struct { double value; int spacing, direction; long field; } DISTANCES[] = {
        {used->e1, 0, 1, FIELD(e1)}, {used->p1, 1, 1, FIELD(p1)}, {used->e2, 0, 0, FIELD(e2)}, {used->p2, 1, 0, FIELD(p2)},
    };
    int error = 0;
    for (const auto& d : DISTANCES)
        if (Distance_Given(d.value))
            error |= Check_Bolt_Pattern_Distance(f, d.value, d.spacing, d.direction, s, msgbox, d.field);
    return error;
}

int Plate_Bearing_Check(const PlateBearingRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 1;
    int error = 0;
    /* the counts as the computation takes them: the angle of 2025 has one
       bolt across, whatever count and spacing the record keeps for 2010 */
    PlateBearingRecord used;
    PlateBearingNotes notes;
    Plate_Bearing_In_Use(stored, &used, &notes);
    /* a spacing not given reads as one row (one bolt) in that direction:
       with more, the spacing is the user's to give */
    if (used.n_s1 > 1)
        error |= Check_Distance_Given(s, msgbox, "Lochabstand", "p╬\\1╬r", stored->p1, FIELD(p1));
    if (used.n_s2 > 1)
        error |= Check_Distance_Given(s, msgbox, "Lochabstand", "p╬\\2╬r", stored->p2, FIELD(p2));
    if (Check_Declared_Count(s, msgbox, &PLATE_BEARING_BLOCK, PLATE_BEARING_ROWS, "Anzahl Schraubenreihen",
                             "n╬\\s1╬r", used.n_s1, FIELD(n_s1)))
        error = 1;
    if (Check_Declared_Count(s, msgbox, &PLATE_BEARING_BLOCK, PLATE_BEARING_BOLTS_PER_ROW,
                             "Anzahl Schrauben je Schraubenreihe", "n╬\\s2╬r", used.n_s2, FIELD(n_s2)))
        error = 1;
    /* 2010: bearing only; the angle, the block tearing and the deformation
       limit stay in the record for the 2025 edition. Both editions compute
       on the working copy: the record keeps the user's inputs. */
    /* the page offers bolts only: another kind is the user's to change */
    if (Check_Fastener_Kind_Offered(&stored->fastener, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(fastener)))
        error = 1;
    if (Check_Fastener_Options_Offered(&stored->fastener, PLATE_BEARING_FASTENER_PAGE, s, msgbox,
                                       FIELD(fastener)))
        error = 1;
    /* the distances of a hole type refused are not the user's to mend */
    if (_Slot_Along_The_Force(stored, &used, s, msgbox))
        error = 1;
    else if (_Pattern_Distances(&used, s, msgbox))
        error = 1;
    Print_Declared_Switches_In_Use(s, &PLATE_BEARING_BLOCK, PLATE_BEARING_SWITCHES, stored);
    if (_Derivation_Lines(stored, &used, &notes, s, msgbox))
        error = 1;
    /* γM2 divides every resistance: a factor of 0 is an input error */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                  FIELD(gamma_M2));
    if (!error)
        _Note_Packing(stored, &used);
    /* one line each for a missing end and a missing edge */
    _Missing_Distance_Lines(stored, &used, s, msgbox);
    _Choices_Of_2025_Lines(&used, s, msgbox);
    return error;
}


static const char* _Heading_Mark(int detail)
{
    return detail >= DETAIL_FULL ? "╬H" : "╬_";
}

/* Angle connected by one leg, EN 1993-1-8 3.10.3. */
static int _Compute_Angle_Part(PlateBearingRecord* used, double sum, double d0, PrintStream* s, int detail)
{
    const double t = used->plate.t;
    double A_net = used->angle.A - d0 * t;
    if (used->leg == 2 && used->angle.h > used->angle.b_fo)
        A_net -= t * (used->angle.h - used->angle.b_fo);     /* the longer leg 1 is outstanding */
    if (A_net <= 0.01)
        return Print_Resistance_End(s, used->F_b_Rd);
    if (s && detail >= DETAIL_STANDARD) {
        Print_List_Text(s, "%s%sEinseitig angeschlossener Winkel unter Zugbeanspruchung\n", LINE_LEAD,
                        _Heading_Mark(detail));
        Print_List_Text(s, "%s╬Soder ein anderes unsymmetrisch angschlossenes Bauteil\n", LINE_LEAD);
        Print_List_Text(s, "%sAnschluss mit %d Schraube%s\n", LINE_LEAD, used->n_s1, used->n_s1 >= 2 ? "n" : "");
    }
    const double N_u_Rd = Calc_Angle_Tension_Resistance(used->n_s1, used->e1, used->p1, used->e2, d0, t, A_net,
                                                        used->plate.material.f_y, used->plate.material.f_u,
                                                        used->gamma_M2, used->block_tearing, s, detail);
    if (N_u_Rd < -0.001) {
        used->F_b_Rd = -1.0;
        return Print_Resistance_End(s, used->F_b_Rd);
    }
    used->F_b_Rd = sum <= N_u_Rd ? sum : N_u_Rd;
    if (s) {
        Print_List_Text(s, "%s%sGesamt\n", LINE_LEAD, detail >= DETAIL_STANDARD ? _Heading_Mark(detail) : "");
        Print_List_Text(s, "%sLochleibungstragfähigkeit einschl. Winkelanschluss:  ", LINE_LEAD);
        Print_List_Text(s, "min(" G_SUM "F╬\\b,Rd╬r, N╬\\u,Rd╬r) = %.1lf kN\n", used->F_b_Rd * 0.001);
    }
    return Print_Resistance_End(s, used->F_b_Rd);
}

/* Block tearing of the bolt group, EN 1993-1-8 3.10.2: up to four failure
   modes; min V_eff,Rd limits the sum of the bearing resistances. */
static int _Compute_Block_Tearing(PlateBearingRecord* used, double sum, double d0, PrintStream* s, int detail)
{
    const int n1 = used->n_s1, n2 = used->n_s2;
    /* the group's own bolts tear out: a spacing stored with one bolt in its
       direction is a neighbour's outside the group */
    const double e1 = used->e1, e2 = used->e2, t = used->plate.t;
    const double p1 = n1 > 1 ? used->p1 : 0.0, p2 = n2 > 1 ? used->p2 : 0.0;
    const double L_nv = e1 + (n1 - 1) * (p1 - d0) - 0.5 * d0;
    const double L_gv = e1 + (n1 - 1) * p1;
    if (s && detail >= DETAIL_STANDARD) {
        Print_List_Text(s, "%s%sBlockversagen von Schraubengruppen\n", LINE_LEAD, _Heading_Mark(detail));
        Print_List_Text(s, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n", LINE_LEAD);
    }

    struct Mode { int applies; double L_nt; int centric; double L_nv, L_gv; };
    Mode modes[4];
    modes[0].L_nt = (n2 - 1) * (p2 - d0);
    modes[0].applies = Distance_Given(p2) && modes[0].L_nt > 0.01 && L_gv > 0.01 && L_nv > 0.01;
    modes[0].centric = 1;
    modes[1].L_nt = 2.0 * (e2 - 0.5 * d0);
    modes[1].applies = Distance_Given(e2) && L_gv > 0.01 && e2 - 0.5 * d0 > 0.005 && L_nv > 0.01;
    modes[1].centric = 1;
    modes[2].L_nt = (n2 - 1) * p2 - n2 * d0 + e2;
    modes[2].applies = Distance_Given(e2) && n2 > 1 && Distance_Given(p2) && modes[2].L_nt > 0.01 && L_gv > 0.01 &&
                       L_nv > 0.01;
    modes[2].centric = 0;
    modes[3].L_nt = (n2 - 1) * p2 - n2 * d0 + 2.0 * e2;
    modes[3].applies = Distance_Given(e2) && ((n2 > 1 && Distance_Given(p2)) || (n2 == 1 && !Distance_Given(p2))) &&
                       modes[3].L_nt > 0.01;
    modes[3].centric = 1;
    for (int k = 0; k < 3; k++) {
        modes[k].L_nv = L_nv;
        modes[k].L_gv = L_gv;
    }
    modes[3].L_nv = 0.0;
    modes[3].L_gv = 0.0;

    int evaluated = 0;
    double min_V = 0.0;
    for (int k = 0; k < 4; k++) {
        const Mode& md = modes[k];
        if (!md.applies)
            continue;
        if (s && detail >= DETAIL_STANDARD) {
            Print_List_Text(s, "%sVersagensform %d:", LINE_LEAD, k + 1);
            if (detail >= DETAIL_FULL) {
                if (k < 3)
                    Print_List_Text(s, " A╬\\nt╬r = %.1lf mm², A╬\\nv╬r = %.1lf mm², A╬\\gv╬r = %.1lf mm²", t * md.L_nt,
                                    t * md.L_nv, t * md.L_gv);
                else
                    Print_List_Text(s, " A╬\\nt╬r = %.1lf mm²", t * md.L_nt);
            }
            Print_List_Text(s, "\n");
        }
        /* γM0 = 1.0 for block tearing whatever the record holds */
        const double V = Calc_Block_Tearing_Resistance(md.centric, t, md.L_nt, md.L_nv, md.L_gv,
                                                       used->plate.material.f_y, used->plate.material.f_u, 1.0,
                                                       used->gamma_M2, s, detail);
        if (V < -0.001) {
            used->F_b_Rd = -1.0;
            return Print_Resistance_End(s, used->F_b_Rd);
        }
        if (!evaluated || V < min_V)
            min_V = V;
        evaluated = 1;
    }

    used->F_b_Rd = sum <= min_V ? sum : min_V;
    if (s) {
        if (Distance_Given(e2)) {
            Print_List_Text(s, "%s%s", LINE_LEAD, detail >= DETAIL_STANDARD ? "Tragfähigkeit aus Blockversagen:  " : "");
            Print_List_Text(s, "min V╬\\eff,Rd╬r = %.1lf kN\n", min_V * 0.001);
        }
        Print_List_Text(s, "%s%sGesamt\n", LINE_LEAD, detail >= DETAIL_STANDARD ? _Heading_Mark(detail) : "");
        Print_List_Text(s, "%sLochleibungstragfähigkeit einschl. Blockversagen:  ", LINE_LEAD);
        Print_List_Text(s, "min(" G_SUM "F╬\\b,Rd╬r, min V╬\\eff,Rd╬r) = %.1lf kN\n", used->F_b_Rd * 0.001);
    }
    return Print_Resistance_End(s, used->F_b_Rd);
}

int Plate_Bearing_Compute(PlateBearingRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    PlateBearingRecord used;
    Plate_Bearing_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    /* the resistance only: the file does not store it; L_j stays the
       working record's */
    stored->F_b_Rd = used.F_b_Rd;
    return result;
}

static int _Compute(PlateBearingRecord* used, PrintStream* s, int detail)
{
    used->F_b_Rd = 0.0;

    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;

    FastenerConnection c;
    Init_Fastener_Connection(&c);
    c.partial_factors = &factors;
    Copy_Fastener_Record(&used->fastener, &c.fastener);
    Copy_Steel_Plate(&used->plate, &c.plate1);
    Copy_Steel_Plate(&used->plate, &c.plate2);
    c.filler_t = used->t_p;
    c.filler_flag = used->t_p > 0.001;
    c.p1 = used->p1;
    c.p2 = used->p2;
    c.shear_planes = used->m;
    c.limit_bearing_deformation = ACTIVE_EDITION == EDITION_2025 && used->limit_deformation;
    c.L_j = used->long_joint ? used->L_j : 0.0;
    /* EN 1993-1-8 3.6.1(10): a single lap with one bolt row, by the count;
       a p1 stored with it is a neighbour's distance, read in alpha_b */
    if (used->single_lap && used->m == 1 && used->n_s1 == 1) {
        c.options |= FC_SINGLE_LAP_ONE_ROW;
        c.one_row_counted = 1;
    }

    const int n1 = used->n_s1, n2 = used->n_s2;
    int failed = 0;
    for (int i = 1; i <= n1; i++) {
        if (s && detail >= DETAIL_FULL && n1 != 1)
            Print_List_Text(s, "%sSchraubenreihe %d:\n", LINE_LEAD, i);
        c.e1_1 = c.e1_2 = i == 1 ? used->e1 : 0.0;
        for (int j = 1; j <= n2; j++) {
            c.e2_1 = c.e2_2 = (j == 1 || j == n2) ? used->e2 : 0.0;
            if (s && n2 != 1) {
                if (detail == DETAIL_STANDARD)
                    Print_List_Text(s, "%sSchraube %d: ", LINE_LEAD, j);
                else if (detail >= DETAIL_FULL)
                    Print_List_Text(s, "%sSchraube %d: \n", LINE_LEAD, j);
            }
            if (Calc_Bearing_Resistance(&c, s, detail, 1)) {
                failed = 1;
                break;                  /* this row ends; the next rows are still computed */
            }
            used->F_b_Rd += c.F_b_Rd_1;
        }
    }
    if (failed) {
        Print_Resistance_End(s, used->F_b_Rd);
        return 1;
    }

    const double sum = used->F_b_Rd;
    if (s) {
        if (detail <= DETAIL_MINIMAL)
            Print_List_Text(s, "%s%sF╬\\b,Rd╬r = %.2lf kN\n", LINE_LEAD, n1 * n2 >= 2 ? G_SUM : "", sum * 0.001);
        else if (n1 * n2 > 1)
            Print_List_Text(s, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  " G_SUM "F╬\\b,Rd╬r = %.2lf kN\n",
                            LINE_LEAD, n1, n2, sum * 0.001);
    }
    if (_No_Free_End(used))
        return Print_Resistance_End(s, sum);

    const double d0 = used->fastener.d + used->fastener.clearance;
    if (ACTIVE_EDITION != EDITION_2025)
        return Print_Resistance_End(s, sum);
    if (used->angle_flag)
        return _Compute_Angle_Part(used, sum, d0, s, detail);
    if (used->block_tearing)
        return _Compute_Block_Tearing(used, sum, d0, s, detail);
    return Print_Resistance_End(s, sum);
}

int Plate_Bearing_Write(FILE* fp, const PlateBearingRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelPlate plate = rec->plate;
    ProfileRecord angle = rec->angle;
    if (fprintf(fp, " %d\n", PLATE_BEARING_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %d %lf\n", rec->retired, rec->gamma_M2) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf\n", rec->e1, rec->e2, rec->p1, rec->p2) < 0)
        return 1;
    if (Write_Fastener_Record(fp, &rec->fastener) || Write_Steel_Plate(fp, &plate))
        return 1;
    if (fprintf(fp, " %d", rec->std_factors) < 0 || fprintf(fp, " %d", rec->n_s2) < 0 ||
        fprintf(fp, " %d %lf", rec->single_lap, rec->t_p) < 0 || fprintf(fp, " %d %d", rec->m, rec->n_s1) < 0 ||
        fprintf(fp, " %d %d %d %d %d\n", rec->limit_deformation, rec->block_tearing, rec->angle_flag, rec->leg,
                rec->long_joint) < 0)
        return 1;
    if (Profile_Write(fp, &angle))
        return 1;
    return 0;
}

/* Blocks before version 6 have no row count: a row spacing given means two
   rows. The user is asked to look at the loads again, never in batch mode. */
static void _Old_Row_Count(PlateBearingRecord* rec)
{
    if (Distance_Given(rec->p1)) {
        rec->n_s1 = 2;
        if (!REFRESH_MODE)
            PrintMessage("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung "
                         "festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
    } else {
        rec->n_s1 = 1;
    }
}

/* The shear planes multiply the resistance (one or two): no meaning outside. The counts outside 1 to
   20 are input errors the check names; a leg below 1 is computed as leg 1, above 2 as leg 2; the
   switches are tested as non-zero. */
static constexpr FieldDecl PLATE_BEARING_FIELDS[] = {
    Kept_Switch(PLATE_BEARING_STD_FACTORS, "Standardbeiwerte", Since{3}),
    Refused_Value(PLATE_BEARING_BOLTS_PER_ROW, "Schrauben je Reihe n_s2", FIELD_COUNT, Since{4},
                Range(1, MAX_BEARING_BOLTS), BEYOND_INPUT_ERROR),
    Kept_Switch(PLATE_BEARING_SINGLE_LAP, "einschnittige Überlappung", Since{5}),
    Refused_Value(PLATE_BEARING_SHEAR_PLANES, "Scherfugen", FIELD_COUNT, Since{7}, Range(1, 2), BEYOND_READ_ERROR),
    Refused_Value(PLATE_BEARING_ROWS, "Schraubenreihen n_s1", FIELD_COUNT, Since{7}, Range(1, MAX_BEARING_BOLTS),
                BEYOND_INPUT_ERROR),
    Kept_Switch(PLATE_BEARING_DEFORMATION_LIMIT, "Begrenzung der Lochleibungsverformung", Since{8}),
    Kept_Switch(PLATE_BEARING_BLOCK_TEARING, "Blockversagen", Since{8}),
    Kept_Switch(PLATE_BEARING_ANGLE, "Winkel", Since{8}, "Winkel"),
    Kept_Choice(PLATE_BEARING_LEG, "Schenkel", Since{8}, Range(1, 2), BelowAs{1, "Schenkel 1"},
                AboveAs{2, "Schenkel 2"}),
    Kept_Switch(PLATE_BEARING_LONG_JOINT, "langer Anschluss", Since{8}),
};
extern const BlockDecl PLATE_BEARING_BLOCK;
const BlockDecl PLATE_BEARING_BLOCK = {"Lochleibung", PLATE_BEARING_FIELDS, (int)(sizeof PLATE_BEARING_FIELDS / sizeof PLATE_BEARING_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &PLATE_BEARING_BLOCK, field, value, back);
}

int Plate_Bearing_Read(FILE* fp, PlateBearingRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, PLATE_BEARING_BLOCK_VERSION, 0))
        return 1;
    if (v >= 1) {
        if (Read_Values(fp, "%d%lf", &rec->retired, &rec->gamma_M2) != 2)
            return 1;
        if (Read_Values(fp, "%lf%lf%lf%lf", &rec->e1, &rec->e2, &rec->p1, &rec->p2) != 4)
            return 1;
        if (Read_Fastener_Record(fp, &rec->fastener) || Read_Steel_Plate(fp, &rec->plate))
            return 1;
        if (v == 1) {
            SteelPlate filler;  /* read and dropped */
            Init_Steel_Plate(&filler);
            if (Read_Steel_Plate(fp, &filler))
                return 1;
        }
    }
    if (v >= 3 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, PLATE_BEARING_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 4 && (Read_Values(fp, "%d", &rec->n_s2) != 1 || _Declared(fp, PLATE_BEARING_BOLTS_PER_ROW, rec->n_s2, 0)))
        return 1;
    if (v >= 5 && (Read_Values(fp, "%d%lf", &rec->single_lap, &rec->t_p) != 2
                   || _Declared(fp, PLATE_BEARING_SINGLE_LAP, rec->single_lap, 1)))
        return 1;
    if (v <= 6)
        rec->single_lap = 1;
    if (v <= 5) {
        _Old_Row_Count(rec);
        return 0;
    }
    /* the shear planes multiply the resistance: one or two, as offered */
    if (Read_Values(fp, "%d%d", &rec->m, &rec->n_s1) != 2 || _Declared(fp, PLATE_BEARING_SHEAR_PLANES, rec->m, 1)
        || _Declared(fp, PLATE_BEARING_ROWS, rec->n_s1, 0))
        return 1;
    if (v >= 8) {
        if (Read_Values(fp, "%d%d%d%d%d", &rec->limit_deformation, &rec->block_tearing, &rec->angle_flag, &rec->leg,
                   &rec->long_joint) != 5
            || _Declared(fp, PLATE_BEARING_DEFORMATION_LIMIT, rec->limit_deformation, 4)
            || _Declared(fp, PLATE_BEARING_BLOCK_TEARING, rec->block_tearing, 3)
            || _Declared(fp, PLATE_BEARING_ANGLE, rec->angle_flag, 2)
            || _Declared(fp, PLATE_BEARING_LEG, rec->leg, 1)
            || _Declared(fp, PLATE_BEARING_LONG_JOINT, rec->long_joint, 0))
            return 1;
        if (Profile_Read(fp, &rec->angle))
            return 1;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const PlateBearingRecord* r, PrintStream* s)
{
    Print_Fastener_Kept_Values(&r->fastener, s);
    Print_Steel_Material_Kept_Values(&r->plate.material, s);
    Profile_Print_Kept_Values(&r->angle, s);
}

void Plate_Bearing_Print_Input(const PlateBearingRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    PlateBearingRecord used;            /* the values the edition computes with */
    Plate_Bearing_In_Use(stored, &used, nullptr);
    const double indent = Get_Paragraph_Indent();
    Print_List_Text(s, "%sVerbindungsmittel:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_Fastener_Record(&used.fastener, -1, 5, s, info);
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sAnschlussblech:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    if (Plate_Bearing_Angle_In_Use(&used)) {
        Print_List_Text(s, "%seinseitig angeschlossener Winkel", LINE_LEAD);
        Print_List_Text(s, ":\n");
        Set_Paragraph_Indent(indent + 0.6);
        Profile_Print(&used.angle, s, 1, info, 1);
        if (std::fabs(used.angle.h - used.angle.b_fo) > 0.01)
            Print_List_Text(s, "%sAnschluss des Winkelschenkels %d\n", LINE_LEAD, used.leg);
        Set_Paragraph_Indent(indent + 0.3);
    } else {
        Print_Steel_Plate(&used.plate, s, 65, info, "");
    }
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%s%d-schnittige Verbindung", LINE_LEAD, used.m);
    if (used.t_p != 0.0) {
        Print_List_Text(s, " mit Futterblech, Blechdicke");
        Print_List_Text(s, " t╬\\p╬r = %.1lf mm", used.t_p);
    }
    Print_List_Text(s, "\n");

    /* the distances given; one not given is said by the check's condition */
    const int e1 = Distance_Given(used.e1), p1 = Distance_Given(used.p1);
    const int e2 = Distance_Given(used.e2), p2 = Distance_Given(used.p2);
    if (e1 || p1) {
        Print_List_Text(s, "%sLochleibung in Kraftrichtung", LINE_LEAD);
        Print_List_Text(s, ":\n");
        Set_Paragraph_Indent(indent + 0.3);
        if (used.n_s1 > 1)
            Print_List_Text(s, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n", LINE_LEAD, used.n_s1);
        Print_List_Text(s, "%s", LINE_LEAD);
        if (e1)
            Print_List_Text(s, "Randabstand e╬\\1╬r = %.1lf mm", used.e1);
        if (e1 && p1)
            Print_List_Text(s, ",  ");
        if (p1)
            Print_List_Text(s, "Lochabstand p╬\\1╬r = %.1lf mm", used.p1);
        Print_List_Text(s, "\n");
        if (used.single_lap && used.m == 1 && used.n_s1 == 1)
            Print_List_Text(s, "%seinschnittige Verbindung mit nur einer Schraubenreihe\n", LINE_LEAD);
        if (used.long_joint && used.L_j > 0.001)
            Print_List_Text(s, "%slanger Anschluss: Abstand zwischen erster und letzter Schraube L╬\\j╬r = %.1lf mm\n",
                            LINE_LEAD, used.L_j);
        Set_Paragraph_Indent(indent);
    }
    if (e2 || p2) {
        Print_List_Text(s, "%sLochleibung quer zur Kraftrichtung", LINE_LEAD);
        Print_List_Text(s, ":\n");
        Set_Paragraph_Indent(indent + 0.3);
        if (used.n_s2 > 1)
            Print_List_Text(s, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n", LINE_LEAD, used.n_s2);
        Print_List_Text(s, "%s", LINE_LEAD);
        if (e2)
            Print_List_Text(s, "Randabstand e╬\\2╬r = %.1lf mm", used.e2);
        if (e2 && p2)
            Print_List_Text(s, ",  ");
        if (p2)
            Print_List_Text(s, "Lochabstand p╬\\2╬r = %.1lf mm", used.p2);
        Print_List_Text(s, "\n");
        Set_Paragraph_Indent(indent);
    }
    const int e2025 = ACTIVE_EDITION == EDITION_2025;
    if (e2025 && used.limit_deformation)
        Print_List_Text(s, "%sBegrenzung der Lochleibungsverformung\n", LINE_LEAD);
    if (_Block_Tearing_Run(&used))
        Print_List_Text(s, "%sBlockversagen von Schraubengruppen\n", LINE_LEAD);
    Print_List_Text(s, "%sMaterialsicherheitsbeiwert:  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD, used.gamma_M2);
    Print_List_Text(s, used.std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}

#include "stahl_ec3/komponenten/weld.h"
#include "stahl_ec3/komponenten/weld_throat.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/edition.h"
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "material/steel_grades.h"
#include "platform/print_symbols.h"
#include "profiles/profile.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(WeldComponentRecord, member))

extern const BlockDecl WELD_COMPONENT_BLOCK;

/* Thickness of the connected leg of the angle: the leg as its declaration
   computes a stored one (every value but 1 is leg 2). */
static double _Leg_Thickness(const WeldComponentRecord* rec)
{
    return Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_LEG, rec->leg) == 1 ? rec->angle.t_w
                                                                                      : rec->angle.t_fo;
}

void Weld_Init(WeldComponentRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Weld_Record(&rec->weld);
    Init_Steel_Plate(&rec->plate1);
    Init_Steel_Plate(&rec->plate2);
    Profile_Default_L120x10(&rec->angle);
    rec->leg = 1;
}

void Weld_Clear(WeldComponentRecord* rec)
{
    if (rec)
        rec->F_w_Rd = 0.0;
}

void Weld_Defaults(WeldComponentRecord* rec)
{
    if (!rec)
        return;
    Weld_Init(rec);
    Set_Weld_Record_Defaults(&rec->weld);
    rec->weld_side = 0;
    rec->plate1.t = 13.0;
    Set_Default_Steel_Material(&rec->plate1.material);
    rec->plate2.t = 20.0;
    Set_Default_Steel_Material(&rec->plate2.material);
    rec->method = 0;
    Weld_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
}

void Weld_Copy(const WeldComponentRecord* src, WeldComponentRecord* dst)
{
    if (!src || !dst)
        return;
    Weld_Init(dst);
    WeldComponentRecord fresh = *dst;
    *dst = *src;
    dst->weld = fresh.weld;
    dst->plate1 = fresh.plate1;
    dst->plate2 = fresh.plate2;
    dst->angle = fresh.angle;
    Copy_Weld_Record(&src->weld, &dst->weld);
    Copy_Steel_Plate(&src->plate1, &dst->plate1);
    Copy_Steel_Plate(&src->plate2, &dst->plate2);
    Profile_Copy(&src->angle, &dst->angle);
}

void Weld_Prepare(WeldComponentRecord* rec)
{
    if (!rec)
        return;
}

int Weld_Angle_In_Use(const WeldComponentRecord* rec)
{
    return rec && rec->angle_flag && ACTIVE_EDITION == EDITION_2025;
}


/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<WeldComponentRecord> WELD_COMPONENT_SWITCHES[] = {
    {WELD_COMPONENT_FILLER_PLATE, &WeldComponentRecord::filler_flag},
    {WELD_COMPONENT_STD_FACTORS, &WeldComponentRecord::std_factors},
    {WELD_COMPONENT_METHOD, &WeldComponentRecord::method},
    {WELD_COMPONENT_ANGLE, &WeldComponentRecord::angle_flag},
    {WELD_COMPONENT_LEG, &WeldComponentRecord::leg},
};

void Weld_In_Use(const WeldComponentRecord* stored, WeldComponentRecord* used, WeldNotes* notes)
{
    assert(stored != used);
    if (!stored || !used || stored == used)
        return;
    WeldNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    /* the component welds on both sides: the side a file may hold is kept
       for it, the computation and the print take 0 */
    used->weld_side = 0;
    /* and computes a fillet weld over its whole length: the switch a file
       may hold is kept for it, the computation and the print take 1 */
    used->weld.full_length = 1;
    /* the strengths of a grade are those of the edition and the annex in
       force, for the thickness */
    Check_Steel_Plate(&used->plate1, nullptr, 0, 0, "", NO_FIELD);
    Check_Steel_Plate(&used->plate2, nullptr, 0, 0, "", NO_FIELD);
    Check_Steel_Material(&used->angle.material, _Leg_Thickness(stored), nullptr, 0, "");
    if (Weld_Angle_In_Use(stored)) {
        /* the leg of the angle: a fillet weld at right angles, no packing,
           the throat no thicker than the leg */
        const double x = _Leg_Thickness(stored);
        if (used->weld.weld_type == WELD_BUTT)
            used->weld.full_penetration = 0;
        if (x > 0.01 && used->weld.a > x) {
            used->weld.a = x;
            n.a_at_leg = 1;
        }
        used->filler_flag = 0;
        used->weld.angle = 90.0;
    } else {
        /* the opening angle as the weld's own check takes it: a fillet
           weld without one at 90°, one outside 60° to 120° at the bound */
        used->weld.angle = Weld_Opening_Angle_In_Use(&stored->weld, stored->plate1.t, stored->plate2.t);
    }
    /* a fillet weld's deep penetration at or below its bound counts as
       none: said in the list and under its field */
    if (Weld_Reads_Penetration(used) && Weld_Penetration_Dropped(stored->weld.penetration)) {
        used->weld.penetration = 0.0;
        n.penetration_dropped = 1;
    }
    /* the page shows the angle of fillet and butt welds: said there and in
       the list when it is computed with another */
    const int type = used->weld.weld_type;
    n.angle_taken = (type == WELD_FILLET || type == WELD_BUTT) && std::fabs(used->weld.angle - stored->weld.angle) > 0.0005;
    if (notes)
        *notes = n;
}

/* the connection counts a deep penetration of a fillet weld only without
   a filler plate (EN 1993-1-8 4.5.2(3)) */
int Weld_Reads_Penetration(const WeldComponentRecord* used)
{
    return used && used->weld.weld_type == WELD_FILLET && !used->filler_flag;
}

static int _Angle_Switched_On_In_2010(const WeldComponentRecord* stored);

int Weld_Check(const WeldComponentRecord* stored, PrintStream* s, int detail, int msgbox)
{
    if (!stored)
        return 1;
    /* 2010 welds plate 2; the angle stays in the record for 2025, whose
       computation takes it on the working copy: the weld's inputs stay for
       2010 */
    WeldComponentRecord used;
    Weld_In_Use(stored, &used, nullptr);
    int error = 0;
    /* a butt weld whose throat reaches through the part is fully penetrated
       (the computation takes it so): no limit of a partial one applies.
       The computation welds the plates from one side, the angle's leg from
       both. */
    const int side = Weld_Angle_In_Use(stored) ? 0 : 1;
    const double t2 = Weld_Angle_In_Use(stored) ? _Leg_Thickness(stored) : stored->plate2.t;
    if (Butt_Weld_Reaches_Through(&used.weld, stored->plate1.t, t2, side))
        used.weld.full_penetration = 1;
    /* the parts the computation welds: plate 1 and plate 2, or the
       angle's connected leg; the computation's own weld check then runs
       the rules without a line, so that each is said once */
    /* (the leg's thickness is a dimension of the angle: its note stands
       under its line, or under the name of a profile from the manager,
       which stands for it) */
    const long leg_field = FIELD(angle) + (long)(Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_LEG,
                                                                 stored->leg) == 1
                                                     ? offsetof(ProfileRecord, t_w)
                                                     : offsetof(ProfileRecord, t_fo));
    const long t2_field =
        Weld_Angle_In_Use(stored) ? leg_field : FIELD(plate2) + (long)offsetof(SteelPlate, t);
    const WeldGeometryFields fields = {FIELD(weld), FIELD(plate1) + (long)offsetof(SteelPlate, t), t2_field};
    /* the angle of 2025 switched on: 2010 welds plate 2, the angle's leg
       is not checked; said as a condition under the switch */
    if (_Angle_Switched_On_In_2010(stored))
        Input_Condition(s, msgbox, FIELD(angle_flag), "",
                        "einseitig angeschlossener Winkel: in dieser Ausgabe mit Blech 2 gerechnet, Anschluss an den "
                        "Winkel nicht nachgewiesen");
    if (Check_Weld_Geometry(&used.weld, stored->plate1.t, t2, 0, 0, s, msgbox, "", detail, &fields))
        error = 1;
    /* a slot or plug weld's hole in plate 1, under its diameter */
    if (Check_Weld_Holes(&used.weld, stored->plate1.t, s, msgbox, "", detail, FIELD(weld)))
        error = 1;
    /* a fillet weld shorter than its minimum is a condition, said here
       once and under the weld's length; the computation keeps it counted.
       Without a length the weld is designed per length (forces per cm,
       resistance per metre): its minimum length, EN 1993-1-8 4.5.1(2),
       is then not checked, said the same way for every length the design
       reads as not given */
    const long l_w_field = FIELD(weld) + (long)offsetof(WeldRecord, l_w);
    if (used.weld.weld_type == WELD_FILLET) {
        if (Weld_Length_Given(used.weld.l_w)) {
            Check_Weld_Min_Length(WELD_FILLET, used.weld.full_penetration, used.weld.a,
                                  Calc_Weld_Effective_Length(&used.weld, nullptr), s, msgbox, "",
                                  detail >= DETAIL_FULL, l_w_field);
        } else {
            char l_w[32];
            Input_Condition(s, msgbox, l_w_field, "",
                            "l╬\\w╬r = %s mm: keine Nahtlänge, Kräfte je cm, Mindestnahtlänge nicht nachgewiesen",
                            Stored_Value_Text(l_w, sizeof l_w, stored->weld.l_w));
        }
    } else if (!Weld_Length_Given(used.weld.l_w)) {
        /* a butt, slot or plug weld is designed per length the same way */
        char l_w[32];
        Input_Condition(s, msgbox, l_w_field, "", "l╬\\w╬r = %s mm: keine Nahtlänge, Kräfte je cm",
                        Stored_Value_Text(l_w, sizeof l_w, stored->weld.l_w));
    }
    /* a fillet, slot or partial butt weld carries on its throat: by the
       simplified method f_vw,d times a, by the directional one the stresses
       on l_w times a, which a throat of 0 leaves at 0 (a weld without
       stress would pass). No method computes without it: an input error,
       in the list as under the field */
    const int type = used.weld.weld_type;
    if (type == WELD_FILLET || type == WELD_SLOT || (type == WELD_BUTT && !used.weld.full_penetration))
        error |= Check_Positive_Input(s, msgbox, "Nahtdicke", "a", stored->weld.a, "mm",
                                      FIELD(weld) + (long)offsetof(WeldRecord, a));
    if (Check_Steel_Plate(&used.plate1, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL, "Blech 1: ", FIELD(plate1)))
        error = 1;
    if (Weld_Angle_In_Use(stored)) {
        /* the angle's connected leg stands for plate 2, which the
           computation then does not read: the leg's thickness and the
           angle's material are checked, their notes where the page shows
           them (the thickness under the leg's, the material under the
           angle's) */
        SteelPlate leg = used.plate2;
        leg.t = _Leg_Thickness(stored);
        Copy_Steel_Material(&used.angle.material, &leg.material);
        const long leg_t = t2_field - (long)offsetof(SteelPlate, t);
        const long leg_material =
            FIELD(angle) + (long)offsetof(ProfileRecord, material) - (long)offsetof(SteelPlate, material);
        if (Check_Steel_Plate(&leg, s, msgbox, PLATE_THICKNESS, "Winkelschenkel: ", leg_t))
            error = 1;
        if (Check_Steel_Plate(&leg, s, msgbox, PLATE_MATERIAL, "Winkel: ", leg_material))
            error = 1;
    } else if (Check_Steel_Plate(&used.plate2, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL, "Blech 2: ",
                                 FIELD(plate2))) {
        error = 1;
    }
    /* every weld but a full-penetration butt weld divides by β_w of the
       weaker plate: a user steel keeps the one of the grade picked before */
    if (type == WELD_FILLET || type == WELD_SLOT || (type == WELD_BUTT && !used.weld.full_penetration)) {
        Check_User_Steel_Beta_W(&stored->plate1.material, stored->plate1.t, s, msgbox, "Blech 1: ",
                                FIELD(plate1) + (long)offsetof(SteelPlate, material));
        if (Weld_Angle_In_Use(stored))
            Check_User_Steel_Beta_W(&stored->angle.material, _Leg_Thickness(stored), s, msgbox, "Winkel: ",
                                    FIELD(angle) + (long)offsetof(ProfileRecord, material));
        else
            Check_User_Steel_Beta_W(&stored->plate2.material, stored->plate2.t, s, msgbox, "Blech 2: ",
                                    FIELD(plate2) + (long)offsetof(SteelPlate, material));
    }
    /* γM2 divides every weld strength: a factor of 0 is an input error */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                  FIELD(gamma_M2));
    return error;
}


static int _Compute(WeldComponentRecord* used, PrintStream* s, int detail);

int Weld_Compute(WeldComponentRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    WeldComponentRecord used;
    Weld_In_Use(stored, &used, nullptr);
    const int result = _Compute(&used, s, detail);
    /* the results only: the file stores none of them */
    stored->F_w_Rd = used.F_w_Rd;
    stored->f_w_1_Rd = used.f_w_1_Rd;
    stored->f_w_2_Rd = used.f_w_2_Rd;
    return result;
}

static int _Compute(WeldComponentRecord* used, PrintStream* s, int detail)
{
    used->F_w_Rd = 0.0;

    PartialFactors factors;
    Init_Partial_Factors(&factors);
    factors.annex.gamma_M2 = used->gamma_M2;

    WeldConnection c;
    Init_Weld_Connection(&c);
    c.factors = &factors;
    Copy_Weld_Record(&used->weld, &c.weld);
    Copy_Steel_Plate(&used->plate1, &c.plate1);
    c.has_filler_plate = used->filler_flag;
    c.t_filler = used->t_p;
    c.weld.full_length = 1;                 /* l_eff = l_w */
    if (Weld_Angle_In_Use(used)) {
        c.plate2.t = _Leg_Thickness(used);
        Copy_Steel_Material(&used->angle.material, &c.plate2.material);
        c.weld.angle = 90.0;
        c.side = 0;
    } else {
        Copy_Steel_Plate(&used->plate2, &c.plate2);
        c.side = 1;
    }
    c.options = used->method == 1 ? WELD_OPTION_DIRECTIONAL : 0;
    c.geometry_written = 1;                 /* by Weld_Check */

    int failed = Check_Weld_Connection(&c, s, detail, 0, "");

    const WeldRecord* w = &used->weld;
    if (w->weld_type == WELD_FILLET && used->filler_flag && c.a_req > 0.001) {
        const double ratio = w->a > 0.001 ? c.a_req / w->a : 1000.0;
        /* a_erf may exceed a by 0.1 % */
        const int ok = ratio <= 1.001;
        if (s) {
            const double indent = Get_Paragraph_Indent();
            Set_Paragraph_Indent(indent + 0.3);
            char a[32];
            Print_List_Text(s, "%sNahtdicke a = %s mm  %s  a╬\\erf╬r = %.1lf mm", LINE_LEAD,
                            Weld_Throat_Text(a, sizeof a, w->a), Relation_Sign_LE((float)w->a, (float)c.a_req),
                            c.a_req);
            Print_List_Text(s, "  %s\n", ok ? Ok_Markup() : Not_Ok_Markup());
            Set_Paragraph_Indent(indent);
        }
        if (!ok)
            failed = 1;
    }

    const int full_butt = w->weld_type == WELD_BUTT && w->full_penetration;
    if (used->method == 1 && !full_butt) {
        used->f_w_1_Rd = c.f1w_d;
        used->f_w_2_Rd = c.f2w_d;
        if (Print_Resistance_End(s, std::min(used->f_w_1_Rd, used->f_w_2_Rd)))
            return 1;
        return failed;
    }

    /* simplified method, or a full-penetration butt weld: F_w,Rd per length */
    used->F_w_Rd = c.F_w_Rd;
    if (Print_Resistance_End(s, used->F_w_Rd))
        return 1;
    if (Weld_Length_Given(w->l_w)) {
        used->F_w_Rd = c.F_w_Rd * c.l_eff * 0.001;          /* N/m · mm -> N */
        if (s && detail >= DETAIL_FULL) {
            const double indent = Get_Paragraph_Indent();
            Set_Paragraph_Indent(indent + 0.3);
            Print_List_Text(s, "%sNahtlänge l╬\\eff╬r = %.1lf mm  " G_ARROW "  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN (je Naht)\n", LINE_LEAD,
                            c.l_eff, MULTIPLY_SIGN, used->F_w_Rd * 0.001);
            Set_Paragraph_Indent(indent);
        } else if (s && detail == DETAIL_STANDARD) {
            Print_List_Text(s, "%sGesamt F╬\\w,Rd╬r = %.1lf kN (je Naht)\n", LINE_LEAD, used->F_w_Rd * 0.001);
        }
    }
    return failed;
}

int Weld_Write(FILE* fp, const WeldComponentRecord* rec)
{
    if (!fp || !rec)
        return 1;
    SteelPlate plate1 = rec->plate1, plate2 = rec->plate2;
    ProfileRecord angle = rec->angle;
    if (fprintf(fp, " %d\n", WELD_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %lf %d %d %lf\n", rec->gamma_M2, rec->weld_side, rec->filler_flag, rec->t_p) < 0)
        return 1;
    if (Write_Weld_Record(fp, &rec->weld) || Write_Steel_Plate(fp, &plate1) || Write_Steel_Plate(fp, &plate2))
        return 1;
    if (fprintf(fp, " %d %d", rec->std_factors, rec->method) < 0 ||
        fprintf(fp, " %d %d\n", rec->angle_flag, rec->leg) < 0)
        return 1;
    if (Profile_Write(fp, &angle))
        return 1;
    return 0;
}

/* The method is the directional one at 1 and the simplified one otherwise; a leg other than 1 is
   leg 2; the switches are tested as non-zero. */
static constexpr FieldDecl WELD_COMPONENT_FIELDS[] = {
    Kept_Switch(WELD_COMPONENT_FILLER_PLATE, "Futterblech", Since{1}),
    Kept_Switch(WELD_COMPONENT_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Kept_Choice(WELD_COMPONENT_METHOD, "Verfahren", Since{3}, Range(0, 1), ComputedAs{0, "vereinfachtes Verfahren"}),
    Kept_Switch(WELD_COMPONENT_ANGLE, "Winkel", Since{4}, "Winkel"),
    Kept_Choice(WELD_COMPONENT_LEG, "Schenkel", Since{4}, Range(1, 2), ComputedAs{2, "Schenkel 2"}),
};
extern const BlockDecl WELD_COMPONENT_BLOCK;
const BlockDecl WELD_COMPONENT_BLOCK = {"Schweißverbindung", WELD_COMPONENT_FIELDS, (int)(sizeof WELD_COMPONENT_FIELDS / sizeof WELD_COMPONENT_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &WELD_COMPONENT_BLOCK, field, value, back);
}

int Weld_Read(FILE* fp, WeldComponentRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, WELD_BLOCK_VERSION, 0))
        return 1;
    if (v <= 0)
        return 0;
    if (Read_Values(fp, "%lf%d%d%lf", &rec->gamma_M2, &rec->weld_side, &rec->filler_flag, &rec->t_p) != 4
        || _Declared(fp, WELD_COMPONENT_FILLER_PLATE, rec->filler_flag, 1))
        return 1;
    if (Read_Weld_Record(fp, &rec->weld) || Read_Steel_Plate(fp, &rec->plate1) ||
        Read_Steel_Plate(fp, &rec->plate2))
        return 1;
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
        || _Declared(fp, WELD_COMPONENT_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3 && (Read_Values(fp, "%d", &rec->method) != 1 || _Declared(fp, WELD_COMPONENT_METHOD, rec->method, 0)))
        return 1;
    if (v >= 4) {
        if (Read_Values(fp, "%d%d", &rec->angle_flag, &rec->leg) != 2
            || _Declared(fp, WELD_COMPONENT_ANGLE, rec->angle_flag, 1)
            || _Declared(fp, WELD_COMPONENT_LEG, rec->leg, 0))
            return 1;
        if (Profile_Read(fp, &rec->angle))
            return 1;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const WeldComponentRecord* r, PrintStream* s)
{
    /* the weld record keeps no switch or choice beyond its offered values */
    Print_Steel_Material_Kept_Values(&r->plate1.material, s);
    Print_Steel_Material_Kept_Values(&r->plate2.material, s);
    Profile_Print_Kept_Values(&r->angle, s);
}

/* 2010 welds plate 2 whatever the angle's switch holds: a kept value of
   it is said as what 2010 computes, not as the angle the declaration means
   in 2025. */
static const char KEPT_ANGLE_STORED[] = "Winkel = %d ist in dieser Ausgabe nicht vorgesehen";
static const char KEPT_ANGLE_USED[] = "Blech 2";

static int _Kept_Angle_In_2010(const WeldComponentRecord* stored)
{
    return ACTIVE_EDITION != EDITION_2025 &&
           Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_ANGLE, stored->angle_flag) != stored->angle_flag;
}

/* The angle switched on, in 2010 (a value kept beyond the switch's is on
   as well: its own line says the value kept). */
static int _Angle_Switched_On_In_2010(const WeldComponentRecord* stored)
{
    return ACTIVE_EDITION != EDITION_2025 &&
           Declared_In_Use(&WELD_COMPONENT_BLOCK, WELD_COMPONENT_ANGLE, stored->angle_flag) != 0;
}

int Weld_Kept_Angle_Note(char* out, size_t size, const WeldComponentRecord* stored)
{
    if (!out || size == 0 || !stored || !_Kept_Angle_In_2010(stored))
        return 0;
    return Working_Value_Text(out, size, KEPT_ANGLE_STORED, KEPT_ANGLE_USED, stored->angle_flag) > 0;
}

/* The lines of the switches kept beyond their values. */
static void _Print_Switches_In_Use(PrintStream* s, const WeldComponentRecord* stored)
{
    for (const DeclaredSwitch<WeldComponentRecord>& d : WELD_COMPONENT_SWITCHES) {
        const int value = stored->*d.member;
        if (d.id == WELD_COMPONENT_ANGLE && ACTIVE_EDITION != EDITION_2025) {
            if (_Kept_Angle_In_2010(stored))
                Print_Working_Value(s, KEPT_ANGLE_STORED, KEPT_ANGLE_USED, value);
            continue;
        }
        Print_Declared_In_Use(s, &WELD_COMPONENT_BLOCK, d.id, value);
    }
}

void Weld_Print_Input(const WeldComponentRecord* stored, PrintStream* s, int info)
{
    if (!stored || !s)
        return;
    _Print_Embedded_Kept_Values(stored, s);
    WeldComponentRecord used;           /* the values the edition computes with */
    WeldNotes notes;
    Weld_In_Use(stored, &used, &notes);
    /* the check writes no text of its own: its switches kept beyond their
       values are said with the input */
    _Print_Switches_In_Use(s, stored);
    int high_strength = 0;
    if (ACTIVE_EDITION == EDITION_2025) {
        const double f_y2 = Weld_Angle_In_Use(&used) ? used.angle.material.f_y : used.plate2.material.f_y;
        high_strength = Is_High_Strength_Steel(used.plate1.material.f_y) && Is_High_Strength_Steel(f_y2);
    }
    const double indent = Get_Paragraph_Indent();
    Print_List_Text(s, "%sSchweißnaht:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    /* the throat as stored; on the angle's leg it is computed no thicker
       than the leg, said beneath */
    WeldRecord shown = used.weld;
    shown.a = stored->weld.a;
    /* an opening angle computed with another is named once, on its line
       "..., gerechnet mit ..." beneath: the weld's line leaves it out (at
       90° it writes none), unless a deep penetration's throats at the
       contact point, which the line derives from the angle in use, follow */
    const int penetration_line = Weld_Reads_Penetration(&used) && Weld_Penetration_Given(shown.penetration);
    if (notes.angle_taken && !penetration_line)
        shown.angle = 90.0;
    /* the mode prints the kinds the page offers; a slot or plug weld the
       file keeps prints with its hole, which the check and the computation
       read */
    if (shown.weld_type == WELD_SLOT || shown.weld_type == WELD_PLUG)
        Print_Weld_Record(&shown, used.weld_side, used.filler_flag, high_strength, s, info, 2);
    else
        Print_Weld_Record_By_Mode(&shown, used.weld_side, used.filler_flag, high_strength, s, info, 2);
    if (notes.a_at_leg)
        Print_Working_Value(s, "a = %.1lf mm > t = %.1lf mm (Winkelschenkel)", "a = %.1lf mm", stored->weld.a,
                            _Leg_Thickness(stored), used.weld.a);
    if (notes.angle_taken)
        Print_Working_Value(s, "Öffnungswinkel " G_THETA_2 " = %.0lf°", G_THETA_2 " = %.0lf°", stored->weld.angle,
                            used.weld.angle);
    if (notes.penetration_dropped) {
        char e[32];
        Print_Working_Value(s, "Einbrandtiefe e = %s mm", "e = 0 mm (kein Einbrand angesetzt)",
                            Stored_Value_Text(e, sizeof e, stored->weld.penetration));
    }
    Set_Paragraph_Indent(indent);

    Print_List_Text(s, "%sVerbindungsbleche:\n", LINE_LEAD);
    Set_Paragraph_Indent(indent + 0.3);
    Print_List_Text(s, "%sBlech 1:  ", LINE_LEAD);
    Print_Steel_Plate(&used.plate1, s, 67, info, "1");
    if (Weld_Angle_In_Use(&used)) {
        Print_List_Text(s, "%seinschenkliger Anschluss eines Winkelprofils (Blech 2)", LINE_LEAD);
        Print_List_Text(s, ":\n");
        Set_Paragraph_Indent(indent + 0.6);
        Profile_Print(&used.angle, s, 1, info, 3);
        if (std::fabs(used.angle.h - used.angle.b_fo) > 0.01)
            Print_List_Text(s, "%sAnschluss des Winkelschenkels %d\n", LINE_LEAD, used.leg);
        Set_Paragraph_Indent(indent + 0.3);
    } else {
        Print_List_Text(s, "%sBlech 2:  ", LINE_LEAD);
        Print_Steel_Plate(&used.plate2, s, 67, info, "2");
    }
    Set_Paragraph_Indent(indent);

    if (used.weld.weld_type == WELD_FILLET && used.filler_flag && used.t_p > 0.1)
        Print_List_Text(s, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n", LINE_LEAD, used.t_p);
    Print_List_Text(s, used.method == 1 ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
                    LINE_LEAD);
    Print_List_Text(s, "%sMaterialsicherheitsbeiwert:  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD, used.gamma_M2);
    Print_List_Text(s, used.std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    Print_List_Text(s, "\n");
}

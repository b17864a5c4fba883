/* Basic component 5, end plate in bending: record, defaults, input check,
   file block and input protocol. The resistance is in end_plate_compute.cpp. */
#include "stahl_ec3/komponenten/end_plate.h"

#include "kwvlib/field_decl.h"

#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "fasteners/weld.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(EndPlateRecord, member))

/* Row counts are trusted only inside the 20 slots of the arrays. */
static int _Rows(int n)
{
    return n < 0 ? 0 : (n > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : n);
}

void End_Plate_Clear(EndPlateRecord* rec)
{
    if (!rec)
        return;
    rec->group_rows = 0;
    rec->F_group = 0;
    rec->leff_group = 0;
    for (int i = 0; i < MAX_BOLT_ROWS; i++) {
        rec->F_row[i] = 0;
        rec->leff_row[i] = 0;
        rec->leff_min_row[i] = 0;
        rec->m2_row[i] = 0;
        rec->m_row[i] = 0;
        rec->leff_g[i] = 0;
        rec->F_g[i] = 0;
        rec->first_g[i] = -1;
        rec->last_g[i] = -1;
    }
}

void End_Plate_Init(EndPlateRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Plate(&rec->plate);
    Init_Steel_Plate(&rec->rib_plate);
    Init_Fastener_Record(&rec->bolts);
    Init_Steel_Material(&rec->beam_material);
    Profile_Init(&rec->beam_profile);
    rec->beam_profile.source = SOURCE_MANAGER;
    rec->four_bolt_method = 2;
    rec->check_corresponding_row = 1;
    rec->alternative_method = 1;
    rec->all_groups = 2;
    End_Plate_Clear(rec);
}

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<EndPlateRecord> END_PLATE_SWITCHES[] = {
    {END_PLATE_STD_FACTORS, &EndPlateRecord::std_factors},
    {END_PLATE_LAST_ROW_AT_END, &EndPlateRecord::last_row_at_edge},
    {END_PLATE_BEAM_PROFILE, &EndPlateRecord::beam_source},
    {END_PLATE_METHOD, &EndPlateRecord::four_bolt_method},
    {END_PLATE_WELDS_IGNORED, &EndPlateRecord::welds_ignored},
    {END_PLATE_STIFFENER, &EndPlateRecord::stiffener},
    {END_PLATE_AUTO_GROUPS, &EndPlateRecord::auto_groups},
    {END_PLATE_ALTERNATIVE, &EndPlateRecord::alternative_method},
    {END_PLATE_ALL_GROUPS, &EndPlateRecord::all_groups},
    {END_PLATE_CORRESPONDING_ROW, &EndPlateRecord::check_corresponding_row},
    {END_PLATE_RIB, &EndPlateRecord::rib},
    {END_PLATE_FILLER_GIVEN, &EndPlateRecord::filler_given},
    {END_PLATE_FILLER_OWN, &EndPlateRecord::filler_user},
};

/* The beam of a chosen profile: while beam_source is set, its height,
   flange and web thicknesses, flange width and steel are the profile's and
   are saved as such. */
static void _Beam_From_Profile(EndPlateRecord* rec)
{
    if (Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BEAM_PROFILE, rec->beam_source) != 1)
        return;
    ProfileRecord* p = &rec->beam_profile;
    const double t_fo = p->t_fo, t_fu = p->t_fu;
    Profile_Compute(p, nullptr, 0, "");
    rec->h_b = p->h;
    rec->t_wb = p->t_w;
    rec->b_fb = p->b_fo;
    rec->t_fb = p->t_fo;
    rec->t_fb2 = p->t_fu;
    /* a flange thickness the profile takes from the other flange stays as
       stored; the check says what is computed with */
    if (!Profile_Flange_Given(t_fo))
        p->t_fo = t_fo;
    if (!Profile_Flange_Given(t_fu))
        p->t_fu = t_fu;
}

/* Prepare takes into the record what follows from other inputs on purpose:
   the beam of a chosen profile and the filler metal's f_u,FM from its class
   while no user value is given. Everything the check limits or completes,
   and the annex's partial factors under the standard-factors switch, stay
   working values (End_Plate_In_Use). */
void End_Plate_Prepare(EndPlateRecord* rec)
{
    if (!rec)
        return;
    _Beam_From_Profile(rec);
    if (rec->filler_user == 0)
        rec->f_u_FM = Get_Filler_Metal_Strength(0, rec->filler_index, rec->f_u_FM);
}

void End_Plate_Defaults(EndPlateRecord* rec)
{
    if (!rec)
        return;
    End_Plate_Init(rec);
    rec->n_rows = 2;
    rec->n_group_rows = 2;
    rec->n_sr = 2;
    rec->beam_source = 1;
    Profile_Default_HE280A(&rec->beam_profile);
    _Beam_From_Profile(rec);
    Follow_Steel_Material(&rec->beam_profile.material, &rec->beam_material);
    rec->a_f = 7;
    rec->a_f2 = rec->a_f;       /* the compression flange welded as the tension flange */
    rec->a_w = 4;
    rec->h_pu = 80;
    rec->plate.t = 20;
    rec->plate.b = 280;
    rec->plate.l = 400;
    Set_Default_Steel_Material(&rec->plate.material);
    rec->b_fc = rec->plate.b;
    rec->t_fc = rec->plate.t;
    rec->e1 = 40;
    rec->e2 = 70;
    rec->p[0] = 95;
    for (int i = 0; i < MAX_BOLT_ROWS - 1; i++) {
        rec->row_bolts[i] = rec->n_sr;
        rec->row_kind[i] = 1;
    }
    rec->row_bolts[MAX_BOLT_ROWS - 1] = 0;
    rec->row_kind[MAX_BOLT_ROWS - 1] = 0;
    for (int i = 1; i < MAX_BOLT_ROWS - 1; i++)
        rec->p[i] = 80;
    rec->p[MAX_BOLT_ROWS - 1] = 0;
    Set_Fastener_Record_Defaults(&rec->bolts);
    End_Plate_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    rec->gamma_M7 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M7, &AnnexFactors::gamma_M7);
}

void End_Plate_Copy(const EndPlateRecord* src, EndPlateRecord* dst)
{
    if (!src || !dst || src == dst)
        return;
    End_Plate_Init(dst);
    dst->std_factors = src->std_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->gamma_M7 = src->gamma_M7;
    Copy_Steel_Plate(&src->plate, &dst->plate);
    dst->n_rows = src->n_rows;
    dst->n_group_rows = src->n_group_rows;
    Copy_Fastener_Record(&src->bolts, &dst->bolts);
    dst->e1 = src->e1;
    int n = _Rows(src->n_rows);
    for (int i = 0; i < n - 1; i++)
        dst->p[i] = src->p[i];
    dst->e2 = src->e2;
    dst->h_b = src->h_b;
    dst->t_fb = src->t_fb;
    dst->t_fb2 = src->t_fb2;
    dst->t_wb = src->t_wb;
    dst->a_f = src->a_f;
    dst->a_w = src->a_w;
    dst->a_f2 = src->a_f2;
    dst->h_pu = src->h_pu;
    dst->b_fc = src->b_fc;
    dst->t_fc = src->t_fc;
    dst->last_row_at_edge = src->last_row_at_edge;
    dst->n_sr = src->n_sr;
    dst->w2 = src->w2;
    dst->b_fb = src->b_fb;
    Copy_Steel_Material(&src->beam_material, &dst->beam_material);
    dst->four_bolt_method = src->four_bolt_method;
    dst->beam_source = src->beam_source;
    Profile_Copy(&src->beam_profile, &dst->beam_profile);
    dst->welds_ignored = src->welds_ignored;
    dst->check_corresponding_row = src->check_corresponding_row;
    dst->alternative_method = src->alternative_method;
    dst->stiffener = src->stiffener;
    dst->t_st = src->t_st;
    dst->p_st = src->p_st;
    dst->a_st = src->a_st;
    dst->auto_groups = src->auto_groups;
    dst->all_groups = src->all_groups;
    for (int i = 0; i < n; i++) {
        dst->row_bolts[i] = src->row_bolts[i];
        dst->row_kind[i] = src->row_kind[i];
    }
    dst->rib = src->rib;
    Copy_Steel_Plate(&src->rib_plate, &dst->rib_plate);
    dst->a_R = src->a_R;
    dst->c_R = src->c_R;
    dst->filler_given = src->filler_given;
    dst->filler_index = src->filler_index;
    dst->filler_user = src->filler_user;
    dst->f_u_FM = src->f_u_FM;
}

/* ---- input check ---------------------------------------------------------- */

/* The place of a size of the plate at field. */
static long _Plate_Field(long field, size_t size)
{
    return field + (long)size;
}

/* The places of the rows on the page: the first row's distance, the
   spacings of the given rows and the group count, which alone adds rows
   beyond them (Row_Spacing_Field); the first stiffener, the tension
   flange, lies where the overhang puts it; the bolts' size gives their
   washers. */
static RowPlaceFields _Row_Place_Fields(const EndPlateRecord* stored)
{
    return RowPlaceFields{FIELD(e1),   FIELD(p),
                          stored->n_rows, FIELD(n_group_rows),
                          FIELD(h_pu), FIELD(bolts) + (long)offsetof(FastenerRecord, size_index)};
}

/* The field of the plate's end nearest to a row: e1, or for the last row
   the plate's length, or that row's place where the length is noted
   already (its own refusal, the web's height); an e1 Check_Positive_Input
   refuses is named with its own note above. */
static long _Row_End_Field(const EndPlateRecord* stored, const EndPlateRecord* used, double e_min, int n)
{
    if (e_min < used->e1) {
        const RowPlaceFields places = _Row_Place_Fields(stored);
        return First_Field_Without_Note({_Plate_Field(FIELD(plate), offsetof(SteelPlate, l)),
                            n > 1 ? Row_Spacing_Field(&places, n - 2) : FIELD(e1)});
    }
    return Positive_Input_Given(used->e1) ? FIELD(e1) : NO_FIELD;
}

/* The rib in the overhang: material, length, cut-out, weld and angle. */
static int _Check_Rib(const EndPlateRecord* rec, PrintStream* s, int msgbox)
{
    int error = 0;
    const long l_field = _Plate_Field(FIELD(rib_plate), offsetof(SteelPlate, l));
    SteelPlate rib = rec->rib_plate;
    if (rib.b < 0.1)
        rib.b = rib.l;
    if (Check_Steel_Plate(&rib, s, msgbox, 113, "Dreieckrippen: ", FIELD(rib_plate)))
        error = 1;
    const double l_R = rec->rib_plate.l, b_R = rec->rib_plate.b, t_R = rec->rib_plate.t;
    /* a rule about two fields goes under the second where the rib's own
       check noted the first */
    if (l_R > rec->h_pu + 0.01)
        error |= Input_Error(s, msgbox, First_Field_Without_Note({l_field, FIELD(h_pu)}), "Dreieckrippe oben: Blechlänge ",
                             "l╬\\R╬r = %.1lf mm > Stirnblechüberstand h╬\\pü╬r = %.1lf mm", l_R, rec->h_pu);
    if (Distance_Given(rec->c_R) && l_R < rec->c_R + 0.01)
        error |= Input_Error(s, msgbox, First_Field_Without_Note({l_field, FIELD(c_R)}), "Dreieckrippe: Blechlänge ",
                             "l╬\\R╬r = %.1lf mm < Aussparung c╬\\R╬r = %.1lf mm", l_R, rec->c_R);
    /* the rib stiffens the extension only through its welds: without a
       throat the extension is computed unstiffened (the patterns of the
       plate without a rib, the lower resistance), said here and under a_R */
    char a_R[32];
    if (!Weld_Throat_Given(rec->a_R))
        Input_Condition(s, msgbox, FIELD(a_R), "Dreieckrippe: ",
                        "a╬\\R╬r = %s mm: ohne Schweißnaht nicht wirksam, gerechnet ohne Rippe",
                        Stored_Value_Text(a_R, sizeof a_R, rec->a_R));
    /* conditions of welding practice and of the rib's shape: said, never refused */
    else if (rec->a_R < 2.99)
        Input_Condition(s, msgbox, FIELD(a_R), "Dreieckrippe: ", "wirksame Nahtdicke a╬\\R╬r = %s mm < %.1lf mm",
                        Stored_Value_Text(a_R, sizeof a_R, rec->a_R), 3.0);
    if (b_R > 0.01) {
        /* EN 1993-1-8 allows a rib angle of 30° to 45° */
        const long angle_field = First_Field_Without_Note({l_field, _Plate_Field(FIELD(rib_plate), offsetof(SteelPlate, b))});
        double alpha = std::atan(l_R / b_R) * 180.0 / M_PI;
        if (alpha < 30.0 - 0.01)
            Input_Condition(s, msgbox, angle_field, "Dreieckrippe: ", "Blechlänge/Blechbreite < %.2lf",
                            std::tan(M_PI / 6));
        else if (alpha > 45.0 + 0.01)
            Input_Condition(s, msgbox, angle_field, "Dreieckrippe: ", "Blechlänge/Blechbreite > %.1lf",
                            std::tan(M_PI / 4));
    }
    double f_y_rib = rib.material.f_y;
    if (f_y_rib > 0.001) {
        double t_req = rec->t_wb * rec->beam_material.f_y / f_y_rib;
        if (t_R < t_req - 0.01)
            /* as thick as the beam's web in the rib's steel: under the web's
               thickness where the rib's own is refused */
            Input_Condition(s, msgbox,
                            First_Field_Without_Note({_Plate_Field(FIELD(rib_plate), offsetof(SteelPlate, t)),
                                         FIELD(t_wb)}),
                            "Dreieckrippe: ", "Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm", t_R, t_req);
    }
    return error;
}

/* The stiffeners of the plate from the tension side: tension flange,
   intermediate stiffener, compression flange. Distances between
   consecutive centre lines; the count is returned. */
static int _Check_Stiffener_List(const EndPlateRecord* rec, double dist[3], double thick[3], double weld[3])
{
    int k = 0;
    thick[k] = rec->t_fb;
    weld[k] = rec->a_f;
    dist[k] = 0;
    k++;
    double flange_distance = rec->h_b - (rec->t_fb + rec->t_fb2) / 2;
    if (rec->stiffener) {
        dist[k - 1] = rec->p_st;
        thick[k] = rec->t_st;
        weld[k] = rec->a_st;
        dist[k] = 0;
        k++;
        flange_distance -= rec->p_st;
    }
    if (!rec->last_row_at_edge) {
        dist[k - 1] = flange_distance;
        thick[k] = rec->t_fb2;
        weld[k] = rec->a_f2;
        dist[k] = 0;
        k++;
    }
    return k;
}

/* A fillet weld thicker than the part it joins counts with the part's
   thickness. The weld's value before is noted when it lay beyond t. */
static void _Weld_Not_Thicker(double* a, double t, int* noted, double* before)
{
    *noted = Weld_Throat_Beyond_Part(*a, t);
    *before = *a;
    *a = Weld_Throat_In_Use(*a, t);
}

void End_Plate_In_Use(const EndPlateRecord* stored, EndPlateRecord* used, EndPlateNotes* notes)
{
    assert(stored && used && stored != used);
    if (!stored || !used || stored == used)
        return;
    EndPlateNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&END_PLATE_BLOCK, END_PLATE_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    used->gamma_M7 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M7, &AnnexFactors::gamma_M7);
    /* the beam of a chosen profile is of the profile's steel; the steel
       typed for the beam's own values stays as stored, for the way back */
    if (used->beam_source == 1)
        Follow_Steel_Material(&stored->beam_profile.material, &used->beam_material);
    /* the bolts as computed (sizes and strengths of the edition in force) */
    Fastener_Record_In_Use(&stored->bolts, &used->bolts, &n.bolts);
    /* the strengths in use of the steels follow the plate's thickness, for
       the beam's steel in a four-bolt layout too (as the stored files expect) */
    Check_Steel_Plate(&used->plate, nullptr, 0, 0, "", NO_FIELD);
    if (used->n_sr == 4)
        Check_Steel_Material(&used->beam_material, used->plate.t, nullptr, 0, "");
    /* a beam profile has its compression flange: no free plate end */
    if (used->beam_source == 1 && used->last_row_at_edge) {
        n.last_row_at_edge = 1;
        used->last_row_at_edge = 0;
    }
    /* the plate may end at most in the middle of the tension flange */
    if (used->h_pu < -used->t_fb / 2) {
        n.h_pu = 1;
        used->h_pu = -used->t_fb / 2;
    }
    /* a compression flange left at 0, or its weld not given, is the tension
       flange's (a wider zone at the compression flange, fewer rows beside it) */
    if (!used->last_row_at_edge) {
        if (used->t_fb2 < 0.001) {
            n.t_fb2 = 1;
            used->t_fb2 = used->t_fb;
        }
        if (!Weld_Throat_Given(used->a_f2)) {
            n.a_f2 = 1;
            used->a_f2 = used->a_f;
        }
    }
    _Weld_Not_Thicker(&used->a_f, used->t_fb, &n.weld[END_PLATE_WELD_F], &n.weld_before[END_PLATE_WELD_F]);
    _Weld_Not_Thicker(&used->a_w, used->t_wb, &n.weld[END_PLATE_WELD_W], &n.weld_before[END_PLATE_WELD_W]);
    _Weld_Not_Thicker(&used->a_f2, used->t_fb2, &n.weld[END_PLATE_WELD_F2], &n.weld_before[END_PLATE_WELD_F2]);
    if (used->stiffener)
        _Weld_Not_Thicker(&used->a_st, used->t_st, &n.weld[END_PLATE_WELD_ST], &n.weld_before[END_PLATE_WELD_ST]);
    if (End_Plate_Overhang_Given(used->h_pu) && used->rib)
        _Weld_Not_Thicker(&used->a_R, used->rib_plate.t, &n.weld[END_PLATE_WELD_R], &n.weld_before[END_PLATE_WELD_R]);
    used->n_sr = Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BOLTS_PER_ROW, stored->n_sr);
    n.n_sr = used->n_sr != stored->n_sr;
    /* the file holds the bolts of the rows given in all: a row the group
       count adds beyond them is a full row of the layout, whatever the
       page held for it before, so that the page computes the file it saves */
    for (int i = _Rows(stored->n_rows); i < MAX_BOLT_ROWS; i++) {
        used->row_bolts[i] = used->n_sr;
        used->row_kind[i] = used->n_sr == 4 ? 1 : 0;
    }
    /* a count the check refuses (rows in all below 0, group rows beyond
       the 20 slots) is named there alone, not computed with */
    if (used->n_rows < used->n_group_rows && used->n_rows >= 0 && used->n_group_rows <= MAX_BOLT_ROWS) {
        n.n_rows = 1;
        used->n_rows = used->n_group_rows;
    }
    if (used->n_group_rows > used->n_rows)
        used->n_group_rows = used->n_rows;
    const int rows = _Rows(used->n_rows);
    for (int k = rows > 0 ? rows - 1 : 0; k < MAX_BOLT_ROWS; k++)
        used->p[k] = 0;
    /* a column flange too thin to count in the bolts' elongation length
       (one the check does not refuse): the T-stub takes the plate's */
    n.t_fc = Positive_Input_Given(stored->t_fc) && !TStub_Connected_Given(stored->t_fc);
    /* a column flange width left at 0 is the plate's */
    if (used->b_fc < 0.01) {
        n.b_fc = 1;
        used->b_fc = used->plate.b;
    }
    /* the models for rows of four bolts after the first two bases form no
       groups; the check says so */
    if (used->n_sr == 4 && (used->four_bolt_method == 0 || used->four_bolt_method == 1)) {
        const int more_rows =
            (used->e1 < used->h_pu && used->n_group_rows > 2) || (used->e1 > used->h_pu && used->n_group_rows > 1);
        if (used->auto_groups || more_rows)
            used->auto_groups = 0;
    }
    for (int i = 0; i < rows; i++) {
        if (used->n_sr == 2) {
            if (used->row_bolts[i] != 0 && used->row_bolts[i] != 2) {
                n.row_bolts[i] = 1;
                used->row_bolts[i] = 2;
            }
            used->row_kind[i] = 0;
        } else if (used->row_bolts[i] == 4) {
            used->row_kind[i] = 1;
        }
    }
    for (int i = rows; i < MAX_BOLT_ROWS; i++) {
        used->row_bolts[i] = used->n_sr;
        used->row_kind[i] = 0;
        used->p[i] = 0;
    }
    if (notes)
        *notes = n;
}

/* The lines of the values the check limits or completes, in the order of
   their derivation: what the user gave stays in the record, the print list
   says what is computed with. */
static void _Working_Value_Lines(PrintStream* s, const EndPlateRecord* stored, const EndPlateRecord* used,
                                 const EndPlateNotes* n)
{
    if (!s)
        return;
    Print_Declared_Switches_In_Use(s, &END_PLATE_BLOCK, END_PLATE_SWITCHES, stored);
    if (n->last_row_at_edge)
        Print_List_Text(s, "%sTrägerprofil mit zwei Flanschen: die letzte Schraubenreihe wird nicht am freien Rand "
                           "gerechnet\n",
                        LINE_LEAD);
    if (n->h_pu)
        Print_Working_Value(s, "h╬\\pü╬r = %.1lf mm < -t╬\\f╬r/2 = %.1lf mm", "h╬\\pü╬r = %.1lf mm", stored->h_pu,
                            -stored->t_fb / 2, -stored->t_fb / 2);
    if (n->t_fb2)
        Print_Working_Value(s, "t╬\\f2╬r = %.1lf mm", "t╬\\f2╬r = t╬\\f╬r = %.1lf mm", stored->t_fb2, stored->t_fb);
    if (n->a_f2)
        Print_Working_Value(s, "a╬\\f╬r am unteren Flansch = %.1lf mm", "a╬\\f╬r am unteren Flansch = a╬\\f╬r = %.1lf mm",
                            stored->a_f2, stored->a_f);
    /* the page has one weld field a_f: the compression flange's weld is
       named by it and the lower flange, whose thickness the page shows as
       t_fb,u */
    static const char* const WELD[END_PLATE_WELDS] = {"a╬\\f╬r", "a╬\\w╬r", "a╬\\f╬r am unteren Flansch", "a╬\\st╬r",
                                                      "a╬\\R╬r"};
    static const char* const PART[END_PLATE_WELDS] = {"t╬\\f╬r", "t╬\\w╬r", "t╬\\fb,u╬r", "t╬\\st╬r", "t╬\\R╬r"};
    const double t[END_PLATE_WELDS] = {used->t_fb, used->t_wb, used->t_fb2, used->t_st, used->rib_plate.t};
    for (int k = 0; k < END_PLATE_WELDS; k++)
        if (n->weld[k])
            Print_Weld_Throat_In_Use(s, WELD[k], n->weld_before[k], PART[k], t[k]);
    if (n->n_sr)
        Print_Working_Value(s, "n╬\\sr╬r = %d", "n╬\\sr╬r = 2 Schrauben je Reihe", stored->n_sr);
    if (n->n_rows)
        Print_Working_Value(s, "%d Schraubenreihen insgesamt < %d zur Gruppenbildung", "%d Schraubenreihen",
                            stored->n_rows, stored->n_group_rows, stored->n_group_rows);
    if (n->t_fc) {
        char t_fc[32];
        Print_Working_Value(s, "t╬\\fc╬r = %s mm", "t╬\\fc╬r = t╬\\ep╬r = %.1lf mm (Klemmlänge der Schrauben)",
                            Stored_Value_Text(t_fc, sizeof t_fc, stored->t_fc), used->plate.t);
    }
    if (n->b_fc && stored->b_fc <= 0)
        Print_Working_Value(s, "b╬\\fc╬r = %.1lf mm", "b╬\\fc╬r = b╬\\ep╬r = %.1lf mm", stored->b_fc, used->plate.b);
    for (int i = 0; i < MAX_BOLT_ROWS; i++)
        if (n->row_bolts[i])
            Print_Working_Value(s, "Reihe %d: %d Schrauben", "2 Schrauben je Reihe", i + 1, stored->row_bolts[i]);
}

/* 1 when the computation of the record with the side distance e2 gives a
   resistance. */
static int _Resistance_Left(const EndPlateRecord* stored, double e2)
{
    EndPlateRecord tried = *stored;
    tried.e2 = e2;
    return End_Plate_Compute(&tried, nullptr, 0) == 0;
}

/* 1 when the computation of the record with the plate width b gives a
   resistance. */
static int _Resistance_With_Width(const EndPlateRecord* stored, double b)
{
    EndPlateRecord tried = *stored;
    tried.plate.b = b;
    return End_Plate_Compute(&tried, nullptr, 0) == 0;
}

/* A plate too narrow for its bolts, whatever their side distance: for the
   page the check notes b_ep with the narrowest plate that leaves a
   resistance, found on the computation itself (doubled until it holds,
   then between that and the last that did not), in the field's steps of
   0.1 upwards, named in the list with the error mark. None when no width
   helps. */
static void _Note_Plate_Width(const EndPlateRecord* stored, PrintStream* s, int msgbox)
{
    double low = stored->plate.b, high = std::fmax(2.0 * low, 1.0);
    for (int k = 0; !_Resistance_With_Width(stored, high); k++) {
        if (k >= 30)
            return;
        low = high;
        high *= 2.0;
    }
    Narrow_To_Change([stored](double b) { return !_Resistance_With_Width(stored, b); }, &low, &high, 0.05);
    /* the bound as printed: it computes, a printed step below it does not */
    double tenths = std::ceil(high * 10.0 - 1e-9);
    if ((tenths - 1.0) / 10.0 > low && _Resistance_With_Width(stored, (tenths - 1.0) / 10.0))
        tenths -= 1.0;
    Input_Error(s, msgbox, _Plate_Field(FIELD(plate), offsetof(SteelPlate, b)), "Stirnblechbreite: ",
                "b╬\\ep╬r = %.1lf mm, mindestens %.1lf mm (sonst keine Tragfähigkeit F╬\\t,ep,Rd╬r)", stored->plate.b,
                tenths / 10.0);
}

/* Bolts so far from the plate's side edges that the T-stub between them
   has no room (the gauge b_p - 2 e2 takes the web, its welds and the
   bolts) leave the computation no resistance; it writes why. For the
   page the check notes e2, with the largest distance that still leaves a
   resistance, found on the computation itself: halved until it holds,
   then between that and the last that did not. Only when a smaller e2
   holds: else the distance is not why. The list names the cause with the
   error mark above the computation's own lines. */
static void _Note_Side_Distance(const EndPlateRecord* stored, PrintStream* s, int msgbox)
{
    if (stored->e2 <= 0.1 || _Resistance_Left(stored, stored->e2))
        return;
    double high = stored->e2, low = 0.5 * high;
    while (low > 0.1 && !_Resistance_Left(stored, low)) {
        high = low;
        low *= 0.5;
    }
    if (low <= 0.1) {
        _Note_Plate_Width(stored, s, msgbox);
        return;
    }
    Narrow_To_Change([stored](double e2) { return _Resistance_Left(stored, e2); }, &low, &high, 0.05);
    Input_Error(s, msgbox, FIELD(e2), "Randabstand: ",
                "e╬\\2╬r = %.1lf mm, höchstens %.1lf mm (sonst keine Tragfähigkeit F╬\\t,ep,Rd╬r)", stored->e2,
                std::floor(low * 10.0) / 10.0);
}

/* The bolts of the first row and their washers wider than the plate
   (2·e2 + d_p > b_ep, the inner bolts of a four-bolt layout w2 further in)
   leave its T-stub no flange: the computation refuses it in its
   derivation, the page has the note from here, under the side distance
   or, where that is noted already, the plate's width. */
static void _Note_Flange_Length(const EndPlateRecord* used, int msgbox)
{
    const int four_layout = used->n_sr == 4, four = four_layout && used->row_bolts[0] == 4;
    const double w2 = four_layout && (four || used->row_kind[0] != 0) ? used->w2 : 0.0;
    const double need = 2 * (used->e2 + w2) + used->bolts.washer_d, l_f = used->plate.b;
    if (need <= l_f + 0.001)
        return;
    const long field = First_Field_Without_Note({FIELD(e2), _Plate_Field(FIELD(plate), offsetof(SteelPlate, b))});
    if (four)
        Input_Error(nullptr, msgbox, field, "",
                    "Abstand 2%s(e+w)+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm", MULTIPLY_SIGN,
                    need, l_f);
    else
        Input_Error(nullptr, msgbox, field, "",
                    "Abstand 2%se+d╬\\p╬r = %.1lf mm " G_GE " Flanschlänge l╬\\f╬r = %.1lf mm", MULTIPLY_SIGN, need,
                    l_f);
}

/* The T-stubs of the plate whose web welds the resistance counts: the
   extension's row, welded to the beam flange (a_f), when the plate
   projects beyond its first row and that row has bolts; the rows between
   the flanges, welded to the beam web (a_w), when a row lies there. */
static void _Welded_TStubs(const EndPlateRecord* used, int* flange, int* web)
{
    const int n = _Rows(used->n_rows);
    const int overhang = used->h_pu > used->e1;
    *flange = overhang && n > 0 && used->row_bolts[0] != 0;
    double x[MAX_BOLT_ROWS];
    Compute_Row_Positions(n, x, used->e1, used->p);
    *web = 0;
    for (int i = overhang ? 1 : 0; i < n; i++)
        if (x[i] <= used->h_pu + used->h_b)
            *web = 1;
}

/* The stiffeners' distances: a distance below STIFFENER_DISTANCE_ROUNDING
   (mm) is a rounding of the places and counts as 0; outer stiffeners less
   than STIFFENERS_APART_LEAST apart are refused by their own line (the sum
   of the distances, > 0 erforderlich). Neither is a value read as not
   given. */
static const double STIFFENER_DISTANCE_ROUNDING = 0.001;
static const double STIFFENERS_APART_LEAST = 0.01;

/* The stiffeners against the rows beside them: the distances between the
   stiffeners, and each row's room at a stiffener (Check_Rows_At_Stiffener).
   n rows, d_p the washer's diameter. 1 on an input error. */
static int _Check_Stiffener_Zones(const EndPlateRecord* stored, const EndPlateRecord* used, int n, double d_p,
                                  PrintStream* s, int msgbox)
{
    int error = 0;
    if (used->e1 > used->h_pu + 0.001 || (n > 1 && used->e1 + used->p[0] > used->h_pu + 0.001)) {
        double dist[3], thick[3], weld[3];
        int count = _Check_Stiffener_List(used, dist, thick, weld);
        if (count >= 2) {
            /* the distance after the tension flange follows from the
               intermediate stiffener's place, the one to the compression
               flange from the beam's height; each is noted under that, or
               under the stiffener's thickness it is compared with */
            const long height_field = FIELD(h_b);
            const long flange_field = FIELD(t_fb);
            long distance_fields[2], thickness_fields[2];
            for (int j = 0; j < 2; j++) {
                const int intermediate = used->stiffener && j == 0;
                distance_fields[j] = intermediate ? FIELD(p_st) : height_field;
                thickness_fields[j] = j == 0 ? flange_field : FIELD(t_st);
            }
            double sum = 0;
            for (int j = 0; j < count - 1; j++) {
                if (dist[j] < STIFFENER_DISTANCE_ROUNDING)
                    dist[j] = 0;
                sum += dist[j];
                if (dist[j] < thick[j] + 0.001)
                    error |= Input_Error(s, msgbox, First_Field_Without_Note({distance_fields[j], thickness_fields[j]}),
                                         "Abstand zwischen den Steifen ",
                                         "p╬\\st,%d-%d╬r = %.1lf mm " G_LE " t╬\\st╬r = %.1lf mm", j + 1, j + 2, dist[j],
                                         thick[j]);
            }
            if (sum < STIFFENERS_APART_LEAST)
                error |= Check_Positive_Input(s, msgbox, "Abstand der äußeren Steifen", G_SUM "p╬\\st╬r",
                                              sum, "mm",
                                              First_Field_Without_Note({distance_fields[0], height_field, flange_field,
                                                           FIELD(t_fb2), used->stiffener ? FIELD(t_st) : NO_FIELD}));
        }
        /* the first stiffener lies at h_pü + t_fb/2 from the tension edge; the
           row routine takes it as an offset from the first row. A stiffener's
           zone ends at its weld's toe as the T-stub measures m2 and m_x from it
           (0.8·√2·a): a row the rule passes has the room the T-stub asks,
           d_p/2 from the toe, and one it lacks is refused here, under the
           row's place */
        double toe[3];
        for (int j = 0; j < count; j++)
            toe[j] = END_PLATE_WELD_LEG * weld[j];
        int rows = n;
        double offset = used->h_pu + used->t_fb / 2 - std::fmax(used->e1, 0.0);
        const RowPlaceFields row_fields = _Row_Place_Fields(stored);
        if (Check_Rows_At_Stiffener(&rows, used->p, used->e1, count, dist, offset, thick, toe, d_p, s, msgbox,
                                    &row_fields))
            error = 1;
    }
    return error;
}

/* The T-stubs' welds: a throat not given, or cut down below the check's
   bound to the part it joins, leaves the weld out, said under the field
   that decides. */
static void _Check_TStub_Weld_Runs(const EndPlateRecord* used,
                                   const EndPlateNotes* notes, PrintStream* s, int msgbox)
{
    /* the T-stubs' welds switched on without a throat: no weld resistance
       bounds a T-stub's, which the list and the page say */
    int flange_welds = 0, web_welds = 0;
    _Welded_TStubs(used, &flange_welds, &web_welds);
    /* a throat cut down to a part thinner than the check's bound is said
       under that part's thickness, which left the weld out */
    const int f_cut = notes->weld[END_PLATE_WELD_F], w_cut = notes->weld[END_PLATE_WELD_W];
    Check_Weld_Check_Runs(s, msgbox, !used->welds_ignored && flange_welds, f_cut ? "t╬\\fb╬r" : "a╬\\f╬r",
                          used->a_f, "Schweißnähte am Trägerflansch (Überstand)",
                          f_cut ? First_Field_Without_Note({FIELD(t_fb), FIELD(a_f)}) : FIELD(a_f));
    Check_Weld_Check_Runs(s, msgbox, !used->welds_ignored && web_welds, w_cut ? "t╬\\wb╬r" : "a╬\\w╬r", used->a_w,
                          "Schweißnähte am Trägersteg",
                          w_cut ? First_Field_Without_Note({FIELD(t_wb), FIELD(a_w)}) : FIELD(a_w));
}

int End_Plate_Check(const EndPlateRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 0;
    int error = 0;

    /* the record keeps the user's input; the rules run on the values in use */
    /* the page offers bolts only: another kind (an anchor bolt of rebar
       steel, a rivet) has no tension resistance of a bolt */
    const int kind_error =
        Check_Fastener_Kind_Offered(&stored->bolts, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(bolts));
    EndPlateRecord work;
    EndPlateNotes notes;
    End_Plate_In_Use(stored, &work, &notes);
    const int bolts_error = Print_Fastener_Notes(s, msgbox, &notes.bolts, FIELD(bolts)) |
                            Check_Fastener_Options_Offered(&stored->bolts, END_PLATE_FASTENER_PAGE, s, msgbox,
                                                           FIELD(bolts)) |
                            kind_error;
    _Working_Value_Lines(s, stored, &work, &notes);
    const EndPlateRecord* used = &work;
    if (Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BEAM_PROFILE, stored->beam_source) == 1)
        Say_Profile_Flanges_In_Use(&stored->beam_profile, s, msgbox, "Träger: ", "t╬\\fb", FIELD(beam_profile));
    /* a column flange width typed below the bound is no width: the plate's
       is computed with, said under the field */
    if (notes.b_fc && stored->b_fc > 0) {
        char b_fc[32];
        Input_Condition(s, msgbox, FIELD(b_fc), "Stützenflansch: ",
                        "b╬\\fc╬r = %s mm: gerechnet mit b╬\\fc╬r = b╬\\ep╬r = %.1lf mm",
                        Stored_Value_Text(b_fc, sizeof b_fc, stored->b_fc), used->plate.b);
    }
    /* the counts as given: more rows than the record's 20 slots are named */
    const int counts_error =
        Check_Declared_Count(s, msgbox, &END_PLATE_BLOCK, END_PLATE_ROWS, "Anzahl Schraubenreihen insgesamt", "n",
                             stored->n_rows, FIELD(n_rows)) |
        Check_Declared_Count(s, msgbox, &END_PLATE_BLOCK, END_PLATE_GROUP_ROWS,
                             "Anzahl Schraubenreihen zur Gruppenbildung", "n╬\\g╬r", stored->n_group_rows,
                             FIELD(n_group_rows));
    if (counts_error)
        error = 1;

    /* each input the resistance is measured with, named with its value */
    error |= Check_Positive_Input(s, msgbox, "Träger: Stegdicke", "t╬\\wb╬r", used->t_wb, "mm",
                                  FIELD(t_wb));
    error |= Check_Positive_Input(s, msgbox, "Träger: Flanschdicke", "t╬\\fb╬r", used->t_fb, "mm",
                                  FIELD(t_fb));
    error |= Check_Positive_Input(s, msgbox, "Träger: Flanschbreite", "b╬\\fb╬r", used->b_fb, "mm",
                                  FIELD(b_fb));
    error |= Check_Positive_Input(s, msgbox, "Träger: Höhe", "h╬\\b╬r", used->h_b, "mm",
                                  FIELD(h_b));
    error |= Check_Positive_Input(s, msgbox, "Stützenflansch: Blechbreite", "b╬\\fc╬r", used->b_fc, "mm",
                                  FIELD(b_fc));
    error |= Check_Positive_Input(s, msgbox, "Stützenflansch: Blechdicke", "t╬\\fc╬r", used->t_fc, "mm",
                                  FIELD(t_fc));
    if (used->stiffener && used->p_st < used->t_fb)
        error |= Input_Error(s, msgbox, FIELD(p_st), "Zwischensteife liegt auf dem oberen Trägerflansch ",
                             "(p╬\\st╬r = %.1lf mm < t╬\\fb╬r = %.1lf mm)", used->p_st, used->t_fb);
    if (used->h_pu > 0.01 && used->rib && _Check_Rib(used, s, msgbox))
        error = 1;
    /* a rib needs an overhang to sit in: without one it is left out */
    if (used->rib && !End_Plate_Overhang_Given(used->h_pu)) {
        char h_pu[32];
        Input_Condition(s, msgbox, FIELD(h_pu), "Dreieckrippe: ",
                        "h╬\\pü╬r = %s mm: kein Stirnblechüberstand, gerechnet ohne Rippe",
                        Stored_Value_Text(h_pu, sizeof h_pu, used->h_pu));
    }

    const double l_p = used->plate.l, b_p = used->plate.b;
    double h_w = used->h_b - (used->t_fb + used->t_fb2);
    /* under the plate's length, or under the overhang where the plate's
       own check refuses the length */
    const long below_field = Steel_Plate_Sizes_Refused(&used->plate, 113) & PLATE_LENGTH
                                 ? FIELD(h_pu)
                                 : _Plate_Field(FIELD(plate), offsetof(SteelPlate, l));
    if (l_p - used->h_pu < h_w - 0.001)
        error |= Input_Error(s, msgbox, below_field, "Stirnblechlänge ",
                             "l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm", l_p - used->h_pu, h_w);
    /* counts below one are named with the stored counts above */
    if (used->n_group_rows <= 0 || used->n_rows <= 0)
        error = 1;
    error |= Check_Positive_Input(s, msgbox, "Randabstand", "e╬\\1╬r", used->e1, "mm", FIELD(e1));
    error |= Check_Positive_Input(s, msgbox, "Randabstand", "e╬\\2╬r", used->e2, "mm", FIELD(e2));
    /* the computation says it in its derivation, after Δe2; the page has
       it from here */
    long beside_field = NO_FIELD;
    if (End_Plate_Bolts_Beside_Flange(used, nullptr, &beside_field))
        End_Plate_Beside_Flange_Condition(nullptr, msgbox, beside_field);

    if (bolts_error)
        error = 1;
    const int n = _Rows(used->n_rows);
    const double d_p = used->bolts.washer_d;
    if (used->n_sr == 4) {
        if (used->w2 < d_p)
            error |= Input_Error(s, msgbox, FIELD(w2), "Abstand zwischen Außen- und Innenschraube ",
                                 "w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm", used->w2, d_p);
        if (used->b_fb < 0.01)
            error = 1;                  /* named above */
        /* the beam's steel at the plate's thickness, as the stored files expect */
        SteelMaterial beam = used->beam_material;
        if (Check_Steel_Material(&beam, used->plate.t, s, msgbox, "Stirnblech: ", FIELD(beam_material)))
            error = 1;
    } else {
        /* the beam's steel the T-stubs' welds take (f_u), at the thickness
           its values in use come from: the profile's thickest part, or the
           first band of the steel the page gives (read at thickness 0) */
        const int profile = Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BEAM_PROFILE, stored->beam_source) == 1;
        SteelMaterial beam = used->beam_material;
        if (Check_Steel_Material(&beam, profile ? Get_Profile_Max_Thickness(&used->beam_profile) : 0.0, s, msgbox,
                                 "Träger: ",
                                 profile ? FIELD(beam_profile) + (long)offsetof(ProfileRecord, material)
                                         : FIELD(beam_material)))
            error = 1;
    }
    const RowPlaceFields places = _Row_Place_Fields(stored);
    for (int k = 1; k < n; k++)
        if (used->p[k - 1] < d_p)
            error |= Input_Error(s, msgbox, Row_Spacing_Field(&places, k - 1), "Abstand zwischen den Schraubenreihen ",
                                 "p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm", k, k + 1, used->p[k - 1], d_p);

    /* the plate itself, whatever the rows' places */
    SteelPlate plate = used->plate;
    if (Check_Steel_Plate(&plate, s, msgbox, 113, "Stirnblech: ", FIELD(plate)))
        error = 1;
    /* the T-stubs' welds read β_w of the plate's and the beam's steel: a
       user steel keeps the one of the grade picked before */
    if (!used->welds_ignored) {
        Check_User_Steel_Beta_W(&stored->plate.material, used->plate.t, s, msgbox, "Stirnblech: ",
                                FIELD(plate) + (long)offsetof(SteelPlate, material));
        const int profile = Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BEAM_PROFILE, stored->beam_source) == 1;
        Check_User_Steel_Beta_W(&used->beam_material,
                                profile ? Get_Profile_Max_Thickness(&used->beam_profile) : 0.0, s, msgbox, "Träger: ",
                                profile ? FIELD(beam_profile) + (long)offsetof(ProfileRecord, material)
                                        : FIELD(beam_material));
    }
    if (_Check_Stiffener_Zones(stored, used, n, d_p, s, msgbox))
        error = 1;

    double x_last = used->e1;
    for (int k = 0; k < n - 1; k++)
        x_last += used->p[k];
    double e_min = std::fmin(used->e1, l_p - x_last);
    if (e_min < used->bolts.d - 0.001)
        error |= Input_Error(s, msgbox, _Row_End_Field(stored, used, e_min, n),
                             "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech ",
                             "(e╬\\1╬r = %.1lf mm < d = %.1lf mm)", e_min, used->bolts.d);
    const double b_min = b_p - 2 * (used->e2 - d_p / 2);
    if (used->b_fc < b_min) {
        /* one line and box, the note under both fields: either may be the
           one typed */
        error |= Input_Error(s, msgbox, FIELD(b_fc), "Stützenflansch: Blechbreite ",
                             "b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%sd╬\\ep╬r) = %.1lf mm", used->b_fc,
                             MULTIPLY_SIGN, MULTIPLY_SIGN, b_min);
        Input_Error(nullptr, 0, FIELD(e2), "Stützenflansch: Blechbreite ",
                    "b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%sd╬\\ep╬r) = %.1lf mm", used->b_fc, MULTIPLY_SIGN,
                    MULTIPLY_SIGN, b_min);
    }
    if (used->n_sr == 4 && (used->four_bolt_method == 0 || used->four_bolt_method == 1)) {
        int more_rows = (used->e1 < used->h_pu && used->n_group_rows > 2) ||
                        (used->e1 > used->h_pu && used->n_group_rows > 1);
        if (stored->auto_groups || more_rows) {
            if (s)
                Print_List_Text(s, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n",
                                LINE_LEAD);
        }
    }

    /* a partial factor the resistance divides by must be given */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used->gamma_M0,
                                  FIELD(gamma_M0));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used->gamma_M2,
                                  FIELD(gamma_M2));
    error |= Check_Choice_Range(s, msgbox, "Schweißzusatz", used->filler_index, 0, FILLER_METAL_COUNT - 1,
                                FIELD(filler_index));
    _Check_TStub_Weld_Runs(used, &notes, s, msgbox);
    if (!error) {
        PendingNoticeKept kept;
        _Note_Side_Distance(stored, s, msgbox);
        _Note_Flange_Length(used, msgbox);
    }
    return error;
}

/* ---- file block ------------------------------------------------------------ */

int End_Plate_Write(FILE* fp, const EndPlateRecord* rec)
{
    if (!fp || !rec)
        return 1;
    const int n = _Rows(rec->n_rows);
    const int n_g = _Rows(rec->n_group_rows);
    /* the sub-record writers take their records by pointer to non-const */
    SteelPlate plate = rec->plate, rib_plate = rec->rib_plate;
    SteelMaterial beam_material = rec->beam_material;
    ProfileRecord beam_profile = rec->beam_profile;

    if (fprintf(fp, " %d\n", END_PLATE_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %d\n", rec->n_group_rows) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", rec->t_fb, rec->t_wb, rec->h_b, rec->b_fc,
                rec->a_f, rec->a_w, rec->h_pu, rec->e2, rec->e1, rec->gamma_M0, rec->gamma_M2) < 0)
        return 1;
    for (int k = 0; k < n_g - 1; k++)
        if (fprintf(fp, " %lf", rec->p[k]) < 0)
            return 1;
    fprintf(fp, "\n");
    if (Write_Fastener_Record(fp, &rec->bolts))
        return 1;
    if (Write_Steel_Plate(fp, &plate))
        return 1;
    if (fprintf(fp, " %d", rec->std_factors) < 0 || fprintf(fp, " %lf", rec->t_fc) < 0 ||
        fprintf(fp, " %d", rec->last_row_at_edge) < 0 ||
        fprintf(fp, " %d %lf %lf\n", rec->n_sr, rec->w2, rec->b_fb) < 0)
        return 1;
    if (Write_Steel_Material(fp, &beam_material))
        return 1;
    if (fprintf(fp, " %d\n", rec->beam_source) < 0)
        return 1;
    if (Profile_Write(fp, &beam_profile))
        return 1;
    if (fprintf(fp, " %d %d", rec->four_bolt_method, rec->n_rows) < 0)
        return 1;
    for (int k = (n_g > 1 ? n_g - 1 : 0); k < n - 1; k++)
        if (fprintf(fp, " %lf", rec->p[k]) < 0)
            return 1;
    if (fprintf(fp, "\n") < 0)
        return 1;
    if (fprintf(fp, " %lf %d", rec->gamma_M7, rec->welds_ignored) < 0 ||
        fprintf(fp, " %d %lf %lf %lf %d", rec->stiffener, rec->t_st, rec->p_st, rec->a_st, rec->auto_groups) < 0 ||
        fprintf(fp, " %d\n", rec->alternative_method) < 0)
        return 1;
    for (int i = 0; i < n; i++)
        if (fprintf(fp, " %d %d", rec->row_bolts[i], rec->row_kind[i]) < 0)
            return 1;
    fprintf(fp, "\n");
    if (fprintf(fp, " %d", rec->all_groups) < 0 || fprintf(fp, " %lf %lf", rec->t_fb2, rec->a_f2) < 0 ||
        fprintf(fp, " %d", rec->check_corresponding_row) < 0 ||
        fprintf(fp, " %d %lf %lf\n", rec->rib, rec->a_R, rec->c_R) < 0)
        return 1;
    if (Write_Steel_Plate(fp, &rib_plate))
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", rec->filler_given, rec->filler_index, rec->filler_user, rec->f_u_FM) < 0)
        return 1;
    return 0;
}

/* The counts above the 20 slots are kept for the check to name. The group
   rows start at 1 (a group needs a row); the rows in all may be 0, as in
   every block before they were stored, and the check raises them to the
   group rows. Bolts per
   row other than 2 or 4 are computed as 2 ("n_sr = 3, gerechnet mit
   n_sr = 2"). The group evaluation 1 of older blocks means all groups: it
   is computed as 2, as every value but 0 is, and the file keeps it. A
   row's bolts and kind, and the filler row, select from tables and have no
   meaning outside them. */
static constexpr FieldDecl END_PLATE_FIELDS[] = {
    Refused_Value(END_PLATE_GROUP_ROWS, "Schraubenreihen für Gruppen", FIELD_COUNT, Since{1}, Range(1, MAX_BOLT_ROWS),
                BEYOND_INPUT_ERROR),
    Kept_Switch(END_PLATE_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Kept_Switch(END_PLATE_LAST_ROW_AT_END, "letzte Reihe am freien Rand", Since{4}),
    Kept_Value(END_PLATE_BOLTS_PER_ROW, "n_sr", FIELD_COUNT, Since{5}, Values(2, 4),
               ComputedAs{2, "2 Schrauben je Reihe"}),
    Kept_Switch(END_PLATE_BEAM_PROFILE, "Träger aus Profil", Since{6}, "aus Profil"),
    Kept_Choice(END_PLATE_METHOD, "Berechnungsmethode", Since{7}, Range(0, 2), ComputedAs{2, "Handbuch"}),
    Refused_Value(END_PLATE_ROWS, "Schraubenreihen", FIELD_COUNT, Since{7}, Range(0, MAX_BOLT_ROWS),
                BEYOND_INPUT_ERROR),
    Kept_Switch(END_PLATE_WELDS_IGNORED, "Schweißnähte nicht berücksichtigen", Since{9}),
    Kept_Switch(END_PLATE_STIFFENER, "Zwischensteife", Since{10}),
    Kept_Switch(END_PLATE_AUTO_GROUPS, "Gruppen automatisch", Since{11}),
    Kept_Switch(END_PLATE_ALTERNATIVE, "alternatives Verfahren", Since{12}),
    Refused_Value(END_PLATE_ROW_BOLTS, "Schrauben der Reihe", FIELD_COUNT, Since{13}, Range(0, 4), BEYOND_READ_ERROR),
    Refused_Value(END_PLATE_ROW_KIND, "Art der Reihe", FIELD_CHOICE, Since{13}, Range(0, 2), BEYOND_READ_ERROR),
    Kept_Choice(END_PLATE_ALL_GROUPS, "alle Gruppen", Since{14}, Values(0, 2), ComputedAs{2, "alle Gruppen"}),
    Kept_Switch(END_PLATE_CORRESPONDING_ROW, "korrespondierende Reihe prüfen", Since{16}),
    Kept_Switch(END_PLATE_RIB, "Dreieckrippe", Since{17}),
    Kept_Switch(END_PLATE_FILLER_GIVEN, "Schweißzusatz angegeben", Since{18}),
    Refused_Value(END_PLATE_FILLER, "Schweißzusatz", FIELD_INDEX, Since{18}, Range(0, FILLER_METAL_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(END_PLATE_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{18}),
};
extern const BlockDecl END_PLATE_BLOCK;
const BlockDecl END_PLATE_BLOCK = {"Stirnblech", END_PLATE_FIELDS,
                                   (int)(sizeof END_PLATE_FIELDS / sizeof END_PLATE_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &END_PLATE_BLOCK, field, value, back);
}

int End_Plate_Read(FILE* fp, EndPlateRecord* rec)
{
    if (!fp || !rec)
        return 1;
    int v = 0;
    if (Read_Values(fp, "%d", &v) != 1)
        return 1;
    if (!Check_Block_Version(v, END_PLATE_BLOCK_VERSION, 0))
        return 1;
    if (v >= 1) {
        /* a count above the 20 slots is kept for the check to name; the
           block holds the spacings and rows of at most 20 slots, as the
           writer writes them */
        if (Read_Values(fp, "%d", &rec->n_group_rows) != 1
            || _Declared(fp, END_PLATE_GROUP_ROWS, rec->n_group_rows, 0))
            return 1;
        if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &rec->t_fb, &rec->t_wb, &rec->h_b, &rec->b_fc,
                   &rec->a_f, &rec->a_w, &rec->h_pu, &rec->e2, &rec->e1, &rec->gamma_M0, &rec->gamma_M2) != 11)
            return 1;
        for (int k = 0; k < _Rows(rec->n_group_rows) - 1; k++)
            if (Read_Values(fp, "%lf", &rec->p[k]) != 1)
                return 1;
        if (Read_Fastener_Record(fp, &rec->bolts))
            return 1;
        if (Read_Steel_Plate(fp, &rec->plate))
            return 1;
    }
    if (v >= 2 && (Read_Values(fp, "%d", &rec->std_factors) != 1
                   || _Declared(fp, END_PLATE_STD_FACTORS, rec->std_factors, 0)))
        return 1;
    if (v >= 3 && Read_Values(fp, "%lf", &rec->t_fc) != 1)
        return 1;
    if (v >= 4 && (Read_Values(fp, "%d", &rec->last_row_at_edge) != 1
                   || _Declared(fp, END_PLATE_LAST_ROW_AT_END, rec->last_row_at_edge, 0)))
        return 1;
    if (v >= 5) {
        if (Read_Values(fp, "%d%lf%lf", &rec->n_sr, &rec->w2, &rec->b_fb) != 3
            || _Declared(fp, END_PLATE_BOLTS_PER_ROW, rec->n_sr, 2))
            return 1;
        if (Read_Steel_Material(fp, &rec->beam_material))
            return 1;
    }
    if (v >= 6) {
        if (Read_Values(fp, "%d", &rec->beam_source) != 1
            || _Declared(fp, END_PLATE_BEAM_PROFILE, rec->beam_source, 0))
            return 1;
        if (Profile_Read(fp, &rec->beam_profile))
            return 1;
    }
    if (v >= 7) {
        if (Read_Values(fp, "%d%d", &rec->four_bolt_method, &rec->n_rows) != 2
            || _Declared(fp, END_PLATE_METHOD, rec->four_bolt_method, 1)
            || _Declared(fp, END_PLATE_ROWS, rec->n_rows, 0))
            return 1;
        const int n_g = _Rows(rec->n_group_rows);
        for (int k = (n_g > 1 ? n_g - 1 : 0); k < _Rows(rec->n_rows) - 1; k++)
            if (Read_Values(fp, "%lf", &rec->p[k]) != 1)
                return 1;
    }
    if (v >= 8 && Read_Values(fp, "%lf", &rec->gamma_M7) != 1)
        return 1;
    if (v >= 9 && (Read_Values(fp, "%d", &rec->welds_ignored) != 1
                   || _Declared(fp, END_PLATE_WELDS_IGNORED, rec->welds_ignored, 0)))
        return 1;
    if (v >= 10 && (Read_Values(fp, "%d%lf%lf%lf", &rec->stiffener, &rec->t_st, &rec->p_st, &rec->a_st) != 4
                    || _Declared(fp, END_PLATE_STIFFENER, rec->stiffener, 3)))
        return 1;
    if (v >= 11 && (Read_Values(fp, "%d", &rec->auto_groups) != 1
                    || _Declared(fp, END_PLATE_AUTO_GROUPS, rec->auto_groups, 0)))
        return 1;
    if (v >= 12 && (Read_Values(fp, "%d", &rec->alternative_method) != 1
                    || _Declared(fp, END_PLATE_ALTERNATIVE, rec->alternative_method, 0)))
        return 1;
    if (v >= 13) {
        int n = _Rows(rec->n_rows);
        for (int i = 0; i < n; i++)
            if (Read_Values(fp, "%d%d", &rec->row_bolts[i], &rec->row_kind[i]) != 2
                || _Declared(fp, END_PLATE_ROW_BOLTS, rec->row_bolts[i], 1)
                || _Declared(fp, END_PLATE_ROW_KIND, rec->row_kind[i], 0))
                return 1;
    }
    if (v >= 14) {
        if (Read_Values(fp, "%d", &rec->all_groups) != 1 || _Declared(fp, END_PLATE_ALL_GROUPS, rec->all_groups, 0))
            return 1;
    }
    if (v >= 15 && Read_Values(fp, "%lf%lf", &rec->t_fb2, &rec->a_f2) != 2)
        return 1;
    if (v >= 1 && v <= 14) {
        rec->t_fb2 = rec->t_fb;
        rec->a_f2 = rec->a_f;
    }
    if (v >= 16 && (Read_Values(fp, "%d", &rec->check_corresponding_row) != 1
                    || _Declared(fp, END_PLATE_CORRESPONDING_ROW, rec->check_corresponding_row, 0)))
        return 1;
    if (v >= 17) {
        if (Read_Values(fp, "%d%lf%lf", &rec->rib, &rec->a_R, &rec->c_R) != 3
            || _Declared(fp, END_PLATE_RIB, rec->rib, 2))
            return 1;
        if (Read_Steel_Plate(fp, &rec->rib_plate))
            return 1;
    }
    if (v >= 18) {
        if (Read_Values(fp, "%d%d%d%lf", &rec->filler_given, &rec->filler_index, &rec->filler_user, &rec->f_u_FM) != 4
            || _Declared(fp, END_PLATE_FILLER_GIVEN, rec->filler_given, 3)
            || _Declared(fp, END_PLATE_FILLER, rec->filler_index, 2)
            || _Declared(fp, END_PLATE_FILLER_OWN, rec->filler_user, 1))
            return 1;
    }
    return 0;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const EndPlateRecord* r, PrintStream* s)
{
    Print_Fastener_Kept_Values(&r->bolts, s);
    Print_Steel_Material_Kept_Values(&r->plate.material, s);
    Print_Steel_Material_Kept_Values(&r->beam_material, s);
    Profile_Print_Kept_Values(&r->beam_profile, s);
    Print_Steel_Material_Kept_Values(&r->rib_plate.material, s);
}

/* ---- input protocol ----------------------------------------------------- */

/* Bases of the model for rows of four bolts. */
static const char* const FOUR_BOLT_SOURCES[3] = {
    "dem Schlussbericht eines Forschungsvorhabens zu Stirnblechverbindungen mit vier Schrauben je Reihe",
    "einer Dissertation zu Stirnblechverbindungen mit vier Schrauben in einer Reihe",
    "einem Bemessungshandbuch zum Eurocode 3 für Anschlüsse mit vier Schrauben je Reihe",
};

static void _Indent(double step)
{
    Set_Paragraph_Indent(Get_Paragraph_Indent() + step);
}

static int _Row_List_Break(int i, int n)
{
    return i > 0 && i % 3 == 0 && i != n - 1;
}

static int _Four_Bolt_Rows(const EndPlateRecord* rec, PrintStream* s)
{
    const int n = _Rows(rec->n_rows);
    int fewer = 0;
    for (int i = 0; i < n; i++)
        if (rec->row_bolts[i] < 4)
            fewer = 1;
    int r = Print_List_Text(s, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", LINE_LEAD, 4);
    if (fewer)
        r = Print_List_Text(s, " (maximal)");
    r = Print_List_Text(s, "\n");
    if (fewer) {
        for (int i = 0; i < n; i++) {
            int bolts;
            const char* kind;
            if (rec->row_bolts[i] == 4) {
                bolts = rec->row_kind[i] == 2 ? 0 : 4;
                kind = "S";
            } else if (rec->row_kind[i] == 1) {
                bolts = rec->row_bolts[i];
                kind = "Innens";
            } else if (rec->row_kind[i] == 2) {
                bolts = 0;
                kind = "S";
            } else {
                bolts = rec->row_bolts[i];
                kind = "Außens";
            }
            /* four entries on the first row, three on each further one */
            const char* lead = (i == 0 || _Row_List_Break(i - 1, n)) ? LINE_LEAD : ",  ";
            r = Print_List_Text(s, "%sReihe %d: %d %schrauben", lead, i + 1, bolts, kind);
            if (_Row_List_Break(i, n))
                Print_List_Text(s, "\n");
        }
        r = Print_List_Text(s, "\n");
    }
    const int method = Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_METHOD, rec->four_bolt_method);
    r = Print_List_Text(s, "%sBerechnungsmethode nach %s\n", LINE_LEAD, FOUR_BOLT_SOURCES[method]);
    return r;
}

int End_Plate_Reads_Gamma_M7(const EndPlateRecord* used)
{
    return used && used->bolts.preloaded && used->bolts.slip_resistant;
}

int End_Plate_Print_Input(EndPlateRecord* rec, PrintStream* s, int info)
{
    if (!rec || !s)
        return 0;
    _Print_Embedded_Kept_Values(rec, s);
    const char* L = LINE_LEAD;
    const double l_p = rec->plate.l, b_p = rec->plate.b;
    int r;

    Print_List_Text(s, "%sStirnblech:\n", L);
    _Indent(0.3);
    /* β_w of a user steel, which the T-stubs' welds read */
    EndPlateRecord in_use;
    End_Plate_In_Use(rec, &in_use, nullptr);
    const int welds = !in_use.welds_ignored;
    Print_Steel_Plate(&rec->plate, s, 113 | (welds && rec->plate.material.user_values ? PLATE_BETA_W : 0), info, "ep");
    _Indent(-0.3);

    Print_List_Text(s, "%sTräger:\n", L);
    _Indent(0.3);
    /* the beam's steel where the four-bolt rows or the T-stubs' welds read
       it, β_w of a user steel where the welds do */
    const int beam_steel = in_use.n_sr == 4 || welds;
    const int beam_beta_w = welds && in_use.beam_material.user_values ? MATERIAL_PRINT_BETA_W : 0;
    if (Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BEAM_PROFILE, rec->beam_source) == 1) {
        Profile_Print(&rec->beam_profile, s, 1, info, beam_steel ? 1 | beam_beta_w : 0);
    } else {
        Print_List_Text(s, "%sHöhe h╬\\b╬r = %.1lf mm", L, rec->h_b);
        if (rec->h_b - 0.001 > l_p - rec->h_pu) {
            Print_List_Text(s, " > l╬\\p╬r");
            if (rec->h_pu > 0.1)
                Print_List_Text(s, "-h╬\\pü╬r");
            Print_List_Text(s, " = %.1lf mm  " G_ARROW "  Es wird nur ein Trägerflansch berücksichtigt.", l_p - rec->h_pu);
            Print_List_Text(s, "\n%s", L);
        } else {
            Print_List_Text(s, ",  ");
        }
        Print_List_Text(s, "Flanschdicke t╬\\fb╬r = %.1lf mm,  ", rec->t_fb);
        if (rec->n_sr == 4)
            Print_List_Text(s, "-breite b╬\\fb╬r = %.1lf mm,  ", rec->b_fb);
        Print_List_Text(s, "Stegdicke t╬\\wb╬r = %.1lf mm", rec->t_wb);
        if (beam_steel) {
            Print_List_Text(s, ",  ");
            Print_Steel_Material(&rec->beam_material, s, beam_beta_w, info, "b");
        }
        Print_List_Text(s, "\n");
    }
    if (rec->stiffener) {
        Print_List_Text(s, "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n", L, rec->p_st);
        char a_st[32];
        Print_List_Text(s,
                        "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife a╬\\st╬r = %s mm\n",
                        L, rec->t_st, Weld_Throat_Text(a_st, sizeof a_st, rec->a_st));
    }
    _Indent(-0.3);

    /* the T-stub reads t_fc (too thin, the check says what it takes) */
    char t_fc[32];
    if (TStub_Connected_Given(rec->t_fc))
        snprintf(t_fc, sizeof t_fc, "%.1lf", rec->t_fc);
    else
        Stored_Value_Text(t_fc, sizeof t_fc, rec->t_fc);
    Print_List_Text(s, "%sBreite, Dicke des Stützenflanschs b╬\\fc╬r = %.1lf mm,  t╬\\fc╬r = %s mm\n", L, rec->b_fc,
                    t_fc);

    if (rec->h_pu > 0.1) {
        Print_List_Text(s, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n", L, rec->h_pu);
        if (rec->rib) {
            Print_List_Text(s, "%sDreieckrippe im Überstand:\n", L);
            _Indent(0.3);
            /* E of a user steel, which the rib's classification reads */
            const int rib_E = rec->rib_plate.material.user_values ? PLATE_E : 0;
            Print_Steel_Plate(&rec->rib_plate, s, (rec->rib_plate.b > 0.001 ? 115 : 83) | rib_E, info, "R");
            if (Distance_Given(rec->c_R)) {
                char c_R[32];
                Print_List_Text(s, "%sAussparung an der Rippe c╬\\R╬r = %s mm\n", L,
                                Stored_Value_Text(c_R, sizeof c_R, rec->c_R));
            }
            char a_R[32];
            if (Weld_Throat_Given(rec->a_R))
                Print_List_Text(s, "%sSchweißnahtdicke a╬\\R╬r = %s mm\n", L,
                                Weld_Throat_Text(a_R, sizeof a_R, rec->a_R));
            _Indent(-0.3);
        }
    }

    char a_f[32], a_w[32];
    Print_List_Text(s, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %s mm\n", L,
                    Weld_Throat_Text(a_f, sizeof a_f, rec->a_f));
    Print_List_Text(s, "%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %s mm\n", L,
                    Weld_Throat_Text(a_w, sizeof a_w, rec->a_w));
    if (Weld_Throat_Given(rec->a_f) || Weld_Throat_Given(rec->a_w))
        Print_List_Text(s, "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit %s berücksichtigt.\n",
                        L, rec->welds_ignored ? "nicht" : "");

    int fastener_detail = info;
    if (ACTIVE_EDITION == EDITION_2025 && rec->filler_given) {
        int weld_effective =
            ((Weld_Throat_Given(rec->a_f) || Weld_Throat_Given(rec->a_w) || (rec->rib && Weld_Throat_Given(rec->a_R))) &&
             !rec->welds_ignored) ||
            (rec->stiffener && Weld_Throat_Given(rec->a_st));
        if (weld_effective) {
            Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", L);
            if (rec->filler_user) {
                Print_List_Text(s, ": ");
                Print_List_Text(s, "Zugfestigkeit");
                Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", rec->f_u_FM);
                fastener_detail = 1;
            } else {
                int index = rec->filler_index >= 0 && rec->filler_index < FILLER_METAL_COUNT ? rec->filler_index : 0;
                Print_List_Text(s, " %s", FILLER_METAL_NAMES[index]);
                if (info) {
                    Print_List_Text(s, ": ");
                    Print_List_Text(s, "Zugfestigkeit");
                    Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²", rec->f_u_FM);
                }
            }
            Print_List_Text(s, "\n");
        }
    }

    Print_List_Text(s, "%sVerbindungsmittel:\n", L);
    _Indent(0.3);
    /* the bolts as computed: the catalogue's values of the edition in force */
    FastenerRecord used;
    Fastener_Record_In_Use(&rec->bolts, &used, nullptr);
    Print_Fastener_Record(&used, -1, 6, s, fastener_detail);
    _Indent(-0.3);

    Print_List_Text(s, "%sInsgesamt %d Schraubenreihen", L, rec->n_rows);
    if (rec->n_sr != 4)
        Print_List_Text(s, ", davon maximal %d Schraubenreihen für die Gruppenbildung", rec->n_group_rows);
    Print_List_Text(s, "\n");
    if (rec->auto_groups) {
        Print_List_Text(s, "%sSchraubengruppen automatisch bilden", L);
        if (rec->n_sr == 4)
            Print_List_Text(s, " (nicht bei 4 Schrauben je Reihe)");
        Print_List_Text(s, ", Berücks. %s\n", rec->all_groups ? "aller Gruppen" : "der maßgebenden Gruppe");
    }
    if (rec->n_sr == 4)
        _Four_Bolt_Rows(rec, s);

    Print_List_Text(s, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = %.1lf mm", L, rec->e2);
    if (std::fabs(rec->b_fc - b_p) > 0.1)
        Print_List_Text(s, " (des Stützenflanschs e╬\\2s╬r = %.1lf mm)", (rec->b_fc - b_p) / 2 + rec->e2);
    Print_List_Text(s, "\n");
    if (rec->n_sr == 4)
        Print_List_Text(s, "%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n", L, rec->w2,
                        b_p - 2 * (rec->w2 + rec->e2));
    Print_List_Text(s, "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = %.1lf mm\n", L,
                    rec->e1);
    /* the spacings of the rows computed with: fewer in all than for
       grouping, the group's, which the block stores */
    const int n = _Rows(in_use.n_rows);
    if (n > 1) {
        Print_List_Text(s, "%sAbstand der Schraubenreihen voneinander", L);
        for (int k = 1; k < n; k++) {
            if (k == 5)
                Print_List_Text(s, "\n%s", L);     /* four spacings to the first row */
            else if (k > 1)
                Print_List_Text(s, ",");
            Print_List_Text(s, " p╬\\%d-%d╬r = %.1lf mm", k, k + 1, rec->p[k - 1]);
        }
        Print_List_Text(s, "\n");
    }
    if (rec->last_row_at_edge)
        Print_List_Text(s, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n", L);
    Print_List_Text(s, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", L,
                    rec->alternative_method ? "alternativen " : "Standard-");
    if (ACTIVE_EDITION == EDITION_2010 && !rec->check_corresponding_row)
        Print_List_Text(s, "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n", L,
                        Warning_Mark_Markup());
    Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M2╬r = %.2lf", L,
                    in_use.gamma_M0, in_use.gamma_M2);
    /* γM7 where the bolts read it */
    if (End_Plate_Reads_Gamma_M7(&in_use))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M7╬r = %.2lf", in_use.gamma_M7);
    r = Print_List_Text(s, "%s\n", rec->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    return r;
}

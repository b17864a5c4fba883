/* Basic component 4, the column flange in transverse bending: record,
   input check, file block and input protocol. The computation is in
   column_flange_rows.cpp (bolted kinds) and column_flange_welded.cpp. */
#include "stahl_ec3/komponenten/column_flange.h"

#include "kwvlib/field_decl.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "fasteners/weld.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/side_text.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/komponenten/stiffener_rows.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The place of a field in the record, for the page's note of its input error. */
#define FIELD(member) ((long)offsetof(ColumnFlangeRecord, member))

/* Literature basis of the three models for rows of four bolts. */
static const char* const FOUR_BOLT_SOURCES[3] = {
    "dem Schlussbericht eines Forschungsvorhabens zu Stirnblechverbindungen mit vier Schrauben je Reihe",
    "einer Dissertation zu Stirnblechverbindungen mit vier Schrauben in einer Reihe",
    "einem Bemessungshandbuch zum Eurocode 3 für Anschlüsse mit vier Schrauben je Reihe",
};

/* A count from the record bounded to the 20 slots of the arrays. */
static int _Bounded(int n)
{
    return n < 0 ? 0 : n > MAX_BOLT_ROWS ? MAX_BOLT_ROWS : n;
}

void Column_Flange_Stiffener_Zones(const ColumnFlangeRecord* rec, int n_st, double* A, double* B)
{
    const double t_st = rec->stiffener_plate.t;
    n_st = _Bounded(n_st);
    for (int k = 0; k < n_st; k++) {
        if (k == n_st - 1)
            A[k] = t_st;
        else if (k == 0)
            A[k] = rec->t_st1 > 0.1 ? rec->t_st1 : t_st;
        else
            A[k] = rec->t_stz > 0.1 ? rec->t_stz : t_st;
        B[k] = k == 0 ? rec->a_st1 : rec->a_st;
        /* a weld as thick as the stiffener does not widen its zone */
        if (!rec->stiffener_welds || B[k] >= A[k] - 0.001)
            B[k] = 0;
    }
}

void Column_Flange_Init(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
    Init_Steel_Plate(&rec->column_flange);
    Init_Steel_Plate(&rec->backing_plate);
    Init_Steel_Plate(&rec->stiffener_plate);
    Init_Steel_Plate(&rec->beam_flange);
    Init_Fastener_Record(&rec->bolts);
    Profile_Init(&rec->column_profile);
    rec->column_profile.source = SOURCE_MANAGER;
    rec->alternative_method = 1;
    rec->four_bolt_method = 2;
    rec->weld_option = 1;
    rec->stiffener_welds = 1;
    Column_Flange_Clear(rec);
}

void Column_Flange_Clear(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    rec->upper_group_rows = 0;
    rec->group_rows = 0;
    rec->F_upper_group = rec->leff_upper_group = 0;
    rec->F_group = rec->leff_group = 0;
    rec->F_t_fc_Rd = rec->b_eff_b_fc = 0;
    for (int i = 0; i < MAX_BOLT_ROWS; i++) {
        rec->F_row[i] = rec->leff_row[i] = 0;
        rec->leff_min_row[i] = rec->psi_F_row[i] = rec->m2_row[i] = 0;
        rec->leff_g[i] = rec->F_g[i] = 0;
        rec->first_g[i] = rec->last_g[i] = -1;
    }
}

void Column_Flange_Prepare(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    /* While the column comes from its profile, the flange, web and root
       values are the profile's: taken into the record here, before the
       check, as the block stores them. */
    if (rec->column_source) {
        ProfileRecord* p = &rec->column_profile;
        const double t_fo = p->t_fo, t_fu = p->t_fu;
        Profile_Compute(p, nullptr, 0, nullptr);
        rec->d_c = p->d_w;
        rec->t_wc = p->t_w;
        rec->s_c = p->rolled ? p->r_u : std::sqrt(2.0) * p->a_u;
        rec->column_flange.t = p->t_fu;
        rec->column_flange.b = p->b_fu;
        Follow_Steel_Material(&p->material, &rec->column_flange.material);
        /* a flange thickness the profile takes from the other flange stays
           as stored; the check says what is computed with */
        if (!Profile_Flange_Given(t_fo))
            p->t_fo = t_fo;
        if (!Profile_Flange_Given(t_fu))
            p->t_fu = t_fu;
    }
}

void Column_Flange_Defaults(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    Column_Flange_Init(rec);
    rec->connection_kind = CONNECTION_END_PLATE;
    rec->n_rows = 2;
    rec->n_group_rows = 2;
    rec->n_sr = 2;
    rec->column_source = 1;
    Profile_Default_HE280A(&rec->column_profile);
    Column_Flange_Prepare(rec);
    rec->beam_flange.t = 12.5;
    rec->beam_flange.b = 260;
    Set_Default_Steel_Material(&rec->beam_flange.material);
    rec->b_ep = rec->column_flange.b;
    rec->t_ep = 20;
    rec->e_fb = 50;
    rec->e1s = 0;
    rec->e2s = 75;
    rec->p[0] = 95;
    for (int j = 1; j < MAX_BOLT_ROWS - 1; j++)
        rec->p[j] = 80;
    rec->p[MAX_BOLT_ROWS - 1] = 0;
    /* the rows of a fresh item carry two bolts, as the input form would set */
    for (int i = 0; i < rec->n_rows; i++) {
        rec->row_bolts[i] = 2;
        rec->row_kind[i] = 0;
    }
    Set_Fastener_Record_Defaults(&rec->bolts);
    rec->backing_plates = 0;
    rec->stiffeners = 0;
    rec->auto_groups = 1;
    rec->all_groups = 2;
    rec->std_factors = 1;
    Column_Flange_Prepare(rec);
    /* a new item's own factors start as those of the annex it takes */
    rec->gamma_M0 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M0, &AnnexFactors::gamma_M0);
    rec->gamma_M2 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M2, &AnnexFactors::gamma_M2);
    rec->gamma_M7 = Partial_Factor_In_Use(rec->std_factors, rec->gamma_M7, &AnnexFactors::gamma_M7);
}

void Column_Flange_Copy(const ColumnFlangeRecord* src, ColumnFlangeRecord* dst)
{
    if (!src || !dst || src == dst)
        return;
    Column_Flange_Init(dst);
    dst->std_factors = src->std_factors;
    dst->gamma_M0 = src->gamma_M0;
    dst->gamma_M2 = src->gamma_M2;
    dst->gamma_M7 = src->gamma_M7;
    dst->t_wc = src->t_wc;
    Copy_Steel_Plate(&src->column_flange, &dst->column_flange);
    dst->s_c = src->s_c;
    dst->column_source = src->column_source;
    Profile_Copy(&src->column_profile, &dst->column_profile);
    dst->connection_kind = src->connection_kind;
    dst->n_rows = src->n_rows;
    dst->n_group_rows = src->n_group_rows;
    Copy_Fastener_Record(&src->bolts, &dst->bolts);
    dst->backing_plates = src->backing_plates;
    Copy_Steel_Plate(&src->backing_plate, &dst->backing_plate);
    dst->b_bp = src->b_bp;
    dst->l_bp = src->l_bp;
    dst->e1s = src->e1s;
    const int n = _Bounded(src->n_rows);
    for (int j = 0; j < n - 1; j++)
        dst->p[j] = src->p[j];
    dst->e2s = src->e2s;
    dst->stiffeners = src->stiffeners;
    dst->n_st = src->n_st;
    Copy_Steel_Plate(&src->stiffener_plate, &dst->stiffener_plate);
    dst->e_st = src->e_st;
    dst->a_st1 = src->a_st1;
    dst->a_st = src->a_st;
    dst->t_st1 = src->t_st1;
    const int n_st = _Bounded(src->n_st);
    for (int k = 0; k < n_st - 1; k++)
        dst->p_st[k] = src->p_st[k];
    dst->t_stz = src->t_stz;
    dst->b_ep = src->b_ep;
    dst->t_ep = src->t_ep;
    dst->welds_ignored = src->welds_ignored;
    dst->alternative_method = src->alternative_method;
    dst->auto_groups = src->auto_groups;
    dst->all_groups = src->all_groups;
    dst->n_sr = src->n_sr;
    dst->w2 = src->w2;
    dst->four_bolt_method = src->four_bolt_method;
    for (int i = 0; i < n; i++) {
        dst->row_bolts[i] = src->row_bolts[i];
        dst->row_kind[i] = src->row_kind[i];
    }
    dst->e_fb = src->e_fb;
    Copy_Steel_Plate(&src->beam_flange, &dst->beam_flange);
    dst->a_r = src->a_r;
    dst->c_st = src->c_st;
    dst->d_c = src->d_c;
    dst->filler_given = src->filler_given;
    dst->filler_index = src->filler_index;
    dst->filler_user = src->filler_user;
    dst->f_u_FM = src->f_u_FM;
    dst->d_st = src->d_st;
    dst->ultimate_switch = src->ultimate_switch;
    dst->weld_option = src->weld_option;
    dst->stiffener_welds = src->stiffener_welds;
}

/* ---- working values ---------------------------------------------------- */

/* The switches and choices the block keeps beyond their offered values,
   taken at the value their declaration computes them as. */
static const DeclaredSwitch<ColumnFlangeRecord> COLUMN_FLANGE_SWITCHES[] = {
    {COLUMN_FLANGE_CONNECTION, &ColumnFlangeRecord::connection_kind},
    {COLUMN_FLANGE_BACKING_PLATES, &ColumnFlangeRecord::backing_plates},
    {COLUMN_FLANGE_STIFFENERS, &ColumnFlangeRecord::stiffeners},
    {COLUMN_FLANGE_STD_FACTORS, &ColumnFlangeRecord::std_factors},
    {COLUMN_FLANGE_COLUMN_PROFILE, &ColumnFlangeRecord::column_source},
    {COLUMN_FLANGE_WELDS_IGNORED, &ColumnFlangeRecord::welds_ignored},
    {COLUMN_FLANGE_AUTO_GROUPS, &ColumnFlangeRecord::auto_groups},
    {COLUMN_FLANGE_METHOD, &ColumnFlangeRecord::four_bolt_method},
    {COLUMN_FLANGE_ALL_GROUPS, &ColumnFlangeRecord::all_groups},
    {COLUMN_FLANGE_ALTERNATIVE, &ColumnFlangeRecord::alternative_method},
    {COLUMN_FLANGE_FILLER_GIVEN, &ColumnFlangeRecord::filler_given},
    {COLUMN_FLANGE_FILLER_OWN, &ColumnFlangeRecord::filler_user},
};

/* The derived values of the plates: their material values for their own
   thickness (the check names what is wrong with them). */
static void _Plate_Material_In_Use(SteelPlate* plate)
{
    Check_Steel_Material(&plate->material, plate->t, nullptr, 0, "");
}

void Column_Flange_In_Use(const ColumnFlangeRecord* stored, ColumnFlangeRecord* used, ColumnFlangeNotes* notes)
{
    assert(stored && used && stored != used);
    if (!stored || !used || stored == used)
        return;
    ColumnFlangeNotes n = {};
    *used = *stored;
    Declared_Switches_In_Use(&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_SWITCHES, used);
    /* under "genormt" the annex's factors; the record keeps those typed */
    used->gamma_M0 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M0, &AnnexFactors::gamma_M0);
    used->gamma_M2 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M2, &AnnexFactors::gamma_M2);
    used->gamma_M7 = Partial_Factor_In_Use(used->std_factors, stored->gamma_M7, &AnnexFactors::gamma_M7);
    used->n_sr = Declared_In_Use(&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_BOLTS_PER_ROW, stored->n_sr);
    for (int i = 0; i < MAX_BOLT_ROWS; i++)
        used->row_kind[i] = Declared_In_Use(&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ROW_KIND, used->row_kind[i]);
    /* the bolts as computed (sizes and strengths of the edition in force) */
    Fastener_Record_In_Use(&stored->bolts, &used->bolts, &n.bolts);
    if (!used->filler_user)
        used->f_u_FM = Get_Filler_Metal_Strength(0, used->filler_index, used->f_u_FM);
    /* the page has one thickness and one weld for all stiffeners: the
       first stiffener is computed with them, the block keeps its own pair */
    used->a_st1 = stored->a_st;
    used->t_st1 = stored->stiffener_plate.t;
    _Plate_Material_In_Use(&used->column_flange);
    SteelPlate* st = &used->stiffener_plate;

    if (used->connection_kind == CONNECTION_WELDED) {
        _Plate_Material_In_Use(&used->beam_flange);
        /* the throat of a fillet weld is bounded by the thinner plate */
        n.a_r = Weld_Throat_Beyond_Part(used->a_r, used->beam_flange.t);
        used->a_r = Weld_Throat_In_Use(used->a_r, used->beam_flange.t);
        if (used->stiffeners) {
            /* the cut-out is a distance like any other: not given, the
               stiffeners clear the root by 1.5 s_c; the length, the short
               stiffeners' bound and l_min and the ribs all take this one */
            n.c_st_not_given = !Distance_Given(stored->c_st);
            used->c_st = n.c_st_not_given ? 1.5 * used->s_c : stored->c_st;
            if (used->d_c >= 0.01) {
                const double h_w = used->d_c + 2 * used->s_c;     /* clear web height between the flanges */
                const double c = used->c_st;
                const double cut = used->s_c > c ? used->s_c : c;
                n.h_w = h_w;
                n.cut = cut;
                if (st->l > h_w - 0.001) {
                    n.l_st = st->l > h_w + 0.001 ? 1 : 0;
                    st->l = h_w;
                } else if (st->l > h_w - cut) {
                    /* the stiffener clears the root radius or its cut-out */
                    n.l_st = 2;
                    st->l = h_w - cut;
                }
            }
            /* a stiffener reaches at most the flange's free edge; one
               without a breadth reaches it (the page's "=0: maximal") */
            n.b_st_not_given = !Stiffener_Breadth_Given(st->b);
            const double b_max = (used->column_flange.b - used->t_wc) / 2;
            if (st->b > b_max) {
                n.b_st = 1;
                st->b = b_max;
            }
            n.a_st = Weld_Throat_Beyond_Part(used->a_st, st->t);
            used->a_st = Weld_Throat_In_Use(used->a_st, st->t);
            _Plate_Material_In_Use(st);
        }
        if (notes)
            *notes = n;
        return;
    }

    n.n_sr = used->n_sr != stored->n_sr;
    /* the file holds the bolts of the rows given in all: a row the group
       count adds beyond them is a full row of the layout, whatever the
       page held for it before, so that the page computes the file it saves */
    for (int i = _Bounded(stored->n_rows); i < MAX_BOLT_ROWS; i++) {
        used->row_bolts[i] = used->n_sr;
        used->row_kind[i] = used->n_sr == 4 ? 1 : 0;
    }
    if (used->connection_kind == CONNECTION_CLEAT) {
        /* a flange cleat holds one bolt row */
        n.cleat_rows = used->n_rows != 1 || used->n_group_rows != 1;
        used->n_rows = 1;
        used->n_group_rows = 1;
        used->n_st = 2;
    } else if (used->n_rows < used->n_group_rows && used->n_rows > 0 && used->n_group_rows <= MAX_BOLT_ROWS) {
        n.group_rows = 1;
        used->n_rows = used->n_group_rows;
    }
    /* counts beyond the slots are input errors of the check; the working
       record never reaches past its arrays */
    used->n_rows = _Bounded(used->n_rows);
    used->n_group_rows = _Bounded(used->n_group_rows);
    const int rows = used->n_rows;
    for (int j = rows - 1; j < MAX_BOLT_ROWS; j++)
        if (j >= 0)
            used->p[j] = 0;
    if (used->stiffeners) {
        n.a_st = Weld_Throat_Beyond_Part(used->a_st, st->t);
        used->a_st = Weld_Throat_In_Use(used->a_st, st->t);
        if (used->n_st < 2) {
            n.n_st = 1;
            used->n_st = 2;
        }
        used->n_st = _Bounded(used->n_st);
        for (int k = used->n_st - 1; k < MAX_BOLT_ROWS; k++)
            if (k >= 0)
                used->p_st[k] = 0;
        if (used->n_rows < used->n_group_rows)
            used->n_group_rows = used->n_rows;
        /* the distance of the outer stiffeners of an end plate */
        if (used->connection_kind == CONNECTION_END_PLATE) {
            used->d_st = 0;
            for (int k = 1; k <= used->n_st - 1; k++)
                used->d_st += used->p_st[k - 1];
        }
        _Plate_Material_In_Use(st);
    }
    /* groups of rows with four bolts only in the model that forms them */
    if (used->n_sr == 4 && used->four_bolt_method != 2)
        used->auto_groups = 0;
    for (int i = 0; i < rows; i++) {
        if (used->n_sr == 2) {
            if (used->row_bolts[i] > 0)
                used->row_bolts[i] = 2;
            used->row_kind[i] = 0;
        } else if (used->row_bolts[i] == 4) {
            used->row_kind[i] = 1;
        }
    }
    for (int i = rows; i < MAX_BOLT_ROWS; i++) {
        used->row_bolts[i] = used->n_sr;
        used->row_kind[i] = 0;
    }
    if (used->backing_plates) {
        /* b_bp and l_bp as computed: the plate keeps the sizes entered;
           2025 takes b_free/2 and 2d for a size not entered */
        SteelPlate* bp = &used->backing_plate;
        _Plate_Material_In_Use(bp);
        used->b_bp = bp->b;
        used->l_bp = bp->l;
        if (ACTIVE_EDITION == EDITION_2025) {
            const double b_free = used->column_flange.b - used->t_wc - 2 * used->s_c;
            if (b_free >= 0.02 && bp->b < 0.01)
                used->b_bp = b_free / 2;
            if (used->bolts.d >= 0.005 && bp->l < 0.01)
                used->l_bp = 2 * used->bolts.d;
        }
    }
    if (notes)
        *notes = n;
}

/* "<symbol> = <stored> mm > <limit text> = <limit> mm, gerechnet mit
   <symbol> = <limit> mm": the line of a length that the computation bounds. */
static void _Bounded_Length_Note(PrintStream* s, const char* symbol, double stored, const char* limit_text,
                                 double limit)
{
    if (s)
        Print_Working_Value(s, "%s = %.1lf mm > %s = %.1lf mm", "%s = %.1lf mm", symbol, stored, limit_text, limit,
                            symbol, limit);
}

/* The lines of the working values that differ from the stored ones, in the
   order of their derivation. */
static void _Working_Value_Lines(PrintStream* s, const ColumnFlangeRecord* stored, const ColumnFlangeRecord* used,
                                 const ColumnFlangeNotes* n)
{
    if (!s)
        return;
    Print_Declared_Switches_In_Use(s, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_SWITCHES, stored);
    if (used->connection_kind != CONNECTION_WELDED)
        for (int i = 0; i < _Bounded(stored->n_rows); i++)
            Print_Declared_In_Use(s, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ROW_KIND, stored->row_kind[i]);
    const SteelPlate* st = &stored->stiffener_plate;
    if (used->connection_kind == CONNECTION_WELDED) {
        if (n->a_r)
            Print_Weld_Throat_In_Use(s, "a╬\\b╬r", stored->a_r, "t╬\\fb╬r", used->beam_flange.t);
        if (!used->stiffeners)
            return;
        if (n->c_st_not_given) {
            char text[32];
            Print_Working_Value(s, "Stegsteifen: c╬\\st╬r = %s mm", "c╬\\st╬r = 1.5%ss╬\\c╬r = %.1lf mm",
                                Stored_Value_Text(text, sizeof text, stored->c_st), MULTIPLY_SIGN, used->c_st);
        }
        char limit[64];
        if (n->l_st == 1) {
            snprintf(limit, sizeof limit, "d╬\\c╬r + 2%ss╬\\c╬r", MULTIPLY_SIGN);
            _Bounded_Length_Note(s, "l╬\\st╬r", st->l, limit, n->h_w);
        } else if (n->l_st == 2) {
            snprintf(limit, sizeof limit, "d╬\\c╬r + 2%ss╬\\c╬r - %.1lf mm", MULTIPLY_SIGN, n->cut);
            _Bounded_Length_Note(s, "l╬\\st╬r", st->l, limit, n->h_w - n->cut);
        }
        if (n->b_st)
            _Bounded_Length_Note(s, "b╬\\st╬r", st->b, "(b╬\\fc╬r - t╬\\wc╬r)/2", used->stiffener_plate.b);
        if (n->b_st_not_given) {
            char text[32];
            Print_Working_Value(s, "Stegsteifen: b╬\\st╬r = %s mm", "b╬\\st╬r = (b╬\\fc╬r - t╬\\wc╬r)/2 = %.1lf mm",
                                Stored_Value_Text(text, sizeof text, st->b), Column_Flange_Stiffener_Breadth(used));
        }
        if (n->a_st)
            Print_Weld_Throat_In_Use(s, "a╬\\st╬r", stored->a_st, "t╬\\st╬r", st->t);
        return;
    }
    if (n->n_sr)
        Print_Working_Value(s, "Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", "n╬\\sr╬r = 2", stored->n_sr);
    if (n->cleat_rows)
        Print_List_Text(s, "%sFlanschwinkel: gerechnet mit einer Schraubenreihe\n", LINE_LEAD);
    if (n->group_rows)
        Print_Working_Value(s, "Schraubenreihen zur Gruppenbildung n╬\\g╬r = %d > n = %d", "n = %d",
                            stored->n_group_rows, stored->n_rows, stored->n_group_rows);
    if (!used->stiffeners)
        return;
    if (n->a_st)
        Print_Weld_Throat_In_Use(s, "a╬\\st╬r", stored->a_st, "t╬\\st╬r", st->t);
    if (n->n_st)
        Print_Working_Value(s, "Anzahl Steifen n╬\\st╬r = %d", "n╬\\st╬r = 2", stored->n_st);
}

/* ---- input check ------------------------------------------------------- */

/* The place of slot i of the array of doubles at field. */
static long _Slot_Field(long field, int i)
{
    return field + (long)(i * sizeof(double));
}

/* The places of the rows on the page: the first row's distance, the
   spacings of the given rows and the group count, which alone adds rows
   beyond them (Row_Spacing_Field). */
static RowPlaceFields _Row_Place_Fields(const ColumnFlangeRecord* stored)
{
    return RowPlaceFields{FIELD(e1s), FIELD(p), stored->n_rows, FIELD(n_group_rows)};
}

/* A plate of the working record checked with its material as stored: the
   check names what the stored material lacks. */
static int _Check_Plate(const SteelPlate* used, const SteelPlate* stored, PrintStream* s, int msgbox, int mask,
                        const char* label, long field)
{
    SteelPlate plate = *used;
    plate.material = stored->material;
    return Check_Steel_Plate(&plate, s, msgbox, mask, label, field);
}

/* The column flange's plate: while the column comes from its profile the
   flange's thickness and width are the profile's, noted under the
   profile's line of them (a profile described by its dimensions), its name
   or its source where no dimension is shown; the steel stays the
   plate's. */
static int _Check_Column_Flange(const ColumnFlangeRecord* stored, const ColumnFlangeRecord* used, PrintStream* s,
                                int msgbox, int mask)
{
    if (!stored->column_source)
        return _Check_Plate(&used->column_flange, &stored->column_flange, s, msgbox, mask, "Stützenflansch: ",
                            FIELD(column_flange));
    int error = _Check_Plate(&used->column_flange, &stored->column_flange, s, msgbox,
                             mask & ~(PLATE_THICKNESS | PLATE_WIDTH), "Stützenflansch: ", FIELD(column_flange));
    const int source = stored->column_profile.source;
    const struct { int part; long in_profile; long in_plate; } SIZES[] = {
        {PLATE_THICKNESS, (long)offsetof(ProfileRecord, t_fu), (long)offsetof(SteelPlate, t)},
        {PLATE_WIDTH, (long)offsetof(ProfileRecord, b_fu), (long)offsetof(SteelPlate, b)},
    };
    for (const auto& size : SIZES) {
        if (!(mask & size.part))
            continue;
        const long at = source == SOURCE_PARAMETRIC ? size.in_profile
                        : source == SOURCE_MANAGER  ? (long)offsetof(ProfileRecord, name)
                                                    : (long)offsetof(ProfileRecord, source);
        /* Check_Steel_Plate places a size at the plate's field plus the
           size's offset: the plate's field is set back by it */
        SteelPlate plate = used->column_flange;
        if (Check_Steel_Plate(&plate, s, msgbox, size.part, "Stützenflansch: ",
                              FIELD(column_profile) + at - size.in_plate))
            error = 1;
    }
    return error;
}

static int _Check_Welded(const ColumnFlangeRecord* stored, const ColumnFlangeRecord* used, PrintStream* s,
                         int msgbox)
{
    int error = 0;
    if (_Check_Column_Flange(stored, used, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL))
        error = 1;
    error |= Check_Positive_Input(s, msgbox, "Dicke des Stützenstegs", "t╬\\wc╬r", used->t_wc, "mm",
                                  FIELD(t_wc));
    if (_Check_Plate(&used->beam_flange, &stored->beam_flange, s, msgbox,
                     PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, "Trägerflansch: ", FIELD(beam_flange)))
        error = 1;
    /* the welds read β_w of the beam flange's steel: a user steel keeps the
       one of the grade picked before */
    if (Weld_Check_Runs(1, used->a_r))
        Check_User_Steel_Beta_W(&stored->beam_flange.material, used->beam_flange.t, s, msgbox, "Trägerflansch: ",
                                FIELD(beam_flange) + (long)offsetof(SteelPlate, material));
    /* EN 1993-1-8 4.10: the unstiffened flange carries the beam flange
       over b_eff only where its welds carry the flange's yield force; the
       kind rests on these welds (with stiffeners as their control or in
       their stead): without a throat it cannot be computed */
    if (!Weld_Check_Runs(1, used->a_r)) {
        char a_b[32], bound[32];
        error |= Input_Error(s, msgbox, FIELD(a_r), "Schweißnaht Träger - Stütze: ", "a╬\\b╬r = %s mm, > %s mm erforderlich",
                             Stored_Value_Text(a_b, sizeof a_b, stored->a_r),
                             Stored_Value_Text(bound, sizeof bound, WELD_THROAT_NOT_GIVEN));
    }
    if (!used->stiffeners)
        return error;

    error |= Check_Positive_Input(s, msgbox, "Höhe des Stützenstegs", "d╬\\c╬r", used->d_c, "mm", FIELD(d_c));
    if (_Check_Plate(&used->stiffener_plate, &stored->stiffener_plate, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL,
                     "Quersteifen: ", FIELD(stiffener_plate)))
        error = 1;
    /* shorter stiffeners pass the force through ribs whose flange welds
       are checked with a throat only: without one a joint would pass on
       the ribs' sections, which the list and the page say (stiffeners over
       the full height check their welds at any throat) */
    Check_Weld_Check_Runs(s, msgbox, !Column_Flange_Full_Height_Stiffeners(used), "a╬\\st╬r", used->a_st,
                          "Schweißnähte der Steifen", FIELD(a_st));
    return error;
}

/* The least throat a_b at which the beam flange's welds carry its yield
   force over the effective breadth, within 0.1 mm; 0 when none does. The
   ratio of force to resistance does not depend on the breadth. */
static double _Least_Throat(const ColumnFlangeRecord* used, const SteelPlate* beam, double f_u_FM)
{
    const SteelPlate& fc = used->column_flange;
    auto carries = [&](double a) {
        return Compute_Welded_Flange_Beff(beam, used->weld_option, nullptr, fc.b, fc.t, used->t_wc, used->s_c,
                                          fc.material.f_y, a, f_u_FM, used->gamma_M0, used->gamma_M2, 0) > 0.001;
    };
    const double t_p = beam->t;
    /* fillet welds up to just below the plate's thickness, then a butt weld */
    double low = used->a_r, high = t_p - 0.0015;
    if (high <= low || !carries(high))
        return carries(t_p) ? t_p : 0;
    /* below the least throat the welds do not carry */
    Narrow_To_Change([&carries](double a) { return !carries(a); }, &low, &high, 0.01);
    const double least = std::ceil(high * 10.0) / 10.0;
    if (carries(least))
        return least;
    return carries(t_p) ? t_p : 0;
}

/* Inputs each field allows that leave the welded kind no resistance: a
   beam flange wider than the effective breadth of the unstiffened flange
   admits (EN 1993-1-8 4.10 (3)), or welds too thin for its yield force,
   where no stiffeners carry instead. The computation writes its lines
   ("Verfahren nicht anwendbar", "Der Anschluss ist auszusteifen") as its
   derivation; the refusal is the check's, in the list, the box and under
   its field: b_fb with the widest flange that applies, or a_b with the
   least throat that carries it. */
static void _Note_Welded_No_Resistance(const ColumnFlangeRecord* stored, const ColumnFlangeRecord* used,
                                       PrintStream* s, int msgbox)
{
    const double f_u_FM = ACTIVE_EDITION == EDITION_2025 && used->filler_given ? used->f_u_FM : 0;
    ColumnFlangeRecord tried = *used;
    Column_Flange_Clear(&tried);
    if (Column_Flange_Compute_Welded(&tried, f_u_FM, nullptr, 0) == 0)
        return;
    const SteelPlate& fc = used->column_flange;
    const char* without = used->stiffeners ? "ohne wirksame Stegsteifen" : "ohne Stegsteifen";
    SteelPlate beam = used->beam_flange;
    /* the breadth first, without its welds (a throat of 0 is not verified) */
    if (Compute_Welded_Flange_Beff(&beam, used->weld_option, nullptr, fc.b, fc.t, used->t_wc, used->s_c,
                                   fc.material.f_y, 0.0, f_u_FM, used->gamma_M0, used->gamma_M2, 0) <= 0.001) {
        const double widest =
            std::floor(Welded_Flange_Widest_Plate(&beam, fc.b, fc.t, used->t_wc, used->s_c, fc.material.f_y) * 10.0) /
            10.0;
        const long width = FIELD(beam_flange) + (long)offsetof(SteelPlate, b);
        if (widest < 0.1) {
            Input_Error(s, msgbox, width, "Breite des Trägerflanschs: ",
                        "b╬\\fb╬r = %.1lf mm: b╬\\eff╬r < (f╬\\y╬r/f╬\\u╬r) b╬\\fb╬r %s", stored->beam_flange.b, without);
            return;
        }
        Input_Error(s, msgbox, width, "Breite des Trägerflanschs: ", "b╬\\fb╬r = %.1lf mm, höchstens %.1lf mm %s",
                    stored->beam_flange.b, widest, without);
        beam.b = widest;
    }
    if (!Weld_Check_Runs(1, used->a_r) || Compute_Welded_Flange_Beff(&beam, used->weld_option, nullptr, fc.b, fc.t, used->t_wc,
                                                        used->s_c, fc.material.f_y, used->a_r, f_u_FM,
                                                        used->gamma_M0, used->gamma_M2, 0) > 0.001)
        return;
    const double least = _Least_Throat(used, &beam, f_u_FM);
    if (least > 0)
        Input_Error(s, msgbox, FIELD(a_r), "Schweißnaht Träger - Stütze: ",
                    "a╬\\b╬r = %.1lf mm, mindestens %.1lf mm %s", stored->a_r, least, without);
    else
        Input_Error(s, msgbox, FIELD(a_r), "Schweißnaht Träger - Stütze: ",
                    "a╬\\b╬r = %.1lf mm: keine Nahtdicke trägt die Fließkraft des Trägerflanschs", stored->a_r);
}

/* The throat and length rules of the stiffeners' welds to the column
   flange (EN 1993-1-8 4.5, the annex's least throat), which the welded
   kind's computation says at their weld check (over the full height, or
   at the ribs of shorter ones with a throat given): for the page the check
   notes them under a_st, the parts' thicknesses and, over the full height,
   the weld's length 2 b_st + t_wc under b_st. */
static void _Note_Stiffener_Weld_Rules(const ColumnFlangeRecord* used)
{
    const int full = Column_Flange_Full_Height_Stiffeners(used);
    if (!used->stiffeners || !(full || Weld_Check_Runs(1, used->a_st)))
        return;
    WeldRecord w;
    Column_Flange_Stiffener_Weld(used, &w);
    const long t_fc = used->column_source ? NO_FIELD : FIELD(column_flange) + (long)offsetof(SteelPlate, t);
    const WeldGeometryFields fields = {FIELD(a_st) - (long)offsetof(WeldRecord, a), t_fc,
                                       FIELD(stiffener_plate) + (long)offsetof(SteelPlate, t)};
    Note_Weld_Rules(&w, used->column_flange.t, used->stiffener_plate.t, 0, &fields,
                    full ? FIELD(stiffener_plate) + (long)offsetof(SteelPlate, b) : NO_FIELD);
}

static int _Check_Stiffeners(const ColumnFlangeRecord* stored, const ColumnFlangeRecord* used, PrintStream* s,
                             int msgbox, double d_p)
{
    int error = 0;
    if (used->n_st > MAX_BOLT_ROWS) {
        Check_Count_Limit(s, msgbox, "Anzahl Quersteifen", "n╬\\st╬r", used->n_st, MAX_BOLT_ROWS, FIELD(n_st));
        return 1;
    }
    const int n_st = used->n_st;
    double A[MAX_BOLT_ROWS], B[MAX_BOLT_ROWS];
    Column_Flange_Stiffener_Zones(used, n_st, A, B);

    if (used->connection_kind == CONNECTION_END_PLATE) {
        for (int k = 1; k <= n_st - 1; k++) {
            const double p_k = used->p_st[k - 1];
            if (p_k < A[k - 1] + 0.001)
                error |= Input_Error(s, msgbox, _Slot_Field(FIELD(p_st), k - 1), "Abstand zwischen den Steifen ",
                                     "p╬\\st,%d-%d╬r = %.1lf mm " G_LE " t╬\\st╬r = %.1lf mm", k, k + 1, p_k, A[k - 1]);
        }
        if (used->d_st < 0.01)
            error |= Check_Positive_Input(s, msgbox, "Abstand der äußeren Steifen", "d╬\\st╬r", used->d_st, "mm", FIELD(d_st));
    }
    if (_Check_Plate(&used->stiffener_plate, &stored->stiffener_plate, s, msgbox, PLATE_THICKNESS | PLATE_MATERIAL,
                     "Quersteifen: ", FIELD(stiffener_plate)))
        error = 1;
    RowPlaceFields row_fields = _Row_Place_Fields(stored);
    row_fields.stiffener = FIELD(e_st);
    if (Check_Rows_At_Stiffener(&used->n_rows, used->p, used->e1s, n_st, used->p_st, used->e_st, A, B, d_p, s, msgbox,
                                &row_fields))
        error = 1;
    return error;
}


static int _Check_Bolted(const ColumnFlangeRecord* stored, const ColumnFlangeRecord* used,
                         const FastenerNotes* bolt_notes, PrintStream* s, int msgbox)
{
    int error = 0;
    /* the counts below one are named with the stored ones below */
    if (used->n_rows <= 0 || used->n_group_rows <= 0)
        error = 1;
    error |= Check_Positive_Input(s, msgbox, "Randabstand der Schrauben", "e╬\\2s╬r", used->e2s, "mm",
                                  FIELD(e2s));
    /* the outer bolts stand on the flange clear of the web's root,
       m = 0.5 (b_fc - t_wc) - 0.8 s_c - e_2s > 0: else no row has a T-stub */
    const double m_outer = 0.5 * (used->column_flange.b - used->t_wc) - 0.8 * used->s_c - used->e2s;
    if (used->e2s >= 0.01 && used->column_flange.b >= 0.01 && m_outer < 0.001)
        error |= Input_Error(s, msgbox, FIELD(e2s), "Abstand der Schraubenachse vom Stützensteg ",
                             "m = %.1lf mm mit e╬\\2s╬r = %.1lf mm, > 0 erforderlich", m_outer, used->e2s);
    /* counts beyond the 20 slots cannot be computed: the working record
       holds the bounded counts, the stored ones are named here */
    if (Check_Declared_Count(s, msgbox, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ROWS, "Anzahl Schraubenreihen", "n",
                             stored->n_rows, FIELD(n_rows)))
        error = 1;
    if (Check_Declared_Count(s, msgbox, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_GROUP_ROWS,
                             "Anzahl Schraubenreihen zur Gruppenbildung", "n╬\\g╬r", stored->n_group_rows,
                             FIELD(n_group_rows)))
        error = 1;
    if (error && (stored->n_rows > MAX_BOLT_ROWS || stored->n_group_rows > MAX_BOLT_ROWS))
        return 1;
    const int n = used->n_rows;
    const double d_p = used->bolts.washer_d;

    /* the plate or cleat the bolts pass through */
    error |= Check_Positive_Input(s, msgbox, "Stirnblech bzw. Flanschwinkel: Blechdicke", "t╬\\ep╬r", used->t_ep, "mm",
                                  FIELD(t_ep));
    error |= Check_Positive_Input(s, msgbox, "Stirnblech bzw. Flanschwinkel: Blechbreite", "b╬\\ep╬r", used->b_ep,
                                  "mm", FIELD(b_ep));
    if (used->n_sr == 4 && used->w2 < d_p)
        error |= Input_Error(s, msgbox, FIELD(w2), "Abstand zwischen Außen- und Innenschraube ",
                             "w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm", used->w2, d_p);
    const RowPlaceFields places = _Row_Place_Fields(stored);
    for (int i = 1; i <= n - 1; i++)
        if (used->p[i - 1] < d_p)
            error |= Input_Error(s, msgbox, Row_Spacing_Field(&places, i - 1), "Abstand zwischen den Schraubenreihen ",
                                 "p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm", i, i + 1, used->p[i - 1], d_p);
    if (_Check_Column_Flange(stored, used, s, msgbox, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL))
        error = 1;
    /* the page offers bolts only: another kind (an anchor bolt of rebar
       steel, a rivet) has no tension resistance of a bolt */
    if (Check_Fastener_Kind_Offered(&stored->bolts, FASTENER_OFFERS_BOLT, s, msgbox, FIELD(bolts)))
        error = 1;
    /* the bolts as the working record holds them: what they lack named */
    if (Print_Fastener_Notes(s, msgbox, bolt_notes, FIELD(bolts)))
        error = 1;
    if (Check_Fastener_Options_Offered(&stored->bolts, COLUMN_FLANGE_FASTENER_PAGE, s, msgbox, FIELD(bolts)))
        error = 1;
    const double d = used->bolts.d;

    if (used->backing_plates) {
        if (_Check_Plate(&used->backing_plate, &stored->backing_plate, s, msgbox, PLATE_THICKNESS,
                         "Flanschverstärkung: ", FIELD(backing_plate)))
            error = 1;
        if (ACTIVE_EDITION == EDITION_2025) {
            /* EN 1993-1-8:2025 6.2.6.4.3: width and length of backing plates */
            const double b_free = used->column_flange.b - used->t_wc - 2 * used->s_c;
            if (b_free < 0.02) {
                error |= Check_Positive_Input(s, msgbox, "Flanschverstärkung: freie Breite",
                                              "b╬\\fc╬r - t╬\\wc╬r - 2s╬\\c╬r", b_free, "mm", FIELD(s_c));
                error = 1;
            } else {
                const double b_lim = b_free / 2;
                if (used->b_bp < b_lim - 0.01)
                    Input_Condition(s, msgbox, FIELD(backing_plate) + (long)offsetof(SteelPlate, b), "",
                                    "Breite der Flanschverstärkung b╬\\bp╬r = %.1lf mm < %.1lf mm", used->b_bp, b_lim);
            }
            if (d < 0.005) {
                error |= Check_Positive_Input(s, msgbox, "Flanschverstärkung: Schraubendurchmesser", "d", d, "mm", NO_FIELD);
                error = 1;
            } else {
                if (used->l_bp < 2 * d - 0.01)
                    Input_Condition(s, msgbox, FIELD(backing_plate) + (long)offsetof(SteelPlate, l), "",
                                    "Länge der Flanschverstärkung l╬\\bp╬r = %.1lf mm < %.1lf mm", used->l_bp, 2 * d);
            }
        }
    }
    /* e_1s not given (at most the distances' bound): the column continues
       past the first row, no free end; a value typed that small is said */
    if (!Distance_Given(used->e1s) && used->e1s > 0) {
        char e1s[32];
        Input_Condition(s, msgbox, FIELD(e1s), "",
                        "e╬\\1s╬r = %s mm: kein freies Stützenende, gerechnet mit durchlaufender Stütze",
                        Stored_Value_Text(e1s, sizeof e1s, used->e1s));
    }
    /* the first row at least d clear of the free end: an e_1s up to d (in
       the lengths' tolerance of 0.001) is refused, e_1s = d as well; the
       line shows e_1s on the side of that bound, as the rule reads it */
    if (Distance_Given(used->e1s) && used->e1s < d + 0.001) {
        char e1s[40], d_text[32];
        error |= Input_Error(s, msgbox, FIELD(e1s), "Die erste Schraubenreihe befindet sich nicht an der Stütze ",
                             "(e╬\\1╬r' = %s mm " G_LE " d = %s mm)",
                             Bound_Side_Text(e1s, sizeof e1s, used->e1s, 1, d + 0.001),
                             Stored_Value_Text(d_text, sizeof d_text, d));
    }
    if (used->connection_kind == CONNECTION_CLEAT && used->e_fb < 0.001) {
        char e_fb[32];
        error |= Input_Error(s, msgbox, FIELD(e_fb), "Die erste Schraubenreihe befindet sich nicht am Flanschwinkel ",
                             "(e╬\\fb╬r = %s mm, mindestens 0.001 mm erforderlich)",
                             Stored_Value_Text(e_fb, sizeof e_fb, used->e_fb));
    }
    if (used->stiffeners && _Check_Stiffeners(stored, used, s, msgbox, d_p))
        error = 1;

    const double b_fc = used->column_flange.b;
    const double b_lim = b_fc - 2 * (used->e2s - 0.5 * d_p);
    if (used->b_ep > 0.01 && used->b_ep < b_lim) {
        /* one line and box, the note under both fields: either may be the
           one typed */
        error |= Input_Error(s, msgbox, FIELD(b_ep), "Stirnblech bzw. Flanschwinkel: Blechbreite ",
                             "b╬\\ep╬r = %.1lf mm < b╬\\fc╬r - 2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm", used->b_ep,
                             MULTIPLY_SIGN, MULTIPLY_SIGN, b_lim);
        Input_Error(nullptr, 0, FIELD(e2s), "Stirnblech bzw. Flanschwinkel: Blechbreite ",
                    "b╬\\ep╬r = %.1lf mm < b╬\\fc╬r - 2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm", used->b_ep,
                    MULTIPLY_SIGN, MULTIPLY_SIGN, b_lim);
    }
    if (used->n_sr == 4 && used->four_bolt_method != 2 && stored->auto_groups && s)
        Print_List_Text(s, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n",
                        LINE_LEAD);
    return error;
}

int Column_Flange_Check(const ColumnFlangeRecord* stored, PrintStream* s, int detail, int msgbox)
{
    (void)detail;
    if (!stored)
        return 1;
    ColumnFlangeRecord used;
    ColumnFlangeNotes notes;
    Column_Flange_In_Use(stored, &used, &notes);
    _Working_Value_Lines(s, stored, &used, &notes);
    int error = 0;
    /* a column "from the profile" without one (a file's source 2) has no
       dimensions to compute with: what the record holds besides is no input */
    if (stored->column_source && !Profile_Chosen(&stored->column_profile))
        return Input_Error(s, msgbox, FIELD(column_profile) + Profile_Unchosen_Field(&stored->column_profile),
                           "Parameter aus I-Profil ermitteln: ", "kein Profil gewählt");
    if (stored->column_source)
        Say_Profile_Flanges_In_Use(&stored->column_profile, s, msgbox, "Stütze: ", "t╬\\f", FIELD(column_profile));
    /* γM0 and γM2 divide every resistance: a factor of 0 cannot be computed */
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M0╬r", used.gamma_M0,
                                  FIELD(gamma_M0));
    error |= Check_Partial_Factor(s, msgbox, "Teilsicherheitsbeiwert", G_GAMMA "╬\\M2╬r", used.gamma_M2,
                                  FIELD(gamma_M2));
    if (used.connection_kind == CONNECTION_WELDED) {
        error |= _Check_Welded(stored, &used, s, msgbox);
        if (!error) {
            PendingNoticeKept kept;
            _Note_Welded_No_Resistance(stored, &used, s, msgbox);
            _Note_Stiffener_Weld_Rules(&used);
        }
    } else {
        error |= _Check_Bolted(stored, &used, &notes.bolts, s, msgbox);
    }
    return error ? 1 : 0;
}

int Column_Flange_Reads_Gamma_M7(const ColumnFlangeRecord* used)
{
    /* the T-stubs compute every fastener as a bolt (TStub_In_Use): the
       preload bounds F_t,Rd of preloaded slip-resistant ones */
    return used && used->connection_kind != CONNECTION_WELDED && used->bolts.preloaded && used->bolts.slip_resistant;
}

/* The results of a computation on the working record into the stored one. */
static void _Take_Results(const ColumnFlangeRecord* used, ColumnFlangeRecord* stored)
{
    stored->upper_group_rows = used->upper_group_rows;
    stored->group_rows = used->group_rows;
    stored->F_upper_group = used->F_upper_group;
    stored->leff_upper_group = used->leff_upper_group;
    stored->F_group = used->F_group;
    stored->leff_group = used->leff_group;
    stored->F_t_fc_Rd = used->F_t_fc_Rd;
    stored->b_eff_b_fc = used->b_eff_b_fc;
    for (int i = 0; i < MAX_BOLT_ROWS; i++) {
        stored->F_row[i] = used->F_row[i];
        stored->leff_row[i] = used->leff_row[i];
        stored->leff_min_row[i] = used->leff_min_row[i];
        stored->psi_F_row[i] = used->psi_F_row[i];
        stored->m2_row[i] = used->m2_row[i];
        stored->m_row[i] = used->m_row[i];
        stored->leff_g[i] = used->leff_g[i];
        stored->F_g[i] = used->F_g[i];
        stored->first_g[i] = used->first_g[i];
        stored->last_g[i] = used->last_g[i];
    }
    stored->rows_used = used->n_rows;
    stored->groups_used = used->all_groups;
}

int Column_Flange_Compute(ColumnFlangeRecord* stored, PrintStream* s, int detail)
{
    if (!stored)
        return 1;
    /* the computation works on the working values; the record keeps the
       input and takes the results */
    ColumnFlangeRecord used;
    Column_Flange_In_Use(stored, &used, nullptr);
    const double f_u_FM = ACTIVE_EDITION == EDITION_2025 && used.filler_given ? used.f_u_FM : 0;
    Column_Flange_Clear(&used);
    const int result = used.connection_kind == CONNECTION_WELDED ? Column_Flange_Compute_Welded(&used, f_u_FM, s, detail)
                                                              : Column_Flange_Compute_Bolted(&used, f_u_FM, s, detail);
    _Take_Results(&used, stored);
    return result;
}

/* ---- file block ---------------------------------------------------------- */

int Column_Flange_Write(FILE* fp, const ColumnFlangeRecord* rec)
{
    if (!fp || !rec)
        return 1;
    /* the sub-record writers take non-const records */
    ColumnFlangeRecord r = *rec;
    const int n = _Bounded(r.n_rows);
    const int n_g = _Bounded(r.n_group_rows);
    const int n_st = _Bounded(r.n_st);
    if (fprintf(fp, " %d\n", COLUMN_FLANGE_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(fp, " %d %d %d %d\n", r.connection_kind, r.backing_plates, r.n_group_rows, r.stiffeners) < 0)
        return 1;
    if (fprintf(fp, " %lf %lf %lf %lf %lf %lf\n", r.gamma_M0, r.gamma_M2, r.s_c, r.b_ep, r.e1s, r.e2s) < 0)
        return 1;
    for (int j = 0; j < n_g - 1; j++)
        if (fprintf(fp, " %lf", r.p[j]) < 0)
            return 1;
    fprintf(fp, "\n");
    if (fprintf(fp, " %lf %lf %lf %lf\n", r.t_st1, r.e_st, r.a_st, r.t_wc) < 0)
        return 1;
    if (Write_Fastener_Record(fp, &r.bolts) || Write_Steel_Plate(fp, &r.stiffener_plate)
        || Write_Steel_Plate(fp, &r.backing_plate) || Write_Steel_Plate(fp, &r.column_flange)
        || Write_Steel_Plate(fp, &r.beam_flange))
        return 1;
    if (fprintf(fp, " %d", r.std_factors) < 0 || fprintf(fp, " %lf", r.t_ep) < 0 || fprintf(fp, " %d", r.n_rows) < 0
        || fprintf(fp, " %d %lf", r.n_sr, r.w2) < 0 || fprintf(fp, " %d\n", r.column_source) < 0)
        return 1;
    if (Profile_Write(fp, &r.column_profile))
        return 1;
    if (fprintf(fp, " %d", r.n_rows) < 0)
        return 1;
    for (int j = (n_g > 1 ? n_g - 1 : 0); j <= n - 2; j++)
        if (fprintf(fp, " %lf", r.p[j]) < 0)
            return 1;
    fprintf(fp, "\n");
    if (fprintf(fp, " %lf %d %d", r.gamma_M7, r.welds_ignored, r.n_st) < 0)
        return 1;
    for (int k = 0; k < n_st - 1; k++)
        if (fprintf(fp, " %lf", r.p_st[k]) < 0)
            return 1;
    fprintf(fp, "\n");
    if (fprintf(fp, " %lf %d %lf %d\n", r.t_stz, r.auto_groups, r.e_fb, r.four_bolt_method) < 0)
        return 1;
    for (int i = 0; i < n; i++)
        if (fprintf(fp, " %d %d", r.row_bolts[i], r.row_kind[i]) < 0)
            return 1;
    fprintf(fp, "\n");
    if (fprintf(fp, " %d", r.all_groups) < 0 || fprintf(fp, " %d %lf %lf", r.alternative_method, r.a_r, r.a_st1) < 0
        || fprintf(fp, " %lf %lf\n", r.c_st, r.d_c) < 0)
        return 1;
    if (fprintf(fp, " %d %d %d %lf\n", r.filler_given, r.filler_index, r.filler_user, r.f_u_FM) < 0)
        return 1;
    return 0;
}

/* The row counts are kept below 1 and above the 20 rows for the check to
   name, as the page keeps a count typed there (their spacings follow them
   in the block, as many as the writer writes); bolts per row
   other than 2 or 4 are computed as 2. The group evaluation 1 of older
   blocks means all groups: it is computed as 2, as every value but 0 is,
   and the file keeps it. The filler row selects a name and a strength. */
static constexpr FieldDecl COLUMN_FLANGE_FIELDS[] = {
    Kept_Choice(COLUMN_FLANGE_CONNECTION, "Anschlussart", Since{1}, Range(0, 2),
                ComputedAs{CONNECTION_END_PLATE, "geschraubtes Stirnblech"}),
    Kept_Switch(COLUMN_FLANGE_BACKING_PLATES, "Flanschverstärkung", Since{1}),
    Refused_Value(COLUMN_FLANGE_GROUP_ROWS, "Schraubenreihen für Gruppen", FIELD_COUNT, Since{1},
                Range(1, MAX_BOLT_ROWS), BEYOND_INPUT_ERROR),
    Kept_Switch(COLUMN_FLANGE_STIFFENERS, "Quersteifen", Since{1}),
    Kept_Switch(COLUMN_FLANGE_STD_FACTORS, "Standardbeiwerte", Since{2}),
    Refused_Value(COLUMN_FLANGE_ROWS, "Schraubenreihen", FIELD_COUNT, Since{4}, Range(1, MAX_BOLT_ROWS),
                BEYOND_INPUT_ERROR),
    Kept_Value(COLUMN_FLANGE_BOLTS_PER_ROW, "n_sr", FIELD_COUNT, Since{5}, Values(2, 4),
               ComputedAs{2, "2 Schrauben je Reihe"}),
    Kept_Switch(COLUMN_FLANGE_COLUMN_PROFILE, "Stütze aus Profil", Since{6}, "aus Profil"),
    Kept_Switch(COLUMN_FLANGE_WELDS_IGNORED, "Schweißnähte nicht berücksichtigen", Since{9}),
    Refused_Value(COLUMN_FLANGE_STIFFENER_COUNT, "Anzahl Steifen n_st", FIELD_COUNT, Since{10}, Range(0, MAX_BOLT_ROWS),
                BEYOND_READ_ERROR),
    Kept_Switch(COLUMN_FLANGE_AUTO_GROUPS, "Gruppen automatisch", Since{12}),
    Kept_Choice(COLUMN_FLANGE_METHOD, "Berechnungsmethode", Since{13}, Range(0, 2), ComputedAs{2, "Handbuch"}),
    Kept_As_Stored(COLUMN_FLANGE_ROW_BOLTS, "Schrauben der Reihe", FIELD_COUNT, Since{13}, Values(0, 2, 4), nullptr),
    Kept_Choice(COLUMN_FLANGE_ROW_KIND, "Art der Reihe", Since{13}, Range(0, 2), ComputedAs{1, "innen"}),
    Kept_Choice(COLUMN_FLANGE_ALL_GROUPS, "alle Gruppen", Since{14}, Values(0, 2), ComputedAs{2, "alle Gruppen"}),
    Kept_Switch(COLUMN_FLANGE_ALTERNATIVE, "alternatives Verfahren", Since{15}),
    Kept_Switch(COLUMN_FLANGE_FILLER_GIVEN, "Schweißzusatz angegeben", Since{19}),
    Refused_Value(COLUMN_FLANGE_FILLER, "Schweißzusatz", FIELD_INDEX, Since{19}, Range(0, FILLER_METAL_COUNT - 1),
                BEYOND_READ_ERROR),
    Kept_Switch(COLUMN_FLANGE_FILLER_OWN, "eigene Festigkeit des Schweißzusatzes", Since{19}),
};
extern const BlockDecl COLUMN_FLANGE_BLOCK;
const BlockDecl COLUMN_FLANGE_BLOCK = {"Stützenflansch", COLUMN_FLANGE_FIELDS,
                                       (int)(sizeof COLUMN_FLANGE_FIELDS / sizeof COLUMN_FLANGE_FIELDS[0])};

static int _Declared(FILE* fp, int field, int value, int back)
{
    return Read_Declared(fp, &COLUMN_FLANGE_BLOCK, field, value, back);
}

static int _Read_Body(FILE* fp, ColumnFlangeRecord* r, int v)
{
    if (Read_Values(fp, "%d%d%d%d", &r->connection_kind, &r->backing_plates, &r->n_group_rows, &r->stiffeners) != 4
        || _Declared(fp, COLUMN_FLANGE_CONNECTION, r->connection_kind, 3)
        || _Declared(fp, COLUMN_FLANGE_BACKING_PLATES, r->backing_plates, 2)
        || _Declared(fp, COLUMN_FLANGE_GROUP_ROWS, r->n_group_rows, 1)
        || _Declared(fp, COLUMN_FLANGE_STIFFENERS, r->stiffeners, 0))
        return 1;
    if (Read_Values(fp, "%lf%lf%lf%lf%lf%lf", &r->gamma_M0, &r->gamma_M2, &r->s_c, &r->b_ep, &r->e1s, &r->e2s) != 6)
        return 1;
    for (int j = 0; j < _Bounded(r->n_group_rows) - 1; j++)
        if (Read_Values(fp, "%lf", &r->p[j]) != 1)
            return 1;
    if (Read_Values(fp, "%lf%lf%lf%lf", &r->t_st1, &r->e_st, &r->a_st, &r->t_wc) != 4)
        return 1;
    if (Read_Fastener_Record(fp, &r->bolts) || Read_Steel_Plate(fp, &r->stiffener_plate)
        || Read_Steel_Plate(fp, &r->backing_plate) || Read_Steel_Plate(fp, &r->column_flange)
        || Read_Steel_Plate(fp, &r->beam_flange))
        return 1;
    if (v >= 2 && (Read_Values(fp, "%d", &r->std_factors) != 1
        || _Declared(fp, COLUMN_FLANGE_STD_FACTORS, r->std_factors, 0)))
        return 1;
    if (v >= 3 && Read_Values(fp, "%lf", &r->t_ep) != 1)
        return 1;
    if (v >= 4 && (Read_Values(fp, "%d", &r->n_rows) != 1 || _Declared(fp, COLUMN_FLANGE_ROWS, r->n_rows, 0)))
        return 1;
    if (v >= 5 && (Read_Values(fp, "%d%lf", &r->n_sr, &r->w2) != 2
        || _Declared(fp, COLUMN_FLANGE_BOLTS_PER_ROW, r->n_sr, 1)))
        return 1;
    if (v >= 6 && (Read_Values(fp, "%d", &r->column_source) != 1
                   || _Declared(fp, COLUMN_FLANGE_COLUMN_PROFILE, r->column_source, 0)
                   || Profile_Read(fp, &r->column_profile)))
        return 1;
    if (v >= 7) {
        if (Read_Values(fp, "%d", &r->n_rows) != 1 || _Declared(fp, COLUMN_FLANGE_ROWS, r->n_rows, 0))
            return 1;
        const int n_g = _Bounded(r->n_group_rows);
        for (int j = (n_g > 1 ? n_g - 1 : 0); j <= _Bounded(r->n_rows) - 2; j++)
            if (Read_Values(fp, "%lf", &r->p[j]) != 1)
                return 1;
    }
    if (v >= 8 && Read_Values(fp, "%lf", &r->gamma_M7) != 1)
        return 1;
    if (v >= 9 && (Read_Values(fp, "%d", &r->welds_ignored) != 1
                   || _Declared(fp, COLUMN_FLANGE_WELDS_IGNORED, r->welds_ignored, 0)))
        return 1;
    if (v >= 10) {
        if (Read_Values(fp, "%d", &r->n_st) != 1 || _Declared(fp, COLUMN_FLANGE_STIFFENER_COUNT, r->n_st, 0))
            return 1;
        for (int k = 0; k < r->n_st - 1; k++)
            if (Read_Values(fp, "%lf", &r->p_st[k]) != 1)
                return 1;
    }
    if (v >= 11 && Read_Values(fp, "%lf", &r->t_stz) != 1)
        return 1;
    if (v >= 12 && (Read_Values(fp, "%d", &r->auto_groups) != 1
        || _Declared(fp, COLUMN_FLANGE_AUTO_GROUPS, r->auto_groups, 0)))
        return 1;
    if (v >= 13) {
        if (Read_Values(fp, "%lf%d", &r->e_fb, &r->four_bolt_method) != 2
            || _Declared(fp, COLUMN_FLANGE_METHOD, r->four_bolt_method, 0))
            return 1;
        /* n is bounded above, whichever version set it */
        const int n = _Bounded(r->n_rows);
        for (int i = 0; i < n; i++)
            if (Read_Values(fp, "%d%d", &r->row_bolts[i], &r->row_kind[i]) != 2
                || _Declared(fp, COLUMN_FLANGE_ROW_BOLTS, r->row_bolts[i], 1)
                || _Declared(fp, COLUMN_FLANGE_ROW_KIND, r->row_kind[i], 0))
                return 1;
    }
    if (v >= 14) {
        if (Read_Values(fp, "%d", &r->all_groups) != 1 || _Declared(fp, COLUMN_FLANGE_ALL_GROUPS, r->all_groups, 0))
            return 1;
    }
    if (v >= 15 && (Read_Values(fp, "%d", &r->alternative_method) != 1
                    || _Declared(fp, COLUMN_FLANGE_ALTERNATIVE, r->alternative_method, 0)))
        return 1;
    if (v >= 16 && Read_Values(fp, "%lf", &r->a_r) != 1)
        return 1;
    if (v >= 17 && Read_Values(fp, "%lf", &r->a_st1) != 1)
        return 1;
    if (v >= 18 && Read_Values(fp, "%lf%lf", &r->c_st, &r->d_c) != 2)
        return 1;
    if (v >= 19) {
        if (Read_Values(fp, "%d%d%d%lf", &r->filler_given, &r->filler_index, &r->filler_user, &r->f_u_FM) != 4
            || _Declared(fp, COLUMN_FLANGE_FILLER_GIVEN, r->filler_given, 3)
            || _Declared(fp, COLUMN_FLANGE_FILLER, r->filler_index, 2)
            || _Declared(fp, COLUMN_FLANGE_FILLER_OWN, r->filler_user, 1))
            return 1;
    }
    return 0;
}

int Column_Flange_Read(FILE* fp, ColumnFlangeRecord* rec)
{
    int v = 0;
    if (!fp || !rec)
        return 1;
    int result = 0;
    if (Read_Values(fp, "%d", &v) != 1 || !Check_Block_Version(v, COLUMN_FLANGE_BLOCK_VERSION, 0))
        result = 1;
    else if (v >= 1)
        result = _Read_Body(fp, rec, v);
    rec->ultimate_switch = 0;
    return result;
}

/* The kept values of the records the block embeds, in the order the reader
   above takes them. */
static void _Print_Embedded_Kept_Values(const ColumnFlangeRecord* r, PrintStream* s)
{
    Print_Fastener_Kept_Values(&r->bolts, s);
    Print_Steel_Material_Kept_Values(&r->stiffener_plate.material, s);
    Print_Steel_Material_Kept_Values(&r->backing_plate.material, s);
    Print_Steel_Material_Kept_Values(&r->column_flange.material, s);
    Print_Steel_Material_Kept_Values(&r->beam_flange.material, s);
    Profile_Print_Kept_Values(&r->column_profile, s);
}

/* ---- input protocol -------------------------------------------------------- */

/* Row spacings (index "") or stiffener spacings ("st,"): a line end after
   every fourth. */
static int _Print_Spacings(PrintStream* s, const char* index, const double* p, int count)
{
    for (int j = 1; j <= count; j++) {
        Print_List_Text(s, " p╬\\%s%d-%d╬r = %.1lf mm", index, j, j + 1, p[j - 1]);
        if (j < count) {
            if (j % 4 == 0)
                Print_List_Text(s, "\n%s", LINE_LEAD);
            else
                Print_List_Text(s, ",");
        }
    }
    return Print_List_Text(s, "\n");
}

/* The rows of a four-bolt layout with their kinds as computed. */
static void _Print_Row_List(const ColumnFlangeRecord* rec, const int* row_kind, PrintStream* s)
{
    const int n = _Bounded(rec->n_rows);
    int on_line = 0, line = 0;
    Print_List_Text(s, "%s", LINE_LEAD);
    for (int i = 0; i < n; i++) {
        const int limit = line == 0 ? 4 : 3;
        if (on_line == limit) {
            Print_List_Text(s, "\n%s", LINE_LEAD);
            on_line = 0;
            line++;
        } else if (i > 0) {
            Print_List_Text(s, ",  ");
        }
        int count;
        const char* text;
        if (rec->row_bolts[i] == 4) {
            count = row_kind[i] == 2 ? 0 : 4;
            text = "S";
        } else if (row_kind[i] == 2) {
            count = 0;
            text = "S";
        } else {
            count = 2;
            text = row_kind[i] == 1 ? "Innens" : "Außens";
        }
        Print_List_Text(s, "Reihe %d: %d %schrauben", i + 1, count, text);
        on_line++;
    }
    Print_List_Text(s, "\n");
}

/* Do welds of the component enter the computation (filler-metal line)?
   Asked of the working copy: a kind of connection kept beyond the offered
   ones is the bolted end plate it is computed as. */
static int _Welds_Matter(const ColumnFlangeRecord* rec)
{
    if (rec->stiffeners && rec->a_st > 0.01)
        return 1;
    if (rec->connection_kind == CONNECTION_WELDED)
        return rec->a_r > 0.01;
    return rec->connection_kind == CONNECTION_END_PLATE && !rec->welds_ignored && rec->column_source
           && rec->column_profile.source == SOURCE_PARAMETRIC && !rec->column_profile.rolled;
}

/* A throat as the input lines show it: one decimal, more where one would
   read as the other side of the bound of a throat given (0.11 as "0.1"). */
static const char* _Throat_Text(char* out, size_t size, double a)
{
    snprintf(out, size, "%.1lf", a);
    if (Weld_Throat_Given(a) != Weld_Throat_Given(strtod(out, nullptr)))
        Stored_Value_Text(out, size, a);
    return out;
}

int Column_Flange_Print_Input(ColumnFlangeRecord* stored, PrintStream* s, int info)
{
    char throat[32];    /* a throat's text, one line at a time */
    if (!stored || !s)
        return 0;
    _Print_Embedded_Kept_Values(stored, s);
    const double indent = Get_Paragraph_Indent();
    const double b_fc = stored->column_flange.b;
    ColumnFlangeRecord used;
    Column_Flange_In_Use(stored, &used, nullptr);

    if (stored->column_source) {
        Print_List_Text(s, "%sStütze:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Profile_Print(&stored->column_profile, s, 1, info, 1);
        Set_Paragraph_Indent(indent);
    } else {
        Print_List_Text(s, "%sStützenflansch:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        Print_Steel_Plate(&stored->column_flange, s, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, info, "fc");
        Set_Paragraph_Indent(indent);
        if (stored->d_c > 0.01)
            Print_List_Text(s, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", LINE_LEAD, stored->d_c);
        Print_List_Text(s, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n", LINE_LEAD, stored->t_wc);
        Print_List_Text(s, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", LINE_LEAD,
                        stored->s_c);
    }

    if (used.connection_kind != CONNECTION_WELDED) {
        Print_List_Text(s, "%sBreite", LINE_LEAD);
        if (stored->t_ep > 0.1)
            Print_List_Text(s, ", Dicke");
        Print_List_Text(s, " des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm", stored->b_ep);
        if (stored->t_ep > 0.1)
            Print_List_Text(s, ",  t╬\\ep╬r = %.1lf mm", stored->t_ep);
        Print_List_Text(s, "\n");

        Print_List_Text(s, "%sVerbindungsmittel:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        /* the bolts as computed: the catalogue's values of the edition in force */
        Print_Fastener_Record(&used.bolts, -1, 6, s, info);
        if (stored->backing_plates) {
            Print_List_Text(s, "%sFlanschverstärkung: ", LINE_LEAD);
            Print_Steel_Plate(&stored->backing_plate, s, PLATE_THICKNESS, info, "bp");
        }
        Set_Paragraph_Indent(indent);

        Print_List_Text(s, "%sInsgesamt %d Schraubenreihen", LINE_LEAD, stored->n_rows);
        Print_List_Text(s, ", davon maximal %d Schraubenreihen für die Gruppenbildung", stored->n_group_rows);
        Print_List_Text(s, "\n");
        if (stored->auto_groups) {
            Print_List_Text(s, "%sSchraubengruppen automatisch bilden", LINE_LEAD);
            if (used.n_sr == 4)
                Print_List_Text(s, " (nicht bei 4 Schrauben je Reihe)");
            Print_List_Text(s, ", Berücks. ");
            Print_List_Text(s, used.all_groups ? "aller Gruppen" : "der maßgebenden Gruppe");
            Print_List_Text(s, "\n");
        }
        if (used.n_sr == 4) {
            const int n = _Bounded(stored->n_rows);
            int mixed = 0;
            for (int i = 0; i < n; i++)
                if (stored->row_bolts[i] != 4)
                    mixed = 1;
            Print_List_Text(s, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", LINE_LEAD, 4);
            if (mixed)
                Print_List_Text(s, " (maximal)");
            Print_List_Text(s, "\n");
            if (mixed)
                _Print_Row_List(stored, used.row_kind, s);
            Print_List_Text(s, "%sBerechnungsmethode nach ", LINE_LEAD);
            if (used.four_bolt_method >= 0 && used.four_bolt_method <= 2)
                Print_List_Text(s, "%s", FOUR_BOLT_SOURCES[used.four_bolt_method]);
            Print_List_Text(s, "\n");
        }
        if (Distance_Given(stored->e1s))
            Print_List_Text(s, "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = %.1lf mm\n",
                            LINE_LEAD, stored->e1s);
        if (stored->n_rows > 1) {
            Print_List_Text(s, "%sAbstand der Schraubenreihen voneinander", LINE_LEAD);
            _Print_Spacings(s, "", stored->p, _Bounded(stored->n_rows) - 1);
        }
        Print_List_Text(s, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = %.1lf mm",
                        LINE_LEAD, stored->e2s);
        if (std::fabs(b_fc - stored->b_ep) > 0.1)
            Print_List_Text(s, " (des Stirnblechs e╬\\2╬r = %.1lf mm)", (stored->b_ep - b_fc) / 2 + stored->e2s);
        Print_List_Text(s, "\n");
        if (used.n_sr == 4)
            Print_List_Text(s, "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n", LINE_LEAD,
                            stored->w2, b_fc - 2 * (stored->w2 + stored->e2s));

        if (stored->stiffeners) {
            Print_List_Text(s, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", LINE_LEAD);
            Set_Paragraph_Indent(indent + 0.3);
            Print_Steel_Plate(&stored->stiffener_plate, s, PLATE_THICKNESS | PLATE_MATERIAL, info, "st");
            const double t_st = stored->stiffener_plate.t;
            if (stored->n_st > 1) {
                Print_List_Text(s, "%sInsgesamt %d Steifen", LINE_LEAD, stored->n_st);
                if (stored->n_st > 2) {
                    Print_List_Text(s, ", davon %d Zwischensteife%s", stored->n_st - 2, stored->n_st - 2 == 1 ? "" : "n");
                    if (stored->t_stz > 0.001 && std::fabs(stored->t_stz - t_st) > 0.001)
                        Print_List_Text(s, " der Dicke t╬\\st,z╬r = %.1lf mm", stored->t_stz);
                }
                Print_List_Text(s, "\n");
                Print_List_Text(s, "%sAbstand der Steifen voneinander", LINE_LEAD);
                _Print_Spacings(s, "st,", stored->p_st, _Bounded(stored->n_st) - 1);
            } else if (used.d_st > 0.001) {
                Print_List_Text(s, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n", LINE_LEAD, used.d_st);
            } else {
                Print_List_Text(s, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n", LINE_LEAD);
            }
            Print_List_Text(s, "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = %.1lf mm\n",
                            LINE_LEAD, stored->e_st);
            if (Weld_Throat_Given(stored->a_st))
                Print_List_Text(s, "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = %s mm\n",
                                LINE_LEAD, stored->n_st > 1 ? "n" : "", _Throat_Text(throat, sizeof throat, stored->a_st));
            Set_Paragraph_Indent(indent);
        }
        Print_List_Text(s, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", LINE_LEAD,
                        used.alternative_method == 1 ? "alternativen " : "Standard-");
        if (used.connection_kind == CONNECTION_END_PLATE && used.welds_ignored)
            Print_List_Text(s, "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n",
                            LINE_LEAD);
    } else {
        Print_List_Text(s, "%sTrägerflansch:\n", LINE_LEAD);
        Set_Paragraph_Indent(indent + 0.3);
        /* β_w of a user steel, which the welds read */
        const int beta_w = stored->beam_flange.material.user_values ? PLATE_BETA_W : 0;
        Print_Steel_Plate(&stored->beam_flange, s, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL | beta_w, info, "b");
        Set_Paragraph_Indent(indent);
        Print_List_Text(s, "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a╬\\b╬r = %s mm\n", LINE_LEAD,
                        _Throat_Text(throat, sizeof throat, stored->a_r));
        if (stored->stiffeners) {
            Print_List_Text(s, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", LINE_LEAD);
            Set_Paragraph_Indent(indent + 0.3);
            Print_Steel_Plate(&stored->stiffener_plate, s, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL,
                              info, "st");
            Set_Paragraph_Indent(indent);
            /* a cut-out not given is said by the check with the one it is computed as */
            if (Distance_Given(stored->c_st)) {
                char text[32];
                Print_List_Text(s, "%sAussparung an den Steifen c╬\\st╬r = %s mm\n", LINE_LEAD,
                                Stored_Value_Text(text, sizeof text, stored->c_st));
            }
            if (Weld_Throat_Given(stored->a_st))
                Print_List_Text(s, "%sNahtdicke an den Steifen a╬\\st╬r = %s mm\n", LINE_LEAD,
                                _Throat_Text(throat, sizeof throat, stored->a_st));
        }
    }

    if (ACTIVE_EDITION == EDITION_2025 && used.filler_given && _Welds_Matter(&used)) {
        Print_List_Text(s, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", LINE_LEAD);
        if (!stored->filler_user)
            Print_List_Text(s, " %s", Get_Filler_Metal_Name(stored->filler_index));
        if (stored->filler_user || info) {
            Print_List_Text(s, ": ");
            Print_List_Text(s, "Zugfestigkeit");
            Print_List_Text(s, " f╬\\u,FM╬r = %.1lf N/mm²",
                            Get_Filler_Metal_Strength(stored->filler_user, stored->filler_index, stored->f_u_FM));
        }
        Print_List_Text(s, "\n");
    }
    Print_List_Text(s, "%sMaterialsicherheitsbeiwerte:  " G_GAMMA "╬\\M0╬r = %.2lf,  " G_GAMMA "╬\\M2╬r = %.2lf", LINE_LEAD,
                    used.gamma_M0, used.gamma_M2);
    if (Column_Flange_Reads_Gamma_M7(&used))
        Print_List_Text(s, ",  " G_GAMMA "╬\\M7╬r = %.2lf", used.gamma_M7);
    Print_List_Text(s, stored->std_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    return Print_List_Text(s, "\n");
}

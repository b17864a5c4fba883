/* The column web in transverse compression and in tension: inputs each
   field allows that leave the computation no resistance. The loaded width
   grows with the beam flange, the spread through the end plate, the angle
   and the column's flange and root (and with the width given for a bolted
   joint), and ω = 1 / (1 + 1.3 (b_eff t_wc / A_vc)²)^1/2 falls below 0.001
   once b_eff t_wc / A_vc exceeds ((10^6 - 1) / 1.3)^1/2 = 877.06; a
   longitudinal stress from 1.7 f_y on leaves k_wc = 0. The check notes the
   field that decides, with the largest value that still computes, and
   passes (the print list stays as it was). */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "noted_field.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_column_web_resistance_left_test {
namespace {

namespace {

/* Column given by its values (HE 280 A in S235): d_c 196, t_wc 8, t_fc 13,
   s_c 24, A_vc 3174.44 mm², f_y 235 N/mm²; γM0 = γM1 = 1.0, γM2 = 1.25. */
const double T_WC = 8.0, T_FC = 13.0, S_C = 24.0, A_VC = 3174.44, F_Y = 235.0;
/* the widest loaded zone that leaves ω >= 0.001 */
const double B_MAX = std::sqrt((1e6 - 1.0) / 1.3) * A_VC / T_WC;
/* the weld leg terms of a 7 mm fillet weld: 2√2·a and, per side, √2·a */
const double WELD_2 = 2.0 * std::sqrt(2.0) * 7.0;

/* The column given by its values under a component's record, with its own
   partial factors γM0 = 1.0 and γM2 = 1.25. */
template <class Record>
void Given_Column(Record* r, int connection)
{
    r->std_factors = 0;
    r->gamma_M0 = 1.0;
    r->gamma_M2 = 1.25;
    r->profile_flag = 0;
    r->d_c = 196.0;
    r->t_wc = T_WC;
    r->A_vc = A_VC;
    r->t_fc = T_FC;
    r->s_c = S_C;
    r->connection = connection;
}

/* The defaults' bolted end plate (t_fb 10, a_p 7, s_p 40, σ_com,Ed 188,
   β 1) on the given column, γM1 = 1.0. */
ColumnWebCompressionRecord Compression(int connection)
{
    ColumnWebCompressionRecord r;
    Column_Web_Compression_Defaults(&r);
    Given_Column(&r, connection);
    r.gamma_M1 = 1.0;
    Column_Web_Compression_Prepare(&r);
    return r;
}

/* A welded beam flange (t_fb 10, a_b 7) or the width of a bolted joint
   (100 mm) on the given column, β 1. */
ColumnWebTensionRecord Tension(int connection)
{
    ColumnWebTensionRecord r;
    Column_Web_Tension_Defaults(&r);
    Given_Column(&r, connection);
    Column_Web_Tension_Prepare(&r);
    return r;
}

/* A component of the column web as these tests run it: its record on the
   given column, its check and its computation. */
template <class Record>
struct ColumnWeb {
    Record (*given)(int connection);
    int (*check)(const Record* stored, PrintStream* s, int detail, int msgbox);
    int (*compute)(Record* stored, PrintStream* s, int detail);
};

const ColumnWeb<ColumnWebCompressionRecord> COMPRESSION_WEB = {Compression, Column_Web_Compression_Check,
                                                              Column_Web_Compression_Compute};
const ColumnWeb<ColumnWebTensionRecord> TENSION_WEB = {Tension, Column_Web_Tension_Check,
                                                      Column_Web_Tension_Compute};

/* 1 when the check, which passes, noted a field. */
template <class Record>
int Checked(const ColumnWeb<Record>& web, const Record& r)
{
    Clear_Input_Errors();
    EXPECT_EQ(web.check(&r, nullptr, 0, 0), 0);
    return Input_Error_Count() > 0;
}

template <class Record>
int Computed(const ColumnWeb<Record>& web, Record r)
{
    return web.compute(&r, nullptr, 0);
}

int Compression_Checked(const ColumnWebCompressionRecord& r) { return Checked(COMPRESSION_WEB, r); }
int Compression_Computed(const ColumnWebCompressionRecord& r) { return Computed(COMPRESSION_WEB, r); }
int Tension_Checked(const ColumnWebTensionRecord& r) { return Checked(TENSION_WEB, r); }
int Tension_Computed(const ColumnWebTensionRecord& r) { return Computed(TENSION_WEB, r); }

/* A field, the bound worked out from b_eff = B_MAX (or k_wc = 0), and the
   values typed into it. */
template <class Record>
struct Case {
    int connection;
    double Record::*member;
    double bound;
    double usual;
};

/* End plate b_eff = t_fb + 2√2·a_p + 5·(t_fc + s_c) + s_p; welded beam
   t_fb + 2·(√2·a_b + 2.5·(t_fc + s_c)); angle 2·t_a + 0.6·r_a + 5·(t_fc + s_c). */
const Case<ColumnWebCompressionRecord> COMPRESSION[] = {
    {CWC_END_PLATE, &ColumnWebCompressionRecord::t_fb, B_MAX - WELD_2 - 5.0 * (T_FC + S_C) - 40.0, 10.0},
    {CWC_END_PLATE, &ColumnWebCompressionRecord::s_p, B_MAX - 10.0 - WELD_2 - 5.0 * (T_FC + S_C), 40.0},
    {CWC_END_PLATE, &ColumnWebCompressionRecord::t_fc, (B_MAX - 10.0 - WELD_2 - 40.0) / 5.0 - S_C, T_FC},
    {CWC_END_PLATE, &ColumnWebCompressionRecord::s_c, (B_MAX - 10.0 - WELD_2 - 40.0) / 5.0 - T_FC, S_C},
    {CWC_WELDED_BEAM, &ColumnWebCompressionRecord::t_fb, B_MAX - WELD_2 - 5.0 * (T_FC + S_C), 10.0},
    {CWC_ANGLE_CLEAT, &ColumnWebCompressionRecord::t_fb, (B_MAX - 0.6 * 7.0 - 5.0 * (T_FC + S_C)) / 2.0, 10.0},
    {CWC_ANGLE_CLEAT, &ColumnWebCompressionRecord::a, (B_MAX - 2.0 * 10.0 - 5.0 * (T_FC + S_C)) / 0.6, 7.0},
    /* k_wc = 1.7 - σ_com,Ed / f_y is 0 at 1.7 · 235 = 399.5 N/mm²; 0.001
       below it k_wc = 0.001 / 235 leaves some 1.4 N */
    {CWC_END_PLATE, &ColumnWebCompressionRecord::sigma_com_Ed, 1.7 * F_Y - 0.001, 188.0},
};

/* Welded b_eff,t,wc = t_fb + 2√2·a_b + 5·(t_fc + s_c); bolted the width
   given. */
const Case<ColumnWebTensionRecord> TENSION[] = {
    {0, &ColumnWebTensionRecord::t_fb, B_MAX - WELD_2 - 5.0 * (T_FC + S_C), 10.0},
    {0, &ColumnWebTensionRecord::t_fc, (B_MAX - 10.0 - WELD_2) / 5.0 - S_C, T_FC},
    {0, &ColumnWebTensionRecord::s_c, (B_MAX - 10.0 - WELD_2) / 5.0 - T_FC, S_C},
    {1, &ColumnWebTensionRecord::b_eff_given, B_MAX, 100.0},
};

template <class Record>
long Offset(const Record& r, double Record::*member)
{
    return (long)((const char*)&(r.*member) - (const char*)&r);
}

template <class Record, size_t N>
void Expect_Noted_Exactly_Without_Resistance(const ColumnWeb<Record>& web, const Case<Record> (&cases)[N])
{
    for (const Case<Record>& c : cases) {
        int noted = 0;
        for (double v : {c.usual, 0.5 * c.bound, c.bound, c.bound + 0.2, 1e6, 1e9, 1e12}) {
            Record r = web.given(c.connection);
            r.*c.member = v;
            const int checked = Checked(web, r);
            std::string note;
            const long field = Noted(&note);
            EXPECT_EQ(checked != 0, Computed(web, r) != 0)
                << "connection " << c.connection << " bound " << c.bound << " value " << v;
            if (!checked)
                continue;
            noted++;
            EXPECT_EQ(field, Offset(r, c.member)) << note;
        }
        EXPECT_EQ(noted, 4) << "connection " << c.connection << " bound " << c.bound;
    }
}

template <class Record, size_t N>
void Expect_Bound_Named(const ColumnWeb<Record>& web, const Case<Record> (&cases)[N])
{
    for (const Case<Record>& c : cases) {
        Record r = web.given(c.connection);
        r.*c.member = 1e12;
        ASSERT_EQ(Checked(web, r), 1) << "bound " << c.bound;
        std::string note;
        EXPECT_EQ(Noted(&note), Offset(r, c.member)) << note;
        const double limit = Limit_In(note);
        const double printed = std::floor(c.bound * 10.0) / 10.0;
        EXPECT_TRUE(limit <= printed + 1e-6 && limit >= printed - 0.1 - 1e-6) << note << " bound " << printed;
        r.*c.member = limit;
        EXPECT_EQ(Checked(web, r), 0) << note;
        EXPECT_EQ(Computed(web, r), 0) << note;
        r.*c.member = printed + 0.1;
        EXPECT_EQ(Checked(web, r), 1) << note;
    }
}

}

/* From the usual value to the page's bound: a field is noted exactly when
   the computation finds no resistance, and then it is the field typed. */
TEST(ColumnWebResistanceLeft, NotesExactlyWhatLeavesNoResistance)
{
    EditionScope edition(EDITION_2010);
    Expect_Noted_Exactly_Without_Resistance(COMPRESSION_WEB, COMPRESSION);
    Expect_Noted_Exactly_Without_Resistance(TENSION_WEB, TENSION);
    Clear_Input_Errors();
}

/* The bound a note names is the hand-worked one as the note prints it
   (rounded down to 0.1): it computes without a note, a printed step above
   it does not. */
TEST(ColumnWebResistanceLeft, NamesTheBoundThatStillComputes)
{
    EditionScope edition(EDITION_2010);
    Expect_Bound_Named(COMPRESSION_WEB, COMPRESSION);
    if (HasFatalFailure())
        return;
    Expect_Bound_Named(TENSION_WEB, TENSION);
    Clear_Input_Errors();
}

/* Stiffeners decide whether a resistance is left: full-depth ones carry
   the compression whatever k_wc, and in tension the stiffened web stands
   alone when ω of the unstiffened one vanishes; short ones of 40 mm, below
   2 s_c = 48 mm, carry nothing, and the field is noted. */
TEST(ColumnWebResistanceLeft, NotedUnlessTheStiffenersCarry)
{
    EditionScope edition(EDITION_2010);
    struct Stiffening {
        double l_st;
        int noted;
    };
    for (const Stiffening& k : {Stiffening{0.0, 0}, Stiffening{40.0, 1}}) {
        ColumnWebCompressionRecord c = Compression(CWC_END_PLATE);
        c.sigma_com_Ed = 1e12;
        c.stiffener = 1;
        c.stiffeners.t = 10.0;
        c.stiffeners.b = 100.0;
        c.stiffeners.l = k.l_st;
        c.d_st = 300.0;
        Set_Default_Steel_Material(&c.stiffeners.material);
        EXPECT_EQ(Compression_Checked(c), k.noted) << "l_st " << k.l_st;
        EXPECT_EQ(Compression_Computed(c), k.noted) << "l_st " << k.l_st;
        std::string note;
        if (k.noted) {
            EXPECT_EQ(Noted(&note), (long)offsetof(ColumnWebCompressionRecord, sigma_com_Ed)) << note;
        }

        ColumnWebTensionRecord t = Tension(0);
        t.t_fb = 1e12;
        t.stiffener_flag = 1;
        t.stiffener.t = 10.0;
        t.stiffener.b = 100.0;
        t.stiffener.l = k.l_st;
        t.a_st = 5.0;                   /* its welds given: no note of their own */
        Set_Default_Steel_Material(&t.stiffener.material);
        EXPECT_EQ(Tension_Checked(t), k.noted) << "l_st " << k.l_st;
        EXPECT_EQ(Tension_Computed(t), k.noted) << "l_st " << k.l_st;
        if (k.noted) {
            EXPECT_EQ(Noted(&note), (long)offsetof(ColumnWebTensionRecord, t_fb)) << note;
        }
    }
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_resistance_left_test

/* Inputs that each field allows but that leave the computation no
   resistance together: the computation writes why, and the check notes
   the field that decides for the page, without a line of its own (the
   print list stays as it was). A field is noted exactly when the
   computation finds no resistance, over values from the usual to the
   page's bound, and the largest value a note names is that bound (it
   computes, the value a printed step above it is noted). */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "given_records.h"
#include "noted_field.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "nad/nad.h"
#include "stahl_ec3/verdict.h"
#include "haunch_fixture.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_resistance_left_test {
namespace {

namespace {

/* h 270, t_f 13, W 1112 cm³, A_v 3174 mm², class 1, S355 (f_y 355), γM0
   1.05, no welds. */
BeamFlangeCompressionRecord Flange()
{
    return Given_Beam_Flange();
}

/* 1 when the check, which passes, noted a field. */
int Flange_Checked(const BeamFlangeCompressionRecord& r)
{
    Clear_Input_Errors();
    EXPECT_EQ(Beam_Flange_Compression_Check(&r, nullptr, 0, 0), 0);
    return Input_Error_Count() > 0;
}

/* 0 when the computation, asked without the check, gives a resistance. */
int Flange_Computed(BeamFlangeCompressionRecord r)
{
    return Beam_Flange_Compression_Compute(&r, nullptr, 0);
}

}

TEST(ResistanceLeft, BeamFlangeNotesExactlyWhatLeavesNoResistance)
{
    EditionScope edition(EDITION_2010);
    /* W f_y / (h - t_f) is 1.5 MN: h near 4·10^11 mm (4·10^10 mm with γM0
       at its bound of 10) leaves less than 0.001 N; V_pl,Rd is 619.6 kN */
    const double H[] = {270.0, 1e6, 1e10, 4e10, 1e11, 4e11, 1e12};
    const double GAMMA[] = {1.05, 3.0, 10.0};
    const double V[] = {0.0, 300e3, 619e3, 620e3, 1e12};
    int noted = 0;
    for (double h : H)
        for (double gamma : GAMMA)
            for (double v : V) {
                BeamFlangeCompressionRecord r = Flange();
                r.h = h;
                r.gamma_M0 = gamma;
                r.V_Ed = v;
                const int checked = Flange_Checked(r);
                std::string note;
                const long field = Noted(&note);
                EXPECT_EQ(checked != 0, Flange_Computed(r) != 0) << "h " << h << " gamma_M0 " << gamma << " V_Ed " << v;
                if (!checked)
                    continue;
                noted++;
                EXPECT_TRUE(field == (long)offsetof(BeamFlangeCompressionRecord, h) ||
                            field == (long)offsetof(BeamFlangeCompressionRecord, gamma_M0) ||
                            field == (long)offsetof(BeamFlangeCompressionRecord, V_Ed))
                    << note;
            }
    EXPECT_GT(noted, 0);
    Clear_Input_Errors();
}

/* The shear force takes the whole yield strength from V_pl,Rd =
   A_v f_y / (√3 γM0) = 3174 · 355 / (√3 · 1.05) = 619.6 kN on: noted under
   V_Ed with that bound. A lever arm or a factor too large is noted under
   its own field, and its bound is the last value that computes (γM0 = 3
   with V_Ed = 400 kN: V_pl,Rd = 216.9 kN, the bound near 1.63). */
TEST(ResistanceLeft, BeamFlangeNamesTheFieldAndItsBound)
{
    EditionScope edition(EDITION_2010);
    BeamFlangeCompressionRecord r = Flange();
    r.V_Ed = 700e3;
    ASSERT_EQ(Flange_Checked(r), 1);
    EXPECT_NE(Flange_Computed(r), 0);
    std::string note;
    EXPECT_EQ(Noted(&note), (long)offsetof(BeamFlangeCompressionRecord, V_Ed));
    char bound[32];
    snprintf(bound, sizeof bound, "%.1f kN", 3174.0 * 355.0 / (std::sqrt(3.0) * 1.05) * 0.001);
    EXPECT_NE(note.find(bound), std::string::npos) << note;

    /* a lever arm too long takes the resistance to 0, γM0 (at most 10)
       under a shear force the yield strength left for it */
    struct Case {
        double BeamFlangeCompressionRecord::*member;
        double value, V_Ed;
        double step;            /* of the bound as the note prints it */
    };
    const Case CASES[] = {{&BeamFlangeCompressionRecord::h, 1e12, 0.0, 0.1},
                          {&BeamFlangeCompressionRecord::gamma_M0, 3.0, 400e3, 0.01},
                          {&BeamFlangeCompressionRecord::gamma_M0, 10.0, 400e3, 0.01}};
    for (const Case& c : CASES) {
        BeamFlangeCompressionRecord k = Flange();
        k.*c.member = c.value;
        k.V_Ed = c.V_Ed;
        ASSERT_EQ(Flange_Checked(k), 1);
        const long field = Noted(&note);
        EXPECT_EQ(field, (long)((const char*)&(k.*c.member) - (const char*)&k)) << note;
        const double limit = Limit_In(note);
        ASSERT_TRUE(std::isfinite(limit)) << note;
        k.*c.member = limit;
        EXPECT_EQ(Flange_Checked(k), 0) << note;
        EXPECT_EQ(Flange_Computed(k), 0) << note;
        k.*c.member = limit + 1.01 * c.step;
        EXPECT_EQ(Flange_Checked(k), 1) << note;
    }
    Clear_Input_Errors();
}

namespace {

/* M20 10.9, 2 × 2 bolts, S235 plate 20 mm, γM2 1.25. */
PlateBearingRecord Bearing()
{
    PlateBearingRecord r;
    Plate_Bearing_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M2 = 1.25;
    r.block_tearing = 0;                /* 2010 says it as a condition of its own */
    return r;
}

int Bearing_Checked(const PlateBearingRecord& r)
{
    Clear_Input_Errors();
    EXPECT_EQ(Plate_Bearing_Check(&r, nullptr, 0, 0), 0);
    return Input_Error_Count() > 0;
}

int Bearing_Computed(PlateBearingRecord r)
{
    return Plate_Bearing_Compute(&r, nullptr, 0);
}

}

/* A packing reduces each bearing resistance by β_p = 9d / (8d + 3 t_p):
   some 10^10 mm of it leave less than 0.001 N. */
TEST(ResistanceLeft, PlateBearingNotesAPackingThatLeavesNoResistance)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        EditionScope scope(edition);
        int noted = 0;
        for (double t_p : {0.0, 5.0, 100.0, 1e6, 1e9, 1e10, 1e11, 1e12}) {
            PlateBearingRecord r = Bearing();
            r.t_p = t_p;
            const int checked = Bearing_Checked(r);
            std::string note;
            const long field = Noted(&note);
            EXPECT_EQ(checked != 0, Bearing_Computed(r) != 0) << "edition " << edition << " t_p " << t_p;
            if (!checked)
                continue;
            noted++;
            EXPECT_EQ(field, (long)offsetof(PlateBearingRecord, t_p)) << note;
            const double limit = Limit_In(note);
            ASSERT_TRUE(std::isfinite(limit)) << note;
            r.t_p = limit;
            EXPECT_EQ(Bearing_Checked(r), 0) << note;
            EXPECT_EQ(Bearing_Computed(r), 0) << note;
            r.t_p = limit + 0.2;        /* the search's step and the print's */
            EXPECT_EQ(Bearing_Checked(r), 1) << note;
        }
        EXPECT_GT(noted, 0) << "edition " << edition;
    }
    Clear_Input_Errors();
}

/* The haunch flange buckles (class 4 of its outstand), class 4 is chosen
   at the column junction, or the haunch flange is as thick as the section
   at the column is high: each noted under its field, and nothing else. */
TEST(ResistanceLeft, HaunchNotesExactlyWhatLeavesNoResistance)
{
    EditionScope edition(EDITION_2010);
    struct Case {
        double b_f_v, t_f_v;
        int section_class;
        long field;             /* NO_FIELD: computes */
    };
    const long B = (long)offsetof(HaunchedBeamRecord, b_f_v), T = (long)offsetof(HaunchedBeamRecord, t_f_v),
               C = (long)offsetof(HaunchedBeamRecord, section_class);
    /* c/t = (b_f,v - 8 - 48) / 2 / t_f,v, class 3 up to 14 ε = 14 for S235;
       h = 270 + 1200 tan 20° = 706.8 mm, t_f,v / cos 20° must stay below */
    const Case CASES[] = {
        {280.0, 13.0, 1, NO_FIELD}, {280.0, 13.0, 3, NO_FIELD}, {280.0, 13.0, 4, C},
        {500.0, 13.0, 1, B},        {400.0, 13.0, 1, NO_FIELD}, {1e12, 13.0, 1, B},
        {280.0, 60.0, 1, NO_FIELD}, {280.0, 700.0, 1, T},      {280.0, 1e12, 1, T},
    };
    for (const Case& c : CASES) {
        HaunchedBeamRecord r;
        Typed_Haunched_Beam(&r, 1.05, 1.1, 1.25);
        r.b_f_v = c.b_f_v;
        r.t_f_v = c.t_f_v;
        r.section_class = c.section_class;
        Clear_Input_Errors();
        EXPECT_EQ(Haunched_Beam_Check(&r, nullptr, 0, 0), 0);
        const int checked = Input_Error_Count() > 0;
        std::string note;
        const long field = Noted(&note);
        HaunchedBeamRecord computed = r;
        EXPECT_EQ(checked != 0, Haunched_Beam_Compute(&computed, nullptr, 0) != 0)
            << "b_f,v " << c.b_f_v << " t_f,v " << c.t_f_v << " class " << c.section_class;
        EXPECT_EQ(checked ? field : NO_FIELD, c.field) << note;
    }
    Clear_Input_Errors();
}

namespace {

/* The number after word in a note; NAN when there is none. */
double Number_After(const std::string& note, const char* word)
{
    const size_t at = note.find(word);
    return at == std::string::npos ? NAN : atof(note.c_str() + at + strlen(word));
}

/* Leg 1 of 10 × 100 mm, leg 2 10 mm, r_a 13, b_a 260, g_a 5 (> 0.4 t_1a,
   so m = l_1a - t_2a + t_1a/2 - e_1 = l_1a - 45), e_1 40, t_fc 13, S235
   (f_y 235), M20 10.9; γM0 1.0, γM2 1.25, γM7 1.1. */
FlangeCleatRecord Cleat(int leg_bending, int alternative)
{
    FlangeCleatRecord r = Given_Cleat(1.0, 1.25, 1.1);
    r.leg_bending = leg_bending;
    r.alternative_method = alternative;
    return r;
}

int Cleat_Checked(const FlangeCleatRecord& r)
{
    Clear_Input_Errors();
    EXPECT_EQ(Flange_Cleat_Check(&r, nullptr, 0, 0), 0);
    return Input_Error_Count() > 0;
}

int Cleat_Computed(FlangeCleatRecord r)
{
    return Flange_Cleat_Compute(&r, nullptr, 0);
}

}

/* Every resistance of the cleat falls as leg 1 grows: with the leg's
   bending F_T,f,Rd = 2 W_pl / a f_y / γM0, W_pl = 130 · 10² / 4 = 3250 mm³,
   a = l_1a - r_a - t_2a - e_1 = l_1a - 63, stays at 0.001 N up to
   a = 2 · 3250 · 235 / 0.001 = 1 527 500 000 mm; without it mode 1 of the
   standard method 4 M_pl,1,Rd / m, M_pl,1,Rd = 0.25 · 130 · 10² · 235 =
   763 750 Nmm, up to m = 4 · 763 750 / 0.001 = 3 055 000 000 mm. */
TEST(ResistanceLeft, FlangeCleatNotesALegThatLeavesNoResistance)
{
    EditionScope edition(EDITION_2010);
    struct Case {
        int leg_bending, alternative;
        double bound;           /* by hand; NAN: the computation's own */
    };
    const Case CASES[] = {{1, 1, 1527500000.0 + 63.0}, {0, 0, 3055000000.0 + 45.0}, {0, 1, NAN}};
    for (const Case& c : CASES) {
        int noted = 0;
        for (double l_1a : {100.0, 1e3, 1e6, 1e9, 1e10, 1e11, 1e12}) {
            FlangeCleatRecord r = Cleat(c.leg_bending, c.alternative);
            r.l_1a = l_1a;
            const int checked = Cleat_Checked(r);
            std::string note;
            const long field = Noted(&note);
            EXPECT_EQ(checked != 0, Cleat_Computed(r) != 0)
                << "leg bending " << c.leg_bending << " method " << c.alternative << " l_1a " << l_1a;
            if (!checked)
                continue;
            noted++;
            EXPECT_EQ(field, (long)offsetof(FlangeCleatRecord, l_1a)) << note;
            const double limit = Limit_In(note);
            ASSERT_TRUE(std::isfinite(limit)) << note;
            if (std::isfinite(c.bound)) {
                EXPECT_NEAR(limit, c.bound, 0.15) << note;
            }
            r.l_1a = limit;
            EXPECT_EQ(Cleat_Checked(r), 0) << note;
            EXPECT_EQ(Cleat_Computed(r), 0) << note;
            r.l_1a = limit + 1.01 * 0.1;
            EXPECT_EQ(Cleat_Checked(r), 1) << note;
        }
        EXPECT_GT(noted, 0) << "leg bending " << c.leg_bending << " method " << c.alternative;
    }
    Clear_Input_Errors();
}

namespace {

/* Beam flange 12.5 × 260 S235 welded to a column by plates: t_fc 13,
   b_fc 280, t_wc 8, s_c 24, d_c 196, S235; no stiffeners, welds a_b 7.1
   (the least that carries, below); γM0 1.0, γM2 1.25. */
ColumnFlangeRecord Welded()
{
    ColumnFlangeRecord r = Given_Welded_Column_Flange();
    r.beam_flange.t = 12.5;
    r.beam_flange.b = 260.0;
    r.a_r = 7.1;
    return r;
}

}

/* b_eff = t_wc + 2 s_c + 7 k t_fc = 8 + 48 + 91 = 147 mm (k = 13/12.5 > 1:
   1) must reach (f_y/f_u) b_fb = 235/360 b_fb: the unstiffened flange
   takes a beam flange up to 147 · 360/235 = 225.19 mm, noted 225.1. Its
   fillet welds carry b_eff t_fb f_y / γM0 with 2 f_vw,d a b_eff,
   f_vw,d = 360 / (√3 · 0.8 · 1.25) = 207.85 N/mm²: a >= 12.5 · 235 /
   (2 · 207.85) = 7.07 mm, noted 7.1. Stiffeners over the web's height
   carry instead. */
TEST(ResistanceLeft, WeldedColumnFlangeNotesTheBeamFlangeAndItsWelds)
{
    EditionScope edition(EDITION_2010);
    const long B = (long)(offsetof(ColumnFlangeRecord, beam_flange) + offsetof(SteelPlate, b)),
               A = (long)offsetof(ColumnFlangeRecord, a_r);
    struct Case {
        double b_fb, a_r;
        int stiffeners;
        long first, second;     /* the fields noted, NO_FIELD: none */
        double bound;           /* the first note's bound */
    };
    const Case CASES[] = {
        {200.0, 7.1, 0, NO_FIELD, NO_FIELD, NAN}, {225.1, 7.1, 0, NO_FIELD, NO_FIELD, NAN},
        {225.3, 7.1, 0, B, NO_FIELD, 225.1},      {260.0, 7.1, 0, B, NO_FIELD, 225.1},
        {1e12, 7.1, 0, B, NO_FIELD, 225.1},       {200.0, 3.0, 0, A, NO_FIELD, 7.1},
        {260.0, 3.0, 0, B, A, 225.1},             {260.0, 7.1, 1, NO_FIELD, NO_FIELD, NAN},
    };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Welded();
        r.beam_flange.b = c.b_fb;
        r.a_r = c.a_r;
        if (c.stiffeners) {
            r.stiffeners = 1;
            r.stiffener_plate.t = 10.0;
            r.stiffener_plate.b = 130.0;
            r.stiffener_plate.l = 0.0;
            r.a_st = 7.0;
            Set_Default_Steel_Material(&r.stiffener_plate.material);
        }
        Clear_Input_Errors();
        EXPECT_EQ(Column_Flange_Check(&r, nullptr, 0, 0), 0) << "b_fb " << c.b_fb << " a_b " << c.a_r;
        const int noted = Input_Error_Count();
        long first = NO_FIELD, second = NO_FIELD;
        const char* text = Input_Error_At(0, &first);
        const std::string note = text ? text : "";
        Input_Error_At(1, &second);
        ColumnFlangeRecord computed = r;
        EXPECT_EQ(noted > 0, Column_Flange_Compute(&computed, nullptr, 0) != 0)
            << "b_fb " << c.b_fb << " a_b " << c.a_r << " stiffeners " << c.stiffeners;
        EXPECT_EQ(noted ? first : NO_FIELD, c.first) << note;
        EXPECT_EQ(noted > 1 ? second : NO_FIELD, c.second) << note;
        if (c.first == NO_FIELD)
            continue;
        const double bound = Number_After(note, c.first == B ? "h\x94" "chstens " : "mindestens ");
        EXPECT_NEAR(bound, c.bound, 0.001) << note;
        EXPECT_NE(note.find("ohne Stegsteifen"), std::string::npos) << note;
        /* the bound computes, a printed step beyond it does not */
        ColumnFlangeRecord at = r;
        (c.first == B ? at.beam_flange.b : at.a_r) = bound;
        if (c.second != NO_FIELD)
            at.a_r = 7.1;
        computed = at;
        EXPECT_EQ(Column_Flange_Compute(&computed, nullptr, 0), 0) << note;
        (c.first == B ? at.beam_flange.b : at.a_r) = bound + (c.first == B ? 0.101 : -0.101);
        computed = at;
        EXPECT_NE(Column_Flange_Compute(&computed, nullptr, 0), 0) << note;
    }
    Clear_Input_Errors();
}

/* The check's silent computation of the welded kind meets the stiffener
   welds' rule of the German annex (a = 2 mm < √10 - 0.5 = 2.66 mm), which
   raises the list's pending notice: the check leaves it as it found it,
   the computation that prints it raises it. */
TEST(ResistanceLeft, WeldedColumnFlangeCheckLeavesThePendingNotice)
{
    EditionScope edition(EDITION_2010);
    const int na_de = Get_NAD_Record()->na_de_flag;
    Get_NAD_Record()->na_de_flag = 1;
    ColumnFlangeRecord r = Welded();
    r.a_r = 7.1;
    r.stiffeners = 1;
    r.stiffener_plate.t = 10.0;
    r.stiffener_plate.b = 130.0;
    r.stiffener_plate.l = 0.0;
    r.a_st = 2.0;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    EC3_NOTICE_PENDING = 0;
    EXPECT_EQ(Column_Flange_Check(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(EC3_NOTICE_PENDING, 0);
    Column_Flange_Compute(&r, nullptr, 0);
    EXPECT_EQ(EC3_NOTICE_PENDING, 1) << "the case no longer meets the rule";
    EC3_NOTICE_PENDING = 0;
    Get_NAD_Record()->na_de_flag = na_de;
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_resistance_left_test

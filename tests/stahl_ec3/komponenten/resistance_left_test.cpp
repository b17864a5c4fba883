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
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "haunch_fixture.h"
#include "support/edition_scope.h"

namespace {

/* The one noted field of the last check: its offset, NO_FIELD when none
   was noted; the note in *note. */
long Noted(std::string* note)
{
    long offset = NO_FIELD;
    const char* text = Input_Error_At(0, &offset);
    *note = text ? text : "";
    return Input_Error_Count() == 1 ? offset : NO_FIELD;
}

/* The number after "höchstens " in a note; NAN when there is none. */
double Limit_In(const std::string& note)
{
    const size_t at = note.find("h\x94" "chstens ");
    return at == std::string::npos ? NAN : atof(note.c_str() + at + strlen("h\x94" "chstens "));
}

/* h 270, t_f 13, W 1112 cm³, A_v 3174 mm², class 1, S355 (f_y 355), γM0
   1.05, no welds. */
BeamFlangeCompressionRecord Flange()
{
    BeamFlangeCompressionRecord r;
    Beam_Flange_Compression_Init(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.05;
    r.gamma_M2 = 1.25;
    r.section_class = 1;
    r.h = 270.0;
    r.t_f = 13.0;
    r.b_f = 280.0;
    r.W = 1112.0e3;
    r.A_v = 3174.0;
    Set_Default_Steel_Material(&r.material);
    r.material.grade_index = 2;
    Check_Steel_Material(&r.material, r.t_f, nullptr, 0, "");
    return r;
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

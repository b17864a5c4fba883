#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"

namespace stahl_ec3_komponenten_thermal_layer_notes_test {
namespace {

namespace {

#define FIELD(member) ((long)offsetof(ThermalEndPlateRecord, member))

/* The defaults: approval until 2029, layer 10 x 130 x 320 mm, z_se 160 mm,
   rows at -105 and +105 mm with two M20 10.9 each, F_p,C = 80 kN,
   N_k = 20 kN, M_k = -30 kNm, V_Ed = 0. */
ThermalEndPlateRecord Defaults()
{
    ThermalEndPlateRecord r;
    Thermal_End_Plate_Defaults(&r);
    return r;
}

int Computes(ThermalEndPlateRecord r)
{
    return Thermal_End_Plate_Compute(&r, nullptr, 0) == 0;
}

struct LayerCase {
    const char* name;
    void (*change)(ThermalEndPlateRecord*);
    long field;                 /* -1: no note */
    double ThermalEndPlateRecord::*member;
    double per;                 /* page unit per record unit */
    const char* begins;         /* the note up to its bound */
    int no_zone;                /* the layer has no compression zone: the list's line of it noted first */
};

const LayerCase CASES[] = {
    {"the defaults compute", [](ThermalEndPlateRecord*) {}, -1, nullptr, 0, "", 0},
    /* V_Ed only enters the bolts as pins: the layer holds without it */
    {"shear on the pins", [](ThermalEndPlateRecord* r) { r->V_Ed = 1000e3; }, FIELD(V_Ed),
     &ThermalEndPlateRecord::V_Ed, 1e-3, "VEd = 1000.0 kN, höchstens ", 0},
    {"compression on the layer", [](ThermalEndPlateRecord* r) { r->N_k = 1e9; }, FIELD(N_k),
     &ThermalEndPlateRecord::N_k, 1e-3, "Nk = 1000000.0 kN, höchstens ", 0},
    {"moment opening the top", [](ThermalEndPlateRecord* r) { r->M_k = 1e12; }, FIELD(M_k),
     &ThermalEndPlateRecord::M_k, 1e-6, "Mk = 1000000.0 kNm, höchstens ", 0},
    {"one row", [](ThermalEndPlateRecord* r) { r->n_s = 1; }, FIELD(M_k), &ThermalEndPlateRecord::M_k, 1e-6,
     "Mk = -30.0 kNm, mindestens ", 1},
};

/* The bound a note names, in page units. */
double Bound(const std::string& note)
{
    for (const char* word : {"höchstens ", "mindestens "}) {
        const size_t at = note.find(word);
        if (at != std::string::npos)
            return atof(note.c_str() + at + strlen(word));
    }
    return NAN;
}

}

/* A verification of the layer or of its bolts that fails under a load the
   field allows is noted under that load, with the list left alone: the
   value named still computes, one step of the note's 0.1 beyond it does
   not. */
TEST(ThermalLayerNotes, TheDecidingLoadWithItsBound)
{
    for (const LayerCase& c : CASES) {
        ThermalEndPlateRecord r = Defaults();
        c.change(&r);
        Clear_Input_Errors();
        EXPECT_EQ(Thermal_End_Plate_Check(&r, nullptr, 0, 0), 0) << c.name;
        if (c.field < 0) {
            EXPECT_EQ(Input_Error_Count(), 0) << c.name;
            EXPECT_TRUE(Computes(r)) << c.name;
            continue;
        }
        ASSERT_EQ(Input_Error_Count(), 1 + c.no_zone) << c.name;
        long field = -1;
        if (c.no_zone) {
            EXPECT_STREQ(Input_Error_At(0, &field), "hm \xF3 0  \x88  Fehler: kein Druckbereich vorhanden") << c.name;
            EXPECT_EQ(field, c.field) << c.name;
        }
        const std::string note = Input_Error_At(c.no_zone, &field);
        EXPECT_EQ(field, c.field) << c.name << ": " << note;
        EXPECT_EQ(note.rfind(c.begins, 0), 0u) << c.name << ": " << note;
        EXPECT_FALSE(Computes(r)) << c.name;
        const double bound = Bound(note);
        ThermalEndPlateRecord at = r, beyond = r;
        at.*c.member = bound / c.per;
        beyond.*c.member = (bound + (bound < 0 ? -0.1 : 0.1)) / c.per;
        EXPECT_TRUE(Computes(at)) << c.name << ": " << note;
        EXPECT_FALSE(Computes(beyond)) << c.name << ": " << note;
    }
    Clear_Input_Errors();
}

/* One row at -105 mm of the defaults: with M_k toward the compressed top
   edge the tension resultant of the elastic zone, T = 6 M0 (z0² - z_c²)/l_e³
   + N (z0 - z_c)/l_e with N = 20 + 2 x 80 = 180 kN, turns positive at
   M_k = -14.72 kNm; from there the preload moment 2 F_p,C Σz = -16.8 kNm
   counts and h_m = 2 ((M_k - 16.8 kNm)/N + 160 mm) < 0: no compression
   zone. The note names -14.7 kNm. */
TEST(ThermalLayerNotes, OneRowNamesTheMomentOfItsCompressionZone)
{
    ThermalEndPlateRecord r = Defaults();
    r.n_s = 1;
    Clear_Input_Errors();
    EXPECT_EQ(Thermal_End_Plate_Check(&r, nullptr, 0, 0), 0);
    const char* note = Input_Error_Text(FIELD(M_k));
    ASSERT_NE(note, nullptr);
    EXPECT_STREQ(note, "Mk = -30.0 kNm, mindestens -14.7 kNm (Nachweis der Trennschicht)");
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_thermal_layer_notes_test

/* the file's macros end with it: its unit holds other test files */
#undef FIELD

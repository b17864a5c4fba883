/*
 * Exercises the weld throat rules as tables of cases run through loops. One table of throats is
 * checked first against the two basic functions and one printed line, then against the derivation
 * of each listed component, so that all of them must agree on the same limits. A second table
 * covers the decision whether a weld check runs, together with the printed condition and the note
 * kept under an input field. That note is shared state that outlives a row, so it is cleared
 * before each row and once more at the end.
 */
#include "stahl_ec3/komponenten/weld_throat.h"

#include "base/edition.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace stahl_ec3_komponenten_weld_throat_test {
namespace {

/* The bands of a throat a against its part t = 12 mm: at or below
   t - 0.01 the throat as typed; above it the part's thickness (a butt
   weld); said only beyond t + 0.001. */
struct ThroatBand {
    const char* band;
    double a;
    // Throat expected in the calculation, in mm. It never exceeds the part's 12 mm in this table,
    // but may be slightly more than a: 11.996 is computed as 12.
    double used;
    // 1 where the reduction must be reported. A changed value alone is not enough: 11.996 and
    // 12.0005 both become 12 and stay silent, while 12.002 is reported.
    int said;
};

static const double T = 12.0;

// The rows sit on both sides of each limit and on the limit itself. 11.99 is still used as typed
// and 12.001 is still silent, so swapping a strict comparison for a non-strict one would fail
// here.
static const ThroatBand BANDS[] = {
    { "below the band", 8.0, 8.0, 0 },
    { "at the band's edge", T - 0.01, T - 0.01, 0 },
    { "inside the band", T - 0.004, T, 0 },
    { "as thick as the part", T, T, 0 },
    { "within the tolerance", T + 0.0005, T, 0 },
    { "at the tolerance", T + 0.001, T, 0 },
    { "just beyond the tolerance", T + 0.002, T, 1 },
    { "well beyond", 20.0, T, 1 },
};

TEST(WeldThroat, BandsOfTheThroatInUse)
{
    for (const ThroatBand& b : BANDS) {
        EXPECT_DOUBLE_EQ(Weld_Throat_In_Use(b.a, T), b.used) << b.band;
        EXPECT_EQ(Weld_Throat_Beyond_Part(b.a, T), b.said) << b.band;
    }
    PrintCapture cap;
    Print_Weld_Throat_In_Use(cap.Stream(), "a\xCE\\st\xCEr", 20.0, "t\xCE\\st\xCEr", T);
    // Nothing is asserted for the null stream; the call only has to return without crashing. Its
    // label differs from the one searched for below, so it cannot satisfy that search.
    Print_Weld_Throat_In_Use(nullptr, "a", 20.0, "t", T);
    End_Print_List_Text(cap.Stream());
    // A hex escape takes in every hex digit that follows it. Here it ends at the backslash and at
    // the r; a label with a letter from a to f directly after the escape would need a split
    // literal.
    EXPECT_NE(cap.Text().find(" a\xCE\\st\xCEr = 20.0 mm > t\xCE\\st\xCEr = 12.0 mm, gerechnet mit a\xCE\\st\xCEr = 12.0 mm\n"),
              std::string::npos)
        << cap.Text();
}

/* Every component that bounds a throat by its part takes these bands:
   the throat its derivation computes with and whether its notes say so. */
struct ThroatSite {
    const char* name;
    // Sets up a fresh record with throat a and part thickness t, runs the component's derivation
    // and hands back its throat and its note flag. The lambdas below capture nothing, which lets
    // them convert to this plain function pointer.
    void (*derive)(double a, double t, double* used, int* said);
};

// Most entries follow one pattern: initialise the record, set the switches and the thickness that
// bring this weld into play, then derive from r into u and the notes. A new component with such a
// bound needs only a new row here.
static const ThroatSite SITES[] = {
    { "7 a_f", [](double a, double t, double* used, int* said) {
          BeamFlangeCompressionRecord r, u;
          Beam_Flange_Compression_Init(&r);
          r.t_f = t; r.a_f = a; r.welds = 1;
          BeamFlangeCompressionNotes n;
          Beam_Flange_Compression_In_Use(&r, &u, &n);
          *used = u.a_f; *said = n.a_f_clamped;
      } },
    { "8 a_w", [](double a, double t, double* used, int* said) {
          BeamWebTensionRecord r, u;
          Beam_Web_Tension_Init(&r);
          r.t_wb = t; r.a_w = a; r.welds = 1;
          BeamWebTensionNotes n;
          Beam_Web_Tension_In_Use(&r, &u, &n);
          *used = u.a_w; *said = n.a_w_cut;
      } },
    { "4 a_r", [](double a, double t, double* used, int* said) {
          ColumnFlangeRecord r, u;
          Column_Flange_Init(&r);
          r.connection_kind = CONNECTION_WELDED; r.beam_flange.t = t; r.a_r = a;
          ColumnFlangeNotes n;
          Column_Flange_In_Use(&r, &u, &n);
          *used = u.a_r; *said = n.a_r;
      } },
    { "4 a_st", [](double a, double t, double* used, int* said) {
          ColumnFlangeRecord r, u;
          Column_Flange_Init(&r);
          // Same record type as the entry before, but the end plate connection with stiffeners
          // switched on brings in a_st, bounded by the stiffener plate instead of the beam flange.
          r.connection_kind = CONNECTION_END_PLATE; r.stiffeners = 1; r.stiffener_plate.t = t; r.a_st = a;
          ColumnFlangeNotes n;
          Column_Flange_In_Use(&r, &u, &n);
          *used = u.a_st; *said = n.a_st;
      } },
    { "2 a", [](double a, double t, double* used, int* said) {
          ColumnWebCompressionRecord r, u;
          Column_Web_Compression_Init(&r);
          r.connection = CWC_WELDED_BEAM; r.t_fb = t; r.a = a;
          ColumnWebCompressionNotes n;
          Column_Web_Compression_In_Use(&r, &u, &n);
          *used = u.a; *said = n.a_butt;
      } },
    { "3 a_b", [](double a, double t, double* used, int* said) {
          ColumnWebTensionRecord r, u;
          Column_Web_Tension_Init(&r);
          r.connection = 0; r.t_fb = t; r.a_b = a;
          ColumnWebTensionNotes n;
          Column_Web_Tension_In_Use(&r, &u, &n);
          *used = u.a_b; *said = n.a_b_butt;
      } },
    { "2, 3 web plate a_s", [](double a, double t, double* used, int* said) {
          SteelPlate stored, plate;
          Init_Steel_Plate(&stored);
          stored.t = t; stored.b = 200;
          SteelMaterial column;
          Init_Steel_Material(&column);
          WebPlateNotes n;
          // Unlike the other entries, the derivation writes the throat straight into used; only
          // the flag is copied afterwards.
          Web_Plate_Derive(&stored, a, &column, 10.0, 200.0, &plate, used, &n);
          *said = n.a_butt;
      } },
    { "5 a_f", [](double a, double t, double* used, int* said) {
          EndPlateRecord r, u;
          End_Plate_Init(&r);
          r.t_fb = t; r.a_f = a;
          EndPlateNotes n;
          End_Plate_In_Use(&r, &u, &n);
          *used = u.a_f; *said = n.weld[END_PLATE_WELD_F];
      } },
    { "20 a_f", [](double a, double t, double* used, int* said) {
          HaunchedBeamRecord r, u;
          Haunched_Beam_Init(&r);
          r.column_junction = 1; r.t_f_v = t; r.a_f = a; r.welds = 1;
          HaunchedBeamNotes n;
          Haunched_Beam_In_Use(&r, &u, &n);
          *used = u.a_f; *said = n.a_f_clamped;
      } },
};

TEST(WeldThroat, EveryComponentTakesTheBands)
{
    EditionScope edition(EDITION_2010);
    for (const ThroatSite& site : SITES)
        for (const ThroatBand& b : BANDS) {
            // No band expects -1, so a derivation that leaves either output unwritten fails
            // instead of passing by chance.
            double used = -1.0;
            int said = -1;
            site.derive(b.a, T, &used, &said);
            EXPECT_DOUBLE_EQ(used, b.used) << site.name << ", " << b.band;
            EXPECT_EQ(said, b.said) << site.name << ", " << b.band;
        }
}

/* The gate of a weld check a switch asks for: it runs with the throat
   above its bound; asked with the throat at or below it, the condition
   names the throat as stored and is noted under its field; not asked,
   nothing is said whatever the throat. */
struct WeldGate {
    int asked;
    double a, bound;
    int runs;
    const char* said;           /* null: no condition */
};

// The bound itself does not pass: a throat equal to it gives 0 runs, while 0.11 runs. The same
// 0.05 is refused against WELD_THROAT_NOT_GIVEN and accepted against WELD_THROAT_NONE. The texts
// also fix the number format: at least one decimal, more where the value needs them, as in 0.0,
// 0.05 and 0.001.
static const WeldGate GATES[] = {
    {1, 0.0, WELD_THROAT_NOT_GIVEN, 0, "as = 0.0 mm: Schweißnähte der Stegbleche nicht nachgewiesen"},
    {1, 0.05, WELD_THROAT_NOT_GIVEN, 0, "as = 0.05 mm: Schweißnähte der Stegbleche nicht nachgewiesen"},
    {1, WELD_THROAT_NOT_GIVEN, WELD_THROAT_NOT_GIVEN, 0, "as = 0.1 mm: Schweißnähte der Stegbleche nicht nachgewiesen"},
    {1, 0.11, WELD_THROAT_NOT_GIVEN, 1, nullptr},
    {1, 4.0, WELD_THROAT_NOT_GIVEN, 1, nullptr},
    {0, 0.0, WELD_THROAT_NOT_GIVEN, 0, nullptr},
    {0, 4.0, WELD_THROAT_NOT_GIVEN, 0, nullptr},
    /* a stiffener's weld computed down to WELD_THROAT_NONE */
    {1, 0.05, WELD_THROAT_NONE, 1, nullptr},
    {1, WELD_THROAT_NONE, WELD_THROAT_NONE, 0, "as = 0.001 mm: Schweißnähte der Stegbleche nicht nachgewiesen"},
};

TEST(WeldThroat, AGateAskedWithoutAThroatSaysWhatItLeavesOut)
{
    const long FIELD = 40;
    PendingNoticeKept kept;             /* a condition raises the list's notice */
    for (const WeldGate& g : GATES) {
        // Without this, the condition noted by one row would still be found by the next, and rows
        // expecting no note would fail.
        Clear_Input_Errors();
        PrintCapture cap;
        EXPECT_EQ(Weld_Check_Runs(g.asked, g.a, g.bound), g.runs) << g.a;
        // Must return the same decision as Weld_Check_Runs while also reporting. The label is
        // passed with its escapes, yet the expected note reads plain "as".
        EXPECT_EQ(Check_Weld_Check_Runs(cap.Stream(), 0, g.asked, "a\xCE\\s\xCEr", g.a, "Schweißnähte der Stegbleche",
                                        FIELD, g.bound),
                  g.runs)
            << g.a;
        End_Print_List_Text(cap.Stream());
        const char* note = Input_Error_Text(FIELD);
        if (g.said) {
            ASSERT_NE(note, nullptr) << g.a;
            EXPECT_STREQ(note, g.said);
            EXPECT_TRUE(Input_Note_Is_Condition(FIELD));
            EXPECT_NE(cap.Text().find("EC 3-Bedingung"), std::string::npos) << cap.Text();
        } else {
            // The note is streamed only when the assertion fails, which means it is not null at
            // that point.
            EXPECT_EQ(note, nullptr) << g.a << ": " << note;
            EXPECT_EQ(cap.Text().find("nicht nachgewiesen"), std::string::npos) << cap.Text();
        }
    }
    // The last row leaves a condition under the field; clearing it keeps it from later tests in
    // the same process.
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_weld_throat_test

/* The bolted components derive their bolts once, in the derivation of the
   working record; the check writes the bolts' lines from what that
   derivation noted, each once. An M27 with a 2 mm clearance in a record
   whose sizes are still those of an M20: the derivation takes the M27's
   values and says it computes with the size's own clearance. */
#include <gtest/gtest.h>

#include <string>

#include "fasteners/fastener.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/textout.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_bolt_notes_from_derivation_test {
namespace {

namespace {

void M27_With_Two_Mm(FastenerRecord* bolts)
{
    bolts->size_index = SIZE_M27;
    bolts->two_mm_clearance = 1;
}

struct Derived {
    FastenerRecord used;
    FastenerNotes notes;
    std::string list;           /* what the check wrote */
};

template <typename R, typename N, void (*DEFAULTS)(R*), void (*IN_USE)(const R*, R*, N*),
          int (*CHECK)(const R*, PrintStream*, int, int), FastenerRecord R::*BOLTS = &R::bolts,
          FastenerNotes N::*NOTES = &N::bolts>
Derived Derive_And_Check()
{
    R r;
    DEFAULTS(&r);
    M27_With_Two_Mm(&(r.*BOLTS));
    R used;
    N notes;
    IN_USE(&r, &used, &notes);
    Derived d{used.*BOLTS, notes.*NOTES, ""};
    PrintCapture cap;
    CHECK(&r, cap.Stream(), 2, 0);
    End_Print_List_Text(cap.Stream());
    d.list = cap.Text();
    return d;
}

struct BoltedComponent {
    const char* what;
    Derived (*run)(void);
};

const BoltedComponent COMPONENTS[] = {
    {"column flange", Derive_And_Check<ColumnFlangeRecord, ColumnFlangeNotes, Column_Flange_Defaults,
                                       Column_Flange_In_Use, Column_Flange_Check>},
    {"end plate", Derive_And_Check<EndPlateRecord, EndPlateNotes, End_Plate_Defaults, End_Plate_In_Use,
                                   End_Plate_Check>},
    {"flange cleat", Derive_And_Check<FlangeCleatRecord, FlangeCleatNotes, Flange_Cleat_Defaults,
                                      Flange_Cleat_In_Use, Flange_Cleat_Check>},
    {"bolts in tension",
     Derive_And_Check<BoltsTensionRecord, BoltsTensionNotes, Bolts_Tension_Defaults, Bolts_Tension_In_Use,
                      Bolts_Tension_Check, &BoltsTensionRecord::fastener, &BoltsTensionNotes::fastener>},
    {"bolts in shear",
     Derive_And_Check<BoltsShearRecord, BoltsShearNotes, Bolts_Shear_Defaults, Bolts_Shear_In_Use,
                      Bolts_Shear_Check, &BoltsShearRecord::fastener, &BoltsShearNotes::fastener>},
    {"plate in bearing",
     Derive_And_Check<PlateBearingRecord, PlateBearingNotes, Plate_Bearing_Defaults, Plate_Bearing_In_Use,
                      Plate_Bearing_Check, &PlateBearingRecord::fastener, &PlateBearingNotes::fastener>},
    {"end plate with a separation layer",
     Derive_And_Check<ThermalEndPlateRecord, ThermalEndPlateNotes, Thermal_End_Plate_Defaults,
                      Thermal_End_Plate_In_Use, Thermal_End_Plate_Check>},
};

}

TEST(BoltNotes, TheCheckWritesWhatTheDerivationNoted)
{
    EditionScope edition(EDITION_2010);
    const std::string line =
        "Lochspiel 2 mm ist in dieser Ausgabe nicht vorgesehen, gerechnet mit dem Lochspiel der Schraubengr\x94\xE1" "e";
    for (const BoltedComponent& c : COMPONENTS) {
        const Derived d = c.run();
        /* the working record's bolts are the M27's with its own clearance, d + 3 */
        EXPECT_EQ(d.used.d, 27.0) << c.what;
        EXPECT_EQ(d.used.clearance, 3.0) << c.what;
        ASSERT_EQ(d.notes.count, 1) << c.what;
        EXPECT_EQ(d.notes.note[0].line, line) << c.what;
        /* each noted line once in the list, none beside them */
        for (int i = 0; i < d.notes.count; i++) {
            const std::string noted = d.notes.note[i].line;
            const size_t at = d.list.find(noted);
            EXPECT_NE(at, std::string::npos) << c.what << "\n" << d.list;
            EXPECT_EQ(d.list.find(noted, at + 1), std::string::npos) << c.what << "\n" << d.list;
        }
        EXPECT_EQ(d.list.find("Lochspiel 2 mm", d.list.find(line) + 1), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bolt_notes_from_derivation_test

/* The column webs derive their working values apart from their check: the
   computation and the sketches take the derivation only, so a condition the
   check reports is reported by the check alone, once per computation. */
#include <gtest/gtest.h>

#include "base/edition.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_column_web_derivation_test {
namespace {

namespace {

/* The default column HE 280 A (t_wc 8) with one web plate of 5 mm: thinner
   than the web, an EC 3 condition the check reports with its notice. */
template <class Record> struct Road {
    // Filled by position in the TEST below, so the order of these members matters. Defaults must
    // run before plate, which reads the d_c they set.
    void (*defaults)(Record*);
    void (*plate)(Record*);
    // The check takes a const record, so what it works out cannot be handed on through the record;
    // compute takes a mutable one, where the panel's V_wp_Rd lands.
    int (*check)(const Record*, PrintStream*, int, int);
    int (*compute)(Record*, PrintStream*, int);
    void (*in_use)(const Record*, Record*);
};

// The panel counts its plates in n_web_plates, the other two records in n_plates, so each record
// needs its own setter. For HE 280 A the width is d_c = 270 - 2·13 - 2·24 = 196, which leaves the
// thickness, 5 < 8, as the condition met.
void Panel_Plate(ColumnWebPanelRecord* r)
{
    r->n_web_plates = 1;
    r->web_plate.t = 5;
    r->web_plate.b = r->d_c;
}

void Compression_Plate(ColumnWebCompressionRecord* r)
{
    r->n_plates = 1;
    r->web_plate.t = 5;
    r->web_plate.b = r->d_c;
}

void Tension_Plate(ColumnWebTensionRecord* r)
{
    r->n_plates = 1;
    r->web_plate.t = 5;
    r->web_plate.b = r->d_c;
}

// The wrappers bind the third argument to nullptr, which gives the three derivations the
// two-pointer form of Road::in_use.
void Panel_In_Use(const ColumnWebPanelRecord* s, ColumnWebPanelRecord* u) { Column_Web_Panel_In_Use(s, u, nullptr); }
void Compression_In_Use(const ColumnWebCompressionRecord* s, ColumnWebCompressionRecord* u)
{
    Column_Web_Compression_In_Use(s, u, nullptr);
}
void Tension_In_Use(const ColumnWebTensionRecord* s, ColumnWebTensionRecord* u)
{
    Column_Web_Tension_In_Use(s, u, nullptr);
}

// The order carries the proof: derivation, computation, then check. The notice flag stays set once
// raised, so a check run earlier would hide which step reported.
template <class Record> void Expect_Only_The_Check_Reports(const Road<Record>& road, const char* name)
{
    EditionScope ed(EDITION_2010);
    Record r;
    road.defaults(&r);
    road.plate(&r);
    // The flag is global; a notice left by an earlier test would fail the first expectation.
    EC3_NOTICE_PENDING = 0;
    Record used;
    // Called for its effect on the flag alone; used is not read afterwards.
    road.in_use(&r, &used);
    EXPECT_EQ(EC3_NOTICE_PENDING, 0) << name << ": the derivation reported a condition";
    EXPECT_EQ(road.compute(&r, nullptr, 0), 0) << name;
    EXPECT_EQ(EC3_NOTICE_PENDING, 0) << name << ": the computation ran the check";
    // Returns 0 although a condition is missed: a notice is not a refusal.
    EXPECT_EQ(road.check(&r, nullptr, 0, 0), 0) << name;
    // The counterproof: with a plate that meets every condition, the zeros above would hold even
    // if the computation ran the check.
    EXPECT_EQ(EC3_NOTICE_PENDING, 1) << name << ": the fixture misses no condition";
    EC3_NOTICE_PENDING = 0;
}

}  // namespace

// The helper uses EXPECT, so a failure in one component still lets the others run and name
// themselves.
TEST(ColumnWebDerivation, TheComputationTakesTheDerivationAndNotTheCheck)
{
    Expect_Only_The_Check_Reports(Road<ColumnWebPanelRecord>{ Column_Web_Panel_Defaults, Panel_Plate,
                                                              Column_Web_Panel_Check, Column_Web_Panel_Compute,
                                                              Panel_In_Use },
                                  "panel");
    Expect_Only_The_Check_Reports(Road<ColumnWebCompressionRecord>{ Column_Web_Compression_Defaults,
                                                                     Compression_Plate, Column_Web_Compression_Check,
                                                                     Column_Web_Compression_Compute,
                                                                     Compression_In_Use },
                                  "compression");
    Expect_Only_The_Check_Reports(Road<ColumnWebTensionRecord>{ Column_Web_Tension_Defaults, Tension_Plate,
                                                                Column_Web_Tension_Check, Column_Web_Tension_Compute,
                                                                Tension_In_Use },
                                  "tension");
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_derivation_test

/* The bolted plate components (column flange, end plate, flange cleat,
   thermal end plate) compute with the catalogue's values of their bolts and
   leave the values the file stores alone: a block whose bolts hold d = 21,
   A_s = 250 mm², f_ub = 950 N/mm² beside the M20 10.9 they name (values the
   catalogue replaces) writes the same block after check and computation, in
   both editions. */
#include <gtest/gtest.h>

#include <string>

#include "base/edition.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_bolted_plates_stored_bolts_test {
namespace {

namespace {

template <class Record, class CheckFunction>
void Expect_Bolts_Kept(const char* name, void (*defaults)(Record*), CheckFunction check,
                       int (*compute)(Record*, PrintStream*, int), int (*write)(FILE*, const Record*))
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        EditionScope scope(edition);
        static Record rec;
        defaults(&rec);
        rec.bolts.d = 21.0;
        rec.bolts.A_s = 250.0;
        rec.bolts.f_ub = 950.0;
        const std::string before = Block_Written(write, &rec);
        check(&rec, nullptr, 0, 0);
        compute(&rec, nullptr, 0);
        EXPECT_EQ(Block_Written(write, &rec), before) << name << ", edition " << edition;
        EXPECT_DOUBLE_EQ(rec.bolts.d, 21.0) << name;
        EXPECT_DOUBLE_EQ(rec.bolts.A_s, 250.0) << name;
        EXPECT_DOUBLE_EQ(rec.bolts.f_ub, 950.0) << name;
    }
}

}

TEST(BoltedPlatesStoredBolts, CheckAndComputationKeepTheStoredBolts)
{
    Expect_Bolts_Kept<ColumnFlangeRecord>("column flange", Column_Flange_Defaults, Column_Flange_Check,
                                          Column_Flange_Compute, Column_Flange_Write);
    Expect_Bolts_Kept<EndPlateRecord>("end plate", End_Plate_Defaults, End_Plate_Check, End_Plate_Compute,
                                      End_Plate_Write);
    Expect_Bolts_Kept<FlangeCleatRecord>("flange cleat", Flange_Cleat_Defaults, Flange_Cleat_Check,
                                         Flange_Cleat_Compute, Flange_Cleat_Write);
    Expect_Bolts_Kept<ThermalEndPlateRecord>("thermal end plate", Thermal_End_Plate_Defaults, Thermal_End_Plate_Check,
                                             Thermal_End_Plate_Compute, Thermal_End_Plate_Write);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bolted_plates_stored_bolts_test

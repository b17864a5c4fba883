/* A new item of each of the components 6 to 12 and 19 takes its partial
   factors from the national annex in force, each factor from its own entry.
   The supplied annexes give several factors one number (γM2 = γM3 = 1.25),
   so an annex edited on its page, with every factor its own number, shows
   which entry each factor comes from; and the supplied annexes themselves
   give the recommended values. */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/edition.h"
#include "stahl_ec3/komponenten/annex_scope.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/weld.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_annex_factors_test {
namespace {

namespace {

struct Factors { double M0, M1, M2, M3, M5, M7; };

/* Every factor of the edited annex its own number. */
const Factors EDITED = { 1.05, 1.10, 1.25, 1.30, 1.15, 1.20 };

void Edit_Annex(const Factors& f)
{
    NadEc3Params* p = Get_NAD_EC3_Params();
    p->part1.gamma_M0 = f.M0;
    p->part1.gamma_M1 = f.M1;
    p->part1.gamma_M2 = f.M2;
    p->part8.gamma_M3 = f.M3;
    p->part8.gamma_M5 = f.M5;
    p->part8.gamma_M7 = f.M7;
}

/* The factors a new item holds, by component; 0 for one it has not. */
struct Component {
    const char* name;
    std::function<Factors()> new_item;
};

const std::vector<Component>& Components()
{
    static const std::vector<Component> list = {
        { "6 flange cleat", [] { FlangeCleatRecord r; Flange_Cleat_Defaults(&r);
              return Factors{ r.gamma_M0, 0, r.gamma_M2, 0, 0, r.gamma_M7 }; } },
        { "7 beam flange in compression", [] { BeamFlangeCompressionRecord r; Beam_Flange_Compression_Defaults(&r);
              return Factors{ r.gamma_M0, 0, r.gamma_M2, 0, 0, 0 }; } },
        { "8 beam web in tension", [] { BeamWebTensionRecord r; Beam_Web_Tension_Defaults(&r);
              return Factors{ r.gamma_M0, 0, r.gamma_M2, 0, 0, 0 }; } },
        { "9 plate", [] { PlateComponentRecord r; Plate_Defaults(&r);
              return Factors{ r.gamma_M0, 0, r.gamma_M2, 0, 0, 0 }; } },
        { "10 bolts in tension", [] { BoltsTensionRecord r; Bolts_Tension_Defaults(&r);
              return Factors{ 0, 0, r.gamma_M2, 0, 0, r.gamma_M7 }; } },
        { "11 bolts in shear", [] { BoltsShearRecord r; Bolts_Shear_Defaults(&r);
              return Factors{ 0, 0, r.gamma_M2, r.gamma_M3, 0, 0 }; } },
        { "12 plate in bearing", [] { PlateBearingRecord r; Plate_Bearing_Defaults(&r);
              return Factors{ 0, 0, r.gamma_M2, 0, 0, 0 }; } },
        { "19 weld", [] { WeldComponentRecord r; Weld_Defaults(&r);
              return Factors{ 0, 0, r.gamma_M2, 0, 0, 0 }; } },
    };
    return list;
}

/* Each factor the component has equals the annex's entry of that name. */
void Expect_Taken_From(const Factors& annex, const char* context)
{
    for (const Component& c : Components()) {
        const Factors got = c.new_item();
        const double pairs[][2] = { { got.M0, annex.M0 }, { got.M1, annex.M1 }, { got.M2, annex.M2 },
                                    { got.M3, annex.M3 }, { got.M5, annex.M5 }, { got.M7, annex.M7 } };
        const char* names[] = { "M0", "M1", "M2", "M3", "M5", "M7" };
        for (int i = 0; i < 6; i++) {
            if (pairs[i][0] != 0.0) {
                EXPECT_DOUBLE_EQ(pairs[i][0], pairs[i][1]) << c.name << " gamma_" << names[i] << " " << context;
            }
        }
    }
}

} // namespace

TEST(AnnexFactors, EachFactorFromItsOwnEntry)
{
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope ed(edition);
        AnnexScope annex(ANNEX_STANDARD);
        Edit_Annex(EDITED);
        Expect_Taken_From(EDITED, edition == EDITION_2010 ? "2010" : "2025");
    }
}

/* The recommended values of both supplied annexes: γM0 1.00, γM1 1.00
   (NA-DE 1.10), γM2 1.25, γM3 1.25, γM5 1.00, γM7 1.10. */
TEST(AnnexFactors, SuppliedAnnexes)
{
    for (const AnnexCase& a : BOTH_ANNEXES) {
        AnnexScope annex(a.annex);
        const Factors expected = { 1.0, a.annex == ANNEX_DE ? 1.1 : 1.0, 1.25, 1.25, 1.0, 1.1 };
        Expect_Taken_From(expected, a.name);
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_annex_factors_test

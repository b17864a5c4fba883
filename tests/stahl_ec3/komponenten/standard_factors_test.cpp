/* Every component run as a new item does, with the standard partial factors
   of each annex: the factors in use are the annex's own, each in its own
   field, and the print list and the resistance are those of the same item
   with the same factors entered by hand. */
#include "base/edition.h"
#include "fasteners/capture.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/komponenten/supplied_annexes.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>

namespace stahl_ec3_komponenten_standard_factors_test {
namespace {

namespace {

const double NONE = -1.0;       /* the component keeps no such factor */

struct Outcome {
    double gamma[4] = {NONE, NONE, NONE, NONE};     /* in use: gamma_M0, gamma_M1, gamma_M2, gamma_M7 */
    int check = -1, result = -1;
    double R = 0;
    std::string text;           /* the computation's print list */
};

/* A component as this test runs it: its family operations, the partial
   factors it keeps in the order of Outcome's (null: none of that kind) and
   the resistance it computes. */
template <class Record>
struct Component {
    void (*defaults)(Record*);
    void (*prepare)(Record*);
    int (*check)(const Record*, PrintStream*, int, int);
    int (*compute)(Record*, PrintStream*, int);
    double Record::*factor[4];
    double (*resistance)(const Record&);
};

/* The family order on a new item: Defaults, (factors by hand), Prepare,
   Check, Compute with a full print list. */
template <class Record>
void Run(const Component<Record>& c, const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    Record r;
    c.defaults(&r);
    r.std_factors = std_factors;
    const double annex[4] = {a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M7};
    for (int i = 0; i < 4; i++)
        if (c.factor[i] && !std_factors)
            r.*c.factor[i] = annex[i];
    c.prepare(&r);
    o->check = c.check(&r, nullptr, 2, 0);
    CaptureStream cap;
    o->result = o->check ? -1 : c.compute(&r, cap.Stream(), 2);
    o->text = cap.Text();
    for (int i = 0; i < 4; i++)
        if (c.factor[i])
            o->gamma[i] = r.*c.factor[i];
    o->R = c.resistance(r);
}

typedef std::function<void(const SuppliedAnnex& a, int std_factors, Outcome* o)> Runner;

template <class Record>
Runner Runs(const Component<Record>& c)
{
    return [c](const SuppliedAnnex& a, int std_factors, Outcome* o) { Run(c, a, std_factors, o); };
}

struct ComponentCase {
    const char* name;
    Runner run;
};

typedef ColumnWebPanelRecord Panel;
typedef ColumnWebCompressionRecord Compression;
typedef ColumnWebTensionRecord Tension;
typedef ColumnFlangeRecord Flange;
typedef EndPlateRecord Plate;
typedef ThermalEndPlateRecord Thermal;
typedef HaunchedBeamRecord Haunch;

const ComponentCase COMPONENTS[] = {
    {"1 column web panel",
     Runs<Panel>({Column_Web_Panel_Defaults, Column_Web_Panel_Prepare, Column_Web_Panel_Check, Column_Web_Panel_Compute,
                  {&Panel::gamma_M0, nullptr, &Panel::gamma_M2, nullptr},
                  [](const Panel& r) { return r.V_wp_Rd; }})},
    {"2 column web in compression",
     Runs<Compression>({Column_Web_Compression_Defaults, Column_Web_Compression_Prepare,
                        Column_Web_Compression_Check, Column_Web_Compression_Compute,
                        {&Compression::gamma_M0, &Compression::gamma_M1, &Compression::gamma_M2, nullptr},
                        [](const Compression& r) { return r.F_c_wc_Rd; }})},
    {"3 column web in tension",
     Runs<Tension>({Column_Web_Tension_Defaults, Column_Web_Tension_Prepare, Column_Web_Tension_Check,
                    Column_Web_Tension_Compute, {&Tension::gamma_M0, nullptr, &Tension::gamma_M2, nullptr},
                    [](const Tension& r) { return r.F_t_wc_Rd; }})},
    /* bolted: the first row's resistance */
    {"4 column flange",
     Runs<Flange>({Column_Flange_Defaults, Column_Flange_Prepare, Column_Flange_Check, Column_Flange_Compute,
                   {&Flange::gamma_M0, nullptr, &Flange::gamma_M2, &Flange::gamma_M7},
                   [](const Flange& r) { return r.F_row[0]; }})},
    {"5 end plate",
     Runs<Plate>({End_Plate_Defaults, End_Plate_Prepare, End_Plate_Check, End_Plate_Compute,
                  {&Plate::gamma_M0, nullptr, &Plate::gamma_M2, &Plate::gamma_M7},
                  [](const Plate& r) { return r.F_row[0]; }})},
    {"15 thermal end plate",
     Runs<Thermal>({Thermal_End_Plate_Defaults, Thermal_End_Plate_Prepare, Thermal_End_Plate_Check,
                    Thermal_End_Plate_Compute, {&Thermal::gamma_M0, nullptr, &Thermal::gamma_M2, nullptr},
                    [](const Thermal& r) { return r.F_c_e_Rd; }})},
    {"20 haunched beam",
     Runs<Haunch>({Haunched_Beam_Defaults, Haunched_Beam_Prepare, Haunched_Beam_Check, Haunched_Beam_Compute,
                   {&Haunch::gamma_M0, &Haunch::gamma_M1, &Haunch::gamma_M2, nullptr},
                   [](const Haunch& r) { return r.F_c_v_Rd; }})},
};

void Expect_Factor(double in_use, double annex, const char* which)
{
    if (in_use != NONE) {
        EXPECT_DOUBLE_EQ(in_use, annex) << which;
    }
}

} // namespace

TEST(StandardFactors, EachComponentTakesEachFactorFromTheAnnex)
{
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        Set_Edition(edition);
        for (const SuppliedAnnex& a : SUPPLIED_ANNEXES) {
            SuppliedAnnexScope scope(a);
            for (const ComponentCase& c : COMPONENTS) {
                SCOPED_TRACE(std::string(c.name) + ", " + a.name + (edition == EDITION_2025 ? ", 2025" : ", 2010"));
                Outcome standard, by_hand;
                c.run(a, 1, &standard);
                c.run(a, 0, &by_hand);
                Expect_Factor(standard.gamma[0], a.gamma_M0, "gamma_M0");
                Expect_Factor(standard.gamma[1], a.gamma_M1, "gamma_M1");
                Expect_Factor(standard.gamma[2], a.gamma_M2, "gamma_M2");
                Expect_Factor(standard.gamma[3], a.gamma_M7, "gamma_M7");
                ASSERT_EQ(standard.check, 0);
                EXPECT_EQ(standard.result, 0) << standard.text;
                EXPECT_GT(standard.R, 0);
                EXPECT_EQ(standard.R, by_hand.R);
                EXPECT_EQ(standard.text, by_hand.text);
            }
        }
    }
    Set_Edition(EDITION_2010);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_standard_factors_test

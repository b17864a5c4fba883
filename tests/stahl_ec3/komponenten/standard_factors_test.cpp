/* Every component run as a new item does, with the standard partial factors
   of each annex: the factors in use are the annex's own, each in its own
   field, and the print list and the resistance are those of the same item
   with the same factors entered by hand. Factors typed beside "genormt"
   are the file's: the item computes with the annex's and saves them. */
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
#include "block_text.h"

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
    std::string read, saved;    /* the block as read and as a save after the run writes it */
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
    int (*write)(FILE*, const Record*);
    int (*read)(FILE*, Record*);
};

/* The family order on a new item: Defaults, (factors by hand), Prepare,
   Check, Compute with a full print list. Typed factors (null: none) go
   into the record whatever std_factors says, and the item is saved and
   read back as a file before it runs. */
template <class Record>
void Run(const Component<Record>& c, const SuppliedAnnex& a, int std_factors, Outcome* o,
         const double* typed = nullptr)
{
    Record r;
    c.defaults(&r);
    r.std_factors = std_factors;
    const double annex[4] = {a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M7};
    for (int i = 0; i < 4; i++)
        if (c.factor[i] && (typed || !std_factors))
            r.*c.factor[i] = typed ? typed[i] : annex[i];
    o->read = Block_Written(c.write, &r);
    c.defaults(&r);
    ASSERT_EQ(Block_Read(c.read, o->read, &r), 0);
    c.prepare(&r);
    o->check = c.check(&r, nullptr, 2, 0);
    CaptureStream cap;
    o->result = o->check ? -1 : c.compute(&r, cap.Stream(), 2);
    o->text = cap.Text();
    for (int i = 0; i < 4; i++)
        if (c.factor[i])
            o->gamma[i] = r.*c.factor[i];
    o->R = c.resistance(r);
    o->saved = Block_Written(c.write, &r);
}

typedef std::function<void(const SuppliedAnnex& a, int std_factors, Outcome* o, const double* typed)> Runner;

template <class Record>
Runner Runs(const Component<Record>& c)
{
    return [c](const SuppliedAnnex& a, int std_factors, Outcome* o, const double* typed) {
        Run(c, a, std_factors, o, typed);
    };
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
                  [](const Panel& r) { return r.V_wp_Rd; }, Column_Web_Panel_Write, Column_Web_Panel_Read})},
    {"2 column web in compression",
     Runs<Compression>({Column_Web_Compression_Defaults, Column_Web_Compression_Prepare,
                        Column_Web_Compression_Check, Column_Web_Compression_Compute,
                        {&Compression::gamma_M0, &Compression::gamma_M1, &Compression::gamma_M2, nullptr},
                        [](const Compression& r) { return r.F_c_wc_Rd; }, Column_Web_Compression_Write,
                        Column_Web_Compression_Read})},
    {"3 column web in tension",
     Runs<Tension>({Column_Web_Tension_Defaults, Column_Web_Tension_Prepare, Column_Web_Tension_Check,
                    Column_Web_Tension_Compute, {&Tension::gamma_M0, nullptr, &Tension::gamma_M2, nullptr},
                    [](const Tension& r) { return r.F_t_wc_Rd; }, Column_Web_Tension_Write, Column_Web_Tension_Read})},
    /* bolted: the first row's resistance */
    {"4 column flange",
     Runs<Flange>({Column_Flange_Defaults, Column_Flange_Prepare, Column_Flange_Check, Column_Flange_Compute,
                   {&Flange::gamma_M0, nullptr, &Flange::gamma_M2, &Flange::gamma_M7},
                   [](const Flange& r) { return r.F_row[0]; }, Column_Flange_Write, Column_Flange_Read})},
    {"5 end plate",
     Runs<Plate>({End_Plate_Defaults, End_Plate_Prepare, End_Plate_Check, End_Plate_Compute,
                  {&Plate::gamma_M0, nullptr, &Plate::gamma_M2, &Plate::gamma_M7},
                  [](const Plate& r) { return r.F_row[0]; }, End_Plate_Write, End_Plate_Read})},
    {"15 thermal end plate",
     Runs<Thermal>({Thermal_End_Plate_Defaults, Thermal_End_Plate_Prepare, Thermal_End_Plate_Check,
                    Thermal_End_Plate_Compute, {&Thermal::gamma_M0, nullptr, &Thermal::gamma_M2, nullptr},
                    [](const Thermal& r) { return r.F_c_e_Rd; }, Thermal_End_Plate_Write, Thermal_End_Plate_Read})},
    {"20 haunched beam",
     Runs<Haunch>({Haunched_Beam_Defaults, Haunched_Beam_Prepare, Haunched_Beam_Check, Haunched_Beam_Compute,
                   {&Haunch::gamma_M0, &Haunch::gamma_M1, &Haunch::gamma_M2, nullptr},
                   [](const Haunch& r) { return r.F_c_v_Rd; }, Haunched_Beam_Write, Haunched_Beam_Read})},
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
                c.run(a, 1, &standard, nullptr);
                c.run(a, 0, &by_hand, nullptr);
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

/* A file with "genormt" and own factors that differ from the annex's and
   from each other (gamma_M0 1.17, gamma_M1 1.23, gamma_M2 1.29, gamma_M7
   1.31): the check and the computation take the annex's, so resistance and
   print list are those of the item whose own factors are the annex's; the
   record keeps the typed ones, and a save after the run writes the block
   as read. */
TEST(StandardFactors, OwnFactorsBesideGenormtAreSavedAndTheAnnexsComputed)
{
    const double typed[4] = {1.17, 1.23, 1.29, 1.31};
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        Set_Edition(edition);
        for (const SuppliedAnnex& a : SUPPLIED_ANNEXES) {
            SuppliedAnnexScope scope(a);
            const double annex[4] = {a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M7};
            for (double t : typed)
                for (double g : annex)
                    ASSERT_NE(t, g);
            for (const ComponentCase& c : COMPONENTS) {
                SCOPED_TRACE(std::string(c.name) + ", " + a.name + (edition == EDITION_2025 ? ", 2025" : ", 2010"));
                Outcome own, standard;
                c.run(a, 1, &own, typed);
                c.run(a, 1, &standard, nullptr);
                for (int i = 0; i < 4; i++) {
                    if (own.gamma[i] != NONE) {
                        EXPECT_EQ(own.gamma[i], typed[i]) << i;
                    }
                }
                ASSERT_EQ(own.check, 0);
                EXPECT_EQ(own.result, 0) << own.text;
                EXPECT_GT(own.R, 0);
                EXPECT_EQ(own.R, standard.R);
                EXPECT_EQ(own.text, standard.text);
                EXPECT_EQ(own.saved, own.read);
                EXPECT_NE(own.read, standard.read);
            }
        }
    }
    Set_Edition(EDITION_2010);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_standard_factors_test

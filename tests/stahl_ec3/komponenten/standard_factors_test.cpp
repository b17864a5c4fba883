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
#include <string>

namespace {

const double NONE = -1.0;       /* the component keeps no such factor */

struct Outcome {
    double gamma_M0 = NONE, gamma_M1 = NONE, gamma_M2 = NONE, gamma_M7 = NONE;
    int check = -1, result = -1;
    double R = 0;
    std::string text;           /* the computation's print list */
};

/* The family order on a new item: Defaults, (factors by hand), Prepare,
   Check, Compute with a full print list. */
template <class Record, class CheckFunction>
void Run(Record* r, void (*prepare)(Record*), CheckFunction check, int (*compute)(Record*, PrintStream*, int),
         Outcome* o)
{
    prepare(r);
    o->check = check(r, nullptr, 2, 0);
    CaptureStream cap;
    o->result = o->check ? -1 : compute(r, cap.Stream(), 2);
    o->text = cap.Text();
}

void Panel(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    ColumnWebPanelRecord r;
    Column_Web_Panel_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M2 = a.gamma_M2;
    }
    Run(&r, Column_Web_Panel_Prepare, Column_Web_Panel_Check, Column_Web_Panel_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M2 = r.gamma_M2;
    o->R = r.V_wp_Rd;
}

void Compression(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    ColumnWebCompressionRecord r;
    Column_Web_Compression_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M1 = a.gamma_M1;
        r.gamma_M2 = a.gamma_M2;
    }
    Run(&r, Column_Web_Compression_Prepare, Column_Web_Compression_Check, Column_Web_Compression_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M1 = r.gamma_M1;
    o->gamma_M2 = r.gamma_M2;
    o->R = r.F_c_wc_Rd;
}

void Tension(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    ColumnWebTensionRecord r;
    Column_Web_Tension_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M2 = a.gamma_M2;
    }
    Run(&r, Column_Web_Tension_Prepare, Column_Web_Tension_Check, Column_Web_Tension_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M2 = r.gamma_M2;
    o->R = r.F_t_wc_Rd;
}

void Flange(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    ColumnFlangeRecord r;
    Column_Flange_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M2 = a.gamma_M2;
        r.gamma_M7 = a.gamma_M7;
    }
    Run(&r, Column_Flange_Prepare, Column_Flange_Check, Column_Flange_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M2 = r.gamma_M2;
    o->gamma_M7 = r.gamma_M7;
    o->R = r.F_row[0];          /* bolted: the first row's resistance */
}

void Plate(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    EndPlateRecord r;
    End_Plate_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M2 = a.gamma_M2;
        r.gamma_M7 = a.gamma_M7;
    }
    Run(&r, End_Plate_Prepare, End_Plate_Check, End_Plate_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M2 = r.gamma_M2;
    o->gamma_M7 = r.gamma_M7;
    o->R = r.F_row[0];
}

void Thermal(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    ThermalEndPlateRecord r;
    Thermal_End_Plate_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M2 = a.gamma_M2;
    }
    Run(&r, Thermal_End_Plate_Prepare, Thermal_End_Plate_Check, Thermal_End_Plate_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M2 = r.gamma_M2;
    o->R = r.F_c_e_Rd;
}

void Haunch(const SuppliedAnnex& a, int std_factors, Outcome* o)
{
    HaunchedBeamRecord r;
    Haunched_Beam_Defaults(&r);
    r.std_factors = std_factors;
    if (!std_factors) {
        r.gamma_M0 = a.gamma_M0;
        r.gamma_M1 = a.gamma_M1;
        r.gamma_M2 = a.gamma_M2;
    }
    Run(&r, Haunched_Beam_Prepare, Haunched_Beam_Check, Haunched_Beam_Compute, o);
    o->gamma_M0 = r.gamma_M0;
    o->gamma_M1 = r.gamma_M1;
    o->gamma_M2 = r.gamma_M2;
    o->R = r.F_c_v_Rd;
}

struct ComponentCase {
    const char* name;
    void (*run)(const SuppliedAnnex& a, int std_factors, Outcome* o);
};

const ComponentCase COMPONENTS[] = {
    { "1 column web panel", Panel },
    { "2 column web in compression", Compression },
    { "3 column web in tension", Tension },
    { "4 column flange", Flange },
    { "5 end plate", Plate },
    { "15 thermal end plate", Thermal },
    { "20 haunched beam", Haunch },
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
                Expect_Factor(standard.gamma_M0, a.gamma_M0, "gamma_M0");
                Expect_Factor(standard.gamma_M1, a.gamma_M1, "gamma_M1");
                Expect_Factor(standard.gamma_M2, a.gamma_M2, "gamma_M2");
                Expect_Factor(standard.gamma_M7, a.gamma_M7, "gamma_M7");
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

/* Every component with bolts offers the bolt only: a rivet, an injection
   bolt, a pin or an anchor bolt stored in its file is an input error that
   names the kind, in the check and in the batch print list, and no
   resistance is computed from the strengths the record holds for a bolt. */
#include <gtest/gtest.h>

#include <string>

#include "base/edition.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_fastener_kinds_test {
namespace {

namespace {

/* One component with bolts: its defaults with the fastener kind set, checked
   with a print stream. */
struct BoltComponent {
    int component;
    int (*check_with_kind)(int kind, PrintStream* s);
};

template <class Record, FastenerRecord Record::*bolts, class CheckFunction>
int Check_With_Kind(void (*defaults)(Record*), CheckFunction check, int kind, PrintStream* s)
{
    Record r;
    defaults(&r);
    (r.*bolts).kind = kind;
    return check(&r, s, 0, 0);
}

const BoltComponent BOLT_COMPONENTS[] = {
    {4, [](int k, PrintStream* s) {
         return Check_With_Kind<ColumnFlangeRecord, &ColumnFlangeRecord::bolts>(Column_Flange_Defaults,
                                                                                Column_Flange_Check, k, s);
     }},
    {5, [](int k, PrintStream* s) {
         return Check_With_Kind<EndPlateRecord, &EndPlateRecord::bolts>(End_Plate_Defaults, End_Plate_Check, k, s);
     }},
    {6, [](int k, PrintStream* s) {
         return Check_With_Kind<FlangeCleatRecord, &FlangeCleatRecord::bolts>(Flange_Cleat_Defaults,
                                                                              Flange_Cleat_Check, k, s);
     }},
    {10, [](int k, PrintStream* s) {
         return Check_With_Kind<BoltsTensionRecord, &BoltsTensionRecord::fastener>(Bolts_Tension_Defaults,
                                                                                   Bolts_Tension_Check, k, s);
     }},
    {11, [](int k, PrintStream* s) {
         return Check_With_Kind<BoltsShearRecord, &BoltsShearRecord::fastener>(Bolts_Shear_Defaults,
                                                                               Bolts_Shear_Check, k, s);
     }},
    {12, [](int k, PrintStream* s) {
         return Check_With_Kind<PlateBearingRecord, &PlateBearingRecord::fastener>(Plate_Bearing_Defaults,
                                                                                   Plate_Bearing_Check, k, s);
     }},
    {15, [](int k, PrintStream* s) {
         return Check_With_Kind<ThermalEndPlateRecord, &ThermalEndPlateRecord::bolts>(Thermal_End_Plate_Defaults,
                                                                                      Thermal_End_Plate_Check, k, s);
     }},
};

/* The kinds as the print list names them (code page 850). */
const char* const KIND_NAMES[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};

std::string Refusal(int kind)
{
    return std::string("Verbindungsmittel ") + KIND_NAMES[kind] + " ist hier nicht vorgesehen";
}

}

/* Components x kinds, in both editions: the bolt is taken, every other kind
   is refused with its own line. */
TEST(FastenerKinds, EveryBoltComponentRefusesTheKindsItDoesNotOffer)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        EditionScope keep(edition);
        for (const BoltComponent& c : BOLT_COMPONENTS) {
            for (int kind = FASTENER_BOLT; kind <= FASTENER_ANCHOR; kind++) {
                SCOPED_TRACE("component " + std::to_string(c.component) + ", kind " + std::to_string(kind) +
                             ", edition " + std::to_string(edition));
                PrintCapture cap;
                const int result = c.check_with_kind(kind, cap.Stream());
                End_Print_List_Text(cap.Stream());
                const std::string text = cap.Text();
                if (kind == FASTENER_BOLT) {
                    EXPECT_EQ(text.find("Verbindungsmittel"), std::string::npos) << text;
                    continue;
                }
                EXPECT_EQ(result, 1) << text;
                EXPECT_NE(text.find(Refusal(kind) + " " + Error_Mark_Markup()), std::string::npos) << text;
            }
        }
    }
}

namespace {

/* The sample's text with one blank-separated value of a line replaced
   (lines counted from 1, values from 0). */
std::string With_Value(const std::string& text, int line, int index, const std::string& value)
{
    size_t at = 0;
    for (int i = 1; i < line; i++)
        at = text.find('\n', at) + 1;
    const size_t end = text.find('\n', at);
    const std::string old = text.substr(at, end - at);
    std::string out;
    size_t from = 0;
    for (int k = 0;; k++) {
        const size_t start = old.find_first_not_of(' ', from);
        if (start == std::string::npos)
            break;
        size_t stop = old.find(' ', start);
        if (stop == std::string::npos)
            stop = old.size();
        out += " " + (k == index ? value : old.substr(start, stop - start));
        from = stop;
    }
    return text.substr(0, at) + out + text.substr(end);
}

}

/* The samples of components 4, 5, 6 and 15 (M20 10.9) in the 2025 edition,
   where the anchor bolt is a fastener of its own: with the bolt the tension
   resistance of one bolt is F_t,Rd = k2 f_ub A_s / γM2 = 0.9 · 1000 · 244.8 /
   1.25 = 176256 N; with an anchor bolt of B500A (f_ub 525, not the 1000 the
   record still holds) or a rivet the list names the kind and ends with the
   input error, and computes nothing. */
TEST(FastenerKinds, SamplesWithAnotherKindEndInAnInputErrorThatNamesIt)
{
    struct Sample { int icon, fastener_line; bool prints_F_t_Rd; };
    const Sample SAMPLES[] = {{14, 9, true}, {15, 8, true}, {16, 6, true}, {25, 13, false}};
    const std::string F_t_Rd = "= 176.26 kN";
    for (const Sample& sample : SAMPLES) {
        /* the edition is the first value of the second line: 1 is 2025 */
        const std::string input = With_Value(Sample_Input(sample.icon), 2, 0, "1");
        int rc = 0;
        const std::string bolt = Run_Input(sample.icon, input, &rc);
        SCOPED_TRACE("K" + std::to_string(sample.icon));
        EXPECT_EQ(bolt.find("Fehler in den Eingabedaten"), std::string::npos) << bolt;
        if (sample.prints_F_t_Rd) {
            EXPECT_NE(bolt.find(F_t_Rd), std::string::npos) << bolt;
        }
        for (int kind : {FASTENER_RIVET, FASTENER_ANCHOR}) {
            const std::string prl =
                Run_Input(sample.icon, With_Value(input, sample.fastener_line, 0, std::to_string(kind)), &rc);
            SCOPED_TRACE("kind " + std::to_string(kind));
            const size_t named = prl.find(Refusal(kind));
            const size_t end = prl.find("Fehler in den Eingabedaten");
            EXPECT_NE(named, std::string::npos) << prl;
            EXPECT_NE(end, std::string::npos) << prl;
            EXPECT_LT(named, end) << prl;
            EXPECT_EQ(prl.find("Nachweis erbracht"), std::string::npos) << prl;
            EXPECT_EQ(prl.find(F_t_Rd), std::string::npos) << prl;
            EXPECT_EQ(prl.find("U = "), std::string::npos) << prl;
        }
    }
}

}  // namespace
}  // namespace stahl_ec3_komponenten_fastener_kinds_test

/* An input error names its cause: a check that refuses a value writes a
   line with the error mark that names the field, the value and what is
   allowed, above the "Fehler in den Eingabedaten" of the print list. */
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/komponenten/weld.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_named_input_errors_test {
namespace {

namespace {

// One row of the table. The check is a plain function pointer, so a lambda stored here must
// capture nothing; each one builds its own record on the stack and the rows share no state. A row
// can therefore be added, moved or removed without touching the others.
struct RefusedInput {
    // Shown only through SCOPED_TRACE when an expectation fails, so its wording can change freely.
    const char* what;
    int (*check)(PrintStream* s);
    // Searched as an exact substring of the captured list: wording, unit, number of decimals and
    // markup bytes must all match what the check prints.
    const char* named;          /* the line, without its error mark */
};

// Each row starts from the component's defaults and spoils one input. Where a row sets a second
// field, that one selects the branch in which the spoiled input counts, such as the kind of
// connection or the user's own partial factors. The expected text repeats the spoiled value as
// printed, here lengths with one decimal and partial factors with two.
const RefusedInput REFUSED[] = {
    {"column web in compression, stiffeners ticked without their spacing",
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         // Defaults are filled in before the changes below; called after them, they could put an
         // accepted value back and the row would no longer test a refusal.
         Column_Web_Compression_Defaults(&r);
         // The spacing is needed only with stiffeners, so both fields are set: ticked, and a
         // spacing of 0.0.
         r.stiffener = 1;
         r.d_st = 0.0;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     "Stegsteifen: Abstand d\xCE\\st\xCEr = 0.0 mm, > 0 erforderlich"},
    {"column web in compression, web depth below zero",
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         // Cleared together with the hand-set depth, because the expected line quotes -3.0 and so
         // the check has to see this value.
         r.profile_flag = 0;
         r.d_c = -3.0;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     "Steghöhe d\xCE\\c\xCEr = -3.0 mm, > 0 erforderlich"},
    {"column web in compression, no partial factor",
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         // With std_factors at 0 the record's own gamma_M1 counts, which lets the 0.0 below reach
         // the check.
         r.std_factors = 0;
         r.gamma_M1 = 0.0;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M1\xCEr = 0.00, > 0 erforderlich"},
    {"beam flange in compression, class 5",
     [](PrintStream* s) {
         BeamFlangeCompressionRecord r;
         Beam_Flange_Compression_Defaults(&r);
         // Class 5 is the first value above the permitted 1 to 4; the next row takes 0, the first
         // below, so the two hold both ends of the range.
         r.section_class = 5;
         return Beam_Flange_Compression_Check(&r, s, 0, 0);
     },
     "Querschnittsklasse 5 nicht zulässig, nur 1 bis 4"},
    {"beam flange in compression, class 0",
     [](PrintStream* s) {
         BeamFlangeCompressionRecord r;
         Beam_Flange_Compression_Defaults(&r);
         r.section_class = 0;
         return Beam_Flange_Compression_Check(&r, s, 0, 0);
     },
     "Querschnittsklasse 0 nicht zulässig, nur 1 bis 4"},
    {"beam flange in compression, flange thickness below zero",
     [](PrintStream* s) {
         BeamFlangeCompressionRecord r;
         Beam_Flange_Compression_Defaults(&r);
         r.profile_flag = 0;
         r.t_f = -3.0;
         return Beam_Flange_Compression_Check(&r, s, 0, 0);
     },
     "Flanschdicke t\xCE\\f\xCEr = -3.0 mm, > 0 erforderlich"},
    {"beam web in tension, no web",
     [](PrintStream* s) {
         BeamWebTensionRecord r;
         Beam_Web_Tension_Defaults(&r);
         // Zero itself is refused, since the rule is "> 0"; the rows with negative values cover
         // the side below it.
         r.t_wb = 0.0;
         return Beam_Web_Tension_Check(&r, s, 0, 0);
     },
     "Stegdicke t\xCE\\wb\xCEr = 0.0 mm, > 0 erforderlich"},
    {"beam web in tension, no partial factor",
     [](PrintStream* s) {
         BeamWebTensionRecord r;
         Beam_Web_Tension_Defaults(&r);
         r.std_factors = 0;
         r.gamma_M0 = 0.0;
         return Beam_Web_Tension_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M0\xCEr = 0.00, > 0 erforderlich"},
    {"haunched beam, class 5 at the column",
     [](PrintStream* s) {
         HaunchedBeamRecord r;
         Haunched_Beam_Defaults(&r);
         // The class is tested here with the column junction switched on, and the expected text
         // names the haunch flange, unlike the shorter class message of the beam flange rows.
         r.column_junction = 1;
         r.section_class = 5;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     "Querschnittsklasse des Voutenflanschs 5 nicht zulässig, nur 1 bis 4"},
    {"column web panel, no column flange",
     [](PrintStream* s) {
         ColumnWebPanelRecord r;
         Column_Web_Panel_Defaults(&r);
         r.from_profiles = 0;
         r.t_fc = 0.0;
         return Column_Web_Panel_Check(&r, s, 0, 0);
     },
     "Stütze: Flanschdicke t\xCE\\fc\xCEr = 0.0 mm, > 0 erforderlich"},
    {"column web panel, no partial factor",
     [](PrintStream* s) {
         ColumnWebPanelRecord r;
         Column_Web_Panel_Defaults(&r);
         r.std_factors = 0;
         r.gamma_M0 = 0.0;
         return Column_Web_Panel_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M0\xCEr = 0.00, > 0 erforderlich"},
    {"column web in tension, bolted without effective width",
     [](PrintStream* s) {
         ColumnWebTensionRecord r;
         Column_Web_Tension_Defaults(&r);
         // The two kinds of connection need different inputs: 1 is bolted and asks for the
         // effective width, 0 in the next row is welded and asks for the beam's flange thickness.
         r.connection = 1;
         r.b_eff_given = 0.0;
         return Column_Web_Tension_Check(&r, s, 0, 0);
     },
     "wirksame Breite des Stützenstegs b\xCE\\eff,t\xCEr = 0.0 mm, > 0 erforderlich"},
    {"column web in tension, welded without beam flange",
     [](PrintStream* s) {
         ColumnWebTensionRecord r;
         Column_Web_Tension_Defaults(&r);
         r.connection = 0;
         r.t_fb = -2.0;
         return Column_Web_Tension_Check(&r, s, 0, 0);
     },
     "Flanschdicke des Trägers t\xCE\\fb\xCEr = -2.0 mm, > 0 erforderlich"},
    {"column flange, bolts without edge distance",
     [](PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         // As with the column web in tension, the kind of connection decides which input is
         // required: the edge distance of the bolts here, the column web thickness for the welded
         // beam in the next row.
         r.connection_kind = CONNECTION_END_PLATE;
         r.e2s = 0.0;
         return Column_Flange_Check(&r, s, 0, 0);
     },
     "Randabstand der Schrauben e\xCE\\2s\xCEr = 0.0 mm, > 0 erforderlich"},
    {"column flange, welded beam without column web",
     [](PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.connection_kind = CONNECTION_WELDED;
         r.t_wc = 0.0;
         return Column_Flange_Check(&r, s, 0, 0);
     },
     "Dicke des Stützenstegs t\xCE\\wc\xCEr = 0.0 mm, > 0 erforderlich"},
    {"end plate, no column flange thickness",
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.t_fc = 0.0;
         return End_Plate_Check(&r, s, 0, 0);
     },
     "Stützenflansch: Blechdicke t\xCE\\fc\xCEr = 0.0 mm, > 0 erforderlich"},
    {"end plate, no partial factor",
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.std_factors = 0;
         r.gamma_M2 = 0.0;
         return End_Plate_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M2\xCEr = 0.00, > 0 erforderlich"},
    {"end plate, no row for grouping",
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         // A count, not a length: the smallest accepted value is 1, and the line prints it without
         // decimals or unit.
         r.n_group_rows = 0;
         return End_Plate_Check(&r, s, 0, 0);
     },
     "Anzahl Schraubenreihen zur Gruppenbildung n\xCE\\g\xCEr = 0, mindestens 1 erforderlich"},
    {"flange cleat, no cleat width",
     [](PrintStream* s) {
         FlangeCleatRecord r;
         Flange_Cleat_Defaults(&r);
         r.b_a = 0.0;
         return Flange_Cleat_Check(&r, s, 0, 0);
     },
     "Breite des Flanschwinkels b\xCE\\a\xCEr = 0.0 mm, > 0 erforderlich"},
    {"bolts in tension, no partial factor",
     [](PrintStream* s) {
         BoltsTensionRecord r;
         Bolts_Tension_Defaults(&r);
         r.std_factors = 0;
         // Switched on so that the tension check, which divides by the partial factor, is asked
         // for and the zero factor matters.
         r.check_tension = 1;
         r.gamma_M2 = 0.0;
         return Bolts_Tension_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M2\xCEr = 0.00, > 0 erforderlich"},
    {"bolts in shear, fit bolt with its thread in the shear plane",
     [](PrintStream* s) {
         BoltsShearRecord r;
         Bolts_Shear_Defaults(&r);
         // What is refused here is a combination, a fit bolt together with the thread in the shear
         // plane, so the expected line names the pair and the permitted shank instead of a number.
         r.fastener.fit_bolt = 1;
         r.shear_plane_flags = BOLTS_SHEAR_THREAD_FLAG;
         return Bolts_Shear_Check(&r, s, 0, 0);
     },
     "Passschraube mit Gewinde in der Scherfuge ist nicht vorgesehen (zulässig: Schaft)"},
    {"bolts in shear, slip class beyond the table",
     [](PrintStream* s) {
         BoltsShearRecord r;
         Bolts_Shear_Defaults(&r);
         // The slip class belongs to slip-resistant bolts, so the flag is set along with a class
         // of 9, beyond the permitted 0 to 4.
         r.fastener.slip_resistant = 1;
         r.slip_class = 9;
         return Bolts_Shear_Check(&r, s, 0, 0);
     },
     "Gleitflächenklasse 9 nicht zulässig, nur 0 bis 4"},
    {"plate bearing, two rows without spacing",
     [](PrintStream* s) {
         PlateBearingRecord r;
         Plate_Bearing_Defaults(&r);
         // A spacing along the rows exists only from two rows on. Its bound is 0.1 mm and not 0 as
         // for the other lengths, and the expected line says so.
         r.n_s1 = 2;
         r.p1 = 0.0;
         return Plate_Bearing_Check(&r, s, 0, 0);
     },
     "Lochabstand p\xCE\\1\xCEr = 0.0 mm, > 0.1 mm erforderlich"},
    {"weld, no partial factor",
     [](PrintStream* s) {
         WeldComponentRecord r;
         Weld_Defaults(&r);
         r.std_factors = 0;
         r.gamma_M2 = 0.0;
         return Weld_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M2\xCEr = 0.00, > 0 erforderlich"},
    {"weld, a slot no longer than wide",
     [](PrintStream* s) {
         WeldComponentRecord r;
         Weld_Defaults(&r);
         r.weld.weld_type = WELD_SLOT;
         // The rule compares two inputs: the length must exceed the diameter, and 15.0 against
         // 20.0 breaks it although each value is positive. The line therefore has to name both.
         r.weld.slot_d = 20.0;
         r.weld.slot_l = 15.0;
         return Weld_Check(&r, s, 0, 0);
     },
     "Lochlänge l = 15.0 mm \xF3 Schlitzdurchmesser d = 20.0 mm, l > d erforderlich"},
    {"haunched beam, angle below zero",
     [](PrintStream* s) {
         HaunchedBeamRecord r;
         Haunched_Beam_Defaults(&r);
         // Below the lower end of the permitted range; 0 itself is allowed, while 90 is not.
         r.alpha_v = -5.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     "Neigungswinkel der Voute \xBA\xCE\\v\xCEr = -5.0\xF8, zulässig 0\xF8 \xF3 \xBA\xCE\\v\xCEr < 90\xF8"},
    {"haunched beam, no haunch length",
     [](PrintStream* s) {
         HaunchedBeamRecord r;
         Haunched_Beam_Defaults(&r);
         r.L_v = 0.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     "Länge der Voute L\xCE\\v\xCEr = 0.0 mm, > 0 erforderlich"},
    {"thermal end plate, three bolts per row",
     [](PrintStream* s) {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         // Three lies between the two permitted counts 2 and 4, so a plain range test from 2 to 4
         // would let it through; the row holds the check to the two values.
         r.n_sr = 3;
         return Thermal_End_Plate_Check(&r, s, 0, 0);
     },
     "Anzahl Schrauben je Reihe n\xCE\\sr\xCEr = 3 nicht zulässig, nur 2 oder 4"},
    {"thermal end plate, an approval the page does not offer",
     [](PrintStream* s) {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         // The first number past the permitted 0 and 1.
         r.approval = 2;
         return Thermal_End_Plate_Check(&r, s, 0, 0);
     },
     "Zulassung 2 nicht zulässig, nur 0 bis 1"},
    {"thermal end plate, no end plate",
     [](PrintStream* s) {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         r.t_p = 0.0;
         return Thermal_End_Plate_Check(&r, s, 0, 0);
     },
     "Stirnblech: Blechdicke t\xCE\\p\xCEr = 0.0 mm, > 0 erforderlich"},
};

}

// Runs every row against a capture of its own and asks three things: the check returns 1, the
// expected text is in the list, and the error mark follows on the same line. A row that fails does
// not stop the rows after it.
TEST(NamedInputErrors, EachRefusedInputIsNamedWithItsValueAndWhatIsAllowed)
{
    for (const RefusedInput& r : REFUSED) {
        SCOPED_TRACE(r.what);
        // Created anew for each row, so text printed by one check cannot satisfy the search of the
        // next.
        PrintCapture cap;
        const int result = r.check(cap.Stream());
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(result, 1);
        /* the named line carries the error mark (after its colour ends, when it is red) */
        const std::string text = cap.Text();
        const size_t at = text.find(r.named);
        // Without a match there is no line to cut out, and substr would throw on npos; the failure
        // shows the whole list and the loop goes on.
        if (at == std::string::npos) {
            ADD_FAILURE() << "not named: " << text;
            continue;
        }
        // Cuts from the start of the named text to the end of its line. A mark in front of the
        // text, or on another line, is not counted. If the text stands on the last line without a
        // newline, find gives npos, the length becomes huge and substr stops at the end of the
        // string.
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find(Error_Mark_Markup()), std::string::npos) << line;
    }
}

/* The sample of the haunched beam (German annex) with class 5 at the
   column: the German rules compute the column junction as component 7 with
   that class too, so the list names the class and computes nothing, where
   it said "nicht ermittelbar" beside a check of the flange that passed. */
TEST(NamedInputErrors, HaunchedBeamSampleWithClassFiveNamesTheClass)
{
    std::string input = Sample_Input(24);
    /* line 5: t_w,b, t_f,b, b_f,b, the class, γM0, γM1 */
    size_t at = 0;
    for (int i = 1; i < 5; i++)
        at = input.find('\n', at) + 1;
    input.replace(at, input.find('\n', at) - at, "  8.000000 13.000000 280.000000 5 1.000000 1.000000");
    int rc = 0;
    const std::string prl = Run_Input(24, input, &rc);
    const size_t named = prl.find("Querschnittsklasse des Voutenflanschs 5 nicht zulässig, nur 1 bis 4");
    const size_t end = prl.find("Fehler in den Eingabedaten");
    EXPECT_NE(named, std::string::npos) << prl;
    EXPECT_NE(end, std::string::npos) << prl;
    // The cause has to stand above the general error line. Both positions are tested against npos
    // first, since a missing end would be npos, the largest value, and this comparison would then
    // pass.
    EXPECT_LT(named, end) << prl;
    // The list must also be free of this word, as the refused class is to be named without any
    // calculation following.
    EXPECT_EQ(prl.find("Voraussetzung"), std::string::npos) << prl;
}

}  // namespace
}  // namespace stahl_ec3_komponenten_named_input_errors_test

/* An input error names its cause: a check that refuses a value writes a
   line with the error mark that names the field, the value and what is
   allowed, above the "Fehler in den Eingabedaten" of the print list. */
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace {

struct RefusedInput {
    const char* what;
    int (*check)(PrintStream* s);
    const char* named;          /* the line, without its error mark */
};

const RefusedInput REFUSED[] = {
    {"column web in compression, stiffeners ticked without their spacing",
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         r.stiffener = 1;
         r.d_st = 0.0;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     "Stegsteifen: Abstand d\xCE\\st\xCEr = 0.0 mm, > 0 erforderlich"},
    {"column web in compression, web depth below zero",
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         r.profile_flag = 0;
         r.d_c = -3.0;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     "Steghöhe d\xCE\\c\xCEr = -3.0 mm, > 0 erforderlich"},
    {"column web in compression, no partial factor",
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         r.std_factors = 0;
         r.gamma_M1 = 0.0;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     "Teilsicherheitsbeiwert \xC0\xCE\\M1\xCEr = 0.00, > 0 erforderlich"},
    {"beam flange in compression, class 5",
     [](PrintStream* s) {
         BeamFlangeCompressionRecord r;
         Beam_Flange_Compression_Defaults(&r);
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
         r.column_junction = 1;
         r.section_class = 5;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     "Querschnittsklasse des Voutenflanschs 5 nicht zulässig, nur 1 bis 4"},
};

}

TEST(NamedInputErrors, EachRefusedInputIsNamedWithItsValueAndWhatIsAllowed)
{
    for (const RefusedInput& r : REFUSED) {
        SCOPED_TRACE(r.what);
        PrintCapture cap;
        const int result = r.check(cap.Stream());
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(result, 1);
        EXPECT_NE(cap.Text().find(std::string(r.named) + " " + Error_Mark_Markup()), std::string::npos) << cap.Text();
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
    EXPECT_LT(named, end) << prl;
    EXPECT_EQ(prl.find("Voraussetzung"), std::string::npos) << prl;
}

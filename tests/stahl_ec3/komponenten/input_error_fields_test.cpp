/* Each input error the check finds is noted with the field it is about:
   its place in the component's record, and a note naming the field's
   symbol, its value and what is allowed (the page shows it under that
   field). A wrong place would put the note under another field, or under
   none. */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/print_symbols.h"
#include "platform/testhooks.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/komponenten/weld.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_input_error_fields_test {
namespace {

namespace {

// One row of the table below: a check to run and the note it must leave. The row passes only if
// the check reports one error, the note is found under exactly this field, and its text matches in
// full.
struct NotedField {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing: each builds its own
    // record, so no row can pass a spoilt value on to the next.
    int (*check)(void);         /* the check of a record with one wrong field */
    // Byte offset from the start of the component's record. Parts inside a nested struct or an
    // array count from the record too, so the rows add the inner offset to the outer one.
    long field;
    // The whole text as shown under the field, with the symbol in plain letters and without the
    // lead-in naming the component, which goes to the print list and the box only.
    const char* note;
};

// Rows start from the component's defaults and then change only what brings about the one error,
// so the remaining fields must stay valid: a second error could change the return value or the
// note. A new row needs the same care when defaults change.
const NotedField NOTED[] = {
    {"column web in tension, no web",
     [] {
         ColumnWebTensionRecord r;
         Column_Web_Tension_Defaults(&r);
         r.profile_flag = 0;
         r.t_wc = 0.0;
         return Column_Web_Tension_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnWebTensionRecord, t_wc), "twc = 0.0 mm, > 0 erforderlich"},
    {"column web in compression, a kind of joint beyond the list",
     [] {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         r.connection = 7;
         return Column_Web_Compression_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnWebCompressionRecord, connection), "Anschlussart 7 nicht zulässig, nur 0 bis 2"},
    {"column flange, no bolt row",
     [] {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.n_rows = 0;
         return Column_Flange_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnFlangeRecord, n_rows), "n = 0, mindestens 1 erforderlich"},
    {"end plate, no row for grouping",
     [] {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.n_group_rows = 0;
         return End_Plate_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(EndPlateRecord, n_group_rows), "ng = 0, mindestens 1 erforderlich"},
    /* the outer bolts beyond the web's root: m = 0.5 (b_fc - t_wc) - 0.8 s_c - e_2s
       = 0.5 (280 - 8) - 0.8 * 24 - 120 */
    {"column flange, the bolts beyond the root of the web",
     [] {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.column_source = 0;
         // With these numbers 0.5 * 272 = 136, less 19.2 leaves 116.8, and less the 120 of e2s
         // gives -3.2. The error lies in the derived m, but it is noted under e2s, so the note has
         // to quote both values.
         r.column_flange.b = 280.0, r.t_wc = 8.0, r.s_c = 24.0;
         r.e2s = 120.0;
         return Column_Flange_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnFlangeRecord, e2s), "m = -3.2 mm mit e2s = 120.0 mm, > 0 erforderlich"},
    {"end plate, first row on the edge",
     [] {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.e1 = 0.0;
         return End_Plate_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(EndPlateRecord, e1), "e1 = 0.0 mm, > 0 erforderlich"},
    {"end plate, a filler metal beyond the table",
     [] {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.filler_index = 9;
         return End_Plate_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(EndPlateRecord, filler_index), "Schweißzusatz 9 nicht zulässig, nur 0 bis 3"},
    {"flange cleat, a gap wider than the leg",
     [] {
         FlangeCleatRecord r;
         Flange_Cleat_Defaults(&r);
         r.profile_flag = 0;
         r.t_1a = 10.0;
         // Two fields are compared here, 12 against 10; the note belongs under the gap, not under
         // the leg's thickness.
         r.g_a = 12.0;
         return Flange_Cleat_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(FlangeCleatRecord, g_a), "ga = 12.0 mm > t1a = 10.0 mm"},
    /* the bolt beyond leg 2: m = l_1a - t_2a + t_1a/2 - e_1 = 100 - 10 + 5 - 100
       (gap 5 > 0.4 t_1a) */
    {"flange cleat, the bolt beyond leg 2",
     [] {
         FlangeCleatRecord r;
         Flange_Cleat_Defaults(&r);
         r.profile_flag = 0;
         // The gap of 5 is above 0.4 * 10 = 4, which selects the form of m with the t_1a/2 term,
         // and below the leg's 10, so the gap rule of the row before is kept. Then 100 - 10 + 5 -
         // 100 = -5.
         r.t_1a = 10.0, r.l_1a = 100.0, r.t_2a = 10.0, r.r_a = 13.0, r.g_a = 5.0;
         r.e1 = 100.0;
         return Flange_Cleat_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(FlangeCleatRecord, e1), "m = -5.0 mm mit e1 = 100.0 mm, > 0 erforderlich"},
    /* the bolt in the root of the bent leg: m = 100 - 10 + 5 - 40 = 55 > 0,
       a = l_1a - r_a - t_2a - e_1 = 100 - 60 - 10 - 40 */
    {"flange cleat, the bent leg without a lever arm",
     [] {
         FlangeCleatRecord r;
         Flange_Cleat_Defaults(&r);
         r.profile_flag = 0;
         // The large radius of 60 is what spoils this case: m does not contain it and stays at 55,
         // while a drops to -10. The row therefore reaches the lever arm's own rule and not the
         // one for m, though both are noted under e1.
         r.t_1a = 10.0, r.l_1a = 100.0, r.t_2a = 10.0, r.r_a = 60.0, r.g_a = 5.0;
         r.e1 = 40.0;
         r.leg_bending = 1;
         return Flange_Cleat_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(FlangeCleatRecord, e1), "Hebelarm a = -10.0 mm mit e1 = 40.0 mm, > 0 erforderlich"},
    {"plate in compression, class 5",
     [] {
         PlateComponentRecord r;
         Plate_Defaults(&r);
         r.compression = 1;
         r.section_class = 5;
         return Plate_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(PlateComponentRecord, section_class), "Querschnittsklasse 5 nicht zulässig, nur 1 bis 4"},
    {"weld, own partial factor 0",
     [] {
         WeldComponentRecord r;
         Weld_Defaults(&r);
         r.std_factors = 0;
         // Set together with std_factors = 0, so that the record's own factor is the one judged;
         // partial factors are quoted with two decimals, lengths with one.
         r.gamma_M2 = 0.0;
         return Weld_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(WeldComponentRecord, gamma_M2), G_GAMMA "M2 = 0.00, > 0 erforderlich"},
    {"haunched beam, angle below zero",
     [] {
         HaunchedBeamRecord r;
         Haunched_Beam_Defaults(&r);
         // The allowed range is closed below and open above: 0 degrees still passes, 90 does not.
         r.alpha_v = -5.0;
         return Haunched_Beam_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(HaunchedBeamRecord, alpha_v),
     G_ALPHA "v = -5.0" G_DEGREE ", zulässig 0" G_DEGREE " " G_LE " " G_ALPHA "v < 90" G_DEGREE},
    {"column flange, no end plate thickness",
     [] {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.t_ep = 0.0;
         return Column_Flange_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnFlangeRecord, t_ep), "tep = 0.0 mm, > 0 erforderlich"},
    {"column flange, first rows closer than the washers",
     [] {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         // p[0] is the spacing of rows 1 and 2 and is printed as p1-2. The limit of 37.0 mm is the
         // washer diameter that comes with the default bolts, so it changes if their size does.
         r.p[0] = 0.0;
         return Column_Flange_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnFlangeRecord, p), "p1-2 = 0.0 mm < dp = 37.0 mm"},
    {"column flange, second row closer than the washers",
     [] {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         // Three rows have two spacings, which brings p[1] into use. Its note must sit one double
         // behind the start of p: under the array's own offset it would appear at the first
         // spacing.
         r.n_rows = 3;
         r.p[1] = 0.0;
         return Column_Flange_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(ColumnFlangeRecord, p) + sizeof(double)), "p2-3 = 0.0 mm < dp = 37.0 mm"},
    {"column flange, four bolts a row without their spacing",
     [] {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         // The spacing w2 counts once a row has four bolts, so both fields are set; the note goes
         // to the spacing and not to the number of bolts.
         r.n_sr = 4;
         r.w2 = 0.0;
         return Column_Flange_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(ColumnFlangeRecord, w2), "w2 = 0.0 mm < dp = 37.0 mm"},
    {"end plate, no plate thickness",
     [] {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         // The thickness lies inside the nested plate, so the place expected is the plate's offset
         // plus that of t within it.
         r.plate.t = 0.0;
         return End_Plate_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(EndPlateRecord, plate) + offsetof(SteelPlate, t)), "t = 0.0 mm, > 0 erforderlich"},
    {"end plate, first rows closer than the washers",
     [] {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.p[0] = 0.0;
         return End_Plate_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(EndPlateRecord, p), "p1-2 = 0.0 mm < dp = 37.0 mm"},
    {"end plate, four bolts a row without their spacing",
     [] {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.n_sr = 4;
         r.w2 = 0.0;
         return End_Plate_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(EndPlateRecord, w2), "w2 = 0.0 mm < dp = 37.0 mm"},
    {"plate in bearing, no plate thickness",
     [] {
         PlateBearingRecord r;
         Plate_Bearing_Defaults(&r);
         r.plate.t = 0.0;
         return Plate_Bearing_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(PlateBearingRecord, plate) + offsetof(SteelPlate, t)), "t = 0.0 mm, > 0 erforderlich"},
    /* the fastener's own rules, under its fields in the component's record */
    {"bolts in tension, a large wrench size on an M10",
     [] {
         BoltsTensionRecord r;
         Bolts_Tension_Defaults(&r);
         // Only the size is changed. The note quotes the wrench size as 1, which is the value from
         // the defaults, and yet stands under the size, the field that makes the pair impossible.
         r.fastener.size_index = SIZE_M10;
         return Bolts_Tension_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(BoltsTensionRecord, fastener) + offsetof(FastenerRecord, size_index)),
     "große Schlüsselweite (HV) = 1 bei M10 ist hier nicht vorgesehen (HV-Garnituren ab M12)"},
    {"bolts in tension, a fit bolt the page does not offer",
     [] {
         BoltsTensionRecord r;
         Bolts_Tension_Defaults(&r);
         r.fastener.fit_bolt = 1;
         return Bolts_Tension_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(BoltsTensionRecord, fastener) + offsetof(FastenerRecord, fit_bolt)),
     "Passschraube = 1 ist hier nicht vorgesehen (zulässig: 0)"},
    {"plate in bearing, an own partial factor that leaves no resistance",
     [] {
         PlateBearingRecord r;
         Plate_Bearing_Defaults(&r);
         r.std_factors = 0;
         // An upper bound is needed as well as a lower one: a huge factor is positive and finite
         // but drives the resistance to practically nothing. The note prints the value in full,
         // without an exponent.
         r.gamma_M2 = 1e12;
         return Plate_Bearing_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(PlateBearingRecord, gamma_M2), G_GAMMA "M2 = 1000000000000.00, höchstens 10.00 zulässig"},
    {"weld, no thickness of the first plate",
     [] {
         WeldComponentRecord r;
         Weld_Defaults(&r);
         r.plate1.t = 0.0;
         return Weld_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(WeldComponentRecord, plate1) + offsetof(SteelPlate, t)), "t = 0.0 mm, > 0 erforderlich"},
    {"separation layer, a preload beyond the bolts' own",
     [] {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         // The record holds newtons and the note shows kilonewtons: 1000e3 N reads 1000.0 kN, and
         // the limit of 171360 N reads 171.4 kN.
         r.F_p_C = 1000e3;
         return Thermal_End_Plate_Check(&r, nullptr, 0, 0);
     },
     /* 0.7 f_ub A_s = 0.7 * 1000 * 244.8 N of M20 10.9 */
     (long)offsetof(ThermalEndPlateRecord, F_p_C), "(Fp,C = 1000.0 kN > zul Fp,C = 171.4 kN)"},
    {"beam flange, from a profile with none chosen",
     [] {
         BeamFlangeCompressionRecord r;
         Beam_Flange_Compression_Defaults(&r);
         // Called after the defaults, so that the check meets the freshly initialised profile. The
         // note is expected at the type inside the profile, not at the start of the profile.
         Profile_Init(&r.profile);
         return Beam_Flange_Compression_Check(&r, nullptr, 0, 0);
     },
     /* a fresh profile takes the parametrised road: its class is missing */
     (long)(offsetof(BeamFlangeCompressionRecord, profile) + offsetof(ProfileRecord, type)), "kein Profil gewählt"},
    {"beam web, from a profile with none chosen",
     [] {
         BeamWebTensionRecord r;
         Beam_Web_Tension_Defaults(&r);
         Profile_Init(&r.profile);
         return Beam_Web_Tension_Check(&r, nullptr, 0, 0);
     },
     (long)(offsetof(BeamWebTensionRecord, profile) + offsetof(ProfileRecord, type)), "kein Profil gewählt"},
};

}

TEST(InputErrorFields, EachErrorIsNotedWithItsFieldValueAndLimit)
{
    // Declared ahead of the loop, so all rows are checked under the same edition.
    EditionScope edition(EDITION_2025);
    for (const NotedField& n : NOTED) {
        // Names the row in a failure message; without it a failure would point only to the shared
        // lines of the loop.
        SCOPED_TRACE(n.what);
        // The notes are kept in one shared store and are looked up by offset alone. Fields of
        // different records can have the same offset, so a note left by an earlier row could be
        // taken for this one's.
        Clear_Input_Errors();
        EXPECT_EQ(n.check(), 1);
        const char* note = Input_Error_Text(n.field);
        // Must stop here on a missing note, since building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(std::string(note), n.note);
    }
    Clear_Input_Errors();
}

/* A partial factor is taken from 0.01 to 10: each band edge. */
TEST(InputErrorFields, APartialFactorBetweenItsBounds)
{
    /* below 1 computed with and noted as a condition (the jump across 1) */
    struct Case {
        double value;
        // Expected return value: 1 for a factor that is rejected, 0 for one that is computed with.
        int refused;
        int condition;
    };
    // The values lie on both sides of each edge. 0.009 is refused and 0.01 taken with a condition;
    // 0.999 still carries the condition and 1.0 no longer does; the maximum itself is accepted,
    // and 0.001 more is refused. A refused value is never marked as a condition.
    const Case CASES[] = {{0.0, 1, 0},    {0.009, 1, 0}, {0.01, 0, 1},
                          {0.999, 0, 1},  {1.0, 0, 0},   {1.25, 0, 0},
                          {MAX_PARTIAL_FACTOR, 0, 0}, {MAX_PARTIAL_FACTOR + 0.001, 1, 0}, {1e12, 1, 0}};
    for (const Case& c : CASES) {
        // All cases use field 8, so an old note would make a factor such as 1.0 look as if it had
        // one.
        Clear_Input_Errors();
        EXPECT_EQ(Check_Partial_Factor(nullptr, 0, "Teilsicherheitsbeiwert", G_GAMMA "\xCE\\M0\xCEr", c.value, 8),
                  c.refused)
            << c.value;
        // A note is present for a refusal and for a condition alike; its mere presence does not
        // tell them apart. Only the next call does, and it also gives 0 where there is no note.
        EXPECT_EQ(Input_Error_Text(8) != nullptr, c.refused == 1 || c.condition == 1) << c.value;
        EXPECT_EQ(Input_Note_Is_Condition(8), c.condition) << c.value;
    }
    Clear_Input_Errors();
}

/* One call writes the error three times from one format: the print list's
   line with its mark and the symbol in mark-up, the box and the note under
   the field with the plain symbol. */
TEST(InputErrorFields, OneFormatGivesLineBoxAndNote)
{
    kwvtest::Reset();
    Clear_Input_Errors();
    PrintCapture cap;
    // The 1 asks for the box and 24 is just a key, as no record is involved. The lead-in is passed
    // apart from the format because the note must leave it out.
    EXPECT_EQ(Input_Error(cap.Stream(), 1, 24, "Stirnblech: Blechdicke ", "t\xCE\\ep\xCEr = %.1lf mm, > 0 erforderlich",
                          0.0),
              1);
    // The print list is ended before the captured text is read.
    End_Print_List_Text(cap.Stream());
    const std::string line =
        std::string(" Stirnblech: Blechdicke t\xCE\\ep\xCEr = 0.0 mm, > 0 erforderlich ") + Error_Mark_Markup() + "\n";
    // The leading line break in the search makes sure the error begins a line of its own and is
    // not the tail of another.
    EXPECT_NE(cap.Text().find("\n" + line), std::string::npos) << cap.Text();
    // Both sizes are asserted, not just expected, because the lines after them index the first
    // element.
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    ASSERT_EQ(kwvtest::Messages()[0].lines.size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines[0], "Stirnblech: Blechdicke tep = 0.0 mm, > 0 erforderlich");
    EXPECT_STREQ(Input_Error_Text(24), "tep = 0.0 mm, > 0 erforderlich");
    /* without a stream or a box the note is written all the same */
    EXPECT_EQ(Input_Error(nullptr, 0, 32, "", G_GAMMA "\xCE\\M0\xCEr = %.2lf", 0.0), 1);
    EXPECT_STREQ(Input_Error_Text(32), G_GAMMA "M0 = 0.00");
    EXPECT_EQ(kwvtest::Messages().size(), 1u);
    Clear_Input_Errors();
    kwvtest::Reset();
}

/* A condition not met is written as an input error is, from one format,
   with the purple condition mark and the pending EC 3 notice, and refuses
   nothing; the multiplication dot reads "*" in box and note. Its note
   never hides an input error's of the same field, and an input error
   replaces it. */
TEST(InputErrorFields, ConditionGivesLineBoxAndNoteWithItsMark)
{
    kwvtest::Reset();
    Clear_Input_Errors();
    // Cleared first, so that the 1 found later can only come from the call under test.
    EC3_NOTICE_PENDING = 0;
    PrintCapture cap;
    // The call does not compare the numbers, it only writes them; the caller has already found 8.0
    // above 7.0, which is 0.7 t for a 10 mm plate. It returns 0, where an input error returns 1.
    EXPECT_EQ(Input_Condition(cap.Stream(), 1, 24, "Naht: ", "a = %.1lf mm > a\xCE\\max\xCEr = 0.7%st = %.1lf mm", 8.0,
                              MULTIPLY_SIGN, 7.0),
              0);
    End_Print_List_Text(cap.Stream());
    const std::string line = std::string(" Naht: a = 8.0 mm > a\xCE\\max\xCEr = 0.7") + MULTIPLY_SIGN + "t = 7.0 mm " +
                             EC3_Condition_Markup() + "\n";
    EXPECT_NE(cap.Text().find("\n" + line), std::string::npos) << cap.Text();
    EXPECT_EQ(EC3_NOTICE_PENDING, 1);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    ASSERT_EQ(kwvtest::Messages()[0].lines.size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines[0], "Naht: a = 8.0 mm > amax = 0.7\xF9" "t = 7.0 mm");
    EXPECT_STREQ(Input_Error_Text(24), "a = 8.0 mm > amax = 0.7\xF9" "t = 7.0 mm");
    EXPECT_EQ(Input_Note_Is_Condition(24), 1);

    // Same field as the condition above: the error takes its place, and the field's note is no
    // longer marked as a condition.
    Input_Error(nullptr, 0, 24, "", "a = %d", 0);
    EXPECT_STREQ(Input_Error_Text(24), "a = 0");
    EXPECT_EQ(Input_Note_Is_Condition(24), 0);
    // Arrives after the error and is dropped altogether: text and kind stay as they were, and the
    // count of 1 shows that it was not stored beside the error either.
    Input_Condition(nullptr, 0, 24, "", "a = %d", 9);
    EXPECT_STREQ(Input_Error_Text(24), "a = 0");
    EXPECT_EQ(Input_Note_Is_Condition(24), 0);
    EXPECT_EQ(Input_Error_Count(), 1);
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
    kwvtest::Reset();
}

/* The errors of one field stand side by side, each text once, the latest
   its text; an error drops the field's conditions and a condition never
   an error; a field that is sound has none, and a value no field holds is
   noted nowhere. */
TEST(InputErrorFields, ASecondErrorOfAFieldStandsBesideTheFirst)
{
    Clear_Input_Errors();
    Input_Error(nullptr, 0, 8, "", "a = %d", 1);
    Input_Error(nullptr, 0, 16, "", "b = %d", 2);
    Input_Error(nullptr, 0, 8, "", "a = %d", 3);
    // Repeats the call before it word for word and adds nothing. The store now holds "a = 1", "b =
    // 2" and "a = 3", hence the count of 3.
    Input_Error(nullptr, 0, 8, "", "a = %d", 3);
    EXPECT_EQ(Input_Error_Count(), 3);
    // Starts at a value no field here has, so the 8 expected below must have been written by the
    // call.
    long offset = -1;
    // Index 0 gives the note written first, while the lookup by field gives the latest: field 8
    // answers "a = 1" here and "a = 3" there.
    EXPECT_STREQ(Input_Error_At(0, &offset), "a = 1");
    EXPECT_EQ(offset, 8);
    EXPECT_STREQ(Input_Error_Text(8), "a = 3");
    EXPECT_STREQ(Input_Error_Text(16), "b = 2");
    // Condition, error and condition on one field leave a single entry: the error removes the
    // first condition and keeps out the second, so the count rises from 3 to 4 only.
    Input_Condition(nullptr, 0, 24, "", "c = %d", 4);
    Input_Error(nullptr, 0, 24, "", "c = %d", 5);
    Input_Condition(nullptr, 0, 24, "", "c = %d", 6);
    EXPECT_EQ(Input_Error_Count(), 4);
    EXPECT_STREQ(Input_Error_Text(24), "c = 5");
    EXPECT_EQ(Input_Note_Is_Condition(24), 0);
    EXPECT_EQ(Input_Error_Text(0), nullptr);
    // An error with no field to stand under leaves the store as it is, and the count remains 4.
    Input_Error(nullptr, 0, NO_FIELD, "", "none");
    EXPECT_EQ(Input_Error_Count(), 4);
    Clear_Input_Errors();
    EXPECT_EQ(Input_Error_Text(8), nullptr);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_input_error_fields_test

/* Each input error the check finds is noted with the field it is about:
   its place in the component's record, and a note naming the field's
   symbol, its value and what is allowed (the page shows it under that
   field). A wrong place would put the note under another field, or under
   none. */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/weld.h"
#include "support/edition_scope.h"

namespace {

struct NotedField {
    const char* what;
    int (*check)(void);         /* the check of a record with one wrong field */
    long field;
    const char* note;
};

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
         r.g_a = 12.0;
         return Flange_Cleat_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(FlangeCleatRecord, g_a), "Spaltabstand 12.0 mm > t1a = 10.0 mm"},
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
         r.gamma_M2 = 0.0;
         return Weld_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(WeldComponentRecord, gamma_M2), "gamma_M2 = 0.00, > 0 erforderlich"},
    {"haunched beam, angle below zero",
     [] {
         HaunchedBeamRecord r;
         Haunched_Beam_Defaults(&r);
         r.alpha_v = -5.0;
         return Haunched_Beam_Check(&r, nullptr, 0, 0);
     },
     (long)offsetof(HaunchedBeamRecord, alpha_v),
     G_ALPHA "v = -5.0" G_DEGREE ", zulässig 0" G_DEGREE " " G_LE " " G_ALPHA "v < 90" G_DEGREE},
};

}

TEST(InputErrorFields, EachErrorIsNotedWithItsFieldValueAndLimit)
{
    EditionScope edition(EDITION_2025);
    for (const NotedField& n : NOTED) {
        SCOPED_TRACE(n.what);
        Clear_Input_Errors();
        EXPECT_EQ(n.check(), 1);
        const char* note = Input_Error_Text(n.field);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(std::string(note), n.note);
    }
    Clear_Input_Errors();
}

/* A note stands once per field, the last check's; a field that is sound
   has none. */
TEST(InputErrorFields, ASecondNoteOfAFieldReplacesTheFirst)
{
    Clear_Input_Errors();
    Note_Input_Error(8, "a = %d", 1);
    Note_Input_Error(16, "b = %d", 2);
    Note_Input_Error(8, "a = %d", 3);
    EXPECT_EQ(Input_Error_Count(), 2);
    EXPECT_STREQ(Input_Error_Text(8), "a = 3");
    EXPECT_STREQ(Input_Error_Text(16), "b = 2");
    EXPECT_EQ(Input_Error_Text(0), nullptr);
    Note_Input_Error(NO_FIELD, "none");
    EXPECT_EQ(Input_Error_Count(), 2);
    Clear_Input_Errors();
    EXPECT_EQ(Input_Error_Text(8), nullptr);
}

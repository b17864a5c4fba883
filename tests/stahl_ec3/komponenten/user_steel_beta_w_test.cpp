/* A user steel ("Vorgabe") keeps the correlation factor β_w of the grade
   picked before (S235: 0.80). Where a weld reads it the input names it,
   and f_u 490 typed (S355's row of EN 1993-1-8 Table 4.1, 0.90) is a
   condition noted under β_w: K12's stiffeners (with E, which their
   buckling reads), K13's column with a welded beam flange, K14's welded
   beam flange. */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "base/edition.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_user_steel_beta_w_test {
namespace {

namespace {

// Puts a grade mismatch into m: f_u 490 goes with β_w 0.90, yet 0.80 stays. All three f_y and all
// three f_u are equal, so whichever of them a check reads, it gets 355 or 490.
void Typed_User_Steel_490(SteelMaterial* m)
{
    m->user_values = 1;
    m->f_y1 = m->f_y2 = m->f_y3 = 355.0;
    m->f_u1 = m->f_u2 = m->f_u3 = 490.0;
    m->beta_w = 0.8;
}

// Runs one print or check function on r and returns the text it listed. The function's int result
// is dropped, so a check that returns an error still yields its list and only the text is judged.
// Callers must spell out Record, because a lambda converts to this function pointer only when
// nothing has to be deduced from it.
template <class Record>
std::string User_Steel_List_Of(int (*write)(Record*, PrintStream*), Record* r)
{
    PrintCapture cap;
    write(r, cap.Stream());
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

// One component under test. input and checked each build a fresh record, so nothing the input
// print does to its record can reach the check.
struct UserSteelCase {
    const char* what;
    std::string (*input)();
    std::string (*checked)();
    // Byte offset of β_w from the start of the component's record, the key under which the check
    // files its note.
    long beta_w_field;
    // Whether the input must name E; false demands that the line is absent.
    bool with_E;
};

// The defaults are filled in first, so that the values set after them stand; the stiffeners and
// their welds are both switched on here.
ColumnWebCompressionRecord K12_User_Stiffeners()
{
    ColumnWebCompressionRecord r;
    Column_Web_Compression_Defaults(&r);
    r.stiffener = 1;
    r.stiffeners.t = 10.0;
    r.stiffeners.b = 100.0;
    r.d_st = 100.0;
    r.a_st = 5.0;
    r.welds = 1;
    Typed_User_Steel_490(&r.stiffeners.material);
    return r;
}

// Here the user steel is the record's own material, so its β_w offset has one step less than in
// the other two cases.
ColumnWebTensionRecord K13_User_Column()
{
    ColumnWebTensionRecord r;
    Column_Web_Tension_Defaults(&r);
    r.profile_flag = 0;
    r.connection = 0;
    r.a_b = 7.0;
    Typed_User_Steel_490(&r.material);
    return r;
}

// Only the beam flange gets the user steel; the rest of the record keeps its defaults.
ColumnFlangeRecord K14_User_Beam_Flange()
{
    ColumnFlangeRecord r;
    Column_Flange_Defaults(&r);
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 7.0;
    Typed_User_Steel_490(&r.beam_flange.material);
    return r;
}

const UserSteelCase USER_STEEL_CASES[] = {
    {"K12 stiffeners",
     [] {
         ColumnWebCompressionRecord r = K12_User_Stiffeners();
         return User_Steel_List_Of<ColumnWebCompressionRecord>(
             [](ColumnWebCompressionRecord* x, PrintStream* s) { return Column_Web_Compression_Print_Input(x, s, 0); }, &r);
     },
     [] {
         ColumnWebCompressionRecord r = K12_User_Stiffeners();
         return User_Steel_List_Of<ColumnWebCompressionRecord>(
             [](ColumnWebCompressionRecord* x, PrintStream* s) { return Column_Web_Compression_Check(x, s, 1, 0); }, &r);
     },
     (long)(offsetof(ColumnWebCompressionRecord, stiffeners) + offsetof(SteelPlate, material) +
            offsetof(SteelMaterial, beta_w)),
     true},
    {"K13 column, welded beam flange",
     [] {
         ColumnWebTensionRecord r = K13_User_Column();
         return User_Steel_List_Of<ColumnWebTensionRecord>(
             [](ColumnWebTensionRecord* x, PrintStream* s) { return Column_Web_Tension_Print_Input(x, s, 0, 0); }, &r);
     },
     [] {
         ColumnWebTensionRecord r = K13_User_Column();
         return User_Steel_List_Of<ColumnWebTensionRecord>(
             [](ColumnWebTensionRecord* x, PrintStream* s) { return Column_Web_Tension_Check(x, s, 1, 0); }, &r);
     },
     (long)(offsetof(ColumnWebTensionRecord, material) + offsetof(SteelMaterial, beta_w)), false},
    {"K14 welded beam flange",
     [] {
         ColumnFlangeRecord r = K14_User_Beam_Flange();
         return User_Steel_List_Of<ColumnFlangeRecord>(
             [](ColumnFlangeRecord* x, PrintStream* s) { return Column_Flange_Print_Input(x, s, 0); }, &r);
     },
     [] {
         ColumnFlangeRecord r = K14_User_Beam_Flange();
         return User_Steel_List_Of<ColumnFlangeRecord>(
             [](ColumnFlangeRecord* x, PrintStream* s) { return Column_Flange_Check(x, s, 1, 0); }, &r);
     },
     (long)(offsetof(ColumnFlangeRecord, beam_flange) + offsetof(SteelPlate, material) +
            offsetof(SteelMaterial, beta_w)),
     false},
};

}

TEST(UserSteelBetaW, NamedInTheInputAndItsRowSaidWhereTheWeldsReadIt)
{
    EditionScope ed(EDITION_2010);
    for (const UserSteelCase& c : USER_STEEL_CASES) {
        SCOPED_TRACE(c.what);
        const std::string input = c.input();
        // A hex escape swallows every hex digit that follows it. The letters after these are r and
        // h, so the literal needs no split; a following a to f would.
        EXPECT_NE(input.find("Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\w"), std::string::npos) << input;
        EXPECT_EQ(input.find("Elastizit\x84tsmodul E") != std::string::npos, c.with_E) << input;
        // Drops earlier notes, so that the one found below comes from this case's check.
        Clear_Input_Errors();
        const std::string list = c.checked();
        EXPECT_NE(list.find("entspricht S355 mit"), std::string::npos) << list;
        EXPECT_NE(Input_Error_Text(c.beta_w_field), nullptr);
        // A note alone is not enough: it must count as a condition, not as an input error.
        EXPECT_EQ(Input_Note_Is_Condition(c.beta_w_field), 1);
        // The pending flag is global and would otherwise carry over into the next case or test.
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_user_steel_beta_w_test

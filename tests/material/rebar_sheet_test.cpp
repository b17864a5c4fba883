/* The bar-area sheet run headless with a script. The screen is 640 x 480,
   so the sheet's first place is around the middle (320, 240): the frame
   211 .. 428 x 75 .. 404. Row i's count field lies at (224, 117 + 25 i),
   22 pixels wide, its single step right of it (247 .. 257, up in the upper
   half); cancel at (223, 376), OK at (390, 377). */
#include "material/rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace material_rebar_sheet_test {
namespace {

namespace {

const char* const CLICK_CANCEL = "click 229 382\n";
const char* const CLICK_OK = "click 396 383\n";

/* A click into the count field of row i, then the typed count. */
std::string Type_Count(int row, const char* count)
{
    return "click 230 " + std::to_string(125 + 25 * row) + "\nedit \"" + count + "\" enter\n";
}

std::string Step(int row, bool up)
{
    return "click 252 " + std::to_string(117 + 25 * row + (up ? 4 : 13)) + "\n";
}

void Open_Screen(const char* size)
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_SCREEN", size);
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
}

/* The texts drawn since the last reset, in order. */
std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    for (const kwvtest::DrawCall& c : kwvtest::Draw_Calls())
        if (c.name == "pxText")
            texts.push_back(c.text);
    return texts;
}

/* The last call beginning with the prefix. */
std::string Last_Call(const std::string& prefix)
{
    const std::vector<std::string>& calls = kwvtest::Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->compare(0, prefix.size(), prefix) == 0)
            return *it;
    return "";
}

bool Drawn(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/* The comment given to the button whose adding begins with the prefix, in
   the call right after it. */
std::string Comment_After(const std::string& prefix)
{
    const std::string comment = "Set_Comment_to_Button_PS(";
    const std::vector<std::string>& calls = kwvtest::Calls();
    for (size_t i = 0; i + 1 < calls.size(); i++) {
        if (calls[i].compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string& next = calls[i + 1];
        size_t comma = next.find(',');
        if (next.compare(0, comment.size(), comment) != 0 || comma == std::string::npos || next.back() != ')')
            return "";
        return next.substr(comma + 1, next.size() - comma - 2);
    }
    return "";
}

class BarAreaSheet : public ::testing::Test {
protected:
    void SetUp() override { Open_Screen("640x480"); }
    void TearDown() override { kwvtest::Reset(); }
};

} // namespace

/* The single step counts within 0 .. 99, and a typed count beyond is held
   there: 2 bars of 6 mm after two steps up, one step down from 0 stays 0,
   150 typed for 10 mm becomes 99. The counts are set back at the end for
   the next test of the same run. */
TEST_F(BarAreaSheet, CountsStepWithinTheirBounds)
{
    kwvtest::Push_Script(Type_Count(0, "0") + Step(0, true) + Step(0, true) + Type_Count(1, "0") +
                         Step(1, false) + Type_Count(2, "150") + CLICK_OK);
    /* 2 · π/4 · 0.006² = 0.0000565 -> 0.000057; 99 · π/4 · 0.010² = 0.0077754 -> 0.007775 */
    EXPECT_DOUBLE_EQ(Bar_Area_Sheet(), 0.000057 + 0.007775);
    const std::vector<std::string> texts = Texts();
    EXPECT_TRUE(Drawn(texts, "  0.57 cm²"));
    EXPECT_TRUE(Drawn(texts, "  0.00 cm²"));
    EXPECT_TRUE(Drawn(texts, " 77.75 cm²"));
    EXPECT_TRUE(Drawn(texts, " 78.32 cm²"));
    EXPECT_TRUE(Drawn(texts, "99"));                   /* the field held to its bound */

    kwvtest::Push_Script(Type_Count(0, "0") + Type_Count(2, "0") + CLICK_CANCEL);
    EXPECT_EQ(Bar_Area_Sheet(), -1.0);
}

/* 4 bars of 16 mm and 2 of 20 mm: each group's area taken to six decimals
   of m² first, 4 · π/4 · 0.016² = 0.000804248 -> 0.000804 (8.04 cm²) and
   2 · π/4 · 0.020² = 0.000628319 -> 0.000628 (6.28 cm²), total 14.32 cm².
   The counts and the sheet's place are kept for the next call, also on
   another screen; cancel gives -1. */
TEST_F(BarAreaSheet, AddsUpTheBarGroups)
{
    kwvtest::Push_Script(Type_Count(5, "4") + Type_Count(6, "2") + "snapshot bar_area_sheet.png\n" + CLICK_OK);
    EXPECT_DOUBLE_EQ(Bar_Area_Sheet(), 0.000804 + 0.000628);
    EXPECT_EQ(Last_Call("Define_Prop_Sheet("), "Define_Prop_Sheet(211,75,428,404,1,1,Bew.fl\x84" "che Stabstahl,29,1)");
    std::vector<std::string> texts = Texts();
    EXPECT_TRUE(Drawn(texts, "  8.04 cm²"));
    EXPECT_TRUE(Drawn(texts, "  6.28 cm²"));
    EXPECT_TRUE(Drawn(texts, " 14.32 cm²"));
    for (const char* label : {"\x8C" "  6 =", "\x8C" " 16 =", "\x8C" " 28 =", "\xB2" " ="})
        EXPECT_TRUE(Drawn(texts, label)) << label;
    EXPECT_EQ(Comment_After("Add_Single_Button_to_PS(223,376,0,1,"), "abbrechen");
    EXPECT_EQ(Comment_After("Add_Single_Button_to_PS(390,377,0,2,"), "\x81" "bernehmen");

    /* the next call on a larger screen: the same place, the same counts */
    Open_Screen("1024x768");
    kwvtest::Push_Script(std::string("snapshot bar_area_sheet_kept.png\n") + CLICK_OK);
    EXPECT_DOUBLE_EQ(Bar_Area_Sheet(), 0.000804 + 0.000628);
    EXPECT_EQ(Last_Call("Define_Prop_Sheet("), "Define_Prop_Sheet(211,75,428,404,1,1,Bew.fl\x84" "che Stabstahl,29,1)");
    texts = Texts();
    EXPECT_TRUE(Drawn(texts, " 4"));
    EXPECT_TRUE(Drawn(texts, " 14.32 cm²"));

    Open_Screen("640x480");
    kwvtest::Push_Script(Type_Count(6, "0") + CLICK_CANCEL);
    EXPECT_EQ(Bar_Area_Sheet(), -1.0);
    kwvtest::Push_Script(CLICK_OK);
    EXPECT_DOUBLE_EQ(Bar_Area_Sheet(), 0.000804);      /* the edit of the cancelled sheet stays */
    kwvtest::Push_Script(Type_Count(5, "0") + CLICK_CANCEL);
    EXPECT_EQ(Bar_Area_Sheet(), -1.0);
}

}  // namespace
}  // namespace material_rebar_sheet_test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_carried_test {
namespace {

/* The sheet controls the carried dialogs rely on, driven by a script. */
class CarriedControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_SCREEN", "640x480");
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Register", 120, 1);
        Add_Single_Button_to_PS(400, 360, 1, 200, "OK", nullptr, 0);
    }
    void TearDown() override { kwvtest::Reset(); }
};

/* A tab is a clickable area over the bar: its code comes back and it is
   the selected member; an absent tab cannot be clicked. */
TEST_F(CarriedControls, TabsReturnTheirCodes)
{
    int reg = Add_Register_to_PS(110, 140, 490, 390, 170);
    int first = Add_Member_to_Register(reg, 110, 229, 1, 1000);
    int second = Add_Member_to_Register(reg, 231, 350, 1, 1001);
    Add_Member_to_Register(reg, 490, 490, 0, 1002);
    Set_Selected_Register_Member(first);
    Activate_Prop_Sheet();
    EXPECT_EQ(kwvtest::Selected_Register_Member(), first);
    kwvtest::Push_Script("click 300 160\nclick 490 160\nclick 410 370\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 1001);
    EXPECT_EQ(kwvtest::Selected_Register_Member(), second);
    EXPECT_EQ(Edit_Prop_Sheet(), -1);                    /* the absent tab: only the bar is there */
    EXPECT_EQ(kwvtest::Selected_Register_Member(), second);
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
}

int PASSES = 0;
void Count_Pass(void) { PASSES++; }

/* The call-always function runs on every pass of the sheet editor while
   it is switched on. */
TEST_F(CarriedControls, CallAlwaysFunctionRunsWhileActive)
{
    PASSES = 0;
    Define_Call_Allways_Function(Count_Pass);
    Activate_Call_Allways_Function(1);
    Activate_Prop_Sheet();
    kwvtest::Push_Script("move 150 150\nmove 160 160\nclick 410 370\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
    EXPECT_EQ(PASSES, 3);
    Activate_Call_Allways_Function(0);
    kwvtest::Push_Script("move 150 150\nclick 410 370\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
    EXPECT_EQ(PASSES, 3);
}

/* A float field is edited in place by a scripted edit; its single step
   changes it within the bounds. */
TEST_F(CarriedControls, FloatFieldsAndSingleSteps)
{
    double value = 2.5;
    int field = Add_Float_to_PS(150, 200, 0, "%6.2f", 0, 0, &value);
    Add_SingleStep_to_Float(field, 0.0, 3.0, 1.0);
    Activate_Prop_Sheet();
    /* the field is 6 characters: 150 .. 204; the steps right of it */
    kwvtest::Push_Script("click 160 205\nedit \"1.25\" enter\n"
                         "click 210 202\nclick 210 202\nclick 210 202\n"
                         "click 210 214\nclick 410 370\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
    /* 1.25 typed, up to 2.25 and to the bound 3.0 (twice), down to 2.0 */
    EXPECT_DOUBLE_EQ(value, 2.0);
}

/* In the automatic mode an edited or stepped float field ends the sheet
   editor with the field's code, so that the program can show what follows
   from the new value; a typed value beyond the single step's bounds, or no
   number, is held to them. */
TEST_F(CarriedControls, AutoModeReturnsEditedFloats)
{
    double value = 1.0;
    int field = Add_Float_to_PS(150, 200, 0, "%6.2f", 0, 0, &value);
    Add_SingleStep_to_Float(field, 0.0, 3.0, 1.0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    kwvtest::Push_Script("click 160 205\nedit \"7\" enter\nclick 210 214\n"
                         "click 160 205\nedit \"-2\" enter\nclick 160 205\nedit \"nan\" enter\n"
                         "click 160 205\nedit \"2.5\" esc\nclick 410 370\n");
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
    EXPECT_DOUBLE_EQ(value, 3.0);                      /* 7 held to 3 */
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
    EXPECT_DOUBLE_EQ(value, 2.0);                      /* one step down */
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_EQ(Edit_Prop_Sheet(), -1);                  /* Esc keeps the value */
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
}

/* Texts, lines and float fields given to a sheet before its activation are
   there after it (the activation paints the sheet's background first), and
   go with the sheet: the next sheet of the same depth does not show them. */
TEST_F(CarriedControls, FixedTextsAndLinesStayOnTheirSheet)
{
    auto dark_in = [](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                if ((kwvtest::Pixel(x, y) & 0xFF) < 0x60)
                    n++;
        return n;
    };
    double value = 42.0;
    Draw_Funny_Text_to_PS(150, 160, "Stabanzahl", 0, 2);
    Draw_Funny_Line_to_PS(4, 150, 180, 300, 180);
    Add_Float_to_PS(150, 200, 0, "%3.0f", 0, 0, &value);
    Activate_Prop_Sheet();
    EXPECT_GT(dark_in(150, 150, 220, 162), 20);        /* the text */
    EXPECT_EQ(kwvtest::Pixel(200, 180), 0x808080);     /* the line, etched */
    EXPECT_EQ(kwvtest::Pixel(200, 181), 0xFFFFFF);
    EXPECT_GT(dark_in(150, 200, 180, 217), 5);         /* "42" in the field */
    Undefine_Prop_Sheet();

    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Neu", 120, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(dark_in(150, 150, 220, 162), 0);
    EXPECT_EQ(dark_in(150, 200, 180, 217), 0);
}

TEST_F(CarriedControls, StringListsKeepTheirEntries)
{
    int list_a = 0, list_b = 0;
    Fill_Stringlist_of_PS(&list_a, "eins", 0);
    Fill_Stringlist_of_PS(&list_b, "anders", 0);
    Fill_Stringlist_of_PS(&list_a, "zwei", 3);
    EXPECT_EQ(kwvtest::String_List(&list_a), (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_EQ(kwvtest::String_List(&list_b), std::vector<std::string>{"anders"});
    EXPECT_EQ(kwvtest::Calls().back(), "Fill_Stringlist_of_PS(zwei,3)");
}

TEST_F(CarriedControls, CurrentObjectQueries)
{
    EXPECT_EQ(CurOb_Object_Id(), 0);
    EXPECT_STREQ(CurOb_Filername(), "");
    EXPECT_STREQ(CurOb_Versionstring(), "");
    kwvtest::CurrentObject o;
    o.id = 17;
    o.filer = "Pos 1";
    o.basic = "EC3";
    o.suffix = "_01";
    o.program = "Y7";
    o.program_text = "Stahlbau";
    o.version = "2025";
    kwvtest::Set_Current_Object(o);
    EXPECT_EQ(CurOb_Object_Id(), 17);
    EXPECT_STREQ(CurOb_Filername(), "Pos 1");
    EXPECT_STREQ(CurOb_Basicname(), "EC3");
    EXPECT_STREQ(CurOb_Suffixname(), "_01");
    EXPECT_STREQ(CurOb_Programname(), "Y7");
    EXPECT_STREQ(CurOb_Programstring(), "Stahlbau");
    EXPECT_STREQ(CurOb_Versionstring(), "2025");
    kwvtest::Reset();
    EXPECT_EQ(CurOb_Object_Id(), 0);
    EXPECT_STREQ(CurOb_Programname(), "");
}

}  // namespace
}  // namespace platform_carried_test

#include "formkit/formelem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formkit/dialog_fixture.h"
#include "formkit/form_internal.h"
#include "formkit/hover.h"
#include "formkit/sketch.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"

namespace formkit_formelem_test {
namespace {

namespace {

/* A sheet with one view as the form context. */
class FormElements : public ScriptedDialog {
protected:
    int view = -1;
    void SetUp() override
    {
        ScriptedDialog::SetUp();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Formular", 120, 1);
        view = Create_View_Area(110, 140, 690, 590, 0, 0);
        ASSERT_GE(view, 0);
        Set_Form_Context(view);
        Set_Sketch_Transform(0, 0, 0, 1);
        Set_Sketch_Draw_Mode(1);
    }
    void TearDown() override
    {
        Free_View_Area(view);
        Release_Form_Lists(view);
        Undefine_Prop_Sheet();
        ScriptedDialog::TearDown();
    }
    int Count_Items(int kind)
    {
        int n = 0;
        for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            if (it->kind == kind)
                n++;
        return n;
    }
    const ViewItem* Last_Item()
    {
        return Get_View_Area(view)->last;
    }
};

}

/* Only what the window shows counts: the text after the colour word of
   a C code, the text of a B code, nothing of other codes, never the letter
   after the closing escape. */
TEST_F(FormElements, MarkupTextWidth)
{
    int w_abc = Measure_Text_Width("abc", 3), w_de = Measure_Text_Width("de", 2), w_x = Measure_Text_Width("x", 1);
    struct Case {
        const char* text;
        int width;
    };
    const Case CASES[] = {
        {"abc", w_abc},
        {"abc\xCE" "Bde\xCEr", w_abc + w_de},
        {"abc\xCE" "c5 de\xCErx", w_abc + w_de + w_x},
        {"abc\xCE" "Hde\xCErx", w_abc + w_x},
        {"abc\xCE" "C12\xCEr", w_abc},                      /* a colour word and no text */
        {"\xCE" "bde\xCE", w_de},                           /* the closing escape ends it */
        {"", 0},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Get_Markup_Text_Width(c.text), c.width) << c.text;
}

TEST_F(FormElements, CaptionWidths)
{
    EXPECT_EQ(Add_Caption(10, 20, "", nullptr), 0);
    Set_Form_Font(FORM_FONT | FONT_STYLE_BOLD);
    EXPECT_EQ(Add_Caption(10, 20, "", nullptr), 2);
    Set_Form_Font(FORM_FONT);
    int w = Get_Text_Width_In_Font("Breite", FORM_FONT);
    EXPECT_EQ(Add_Caption(10, 20, "Breite", nullptr), w + 3);
    EXPECT_EQ(Add_Shadow_Caption(10, 40, "Breite", nullptr), w + 5);
    EXPECT_EQ(Add_Shadow_Caption(10, 40, "", nullptr), 2);
    int disabled = 0;
    Add_Caption(10, 60, "grau", &disabled);
    EXPECT_EQ(Last_Item()->colour, Form_Disabled_Colour());
    /* aligned: right edge at x, the middle line at y */
    Add_Caption_Aligned(200, 100, "rechts", 4, 1, nullptr);
    EXPECT_EQ(Last_Item()->x, 200 - Get_Label_Width("rechts", FORM_FONT));
    EXPECT_EQ(Last_Item()->y, 105);
    /* without a view nothing is added */
    Set_Form_Context(-1);
    EXPECT_EQ(Add_Caption(10, 20, "x", nullptr), 0);
    EXPECT_EQ(Add_Number_Field(10, 20, nullptr, 8, 2, nullptr), 0);
}

TEST_F(FormElements, IndexedCaption)
{
    int wt = Get_Text_Width_In_Font("f", FORM_FONT);
    int wi = Get_Text_Width_In_Font("ck", FORM_SMALL_FONT);
    EXPECT_EQ(Add_Indexed_Caption(10, 30, "f", "ck", nullptr), wt + 3 + wi + 4);
    const ViewItem* index = Last_Item();
    EXPECT_EQ(index->x, 10 + wt + 3 + 1);
    EXPECT_EQ(index->y, 31);                                /* one pixel lower */
    EXPECT_EQ(Add_Indexed_Caption(10, 60, "f", "", nullptr), wt + 3 + 1);
}

TEST_F(FormElements, NumberFieldsInThreeStates)
{
    double v = 1.5;
    int editable = 1, read_only = -1, disabled = 0;
    EXPECT_EQ(Add_Number_Field(10, 30, &v, 8, 2, &editable), 8 * 8 + 15);
    const ViewItem* f = Last_Item();
    EXPECT_EQ(f->kind, VIEW_FLOAT);
    EXPECT_STREQ(f->text, "%8.2f");
    EXPECT_EQ(f->x, 17);
    EXPECT_NE(*f->enabled, 0);
    EXPECT_EQ(FORM.last_x0, 10);
    EXPECT_EQ(FORM.last_x1, 10 + 79);
    EXPECT_EQ(FORM.last_active, 1);
    int fill = Get_Form_Fill_Colour();
    Add_Number_Field(10, 60, &v, 8, 2, &read_only);
    EXPECT_EQ(*Last_Item()->enabled, 0);
    /* a read-only field leaves the shade as fill colour; a check row gives
       the fill colour back */
    EXPECT_EQ(Get_Form_Fill_Colour(), Form_Read_Only_Shade());
    int checked = 0;
    Add_Check_Row(10, 90, "Haken", &checked, &editable);
    EXPECT_EQ(Get_Form_Fill_Colour(), Form_Read_Only_Shade());
    Set_Form_Fill_Colour(fill);
    Add_Number_Field(10, 120, &v, 8, 2, &disabled);
    EXPECT_EQ(Last_Item()->colour, Form_Disabled_Colour());
    EXPECT_EQ(Add_Number_Field(10, 150, &v, 0, 2, &editable), 0);
}

/* The limits act in the shown units, at the shown decimals: 12.004 is
   not above 12.00, but is set to it; 12.5 is, with the notice. */
TEST_F(FormElements, LimitedNumberField)
{
    double v = 12.004;
    Add_Limited_Number_Field(10, 30, &v, 1.0, 8, 2, 0.0, 12.0, "Höhe", nullptr);
    EXPECT_DOUBLE_EQ(v, 12.0);
    EXPECT_TRUE(kwvtest::Messages().empty());
    v = 12.5;
    kwvtest::Push_Script("answer yes\n");
    Add_Limited_Number_Field(10, 30, &v, 1.0, 8, 2, 0.0, 12.0, "Höhe", nullptr);
    EXPECT_DOUBLE_EQ(v, 12.0);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines,
              std::vector<std::string>{"HINWEIS: H\x94he darf den Wert 12.00 nicht \x81" "berschreiten."});
    v = -1.0;
    kwvtest::Push_Script("answer yes\n");
    Add_Limited_Number_Field(10, 30, &v, 1.0, 8, 1, 0.5, 12.0, "Breite", nullptr);
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_EQ(kwvtest::Messages().back().lines,
              std::vector<std::string>{"HINWEIS: Breite darf den Wert 0.5 nicht unterschreiten."});
    v = 20.0;
    Add_Limited_Number_Field(10, 30, &v, 1.0, 8, 1, 0.5, 12.0, nullptr, nullptr);   /* no name: silent */
    EXPECT_DOUBLE_EQ(v, 12.0);
    EXPECT_EQ(kwvtest::Messages().size(), 2u);
}

TEST_F(FormElements, PickLists)
{
    const char texts[3][8] = {"kurz", "l\x84nger", "mittel"};
    int selected = 1, read_only = -1;
    int m = 0;
    for (const char* t : {"kurz", "l\x84nger", "mittel"})
        m = std::max(m, Get_Label_Width(t, FORM_FONT));
    EXPECT_EQ(Get_List_Width(&texts[0][0], 8, 3, FORM_FONT), 8 * (m / 8) + 33);
    EXPECT_EQ(Get_List_Width(nullptr, 8, 0, FORM_FONT), 33);
    EXPECT_EQ(Add_Pick_List(10, 30, &texts[0][0], nullptr, 8, 3, &selected, &read_only), 8 * (m / 8) + 33);
    const ViewItem* list = Last_Item();
    EXPECT_EQ(list->kind, VIEW_LIST);
    EXPECT_EQ(list->entries[2].text, texts[2]);
    EXPECT_EQ(Get_Form_Fill_Colour(), Form_Read_Only_Shade());
    EXPECT_EQ(Add_Pick_List(10, 30, &texts[0][0], nullptr, 1, 3, &selected, nullptr), 0);
}

TEST_F(FormElements, TextFieldsPadTheirBuffer)
{
    char buffer[16] = "abc";
    Add_Padded_Text_Field(10, 30, buffer, 6, nullptr);
    EXPECT_STREQ(buffer, "abc   ");
    char longer[16] = "abcdefgh";
    EXPECT_EQ(Add_Text_Field_Max(10, 60, longer, 4, 5, nullptr), 5 * 8 + 19);
    EXPECT_STREQ(longer, "abcde");
    char empty[4] = "";
    EXPECT_EQ(Add_Text_Field(10, 90, empty, 0, nullptr), 13);
}

/* Outside a dialog the level is 0: a field is scaled once, the int field
   shows its working value and writes it back. */
TEST_F(FormElements, ScaledAndIntFields)
{
    static double v = 2.0;
    Add_Scaled_Number_Field(10, 30, &v, 1000.0, 8, 1, nullptr);
    Add_Scaled_Number_Field(10, 30, &v, 1000.0, 8, 1, nullptr);
    EXPECT_DOUBLE_EQ(v, 2000.0);
    static int n = 4;
    double* working = Register_Int_Field(&n);
    ASSERT_NE(working, nullptr);
    *working = 6.5;
    Add_Int_Field(10, 60, &n, 4, nullptr);
    EXPECT_EQ(n, 7);                                        /* written back at once, rounded */
    EXPECT_EQ(Last_Item()->dvalue, working);
    EXPECT_STREQ(Last_Item()->text, "%4.0f");
    static int b = 50;
    Add_Bounded_Int_Field(10, 90, &b, 4, 0, 10, nullptr);
    EXPECT_DOUBLE_EQ(*Last_Item()->dvalue, 10.0);
    static double density = 3000.0;
    EXPECT_EQ(Add_Density_Field(10, 120, &density, nullptr), 79);
    Clamp_Limited_Field(&density);
    EXPECT_DOUBLE_EQ(density, 2200.0);
}

/* Tooltips: three lines make a box 12 x 3 + 6 high; a line of 150
   characters goes on in a second line of 51; a disabled element gets none. */
TEST_F(FormElements, Tooltips)
{
    int dx = 0, dy = 0;
    int area = Add_Escape_Area_to_PS(110, 140, 690, 590, 0, 2000);
    Register_Hover_View(area, view, 110, 140, 690, 590, &dx, &dy);
    Set_Form_Context(view);
    double v = 1.0;
    Add_Number_Field(10, 30, &v, 8, 2, nullptr);
    Set_Element_Tooltip("eins\nzwei\ndrei", 0, 0);
    ASSERT_EQ(Tooltip_Count(), 1);
    EXPECT_EQ(Get_Tooltip(0)->height, 42);
    EXPECT_EQ(Get_Tooltip(0)->lines, 3);
    Set_Element_Tooltip(std::string(150, 't').c_str(), 1, 3);
    const Tooltip* t = Get_Tooltip(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->lines, 2);
    EXPECT_EQ(std::string(t->line[0]).size(), 99u);
    EXPECT_EQ(std::string(t->line[1]).size(), 51u);
    std::string six = "1\n2\n3\n4\n5\n6";
    Set_Element_Tooltip(six.c_str(), 1, 0);
    EXPECT_EQ(Get_Tooltip(2)->lines, 5);
    int off = 0;
    Add_Number_Field(10, 60, &v, 8, 2, &off);
    Set_Element_Tooltip("nie", 0, 0);
    EXPECT_EQ(Tooltip_Count(), 3);
    for (int i = 3; i < 120; i++) {
        Add_Number_Field(10, 90, &v, 8, 2, nullptr);
        Set_Element_Tooltip("x", 0, 0);
    }
    EXPECT_EQ(Tooltip_Count(), MAX_TOOLTIPS);               /* the full registry takes no more */

    /* the hover function shows the first tooltip under the mouse and puts
       the screen back when the mouse leaves */
    Set_Form_Context(view);
    Add_Number_Field(10, 100, &v, 8, 2, nullptr);
    Set_Element_Tooltip("Hilfe zum Feld", 1, 0);
    Activate_Prop_Sheet();
    /* the field's box 10 .. 89 x 87 .. 105: the tip below it from the
       middle 50 to the right, its top at 105 + 5, on the screen + (110, 140) */
    int before = kwvtest::Pixel(161, 252);
    M_XPOS = 110 + 40;
    M_YPOS = 140 + 95;
    Draw_Hover_Feedback();
    kwvtest::Save_Screen_PNG("form_tooltip.png");
    EXPECT_EQ(kwvtest::Pixel(160, 252), 0x404040);          /* the frame */
    EXPECT_EQ(kwvtest::Pixel(161, 252), 0xFFFFFF);
    M_XPOS = 5;
    M_YPOS = 5;
    Draw_Hover_Feedback();
    EXPECT_EQ(kwvtest::Pixel(161, 252), before);
    Unregister_Hover_View();
    Set_Form_Context(view);
    Add_Number_Field(10, 100, &v, 8, 2, nullptr);
    Set_Element_Tooltip("ohne Hover", 1, 0);
    EXPECT_EQ(Tooltip_Count(), 0);
}

/* Twenty hover views at most: the twenty-first is refused and is not
   unregistered for another one, so the hook stays on until the last
   registered view goes. */
TEST_F(FormElements, HoverViewsAreBounded)
{
    int dx = 0, dy = 0;
    for (int i = 0; i < MAX_HOVER_VIEWS; i++)
        ASSERT_EQ(Register_Hover_View(0, 100 + i, 0, 0, 10, 10, &dx, &dy), 1);
    EXPECT_EQ(Register_Hover_View(0, 200, 0, 0, 10, 10, &dx, &dy), 0);
    EXPECT_EQ(Find_Hover_View(200), nullptr);
    EXPECT_NE(Find_Hover_View(100 + MAX_HOVER_VIEWS - 1), nullptr);
    for (int i = 0; i < MAX_HOVER_VIEWS - 1; i++)
        Unregister_Hover_View();
    EXPECT_EQ(Hover_Active(), 1);
    Unregister_Hover_View();
    EXPECT_EQ(Hover_Active(), 0);
}

/* ---- Sketches ---- */

TEST_F(FormElements, SketchTransform)
{
    double x = 12.5, y = -3.0;
    Sketch_To_View(&x, &y);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, -3.0);
    Set_Sketch_Transform(4.0, -7.0, 0.6, 2.5);
    x = 12.5;
    y = -3.0;
    Sketch_To_View(&x, &y);
    double c = std::cos(0.6), s = std::sin(0.6);
    EXPECT_NEAR(x, (2.5 * 12.5 - 4.0) * c + (2.5 * -3.0 + 7.0) * s, 1e-12);
    EXPECT_NEAR(y, (2.5 * -3.0 + 7.0) * c - (2.5 * 12.5 - 4.0) * s, 1e-12);
    View_To_Sketch(&x, &y);
    EXPECT_NEAR(x, 12.5, 1e-12);
    EXPECT_NEAR(y, -3.0, 1e-12);
    EXPECT_NEAR(Sketch_Distance(0, 0, 3, 4), 12.5, 1e-12);
}

TEST_F(FormElements, SketchArcsCirclesAndModes)
{
    Sketch_Arc(100, 100, 50, 0.0, M_PI / 2);
    EXPECT_EQ(Count_Items(VIEW_LINE), 17);                  /* 18 points, 0 .. 85 degrees */
    const ViewItem* last = Last_Item();
    EXPECT_EQ(last->x2, (int)std::lround(100 + 50 * std::cos(85 * M_PI / 180)));
    Sketch_Arc(100, 100, 50, 1.0, 1.0);
    EXPECT_EQ(Count_Items(VIEW_LINE), 17);
    Sketch_Circle(100, 100, 20);
    EXPECT_EQ(Count_Items(VIEW_LINE), 17 + 72);
    Set_Sketch_Draw_Mode(0);
    Sketch_Line(0, 0, 10, 10);
    Sketch_Rectangle(0, 0, 10, 10);
    Sketch_Circle(50, 50, 5);
    double px[3] = {0, 10, 0}, py[3] = {0, 0, 10};
    Sketch_Polygon(3, px, py);
    EXPECT_EQ(Count_Items(VIEW_LINE), 17 + 72);
    Sketch_Fill_Box(0, 0, 10, 10);
    EXPECT_EQ(Count_Items(VIEW_FRAME), 1);
    Sketch_Dimension_Bracket(2, 10, 10, 110, 10, 8);
    EXPECT_EQ(Count_Items(VIEW_LINE), 17 + 72 + 3);         /* brackets in any mode */
    Set_Sketch_Draw_Mode(1);
    Sketch_Polygon(3, px, py);
    EXPECT_EQ(Count_Items(VIEW_LINE), 17 + 72 + 3 + 3);
}

TEST_F(FormElements, SketchBracketAndDisc)
{
    Set_Sketch_Transform(0, 0, 0, 2.0);
    Sketch_Dimension_Bracket(2, 10, 10, 60, 10, 8);
    /* the line 5 pixels longer at both ends, ticks 5 up and 8 down */
    const ViewItem* items[3];
    int n = 0;
    for (const ViewItem* it = Get_View_Area(view)->first; it && n < 3; it = it->next)
        items[n++] = it;
    ASSERT_EQ(n, 3);
    EXPECT_EQ(items[0]->x, 20 - 5);
    EXPECT_EQ(items[0]->x2, 120 + 5);
    EXPECT_EQ(items[1]->y, 20 - 5);
    EXPECT_EQ(items[1]->y2, 20 + 8);
    Set_Sketch_Transform(0, 0, 0, 1.0);
    int frames = Count_Items(VIEW_FRAME);
    Sketch_Disc(100, 100, 5);                               /* pi/32 steps up to a quarter turn */
    EXPECT_EQ(Count_Items(VIEW_FRAME) - frames, 16);
    double px[4] = {10, 60, 60, 10}, py[4] = {10, 10, 40, 40};
    Sketch_Fill_Polygon(4, px, py);
    EXPECT_EQ(Count_Items(VIEW_CUSTOM_AREA), 1);
}

}  // namespace
}  // namespace formkit_formelem_test

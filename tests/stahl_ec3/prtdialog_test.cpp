#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/prtdialog.h"

namespace stahl_ec3_prtdialog_test {
namespace {

struct WrapCase {
    const char* name;
    std::string in, out;
    int lines;
};

static const WrapCase WRAPS[] = {
    /* 150 characters, the last blank before position 110 at 100 */
    {"broken at the blank", std::string(100, 'a') + " " + std::string(49, 'b') + "\n",
     std::string(100, 'a') + "\n" + std::string(49, 'b') + "\n", 2},
    /* 110 characters fit */
    {"exactly 110", std::string(50, 'a') + " " + std::string(59, 'b') + "\n",
     std::string(50, 'a') + " " + std::string(59, 'b') + "\n", 1},
    /* the blank at index 109 still counts, one at 110 does not */
    {"blank at 109", std::string(109, 'a') + " " + std::string(20, 'b') + "\n",
     std::string(109, 'a') + "\n" + std::string(20, 'b') + "\n", 2},
    {"blank at 110", std::string(110, 'a') + " " + std::string(20, 'b') + "\n",
     std::string(110, 'a') + " " + std::string(20, 'b') + "\n", 1},
    /* the rest is examined again */
    {"three lines", std::string(100, 'a') + " " + std::string(100, 'b') + " " + std::string(20, 'c') + "\n",
     std::string(100, 'a') + "\n" + std::string(100, 'b') + "\n" + std::string(20, 'c') + "\n", 3},
    /* no blank: stays long, the next line is still wrapped */
    {"unbreakable", std::string(120, 'x') + "\n" + std::string(100, 'a') + " " + std::string(20, 'b') + "\n",
     std::string(120, 'x') + "\n" + std::string(100, 'a') + "\n" + std::string(20, 'b') + "\n", 3},
    {"empty lines count", "a\n\nb\n", "a\n\nb\n", 3},
};

TEST(Remarks, WrappedAt110AndCounted)
{
    for (const WrapCase& c : WRAPS) {
        std::string text = c.in;
        EXPECT_EQ(Wrap_Remarks(&text[0]), c.lines) << c.name;
        EXPECT_EQ(text, c.out) << c.name;
    }
    EXPECT_EQ(Wrap_Remarks(nullptr), 0);
}

TEST(DetailedLoad, PageFormAndBack)
{
    struct Case {
        int field, option;
        double number;
    };
    static const Case CASES[] = {{-3, 2, 3.0}, {1, 1, 1.0}, {0, 0, 1.0}, {-12, 2, 12.0}};
    for (const Case& c : CASES) {
        int option = -1;
        double number = 0.0;
        Detailed_Load_To_Page(c.field, &option, &number);
        EXPECT_EQ(option, c.option) << c.field;
        EXPECT_EQ(number, c.number) << c.field;
        EXPECT_EQ(Detailed_Load_From_Page(option, number), c.field);
    }
    int option = 0;
    double number = 5.0;                 /* a number of the page is kept */
    Detailed_Load_To_Page(1, &option, &number);
    EXPECT_EQ(number, 5.0);
}

TEST(Tolerance, ClampedToTenPercent)
{
    double values[][2] = {{-1.0, 0.0}, {4.5, 4.5}, {12.0, 10.0}};
    for (auto& v : values) {
        double x = v[0];
        Clamp_Tolerance(&x);
        EXPECT_EQ(x, v[1]);
    }
}

namespace {

/* The dialog on a 1280 x 1024 screen: 370 x 585 around the centre. */
const int X1 = 640 - 185, Y1 = 512 - 292, X2 = 640 + 184, Y2 = 512 + 292;
const int VIEW_X = X1 + 10, VIEW_Y = Y1 + 42;

std::string Click_View(int x, int y)
{
    return "click " + std::to_string(VIEW_X + x) + " " + std::to_string(VIEW_Y + y) + "\n";
}

const std::string CANCEL = "click " + std::to_string(X1 + 20) + " " + std::to_string(Y2 - 20) + "\n";
const std::string OK = "click " + std::to_string(X2 - 30) + " " + std::to_string(Y2 - 20) + "\n";

class Dialog : public ::testing::Test {
protected:
    PrintControl pc;
    void SetUp() override
    {
        ASSERT_EQ(Fresh_Headless_Sheets(), 0);
        Init_UI_Colours();
        memset(&pc, 0, sizeof pc);
        PrintControl_Defaults(&pc);
    }
    void TearDown() override
    {
        PrintControl_Defaults(&pc);
        kwvtest::Reset();
    }
};

}

/* The items edit the record: cancel closes like OK and keeps the change. */
TEST_F(Dialog, CancelKeepsTheChanges)
{
    ASSERT_EQ(pc.graphic, 1);
    pc.detailed_load = -3;
    kwvtest::Push_Script(Click_View(60, 66) + Click_View(60, 271) + CANCEL);
    EXPECT_EQ(Edit_Print_Control(&pc), 0);
    EXPECT_EQ(pc.graphic, 0);
    EXPECT_EQ(pc.detail, DETAIL_MINIMAL);
    EXPECT_EQ(pc.detailed_load, -3);         /* the page form went back unchanged */
}

/* An editor confirmed with a text that shows nothing (blanks and line ends
   only, the box's own last "\n" among them) gives no remarks. */
TEST_F(Dialog, TextShowingNothingIsDropped)
{
    pc.remarks = Strdup_Tracked(__FILE__, __LINE__, "null", " \n\n");
    kwvtest::Push_Script(Click_View(60, 44) + "click 920 380\n" + OK);
    Edit_Print_Control(&pc);
    EXPECT_EQ(pc.remarks, nullptr);
}

/* The remarks' line count beside "Vorbemerkungen": "1 Zeile", else
   "Zeilen". */
TEST_F(Dialog, RemarksLineCountIsWordedByItsNumber)
{
    struct Case { const char* remarks; const char* shown; };
    const Case CASES[] = {
        {nullptr, "(0 Zeilen)"}, {"eine Zeile\n", "(1 Zeile)"}, {"zwei\nZeilen\n", "(2 Zeilen)"},
        {"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n", "(11 Zeilen)"},
    };
    for (const Case& c : CASES) {
        pc.remarks = c.remarks ? Strdup_Tracked(__FILE__, __LINE__, "null", c.remarks) : nullptr;
        Normalise_PrintControl(&pc);
        const int view = Create_View_Area(VIEW_X, VIEW_Y, X2 - 10, Y2 - 45, 0, 0);
        ASSERT_GE(view, 0);
        Draw_Print_Control_Page(&pc, view);
        const char* shown = nullptr;
        for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            if (it->kind == VIEW_CAPTION && it->x == 175 && it->y == 47)
                shown = it->text;
        EXPECT_STREQ(shown, c.shown);
        Free_View_Area(view);
        if (pc.remarks)
            Free_Tracked(__FILE__, __LINE__, "null", pc.remarks);
        pc.remarks = nullptr;
    }
}

}  // namespace
}  // namespace stahl_ec3_prtdialog_test

/*
 * Tests row tables, which keep copies of fixed-size records and draw them into a view with fields,
 * frames and action pictures. The usual path is Append, then Rebuild, which draws each record
 * through the Draw_Row callback, then Click, which sets the mouse globals and hands the press to
 * the table. The handler answers 0 for a press beside the table, 2 when a row was added or removed
 * and 1 for the other presses tested here, edits and sorting included. Tables and views are global
 * slots, so the fixture empties both before and after each test.
 */
#include "formkit/rowtable.h"
#include "formkit/views.h"

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formkit_rowtable_test {
namespace {

/* A load row as the load table has it: a name and values. */
struct Row {
    char name[41];
    // Draw_Row shows this field and the column tests reach it through offsetof, so Row has to stay
    // a plain struct that can be copied as bytes.
    double value;
    double other;
};

// The view items get the address of this flag, so it must live as long as they do.
static int ENABLED = 1;

// Called by the table for each row, with data pointing at the table's own copy. The view item gets
// the address of r->value, so an edit writes straight into the row, and the item must not outlive
// it.
static void Draw_Row(int mode, int view, int x, int y, void* data)
{
    (void)mode;
    Row* r = (Row*)data;
    Add_Float_to_View(view, x + 100, y + 14, &r->value, "%8.2f", 0, BLACK_CI, &ENABLED);
}

// For tables whose rows need no fields: it keeps the 10000-row test to frames and pictures and
// suits the 8-byte rows, which are too small for a Row.
static void No_Items(int, int, int, int, void*) {}

class RowTables : public ::testing::Test {
protected:
    int view = -1, table = -1;
    // Screen position of the view's content origin, which Click adds to its coordinates.
    int ox = 0, oy = 0;
    // Row n, counted from 0, starts at Y + n * H and runs from X0 to X1: the second row begins at
    // 30 + 20 = 50.
    static const int Y = 30, X0 = 10, X1 = 500, H = 20;

    void SetUp() override
    {
        // Freeing all slots makes the table created below number 0, which FiftySixthTableFails
        // relies on.
        for (int i = 0; i < MAX_ROW_TABLES; i++)
            Free_Row_Table(i);
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
        view = Create_View_Area(0, 0, 700, 500, 0, 1);
        table = Create_Row_Table(view, Y, X0, X1, H, sizeof(Row), Draw_Row);
        Get_View_Screen_Origin(view, &ox, &oy);
    }
    void TearDown() override
    {
        for (int i = 0; i < MAX_ROW_TABLES; i++)
            Free_Row_Table(i);
        Free_All_View_Areas();
        kwvtest::Reset();
    }
    void Rebuild()
    {
        // The order matters: drawing adds items, so without the clearing a second build would
        // double them, and the layout has to see the finished list.
        Clear_View_Area(view);
        Draw_Row_Table(table);
        Layout_View_Area(view);
    }
    /* A press at content (x, y), handed over as the sheet editor does. */
    int Click(int x, int y)
    {
        M_XPOS = ox + x;
        M_YPOS = oy + y;
        M_LEFT = 1;
        return Handle_Row_Table_Events(table);
    }
    void Append(double value)
    {
        // The record is a local that ends with this call; the table keeps its own copy of it.
        Row r = {};
        r.value = value;
        Append_Table_Row(table, &r);
    }
    std::vector<double> Values()
    {
        std::vector<double> v;
        // Next_Table_Row gets no position, so the table itself remembers it; two walks over one
        // table cannot be nested.
        for (Row* r = (Row*)First_Table_Row(table); r; r = (Row*)Next_Table_Row(table))
            v.push_back(r->value);
        return v;
    }
    int Button_Areas_Aimed_At(const int* target)
    {
        // Button areas are told apart by the variable they write to: each action has its own field
        // in ROW_TABLES, which the tests pass as target.
        int n = 0;
        for (const ViewItem* it = VIEW_AREAS[view].first; it; it = it->next)
            if (it->kind == VIEW_BUTTON_AREA && it->target == target)
                n++;
        return n;
    }
};

TEST_F(RowTables, AppendLineAddsACopyOfTheTemplate)
{
    Set_Row_Table_Action(table, ROW_ACTION_APPEND, 5, 2);
    Row tpl = {};
    tpl.value = 42.5;
    Set_Table_Template_Row(table, &tpl);
    Rebuild();
    /* the append picture lies at (X0 + 5, Y + 2) .. (+35, +16) with no rows */
    EXPECT_EQ(Click(X0 + 5 + 10, Y + 2 + 8), 2);
    EXPECT_EQ(Count_Table_Rows(table), 1);
    EXPECT_EQ(Values(), std::vector<double>({42.5}));
}

TEST_F(RowTables, AppendWithoutATemplateIsIgnored)
{
    Set_Row_Table_Action(table, ROW_ACTION_APPEND, 5, 2);
    Rebuild();
    // The picture is there and takes the press, hence 1, but without a template there is nothing
    // to copy.
    EXPECT_EQ(Click(X0 + 5 + 10, Y + 2 + 8), 1);
    EXPECT_EQ(Count_Table_Rows(table), 0);
    EXPECT_EQ(First_Table_Row(table), nullptr);
}

TEST_F(RowTables, DeletingTheOnlyRowEmptiesTheTable)
{
    Set_Row_Table_Action(table, ROW_ACTION_DELETE, 4, 2);
    Append(1.0);
    Rebuild();
    EXPECT_EQ(Click(X0 + 4 + 7, Y + 2 + 8), 2);
    EXPECT_EQ(Count_Table_Rows(table), 0);
    // Both ends of the list must be null; a stale last would make the next append link to a freed
    // row.
    EXPECT_EQ(ROW_TABLES[table].first, nullptr);
    EXPECT_EQ(ROW_TABLES[table].last, nullptr);
    EXPECT_EQ(First_Table_Row(table), nullptr);
}

TEST_F(RowTables, DuplicatingTheLastRowMakesTheCopyLast)
{
    Set_Row_Table_Action(table, ROW_ACTION_DUPLICATE, 30, 2);
    Append(1.0);
    Append(2.0);
    Rebuild();
    void* second = ROW_TABLES[table].last->data;
    // The press is at y = 30 + 20 + 2 + 8 = 60, inside the second row, which runs from 50 to 70.
    EXPECT_EQ(Click(X0 + 30 + 9, Y + H + 2 + 8), 2);
    EXPECT_EQ(Values(), std::vector<double>({1.0, 2.0, 2.0}));
    EXPECT_NE(ROW_TABLES[table].last->data, second);
    // The original keeps its block and its place; the copy is a new block linked behind it.
    EXPECT_EQ(ROW_TABLES[table].last->prev->data, second);
}

TEST_F(RowTables, AtTheMaximumNeitherAppendNorDuplicateIsOffered)
{
    Free_Row_Table(table);
    table = Create_Row_Table(view, Y, X0, X1, H, sizeof(Row), No_Items);
    Set_Row_Table_Action(table, ROW_ACTION_DUPLICATE, 30, 2);
    Set_Row_Table_Action(table, ROW_ACTION_APPEND, 5, 2);
    Set_Row_Table_Max_Rows(table, 10000);
    Row r = {};
    // One row short of the maximum, so that both actions are still offered in the first check.
    for (int i = 0; i < 9999; i++)
        Append_Table_Row(table, &r);
    Rebuild();
    EXPECT_EQ(Button_Areas_Aimed_At(&ROW_TABLES[table].append_clicked), 1);
    // Append has one button for the whole table, duplicate one in each row.
    EXPECT_EQ(Button_Areas_Aimed_At(&ROW_TABLES[table].row_to_duplicate), 9999);
    Append_Table_Row(table, &r);
    Rebuild();
    EXPECT_EQ(Button_Areas_Aimed_At(&ROW_TABLES[table].append_clicked), 0);
    EXPECT_EQ(Button_Areas_Aimed_At(&ROW_TABLES[table].row_to_duplicate), 0);
    /* the greyed picture stays: one memory bitmap per row */
    int pictures = 0;
    for (const ViewItem* it = VIEW_AREAS[view].first; it; it = it->next)
        pictures += it->kind == VIEW_MEMORY_BITMAP;
    // Exactly one per row also shows that the append line leaves no greyed picture behind.
    EXPECT_EQ(pictures, 10000);
}

TEST_F(RowTables, FirstRowFrameStartsSixPixelsHigher)
{
    Append(1.0);
    Append(2.0);
    Rebuild();
    std::vector<int> tops;
    for (const ViewItem* it = VIEW_AREAS[view].first; it; it = it->next)
        if (it->kind == VIEW_FRAME)
            tops.push_back(it->y);
    // The tops are 30 - 6 = 24 and 30 + 20 = 50: only the first frame is raised.
    EXPECT_EQ(tops, std::vector<int>({Y - 6, Y + H}));
}

TEST_F(RowTables, IterationEndsAndStaysEnded)
{
    Append(1.0);
    EXPECT_NE(First_Table_Row(table), nullptr);
    EXPECT_EQ(Next_Table_Row(table), nullptr);
    EXPECT_EQ(Next_Table_Row(table), nullptr);
    // No table stands under -1 or 55, and the calls answer as for an empty one.
    EXPECT_EQ(Count_Table_Rows(-1), 0);
    EXPECT_EQ(First_Table_Row(55), nullptr);
}

TEST_F(RowTables, ClickOnTheTableThatHitsNothingReturnsOne)
{
    Append(1.0);
    Rebuild();
    EXPECT_EQ(Click(X1 - 5, Y + 5), 1);
    EXPECT_EQ(Click(X1 + 50, Y + 5), 0);      /* beside the table */
}

TEST_F(RowTables, CursorDownEditsTheSameFieldOneRowLower)
{
    for (int i = 1; i <= 5; i++)
        Append(i);
    Rebuild();
    /* field of row 3 (from 1): anchor (X0 + 100, Y + 2 * H + 14) */
    kwvtest::Push_Script("edit \"7\" down\nedit \"8\" esc\n");
    EXPECT_EQ(Click(X0 + 110, Y + 2 * H + 10), 1);
    // Leaving with the cursor key keeps the 7 in row three; esc drops the 8, so row four is still
    // 4.
    EXPECT_EQ(Values(), std::vector<double>({1, 2, 7, 4, 5}));
    std::vector<std::string> edits;
    // rfind with start 0 can match at the beginning only, so this tests for the prefix.
    for (const std::string& c : kwvtest::Calls())
        if (c.rfind("Short_Edit_Float(", 0) == 0)
            edits.push_back(c);
    ASSERT_EQ(edits.size(), 2u);
    /* the second editor opens one row height lower */
    int x1, y1, x2, y2;
    ASSERT_EQ(sscanf(edits[0].c_str(), "Short_Edit_Float(%d,%d", &x1, &y1), 2);
    ASSERT_EQ(sscanf(edits[1].c_str(), "Short_Edit_Float(%d,%d", &x2, &y2), 2);
    EXPECT_EQ(x2, x1);
    EXPECT_EQ(y2, y1 + H);
}

TEST_F(RowTables, SortAndFillAColumn)
{
    // A column is given the byte offset of its value in the row and is numbered from 1 in the
    // calls below; the null format selects the default checked next.
    Add_Table_Column(table, 110, 10, 0, COLUMN_SORTABLE | COLUMN_FILLABLE, nullptr, (int)offsetof(Row, value));
    EXPECT_STREQ(ROW_TABLES[table].first_column->format, "%14.8f");
    Append(3);
    Append(1);
    Append(2);
    Sort_Table_Column(table, 1, 0);
    EXPECT_EQ(Values(), std::vector<double>({1, 2, 3}));
    // The last argument turns the order round: 0 sorts ascending, 1 descending.
    Sort_Table_Column(table, 1, 1);
    EXPECT_EQ(Values(), std::vector<double>({3, 2, 1}));
    Clear_Table_Rows(table);
    for (int i = 0; i < 5; i++)
        Append(0);
    // Rows 2 to 4, counted from 1, get 10, 15 and 20; rows 1 and 5 lie outside the range and keep
    // their 0.
    Fill_Table_Column(table, 1, 0, 2, 4, 10, 5);
    EXPECT_EQ(Values(), std::vector<double>({0, 10, 10 + 5, 10 + 2 * 5, 0}));
    // With the third argument 1 the whole column is filled and the row range 0, 0 does not count:
    // 1, 1.5, up to 3.
    Fill_Table_Column(table, 1, 1, 0, 0, 1, 0.5);
    EXPECT_EQ(Values(), std::vector<double>({1, 1.5, 2, 2.5, 3}));
}

TEST_F(RowTables, ColumnMenuSortsThroughTheHostMenu)
{
    Add_Table_Column(table, 110, 10, 0, COLUMN_SORTABLE, nullptr, (int)offsetof(Row, value));
    Append(3);
    Append(1);
    Append(2);
    Rebuild();
    /* "Spalte sortieren" then "absteigend" */
    kwvtest::Push_Script("menu 1\nmenu 2\n");
    // y = 10 lies above the first row at 30, in the column's head, where the press opens the menu.
    // Sorting changes the order but not the number of rows, hence 1.
    EXPECT_EQ(Click(110, 10), 1);
    EXPECT_EQ(Values(), std::vector<double>({3, 2, 1}));
    /* "Spalte belegen" is disabled for a column that is not fillable */
    kwvtest::Push_Script("menu 2\n");
    EXPECT_EQ(Click(110, 10), 1);
    EXPECT_EQ(Values(), std::vector<double>({3, 2, 1}));
}

TEST_F(RowTables, FiftySixthTableFails)
{
    // Counting starts at 1 because SetUp already holds table 0; the numbers are handed out in
    // order.
    for (int i = 1; i < MAX_ROW_TABLES; i++)
        ASSERT_EQ(Create_Row_Table(view, 0, 0, 10, 10, 8, No_Items), i);
    EXPECT_EQ(Create_Row_Table(view, 0, 0, 10, 10, 8, No_Items), -1);
    Free_View_Row_Tables(view);
    // Freeing by view also released the fixture's table, so number 0 is free again.
    EXPECT_EQ(Create_Row_Table(view, 0, 0, 10, 10, 8, No_Items), 0);
}

TEST_F(RowTables, FillDialogFillsARangeOfRows)
{
    Add_Table_Column(table, 110, 10, 0, COLUMN_FILLABLE, "%8.2f", (int)offsetof(Row, value));
    for (int i = 0; i < 5; i++)
        Append(0);
    Rebuild();
    /* the dialog opens centred the first time */
    int x0 = (NPIXEL_X - 326) / 2, y0 = (NPIXEL_Y - 238) / 2;
    // Turns a position inside the dialog into the screen position a script line needs.
    auto at = [&](int x, int y) { return std::to_string(x0 + x) + " " + std::to_string(y0 + y) + "\n"; };
    // Each enter moves on to the next field, so the four edits are first row 2, last row 4, start
    // value 10 and step 5.
    kwvtest::Push_Script("menu 2\n"
                         "press " + at(133, 75) + "release " + at(133, 75) +      /* "Zeilenausschnitt" */
                         "press " + at(100, 103) + "release " + at(100, 103) +    /* first row */
                         "edit \"2\" enter\nedit \"4\" enter\nedit \"10\" enter\nedit \"5\" enter\n"
                         "click " + at(295, 220));                               /* OK */
    EXPECT_EQ(Click(110, 10), 1);
    EXPECT_EQ(Values(), std::vector<double>({0, 10, 10 + 5, 10 + 2 * 5, 0}));
}

/* Rows freed leave the view with their fields: a repaint or an event
   between the freeing and the next build of the page reaches none of them
   (the page's load table is freed by every take of its rows into the job,
   and a box's repaint once followed), while the view's other items stay. */
TEST_F(RowTables, FreedRowsLeaveTheView)
{
    enum { FREED, CLEARED, DELETED };
    struct Road {
        const char* what;
        int road;
        int fields_left;                     /* of the rows' three */
    };
    static const Road ROADS[] = {
        {"the table freed", FREED, 0},
        {"its rows cleared", CLEARED, 0},
        {"the second row deleted", DELETED, 2},
    };
    // A field that belongs to the view and to no row; it is recognised later by this address.
    double own = 7.0;
    for (const Road& r : ROADS) {
        for (int i = 0; i < MAX_ROW_TABLES; i++)
            Free_Row_Table(i);
        table = Create_Row_Table(view, Y, X0, X1, H, sizeof(Row), Draw_Row);
        for (double v : {1.0, 2.0, 3.0})
            Append(v);
        Rebuild();
        // Added after Rebuild, which would clear it away, and for the same reason once more after
        // the second Rebuild below.
        Add_Float_to_View(view, 600, 400, &own, "%8.2f", 0, BLACK_CI, &ENABLED);
        if (r.road == FREED) {
            Free_Row_Table(table);
        } else if (r.road == CLEARED) {
            Clear_Table_Rows(table);
        } else {
            // The delete picture appears only with a new build, so the action is set and the view
            // rebuilt before the click on the second row.
            Set_Row_Table_Action(table, ROW_ACTION_DELETE, 4, 2);
            Rebuild();
            Add_Float_to_View(view, 600, 400, &own, "%8.2f", 0, BLACK_CI, &ENABLED);
            EXPECT_EQ(Click(X0 + 4 + 7, Y + H + 2 + 8), 2);
        }
        int row_fields = 0, own_fields = 0;
        for (const ViewItem* it = VIEW_AREAS[view].first; it; it = it->next)
            if (it->kind == VIEW_FLOAT)
                (it->dvalue == &own ? own_fields : row_fields)++;
        EXPECT_EQ(row_fields, r.fields_left) << r.what;
        EXPECT_EQ(own_fields, 1) << r.what;
        /* the view's last item is still its end: a new item is found */
        Add_Caption_to_View(view, 10, 480, "danach", 0, BLACK_CI, 0);
        ASSERT_NE(VIEW_AREAS[view].last, nullptr);
        EXPECT_STREQ(VIEW_AREAS[view].last->text, "danach") << r.what;
        Layout_View_Area(view);
        // Layout and repaint walk the items that are left; a field of a freed row still in the
        // list would be read here through a dead pointer.
        Repaint_View_Area(view);
    }
}

}  // namespace
}  // namespace formkit_rowtable_test

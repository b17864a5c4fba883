#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "kwvlib/kwvmem.h"

namespace {

class LoadTable : public FormView {
protected:
    JobRecord job = {};
    void SetUp() override
    {
        FormView::SetUp();
        /* a table left by an earlier test of this process goes first */
        JobRecord scratch = {};
        Load_Table_To_Records(&scratch);
        if (scratch.loads)
            Free_Tracked(__FILE__, __LINE__, "null", scratch.loads);
    }
    void TearDown() override
    {
        Load_Table_To_Records(&job);
        Set_Loads({});
        FormView::TearDown();
    }
    void Set_Loads(const std::vector<std::vector<double>>& rows)
    {
        if (job.loads)
            Free_Tracked(__FILE__, __LINE__, "null", job.loads);
        job.loads = nullptr;
        job.n_loads = (int)rows.size();
        if (rows.empty())
            return;
        job.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", rows.size(), sizeof(LoadRecord));
        Clear_Load_Records(job.loads, job.n_loads);
        for (size_t i = 0; i < rows.size(); i++) {
            snprintf(job.loads[i].name, sizeof job.loads[i].name, "LK %d", (int)i + 1);
            for (size_t k = 0; k < rows[i].size(); k++)
                job.loads[i].values[k] = rows[i][k];
        }
    }
    /* Builds the page's table at (X, Y) and draws it. */
    int Build(int component)
    {
        int first = Load_Table_Form(job.n_loads, job.loads, component, view, X, Y, 999);
        Load_Table_Show();
        Layout_View_Area(view);
        return first;
    }
    /* A press at the content point, handed to the table as the page does. */
    int Click(int x, int y)
    {
        int ox = 0, oy = 0;
        Get_View_Screen_Origin(view, &ox, &oy);
        M_XPOS = ox + x;
        M_YPOS = oy + y;
        M_LEFT = 1;
        int result = Load_Table_Event();
        M_LEFT = 0;
        return result;
    }
    std::vector<const ViewItem*> Of_Kind(int kind)
    {
        std::vector<const ViewItem*> out;
        for (const ViewItem* it : Items(view))
            if (it->kind == kind)
                out.push_back(it);
        return out;
    }
    static constexpr int X = 400, Y = 100;
};

struct ColumnCase {
    int component;
    std::vector<int> value_x;      /* offsets of the value fields */
    int name_x;
    const char* header;
    int hx0, hy0, hx1, hy1;        /* the picture's rectangle relative to (X, Y) */
};

const ColumnCase COLUMNS[] = {
    {1, {47}, 129, "EC3_lasten_komp1.bmp", 31, 0, 451, 65},
    {9, {47, 129, 211}, 293, "EC3_lasten_komp9.bmp", 31, 0, 611, 65},
    {11, {47, 129}, 211, "EC3_lasten_komp11.bmp", 31, 0, 531, 65},
    {19, {47, 129, 211}, 293, "EC3_lasten_komp19b.bmp", 31, 5, 611, 70},
    {20, {47}, 129, "EC3_lasten_komp20a.bmp", 31, 0, 531, 65},
    {15, {47}, 129, "EC3_lasten_komp15.bmp", 31, 0, 451, 65},
};

}

/* The header picture and the row fields of each kind of component. */
TEST_F(LoadTable, ColumnsOfTheComponents)
{
    for (const ColumnCase& c : COLUMNS) {
        New_Page();
        Set_Loads({{1000.0, 2000.0, 3000.0}});
        EXPECT_EQ(Build(c.component), Y + 70) << c.component;
        std::vector<const ViewItem*> pictures = Of_Kind(VIEW_BITMAP);
        ASSERT_EQ(pictures.size(), 1u) << c.component;
        EXPECT_STREQ(pictures[0]->text, c.header);
        EXPECT_EQ(pictures[0]->x, X + c.hx0);
        EXPECT_EQ(pictures[0]->y, Y + c.hy0);
        EXPECT_EQ(pictures[0]->x2, X + c.hx1);
        EXPECT_EQ(pictures[0]->y2, Y + c.hy1);
        EXPECT_EQ(pictures[0]->colour, UI_WHITE);

        std::vector<const ViewItem*> fields = Of_Kind(VIEW_FLOAT);
        ASSERT_EQ(fields.size(), c.value_x.size()) << c.component;
        for (size_t k = 0; k < fields.size(); k++) {
            EXPECT_EQ(fields[k]->x, X + c.value_x[k]) << c.component;
            EXPECT_EQ(fields[k]->y, Y + 70 + 10);
            EXPECT_STREQ(fields[k]->text, "%8.1f");
            EXPECT_EQ(fields[k]->colour, UI_BROWN);
            EXPECT_DOUBLE_EQ(*fields[k]->dvalue, 1.0 * (k + 1));    /* N x 0.001 */
            EXPECT_EQ(fields[k]->change_float, nullptr);             /* negative loads allowed */
            ASSERT_NE(fields[k]->enabled, nullptr);
            EXPECT_EQ(*fields[k]->enabled, 1);
        }
        std::vector<const ViewItem*> names = Of_Kind(VIEW_TEXT);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0]->x, X + c.name_x) << c.component;
        EXPECT_EQ(names[0]->y2, 39);                                /* typed characters */
        EXPECT_EQ(strlen(names[0]->text), 40u);
        EXPECT_EQ(Load_Table_Bottom(), Y + 80);
        Load_Table_To_Records(&job);
    }
}

/* The weld's header names the three values. */
TEST_F(LoadTable, WeldCaptions)
{
    Set_Loads({});
    Build(19);
    struct Expected {
        int dx, dy;
        const char* text;
        int* colour;
    };
    const Expected captions[] = {
        {21, 5, "Bemessungskräfte in der wirks. Nahtebene (je Naht),  lw = 0: in kN/cm eingeben", &UI_BROWN},
        {226, 5, "je Naht", &UI_RED},
        {21, 17,
         "richtungsbez. Verfahren: FEd(\xCC\x87) = F1,w,Ed, FEd(\xD6\x87) = F2,w,Ed, FEd(\xD6\x86) = F3,w,Ed",
         &UI_BROWN},
        {21, 29, "vereinfachtes Verfahren: Fw,Ed = F1,w,Ed", &UI_BROWN},
    };
    for (const Expected& e : captions) {
        const ViewItem* it = Caption_At(view, X + e.dx, Y + e.dy);
        ASSERT_NE(it, nullptr) << e.text;
        EXPECT_STREQ(it->text, e.text);
        EXPECT_EQ(it->colour, *e.colour);
        EXPECT_EQ(it->font, UI_FONT_INDEX);
    }
}

/* kN on the table, N in the records: 12500 N shows 12.5; -12.5 typed
   stores -12500 N; the name is written back 40 characters long. */
TEST_F(LoadTable, ValuesAndNamesGoBackInNewtons)
{
    Set_Loads({{12500.0}});
    Build(1);
    const ViewItem* field = Of_Kind(VIEW_FLOAT)[0];
    EXPECT_DOUBLE_EQ(*field->dvalue, 12.5);
    *field->dvalue = -12.5;
    /* a name shortened in its field */
    strcpy(Of_Kind(VIEW_TEXT)[0]->text, "LK 7");
    LoadRecord* old = job.loads;
    EXPECT_EQ(Load_Table_To_Records(&job), 0);
    ASSERT_NE(job.loads, nullptr);
    EXPECT_NE(job.loads, old);
    ASSERT_EQ(job.n_loads, 1);
    EXPECT_DOUBLE_EQ(job.loads[0].values[0], -12500.0);
    EXPECT_EQ(strlen(job.loads[0].name), 40u);
    EXPECT_EQ(std::string(job.loads[0].name), "LK 7" + std::string(36, ' '));
    EXPECT_EQ(job.loads[0].U, 0.0);
    /* the table is gone: a second write-back changes nothing */
    LoadRecord* now = job.loads;
    EXPECT_EQ(Load_Table_To_Records(&job), 0);
    EXPECT_EQ(job.loads, now);
}

/* A table that exists is not built again, whatever the records say. */
TEST_F(LoadTable, ExistingTableIsKept)
{
    Set_Loads({{1000.0}});
    Build(1);
    New_Page();
    Set_Loads({{5000.0}, {6000.0}});
    Build(1);
    std::vector<const ViewItem*> fields = Of_Kind(VIEW_FLOAT);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_DOUBLE_EQ(*fields[0]->dvalue, 1.0);
}

/* No combinations: the header, an empty table with its append button, the
   page going on at y + 70 + 32; the write-back leaves no array. */
TEST_F(LoadTable, EmptyTable)
{
    Set_Loads({});
    EXPECT_EQ(Build(1), Y + 70);
    EXPECT_EQ(Load_Table_Bottom(), Y + 70);
    EXPECT_EQ(Of_Kind(VIEW_BITMAP).size(), 1u);
    EXPECT_TRUE(Of_Kind(VIEW_FLOAT).empty());
    EXPECT_EQ(Of_Kind(VIEW_BUTTON_AREA).size(), 1u);            /* append */
    EXPECT_EQ(Load_Table_To_Records(&job), 0);
    EXPECT_EQ(job.loads, nullptr);
    EXPECT_EQ(job.n_loads, 0);
}

/* Deleting the last row through its button: event 2, then a null array. */
TEST_F(LoadTable, DeletingEveryRowLeavesNoArray)
{
    Set_Loads({{1000.0}});
    Build(1);
    /* the delete button of row 1 lies at (x + 0, y + 70 - 2), 14 x 16 */
    EXPECT_EQ(Click(X + 7, Y + 70 - 2 + 8), 2);
    Load_Table_To_Records(&job);
    EXPECT_EQ(job.loads, nullptr);
    EXPECT_EQ(job.n_loads, 0);
}

/* A click beside the table is not the table's. */
TEST_F(LoadTable, EventBesideTheTable)
{
    Set_Loads({{1000.0}});
    Build(1);
    EXPECT_EQ(Click(X - 100, Y + 80), 0);
}

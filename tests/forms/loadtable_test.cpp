#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "forms/load_headings.h"
#include "platform/screen.h"
#include "formkit/uiutil.h"
#include "kwvlib/kwvmem.h"

namespace forms_loadtable_test {
namespace {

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

/* Every component shows the three values of a row: its check looks at
   each of them. */
const ColumnCase COLUMNS[] = {
    {1, {47, 129, 211}, 293, "EC3_lasten_komp1.bmp", 31, 0, 600, 65},
    {9, {47, 129, 211}, 293, "EC3_lasten_komp9.bmp", 31, 0, 600, 65},
    {11, {47, 129, 211}, 293, "EC3_lasten_komp11.bmp", 31, 0, 600, 65},
    {19, {47, 129, 211}, 293, "EC3_lasten_komp19b.bmp", 31, 5, 600, 70},
    {20, {47, 129, 211}, 293, "EC3_lasten_komp20a.bmp", 31, 0, 600, 65},
    {15, {47, 129, 211}, 293, "EC3_lasten_komp15.bmp", 31, 0, 600, 65},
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
    /* the first line in three pieces, "je Naht" red where the brown text
       leaves it */
    const int head = Get_Text_Width_In_Font("Bemessungskräfte in der wirks. Nahtebene (", UI_FONT_INDEX);
    const int red = Get_Text_Width_In_Font("je Naht", UI_FONT_INDEX);
    ASSERT_GT(head, 100);
    ASSERT_GT(red, 10);
    const Expected captions[] = {
        {21, 5, "Bemessungskräfte in der wirks. Nahtebene (", &UI_BROWN},
        {21 + head, 5, "je Naht", &UI_RED},
        {21 + head + red, 5, "),  lw = 0: in kN/cm eingeben", &UI_BROWN},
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
    EXPECT_EQ(Load_Table_To_Records(&job), 0);
    ASSERT_NE(job.loads, nullptr);
    ASSERT_EQ(job.n_loads, 1);
    EXPECT_DOUBLE_EQ(job.loads[0].values[0], -12500.0);
    EXPECT_EQ(strlen(job.loads[0].name), 40u);
    EXPECT_EQ(std::string(job.loads[0].name), "LK 7" + std::string(36, ' '));
    EXPECT_EQ(job.loads[0].U, 0.0);
    /* the table is gone: a second write-back changes nothing */
    LoadRecord* now = job.loads;
    EXPECT_EQ(Load_Table_To_Records(&job), 0);
    EXPECT_EQ(job.loads, now);
    ASSERT_EQ(job.n_loads, 1);
    EXPECT_DOUBLE_EQ(job.loads[0].values[0], -12500.0);
    EXPECT_EQ(std::string(job.loads[0].name), "LK 7" + std::string(36, ' '));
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
    ASSERT_EQ(fields.size(), 3u);              /* one row, three values */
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

namespace {

/* The quantity of each value column, as the check with the load
   combinations takes the values and the load list names them. */
struct QuantityCase {
    int component;
    std::vector<std::string> quantities;    /* symbol and subscript */
};

/* A component that takes one force compares every value with its one
   resistance: each column bears that force's symbol. Bolts in shear take
   a shear and a tension force only: the third column, read-only, bears a
   symbol of its own, not the tension's of the second. */
const QuantityCase QUANTITIES[] = {
    {1, {"V c,w,Ed", "V c,w,Ed", "V c,w,Ed"}},
    {2, {"F c,wc,Ed", "F c,wc,Ed", "F c,wc,Ed"}},
    {3, {"F t,wc,Ed", "F t,wc,Ed", "F t,wc,Ed"}},
    {4, {"F fc,Ed", "F fc,Ed", "F fc,Ed"}},
    {5, {"F ep,Ed", "F ep,Ed", "F ep,Ed"}},
    {6, {"F a,Ed", "F a,Ed", "F a,Ed"}},
    {7, {"F c,f,Ed", "F c,f,Ed", "F c,f,Ed"}},
    {8, {"F t,wb,Ed", "F t,wb,Ed", "F t,wb,Ed"}},
    {9, {"F t,Ed", "F c,Ed", "V p,Ed"}},            /* tension, compression, shear */
    {10, {"F t,Ed", "F t,Ed", "F t,Ed"}},
    {11, {"F v,Ed", "F t,Ed", "F 3,Ed"}},           /* shear, tension, a force not taken */
    {12, {"F b,Ed", "F b,Ed", "F b,Ed"}},
    {15, {"F c,e,Ed", "F c,e,Ed", "F c,e,Ed"}},
    {19, {"F 1,w,Ed", "F 2,w,Ed", "F 3,w,Ed"}},
    {20, {"F c,v,Ed", "F c,v,Ed", "F c,v,Ed"}},
};

/* Runs of screen columns with dark pixels in the rows y0..y1, split where
   at least 8 columns are blank: one run per heading. */
std::vector<std::pair<int, int>> Ink_Runs(int x0, int x1, int y0, int y1)
{
    std::vector<std::pair<int, int>> runs;
    int blank = 1000;
    for (int x = x0; x <= x1; x++) {
        bool ink = false;
        for (int y = y0; y <= y1 && !ink; y++) {
            int rgb = kwv::Screen_Pixel(x, y);
            int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
            ink = rgb >= 0 && r + g + b < 3 * 110;
        }
        if (ink) {
            if (blank >= 8)
                runs.push_back({x, x});
            runs.back().second = x;
            blank = 0;
        } else {
            blank++;
        }
    }
    return runs;
}

}

/* Every component's header names each value column by its quantity, the
   heading centred over the column's field, and "Bezeichnung" over the
   name field, nothing else in the heading line; the weld's headings stand
   below its notes. */
TEST_F(LoadTable, HeadingsStandOverTheirFields)
{
    for (const QuantityCase& q : QUANTITIES) {
        const LoadTableLayout* l = Load_Table_Layout(q.component);
        ASSERT_NE(l, nullptr) << q.component;
        ASSERT_EQ(l->values, (int)q.quantities.size()) << q.component;
        for (int k = 0; k < l->values; k++)
            EXPECT_EQ(std::string(l->heading[k].symbol) + " " + l->heading[k].index, q.quantities[k])
                << "component " << q.component << " column " << k + 1;

        New_Page();
        Set_Loads({{0.0, 0.0, 0.0}});
        Build(q.component);
        Activate_Prop_Sheet();
        int ox = 0, oy = 0;
        Get_View_Screen_Origin(view, &ox, &oy);
        std::vector<const ViewItem*> fields = Of_Kind(VIEW_FLOAT);
        std::vector<const ViewItem*> names = Of_Kind(VIEW_TEXT);
        ASSERT_EQ((int)fields.size(), l->values) << q.component;
        ASSERT_EQ(names.size(), 1u);

        /* the heading line: below the weld's notes (their last base line
           at y + 29), above the first row's fields (their tops at y + 67) */
        const int top = q.component == 19 ? Y + 33 : Y;
        std::vector<std::pair<int, int>> runs = Ink_Runs(ox + X + 31, ox + X + 31 + l->width, oy + top, oy + Y + 66);
        ASSERT_EQ((int)runs.size(), l->values + 1) << "component " << q.component;
        for (int k = 0; k < l->values; k++) {
            /* the field's frame as the page draws it for "     0.0" */
            int w = Get_Text_Width_In_Font("     0.0", fields[k]->font);
            int left = ox + fields[k]->x - 7, right = ox + fields[k]->x + w + 7;
            /* the heading's ink centred over the frame, within 3 pixels */
            int centre = (runs[k].first + runs[k].second) / 2;
            EXPECT_NEAR(centre, (left + right) / 2, 3) << "component " << q.component << " column " << k + 1;
        }
        const std::pair<int, int>& name = runs.back();
        EXPECT_GE(name.first, ox + names[0]->x - 7) << q.component;
        EXPECT_LE(name.first, ox + names[0]->x + 7) << q.component;
        Load_Table_To_Records(&job);
    }
}

namespace {

/* Dark (heading ink) and grey (greyed heading) pixels in a rectangle of
   the screen. */
struct Ink {
    int dark = 0, grey = 0;
};

Ink Count_Ink(int x0, int x1, int y0, int y1)
{
    Ink ink;
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++) {
            int rgb = kwv::Screen_Pixel(x, y);
            if (rgb < 0)
                continue;
            int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
            if (r + g + b < 3 * 110)
                ink.dark++;
            else if (r + g + b < 3 * 235 && abs(r - g) < 16 && abs(g - b) < 16)
                ink.grey++;
        }
    return ink;
}

void Plate(JobRecord* job, int tension, int compression, int shear)
{
    job->plate.tension = tension;
    job->plate.compression = compression;
    job->plate.shear = shear;
}

struct SwitchCase {
    const char* what;
    int component;
    void (*set)(JobRecord* job);
    std::vector<int> off;           /* 1: the column's check is off */
};

const SwitchCase SWITCHES[] = {
    {"plate, compression off", 9, [](JobRecord* j) { Plate(j, 1, 0, 1); }, {0, 1, 0}},
    {"plate, all on", 9, [](JobRecord* j) { Plate(j, 1, 1, 1); }, {0, 0, 0}},
    {"plate, tension and shear off", 9, [](JobRecord* j) { Plate(j, 0, 1, 0); }, {1, 0, 1}},
    {"bolts in shear without tension", 11, [](JobRecord* j) { j->bolts_shear.shear_with_tension = 0; }, {0, 1, 1}},
    {"bolts in shear with tension", 11, [](JobRecord* j) { j->bolts_shear.shear_with_tension = 1; }, {0, 0, 1}},   /* no third quantity */
    {"weld, simplified method", 19, [](JobRecord* j) { j->weld.method = 0; }, {0, 1, 1}},
    {"weld, directional method", 19, [](JobRecord* j) { j->weld.method = 1; }, {0, 0, 0}},
};

}

/* A value column whose check the component's switches leave out is
   read-only, in the greyed colour, under a greyed heading; the others stay
   editable under black headings. */
TEST_F(LoadTable, ColumnsOfSwitchedOffChecksAreReadOnly)
{
    for (const SwitchCase& c : SWITCHES) {
        New_Page();
        c.set(&job);
        Set_Loads({{1000.0, 2000.0, 3000.0}});
        Load_Table_Switches(&job);
        Build(c.component);
        Activate_Prop_Sheet();
        int ox = 0, oy = 0;
        Get_View_Screen_Origin(view, &ox, &oy);
        std::vector<const ViewItem*> fields = Of_Kind(VIEW_FLOAT);
        ASSERT_EQ(fields.size(), c.off.size()) << c.what;
        const int top = c.component == 19 ? Y + 33 : Y;
        for (size_t k = 0; k < fields.size(); k++) {
            const ViewItem* f = fields[k];
            ASSERT_NE(f->enabled, nullptr);
            EXPECT_EQ(*f->enabled != 0, !c.off[k]) << c.what << " column " << k + 1;
            EXPECT_EQ(f->colour, c.off[k] ? UI_SILVER : UI_BROWN) << c.what << " column " << k + 1;
            EXPECT_DOUBLE_EQ(*f->dvalue, 1.0 * (k + 1)) << c.what;     /* the value is shown */
            /* the heading above the field: black ink, or only grey */
            Ink ink = Count_Ink(ox + f->x - 8, ox + f->x + 70, oy + top, oy + Y + 63);
            if (c.off[k]) {
                EXPECT_EQ(ink.dark, 0) << c.what << " column " << k + 1;
                EXPECT_GT(ink.grey, 20) << c.what << " column " << k + 1;
            } else {
                EXPECT_GT(ink.dark, 20) << c.what << " column " << k + 1;
            }
        }
        Load_Table_To_Records(&job);
        Load_Table_Switches(nullptr);
    }
}

/* Every name box of a component has one width, whatever its name: the
   right edge of each row's dotted frame stands at one x. */
TEST_F(LoadTable, NameBoxesHaveOneWidth)
{
    for (int component : {1, 9, 11, 19, 20}) {
        New_Page();
        Set_Loads({{1000.0}, {1000.0}, {1000.0}});
        snprintf(job.loads[0].name, sizeof job.loads[0].name, "%-40s", "");
        snprintf(job.loads[1].name, sizeof job.loads[1].name, "%-40s", "LK 2 ständig + Schnee");
        snprintf(job.loads[2].name, sizeof job.loads[2].name, "%-40s", std::string(39, 'W').c_str());
        Build(component);
        Activate_Prop_Sheet();
        int ox = 0, oy = 0;
        Get_View_Screen_Origin(view, &ox, &oy);
        std::vector<const ViewItem*> names = Of_Kind(VIEW_TEXT);
        ASSERT_EQ(names.size(), 3u);
        const LoadTableLayout* l = Load_Table_Layout(component);
        std::vector<int> right;
        for (const ViewItem* n : names) {
            int edge = -1;
            for (int x = ox + n->x; x <= ox + X + l->width + 30; x++)
                if (Count_Ink(x, x, oy + n->y - 13, oy + n->y + 5).dark > 0)
                    edge = x;
            right.push_back(edge);
        }
        EXPECT_EQ(right[0], right[1]) << component;
        EXPECT_EQ(right[0], right[2]) << component;
        /* inside the table */
        EXPECT_LE(right[0], ox + X + l->width) << component;
        EXPECT_GT(right[0], ox + names[0]->x + 200) << component;
        Load_Table_To_Records(&job);
    }
}

/* The row numbers stand clear of the page's divider, which runs 10 pixels
   left of the table: no ink of "1:" ... "12:" on the divider's column or a
   pixel beside it, each number left of it on its row. */
TEST_F(LoadTable, RowNumbersClearOfTheDivider)
{
    Set_Loads(std::vector<std::vector<double>>(12, {1000.0}));
    Build(1);
    Activate_Prop_Sheet();
    int ox = 0, oy = 0;
    Get_View_Screen_Origin(view, &ox, &oy);
    auto ink = [](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++) {
                int rgb = kwv::Screen_Pixel(x, y);
                int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
                n += rgb >= 0 && r + g + b < 3 * 200;
            }
        return n;
    };
    const int divider = ox + X - 10;
    for (int k = 0; k < 12; k++) {
        const int base = oy + Y + 70 + 22 * k + 10;
        EXPECT_EQ(ink(divider - 1, divider + 1, base - 10, base + 2), 0) << "row " << k + 1;
        EXPECT_GT(ink(divider - 40, divider - 2, base - 10, base + 2), 5) << "row " << k + 1;
    }
}

}  // namespace
}  // namespace forms_loadtable_test

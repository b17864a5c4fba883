#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "components_2_8.h"
#include "stahl_ec3/enddlg.h"
#include "forms/bolt_rows.h"
#include "forms/column_flange_form.h"
#include "support/print_capture.h"

namespace forms_column_flange_test {
namespace {

namespace {

class FlangeForm : public ComponentForm {
protected:
    ColumnFlangeRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(4);
        rec = &job->column_flange;
    }
    /* The number field on the caption's line at x + 350. */
    const ViewItem* Count_Field(const char* caption) const
    {
        const ViewItem* c = Caption_With(view, caption);
        if (!c)
            return nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->y == c->y && it->x == X + 350)
                return it;
        return nullptr;
    }
    int Spacing_Lines() const
    {
        int n = 0;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, "p") == 0)
                n++;
        return n;
    }
};

}

/* The flange cleat holds one row: the check computes with one and says so,
   the conversion keeps the stored counts; a negative e_fb typed becomes 0
   in its field; two stiffeners with a first spacing of 0; the form shows no
   row counts and no T-stub weld option. */
TEST_F(FlangeForm, CleatConversion)
{
    EditionScope edition(EDITION_2025);
    rec->connection_kind = CONNECTION_CLEAT;
    rec->n_rows = 3;
    rec->n_group_rows = 2;
    rec->stiffeners = 1;
    rec->n_st = 3;
    rec->p_st[0] = 40;
    rec->p_st[1] = 60;
    Build();
    EXPECT_NE(Caption_With(view, "Flanschwinkel:"), nullptr);
    EXPECT_EQ(Caption_With(view, "Anzahl Schraubenreihen insgesamt"), nullptr);
    EXPECT_EQ(Box("T-Stummel: Schweißnähte NICHT berücksichtigen"), nullptr);
    EXPECT_NE(Box("T-Stummel: alternatives Verfahren"), nullptr);
    EXPECT_EQ(Box("Zwischensteife"), nullptr);
    /* a cleat's e_fb field turns a negative value into 0 (and says so);
       the hint of the end plate is not shown */
    const ViewItem* e_fb = Field_Of(view, &rec->e_fb);
    ASSERT_NE(e_fb, nullptr);
    EXPECT_EQ(e_fb->change_float, Clamp_Non_Negative);
    EXPECT_EQ(Caption_With(view, "efb < 0: Schraubenreihe liegt unterhalb des Trägerflanschs"), nullptr);
    Type_Value(e_fb, -5);
    Store();
    EXPECT_EQ(rec->n_rows, 3);
    EXPECT_EQ(rec->n_group_rows, 2);
    EXPECT_EQ(rec->e_fb, 0.0);
    /* the cleat's one row: the stiffener spacings stay as stored, the
       check computes with one row and says so */
    EXPECT_EQ(rec->n_st, 3);
    EXPECT_EQ(rec->p_st[0], 40.0);
    EXPECT_EQ(rec->p_st[1], 60.0);
    /* its two stiffeners' spacing, which the rows' m2 reads, has its
       field: the first spacing, typed, is stored as two stiffeners' */
    Build();
    const ViewItem* caption = Caption_With(view, "Abstand Quersteifen voneinander");
    ASSERT_NE(caption, nullptr);
    const ViewItem* d_st = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->y == caption->y)
            d_st = it;
    ASSERT_NE(d_st, nullptr);
    EXPECT_EQ(*d_st->dvalue, 40.0);
    Type_Value(d_st, 250);
    Store();
    EXPECT_EQ(rec->n_st, 2);
    EXPECT_EQ(rec->p_st[0], 250.0);
}

struct SpacingCase {
    int intermediate;
    double d_st, first;
    int n_st;
    double p0, p1;
};

/* d_st is the stiffeners' distance; with "Zwischensteife" the first
   spacing is the intermediate stiffener's and the second the rest. */
const SpacingCase SPACINGS[] = {
    {1, 300, 120, 3, 120, 300 - 120},
    {1, 300, 400, 3, 400, 0},           /* max(0, 300 - 400) */
    {0, 300, 120, 2, 300, -1},
};

TEST_F(FlangeForm, EndPlateStiffenerSpacings)
{
    EditionScope edition(EDITION_2010);
    for (const SpacingCase& c : SPACINGS) {
        Start(4);
        rec = &job->column_flange;
        rec->stiffeners = 1;
        rec->stiffener_plate.t = 10;
        rec->p_st[1] = -1;
        Build();
        EXPECT_NE(Field_Of(view, &rec->e_st), nullptr);
        EXPECT_EQ(Field_Of(view, &rec->e_st)->change_float, nullptr);
        const ViewItem* d_st = Count_Field("Abstand Quersteifen voneinander");
        ASSERT_NE(d_st, nullptr);
        Type_Value(d_st, c.d_st);
        *Box("Zwischensteife")->value = c.intermediate;
        Build();
        if (c.intermediate) {
            const ViewItem* first = Field_Of(view, &rec->p_st[0]);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->x, X + 350);
            EXPECT_NE(Caption_With(view, "tst,z = 0: tst,z = tst"), nullptr);
            Type_Value(first, c.first);
        }
        Store();
        EXPECT_EQ(rec->n_st, c.n_st) << c.d_st << " " << c.first;
        EXPECT_DOUBLE_EQ(rec->p_st[0], c.p0);
        EXPECT_DOUBLE_EQ(rec->p_st[1], c.p1);
        /* the first stiffener is computed with t_st and a_st; the record's
           own pair is not the form's to set */
        EXPECT_EQ(rec->t_st1, 0.0);
        ColumnFlangeRecord w;
        Column_Flange_In_Use(rec, &w, nullptr);
        EXPECT_EQ(w.t_st1, 10.0);
        EXPECT_EQ(w.a_st1, rec->a_st);
    }
}

/* The distance shown is the sum of the n_st - 1 spacings between the
   stiffeners; a record taken to the form and back keeps its spacings. */
TEST_F(FlangeForm, StoredSpacingsComeBack)
{
    struct StoredCase {
        int n_st;
        double p_st[3];
        double d_st;                    /* shown */
        double p0, p1;                  /* stored again */
    };
    static const StoredCase CASES[] = {
        {2, {200, 150, 0}, 200, 200, 150},                  /* p_st[1] lies beyond the two stiffeners */
        {3, {120, 180, 70}, 120 + 180, 120, (120 + 180) - 120},  /* with "Zwischensteife" */
    };
    EditionScope edition(EDITION_2010);
    for (const StoredCase& c : CASES) {
        Start(4);
        rec = &job->column_flange;
        rec->connection_kind = CONNECTION_END_PLATE;
        rec->stiffeners = 1;
        rec->n_st = c.n_st;
        for (int k = 0; k < 3; k++)
            rec->p_st[k] = c.p_st[k];
        Build();
        const ViewItem* d_st = Count_Field("Abstand Quersteifen voneinander");
        ASSERT_NE(d_st, nullptr);
        EXPECT_DOUBLE_EQ(*d_st->dvalue, c.d_st) << c.n_st;
        Store();
        EXPECT_EQ(rec->n_st, c.n_st);
        EXPECT_DOUBLE_EQ(rec->p_st[0], c.p0) << c.n_st;
        EXPECT_DOUBLE_EQ(rec->p_st[1], c.p1) << c.n_st;
    }
}

/* The page offers two bolts per row only. A record read with another model
   (four bolts per row, which the batch run computes, or a count it computes
   as two) shows it in the bolts-per-row list, red, with the note beside the
   list, and writes it back with its rows as stored, on the page's way back
   and on a second one (the gate's, on a copy) alike; the four-bolt note
   below the sketch stays. "2" chosen in the list stores two bolts per row,
   and every row of four becomes a row of two. A record with two bolts per
   row shows no such line. */
TEST_F(FlangeForm, BoltsPerRowNotOfferedStayRedAndKeptUntilTwoIsChosen)
{
    struct Case {
        int n_sr, bolts[2], kind[2];
        int chosen;                 /* the row picked in the list; -1 none */
        const char* note;           /* null: no bolts-per-row line */
        int back_n_sr, back_bolts[2];
    };
    const Case CASES[] = {
        {4, {4, 4}, {1, 1}, -1, "n_sr 4 hier nicht vorgesehen", 4, {4, 4}},
        {4, {2, 4}, {0, 1}, -1, "n_sr 4 hier nicht vorgesehen", 4, {2, 4}},
        {3, {2, 2}, {0, 0}, -1, "n_sr 3 hier nicht vorgesehen", 3, {2, 2}},
        {0, {4, 2}, {1, 0}, -1, "n_sr 0 hier nicht vorgesehen", 0, {4, 2}},
        {2, {2, 2}, {0, 0}, -1, nullptr, 2, {2, 2}},
        /* "2" chosen */
        {4, {4, 2}, {1, 1}, 0, "n_sr 4 hier nicht vorgesehen", 2, {2, 2}},
        {3, {2, 2}, {0, 1}, 0, "n_sr 3 hier nicht vorgesehen", 2, {2, 2}},
        /* the stored model picked again: kept */
        {4, {4, 4}, {1, 1}, 1, "n_sr 4 hier nicht vorgesehen", 4, {4, 4}},
    };
    EditionScope edition(EDITION_2010);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "n_sr " << c.n_sr << " chosen " << c.chosen);
        Start(4);
        rec = &job->column_flange;
        rec->connection_kind = CONNECTION_END_PLATE;
        rec->n_rows = 2;
        rec->n_sr = c.n_sr;
        rec->w2 = 60;               /* at least d_p: no note of w2 under the list */
        for (int i = 0; i < 2; i++) {
            rec->row_bolts[i] = c.bolts[i];
            rec->row_kind[i] = c.kind[i];
        }
        Build();
        const ViewItem* caption = Caption_With(view, "Anzahl Schrauben je Schraubenreihe");
        if (!c.note) {
            EXPECT_EQ(caption, nullptr);
        } else {
            ASSERT_NE(caption, nullptr);
            const ViewItem* list = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_LIST && it->y == caption->y)
                    list = it;
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->x, X + 350);
            ASSERT_EQ(list->aux2, 2);
            EXPECT_STREQ(list->entries[0].text, "2");
            EXPECT_EQ(list->entries[0].colour, UI_BLACK);
            EXPECT_EQ(list->entries[1].text, std::to_string(c.n_sr));
            EXPECT_EQ(list->entries[1].colour, UI_RED);
            EXPECT_EQ(*list->value, 1) << "the stored model's row shown";
            const ViewItem* note = Caption_With(view, c.note);
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->colour, UI_RED);
            EXPECT_EQ(note->y, list->y);
            EXPECT_EQ(Field_Of(view, &rec->e_fb)->y, list->y + 22) << "the rows' lines one line lower";
            if (c.chosen >= 0)
                *list->value = c.chosen;
        }
        static JobRecord copy;
        copy = *job;
        Component_Form_To_Record(&copy, 4);
        Store();
        for (const ColumnFlangeRecord* r : {rec, &copy.column_flange}) {
            EXPECT_EQ(r->n_sr, c.back_n_sr);
            EXPECT_EQ(r->row_bolts[0], c.back_bolts[0]);
            EXPECT_EQ(r->row_bolts[1], c.back_bolts[1]);
            EXPECT_EQ(r->row_kind[0], c.kind[0]) << "the position flags as stored";
            EXPECT_EQ(r->row_kind[1], c.kind[1]);
        }
        /* the four-bolt note below the sketch while the record holds the model */
        Show();
        New_Page();
        int y = 300;
        Component_Extra_Form(job, 4, view, 600, &y, 600, 1);
        EXPECT_EQ(Caption_With(view, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit") != nullptr,
                  c.back_n_sr == 4);
    }
}

/* The note below the sketch: x_n = (600 + 600 - 445) / 2 = 377, one line
   below y, five lines in blue; y ends a line above the note's end. */
TEST_F(FlangeForm, FourBoltNoteBelowTheSketch)
{
    EditionScope edition(EDITION_2010);
    rec->n_sr = 4;
    rec->row_bolts[0] = rec->row_bolts[1] = 4;
    rec->row_kind[0] = rec->row_kind[1] = 1;
    Show();
    New_Page();
    int y = 300;
    Component_Extra_Form(job, 4, view, 600, &y, 600, 1);
    const ViewItem* first = Caption_With(view, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 377);
    EXPECT_EQ(first->y, 322);
    EXPECT_EQ(first->colour, UI_BLUE);
    EXPECT_EQ(Items(view).size(), 5u);
    EXPECT_EQ(y, 300 + 22 + 54 + 2 * 22 - 22);
}

/* A row count typed above the 20 rows that can be computed stays as
   typed and the check names it with its limit, as 0.5 (the count 0) below
   it; 20 rows and
   more give 19 spacing lines, 2 rows one line followed by 34 px. */
TEST_F(FlangeForm, RowCountsWithinTwenty)
{
    EditionScope edition(EDITION_2010);
    Build();
    for (const char* caption : {"Anzahl Schraubenreihen insgesamt", "Anzahl Schraubenreihen zur Gruppenbildung"}) {
        const ViewItem* f = Count_Field(caption);
        ASSERT_NE(f, nullptr) << caption;
        EXPECT_STREQ(f->text, "%6.0f");
    }
    EXPECT_EQ(Spacing_Lines(), 1);
    const ViewItem* p12 = Field_Of(view, &rec->p[0]);
    ASSERT_NE(p12, nullptr);
    EXPECT_STREQ(Caption_At(view, X + 318, p12->y + 2)->text, "1-2");
    EXPECT_EQ(Box("Schraubengruppen automatisch bilden")->y, p12->y + 34);

    Type_Value(Count_Field("Anzahl Schraubenreihen insgesamt"), 25);
    Type_Value(Count_Field("Anzahl Schraubenreihen zur Gruppenbildung"), 0.5);
    Store();
    EXPECT_EQ(rec->n_rows, 25);
    EXPECT_EQ(rec->n_group_rows, 0);
    PrintCapture cap;
    EXPECT_EQ(Column_Flange_Check(rec, cap.Stream(), 0, 0), 1);
    End_Print_List_Text(cap.Stream());
    EXPECT_NE(cap.Text().find("Anzahl Schraubenreihen n = 25, h\x94" "chstens 20 zul\x84ssig"), std::string::npos)
        << cap.Text();
    Build();
    EXPECT_EQ(Spacing_Lines(), 19);
    EXPECT_NE(Caption_At(view, X + 318, Field_Of(view, &rec->p[18])->y + 2), nullptr);
    EXPECT_STREQ(Caption_At(view, X + 318, Field_Of(view, &rec->p[18])->y + 2)->text, "19-20");
}

/* The filler metal of a welded connection under 2025 only; the stiffener
   of a welded connection has its length and width hints and the recess
   line instead of e_st. */
TEST_F(FlangeForm, WeldedConnection)
{
    rec->connection_kind = CONNECTION_WELDED;
    rec->a_r = 5;
    rec->stiffeners = 1;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        EditionScope scope(edition);
        Build();
        EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen") != nullptr, edition == EDITION_2025);
    }
    EditionScope scope(EDITION_2025);
    /* beside their fields, also below a material kept with its note */
    for (int user : {0, 7}) {
        rec->stiffener_plate.material.user_values = user;
        Build();
        EXPECT_EQ(Caption_With(view, "=0: zwischenliegend")->y, Field_Of(view, &rec->stiffener_plate.l)->y) << user;
        EXPECT_EQ(Caption_With(view, "=0: maximal")->y, Field_Of(view, &rec->stiffener_plate.b)->y) << user;
    }
    rec->stiffener_plate.material.user_values = 0;
    Build();
    EXPECT_EQ(Field_Of(view, &rec->e_st), nullptr);
    const ViewItem* recess = Field_Of(view, &rec->c_st);
    ASSERT_NE(recess, nullptr);
    EXPECT_EQ(recess->x, X + 150);
    EXPECT_NE(Caption_At(view, X + 255, recess->y), nullptr);
    EXPECT_EQ(Field_Of(view, &rec->e_fb), nullptr);
    const ViewItem* a_b = Field_Of(view, &rec->a_r);
    ASSERT_NE(a_b, nullptr);
    EXPECT_EQ(Caption_At(view, X, a_b->y)->text, std::string("Schweißnaht Träger - Stütze:"));
}

/* A record holding 25 rows (beyond the readers' bound, set in memory) is
   converted and drawn within its 20 slots; the check reports the count,
   and the picture shows the bolts of 20 rows. */
TEST_F(FlangeForm, RecordWithTwentyFiveRows)
{
    EditionScope edition(EDITION_2010);
    const int green = Nearest_RGB_Color(219, 232, 219);
    auto bolt_fills = [&](int rows) {
        rec->n_rows = rec->n_group_rows = rows;
        for (int i = 0; i < MAX_BOLT_ROWS; i++)
            rec->row_bolts[i] = 2;
        const size_t from = kwvtest::Draw_Calls().size();
        const int result = Column_Flange_Sketch(rec, 0, 0, 400, 900, 0.2, nullptr);
        int fills = 0, errors = 0;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = from; i < calls.size(); i++) {
            if (calls[i].name == "pxFill" && calls[i].colour == green)
                fills++;
            if (calls[i].name == "pxText" && calls[i].text == "Fehler in den Eingabedaten")
                errors++;
        }
        EXPECT_EQ(errors, result);
        return std::make_pair(result, fills);
    };
    for (int i = 0; i < MAX_BOLT_ROWS - 1; i++)
        rec->p[i] = 80;
    const std::pair<int, int> twenty = bolt_fills(20);
    const std::pair<int, int> one = bolt_fills(1);
    for (int i = 0; i < MAX_BOLT_ROWS - 1; i++)
        rec->p[i] = 80;
    const std::pair<int, int> more = bolt_fills(25);
    EXPECT_EQ(more.first, 1);
    EXPECT_EQ(more.second, twenty.second);
    EXPECT_EQ(twenty.second, 20 * one.second);

    rec->n_rows = rec->n_group_rows = 25;
    Build();
    EXPECT_EQ(Spacing_Lines(), 19);
    Store();
    EXPECT_EQ(rec->n_rows, 25);
    EXPECT_EQ(Component_Check(job, 4, nullptr, 0, 0), 1);
}

/* ---- Sketch ---- */

class FlangeSketch : public SketchCalls {
protected:
    ColumnFlangeRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        Column_Flange_Defaults(&rec);
    }
    /* The top of the column flange's fill. */
    int Column_Top() const
    {
        std::vector<std::vector<int>> f = Fills(Nearest_RGB_Color(196, 196, 255));
        return f.empty() ? -1 : f[0][1];
    }
    /* Shanks drawn: the light green fills of one bolt each time. */
    int Green_Fills() const { return (int)Fills(Nearest_RGB_Color(219, 232, 219)).size(); }
};

/* An upper stiffener above the column's end (e_st + e_1s < 0) moves the
   picture down by -2 s (e_st + e_1s). */
TEST_F(FlangeSketch, StiffenerAboveTheColumnEnd)
{
    EditionScope edition(EDITION_2010);
    rec.column_source = 0;
    rec.e1s = 40;
    rec.stiffeners = 1;
    rec.n_st = 2;
    rec.stiffener_plate.t = 10;
    rec.t_st1 = 10;
    rec.e_st = -10;
    rec.p_st[0] = 200;
    Column_Flange_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr);
    EXPECT_EQ(Column_Top(), 10);
    Mark();
    rec.e_st = -50;
    Column_Flange_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr);
    /* -2 x 0.5 x (-50 + 40) = 10 px */
    EXPECT_EQ(Column_Top(), 10 + 10);
}

/* The arrows are at least 15 px; "Ffc" points into the web. The two rows
   of the defaults are drawn; with 20 rows every row is drawn. */
TEST_F(FlangeSketch, ArrowsAndRows)
{
    EditionScope edition(EDITION_2010);
    ASSERT_EQ(Column_Flange_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr), 0);
    std::vector<std::vector<int>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 2u);
    /* N = cut(max(e_h, 15)): the head's e_h taken as pixels */
    const int N = (int)std::fmax(rec.bolts.e, 15.0);
    ASSERT_GT(rec.bolts.e, 15.0);
    EXPECT_EQ(arrows[0][2] - arrows[0][0], 2 * (N / 2));
    EXPECT_EQ(Texts()[0], "Ffc");
    const int two_rows = Green_Fills();
    ASSERT_GT(two_rows, 0);
    Mark();
    rec.n_rows = 4;
    rec.n_group_rows = 4;
    for (int i = 0; i < 4; i++)
        rec.row_bolts[i] = 2;
    Column_Flange_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr);
    EXPECT_EQ(Green_Fills(), 2 * two_rows);
}

/* The welded connection's beam flange has its own material field: the
   conversion keeps it (S355 beside a column flange of S235); a bolted
   kind's beam flange, which the page shows without material, follows the
   column flange. */
TEST_F(FlangeForm, WeldedBeamFlangeKeepsItsMaterial)
{
    EditionScope edition(EDITION_2010);
    /* column flange grade 0 (S235), beam flange and backing plate stored
       with grade 2; the page shows the beam flange's material only for a
       welded connection. A material the page does not show follows the
       column flange only once the user chose another grade for it. */
    struct Case { int kind, chosen_grade, beam_grade, backing_grade; };
    const Case CASES[] = {
        { CONNECTION_WELDED,    -1, 2, 2 },      /* untouched: as stored */
        { CONNECTION_END_PLATE, -1, 2, 2 },
        { CONNECTION_WELDED,     3, 2, 3 },      /* grade 3 chosen on the page */
        { CONNECTION_END_PLATE,  3, 3, 3 },
    };
    for (const Case& c : CASES) {
        Start(4);
        rec = &job->column_flange;
        rec->connection_kind = c.kind;
        rec->column_source = 0;
        Set_Default_Steel_Material(&rec->column_flange.material);
        rec->column_flange.material.grade_index = 0;
        Set_Default_Steel_Material(&rec->beam_flange.material);
        rec->beam_flange.material.grade_index = 2;
        rec->backing_plate.material = rec->beam_flange.material;
        Build();
        if (c.chosen_grade >= 0)
            rec->column_flange.material.grade_index = c.chosen_grade;
        Store();
        EXPECT_EQ(rec->beam_flange.material.grade_index, c.beam_grade) << c.kind << " " << c.chosen_grade;
        EXPECT_EQ(rec->backing_plate.material.grade_index, c.backing_grade) << c.kind << " " << c.chosen_grade;
    }
}

/* A welded connection's field that the check bounds keeps what was typed;
   the brown note beside it says what is computed with: a_b 20 > t_fb 12.5;
   column HE 280 A (d_c 196, r 24): l_st 400 > 196 + 2·24 = 244, b_st 200 >
   (280 - 8)/2 = 136, a_st 14 > t_st 10. Values within their bounds get no
   note. */
TEST_F(FlangeForm, WeldedBoundsAreNotedBesideTheirFields)
{
    EditionScope edition(EDITION_2010);
    struct Case { double a_r, l_st, b_st, a_st; };
    const Case CASES[] = { { 20, 400, 200, 14 }, { 6, 200, 100, 5 } };
    for (const Case& c : CASES) {
        Start(4);
        rec = &job->column_flange;
        rec->connection_kind = CONNECTION_WELDED;
        rec->beam_flange.t = 12.5;
        rec->stiffeners = 1;
        rec->stiffener_plate.t = 10;
        Build();
        Store();
        rec->a_r = c.a_r;
        rec->stiffener_plate.l = c.l_st;
        rec->stiffener_plate.b = c.b_st;
        rec->a_st = c.a_st;
        Build();
        struct Note { const double* field; const char* text; };
        const Note NOTES[] = {
            { &rec->a_r, "gerechnet mit 12.5 mm" },
            { &rec->stiffener_plate.l, "gerechnet mit 244.0 mm" },
            { &rec->stiffener_plate.b, "gerechnet mit 136.0 mm" },
            { &rec->a_st, "gerechnet mit 10.0 mm" },
        };
        const bool bounded = c.a_r > 12.5;
        for (const Note& n : NOTES) {
            const ViewItem* f = Field_Of(view, n.field);
            ASSERT_NE(f, nullptr) << n.text;
            const ViewItem* note = Caption_At(view, X + 455, f->y);
            if (bounded) {
                ASSERT_NE(note, nullptr) << n.text;
                EXPECT_STREQ(note->text, n.text);
            } else {
                EXPECT_EQ(note, nullptr) << n.text;
            }
        }
        Store();
        EXPECT_DOUBLE_EQ(rec->a_r, c.a_r);
        EXPECT_DOUBLE_EQ(rec->stiffener_plate.l, c.l_st);
    }
}

/* A stiffener breadth not given ("=0: maximal", up to 0.01 mm) is
   computed with the flange's half beside the web, (280 - 8)/2 = 136 mm,
   said beside its field; a breadth given is computed as typed. */
TEST_F(FlangeForm, WeldedStiffenerBreadthNotGivenIsSaidBesideItsField)
{
    EditionScope edition(EDITION_2010);
    const struct { double b_st; const char* note; } CASES[] = {
        { 0, "gerechnet mit 136.0 mm" }, { 0.01, "gerechnet mit 136.0 mm" }, { 0.0101, nullptr }, { 100, nullptr } };
    for (const auto& c : CASES) {
        Start(4);
        rec = &job->column_flange;
        rec->connection_kind = CONNECTION_WELDED;
        rec->stiffeners = 1;
        rec->stiffener_plate.t = 10;
        Build();
        Store();
        rec->stiffener_plate.b = c.b_st;
        Build();
        const ViewItem* f = Field_Of(view, &rec->stiffener_plate.b);
        ASSERT_NE(f, nullptr);
        const ViewItem* note = Caption_At(view, X + 455, f->y);
        if (c.note) {
            ASSERT_NE(note, nullptr) << c.b_st;
            EXPECT_STREQ(note->text, c.note);
        } else {
            EXPECT_EQ(note, nullptr) << c.b_st;
        }
        Store();
        EXPECT_DOUBLE_EQ(rec->stiffener_plate.b, c.b_st);
    }
}

/* A row kind kept beyond the three (the list computes it as an inner row
   and says so per row): the page says it once under the rows and keeps
   the stored kinds. */
TEST_F(FlangeForm, KeptRowKindsAreNotedUnderTheRows)
{
    struct Case {
        int kinds[3];
        int notes;          /* notes "… = 1 (außerhalb: innen)" */
    };
    const Case CASES[] = {
        {{0, 1, 2}, 0},
        {{1, 7, 7}, 1},
        {{-1, 0, 7}, 1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << c.kinds[0] << " " << c.kinds[1] << " " << c.kinds[2]);
        Start(4);
        rec = &job->column_flange;
        rec->connection_kind = CONNECTION_END_PLATE;
        rec->n_rows = rec->n_group_rows = 3;
        for (int i = 0; i < 3; i++)
            rec->row_kind[i] = c.kinds[i];
        Build();
        EXPECT_EQ(Count_With(view, VIEW_CAPTION, "gerechnet mit Art der Reihe = 1 (au\xE1" "erhalb: innen)"),
                  c.notes);
        Store();
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(rec->row_kind[i], c.kinds[i]);
    }
}

}  // namespace
}  // namespace forms_column_flange_test

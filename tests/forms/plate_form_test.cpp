/* Component 9, the plate: the lines of the two editions, the options the
   2010 edition derives, the reduction factor, and the sketch's views. */
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>

#include "forms/plate_form.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/enddlg.h"
#include "support/edition_scope.h"

namespace forms_plate_form_test {
namespace {

namespace {

class PlatePage : public JobPage {
protected:
    PlateComponentRecord& rec = JOB.plate;
};

/* A plate of 8 x 280 mm in tension with holes, b_net 236 mm. */
class PlateSketch : public ::testing::Test {
protected:
    PlateComponentRecord rec;
    int used = 0;
    void SetUp() override
    {
        kwvtest::Reset();
        Init_UI_Colours();
        Plate_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M0 = 1.0;
        rec.gamma_M2 = 1.25;
        rec.holes = 1;
        rec.b_net = 236;
        rec.shear = 0;
    }
    void TearDown() override { kwvtest::Reset(); }
    /* The sketch at 1 px per mm in (0, 0)-(1200, 400). */
    size_t Sketch()
    {
        const size_t mark = kwvtest::Draw_Calls().size();
        Plate_Sketch(&rec, 0, 0, 1200, 400, 1.0, &used);
        return mark;
    }
};

}

/* The 2025 edition asks the net width, the hole option, the reduction of
   the net section and category C; the 2010 edition only the net width on
   the tension line, with its note. */
TEST_F(PlatePage, EditionDecidesTheTensionLines)
{
    Open(9, EDITION_2025);
    rec.holes = 1;
    rec.b_net = 236;
    Changed();                              /* the check of the ticked holes */
    const ViewItem* net = Field_Of(view, &rec.b_net);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->x, 10 + 260);
    const ViewItem* holes = Item_With(view, VIEW_CHECK_BOX, "Löcher für Verbindungsmittel berücksichtigen");
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->y, net->y + 22);
    const ViewItem* tension = Item_With(view, VIEW_CHECK_BOX, "Zug");
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(tension->y, holes->y + 22);
    const ViewItem* reduction = Bound_To(view, VIEW_LIST, &rec.hole_edge_kind);
    ASSERT_NE(reduction, nullptr);
    EXPECT_EQ(reduction->aux2, 4);
    EXPECT_EQ(reduction->y, tension->y);
    EXPECT_STREQ(reduction->entries[3].text, "frei");
    EXPECT_EQ(reduction->entries[3].colour, UI_RED);
    const ViewItem* category = Item_With(view, VIEW_CHECK_BOX, "gleitfeste Scherverbindung im GZT (Kategorie C)");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->y, tension->y + 22);
    EXPECT_EQ(Caption_With(view, "= 0: kein Nettonachweis"), nullptr);

    Open(9, EDITION_2010);
    Draw();
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Löcher für Verbindungsmittel berücksichtigen"), nullptr);
    EXPECT_EQ(Bound_To(view, VIEW_LIST, &rec.hole_edge_kind), nullptr);
    tension = Item_With(view, VIEW_CHECK_BOX, "Zug");
    net = Field_Of(view, &rec.b_net);
    ASSERT_NE(net, nullptr);
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(net->y, tension->y);
    const ViewItem* note = Caption_With(view, "= 0: kein Nettonachweis");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, 10 + 350);
    EXPECT_EQ(note->colour, UI_BROWN);
}

/* Without a load only the material, the thickness and the three boxes. */
TEST_F(PlatePage, NoLoadShowsThicknessAndBoxes)
{
    Open(9, EDITION_2025);
    rec.tension = rec.shear = rec.compression = 0;
    Draw();
    EXPECT_NE(Field_Of(view, &rec.t), nullptr);
    EXPECT_EQ(Field_Of(view, &rec.b), nullptr);
    EXPECT_EQ(Field_Of(view, &rec.b_net), nullptr);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Löcher für Verbindungsmittel berücksichtigen"), nullptr);
    for (const char* box : {"Zug", "Druck", "Schub"}) {
        const ViewItem* it = Item_With(view, VIEW_CHECK_BOX, box);
        ASSERT_NE(it, nullptr) << box;
        EXPECT_EQ(it->x, 10 + 20);
        EXPECT_EQ(it->font, UI_FONT_TEXT);      /* the style bit is kept apart */
        EXPECT_EQ(it->x2, TEXT_BOLD);
    }
}

/* k is typed only with "frei"; otherwise it is brown and read-only. A
   class-4 plate in compression asks its effective width. */
TEST_F(PlatePage, ReductionFactorAndEffectiveWidth)
{
    Open(9, EDITION_2025);
    rec.holes = 1;
    rec.k = 0.5;                            /* typed with "frei" before */
    rec.b_net = 236;
    Draw();
    /* the k of the hole edge the check takes; the record keeps the one typed */
    EXPECT_EQ(Field_Of(view, &rec.k), nullptr);
    const ViewItem* k = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->colour == UI_BROWN && it->text && strcmp(it->text, "%4.2f") == 0)
            k = it;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->enabled, &ITEM_DISABLED);
    EXPECT_EQ(*k->dvalue, 0.9);             /* the punched edge of the sample */
    EXPECT_EQ(rec.k, 0.5);
    rec.hole_edge_kind = 3;
    rec.compression = 1;
    rec.section_class = 3;                  /* list index of class 4 */
    Draw();
    k = Field_Of(view, &rec.k);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(*k->enabled, ITEM_ENABLED);
    EXPECT_EQ(k->colour, UI_BLACK);
    EXPECT_EQ(k->change_float, Clamp_Zero_To_One);
    const ViewItem* eff = Field_Of(view, &rec.b_eff);
    ASSERT_NE(eff, nullptr);
    const ViewItem* pressure = Item_With(view, VIEW_CHECK_BOX, "Druck");
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(eff->y, pressure->y + 22);
    EXPECT_NE(Caption_With(view, "= 0: kein Nachweis"), nullptr);
}

/* The 2010 page takes the net width as typed and leaves the 2025 options,
   the tick for holes among them, as they were: a width above the gross one
   stays what was typed and is the check's input error. */
TEST_F(PlatePage, Edition2010KeepsTheNetWidthAndTheHoleOptions)
{
    struct Case {
        const char* typed;
        int holes;
        double b_net;
        int error;
    };
    const Case cases[] = {{"236", 1, 236.0, 0}, {"236", 0, 236.0, 0}, {"300", 1, 300.0, 1}, {"300", 0, 300.0, 1},
                          {"0", 1, 0.0, 0}};
    for (const Case& c : cases) {
        Open(9, EDITION_2010);
        rec.holes = c.holes;
        rec.hole_edge_kind = 2;
        rec.compression_hole_kind = 2;
        rec.category_c = 1;
        Draw();
        EXPECT_EQ(Type_Into(view, Field_Of(view, &rec.b_net), c.typed), 1) << c.typed;
        Component_Form_To_Record(&JOB, 9);
        EXPECT_DOUBLE_EQ(rec.b_net, c.b_net) << c.typed;
        EXPECT_EQ(rec.holes, c.holes) << c.typed;
        EXPECT_EQ(rec.hole_edge_kind, 2);
        EXPECT_EQ(rec.compression_hole_kind, 2);
        EXPECT_EQ(rec.category_c, 1);
        EXPECT_EQ(Component_Check(&JOB, 9, nullptr, 0, 0) != 0, c.error == 1) << c.typed;
        EXPECT_DOUBLE_EQ(rec.b_net, c.b_net) << c.typed;
        EXPECT_EQ(rec.holes, c.holes) << c.typed;
        Component_Record_To_Form(&JOB, 9);
    }
    Open(9, EDITION_2025);
    rec.holes = 0;
    rec.hole_edge_kind = 2;
    rec.compression_hole_kind = 2;
    rec.category_c = 1;
    Component_Form_To_Record(&JOB, 9);
    EXPECT_EQ(rec.holes, 0);
    EXPECT_EQ(rec.hole_edge_kind, 2);
    EXPECT_EQ(rec.compression_hole_kind, 2);
    EXPECT_EQ(rec.category_c, 1);
    Component_Record_To_Form(&JOB, 9);
}

/* Classes 1 to 4 are list rows 0 to 3; a stored value outside shows as
   the nearer row and stays as stored until a row is chosen. */
TEST(PlateConversion, SectionClassIsTheListRow)
{
    /* stored, shown row, row chosen (-1: none), stored back: a class
       outside 1 to 4 shows on its own row 4 and is kept unless another
       row is chosen */
    const int cases[][4] = {{1, 0, -1, 1}, {4, 3, -1, 4}, {0, 4, -1, 0}, {7, 4, -1, 7},
                            {7, 4, 1, 2},  {0, 4, 2, 3},  {5, 4, 4, 5}};
    PlateComponentRecord rec;
    for (const auto& c : cases) {
        Plate_Init(&rec);
        rec.section_class = c[0];
        Plate_Record_To_Form(&rec);
        EXPECT_EQ(rec.section_class, c[1]) << c[0];
        if (c[2] >= 0)
            rec.section_class = c[2];
        Plate_Form_To_Record(&rec);
        EXPECT_EQ(rec.section_class, c[3]) << c[0] << " " << c[2];
    }
}

/* Invalid input (no thickness): the two red lines at x0 + 30, y0 + 30 and
   y0 + 50 and nothing else; the used height is the rectangle's. */
TEST_F(PlateSketch, InvalidInputShowsOnlyTheErrorLines)
{
    rec.t = 0.0;
    const size_t mark = Sketch();
    EXPECT_EQ(used, 400);
    std::vector<kwvtest::DrawCall> texts = Calls_Named("pxText", mark);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Fehler in den Eingabedaten");
    EXPECT_EQ(texts[1].text, "siehe Druckliste");
    EXPECT_EQ(texts[0].colour, UI_RED);
    EXPECT_EQ(texts[0].args[0], 30);
    EXPECT_EQ(texts[0].args[1], 30);
    EXPECT_EQ(texts[1].args[0], 30);
    EXPECT_EQ(texts[1].args[1], 50);
    EXPECT_TRUE(Calls_Named("pxFill", mark).empty());
    EXPECT_TRUE(Calls_Named("pxTkLn", mark).empty());
}

/* No load ticked: an empty frame. */
TEST_F(PlateSketch, NoLoadDrawsNothing)
{
    rec.tension = rec.compression = rec.shear = 0;
    const size_t mark = Sketch();
    EXPECT_TRUE(Calls_Named("pxFill", mark).empty());
    EXPECT_TRUE(Calls_Named("pxTkLn", mark).empty());
    EXPECT_TRUE(Calls_Named("pxText", mark).empty());
}

/* Which views are drawn and which forces they carry; b = 280 mm, L = 2 b =
   560 mm at 1 px per mm. */
TEST_F(PlateSketch, ViewsByLoadAndClass)
{
    struct Case {
        int tension, compression, shear, section_class;
        double b_eff;
        int strips, Ft, Fc, Vp;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 0.0, 1, 2, 0, 0},          /* left view in tension */
        {0, 0, 1, 1, 0.0, 1, 0, 0, 2},          /* left view in shear */
        {0, 1, 0, 2, 0.0, 1, 0, 2, 0},          /* compression alone, class 1-3: left */
        {1, 1, 0, 2, 0.0, 2, 2, 2, 0},          /* tension and compression: both */
        {0, 1, 1, 4, 200.0, 2, 0, 4, 4},        /* shear (and compression) on the left, class 4 on the right */
        {0, 1, 0, 4, 200.0, 1, 0, 2, 0},        /* class 4 alone: right view only */
        {0, 1, 0, 4, 0.005, 0, 0, 0, 0},        /* without an effective width: nothing */
    };
    for (const Case& c : cases) {
        rec.tension = c.tension;
        rec.compression = c.compression;
        rec.shear = c.shear;
        rec.section_class = c.section_class;
        rec.b_eff = c.b_eff;
        rec.holes = 0;
        const size_t mark = Sketch();
        const int red = UI_DARK_RED_2;
        SCOPED_TRACE(testing::Message() << c.tension << c.compression << c.shear << " class " << c.section_class);
        EXPECT_EQ((int)Fills_In(UI_LIGHT_BLUE, mark).size(), c.strips);
        EXPECT_EQ(Texts_In("Ft", red, mark), c.Ft);
        EXPECT_EQ(Texts_In("Fc", red, mark), c.Fc);
        EXPECT_EQ(Texts_In("Vp", red, mark), c.Vp);
    }
}

/* Class 4 alone: the right view ends 10 px before the frame and centres
   the effective width b_eff = 200 mm on the plate's 280 mm. */
TEST_F(PlateSketch, EffectiveWidthIsCentred)
{
    rec.tension = 0;
    rec.compression = 1;
    rec.section_class = 4;
    rec.b_eff = 200.0;
    const size_t mark = Sketch();
    std::vector<kwvtest::DrawCall> strips = Fills_In(UI_LIGHT_BLUE, mark);
    ASSERT_EQ(strips.size(), 1u);
    const std::vector<int> b = Bounds_Of(strips[0]);
    EXPECT_EQ(b[2], 1200 - 10);
    EXPECT_EQ(b[0], 1200 - 10 - 560);
    EXPECT_EQ(b[1], 10 + 40);               /* Y0 + (280 - 200) / 2 */
    EXPECT_EQ(b[3], 10 + 40 + 200);
}

/* Tension with the holes of b_net = 236 mm: the hole (radius (280 - 236) /
   2 = 22 px) in the frame's colour at the middle of the plate, and the two
   arrows of A = 0.3 * 280 = 84 px centred at X_c -+ 0.3 L = 290 -+ 168. */
TEST_F(PlateSketch, HoleAndTensionArrows)
{
    const size_t mark = Sketch();
    std::vector<kwvtest::DrawCall> holes = Fills_In(UI_HOST_COLOUR, mark);
    ASSERT_EQ(holes.size(), 1u);
    const std::vector<int> b = Bounds_Of(holes[0]);
    EXPECT_NEAR((b[0] + b[2]) / 2.0, 290, 1);
    EXPECT_NEAR((b[1] + b[3]) / 2.0, 150, 1);
    EXPECT_NEAR(b[3] - b[1], 44, 1);
    int arrows = 0;
    for (const kwvtest::DrawCall& c : Calls_Named("pxTkLn", mark))
        if (c.args[4] == 2 && c.args[1] == 150 && c.args[3] == 150 &&
            ((c.args[0] == 122 - 42 && c.args[2] == 122 + 42) || (c.args[0] == 458 - 42 && c.args[2] == 458 + 42)))
            arrows++;
    EXPECT_EQ(arrows, 2);
}

/* The 2010 page with its net width of 236 mm: b typed 1 is refused
   against the net width, and the note stands under the field typed as
   under the net width's. */
TEST_F(PlatePage, WidthRefusalStandsUnderTheFieldTyped)
{
    Open(9, EDITION_2010);
    rec.b_net = 236;
    Draw();
    ASSERT_EQ(Type_Into(view, Field_Of(view, &rec.b), "1"), 1);
    Changed();
    EXPECT_EQ(rec.b, 1.0);
    const char* const NOTE = "bnet = 236.0 mm > Brutto-Blechbreite b = 1.0 mm";
    for (const double* value : {&rec.b, &rec.b_net}) {
        const ViewItem* field = Field_Of(view, value);
        ASSERT_NE(field, nullptr);
        const ViewItem* under = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && std::string(it->text) == NOTE && it->y == field->y + FORM_NOTE_STEP)
                under = it;
        ASSERT_NE(under, nullptr) << (value == &rec.b ? "b" : "b_net");
        EXPECT_EQ(under->colour, UI_RED);
    }
}

}  // namespace
}  // namespace forms_plate_form_test

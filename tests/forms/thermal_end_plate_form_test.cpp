/* Component 15, the end plate with a thermal separation layer: loads in
   kN and kNm, the four layer sizes, the row forces scaled with the row
   count, the row count of at most 20 rows, and the sketch. */
#include <gtest/gtest.h>

#include <string>

#include "fasteners/bolt_catalogue.h"
#include "forms/bolt_rows.h"
#include "forms/factor_lines.h"
#include "forms/fastener_form.h"
#include "forms/thermal_end_plate_form.h"
#include "stahl_ec3/enddlg.h"
#include "pages_9_to_20.h"

namespace forms_thermal_end_plate_form_test {
namespace {

namespace {

class ThermalEndPlatePage : public JobPage {
protected:
    ThermalEndPlateRecord& rec = JOB.thermal_end_plate;
    /* The row-count field on the line of "Anzahl Schraubenreihen". */
    const ViewItem* Rows_Field()
    {
        const ViewItem* label = Caption_With(view, "Anzahl Schraubenreihen");
        if (!label)
            return nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->y == label->y)
                return it;
        return nullptr;
    }
    /* The number fields bound to the row distances. */
    int Row_Fields()
    {
        int n = 0;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->dvalue >= rec.z_r && it->dvalue < rec.z_r + THERMAL_MAX_ROWS)
                n++;
        return n;
    }
    /* The list of the layer's thickness, the last one drawn at its place. */
    const ViewItem* Layer_List()
    {
        const ViewItem* layer = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->x == 10 + 244)
                layer = it;
        return layer;
    }
};

}

/* M_k typed in kNm, V_Ed in kN, stored in N*mm and N and shown again; a
   layer of 12 mm (no approved size) stands on a red row of its own after
   the four sizes, with "12 hier nicht vorgesehen" beside the list, and
   keeps its 12 mm until a size is chosen in the list. */
TEST_F(ThermalEndPlatePage, LoadsAndLayerThickness)
{
    Open(15, EDITION_2025);
    Component_Form_To_Record(&JOB, 15);
    rec.layer.t = 12.0;
    Component_Record_To_Form(&JOB, 15);
    Draw();
    const ViewItem* layer = Layer_List();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->aux2, 5);
    EXPECT_EQ(*layer->value, 4);
    EXPECT_STREQ(layer->entries[4].text, "12");
    EXPECT_EQ(layer->entries[4].colour, UI_RED);
    EXPECT_STREQ(layer->entries[3].text, "20");
    const ViewItem* kept = Caption_With(view, "12 hier nicht vorgesehen");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->colour, UI_RED);
    EXPECT_EQ(kept->y, layer->y + 2);
    EXPECT_EQ(Type_Into(view, Field_Of(view, &rec.M_k), "50"), 1);
    EXPECT_EQ(Type_Into(view, Field_Of(view, &rec.V_Ed), "12.5"), 1);
    Component_Form_To_Record(&JOB, 15);
    EXPECT_DOUBLE_EQ(rec.M_k, 50.0 * 1e6);
    EXPECT_DOUBLE_EQ(rec.V_Ed, 12500.0);
    EXPECT_DOUBLE_EQ(rec.layer.t, 12.0);
    Component_Record_To_Form(&JOB, 15);
    Draw();
    layer = Layer_List();
    ASSERT_NE(layer, nullptr);
    *layer->value = 3;
    Component_Form_To_Record(&JOB, 15);
    EXPECT_DOUBLE_EQ(rec.layer.t, 20.0);
    Component_Record_To_Form(&JOB, 15);
    Draw();
    /* a size chosen: the list offers the four sizes only */
    EXPECT_EQ(Caption_With(view, "12 hier nicht vorgesehen"), nullptr);
    EXPECT_EQ(Shown(Field_Of(view, &rec.M_k)), "  50.0");
    EXPECT_EQ(Shown(Field_Of(view, &rec.V_Ed)), "  12.5");
    const ViewItem* note = Caption_With(view, "EC3-konform");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, 10 + 345);
}

/* A layer of 0 mm from a file: its own red row, and the check's refusal
   stands under the list. */
TEST_F(ThermalEndPlatePage, LayerOfZeroHasItsNoteUnderTheList)
{
    Open(15, EDITION_2025);
    Component_Form_To_Record(&JOB, 15);
    rec.layer.t = 0.0;
    Component_Record_To_Form(&JOB, 15);
    Draw();
    const ViewItem* layer = Layer_List();
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ(layer->entries[*layer->value].text, "0");
    EXPECT_NE(Caption_With(view, "0 hier nicht vorgesehen"), nullptr);
    const ViewItem* note = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->x == layer->x && it->y == layer->y + FORM_NOTE_STEP)
            note = it;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, UI_RED);
    EXPECT_NE(std::string(note->text).find("0.0 mm"), std::string::npos) << note->text;
}

/* Rows of 10, 20 and 30 kN: the count 3 -> 2 -> 3 leaves 10000, 20000 and
   30000 N (the third row keeps its kN value while it is beyond the count). */
TEST_F(ThermalEndPlatePage, RowForcesFollowTheCount)
{
    Open(15, EDITION_2025);
    Component_Form_To_Record(&JOB, 15);
    rec.n_s = 3;
    rec.F_r[0] = 10000.0;
    rec.F_r[1] = 20000.0;
    rec.F_r[2] = 30000.0;
    Component_Record_To_Form(&JOB, 15);
    for (const char* count : {"2", "3"}) {
        Draw();
        EXPECT_EQ(Type_Into(view, Rows_Field(), count), 1);
        Component_Form_To_Record(&JOB, 15);
        EXPECT_EQ(rec.n_s, atoi(count));
        Component_Record_To_Form(&JOB, 15);
    }
    Component_Form_To_Record(&JOB, 15);
    EXPECT_DOUBLE_EQ(rec.F_r[0], 10000.0);
    EXPECT_DOUBLE_EQ(rec.F_r[1], 20000.0);
    EXPECT_DOUBLE_EQ(rec.F_r[2], 30000.0);
    Component_Record_To_Form(&JOB, 15);
}

/* The record holds 20 rows: a typed count of 25 or 0.5 (the count 0)
   stays for the check to name; a count of 25 set in the record is converted
   without touching what lies beyond the 20 row forces (the row distances)
   and shows 20 rows. */
TEST_F(ThermalEndPlatePage, AtMostTwentyRows)
{
    Open(15, EDITION_2025);
    Draw();
    const ViewItem* rows = Rows_Field();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->change_float, Clamp_Non_Negative);
    EXPECT_EQ(rows->x, 10 + 254);
    EXPECT_STREQ(rows->text, "%-3.0f");
    const std::pair<const char*, int> typed[] = {{"25", 25}, {"0.5", 0}};
    for (const auto& t : typed) {
        Draw();
        EXPECT_EQ(Type_Into(view, Rows_Field(), t.first), 1);
        Component_Form_To_Record(&JOB, 15);
        EXPECT_EQ(rec.n_s, t.second) << t.first;
        Component_Record_To_Form(&JOB, 15);
    }

    Component_Form_To_Record(&JOB, 15);
    for (int i = 0; i < THERMAL_MAX_ROWS; i++) {
        rec.F_r[i] = 1000.0;
        rec.z_r[i] = 10.0 * (i + 1);
    }
    rec.n_s = 25;
    Component_Record_To_Form(&JOB, 15);
    EXPECT_DOUBLE_EQ(rec.F_r[19], 1.0);
    EXPECT_DOUBLE_EQ(rec.z_r[0], 10.0);
    Draw();
    EXPECT_EQ(Row_Fields(), THERMAL_MAX_ROWS);
    const size_t mark = kwvtest::Draw_Calls().size();
    Paint();
    /* the component's check reports the count */
    EXPECT_EQ(Texts_In("Fehler in den Eingabedaten", UI_RED, mark), 1);
    Component_Form_To_Record(&JOB, 15);
    EXPECT_DOUBLE_EQ(rec.F_r[19], 1000.0);
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(rec.z_r[i], 10.0 * (i + 1));
    Component_Record_To_Form(&JOB, 15);
}

/* Bolts per row: a count the list does not offer stays in the record for
   the check to refuse; choosing "4" and then "2" stores them. */
TEST_F(ThermalEndPlatePage, BoltsPerRowKeptUntilChosen)
{
    Open(15, EDITION_2025);
    Component_Form_To_Record(&JOB, 15);
    rec.n_sr = 3;
    Component_Record_To_Form(&JOB, 15);
    Component_Form_To_Record(&JOB, 15);
    EXPECT_EQ(rec.n_sr, 3);
    EXPECT_EQ(Thermal_End_Plate_Check(&rec, nullptr, 0, 0), 1);
    Component_Record_To_Form(&JOB, 15);
    for (int chosen : { 1, 0 }) {
        Draw();
        const ViewItem* list = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->x == 10 + 252)
                list = it;
        ASSERT_NE(list, nullptr);
        *list->value = chosen;
        Component_Form_To_Record(&JOB, 15);
        EXPECT_EQ(rec.n_sr, chosen ? 4 : 2);
        Component_Record_To_Form(&JOB, 15);
    }
}

/* Forces per row from a file (uniform forces 0) stay, red, until the user
   ticks the uniform bolt forces; the preload line belongs to HV sets;
   "genormt" shows the partial factors blue and read-only. */
TEST_F(ThermalEndPlatePage, PreloadFactorsAndUniformForces)
{
    Open(15, EDITION_2025);
    rec.uniform_forces = 0;
    Draw();
    EXPECT_EQ(rec.uniform_forces, 0);
    const ViewItem* uniform = Item_With(view, VIEW_CHECK_BOX, "einheitliche Schraubenkräfte");
    ASSERT_NE(uniform, nullptr);
    EXPECT_EQ(uniform->colour, UI_RED);
    *uniform->value = 1;                    /* ticked as a click does */
    Draw();
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "einheitliche Schraubenkräfte"), nullptr);
    ASSERT_EQ(rec.bolts.hv_set, 1);
    const ViewItem* preload = Field_Of(view, &rec.F_p_C);
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(Shown(preload), "  80.0");
    /* "genormt": the annex's factors shown, read-only; the record keeps its own */
    for (double* g : {&rec.gamma_M0, &rec.gamma_M2}) {
        const ViewItem* f = Field_Of(view, Partial_Factor_Shown(1, g == &rec.gamma_M0 ? "M0" : "M2", g));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->colour, UI_BLUE);
        EXPECT_EQ(*f->enabled, ITEM_DISABLED);
    }
    const ViewItem* withdrawn = Caption_With(view, "zurückgezogen");
    ASSERT_NE(withdrawn, nullptr);
    EXPECT_EQ(withdrawn->colour, UI_RED);
    EXPECT_EQ(withdrawn->font, UI_FONT_INDEX);
    const ViewItem* until2029 = Item_With(view, VIEW_OPTION_BUTTON, "Zulassung bis 2029");
    ASSERT_NE(until2029, nullptr);
    EXPECT_EQ(until2029->x2, TEXT_BOLD);
    const ViewItem* note = Caption_With(view, "Elastomerlager des bauaufsichtlich zugelassenen Lagertyps");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, UI_BLUE);

    /* HV sets start at M12: an M10 bolt keeps the large wrench size of its
       file, red, until the user clears it; then its preload line goes while
       F_p,C keeps its value */
    rec.bolts.size_index = SIZE_M10;
    Reset_Fastener_Sub_Form();              /* the size list starts from the record */
    rec.std_factors = 0;
    Draw();
    EXPECT_EQ(rec.bolts.hv_set, 1);
    const ViewItem* wrench = Item_With(view, VIEW_CHECK_BOX, "große Schlüsselweite");
    ASSERT_NE(wrench, nullptr);
    EXPECT_EQ(wrench->colour, UI_RED);
    *wrench->value = 0;
    Draw();
    EXPECT_EQ(Field_Of(view, &rec.F_p_C), nullptr);
    EXPECT_DOUBLE_EQ(rec.F_p_C, 80.0);
    const ViewItem* g = Factor_Field_Of(view, &rec.gamma_M0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->colour, UI_BLACK);
    EXPECT_EQ(*g->enabled, ITEM_ENABLED);
}

/* The sketch of the defaults at 0.5 px per mm in (0, 0)-(600, 300): the
   layer in 255, 231, 206 between the end plates in 192, 192, 214, the
   system axis dash-dotted, two bolts and two forces "Fc" pointing at the
   joint in red 177, 0, 0. */
TEST(ThermalEndPlateSketch, LayerPlatesAxisBoltsAndForces)
{
    kwvtest::Reset();
    Init_UI_Colours();
    ThermalEndPlateRecord rec;
    Thermal_End_Plate_Defaults(&rec);
    const size_t mark = kwvtest::Draw_Calls().size();
    int used = 0;
    ASSERT_EQ(Thermal_End_Plate_Sketch(&rec, 0, 0, 600, 300, 0.5, &used), 0);
    EXPECT_EQ(used, 300);
    std::vector<kwvtest::DrawCall> layer = Fills_In(UI_PEACH, mark);
    ASSERT_EQ(layer.size(), 1u);
    /* X_m = 10 + 100 + 10 + 2 = 122: the layer 5 px wide from 120, between
       y 15 and 175 */
    const std::vector<int> b = Bounds_Of(layer[0]);
    EXPECT_EQ(b[0], 120);
    EXPECT_EQ(b[2], 125);
    EXPECT_EQ(b[1], 15);
    EXPECT_EQ(b[3], 175);
    EXPECT_EQ(Fills_In(UI_BLUE_GREY, mark).size(), 2u);
    int dash_dot = 0;
    for (const kwvtest::DrawCall& c : Calls_Named("pxSLn", mark))
        dash_dot += c.args[0] == 5;
    EXPECT_EQ(dash_dot, 1);
    EXPECT_EQ(Texts_In("Fc", UI_DARK_RED_2, mark), 2);
    std::vector<int> shafts;
    for (const kwvtest::DrawCall& c : Calls_Named("pxTkLn", mark))
        if (c.args[4] == 2 && c.colour == UI_DARK_RED_2)
            shafts.push_back((c.args[0] + c.args[2]) / 2);
    /* L = 3 * 20 * 0.5 = 30 px, centred 2 * 10 + 15 px outside the plates */
    ASSERT_EQ(shafts.size(), 2u);
    EXPECT_EQ(shafts[0], 110 - 20 - 15);
    EXPECT_EQ(shafts[1], 135 + 20 + 15);

    /* drawn as computed: an overhang of 25 beyond t_e = 10 counts as 10,
       the layer still starts at 10 + 5 */
    rec.u_e = 25;
    const size_t again = kwvtest::Draw_Calls().size();
    ASSERT_EQ(Thermal_End_Plate_Sketch(&rec, 0, 0, 600, 300, 0.5, &used), 0);
    layer = Fills_In(UI_PEACH, again);
    ASSERT_EQ(layer.size(), 1u);
    EXPECT_EQ(Bounds_Of(layer[0])[1], 15);
    EXPECT_EQ(rec.u_e, 25);
    kwvtest::Reset();
}

}  // namespace
}  // namespace forms_thermal_end_plate_form_test

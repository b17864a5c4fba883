/* Component 19, the weld: the second plate of each edition, the filler
   plate of fillet welds, the angle connected by one leg, the partial
   factor, and the sketch of plates in line. */
#include <gtest/gtest.h>
#include <string>
#include <cstring>

#include "forms/factor_lines.h"
#include "forms/weld_form.h"
#include "material/partial_factors.h"
#include "platform/print_symbols.h"
#include "nad/nad_ec3.h"
#include "pages_9_to_20.h"

namespace forms_weld_component_form_test {
namespace {

namespace {

class WeldComponentPage : public JobPage {
protected:
    WeldComponentRecord& rec = JOB.weld;
};

void Angle(ProfileRecord* p, double h, double b)
{
    p->source = 0;
    p->type = PROFILE_ANGLE;
    p->h = h;
    p->b_fo = b;
    p->t_w = p->t_fo = 10.0;
    p->rolled = 0;
}

}

/* "Blech 2:" is a caption under 2010 with plate 2 beside it, and an option
   of the connection under 2025, followed by ":" and plate 2. */
TEST_F(WeldComponentPage, SecondPlateByEdition)
{
    Open(19, EDITION_2010);
    Draw();
    const ViewItem* caption = Caption_With(view, "Blech 2:");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 10);
    const ViewItem* t2 = Field_Of(view, &rec.plate2.t);
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->y, caption->y);
    EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "Blech 2"), nullptr);
    EXPECT_NE(Caption_With(view, "Schweißnaht:"), nullptr);

    Open(19, EDITION_2025);
    Draw();
    EXPECT_EQ(Caption_With(view, "Blech 2:"), nullptr);
    EXPECT_EQ(Caption_With(view, "Schweißnaht:"), nullptr);
    const ViewItem* option = Item_With(view, VIEW_OPTION_BUTTON, "Blech 2");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->value, &rec.angle_flag);
    EXPECT_EQ(option->aux, 0);
    const ViewItem* colon = Caption_At(view, 10 + 64, option->y);
    ASSERT_NE(colon, nullptr);
    EXPECT_STREQ(colon->text, ":");
    t2 = Field_Of(view, &rec.plate2.t);
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->y, option->y);
    const ViewItem* angle = Item_With(view, VIEW_OPTION_BUTTON, "einschenkliger Anschluss eines Winkelprofils");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->aux, 1);
    EXPECT_GT(angle->y, t2->y);
}

/* The filler plate belongs to fillet welds; ticked, its thickness stands on
   the box's line. */
TEST_F(WeldComponentPage, FillerPlateOfFilletWelds)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        Open(19, edition);
        rec.weld.weld_type = WELD_FILLET;
        rec.filler_flag = 1;
        Draw();
        const ViewItem* box = Item_With(view, VIEW_CHECK_BOX, "Futterblech");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x, 10 + (edition == EDITION_2010 ? 20 : 40));
        const ViewItem* t_p = Field_Of(view, &rec.t_p);
        ASSERT_NE(t_p, nullptr);
        EXPECT_EQ(t_p->y, box->y);
        EXPECT_EQ(t_p->x, 10 + 250);
        rec.weld.weld_type = WELD_BUTT;
        Draw();
        EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Futterblech"), nullptr);
        EXPECT_EQ(Field_Of(view, &rec.t_p), nullptr);
    }
}

/* A fillet weld's opening angle computed with another value (0 as 90°, a
   file's 45° at the bound 60°) has "gerechnet mit" under its field, and
   the lines below move down by the note; 75° has none. */
TEST_F(WeldComponentPage, AnOpeningAngleComputedWithAnotherIsNotedUnderItsField)
{
    struct Case { double angle; const char* note; };
    const Case CASES[] = {
        {0.0, "gerechnet mit " G_THETA_2 " = 90" G_DEGREE},
        {45.0, "gerechnet mit " G_THETA_2 " = 60" G_DEGREE},
        {75.0, nullptr},
    };
    for (int edition : {EDITION_2010, EDITION_2025}) {
        Open(19, edition);
        rec.weld.weld_type = WELD_FILLET;
        rec.weld.angle = 75.0;
        Draw();
        const ViewItem* plain = Field_Of(view, &rec.plate1.t);
        ASSERT_NE(plain, nullptr);
        const int plate_y = plain->y;
        for (const Case& c : CASES) {
            SCOPED_TRACE(std::to_string(edition) + " " + std::to_string(c.angle));
            rec.weld.angle = c.angle;
            Draw();
            const ViewItem* field = Field_Of(view, &rec.weld.angle);
            ASSERT_NE(field, nullptr);
            const ViewItem* t1 = Field_Of(view, &rec.plate1.t);
            ASSERT_NE(t1, nullptr);
            int notes = 0;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_CAPTION && it->text && strncmp(it->text, "gerechnet mit", 13) == 0)
                    notes++;
            EXPECT_EQ(notes, c.note ? 1 : 0);
            EXPECT_EQ(t1->y, plate_y + (c.note ? FORM_NOTE_STEP : 0));
            if (!c.note)
                continue;
            const ViewItem* note = Caption_With(view, c.note);
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->x, field->x);
            EXPECT_EQ(note->y, field->y + FORM_NOTE_STEP);
            EXPECT_EQ(note->colour, UI_BROWN);
            EXPECT_DOUBLE_EQ(rec.weld.angle, c.angle);
        }
    }
}

/* An opening angle typed outside 60° to 120° stays in its field as typed
   and in the file; the note under it says the bound the computation takes
   (4.3.2.1). */
TEST_F(WeldComponentPage, ATypedOpeningAngleStaysAndItsNoteSaysTheBound)
{
    struct Case { const char* typed; double angle; const char* note; };
    const Case CASES[] = {
        {"45", 45.0, "gerechnet mit " G_THETA_2 " = 60" G_DEGREE},
        {"150", 150.0, "gerechnet mit " G_THETA_2 " = 120" G_DEGREE},
        {"75", 75.0, nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.typed);
        Open(19, EDITION_2025);
        rec.weld.weld_type = WELD_FILLET;
        rec.weld.angle = 90.0;
        Draw();
        Type_Into(view, Field_Of(view, &rec.weld.angle), c.typed);
        Changed();
        EXPECT_DOUBLE_EQ(rec.weld.angle, c.angle);
        const ViewItem* field = Field_Of(view, &rec.weld.angle);
        ASSERT_NE(field, nullptr);
        const ViewItem* note = c.note ? Caption_With(view, c.note) : nullptr;
        if (c.note) {
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->y, field->y + FORM_NOTE_STEP);
        }
    }
}

/* An angle connected by one leg (2025): no second plate, only L profiles;
   the leg is asked only when the legs differ. */
TEST_F(WeldComponentPage, AngleAndItsLeg)
{
    Open(19, EDITION_2025);
    rec.angle_flag = 1;
    Angle(&rec.angle, 100.0, 100.0);
    Draw();
    EXPECT_EQ(Field_Of(view, &rec.plate2.t), nullptr);
    EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "parametrisiertes Stahlprofil"), nullptr);
    EXPECT_NE(Caption_With(view, "L-Profil"), nullptr);
    EXPECT_EQ(Caption_With(view, "Anschluss von"), nullptr);
    Angle(&rec.angle, 120.0, 80.0);
    Draw();
    const ViewItem* from = Caption_With(view, "Anschluss von");
    ASSERT_NE(from, nullptr);
    const ViewItem* leg1 = Item_With(view, VIEW_OPTION_BUTTON, "Winkelschenkel 1");
    ASSERT_NE(leg1, nullptr);
    EXPECT_EQ(leg1->y, from->y);
    EXPECT_EQ(leg1->x, 10 + 140);
    EXPECT_EQ(leg1->value, &rec.leg);
}

/* "genormt": γM2 from the annex, blue and read-only, while the record keeps
   the γM2 typed; the methods' separator lies below the second option. */
TEST_F(WeldComponentPage, PartialFactorAndMethods)
{
    Open(19, EDITION_2025);
    rec.std_factors = 1;
    rec.gamma_M2 = 1.37;
    ASSERT_NE(Annex_Factor_Of_Index("M2"), 1.37);
    Draw();
    EXPECT_EQ(Field_Of(view, &rec.gamma_M2), nullptr);
    const ViewItem* gamma = Field_Of(view, Partial_Factor_Shown(1, "M2", &rec.gamma_M2));
    ASSERT_NE(gamma, nullptr);
    char annex[16];
    snprintf(annex, sizeof annex, "%6.2f", Annex_Factor_Of_Index("M2"));
    EXPECT_EQ(Shown(gamma), annex);
    EXPECT_EQ(gamma->colour, UI_BLUE);
    EXPECT_EQ(*gamma->enabled, ITEM_DISABLED);
    EXPECT_EQ(gamma->x, 10 + 250);
    rec.std_factors = 0;
    Draw();
    gamma = Factor_Field_Of(view, &rec.gamma_M2);
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(Shown(gamma), "  1.37");
    EXPECT_EQ(gamma->colour, UI_BLACK);
    EXPECT_EQ(*gamma->enabled, ITEM_ENABLED);

    const ViewItem* simple = Item_With(view, VIEW_OPTION_BUTTON, "vereinfachtes Verfahren");
    const ViewItem* directional = Item_With(view, VIEW_OPTION_BUTTON, "richtungsbezogenes Verfahren");
    ASSERT_NE(simple, nullptr);
    ASSERT_NE(directional, nullptr);
    EXPECT_EQ(simple->y, directional->y + 18);
    int below = 0;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_LINE && it->y == it->y2 && it->y > simple->y && it->y < gamma->y)
            below++;
    EXPECT_EQ(below, 1);
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_LINE && it->y == it->y2) {
            EXPECT_FALSE(it->y > directional->y && it->y <= simple->y) << it->y;
        }
}

/* A butt weld of plates in line (opening angle 0) draws the thicker plate
   first, labelled with its own number: t1 = 10, t2 = 20 mm at 2 px per mm
   in (0, 0)-(400, 300) put plate 2 (40 px) left of the joint X = 200. */
TEST(WeldComponentSketch, ThickerPlateFirstInLine)
{
    kwvtest::Reset();
    Init_UI_Colours();
    Set_Edition(EDITION_2025);
    WeldComponentRecord rec;
    Weld_Defaults(&rec);
    rec.std_factors = 0;
    rec.gamma_M2 = 1.25;
    rec.weld.weld_type = WELD_BUTT;
    rec.weld.full_penetration = 1;
    rec.weld.angle = 0.0;
    rec.plate1.t = 10.0;
    rec.plate2.t = 20.0;
    const size_t mark = kwvtest::Draw_Calls().size();
    int used = 0;
    ASSERT_EQ(Weld_Sketch(&rec, 0, 0, 400, 300, 2.0, &used), 0);
    std::vector<kwvtest::DrawCall> first = Fills_In(UI_LIGHT_BLUE, mark);
    ASSERT_EQ(first.size(), 1u);
    const std::vector<int> b = Bounds_Of(first[0]);
    EXPECT_EQ(b[2], 200);
    EXPECT_EQ(b[3] - b[1], 40);
    /* its upper face Y = 10 + 280 - 40 */
    EXPECT_EQ(b[1], 250);
    int t1_x = -1, t2_x = -1;
    for (const kwvtest::DrawCall& c : Calls_Named("pxText", mark)) {
        if (c.text == "t1")
            t1_x = c.args[0];
        if (c.text == "t2")
            t2_x = c.args[0];
    }
    EXPECT_GT(t1_x, 200);
    EXPECT_GE(t2_x, 0);
    EXPECT_LT(t2_x, 200);
    kwvtest::Reset();
}

/* Invalid input (no thickness of plate 1): only the error lines. */
TEST(WeldComponentSketch, InvalidInputShowsTheErrorLines)
{
    kwvtest::Reset();
    Init_UI_Colours();
    WeldComponentRecord rec;
    Weld_Defaults(&rec);
    rec.plate1.t = 0.0;
    const size_t mark = kwvtest::Draw_Calls().size();
    int used = 0;
    EXPECT_EQ(Weld_Sketch(&rec, 50, 20, 450, 320, 1.0, &used), 1);
    EXPECT_EQ(used, 300);
    EXPECT_EQ(Texts_In("Fehler in den Eingabedaten", UI_RED, mark), 1);
    EXPECT_EQ(Texts_In("siehe Druckliste", UI_RED, mark), 1);
    EXPECT_TRUE(Calls_Named("pxFill", mark).empty());
    kwvtest::Reset();
}

/* A rule of the weld that only warns stands as the list's text, in the
   list's purple, under the field it is about; the page still computes.
   A fillet weld shorter than its minimum (30 mm, 6 a) under its length;
   a throat above a_max = 0.7·t_min = 0.7·13 = 9.1 mm, or below the NA-DE
   a ≥ 5 mm where the thicker part is 30 mm or more, under a. A slot or
   plug weld the file keeps (the page offers neither) takes its loads per
   cm without a length as a fillet weld does: said under its length too
   (a 60 x 120 mm slot in the 13 mm plate, at least 4 t = 52 mm wide; a
   plug weld as thick as the plate in a hole of 60 mm). */
TEST_F(WeldComponentPage, ConditionStandsUnderItsField)
{
    struct Case {
        const char* what;
        int na_de;
        double t1, a, l_w;              /* t1, l_w of 0: as the page opens */
        double WeldRecord::*field;
        const char* note;
        int type = WELD_FILLET;
        double slot_d = 0.0, slot_l = 0.0;
    };
    const Case CASES[] = {
        {"shorter than 30 mm", 0, 0.0, 4.0, 25.0, &WeldRecord::l_w,
         "wirksame Nahtlänge leff = 25.0 mm < 30 mm: statisch nicht wirksam"},
        {"shorter than 6 a", 0, 0.0, 6.0, 32.0, &WeldRecord::l_w,
         "wirksame Nahtlänge leff = 32.0 mm < 6\xF9" "a = 36.0 mm: statisch nicht wirksam"},
        {"a above 0.7 t", 0, 13.0, 30.0, 0.0, &WeldRecord::a,
         "Nahtdicke a = 30.0 mm > amax = 0.7\xF9" "tmin = 9.1 mm (Schweißtechnik, s. DIN 18800)"},
        {"NA-DE a below 5 mm on a 30 mm part", 1, 30.0, 4.0, 0.0, &WeldRecord::a,
         "NA-DE: Blechdicke tmax \xF2 30 mm: Nahtdicke a = 4.0 mm < amin = 5 mm"},
        {"slot weld without a length", 0, 0.0, 4.0, 0.05, &WeldRecord::l_w,
         "lw = 0.05 mm: keine Nahtlänge, Kräfte je cm", WELD_SLOT, 60.0, 120.0},
        {"plug weld without a length", 0, 0.0, 13.0, 0.1, &WeldRecord::l_w,
         "lw = 0.1 mm: keine Nahtlänge, Kräfte je cm", WELD_PLUG, 60.0, 60.0},
    };
    NadEc3Params* annex = Get_NAD_EC3_Params();
    const int kept_na_de = annex->na_de_flag;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        annex->na_de_flag = c.na_de;
        Open(19, EDITION_2010);
        if (c.t1 > 0.0)
            rec.plate1.t = c.t1;
        rec.weld.weld_type = c.type;
        rec.weld.slot_d = c.slot_d;
        rec.weld.slot_l = c.slot_l;
        rec.weld.a = c.a;
        if (c.l_w > 0.0)
            rec.weld.l_w = c.l_w;
        Job_To_Form(&JOB);
        Draw();
        const ViewItem* field = Field_Of(view, &(rec.weld.*c.field));
        ASSERT_NE(field, nullptr);
        const ViewItem* note = Caption_With(view, c.note);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->x, field->x);
        EXPECT_EQ(note->y, field->y + FORM_NOTE_STEP);
        EXPECT_EQ(note->colour, UI_PURPLE);
        EXPECT_EQ(Weld_Check(&rec, nullptr, 0, 0), 0);
    }
    annex->na_de_flag = kept_na_de;
}

}  // namespace
}  // namespace forms_weld_component_form_test

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "components_2_8.h"
#include "forms/column_web_tension_form.h"

namespace forms_column_web_tension_test {
namespace {

namespace {

/* The column of the sketch check: typed values d_c 200, t_wc 8, t_fc 12,
   s_c 15, A_vc 2000 (within h_c·t_wc = 254·8, as 2025 takes it), no web plates, no stiffeners, a welded beam flange
   t_fb 10 with a_b 5. */
void Typed_Column(ColumnWebTensionRecord* rec)
{
    rec->profile_flag = 0;
    rec->d_c = 200;
    rec->t_wc = 8;
    rec->t_fc = 12;
    rec->s_c = 15;
    rec->A_vc = 2000;
    rec->n_plates = 0;
    rec->stiffener_flag = 0;
    rec->connection = 0;
    rec->t_fb = 10;
    rec->a_b = 5;
}

class TensionForm : public ComponentForm {
protected:
    ColumnWebTensionRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(3);
        rec = &job->column_web_tension;
        /* the form keeps its number of plates while the program runs: start
           from one plate, as the first painted page does */
        rec->n_plates = 1;
        Column_Web_Tension_Record_To_Form(rec);
        rec->n_plates = 0;
        Column_Web_Tension_Record_To_Form(rec);
        Typed_Column(rec);
    }
};

}

/* A weld of the beam flange too weak for the web's yield force leaves the
   unstiffened web no resistance: the note stands under a_b with the least
   throat, 2 a_b f_vw,d >= 1.001 t_wc f_y / γM0 with f_vw,d = 360 / (√3 ·
   0.8 · 1.25) = 207.8 N/mm²: a_b >= 8 · 235 / (2 · 1.001 · 207.8) = 4.52 mm,
   4.6 mm in the field's steps. A weld that carries it has no note. */
TEST_F(TensionForm, AWeldTooWeakForTheWebIsNotedUnderItsThroat)
{
    const char* const NOTE = "ab = 3.5 mm, mindestens 4.6 mm (sonst Verfahren nicht anwendbar)";
    for (double a_b : {3.5, 5.0}) {
        Store();
        rec->a_b = a_b;
        Build();
        const ViewItem* field = Field_Of(view, &rec->a_b);
        ASSERT_NE(field, nullptr);
        const ViewItem* note = Caption_With(view, NOTE);
        if (a_b > 4.6) {
            EXPECT_EQ(note, nullptr);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_RED);
        EXPECT_EQ(note->x, field->x);
        EXPECT_EQ(note->y, field->y + FORM_NOTE_STEP);
    }
}

/* Typed values: the area is "Schubfläche" A_vc under 2010 and "Stegfläche"
   A_wp under 2025; the filler metal is offered only under 2025 (a_b 5). */
TEST_F(TensionForm, AreaAndFillerByEdition)
{
    struct Case {
        int edition;
        const char *label, *index;
        bool filler;
    };
    const Case CASES[] = {{EDITION_2010, "Schubfläche", "vc", false}, {EDITION_2025, "Stegfläche", "wp", true}};
    for (const Case& c : CASES) {
        EditionScope edition(c.edition);
        Build();
        const ViewItem* label = Caption_With(view, c.label);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->x, X + 20);
        const ViewItem* index = Caption_At(view, X + 267, label->y + 2);
        ASSERT_NE(index, nullptr);
        EXPECT_STREQ(index->text, c.index);
        const ViewItem* area = Field_Of(view, &rec->A_vc);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->x, X + 298);
        EXPECT_STREQ(area->text, "%10.1f");
        EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen") != nullptr, c.filler) << c.label;
    }
}

/* The bolted connection hides the stiffener block, names the weld to the
   end plate and asks b_eff,t with its hint; the welded one shows the
   stiffener box and the weld to the column. The beam, beta and factor
   lines stand at x + 270 / 310 / 375. */
TEST_F(TensionForm, ConnectionDecidesTheLines)
{
    EditionScope edition(EDITION_2025);
    rec->connection = 1;
    Build();
    EXPECT_EQ(Box("Verstärkung des Stützenprofils durch Stegsteifen"), nullptr);
    EXPECT_NE(Caption_With(view, "Schweißnaht Träger - Stirnblech"), nullptr);
    EXPECT_EQ(Caption_With(view, "Schweißnaht Träger - Stütze"), nullptr);
    const ViewItem* b_eff = Field_Of(view, &rec->b_eff_given);
    ASSERT_NE(b_eff, nullptr);
    EXPECT_EQ(b_eff->x, X + 310);
    const ViewItem* hint = Caption_With(view, "i.A. leff oder \xB2leff aus Grundkomponente 4");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->y, b_eff->y + 12);
    EXPECT_EQ(hint->colour, UI_BROWN);
    EXPECT_EQ(hint->font, UI_FONT_INDEX);
    /* the separator 13 px below the hint, beta 22 below it */
    const ViewItem* beta = Field_Of(view, &rec->beta);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->y, hint->y + 13 + 22);
    EXPECT_EQ(Caption_At(view, X + 270, beta->y)->text[0], '\xBB');

    rec->connection = 0;
    rec->t_fb = 10;
    Build();
    const ViewItem* box = Box("Verstärkung des Stützenprofils durch Stegsteifen");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->value, &rec->stiffener_flag);  /* bound to the form state */
    EXPECT_NE(Caption_With(view, "Schweißnaht Träger - Stütze"), nullptr);
    EXPECT_EQ(Field_Of(view, &rec->b_eff_given), nullptr);
}

/* Stiffeners of a welded connection: the plate with its length, the note
   "=0: zwischenliegend" on the length line (two lines higher with the
   material's user values), the recess hint and both factors where the
   stiffeners' welds are computed with gamma_M2. */
TEST_F(TensionForm, StiffenerBlock)
{
    EditionScope edition(EDITION_2010);
    rec->stiffener_flag = 1;
    rec->stiffener.t = 10;
    rec->stiffener.b = 80;
    rec->stiffener.l = 100;
    rec->a_st = 4;
    for (int user : {0, 1, 7}) {      /* 7: kept, with its note */
        rec->stiffener.material.user_values = user;
        Build();
        const ViewItem* length = Field_Of(view, &rec->stiffener.l);
        const ViewItem* note = Caption_With(view, "=0: zwischenliegend");
        ASSERT_NE(length, nullptr);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->y, length->y) << user;
        EXPECT_EQ(note->x, X + 235);
    }
    const ViewItem* recess = Caption_With(view, "= 0: cst = 1.5 x sc");
    ASSERT_NE(recess, nullptr);
    EXPECT_EQ(recess->y, Field_Of(view, &rec->c_st)->y);
    EXPECT_NE(Caption_With(view, "Materialsicherheitsbeiwerte"), nullptr);
    EXPECT_NE(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
    /* a stiffener over the whole web: its welds are computed with
       gamma_M2 from a throat above 0.001 mm, the field is where the check
       reads it (and notes it); without a weld one factor (the welded beam
       flange's weld reads it too: here without its throat) */
    rec->stiffener.l = 0;
    Build();
    EXPECT_NE(Caption_With(view, "Materialsicherheitsbeiwerte"), nullptr);
    EXPECT_NE(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
    rec->a_st = 0.001;
    rec->a_b = 0.0;
    Build();
    EXPECT_EQ(Caption_With(view, "Materialsicherheitsbeiwerte"), nullptr);
    EXPECT_NE(Caption_With(view, "Materialsicherheitsbeiwert"), nullptr);
    EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
}

/* Web plates: one plate on the first tick, 0 stored when unticked with the
   form's number kept; the remark compares b_s with d_c. The page converts
   once when it is first painted, before anything is typed: that sets the
   form's number of plates to 1. */
TEST_F(TensionForm, WebPlates)
{
    EditionScope edition(EDITION_2025);
    /* the form keeps the count last chosen in the run: start as after a
       record with one plate */
    const int n_plates = rec->n_plates;
    rec->n_plates = 1;
    Show();
    Store();
    rec->n_plates = n_plates;
    Build();
    Convert();
    Build();
    const ViewItem* box = Box("Verstärkung des Stützenprofils durch Stegbleche");
    ASSERT_NE(box, nullptr);
    *box->value = 1;
    Convert();
    EXPECT_EQ(rec->n_plates, 1);
    rec->web_plate.t = 10;
    rec->web_plate.b = 150;
    Build();
    const ViewItem* two = Option("zwei Stegbleche");
    ASSERT_NE(two, nullptr);
    *two->value = 2;
    const ViewItem* remark = Caption_With(view, "< dc = 200.0 mm");
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->x, X + 235);
    EXPECT_EQ(remark->y, Field_Of(view, &rec->web_plate.b)->y);
    EXPECT_NE(Caption_At(view, X + 335, remark->y), nullptr);
    Convert();
    EXPECT_EQ(rec->n_plates, 2);
    Build();
    *Box("Verstärkung des Stützenprofils durch Stegbleche")->value = 0;
    Convert();
    EXPECT_EQ(rec->n_plates, 0);
    Build();
    *Box("Verstärkung des Stützenprofils durch Stegbleche")->value = 1;
    Convert();
    EXPECT_EQ(rec->n_plates, 2);
}

/* ---- Sketch ---- */

class TensionSketch : public SketchCalls {
protected:
    ColumnWebTensionRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        Column_Web_Tension_Defaults(&rec);
        Typed_Column(&rec);
    }
};

/* Rectangle (0, 0)-(400, 300), scale 1: X0 = 10, h = 200 + 2 x 15 + 2 x 12
   = 254, xA = 264, xB = 252, xC = 252 - 230 = 22, xD = 10; Yb = 290. */
TEST_F(TensionSketch, ColumnBeamAndForces)
{
    EditionScope edition(EDITION_2010);
    int used = 0;
    ASSERT_EQ(Column_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 1.0, &used), 0);
    EXPECT_EQ(used, 300);
    const int light_blue = Nearest_RGB_Color(196, 196, 255), pale_blue = Nearest_RGB_Color(213, 213, 255);
    std::vector<std::vector<int>> flanges = Fills(light_blue);
    ASSERT_GE(flanges.size(), 2u);
    EXPECT_EQ(flanges[0], std::vector<int>({252, 10, 264, 290}));
    EXPECT_EQ(flanges[1], std::vector<int>({10, 10, 22, 290}));
    EXPECT_EQ(Fills(pale_blue)[0], std::vector<int>({22, 10, 252, 290}));
    /* the fillet roots, dashed: cut(22 + 15) and cut(264 - 27) */
    EXPECT_EQ(Lines_In(Nearest_RGB_Color(4, 2, 252), 1),
              std::vector<std::vector<int>>({{37, 10, 37, 290}, {237, 10, 237, 290}}));
    bool dashed = false;
    for (const kwvtest::DrawCall& c : Since())
        if (c.name == "pxSLn" && c.args[0] == 4)
            dashed = true;
    EXPECT_TRUE(dashed);
    /* F_t: n = cut(max(0.2 x 200, 15)) = 40 at yF = cut(10 + 0.3 x 200) = 70;
       "Ft" centred at cut(264 - 27 - 20) = 217, the other at
       cut(264 + 0 + 5 sqrt 2 + 20) = 291 */
    EXPECT_EQ(Arrows(), std::vector<std::vector<int>>({{197, 70, 237, 70}, {271, 70, 311, 70}}));
    EXPECT_EQ(Texts(), std::vector<std::string>({"Ft"}));
    /* the beam flange's welds: legs cut(5 sqrt 2) = 7 at xE = 264 */
    int welds = 0;
    for (const kwvtest::DrawCall& c : Named("pxFill"))
        if (c.colour == Nearest_RGB_Color(130, 130, 130) && c.args[0] == 3 && Fill_Bounds(c)[0] == 264)
            welds++;
    EXPECT_EQ(welds, 2);
}

/* The arrows never get shorter than 15 px; a bolted connection draws its
   end plate 1.2 t_fc thick. */
TEST_F(TensionSketch, SmallScaleAndEndPlate)
{
    EditionScope edition(EDITION_2010);
    rec.connection = 1;
    ASSERT_EQ(Column_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 0.25, nullptr), 0);
    /* 0.2 x 200 x 0.25 = 10 < 15 */
    for (const std::vector<int>& a : Arrows())
        EXPECT_EQ(a[2] - a[0], 14) << "15 px, centred: x -+ 7";
    /* xA = cut(10 + 254 x 0.25) = 73, xE = cut(73 + 14.4 x 0.25) = 76 */
    std::vector<std::vector<int>> plates = Fills(Nearest_RGB_Color(192, 192, 214));
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0][0], 73);
    EXPECT_EQ(plates[0][2], 76);
}

/* An invalid record: the two red lines at the top and nothing else. */
TEST_F(TensionSketch, InvalidInput)
{
    EditionScope edition(EDITION_2010);
    rec.t_wc = 0;
    EXPECT_EQ(Column_Web_Tension_Sketch(&rec, 50, 20, 400, 300, 1.0, nullptr), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fehler in den Eingabedaten", "siehe Druckliste"}));
    std::vector<kwvtest::DrawCall> t = Named("pxText");
    EXPECT_EQ(t[0].args, std::vector<int>({80, 50}));
    EXPECT_EQ(t[1].args, std::vector<int>({80, 70}));
    EXPECT_TRUE(Named("pxFill").empty());
}

}  // namespace
}  // namespace forms_column_web_tension_test

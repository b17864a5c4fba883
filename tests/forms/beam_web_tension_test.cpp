#include <gtest/gtest.h>

#include <cmath>

#include "components_2_8.h"
#include "forms/beam_web_tension_form.h"

namespace forms_beam_web_tension_test {
namespace {

namespace {

class BeamWebForm : public ComponentForm {
protected:
    BeamWebTensionRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(8);
        rec = &job->beam_web_tension;
        rec->profile_flag = 0;
    }
};

}

/* The record stays in internal units; b_eff,t follows 5 px below the
   material block with its brown note; gamma_M2 only with a weld. */
TEST_F(BeamWebForm, LinesAndNoConversion)
{
    EditionScope edition(EDITION_2025);
    rec->b_eff = 123.4;
    rec->t_wb = 8;
    Show();
    EXPECT_DOUBLE_EQ(rec->b_eff, 123.4);
    Build();
    const ViewItem* b_eff = Field_Of(view, &rec->b_eff);
    ASSERT_NE(b_eff, nullptr);
    EXPECT_EQ(b_eff->x, X + 280);
    EXPECT_STREQ(Caption_At(view, X + 248, b_eff->y + 2)->text, "eff,t");
    const ViewItem* note = Caption_With(view, "i.A. leff oder \xB2leff aus Grundkomponente 5");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y, b_eff->y + 12);
    EXPECT_EQ(note->colour, UI_BROWN);
    EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M2), nullptr);

    rec->welds = 1;
    rec->a_w = 4;
    Build();
    const ViewItem* a_w = Field_Of(view, &rec->a_w);
    ASSERT_NE(a_w, nullptr);
    EXPECT_EQ(Caption_With(view, "zwischen Trägersteg und Stirnblech")->y, a_w->y + 12);
    const ViewItem* filler = Box("Schweißzusatzwerkstoff bei hochfesten Blechen");
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->x, X + 40);
    EXPECT_EQ(filler->y, a_w->y + 12 + 22);
    EXPECT_NE(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
    Store();
    EXPECT_DOUBLE_EQ(rec->b_eff, 123.4);
    EXPECT_DOUBLE_EQ(rec->a_w, 4.0);
}

/* β_w of a user steel stands under its strengths where the welds read
   it; a listed grade names it, and without welds nothing reads it. */
TEST_F(BeamWebForm, AUserSteelsCorrelationFactorIsShownWhereTheWeldsReadIt)
{
    EditionScope edition(EDITION_2010);
    const struct { int user, welds; bool shown; } CASES[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    for (const auto& c : CASES) {
        rec->t_wb = 8.0;
        rec->a_w = 4.0;
        rec->welds = c.welds;
        rec->material.user_values = c.user;
        Build();
        EXPECT_EQ(Field_Of(view, &rec->material.beta_w) != nullptr, c.shown) << c.user << " " << c.welds;
    }
}

/* ---- Sketch ---- */

/* A throat beyond the web (t_wb 8) stays in its field; a note says the
   weld is computed as a butt weld of t_wb. */
TEST_F(BeamWebForm, ThroatBeyondTheWebIsNoted)
{
    EditionScope edition(EDITION_2010);
    const double CASES[][2] = {{12.0, 1}, {8.0, 0}, {4.0, 0}};
    for (const auto& c : CASES) {
        rec->t_wb = 8.0;
        rec->welds = 1;
        rec->a_w = c[0];
        Build();
        EXPECT_EQ(Caption_With(view, "gerechnet mit a = 8.0 mm (durchgeschwei\xE1t)") != nullptr, c[1] == 1) << c[0];
        Store();
        EXPECT_EQ(rec->a_w, c[0]);
    }
}

class BeamWebSketch : public SketchCalls {
protected:
    BeamWebTensionRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        Beam_Web_Tension_Defaults(&rec);
        rec.profile_flag = 0;
        rec.t_wb = 8;
    }
    int Strips() const { return (int)Fills(Nearest_RGB_Color(224, 224, 224)).size(); }
};

/* s b_eff,t below 30 px: 15 px arrows; without welds no weld strips.
   Typed values: z = 24, t_T = 12, h_T = b_T = 50 + 36 = 86 at scale 0.5:
   y_F = trunc(10 + 6 + 12 + 12.5) = 40. */
TEST_F(BeamWebSketch, SmallWidthAndWelds)
{
    EditionScope edition(EDITION_2010);
    rec.b_eff = 50;
    ASSERT_EQ(Beam_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr), 0);
    std::vector<std::vector<int>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 2u);
    /* X_L = trunc(10 + 43) + 10 = 63, X_R = 400 - 10 - 16 = 374 (room for
       the right label): centred at trunc(63 + 7.5) = 70 and
       trunc(374 - 7.5) = 366, 15 px long (7 each side) */
    EXPECT_EQ(arrows[0], std::vector<int>({70 - 7, 40, 70 + 7, 40}));
    EXPECT_EQ(arrows[1], std::vector<int>({366 - 7, 40, 366 + 7, 40}));
    EXPECT_EQ(Texts(), std::vector<std::string>({"Ft", "Ft"}));
    /* the right label, two 8-px characters, ends inside the frame */
    const std::vector<kwvtest::DrawCall> labels = Named("pxText");
    EXPECT_LE(labels[1].args[0] + 2 * 8, 400);
    EXPECT_EQ(Strips(), 0);

    Mark();
    rec.welds = 1;
    rec.a_w = 4;
    Beam_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr);
    EXPECT_EQ(Strips(), 2);
    Mark();
    rec.a_w = 8;                    /* a_w >= t_w - 0.001: no strips */
    Beam_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr);
    EXPECT_EQ(Strips(), 0);

    /* a wide effective width: half of s b_eff,t */
    Mark();
    rec.b_eff = 200;
    Beam_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr);
    std::vector<std::vector<int>> wide = Arrows();
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0][2] - wide[0][0], 2 * (50 / 2));
}

TEST_F(BeamWebSketch, InvalidInput)
{
    EditionScope edition(EDITION_2010);
    rec.t_wb = 0;
    EXPECT_EQ(Beam_Web_Tension_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fehler in den Eingabedaten", "siehe Druckliste"}));
    EXPECT_TRUE(Named("pxFill").empty());
}

}  // namespace
}  // namespace forms_beam_web_tension_test

#include <gtest/gtest.h>

#include <cmath>

#include "components_2_8.h"
#include "forms/column_web_compression_form.h"
#include "nad/nad.h"

namespace forms_column_web_compression_test {
namespace {

namespace {

/* Typed column: d_c 200, t_wc 8, t_fc 12, s_c 15, A 2000 (within h_c·t_wc = 254·8, as 2025 takes it); a welded beam
   flange t_fb 10 with a 5. */
void Typed_Column(ColumnWebCompressionRecord* rec)
{
    rec->profile_flag = 0;
    rec->d_c = 200;
    rec->t_wc = 8;
    rec->t_fc = 12;
    rec->s_c = 15;
    rec->A_vc = 2000;
    rec->connection = CWC_WELDED_BEAM;
    rec->t_fb = 10;
    rec->a = 5;
}

class CompressionForm : public ComponentForm {
protected:
    ColumnWebCompressionRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(2);
        rec = &job->column_web_compression;
        Typed_Column(rec);
    }
};

}

/* Web plates with a weld and "Schweißnähte berücksichtigen": the filler
   metal under 2025 only, gamma_M2 under both; the area line by edition. */
TEST_F(CompressionForm, WeldsAndFillerByEdition)
{
    rec->n_plates = 1;
    rec->web_plate.t = 10;
    rec->web_plate.b = 200;
    rec->a_s = 5;
    rec->welds = 1;
    struct Case {
        int edition;
        const char *area, *index;
        bool filler;
    };
    const Case CASES[] = {{EDITION_2010, "Schubfläche", "vc", false}, {EDITION_2025, "Stegfläche", "wp", true}};
    for (const Case& c : CASES) {
        EditionScope edition(c.edition);
        Build();
        const ViewItem* area = Caption_With(view, c.area);
        ASSERT_NE(area, nullptr);
        EXPECT_STREQ(Caption_At(view, X + 247, area->y + 2)->text, c.index);
        EXPECT_EQ(Field_Of(view, &rec->A_vc)->x, X + 278);
        EXPECT_NE(Caption_With(view, "ohne Verstärkung"), nullptr);
        const ViewItem* welds = Box("Schweißnähte berücksichtigen");
        ASSERT_NE(welds, nullptr);
        EXPECT_EQ(welds->value, &rec->welds);
        const ViewItem* filler = Box("Schweißzusatzwerkstoff bei hochfesten Blechen");
        EXPECT_EQ(filler != nullptr, c.filler) << c.area;
        if (filler) {
            EXPECT_EQ(filler->y, welds->y + 18);
        }
        EXPECT_NE(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
    }
    /* without the weld the check still reads the switch (it says the
       plates' welds not proven): the box stays, the filler metal and
       gamma_M2 go; without plates and stiffeners no weld box */
    EditionScope edition(EDITION_2025);
    rec->a_s = 0;
    Build();
    EXPECT_NE(Box("Schweißnähte berücksichtigen"), nullptr);
    EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
    EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
    rec->n_plates = 0;
    rec->a_s = 5;
    Build();
    EXPECT_EQ(Box("Schweißnähte berücksichtigen"), nullptr);
    EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M2), nullptr);
}

/* The end plate: a_p, s_p and the note with the two relation signs 12 px
   below s_p; the separator 25 px and sigma_com,Ed 47 px below s_p. */
TEST_F(CompressionForm, EndPlateNote)
{
    EditionScope edition(EDITION_2025);
    rec->connection = CWC_END_PLATE;
    Build();
    const ViewItem* s_p = Field_Of(view, &rec->s_p);
    ASSERT_NE(s_p, nullptr);
    EXPECT_EQ(s_p->x, X + 310);
    EXPECT_NE(Caption_With(view, "Schweißnaht Träger - Stirnblech"), nullptr);
    EXPECT_STREQ(Caption_At(view, X + 278, Field_Of(view, &rec->a)->y + 2)->text, "p");
    const ViewItem* note = Caption_With(view, "tp \xF3 sp \xF3 2 tp,  tp = Dicke des Stirnblechs");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x, X + 20);
    EXPECT_EQ(note->y, s_p->y + 12);
    EXPECT_EQ(note->colour, UI_BROWN);
    const std::vector<int> separators = Separators(395);
    ASSERT_EQ(separators.size(), 3u);
    EXPECT_EQ(separators[1], s_p->y + 30 - 5);
    const ViewItem* sigma = Field_Of(view, &rec->sigma_com_Ed);
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->y, s_p->y + 30 - 5 + 22);
    EXPECT_EQ(sigma->colour, UI_DARK_RED);
    EXPECT_STREQ(Caption_At(view, X + 260, sigma->y)->text, "\xCC");
    EXPECT_STREQ(Caption_At(view, X + 268, sigma->y + 2)->text, "com,Ed");

    /* the flange cleats ask the angle: t_a and r_a */
    rec->connection = CWC_ANGLE_CLEAT;
    Build();
    EXPECT_NE(Caption_With(view, "Blechdicke des Winkels"), nullptr);
    const ViewItem* r_a = Caption_With(view, "Ausrundungsradius des Winkels");
    ASSERT_NE(r_a, nullptr);
    EXPECT_STREQ(Caption_At(view, X + 276, r_a->y + 2)->text, "a");
    EXPECT_EQ(Field_Of(view, &rec->s_p), nullptr);
}

/* A throat beyond the beam flange (t_fb 10) stays in its field; a note
   under it says the web is computed with a full-penetration weld of t_fb. */
TEST_F(CompressionForm, ThroatBeyondTheBeamFlangeIsNoted)
{
    EditionScope edition(EDITION_2010);
    const double CASES[][3] = {{CWC_END_PLATE, 12.0, 1}, {CWC_WELDED_BEAM, 14.0, 1}, {CWC_END_PLATE, 10.0, 0},
                               {CWC_WELDED_BEAM, 5.0, 0}};
    for (const auto& c : CASES) {
        rec->connection = (int)c[0];
        rec->a = c[1];
        Build();
        const ViewItem* note = Caption_With(view, "gerechnet mit a = 10.0 mm (durchgeschwei\xE1t)");
        EXPECT_EQ(note != nullptr, c[2] == 1) << c[0] << " " << c[1];
        if (note) {
            const ViewItem* a = Field_Of(view, &rec->a);
            ASSERT_NE(a, nullptr);
            EXPECT_GT(note->y, a->y);
        }
        Store();
        EXPECT_EQ(rec->a, c[1]);
    }
}

/* The contact share: percent in the form, clamped to 0 .. 100, a ratio in
   the record; shown again in percent. */
TEST_F(CompressionForm, ContactShare)
{
    EditionScope edition(EDITION_2010);
    rec->stiffener = 1;
    rec->stiffeners.t = 10;
    rec->stiffeners.b = 80;
    rec->d_st = 200;
    const double TYPED[][2] = {{150, 1.0}, {-5, 0.0}, {40, 0.4}};
    for (const auto& t : TYPED) {
        Build();
        const ViewItem* share = Field_Of(view, &rec->contact);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->x, X + 25);
        EXPECT_STREQ(share->text, "%3.0f");
        Type_Value(share, t[0]);
        Store();
        EXPECT_NEAR(rec->contact, t[1], 1e-12) << t[0];
        Show();
        EXPECT_NEAR(rec->contact, 100 * t[1], 1e-9);
    }
    /* the stiffener's note stands on its length line, with or without the
       user values of its material, also a kept value with its note */
    for (int user : {0, 1, 7}) {
        rec->stiffeners.material.user_values = user;
        Build();
        EXPECT_EQ(Caption_With(view, "=0: zwischenliegend")->y, Field_Of(view, &rec->stiffeners.l)->y) << user;
    }
    EXPECT_NE(Caption_With(view, "= 0: cst = 1.5 x sc"), nullptr);
}

/* The German annex of 2025 computes with at most 90 % by contact: the page
   keeps the share typed, and a note under the share's own field (not on
   the weld's line above it) says what is computed with and why; the other
   contexts compute with the share typed and say nothing. */
TEST_F(CompressionForm, ContactShareAboveTheAnnexLimitIsKeptAndSaid)
{
    rec->stiffener = 1;
    rec->stiffeners.t = 10;
    rec->stiffeners.b = 80;
    rec->d_st = 200;
    rec->a_st = 4;
    const int annex = Get_NAD_Record()->na_de_flag;
    struct Case {
        int edition, german;
        double typed;
        bool note;
    };
    const Case CASES[] = {
        {EDITION_2025, 1, 100, true}, {EDITION_2025, 1, 90, false}, {EDITION_2025, 0, 100, false},
        {EDITION_2010, 1, 100, false},
    };
    for (const Case& c : CASES) {
        EditionScope edition(c.edition);
        Get_NAD_Record()->na_de_flag = c.german;
        Build();
        Type_Value(Field_Of(view, &rec->contact), c.typed);
        Store();
        EXPECT_NEAR(rec->contact, c.typed / 100, 1e-12) << c.edition << " " << c.german << " " << c.typed;
        Show();
        Build();
        const ViewItem* note = Caption_With(view, "gerechnet mit 90 % nach NA-DE");
        EXPECT_EQ(note != nullptr, c.note) << c.edition << " " << c.german << " " << c.typed;
        if (note) {
            const ViewItem* share = Field_Of(view, &rec->contact);
            ASSERT_NE(share, nullptr);
            EXPECT_EQ(note->x, share->x);
            EXPECT_GT(note->y, share->y);
        }
    }
    Get_NAD_Record()->na_de_flag = annex;
}

/* Unticking the plates stores none; the next tick offers one plate. Two
   plates chosen and the box unticked again store none either. */
TEST_F(CompressionForm, PlateCount)
{
    EditionScope edition(EDITION_2010);
    /* the form keeps the count last chosen in the run: start as after a
       record with one plate */
    rec->n_plates = 1;
    Show();
    Store();
    rec->n_plates = 0;
    Build();
    Convert();
    EXPECT_EQ(rec->n_plates, 0);
    Build();
    *Box("Verstärkung des Stützenprofils durch Stegbleche")->value = 1;
    Convert();
    EXPECT_EQ(rec->n_plates, 1);
    Build();
    EXPECT_EQ(*Option("ein Stegblech")->value, 1);
    *Option("zwei Stegbleche")->value = 2;
    Convert();
    EXPECT_EQ(rec->n_plates, 2);
    Build();
    *Box("Verstärkung des Stützenprofils durch Stegbleche")->value = 0;
    Convert();
    EXPECT_EQ(rec->n_plates, 0);
}

/* ---- Sketch ---- */

class CompressionSketch : public SketchCalls {
protected:
    ColumnWebCompressionRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        Column_Web_Compression_Defaults(&rec);
        Typed_Column(&rec);
    }
};

/* Rectangle (0, 0)-(400, 300), scale 1, welded: h_c = 254, x_R = 264,
   bottom = 290, o = 0.3 x 200 = 60: y_F = 290 - 60 = 230. La = P(40) = 40;
   the arrow into the web at 264 - 12 - 15 - 20 = 217, the one from the
   beam at 264 + P(5 sqrt 2) + 20 = 291; "Fc" at (217 - 40 - 5, 230). */
TEST_F(CompressionSketch, WeldedBeamAndForce)
{
    EditionScope edition(EDITION_2010);
    int used = 0;
    ASSERT_EQ(Column_Web_Compression_Sketch(&rec, 0, 0, 400, 300, 1.0, &used), 0);
    EXPECT_EQ(used, 300);
    EXPECT_EQ(Arrows(), std::vector<std::vector<int>>({{271, 230, 311, 230}, {197, 230, 237, 230}}));
    std::vector<kwvtest::DrawCall> texts = Named("pxText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Fc");
    EXPECT_EQ(texts[0].args, std::vector<int>({172, 230}));
    EXPECT_EQ(texts[0].colour, Nearest_RGB_Color(177, 0, 0));
    /* the beam from x_e = 264 to 264 + 7 + 40 + 120 = 431; flanges centred
       on 230 and 10 + 60 = 70, 10 thick */
    std::vector<std::vector<int>> flanges = Fills(Nearest_RGB_Color(196, 196, 255));
    ASSERT_EQ(flanges.size(), 4u);
    EXPECT_EQ(flanges[2], std::vector<int>({264, 65, 431, 75}));
    EXPECT_EQ(flanges[3], std::vector<int>({264, 225, 431, 235}));
    /* the two flange welds at the beam end */
    int welds = 0;
    for (const kwvtest::DrawCall& c : Named("pxFill"))
        if (c.colour == Nearest_RGB_Color(130, 130, 130) && c.args[0] == 3)
            welds++;
    EXPECT_EQ(welds, 2);
    int now = -1;
    pxQFgc(&now);
    EXPECT_EQ(now, Nearest_RGB_Color(0, 0, 0));
}

/* Flange cleats: two angles instead of an end plate, the arrow level at
   the lower cleat's face, 15 px arrows on a small scale. */
TEST_F(CompressionSketch, CleatsOnASmallScale)
{
    EditionScope edition(EDITION_2010);
    rec.connection = CWC_ANGLE_CLEAT;
    rec.t_fb = 10;
    rec.a = 10;
    ASSERT_EQ(Column_Web_Compression_Sketch(&rec, 0, 0, 400, 300, 0.25, nullptr), 0);
    /* La = P(0.2 x 200 x 0.25) = 10 -> 15, half 7; the cleats of
       0.25 x 10 = 2.5 px: two blue-grey angles */
    int angles = 0;
    for (const kwvtest::DrawCall& c : Named("pxFill"))
        if (c.colour == Nearest_RGB_Color(192, 192, 214))
            angles++;
    EXPECT_EQ(angles, 2);
    /* bottom = 10 + P(280) = 290, o = (10 + 280) / 2 = 145: y_F = 290 -
       P(36.25) = 254, y_A = 254 + 2 P(1.25) = 256 */
    std::vector<std::vector<int>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 2u);
    for (const std::vector<int>& a : arrows) {
        EXPECT_EQ(a[1], 256);
        EXPECT_EQ(a[2] - a[0], 14);
    }
    /* x_R = 10 + P(63.5) = 74: 74 + P(2.5) + P(2.5) + 7 = 87 */
    EXPECT_EQ(arrows[0][0] + 7, 87);
}

/* With transverse stiffeners the lower one lies on the line of the beam's
   compression flange: the arrow into the web and its "Fc" stand above the
   stiffener's band (light grey, 12 thick at d_st 200), clear of it by more
   than the arrowhead's half height and half the label's, 5 px. */
TEST_F(CompressionSketch, ForceInTheWebStandsOffTheLowerStiffener)
{
    EditionScope edition(EDITION_2025);
    rec.stiffener = 1;
    rec.stiffeners.t = 12;
    rec.stiffeners.b = 120;
    rec.d_st = 200;
    rec.a_st = 5;
    ASSERT_EQ(Column_Web_Compression_Sketch(&rec, 0, 0, 400, 300, 1.0, nullptr), 0);
    const std::vector<std::vector<int>> bands = Fills(Nearest_RGB_Color(224, 224, 224));
    ASSERT_EQ(bands.size(), 2u);
    const std::vector<int>& lower = bands[0][1] > bands[1][1] ? bands[0] : bands[1];
    std::vector<int> ys;
    for (const std::vector<int>& a : Arrows())
        if (a[2] <= lower[2])               /* the arrow into the web, left of the beam */
            ys.push_back(a[1]);
    for (const kwvtest::DrawCall& t : Named("pxText"))
        if (t.text == "Fc")
            ys.push_back(t.args[1]);
    ASSERT_EQ(ys.size(), 2u);
    for (int y : ys)
        EXPECT_TRUE(y < lower[1] - 5 || y > lower[3] + 5) << y << " on the band " << lower[1] << ".." << lower[3];
}

TEST_F(CompressionSketch, InvalidInput)
{
    EditionScope edition(EDITION_2010);
    rec.d_c = 0;
    EXPECT_EQ(Column_Web_Compression_Sketch(&rec, 0, 0, 400, 300, 1.0, nullptr), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fehler in den Eingabedaten", "siehe Druckliste"}));
    EXPECT_TRUE(Named("pxFill").empty());
}

}  // namespace
}  // namespace forms_column_web_compression_test

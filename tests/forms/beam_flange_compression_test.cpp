#include <gtest/gtest.h>

#include <cstring>

#include <cmath>

#include "components_2_8.h"
#include "forms/beam_flange_compression_form.h"
#include "nad/nad.h"

namespace forms_beam_flange_compression_test {
namespace {

namespace {

class BeamFlangeForm : public ComponentForm {
protected:
    BeamFlangeCompressionRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(7);
        rec = &job->beam_flange_compression;
        rec->profile_flag = 0;
        rec->h = 300;
        rec->t_f = 14;
        rec->b_f = 300;
        rec->W = 1.0e6;
    }
};

}

/* Typed display values, the stored values and the values shown again:
   W in cm³ (x 1000 to mm³), V_Ed in kN (x 1000 to N), the contact share
   in percent clamped to 0 .. 100 (x 0.01). */
TEST_F(BeamFlangeForm, ConversionTable)
{
    EditionScope edition(EDITION_2010);
    rec->welds = 1;
    rec->a_f = 5;
    rec->V_Ed = 1000;
    struct Case {
        double BeamFlangeCompressionRecord::*field;
        double typed, stored, shown;
        const char* what;
    };
    const Case CASES[] = {
        {&BeamFlangeCompressionRecord::W, 500, 500 * 1000.0, 500, "W"},
        {&BeamFlangeCompressionRecord::V_Ed, 20, 20 * 1000.0, 20, "V_Ed"},
        {&BeamFlangeCompressionRecord::contact_share, 150, 100 * 0.01, 100, "share 150"},
        {&BeamFlangeCompressionRecord::contact_share, -5, 0.0, 0, "share -5"},
    };
    for (const Case& c : CASES) {
        Build();
        const ViewItem* field = Field_Of(view, &(rec->*c.field));
        ASSERT_NE(field, nullptr) << c.what;
        Type_Value(field, c.typed);
        Store();
        EXPECT_NEAR(rec->*c.field, c.stored, 1e-9) << c.what;
        Show();
        EXPECT_NEAR(rec->*c.field, c.shown, 1e-9) << c.what;
    }
    Build();
    const ViewItem* W = Field_Of(view, &rec->W);
    EXPECT_STREQ(W->text, "%10.3f");
    EXPECT_EQ(W->x, X + 248);
    EXPECT_STREQ(Caption_At(view, X + 345, W->y)->text, "cm\xFA");
    EXPECT_EQ(Field_Of(view, &rec->contact_share)->change_float, Beam_Flange_Compression_Clamp_Percent);
}

/* A stored class 0, 5 or 7 is shown on a row of its own after the four
   classes, red, named beside the list, and written back as stored; the
   modulus line names the modulus of the class (of a kept class the one
   of the nearer class). */
TEST_F(BeamFlangeForm, SectionClass)
{
    EditionScope edition(EDITION_2010);
    struct Case {
        int stored, row, back;
        const char* modulus;
        const char* note;
    };
    /* a class outside 1 to 4 shows on its own row 4 and is stored back
       as it was: the check names it */
    const Case CASES[] = {{0, 4, 0, "plastisches Widerstandsmoment", "Klasse 0 hier nicht vorgesehen"},
                          {2, 1, 2, "plastisches Widerstandsmoment", nullptr},
                          {3, 2, 3, "elastisches Widerstandsmoment", nullptr},
                          {4, 3, 4, "effektives Widerstandsmoment", nullptr},
                          {5, 4, 5, "effektives Widerstandsmoment", "Klasse 5 hier nicht vorgesehen"},
                          {7, 4, 7, "effektives Widerstandsmoment", "Klasse 7 hier nicht vorgesehen"}};
    for (const Case& c : CASES) {
        rec->section_class = c.stored;
        Show();
        EXPECT_EQ(rec->section_class, c.row);
        Build();
        EXPECT_NE(Caption_With(view, c.modulus), nullptr) << c.stored;
        const ViewItem* list = Bound_To(view, VIEW_LIST, &rec->section_class);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->entries[c.row].colour, c.note ? UI_RED : UI_BLACK) << c.stored;
        const ViewItem* note = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strstr(it->text, "nicht vorgesehen"))
                note = it;
        if (c.note) {
            ASSERT_NE(note, nullptr) << c.stored;
            EXPECT_STREQ(note->text, c.note);
            EXPECT_EQ(note->colour, UI_RED);
            EXPECT_EQ(note->y, list->y);
            EXPECT_GE(note->x, list->x + list->aux + 25) << "beside the list, clear of its button";
        } else {
            EXPECT_EQ(note, nullptr) << c.stored;
        }
        Store();
        EXPECT_EQ(rec->section_class, c.back);
    }
}

/* V_Ed shows the shear area when it is not 0; the shear force is dark
   red; the filler metal under 2025 for a_f above 0.01 only; gamma_M2 with
   the welds and their throat. */
TEST_F(BeamFlangeForm, LinesByValues)
{
    struct Case {
        int edition;
        double V_Ed, a_f;
        int welds;
        bool area, filler;
    };
    const Case CASES[] = {
        {EDITION_2025, 0, 5, 1, false, true},
        {EDITION_2025, 10000, 0, 1, true, false},
        {EDITION_2010, 10000, 5, 1, true, false},
        {EDITION_2025, 10000, 5, 0, true, false},
    };
    for (const Case& c : CASES) {
        EditionScope edition(c.edition);
        rec->V_Ed = c.V_Ed;
        rec->a_f = c.a_f;
        rec->welds = c.welds;
        Build();
        EXPECT_EQ(Field_Of(view, &rec->A_v) != nullptr, c.area) << c.V_Ed;
        EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen") != nullptr, c.filler);
        /* read by the welds' check, which runs with a throat given */
        EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M2) != nullptr, c.welds == 1 && c.a_f > 0.1);
        EXPECT_EQ(Field_Of(view, &rec->V_Ed)->colour, UI_DARK_RED);
        EXPECT_EQ(Caption_With(view, "Querkraft")->colour, UI_DARK_RED);
        Store();
    }
}

/* A share of 100 % stays in its field; under the German annex of 2025 a
   note under that field says that 90 % is computed and why, in no other
   context. */
TEST_F(BeamFlangeForm, ContactShareAboveTheAnnexLimitIsNoted)
{
    struct Case { int edition, na_de; double percent; bool note; };
    const Case CASES[] = {
        {EDITION_2025, 1, 100.0, true}, {EDITION_2025, 1, 90.0, false},
        {EDITION_2025, 0, 100.0, false}, {EDITION_2010, 1, 100.0, false},
    };
    const int saved = Get_NAD_Record()->na_de_flag;
    for (const Case& c : CASES) {
        EditionScope edition(c.edition);
        Get_NAD_Record()->na_de_flag = c.na_de;
        rec->welds = 1;
        rec->a_f = 5.0;
        rec->contact_share = c.percent * 0.01;
        Build();
        const ViewItem* note = Caption_With(view, "gerechnet mit 90 % nach NA-DE");
        EXPECT_EQ(note != nullptr, c.note) << c.edition << " " << c.na_de << " " << c.percent;
        if (note) {
            const ViewItem* share = Field_Of(view, &rec->contact_share);
            ASSERT_NE(share, nullptr);
            EXPECT_EQ(note->x, share->x);
            EXPECT_GT(note->y, share->y);
        }
        Store();
        EXPECT_DOUBLE_EQ(rec->contact_share, c.percent * 0.01);
    }
    Get_NAD_Record()->na_de_flag = saved;
}

/* A throat beyond the flange (t_f 14) stays in its field; a note says the
   weld is computed as a butt weld of t_f. */
TEST_F(BeamFlangeForm, ThroatBeyondTheFlangeIsNoted)
{
    EditionScope edition(EDITION_2010);
    const double CASES[][2] = {{20.0, 1}, {14.0, 0}, {5.0, 0}};
    for (const auto& c : CASES) {
        rec->welds = 1;
        rec->a_f = c[0];
        Build();
        EXPECT_EQ(Caption_With(view, "gerechnet mit a = 14.0 mm (durchgeschwei\xE1t)") != nullptr, c[1] == 1) << c[0];
        Store();
        EXPECT_EQ(rec->a_f, c[0]);
    }
}

/* ---- Sketch ---- */

class BeamFlangeSketch : public SketchCalls {
protected:
    BeamFlangeCompressionRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        Beam_Flange_Compression_Defaults(&rec);
        rec.profile_flag = 0;
        rec.h = 300;
        rec.t_f = 14;
        rec.b_f = 300;
        rec.W = 1.0e6;
    }
    int Welds() const
    {
        int n = 0;
        for (const kwvtest::DrawCall& c : Named("pxFill"))
            if (c.colour == Nearest_RGB_Color(130, 130, 130) && c.args[0] == 3)
                n++;
        return n;
    }
};

/* Scale 0.5: D = 0.5 (0.7 x 300 + 14) = 112, X_f = 122, Y_bb = 10 + 30 +
   150 = 190, Y_c = 190 - P(3.5) = 186. A = P(56) = 56: "Fc" at 122 + 10 +
   56, the other at 122 - 7 - 56. No shear arrow for V_Ed 0. */
TEST_F(BeamFlangeSketch, ArrowsAndWelds)
{
    EditionScope edition(EDITION_2010);
    rec.welds = 1;
    rec.a_f = 5;
    ASSERT_EQ(Beam_Flange_Compression_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr), 0);
    EXPECT_EQ(Arrows(), std::vector<std::vector<int>>({{188 - 28, 186, 188 + 28, 186}, {59 - 28, 186, 59 + 28, 186}}));
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fc"}));
    EXPECT_EQ(Welds(), 2);
    /* V_Ed above 0.1 N: a brown arrow "VEd", B = P(37.5) = 38 */
    Mark();
    rec.V_Ed = 5000;
    rec.a_f = 14;                   /* a_f >= t_f - 0.001: no weld triangles */
    Beam_Flange_Compression_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr);
    EXPECT_EQ(Welds(), 0);
    std::vector<std::vector<int>> shear = Lines_In(Nearest_RGB_Color(128, 64, 0), 2);
    ASSERT_EQ(shear.size(), 1u);
    EXPECT_EQ(shear[0][0], 122 + 20 + 22);
    EXPECT_EQ(std::abs(shear[0][3] - shear[0][1]), 2 * (38 / 2));
    EXPECT_EQ(Texts().back(), "VEd");
}

/* The earlier panel picture: two "Fc" arrows and, with V_Ed, two "V". */
TEST_F(BeamFlangeSketch, PanelSketch)
{
    EditionScope edition(EDITION_2010);
    rec.V_Ed = 5000;
    ASSERT_EQ(Beam_Flange_Compression_Panel_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fc", "Fc", "V", "V"}));
    rec.h = 0;
    Mark();
    EXPECT_EQ(Beam_Flange_Compression_Panel_Sketch(&rec, 0, 0, 400, 300, 0.5, nullptr), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fehler in den Eingabedaten", "siehe Druckliste"}));
}

}  // namespace
}  // namespace forms_beam_flange_compression_test

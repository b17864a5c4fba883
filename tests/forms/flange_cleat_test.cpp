#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "components_2_8.h"
#include "forms/flange_cleat_form.h"
#include "sketches/flange_cleat_sketch.h"

namespace forms_flange_cleat_test {
namespace {

namespace {

class CleatForm : public ComponentForm {
protected:
    FlangeCleatRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(6);
        rec = &job->flange_cleat;
    }
};

}

/* Typed legs: four lines with their notes 12 px below, the cleat's
   material; from the angle profile: the profile block instead. The bending
   box edits the form's flag, which the conversion stores. */
TEST_F(CleatForm, LegsOrProfile)
{
    EditionScope edition(EDITION_2010);
    rec->profile_flag = 0;
    Build();
    const ViewItem* t_1a = Field_Of(view, &rec->t_1a);
    ASSERT_NE(t_1a, nullptr);
    EXPECT_EQ(t_1a->x, X + 270);
    EXPECT_STREQ(Caption_At(view, X + 246, t_1a->y + 2)->text, "1a");
    EXPECT_STREQ(Caption_At(view, X + 40, t_1a->y + 12)->text, "der am Stützenflansch anliegt");
    const ViewItem* r_a = Field_Of(view, &rec->r_a);
    ASSERT_NE(r_a, nullptr);
    EXPECT_STREQ(Caption_At(view, X + 248, r_a->y + 2)->text, "a");
    EXPECT_EQ(Field_Of(view, &rec->b_a)->y, r_a->y + 12 + 22);
    EXPECT_NE(Caption_With(view, "Stahlsorte"), nullptr);
    EXPECT_EQ(Option("Profil aus Profilmanager"), nullptr);
    const ViewItem* t_fc = Field_Of(view, &rec->t_fc);
    ASSERT_NE(t_fc, nullptr);
    EXPECT_STREQ(Caption_At(view, X + 245, t_fc->y + 2)->text, "fc");
    EXPECT_EQ(Separators(355).size(), 2u);

    const ViewItem* bending = Box("Biegung des Winkelschenkels am Anschnitt");
    ASSERT_NE(bending, nullptr);
    EXPECT_NE(bending->value, &rec->leg_bending);
    *bending->value = 1;
    Store();
    EXPECT_EQ(rec->leg_bending, 1);
    Show();

    rec->profile_flag = 1;
    Build();
    EXPECT_EQ(Field_Of(view, &rec->t_1a), nullptr);
    EXPECT_NE(Option("Profil aus Profilmanager"), nullptr);
    EXPECT_NE(Field_Of(view, &rec->b_a), nullptr);
    /* the partial factors: gamma_M0 on the caption's line, "genormt" 18 below */
    const ViewItem* factors = Caption_With(view, "Materialsicherheitsbeiwerte");
    ASSERT_NE(factors, nullptr);
    EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M0)->y, factors->y);
    EXPECT_EQ(Box("genormt")->y, factors->y + 18);
    EXPECT_EQ(Factor_Field_Of(view, &rec->gamma_M2)->y, factors->y + 22);
    EXPECT_EQ(y, factors->y + 44);
}

/* ---- Sketch ---- */

class CleatSketch : public SketchCalls {
protected:
    FlangeCleatRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        Flange_Cleat_Defaults(&rec);
    }
};

/* Without t_fc (allowed for preloaded bolts only: a 10.9 HV set) both
   flanges are drawn half of c = 0.1 (t_1a + b_a) thick; the "Fa" arrow is
   d_e pixels long, at least 15. A bolt without the large width across
   flats has a washer under its nut only (and, not preloaded, makes the
   check fail without t_fc: the picture stays, the red lines follow). */
TEST_F(CleatSketch, FlangesBoltAndArrows)
{
    EditionScope edition(EDITION_2010);
    rec.t_fc = 0;
    rec.bolts.hv_set = 1;
    rec.bolts.preloaded = 1;
    EXPECT_EQ(Flange_Cleat_Sketch(&rec, 0, 0, 400, 300, 1.0, nullptr), 0);
    const double c = 0.1 * (rec.t_1a + rec.b_a);
    const int T = Round_Pixel(0.5 * c);
    const int X_f = 10 + Round_Pixel(5 * c) + Round_Pixel(c) + T;
    std::vector<std::vector<int>> blue = Fills(Nearest_RGB_Color(196, 196, 255));
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0], std::vector<int>({X_f - T, 10, X_f, 290}));
    EXPECT_EQ(blue[1][3] - blue[1][1], T);               /* the beam flange */
    const int A = (int)std::fmax(15.0, rec.bolts.e);
    std::vector<std::vector<int>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0][0], X_f - T - Round_Pixel(c) - A / 2 - A / 2);
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fa"}));
    const size_t with = Fills(Nearest_RGB_Color(219, 232, 219)).size();
    Mark();
    rec.bolts.hv_set = 0;
    EXPECT_EQ(Flange_Cleat_Sketch(&rec, 0, 0, 400, 300, 1.0, nullptr), 1);
    EXPECT_EQ(Fills(Nearest_RGB_Color(219, 232, 219)).size(), with - 1);
    EXPECT_EQ(Texts().size(), 3u);
}

/* An invalid record is drawn in full, the red lines in the band below the
   rectangle (the page reserves it): base lines 18 and 38 px below y1. */
TEST_F(CleatSketch, InvalidInputDrawsThePicture)
{
    EditionScope edition(EDITION_2010);
    rec.e1 = 0;
    EXPECT_EQ(Flange_Cleat_Sketch(&rec, 0, 0, 400, 300, 1.0, nullptr), 1);
    std::vector<kwvtest::DrawCall> texts = Named("pxText");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].args, std::vector<int>({30, 300 + 18}));
    EXPECT_EQ(texts[2].args, std::vector<int>({30, 300 + 38}));
    EXPECT_FALSE(Named("pxFill").empty());
}

namespace {

/* {x0, y0, x1, y1} of what a drawing call covers; empty for a call that
   draws nothing (a colour, a line style). A text stands from 14 px above
   its base line. */
std::vector<int> Drawn_Box(const kwvtest::DrawCall& c)
{
    const std::vector<int>& a = c.args;
    if ((c.name == "pxRect" || c.name == "pxLine" || c.name == "pxTkLn") && a.size() >= 4)
        return {std::min(a[0], a[2]), std::min(a[1], a[3]), std::max(a[0], a[2]), std::max(a[1], a[3])};
    if (c.name == "pxFill" && a.size() >= 3)
        return Fill_Bounds(c);
    if (c.name == "pxTri" && a.size() >= 6)
        return {std::min({a[0], a[2], a[4]}), std::min({a[1], a[3], a[5]}), std::max({a[0], a[2], a[4]}),
                std::max({a[1], a[3], a[5]})};
    if (c.name == "pxCrcl" && a.size() >= 3)
        return {a[0] - a[2], a[1] - a[2], a[0] + a[2], a[1] + a[2]};
    if (c.name == "pxText" && a.size() >= 2)
        return {a[0], a[1] - 14, a[0], a[1]};
    return {};
}

} // namespace

/* The sketch stays inside its frame whatever the cleat's sizes: a cleat of
   the defaults with a faulty edge distance is drawn with its error lines
   in the band below the frame, and nothing of the picture reaches into
   that band; a cleat with every size 0 or 1 mm under the M20 bolt (32 mm
   across its head) would draw the bolt out of the frame and under its
   error lines: the frame holds the error lines alone. Scaled as the page
   scales it, the extent filling the frame. */
TEST_F(CleatSketch, StaysInsideItsFrameOrSaysItsErrorAlone)
{
    EditionScope edition(EDITION_2010);
    struct Case {
        const char* what;
        void (*set)(FlangeCleatRecord* r);
        bool picture;
    };
    const Case CASES[] = {
        {"defaults, e1 0", [](FlangeCleatRecord* r) { r->e1 = 0.0; }, true},
        /* a cleat 10 mm wide: the nut reaches out of the frame's left */
        {"defaults, b_a 0", [](FlangeCleatRecord* r) { r->b_a = 0.0; }, false},
        {"every size 0 or 1",
         [](FlangeCleatRecord* r) {
             r->profile_flag = 0;
             r->r_a = 0.0;
             r->b_a = r->t_1a = r->l_1a = r->t_2a = 1.0;
             r->g_a = 0.0;
             r->e1 = 0.0;
             r->t_fc = 1.0;
         },
         false},
    };
    const int x1 = 560, y1 = 150;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        Flange_Cleat_Defaults(&rec);
        c.set(&rec);
        double w = 0.0, h = 0.0;
        Flange_Cleat_Sketch_Extent(&rec, &w, nullptr, &h, nullptr);
        ASSERT_GT(w, 0.0);
        ASSERT_GT(h, 0.0);
        const double s = std::min((x1 - 20) / w, (y1 - 20) / h);
        Mark();
        EXPECT_EQ(Flange_Cleat_Sketch(&rec, 0, 0, x1, y1, s, nullptr), 1);
        int errors = 0, drawn = 0;
        for (const kwvtest::DrawCall& call : Since()) {
            const std::vector<int> box = Drawn_Box(call);
            if (box.empty())
                continue;
            const bool error_line = call.name == "pxText" &&
                                    (call.text == "Fehler in den Eingabedaten" || call.text == "siehe Druckliste");
            if (error_line) {
                errors++;
                /* in the band below a picture, inside the frame without one */
                EXPECT_EQ(box[3] > y1, c.picture) << call.text << " at " << box[3];
                continue;
            }
            drawn++;
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= x1 && box[3] <= y1)
                << call.name << " {" << box[0] << ", " << box[1] << ", " << box[2] << ", " << box[3] << "}";
        }
        EXPECT_EQ(errors, 2);
        EXPECT_EQ(drawn > 0, c.picture) << drawn;
    }
}

}  // namespace
}  // namespace forms_flange_cleat_test

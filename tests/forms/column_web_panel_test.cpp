#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "form_fixture.h"
#include "forms/column_web_panel_form.h"
#include "forms/material_forms.h"
#include "kwvlib/kwvmem.h"
#include "sketches/screen_calls.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/edition_scope.h"

namespace forms_column_web_panel_test {
namespace {

namespace {

/* A column typed in mode 0: h_c 300, d_c 200, t_fc 20 (r_c = (300 - 200 -
   2 * 20) / 2 = 30), t_wc 10, b_fc 300, A_vc 3000, S235, bolted with h_r
   200, partial factor 1.0 given. */
void Typed_Column(ColumnWebPanelRecord* rec)
{
    Column_Web_Panel_Init(rec);
    Set_Default_Steel_Material(&rec->column_material);
    rec->from_profiles = 0;
    rec->h_c = 300;
    rec->d_c = 200;
    rec->t_fc = 20;
    rec->t_wc = 10;
    rec->b_fc = 300;
    rec->A_vc = 3000;
    rec->bolted = 1;
    rec->h_r = 200;
    rec->std_factors = 0;
    rec->gamma_M0 = 1.0;
    rec->gamma_M2 = 1.25;
}

class PanelForm : public FormView {
protected:
    ColumnWebPanelRecord rec;
    int y = 0;
    static constexpr int X = 10, Y = 20;
    void SetUp() override
    {
        FormView::SetUp();
        Typed_Column(&rec);
    }
    void Build()
    {
        New_Page();
        Column_Web_Panel_Record_To_Form(&rec);
        y = Y;
        Column_Web_Panel_Form(&rec, view, X, &y, 600, 1);
    }
};

}

/* The title line, the input modes and the partial factor of a page with
   the job's defaults. */
TEST_F(PanelForm, TitleModesAndPartialFactor)
{
    EditionScope edition(EDITION_2010);
    Column_Web_Panel_Defaults(&rec);
    Build();
    const ViewItem* title = Caption_At(view, X, Y);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->text, "Grundkomponente 1:");
    EXPECT_EQ(title->x2, TEXT_BOLD);
    const ViewItem* name = Caption_At(view, X + 125, Y);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->text, "Stützenstegfeld mit Schub");
    EXPECT_EQ(name->x2, TEXT_BOLD);

    const ViewItem* typed = Item_With(view, VIEW_OPTION_BUTTON, "Eingabe der benötigten Parameter");
    const ViewItem* from_profile = Item_With(view, VIEW_OPTION_BUTTON, "Parameter aus I-Profil ermitteln");
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(from_profile, nullptr);
    EXPECT_EQ(typed->aux, 0);
    EXPECT_EQ(from_profile->aux, 1);
    EXPECT_EQ(typed->value, &rec.from_profiles);
    EXPECT_EQ(typed->x, X + 20);
    EXPECT_EQ(typed->y, Y + 22);
    EXPECT_EQ(from_profile->y, typed->y + 18);

    const ViewItem* factors = Caption_With(view, "Materialsicherheitsbeiwert");
    const ViewItem* standard = Item_With(view, VIEW_CHECK_BOX, "genormt");
    ASSERT_NE(factors, nullptr);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(factors->x, X);
    EXPECT_EQ(standard->x, X + 20);
    EXPECT_EQ(standard->y, factors->y + 18);
    EXPECT_EQ(standard->value, &rec.std_factors);
    const ViewItem* gamma = Caption_At(view, X + 220, factors->y);
    ASSERT_NE(gamma, nullptr);
    EXPECT_STREQ(gamma->text, "\xC0");
    const ViewItem* M0 = Factor_Field_Of(view, &rec.gamma_M0);
    ASSERT_NE(M0, nullptr);
    EXPECT_EQ(M0->x, X + 250);
    EXPECT_EQ(M0->y, factors->y);
    EXPECT_STREQ(M0->text, "%6.2f");
    /* "genormt": the factor is taken from the annex, blue and not editable */
    EXPECT_EQ(rec.std_factors, 1);
    EXPECT_EQ(M0->colour, UI_BLUE);
    EXPECT_EQ(*M0->enabled, ITEM_DISABLED);
    EXPECT_EQ(Factor_Field_Of(view, &rec.gamma_M2), nullptr);
    /* every line of the form lies above the y it returns */
    for (const ViewItem* it : Items(view))
        EXPECT_LT(it->y, y);
}

/* Mode 1 hides the column lines and the material, shows the profile block
   and the area derived in brown, never editable. A click on the option
   switches the mode. */
TEST_F(PanelForm, ProfileModeDerivesTheArea)
{
    EditionScope edition(EDITION_2010);
    Build();
    EXPECT_NE(Field_Of(view, &rec.t_wc), nullptr);
    EXPECT_NE(Caption_With(view, "Stahlsorte"), nullptr);
    Layout_View_Area(view);
    const ViewItem* option = Item_With(view, VIEW_OPTION_BUTTON, "Parameter aus I-Profil ermitteln");
    ASSERT_NE(option, nullptr);
    int ox = 0, oy = 0;
    Get_View_Screen_Origin(view, &ox, &oy);
    M_XPOS = ox + option->x - 10;
    M_YPOS = oy + option->y - 4;
    M_LEFT = 1;
    EXPECT_EQ(Handle_View_Events(view), 1);
    M_LEFT = 0;
    EXPECT_EQ(rec.from_profiles, 1);

    Build();
    for (const double* v : {&rec.h_c, &rec.d_c, &rec.t_wc, &rec.t_fc, &rec.b_fc})
        EXPECT_EQ(Field_Of(view, v), nullptr);
    EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "Profil aus Profilmanager"), nullptr);
    /* the area is the profile's the check takes, shown read-only; the
       record keeps the one typed */
    EXPECT_EQ(Field_Of(view, &rec.A_vc), nullptr);
    const ViewItem* area = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->x == X + 218 && it->colour == UI_BROWN)
            area = it;
    ASSERT_NE(area, nullptr);
    ColumnWebPanelRecord used;
    Column_Web_Panel_In_Use(&rec, &used, nullptr);
    EXPECT_EQ(*area->dvalue, used.A_vc);
    EXPECT_EQ(area->enabled, &ITEM_DISABLED);
    EXPECT_EQ(area->enabled, &UI_DISABLED);
    EXPECT_EQ(area->x, X + 218);
    EXPECT_STREQ(area->text, "%10.1f");
}

/* The 2010 edition: "Schubfläche" A_vc, no weld resistance, configuration
   or connection type; a set weld-resistance flag still shows γM2. */
TEST_F(PanelForm, EditionDecidesTheLines)
{
    rec.n_web_plates = 1;
    rec.web_plate.t = 10;
    rec.web_plate.b = 200;
    rec.a_s = 5;
    rec.stiffeners = 1;
    rec.plate_welds_counted = 1;
    {
        EditionScope edition(EDITION_2010);
        Build();
        const ViewItem* label = Caption_With(view, "Schubfläche");
        ASSERT_NE(label, nullptr);
        const ViewItem* index = Caption_At(view, X + 197, label->y + 2);
        ASSERT_NE(index, nullptr);
        EXPECT_STREQ(index->text, "vc");
        EXPECT_EQ(index->font, UI_FONT_INDEX);
        EXPECT_NE(Caption_With(view, "ohne Verstärkung"), nullptr);
        for (const char* hidden : {"Schweißnahttragfähigkeit berücksichtigen", "einseitige", "geschraubte"}) {
            EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, hidden), nullptr) << hidden;
            EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, hidden), nullptr) << hidden;
        }
        EXPECT_NE(Factor_Field_Of(view, &rec.gamma_M2), nullptr);
    }
    {
        EditionScope edition(EDITION_2025);
        Build();
        EXPECT_NE(Caption_With(view, "Stegfläche"), nullptr);
        EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißnahttragfähigkeit berücksichtigen"), nullptr);
        EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "zweiseitige"), nullptr);
        const ViewItem* bolted = Item_With(view, VIEW_OPTION_BUTTON, "geschraubte");
        ASSERT_NE(bolted, nullptr);
        EXPECT_EQ(bolted->value, &rec.bolted);
        EXPECT_EQ(bolted->aux, 1);
        EXPECT_NE(Field_Of(view, &rec.h_r), nullptr);
        EXPECT_EQ(Field_Of(view, &rec.h_r)->x, X + 250);
        /* the separator above the connection closes at x + 335 */
        int separators = 0;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LINE && it->x == X && it->x2 == X + 335 && it->colour == UI_GREY)
                separators++;
        EXPECT_EQ(separators, 2);
        /* a welded beam fixes the stiffener distance: blue, never editable */
        rec.bolted = 0;
        Build();
        const ViewItem* d_st = Field_Of(view, &rec.d_st);
        ASSERT_NE(d_st, nullptr);
        EXPECT_EQ(d_st->colour, UI_BLUE);
        EXPECT_EQ(d_st->enabled, &ITEM_DISABLED);
        EXPECT_EQ(Field_Of(view, &rec.h_r), nullptr);
    }
}

struct RemarkCase {
    double b_s, d_c, r_c;
    const char* remark;
    bool warning;
};

/* The web plate against the web: h_wc = d_c + 2 r_c. */
const RemarkCase REMARKS[] = {
    {200, 243, 18, "< dc = 243.0 mm", true},
    {243, 243, 18, "= dc (Kontakt)", false},
    {279, 243, 18, "= hwc (kein Kontakt)", false},            /* 279 > 243 - 0.01 + 36 */
    /* a text longer than its 31 characters is cut */
    {200, 1e30, 18, "< dc = 100000000000000001988462", true},
};

TEST_F(PanelForm, WebPlateRemark)
{
    EditionScope edition(EDITION_2025);
    for (const RemarkCase& c : REMARKS) {
        rec.n_web_plates = 1;
        rec.web_plate.t = 10;
        rec.web_plate.b = c.b_s;
        rec.d_c = c.d_c;
        rec.h_c = c.d_c + 2.0 * (c.r_c + rec.t_fc);     /* the page derives r_c from the column */
        Build();
        const ViewItem* remark = Caption_With(view, c.remark);
        ASSERT_NE(remark, nullptr) << c.remark;
        EXPECT_EQ(remark->x, X + 250);
        EXPECT_EQ(remark->colour, UI_BROWN);
        const ViewItem* width = Field_Of(view, &rec.web_plate.b);
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(remark->y, width->y);
        const ViewItem* mark = Caption_At(view, X + 350, remark->y);
        EXPECT_EQ(mark != nullptr, c.warning) << c.remark;
        if (mark) {
            EXPECT_STREQ(mark->text, "!!");
            EXPECT_EQ(mark->colour, UI_RED);
            EXPECT_EQ(mark->x2, TEXT_BOLD);
        }
    }
}

/* The conversions: plate count and stiffener flag from the form state, the
   column material into the profile and the web plate; the own factors kept. */
TEST_F(PanelForm, FormToRecord)
{
    rec.n_web_plates = 2;
    rec.stiffeners = 0;
    Column_Web_Panel_Record_To_Form(&rec);
    rec.column_material.grade_index = 2;
    rec.std_factors = 1;
    rec.gamma_M0 = 7.0;
    Column_Web_Panel_Form_To_Record(&rec);
    EXPECT_EQ(rec.n_web_plates, 2);
    EXPECT_EQ(rec.column_profile.material.grade_index, 2);
    EXPECT_EQ(rec.web_plate.material.grade_index, 2);
    /* "genormt" shows the annex's factor; the record keeps the one typed */
    EXPECT_DOUBLE_EQ(rec.gamma_M0, 7.0);

    /* no plates shown: none stored; a count of 0 shows 1 plate when ticked */
    rec.n_web_plates = 0;
    Column_Web_Panel_Record_To_Form(&rec);
    Column_Web_Panel_Form_To_Record(&rec);
    EXPECT_EQ(rec.n_web_plates, 0);
    Build();
    const ViewItem* plates = Item_With(view, VIEW_CHECK_BOX, "Verstärkung des Stützenprofils durch Stegbleche");
    ASSERT_NE(plates, nullptr);
    EXPECT_EQ(plates->x2, TEXT_BOLD);
    *plates->value = 1;
    Column_Web_Panel_Form_To_Record(&rec);
    EXPECT_EQ(rec.n_web_plates, 1);
}

/* Switching from mode 0 to mode 1 with stiffeners puts the beam profile's
   material sub-form where the stiffener's was: no material takes over
   another's list row. */
TEST_F(PanelForm, MaterialsKeepTheirGradesWhenTheModeChanges)
{
    EditionScope edition(EDITION_2025);
    Column_Web_Panel_Defaults(&rec);
    rec.from_profiles = 0;
    rec.stiffeners = 1;
    rec.column_material.grade_index = 0;                   /* S235 */
    rec.stiffener_plate.material.grade_index = 8;          /* S355 ... */
    rec.beam_profile.material.grade_index = 4;
    rec.column_profile.material.grade_index = 0;
    Build();
    Build();
    EXPECT_EQ(rec.stiffener_plate.material.grade_index, 8);
    rec.from_profiles = 1;
    Build();
    EXPECT_EQ(rec.beam_profile.material.grade_index, 4);
    EXPECT_EQ(rec.stiffener_plate.material.grade_index, 8);
    EXPECT_EQ(rec.column_profile.material.grade_index, 0);
    Build();
    EXPECT_EQ(rec.beam_profile.material.grade_index, 4);
    EXPECT_EQ(rec.stiffener_plate.material.grade_index, 8);
}

/* ---- Sketch ---- */

class PanelSketch : public ScreenCalls {
protected:
    ColumnWebPanelRecord rec;
    void SetUp() override
    {
        ScreenCalls::SetUp();
        Typed_Column(&rec);
    }
};

/* Rectangle (100, 100)-(500, 300), scale 0.5: top 110, bottom 290, mid 200,
   x_R = 110 + P(300 * 0.5) = 260. Flanges P(20 * 0.5) = 10, the web between
   them P(200 * 0.5) + 2 P(30 * 0.5) = 130. */
TEST_F(PanelSketch, ColumnBeamAndShearWithoutPlates)
{
    EditionScope edition(EDITION_2010);
    int used = 0;
    EXPECT_EQ(Column_Web_Panel_Sketch(&rec, 100, 100, 500, 300, 0.5, &used), 0);
    EXPECT_EQ(used, 200);
    const int light_blue = Nearest_RGB_Color(196, 196, 255), pale_blue = Nearest_RGB_Color(213, 213, 255);
    EXPECT_EQ(Fills(light_blue), std::vector<std::vector<int>>({{250, 110, 260, 290}, {110, 110, 120, 290}}));
    /* the web, then the beam of height h_c = 300: mid -+ P(75) */
    EXPECT_EQ(Fills(pale_blue), std::vector<std::vector<int>>({{120, 110, 250, 290}, {260, 125, 490, 275}}));
    /* the ends of d_c, P(30 * 0.5) inside the flange faces, 4 px wide */
    EXPECT_EQ(Lines_In(Nearest_RGB_Color(4, 2, 252), 4),
              std::vector<std::vector<int>>({{235, 110, 235, 290}, {135, 110, 135, 290}}));
    /* La = P(0.25 * 0.5 * 200) = 25, o = 0.7 La = 17.5, g = 1.2 La = 30;
       upper: y = 110 + P(2 * 0.5 * 30) + P(20 * 0.5 / 2) = 145,
              x = trunc(260 - 30 - 10 - 15) = 205;
       lower: y = (300 - 10) - 35 = 255, x = trunc(260 - (10 + 15 + 100) + 30) = 165;
       the second arrow of a pair 17.5 px along the diagonal, truncated */
    const int red = Nearest_RGB_Color(177, 0, 0);
    EXPECT_EQ(Lines_In(red, 2), std::vector<std::vector<int>>({{193, 145, 217, 145},
                                                               {222, 174, 222, 150},
                                                               {153, 255, 177, 255},
                                                               {147, 249, 147, 225}}));
    int labels = 0;
    for (const kwvtest::DrawCall& c : Named("pxText"))
        if (c.text == "Vwp") {
            labels++;
            EXPECT_EQ(c.colour, red);
        }
    EXPECT_EQ(labels, 2);
    int now = -1;
    pxQFgc(&now);
    EXPECT_EQ(now, Nearest_RGB_Color(0, 0, 0));
}

/* One web plate as wide as d_c with a fillet weld all round (a_s 5 < t_s
   10): w = 5 sqrt 2; L = h_c + 2 r_c = 360; the plate centred on the web at
   x_c = 260 - (P(50) + P(15) + P(10)) = 185. */
TEST_F(PanelSketch, WebPlateWithItsWeld)
{
    EditionScope edition(EDITION_2010);
    rec.n_web_plates = 1;
    rec.web_plate.t = 10;
    rec.web_plate.b = 200;
    rec.a_s = 5;
    EXPECT_EQ(Column_Web_Panel_Sketch(&rec, 100, 100, 500, 300, 0.5, nullptr), 0);
    const int grey = Nearest_RGB_Color(130, 130, 130), light_grey = Nearest_RGB_Color(224, 224, 224);
    /* band: 185 -+ (P(50) + P(0.5 * 7.07)) = 185 -+ 54, 200 -+ (P(90) + 4) */
    EXPECT_EQ(Fills(grey), std::vector<std::vector<int>>({{131, 106, 239, 294}}));
    EXPECT_EQ(Fills(light_grey), std::vector<std::vector<int>>({{135, 110, 235, 290}}));
    /* the plate's outline is black: the plate lies between the root radii */
    EXPECT_EQ(Lines_In(Nearest_RGB_Color(0, 0, 0), 1).size() >= 4, true);
    /* arrows at the plate's ends: y = 200 - 90 + 25 / 2, x = 185 + 100 / 2 - 30 */
    const std::vector<std::vector<int>> arrows = Lines_In(Nearest_RGB_Color(177, 0, 0), 2);
    ASSERT_EQ(arrows.size(), 4u);
    EXPECT_EQ(arrows[0], std::vector<int>({193, 122, 217, 122}));
    EXPECT_EQ(arrows[2], std::vector<int>({153, 278, 177, 278}));
}

/* The sketch draws what is computed: stiffeners without a thickness are
   drawn with t_fb = 12, the check's working value, as if 12 had been typed
   (the record keeps the 0). */
TEST_F(PanelSketch, StiffenersDrawnWithTheThicknessComputedWith)
{
    EditionScope edition(EDITION_2010);
    rec.h_b = 240;
    rec.t_fb = 12;
    rec.b_fb = 150;
    rec.f_yb = 235;
    rec.stiffeners = 1;
    Set_Default_Steel_Material(&rec.stiffener_plate.material);
    rec.stiffener_plate.b = 100;
    rec.d_st = 180;
    auto drawn = [&](double t_st) {
        rec.stiffener_plate.t = t_st;
        Mark();
        EXPECT_EQ(Column_Web_Panel_Sketch(&rec, 100, 100, 500, 300, 0.5, nullptr), 0) << t_st;
        std::string calls;
        for (const kwvtest::DrawCall& c : Since()) {
            if (c.name == "pxFgc" || c.name == "pxQFgc")
                continue;               /* the colour found depends on the call before */
            calls += c.name + " " + c.text + " " + std::to_string(c.colour);
            for (int a : c.args)
                calls += " " + std::to_string(a);
            calls += "\n";
        }
        return calls;
    };
    const std::string typed = drawn(12);
    EXPECT_EQ(drawn(0), typed);
    EXPECT_EQ(rec.stiffener_plate.t, 0);
}

/* Invalid input: the two red lines and nothing else. */
TEST_F(PanelSketch, InvalidInputShowsOnlyTheErrorTexts)
{
    EditionScope edition(EDITION_2010);
    rec.t_wc = 0;
    int used = 0;
    EXPECT_EQ(Column_Web_Panel_Sketch(&rec, 100, 100, 500, 300, 0.5, &used), 1);
    EXPECT_EQ(used, 200);
    std::vector<kwvtest::DrawCall> texts = Named("pxText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Fehler in den Eingabedaten");
    EXPECT_EQ(texts[0].args, std::vector<int>({130, 130}));
    EXPECT_EQ(texts[1].text, "siehe Druckliste");
    EXPECT_EQ(texts[1].args, std::vector<int>({130, 150}));
    EXPECT_EQ(texts[0].colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_TRUE(Named("pxFill").empty());
    EXPECT_TRUE(Named("pxTkLn").empty());
}

}  // namespace
}  // namespace forms_column_web_panel_test

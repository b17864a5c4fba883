/* Component 20, the haunched beam: the shear line of the 2010 edition,
   the stiffener with its recess, the conversions of class, shear and
   contact share, the materials, and the sketch of haunch, welds and force. */
#include <gtest/gtest.h>

#include <cmath>

#include "forms/haunched_beam_form.h"
#include "nad/nad.h"
#include "pages_9_to_20.h"

namespace forms_haunched_beam_form_test {
namespace {

namespace {

class HaunchedBeamPage : public JobPage {
protected:
    HaunchedBeamRecord& rec = JOB.haunched_beam;
    int saved_na_de = 0;
    void SetUp() override
    {
        JobPage::SetUp();
        saved_na_de = Get_NAD_Record()->na_de_flag;
    }
    void TearDown() override
    {
        Get_NAD_Record()->na_de_flag = saved_na_de;
        JobPage::TearDown();
    }
};

/* The beam and haunch typed: HE 280 A-like beam, a haunch flange of 13 mm
   at 20 degrees over 1200 mm. */
void Typed(HaunchedBeamRecord* rec)
{
    Haunched_Beam_Defaults(rec);
    rec->std_factors = 0;
    rec->gamma_M0 = rec->gamma_M1 = 1.0;
    rec->gamma_M2 = 1.25;
    rec->beam_from_profile = 0;
    rec->haunch_from_profile = 0;
    rec->h_b = 270.0;
    rec->t_w_b = 8.0;
    rec->t_f_b = 13.0;
    rec->b_f_b = 280.0;
    rec->s_b = 24.0;
    rec->t_w_v = 8.0;
    rec->t_f_v = 13.0;
    rec->b_f_v = 280.0;
    rec->s_v = 24.0;
}

}

/* "Querkraft" in dark red only under 2010 and only while the German rules
   are not in force. */
TEST_F(HaunchedBeamPage, ShearLineOf2010WithoutGermanRules)
{
    struct Case {
        int edition, na_de, shown;
    };
    const Case cases[] = {{EDITION_2010, 0, 1}, {EDITION_2010, 1, 0}, {EDITION_2025, 0, 0}};
    for (const Case& c : cases) {
        Open(20, c.edition);
        Get_NAD_Record()->na_de_flag = c.na_de;
        rec.column_junction = 1;
        Draw();
        const ViewItem* shear = Caption_With(view, "Querkraft");
        EXPECT_EQ(shear != nullptr, c.shown == 1) << c.edition << c.na_de;
        if (shear) {
            EXPECT_EQ(shear->colour, UI_DARK_RED);
            EXPECT_EQ(shear->x, 10 + 20);
            const ViewItem* V = Field_Of(view, &rec.V_Ed_v);
            ASSERT_NE(V, nullptr);
            EXPECT_EQ(V->colour, UI_DARK_RED);
            EXPECT_EQ(V->x, 10 + 330);
        }
        EXPECT_NE(Bound_To(view, VIEW_LIST, &rec.section_class), nullptr);
    }
}

/* The stiffener: c_st read-only under 2010, typed under 2025; the note
   "=0: zwischenliegend" stays on the line of the stiffener's length with
   and without the user values of its material. */
TEST_F(HaunchedBeamPage, StiffenerRecessAndLengthNote)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        for (int user : {0, 1, 7}) {      /* 7: kept, with its note */
            Open(20, edition);
            rec.beam_junction = 1;
            rec.stiffener = 1;
            rec.stiffener_plate.material.user_values = user;
            Draw();
            const ViewItem* l = Field_Of(view, &rec.stiffener_plate.l);
            const ViewItem* note = Caption_With(view, "=0: zwischenliegend");
            ASSERT_NE(l, nullptr);
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->y, l->y) << edition << user;
            EXPECT_EQ(note->x, 10 + 255);
            EXPECT_EQ(note->colour, UI_BROWN);
            const ViewItem* c = Field_Of(view, &rec.c_st);
            ASSERT_NE(c, nullptr);
            if (edition == EDITION_2010) {
                EXPECT_EQ(c->enabled, &ITEM_DISABLED);
            } else {
                EXPECT_NE(c->enabled, &ITEM_DISABLED);
                EXPECT_EQ(*c->enabled, ITEM_ENABLED);
            }
            EXPECT_NE(Caption_With(view, "= 0: cst = 1.5 x sb"), nullptr);
        }
    }
}

/* Typed and shown again: V_Ed,v 20 kN is 20000 N; the contact share of
   150 % is clamped to 100 % (1.0), -5 % to 0. */
TEST_F(HaunchedBeamPage, ShearAndContactShareConversions)
{
    struct Case {
        const char* typed;
        double stored, shown;
    };
    const Case contact[] = {{"150", 1.0, 100.0}, {"-5", 0.0, 0.0}, {"40", 0.4, 40.0}};
    Get_NAD_Record()->na_de_flag = 0;
    for (const Case& c : contact) {
        Open(20, EDITION_2010);
        rec.column_junction = 1;
        rec.welds = 1;
        Draw();
        const ViewItem* share = Field_Of(view, &rec.contact);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->x, 10 + 25);
        EXPECT_EQ(Type_Into(view, share, c.typed), 1);
        EXPECT_EQ(Type_Into(view, Field_Of(view, &rec.V_Ed_v), "20"), 1);
        Component_Form_To_Record(&JOB, 20);
        EXPECT_DOUBLE_EQ(rec.contact, c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(rec.V_Ed_v, 20000.0);
        Component_Record_To_Form(&JOB, 20);
        EXPECT_DOUBLE_EQ(rec.contact, c.shown);
        EXPECT_DOUBLE_EQ(rec.V_Ed_v, 20.0);
    }
}

/* Classes 1 to 4 are list rows 0 to 3; stored 0 and 7 show on a row of
   their own (4) and are written back as stored while no other row is
   chosen; a chosen row is its class. */
/* "Parameter aus I-Profil ermitteln" (or T-Profil) while no profile road
   is taken: the check's note stands under the roads, the field that lacks
   its choice, and the page shows no dimension of the profile. */
TEST_F(HaunchedBeamPage, NoProfileChosenIsNotedUnderTheRoads)
{
    for (int beam : {1, 0}) {
        SCOPED_TRACE(beam ? "beam" : "haunch");
        Open(20, EDITION_2025);
        ProfileRecord& p = beam ? rec.beam : rec.haunch;
        ASSERT_EQ(beam ? rec.beam_from_profile : rec.haunch_from_profile, 1);
        p.source = SOURCE_NONE;
        Changed();
        const ViewItem* lower = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_OPTION_BUTTON && it->value == &p.source && (!lower || it->y > lower->y))
                lower = it;
        ASSERT_NE(lower, nullptr);
        const ViewItem* note = Caption_With(view, "kein Profil gew\x84hlt");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_RED);
        EXPECT_EQ(note->x, lower->x);
        EXPECT_EQ(note->y, lower->y + FORM_NOTE_STEP);
        EXPECT_EQ(Count_With(view, VIEW_CAPTION, "kein Profil gew\x84hlt"), 1);
    }
}

TEST(HaunchedBeamConversion, FlangeClassIsTheListRow)
{
    const int cases[][4] = {{1, 0, 1, 3}, {3, 2, 3, 1}, {0, 4, 0, 2}, {7, 4, 7, 1}};
    HaunchedBeamRecord rec;
    Haunched_Beam_Init(&rec);
    for (const auto& c : cases) {
        rec.section_class = c[0];
        Haunched_Beam_Record_To_Form(&rec);
        EXPECT_EQ(rec.section_class, c[1]) << c[0];
        Haunched_Beam_Form_To_Record(&rec);
        EXPECT_EQ(rec.section_class, c[2]) << c[0];
        rec.section_class = c[0];
        Haunched_Beam_Record_To_Form(&rec);
        rec.section_class = c[3] - 1;                   /* row of class c[3] chosen */
        Haunched_Beam_Form_To_Record(&rec);
        EXPECT_EQ(rec.section_class, c[3]) << c[0];
    }
}

/* A material chosen for the main material on the page goes into both
   profiles, and into the stiffener unless the stiffener is shown (both the
   beam section and the stiffener set); a page left untouched saves each
   material as the file stores it. */
TEST(HaunchedBeamConversion, MaterialsFollowTheMainMaterial)
{
    const int cases[][3] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    HaunchedBeamRecord rec;
    for (const auto& c : cases) {
        Haunched_Beam_Init(&rec);
        Set_Default_Steel_Material(&rec.material);
        rec.material.grade_index = 3;
        rec.beam_junction = c[0];
        rec.stiffener = c[1];
        rec.beam.material.grade_index = 5;
        rec.haunch.material.grade_index = 6;
        rec.stiffener_plate.material.grade_index = 9;
        /* the page left untouched: each keeps what the file stores */
        Haunched_Beam_Record_To_Form(&rec);
        Haunched_Beam_Form_To_Record(&rec);
        EXPECT_EQ(rec.beam.material.grade_index, 5);
        EXPECT_EQ(rec.haunch.material.grade_index, 6);
        EXPECT_EQ(rec.stiffener_plate.material.grade_index, 9) << c[0] << c[1];
        /* grade 4 chosen for the main material on the page */
        Haunched_Beam_Record_To_Form(&rec);
        rec.material.grade_index = 4;
        Haunched_Beam_Form_To_Record(&rec);
        EXPECT_EQ(rec.beam.material.grade_index, 4);
        EXPECT_EQ(rec.haunch.material.grade_index, 4);
        EXPECT_EQ(rec.stiffener_plate.material.grade_index, c[2] ? 4 : 9) << c[0] << c[1];
    }
}

/* Sketches of the typed haunch at 0.25 px per mm in (0, 0)-(500, 400):
   W = RP(6 * 13 * 0.25) = RP(19.5) = 20, so the force is 20 px long. */
class HaunchedBeamSketch : public ::testing::Test {
protected:
    HaunchedBeamRecord rec;
    void SetUp() override
    {
        kwvtest::Reset();
        Init_UI_Colours();
        Set_Edition(EDITION_2025);
        Typed(&rec);
    }
    void TearDown() override { kwvtest::Reset(); }
    size_t Sketch()
    {
        const size_t mark = kwvtest::Draw_Calls().size();
        int used = 0;
        EXPECT_EQ(Haunched_Beam_Sketch(&rec, 0, 0, 500, 400, 0.25, &used), 0);
        EXPECT_EQ(used, 400);
        return mark;
    }
    /* The force arrow's shaft: the red line 2 px wide. */
    std::vector<int> Arrow(size_t mark)
    {
        for (const kwvtest::DrawCall& c : Calls_Named("pxTkLn", mark))
            if (c.args[4] == 2 && c.colour == UI_DARK_RED_2)
                return c.args;
        return {};
    }
};

/* α_v = 0: column and beam without haunch; the force lies horizontal at
   the beam's lower face: X_c = 30, L_v / 2 = 150 px, y = 30 + RP(67.5) = 98. */
TEST_F(HaunchedBeamSketch, NoInclinationNoHaunch)
{
    rec.alpha_v = 0.0;
    const size_t mark = Sketch();
    EXPECT_TRUE(Fills_In(UI_BLUE_GREY, mark).empty());
    EXPECT_TRUE(Fills_In(UI_LIGHT_GREY, mark).empty());
    EXPECT_GE(Fills_In(UI_LIGHT_BLUE, mark).size(), 2u);       /* column flange, beam flange */
    const std::vector<int> a = Arrow(mark);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], a[3]);
    EXPECT_EQ(a[2] - a[0], 20);
    EXPECT_EQ((a[0] + a[2]) / 2, 30 + 150);
    /* y: Y_t + RP(h_b s) + RP(0.5 s t_fv) = 30 + 68 + RP(1.625) = 100 */
    EXPECT_EQ(a[1], 30 + 68 + 2);
    EXPECT_EQ(Texts_In("Fc", UI_DARK_RED_2, mark), 1);
}

/* α_v = 20°: haunch web and flange; the welds at the column only for a
   throat below the flange's thickness. */
TEST_F(HaunchedBeamSketch, HaunchAndItsWelds)
{
    rec.welds = 1;
    rec.a_f = 6.0;
    size_t mark = Sketch();
    EXPECT_EQ(Fills_In(UI_BLUE_GREY, mark).size(), 1u);
    EXPECT_EQ(Fills_In(UI_GREY, mark).size(), 2u);
    const std::vector<int> a = Arrow(mark);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_GT(a[1], a[3]);                  /* rising towards the beam */

    rec.a_f = 13.0;                         /* = t_f,v: a butt weld, not drawn */
    mark = Sketch();
    EXPECT_EQ(Fills_In(UI_BLUE_GREY, mark).size(), 1u);
    EXPECT_TRUE(Fills_In(UI_GREY, mark).empty());
}

/* A beam from the profile list is drawn with the profile's height, not with
   a stale height stored beside it: HE 280 A, h 270 mm, α_v = 0 puts the
   force at 30 + RP(270 * 0.25) + 2 = 100 as for the typed beam. */
TEST_F(HaunchedBeamSketch, BeamFromTheProfileIsDrawnWithItsHeight)
{
    rec.alpha_v = 0.0;
    rec.beam_from_profile = 1;
    Profile_Default_HE280A(&rec.beam);
    rec.h_b = 400.0;
    const size_t mark = Sketch();
    const std::vector<int> a = Arrow(mark);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], 30 + 68 + 2);
    EXPECT_DOUBLE_EQ(rec.h_b, 400.0);
}

}  // namespace
}  // namespace forms_haunched_beam_form_test

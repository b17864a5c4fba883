#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "stahl_ec3/komponenten/end_plate.h"
#include "fasteners/capture.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"

namespace stahl_ec3_komponenten_end_plate_page_notes_test {
namespace {

namespace {

#define FIELD(member) ((long)offsetof(EndPlateRecord, member))

long Spacing(int slot)
{
    return FIELD(p) + (long)(slot * sizeof(double));
}

/* Defaults (M20 10.9: washer d_p = 37 mm, plate 400 mm long, e1 40 mm),
   two rows in all with p1-2 as given. */
EndPlateRecord Two_Rows(double p12)
{
    EndPlateRecord r;
    End_Plate_Defaults(&r);
    r.n_rows = 2;
    for (int k = 0; k < MAX_BOLT_ROWS - 1; k++)
        r.p[k] = 0;
    r.p[0] = p12;
    return r;
}

std::string Note(long field)
{
    const char* text = Input_Error_Text(field);
    return text ? text : "";
}

struct GroupCase {
    const char* name;
    double p12;                 /* the spacing the page shows */
    int n_g;
    double p23, p34;            /* spacings of rows only n_g asks for */
    const char* n_g_note;       /* "": none */
    const char* p12_note;
};

/* Rows that only the rows for grouping add (n = n_g > the rows in all)
   have no spacing on the page: the first of their spacings below d_p
   = 37 mm is noted under n_g, the page's spacings keep their own notes,
   and a note n_g has of its own stays. */
const GroupCase CASES[] = {
    {"one row added, spacing 0", 95, 3, 0, 0, "p2-3 = 0.0 mm < dp = 37.0 mm", ""},
    {"two rows added, the first named", 95, 4, 0, 20, "p2-3 = 0.0 mm < dp = 37.0 mm", ""},
    {"two rows added, the second too close", 95, 4, 40, 20, "p3-4 = 20.0 mm < dp = 37.0 mm", ""},
    {"shown spacing too close as well", 20, 3, 0, 0, "p2-3 = 0.0 mm < dp = 37.0 mm", "p1-2 = 20.0 mm < dp = 37.0 mm"},
    {"added row far enough", 95, 3, 50, 0, "", ""},
    {"n_g above the 20 rows keeps its own note", 95, 21, 0, 0, "ng = 21, höchstens 20 zulässig", ""},
};

}

TEST(EndPlateGroupRows, SpacingsOfAddedRowsNotedUnderGroupCount)
{
    for (const GroupCase& c : CASES) {
        EndPlateRecord r = Two_Rows(c.p12);
        r.n_group_rows = c.n_g;
        r.p[1] = c.p23;
        r.p[2] = c.p34;
        r.plate.l = 900;
        Clear_Input_Errors();
        End_Plate_Check(&r, nullptr, 0, 0);
        EXPECT_EQ(Note(FIELD(n_group_rows)), c.n_g_note) << c.name;
        EXPECT_EQ(Note(Spacing(0)), c.p12_note) << c.name;
        /* the spacings the page does not show carry no note */
        for (int k = 1; k < MAX_BOLT_ROWS - 1; k++)
            EXPECT_EQ(Input_Error_Text(Spacing(k)), nullptr) << c.name << " p slot " << k;
        EXPECT_EQ(r.n_rows, 2) << c.name;
    }
    Clear_Input_Errors();
}

/* A row that only the rows for grouping add, standing at the tension
   flange: the collision is noted under n_g, which adds the row, since the
   page shows no p1-2 with one row in all. Defaults: h_pu 80, t_fb 13,
   a_f 7, d_p 37: the flange's zone reaches d_p/2 beyond its weld's toe,
   86.5 ± (6.5 + 0.8·√2·7 + 18.5) = 53.6 to 119.4 mm; row 1 at e1 = 40 in
   the overhang, row 2 at 40 + 60 = 100. */
TEST(EndPlateGroupRows, StiffenerCollisionOfAnAddedRowNotedUnderGroupCount)
{
    struct Case { int n, n_g; const char* name; };
    const Case CASES[] = {
        {1, 2, "row 2 added by n_g"},
        {2, 2, "row 2 given"},
    };
    const std::string LINE = "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)";
    for (const Case& c : CASES) {
        EndPlateRecord r;
        End_Plate_Defaults(&r);
        r.n_rows = c.n;
        r.n_group_rows = c.n_g;
        r.p[0] = 60;
        Clear_Input_Errors();
        EXPECT_EQ(End_Plate_Check(&r, nullptr, 0, 0), 1) << c.name;
        if (c.n < 2) {
            EXPECT_EQ(Note(FIELD(n_group_rows)), LINE) << c.name;
            EXPECT_EQ(Input_Error_Text(Spacing(0)), nullptr) << c.name;
        } else {
            EXPECT_EQ(Note(Spacing(0)), LINE) << c.name;
            EXPECT_EQ(Input_Error_Text(FIELD(n_group_rows)), nullptr) << c.name;
        }
    }
    Clear_Input_Errors();
}

/* Bolts so far from the side edges that the T-stub of a row between the
   flanges has no room leave no resistance: the check names e2 with the
   largest distance that leaves one, in the list with the error mark (the
   computation's own line of the T-stub carries a condition's "!" only) and
   as the note under e2. Defaults: b_p = 280 mm, t_wb = 8 mm,
   a_w = 4 mm, d_p = 37 mm; the T-stub needs m = (b_p - t_wb)/2
   - 0.8 sqrt(2) a_w - e2 >= d_p/2, so e2 <= 112.97 mm, named 112.9 mm. */
TEST(EndPlateSideDistance, NotedWithTheLargestThatComputes)
{
    const double bound = (280.0 - 8.0) / 2 - 0.8 * std::sqrt(2.0) * 4.0 - 37.0 / 2;
    char limit[32];
    snprintf(limit, sizeof limit, "höchstens %.1lf mm", std::floor(bound * 10.0) / 10.0);
    struct SideCase { double e2; const char* shown; };
    static const SideCase SIDE[] = {
        {1e12, "e2 = 1000000000000.0 mm, "},
        {113.0, "e2 = 113.0 mm, "},
        {112.9, nullptr},
        {70.0, nullptr},
    };
    for (const SideCase& c : SIDE) {
        EndPlateRecord r;
        End_Plate_Defaults(&r);
        r.e2 = c.e2;
        Clear_Input_Errors();
        CaptureStream cap;
        EXPECT_EQ(End_Plate_Check(&r, cap.Stream(), 0, 0), 0) << c.e2;
        const std::string cause = std::string("Randabstand: e\xCE\\2\xCEr") + (c.shown ? c.shown + 2 : "");
        if (c.shown) {
            EXPECT_EQ(Note(FIELD(e2)), std::string(c.shown) + limit + " (sonst keine Tragfähigkeit Ft,ep,Rd)") << c.e2;
            EXPECT_TRUE(cap.Contains(cause + limit + " (sonst keine Tragfähigkeit F\xCE\\t,ep,Rd\xCEr) " +
                                     Error_Mark_Markup() + "\n"))
                << cap.Text();
        } else {
            EXPECT_EQ(Input_Error_Count(), 0) << c.e2 << ": " << Note(FIELD(e2));
            EXPECT_FALSE(cap.Contains("Randabstand")) << cap.Text();
        }
        EXPECT_EQ(r.e2, c.e2);
    }
    Clear_Input_Errors();
}

/* The beam's steel the T-stubs' welds take f_u of (its f_vw,d): a
   tensile strength below the yield strength (235 N/mm², own values of the
   first band, which the profile's 13 mm and a steel read at thickness 0
   both take) is refused, named in the list and noted under f_u where the
   page shows it: in the profile's material, or in the beam's own steel
   when the beam is given by its dimensions. At f_u = f_y it computes. */
TEST(EndPlateBeamSteel, TensileStrengthBelowYieldNotedUnderIt)
{
    const long in_profile = FIELD(beam_profile) + (long)offsetof(ProfileRecord, material) +
                            (long)offsetof(SteelMaterial, f_u1);
    const long own = FIELD(beam_material) + (long)offsetof(SteelMaterial, f_u1);
    struct SteelCase { int profile; double f_u; const char* note; };
    const SteelCase CASES[] = {
        {1, 0.0, "Zugfestigkeit fu = 0.0 N/mm² < Streckgrenze fy = 235.0 N/mm²"},
        {1, 234.9, "Zugfestigkeit fu = 234.9 N/mm² < Streckgrenze fy = 235.0 N/mm²"},
        {1, 235.0, nullptr},
        {0, 0.0, "Zugfestigkeit fu = 0.0 N/mm² < Streckgrenze fy = 235.0 N/mm²"},
        {0, 360.0, nullptr},
    };
    for (const SteelCase& c : CASES) {
        SCOPED_TRACE(std::to_string(c.profile) + " " + std::to_string(c.f_u));
        EndPlateRecord r;
        End_Plate_Defaults(&r);
        SteelMaterial* m = &r.beam_profile.material;
        if (!c.profile) {
            r.beam_source = 0;
            m = &r.beam_material;
        }
        m->user_values = 1;
        m->f_y1 = 235.0;
        m->f_u1 = c.f_u;
        m->f_y2 = m->f_y3 = 215.0;
        m->f_u2 = m->f_u3 = 360.0;
        End_Plate_Prepare(&r);
        Clear_Input_Errors();
        CaptureStream cap;
        EXPECT_EQ(End_Plate_Check(&r, cap.Stream(), 0, 0), c.note ? 1 : 0) << cap.Text();
        EXPECT_EQ(Note(c.profile ? in_profile : own), c.note ? c.note : "");
        EXPECT_EQ(Input_Error_Count(), c.note ? 1 : 0);
        if (c.note) {
            EXPECT_TRUE(cap.Contains(std::string("Träger: Zugfestigkeit f\xCE\\u\xCEr = ") + (c.f_u < 1 ? "0.0" : "234.9") +
                                     " N/mm² < Streckgrenze f\xCE\\y\xCEr = 235.0 N/mm² " + Error_Mark_Markup() + "\n"))
                << cap.Text();
        } else {
            EXPECT_EQ(End_Plate_Compute(&r, nullptr, 0), 0);
        }
    }
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_end_plate_page_notes_test

/* the file's macros end with it: its unit holds other test files */
#undef FIELD

/* The page's notes of a working value under an angle connected by one leg
   (2025): the field keeps what the file stores, the red note says what the
   check computes with instead. */
#include <gtest/gtest.h>

#include "components_2_8.h"
#include "profiles/profile.h"

namespace forms_working_value_notes_test {
namespace {

namespace {

/* A parametrised angle 100 x 100 x 10. */
void Angle(ProfileRecord* p)
{
    p->source = 0;
    p->type = PROFILE_ANGLE;
    p->h = p->b_fo = 100.0;
    p->t_w = p->t_fo = 10.0;
    p->rolled = 0;
}

void Bolts_On_The_Angle(JobRecord* job)
{
    job->plate_bearing.angle_flag = 1;
    Angle(&job->plate_bearing.angle);
}

/* a = 12 mm typed, the leg 10 mm thick */
void Weld_On_The_Angle(JobRecord* job)
{
    job->weld.angle_flag = 1;
    Angle(&job->weld.angle);
    job->weld.weld.a = 12.0;
}

class WorkingValueNote : public ComponentForm {};

}

TEST_F(WorkingValueNote, AngleConnectedByOneLeg)
{
    struct Case {
        int component;
        void (*set)(JobRecord* job);
        const char* note;
    };
    const Case CASES[] = {
        {12, Bolts_On_The_Angle, "Winkel: gerechnet mit einer Schraube"},
        {19, Weld_On_The_Angle, "Winkel: gerechnet mit Kehlnaht a = 10.0 mm, rechtwinklig"},
    };
    for (const Case& c : CASES) {
        Start(c.component);
        c.set(job);
        Build();
        const ViewItem* note = Caption_With(view, c.note);
        ASSERT_NE(note, nullptr) << c.component;
        EXPECT_EQ(note->colour, UI_RED) << c.component;
        Store();
    }
}

}  // namespace
}  // namespace forms_working_value_notes_test

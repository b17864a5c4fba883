/* One typed value raises at most one box. A computation runs many times
   for one value (the rows and groups of an end plate, the bounds a check
   searches for its notes), so a box raised inside it would come back with
   each run: a refused input stands as its note under the field instead.
   Each sample page gets each of its number fields typed, as the main loop
   takes it (the page rebuilt, checked and computed); then the T-stub's
   refusals of the samples are looked at under their fields. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/edition.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"

namespace forms_one_box_per_value_test {
namespace {

namespace {

class OneBoxPerValue : public JobPage {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x3000");      /* every field of the longest page */
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        New_Page();
    }
    /* The sample item of the icon on its page, checked and computed. */
    void Open_Sample(int icon)
    {
        const int component = COMPONENT_OF_ICON[icon - 10];
        Open_Sample_File(component, icon);
        Check_Job();
        Compute_Job(0);
        Draw();
    }
    /* What the main loop does with a typed value: the page rebuilt, the
       record checked, the results computed. The boxes that raised. */
    size_t Typed(const ViewItem* field, const char* text)
    {
        const size_t before = kwvtest::Messages().size();
        Type_Into(view, field, text);
        Changed();
        Compute_Job(0);
        Draw();
        return kwvtest::Messages().size() - before;
    }
};

}

/* 1 mm where the sample has a plate's width, an edge distance or a leg
   (the flange of an end plate's extension then has no room for its bolts,
   nor a cleat's leg, on every run of the T-stub). */
TEST_F(OneBoxPerValue, EachFieldOfEachSamplePageTypedOnce)
{
    size_t typed = 0;
    for (int icon = 11; icon < 10 + N_COMPONENT_ICONS; icon++) {
        Open_Sample(icon);
        const size_t fields = Enabled_Number_Fields(view).size();
        for (size_t i = 0; i < fields; i++) {
            Open_Sample(icon);
            const std::vector<const ViewItem*> now = Enabled_Number_Fields(view);
            if (i >= now.size())
                break;
            typed++;
            const int x = now[i]->x, y = now[i]->y;         /* the page is built anew */
            EXPECT_LE(Typed(now[i], "1"), 1u) << "K" << icon << ", field " << i << " at " << x << ", " << y;
        }
    }
    EXPECT_GT(typed, 100u);                     /* the pages' fields were reached */
}

/* The T-stub's refusals of a typed value: the note under the field, with
   the distances the list's line names. K16: the cleat's leg is the
   T-stub's flange (b_a), its bolt at e = 0 needs d_p, and e1 is measured
   against d_p/2. e1's label goes on in a second line under its row: the
   note stands under both. */
TEST_F(OneBoxPerValue, TheTStubsRefusalStandsUnderTheTypedField)
{
    struct Case {
        int icon;
        double* (*field)();
        const char* typed;
        std::string (*note)();
        int label_below = 0;        /* the label's second line under the field's row */
    };
    const Case CASES[] = {
        {16, [] { return &JOB.flange_cleat.b_a; }, "1",
         [] {
             char t[120];
             snprintf(t, sizeof t, "Abstand 2\xF9" "e+dp = %.1f mm \xF2 Flanschl\x84nge lf = 1.0 mm",
                      JOB.flange_cleat.bolts.washer_d);
             return std::string(t);
         }},
        {16, [] { return &JOB.flange_cleat.e1; }, "3",
         [] {
             char t[120];
             snprintf(t, sizeof t, "Abstand der Schraubenachse zum freien Rand e1 = 3.0 mm < dp/2 = %.1f mm",
                      0.5 * JOB.flange_cleat.bolts.washer_d);
             return std::string(t);
         },
         FORM_SMALL_NOTE_STEP},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE("K" + std::to_string(c.icon) + " typed " + c.typed);
        Open_Sample(c.icon);
        const ViewItem* field = Field_Of(view, c.field());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(Typed(field, c.typed), 0u);
        field = Field_Of(view, c.field());
        ASSERT_NE(field, nullptr);
        const std::string text = c.note();
        const ViewItem* note = Caption_With(view, text.c_str());
        ASSERT_NE(note, nullptr) << text;
        EXPECT_EQ(note->colour, UI_RED);
        EXPECT_EQ(note->x, field->x);
        EXPECT_EQ(note->y, field->y + c.label_below + FORM_NOTE_STEP);
    }
}

/* K15's plate 1 mm wide holds its bolts with no side distance e2: the
   note stands under b_ep with the narrowest plate that computes, found
   on the computation (a step of 0.1 below it does not). */
TEST_F(OneBoxPerValue, AnEndPlateTooNarrowForItsBoltsIsNotedUnderItsWidth)
{
    Open_Sample(15);
    const ViewItem* field = Field_Of(view, &JOB.end_plate.plate.b);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Typed(field, "1"), 0u);
    field = Field_Of(view, &JOB.end_plate.plate.b);
    ASSERT_NE(field, nullptr);
    const std::string lead = "bep = 1.0 mm, mindestens ";
    const ViewItem* note = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->text && std::string(it->text).rfind(lead, 0) == 0)
            note = it;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, UI_RED);
    EXPECT_EQ(note->x, field->x);
    EXPECT_EQ(note->y, field->y + FORM_NOTE_STEP);
    EXPECT_NE(std::string(note->text).find(" mm (sonst keine Tragfähigkeit Ft,ep,Rd)"), std::string::npos) << note->text;
    const double bound = atof(note->text + lead.size());
    EndPlateRecord at = JOB.end_plate;
    at.plate.b = bound;
    EXPECT_EQ(End_Plate_Compute(&at, nullptr, 0), 0) << bound;
    at = JOB.end_plate;
    at.plate.b = bound - 0.1;
    EXPECT_NE(End_Plate_Compute(&at, nullptr, 0), 0) << bound;
}

}  // namespace
}  // namespace forms_one_box_per_value_test

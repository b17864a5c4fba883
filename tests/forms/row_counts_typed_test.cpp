/* A row count typed on the page is what the file would hold: a 0 stays 0,
   and the note under the count says what the check makes of it, an input
   error or the rows it computes with, as for the same count in a file. A
   count beyond the 20 rows is refused and nothing else. The sample items,
   typed as a user types. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pages_9_to_20.h"

namespace forms_row_counts_typed_test {
namespace {

namespace {

class RowCountTyped : public JobPage {};

}

TEST_F(RowCountTyped, TheNoteUnderTheCountSaysWhatTheCheckMakesOfIt)
{
    struct Case {
        int component, icon;
        const char* count;
        const char* typed;
        const char* note;
    };
    const char* const IN_ALL = "Anzahl Schraubenreihen insgesamt";
    const char* const GROUP = "Anzahl Schraubenreihen zur Gruppenbildung";
    /* the samples: two rows in all, two for grouping */
    const Case CASES[] = {
        /* the column flange's counts start at 1 */
        {4, 14, IN_ALL, "0", "n = 0, mindestens 1 erforderlich"},
        {4, 14, GROUP, "0", "ng = 0, mindestens 1 erforderlich"},
        /* the end plate's rows in all may be 0: the group's rows are taken */
        {5, 15, IN_ALL, "0", "0 < 2 zur Gruppenbildung, gerechnet mit 2 Schraubenreihen"},
        {5, 15, GROUP, "0", "ng = 0, mindestens 1 erforderlich"},
        {5, 15, GROUP, "21", "ng = 21, höchstens 20 zulässig"},
        {15, 25, "Anzahl Schraubenreihen", "0", "ns = 0, mindestens 1 erforderlich"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string("K") + std::to_string(c.icon) + " " + c.count + " = " + c.typed);
        Open_Sample_File(c.component, c.icon);
        Draw();
        Type_Into(view, Field_Right_Of(c.count), c.typed);
        Changed();
        const ViewItem* field = Field_Right_Of(c.count);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(*field->dvalue, atof(c.typed));
        const ViewItem* note = Caption_With(view, c.note);
        EXPECT_NE(note, nullptr);
        if (note) {
            /* a refusal red, the rows the end plate computes with a working value's brown */
            EXPECT_EQ(note->colour, strstr(c.note, "gerechnet mit") ? UI_BROWN : UI_RED);
            EXPECT_GT(note->y, field->y);
            EXPECT_LE(note->y, field->y + 2 * FORM_LINE_STEP);
        }
        /* a refused count is not computed with as well */
        for (const ViewItem* it : Items(view)) {
            if (it->kind == VIEW_CAPTION && it->text && strstr(it->text, "Schraubenreihen") &&
                strstr(it->text, "gerechnet mit")) {
                EXPECT_EQ(it, note) << it->text;
            }
        }
        Job_To_Form(&JOB);
    }
}

/* What the page shows around a count typed 0. The end plate computes with
   the group's rows: their spacing p1-2 (95 mm in the sample), which the
   file stores with the group's, stands on the page under its field. The
   thermal end plate without rows: the row label keeps its second line,
   "von der Systemachse", clear of the separator under the row block. */
TEST_F(RowCountTyped, ACountTypedZeroLeavesThePageWhole)
{
    Open_Sample_File(5, 15);
    Draw();
    Type_Into(view, Field_Right_Of("Anzahl Schraubenreihen insgesamt"), "0");
    Changed();
    const ViewItem* spacing = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->dvalue == &JOB.end_plate.p[0])
            spacing = it;
    ASSERT_NE(spacing, nullptr) << "p1-2, computed with, is not on the page";
    EXPECT_DOUBLE_EQ(*spacing->dvalue, 95.0);
    Job_To_Form(&JOB);

    Open_Sample_File(15, 25);
    Draw();
    Type_Into(view, Field_Right_Of("Anzahl Schraubenreihen"), "0");
    Changed();
    const ViewItem* label = Caption_With(view, "von der Systemachse");
    ASSERT_NE(label, nullptr);
    const ViewItem* below = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_LINE && it->y == it->y2 && it->y > label->y - 12 && (!below || it->y < below->y))
            below = it;
    ASSERT_NE(below, nullptr);
    /* the small font reaches 3 pixels below its base line */
    EXPECT_GE(below->y, label->y + 4) << "the separator at y " << below->y << " crosses the label at y " << label->y;
    Job_To_Form(&JOB);
}

}  // namespace
}  // namespace forms_row_counts_typed_test

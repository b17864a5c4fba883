/* The page's U line says what the print list says where it ends its check:
   a condition of EN 1993-1-8 left open ("EC 3-Bedingung !!" in the list,
   and "Bedingung nach EC 3-1-8 sollte eingehalten werden" after the
   verdict) turns the U line purple with the list's notice under it, and a
   design that fails is red with "nicht ok" however large its U. Each case
   is a sample with one value changed, as a user types it. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pages_9_to_20.h"
#include "stahl_ec3/verdict.h"

namespace forms_page_verdict_test {
namespace {

namespace {

class PageVerdictLine : public JobPage {
protected:
    int Mid() const { return (NPIXEL_X - 1 - 40) / 2; }
    /* The U line's value text, or null. */
    const ViewItem* Value() const
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->x == Mid() + 195 && Caption_At(view, Mid() + 145, it->y))
                return it;
        return nullptr;
    }
    const ViewItem* Notice() const { return Caption_With(view, EC3_NOTICE_TEXT); }
};

struct ConditionCase {
    const char* name;
    int component, icon;
    int stored;                     /* 1: set in the stored record, the form state taken anew */
    void (*set)(JobRecord*);
    const char* field_note;         /* the note under the field the condition is about */
};

}

TEST_F(PageVerdictLine, AConditionLeftOpenShowsOnTheULineInTheConditionsColour)
{
    const ConditionCase CASES[] = {
        {"K17 a_f 0.1", 7, 17, 0,
         [](JobRecord* j) {
             j->beam_flange_compression.welds = 1;
             j->beam_flange_compression.a_f = 0.1;
         },
         nullptr},
        {"K24 a_f 0.1", 20, 24, 0,
         [](JobRecord* j) {
             j->haunched_beam.welds = 1;
             j->haunched_beam.a_f = 0.1;
         },
         nullptr},
        {"K13 a_s 0", 3, 13, 1,
         [](JobRecord* j) {
             j->column_web_tension.n_plates = 1;
             j->column_web_tension.a_s = 0.0;
         },
         /* the raised 1/2 of the list's t_s/2^1/2 as the root sign */
         "as = 0.0 mm: Schwei\xE1n\x84hte der Stegbleche nicht nachgewiesen, as \xF2 ts/\xFB" "2 angenommen"},
        {"K12 beta 2.5", 2, 12, 0, [](JobRecord* j) { j->column_web_compression.beta = 2.5; },
         "\xBB = 2.50 außerhalb 0 ... 2: \xD0 nicht berücksichtigt"},
        {"K12 a_s 0", 2, 12, 1,
         [](JobRecord* j) {
             j->column_web_compression.welds = 1;
             j->column_web_compression.n_plates = 1;
             j->column_web_compression.a_s = 0.0;
         },
         nullptr},
    };
    for (const ConditionCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Open_Sample_File(c.component, c.icon);
        Draw();
        /* the sample as stored: no condition open, the plain green ok */
        const ViewItem* value = Value();
        ASSERT_NE(value, nullptr);
        ASSERT_EQ(value->colour, UI_GREEN) << value->text;
        EXPECT_EQ(Notice(), nullptr);

        /* a box the form state holds is set in the stored record */
        if (c.stored) {
            Form_To_Job(&JOB);
            c.set(&JOB);
            Job_To_Form(&JOB);
        } else {
            c.set(&JOB);
        }
        Changed();
        value = Value();
        ASSERT_NE(value, nullptr);
        EXPECT_NE(std::string(value->text).find(" ok"), std::string::npos) << value->text;
        EXPECT_EQ(value->colour, UI_PURPLE) << value->text;
        EXPECT_EQ(Caption_At(view, Mid() + 145, value->y)->colour, UI_PURPLE);
        const ViewItem* notice = Notice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->colour, UI_PURPLE);
        EXPECT_EQ(notice->x, Mid() + 10);
        EXPECT_EQ(notice->y, value->y + 22);
        if (c.field_note) {
            const ViewItem* noted = Caption_With(view, c.field_note);
            ASSERT_NE(noted, nullptr) << c.field_note;
            EXPECT_EQ(noted->colour, UI_PURPLE);
        }
        /* the sketch starts below the notice, not across it */
        for (const ViewItem* it : Items(view)) {
            if (it->kind == VIEW_CUSTOM_AREA) {
                EXPECT_GE(it->y, notice->y + 22);
            }
        }
    }
}

/* K19 with its loads typed in N where the page asks kN (300 kN and
   150 kN as 600 000 and 300 000): the list's U is 600 000 / 526.4 (the
   sample's F_t,Rd in kN) = 1139.818, "nicht ok !!"; the page shows that
   number in red, not a grey mark. */
TEST_F(PageVerdictLine, AFailingUAbove999IsRedWithItsNumber)
{
    Open_Sample_File(9, 19);
    Draw();
    const ViewItem* value = Value();
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->colour, UI_GREEN) << value->text;
    Load_Table_To_Records(&JOB);
    for (int i = 0; i < JOB.n_loads; i++)
        for (double& v : JOB.loads[i].values)
            v *= 2000.0;
    Changed();
    value = Value();
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->text, "1139.818  > 1  nicht ok !!");
    EXPECT_EQ(value->colour, UI_RED);
    EXPECT_EQ(Caption_At(view, Mid() + 145, value->y)->colour, UI_RED);
}

/* K24 in 2025 with the welds haunch - column checked, a_f = 3.0 mm on the
   sample's haunch flange t_f,v = 13 mm: the German annex asks a_min =
   sqrt(13) - 0.5 = 3.11 mm (the list's "NA-DE: ... a = 3.0 mm < a_min =
   3.11 mm EC 3-Bedingung !!"). The page notes it under a_f, in the
   condition's purple, the raised 1/2 of the list as the root sign, and its
   U line carries the notice. */
TEST_F(PageVerdictLine, TheAnnexsLeastThroatIsNotedUnderTheThroat)
{
    Open_Sample_File(20, 24);
    Form_To_Job(&JOB);
    JOB.haunched_beam.welds = 1;
    JOB.haunched_beam.a_f = 3.0;
    JOB.loads[0].values[0] = 300000.0;
    Job_To_Form(&JOB);
    Changed();
    const ViewItem* field = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->dvalue == &JOB.haunched_beam.a_f)
            field = it;
    ASSERT_NE(field, nullptr);
    const ViewItem* note = Caption_With(
        view, "NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 3.0 mm < amin = \xFBtmax - 0.5 = 3.11 mm");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y, field->y + 14);
    EXPECT_EQ(note->colour, UI_PURPLE);
    const ViewItem* value = Value();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->colour, UI_PURPLE) << value->text;
}

}  // namespace
}  // namespace forms_page_verdict_test

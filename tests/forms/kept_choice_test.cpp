/* A section class the page's list lacks, on the three pages with a class
   list (components 7, 9 and 20): a row of its own after the offered ones
   shows the stored class red (no offered row reads as if it were stored),
   the class is named beside the list, and the page writes it back
   unchanged, also on a second way back as the page gate takes it, until a
   row is chosen. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "components_2_8.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/verdict.h"
#include "platform/testhooks.h"
#include "support/print_capture.h"

namespace forms_kept_choice_test {
namespace {

namespace {

class KeptClass : public ComponentForm {
protected:
    /* The component with its class list on the page. */
    int* Open(int c, int stored)
    {
        Start(c);
        int* section_class = nullptr;
        switch (c) {
        case 7:
            section_class = &job->beam_flange_compression.section_class;
            break;
        case 9:
            job->plate.compression = 1;
            section_class = &job->plate.section_class;
            break;
        case 20:
            job->haunched_beam.column_junction = 1;
            section_class = &job->haunched_beam.section_class;
            break;
        }
        *section_class = stored;
        return section_class;
    }
    const ViewItem* Note()
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strstr(it->text, "nicht vorgesehen"))
                return it;
        return nullptr;
    }
};

}

TEST_F(KeptClass, ShownRedBesideTheListAndKeptUntilARowIsChosen)
{
    struct Case {
        int component, stored, row;
        const char* note;           /* null: the list offers the class */
        int chosen;                 /* the row the user picks; -1 none */
        int back;
    };
    /* row 4 is the stored class's own row */
    const Case CASES[] = {
        {7, 0, 4, "Klasse 0 hier nicht vorgesehen", -1, 0},
        {9, 7, 4, "Klasse 7 hier nicht vorgesehen", -1, 7},
        {20, -2, 4, "Klasse -2 hier nicht vorgesehen", -1, -2},
        {20, 21, 4, "Klasse 21 hier nicht vorgesehen", -1, 21},
        {7, 5, 4, "Klasse 5 hier nicht vorgesehen", -1, 5},
        {9, 3, 2, nullptr, -1, 3},
        {20, 4, 3, nullptr, -1, 4},
        /* a row the user picks is its class, and the note goes */
        {9, 7, 4, "Klasse 7 hier nicht vorgesehen", 1, 2},
        {20, 0, 4, "Klasse 0 hier nicht vorgesehen", 3, 4},
        {7, 5, 4, "Klasse 5 hier nicht vorgesehen", 0, 1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "component " << c.component << " stored " << c.stored << " chosen "
                                        << c.chosen);
        int* section_class = Open(c.component, c.stored);
        Build();
        EXPECT_EQ(*section_class, c.row);
        const ViewItem* list = Bound_To(view, VIEW_LIST, section_class);
        ASSERT_NE(list, nullptr);
        /* the offered rows black; the stored class's own row red, with the
           stored value, the one the list shows */
        ASSERT_EQ(list->aux2, c.note ? 5 : 4);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(list->entries[i].colour, UI_BLACK) << "row " << i;
        if (c.note) {
            EXPECT_EQ(list->entries[4].colour, UI_RED);
            EXPECT_EQ(std::string(list->entries[4].text), std::to_string(c.stored));
        }
        const ViewItem* note = Note();
        if (c.note) {
            ASSERT_NE(note, nullptr);
            EXPECT_STREQ(note->text, c.note);
            EXPECT_EQ(note->colour, UI_RED);
            EXPECT_EQ(note->y, list->y);
            EXPECT_GE(note->x, list->x + list->aux + 25) << "beside the list, clear of its button";
        } else {
            EXPECT_EQ(note, nullptr);
        }
        if (c.chosen >= 0) {
            *section_class = c.chosen;
            Build();
            EXPECT_EQ(Note(), nullptr);
            list = Bound_To(view, VIEW_LIST, section_class);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->aux2, 4);
            for (int i = 0; i < 4; i++)
                EXPECT_EQ(list->entries[i].colour, UI_BLACK) << "row " << i;
        }
        /* the page gate converts a copy back before the page does */
        static JobRecord copy;
        copy = *job;
        Component_Form_To_Record(&copy, c.component);
        Store();
        EXPECT_EQ(*section_class, c.back);
        EXPECT_EQ(c.component == 7   ? copy.beam_flange_compression.section_class
                  : c.component == 9 ? copy.plate.section_class
                                     : copy.haunched_beam.section_class,
                  c.back);
    }
}

namespace {

/* The check's print list of the job's component; the boxes it shows are
   recorded. */
std::string Check_Text(JobRecord* job, int component)
{
    PrintCapture capture;
    kwvtest::Reset();
    Component_Check(job, component, capture.Stream(), 1, 1);
    return capture.Text();
}

/* How many of the recorded boxes say text alone. */
int Boxes_Saying(const std::string& text)
{
    int n = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        n += m.lines.size() == 1 && m.lines[0] == text;
    return n;
}

}

/* One rule in one place: for the switches whose declaration the page and
   the check both ask (component 2's and 3's stiffener switch, component
   11's shear-plane flags), every value a file may hold is shown red on the
   page exactly when the declaration does not offer it, the check refuses
   exactly those with the declaration's text of what is offered, and the
   page writes the value back as stored. */
TEST_F(KeptClass, TheDeclarationDecidesPageAndCheck)
{
    struct Case {
        int component;
        const BlockDecl* block;
        int field;
        const char* label;          /* as the list names it */
        int* (*value)(JobRecord*);
    };
    const Case CASES[] = {
        {2, &COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_STIFFENERS, "Stegsteifen",
         [](JobRecord* j) { return &j->column_web_compression.stiffener; }},
        {3, &COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_STIFFENERS, "Stegsteifen",
         [](JobRecord* j) { return &j->column_web_tension.stiffener_flag; }},
        {11, &BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_PLANE_FLAGS, "Scherfuge (Gewinde/Schaft)",
         [](JobRecord* j) { return &j->bolts_shear.shear_plane_flags; }},
    };
    int refused_seen = 0;
    for (const Case& c : CASES) {
        const FieldDecl* field = Block_Field(c.block, c.field);
        ASSERT_NE(field, nullptr) << c.block->block << " " << c.field;
        char offered[64];
        Field_Offered_Text(field, offered, sizeof offered);
        for (int value : {-1, 0, 1, 2, 3, 4, 5, 12}) {
            SCOPED_TRACE(testing::Message() << "component " << c.component << " value " << value);
            Start(c.component);
            if (c.component == 3)
                job->column_web_tension.connection = 0;     /* welded: the switch is on the page */
            *c.value(job) = value;
            const bool not_offered = !Stored_Value_Offered(c.block, c.field, value);
            const std::string line =
                std::string(c.label) + " = " + std::to_string(value) + " ist hier nicht vorgesehen (zulässig: " +
                offered + ")";
            const std::string text = Check_Text(job, c.component);
            EXPECT_EQ(text.find(line) != std::string::npos, not_offered) << text;
            EXPECT_EQ(text.find("ist hier nicht vorgesehen (zulässig") != std::string::npos, not_offered) << text;
            /* one input error: the list line with the error mark, its box
               and the page's note under the switch say the one text */
            EXPECT_EQ(text.find(line + " " + Error_Mark_Markup() + "\n") != std::string::npos, not_offered) << text;
            EXPECT_EQ(Boxes_Saying(line), not_offered ? 1 : 0);
            Build();
            const ViewItem* note = Note();
            EXPECT_EQ(note != nullptr, not_offered);
            if (note && not_offered) {
                EXPECT_STREQ(note->text, line.c_str());
                EXPECT_EQ(note->colour, UI_RED);
            }
            Store();
            EXPECT_EQ(*c.value(job), value);
            refused_seen += not_offered;
        }
    }
    EXPECT_GT(refused_seen, 0);
}

/* A switch or choice the file keeps beyond its offered values (a value the
   declaration computes as an offered one): the page's option of the value
   it is computed as reads chosen, the note under it says what is computed
   with, and the record keeps the stored value until the user chooses. */
TEST_F(KeptClass, AKeptSwitchShowsTheOptionItIsComputedAsWithItsNote)
{
    struct Case {
        int component;
        int* (*place)(JobRecord*);
        int stored;
        const char* option;             /* the option that reads chosen */
        const char* note;
    };
    const Case CASES[] = {
        {4, [](JobRecord* j) { j->column_flange.auto_groups = 1; return &j->column_flange.all_groups; }, 3, "aller",
         "gespeichert 3, gerechnet mit \"aller Gruppen\""},
        {4, [](JobRecord* j) { return &j->column_flange.connection_kind; }, 3, "geschraubter Stirnblechanschluss",
         "gespeichert 3, gerechnet mit \"geschraubter Stirnblechanschluss\""},
        {5, [](JobRecord* j) { j->end_plate.auto_groups = 1; return &j->end_plate.all_groups; }, -1, "aller",
         "gespeichert -1, gerechnet mit \"aller Gruppen\""},
        /* an older block's group evaluation 1, all groups */
        {4, [](JobRecord* j) { j->column_flange.auto_groups = 1; return &j->column_flange.all_groups; }, 1, "aller",
         "gespeichert 1, gerechnet mit \"aller Gruppen\""},
        {5, [](JobRecord* j) { j->end_plate.auto_groups = 1; return &j->end_plate.all_groups; }, 1, "aller",
         "gespeichert 1, gerechnet mit \"aller Gruppen\""},
        {2, [](JobRecord* j) { return &j->column_web_compression.profile_flag; }, 2,
         "Parameter aus I-Profil ermitteln", "gespeichert 2, gerechnet mit \"Parameter aus I-Profil ermitteln\""},
        {19, [](JobRecord* j) { return &j->weld.method; }, 7, "vereinfachtes Verfahren",
         "gespeichert 7, gerechnet mit \"vereinfachtes Verfahren\""},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "component " << c.component << " stored " << c.stored);
        Start(c.component);
        int* value = c.place(job);
        *value = c.stored;
        Build();
        const ViewItem* option = Option(c.option);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(View_Switch_Chosen(option)) << "the option it is computed as reads chosen";
        const ViewItem* note = Caption_With(view, c.note);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_RED);
        EXPECT_GT(note->y, option->y - 1);
        Store();
        EXPECT_EQ(*value, c.stored);
    }
}

}  // namespace
}  // namespace forms_kept_choice_test

/* A switch or choice a file keeps beyond its offered values is computed
   as the offered value its declaration names; the page says so under the
   box or option that shows it. For every sample, each place of a switch
   or choice declared BEYOND_KEPT is set to -1, to the next value above the
   offered ones and to 7: wherever the page shows the stored value (a box
   or an option bound to it), the note of that field stands on the page,
   naming the stored value and what it is computed with in the page's own
   words, those of the box or the option that reads chosen ("gespeichert
   3, gerechnet mit "aller Gruppen""). Generated from the declarations, so
   that a new box cannot go without its note. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "kwvlib/field_decl.h"
#include "one_result/sample_text.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/sample_run.h"

namespace {

struct Place {
    const BlockDecl* block;
    const FieldDecl* field;
    long offset;
};

void Note_Place(const BlockDecl* block, const FieldDecl* field, int value, long offset, void* data)
{
    (void)value;
    if (field->beyond == BEYOND_KEPT && (field->kind == FIELD_SWITCH || field->kind == FIELD_CHOICE))
        static_cast<std::vector<Place>*>(data)->push_back({block, field, offset});
}

class KeptSwitchPage : public JobPage {
protected:
    /* The page of the text read as the program reads an input file. */
    bool Show_Text(int component, const std::string& text, std::vector<Place>* places = nullptr)
    {
        Open(component, EDITION_2025);
        FILE* in = tmpfile();
        if (!in)
            return false;
        fwrite(text.data(), 1, text.size(), in);
        rewind(in);
        if (places)
            Set_Field_Tracer(Note_Place, places);
        const int rc = Read_Input_File(in, &JOB, component);
        Set_Field_Tracer(nullptr, nullptr);
        fclose(in);
        if (rc != 0)
            return false;
        Set_Edition(JOB.edition);
        Job_To_Form(&JOB);
        Draw();
        return true;
    }
    /* 1 when each word a note names the item by stands on the page beside
       it (its label, an option or a caption on its line or the next), a
       word there with an ending ("Gruppe(n)") as its stem. */
    bool Words_From_The_Page(const ViewItem* item) const
    {
        for (const std::string& word : Words(View_Switch_Words(item))) {
            bool found = false;
            for (const ViewItem* it : Items(view))
                if (it->text && std::abs(it->y - item->y) <= 22 &&
                    (it->kind == VIEW_CAPTION || it->kind == VIEW_CHECK_BOX || it->kind == VIEW_OPTION_BUTTON))
                    for (const std::string& there : Words(it->text)) {
                        const std::string stem = there.substr(0, there.find_first_of("(,"));
                        found = found || (!stem.empty() && word.rfind(stem, 0) == 0);
                    }
            if (!found)
                return false;
        }
        return true;
    }
    static std::vector<std::string> Words(const char* text)
    {
        std::vector<std::string> words;
        std::string word;
        for (const char* c = text; c && *c; c++)
            if (*c == ' ') {
                if (!word.empty())
                    words.push_back(word);
                word.clear();
            } else {
                word += *c;
            }
        if (!word.empty())
            words.push_back(word);
        return words;
    }
    /* The note the page owes a kept value v of the field: named by the
       words of a box that holds v or of the option bound to v that reads
       chosen, as the user reads them beside it. */
    std::vector<std::string> Notes_Owed(const BlockDecl* block, const FieldDecl* f, int v) const
    {
        std::vector<std::string> owed;
        char note[160];
        for (const ViewItem* it : Items(view)) {
            if (!it->value || *it->value != v)
                continue;
            const int box = it->kind == VIEW_CHECK_BOX;
            if ((box || (it->kind == VIEW_OPTION_BUTTON && View_Switch_Chosen(it))) && Words_From_The_Page(it) &&
                Declared_In_Use_Note(note, sizeof note, block, f->id, v, View_Switch_Words(it),
                                     box && Field_In_Use(f, v) == 0))
                owed.push_back(note);
        }
        return owed;
    }
    /* The boxes and options that show the value as the one they hold. */
    int Showing(int value) const
    {
        int n = 0;
        for (const ViewItem* it : Items(view))
            if ((it->kind == VIEW_CHECK_BOX || it->kind == VIEW_OPTION_BUTTON) && it->value && *it->value == value)
                n++;
        return n;
    }
};

}

TEST_F(KeptSwitchPage, EveryKeptValueShownOnThePageCarriesItsNote)
{
    int shown = 0;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        const std::string sample = Sample_Input(icon);
        std::vector<Place> places;
        ASSERT_TRUE(Show_Text(component, sample, &places)) << "K" << icon;
        for (const Place& p : places) {
            const FieldDecl* f = p.field;
            const int high = f->n_values > 0 ? *std::max_element(f->values, f->values + f->n_values) : f->high;
            for (int v : {-1, high + 1, 7}) {
                if (Field_In_Use(f, v) == v)
                    continue;
                const std::string what = "K" + std::to_string(icon) + ", " + p.block->block + " " + f->name +
                                         " at " + std::to_string(p.offset) + " = " + std::to_string(v);
                ASSERT_TRUE(Show_Text(component, sample)) << what;
                const int before = Showing(v);
                ASSERT_TRUE(Show_Text(component, With_Token(sample, p.offset, v))) << what;
                if (Showing(v) <= before)
                    continue;           /* the page does not show this place */
                shown++;
                const std::string stored = "gespeichert " + std::to_string(v) + ", gerechnet ";
                const std::vector<std::string> owed = Notes_Owed(p.block, f, v);
                ASSERT_FALSE(owed.empty()) << what << ": no box or option reads chosen in the page's words";
                const ViewItem* said = nullptr;
                for (const std::string& note : owed) {
                    EXPECT_EQ(note.rfind(stored, 0), 0u) << what << ": " << note;
                    if (!said)
                        said = Caption_With(view, note.c_str());
                }
                EXPECT_TRUE(said && said->colour == UI_RED) << what << ": no red note \"" << owed[0] << "\"";
            }
        }
    }
    EXPECT_GT(shown, 100);
}

/* A click on the option a kept value reads as (the user's own choice of
   what the page shows) stores the option's value, and the note goes; a
   box the same with its click (it turns the box off). Clicked through the
   page's event handling, as the main loop does. */
TEST_F(KeptSwitchPage, AClickOnTheChoiceAKeptValueReadsAsStoresIt)
{
    struct Case {
        int component;
        int* (*place)(JobRecord*);
        int stored;
        int kind;                   /* VIEW_OPTION_BUTTON or VIEW_CHECK_BOX */
        const char* label;
        int after;                  /* the value the click stores */
    };
    const Case CASES[] = {
        {4, [](JobRecord* j) { j->column_flange.auto_groups = 1; return &j->column_flange.all_groups; }, 3,
         VIEW_OPTION_BUTTON, "aller", 2},
        {4, [](JobRecord* j) { return &j->column_flange.connection_kind; }, 7, VIEW_OPTION_BUTTON,
         "geschraubter Stirnblechanschluss", CONNECTION_END_PLATE},
        {2, [](JobRecord* j) { return &j->column_web_compression.profile_flag; }, 2, VIEW_OPTION_BUTTON,
         "Parameter aus I-Profil ermitteln", 1},
        {19, [](JobRecord* j) { return &j->weld.method; }, -1, VIEW_OPTION_BUTTON, "vereinfachtes Verfahren", 0},
        {7, [](JobRecord* j) { return &j->beam_flange_compression.welds; }, 3, VIEW_CHECK_BOX,
         "Schweißnähte berücksichtigen", 0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "component " << c.component << " stored " << c.stored);
        Open(c.component, EDITION_2025);
        *c.place(&JOB) = c.stored;
        Job_To_Form(&JOB);
        Draw();
        const std::string note = "gespeichert " + std::to_string(c.stored) + ", gerechnet mit";
        auto noted = [&]() {
            int n = 0;
            for (const ViewItem* it : Items(view))
                n += it->kind == VIEW_CAPTION && it->text && std::string(it->text).rfind(note, 0) == 0;
            return n;
        };
        const ViewItem* choice = Item_With(view, c.kind, c.label);
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(View_Switch_Chosen(choice));
        ASSERT_EQ(noted(), 1);
        Click_At(view, choice->x - 15, choice->y - 4);
        Changed();
        EXPECT_EQ(noted(), 0) << "the note goes";
        choice = Item_With(view, c.kind, c.label);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(View_Switch_Chosen(choice), c.kind == VIEW_OPTION_BUTTON);
        Form_To_Job(&JOB);
        EXPECT_EQ(*c.place(&JOB), c.after);
    }
}

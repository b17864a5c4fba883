/* A switch or choice a file keeps beyond its offered values is computed
   as the offered value its declaration names; the page says so under the
   box or option that shows it. For every sample, each place of a switch
   or choice declared BEYOND_KEPT is set to -1, to the next value above the
   offered ones and to 7: wherever the page shows the stored value (a box
   or an option bound to it), the note "gerechnet mit …" of that field
   stands on the page. Generated from the declarations, so that a new box
   cannot go without its note. */
#include <gtest/gtest.h>

#include <algorithm>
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
                char note[120];
                ASSERT_TRUE(Declared_In_Use_Note(note, sizeof note, p.block, f->id, v)) << what;
                const ViewItem* said = Caption_With(view, note);
                EXPECT_TRUE(said && said->colour == UI_RED) << what << ": no red note \"" << note << "\"";
            }
        }
    }
    EXPECT_GT(shown, 100);
}

/* A steel value the check refuses stands where the page gives it: under
   its own field, under the one pair of strengths typed for every
   thickness, under "Vorgabe" (whose tick makes E the user's) where the
   material lines show no E, under the profile's steel that a column or a
   beam takes its own from, and under the profile's source where the page
   shows no lines of the profile's steel. Each road on its sample: the list
   refuses the value on its line, and the page opened on the same file has
   that line's note under the named field. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "job_text.h"
#include "kwvlib/field_decl.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "support/page_fields.h"
#include "support/text_lines.h"

namespace one_result_material_notes_test {
namespace {

namespace {

struct Edit {
    int line, token;
    const char* value;
};

/* The value of the record whose field (a number field, a box or an
   option bound to it) the note stands under. */
typedef const void* (*Under)(const JobRecord* job);

class MaterialNotes : public FilePage {
protected:
    /* The red, purple or silver captions in the rows below the items and
       beginning at their x or left of them. */
    std::set<std::string> Notes_Below(const std::vector<const ViewItem*>& items)
    {
        std::vector<std::pair<int, int>> at;
        for (const ViewItem* it : items)
            at.push_back({it->x, it->y});
        return Notes_Below_Places(view, at);
    }
    /* The notes under the field of the value on the page opened on the
       text. */
    std::set<std::string> Notes_Under(int component, const std::string& text, Under under)
    {
        if (!Open_On(component, text))
            return {};
        const void* value = under(&JOB);
        std::vector<const ViewItem*> items;
        for (const ViewItem* it : Items(view))
            if ((it->kind == VIEW_FLOAT && it->dvalue == value) ||
                ((it->kind == VIEW_CHECK_BOX || it->kind == VIEW_OPTION_BUTTON) && it->value == value))
                items.push_back(it);
        EXPECT_FALSE(items.empty()) << "the page shows no field of the value";
        return Notes_Below(items);
    }
};

std::string Listed(const std::set<std::string>& notes)
{
    std::string out = "notes:";
    for (const std::string& n : notes)
        out += "\n  " + n;
    return out;
}

const void* Plate_Own_Values(const JobRecord* j)
{
    return &j->plate.material.user_values;
}

const void* Plate_Yield(const JobRecord* j)
{
    return &j->plate.material.f_y1;
}

const void* Column_Profile_Yield(const JobRecord* j)
{
    return &j->column_web_panel.column_profile.material.f_y1;
}

const void* Column_Profile_Own_Values(const JobRecord* j)
{
    return &j->column_flange.column_profile.material.user_values;
}

const void* Beam_Profile_Source(const JobRecord* j)
{
    return &j->haunched_beam.beam.source;
}

}

TEST_F(MaterialNotes, ARefusedSteelValueStandsUnderTheFieldThatGivesIt)
{
    struct Case {
        const char* what;
        int icon;
        std::vector<const char*> switches;  /* declared switches set on */
        std::vector<Edit> edits;
        std::string lead;           /* the list line's lead before the note's words */
        std::string said;           /* the list's line as its note reads */
        Under under;
    };
    /* the material lines: grade, own values, f_y, f_u in use, β_w, E, ν, G,
       α_T, then f_y and f_u of the three thickness bands */
    const Case CASES[] = {
        /* K19's plate lines show no E: refused, under "Vorgabe" */
        {"K19 own values, E 0.5", 19, {}, {{7, 2, "1"}, {7, 6, "0.500000"}},
         "", "E-Modul E = 0.5 N/mm\xFD < 1.0 N/mm\xFD", Plate_Own_Values},
        /* a 50 mm plate reads the band above 40 mm, which the page sets by
           the one pair it shows */
        {"K19 50 mm, own values, band 2 f_y 0.5", 19, {}, {{5, 3, "50.000000"}, {7, 2, "1"}, {7, 12, "0.500000"}},
         "", "Streckgrenze fy = 0.5 N/mm\xFD < 1 N/mm\xFD", Plate_Yield},
        /* K11's column web takes its steel from the column profile */
        {"K11 column profile's own values, f_y 0", 11, {}, {{27, 2, "1"}, {27, 10, "0.000000"}},
         "St\x81tzensteg: ", "Streckgrenze fy = 0.0 N/mm\xFD < 1 N/mm\xFD", Column_Profile_Yield},
        /* K14's column flange takes its steel from the column profile, whose
           lines show no E */
        {"K14 column profile's own values, E 0", 14, {"St\x81tze aus Profil"}, {{44, 2, "1"}, {44, 6, "0.000000"}},
         "St\x81tzenflansch: ", "E-Modul E = 0.0 N/mm\xFD < 1.0 N/mm\xFD", Column_Profile_Own_Values},
        /* K24's beam web is computed with the beam profile's steel, which
           the page shows no lines of */
        {"K24 beam from its profile, its own values, E 0.5", 24, {"Voutenende am Tr\x84ger", "Tr\x84ger aus Profil"},
         {{24, 2, "1"}, {24, 6, "0.500000"}},
         "Tr\x84ger: ", "E-Modul E = 0.5 N/mm\xFD < 1.0 N/mm\xFD", Beam_Profile_Source},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Input(c.icon);
        for (const char* name : c.switches)
            text = With_Field(component, text, name, 1);
        for (const Edit& e : c.edits)
            text = With_Value(text, e.line, e.token, e.value);
        const Outcome out = Batch_Of(component, text);
        bool listed = false;
        for (const std::string& l : Split_Lines(out.list))
            listed = listed || Marked_Line_Words(l) == c.lead + c.said;
        EXPECT_TRUE(listed) << c.lead + c.said << "\n" << out.list;
        const std::set<std::string> notes = Notes_Under(component, text, c.under);
        EXPECT_TRUE(Note_Says(notes, c.said)) << c.said << "\n" << Listed(notes);
    }
}

}  // namespace
}  // namespace one_result_material_notes_test

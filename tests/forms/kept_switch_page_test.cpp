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
#include <cstring>
#include <string>
#include <vector>

#include "forms/fastener_form.h"
#include "kwvlib/field_decl.h"
#include "one_result/sample_text.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/property_share.h"
#include "support/text_collision.h"

namespace forms_kept_switch_page_test {
namespace {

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

/* Every place of a declared field, whatever its kind, with its value. */
struct AnyPlace {
    const BlockDecl* block;
    const FieldDecl* field;
    int value;
    long offset;
};

void Note_Any_Place(const BlockDecl* block, const FieldDecl* field, int value, long offset, void* data)
{
    static_cast<std::vector<AnyPlace>*>(data)->push_back({block, field, value, offset});
}

bool Kept_Switch_Or_Choice(const FieldDecl* f)
{
    return f->beyond == BEYOND_KEPT && (f->kind == FIELD_SWITCH || f->kind == FIELD_CHOICE);
}

/* The text with the tokens at the offsets replaced, the last first so that
   the earlier offsets still hold. */
typedef std::vector<std::pair<long, std::string>> Tokens;
std::string With_Tokens(const std::string& text, Tokens tokens)
{
    std::sort(tokens.begin(), tokens.end());
    std::string out = text;
    for (size_t i = tokens.size(); i-- > 0;) {
        size_t end = out.find_first_of(" \t\r\n", (size_t)tokens[i].first);
        if (end == std::string::npos)
            end = out.size();
        out = out.substr(0, (size_t)tokens[i].first) + tokens[i].second + out.substr(end);
    }
    return out;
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
    /* The ints of the job the place's token is read into: those that hold
       a mark read there (a record may keep a copy of what was entered). */
    std::vector<const int*> Members_Of(int component, const std::string& sample, long offset)
    {
        const int MARKS[] = {4093, 4091};
        std::vector<std::vector<unsigned char>> seen;
        for (int mark : MARKS) {
            if (!Show_Text(component, With_Token(sample, offset, mark)))
                return {};
            const unsigned char* job = reinterpret_cast<const unsigned char*>(&JOB);
            seen.emplace_back(job, job + sizeof JOB);
        }
        std::vector<const int*> found;
        for (size_t at = 0; at + sizeof(int) <= sizeof JOB; at += alignof(int)) {
            int a = 0, b = 0;
            memcpy(&a, &seen[0][at], sizeof a);
            memcpy(&b, &seen[1][at], sizeof b);
            if (a == MARKS[0] && b == MARKS[1])
                found.push_back(reinterpret_cast<const int*>(reinterpret_cast<const unsigned char*>(&JOB) + at));
        }
        return found;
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

/* Not only the states the samples show: every declared field of each
   sample (a count, a kind, a switch) is set to each of its first offered
   values in turn, in both editions, with the sample's zero reals as they
   are and at 5 (a throat, a plate: the groups a 0 keeps shut), and with
   every kept switch and choice of the sample at a value beyond the
   offered ones. Wherever a box or an option bound to a kept field stands
   on such a page, the value reads as the box or option it is computed as,
   and its note stands under it in the page's words. The fastener sub-form
   is drawn alone too with every kind it offers (the components' pages
   offer bolts only). */
TEST_F(KeptSwitchPage, EveryKeptFieldOnEveryPageItOpensCarriesItsNote)
{
    struct Kept {
        const AnyPlace* place;
        std::vector<const int*> members;
    };
    int met = 0;
    /* the view holds one page or sub-form: the checks of each kept field */
    auto check_view = [&](const std::vector<Kept>& kept, const std::string& where) {
        for (const Kept& k : kept)
            for (const int* member : k.members) {
                const FieldDecl* f = k.place->field;
                const int v = *member;
                const int used = Field_In_Use(f, v);
                if (used == v)
                    continue;
                const std::string what = where + ", " + k.place->block->block + " " + f->name + " = " +
                                         std::to_string(v);
                std::vector<const ViewItem*> boxes, options;
                for (const ViewItem* it : Items(view)) {
                    if (it->value == member && it->kind == VIEW_CHECK_BOX)
                        boxes.push_back(it);
                    else if (it->value == member && it->kind == VIEW_OPTION_BUTTON)
                        options.push_back(it);
                }
                if (boxes.empty() && options.empty())
                    continue;
                met++;
                char note[160];
                for (const ViewItem* box : boxes) {
                    ASSERT_TRUE(Declared_In_Use_Note(note, sizeof note, k.place->block, f->id, v,
                                                     View_Switch_Words(box), used == 0));
                    const ViewItem* said = Caption_With(view, note);
                    EXPECT_TRUE(said && (said->colour == UI_RED || said->colour == UI_SILVER))
                        << what << ": box \"" << box->text << "\" without its note \"" << note << "\"";
                }
                const ViewItem* chosen = nullptr;
                bool offered = false;
                for (const ViewItem* o : options) {
                    offered = offered || o->aux == used;
                    if (o->aux == used && View_Switch_Chosen(o))
                        chosen = o;
                }
                if (!offered)
                    continue;           /* the value computed with has no option here */
                ASSERT_NE(chosen, nullptr) << what << ": no option reads as " << used;
                ASSERT_TRUE(Declared_In_Use_Note(note, sizeof note, k.place->block, f->id, v,
                                                 View_Switch_Words(chosen)));
                const ViewItem* said = Caption_With(view, note);
                EXPECT_TRUE(said && (said->colour == UI_RED || said->colour == UI_SILVER))
                    << what << ": option \"" << chosen->text << "\" without its note \"" << note << "\"";
            }
    };
    size_t index = 0;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        const std::string sample = Sample_Input(icon);
        std::vector<AnyPlace> places;
        Open(component, EDITION_2025);
        {
            FILE* in = tmpfile();
            ASSERT_NE(in, nullptr);
            fwrite(sample.data(), 1, sample.size(), in);
            rewind(in);
            Set_Field_Tracer(Note_Any_Place, &places);
            Read_Input_File(in, &JOB, component);
            Set_Field_Tracer(nullptr, nullptr);
            fclose(in);
        }
        /* the kept places, each at a value its declaration computes as
           another, and the ints it is read into */
        std::vector<Kept> kept;
        Tokens beyond_tokens;
        for (const AnyPlace& p : places) {
            if (!Kept_Switch_Or_Choice(p.field))
                continue;
            const FieldDecl* f = p.field;
            const int high = f->n_values > 0 ? *std::max_element(f->values, f->values + f->n_values) : f->high;
            int beyond = high + 1;
            if (Field_In_Use(f, beyond) == beyond)
                beyond = -1;
            if (Field_In_Use(f, beyond) == beyond)
                continue;
            kept.push_back({&p, Members_Of(component, sample, p.offset)});
            beyond_tokens.push_back({p.offset, std::to_string(beyond)});
        }
        Tokens opened;
        for (const RealPlace& r : Real_Places(sample))
            if (r.value == 0.0)
                opened.push_back({r.offset, "5.000000"});
        /* the states: each other field at each of its offered values (a
           count at its first four), a kept choice too (the group of one of
           its options) */
        std::vector<Tokens> states = {beyond_tokens};
        for (const AnyPlace& p : places) {
            if (p.field->kind == FIELD_SWITCH && Kept_Switch_Or_Choice(p.field))
                continue;
            const FieldDecl* f = p.field;
            std::vector<int> offered;
            if (f->n_values > 0)
                offered.assign(f->values, f->values + f->n_values);
            else
                for (int v = f->low; v <= f->high && (f->kind == FIELD_CHOICE || v <= f->low + 3); v++)
                    offered.push_back(v);
            for (int v : offered) {
                if (v == p.value && !Kept_Switch_Or_Choice(f))
                    continue;
                Tokens tokens;
                for (const auto& t : beyond_tokens)
                    if (t.first != p.offset)
                        tokens.push_back(t);
                tokens.push_back({p.offset, std::to_string(v)});
                states.push_back(tokens);
            }
        }
        for (const Tokens& state : states)
            for (int edition : {EDITION_2010, EDITION_2025})
                for (int open = 0; open <= 1; open++) {
                    if (!Property_Takes(index++, icon))
                        continue;
                    Tokens tokens = state;
                    if (open)
                        for (const auto& z : opened)
                            if (std::none_of(tokens.begin(), tokens.end(),
                                             [&](const std::pair<long, std::string>& t) { return t.first == z.first; }))
                                tokens.push_back(z);
                    if (!Show_Text(component, With_Edition(With_Tokens(sample, tokens), edition)))
                        continue;       /* a count the rows after it do not follow */
                    const std::string where = "K" + std::to_string(icon) + " " + std::to_string(edition);
                    check_view(kept, where);
                    if (component == 10) {
                        /* the fastener sub-form with every kind it offers */
                        FastenerRecord* f = &JOB.bolts_tension.fastener;
                        const FieldDecl* kinds = Block_Field(&FASTENER_BLOCK, FASTENER_KIND_FIELD);
                        ASSERT_NE(kinds, nullptr);
                        const int kind = f->kind;
                        for (int k = kinds->low; k <= kinds->high; k++) {
                            f->kind = k;
                            New_Page();
                            Set_Fastener_Sub_Form_Slot(0);
                            Reset_Enable_Slots();
                            int y = 20;
                            Fastener_Sub_Form(f, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, 600, 1, 0, 1);
                            check_view(kept, where + " sub-form, kind " + std::to_string(k));
                        }
                        f->kind = kind;
                    }
                }
    }
    EXPECT_GT(met, Property_Stride() > 1 ? 20 : 100);
}

/* The notes the declared widgets now write stand clear of the lines around
   them: the weld component's angle kept as 3, the welds boxes of K12 and
   K13, both filler boxes of K13 at once, and the fastener's anchoring and
   pin (a page of its own for the sub-form). */
TEST_F(KeptSwitchPage, TheNewNotesStandClearOfTheirLines)
{
    struct Case {
        const char* name;
        int component, icon;
        void (*set)(JobRecord*);
        int sub_form;               /* 1: the fastener sub-form alone */
    };
    const Case CASES[] = {
        {"K23 angle 3", 19, 23, [](JobRecord* j) { j->weld.angle_flag = 3; }, 0},
        {"K12 welds 3", 2, 12,
         [](JobRecord* j) {
             j->column_web_compression.n_plates = 1;
             j->column_web_compression.a_s = 5.0;
             j->column_web_compression.welds = 3;
         },
         0},
        {"K13 welds 3, filler 3 and 3", 3, 13,
         [](JobRecord* j) {
             j->column_web_tension.n_plates = 1;
             j->column_web_tension.welds_flag = 3;
             j->column_web_tension.high_strength_filler = 3;
             j->column_web_tension.filler_user = 3;
         },
         0},
        {"anchor plate 3", 10, 20,
         [](JobRecord* j) {
             j->bolts_tension.fastener.kind = FASTENER_ANCHOR;
             j->bolts_tension.fastener.anchor_plate = 3;
         },
         1},
        {"anchor tests 3", 10, 20,
         [](JobRecord* j) {
             j->bolts_tension.fastener.kind = FASTENER_ANCHOR;
             j->bolts_tension.fastener.anchor_plate = 0;
             j->bolts_tension.fastener.anchor_tests = 3;
         },
         1},
        {"pin 3", 10, 20,
         [](JobRecord* j) {
             j->bolts_tension.fastener.kind = FASTENER_PIN;
             j->bolts_tension.fastener.replaceable_pin = 3;
         },
         1},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Open_Sample_File(c.component, c.icon);
        JOB.edition = EDITION_2025;
        Set_Edition(EDITION_2025);
        Form_To_Job(&JOB);
        c.set(&JOB);
        Job_To_Form(&JOB);
        Draw();
        if (c.sub_form) {
            New_Page();
            Set_Fastener_Sub_Form_Slot(0);
            Reset_Enable_Slots();
            int y = 20;
            Fastener_Sub_Form(&JOB.bolts_tension.fastener, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, 600, 1, 0,
                              1);
        }
        int notes = 0;
        for (const ViewItem* it : Items(view))
            notes += it->kind == VIEW_CAPTION && it->text && strstr(it->text, "gespeichert 3, gerechnet") != nullptr;
        EXPECT_GE(notes, 1);
        Expect_No_Collision(view, c.name);
    }
}

}  // namespace
}  // namespace forms_kept_switch_page_test

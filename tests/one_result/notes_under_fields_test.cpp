/* Every line a list writes as an input error or a missed EC 3 condition
   has its note under a field of the page opened on the same file, a list
   that refuses its input names what it refuses on such a line, and the
   page's verdict carries the list's EC 3 notice whatever its U. The files:
   every sample in both editions and each of its switched-on files
   (switched_on.h), and each real of the component block set to half its
   value, just above the bounds the code reads a value at (0.1, 0.01) and
   far beyond what a design takes (99999). A line that truly stands under
   no field is declared in one table with its reason.

   make check takes each real of a sample in one of its files (the seed
   picks which), the sanitizer build every n-th of those
   (STAHL_PROPERTY_STRIDE); ONE_RESULT_ALL=1 takes every file and every
   real, ONE_RESULT_ICON=<icon> one component. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/edition.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "forms/pages_9_to_20.h"
#include "forms/profile_form.h"
#include "job_text.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"
#include "support/page_fields.h"
#include "support/property_share.h"
#include "support/text_lines.h"
#include "switched_on.h"

namespace one_result_notes_under_fields_test {
namespace {

namespace {

/* Lines with a mark that stand under no field, each with its reason (icon
   0: every component; the line's words begin with the text). */
struct NoField {
    int icon;
    const char* words;
    const char* reason;
};
const NoField NO_FIELD_LINES[] = {
    {0, "Fehler in den Eingabedaten", "the check's closing line under the input errors it names"},
    {0, "Widerstand < 0", "a computation without a positive resistance: the page says "
                          "\"Tragfähigkeit nicht ermittelbar\""},
    {12, "kw = 1.7-", "a line of the derivation that leaves no resistance: the check notes the field that decides"},
    {13, "Nachweis: FEd/FRd = ", "the same"},
    {24, "Widerstandsmoment W = ", "derived at the column face from several fields: the check notes the haunch "
                                   "flange's thickness"},
    {24, "Hebelarm h - tf = ", "the same"},
};

bool No_Field(int icon, const std::string& words)
{
    for (const NoField& o : NO_FIELD_LINES)
        if ((o.icon == 0 || o.icon == icon) && words.compare(0, strlen(o.words), o.words) == 0)
            return true;
    return false;
}

/* Lines the property finds whose note stands under no field yet, each a
   fault of its own left for a later mend (the line's words begin with the
   text). A fault of any other line fails; run whole (ONE_RESULT_ALL=1), a
   row no file reaches any more fails too, so that the table only shrinks. */
struct OpenLine {
    int icon;
    const char* words;
};
const OpenLine OPEN_LINES[] = {
#include "open_notes.inc"
};

const OpenLine* Open_Line(int icon, const std::string& words)
{
    for (const OpenLine& o : OPEN_LINES)
        if (o.icon == icon && words.compare(0, strlen(o.words), o.words) == 0)
            return &o;
    return nullptr;
}

/* A fault's family: its text without the numbers, so that a report names
   each kind of fault once. */
std::string Family(const std::string& fault)
{
    std::string out;
    for (char ch : fault)
        if (!(ch >= '0' && ch <= '9') && ch != '.')
            out.push_back(ch);
    return out;
}

/* A note says the line's words: those after the line's lead, cut at 199
   bytes, alone or after the name of a value the page does not show
   ("<name>: <words>"). */
bool Says(const std::string& note, const std::string& words)
{
    for (size_t from = 0; from != std::string::npos; from = note.find(": ", from + 1)) {
        const std::string told = note.substr(from == 0 ? 0 : from + 2);
        const size_t at = told.size() < 8 ? std::string::npos : words.rfind(told);
        if (at != std::string::npos && (at + told.size() == words.size() || told.size() == 199))
            return true;
    }
    return false;
}

bool Every_File()
{
    const char* all = getenv("ONE_RESULT_ALL");
    return all && atoi(all) == 1;
}

/* The kinds of item a user enters a value with. */
bool Is_Field(const ViewItem* it)
{
    switch (it->kind) {
    case VIEW_FLOAT:
    case VIEW_TEXT:
    case VIEW_LIST:
    case VIEW_DROP_DOWN:
    case VIEW_CHECK_BOX:
    case VIEW_OPTION_BUTTON:
        return true;
    default:
        return false;
    }
}

class NotesUnderFields : public FilePage {
protected:
    std::set<const OpenLine*> open_reached;
    void Every_Line_Under_A_Field(int first, int last);
    /* The notes (red for input errors, purple for conditions, silver on a
       field switched off) that stand under a field: in the rows below it,
       beginning at its x or left of it (a long note is pushed back from
       the column's edge). */
    std::set<std::string> Notes_Under_Fields()
    {
        std::vector<std::pair<int, int>> at;
        for (const ViewItem* it : Items(view))
            if (Is_Field(it))
                at.push_back({it->x, it->y});
        return Notes_Below_Places(view, at);
    }
    /* 1 when the page shows the list's EC 3 notice at its verdict. */
    bool Page_Notice()
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, EC3_NOTICE_TEXT) == 0 &&
                it->colour == UI_PURPLE)
                return true;
        return false;
    }
    /* The faults of one file, each a line of the report. */
    std::vector<std::string> Faults(int icon, const std::string& text)
    {
        std::vector<std::string> faults;
        const int component = Icon_To_Component(icon);
        const Outcome out = Batch_Of(component, text);
        if (out.read != 0)
            return faults;
        std::vector<std::string> lines;
        bool refused = false, named = false;
        for (const std::string& l : Split_Lines(out.list)) {
            bool error = false;
            const std::string words = Marked_Line_Words(l, &error);
            if (words.empty())
                continue;
            if (words.compare(0, 26, "Fehler in den Eingabedaten") == 0)
                refused = true;
            else if (error)
                named = true;
            if (!No_Field(icon, words))
                lines.push_back(words);
        }
        if (refused && !named)
            faults.push_back("the list refuses the input on no line that names what it refuses");
        const bool notice = out.list.find(EC3_NOTICE_TEXT) != std::string::npos;
        /* the page shows a verdict while the list ends in a utilisation */
        const bool verdict = out.u >= 0.0;
        if (lines.empty() && !(notice && verdict))
            return faults;
        if (!Open_On(component, text))
            return faults;
        const std::set<std::string> notes = Notes_Under_Fields();
        for (const std::string& words : lines) {
            bool noted = false;
            for (const std::string& n : notes)
                noted = noted || Says(n, words);
            const OpenLine* open = Open_Line(icon, words);
            if (!noted && open)
                open_reached.insert(open);
            else if (!noted)
                faults.push_back("the list says \"" + words + "\", no field of the page has that note");
        }
        if (verdict && notice != Page_Notice())
            faults.push_back(std::string("the list ") + (notice ? "closes with" : "lacks") +
                             " the EC 3 notice, the page's verdict " + (notice ? "lacks" : "carries") + " it (U " +
                             std::to_string(out.u) + ")");
        return faults;
    }
};

/* make check's share: each real of the component block in one of the
   sample's files, the seed picking which. */
bool Share(int icon, int edition, size_t files, size_t file, size_t place)
{
    unsigned long h = 2166136261ul;
    for (unsigned long x : {(unsigned long)icon, (unsigned long)edition, (unsigned long)place, 105ul})
        h = (h ^ x) * 16777619ul;
    return files > 0 && h % files == file;
}

}

/* The property over the components of icons first to last. */
void NotesUnderFields::Every_Line_Under_A_Field(int first, int last)
{
    const bool every = Every_File();
    const char* only = getenv("ONE_RESULT_ICON");
    if (only && (atoi(only) < first || atoi(only) > last))
        return;
    size_t tried = 0, marked = 0, index = 0, failed = 0;
    std::set<std::string> families;
    for (int icon = first; icon <= last; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0 || (only && atoi(only) != icon))
            continue;
        for (int edition : {EDITION_2010, EDITION_2025}) {
            const std::string sample = With_Edition(Sample_Input(icon), edition);
            std::vector<SwitchedFile> files = Sample_And_Switched_Files(component, sample);
            for (size_t k = 0; k < files.size(); k++) {
                const SwitchedFile& file = files[k];
                const size_t end = Block_End(component, file.text);
                ASSERT_GT(end, 0u) << "K" << icon << " " << file.what;
                std::vector<std::pair<std::string, std::string>> texts;
                texts.push_back({file.text, "as it is"});
                size_t place = 0;
                for (const RealPlace& p : Real_Places(file.text)) {
                    if ((size_t)p.offset >= end)
                        continue;
                    const size_t at = place++;
                    if (!every && !Share(icon, edition, files.size(), k, at))
                        continue;
                    const double values[] = {0.5 * p.value, 0.1001, 0.01001, 99999.0};
                    for (size_t n = 0; n < 4; n++) {
                        const double v = values[n];
                        /* make check: one of the values, turning with the place */
                        if (v == p.value || (!every && n != (at + k) % 4))
                            continue;
                        char shown[48];
                        snprintf(shown, sizeof shown, "line %d #%d (%g) = %g", p.line, p.token, p.value, v);
                        texts.push_back({With_Real(file.text, p.offset, v), shown});
                    }
                }
                for (const auto& t : texts) {
                    if (!Property_Takes(index++, icon))
                        continue;
                    tried++;
                    const std::vector<std::string> faults = Faults(icon, t.first);
                    if (faults.empty())
                        continue;
                    marked++;
                    for (const std::string& f : faults) {
                        failed++;
                        if (families.insert(std::to_string(icon) + Family(f)).second)
                            ADD_FAILURE() << "K" << icon << " edition " << edition << ", " << file.what << ", "
                                          << t.second << ": " << f;
                    }
                }
            }
        }
    }
    if (every)
        for (const OpenLine& o : OPEN_LINES)
            if (o.icon >= first && o.icon <= last && (!only || atoi(only) == o.icon) && !open_reached.count(&o))
                ADD_FAILURE() << "K" << o.icon << " \"" << o.words << "\": no file has the line unnoted; its row in "
                              << "open_notes.inc goes";
    printf("%zu files, %zu with a fault, %zu faults\n", tried, marked, failed);
    EXPECT_GT(tried, only ? 20u : every ? 2000u : 100u);
}

/* In two halves, so that the shards of make check share them. */
TEST_F(NotesUnderFields, EveryConditionAndRefusalOfTheListStandsUnderAFieldOfThePageK11ToK15)
{
    Every_Line_Under_A_Field(COMPONENT_ICON_FIRST, 15);
}

TEST_F(NotesUnderFields, EveryConditionAndRefusalOfTheListStandsUnderAFieldOfThePageK16ToK25)
{
    Every_Line_Under_A_Field(16, COMPONENT_ICON_LAST);
}

namespace {

/* A value no sample holds, by which the page's field of a value is found. */
const double PROBE_VALUE = 4321.125;

struct Edit {
    int line, token;
    const char* value;
};

/* The sample of the icon in the edition with the switches (by their
   names) and the values set. */
std::string Sample_Set(int icon, int edition, const std::vector<std::pair<const char*, int>>& switches,
                       const std::vector<Edit>& edits)
{
    const int component = Icon_To_Component(icon);
    std::string text = With_Edition(Sample_Input(icon), edition);
    for (const auto& sw : switches)
        text = With_Field(component, text, sw.first, sw.second);
    for (const Edit& e : edits)
        text = With_Value(text, e.line, e.token, e.value);
    return text;
}

class NotedRoads : public NotesUnderFields {
protected:
    /* The notes under the number field that shows the value at (line,
       token) on the page opened on the text. */
    std::set<std::string> Notes_Under_Value(int component, const std::string& text, int line, int token)
    {
        std::set<std::string> notes;
        char probe[32];
        snprintf(probe, sizeof probe, "%f", PROBE_VALUE);
        if (!Open_On(component, With_Value(text, line, token, probe)))
            return notes;
        std::vector<const double*> shown;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->dvalue && std::fabs(*it->dvalue - PROBE_VALUE) < 1e-6)
                shown.push_back(it->dvalue);
        EXPECT_FALSE(shown.empty()) << "no field shows line " << line << " #" << token;
        if (!Open_On(component, text))
            return notes;
        std::vector<const ViewItem*> fields;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && std::find(shown.begin(), shown.end(), it->dvalue) != shown.end())
                fields.push_back(it);
        for (const ViewItem* it : Items(view)) {
            if (it->kind != VIEW_CAPTION || !it->text ||
                !(it->colour == UI_RED || it->colour == UI_PURPLE || it->colour == UI_SILVER))
                continue;
            for (const ViewItem* f : fields)
                if (it->y > f->y && it->y <= f->y + 4 * FORM_NOTE_STEP && it->x <= f->x)
                    notes.insert(it->text);
        }
        return notes;
    }
};

std::string Listed(const std::set<std::string>& notes)
{
    std::string out = "notes:";
    for (const std::string& n : notes)
        out += "\n  " + n;
    return out;
}

}

/* The roads of the trial, each on its sample: a throat below the annex's
   least (√t_max - 0.5 with t_max the thicker part, NA-DE) noted under the
   throat's field (K17's flange welds on a 13 mm flange: √13 - 0.5 = 3.11
   mm; K14's shorter stiffeners, 10 mm thick, on the 13 mm column flange:
   a_st 2 misses 3.11 mm and the 3 mm of EN 1993-1-8 4.5.2, both said); a
   slot weld the file keeps in the 13 mm plate 1 narrower than 4 t = 52 mm
   refused under its diameter, the slot's d and l printed with the weld;
   the refusals of one field side by side under it (K23's plate 1 of 0.02
   mm, thinner than a welded part and than a plate may be, K25's layer
   0.005 mm long, too short for a plate and for the beam's height);
   a γM0 that leaves every U below 0.01 (K17: 200 kN on a flange of
   F_c = W f_y / γM0 / (h - t_f) = 1112000 · 235 / 0.05 / 257 N) with the
   page's verdict carrying the list's notice. */
TEST_F(NotedRoads, EachRoadIsSaidInTheListAndUnderItsField)
{
    struct Case {
        const char* what;
        int icon;
        std::vector<std::pair<const char*, int>> switches;
        std::vector<Edit> edits;
        Edit field;                         /* the value whose field the notes stand under (line 0: any input) */
        std::vector<std::string> said;      /* the list's lines (their ends) as their notes read */
        std::vector<std::string> listed;    /* further texts of the list */
        const char* switched = nullptr;     /* the sample's switched-on file of that name, or null */
        std::vector<std::string> unmarked = {};     /* lines of the derivation, no condition or refusal */
    };
    const Case CASES[] = {
        {"K17 a_f 3", 17, {}, {{21, 1, "1"}, {21, 2, "3.000000"}}, {21, 2, ""},
         {"NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 3.0 mm < amin = \xFBtmax - 0.5 = 3.11 mm"}, {}},
        {"K14 shorter stiffeners, a_st 2", 14, {{"Anschlussart", 0}, {"Quersteifen", 1}},
         {{34, 2, "150.000000"}, {54, 3, "8.000000"}, {62, 1, "250000.000000"}, {16, 1, "10.000000"},
          {16, 3, "150.000000"}, {7, 3, "2.000000"}},
         {7, 3, ""},
         {"NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = 2.0 mm < amin = \xFBtmax - 0.5 = 3.11 mm",
          "Nahtdicke a = 2.0 mm < amin = 3 mm"},
         {}},
        {"K23 kept slot weld, d 20", 23, {{"Nahtart", 1}}, {{6, 2, "4.000000"}, {6, 3, "20.000000"}, {6, 4, "120.000000"}},
         {6, 3, ""}, {"Lochdurchmesser d = 20.0 mm < 4\xF9" "t = 52.0 mm"},
         {"Schlitzdurchmesser d = 20.0 mm", "Schlitzlänge l = 120.0 mm"}},
        {"K23 plate 1 of 0.02 mm", 23, {}, {{9, 1, "0.020000"}}, {9, 1, ""},
         {"Blechdicke t1 = 0.0 mm < 4.0 mm", "t = 0.02 mm, mindestens 0.1 mm erforderlich"}, {}},
        {"K25 layer 0.005 mm long", 25, {}, {{7, 3, "0.005000"}}, {7, 3, ""},
         {"Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab (le = 0.0 mm)",
          "l = 0.005 mm, mindestens 0.1 mm erforderlich"},
         {}},
        /* K14's stiffener 10 mm with 5 mm welds, 47.5 mm below the first
           row, washers d_p 37: its zone 10/2 + 5 + 37/2 = 28.5 mm each
           side; at e_st 23.75 the first row stands in it, at p1-2 0.1
           both rows above it, and 0.1 < d_p */
        {"K14 first row at the stiffener", 14, {}, {{7, 2, "23.750000"}}, {7, 2, ""},
         {"Die erste Schraubenreihe befindet sich in H\x94he einer Steife (eines Flanschs)"}, {}, "Quersteifen = 1"},
        {"K14 two rows above the stiffener", 14, {}, {{6, 1, "0.100100"}}, {7, 2, ""},
         {"Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)"}, {}, "Quersteifen = 1"},
        {"K14 rows closer than the washers", 14, {}, {{6, 1, "0.100100"}}, {6, 1, ""},
         {"p1-2 = 0.1 mm < dp = 37.0 mm"}, {}, "Quersteifen = 1"},
        /* the welded beam flange's welds of 4 mm do not carry its yield
           force: the check's refusal under a_b, the computation's lines
           its derivation */
        {"K14 welded, a_b 4", 14, {}, {{54, 3, "4.000000"}}, {54, 3, ""},
         {"ab = 4.0 mm, mindestens 7.1 mm ohne Stegsteifen"}, {}, "Anschlussart = 0",
         {"Nachweis: FEd/FRd = ", "Der Anschluss ist auszusteifen"}},
        /* four bolts a row, w2 10 mm below d_p 37 mm: the page keeps the
           model in its bolts-per-row list, w2's note under it */
        {"K14 four bolts, w2 10", 14, {{"n_sr", 4}}, {{39, 5, "10.000000"}}, {0, 0, ""},
         {"w2 = 10.0 mm < dp = 37.0 mm"}, {}},
        /* K16's washers d_p 99999 mm: the bolt's distances e1 = 40 mm to
           the free edge and m1 = l_1a - t_2a + t_1a/2 - e1 = 100 - 10 + 5 -
           40 = 55 mm to the leg below d_p/2, each under its own field */
        {"K16 e1 below d_p/2", 16, {}, {{6, 21, "99999.000000"}}, {4, 9, ""},
         {"Abstand der Schraubenachse zum freien Rand e1 = 40.0 mm < dp/2 = 49999.5 mm"}, {},
         "Sondergr\x94\xE1" "e = 1"},
        {"K16 m1 below d_p/2", 16, {}, {{6, 21, "99999.000000"}}, {4, 4, ""},
         {"Abstand der Schraubenachse zum Flanschanschnitt m1 = 55.0 mm < dp/2 = 49999.5 mm"}, {},
         "Sondergr\x94\xE1" "e = 1"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Input(c.icon);
        if (c.switched) {
            bool found = false;
            for (SwitchedFile& f : Switched_On_Files(component, text, Block_End(component, text)))
                if (!found && f.what == c.switched) {
                    text = f.text;
                    found = true;
                }
            ASSERT_TRUE(found) << c.switched;
        }
        for (const auto& sw : c.switches)
            text = With_Field(component, text, sw.first, sw.second);
        for (const Edit& e : c.edits)
            text = With_Value(text, e.line, e.token, e.value);
        const Outcome out = Batch_Of(component, text);
        std::vector<std::string> marked;
        for (const std::string& l : Split_Lines(out.list)) {
            const std::string words = Marked_Line_Words(l);
            if (!words.empty())
                marked.push_back(words);
        }
        std::set<std::string> notes;
        if (c.field.line > 0)
            notes = Notes_Under_Value(component, text, c.field.line, c.field.token);
        else if (Open_On(component, text))
            notes = Notes_Under_Fields();
        for (const std::string& said : c.said) {
            /* the list's line ends with the words (its lead before them) */
            const auto line = std::find_if(marked.begin(), marked.end(), [&said](const std::string& m) {
                return m.size() >= said.size() && m.compare(m.size() - said.size(), said.size(), said) == 0;
            });
            EXPECT_NE(line, marked.end()) << said << "\n" << out.list;
            if (line == marked.end())
                continue;
            bool noted = false;
            for (const std::string& n : notes)
                noted = noted || Says(n, *line);
            EXPECT_TRUE(noted) << *line << "\n" << Listed(notes);
        }
        for (const std::string& plain : c.unmarked)
            for (const std::string& m : marked)
                EXPECT_NE(m.compare(0, plain.size(), plain), 0) << m;
        for (const std::string& listed : c.listed)
            EXPECT_NE(out.list.find(listed), std::string::npos) << listed << "\n" << out.list;
    }
}

/* K15's rules about several fields, each line of the list with its note
   under a field of its own, where one field holds one refusal: the first
   row at the tension flange (h_pü 40 = e1, the flange's zone reaching
   t_fb/2 + a_f + d_p/2 = 6.5 + 7 + 18.5 mm around h_pü + t_fb/2 = 46.5 mm)
   said for the first row and for row 1; a plate 0.01 mm long refused, too
   short for the web (l - h_pü = 0.01 - 80 < h - 2 t_f = 244 mm) and for
   the last row (l - e1 - p = 0.01 - 135 mm); a washer of 99999 mm wider
   than the row spacing and reaching every stiffener; the intermediate
   stiffener 0.1 mm below a 13 mm flange (p_st < t_fb and p_st ≤ t_fb);
   a rib 0.01 mm thick and long (its own refusals, thinner than the beam's
   8 mm web, l/b = 0.01/40 < tan 30° = 0.58) on an overhang of 0.05 mm, on
   which the check reads it; a plate 140 mm wide for two bolts 70 mm from
   its edges with washers of 37 mm (2 e2 + d_p = 177 mm), said by the
   computation, noted under the width where the side distance has its own
   note. */
TEST_F(NotedRoads, K15RulesAboutSeveralFieldsStandUnderAFieldEach)
{
    struct Said {
        const char* words;      /* the list's line (its words) */
        Edit field;             /* the value whose field has the note */
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> switches;
        std::vector<Edit> edits;
        std::vector<Said> said;
    };
    const Edit H_PU = {5, 7, ""}, P12 = {6, 1, ""}, L_EP = {15, 3, ""};
    const std::vector<Edit> RIB = {{5, 7, "0.050000"}, {39, 5, "1"},        {39, 6, "5.000000"},
                                   {41, 1, "0.010010"}, {41, 2, "40.000000"}, {41, 3, "0.010010"}};
    const Case CASES[] = {
        /* the first row is refused once, under the overhang that puts it
           at the flange */
        {"first row at the flange", {}, {{5, 7, "40.000000"}},
         {{"Die erste Schraubenreihe befindet sich in H\x94he einer Steife (eines Flanschs)", H_PU}}},
        {"plate 0.01 mm long", {}, {{15, 3, "0.010010"}},
         {{"Stirnblech: Blechl\x84nge l = 0.01001 mm, mindestens 0.1 mm erforderlich", L_EP},
          {"Stirnblechl\x84nge lep-hp\x81 = -80.0 mm < Stegh\x94he hw = 244.0 mm", H_PU},
          {"Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e1 = -135.0 mm < d = 20.0 mm)",
           P12}}},
        {"plate narrower than two bolts with their washers", {}, {{15, 2, "140.000000"}},
         {{"\x8Equivalenter T-Stummel (Zug): Abstand 2\xF9" "e+dp = 177.0 mm \xF2 Flanschl\x84nge lf = 140.0 mm",
           {15, 2, ""}}}},
        {"rivets with a washer of 99999 mm", {{"Art des Verbindungsmittels", 1}}, {{8, 21, "99999.000000"}},
         {{"Abstand zwischen den Schraubenreihen p1-2 = 95.0 mm < dp = 99999.0 mm", P12}}},
        {"intermediate stiffener on the flange", {{"Zwischensteife", 1}, {"Tr\x84ger aus Profil", 0}},
         {{37, 4, "10.000000"}, {37, 5, "0.100000"}},
         {{"Zwischensteife liegt auf dem oberen Tr\x84gerflansch (pst = 0.1 mm < tfb = 13.0 mm)", {37, 5, ""}},
          {"Abstand zwischen den Steifen pst,1-2 = 0.1 mm \xF3 tst = 13.0 mm", {5, 1, ""}}}},
        {"rib 0.01 mm thick and long on a small overhang", {{"Tr\x84ger aus Profil", 0}}, RIB,
         {{"Dreieckrippen: Blechdicke t = 0.01001 mm, mindestens 0.1 mm erforderlich", {41, 1, ""}},
          {"Dreieckrippen: Blechl\x84nge l = 0.01001 mm, mindestens 0.1 mm erforderlich", {41, 3, ""}},
          {"Dreieckrippe: Blechdicke tR = 0.0 mm < 8.0 mm", {5, 2, ""}},
          {"Dreieckrippe: Blechl\x84nge/Blechbreite < 0.58", {41, 2, ""}}}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(15);
        std::string text = Sample_Input(15);
        for (const auto& sw : c.switches)
            text = With_Field(component, text, sw.first, sw.second);
        for (const Edit& e : c.edits)
            text = With_Value(text, e.line, e.token, e.value);
        const Outcome out = Batch_Of(component, text);
        for (const Said& said : c.said) {
            bool listed = false;
            for (const std::string& l : Split_Lines(out.list))
                listed = listed || Marked_Line_Words(l) == said.words;
            EXPECT_TRUE(listed) << said.words << "\n" << out.list;
            const std::set<std::string> notes = Notes_Under_Value(component, text, said.field.line, said.field.token);
            bool noted = false;
            for (const std::string& n : notes)
                noted = noted || Says(n, said.words);
            EXPECT_TRUE(noted) << said.words << "\n" << Listed(notes);
        }
    }
}

/* K15's beam from a profile of a source the page offers no road for (2):
   the check reads the file's dimensions, and each rule that names one has
   its note on the page, a refusal of a dimension under the source's
   options, the one place the page shows of them (a height of 0 refused,
   leaving no room between the flanges' centre lines, 0 - 13 < 0.001, and
   their sum 0; a web of 0 refused, its welds not checked, said under
   their throat). */
TEST_F(NotedRoads, K15ProfileOfAnotherSourceNotesEachRuleUnderItsOptions)
{
    struct Case {
        Edit edit;
        std::vector<const char*> said;
    } CASES[] = {
        {{27, 3, "0.000000"},
         {"Tr\x84ger: H\x94he hb = 0.0 mm, > 0 erforderlich",
          "Abstand zwischen den Steifen pst,1-2 = 0.0 mm \xF3 tst = 13.0 mm",
          "Abstand der \x84u\xE1" "eren Steifen \xB2pst = 0.0 mm, > 0 erforderlich"}},
        {{27, 4, "0.000000"},
         {"Tr\x84ger: Stegdicke twb = 0.0 mm, > 0 erforderlich",
          "twb = 0.0 mm: Schwei\xE1n\x84hte am Tr\x84gersteg nicht nachgewiesen"}},
    };
    const int component = Icon_To_Component(15);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.said.front());
        std::string text = With_Field(component, Sample_Input(15), "Profilquelle", 2);
        text = With_Value(text, c.edit.line, c.edit.token, c.edit.value);
        const Outcome out = Batch_Of(component, text);
        ASSERT_TRUE(Open_On(component, text));
        std::vector<std::pair<int, int>> at;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_OPTION_BUTTON && it->value == &JOB.end_plate.beam_profile.source)
                at.push_back({it->x, it->y});
        ASSERT_FALSE(at.empty());
        const std::set<std::string> under_source = Notes_Below_Places(view, at), notes = Notes_Below_Inputs();
        for (const char* said : c.said) {
            bool listed = false;
            for (const std::string& l : Split_Lines(out.list))
                listed = listed || Marked_Line_Words(l) == said;
            EXPECT_TRUE(listed) << said << "\n" << out.list;
            bool noted = false;
            for (const std::string& n : said == c.said.front() ? under_source : notes)
                noted = noted || Says(n, said);
            EXPECT_TRUE(noted) << said << "\n" << Listed(notes);
        }
    }
}

/* The verdict carries the notice whatever U is: K17 with γM0 0.05 computes
   U = 200 kN / F_c far below 0.01, which the page does not show as a
   number, and the list closes with the condition's notice. */
TEST_F(NotedRoads, TheVerdictCarriesTheNoticeWhateverU)
{
    const double F_c = 1112000.0 * 235.0 / 0.05 / (270.0 - 13.0);
    struct Case {
        const char* gamma;
        double u;
    } CASES[] = {{"0.050000", 200.0e3 / F_c}, {"0.500000", 200.0e3 * 0.5 / (1112000.0 * 235.0 / 257.0)}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.gamma);
        const std::string text = With_Value(Sample_Input(17), 5, 2, c.gamma);
        const Outcome out = Batch_Of(Icon_To_Component(17), text);
        EXPECT_NEAR(out.u, c.u, 0.0005);
        EXPECT_NE(out.list.find(EC3_NOTICE_TEXT), std::string::npos);
        ASSERT_TRUE(Open_On(Icon_To_Component(17), text));
        EXPECT_TRUE(Page_Notice());
    }
}

/* A profile's value the check refuses or takes otherwise, noted under the
   field of the profile it is about: an angle's leg of no thickness that
   stands for a plate under that leg's thickness (K23's connected leg 2,
   then leg 1); a description no section fits (K22's leg 1 without a
   thickness) under the choice of the parametrised profile, the one field
   that selects it where the page offers the angle's class alone; a flange
   of no thickness, taken as the other one, of a column profile stored
   without a source the page offers (K14), under the profile's source. */
TEST_F(NotedRoads, AProfileValueIsNotedUnderTheFieldOfWhatIsWrong)
{
    struct Case {
        const char* what;
        int icon;
        void (*set)(JobRecord*);
        const char* listed;             /* the list line's words */
        const char* note;
        const double* (*field)(const JobRecord*);   /* null: the profile's source */
    };
    const Case CASES[] = {
        {"K23 leg 2 of no thickness", 23,
         [](JobRecord* j) {
             j->weld.angle_flag = 1;
             j->weld.leg = 2;
             j->weld.angle.t_fo = 0.0;
         },
         "Winkelschenkel: Blechdicke t = 0.0 mm, > 0 erforderlich", "t = 0.0 mm, > 0 erforderlich",
         [](const JobRecord* j) { return &j->weld.angle.t_fo; }},
        {"K23 leg 1 of no thickness", 23,
         [](JobRecord* j) {
             j->weld.angle_flag = 1;
             j->weld.leg = 1;
             j->weld.angle.t_w = 0.0;
         },
         "Winkelschenkel: Blechdicke t = 0.0 mm, > 0 erforderlich", "t = 0.0 mm, > 0 erforderlich",
         [](const JobRecord* j) { return &j->weld.angle.t_w; }},
        {"K22 leg 1 of no thickness", 22,
         [](JobRecord* j) {
             j->plate_bearing.angle_flag = 1;
             j->plate_bearing.angle.t_w = 0.0;
         },
         "WinkelprofilFehler bei der Querschnittsbeschreibung", "Fehler bei der Querschnittsbeschreibung", nullptr},
        /* a column of no source has no flange to compute with, whatever
           the record holds besides */
        {"K14 column without a source, its upper flange of no thickness", 14,
         [](JobRecord* j) {
             ProfileRecord& p = j->column_flange.column_profile;
             p.source = SOURCE_NONE;
             p.from_name = 0;
             p.manager_missing = 0;
             p.t_fo = 0.0;
         },
         "Parameter aus I-Profil ermitteln: kein Profil gewählt", "kein Profil gewählt", nullptr},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        const std::string text = Sample_With(c.icon, EDITION_2025, c.set);
        ASSERT_FALSE(text.empty());
        const Outcome out = Batch_Of(component, text);
        std::vector<std::string> marked;
        for (const std::string& l : Split_Lines(out.list))
            if (!Marked_Line_Words(l).empty())
                marked.push_back(Marked_Line_Words(l));
        EXPECT_NE(std::find(marked.begin(), marked.end(), c.listed), marked.end()) << out.list;
        ASSERT_TRUE(Open_On(component, text));
        std::vector<std::pair<int, int>> at;
        for (const ViewItem* it : Items(view)) {
            /* the profile's source: the parametrised road's option */
            const bool road = it->kind == VIEW_OPTION_BUTTON && it->text &&
                              strcmp(it->text, "parametrisiertes Stahlprofil") == 0;
            if (c.field ? it->kind == VIEW_FLOAT && it->dvalue == c.field(&JOB) : road)
                at.push_back({it->x, it->y});
        }
        EXPECT_FALSE(at.empty()) << "no field of the page shows it";
        EXPECT_TRUE(Notes_Below_Places(view, at).count(c.note)) << Listed(Notes_Below_Places(view, at));
    }
}

/* The roads of values the check derives from the page's fields, each on
   its sample: the list's line, and its note under each field it comes
   from (after "<name>: " where the note says more than the line's end,
   Says). A column web too slender for the method (2010: d_c/t_wc =
   196/2 = 98 > 69 eps; 2025: h_wc/t_wc = (h_c - 2 t_fc)/t_wc = (270 -
   26)/4 = 61 > 72 eps/1.2 = 60, S235: eps = 1) under the web's depth and
   thickness; a parametrised profile 0.1 mm high, whose shear area is
   nought, under the profile's height; a web plate 50 mm thick of the
   column's S235 (f_y 215 beyond 40 mm, below the column's 235) under its
   thickness; the haunched beam's web at its beam junction: flanges of 150
   mm leave 270 - 2 150 of no web depth, under the beam's height and
   flange, and a stress of 500 N/mm2 gives k_wc = 1.7 - 500/235 < 0, under
   the stress. */
TEST_F(NotedRoads, ADerivedValueIsSaidUnderTheFieldsItComesFrom)
{
    struct Case {
        const char* what;
        int icon, edition;
        std::vector<std::pair<const char*, int>> switches;
        std::vector<Edit> edits;
        std::vector<Edit> fields;
        std::string said;
    };
    char k11_2010[160], k11_2025[160], k24_k_wc[96];
    snprintf(k11_2010, sizeof k11_2010,
             "Schlankheit des Stützenstegs dc/twc = %.2f  >  69\xF9\xBE = %.2f  \x88  Verfahren nicht anwendbar",
             195.999999 / 2.0, 69.0 * 1.0);
    snprintf(k11_2025, sizeof k11_2025,
             "Schlankheit des Stützenstegs hwc/twc = %.2f  >  72\xF9\xBE/\xC1 = %.2f  \x88  Verfahren nicht anwendbar",
             (270.0 - 2.0 * 13.0) / 4.0, 72.0 * 1.0 / 1.2);
    snprintf(k24_k_wc, sizeof k24_k_wc, "kw = 1.7-\xCC" "com,Ed/fy,w = %.3f < 0  \x88  kw = 0", 1.7 - 500.0 / 235.0);
    const std::string weaker = "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil";
    const Case CASES[] = {
        {"K11 2010 slender web", 11, EDITION_2010, {{"aus Profilen", 0}}, {{4, 2, "2.000000"}}, {{4, 1, ""}, {4, 2, ""}},
         k11_2010},
        {"K11 2025 slender web", 11, EDITION_2025, {{"aus Profilen", 0}},
         {{4, 2, "4.000000"}, {4, 5, "1080.000000"}}, {{33, 1, ""}, {4, 2, ""}}, k11_2025},   /* A_wp = 270·4 */
        {"K12 no shear area", 12, EDITION_2010, {{"Profilquelle", 0}}, {{26, 3, "0.100100"}}, {{26, 3, ""}},
         "Schubfläche Avc = 0.0 mm\xFD, > 0 erforderlich"},
        {"K13 no web area", 13, EDITION_2025, {{"Profilquelle", 0}}, {{18, 3, "0.100100"}}, {{18, 3, ""}},
         "Stegfläche Awp = 0.0 mm\xFD, > 0 erforderlich"},
        {"K11 weaker plate", 11, EDITION_2010, {{"Stegbleche", 1}}, {{17, 1, "50.000000"}}, {{17, 1, ""}}, weaker},
        {"K12 weaker plate", 12, EDITION_2010, {{"Stegbleche", 1}}, {{12, 1, "50.000000"}}, {{12, 1, ""}}, weaker},
        {"K13 weaker plate", 13, EDITION_2010, {{"Stegbleche", 1}}, {{11, 1, "50.000000"}}, {{11, 1, ""}}, weaker},
        {"K24 no web depth", 24, EDITION_2010, {{"Voutenende am Träger", 1}}, {{5, 2, "150.000000"}}, {{5, 2, ""}, {11, 4, ""}},
         "Steghöhe dc = 0.0 mm, > 0 erforderlich"},
        {"K24 k_wc below 0", 24, EDITION_2010, {{"Voutenende am Träger", 1}}, {{11, 2, "500.000000"}}, {{11, 2, ""}}, k24_k_wc},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Set(c.icon, c.edition, c.switches, c.edits);
        const Outcome out = Batch_Of(component, text);
        bool listed = false;
        for (const std::string& l : Split_Lines(out.list))
            listed = listed || Marked_Line_Words(l) == c.said;
        EXPECT_TRUE(listed) << c.said << "\n" << out.list;
        for (const Edit& f : c.fields) {
            const std::set<std::string> notes = Notes_Under_Value(component, text, f.line, f.token);
            bool said = false;
            for (const std::string& n : notes)
                said = said || Says(n, c.said);
            EXPECT_TRUE(said) << "line " << f.line << " #" << f.token << ": " << c.said << "\n" << Listed(notes);
        }
    }
}

/* The compression page shows the welds' switch where its check reads it,
   with web plates or stiffeners at any throat (without one the check says
   the welds not proven), and the filler metal (2025) where the weld
   strengths it enters are computed, a throat above 0.1 mm. The stiffeners'
   throat a_st at 0, 0.05 and 5 mm; without stiffeners no switch. */
TEST_F(NotedRoads, TheCompressionPageShowsTheWeldsWhereItsCheckReadsThem)
{
    struct Case {
        int stiffeners;
        const char* a_st;
        bool welds, filler;
        const char* said;   /* the list's condition, or null */
    } CASES[] = {
        {1, "0.000000", true, false, "ast = 0.0 mm: Schweißnähte der Steifen nicht nachgewiesen"},
        {1, "0.050000", true, false, "ast = 0.05 mm: Schweißnähte der Steifen nicht nachgewiesen"},
        {1, "5.000000", true, true, nullptr},
        {0, "5.000000", false, false, nullptr},
    };
    const int component = Icon_To_Component(12);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.a_st);
        std::string text = With_Edition(Sample_Input(12), EDITION_2025);
        text = With_Field(component, text, "Stegsteifen", c.stiffeners);
        text = With_Field(component, text, "Schweißnähte", 1);
        text = With_Value(text, 35, 4, c.a_st);
        if (c.said) {
            const Outcome out = Batch_Of(component, text);
            bool listed = false;
            for (const std::string& l : Split_Lines(out.list))
                listed = listed || Marked_Line_Words(l) == c.said;
            EXPECT_TRUE(listed) << c.said << "\n" << out.list;
        }
        ASSERT_TRUE(Open_On(component, text));
        bool welds = false, filler = false;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CHECK_BOX && it->text) {
                welds = welds || strcmp(it->text, "Schweißnähte berücksichtigen") == 0;
                filler = filler || strcmp(it->text, "Schweißzusatzwerkstoff bei hochfesten Blechen") == 0;
            }
        EXPECT_EQ(welds, c.welds);
        EXPECT_EQ(filler, c.filler);
    }
}

/* A web plate without a size of its own takes the web's; a web too thin
   or too shallow for a plate (below 0.1 mm) leaves the plate a size its
   check refuses under the plate's field, and the list does not also say
   it worked with that size (a condition the refusal would put out of the
   field): every marked line keeps its note. The column's profile 0.1 mm
   high, or its web 0.05 mm thick. */
TEST_F(NotedRoads, APlateSizeTakenFromARefusedWebIsRefusedNotWorkedWith)
{
    struct Case {
        int icon;
        Edit profile;
        const char* worked;     /* the working value the list leaves out */
    } CASES[] = {
        {11, {24, 3, "0.100100"}, "gerechnet mit b╬\\s╬r = d╬\\c╬r"},
        {12, {26, 4, "0.050000"}, "gerechnet mit t╬\\s╬r = t╬\\wc╬r"},
        {13, {18, 3, "0.100100"}, "gerechnet mit b╬\\s╬r = d╬\\c╬r"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.icon);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Input(c.icon);
        text = With_Field(component, text, "Stegbleche", 1);
        text = With_Field(component, text, "Profilquelle", 0);
        text = With_Value(text, c.profile.line, c.profile.token, c.profile.value);
        const Outcome out = Batch_Of(component, text);
        EXPECT_EQ(out.list.find(c.worked), std::string::npos) << out.list;
        for (const std::string& f : Faults(c.icon, text))
            ADD_FAILURE() << f;
    }
}

/* A fastener of a kind, hole or option the component's bolt page does not
   offer is computed as the file has it: the values the derivation reads of
   it stand on the page as the fields of that kind or option (under its
   kept switch), and its refusals under them. The fastener line of each
   sample: kind 0..4 at token 1, the countersink depths at 5 and 30, the
   rivet's and pin's hole at 15, the strengths at 11 and 12, the oversized
   hole's clearance at 25, the pin's diameter at 26, the thread engagement
   or embedment at 36. */
TEST_F(NotedRoads, AFastenerValueTheListReadsIsAFieldOfItsKind)
{
    struct Case {
        const char* what;
        int icon, edition;
        std::vector<std::pair<const char*, int>> switches;
        std::vector<Edit> edits;
        Edit field;                 /* the value the list prints, set to the probe */
        const char* printed;        /* the list's words before it */
    };
    const Case SHOWN[] = {
        {"K14 rivet", 14, EDITION_2025, {{"Art des Verbindungsmittels", 1}}, {}, {9, 15, ""},
         "Durchmesser des Nietlochs d"},
        {"K25 pin", 25, EDITION_2010, {{"Art des Verbindungsmittels", 3}}, {{13, 15, "30.000000"}}, {13, 26, ""},
         "Durchmesser des Bolzens d = "},
        {"K22 anchor bolt", 22, EDITION_2025, {{"Art des Verbindungsmittels", 4}}, {}, {7, 36, ""},
         "Einbindetiefe "},
        {"K16 countersunk bolt, head", 16, EDITION_2010, {{"Senkschraube", 1}}, {}, {6, 5, ""}, "Senkschraube (t"},
        {"K16 countersunk bolt, nut", 16, EDITION_2010, {{"Senkschraube", 1}}, {}, {6, 30, ""}, "Senkschraube (t"},
        {"K20 countersunk bolt behind the large wrench size", 20, EDITION_2025, {{"Senkschraube", 1}}, {},
         {6, 5, ""}, "Senkschraube (t"},
        {"K21 oversized hole", 21, EDITION_2010, {{"Lochart", 1}}, {}, {6, 25, ""}, "Loch (Lochspiel"},
        {"K20 tapped hole", 20, EDITION_2010, {{"Gewindeloch", 1}}, {}, {6, 36, ""}, "Bohrloch mit Gewinde ("},
    };
    for (const Case& c : SHOWN) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Set(c.icon, c.edition, c.switches, c.edits);
        char probe[32];
        snprintf(probe, sizeof probe, "%f", PROBE_VALUE);
        const std::string probed = With_Value(text, c.field.line, c.field.token, probe);
        const Outcome out = Batch_Of(component, probed);
        const size_t at = out.list.find(c.printed);
        ASSERT_NE(at, std::string::npos) << out.list;
        EXPECT_NE(out.list.find("4321.1", at), std::string::npos) << out.list;
        ASSERT_TRUE(Open_On(component, probed));
        bool shown = false;
        for (const ViewItem* it : Items(view))
            shown = shown || (it->kind == VIEW_FLOAT && it->dvalue && std::fabs(*it->dvalue - PROBE_VALUE) < 1e-6);
        EXPECT_TRUE(shown) << "no field shows line " << c.field.line << " #" << c.field.token;
    }
    /* the refusals of a kind's value, under its field */
    const Case SAID[] = {
        {"K14 rivet without a hole", 14, EDITION_2010, {{"Art des Verbindungsmittels", 1}}, {{9, 15, "0.000000"}},
         {9, 15, ""}, "Nietlochdurchmesser = 0.0 mm"},
        {"K16 pin without a diameter", 16, EDITION_2025, {{"Art des Verbindungsmittels", 3}}, {{6, 26, "0.000000"}},
         {6, 26, ""}, "Bolzendurchmesser = 0.0 mm"},
        /* K25's HV sets: f_ub 500 N/mm² short of an HV set's, refused under
           f_ub, below f_yb 900 N/mm², refused under f_yb */
        {"K25 f_yb above f_ub", 25, EDITION_2010, {{"eigene Festigkeiten", 1}}, {{13, 12, "500.000000"}},
         {13, 11, ""}, "Streckgrenze > Zugfestigkeit"},
        /* K15's page: the bolt block in the first form, the rows' form below
           the results takes the check again */
        {"K15 f_yb above f_ub", 15, EDITION_2025, {{"eigene Festigkeiten", 1}}, {{8, 12, "500.000000"}},
         {8, 11, ""}, "Streckgrenze > Zugfestigkeit"},
    };
    for (const Case& c : SAID) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Set(c.icon, c.edition, c.switches, c.edits);
        const Outcome out = Batch_Of(component, text);
        bool marked = false;
        for (const std::string& l : Split_Lines(out.list))
            marked = marked || Marked_Line_Words(l) == c.printed;
        EXPECT_TRUE(marked) << out.list;
        const std::set<std::string> notes = Notes_Under_Value(component, text, c.field.line, c.field.token);
        EXPECT_TRUE(notes.count(c.printed)) << Listed(notes);
        /* and the page counts it as placed, whatever its forms took after */
        const char* lost[MAX_INPUT_ERRORS];
        const int n = std::min(Error_Notes_Not_Placed(nullptr, lost, MAX_INPUT_ERRORS), (int)MAX_INPUT_ERRORS);
        for (int i = 0; i < n; i++)
            EXPECT_STRNE(lost[i], c.printed);
    }
}

}  // namespace
}  // namespace one_result_notes_under_fields_test

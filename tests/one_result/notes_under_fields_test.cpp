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

/* A note says the line's words: those after the line's lead, cut at 95
   bytes, alone or after the name of a value the page does not show
   ("<name>: <words>"). */
bool Says(const std::string& note, const std::string& words)
{
    for (size_t from = 0; from != std::string::npos; from = note.find(": ", from + 1)) {
        const std::string told = note.substr(from == 0 ? 0 : from + 2);
        const size_t at = told.size() < 8 ? std::string::npos : words.rfind(told);
        if (at != std::string::npos && (at + told.size() == words.size() || told.size() == 95))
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
            std::vector<SwitchedFile> files = {{sample, "Beispiel"}};
            for (SwitchedFile& f : Switched_On_Files(component, sample, Block_End(component, sample)))
                files.push_back(f);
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

/* The text with the declared field (by its name, its first place in the
   file) set to the value. */
std::string With_Field(int component, const std::string& text, const char* name, int value)
{
    static JobRecord job;
    std::vector<Place> places;
    if (Read_Into(&job, component, text, &places) != 0)
        return text;
    Release_Loads(&job);
    for (const Place& p : places)
        if (strcmp(p.field->name, name) == 0)
            return With_Token(text, p.offset, value);
    ADD_FAILURE() << "no field " << name;
    return text;
}

struct Edit {
    int line, token;
    const char* value;
};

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
        Edit field;                         /* the value whose field the notes stand under */
        std::vector<std::string> said;      /* the list's lines as their notes read */
        std::vector<std::string> listed;    /* further texts of the list */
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
         {6, 3, ""}, {"Lochdurchmesser d = 20.0 mm < 4*t = 52.0 mm"},
         {"Schlitzdurchmesser d = 20.0 mm", "Schlitzlänge l = 120.0 mm"}},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Input(c.icon);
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
        const std::set<std::string> notes = Notes_Under_Value(component, text, c.field.line, c.field.token);
        for (const std::string& said : c.said) {
            EXPECT_NE(std::find(marked.begin(), marked.end(), said), marked.end()) << said << "\n" << out.list;
            EXPECT_TRUE(notes.count(said)) << said << "\n" << Listed(notes);
        }
        for (const std::string& listed : c.listed)
            EXPECT_NE(out.list.find(listed), std::string::npos) << listed << "\n" << out.list;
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
        std::string text = With_Edition(Sample_Input(c.icon), c.edition);
        for (const auto& sw : c.switches)
            text = With_Field(component, text, sw.first, sw.second);
        for (const Edit& e : c.edits)
            text = With_Value(text, e.line, e.token, e.value);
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
        std::string text = With_Edition(Sample_Input(c.icon), c.edition);
        for (const auto& sw : c.switches)
            text = With_Field(component, text, sw.first, sw.second);
        for (const Edit& e : c.edits)
            text = With_Value(text, e.line, e.token, e.value);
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

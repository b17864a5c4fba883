/* A value the list names is on the page: every sample in both editions,
   its switched-on files (each switch, choice and small count of its block
   at each value it offers) and, beside each, the file that makes its
   checks read the most: its partial factors its own ("Standardbeiwerte"
   off) and every other switch on, from the fixture of its kind where one
   is named, where the list still ends in a utilisation (stiffeners with
   their welds, web plates with theirs). In each, each real of the
   component block is set in turn to a probe value no sample holds and to
   the values a check names as a refusal or a condition (0; 0.5, a partial
   factor below 1). Where the list prints the value as an input, the page
   opened on that file shows a field with it; where a condition or an
   input error of the list names it, the page shows the value's field or
   has the line's note under another input it shows (the note goes
   through that one). Where the note stands is the other properties'.

   The list and the page are made in this process, as the batch run and the
   main loop make them. make check takes every real of the sample's own
   reading file in both editions; ONE_RESULT_ALL=1 every file (about two
   and a half hours of one processor). The sanitizer build takes every
   n-th (STAHL_PROPERTY_STRIDE). One test per component, so that the
   shards share them. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/edition.h"
#include "fasteners/weld.h"
#include "forms/formconv.h"
#include "job_text.h"
#include "kwvlib/field_decl.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/page_fields.h"
#include "support/property_share.h"
#include "support/text_lines.h"
#include "switched_on.h"

namespace one_result_read_shown_test {
namespace {

namespace {

/* A value no sample holds: printed with any number of decimals it shows
   its first four digits. */
const double PROBE = 4321.125;
const char* const PROBE_DIGITS = "4321";

/* The values a check names a real at besides the probe: 0 (a refusal or
   "not given") and a partial factor below 1 (a condition). */
const double NAMED_VALUES[] = {0.0, 0.5};

/* The places of the text's declared values in its component block. */
std::vector<Place> Block_Places(int component, const std::string& text)
{
    std::vector<Place> places;
    static JobRecord job;
    const size_t end = Block_End(component, text);
    if (Read_Into(&job, component, text, &places) != 0)
        return {};
    Release_Loads(&job);
    places.erase(std::remove_if(places.begin(), places.end(), [end](const Place& p) { return (size_t)p.offset >= end; }),
                 places.end());
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.offset < b.offset; });
    return places;
}

bool Standard_Factors(const Place& p)
{
    return p.field->kind == FIELD_SWITCH && std::string(p.field->name) == "Standardbeiwerte";
}

/* The file with the partial factors its own and every other switch of
   its block on, from the first to the last (from the small fixture of
   its kind where one is named: stiffeners with their plates and welds),
   each kept where the list still ends in a utilisation. */
std::string Reading_Most(int component, const std::string& text)
{
    std::string out = text;
    for (const Place& p : Block_Places(component, text))
        if (Standard_Factors(p) && p.value != 0)
            out = With_Token(out, p.offset, 0);
    /* a fixture's values move the places after them: each switch found
       anew by its field and occurrence */
    std::vector<Place> switches;
    for (const Place& p : Block_Places(component, out))
        if (p.field->kind == FIELD_SWITCH && !Standard_Factors(p))
            switches.push_back(p);
    for (const Place& s : switches) {
        for (const Place& p : Block_Places(component, out)) {
            if (p.field != s.field || p.occurrence != s.occurrence || p.value != 0)
                continue;
            const std::string next = With_Kind(component, out, p, 1);
            if (Batch_Of(component, next).u >= 0.0)
                out = next;
        }
    }
    return out;
}

/* 1 when ONE_RESULT_ALL=1 asks for the whole generated set. */
bool Every_Input()
{
    const char* all = getenv("ONE_RESULT_ALL");
    return all && atoi(all) == 1;
}

/* 1 when the text holds the number's digits as a number of its own (not
   within another number: "4321" in "4321.1", not in "6.432143"; "0.5" in
   "0.50", a number with a point followed by zeros). */
bool Holds_Number(const std::string& text, const std::string& digits)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = text.find(digits); at != std::string::npos; at = text.find(digits, at + 1)) {
        const bool open = at == 0 || !(digit(text[at - 1]) || text[at - 1] == '.');
        size_t end = at + digits.size();
        if (digits.find('.') != std::string::npos)
            while (end < text.size() && text[end] == '0')
                end++;
        const bool closed = end >= text.size() || !digit(text[end]);
        if (open && closed)
            return true;
    }
    return false;
}

/* The lines of the list that are written as a condition or an input
   error, name the value (its digits as the file stores it) and are not in
   the list of the file it was set in. */
std::vector<std::string> Lines_Naming(const std::string& list, const std::set<std::string>& before,
                                      const std::string& shown)
{
    std::vector<std::string> out;
    for (const std::string& l : Split_Lines(list)) {
        if (before.count(l))
            continue;
        const std::string words = Marked_Line_Words(l);
        if (!words.empty() && Holds_Number(words, shown) &&
            words.compare(0, 26, "Fehler in den Eingabedaten") != 0)
            out.push_back(words);
    }
    return out;
}

/* Places of the samples' blocks whose value the list names with no field
   or note on the page, not mended yet, each a fault of its own: the
   field (line and word of the value in the component's block of the
   sample's files) and what is wrong. A fault at any other place fails;
   run whole (ONE_RESULT_ALL=1), a row whose place no longer fails fails
   too, so that the table only shrinks. */
struct OpenShown {
    int icon, line, token;
    const char* what;
};
const std::vector<OpenShown> OPEN_SHOWN = {
#include "open_shown.inc"
};

const OpenShown* Open_Shown(int icon, int line, int token)
{
    for (const OpenShown& o : OPEN_SHOWN)
        if (o.icon == icon && o.line == line && o.token == token)
            return &o;
    return nullptr;
}

class ReadShown : public FilePage, public ::testing::WithParamInterface<int> {
protected:
    /* What is wrong with one real of a file (none: empty): the place set
       to the probe and to each named value. */
    std::vector<std::string> Try_Place(int component, const std::string& text, const RealPlace& p,
                                       const std::set<std::string>& before)
    {
        std::vector<std::string> faults;
        const std::string probed = With_Real(text, p.offset, PROBE);
        const Outcome out = Batch_Of(component, probed);
        if (out.read != 0)
            return faults;
        std::string printed_line;
        for (const std::string& l : Input_Protocol(out.list))
            if (printed_line.empty() && Holds_Number(l, PROBE_DIGITS))
                printed_line = l;
        std::vector<std::string> named = Lines_Naming(out.list, before, PROBE_DIGITS);
        if (printed_line.empty() && named.empty() && !Needs_Field(component, text, p, before))
            return faults;
        if (!Open_On(component, probed))
            return {"the page does not open the file"};
        const std::vector<const double*> fields = Fields_Showing(PROBE);
        if (!printed_line.empty() && fields.empty())
            faults.push_back("the list prints the value " + std::to_string(PROBE) + " as an input (\"" + printed_line +
                             "\"), no field of the page shows it");
        Note_Faults(named, fields, std::to_string(PROBE), &faults);
        for (double value : NAMED_VALUES) {
            if (value == p.value)
                continue;
            const std::string set = With_Real(text, p.offset, value);
            char shown[32];
            Stored_Value_Text(shown, sizeof shown, value);
            named = Lines_Naming(Batch_Of(component, set).list, before, shown);
            if (named.empty())
                continue;
            if (!Open_On(component, set))
                return {"the page does not open the file"};
            Note_Faults(named, fields, shown, &faults);
        }
        return faults;
    }
    /* 1 when a named value of the place makes the list name it (the page
       is then opened on the probe to find its field). */
    bool Needs_Field(int component, const std::string& text, const RealPlace& p, const std::set<std::string>& before)
    {
        for (double value : NAMED_VALUES) {
            if (value == p.value)
                continue;
            char shown[32];
            Stored_Value_Text(shown, sizeof shown, value);
            if (!Lines_Naming(Batch_Of(component, With_Real(text, p.offset, value)).list, before, shown).empty())
                return true;
        }
        return false;
    }
    /* Each line names a value of a field the open page shows, or has its
       note under another input of the page (it goes through that one). */
    void Note_Faults(const std::vector<std::string>& lines, const std::vector<const double*>& fields,
                     const std::string& value, std::vector<std::string>* faults)
    {
        if (lines.empty())
            return;
        for (const double* f : Every_Field())
            if (std::find(fields.begin(), fields.end(), f) != fields.end())
                return;
        const std::set<std::string> notes = Notes_Below_Inputs();
        for (const std::string& words : lines)
            if (!Note_Says(notes, words))
                faults->push_back("at " + value + " the list says \"" + words +
                                  "\", the page shows no field of the value and no such note under an input it shows");
    }
};

}

TEST_P(ReadShown, AValueTheListNamesIsAFieldThePageShows)
{
    const int icon = GetParam();
    const int component = Icon_To_Component(icon);
    const bool every = Every_Input();
    size_t tried = 0, index = 0, left_open = 0;
    std::set<const OpenShown*> open_reached, open_found;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        const std::string sample = With_Edition(Sample_Input(icon), edition);
        std::vector<SwitchedFile> files;
        if (every)
            files = Sample_And_Switched_Files(component, sample);
        /* beside each, the one that reads the most; make check takes the
           sample's alone */
        const size_t switched = every ? files.size() : 1;
        for (size_t k = 0; k < switched; k++) {
            const std::string& from = every ? files[k].text : sample;
            const std::string what = every ? files[k].what : "Beispiel";
            const std::string most = Reading_Most(component, from);
            if (most != from || !every)
                files.push_back({most, what + ", eigene Beiwerte, alle Schalter ein"});
        }
        for (const SwitchedFile& file : files) {
            const size_t end = Block_End(component, file.text);
            ASSERT_GT(end, 0u) << "K" << icon << " " << file.what;
            const Outcome start = Batch_Of(component, file.text);
            std::set<std::string> before;
            for (const std::string& l : Split_Lines(start.list))
                before.insert(l);
            for (const RealPlace& p : Real_Places(file.text)) {
                if ((size_t)p.offset >= end || !Property_Takes(index++, icon))
                    continue;
                tried++;
                const OpenShown* open = Open_Shown(icon, p.line, p.token);
                if (open)
                    open_reached.insert(open);
                for (const std::string& fault : Try_Place(component, file.text, p, before)) {
                    if (open) {
                        open_found.insert(open);
                        left_open++;
                        continue;
                    }
                    ADD_FAILURE() << "K" << icon << " edition " << edition << ", " << file.what << ", line " << p.line
                                  << " #" << p.token << " (" << p.value << "): " << fault;
                }
            }
        }
    }
    if (every)
        for (const OpenShown* o : open_reached)
            if (!open_found.count(o))
                ADD_FAILURE() << "K" << o->icon << " line " << o->line << " #" << o->token << " (" << o->what
                              << "): no longer fails; its row in open_shown.inc goes";
    printf("K%d: %zu values of %s files, %zu faults at places still open\n", icon, tried,
           every ? "all" : "the sample's", left_open);
    EXPECT_GT(tried, 0u);
}

INSTANTIATE_TEST_SUITE_P(EachComponent, ReadShown, ::testing::ValuesIn([] {
                             std::vector<int> icons;
                             for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++)
                                 if (Icon_To_Component(icon) != 0)
                                     icons.push_back(icon);
                             return icons;
                         }()),
                         [](const ::testing::TestParamInfo<int>& info) { return "K" + std::to_string(info.param); });

namespace {

/* K12's stiffeners 10 x 100 mm, 100 mm apart, welded with 5 mm, their
   welds considered, the factors the user's; K11's web plate 8 mm as wide
   as d_c (in contact), its welds counted, the user's factors. */
void K12_Welded_Stiffeners(JobRecord* j)
{
    ColumnWebCompressionRecord& r = j->column_web_compression;
    r.stiffener = 1;
    r.stiffeners.t = 10.0;
    r.stiffeners.b = 100.0;
    r.d_st = 100.0;
    r.a_st = 5.0;
    r.welds = 1;
    r.std_factors = 0;
}

void K11_Counted_Plate(JobRecord* j)
{
    ColumnWebPanelRecord& r = j->column_web_panel;
    r.n_web_plates = 1;
    r.web_plate.t = 8.0;
    r.web_plate.b = r.d_c;
    r.plate_welds_counted = 1;
    r.a_s = 5.0;
    r.std_factors = 0;
}

void K19_Tension(JobRecord* j)
{
    PlateComponentRecord& r = j->plate;
    r.tension = 1;
    r.std_factors = 0;
}

/* The profile as a parametrised one (the samples' are profiles of the
   profile data, whose values come from their names). */
ProfileRecord& Parametric(ProfileRecord& p)
{
    p.source = SOURCE_PARAMETRIC;
    p.from_name = 0;
    p.manager_missing = 0;
    p.unlisted = 0;
    return p;
}

class ReadShownRow : public FilePage {};

}

/* γM2 where the check reads it, and only there: the list prints it in the
   factors' line, a condition or refusal names it with its note under its
   field, and the page shows the field; where no check reads it, it is
   neither printed nor refused nor shown. */
TEST_F(ReadShownRow, GammaM2IsListedRefusedAndShownWhereTheCheckReadsIt)
{
    struct Row {
        const char* what;
        int icon, edition;
        void (*set)(JobRecord*);
        double* (*gamma_M2)(JobRecord*);
        bool read;              /* printed as an input, its field on the page */
        const char* said;       /* the words of the condition or refusal naming it (their beginning), null: none */
        bool refused;
    };
    const auto k11 = [](JobRecord* j) { return &j->column_web_panel.gamma_M2; };
    const auto k12 = [](JobRecord* j) { return &j->column_web_compression.gamma_M2; };
    const auto k19 = [](JobRecord* j) { return &j->plate.gamma_M2; };
    const auto k17 = [](JobRecord* j) { return &j->beam_flange_compression.gamma_M2; };
    const auto k18 = [](JobRecord* j) { return &j->beam_web_tension.gamma_M2; };
    const auto k24 = [](JobRecord* j) { return &j->haunched_beam.gamma_M2; };
    const Row ROWS[] = {
        /* the stiffeners' welds divide by gamma_M2: below 1 a condition,
           0 refused, each under the field */
        {"K12 welded stiffeners, gamma_M2 0.5", 12, EDITION_2010,
         [](JobRecord* j) {
             K12_Welded_Stiffeners(j);
             j->column_web_compression.gamma_M2 = 0.5;
         },
         k12, true, "Teilsicherheitsbeiwert \xC0M2 = 0.50 < 1.00: Bemessungswert über dem charakteristischen Wert",
         false},
        {"K12 welded stiffeners, gamma_M2 0", 12, EDITION_2025,
         [](JobRecord* j) {
             K12_Welded_Stiffeners(j);
             j->column_web_compression.gamma_M2 = 0.0;
         },
         k12, true, "Teilsicherheitsbeiwert \xC0M2 = 0.00, > 0 erforderlich", true},
        {"K12 stiffeners, their welds not considered", 12, EDITION_2010,
         [](JobRecord* j) {
             K12_Welded_Stiffeners(j);
             j->column_web_compression.welds = 0;
             j->column_web_compression.gamma_M2 = 0.0;
         },
         k12, false, nullptr, false},
        /* the counted plate's welds divide by gamma_M2 in either edition */
        {"K11 counted plate welds, 2010", 11, EDITION_2010,
         [](JobRecord* j) {
             K11_Counted_Plate(j);
             j->column_web_panel.gamma_M2 = 0.5;
         },
         k11, true, "Teilsicherheitsbeiwert \xC0M2 = 0.50 < 1.00: Bemessungswert über dem charakteristischen Wert",
         false},
        /* a throat not given leaves the welds' check out (said under a_s):
           gamma_M2 is not read */
        {"K11 counted plate welds at a throat of 0.005 mm", 11, EDITION_2025,
         [](JobRecord* j) {
             K11_Counted_Plate(j);
             j->column_web_panel.a_s = 0.005;
             j->column_web_panel.gamma_M2 = 0.0;
         },
         k11, false, nullptr, false},
        {"K11 counted plate welds at a throat of 0.1 mm", 11, EDITION_2010,
         [](JobRecord* j) {
             K11_Counted_Plate(j);
             j->column_web_panel.a_s = 0.1;
             j->column_web_panel.gamma_M2 = 0.0;
         },
         k11, false, nullptr, false},
        {"K11 counted plate welds at a throat of 0.11 mm", 11, EDITION_2010,
         [](JobRecord* j) {
             K11_Counted_Plate(j);
             j->column_web_panel.a_s = 0.11;
             j->column_web_panel.gamma_M2 = 0.0;
         },
         k11, true, "Teilsicherheitsbeiwert \xC0M2 = 0.00, > 0 erforderlich", true},
        /* 2025: one plate off the web (wider than d_c) is not counted, nor
           are its welds */
        {"K11 one plate not in contact, 2025", 11, EDITION_2025,
         [](JobRecord* j) {
             K11_Counted_Plate(j);
             j->column_web_panel.web_plate.b = 250.0;
             j->column_web_panel.gamma_M2 = 0.0;
         },
         k11, false, nullptr, false},
        /* the plate's net section divides by gamma_M2; without a net width
           (2010: no holes deducted) nothing does */
        {"K19 tension without net width, 2010", 19, EDITION_2010,
         [](JobRecord* j) {
             K19_Tension(j);
             j->plate.b_net = 0.0;
             j->plate.gamma_M2 = 0.0;
         },
         k19, false, nullptr, false},
        {"K19 tension with a net width, 2010", 19, EDITION_2010,
         [](JobRecord* j) {
             K19_Tension(j);
             j->plate.b_net = 0.8 * j->plate.b;
             j->plate.gamma_M2 = 0.5;
         },
         k19, true, "Teilsicherheitsbeiwert \xC0M2 = 0.50 < 1.00: Bemessungswert über dem charakteristischen Wert",
         false},
    };
    /* welds asked for without a throat: their check is left out (said
       under the throat), gamma_M2 is not read */
    const Row WELDS_LEFT_OUT[] = {
        {"K17 welds without a throat", 17, EDITION_2010,
         [](JobRecord* j) {
             j->beam_flange_compression.welds = 1;
             j->beam_flange_compression.a_f = 0.0;
             j->beam_flange_compression.std_factors = 0;
             j->beam_flange_compression.gamma_M2 = 0.0;
         },
         k17, false, nullptr, false},
        {"K18 welds at a throat of 0.05 mm", 18, EDITION_2025,
         [](JobRecord* j) {
             j->beam_web_tension.welds = 1;
             j->beam_web_tension.a_w = 0.05;
             j->beam_web_tension.std_factors = 0;
             j->beam_web_tension.gamma_M2 = 0.0;
         },
         k18, false, nullptr, false},
        {"K24 welds at a throat of 0.1 mm", 24, EDITION_2025,
         [](JobRecord* j) {
             j->haunched_beam.welds = 1;
             j->haunched_beam.a_f = 0.1;
             j->haunched_beam.std_factors = 0;
             j->haunched_beam.gamma_M2 = 0.0;
         },
         k24, false, nullptr, false},
        /* and where it is given, gamma_M2 is read */
        {"K24 welds at a throat of 0.11 mm", 24, EDITION_2025,
         [](JobRecord* j) {
             j->haunched_beam.welds = 1;
             j->haunched_beam.a_f = 0.11;
             j->haunched_beam.std_factors = 0;
             j->haunched_beam.gamma_M2 = 0.5;
         },
         k24, true, "Teilsicherheitsbeiwert \xC0M2 = 0.50 < 1.00: Bemessungswert über dem charakteristischen Wert",
         false},
    };
    std::vector<Row> rows(std::begin(ROWS), std::end(ROWS));
    rows.insert(rows.end(), std::begin(WELDS_LEFT_OUT), std::end(WELDS_LEFT_OUT));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int component = Icon_To_Component(row.icon);
        const std::string text = Sample_With(row.icon, row.edition, row.set);
        ASSERT_FALSE(text.empty());
        const Outcome out = Batch_Of(component, text);
        bool listed = false;
        for (const std::string& l : Input_Protocol(out.list))
            listed = listed || l.find("\xC0╬\\M2╬r = ") != std::string::npos;
        EXPECT_EQ(listed, row.read) << out.list;
        EXPECT_EQ(out.list.find("Fehler in den Eingabedaten") != std::string::npos, row.refused) << out.list;
        std::string said;
        for (const std::string& l : Split_Lines(out.list)) {
            const std::string words = Marked_Line_Words(l);
            if (words.find("\xC0M2") != std::string::npos)
                said = words;
        }
        if (row.said) {
            EXPECT_EQ(said.compare(0, strlen(row.said), row.said), 0) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        ASSERT_TRUE(Open_On(component, text));
        const double* field = row.gamma_M2(&JOB);
        EXPECT_EQ(Field_Of(view, field) != nullptr, row.read);
        if (row.said && !said.empty()) {
            EXPECT_TRUE(Note_Says(Notes_Below({field}), said)) << said;
        }
    }
}

/* K14's γM7 bounds the tension resistance of preloaded slip-resistant
   bolts only (their preload F_p,C/γM7 in the T-stubs): with them the list
   prints it as an input and the page shows its field, with the factors
   the user's; with bolts preloaded only, neither; a cleat's rows as an
   end plate's, a welded beam flange none. The input lines end with the
   factors, after the T-stub's method ("Berechnung"). */
TEST_F(ReadShownRow, K14GammaM7IsListedAndShownWhereTheBoltsReadIt)
{
    struct Row {
        const char* what;
        int connection, preloaded, slip_resistant;
        bool read;
    };
    const Row ROWS[] = {
        {"end plate, preloaded slip-resistant bolts", 1, 1, 1, true},
        {"cleat, preloaded slip-resistant bolts", 2, 1, 1, true},
        {"end plate, preloaded bolts", 1, 1, 0, false},
        /* a slip-resistant bolt is computed as preloaded */
        {"end plate, slip-resistant bolts, preload not ticked", 1, 0, 1, true},
        {"welded, preloaded slip-resistant bolts kept", 0, 1, 1, false},
    };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.what);
        static Row set;
        set = row;
        const std::string text = Sample_With(14, EDITION_2010, [](JobRecord* j) {
            ColumnFlangeRecord& r = j->column_flange;
            r.connection_kind = set.connection;
            r.bolts.preloaded = set.preloaded;
            r.bolts.slip_resistant = set.slip_resistant;
            r.std_factors = 0;
            r.gamma_M7 = 4321.125;
        });
        ASSERT_FALSE(text.empty());
        const Outcome out = Batch_Of(Icon_To_Component(14), text);
        EXPECT_EQ(out.list.find("Materialsicherheitsbeiwerte:  \xC0╬\\M0╬r = 1.00,  \xC0╬\\M2╬r = 1.25,  \xC0╬\\M7╬r = 4321.1") !=
                      std::string::npos,
                  row.read)
            << out.list;
        /* not read, it is named nowhere */
        EXPECT_EQ(out.list.find("M7╬r") != std::string::npos, row.read) << out.list;
        ASSERT_TRUE(Open_On(Icon_To_Component(14), text));
        EXPECT_EQ(Field_Of(view, &JOB.column_flange.gamma_M7) != nullptr, row.read);
    }
}

/* K11's lever arm h_r is read by the 2025 edition only (the flange
   contribution, the stiffener frame): a bolted joint in 2010 does not
   refuse a lever arm of 0, which its page does not show. */
TEST_F(ReadShownRow, K11LeverArmIsRefusedWhereItIsRead)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        SCOPED_TRACE(edition);
        const std::string text = Sample_With(11, edition, [](JobRecord* j) {
            j->column_web_panel.bolted = 1;
            j->column_web_panel.h_r = 0.0;
        });
        const Outcome out = Batch_Of(Icon_To_Component(11), text);
        const bool refused = out.list.find("Abstand letzte Zugschraubenreihe h╬\\r╬r = 0.0 mm, > 0 erforderlich") !=
                             std::string::npos;
        EXPECT_EQ(refused, edition == EDITION_2025) << out.list;
        EXPECT_EQ(out.u >= 0.0, edition == EDITION_2010) << out.list;
    }
}

/* K13's stiffeners serve a welded beam flange only: those of a bolted
   joint are neither listed as an input nor shown (the check says they are
   not taken); a welded joint lists them. */
TEST_F(ReadShownRow, K13StiffenersOfABoltedJointAreNotListed)
{
    for (int connection : {0, 1}) {
        SCOPED_TRACE(connection);
        static int kind;
        kind = connection;
        const std::string text = Sample_With(13, EDITION_2010, [](JobRecord* j) {
            ColumnWebTensionRecord& r = j->column_web_tension;
            r.connection = kind;
            r.stiffener_flag = 1;
            r.stiffener.t = 10.0;
            r.stiffener.b = 100.0;
            r.a_st = 5.0;
        });
        const Outcome out = Batch_Of(Icon_To_Component(13), text);
        bool listed = false;
        for (const std::string& l : Input_Protocol(out.list))
            listed = listed || l.find("durch Stegsteifen") != std::string::npos;
        EXPECT_EQ(listed, connection == 0) << out.list;
        EXPECT_EQ(out.list.find("Stegsteifen werden bei dieser Anschlussart nicht angesetzt") != std::string::npos,
                  connection == 1);
        ASSERT_TRUE(Open_On(Icon_To_Component(13), text));
        EXPECT_EQ(Field_Of(view, &JOB.column_web_tension.a_st) != nullptr, connection == 0);
    }
}

/* A profile whose file holds a pair apart (the lower flange, the lower
   radii or weld of a double-T, the second leg of an angle) is computed and
   listed with both values: the page shows both as fields, where the
   normal mode shows one field for the pair. A pair held equal keeps the
   one field. */
TEST_F(ReadShownRow, AProfilePairTheListPrintsApartIsTwoFieldsOfThePage)
{
    struct Row {
        const char* what;
        int icon;
        void (*set)(JobRecord*);
        double* (*lower)(JobRecord*);   /* the value the normal mode shows through its pair's field */
        const char* listed;             /* the input protocol's words for it */
        bool shown;
    };
    const Row ROWS[] = {
        {"K11 column's lower flange wider", 11, [](JobRecord* j) { Parametric(j->column_web_panel.column_profile).b_fu = 290.0; },
         [](JobRecord* j) { return &j->column_web_panel.column_profile.b_fu; },
         "Flanschbreite unten b╬\\fu╬r = 290.0 mm", true},
        {"K11 column's lower flange thicker", 11, [](JobRecord* j) { Parametric(j->column_web_panel.column_profile).t_fu = 15.0; },
         [](JobRecord* j) { return &j->column_web_panel.column_profile.t_fu; },
         "Flanschdicke unten t╬\\fu╬r = 15.0 mm", true},
        {"K11 column's lower root radius", 11, [](JobRecord* j) { Parametric(j->column_web_panel.column_profile).r_u = 18.0; },
         [](JobRecord* j) { return &j->column_web_panel.column_profile.r_u; }, "r╬\\u╬r = 18.0 mm", true},
        {"K11 column's lower second radius", 11,
         [](JobRecord* j) { Parametric(j->column_web_panel.column_profile).r_2u = 6.0; },
         [](JobRecord* j) { return &j->column_web_panel.column_profile.r_2u; }, "r╬\\2u╬r = 6.0 mm", true},
        {"K11 column welded, its lower throat thicker", 11,
         [](JobRecord* j) {
             ProfileRecord& p = Parametric(j->column_web_panel.column_profile);
             p.rolled = 0;
             p.a_o = 5.0;
             p.a_u = 7.0;
         },
         [](JobRecord* j) { return &j->column_web_panel.column_profile.a_u; }, "unten Kehlnaht a╬\\u╬r = 7.0 mm", true},
        {"K23 angle's second leg thicker", 23,
         [](JobRecord* j) {
             j->weld.angle_flag = 1;
             Parametric(j->weld.angle).t_fo = 12.0;
         },
         [](JobRecord* j) { return &j->weld.angle.t_fo; }, "Schenkeldicke 2 t╬\\2╬r = 12.0 mm", true},
        /* held equal: the normal mode's one field */
        {"K11 column's flanges equal", 11, [](JobRecord* j) { Parametric(j->column_web_panel.column_profile).b_fu = 280.0; },
         [](JobRecord* j) { return &j->column_web_panel.column_profile.b_fu; }, "Flanschbreite b╬\\f╬r = 280.0 mm",
         false},
    };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.what);
        const int component = Icon_To_Component(row.icon);
        const std::string text = Sample_With(row.icon, EDITION_2025, row.set);
        ASSERT_FALSE(text.empty());
        const Outcome out = Batch_Of(component, text);
        bool listed = false;
        for (const std::string& l : Input_Protocol(out.list))
            listed = listed || l.find(row.listed) != std::string::npos;
        EXPECT_TRUE(listed) << out.list;
        ASSERT_TRUE(Open_On(component, text));
        EXPECT_EQ(Field_Of(view, row.lower(&JOB)) != nullptr, row.shown);
    }
}

namespace {

/* The page's item, a number field or a list, that shows the double. */
const ViewItem* Item_Showing(int view, const double* value)
{
    for (const ViewItem* it : Items(view))
        if ((it->kind == VIEW_FLOAT || it->kind == VIEW_LIST) && it->dvalue == value)
            return it;
    return nullptr;
}

/* The caption with the text in the rows just below the item (at most two
   note rows), or null. */
const ViewItem* Caption_Below(int view, const ViewItem* item, const std::string& text)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->text && text == it->text && it->y > item->y &&
            it->y <= item->y + 2 * FORM_NOTE_STEP)
            return it;
    return nullptr;
}

struct ShownRow {
    const char* what;
    int icon, edition;
    void (*set)(JobRecord*);
    double* (*value)(JobRecord*);
    const char* listed;         /* the input protocol's words of it; null: not listed, no field */
};

void K23_Fillet(JobRecord* j, double e)
{
    WeldComponentRecord& r = j->weld;
    r.weld.weld_type = WELD_FILLET;
    r.weld.a = 5.0;
    r.weld.penetration = e;
    r.filler_flag = 0;
}

}

/* A value the input protocol prints is a field of the page, and one it
   does not print has none: K17's flange slope α_f (a weld angle of
   90° - α_f) with its welds, K23's deep penetration of a fillet weld
   without filler plate (the connection counts it there only), K25's layer
   thickness on the list of approved ones (a thickness it lacks on a red
   row of its own). */
TEST_F(ReadShownRow, AListedValueIsAFieldOfThePage)
{
    const auto alpha_f = [](JobRecord* j) { return &j->beam_flange_compression.alpha_f; };
    const auto e = [](JobRecord* j) { return &j->weld.weld.penetration; };
    const auto t_e = [](JobRecord* j) { return &j->thermal_end_plate.layer.t; };
    const ShownRow ROWS[] = {
        {"K17 slope 5 with welds", 17, EDITION_2010,
         [](JobRecord* j) {
             j->beam_flange_compression.welds = 1;
             j->beam_flange_compression.a_f = 5.0;
             j->beam_flange_compression.alpha_f = 5.0;
         },
         alpha_f, "Flanschneigung \xBA╬\\f╬r = 5.0°"},
        {"K17 slope -5 with welds", 17, EDITION_2025,
         [](JobRecord* j) {
             j->beam_flange_compression.welds = 1;
             j->beam_flange_compression.a_f = 5.0;
             j->beam_flange_compression.alpha_f = -5.0;
         },
         alpha_f, "Flanschneigung \xBA╬\\f╬r = -5.0°"},
        {"K17 slope 5 without welds", 17, EDITION_2010,
         [](JobRecord* j) {
             j->beam_flange_compression.welds = 0;
             j->beam_flange_compression.alpha_f = 5.0;
         },
         alpha_f, nullptr},
        {"K17 welds without slope", 17, EDITION_2010,
         [](JobRecord* j) {
             j->beam_flange_compression.welds = 1;
             j->beam_flange_compression.a_f = 5.0;
             j->beam_flange_compression.alpha_f = 0.0;
         },
         alpha_f, nullptr},
        {"K23 fillet weld, e 2", 23, EDITION_2010, [](JobRecord* j) { K23_Fillet(j, 2.0); }, e,
         "Einbrandtiefe e = 2.0 mm"},
        {"K23 fillet weld on the angle, e 2", 23, EDITION_2025,
         [](JobRecord* j) {
             K23_Fillet(j, 2.0);
             j->weld.angle_flag = 1;
         },
         e, "Einbrandtiefe e = 2.0 mm"},
        {"K23 fillet weld on a filler plate, e 2", 23, EDITION_2025,
         [](JobRecord* j) {
             K23_Fillet(j, 2.0);
             j->weld.filler_flag = 1;
             j->weld.t_p = 6.0;
         },
         e, nullptr},
        {"K25 layer 12 mm", 25, EDITION_2010, [](JobRecord* j) { j->thermal_end_plate.layer.t = 12.0; }, t_e,
         "Dicke t╬\\e╬r = 12.0 mm"},
        {"K25 layer 15 mm", 25, EDITION_2025, [](JobRecord* j) { j->thermal_end_plate.layer.t = 15.0; }, t_e,
         "Dicke t╬\\e╬r = 15.0 mm"},
    };
    for (const ShownRow& row : ROWS) {
        SCOPED_TRACE(row.what);
        const int component = Icon_To_Component(row.icon);
        const std::string text = Sample_With(row.icon, row.edition, row.set);
        ASSERT_FALSE(text.empty());
        bool listed = false;
        for (const std::string& l : Input_Protocol(Batch_Of(component, text).list))
            listed = listed || (row.listed && l.find(row.listed) != std::string::npos);
        EXPECT_EQ(listed, row.listed != nullptr);
        ASSERT_TRUE(Open_On(component, text));
        EXPECT_EQ(Item_Showing(view, row.value(&JOB)) != nullptr, row.listed != nullptr);
    }
}

/* A fillet weld's deep penetration at or below 0.1 mm counts as none: the
   list says the working value and the page says it under the field; just
   above the bound it counts (the throats at the contact point follow),
   printed on its side of the bound ("0.1001", never "0.1"), and 0 is none
   without a word. */
TEST_F(ReadShownRow, K23PenetrationNotGivenIsSaid)
{
    static const char SAID[] = "e = 0 mm (kein Einbrand angesetzt)";
    struct Case {
        double e;
        const char* listed;     /* the list's line about it, null: none */
        bool dropped;
    } CASES[] = {
        {0.0, nullptr, false},
        {0.05, "Einbrandtiefe e = 0.05 mm, gerechnet mit e = 0 mm (kein Einbrand angesetzt)", true},
        {0.1, "Einbrandtiefe e = 0.1 mm, gerechnet mit e = 0 mm (kein Einbrand angesetzt)", true},
        {0.1001, "Einbrandtiefe e = 0.1001 mm  \x88  Nahtdicke im Kontaktpunkt", false},
        {0.11, "Einbrandtiefe e = 0.11 mm  \x88  Nahtdicke im Kontaktpunkt", false},
        {2.0, "Einbrandtiefe e = 2.0 mm  \x88  Nahtdicke im Kontaktpunkt", false},
    };
    for (int edition : {EDITION_2010, EDITION_2025}) {
        for (const Case& c : CASES) {
            SCOPED_TRACE(std::to_string(edition) + " e " + std::to_string(c.e));
            static double e;
            e = c.e;
            const std::string text = Sample_With(23, edition, [](JobRecord* j) { K23_Fillet(j, e); });
            const std::string list = Batch_Of(Icon_To_Component(23), text).list;
            std::string line;
            for (const std::string& l : Input_Protocol(list))
                if (l.find("Einbrandtiefe") != std::string::npos)
                    line = Marked_Line_Words(l).empty() ? l : Marked_Line_Words(l);
            if (c.listed) {
                EXPECT_NE(line.find(c.listed), std::string::npos) << line;
            } else {
                EXPECT_EQ(line, "");
            }
            ASSERT_TRUE(Open_On(Icon_To_Component(23), text));
            const ViewItem* field = Item_Showing(view, &JOB.weld.weld.penetration);
            ASSERT_NE(field, nullptr);
            char note[64];
            snprintf(note, sizeof note, "gerechnet mit %s", SAID);
            EXPECT_EQ(Caption_Below(view, field, note) != nullptr, c.dropped);
        }
    }
}

/* The 2010 edition welds plate 2 whatever the angle's switch holds: a
   switch kept beyond its values is said in the list and, on the page that
   shows no angle, under plate 2's lines. */
TEST_F(ReadShownRow, K23KeptAngleOf2010IsNotedUnderPlate2)
{
    static const char SAID[] = "Winkel = 5 ist in dieser Ausgabe nicht vorgesehen, gerechnet mit Blech 2";
    const std::string text = Sample_With(23, EDITION_2010, [](JobRecord* j) { j->weld.angle_flag = 5; });
    const std::string list = Batch_Of(Icon_To_Component(23), text).list;
    EXPECT_NE(list.find(SAID), std::string::npos) << list;
    ASSERT_TRUE(Open_On(Icon_To_Component(23), text));
    const ViewItem* t2 = Item_Showing(view, &JOB.weld.plate2.t);
    ASSERT_NE(t2, nullptr);
    const ViewItem* note = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, SAID) == 0)
            note = it;
    ASSERT_NE(note, nullptr);
    EXPECT_GT(note->y, t2->y);
    EXPECT_LE(note->x, t2->x);
    EXPECT_EQ(note->colour, UI_RED);
}

/* K11 reads the beam where its stiffeners take their distance and
   thickness from it, and where a welded joint of the 2025 edition takes its
   lever arm h_b - t_fb: there a beam flange of the profile at 0 is said
   (the other flange taken) and the beam's lines are on the page; elsewhere
   neither. The flange's width and the steel only with the stiffeners. */
TEST_F(ReadShownRow, K11BeamIsShownAndSaidWhereTheCheckReadsIt)
{
    struct Case {
        int edition, bolted, stiffeners;
        bool beam, flange;
    } CASES[] = {
        {EDITION_2010, 0, 0, false, false}, {EDITION_2010, 1, 0, false, false}, {EDITION_2025, 1, 0, false, false},
        {EDITION_2025, 0, 0, true, false},  {EDITION_2010, 1, 1, true, true},   {EDITION_2025, 0, 1, true, true},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.edition) + (c.bolted ? " bolted" : " welded") +
                     (c.stiffeners ? " stiffeners" : ""));
        static Case now;
        now = c;
        /* the beam from its profile, its upper flange at 0 */
        const std::string profile = Sample_With(11, c.edition, [](JobRecord* j) {
            ColumnWebPanelRecord& r = j->column_web_panel;
            r.from_profiles = 1;
            r.bolted = now.bolted;
            r.h_r = 200.0;
            r.stiffeners = now.stiffeners;
            Parametric(r.beam_profile).t_fo = 0.0;
        });
        const Outcome out = Batch_Of(Icon_To_Component(11), profile);
        EXPECT_EQ(out.list.find("Trägerprofil: ") != std::string::npos, c.beam) << out.list;
        ASSERT_TRUE(Open_On(Icon_To_Component(11), profile));
        EXPECT_EQ(Item_Showing(view, &JOB.column_web_panel.beam_profile.t_fo) != nullptr, c.beam);
        /* the beam typed */
        const std::string typed = Sample_With(11, c.edition, [](JobRecord* j) {
            ColumnWebPanelRecord& r = j->column_web_panel;
            r.from_profiles = 0;
            r.bolted = now.bolted;
            r.h_r = 200.0;
            r.stiffeners = now.stiffeners;
        });
        ASSERT_TRUE(Open_On(Icon_To_Component(11), typed));
        EXPECT_EQ(Item_Showing(view, &JOB.column_web_panel.h_b) != nullptr, c.beam);
        EXPECT_EQ(Item_Showing(view, &JOB.column_web_panel.t_fb) != nullptr, c.beam);
        EXPECT_EQ(Item_Showing(view, &JOB.column_web_panel.b_fb) != nullptr, c.flange);
        EXPECT_EQ(Item_Showing(view, &JOB.column_web_panel.f_yb) != nullptr, c.flange);
    }
}

}  // namespace
}  // namespace one_result_read_shown_test

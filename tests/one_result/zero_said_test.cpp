/* A 0 the design reads as "not given" is said: every sample in both
   editions, each real value of its component block set in turn to 0, to
   the bound up to which a value is not given and to half of it (a value
   read as not given reads so up to the bound: one bound for the reading
   and for the line that says it). Where the list still ends in a
   utilisation below the sample's, the list
   has a line the sample's lacks that says what is taken or left out
   ("gerechnet mit", "nicht nachgewiesen", or the "!!" of an input error or
   of an EC 3 condition), and the page opened on that file shows a note the
   sample's page lacks. A 0 that the check refuses, or that leaves U as it
   is or raises it, needs no word here.

   The list and the page are made in this process, as the batch run and the
   main loop make them. The plain build takes every value; the sanitizer
   build every n-th (STAHL_PROPERTY_STRIDE), at an offset that turns with
   the sample. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "forms/compforms.h"
#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "forms/pages_9_to_20.h"
#include "forms/profile_form.h"
#include "itools/iprlwrt.h"
#include "platform/print_symbols.h"
#include "kwvlib/kwvmem.h"
#include "job_text.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/design_reals.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"
#include "support/page_fields.h"
#include "support/property_share.h"
#include "support/text_lines.h"
#include "switched_on.h"

namespace one_result_zero_said_test {
namespace {

namespace {

/* A line of the list that says what a value leaves out or is taken as. */
bool Says_What_Is_Taken(const std::string& line)
{
    return line.find("gerechnet mit") != std::string::npos || line.find("nicht nachgewiesen") != std::string::npos ||
           line.find("!!") != std::string::npos;
}

/* The declared real at a place of the text (stahl_ec3/design_reals.h),
   found by reading the text with another value there: null for a real
   the declaration does not name (its 0 or small value is one left out,
   to be said). */
const DesignReal* Declared_Real(int component, const std::string& text, const RealPlace& p)
{
    static JobRecord job;
    const double marked = p.value + 0.0123;
    if (Read_Into(&job, component, With_Real(text, p.offset, marked)) != 0)
        return nullptr;
    const DesignReal* found = nullptr;
    int count = 0;
    const DesignReal* reals = Design_Reals(&count);
    for (int i = 0; i < count && !found; i++) {
        if (reals[i].component != component)
            continue;
        const double* at = reals[i].at(&job);
        for (int k = 0; k < reals[i].count && !found; k++)
            if (std::fabs(at[k] - marked) < 1e-9 * std::fmax(1.0, std::fabs(marked)))
                found = Design_Real_At(&job, component, at + k);
    }
    Release_Loads(&job);
    return found;
}

/* A 0 that is a value of the design, not one left out: an action (a
   smaller one lowers U as it should) or a geometry the design offers. */
bool Design_Zero(const DesignReal* r)
{
    return r && (r->kind == DESIGN_REAL_ACTION || r->kind == DESIGN_REAL_ZERO);
}

/* The values each real is set to: 0 and each bound up to which the design
   reads a value as not given, with half of it, each value once. */
std::vector<double> Not_Given_Values()
{
    std::vector<double> values = {0.0};
    for (double bound : {DISTANCE_NOT_GIVEN, WELD_THROAT_NOT_GIVEN})
        for (double v : {bound, 0.5 * bound})
            if (std::find(values.begin(), values.end(), v) == values.end())
                values.push_back(v);
    return values;
}

/* A small value the design computes with as given, whose 0 the check
   refuses: a smaller lever arm lowers U as the formula says, and no term
   is left out. */
bool Design_Small(const DesignReal* r, double value)
{
    return value != 0.0 && r && r->kind == DESIGN_REAL_SMALL;
}

/* Lines with a mark that the page notes otherwise, each with its reason
   (icon 0: every component; the line's words begin with the text). */
struct OtherwiseNoted {
    int icon;
    const char* words;
};
const OtherwiseNoted OTHERWISE_NOTED[] = {
    /* the check's closing line under the input errors it wrote */
    {0, "Fehler in den Eingabedaten"},
    /* a computation that ends without a positive resistance: the page
       says "Tragfähigkeit nicht ermittelbar" */
    {0, "Widerstand < 0"},
    /* lines of the derivation that leave no resistance: the check notes
       the field that decides with the largest value that computes */
    {12, "kw = 1.7-"},
    {13, "Nachweis: FEd/FRd = "},
    /* values component 7 derives from several fields at the column face:
       a haunch flange as thick as the section is high leaves no lever arm
       and a modulus below 0, which the check notes under the flange's
       thickness */
    {24, "Widerstandsmoment W = "},
    {24, "Hebelarm h - tf = "},
};

bool Otherwise_Noted(int icon, const std::string& words)
{
    for (const OtherwiseNoted& o : OTHERWISE_NOTED)
        if ((o.icon == 0 || o.icon == icon) && words.compare(0, strlen(o.words), o.words) == 0)
            return true;
    return false;
}

class ZeroSaid : public FilePage {
protected:
    /* The captions of the page opened on the text, after the check the
       main loop runs, that pick takes. */
    template <class Pick>
    std::set<std::string> Captions(int component, const std::string& text, Pick pick)
    {
        std::set<std::string> notes;
        if (!Open_On(component, text))
            return notes;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && pick(*it))
                notes.insert(it->text);
        return notes;
    }
public:
    /* The page opened on the text, as the main loop builds it. */
    void Build_Page(int component, const std::string& text)
    {
        Captions(component, text, [](const ViewItem&) { return false; });
    }

protected:
    /* Its notes (red for input errors and working values, purple for EC 3
       conditions), left of the load table. */
    std::set<std::string> Page_Notes(int component, const std::string& text)
    {
        return Captions(component, text, [](const ViewItem& it) {
            return (it.colour == UI_RED || it.colour == UI_PURPLE) && it.x < 600;
        });
    }
    /* The notes of every colour a note takes (a field the page does not
       let the user edit shows its note in silver); with every_caption,
       every caption of the page. */
    std::set<std::string> All_Page_Notes(int component, const std::string& text, bool every_caption = false)
    {
        return Captions(component, text, [every_caption](const ViewItem& it) {
            return every_caption || it.colour == UI_RED || it.colour == UI_PURPLE || it.colour == UI_SILVER;
        });
    }
};

std::string Joined(const std::set<std::string>& notes)
{
    std::string out = "notes:";
    for (const std::string& n : notes)
        out += "\n  " + n;
    return out;
}



/* 1 when ONE_RESULT_ALL=1 asks for the whole generated set. */
bool Every_Input()
{
    const char* all = getenv("ONE_RESULT_ALL");
    return all && atoi(all) == 1;
}

}

TEST_F(ZeroSaid, AZeroThatLowersTheUtilisationIsSaidInTheListAndOnThePage)
{
    size_t tried = 0, lowered = 0;
    const std::vector<double> values = Not_Given_Values();
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        size_t index = 0;
        for (int edition : {EDITION_2010, EDITION_2025}) {
            const std::string sample = With_Edition(Sample_Input(icon), edition);
            const Outcome base = Batch_Of(component, sample);
            ASSERT_GE(base.u, 0.0) << "K" << icon << " edition " << edition;
            std::set<std::string> base_lines;
            for (const std::string& l : Split_Lines(base.list))
                base_lines.insert(l);
            std::set<std::string> base_notes;
            bool base_page = false;
            const size_t end = Block_End(component, sample);
            ASSERT_GT(end, 0u) << "K" << icon;
            for (const RealPlace& p : Real_Places(sample)) {
                if ((size_t)p.offset >= end || p.value == 0.0)
                    continue;
                const DesignReal* declared = Declared_Real(component, sample, p);
                if (Design_Zero(declared))
                    continue;
                for (double value : values) {
                    if (Design_Small(declared, value) || !Property_Takes(index++, icon))
                        continue;
                    tried++;
                    const std::string text = With_Real(sample, p.offset, value);
                    const Outcome zero = Batch_Of(component, text);
                    /* U as printed, to three places */
                    if (zero.u < 0.0 || zero.u > base.u - 0.0005)
                        continue;
                    lowered++;
                    const std::string where = "K" + std::to_string(icon) + " edition " + std::to_string(edition) +
                                              ", line " + std::to_string(p.line) + " #" + std::to_string(p.token) +
                                              " (" + std::to_string(p.value) + ") = " + std::to_string(value) +
                                              ": U " + std::to_string(base.u) + " -> " + std::to_string(zero.u);
                    std::string said;
                    for (const std::string& l : Split_Lines(zero.list))
                        if (!base_lines.count(l) && Says_What_Is_Taken(l))
                            said = l;
                    EXPECT_FALSE(said.empty()) << where << ": no line of the list says what the value leaves out";
                    if (!base_page) {
                        base_notes = Page_Notes(component, sample);
                        base_page = true;
                    }
                    bool noted = false;
                    for (const std::string& n : Page_Notes(component, text))
                        noted = noted || !base_notes.count(n);
                    EXPECT_TRUE(noted) << where << ": no note on the page"
                                       << (said.empty() ? "" : ", the list says: ") << said;
                }
            }
        }
    }
    printf("%zu values set to 0 or not given, %zu lowered the utilisation\n", tried, lowered);
    EXPECT_GT(tried, Property_Stride() > 1 ? 50u : 400u);
}

/* Each declared design real stands in its component's block of the
   sample (a row naming a real no block stores would exempt nothing), and
   the block's places resolve to it. */
TEST_F(ZeroSaid, EachDeclaredDesignRealIsAValueOfItsSample)
{
    int count = 0;
    const DesignReal* reals = Design_Reals(&count);
    ASSERT_GT(count, 0);
    std::set<const DesignReal*> found;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        const std::string sample = Sample_Input(icon);
        const size_t end = Block_End(component, sample);
        for (const RealPlace& p : Real_Places(sample))
            if ((size_t)p.offset < end)
                if (const DesignReal* r = Declared_Real(component, sample, p))
                    found.insert(r);
    }
    for (int i = 0; i < count; i++)
        EXPECT_TRUE(found.count(&reals[i])) << "component " << reals[i].component << " " << reals[i].name
                                            << ": no real of its sample's block";
}

namespace {

/* The verdict a file ends in: ok, "nicht ok", refused (by the reader or
   with "Fehler in den Eingabedaten") or "nicht ermittelbar". A U above 1
   and below 1.001 counts as 1. */
enum Verdict { VERDICT_OK, VERDICT_NOT_OK, VERDICT_REFUSED, VERDICT_NOT_DETERMINABLE };

Verdict Verdict_Of(const Outcome& o)
{
    if (o.read != 0)
        return VERDICT_REFUSED;
    if (o.u >= 0.0)
        return o.u < 1.001 ? VERDICT_OK : VERDICT_NOT_OK;
    return o.list.find("Fehler in den Eingabedaten") != std::string::npos ? VERDICT_REFUSED
                                                                          : VERDICT_NOT_DETERMINABLE;
}

const char* Verdict_Text(const Outcome& o)
{
    static const char* const TEXT[] = {"ok", "nicht ok", "abgelehnt", "nicht ermittelbar"};
    return TEXT[Verdict_Of(o)];
}

/* A bound the code reads a real at, and the values just either side of
   it: 0.1 % below and above (0 and 0.000001 at 0). The bounds are those
   of the engineering code's "not given" readings (a throat, a length, a
   distance, a factor): 0, 0.001, 0.01 and 0.1. */
struct BoundPair {
    double bound, below, above;
};
const BoundPair BOUND_PAIRS[] = {
    {0.0, 0.0, 0.000001},
    {0.001, 0.000999, 0.001001},
    {0.01, 0.00999, 0.01001},
    {0.1, 0.0999, 0.1001},
};

/* The list's conditions and input errors as their notes read (at most
   three), for a report: what the other side of a bound says names the
   field. */
std::string Marked_Lines(const char* side, const Outcome& o)
{
    std::string out;
    int n = 0;
    for (const std::string& l : Split_Lines(o.list)) {
        const std::string words = Marked_Line_Words(l);
        if (!words.empty() && n++ < 3)
            out += std::string("\n  ") + side + ": " + words;
    }
    return out;
}

/* A value no sample holds, by which the page's field of a real is found. */
const double PROBE = 4321.125;

/* make check's share of a sample's files: each real of the component
   block is taken in one file of its sample and edition, the seed picking
   which (choices: the files apart from the one with every switch on,
   which takes every real). */
bool Jump_Share(int icon, int edition, size_t choices, size_t file, size_t place, bool all_on)
{
    if (all_on)
        return true;
    unsigned long h = 2166136261ul;
    for (unsigned long x : {(unsigned long)icon, (unsigned long)edition, (unsigned long)place})
        h = (h ^ x) * 16777619ul;
    return choices > 0 && h % choices == file;
}

/* Jumps the property found that are not mended yet, each a fault of its
   own: the field (line and word of the value in the component's block of
   the sample's files) and what is wrong. A jump at any other field fails;
   run whole (ONE_RESULT_ALL=1), a row whose field no longer jumps unsaid
   fails too, so that the table only shrinks. */
struct OpenJump { int icon, line, token; const char* what; };
const std::vector<OpenJump> OPEN_JUMPS = {
#include "open_jumps.inc"
};

const OpenJump* Open_Jump(int icon, int line, int token)
{
    for (const OpenJump& o : OPEN_JUMPS)
        if (o.icon == icon && o.line == line && o.token == token)
            return &o;
    return nullptr;
}

/* Kinds of a block that no fixture computes yet: the file of that switch
   is tried, but its values find no jump. Run whole, a kind that computes
   fails as long as it stands here. */
struct OpenKind { int icon; const char* what; };
const OpenKind OPEN_KINDS[] = {
#include "open_kinds.inc"
};

bool Open_Kind(int icon, const std::string& what)
{
    for (const OpenKind& o : OPEN_KINDS)
        if (o.icon == icon && what == o.what)
            return true;
    return false;
}

/* The notes a page shows under a number field: the field found by the
   variable it shows (the same in every build of the page), its notes the
   red, purple or silver captions in the rows below it that begin at its
   x (or left of it, where a long note is pushed back from the column's
   edge). */
class JumpSaid : public ZeroSaid, public ::testing::WithParamInterface<int> {
protected:
    /* The variables of the number fields that show PROBE on the page
       opened on the text. */
    std::vector<const double*> Fields_Showing_Probe(int component, const std::string& text)
    {
        std::vector<const double*> out;
        Captions(component, text, [](const ViewItem&) { return false; });
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->dvalue &&
                (std::fabs(*it->dvalue - PROBE) < 1e-6 || std::fabs(*it->dvalue * 1000.0 - PROBE) < 1e-6))
                out.push_back(it->dvalue);
        return out;
    }
    /* The notes under the fields of those variables on the page opened on
       the text. */
    std::set<std::string> Notes_Under(int component, const std::string& text, const std::vector<const double*>& fields)
    {
        Captions(component, text, [](const ViewItem&) { return false; });
        return Notes_Below_Fields(view, fields);
    }
};

}

/* A jump at a bound is said: every sample in both editions and each of
   its switched-on files (each switch, choice and small count of its block
   at each value it offers, from a file that computes with it, and all of
   them on), each real of the component block in turn just below and just
   above each bound the code reads. The design is continuous there: where
   the two verdicts differ (ok, "nicht ok", a refusal, "nicht
   ermittelbar"), or U below the bound is lower than above it by more than
   1 %, the list of the file below holds a condition or input-error line
   that names the value as stored, and the page opened on it shows that
   line's note under the field of the value. make check takes each real of
   a sample in one of its files (the seed picks which) and every real of
   the file with every switch on; ONE_RESULT_ALL=1 all of them. The
   sanitizer build takes every n-th of those. One test a sample (icon), so
   that the shards of the program share the samples out. */
TEST_P(JumpSaid, AJumpAtABoundIsSaidInTheListAndUnderItsField)
{
    const bool every = Every_Input();
    const char* only = getenv("ONE_RESULT_ICON");
    const int icon = GetParam();
    const int component = Icon_To_Component(icon);
    if (only && atoi(only) != icon)
        GTEST_SKIP() << "K" << icon << ": not the sample asked for";
    size_t tried = 0, jumps = 0, index = 0, left_open = 0;
    std::set<const OpenJump*> open_reached, open_found;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        const std::string sample = With_Edition(Sample_Input(icon), edition);
        std::vector<SwitchedFile> files = Sample_And_Switched_Files(component, sample);
        const bool has_all_on = files.back().what == "alle ein";
        const size_t choices = files.size() - (has_all_on ? 1 : 0);
        for (size_t k = 0; k < files.size(); k++) {
            const SwitchedFile& file = files[k];
            const size_t end = Block_End(component, file.text);
            ASSERT_GT(end, 0u) << "K" << icon << " " << file.what;
            const bool all_on = has_all_on && k + 1 == files.size();
            /* a jump is found only from a file that computes: a kind
               the sample's other values refuse takes a fixture of its
               own (KIND_FIXTURES); a value the component does not offer
               ("hier nicht vorgesehen") has none */
            const Outcome start = Batch_Of(component, file.text);
            const bool computes =
                start.u >= 0.0 || Marked_Lines("", start).find("nicht vorgesehen") != std::string::npos;
            if (!computes && !Open_Kind(icon, file.what))
                ADD_FAILURE() << "K" << icon << " edition " << edition << ", " << file.what
                              << ": the file does not compute (" << Verdict_Text(start) << "), no fixture of its kind"
                              << Marked_Lines("file", start);
            if (computes && every && Open_Kind(icon, file.what) && start.u >= 0.0)
                ADD_FAILURE() << "K" << icon << " edition " << edition << ", " << file.what
                              << ": the file computes; its row in open_kinds.inc goes";
            size_t place = 0;
            for (const RealPlace& p : Real_Places(file.text)) {
                if ((size_t)p.offset >= end)
                    continue;
                const size_t at = place++;
                if (!every && !Jump_Share(icon, edition, choices, k, at, all_on))
                    continue;
                if (!Property_Takes(index++, icon))
                    continue;
                const OpenJump* open = Open_Jump(icon, p.line, p.token);
                if (open)
                    open_reached.insert(open);
                for (const BoundPair& b : BOUND_PAIRS) {
                    tried++;
                    const std::string low = With_Real(file.text, p.offset, b.below);
                    const Outcome below = Batch_Of(component, low);
                    const Outcome above = Batch_Of(component, With_Real(file.text, p.offset, b.above));
                    const bool verdict = Verdict_Of(below) != Verdict_Of(above);
                    const bool lowered = below.u >= 0.0 && above.u >= 0.0 && below.u < 0.99 * above.u;
                    if (!verdict && !lowered)
                        continue;
                    jumps++;
                    char shown[32];
                    Stored_Value_Text(shown, sizeof shown, b.below);
                    const std::string where =
                        "K" + std::to_string(icon) + " edition " + std::to_string(edition) + ", " + file.what +
                        ", line " + std::to_string(p.line) + " #" + std::to_string(p.token) + " (" +
                        std::to_string(p.value) + ") at " + shown + " / " + std::to_string(b.above) + ": " +
                        Verdict_Text(below) + " U " + std::to_string(below.u) + " / " + Verdict_Text(above) +
                        " U " + std::to_string(above.u);
                    /* the lines that name the value below, as a
                       condition or an input error */
                    std::vector<std::string> said;
                    for (const std::string& l : Split_Lines(below.list)) {
                        const std::string words = Marked_Line_Words(l);
                        if (!words.empty() && !Otherwise_Noted(icon, words) &&
                            words.find(shown) != std::string::npos)
                            said.push_back(words);
                    }
                    const std::vector<const double*> fields =
                        Fields_Showing_Probe(component, With_Real(file.text, p.offset, PROBE));
                    const std::set<std::string> notes = fields.empty() ? All_Page_Notes(component, low)
                                                                       : Notes_Under(component, low, fields);
                    bool noted = false;
                    for (const std::string& words : said)
                        noted = noted || Note_Says(notes, words);
                    if ((said.empty() || !noted) && open) {
                        open_found.insert(open);
                        left_open++;
                    } else if (said.empty())
                        ADD_FAILURE() << where << ": no condition or input error of the list names the value "
                                      << shown << Marked_Lines("below", below) << Marked_Lines("above", above);
                    else if (!noted)
                        ADD_FAILURE() << where << ": the list says \"" << said[0] << "\", the page has no such "
                                      << (fields.empty() ? "note (no field shows the value)"
                                                         : "note under the value's field")
                                      << "; " << Joined(notes);
                }
            }
        }
    }
    if (every)
        for (const OpenJump* o : open_reached)
            if (!open_found.count(o))
                ADD_FAILURE() << "K" << o->icon << " line " << o->line << " #" << o->token << " (" << o->what
                              << "): no longer jumps unsaid; its row in open_jumps.inc goes";
    printf("K%d: %zu values at a bound in switched-on files, %zu jumps, %zu of them at fields still open\n", icon,
           tried, jumps, left_open);
    EXPECT_GT(tried, every ? 100u : 10u);
}

/* The icons of the components, each with its sample. */
static std::vector<int> Component_Icons()
{
    std::vector<int> icons;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++)
        if (Icon_To_Component(icon) != 0)
            icons.push_back(icon);
    return icons;
}

INSTANTIATE_TEST_SUITE_P(EachSample, JumpSaid, ::testing::ValuesIn(Component_Icons()),
                         [](const ::testing::TestParamInfo<int>& info) { return "K" + std::to_string(info.param); });

namespace {

/* Notes of derived values the page does not show yet, each a fault of its
   own (icon, the note's first words); any other lost note fails, and so
   does a row here that no longer loses its note when the property runs
   whole in the plain build. */
struct LostNote {
    int icon;
    const char* words;
};
const std::vector<LostNote> LOST_NOTES = {
};

const LostNote* Lost_Note(int icon, const std::string& note)
{
    for (const LostNote& l : LOST_NOTES)
        if (l.icon == icon && note.compare(0, strlen(l.words), l.words) == 0)
            return &l;
    return nullptr;
}

/* The places of the component's record whose notes stand under no field
   of the page opened on the text (the page built, its notes taken). */
template <class Fixture>
std::map<long, std::string> Notes_Lost(Fixture& page, int component, const std::string& text)
{
    page.Build_Page(component, text);
    long offsets[MAX_INPUT_ERRORS];
    const char* texts[MAX_INPUT_ERRORS];
    const int n = std::min(Error_Notes_Not_Placed(offsets, texts, MAX_INPUT_ERRORS), (int)MAX_INPUT_ERRORS);
    std::map<long, std::string> lost;
    for (int i = 0; i < n; i++)
        lost[offsets[i]] = texts[i];
    return lost;
}

/* The bytes of the component's record as read from the text. */
std::string Record_As_Read(int component, const std::string& text)
{
    static JobRecord job;
    if (Read_Into(&job, component, text) != 0)
        return std::string();
    size_t size = 0;
    const void* at = Component_Record_Bytes(&job, component, &size);
    std::string bytes = at ? std::string((const char*)at, size) : std::string();
    Release_Loads(&job);
    return bytes;
}

}

/* A value the check derives from another (a column's web from its
   profile, a web plate without a size of its own from the web) is shown
   through the field of what it derives from: the component's row of the
   notes shown through (COMPONENT_PAGES) names it. Every sample in both
   editions and each of its switched-on files, each real of the component
   block set to 0 in one of them (the seed of the jump property picks
   which; every real of the file with every switch on): a note the 0 brings
   at a place of the record the file does not change, a derived value,
   stands under a field of the page. A component whose page shows values
   through others without its row fails here. */
class DerivedNoteShown : public ZeroSaid, public ::testing::WithParamInterface<int> {
};

TEST_P(DerivedNoteShown, ANoteOfADerivedValueStandsUnderTheFieldItIsShownThrough)
{
    size_t tried = 0, derived = 0, index = 0;
    std::set<const LostNote*> still_lost;
    const int icon = GetParam();
    const int component = Icon_To_Component(icon);
    for (int edition : {EDITION_2010, EDITION_2025}) {
        const std::string sample = With_Edition(Sample_Input(icon), edition);
        std::vector<SwitchedFile> files = Sample_And_Switched_Files(component, sample);
        const bool has_all_on = files.back().what == "alle ein";
        const size_t choices = files.size() - (has_all_on ? 1 : 0);
        for (size_t k = 0; k < files.size(); k++) {
            const SwitchedFile& file = files[k];
            const size_t end = Block_End(component, file.text);
            const bool all_on = has_all_on && k + 1 == files.size();
            const std::map<long, std::string> lost_before = Notes_Lost(*this, component, file.text);
            const std::string record = Record_As_Read(component, file.text);
            size_t place = 0;
            for (const RealPlace& p : Real_Places(file.text)) {
                if ((size_t)p.offset >= end)
                    continue;
                const size_t at = place++;
                if (!Jump_Share(icon, edition, choices, k, at, all_on) || !Property_Takes(index++, icon))
                    continue;
                tried++;
                const std::string text = With_Real(file.text, p.offset, 0.0);
                const std::string changed = Record_As_Read(component, text);
                for (const auto& lost : Notes_Lost(*this, component, text)) {
                    const long o = lost.first;
                    if (lost_before.count(o) || o < 0 || (size_t)o + sizeof(double) > record.size() ||
                        changed.size() != record.size() ||
                        record.compare((size_t)o, sizeof(double), changed, (size_t)o, sizeof(double)) != 0)
                        continue;
                    derived++;
                    if (const LostNote* l = Lost_Note(icon, lost.second)) {
                        still_lost.insert(l);
                        continue;
                    }
                    ADD_FAILURE() << "K" << icon << " edition " << edition << ", " << file.what << ", line "
                                  << p.line << " #" << p.token << " (" << p.value << ") = 0: the note \""
                                  << lost.second << "\" of the derived value at the record's place " << o
                                  << " stands under no field";
                }
            }
        }
    }
    if (Property_Stride() == 1)
        for (const LostNote& l : LOST_NOTES)
            if (l.icon == icon && !still_lost.count(&l))
                ADD_FAILURE() << "K" << l.icon << " \"" << l.words << "\": no longer lost; its row in LOST_NOTES goes";
    printf("K%d: %zu files with a real at 0, %zu notes of derived values lost, %zu of them still open\n", icon, tried,
           derived, still_lost.size());
    EXPECT_GT(tried, 10u);
}

INSTANTIATE_TEST_SUITE_P(EachSample, DerivedNoteShown, ::testing::ValuesIn(Component_Icons()),
                         [](const ::testing::TestParamInfo<int>& info) { return "K" + std::to_string(info.param); });

/* Every line the list writes as an input error or a missed EC 3 condition
   has its note on the page opened on the same file: every sample in both
   editions, each real value of its component block set in one of them to
   a value far above what a design takes (99999: a bound of the design
   crossed, a term left out; a 0 is the zero property's). */
TEST_F(ZeroSaid, EveryConditionOrErrorOfTheListIsNotedOnThePage)
{
    size_t tried = 0, said = 0;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        size_t index = 0;
        for (int edition : {EDITION_2010, EDITION_2025}) {
            const std::string sample = With_Edition(Sample_Input(icon), edition);
            const size_t end = Block_End(component, sample);
            ASSERT_GT(end, 0u) << "K" << icon;
            /* each place far beyond what a design takes, in one of the editions */
            std::vector<std::string> texts = {sample};
            size_t place = 0;
            for (const RealPlace& p : Real_Places(sample)) {
                if ((size_t)p.offset >= end)
                    continue;
                const size_t k = place++;
                if ((int)(k % 2) == edition)
                    texts.push_back(With_Real(sample, p.offset, 99999.0));
            }
            for (const std::string& text : texts) {
                if (!Property_Takes(index++, icon))
                    continue;
                tried++;
                std::vector<std::string> lines;
                for (const std::string& l : Split_Lines(Batch_Of(component, text).list)) {
                    const std::string words = Marked_Line_Words(l);
                    if (!words.empty() && !Otherwise_Noted(icon, words))
                        lines.push_back(words);
                }
                if (lines.empty())
                    continue;
                said++;
                const std::set<std::string> notes = All_Page_Notes(component, text);
                for (const std::string& words : lines)
                    EXPECT_TRUE(Note_Says(notes, words))
                        << "K" << icon << " edition " << edition << ": the list says \"" << words
                        << "\", the page has no such note; file:\n"
                        << text.substr(0, end) << Joined(notes);
            }
        }
    }
    printf("%zu files, %zu with a condition or an input error in the list\n", tried, said);
    EXPECT_GT(tried, Property_Stride() > 1 ? 100u : 1000u);
    EXPECT_GT(said, Property_Stride() > 1 ? 5u : 25u);
}

/* Readings that leave a term or a check out, each on its sample: the list
   says it with the EC 3 mark (or refuses the input), the verdict carries
   the EC 3 notice, the page notes it under its field, and U is the one of
   the reading worked out by hand. */
TEST_F(ZeroSaid, AReadingThatLeavesATermOutIsSaidAsAConditionOnItsSample)
{
    struct Edit {
        int line, token;
        const char* value;
    };
    struct Case {
        const char* what;
        int icon;
        std::vector<Edit> edits;
        const char* said;           /* the list's line as its note reads, null: none */
        const char* taken;          /* a further line of the list, null: none */
        const char* page;           /* a caption of the page, null: none */
        double u;                   /* -1: input error; NAN: not compared */
        std::vector<Edit> same_u = {};  /* else: U of the sample with these edits */
    };
    /* K12 (2010, gamma_M0 = gamma_M1 = 1): end plate t_fb 10, a_p 7, s_p 40 on
       HE280A (t_fc 13, s_c 24, t_wc 8, d_c 196), sigma_com,Ed 188 of f_y 235,
       250 kN. omega = 1: F = k_wc rho b_eff t_wc f_y / gamma_M1. */
    const double b_eff_c = 10.0 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * (13.0 + 24.000001) + 40.0;
    const double lambda_p = 0.932 * std::sqrt(b_eff_c * 195.999999 * 235.0 / (210000.0 * 8.0 * 8.0));
    const double rho = (lambda_p - 0.2) / (lambda_p * lambda_p);
    const double k_wc = 1.7 - 188.0 / 235.0;
    /* K13 (2010, gamma_M0 = 1): welded beam flange t_fb 10, a_b 7, 300 kN;
       omega = 1: F = b_eff t_wc f_y / gamma_M0 */
    const double b_eff_t = 10.0 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * (13.0 + 24.000001);
    /* K21 (2010): 4 bolts M20 10.9, 2 shear planes in the shank, gamma_M2
       1.25; 600 kN shear and the load table's 320 kN tension:
       F_v/F_v,Rd + F_t/(1.4 F_t,Rd) */
    const double F_v_Rd = 4 * 2 * 0.6 * 1000.0 * 314.159265 / 1.25, F_t_Rd = 4 * 0.9 * 1000.0 * 244.8 / 1.25;
    /* K17 (2010, the sample: S235, gamma_M0 1, W_pl 1112 cm3, h 270, t_f 13,
       A_v 3174, V_Ed 400 kN, 200 kN) with its welds on, b_f 100: the flange
       F_c = W (1 - rho) f_y / gamma_M0 / (h - t_f), rho = (V_Ed / (0.5 V_pl)
       - 1)^2, V_pl = A_v f_y / (sqrt3 gamma_M0); two fillet welds b_f long
       carry it all, f_vw,d = f_u / (sqrt3 beta_w gamma_M2) = 360 / (sqrt3 0.8
       1.25) */
    const double V_pl_17 = 3174.0 * 235.0 / std::sqrt(3.0);
    const double rho_17 = std::pow(400.0e3 / (0.5 * V_pl_17) - 1.0, 2.0);
    const double F_c_17 = 1112000.0 * (1.0 - rho_17) * 235.0 / 1.0 / (270.0 - 13.0);
    /* the same with the user's gamma_M0 (V_Ed 400 kN against 0.5 V_pl) */
    const auto F_c_17_with = [](double gamma_M0) {
        const double V_pl = 3174.0 * 235.0 / (std::sqrt(3.0) * gamma_M0);
        const double rho = 400.0e3 > 0.5 * V_pl ? std::pow(400.0e3 / (0.5 * V_pl) - 1.0, 2.0) : 0.0;
        return 1112000.0 * (1.0 - rho) * 235.0 / gamma_M0 / (270.0 - 13.0);
    };
    const double f_vw_S235 = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    /* K11 (2010, the sample: d_c 196, t_wc 8, A_vc 3174.44, S235, gamma_M0 1)
       with one web plate t_s 8 as wide as d_c, its welds counted, 570 kN:
       V = 0.9 f_y (A_vc + b_s t_s) / (sqrt3 gamma_M0); the welds bound the
       plate's share b_s t_s / A V to F_w = a_s b_s f_vw,d, so that V becomes
       0.9 f_y A_vc / (sqrt3 gamma_M0) + F_w */
    const double b_s_11 = 195.999999, A_vc_11 = 3174.442707;
    const double V_11 = 0.9 * 235.0 * (A_vc_11 + b_s_11 * 8.0) / std::sqrt(3.0);
    const double V_welds_11 = 0.9 * 235.0 * A_vc_11 / std::sqrt(3.0) + 4.0 * b_s_11 * f_vw_S235;
    const std::vector<Edit> plate_11 = {{5, 2, "1"}, {17, 1, "8.000000"}, {17, 2, "195.999999"}, {44, 1, "1"}, {52, 1, "570000.000000"}};
    const auto with = [](std::vector<Edit> a, std::vector<Edit> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case CASES[] = {
        /* a weld check switched on with its throat not given: left out, said */
        {"K17 welds on, a_f 0", 17, {{21, 1, "1"}, {21, 2, "0.000000"}, {21, 4, "100.000000"}},
         "af = 0.0 mm: Schweißnähte nicht nachgewiesen", nullptr, nullptr, 200.0e3 / F_c_17},
        {"K17 welds on, a_f 0.1", 17, {{21, 1, "1"}, {21, 2, "0.100000"}, {21, 4, "100.000000"}},
         "af = 0.1 mm: Schweißnähte nicht nachgewiesen", nullptr, nullptr, 200.0e3 / F_c_17},
        {"K17 welds on, a_f 4", 17, {{21, 1, "1"}, {21, 2, "4.000000"}, {21, 4, "100.000000"}}, nullptr, nullptr,
         nullptr, 200.0e3 / (2.0 * 100.0 * 4.0 * f_vw_S235)},
        /* a partial factor below 1 lifts the resistance above its
           characteristic value: computed with, said as a condition; the
           jump across 1 */
        {"K17 gamma_M0 0.05", 17, {{5, 2, "0.050000"}},
         "Teilsicherheitsbeiwert \xC0M0 = 0.05 < 1.00: Bemessungswert über dem charakteristischen Wert", nullptr,
         nullptr, 200.0e3 / F_c_17_with(0.05)},
        {"K17 gamma_M0 0.999", 17, {{5, 2, "0.999000"}},
         "Teilsicherheitsbeiwert \xC0M0 = 0.999 < 1.00: Bemessungswert über dem charakteristischen Wert", nullptr,
         nullptr, 200.0e3 / F_c_17_with(0.999)},
        {"K17 gamma_M0 1.001", 17, {{5, 2, "1.001000"}}, nullptr, nullptr, nullptr, 200.0e3 / F_c_17_with(1.001)},
        /* the sample's haunch, its welds on: without a throat U is the
           sample's; with a_f 3.2 (3 is below the annex's least throat,
           sqrt(13) - 0.5) the two welds b_f,v - t_w,v/2 - s_v = 280 - 4 - 24
           long carry the haunch flange's force */
        {"K24 welds on, a_f 0.1", 24, {{30, 1, "1"}, {30, 2, "0.100000"}},
         "af = 0.1 mm: Schweißnähte zwischen Voute und Stütze nicht nachgewiesen", nullptr, nullptr, NAN,
         {{30, 1, "0"}}},
        {"K24 welds on, a_f 3.2", 24, {{30, 1, "1"}, {30, 2, "3.200000"}}, nullptr, nullptr, nullptr,
         500.0e3 / (2.0 * (280.0 - 8.0 / 2.0 - 24.0) * 3.2 * f_vw_S235)},
        {"K11 plate welds counted, a_s 0", 11, with(plate_11, {{5, 4, "0.000000"}}),
         "as = 0.0 mm: Schweißnähte der Stegbleche nicht nachgewiesen", nullptr, nullptr, 570.0e3 / V_11},
        {"K11 plate welds counted, a_s 4", 11, with(plate_11, {{5, 4, "4.000000"}}), nullptr, nullptr, nullptr,
         570.0e3 / V_welds_11},
        {"K12 beta 2.5", 12, {{4, 8, "2.500000"}}, "\xBB = 2.50 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
         "Der lastabhängige Abminderungsbeiwert \xD0 (Tab. 6.3) wird nicht berücksichtigt", nullptr,
         250.0e3 / (k_wc * rho * b_eff_c * 8.0 * 235.0 / 1.0)},
        {"K13 beta 2.5", 13, {{4, 5, "2.500000"}}, "\xBB = 2.50 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
         nullptr, nullptr, 300.0e3 / (b_eff_t * 8.0 * 235.0 / 1.0)},
        {"K13 beta -1", 13, {{4, 5, "-1.000000"}}, "\xBB = -1.00 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
         nullptr, nullptr, 300.0e3 / (b_eff_t * 8.0 * 235.0 / 1.0)},
        /* just beyond the table: the value shows the digit that puts it
           outside, not 2.00 or 0.00 */
        {"K12 beta 2.001", 12, {{4, 8, "2.001000"}}, "\xBB = 2.001 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
         "Der lastabhängige Abminderungsbeiwert \xD0 (Tab. 6.3) wird nicht berücksichtigt", nullptr,
         250.0e3 / (k_wc * rho * b_eff_c * 8.0 * 235.0 / 1.0)},
        {"K13 beta -0.001", 13, {{4, 5, "-0.001000"}}, "\xBB = -0.001 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
         nullptr, nullptr, 300.0e3 / (b_eff_t * 8.0 * 235.0 / 1.0)},
        /* the beam by its values, b_fb 100 under the 280 mm plate, e2 70:
           delta e2 = 70 - (280 - 100)/2 = -20 mm; computed on as with the
           flange as wide as the plate */
        {"K15 bolts beside the beam flange", 15, {{25, 1, "0"}, {20, 6, "100.000000"}},
         "Die Gültigkeit des Verfahrens ist nicht gewährleistet", "e\xCE\\2\xCEr = -20.0 mm < 0.", nullptr, NAN,
         {{25, 1, "0"}, {20, 6, "280.000000"}}},
        {"K25 layer 12 mm", 25, {{7, 1, "12.000000"}},
         "Schichtdicke te = 12.0 mm hier nicht vorgesehen (Zulassung: 5, 10, 15 oder 20 mm)", nullptr, nullptr, NAN},
        {"K25 layer 1 mm", 25, {{7, 1, "1.000000"}},
         "Schichtdicke te = 1.0 mm hier nicht vorgesehen (Zulassung: 5, 10, 15 oder 20 mm)", nullptr, nullptr, NAN},
        /* the plate from -(z_se + u_e) = -170 to l_e - z_se + u_e = 170 mm */
        {"K25 row far below the plate", 25, {{5, 2, "99999.000000"}},
         "Schraubenreihe 1 außerhalb des Stirnblechs: zr,1 = 99999.0 mm, zulässig -170.0 bis 170.0 mm", nullptr,
         nullptr, -1.0},
        {"K25 row above the plate", 25, {{5, 2, "-1000.000000"}},
         "Schraubenreihe 1 außerhalb des Stirnblechs: zr,1 = -1000.0 mm, zulässig -170.0 bis 170.0 mm", nullptr,
         nullptr, -1.0},
        {"K25 row just above the plate", 25, {{5, 2, "-200.000000"}},
         "Schraubenreihe 1 außerhalb des Stirnblechs: zr,1 = -200.0 mm, zulässig -170.0 bis 170.0 mm", nullptr,
         nullptr, -1.0},
        {"K25 row a hundredth below the plate", 25, {{5, 2, "170.010000"}},
         "Schraubenreihe 1 außerhalb des Stirnblechs: zr,1 = 170.01 mm, zulässig -170.0 bis 170.0 mm", nullptr,
         nullptr, -1.0},
        /* a bolt in a slot along the force bears nothing: the joint carries
           only as a slip-resistant one, which this component does not
           check; named as entered (2010 computes a long slot as a short
           one) */
        {"K22 short slot along the force", 22, {{7, 4, "3"}},
         "Schrauben: Lochart = 3 (Langloch in Kraftrichtung) ohne Lochleibung, nur gleitfest; zulässig: 0, 1, 2, 4",
         nullptr, nullptr, -1.0},
        {"K22 long slot along the force, 2010", 22, {{2, 1, "0"}, {7, 4, "5"}, {19, 8, "0"}},   /* no block tearing */
         "Schrauben: Lochart = 5 (Langloch in Kraftrichtung) ohne Lochleibung, nur gleitfest; zulässig: 0, 1, 2, 4",
         nullptr, nullptr, -1.0},
        /* bearing type with shear and tension, 80 kN per bolt kept from a
           slip-resistant connection, 4 x 80 kN in the load table */
        {"K21 kept tension per bolt", 21, {{13, 3, "1"}, {13, 6, "80000.000000"}, {20, 2, "320000.000000"}}, nullptr,
         "Zugkraft je Schraube F\xCE\\t,Ed\xCEr = 80.0 kN nicht angesetzt (nur bei gleitfester Verbindung)",
         "max Ft,Ed = 80.0 kN nicht angesetzt (nur gleitfest)", 600.0e3 / F_v_Rd + 320.0e3 / (1.4 * F_t_Rd)},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        const int component = Icon_To_Component(c.icon);
        std::string text = Sample_Input(c.icon);
        for (const Edit& e : c.edits)
            text = With_Value(text, e.line, e.token, e.value);
        const Outcome out = Batch_Of(component, text);
        std::vector<std::string> said;
        for (const std::string& l : Split_Lines(out.list)) {
            const std::string words = Marked_Line_Words(l);
            if (!words.empty() && !Otherwise_Noted(c.icon, words))
                said.push_back(words);
        }
        if (c.said) {
            EXPECT_EQ(said.size(), 1u) << out.list;
            EXPECT_EQ(said.empty() ? "" : said[0], c.said);
        } else {
            EXPECT_TRUE(said.empty()) << said[0];
        }
        const bool condition = c.said && !(c.u < 0.0);
        EXPECT_EQ(out.list.find("Bedingung nach EC 3-1-8 sollte eingehalten werden") != std::string::npos, condition);
        if (c.taken) {
            EXPECT_NE(out.list.find(c.taken), std::string::npos) << out.list;
        }
        if (c.u < 0.0) {
            EXPECT_LT(out.u, 0.0);
        } else if (!std::isnan(c.u)) {
            EXPECT_NEAR(out.u, c.u, 0.0005) << out.list;
        } else if (!c.same_u.empty()) {
            std::string same = Sample_Input(c.icon);
            for (const Edit& e : c.same_u)
                same = With_Value(same, e.line, e.token, e.value);
            const Outcome without = Batch_Of(component, same);
            EXPECT_GT(without.u, 0.0);
            EXPECT_DOUBLE_EQ(out.u, without.u);
            EXPECT_EQ(without.list.find("Verfahrens ist nicht"), std::string::npos);
        }
        const std::set<std::string> page = All_Page_Notes(component, text, c.page != nullptr);
        if (c.said) {
            EXPECT_TRUE(Note_Says(page, c.said)) << Joined(page);
        }
        if (c.page) {
            EXPECT_TRUE(page.count(c.page)) << Joined(page);
        }
    }
}

}  // namespace
}  // namespace one_result_zero_said_test

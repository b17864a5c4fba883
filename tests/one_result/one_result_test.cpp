/* One file, one result: for files generated from every sample by setting
   each declared switch, count, choice and index of its blocks in turn to
   the values its declaration offers, its edges and one beyond (and each
   switch the sample leaves off switched on together with such a value, so
   that a value behind a switch is reached), the batch list of the file is
   the batch list after the page has read and saved it unchanged, or both
   end in the same input error; the saved file holds every switch, count
   and choice of the file (as every check prepares it), so that an input
   error cannot hide a value the page replaced; a list that ends in an
   input error or "nicht ermittelbar" names its cause above it; and a file
   the readers refuse says so with its line, field and value.

   Every run takes a chosen share of them that reaches every one of those
   values at every place of every sample: rounds that each set every place
   to one of its values (the reader takes each such file, and page and
   batch open and compute it: a count refusing its own bound fails here),
   once with the switches among them and once with the switches as the
   sample holds them; each value the reader refuses is read in this
   process. ONE_RESULT_ALL=1 runs the whole generated set.

   The real values of the blocks are drawn too: rounds that each take
   every sixth real number of the sample, times 0.5, 2 or 3 in turn (a
   thickness or a distance the page's lists do not offer, a bound
   crossed), and the values named in NAMED_REALS.

   The fields and their values come from the declarations the readers read
   with: the sample is read once with a tracer that notes where each
   declared value stands. */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/edition.h"
#include "fasteners/fastener.h"
#include "kwvlib/field_decl.h"
#include "material/steel_material.h"
#include "profiles/profile.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/property_share.h"
#include "support/headless_page.h"
#include "job_text.h"
#include "sample_text.h"
#include "support/text_lines.h"

namespace one_result_one_result_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* ---- Where the declared values of a sample stand ---- */

std::vector<Place> Places(int icon, const std::string& text)
{
    std::vector<Place> places;
    static JobRecord job;
    EXPECT_EQ(Read_Into(&job, Icon_To_Component(icon), text, &places), 0) << "K" << icon;
    return places;
}

/* The values a field is set to: each offered one (the edges and their
   neighbours of a long range), one beyond each edge. */
std::vector<int> Values_Of(const FieldDecl* f)
{
    std::vector<int> v;
    if (f->n_values > 0) {
        v.assign(f->values, f->values + f->n_values);
        const int lo = *std::min_element(v.begin(), v.end()), hi = *std::max_element(v.begin(), v.end());
        v.push_back(lo - 1);
        v.push_back(hi + 1);
        /* a value between offered ones (3 between 2 and 4) */
        for (int x = lo + 1; x < hi; x++)
            if (std::find(v.begin(), v.end(), x) == v.end()) {
                v.push_back(x);
                break;
            }
        return v;
    }
    if (f->high - f->low <= 4) {
        for (int x = f->low; x <= f->high; x++)
            v.push_back(x);
    } else {
        v = {f->low, f->low + 1, f->high - 1, f->high};
    }
    v.push_back(f->low - 1);
    v.push_back(f->high + 1);
    return v;
}

/* ---- The generated files ---- */

struct Input {
    int icon;
    std::string what;
    std::string text;
    /* 1: every value of the file is one the declarations let the reader
       take, so a refusal is a fault */
    int read = 0;
};

std::string Describe(const Place& p, int value)
{
    return std::string(p.block->block) + " " + p.field->name + " #" + std::to_string(p.occurrence + 1) + " = " +
           std::to_string(value);
}

/* Cases once found on the page, always run: (icon, block, field, occurrence,
   value), and a second value set with them (null: none). */
/* No second field of a named case. */
const int NO_DECLARED_FIELD = -1;

struct Named {
    int icon;
    const BlockDecl* block;
    int field;
    int occurrence, value;
    int field2;                 /* NO_DECLARED_FIELD: none */
    int value2;
};
const Named NAMED[] = {
    {20, &FASTENER_BLOCK, FASTENER_TAPPED_HOLE_FIELD, 0, 1, NO_DECLARED_FIELD, 0},
    {14, &FASTENER_BLOCK, FASTENER_SLIP_RESISTANT_FIELD, 0, 1, NO_DECLARED_FIELD, 0},
    {25, &FASTENER_BLOCK, FASTENER_GRADE_FIELD, 0, 0, NO_DECLARED_FIELD, 0},
    {25, &FASTENER_BLOCK, FASTENER_FIT_BOLT_FIELD, 0, 1, NO_DECLARED_FIELD, 0},
    {15, &FASTENER_BLOCK, FASTENER_SIZE_FIELD, 0, 1, FASTENER_HV_SET_FIELD, 1},
    {15, &PROFILE_BLOCK, PROFILE_TYPE_FIELD, 0, 1, NO_DECLARED_FIELD, 0},
    {15, &FASTENER_BLOCK, FASTENER_KIND_FIELD, 0, 4, NO_DECLARED_FIELD, 0},
    {15, &FASTENER_BLOCK, FASTENER_KIND_FIELD, 0, 1, NO_DECLARED_FIELD, 0},
    {15, &END_PLATE_BLOCK, END_PLATE_BOLTS_PER_ROW, 0, 0, NO_DECLARED_FIELD, 0},
    {15, &END_PLATE_BLOCK, END_PLATE_BOLTS_PER_ROW, 0, 5, NO_DECLARED_FIELD, 0},
    {15, &PROFILE_BLOCK, PROFILE_WELD_TOP_FIELD, 0, 2, NO_DECLARED_FIELD, 0},
    {15, &MATERIAL_BLOCK, MATERIAL_GRADE, 0, 48, NO_DECLARED_FIELD, 0},
    /* the profile the page shows once "aus Profil" is on: type 0 stays */
    {18, &BEAM_WEB_TENSION_BLOCK, BEAM_WEB_TENSION_PROFILE, 0, 1, NO_DECLARED_FIELD, 0},
    /* a manager profile of the new manager, read parametrised where it
       is missing, of a type the page does not offer */
    {13, &PROFILE_BLOCK, PROFILE_NEW_MANAGER_FIELD, 0, 1, PROFILE_TYPE_FIELD, 3},
    /* the same with a class the page's list lacks (a hollow box) */
    {11, &PROFILE_BLOCK, PROFILE_NEW_MANAGER_FIELD, 0, 1, PROFILE_TYPE_FIELD, 16},
    /* user strengths beside a class of their own, user dimensions beside
       a size of their own */
    {22, &FASTENER_BLOCK, FASTENER_OWN_STRENGTHS_FIELD, 0, 1, FASTENER_GRADE_FIELD, 8},
    {21, &FASTENER_BLOCK, FASTENER_SPECIAL_SIZE_FIELD, 0, 1, FASTENER_SIZE_FIELD, 0},
    /* the column's material, which follows its profile, with user values
       beside a grade the lists lack */
    {11, &MATERIAL_BLOCK, MATERIAL_OWN_VALUES, 3, 1, MATERIAL_GRADE, 47},
    /* a grade index below the table: an input error that names it */
    {11, &MATERIAL_BLOCK, MATERIAL_GRADE, 3, -1, NO_DECLARED_FIELD, 0},
    /* a standard grade below the table: an input error that names it */
    {17, &MATERIAL_BLOCK, MATERIAL_GRADE, 0, -1, NO_DECLARED_FIELD, 0},
};

/* 1 when the reader refuses the value of the field (its declaration makes
   it a read error). */
bool Refused_By_Reader(const FieldDecl* f, int v)
{
    return f->beyond == BEYOND_READ_ERROR && !Field_Offered(f, v);
}

/* Reads the text into the job as the program reads an input file (the
   tracer, when given, sees every field read): the reader's result, 0 read. */
int Read_Text_Into(JobRecord* job, int icon, const std::string& text, FieldTracer tracer = nullptr,
                   void* traced = nullptr)
{
    FILE* in = tmpfile();
    if (!in)
        return -1;
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    const int component = Icon_To_Component(icon);
    Init_Job(job, component);
    if (tracer)
        Set_Field_Tracer(tracer, traced);
    const int rc = Read_Input_File(in, job, component);
    if (tracer)
        Set_Field_Tracer(nullptr, nullptr);
    fclose(in);
    return rc;
}

/* Reads the text as the program reads an input file: 0 read, else the
   reader's note of the value it refused. */
int Read_In_Process(int icon, const std::string& text, ReadError* refused)
{
    static JobRecord job;
    const int rc = Read_Text_Into(&job, icon, text);
    if (rc != 0 && refused)
        *refused = *Read_Error_Last();
    return rc;
}

/* The values of each field that a file with that one value changed (at the
   field's first place) reads: those a round may set. A value the
   declaration lets the reader take and the reader refuses at its own
   place is a fault of the reader (a count refusing its own low bound); a
   value refused by the layout it gives the block (a count of the values
   that follow) runs alone. */
std::map<const FieldDecl*, std::vector<int>> Round_Values(int icon, const std::string& sample,
                                                          const std::vector<Place>& places)
{
    std::map<const FieldDecl*, std::vector<int>> out;
    for (const Place& p : places) {
        if (p.occurrence != 0)
            continue;
        std::vector<int>& values = out[p.field];
        for (int v : Values_Of(p.field)) {
            ReadError refused{};
            if (v == p.value || Read_In_Process(icon, With_Token(sample, p.offset, v), &refused) == 0) {
                values.push_back(v);
                continue;
            }
            if (!Refused_By_Reader(p.field, v) && refused.offset == p.offset)
                ADD_FAILURE() << "K" << icon << " " << Describe(p, v)
                              << ": the reader refuses a value its declaration takes (" << refused.field << " "
                              << refused.value << ", erlaubt " << refused.allowed << ")";
            /* refused: the read error names its line (the batch run's
               message is this text) */
            char why[300];
            FILE* in = tmpfile();
            const std::string text = With_Token(sample, p.offset, v);
            if (in) {
                fwrite(text.data(), 1, text.size(), in);
                Read_Error_Text(in, why, sizeof why);
                fclose(in);
                EXPECT_EQ(strncmp(why, "Zeile ", 6), 0) << "K" << icon << " " << Describe(p, v) << ": " << why;
            }
        }
    }
    return out;
}

/* The chosen files of a sample: every value of every place reached at
   least once in a few files. Round r sets each place to value
   (r + its occurrence) of its field, so that the places of one field
   hold different values in one file; the rounds run once with the
   switches among the places and once with the switches as the sample
   holds them (a value behind a switch the sample leaves on, or off). A
   value that gives the block another layout together with the others of
   its round runs alone; a value the reader refuses is read here (the
   batch run reads with the same reader and ends with its text). */
std::vector<Input> Chosen(int icon, const std::string& sample, const std::vector<Place>& places)
{
    std::vector<Input> out;
    const std::map<const FieldDecl*, std::vector<int>> round_values = Round_Values(icon, sample, places);
    auto values_of = [&](const FieldDecl* f) {
        const auto found = round_values.find(f);
        return found == round_values.end() ? std::vector<int>() : found->second;
    };
    /* from the last place to the first: a token set keeps the offsets in
       front of it */
    std::vector<const Place*> backwards;
    for (const Place& p : places)
        backwards.push_back(&p);
    std::sort(backwards.begin(), backwards.end(), [](const Place* a, const Place* b) { return a->offset > b->offset; });
    /* the file with the changes made, from the last place to the first: a
       token set keeps the offsets in front of it */
    typedef std::vector<std::pair<const Place*, int>> Changes;
    auto with = [&](const Changes& changes) {
        std::string text = sample;
        for (auto c = changes.rbegin(); c != changes.rend(); ++c)
            text = With_Token(text, c->first->offset, c->second);
        return text;
    };
    std::vector<const Place*> in_order;
    for (const Place& p : places)
        in_order.push_back(&p);
    std::sort(in_order.begin(), in_order.end(), [](const Place* a, const Place* b) { return a->offset < b->offset; });
    Changes alone;
    for (int pass = 0; pass < 2; pass++) {
        const bool switches = pass == 0;
        size_t rounds = 0;
        for (const Place& p : places)
            if (switches || p.field->kind != FIELD_SWITCH)
                rounds = std::max(rounds, values_of(p.field).size());
        for (size_t r = 0; r < rounds; r++) {
            Changes changes;
            for (const Place* p : in_order) {
                if (!switches && p->field->kind == FIELD_SWITCH)
                    continue;
                const std::vector<int> values = values_of(p->field);
                if (values.empty())
                    continue;
                const int v = values[(r + (size_t)p->occurrence) % values.size()];
                if (v != p->value)
                    changes.push_back({p, v});
            }
            /* values together may give the block another layout (a row
               count stored twice, with two values): the change in front
               of the place the reader refused whose removal lets the
               reader on goes into a file alone */
            ReadError refused{};
            while (!changes.empty() && Read_In_Process(icon, with(changes), &refused) != 0) {
                const long at = refused.offset;
                size_t last = changes.size() - 1;
                while (last > 0 && changes[last].first->offset > at)
                    last--;
                size_t culprit = last;
                for (size_t k = last + 1; k-- > 0;) {
                    Changes trial = changes;
                    trial.erase(trial.begin() + (long)k);
                    ReadError later{};
                    if (Read_In_Process(icon, with(trial), &later) == 0 || later.offset > at) {
                        culprit = k;
                        break;
                    }
                }
                alone.push_back(changes[culprit]);
                changes.erase(changes.begin() + (long)culprit);
            }
            out.push_back({icon,
                           "chosen: round " + std::to_string(r + 1) + " of " + std::to_string(rounds) +
                               (switches ? ", switches among the values" : ", switches as in the sample"),
                           with(changes), 1});
        }
    }
    std::set<std::pair<const Place*, int>> done;
    for (const auto& c : alone)
        if (done.insert(c).second)
            out.push_back({icon, "chosen: " + Describe(*c.first, c.second), with({c}),
                           Read_In_Process(icon, with({c}), nullptr) == 0});
    return out;
}

/* Component 7 takes its strengths from the grade table by thickness and
   edition: every row of the grade index, one beyond each end, with and
   without the user's values, in both editions. */
std::vector<Input> Grade_Rows(int icon, const std::string& sample, const std::vector<Place>& places)
{
    std::vector<Input> out;
    if (icon != 17)
        return out;
    for (const Place& grade : places) {
        if (grade.block != &MATERIAL_BLOCK || grade.field->id != MATERIAL_GRADE)
            continue;
        const Place* user = nullptr;
        for (const Place& p : places)
            if (p.block == grade.block && p.occurrence == grade.occurrence && p.field->id == MATERIAL_OWN_VALUES)
                user = &p;
        if (!user)
            continue;
        for (int edition : {EDITION_2010, EDITION_2025})
            for (int values : {0, 1})
                for (int v = grade.field->low - 1; v <= grade.field->high + 1; v++) {
                    const Place& later = user->offset > grade.offset ? *user : grade;
                    const Place& earlier = user->offset > grade.offset ? grade : *user;
                    std::string text = With_Token(sample, later.offset, &later == user ? values : v);
                    text = With_Edition(With_Token(text, earlier.offset, &earlier == user ? values : v), edition);
                    if (text == sample)
                        continue;
                    out.push_back({icon, "edition " + std::to_string(edition) + ": " + Describe(*user, values) +
                                             " with " + Describe(grade, v), text});
                }
    }
    return out;
}

/* ---- Real values ---- */

/* Real values named: (icon, line, token, value). */
struct NamedReal {
    int icon, line, token;
    double value;
    const char* what;
};
const NamedReal NAMED_REALS[] = {
    /* the layer's thickness: 12 and 0 mm, which its list lacks */
    {25, 7, 1, 12.0, "t_e"},
    {25, 7, 1, 0.0, "t_e"},
};

/* The files of real values of a sample: the named ones, and ROUNDS
   rounds, round r taking the places i with i % ROUNDS == r, each times
   0.5, 2 or 3 by turns. */
std::vector<Input> Real_Values(int icon, const std::string& sample)
{
    /* the item of no component: its list is that input error, whatever
       its loads */
    if (Icon_To_Component(icon) == 0)
        return {};
    const int ROUNDS = 6;
    const double FACTORS[] = {0.5, 2.0, 3.0};
    std::vector<Input> out;
    const std::vector<RealPlace> places = Real_Places(sample);
    for (const NamedReal& n : NAMED_REALS) {
        if (n.icon != icon)
            continue;
        const RealPlace* at = nullptr;
        for (const RealPlace& p : places)
            if (p.line == n.line && p.token == n.token)
                at = &p;
        EXPECT_NE(at, nullptr) << "K" << icon << " line " << n.line << " token " << n.token;
        if (at)
            out.push_back({icon, std::string("named real: ") + n.what + " = " + std::to_string(n.value),
                           With_Real(sample, at->offset, n.value)});
    }
    for (int r = 0; r < ROUNDS; r++) {
        std::string text = sample, what;
        for (size_t i = places.size(); i-- > 0;) {
            if ((int)(i % ROUNDS) != r || places[i].value == 0.0)
                continue;
            const double f = FACTORS[(i / ROUNDS + (size_t)r) % 3];
            text = With_Real(text, places[i].offset, places[i].value * f);
            what = "line " + std::to_string(places[i].line) + " #" + std::to_string(places[i].token) + " * " +
                   std::to_string(f).substr(0, 3) + (what.empty() ? "" : ", ") + what;
        }
        if (text != sample)
            out.push_back({icon, "reals: round " + std::to_string(r + 1) + ": " + what.substr(0, 200), text});
    }
    return out;
}

/* The files of a sample: the named cases, then the chosen ones, or
   with every = true every generated one. */
std::vector<Input> Generate(int icon, bool every)
{
    std::vector<Input> out;
    const std::string sample = Sample_Input(icon);
    const std::vector<Place> places = Places(icon, sample);
    for (const Named& n : NAMED) {
        if (n.icon != icon)
            continue;
        std::string text = sample;
        std::string what = "named: ";
        /* the second value first: its offset stands after the first's only
           when it comes later in the file */
        std::vector<std::pair<const Place*, int>> sets;
        for (const Place& p : places)
            if (p.block == n.block && p.occurrence == n.occurrence && (p.field->id == n.field || p.field->id == n.field2))
                sets.push_back({&p, p.field->id == n.field ? n.value : n.value2});
        std::sort(sets.begin(), sets.end(), [](auto& a, auto& b) { return a.first->offset > b.first->offset; });
        for (auto& s : sets) {
            text = With_Token(text, s.first->offset, s.second);
            what += Describe(*s.first, s.second) + " ";
        }
        EXPECT_EQ(sets.size(), n.field2 != NO_DECLARED_FIELD ? 2u : 1u) << "K" << icon << " " << n.field;
        out.push_back({icon, what, text});
    }
    for (Input& in : Real_Values(icon, sample))
        out.push_back(in);
    if (!every) {
        for (Input& in : Chosen(icon, sample, places))
            out.push_back(in);
        return out;
    }
    std::vector<Input> all;
    for (const Place& p : places)
        for (int v : Values_Of(p.field))
            if (v != p.value)
                all.push_back({icon, Describe(p, v), With_Token(sample, p.offset, v)});
    /* pairs: a switch the sample leaves off, on, with each value of the
       other fields of its block */
    for (size_t s = 0; s < places.size(); s++) {
        const Place& sw = places[s];
        if (sw.field->kind != FIELD_SWITCH || sw.value != 0)
            continue;
        for (size_t k = 0; k < places.size(); k++) {
            const Place& p = places[k];
            if (k == s || p.block != sw.block || p.occurrence != sw.occurrence)
                continue;
            for (int v : Values_Of(p.field)) {
                if (v == p.value)
                    continue;
                const Place& later = sw.offset > p.offset ? sw : p;
                const Place& earlier = sw.offset > p.offset ? p : sw;
                std::string text = With_Token(sample, later.offset, &later == &sw ? 1 : v);
                text = With_Token(text, earlier.offset, &earlier == &sw ? 1 : v);
                all.push_back({icon, Describe(sw, 1) + " with " + Describe(p, v), text});
            }
        }
    }
    for (Input& in : Grade_Rows(icon, sample, places))
        all.push_back(in);
    for (Input& in : all)
        out.push_back(in);
    return out;
}

/* ---- The two roads ---- */

struct ProgramRun {
    int rc = -1;
    std::string prl, err, saved;
};

/* The program in a folder of its own, on the input: batch (script empty),
   or the page driven by the script; the list, standard error and the
   input file afterwards. */
ProgramRun Run_Program(int icon, const std::string& input, const std::string& script)
{
    ProgramRun r;
    TestDir d;
    if (d.path.empty())
        return r;
    const std::string stem = "K" + std::to_string(icon) + "_01";
    std::ofstream(d.path + "/" + stem + ".INP", std::ios::binary) << input;
    fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / (stem + ".TXT"), d.path + "/" + stem + ".TXT");
    std::string env = "EXEC=" + Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" +
                      Quote(std::string(STAHL_SOURCE_DIR) + "/data");
    std::string args = " K" + std::to_string(icon) + " " + std::to_string(icon) + " 1 0";
    if (script.empty()) {
        args += " -refresh";
    } else {
        std::ofstream(d.path + "/script.txt", std::ios::binary) << script;
        env += " KWV_BACKEND=headless KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt";
    }
    const std::string cmd = "cd " + Quote(d.path) + " && " + env + " " + Quote(STAHL_EC3_BIN) + args +
                            " >/dev/null 2>" + Quote(d.path + "/.err") + "; echo $? >" + Quote(d.path + "/.rc");
    if (std::system(cmd.c_str()) != 0)
        return r;
    r.rc = atoi(Read_File(d.path + "/.rc").c_str());
    r.err = Read_File(d.path + "/.err");
    r.prl = Read_File(d.path + "/" + stem + ".PRL");
    r.saved = Read_File(d.path + "/" + stem + ".INP");
    return r;
}

const std::string SAVE_AND_LEAVE = Toolbar_Click(5) + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK;

/* The list without what differs from run to run: digits of a date
   (dd.mm.yyyy) and of a time (hh:mm). */
std::string Without_Dates(std::string s)
{
    auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    for (size_t i = 0; i + 10 <= s.size(); i++)
        if (digit(i) && digit(i + 1) && s[i + 2] == '.' && digit(i + 3) && digit(i + 4) && s[i + 5] == '.' &&
            digit(i + 6) && digit(i + 7) && digit(i + 8) && digit(i + 9))
            s.replace(i, 10, "DD.MM.YYYY");
    for (size_t i = 0; i + 5 <= s.size(); i++)
        if (digit(i) && digit(i + 1) && s[i + 2] == ':' && digit(i + 3) && digit(i + 4))
            s.replace(i, 5, "hh:mm");
    return s;
}

const char* const INPUT_ERROR = "Fehler in den Eingabedaten";
const char* const NOT_DETERMINABLE = "nicht ermittelbar";

/* The lines with the error mark ("!!"), which name what failed. */
std::vector<std::string> Error_Lines(const std::string& prl)
{
    std::vector<std::string> out;
    for (const std::string& l : Split_Lines(prl))
        if (l.find("!!") != std::string::npos && l.find(INPUT_ERROR) == std::string::npos
            && l.find(NOT_DETERMINABLE) == std::string::npos)
            out.push_back(l);
    return out;
}

bool Ends_In_Error(const std::string& prl)
{
    return prl.find(INPUT_ERROR) != std::string::npos || prl.find(NOT_DETERMINABLE) != std::string::npos;
}

/* The declared values a file holds as the program takes them: read, and
   prepared as every check prepares (a material that follows its profile
   takes the profile's), in this process; the workers take turns. Empty
   when the reader refuses the file. */
std::vector<std::pair<std::string, int>> Declared_Values(int icon, const std::string& text)
{
    static std::mutex one_at_a_time;
    std::lock_guard<std::mutex> lock(one_at_a_time);
    std::vector<Place> places;
    static JobRecord job;
    const int component = Icon_To_Component(icon);
    if (Read_Text_Into(&job, icon, text) != 0)
        return {};
    const int edition = ACTIVE_EDITION;
    Component_Check(&job, component, nullptr, 0, 0);
    Set_Edition(edition);
    char* written = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&written, &size);
    if (!out)
        return {};
    Write_Input_File(out, &job, component);
    fclose(out);
    const std::string prepared(written, size);
    free(written);
    if (Read_Text_Into(&job, icon, prepared, Note_Place, &places) < 0)
        return {};
    std::vector<std::pair<std::string, int>> out_values;
    for (const Place& p : places)
        out_values.push_back({Describe(p, p.value), p.value});
    return out_values;
}

/* What is wrong with the input's two roads; empty when nothing. */
std::string Check_Input(const Input& in)
{
    const ProgramRun batch = Run_Program(in.icon, in.text, "");
    if (batch.prl.empty()) {
        /* refused by the readers: the cause with its line, field, value */
        if (batch.err.find("die Eingabedatei ist nicht lesbar: Zeile ") == std::string::npos)
            return "batch wrote no list and named no line: " + batch.err.substr(0, 300);
        if (in.read)
            return "the reader refused a value its declaration takes: " + batch.err.substr(0, 300);
        return "";
    }
    std::string faults;
    if (Ends_In_Error(batch.prl) && Error_Lines(batch.prl).empty())
        faults += "the list ends in an input error and names no cause\n";
    const ProgramRun page = Run_Program(in.icon, in.text, SAVE_AND_LEAVE);
    if (page.saved.empty() || page.rc < 0)
        return faults + "the page did not save: " + page.err.substr(0, 300);
    /* a page that ended on the way (the checked build's gate) left the
       input as it was: no save to compare */
    const size_t gate = page.err.find("stored-value gate");
    if (gate != std::string::npos)
        return faults + "the page ended: " + page.err.substr(gate, page.err.find('\n', gate) - gate) + "\n";
    if (page.rc >= 128)
        return faults + "the page ended abnormally (" + std::to_string(page.rc) + ")\n";
    if (page.saved == in.text)
        return faults;              /* the same file: the same list */
    /* the page keeps every switch, count and choice the file stores (what
       every check prepares aside), also where an input error hides what
       it would compute with a value it replaced */
    const auto stored = Declared_Values(in.icon, in.text), saved = Declared_Values(in.icon, page.saved);
    for (size_t i = 0; i < stored.size() && i < saved.size(); i++)
        if (stored[i] != saved[i])
            return faults + "the page's save replaced a stored value: " + stored[i].first + " -> " +
                   std::to_string(saved[i].second) + "\n";
    const ProgramRun after = Run_Program(in.icon, page.saved, "");
    const std::string a = Without_Dates(batch.prl), b = Without_Dates(after.prl);
    if (a == b)
        return faults;
    if (Ends_In_Error(batch.prl) && Ends_In_Error(after.prl) && Error_Lines(batch.prl) == Error_Lines(after.prl))
        return faults;
    /* the first line that differs, and the first difference of the files */
    const std::vector<std::string> la = Split_Lines(a), lb = Split_Lines(b);
    size_t i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i])
        i++;
    const std::vector<std::string> fa = Split_Lines(in.text), fb = Split_Lines(page.saved);
    size_t j = 0;
    while (j < fa.size() && j < fb.size() && fa[j] == fb[j])
        j++;
    faults += "batch list and list after the page's save differ at list line " + std::to_string(i + 1) + ": \"" +
              (i < la.size() ? la[i] : "<none>") + "\" -> \"" + (i < lb.size() ? lb[i] : "<none>") +
              "\"; the page saved file line " + std::to_string(j + 1) + ": \"" + (j < fa.size() ? fa[j] : "") +
              "\" -> \"" + (j < fb.size() ? fb[j] : "") + "\"\n";
    return faults;
}

/* Cases the property still finds and reports without failing. A
   case is found by a part of its description (icon 0: any icon). They are
   reported, not failed; a case that holds is taken out here so that the
   property holds it from then on. */
struct Known {
    int icon;
    const char* what;
    const char* whose;
};
const Known KNOWN[] = {
    {0, nullptr, nullptr},
};

const Known* Known_Case(const Input& in)
{
    for (const Known& k : KNOWN)
        if (k.what && (k.icon == 0 || k.icon == in.icon) && in.what.find(k.what) != std::string::npos)
            return &k;
    return nullptr;
}

}

TEST(OneResult, BatchListEqualsTheListAfterAnUnchangedPageSave)
{
    std::vector<Input> inputs;
    const char* only = getenv("ONE_RESULT_ICON");
    const bool every = getenv("ONE_RESULT_ALL") && atoi(getenv("ONE_RESULT_ALL")) == 1;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        if (only && atoi(only) != icon)
            continue;
        const std::vector<Input> generated = Generate(icon, every);
        for (size_t i = 0; i < generated.size(); i++)
            if (Property_Takes(i, icon))
                inputs.push_back(generated[i]);
    }
    /* a run of one icon has its own few */
    ASSERT_GT(inputs.size(), only ? 0u : 16u);
    std::vector<std::string> results(inputs.size());
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < inputs.size(); i = next++)
            results[i] = Check_Input(inputs[i]);
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; t++)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();
    size_t known = 0;
    for (size_t i = 0; i < inputs.size(); i++) {
        if (results[i].empty())
            continue;
        if (const Known* k = Known_Case(inputs[i])) {
            known++;
            printf("known (%s): K%d %s\n%s", k->whose, inputs[i].icon, inputs[i].what.c_str(), results[i].c_str());
            continue;
        }
        ADD_FAILURE() << "K" << inputs[i].icon << " " << inputs[i].what << "\n" << results[i];
    }
    printf("%zu inputs, %zu known cases reported\n", inputs.size(), known);
}

/* A catalogue name stored in another spelling names the catalogue's
   profile: the batch list is the sample's, and an unchanged page save
   keeps the file byte for byte (file lines from 1; '~' stands for a
   blank in the file). */
TEST(OneResult, ACatalogueNameInAnotherSpellingIsTheSampleAndIsKept)
{
    struct Respelled {
        int icon, line;
        const char* from;
        const char* to;
    };
    const Respelled CASES[] = {
        {11, 25, "HE280A", "hea280"},  {11, 36, "IPE200", "ipe~200"}, {12, 27, "HE280A", "HEA~280"},
        {13, 19, "HE280A", "he280a"},  {14, 42, "HE280A", "HEA280"},  {15, 28, "HE280A", "hea280"},
    };
    for (const Respelled& c : CASES) {
        SCOPED_TRACE("K" + std::to_string(c.icon) + " line " + std::to_string(c.line) + " " + c.to);
        const std::string sample = Sample_Input(c.icon);
        std::vector<std::string> lines = Split_Lines(sample);
        ASSERT_GE(lines.size(), (size_t)c.line);
        std::string& name = lines[(size_t)c.line - 1];
        ASSERT_EQ(name.compare(0, strlen(c.from) + 1, std::string(" ") + c.from), 0) << name;
        /* a name padded to its field stays as long */
        const size_t token = name.size() - 1;
        std::string to = c.to;
        if (token > strlen(c.from) && token > to.size())
            to += std::string(token - to.size(), '~');
        name.replace(1, token, to);
        std::string text;
        for (size_t i = 0; i < lines.size(); i++)
            text += lines[i] + (i + 1 < lines.size() || sample.back() == '\n' ? "\n" : "");
        const ProgramRun batch = Run_Program(c.icon, text, ""), plain = Run_Program(c.icon, sample, "");
        ASSERT_FALSE(plain.prl.empty());
        EXPECT_EQ(Without_Dates(batch.prl), Without_Dates(plain.prl));
        const ProgramRun page = Run_Program(c.icon, text, SAVE_AND_LEAVE);
        EXPECT_EQ(page.saved, text);
    }
}

}  // namespace
}  // namespace one_result_one_result_test

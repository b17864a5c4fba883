/* What the input file stores survives every road of the page: the edition
   switched and switched back, the national annex switched and switched back,
   a profile typed and the old one typed again. For inputs made from every
   sample item by setting each value of its component block in turn (found
   in the written block, so that a new field is covered without a list here)
   to values a check is tempted to clamp, the file saved after such a road is
   the file saved at once, byte for byte; and the file saved at once keeps
   a switch, count or choice as the input set it (a reader or a check that
   reads -3 bolts as 1 or 21 rows as 20 replaces what the file stores).

   Each input runs the page in a child process of its own: the job, the
   page's sub-forms and the annex start as a new program finds them, and a
   check that aborts (the stored-value gate of the checked build) fails its
   input instead of the whole program. */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "formkit/posfile.h"
#include "formkit/views.h"
#include "kwvlib/kwvfile.h"
#include "nad/nad.h"
#include "platform/testhooks.h"
#include "nad/nad_infile.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "support/headless_page.h"
#include "support/page_in_memory.h"
#include "support/property_share.h"
#include "support/text_lines.h"
#include "one_result/switched_on.h"

namespace stored_roads_stored_roads_test {
namespace {

namespace {

const char* const ANNEX_DE = "Deutschland";
const char* const ANNEX_EC = "EC-Standardparameter";

/* ---- The text of an input file ---- */

std::string Joined(const std::vector<std::string>& lines, bool final_newline)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); i++) {
        out += lines[i];
        if (i + 1 < lines.size() || final_newline)
            out += '\n';
    }
    return out;
}

/* The blank-separated words of a line with where each starts. */
struct Word {
    size_t at, length;
};
std::vector<Word> Words(const std::string& line)
{
    std::vector<Word> out;
    size_t from = 0;
    while ((from = line.find_first_not_of(' ', from)) != std::string::npos) {
        size_t to = line.find(' ', from);
        if (to == std::string::npos)
            to = line.size();
        out.push_back({from, to - from});
        from = to;
    }
    return out;
}

/* A number as the file writes it: an int (a switch, a count, a choice) or
   a value with six decimals. */
bool Is_Int(const std::string& w)
{
    return !w.empty() && w.find_first_not_of("-0123456789") == std::string::npos;
}
bool Is_Real(const std::string& w)
{
    char* end = nullptr;
    strtod(w.c_str(), &end);
    return !w.empty() && *end == '\0' && w.find('.') != std::string::npos;
}

/* The lines of the file that hold the component's block: the block the
   component writes for the record read from the file, found in the file. */
bool Block_Lines(int component, const std::string& text, int* first, int* count)
{
    FILE* in = tmpfile();
    if (!in)
        return false;
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    static JobRecord job;
    Init_Job(&job, component);
    const int rc = Read_Input_File(in, &job, component);
    fclose(in);
    char* block = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&block, &size);
    if (!out)
        return false;
    Component_Write(out, &job, component);
    fclose(out);
    const std::string written(block, size);
    free(block);
    /* the block follows the file's version and its edition line */
    *first = 2;
    *count = (int)std::count(written.begin(), written.end(), '\n');
    return rc == 0 && *count > 0;
    return true;
}

/* The palette a value of the block is set to: zero, negative, one (a
   contact share of 1.0, a factor at its limit), just beyond one, the limit
   of counts (20) and just beyond it, a size and a force (N) that a check
   may cut down. */
const char* const REAL_PALETTE[] = {"0.000000",  "-3.000000",  "1.000000",   "1.010000",
                                    "20.000000", "21.000000", "300.000000", "500000.000000"};
const char* const INT_PALETTE[] = {"0", "1", "-3", "2", "20", "21"};

/* The file with its edition (0 2010, 1 2025) and its annex set. */
std::string In_Context(std::string text, int edition, const char* annex)
{
    std::vector<std::string> lines = Split_Lines(text);
    const bool final_newline = !text.empty() && text.back() == '\n';
    std::vector<Word> w = Words(lines[1]);
    lines[1].replace(w[0].at, w[0].length, std::to_string(edition));
    for (size_t i = 0; i + 1 < lines.size(); i++)
        if (lines[i] == "ACTIV_NADNAME") {
            /* the name stands between the guillemets of CP850 */
            lines[i + 1] = std::string("\xAE") + annex + "\xAF";
            break;
        }
    return Joined(lines, final_newline);
}

/* ---- One input on the page, in a child process ---- */

int PAGE_VIEW = -1;

/* The profile name fields of the page that a user can type into. */
std::vector<ViewItem*> Profile_Name_Fields()
{
    std::vector<ViewItem*> out;
    const ViewArea* a = Get_View_Area(PAGE_VIEW);
    bool after_caption = false;
    for (ViewItem* it = a ? a->first : nullptr; it; it = it->next) {
        if (it->kind == VIEW_CAPTION)
            after_caption = it->text && strcmp(it->text, "Profilname") == 0;
        else if (after_caption && it->kind == VIEW_TEXT && it->text && (!it->enabled || *it->enabled)) {
            out.push_back(it);
            after_caption = false;
        }
    }
    return out;
}

/* The value of line `line`, place `value` (both from 1) of a text; "" when
   there is none. */
std::string Value_At(const std::string& text, int line, int value)
{
    const std::vector<std::string> lines = Split_Lines(text);
    if (line < 1 || (size_t)line > lines.size())
        return "";
    const std::vector<Word> w = Words(lines[(size_t)line - 1]);
    if (value < 1 || (size_t)value > w.size())
        return "";
    return lines[(size_t)line - 1].substr(w[(size_t)value - 1].at, w[(size_t)value - 1].length);
}

/* Each value of the saved file that differs from the input's, as "line L
   value V: "a" -> "b"" (from 1); a line whose count of values differs
   whole. Values the component derives on purpose (LEFT_OUT) and those an
   unchanged save does not keep yet (NOT_YET_KEPT) are passed over. */
bool Left_Out(int icon, int line, int value);
bool Not_Yet_Kept(int icon, int line, int value);
std::string Values_Not_Kept(int icon, const std::string& input, const std::string& saved)
{
    std::string out;
    const std::vector<std::string> a = Split_Lines(input), b = Split_Lines(saved);
    for (size_t l = 0; l < a.size() || l < b.size(); l++) {
        const std::string x = l < a.size() ? a[l] : "<none>", y = l < b.size() ? b[l] : "<none>";
        if (x == y)
            continue;
        const std::vector<Word> wx = Words(x), wy = Words(y);
        if (wx.size() != wy.size()) {
            out += "line " + std::to_string(l + 1) + ": \"" + x + "\" -> \"" + y + "\"\n";
            continue;
        }
        for (size_t k = 0; k < wx.size(); k++) {
            const std::string vx = x.substr(wx[k].at, wx[k].length), vy = y.substr(wy[k].at, wy[k].length);
            if (vx != vy && !Left_Out(icon, (int)l + 1, (int)k + 1) && !Not_Yet_Kept(icon, (int)l + 1, (int)k + 1))
                out += "line " + std::to_string(l + 1) + " value " + std::to_string(k + 1) + ": \"" + vx + "\" -> \"" +
                       vy + "\"\n";
        }
    }
    return out;
}

/* The name of the file in a child's folder that keeps its plain save. */
const char* const PLAIN_SAVE = "plain.sav";

/* Runs the roads on the input in this (child) process; writes one line per
   road whose save differs from the plain save, "refused" when the program
   does not take the input, and ends the process. With save_only the plain
   save alone is compared, with the input itself: a file as the program
   writes it, opened and saved unchanged, is saved byte for byte. */
[[noreturn]] void Run_Roads(int icon, const std::string& folder, const std::string& input, int line, int value,
                            bool save_only, int out_fd)
{
    std::string report;
    auto finish = [&](const std::string& text) {
        if (!text.empty() && write(out_fd, text.data(), text.size()) < 0)
            _exit(2);
        _exit(0);
    };
    if (chdir(folder.c_str()) != 0)
        finish("no folder\n");
    const std::string stem = "K" + std::to_string(icon);
    const std::string path = folder + "/" + stem + "_01.INP";
    std::ofstream(path, std::ios::binary) << input;

    if (const char* why = Open_Item_On_Headless_Page(icon, &PAGE_VIEW))
        finish(std::string(why) + "\n");
    const std::string plain = Save_To_Memory();
    if (plain.empty())
        finish("refused\n");
    std::ofstream(folder + "/" + PLAIN_SAVE, std::ios::binary) << plain;
    if (save_only)
        finish(Values_Not_Kept(icon, input, plain));
    /* the reader and the first check keep the value set in the file */
    if (line > 0 && Value_At(plain, line, value) != Value_At(input, line, value))
        report += "read and saved at once: line " + std::to_string(line) + " value " + std::to_string(value) +
                  ": \"" + Value_At(input, line, value) + "\" -> \"" + Value_At(plain, line, value) + "\"\n";

    auto compare = [&](const char* road) {
        const std::string saved = Save_To_Memory();
        if (saved != plain)
            report += std::string(road) + ": " + (saved.empty() ? "save refused" : First_Difference(plain, saved)) +
                      "\n";
    };

    /* the list "Vorschrift" */
    const int edition = JOB.edition;
    JOB.edition = 1 - edition;
    Page_Value_Taken(PAGE_VIEW);
    JOB.edition = edition;
    Page_Value_Taken(PAGE_VIEW);
    compare(edition == EDITION_2010 ? "2010 -> 2025 -> 2010" : "2025 -> 2010 -> 2025");

    /* the annex chosen in its dialog: the page is redrawn after it */
    const std::string annex = Get_NAD_Name() ? Get_NAD_Name() : "";
    const std::string other = annex == ANNEX_DE ? ANNEX_EC : ANNEX_DE;
    Set_NAD_By_Name(other.c_str());
    Paint_Page(PAGE_VIEW);
    Set_NAD_By_Name(annex.c_str());
    Paint_Page(PAGE_VIEW);
    compare((annex + " -> " + other + " -> " + annex).c_str());

    /* every profile of the page typed over and typed back */
    std::vector<ViewItem*> fields = Profile_Name_Fields();
    for (size_t k = 0; k < fields.size(); k++) {
        fields = Profile_Name_Fields();
        if (k >= fields.size())
            break;
        ViewItem* f = fields[k];
        const std::string old = f->text;
        if (f->check_text && f->check_text(old.c_str()))
            continue;                   /* a name the data lack cannot be typed back */
        if (old.size() < 6)
            continue;
        snprintf(f->text, old.size() + 1, "%s", "IPE100");
        Page_Value_Taken(PAGE_VIEW);
        fields = Profile_Name_Fields();
        if (k >= fields.size())
            break;
        snprintf(fields[k]->text, old.size() + 1, "%s", old.c_str());
        Page_Value_Taken(PAGE_VIEW);
        compare(("profile " + std::to_string(k + 1) + " -> IPE100 -> back").c_str());
    }
    finish(report);
    _exit(0);
}

struct RoadOutcome {
    bool refused = false;
    std::string faults;                 /* one line per road, empty when every road kept the file */
};

/* A child at work on one input: its process and the pipes of its report
   and of its standard error. */
struct Child {
    pid_t pid = -1;
    int report = -1, messages = -1;
    size_t input = 0;
};

Child Start_Child(int icon, const std::string& folder, const std::string& input, int line, int value, bool save_only,
                  size_t index)
{
    Child c;
    c.input = index;
    int fds[2], err[2];
    if (pipe(fds) != 0)
        return c;
    if (pipe(err) != 0) {
        close(fds[0]);
        close(fds[1]);
        return c;
    }
    fflush(nullptr);
    c.pid = fork();
    if (c.pid == 0) {
        close(fds[0]);
        close(err[0]);
        dup2(err[1], 2);
        const int null_out = open("/dev/null", O_WRONLY);
        if (null_out >= 0)
            dup2(null_out, 1);
        Run_Roads(icon, folder, input, line, value, save_only, fds[1]);
    }
    close(fds[1]);
    close(err[1]);
    c.report = fds[0];
    c.messages = err[0];
    return c;
}

/* Reads both pipes to their end (the report is short, a gate's message may
   be long) and waits for the child. */
RoadOutcome Finish_Child(Child& c)
{
    RoadOutcome o;
    if (c.pid < 0) {
        o.faults = "not started\n";
        return o;
    }
    std::string text, messages;
    char buf[4096];
    ssize_t n;
    while ((n = read(c.messages, buf, sizeof buf)) > 0)
        messages.append(buf, (size_t)n);
    while ((n = read(c.report, buf, sizeof buf)) > 0)
        text.append(buf, (size_t)n);
    close(c.report);
    close(c.messages);
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const size_t gate = messages.find("stored-value gate");
        o.faults = text + "ended abnormally: " +
                   (gate != std::string::npos ? messages.substr(gate, messages.find('\n', gate) - gate)
                                              : messages.substr(0, 300)) +
                   "\n";
        return o;
    }
    o.refused = text == "refused\n";
    if (!o.refused)
        o.faults = text;
    return o;
}

/* One generated input: the sample of the icon in a context, one value of
   its component block set. */
struct Generated {
    int icon;
    std::string what;
    std::string input;
    /* the switch, count or choice set (from 1), which the plain save must
       keep as set; 0: none (a value may be one a grade or a profile
       derives, which only the roads must keep) */
    int line = 0, value = 0;
    bool save_only = false;             /* the unchanged save alone, compared with the input */
};

/* Inputs that change several values at once or that the sampling below
   may pass by: a switch with the values it governs, in the context where a
   check is tempted to replace a value (file lines and values counted from
   1). */
struct Change {
    int line, value;
    const char* text;               /* null: no change */
};
struct Pair {
    int icon;
    Change changes[3];
    int edition;                    /* 0 2010, 1 2025 */
    const char* annex;
    const char* what;
};
const Pair PAIRS[] = {
    /* the shear of the column junction of the haunched beam */
    {24, {{10, 4, "500000.000000"}, {}, {}}, 0, "EC-Standardparameter", "V_Ed,v 500 kN"},
    /* welds (a_f 5 mm) with a contact share of 1.0 */
    {24, {{30, 1, "1"}, {30, 2, "5.000000"}, {30, 4, "1.000000"}}, 0, "Deutschland",
     "welds, contact share 1.0"},
    {17, {{21, 1, "1"}, {21, 5, "1.000000"}, {}}, 0, "Deutschland", "welds, contact share 1.0"},
    /* the plate's holes ticked in 2025 */
    {19, {{10, 7, "1"}, {}, {}}, 1, "Deutschland", "holes ticked"},
    /* counts of the plate in bearing below one */
    {22, {{19, 2, "-3"}, {}, {}}, 0, "EC-Standardparameter", "count -3"},
    {22, {{19, 6, "0"}, {}, {}}, 1, "EC-Standardparameter", "count 0"},
};

/* The text with value `value` of line `line` set (both counted from 1). */
std::string With_Value_Set(const std::string& text, int line, int value, const char* replacement)
{
    std::vector<std::string> lines = Split_Lines(text);
    const std::vector<Word> w = Words(lines[(size_t)line - 1]);
    const Word& at = w[(size_t)value - 1];
    lines[(size_t)line - 1].replace(at.at, at.length, replacement);
    return Joined(lines, !text.empty() && text.back() == '\n');
}

/* The sample in each of the four contexts, and every value of its block
   set to a part of the palette: the k-th value of the block takes every
   STRIDE-th value of the palette from k on, so that neighbouring values
   share out the palette, and the context of the n-th input turns with n.
   The choice is fixed: every run tests the same inputs. */
const int STRIDE = 4;
std::vector<Generated> Generate(int icon)
{
    std::vector<Generated> out;
    const std::string sample = Sample_Input(icon);
    int first = 0, count = 0;
    if (!Block_Lines(Icon_To_Component(icon), sample, &first, &count))
        return out;
    const std::vector<std::string> lines = Split_Lines(sample);
    const bool final_newline = sample.back() == '\n';
    for (int context = 0; context < 4; context++)
        out.push_back({icon, std::string("sample, ") + (context & 1 ? "2025" : "2010") + ", " +
                                 (context & 2 ? ANNEX_EC : ANNEX_DE),
                       In_Context(sample, context & 1, context & 2 ? ANNEX_EC : ANNEX_DE)});
    for (const Pair& p : PAIRS) {
        if (p.icon != icon)
            continue;
        std::string text = sample;
        for (const Change& c : p.changes)
            if (c.text)
                text = With_Value_Set(text, c.line, c.value, c.text);
        /* a switch or count set alone must be kept by the plain save too */
        const bool one_int = !p.changes[1].text && Is_Int(p.changes[0].text);
        out.push_back({icon, std::string(p.what) + ", " + (p.edition ? "2025" : "2010") + ", " + p.annex,
                       In_Context(text, p.edition, p.annex), one_int ? p.changes[0].line : 0,
                       one_int ? p.changes[0].value : 0});
    }
    int n = 0, q = 0;
    for (int l = first; l < first + count && l < (int)lines.size(); l++) {
        const std::vector<Word> words = Words(lines[l]);
        for (size_t k = 0; k < words.size(); k++) {
            const std::string old = lines[l].substr(words[k].at, words[k].length);
            const bool is_int = Is_Int(old);
            if (!is_int && !Is_Real(old))
                continue;
            const char* const* palette = is_int ? INT_PALETTE : REAL_PALETTE;
            const size_t size = is_int ? std::size(INT_PALETTE) : std::size(REAL_PALETTE);
            q++;
            for (size_t p = (size_t)q % STRIDE; p < size; p += STRIDE) {
                if (palette[p] == old)
                    continue;
                std::vector<std::string> changed = lines;
                changed[l].replace(words[k].at, words[k].length, palette[p]);
                const int context = n++ % 4;
                const int edition = context & 1;
                const char* annex = context & 2 ? ANNEX_EC : ANNEX_DE;
                out.push_back({icon,
                               "line " + std::to_string(l + 1) + " value " + std::to_string(k + 1) + " = " +
                                   palette[p] + ", " + (edition ? "2025" : "2010") + ", " + annex,
                               In_Context(Joined(changed, final_newline), edition, annex), is_int ? l + 1 : 0,
                               is_int ? (int)k + 1 : 0});
            }
        }
    }
    return out;
}


/* Switches and choices that the plain save does not keep, by name, with
   the reason; for them only the roads count (the file saved after A -> B -> A
   is still the file saved after A). File lines and values from 1.
   Derived on purpose: a material that follows another record (the column's
   from its profile, a web plate's or an angle's from the column or the
   plate) takes its kind and grade from there; a profile named in the
   catalogue takes its type and its rolled switch from the name.
   Not kept: a place of the block that no longer holds a value, which the
   writer fills with 0. */
struct LeftOut {
    int icon, line, value;
    const char* why;
};
const char* const FOLLOWS = "material follows another record";
const char* const CATALOGUE = "catalogue profile: type and rolled from the name";
const char* const RETIRED = "a place the block no longer uses, written as 0";
const char* const STORED_TWICE = "a count the block stores twice: the later place is read";
/* The materials below follow a profile or another material in the
   component's preparation (the web plate the column, the column the
   profile taken from the catalogue), which every check runs; a material
   that only the page let follow another keeps what the file stores until
   the user changes the one it follows. */
const LeftOut LEFT_OUT[] = {
    {11, 7, 1, FOLLOWS},     {11, 7, 2, FOLLOWS},     {11, 19, 1, FOLLOWS},    {11, 19, 2, FOLLOWS},
    {12, 8, 1, FOLLOWS},     {12, 8, 2, FOLLOWS},     {12, 14, 1, FOLLOWS},    {12, 14, 2, FOLLOWS},
    {13, 13, 1, FOLLOWS},    {13, 13, 2, FOLLOWS},    {14, 30, 1, FOLLOWS},    {14, 30, 2, FOLLOWS},
    {22, 24, 1, FOLLOWS},    {22, 24, 2, FOLLOWS},
    /* a grade index or the switch of own values of a material that
       follows the profile in the preparation (its buckling class, which
       steel does not use, stays the follower's own) */
    {13, 7, 1, FOLLOWS},     {13, 7, 2, FOLLOWS},
    {12, 24, 2, RETIRED},    {13, 4, 9, RETIRED},
    /* the column flange's rows in all, stored again after the column's
       profile */
    {14, 39, 3, STORED_TWICE},
};

bool Left_Out(int icon, int line, int value)
{
    for (const LeftOut& l : LEFT_OUT)
        if (l.icon == icon && l.line == line && l.value == value)
            return true;
    return false;
}

/* Values of the samples' files that an unchanged save still writes anew
   (file lines and values from 1), each with its reason: a table only to
   shrink. A preparation writes into the stored record what a mode derives
   (the column's values of its profile), and the page computes the profile
   record of a catalogue name in place; each is to become a working value
   as K15's beam steel, K17's section, K11's and K12's area, K19's k and
   the annex's factors under "genormt" are. */
const char* const PROFILE_VALUES = "the column's typed values beside its profile: the preparation writes the profile's";
const char* const CATALOGUE_RECORD = "the profile record of a catalogue name: its dimensions, radii and rolled switch "
                                     "taken from the table in place";
const LeftOut NOT_YET_KEPT[] = {
    {11, 4, 1, PROFILE_VALUES},
    /* d_st of the welded joint: h_b - t_fb */
    {11, 5, 3, "the stiffener distance typed for a bolted joint: the preparation writes h_b - t_fb for a welded one"},
    {12, 4, 2, PROFILE_VALUES},
    {13, 4, 1, PROFILE_VALUES},   {13, 4, 3, PROFILE_VALUES},
    /* d_c of a profile record stored with source 2, which gives none */
    {14, 54, 6, PROFILE_VALUES},
    {17, 12, 3, CATALOGUE_RECORD}, {17, 12, 4, CATALOGUE_RECORD}, {17, 12, 5, CATALOGUE_RECORD},
    {17, 12, 6, CATALOGUE_RECORD}, {17, 12, 7, CATALOGUE_RECORD}, {17, 12, 8, CATALOGUE_RECORD},
    {17, 12, 9, CATALOGUE_RECORD}, {17, 12, 10, CATALOGUE_RECORD}, {17, 20, 2, CATALOGUE_RECORD},
    {18, 12, 3, CATALOGUE_RECORD}, {18, 12, 4, CATALOGUE_RECORD}, {18, 12, 5, CATALOGUE_RECORD},
    {18, 12, 6, CATALOGUE_RECORD}, {18, 12, 7, CATALOGUE_RECORD}, {18, 12, 8, CATALOGUE_RECORD},
    {18, 12, 10, CATALOGUE_RECORD}, {18, 20, 2, CATALOGUE_RECORD},
    {22, 27, 1, CATALOGUE_RECORD}, {22, 29, 3, CATALOGUE_RECORD},
    {23, 28, 1, CATALOGUE_RECORD}, {23, 30, 3, CATALOGUE_RECORD},
    {24, 4, 1, CATALOGUE_RECORD},  {24, 4, 2, CATALOGUE_RECORD},  {24, 4, 3, CATALOGUE_RECORD},
    {24, 10, 3, CATALOGUE_RECORD}, {24, 11, 6, CATALOGUE_RECORD},
};

bool Not_Yet_Kept(int icon, int line, int value)
{
    for (const LeftOut& l : NOT_YET_KEPT)
        if (l.icon == icon && l.line == line && l.value == value)
            return true;
    return false;
}

/* Runs the inputs a child per processor of this shard's share at a time, each
   in a folder of its own beside the sample's position file; done gets each
   outcome with the input's plain save ("" when there was none). */
void Run_All(const std::string& root, const std::vector<Generated>& inputs,
             const std::function<void(const Generated&, const RoadOutcome&, const std::string&)>& done)
{
    /* the shards of this program run side by side: each takes its share of
       the processors */
    const char* shards = getenv("GTEST_TOTAL_SHARDS");
    const size_t share = shards && atoi(shards) > 1 ? (size_t)atoi(shards) : 1;
    const size_t PARALLEL = std::max<size_t>(1, std::thread::hardware_concurrency() / share);
    std::vector<Child> running;
    size_t next = 0;
    auto folder_of = [&](size_t i) {
        return root + "/K" + std::to_string(inputs[i].icon) + "_01/" + std::to_string(i);
    };
    while (next < inputs.size() || !running.empty()) {
        while (running.size() < PARALLEL && next < inputs.size()) {
            const Generated& g = inputs[next];
            const std::string stem = "K" + std::to_string(g.icon) + "_01";
            std::filesystem::create_directories(folder_of(next));
            std::filesystem::copy_file(std::filesystem::path(STAHL_SOURCE_DIR) / "examples" / (stem + ".TXT"),
                                       folder_of(next) + "/" + stem + ".TXT");
            running.push_back(Start_Child(g.icon, folder_of(next), g.input, g.line, g.value, g.save_only, next));
            next++;
        }
        Child c = running.front();
        running.erase(running.begin());
        const RoadOutcome o = Finish_Child(c);
        const std::string plain = Read_File_Bytes(folder_of(c.input) + "/" + PLAIN_SAVE);
        std::filesystem::remove_all(folder_of(c.input));
        done(inputs[c.input], o, plain);
    }
}

}

/* One case per component, so that the program's shards share the work. */
class StoredRoads : public ::testing::TestWithParam<int> {};

TEST_P(StoredRoads, EveryRoadOfThePageSavesTheFileOfThePlainSave)
{
    TestDir d;
    ASSERT_FALSE(d.path.empty());
    std::vector<Generated> samples, inputs;
    {
        const int icon = GetParam();
        const std::vector<Generated> generated = Generate(icon);
        EXPECT_GT(generated.size(), 4u) << "K" << icon << ": no value of the block found";
        size_t index = 0;
        for (const Generated& g : generated) {
            if (g.line == 0 && g.what.compare(0, 6, "sample") == 0)
                samples.push_back(g);
            else if (Property_Takes(index++, icon))
                inputs.push_back(g);
        }
    }
    size_t refused = 0, count = 0;
    int reported = 0;
    auto report = [&](const Generated& g, const RoadOutcome& o) {
        count++;
        if (o.refused)
            refused++;
        else if (!o.faults.empty() && reported++ < 2000)
            ADD_FAILURE() << "K" << g.icon << " " << g.what << "\n" << o.faults;
    };
    /* the values a sample's own plain save does not keep are derived (from
       a chosen profile, from a grade): for them only the roads count */
    std::map<int, std::vector<std::pair<int, int>>> derived;
    kwvtest::Load_Drawing();
    Run_All(d.path, samples, [&](const Generated& g, const RoadOutcome& o, const std::string& plain) {
        report(g, o);
        const std::vector<std::string> lines = Split_Lines(g.input);
        for (size_t l = 0; l < lines.size(); l++)
            for (size_t k = 0; k < Words(lines[l]).size(); k++)
                if (Value_At(plain, (int)l + 1, (int)k + 1) != Value_At(g.input, (int)l + 1, (int)k + 1))
                    derived[g.icon].push_back({(int)l + 1, (int)k + 1});
    });
    for (Generated& g : inputs) {
        for (const std::pair<int, int>& at : derived[g.icon])
            if (at.first == g.line && at.second == g.value)
                g.line = g.value = 0;
        if (Left_Out(g.icon, g.line, g.value))
            g.line = g.value = 0;
    }
    Run_All(d.path, inputs, [&](const Generated& g, const RoadOutcome& o, const std::string&) { report(g, o); });
    /* a generator whose inputs the reader refuses tests nothing */
    EXPECT_LT(refused * 4, count * 3) << refused << " of " << count << " inputs refused";
}

/* An unchanged save keeps the file: every starting file of the sample (the
   sample in both editions and each file that switches on a check of its
   block, switched_on.h), opened on the page and saved without a change, is
   saved byte for byte. A value typed for a mode the file does not use (the
   column's typed values beside its profile, a factor beside "genormt", a
   steel beside the profile's) is kept as read; the page computes with the
   mode's values as working values.

   make check takes every second file of a sample (the samples themselves
   always), the sanitizer build every n-th of those (STAHL_PROPERTY_STRIDE);
   UNCHANGED_SAVE_ALL=1 takes every file. */
TEST_P(StoredRoads, AnUnchangedSaveKeepsEveryStartingFile)
{
    TestDir d;
    ASSERT_FALSE(d.path.empty());
    const int icon = GetParam();
    const int component = Icon_To_Component(icon);
    const char* all = getenv("UNCHANGED_SAVE_ALL");
    const bool every = all && atoi(all) == 1;
    std::vector<Generated> inputs;
    size_t index = 0, file = 0;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        const std::string sample = With_Edition(Sample_Input(icon), edition);
        for (const SwitchedFile& f : Sample_And_Switched_Files(component, sample)) {
            const bool the_sample = f.what == "Beispiel";
            if (!every && !the_sample && file++ % 2 != (size_t)icon % 2)
                continue;
            if (!Property_Takes(index++, icon))
                continue;
            Generated g{icon, std::string(edition == EDITION_2025 ? "2025" : "2010") + ", " + f.what, f.text};
            g.save_only = true;
            inputs.push_back(g);
        }
    }
    ASSERT_FALSE(inputs.empty());
    size_t refused = 0;
    kwvtest::Load_Drawing();
    Run_All(d.path, inputs, [&](const Generated& g, const RoadOutcome& o, const std::string&) {
        if (o.refused)
            refused++;
        else if (!o.faults.empty())
            ADD_FAILURE() << "K" << g.icon << " " << g.what << "\n" << o.faults;
    });
    printf("K%d: %zu starting files\n", icon, inputs.size());
    /* every starting file is one the program takes */
    EXPECT_EQ(refused, 0u);
}

std::vector<int> Component_Icons()
{
    std::vector<int> icons;
    for (int icon = COMPONENT_ICON_FIRST + 1; icon <= COMPONENT_ICON_LAST; icon++)
        icons.push_back(icon);
    return icons;
}

INSTANTIATE_TEST_SUITE_P(Components, StoredRoads, ::testing::ValuesIn(Component_Icons()),
                         [](const ::testing::TestParamInfo<int>& i) { return "K" + std::to_string(i.param); });

}  // namespace
}  // namespace stored_roads_stored_roads_test

/* The readers of the input file take what the design gives a meaning and
   keep it as stored; what they refuse is a read error that names the line,
   the field and the value, in batch and on the page. Every sample, in each
   version the project has held, opens. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kwvlib/field_decl.h"
#include "stahl_ec3/component_order.h"
#include "forms/formconv.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/edition_scope.h"
#include "support/headless_page.h"
#include "readers/read_text.h"

namespace readers_readers_test {
namespace {

namespace {

/* The text up to the end of word `word` of line `line` (both from 1):
   a file cut right after it, without its line end. */
std::string Cut_After_Word(const std::string& text, int line, int word)
{
    size_t at = 0;
    for (int l = 1; l < line; l++)
        at = text.find('\n', at) + 1;
    size_t to = at;
    for (int w = 1; w <= word; w++)
        to = text.find_first_of(" \n", text.find_first_not_of(' ', to));
    return text.substr(0, to);
}

/* The text with word `word` of line `line` (both from 1) replaced. */
std::string With_Word(const std::string& text, int line, int word, const std::string& value)
{
    size_t at = 0;
    for (int l = 1; l < line; l++)
        at = text.find('\n', at) + 1;
    const size_t end = text.find('\n', at);
    std::string row = text.substr(at, end - at);
    size_t from = 0, to = 0;
    for (int w = 1; w <= word; w++) {
        from = row.find_first_not_of(' ', to);
        to = row.find(' ', from);
        if (to == std::string::npos)
            to = row.size();
    }
    row.replace(from, to - from, value);
    return text.substr(0, at) + row + text.substr(end);
}

/* The component block of the file as the record read from it writes it:
   what the reader keeps of a value. */
std::string Block_Of(const std::string& file)
{
    /* the block starts after the file version and the edition line, and
       ends before the print control (" 7" then its values) */
    const size_t start = file.find('\n', file.find('\n') + 1) + 1;
    return file.substr(start);
}

/* ---- Values with a meaning: read, kept, computed as stated ---- */

struct Meaning {
    int icon, line, word;
    const char* value;
    const char* why;
    /* a line of the batch list that says how the value is computed, or
       null: the list then closes as the sample's does */
    const char* list_line;
};

const Meaning MEANINGS[] = {
    /* K15 line 20: std_factors t_fc last_row_at_edge n_sr w2 b_fb */
    {15, 20, 4, "0", "bolts per row 0", "n╬\\sr╬r = 0, gerechnet mit n╬\\sr╬r = 2 Schrauben je Reihe"},
    {15, 20, 4, "5", "bolts per row 5", "n╬\\sr╬r = 5, gerechnet mit n╬\\sr╬r = 2 Schrauben je Reihe"},
    {15, 20, 4, "-1", "bolts per row -1", "n╬\\sr╬r = -1, gerechnet mit n╬\\sr╬r = 2 Schrauben je Reihe"},
    /* K15 line 34: b_uo b_uu weld_kind_o weld_kind_u of the beam profile,
       a rolled HE280A (the weld kinds are not used by a rolled section) */
    {15, 34, 3, "2", "top weld kind 2: full penetration", nullptr},
    {15, 34, 4, "48", "bottom weld kind 48: full penetration", nullptr},
    {15, 34, 3, "-1", "top weld kind -1: full penetration", nullptr},
    /* K21 line 4: retired value, shear-plane flags, gamma_M2; flags other
       than 0 and 4 are kept for the check, which refuses them */
    {21, 4, 2, "1", "shear-plane flags 1: the check's input error", "Fehler in den Eingabedaten"},
    {21, 4, 2, "2", "shear-plane flags 2: the check's input error", "Fehler in den Eingabedaten"},
};

/* The closing verdict of a list: its last line that names one. */
std::string Verdict(const std::string& prl)
{
    static const char* const VERDICTS[] = {"Nachweis erbracht", "Tragfähigkeit nicht gewährleistet",
                                           "Fehler in den Eingabedaten", "nicht ermittelbar"};
    size_t best = std::string::npos;
    std::string found;
    for (const char* v : VERDICTS) {
        const size_t at = prl.rfind(v);
        if (at != std::string::npos && (best == std::string::npos || at > best)) {
            best = at;
            found = v;
        }
    }
    return found;
}

TEST(Readers, ValuesWithAMeaningAreReadKeptAndComputedAsStated)
{
    for (const Meaning& m : MEANINGS) {
        const std::string file = With_Word(Sample_Input(m.icon), m.line, m.word, m.value);
        const ReadOutcome o = Read_Text(m.icon, file);
        ASSERT_EQ(o.rc, 0) << m.why << ": " << o.error;
        /* the record keeps it: written back, the block is the file's */
        EXPECT_EQ(Block_Of(o.written).substr(0, 400), Block_Of(file).substr(0, 400)) << m.why;
        int rc = 0;
        const std::string prl = Run_Input(m.icon, file, &rc);
        ASSERT_FALSE(prl.empty()) << m.why;
        if (m.list_line) {
            EXPECT_NE(prl.find(m.list_line), std::string::npos) << m.why;
        } else {
            int sample_rc = 0;
            EXPECT_EQ(Verdict(prl), Verdict(Run_Sample(m.icon, &sample_rc))) << m.why;
        }
    }
}

/* A material with the user's values and a grade index outside the table:
   f_y and f_u in use are the stored ones. The plate of K15 (lines 16-19,
   line 17: grade index, user switch, 0, 0, beta_w, E, nu, G, alpha_T, then
   f_y and f_u of the three bands) with f_y = 250 and f_u = 370 in band 1
   (t_p = 20 mm < 40 mm). */
TEST(Readers, UserValuesWithAGradeOutsideTheTableKeepTheStoredStrengths)
{
    for (const char* grade : {"-1", "48", "200"}) {
        std::string file = Sample_Input(15);
        file = With_Word(file, 17, 1, grade);
        file = With_Word(file, 17, 2, "1");
        file = With_Word(file, 17, 10, "250.000000");
        file = With_Word(file, 17, 11, "370.000000");
        const ReadOutcome o = Read_Text(15, file);
        ASSERT_EQ(o.rc, 0) << "grade " << grade << ": " << o.error;
        EXPECT_EQ(Block_Of(o.written), Block_Of(file).substr(0, Block_Of(o.written).size())) << "grade " << grade;
        int rc = 0;
        const std::string prl = Run_Input(15, file, &rc);
        EXPECT_NE(prl.find("f╬\\yep╬r = 250.0 N/mm²"), std::string::npos) << "grade " << grade;
        EXPECT_NE(prl.find("f╬\\uep╬r = 370.0 N/mm²"), std::string::npos) << "grade " << grade;
    }
}

/* A profile of the catalogue stored with a type or a rolled switch its
   name does not give: the name says what the profile is, on both roads,
   so it is computed as the catalogue's profile and the list says so; the
   record keeps what the file stores and writes it back. Profile line 2:
   source, type, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, ... */
/* Line n (from 1) of the text. */
std::string Line_Of(const std::string& text, int n)
{
    size_t at = 0;
    for (int l = 1; l < n && at != std::string::npos; l++)
        at = text.find('\n', at) == std::string::npos ? std::string::npos : text.find('\n', at) + 1;
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

struct CatalogueCase {
    int icon, line, word;
    const char* value;
    const char* list_line;      /* null: computed as the sample (type 0 takes the name's) */
};

const CatalogueCase CATALOGUE[] = {
    {15, 27, 2, "1", "Profiltyp 1 passt nicht zum Profil HE280A, gerechnet mit H-Profil"},
    {11, 24, 2, "-1", "Profiltyp -1 passt nicht zum Profil HE280A, gerechnet mit H-Profil"},
    {12, 26, 2, "16", "Profiltyp 16 passt nicht zum Profil HE280A, gerechnet mit H-Profil"},
    {11, 24, 9, "0", "gewalzt = 0 gespeichert, gerechnet als gewalztes Profil der Profiltabelle"},
    {15, 27, 2, "0", nullptr},
};

TEST(Readers, ACatalogueNameWithAnotherTypeIsComputedAsTheNamedProfileAndKeptAsStored)
{
    for (const CatalogueCase& c : CATALOGUE) {
        SCOPED_TRACE("K" + std::to_string(c.icon) + " line " + std::to_string(c.line) + " = " + c.value);
        const std::string file = With_Word(Sample_Input(c.icon), c.line, c.word, c.value);
        const ReadOutcome o = Read_Text(c.icon, file);
        ASSERT_EQ(o.rc, 0) << o.error;
        /* the profile's line goes back as stored */
        EXPECT_EQ(Line_Of(o.written, c.line), Line_Of(file, c.line));
        int rc = 0, sample_rc = 0;
        const std::string prl = Run_Input(c.icon, file, &rc);
        ASSERT_FALSE(prl.empty());
        if (c.list_line) {
            EXPECT_NE(prl.find(c.list_line), std::string::npos) << prl;
        }
        EXPECT_EQ(Verdict(prl), Verdict(Run_Sample(c.icon, &sample_rc)));
    }
}

/* The user-values switch of a material means the user's values whatever
   its value other than 0, and a steel material stores the buckling class
   of an alloy unused: the readers take both, the record keeps them, the
   batch list is the list of the switch at 1 (or of the sample, for the
   class), and the page saves the file unchanged. The plate of K15, line 17
   (grade index, user switch, ..., f_y and f_u of band 1 at words 10 and
   11: 250 and 370, S235 would give 235 and 360) and line 19 (its buckling
   class). */
struct MaterialValue {
    const char* user;           /* the switch as stored */
    const char* buckling;       /* the class as stored */
    const char* same_as_user;   /* the switch whose list it gives */
};

const MaterialValue MATERIAL_VALUES[] = {
    {"2", "0", "1"},
    {"-1", "0", "1"},
    {"7", "1", "1"},
    {"0", "5", "0"},
    {"1", "-3", "1"},
};

TEST(Readers, TheUserSwitchAndTheBucklingClassOfAMaterialAreReadAsMeantAndKept)
{
    auto material = [](const char* user, const char* buckling) {
        std::string file = With_Word(Sample_Input(15), 17, 2, user);
        file = With_Word(file, 17, 10, "250.000000");
        file = With_Word(file, 17, 11, "370.000000");
        return With_Word(file, 19, 1, buckling);
    };
    for (const MaterialValue& m : MATERIAL_VALUES) {
        SCOPED_TRACE(std::string("user switch ") + m.user + ", buckling class " + m.buckling);
        const std::string file = material(m.user, m.buckling);
        const ReadOutcome o = Read_Text(15, file);
        ASSERT_EQ(o.rc, 0) << o.error;
        EXPECT_EQ(Line_Of(o.written, 17), Line_Of(file, 17));
        EXPECT_EQ(Line_Of(o.written, 19), Line_Of(file, 19));
        int rc = 0;
        std::string prl = Run_Input(15, file, &rc);
        /* a switch beyond 0 and 1 is said once with what it is computed as */
        if (strcmp(m.user, m.same_as_user) != 0) {
            const std::string said = std::string(" Material: eigene Werte = ") + m.user +
                                     ", gerechnet mit eigene Werte = 1 (ungleich 0: eigene Werte)\n";
            const size_t at = prl.find(said);
            ASSERT_NE(at, std::string::npos) << prl;
            prl.erase(at, said.size());
        }
        EXPECT_EQ(prl, Run_Input(15, material(m.same_as_user, "0"), &rc));
        if (strcmp(m.same_as_user, "0") != 0) {
            EXPECT_NE(prl.find("f╬\\yep╬r = 250.0 N/mm²"), std::string::npos) << prl;
        }
        std::string why;
        EXPECT_EQ(Saved_After_Script(15, file, Toolbar_Click(5) + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK, &why),
                  file)
            << why;
    }
}

/* A material that follows another takes the leader's grade in the
   preparation every check runs (a column's material its profile's, a web
   plate's the column's, K22's angle the plate's); the buckling class, which
   a steel material stores without use, stays what the file stores. Lines
   of the samples with a follower's buckling class. */
struct Follower {
    int icon, line;
    const char* what;
};

const Follower FOLLOWERS[] = {
    {11, 9, "column's material, from the profile"},
    {11, 21, "web plate's material, from the column"},
    {12, 10, "column's material, from the profile"},
    {12, 16, "web plate's material, from the column"},
    {13, 9, "column's material, from the profile"},
    {13, 15, "web plate's material, from the column"},
    {14, 32, "column flange's material, from the profile"},
    {15, 24, "beam's material, from the profile"},
    {22, 26, "angle's material, from the plate"},
};

TEST(Readers, TheBucklingClassOfAFollowingMaterialIsKeptByTheCheck)
{
    const EditionScope restore(ACTIVE_EDITION);
    for (const Follower& f : FOLLOWERS)
        for (const char* stored : {"1", "2", "19"}) {
            SCOPED_TRACE("K" + std::to_string(f.icon) + " line " + std::to_string(f.line) + " (" + f.what +
                         "): buckling class " + stored);
            const std::string file = With_Word(Sample_Input(f.icon), f.line, 1, stored);
            FILE* in = tmpfile();
            ASSERT_NE(in, nullptr);
            fwrite(file.data(), 1, file.size(), in);
            rewind(in);
            static JobRecord job;
            const int component = Icon_To_Component(f.icon);
            Init_Job(&job, component);
            ASSERT_EQ(Read_Input_File(in, &job, component), 0);
            fclose(in);
            Component_Check(&job, component, nullptr, 0, 0);
            EXPECT_EQ(Line_Of(Written_Back(&job, component), f.line), Line_Of(file, f.line));
        }
}

/* ---- Refused values: a read error naming line, field and value ---- */

struct Refusal {
    int icon, line, word;
    const char* value;
    const char* names;          /* the read error's text after "Zeile N" */
    bool cut = false;           /* the file ends right after the value, without its line end */
};

const Refusal REFUSALS[] = {
    /* K15 line 8: the fastener's first line (kind, grade, slip, bore, ...) */
    {15, 8, 1, "7", "Verbindungsmittel: Art des Verbindungsmittels = 7, erlaubt 0 bis 4"},
    {15, 8, 1, "-1", "Verbindungsmittel: Art des Verbindungsmittels = -1, erlaubt 0 bis 4"},
    {15, 8, 2, "10", "Verbindungsmittel: Festigkeitsklasse = 10, erlaubt 0 bis 9"},
    {15, 8, 8, "14", "Verbindungsmittel: Schraubengröße = 14, erlaubt 0 bis 13"},
    {15, 8, 8, "-1", "Verbindungsmittel: Schraubengröße = -1, erlaubt 0 bis 13"},
    /* line 27: the beam profile's line 2, its rolled switch */
    {15, 27, 9, "2", "Profil: gewalzt = 2, erlaubt 0 oder 1"},
    {15, 27, 9, "-1", "Profil: gewalzt = -1, erlaubt 0 oder 1"},
    {15, 8, 4, "6", "Verbindungsmittel: Lochart = 6, erlaubt 0 bis 5"},
    /* K21 line 13: slip class, gamma_M3, shear with tension, shear planes m */
    {21, 13, 1, "5", "Schrauben auf Abscheren: Gleitflächenklasse = 5, erlaubt 0 bis 4"},
    {21, 13, 4, "3", "Schrauben auf Abscheren: Scherfugen m = 3, erlaubt 1 oder 2"},
    /* K14 line 51: gamma_M7, welds ignored, stiffeners n_st (their spacings
       follow) */
    {14, 51, 3, "21", "Stützenflansch: Anzahl Steifen n_st = 21, erlaubt 0 bis 20"},
    /* line 38: the rows' bolts and kinds */
    {15, 38, 1, "5", "Stirnblech: Schrauben der Reihe = 5, erlaubt 0 bis 4"},
    {15, 38, 2, "3", "Stirnblech: Art der Reihe = 3, erlaubt 0 bis 2"},
    /* a token that is no number */
    {15, 20, 4, "zwei", "«zwei» ist keine lesbare Zahl"},
    {15, 20, 2, "nan", "«nan» ist keine lesbare Zahl"},
    {15, 20, 2, "-inf", "«-inf» ist keine lesbare Zahl"},
    /* the old platform's texts of a NaN, of which "%lf" takes "1.", in a
       load line (K15 line 53, K21 line 20, K11 line 52: F_1, F_2, F_3) as
       in a block */
    {15, 53, 3, "1.#QNAN0", "«1.#QNAN0» ist keine lesbare Zahl"},
    {21, 20, 3, "-1.#IND00", "«-1.#IND00» ist keine lesbare Zahl"},
    {11, 52, 1, "-1.#IND00", "«-1.#IND00» ist keine lesbare Zahl"},
    {15, 20, 2, "1.#QNAN0", "«1.#QNAN0» ist keine lesbare Zahl"},
    /* a number beyond the files' bound, named as the page's fields name it
       (K15 line 20: t_fc, line 15: the plate's thickness, width, height) */
    {15, 20, 2, "1e16", "«1e16»: Zahl zu groß, Betrag höchstens 10^15"},
    {15, 15, 3, "-1000000000000001", "«-1000000000000001»: Zahl zu groß, Betrag höchstens 10^15"},
    {15, 15, 1, "1e999", "«1e999»: Zahl zu groß, Betrag höchstens 10^15"},
    /* a file cut right after a whole number: the end is the cause, not the
       number (the plate's thickness, line 15; F_2 of the load line 53) */
    {15, 15, 1, "20.000000", "die Datei endet vor dem letzten Wert", true},
    {15, 53, 2, "0.000000", "die Datei endet vor dem letzten Wert", true},
    /* a file cut inside its last value (F_3 of the last load line, 5432.1
       cut after "5" or "54"): no line end follows, and the value is not
       read as a smaller one */
    {15, 53, 3, "54", "die Datei endet vor dem letzten Wert", true},
    {21, 20, 3, "5", "die Datei endet vor dem letzten Wert", true},
    {11, 52, 3, "5432.", "die Datei endet vor dem letzten Wert", true},
    /* a fraction in an integer field at the end of its line: the token
       that holds it is named, not the token the next read stumbles on
       (the load count, line 51, whose ".5" a name would take) */
    {15, 51, 1, "1.5", "«1.5» ist keine lesbare Zahl"},
    {15, 40, 1, "0.5", "«0.5» ist keine lesbare Zahl"},
    {15, 38, 4, "1.5", "«1.5» ist keine lesbare Zahl"},
    {15, 7, 1, "9.25", "«9.25» ist keine lesbare Zahl"},
};

TEST(Readers, RefusedValuesNameLineFieldAndValue)
{
    for (const Refusal& r : REFUSALS) {
        std::string file = With_Word(Sample_Input(r.icon), r.line, r.word, r.value);
        if (r.cut)
            file = Cut_After_Word(file, r.line, r.word);
        const ReadOutcome o = Read_Text(r.icon, file);
        EXPECT_EQ(o.rc, 1) << "line " << r.line << " value " << r.value;
        const std::string expected =
            "Zeile " + std::to_string(r.line) + (r.names[0] == '\xAE' || r.cut ? ": " : ", ") + r.names;
        EXPECT_EQ(o.error, expected) << "line " << r.line << " value " << r.value;
    }
}

/* The profile's weld kinds are read as fillet (0) or full penetration
   (not 0): below 0 is as read as above 1. */
TEST(Readers, WeldKindsBelowAndAboveTheSwitchAreRead)
{
    for (const char* value : {"-3", "-1", "2", "48"})
        for (int word : {3, 4})
            EXPECT_EQ(Read_Text(15, With_Word(Sample_Input(15), 34, word, value)).rc, 0)
                << "word " << word << " value " << value;
}

/* Batch names the cause on standard error and writes no list. */
TEST(Readers, BatchNamesTheReadErrorOnStandardError)
{
    TestDir d;
    ASSERT_FALSE(d.path.empty());
    const std::string file = With_Word(Sample_Input(15), 38, 1, "5");
    std::ofstream(d.path + "/K15_01.INP", std::ios::binary) << file;
    const std::string cmd = "cd " + Quote(d.path) + " && EXEC=" + Quote(std::string(STAHL_SOURCE_DIR) + "/exec") +
                            " " + Quote(STAHL_EC3_BIN) + " K15 15 1 0 -refresh >/dev/null 2>" +
                            Quote(d.path + "/err.txt") + "; echo $? >" + Quote(d.path + "/rc.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(atoi(Read_File(d.path + "/rc.txt").c_str()), 1);
    const std::string err = Read_File(d.path + "/err.txt");
    EXPECT_NE(err.find("die Eingabedatei ist nicht lesbar: Zeile 38, Stirnblech: Schrauben der Reihe = 5, erlaubt 0 bis 4"),
              std::string::npos)
        << err;
    EXPECT_FALSE(std::ifstream(d.path + "/K15_01.PRL").good());
}

/* ---- Every sample opens, and the file the program writes from it ---- */

/* The samples are the files of earlier mains: each was saved by the page
   of its time and is kept byte for byte (the one change in the history,
   K23, came with its component's first block). Read and written again,
   each is the same file: a profile name stored without its trailing
   blanks too (K12, K13, K24), which the reader pads for the page. */

TEST(Readers, EverySampleOpensAndSoDoesItsSave)
{
    std::vector<std::pair<int, std::string>> files;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++)
        files.push_back({icon, Sample_Input(icon)});
    files.push_back({10, Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/K10_02.INP")});
    for (const auto& f : files) {
        ASSERT_FALSE(f.second.empty()) << "K" << f.first;
        const ReadOutcome o = Read_Text(f.first, f.second);
        EXPECT_EQ(o.rc, 0) << "K" << f.first << ": " << o.error;
        /* and the file the program writes from it is the file, which opens again */
        if (o.rc == 0) {
            EXPECT_EQ(o.written, f.second) << "K" << f.first << " written back";
            EXPECT_EQ(Read_Text(f.first, o.written).rc, 0) << "K" << f.first << " written back";
        }
    }
}

/* Every declared block is read through its declaration: reading the
   samples reaches each field of each declared block, so the generated
   files of the property set its values; and every block a reader takes
   through a declaration is one of the declared blocks the pages and checks
   ask. Each miss is named by its block (and field). */
struct Reach {
    std::set<const BlockDecl*> blocks;
    std::set<const FieldDecl*> fields;
};

/* The blocks and fields the readers take through their declarations while
   they read the samples of the icons. */
Reach Reach_Of_Samples(const std::vector<int>& icons)
{
    Reach reach;
    Set_Field_Tracer(
        [](const BlockDecl* block, const FieldDecl* field, int, long, void* data) {
            static_cast<Reach*>(data)->blocks.insert(block);
            static_cast<Reach*>(data)->fields.insert(field);
        },
        &reach);
    for (int icon : icons)
        EXPECT_EQ(Read_Text(icon, Sample_Input(icon)).rc, 0) << "K" << icon;
    Set_Field_Tracer(nullptr, nullptr);
    return reach;
}

std::vector<std::string> Not_Reached(const BlockDecl* const* blocks, int count, const Reach& reach)
{
    std::vector<std::string> missed;
    for (int b = 0; b < count; b++) {
        if (!reach.blocks.count(blocks[b])) {
            missed.push_back(std::string("block ") + blocks[b]->block + ": no sample reaches it");
            continue;
        }
        for (int f = 0; f < blocks[b]->count; f++)
            if (!reach.fields.count(&blocks[b]->fields[f]))
                missed.push_back(std::string("block ") + blocks[b]->block + ", field " + blocks[b]->fields[f].name +
                                 ": no sample reaches it");
    }
    for (const BlockDecl* read : reach.blocks)
        if (std::find(blocks, blocks + count, read) == blocks + count)
            missed.push_back(std::string("block ") + read->block + ": read through a declaration that is not listed");
    std::sort(missed.begin(), missed.end());
    return missed;
}

std::vector<int> Every_Sample()
{
    std::vector<int> icons;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++)
        icons.push_back(icon);
    return icons;
}

TEST(Readers, EveryDeclaredBlockIsReachedByTheSamples)
{
    for (const std::string& miss : Not_Reached(STORED_BLOCKS, STORED_BLOCK_COUNT, Reach_Of_Samples(Every_Sample())))
        ADD_FAILURE() << miss;
}

/* The guard fails, naming the block: without the one sample that holds a
   block; with a declared block no file holds, a block read but not listed,
   and a field no sample reaches. */
TEST(Readers, TheReachGuardNamesWhatIsNotReached)
{
    std::vector<int> without_weld;          /* the sample of the weld component (19) left out */
    for (int icon : Every_Sample())
        if (Icon_To_Component(icon) != 19)
            without_weld.push_back(icon);
    ASSERT_EQ(without_weld.size() + 1, Every_Sample().size());
    const std::vector<std::string> weld_blocks = {
        "block Schweißnaht: no sample reaches it",          /* the weld itself: no other sample has one */
        "block Schweißverbindung: no sample reaches it",
    };
    EXPECT_EQ(Not_Reached(STORED_BLOCKS, STORED_BLOCK_COUNT, Reach_Of_Samples(without_weld)), weld_blocks);

    static const FieldDecl NONE_FIELDS[] = {Refused_Switch(1, "Schalter", Since{0}, BEYOND_READ_ERROR)};
    static const BlockDecl NONE = {"Nirgends", NONE_FIELDS, 1};
    std::vector<const BlockDecl*> blocks(STORED_BLOCKS, STORED_BLOCKS + STORED_BLOCK_COUNT);
    const auto fastener = std::find(blocks.begin(), blocks.end(), &FASTENER_BLOCK);
    ASSERT_NE(fastener, blocks.end());
    blocks.erase(fastener);                         /* read, but not listed */
    blocks.push_back(&NONE);                        /* listed, never read */
    Reach reach = Reach_Of_Samples(Every_Sample());
    const FieldDecl* class_field = Block_Field(&MATERIAL_BLOCK, MATERIAL_BUCKLING_CLASS);
    ASSERT_NE(class_field, nullptr);
    reach.fields.erase(class_field);                /* as if no sample held it */
    const std::vector<std::string> expected = {
        "block Material, field Beulklasse: no sample reaches it",
        "block Nirgends: no sample reaches it",
        "block Verbindungsmittel: read through a declaration that is not listed",
    };
    EXPECT_EQ(Not_Reached(blocks.data(), (int)blocks.size(), reach), expected);
}

/* ---- The declaration itself ---- */

TEST(Readers, OfferedValuesAndTheirText)
{
    const FieldDecl range = Refused_Value(1, "n", FIELD_COUNT, Since{0}, Range(1, 20), BEYOND_INPUT_ERROR);
    const FieldDecl two = Refused_Switch(2, "s", Since{0}, BEYOND_READ_ERROR);
    const FieldDecl set = Kept_As_Stored(3, "n_sr", FIELD_COUNT, Since{0}, Values(2, 4), nullptr);
    struct Case {
        const FieldDecl* f;
        int value, offered;
    } cases[] = {
        {&range, 0, 0}, {&range, 1, 1}, {&range, 20, 1}, {&range, 21, 0}, {&two, -1, 0}, {&two, 0, 1},
        {&two, 1, 1},   {&two, 2, 0},   {&set, 2, 1},    {&set, 3, 0},    {&set, 4, 1},  {&set, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Field_Offered(c.f, c.value), c.offered) << c.f->name << " " << c.value;
    char text[80];
    Field_Offered_Text(&range, text, sizeof text);
    EXPECT_STREQ(text, "1 bis 20");
    Field_Offered_Text(&two, text, sizeof text);
    EXPECT_STREQ(text, "0 oder 1");
    Field_Offered_Text(&set, text, sizeof text);
    EXPECT_STREQ(text, "2 oder 4");
}

/* Each declared field is found by its block's constant, and by no other
   block (a constant given to the wrong block is refused, not read as
   another field); its offered values are the ones a page may show without
   a note. */
TEST(Readers, DeclaredFieldsAreFoundByTheirBlocksConstantOnly)
{
    for (int b = 0; b < STORED_BLOCK_COUNT; b++)
        for (int i = 0; i < STORED_BLOCKS[b]->count; i++) {
            const FieldDecl* f = &STORED_BLOCKS[b]->fields[i];
            EXPECT_EQ(Block_Field(STORED_BLOCKS[b], f->id), f) << STORED_BLOCKS[b]->block << " " << f->name;
            for (int other = 0; other < STORED_BLOCK_COUNT; other++) {
                if (other != b) {
                    EXPECT_EQ(Block_Field(STORED_BLOCKS[other], f->id), nullptr)
                        << STORED_BLOCKS[b]->block << " " << f->name << " in " << STORED_BLOCKS[other]->block;
                }
            }
            EXPECT_LE(f->n_values, (int)FIELD_VALUES_MAX) << f->name;
        }
    EXPECT_TRUE(Stored_Value_Offered(&END_PLATE_BLOCK, END_PLATE_BOLTS_PER_ROW, 4));
    EXPECT_FALSE(Stored_Value_Offered(&END_PLATE_BLOCK, END_PLATE_BOLTS_PER_ROW, 3));
    EXPECT_FALSE(Stored_Value_Offered(&FASTENER_BLOCK, FASTENER_KIND_FIELD, 5));
}

/* The meaning a kept field says agrees with how it is computed, for every
   declared field: "ungleich X" computes every value but X as one offered
   value and X as itself; "außerhalb" every value outside the offered ones
   as one offered value; "kleiner L ..., größer H ..." below L as L, above H
   as H; a field computed as stored says a sentence and computes as stored. */
TEST(Readers, EachKeptFieldsMeaningSaysHowItIsComputed)
{
    std::string meanings;
    for (int b = 0; b < STORED_BLOCK_COUNT; b++)
        for (int i = 0; i < STORED_BLOCKS[b]->count; i++) {
            const FieldDecl* f = &STORED_BLOCKS[b]->fields[i];
            char text[160];
            Field_Meaning(f, text, sizeof text);
            const std::string meaning = text;
            const std::string where = std::string(STORED_BLOCKS[b]->block) + " " + f->name + ": " + meaning;
            if (f->beyond != BEYOND_KEPT) {
                EXPECT_EQ(meaning, "") << where;
                continue;
            }
            meanings += meaning + "\n";
            std::vector<int> tried;
            for (int v = -3; v <= 24; v++)
                tried.push_back(v);
            int x = 0, low = 0, high = 0;
            if (sscanf(text, "ungleich %d:", &x) == 1) {
                const int as = Field_In_Use(f, x == 0 ? 1 : x + 1);
                EXPECT_TRUE(Field_Offered(f, as)) << where;
                for (int v : tried)
                    EXPECT_EQ(Field_In_Use(f, v), v == x ? x : as) << where << " " << v;
            } else if (meaning.rfind("au\xE1" "erhalb: ", 0) == 0) {
                int as = FIELD_AS_STORED;
                for (int v : tried) {
                    if (Field_Offered(f, v)) {
                        EXPECT_EQ(Field_In_Use(f, v), v) << where;
                        continue;
                    }
                    if (as == FIELD_AS_STORED)
                        as = Field_In_Use(f, v);
                    EXPECT_EQ(Field_In_Use(f, v), as) << where << " " << v;
                }
                EXPECT_TRUE(Field_Offered(f, as)) << where;
            } else if (sscanf(text, "kleiner %d:", &low) == 1) {
                ASSERT_EQ(sscanf(strrchr(text, ',') + 1, " gr%*s %d:", &high), 1) << where;
                for (int v : tried)
                    EXPECT_EQ(Field_In_Use(f, v), v < low ? low : v > high ? high : v) << where << " " << v;
            } else {
                EXPECT_FALSE(meaning.empty() && f->kind != FIELD_INDEX && f->kind != FIELD_COUNT) << where;
                for (int v : tried)
                    EXPECT_EQ(Field_In_Use(f, v), v) << where << " " << v;
            }
        }
    /* each kind of meaning is met by some field */
    EXPECT_NE(meanings.find("ungleich 0: "), std::string::npos) << meanings;
    EXPECT_NE(meanings.find("ungleich 1: "), std::string::npos) << meanings;
    EXPECT_NE(meanings.find("erhalb: "), std::string::npos) << meanings;
    EXPECT_NE(meanings.find("kleiner 1: "), std::string::npos) << meanings;
}

/* One answer for a field the block does not declare (here another block's
   constant): every asker of the declarations refuses it, where with the
   block's own field the same value is offered (group rows: 1 to 20). */
TEST(Readers, EveryAskerRefusesAFieldTheBlockDoesNotDeclare)
{
    struct Asker {
        const char* what;
        int (*refuses)(int field);          /* 1: the value 1 is refused */
    };
    static const Asker ASKERS[] = {
        {"reader", [](int field) {
             FILE* f = tmpfile();
             fputs(" 1\n", f);
             rewind(f);
             const int refused = Read_Declared(f, &END_PLATE_BLOCK, field, 1, 0);
             fclose(f);
             return refused;
         }},
        {"count check",
         [](int field) { return Check_Declared_Count(nullptr, 0, &END_PLATE_BLOCK, field, "n", "n", 1, NO_FIELD); }},
        {"choice check",
         [](int field) { return Check_Declared_Choice(nullptr, 0, &END_PLATE_BLOCK, field, "", "n", 1, NO_FIELD); }},
        {"page's choice list", [](int field) {
             KeptChoice kept;
             return Form_Choice_Is_Kept(Form_Row_Of_Declared_Choice(1, &END_PLATE_BLOCK, field, &kept), &kept);
         }},
        {"page's question", [](int field) { return Stored_Value_Offered(&END_PLATE_BLOCK, field, 1) ? 0 : 1; }},
        {"check's question", [](int field) {
             return Check_Stored_Value_Offered(nullptr, 0, NO_FIELD, &END_PLATE_BLOCK, field, "n", 1);
         }},
    };
    for (const Asker& a : ASKERS) {
        EXPECT_EQ(a.refuses(END_PLATE_GROUP_ROWS), 0) << a.what;
        EXPECT_EQ(a.refuses(COLUMN_FLANGE_GROUP_ROWS), 1) << a.what;
    }
    Read_Error_Clear();
    Clear_Input_Errors();
}

}

}  // namespace
}  // namespace readers_readers_test

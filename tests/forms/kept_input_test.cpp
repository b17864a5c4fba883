/* What the file stores stays as entered: for the flange cleat, the beam
   flange in compression, the beam web in tension and the plate, records
   generated from the defaults (each stored value in turn 0, negative, large,
   a switch on and off) are taken through a context A, another context B and
   A again, each time as a page and a computation take them (the page's
   conversions, Prepare, the check, the computation); the block saved at the
   end is the block saved after the first A, byte for byte. The contexts are
   the two editions with and without the German annex. */
#include <gtest/gtest.h>

#include "support/property_share.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/edition.h"
#include "forms/compforms.h"
#include "nad/nad.h"
#include "profiles/profile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/plate.h"
#include "support/edition_scope.h"

namespace forms_kept_input_test {
namespace {

namespace {

struct Context {
    int edition, na_de;
};

const Context CONTEXTS[] = {
    {EDITION_2010, 0}, {EDITION_2010, 1}, {EDITION_2025, 0}, {EDITION_2025, 1},
};

class NaDeScope {
public:
    NaDeScope() : saved_(Get_NAD_Record()->na_de_flag) {}
    ~NaDeScope() { Get_NAD_Record()->na_de_flag = saved_; }

private:
    int saved_;
};

/* Prepare, check and computation of the component, as the frame runs them
   but without its checked build's own comparison: the test compares. */
void Prepare_Check_Compute(JobRecord* job, int component)
{
    switch (component) {
    case 6:
        Flange_Cleat_Prepare(&job->flange_cleat);
        if (Flange_Cleat_Check(&job->flange_cleat, nullptr, 0, 0) == 0)
            Flange_Cleat_Compute(&job->flange_cleat, nullptr, 0);
        break;
    case 7:
        Beam_Flange_Compression_Prepare(&job->beam_flange_compression);
        if (Beam_Flange_Compression_Check(&job->beam_flange_compression, nullptr, 0, 0) == 0)
            Beam_Flange_Compression_Compute(&job->beam_flange_compression, nullptr, 0);
        break;
    case 8:
        Beam_Web_Tension_Prepare(&job->beam_web_tension);
        if (Beam_Web_Tension_Check(&job->beam_web_tension, nullptr, 0, 0) == 0)
            Beam_Web_Tension_Compute(&job->beam_web_tension, nullptr, 0);
        break;
    case 9:
        Plate_Prepare(&job->plate);
        if (Plate_Check(&job->plate, nullptr, 0, 0) == 0)
            Plate_Compute(&job->plate, nullptr, 0);
        break;
    default:
        break;
    }
}

/* The context made current, the page opened and left, the item computed. */
void Take_Through(JobRecord* job, int component, const Context& c)
{
    job->edition = c.edition;
    Set_Edition(c.edition);
    Get_NAD_Record()->na_de_flag = c.na_de;
    Component_Record_To_Form(job, component);
    Component_Form_To_Record(job, component);
    Prepare_Check_Compute(job, component);
}

std::string Block(JobRecord* job, int component)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    if (!f)
        return std::string();
    Component_Write(f, job, component);
    fclose(f);
    std::string block(text ? text : "", size);
    free(text);
    return block;
}

/* 0 when the block reads back into a fresh job of the component. */
int Read_Block(JobRecord* job, int component, const std::string& block)
{
    Init_Job(job, component);
    Set_Job_Defaults(job, component);
    FILE* f = fmemopen(const_cast<char*>(block.data()), block.size(), "r");
    if (!f)
        return 1;
    const int rc = Component_Read(f, job, component);
    fclose(f);
    return rc;
}

/* The blank-separated words of a block with where each starts. */
struct Word {
    size_t at, length;
};

std::vector<Word> Numbers_Of(const std::string& text)
{
    std::vector<Word> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n'))
            i++;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\n')
            i++;
        if (i == start)
            continue;
        const std::string w = text.substr(start, i - start);
        char* end = nullptr;
        strtod(w.c_str(), &end);
        if (end && *end == '\0')
            words.push_back({start, i - start});
    }
    return words;
}

/* The profile block inside the component's block: its values are the
   profile's own (the profile's tests vary them), and each one costs the
   profile computation of every context. */
std::string Profile_Block(JobRecord* job, int component)
{
    ProfileRecord* p = component == 6 ? &job->flange_cleat.profile
                       : component == 7 ? &job->beam_flange_compression.profile
                       : component == 8 ? &job->beam_web_tension.profile
                                        : nullptr;
    if (!p)
        return std::string();
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    if (!f)
        return std::string();
    Profile_Write(f, p);
    fclose(f);
    std::string block(text ? text : "", size);
    free(text);
    return block;
}

/* The defaults' block with one value replaced, for every value after the
   block version outside the profile block and each replacement: 0, a
   negative value and 1 (a switch on, the first kind, a share of 100 %). */
std::vector<std::string> Generated_Blocks(const std::string& block, const std::string& profile)
{
    static const char* const VALUES[] = {"0", "-3", "1"};
    std::vector<std::string> out;
    out.push_back(block);
    const size_t skip_from = profile.empty() ? std::string::npos : block.find(profile);
    const size_t skip_to = skip_from == std::string::npos ? skip_from : skip_from + profile.size();
    const std::vector<Word> words = Numbers_Of(block);
    for (size_t k = 1; k < words.size(); k++)
        for (const char* v : VALUES) {
            if (skip_from != std::string::npos && words[k].at >= skip_from && words[k].at < skip_to)
                continue;

            std::string b = block;
            b.replace(words[k].at, words[k].length, v);
            out.push_back(b);
        }
    return out;
}

} // namespace

/* One test per component, and the long one of the beam flange (a section
   integrated at every conversion) in parts of its generated blocks, so
   that the shards of the program share them. */
struct ComponentPart {
    int component, part, parts;
};
class KeptInputOfComponent : public ::testing::TestWithParam<ComponentPart> {};

TEST_P(KeptInputOfComponent, ContextAThenBThenASavesTheBlockOfA)
{
    EditionScope edition(EDITION_2025);
    NaDeScope na_de;
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    ASSERT_NE(job, nullptr);
    {
        const int component = GetParam().component;
        Init_Job(job, component);
        Set_Job_Defaults(job, component);
        const std::string defaults = Block(job, component);
        ASSERT_FALSE(defaults.empty()) << component;
        int tried = 0;
        size_t index = 0, taken = 0;
        for (const std::string& generated : Generated_Blocks(defaults, Profile_Block(job, component))) {
            if (!Property_Takes(index++, component))
                continue;
            if ((int)(taken++ % GetParam().parts) != GetParam().part)
                continue;
            if (Read_Block(job, component, generated) != 0)
                continue;
            tried++;
            for (const Context& a : CONTEXTS)
                for (const Context& b : CONTEXTS) {
                    /* the other edition with the same annex, or the other
                       annex in the same edition */
                    if ((a.edition != b.edition) == (a.na_de != b.na_de))
                        continue;
                    ASSERT_EQ(Read_Block(job, component, generated), 0);
                    Take_Through(job, component, a);
                    const std::string saved_in_a = Block(job, component);
                    Take_Through(job, component, b);
                    Take_Through(job, component, a);
                    const std::string saved_again = Block(job, component);
                    ASSERT_EQ(saved_again, saved_in_a)
                        << "component " << component << ", " << a.edition << "/" << a.na_de << " -> " << b.edition
                        << "/" << b.na_de << " and back, generated from\n" << generated;
                }
        }
        EXPECT_GT(tried, 1) << component;
    }
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

INSTANTIATE_TEST_SUITE_P(Components, KeptInputOfComponent,
                         ::testing::Values(ComponentPart{6, 0, 1}, ComponentPart{7, 0, 4}, ComponentPart{7, 1, 4},
                                           ComponentPart{7, 2, 4}, ComponentPart{7, 3, 4}, ComponentPart{8, 0, 1},
                                           ComponentPart{9, 0, 1}));

/* The case that was seen: a plate of the 2025 edition with holes ticked
   and a net width of 300 mm on a 280 mm plate is an input error in both
   editions, and after 2025 -> 2010 -> 2025 it still is. */
TEST(KeptInput, NetWidthAboveTheGrossWidthStaysAnError)
{
    EditionScope edition(EDITION_2025);
    NaDeScope na_de;
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    ASSERT_NE(job, nullptr);
    Init_Job(job, 9);
    Set_Job_Defaults(job, 9);
    job->plate.holes = 1;
    job->plate.b_net = 300.0;
    const Context e2025 = {EDITION_2025, 1}, e2010 = {EDITION_2010, 1};
    for (const Context& c : {e2025, e2010, e2025}) {
        job->edition = c.edition;
        Set_Edition(c.edition);
        Component_Record_To_Form(job, 9);
        Component_Form_To_Record(job, 9);
        EXPECT_NE(Component_Check(job, 9, nullptr, 0, 0), 0) << c.edition;
        EXPECT_EQ(job->plate.holes, 1) << c.edition;
        EXPECT_EQ(job->plate.b_net, 300.0) << c.edition;
    }
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

/* A grade only the 2025 edition offers (31) is computed as S235 under 2010;
   the material lines the file stores stay those of the grade. */
TEST(KeptInput, GradeOf2025AloneKeepsItsMaterialLines)
{
    EditionScope edition(EDITION_2025);
    NaDeScope na_de;
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    ASSERT_NE(job, nullptr);
    const Context e2025 = {EDITION_2025, 1}, e2010 = {EDITION_2010, 1};
    for (int component : {6, 7, 8, 9}) {
        Init_Job(job, component);
        Set_Job_Defaults(job, component);
        SteelMaterial* materials[] = {&job->flange_cleat.material, &job->flange_cleat.profile.material,
                                      &job->beam_flange_compression.material,
                                      &job->beam_flange_compression.profile.material, &job->beam_web_tension.material,
                                      &job->beam_web_tension.profile.material, &job->plate.material};
        for (SteelMaterial* m : materials)
            m->grade_index = 31;
        Take_Through(job, component, e2025);
        const std::string saved_in_2025 = Block(job, component);
        Take_Through(job, component, e2010);
        EXPECT_EQ(Block(job, component), saved_in_2025) << component;
        Take_Through(job, component, e2025);
        EXPECT_EQ(Block(job, component), saved_in_2025) << component;
    }
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

}  // namespace
}  // namespace forms_kept_input_test

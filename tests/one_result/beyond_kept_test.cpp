/* A switch or choice that a block keeps beyond the values its declaration
   offers is computed as the offered value the declaration names for it,
   and nowhere as another. For every sample in both editions, each place
   of a switch or choice declared BEYOND_KEPT is set in turn to each offered
   value, to -1, to the next value above the offered ones and to 7: the
   list's U and verdict are those of the file with the value it means;
   where the stored value differs the list says "gerechnet mit" with the
   field's name, and apart from that line it is the list of the value it
   means (its input lines name what is computed, not the stored number);
   and the file a save writes after the list is the file read.

   The list is made in this process, as the batch run makes it. The plain
   build takes every place; the sanitizer build every n-th
   (STAHL_PROPERTY_STRIDE), at an offset that turns with the sample. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/edition.h"
#include "itools/iprlwrt.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvmem.h"
#include "nad/nad_infile.h"
#include "job_text.h"
#include "sample_text.h"
#include "switched_on.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/textout.h"
#include "support/print_capture.h"
#include "support/property_share.h"
#include "support/text_lines.h"

namespace one_result_beyond_kept_test {
namespace {

namespace {

/* The values a place is set to: each offered one, -1, the next above the
   offered ones and 7. */
std::vector<int> Values_Of(const FieldDecl* f)
{
    std::vector<int> v = Offered_Values(f);
    const int high = *std::max_element(v.begin(), v.end());
    for (int x : {-1, high + 1, 7})
        if (std::find(v.begin(), v.end(), x) == v.end())
            v.push_back(x);
    return v;
}

bool Kept_Switch(const FieldDecl* f)
{
    return f->beyond == BEYOND_KEPT && (f->kind == FIELD_SWITCH || f->kind == FIELD_CHOICE);
}

/* The lines of a list without those the other list lacks that say a
   working value, and without the flags of the paragraph records ("0x..."),
   which a line more in a paragraph changes. */
std::vector<std::string> Without_Working_Lines(const std::string& list, const std::set<std::string>& other)
{
    std::vector<std::string> out;
    for (const std::string& l : Split_Lines(list))
        if ((other.count(l) || l.find("gerechnet mit") == std::string::npos) && l.compare(0, 2, "0x") != 0)
            out.push_back(l);
    return out;
}

/* Fields the record at hand may not read at all: there a value beyond the
   offered ones changes nothing, and the list says nothing of it. */
struct NoMeaning {
    const BlockDecl* block;
    int field;
    const char* why;
};
const NoMeaning NO_MEANING[] = {
    {&MATERIAL_BLOCK, MATERIAL_BUCKLING_CLASS, "the buckling class of a steel"},
    {&FASTENER_BLOCK, FASTENER_REPLACEABLE_PIN_FIELD, "read for a pin only"},
    {&FASTENER_BLOCK, FASTENER_CLEARANCE_2MM_FIELD, "read for a bolt only"},
    {&FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, "read for an anchor only"},
    {&FASTENER_BLOCK, FASTENER_TESTS_FIELD, "read for an anchor only"},
    {&PROFILE_BLOCK, PROFILE_WELD_TOP_FIELD, "read for a section with welds only"},
    {&PROFILE_BLOCK, PROFILE_WELD_BOTTOM_FIELD, "read for a section with welds only"},
    {&PROFILE_BLOCK, PROFILE_SOURCE_FIELD, "a profile its component does not take"},
};

bool No_Meaning(const Place& p)
{
    for (const NoMeaning& n : NO_MEANING)
        if (n.block == p.block && n.field == p.field->id)
            return true;
    return false;
}

/* The blocks whose records a component's block embeds. */
bool Embedded_Block(const BlockDecl* block)
{
    return block == &MATERIAL_BLOCK || block == &PROFILE_BLOCK || block == &FASTENER_BLOCK || block == &WELD_BLOCK;
}

/* Each sample in both editions read with the places of its declared
   values: fn(icon, component, edition, sample, places, index), index
   counting the inputs of the sample over both editions (Property_Takes). */
template <class Fn>
void For_Each_Sample(Fn fn)
{
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        size_t index = 0;
        for (int edition : {EDITION_2010, EDITION_2025}) {
            const std::string sample = With_Edition(Sample_Input(icon), edition);
            std::vector<Place> places;
            static JobRecord job;
            const int read = Read_Into(&job, component, sample, &places);
            Release_Loads(&job);
            if (read != 0)
                ADD_FAILURE() << "K" << icon << ": the sample is not read";
            else
                fn(icon, component, edition, sample, places, index);
        }
    }
}

/* The first line where two texts differ: "line n: "a" -> "b"". */
std::string First_Difference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        i++;
    return "line " + std::to_string(i + 1) + ": \"" + (i < a.size() ? a[i] : "<none>") + "\" -> \"" +
           (i < b.size() ? b[i] : "<none>") + "\"";
}

}

/* Every switch and choice a block keeps names the offered values it is
   computed as, below and above the offered ones. */
/* The file's one load line with the value from in place of to (both as
   the file writes them, N): where it stands is asserted by the caller. */
bool Load_Replaced(std::string* sample, double from, double to)
{
    char old_line[80], new_line[80];
    snprintf(old_line, sizeof old_line, " %f 0.000000 0.000000\n", from);
    snprintf(new_line, sizeof new_line, " %f 0.000000 0.000000\n", to);
    const size_t at = sample->rfind(old_line);
    if (at == std::string::npos)
        return false;
    sample->replace(at, strlen(old_line), new_line);
    return true;
}

/* The place of the "alle Gruppen" switch of the block in the file; null
   when the file is not read or holds none. */
const Place* All_Groups_Place(int component, const std::string& sample, const BlockDecl* block, int id,
                              std::vector<Place>* places)
{
    static JobRecord job;
    if (Read_Into(&job, component, sample, places) != 0)
        return nullptr;
    Release_Loads(&job);
    const Place* found = nullptr;
    for (const Place& p : *places)
        if (p.block == block && p.field->id == id)
            found = &p;
    return found;
}

TEST(BeyondKept, EveryKeptSwitchNamesTheOfferedValueItIsComputedAs)
{
    for (int b = 0; b < STORED_BLOCK_COUNT; b++) {
        const BlockDecl* block = STORED_BLOCKS[b];
        for (int i = 0; i < block->count; i++) {
            const FieldDecl* f = &block->fields[i];
            if (!Kept_Switch(f))
                continue;
            if (f->kind != FIELD_SWITCH) {
                EXPECT_TRUE(Field_Offered(f, f->below_as)) << block->block << " " << f->name << " below " << f->below_as;
                EXPECT_TRUE(Field_Offered(f, f->above_as)) << block->block << " " << f->name << " above " << f->above_as;
            }
            char meaning[160];
            Field_Meaning(f, meaning, sizeof meaning);
            EXPECT_NE(meaning[0], '\0') << block->block << " " << f->name;
            for (int v : Values_Of(f))
                EXPECT_TRUE(Field_Offered(f, Field_In_Use(f, v))) << block->block << " " << f->name << " " << v;
        }
    }
}

/* Stored values the computation tells apart from every other are offered:
   computed as themselves, never said as another. */
TEST(BeyondKept, ValuesWithAMeaningOfTheirOwnAreOffered)
{
    struct Case {
        const BlockDecl* block;
        int field, value;
        const char* why;
    };
    const Case CASES[] = {
        {&FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, 0, "threaded rod or ribbed bar: bond"},
        {&FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, 1, "anchor plate or headed stud: pull-out"},
        {&FASTENER_BLOCK, FASTENER_ANCHOR_PLATE_FIELD, 2, "bonded anchor: combined pull-out and concrete failure"},
    };
    for (const Case& c : CASES) {
        const FieldDecl* f = Block_Field(c.block, c.field);
        ASSERT_NE(f, nullptr) << c.why;
        EXPECT_TRUE(Field_Offered(f, c.value)) << f->name << " = " << c.value << " (" << c.why << ")";
        EXPECT_EQ(Field_In_Use(f, c.value), c.value) << f->name << " = " << c.value << " (" << c.why << ")";
    }
}

TEST(BeyondKept, AValueBeyondTheOfferedOnesIsComputedAsTheValueItMeans)
{
    size_t tried = 0, differing = 0;
    For_Each_Sample([&](int icon, int component, int edition, const std::string& sample,
                        const std::vector<Place>& places, size_t& index) {
        for (const Place& p : places) {
            /* a record a block embeds says its kept values alike
               wherever it stands (every place is tried by
               EmbeddedRecordsSayTheirKeptValuesAtTheHeadOfTheInputLines):
               its first place stands for the others */
            if (!Kept_Switch(p.field) || (Embedded_Block(p.block) && p.occurrence > 0) ||
                !Property_Takes(index++, icon))
                continue;
            const std::string where = "K" + std::to_string(icon) + " edition " + std::to_string(edition) + ", " +
                                      p.block->block + " " + p.field->name + " #" +
                                      std::to_string(p.occurrence + 1);
            std::map<int, Outcome> outcomes;
            auto outcome = [&](int v) -> const Outcome& {
                auto found = outcomes.find(v);
                if (found == outcomes.end())
                    found = outcomes.emplace(v, Batch_Of(component, With_Token(sample, p.offset, v), true)).first;
                return found->second;
            };
            for (int v : Values_Of(p.field)) {
                tried++;
                const std::string text = With_Token(sample, p.offset, v);
                const Outcome& got = outcome(v);
                ASSERT_EQ(got.read, 0) << where << " = " << v;
                const int meant = Field_In_Use(p.field, v);
                const Outcome& as = outcome(meant);
                /* a record the check completes on purpose (a material
                   that follows its profile) is written completed for
                   the value meant too */
                if (got.saved != text && as.saved == With_Token(sample, p.offset, meant))
                    ADD_FAILURE() << where << " = " << v << ": a save after the list changes the file: "
                                  << First_Difference(Split_Lines(text), Split_Lines(got.saved));
                if (meant == v)
                    continue;
                differing++;
                const std::string what = where + " = " + std::to_string(v) + " (computed as " +
                                         std::to_string(meant) + ")";
                EXPECT_NEAR(got.u, as.u, 0.0005) << what;
                const std::vector<std::string> lines = Split_Lines(got.list), meant_lines = Split_Lines(as.list);
                const std::set<std::string> meant_set(meant_lines.begin(), meant_lines.end());
                bool said = false;
                for (const std::string& l : lines)
                    said = said || (!meant_set.count(l) && l.find("gerechnet mit") != std::string::npos &&
                                    l.find(p.field->name) != std::string::npos);
                /* nothing reads it, or the check replaces it on purpose
                   (a material that follows its profile) */
                if (!said && got.list == as.list && (No_Meaning(p) || got.saved != text))
                    continue;
                EXPECT_TRUE(said) << what << ": no line says \"gerechnet mit\" with the field's name";
                const std::vector<std::string> rest = Without_Working_Lines(got.list, meant_set),
                                                meant_rest = Without_Working_Lines(as.list, meant_set);
                if (rest != meant_rest)
                    ADD_FAILURE() << what << ": the list differs from the list of the value it means: "
                                  << First_Difference(rest, meant_rest);
            }
        }
    });
    printf("%zu values set, %zu computed as another\n", tried, differing);
    EXPECT_GT(tried, Property_Stride() > 1 ? 40u : 400u);
}

namespace {

/* The lines of the kept values of the records the component's block
   embeds, found where the block as written for the job holds them: the
   block read back with the tracer, each place of an embedded record's
   kept switch or choice whose value is computed as another, in the order
   of the block (the buckling class is said by an aluminium's own lines). */
std::string Embedded_Kept_Lines_Of_Block(JobRecord* job, int component)
{
    std::vector<Place> places;
    FILE* block = tmpfile();
    if (!block)
        return "<no temporary file>";
    static JobRecord scratch;
    Init_Job(&scratch, component);
    const bool written = Component_Write(block, job, component) == 0 && fflush(block) == 0;
    rewind(block);
    Set_Field_Tracer(Note_Place, &places);
    const int read = written ? Component_Read(block, &scratch, component) : 1;
    Set_Field_Tracer(nullptr, nullptr);
    fclose(block);
    if (read != 0)
        return "<block not read back>";
    PrintCapture lines;
    for (const Place& p : places) {
        const int used = Field_In_Use(p.field, p.value);
        if (!Embedded_Block(p.block) || !Kept_Switch(p.field) || used == p.value ||
            (p.block == &MATERIAL_BLOCK && p.field->id == MATERIAL_BUCKLING_CLASS))
            continue;
        char meaning[160];
        Field_Meaning(p.field, meaning, sizeof meaning);
        Print_Working_Value(lines.Stream(), "%s: %s = %d", "%s = %d (%s)", p.block->block, p.field->name, p.value,
                            p.field->name, used, meaning);
    }
    return lines.Text();
}

/* The lines of a list that say an embedded record's kept value. */
size_t Embedded_Kept_Line_Count(const std::string& text)
{
    size_t count = 0;
    for (const std::string& l : Split_Lines(text))
        for (const BlockDecl* b : {&MATERIAL_BLOCK, &PROFILE_BLOCK, &FASTENER_BLOCK, &WELD_BLOCK})
            if (l.find(std::string(b->block) + ": ") != std::string::npos && l.find("gerechnet mit") != std::string::npos)
                count++;
    return count;
}

/* The text with each place set to its value, from the last place back so
   that the offsets before it stay. */
std::string With_Tokens(std::string text, std::vector<std::pair<long, int>> values)
{
    std::sort(values.begin(), values.end());
    for (auto v = values.rbegin(); v != values.rend(); ++v)
        text = With_Token(text, v->first, v->second);
    return text;
}

}

/* Each material, profile and fastener a block embeds says its kept values
   at the head of the component's input lines, once, in the order the block
   holds them: for every sample in both editions, each place of such a
   switch or choice set to each value beyond the offered ones, and all of
   them at once, the input lines open with the lines the block read back
   with the tracer names, and say none of them again. */
TEST(BeyondKept, EmbeddedRecordsSayTheirKeptValuesAtTheHeadOfTheInputLines)
{
    size_t files = 0, said = 0;
    For_Each_Sample([&](int icon, int component, int edition, const std::string& sample,
                        const std::vector<Place>& places, size_t& index) {
        static JobRecord job;
        std::vector<std::pair<std::string, std::string>> texts;     /* what, file */
        std::vector<std::pair<long, int>> all;
        for (const Place& p : places) {
            if (!Embedded_Block(p.block) || !Kept_Switch(p.field))
                continue;
            std::vector<int> beyond;
            for (int v : Values_Of(p.field))
                if (!Field_Offered(p.field, v))
                    beyond.push_back(v);
            const std::string where = std::string(p.block->block) + " " + p.field->name + " #" +
                                      std::to_string(p.occurrence + 1);
            for (int v : beyond)
                if (Property_Takes(index++, icon))
                    texts.push_back({where + " = " + std::to_string(v), With_Token(sample, p.offset, v)});
            all.push_back({p.offset, beyond[all.size() % beyond.size()]});
        }
        texts.push_back({"every place at once", With_Tokens(sample, all)});
        for (const auto& t : texts) {
            SCOPED_TRACE("K" + std::to_string(icon) + " edition " + std::to_string(edition) + ", " + t.first);
            ASSERT_EQ(Read_Into(&job, component, t.second), 0);
            const std::string expected = Embedded_Kept_Lines_Of_Block(&job, component);
            std::string input;
            {
                PrintCapture lines;
                Component_Print_Input(&job, component, lines.Stream(), 0, 0);
                input = lines.Text();
            }
            Release_Loads(&job);
            files++;
            said += !expected.empty();
            EXPECT_EQ(input.compare(0, expected.size(), expected), 0)
                << "expected at the head:\n" << expected << "input lines:\n" << input;
            EXPECT_EQ(Embedded_Kept_Line_Count(input), Embedded_Kept_Line_Count(expected)) << input;
        }
    });
    printf("%zu files, %zu with a kept value of an embedded record\n", files, said);
    EXPECT_GT(said, Property_Stride() > 1 ? 30u : 200u);
}

/* The K14 sample (rows p 95, M20 10.9, HE 280 A) with F_fc,Ed = 110 kN per
   bolt: the group of rows 1-2 carries 2·2·110 = 440 kN against
   F_ep,Rd,1-2 = 403.61 kN (the samples' table derives it), U = 1.090, for
   every stored "alle Gruppen" that means all groups, in both editions;
   only 0 leaves the groups out. */
TEST(BeyondKept, ColumnFlangeGroupsAreCheckedForEveryValueThatMeansAllGroups)
{
    struct GroupsCase {
        int stored;
        bool groups;
    };
    const GroupsCase CASES[] = {{0, false}, {1, true}, {2, true}, {3, true}, {7, true}, {-1, true}};
    const int icon = 14, component = Icon_To_Component(icon);
    const double U_group = 2 * 2 * 110.0 / 403.61;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        std::string sample = With_Edition(Sample_Input(icon), edition);
        ASSERT_TRUE(Load_Replaced(&sample, 90000.0, 110000.0));
        std::vector<Place> places;
        const Place* groups =
            All_Groups_Place(component, sample, &COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ALL_GROUPS, &places);
        ASSERT_NE(groups, nullptr);
        for (const GroupsCase& c : CASES) {
            SCOPED_TRACE("edition " + std::to_string(edition) + ", alle Gruppen = " + std::to_string(c.stored));
            const Outcome o = Batch_Of(component, With_Token(sample, groups->offset, c.stored));
            /* the load check's line of the group */
            const bool group_line = o.list.find("\xCEtSchraubengruppe 1:") != std::string::npos;
            EXPECT_EQ(group_line, c.groups) << o.list;
            if (!c.groups)
                continue;
            EXPECT_NEAR(o.u, U_group, 0.0005);
            EXPECT_NE(o.list.find("F\xCE\\Ed\xCEr = 440.0 kN  >  F\xCE\\Rd\xCEr = 403.6 kN  \x88  U = 1.090  >  1"),
                      std::string::npos)
                << o.list;
        }
    }
}

/* The K15 sample with four rows (p 95, 60, 60), groups formed
   automatically and F_ep,Ed = 130 kN per bolt: a stored "alle Gruppen"
   beyond 0 to 2 gives the list's U and group lines of 2, in both
   editions. */
TEST(BeyondKept, EndPlateGroupsAreCheckedForEveryValueThatMeansAllGroups)
{
    const int icon = 15, component = Icon_To_Component(icon);
    for (int edition : {EDITION_2010, EDITION_2025}) {
        std::vector<std::string> lines = Split_Lines(With_Edition(Sample_Input(icon), edition));
        /* file lines from 1: the group rows, their spacings, the rows, each
           row's bolts and kind, the switches with "Gruppen automatisch" */
        ASSERT_EQ(lines[3], " 2");
        lines[3] = " 4";
        ASSERT_EQ(lines[5], " 95.000000");
        lines[5] = " 95.000000 60.000000 60.000000";
        ASSERT_EQ(lines[35], " 2 2");
        lines[35] = " 2 4";
        ASSERT_EQ(lines[36], " 1.100000 0 0 0.000000 0.000000 0.000000 0 1");
        lines[36] = " 1.100000 0 0 0.000000 0.000000 0.000000 1 1";
        ASSERT_EQ(lines[37], " 2 1 2 1");
        lines[37] = " 2 1 2 1 2 1 2 1";
        std::string sample;
        for (const std::string& l : lines)
            sample += l + "\n";
        ASSERT_TRUE(Load_Replaced(&sample, 100000.0, 130000.0));
        std::vector<Place> places;
        const Place* groups = All_Groups_Place(component, sample, &END_PLATE_BLOCK, END_PLATE_ALL_GROUPS, &places);
        ASSERT_NE(groups, nullptr);
        const Outcome all = Batch_Of(component, With_Token(sample, groups->offset, 2));
        ASSERT_NE(all.list.find("\xCEtSchraubengruppe 1:"), std::string::npos) << all.list;
        for (int stored : {3, 7, -1}) {
            SCOPED_TRACE("edition " + std::to_string(edition) + ", alle Gruppen = " + std::to_string(stored));
            const Outcome o = Batch_Of(component, With_Token(sample, groups->offset, stored));
            EXPECT_NEAR(o.u, all.u, 0.0005);
            EXPECT_NE(o.list.find("\xCEtSchraubengruppe 1:"), std::string::npos) << o.list;
        }
    }
}

}  // namespace
}  // namespace one_result_beyond_kept_test

/* Every value the result reads is named in the list's input: every sample
   in both editions (run whole, ONE_RESULT_ALL=1: also its switched-on
   files, each switch, choice and small count of its block at each value
   it offers), each real of its component block changed by a third in
   turn (times 4/3, and times 2/3 where that is the one the file reads).
   Where the governing utilisation changes, the input protocol of the list
   (from its heading to the calculation's) changes too: a value the result
   reads that the input does not name would give another U under the same
   printed input. A 0 stays 0 and is the other properties' (ZeroSaid).

   The list is made in this process, as the batch run makes it. The plain
   build takes every value; the sanitizer build every n-th
   (STAHL_PROPERTY_STRIDE). One test per component, so that the shards
   share them. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/edition.h"
#include "job_text.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/page_fields.h"
#include "support/property_share.h"
#include "support/text_lines.h"
#include "switched_on.h"

namespace one_result_input_named_test {
namespace {

namespace {

bool Named_Every_Input()
{
    const char* all = getenv("ONE_RESULT_ALL");
    return all && atoi(all) == 1;
}

/* Places of the samples' blocks whose value changes U with the same
   printed input, not mended yet, each with its reason: the field (line
   and word of the value in the component's block of the sample's files).
   A fault at any other place fails; run whole, a row whose place no
   longer fails fails too, so that the table only shrinks. */
struct OpenNamed {
    int icon, line, token;
    const char* what;
};
const std::vector<OpenNamed> OPEN_NAMED = {
#include "open_named.inc"
};

const OpenNamed* Open_Named(int icon, int line, int token)
{
    for (const OpenNamed& o : OPEN_NAMED)
        if (o.icon == icon && o.line == line && o.token == token)
            return &o;
    return nullptr;
}

class InputNamed : public FilePage, public ::testing::WithParamInterface<int> {};

}

TEST_P(InputNamed, AValueThatChangesTheResultChangesTheInputLines)
{
    const int icon = GetParam();
    const int component = Icon_To_Component(icon);
    const bool every = Named_Every_Input();
    size_t tried = 0, changed = 0, index = 0, left_open = 0;
    std::set<const OpenNamed*> open_reached, open_found;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        const std::string sample = With_Edition(Sample_Input(icon), edition);
        std::vector<SwitchedFile> files;
        if (every)
            files = Sample_And_Switched_Files(component, sample);
        else
            files.push_back({sample, "Beispiel"});
        for (const SwitchedFile& file : files) {
            const size_t end = Block_End(component, file.text);
            ASSERT_GT(end, 0u) << "K" << icon << " " << file.what;
            const Outcome start = Batch_Of(component, file.text);
            if (start.read != 0 || start.u < 0.0)
                continue;
            const std::vector<std::string> input = Input_Protocol(start.list);
            for (const RealPlace& p : Real_Places(file.text)) {
                if ((size_t)p.offset >= end || p.value == 0.0 || !Property_Takes(index++, icon))
                    continue;
                tried++;
                const OpenNamed* open = Open_Named(icon, p.line, p.token);
                if (open)
                    open_reached.insert(open);
                for (double factor : {4.0 / 3.0, 2.0 / 3.0}) {
                    const Outcome out = Batch_Of(component, With_Real(file.text, p.offset, p.value * factor));
                    if (out.read != 0 || out.u < 0.0 || std::fabs(out.u - start.u) < 1e-6)
                        continue;
                    changed++;
                    if (Input_Protocol(out.list) != input)
                        continue;
                    if (open) {
                        open_found.insert(open);
                        left_open++;
                        continue;
                    }
                    ADD_FAILURE() << "K" << icon << " edition " << edition << ", " << file.what << ", line " << p.line
                                  << " #" << p.token << " (" << p.value << " times " << factor << "): U " << start.u
                                  << " -> " << out.u << " with the same input lines";
                }
            }
        }
    }
    if (every)
        for (const OpenNamed* o : open_reached)
            if (!open_found.count(o))
                ADD_FAILURE() << "K" << o->icon << " line " << o->line << " #" << o->token << " (" << o->what
                              << "): its input is named now; its row in open_named.inc goes";
    printf("K%d: %zu values of %s files, %zu changed U, %zu unnamed at places still open\n", icon, tried,
           every ? "all" : "the samples'", changed, left_open);
    EXPECT_GT(tried, 0u);
}

INSTANTIATE_TEST_SUITE_P(EachComponent, InputNamed, ::testing::ValuesIn([] {
                             std::vector<int> icons;
                             for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++)
                                 if (Icon_To_Component(icon) != 0)
                                     icons.push_back(icon);
                             return icons;
                         }()),
                         [](const ::testing::TestParamInfo<int>& info) { return "K" + std::to_string(info.param); });

}  // namespace
}  // namespace one_result_input_named_test

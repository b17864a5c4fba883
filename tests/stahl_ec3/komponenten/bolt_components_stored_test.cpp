/* Components 10 to 12 never change what their file block stores: a record
   read from its defaults' block with one value changed at a time (to 0, to a
   negative value, to just below and beyond the count limits), checked and
   computed in one edition, then in the other and again in the first,
   writes the block it wrote before. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/edition.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_bolt_components_stored_test {
namespace {

namespace {

/* The values that replace each number of a block in turn. */
const char* const REPLACEMENTS[] = { "0", "-3", "1", "20", "21", "1000", "1001" };

/* The offsets and lengths of the numbers of a block text. */
std::vector<std::pair<size_t, size_t>> Numbers(const std::string& text)
{
    std::vector<std::pair<size_t, size_t>> out;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n'))
            at++;
        const size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\n')
            at++;
        if (at > start) {
            const std::string token = text.substr(start, at - start);
            char* end = nullptr;
            strtod(token.c_str(), &end);
            if (end && *end == '\0')
                out.push_back({start, at - start});
        }
    }
    return out;
}

template <class Record>
struct Operations {
    void (*defaults)(Record*);
    void (*init)(Record*);
    void (*prepare)(Record*);
    int (*check)(const Record*, PrintStream*, int, int);
    int (*compute)(Record*, PrintStream*, int);
    int (*write)(FILE*, const Record*);
    int (*read)(FILE*, Record*);
};

/* What the job does in one edition: prepare, check, and compute when the
   check passes. */
template <class Record>
void Run_In(const Operations<Record>& op, Record* r, int edition)
{
    Set_Edition(edition);
    op.prepare(r);
    if (op.check(r, nullptr, 0, 0) == 0)
        op.compute(r, nullptr, 0);
}

template <class Record>
void Check_Every_Value(const Operations<Record>& op, const char* name)
{
    EditionScope keep(EDITION_2025);
    Record fresh;
    op.defaults(&fresh);
    const std::string block = Block_Written(op.write, &fresh);
    for (const auto& number : Numbers(block)) {
        for (const char* value : REPLACEMENTS) {
            const std::string text = block.substr(0, number.first) + value +
                                     block.substr(number.first + number.second);
            for (int first : { EDITION_2010, EDITION_2025 }) {
                Record r;
                op.init(&r);
                if (Block_Read(op.read, text, &r) != 0)
                    continue;           /* the reader refuses it: nothing stored */
                Set_Edition(first);
                op.prepare(&r);
                const std::string before = Block_Written(op.write, &r);
                Run_In(op, &r, first);
                Run_In(op, &r, first == EDITION_2010 ? EDITION_2025 : EDITION_2010);
                Run_In(op, &r, first);
                EXPECT_EQ(Block_Written(op.write, &r), before)
                    << name << ": value at " << number.first << " set to " << value << ", edition " << first;
            }
        }
    }
}

} // namespace

TEST(StoredValues, ComponentsTenToTwelveKeepTheirBlock)
{
    Check_Every_Value<BoltsTensionRecord>({ Bolts_Tension_Defaults, Bolts_Tension_Init, Bolts_Tension_Prepare,
                                            Bolts_Tension_Check, Bolts_Tension_Compute, Bolts_Tension_Write,
                                            Bolts_Tension_Read },
                                          "bolts in tension");
    Check_Every_Value<BoltsShearRecord>({ Bolts_Shear_Defaults, Bolts_Shear_Init, Bolts_Shear_Prepare,
                                          Bolts_Shear_Check, Bolts_Shear_Compute, Bolts_Shear_Write,
                                          Bolts_Shear_Read },
                                        "bolts in shear");
    Check_Every_Value<PlateBearingRecord>({ Plate_Bearing_Defaults, Plate_Bearing_Init, Plate_Bearing_Prepare,
                                            Plate_Bearing_Check, Plate_Bearing_Compute, Plate_Bearing_Write,
                                            Plate_Bearing_Read },
                                          "plate in bearing");
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bolt_components_stored_test

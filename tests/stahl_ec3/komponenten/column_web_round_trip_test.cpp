/* The rule of the three column web components, as a property over generated
   inputs: what the file stores is the user's, whatever the edition and the
   annex compute with. Every value of the block is set in turn to 0, a
   negative value, a value at or beyond a limit (a throat above the plate, a
   contact share of 0.95 and 1.2, a plate wider than the web, ...); for every
   pair of contexts A and B (2010 and 2025, with and without the German
   annex) the block saved after A -> B -> A is byte for byte the block the
   input had in A. */
#include "base/edition.h"
#include "nad/nad.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_tension.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace stahl_ec3_komponenten_column_web_round_trip_test {
namespace {

namespace {

struct Context {
    int edition, german_annex;
};

const Context CONTEXTS[] = {
    { EDITION_2010, 0 },
    { EDITION_2025, 1 },
    { EDITION_2025, 0 },
};

/* The values each stored number is set to in turn. */
const char* const VALUES[] = { "0", "-3", "0.95", "1.2", "12", "230", "300" };

/* Saves and restores the edition and the annex flag around a test. */
class ContextScope {
public:
    ContextScope() : edition_(ACTIVE_EDITION), annex_(Get_NAD_Record()->na_de_flag) {}
    ~ContextScope()
    {
        Set_Edition(edition_);
        Get_NAD_Record()->na_de_flag = annex_;
    }

private:
    int edition_, annex_;
};

void Enter(const Context& c)
{
    Set_Edition(c.edition);
    Get_NAD_Record()->na_de_flag = c.german_annex;
}

/* The block with its n-th number (counted from 0 over the whole block)
   replaced by value; empty when the block has fewer numbers. Names (the
   padded profile names) are left alone. */
std::string With_Number(const std::string& block, int n, const char* value)
{
    std::string out;
    int seen = 0;
    bool done = false;
    size_t i = 0;
    while (i < block.size()) {
        if (block[i] == ' ' || block[i] == '\n') {
            out.push_back(block[i++]);
            continue;
        }
        size_t end = block.find_first_of(" \n", i);
        if (end == std::string::npos)
            end = block.size();
        const std::string token = block.substr(i, end - i);
        const bool number = token.find_first_not_of("+-.0123456789e") == std::string::npos;
        if (number && !done && seen++ == n) {
            out += value;
            done = true;
        } else {
            out += token;
        }
        i = end;
    }
    return done ? out : std::string();
}

template <class Record> struct Component {
    const char* name;
    void (*prepare)(Record*);
    int (*check)(const Record*, PrintStream*, int, int);
    int (*compute)(Record*, PrintStream*, int);
    int (*write)(FILE*, const Record*);
    int (*read)(FILE*, Record*);
};

template <class Record> void Run_In(const Component<Record>& c, Record* r, const Context& ctx)
{
    Enter(ctx);
    c.prepare(r);
    if (c.check(r, nullptr, 0, 0) == 0)
        c.compute(r, nullptr, 0);
}

template <class Record> void Expect_Round_Trips_Keep_The_Block(const Component<Record>& c, const Record& base)
{
    ContextScope scope;
    const std::string block = Block_Written(c.write, &base);
    int variants = 0;
    /* from n = -1: the input itself first, then each number changed */
    for (int n = -1;; n++) {
        bool any = false;
        for (const char* value : VALUES) {
            const std::string text = n < 0 ? block : With_Number(block, n, value);
            if (text.empty())
                break;
            any = true;
            Record input = base;
            if (Block_Read(c.read, text, &input) != 0)
                continue;               /* the reader refuses it: no input */
            variants++;
            for (const Context& a : CONTEXTS) {
                for (const Context& b : CONTEXTS) {
                    if (&a == &b)
                        continue;
                    /* what Prepare derives on purpose is the record's own */
                    Record r = input;
                    Enter(a);
                    c.prepare(&r);
                    const std::string saved_in_a = Block_Written(c.write, &r);
                    Run_In(c, &r, a);
                    Run_In(c, &r, b);
                    Run_In(c, &r, a);
                    ASSERT_EQ(Block_Written(c.write, &r), saved_in_a)
                        << c.name << ": number " << n << " = " << value << ", " << a.edition << "/"
                        << a.german_annex << " -> " << b.edition << "/" << b.german_annex << " -> back";
                }
            }
            if (n < 0)
                break;                  /* the input itself once */
        }
        if (!any)
            break;
    }
    EXPECT_GT(variants, 0) << c.name;
}

} // namespace

TEST(ColumnWebRoundTrip, PanelKeepsItsBlockThroughEveryContext)
{
    ColumnWebPanelRecord base;
    Column_Web_Panel_Defaults(&base);
    base.stiffeners = 1;
    Set_Default_Steel_Material(&base.stiffener_plate.material);
    base.stiffener_plate.t = 10;
    base.stiffener_plate.b = 100;
    base.d_st = 180;
    base.n_web_plates = 1;
    base.web_plate.t = 10;
    base.web_plate.b = 150;
    base.a_s = 5;
    base.plate_welds_counted = 1;
    const Component<ColumnWebPanelRecord> c = { "column web panel", Column_Web_Panel_Prepare,
                                                Column_Web_Panel_Check, Column_Web_Panel_Compute,
                                                Column_Web_Panel_Write, Column_Web_Panel_Read };
    Expect_Round_Trips_Keep_The_Block(c, base);
}

TEST(ColumnWebRoundTrip, CompressionKeepsItsBlockThroughEveryContext)
{
    /* welds and stiffeners with the whole force by contact: the share the
       German annex of 2025 cuts to 0.9 */
    ColumnWebCompressionRecord base;
    Column_Web_Compression_Defaults(&base);
    base.connection = CWC_WELDED_BEAM;
    base.stiffener = 1;
    Set_Default_Steel_Material(&base.stiffeners.material);
    base.stiffeners.t = 10;
    base.stiffeners.b = 100;
    base.d_st = 180;
    base.welds = 1;
    base.a_st = 4;
    base.contact = 1.0;
    base.n_plates = 1;
    base.web_plate.t = 10;
    base.web_plate.b = 150;
    base.a_s = 5;
    const Component<ColumnWebCompressionRecord> c = {
        "column web in compression", Column_Web_Compression_Prepare, Column_Web_Compression_Check,
        Column_Web_Compression_Compute, Column_Web_Compression_Write, Column_Web_Compression_Read
    };
    Expect_Round_Trips_Keep_The_Block(c, base);
}

TEST(ColumnWebRoundTrip, TensionKeepsItsBlockThroughEveryContext)
{
    ColumnWebTensionRecord base;
    Column_Web_Tension_Defaults(&base);
    base.connection = 0;                /* welded beam: stiffeners count */
    base.stiffener_flag = 1;
    Set_Default_Steel_Material(&base.stiffener.material);
    base.stiffener.t = 10;
    base.stiffener.b = 100;
    base.welds_flag = 1;
    base.a_st = 4;
    base.n_plates = 1;
    base.web_plate.t = 10;
    base.web_plate.b = 150;
    base.a_s = 5;
    const Component<ColumnWebTensionRecord> c = { "column web in tension", Column_Web_Tension_Prepare,
                                                  Column_Web_Tension_Check, Column_Web_Tension_Compute,
                                                  Column_Web_Tension_Write, Column_Web_Tension_Read };
    Expect_Round_Trips_Keep_The_Block(c, base);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_web_round_trip_test

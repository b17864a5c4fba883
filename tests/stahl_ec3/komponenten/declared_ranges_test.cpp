/* What a stored block may hold is declared once, beside its reader; a
   field whose outside is an input error is refused by the component's
   check from that declaration. The cases are generated from the
   declarations: a value just outside the offered ones is refused under
   the field with the declared bound, a value just inside is not. A check
   that states a range of its own fails here as soon as the two part. */
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "kwvlib/field_decl.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

namespace stahl_ec3_komponenten_declared_ranges_test {
namespace {

namespace {

/* The check of the component's default record with the int at offset set
   to value, its lines to s; the notes of the check stand afterwards. */
template <typename R, void (*DEFAULTS)(R*), int (*CHECK)(const R*, PrintStream*, int, int), void (*SETUP)(R*)>
int Checked(long offset, int value, PrintStream* s)
{
    R r;
    DEFAULTS(&r);
    SETUP(&r);
    int v = value;
    std::memcpy(reinterpret_cast<char*>(&r) + offset, &v, sizeof v);
    Clear_Input_Errors();
    return CHECK(&r, s, 0, 0);
}

template <typename R> void As_Given(R*) {}
/* the class is checked only where the plate or the haunch is computed in compression */
void In_Compression(PlateComponentRecord* r) { r->compression = 1; }
void At_The_Column(HaunchedBeamRecord* r) { r->column_junction = 1; }
/* the stiffeners of the web in tension belong to a welded beam flange */
void Welded(ColumnWebTensionRecord* r) { r->connection = 0; }

struct DeclaredField {
    const BlockDecl* block;
    int declared;
    long offset;                /* where the component's record holds it */
    int (*check)(long offset, int value, PrintStream* s);
};

#define AT(R, member) (long)offsetof(R, member)

const DeclaredField FIELDS[] = {
    {&COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_CONNECTION, AT(ColumnWebCompressionRecord, connection),
     Checked<ColumnWebCompressionRecord, Column_Web_Compression_Defaults, Column_Web_Compression_Check,
             As_Given<ColumnWebCompressionRecord>>},
    {&COLUMN_WEB_COMPRESSION_BLOCK, COLUMN_WEB_COMPRESSION_STIFFENERS, AT(ColumnWebCompressionRecord, stiffener),
     Checked<ColumnWebCompressionRecord, Column_Web_Compression_Defaults, Column_Web_Compression_Check,
             As_Given<ColumnWebCompressionRecord>>},
    {&COLUMN_WEB_TENSION_BLOCK, COLUMN_WEB_TENSION_STIFFENERS, AT(ColumnWebTensionRecord, stiffener_flag),
     Checked<ColumnWebTensionRecord, Column_Web_Tension_Defaults, Column_Web_Tension_Check, Welded>},
    {&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_ROWS, AT(ColumnFlangeRecord, n_rows),
     Checked<ColumnFlangeRecord, Column_Flange_Defaults, Column_Flange_Check, As_Given<ColumnFlangeRecord>>},
    {&COLUMN_FLANGE_BLOCK, COLUMN_FLANGE_GROUP_ROWS, AT(ColumnFlangeRecord, n_group_rows),
     Checked<ColumnFlangeRecord, Column_Flange_Defaults, Column_Flange_Check, As_Given<ColumnFlangeRecord>>},
    {&END_PLATE_BLOCK, END_PLATE_ROWS, AT(EndPlateRecord, n_rows),
     Checked<EndPlateRecord, End_Plate_Defaults, End_Plate_Check, As_Given<EndPlateRecord>>},
    {&END_PLATE_BLOCK, END_PLATE_GROUP_ROWS, AT(EndPlateRecord, n_group_rows),
     Checked<EndPlateRecord, End_Plate_Defaults, End_Plate_Check, As_Given<EndPlateRecord>>},
    {&BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_FLANGE_COMPRESSION_SECTION_CLASS, AT(BeamFlangeCompressionRecord,
                                                                               section_class),
     Checked<BeamFlangeCompressionRecord, Beam_Flange_Compression_Defaults, Beam_Flange_Compression_Check,
             As_Given<BeamFlangeCompressionRecord>>},
    {&PLATE_COMPONENT_BLOCK, PLATE_COMPONENT_SECTION_CLASS, AT(PlateComponentRecord, section_class),
     Checked<PlateComponentRecord, Plate_Defaults, Plate_Check, In_Compression>},
    {&BOLTS_TENSION_BLOCK, BOLTS_TENSION_COUNT, AT(BoltsTensionRecord, n),
     Checked<BoltsTensionRecord, Bolts_Tension_Defaults, Bolts_Tension_Check, As_Given<BoltsTensionRecord>>},
    {&BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_PLANE_FLAGS, AT(BoltsShearRecord, shear_plane_flags),
     Checked<BoltsShearRecord, Bolts_Shear_Defaults, Bolts_Shear_Check, As_Given<BoltsShearRecord>>},
    {&BOLTS_SHEAR_BLOCK, BOLTS_SHEAR_COUNT, AT(BoltsShearRecord, n),
     Checked<BoltsShearRecord, Bolts_Shear_Defaults, Bolts_Shear_Check, As_Given<BoltsShearRecord>>},
    {&PLATE_BEARING_BLOCK, PLATE_BEARING_BOLTS_PER_ROW, AT(PlateBearingRecord, n_s2),
     Checked<PlateBearingRecord, Plate_Bearing_Defaults, Plate_Bearing_Check, As_Given<PlateBearingRecord>>},
    {&PLATE_BEARING_BLOCK, PLATE_BEARING_ROWS, AT(PlateBearingRecord, n_s1),
     Checked<PlateBearingRecord, Plate_Bearing_Defaults, Plate_Bearing_Check, As_Given<PlateBearingRecord>>},
    {&THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_BOLTS_PER_ROW, AT(ThermalEndPlateRecord, n_sr),
     Checked<ThermalEndPlateRecord, Thermal_End_Plate_Defaults, Thermal_End_Plate_Check,
             As_Given<ThermalEndPlateRecord>>},
    {&THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_ROWS, AT(ThermalEndPlateRecord, n_s),
     Checked<ThermalEndPlateRecord, Thermal_End_Plate_Defaults, Thermal_End_Plate_Check,
             As_Given<ThermalEndPlateRecord>>},
    {&THERMAL_END_PLATE_BLOCK, THERMAL_END_PLATE_APPROVAL, AT(ThermalEndPlateRecord, approval),
     Checked<ThermalEndPlateRecord, Thermal_End_Plate_Defaults, Thermal_End_Plate_Check,
             As_Given<ThermalEndPlateRecord>>},
    {&HAUNCHED_BEAM_BLOCK, HAUNCHED_BEAM_SECTION_CLASS, AT(HaunchedBeamRecord, section_class),
     Checked<HaunchedBeamRecord, Haunched_Beam_Defaults, Haunched_Beam_Check, At_The_Column>},
};

const DeclaredField* Row_Of(const BlockDecl* block, int id)
{
    for (const DeclaredField& f : FIELDS)
        if (f.block == block && f.declared == id)
            return &f;
    return nullptr;
}

struct Probe {
    int value;
    std::vector<int> bounds;    /* the declared values the refusal names; none: offered */
};

/* Just outside and just inside the declared values: below and above a
   range, beside each end of a list. A count names the bound it passes, a
   choice its range, a list its values. */
std::vector<Probe> Probes(const FieldDecl& f)
{
    std::vector<Probe> probes;
    if (f.n_values > 0) {
        const std::vector<int> all(f.values, f.values + f.n_values);
        for (int i = 0; i < f.n_values; i++) {
            probes.push_back({f.values[i], {}});
            for (int beside : {f.values[i] - 1, f.values[i] + 1})
                if (!Field_Offered(&f, beside))
                    probes.push_back({beside, all});
        }
        return probes;
    }
    probes.push_back({f.low, {}});
    probes.push_back({f.high, {}});
    const bool count = f.kind == FIELD_COUNT;
    probes.push_back({f.low - 1, count ? std::vector<int>{f.low} : std::vector<int>{f.low, f.high}});
    probes.push_back({f.high + 1, count ? std::vector<int>{f.high} : std::vector<int>{f.low, f.high}});
    return probes;
}

/* The words of a refusal of the value's range. */
bool Refuses(const std::string& text)
{
    return text.find("zulässig") != std::string::npos || text.find("erforderlich") != std::string::npos
           || text.find("nicht vorgesehen") != std::string::npos;
}

/* 1 when the text holds n as a number of its own (not a part of 21 or 0.0). */
bool Has_Number(const std::string& text, int n)
{
    const std::string v = std::to_string(n);
    for (size_t at = text.find(v); at != std::string::npos; at = text.find(v, at + 1)) {
        const bool before = at == 0 || !(isdigit((unsigned char)text[at - 1]) || text[at - 1] == '-'
                                         || text[at - 1] == '.');
        const size_t end = at + v.size();
        const bool after = end >= text.size() || !(isdigit((unsigned char)text[end]) || text[end] == '.');
        if (before && after)
            return true;
    }
    return false;
}

/* The text of the list's line with the error mark that refuses the value
   by its range (the line before its mark); empty when none. */
std::string Refusal_Line(const std::string& list, int value)
{
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(start, end - start);
        start = end + 1;
        const size_t mark = line.find(Error_Mark_Markup());
        if (mark == std::string::npos)
            continue;
        const std::string text = line.substr(0, mark);
        if (Refuses(text) && Has_Number(text, value))
            return text;
    }
    return "";
}

}

TEST(DeclaredRanges, EachInputErrorFieldIsCheckedFromItsDeclaration)
{
    EditionScope edition(EDITION_2010);
    int fields = 0;
    for (int b = 0; b < STORED_BLOCK_COUNT; b++) {
        const BlockDecl* block = STORED_BLOCKS[b];
        for (int i = 0; i < block->count; i++) {
            const FieldDecl& f = block->fields[i];
            if (f.beyond != BEYOND_INPUT_ERROR)
                continue;
            const DeclaredField* row = Row_Of(block, f.id);
            ASSERT_NE(row, nullptr) << block->block << ": " << f.name << " has no record field here";
            fields++;
            for (const Probe& p : Probes(f)) {
                PrintCapture cap;
                const int result = row->check(row->offset, p.value, cap.Stream());
                End_Print_List_Text(cap.Stream());
                const char* note = Input_Error_Text(row->offset);
                const std::string what = std::string(block->block) + ": " + f.name + " = " + std::to_string(p.value);
                const std::string line = Refusal_Line(cap.Text(), p.value);
                if (p.bounds.empty()) {
                    EXPECT_EQ(line, "") << what;
                    continue;
                }
                EXPECT_EQ(result, 1) << what;
                ASSERT_NE(line, "") << what << "\n" << cap.Text();
                for (int bound : p.bounds)
                    EXPECT_TRUE(Has_Number(line, bound)) << what << ": " << line;
                /* the page shows the refusal under the field */
                ASSERT_NE(note, nullptr) << what;
                EXPECT_TRUE(Has_Number(note, p.value)) << what << ": " << note;
                for (int bound : p.bounds)
                    EXPECT_TRUE(Has_Number(note, bound)) << what << ": " << note;
            }
        }
    }
    EXPECT_GT(fields, 0);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_declared_ranges_test

/* the file's macros end with it: its unit holds other test files */
#undef AT

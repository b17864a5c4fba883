/* Every record whose file block holds all of its fields is initialised
   whole by its Init: whatever bytes the memory held before, the block
   written right after the Init is the same, it reads back, and written
   again it gives the same bytes. A field the Init leaves alone carries the
   memory's bytes into the file (a buckling class of 52820304, a strength of
   7.78e219), and the reader refuses the block. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fasteners/fastconn.h"
#include "fasteners/fastener.h"
#include "fasteners/weld.h"
#include "fasteners/weld_connection.h"
#include "material/concrete_material.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "profiles/profile.h"
#include "profiles/profile_descriptor.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/komponenten/weld.h"
#include "tstub_module/tstub_module.h"

namespace stahl_ec3_whole_init_test {
namespace {

namespace {

/* One record: its size, its Init, and its block's writer and reader
   (0 for success); whether the reader takes the record as its Init leaves
   it (a column flange or end plate has at least one bolt row, and its Init
   leaves the count at 0: the program writes them after their Defaults). */
struct WholeRecord {
    const char* name;
    size_t size;
    void (*init)(void*);
    int (*write)(FILE*, void*);
    int (*read)(FILE*, void*);
    bool init_reads_back;
};

template <class R, void (*INIT)(R*), int (*WRITE)(FILE*, R*), int (*READ)(FILE*, R*)>
WholeRecord Entry(const char* name, bool init_reads_back = true)
{
    return {name, sizeof(R), [](void* r) { INIT((R*)r); }, [](FILE* f, void* r) { return WRITE(f, (R*)r); },
            [](FILE* f, void* r) { return READ(f, (R*)r); }, init_reads_back};
}

/* Adapters to the one shape: Inits that return a value, writers that take
   a const record or return nothing, readers with a format argument. */
template <class R, int (*F)(R*)> void Init_Of(R* r) { (void)F(r); }
template <class R, R* (*F)(R*)> void Init_Returning_Of(R* r) { (void)F(r); }
template <class R, int (*F)(FILE*, const R*)> int Write_Const(FILE* f, R* r) { return F(f, r); }
template <class R, void (*F)(FILE*, const R*)> int Write_Void(FILE* f, R* r) { F(f, r); return std::ferror(f); }
template <class R, int (*F)(FILE*, R*, int)> int Read_Quiet(FILE* f, R* r) { return F(f, r, 0); }
/* the profile descriptor's writer and reader and the annex blocks' readers
   give 1 for success; the EN 1990 writer the last fprintf's result; the EN
   1992 reader a count its callers do not use */
int Write_Descriptor(FILE* f, ProfileDescriptor* d) { return Write_Profile_Descriptor(f, d) == 1 ? 0 : 1; }
int Read_Descriptor(FILE* f, ProfileDescriptor* d) { return Read_Profile_Descriptor(f, d) == 1 ? 0 : 1; }
int Write_EC0(FILE* f, NadEc0Params* b) { return Write_NAD_EC0_Params(f, b) < 0 ? 1 : 0; }
int Read_EC0(FILE* f, NadEc0Params* b) { return Read_NAD_EC0_Params(f, b, 1) == 1 ? 0 : 1; }
int Read_EC2(FILE* f, NadEc2Params* b) { (void)Read_NAD_EC2_Params(f, b); return 0; }
int Read_EC3(FILE* f, NadEc3Params* b) { return Read_NAD_EC3_Params(f, b, 1) == 1 ? 0 : 1; }

void Concrete_Init(SteelMaterial* m) { Init_Concrete_Material(m); }

const std::vector<WholeRecord>& Records()
{
    static const std::vector<WholeRecord> RECORDS = {
        Entry<SteelMaterial, Init_Of<SteelMaterial, Init_Steel_Material>, Write_Steel_Material,
              Read_Steel_Material>("steel material"),
        Entry<SteelMaterial, Concrete_Init, Write_Steel_Material, Read_Steel_Material>("concrete material"),
        Entry<SteelPlate, Init_Of<SteelPlate, Init_Steel_Plate>, Write_Steel_Plate, Read_Steel_Plate>("steel plate"),
        Entry<PartialFactors, Init_Partial_Factors, Write_Const<PartialFactors, Write_Partial_Factors>,
              Read_Partial_Factors>("partial factors"),
        Entry<FastenerRecord, Init_Fastener_Record, Write_Const<FastenerRecord, Write_Fastener_Record>,
              Read_Fastener_Record>("fastener"),
        Entry<WeldRecord, Init_Returning_Of<WeldRecord, Init_Weld_Record>, Write_Const<WeldRecord, Write_Weld_Record>,
              Read_Weld_Record>("weld"),
        Entry<WeldConnection, Init_Of<WeldConnection, Init_Weld_Connection>,
              Write_Const<WeldConnection, Write_Weld_Connection>, Read_Weld_Connection>("weld connection"),
        Entry<FastenerConnection, Init_Fastener_Connection, Write_Fastener_Connection,
              Read_Quiet<FastenerConnection, Read_Fastener_Connection>>("fastener connection"),
        Entry<ProfileRecord, Init_Of<ProfileRecord, Profile_Init>, Profile_Write, Profile_Read>("profile"),
        Entry<ProfileDescriptor, Init_Of<ProfileDescriptor, Init_Profile_Descriptor>, Write_Descriptor,
              Read_Descriptor>("profile descriptor"),
        Entry<TStub, Init_TStub, Write_TStub, Read_TStub>("T-stub"),
        Entry<CompressionTStub, Init_TStub_Compression, Write_TStub_Compression, Read_TStub_Compression>(
            "T-stub in compression"),
        Entry<FastenerWeldTStubRecord, Fastener_Weld_TStub_Init, Fastener_Weld_TStub_Write,
              Fastener_Weld_TStub_Read>("T-stub and fastener component"),
        Entry<NadEc0Params, Init_NAD_EC0_Params, Write_EC0, Read_EC0>("annex EN 1990 block"),
        Entry<NadEc2Params, Init_NAD_EC2_Params, Write_Void<NadEc2Params, Write_NAD_EC2_Params>, Read_EC2>(
            "annex EN 1992 block"),
        Entry<NadEc3Params, Init_NAD_EC3_Params, Write_Void<NadEc3Params, Write_NAD_EC3_Params>, Read_EC3>(
            "annex EN 1993 block"),
        Entry<ColumnWebPanelRecord, Column_Web_Panel_Init, Write_Const<ColumnWebPanelRecord, Column_Web_Panel_Write>,
              Column_Web_Panel_Read>("component 1"),
        Entry<ColumnWebCompressionRecord, Init_Of<ColumnWebCompressionRecord, Column_Web_Compression_Init>,
              Write_Const<ColumnWebCompressionRecord, Column_Web_Compression_Write>, Column_Web_Compression_Read>(
            "component 2"),
        Entry<ColumnWebTensionRecord, Init_Of<ColumnWebTensionRecord, Column_Web_Tension_Init>,
              Write_Const<ColumnWebTensionRecord, Column_Web_Tension_Write>, Column_Web_Tension_Read>("component 3"),
        Entry<ColumnFlangeRecord, Column_Flange_Init, Write_Const<ColumnFlangeRecord, Column_Flange_Write>,
              Column_Flange_Read>("component 4", false),
        Entry<EndPlateRecord, End_Plate_Init, Write_Const<EndPlateRecord, End_Plate_Write>, End_Plate_Read>(
            "component 5", false),
        Entry<FlangeCleatRecord, Flange_Cleat_Init, Write_Const<FlangeCleatRecord, Flange_Cleat_Write>,
              Flange_Cleat_Read>("component 6"),
        Entry<BeamFlangeCompressionRecord, Beam_Flange_Compression_Init,
              Write_Const<BeamFlangeCompressionRecord, Beam_Flange_Compression_Write>, Beam_Flange_Compression_Read>(
            "component 7"),
        Entry<BeamWebTensionRecord, Beam_Web_Tension_Init, Write_Const<BeamWebTensionRecord, Beam_Web_Tension_Write>,
              Beam_Web_Tension_Read>("component 8"),
        Entry<PlateComponentRecord, Plate_Init, Write_Const<PlateComponentRecord, Plate_Write>, Plate_Read>(
            "component 9"),
        Entry<BoltsTensionRecord, Bolts_Tension_Init, Write_Const<BoltsTensionRecord, Bolts_Tension_Write>,
              Bolts_Tension_Read>("component 10"),
        Entry<BoltsShearRecord, Bolts_Shear_Init, Write_Const<BoltsShearRecord, Bolts_Shear_Write>, Bolts_Shear_Read>(
            "component 11"),
        Entry<PlateBearingRecord, Plate_Bearing_Init, Write_Const<PlateBearingRecord, Plate_Bearing_Write>,
              Plate_Bearing_Read>("component 12"),
        Entry<ThermalEndPlateRecord, Thermal_End_Plate_Init,
              Write_Const<ThermalEndPlateRecord, Thermal_End_Plate_Write>, Thermal_End_Plate_Read>("component 15"),
        Entry<WeldComponentRecord, Weld_Init, Write_Const<WeldComponentRecord, Weld_Write>, Weld_Read>(
            "component 19"),
        Entry<HaunchedBeamRecord, Haunched_Beam_Init, Write_Const<HaunchedBeamRecord, Haunched_Beam_Write>,
              Haunched_Beam_Read>("component 20"),
    };
    return RECORDS;
}

/* The bytes a writer gives, through a temporary file. */
std::string Written(const WholeRecord& r, void* record)
{
    FILE* f = std::tmpfile();
    if (!f)
        return "no temporary file";
    std::string bytes = r.write(f, record) == 0 ? "" : "write failed: ";
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes += (char)c;
    std::fclose(f);
    return bytes;
}

/* Memory filled with the byte, then the record's Init. */
std::vector<max_align_t> Initialised(const WholeRecord& r, unsigned char fill)
{
    std::vector<max_align_t> memory(r.size / sizeof(max_align_t) + 1);
    std::memset(memory.data(), fill, memory.size() * sizeof(max_align_t));
    r.init(memory.data());
    return memory;
}

/* Leftover memory as it looks: zeros, a pattern that makes huge numbers
   and negative counts, all ones (NaN and -1), and a pattern of small
   positive counts. */
const unsigned char FILLS[] = {0x00, 0xA5, 0xFF, 0x01};

}

TEST(WholeInit, TheBlockAfterInitIsTheSameWhateverTheMemoryHeld)
{
    for (const WholeRecord& r : Records()) {
        std::vector<max_align_t> zeroed = Initialised(r, 0x00);
        const std::string expected = Written(r, zeroed.data());
        ASSERT_EQ(expected.find("write failed"), std::string::npos) << r.name;
        for (unsigned char fill : FILLS) {
            std::vector<max_align_t> record = Initialised(r, fill);
            EXPECT_EQ(Written(r, record.data()), expected) << r.name << ", memory filled with " << (int)fill;
        }
    }
}

/* The block reads back into a record whatever that record's memory held
   before its Init, and what was read is the same each time (the reader
   derives the strengths of a grade; the test compares what it read, not
   the block it read from). */
TEST(WholeInit, TheBlockAfterInitReadsBack)
{
    for (const WholeRecord& r : Records()) {
        if (!r.init_reads_back)
            continue;
        std::string first;
        for (unsigned char fill : FILLS) {
            std::vector<max_align_t> record = Initialised(r, fill);
            const std::string bytes = Written(r, record.data());
            FILE* f = std::tmpfile();
            ASSERT_NE(f, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::rewind(f);
            std::vector<max_align_t> back = Initialised(r, (unsigned char)~fill);
            EXPECT_EQ(r.read(f, back.data()), 0) << r.name << ", memory filled with " << (int)fill;
            std::fclose(f);
            const std::string again = Written(r, back.data());
            if (first.empty())
                first = again;
            EXPECT_EQ(again, first) << r.name << ", memory filled with " << (int)fill;
        }
    }
}

}  // namespace
}  // namespace stahl_ec3_whole_init_test

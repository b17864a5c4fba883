/*
 * Checks the fastener catalogue lookups and the text form of a fastener record. Records are filled
 * with defaults, written to a temporary file, read back and compared. Other blocks are built as
 * text, either by editing one value of a freshly written block or by composing the layout of an
 * older version, and the reader must accept, migrate or refuse them. A block is a version line, a
 * line of values, the steel material block and, from version 8, an anchor line. Edition and
 * national annex are global settings, so the fixture sets them around each test.
 */
#include "fasteners/fastener.h"
#include "capture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace fasteners_fastener_record_test {
namespace {

class FastenerRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Edition(EDITION_2010); Set_NA_DE(0); Reset_Messages(); }
    void TearDown() override { Set_Edition(EDITION_2010); Set_NA_DE(0); }
};

TEST_F(FastenerRecordTest, CatalogueNames)
{
    EXPECT_STREQ(Get_Bolt_Grade_Name(0), "4.6");
    EXPECT_STREQ(Get_Bolt_Grade_Name(6), "10.9");
    EXPECT_STREQ(Get_Bolt_Grade_Name(8), "70");
    // An index past either end gives an empty string, not a null pointer, so callers can print the
    // result unchecked.
    EXPECT_STREQ(Get_Bolt_Grade_Name(10), "");
    EXPECT_STREQ(Get_Bolt_Grade_Name(-1), "");
    EXPECT_STREQ(Get_Bolt_Size_Name(0), "M5");
    EXPECT_STREQ(Get_Bolt_Size_Name(12), "M14");
    // 13 is the last size index. The reader refusals rely on this: index 10 of version 0 becomes
    // 10 + 4 = 14 and is refused.
    EXPECT_STREQ(Get_Bolt_Size_Name(13), "M18");
    EXPECT_STREQ(Get_Bolt_Size_Name(14), "");
    EXPECT_STREQ(Get_Pin_Material_Name(1), "S235J2 + C450        ");
    // The name is padded with blanks: 13 visible characters and 8 blanks make 21. Trimming the
    // table entry would break this check.
    EXPECT_EQ(strlen(Get_Pin_Material_Name(1)), 21u);
    EXPECT_STREQ(Get_Rivet_Steel_Name(1), "RSt 38");
    EXPECT_STREQ(Get_Rebar_Grade_Name(0), "B500A");
    EXPECT_STREQ(Get_Rebar_Grade_Name(2), "");
    // The slip class tables are parallel: index 4 is class C in one and its factor 0.35 in the
    // other, so entries must be moved together.
    EXPECT_STREQ(SLIP_CLASS_LETTERS[4], "C");
    EXPECT_EQ(SLIP_FACTOR_MU[4], 0.35);
    EXPECT_EQ(HOLE_TYPE_KS[HOLE_LONG_SLOT_ALONG], 0.63);
}

TEST_F(FastenerRecordTest, DefaultsAreTheDerivedHVBolt)
{
    FastenerRecord f;
    ASSERT_EQ(Set_Fastener_Record_Defaults(&f), 0);
    EXPECT_EQ(f.kind, FASTENER_BOLT);
    EXPECT_EQ(f.d, 20.0);
    EXPECT_EQ(f.clearance, 2.0);
    EXPECT_NEAR(f.A, M_PI / 4 * 20 * 20, 1e-9);          /* 314.16 */
    EXPECT_NEAR(f.A_s, 244.8, 1e-9);
    EXPECT_EQ(f.s, 32.0);
    EXPECT_EQ(f.e, 35.03);
    EXPECT_EQ(f.washer_t, 4.0);
    EXPECT_EQ(f.washer_d, 37.0);
    EXPECT_EQ(f.head_k, 12.5);
    EXPECT_EQ(f.nut_m, 18.0);
    EXPECT_EQ(f.washers, 2);
    EXPECT_EQ(f.preloaded, 1);
    EXPECT_EQ(f.f_yb, 900.0);
    EXPECT_EQ(f.f_ub, 1000.0);
    EXPECT_EQ(f.elongation, 9.0);
    EXPECT_EQ(f.f_b_resin, 150.0);
    EXPECT_EQ(f.d_h, 100.0);
    EXPECT_EQ(f.t_h, 20.0);
}

TEST_F(FastenerRecordTest, WriteReadRoundTrip)
{
    FastenerRecord f, r;
    Set_Fastener_Record_Defaults(&f);
    // Values away from the defaults, such as d_h 60 instead of 100, show that the reader takes
    // them from the file.
    f.countersunk = 1; f.t_ms = 3.5; f.preload_given = 120000; f.thread_length = 25; f.anchor_plate = 1;
    f.d_h = 60; f.anchor_tests = 1; f.bore_extra = 7;
    FILE* file = tmpfile();
    ASSERT_EQ(Write_Fastener_Record(file, &f), 0);
    rewind(file);
    // The reader leaves fields that a block does not store as they were, so the target needs
    // defined values first.
    Init_Fastener_Record(&r);
    ASSERT_EQ(Read_Fastener_Record(file, &r), 0);
    fclose(file);
    EXPECT_EQ(Compare_Fastener_Records(&f, &r), 1);
    EXPECT_EQ(r.anchor_tests, 1);
    EXPECT_EQ(r.washers, 2);
    // A difference of 0.02 in a single field already makes the records unequal.
    r.d_h += 0.02;
    EXPECT_EQ(Compare_Fastener_Records(&f, &r), 0);
    EXPECT_EQ(Compare_Fastener_Records(&f, nullptr), 0);
    EXPECT_EQ(Write_Fastener_Record(nullptr, &f), 1);
}

/* A switch of the value line other than 0 or 1, and washers other than
   none derived yet (0), one side (1) or both (2), are read errors of the
   block; the others read back. Places counted from 1 on the value line. */
TEST_F(FastenerRecordTest, SwitchesOutsideTheirValuesAreRefused)
{
    FastenerRecord f;
    Set_Fastener_Record_Defaults(&f);
    FILE* file = tmpfile();
    ASSERT_EQ(Write_Fastener_Record(file, &f), 0);
    rewind(file);
    std::string text;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = fgetc(file)) != EOF;)
        text.push_back((char)c);
    fclose(file);
    // The value line is the second line: first is its start, end the position of its newline.
    const size_t first = text.find('\n') + 1, end = text.find('\n', first);
    std::vector<std::string> values;
    char buffer[64];
    // sscanf skips newlines too, so after the last value it would read on into the material block;
    // at < end stops the loop there. The width 63 leaves room for the terminator in buffer.
    for (size_t at = first; sscanf(text.c_str() + at, "%63s", buffer) == 1 && at < end;) {
        values.push_back(buffer);
        at = text.find_first_not_of(' ', text.find(buffer, at) + strlen(buffer));
    }
    // The places in CASES are only valid for this count; a value added to the format must be
    // followed up here.
    ASSERT_EQ(values.size(), 37u);
    struct Case { int place; const char* name; int low, high; };
    static const Case CASES[] = {
        { 3, "slip_resistant", 0, 1 }, { 6, "hv_set", 0, 1 }, { 7, "fit_bolt", 0, 1 },
        { 29, "countersunk", 0, 1 }, { 35, "threaded_hole", 0, 1 }, { 34, "washers", 0, 2 },
    };
    for (const Case& c : CASES) {
        // Tries both limits, their outer neighbours and two values further out; for washers that
        // is -1, 0, 2, 3, 20 and -3.
        for (int value : { c.low - 1, c.low, c.high, c.high + 1, 20, -3 }) {
            std::vector<std::string> changed = values;
            changed[c.place - 1] = std::to_string(value);
            std::string line;
            for (const std::string& v : changed)
                line += " " + v;
            // The tail starts at the old newline, so the edited line keeps its ending and the
            // blocks after it are unchanged.
            const std::string block = text.substr(0, first) + line + text.substr(end);
            FILE* in = Text_File(block);
            FastenerRecord r;
            Init_Fastener_Record(&r);
            const int refused = Read_Fastener_Record(in, &r);
            fclose(in);
            const bool meaningful = value >= c.low && value <= c.high;
            EXPECT_EQ(refused, meaningful ? 0 : 1) << c.name << " = " << value;
        }
    }
}

/* A block of the given version: the 28 leading values (size index given),
   the values of later versions, the material block and the anchor values. */
static std::string Old_Block(int version, int size_index, const char* eol = "\n")
{
    char line[512];
    // The size index is the eighth value. The 28 values here grow by 3 + 1 + 1 + 1 + 2 + 1 to 37
    // at version 7, the count the switch test asserts.
    snprintf(line, sizeof line, " %d%s 0 6 0 0 0.0 1 0 %d 0 0 900 1000 20 2 0 314.16 244.8 32 35.03 4 37 12.5 18 150 0 0 0 0",
             version, eol, size_index);
    std::string block = line;
    if (version >= 2) block += " 1 2.5 30";
    if (version >= 3) block += " 11";
    if (version >= 4) block += " 100000";
    if (version >= 5) block += " 1";
    if (version >= 6) block += " 0 12";
    if (version >= 7) block += " 0";
    block += eol;
    // The material block comes from the real writer and is copied as written, so eol does not
    // apply to it.
    FastenerRecord scratch;
    Init_Fastener_Record(&scratch);
    FILE* f = tmpfile();
    Write_Steel_Material(f, &scratch.material);
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        block.push_back((char)c);
    fclose(f);
    // The anchor line holds anchor_plate 1, d_h 70 and t_h 15; version 9 appends anchor_tests 1.
    if (version >= 8) block += std::string(" 1 70 15") + (version >= 9 ? " 1" : "") + eol;
    return block;
}

TEST_F(FastenerRecordTest, ReaderMigrations)
{
    FastenerRecord r;
    Init_Fastener_Record(&r);
    // Marker values that no block contains: they tell a field left alone by the reader from one it
    // sets.
    r.countersunk = 7; r.elongation = 33; r.anchor_tests = 5;

    FILE* f = Text_File(Old_Block(0, 2));
    ASSERT_EQ(Read_Fastener_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.size_index, 6);          /* version 0 counted from M12 */
    EXPECT_EQ(r.countersunk, 7);         /* not stored: kept */
    EXPECT_EQ(r.elongation, 33.0);
    EXPECT_EQ(r.anchor_plate, 0);
    // Without an anchor line the reader sets the anchor fields itself: plate 0, d_h 100, t_h 20
    // and tests 0, which replaces the marker 5.
    EXPECT_EQ(r.d_h, 100.0);
    EXPECT_EQ(r.t_h, 20.0);
    EXPECT_EQ(r.anchor_tests, 0);

    f = Text_File(Old_Block(7, 6));
    ASSERT_EQ(Read_Fastener_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.size_index, 6);
    EXPECT_EQ(r.countersunk, 1);
    EXPECT_EQ(r.thread_length, 12.0);
    EXPECT_EQ(r.anchor_plate, 0);
    EXPECT_EQ(r.d_h, 100.0);
    EXPECT_EQ(r.t_h, 20.0);

    // Set again because the earlier reads left 0, which would hide a version 8 read that does not
    // reset the field.
    r.anchor_tests = 5;
    // Carriage returns before the newlines must not disturb the values at the line ends.
    f = Text_File(Old_Block(8, 6, "\r\n"));
    ASSERT_EQ(Read_Fastener_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.anchor_plate, 1);
    EXPECT_EQ(r.d_h, 70.0);
    EXPECT_EQ(r.t_h, 15.0);
    EXPECT_EQ(r.anchor_tests, 0);

    f = Text_File(Old_Block(9, 6, "\r\n"));
    ASSERT_EQ(Read_Fastener_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.anchor_tests, 1);
}

TEST_F(FastenerRecordTest, ReaderRefusals)
{
    FastenerRecord r;
    Init_Fastener_Record(&r);
    std::string block10 = Old_Block(9, 6);
    // Position 0 is a blank and 1 the version digit, so " 9" becomes " 1" and then " 10".
    block10[1] = '1';
    block10.insert(2, "0");              /* " 10" */
    // The cut at 40 characters falls in the value line, after 14 of its 37 values.
    const std::string cases[] = {
        block10,                         /* newer than the program */
        Old_Block(9, 20),                /* size index outside the catalogue */
        Old_Block(0, 10),                /* version 0: 10 + 4 outside */
        Old_Block(9, 6).substr(0, 40),   /* missing values */
    };
    for (const std::string& text : cases) {
        FILE* f = Text_File(text);
        EXPECT_EQ(Read_Fastener_Record(f, &r), 1) << text;
        fclose(f);
    }
    EXPECT_EQ(Read_Fastener_Record(nullptr, &r), 1);
}

}  // namespace
}  // namespace fasteners_fastener_record_test

/* File block of the T-stub in tension: round trip, older versions, refused
   versions and the row count that indexes the row forces. */
#include "module_fixture.h"
#include "support/edition_scope.h"

#include <cstring>

namespace tstub_module_tstub_block_test {
namespace {

/* A block of the given version in the layout of that version (geometry
   version G, 4 to 6): e 50, e1 60, m 30, m1 25, l_f 77, w, flange 10 x 140 x 0,
   backing plate t_bp, row forces 1000, 2000, ... */
static std::string Old_Block(int V, int rows, double t_bp, int single_bolt = 1, int G = 6, int w = 0)
{
    // The block opens with its own version, then the geometry version, each on a line of its own.
    // Keep both there: the refusal test finds the geometry version by its line.
    std::string s = " " + std::to_string(V) + "\n " + std::to_string(G) + "\n 0 0 0\n 0 0";
    // The row count stands after e and e1 on this line, so a reader has met both distances before
    // it can judge the count.
    s += " 50 60 " + std::to_string(rows) + " 0 30 0 0 25\n";
    // The geometry version alone decides how this line ends: version 4 stops at w, 5 adds one
    // number and 6 a second. It is independent of V.
    s += " 1 2 0 77 0 2 " + std::to_string(w) + (G >= 5 ? " 0" : "") + (G >= 6 ? " 0" : "") + "\n";
    s += Plate_Block(10, 140, 0) + Plate_Block(t_bp, 0, 0) + Bolt_Block();
    // The first row force is in every version; the further ones follow from version 1 on. With
    // rows 3 that gives 1000 2000 3000, with rows 0 or -3 the loop adds nothing.
    s += " 0 0 1000";
    if (V >= 1)
        for (int i = 2; i <= rows; i++)
            s += " " + std::to_string(1000 * i);
    s += "\n";
    if (V >= 3)
        s += " 0";
    // Read back as t_connected.
    if (V >= 4)
        s += " 12\n";
    // Thickness 8 comes back as second_plate.t and the 6 after the plate as t_w.
    if (V >= 5)
        s += Plate_Block(8, 0, 90) + " 6 1";
    if (V >= 6)
        s += " 0";
    if (V >= 7)
        s += " 0";
    // The last number known here. A block of version 9 therefore has the body of version 8 and
    // differs only in its version number.
    if (V >= 8)
        s += " " + std::to_string(single_bolt);
    return s + "\n";
}

// Gives each test an initialised T-stub t as the target of reads, with the 2010 edition current.
// The edition matters to reading: the same version 8 block keeps its single-bolt flag under 2010
// and loses it under 2025.
class TStubBlockTest : public ::testing::Test {
protected:
    TStub t;
    void SetUp() override
    {
        Reset_Messages();
        Set_Edition(EDITION_2010);
        Init_TStub(&t);
    }
};

TEST_F(TStubBlockTest, RoundTripKeepsGeometryAndRowForces)
{
    // A separate source, so that what is found in t can only have come through the written text.
    TStub a;
    Init_TStub(&a);
    a.bolts_per_row = 4;
    a.rows = 3;
    a.single_row = 1;
    a.e = 50, a.e1 = 60, a.m = 30, a.m1 = 25, a.p = 70, a.w2 = 90, a.b_st = 140, a.w = 3;
    a.flange.t = 20, a.flange.l = 140;
    a.t_bp = 6;
    a.backing_plates = 1;
    a.four_bolt_method = 1;
    a.joint_type = 1;
    a.l_stub = 1;
    a.F_t_Ed[0] = 1000, a.F_t_Ed[1] = 2000, a.F_t_Ed[2] = 3000;
    Set_Fastener_Record_Defaults(&a.bolts);
    // Block_Read gives 0 for a block taken and 1 for one refused. The assertion ends the test
    // here, as the checks below mean nothing after a failed read.
    ASSERT_EQ(Block_Read(Read_TStub, Block_Written(Write_TStub, &a), &t), 0);
    EXPECT_EQ(t.bolts_per_row, 4);
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.single_row, 1);
    EXPECT_DOUBLE_EQ(t.e1, 60);
    EXPECT_DOUBLE_EQ(t.w2, 90);
    EXPECT_DOUBLE_EQ(t.w, 3);
    EXPECT_DOUBLE_EQ(t.b_st, 140);
    EXPECT_DOUBLE_EQ(t.t_bp, 6);
    EXPECT_EQ(t.four_bolt_method, 1);
    EXPECT_EQ(t.joint_type, 1);
    EXPECT_EQ(t.l_stub, 1);
    EXPECT_DOUBLE_EQ(t.flange.l, 140);
    EXPECT_EQ(Compare_Fastener_Records(&t.bolts, &a.bolts), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(t.F_t_Ed[i], 1000.0 * (i + 1)) << "row " << i + 1;
    EXPECT_EQ(t.stored_flag, 1);
}

TEST_F(TStubBlockTest, SingleRowWritesNoFurtherRowForce)
{
    TStub a;
    Init_TStub(&a);
    a.rows = 1;
    a.F_t_Ed[0] = 1111;
    // A force beyond the row count: the writer must go by rows, not by what the array holds.
    a.F_t_Ed[1] = 7777;
    std::string text = Block_Written(Write_TStub, &a);
    EXPECT_TRUE(Contains(text, "1111.000000"));
    EXPECT_FALSE(Contains(text, "7777"));
}

// Each block lacks what later versions added, and the reader has to derive or default it. t is
// initialised again before each further read, so no value of the block before can satisfy a check.
TEST_F(TStubBlockTest, OlderVersionsMigrate)
{
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(1, 2, 5), &t), 0);
    EXPECT_DOUBLE_EQ(t.flange.l, 140);      /* the width moved into the length */
    EXPECT_DOUBLE_EQ(t.flange.b, 0);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 2000);

    Init_TStub(&t);
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(2, 1, 5), &t), 0);
    EXPECT_DOUBLE_EQ(t.flange.b, 140);
    EXPECT_EQ(t.backing_plates, 1);         /* t_bp 5 > 0.1 */
    Init_TStub(&t);
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(2, 1, 0.05), &t), 0);
    EXPECT_EQ(t.backing_plates, 0);

    Init_TStub(&t);
    // Set against the expected 0, to show that reading a version 4 block resets it.
    t.joint_type = 1;
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(4, 1, 0), &t), 0);
    EXPECT_DOUBLE_EQ(t.second_plate.l, 77); /* the working flange length l_f */
    EXPECT_EQ(t.joint_type, 0);
    EXPECT_DOUBLE_EQ(t.t_connected, 12);

    Init_TStub(&t);
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(8, 1, 0), &t), 0);
    EXPECT_DOUBLE_EQ(t.second_plate.t, 8);
    EXPECT_DOUBLE_EQ(t.t_w, 6);
    EXPECT_EQ(t.one_bolt_in_extension, 1);
    EXPECT_EQ(t.stored_flag, 1);

    /* geometry version 4 ends with w: w 12, and what follows in its place */
    Init_TStub(&t);
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(8, 1, 0, 1, 4, 12), &t), 0);
    EXPECT_DOUBLE_EQ(t.w, 12);
    EXPECT_EQ(t.rib, 0);
    EXPECT_EQ(t.end_row, 0);
    // One number too many or too few taken from the geometry line would shift all that follows, so
    // the checks run from the flange to t_w near the block's end.
    EXPECT_DOUBLE_EQ(t.flange.t, 10);
    EXPECT_DOUBLE_EQ(t.flange.b, 140);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[0], 1000);
    EXPECT_DOUBLE_EQ(t.second_plate.t, 8);
    EXPECT_DOUBLE_EQ(t.t_w, 6);
}

TEST_F(TStubBlockTest, EditionTwentyTwentyFiveClearsSingleBoltFlag)
{
    // Must stand before the read, since the flag is cleared while reading.
    EditionScope edition(EDITION_2025);
    ASSERT_EQ(Block_Read(Read_TStub, Old_Block(8, 1, 0, 1), &t), 0);
    EXPECT_EQ(t.one_bolt_in_extension, 0);
}

TEST_F(TStubBlockTest, NewerVersionsAreRefused)
{
    EXPECT_EQ(Block_Read(Read_TStub, Old_Block(9, 1, 0), &t), 1);
    std::string geometry7 = Old_Block(8, 1, 0);
    // The first match is the geometry version, as the text begins with 8 and 6 on two lines. The
    // replacement has the same four characters, so nothing else moves.
    geometry7.replace(geometry7.find("\n 6\n"), 4, "\n 7\n");
    EXPECT_EQ(Block_Read(Read_TStub, geometry7, &t), 1);
}

TEST_F(TStubBlockTest, RowCountOutsideOneToTwentyIsReadError)
{
    // 0 and 21 lie just outside the limits.
    for (int rows : { 0, 21, 25, -3 }) {
        Init_TStub(&t);
        EXPECT_EQ(Block_Read(Read_TStub, Old_Block(8, rows, 0), &t), 1) << rows;
        EXPECT_EQ(t.rows, 1) << rows;       /* nothing of the line stored */
        // e comes before the row count in the text, yet stays unset: the line is checked as a
        // whole before anything is stored.
        EXPECT_DOUBLE_EQ(t.e, 0) << rows;
    }
    EXPECT_EQ(Block_Read(Read_TStub, Old_Block(8, 20, 0), &t), 0);
    // Row 20 has index 19, the highest a valid count reaches: 1000 * 20.
    EXPECT_DOUBLE_EQ(t.F_t_Ed[19], 20000);
}

TEST_F(TStubBlockTest, CopyTakesInputButNotResults)
{
    TStub a, b;
    Init_TStub(&a);
    a.rows = 2;
    a.F_t_Ed[1] = 5;
    a.e = 44;
    a.F_T_Rd = 123;
    Init_TStub(&b);
    // Differs from both 0 and a's 123, so copying the result and clearing it would each be
    // noticed.
    b.F_T_Rd = 9;
    Copy_TStub(&a, &b);
    EXPECT_EQ(b.rows, 2);
    EXPECT_DOUBLE_EQ(b.e, 44);
    EXPECT_DOUBLE_EQ(b.F_t_Ed[1], 5);
    EXPECT_DOUBLE_EQ(b.F_T_Rd, 9);
}

TEST_F(TStubBlockTest, LStubOnlyForGivenLengthsOrExtension)
{
    // The flag l_stub is necessary but not enough: given lengths or the extension kind must join
    // it.
    struct Case { int l_stub, lengths_given, kind, expected; };
    static const Case CASES[] = {
        { 1, 0, TSTUB_COLUMN_FLANGE, 0 },
        { 1, 1, TSTUB_COLUMN_FLANGE, 1 },
        { 1, 0, TSTUB_EXTENSION, 1 },
        { 0, 1, TSTUB_EXTENSION, 0 },
    };
    for (const Case& c : CASES) {
        t.l_stub = c.l_stub;
        t.lengths_given = c.lengths_given;
        t.element_kind = c.kind;
        EXPECT_EQ(Is_L_Stub_Flange(&t), c.expected) << c.l_stub << c.lengths_given << c.kind;
    }
}

TEST_F(TStubBlockTest, ProtocolOfEndPlateWithFourBoltRows)
{
    CaptureStream out;
    t.bolts_per_row = 4;
    t.rows = 3;
    t.element_kind = TSTUB_END_PLATE;
    t.forces_given = 1;
    // Index 2 is printed as row 3, and 12000 N as 12.0 kN.
    t.F_t_Ed[2] = 12000;
    t.four_bolt_method = 0;
    Print_TStub_Input(&t, out.Stream(), 0);
    std::string text = out.Text();
    EXPECT_TRUE(Contains(text, "Anzahl Schraubenreihen (4 Schrauben je Reihe) n╬\\b╬r = 3\n"));
    EXPECT_TRUE(Contains(text, "Bemessungswert der Zugkraft je Schraube in Reihe 3 F╬\\t,Ed╬r = 12.0 kN\n"));
    EXPECT_TRUE(Contains(text, "Berechnungsmethode nach Fo.-Bericht\n"));
    EXPECT_FALSE(Contains(text, "Anwendung von Verfahren"));    /* four bolts, model 0 */
}

}  // namespace
}  // namespace tstub_module_tstub_block_test

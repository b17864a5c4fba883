/* The input-file block of a fastener connection and its older versions. */
#include "capture.h"
#include "fastconn_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace fasteners_fastconn_record_test {
namespace {

// Turns a connection into its input-file text and reads the text back, comparing fields and return
// values: 0 for a block that was read, 1 for a read error. Write_Block supplies the text,
// Old_Block recasts it in the layout of an earlier version, and Text_File hands either one to
// Read_Fastener_Connection as a stream that the test closes itself.
static std::string Write_Block(FastenerConnection* c)
{
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Fastener_Connection(f, c), 0);
    std::string text;
    // C requires a repositioning call between writing and reading the same stream; rewind does
    // that and starts at the first byte.
    rewind(f);
    int ch;
    while ((ch = fgetc(f)) != EOF)
        text.push_back((char)ch);
    fclose(f);
    return text;
}

TEST(FastconnRecord, InitialState)
{
    FastenerConnection c;
    Init_Fastener_Connection(&c);
    EXPECT_EQ(c.shear_category, 1);
    EXPECT_EQ(c.tension_category, 4);
    EXPECT_EQ(c.shear_planes, 1);
    EXPECT_EQ(c.check_punching + c.check_shear + c.check_bearing + c.check_slip + c.check_net_section +
                  c.check_tension, 6);
    EXPECT_EQ(c.check_block_tearing, 0);
    EXPECT_EQ(c.clamping_degree, 1.0);
    EXPECT_EQ(c.partial_factors, nullptr);
}

TEST(FastconnRecord, RoundTripKeepsInputAndConcreteStrength)
{
    ConnectionFixture fx;
    FastenerConnection& c = fx.c;
    c.fastener.kind = FASTENER_ANCHOR;
    c.plate2.material.user_values = 1;
    c.plate2.material.f_y = 30.0;
    c.filler_flag = 1;
    c.filler_t = 12.5;
    c.shear_category = 2;
    c.options = 0x8 | 0x40;
    c.e1_1 = 40; c.e1_2 = 41; c.e2_1 = 30; c.e2_2 = 31; c.p1 = 60; c.p2 = 70;
    c.slip_class = 3; c.L_j = 400; c.A_gv = 1300; c.limit_bearing_deformation = 1;
    c.clamping_degree = 0.5; c.F_v_Ed = 50000; c.F_t_Ed = 40000; c.M_Ed_given = 800;
    // A calculated value set on purpose. It must come back as 0, and so must the M_Ed_given of 800
    // set above.
    c.F_v_Rd = 123.0;
    const std::string block = Write_Block(&c);
    FastenerConnection r;
    FILE* f = Text_File(block);
    EXPECT_EQ(Read_Fastener_Connection(f, &r, 0), 0);
    fclose(f);
    EXPECT_DOUBLE_EQ(r.plate2.material.f_y, 30.0);
    EXPECT_EQ(r.filler_flag, 1);
    EXPECT_DOUBLE_EQ(r.filler_t, 12.5);
    EXPECT_EQ(r.shear_category, 2);
    EXPECT_EQ(r.options, 0x48u);
    EXPECT_EQ(r.e1_2, 41.0);
    EXPECT_EQ(r.e2_2, 31.0);
    EXPECT_EQ(r.slip_class, 3);
    EXPECT_EQ(r.L_j, 400.0);
    EXPECT_EQ(r.A_gv, 1300.0);
    EXPECT_EQ(r.limit_bearing_deformation, 1);
    EXPECT_EQ(r.clamping_degree, 0.5);
    EXPECT_EQ(r.F_t_Ed, 40000.0);
    EXPECT_EQ(r.M_Ed_given, 0.0);
    EXPECT_EQ(r.F_v_Rd, 0.0);
    // The pointer is not restored, so the caller has to set partial_factors before calculating;
    // without it Calc_Shear_Resistance returns 1.
    EXPECT_EQ(r.partial_factors, nullptr);
    /* the reserved value opens the second line of the 27 values */
    EXPECT_NE(block.find("\n 0 0.000000 1 3 0 "), std::string::npos);
}

/* Replaces the version number at the start and cuts the tail after the
   long line to what the older version stored. */
static std::string Old_Block(FastenerConnection* c, int version, const std::string& tail)
{
    std::string block = Write_Block(c);
    const size_t first = block.find('\n');
    std::string head = " " + std::to_string(version) + block.substr(first);
    // The search starts at size() - 2 to step over the final newline and so finds the one before
    // the last line. With version 0, "9\na\nb\n" first becomes " 0\na\nb\n" and then " 0\na\n"
    // plus the tail.
    const size_t last = head.rfind('\n', head.size() - 2);
    return head.substr(0, last + 1) + tail + "\n";
}

TEST(FastconnRecord, OlderVersions)
{
    ConnectionFixture fx;
    fx.c.fastener.kind = FASTENER_PIN;
    fx.c.plate2.t = 20.0;
    // An old block yields the filler flag from the thickness: 0.11 reads as flag 1, while the 0.1
    // further down reads as 0.
    fx.c.filler_t = 0.11;
    fx.c.e1_1 = 40; fx.c.e2_1 = 30;
    Reset_Messages();
    FastenerConnection r;
    FILE* f = Text_File(Old_Block(&fx.c, 0, ""));
    EXPECT_EQ(Read_Fastener_Connection(f, &r, 0), 0);
    fclose(f);
    // The pin's plate thickness of 20 comes back halved; the bolt read below, with 1 as third
    // argument, keeps its 20.
    EXPECT_DOUBLE_EQ(r.plate2.t, 10.0);
    EXPECT_EQ(r.filler_flag, 1);
    EXPECT_EQ(r.e1_2, 40.0);
    EXPECT_EQ(Message_Count(), 0);

    fx.c.fastener.kind = FASTENER_BOLT;   /* single lap keeps t2 */
    f = Text_File(Old_Block(&fx.c, 0, ""));
    EXPECT_EQ(Read_Fastener_Connection(f, &r, 1), 0);
    fclose(f);
    EXPECT_DOUBLE_EQ(r.plate2.t, 20.0);

    fx.c.filler_t = 0.1;
    f = Text_File(Old_Block(&fx.c, 2, " 0 1 0 1 1 1"));
    EXPECT_EQ(Read_Fastener_Connection(f, &r, 0), 0);
    fclose(f);
    EXPECT_EQ(r.filler_flag, 0);
    EXPECT_EQ(r.check_shear, 1);
    EXPECT_EQ(r.check_bearing, 0);   /* the second of the five switches: fields read in order */

    // After the leading 0 come the five switches, another 0, e1_2 and L_j. What this tail lacks is
    // filled in: e2_2 from e2_1 (30) and clamping_degree with 1.0.
    f = Text_File(Old_Block(&fx.c, 5, " 0 1 1 1 1 1 0 45.0 700.0"));
    EXPECT_EQ(Read_Fastener_Connection(f, &r, 0), 0);
    fclose(f);
    EXPECT_EQ(r.L_j, 700.0);
    EXPECT_EQ(r.e1_2, 45.0);
    EXPECT_EQ(r.e2_2, 30.0);
    EXPECT_EQ(r.clamping_degree, 1.0);

    f = Text_File(Old_Block(&fx.c, 8, " 0 1 1 1 1 1 0 45.0 700.0 30 0 0 1"));
    EXPECT_EQ(Read_Fastener_Connection(f, &r, 0), 1);
    fclose(f);
}

TEST(FastconnRecord, ValuesOutOfRangeAreReadErrors)
{
    ConnectionFixture fx;
    int FastenerConnection::*fields[] = { &FastenerConnection::slip_class, &FastenerConnection::shear_planes,
                                          &FastenerConnection::shear_category, &FastenerConnection::tension_category,
                                          &FastenerConnection::eye_bar_option };
    for (auto field : fields) {
        // A fresh copy per pass leaves one field out of range at a time. Write_Block still expects
        // 0 from the writer, so the range check belongs to the reader.
        FastenerConnection c = fx.c;
        c.*field = 7;
        FastenerConnection r;
        FILE* f = Text_File(Write_Block(&c));
        EXPECT_EQ(Read_Fastener_Connection(f, &r, 0), 1);
        fclose(f);
    }
}

}  // namespace
}  // namespace fasteners_fastconn_record_test

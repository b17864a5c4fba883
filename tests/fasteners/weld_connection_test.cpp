/*
 * Exercises the check of a whole weld connection and the writing and reading of its data block.
 * The check corrects the connection it is given, so tests look at the fields of c after the call
 * as well as at the result, 0 for accepted and 1 for refused. The block tests write c to a
 * temporary file, rewind it and read it into a second record r. Blocks of an old version are made
 * by editing the text of a freshly written one.
 */
#include "weld_fixture.h"

#include <cmath>

namespace fasteners_weld_connection_test {
namespace {

class WeldConnectionTest : public WeldTest {};

// Side, force mode and axial force are set to values a slot weld cannot keep, so the asserts show
// the check overwriting them in c.
TEST_F(WeldConnectionTest, SlotWeldTransmitsShearOnly)
{
    c.weld.weld_type = WELD_SLOT;
    c.weld.a = 5; c.weld.slot_d = 40; c.weld.slot_l = 80;
    c.plate1 = Plate(GRADE_S235, 10);
    c.plate2 = Plate(GRADE_S235, 10);
    c.N_Ed = 10000; c.side = 0; c.force_mode = 1;
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection_Input(&c, cap.Stream(), 0, 0), 0);
    // rfind with position 0 accepts the message only as the very start of the output; further
    // lines may follow. The literals are split after \x84 because a following f would be read as
    // another hex digit.
    EXPECT_EQ(cap.Text().rfind("Schlitzn\x84hte k\x94nnen nur Schubkr\x84" "fte V\xCE\\" "Ed\xCEr \x81" "bertragen,  N\xCE\\" "Ed\xCEr und M\xCE\\" "Ed\xCEr werden ignoriert\n", 0), 0u)
        << cap.Text();
    EXPECT_EQ(c.N_Ed, 0.0);
    EXPECT_EQ(c.side, 1);
    EXPECT_EQ(c.force_mode, 0);
    EXPECT_EQ(c.l_eff, 2 * (80 - 40.0));
    /* d >= 4 t */
    c.weld.slot_d = 30;
    // With t = 10 mm the hole needs d >= 40 mm, so 40 passed above and 30 is refused.
    EXPECT_EQ(Check_Weld_Connection_Input(&c, nullptr, 0, 0), 1);
}

// Example: t1 = 20 needs d >= 28 and a >= 16, so d = 27 fails on the diameter alone and a = 12 on
// the throat alone.
struct PlugCase { double t1, d, a; int expected; };
/* d >= 8 mm + t; a = t up to 16 mm, a >= 16 mm above, a >= t/2 above 32 mm */
static const PlugCase PLUG_CASES[] = {
    { 20, 30, 16, 0 }, { 20, 30, 12, 1 }, { 20, 27, 16, 1 }, { 12, 25, 12, 0 }, { 12, 25, 10, 1 },
    { 40, 50, 20, 0 }, { 40, 50, 19, 1 },
};

TEST_F(WeldConnectionTest, PlugWeldRules)
{
    for (const PlugCase& p : PLUG_CASES) {
        // Starts each case afresh, since the check may have changed c in the previous one; the
        // factors are attached again afterwards, in the order SetUp uses.
        Init_Weld_Connection(&c);
        c.factors = &factors;
        c.weld.weld_type = WELD_PLUG;
        c.weld.slot_d = p.d; c.weld.slot_l = p.d; c.weld.a = p.a;
        c.plate1 = Plate(GRADE_S235, p.t1);
        c.plate2 = Plate(GRADE_S235, 10);
        EXPECT_EQ(Check_Weld_Connection_Input(&c, nullptr, 0, 0), p.expected) << p.t1 << " " << p.d << " " << p.a;
    }
    CaptureStream cap;
    // c still holds the last table row, t1 = 40 with a = 19 below the required 20, so this call
    // must print the refusal.
    Check_Weld_Connection_Input(&c, cap.Stream(), 0, 0);
    EXPECT_NE(cap.Text().find(std::string("\xCEH" "Fehler in den Eingabedaten. Die Tragf\x84higkeit kann nicht ermittelt werden ")
                              + Error_Mark_Markup() + "\n"), std::string::npos);
}

TEST_F(WeldConnectionTest, FullButtWeldThroatDuringTheCheckOnly)
{
    c.weld.weld_type = WELD_BUTT; c.weld.full_penetration = 1; c.weld.angle = 0; c.weld.a = 3;
    c.plate1 = Plate(GRADE_S235, 12);
    c.plate2 = Plate(GRADE_S235, 20);
    CaptureStream cap;
    EXPECT_EQ(Check_Weld_Connection_Input(&c, cap.Stream(), 0, 1), 0);
    EXPECT_NE(cap.Text().find("wirksame Nahtdicke a = min(t\xCE\\" "1\xCEr,t\xCE\\" "2\xCEr) = 12.0 mm\n"), std::string::npos);
    // The check calculates with min(12, 20) = 12 mm, but the entered throat of 3 mm must be back
    // in the record afterwards.
    EXPECT_EQ(c.weld.a, 3.0);
}

TEST_F(WeldConnectionTest, PenetrationLimitedToTheContactPoint)
{
    Standard_Fillet(0);
    c.weld.a = 5; c.weld.penetration = 6;
    c.plate2 = Plate(GRADE_S235, 20);
    Check_Weld_Connection_Input(&c, nullptr, 0, 0);
    /* a / cos 45° - a sin 45° / sin 90° = a / √2 = 3.54 < (20 - 0.2 * 20) / 2 */
    EXPECT_NEAR(c.weld.penetration, 5 / sqrt(2.0), 1e-9);
    /* both sides, t2 10: (t2 - 3) / 2 = 3.5 governs */
    c.weld.penetration = 6;
    c.plate2 = Plate(GRADE_S235, 10);
    // The limit for 10 mm is 3.5 mm, just below the 3.54 mm of the contact point, so the thickness
    // now decides.
    Check_Weld_Connection_Input(&c, nullptr, 0, 0);
    EXPECT_NEAR(c.weld.penetration, (10 - 3) / 2.0, 1e-9);
}

TEST_F(WeldConnectionTest, BlockRoundTripAndMigrations)
{
    Standard_Fillet(WELD_OPTION_DIRECTIONAL);
    c.t_filler = 8; c.has_filler_plate = 1; c.force_mode = 1; c.F_sigma_perp = 1000; c.F_tau_par = 2000;
    c.F_w_Ed_given = 3000; c.M_par_Ed = 5; c.option7 = 3; c.value7 = 2.5; c.side = 0;
    FILE* f = tmpfile();
    ASSERT_EQ(Write_Weld_Connection(f, &c), 0);
    rewind(f);
    WeldConnection r;
    Init_Weld_Connection(&r);
    ASSERT_EQ(Read_Weld_Connection(f, &r), 0);
    fclose(f);
    EXPECT_EQ(Compare_Weld_Records(&c.weld, &r.weld), 1);
    EXPECT_EQ(r.t_filler, 8.0);
    EXPECT_EQ(r.has_filler_plate, 1);
    EXPECT_EQ(r.options, c.options);
    EXPECT_EQ(r.F_w_Ed_given, 3000.0);
    EXPECT_EQ(r.M_par_Ed, 5.0);
    EXPECT_EQ(r.option7, 3);
    EXPECT_EQ(r.value7, 2.5);
    EXPECT_EQ(r.plate2.t, 10.0);

    /* the same block as version 4 (no option7/value7), side stored inverted */
    f = tmpfile();
    Write_Weld_Connection(f, &c);
    rewind(f);
    std::string text;
    for (int ch; (ch = fgetc(f)) != EOF;)
        text.push_back((char)ch);
    fclose(f);
    // The block opens with a blank and a one-digit version number, so index 1 is the version.
    text[1] = '4';
    const size_t tail = text.rfind(" 3 2.5");
    ASSERT_NE(tail, std::string::npos);
    // Cuts only up to the line end, so the newline stays and the line structure is kept.
    text.erase(tail, text.find('\n', tail) - tail);
    const size_t side_pos = text.rfind(" 0 1 5.0");
    ASSERT_NE(side_pos, std::string::npos);
    text[side_pos + 1] = '1';     /* stored side 1 = both sides in version 4 */

    for (int batch = 0; batch <= 1; batch++) {
        // Both modes must migrate the values alike, doubling the forces of a two-sided weld (1000
        // to 2000); only the message is dropped in mode 1.
        REFRESH_MODE = batch;
        Reset_Messages();
        FILE* g = Text_File(text);
        Init_Weld_Connection(&r);
        ASSERT_EQ(Read_Weld_Connection(g, &r), 0);
        fclose(g);
        EXPECT_EQ(r.side, 0);
        EXPECT_EQ(r.F_sigma_perp, 2000.0);
        EXPECT_EQ(r.F_tau_par, 4000.0);
        EXPECT_EQ(r.F_w_Ed_given, 6000.0);
        EXPECT_EQ(Message_Count(), batch ? 0 : 1);
    }
    // TearDown does not reset this global, so the test does it for the tests that follow.
    REFRESH_MODE = 0;
}

TEST_F(WeldConnectionTest, OneSidedWeldGetsTheEccentricityBit)
{
    Standard_Fillet(0);
    c.side = 1;
    FILE* f = tmpfile();
    Write_Weld_Connection(f, &c);
    rewind(f);
    WeldConnection r;
    Init_Weld_Connection(&r);
    // Standard_Fillet sets this flag on c only; r is the record handed to the reader.
    r.forces_given = 1;
    ASSERT_EQ(Read_Weld_Connection(f, &r), 0);
    fclose(f);
    // c was written with options 0, so the bit was not among the options set by the test.
    EXPECT_EQ(r.options & WELD_OPTION_ECCENTRICITY, WELD_OPTION_ECCENTRICITY);
    EXPECT_EQ(Message_Count(), 1);
}

TEST_F(WeldConnectionTest, RefusedBlocks)
{
    WeldConnection r;
    Init_Weld_Connection(&r);
    FILE* f = Text_File(" 8\n");
    EXPECT_EQ(Read_Weld_Connection(f, &r), 1);
    fclose(f);
    // The inner weld record claims version 3 but ends after the angle, without length, penetration
    // and filler values.
    f = Text_File(" 7\n 3\n 0 4 0 0 0 0 90\n");
    EXPECT_EQ(Read_Weld_Connection(f, &r), 1);
    fclose(f);
}

}  // namespace
}  // namespace fasteners_weld_connection_test

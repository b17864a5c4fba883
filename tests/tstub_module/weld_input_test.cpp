/* Input protocol of the weld connection. */
#include "module_fixture.h"

namespace tstub_module_weld_input_test {
namespace {

// Checks which lines the input protocol of a weld connection prints, and with which numbers, as
// weld type, force mode and options change. The fixture prepares a connection with default weld
// data, two plate thicknesses and forces switched on; a test then alters the fields it is about,
// prints into a captured stream and searches the text. Lines that must be absent are checked as
// well as those that must appear. Forces are set in N and printed in kN.
class WeldInputTest : public ::testing::Test {
protected:
    WeldConnection w;
    CaptureStream out;
    void SetUp() override
    {
        Init_Weld_Connection(&w);
        Set_Weld_Record_Defaults(&w.weld);
        w.plate1.t = 10;
        w.plate2.t = 16;
        w.forces_given = 1;
    }
};

TEST_F(WeldInputTest, PlugWeldHasNoMethodLineButSlotForces)
{
    w.weld.weld_type = WELD_PLUG;
    w.force_mode = 0;
    w.V_par_Ed = 5000;
    // Not zero, so the missing normal force line is due to the plug weld and not to an empty
    // value.
    w.N_Ed = 7000;
    Print_Weld_Connection_Input(&w, out.Stream(), 0);
    std::string text = out.Text();
    EXPECT_FALSE(Contains(text, "Verfahren"));
    EXPECT_TRUE(Contains(text, "Bemessungsschnittgrößen im Anschlussblech 1\n"));
    EXPECT_TRUE(Contains(text, "V╬\\p,Ed╬r = 5.00 kN"));
    EXPECT_FALSE(Contains(text, "Normalkraft"));
}

TEST_F(WeldInputTest, SideLineOnlyWithNormalForceOrParallelMoment)
{
    w.weld.weld_type = WELD_FILLET;
    w.side = 1;
    w.options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRICITY;
    w.M_perp_Ed = 3000;         /* N·m */
    Print_Weld_Connection_Input(&w, out.Stream(), 0);
    EXPECT_TRUE(Contains(out.Text(), "M╬\\s,Ed╬r = 3.00 kNm"));
    // Checked before N_Ed is set: the moment M_perp_Ed alone must not bring the side line.
    EXPECT_FALSE(Contains(out.Text(), "einseitige"));
    w.N_Ed = 1000;
    Print_Weld_Connection_Input(&w, out.Stream(), 0);
    EXPECT_TRUE(Contains(out.Text(), "einseitige Schweißnaht (links), Zusatzspannungen"));
}

TEST_F(WeldInputTest, ForcesOnTheWeldAsResultantOrPerMetre)
{
    struct Case { double l_w; int full_length; const char* line; };
    /* a = 4: l_eff = 130 - 2·4 = 122 mm; full length 100 mm; 0.05 mm per metre */
    static const Case CASES[] = {
        { 130, 0, "F╬\\w,Ed╬r = 12.20 kN" },     /* 100000 N/m · 122 mm · 1e-6 */
        { 100, 1, "F╬\\w,Ed╬r = 10.00 kN" },     /* 100000 N/m · 100 mm · 1e-6 */
        { 0.05, 0, "F╬\\w,Ed╬r = 100.00 kN/m" },
    };
    for (const Case& c : CASES) {
        // A stream for each case, so a line printed for an earlier one cannot satisfy a later
        // check.
        CaptureStream o;
        w.weld.weld_type = WELD_FILLET;
        w.weld.a = 4;
        w.weld.l_w = c.l_w;
        w.weld.full_length = c.full_length;
        w.options = 0;
        w.force_mode = 1;
        // In N/m, which is 100 N/mm: over 122 mm that makes 12200 N, printed as 12.20 kN.
        w.F_w_Ed_given = 100000;
        Print_Weld_Connection_Input(&w, o.Stream(), 0);
        EXPECT_TRUE(Contains(o.Text(), c.line)) << c.l_w << "\n" << o.Text();
    }
}

TEST_F(WeldInputTest, WithoutForcesEndsAfterPlates)
{
    w.forces_given = 0;
    w.print_option = 1;
    Print_Weld_Connection_Input(&w, out.Stream(), 0);
    std::string text = out.Text();
    // Shows that printing got as far as the second plate; an empty text would also pass the check
    // below.
    EXPECT_TRUE(Contains(text, "Blech 2 mit "));
    EXPECT_FALSE(Contains(text, "Nachweise"));
}

}  // namespace
}  // namespace tstub_module_weld_input_test

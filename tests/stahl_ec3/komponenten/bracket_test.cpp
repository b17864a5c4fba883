/*
 * Runs Check_Bracket on plates against one rolled column profile and compares its return code, its
 * utilisation and the German lines it prints with hand-calculated values. Column and Bracket build
 * the inputs, and the table test passes no stream, so it shows that the utilisation is set without
 * any printing. The printing tests capture the list, end it with End_Print_List_Text and then
 * search its text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/komponenten/bracket.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_bracket_test {
namespace {

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/* A rolled I profile given by its values: b 200, t_w 10, t_f 15, r 20,
   d_w 230, S235. */
ProfileRecord Column()
{
    ProfileRecord p;
    // The init comes first, so it cannot overwrite the values entered below.
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = PROFILE_I;
    p.rolled = 1;
    p.h = 300;
    p.b_fo = p.b_fu = 200;
    p.t_w = 10;
    p.t_fo = p.t_fu = 15;
    p.r_o = p.r_u = 20;
    // Entered, not derived: 300 - 2·15 - 2·20 = 230. A change to h, t_f or r needs a new value
    // here, since the web weld cases divide by 230.
    p.d_w = 230;
    Set_Default_Steel_Material(&p.material);
    return p;
}

SteelPlate Bracket(double t, double b)
{
    SteelPlate k;
    Init_Steel_Plate(&k);
    Set_Default_Steel_Material(&k.material);
    k.t = t;
    k.b = b;
    // The printed-lines test expects this length as 150.0 mm.
    k.l = 150;
    return k;
}

/* f_vw,d of S235 with γM2 1.25: 360/(√3·0.8·1.25) = 207.85 N/mm²; a fillet
   weld of throat a carries f_vw,d·a per length. */
const double F_VW = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);

struct BracketCase {
    const char* what;
    int load_case;
    double t, b;                 /* bracket */
    int butt;
    double a_flange, a_web, F;
    // Expected utilisation, the larger of section and weld: for the fillet flange welds 0.902
    // governs, while the section alone gives 200e3/(100·10·235) = 0.851.
    double U;
};

} // namespace

TEST(Bracket, UtilisationOfSectionAndWelds)
{
    const BracketCase cases[] = {
        /* N_t,Rd = b_k·t_k·f_y/γM0 */
        { "tension", 0, 10, 100, 0, 0, 0, 200e3, 200e3 / (100 * 10 * 235.0) },
        { "no width: b_fo", 0, 10, 0, 0, 0, 0, 200e3, 200e3 / (200 * 10 * 235.0) },
        /* two fillets on a rolled profile: F·(200-10-40)/200, half of it over b_k each */
        { "fillet flange welds", 0, 10, 100, 0, 4, 0, 200e3, 0.5 * 200e3 * 0.75 / 100 / (F_VW * 4) },
        /* web throat = t_w: a full-penetration weld of the 10 mm bracket with
           F/d_w, f_sw,d = 0.9·360/1.25; butt flange welds: no reduction of F;
           the section 200/(300·10·235) = 0.284 is smaller */
        { "butt web weld", 0, 10, 300, 1, 0, 10, 200e3, 200e3 / 230 / (0.9 * 360 / 1.25 * 10) },
        { "fillet web welds", 0, 10, 300, 1, 0, 4, 200e3, 0.5 * 200e3 / 230 / (F_VW * 4) },
    };
    const ProfileRecord p = Column();
    for (const BracketCase& c : cases) {
        SteelPlate k = Bracket(c.t, c.b);
        // Starts at a value no case expects, so a call that leaves U unwritten fails.
        double U = -1.0;
        EXPECT_EQ(Check_Bracket(&p, c.load_case, 0, c.F, &k, c.butt, c.a_flange, c.a_web, 0.0, 1.0, 1.25, &U,
                                nullptr, 0), 0)
            << c.what;
        EXPECT_NEAR(U, c.U, 1e-4) << c.what;
    }
}

TEST(Bracket, FilletFlangeWeldLines)
{
    const ProfileRecord p = Column();
    SteelPlate k = Bracket(10, 100);
    double U = 0.0;
    PrintCapture cap;
    Check_Bracket(&p, 0, 0, 200e3, &k, 0, 4, 0, 0.0, 1.0, 1.25, &U, cap.Stream(), 2);
    End_Print_List_Text(cap.Stream());
    const std::string text = cap.Text();
    EXPECT_TRUE(Contains(text, "Die Schweißnähte werden mit dem vereinfachten Verfahren nachgewiesen.\n")) << text;
    EXPECT_TRUE(Contains(text, "t╬\\k╬r = 10.0 mm, b╬\\k╬r = 100.0 mm,  l╬\\k╬r = 150.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "beidseitige Kehlnaht mit a = 4.0 mm\n")) << text;
    // 200·(200 - 2·20 - 10)/200 = 150 kN. Half of it over the 100 mm bracket width gives 750 kN/m,
    // against 207.85·4 = 831.38 kN/m, hence 0.902.
    EXPECT_TRUE(Contains(text, "F = F╬\\t,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = 150.00 kN\n")) << text;
    EXPECT_TRUE(Contains(text, "Bemessungsgröße:  F╬\\Ed╬r = 0.5╬/.╬rF / b╬\\z╬r = 750.00 kN/m,  b╬\\z╬r = 100.0 mm\n"))
        << text;
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r = 750.00 kN/m  <  F╬\\Rd╬r = 831.38 kN/m  \x88  U = 0.902  <  1")) << text;
}

TEST(Bracket, ClassFourBracketInCompression)
{
    /* c/t = 200/5 = 40 > 14ε: class 4 */
    const ProfileRecord p = Column();
    SteelPlate k = Bracket(5, 200);
    double U = 0.0;
    PrintCapture cap;
    // Load case 1, with ε = 1 for S235, so the limit is 14.
    Check_Bracket(&p, 1, 0, 100e3, &k, 0, 0, 0, 0.0, 1.0, 1.25, &U, cap.Stream(), 1);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "Hinweis: Drucksteife in Querschnittsklasse 4 ")) << cap.Text();
    // Pins only that a utilisation still comes out beside the note, not its size.
    EXPECT_GT(U, 0.0);
}

TEST(Bracket, MissingArguments)
{
    const ProfileRecord p = Column();
    SteelPlate k = Bracket(10, 100);
    // Preset to a nonzero value, so the 0.0 below proves that the failing call resets U.
    double U = 5.0;
    EXPECT_EQ(Check_Bracket(nullptr, 0, 0, 1e3, &k, 0, 0, 0, 0, 1, 1.25, &U, nullptr, 0), 1);
    EXPECT_EQ(U, 0.0);
    EXPECT_EQ(Check_Bracket(&p, 0, 0, 1e3, &k, 0, 0, 0, 0, 1, 1.25, nullptr, nullptr, 0), 1);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_bracket_test

/*
 * Runs profile records through Profile_Compute, which completes and checks the dimensions and then
 * fills in the section values, and compares the results with hand formulas and table values.
 * Records come from Parametric or Rolled_I; some tests call the step Calc_Profile_Dwqb_Values
 * directly, to see its mirror flag, its stress points or a value that Profile_Compute changes
 * afterwards. The tests share state: the switch for plastic moduli, the engine's DWQB_MODEL and
 * the list of captured messages. A test that needs the moduli therefore switches them on before
 * computing and off again, and Engine_I_T rebuilds the model before reading it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kwvlib/strhelp.h"
#include "platform/testhooks.h"
#include "profiles/profile.h"
#include "qeltextr/dwqb.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

namespace profiles_profile_compute_test {
namespace {

static const double K = 1.0 - M_PI / 4.0;   /* spandrel area factor */
// Distance of that area's centroid from each side of the corner, divided by r; it equals (10 -
// 3π)/(12 - 3π). For r = 15 the centroid lies 3.35 mm from web and flange.
static const double C = 0.22337;           /* spandrel centroid factor */

// Profile_Init has to come first, so that dimensions a test does not set hold their initial
// values. The source stays as initialised; tests that need another one overwrite it afterwards.
static ProfileRecord Parametric(int type)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = type;
    Set_Default_Steel_Material(&p.material);
    return p;
}

// Returns the record uncomputed, so a test can still change fields before it calls
// Profile_Compute.
static ProfileRecord Rolled_I(double h, double b, double tw, double tf, double r)
{
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = h; p.t_w = tw; p.b_fo = p.b_fu = b; p.t_fo = p.t_fu = tf;
    p.rolled = 1; p.r_o = p.r_u = r;
    return p;
}

/* The engine's torsion constant of the record's model, mm⁴. */
static double Engine_I_T(const ProfileRecord& p)
{
    // Overwrites the shared DWQB_MODEL, so build, compute and read must follow each other in this
    // order. The record itself is only read, and must already hold its completed dimensions.
    Build_Profile_Dwqb_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    Dwqb_Compute();
    // The engine works in cm, the record in mm: 1 cm⁴ is 1e4 mm⁴.
    return DWQB_MODEL.res.I_T * 1e4;
}

TEST(ProfileCompute, Ipe300Parametrised)
{
    ProfileRecord p = Rolled_I(300, 150, 7.1, 10.7, 15);
    // Without this switch W_pl_y and W_pl_z stay zero. It goes off again after the call, which the
    // welded copy at the end of the test relies on.
    Enable_Plastic_Moduli(1);
    ASSERT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0);
    Enable_Plastic_Moduli(0);
    // Flanges 3210 + web 1978.06 + roots 193.14 = 5381.2 mm².
    EXPECT_NEAR(p.A, 2 * 150 * 10.7 + 278.6 * 7.1 + 4 * K * 225, 1e-6);
    EXPECT_NEAR(p.A, 5381.2, 0.1);
    EXPECT_NEAR(p.I_y, 8356.0e4, 0.05e4);
    EXPECT_NEAR(p.I_z, 603.6e4, 0.05e4);
    // A - 2 b t_f + (t_w + 2r) t_f = 5381.2 - 3210 + 37.1·10.7 = 2568.17 mm².
    EXPECT_NEAR(p.A_vz, 2568.2, 0.05);
    EXPECT_NEAR(p.A_vy, 3210.0, 1e-9);
    // Each root arc is shorter than the two straight pieces it replaces by (2 - π/2) r = 0.4292 r.
    // Four roots of 15 mm take 25.75 mm off 1185.8, leaving 1160.05 mm.
    EXPECT_NEAR(p.U, 2 * (300 + 300 - 7.1) - 0.8584 * 30, 1e-9);
    EXPECT_NEAR(p.d_w, 300 - 2 * 10.7 - 2 * 15, 1e-9);
    EXPECT_NEAR(p.c_fo, (150 - 7.1) / 2 - 15, 1e-9);
    EXPECT_NEAR(p.z_s, 150, 1e-9);
    // y counts positive to the left, so a centroid half the width to the right of the edge comes
    // out as -75.
    EXPECT_NEAR(p.y_s, -75, 1e-6);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(p.I_w, 0);
    EXPECT_EQ(p.y_M, 0);
    EXPECT_EQ(p.z_M, 0);
    EXPECT_EQ(p.doubly_symmetric, 1);
    EXPECT_EQ(p.hot_formed, 0);

    /* r 15 exceeds every plate: 1.3 times the engine's open-section value,
       which is near sum b t³ / 3 of the centre lines */
    EXPECT_NEAR(p.I_T, 1.3 * Engine_I_T(p), 1e-6);
    // The web counts between the flange centre lines, 289.3 mm. The sum is about 157020 mm⁴, or
    // 204120 mm⁴ with the factor 1.3; the 10 % margin allows for the thin-wall estimate.
    double open = (2 * 150 * std::pow(10.7, 3) + (300 - 10.7) * std::pow(7.1, 3)) / 3;
    EXPECT_NEAR(p.I_T, 1.3 * open, 0.1 * 1.3 * open);

    /* with the fillets in the section mask (without them W_pl,y is near 602) */
    double Wy = 150 * 10.7 * (300 - 10.7) + 7.1 * std::pow(300 - 2 * 10.7, 2) / 4 +
                4 * K * 225 * (150 - 10.7 - C * 15);
    // The lever of a root about the z axis is 7.1/2 + 3.35 = 6.90 mm, so the roots add only about
    // 1.3e3 of 125.2e3 mm³.
    double Wz = 2 * 10.7 * 150 * 150 / 4 + (300 - 2 * 10.7) * 7.1 * 7.1 / 4 +
                4 * K * 225 * (7.1 / 2 + C * 15);
    // Checks the hand formula itself before it serves as reference. The 1 % margin below is narrow
    // enough to notice missing fillets, which would lower W_pl,y by about 4 %.
    EXPECT_NEAR(Wy, 628.36e3, 10);
    EXPECT_NEAR(p.W_pl_y, Wy, 0.01 * Wy);
    EXPECT_NEAR(p.W_pl_z, Wz, 0.01 * Wz);

    /* the same profile welded: no fillets, no factor */
    ProfileRecord w = p;
    // The copy starts with p's plastic moduli, so the zero expected below shows that a computation
    // with the switch off clears old values instead of leaving them.
    w.rolled = 0; w.a_o = w.a_u = 0;
    ASSERT_EQ(Profile_Compute(&w, nullptr, 0, ""), 0);
    EXPECT_NEAR(w.I_T, Engine_I_T(w), 1e-6);
    EXPECT_EQ(w.W_pl_y, 0);                 /* plastic moduli switched off */
}

// Dimensions in mm, followed by the expected values in mm² and mm⁴; dw is h - 2 t_f - 2 r, for
// example 300 - 38 - 54 = 208.
struct ISection { const char* name; double h, b, tw, tf, r, A, Iy, Avz, dw; };

TEST(ProfileCompute, RolledHSections)
{
    static const ISection CASES[] = {
        { "HEB 300", 300, 300, 11, 19, 27, 14908, 25164e4, 4743, 300 - 38 - 54 },
        { "HE 280 A", 270, 280, 8, 13, 24, 9726, 13672e4, 3174, 270 - 26 - 48 },
    };
    for (const ISection& c : CASES) {
        ProfileRecord p = Rolled_I(c.h, c.b, c.tw, c.tf, c.r);
        ASSERT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0) << c.name;
        EXPECT_NEAR(p.A, c.A, 0.001 * c.A) << c.name;
        EXPECT_NEAR(p.I_y, c.Iy, 0.001 * c.Iy) << c.name;
        // For HEB 300: 14908 - 2·300·19 + (11 + 2·27)·19 = 4743 mm². The margin of 1 mm² covers
        // the rounding of the table values.
        EXPECT_NEAR(p.A_vz, c.Avz, 1.0) << c.name;
        EXPECT_NEAR(p.d_w, c.dw, 1e-9) << c.name;
    }
}

TEST(ProfileValues, ChunkyFlatBarAndRoundBarAreClosedForms)
{
    Enable_Plastic_Moduli(1);
    ProfileRecord p = Parametric(PROFILE_FLAT);
    p.h = 40; p.t_w = 10;
    ASSERT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.A, 400, 1e-9);
    EXPECT_NEAR(p.I_y, 40.0 * 40 * 40 * 10 / 12, 1e-6);
    EXPECT_NEAR(p.I_z, 40.0 * 10 * 10 * 10 / 12, 1e-6);
    // Profile_Closed_Form_Values leaves a flat's centroid at zero; the full computation puts it at
    // half the thickness and half the height.
    EXPECT_NEAR(p.y_s, -5, 1e-12);
    EXPECT_NEAR(p.z_s, 20, 1e-12);
    // The ratio 40/10 = 4 takes the coefficient 0.281, giving 0.281·40·10³ = 11240 mm⁴.
    EXPECT_NEAR(p.I_T, 0.281 * 40 * 1000, 1e-6);
    EXPECT_NEAR(p.W_pl_y, 40.0 * 40 * 10 / 4, 1e-9);
    EXPECT_NEAR(p.W_pl_z, 40.0 * 10 * 10 / 4, 1e-9);

    /* ratio 5 still closed, 6 from the engine with y_s = y - t/2 */
    p = Parametric(PROFILE_FLAT);
    p.h = 50; p.t_w = 10;
    Calc_Profile_Dwqb_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(p.I_T, (0.281 + 0.299) / 2 * 50 * 1000, 1e-6);     /* n = 5 between 4 and 6 */
    p = Parametric(PROFILE_FLAT);
    p.h = 60; p.t_w = 10;
    EXPECT_EQ(Calc_Profile_Dwqb_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(p.y_s, -5, 1e-9);
    EXPECT_NEAR(p.I_T, Engine_I_T(p), 1e-9);
    // Proves that the engine was used: the coefficient for ratio 6 would have given 0.299·60·10³ =
    // 17940 mm⁴.
    EXPECT_GT(std::fabs(p.I_T - 0.299 * 60 * 1000), 100);

    ProfileRecord r = Parametric(PROFILE_ROUND_BAR);
    r.h = 30;
    ASSERT_EQ(Profile_Compute(&r, nullptr, 0, ""), 0);
    EXPECT_NEAR(r.A, M_PI * 225, 1e-9);
    EXPECT_NEAR(r.A, 706.86, 0.005);
    EXPECT_NEAR(r.I_y, M_PI * std::pow(15, 4) / 4, 1e-6);
    EXPECT_NEAR(r.I_y, 39760.78, 0.005);
    EXPECT_NEAR(r.I_z, r.I_y, 1e-9);
    // A full circle's torsion constant is its polar moment, twice I_y.
    EXPECT_NEAR(r.I_T, 79521.56, 0.005);
    EXPECT_NEAR(r.y_s, -15, 1e-12);
    EXPECT_NEAR(r.z_s, 15, 1e-12);
    // A full circle has the plastic modulus d³/6: 27000/6 = 4500 mm³ about either axis.
    EXPECT_NEAR(r.W_pl_y, 4500, 1e-9);
    EXPECT_NEAR(r.W_pl_z, 4500, 1e-9);
    Enable_Plastic_Moduli(0);
}

TEST(ProfileValues, RectangleTorsionCoefficient)
{
    struct Case { double a, b, I_T; };
    // The sides may come in either order; the shorter one is cubed. Between listed ratios the
    // coefficient is interpolated: 17.5/10 = 1.75 lies halfway between 1.5 and 2 and gives
    // 0.2125·17.5·10³ = 3718.75. Ratio 10.1 takes 0.333, while 10.0005 still counts as 10. A side
    // of 0.0005 gives zero.
    static const Case CASES[] = {
        { 10, 10, 0.14 * 1e4 },
        { 10, 20, 0.229 * 20 * 1000 },
        { 20, 10, 0.229 * 20 * 1000 },
        { 10, 15, 0.196 * 15 * 1000 },
        { 10, 17.5, (0.196 + 0.229) / 2 * 17.5 * 1000 },
        { 10, 101, 0.333 * 101 * 1000 },
        { 10, 100.005, 0.313 * 100.005 * 1000 },
        { 10, 100, 0.313 * 100 * 1000 },
        { 0.0005, 10, 0 },
    };
    for (const Case& c : CASES)
        EXPECT_NEAR(Calc_Rectangle_Torsion_Coefficient(c.a, c.b, nullptr), c.I_T, 1e-6)
            << c.a << " x " << c.b;
    double W = -1;
    Calc_Rectangle_Torsion_Coefficient(10, 20, &W);
    EXPECT_NEAR(W, 0.246 * 20 * 100, 1e-9);
    W = -1;
    // A caller that passes a zero side must preset W, since the function returns without storing
    // anything there.
    Calc_Rectangle_Torsion_Coefficient(0, 20, &W);
    EXPECT_EQ(W, -1);                       /* not written */
}

TEST(ProfileValues, MirroredAngleTurnsTheAxesOnly)
{
    ProfileRecord p = Parametric(PROFILE_ANGLE);
    p.h = 150; p.t_w = 10; p.b_fo = 100; p.t_fo = 10; p.rolled = 1; p.r_o = 12;
    ProfileRecord m = p;
    ASSERT_EQ(Calc_Profile_Dwqb_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    ASSERT_EQ(Calc_Profile_Dwqb_Values(&m, nullptr, nullptr, 1, 0, nullptr), 0);
    // The mirror flag leaves y_s as it was, while I_yz, alpha and y_M change sign. Code that
    // places a mirrored section must not expect a turned centroid.
    EXPECT_NEAR(m.y_s, p.y_s, 1e-9);
    EXPECT_LT(p.y_s, 0);
    // Keeps the sign check below from passing trivially with zero on both sides.
    EXPECT_NE(p.I_yz, 0);
    EXPECT_NEAR(m.I_yz, -p.I_yz, 1e-6);
    EXPECT_NEAR(m.alpha, -p.alpha, 1e-9);
    EXPECT_NEAR(m.y_M, -p.y_M, 1e-9);
    EXPECT_NEAR(m.A, p.A, 1e-9);
    /* r 12 exceeds both legs' 10: the rolled angle gets 0.99 */
    EXPECT_NEAR(p.I_T, 0.99 * Engine_I_T(p), 1e-6);
}

TEST(ProfileValues, EmptyModelAndNoProfile)
{
    ProfileRecord p = Parametric(PROFILE_DEFAULT);
    // Values other than zero, so that the failing call can be seen to clear them. With
    // SOURCE_NONE, by contrast, the record keeps its old area.
    p.A = p.I_y = p.I_T = p.W_pl_y = 7;
    EXPECT_EQ(Calc_Profile_Dwqb_Values(&p, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(p.A, 0); EXPECT_EQ(p.I_y, 0); EXPECT_EQ(p.I_T, 0); EXPECT_EQ(p.W_pl_y, 0);

    ProfileRecord n = Parametric(PROFILE_I);
    n.source = SOURCE_NONE;
    n.A = 7;
    Calc_Profile_Dwqb_Values(&n, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(n.A, 7);

    /* a stress point in use that lies on no line fails the computation */
    ProfileRecord f = Parametric(PROFILE_FLAT);
    f.h = 40; f.t_w = 10;
    ProfileStressPoint points[2] = {};
    points[0].id = -1;
    points[1].id = 3;
    EXPECT_EQ(Calc_Profile_Dwqb_Values(&f, nullptr, nullptr, 0, 2, points), 1);
    points[1].line = 1;
    EXPECT_EQ(Calc_Profile_Dwqb_Values(&f, nullptr, nullptr, 0, 2, points), 0);
}

TEST(ProfileCompute, NothingToDoLeavesTheRecord)
{
    for (int source : { SOURCE_PARAMETRIC, SOURCE_NONE }) {
        ProfileRecord p = Parametric(source == SOURCE_NONE ? PROFILE_I : PROFILE_DEFAULT);
        p.source = source;
        // A negative height would not survive a check or completion, so an unchanged record shows
        // that the call returned before either. It also reports success, as it does for a null
        // record.
        p.h = -3; p.A = 12;
        ProfileRecord before = p;
        EXPECT_EQ(Profile_Compute(&p, nullptr, 1, "x"), 0);
        EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << source;
    }
    EXPECT_EQ(Profile_Compute(nullptr, nullptr, 0, nullptr), 0);
}

TEST(ProfileCompute, ErrorsAreReported)
{
    kwvtest::Reset();
    PrintCapture cap;
    ProfileRecord p = Parametric(PROFILE_I);
    p.source = SOURCE_MANAGER;
    std::snprintf(p.name, sizeof p.name, " I P");
    // The source asks for a lookup by name, which fails here. The last argument is put in front of
    // the printed line and of the message; the message leaves out the print control codes and the
    // exclamation marks.
    EXPECT_EQ(Profile_Compute(&p, cap.Stream(), 1, "Stütze: "), 1);
    EXPECT_NE(cap.Text().find("Stütze: Fehler bei der Profilauswahl \xCE{C 1 230 0 0}\xCEH!!"),
              std::string::npos) << cap.Text();
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines.at(0), "Stütze: Fehler bei der Profilauswahl");

    /* shapes that cannot be built; the completions stay in the record */
    struct Bad { const char* what; int type; double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo; };
    // Some limits just passed: the flanges need 12 + 12 = 24 mm of a height of 20, the tube walls
    // 2·11 = 22 mm of a diameter of 20, and an overhang of 101 exceeds half of 200.
    static const Bad BAD[] = {
        { "flat without thickness", PROFILE_FLAT, 100, 0, 0, 0, 0, 0, 0 },
        { "round bar without diameter", PROFILE_ROUND_BAR, 0, 0, 0, 0, 0, 0, 0 },
        { "angle leg shorter than the other's thickness", PROFILE_ANGLE, 5, 10, 100, 10, 0, 0, 0 },
        { "I lower than its flanges", PROFILE_I, 20, 8, 100, 12, 100, 12, 0 },
        { "channel without web", PROFILE_U, 100, 0, 50, 8, 0, 0, 0 },
        { "tube thicker than half its diameter", PROFILE_TUBE, 20, 11, 0, 0, 0, 0, 0 },
        { "box overhang over half the flange", PROFILE_BOX, 400, 10, 200, 20, 200, 20, 101 },
        { "box much wider at the bottom", PROFILE_BOX, 100, 10, 200, 10, 240, 10, 0 },
        { "trapezoid with a flat web", PROFILE_TRAPEZOID, 1, 0.5, 5000, 0.5, 10, 0, 0 },
        { "unknown code", 18, 100, 10, 100, 10, 100, 10, 0 },
    };
    for (const Bad& b : BAD) {
        PrintCapture c2;
        ProfileRecord q = Parametric(b.type);
        q.h = b.h; q.t_w = b.t_w; q.b_fo = b.b_fo; q.t_fo = b.t_fo; q.b_fu = b.b_fu;
        q.t_fu = b.t_fu; q.b_uo = b.b_uo;
        EXPECT_EQ(Profile_Compute(&q, c2.Stream(), 0, ""), 1) << b.what;
        EXPECT_NE(c2.Text().find("Fehler bei der Querschnittsbeschreibung \xCE{C 1 230 0 0}"),
                  std::string::npos) << b.what << ": " << c2.Text();
    }
    EXPECT_EQ(kwvtest::Messages().size(), 1u);      /* no message flag */
    kwvtest::Reset();
}

TEST(ProfileCompute, Completions)
{
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = 300; p.t_w = 8; p.b_fo = 5; p.b_fu = 150; p.t_fo = 0; p.t_fu = 12;
    p.rolled = 1; p.r_2o = 20; p.r_2u = 3;
    ASSERT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.t_fo, 12);                  /* the other flange's thickness */
    EXPECT_EQ(p.b_fo, 8);                   /* at least the web */
    // The radius 20 is cut to the completed thickness 12, not to the 0 that was entered, so the
    // thickness must be filled in before the radius is limited.
    EXPECT_EQ(p.r_2o, 12);                  /* toe radius at most the flange */
    EXPECT_EQ(p.r_2u, 3);

    ProfileRecord t = Parametric(PROFILE_TRAPEZOID);
    t.h = 100; t.t_w = 6; t.b_fo = 100; t.t_fo = 8; t.b_fu = 250;
    t.rolled = 1; t.r_o = 5; t.a_o = 4;
    ASSERT_EQ(Profile_Compute(&t, nullptr, 0, ""), 0);
    // The bottom may be wider than the top by at most the height, so each web leans out by no more
    // than half the height: 250 becomes 100 + 100 = 200.
    EXPECT_EQ(t.b_fu, 200);                 /* h + b_fo */
    EXPECT_EQ(t.rolled, 0);
    EXPECT_EQ(t.r_o, 0);
    EXPECT_EQ(t.a_o, 0);

    /* a narrow top is raised to the webs' projection 2 (t_w / cos a - t_f tan a) */
    ProfileRecord n = Parametric(PROFILE_TRAPEZOID);
    n.h = 100; n.t_w = 6; n.b_fo = 2; n.t_fo = 4; n.b_fu = 2;
    ASSERT_EQ(Profile_Compute(&n, nullptr, 0, ""), 0);
    // With equal widths the webs are upright, a = 0, and the projection is 2·6 = 12 mm. The bottom
    // width is raised as well.
    EXPECT_NEAR(n.b_fo, 12, 1e-9);
    EXPECT_NEAR(n.b_fu, 12, 1e-9);

    /* equal widths: A = h b - (h - t_f)(b - 2 t_w), d_w = h - t_f */
    ProfileRecord e = Parametric(PROFILE_TRAPEZOID);
    e.h = 100; e.t_w = 6; e.b_fo = e.b_fu = 120; e.t_fo = 8;
    ASSERT_EQ(Profile_Compute(&e, nullptr, 0, ""), 0);
    EXPECT_NEAR(e.A, 100 * 120 - 92 * 108, 1e-9);
    EXPECT_NEAR(e.d_w, 92, 1e-9);
    EXPECT_NEAR(e.y_M, 0, 1e-9);

    ProfileRecord f = Parametric(PROFILE_FLAT);
    f.h = 100; f.t_w = 10; f.rolled = 0; f.b_fo = 4; f.r_o = 3; f.a_o = 5; f.weld_kind_o = 1;
    ASSERT_EQ(Profile_Compute(&f, nullptr, 0, ""), 0);
    EXPECT_EQ(f.rolled, 1);
    EXPECT_EQ(f.b_fo + f.r_o + f.a_o, 0);
    EXPECT_EQ(f.weld_kind_o, 1);       /* the switch stays; a flat has no such weld */
}

/* A section without web-to-flange welds keeps the weld switches as stored
   and computes as if they were off: the same area with 0 and with 1. */
TEST(ProfileCompute, WeldSwitchesOfSectionsWithoutThoseWelds)
{
    struct KindCase { int type; double h, t_w, b_fo, t_fo; };
    const KindCase CASES[] = {
        { PROFILE_ANGLE, 100, 10, 80, 10 },
        { PROFILE_U, 200, 8, 75, 11 },
        { PROFILE_FLAT, 100, 10, 0, 0 },
        { PROFILE_TUBE, 88.9, 5, 0, 0 },
    };
    for (const KindCase& c : CASES) {
        ProfileRecord off = Parametric(c.type);
        off.h = c.h; off.t_w = c.t_w; off.b_fo = c.b_fo; off.t_fo = c.t_fo; off.rolled = 0;
        // Copied before either record is computed, so the two inputs differ in the weld switches
        // alone.
        ProfileRecord on = off;
        on.weld_kind_o = 1; on.weld_kind_u = 1;
        ASSERT_EQ(Profile_Compute(&off, nullptr, 0, ""), 0) << c.type;
        ASSERT_EQ(Profile_Compute(&on, nullptr, 0, ""), 0) << c.type;
        EXPECT_EQ(on.weld_kind_o, 1) << c.type;
        EXPECT_EQ(on.weld_kind_u, 1) << c.type;
        EXPECT_DOUBLE_EQ(on.A, off.A) << c.type;
        EXPECT_EQ(on.a_o, off.a_o) << c.type;
    }
}

TEST(ProfileCompute, WeldThroats)
{
    struct Case { int kind; double a, expected; bool message; };
    // Covers both limits. A throat of 0.01 counts as no weld: it is neither raised to 3 nor
    // reported. The cap for a fillet is the thinner plate, here the web with 8 mm against the
    // flange's 10.
    static const Case CASES[] = {
        { 0, 2, 3, true },          /* below 3 mm: raised to 3 */
        { 0, 12, 8, false },        /* at most t_w 8, then t_f 10 */
        { 0, 9, 8, false },
        { 0, 5, 5, false },
        { 1, 5, 4, false },         /* full penetration: t_w / 2 */
        { 0, 0, 0, false },         /* no weld */
        { 0, 0.01, 0.01, false },
    };
    for (const Case& c : CASES) {
        PrintCapture cap;
        ProfileRecord p = Parametric(PROFILE_I);
        p.h = 300; p.t_w = 8; p.b_fo = p.b_fu = 150; p.t_fo = 10; p.t_fu = 10;
        p.a_o = c.a; p.weld_kind_o = c.kind;
        p.a_u = c.a; p.weld_kind_u = c.kind;
        ASSERT_EQ(Profile_Compute(&p, cap.Stream(), 0, "P: "), 0);
        EXPECT_NEAR(p.a_o, c.expected, 1e-12) << c.a;
        EXPECT_NEAR(p.a_u, c.expected, 1e-12) << c.a;
        std::string text = cap.Text();
        // The two notes are not worded alike at the end: the one for the top weld closes with a
        // full stop, the one for the bottom weld does not.
        bool top = text.find("P: wirksame Nahtdicke a\xCE\\o\xCEr < 3.0 mm, wird auf a\xCE\\o\xCEr = 3.0 mm gesetzt.\n") != std::string::npos;
        bool bottom = text.find("P: wirksame Nahtdicke a\xCE\\u\xCEr < 3.0 mm, wird auf a\xCE\\u\xCEr = 3.0 mm gesetzt\n") != std::string::npos;
        EXPECT_EQ(top, c.message) << c.a << text;
        EXPECT_EQ(bottom, c.message) << c.a << text;
    }
}

TEST(ProfileCompute, HollowSectionsFormedFromTheName)
{
    struct Case { const char* name; int source, input, expected; };
    // For a record from the manager the name decides and the input is overwritten: a lower-case
    // (k) gives 0, the other endings here give 1.
    static const Case CASES[] = {
        { "R 88.9 x 5.0(w)", SOURCE_MANAGER, 0, 1 },
        { "R 88.9 x 5.0(k)", SOURCE_MANAGER, 1, 0 },
        { "R 88.9 x 5.0(K)", SOURCE_MANAGER, 0, 1 },     /* only lower-case k */
        { "R 88.9 x 5.0(k)", SOURCE_PARAMETRIC, 1, 1 },  /* the input holds */
    };
    for (const Case& c : CASES) {
        ProfileRecord p = Parametric(PROFILE_TUBE);
        p.source = c.source;
        p.h = 88.9; p.t_w = 5; p.hot_formed = c.input;
        std::snprintf(p.name, sizeof p.name, "%s", c.name);
        // Fills the name up to its fixed size with blanks, so the marker has to be found inside
        // the field and not at its very end.
        Pad_Blanks(p.name, PROFILE_NAME_SIZE);
        ASSERT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0) << c.name;
        EXPECT_EQ(p.hot_formed, c.expected) << c.name << " source " << c.source;
    }
    ProfileRecord i = Rolled_I(300, 150, 7.1, 10.7, 15);
    i.hot_formed = 1;
    Profile_Compute(&i, nullptr, 0, "");
    EXPECT_EQ(i.hot_formed, 1);        /* not used by an open section, kept as stored */
}

TEST(ProfileCompute, WarpingConstantIsAlwaysZero)
{
    ProfileRecord p = Parametric(PROFILE_U);
    p.h = 200; p.t_w = 8.5; p.b_fo = 75; p.t_fo = 11.5; p.rolled = 1; p.r_o = 11.5; p.r_2o = 6;
    // The engine step alone gives a warping constant above zero, so the zero after Profile_Compute
    // is set there and is not a result of the section.
    ASSERT_EQ(Calc_Profile_Dwqb_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_GT(p.I_w, 0);
    EXPECT_NE(p.y_M, 0);
    ASSERT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.I_w, 0);
    EXPECT_NE(p.y_M, 0);                    /* the engine's shear centre stays */
}

TEST(ProfileCompute, NameNormalisation)
{
    struct Case { const char* in; const char* out; };
    // A third letter A, B or M moves behind the digits, and lower case is raised. Trailing blanks
    // prevent the change, so a name must be normalised before it is padded.
    static const Case CASES[] = {
        { "HEA280", "HE280A" },
        { "hea280", "HE280A" },
        { "HEB300", "HE300B" },
        { "HEM1000", "HE1000M" },
        { "HE280A", "HE280A" },                 /* ends in a letter */
        { "IPE200", "IPE200" },
        { "HEA280   ", "HEA280   " },           /* padded: the length differs */
        { "HEC280", "HEC280" },
        { "HE", "HE" },
    };
    for (const Case& c : CASES) {
        char name[PROFILE_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", c.in);
        Normalize_Profile_Name(name);
        EXPECT_STREQ(name, c.out) << c.in;
    }
}

TEST(ProfileCompute, TypeGroupsAndTrapezoidArea)
{
    struct Case { int type, required, match; };
    // The second code names a group and need not include itself: 6 accepts 12 but not 6, and 15
    // accepts 11 but not 15. Code 4 fits 5, 7 and 13. The order of the arguments therefore
    // matters.
    static const Case CASES[] = {
        { 3, 3, 1 }, { 4, 3, 0 }, { 16, 16, 1 }, { 4, 16, 0 },
        { 12, 6, 1 }, { 6, 6, 0 }, { 12, 12, 1 },
        { 9, 8, 1 }, { 8, 8, 0 },
        { 11, 15, 1 }, { 15, 15, 0 },
        { 14, 14, 1 },
        { 4, 5, 1 }, { 4, 13, 1 }, { 5, 5, 0 }, { 4, 7, 1 },
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Profile_Type_Matches(c.type, c.required), c.match) << c.type << " " << c.required;
    EXPECT_NEAR(Trapezoid_Area(10, 4, 6), 50, 1e-12);
    // Widths that differ by only 0.0005 count as equal, giving 10·4 = 40. A narrowing shape is
    // also taken as a rectangle of its first width: 10·6 = 60, not the mean 50.
    EXPECT_NEAR(Trapezoid_Area(10, 4, 4.0005), 40, 1e-12);
    EXPECT_NEAR(Trapezoid_Area(10, 6, 4), 60, 1e-12);
}

}  // namespace
}  // namespace profiles_profile_compute_test

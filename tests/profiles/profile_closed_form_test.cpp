#include <gtest/gtest.h>

#include <cmath>

#include "profiles/profile.h"

namespace profiles_profile_closed_form_test {
namespace {

static const double K = 1.0 - M_PI / 4.0;   /* spandrel area factor */
static const double C = 0.22337;           /* spandrel centroid factor */

static ProfileRecord Rolled_I(double h, double b, double tw, double tf, double r)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_I;
    p.h = h; p.t_w = tw; p.b_fo = p.b_fu = b; p.t_fo = p.t_fu = tf;
    p.rolled = 1; p.r_o = p.r_u = r;
    Profile_Closed_Form_Values(&p);
    return p;
}

/* Rolled doubly symmetric I sections: flanges b x t_f, web t_w x h_w, four
   root spandrels k r² at 0.22337 r from the corners. */
struct ClosedFormISection { const char* name; double h, b, tw, tf, r, A_cat, Iy_cat; };

static const ClosedFormISection I_CASES[] = {
    { "IPE 300",  300, 150,  7.1, 10.7, 15,  5381.2, 8356.0e4 },
    { "HEB 300",  300, 300, 11.0, 19.0, 27, 14908.0, 25164e4 },
    { "HE 280 A", 270, 280,  8.0, 13.0, 24,  9726.0, 13672e4 },
};

TEST(ProfileClosedForm, RolledISectionsMatchHandFormulas)
{
    for (const ClosedFormISection& c : I_CASES) {
        ProfileRecord p = Rolled_I(c.h, c.b, c.tw, c.tf, c.r);
        double hw = c.h - 2 * c.tf;
        double A = 2 * c.b * c.tf + hw * c.tw + 4 * K * c.r * c.r;
        double zf = c.h / 2 - c.tf / 2;                 /* flange centroid from the axis */
        double zr = c.h / 2 - c.tf - C * c.r;           /* spandrel centroid from the axis */
        double Iy = 2 * (c.b * std::pow(c.tf, 3) / 12 + c.b * c.tf * zf * zf) +
                    c.tw * std::pow(hw, 3) / 12 + 4 * K * c.r * c.r * zr * zr;
        double yr = c.tw / 2 + C * c.r;
        double Iz = 2 * c.tf * std::pow(c.b, 3) / 12 + hw * std::pow(c.tw, 3) / 12 +
                    4 * K * c.r * c.r * yr * yr;
        double Avz = A - 2 * c.b * c.tf + c.tw * c.tf + 2 * c.r * c.tf;
        EXPECT_NEAR(p.A, A, 1e-6) << c.name;
        EXPECT_NEAR(p.A, c.A_cat, 0.001 * c.A_cat) << c.name;
        EXPECT_NEAR(p.z_s, c.h / 2, 1e-9) << c.name;
        EXPECT_NEAR(p.I_y, Iy, 1e-3) << c.name;
        EXPECT_NEAR(p.I_y, c.Iy_cat, 0.001 * c.Iy_cat) << c.name;
        EXPECT_NEAR(p.I_z, Iz, 1e-3) << c.name;
        EXPECT_NEAR(p.A_vz, Avz, 1e-6) << c.name;
        EXPECT_NEAR(p.A_vy, 2 * c.b * c.tf, 1e-9) << c.name;
        EXPECT_NEAR(p.d_w, hw - 2 * c.r, 1e-9) << c.name;
        EXPECT_NEAR(p.c_fo, (c.b - c.tw) / 2 - c.r, 1e-9) << c.name;
        EXPECT_NEAR(p.U, 2 * (c.h + 2 * c.b - c.tw) - 0.8584 * 2 * c.r, 1e-9) << c.name;
        EXPECT_EQ(p.doubly_symmetric, 1) << c.name;
    }
}

TEST(ProfileClosedForm, Ipe300AgainstPublishedValues)
{
    ProfileRecord p = Rolled_I(300, 150, 7.1, 10.7, 15);
    EXPECT_NEAR(p.A, 5381.2, 0.05);
    EXPECT_NEAR(p.I_y / 1e4, 8356.0, 0.5);
    EXPECT_NEAR(p.I_z / 1e4, 603.6, 0.5);
    EXPECT_NEAR(p.A_vz, 2568.2, 0.05);
    EXPECT_NEAR(p.U, 1160.05, 0.01);
    EXPECT_NEAR(p.d_w, 248.6, 1e-9);
    EXPECT_NEAR(p.c_fo, 56.45, 1e-9);
}

TEST(ProfileClosedForm, RootRadiusThatDoesNotFitIsDropped)
{
    /* t_w + 2r = 10 + 2*30 > b = 60: no spandrels, no root term in A_vz */
    ProfileRecord p = Rolled_I(200, 60, 10, 10, 30);
    EXPECT_NEAR(p.A, 2 * 60 * 10 + 180 * 10, 1e-9);
    double Avz = p.A - 2 * 60 * 10 + 10 * 10;
    EXPECT_NEAR(p.A_vz, std::fmax(Avz, 180 * 10), 1e-9);
}

TEST(ProfileClosedForm, FlatBar)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_FLAT;
    p.h = 40; p.t_w = 10; p.rolled = 1;
    Profile_Closed_Form_Values(&p);
    EXPECT_NEAR(p.A, 400, 1e-9);
    EXPECT_NEAR(p.I_y, 10 * 40.0 * 40 * 40 / 12, 1e-6);
    EXPECT_NEAR(p.I_z, 40 * 10.0 * 10 * 10 / 12, 1e-6);
    EXPECT_NEAR(p.A_vz, 400, 1e-9);
    EXPECT_EQ(p.z_s, 0);                /* left to the thin-walled engine */
    EXPECT_EQ(p.y_s, 0);
}

TEST(ProfileClosedForm, RolledEqualAngle120x10)
{
    /* L 120 x 10, r 13, toe radii 6.5: leg 1 10 x 110 upright, leg 2 120 x 10 */
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_ANGLE;
    p.h = 120; p.t_w = 10; p.b_fo = 120; p.t_fo = 10;
    p.rolled = 1; p.r_o = 13; p.r_2o = 6.5; p.r_2u = 6.5;
    Profile_Closed_Form_Values(&p);
    double a1 = 10 * 110, a2 = 120 * 10, ar = K * 169, at = K * 42.25;
    double A = a1 + a2 + ar - 2 * at;
    /* z from the top edge: leg 1 at 55, leg 2 at 115, root at 110 - C r,
       toe 1 at C r2, toe 2 at 110 + C r2 */
    double Sz = a1 * 55 + a2 * 115 + ar * (110 - C * 13) - at * (C * 6.5) - at * (110 + C * 6.5);
    double zs = Sz / A;
    double Iy = 10 * std::pow(110.0, 3) / 12 + a1 * (55 - zs) * (55 - zs) +
                120 * std::pow(10.0, 3) / 12 + a2 * (115 - zs) * (115 - zs) +
                ar * std::pow(110 - C * 13 - zs, 2) - at * std::pow(C * 6.5 - zs, 2) -
                at * std::pow(110 + C * 6.5 - zs, 2);
    EXPECT_NEAR(p.A, A, 1e-6);
    EXPECT_NEAR(p.A / 100, 23.2, 0.05);             /* EN 10056-1 */
    EXPECT_NEAR(p.z_s, zs, 1e-9);
    EXPECT_NEAR(120 - p.z_s, 33.1, 0.1);            /* e = 3.31 cm */
    EXPECT_NEAR(p.y_s, -(120 - zs), 1e-6);          /* equal legs: centroid on the diagonal */
    EXPECT_NEAR(p.I_y, Iy, 1e-3);
    EXPECT_NEAR(p.I_y / 1e4, 313, 3);
    EXPECT_NEAR(p.I_z, p.I_y, 1e-3);
    EXPECT_LT(p.I_yz, 0);                           /* y to the left, z downward */
    EXPECT_NEAR(p.d_w, 120 - 10 - 13 - 6.5, 1e-9);
    EXPECT_NEAR(p.c_fo, 120 - 10 - 6.5 - 13, 1e-9);
    EXPECT_NEAR(p.A_vz, A * 120 / 240, 1e-6);
    EXPECT_NEAR(p.U, 2 * 120 - 10 + 2 * 120 - 10 - 0.4292 * (6.5 + 6.5 + 13), 1e-9);
}

TEST(ProfileClosedForm, RoundTubeAndBar)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_TUBE;
    p.h = 88.9; p.t_w = 5.0;
    Profile_Closed_Form_Values(&p);
    double A = M_PI * 5.0 * (88.9 - 5.0);
    double I = M_PI * (std::pow(44.45, 4) - std::pow(39.45, 4)) / 4;
    EXPECT_NEAR(p.A, A, 1e-9);
    EXPECT_NEAR(p.A / 100, 13.2, 0.05);             /* EN 10210-2 */
    EXPECT_NEAR(p.I_y, I, 1e-6);
    EXPECT_NEAR(p.I_z, I, 1e-6);
    EXPECT_NEAR(p.A_vz, 2 * A / M_PI, 1e-9);
    EXPECT_NEAR(p.z_s, 44.45, 1e-12);
    EXPECT_NEAR(p.y_s, -44.45, 1e-12);
    EXPECT_NEAR(p.d_w, 78.9, 1e-12);

    p.type = PROFILE_ROUND_BAR;
    p.h = 30;
    Profile_Closed_Form_Values(&p);
    EXPECT_NEAR(p.A, M_PI * 900 / 4, 1e-9);
    EXPECT_NEAR(p.I_y, M_PI * std::pow(15.0, 4) / 4, 1e-6);
}

/* A rolled channel has one root radius per flange, at the web: h 200,
   b 80, t_w 6, t_f 11, r 13, no radius at the flange tips: A = 2·80·11 +
   178·6 + 2·k·13² = 2900.54 mm², and EN 1993-1-1 6.2.6(3) c) A_vz = A -
   2 b t_f + (t_w + r) t_f = 2900.54 - 1760 + 19·11 = 1349.54 mm² (the I
   section's t_w + 2r would give 1492.54). */
TEST(ProfileClosedForm, RolledChannelTakesOneRootRadiusInItsShearArea)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_U;
    p.h = 200; p.t_w = 6; p.b_fo = 80; p.t_fo = 11;
    p.rolled = 1; p.r_o = 13;
    Profile_Closed_Form_Values(&p);
    const double A = 2 * 80 * 11 + 178 * 6 + 2 * K * 13 * 13;
    EXPECT_NEAR(p.A, A, 1e-6);
    EXPECT_NEAR(p.A, 2900.54, 0.005);
    EXPECT_NEAR(p.A_vz, A - 2 * 80 * 11 + (6 + 13) * 11, 1e-6);       /* 1349.54 mm² */
}

TEST(ProfileClosedForm, WeldedChannelAndTrapezoid)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_U;
    p.h = 200; p.t_w = 8; p.b_fo = 80; p.t_fo = 12; p.a_o = 4;
    Profile_Closed_Form_Values(&p);
    EXPECT_NEAR(p.A_vz, 2 * 8 * (200 - 12), 1e-9);
    EXPECT_NEAR(p.d_w, 200 - 2 * 12, 1e-9);
    EXPECT_NEAR(p.A, 2 * 80 * 12 + 176 * 8, 1e-9);

    Profile_Init(&p);
    p.type = PROFILE_TRAPEZOID;
    p.h = 100; p.t_w = 5; p.b_fo = 120; p.t_fo = 8; p.b_fu = 120;
    Profile_Closed_Form_Values(&p);
    EXPECT_NEAR(p.A, 100 * 120 - (100 - 8) * (120 - 2 * 5), 1e-9);
    EXPECT_NEAR(p.d_w, 100 - 8, 1e-9);
    double Af = 8 * 120, Aw = 92 * 5, zs = (Af * 4 + 2 * Aw * 54) / (Af + 2 * Aw);
    EXPECT_NEAR(p.z_s, zs, 1e-9);
    EXPECT_NEAR(p.I_y, 120 * 512.0 / 12 + Af * (4 - zs) * (4 - zs) +
                       2 * (Aw * 92 * 92 / 12 + Aw * (54 - zs) * (54 - zs)), 1e-6);
}

TEST(ProfileClosedForm, TrapezoidValues)
{
    double A, I, z, Iv;
    /* a = 100, b = 200, H = 60 */
    Trapezoid_Section_Values(60, 100, 200, &A, &I, &z, &Iv);
    EXPECT_NEAR(A, 60 * 300 / 2.0, 1e-9);
    EXPECT_NEAR(z, 60 - 60 * (200 + 200) / (3.0 * 300), 1e-9);
    EXPECT_NEAR(I, 216000.0 * (10000 + 80000 + 40000) / (36 * 300), 1e-6);
    EXPECT_NEAR(Iv, 60 * 300 * (10000.0 + 40000) / 48, 1e-6);
    Trapezoid_Section_Values(60, 100, 100, &A, &I, &z, &Iv);
    EXPECT_NEAR(I, 100 * 216000.0 / 12, 1e-6);
    Trapezoid_Section_Values(60, 200, 100, &A, &I, &z, &Iv);   /* narrowing: none */
    EXPECT_EQ(A, 0);
    EXPECT_EQ(Iv, 0);
}

/* Welded I, box and tee sections: plates only, no fillets in the area; the
   fillet welds (leg a√2) shorten the clear web and flange widths, and a
   weld wider than its flange's outstand is left out. The shear area
   parallel to the web is each web between both flanges, EN 1993-1-1
   6.2.6(3) d): A_vz = (h - t_fo - t_fu)·t_w per web; A_vy takes the
   flanges (I) or what the webs leave (box). Each row has its own flange
   at top and bottom where the two would hide each other. */

/* Three plates stacked: top flange b_o × t_o, n_w webs t_w × h_w, bottom
   flange b_u × t_u; centroid from the top edge and I_y about it. */
static double Plates_z(double b_o, double t_o, int n_w, double t_w, double b_u, double t_u, double h)
{
    const double h_w = h - t_o - t_u, A_o = b_o * t_o, A_w = n_w * t_w * h_w, A_u = b_u * t_u;
    return (A_o * t_o / 2 + A_w * (t_o + h_w / 2) + A_u * (h - t_u / 2)) / (A_o + A_w + A_u);
}

static double Plates_I_y(double b_o, double t_o, int n_w, double t_w, double b_u, double t_u, double h)
{
    const double h_w = h - t_o - t_u, z = Plates_z(b_o, t_o, n_w, t_w, b_u, t_u, h);
    return b_o * t_o * t_o * t_o / 12 + b_o * t_o * std::pow(t_o / 2 - z, 2) +
           n_w * (t_w * h_w * h_w * h_w / 12 + t_w * h_w * std::pow(t_o + h_w / 2 - z, 2)) +
           b_u * t_u * t_u * t_u / 12 + b_u * t_u * std::pow(h - t_u / 2 - z, 2);
}

struct WeldedSectionCase {
    const char* name;
    int type;
    double h, tw, b_fo, t_fo, b_fu, t_fu, a_o, a_u, b_uo;
    double A, z_s, I_y, A_vz, A_vy, d_w, c_fo, c_fu, U;
    int doubly_symmetric;
};

static const double SQ2 = std::sqrt(2.0);
static const double NOT_CHECKED = -1;

static const WeldedSectionCase WELDED_CASES[] = {
    /* I 300 × 150, t_f 15/15, t_w 8, a 5: h_w = 270; I_y = 2·(150·15³/12 +
       2250·142.5²) + 8·270³/12 */
    { "welded I", PROFILE_I, 300, 8, 150, 15, 150, 15, 5, 5, 0,
      2 * 150 * 15 + 270 * 8, 150,
      2 * (150 * 15.0 * 15 * 15 / 12 + 150 * 15 * 142.5 * 142.5) + 8 * 270.0 * 270 * 270 / 12,
      (300 - 15 - 15) * 8, 150 * 15 + 150 * 15, 270 - 2 * 5 * SQ2, (150 - 8) / 2.0 - 5 * SQ2,
      (150 - 8) / 2.0 - 5 * SQ2, 2 * (300 + 150 + 150 - 8), 1 },
    /* bottom flange 200 × 20, a_u 6: h_w = 265 */
    { "welded I, unequal flanges", PROFILE_I, 300, 8, 150, 15, 200, 20, 5, 6, 0,
      150 * 15 + 265 * 8 + 200 * 20, Plates_z(150, 15, 1, 8, 200, 20, 300), Plates_I_y(150, 15, 1, 8, 200, 20, 300),
      (300 - 15 - 20) * 8, 150 * 15 + 200 * 20, 265 - 5 * SQ2 - 6 * SQ2, (150 - 8) / 2.0 - 5 * SQ2,
      (200 - 8) / 2.0 - 6 * SQ2, 2 * (300 + 150 + 200 - 8), 0 },
    /* top flange 30 wide, a_o 10: 8 + 2·10√2 = 36.3 > 30, the top weld is left out */
    { "welded I, weld wider than the top flange", PROFILE_I, 300, 8, 30, 15, 150, 15, 10, 5, 0,
      30 * 15 + 270 * 8 + 150 * 15, Plates_z(30, 15, 1, 8, 150, 15, 300), Plates_I_y(30, 15, 1, 8, 150, 15, 300),
      (300 - 15 - 15) * 8, 30 * 15 + 150 * 15, 270 - 5 * SQ2, (30 - 8) / 2.0, (150 - 8) / 2.0 - 5 * SQ2,
      2 * (300 + 30 + 150 - 8), 0 },
    /* box of the same plates: two webs 270 × 8 at the flange edges */
    { "welded box", PROFILE_BOX, 300, 8, 150, 15, 150, 15, 0, 0, 0,
      2 * 150 * 15 + 2 * 270 * 8, 150,
      2 * (150 * 15.0 * 15 * 15 / 12 + 150 * 15 * 142.5 * 142.5) + 2 * 8 * 270.0 * 270 * 270 / 12,
      2 * (300 - 15 - 15) * 8, 2 * 150 * 15, 270, 150 - 2 * 8, 150 - 2 * 8, 2 * 300 + 150 + 150, 1 },
    /* top flange 15 thick overhanging 20 each side (190 wide), bottom 20: h_w = 265;
       the outline of an overhanging flange is left to the box test below */
    { "welded box, unequal flanges", PROFILE_BOX, 300, 8, 150, 15, 150, 20, 0, 0, 20,
      190 * 15 + 2 * 265 * 8 + 150 * 20, Plates_z(190, 15, 2, 8, 150, 20, 300), Plates_I_y(190, 15, 2, 8, 150, 20, 300),
      2 * (300 - 15 - 20) * 8, 190 * 15 + 150 * 20, 265, 150 - 2 * 8, 150 - 2 * 8, NOT_CHECKED, 0 },
    /* tee 200 × 150, t_f 12, t_w 8, no weld legs: a welded tee shears on its
       web up to the flange's middle, A_vz = t_w·(h - t_f/2) = 8·(200 - 6) =
       1552 mm² (EN 1993-1-1 6.2.6(3)); A_vy = A - A_vz; both outstands (150 - 8)/2 */
    { "welded T", PROFILE_T, 200, 8, 150, 12, 0, 0, 0, 0, 0,
      150 * 12 + 188 * 8, Plates_z(150, 12, 1, 8, 0, 0, 200), Plates_I_y(150, 12, 1, 8, 0, 0, 200),
      8 * (200 - 12 / 2.0), 150 * 12 + 188 * 8 - 8 * (200 - 12 / 2.0), 200 - 12, (150 - 8) / 2.0, (150 - 8) / 2.0,
      NOT_CHECKED, 0 },
};

TEST(ProfileClosedForm, WeldedIBoxAndTeeMatchHandFormulas)
{
    for (const WeldedSectionCase& c : WELDED_CASES) {
        ProfileRecord p;
        Profile_Init(&p);
        p.type = c.type;
        p.h = c.h; p.t_w = c.tw; p.b_fo = c.b_fo; p.t_fo = c.t_fo; p.b_fu = c.b_fu; p.t_fu = c.t_fu;
        p.rolled = 0; p.a_o = c.a_o; p.a_u = c.a_u; p.b_uo = c.b_uo;
        Profile_Closed_Form_Values(&p);
        EXPECT_NEAR(p.A, c.A, 1e-6) << c.name;
        EXPECT_NEAR(p.z_s, c.z_s, 1e-9) << c.name;
        EXPECT_NEAR(p.I_y, c.I_y, 1e-3) << c.name;
        EXPECT_NEAR(p.A_vz, c.A_vz, 1e-9) << c.name;
        EXPECT_NEAR(p.A_vy, c.A_vy, 1e-9) << c.name;
        EXPECT_NEAR(p.d_w, c.d_w, 1e-9) << c.name;
        EXPECT_NEAR(p.c_fo, c.c_fo, 1e-9) << c.name;
        EXPECT_NEAR(p.c_fu, c.c_fu, 1e-9) << c.name;
        if (c.U != NOT_CHECKED) {
            EXPECT_NEAR(p.U, c.U, 1e-9) << c.name;
        }
        EXPECT_EQ(p.doubly_symmetric, c.doubly_symmetric) << c.name;
    }
    /* the symmetric I and box: 2160 and 4320 mm² */
    EXPECT_DOUBLE_EQ(WELDED_CASES[0].A_vz, 2160.0);
    EXPECT_DOUBLE_EQ(WELDED_CASES[3].A_vz, 4320.0);
}

/* I_z of a box: the flanges about their centre line, the webs as lines at
   x_o = b_fo/2 - t_w/2 on top and x_u = b_fu/2 - t_w/2 below,
   t_w h_w (x_o² + x_o x_u + x_u²)/3 each; the outline goes round each
   overhang's upper and lower face. */
struct BoxCase {
    const char* name;
    double h, tw, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu;
    double I_z, U;
};

static double Box_Webs_I_z(double h_w, double t_w, double x_o, double x_u)
{
    return 2 * (h_w * t_w * t_w * t_w / 12 + t_w * h_w * (x_o * x_o + x_o * x_u + x_u * x_u) / 3);
}

static const BoxCase BOX_CASES[] = {
    /* 300 × 150, t_f 15, t_w 8: webs at 71 mm */
    { "box", 300, 8, 150, 15, 150, 15, 0, 0,
      2 * 15 * 150.0 * 150 * 150 / 12 + Box_Webs_I_z(270, 8, 71, 71), 2 * 300 + 150 + 150 },
    /* top flange overhanging 20 (190 wide), bottom 150 × 20: the webs stay at 71 mm
       (at the tips, 91 mm, I_z came out 39 % high) */
    { "box, top overhang", 300, 8, 150, 15, 150, 20, 20, 0,
      15 * 190.0 * 190 * 190 / 12 + 20 * 150.0 * 150 * 150 / 12 + Box_Webs_I_z(265, 8, 71, 71),
      2 * 300 + 150 + 150 + 4 * 20 },
    /* both flanges overhanging, 10 on top and 25 below */
    { "box, both overhangs", 300, 8, 150, 15, 150, 15, 10, 25,
      15 * 170.0 * 170 * 170 / 12 + 15 * 200.0 * 200 * 200 / 12 + Box_Webs_I_z(270, 8, 71, 71),
      2 * 300 + 150 + 150 + 4 * (10 + 25) },
    /* bottom flange 180 over the webs: the webs lean from 71 to 86 mm */
    { "box, leaning webs", 300, 8, 150, 15, 180, 15, 0, 0,
      15 * 150.0 * 150 * 150 / 12 + 15 * 180.0 * 180 * 180 / 12 + Box_Webs_I_z(270, 8, 71, 86),
      2 * 300 + 150 + 180 },
};

TEST(ProfileClosedForm, BoxWebsStandAtTheFlangeWidthsAndOverhangsShowBothFaces)
{
    for (const BoxCase& c : BOX_CASES) {
        ProfileRecord p;
        Profile_Init(&p);
        p.type = PROFILE_BOX;
        p.h = c.h; p.t_w = c.tw; p.b_fo = c.b_fo; p.t_fo = c.t_fo; p.b_fu = c.b_fu; p.t_fu = c.t_fu;
        p.b_uo = c.b_uo; p.b_uu = c.b_uu; p.rolled = 0;
        Profile_Closed_Form_Values(&p);
        EXPECT_NEAR(p.I_z, c.I_z, 1e-3) << c.name;
        EXPECT_NEAR(p.U, c.U, 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace profiles_profile_closed_form_test

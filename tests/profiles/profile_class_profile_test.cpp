#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nad/nad.h"
#include "nad/nad_ec3.h"
#include "profiles/profile.h"
#include "profiles/profile_class.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

namespace profiles_profile_class_profile_test {
namespace {

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

ProfileRecord Parametric(int type)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = type;
    Set_Default_Steel_Material(&p.material);
    return p;
}

/* IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15; c/t of the flanges
   ((150 - 7.1)/2 - 15)/10.7 = 5.28, of the web (300 - 21.4 - 30)/7.1 = 35.01. */
ProfileRecord IPE300()
{
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = 300;
    p.t_w = 7.1;
    p.b_fo = p.b_fu = 150;
    p.t_fo = p.t_fu = 10.7;
    p.rolled = 1;
    p.r_o = p.r_u = 15;
    EXPECT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0);
    return p;
}

/* A T (or ½I) section given by its values: flange 100 x 10 on top, web 10,
   h 200, centroid 50 below the top, welded without weld legs. */
ProfileRecord Tee(int type)
{
    ProfileRecord p = Parametric(type);
    p.h = 200;
    p.t_w = 10;
    p.b_fo = 100;
    p.t_fo = 10;
    p.rolled = 0;
    p.z_s = 50;
    p.A = 2900;
    p.I_y = 1e7;
    p.I_z = 1e6;
    return p;
}

} // namespace

TEST(ProfileClass, StressRatiosOfAnIProfileUnderBending)
{
    const ProfileRecord p = IPE300();
    const double M_y = 100e6;
    double a1 = -1, a2 = -1, am = -1, s1 = -1, s2 = -1, sm = -1;
    PrintCapture cap;
    Calc_Stress_Ratio_Psi(&p, &a1, &a2, 0.0, M_y, 0.0, &am, &s1, &s2, &sm, cap.Stream());
    End_Print_List_Text(cap.Stream());
    /* M_y > 0 stretches the top (z downward): the bottom flange is compressed
       with sigma = M_y·(300 - 150 - 10.7/2)/I_y */
    EXPECT_EQ(a1, 0.0);
    EXPECT_EQ(a2, UNIFORM_COMPRESSION);
    EXPECT_NEAR(s2, M_y * (300 - 150 - 5.35) / p.I_y, 1e-9);
    EXPECT_LT(s1, 0.0);
    EXPECT_NEAR(am, 0.5, 1e-9);
    EXPECT_NEAR(sm, M_y * 124.3 / p.I_y, 1e-9);
    EXPECT_TRUE(Contains(cap.Text(), "Der Beiwert \xBA wird elastisch ermittelt.\n")) << cap.Text();
}

TEST(ProfileClass, StressRatiosUnderCompressionAndOfATube)
{
    const ProfileRecord p = IPE300();
    double a1 = 0, a2 = 0, am = 0, s1 = 0, s2 = 0, sm = 0;
    Calc_Stress_Ratio_Psi(&p, &a1, &a2, 500e3, 0.0, 0.0, &am, &s1, &s2, &sm, nullptr);
    EXPECT_EQ(a1, UNIFORM_COMPRESSION);
    EXPECT_EQ(a2, UNIFORM_COMPRESSION);
    EXPECT_EQ(am, UNIFORM_COMPRESSION);
    EXPECT_NEAR(sm, 500e3 / p.A, 1e-9);
    EXPECT_NEAR(s1, 500e3 / p.A, 1e-9);

    ProfileRecord tube = Parametric(PROFILE_TUBE);
    tube.h = 88.9;
    tube.t_w = 5;
    tube.A = 1318;
    tube.I_y = 1.159e6;
    Calc_Stress_Ratio_Psi(&tube, nullptr, nullptr, 0.0, 10e6, 0.0, &am, nullptr, nullptr, &sm, nullptr);
    EXPECT_NEAR(am, 0.5, 1e-12);
    EXPECT_NEAR(sm, 10e6 * 44.45 / 1.159e6, 1e-9);

    /* a tube in tension all round gets no compression */
    Calc_Stress_Ratio_Psi(&tube, nullptr, nullptr, -1000e3, 1e6, 0.0, &am, nullptr, nullptr, &sm, nullptr);
    EXPECT_EQ(am, 0.0);
}

/* Web of the tee under M_y = -1e6 (top compressed): sigma = 0.1·z from the
   root z = 10 - 50 = -40 (-4) to the tip z = 200 - 50 = 150 (15):
   alpha = 4/19, negative for the T whose web hangs from the flange. */
TEST(ProfileClass, OutstandWithItsRootCompressed)
{
    const ProfileRecord t = Tee(PROFILE_T);
    const ProfileRecord half = Tee(PROFILE_HALF_I);
    double a1 = 0, am = 0, s1 = 0, sm = 0;
    Calc_Stress_Ratio_Psi(&t, &a1, nullptr, 0.0, -1e6, 0.0, &am, &s1, nullptr, &sm, nullptr);
    EXPECT_NEAR(am, -4.0 / 19.0, 1e-12);
    EXPECT_NEAR(sm, 4.0, 1e-12);
    EXPECT_EQ(a1, UNIFORM_COMPRESSION);         /* the flange lies along the zero line's direction */
    EXPECT_NEAR(s1, 4.5, 1e-12);
    Calc_Stress_Ratio_Psi(&half, &a1, nullptr, 0.0, -1e6, 0.0, &am, &s1, nullptr, &sm, nullptr);
    EXPECT_NEAR(am, 4.0 / 19.0, 1e-12);
}

TEST(ProfileClass, IPE300UnderBending)
{
    const ProfileRecord p = IPE300();
    int top = -1, bottom = -1, web = -1;
    double U = -1;
    PrintCapture cap;
    const int cls = Classify_Profile(&p, 0.0, 100e6, 0.0, 1.0, 0, 0, &top, &bottom, &web, 0, &U, cap.Stream(), 2,
                                     "");
    End_Print_List_Text(cap.Stream());
    const std::string text = cap.Text();
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(top, 0);                           /* in tension: not classified */
    EXPECT_EQ(bottom, 1);                        /* 5.28 <= 9 */
    EXPECT_EQ(web, 1);                           /* 35.01 <= 72 */
    EXPECT_EQ(U, 0.0);
    EXPECT_TRUE(Contains(text, "Der Beiwert \xBA wird elastisch ermittelt.\n")) << text;
    EXPECT_TRUE(Contains(text, "Querschnittsklasse (\xBE = 1.00)\n")) << text;
    EXPECT_TRUE(Contains(text, "Gesamt: Q-Klasse 1\n")) << text;
}

TEST(ProfileClass, NothingToClassify)
{
    ProfileRecord p = IPE300();
    int top = 7;
    EXPECT_EQ(Classify_Profile(&p, 0.0, 0.0, 0.0, 1.0, 0, 0, &top, nullptr, nullptr, 0, nullptr, nullptr, 0, ""), 0);
    EXPECT_EQ(top, 0);
    p.type = PROFILE_DEFAULT;
    top = 7;
    EXPECT_EQ(Classify_Profile(&p, 1e3, 0.0, 0.0, 1.0, 0, 0, &top, nullptr, nullptr, 0, nullptr, nullptr, 0, ""), -1);
    EXPECT_EQ(top, 7);                           /* untouched */
    p.type = PROFILE_TRAPEZOID;
    EXPECT_EQ(Classify_Profile(&p, 1e3, 0.0, 0.0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, ""), 0);
}

/* The standard E: ε from 210000 whatever the material holds; the profile
   keeps its own E. Under compression the IPE 300 web, 35.01 <= 33ε only
   with E = 210000·(35.01/33)² or more. */
TEST(ProfileClass, StandardEKeepsTheProfile)
{
    ProfileRecord p = IPE300();
    p.material.E = 100000;                       /* ε = 0.69: web 35.01 > 42·0.69 = 28.98: class 4 */
    int web = 0;
    EXPECT_EQ(Classify_Profile(&p, 500e3, 0, 0, 1.0, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr, 0, ""), 4);
    EXPECT_EQ(Classify_Profile(&p, 500e3, 0, 0, 1.0, 1, 1, nullptr, nullptr, &web, 0, nullptr, nullptr, 0, ""), 2);
    EXPECT_EQ(web, 2);                           /* 33 < 35.01 <= 38 */
    EXPECT_EQ(p.material.E, 100000.0);
}

TEST(ProfileClass, ZProfileInUniformCompression)
{
    ProfileRecord p = Parametric(PROFILE_Z);
    p.t_w = p.t_fo = 10;
    p.c_fo = 100;                                /* 10 > 9 and <= 10: class 2 */
    p.d_w = 300;                                 /* 30 <= 33: class 1 */
    int top = 0, web = 0;
    EXPECT_EQ(Classify_Profile(&p, 0.0, 50e6, 0.0, 1.0, 1, 0, &top, nullptr, &web, 0, nullptr, nullptr, 0, ""), 2);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(web, 1);
}

TEST(ProfileClass, ClassForTheMethod)
{
    const ProfileRecord p = IPE300();
    PrintCapture cap;
    EXPECT_EQ(Check_Profile_Class_For_Method(&p, 1, 0.0, 100e6, 0.0, 1.0, 0, 0, cap.Stream(), 2), 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "Nachweisverfahren 'Elastisch-Plastisch' \x88 zul. Q-Klasse 2\n")) << cap.Text();
    EXPECT_TRUE(Contains(cap.Text(), "Q-Klasse des Profils 1 \xF3 2  ")) << cap.Text();
    EXPECT_EQ(Check_Profile_Class_For_Method(&p, -1, 0.0, 100e6, 0.0, 1.0, 0, 0, nullptr, 0), 0);

    /* a slender welded web: 600/4 = 150 > 124ε: class 4 */
    ProfileRecord w = Parametric(PROFILE_I);
    w.h = 640;
    w.t_w = 4;
    w.b_fo = w.b_fu = 200;
    w.t_fo = w.t_fu = 20;
    w.rolled = 0;
    ASSERT_EQ(Profile_Compute(&w, nullptr, 0, ""), 0);
    EXPECT_EQ(Check_Profile_Class_For_Method(&w, 0, 0.0, 100e6, 0.0, 1.0, 1, 0, nullptr, 0), 1);
    /* with the raise of EN 1993-1-1 5.5.2 (9): sigma_com = 100e6·300/I_y = 35.7 N/mm²
       lifts the class-3 limit to 124·(235/35.7)^0.5 = 318 > 150 */
    EXPECT_EQ(Check_Profile_Class_For_Method(&w, 0, 0.0, 100e6, 0.0, 1.0, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(Check_Web_Plate_Buckling(&w, 0, 0.0, 100e6, 0.0, 1.0, nullptr, 0), 1);
    EXPECT_EQ(Check_Profile_Plate_Buckling(&w, 0, 0.0, 0.0, 0.0, 1.0, nullptr, 0), 0);   /* no load: class 0 */
}

/* EN 1993-1-5 5.1 (2): limit 72ε/η with η of the current annex. */
TEST(ProfileClass, ShearBucklingLimit)
{
    const NadEc3Params* params = Get_NAD_EC3_Params();
    const double eta = params && params->part8.eta > 0.001 ? params->part8.eta : 1.0;
    const double limit = 72.0 / eta;             /* S235: ε = 1 */
    EXPECT_EQ(Check_Shear_Buckling(limit * 5.0, 5.0, 235.0, 210000.0, nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Buckling((limit + 0.01) * 5.0, 5.0, 235.0, 210000.0, nullptr, 0), 1);
    PrintCapture cap;
    Check_Shear_Buckling(400.0, 4.0, 235.0, 210000.0, cap.Stream(), 2);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 100.00")) << cap.Text();
    EXPECT_TRUE(Contains(cap.Text(), "genauer Nachweis erforderlich")) << cap.Text();
}

}  // namespace
}  // namespace profiles_profile_class_profile_test

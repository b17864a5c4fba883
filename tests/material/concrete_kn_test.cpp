#include "material/concrete_kn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

/* DIN 1045-1: E_cm = 9500000 alpha_i f_cm^(1/3) kN/m², alpha_i = 0.8 +
   f_cm/440 below f_ck 80000 kN/m², with f_cm = f_ck/1000 + 8. */
TEST(ConcreteKN, ModulusAfterDin)
{
    EXPECT_NEAR(Compute_Concrete_Ecm_DIN(25000.0), 9500000.0 * (0.8 + 33.0 / 440.0) * std::cbrt(33.0), 1e-3);
    EXPECT_NEAR(Compute_Concrete_Ecm_DIN(80000.0), 9500000.0 * 1.0 * std::cbrt(88.0), 1e-3);
}

TEST(ConcreteKN, NormalAndLightweightClasses)
{
    ConcreteRecordKN c;
    memset(&c, 0, sizeof c);
    Set_Concrete_Class(&c, 4, 0, 1500.0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_DOUBLE_EQ(c.f_ck, 30000.0);
    EXPECT_DOUBLE_EQ(c.alpha, 0.85);
    EXPECT_DOUBLE_EQ(c.density, 2200.0);                   /* normal concrete: always 2200 */
    EXPECT_NEAR(c.eps_c1, -0.0023, 1e-12);
    EXPECT_NEAR(c.eps_cu2, -0.0035, 1e-12);
    EXPECT_DOUBLE_EQ(c.n, 2.0);
    EXPECT_EQ(c.automatic_E, 1);
    EXPECT_NEAR(c.E_cm, 9500000.0 * (0.8 + 38.0 / 440.0) * std::cbrt(38.0), 1e-3);

    Set_Concrete_Class(&c, 4, 1, 1800.0);
    EXPECT_STREQ(c.name, "LC30/33");
    EXPECT_DOUBLE_EQ(c.alpha, 0.8);
    EXPECT_DOUBLE_EQ(c.density, 1800.0);
    double eps = -1.2 * 38000.0 / (9500000.0 * std::cbrt(38.0));
    EXPECT_NEAR(c.eps_c1, eps, 1e-12);
    EXPECT_NEAR(c.eps_cu1, eps, 1e-12);
    EXPECT_NEAR(c.E_cm,
                9500000.0 * (0.8 + 38.0 / 440.0) * std::cbrt(38.0) * (1800.0 / 2200.0) * (1800.0 / 2200.0),
                1e-3);

    /* beyond the table only the flag and the density change */
    Set_Concrete_Class(&c, 15, 0, 1800.0);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_DOUBLE_EQ(c.density, 2200.0);
    EXPECT_STREQ(c.name, "LC30/33");
    EXPECT_DOUBLE_EQ(c.f_ck, 30000.0);
}

TEST(ConcreteKN, ReinforcementGrades)
{
    ReinforcementRecordKN s;
    memset(&s, 0, sizeof s);
    Set_Reinforcement_Grade(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
    EXPECT_DOUBLE_EQ(s.f_tk, 1.05 * 500000.0);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.025);
    EXPECT_DOUBLE_EQ(s.E_s, 2.0e8);
    Set_Reinforcement_Grade(&s, 2);
    EXPECT_STREQ(s.name, "BSt 500 (B)");                   /* unchanged */
    Set_Reinforcement_Grade(&s, 0);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
}

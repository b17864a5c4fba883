/* Concrete and reinforcement material sets: normalisation, design values,
   the switch to calculation values and back. Values by hand from the class
   tables (B25: β_WN 25, β_R 17.5, E_b 30000; B500: f_yk 500, E_s 200000). */
#include "material/stbmat.h"
#include "kwvlib/kwvmem.h"
#include "nad/standards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace material_stbmat_test {
namespace {

/* A set of one concrete and the given bars, freed at the end. */
struct MaterialSetFixture {
    // The tests write their inputs straight into this record before they compute; the arrays
    // behind its pointers belong to the fixture.
    ConcreteMaterialSet set;
    MaterialSetFixture(int bars = 1)
    {
        std::memset(&set, 0x5A, sizeof set);    /* what the record held before */
        // Has to run before the allocation: after the memset every pointer and count in the record
        // consists of 0x5A bytes and means nothing.
        Reset_Material_Set(&set);
        EXPECT_EQ(Alloc_Material_Set(&set, 1, bars), 0);
    }
    ~MaterialSetFixture()
    {
        Restore_Material_Set(&set);             /* no switch may outlive a test */
        // Comes after the restore, which writes the saved entries back into these arrays.
        Free_Material_Set_Arrays(&set);
    }
    // Sets inputs only; nothing is derived until the test calls Compute_Material_Set. All bars get
    // the same grade, so a test that needs mixed grades overwrites single entries afterwards.
    void EN1992(int concrete_class, int grade)
    {
        set.newer_standards = 1;
        set.en1992 = 1;
        set.gamma_c = 1.5;
        set.gamma_s = 1.15;
        set.concrete[0].concrete_class = concrete_class;
        set.concrete[0].density = 2200;
        for (int i = 0; i < set.reinforcement_count; i++)
            set.reinforcement[i].grade = grade;
    }
};

// The inputs contradict the old standard on purpose: the EN 1992 flag, a factor of 1.5, a class
// and a grade it does not have and a light density. The computation has to replace each of them in
// the record itself, not just work around them.
TEST(ConcreteMaterialSet, OldStandardMapsUnknownClassesToB25)
{
    MaterialSetFixture fx;
    ConcreteMaterialSet& s = fx.set;
    s.newer_standards = 0;
    s.en1992 = 1;
    s.gamma_c = 1.5;
    s.concrete[0].concrete_class = 9;
    s.concrete[0].density = 1500;
    s.reinforcement[0].grade = 7;
    EXPECT_EQ(Compute_Material_Set(&s, 0), 0);
    const ConcreteEntry& e = s.concrete[0];
    EXPECT_EQ(s.en1992, 0);
    EXPECT_EQ(s.gamma_c, 1.0);
    EXPECT_EQ(s.gamma_s, 1.0);
    EXPECT_EQ(e.concrete_class, 1);
    EXPECT_STREQ(e.name, " B25");
    EXPECT_EQ(e.density, 2200);
    EXPECT_EQ(e.f_ck, 25);          /* β_WN */
    EXPECT_EQ(e.f_cd, 17.5);        /* β_R */
    EXPECT_EQ(e.E_cm, 30000);       /* E_b */
    EXPECT_EQ(e.f_cm, 25 + 5);
    // 0.25 · 25^(2/3) = 2.137. The field checked next holds the same value, with no reduction to a
    // lower fractile.
    EXPECT_NEAR(e.f_ctm, 0.25 * std::pow(25.0, 2.0 / 3.0), 1e-12);
    EXPECT_NEAR(e.f_ctk_005, e.f_ctm, 1e-12);
    const ReinforcementEntry& r = s.reinforcement[0];
    EXPECT_EQ(r.grade, 2);          /* BSt 500 */
    EXPECT_EQ(r.f_yk, 500);
    EXPECT_EQ(r.f_tk, 500);
    EXPECT_EQ(r.eps_su, 5.0);
    EXPECT_EQ(r.eps_s, 3.0);
    EXPECT_EQ(s.xi, 0.0);
}

TEST(ConcreteMaterialSet, DensityDecidesLightweightConcrete)
{
    // The edition is kept outside the set, and the run with din_variant 1 below leaves it at 0. It
    // is noted here and put back so that other tests find it as it was.
    const int edition = Get_DIN1045_1_Edition();
    MaterialSetFixture fx;
    ConcreteMaterialSet& s = fx.set;
    s.newer_standards = 1;          /* DIN 1045-1 */
    s.concrete[0].concrete_class = 9;
    s.concrete[0].density = 1800;
    s.reinforcement[0].grade = 3;
    Compute_Material_Set(&s, 0);
    EXPECT_EQ(s.concrete[0].lightweight, 1);
    EXPECT_EQ(s.concrete[0].density, 1800);
    // 0.4 + 0.6 · 1800 / 2200 = 0.891; at 2200 the formula would give exactly 1, the value for
    // normal concrete.
    EXPECT_NEAR(s.concrete[0].eta_1, 0.4 + 0.6 * 1800 / 2200, 1e-12);
    EXPECT_EQ(s.concrete[0].alpha_cc, 0.85);
    EXPECT_EQ(s.gamma_c, 1.0);      /* none given and no EN 1992 block in use */

    s.din_variant = 1;
    // Both signs of lightweight concrete are present now, this mark and the density of 1800 left
    // by the first run. Variant 1 has to clear both.
    s.concrete[0].lightweight = 1;
    Compute_Material_Set(&s, 0);
    EXPECT_EQ(s.concrete[0].lightweight, 0);
    EXPECT_EQ(s.concrete[0].density, 2200);
    EXPECT_EQ(s.concrete[0].eta_1, 1.0);
    EXPECT_EQ(Get_DIN1045_1_Edition(), 0);
    Set_DIN1045_1_Edition(edition);

    /* the density corrections of the other newer standards */
    struct Case { int marked; double density; int lightweight; double normalised; };
    // Up to 2000 the density alone makes the concrete lightweight, and 600 is raised to 800. Above
    // 2000 the mark decides: 2100 becomes 2000 when marked and 2200 when not.
    static const Case CASES[] = {
        { 0, 2400, 0, 2200 }, { 0, 600, 1, 800 }, { 1, 2100, 1, 2000 }, { 0, 2000, 1, 2000 }, { 0, 2100, 0, 2200 },
    };
    s.din_variant = 0;
    for (const Case& c : CASES) {
        // Both fields are written anew for each case because the normalisation overwrites them
        // with its result.
        s.concrete[0].lightweight = c.marked;
        s.concrete[0].density = c.density;
        Normalise_Material_Set(&s);
        EXPECT_EQ(s.concrete[0].lightweight, c.lightweight) << c.density;
        EXPECT_EQ(s.concrete[0].density, c.normalised) << c.density;
    }
}

// Strain and ratio are tied by a plane section: ε_s = (1 - 1/ξ) · ε_cu2. The three runs give the
// ratio, leave it open, and give one the steel cannot follow.
TEST(ConcreteMaterialSet, SteelStrainAtTheRatio)
{
    MaterialSetFixture fx;
    ConcreteMaterialSet& s = fx.set;
    fx.EN1992(7, 3);                /* C20/25, B500A */
    s.xi = 0.45;
    EXPECT_EQ(Compute_Material_Set(&s, 0), 0);
    EXPECT_EQ(s.concrete[0].eps_cu2, -3.5);
    EXPECT_NEAR(s.concrete[0].f_cd, 20 * 0.85 / 1.5, 1e-12);    /* α_cc of the German block */
    // 1 - 1/0.45 = -1.222, times -3.5 gives 4.278 ‰. The sign turns because concrete compression
    // is negative and steel tension positive.
    EXPECT_NEAR(s.reinforcement[0].eps_s, (1 - 1 / 0.45) * -3.5, 1e-12);
    EXPECT_NEAR(s.reinforcement[0].eps_s, 4.278, 0.0005);
    EXPECT_EQ(s.xi, 0.45);

    /* ξ = 0: the strain at yield, and ξ from the two strains */
    s.xi = 0;
    Compute_Material_Set(&s, 0);
    // 500 / 1.15 = 434.8 N/mm², over 200000 and times 1000 gives 2.174 ‰; ξ then follows as 3.5 /
    // 5.674 = 0.617.
    const double eps_yd = 1000 * (500 / 1.15) / 200000;
    EXPECT_NEAR(s.reinforcement[0].eps_s, eps_yd, 1e-12);
    EXPECT_NEAR(s.xi, -3.5 / (-3.5 - eps_yd), 1e-12);

    /* a ratio so small that the strain passes ε_su = 25 is limited to it */
    s.xi = 0.1;
    EXPECT_EQ(Compute_Material_Set(&s, 0), 1);      /* (1 - 10) · -3.5 = 31.5 */
    EXPECT_EQ(s.reinforcement[0].eps_s, 25.0);
    // The ratio is derived again from the limited strain, 3.5 / 28.5 = 0.123, so that the two
    // values in the record still belong together.
    EXPECT_NEAR(s.xi, -3.5 / (-3.5 - 25.0), 1e-12);
}

TEST(ConcreteMaterialSet, GradesOfTheNewerStandards)
{
    MaterialSetFixture fx(3);
    ConcreteMaterialSet& s = fx.set;
    fx.EN1992(7, 4);
    s.reinforcement[1].grade = 5;   /* glass-fibre bar */
    s.reinforcement[2].grade = 13;  /* free: f_yk 450 of the owner */
    s.reinforcement[2].f_yk = 450;
    s.factor_mode = 0;
    Compute_Material_Set(&s, 0);
    EXPECT_EQ(s.factor_mode, 2);
    // The factor holds for the whole set and replaces the 1.15 from EN1992, so the free bar is
    // divided by it too: 450 / 2.0 = 225.
    EXPECT_EQ(s.gamma_s, 2.0);
    // Stays valid through the switch and the restore, which rewrite the entries in place; the
    // later checks read the new values through it.
    const ReinforcementEntry* r = s.reinforcement;
    /* B500B: 1.05 and 25 ‰ in the design set */
    EXPECT_NEAR(r[0].f_tk, 1.05 * 500, 1e-9);
    EXPECT_EQ(r[0].eps_su, 25.0);
    EXPECT_NEAR(r[1].f_tk, 580, 1e-9);
    // 580 / 2.0 = 290 N/mm², over a modulus of 60000 gives 4.83 ‰: the strain limit follows from
    // the design strength instead of being a fixed number.
    EXPECT_NEAR(r[1].eps_su, 1000 * (580 / 2.0) / 60000, 1e-12);
    EXPECT_STREQ(r[2].name, " frei");
    EXPECT_EQ(r[2].E_s, 200000);
    EXPECT_EQ(r[2].f_y, 450);
    EXPECT_EQ(r[2].f_tk, 450);
    EXPECT_NEAR(r[2].f_yd, 450 / 2.0, 1e-12);

    /* B500B in the calculation values: 1.08 and 50 ‰ */
    s.calculation_mode = 0;
    ASSERT_EQ(Set_Calculation_Values(&s, 1.0, 1.0, 0), 1);
    EXPECT_NEAR(r[0].f_tk, 1.08 * 500, 1e-9);
    EXPECT_EQ(r[0].eps_su, 50.0);
    // 500 / 200000 gives 2.5 ‰, the strain at the undivided yield strength: the switch has put 1.0
    // in place of the factor 2.0.
    EXPECT_NEAR(r[0].eps_s, 1000 * 500 / 200000.0, 1e-12);
    EXPECT_EQ(Restore_Material_Set(&s), 1);
    EXPECT_NEAR(r[0].f_tk, 1.05 * 500, 1e-9);
}

/* Calculation mode 1, C30/37 after EN 1992-1-1 3.1.5: f_cm = 38,
   E_cm = 22000 (38/10)^0.3, ε_c1 = -0.7 · 38^0.31, k = 1.05 E_cm |ε_c1| / f_cm. */
TEST(ConcreteMaterialSet, CalculationValuesOfTheNonlinearLaw)
{
    MaterialSetFixture fx;
    ConcreteMaterialSet& s = fx.set;
    fx.EN1992(9, 3);
    // With φ = 1 the factor 1 + φ is 2, which doubles the strain and halves the modulus, so a
    // missed creep factor shows clearly.
    s.concrete[0].phi = 1.0;
    s.concrete[0].given_strain = -0.3;
    Compute_Material_Set(&s, 0);
    s.calculation_mode = 1;
    ASSERT_EQ(Set_Calculation_Values(&s, 1.0, 1.0, 0), 1);
    const ConcreteEntry& e = s.concrete[0];
    const double E_cm = 22000 * std::pow(3.8, 0.3);
    const double eps_c1 = -0.7 * std::pow(38.0, 0.31);
    EXPECT_NEAR(e.f_cd, 38, 1e-9);
    EXPECT_NEAR(e.eps_c2, eps_c1 * 2, 1e-9);                /* times 1 + φ */
    // φ drops out of k, as the halved modulus meets the doubled strain. The division by 1000 turns
    // ‰ into a plain strain; k is about 1.96.
    EXPECT_NEAR(e.n, 1.05 * E_cm * -eps_c1 / 38 / 1000, 1e-9);
    EXPECT_NEAR(e.E_cm, E_cm / 2, 1e-6);
    EXPECT_EQ(e.concrete_class, CONCRETE_CLASS_FREE);
    EXPECT_EQ(e.calculation_marker, 1);
    // The strain given as -0.3 comes back as a shortening, with the sign turned.
    EXPECT_EQ(e.imposed_shortening, 0.3);

    EXPECT_EQ(Restore_Material_Set(&s), 1);
    EXPECT_EQ(e.concrete_class, 9);
    EXPECT_EQ(e.calculation_marker, 0);
    EXPECT_NEAR(e.f_cd, 30 * 0.85 / 1.5, 1e-12);
    EXPECT_EQ(s.gamma_c, 1.5);
    // The first restore used up the saved state, so a second one reports 0 and leaves the set
    // alone.
    EXPECT_EQ(Restore_Material_Set(&s), 0);

    /* mode 2 with the block's factors (source 1): γ 1.0, α_cc 1,
       ε_c2 = max(-1000 f_cd/E_c, ε_cu2) with E_c = E_cm */
    s.calculation_mode = 2;
    // Without creep E_c equals E_cm, about 32837, and the expected strain is -0.914 ‰. That lies
    // above ε_cu2, so the maximum picks it.
    s.concrete[0].phi = 0;
    // The factors 1.5 and 1.15 passed here are not the ones used: source 1 takes those of the
    // block, hence the γ_c of 1.0 below.
    ASSERT_EQ(Set_Calculation_Values(&s, 1.5, 1.15, 1), 1);
    EXPECT_EQ(s.gamma_c, 1.0);
    EXPECT_NEAR(e.f_cd, 30, 1e-12);
    EXPECT_NEAR(e.eps_c2, -1000 * 30 / E_cm, 1e-9);
    EXPECT_EQ(e.n, 1.0);
}

TEST(ConcreteMaterialSet, RestoreWithoutSwitchChangesNothing)
{
    MaterialSetFixture fx;
    fx.EN1992(7, 3);
    Compute_Material_Set(&fx.set, 0);
    // Copies by value, taken before the owner's change, so they still show the computed state.
    const ConcreteEntry entry = fx.set.concrete[0];
    const ReinforcementEntry bar = fx.set.reinforcement[0];
    fx.set.concrete[0].f_cd = 1;    /* a value the owner changed since */
    EXPECT_EQ(Restore_Material_Set(&fx.set), 0);
    EXPECT_EQ(fx.set.concrete[0].f_cd, 1);
    EXPECT_EQ(fx.set.concrete[0].f_ck, entry.f_ck);
    EXPECT_EQ(fx.set.concrete[0].concrete_class, entry.concrete_class);
    EXPECT_EQ(fx.set.reinforcement[0].eps_s, bar.eps_s);
    EXPECT_EQ(fx.set.gamma_c, 1.5);
}

/* A set that gains a bar between two switches: the save area grows with it
   (no write past it), and the restore gives both bars back. */
TEST(ConcreteMaterialSet, SaveAreaGrowsWithTheBars)
{
    MaterialSetFixture fx;
    ConcreteMaterialSet& s = fx.set;
    fx.EN1992(7, 3);
    Compute_Material_Set(&s, 0);
    ASSERT_EQ(Set_Calculation_Values(&s, 1.0, 1.0, 0), 1);

    void* grown = Realloc_Tracked("test", __LINE__, "null", s.reinforcement, 2 * sizeof(ReinforcementEntry));
    ASSERT_NE(grown, nullptr);
    s.reinforcement = (ReinforcementEntry*)grown;
    // The part added by the reallocation has undefined content; it is cleared before single fields
    // are set.
    std::memset(&s.reinforcement[1], 0, sizeof(ReinforcementEntry));
    s.reinforcement_count = 2;
    s.reinforcement[1].grade = 13;
    s.reinforcement[1].f_yk = 450;
    s.reinforcement[1].E_s = 195000;
    // This switch comes while the first is still on, when the save area has been made for one bar
    // only.
    ASSERT_EQ(Set_Calculation_Values(&s, 1.0, 1.0, 0), 1);

    // Values spoiled after the switch: the restore has to overwrite them from the save area for
    // both bars.
    s.reinforcement[0].grade = 9;
    s.reinforcement[1].f_yk = 999;
    s.reinforcement[1].E_s = 1;
    EXPECT_EQ(Restore_Material_Set(&s), 1);
    EXPECT_EQ(s.reinforcement[0].grade, 3);
    EXPECT_EQ(s.reinforcement[1].f_yk, 450);
    EXPECT_EQ(s.reinforcement[1].E_s, 195000);
}

TEST(ConcreteMaterialSet, RatioLimitOfTheFirstConcrete)
{
    struct Case { int second; int lightweight; double f_ck; double ratio; double expected; };
    // For f_ck 30 the limit is 0.45, or 0.30 with the second set of limits; lightweight concrete
    // or f_ck 60 lowers it to 0.35 or 0.23. A smaller ratio is kept, as 0.3 is, but 0 yields the
    // limit itself.
    static const Case CASES[] = {
        { 0, 0, 30, 0.5, 0.45 }, { 0, 0, 30, 0.3, 0.3 }, { 0, 1, 30, 0.0, 0.35 }, { 0, 0, 60, 0.4, 0.35 },
        { 1, 0, 30, 0.5, 0.30 }, { 1, 1, 30, 0.5, 0.23 }, { 1, 0, 60, 0.0, 0.23 },
    };
    MaterialSetFixture fx;
    ConcreteMaterialSet& s = fx.set;
    s.newer_standards = 1;
    for (const Case& c : CASES) {
        s.en1992_second = c.second;
        s.concrete[0].lightweight = c.lightweight;
        s.concrete[0].f_ck = c.f_ck;
        EXPECT_DOUBLE_EQ(Clamp_Ratio_To_Concrete_Limit(&s, c.ratio), c.expected) << c.second << " " << c.f_ck;
    }
    s.newer_standards = 0;
    // The old standard sets no limit here, so even 0.9 passes unchanged.
    EXPECT_EQ(Clamp_Ratio_To_Concrete_Limit(&s, 0.9), 0.9);
}

TEST(ConcreteMaterialSet, CopyOwnsItsBlocks)
{
    MaterialSetFixture fx(2);
    fx.EN1992(9, 3);
    fx.set.reinforcement[1].grade = 4;
    // A value set by hand, so that its arrival in the copy proves the content of the block was
    // copied.
    fx.set.ec2->alpha_cc = 0.77;
    Compute_Material_Set(&fx.set, 0);
    ConcreteMaterialSet copy;
    // The copy is an uninitialised local record; the reset gives its pointers a defined state
    // before the copy function meets them.
    Reset_Material_Set(&copy);
    ASSERT_EQ(Copy_Material_Set(&fx.set, &copy), 0);
    // Shared blocks would be freed twice, once for the copy below and once by the fixture.
    EXPECT_NE(copy.reinforcement, fx.set.reinforcement);
    EXPECT_NE(copy.ec2, fx.set.ec2);
    EXPECT_EQ(copy.reinforcement_count, 2);
    EXPECT_STREQ(copy.reinforcement[1].name, fx.set.reinforcement[1].name);
    EXPECT_EQ(copy.concrete[0].f_cd, fx.set.concrete[0].f_cd);
    EXPECT_EQ(copy.ec2->alpha_cc, 0.77);
    EXPECT_EQ(copy.gamma_c, 1.5);
    Free_Material_Set_Arrays(&copy);
    EXPECT_EQ(copy.ec2, nullptr);
    EXPECT_EQ(Alloc_Material_Set(nullptr, 1, 1), 1);
}

}  // namespace
}  // namespace material_stbmat_test

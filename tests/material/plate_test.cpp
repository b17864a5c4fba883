/* Steel plate check and the plate resistances in shear and tension. */
#include "base/edition.h"
#include "material/plate_resistance.h"
#include "material/steel_plate.h"
#include "material/steel_grades.h"
#include "stahl_ec3/verdict.h"
#include "platform/testhooks.h"
#include "material_test_util.h"
#include "support/print_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace material_plate_test {
namespace {

// Checks the shear, tension and torsion resistances of a steel plate, the checking of its
// dimensions, and the thickness limit of the strength table. Expected resistances are built from
// the formula in N and mm, and rounded literals beside them pin the hand-worked result. Printed
// text is captured and searched for the governing line. The resistances depend on the global
// ACTIVE_EDITION, which some tests switch midway, so the order of statements within a test
// matters.
static const double SQRT3 = std::sqrt(3.0);

// The edition is global and outlives a test. Setting it both before and after means that a test
// which ends in EDITION_2025 does not pass that on to the next one, including tests outside this
// fixture.
class PlateResistance : public ::testing::Test {
protected:
    void SetUp() override { ACTIVE_EDITION = EDITION_2010; }
    void TearDown() override { ACTIVE_EDITION = EDITION_2010; }
};

/* S235 plate t 10, b 200: f_y 235, f_u 360. */
TEST_F(PlateResistance, ShearGrossSectionOnly)
{
    PrintCapture cap1;
    PrintStream* s = cap1.Stream();
    // The net width equals the gross width, so the gross section alone decides and gamma_M2 may be
    // 0. 235 · 10 · 200 / √3 = 271354.6 N, printed as 271.35 kN without a min( ) term.
    double V = Check_Plate_Shear(235, 360, 10, 200, 200, 1.0, 0.0, s, 1, nullptr);
    EXPECT_NEAR(V, 235.0 * 10 * 200 / SQRT3 / 1.0, 0.01);
    EXPECT_NEAR(V, 271354.6, 0.05);
    std::string text = cap1.Text();
    std::string line = std::string("Schubtragf\x84higkeit V\xCE\\Rd\xCEr = (A\xCE\\v\xCEr") + MULTIPLY_SIGN +
                       "f\xCE\\y\xCEr) / (3\xCE/1/2\xCEr" + MULTIPLY_SIGN + "\xC0\xCE\\M0\xCEr) = 271.35 kN\n";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find("min("), std::string::npos);
}

TEST_F(PlateResistance, ShearNetSectionAndEdition)
{
    // The net section governs in the 2010 edition: 266043 N is below the gross 271354.6 N.
    double V_u = 10.0 * 160 * 360 / SQRT3 / 1.25;       /* 266043.0 */
    double V_pl = 235.0 * 10 * 200 / SQRT3 / 1.0;
    EXPECT_NEAR(Check_Plate_Shear(235, 360, 10, 200, 160, 1.0, 1.25, nullptr, 0, nullptr), V_u, 0.01);
    EXPECT_NEAR(V_u, 266043.0, 0.05);
    ACTIVE_EDITION = EDITION_2025;
    // In the 2025 edition the gross value is divided by a further 1.27 when there is a net
    // section: 271354.6 / 1.27 = 213665.1 N, which then governs.
    EXPECT_NEAR(Check_Plate_Shear(235, 360, 10, 200, 160, 1.0, 1.25, nullptr, 0, nullptr), V_pl / 1.27, 0.01);
    EXPECT_NEAR(V_pl / 1.27, 213665.1, 0.05);
    /* b_net within 0.01 of b: no net section */
    EXPECT_NEAR(Check_Plate_Shear(235, 360, 10, 200, 199.995, 1.0, 1.25, nullptr, 0, nullptr), V_pl / 1.27, 0.01);

    PrintCapture cap2;
    PrintStream* s = cap2.Stream();
    // Still in the 2025 edition. Level 2 adds the input values to the formula, and the name passed
    // last stands for the width in the expression for A_v.
    Check_Plate_Shear(235, 360, 10, 200, 160, 1.0, 1.25, s, 2, "b");
    std::string text = cap2.Text();
    EXPECT_NE(text.find(std::string("(1.27") + MULTIPLY_SIGN + "3\xCE/1/2\xCEr"), std::string::npos) << text;
    EXPECT_NE(text.find("A\xCE\\v\xCEr = b"), std::string::npos) << text;
    EXPECT_NE(text.find("b\xCE\\net\xCEr = 160.0 mm"), std::string::npos) << text;
    EXPECT_NE(text.find(" = min(V\xCE\\pl,Rd\xCEr, V\xCE\\u,Rd\xCEr) = 213.67 kN\n"), std::string::npos) << text;
}

TEST_F(PlateResistance, TensionGrossAndNetSection)
{
    double N_pl = 200.0 * 235 * 10 / 1.0;              /* 470000 */
    double N_u = 0.9 * 160 * 360 * 10 / 1.25;          /* 414720 */
    // The 0.8 passed as k has no effect in the 2010 edition, which uses 0.9: 414720 N instead of
    // 368640 N.
    EXPECT_NEAR(Check_Plate_Tension(235, 360, 10, 200, 160, 0.8, 0, 1.0, 1.25, nullptr, 0), N_u, 0.01);
    EXPECT_NEAR(N_u, 414720, 0.01);
    EXPECT_NEAR(N_pl, 470000, 0.01);
    /* 2025: the given k */
    ACTIVE_EDITION = EDITION_2025;
    EXPECT_NEAR(Check_Plate_Tension(235, 360, 10, 200, 160, 0.8, 0, 1.0, 1.25, nullptr, 0),
                0.8 * 160 * 360 * 10 / 1.25, 0.01);
    // Back to 2010 for the rest of the test. The flag set in the next call replaces fracture by
    // yielding of the net section: 10 · 160 · 235 = 376000 N, below the gross 470000 N.
    ACTIVE_EDITION = EDITION_2010;
    /* net-section yielding */
    EXPECT_NEAR(Check_Plate_Tension(235, 360, 10, 200, 160, 0.9, 1, 1.0, 1.25, nullptr, 0),
                10.0 * 160 * 235 / 1.0, 0.01);
    /* no net section */
    EXPECT_NEAR(Check_Plate_Tension(235, 360, 10, 200, 200, 0.9, 0, 1.0, 1.25, nullptr, 0), N_pl, 0.01);

    PrintCapture cap3;
    PrintStream* s = cap3.Stream();
    Check_Plate_Tension(235, 360, 10, 200, 160, 0.9, 0, 1.0, 1.25, s, 2);
    std::string text = cap3.Text();
    EXPECT_NE(text.find(" = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 414.72 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find(",  k = 0.90"), std::string::npos) << text;
}

TEST_F(PlateResistance, TensionOnlyNetFractureLabelsGammaM2)
{
    PrintCapture cap4;
    PrintStream* s = cap4.Stream();
    // A gamma_M0 of 0 drops the gross section, so net fracture stands alone and the text has to
    // name M2 as its factor.
    double N = Check_Plate_Tension(235, 360, 10, 200, 160, 0.9, 0, 0.0, 1.25, s, 2);
    EXPECT_NEAR(N, 0.9 * 160 * 360 * 10 / 1.25, 0.01);
    std::string text = cap4.Text();
    EXPECT_NE(text.find("/ \xC0\xCE\\M2\xCEr = 414.72 kN"), std::string::npos) << text;
    EXPECT_NE(text.find(",  \xC0\xCE\\M2\xCEr = 1.25"), std::string::npos) << text;
    EXPECT_EQ(text.find("Mu"), std::string::npos) << text;

    PrintCapture cap5;
    s = cap5.Stream();
    // With no gamma_M0 and no net section nothing is left to compute, so the result is 0 and the
    // stream stays empty.
    EXPECT_DOUBLE_EQ(Check_Plate_Tension(235, 360, 10, 200, 200, 0.9, 0, 0.0, 1.25, s, 2), 0.0);
    EXPECT_EQ(cap5.Text(), "");
}

TEST(SteelPlateCheck, MaskSelectsTheDimensions)
{
    // Clears the messages of earlier tests, otherwise the count of one below would not hold.
    kwvtest::Reset();
    ACTIVE_EDITION = EDITION_2010;
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.t = 10;
    p.b = 0;
    p.l = 200;
    PrintCapture cap6;
    PrintStream* s = cap6.Stream();
    // The mask picks the width but not the length, so just the zero width is reported, with the
    // caller's prefix in front.
    EXPECT_EQ(Check_Steel_Plate(&p, s, 1, 0x71, "Kopfplatte: ", NO_FIELD), 1);
    std::string text = cap6.Text();
    EXPECT_NE(text.find(std::string("Kopfplatte: Blechbreite b = 0.0 mm, > 0 erforderlich ") + Error_Mark_Markup() + "\n"),
              std::string::npos) << text;
    EXPECT_EQ(text.find("Blechl\x84nge"), std::string::npos);
    EXPECT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_DOUBLE_EQ(p.material.f_y, 235);

    Init_Steel_Plate(&p);
    p.t = 10;
    p.b = 0.05;
    p.l = 300;
    PrintCapture cap7;
    s = cap7.Stream();
    // This mask has the width checked as a diameter, with a lower limit of 0.1 mm instead of
    // merely > 0.
    EXPECT_EQ(Check_Steel_Plate(&p, s, 0, 0x131, nullptr, NO_FIELD), 1);
    EXPECT_DOUBLE_EQ(p.l, 300);         /* a round plate's length stays as stored */
    EXPECT_NE(cap7.Text().find("Blechdurchmesser \x8C = 0.05 mm, mindestens 0.1 mm erforderlich"), std::string::npos);

    /* without the material bit its errors do not count, its values are set */
    Init_Steel_Plate(&p);
    p.t = 50;
    p.material.user_values = 1;
    p.material.f_y2 = 300;
    // The tensile strength lies below the yield strength of 300, an error that counts only when
    // bit 0x01 is in the mask: 0x40 returns 0 and 0x41 returns 1. In both cases f_y2 is taken over
    // into f_y.
    p.material.f_u2 = 100;
    EXPECT_EQ(Check_Steel_Plate(&p, nullptr, 0, 0x40, nullptr, NO_FIELD), 0);
    EXPECT_DOUBLE_EQ(p.material.f_y, 300);
    EXPECT_EQ(Check_Steel_Plate(&p, nullptr, 0, 0x41, nullptr, NO_FIELD), 1);
}

/* The table's strengths end at 80 mm: up to 80.1 mm the plate is computed
   as 80 mm, beyond it is refused under its thickness and computed with the
   user's values; the stored plate keeps what it holds. */
TEST(SteelPlateCheck, LimitThicknessComputesWithAWorkingPlate)
{
    // Errors are filed under a field number made of the caller's base, here the 40 passed to the
    // call below, and the byte offset of the member.
    const long t_field = 40 + (long)offsetof(SteelPlate, t);
    struct Case {
        double t;
        int user_values, refused;
        double used_t;
        int used_user_values;
    };
    // The limit itself is still accepted: 80.1 is computed as 80.0. 80.2 is refused, and the
    // working plate keeps that thickness with user_values turned on. At 85.0 with user values
    // already chosen there is nothing to refuse.
    const Case CASES[] = {
        {80.0, 0, 0, 80.0, 0}, {80.05, 0, 0, 80.0, 0}, {80.1, 0, 0, 80.0, 0}, {80.2, 0, 1, 80.2, 1},
        {85.0, 0, 1, 85.0, 1}, {85.0, 1, 0, 85.0, 1},
    };
    for (const Case& c : CASES) {
        SteelPlate stored;
        Init_Steel_Plate(&stored);
        stored.t = c.t;
        stored.material.user_values = c.user_values;
        SteelPlate used;
        // A note left by the case before would make an accepted thickness look refused.
        Clear_Input_Errors();
        EXPECT_EQ(Limit_Plate_Thickness(&stored, &used, nullptr, "Stirnblech: ", 0, 40), c.refused) << c.t;
        EXPECT_DOUBLE_EQ(stored.t, c.t);
        EXPECT_EQ(stored.material.user_values, c.user_values) << c.t;
        EXPECT_DOUBLE_EQ(used.t, c.used_t) << c.t;
        EXPECT_EQ(used.material.user_values, c.used_user_values) << c.t;
        const char* note = Input_Error_Text(t_field);
        EXPECT_EQ(note != nullptr, c.refused == 1) << c.t;
        if (note && c.t == 85.0) {
            EXPECT_STREQ(note, "Blechdicke t = 85.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig");
        }
    }
    Clear_Input_Errors();
}

static bool Ends_With(const std::string& text, const std::string& end)
{
    // The length test must come first: for a text shorter than the ending the unsigned difference
    // would wrap round and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/* Torsion of a plate section t x b: M_T,Rd = W_t f_y / (√3 γM0) with
   W_t = t b²/6. t 10, b 100, S235, γM0 1.0: W_t = 16 666.7 mm³,
   τ = 235/√3 = 135.68 N/mm², M_T,Rd = 2.26 kNm. */
TEST_F(PlateResistance, TorsionMultipliesModulusAndShearStrength)
{
    const double W_t = 10.0 * 100 * 100 / 6;
    const double tau = 235.0 / SQRT3 / 1.0;
    EXPECT_NEAR(W_t, 16666.7, 0.05);
    EXPECT_NEAR(tau, 135.68, 0.005);
    // The result is in N·mm: 16666.7 · 135.68 is about 2.26 million, hence the factor 1e-6 to kNm
    // further down.
    EXPECT_NEAR(Calc_Plate_Torsion_Resistance(235, 10, 100, 1.0, nullptr, 0, nullptr), W_t * tau, 1e-6);
    EXPECT_NEAR(W_t * tau * 1e-6, 2.26, 0.005);
    /* no partial factor, or a shear strength that is none: no resistance */
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(235, 10, 100, 0.01, nullptr, 0, nullptr), 0.0);
    // 0.01 already counts as none, for the strength as for the factor above, and the result is
    // then exactly 0.
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(0.01, 10, 100, 1.0, nullptr, 0, nullptr), 0.0);

    PrintCapture brief;
    Calc_Plate_Torsion_Resistance(235, 10, 100, 1.0, brief.Stream(), 1, nullptr);
    const std::string line = std::string(" Schubtragf\x84higkeit infolge Torsion M\xCE\\Rd\xCEr = W\xCE\\t\xCEr") +
                             MULTIPLY_SIGN + "f\xCE\\y\xCEr/(3\xCE/1/2\xCEr" + MULTIPLY_SIGN +
                             "\xC0\xCE\\M0\xCEr) = 2.26 kNm\n";
    // Just the end is compared, so whatever the writer puts before the line does not matter.
    EXPECT_TRUE(Ends_With(brief.Text(), line)) << brief.Text();
    PrintCapture full;
    // Level 2 adds the derivation, with the modulus in cm³: 16666.7 mm³ is shown as 16.67.
    Calc_Plate_Torsion_Resistance(235, 10, 100, 1.0, full.Stream(), 2, "b");
    EXPECT_NE(full.Text().find(std::string(",  W\xCE\\t\xCEr = t") + MULTIPLY_SIGN + "b\xFD/6 = 16.67 cm"),
              std::string::npos)
        << full.Text();
    EXPECT_NE(full.Text().find(",  b = 100.0 mm\n"), std::string::npos);
    PrintCapture silent;
    // Level 0 keeps the writer silent even though a stream is given.
    Calc_Plate_Torsion_Resistance(235, 10, 100, 1.0, silent.Stream(), 0, nullptr);
    EXPECT_EQ(silent.Text(), "");
}

}  // namespace
}  // namespace material_plate_test

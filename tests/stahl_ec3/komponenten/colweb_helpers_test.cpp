/*
 * Pins down the numbers and the printed German derivations of the column web helpers: shear
 * interaction factor, plate buckling factor, panel area, and the area gain and dimension checks of
 * web plates. Expected values are worked out here or written as plain numbers, then compared under
 * the 2010 or 2025 edition, which an EditionScope selects for the enclosing block. Text goes to a
 * PrintCapture or, with a null stream, nowhere. The dimension checks also share the global
 * EC3_NOTICE_PENDING, so those tests reset it around their calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/edition.h"
#include "material/steel_grades.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_colweb_helpers_test {
namespace {

/* b_eff 100, t_w 10, A 1000: x = 1, omega_1 = 1/sqrt(2.3), omega_2 = 1/sqrt(6.2). */
static const double OMEGA_1 = 1.0 / std::sqrt(1.0 + 1.3 * 1.0);
static const double OMEGA_2 = 1.0 / std::sqrt(1.0 + 5.2 * 1.0);

// One beta with the factor it must give; an expected -1.0 means that beta lies outside the
// accepted range. The entries 0.5005, 0.9995 and 2.0005 test the tolerance at the branch limits:
// interpolating at 0.5005 would give about 0.9997, which the 1e-9 comparison rejects in favour of
// exactly 1.
struct OmegaCase { double beta, expected; };

/* EN 1993-1-8 Table 6.3. */
static const OmegaCase OMEGA_CASES[] = {
    { 0.0,    1.0 },
    { 0.25,   1.0 },
    { 0.5,    1.0 },
    { 0.5005, 1.0 },
    { 0.75,   OMEGA_1 + 2.0 * (1.0 - 0.75) * (1.0 - OMEGA_1) },   /* 0.830 */
    { 0.9995, OMEGA_1 },
    { 1.0,    OMEGA_1 },
    { 1.5,    OMEGA_1 + (1.5 - 1.0) * (OMEGA_2 - OMEGA_1) },        /* 0.530 */
    { 2.0,    OMEGA_2 },
    { 2.0005, OMEGA_2 },
    { 2.1,    -1.0 },
    { -0.5,   -1.0 },
};

TEST(ComputeOmega, MatchesTable63ByBeta)
{
    // The factor has no edition dependence, so the same table must hold under both.
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope scope(edition);
        for (const OmegaCase& c : OMEGA_CASES)
            EXPECT_NEAR(Compute_Omega(100.0, 10.0, 1000.0, c.beta, nullptr, 0), c.expected, 1e-9)
                << "beta " << c.beta << " edition " << edition;
    }
    /* The interpolation between beta 0.5 and 1 rises above omega_1, never above 1. */
    EXPECT_NEAR(Compute_Omega(100.0, 10.0, 1000.0, 0.75, nullptr, 0), 0.830, 0.0005);
}

TEST(ComputeOmega, ZeroShearAreaGivesNoFactor)
{
    // The shear area is the divisor in x = b_eff t_w / A, so zero has to be caught before the
    // division. Detail 2 with a null stream also shows that the stream decides whether text is
    // written.
    EXPECT_EQ(Compute_Omega(100.0, 10.0, 0.0, 1.0, nullptr, 2), -1.0);
}

TEST(ComputeOmega, Derivation)
{
    EditionScope scope(EDITION_2025);
    {
        // A fresh capture per call keeps the text of one beta from satisfying the check for
        // another.
        PrintCapture out;
        Compute_Omega(100.0, 10.0, 1000.0, 0.75, out.Stream(), 1);
        EXPECT_TRUE(Contains(out.Text(), " Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung"
                                         " 0.5 < \xBB < 1  \x88  \xD0 = 0.830\n"))
            << out.Text();
    }
    {
        PrintCapture out;
        // Beta 1.5 lies halfway between the two factors: 0.659 + 0.5 (0.402 - 0.659) = 0.530.
        // Detail 2 adds the line that spells out both factors and their inputs.
        Compute_Omega(100.0, 10.0, 1000.0, 1.5, out.Stream(), 2);
        const std::string text = out.Text();
        EXPECT_TRUE(Contains(text, " 1 < \xBB < 2  \x88  \xD0 = \xD0╬\\1╬r + (\xBB-1)╬/.╬r(\xD0╬\\2╬r-\xD0╬\\1╬r) = 0.530\n"))
            << text;
        EXPECT_TRUE(Contains(text, "  mit  \xD0╬\\1╬r = 1 / [1 + 1.3╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\wp╬r)╬/2╬r]╬/1/2╬r = 0.659"
                                   ",  \xD0╬\\2╬r = 1 / [1 + 5.2╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\wp╬r)╬/2╬r]╬/1/2╬r = 0.402"
                                   ",  b╬\\eff╬r = 100.0 mm,  t╬\\w╬r = 10.0 mm\n"))
            << text;
    }
    {
        PrintCapture out;
        // A negative beta is reported already at detail 1, with the not-ok mark; the table above
        // covers the -1 returned for the same input.
        Compute_Omega(100.0, 10.0, 1000.0, -0.5, out.Stream(), 1);
        EXPECT_TRUE(Contains(out.Text(), std::string("Schubbeanspruchung \xBB < 0  ") + Not_Ok_Markup() + "\n"))
            << out.Text();
    }
    {
        PrintCapture out;
        Compute_Omega(100.0, 10.0, 1000.0, 0.75, out.Stream(), 0);
        EXPECT_EQ(out.Text(), "");
    }
}

/* EN 1993-1-8 6.2.6.2: lambda_p = 0.932 sqrt(b_eff,c d_w f_y / (E t_w²)). */
static double Lambda_P(double b, double d, double E, double t, double f_y)
{
    // Recomputes the slenderness apart from the helper, so the expected rho does not lean on the
    // code under test. For b 300, d 300, t 8, f_y 355: b d f_y / (E t²) = 2.377, its root 1.542,
    // times 0.932 = 1.437.
    return 0.932 * std::sqrt(b * d * f_y / (E * t * t));
}

TEST(ComputeRho, BelowAndAboveTheSlendernessLimits)
{
    /* b_eff,c chosen so that lambda_p = 0.7: between 0.673 (2025) and 0.72 (2010). */
    const double E = 210000.0, t = 10.0, f_y = 235.0, d = 200.0;
    // The slenderness formula solved for b, giving about 252 mm. At 0.7 the two editions take
    // different branches, so mixing up their limits shows at once.
    const double b_07 = (0.7 / 0.932) * (0.7 / 0.932) * E * t * t / (d * f_y);
    // An assertion rather than an expectation: if the slenderness is not 0.7, the comparisons
    // below mean nothing and the test stops.
    ASSERT_NEAR(Lambda_P(b_07, d, E, t, f_y), 0.7, 1e-12);
    {
        EditionScope scope(EDITION_2025);
        EXPECT_NEAR(Compute_Rho_Web_Buckling(b_07, d, E, t, f_y, nullptr, 0), (0.7 - 0.22) / (0.7 * 0.7), 1e-9);
        // The same result against a plain number, 0.48 / 0.49 = 0.980, so that a slip shared by
        // the formula above and the helper would still show.
        EXPECT_NEAR(Compute_Rho_Web_Buckling(b_07, d, E, t, f_y, nullptr, 0), 0.980, 0.0005);
    }
    {
        EditionScope scope(EDITION_2010);
        // The limit matters here: the 2010 formula would give (0.7 - 0.2) / 0.49 = 1.02, a factor
        // above 1.
        EXPECT_EQ(Compute_Rho_Web_Buckling(b_07, d, E, t, f_y, nullptr, 0), 1.0);
    }
    /* A slender web: b_eff,c 300, d_w 300, S355, t_w 8 gives lambda_p 1.437. */
    const double lambda = Lambda_P(300.0, 300.0, E, 8.0, 355.0);
    {
        EditionScope scope(EDITION_2010);
        EXPECT_NEAR(Compute_Rho_Web_Buckling(300.0, 300.0, E, 8.0, 355.0, nullptr, 0),
                    (lambda - 0.2) / (lambda * lambda), 1e-9);
    }
    {
        EditionScope scope(EDITION_2025);
        // The editions differ only in the constant for this web: about 0.589 with 0.22 against
        // 0.599 with 0.2.
        EXPECT_NEAR(Compute_Rho_Web_Buckling(300.0, 300.0, E, 8.0, 355.0, nullptr, 0),
                    (lambda - 0.22) / (lambda * lambda), 1e-9);
    }
    /* A stocky web keeps rho = 1 in both editions. */
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope scope(edition);
        // Slenderness is about 0.26 here, far below either limit, so the result is the literal 1
        // and can be compared exactly.
        EXPECT_EQ(Compute_Rho_Web_Buckling(100.0, 100.0, E, 12.0, 235.0, nullptr, 0), 1.0);
    }
}

TEST(ComputeRho, Derivation)
{
    const double E = 210000.0, t = 10.0, f_y = 235.0, d = 200.0;
    const double b_07 = (0.7 / 0.932) * (0.7 / 0.932) * E * t * t / (d * f_y);
    // Shared start of the slenderness line, without its end: detail 2 continues with the value of
    // E, detail 1 breaks the line directly.
    const std::string lambda_line =
        " Plattenschlankheitsgrad \xC5╬\\p╬r = 0.932╬/.╬r[(b╬\\eff,c╬r╬/.╬rd╬\\w╬r╬/.╬rf╬\\y╬r) / "
        "(E╬/.╬rt╬\\w╬r╬/2╬r)]╬/1/2╬r = 0.700";
    {
        EditionScope scope(EDITION_2010);
        PrintCapture out;
        Compute_Rho_Web_Buckling(b_07, d, E, t, f_y, out.Stream(), 2);
        EXPECT_TRUE(Contains(out.Text(), lambda_line + ",  E = 210000 N/mm²\n"
                                         " Abminderungsbeiwert für Stegbeulen \xCB = 1  für \xC5╬\\p╬r \xF3 0.72\n"))
            << out.Text();
    }
    {
        /* 2025 with rho = 1: no rho line. */
        EditionScope scope(EDITION_2025);
        PrintCapture out;
        Compute_Rho_Web_Buckling(100.0, 100.0, E, 12.0, 235.0, out.Stream(), 1);
        EXPECT_FALSE(Contains(out.Text(), "Stegbeulen")) << out.Text();
    }
    {
        EditionScope scope(EDITION_2025);
        PrintCapture out;
        Compute_Rho_Web_Buckling(b_07, d, E, t, f_y, out.Stream(), 1);
        EXPECT_TRUE(Contains(out.Text(), lambda_line + "\n Abminderungsbeiwert für Stegbeulen \xCB = (\xC5╬\\p╬r-0.22) / "
                                                       "\xC5╬\\p╬r╬/2╬r = 0.980  für \xC5╬\\p╬r > 0.673\n"))
            << out.Text();
    }
}

TEST(ComputeWebPanelArea, ByEditionAndProfileKind)
{
    {
        EditionScope scope(EDITION_2010);
        // Under 2010 the area passed in comes back unchanged; the height, flange and web values
        // have no effect.
        EXPECT_EQ(Compute_Web_Panel_Area(2400.0, 1, 200.0, 15.0, 15.0, 9.0, nullptr, 2), 2400.0);
    }
    EditionScope scope(EDITION_2025);
    // With the second argument 1 the full height counts, 200 * 9 = 1800 mm², and the flange
    // thicknesses are not deducted.
    EXPECT_DOUBLE_EQ(Compute_Web_Panel_Area(2400.0, 1, 200.0, 15.0, 15.0, 9.0, nullptr, 2), 200.0 * 9.0);
    PrintCapture out;
    // With 0 both flanges come off: (200 - 15 - 12) * 9 = 1557 mm². The unequal thicknesses reveal
    // a helper that deducts one flange twice.
    EXPECT_DOUBLE_EQ(Compute_Web_Panel_Area(2400.0, 0, 200.0, 15.0, 12.0, 9.0, out.Stream(), 2),
                     (200.0 - 15.0 - 12.0) * 9.0);
    EXPECT_TRUE(Contains(out.Text(), " Querschnittsfläche des Stegfelds A╬\\wp╬r = (h-t╬\\fo╬r-t╬\\fu╬r)╬/.╬rt╬\\w╬r = 1557.0 mm²\n"))
        << out.Text();
}

TEST(WebPlateAreaIncrease, ByEditionContactAndStiffeners)
{
    const double A = 2400.0, b_s = 150.0, t_wc = 9.0, d_c = 140.0;
    {
        /* 2010: the plate counts with min(t_s, t_wc), also a second one only once. */
        EditionScope scope(EDITION_2010);
        // A 12 mm plate on a 9 mm web is capped at 9: 2400 + 150 * 9 = 3750 mm².
        EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 1, b_s, 12.0, d_c, t_wc, 0, nullptr, 0), A + b_s * 9.0);
        EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 2, b_s, 6.0, d_c, t_wc, 0, nullptr, 0), A + b_s * 6.0);
        /* No thickness of its own: the web's. */
        EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 1, b_s, 0.0, d_c, t_wc, 0, nullptr, 0), A + b_s * 9.0);
        EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 0, b_s, 6.0, d_c, t_wc, 0, nullptr, 0), A);
    }
    EditionScope scope(EDITION_2025);
    /* Contact (b_s < d_c): min(t_s, t_wc). */
    EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 1, 130.0, 6.0, d_c, t_wc, 0, nullptr, 0), A + 130.0 * 6.0);
    /* No contact: two plates with stiffeners count 2 t_s. */
    EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 2, b_s, 6.0, d_c, t_wc, 1, nullptr, 0), A + b_s * 2.0 * 6.0);
    // The last integer before the stream is the stiffener flag. Without contact and without
    // stiffeners even two plates add nothing.
    EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 2, b_s, 6.0, d_c, t_wc, 0, nullptr, 0), A);
    {
        PrintCapture out;
        // One plate with stiffeners but no contact is not enough: the area stays at 2400 mm², and
        // the text must say both that two plates are needed and that this one is left out.
        EXPECT_DOUBLE_EQ(Compute_Web_Plate_Area_Increase(A, 1, b_s, 6.0, d_c, t_wc, 1, out.Stream(), 2), A);
        const std::string text = out.Text();
        EXPECT_TRUE(Contains(text, std::string(" Stegblech an Flansche und Steifen geschweißt (kein Kontakt), 2 Stegbleche erforderlich ") +
                                       Warning_Mark_Markup() + "\n"))
            << text;
        EXPECT_TRUE(Contains(text, std::string(" Stegblech wird nicht berücksichtigt  ") + Warning_Mark_Markup() + "\n")) << text;
        EXPECT_TRUE(Contains(text, " Stegfläche A╬\\wp╬r = 24.00 cm²\n")) << text;
    }
    {
        /* The dropped plate is reported at every detail. */
        PrintCapture out;
        Compute_Web_Plate_Area_Increase(A, 1, b_s, 6.0, d_c, t_wc, 1, out.Stream(), 0);
        EXPECT_TRUE(Contains(out.Text(), "Stegblech wird nicht berücksichtigt")) << out.Text();
    }
    {
        PrintCapture out;
        Compute_Web_Plate_Area_Increase(A, 2, b_s, 6.0, d_c, t_wc, 1, out.Stream(), 2);
        const std::string text = out.Text();
        // The gain is traced step by step: 2 * 6 = 12 mm, times 150 mm = 1800 mm², printed as
        // 18.00 cm², and 24.00 + 18.00 = 42.00 cm².
        EXPECT_TRUE(Contains(text, " Verstärkung \xA3t╬\\s╬r = 2╬/.╬rt╬\\s╬r = 12.0 mm\n")) << text;
        EXPECT_TRUE(Contains(text, " Stegfläche ohne Verstärkung A╬\\wp╬r' = 24.00 cm²\n")) << text;
        // The literal is split after \xA3 because A is a hex digit and would otherwise be read as
        // part of the escape.
        EXPECT_TRUE(Contains(text, " Vergrößerung der Stegfläche um \xA3" "A╬\\wp╬r = b╬\\s╬r╬/.╬r\xA3t╬\\s╬r = 18.00 cm²,  b╬\\s╬r = 150.0 mm\n"))
            << text;
        EXPECT_TRUE(Contains(text, " Stegfläche mit Verstärkung A╬\\wp╬r = A╬\\wp╬r'+\xA3" "A╬\\wp╬r = 42.00 cm²\n")) << text;
    }
}

/* A plate of S235 with the values in use set directly. */
static SteelPlate Web_Plate(double b, double t, double f_y, double f_u)
{
    SteelPlate plate;
    // Initialising comes first so that it cannot overwrite the four values set below.
    Init_Steel_Plate(&plate);
    plate.b = b;
    plate.t = t;
    plate.material.f_y = f_y;
    plate.material.f_u = f_u;
    return plate;
}

TEST(CheckWebPlateDimensions, ThinnerPlateIsAConditionNotAnError)
{
    EditionScope scope(EDITION_2010);
    /* t_wc 9, plate 8 mm thick and 140 mm wide (40 eps t_s = 320, d_c 140, h_wc 180). */
    SteelPlate plate = Web_Plate(140.0, 8.0, 235.0, 360.0);
    // The check raises this global, so it is cleared before the call to prove that this call set
    // it, and again at the end so that later tests start from 0.
    EC3_NOTICE_PENDING = 0;
    PrintCapture out;
    // The return value counts only as failure: a missed condition leaves it at 0 and shows through
    // the flag and the text instead. The column material may be null.
    EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 0.0, 9.0, 140.0, 180.0, nullptr, out.Stream(), 0, 0), 0);
    EXPECT_EQ(EC3_NOTICE_PENDING, 1);
    /* Only the missed rule is written at detail 0. */
    EXPECT_TRUE(Contains(out.Text(), std::string(" Stegblechdicke t╬\\s╬r = 8.0 mm < Stegdicke t╬\\wc╬r = 9.0 mm ") +
                                         EC3_Condition_Markup() + "\n"))
        << out.Text();
    EXPECT_FALSE(Contains(out.Text(), "Stegblechbreite")) << out.Text();
    EC3_NOTICE_PENDING = 0;
}

TEST(CheckWebPlateDimensions, WiderThanTheWebFails)
{
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope scope(edition);
        SteelPlate plate = Web_Plate(190.0, 10.0, 235.0, 360.0);
        EC3_NOTICE_PENDING = 0;
        // Exceeding the web height is an error, returned as 1 whether or not there is a stream to
        // explain it.
        EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 4.0, 9.0, 190.0, 180.0, nullptr, nullptr, 0, 0), 1);
        PrintCapture out;
        EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 4.0, 9.0, 190.0, 180.0, nullptr, out.Stream(), 0, 0), 1);
        EXPECT_TRUE(Contains(out.Text(), std::string(" Stegblechbreite b╬\\s╬r = 190.0 mm  >  h╬\\wc╬r = 180.0 mm ") +
                                             Error_Mark_Markup() + "\n"))
            << out.Text();
        /* Within 0.05 mm it passes. */
        plate.b = 180.04;
        EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 4.0, 9.0, 190.0, 180.0, nullptr, nullptr, 0, 0), 0);
    }
    EC3_NOTICE_PENDING = 0;
}

TEST(CheckWebPlateDimensions, ConditionsOfEachEdition)
{
    SteelMaterial column;
    Init_Steel_Material(&column);
    column.f_y = 355.0;
    column.f_u = 490.0;
    // Based on the column's f_y, not the plate's. With the plate's 235 the factor would be 1 and
    // the limit 40 * 6 = 240 mm, so the 200 mm plate below would wrongly meet the rule.
    const double eps = std::sqrt(235.0 / 355.0);
    {
        /* 2010: b_s 200 > 40 eps t_s = 40 * 0.814 * 6 = 195.3; weaker plate. */
        EditionScope scope(EDITION_2010);
        SteelPlate plate = Web_Plate(200.0, 6.0, 235.0, 360.0);
        EC3_NOTICE_PENDING = 0;
        PrintCapture out;
        // Detail 1 is needed here because the last expectation of this block looks for a rule that
        // is met, which detail 0 leaves out.
        EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 4.0, 6.0, 200.0, 250.0, &column, out.Stream(), 1, 0), 0);
        // Two rules are missed, width and strength, yet the value is 1: it is a flag, not a count.
        EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        char line[200];
        snprintf(line, sizeof line, " Stegblechbreite b╬\\s╬r = 200.0 mm > 40╬/.╬r\xBE╬/.╬rt╬\\s╬r = %.2lf mm,  \xBE = %.2lf ",
                 40.0 * eps * 6.0, eps);
        EXPECT_TRUE(Contains(out.Text(), std::string(line) + EC3_Condition_Markup() + "\n")) << out.Text();
        EXPECT_TRUE(Contains(out.Text(), std::string(" Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil ") +
                                             EC3_Condition_Markup() + "\n"))
            << out.Text();
        /* d_c - 2 sqrt(2) a_s = 200 - 11.3 = 188.7: met. */
        EXPECT_TRUE(Contains(out.Text(), " Stegblechbreite b╬\\s╬r = 200.0 mm > d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 188.7 mm"))
            << out.Text();
    }
    {
        /* 2025: slenderness t_s >= h_wc / (40 eps) = 250 / 32.55 = 7.68 mm is missed by 6 mm. */
        EditionScope scope(EDITION_2025);
        SteelPlate plate = Web_Plate(200.0, 6.0, 355.0, 490.0);
        EC3_NOTICE_PENDING = 0;
        PrintCapture out;
        EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 4.0, 6.0, 200.0, 250.0, &column, out.Stream(), 0, 0), 0);
        EXPECT_EQ(EC3_NOTICE_PENDING, 1);
        char line[200];
        // The limit and the factor are formatted from eps with the two decimals the helper prints,
        // so the expected line follows the computed value.
        snprintf(line, sizeof line, " Stegblechdicke t╬\\s╬r = 6.0 mm  <  h╬\\wc╬r/(40╬/.╬r\xBE) = %.2lf mm,  h╬\\wc╬r = 250.0 mm,  \xBE = %.2lf ",
                 250.0 / (40.0 * eps), eps);
        EXPECT_TRUE(Contains(out.Text(), std::string(line) + EC3_Condition_Markup() + "\n")) << out.Text();
        /* Met rules stay silent at detail 0. */
        EXPECT_FALSE(Contains(out.Text(), "Stahlfestigkeit")) << out.Text();
        /* A thick enough plate meets every rule. */
        plate.t = 8.0;
        // The call before left the flag at 1; without this reset the final check for 0 would fail
        // although the 8 mm plate exceeds the required 7.68 mm.
        EC3_NOTICE_PENDING = 0;
        EXPECT_EQ(Check_Web_Plate_Dimensions(&plate, 4.0, 6.0, 200.0, 250.0, &column, nullptr, 0, 0), 0);
        EXPECT_EQ(EC3_NOTICE_PENDING, 0);
    }
    EC3_NOTICE_PENDING = 0;
}

}  // namespace
}  // namespace stahl_ec3_komponenten_colweb_helpers_test

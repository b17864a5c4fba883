/*
 * Checks the German text that the print list gets for a profile record, mostly line by line. A
 * test fills a record, prints it into a capture and compares the text left once the paragraph
 * records are dropped. Parametrised records start from Profile_Init with the default steel,
 * manager profiles from the library's default profiles. The three switches passed to the printer
 * choose long or short wording, add the section values and add the steel grade. The paragraph
 * indent is state outside the record, and printing must leave it as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "profiles/profile.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/print_capture.h"

namespace profiles_profile_print_test {
namespace {

namespace {

/* The running text of the print list without the paragraph records: every
   text line is led by one blank. */
std::string Text_Lines(const std::string& prl)
{
    std::istringstream in(prl);
    std::string line, text;
    // Only the one leading blank is cut, so any further indent stays visible to the comparison. A
    // kept line ends in a newline even if the stream's last line had none.
    while (std::getline(in, line))
        if (!line.empty() && line[0] == ' ')
            text += line.substr(1) + "\n";
    return text;
}

// The text list is ended before the capture is read. The record is const and need not be computed
// first: the printer derives the section values from the dimensions.
std::string Printed(const ProfileRecord& p, int long_form, int values, int flags)
{
    PrintCapture cap;
    Profile_Print(&p, cap.Stream(), long_form, values, flags);
    End_Print_List_Text(cap.Stream());
    return Text_Lines(cap.Text());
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

// Both flanges and both welds are equal here; tests change single fields to reach the wording for
// unequal ones.
ProfileRecord Welded_I()
{
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = 300; p.t_w = 8; p.b_fo = p.b_fu = 200; p.t_fo = p.t_fu = 12;
    p.rolled = 0; p.a_o = p.a_u = 4;
    return p;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// With a null stream there is no output to inspect, so that call only has to return. The null
// record is checked on the raw capture, where a stray paragraph record would fail too.
TEST(ProfilePrint, NullStreamOrRecordWritesNothing)
{
    ProfileRecord p = Welded_I();
    Profile_Print(&p, nullptr, 1, 1, 1);
    PrintCapture cap;
    Profile_Print(nullptr, cap.Stream(), 1, 1, 1);
    EXPECT_EQ(cap.Text(), "");
}

TEST(ProfilePrint, WeldedIWithEqualFlangesAndFilletWelds)
{
    ProfileRecord p = Welded_I();
    EXPECT_EQ(Printed(p, 1, 0, 0),
              "Profilparameter (I-Profil):\n"
              "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"
              "Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 12.0 mm\n"
              "Kehlnaht a = 4.0 mm\n"
              "geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n");
    /* the short form has no details row */
    EXPECT_EQ(Printed(p, 0, 0, 0),
              "Profilparameter (I-Profil):\n"
              "h = 300.0 mm, t╬\\w╬r = 8.0 mm, b╬\\f╬r = 200.0 mm, t╬\\f╬r = 12.0 mm\n"
              "Kehlnaht a = 4.0 mm\n");
}

TEST(ProfilePrint, WeldedIWithDifferentFlangesAndWelds)
{
    ProfileRecord p = Welded_I();
    // A weld kind of 1 means full penetration, so the lower weld's stored a_u = 4 is not printed.
    // With unequal flanges the welds also move onto the lower flange's row instead of a line of
    // their own.
    p.b_fu = 250; p.t_fu = 15; p.weld_kind_u = 1;
    EXPECT_EQ(Printed(p, 1, 0, 0),
              "Profilparameter (I-Profil):\n"
              "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"
              "Flanschbreite oben b╬\\fo╬r = 200.0 mm, Flanschdicke oben t╬\\fo╬r = 12.0 mm\n"
              "Flanschbreite unten b╬\\fu╬r = 250.0 mm, Flanschdicke unten t╬\\fu╬r = 15.0 mm, "
              "oben Kehlnaht a╬\\o╬r = 4.0 mm, unten durchgeschweißt\n"
              "geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 4.0 mm, unten durchgeschweißt\n");
}

TEST(ProfilePrint, RolledAngleWithToeRadii)
{
    ProfileRecord p = Parametric(PROFILE_ANGLE);
    p.h = 100; p.t_w = 10; p.b_fo = 100; p.t_fo = 10;
    p.rolled = 1; p.r_o = 8; p.r_2o = 4; p.r_2u = 4;
    EXPECT_EQ(Printed(p, 1, 0, 0),
              "Profilparameter (L-Profil):\n"
              "Schenkellängen l╬\\1╬r = 100.0 mm, l╬\\2╬r = 100.0 mm, Schenkeldicke t = 10.0 mm\n"
              "gewalztes Profil, Ausrundungsradien r = 8.0 mm, r╬\\2,1╬r = 4.0 mm, r╬\\2,2╬r = 4.0 mm\n");
    // Without toe radii the row changes to the singular "Ausrundungsradius" and lists r alone.
    p.r_2o = p.r_2u = 0;
    EXPECT_TRUE(Contains(Printed(p, 1, 0, 0), "gewalztes Profil, Ausrundungsradius r = 8.0 mm\n"));
}

// The flange row names both radii even when they are equal; the details row merges them into one
// r.
TEST(ProfilePrint, RolledDoubleTRadiiOnTheFlangeRow)
{
    ProfileRecord p = Parametric(PROFILE_H);
    p.h = 270; p.t_w = 8; p.b_fo = p.b_fu = 280; p.t_fo = p.t_fu = 13;
    p.rolled = 1; p.r_o = p.r_u = 24;
    EXPECT_EQ(Printed(p, 1, 0, 0),
              "Profilparameter (H-Profil):\n"
              "Gesamthöhe h = 270.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\n"
              "Flanschbreite b╬\\f╬r = 280.0 mm, Flanschdicke t╬\\f╬r = 13.0 mm, gewalzt mit "
              "r╬\\o╬r = 24.0 mm, r╬\\u╬r = 24.0 mm\n"
              "gewalztes Profil, Ausrundungsradius r = 24.0 mm\n");
}

TEST(ProfilePrint, TypeDefaultIsNotPossible)
{
    ProfileRecord p = Parametric(PROFILE_DEFAULT);
    // The mark comes from the library, so the test does not depend on how it is written.
    std::string expected = "Profilparameter (Default):\n╬HProfil nicht möglich ";
    expected += Error_Mark_Markup();
    expected += "\n";
    /* no values and no material follow */
    EXPECT_EQ(Printed(p, 1, 1, 1), expected);
}

TEST(ProfilePrint, SourceNonePrintsOnlyTheMaterial)
{
    ProfileRecord p = Parametric(PROFILE_FLAT);
    p.source = SOURCE_NONE;
    EXPECT_EQ(Printed(p, 1, 0, 0), "");
    std::string text = Printed(p, 1, 0, 1);
    // Searching backwards from position 0 can only match there, so this tests how the text begins.
    EXPECT_EQ(text.rfind("Stahlgüte S235", 0), 0u) << text;
}

TEST(ProfilePrint, ManagerProfileWithoutValuesTakesTheMaterialOnItsRow)
{
    ProfileRecord p;
    ASSERT_EQ(Profile_Default_HE280A(&p), 0);
    // Even in the long form, a manager profile without values is its name alone; the dimension
    // rows need the values switch.
    EXPECT_EQ(Printed(p, 1, 0, 0), "Profil  HE280A\n");
    std::string text = Printed(p, 1, 0, 1);
    EXPECT_EQ(text.rfind("Profil  HE280A, Stahlgüte S235", 0), 0u) << text;
    EXPECT_FALSE(Contains(text, "Gesamthöhe")) << text;
}

TEST(ProfilePrint, ManagerTubeWithValues)
{
    ProfileRecord p;
    ASSERT_EQ(Profile_Default_Tube88_9x5(&p), 0);
    p.hot_formed = 1;
    std::string text = Printed(p, 1, 1, 0);
    /* A = π t (d - t) = π 5 83.9 = 1317.9 mm², U = π d = 279.3 mm */
    char area[80];
    // The factors turn mm² into cm² and mm into cm: 1317.9 mm² prints as 13.18 and 279.3 mm as
    // 27.93.
    snprintf(area, sizeof area, "Querschnittsfläche A = %.2lf cm², Umfang U = %.2lf cm\n",
             M_PI * 5 * (88.9 - 5) * 0.01, M_PI * 88.9 * 0.1);
    EXPECT_EQ(text.rfind("Profil  R 88.9 x 5.0(w)\n"
                         "Durchmesser d = 88.9 mm, Wanddicke t = 5.0 mm, warmgefertigt\n"
                         "Schwerpunktabstand von oben z╬\\s╬r = 44.5 mm\n", 0), 0u) << text;
    EXPECT_TRUE(Contains(text, area)) << text;
    p.hot_formed = 0;
    EXPECT_TRUE(Contains(Printed(p, 1, 1, 0), "Wanddicke t = 5.0 mm, kaltgefertigt\n"));
}

TEST(ProfilePrint, ValuesOfAFlatInBothForms)
{
    ProfileRecord p = Parametric(PROFILE_FLAT);
    p.h = 100; p.t_w = 10;
    std::string text = Printed(p, 1, 1, 0);
    /* A = 100·10 = 10 cm²; I_y = 10·100³/12 = 83.33 cm⁴; I_z = 100·10³/12 = 0.83 cm⁴;
       W_pl,y = 10·100²/4 = 25 cm³, W_pl,z = 100·10²/4 = 2.5 cm³ */
    EXPECT_TRUE(Contains(text, "Höhe h = 100.0 mm, Dicke t = 10.0 mm\n")) << text;
    // The perimeter is 2 · (100 + 10) = 220 mm, printed as 22.00 cm.
    EXPECT_TRUE(Contains(text, "Querschnittsfläche A = 10.00 cm², Umfang U = 22.00 cm\n")) << text;
    EXPECT_TRUE(Contains(text, "Flächenträgheitsmomente I╬\\y╬r = 83.33 cm╬/4╬r, I╬\\z╬r = 0.83 cm╬/4╬r\n"))
        << text;
    /* the engine integrates the plastic moduli numerically: compare numbers */
    const std::string wpl = "plastische Widerstandsmomente W╬\\pl,y╬r = ";
    size_t at = text.find(wpl);
    ASSERT_NE(at, std::string::npos) << text;
    double w_y = 0, w_z = 0;
    // Two conversions are required, so the text between the numbers must match as well.
    ASSERT_EQ(sscanf(text.c_str() + at + wpl.size(), "%lf cm\xFA, W╬\\pl,z╬r = %lf cm\xFA", &w_y, &w_z), 2) << text;
    // The factor 0.001 turns mm³ into cm³: 25000 becomes 25 and, below, 2500 becomes 2.5. The
    // tolerance of 0.02 leaves room for the numerical integration.
    EXPECT_NEAR(w_y, 10 * 100.0 * 100.0 / 4 * 0.001, 0.02);
    EXPECT_NEAR(w_z, 100 * 10.0 * 10.0 / 4 * 0.001, 0.02);
    EXPECT_FALSE(Contains(text, "Steghöhe")) << text;

    // In the short form the values drop their German names and run on in one row, separated by
    // commas.
    text = Printed(p, 0, 1, 0);
    EXPECT_TRUE(Contains(text, "h = 100.0 mm, t = 10.0 mm\n"
                               "A = 10.00 cm², I╬\\y╬r = 83.33 cm╬/4╬r, I╬\\z╬r = 0.83 cm╬/4╬r")) << text;
}

TEST(ProfilePrint, ShortValuesBreakAfterFiveItems)
{
    /* rolled I: A, I_y, I_z, I_T, y_s on the first row; z_s starts the second */
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = 300; p.t_w = 7.1; p.b_fo = p.b_fu = 150; p.t_fo = p.t_fu = 10.7;
    p.rolled = 1; p.r_o = p.r_u = 15;
    std::string text = Printed(p, 0, 1, 0);
    size_t a = text.find("A = ");
    ASSERT_NE(a, std::string::npos) << text;
    size_t end = text.find('\n', a);
    std::string row = text.substr(a, end - a);
    EXPECT_TRUE(Contains(row, "I╬\\T╬r = ")) << row;
    // By symmetry y_s is half the flange width, 150 / 2, printed with a negative sign; z_s is half
    // the height, 300 / 2 = 150.
    EXPECT_TRUE(Contains(row, ", y╬\\s╬r = -75.0 mm")) << row;
    // Comparing through to the end of the text also proves that nothing follows the z_s row.
    EXPECT_EQ(text.compare(end, std::string::npos, "\nz╬\\s╬r = 150.0 mm\n"), 0) << text;
}

TEST(ProfilePrint, BoxWithDifferentOverhangs)
{
    ProfileRecord p = Parametric(PROFILE_BOX);
    // Only the overhangs differ, yet the equal flange thicknesses are still printed one by one as
    // upper and lower.
    p.h = 400; p.t_w = 10; p.b_fo = p.b_fu = 300; p.t_fo = 20; p.t_fu = 20; p.b_uo = 30; p.b_uu = 40;
    EXPECT_TRUE(Contains(Printed(p, 1, 0, 0),
                         "Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm, Flanschbreite b╬\\f╬r = 300.0 mm\n"
                         "Flanschdicken t╬\\fo╬r = 20.0 mm, t╬\\fu╬r = 20.0 mm, "
                         "Überstande b╬\\üo╬r = 30.0 mm, b╬\\üu╬r = 40.0 mm\n"));
}

TEST(ProfilePrint, MaterialFollowsTheBodyAndIndentIsRestored)
{
    ProfileRecord p = Welded_I();
    std::string text = Printed(p, 1, 0, 1);
    // After a parametrised body the steel grade starts a row of its own, unlike the manager
    // profile without values, where it follows the name.
    EXPECT_TRUE(Contains(text, "Kehlnahtdicke a = 4.0 mm\nStahlgüte S235")) << text;

    PrintCapture cap;
    // An indent other than zero is set first, so a printer that merely reset it to zero would
    // fail.
    Set_Paragraph_Indent(0.6);
    Profile_Print(&p, cap.Stream(), 1, 1, 1);
    EXPECT_DOUBLE_EQ(Get_Paragraph_Indent(), 0.6);
}

}  // namespace
}  // namespace profiles_profile_print_test

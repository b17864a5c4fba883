/*
 * Pins down how single plates, stiffeners, flange outstands and profile names are sorted into
 * classes, by exact class numbers, utilisation ratios and printed German text. The fixture
 * supplies S235 steel and a short route into Classify_Compression_Part; table-driven tests switch
 * the edition row by row and compare with limits worked out by hand. The edition is global state,
 * so it is put back after each fixture test. The name lookup is tested twice: once by letters
 * alone in this process, and once against the database in a child process, because the choice
 * between the two is made once per run.
 */
#include "base/edition.h"
#include "profiles/profile_class.h"
#include "stahl_ec3/verdict.h"
#include "fasteners/capture.h"
#include "platform/testhooks.h"
#include "profiles/profile_db.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <filesystem>

namespace profiles_profile_class_test {
namespace {

class ProfileClassTest : public ::testing::Test {
protected:
    SteelMaterial s235;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Set_Default_Steel_Material(&s235);     /* f_y 235, E 210000: ε = 1 */
    }
    // Table tests can leave the global edition at 2025; without this reset later tests in the same
    // process would compute with the wrong limits.
    void TearDown() override { Set_Edition(EDITION_2010); }

    // Shortens the call for an unwelded S235 part without a label. A sigma of 0 leaves the class-3
    // limit unraised, and a null U or stream means that output is not wanted.
    int Classify(int part, double c_t, double alpha, int utilisation_class = 0, double* U = nullptr,
                 double sigma = 0, PrintStream* s = nullptr, int detail = 0)
    {
        return Classify_Compression_Part(&s235, part, 1, c_t, alpha, sigma, 1.0, utilisation_class, U, s, detail, nullptr);
    }
};

struct ClassCase {
    int edition, part;
    double c_t, alpha;
    // The class from 1 to 4, or 0 where the part is not classified.
    int expected;
};

// Many rows sit on or just beside a limit, so a changed constant or comparison shows. The same c/t
// of 38 is class 2 in 2010, where the limit 38 itself still counts, but class 3 in 2025, where
// class 2 ends at 34.
TEST_F(ProfileClassTest, ClassesOfTheSteelLimits)
{
    const double U = UNIFORM_COMPRESSION;
    const ClassCase CASES[] = {
        /* internal, compression: 33/38/42 (2010), 28/34/38 (2025) */
        { EDITION_2010, PART_INTERNAL, 38, U, 2 },
        { EDITION_2025, PART_INTERNAL, 38, U, 3 },
        { EDITION_2010, PART_INTERNAL, 248.6 / 7.1, U, 2 },        /* IPE 300 web, c/t 35.01 */
        { EDITION_2025, PART_INTERNAL, 248.6 / 7.1, U, 3 },
        { EDITION_2010, PART_OUTSTAND, 56.45 / 10.7, U, 1 },       /* IPE 300 flange, c/t 5.28 */
        { EDITION_2010, PART_INTERNAL, 42.5, 0.995, 4 },           /* α above 0.99 is compression */
        /* pure bending: class-3 limit 124 (2010), 121 (2025) */
        { EDITION_2010, PART_INTERNAL, 122.5, 0.5, 3 },
        { EDITION_2025, PART_INTERNAL, 122.5, 0.5, 4 },
        /* α = 0.7: class-1 limit 396/(13·0.7 - 1) = 48.89 (2010), 126/(5.5·0.7 - 1) = 44.21 (2025) */
        { EDITION_2010, PART_INTERNAL, 46.5, 0.7, 1 },
        { EDITION_2025, PART_INTERNAL, 46.5, 0.7, 2 },
        /* outstand in compression 9/10/14 */
        { EDITION_2010, PART_OUTSTAND, 15, U, 4 },
        { EDITION_2010, PART_OUTSTAND, 13.9, U, 3 },
        /* circular hollow section, d/t against 50/70/90 ε² */
        { EDITION_2010, PART_CIRCULAR_HOLLOW, 89, U, 3 },
        { EDITION_2025, PART_CIRCULAR_HOLLOW, 100, 0.5, 3 },       /* bending: 140 in 2025 */
        { EDITION_2010, PART_CIRCULAR_HOLLOW, 100, 0.5, 4 },
        /* angle conditions know class 3 or 4 only */
        { EDITION_2010, PART_ANGLE_CONDITION_1, 2, U, 3 },
        { EDITION_2010, PART_ANGLE_CONDITION_1, 15.5, U, 4 },
        { EDITION_2010, PART_ANGLE_CONDITION_2, 11.5, U, 3 },
        { EDITION_2010, PART_ANGLE_CONDITION_2, 0, U, 0 },
        /* not classified: α below 0.01, negative α of an internal part */
        { EDITION_2010, PART_INTERNAL, 30, 0.005, 0 },
        { EDITION_2010, PART_INTERNAL, 30, -0.5, 0 },
    };
    for (const ClassCase& c : CASES) {
        // Must come before the call, since the limits are chosen by the global edition and
        // neighbouring rows differ in it.
        Set_Edition(c.edition);
        EXPECT_EQ(Classify(c.part, c.c_t, c.alpha), c.expected)
            << "edition " << c.edition << " part " << c.part << " c/t " << c.c_t << " alpha " << c.alpha;
    }
}

struct UtilisationCase {
    int edition, part;
    double alpha;
    // Selects the class whose limit divides c/t; it is not the class the part is expected to
    // reach.
    int utilisation_class;
    double limit;
};

TEST_F(ProfileClassTest, UtilisationAgainstTheChosenLimit)
{
    // Lies below every limit in the table, so each ratio stays under 1. The first row gives 10 /
    // 48.89 = 0.205.
    const double c_t = 10;
    const UtilisationCase CASES[] = {
        { EDITION_2010, PART_INTERNAL, 0.7, 1, 396 / (13 * 0.7 - 1) },
        { EDITION_2025, PART_INTERNAL, 0.7, 2, 188 / (6.53 * 0.7 - 1) },
        /* α = 0.2: ψ = max(1 - 5, -3) = -3, class-3 limit 62·(1 - ψ)·√(-ψ) (2010), 60.5·(1 - ψ) (2025) */
        { EDITION_2010, PART_INTERNAL, 0.2, 3, 62 * 4 * sqrt(3.0) },
        { EDITION_2025, PART_INTERNAL, 0.2, 3, 60.5 * 4 },
        { EDITION_2010, PART_INTERNAL, 0.8, 3, 126 / ((1 - 1 / 0.8) + 2) },
        { EDITION_2010, PART_INTERNAL, 0.4, 2, 41.5 / 0.4 },
        /* outstand, tip in compression, α 0.5 (ψ = -1): 21·√(0.57 + 0.21 + 0.07) */
        { EDITION_2010, PART_OUTSTAND, 0.5, 3, 21 * sqrt(0.85) },
        /* outstand, tip in tension (α = -0.6): 9/(α·√α) */
        { EDITION_2010, PART_OUTSTAND, -0.6, 1, 9 / (0.6 * sqrt(0.6)) },
        /* kσ of an outstand with its tip in tension, ψ = 1 - 1/0.6 */
        { EDITION_2010, PART_OUTSTAND, -0.6, 3,
          21 * sqrt(1.7 - 5 * (1 - 1 / 0.6) + 17.1 * (1 - 1 / 0.6) * (1 - 1 / 0.6)) },
        { EDITION_2025, PART_CIRCULAR_HOLLOW, 0.8, 3, 2520 / (5 * (1 - 1 / 0.8) + 23) },
    };
    for (const UtilisationCase& c : CASES) {
        Set_Edition(c.edition);
        // Starts at a value no ratio can take, so a call that leaves U unwritten fails the
        // comparison.
        double U = -1;
        Classify(c.part, c_t, c.alpha, c.utilisation_class, &U);
        EXPECT_NEAR(U, c_t / c.limit, 1e-12) << "alpha " << c.alpha << " class " << c.utilisation_class;
    }
}

TEST_F(ProfileClassTest, PrintedDerivation)
{
    /* 38 is not above L2 = 38: class 2 with the sign ≤ */
    CaptureStream cap;
    // Called directly because the fixture's helper passes no label. The label adds a line of its
    // own and indents the result below it; without one, as in the next case, the text starts at
    // the class.
    EXPECT_EQ(Classify_Compression_Part(&s235, PART_INTERNAL, 1, 38, UNIFORM_COMPRESSION, 0, 1.0, 0, nullptr,
                                        cap.Stream(), 2, "Steg"), 2);
    EXPECT_EQ(cap.Text(), "Steg\n  Q-Klasse 2 für \xBA = 1.000,  c/t = 38.00 (beidseitig gestützt) \xF3 38.00\xCE/.\xCEr\xBE = 38.00");

    /* α 0.995: compression, α printed, ψ not */
    CaptureStream cap2;
    Classify(PART_INTERNAL, 30, 0.995, 0, nullptr, 0, cap2.Stream(), 2);
    EXPECT_EQ(cap2.Text(), "Q-Klasse 1 für \xBA = 0.995,  c/t = 30.00 (beidseitig gestützt) < 33.00\xCE/.\xCEr\xBE = 33.00");

    /* utilisation class 2 with r = 38.019: U becomes 1 and max c/t shows r */
    CaptureStream cap3;
    double U = 0;
    Classify(PART_INTERNAL, 38.019, UNIFORM_COMPRESSION, 2, &U, 0, cap3.Stream(), 2);
    // 38.019 / 38 would be 1.0005, so the exact comparison proves that U itself is set to 1 and
    // not merely rounded in print.
    EXPECT_EQ(U, 1.0);
    EXPECT_TRUE(cap3.Contains("\n  Ausnutzung U\xCE\\" "c/t\xCEr = (c/t) / (max c/t) = 1.000,  max c/t = 38.02\xCE/.\xCEr\xBE = 38.02"))
        << cap3.Text();

    /* detail 1: the short line */
    CaptureStream cap4;
    Classify_Compression_Part(&s235, PART_OUTSTAND, 1, 5, 0.5, 0, 1.0, 1, nullptr, cap4.Stream(), 1, "Flansch");
    EXPECT_EQ(cap4.Text(), "Flansch: Q-Klasse 1,  Ausnutzung U\xCE\\" "c/t\xCEr = 0.278");    /* 5 / (9/0.5) */

    /* combined stresses name ψ in the text */
    CaptureStream cap5;
    // α = 0.8 gives ψ = 1 - 1/0.8 = -0.25, which is neither pure compression nor pure bending.
    Classify(PART_INTERNAL, 30, 0.8, 0, nullptr, 0, cap5.Stream(), 2);
    EXPECT_TRUE(cap5.Contains("(beidseitig gestützt, Druck+Biegung (\xD2 = -0.25))")) << cap5.Text();
}

TEST_F(ProfileClassTest, LowStressRaisesTheClass3Limit)
{
    /* σ_com,Ed·γM0 = 0.5·f_y: F = √2, the limit 42 becomes 59.40 */
    double U = 0;
    // Without the raise 50 > 42 would be class 4; against 42·√2 = 59.40 it is class 3 with U =
    // 0.842.
    EXPECT_EQ(Classify(PART_INTERNAL, 50, UNIFORM_COMPRESSION, 3, &U, 0.5 * 235), 3);
    EXPECT_NEAR(U, 50 / (42 * sqrt(2.0)), 1e-12);
    CaptureStream cap;
    Classify(PART_INTERNAL, 50, UNIFORM_COMPRESSION, 3, &U, 0.5 * 235, cap.Stream(), 2);
    EXPECT_TRUE(cap.Contains("\n  \xCC\xCE\\" "com,Ed\xCEr = 117.50 N/mm²:  max c/t = 1.41\xCE/.\xCEr" "42.00\xCE/.\xCEr\xBE = 59.40\xCE/.\xCEr\xBE = 59.40"
                             "\n  Ausnutzung U\xCE\\" "c/t\xCEr = (c/t) / (max c/t) = 0.842"))
        << cap.Text();
    // The stress line has already derived the raised limit, so the utilisation line must not
    // repeat it.
    EXPECT_FALSE(cap.Contains("max c/t = 59.40\xCE/.\xCEr\xBE = 59.40,"));

    /* circular hollow sections take the ratio without the root */
    EXPECT_EQ(Classify(PART_CIRCULAR_HOLLOW, 150, UNIFORM_COMPRESSION, 3, &U, 0.5 * 235), 3);
    // The factor is 235/117.5 = 2, so the limit 90 becomes 180 and U = 150/180 = 0.833. With the
    // root it would be only 127 and the tube would fall into class 4.
    EXPECT_NEAR(U, 150 / (90 * 2.0), 1e-12);
}

TEST_F(ProfileClassTest, AluminiumLimits)
{
    /* buckling class B, welded outstand: 3, 3.5, 4 over ε = √(250/f_o) */
    SteelMaterial al;
    Init_Steel_Material(&al);
    al.kind = MATERIAL_KIND_ALUMINIUM;
    al.buckling_class = 1;
    al.f_y = 160;
    // Comes to 1.25, so the class-3 limit 4 becomes 5.0. The rows scale their ratios by the same
    // value and thus stay just inside or outside each limit.
    const double eps = sqrt(250.0 / 160);
    struct AlCase { double c_t; int expected; };
    const AlCase CASES[] = { { 2.9 * eps, 1 }, { 3.4 * eps, 2 }, { 3.9 * eps, 3 }, { 4.1 * eps, 4 } };
    for (const AlCase& c : CASES)
        EXPECT_EQ(Classify_Compression_Part(&al, PART_OUTSTAND, 0, c.c_t, UNIFORM_COMPRESSION, 0, 1.0, 0, nullptr,
                                            nullptr, 0, nullptr), c.expected) << c.c_t;
    /* no raise of the limit, whatever the stress */
    EXPECT_EQ(Classify_Compression_Part(&al, PART_OUTSTAND, 0, 4.1 * eps, UNIFORM_COMPRESSION, 10, 1.0, 0, nullptr,
                                        nullptr, 0, nullptr), 4);
    /* internal part in bending: η = 0.4 multiplies the ratio (class A unwelded: 11, 16, 22) */
    al.buckling_class = 0;
    double U = 0;
    // The ratio 50·1.25 = 62.5 is reduced to 0.4·62.5 = 25 and set against 22·1.25 = 27.5, giving
    // U = 0.909. ε cancels out of the expected value. The same part is class 3 in the print below,
    // as 25 also exceeds 16·1.25 = 20.
    Classify_Compression_Part(&al, PART_INTERNAL, 1, 50 * eps, 0.5, 0, 1.0, 3, &U, nullptr, 0, nullptr);
    EXPECT_NEAR(U, 0.4 * 50 / 22, 1e-12);
    CaptureStream cap;
    Classify_Compression_Part(&al, PART_INTERNAL, 1, 50 * eps, 0.5, 0, 1.0, 0, nullptr, cap.Stream(), 2, "Steg");
    EXPECT_TRUE(cap.Contains("Steg (ungeschweißt)\n  Q-Klasse 3 für 0.40\xCE/.\xCEr" "c/t = ")) << cap.Text();
}

TEST_F(ProfileClassTest, PlatesAndStiffeners)
{
    CaptureStream cap;
    // A thickness of 0 has no c/t: the result is class 0 and nothing is printed. With thickness 10
    // and no force, c/t = 10 still meets the class-2 limit exactly.
    EXPECT_EQ(Classify_Plate(PART_OUTSTAND, 100, 0, &s235, 1000, 1.0, cap.Stream(), 2), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(Classify_Plate(PART_OUTSTAND, 100, 10, &s235, 0, 1.0, nullptr, 0), 2);

    /* c = 0: heading, class 0, the limit 3 and the condition mark */
    CaptureStream cap2;
    EXPECT_EQ(Classify_Stiffeners(0, 10, &s235, 1000, 1.0, cap2.Stream(), 2), 0);
    EXPECT_EQ(cap2.Text(), std::string("Voraussetzung: Steifen nicht beulgefährdet:\n,  Q-Klasse 0 \xF3 3  ")
                               + Condition_Ok_Markup() + "\n");

    /* c/t = 15 without a compression stress: class 4 against 14 */
    CaptureStream cap3;
    // The return value is a verdict, not the class: 0 when class 3 is kept, 1 when it is exceeded.
    // The fourth argument is a force, divided by c·t to get the stress that may raise the limit:
    // 176250 N over 150·10 mm² gives 117.5 N/mm².
    EXPECT_EQ(Classify_Stiffeners(150, 10, &s235, 0, 1.0, cap3.Stream(), 1), 1);
    EXPECT_EQ(cap3.Text(), std::string("Voraussetzung: Steifen nicht beulgefährdet:  Q-Klasse 4,  Q-Klasse 4 ")
                               + Red_Markup() + "\xCEH>\xCEr" + Colour_End_Markup() + " 3  " + Not_Ok_Markup() + "\n");
    /* σ_com,Ed·γM0 = 0.5·f_y: the limit 14·√2 = 19.80 holds */
    EXPECT_EQ(Classify_Stiffeners(150, 10, &s235, 0.5 * 235 * 150 * 10, 1.0, nullptr, 0), 0);
    CaptureStream cap4;
    // Detail 0 drops the precondition heading and leaves one short line, but the verdict is the
    // same.
    EXPECT_EQ(Classify_Stiffeners(150, 10, &s235, 0, 1.0, cap4.Stream(), 0), 1);
    EXPECT_EQ(cap4.Text(), std::string("Q-Klasse der Steifen 4 ") + Red_Markup() + "\xCEH>\xCEr" + Colour_End_Markup()
                               + " 3  " + Not_Ok_Markup() + "\n");
}

TEST_F(ProfileClassTest, FlangeOutstands)
{
    ProfileRecord p;
    // Starts from all zeros so that only the fields set below can influence the outstand.
    memset(&p, 0, sizeof p);
    p.source = SOURCE_PARAMETRIC;
    p.type = PROFILE_I;
    p.b_fo = 200;
    p.b_fu = 150;
    p.t_w = 10;
    // The narrower flange decides: 70 from the 150 wide bottom flange, not 95 from the top one.
    EXPECT_NEAR(Get_Flange_Outstand(&p), (150 - 10) / 2.0, 1e-12);
    p.t_w = 250;
    // A web wider than the flange would give (150 - 250)/2 = -50; the result is held at 0.
    EXPECT_EQ(Get_Flange_Outstand(&p), 0);

    /* rolled I, b 30, t_w 8, r 4: 8 + 2·4 + 2·8 = 32 > 30 */
    p.b_fo = p.b_fu = 30;
    p.t_w = 8;
    p.rolled = 1;
    p.r_o = p.r_u = 4;
    EXPECT_EQ(Has_Short_Flange_Outstand(&p), 1);
    p.b_fo = p.b_fu = 33;
    // 33 is above the required 32, so the outstand no longer counts as short.
    EXPECT_EQ(Has_Short_Flange_Outstand(&p), 0);
    /* welded with fillet welds a 2: 8 + 2·√2·2 + 16 = 29.66 */
    p.rolled = 0;
    p.a_o = p.a_u = 2;
    p.b_fo = p.b_fu = 29.5;
    EXPECT_EQ(Has_Short_Flange_Outstand(&p), 1);
    p.type = PROFILE_C;
    EXPECT_EQ(Has_Short_Flange_Outstand(&p), 0);
}

TEST(ProfileTableType, ByTheFirstLetters)
{
    // The two numberings are independent, so one cannot be derived from the other by an offset:
    // type 2 goes with class 3, type 3 with class 2 and type 4 with class 1. An unknown name gives
    // type 0 but class -1.
    struct NameCase { const char* name; int type, cls; };
    const NameCase CASES[] = {
        { "HE280A", 1, 0 }, { "IPE200", 1, 0 }, { "\xAB IPE200", 2, 3 }, { "T 100", 2, 3 },
        { "UPN 200", 3, 2 }, { "L 120 X 10", 5, 4 }, { "RR 100x5", 4, 1 }, { "qr 80", 4, 1 },
        { "R 88.9 x 5.0(w)", 7, 6 }, { "QX", 0, -1 }, { "M 100", 4, 1 }, { "Flach", 11, 10 },
        { "Z 100", 6, 5 }, { "?", 0, -1 }, { "", 0, -1 },
    };
    for (const NameCase& c : CASES) {
        EXPECT_EQ(Get_Profile_Table_Type(c.name), c.type) << c.name;
        EXPECT_EQ(Get_Profile_Class(c.name), c.cls) << c.name;
    }
    EXPECT_EQ(Get_Profile_Table_Type(nullptr), 0);
}

/* With the new profile manager the database's type letter decides; the
   availability is decided once per run, so this runs in a process of its own. */
static int Types_From_The_Database()
{
    // mkdtemp replaces the X characters in place, so the string must be a writable buffer and
    // holds the real directory name afterwards.
    std::string exec = std::string(getenv("TEMP") ? getenv("TEMP") : "/tmp") + "/class_exec_XXXXXX";
    if (!mkdtemp(&exec[0]))
        return 1;
    const std::string manager = exec + "/Shapesel";
    FILE* f = fopen(manager.c_str(), "w");
    if (!f)
        return 2;
    fputs("#!/bin/sh\n", f);
    fclose(f);
    // fopen creates the script without execute permission, so it has to be added here.
    chmod(manager.c_str(), 0755);
    // Both variables must be set before the first availability query, whose answer then holds for
    // the rest of the run.
    kwvtest::Set_Env("EXEC", exec.c_str());
    kwvtest::Set_Env("DATA", (std::string(STAHL_SOURCE_DIR) + "/data").c_str());
    if (Profile_Manager_Available(nullptr) != 1)
        return 3;
    // Proves that the database can be read. The letters alone give the same types for names such
    // as HE280A, so the loop below could otherwise pass without it.
    if (!Find_Db_Profile("HE280A"))
        return 4;
    struct { const char* name; int type; } CASES[] = {
        { "HE280A", 1 }, { "  L120X10  ", 5 }, { "\xAB IPE200", 2 }, { "R 88.9 x 5.0(w)", 7 }, { "QR 100", 4 },
    };
    // The types in the table are all different, so 10 + type names the failing row in the exit
    // code and cannot collide with the setup codes 1 to 4.
    for (const auto& c : CASES)
        if (Get_Profile_Table_Type(c.name) != c.type)
            return 10 + c.type;
    std::filesystem::remove_all(exec);
    return 0;
}

TEST(ProfileTableType, FromTheDatabaseWithTheNewManager)
{
    // This style starts the test program afresh for the child. A plain fork would inherit an
    // availability already decided by an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(Types_From_The_Database()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace profiles_profile_class_test

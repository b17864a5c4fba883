/* Thread engagement of bolts in tapped plates, both editions, against the
   L_t/d table (2025) and min l_e = d · 600/f_u · (0.3 + 0.4 f_ub/500) (2010). */
#include "capture.h"
#include "fastconn_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace fasteners_fastconn_thread_test {
namespace {

// Runs the rows of one table through Check_Thread_Engagement and compares the return value, then
// compares the printed lines for some of the rows. Prepare copies a row into a fresh connection,
// Set_Edition picks the rule, and 2010 is put back afterwards because the edition outlives the
// test. The constants here are the steel grade indexes that go into equivalent_grade.
enum { S235 = 0, S275 = 1, S450 = 3, S460_N = 7 };

// One check and its outcome: expected is 0 when the engagement suffices or the fastener kind is
// not checked, and 1 when it is too short or a size, strength or steel is not admitted. Lengths
// are in mm, strengths in N/mm².
struct ThreadCase {
    const char* what;
    int edition;
    int kind;
    int grade;
    int user_strengths;
    double f_ub;        /* user strengths only */
    double d;
    double le;
    int plate_grade;
    // Kept apart from plate_grade, so a 2010 row can name S235 and still carry f_u 900: there the
    // strength decides.
    double plate_f_y, plate_f_u;
    int expected;
};

// The row order matters: the text test picks rows by index (0, 1, 9, 12, 14, 15, 17 and 19), so a
// new row belongs at the end. Several limits come as a pair around the minimum: for 8.8 in S235,
// 26.795 passes because it lies only 0.005 below 26.8, and 26.7 fails.
static const ThreadCase THREAD_CASES[] = {
    /* 2025, min l_e = L_t/d · d */
    { "8.8 S235, 1.34 * 20 = 26.8, within 0.01", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 26.795, S235, 235, 360, 0 },
    { "8.8 S235, 26.7 short", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 26.7, S235, 235, 360, 1 },
    { "10.9 high strength, 1.19 * 20 = 23.8", EDITION_2025, FASTENER_BOLT, GRADE_10_9, 0, 0, 20, 23.8, S460_N, 460, 540, 0 },
    { "10.9 high strength, 23.7 short", EDITION_2025, FASTENER_BOLT, GRADE_10_9, 0, 0, 20, 23.7, S460_N, 460, 540, 1 },
    { "8.8 S275, 1.23 * 20 = 24.6", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 24.6, S275, 275, 430, 0 },
    { "4.6 S235, 1.0 * 12", EDITION_2025, FASTENER_BOLT, GRADE_4_6, 0, 0, 12, 12.0, S235, 235, 360, 0 },
    { "user 450 S235, 1.02 * 20 = 20.4", EDITION_2025, FASTENER_BOLT, GRADE_4_6, 1, 450, 20, 20.4, S235, 235, 360, 0 },
    { "user 450 S235, 20.3 short", EDITION_2025, FASTENER_BOLT, GRADE_4_6, 1, 450, 20, 20.3, S235, 235, 360, 1 },
    { "user 1100 not admitted", EDITION_2025, FASTENER_BOLT, GRADE_4_6, 1, 1100, 20, 50, S235, 235, 360, 1 },
    { "6.8 not admitted", EDITION_2025, FASTENER_BOLT, GRADE_6_8, 0, 0, 20, 50, S235, 235, 360, 1 },
    { "4.8 not admitted", EDITION_2025, FASTENER_BOLT, GRADE_4_8, 0, 0, 20, 50, S235, 235, 360, 1 },
    { "stainless not admitted", EDITION_2025, FASTENER_BOLT, GRADE_A70, 0, 0, 20, 50, S235, 235, 360, 1 },
    { "M10 not admitted", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 10, 50, S235, 235, 360, 1 },
    { "M39 not admitted", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 39, 80, S235, 235, 360, 1 },
    { "S450 not admitted", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 50, S450, 440, 550, 1 },
    { "no engagement", EDITION_2025, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 0, S235, 235, 360, 1 },
    { "pin not checked", EDITION_2025, FASTENER_PIN, GRADE_8_8, 0, 0, 10, 0, S450, 440, 550, 0 },
    /* 2010: 20 · 600/360 · (0.3 + 0.0008 · 800) = 31.33 */
    { "2010 8.8 f_u 360", EDITION_2010, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 31.4, S235, 235, 360, 0 },
    { "2010 8.8 f_u 360 short", EDITION_2010, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 31.3, S235, 235, 360, 1 },
    { "2010 plate stronger than bolt", EDITION_2010, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 100, S235, 800, 900, 1 },
    { "2010 plate without f_u", EDITION_2010, FASTENER_BOLT, GRADE_8_8, 0, 0, 20, 100, S235, 0, 0, 1 },
    { "2010 pin not checked", EDITION_2010, FASTENER_PIN, GRADE_8_8, 0, 0, 20, 0, S235, 800, 900, 0 },
};

static void Prepare(ConnectionFixture& fx, const ThreadCase& c)
{
    FastenerRecord* f = &fx.c.fastener;
    // Has to come first: it sets the strengths of the grade and would overwrite an f_ub given by
    // the row.
    Set_M20(f, c.grade);
    f->kind = c.kind;
    f->threaded_hole = 1;
    f->user_strengths = c.user_strengths;
    // Rows without their own strengths carry f_ub 0 in the table; copying it would wipe out the
    // strength of the grade.
    if (c.user_strengths)
        f->f_ub = c.f_ub;
    f->d = c.d;
    f->thread_length = c.le;
    fx.c.plate2.material.equivalent_grade = c.plate_grade;
    fx.c.plate2.material.f_y = c.plate_f_y;
    fx.c.plate2.material.f_u = c.plate_f_u;
}

TEST(ThreadEngagement, Cases)
{
    for (const ThreadCase& c : THREAD_CASES) {
        ConnectionFixture fx;
        Prepare(fx, c);
        Set_Edition(c.edition);
        EXPECT_EQ(Check_Thread_Engagement(&fx.c.plate2, &fx.c, nullptr, 0), c.expected) << c.what;
        CaptureStream cap;   /* the same result with text */
        EXPECT_EQ(Check_Thread_Engagement(&fx.c.plate2, &fx.c, cap.Stream(), 2), c.expected) << c.what;
    }
    Set_Edition(EDITION_2010);
}

static std::string Thread_Text(const ThreadCase& c, int detail)
{
    ConnectionFixture fx;
    Prepare(fx, c);
    Set_Edition(c.edition);
    CaptureStream cap;
    Check_Thread_Engagement(&fx.c.plate2, &fx.c, cap.Stream(), detail);
    Set_Edition(EDITION_2010);
    return cap.Text();
}

TEST(ThreadEngagement, Texts)
{
    const std::string m = MULTIPLY_SIGN;
    /* within 0.01 mm the minimum is taken equal to l_e */
    std::string text = Thread_Text(THREAD_CASES[0], 2);
    // Position 0 means that the text starts with this formula. The literal is split after \xA3
    // because the letter e is a hex digit and would be drawn into the escape.
    EXPECT_EQ(text.find("min \xA3" "e = d" + m + "L╬\\t╬r/d = "), 0u) << text;
    EXPECT_NE(text.find(" mm  \xF3  \xA3" "e = 26.8 mm  " + std::string(Condition_Ok_Markup()) +
                        "╬r, d = 20.0 mm, L╬\\t╬r/d = 1.34\n"),
              std::string::npos)
        << text;

    EXPECT_EQ(Thread_Text(THREAD_CASES[1], 0),
              "min \xA3" "e = 26.80 mm  >  \xA3" "e = 26.7 mm  " + std::string(Not_Ok_Markup()) + "\n");
    /* no engagement: the minimum alone */
    EXPECT_EQ(Thread_Text(THREAD_CASES[15], 0), "min \xA3" "e = 26.80 mm\n");
    EXPECT_EQ(Thread_Text(THREAD_CASES[12], 2),
              "Schraubegröße nicht zugelassen 10.0 mm < 12 mm " + std::string(Error_Mark_Markup()) + "\n");
    EXPECT_EQ(Thread_Text(THREAD_CASES[9], 2),
              "SSchraubenfestigkeit nicht zugelassen " + std::string(Error_Mark_Markup()) + "\n");
    /* a steel outside the table: the error line and no minimum */
    EXPECT_EQ(Thread_Text(THREAD_CASES[14], 1), "Stahlsorte nicht zugelassen " + std::string(Error_Mark_Markup()) + "\n");

    // 20·600/360·(0.3 + 0.4·800/500) = 33.33·0.94 = 31.33, so 31.4 is enough. The sign follows the
    // outcome: < here, > for the row that is too short.
    EXPECT_EQ(Thread_Text(THREAD_CASES[17], 1), "min \xA3" "e = d" + m + "600/f╬\\u╬r" + m + "(0.3+0.4" + m +
                                            "f╬\\ub╬r/500) = 31.33 mm  <  \xA3" "e = 31.4 mm  " +
                                            std::string(Condition_Ok_Markup()) + "\n");
    // The plate's f_u of 900 exceeds the bolt's f_ub of 800, so even an engagement of 100 mm is
    // refused and no minimum is printed.
    EXPECT_EQ(Thread_Text(THREAD_CASES[19], 1), "Festigkeiten f╬\\u╬r = 900.0 N/mm² > f╬\\ub╬r = 800.0 N/mm² nicht zugelassen " +
                                            std::string(Error_Mark_Markup()) + "\n");
}

}  // namespace
}  // namespace fasteners_fastconn_thread_test

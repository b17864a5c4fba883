/* Steel material record: the check for standard grades, user values,
   library grades and aluminium; copies and comparison. */
#include "base/edition.h"
#include "material/steel_material.h"
#include "material/steel_grades.h"
#include "nad/nad.h"
#include "stahl_ec3/verdict.h"
#include "platform/testhooks.h"
#include "material_test_util.h"
#include "support/print_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace material_steel_material_test {
namespace {

class SteelMaterialCheck : public ::testing::Test {
protected:
    SteelMaterial m;
    void SetUp() override
    {
        kwvtest::Reset();
        ACTIVE_EDITION = EDITION_2010;
        Init_Steel_Material(&m);
    }
    void TearDown() override { ACTIVE_EDITION = EDITION_2010; }
};

TEST_F(SteelMaterialCheck, StandardS235AtTwentyMillimetres)
{
    m.grade_index = 0;
    EXPECT_EQ(Check_Steel_Material(&m, 20, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235);
    EXPECT_DOUBLE_EQ(m.f_u, 360);
    EXPECT_DOUBLE_EQ(m.f_y1, 235);
    EXPECT_DOUBLE_EQ(m.f_u1, 360);
    EXPECT_DOUBLE_EQ(m.f_y2, 215);
    EXPECT_DOUBLE_EQ(m.f_u2, 360);
    EXPECT_DOUBLE_EQ(m.f_y3, 215);
    EXPECT_DOUBLE_EQ(m.f_u3, 360);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
    EXPECT_DOUBLE_EQ(m.E, 210000);
    EXPECT_NEAR(m.G, 210000 / 2.6, 1e-6);
    EXPECT_NEAR(m.G, 80769.23, 0.005);
    EXPECT_DOUBLE_EQ(m.nu, 0.3);
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);
    EXPECT_EQ(m.equivalent_grade, 0);
    EXPECT_EQ(strlen(m.designation), 25u);
}

struct StandardCase { int grade; double t; int edition; int na_de; double f_y, f_u, beta_w, E; int result, grade_after; };

/* Values from the grade table; β_w with the German rules S420 0.88, S460 0.85. */
static const StandardCase STANDARD_CASES[] = {
    { 2, 100, EDITION_2010, 0, 335, 470, 0.9, 210000, 0, 2 },      /* looked up at 80 mm */
    { 11, 20, EDITION_2010, 1, 460, 540, 0.85, 210000, 0, 11 },
    { 11, 20, EDITION_2025, 1, 460, 540, 0.85, 210000, 0, 11 },
    { 11, 20, EDITION_2010, 0, 460, 540, 1.0, 210000, 0, 11 },
    { 47, 5, EDITION_2025, 1, 420, 530, 0.88, 210000, 0, 47 },
    { 47, 5, EDITION_2025, 0, 420, 530, 0.0, 210000, 0, 47 },
    { 3, 20, EDITION_2010, 1, 440, 550, 1.0, 210000, 0, 3 },
    { 3, 20, EDITION_2025, 0, 440, 550, 1.05, 210000, 0, 3 },
    { 30, 50, EDITION_2025, 0, 0, 0, 1.0, 200000, 0, 30 },
    { 29, 10, EDITION_2025, 0, 240, 450, 1.0, 220000, 0, 29 },
    /* above 25 under 2010: computed as S235, the record keeps its grade */
    { 30, 50, EDITION_2010, 0, 215, 360, 0.8, 210000, 0, 30 },
    { 31, 20, EDITION_2010, 0, 235, 360, 0.8, 210000, 0, 31 },
    { 31, 20, EDITION_2025, 0, 500, 580, 0.9, 210000, 0, 31 },
    /* a negative index: an input error computed as S235, the record keeps it */
    { -3, 20, EDITION_2025, 0, 235, 360, 0.8, 210000, 1, -3 },
    { 23, 41, EDITION_2025, 0, 0, 0, 0.9, 210000, 0, 23 },
};

TEST_F(SteelMaterialCheck, StandardGradesByEditionAndAnnex)
{
    for (const StandardCase& c : STANDARD_CASES) {
        ACTIVE_EDITION = c.edition;
        Set_NAD_EC3_NA_DE_Flag(Get_NAD_EC3_Params(), c.na_de);
        Init_Steel_Material(&m);
        m.grade_index = c.grade;
        EXPECT_EQ(Check_Steel_Material(&m, c.t, nullptr, 1, "x"), c.result) << "grade " << c.grade;
        EXPECT_EQ(m.grade_index, c.grade_after) << "grade " << c.grade;
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << "grade " << c.grade;
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << "grade " << c.grade;
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << "grade " << c.grade;
        EXPECT_DOUBLE_EQ(m.E, c.E) << "grade " << c.grade;
    }
    EXPECT_TRUE(kwvtest::Messages().empty());      /* grade replacement shows no box */
}

TEST_F(SteelMaterialCheck, UserValuesBandsAndEquivalentGrade)
{
    struct Case { int grade; double t; int edition; double expected_fy; int equivalent; };
    /* bands: f_y 300 / 310 / 320 (flat products: bands at 8 and 20 mm) */
    static const Case CASES[] = {
        { 2, 20, EDITION_2010, 300, 1 },    /* |300-275| < |300-355| */
        { 2, 50, EDITION_2010, 310, 2 },    /* band 2: 335 nearer than 255 (310) */
        { 2, 100, EDITION_2010, 320, 2 },
        { 2, 50, EDITION_2025, 310, 2 },    /* 2025: 325 |15| vs S275 245 |65| */
        { 40, 15, EDITION_2010, 310, 35 },  /* flat product band 2; 315 nearest */
        { 40, 25, EDITION_2010, 320, 35 },
        { 28, 100, EDITION_2010, 300, 26 }, /* stainless: band 1, 26 from 40.001 mm */
        { 28, 20, EDITION_2010, 300, 29 },  /* nearest of 210/220/200/240/450: 240 */
        { 33, 20, EDITION_2010, 300, 31 },
    };
    for (const Case& c : CASES) {
        ACTIVE_EDITION = c.edition;
        Init_Steel_Material(&m);
        m.user_values = 1;
        m.grade_index = c.grade;
        m.f_y1 = 300; m.f_y2 = 310; m.f_y3 = 320;
        m.f_u1 = 400; m.f_u2 = 410; m.f_u3 = 420;
        EXPECT_EQ(Check_Steel_Material(&m, c.t, nullptr, 0, nullptr), 0) << c.grade << " " << c.t;
        EXPECT_DOUBLE_EQ(m.f_y, c.expected_fy) << c.grade << " " << c.t;
        EXPECT_EQ(m.equivalent_grade, c.equivalent) << c.grade << " " << c.t;
    }
}

/* The row of EN 1993-1-8 Table 4.1 a user steel's f_u falls in: the
   structural grade of the nearest f_u at the thickness, the first on a
   tie, with the edition's values and the annex's β_w. 2010: f_u 510 is
   S355 H's (0.90), 2025 S420 N/NL's (510, 0.88 by the 2025 table);
   365 lies as near to S235 (360) as to S275 M/ML (370), 366 nearer to the
   latter. German annex: S460 N/NL (540) takes 0.85. No row for a steel
   picked from the stainless grades, nor for a listed grade. */
TEST_F(SteelMaterialCheck, AUserSteelsRowOfTheCorrelationFactors)
{
    struct Case { int edition, na_de, picked, user; double f_u; int row; double beta_w; };
    const int na_de_before = Get_NAD_EC3_Params()->na_de_flag;
    const Case CASES[] = {
        {EDITION_2010, 0, 0, 1, 490.0, 2, 0.90},   {EDITION_2010, 0, 0, 1, 510.0, 17, 0.90},
        {EDITION_2025, 0, 0, 1, 510.0, 6, 0.88},   {EDITION_2010, 0, 0, 1, 365.0, 0, 0.80},
        {EDITION_2010, 0, 0, 1, 366.0, 8, 0.85},   {EDITION_2010, 1, 0, 1, 540.0, 7, 0.85},
        {EDITION_2010, 0, 0, 1, 540.0, 7, 1.00},   {EDITION_2010, 0, 26, 1, 490.0, -1, 0.0},
        {EDITION_2010, 0, 0, 0, 490.0, -1, 0.0},
    };
    for (const Case& c : CASES) {
        ACTIVE_EDITION = c.edition;
        Set_NAD_EC3_NA_DE_Flag(Get_NAD_EC3_Params(), c.na_de);
        Init_Steel_Material(&m);
        m.grade_index = c.picked;
        m.user_values = c.user;
        m.f_y1 = m.f_y2 = m.f_y3 = 235.0;
        m.f_u1 = m.f_u2 = m.f_u3 = c.f_u;
        m.beta_w = 0.8;
        Check_Steel_Material(&m, 10.0, nullptr, 0, "");
        const int row = User_Steel_Table_Grade(&m, 10.0);
        EXPECT_EQ(row, c.row) << c.edition << " " << c.f_u;
        PrintCapture cap;
        Clear_Input_Errors();
        Check_User_Steel_Beta_W(&m, 10.0, cap.Stream(), 0, "", 0);
        End_Print_List_Text(cap.Stream());
        const bool said = row >= 0 && std::fabs(c.beta_w - 0.8) > 0.001;
        char words[64];
        snprintf(words, sizeof words, " mit \xBB\xCE\\w\xCEr = %.2f", c.beta_w);
        EXPECT_EQ(cap.Text().find(words) != std::string::npos, said) << c.edition << " " << c.f_u << cap.Text();
        EXPECT_EQ(Input_Error_Text((long)offsetof(SteelMaterial, beta_w)) != nullptr, said) << c.f_u;
        EC3_NOTICE_PENDING = 0;
    }
    Clear_Input_Errors();
    Set_NAD_EC3_NA_DE_Flag(Get_NAD_EC3_Params(), na_de_before);
}

TEST_F(SteelMaterialCheck, UserTensileBelowYield)
{
    m.user_values = 1;
    m.grade_index = 2;
    m.f_y1 = 300;
    m.f_u1 = 299.9995;
    EXPECT_EQ(Check_Steel_Material(&m, 20, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_u, 300);

    m.f_u1 = 299;
    PrintCapture cap1;
    PrintStream* s = cap1.Stream();
    EXPECT_EQ(Check_Steel_Material(&m, 20, s, 1, "Blech: "), 1);
    std::string text = cap1.Text();
    std::string line = std::string("Blech: Zugfestigkeit f\xCE\\u\xCEr = 299.0 N/mm\xFD < Streckgrenze f\xCE\\y\xCEr = 300.0 N/mm\xFD ") +
                       Error_Mark_Markup() + "\n";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    ASSERT_EQ(kwvtest::Messages().size(), 1u);

    /* E below 1 and yield below 1: every rule is reported */
    Init_Steel_Material(&m);
    m.user_values = 1;
    m.E = 0;
    EXPECT_EQ(Check_Steel_Material(&m, 20, nullptr, 1, nullptr), 1);
    EXPECT_DOUBLE_EQ(m.G, 0.0);
    EXPECT_EQ(kwvtest::Messages().size(), 3u);
}

/* A grade only the 2025 edition offers: the 2010 check computes with S235
   and keeps the grade in the record, so that 2025 computes with it again;
   the print lines say which grade the computation took. */
TEST_F(SteelMaterialCheck, AGradeTheEditionLacksIsComputedAsS235AndKept)
{
    struct Case { int grade; const char* name; double f_y_2025, f_u_2025, E_2025; };
    /* 2025 values from the grade table at t = 10 (band 1) */
    static const Case CASES[] = {
        { 26, "1.4301", 210, 520, 200000 },
        { 31, "S500 Q/QL/QL1", 500, 580, 210000 },
        { 39, "S500 MC", 500, 550, 210000 },
        { 47, "S420 NC", 420, 530, 210000 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Init_Steel_Material(&m);
        m.grade_index = c.grade;
        ACTIVE_EDITION = EDITION_2010;
        PrintCapture quiet;
        EXPECT_EQ(Check_Steel_Material(&m, 10, quiet.Stream(), 1, nullptr), 0);
        EXPECT_EQ(quiet.Text(), "");
        EXPECT_EQ(m.grade_index, c.grade);
        EXPECT_EQ(m.equivalent_grade, 0);
        /* S235 at t = 10: f_y 235, f_u 360, β_w 0.8, E 210000 */
        EXPECT_DOUBLE_EQ(m.f_y, 235);
        EXPECT_DOUBLE_EQ(m.f_u, 360);
        EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
        EXPECT_DOUBLE_EQ(m.E, 210000);
        PrintCapture cap;
        Print_Steel_Material(&m, cap.Stream(), 0x86, 1, "");
        EXPECT_NE(cap.Text().find(std::string("Stahlsorte ") + c.name +
                                  " ist in dieser Ausgabe nicht vorgesehen, gerechnet mit S235\n"),
                  std::string::npos) << cap.Text();
        EXPECT_NE(cap.Text().find("Stahlg\x81te S235, Rechenparameter:\n"), std::string::npos) << cap.Text();
        EXPECT_NE(cap.Text().find("char. Streckgrenze f\xCE\\y\xCEr = 235.0 N/mm\xFD\n"), std::string::npos);

        ACTIVE_EDITION = EDITION_2025;
        EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
        EXPECT_EQ(m.grade_index, c.grade);
        EXPECT_EQ(m.equivalent_grade, c.grade);
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y_2025);
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u_2025);
        EXPECT_DOUBLE_EQ(m.E, c.E_2025);
        PrintCapture again;
        Print_Steel_Material(&m, again.Stream(), 0x86, 1, "");
        EXPECT_EQ(again.Text().find("nicht vorgesehen"), std::string::npos) << again.Text();
    }
    EXPECT_TRUE(kwvtest::Messages().empty());
}

/* A standard grade beyond the table (a file's index the lists lack) is
   computed as S235 in both editions and kept; the list names the stored
   index and the grade in use. The record's strengths from before must not
   stand in for the grade's. */
TEST_F(SteelMaterialCheck, AGradeBeyondTheTableIsComputedAsS235AndKept)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        for (int grade : {(int)STEEL_GRADE_COUNT, (int)STEEL_GRADE_COUNT + 5}) {
            SCOPED_TRACE(std::to_string(edition) + " " + std::to_string(grade));
            ACTIVE_EDITION = edition;
            Init_Steel_Material(&m);
            m.grade_index = grade;
            m.f_y = 460;
            m.f_u = 540;
            EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
            EXPECT_EQ(m.grade_index, grade);
            /* S235 at t = 10: f_y 235, f_u 360, E 210000 */
            EXPECT_DOUBLE_EQ(m.f_y, 235);
            EXPECT_DOUBLE_EQ(m.f_u, 360);
            EXPECT_DOUBLE_EQ(m.E, 210000);
            PrintCapture cap;
            Print_Steel_Material(&m, cap.Stream(), 0x86, 1, "");
            EXPECT_NE(cap.Text().find("Stahlsorte Nr. " + std::to_string(grade) +
                                      " ist in dieser Ausgabe nicht vorgesehen, gerechnet mit S235\n"),
                      std::string::npos) << cap.Text();
            EXPECT_NE(cap.Text().find("Stahlg\x81te S235, Rechenparameter:\n"), std::string::npos) << cap.Text();
        }
    }
    EXPECT_TRUE(kwvtest::Messages().empty());
}

TEST_F(SteelMaterialCheck, LibraryAndAluminiumKinds)
{
    m.kind = MATERIAL_KIND_LIBRARY;
    m.grade_index = 7;                  /* treated as 6: library id 33, table 0 "S420 N/NL" */
    EXPECT_EQ(Check_Steel_Material(&m, 20, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.grade_index, 7);        /* the record keeps the grade */
    EXPECT_DOUBLE_EQ(m.f_y, 420);
    EXPECT_DOUBLE_EQ(m.f_y2, 390);
    EXPECT_DOUBLE_EQ(m.f_u, 520);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.6);
    EXPECT_EQ(m.equivalent_grade, 6);

    m.grade_index = 0;                  /* library S235 (St37): 240 up to 40 mm */
    Check_Steel_Material(&m, 40, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(m.f_y, 240);
    /* an index beyond the library's rows is an input error computed with
       the first row (St37, 240 up to 40 mm); the record keeps the index */
    m.grade_index = 12;
    EXPECT_EQ(Check_Steel_Material(&m, 20, nullptr, 0, nullptr), 1);
    EXPECT_EQ(m.grade_index, 12);
    EXPECT_DOUBLE_EQ(m.f_y, 240);

    Init_Steel_Material(&m);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.grade_index = 37;
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 240);
    EXPECT_DOUBLE_EQ(m.f_u3, 290);
    EXPECT_EQ(m.buckling_class, 0);
    EXPECT_DOUBLE_EQ(m.E, 70000);
    EXPECT_DOUBLE_EQ(m.alpha_T, 2.3);
    EXPECT_NEAR(m.G, 70000 / 2.6, 1e-6);

    Init_Steel_Material(&m);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.user_values = 1;
    m.f_y1 = 200;
    m.f_u1 = 199.5;
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_u, 200);
    m.f_u1 = 198;
    EXPECT_EQ(Check_Steel_Material(&m, 10, nullptr, 0, nullptr), 1);
}

/* A grade index outside its kind's table is an input error whose list
   line names the stored index and the rows the table has, once per check,
   behind the caller's label; the record keeps the index, and a grade the
   table holds writes nothing. */
TEST_F(SteelMaterialCheck, AGradeOutsideTheTableIsAnInputErrorThatNamesIt)
{
    struct Case { int kind, grade, result; const char* line; };
    static const Case CASES[] = {
        { MATERIAL_KIND_STEEL, -1, 1, "Profil: Stahlg\x81te = -1 ist hier nicht vorgesehen (zul\x84ssig: 0 bis 47) " },
        { MATERIAL_KIND_STEEL, -3, 1, "Profil: Stahlg\x81te = -3 ist hier nicht vorgesehen (zul\x84ssig: 0 bis 47) " },
        { MATERIAL_KIND_LIBRARY, 12, 1, "Profil: Stahlg\x81te = 12 ist hier nicht vorgesehen (zul\x84ssig: 0 bis 11) " },
        { MATERIAL_KIND_LIBRARY, -1, 1, "Profil: Stahlg\x81te = -1 ist hier nicht vorgesehen (zul\x84ssig: 0 bis 11) " },
        { MATERIAL_KIND_STEEL, 0, 0, nullptr },
        { MATERIAL_KIND_STEEL, 47, 0, nullptr },
        { MATERIAL_KIND_LIBRARY, 11, 0, nullptr },
    };
    ACTIVE_EDITION = EDITION_2025;
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.grade));
        Init_Steel_Material(&m);
        m.kind = c.kind;
        m.grade_index = c.grade;
        PrintCapture cap;
        EXPECT_EQ(Check_Steel_Material(&m, 20, cap.Stream(), 1, "Profil: "), c.result);
        EXPECT_EQ(m.grade_index, c.grade);
        const std::string text = cap.Text();
        if (c.line) {
            const std::string line = std::string(" ") + c.line + Error_Mark_Markup() + "\n";
            const size_t at = text.find(line);
            EXPECT_NE(at, std::string::npos) << text;
            EXPECT_EQ(text.find("nicht vorgesehen", at + line.size()), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
    EXPECT_TRUE(kwvtest::Messages().empty());   /* the page shows it under its field */
}

TEST_F(SteelMaterialCheck, CopyCompareAndDefaults)
{
    EXPECT_EQ(Set_Default_Steel_Material(&m), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235);
    SteelMaterial c;
    m.kind = MATERIAL_KIND_LIBRARY;
    Copy_Steel_Material(&m, &c);
    EXPECT_EQ(c.kind, MATERIAL_KIND_LIBRARY);
    EXPECT_EQ(Compare_Steel_Material(&m, &c), 1);
    c.f_y += 0.02;
    EXPECT_EQ(Compare_Steel_Material(&m, &c), 0);
    c.f_y = m.f_y;
    c.E = 1;                            /* E counts only with user values */
    EXPECT_EQ(Compare_Steel_Material(&m, &c), 1);
    c.user_values = m.user_values = 1;
    EXPECT_EQ(Compare_Steel_Material(&m, &c), 0);
    EXPECT_EQ(Compare_Steel_Material(&m, nullptr), 0);

    m.f_y1 = 1; m.f_y2 = 2; m.f_y3 = 3;
    Copy_Steel_Material_For_Thickness(&m, &c, 80.0);
    EXPECT_DOUBLE_EQ(c.f_y, 2);
    Copy_Steel_Material_For_Thickness(&m, &c, 80.001);
    EXPECT_DOUBLE_EQ(c.f_y, 3);
    Copy_Steel_Material(nullptr, &c);
    EXPECT_EQ(c.kind, 0);
    EXPECT_DOUBLE_EQ(c.E, 210000);
}

}  // namespace
}  // namespace material_steel_material_test

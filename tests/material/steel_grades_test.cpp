/* Standard steel grades: strengths by thickness band and edition, groups,
   names and the library correspondence. */
#include "base/edition.h"
#include "material/steel_grades.h"
#include "stahl_ec3/verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace material_steel_grades_test {
namespace {

// Thickness in mm, strengths in N/mm². Zero for both strengths means that the grade has no value
// in that thickness band.
struct GradeCase { unsigned grade; double t; int edition; double f_y, f_u; };

/* EN 1993-1-1 Table 3.1 (2010) and EN 1993-1-8:2025 values; band 1 while
   t < 40.001 mm (flat products 35-47: t < 8.001 mm). */
static const GradeCase GRADE_CASES[] = {
    { 0, 40.0, EDITION_2010, 235, 360 },
    { 0, 40.001, EDITION_2010, 215, 360 },
    { 2, 20, EDITION_2010, 355, 490 },
    { 2, 60, EDITION_2010, 335, 470 },
    { 2, 60, EDITION_2025, 325, 470 },
    { 1, 60, EDITION_2025, 245, 370 },
    { 1, 20, EDITION_2025, 275, 390 },
    { 1, 20, EDITION_2010, 275, 430 },
    { 7, 50, EDITION_2010, 430, 540 },
    { 7, 50, EDITION_2025, 410, 510 },
    { 21, 50, EDITION_2025, 430, 550 },
    { 21, 50, EDITION_2010, 430, 550 },
    { 42, 8.0, EDITION_2010, 650, 700 },
    { 42, 8.001, EDITION_2025, 630, 700 },
    { 44, 30, EDITION_2010, 260, 370 },
    { 23, 41, EDITION_2010, 0, 0 },
    { 23, 41, EDITION_2025, 0, 0 },
    { 30, 50, EDITION_2025, 0, 0 },
    { 30, 10, EDITION_2025, 450, 650 },
    { 14, 50, EDITION_2010, 440, 550 },
    { 14, 50, EDITION_2025, 410, 510 },
    { 3, 10, EDITION_2025, 440, 550 },
};

TEST(SteelGrades, StrengthByThicknessAndEdition)
{
    for (const GradeCase& c : GRADE_CASES) {
        // The look-ups take no edition argument but read this global, so it has to be set before
        // each pair of calls.
        ACTIVE_EDITION = c.edition;
        // The fallback of -1.0 can't be mistaken for a table value. Where 0 is expected, as for
        // grade 23 at 41 mm, the zero must therefore come from the table and not from the
        // fallback.
        EXPECT_DOUBLE_EQ(Get_Grade_Fy(0, c.grade, -1.0, c.t), c.f_y) << "grade " << c.grade << " t " << c.t;
        EXPECT_DOUBLE_EQ(Get_Grade_Fu(0, c.grade, -1.0, c.t), c.f_u) << "grade " << c.grade << " t " << c.t;
    }
    // Later tests in the same process would otherwise inherit the edition of the last case.
    ACTIVE_EDITION = EDITION_2010;
}

TEST(SteelGrades, FallbackForUserValuesAndIndicesBeyondTheTable)
{
    EXPECT_DOUBLE_EQ(Get_Grade_Fy(1, 2, 123.0, 10), 123.0);
    EXPECT_DOUBLE_EQ(Get_Grade_Fu(1, 2, 321.0, 10), 321.0);
    // -1 turns into the largest unsigned value and so lies beyond the table, just like 48, the
    // first index after the last row.
    EXPECT_DOUBLE_EQ(Get_Grade_Fy(0, (unsigned)-1, 77.0, 10), 77.0);
    EXPECT_DOUBLE_EQ(Get_Grade_Fu(0, 48, 88.0, 10), 88.0);
}

TEST(SteelGrades, TableRows)
{
    for (int i = 0; i < STEEL_GRADE_COUNT; i++)
        EXPECT_EQ(strlen(STEEL_GRADES[i].name), 15u) << "row " << i;   /* blank-padded 16-byte field */
    /* flat products without β_w */
    for (int i : { 35, 36, 37, 38, 44, 45, 46, 47 })
        EXPECT_DOUBLE_EQ(STEEL_GRADES[i].beta_w, 0.0) << "row " << i;
    EXPECT_DOUBLE_EQ(STEEL_GRADES_2025[3].beta_w, 1.05);
    EXPECT_DOUBLE_EQ(STEEL_GRADES_2025[6].beta_w, 0.88);
    EXPECT_DOUBLE_EQ(STEEL_GRADES_2025[11].beta_w, 0.85);
}

TEST(SteelGrades, GroupsAndHighStrength)
{
    // The unused places of the array are zero, and 0 is itself a grade index, so n has to say how
    // many members count.
    struct Group { int (*fn)(int); int members[10]; int n; };
    static const Group GROUPS[] = {
        { Is_Grade_S235, { 0, 12, 15, 44 }, 4 },
        { Is_Grade_S275, { 1, 4, 8, 16, 18, 22, 35, 45 }, 8 },
        { Is_Grade_S355, { 2, 5, 9, 13, 17, 19, 23, 36, 46 }, 9 },
        { Is_Grade_S420, { 6, 10, 20, 24, 37, 47 }, 6 },
        { Is_Grade_S460, { 7, 11, 14, 21, 25, 38 }, 6 },
        { Is_Grade_Weathering, { 12, 13 }, 2 },
        { Is_Grade_S500, { 31, 39 }, 2 },
        { Is_Grade_S550, { 32, 40 }, 2 },
        { Is_Grade_S620, { 33, 41 }, 2 },
        { Is_Grade_S690, { 34, 42, 43 }, 3 },
    };
    for (const Group& g : GROUPS) {
        int count = 0;
        // Runs one step past both ends of the table. Since the sum equals the group's size and
        // each listed member yields 1, no other index can belong to the group.
        for (int i = -1; i <= 48; i++)
            count += g.fn(i);
        EXPECT_EQ(count, g.n);
        for (int k = 0; k < g.n; k++)
            EXPECT_EQ(g.fn(g.members[k]), 1) << g.members[k];
    }
    EXPECT_EQ(Is_Grade_S235(3) + Is_Grade_S275(3) + Is_Grade_S355(3) + Is_Grade_S420(3) + Is_Grade_S460(3), 0);
    // The limit itself counts as high strength.
    EXPECT_EQ(Is_High_Strength_Steel(460.0), 1);
    EXPECT_EQ(Is_High_Strength_Steel(459.99), 0);
}

// The returned pointers lead into ten shared buffers used in turn. A name stays valid for the next
// nine calls only, and a caller that needs it longer has to copy it.
TEST(SteelGrades, NamesFromARingOfTen)
{
    char* first = Get_Steel_Grade_Name(0, 14);
    // The name comes without the blanks that pad the table's field to 15 characters.
    EXPECT_STREQ(first, "S460 Q/QL/QL1");
    EXPECT_STREQ(Get_Steel_Grade_Name(1, 14), "");
    EXPECT_STREQ(Get_Steel_Grade_Name(0, 48), "");
    char* names[7];
    // Seven calls after the three above fill the ring; the two that returned an empty name took a
    // buffer as well.
    for (int i = 0; i < 7; i++)
        names[i] = Get_Steel_Grade_Name(0, (unsigned)i);
    EXPECT_STREQ(names[2], "S355");
    char* eleventh = Get_Steel_Grade_Name(0, 26);
    // Call eleven gets the buffer of call one, so the text behind the old pointer changes from
    // S460 Q/QL/QL1 to 1.4301.
    EXPECT_EQ(eleventh, first);
    EXPECT_STREQ(first, "1.4301");
}

TEST(SteelGrades, LibraryIdsAndFastenerValues)
{
    EXPECT_EQ(Get_Library_Grade_Id(44), 5);
    EXPECT_EQ(Get_Library_Grade_Id(14), 12);
    // -1 says that the library has no counterpart, for indices inside the table (39, 28) as well
    // as beyond it (48). The reverse look-up answers an id without a grade in the same way.
    EXPECT_EQ(Get_Library_Grade_Id(39), -1);
    EXPECT_EQ(Get_Library_Grade_Id(28), -1);
    EXPECT_EQ(Get_Library_Grade_Id(48), -1);
    EXPECT_EQ(Get_Grade_Of_Library_Id(33), 6);
    EXPECT_EQ(Get_Grade_Of_Library_Id(9), 8);
    EXPECT_EQ(Get_Grade_Of_Library_Id(14), -1);
    EXPECT_DOUBLE_EQ(Get_Grade_Fracture_Elongation(0, 29, 1), 200);
    // Only the first argument differs from the line before, yet the result drops from 200 to 120:
    // the flag counts even when the index is valid.
    EXPECT_DOUBLE_EQ(Get_Grade_Fracture_Elongation(1, 29, 1), 120);
    EXPECT_DOUBLE_EQ(Get_Grade_Fracture_Elongation(0, 2, 0), 150);
    // 355 / √3 = 204.96 with a factor of 1.0; the plain design strength below is 355 / 1.1 =
    // 322.7.
    EXPECT_DOUBLE_EQ(Shear_Design_Strength(355, 1.0), 355 / sqrt(3.0));
    EXPECT_DOUBLE_EQ(Design_Strength(355, 1.1), 355 / 1.1);
}

TEST(SteelGrades, LibraryNameSlots)
{
    // Has to run before the names are read, as it writes the array compared below.
    Fill_Library_Grade_Names();
    // The dashes in slots 3 and 7 and the empty last slot take up a number too, so a slot is not
    // the count of the named grades before it. If the number of slots grew, the places added here
    // would be null and the comparison would fail.
    static const char* const EXPECTED[LIBRARY_NAME_SLOTS] = {
        "S235 (St37)", "S275 (St44)", "S355 (St52)", "---", "S275 N/NL", "S355 N/NL", "S460 N/NL",
        "---", "S275 M/ML", "S355 M/ML", "S460 M/ML", "" };
    for (int i = 0; i < LIBRARY_NAME_SLOTS; i++)
        EXPECT_STREQ(LIBRARY_GRADE_NAMES[i], EXPECTED[i]) << "slot " << i;
}

}  // namespace
}  // namespace material_steel_grades_test

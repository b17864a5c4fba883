/* Steel-grade library and aluminium alloy table. */
#include "material/alguete.h"
#include "material/stguete.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace material_library_test {
namespace {

// Checks lookups by numeric id in the steel-grade and aluminium tables, including what comes back
// for ids that neither table holds. User entries share the id space with 0x8000 set and live in
// tables that outlast a single test, so the tests that add entries clear them before they end. The
// last test checks how grades reach a pick list, through the calls recorded by the test hooks.
TEST(SteelGradeLibrary, TablesAndFallback)
{
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(5, 40), 240);             /* table 0 "S235 (St37)" */
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(5 | 0x10000, 40), 235);   /* table 1 "S235" */
    // The band limit is inclusive: 40 still gives the first band's value, 40.5 already the next,
    // where both tables agree on 215.
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(5, 40.5), 215);
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(5 | 0x10000, 40.5), 215);
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(27, 79), 640);            /* FK 8.8: limit 80 */
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(27, 81), 640);
    // Id 50 gets the values of id 5 in whichever table is selected, 240 or 235.
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(50, 10), 240);
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(50 | 0x10000, 10), 235);
    EXPECT_STREQ(Get_Library_Grade_Name(7), "S355 (St52)");
    EXPECT_STREQ(Get_Library_Grade_Name(7 | 0x10000), "S355");
    // No user grade 3 is stored, so the name is a placeholder, yet the entry returned is still
    // usable, with f_y1 = 240.
    EXPECT_STREQ(Get_Library_Grade_Name(0x8003), "?????");
    EXPECT_DOUBLE_EQ(Get_Library_Grade(0x8003)->f_y1, 240);
    EXPECT_EQ(Get_Library_Grade_Id_At(-1, nullptr, 0), 5);
    double v[4];
    EXPECT_EQ(Get_Library_Grade_Design_Strengths(7 | 0x10000, 10, 1.1, v), 1);
    EXPECT_DOUBLE_EQ(v[0], 355 / 1.1);
    // The factor is 1/√3: 355 / 1.1 = 322.7, times 0.57735 gives about 186.3.
    EXPECT_DOUBLE_EQ(v[2], 355 / 1.1 * 0.5773502691896258);
    EXPECT_EQ(Get_Library_Grade_Design_Strengths(44, 10, 1.1, v), 0);
}

TEST(SteelGradeLibrary, UserGradeStoredOnce)
{
    LibraryGrade g = *Get_Library_Grade(7);
    g.id = 7;
    g.name = "Eigene 1";
    g.f_y1 = 300;
    EXPECT_EQ(Add_User_Library_Grade(&g), 0x8007);
    g.name = "Eigene 2";
    g.f_y1 = 310;
    // Adding an id that is already stored replaces its entry, so the count stays 1.
    EXPECT_EQ(Add_User_Library_Grade(&g), 0x8007);
    EXPECT_EQ(Get_User_Library_Grade_Count(), 1);
    EXPECT_STREQ(Get_Library_Grade_Name(0x8007), "Eigene 2");
    EXPECT_DOUBLE_EQ(Get_Library_Grade_Fy(0x8007, 10), 310);
    for (int i = 10; i < 35; i++) {
        g.id = i;
        Add_User_Library_Grade(&g);
    }
    // Ids 10 to 34 are 25 new entries, plus the one stored before.
    EXPECT_EQ(Get_User_Library_Grade_Count(), 26);
    EXPECT_EQ(Remove_User_Library_Grade(0x8007), 1);
    EXPECT_EQ(Remove_User_Library_Grade(0x8007), 0);
    EXPECT_STREQ(Get_User_Library_Grade(0)->name, "Eigene 2");
    // All remaining entries share one name, so only the id shows that grade 10 (0x800A) moved up
    // to index 0.
    EXPECT_EQ(Get_User_Library_Grade(0)->id, 0x800A);
    Clear_User_Library_Grades();
    EXPECT_EQ(Get_User_Library_Grade_Count(), 0);
}

TEST(AluminiumAlloys, TableAndFallback)
{
    EXPECT_DOUBLE_EQ(Get_Aluminium_Fo(37), 240);
    EXPECT_DOUBLE_EQ(Get_Aluminium_Fu(37), 290);
    EXPECT_EQ(Is_Aluminium_Buckling_Class_B(37), 0);
    EXPECT_STREQ(Get_Aluminium_Alloy(37), "6061");
    EXPECT_STREQ(Get_Aluminium_Temper(37), "T6/T651");
    // 0x10025 is 37 with the 0x10000 bit set; the bit makes no difference here.
    EXPECT_DOUBLE_EQ(Get_Aluminium_Fo(0x10025), 240);
    EXPECT_EQ(Is_Aluminium_Buckling_Class_B(36), 1);
    EXPECT_STREQ(Get_Aluminium_Alloy_Name(30), "5083 O/H111 \xF3 50");
    EXPECT_DOUBLE_EQ(Get_Aluminium_T_Min(31), 50.001);
    for (int id : { 97, 200, 0x8001 }) {
        EXPECT_DOUBLE_EQ(Get_Aluminium_Fo(id), 180) << id;
        EXPECT_DOUBLE_EQ(Get_Aluminium_Fu(id), 220) << id;
        EXPECT_STREQ(Get_Aluminium_Alloy_Name(id), "?????") << id;
        EXPECT_EQ(Is_Aluminium_Buckling_Class_B(id), 0) << id;
    }
    EXPECT_DOUBLE_EQ(Get_Aluminium_T_Max(200), 10);
    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Aluminium_E(96, &G), 70000);
    EXPECT_DOUBLE_EQ(G, 27000);
}

TEST(AluminiumAlloys, UserAlloyClasses)
{
    AluminiumAlloy a = *Get_Aluminium_Alloy_Entry(37);
    a.id = 3;
    a.name = "Eigen";
    a.alloy = nullptr;
    a.buckling_class = "b";
    EXPECT_EQ(Add_User_Aluminium_Alloy(&a), 0x8003);
    // A lowercase "b" counts as class B; "x" and a null class below do not.
    EXPECT_EQ(Is_Aluminium_Buckling_Class_B(0x8003), 1);
    EXPECT_STREQ(Get_Aluminium_Alloy(0x8003), "?????");
    a.id = 4;
    a.buckling_class = "x";
    Add_User_Aluminium_Alloy(&a);
    EXPECT_EQ(Is_Aluminium_Buckling_Class_B(0x8004), 0);
    a.buckling_class = nullptr;
    a.id = 3;
    Add_User_Aluminium_Alloy(&a);
    EXPECT_EQ(Is_Aluminium_Buckling_Class_B(0x8003), 0);
    // Id 3 was added twice but replaced in place, leaving ids 3 and 4.
    EXPECT_EQ(Get_User_Aluminium_Alloy_Count(), 2);
    EXPECT_EQ(Remove_User_Aluminium_Alloy(0x8003), 1);
    Clear_User_Aluminium_Alloys();
    EXPECT_EQ(Get_User_Aluminium_Alloy_Count(), 0);
}

/* The pick list of library grades: names in black, the position of the
   current id; nothing for a missing or empty array. */
TEST(SteelGradeLibrary, GradeListForASheet)
{
    static const int IDS[3] = { 5, 6, 7 };
    kwvtest::Reset();
    EXPECT_EQ(Fill_Library_Grade_List(nullptr, IDS, 3, 6), 1);
    std::vector<std::string> expected;
    for (int id : IDS)
        expected.push_back(std::string("Fill_Stringlist_of_PS(") + Get_Library_Grade_Name(id) + "," +
                           std::to_string(BLACK_CI) + ")");
    EXPECT_EQ(kwvtest::Calls(), expected);

    kwvtest::Reset();
    static const int MISSING[2] = { 5, 0x8003 };
    // 99 is not in the list, and the result is 0, the same as for a match on the first row.
    EXPECT_EQ(Fill_Library_Grade_List(nullptr, MISSING, 2, 99), 0);
    // Must stop the test on failure, since the next line indexes the second call.
    ASSERT_EQ(kwvtest::Calls().size(), 2u);
    EXPECT_EQ(kwvtest::Calls()[1], "Fill_Stringlist_of_PS(?????," + std::to_string(BLACK_CI) + ")");

    kwvtest::Reset();
    EXPECT_EQ(Fill_Library_Grade_List(nullptr, nullptr, 3, 6), 0);
    EXPECT_EQ(Fill_Library_Grade_List(nullptr, IDS, 0, 6), 0);
    EXPECT_TRUE(kwvtest::Calls().empty());
}

}  // namespace
}  // namespace material_library_test

/*
 * Checks the lookup of steel profiles by name against the real table file PROFIL in the folder
 * that DATA names, then the parts built on it: series lists, round tube indices and a registry
 * that hands out keys. The lookup remembers its last name and the registry numbers its entries in
 * order, so results depend on what was called before. Each test therefore starts with
 * kwvtest::Reset(), and the order of calls within a test matters. In all these lookups 0 means not
 * found, while a hit gives a positive record number or key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/testhooks.h"
#include "profiles/profile_class.h"
#include "profiles/profile_table.h"

namespace profiles_profile_table_test {
namespace {

namespace {

/* The environment's DATA folder (the project's profile data). */
std::string Data()
{
    const char* d = std::getenv("DATA");
    // A null pointer must not reach std::string; with DATA unset the path becomes "/PROFIL".
    return d ? d : "";
}

}

TEST(ProfileTable, FindsNamesInAnyCaseAndCachesTheLast)
{
    kwvtest::Reset();
    float v[TABLE_VALUES];
    char cls[5];
    /* HE 280 A: h 270, b 280, web 8.0, flange 13.0 mm (cm in the table) */
    int rec = Find_Profile_Values("  he280a  ", v, cls);
    ASSERT_GT(rec, 0);
    EXPECT_FLOAT_EQ(v[0], 27.0f);
    EXPECT_FLOAT_EQ(v[1], 28.0f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    EXPECT_FLOAT_EQ(v[3], 1.3f);
    EXPECT_STREQ(cls, "HEAD");

    /* the second call reads no file: it answers without the DATA folder */
    kwvtest::Set_Env("DATA", "/nonexistent-profile-folder");
    // Fresh buffers show that the second call fills in the values and the class itself.
    float w[TABLE_VALUES];
    char cls2[5];
    EXPECT_EQ(Find_Profile_Values("he280a", w, cls2), rec);
    EXPECT_FLOAT_EQ(w[0], 27.0f);
    EXPECT_STREQ(cls2, "HEAD");
    /* another name needs the file */
    EXPECT_EQ(Find_Profile_Values("IPE300", w, cls2), 0);
    EXPECT_STREQ(cls2, "ERR");
    // Brings DATA back, without which the IPE300 lookups below would fail as the one above did.
    kwvtest::Reset();

    /* a name followed by a blank is searched by its first word */
    EXPECT_EQ(Find_Profile_Values("IPE300 gedreht", w, cls2), Find_Profile_Values("IPE300", v, cls));
    EXPECT_FLOAT_EQ(w[0], 30.0f);
    /* absent names end the search with ERR */
    EXPECT_EQ(Find_Profile_Values("QX123", w, cls2), 0);
    EXPECT_STREQ(cls2, "ERR");
    // w held 30.0 from IPE300, so a miss clears the values as well as setting the class.
    EXPECT_EQ(w[0], 0.0f);
    EXPECT_EQ(Find_Profile_Values("ZZZZ", w, cls2), 0);
    EXPECT_EQ(Find_Profile_Values("A", w, cls2), 0);
}

TEST(ProfileTable, EveryRecordIsFoundByItsName)
{
    kwvtest::Reset();
    std::string path = Data() + "/PROFIL";
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << path;
    std::fseek(f, 0, SEEK_END);
    // Records are 160 bytes and numbered from 1, so record k starts at (k - 1) * 160; the name is
    // in the first 16 bytes.
    int n = (int)(std::ftell(f) / 160);
    ASSERT_GT(n, 100);
    for (int k = 1; k <= n; k++) {
        char raw[17] = { 0 };
        std::fseek(f, (long)(k - 1) * 160, SEEK_SET);
        ASSERT_EQ(std::fread(raw, 1, 16, f), 16u);
        char name[17];
        std::snprintf(name, sizeof name, "%s", raw);
        char* blank = std::strchr(name, ' ');
        if (blank)
            *blank = '\0';
        // The search gets its own writable copy, so name stays intact for the comparison below.
        char search[17];
        std::snprintf(search, sizeof search, "%s", name);
        float v[TABLE_VALUES];
        char cls[5];
        int found = Search_Profile_Table(search, f, n, v, cls);
        // Must stop here on a miss: found - 1 would otherwise give a negative file offset.
        ASSERT_GT(found, 0) << name;
        /* equal names (the half sections share their first word) may meet
           another record of the same name */
        char other[17] = { 0 };
        std::fseek(f, (long)(found - 1) * 160, SEEK_SET);
        ASSERT_EQ(std::fread(other, 1, 16, f), 16u);
        EXPECT_EQ(std::strncmp(other, name, std::strlen(name)), 0) << name;
    }
    char absent[] = "IPE301";
    EXPECT_EQ(Profile_Not_In_Table(absent, f, n, nullptr, nullptr), 1);
    std::fclose(f);
}

TEST(ProfileTable, SeriesHoldNamesOfTheTable)
{
    kwvtest::Reset();
    // Series count from 1 but entries from 0, as the loops below use them.
    EXPECT_STREQ(Get_Profile_Series_Name(5, 32), "IPE300");
    EXPECT_EQ(Get_Profile_Series_Name(5, -1), nullptr);
    EXPECT_EQ(Get_Profile_Series_Name(14, 0), nullptr);
    for (int s = 1; s <= PROFILE_SERIES_COUNT; s++) {
        for (int e = 0; e < Get_Profile_Series_Count(s); e++) {
            float v[TABLE_VALUES];
            char cls[5];
            const char* name = Get_Profile_Series_Name(s, e);
            EXPECT_GT(Find_Profile_Values(name, v, cls), 0) << s << " " << name;
        }
    }
}

TEST(ProfileTable, RoundTubes)
{
    kwvtest::Reset();
    char name[17];
    Find_Tube_Name(25, 13, name);           /* 88.9 x 5.0 */
    EXPECT_STREQ(name, "R88.9X5");
    Find_Tube_Name(25, 15, name);           /* 88.9 x 6.3 */
    EXPECT_STREQ(name, "R88.9X6.3");
    /* walls outside 3-27 of that diameter, or a diameter outside the list */
    for (int j : { 2, 28, -1 }) {
        Find_Tube_Name(25, j, name);
        EXPECT_STREQ(name, " ??? ") << j;
    }
    Find_Tube_Name(55, 13, name);
    EXPECT_STREQ(name, " ??? ");
    /* a wall the table has no tube for */
    Find_Tube_Name(25, 20, name);
    EXPECT_STREQ(name, " ??? ");

    // rel is the wall's place within the diameter's own range: walls of diameter 25 start at 3, so
    // wall 13 gives 13 - 3 = 10.
    int di, rel, wi;
    EXPECT_EQ(Parse_Tube_Name("R88.9X5", &di, &rel, &wi), 1);
    EXPECT_EQ(di, 25);
    EXPECT_EQ(wi, 13);
    EXPECT_EQ(rel, 10);
    EXPECT_EQ(Parse_Tube_Name("R88.9X99", &di, &rel, &wi), 0);
    EXPECT_EQ(di, 25);
    EXPECT_EQ(Parse_Tube_Name("IPE300", &di, &rel, &wi), 0);

    // The diameter is clamped first, then the wall to that diameter's range. For { 60, 0 } the
    // diameter becomes 54, whose walls start at 12, so j = 12 and rel = 0.
    struct Clamp { int i, j, i_out, j_out, rel; };
    static const Clamp CLAMPS[] = {
        { -3, 5, 0, 5, 5 }, { 25, 1, 25, 3, 0 }, { 25, 30, 25, 27, 24 }, { 60, 0, 54, 12, 0 },
    };
    for (const Clamp& c : CLAMPS) {
        int i = c.i, j = c.j, r = -1;
        Clamp_Tube_Indices(&i, &j, &r);
        EXPECT_EQ(i, c.i_out);
        EXPECT_EQ(j, c.j_out);
        EXPECT_EQ(r, c.rel);
    }

    Fill_Tube_Wall_List(0, nullptr, nullptr);   /* 10.2: walls 0-7 */
    int walls = 0;
    for (const std::string& call : kwvtest::Calls())
        if (call.rfind("Fill_Stringlist_of_PS(", 0) == 0)
            walls++;
    EXPECT_EQ(walls, 8);
    // front() is the first call recorded since Reset(), so nothing earlier in this test may record
    // one.
    EXPECT_EQ(kwvtest::Calls().front(), "Fill_Stringlist_of_PS( 1.0,0)");
}

TEST(ProfileTable, RegistryKeepsKeys)
{
    kwvtest::Reset();
    int k1 = Register_Profile_Name(" HE280A ");
    EXPECT_EQ(k1, 0x20001);
    EXPECT_EQ(Register_Profile_Name("HE280A"), k1);
    EXPECT_EQ(Register_Profile_Name("NOTHING"), 0);
    int k2 = Register_Profile_Name("U200");
    // The unknown name used up no key, so U200 gets the number right after HE280A.
    EXPECT_EQ(k2, 0x20002);

    float v[40];
    int type = -1;
    EXPECT_EQ(Find_Registered_Profile("U200", v, 40, &type), k2);
    EXPECT_EQ(type, 3);
    EXPECT_FLOAT_EQ(v[0], 20.0f);
    // v was not initialised, so the zero shows that the call also clears the places behind the
    // table's values.
    EXPECT_EQ(v[39], 0.0f);
    EXPECT_EQ(Find_Registered_Profile("U220", v, 40, &type), 0);

    // Room for four characters and the terminator: HE280A is cut to HE28.
    char name[5];
    EXPECT_EQ(Get_Registered_Profile(k1, name, sizeof name, v, 2, &type), k1);
    EXPECT_STREQ(name, "HE28");
    EXPECT_EQ(type, 1);
    EXPECT_EQ(Get_Registered_Profile(0x20009, name, sizeof name, v, 2, &type), 0);

    /* the fixed-length forms */
    int key = 0;
    // Only the first 4 characters count, so the x's are not part of the name.
    Register_Profile_Name_Fixed(&key, "U200xxxx", 4);
    EXPECT_EQ(key, k2);
    char field[8];
    int result = 0;
    int count = 1;
    Get_Registered_Profile_Fixed(&result, &k2, v, &count, &type, field, 8);
    EXPECT_EQ(result, k2);
    // The field is padded with blanks to 8 and has no terminator, hence the explicit length.
    EXPECT_EQ(std::string(field, 8), "U200    ");
    Find_Profile_Values_Fixed(&result, v, "U200", 4);
    EXPECT_EQ(result, -1);      /* only with the new profile manager */
}

}  // namespace
}  // namespace profiles_profile_table_test

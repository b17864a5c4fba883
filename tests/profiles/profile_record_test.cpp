#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "kwvlib/strhelp.h"
#include "platform/testhooks.h"
#include "profiles/profile.h"
#include "profiles/profile_test_text.h"

namespace profiles_profile_record_test {
namespace {

static std::string Material_Block()
{
    SteelMaterial m;
    Init_Steel_Material(&m);
    FILE* f = std::tmpfile();
    Write_Steel_Material(f, &m);
    std::string s = Text_Of(f);
    std::fclose(f);
    return s;
}

TEST(ProfileRecord, CornerSizes)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_I;
    p.h = 200; p.t_w = 10; p.b_fo = 60; p.b_fu = 100; p.t_fo = p.t_fu = 10;
    p.rolled = 1; p.r_o = p.r_u = 30; p.r_2o = 3; p.r_2u = 4;
    double t, b, t2, b2;
    /* 10 + 2*30 > 60 drops the top fillet; the bottom flange 100 keeps its own */
    Get_Profile_Corner_Sizes(&p, &t, &b, &t2, &b2);
    EXPECT_EQ(t, 0); EXPECT_EQ(b, 30); EXPECT_EQ(t2, 3); EXPECT_EQ(b2, 4);

    p.rolled = 0; p.a_o = 4; p.a_u = 5; p.weld_kind_o = 1; p.b_fo = 100;
    Get_Profile_Corner_Sizes(&p, &t, &b, &t2, &b2);
    EXPECT_EQ(t, 0);                               /* full penetration */
    EXPECT_NEAR(b, 5 * std::sqrt(2.0), 1e-12);     /* fillet weld leg */
    EXPECT_EQ(t2, 0); EXPECT_EQ(b2, 0);

    p.source = SOURCE_NONE;
    Get_Profile_Corner_Sizes(&p, &t, &b, nullptr, nullptr);
    EXPECT_EQ(t, 0); EXPECT_EQ(b, 0);
}

TEST(ProfileRecord, WebInclinationAndThickness)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_TRAPEZOID;
    p.h = 100; p.t_w = 5; p.t_fo = 8; p.b_fo = 100; p.b_fu = 140;
    EXPECT_NEAR(Get_Profile_Web_Inclination(&p), std::atan(20.0 / 100), 1e-12);
    p.b_fu = 100.0005;
    EXPECT_EQ(Get_Profile_Web_Inclination(&p), 0);
    p.type = PROFILE_BOX; p.t_fu = 12; p.b_fu = 120;
    EXPECT_NEAR(Get_Profile_Web_Inclination(&p), std::atan(10.0 / (100 - 8 - 12)), 1e-12);
    EXPECT_EQ(Get_Profile_Max_Thickness(&p), 12);
    EXPECT_EQ(Get_Profile_Min_Thickness(&p), 5);
    p.type = PROFILE_FLAT; p.h = 8; p.t_w = 20;
    EXPECT_EQ(Get_Profile_Max_Thickness(&p), 8);
    EXPECT_EQ(Get_Profile_Min_Thickness(&p), 8);
}

TEST(ProfileRecord, SymmetricAndCompare)
{
    ProfileRecord a, b;
    Profile_Init(&a);
    a.type = PROFILE_H; a.h = 270; a.t_w = 8; a.b_fo = 280; a.t_fo = 13;
    a.rolled = 1; a.r_o = 24; a.r_2o = 1;
    Profile_Make_Symmetric(&a);
    EXPECT_EQ(a.b_fu, 280); EXPECT_EQ(a.t_fu, 13); EXPECT_EQ(a.r_u, 24); EXPECT_EQ(a.r_2u, 1);
    Profile_Copy(&a, &b);
    EXPECT_EQ(Compare_Profile(&a, &b), 1);
    b.r_2u = 1.02;
    EXPECT_EQ(Compare_Profile(&a, &b), 0);
    b.r_2u = 1.005;
    EXPECT_EQ(Compare_Profile(&a, &b), 1);
    EXPECT_EQ(Compare_Profile(&a, nullptr), 0);
}

TEST(ProfileRecord, WriteAndReadBack)
{
    ProfileRecord a, b;
    Profile_Init(&a);
    a.source = SOURCE_PARAMETRIC; a.type = PROFILE_I;
    a.h = 300; a.t_w = 7.1; a.b_fo = 150; a.t_fo = 10.7; a.b_fu = 160; a.t_fu = 11.5;
    a.rolled = 1; a.r_o = 15; a.r_u = 16; a.r_2o = 2; a.r_2u = 3; a.a_o = 4; a.a_u = 5;
    a.b_uo = 6; a.b_uu = 7; a.weld_kind_o = 1; a.weld_kind_u = 0; a.hot_formed = 1;
    std::memcpy(a.name, "IPE 300 mit Lasche", 18);
    a.A = 1234;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Profile_Write(f, &a), 0);
    std::rewind(f);
    ASSERT_EQ(Profile_Read(f, &b), 0);
    std::fclose(f);
    EXPECT_EQ(b.type, PROFILE_I);
    EXPECT_EQ(b.h, 300); EXPECT_EQ(b.t_w, 7.1); EXPECT_EQ(b.b_fu, 160); EXPECT_EQ(b.t_fu, 11.5);
    EXPECT_EQ(b.r_u, 16); EXPECT_EQ(b.r_2o, 2); EXPECT_EQ(b.r_2u, 3);
    EXPECT_EQ(b.a_o, 4); EXPECT_EQ(b.a_u, 5); EXPECT_EQ(b.b_uo, 6); EXPECT_EQ(b.b_uu, 7);
    EXPECT_EQ(b.weld_kind_o, 1); EXPECT_EQ(b.hot_formed, 1);
    EXPECT_STREQ(b.name, a.name);                  /* inner blanks kept, padded to 39 */
    EXPECT_EQ(std::strlen(b.name), 39u);
    EXPECT_EQ(b.A, 0);                             /* computed fields are not stored */
    EXPECT_EQ(b.material.grade_index, a.material.grade_index);
}

TEST(ProfileRecord, OlderBlocksAreUpgraded)
{
    std::string m = Material_Block();
    ProfileRecord p;
    ASSERT_EQ(Read_Text(" 10\n 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n" + m +
                        " 2.5 0\n 0 0 0 0\n 1\n", &p), 0);
    EXPECT_EQ(p.r_u, 15);
    EXPECT_EQ(p.r_2u, 2.5);
    EXPECT_EQ(p.hot_formed, 1);

    ASSERT_EQ(Read_Text(" 2\n 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n" + m, &p), 0);
    EXPECT_EQ(p.r_2o, 0);
    EXPECT_EQ(p.r_u, 15);
    EXPECT_EQ(p.new_manager, Profile_Manager_Available(nullptr));

    /* before version 2 there was no round bar: type 2 was the angle */
    ASSERT_EQ(Read_Text(" 1\n 0 2 120 10 120 10 0 0 1 13 0 0\n L~120\n" + m, &p), 0);
    EXPECT_EQ(p.type, PROFILE_ANGLE);
    ASSERT_EQ(Read_Text(" 1\n 0 1 40 10 0 0 0 0 1 0 0 0\n Flach\n" + m, &p), 0);
    EXPECT_EQ(p.type, PROFILE_FLAT);
}

/* Blocks before version 2 name their manager profile only: the record is
   rebuilt from the profile data, keeping the material read with it; a name
   the data lack keeps the block's values. */
TEST(ProfileRecord, OldManagerBlocksAreRebuiltFromTheirName)
{
    SteelMaterial s235;
    Set_Default_Steel_Material(&s235);
    FILE* f = std::tmpfile();
    Write_Steel_Material(f, &s235);
    const std::string m = Text_Of(f);
    std::fclose(f);

    ProfileRecord p;
    ASSERT_EQ(Read_Text(" 1\n 1 0 0 0 0 0 0 0 0 0 0 0\n IPE200\n" + m, &p), 0);
    EXPECT_EQ(p.source, SOURCE_MANAGER);
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_NEAR(p.h, 200, 1e-4);
    EXPECT_NEAR(p.A, 2 * 100 * 8.5 + 183 * 5.6 + 4 * (1 - M_PI / 4) * 144, 1e-3);
    EXPECT_NEAR(p.material.f_y, 235, 1e-9);

    /* a name the data lack keeps what the block holds, the material too */
    ASSERT_EQ(Read_Text(" 1\n 1 5 270 8 280 13 280 13 1 24 0 0\n NOSUCH\n" + m, &p), 0);
    EXPECT_EQ(std::string(p.name).substr(0, 7), "NOSUCH ");
    EXPECT_EQ(p.unlisted, 1);
    EXPECT_EQ(p.h, 270);
    EXPECT_EQ(p.t_fo, 13);
    EXPECT_NEAR(p.material.f_y, 235, 1e-9);
}

/* A manager profile whose block names no profile (its name emptied) does
   not keep the values written beside the empty name: it reads as a
   profile without data, which its check then reports. A parametrised
   profile needs no name. */
/* A manager block without a name keeps the values stored beside it (as a
   name the data lack does); one without values (an unused profile) has no
   data. Either is written back as read. */
TEST(ProfileRecord, ManagerBlockWithoutANameKeepsItsValues)
{
    std::string m = Material_Block();
    const std::string values = " 1 5 270 8 280 13 280 13 1 24 0 0\n";
    const std::string tail = " 0 0\n 0 0 0 0\n 0 24 0\n";
    const std::string nameless = " " + std::string(39, '~') + "\n";
    ProfileRecord p;
    ASSERT_EQ(Read_Text(" 11\n" + values + nameless + m + tail, &p), 0);
    EXPECT_EQ(p.source, SOURCE_PARAMETRIC);
    EXPECT_EQ(p.unlisted, 1);
    EXPECT_EQ(std::string(p.name).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(p.h, 270);
    EXPECT_EQ(p.t_fo, 13);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Profile_Write(f, &p), 0);
    const std::string kept = Text_Of(f);
    std::fclose(f);
    EXPECT_NE(kept.find(" 1 5 270.000000 8.000000 280.000000 13.000000 280.000000 13.000000 1 "), std::string::npos)
        << kept;
    EXPECT_NE(kept.find(nameless), std::string::npos) << kept;
    ASSERT_EQ(Read_Text(" 11\n 1 5 0 0 0 0 0 0 1 0 0 0\n" + nameless + m + tail, &p), 0);
    EXPECT_EQ(p.source, SOURCE_MANAGER);
    EXPECT_EQ(p.h, 0);
    EXPECT_EQ(p.t_fo, 0);
    ASSERT_EQ(Read_Text(" 11\n" + values + " HE280A\n" + m + tail, &p), 0);
    EXPECT_EQ(std::string(p.name).substr(0, 7), "HE280A ");
    EXPECT_EQ(p.h, 270);
    ASSERT_EQ(Read_Text(" 11\n 0 1 40 10 0 0 0 0 1 0 0 0\n " + std::string(39, '~') + "\n" + m + tail, &p), 0);
    EXPECT_EQ(p.h, 40);
}

TEST(ProfileRecord, ManagerProfileWithoutTheNewManagerBecomesParametric)
{
    ASSERT_EQ(Profile_Manager_Available(nullptr), 0);   /* no Shapesel in EXEC */
    std::string m = Material_Block();
    ProfileRecord p;
    ASSERT_EQ(Read_Text(" 4\n 1 5 270 8 280 13 280 13 1 24 0 0\n HE280A\n" + m + " 0 1\n", &p), 0);
    EXPECT_EQ(p.source, SOURCE_PARAMETRIC);
    EXPECT_EQ(p.new_manager, 1);       /* the stored flag stays */
}

TEST(ProfileRecord, RefusedAndDamagedBlocks)
{
    std::string m = Material_Block();
    ProfileRecord p;
    EXPECT_EQ(Read_Text(" 12\n 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n" + m, &p), 1);
    EXPECT_EQ(p.h, 0);                             /* refused before any field */
    EXPECT_EQ(Read_Text(" 11\n 0 4 300 7.1\n", &p), 1);
    EXPECT_EQ(Read_Text(" 11\n 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n" + m +
                        " 0 0\n 0 0 0 0\n 0 15\n", &p), 1);
    EXPECT_EQ(Profile_Read(nullptr, &p), 1);
    EXPECT_EQ(Profile_Write(nullptr, &p), 1);
}

TEST(ProfileRecord, LongNameIsCutTo39Characters)
{
    std::string m = Material_Block();
    std::string name(60, 'X');
    ProfileRecord p;
    ASSERT_EQ(Read_Text(" 11\n 0 1 40 10 0 0 0 0 1 0 0 0\n " + name + "\n" + m +
                        " 0 0\n 0 0 0 0\n 0 0 0\n", &p), 0);
    EXPECT_EQ(std::string(p.name), std::string(39, 'X'));
}

TEST(ProfileRecord, NetAreaOfOneLegOfAnAngle)
{
    /* unequal angle l1 = 150, l2 = 100, both legs 10 thick, no radii:
       A = t1 (l1 - t2) + l2 t2 = 10 * 140 + 100 * 10 = 2400 mm²; the
       equal-leg copy 100 x 100 x 10: 10 * 90 + 100 * 10 = 1900 mm²;
       two holes of 22 in t = 10: 2 * 22 * 10 = 440 mm² */
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = PROFILE_ANGLE;
    p.rolled = 1;
    p.h = 150;
    p.t_w = 10;
    p.b_fo = 100;
    p.t_fo = 10;
    ASSERT_EQ(Profile_Compute(&p, nullptr, 0, nullptr), 0);
    ASSERT_NEAR(p.A, 10.0 * 140 + 100.0 * 10, 1e-6);
    EXPECT_NEAR(Calc_Net_Profile_Area(&p, 1, 2, 22, 10), (10.0 * 90 + 100.0 * 10) - 2 * 22 * 10, 1e-6);
    EXPECT_NEAR(Calc_Net_Profile_Area(&p, 0, 2, 22, 10), (10.0 * 140 + 100.0 * 10) - 2 * 22 * 10, 1e-6);
    /* the record itself is not changed by the copy */
    EXPECT_EQ(p.h, 150);
    EXPECT_NEAR(p.A, 2400, 1e-6);
    /* leg 1 the shorter one: l2 := l1 = 100, t2 := t1 = 8: 8 * 92 + 100 * 8 = 1536 */
    std::swap(p.h, p.b_fo);
    p.t_w = 8;
    ASSERT_EQ(Profile_Compute(&p, nullptr, 0, nullptr), 0);
    EXPECT_NEAR(Calc_Net_Profile_Area(&p, 0, 1, 22, 8), (8.0 * 92 + 100.0 * 8) - 22 * 8, 1e-6);
    /* other types: A - n d t */
    ProfileRecord flat;
    Profile_Init(&flat);
    flat.type = PROFILE_FLAT;
    flat.h = 200;
    flat.t_w = 12;
    ASSERT_EQ(Profile_Compute(&flat, nullptr, 0, nullptr), 0);
    EXPECT_NEAR(Calc_Net_Profile_Area(&flat, 1, 3, 18, 12), 200.0 * 12 - 3 * 18 * 12, 1e-6);
    EXPECT_EQ(Calc_Net_Profile_Area(nullptr, 0, 2, 22, 10), 0.0);
}

/* The block's switches (rolled, manager flag, hot-finished) are 0 or 1: any
   other value is a read error, never read as a neighbour. A weld kind is a
   fillet weld at 0 and a full-penetration weld otherwise: below 0 and above
   1 it is read as stored. */
TEST(ProfileRecord, SwitchesOutsideZeroAndOneAreRefused)
{
    std::string m = Material_Block();
    struct SwitchCase { const char* main_line; const char* manager_line; const char* weld_line; const char* hot_line; };
    const char* MAIN = " 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n";
    const SwitchCase CASES[] = {
        { " 0 4 300 7.1 150 10.7 150 10.7 2 15 0 0\n", " 0 0\n", " 0 0 0 0\n", " 0 15 0\n" },
        { " 0 4 300 7.1 150 10.7 150 10.7 -3 15 0 0\n", " 0 0\n", " 0 0 0 0\n", " 0 15 0\n" },
        { MAIN, " 0 20\n", " 0 0 0 0\n", " 0 15 0\n" },
        { MAIN, " 0 -3\n", " 0 0 0 0\n", " 0 15 0\n" },
        { MAIN, " 0 0\n", " 0 0 0 0\n", " 2 15 0\n" },
        { MAIN, " 0 0\n", " 0 0 0 0\n", " -3 15 0\n" },
    };
    ProfileRecord p;
    for (const SwitchCase& c : CASES)
        EXPECT_EQ(Read_Text(std::string(" 11\n") + c.main_line + " IPE300\n" + m + c.manager_line +
                            c.weld_line + c.hot_line, &p), 1)
            << c.main_line << c.manager_line << c.weld_line << c.hot_line;
    /* the same block with every switch at 1 is read */
    ASSERT_EQ(Read_Text(std::string(" 11\n") + MAIN + " IPE300\n" + m + " 0 1\n 0 0 1 1\n 1 15 0\n", &p), 0);
    for (const char* weld_line : {" 0 0 2 0\n", " 0 0 0 -1\n", " 0 0 -3 48\n"}) {
        ASSERT_EQ(Read_Text(std::string(" 11\n") + MAIN + " IPE300\n" + m + " 0 0\n" + weld_line + " 0 15 0\n", &p), 0)
            << weld_line;
        EXPECT_EQ(std::string(" 0 0 ") + std::to_string(p.weld_kind_o) + " " + std::to_string(p.weld_kind_u) + "\n",
                  weld_line);
    }
}

/* What the block stores stays in the record: the manager flag as the file
   holds it whatever this installation offers, the hot-finished switch of an
   open section through the section's computation. */
TEST(ProfileRecord, StoredSwitchesSurviveReadAndCompute)
{
    ASSERT_EQ(Profile_Manager_Available(nullptr), 0);   /* no Shapesel in EXEC */
    std::string m = Material_Block();
    ProfileRecord p;
    ASSERT_EQ(Read_Text(" 11\n 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n IPE300\n" + m +
                        " 0 1\n 0 0 0 0\n 1 15 0\n", &p), 0);
    EXPECT_EQ(p.new_manager, 1);
    EXPECT_EQ(p.hot_formed, 1);
    Profile_Compute(&p, nullptr, 0, "");
    EXPECT_EQ(p.hot_formed, 1);
    EXPECT_GT(p.A, 0.0);
}

/* A catalogue name stored in another spelling is the catalogue's profile,
   and an unchanged save gives the file its own bytes back; a name the user
   changes is written anew, and the stored spelling comes back with the
   profile it names. */
TEST(ProfileRecord, AStoredSpellingOfACatalogueNameIsWrittenBack)
{
    const std::string m = Material_Block();
    /* the values as the catalogue gives them (the radius in the data's
       own rounding), so that the block is the catalogue profile's */
    const std::string tail = " 0.000000 0\n 0.000000 0.000000 0 0\n 0 24.000001 0.000000\n";
    auto block = [&](const std::string& name) {
        return " 11\n 1 5 270.000000 8.000000 280.000000 13.000000 280.000000 13.000000 1 24.000001 0.000000 "
               "0.000000\n " + name + "\n" + m + tail;
    };
    auto written = [](ProfileRecord* p) {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Profile_Write(f, p), 0);
        const std::string s = Text_Of(f);
        std::fclose(f);
        return s;
    };
    /* a name written anew fills its field */
    auto anew = [](const std::string& name) { return name + std::string(39 - name.size(), '~'); };
    auto rename = [](ProfileRecord* p, const char* name) {
        std::snprintf(p->name, sizeof p->name, "%s", name);
        Pad_Blanks(p->name, PROFILE_NAME_SIZE);
    };
    ProfileRecord p;
    ASSERT_EQ(Read_Text(block("HE280A"), &p), 0);
    ASSERT_EQ(written(&p), block("HE280A"));
    for (const char* stored : {"hea280", "HEA280", "he280a", "HE280A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}) {
        SCOPED_TRACE(stored);
        ASSERT_EQ(Read_Text(block(stored), &p), 0);
        EXPECT_EQ(std::string(p.name).substr(0, 7), "HE280A ");     /* computed as the catalogue's */
        EXPECT_EQ(p.source, SOURCE_MANAGER);
        EXPECT_EQ(p.h, 270);
        EXPECT_EQ(written(&p), block(stored));
        rename(&p, "IPE100");
        EXPECT_EQ(written(&p), block(anew("IPE100")));
        rename(&p, "HE280A");
        EXPECT_EQ(written(&p), block(stored));
    }
    /* a name the catalogue lacks is no spelling of the one it stands for */
    ASSERT_EQ(Read_Text(block("hea280x"), &p), 0);
    rename(&p, "HE280A");
    EXPECT_EQ(written(&p), block(anew("HE280A")));
}

/* A profile of the new manager read where that manager is missing is
   computed parametrised and written back as the manager profile it was
   read as, byte for byte; once its class or a dimension is changed it is
   written as the parametrised profile it now is. */
TEST(ProfileRecord, AProfileOfAMissingManagerIsWrittenBackAsRead)
{
    ASSERT_EQ(Profile_Manager_Available(nullptr), 0);   /* no Shapesel in EXEC */
    const std::string m = Material_Block();
    auto block = [&](const char* source_and_type, const char* h) {
        return std::string(" 11\n ") + source_and_type + " " + h +
               " 8.000000 280.000000 13.000000 280.000000 13.000000 1 24.000001 0.000000 0.000000\n"
               " HE280A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n" + m +
               " 0.000000 1\n 0.000000 0.000000 0 0\n 0 24.000001 0.000000\n";
    };
    auto written = [](ProfileRecord* p) {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Profile_Write(f, p), 0);
        const std::string s = Text_Of(f);
        std::fclose(f);
        return s;
    };
    ProfileRecord p;
    for (const char* stored : {"1 5", "1 16", "1 3"}) {
        SCOPED_TRACE(stored);
        ASSERT_EQ(Read_Text(block(stored, "270.000000"), &p), 0);
        EXPECT_EQ(p.source, SOURCE_PARAMETRIC);
        EXPECT_EQ(written(&p), block(stored, "270.000000"));
        ProfileRecord typed = p;
        typed.h = 300;
        EXPECT_EQ(written(&typed), block((std::string("0") + (stored + 1)).c_str(), "300.000000"));
        typed = p;
        typed.type = PROFILE_I;
        EXPECT_EQ(written(&typed), block("0 4", "270.000000"));
    }
}

}  // namespace
}  // namespace profiles_profile_record_test

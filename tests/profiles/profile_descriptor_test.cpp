#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/testhooks.h"
#include "profiles/profile_descriptor.h"
#include "profiles/profile_table.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qsections.h"
#include "profiles/profile_test_text.h"

namespace profiles_profile_descriptor_test {
namespace {

namespace {

ProfileRecord Parametric(int type)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.type = type;
    return p;
}

}

TEST(ProfileDescriptor, DefaultsAndTextForm)
{
    ProfileDescriptor d;
    ASSERT_EQ(Init_Profile_Descriptor(&d), 1);
    EXPECT_EQ(Init_Profile_Descriptor(nullptr), 0);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Profile_Descriptor(f, &d), 1);
    const std::string expected =
        "0 5 110\n"
        " 0 5 32 0 0 311 0 0 0 7319\n"
        " 180.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        "«IPE300»\n"
        "0\n";
    EXPECT_EQ(Text_Of(f), expected);

    /* written and read back: equal */
    std::rewind(f);
    d.tapered = 1;
    d.dims_start[3] = 1.25;
    d.dims_end[9] = -2.5;
    d.real_settings[7] = 0.125;
    std::snprintf(d.name, sizeof d.name, "HE 280 A");
    FILE* g = std::tmpfile();
    ASSERT_EQ(Write_Profile_Descriptor(g, &d), 1);
    std::rewind(g);
    ProfileDescriptor r;
    Init_Profile_Descriptor(&r);
    ASSERT_EQ(Read_Profile_Descriptor(g, &r), 1);
    EXPECT_EQ(r.tapered, 1);
    EXPECT_EQ(r.dims_start[3], 1.25);
    EXPECT_EQ(r.dims_end[9], -2.5);
    EXPECT_EQ(r.real_settings[7], 0.125);
    EXPECT_STREQ(r.name, "HE 280 A");
    EXPECT_EQ(r.section, nullptr);
    FILE* again = std::tmpfile();
    ASSERT_EQ(Write_Profile_Descriptor(again, &r), 1);
    EXPECT_EQ(Text_Of(again), Text_Of(g));
    std::fclose(again);
    std::fclose(g);

    /* an empty name is refused */
    d.name[0] = '\0';
    FILE* e = std::tmpfile();
    Write_Profile_Descriptor(e, &d);
    EXPECT_NE(Text_Of(e).find("«»"), std::string::npos);
    std::rewind(e);
    EXPECT_EQ(Read_Profile_Descriptor(e, &r), 0);
    std::fclose(e);
    std::fclose(f);
}

TEST(ProfileDescriptor, RecordsBecomeDescriptorKinds)
{
    kwvtest::Reset();
    Dwqb_Set_Full_Mode(1);
    /* flanges that differ by any amount make the unsymmetric kind 12 */
    ProfileRecord p = Parametric(PROFILE_I);
    p.h = 300; p.t_w = 7.1; p.b_fo = 150; p.t_fo = 10.7; p.b_fu = 150; p.t_fu = 10.7000001;
    ProfileDescriptor* d = Set_Profile_Descriptor(&p, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 12);
    EXPECT_EQ(d->parametric, 1);
    EXPECT_EQ(d->setting, 100);
    EXPECT_EQ(d->name[0], '\0');
    double Ds[10], De[10];
    Expand_Descriptor_Dimensions(d, Ds, De);
    EXPECT_NEAR(Ds[0], 30, 1e-12);
    EXPECT_NEAR(Ds[2], 0.71, 1e-12);
    EXPECT_NEAR(Ds[9], 1.07000001, 1e-12);
    p.t_fu = 10.7;
    d = Set_Profile_Descriptor(&p, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 0);

    /* a box keeps its upper overhang in D6 and passes 0 as D7 */
    ProfileRecord box = Parametric(PROFILE_BOX);
    box.h = 400; box.t_w = 10; box.b_fo = 300; box.t_fo = 20; box.b_fu = 300; box.t_fu = 20;
    box.b_uo = 30; box.b_uu = 40;
    d = Set_Profile_Descriptor(&box, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 9);
    Expand_Descriptor_Dimensions(d, Ds, De);
    EXPECT_NEAR(Ds[6], 3, 1e-12);
    EXPECT_EQ(Ds[7], 0);

    /* a trapezoid is a channel on its side: D0 the flange width */
    ProfileRecord tr = Parametric(PROFILE_TRAPEZOID);
    tr.h = 60; tr.t_w = 5; tr.b_fo = 100; tr.t_fo = 5; tr.b_fu = 160;
    d = Set_Profile_Descriptor(&tr, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, 2);
    Expand_Descriptor_Dimensions(d, Ds, De);
    EXPECT_NEAR(Ds[0], 10, 1e-12);
    EXPECT_NEAR(Ds[1], 6, 1e-12);

    /* type 0 and codes above 17 give none */
    ProfileRecord none = Parametric(0);
    EXPECT_EQ(Set_Profile_Descriptor(&none, 1), nullptr);
    none.type = 18;
    EXPECT_EQ(Set_Profile_Descriptor(&none, 1), nullptr);

    /* a table profile by name */
    ProfileRecord named;
    Profile_Init(&named);
    named.source = SOURCE_MANAGER;
    std::snprintf(named.name, sizeof named.name, "  HE280A ");
    d = Set_Profile_Descriptor(&named, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->name, "HE280A");
    EXPECT_GT(d->record_no, 0);
    EXPECT_NEAR(d->dims_start[0], 27, 1e-6);
    EXPECT_NEAR(d->dims_start[6], 0.8, 1e-6);

    /* a record of the description path takes the descriptor's section and
       stays as it is */
    ProfileRecord other = Parametric(PROFILE_I);
    other.source = SOURCE_NONE;
    other.A = 7;
    EXPECT_EQ(Calc_Profile_Dwqb_Values(&other, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(other.A, 7);
    EXPECT_GT(DWQB_MODEL.res.A, 90);        /* the HE 280 A of the descriptor */
}

TEST(ProfileDescriptor, TaperedSetsAndHeaders)
{
    kwvtest::Reset();
    ProfileDescriptor d;
    Init_Profile_Descriptor(&d);
    const double D1[10] = { 30, 15, 0.7, 1.0, 15, 15, 1.4, 1.4, 1.0, 1.0 };
    const double D2[10] = { 50, 25, 0.9, 1.4, 25, 25, 1.8, 1.8, 1.4, 1.4 };
    ASSERT_EQ(Set_Descriptor_Parametric(&d, 5, 100, 0, 1, D1, D2), 1);
    EXPECT_EQ(d.tapered, 1);

    ProfileDescriptor c = d;
    Cut_Profile_Descriptor(&c, 0, 1);
    EXPECT_EQ(std::memcmp(&c, &d, sizeof d), 0);

    SectionHeader h;
    float f[8];
    char key[SECTION_KEY_TEXT + 1];
    ASSERT_EQ(Build_Section_Header(&d, 0.5, &h, f, key), 1);
    EXPECT_EQ(h.shape_code, 1);
    EXPECT_EQ(h.record_no, 0);
    EXPECT_STREQ(key, "");
    /* the mean of both sets: h, b, web, flange */
    EXPECT_FLOAT_EQ(f[0], 40);
    EXPECT_FLOAT_EQ(f[1], 20);
    EXPECT_FLOAT_EQ(f[2], 0.8f);
    EXPECT_FLOAT_EQ(f[3], 1.2f);
    EXPECT_EQ(f[4], 0);

    Cut_Profile_Descriptor(&c, 0.5, 0.75);
    EXPECT_NEAR(c.dims_start[0], 40, 1e-12);
    EXPECT_NEAR(c.dims_end[0], 45, 1e-12);

    /* a table profile's key text: blank (or '-' when turned), three blanks,
       the name padded to 35 */
    ProfileDescriptor t;
    Init_Profile_Descriptor(&t);
    Set_Descriptor_By_Name(&t, 5, 100, "IPE300");
    t.turned = 1;
    ASSERT_EQ(Build_Section_Header(&t, 0, &h, f, key), 1);
    EXPECT_EQ(h.shape_code, 0);
    EXPECT_EQ(h.record_no, t.record_no);
    EXPECT_EQ(std::string(key), "-   IPE300" + std::string(29, ' '));

    /* kinds the header cannot take */
    d.kind = 13;
    EXPECT_EQ(Build_Section_Header(&d, 0, &h, f, key), 0);
    EXPECT_EQ(Calc_Profile_Descriptor(&d, 0, nullptr, 2), 1);
    ProfileDescriptor imp;
    Init_Profile_Descriptor(&imp);
    Set_Descriptor_Imported(&imp, 5, 100, nullptr);
    EXPECT_EQ(Build_Section_Header(&imp, 0, &h, f, key), 0);
}

TEST(DescriptorKinds, ConversionsAndFlatBars)
{
    kwvtest::Reset();
    ProfileDescriptor d;
    Init_Profile_Descriptor(&d);
    ASSERT_EQ(Convert_Descriptor_Kind(0, &d), 1);
    EXPECT_EQ(d.series, 5);
    EXPECT_EQ(d.series_entry, 32);
    EXPECT_STREQ(d.name, "IPE300");
    EXPECT_NEAR(d.dims_start[0], 30, 1e-6);

    /* channels come from series 2 unless the descriptor is in 11 */
    ASSERT_EQ(Convert_Descriptor_Kind(2, &d), 1);
    EXPECT_EQ(d.series, 2);
    EXPECT_EQ(d.series_entry, Get_Profile_Series_Count(2) - 1);
    EXPECT_STREQ(d.name, Get_Profile_Series_Name(2, d.series_entry));

    /* a database profile keeps its name; to kind 6 it becomes series 4096 */
    ProfileDescriptor db;
    Init_Profile_Descriptor(&db);
    db.series_entry = ENTRY_FROM_DB;
    std::snprintf(db.name, sizeof db.name, "R 88.9 x 5.0(w)");
    Convert_Descriptor_Kind(6, &db);
    EXPECT_EQ(db.series, SERIES_ROUND_TUBE);
    EXPECT_EQ(db.kind, 6);
    EXPECT_STREQ(db.name, "R 88.9 x 5.0(w)");

    /* a table tube by its diameter and wall index */
    ProfileDescriptor tube;
    Init_Profile_Descriptor(&tube);
    tube.series_entry = 25;
    tube.wall_index = 13;
    Convert_Descriptor_Kind(6, &tube);
    EXPECT_STREQ(tube.name, "R88.9X5");

    /* to a parametric flat bar */
    ProfileDescriptor flat;
    Init_Profile_Descriptor(&flat);
    Convert_Descriptor_Kind(10, &flat);
    EXPECT_EQ(flat.parametric, 1);
    EXPECT_EQ(flat.kind, 10);
    double h, t;
    ASSERT_EQ(Get_Flat_Bar_Dimensions(&flat, 0.5, &h, &t), 1);
    EXPECT_NEAR(h, 30, 1e-6);         /* D0 of IPE300 */
    EXPECT_NEAR(t, 0.71, 1e-6);       /* D2 */
    ProfileDescriptor imp;
    Init_Profile_Descriptor(&imp);
    imp.kind = DESCRIPTOR_KIND_IMPORTED;
    EXPECT_EQ(Get_Flat_Bar_Dimensions(&imp, 0, &h, &t), 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(Get_Flat_Bar_Dimensions(&d, 0, &h, &t), 0);

    /* imported sections: another kind is refused; without the sibling
       program the descriptor keeps its section and the missing installation
       is reported */
    EXPECT_EQ(Edit_Imported_Section(&d), 0);
    ImportedSection* s = New_Imported_Section();
    ASSERT_NE(s, nullptr);
    s->kind = 1;
    Rename_Imported_Section(s, "Blech");
    ProfileDescriptor q;
    Init_Profile_Descriptor(&q);
    Set_Descriptor_Imported(&q, 5, 100, s);
    EXPECT_EQ(s->references, 1);
    int count = Count_Imported_Sections();
    EXPECT_EQ(Edit_Imported_Section(&q), 1);
    EXPECT_EQ(q.section, s);
    EXPECT_EQ(Count_Imported_Sections(), count);
    ASSERT_FALSE(kwvtest::Messages().empty());
    EXPECT_EQ(kwvtest::Messages().back().lines.at(2), "Das Programm Y7-SEKA");
    /* its header names the section's place in the list */
    SectionHeader hd;
    float f[8];
    char key[SECTION_KEY_TEXT + 1];
    ASSERT_EQ(Build_Section_Header(&q, 0, &hd, f, key), 1);
    EXPECT_EQ(hd.shape_code, 99);
    char expected[32];
    std::snprintf(expected, sizeof expected, "    #Q%06d", Get_Imported_Section_Number(s));
    EXPECT_STREQ(key, expected);
    Release_Profile_Descriptor(&q);
    EXPECT_EQ(Save_Imported_Sections(), 1);
    EXPECT_EQ(Get_Imported_Section_Number(s), 0);   /* purged without references */
}

}  // namespace
}  // namespace profiles_profile_descriptor_test

/* The stand-alone record: defaults, its file block with the version-0 and
   default-request forms, and the owner links of its four sub-records. */
#include "module_fixture.h"

namespace tstub_module_fwt_record_test {
namespace {

class RecordTest : public ::testing::Test {
protected:
    FastenerWeldTStubRecord a, b;
    void SetUp() override
    {
        Reset_Messages();
        Fastener_Weld_TStub_Init(&a);
        Fastener_Weld_TStub_Init(&b);
        Fastener_Weld_TStub_Defaults(&a);
    }
    void TearDown() override
    {
        PrintControl_Defaults(&a.print);
        PrintControl_Defaults(&b.print);
        Set_Edition(EDITION_2010);
    }
};

TEST_F(RecordTest, DefaultsReadBackEqual)
{
    /* the material readers derive the strengths of the stored grades, so
       the text is stable from the first read on */
    const std::string text = Block_Written(Fastener_Weld_TStub_Write, &a);
    ASSERT_EQ(Block_Read(Fastener_Weld_TStub_Read, text, &b), 0);
    const std::string again = Block_Written(Fastener_Weld_TStub_Write, &b);
    FastenerWeldTStubRecord c;
    Fastener_Weld_TStub_Init(&c);
    ASSERT_EQ(Block_Read(Fastener_Weld_TStub_Read, again, &c), 0);
    EXPECT_EQ(Block_Written(Fastener_Weld_TStub_Write, &c), again);
    PrintControl_Defaults(&c.print);
    EXPECT_EQ(Compare_Partial_Factors(&b.partial_factors, &a.partial_factors), 1);
    EXPECT_EQ(Compare_Fastener_Records(&b.fastener.fastener, &a.fastener.fastener), 1);
    EXPECT_DOUBLE_EQ(b.fastener.p2, 80);
    EXPECT_DOUBLE_EQ(b.weld.plate2.t, 16);
    EXPECT_DOUBLE_EQ(b.tstub.e1, 60);
    EXPECT_DOUBLE_EQ(b.compression.c1, 40);
    EXPECT_DOUBLE_EQ(b.compression.f_ck, 20);
    EXPECT_EQ(b.edition, 1);
    EXPECT_EQ(b.forces_given, 1);
    EXPECT_EQ(b.fastener.tension_category, b.fastener.fastener.hv_set ? TENSION_CATEGORY_E : TENSION_CATEGORY_D);
    EXPECT_EQ(b.weld.options, 40);
    EXPECT_DOUBLE_EQ(b.compression.plate.l, 400);
    EXPECT_DOUBLE_EQ(b.tstub.flange.l, 140);
}

TEST_F(RecordTest, NegativeVersionGivesDefaultRecord)
{
    b.tstub.e = 99;
    ASSERT_EQ(Block_Read(Fastener_Weld_TStub_Read, " -1\n", &b), 0);
    EXPECT_EQ(Block_Written(Fastener_Weld_TStub_Write, &b), Block_Written(Fastener_Weld_TStub_Write, &a));
    EXPECT_DOUBLE_EQ(b.tstub.e, 50);
}

TEST_F(RecordTest, VersionZeroHasNoEditionAndSwitchesOnDerivations)
{
    a.print.intermediate_results = 0;
    a.print.sketches = 0;
    a.stored_flag = 1;
    std::string text = Block_Written(Fastener_Weld_TStub_Write, &a);
    const std::string head = " 1\n 1 1 1 1 1 1 1 0\n";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text.substr(0, 40);
    text.replace(0, head.size(), " 0\n 1 1 1 1 1 1 0\n");
    ASSERT_EQ(Block_Read(Fastener_Weld_TStub_Read, text, &b), 0);
    EXPECT_EQ(b.print.intermediate_results, 1);
    EXPECT_EQ(b.print.sketches, 1);
    EXPECT_EQ(b.edition, 0);
    EXPECT_EQ(b.stored_flag, 0);            /* never kept from the file */
    EXPECT_EQ(b.tstub.stored_flag, 1);
}

TEST_F(RecordTest, NewerOrDamagedBlocksAreReadErrors)
{
    std::string text = Block_Written(Fastener_Weld_TStub_Write, &a);
    std::string newer = text;
    newer[1] = '2';
    EXPECT_EQ(Block_Read(Fastener_Weld_TStub_Read, newer, &b), 1);
    std::string edition = text;
    edition[4] = '7';                       /* edition 7 */
    EXPECT_EQ(Block_Read(Fastener_Weld_TStub_Read, edition, &b), 1);
    EXPECT_EQ(Block_Read(Fastener_Weld_TStub_Read, text.substr(0, text.size() / 2), &b), 1);
    EXPECT_EQ(b.stored_flag, 0);
}

TEST_F(RecordTest, LinksHandOwnerOptionsToAllFour)
{
    a.print_option = 1;
    a.forces_given = 0;
    Link_Fastener_Connection_Options(&a);
    Link_Weld_Connection_Options(&a);
    Link_TStub_Options(&a);
    Link_TStub_Compression_Options(&a);
    EXPECT_EQ(a.fastener.shared_material, 1);
    EXPECT_EQ(a.fastener.forces_given, 0);
    EXPECT_EQ(a.fastener.partial_factors, &a.partial_factors);
    EXPECT_EQ(a.weld.print_option, 1);
    EXPECT_EQ(a.weld.summary, 1);
    EXPECT_EQ(a.weld.factors, &a.partial_factors);
    EXPECT_EQ(a.tstub.print_option, 1);
    EXPECT_EQ(a.tstub.partial_factors, &a.partial_factors);
    EXPECT_EQ(a.tstub.ultimate, 0);
    EXPECT_EQ(a.tstub.weld_method, 1);
    EXPECT_EQ(a.compression.summary, 1);
    EXPECT_EQ(a.compression.partial_factors, &a.partial_factors);
    EXPECT_DOUBLE_EQ(a.compression.l_eff, 0);   /* base-plate layout */

    a.compression.c2 = 30;                      /* flange layout: l_eff = b_p, b_eff = c1 + c2 + t_s */
    Link_TStub_Compression_Options(&a);
    EXPECT_DOUBLE_EQ(a.compression.l_eff, 250);
    EXPECT_DOUBLE_EQ(a.compression.b_eff, 40 + 30 + 10);
}

}  // namespace
}  // namespace tstub_module_fwt_record_test

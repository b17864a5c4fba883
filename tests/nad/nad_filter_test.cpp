/* Rule display filter: which application definition files count, what an
   item holds, and the masks of the Eurocode parts. */
#include "nad/nad_filter.h"
#include "platform/testhooks.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

namespace nad_nad_filter_test {
namespace {

using namespace nadtest;

class NadFilter : public ::testing::Test {
protected:
    Folder exec;
    void SetUp() override
    {
        Env("EXEC", exec.str().c_str());
        Reset_NAD_Display_Filter();
    }
};

TEST_F(NadFilter, ItemsOfTheDefinitionFiles)
{
    Write(exec.path / "Stahl" / "APP0152.DEF",
          "#NAME \xAE" "Anschlüsse\xAF\n#SERVICE \xAE" "Dienst\xAF\n#GROUP x\n\xAEGruppe\xAF\n#NADS 1\n");
    Write(exec.path / "Holz" / "APP0073.DEF", "#NADS -1\n- 0 1 - - 101 - - - 11\n");
    /* ignored: "#NADS 0", no number after "APP", no "#NADS" line */
    Write(exec.path / "A" / "APP0074.DEF", "#NADS 0\n");
    Write(exec.path / "B" / "APPX.DEF", "#NADS 1\n");
    Write(exec.path / "C" / "app0075.def", "#NAME \xAEohne\xAF\n");
    Load_NAD_Display_Filter();
    ASSERT_EQ(NAD_Display_Filter_Count(), 2);
    const NadDisplayFilterItem* steel = nullptr;
    const NadDisplayFilterItem* timber = nullptr;
    for (int i = 0; i < 2; i++) {
        const NadDisplayFilterItem* it = NAD_Display_Filter_Item(i);
        (it->application == 152 ? steel : timber) = it;
    }
    ASSERT_NE(steel, nullptr);
    ASSERT_NE(timber, nullptr);
    EXPECT_STREQ(steel->name, "ANSCHLüSSE");        /* toupper leaves the umlaut */
    EXPECT_STREQ(steel->service, "Gruppe");
    EXPECT_EQ(steel->has_masks, 0);
    EXPECT_EQ(steel->mask_bits, 1);
    EXPECT_STREQ(timber->name, "HOLZ");
    EXPECT_STREQ(timber->service, "Bauteil");
    EXPECT_EQ(timber->has_masks, 1);
    /* masks of parts 2 ("1"), 5 and 9; "0" and "-" are none */
    EXPECT_EQ(timber->mask_bits, (1 << 2) | (1 << 5) | (1 << 9));
    EXPECT_EQ(timber->masks[1], nullptr);
    EXPECT_STREQ(timber->masks[5], "101");
    /* application 152 is current: a number filter, no masks */
    EXPECT_EQ(Select_NAD_Display_Filter_Item(), 152);
    EXPECT_EQ(NAD_Display_Filter_Has_Masks(), 0);
}

TEST_F(NadFilter, MaskPositionsOfTheCurrentApplication)
{
    Write(exec.path / "X" / "APP0152.DEF", "#NADS -1\n- - - 1111100000 - 101 - - - -\n");
    Load_NAD_Display_Filter();
    Load_NAD_EC3_Rule_Flags();
    for (int j = 0; j <= 10; j++)
        EXPECT_EQ(NAD_EC3_RULE_FLAGS[j], j >= 6 ? 1 : 0) << "F" << j;
    struct Case { int part, position, shown; };
    static const Case CASES[] = {
        { 5, 0, 1 }, { 5, 1, 0 }, { 5, 2, 1 }, { 5, 3, 0 },     /* beyond the end: hidden */
        { 4, 0, 1 }, { 4, 50, 1 },                               /* no mask: shown */
        { 10, 0, 1 }, { -1, 0, 1 },                              /* no such part */
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Is_NAD_Rule_Shown(c.part, c.position), c.shown) << c.part << "/" << c.position;
}

/* A mask word longer than the reader takes ends that file's reading. */
TEST_F(NadFilter, OverlongMaskWordDropsTheFile)
{
    Write(exec.path / "X" / "APP0152.DEF", "#NADS -1\n- - - " + std::string(80, '1') + " - - - - - -\n");
    Load_NAD_Display_Filter();
    EXPECT_EQ(NAD_Display_Filter_Count(), 0);
    EXPECT_EQ(NAD_Display_Filter_Shows_All(), 1);
}

/* Without EXEC nothing is read and the next request tries again. */
TEST_F(NadFilter, RetriedWhileExecCannotBeSearched)
{
    Env("EXEC", (exec.str() + "/fehlt").c_str());
    Load_NAD_Display_Filter();
    EXPECT_EQ(Is_NAD_Rule_Shown(3, 0), 1);
    Write(exec.path / "fehlt" / "X" / "APP0152.DEF", "#NADS -1\n- - - 0 - - - - - -\n");
    Load_NAD_Display_Filter();
    EXPECT_EQ(NAD_Display_Filter_Count(), 1);
    EXPECT_EQ(Is_NAD_Rule_Shown(3, 0), 1);      /* a single "0" is no mask */
}

}  // namespace
}  // namespace nad_nad_filter_test

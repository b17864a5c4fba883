#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/vodudiredu.h"

namespace platform_format_number_test {
namespace {

TEST(FormatNumber, FlagsWidthAndDecimals)
{
    struct {
        double value;
        int flags, width, a4, decimals;
        const char* text;
    } cases[] = {
        {1.35, 882, 20, 5, 2, "1.35"},     /* 0x20: no padding */
        {12.5, 0, 8, 0, 2, "   12.50"},    /* right-aligned in the width */
        {3, 16, 4, 0, 0, "   3"},          /* 16: no decimals */
        {2.6, 16, 4, 0, 2, "   3"},
        {-0.125, 0, 0, 0, 3, "-0.125"},
        {1234567.5, 0, 4, 0, 1, "1234567.5"}, /* wider than the width: whole */
    };
    for (auto& c : cases) {
        char buffer[64];
        EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, c.a4, c.decimals, buffer), c.text)
            << c.value;
        EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, c.a4, c.decimals), c.text) << c.value;
    }
}

TEST(FormatNumber, NeverCutsANumber)
{
    /* 1e60 with two decimals needs 64 characters, more than the 40 a
       buffer without a larger width holds: stars, not a shortened value */
    char buffer[64];
    EXPECT_EQ(std::string(formatNumber(1e60, 0, 8, 0, 2, buffer)), std::string(40, '*'));
    /* a wide field gives the room */
    char wide[300];
    EXPECT_EQ(std::string(formatNumber(1e60, 0, 70, 0, 2, wide)).size(), 70u);
}

}  // namespace
}  // namespace platform_format_number_test

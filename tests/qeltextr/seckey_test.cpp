/*
 * Checks how section keys are ordered and copied. Comparison gives 0 for equal keys and puts a
 * null key before a real one; the data bytes decide once the descriptions agree and the length is
 * above 0. A copy gives the target its own buffer, which a later, shorter copy reuses.
 */
#include "qeltextr/seckey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qeltextr_seckey_test {
namespace {

namespace {

TEST(SectionKey, EqualDescriptionsWithoutDataCompareEqual)
{
    SectionKey a{}, b{};
    a.desc.kind = b.desc.kind = 3;
    a.desc.dims[0] = b.desc.dims[0] = 20.0;
    char junk1[4] = "abc", junk2[4] = "xyz";
    a.data = junk1;          /* len 0: the data are not looked at */
    b.data = junk2;
    EXPECT_EQ(Compare_Section_Keys(&a, &b), 0);
    EXPECT_EQ(Compare_Section_Keys(&a, &a), 0);
    b.desc.dims[0] = 22.0;
    EXPECT_NE(Compare_Section_Keys(&a, &b), 0);
}

TEST(SectionKey, NullSortsFirst)
{
    SectionKey a{};
    EXPECT_EQ(Compare_Section_Keys(nullptr, nullptr), 0);
    EXPECT_LT(Compare_Section_Keys(nullptr, &a), 0);
    EXPECT_GT(Compare_Section_Keys(&a, nullptr), 0);
}

TEST(SectionKey, CopyReusesABufferThatIsLargeEnough)
{
    char text[] = "#Q000001 section text";
    SectionKey src{}, dst{};
    src.desc.kind = 7;
    src.len = (int32_t)std::strlen(text);
    src.data = text;
    ASSERT_EQ(Copy_Section_Key(&dst, &src), 1);
    EXPECT_EQ(Compare_Section_Keys(&dst, &src), 0);
    char* buffer = dst.data;
    // The first copy stored 21 bytes, so 5 fit into the same buffer and the pointer must not
    // change.
    src.len = 5;
    ASSERT_EQ(Copy_Section_Key(&dst, &src), 1);
    EXPECT_EQ(dst.data, buffer);
    EXPECT_EQ(Compare_Section_Keys(&dst, &src), 0);
    /* data compare decides when the descriptions agree */
    dst.data[0] = 'X';
    EXPECT_NE(Compare_Section_Keys(&dst, &src), 0);
    // Only dst is freed, since src.data points at the local array.
    Free_Section_Key(&dst);
    EXPECT_EQ(dst.data, nullptr);
    EXPECT_EQ(dst.cap, 0);
    EXPECT_EQ(Copy_Section_Key(nullptr, &src), 0);
}

}  // namespace

}  // namespace
}  // namespace qeltextr_seckey_test

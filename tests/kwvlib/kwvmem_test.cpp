/*
 * Passes blocks through the tracked allocation calls and checks that growing keeps the contents,
 * that Calloc_Tracked zeroes and that a duplicate is a block of its own.
 */
#include "kwvlib/kwvmem.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kwvlib_kwvmem_test {
namespace {

TEST(MemoryWrappers, PassThroughToTheRuntime)
{
    char* p = (char*)Malloc_Tracked(__FILE__, __LINE__, "null", 4);
    ASSERT_NE(p, nullptr);
    // Four bytes include the terminating zero, which the comparison after the reallocation relies
    // on.
    memcpy(p, "abc", 4);
    p = (char*)Realloc_Tracked(__FILE__, __LINE__, "null", p, 100);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p, "abc");
    Free_Tracked(__FILE__, __LINE__, "null", p);

    int* z = (int*)Calloc_Tracked(__FILE__, __LINE__, "null", 8, sizeof(int));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(z[i], 0);
    Free_Tracked(__FILE__, __LINE__, "null", z);

    const char* text = "Stützensteg";
    char* copy = Strdup_Tracked(__FILE__, __LINE__, "null", text);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, text);
    EXPECT_STREQ(copy, text);
    Free_Tracked(__FILE__, __LINE__, "null", copy);
    // Null is passed through here, whereas plain strdup needs a valid string.
    EXPECT_EQ(Strdup_Tracked(__FILE__, __LINE__, "null", nullptr), nullptr);
}

}  // namespace
}  // namespace kwvlib_kwvmem_test

#include "kwvlib/textblock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace formkit_textblock_test {
namespace {

namespace {

std::string Block_Of(const char* text)
{
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Text_Block(f, text), 1);
    rewind(f);
    std::string bytes;
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes += (char)c;
    fclose(f);
    return bytes;
}

/* Reads a block from the bytes; the text as std::string, "(null)" for null. */
std::string Read_Of(const std::string& bytes)
{
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    char* text = Read_Text_Block(f);
    fclose(f);
    std::string result = text ? std::string(text) : std::string("(null)");
    Free_Text(text);
    return result;
}

}

TEST(TextBlock, ChunksOfAHundredBytes)
{
    std::string t250 = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
    EXPECT_EQ(Block_Of(t250.c_str()), "TXB250\n\xAE" + std::string(100, 'a') + "\xAF\n\xAE" +
                                          std::string(100, 'b') + "\xAF\n\xAE" + std::string(50, 'c') +
                                          "\xAF\n");
    EXPECT_EQ(Read_Of(Block_Of(t250.c_str())), t250);

    std::string t100(100, 'x');
    EXPECT_EQ(Block_Of(t100.c_str()), "TXB100\n\xAE" + t100 + "\xAF\n");
    EXPECT_EQ(Read_Of(Block_Of(t100.c_str())), t100);
}

TEST(TextBlock, NewlinesTravelAsByteOne)
{
    EXPECT_EQ(Block_Of("a\nb"), "TXB3\n\xAE" "a\x01" "b\xAF\n");
    EXPECT_EQ(Read_Of(Block_Of("a\nb")), "a\nb");
}

TEST(TextBlock, NullAndEmptyTextsReadBackNull)
{
    EXPECT_EQ(Block_Of(nullptr), "TXB0\n");
    EXPECT_EQ(Block_Of(""), "TXB0\n");
    EXPECT_EQ(Read_Of("TXB0\n"), "(null)");
    EXPECT_EQ(Read_Of("  \n TXB5\n\xAEhello\xAF\n"), "hello");   /* blanks and lines before the tag */
    EXPECT_EQ(Read_Of("XB5\n\xAEhello\xAF\n"), "(null)");         /* no tag */
    EXPECT_EQ(Read_Of("TXB-3\n"), "(null)");
}

/* A chunk longer than the length in the tag is cut at that length: the
   text never outgrows its allocation; a length beyond 100000 chunks of 100
   bytes is no block and allocates nothing. */
TEST(TextBlock, TheTagBoundsTheText)
{
    EXPECT_EQ(Read_Of("TXB10\n\xAE" + std::string(50, 'z') + "\xAF\n"), std::string(10, 'z'));
    EXPECT_EQ(Read_Of("TXB20000000\n\xAE" "abc\xAF\n"), "(null)");
    /* chunks missing: what was there */
    EXPECT_EQ(Read_Of("TXB150\n\xAE" + std::string(100, 'q') + "\xAF\n"), std::string(100, 'q'));
}

TEST(TextBlock, SizeAndFree)
{
    EXPECT_EQ(Get_Text_Size(nullptr), 0);
    EXPECT_EQ(Get_Text_Size(""), 1);
    EXPECT_EQ(Get_Text_Size("abc"), 4);
    char* t = (char*)malloc(4);
    EXPECT_EQ(Free_Text(t), nullptr);
    EXPECT_EQ(Free_Text(nullptr), nullptr);
}

}  // namespace
}  // namespace formkit_textblock_test

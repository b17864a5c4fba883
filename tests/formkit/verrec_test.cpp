/*
 * Checks versioned text records: a data version first, then structures with their own version
 * lines and fields separated by blanks. Begin_Record_Write or Begin_Record_Read takes the stream,
 * and the field calls that follow work on it without naming it, so one of the two must come first.
 * Each structure version read becomes the current one until End_Struct_Version. A read names the
 * version its field came with; if that is newer than the current version, the default is used and
 * the file position stays.
 */
#include "formkit/verrec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "formkit/msgchan.h"
#include "platform/testhooks.h"

namespace formkit_verrec_test {
namespace {

namespace {

// The rewind allows the change from writing to reading and makes the version line the first thing
// read. The caller closes the stream.
FILE* Stream_With(const std::string& bytes)
{
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

// Reads from the start and leaves the stream at its end, so a test that wants to read records
// afterwards has to rewind.
std::string All_Bytes(FILE* f)
{
    std::string s;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        s += (char)c;
    return s;
}

// The record of messages is emptied around each test, since some tests count the messages shown so
// far.
struct VersionedRecords : ::testing::Test {
    void SetUp() override { kwvtest::Reset(); }
    void TearDown() override { kwvtest::Reset(); }
};

}

TEST_F(VersionedRecords, WritesVersionLinesAndFieldForms)
{
    FILE* f = tmpfile();
    ASSERT_EQ(Begin_Record_Write(f, 2.0), 0);
    ASSERT_EQ(Write_Struct_Version(1.2), 0);
    const char c = 'x';
    const double d = 0.25;
    const int i = -7;
    EXPECT_EQ(Write_Record_Field(&c, 'c'), 0);
    EXPECT_EQ(Write_Record_Field(&d, 'd'), 0);
    EXPECT_EQ(Write_Record_Field(&i, 'i'), 0);
    EXPECT_EQ(Write_Record_Field("Wort", 's'), 0);
    EXPECT_EQ(Write_Record_Field("a b", 't'), 0);
    EXPECT_EQ(Write_Record_Field("", 't'), 0);
    // An unknown form is refused with 1 and adds nothing to the line, as the expected bytes below
    // show.
    EXPECT_EQ(Write_Record_Field(&i, 'x'), 1);
    EXPECT_EQ(End_Record_Line(), 0);
    EXPECT_EQ(Write_Placeholder_Field('d'), 0);
    EXPECT_EQ(Write_Placeholder_Field('t'), 0);
    EXPECT_EQ(Write_Record_Comment("Ende"), 0);
    // The literal is split behind \x8C because b is a hex digit and would otherwise become part of
    // the escape. The empty text is written as a visible marker, as a field of no characters would
    // be lost between the blanks.
    EXPECT_EQ(All_Bytes(f), " 2.000000  # Datenversionsnummer\n"
                            " 1.200000 # Strukturversionsnummer\n"
                            " x  2.500000e-01  -7  Wort  a\x8C" "b  !\xA7$%&/()=? \n"
                            " -1.000000e+00  *** # Ende\n");
    fclose(f);
}

/* Texts go through the blank encoding; the marker and one blank read back
   as the empty text. */
TEST_F(VersionedRecords, TextsReadBack)
{
    FILE* f = tmpfile();
    Begin_Record_Write(f, 1.0);
    for (const char* t : {"a b", "", " ", "Stütze 3 oben", " Teil A"})
        Write_Record_Field(t, 't');
    End_Record_Line();
    rewind(f);
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    // The single blank comes back empty, but the blank in front of "Teil A" survives because more
    // text follows it.
    const char* expected[] = {"a b", "", "", "Stütze 3 oben", " Teil A"};
    for (const char* e : expected) {
        char text[RECORD_TEXT_SIZE];
        ASSERT_EQ(Read_Record_Field(text, 't', 0.0, 0.0, sizeof text), 0);
        EXPECT_STREQ(text, e);
    }
    fclose(f);
}

/* A field of version 2 in a version-1 structure takes its default and
   leaves the next field in place. */
TEST_F(VersionedRecords, NewerFieldsTakeTheirDefaults)
{
    FILE* f = Stream_With(" 3.0 # Daten\n 1.0 # Struktur\n 5 \xAE 2.5\n");
    ASSERT_EQ(Begin_Record_Read(f, 3.0), 0);
    // The structure's 1.0 now replaces the data version 3.0 as the measure for the fields below.
    ASSERT_EQ(Read_Struct_Version(2.0), 0);
    EXPECT_DOUBLE_EQ(Get_Record_Version(), 1.0);
    int a = 0, b = 0, rounded = 0;
    double x = 0.0, missing = 0.0;
    char word[16] = "old";
    EXPECT_EQ(Read_Record_Field(&a, 'i', 1.0, 0.0, 0), 0);
    // Version 2.0 is newer than 1.0, so b takes 9 and the file stays in front of the next word.
    EXPECT_EQ(Read_Record_Field(&b, 'i', 2.0, 9.0, 0), 0);
    EXPECT_EQ(Read_Record_Field(&rounded, 'i', 2.0, -2.5, 0), 0);
    EXPECT_EQ(Read_Record_Field(&missing, 'd', 1.5, 4.25, 0), 0);
    // A newer word field has no default of its own: it becomes empty, and "old" is overwritten.
    EXPECT_EQ(Read_Record_Field(word, 's', 2.0, 0.0, sizeof word), 0);
    // Uses the second half of the array as a destination of 8 bytes. It gets the word right after
    // the 5, which shows that the four skipped fields consumed nothing.
    EXPECT_EQ(Read_Record_Field(word + 8, 's', 1.0, 0.0, 8), 0);
    EXPECT_EQ(Read_Record_Field(&x, 'd', 1.0, 0.0, 0), 0);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(rounded, -3);                                 /* half away from zero */
    EXPECT_DOUBLE_EQ(missing, 4.25);
    EXPECT_STREQ(word, "");
    EXPECT_STREQ(word + 8, "\xAE");
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_EQ(Read_Int_Field(5.0, 7), 7);
    // Leaving the structure makes the data version 3.0 current again.
    End_Struct_Version();
    EXPECT_DOUBLE_EQ(Get_Record_Version(), 3.0);
    fclose(f);
}

/* A comment line longer than any buffer is skipped to its end; the field
   after it is read whole. */
TEST_F(VersionedRecords, LongCommentLinesAreSkippedWhole)
{
    // The 99 stands at the far end of the comment: if skipping stopped early, it would be read as
    // the next field in place of the 6.
    std::string comment = "# " + std::string(400, 'k') + " 99 \n";
    FILE* f = Stream_With(" 1.0 # Daten\n 4 \n" + comment + " 6 \n");
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    EXPECT_EQ(Read_Int(), 4);
    EXPECT_EQ(Read_Int(), 6);
    fclose(f);
}

/* A word longer than its destination keeps what fits; the next field is
   read from the right place. */
TEST_F(VersionedRecords, LongWordsAreCut)
{
    std::string word(300, 'w');
    FILE* f = Stream_With(" 1.0\n " + word + " 17 \n");
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    char small[32];
    // Filled with z so that a missing terminator would show up in the comparison; of the 300
    // letters 31 fit in front of it.
    memset(small, 'z', sizeof small);
    ASSERT_EQ(Read_Record_Field(small, 's', 1.0, 0.0, sizeof small), 0);
    EXPECT_EQ(std::string(small), std::string(31, 'w'));
    // The 269 letters that did not fit were consumed as well, so the next field is the 17.
    EXPECT_EQ(Read_Int(), 17);
    fclose(f);
}

TEST_F(VersionedRecords, DataVersionsOfOtherPrograms)
{
    FILE* f = Stream_With(" -1\n");
    // A data version of -1 is passed on as -1 without a message.
    EXPECT_EQ(Begin_Record_Read(f, 2.0), -1);
    fclose(f);
    EXPECT_TRUE(kwvtest::Messages().empty());
    f = Stream_With(" 3.5 # Daten\n");
    // Data newer than the program (3.5 against 2.0) is refused with 2 and a message. A structure
    // version that is too new ends the same way.
    EXPECT_EQ(Begin_Record_Read(f, 2.0), 2);
    fclose(f);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines,
              std::vector<std::string>{"Alte Programmversion -> kann Daten nicht lesen!"});
    f = Stream_With(" 1.0\n 4.0 # Struktur\n");
    EXPECT_EQ(Begin_Record_Read(f, 1.0), 0);
    EXPECT_EQ(Read_Struct_Version(3.0), 2);
    fclose(f);
    EXPECT_EQ(kwvtest::Messages().size(), 2u);
    f = Stream_With("kein Wert\n");
    // A first line without a number gives 1 and no message, so the count stays at 2.
    EXPECT_EQ(Begin_Record_Read(f, 1.0), 1);
    fclose(f);
    /* while the message system is off nothing is shown, the file still refused */
    Message_System_Off();
    f = Stream_With(" 3.5\n");
    EXPECT_EQ(Begin_Record_Read(f, 2.0), 2);
    fclose(f);
    // The switch is global, so it is turned on again for the tests that follow.
    Message_System_On();
    EXPECT_EQ(kwvtest::Messages().size(), 2u);
}

/* 19 structures may be open; a twentieth is refused, nothing written past
   the stack. */
TEST_F(VersionedRecords, NestingIsBounded)
{
    std::string bytes = " 1.0\n";
    // 25 version lines are more than the 20 that are asked for, so the refusal comes from the full
    // stack and not from the end of the file.
    for (int i = 0; i < 25; i++)
        bytes += " 1.0\n";
    FILE* f = Stream_With(bytes);
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    for (int i = 0; i < 19; i++)
        ASSERT_EQ(Read_Struct_Version(1.0), 0) << i;
    EXPECT_EQ(Read_Struct_Version(1.0), 1);
    for (int i = 0; i < 19; i++)
        End_Struct_Version();
    End_Struct_Version();                                   /* never below the data version */
    // Sets the current version directly, without reading a line from the file.
    Set_Record_Version(0.5);
    EXPECT_DOUBLE_EQ(Get_Record_Version(), 0.5);
    fclose(f);
}

TEST_F(VersionedRecords, LongTexts)
{
    FILE* f = tmpfile();
    Begin_Record_Write(f, 1.0);
    // A long text is written with its length in front, here 4 + 1 + 18 = 23 bytes. That is why its
    // line feed and double blanks can stay as they are.
    char* text = strdup("zwei\nZeilen mit  Blanks");
    char* none = nullptr;
    ASSERT_EQ(Write_Long_Text(&text), 0);
    ASSERT_EQ(Write_Long_Text(&none), 0);
    EXPECT_EQ(All_Bytes(f), " 1.000000  # Datenversionsnummer\n 23 zwei\nZeilen mit  Blanks\n 0 \n");
    rewind(f);
    ASSERT_EQ(Begin_Record_Read(f, 1.0), 0);
    // The pointer is replaced by each read: first by the 23 bytes, then by null for length 0, then
    // by an allocated copy of the default, which the test frees.
    char* back = strdup("alt");
    ASSERT_EQ(Read_Long_Text(&back, 1.0, nullptr), 0);
    EXPECT_STREQ(back, text);
    ASSERT_EQ(Read_Long_Text(&back, 1.0, nullptr), 0);
    EXPECT_EQ(back, nullptr);                               /* 0 bytes: no text */
    ASSERT_EQ(Read_Long_Text(&back, 2.0, "Vorgabe"), 0);    /* newer than the data */
    EXPECT_STREQ(back, "Vorgabe");
    free(back);
    back = nullptr;
    fclose(f);
    free(text);
    // A length that the file cannot fill is an error: the result is 1 and the pointer stays null.
    f = Stream_With(" 1.0\n 2000000 abc\n");
    Begin_Record_Read(f, 1.0);
    EXPECT_EQ(Read_Long_Text(&back, 1.0, nullptr), 1);
    EXPECT_EQ(back, nullptr);
    fclose(f);
    f = Stream_With(" 1.0\n 10 abc");                       /* fewer bytes than said */
    Begin_Record_Read(f, 1.0);
    EXPECT_EQ(Read_Long_Text(&back, 1.0, nullptr), 1);
    EXPECT_EQ(back, nullptr);
    fclose(f);
}

TEST_F(VersionedRecords, TextFieldsAndBlanks)
{
    char t[RECORD_TEXT_SIZE];
    FILE* f = Stream_With(" 1.5\n Teil\x8C" "A \n");
    // Data of version 1.5 is older than the program's 2.0 and is accepted. A field of version 1.5
    // is then read, while one of 1.6 takes its default, and a null default gives the empty text.
    Begin_Record_Read(f, 2.0);
    ASSERT_EQ(Read_Text_Field(t, 1.5, "x"), 0);
    EXPECT_STREQ(t, "Teil A");
    ASSERT_EQ(Read_Text_Field(t, 1.6, "Vorgabe"), 0);
    EXPECT_STREQ(t, "Vorgabe");
    ASSERT_EQ(Read_Text_Field(t, 1.6, nullptr), 0);
    EXPECT_STREQ(t, "");
    fclose(f);
    // The encoding is done in place and makes the empty text one byte longer, so the array needs
    // room for that byte and the terminator.
    char e[8] = "";
    EXPECT_EQ(Encode_Blanks(e), 1);
    EXPECT_STREQ(e, "\x8C");
    // The result is the length before decoding: 1 here, although the text is empty afterwards.
    EXPECT_EQ(Decode_Blanks(e), 1);
    EXPECT_STREQ(e, "");
    char h[16] = "\x8C" "Teil\x8C" "A";          /* only a lone blank is the empty text */
    EXPECT_EQ(Decode_Blanks(h), 7);
    EXPECT_STREQ(h, " Teil A");
    char g[8] = "a b";
    Encode_Blanks(g);
    EXPECT_STREQ(g, "a\x8C" "b");
}

}  // namespace
}  // namespace formkit_verrec_test

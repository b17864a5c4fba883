/*
 * Checks how object headers and lists of integers, reals and texts are written to a stream, read
 * back, resized, filled and copied. Headers and lists own memory, so they are initialised before
 * any other call. Written output is compared byte for byte, while the reading tests feed
 * hand-written lines to show what the readers tolerate and what they refuse. Several tests use one
 * list or header for more than one call, which shows that old contents give way to new ones.
 */
#include "kwvlib/kwvparam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kwvlib/kwv_stream.h"

namespace kwvlib_kwvparam_test {
namespace {

namespace {

// Gives each test an empty, initialised list and frees it afterwards, even when a failed ASSERT
// ends the test early.
struct ParamList : ::testing::Test {
    KWVParamList list;
    void SetUp() override { Init_KWVParamList(&list); }
    void TearDown() override { Free_KWVParamList(&list); }
};

}

TEST(ObjectHeader, WritesHexTypeAndReadsBack)
{
    KWVObjectHeader h;
    Init_KWVObject_Header(&h);
    ASSERT_EQ(Set_KWVObject_Header(3, 7, 2, "Knoten", &h), 1);
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWVObject_Header(f, &h), 1);
    // The type is written in hexadecimal, the id in decimal. The name stands between the bytes AE
    // and AF, then come the version and a flag, which is 0 because no comment follows.
    EXPECT_EQ(All_Bytes(f), "0x3 7 \xAEKnoten\xAF 2 0\n");
    fclose(f);
    Free_KWVObject_Header(&h);

    /* the type read with "%i": hexadecimal and decimal alike */
    for (const char* line : {"0x3 7 \xAEKnoten\xAF 2 0\n", "3 7 \xAEKnoten\xAF 2 0\n"}) {
        KWVObjectHeader r;
        Init_KWVObject_Header(&r);
        f = Stream_With(line);
        ASSERT_EQ(Read_KWVObject_Header(f, &r), 1) << line;
        EXPECT_EQ(r.type, 3);
        EXPECT_EQ(r.id, 7);
        EXPECT_EQ(r.version, 2);
        EXPECT_STREQ(r.name, "Knoten");
        EXPECT_EQ(r.comment, nullptr);
        fclose(f);
        Free_KWVObject_Header(&r);
    }
}

TEST(ObjectHeader, CommentAsTextBlockUpToEoc)
{
    KWVObjectHeader h;
    Init_KWVObject_Header(&h);
    Set_KWVObject_Header(0x1A, 4, 1, "Stab", &h);
    // The text from strdup is handed over to the header; no pointer to it is kept here to free it.
    Set_KWVObject_Comment(strdup("erste\nzweite"), &h);
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWVObject_Header(f, &h), 1);
    fputs("next\n", f);
    // The last 1 of the header line announces the comment. Its line break is written as byte 01,
    // so the text stays on one line. The literal is split behind \xAE because the "e" of "erste"
    // is a hex digit and would be taken into the escape.
    EXPECT_EQ(All_Bytes(f), "0x1a 4 \xAEStab\xAF 1 1\nTXB12\n\xAE" "erste\x01zweite\xAF\n#EOC\nnext\n");
    rewind(f);
    KWVObjectHeader r;
    Init_KWVObject_Header(&r);
    ASSERT_EQ(Read_KWVObject_Header(f, &r), 1);
    EXPECT_STREQ(r.comment, "erste\nzweite");
    // The reader stops right behind the "#EOC" line, so what follows in the stream is left for the
    // next reader.
    EXPECT_EQ(Rest_Of_Stream(f), "next\n");
    fclose(f);
    Free_KWVObject_Header(&h);
    Free_KWVObject_Header(&r);
}

TEST(ObjectHeader, MissingPartsOfTheLine)
{
    KWVObjectHeader r;
    Init_KWVObject_Header(&r);
    FILE* f = Stream_With("0x2 9\n");               /* no name, version or flags */
    // Type and id are enough for a valid header; a missing version reads as 0.
    ASSERT_EQ(Read_KWVObject_Header(f, &r), 1);
    EXPECT_EQ(r.type, 2);
    EXPECT_EQ(r.version, 0);
    fclose(f);
    f = Stream_With("Knoten 7\n");                  /* no type and id */
    // "Knoten" does not convert to a number, so the type is missing and the call fails.
    EXPECT_EQ(Read_KWVObject_Header(f, &r), 0);
    fclose(f);
    Free_KWVObject_Header(&r);
}

TEST_F(ParamList, WritesCountsIntegersRealsTexts)
{
    ASSERT_EQ(Resize_KWVParamList(&list, 2, 1, 0), 1);
    list.ints[0] = 4;
    list.ints[1] = -12;
    list.doubles[0] = 1234.56789;
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWVParamList(f, &list), 1);
    // The first line gives the counts of integers, reals and texts in this order, and a kind with
    // count 0 gets no line after it. Reals carry six decimals in exponent form, so 1234.56789
    // becomes 1.234568e+03.
    EXPECT_EQ(All_Bytes(f), "2 1 0\n 4 -12\n 1.234568e+03\n");
    fclose(f);

    ASSERT_EQ(Resize_KWVParamList(&list, 0, 0, 2), 1);
    const char* texts[2] = {"Lager A", nullptr};
    // Each kind takes four arguments: values, source indices, count and target indices. Null for
    // the indices means the places 0, 1, 2 and so on in order.
    Set_KWVParamList_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts,
                            nullptr, 2, nullptr);
    f = tmpfile();
    ASSERT_EQ(Write_KWVParamList(f, &list), 1);
    // An absent text is written like an empty one, as AE and AF with nothing between.
    EXPECT_EQ(All_Bytes(f), "0 0 2\n\xAELager A\xAF\n\xAE\xAF\n");
    fclose(f);
}

/* Reals survive with seven significant digits. */
TEST_F(ParamList, ReadsBackWithTheFileCounts)
{
    Resize_KWVParamList(&list, 2, 2, 1);
    list.ints[0] = 1;
    list.ints[1] = 152;
    list.doubles[0] = 2.0 / 3.0;
    list.doubles[1] = -1e-7;
    const char* texts[1] = {"Kn 7"};
    Set_KWVParamList_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts,
                            nullptr, 1, nullptr);
    FILE* f = tmpfile();
    Write_KWVParamList(f, &list);
    rewind(f);
    KWVParamList r;
    Init_KWVParamList(&r);
    // With 1 as the last argument the counts found in the stream size the list, so the zeros
    // passed here do not limit it.
    ASSERT_EQ(Read_KWVParamList(f, 0, 0, 0, &r, 1), 1);
    EXPECT_EQ(r.int_count, 2);
    EXPECT_EQ(r.double_count, 2);
    EXPECT_EQ(r.string_count, 1);
    EXPECT_EQ(r.ints[1], 152);
    // 2/3 is written as 6.666667e-01, which is about 3.3e-8 off and well within the tolerance of
    // about 3.3e-7.
    EXPECT_NEAR(r.doubles[0], 2.0 / 3.0, 5e-7 * 2.0 / 3.0);
    EXPECT_NEAR(r.doubles[1], -1e-7, 1e-13);
    EXPECT_STREQ(r.strings[0], "Kn 7");
    fclose(f);

    /* sized by the arguments: what does not fit is read and dropped */
    f = Stream_With("3 0 0\n 5 6 7\n");
    ASSERT_EQ(Read_KWVParamList(f, 1, 0, 0, &r, 0), 1);
    EXPECT_EQ(r.int_count, 1);
    EXPECT_EQ(r.ints[0], 5);
    fclose(f);
    Free_KWVParamList(&r);
}

/* A count beyond 100000 is a read error, not an allocation of that size,
   whichever of the three counts it is: the list stays empty; negative
   counts count 0; too few values fail. */
TEST_F(ParamList, BadCountsAndShortListsFail)
{
    struct Case {
        const char* bytes;
        int result;
        bool left_empty;                /* failed before the list was sized */
    };
    // The counts are read first and size the list, then the values follow. So "2 0 0" with a
    // single value fails only after the sizing, while "0 0" lacks its third count and fails before
    // it.
    const Case CASES[] = {
        {"5 0 200000\n", 0, true},
        {"200000 0 0\n", 0, true},
        {"0 200000 0\n", 0, true},
        {"-4 1 0\n 2.5\n", 1, false},
        {"2 0 0\n 7\n", 0, false},
        {"0 2 0\n 1.0 nan\n", 0, false},
        {"0 0\n", 0, true},
    };
    // All rows use the same list, so a row that must leave it empty also shows that a failed read
    // discards what was there: "0 0" comes after a row with two reals and still has to end with
    // null arrays.
    for (const Case& c : CASES) {
        FILE* f = Stream_With(c.bytes);
        EXPECT_EQ(Read_KWVParamList(f, 0, 0, 0, &list, 1), c.result) << c.bytes;
        fclose(f);
        if (c.left_empty) {
            EXPECT_EQ(list.int_count + list.double_count + list.string_count, 0) << c.bytes;
            EXPECT_EQ(list.ints, nullptr) << c.bytes;
            EXPECT_EQ(list.doubles, nullptr) << c.bytes;
            EXPECT_EQ(list.strings, nullptr) << c.bytes;
        }
    }
    FILE* f = Stream_With("-4 1 0\n 2.5\n");
    ASSERT_EQ(Read_KWVParamList(f, 0, 0, 0, &list, 1), 1);
    EXPECT_EQ(list.int_count, 0);
    EXPECT_EQ(list.ints, nullptr);
    EXPECT_DOUBLE_EQ(list.doubles[0], 2.5);
    fclose(f);
    /* a count not in the stream (negative argument) */
    f = Stream_With("1 \xAEname\xAF\n");
    // With -1 for integers and reals the stream starts directly with the count of texts. The text
    // may follow on the same line as its count.
    ASSERT_EQ(Read_KWVParamList(f, -1, -1, 0, &list, 1), 1);
    EXPECT_STREQ(list.strings[0], "name");
    fclose(f);
}

TEST_F(ParamList, GettersOutsideTheList)
{
    Resize_KWVParamList(&list, 1, 1, 1);
    list.ints[0] = 9;
    list.doubles[0] = 0.5;
    // An index below 0 or beyond the count, or a null list, yields a neutral value instead of an
    // error, so a caller can ask for a parameter that a shorter list lacks.
    EXPECT_EQ(Get_KWVParam_Int(&list, 0), 9);
    EXPECT_EQ(Get_KWVParam_Int(&list, 1), 0);
    EXPECT_EQ(Get_KWVParam_Int(&list, -1), 0);
    EXPECT_EQ(Get_KWVParam_Int(nullptr, 0), 0);
    EXPECT_EQ(Get_KWVParam_Double(&list, 3), 0.0);
    // Null is possible only for a place inside the list, so a caller has to check for it even
    // though a place outside gives a usable "".
    EXPECT_EQ(Get_KWVParam_String(&list, 0), nullptr);      /* an absent text of the list */
    ASSERT_NE(Get_KWVParam_String(&list, 5), nullptr);      /* beyond the count: "" */
    EXPECT_STREQ(Get_KWVParam_String(&list, 5), "");
    EXPECT_STREQ(Get_KWVParam_String(nullptr, 0), "");
}

TEST_F(ParamList, SetGrowsToTheHighestTargetAndNeverShrinks)
{
    int values[2] = {11, 22};
    int targets[2] = {0, 5};
    ASSERT_EQ(Set_KWVParamList_Values(&list, values, nullptr, 2, targets, nullptr, nullptr, 0, nullptr,
                                      nullptr, nullptr, 0, nullptr),
              1);
    // The highest target is 5, so the list needs 6 places; those between the two targets are
    // filled with 0.
    ASSERT_EQ(list.int_count, 6);
    const int expected[6] = {11, 0, 0, 0, 0, 22};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(list.ints[i], expected[i]) << i;
    /* source indices pick, negative targets are skipped, nothing shrinks */
    int sources[2] = {1, 0};
    // Sources and targets are read in pairs: (1, -1) is skipped, and (0, 2) puts values[0], which
    // is 11, into place 2.
    int targets2[2] = {-1, 2};
    Set_KWVParamList_Values(&list, values, sources, 2, targets2, nullptr, nullptr, 0, nullptr, nullptr,
                            nullptr, 0, nullptr);
    EXPECT_EQ(list.int_count, 6);
    EXPECT_EQ(list.ints[2], 11);
    /* a text target is freed; a negative source leaves it absent */
    const char* texts[1] = {"x"};
    int tsources[1] = {-1};
    Set_KWVParamList_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts,
                            nullptr, 1, nullptr);
    EXPECT_STREQ(list.strings[0], "x");
    Set_KWVParamList_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts,
                            tsources, 1, nullptr);
    EXPECT_EQ(list.strings[0], nullptr);
}

TEST_F(ParamList, ValuesWithDefaultsCopyClearAndResize)
{
    Resize_KWVParamList(&list, 1, 0, 1);
    list.ints[0] = 3;
    const char* texts[1] = {"a"};
    Set_KWVParamList_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts,
                            nullptr, 1, nullptr);
    int ints[3];
    const int int_defaults[3] = {-1, -2, -3};
    double doubles[2];
    const char* strings[2];
    // A place beyond the list takes the default of the same index: the list has one integer, so
    // ints[1] becomes -2 and not -1. Without defaults such a place becomes 0 or "".
    ASSERT_EQ(Get_KWVParamList_Values(&list, ints, int_defaults, 3, doubles, nullptr, 2, strings, nullptr,
                                      2),
              1);
    EXPECT_EQ(ints[0], 3);
    EXPECT_EQ(ints[1], -2);
    EXPECT_EQ(ints[2], -3);
    EXPECT_EQ(doubles[1], 0.0);
    EXPECT_EQ(strings[0], list.strings[0]);                 /* the list's own text */
    EXPECT_STREQ(strings[1], "");

    KWVParamList copy;
    Init_KWVParamList(&copy);
    ASSERT_EQ(Copy_KWVParamList(&copy, &list), 1);
    EXPECT_EQ(copy.ints[0], 3);
    EXPECT_STREQ(copy.strings[0], "a");
    // The copy has its own text, so changing or freeing one list leaves the other intact.
    EXPECT_NE(copy.strings[0], list.strings[0]);
    EXPECT_EQ(KWVParamList_Has_Values(&copy), 1);
    // Clearing drops the values but keeps the counts, so the list still has one integer place and
    // yet reports no values.
    Clear_KWVParamList_Values(&copy);
    EXPECT_EQ(copy.int_count, 1);
    EXPECT_EQ(KWVParamList_Has_Values(&copy), 0);
    // A null source is accepted and empties the target.
    ASSERT_EQ(Copy_KWVParamList(&copy, nullptr), 1);
    EXPECT_EQ(copy.int_count, 0);
    EXPECT_EQ(copy.strings, nullptr);

    /* shrinking frees the texts beyond, 0 frees the array */
    Resize_KWVParamList(&list, 4, 2, 0);
    // The same resize grows the integers from 1 to 4, keeping the 3 in front and filling the new
    // places with 0.
    EXPECT_EQ(list.string_count, 0);
    EXPECT_EQ(list.strings, nullptr);
    EXPECT_EQ(list.ints[0], 3);
    EXPECT_EQ(list.ints[3], 0);
    // A negative size counts as 0 and therefore frees the array too.
    Resize_KWVParamList(&list, -5, 2, 0);
    EXPECT_EQ(list.int_count, 0);
    EXPECT_EQ(list.ints, nullptr);
}

}  // namespace
}  // namespace kwvlib_kwvparam_test

#include "kwvlib/kwvexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwvlib/kwv_stream.h"
#include "platform/testhooks.h"

namespace kwvlib_kwvexport_test {
namespace {

namespace {

std::string Object_Bytes(const KWVExportObject* object)
{
    FILE* f = tmpfile();
    EXPECT_EQ(Write_KWVExport_Object(f, object), 1);
    std::string bytes = All_Bytes(f);
    fclose(f);
    return bytes;
}

KWVParamPayload* Payload(KWVExportObject* object) { return (KWVParamPayload*)object->payload; }

}

TEST(ExportFormat, EndObject)
{
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWVExport_End(f, 5), 1);
    ASSERT_EQ(Write_KWVExport_End(f, 6), 1);
    EXPECT_EQ(All_Bytes(f), "\n0x1 5 \xAE" "End_Of_KWVExportBlock\xAF -1 0\n0\n0 0 0\n"
                            "\n0x1 6 \xAE" "End_Of_KWVExportBlock\xAF -1 0\n0\n0 0 0\n");
    fclose(f);
}

TEST(ExportFormat, SectionTags)
{
    EXPECT_STREQ(Get_KXP_Section_Tag(1), "#KXP_HEADER");
    EXPECT_STREQ(Get_KXP_Section_Tag(3), "#KXP_OBJECTS");
    EXPECT_STREQ(Get_KXP_Section_Tag(4), "#KXP_PARAM");
    EXPECT_STREQ(Get_KXP_Section_Tag(0), "#KXP_??????");
    EXPECT_STREQ(Get_KXP_Section_Tag(5), "#KXP_??????");
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KXP_Section_Tag(f, 2), 1);
    ASSERT_EQ(Write_KXP_Section_Tag(f, 3), 1);
    EXPECT_EQ(All_Bytes(f), "\n#KXP_EINWNCHW\n\n#KXP_OBJECTS\n");
    rewind(f);
    EXPECT_EQ(Find_KXP_Section(f, 3, 1), 1);
    EXPECT_EQ(Find_KXP_Section(f, 1, 1), 0);
    fclose(f);
    EXPECT_EQ(Write_KXP_Section_Tag(nullptr, 1), 0);
}

/* Kind 1 without a comment ends with an empty line and the end tag, and
   reads back with its payload; a comment adds 0x10000000 and its own end. */
TEST(ExportFormat, ObjectWithParameterPayload)
{
    KWVExportObject* o = New_KWVExport_Object(3, 12, 1, "Schnitt", KWV_PAYLOAD_PARAM, nullptr);
    ASSERT_NE(o, nullptr);
    KWVObjectValues v = {{1, 2, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5, 6, 7}, "Lk 1"};
    ASSERT_EQ(Set_KWVObject_Values(o, &v), 1);
    EXPECT_EQ(Object_Bytes(o), "\n0x3 12 \xAESchnitt\xAF 1 0\n1\n0 0 0\n"
                               "1\n5 8 1\n 1 2 3 4 5\n"
                               " 5.000000e-01 1.000000e+00 2.000000e+00 3.000000e+00 4.000000e+00"
                               " 5.000000e+00 6.000000e+00 7.000000e+00\n\xAELk 1\xAF\n"
                               "\n#KXP_OBJECT_EOD\n");
    ASSERT_EQ(Set_KWVExport_Text(o, "Bemerkung"), 1);
    std::string with_text = Object_Bytes(o);
    EXPECT_NE(with_text.find("\n268435457\n0 0 0\nTXB9\n\xAE" "Bemerkung\xAF\n#KXP_OBJECT_EOC\n1\n5 8 1\n"),
              std::string::npos);

    FILE* f = Stream_With(with_text + "rest\n");
    KWVExportObject* r = Read_KWVExport_Object(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.type, 3);
    EXPECT_EQ(r->header.id, 12);
    EXPECT_STREQ(Get_KWVExport_Text(r), "Bemerkung");
    KWVObjectValues back;
    EXPECT_EQ(Get_KWVObject_Values(r, &back), 1);
    EXPECT_EQ(back.ints[4], 5);
    EXPECT_DOUBLE_EQ(back.reals[7], 7.0);
    EXPECT_STREQ(back.text, "Lk 1");
    EXPECT_EQ(Get_KWVPayload_Int(r, 3, 2), 3);
    EXPECT_EQ(Get_KWVPayload_Int(r, 4, 2), 0);              /* other type */
    EXPECT_DOUBLE_EQ(Get_KWVPayload_Double(r, 3, 0), 0.5);
    EXPECT_STREQ(Get_KWVPayload_String(r, 3, 0), "Lk 1");
    EXPECT_STREQ(Get_KWVPayload_String(r, 2, 0), "");
    EXPECT_EQ(Rest_Of_Stream(f), "rest\n");
    fclose(f);
    Free_KWVExport_Object(r);

    /* null values clear the flag and store zeros and no text */
    ASSERT_EQ(Set_KWVObject_Values(o, nullptr), 1);
    EXPECT_EQ(Payload(o)->flags & KWV_PAYLOAD_HAS_LIST, 0);
    EXPECT_EQ(Get_KWVObject_Values(o, &back), 1);
    EXPECT_EQ(back.ints[0], 0);
    EXPECT_EQ(Set_KWVExport_Text(o, ""), 1);
    EXPECT_EQ(Get_KWVExport_Text(o), nullptr);
    Free_KWVExport_Object(o);
}

TEST(ExportFormat, ObjectWithoutPayloadAndBrokenObjects)
{
    KWVExportObject* o = New_KWVExport_Object(4, 2, 0, "Achse", 0, nullptr);
    ASSERT_NE(o, nullptr);
    Resize_KWVParamList(&o->params, 3, 0, 0);
    o->params.ints[2] = 77;
    EXPECT_EQ(Object_Bytes(o), "\n0x4 2 \xAE" "Achse\xAF 0 0\n0\n3 0 0\n 0 0 77\n");
    EXPECT_EQ(Get_KWVObject_Int2(o), 77);
    EXPECT_EQ(Get_KWVObject_Values(o, nullptr), 0);
    KWVObjectValues v;
    EXPECT_EQ(Get_KWVObject_Values(o, &v), 0);             /* no payload */
    EXPECT_EQ(Set_KWVObject_Values(o, &v), 0);
    Free_KWVExport_Object(o);

    const char* BROKEN[] = {
        "\n0x3 1 \xAEx\xAF 0 0\n1\n0 0 0\n1\n",                   /* payload flags promise a list */
        "\n0x3 1 \xAEx\xAF 0 0\n1\n0 0 0\n0\n",                   /* no end tag */
        "\n0x3 1 \xAEx\xAF 0 0\n268435456\n0 0 0\nTXB1\n\xAEy\xAF\n", /* no comment end */
        "\n0x3 1 \xAEx\xAF 0 0\n",                                /* no kind */
    };
    for (const char* bytes : BROKEN) {
        FILE* f = Stream_With(bytes);
        EXPECT_EQ(Read_KWVExport_Object(f), nullptr) << bytes;
        fclose(f);
    }
}

TEST(ExportFormat, HeaderObjectCopiesTheHostObject)
{
    kwvtest::Reset();
    kwvtest::CurrentObject cur;
    cur.id = 42;
    cur.filer = "Pos1";
    cur.program = "Y7";
    cur.version = "1.0";
    kwvtest::Set_Current_Object(cur);
    KWVExportObject* h = New_KWVExport_Header();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Object_Bytes(h), "\n0x2 1 \xAEKWVExportObject_Header\xAF 0 0\n0\n3 0 6\n 1 152 42\n"
                               "\xAEPos1\xAF\n\xAE\xAF\n\xAE\xAF\n\xAEY7\xAF\n\xAE\xAF\n\xAE" "1.0\xAF\n");
    EXPECT_EQ(h->params.strings[1], nullptr);              /* the host gives no basic name */
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KWVExport_Header(f, nullptr), 1);
    rewind(f);
    KWVExportObject* r = Read_KWVExport_Header(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params.ints[2], 42);
    EXPECT_STREQ(r->params.strings[5], "1.0");
    Free_KWVExport_Object(r);
    fclose(f);
    /* any other object is no header */
    f = Stream_With("\n0x2 1 \xAEx\xAF 0 0\n0\n3 0 5\n 1 2 3\n\xAE\xAF\n\xAE\xAF\n\xAE\xAF\n\xAE\xAF\n\xAE\xAF\n");
    EXPECT_EQ(Read_KWVExport_Header(f), nullptr);
    fclose(f);
    Free_KWVExport_Object(h);
    kwvtest::Reset();
}

TEST(KeyedRecords, KeyLines)
{
    struct Case {
        const char* line;
        int result;
        int key[7];
        const char* rest;
    };
    const Case CASES[] = {
        {"3|1|7\nX", 1, {3, 1, 7, -1, -1, -1, -1}, "X"},
        {"1|2|3|4|5|6|7|8|9\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        {"1|2|3|4|5|6|7\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        {"3|1|7\r\nX", 1, {3, 1, 7, -1, -1, -1, -1}, "X"},
        {"3;1\n", 0, {3, -1, -1, -1, -1, -1, -1}, "1\n"},
        {"a|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, nullptr},
    };
    for (const Case& c : CASES) {
        FILE* f = Stream_With(c.line);
        int key[7];
        EXPECT_EQ(Read_KXP_Key(f, key), c.result) << c.line;
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(key[i], c.key[i]) << c.line << " element " << i;
        if (c.rest) {
            EXPECT_EQ(Rest_Of_Stream(f), c.rest) << c.line;
        }
        fclose(f);
    }
    int key[7] = {3, 1, 7, -1, -1, -1, 2};
    FILE* f = tmpfile();
    ASSERT_EQ(Write_KXP_Key(f, key), 1);
    EXPECT_EQ(All_Bytes(f), "3|1|7|-1|-1|-1|2\n");
    fclose(f);
    EXPECT_EQ(Get_KXP_Key_Value(key, 2), 7);
    EXPECT_EQ(Get_KXP_Key_Value(key, 7), 0);
    EXPECT_EQ(Get_KXP_Key_Value(nullptr, 0), 0);
    int pattern[7] = {-1, -1, 7, -1, -1, -1, -1};
    EXPECT_EQ(Match_KXP_Key(key, pattern), 1);
    pattern[0] = 4;
    EXPECT_EQ(Match_KXP_Key(key, pattern), 0);
    EXPECT_EQ(Match_KXP_Key(key, nullptr), 1);
    EXPECT_EQ(Match_KXP_Key(nullptr, pattern), 0);
}

/* The pattern -1, -1, 7, ... passes over records of other ids. */
TEST(KeyedRecords, ReadSkipsRecordsThatDoNotMatch)
{
    FILE* f = tmpfile();
    for (int id : {5, 7, 9}) {
        KWVKeyedRecord* rec = New_KWVKeyedRecord();
        int key[7] = {3, 1, id, -1, -1, -1, 0};
        for (int i = 0; i < 7; i++)
            rec->key[i] = key[i];
        Resize_KWVKeyedRecord(rec, 1, 13, 0);
        rec->params.ints[0] = id * 10;
        for (int i = 0; i < 13; i++)
            rec->params.doubles[i] = id + i / 100.0;
        ASSERT_EQ(Write_KWVKeyedRecord(f, rec), 1);
        Free_KWVKeyedRecord(rec);
    }
    std::string bytes = All_Bytes(f);
    EXPECT_EQ(bytes.substr(0, 22), "\n<KXP\n3|1|5|-1|-1|-1|0");
    rewind(f);
    int pattern[7] = {-1, -1, 7, -1, -1, -1, -1};
    KWVKeyedRecord rec;
    Reset_KWVKeyedRecord(&rec);
    ASSERT_EQ(Read_KWVKeyedRecord(f, pattern, &rec), 1);
    EXPECT_EQ(rec.key[2], 7);
    EXPECT_EQ(Get_KWVKeyed_Int(&rec, 0), 70);
    EXPECT_NEAR(Get_KWVKeyed_Double(&rec, 12), 7.12, 1e-6);
    EXPECT_STREQ(Get_KWVKeyed_String(&rec, 0), "");
    EXPECT_EQ(Read_KWVKeyedRecord(f, pattern, &rec), 0);   /* no further 7 */
    Clear_KWVKeyedRecord(&rec);
    EXPECT_EQ(rec.params.int_count, 0);
    fclose(f);
}

/* Key 24 is kmod at position 12 of both tables; 12 is a node quantity. */
TEST(KeyedRecords, ResultQuantities)
{
    KWVKeyedRecord rec;
    Reset_KWVKeyedRecord(&rec);
    Resize_KWVKeyedRecord(&rec, 1, 13, 0);
    rec.params.ints[0] = 8;
    for (int i = 0; i < 13; i++)
        rec.params.doubles[i] = 100 + i;
    double v[3];
    const int keys[3] = {24, 12, 7};
    for (int kind : {0, 2}) {
        rec.key[6] = kind;
        ASSERT_EQ(Get_Result_Values(&rec, keys, 3, v), 1);
        EXPECT_DOUBLE_EQ(v[0], 112.0);                      /* kmod */
        EXPECT_DOUBLE_EQ(v[1], 0.0);                        /* not a member quantity */
        EXPECT_DOUBLE_EQ(v[2], 107.0);                      /* V with the lowered y */
    }
    rec.key[6] = 1;
    Get_Result_Values(&rec, keys, 3, v);
    EXPECT_DOUBLE_EQ(v[0], 112.0);
    EXPECT_DOUBLE_EQ(v[1], 100.0);                          /* ur */
    EXPECT_DOUBLE_EQ(v[2], 0.0);
    EXPECT_EQ(Get_Result_Kmod(&rec), 0.0);                  /* kind 1 has none */
    EXPECT_EQ(Get_Result_First_Int(&rec), 0);
    rec.key[6] = 3;
    EXPECT_DOUBLE_EQ(Get_Result_Kmod(&rec), 112.0);
    EXPECT_EQ(Get_Result_First_Int(&rec), 8);
    /* no table for kind 5; without keys the first reals */
    rec.key[6] = 5;
    v[0] = 9;
    EXPECT_EQ(Get_Result_Values(&rec, keys, 3, v), 0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(Get_Result_Values(&rec, nullptr, 2, v), 1);
    EXPECT_DOUBLE_EQ(v[1], 101.0);
    /* a table of its own goes first */
    rec.table = Get_Quantity_Table(1);
    EXPECT_EQ(Get_Result_Values(&rec, keys, 3, v), 1);
    EXPECT_DOUBLE_EQ(v[1], 100.0);
    EXPECT_EQ(Get_Result_Values(nullptr, keys, 1, v), 0);
    EXPECT_EQ(Get_Result_Values(&rec, keys, 1, nullptr), 0);
    Clear_KWVKeyedRecord(&rec);

    const KWVQuantityTable* member = Get_Quantity_Table(2);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->lead, 2);
    EXPECT_EQ(member->count, 13);
    EXPECT_STREQ(Find_Quantity_Entry(member, 10)->name, "M\xC1");
    EXPECT_STREQ(Find_Quantity_Entry(member, 3)->unit, "\x89");
    EXPECT_EQ(Find_Quantity_Entry(member, 13), nullptr);
    EXPECT_STREQ(Find_Quantity_Entry(Get_Quantity_Table(3), 20)->name, "APt");
    EXPECT_EQ(Get_Quantity_Table(4), nullptr);
}

TEST(ExportFormat, Frames)
{
    KWVExportObject* o = New_KWVExport_Object(3, 1, 0, "Stab", 0, nullptr);
    Resize_KWVParamList(&o->params, 0, 14, 0);
    for (int i = 0; i < 14; i++)
        o->params.doubles[i] = i;
    KWVFrame fr;
    ASSERT_EQ(Get_KWVExport_Frame(o, &fr, 0, 0), 1);
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(fr.v[i], 1.0 + i);                 /* origin: reals 1, 2, 3 */
    for (int i = 0; i < 9; i++)
        EXPECT_DOUBLE_EQ(fr.v[3 + i], 4.0 + i);             /* matrix: reals 4 .. 12 */
    Get_KWVExport_Frame(o, &fr, 0, 1);
    EXPECT_DOUBLE_EQ(fr.v[3 + 1], 7.0);                     /* transposed: (0,1) <- (1,0) */
    EXPECT_DOUBLE_EQ(fr.v[3 + 3], 5.0);

    double a = 13.0;                                        /* real 13: the angle */
    Get_KWVExport_Frame(o, &fr, 2, 0);
    EXPECT_DOUBLE_EQ(fr.v[3 + 0], 1.0);
    EXPECT_DOUBLE_EQ(fr.v[3 + 4], cos(a));
    EXPECT_DOUBLE_EQ(fr.v[3 + 5], sin(a));
    EXPECT_DOUBLE_EQ(fr.v[3 + 7], -sin(a));
    Get_KWVExport_Frame(o, &fr, 1, 0);
    /* row 0 of the stored matrix is 4 5 6: columns 2 and 3 turned */
    EXPECT_DOUBLE_EQ(fr.v[3 + 1], cos(a) * 5 - sin(a) * 6);
    EXPECT_DOUBLE_EQ(fr.v[3 + 2], sin(a) * 5 + cos(a) * 6);

    o->header.type = 4;
    Get_KWVExport_Frame(o, &fr, 1, 0);
    for (int i = 0; i < 12; i++)
        EXPECT_DOUBLE_EQ(fr.v[i], (double)i);
    o->header.type = 7;                                     /* other types: the default */
    Get_KWVExport_Frame(o, &fr, 0, 0);
    const double DEFAULT[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; i++)
        EXPECT_DOUBLE_EQ(fr.v[i], DEFAULT[i]);
    EXPECT_EQ(Get_KWVExport_Frame(nullptr, &fr, 0, 0), 0);
    Free_KWVExport_Object(o);
}

TEST(ExportFormat, FindRecordsByTypeAndId)
{
    KWVExportData data;
    Init_PtrArray(&data.records, 4);
    KWVKeyedRecord a, b;
    Reset_KWVKeyedRecord(&a);
    Reset_KWVKeyedRecord(&b);
    a.key[0] = 3;
    a.key[2] = 7;
    b.key[0] = 4;
    b.key[2] = 7;
    Set_PtrArray_Item(&data.records, 0, &a);
    Set_PtrArray_Item(&data.records, 1, &b);
    const int key[2] = {7, 4};                              /* id, type */
    EXPECT_EQ(Find_KWVExportParam_Obj(key, &data), &b);
    EXPECT_EQ(Find_KWVExportParam_Obj_Quiet(3, 7, &data), &a);
    testing::internal::CaptureStdout();
    const int missing[2] = {8, 3};
    EXPECT_EQ(Find_KWVExportParam_Obj(missing, &data), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_KWVExportParam_Obj: (type=3, ID=8) nicht gefunden\n");
    Clear_PtrArray(&data.records);
}

}  // namespace
}  // namespace kwvlib_kwvexport_test

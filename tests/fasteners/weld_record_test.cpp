#include "fasteners/weld.h"
#include "capture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace fasteners_weld_record_test {
namespace {

class WeldRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Edition(EDITION_2010); Set_NA_DE(0); Reset_Messages(); EC3_NOTICE_PENDING = 0; }
    void TearDown() override { Set_Edition(EDITION_2010); Set_NA_DE(0); }
};

TEST_F(WeldRecordTest, InitCopyCompare)
{
    WeldRecord w;
    ASSERT_EQ(Init_Weld_Record(&w), &w);
    EXPECT_EQ(w.angle, 90.0);
    EXPECT_EQ(w.a, 0.0);
    EXPECT_EQ(Init_Weld_Record(nullptr), nullptr);
    w.a = 5; w.l_w = 100; w.filler_given = 1;
    WeldRecord c;
    Copy_Weld_Record(&w, &c);
    EXPECT_EQ(Compare_Weld_Records(&w, &c), 1);
    c.a += 0.02;
    EXPECT_EQ(Compare_Weld_Records(&w, &c), 0);
    Copy_Weld_Record(nullptr, &c);
    EXPECT_EQ(c.angle, 90.0);
    EXPECT_EQ(c.a, 0.0);
    EXPECT_EQ(Compare_Weld_Records(&w, nullptr), 0);
}

TEST_F(WeldRecordTest, FillerMetals)
{
    EXPECT_EQ(Get_Filler_Metal_Strength(0, 2, 600), 770);
    EXPECT_EQ(Get_Filler_Metal_Strength(1, 2, 600), 600);
    EXPECT_EQ(Get_Filler_Metal_Strength(0, 5, 600), 600);
    EXPECT_STREQ(Get_Filler_Metal_Name(1), "G46");
    EXPECT_STREQ(Get_Filler_Metal_Name(4), "");
}

struct LengthCase { int type; double l_w, a, slot_d, slot_l; int full_length; double expected; };

/* l_eff = l_w - 2a for fillet welds with end craters, l_w otherwise,
   2 (l - d) for slot welds, l for plug welds. */
static const LengthCase LENGTH_CASES[] = {
    { WELD_FILLET, 100, 5, 0, 0, 0, 100 - 2 * 5 },
    { WELD_FILLET, 100, 5, 0, 0, 1, 100 },
    { WELD_BUTT, 100, 5, 0, 0, 0, 100 },
    { WELD_SLOT, 0, 5, 20, 80, 0, 2 * (80 - 20) },
    { WELD_PLUG, 0, 5, 20, 40, 0, 40 },
    { WELD_FILLET, 0.001, 5, 0, 0, 0, 0 },
};

TEST_F(WeldRecordTest, EffectiveLength)
{
    for (const LengthCase& c : LENGTH_CASES) {
        WeldRecord w;
        Init_Weld_Record(&w);
        w.weld_type = c.type; w.l_w = c.l_w; w.a = c.a; w.slot_d = c.slot_d; w.slot_l = c.slot_l;
        w.full_length = c.full_length;
        EXPECT_NEAR(Calc_Weld_Effective_Length(&w, nullptr), c.expected, 1e-9) << "type " << c.type;
    }
    WeldRecord w;
    Init_Weld_Record(&w);
    w.l_w = 100; w.a = 5;
    CaptureStream cap;
    Calc_Weld_Effective_Length(&w, cap.Stream());
    EXPECT_EQ(cap.Text(), "wirksame Nahtl\x84nge l\xCE\\" "eff\xCEr = l\xCE\\w\xCEr-2\xCE/.\xCEra = 90.0 mm\n");
}

TEST_F(WeldRecordTest, PrintFilletWithPenetration)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    w.a = 6; w.penetration = 2; w.l_w = 100;
    CaptureStream cap;
    Print_Weld_Record(&w, 0, 0, 0, cap.Stream(), 1, 0);
    /* a' = 6 - 2 cos 45° = 4.586 */
    EXPECT_EQ(cap.Text(),
              "Kehlnaht, beidseitig, wirks. Nahtdicke a = 6.0 mm, Nahtl\x84nge l\xCE\\w\xCEr = 100.0 mm\n"
              "Einbrandtiefe e = 2.0 mm  \x88  Nahtdicke im Kontaktpunkt a' = 4.6 mm\n");
}

/* A penetration just above the bound of none (0.1 mm) counts and prints on
   its side of it, never as "0.1", the text of one that counts as none;
   away from the bound with the field's one decimal. */
TEST_F(WeldRecordTest, PenetrationPrintsOnItsSideOfNone)
{
    struct Case { double e; const char* shown; };
    const Case CASES[] = { {0.1001, "0.1001"}, {0.11, "0.11"}, {0.15, "0.15"}, {0.2, "0.2"}, {2.0, "2.0"} };
    for (const Case& c : CASES) {
        WeldRecord w;
        Init_Weld_Record(&w);
        w.a = 6; w.penetration = c.e; w.l_w = 100;
        CaptureStream cap;
        Print_Weld_Record(&w, 0, 0, 0, cap.Stream(), 1, 0);
        EXPECT_NE(cap.Text().find(std::string("Einbrandtiefe e = ") + c.shown + " mm  \x88"), std::string::npos)
            << c.e << "\n" << cap.Text();
    }
    /* at the bound and below: none, no line */
    for (double e : {0.1, 0.0999}) {
        WeldRecord w;
        Init_Weld_Record(&w);
        w.a = 6; w.penetration = e; w.l_w = 100;
        CaptureStream cap;
        Print_Weld_Record(&w, 0, 0, 0, cap.Stream(), 1, 0);
        EXPECT_EQ(cap.Text().find("Einbrandtiefe"), std::string::npos) << e;
    }
}

TEST_F(WeldRecordTest, PrintObliqueAndFiller)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    w.a = 4; w.l_w = 120; w.full_length = 1; w.angle = 70; w.filler_given = 1; w.filler_index = 1;
    CaptureStream cap;
    Print_Weld_Record(&w, 0, 0, 1, cap.Stream(), 0, 0);
    EXPECT_EQ(cap.Text(),
              "Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtl\x84nge l\xCE\\w\xCEr = 120.0 mm (voll ausgef\x81hrt),\n"
              "\x99" "ffnungswinkel \xDA = 70\xF8 / 110\xF8\n"
              "Schwei\xE1zusatzwerkstoff bei hochfesten Blechen G46\n");
    /* mode 1 prints fillet welds only, without a stream nothing */
    w.weld_type = WELD_PLUG;
    CaptureStream cap2;
    Print_Weld_Record_By_Mode(&w, 0, 0, 0, cap2.Stream(), 1, 1);
    EXPECT_EQ(cap2.Text(), "");
}

TEST_F(WeldRecordTest, PrintPartialButtWeld)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    w.weld_type = WELD_BUTT; w.a = 5; w.angle = 0;
    CaptureStream cap;
    Print_Weld_Record(&w, 1, 0, 0, cap.Stream(), 1, 0);
    EXPECT_EQ(cap.Text(),
              "Stumpfnaht (nicht durchgeschwei\xE1t, einseitig, Nahtdicke a = 5.0 mm), Nahtdicke a = 5.0 mm, Sto\xE1\n");
}

TEST_F(WeldRecordTest, BlockRoundTrip)
{
    WeldRecord w, r;
    Init_Weld_Record(&w);
    w.weld_type = WELD_BUTT; w.a = 7.5; w.slot_d = 1; w.slot_l = 2; w.full_penetration = 1; w.angle = 45;
    w.l_w = 210; w.full_length = 1; w.penetration = 1.5; w.filler_given = 1; w.filler_index = 2;
    w.filler_user = 1; w.f_u_fm = 777;
    FILE* f = tmpfile();
    ASSERT_EQ(Write_Weld_Record(f, &w), 0);
    rewind(f);
    Init_Weld_Record(&r);
    ASSERT_EQ(Read_Weld_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(Compare_Weld_Records(&w, &r), 1);
}

TEST_F(WeldRecordTest, OldBlocksAndBounds)
{
    WeldRecord r;
    Init_Weld_Record(&r);
    r.penetration = 9; r.filler_given = 1; r.filler_index = 3; r.f_u_fm = 940;
    /* version 1: length and full-length flag, no penetration, no filler fields */
    FILE* f = Text_File(" 1\r\n 0 4.0 0 0 0 0 90.0 150.0 1\r\n");
    ASSERT_EQ(Read_Weld_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.l_w, 150.0);
    EXPECT_EQ(r.full_length, 1);
    EXPECT_EQ(r.penetration, 0.0);
    EXPECT_EQ(r.filler_given, 1);
    EXPECT_EQ(r.filler_index, 3);
    EXPECT_EQ(r.f_u_fm, 940.0);

    f = Text_File(" 0\n 1 4.0 10 50 0 0 90.0\n");
    ASSERT_EQ(Read_Weld_Record(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.l_w, 0.0);
    EXPECT_EQ(r.full_length, 0);

    const char* bad[] = {
        " 4\n 0 4.0 0 0 0 0 90 100 1 0\n 0 0 0 0\n",     /* newer version */
        " 3\n 7 4.0 0 0 0 0 90 100 1 0\n 0 0 0 0\n",     /* weld type outside the table */
        " 3\n 0 4.0 0 0 0 0 90 100 1 0\n 0 0\n",         /* missing values */
    };
    for (const char* text : bad) {
        f = Text_File(text);
        EXPECT_EQ(Read_Weld_Record(f, &r), 1) << text;
        fclose(f);
    }
}

/* Full penetration, full length, filler given and filler by the user are
   switches: a block with another value in one of them is refused. */
TEST(WeldRecord, SwitchesOutsideZeroAndOneAreRefused)
{
    const char* bad[] = {
        " 3\n 0 4.0 0 0 2 0 90 100 1 0\n 0 0 0 0\n",      /* full penetration */
        " 3\n 0 4.0 0 0 -3 0 90 100 1 0\n 0 0 0 0\n",
        " 3\n 0 4.0 0 0 0 0 90 100 2 0\n 0 0 0 0\n",      /* full length */
        " 3\n 0 4.0 0 0 0 0 90 100 -1 0\n 0 0 0 0\n",
        " 3\n 0 4.0 0 0 0 0 90 100 1 0\n 20 0 0 0\n",     /* filler given */
        " 3\n 0 4.0 0 0 0 0 90 100 1 0\n 0 0 -3 0\n",     /* filler by the user */
    };
    WeldRecord r;
    for (const char* text : bad) {
        Init_Weld_Record(&r);
        FILE* f = Text_File(text);
        EXPECT_EQ(Read_Weld_Record(f, &r), 1) << text;
        fclose(f);
    }
}

/* The sixth value of the first line belongs to no field any more: whatever
   it holds is written back, so the block reads and saves unchanged. */
TEST(WeldRecord, RetiredValueIsWrittenBackAsRead)
{
    const char* text = " 3\n 0 4.000000 0.000000 0.000000 0 20 90.000000 100.000000 1 0.000000\n 0 0 0 0.000000\n";
    WeldRecord r;
    Init_Weld_Record(&r);
    FILE* f = Text_File(text);
    ASSERT_EQ(Read_Weld_Record(f, &r), 0);
    fclose(f);
    FILE* out = tmpfile();
    ASSERT_EQ(Write_Weld_Record(out, &r), 0);
    rewind(out);
    char back[256] = {0};
    size_t n = fread(back, 1, sizeof back - 1, out);
    fclose(out);
    EXPECT_EQ(std::string(back, n), text);
}

}  // namespace
}  // namespace fasteners_weld_record_test

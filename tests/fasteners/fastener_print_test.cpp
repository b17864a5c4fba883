/*
 * Checks the text printed for a fastener record, mostly word for word. A test takes a default or
 * initialised record, changes it, derives it where the printed values depend on that, and prints
 * it into a capture stream. The second argument picks the line on the shear plane: 0 for the
 * shank, 1 for the thread, -1 for none. The third is a set of bits that leave parts out or add
 * some, and the last one asks for the calculation parameters. The edition is read while printing,
 * so it has to be set before the print call and not only before the derivation.
 */
#include "fasteners/fastener.h"
#include "capture.h"

#include <gtest/gtest.h>

namespace fasteners_fastener_print_test {
namespace {

// Starts each test on the 2010 edition without the annex. Only the edition is put back afterwards,
// as no test here changes the annex.
class FastenerPrintTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Edition(EDITION_2010); Set_NA_DE(0); }
    void TearDown() override { Set_Edition(EDITION_2010); }

    static FastenerRecord Bolt()
    {
        FastenerRecord f;
        Set_Fastener_Record_Defaults(&f);
        return f;
    }
};

TEST_F(FastenerPrintTest, DefaultBoltThreeLines)
{
    FastenerRecord f = Bolt();
    CaptureStream cap;
    // The defaults are printed without a derivation, so they must already form a complete record.
    Print_Fastener_Record(&f, 0, 0, cap.Stream(), 0);
    /* F_p,C* = 0.7 * 900 * 244.8 = 154224 N */
    EXPECT_EQ(cap.Text(),
              "Schraube: Festigkeitsklasse 10.9, Schraubengr\x94\xE1" "e M20\n"
              "gro\xE1" "e Schl\x81sselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
              "F\xCE\\p,C\xCEr* = 0.7\xCE/.\xCErf\xCE\\yb\xCEr\xCE/.\xCErA\xCE\\s\xCEr = 154.2 kN)\n"
              "Schaft in der Scherfuge\n");
}

TEST_F(FastenerPrintTest, SlipResistantPreloadAboveLimit)
{
    FastenerRecord f = Bolt();
    // With slip resistance the limit is built with f_ub = 1000, not with the 900 of the
    // information line in the default case. The preload entered in N is printed in kN, and a value
    // above the limit is shown as it is with the mark, not cut down.
    f.slip_resistant = 1; f.preload_given = 200000;     /* > 0.7 * 1000 * 244.8 = 171360 */
    CaptureStream cap;
    Print_Fastener_Record(&f, -1, 0x20, cap.Stream(), 0);
    EXPECT_EQ(cap.Text(),
              "Festigkeitsklasse 10.9\ngro\xE1" "e Schl\x81sselweite (HV-Schraube), gleitfeste Verbindung (kontrolliert vorgespannt)\n"
              "Vorspannkraft je Schraube F\xCE\\p,C\xCEr = 200.0 kN  >  zul "
              "F\xCE\\p,C\xCEr = 0.7\xCE/.\xCErf\xCE\\ub\xCEr\xCE/.\xCErA\xCE\\s\xCEr = 171.4 kN  " + std::string(Not_Ok_Markup()) + "\n");
}

TEST_F(FastenerPrintTest, StainlessElongationNoteAndParameters)
{
    FastenerRecord f = Bolt();
    f.grade_index = GRADE_A70; f.hv_set = 0;
    // Needed here because the defaults carry the strengths of 10.9; the derivation replaces them
    // with the 450 and 700 printed below.
    Derive_Fastener_Record(&f, nullptr, 0);
    CaptureStream cap;
    Print_Fastener_Record(&f, -1, 0x40, cap.Stream(), 1);
    const std::string text = cap.Text();
    // One long string is searched for, so the order of these lines and their direct succession are
    // checked while the text around them stays open. The hole follows from 20 + 2 = 22 mm.
    EXPECT_NE(text.find("Festigkeitsklasse 70 (Edelstahl)\nRechenparameter:\n"
                        "char. Streckgrenze f\xCE\\yb\xCEr = 450.0 N/mm\xFD\n"
                        "char. Zugfestigkeit f\xCE\\ub\xCEr = 700.0 N/mm\xFD\n"
                        "Edelstahl: Bruchdehnung abh\x84nigig von der Schraubenl\x84nge\n"
                        "Schraubengr\x94\xE1" "e M20, normale Schl\x81sselweite\n"
                        "normales Lochspiel\nRechenparameter:\n"
                        "Schaftdurchmesser d = 20.0 mm,  Nennlochspiel \xA3" "d = 2.0 mm  \x88  Lochdurchmesser d\xCE\\" "0\xCEr = 22.0 mm\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Unterlegscheibe einseitig\n"), std::string::npos) << text;
}

TEST_F(FastenerPrintTest, HolesAndOptions)
{
    FastenerRecord f = Bolt();
    f.hv_set = 0; f.bore_type = HOLE_OVERSIZED; f.bore_extra = 4; f.threaded_hole = 0;
    Derive_Fastener_Record(&f, nullptr, 0);
    CaptureStream cap;
    // Bit 0x8 leaves out the line on the wrench size, which a bolt without an HV set would
    // otherwise have.
    Print_Fastener_Record(&f, 1, 0x8, cap.Stream(), 0);
    /* any print flag leaves out the kind word */
    EXPECT_EQ(cap.Text(), "Festigkeitsklasse 10.9, Schraubengr\x94\xE1" "e M20\n"
                          "\x81" "bergro\xE1" "es Loch (Lochspiel \xA3" "d\xCE\\gro\xE1\xCEr = 4.0 mm)\n"
                          "Gewinde in der Scherfuge\n");
    /* 2010 without slip resistance: a short slot is just a slot */
    f.bore_type = HOLE_SHORT_SLOT_ALONG; f.bore_extra = 6;
    // The record is printed without being derived again. The length is the shank plus the extra
    // length, 20 + 6 = 26 mm.
    CaptureStream cap2;
    Print_Fastener_Record(&f, -1, 0x28, cap2.Stream(), 0);
    EXPECT_EQ(cap2.Text(), "Festigkeitsklasse 10.9\nLangloch in Kraftrichtung (Lochl\x84nge d\xCE\\L\xCEr = 26.0 mm)\n");
    Set_Edition(EDITION_2025);
    CaptureStream cap3;
    // The record is unchanged since the last print; only the edition differs, and the slot is now
    // called short.
    Print_Fastener_Record(&f, -1, 0x28, cap3.Stream(), 0);
    EXPECT_NE(cap3.Text().find("kurzes Langloch in Kraftrichtung"), std::string::npos);
}

/* A slot whose extra length is not above the clearance (the 2010 page's
   field left empty) is computed as a hole of d0: the list says so, and
   from just above the clearance on it names the slot's length. */
TEST_F(FastenerPrintTest, SlotWithoutItsLengthSaysTheHoleComputedWith)
{
    struct Case { double extra; const char* words; };
    const Case CASES[] = {
        {0.0, "Langloch quer zur Kraftrichtung (Lochl\x84nge nicht angegeben, gerechnet mit d\xCE\\L\xCEr = "
              "d\xCE\\" "0\xCEr = 22.0 mm)\n"},
        {2.0, "Langloch quer zur Kraftrichtung (Lochl\x84nge nicht angegeben, gerechnet mit d\xCE\\L\xCEr = "
              "d\xCE\\" "0\xCEr = 22.0 mm)\n"},
        {2.01, "Langloch quer zur Kraftrichtung (Lochl\x84nge d\xCE\\L\xCEr = 22.01 mm)\n"},
        {6.0, "Langloch quer zur Kraftrichtung (Lochl\x84nge d\xCE\\L\xCEr = 26.0 mm)\n"},
    };
    for (const Case& c : CASES) {
        FastenerRecord f = Bolt();
        f.hv_set = 0; f.threaded_hole = 0; f.bore_type = HOLE_SHORT_SLOT_ACROSS; f.bore_extra = c.extra;
        // An empty length is raised to the clearance here, so 0.0 and 2.0 reach the printer as the
        // same record and must give the same words.
        Derive_Fastener_Record(&f, nullptr, 0);
        // The cases are built around a clearance of 2 mm. If that changes, their bounds mean
        // nothing, so the test stops instead of going on.
        ASSERT_DOUBLE_EQ(f.clearance, 2.0);
        CaptureStream cap;
        Print_Fastener_Record(&f, -1, 0x28, cap.Stream(), 0);
        // 22.01 keeps its second decimal while 26.0 has one, so a length just above the hole stays
        // distinguishable from 22.0.
        EXPECT_EQ(cap.Text(), std::string("Festigkeitsklasse 10.9\n") + c.words) << c.extra;
    }
}

TEST_F(FastenerPrintTest, AnchorPlateAndRebarElongation)
{
    FastenerRecord f = Bolt();
    // The plate is chosen to survive the derivation: 60 lies above 1.5 * 20 = 30 and below 20 + 6
    // * 10 = 80, so it is printed as entered.
    f.kind = FASTENER_ANCHOR; f.material_index = 0; f.anchor_plate = 1; f.d_h = 60; f.t_h = 10;
    Derive_Fastener_Record(&f, nullptr, 0);
    CaptureStream cap;
    Print_Fastener_Record(&f, -1, 0x40 | 0x20 | 0x8, cap.Stream(), 1);
    const std::string text = cap.Text();
    /* the diameter in mm, the elongation in per cent */
    EXPECT_NE(text.find("Ausf\x81hrung mit Ankerplatte/Kopfbolzen, Durchmesser d\xCE\\h\xCEr = 60.0 mm, Dicke t\xCE\\h\xCEr = 10.0 mm\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Bruchdehnung \xBE\xCE\\ub\xCEr = 25.0 %\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Einbindetiefe \xA3" "e = 40.0 mm"), std::string::npos) << text;
}

TEST_F(FastenerPrintTest, PinNeverPrintsASize)
{
    FastenerRecord f;
    Init_Fastener_Record(&f);
    f.kind = FASTENER_PIN; f.material_index = 1; f.d_pin = 30; f.d0_given = 31; f.replaceable_pin = 1;
    // The hole of 31 is larger than the pin and therefore kept.
    Derive_Pin_Fastener(&f, nullptr, 0);
    CaptureStream cap;
    Print_Fastener_Record(&f, 0, 0, cap.Stream(), 0);
    // The blanks after the material belong to its name as printed and must stay in the expected
    // text. There is no line on the shear plane, although the second argument is 0.
    EXPECT_EQ(cap.Text(), "Bolzen, austauschbar: Bolzenwerkstoff: S235J2 + C450        \n"
                          "Durchmesser des Bolzens d = 30.0 mm\n"
                          "Durchmesser des Bolzenlochs d\xCE\\" "0\xCEr = 31.0 mm\n");
    CaptureStream cap2;
    // A kind the printer has no words for gives no text at all, instead of being taken for a bolt.
    f.kind = 5;
    Print_Fastener_Record(&f, 0, 0, cap2.Stream(), 0);
    EXPECT_EQ(cap2.Text(), "");
}

/* A countersink prints its depths in brackets, and no brackets without
   them (K20's HV set ticked countersunk had "Senkschraube ()"). */
TEST_F(FastenerPrintTest, CountersinkDepthsOnlyWhenGiven)
{
    struct Case {
        int kind;
        double t_ks, t_ms;
        const char* expected;
    };
    // The fragments begin with what must stand before them: a bolt's countersink opens a new line,
    // a rivet's continues the line with a comma.
    const Case CASES[] = {
        {FASTENER_BOLT, 0.0, 0.0, "\nSenkschraube, normale Schl\x81sselweite"},
        {FASTENER_BOLT, 4.0, 0.0, "\nSenkschraube (t\xCE\\k,s\xCEr = 4.0 mm), normale"},
        {FASTENER_BOLT, 4.0, 3.0, "\nSenkschraube (t\xCE\\k,s\xCEr = 4.0 mm, t\xCE\\m,s\xCEr = 3.0 mm), normale"},
        {FASTENER_BOLT, 0.0, 3.0, "\nSenkschraube (t\xCE\\m,s\xCEr = 3.0 mm), normale"},
        {FASTENER_RIVET, 0.0, 0.0, ", Senkniet\n"},
        {FASTENER_RIVET, 5.0, 0.0, ", Senkniet (t\xCE\\k,s\xCEr = 5.0 mm)\n"},
    };
    for (const Case& c : CASES) {
        FastenerRecord f = Bolt();
        // The record is deliberately printed as changed, without a derivation: under 2010 that
        // would switch the rivet's countersink off and leave nothing to print.
        f.kind = c.kind;
        f.hv_set = 0;
        f.countersunk = 1;
        f.t_ks = c.t_ks;
        f.t_ms = c.t_ms;
        CaptureStream cap;
        Print_Fastener_Record(&f, -1, 0, cap.Stream(), 0);
        const std::string text = cap.Text();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        EXPECT_EQ(text.find("()"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace fasteners_fastener_print_test

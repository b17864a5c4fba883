/*
 * Checks what deriving a fastener record does to its fields, what it returns and what it says. The
 * tests start from a default or freshly initialised record, change a few inputs, derive it and
 * compare the filled fields, the result (1 when the input is refused, 0 otherwise) and the text
 * caught by a capture stream. One table test splits this into a silent derivation that collects
 * notes and a separate printing of them, and ties both to the derivation in place. The last two
 * tests check which options a page withholds and which strengths make an HV set. Edition, national
 * annex, message boxes and input errors are shared state, so a value left behind by one test
 * reaches the next.
 */
#include "fasteners/fastener.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "capture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace fasteners_fastener_derive_test {
namespace {

// Puts every test of this fixture on the 2010 edition without the German annex, and puts both back
// afterwards, because tests switch them midway and the plain tests further down set neither.
class FastenerDeriveTest : public ::testing::Test {
protected:
    // The messages are emptied here too, since tests compare Message_Count() with absolute
    // numbers.
    void SetUp() override { Set_Edition(EDITION_2010); Set_NA_DE(0); Reset_Messages(); }
    void TearDown() override { Set_Edition(EDITION_2010); Set_NA_DE(0); }

    /* the default M20 10.9 HV bolt, changed by the test before deriving */
    static FastenerRecord Bolt()
    {
        FastenerRecord f;
        Set_Fastener_Record_Defaults(&f);
        return f;
    }
};

// A wish that cannot be met is dropped, not refused: the result stays 0, while the HV set, the
// preload and the slip resistance are all switched off and one line says so. The head then has to
// be that of an ordinary M20, which must come out right in the same pass that drops the HV set.
TEST_F(FastenerDeriveTest, CountersunkBoltCannotBePreloaded)
{
    FastenerRecord f = Bolt();
    f.countersunk = 1;
    CaptureStream cap;
    // The last argument 1 asks for a message box beside the line in the stream, which is why one
    // message is counted below. With 0 the stream alone is written.
    EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 1), 0);
    EXPECT_EQ(cap.Text(), "Senkschraube: Vorspannung der Schraube nicht m\x94glich\n");
    EXPECT_EQ(f.hv_set, 0);
    EXPECT_EQ(f.preloaded, 0);
    EXPECT_EQ(f.slip_resistant, 0);
    /* ordinary M20 head after a single call */
    EXPECT_EQ(f.s, 30.0);
    EXPECT_EQ(f.e, 32.95);
    EXPECT_EQ(f.washer_t, 3.0);
    EXPECT_EQ(f.head_k, 12.5);
    EXPECT_EQ(f.nut_m, 19.0);
    EXPECT_EQ(Message_Count(), 1);
    /* a second derivation gives the same record */
    FastenerRecord g = f;
    // The HV set is already off in this copy, so the second pass has nothing left to drop.
    // Compare_Fastener_Records returns 1 for equal records, the reverse of memcmp.
    EXPECT_EQ(Derive_Fastener_Record(&g, nullptr, 0), 0);
    EXPECT_EQ(Compare_Fastener_Records(&f, &g), 1);
}

// The depths entered for the countersinks take the place of the ordinary heights: 8 instead of
// 12.5 for the head, 6 instead of 19 for the nut. The mean diameter d_m still comes from the
// ordinary head, (30 + 32.95) / 2 = 31.475.
TEST_F(FastenerDeriveTest, CountersunkDepthsReplaceHeadAndNut)
{
    FastenerRecord f = Bolt();
    f.hv_set = 0; f.countersunk = 1; f.t_ks = 8; f.t_ms = 6;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.head_k, 8.0);
    EXPECT_EQ(f.nut_m, 6.0);
    /* d_m = (s + e) / 2 of the ordinary M20 head */
    EXPECT_NEAR(f.d_m_countersunk, (30 + 32.95) / 2, 1e-9);
    Set_Edition(EDITION_2025);
    // The record still holds nut_m = 6 from the 2010 pass. The 2025 edition knows no nut
    // countersink, so the derivation must clear t_ms and also bring the nut back to 19, not keep
    // the earlier result.
    f.t_ms = 6;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.t_ms, 0.0);
    EXPECT_EQ(f.nut_m, 19.0);
}

TEST_F(FastenerDeriveTest, FitBoltAndHoles)
{
    FastenerRecord f = Bolt();
    // A fit bolt fills its hole: M16 gets a shank of 16 + 1 = 17 mm and no clearance, and the area
    // follows the new shank, not the nominal 16. An oversized hole contradicts that and falls back
    // to the normal one.
    f.size_index = SIZE_M16; f.fit_bolt = 1; f.bore_type = HOLE_OVERSIZED;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.d, 17.0);
    EXPECT_EQ(f.clearance, 0.0);
    EXPECT_NEAR(f.A, M_PI / 4 * 17 * 17, 1e-9);
    EXPECT_EQ(f.bore_type, HOLE_NORMAL);

    /* 2010 without slip resistance: long slots fold into short ones */
    f = Bolt();
    // An extra length of 0 would make the slot shorter than a round hole, so it is raised to the
    // clearance of an M20, 2 mm.
    f.bore_type = HOLE_LONG_SLOT_ALONG; f.bore_extra = 0;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.bore_type, HOLE_SHORT_SLOT_ALONG);
    EXPECT_EQ(f.bore_extra, 2.0);            /* raised to the clearance */
    EXPECT_EQ(f.washers, 2);

    /* 2025: slot lengths from the catalogue, 1.5 d for long slots */
    Set_Edition(EDITION_2025);
    f = Bolt();
    // For M24 the extra length of a long slot is 1.5 * 24 = 36 mm. The long slot is kept as such
    // here, unlike in the 2010 case above.
    f.size_index = SIZE_M24; f.bore_type = HOLE_LONG_SLOT_ACROSS;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.bore_type, HOLE_LONG_SLOT_ACROSS);
    EXPECT_EQ(f.bore_extra, 36.0);
    EXPECT_EQ(f.washers, 2);

    /* 2 mm clearance: M12 and M14 in 2025 only */
    f = Bolt();
    f.size_index = SIZE_M12; f.two_mm_clearance = 1;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.two_mm_clearance, 1);
    EXPECT_EQ(f.clearance, 2.0);
    Set_Edition(EDITION_2010);
    // The same record is derived again with the tick still set from 2025. The 2010 pass takes the
    // tick back and returns the clearance of an M12 to 1 mm, so a record can be carried from one
    // edition to the other.
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.two_mm_clearance, 0);
    EXPECT_EQ(f.clearance, 1.0);
}

// A refused size is still filled completely: diameter, stress area and strength are those of the
// M10 8.8. The fields alone therefore do not show the refusal, and a caller has to look at the
// result. The slot asked for is replaced by an oversized hole.
TEST_F(FastenerDeriveTest, InjectionBoltSizeRefusedButFilled)
{
    FastenerRecord f = Bolt();
    f.kind = FASTENER_INJECTION_BOLT; f.size_index = SIZE_M10; f.grade_index = GRADE_8_8; f.bore_type = HOLE_SHORT_SLOT_ALONG;
    CaptureStream cap;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 0), 1);
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows it. Unsplit, the "e" would become part of the escape. Other texts here are split for
    // the same reason.
    EXPECT_EQ(cap.Text(), std::string("Schraubengr\x94\xE1" "e M10 nicht zugelassen ") + Error_Mark_Markup() + "\n");
    EXPECT_EQ(f.d, 10.0);
    EXPECT_NEAR(f.A_s, 58.0, 1e-9);
    EXPECT_EQ(f.f_ub, 800.0);
    EXPECT_EQ(f.bore_type, HOLE_OVERSIZED);
    EXPECT_EQ(f.hv_set, 1);
}

// One anchor record is led through several materials and strengths in turn, so each step inherits
// what the previous one left. With material_index 3 the strengths come from the bolt class, or
// from the user's values when user_strengths is set.
TEST_F(FastenerDeriveTest, AnchorBoltStrengths)
{
    FastenerRecord f = Bolt();
    f.kind = FASTENER_ANCHOR; f.material_index = 3; f.grade_index = GRADE_8_8;
    CaptureStream cap;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 0), 0);
    // Class 8.8 means 0.8 * 800 = 640. This yield strength passes without any text, so the warning
    // further down belongs to higher values.
    EXPECT_EQ(f.f_yb, 640.0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(f.washers, 2);
    EXPECT_EQ(f.head_k, 19.0);                /* the nut at each end */
    EXPECT_EQ(f.threaded_hole, 1);
    EXPECT_EQ(f.thread_length, 40.0);

    // There are two limits. A yield strength of 700 draws the warning about shear but is accepted
    // with 0; the 950 set afterwards is refused.
    f.user_strengths = 1; f.f_yb = 700; f.f_ub = 800;
    CaptureStream cap2;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap2.Stream(), 0), 0);
    EXPECT_EQ(cap2.Text(), std::string("Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen ")
                           + Warning_Mark_Markup() + "\n");

    f.f_yb = 950; f.f_ub = 1000;
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 1);

    // Switching the user strengths off brings the class back into force, and 10.9 is refused for
    // an anchor. The 950 and 1000 still stored play no part any more.
    f.user_strengths = 0; f.grade_index = GRADE_10_9;
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 1);

    /* rebar B500B */
    f.material_index = 1;
    // The class is still the 10.9 refused just before, yet the result is 0: with this material the
    // strengths come from the rebar and the class is not looked at.
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 0);
    EXPECT_EQ(f.f_yb, 500.0);
    EXPECT_EQ(f.f_ub, 525.0);
    EXPECT_EQ(f.elongation, 50.0);
}

// Both faults of the plate are reported in one pass, the diameter first: 25 does not exceed 1.5 *
// 20 = 30, and the thickness is 0. Each line has its own box, hence two messages.
TEST_F(FastenerDeriveTest, AnchorPlate)
{
    FastenerRecord f = Bolt();
    f.kind = FASTENER_ANCHOR; f.material_index = 0; f.anchor_plate = 1; f.d_h = 25; f.t_h = 0;
    CaptureStream cap;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 1), 1);
    EXPECT_EQ(cap.Text(),
              std::string("Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser \xF3 1.5\xCE/.\xCErd ") + Error_Mark_Markup() + "\n"
              + "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0 " + Error_Mark_Markup() + "\n");
    EXPECT_EQ(Message_Count(), 2);
    // The diameter is capped by the thickness: 20 + 6 * 0 = 20, so the 25 entered is cut down
    // although the record is refused anyway.
    EXPECT_EQ(f.d_h, 20.0);                   /* d + 6 t_h */
}

// The value expected is the result of the derivation, and it also decides whether the refusal line
// is looked for. The cases for classes 70 and 80 stand on both sides of their limit: 24 passes
// below 24.1 and 27 does not, 20 passes below 20.1 and 22 does not.
struct StainlessCase { int grade, size; int expected; };
/* d <= 39.1 (class 50), 24.1 (class 70), 20.1 (class 80) */
static const StainlessCase STAINLESS_CASES[] = {
    { GRADE_A70, SIZE_M27, 1 }, { GRADE_A70, SIZE_M24, 0 }, { GRADE_A80, SIZE_M22, 1 },
    { GRADE_A80, SIZE_M20, 0 }, { GRADE_A50, SIZE_M36, 0 },
};

TEST_F(FastenerDeriveTest, StainlessSizes)
{
    for (const StainlessCase& c : STAINLESS_CASES) {
        FastenerRecord f = Bolt();
        f.grade_index = c.grade; f.size_index = c.size;
        CaptureStream cap;
        // Class and size are added to the failure text, since the loop would otherwise not tell
        // which case failed.
        EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 0), c.expected) << c.grade << " " << c.size;
        if (c.expected) {
            // The line is searched for instead of comparing the whole text, so further lines of
            // the derivation do not matter here.
            EXPECT_TRUE(cap.Contains(std::string("Edelstahl FK ") + Get_Bolt_Grade_Name(c.grade) + ": Schraubengr\x94\xE1" "e "
                                     + Get_Bolt_Size_Name(c.size) + " nicht zugelassen " + Error_Mark_Markup()));
        }
    }
}

// With user values the class and the size are only looked up as the nearest ones in the tables,
// overwriting what was entered, while the user's own numbers remain in force.
TEST_F(FastenerDeriveTest, NearestGradeAndSize)
{
    FastenerRecord f = Bolt();
    // A tensile strength of 780 lies 20 from class 8.8 and 380 from the class 4.6 entered, so 8.8
    // is stored as the class.
    f.user_strengths = 1; f.f_yb = 640; f.f_ub = 780; f.grade_index = GRADE_4_6;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.grade_index, GRADE_8_8);
    EXPECT_EQ(f.nearest_grade, GRADE_8_8);
    EXPECT_EQ(f.preloaded, 1);                /* f_ub > 700 */

    // The yield strength still stands at 640 and has no say in the choice, which goes by f_ub.
    // Classes of equal tensile strength tie as well, so the order of the class table decides;
    // reordering it would change this result.
    f.f_ub = 450;                             /* 400 and 500 equally near: the first */
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.grade_index, GRADE_4_6);

    /* f_ub below f_yb by less than 0.1: f_yb = f_ub; by 0.1 or more refused */
    f.f_yb = 450.05;
    // Here the excess is 450.05 - 450 = 0.05, taken as rounding and levelled. The 460 that follows
    // exceeds f_ub by 10 and is refused.
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 0);
    EXPECT_EQ(f.f_yb, 450.0);
    f.f_yb = 460;
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 1);

    f = Bolt();
    // A special size brings its own clearance, so the tick for the fit bolt is dropped. Left in
    // force, it would add to the 19 mm and clear the 1.5 mm.
    f.nonstandard_size = 1; f.d = 19; f.clearance = 1.5; f.fit_bolt = 1;
    Derive_Fastener_Record(&f, nullptr, 0);
    EXPECT_EQ(f.size_index, SIZE_M20);        /* M18 is as near but stands last */
    EXPECT_EQ(f.nearest_size, SIZE_M20);
    EXPECT_EQ(f.d, 19.0);                     /* user dimensions kept */
    EXPECT_EQ(f.clearance, 1.5);
    EXPECT_EQ(f.fit_bolt, 0);
}

// The refusal of class 4.8 hangs on the annex alone: the same class passes once the annex is off,
// and 4.6 passes while it is on. The refusal leaves no trace in the record that would block a
// later derivation.
TEST_F(FastenerDeriveTest, GermanAnnexGrades)
{
    Set_NA_DE(1);
    FastenerRecord f = Bolt();
    f.grade_index = GRADE_4_8;
    CaptureStream cap;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 0), 1);
    EXPECT_EQ(cap.Text(), std::string("NA-DE: Schraubenklasse 4.8 nicht zugelassen ") + Error_Mark_Markup() + "\n");
    f.grade_index = GRADE_4_6;
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 0);
    Set_NA_DE(0);
    f.grade_index = GRADE_4_8;
    EXPECT_EQ(Derive_Fastener_Record(&f, nullptr, 0), 0);
}

TEST_F(FastenerDeriveTest, RivetsAndPins)
{
    FastenerRecord f;
    Init_Fastener_Record(&f);
    // Only the hole diameter of 0 leads to the result 1; the material and the countersink just
    // earn a line. The HV set has no meaning for a rivet and is cleared without a word.
    f.kind = FASTENER_RIVET; f.material_index = 1; f.d0_given = 0; f.hv_set = 1; f.countersunk = 1;
    CaptureStream cap;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap.Stream(), 0), 1);
    EXPECT_EQ(cap.Text(), std::string("Nietwerkstoff entsprechend \xCE_deutschem\xCEr nationalen Anhang (NA-DE)\n")
                          + "Nietlochdurchmesser = 0.0 mm " + Error_Mark_Markup() + "\n"
                          /* the countersunk rivet stays in the record for 2025 */
                          + "Senkniet ist in dieser Ausgabe nicht vorgesehen, gerechnet ohne Senkung\n");
    EXPECT_EQ(f.countersunk, 0);
    FastenerRecord entered;
    // The derived record says 0 for the countersink, but the tick as entered is kept beside it and
    // can be fetched back.
    Fastener_Record_As_Entered(&f, &entered);
    EXPECT_EQ(entered.countersunk, 1);
    EXPECT_EQ(f.material.f_y, 225.0);
    EXPECT_EQ(f.material.f_u, 370.0);
    EXPECT_EQ(f.hv_set, 0);
    EXPECT_EQ(f.countersunk, 0);              /* 2010 */

    Set_NA_DE(1);
    f.d0_given = 21;
    CaptureStream cap2;
    EXPECT_EQ(Derive_Fastener_Record(&f, cap2.Stream(), 0), 0);
    // The line about the countersink comes again although f.countersunk read 0 before this call.
    // Each derivation starts from the entered values, not from the results of the last one. The
    // note on the material is gone because the annex is now in force.
    EXPECT_EQ(cap2.Text(), "Senkniet ist in dieser Ausgabe nicht vorgesehen, gerechnet ohne Senkung\n");

    Init_Fastener_Record(&f);
    // A hole of 20 cannot take a pin of 30, so it is raised to the pin's diameter, and the hole
    // type is set back to 0. Both are corrections and leave the result at 0; only the missing pin
    // diameter below is refused.
    f.kind = FASTENER_PIN; f.material_index = 0; f.d_pin = 30; f.d0_given = 20; f.bore_type = 3;
    EXPECT_EQ(Derive_Pin_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.d0_given, 30.0);
    EXPECT_EQ(f.bore_type, 0);
    EXPECT_EQ(f.material.f_y, 340.0);
    f.d_pin = 0;
    EXPECT_EQ(Derive_Pin_Fastener(&f, nullptr, 0), 1);
    /* the pin branch acts on pins only */
    FastenerRecord bolt = Bolt();
    EXPECT_EQ(Derive_Pin_Fastener(&bolt, nullptr, 0), 0);
    // A null record also gives 0, so 0 says that nothing was refused, not that something was
    // derived.
    EXPECT_EQ(Derive_Fastener_Record(nullptr, nullptr, 0), 0);
}

/* The derivation writes nothing and leaves the stored record as it was;
   its notes hold each line the print list then shows, in its order, and
   each box; the writer says exactly these. One case for each kind of
   note: a value taken in place of the record's, a box beside a plain
   line, a warning before an error, an edition's replacement, the
   material's own check. */
struct NotesCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(FastenerRecord*);
    int refused;
    std::string list;               /* what the print list then says */
    // The text of each box in order, without markup. It stays empty where a note appears in the
    // list only.
    std::vector<std::string> boxes;
};

// Each case runs through three stages on one stored record: the silent derivation into a second
// record with notes, the printing of those notes, and the derivation in place on a copy. The
// stages must agree in result, text and record, so a rule added to one path alone fails here.
TEST_F(FastenerDeriveTest, TheDerivationNotesWhatTheListSays)
{
    const std::string error = std::string(" ") + Error_Mark_Markup() + "\n";
    const std::string warning = std::string(" ") + Warning_Mark_Markup() + "\n";
    const std::string condition = std::string(" ") + EC3_Condition_Markup() + "\n";
    const std::string unsunk = "Senkschraube: Vorspannung der Schraube nicht m\x94glich\n";
    char grade_line[128];
    // The upper bound is taken from STEEL_GRADE_COUNT, so new steel grades do not break the text.
    // The line ends in a blank, which is why its case appends the bare mark and not the string
    // error, which begins with one.
    snprintf(grade_line, sizeof grade_line, "Stahlg\x81te = -1 ist hier nicht vorgesehen (zul\x84ssig: 0 bis %d) ",
             STEEL_GRADE_COUNT - 1);
    const NotesCase CASES[] = {
        { "slip without preload", [](FastenerRecord* f) { f->grade_index = GRADE_4_6; f->slip_resistant = 1; }, 0,
          "gleitfeste Verbindung nur mit vorgespannten Schrauben, gerechnet ohne Gleitfestigkeit\n", {} },
        { "countersunk HV bolt", [](FastenerRecord* f) { f->countersunk = 1; }, 0,
          "Senkschraube: Vorspannung der Schraube nicht m\x94glich\n",
          { "Senkschraube: Vorspannung der Schraube nicht m\x94glich" } },
        { "anchor beyond 900", [](FastenerRecord* f) {
              // 950 passes both anchor limits, so the warning comes first and the error after it.
              // The error alone has a box.
              f->kind = FASTENER_ANCHOR; f->material_index = 3; f->user_strengths = 1; f->f_yb = 950; f->f_ub = 1000;
          }, 1,
          "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen" + warning
              + "Festigkeit der Ankerschrauben nicht zugelassen" + error,
          { "Festigkeit der Ankerschrauben nicht zugelassen" } },
        { "2 mm clearance in 2010", [](FastenerRecord* f) { f->size_index = SIZE_M27; f->two_mm_clearance = 1; }, 0,
          "Lochspiel 2 mm ist in dieser Ausgabe nicht vorgesehen, gerechnet mit dem Lochspiel der Schraubengr\x94\xE1" "e\n",
          {} },
        { "pin of a steel without a row", [](FastenerRecord* f) {
              f->kind = FASTENER_PIN; f->material_index = 2; f->material.grade_index = -1; f->d_pin = 30;
          }, 1, grade_line + std::string(Error_Mark_Markup()) + "\n", {} },
        /* a special size divides by its own d and A_s: 0 is refused with its
           value, just above it derives */
        { "special size, A_s 0", [](FastenerRecord* f) { f->nonstandard_size = 1; f->d = 20; f->A_s = 0; }, 1,
          "Sondergr\x94\xE1" "e: A\xCE\\s\xCEr = 0.0 mm\xFD, > 0 erforderlich" + error,
          { "Sondergr\x94\xE1" "e: As = 0.0 mm\xFD, > 0 erforderlich" } },
        { "special size, A_s 0.000001", [](FastenerRecord* f) { f->nonstandard_size = 1; f->d = 20; f->A_s = 0.000001; },
          0, "", {} },
        { "special size, d 0", [](FastenerRecord* f) { f->nonstandard_size = 1; f->d = 0; f->A_s = 245; }, 1,
          "Sondergr\x94\xE1" "e: d = 0.0 mm, > 0 erforderlich" + error,
          { "Sondergr\x94\xE1" "e: d = 0.0 mm, > 0 erforderlich" } },
        /* a nut countersink and a preload at or below 0.001 are not given:
           said with the digits stored; just above they are taken */
        { "nut countersink 0.000999", [](FastenerRecord* f) { f->countersunk = 1; f->t_ms = 0.000999; }, 0,
          unsunk + "t\xCE\\m,s\xCEr = 0.000999 mm: nicht angesetzt, gerechnet ohne Senkung der Mutter" + condition,
          { "Senkschraube: Vorspannung der Schraube nicht m\x94glich",
            "tm,s = 0.000999 mm: nicht angesetzt, gerechnet ohne Senkung der Mutter" } },
        { "nut countersink 0.001001", [](FastenerRecord* f) { f->countersunk = 1; f->t_ms = 0.001001; }, 0, unsunk,
          { "Senkschraube: Vorspannung der Schraube nicht m\x94glich" } },
        { "preload 0.000999 N", [](FastenerRecord* f) { f->slip_resistant = 1; f->preload_given = 0.000999; }, 0,
          "F\xCE\\p,C\xCEr = 0.000999 N: nicht angesetzt, gerechnet mit der Vorspannkraft aus f\xCE\\ub\xCEr und "
          "A\xCE\\s\xCEr" + condition,
          { "Fp,C = 0.000999 N: nicht angesetzt, gerechnet mit der Vorspannkraft aus fub und As" } },
        { "preload 0.001001 N", [](FastenerRecord* f) { f->slip_resistant = 1; f->preload_given = 0.001001; }, 0, "",
          {} },
    };
    for (const NotesCase& c : CASES) {
        FastenerRecord stored = Bolt();
        c.change(&stored);
        // A byte copy also catches a change in a member that no expectation names. It is compared
        // twice, after the derivation and after the printing.
        unsigned char before[sizeof stored];
        memcpy(before, &stored, sizeof stored);

        // The boxes of the previous case would otherwise be counted in this one.
        Reset_Messages();
        FastenerRecord used;
        FastenerNotes notes;
        Fastener_Record_In_Use(&stored, &used, &notes);
        EXPECT_EQ(Message_Count(), 0) << c.name;
        EXPECT_EQ(memcmp(before, &stored, sizeof stored), 0) << c.name;
        EXPECT_EQ(notes.refused, c.refused) << c.name;

        /* the notes' own lines are the list's, in its order (the material's
           lines are its check's) */
        std::string noted;
        // The notes hold bare text, so the mark belonging to each kind and the line end are added
        // here. Notes of other kinds contribute nothing to the list.
        for (int i = 0; i < notes.count; i++)
            if (notes.note[i].kind == FASTENER_NOTE_ERROR)
                noted += notes.note[i].line + error;
            else if (notes.note[i].kind == FASTENER_NOTE_WARNING)
                noted += notes.note[i].line + warning;
            else if (notes.note[i].kind == FASTENER_NOTE_CONDITION)
                noted += notes.note[i].line + condition;
            else if (notes.note[i].kind == FASTENER_NOTE_LINE)
                noted += notes.note[i].line + std::string("\n");
        // The steel case is left out of this comparison because its line comes from the material's
        // own check and is not among the notes' lines. Its full text is still compared after the
        // printing.
        if (c.list.find("Stahlg") == std::string::npos) {
            EXPECT_EQ(noted, c.list) << c.name;
        }

        CaptureStream cap;
        EXPECT_EQ(Print_Fastener_Notes(cap.Stream(), 1, &notes, NO_FIELD), c.refused) << c.name;
        EXPECT_EQ(cap.Text(), c.list) << c.name;
        std::vector<std::string> shown;
        for (const kwvtest::MessageRecord& m : kwvtest::Messages()) {
            std::string text;
            // The lines of one box are joined with line breaks, so that each box is one string in
            // the comparison.
            for (const std::string& line : m.lines)
                text += (text.empty() ? "" : "\n") + line;
            shown.push_back(text);
        }
        EXPECT_EQ(shown, c.boxes) << c.name;
        EXPECT_EQ(memcmp(before, &stored, sizeof stored), 0) << c.name;

        /* the derivation in place says the same and derives the same */
        FastenerRecord in_place = stored;
        CaptureStream again;
        EXPECT_EQ(Derive_Fastener_Record(&in_place, again.Stream(), 0), c.refused) << c.name;
        EXPECT_EQ(again.Text(), c.list) << c.name;
        // Links the two paths: what the derivation in place leaves must equal the record in use
        // made from the same input.
        EXPECT_EQ(Compare_Fastener_Records(&in_place, &used), 1) << c.name;
    }
}

/* What a page withholds from its bolts, each rule at its bound: the check
   refuses the option under its own field, and nothing else. An HV set of
   user strengths needs f_yb above 540 and f_ub above 700 N/mm² by a tenth;
   the refusal stands under f_ub where f_ub falls short, else under f_yb. */
TEST(FastenerPageOptions, EachWithheldOptionIsRefusedUnderItsField)
{
    // A page is a set of bits for what it withholds or demands. With 0 the tapped hole is offered,
    // yet the large wrench size of an M10 is refused even there, because that rule depends on the
    // bolt and not on the page.
    const int K25 = FASTENER_PAGE_NO_FIT_BOLT | FASTENER_PAGE_HV | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_BOLT_NO_SINK;
    const int K20 = FASTENER_PAGE_BOLT_NO_NUT_SINK | FASTENER_PAGE_NO_SLIP | FASTENER_PAGE_NO_FIT_BOLT;
    struct Case {
        const char* what;
        int page;
        void (*change)(FastenerRecord* f);
        int option;             /* -1: none withheld */
        // The offset of the offending member within the record, by which the error is found again.
        long field;
    };
    const Case CASES[] = {
        {"tapped hole on a bolt-only page", K20, [](FastenerRecord* f) { f->threaded_hole = 1; },
         PAGE_OPTION_THREADED_HOLE, (long)offsetof(FastenerRecord, threaded_hole)},
        /* the nut countersink of 2010 on a page without it: a depth at or
           below 0.001 mm is none */
        {"nut countersink 0.001001 on K20", K20,
         [](FastenerRecord* f) { f->hv_set = 0; f->countersunk = 1; f->t_ms = 0.001001; }, PAGE_OPTION_NUT_SINK,
         (long)offsetof(FastenerRecord, t_ms)},
        {"nut countersink 0.000999 on K20", K20,
         [](FastenerRecord* f) { f->hv_set = 0; f->countersunk = 1; f->t_ms = 0.000999; }, -1, NO_FIELD},
        {"tapped hole on the full block", 0, [](FastenerRecord* f) { f->threaded_hole = 1; }, -1, NO_FIELD},
        {"countersunk bolt where none is offered", K25, [](FastenerRecord* f) { f->countersunk = 1; },
         PAGE_OPTION_COUNTERSUNK, (long)offsetof(FastenerRecord, countersunk)},
        {"slip resistance on K20", K20, [](FastenerRecord* f) { f->slip_resistant = 1; }, PAGE_OPTION_SLIP,
         (long)offsetof(FastenerRecord, slip_resistant)},
        {"fit bolt on K20", K20, [](FastenerRecord* f) { f->fit_bolt = 1; }, PAGE_OPTION_FIT_BOLT,
         (long)offsetof(FastenerRecord, fit_bolt)},
        {"large wrench size of an M10", 0, [](FastenerRecord* f) { f->size_index = SIZE_M10; }, PAGE_OPTION_WRENCH,
         (long)offsetof(FastenerRecord, size_index)},
        {"normal wrench size on an HV page", K25, [](FastenerRecord* f) { f->hv_set = 0; }, PAGE_OPTION_HV_SET,
         (long)offsetof(FastenerRecord, hv_set)},
        {"class 5.6 on an HV page", K25, [](FastenerRecord* f) { f->grade_index = GRADE_5_6; }, PAGE_OPTION_HV_GRADE,
         (long)offsetof(FastenerRecord, grade_index)},
        {"user f_yb 540.0 on an HV page", K25,
         [](FastenerRecord* f) { f->user_strengths = 1; f->f_yb = 540.0; f->f_ub = 800.0; }, PAGE_OPTION_HV_STRENGTHS,
         (long)offsetof(FastenerRecord, f_yb)},
        /* a tensile strength short of an HV set's has the note under its
           own field: a yield strength above it is refused under f_yb */
        {"user f_ub 700.0 on an HV page", K25,
         [](FastenerRecord* f) { f->user_strengths = 1; f->f_yb = 640.0; f->f_ub = 700.0; }, PAGE_OPTION_HV_STRENGTHS,
         (long)offsetof(FastenerRecord, f_ub)},
        {"user f_yb 540.0 above f_ub 520.0 on an HV page", K25,
         [](FastenerRecord* f) { f->user_strengths = 1; f->f_yb = 540.0; f->f_ub = 520.0; }, PAGE_OPTION_HV_STRENGTHS,
         (long)offsetof(FastenerRecord, f_ub)},
        {"user 540.1 / 700.1 on an HV page", K25,
         [](FastenerRecord* f) { f->user_strengths = 1; f->f_yb = 540.1; f->f_ub = 700.1; }, -1, NO_FIELD},
        {"user 540.0 / 700.0 where HV is not required", 0,
         [](FastenerRecord* f) { f->user_strengths = 1; f->f_yb = 540.0; f->f_ub = 700.0; }, -1, NO_FIELD},
    };
    // Any base other than 0 will do: the check must add it to the member's offset, and a lookup
    // under the sum fails if it does not.
    const long FASTENER = 1000;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        FastenerRecord f;
        Set_Fastener_Record_Defaults(&f);           /* M20 10.9, HV set */
        c.change(&f);
        Clear_Input_Errors();
        EXPECT_EQ(Check_Fastener_Options_Offered(&f, c.page, nullptr, 0, FASTENER), c.option >= 0 ? 1 : 0);
        // Every option is asked, not just the expected one, so a change that makes one rule catch
        // a neighbouring option shows up here.
        for (int option = 0; option < PAGE_OPTION_COUNT; option++)
            EXPECT_EQ(Fastener_Option_Withheld(&f, c.page, option), option == c.option ? 1 : 0) << option;
        if (c.option >= 0) {
            EXPECT_EQ(Input_Error_Count(), 1);
            EXPECT_NE(Input_Error_Text(FASTENER + c.field), nullptr);
            // EXPECT_NE does not end the test, so the text is tested for null again before it is
            // compared. The depth must appear with all its digits; rounded to 0.001 it would read
            // like a value that is accepted.
            if (c.option == PAGE_OPTION_NUT_SINK && Input_Error_Text(FASTENER + c.field)) {
                EXPECT_STREQ(Input_Error_Text(FASTENER + c.field),
                             "Senkung der Mutter tm,s = 0.001001 mm ist hier nicht vorgesehen (zul\x84ssig: 0)");
            }
        } else {
            EXPECT_EQ(Input_Error_Count(), 0);
        }
    }
    // The list of input errors outlives the test, so it is left empty for the next one.
    Clear_Input_Errors();
}

/* Strengths of an HV set: class 8.8 or 10.9, or user values with f_ub
   above 700 N/mm² by a tenth. */
TEST(FastenerPageOptions, HvStrength)
{
    struct Case {
        int user, grade;
        double f_ub;
        int hv;
    };
    // The bound itself does not count: 700.1 is too little, 700.2 is enough. The first three rows
    // carry an f_ub of 0 to show that it is ignored without user strengths, and the last shows
    // that class 10.9 does not help once the user's 650 applies.
    const Case CASES[] = {{0, GRADE_8_8, 0, 1}, {0, GRADE_10_9, 0, 1}, {0, GRADE_5_6, 0, 0}, {1, GRADE_4_6, 700.1, 0},
                          {1, GRADE_4_6, 700.2, 1}, {1, GRADE_10_9, 650.0, 0}};
    for (const Case& c : CASES) {
        FastenerRecord f;
        Set_Fastener_Record_Defaults(&f);
        f.user_strengths = c.user;
        f.grade_index = c.grade;
        f.f_ub = c.f_ub;
        EXPECT_EQ(Fastener_Hv_Strength(&f), c.hv) << c.grade << " " << c.f_ub;
    }
}

}  // namespace
}  // namespace fasteners_fastener_derive_test

/* Input check of a fastener connection: normalisation by kind, category
   rules, countersunk and tapped holes, anchor sections and the edge
   distances and spacings of EN 1993-1-8 Table 3.3. The fastener is
   completed from the catalogue (M20: d0 = 20 + 2 = 22 mm). */
#include "capture.h"

#include "fasteners/fastconn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fasteners_fastconn_input_test {
namespace {

// A connection that passes the check as it stands, so each test changes just the fields it is
// about. The fastener gets its kind, size and grade indices here; diameter and clearance are
// filled in when the check runs. The end distances of 40 mm lie between 26.4 and 80 mm.
struct InputFixture {
    FastenerConnection c;
    PartialFactors pf;

    InputFixture()
    {
        // Edition, national annex switch and messages are shared state. Constructing a fixture
        // therefore sets the edition back to 2010, and a test wanting another one must switch
        // after the construction, not before.
        Set_Edition(EDITION_2010);
        Set_NA_DE(0);
        Reset_Messages();
        Init_Fastener_Connection(&c);
        memset(&pf, 0, sizeof pf);
        pf.annex.gamma_M0 = 1.0;
        pf.annex.gamma_M2 = 1.25;
        c.partial_factors = &pf;
        c.fastener.kind = FASTENER_BOLT;
        c.fastener.size_index = SIZE_M20;
        c.fastener.grade_index = GRADE_8_8;
        c.plate1.t = c.plate2.t = 10.0;
        c.e1_1 = c.e1_2 = 40.0;
        c.e2_1 = c.e2_2 = 30.0;
        c.shear_category = SHEAR_CATEGORY_A;
        c.tension_category = TENSION_CATEGORY_NONE;
    }
    // Tests may switch the edition while the fixture lives, so 2010 is put back for the next one.
    ~InputFixture() { Set_Edition(EDITION_2010); }

    // Returns the result of the check, 0 for accepted input and 1 for an error, and leaves the
    // normalised values in c for the test to read. Without messages a null pointer is passed
    // instead of a flag; the flag is local and valid for the duration of the call.
    int Run(PrintStream* stream, int messages = 0)
    {
        const int flag = 1;
        return Check_Fastener_Connection_Input(&c, stream, messages ? &flag : nullptr);
    }
};

// Compares whole lines, not parts of them, across all recorded messages, so the expected text must
// match to the last character.
static bool Has_Box(const std::string& line)
{
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& l : m.lines)
            if (l == line)
                return true;
    return false;
}

// Runs the end distance at, below and above its limits. Below the minimum is an error that stops
// the calculation; above the maximum is a warning and the input stays accepted.
TEST(FastconnInput, EndDistanceAgainstItsLimits)
{
    /* minimum 1.2 · 22 = 26.4 mm; maximum 4 · t1 + 40 = 80 mm */
    InputFixture ok;
    // Exactly at the minimum is still allowed, and the printed relation becomes an equals sign.
    ok.c.e1_1 = ok.c.e1_2 = 26.4;
    CaptureStream cap;
    EXPECT_EQ(ok.Run(cap.Stream()), 0);
    EXPECT_NE(cap.Text().find("Randabstand: ╬te╬\\1╬r = 26.4 mm = 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 26.4 mm < "
                              "4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm\n"),
              std::string::npos)
        << cap.Text();
    /* the same distance in plate 2 of the same thickness is not repeated */
    EXPECT_EQ(cap.Text().find("Randabstand", cap.Text().find("Randabstand: ╬te╬\\1") + 1),
              cap.Text().find("Randabstand: ╬te╬\\2"));

    // 0.1 mm too little is enough to fail: the result turns 1, the box names the limit, and the
    // line gets the error mark followed by the closing notes.
    InputFixture low;
    low.c.e1_1 = low.c.e1_2 = 26.3;
    CaptureStream cap_low;
    EXPECT_EQ(low.Run(cap_low.Stream(), 1), 1);
    EXPECT_TRUE(Has_Box("Schraubenabstand e1 < 1.2 d0 = 26.4 mm"));
    const std::string red = std::string("  ") + Error_Mark_Markup() + "\n";
    EXPECT_NE(cap_low.Text().find("= 80.0 mm" + red), std::string::npos);
    EXPECT_NE(cap_low.Text().find("╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden"),
              std::string::npos);
    EXPECT_NE(cap_low.Text().find("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"),
              std::string::npos);

    // 85 mm exceeds 4 * 10 + 40 = 80 mm. The line carries the warning mark and the corrosion note,
    // yet the result remains 0.
    InputFixture high;
    high.c.e1_1 = high.c.e1_2 = 85.0;
    CaptureStream cap_high;
    EXPECT_EQ(high.Run(cap_high.Stream()), 0);
    EXPECT_NE(cap_high.Text().find("╬te╬\\1╬r = 85.0 mm > 4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm  " +
                                   std::string(Warning_Mark_Markup()) + "\n"),
              std::string::npos);
    EXPECT_NE(cap_high.Text().find("╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
                                   "Verhinderung lokalen Beulens eingehalten werden.\n"),
              std::string::npos);
}

// The result 1 in the first part stems from p1 = 48.0 < 48.4 mm; p2 above its maximum yields a
// warning mark. The maximum uses the thinner plate, min(14 * 10, 200) = 140 mm, while the end
// distance of plate 2 uses its own thickness, 4 * 12 + 40 = 88 mm.
TEST(FastconnInput, SpacingsAndSlots)
{
    /* spacings: minimum 2.2 d0 / 2.4 d0, maximum min(14 t_min, 200) */
    InputFixture sp;
    sp.c.p1 = 48.0;       /* < 2.2 · 22 = 48.4 */
    sp.c.p2 = 150.0;      /* > 14 · 10 = 140 */
    sp.c.plate2.t = 12.0;
    CaptureStream cap;
    EXPECT_EQ(sp.Run(cap.Stream(), 1), 1);
    EXPECT_TRUE(Has_Box("Schraubenabstand p1 < 2.2 d0 = 48.4 mm"));
    EXPECT_NE(cap.Text().find("Lochabstand: ╬tp╬\\2╬r = 150.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm,  ╬tp╬\\2╬r = 150.0 mm > "
                              "min(14╬/.╬rt╬\\min╬r, 200 mm) = 140.0 mm  " +
                              std::string(Warning_Mark_Markup()) + "\n"),
              std::string::npos)
        << cap.Text();
    /* plates of different thickness: e1 of plate 2 gets its own line */
    EXPECT_NE(cap.Text().find("4╬/.╬rt╬\\2╬r + 40 mm = 88.0 mm"), std::string::npos);

    /* long slot along the load: e1 ≥ 1.5 d0 + ℓL without maximum, p1 ≥ 2.2 d0 + 2 ℓL */
    InputFixture slot;
    slot.c.fastener.bore_type = HOLE_LONG_SLOT_ALONG;
    slot.c.p1 = 60.0;
    slot.c.e1_1 = slot.c.e1_2 = 200.0;
    CaptureStream cap_slot;
    // The check must run before d, clearance and bore_extra are read below, because it completes
    // them from the catalogue. Its result is not compared, as this part is about the printed
    // limits.
    slot.Run(cap_slot.Stream());
    const FastenerRecord& f = slot.c.fastener;
    // clearance and bore_extra are both measured from the bolt diameter, so their difference is
    // d_L - d0, and half of it is the slot length the output calls (d_L - d0)/2.
    const double d0 = f.d + f.clearance, l_L = (f.bore_extra - f.clearance) / 2.0;
    char line[200];
    snprintf(line, sizeof line, " 1.5╬/.╬rd╬\\0╬r+\xA3L = %.1lf mm,  \xA3L = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm\n",
             1.5 * d0 + l_L, l_L);
    EXPECT_NE(cap_slot.Text().find(line), std::string::npos) << cap_slot.Text();
    snprintf(line, sizeof line, "2.2╬/.╬rd╬\\0╬r+2╬/.╬r\xA3L = %.1lf mm", 2.2 * d0 + 2.0 * l_L);
    EXPECT_NE(cap_slot.Text().find(line), std::string::npos);
}

// With all edge distances zero, a connection in shear is rejected, whereas one without a shear
// category is accepted.
TEST(FastconnInput, DistancesGivenAtAll)
{
    InputFixture none;
    none.c.e1_1 = none.c.e1_2 = none.c.e2_1 = none.c.e2_2 = 0.0;
    CaptureStream cap;
    EXPECT_EQ(none.Run(cap.Stream()), 1);
    EXPECT_NE(cap.Text().find("Fehler bei den Schraubenabständen"), std::string::npos);

    InputFixture tension_only;
    tension_only.c.e1_1 = tension_only.c.e1_2 = tension_only.c.e2_1 = tension_only.c.e2_2 = 0.0;
    tension_only.c.shear_category = SHEAR_CATEGORY_NONE;
    EXPECT_EQ(tension_only.Run(nullptr), 0);

    /* without the spacing check no distance line and no failure, the
       no-distances rule still holds */
    InputFixture unchecked;
    unchecked.c.no_spacing_check = 1;
    // 5 mm is far below the minimum of 26.4 mm and passes because the spacing check is switched
    // off. The distances are still given, so the rule against missing ones is met.
    unchecked.c.e1_1 = unchecked.c.e1_2 = 5.0;
    CaptureStream cap_u;
    EXPECT_EQ(unchecked.Run(cap_u.Stream()), 0);
    EXPECT_EQ(cap_u.Text().find("Randabstand"), std::string::npos);
}

// The check corrects fields in place before judging them, so the assertions read c after the run.
// Values that do not fit the kind are replaced without an error, except for the fit bolt, whose
// contradiction is reported.
TEST(FastconnInput, NormalisationByKind)
{
    // A pin brings its own diameters instead of a catalogue size. One shear plane is raised to
    // two, and zero bolts per row becomes one.
    InputFixture pin;
    pin.c.fastener.kind = FASTENER_PIN;
    pin.c.fastener.d_pin = 30.0;
    pin.c.fastener.d0_given = 31.0;
    pin.c.shear_planes = 1;
    pin.c.bolts_per_row = 0;
    EXPECT_EQ(pin.Run(nullptr), 0);
    EXPECT_EQ(pin.c.shear_planes, 2);
    EXPECT_EQ(pin.c.bolts_per_row, 1);

    // The anchor starts with settings it cannot keep: category C falls to A, E to D, two shear
    // planes to one, and the clamping degree 3 is capped at 2. Plate 2 takes its size from the
    // thread length, b = 3 * 200 + 100 = 700 mm with p1 = 100 and l = 600 mm. Its thickness of 300
    // mm clears the minimum of 230 mm, so the result is 0.
    InputFixture anchor;
    FastenerRecord* f = &anchor.c.fastener;
    f->kind = FASTENER_ANCHOR;
    f->grade_index = GRADE_4_6;
    f->thread_length = 200.0;
    anchor.c.plate2.t = 300.0;
    anchor.c.p1 = 100.0;
    anchor.c.shear_category = SHEAR_CATEGORY_C;
    anchor.c.tension_category = TENSION_CATEGORY_E;
    anchor.c.shear_planes = 2;
    anchor.c.clamping_degree = 3.0;
    EXPECT_EQ(anchor.Run(nullptr), 0);
    EXPECT_EQ(anchor.c.shear_category, (int)SHEAR_CATEGORY_A);
    EXPECT_EQ(anchor.c.tension_category, (int)TENSION_CATEGORY_D);
    EXPECT_EQ(anchor.c.shear_planes, 1);
    EXPECT_EQ(anchor.c.check_slip, 0);
    EXPECT_EQ(anchor.c.check_punching, 0);
    EXPECT_EQ(anchor.c.check_net_section, 0);
    EXPECT_EQ(anchor.c.e1_2, 0.0);
    EXPECT_EQ(anchor.c.clamping_degree, 2.0);
    EXPECT_EQ(anchor.c.plate2.b, 3.0 * 200.0 + 100.0);
    EXPECT_EQ(anchor.c.plate2.l, 3.0 * 200.0);

    // A fit bolt has its shank in the shear plane, so asking for the thread there is an error and
    // not silently corrected.
    InputFixture fit;
    fit.c.fastener.fit_bolt = 1;
    fit.c.options = FC_THREAD_IN_SHEAR_PLANE;
    CaptureStream cap;
    EXPECT_EQ(fit.Run(cap.Stream()), 1);
    EXPECT_NE(cap.Text().find("Bei Passschrauben liegt der Schaft in der Scherfuge"), std::string::npos);

    // The upper limit of the slip class depends on the edition: 4 is cut to 3 under 2010 and kept
    // under 2025. A negative class becomes 0.
    struct SlipCase { int edition, in, out; } slips[] = {
        { EDITION_2010, 4, 3 }, { EDITION_2025, 4, 4 }, { EDITION_2010, -2, 0 },
    };
    for (const SlipCase& s : slips) {
        InputFixture fx;
        // Has to follow the fixture, whose constructor selects 2010.
        Set_Edition(s.edition);
        fx.c.slip_class = s.in;
        fx.Run(nullptr);
        EXPECT_EQ(fx.c.slip_class, s.out) << "edition " << s.edition;
    }
}

// The thread length of 200 mm serves as the embedded length: 200 + 30 = 230 mm, or 250 mm with the
// 20 mm anchor plate. Exactly 230 mm is accepted. The third row's 240 mm would do without the
// plate and fails with it. d_h and t_h are set in every row, but t_h counts only when anchor_plate
// is set.
TEST(FastconnInput, AnchorSectionThickness)
{
    /* h_min = ℓe + 30 mm, plus t_h with an anchor plate */
    struct Case { int anchor_plate; double t2; int result; const char* line; } cases[] = {
        { 0, 220.0, 1, "Fehler: Dicke des Betonquerschnitts < 230.0 mm" },
        { 0, 230.0, 0, nullptr },
        { 1, 240.0, 1, "Fehler: Dicke des Betonquerschnitts < 250.0 mm" },
    };
    for (const Case& k : cases) {
        InputFixture fx;
        FastenerRecord* f = &fx.c.fastener;
        f->kind = FASTENER_ANCHOR;
        f->grade_index = GRADE_4_6;
        f->thread_length = 200.0;
        f->anchor_plate = k.anchor_plate;
        f->d_h = 60.0;
        f->t_h = 20.0;
        fx.c.plate2.t = k.t2;
        CaptureStream cap;
        EXPECT_EQ(fx.Run(cap.Stream()), k.result) << k.t2 << cap.Text();
        if (k.line) {
            EXPECT_NE(cap.Text().find(k.line), std::string::npos) << cap.Text();
        }
    }
}

// Each row looks for one text that must appear, one that must not, or both; a null pointer skips
// that side. Identical inputs recur where two messages are expected from the same run. The results
// of the check are not compared.
TEST(FastconnInput, CategoriesAgainstGradeAndPreload)
{
    struct Case {
        int grade, user, assigned, shear, tension, slip_resistant, hv;
        const char* present;
        const char* absent;
    } cases[] = {
        { GRADE_4_6, 0, 0, SHEAR_CATEGORY_B, 0, 0, 0, "Kategorie B/C: Fehler Festigkeitsklasse",
          nullptr },
        { GRADE_4_6, 0, 0, SHEAR_CATEGORY_B, 0, 0, 0, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt",
          nullptr },
        { GRADE_10_9, 0, 0, SHEAR_CATEGORY_A, TENSION_CATEGORY_E, 0, 0,
          "Kategorie E: Fehler - Schraube nicht vorgespannt", "Kategorie E: Fehler Festigkeitsklasse" },
        { GRADE_10_9, 0, 0, SHEAR_CATEGORY_A, TENSION_CATEGORY_E, 0, 1, nullptr,
          "Kategorie E: Fehler" },
        /* user strengths with an assigned 10.9 pass the grade rule of category B */
        { GRADE_6_8, 1, GRADE_10_9, SHEAR_CATEGORY_B, 0, 1, 0, nullptr, "Kategorie B/C: Fehler Festigkeitsklasse" },
        /* a grade index beyond the catalogue without user strengths fails whatever was assigned */
        { 12, 0, GRADE_10_9, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 0, "Kategorie A: Fehler Festigkeitsklasse",
          nullptr },
        { 12, 0, GRADE_10_9, SHEAR_CATEGORY_A, TENSION_CATEGORY_D, 0, 0, "Kategorie D: Fehler Festigkeitsklasse",
          nullptr },
    };
    for (const Case& k : cases) {
        InputFixture fx;
        FastenerRecord* f = &fx.c.fastener;
        f->grade_index = k.grade;
        f->user_strengths = k.user;
        f->nearest_grade = k.assigned;
        f->slip_resistant = k.slip_resistant;
        f->preloaded = k.hv;
        fx.c.shear_category = k.shear;
        fx.c.tension_category = k.tension;
        CaptureStream cap;
        fx.Run(cap.Stream());
        if (k.present) {
            EXPECT_NE(cap.Text().find(k.present), std::string::npos) << k.present;
        }
        // A shorter text makes a wider exclusion: "Kategorie E: Fehler" rules out both the grade
        // message and the preload message for the preloaded 10.9 bolt.
        if (k.absent) {
            EXPECT_EQ(cap.Text().find(k.absent), std::string::npos) << k.absent;
        }
    }
}

// The countersink must leave at least 1 mm of plate 1: 9.5 > 10 - 1 is reported, 9.0 is not. Here
// the result field says whether the message appears, not what the check returns.
TEST(FastconnInput, CountersunkDepthsAndTappedHoles)
{
    struct Case { double t_ks; int result; } cases[] = { { 9.5, 1 }, { 9.0, 0 } };   /* t1 = 10 < t_k,s + 1? */
    for (const Case& k : cases) {
        InputFixture fx;
        fx.c.fastener.countersunk = 1;
        fx.c.fastener.t_ks = k.t_ks;
        CaptureStream cap;
        fx.Run(cap.Stream());
        EXPECT_EQ(cap.Text().find("Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm") != std::string::npos, k.result == 1)
            << k.t_ks;
    }

    // A tapped hole forces a single shear plane and sets the option for the thread in the shear
    // plane, whatever the caller chose. The error comes from the 12 mm thread length exceeding the
    // 10 mm of plate 2.
    InputFixture tapped;
    tapped.c.fastener.threaded_hole = 1;
    tapped.c.fastener.thread_length = 12.0;     /* > t2 = 10 */
    tapped.c.shear_planes = 2;
    CaptureStream cap;
    EXPECT_EQ(tapped.Run(cap.Stream(), 1), 1);
    EXPECT_EQ(tapped.c.shear_planes, 1);
    EXPECT_NE(tapped.c.options & FC_THREAD_IN_SHEAR_PLANE, 0u);
    // The escape is closed before the e, a hexadecimal digit that would otherwise extend it.
    EXPECT_NE(cap.Text().find("Schraube im Bohrloch mit Gewinde: \xA3" "e > t╬\\2╬r"), std::string::npos);
    EXPECT_TRUE(Has_Box("Schraube im Bohrloch mit Gewinde: \xA3" "e > t2 !!"));
}

/* The message flag is read through its pointer: a flag of 0, as a silent
   screen sketch passes it, shows no box, like a null pointer. */
TEST(FastconnInput, FlagOfZeroShowsNoBox)
{
    InputFixture low;
    low.c.e1_1 = low.c.e1_2 = 26.3;             /* below 1.2 d0 = 26.4 mm */
    const int zero = 0;
    // Silencing the box does not change the verdict: the short end distance still returns 1. The
    // list must be examined before the second run, which uses the same input with a flag of 1 to
    // show that a box is due.
    EXPECT_EQ(Check_Fastener_Connection_Input(&low.c, nullptr, &zero), 1);
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_EQ(low.Run(nullptr, 1), 1);
    EXPECT_TRUE(Has_Box("Schraubenabstand e1 < 1.2 d0 = 26.4 mm"));
}

// A null connection returns 0, the same value as accepted input. So does an unknown kind, and its
// zero bolts per row is left alone where a pin's would be raised to one.
TEST(FastconnInput, NullAndUnknownKinds)
{
    EXPECT_EQ(Check_Fastener_Connection_Input(nullptr, nullptr, nullptr), 0);
    InputFixture fx;
    fx.c.fastener.kind = 5;
    fx.c.bolts_per_row = 0;
    EXPECT_EQ(fx.Run(nullptr), 0);
    EXPECT_EQ(fx.c.bolts_per_row, 0);    /* no action at all */
}

}  // namespace
}  // namespace fasteners_fastconn_input_test

/* Input protocol of a fastener connection: the category lines name the
   checks switched on, the force lines name the fastener, and every indent
   raised is lowered again. */
#include "capture.h"
#include "fastconn_fixture.h"
#include "support/edition_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace fasteners_fastconn_protocol_test {
namespace {

// Runs the printer into a captured stream and returns the whole text, so the tests can compare
// complete lines. Detail 0 is the short form; only the test of the kept grade asks for more
// through this helper.
static std::string Protocol(const FastenerConnection& c, int detail = 0)
{
    CaptureStream out;
    Print_Fastener_Connection_Input(&c, out.Stream(), detail);
    return out.Text();
}

/* The lines from the checks' heading on. */
static std::string Checks(const FastenerConnection& c)
{
    std::string text = Protocol(c);
    // Cutting at the heading lets a test compare the checks exactly without fixing the text about
    // plates and fastener before it. If the heading is missing the result is empty, which fails
    // any comparison with expected lines.
    size_t at = text.find("╬HNachweise\n");
    return at == std::string::npos ? std::string() : text.substr(at);
}

static std::string Category_Line(const std::string& text)
{
    size_t at = text.find("Scherverbindung Kategorie");
    // The length counts up to and including the line break: a line starting at 100 with its break
    // at 140 gives 41 characters. Expected lines must therefore end in a line break.
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) + 1 - at);
}

// A check is named only if it is switched on and also belongs to the category. Category A ignores
// slip and net section even when their flags are set, B ignores the net section, and C can name
// all four. With nothing to name, the parentheses disappear.
TEST(FastenerProtocol, CategoryLineNamesTheChecksOfItsCategory)
{
    struct Case { int category, shear, bearing, slip, net; const char* line; };
    static const Case CASES[] = {
        { SHEAR_CATEGORY_A, 1, 1, 0, 0, "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n" },
        { SHEAR_CATEGORY_A, 1, 1, 1, 1, "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n" },
        { SHEAR_CATEGORY_B, 0, 1, 1, 1, "Scherverbindung Kategorie B (Lochleibungsversagen, Gleiten):\n" },
        { SHEAR_CATEGORY_C, 0, 0, 0, 1, "Scherverbindung Kategorie C (Querschnittsversagen):\n" },
        { SHEAR_CATEGORY_C, 1, 1, 1, 1,
          "Scherverbindung Kategorie C (Abscheren, Lochleibungsversagen, Gleiten, Querschnittsversagen):\n" },
        { SHEAR_CATEGORY_B, 0, 0, 0, 0, "Scherverbindung Kategorie B:\n" },
    };
    for (const Case& k : CASES) {
        ConnectionFixture fx;
        fx.c.shear_category = k.category;
        fx.c.check_shear = k.shear;
        fx.c.check_bearing = k.bearing;
        fx.c.check_slip = k.slip;
        fx.c.check_net_section = k.net;
        EXPECT_EQ(Category_Line(Protocol(fx.c)), k.line);
    }
}

/* A bolt in categories A and D with forces, distances, a long joint, block
   tearing and an angle, 2025 edition. */
TEST(FastenerProtocol, ChecksOfABoltAsWritten)
{
    EditionScope edition(EDITION_2025);
    ConnectionFixture fx;
    FastenerConnection& c = fx.c;
    c.shear_planes = 1;
    c.shear_category = SHEAR_CATEGORY_A;
    c.tension_category = TENSION_CATEGORY_D;
    c.check_shear = c.check_bearing = 1;
    c.check_punching = 1;
    // Each bit accounts for one expected line: the thread lying in the shear plane and the
    // symmetric bolt group under centric load.
    c.options = FC_THREAD_IN_SHEAR_PLANE | FC_BLOCK_CENTRIC;
    c.forces_given = 1;
    // Forces are stored in N and printed in kN, so 50000 appears as 50.0 kN. Lengths and areas in
    // this test are printed in the units they are stored in.
    c.F_v_Ed = 50000;
    c.F_t_Ed = 20000;
    c.e1_1 = 40;
    c.p1 = 70;
    c.L_j = 140;
    // Only e2_2 is set across the force direction, and only that distance may appear in its line;
    // distances that were not given are not listed as zeros.
    c.e2_2 = 35;
    c.limit_bearing_deformation = 1;
    c.no_spacing_check = 1;
    c.check_block_tearing = 1;
    c.V_eff_Ed = 120000;
    c.A_nt = 300;
    c.A_nv = 1200;
    c.A_gv = 1500;
    c.check_angle = 1;
    c.N_Ed = 80000;
    c.bolts_per_row = 2;
    c.A_net_angle = 900;
    // Comparing the whole section, not single lines, also catches a line that is added, lost or
    // moved.
    EXPECT_EQ(Checks(c),
              "╬HNachweise\n"
              "einschnittiger Anschluss\n"
              "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n"
              "Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 50.0 kN\n"
              "Abscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
              "Lochleibung in Kraftrichtung:\n"
              "Randabstand e╬\\1,1╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n"
              "langer Anschluss mit L╬\\j╬r = 140.0 mm\n"
              "Lochleibung quer zur Kraftrichtung:\n"
              "e╬\\2,2╬r = 35.0 mm\n"
              "Lochleibung:  Begrenzung der Lochleibungsverformung\n"
              "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"
              "Zugverbindung Kategorie D (Zug, Durchstanzen):\n"
              "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Edr╬r = 20.0 kN\n"
              "Blockversagen von Schraubengruppen:\n"
              "Bemessungswert der einwirkenden Schubkraft je Schraube V╬\\eff,Ed╬r = 120.0 kN\n"
              "zugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = 300.0 mm²\n"
              "schubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = 1200.0 mm²\n"
              "schubbeanspruchte Bruttofläche des Blechs A╬\\gv╬r = 1500.0 mm²\n"
              "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
              "Einseitig angeschlossene Winkel unter Zugbelastung:\n"
              "Bemessungswert der einwirkenden Normalkraft je Schraube N╬\\Ed╬r = 80.0 kN\n"
              "Anzahl Schrauben je Schraubenreihe n = 2\n"
              "Nettofläche des Winkels A╬\\net,L╬r = 900.0 mm²\n");
}

// One connection is changed from category C to B and then stripped of its forces. Values set
// earlier remain in place, so the test also shows which of them a category no longer prints.
TEST(FastenerProtocol, SlipLinesAndServiceabilityForces)
{
    ConnectionFixture fx;
    FastenerConnection& c = fx.c;
    c.shear_planes = 2;
    c.shear_category = SHEAR_CATEGORY_C;
    c.check_slip = 1;
    c.slip_class = 0;
    // Stored in mm² but printed in cm² with three decimals: 1234.5 mm² becomes 12.345 cm². The
    // areas for block tearing, in contrast, are printed in mm².
    c.A_net = 1234.5;
    c.forces_given = 1;
    c.F_v_Ed = 30000;
    c.F_v_Ed_sum = 90000;
    std::string text = Checks(c);
    EXPECT_TRUE(Contains(text, "zweischnittiger Anschluss\n"));
    // The literal is split after the escape because F is a hexadecimal digit; written in one
    // piece, it would be read as part of the character code.
    EXPECT_TRUE(Contains(text, "Summe der einwirkenden Scherkräfte je Schraube \xB2" "F╬\\v,Ed╬r = 90.0 kN\n"));
    char slip[120];
    // The letter and the friction coefficient come from the same lookup functions the program
    // offers, so the test checks the wording and the two decimals without fixing the table values
    // of class 0.
    snprintf(slip, sizeof slip, "Gleiten:  Gleitflächenklasse %s (Reibungszahl \xC6 = %.2lf)\n", Get_Slip_Class_Letter(0),
             Get_Slip_Factor_Mu(0));
    EXPECT_TRUE(Contains(text, slip)) << text;
    EXPECT_TRUE(Contains(text, "A╬\\net╬r = 12.345 cm²\n"));
    /* category B: the serviceability forces of shear and tension */
    c.shear_category = SHEAR_CATEGORY_B;
    c.tension_category = TENSION_CATEGORY_E;
    c.check_punching = 0;
    c.F_v_Ed_ser = 25000;
    c.F_t_Ed_ser = 15000;
    text = Checks(c);
    EXPECT_TRUE(Contains(text, "(GZG) je Schraube F╬\\v,Ed,ser╬r = 25.0 kN\n"));
    EXPECT_TRUE(Contains(text, "Zugverbindung Kategorie E (Zug):\n"));
    EXPECT_TRUE(Contains(text, "(GZG) je Schraube F╬\\t,Ed,ser╬r = 15.0 kN\n"));
    // The net area is still set from the category C part, but its text must not reappear in
    // category B.
    EXPECT_FALSE(Contains(text, "Nettofläche längs"));
    /* without forces the tension category stands alone */
    c.forces_given = 0;
    // With the forces withdrawn the list of tension checks is dropped, so the category ends the
    // line directly.
    EXPECT_TRUE(Contains(Checks(c), "Zugverbindung Kategorie E\n"));
}

// For an anchor bolt the two plates take on different roles: plate 1 is the steel plate, the
// filler is the mortar layer and plate 2 is the concrete section. Its 600 by 800 mm appear in the
// note on the required width and length, together with a warning mark.
TEST(FastenerProtocol, AnchorBoltPlatesAndForces)
{
    ConnectionFixture fx;
    FastenerConnection& c = fx.c;
    c.fastener.kind = FASTENER_ANCHOR;
    c.fastener.anchor_plate = 1;
    c.filler_flag = 1;
    c.filler_t = 30;
    c.clamping_degree = 0.5;
    c.plate2.t = 400;
    c.plate2.b = 600;
    c.plate2.l = 800;
    c.p1 = 150;
    c.shear_category = SHEAR_CATEGORY_A;
    c.tension_category = TENSION_CATEGORY_D;
    c.forces_given = 1;
    c.F_v_Ed = 10000;
    c.F_t_Ed = 40000;
    std::string text = Protocol(c);
    EXPECT_TRUE(Contains(text, "╬HAnschlusselemente\nStahlplatte mit Dicke t╬\\p╬r = 10.0 mm"));
    EXPECT_TRUE(Contains(text, "Mörtelschicht mit Dicke t╬\\m╬r = 30.0 mm,  Einspanngrad der Ankerschraube \xBA╬\\M╬r = 0.50\n"));
    EXPECT_TRUE(Contains(text, "Betonquerschnitt mit Dicke t╬\\f╬r = 400.0 mm"));
    // The literal is broken before the letter e for the reason that applies to any hexadecimal
    // digit: it would otherwise extend the escape.
    EXPECT_TRUE(Contains(text, std::string("Hinweis: Querschnittsbreite > 3╬/.╬r\xA3" "e+(n╬\\s1╬r-1)╬/.╬rp╬\\1╬r = 600.0 mm, ")
                                   + "Länge > 3╬/.╬r\xA3" "e = 800.0 mm " + Warning_Mark_Markup() + "\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Scherkraft je Ankerschraube F╬\\v,Ed╬r = 10.0 kN\n"));
    EXPECT_TRUE(Contains(text, "Zugkraft je Ankerschraube F╬\\t,Edr╬r = 40.0 kN\n"));
}

// The geometry of the eye bars is printed with the plates and needs no forces, while the section
// of checks appears only once forces are given. Eye bar 2 is still described when its check is
// off, but marked as such.
TEST(FastenerProtocol, PinPlatesAndChecks)
{
    ConnectionFixture fx;
    FastenerConnection& c = fx.c;
    c.fastener.kind = FASTENER_PIN;
    c.fastener.replaceable_pin = 1;
    c.options = FC_NO_CHECK_PLATE2;
    c.plate_gap = 2;
    c.eye_bar_option = 2;
    c.e1_1 = 60;
    c.e2_1 = 45;
    std::string text = Protocol(c);
    EXPECT_TRUE(Contains(text, "Augenstab 1 mit "));
    EXPECT_TRUE(Contains(text, "Augenstab 2 (ohne Nachweis) mit "));
    EXPECT_TRUE(Contains(text, "Biegung:  Lochspiel zwischen den Augenstäben \xA3t = 2.0 mm\n"));
    EXPECT_TRUE(Contains(text, "Abstand der Bolzenachse zum Zugrand e╬\\1╬r = 60.0 mm\n"));
    EXPECT_FALSE(Contains(text, "Nachweise"));          /* no forces: no checks */
    c.forces_given = 1;
    c.F_v_Ed = 100000;
    c.F_v_Ed_ser = 70000;
    // For a pin the forces are tensile forces in the plate, not shear forces per bolt, and no
    // shear or tension category is named.
    EXPECT_EQ(Checks(c), "╬HNachweise\n"
                         "Bemessungswert der einwirkenden Zugkraft im Blech je Bolzen F╬\\Ed╬r = 100.0 kN\n"
                         "Bemessungswert der einwirkenden Zugkraft im Blech (GZG) je Bolzen F╬\\Ed,ser╬r = 70.0 kN\n"
                         "Geometrische Anforderungen an Augenstäbe mit Möglichkeit B: Geometrie ist vorgegeben\n");
}

/* Rivets and injection bolts end their checks early; the indent comes back
   exactly, also from a raised start. */
TEST(FastenerProtocol, IndentComesBack)
{
    // These kinds take different paths through the printer, including the ones that return early,
    // which is where a raised indent could be left behind.
    static const int KINDS[] = { FASTENER_BOLT, FASTENER_RIVET, FASTENER_INJECTION_BOLT, FASTENER_PIN, FASTENER_ANCHOR };
    for (int kind : KINDS) {
        ConnectionFixture fx;
        FastenerConnection& c = fx.c;
        c.fastener.kind = kind;
        c.shear_category = SHEAR_CATEGORY_A;
        c.tension_category = TENSION_CATEGORY_D;
        c.check_punching = 0;
        c.check_bearing = 1;
        c.e1_1 = 40;
        c.e2_1 = 30;
        c.forces_given = 1;
        c.check_block_tearing = c.check_angle = 1;
        c.shared_material = 1;
        c.filler_flag = 1;
        CaptureStream out;
        // The indent is shared state. Starting at 0.6 distinguishes restoring the caller's value
        // from merely resetting it to zero.
        Set_Paragraph_Indent(0.6);
        Print_Fastener_Connection_Input(&c, out.Stream(), 1);
        // The comparison is exact, so even a rounding difference from adding and subtracting steps
        // would fail.
        EXPECT_EQ(Get_Paragraph_Indent(), 0.6) << "kind " << kind;
        // Returned to zero before the texts are examined, so that neither the next kind nor a
        // later test inherits the raised indent.
        Set_Paragraph_Indent(0.0);
        const std::string text = out.Text();
        // Block tearing and the angle are switched on for all kinds, so their absence here results
        // from the kind of fastener alone. An injection bolt drops the tension connection as well,
        // whereas a rivet keeps it.
        if (kind == FASTENER_RIVET || kind == FASTENER_INJECTION_BOLT) {
            EXPECT_FALSE(Contains(text, "Blockversagen")) << kind;
        }
        if (kind == FASTENER_INJECTION_BOLT) {
            EXPECT_FALSE(Contains(text, "Zugverbindung")) << kind;
        }
        if (kind == FASTENER_RIVET) {
            EXPECT_TRUE(Contains(text, "Zugverbindung Kategorie D (Zug):\n")) << kind;
        }
    }
    // A call without connection and stream must simply return; the test passes if it does not
    // crash.
    Print_Fastener_Connection_Input(nullptr, nullptr, 0);
}

/* A plate grade the 2010 edition does not offer (1.4301, kept from 2025):
   the short material line names what is computed with, S235 (f_y = 235
   N/mm² for t = 10 mm), and the note names the kept grade; no line speaks
   of the kept grade as if it were computed. */
TEST(FastenerProtocol, AKeptGradeIsNamedOnlyInItsNote)
{
    EditionScope edition(EDITION_2010);
    ConnectionFixture fx;
    fx.c.shared_material = 1;
    fx.c.plate1.material.grade_index = FIRST_STAINLESS_GRADE;      /* 1.4301 */
    // The material is checked before printing, with the plate thickness because the yield strength
    // depends on it. The null stream keeps this step silent, so all text examined below comes from
    // the protocol.
    Check_Steel_Material(&fx.c.plate1.material, fx.c.plate1.t, nullptr, 0, "");
    struct Case { int detail; const char* line; };
    // Both levels of detail must name the substitute S235; the longer one also announces the
    // calculation parameters, which is why the yield strength is looked for only at detail 2.
    const Case CASES[] = {
        { 0, "Stahlg\x81te S235\n" },
        { 2, "Stahlg\x81te S235, Rechenparameter:\n" },
    };
    for (const Case& k : CASES) {
        const std::string text = Protocol(fx.c, k.detail);
        EXPECT_NE(text.find(k.line), std::string::npos) << k.detail << "\n" << text;
        EXPECT_NE(text.find("Stahlsorte 1.4301 ist in dieser Ausgabe nicht vorgesehen, gerechnet mit S235\n"),
                  std::string::npos)
            << text;
        // The kept grade may occur in the note, so the search includes the word before it and
        // rejects only a line that presents 1.4301 as the grade in use.
        EXPECT_EQ(text.find("Stahlg\x81te 1.4301"), std::string::npos) << text;
        EXPECT_EQ(text.find("Edelstahl"), std::string::npos) << text;
        if (k.detail == 2) {
            EXPECT_NE(text.find("f\xCE\\y\xCEr = 235.0 N/mm\xFD"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace fasteners_fastconn_protocol_test

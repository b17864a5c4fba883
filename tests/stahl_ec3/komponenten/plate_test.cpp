#include "base/edition.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "nad/nad_infile.h"
#include "fasteners/capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/annex_scope.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace stahl_ec3_komponenten_plate_test {
namespace {

namespace fs = std::filesystem;

/* S235 at t = 8: f_y 235, f_u 360; user factors γM0 1.00, γM2 1.25. */
static const double F_Y = 235, F_U = 360, G_M0 = 1.0, G_M2 = 1.25;

class PlateTest : public ::testing::Test {
protected:
    PlateComponentRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Reset_Messages();
        Plate_Defaults(&rec);
        rec.b_net = 236;                /* holes: 2010 reads them from the width */
        rec.std_factors = 0;
        rec.gamma_M0 = G_M0;
        rec.gamma_M2 = G_M2;
    }
    void TearDown() override { Set_Edition(EDITION_2010); }

    int Run(PrintStream* s = nullptr, int detail = 1)
    {
        if (Plate_Check(&rec, s, detail, 0))
            return -1;
        return Plate_Compute(&rec, s, detail);
    }
};

/* A new item is one of the 2025 edition: no holes ticked. */
TEST_F(PlateTest, DefaultsWithoutHoles)
{
    Set_Edition(EDITION_2025);
    Plate_Defaults(&rec);
    rec.std_factors = 0;
    rec.gamma_M0 = G_M0;
    rec.gamma_M2 = G_M2;
    CaptureStream cap;
    EXPECT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_EQ(rec.b_net, 280);                      /* no holes: the gross width, in both editions */
    EXPECT_NEAR(rec.N_t_Rd, 280 * 8 * F_Y / G_M0, 1e-6);
    EXPECT_NEAR(rec.V_Rd, 280 * 8 * F_Y / (sqrt(3.0) * G_M0), 1e-6);
    EXPECT_EQ(rec.N_c_Rd, 0);
    EXPECT_FALSE(cap.Contains("net")) << cap.Text();
    /* 2010 deducts no holes from it either */
    Set_Edition(EDITION_2010);
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(rec.N_t_Rd, 280 * 8 * F_Y / G_M0, 1e-6);
    EXPECT_NEAR(rec.V_Rd, 280 * 8 * F_Y / (sqrt(3.0) * G_M0), 1e-6);
    EXPECT_TRUE(cap.Contains("\xCEHTragfähigkeit eines Blechs mit Zugbeanspruchung\n"));
    EXPECT_TRUE(cap.Contains("\xCEHTragfähigkeit eines Blechs mit Querkraftbeanspruchung\n"));
}

/* A new item takes the annex's factors: gamma_M0 1.00 for the gross
   section, gamma_M2 1.25 for the net section (both supplied annexes). With
   holes, b_net 236: N_u,Rd = 0.9*236*8*360/1.25 = 489.37 kN governs over
   N_pl,Rd = 280*8*235/1.00 = 526.40 kN; in shear V_u,Rd = 236*8*360/(sqrt3*1.25)
   = 313.93 kN against V_pl,Rd = 280*8*235/(sqrt3*1.00) = 303.92 kN (2010),
   /1.27 = 239.31 kN (2025). */
TEST_F(PlateTest, NewItemTakesTheFactorsOfEachAnnex)
{
    for (const AnnexCase& a : BOTH_ANNEXES)
        for (int edition : { EDITION_2010, EDITION_2025 }) {
            AnnexScope annex(a.annex);
            Set_Edition(edition);
            Plate_Defaults(&rec);
            ASSERT_EQ(rec.std_factors, 1);
            rec.holes = 1;
            rec.b_net = 236;
            Plate_Prepare(&rec);
            EXPECT_EQ(rec.gamma_M0, 1.0) << a.name;
            EXPECT_EQ(rec.gamma_M2, 1.25) << a.name;
            EXPECT_EQ(Run(), 0) << a.name;
            const double V_pl = 280 * 8 * 235 / (sqrt(3.0) * 1.0) / (edition == EDITION_2025 ? 1.27 : 1.0);
            EXPECT_NEAR(rec.N_t_Rd, 0.9 * 236 * 8 * 360 / 1.25, 1e-6) << a.name << " " << edition;
            EXPECT_NEAR(rec.V_Rd, std::min(V_pl, 236 * 8 * 360 / (sqrt(3.0) * 1.25)), 1e-6) << a.name << " " << edition;
        }
}

struct NetCase {
    const char* name;
    int edition, holes, edge_kind;
    double N_t, V;
};

TEST_F(PlateTest, NetSectionByEditionAndHoleEdge)
{
    const double N_pl = 280 * 8 * F_Y / G_M0, V_pl = 280 * 8 * F_Y / (sqrt(3.0) * G_M0);
    const double N_u_09 = 0.9 * 236 * 8 * F_U / G_M2, N_u_10 = 1.0 * 236 * 8 * F_U / G_M2;
    const double V_u = 236 * 8 * F_U / (sqrt(3.0) * G_M2);
    const NetCase CASES[] = {
        { "2010 with holes", EDITION_2010, 1, 1, std::min(N_pl, N_u_09), std::min(V_pl, V_u) },
        /* the check sets k 1.0 for smooth holes, but 2010 keeps 0.9: 0.9·236·8·360/1.25 = 489.37 kN
           (k 1.0 would give 543.74 kN and N_pl = 526.40 kN would govern) */
        { "2010 smooth holes: k stays 0.9", EDITION_2010, 1, 0, std::min(N_pl, N_u_09), std::min(V_pl, V_u) },
        { "2025 rough holes", EDITION_2025, 1, 1, std::min(N_pl, N_u_09), std::min(V_pl / 1.27, V_u) },
        { "2025 smooth holes", EDITION_2025, 1, 0, std::min(N_pl, N_u_10), std::min(V_pl / 1.27, V_u) },
        /* without deducted holes 2025 runs no net-section check and keeps V_pl */
        { "2025 without holes", EDITION_2025, 0, 1, N_pl, V_pl },
    };
    for (const NetCase& c : CASES) {
        Set_Edition(c.edition);
        Plate_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M0 = G_M0;
        rec.gamma_M2 = G_M2;
        rec.holes = c.holes;
        rec.b_net = 236;
        rec.hole_edge_kind = c.edge_kind;
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 0) << c.name;
        EXPECT_NEAR(rec.N_t_Rd, c.N_t, 1e-6) << c.name;
        EXPECT_NEAR(rec.V_Rd, c.V, 1e-6) << c.name;
    }
    /* the values of the hand calculation */
    EXPECT_NEAR(N_u_09, 489370.0, 1.0);
    EXPECT_NEAR(V_pl / 1.27, 239300.0, 5.0);
}

TEST_F(PlateTest, CheckDerivesKAndWidths)
{
    /* 2010 reads neither the hole edge, the user's k, category C nor the hole
       type, and leaves them for 2025: with holes (b_net 236) its net section
       takes k = 0.9, N_u,Rd = 0.9·236·8·360/1.25 = 489.37 kN < N_pl,Rd =
       280·8·235 = 526.40 kN; the user's k 0.5 would give 271.87 kN, category C
       236·8·235 = 443.68 kN. */
    rec.holes = 1;
    rec.hole_edge_kind = 3;
    rec.k = 0.5;
    rec.category_c = 1;
    rec.compression_hole_kind = 2;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(rec.hole_edge_kind, 3);
    EXPECT_EQ(rec.k, 0.5);
    EXPECT_EQ(rec.category_c, 1);
    EXPECT_EQ(rec.compression_hole_kind, 2);
    EXPECT_NEAR(rec.N_t_Rd, 0.9 * 236 * 8 * 360 / 1.25, 1e-6);
    CaptureStream input;
    Plate_Print_Input(&rec, input.Stream(), 0);
    EXPECT_FALSE(input.Contains("Abminderungsbeiwert")) << input.Text();
    EXPECT_FALSE(input.Contains("Kategorie C")) << input.Text();
    /* and 2025 finds them again: k 0.5, category C */
    Set_Edition(EDITION_2025);
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(rec.N_t_Rd, std::min(280 * 8 * 235.0, 236 * 8 * 235.0), 1e-6);
    rec.category_c = 0;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(rec.N_t_Rd, 0.5 * 236 * 8 * 360 / 1.25, 1e-6);
    Set_Edition(EDITION_2010);
    Plate_Defaults(&rec);
    rec.std_factors = 0;
    rec.gamma_M0 = G_M0;
    rec.gamma_M2 = G_M2;

    /* k follows the hole edge, a typed k within (0, 1]: the computation
       takes k of a hole edge that fixes it, or the user's bounded one; the
       k typed stays as stored either way (a hole edge from the list says
       its k, a bounded one "gerechnet mit"). b_net 200:
       N_u,Rd = k·200·8·360/1.25 = k·460.8 kN < N_pl,Rd = 526.40 kN. */
    Set_Edition(EDITION_2025);
    struct KCase { int kind; double k, stored, used; };
    const KCase CASES[] = { { 0, 0.5, 0.5, 1.0 }, { 1, 0.5, 0.5, 0.9 }, { 2, 0.6, 0.6, 0.9 },
                            { 3, 1.2, 1.2, 1.0 }, { 3, 0.005, 0.005, 0.9 }, { 3, 0.8, 0.8, 0.8 } };
    for (const KCase& c : CASES) {
        rec.holes = 1;
        rec.b_net = 200;
        rec.hole_edge_kind = c.kind;
        rec.k = c.k;
        Plate_Prepare(&rec);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(rec.k, c.stored) << c.kind << " " << c.k;
        EXPECT_NEAR(rec.N_t_Rd, c.used * 200 * 8 * 360 / 1.25, 1e-6) << c.kind << " " << c.k;
        CaptureStream k_lines;
        Plate_Print_Input(&rec, k_lines.Stream(), 0);
        EXPECT_EQ(k_lines.Contains("gerechnet mit k ="), c.kind == 3 && c.stored != c.used) << k_lines.Text();
    }

    /* b_eff above b is computed with b, without a message; the record keeps it
       and the input protocol says so: N_c,Rd = 280·8·235/1.0 */
    rec.tension = rec.shear = 0;
    rec.compression = 1;
    rec.section_class = 4;
    rec.b_eff = 300;
    Reset_Messages();
    EXPECT_EQ(Plate_Check(&rec, nullptr, 0, 1), 0);
    EXPECT_EQ(Plate_Compute(&rec, nullptr, 0), 0);
    EXPECT_EQ(rec.b_eff, 300);
    EXPECT_NEAR(rec.N_c_Rd, 280 * 8 * F_Y / G_M0, 1e-6);
    EXPECT_EQ(Message_Count(), 0);
    CaptureStream protocol;
    Plate_Print_Input(&rec, protocol.Stream(), 0);
    EXPECT_TRUE(protocol.Contains("b\xCE\\eff\xCEr = 300.0 mm > b = 280.0 mm, gerechnet mit b\xCE\\eff\xCEr = 280.0 mm\n"))
        << protocol.Text();
}

/* The holes the check deducts: the tick under 2025; under 2010, whose page
   has no tick, a net width above 0. Either way the record keeps the tick and
   the net width, and a net width above the gross one stays an input error.
   b 280, b_net 236: N_u,Rd = 0.9·236·8·360/1.25 = 489.37 kN < N_pl,Rd. */
TEST_F(PlateTest, HolesAndNetWidthAreKeptInBothEditions)
{
    struct Case { const char* what; int edition, holes; double b_net; int error; double N_t; };
    const double N_pl = 280 * 8 * F_Y / G_M0, N_u = 0.9 * 236 * 8 * F_U / G_M2;
    const Case CASES[] = {
        { "2025 ticked", EDITION_2025, 1, 236, 0, N_u },
        { "2025 not ticked", EDITION_2025, 0, 236, 0, N_pl },
        { "2025 not ticked, wide net width unused", EDITION_2025, 0, 300, 0, N_pl },
        { "2025 ticked, net above gross", EDITION_2025, 1, 300, 1, 0 },
        { "2010 net width typed", EDITION_2010, 0, 236, 0, N_u },
        { "2010 net width 0: no net section", EDITION_2010, 1, 0, 0, N_pl },
        /* the jump at the 2010 "= 0" and at the least net width 0.01 mm */
        { "2010 net width 0.000999: no net section", EDITION_2010, 0, 0.000999, 0, N_pl },
        { "2010 net width 0.01001: its net section", EDITION_2010, 0, 0.01001, 0, 0.9 * 0.01001 * 8 * F_U / G_M2 },
        { "2025 ticked, net width 0.01001", EDITION_2025, 1, 0.01001, 0, 0.9 * 0.01001 * 8 * F_U / G_M2 },
        { "2010 net above gross", EDITION_2010, 1, 300, 1, 0 },
        { "2010 net above gross, not ticked", EDITION_2010, 0, 300, 1, 0 },
    };
    for (const Case& c : CASES) {
        Set_Edition(c.edition);
        Plate_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M0 = G_M0;
        rec.gamma_M2 = G_M2;
        rec.shear = 0;
        rec.holes = c.holes;
        rec.b_net = c.b_net;
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 1), c.error ? -1 : 0) << c.what << "\n" << cap.Text();
        EXPECT_EQ(rec.holes, c.holes) << c.what;
        EXPECT_EQ(rec.b_net, c.b_net) << c.what;
        if (c.error)
            EXPECT_TRUE(cap.Contains("Netto-Blechbreite (unter Lochabzug) b\xCE\\net\xCEr = 300.0 mm > Brutto-Blechbreite b = 280.0 mm"))
                << c.what;
        else
            EXPECT_NEAR(rec.N_t_Rd, c.N_t, 1e-6) << c.what;
    }
}

/* A net width of 150 mm lets the net section govern shear in both
   editions: V_u,Rd = 150·8·360/(√3·1.25) = 199.53 kN is below V_pl,Rd =
   280·8·235/√3 = 303.92 kN (2010) and below V_pl,Rd / 1.27 = 239.31 kN
   (2025); in tension N_u,Rd = 0.9·150·8·360/1.25 = 311.04 kN governs. */
TEST_F(PlateTest, NarrowNetWidthGovernsShearAndTension)
{
    const double V_u = 150 * 8 * F_U / (sqrt(3.0) * G_M2), N_u = 0.9 * 150 * 8 * F_U / G_M2;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        Set_Edition(edition);
        rec.holes = 1;
        rec.hole_edge_kind = 1;
        rec.b_net = 150;
        Plate_Prepare(&rec);
        EXPECT_EQ(Run(), 0);
        EXPECT_NEAR(rec.V_Rd, V_u, 1e-6) << edition;
        EXPECT_NEAR(rec.N_t_Rd, N_u, 1e-6) << edition;
    }
    EXPECT_NEAR(V_u, 199530.0, 5.0);
    EXPECT_NEAR(N_u, 311040.0, 1.0);
}

/* The net width across each bound it is read by, tension and shear on
   (S235, t 8, b 280, γM0 1.00, γM2 1.25): A_v = 280·8 = 2240 mm²,
   V_pl,Rd = 2240·235/(√3·1.00) = 303.92 kN, in 2025 with the holes
   /1.27 = 239.30 kN; V_u,Rd = 8·b_net·360/(√3·1.25); N_pl,Rd = 2240·235 =
   526.40 kN, N_u,Rd = 0.9·b_net·8·360/1.25. A net width is either a net
   section inside the plate or refused: ticked holes are never dropped for
   a net width as wide as the plate (2025), and 0.01 mm reads one way. */
TEST_F(PlateTest, NetWidthIsReadOneWayAcrossItsBounds)
{
    struct Case { const char* what; int edition, holes; double b_net; const char* refused; const char* shown; double N_t, V; };
    const double N_pl = 2240 * F_Y / G_M0, V_pl = 2240 * F_Y / (sqrt(3.0) * G_M0);
    const double N_u_thin = 0.9 * 0.0101 * 8 * F_U / G_M2, V_u_thin = 8 * 0.0101 * F_U / (sqrt(3.0) * G_M2);
    const char* LEAST = "Netto-Blechbreite (unter Lochabzug) b\xCE\\net\xCEr = %s mm, > 0.01 mm erforderlich";
    const char* NO_DEDUCTION = "Netto-Blechbreite (unter Lochabzug) b\xCE\\net\xCEr = %s mm: kein Lochabzug, "
                               "< b - 0.01 mm = 279.99 mm erforderlich";
    const char* ABOVE = "Netto-Blechbreite (unter Lochabzug) b\xCE\\net\xCEr = %s mm > Brutto-Blechbreite b = 280.0 mm";
    const Case CASES[] = {
        /* 2025, holes ticked: the factor 1.27 and the net section, up to b - 0.01 */
        { "2025 ticked 279.98", EDITION_2025, 1, 279.98, nullptr, nullptr, N_pl, V_pl / 1.27 },
        { "2025 ticked 279.99", EDITION_2025, 1, 279.99, NO_DEDUCTION, "279.99", 0, 0 },
        { "2025 ticked 280 (the sample's net width)", EDITION_2025, 1, 280, NO_DEDUCTION, "280.0", 0, 0 },
        { "2025 ticked 280.01", EDITION_2025, 1, 280.01, NO_DEDUCTION, "280.01", 0, 0 },
        { "2025 ticked 280.011", EDITION_2025, 1, 280.011, ABOVE, "280.011", 0, 0 },
        { "2025 not ticked 280", EDITION_2025, 0, 280, nullptr, nullptr, N_pl, V_pl },
        { "2025 ticked 0.00999", EDITION_2025, 1, 0.00999, LEAST, "0.00999", 0, 0 },
        { "2025 ticked 0.01", EDITION_2025, 1, 0.01, LEAST, "0.01", 0, 0 },
        { "2025 ticked 0.0101", EDITION_2025, 1, 0.0101, nullptr, nullptr, N_u_thin, V_u_thin },
        /* 2010: the net width decides the holes */
        { "2010 0.000999: no net section", EDITION_2010, 0, 0.000999, nullptr, nullptr, N_pl, V_pl },
        { "2010 0.001001", EDITION_2010, 0, 0.001001, LEAST, "0.001001", 0, 0 },
        { "2010 0.01", EDITION_2010, 0, 0.01, LEAST, "0.01", 0, 0 },
        { "2010 0.0101", EDITION_2010, 0, 0.0101, nullptr, nullptr, N_u_thin, V_u_thin },
        { "2010 279.98", EDITION_2010, 0, 279.98, nullptr, nullptr, N_pl, V_pl },
        { "2010 280 (the sample)", EDITION_2010, 0, 280, nullptr, nullptr, N_pl, V_pl },
        { "2010 280.01", EDITION_2010, 0, 280.01, nullptr, nullptr, N_pl, V_pl },
        { "2010 280.011", EDITION_2010, 0, 280.011, ABOVE, "280.011", 0, 0 },
    };
    for (const Case& c : CASES) {
        Set_Edition(c.edition);
        rec.holes = c.holes;
        rec.b_net = c.b_net;
        CaptureStream cap;
        const int result = Run(cap.Stream(), 1);
        if (c.refused) {
            char line[300];
            snprintf(line, sizeof line, c.refused, c.shown);
            EXPECT_EQ(result, -1) << c.what;
            EXPECT_TRUE(cap.Contains(std::string(line) + " " + Error_Mark_Markup() + "\n")) << c.what << "\n" << cap.Text();
            continue;
        }
        EXPECT_EQ(result, 0) << c.what << "\n" << cap.Text();
        EXPECT_NEAR(rec.N_t_Rd, c.N_t, 1e-6) << c.what;
        EXPECT_NEAR(rec.V_Rd, c.V, 1e-6) << c.what;
    }
    /* the computation on its own counts ticked holes in the 2025 factor,
       whatever the net width: V_pl,Rd / 1.27 */
    Set_Edition(EDITION_2025);
    rec.holes = 1;
    rec.b_net = 280;
    EXPECT_EQ(Plate_Compute(&rec, nullptr, 0), 0);
    EXPECT_NEAR(rec.V_Rd, V_pl / 1.27, 1e-6);
    /* the hand values: V 280 kN on b_net 279.98 is U = 280/239.30 = 1.170 */
    EXPECT_NEAR(V_pl, 303917.2, 0.1);
    EXPECT_NEAR(V_pl / 1.27, 239304.9, 0.1);
    EXPECT_NEAR(280000.0 / (V_pl / 1.27), 1.170, 0.0005);
    EXPECT_NEAR(V_u_thin, 13.435, 0.001);
}

/* A net width prints with the digits that show its side of the net
   section's bounds: 0.0101 above the least 0.01, 279.9801 below b - 0.01
   of a plate 280 wide (not "280.0"); a plain one with its field's one
   decimal. */
TEST_F(PlateTest, NetWidthPrintsOnItsSideOfTheBounds)
{
    struct Case { int edition; double b_net; const char* shown; };
    const Case CASES[] = {
        { EDITION_2010, 0.0101, "0.0101" }, { EDITION_2025, 0.01001, "0.01001" },
        { EDITION_2025, 279.9801, "279.98" }, { EDITION_2010, 236, "236.0" }, { EDITION_2025, 236.04, "236.0" },
    };
    for (const Case& c : CASES) {
        Set_Edition(c.edition);
        rec.holes = 1;
        rec.b_net = c.b_net;
        ASSERT_EQ(Plate_Check(&rec, nullptr, 0, 0), 0) << c.b_net;
        CaptureStream cap;
        Plate_Print_Input(&rec, cap.Stream(), 0);
        EXPECT_TRUE(cap.Contains(std::string(",  Netto-Breite b\xCE\\net\xCEr = ") + c.shown + " mm,  ")) << cap.Text();
    }
}

/* The 2010 page offers a net width of 0 as "kein Nettonachweis": a plain
   line, no EC 3 mark, no notice at the verdict and no note; a value up to
   the bound that the page does not offer reads the same and stays a
   condition with its note. */
TEST_F(PlateTest, OfferedZeroNetWidthIsAChoice)
{
    struct Case { double b_net; const char* shown; int condition; };
    const Case CASES[] = { { 0.0, "0.0", 0 }, { 0.0005, "0.0005", 1 }, { 0.001, "0.001", 1 }, { -1.0, "-1.0", 1 } };
    const long at = (long)offsetof(PlateComponentRecord, b_net);
    for (const Case& c : CASES) {
        rec.b_net = c.b_net;
        EC3_NOTICE_PENDING = 0;
        Clear_Input_Errors();
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 1), 0) << c.b_net;
        const std::string line = std::string("b\xCE\\net\xCEr = ") + c.shown + " mm: kein Nettonachweis (ohne Lochabzug)";
        EXPECT_TRUE(cap.Contains(line + (c.condition ? std::string(" ") + EC3_Condition_Markup() : "") + "\n"))
            << cap.Text();
        EXPECT_EQ(EC3_NOTICE_PENDING, c.condition) << c.b_net;
        EXPECT_EQ(Input_Error_Text(at) != nullptr, c.condition == 1) << c.b_net;
        EXPECT_NEAR(rec.N_t_Rd, 2240 * F_Y / G_M0, 1e-6);
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* A refusal of the net width against the gross width stands under both
   fields: the user may have typed either (b 1 below the stored net width);
   a refusal of b on its own keeps b's note. */
TEST_F(PlateTest, WidthRefusalIsNotedUnderBothWidths)
{
    struct Case { int edition, holes; double b, b_net; const char* net_note; const char* b_note; };
    const Case CASES[] = {
        { EDITION_2010, 0, 1, 280, "bnet = 280.0 mm > Brutto-Blechbreite b = 1.0 mm", nullptr },
        { EDITION_2025, 1, 280, 280, "bnet = 280.0 mm: kein Lochabzug, < b - 0.01 mm = 279.99 mm erforderlich", nullptr },
        { EDITION_2010, 0, 0.005, 280, "bnet = 280.0 mm > Brutto-Blechbreite b = 0.005 mm",
          "b = 0.005 mm, mindestens 0.01 mm erforderlich" },
    };
    for (const Case& c : CASES) {
        Set_Edition(c.edition);
        rec.holes = c.holes;
        rec.b = c.b;
        rec.b_net = c.b_net;
        Clear_Input_Errors();
        EXPECT_EQ(Plate_Check(&rec, nullptr, 0, 0), 1);
        const char* net = Input_Error_Text((long)offsetof(PlateComponentRecord, b_net));
        const char* b = Input_Error_Text((long)offsetof(PlateComponentRecord, b));
        ASSERT_NE(net, nullptr) << c.net_note;
        ASSERT_NE(b, nullptr) << c.net_note;
        EXPECT_STREQ(net, c.net_note);
        EXPECT_STREQ(b, c.b_note ? c.b_note : c.net_note);
    }
    Clear_Input_Errors();
}

struct RuleCase {
    const char* name;
    int edition, compression, section_class, holes, compression_hole_kind;
    double b_net, gamma_M0, gamma_M2;
    const char* line;           /* the print-list line before its error mark */
};

TEST_F(PlateTest, InputErrors)
{
    /* each refusal names its field, the value and what is allowed */
    const RuleCase CASES[] = {
        { "class 5", EDITION_2010, 1, 5, 0, 0, 236, 1, 1.25, "Querschnittsklasse 5 nicht zulässig, nur 1 bis 4" },
        { "class 0", EDITION_2010, 1, 0, 0, 0, 236, 1, 1.25, "Querschnittsklasse 0 nicht zulässig, nur 1 bis 4" },
        { "net above gross", EDITION_2010, 0, 1, 1, 0, 290, 1, 1.25,
          "Netto-Blechbreite (unter Lochabzug) b\xCE\\net\xCEr = 290.0 mm > Brutto-Blechbreite b = 280.0 mm" },
        { "slot without net width", EDITION_2025, 1, 1, 1, 2, 0, 1, 1.25,
          "Druck - Langloch: Netto-Blechbreite b\xCE\\net\xCEr = 0.0 mm, > 0.01 mm erforderlich" },
        { "oversize hole, net = gross", EDITION_2025, 1, 1, 1, 1, 280, 1, 1.25,
          "Druck - übergroßes Loch: Netto-Blechbreite b\xCE\\net\xCEr = 280.0 mm: kein Lochabzug, < b - 0.01 mm = 279.99 mm erforderlich" },
        /* partial factors that would divide by zero */
        { "gamma M0 zero", EDITION_2010, 0, 1, 0, 0, 236, 0, 1.25,
          "Teilsicherheitsbeiwert \xC0\xCE\\M0\xCEr = 0.00, > 0 erforderlich" },
        { "gamma M2 zero at the net section", EDITION_2010, 0, 1, 1, 0, 236, 1, 0,
          "Teilsicherheitsbeiwert \xC0\xCE\\M2\xCEr = 0.00, > 0 erforderlich" },
    };
    for (const RuleCase& c : CASES) {
        Set_Edition(c.edition);
        Plate_Defaults(&rec);
        rec.std_factors = 0;
        rec.compression = c.compression;
        rec.section_class = c.section_class;
        rec.holes = c.holes;
        rec.compression_hole_kind = c.compression_hole_kind;
        rec.b_net = c.b_net;
        rec.gamma_M0 = c.gamma_M0;
        rec.gamma_M2 = c.gamma_M2;
        Reset_Messages();
        CaptureStream cap;
        EXPECT_EQ(Plate_Check(&rec, cap.Stream(), 0, 1), 1) << c.name;
        EXPECT_EQ(cap.Text(), std::string(c.line) + " " + Error_Mark_Markup() + "\n") << c.name;
        EXPECT_EQ(Message_Count(), 1) << c.name;
    }

    /* a stiffener rib check: compression with γM0 only, no holes, γM2 left 0 */
    Set_Edition(EDITION_2010);
    Plate_Init(&rec);
    Set_Default_Steel_Material(&rec.material);
    rec.std_factors = 0;
    rec.gamma_M0 = 1.0;
    rec.t = 10;
    rec.b = 100;
    rec.compression = 1;
    rec.section_class = 3;
    EXPECT_EQ(Plate_Check(&rec, nullptr, 0, 0), 0);
    EXPECT_EQ(Plate_Compute(&rec, nullptr, 0), 0);
    EXPECT_NEAR(rec.N_c_Rd, 10 * 100 * F_Y / 1.0, 1e-6);
}

TEST_F(PlateTest, Compression)
{
    rec.tension = rec.shear = 0;
    rec.compression = 1;

    /* class 4 with b_eff 200: (A_eff·f_y)/γM0 */
    rec.section_class = 4;
    rec.b_eff = 200;
    CaptureStream cap;
    EXPECT_EQ(Run(cap.Stream(), 2), 0);
    char line[300];
    snprintf(line, sizeof line, "Drucktragfähigkeit N\xCE\\" "c,Rd\xCEr = (A\xCE\\" "eff\xCEr\xCE/.\xCEr" "f\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = %.2lf kN,  "
             "A\xCE\\" "eff\xCEr = b\xCE\\" "eff\xCEr\xCE/.\xCErt = %.2lf cm²,  b\xCE\\" "eff\xCEr = 200.0 mm\n",
             200 * 8 * F_Y / G_M0 * 0.001, 200 * 8 * 0.01);
    EXPECT_TRUE(cap.Contains(line)) << cap.Text();
    EXPECT_TRUE(cap.Contains("\xCEHTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 4)\n"));

    /* class 4 without an effective width: refused, named; the computation
       alone has nothing to determine */
    rec.b_eff = 0;
    CaptureStream cap2;
    EXPECT_EQ(Run(cap2.Stream(), 1), -1);
    EXPECT_TRUE(cap2.Contains("wirksame Breite b\xCE\\eff\xCEr = 0.0 mm, > 0 erforderlich")) << cap2.Text();
    CaptureStream cap3;
    EXPECT_EQ(Plate_Compute(&rec, cap3.Stream(), 1), 1);
    EXPECT_EQ(rec.N_c_Rd, 0);
    EXPECT_TRUE(cap3.Contains("Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n")) << cap3.Text();
    EXPECT_TRUE(cap3.Contains(std::string("\xCEHWiderstand = 0 ") + Warning_Mark_Markup() + "\n"));
    /* the jump at the least width: 0.01001 mm computes */
    rec.b_eff = 0.01001;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(rec.N_c_Rd, 0.01001 * 8 * F_Y / G_M0, 1e-9);

    /* class 2 with holes: normal clearance keeps b, oversize and slotted
       holes take b_net (2025 only) */
    struct WidthCase { int edition, hole_kind; double width; const char* sub; double gamma_M0 = G_M0; int section_class = 2; };
    const WidthCase CASES[] = {
        { EDITION_2025, 0, 280, "" }, { EDITION_2025, 1, 236, "\xCE\\net\xCEr" }, { EDITION_2025, 2, 236, "\xCE\\net\xCEr" },
        { EDITION_2010, 1, 280, "" },
        /* γM0 1.10, its own number apart from 1: 8·235·280/1.10 = 478.55 kN,
           8·235·236/1.10 = 403.35 kN */
        { EDITION_2010, 1, 280, "", 1.10 }, { EDITION_2025, 1, 236, "\xCE\\net\xCEr", 1.10 },
        /* class 3 takes the same gross width: 8·235·280/1.10 */
        { EDITION_2025, 0, 280, "", 1.10, 3 },
    };
    for (const WidthCase& c : CASES) {
        Set_Edition(c.edition);
        rec.section_class = c.section_class;
        rec.gamma_M0 = c.gamma_M0;
        rec.holes = 1;
        rec.b_net = 236;
        rec.compression_hole_kind = c.hole_kind;
        CaptureStream cap3;
        EXPECT_EQ(Run(cap3.Stream(), 1), 0);
        EXPECT_NEAR(rec.N_c_Rd, 8 * F_Y * c.width / c.gamma_M0, 1e-6) << c.hole_kind << " " << c.gamma_M0;
        snprintf(line, sizeof line, "N\xCE\\" "c,Rd\xCEr = (A%s\xCE/.\xCEr" "f\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = %.2lf kN\n", c.sub,
                 8 * F_Y * c.width / c.gamma_M0 * 0.001);
        EXPECT_TRUE(cap3.Contains(line)) << cap3.Text();
    }
    /* class 4 with γM0 1.10: 200·8·235/1.10 = 341.82 kN */
    Set_Edition(EDITION_2010);
    rec.section_class = 4;
    rec.b_eff = 200;
    rec.gamma_M0 = 1.10;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(rec.N_c_Rd, 200 * 8 * F_Y / 1.10, 1e-6);
    rec.gamma_M0 = G_M0;

    /* detail 0: the result line only */
    Set_Edition(EDITION_2010);
    rec.section_class = 1;
    CaptureStream cap4;
    EXPECT_EQ(Run(cap4.Stream(), 0), 0);
    EXPECT_EQ(cap4.Text(), "Drucktragfähigkeit N\xCE\\" "c,Rd\xCEr = 526.40 kN\n");
}

TEST_F(PlateTest, NoCheckSwitchedOn)
{
    rec.tension = rec.shear = rec.compression = 0;
    CaptureStream cap;
    EXPECT_EQ(Run(cap.Stream(), 2), 0);
    EXPECT_EQ(cap.Text(), "");
    CaptureStream cap2;
    Plate_Print_Input(&rec, cap2.Stream(), 0);
    EXPECT_TRUE(cap2.Contains("Blechdicke t = 8.0 mm,  ")) << cap2.Text();
    EXPECT_FALSE(cap2.Contains("Blechbreite"));
    EXPECT_TRUE(cap2.Contains("\nMaterialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00  (benutzerdefiniert)\n")) << cap2.Text();
}

TEST_F(PlateTest, InputProtocolOf2025NetSection)
{
    Set_Edition(EDITION_2025);
    rec.holes = 1;
    rec.hole_edge_kind = 0;
    rec.category_c = 1;
    rec.compression = 1;
    rec.compression_hole_kind = 1;
    ASSERT_EQ(Plate_Check(&rec, nullptr, 0, 0), 0);
    CaptureStream cap;
    Plate_Print_Input(&rec, cap.Stream(), 0);
    EXPECT_TRUE(cap.Contains("Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Netto-Breite b\xCE\\net\xCEr = 236.0 mm,  "))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("Zug: Abminderungsbeiwert k = 1.00 \xCES(glatte Löcher)\xCEr,  gleitfeste Scherverbindung im GZT (Kategorie C)\n"));
    EXPECT_TRUE(cap.Contains("Druck: Querschnittsklasse 1,  übergroßes Loch\n"));
    EXPECT_TRUE(cap.Contains("Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n"));
}

static std::string Written(const PlateComponentRecord* rec)
{
    return Block_Written(Plate_Write, rec);
}

TEST_F(PlateTest, FileBlock)
{
    Set_Edition(EDITION_2025);
    rec.holes = 1;
    rec.hole_edge_kind = 3;
    rec.k = 0.75;
    rec.compression = 1;
    rec.section_class = 4;
    rec.b_eff = 210;
    rec.compression_hole_kind = 2;
    ASSERT_EQ(Plate_Check(&rec, nullptr, 0, 0), 0);
    const std::string block = Written(&rec);

    PlateComponentRecord back;
    Plate_Init(&back);
    FILE* f = Text_File(block);
    ASSERT_EQ(Plate_Read(f, &back), 0);
    fclose(f);
    EXPECT_EQ(Written(&back), block);
    EXPECT_EQ(back.hole_edge_kind, 3);
    EXPECT_EQ(back.k, 0.75);
    EXPECT_EQ(back.compression_hole_kind, 2);
    EXPECT_EQ(back.b_eff, 210);
    EXPECT_EQ(back.std_factors, 0);

    /* version 2: γM2 is read, later fields keep their values */
    PlateComponentRecord old;
    Plate_Init(&old);
    old.std_factors = 1;
    old.b_eff = 77;
    old.hole_edge_kind = 2;
    SteelMaterial steel;
    Set_Default_Steel_Material(&steel);
    FILE* m = tmpfile();
    Write_Steel_Material(m, &steel);
    rewind(m);
    std::string material;
    for (int c = fgetc(m); c != EOF; c = fgetc(m))
        material.push_back((char)c);
    fclose(m);
    f = Text_File(" 2\n 1 0 1 1\n 236.0 280.0 8.0 0 1.1 1.3\n" + material);
    ASSERT_EQ(Plate_Read(f, &old), 0) << material;
    fclose(f);
    EXPECT_EQ(old.gamma_M2, 1.3);
    EXPECT_EQ(old.gamma_M0, 1.1);
    EXPECT_EQ(old.std_factors, 1);
    EXPECT_EQ(old.b_eff, 77);
    EXPECT_EQ(old.hole_edge_kind, 2);

    /* a newer block is refused, a kind outside its table is a damaged file */
    f = Text_File(" 6\n");
    EXPECT_EQ(Plate_Read(f, &old), 1);
    fclose(f);
    std::string bad = block;
    bad.replace(bad.rfind(" 3 0.75"), 7, " 7 0.75");
    f = Text_File(bad);
    EXPECT_EQ(Plate_Read(f, &old), 1);
    fclose(f);
}

/* ---- the sample item K19 ---------------------------------------------- */

static std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* The sample as the program writes it: 2010, proof on, plate 8 × 280 S235
   with user factors, one combination with 300 kN tension and 150 kN shear. */
static std::string Sample_K19()
{
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    Init_Job(job, 9);
    Set_Edition(EDITION_2010);
    job->edition = EDITION_2010;
    job->proof = 1;
    Component_Defaults(job, 9);
    job->plate.std_factors = 0;
    job->plate.gamma_M0 = 1.0;
    job->plate.gamma_M2 = 1.25;
    job->print.graphic = 1;
    job->print.input_params = 1;
    job->print.design_forces = 1;
    job->print.detail = DETAIL_STANDARD;
    job->n_loads = 1;
    job->loads = (LoadRecord*)calloc(1, sizeof(LoadRecord));
    snprintf(job->loads[0].name, sizeof job->loads[0].name, "LK 1");
    job->loads[0].values[0] = 300000.0;
    job->loads[0].values[2] = 150000.0;
    /* the sample deducts no holes: its net width is the gross width */
    job->plate.b_net = 280.0;
    /* saved after a check, as the frame saves: Prepare takes k of the hole edge */
    Component_Check(job, 9, nullptr, 0, 0);
    FILE* f = tmpfile();
    Write_Input_File(f, job, 9);
    Write_Active_NAD_Name(f);
    rewind(f);
    std::string text;
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    fclose(f);
    free(job->loads);
    free(job->print.remarks);
    free(job);
    return text;
}

TEST(PlateSample, WrittenByTheProgram)
{
    const std::string sample = Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/K19_01.INP");
    EXPECT_EQ(Sample_K19(), sample);
}

TEST(PlateSample, BatchRunWritesTheDerivation)
{
    const char* temp = getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/plate_XXXXXX";
    ASSERT_NE(mkdtemp(&dir[0]), nullptr);
    const std::string source = std::string(STAHL_SOURCE_DIR) + "/examples/";
    fs::copy_file(source + "K19_01.INP", dir + "/K19_01.INP");
    fs::copy_file(source + "K19_01.TXT", dir + "/K19_01.TXT");
    const std::string cmd = "cd '" + dir + "' && EXEC='" + STAHL_SOURCE_DIR + "/exec' DATA='" + STAHL_SOURCE_DIR
                            + "/data' TEMP='" + dir + "' '" + STAHL_EC3_BIN + "' K19 19 1 0 -refresh >/dev/null 2>&1";
    const int status = system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string prl = Read_File(dir + "/K19_01.PRL");
    fs::remove_all(dir);

    /* N_t,Rd = 280·8·235/1.0, V_Rd = 2240·235/(√3·1.0); U = 300/526.40 and 150/303.92 */
    const char* LINES[] = {
        "Tragfähigkeit eines Blechs mit Zugbeanspruchung:\n",
        "Zugtragfähigkeit N\xCE\\t,Rd\xCEr = N\xCE\\pl,Rd\xCEr = (A\xCE/.\xCEr" "f\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = 526.40 kN",
        "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung:\n",
        "= 303.92 kN\n",
        "U = 0.570",
        "U = 0.494",
        "Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  ",
        /* no net section: γM2 is not read, nor listed */
        "Materialsicherheitsbeiwert:  \xC0\xCE\\M0\xCEr = 1.00  (benutzerdefiniert)\n",
    };
    for (const char* line : LINES)
        EXPECT_NE(prl.find(line), std::string::npos) << line << "\n" << prl;
    EXPECT_EQ(prl.find("N\xCE\\u,Rd"), std::string::npos);
    EXPECT_EQ(prl.find("V\xCE\\u,Rd"), std::string::npos);
}

/* The rule over generated plates: γM2 is read where the net section the
   computation checks reads it, one predicate for the computation and the
   check: the derivation divides by it exactly there (the 2025 shear's
   factor 1.27 of holes is no division by γM2), the check refuses 0 and the
   list names it there, and elsewhere no γM2 moves a resistance. */
TEST_F(PlateTest, GammaM2IsReadWhereTheComputationReadsIt)
{
    int read = 0, unread = 0;
    for (int edition : {EDITION_2010, EDITION_2025})
        for (int mode = 1; mode < 8; mode++)
            for (int holes = 0; holes <= 1; holes++)
                for (double b_net : {0.0, 150.0, 236.0, 280.0}) {
        SetUp();
        Set_Edition(edition);
        rec.tension = (mode & 1) != 0;
        rec.shear = (mode & 2) != 0;
        rec.compression = (mode & 4) != 0;
        rec.holes = holes;
        rec.b_net = b_net;
        const std::string trace = std::to_string(edition) + " mode " + std::to_string(mode) + " holes " +
                                  std::to_string(holes) + " b_net " + std::to_string(b_net);
        if (Plate_Check(&rec, nullptr, 0, 0) != 0)
            continue;
        PlateComponentRecord used;
        Plate_In_Use(&rec, &used, nullptr);
        const int reads = Plate_Reads_Gamma_M2(&used);
        (reads ? read : unread)++;
        CaptureStream input;
        Plate_Print_Input(&rec, input.Stream(), 0);
        EXPECT_EQ(input.Contains("M2\xCEr = "), reads == 1) << trace << "\n" << input.Text();
        PlateComponentRecord zero = rec;
        zero.gamma_M2 = 0.0;
        EXPECT_EQ(Plate_Check(&zero, nullptr, 0, 0), reads) << trace;
        PlateComponentRecord full = rec;
        CaptureStream derivation;
        Plate_Compute(&full, derivation.Stream(), 2);
        EXPECT_EQ(derivation.Contains("M2\xCEr"), reads == 1) << trace << "\n" << derivation.Text();
        if (!reads) {
            PlateComponentRecord a = rec, b = rec;
            a.gamma_M2 = 0.5;
            b.gamma_M2 = 3.0;
            Plate_Compute(&a, nullptr, 1);
            Plate_Compute(&b, nullptr, 1);
            EXPECT_EQ(a.N_t_Rd, b.N_t_Rd) << trace;
            EXPECT_EQ(a.V_Rd, b.V_Rd) << trace;
            EXPECT_EQ(a.N_c_Rd, b.N_c_Rd) << trace;
        }
    }
    EXPECT_GT(read, 5);
    EXPECT_GT(unread, 5);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_plate_test

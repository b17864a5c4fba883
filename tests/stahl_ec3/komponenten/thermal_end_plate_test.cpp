#include "base/edition.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/verdict.h"
#include "fasteners/capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "stahl_ec3/komponenten/input_errors.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace stahl_ec3_komponenten_thermal_end_plate_test {
namespace {

/* The default record by hand: layer 10 x 130 x 320, z_se 160 (e = z_se - l_e/2 = 0),
   rows at -105 and +105 with 2 bolts M20 10.9 in 22 mm holes, F_p,C 80 kN,
   N_k 20 kN, M_k -30 kNm, uniform bolt forces, t_p 20, t_fb 10.7, h_b 300,
   z_sb 150, a_p 0, γMe 1.0; the pin check's γM0 1.05 and γM2 1.25.
   Compression negative. */
namespace hand {
const double b_e = 130, l_e = 320, t_e = 10;
const double N = 20000 + 2 * 2 * 80000.0;                             /* 340 kN */
const double M0 = -30e6;
const double sigma_o = -N / (b_e * l_e) + 12 * M0 / (b_e * l_e * l_e * l_e) * l_e / 2;   /* -21.69 */
const double sigma_u = -N / (b_e * l_e) - 12 * M0 / (b_e * l_e * l_e * l_e) * l_e / 2;   /* +5.35 */
const double a = l_e * sigma_o / (sigma_o - sigma_u);                  /* 256.7, top edge compressed */
const double z0 = a - l_e / 2;                                         /* 96.7 */
const double z_c = l_e / 2;
const double T = 6 * M0 * (z0 * z0 - z_c * z_c) / (l_e * l_e * l_e) + N * (z0 - z_c) / l_e;   /* 22.0 kN, row +105 */
const double h_m = 2 * ((M0 + T * 105) / (N + T) + z_c);              /* 167.0 */
const double sigma_m = (N + T) * (N + T) / (2 * b_e * (z_c * (N + T) + M0 + T * 105));     /* 16.67 */
const double A_s = M_PI * 22 * 22 / 4, U_s = M_PI * 22;              /* 380.1 mm², 69.1 mm */
inline double S(double t) { return (h_m * b_e - 2 * A_s) / (t * (2 * (h_m + b_e) + 2 * U_s)); }   /* 2.861 */
const double b_eff = 10.7 + (1.25 * 20 + 0.5 * 10) + (320 + 150 - 160 - 300);   /* 50.7 */
}

class ThermalEndPlateTest : public ::testing::Test {
protected:
    ThermalEndPlateRecord rec;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Reset_Messages();
        Defaults();
    }
    void Defaults()
    {
        Thermal_End_Plate_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M0 = 1.05;                /* each factor its own number: γMe 1.0 */
        rec.gamma_M2 = 1.25;
    }
    int Run(PrintStream* s = nullptr, int detail = 2)
    {
        if (Thermal_End_Plate_Check(&rec, s, detail, 0))
            return -1;
        return Thermal_End_Plate_Compute(&rec, s, detail);
    }
};

TEST_F(ThermalEndPlateTest, DefaultRecordByHand)
{
    EXPECT_NEAR(hand::sigma_o, -21.69, 0.005);
    EXPECT_NEAR(hand::h_m, 167.0, 0.05);
    EXPECT_NEAR(hand::S(10), 2.861, 0.0005);

    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    const double zul = 16.2 * std::pow(hand::S(10), 0.75);             /* 35.64 < 42 */
    EXPECT_NEAR(rec.sigma_m_zul, zul, 1e-6);
    EXPECT_NEAR(rec.eta_e, 1.4 * hand::sigma_m / zul, 1e-9);           /* 0.655 */
    EXPECT_NEAR(rec.A_eff, 130 * hand::b_eff, 1e-9);                    /* 6591 mm² */
    EXPECT_NEAR(rec.F_c_e_Rd, 130 * hand::b_eff * zul * 5 / 7 / 1.0, 1e-6);   /* 167.8 kN */
    EXPECT_EQ(rec.eta_b, 0);                                             /* no shear: no pin check */

    const std::string dot = MULTIPLY_SIGN;
    EXPECT_TRUE(cap.Contains("F\xCE\\" "c,e,Rd\xCEr = A\xCE\\" "eff\xCEr " + dot + " f\xCE\\" "e\xCEr / \xC0\xCE\\Me\xCEr = 167.8 kN"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("elastische Spannungen (einschl. Vorspannung) oben/unten \xCC\xCE\\o\xCEr = -21.69 N/mm²,  \xCC\xCE\\u\xCEr = 5.35 N/mm²\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("Nulldurchgang bzgl. der Trennschichtachse z\xCE\\0\xCEr = 96.7 mm\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains("(1 Schraubenreihe) \xB2" "F\xCE\\r,i\xCEr = 22.0 kN")) << cap.Text();
    EXPECT_TRUE(cap.Contains(" = 167.0 mm,  z = 160.0 mm\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains(" = 16.67 N/mm²\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains("(1 Schraubenreihe) n\xCE\\" "d\xCEr = 2\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains(" = 2.861, A\xCE\\s\xCEr = \xC9" + dot + "(d+\xA3" "d)²/4 = 380.1 mm², U\xCE\\s\xCEr = \xC9" + dot
                             + "(d+\xA3" "d) = 69.1 mm\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains(" = 16.2" + dot + "S\xCE/0.75\xCEr = 35.64 N/mm²  <  42 N/mm²\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains("Bemessungsspannung \xCC\xCE\\md\xCEr = 23.34 N/mm²\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains(std::string("Auslastung der Trennschicht \xCC\xCE\\md\xCEr/\xCC\xCE\\md,zul\xCEr = 0.655  <  1  ") + Ok_Markup()
                             + "\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("b\xCE\\" "eff\xCEr = t\xCE\\" "fb\xCEr + 1.25" + dot + "t\xCE\\p\xCEr + t\xCE\\" "e\xCEr/2 + \x81\xCE\\" "b\xCEr = 50.7 mm,  \x81\xCE\\" "b\xCEr = 10.0 mm\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("Elastomerlager des bauaufsichtlich zugelassenen Lagertyps,\n  Zulassung als Baulager bis 2029.\n"))
        << cap.Text();
    EXPECT_FALSE(cap.Contains("Randabstand")) << cap.Text();          /* ü_e = t_e */
}

/* The bolts are derived once, in the derivation of the working record:
   it writes nothing and leaves the stored record as it is, its notes hold
   the line the check then writes, and the computation takes the derived
   bolts. An M27 with a 2 mm clearance, which this edition does not offer,
   in a record whose sizes are still the M20's: the holes of the pad are
   d + Δd = 27 + 3 = 30 mm. */
TEST_F(ThermalEndPlateTest, TheBoltsAreDerivedInTheDerivation)
{
    rec.bolts.size_index = SIZE_M27;
    rec.bolts.two_mm_clearance = 1;
    const std::string stored = Block_Written(Thermal_End_Plate_Write, &rec);
    const std::string line =
        "Lochspiel 2 mm ist in dieser Ausgabe nicht vorgesehen, gerechnet mit dem Lochspiel der Schraubengr\x94\xE1" "e";

    ThermalEndPlateRecord used;
    ThermalEndPlateNotes notes;
    Thermal_End_Plate_In_Use(&rec, &used, &notes);
    EXPECT_EQ(Message_Count(), 0);
    EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &rec), stored);
    EXPECT_EQ(rec.bolts.d, 20.0);
    EXPECT_EQ(rec.bolts.two_mm_clearance, 1);
    EXPECT_EQ(used.bolts.d, 27.0);
    EXPECT_EQ(used.bolts.clearance, 3.0);
    EXPECT_EQ(used.bolts.two_mm_clearance, 0);
    EXPECT_EQ(notes.bolts.refused, 0);
    ASSERT_EQ(notes.bolts.count, 1);
    EXPECT_EQ(notes.bolts.note[0].line, line);

    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &rec), stored);
    const std::string text = cap.Text();
    const size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(line, at + 1), std::string::npos) << text;

    const double hole = 27 + 3, A_s = M_PI * hole * hole / 4, U_s = M_PI * hole;      /* 706.9 mm², 94.2 mm */
    const double S = (hand::h_m * 130 - 2 * A_s) / (10 * (2 * (hand::h_m + 130) + 2 * U_s));   /* 2.594 */
    EXPECT_NEAR(rec.sigma_m_zul, 16.2 * std::pow(S, 0.75), 1e-6);
    char shape[160];
    snprintf(shape, sizeof shape, " = %.3f, A\xCE\\s\xCEr = \xC9%s(d+\xA3" "d)²/4 = %.1f mm², U\xCE\\s\xCEr", S,
             MULTIPLY_SIGN, A_s);
    EXPECT_TRUE(cap.Contains(shape)) << shape << "\n" << text;
}

struct LayerCase {
    const char* name;
    void (*change)(ThermalEndPlateRecord*);
    double sigma_m_zul, eta_e, F;
};

TEST_F(ThermalEndPlateTest, ApprovalsThicknessAndForces)
{
    using namespace hand;
    const double S10 = S(10), S20 = S(20);
    /* bolt forces given per row: only the row at +105 lies in the tension zone */
    const double h_given = 2 * ((M0 + 22000.0 * 105) / (N + 22000) + z_c);
    const double sm_given = (N + 22000) * (N + 22000) / (2 * b_e * (z_c * (N + 22000) + M0 + 22000.0 * 105));
    const double S_given = (h_given * b_e - 2 * A_s) / (10 * (2 * (h_given + b_e) + 2 * U_s));
    const double zul_given = 16.2 * std::pow(S_given, 0.75);
    /* moment alone (no N_k, no preload): z0 = 0, the tension resultant
       T = 6·M0·(0 - z_c²)/l_e³ sits in the row at +105 */
    const double T2 = 6 * M0 * (0 - z_c * z_c) / (l_e * l_e * l_e);
    const double h2 = 2 * ((M0 + T2 * 105) / T2 + z_c);                  /* 103.3 */
    const double sm2 = T2 * T2 / (2 * b_e * (z_c * T2 + M0 + T2 * 105));
    const double S2 = (h2 * b_e - 2 * A_s) / (10 * (2 * (h2 + b_e) + 2 * U_s));
    const double zul2 = 16.2 * std::pow(S2, 0.75);
    const LayerCase CASES[] = {
        /* approval 0: (S² + S + 1)/0.7 = 17.21 N/mm², design stress σm itself */
        { "approval 2016", [](ThermalEndPlateRecord* r) { r->approval = 0; }, (S10 * S10 + S10 + 1) / 0.7,
          sigma_m / ((S10 * S10 + S10 + 1) / 0.7), 130 * b_eff * (S10 * S10 + S10 + 1) / 0.7 },
        /* t_e 20: 34.2·S^0.70, f = 1.25·20 + 0.5·20 */
        { "layer 20 mm", [](ThermalEndPlateRecord* r) { r->layer.t = 20; }, 34.2 * std::pow(S20, 0.70),
          1.4 * sigma_m / (34.2 * std::pow(S20, 0.70)), 130 * (10.7 + 35 + 10) * 34.2 * std::pow(S20, 0.70) * 5 / 7 },
        { "given bolt forces", [](ThermalEndPlateRecord* r) { r->uniform_forces = 0; }, zul_given,
          1.4 * sm_given / zul_given, 130 * b_eff * zul_given * 5 / 7 },
        /* the mirrored record: bottom edge compressed, same values */
        { "mirrored", [](ThermalEndPlateRecord* r) { r->M_k = 30e6; }, 16.2 * std::pow(S10, 0.75),
          1.4 * sigma_m / (16.2 * std::pow(S10, 0.75)), 130 * b_eff * 16.2 * std::pow(S10, 0.75) * 5 / 7 },
        { "moment alone", [](ThermalEndPlateRecord* r) { r->N_k = 0; r->F_p_C = 0; }, zul2, 1.4 * sm2 / zul2,
          130 * b_eff * zul2 * 5 / 7 },
        /* a welded end plate: the spread below the flange grows by √2·a_p,
           b_eff = 10.7 + (1.25·20 + 10/2 + √2·5) + ü_b 10 */
        { "welded end plate a_p 5", [](ThermalEndPlateRecord* r) { r->a_p = 5; }, 16.2 * std::pow(S10, 0.75),
          1.4 * sigma_m / (16.2 * std::pow(S10, 0.75)),
          130 * (10.7 + 30 + std::sqrt(2.0) * 5 + 10) * 16.2 * std::pow(S10, 0.75) * 5 / 7 },
        /* a beam 260 high ends ü_b = 320 + 150 - 160 - 260 = 50 above the
           layer's edge: the spread below the flange is f = 30 itself,
           b_eff = 10.7 + 30 + 30 */
        { "beam 260 high", [](ThermalEndPlateRecord* r) { r->h_b = 260; }, 16.2 * std::pow(S10, 0.75),
          1.4 * sigma_m / (16.2 * std::pow(S10, 0.75)),
          130 * (10.7 + 30 + 30) * 16.2 * std::pow(S10, 0.75) * 5 / 7 },
        /* a pad 300 wide: S = (h_m·300 - 2 A_s)/(10·(2(h_m + 300) + 2 U_s)) = 4.60,
           16.2·S^0.75 = 50.9 above the approval's 42 N/mm² */
        { "pad 300 wide", [](ThermalEndPlateRecord* r) { r->layer.b = 300; }, 42.0,
          1.4 * sigma_m * 130 / 300 / 42.0, 300 * b_eff * 42.0 * 5 / 7 },
        /* the same pad under the withdrawn approval: (S² + S + 1)/0.7 = 38.3
           above its 30 N/mm² */
        { "pad 300 wide, approval 2016", [](ThermalEndPlateRecord* r) { r->layer.b = 300; r->approval = 0; }, 30.0,
          sigma_m * 130 / 300 / 30.0, 300 * b_eff * 30.0 },
        /* a 20 mm pad 400 wide: S = (h_m·400 - 2 A_s)/(20·(2(h_m + 400) + 2 U_s)) = 2.60,
           34.2·S^0.70 = 66.7 above the approval's 63 N/mm²; f = 1.25·20 + 20/2 */
        { "20 mm pad 400 wide", [](ThermalEndPlateRecord* r) { r->layer.t = 20; r->layer.b = 400; }, 63.0,
          1.4 * sigma_m * 130 / 400 / 63.0, 400 * (10.7 + 35 + 10) * 63.0 * 5 / 7 },
        /* γMe 1.3 divides the resistance only */
        { "gamma_Me 1.3", [](ThermalEndPlateRecord* r) { r->gamma_Me = 1.3; }, 16.2 * std::pow(S10, 0.75),
          1.4 * sigma_m / (16.2 * std::pow(S10, 0.75)), 130 * b_eff * 16.2 * std::pow(S10, 0.75) * 5 / 7 / 1.3 },
    };
    for (const LayerCase& c : CASES) {
        Defaults();
        c.change(&rec);
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 0) << c.name << "\n" << cap.Text();
        EXPECT_NEAR(rec.sigma_m_zul, c.sigma_m_zul, 1e-6) << c.name;
        EXPECT_NEAR(rec.eta_e, c.eta_e, 1e-9) << c.name;
        EXPECT_NEAR(rec.F_c_e_Rd, c.F, 1e-6) << c.name;
    }
}

TEST_F(ThermalEndPlateTest, LayerWithoutCompressionAndOverloadedLayer)
{
    /* pure tension: no compression zone, the layer is not loaded */
    rec.N_k = -400000;
    rec.M_k = 0;
    rec.F_p_C = 0;
    {
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 1), 0) << cap.Text();
        EXPECT_EQ(rec.F_c_e_Rd, 0);
        EXPECT_TRUE(cap.Contains("Trennschicht überzogen: nur Zugspannungen vorhanden  \x88  effektive Trennschichtlänge h\xCE\\m\xCEr = 0\n"))
            << cap.Text();
        EXPECT_TRUE(cap.Contains("Trennschicht nicht belastet  \x88  F\xCE\\" "c,e,Rd\xCEr = \xEC\n")) << cap.Text();
    }

    /* a narrow pad under uniform compression with 5 rows of 4 bolts:
       h_m·b_e = 320·20 < 20·380.1, S < 0: the approval gives no stress */
    Defaults();
    rec.layer.b = 20;
    rec.n_s = 5;
    rec.n_sr = 4;
    for (int i = 0; i < 5; i++)
        rec.z_r[i] = -100 + 50 * i;
    rec.N_k = 500000;
    rec.M_k = 0;
    rec.F_p_C = 0;
    {
        CaptureStream cap;
        EXPECT_EQ(Run(cap.Stream(), 2), 1) << cap.Text();
        EXPECT_EQ(rec.sigma_m_zul, 0);
        EXPECT_EQ(rec.eta_e, 1000);
        EXPECT_EQ(rec.F_c_e_Rd, 0);
        EXPECT_TRUE(cap.Contains(std::string("1000.000  >  1  ") + Not_Ok_Markup() + "\n")) << cap.Text();
    }
}

TEST_F(ThermalEndPlateTest, BoltsAsPinsUnderShear)
{
    /* V_Ed 50 kN over the n_d = 2 bolts of the compression zone:
       F_Ed = 25 kN, M_Ed = t_e·F_Ed = 0.25 kNm per bolt */
    rec.V_Ed = 50000;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 2), 0) << cap.Text();
    EXPECT_TRUE(cap.Contains("Abscherkraft:  F\xCE\\" "Ed\xCEr = V\xCE\\" "Ed\xCEr / n\xCE\\" "d\xCEr = 25.0 kN\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains(", t\xCE\\" "e\xCEr = 10.0 mm, n\xCE\\" "d\xCEr = 2\n")) << cap.Text();
    const double d_s = 2 * std::sqrt(rec.bolts.A_s / M_PI);
    char line[120];
    snprintf(line, sizeof line, "(A\xCE\\s\xCEr/\xC9)\xCE/1/2\xCEr = %.2lf mm\n", d_s);
    EXPECT_TRUE(cap.Contains(line)) << cap.Text();
    EXPECT_GT(rec.eta_b, 0);
    EXPECT_LE(rec.eta_b, 1);

    /* a shear far beyond the pins fails the layer check */
    rec.V_Ed = 2000000;
    EXPECT_EQ(Run(), 1);
    EXPECT_GT(rec.eta_b, 1);
    EXPECT_EQ(rec.F_c_e_Rd, 0);
}

struct CheckCase {
    const char* name;
    void (*change)(ThermalEndPlateRecord*);
    int expected;
    const char* line;           /* text of the check, or null for a silent one */
};

TEST_F(ThermalEndPlateTest, CheckRules)
{
    const CheckCase CASES[] = {
        { "defaults", [](ThermalEndPlateRecord*) {}, 0, nullptr },
        { "layer thicker than the plate", [](ThermalEndPlateRecord* r) { r->layer.t = 25; }, 1,
          "Die Trennschichtdicke ist größer als die Stirnblechdicke (t\xCE\\e\xCEr = 25.0 mm > t\xCE\\p\xCEr = 20.0 mm) " },
        { "layer as thick as the plate", [](ThermalEndPlateRecord* r) { r->layer.t = 20; }, 0, nullptr },
        { "no load", [](ThermalEndPlateRecord* r) { r->N_k = 0; r->M_k = 0; r->F_p_C = 0; }, 1,
          "keine Belastung vorhanden  \x88  Tragfähigkeit nicht ermittelbar " },
        { "short layer", [](ThermalEndPlateRecord* r) { r->layer.l = 280; }, 1,
          "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab (l\xCE\\e\xCEr = 280.0 mm) " },
        /* M20 10.9: 0.7·1000·244.8 = 171.36 kN */
        { "preload above 0.7 f_ub A_s", [](ThermalEndPlateRecord* r) { r->F_p_C = 200000; }, 1,
          "Vorspannkraft überschreitet zul. Vorspannkraft (F\xCE\\p,C\xCEr = 200.0 kN > zul F\xCE\\p,C\xCEr = 171.4 kN) " },
        { "approval 2", [](ThermalEndPlateRecord* r) { r->approval = 2; }, 1, "Zulassung 2 nicht zulässig, nur 0 bis 1 " },
        /* more rows than the record holds: named with the field and the limit */
        { "21 rows", [](ThermalEndPlateRecord* r) { r->n_s = 21; }, 1,
          "Anzahl Schraubenreihen n\xCE\\s\xCEr = 21, höchstens 20 zulässig " },
        /* as many rows as the record holds, 50 mm apart on a beam 1 m high */
        { "20 rows", [](ThermalEndPlateRecord* r) {
              r->h_b = 1000;
              r->z_sb = 500;
              r->z_se = 510;
              r->layer.l = 1020;
              r->n_s = 20;
              for (int i = 0; i < 20; i++)
                  r->z_r[i] = -475 + 50 * i;
          }, 0, nullptr },
        { "3 bolts a row", [](ThermalEndPlateRecord* r) { r->n_sr = 3; }, 1,
          "Anzahl Schrauben je Reihe n\xCE\\sr\xCEr = 3 nicht zulässig, nur 2 oder 4 " },
        { "gamma_M0 0", [](ThermalEndPlateRecord* r) { r->gamma_M0 = 0; }, 1,
          "Teilsicherheitsbeiwert \xC0\xCE\\M0\xCEr = 0.00, > 0 erforderlich " },
        { "gamma_Me 0", [](ThermalEndPlateRecord* r) { r->gamma_Me = 0; }, 1,
          "Materialsicherheitsbeiwert \xC0\xCE\\Me\xCEr = 0.00, > 0 erforderlich " },
    };
    for (const CheckCase& c : CASES) {
        Defaults();
        c.change(&rec);
        CaptureStream cap;
        EXPECT_EQ(Thermal_End_Plate_Check(&rec, cap.Stream(), 0, 0), c.expected) << c.name << "\n" << cap.Text();
        if (c.line)
            EXPECT_TRUE(cap.Contains(std::string(c.line) + Error_Mark_Markup() + "\n")) << c.name << "\n" << cap.Text();
        else
            EXPECT_EQ(cap.Text(), "") << c.name;
    }

    /* the overhang counts within 0..t_e (t_e 10); the record keeps what
       was given and the print list says what is computed with */
    struct OverhangCase { double u_e, in_use; int noted; const char* note; };
    static const OverhangCase OVERHANGS[] = {
        { -3, 0, 1, "\x81\xCE\\e\xCEr = -3.0 mm < 0, gerechnet mit \x81\xCE\\e\xCEr = 0.0 mm\n" },
        { 25, 10, 2, "\x81\xCE\\e\xCEr = 25.0 mm > t\xCE\\e\xCEr = 10.0 mm, gerechnet mit \x81\xCE\\e\xCEr = 10.0 mm\n" },
        { 10, 10, 0, nullptr },
        { 4, 4, 0, nullptr },
    };
    for (const OverhangCase& c : OVERHANGS) {
        Defaults();
        rec.u_e = c.u_e;
        const std::string stored = Block_Written(Thermal_End_Plate_Write, &rec);
        CaptureStream cap;
        Thermal_End_Plate_Check(&rec, cap.Stream(), 0, 0);
        EXPECT_EQ(rec.u_e, c.u_e);
        EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &rec), stored) << c.u_e;
        ThermalEndPlateRecord used;
        ThermalEndPlateNotes notes;
        Thermal_End_Plate_In_Use(&rec, &used, &notes);
        EXPECT_DOUBLE_EQ(used.u_e, c.in_use) << c.u_e;
        EXPECT_EQ(notes.overhang, c.noted) << c.u_e;
        if (c.note)
            EXPECT_TRUE(cap.Contains(c.note)) << cap.Text();
        else
            EXPECT_FALSE(cap.Contains("gerechnet mit")) << cap.Text();
        /* the computation starts from the same overhang, recommends one of
           t_e where it computes with less, and puts back only its results */
        CaptureStream computed;
        EXPECT_EQ(Thermal_End_Plate_Compute(&rec, computed.Stream(), 0), 0) << c.u_e;
        EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &rec), stored) << c.u_e;
        EXPECT_EQ(computed.Contains("Es wird empfohlen"), c.in_use < 10) << c.u_e << "\n" << computed.Text();
        EXPECT_GT(rec.F_c_e_Rd, 0) << c.u_e;
    }
    /* the stored record is never its own working record */
    rec.u_e = 25;
    EXPECT_DEBUG_DEATH(Thermal_End_Plate_In_Use(&rec, &rec, nullptr), "");
    EXPECT_EQ(rec.u_e, 25);

    /* an approval without rule is no resistance, not a success */
    Defaults();
    rec.approval = 2;
    EXPECT_EQ(Thermal_End_Plate_Compute(&rec, nullptr, 0), 1);
    EXPECT_EQ(rec.F_c_e_Rd, 0);
}

TEST_F(ThermalEndPlateTest, EdgeDistanceNote)
{
    rec.u_e = 5;
    CaptureStream cap;
    ASSERT_EQ(Run(cap.Stream(), 0), 0);
    EXPECT_TRUE(cap.Contains("\x81\xCE\\" "e\xCEr \xCEH<\xCEr t\xCE\\" "e\xCEr: \xCEtEs wird empfohlen, einen umlaufenden Randabstand gleich der Dicke der\n"
                             "\xCEtthermischen Trennschicht zu verwenden " + std::string(Warning_Mark_Markup()) + "\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("Tragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n")) << cap.Text();
}

TEST_F(ThermalEndPlateTest, WriteThenReadGivesTheRecordBack)
{
    rec.uniform_forces = 0;
    rec.F_r[1] = 30000;
    rec.a_p = 5;
    rec.V_Ed = 40000;
    ASSERT_EQ(Thermal_End_Plate_Check(&rec, nullptr, 0, 0), 0);
    const std::string text = Block_Written(Thermal_End_Plate_Write, &rec);
    EXPECT_EQ(text.substr(0, 3), " 2\n");

    ThermalEndPlateRecord back;
    Thermal_End_Plate_Init(&back);
    ASSERT_EQ(Block_Read(Thermal_End_Plate_Read, text, &back), 0);
    EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &back), text);
    EXPECT_EQ(back.approval, 1);
    EXPECT_EQ(back.F_r[1], 30000);
    EXPECT_EQ(back.z_r[0], -105);

    ThermalEndPlateRecord copy;
    Thermal_End_Plate_Copy(&rec, &copy);
    EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &copy), text);
}

/* Replaces the line "line" (counted from 0) of a block text. */
static std::string Replace_Line(const std::string& text, int line, const std::string& by)
{
    size_t start = 0;
    for (int i = 0; i < line; i++)
        start = text.find('\n', start) + 1;
    const size_t end = text.find('\n', start);
    return text.substr(0, start) + by + text.substr(end);
}

TEST_F(ThermalEndPlateTest, OlderNewerAndDamagedBlocks)
{
    const std::string text = Block_Written(Thermal_End_Plate_Write, &rec);
    const std::string tail = " " + std::to_string(0) + ".000000 1\n";      /* a_p and the approval */
    ASSERT_EQ(text.substr(text.size() - tail.size()), tail);

    /* version 1 has no approval: the field keeps its value */
    ThermalEndPlateRecord r;
    Thermal_End_Plate_Init(&r);
    r.approval = 0;
    std::string v1 = Replace_Line(text, 0, " 1");
    v1 = v1.substr(0, v1.size() - 3) + "\n";
    EXPECT_EQ(Block_Read(Thermal_End_Plate_Read, v1, &r), 0);
    EXPECT_EQ(r.approval, 0);

    EXPECT_EQ(Block_Read(Thermal_End_Plate_Read, Replace_Line(text, 0, " 3"), &r), 1);

    /* a row count beyond the arrays of 20 or below 0 is read as it stands
       (the block holds the rows the writer wrote) and refused by the check */
    for (int rows : { 21, -1 }) {
        ThermalEndPlateRecord odd = rec;
        odd.n_s = rows;
        const std::string written = Block_Written(Thermal_End_Plate_Write, &odd);
        Thermal_End_Plate_Init(&r);
        EXPECT_EQ(Block_Read(Thermal_End_Plate_Read, written, &r), 0) << rows;
        EXPECT_EQ(r.n_s, rows);
        EXPECT_EQ(Block_Written(Thermal_End_Plate_Write, &r), written) << rows;
        EXPECT_EQ(Thermal_End_Plate_Check(&r, nullptr, 0, 0), 1) << rows;
    }
    EXPECT_EQ(Block_Read(Thermal_End_Plate_Read, text.substr(0, text.size() / 2), &r), 1);

    /* no rows: no row line */
    Defaults();
    rec.n_s = 0;
    const std::string none = Block_Written(Thermal_End_Plate_Write, &rec);
    EXPECT_EQ(std::count(none.begin(), none.end(), '\n'), std::count(text.begin(), text.end(), '\n') - 1);
    EXPECT_EQ(Block_Read(Thermal_End_Plate_Read, none, &r), 0);
    EXPECT_EQ(r.n_s, 0);
}

TEST_F(ThermalEndPlateTest, InputProtocolWithTheSignConventionBesideIt)
{
    rec.V_Ed = 40000;
    CaptureStream cap;
    Thermal_End_Plate_Print_Input(&rec, cap.Stream(), 0);
    const std::string text = cap.Text();
    EXPECT_TRUE(cap.Contains("Thermische Trennschicht (Elastomerlager, Zulassung bis 2029):\n")) << text;
    EXPECT_TRUE(cap.Contains("Materialsicherheitsbeiwert \xC0\xCE\\Me\xCEr = 1.00\n")) << text;
    EXPECT_TRUE(cap.Contains("n\xCE\\s\xCEr = 2 Schraubenreihen mit je n\xCE\\sr\xCEr = 2 Schrauben je Reihe\n")) << text;
    EXPECT_TRUE(cap.Contains("Vorspannkraft je Schraube F\xCE\\p,C\xCEr = 80.0 kN\n")) << text;
    EXPECT_TRUE(cap.Contains("Materialsicherheitsbeiwerte \xC0\xCE\\M0\xCEr = 1.05,  \xC0\xCE\\M2\xCEr = 1.25  (benutzerdefiniert)\n")) << text;
    EXPECT_TRUE(cap.Contains("N\xCE\\k\xCEr = 20.0 kN,  M\xCE\\k\xCEr = -30.0 kNm\n")) << text;
    EXPECT_TRUE(cap.Contains("Querkraft am Stirnblech (design) V\xCE\\" "Ed\xCEr = 40.0 kN\n")) << text;

    /* the layout records in their order, between the bolts and the forces */
    PrintCapture pc;
    Thermal_End_Plate_Print_Input(&rec, pc.Stream(), 0);
    const std::string raw = pc.Text();
    const size_t store = raw.find("#STOREYPOS\n1\n");
    const size_t margins = raw.find("#SETMARGINS\n1 15 0\n");
    const size_t picture = raw.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    const size_t font = raw.find("kos_lasten_0");
    const size_t restore = raw.find("#RESTOREYPOS\n1\n");
    const size_t back = raw.find("#SETMARGINS\n1 0 0\n");
    const size_t forces = raw.find("Schnittgr");
    ASSERT_NE(store, std::string::npos) << raw;
    EXPECT_LT(raw.find("Schraubenreihen"), store);
    EXPECT_LT(store, margins);
    EXPECT_LT(margins, picture);
    EXPECT_LT(picture, font);
    EXPECT_LT(font, restore);
    EXPECT_LT(restore, back);
    EXPECT_LT(back, forces);
}

/* The layer's stresses read the rows' places z_r and the preload with
   either kind of bolt forces: the input names both with uniform forces
   and with a force per row (the defaults: HV set, rows at -105 and 105). */
TEST_F(ThermalEndPlateTest, TheRowsPlacesAndThePreloadAreNamedWithEitherKindOfForces)
{
    for (int uniform : {1, 0}) {
        rec.uniform_forces = uniform;
        ASSERT_TRUE(rec.bolts.hv_set);
        CaptureStream cap;
        Thermal_End_Plate_Print_Input(&rec, cap.Stream(), 0);
        const std::string text = cap.Text();
        EXPECT_TRUE(cap.Contains("z\xCE\\r,1\xCEr = -105.0 mm\n")) << uniform << text;
        EXPECT_TRUE(cap.Contains("z\xCE\\r,2\xCEr = 105.0 mm\n")) << uniform << text;
        EXPECT_TRUE(cap.Contains("Vorspannkraft je Schraube F\xCE\\p,C\xCEr = 80.0 kN\n")) << uniform << text;
    }
}

/* Uniform forces is a switch: 0 and 1 are read as stored, any other value
   fails the block. */
TEST_F(ThermalEndPlateTest, UniformForcesOutsideZeroAndOneIsRefused)
{
    const int CASES[][2] = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { -3, 1 }, { 20, 1 } };
    for (const auto& c : CASES) {
        rec.uniform_forces = c[0];
        const std::string text = Block_Written(Thermal_End_Plate_Write, &rec);
        ThermalEndPlateRecord back;
        Thermal_End_Plate_Init(&back);
        EXPECT_EQ(Block_Read(Thermal_End_Plate_Read, text, &back), c[1]) << c[0];
        if (c[1] == 0) {
            EXPECT_EQ(back.uniform_forces, c[0]);
        }
    }
}

/* Holes of the bolt rows that reach each other or the end plate's edge
   cannot be built (M20 in d0 = 22 mm holes; the end plate reaches
   z_se + ü_e = 170 mm above and l_e - z_se + ü_e = 170 mm below the
   system axis): a spacing |z_r,i - z_r,k| at most d0 = 22 mm, or an edge
   distance at most d0/2 = 11 mm, is refused under the row's position;
   just beyond, the rows pass. In both editions, rows in either order. */
TEST_F(ThermalEndPlateTest, RowHolesThatMeetAreRefused)
{
    const long Z_R = (long)offsetof(ThermalEndPlateRecord, z_r);
    struct Case { const char* name; int n_s; double z[3]; int refused_row; const char* line; };
    const Case CASES[] = {
        { "spacing d0 - 0.01", 2, { -105, -83.01 }, 2, nullptr },
        { "spacing d0", 2, { -105, -83 }, 2,
          "Schraubenreihe 2: Abstand zur Reihe 1 |z\xCE\\r,2\xCEr - z\xCE\\r,1\xCEr| = 22.0 mm " G_LE
          " d\xCE\\0\xCEr = 22.0 mm: die Löcher berühren oder überschneiden sich " },
        { "spacing d0 + 0.01", 2, { -105, -82.99 }, 0, nullptr },
        { "two rows at one place", 2, { 0, 0 }, 2, nullptr },
        { "rows downward, the nearest named", 3, { 105, -105, -83 }, 3,
          "Schraubenreihe 3: Abstand zur Reihe 2 |z\xCE\\r,3\xCEr - z\xCE\\r,2\xCEr| = 22.0 mm " G_LE
          " d\xCE\\0\xCEr = 22.0 mm: die Löcher berühren oder überschneiden sich " },
        { "rows downward 50 apart", 3, { 105, 55, 5 }, 0, nullptr },
        { "top edge d0/2 - 0.01", 2, { -159.01, 105 }, 1, nullptr },
        { "top edge d0/2", 2, { -159, 105 }, 1,
          "Schraubenreihe 1 bei z\xCE\\r,1\xCEr = -159.0 mm: Randabstand zum Stirnblech = 11.0 mm " G_LE
          " d\xCE\\0\xCEr/2 = 11.0 mm: das Loch reicht an den Rand oder darüber " },
        { "top edge d0/2 + 0.01", 2, { -158.99, 105 }, 0, nullptr },
        { "row on the bottom edge", 2, { -105, 170 }, 2, nullptr },
        { "bottom edge d0/2 - 0.01", 2, { -105, 159.01 }, 2, nullptr },
        { "bottom edge d0/2 + 0.01", 2, { -105, 158.99 }, 0, nullptr },
    };
    for (int edition : { EDITION_2010, EDITION_2025 })
        for (const Case& c : CASES) {
            Set_Edition(edition);
            Defaults();
            rec.n_s = c.n_s;
            for (int i = 0; i < c.n_s; i++)
                rec.z_r[i] = c.z[i];
            Clear_Input_Errors();
            CaptureStream cap;
            EXPECT_EQ(Thermal_End_Plate_Check(&rec, cap.Stream(), 0, 0), c.refused_row ? 1 : 0)
                << edition << " " << c.name << "\n" << cap.Text();
            for (int i = 0; i < c.n_s; i++)
                EXPECT_EQ(Input_Error_Text(Z_R + i * (long)sizeof(double)) != nullptr, i + 1 == c.refused_row)
                    << edition << " " << c.name << " row " << i + 1;
            if (c.line) {
                EXPECT_TRUE(cap.Contains(std::string(c.line) + Error_Mark_Markup() + "\n"))
                    << edition << " " << c.name << "\n" << cap.Text();
            }
        }
    Clear_Input_Errors();
    Set_Edition(EDITION_2010);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_thermal_end_plate_test

#include "base/edition.h"
#include "base/run_mode.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/job.h"
#include "fasteners/capture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>

namespace stahl_ec3_komponenten_tstub_resist_test {
namespace {

/* Catalogue values: M20 A_s = 244.8 mm², M24 A_s = 352.5 mm², 10.9: f_ub = 1000. */
static const double FT_M20 = 0.9 * 1000 * 244.8 / 1.25;
static const double FT_M24 = 0.9 * 1000 * 352.5 / 1.25;
static const int S235 = 0, S275 = 1, S355 = 2, S460N = 7;

static double Moment(double l, double t, double f, double gamma)
{
    return 0.25 * l * t * t * f / gamma;
}

class TStubResistTest : public ::testing::Test {
protected:
    PartialFactors pf;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Reset_Messages();
        Init_Partial_Factors(&pf);
        pf.annex.gamma_M0 = 1.0;
        pf.annex.gamma_M1 = 1.0;
        pf.annex.gamma_M2 = 1.25;
        pf.annex.gamma_M7 = 1.1;
    }
    void TearDown() override { Set_Edition(EDITION_2010); }

    static void Material(SteelMaterial* m, int grade)
    {
        Set_Default_Steel_Material(m);
        m->grade_index = grade;
    }

    /* column-flange row, two bolts M20 10.9 HV (preloaded), flange t 20 S355 */
    TStub Row(double l1, double l2, double m, double e_min)
    {
        TStub t;
        Init_TStub(&t);
        Reset_TStub_Geometry(&t);
        t.element_kind = TSTUB_COLUMN_FLANGE;
        t.bolts_per_row = 2;
        t.single_row = 1;
        t.e = e_min;
        t.m = m;
        t.sum_leff_1 = l1;
        t.sum_leff_2 = l2;
        t.e_min = e_min;
        t.m_res = m;
        Material(&t.flange.material, S355);
        t.flange.t = 20;
        t.flange.l = 300;
        Material(&t.second_plate.material, S355);
        t.second_plate.t = 12;
        Set_Fastener_Record_Defaults(&t.bolts);
        t.partial_factors = &pf;
        t.welds_ignored = 1;
        return t;
    }

    /* a row of four bolts between the beam flanges (m 30, e = w3 40, w2 60, m2 35) */
    TStub Four_Bolt_Row(int model, double l)
    {
        TStub t = Row(l, l, 30, 40);
        t.element_kind = TSTUB_END_PLATE;
        t.bolts_per_row = 4;
        t.four_bolt_method = model;
        t.inner_row = 1;
        t.next_to_stiffener = 1;
        t.w2 = 60;
        t.m2 = 35;
        t.second_plate.l = 150;
        t.t_w = 10;
        return t;
    }
};

/* The first line of the text that begins with the prefix, with its line end. */
static std::string Line_Starting(const std::string& text, const std::string& prefix)
{
    size_t pos = text.compare(0, prefix.size(), prefix) == 0 ? 0 : text.find("\n" + prefix);
    if (pos == std::string::npos)
        return std::string();
    if (pos > 0)
        pos++;
    return text.substr(pos, text.find('\n', pos) + 1 - pos);
}

struct ModeCase {
    const char* name;
    double l1, l2;
    int alternative, backing, ultimate;
    double expected;
    int kind = TSTUB_COLUMN_FLANGE;
};

TEST_F(TStubResistTest, TwoBoltModesWithPrying)
{
    /* m 30, e_min 40: n = min(40, 1.25·30) = 37.5; preloaded bolts always pry */
    const double n = 37.5, m = 30, sum_Ft = 2 * FT_M20;
    const double M = Moment(170, 20, 355, 1.0);
    const double M1_150 = Moment(150, 20, 355, 1.0);
    const double e_w = 37.0 / 4;
    const double M_bp = Moment(170, 10, 355, 1.0);
    const ModeCase CASES[] = {
        /* mode 3 governs: min(4M/m, (2M + nΣF)/(m+n), ΣF) */
        { "standard", 170, 170, 0, 0, 0, std::min(std::min(4 * M / m, (2 * M + n * sum_Ft) / (m + n)), sum_Ft) },
        { "alternative mode 1", 170, 170, 1, 0, 0, (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n)) },
        { "backing plates mode 1", 170, 170, 0, 1, 0, (4 * M + 2 * M_bp) / m },
        { "different lengths mode 1", 150, 170, 0, 0, 0, 4 * M1_150 / m },
        { "ultimate moment", 170, 170, 0, 0, 1, Moment(170, 20, 490, 1.25) },
        /* M = 0.25·170·20²·355 = 6.035 kNm, M_bp = 0.25·170·10²·355 = 1.509 kNm:
           ((8·37.5 - 2·9.25)·6.035e6 + 4·37.5·1.50875e6) / (2·30·37.5 - 9.25·67.5)
           = (1698.85e6 + 226.31e6) / 1625.625 = 1184.26 kN (2·n·M_bp would give 1114.65) */
        { "alternative with backing plates", 170, 170, 1, 1, 0,
          ((8 * n - 2 * e_w) * M + 4 * n * M_bp) / (2 * m * n - e_w * (m + n)) },
        /* backing plates strengthen a column flange only (EN 1993-1-8 Table 6.2):
           an end plate keeps 4·M/m = 4·6.035e6/30 = 804.67 kN with t_bp 10 */
        { "end plate: backing plates do not count", 170, 170, 0, 1, 0, 4 * M / m, TSTUB_END_PLATE },
    };
    for (const ModeCase& c : CASES) {
        TStub t = Row(c.l1, c.l2, m, 40);
        t.element_kind = c.kind;
        t.alternative_method = c.alternative;
        t.backing_plates = c.backing;
        t.t_bp = c.backing ? 10 : 0;
        t.ultimate = c.ultimate;
        CaptureStream cap;
        EXPECT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << c.name << cap.Text();
        const std::string text = cap.Text();
        char line[200];
        if (c.ultimate) {
            snprintf(line, sizeof line, "M\xCE\\pl,Rd\xCEr = (0.25%s\xB2l\xCE\\" "eff\xCEr%st\xCE\\" "f\xCEr\xCE/2\xCEr%sf\xCE\\u\xCEr) / \xC0\xCE\\M2\xCEr = %.2lf kNm",
                     MULTIPLY_SIGN, MULTIPLY_SIGN, MULTIPLY_SIGN, c.expected * 1e-6);
            EXPECT_NE(text.find(line), std::string::npos) << c.name << text;
        } else if (c.alternative || c.backing || c.l1 != c.l2) {
            snprintf(line, sizeof line, " = %.2lf kN\n", c.expected * 0.001);
            EXPECT_EQ(Line_Starting(text, "F\xCE\\T,1,Rd\xCEr = ").find(line), Line_Starting(text, "F\xCE\\T,1,Rd\xCEr = ").size() - strlen(line))
                << c.name << " " << line << text;
        } else {
            EXPECT_NEAR(t.F_T_Rd, c.expected, 0.01) << c.name;
            EXPECT_NEAR(t.F_T_Rd, 352512.0, 0.01);
            EXPECT_NEAR(t.l_eff, 170, 1e-9);
        }
        EXPECT_NE(text.find("Abstützkräfte treten bei vorgespannten Schrauben immer auf !\n"), std::string::npos) << c.name;
    }
}

TEST_F(TStubResistTest, CatalogueBoltM24WithAndWithoutPrying)
{
    /* m 40, e_min 50, Σl_eff 200, t_f 20, S355: n = 50, M_pl = 7.10 kNm */
    TStub t = Row(200, 200, 40, 50);
    t.bolts.size_index = SIZE_M24;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
    const double M = Moment(200, 20, 355, 1.0), n = 50, m = 40;
    const double F2 = (2 * M + n * 2 * FT_M24) / (m + n);
    EXPECT_NEAR(t.F_T_Rd, F2, 0.01);
    EXPECT_TRUE(cap.Contains("n = min(e\xCE\\min\xCEr,1.25\xCE/.\xCErm) = 50.0 mm,  e\xCE\\min\xCEr = 50.0 mm,  m = 40.0 mm\n"))
        << cap.Text();
    EXPECT_TRUE(cap.Contains("Zugtragfähigkeit des T-Stummelflanschs:  F\xCE\\T,Rd\xCEr = min(F\xCE\\T,1,Rd\xCEr, "
                             "F\xCE\\T,2,Rd\xCEr, F\xCE\\T,3,Rd\xCEr) = 439.78 kN\n")) << cap.Text();
    EXPECT_TRUE(cap.Contains("F\xCE\\T,1,Rd\xCEr = (4\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr) / m = 710.00 kN\n"));
    EXPECT_TRUE(cap.Contains("F\xCE\\T,3,Rd\xCEr = \xB2" "F\xCE\\t,Rd\xCEr = 507.60 kN\n"));

    /* without preload L_b* = 8.8·m³·A_s·n_b/(Σl_eff,1·t_f³) decides, n_b
       counting the rows of a group: one row with Σl_eff 200 and a group of
       two rows (p 80) with Σl_eff,1 400 both give 8.8·40³·352.5·n_b/(Σl_eff·20³)
       = 124.1 mm. The bolt through t_f 20 and t 100 is longer: no prying,
       2·M_pl/m; through t_f 20 and t 80 it is not: prying, and mode 2
       governs with n = min(50, 1.25·40) = 50 and ΣF_t,Rd = 2·n_b·F_t,Rd. */
    struct ElongationCase {
        int rows;
        double l, t_connected, expected;
        const char* limit;
        const char* prying;
    };
    const double M_group = Moment(400, 20, 355, 1.0);
    const ElongationCase CASES[] = {
        {1, 200, 100, 2 * M / m, "= 124.1 mm,  n\xCE\\" "b\xCEr = 1\n", "keine Abstützkräfte !\n"},
        {2, 400, 80, (2 * M_group + n * 2 * 2 * FT_M24) / (m + n), "= 124.1 mm,  n\xCE\\" "b\xCEr = 2\n",
         "Abstützkräfte können auftreten !\n"},
        /* two rows with Σl_eff 800: L_b* = 62.0 mm, no prying; 2·M_pl/m = 1420 kN
           lies above ΣF_t,Rd = 2·2·F_t,Rd = 1015.20 kN, which governs */
        {2, 800, 100, 2 * 2 * FT_M24, "= 62.0 mm,  n\xCE\\" "b\xCEr = 2\n", "keine Abstützkräfte !\n"},
    };
    for (const ElongationCase& c : CASES) {
        SCOPED_TRACE(c.rows);
        TStub u = Row(c.l, c.l, 40, 50);
        u.bolts.size_index = SIZE_M24;
        u.bolts.hv_set = 0;
        u.t_connected = c.t_connected;
        u.rows = c.rows;
        u.single_row = c.rows == 1;
        u.p = 80;
        CaptureStream cap2;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&u, cap2.Stream(), 2, 1), 0) << cap2.Text();
        EXPECT_NEAR(u.F_T_Rd, c.expected, 0.01) << cap2.Text();
        EXPECT_TRUE(cap2.Contains(c.limit)) << cap2.Text();
        EXPECT_TRUE(cap2.Contains(c.prying)) << cap2.Text();
        if (c.rows == 1) {
            EXPECT_TRUE(cap2.Contains("F\xCE\\T,Rd\xCEr = min(F\xCE\\T,1-2,Rd\xCEr, F\xCE\\T,3,Rd\xCEr) = 355.00 kN\n"))
                << cap2.Text();
        }
    }

    /* not preloaded but short: L_b ≤ L_b* (m 40 with Σl_eff 170 and M20: 101.4 mm) */
    TStub v = Row(170, 170, 40, 50);
    v.bolts.hv_set = 0;
    CaptureStream cap3;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&v, cap3.Stream(), 2, 1), 0);
    EXPECT_TRUE(cap3.Contains("Abstützkräfte können auftreten !\n")) << cap3.Text();
}

TEST_F(TStubResistTest, WeldsOfTheStubWeb)
{
    /* flange and web plate S235 (f_u 360): f_vw,d = 360/√3/(0.8·1.25),
       f_1w,d = 360/(0.8·1.25), f_sw,d = 0.9·360/1.25; l_eff 170 */
    const double f_vw = 360 / sqrt(3.0) / (0.8 * 1.25), f_1w = 360 / (0.8 * 1.25), f_sw = 0.9 * 360 / 1.25;
    struct WeldCase { int method; double a; double expected; const char* formula; };
    const WeldCase CASES[] = {
        { 1, 5, 2 * f_vw * 5 * 170, " = 2\xCE/.\xCEr" "f\xCE\\vw,d\xCEr\xCE/.\xCEr" "a\xCE/.\xCErl\xCE\\" "eff\xCEr" },
        { 0, 5, sqrt(2.0) * f_1w * 5 * 170, " = 2\xCE/1/2\xCE/.\xCEr" "f\xCE\\" "1w,d\xCEr\xCE/.\xCEr" "a\xCE/.\xCErl\xCE\\" "eff\xCEr" },
        { 1, 13, f_sw * 13 * 170, " = f\xCE\\sw,d\xCEr\xCE/.\xCEr" "a\xCE/.\xCErl\xCE\\" "eff\xCEr" },
    };
    for (const WeldCase& c : CASES) {
        TStub t = Row(170, 170, 30, 40);
        Material(&t.flange.material, S235);
        Material(&t.second_plate.material, S235);
        t.welds_ignored = 0;
        t.weld_method = c.method;
        t.a_st = c.a;
        CaptureStream cap;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 1, 1), 0) << cap.Text();
        char value[80];
        snprintf(value, sizeof value, " = %.2lf kN", c.expected * 0.001);
        EXPECT_TRUE(cap.Contains(std::string("F\xCE\\T,w,Rd\xCEr") + c.formula + value)) << c.a << cap.Text();
        EXPECT_TRUE(cap.Contains("nicht maßgebend)\n"));
    }

    /* a thin weld governs: F_T,Rd := F_T,w,Rd with the warning */
    TStub t = Row(170, 170, 30, 40);
    Material(&t.flange.material, S235);
    Material(&t.second_plate.material, S235);
    t.welds_ignored = 0;
    t.a_st = 3;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 1, 1), 0);
    EXPECT_NEAR(t.F_T_Rd, 2 * f_vw * 3 * 170, 0.01);
    EXPECT_TRUE(cap.Contains("Gesamttragfähigkeit des T-Stummelflanschs:  F\xCE\\T,Rd\xCEr = F\xCE\\T,w,Rd\xCEr")) << cap.Text();

    /* across the bound of a throat not given (the owner's check says it):
       0.11 mm is a weld and governs, 0.1 mm none */
    for (double a : {0.11, WELD_THROAT_NOT_GIVEN}) {
        TStub w = Row(170, 170, 30, 40);
        Material(&w.flange.material, S235);
        Material(&w.second_plate.material, S235);
        w.welds_ignored = 0;
        w.a_st = a;
        CaptureStream thin;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&w, thin.Stream(), 1, 1), 0);
        EXPECT_EQ(thin.Contains("Zugtragfähigkeit der Schweißnähte"), Weld_Throat_Given(a)) << a << thin.Text();
        TStub plate = w;                /* the same T-stub without its welds */
        plate.welds_ignored = 1;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&plate, nullptr, 0, 1), 0);
        EXPECT_NEAR(w.F_T_Rd, Weld_Throat_Given(a) ? 2 * f_vw * a * 170 : plate.F_T_Rd, 0.01) << a;
    }
}

TEST_F(TStubResistTest, LStubHalvesOnlyGivenOrExtensionStubs)
{
    /* extension: e_x 40 and m_x 30 take the places of e_min and m */
    TStub t = Row(170, 170, 30, 40);
    t.element_kind = TSTUB_EXTENSION;
    t.e1 = 40;
    t.m1 = 30;
    t.flange.l = 250;
    t.l_stub = 1;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 1, 1), 0) << cap.Text();
    EXPECT_NEAR(t.F_T_Rd, 0.5 * 2 * FT_M20, 0.01);
    EXPECT_TRUE(cap.Contains("L-Stummelflansch: F\xCE\\T,1-3,Rd\xCEr werden halbiert\n"));

    TStub u = Row(170, 170, 30, 40);
    u.l_stub = 1;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&u, nullptr, 0, 1), 0);
    EXPECT_NEAR(u.F_T_Rd, 2 * FT_M20, 0.01);
}

TEST_F(TStubResistTest, ProofWithDesignForces)
{
    struct ProofCase { double F_t_Ed; int result; };
    const ProofCase CASES[] = { { 150000, 0 }, { 450000, 1 } };
    for (const ProofCase& c : CASES) {
        TStub t = Row(170, 170, 30, 40);
        t.forces_given = 1;
        t.summary = 1;
        t.F_t_Ed[0] = c.F_t_Ed;
        CaptureStream cap;
        EXPECT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 1, 0), c.result) << cap.Text();
        const double U = 2 * c.F_t_Ed / (2 * FT_M20);
        EXPECT_NEAR(t.U, U, 1e-9);
        EXPECT_EQ(t.result_flags & 1, c.result);
        char line[200];
        snprintf(line, sizeof line, "F\xCE\\T,Ed\xCEr = 2\xCE/.\xCEr" "F\xCE\\t,Ed\xCEr = %.1lf kN  %s  F\xCE\\T,Rd\xCEr = %.2lf kN  \x88  Ausnutzung U = %.3lf",
                 2 * c.F_t_Ed * 0.001, c.result ? ">" : "<", 2 * FT_M20 * 0.001, U);
        EXPECT_TRUE(cap.Contains(line)) << line << "\n" << cap.Text();
        EXPECT_TRUE(cap.Contains(c.result ? Capacity_Not_Ensured_Text() : Proof_Ok_Text()));
    }

    /* more rows than the force table holds: only its 20 entries are summed */
    TStub t = Row(170 * 25, 170 * 25, 30, 40);
    t.rows = 25;
    t.p = 80;
    t.forces_given = 1;
    for (int i = 0; i < TSTUB_MAX_ROWS; i++)
        t.F_t_Ed[i] = 1000;
    Compute_TStub_Tension_Resistance(&t, nullptr, 0, 1);
    EXPECT_NEAR(t.U * t.F_T_Rd, 2 * 20 * 1000.0, 1e-6);
}

TEST_F(TStubResistTest, NotDeterminable)
{
    TStub t = Row(0, 170, 30, 40);
    EXPECT_EQ(Compute_TStub_Tension_Resistance(&t, nullptr, 0, 1), 1);
    EXPECT_EQ(t.result_flags & 1, 1);
    EXPECT_EQ(t.U, -1);

    /* a flange without thickness fails the dimension check */
    t = Row(170, 170, 30, 40);
    t.flange.t = 0;
    CaptureStream cap;
    EXPECT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 1, 1), 1);
    EXPECT_TRUE(cap.Contains(std::string("Äquivalenter T-Stummel (Zug): Fehler in den Abmessungen des T-Stummelflanschs ")
                             + Error_Mark_Markup() + "\n")) << cap.Text();
    EXPECT_FALSE(cap.Contains("Grenzzugkraft"));

    /* no partial factors: nothing is divided by zero */
    t = Row(170, 170, 30, 40);
    t.partial_factors = nullptr;
    EXPECT_EQ(Compute_TStub_Tension_Resistance(&t, nullptr, 0, 1), 1);
    EXPECT_EQ(t.F_T_Rd, 0);
}

TEST_F(TStubResistTest, FourBoltRowsModels0And2)
{
    const double m = 30, e_min = 40, w2 = 60;
    const double n_1 = w2, n_2 = std::min(e_min, 1.25 * m + n_1);
    const double M = Moment(170, 20, 355, 1.0);
    const double sum_Ft = 4 * FT_M20;

    /* model 2: F_T,2 = (2M + (n1+n2)·0.25·ΣF·(3.6 - 1.6·n1/(n1+n2))) / (m+n1+n2) governs */
    TStub t = Four_Bolt_Row(2, 170);
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
    const double F2 = (2 * M + (n_1 + n_2) * 0.25 * sum_Ft * (3.6 - 1.6 * n_1 / (n_1 + n_2))) / (m + n_1 + n_2);
    const double F4 = 3.6 * M / (1.8 * m + 0.8 * n_1);
    EXPECT_NEAR(t.F_T_Rd, F2, 0.01);
    EXPECT_EQ(t.alternative_method, 0);
    char text[160];
    snprintf(text, sizeof text, ",  F\xCE\\T,4,Rd\xCEr = (3.6\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr) / (1.8\xCE/.\xCErm + 0.8\xCE/.\xCErn\xCE\\" "1\xCEr) = %.2lf kN\n",
             F4 * 0.001);
    EXPECT_TRUE(cap.Contains(text)) << cap.Text();
    snprintf(text, sizeof text, "F\xCE\\T,3,Rd\xCEr = 0.9\xCE/.\xCEr\xB2" "F\xCE\\t,Rd\xCEr = %.2lf kN", 0.9 * sum_Ft * 0.001);
    EXPECT_TRUE(cap.Contains(text)) << cap.Text();
    EXPECT_FALSE(cap.Contains("Zusatzbedingung"));
    EXPECT_TRUE(cap.Contains("Abstützkräfte treten bei vorgespannten Schrauben immer auf !\n"));

    /* model 2 with long lengths and F_t,Rd = 100 kN (γM2 = 0.9·1000·244.8/100000):
       mode 3 = 0.9·ΣF governs, F_T,4 lies above it and keeps it */
    pf.annex.gamma_M2 = 0.9 * 1000 * 244.8 / 100000;
    TStub u = Four_Bolt_Row(2, 600);
    CaptureStream cap2;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&u, cap2.Stream(), 1, 1), 0) << cap2.Text();
    EXPECT_NEAR(u.F_T_Rd, 0.9 * 4 * 100000, 0.01);
    EXPECT_TRUE(cap2.Contains("Zusatzbedingung (Modus 3 maßgebend):  F\xCE\\T,3,Rd\xCEr  \xF3  F\xCE\\T,4,Rd\xCEr  \x88  F\xCE\\T,3,Rd\xCEr = 360.00 kN\n"))
        << cap2.Text();
    pf.annex.gamma_M2 = 1.25;

    /* model 0: the alternative method with the ordinary nut's width across corners */
    TStub v = Four_Bolt_Row(0, 170);
    v.bolts.hv_set = 0;
    CaptureStream cap3;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&v, cap3.Stream(), 2, 1), 0) << cap3.Text();
    EXPECT_EQ(v.alternative_method, 1);
    const double d_e = v.bolts.e, e_w = d_e / 4, n = std::min(w2 + e_min, 1.25 * m);
    EXPECT_NEAR(d_e, 32.95, 1e-9);
    const double F1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
    const double F2p = (2 * M + 0.5 * sum_Ft * (n_1 * n_1 + 2 * n_2 * n_2 + 2 * n_1 * n_2) / (n_1 + n_2)) / (m + n_1 + n_2);
    const double F2np = (2 * M + 0.5 * sum_Ft * n_1) / (m + n_1);
    EXPECT_NEAR(v.F_T_Rd, std::min(std::min(F1, std::min(F2p, F2np)), 0.9 * sum_Ft), 0.01);
    snprintf(text, sizeof text, "F\xCE\\T,2,np,Rd\xCEr = (2\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr + 0.5\xCE/.\xCEr\xB2" "F\xCE\\t,Rd\xCEr\xCE/.\xCErn\xCE\\" "1\xCEr) / (m+n\xCE\\" "1\xCEr) = %.2lf kN\n",
             F2np * 0.001);
    EXPECT_TRUE(cap3.Contains(text)) << cap3.Text();
    EXPECT_TRUE(cap3.Contains("Abstützkräfte treten immer auf !\n"));
    EXPECT_TRUE(cap3.Contains("d\xCE\\w\xCEr = d\xCE\\" "e\xCEr = 32.95 mm"));
    /* mode 1 by the alternative method with n = min(w2 + e_min, 1.25m) = 37.5 */
    snprintf(text, sizeof text, "(m+n)) = %.2lf kN", F1 * 0.001);
    EXPECT_TRUE(cap3.Contains(text)) << text << cap3.Text();

    /* Σl_eff 400: M_pl = 0.25·400·20²·355 = 14.2 kNm; F_T,2,p (533.0 kN) below
       F_T,2,np (550.6 kN), 0.9·ΣF_t,Rd (634.5 kN) and mode 1 */
    TStub v4 = Four_Bolt_Row(0, 400);
    v4.bolts.hv_set = 0;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&v4, nullptr, 0, 1), 0);
    const double M_400 = Moment(400, 20, 355, 1.0);
    EXPECT_NEAR(v4.F_T_Rd,
                (2 * M_400 + 0.5 * sum_Ft * (n_1 * n_1 + 2 * n_2 * n_2 + 2 * n_1 * n_2) / (n_1 + n_2)) / (m + n_1 + n_2),
                0.01);

    /* m 60, w2 20: n = min(20 + 40, 1.25·60 = 75) = 60, n_1 = 20,
       n_2 = min(40, 75 + 20) = 40 */
    TStub z = Four_Bolt_Row(0, 170);
    z.bolts.hv_set = 0;
    z.m = z.m_res = 60;
    z.w2 = 20;
    CaptureStream cap6;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&z, cap6.Stream(), 2, 1), 0) << cap6.Text();
    const double F1_60 = (8 * 60.0 - 2 * e_w) * M / (2 * 60.0 * 60.0 - e_w * (60.0 + 60.0));
    snprintf(text, sizeof text, "(m+n)) = %.2lf kN", F1_60 * 0.001);
    EXPECT_TRUE(cap6.Contains(text)) << text << cap6.Text();
    const double F2p_60 = (2 * M + 0.5 * sum_Ft * (20.0 * 20 + 2 * 40.0 * 40 + 2 * 20.0 * 40) / (20.0 + 40)) / (60.0 + 20 + 40);
    snprintf(text, sizeof text, "(m+n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr) = %.2lf kN\n", F2p_60 * 0.001);
    EXPECT_TRUE(cap6.Contains(text)) << text << cap6.Text();

    /* m 20, w2 20, e_min 60: n_2 = min(60, 1.25·20 + 20 = 45) = 45 */
    TStub z2 = Four_Bolt_Row(0, 170);
    z2.bolts.hv_set = 0;
    z2.m = z2.m_res = 20;
    z2.w2 = 20;
    z2.e = z2.e_min = 60;
    CaptureStream cap7;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&z2, cap7.Stream(), 2, 1), 0) << cap7.Text();
    const double F2p_45 = (2 * M + 0.5 * sum_Ft * (20.0 * 20 + 2 * 45.0 * 45 + 2 * 20.0 * 45) / (20.0 + 45)) / (20.0 + 20 + 45);
    snprintf(text, sizeof text, "(m+n\xCE\\" "1\xCEr+n\xCE\\" "2\xCEr) = %.2lf kN\n", F2p_45 * 0.001);
    EXPECT_TRUE(cap7.Contains(text)) << text << cap7.Text();

    /* model 0 with Σl_eff,1 100 and Σl_eff,2 150 on an S235 flange t_f 20, γM0 1.0: the
       mode without prying takes M_pl,1 = 0.25·100·20²·235 = 2.35 kNm (M_pl,2 = 3.525 kNm):
       F_T,2,np = (2·2.35e6 + 0.5·705024·60) / (30 + 60) = 25.85072e6 / 90 = 287.23 kN */
    TStub y = Four_Bolt_Row(0, 100);
    y.sum_leff_2 = 150;
    Material(&y.flange.material, S235);
    CaptureStream cap5;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&y, cap5.Stream(), 2, 1), 0) << cap5.Text();
    EXPECT_TRUE(cap5.Contains("M\xCE\\pl,1,Rd\xCEr") && cap5.Contains(" = 2.35 kNm")) << cap5.Text();
    snprintf(text, sizeof text, "F\xCE\\T,2,np,Rd\xCEr = (2\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr + 0.5\xCE/.\xCEr\xB2" "F\xCE\\t,Rd\xCEr\xCE/.\xCErn\xCE\\" "1\xCEr) / (m+n\xCE\\" "1\xCEr) = %.2lf kN\n",
             (2 * Moment(100, 20, 235, 1.0) + 0.5 * sum_Ft * 60) / 90 * 0.001);
    EXPECT_TRUE(cap5.Contains(text)) << text << cap5.Text();
    EXPECT_TRUE(cap5.Contains(" = 287.23 kN\n")) << cap5.Text();

    /* extension of four bolts, model 2: F_T,4 = 2·M_pl,1,Rd/m shown on the mode-3 line */
    TStub x = Row(170, 170, 25, 50);
    x.element_kind = TSTUB_EXTENSION;
    x.bolts_per_row = 4;
    x.four_bolt_method = 2;
    x.e = 40;
    x.w2 = 60;
    x.e1 = 50;
    x.m1 = 25;
    CaptureStream cap4;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&x, cap4.Stream(), 1, 1), 0) << cap4.Text();
    snprintf(text, sizeof text, ",  F\xCE\\T,4,Rd\xCEr = 2\xCE/.\xCErM\xCE\\pl,1,Rd\xCEr / m = %.2lf kN\n", 2 * M / 25 * 0.001);
    EXPECT_TRUE(cap4.Contains(text)) << cap4.Text();
}

TEST_F(TStubResistTest, FourBoltRowModel1WeightingFactors)
{
    /* m 30, m_s = m2 35, w2 60, w3 40, b_p 300, b_st 150, t_st 12 (S355), t_w 10 */
    const double m = 30, m_s = 35, w2 = 60, n = 1.25 * m, n_s = 1.25 * m_s;
    const double S = 2 / pow(m_s, 3) + 1 / pow(m + w2, 3) + 1 / pow(m, 3);
    const double psi_F = 2 / pow(m_s, 3) / S, psi_S = (1 / pow(m + w2, 3) + 1 / pow(m, 3)) / S;
    const double w1 = 300 - 2 * (w2 + 40), rho_Fi = (w1 + w2) / 150, rho_Fa = 1 - rho_Fi;
    const double M = Moment(170, 20, 355, 1.0), M_st = Moment(170, 12, 355, 1.0);

    struct Model1Case { int joint_type; double F1, F2; };
    const Model1Case CASES[] = {
        { 1, (2 * M + 2 * std::min(M, M_st)) * psi_F / m_s + 4 * M * psi_S / m,
          (2 * std::min(M, M_st) * rho_Fa * psi_F + 2 * n_s * FT_M20) / (m_s + n_s)
              + (2 * M * (rho_Fi * psi_F + psi_S) + 2 * n * FT_M20) / (m + n) },
        { 0, 4 * M * psi_F / m_s + 4 * M * psi_S / m,
          (2 * M * rho_Fa * psi_F + 2 * n_s * FT_M20) / (m_s + n_s) + (2 * M * (rho_Fi * psi_F + psi_S) + 2 * n * FT_M20) / (m + n) },
    };
    for (const Model1Case& c : CASES) {
        TStub t = Four_Bolt_Row(1, 170);
        t.joint_type = c.joint_type;
        CaptureStream cap;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
        EXPECT_NEAR(t.psi_F, psi_F, 1e-12);
        EXPECT_NEAR(t.b_p, 300, 1e-9);
        EXPECT_NEAR(t.b_st, 150, 1e-9);
        char text[200];
        snprintf(text, sizeof text, "F\xCE\\T,1,Rd\xCEr = F\xCE\\T,1,F,Rd\xCEr + F\xCE\\T,1,S,Rd\xCEr = %.2lf kN\n", c.F1 * 0.001);
        EXPECT_TRUE(cap.Contains(text)) << c.joint_type << text << cap.Text();
        snprintf(text, sizeof text, "F\xCE\\T,2,Rd\xCEr = F\xCE\\T,2,F,Rd\xCEr + F\xCE\\T,2,S,Rd\xCEr = %.2lf kN\n", c.F2 * 0.001);
        EXPECT_TRUE(cap.Contains(text)) << c.joint_type << cap.Text();
        /* mode 2 governs, so the length of mode 2 belongs to the result */
        EXPECT_NEAR(t.F_T_Rd, std::min(c.F2, 4 * FT_M20), 0.01);
        EXPECT_NEAR(t.l_eff, 170, 1e-9);
        /* the beam flange limit (A_F + A_S)·f_y,st/γM0 does not govern */
        snprintf(text, sizeof text, "max F\xCE\\T,Rd\xCEr = (A\xCE\\" "F\xCEr+A\xCE\\S\xCEr)\xCE/.\xCEr" "f\xCE\\y,st\xCEr / \xC0\xCE\\M0\xCEr = %.2lf kN",
                 (150 * 12 + 170 * psi_S * 10) * 355 * 0.001);
        EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
    }

    /* Σl_eff,1 100, Σl_eff,2 170 (IH4): mode 1 4·M_pl,1·(ψ_F/m_s + ψ_S/m) = 436.25 kN
       with M_pl,1 = 0.25·100·20²·355 lies below mode 2 (571.43 kN): l_eff = 100 */
    const double M_100 = Moment(100, 20, 355, 1.0);
    TStub short_1 = Four_Bolt_Row(1, 100);
    short_1.sum_leff_2 = 170;
    short_1.joint_type = 0;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&short_1, nullptr, 0, 1), 0);
    EXPECT_NEAR(short_1.F_T_Rd, 4 * M_100 * psi_F / m_s + 4 * M_100 * psi_S / m, 0.01);
    EXPECT_NEAR(short_1.l_eff, 100, 1e-9);

    /* bolts of F_t,Rd = 10 kN (γM2 = 0.9·1000·244.8/10000): mode 3, ΣF_t,Rd = 4·10 kN
       without the factor 0.9, lies below the flange's modes */
    pf.annex.gamma_M2 = 0.9 * 1000 * 244.8 / 10000;
    TStub weak = Four_Bolt_Row(1, 170);
    weak.joint_type = 1;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&weak, nullptr, 0, 1), 0);
    EXPECT_NEAR(weak.F_T_Rd, 4 * 10000.0, 0.01);
    pf.annex.gamma_M2 = 1.25;

    /* Σl_eff,2 150 below Σl_eff,1 170 (IH4): mode 2 with M_pl,2 = 0.25·150·20²·355 governs
       (F_T,2 = 571.75 kN at 170 already lies below F_T,1 = 741.62 kN), so the row's l_eff is
       Σl_eff,2 = 150 mm, also in the web area A_S = l_eff·ψ_S·t_w */
    const double M2 = Moment(150, 20, 355, 1.0);
    const double F1 = 4 * M * psi_F / m_s + 4 * M * psi_S / m;
    const double F2 = (2 * M2 * rho_Fa * psi_F + 2 * n_s * FT_M20) / (m_s + n_s)
                      + (2 * M2 * (rho_Fi * psi_F + psi_S) + 2 * n * FT_M20) / (m + n);
    ASSERT_LT(F2, F1);
    TStub t = Four_Bolt_Row(1, 170);
    t.sum_leff_2 = 150;
    t.joint_type = 0;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
    EXPECT_NEAR(t.F_T_Rd, F2, 0.01);
    EXPECT_NEAR(t.l_eff, 150, 1e-9);
    char text[200];
    snprintf(text, sizeof text, ",  l\xCE\\" "eff\xCEr%s\xBD\xCE\\S\xCEr = 150.0%s%.3lf = %.1lf mm\n", MULTIPLY_SIGN, MULTIPLY_SIGN,
             psi_S, 150 * psi_S);
    EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
    EXPECT_EQ(Message_Count(), 0);
}

TEST_F(TStubResistTest, FourBoltBasisNote)
{
    CaptureStream cap;
    Print_Four_Bolt_Row_Basis(1, 1, cap.Stream(), 2);
    EXPECT_TRUE(cap.Contains("IH2-Anschluss: \xCEtStirnblechverbindung ohne Überstand mit vier Schrauben in einer "
                             "Schraubenreihe mit Zugbelastung\n\xCEtVerbindungen mit 4 Schrauben je Schraubenreihe werden im "
                             "EC 3-1-8 \xCE_nicht\xCEr behandelt.\nDie Bemessung erfolgt nach ")) << cap.Text();
    CaptureStream cap2;
    Print_Four_Bolt_Row_Basis(2, -1, cap2.Stream(), 1);
    EXPECT_FALSE(cap2.Contains("Anschluss"));
    EXPECT_TRUE(cap2.Contains("Verbindungen mit 4 Schrauben"));
}

/* Mode 2 of a four-bolt row, model 1 with a joint type (IH2): in the flange
   direction M_2 = min(M_pl,2,Rd, M_pl,st,2,Rd) with Σl_eff,2, not Σl_eff,1.
   t_f 20, t_st 10, both S235, γM0 1.0, Σl_eff,1 100, Σl_eff,2 150:
   M_pl,2 = 0.25·150·20²·235 = 3.525 kNm, M_pl,st,2 = 0.25·150·10²·235 =
   0.881 kNm governs (M_pl,st,1 = 0.25·100·10²·235 = 0.5875 kNm would not).
   m 30, m_s 35, w2 60, w3 40, b_p 300, b_st 200. */
TEST_F(TStubResistTest, FourBoltModel1ModeTwoTakesTheStiffenerMomentOfModeTwo)
{
    const double m = 30, m_s = 35, w2 = 60, n = 1.25 * m, n_s = 1.25 * m_s;
    const double S = 2 / pow(m_s, 3) + 1 / pow(m + w2, 3) + 1 / pow(m, 3);
    const double psi_F = 2 / pow(m_s, 3) / S, psi_S = (1 / pow(m + w2, 3) + 1 / pow(m, 3)) / S;
    const double w1 = 300 - 2 * (w2 + 40), rho_Fi = (w1 + w2) / 200, rho_Fa = 1 - rho_Fi;
    const double M_pl_2 = Moment(150, 20, 235, 1.0), M_st_2 = Moment(150, 10, 235, 1.0);
    ASSERT_NEAR(M_pl_2, 3.525e6, 1e-6);
    ASSERT_NEAR(M_st_2, 0.88125e6, 1e-6);
    const double F2 = (2 * M_st_2 * rho_Fa * psi_F + 2 * n_s * FT_M20) / (m_s + n_s)
                      + (2 * M_pl_2 * (rho_Fi * psi_F + psi_S) + 2 * n * FT_M20) / (m + n);
    TStub t = Four_Bolt_Row(1, 100);
    t.sum_leff_2 = 150;
    Material(&t.flange.material, S235);
    Material(&t.second_plate.material, S235);
    t.second_plate.t = 10;
    t.second_plate.l = 200;
    t.joint_type = 1;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
    char text[200];
    snprintf(text, sizeof text, "F\xCE\\T,2,Rd\xCEr = F\xCE\\T,2,F,Rd\xCEr + F\xCE\\T,2,S,Rd\xCEr = %.2lf kN\n", F2 * 0.001);
    EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
}

/* Four-bolt model 1 with a joint type (IH2): the stiffener's moments take
   the stiffener plate's own thickness and steel, and each mode the smaller
   of the flange's and the stiffener's moment. Flange t_f 20 in S275 (f_y 275,
   f_u 430), stiffener 200 mm long, γM0 1.05, γM2 1.3, γM7 1.15, Σl_eff,1
   160, Σl_eff,2 190; the rest as the row above. Ratios M_pl,st/M_pl:
   - t_st 14 in S460 (f_y 460): 14²·460/(20²·275) = 0.82, the stiffener
     decides (with the flange's steel 0.49, with the flange's t 1.67);
   - t_st 18 in S355: 18²·355/(20²·275) = 1.05, the flange decides (with
     the flange's steel 0.81);
   - t_st 14 in S460 with f_u/γM2 (ultimate, k2 = 1): 14²·540/(20²·430) =
     0.62, the stiffener decides.
   The beam flange's limit (b_st·t_st + l_eff·ψ_S·t_w)·f_y,st/γM0 takes the
   stiffener's f_y too. */
TEST_F(TStubResistTest, FourBoltModel1StiffenerMomentsOfTheirOwnPlate)
{
    const double G_M0 = 1.05, G_M2 = 1.3, G_M7 = 1.15;
    const double m = 30, m_s = 35, w2 = 60, n = 1.25 * m, n_s = 1.25 * m_s, l1 = 160, l2 = 190;
    const double S = 2 / pow(m_s, 3) + 1 / pow(m + w2, 3) + 1 / pow(m, 3);
    const double psi_F = 2 / pow(m_s, 3) / S, psi_S = (1 / pow(m + w2, 3) + 1 / pow(m, 3)) / S;
    const double w1 = 300 - 2 * (w2 + 40), rho_Fi = (w1 + w2) / 200, rho_Fa = 1 - rho_Fi;
    struct Case {
        const char* name;
        int ultimate;
        double t_st;
        int grade;
        double f_flange, f_st, f_y_st, gamma, k2;
        int stiffener_decides;
    };
    const Case CASES[] = {
        { "thinner stiffener of a stronger steel", 0, 14, S460N, 275, 460, 460, G_M0, 0.9, 1 },
        { "thicker stiffener", 0, 18, S355, 275, 355, 355, G_M0, 0.9, 0 },
        { "f_u / gamma_M2", 1, 14, S460N, 430, 540, 460, G_M2, 1.0, 1 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        pf.annex.gamma_M0 = G_M0;
        pf.annex.gamma_M2 = G_M2;
        pf.annex.gamma_M7 = G_M7;
        const double M1 = Moment(l1, 20, c.f_flange, c.gamma), M2 = Moment(l2, 20, c.f_flange, c.gamma);
        const double M_st_1 = Moment(l1, c.t_st, c.f_st, c.gamma), M_st_2 = Moment(l2, c.t_st, c.f_st, c.gamma);
        ASSERT_EQ(M_st_1 < M1, c.stiffener_decides);
        ASSERT_EQ(M_st_2 < M2, c.stiffener_decides);
        const double F_t = c.k2 * 1000 * 244.8 / G_M2;
        const double F1 = (2 * M1 + 2 * std::min(M1, M_st_1)) * psi_F / m_s + 4 * M1 * psi_S / m;
        const double F2 = (2 * std::min(M2, M_st_2) * rho_Fa * psi_F + 2 * n_s * F_t) / (m_s + n_s)
                          + (2 * M2 * (rho_Fi * psi_F + psi_S) + 2 * n * F_t) / (m + n);
        const double F_T = std::min(std::min(F1, F2), 4 * F_t);
        const double l_eff = F2 < F1 ? l2 : l1;
        const double limit = (200 * c.t_st + l_eff * psi_S * 10) * c.f_y_st / G_M0;

        TStub t = Four_Bolt_Row(1, l1);
        t.sum_leff_2 = l2;
        t.joint_type = 1;
        t.ultimate = c.ultimate;
        Material(&t.flange.material, S275);
        Material(&t.second_plate.material, c.grade);
        t.second_plate.t = c.t_st;
        t.second_plate.l = 200;
        CaptureStream cap;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
        char text[200];
        snprintf(text, sizeof text, "F\xCE\\T,1,Rd\xCEr = F\xCE\\T,1,F,Rd\xCEr + F\xCE\\T,1,S,Rd\xCEr = %.2lf kN\n", F1 * 0.001);
        EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
        snprintf(text, sizeof text, "F\xCE\\T,2,Rd\xCEr = F\xCE\\T,2,F,Rd\xCEr + F\xCE\\T,2,S,Rd\xCEr = %.2lf kN\n", F2 * 0.001);
        EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
        EXPECT_NEAR(t.F_T_Rd, std::min(F_T, limit), 0.01);
        EXPECT_NEAR(t.l_eff, l_eff, 1e-9);
    }
}

/* Four-bolt model 1 with the alternative method (IH4): mode 1 with the
   eccentricity e' = d_0/4 + (d_s + d_e)/8 of M20 (d_0 22, s 32, e 35.03):
   F_T,1,F = M·ψ_F·(4 - e'/n_s) / (m_s - (m_s + n_s)·e'/(2n_s)),
   F_T,1,S = M·ψ_S·(4 - e'/n) / (m - (m + n)·e'/(2n)). */
TEST_F(TStubResistTest, FourBoltModel1AlternativeMethodModeOne)
{
    const double m = 30, m_s = 35, w2 = 60, n = 1.25 * m, n_s = 1.25 * m_s;
    const double S = 2 / pow(m_s, 3) + 1 / pow(m + w2, 3) + 1 / pow(m, 3);
    const double psi_F = 2 / pow(m_s, 3) / S, psi_S = (1 / pow(m + w2, 3) + 1 / pow(m, 3)) / S;
    const double M = Moment(170, 20, 355, 1.0);
    const double e_x = 22.0 / 4 + (32 + 35.03) / 8;
    const double F1 = M * psi_F * (4 - e_x / n_s) / (m_s - (m_s + n_s) * e_x / (2 * n_s))
                      + M * psi_S * (4 - e_x / n) / (m - (m + n) * e_x / (2 * n));
    TStub t = Four_Bolt_Row(1, 170);
    t.joint_type = 0;
    t.alternative_method = 1;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
    char text[200];
    snprintf(text, sizeof text, "F\xCE\\T,1,Rd\xCEr = F\xCE\\T,1,F,Rd\xCEr + F\xCE\\T,1,S,Rd\xCEr = %.2lf kN\n", F1 * 0.001);
    EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
}

/* Four-bolt model 1 of an end plate: the beam's tension flange and web
   bound the row, max F_T,Rd = (A_F + A_S)·f_y,st/γM0 with A_F = b_st·t_st
   and A_S = l_eff·ψ_S·t_w. A flange 150 × 1 (S355) with l_eff 170, t_w 10:
   (150 + 170·ψ_S·10)·355 = 325.9 kN lies below the row's 571.75 kN and
   governs. */
TEST_F(TStubResistTest, FourBoltModel1BeamFlangeLimitGoverns)
{
    const double m = 30, m_s = 35, w2 = 60;
    const double S = 2 / pow(m_s, 3) + 1 / pow(m + w2, 3) + 1 / pow(m, 3);
    const double psi_S = (1 / pow(m + w2, 3) + 1 / pow(m, 3)) / S;
    const double limit = (150 * 1.0 + 170 * psi_S * 10) * 355;
    ASSERT_LT(limit, 571.75e3);
    TStub t = Four_Bolt_Row(1, 170);
    t.joint_type = 0;
    t.second_plate.t = 1.0;
    CaptureStream cap;
    ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
    EXPECT_NEAR(t.F_T_Rd, limit, 0.01);
}

/* The same cap for an L-stub (lengths given): F_T,Rd is halved and so is the
   beam flange's area, A_F = b_st·t_st/2. Beam flange 150 × 1 in S235 on the
   S355 plate, t_w 5, γM0 1.05: max F_T,Rd = (150·1/2 + 170·ψ_S·5)·235/1.05
   = 102.7 kN governs the halved row (T-stub: (150·1 + 170·ψ_S·5)·235/1.05). */
TEST_F(TStubResistTest, FourBoltModel1BeamFlangeLimitOfAnLStubTakesHalfTheFlange)
{
    const double m = 30, m_s = 35, w2 = 60;
    const double S = 2 / pow(m_s, 3) + 1 / pow(m + w2, 3) + 1 / pow(m, 3);
    const double psi_S = (1 / pow(m + w2, 3) + 1 / pow(m, 3)) / S;
    const double G_M0 = 1.05;
    struct Case { int l_stub; double A_F; };
    const Case CASES[] = { { 1, 150 * 1.0 / 2 }, { 0, 150 * 1.0 } };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.l_stub);
        pf.annex.gamma_M0 = G_M0;
        TStub t = Four_Bolt_Row(1, 170);
        t.joint_type = 0;
        t.lengths_given = 1;
        t.l_stub = c.l_stub;
        t.second_plate.t = 1.0;
        Material(&t.second_plate.material, S235);
        t.t_w = 5;
        const double limit = (c.A_F + 170 * psi_S * 5) * 235 / G_M0;
        CaptureStream cap;
        ASSERT_EQ(Compute_TStub_Tension_Resistance(&t, cap.Stream(), 2, 1), 0) << cap.Text();
        EXPECT_NEAR(t.F_T_Rd, limit, 0.01) << cap.Text();
        char text[200];
        snprintf(text, sizeof text, "mit  A\xCE\\" "F\xCEr = b\xCE\\st\xCEr%st\xCE\\st\xCEr%s = %.1lf mm\xFD", MULTIPLY_SIGN,
                 c.l_stub ? "/2" : "", c.A_F);
        EXPECT_TRUE(cap.Contains(text)) << text << cap.Text();
        EXPECT_EQ(cap.Contains("L-Stummelflansch: F\xCE\\T,1-3,Rd\xCEr werden halbiert\n"), c.l_stub == 1);
    }
}

/* A T-stub is computed many times for one input (rows, groups, the bounds
   an owner's check searches): a refused input raises no box there, also
   outside batch mode, and the computation notes nothing. The owner's check
   asks Note_TStub_Refusal for its stored input, which notes each refused
   input under the owner's field with the list line's text: the flange of
   an extension under its length only when no edge distance the geometry
   lets pass (e <= d_p/2, w2 <= d_p/2) would fit the bolts, else the
   distance is why. M20 with washers: d_p = 37 mm. */
TEST_F(TStubResistTest, RefusalsRaiseNoBoxAndAreNotedUnderTheOwnersField)
{
    const long LENGTH = 100, E1 = 200, M1 = 300;       /* the owner's fields */
    const TStubFields FIELDS = {LENGTH, E1, M1};
    struct Case {
        const char* what;
        int bolts;
        double e, w2, l_f, e1, m1;
        long field;                 /* NO_FIELD: refused, noted nowhere */
        const char* note;
    };
    const Case CASES[] = {
        {"flange shorter than one washer", 2, 0.0, 0.0, 1.0, 40.0, 40.0, LENGTH,
         "Abstand 2\xF9" "e+dp = 37.0 mm \xF2 Flanschl\x84nge lf = 1.0 mm"},
        /* 2 e + d_p = 177 > 60 and 2 d_p/2 + d_p = 74 > 60 */
        {"no edge distance fits", 2, 70.0, 0.0, 60.0, 40.0, 40.0, LENGTH,
         "Abstand 2\xF9" "e+dp = 177.0 mm \xF2 Flanschl\x84nge lf = 60.0 mm"},
        /* 177 > 100, but 74 <= 100: e2 is the owner's to name */
        {"the edge distance is why", 2, 70.0, 0.0, 100.0, 40.0, 40.0, NO_FIELD, nullptr},
        /* 2 (e + w2) + d_p = 2 (10 + 30) + 37 = 117 > 100; least 2 (10 + 18.5) + 37 = 94 */
        {"four bolts, the spacing is why", 4, 10.0, 30.0, 100.0, 40.0, 40.0, NO_FIELD, nullptr},
        /* least 2 (10 + 18.5) + 37 = 94 > 90 */
        {"four bolts, no spacing fits", 4, 10.0, 30.0, 90.0, 40.0, 40.0, LENGTH,
         "Abstand 2\xF9" "(e+w)+dp = 117.0 mm \xF2 Flanschl\x84nge lf = 90.0 mm"},
        {"e1 below d_p/2", 2, 0.0, 0.0, 200.0, 3.0, 40.0, E1,
         "Abstand der Schraubenachse zum freien Rand e1 = 3.0 mm < dp/2 = 18.5 mm"},
        {"m1 below d_p/2", 2, 0.0, 0.0, 200.0, 40.0, 10.0, M1,
         "Abstand der Schraubenachse zum Flanschanschnitt m1 = 10.0 mm < dp/2 = 18.5 mm"},
    };
    const int saved_refresh = REFRESH_MODE;
    REFRESH_MODE = 0;                       /* on the page */
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        TStub t = Row(170, 170, 30, 40);
        t.element_kind = TSTUB_EXTENSION;
        t.bolts_per_row = c.bolts;
        t.four_bolt_method = c.bolts == 4 ? 0 : 2;
        t.second_plate.l = 100;
        t.a_st = 5;
        t.e = c.e;
        t.w2 = c.w2;
        t.flange.l = c.l_f;
        t.e1 = c.e1;
        t.m1 = c.m1;
        ASSERT_NEAR(t.bolts.washer_d, 37.0, 1e-9);

        Reset_Messages();
        Clear_Input_Errors();
        EXPECT_EQ(Compute_TStub_Tension_Resistance(&t, nullptr, 0, 1), 1);
        EXPECT_EQ(Message_Count(), 0);
        EXPECT_EQ(Input_Error_Count(), 0);

        EXPECT_EQ(Note_TStub_Refusal(&t, &FIELDS), 1);
        EXPECT_EQ(Message_Count(), 0);
        if (c.field == NO_FIELD) {
            EXPECT_EQ(Input_Error_Count(), 0);
            continue;
        }
        EXPECT_EQ(Input_Error_Count(), 1);
        const char* note = Input_Error_Text(c.field);
        ASSERT_NE(note, nullptr);
        EXPECT_STREQ(note, c.note);
    }
    /* a sound T-stub is refused by nobody */
    TStub sound = Row(170, 170, 30, 40);
    Clear_Input_Errors();
    EXPECT_EQ(Note_TStub_Refusal(&sound, &FIELDS), 0);
    EXPECT_EQ(Input_Error_Count(), 0);
    REFRESH_MODE = saved_refresh;
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_tstub_resist_test

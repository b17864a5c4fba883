#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/loadcheck.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

namespace stahl_ec3_loadcheck_test {
namespace {

namespace {

struct Job {
    JobRecord* job;
    Job(int component, int n_loads) : job((JobRecord*)calloc(1, sizeof(JobRecord)))
    {
        Init_Job(job, component);
        job->proof = 1;
        job->n_loads = n_loads;
        job->loads = (LoadRecord*)calloc((size_t)n_loads, sizeof(LoadRecord));
    }
    ~Job()
    {
        free(job->loads);
        free(job->print.remarks);
        free(job);
    }
    void Load(int i, double v1, double v2 = 0, double v3 = 0)
    {
        job->loads[i].values[0] = v1;
        job->loads[i].values[1] = v2;
        job->loads[i].values[2] = v3;
    }
};

/* The running text the check writes, block records included. */
std::string Check_Text(JobRecord* job, int component, int detail)
{
    Init_Host_Stdio();
    Reset_Text_Writer();
    FILE* s = tmpfile();
    Verify_Load_Combinations(job, component, s, detail);
    End_Print_List_Text(s);
    std::string text;
    rewind(s);
    int c;
    while ((c = fgetc(s)) != EOF)
        text += (char)c;
    fclose(s);
    return text;
}

/* A weld of the directional method, l_w 100 mm and a 5 mm (A = 500 mm²),
   with the design strengths of its two checks in N/mm². */
void Directional_Weld(Job& j, double f_w_1_Rd, double f_w_2_Rd)
{
    WeldComponentRecord& w = j.job->weld;
    w.method = 1;
    w.weld.l_w = 100.0;
    w.weld.a = 5.0;
    w.f_w_1_Rd = f_w_1_Rd;
    w.f_w_2_Rd = f_w_2_Rd;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string PROOF_OK = std::string("\xCE" "B") + "\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}";
const std::string NOT_ENSURED = std::string("\xCE" "B")
                                + "\xCE{C 1 230 0 0}Tragf\x84higkeit nicht gew\x84hrleistet !!\xCE{C 768}";

} // namespace

TEST(LoadCheck, OneCombinationAgainstTheResistance)
{
    Job j(2, 1);
    j.job->column_web_compression.F_c_wc_Rd = 200000.0;
    j.Load(0, 100000.0);
    std::string text = Check_Text(j.job, 2, 1);
    /* U = 100 kN / 200 kN */
    EXPECT_TRUE(Has(text, std::string("Lk 1\xCEr:\xCEtF\xCE\\Ed\xCEr = 100.0 kN  <  F\xCE\\Rd\xCEr = 200.0 kN  \x88"
                                      "  U = 0.500  <  1  ") + Ok_Markup() + "\n")) << text;
    EXPECT_FALSE(Has(text, "maximale Ausnutzung")) << text;
    EXPECT_TRUE(Has(text, PROOF_OK + "\n")) << text;
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 100000.0 / 200000.0);
}

TEST(LoadCheck, DetailOtherThanOneEmphasisesTheHead)
{
    Job j(2, 1);
    j.job->column_web_compression.F_c_wc_Rd = 200000.0;
    j.Load(0, 100000.0);
    EXPECT_TRUE(Has(Check_Text(j.job, 2, 2), "\xCEHLk 1\xCEr:"));
    EXPECT_FALSE(Has(Check_Text(j.job, 2, 1), "\xCEHLk 1"));
}

TEST(LoadCheck, ToleranceAndTheOnePointZeroZeroOneRule)
{
    struct TolCase { double value, tolerance, U; const char* ending; };
    const std::string tol_end = "Nachweis erbracht\xCE{C 768}\xCEr  (5% Toleranz)\n";
    const TolCase cases[] = {
        { 206000.0, 5.0, 206000.0 / 200000.0, tol_end.c_str() },          /* 1.03 */
        { 212000.0, 5.0, 212000.0 / 200000.0, NOT_ENSURED.c_str() },      /* 1.06 */
        { 200100.0, 0.0, 1.0, PROOF_OK.c_str() },                         /* 1.0005 counts as 1 */
    };
    for (const TolCase& c : cases) {
        Job j(2, 1);
        j.job->column_web_compression.F_c_wc_Rd = 200000.0;
        j.job->print.tolerance = c.tolerance;
        j.Load(0, c.value);
        std::string text = Check_Text(j.job, 2, 1);
        EXPECT_TRUE(Has(text, c.ending)) << text;
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, c.U);
    }
    Job j(2, 1);
    j.job->column_web_compression.F_c_wc_Rd = 200000.0;
    j.Load(0, 200100.0);
    std::string text = Check_Text(j.job, 2, 1);
    EXPECT_TRUE(Has(text, std::string("U = 1.000  \xF3  1  ") + Ok_Markup())) << text;
}

TEST(LoadCheck, NegativeValueAndMissingResistanceFail)
{
    Job j(2, 2);
    j.job->column_web_compression.F_c_wc_Rd = 200000.0;
    j.Load(0, -50000.0);
    j.Load(1, 50000.0);
    std::string text = Check_Text(j.job, 2, 1);
    EXPECT_TRUE(Has(text, std::string("\xCEtF\xCE\\Ed\xCEr = -50.0 kN < 0  ") + Not_Ok_Markup())) << text;
    EXPECT_EQ(j.job->loads[0].U, -1.0);
    EXPECT_DOUBLE_EQ(j.job->loads[1].U, 0.25);
    EXPECT_TRUE(Has(text, NOT_ENSURED + "\n")) << text;

    Job k(10, 1);
    k.Load(0, 1000.0);
    text = Check_Text(k.job, 10, 1);
    EXPECT_TRUE(Has(text, std::string("\xCEtF\xCE\\Rd\xCEr \xF3 0  ") + Not_Ok_Markup())) << text;
    EXPECT_EQ(k.job->loads[0].U, -1.0);
}

TEST(LoadCheck, SeveralCombinationsGiveTheGoverningOne)
{
    Job j(1, 3);
    j.job->column_web_panel.V_wp_Rd = 400000.0;
    j.Load(0, 100000.0);
    j.Load(1, 0.0005, -0.0005, 0.0);          /* within the zero band: skipped */
    j.Load(2, 300000.0);
    std::string text = Check_Text(j.job, 1, 1);
    EXPECT_TRUE(Has(text, "\xCEtV\xCE\\Ed\xCEr = 300.0 kN")) << text;
    EXPECT_FALSE(Has(text, "Lk 2")) << text;
    EXPECT_TRUE(Has(text, " Gesamt:\n")) << text;
    EXPECT_TRUE(Has(text, std::string("\xCEHLk 3:\xCEr\xCEt\xCEHmaximale Ausnutzung U\xCE\\max\xCEr\xCEH = 0.750  <  1  ")
                          + Ok_Markup())) << text;
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 0.25);
    EXPECT_EQ(j.job->loads[1].U, 0.0);
    EXPECT_DOUBLE_EQ(j.job->loads[2].U, 0.75);
}

TEST(LoadCheck, SilentRunOnlyFillsUtilisations)
{
    Job j(2, 2);
    j.job->column_web_compression.F_c_wc_Rd = 200000.0;
    j.Load(0, 50000.0);
    j.Load(1, 0, 150000.0);
    Verify_Load_Combinations(j.job, 2, nullptr, 1);
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 0.25);
    EXPECT_DOUBLE_EQ(j.job->loads[1].U, 0.75);

    j.job->proof = 0;
    j.job->loads[0].U = 0.0;
    Verify_Load_Combinations(j.job, 2, nullptr, 1);
    EXPECT_EQ(j.job->loads[0].U, 0.0);
}

TEST(LoadCheck, BoltsInShear)
{
    /* zero shear: the purple line, and the tension is still compared:
       U = 50 kN / 100 kN */
    Job j(11, 1);
    j.job->bolts_shear.F_v_Rd = 100000.0;
    j.job->bolts_shear.F_t_Rd = 100000.0;
    j.job->bolts_shear.shear_with_tension = 1;
    j.Load(0, 0.0, 50000.0);
    std::string text = Check_Text(j.job, 11, 1);
    EXPECT_TRUE(Has(text, std::string("\xCEtF\xCE\\v,Ed\xCEr = 0  ") + Warning_Mark_Markup())) << text;
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 0.5);

    /* the bolts take no third value: it is named, not compared with a
       resistance of 0; U = 10 kN / 100 kN from the shear alone */
    Job k(11, 1);
    k.job->bolts_shear.F_v_Rd = 100000.0;
    k.Load(0, 10000.0, 0.0, 50000.0);
    text = Check_Text(k.job, 11, 1);
    EXPECT_DOUBLE_EQ(k.job->loads[0].U, 10000.0 / 100000.0);
    EXPECT_TRUE(Has(text, "\xCEtF\xCE\\3,Ed\xCEr = 50.0 kN wird nicht nachgewiesen (dritte Spalte; "
                          "Schrauben auf Abscheren nehmen "
                          "nur F\xCE\\v,Ed\xCEr und F\xCE\\t,Ed\xCEr der ersten beiden Spalten auf)\n"))
        << text;
    EXPECT_FALSE(Has(text, "Rd\xCEr \xF3 0")) << text;

    /* interaction: 50/100 + 70/(1.4*100) = 1.0 */
    Job m(11, 1);
    m.job->bolts_shear.F_v_Rd = 100000.0;
    m.job->bolts_shear.F_t_Rd = 100000.0;
    m.job->bolts_shear.shear_with_tension = 1;
    m.Load(0, 50000.0, 70000.0);
    text = Check_Text(m.job, 11, 1);
    EXPECT_TRUE(Has(text, "\xCEtF\xCE\\v,Ed\xCEr/F\xCE\\v,Rd\xCEr + F\xCE\\t,Ed\xCEr/(1.4\xCE/.\xCErF\xCE\\t,Rd\xCEr) = 1.000")) << text;
    EXPECT_DOUBLE_EQ(m.job->loads[0].U, 50000.0 / 100000.0 + (70000.0 / 100000.0) / 1.4);

    /* tension without its switch and without a resistance: not compared */
    Job n(11, 1);
    n.job->bolts_shear.F_v_Rd = 100000.0;
    n.Load(0, 20000.0, 70000.0);
    Check_Text(n.job, 11, 1);
    EXPECT_DOUBLE_EQ(n.job->loads[0].U, 0.2);
}

TEST(LoadCheck, WeldDirectionalMethod)
{
    /* l_w = 100 mm, a = 5 mm: A = 500 mm^2; 50 kN give 100 N/mm^2 in both checks */
    for (double E1 : { 50000.0, -50000.0 }) {
        Job j(19, 1);
        Directional_Weld(j, 200.0, 200.0);
        j.Load(0, E1);
        std::string text = Check_Text(j.job, 19, 1);
        EXPECT_TRUE(Has(text, "\xCEtf\xCE\\1,w,Ed\xCEr = 100.0 N/mm\xFD  <  f\xCE\\1w,d\xCEr = 200.0 N/mm\xFD")) << text;
        EXPECT_TRUE(Has(text, "\xCEtf\xCE\\2,w,Ed\xCEr = 100.0 N/mm\xFD  <  f\xCE\\2w,d\xCEr = 200.0 N/mm\xFD")) << text;
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, (50000.0 / 500.0) / 200.0) << E1;
    }
    /* S = (E1^2 + 3 (E2^2 + E3^2))^1/2 with E2 = 20 kN; the larger of the two
       checks decides */
    Job j(19, 1);
    Directional_Weld(j, 360.0, 259.2);
    j.Load(0, 50000.0, 20000.0);
    Check_Text(j.job, 19, 2);
    double S = sqrt(50000.0 * 50000.0 + 3.0 * 20000.0 * 20000.0);
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, std::max((S / 500.0) / 360.0, (50000.0 / 500.0) / 259.2));
}

/* A weld without throat bears no stress: both checks are not determinable
   (U -1, the proof fails), never a stress of 0 that passes; a throat of
   1 mm carries 50 kN on A = 100 mm², 500 N/mm² against 360 / 259.2. */
TEST(LoadCheck, WeldDirectionalMethodWithoutThroatIsNotDeterminable)
{
    struct Case { double a, U; };
    static const Case CASES[] = { { 0.0, -1.0 }, { 1.0, 500.0 / 259.2 } };
    for (const Case& c : CASES) {
        Job j(19, 1);
        Directional_Weld(j, 360.0, 259.2);
        j.job->weld.weld.a = c.a;
        j.Load(0, 50000.0);
        std::string text = Check_Text(j.job, 19, 1);
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, c.U) << c.a;
        EXPECT_EQ(Has(text, "\xCEtf\xCE\\1,w,Ed\xCEr: Nahtdicke a = 0.0 mm  \x88  nicht ermittelbar"), c.U < 0) << text;
        EXPECT_EQ(Has(text, NOT_ENSURED), true) << text;
        EXPECT_FALSE(Has(text, "U = 0.000")) << text;
    }
}

TEST(LoadCheck, WeldDirectionalMethodWeighsBothShearForcesThreeTimes)
{
    /* l_w 100, a 5: A = 500 mm²; F_1 = 50 kN; a shear force of 40 kN across
       or along the weld gives f_1,w,Ed = (50² + 3·40²)^1/2 kN / A = 170.9 N/mm²,
       which governs over f_2,w,Ed = 100 N/mm² / 259.2 */
    struct Case { double E2, E3; };
    static const Case CASES[] = { { 40000.0, 0.0 }, { 0.0, 40000.0 } };
    for (const Case& c : CASES) {
        Job j(19, 1);
        Directional_Weld(j, 360.0, 259.2);
        j.Load(0, 50000.0, c.E2, c.E3);
        std::string text = Check_Text(j.job, 19, 1);
        const double S = sqrt(50000.0 * 50000.0 + 3.0 * 40000.0 * 40000.0);
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, (S / 500.0) / 360.0) << c.E2 << " " << c.E3;
        EXPECT_TRUE(Has(text, "\xCEtf\xCE\\1,w,Ed\xCEr = 170.9 N/mm\xFD  <  f\xCE\\1w,d\xCEr = 360.0 N/mm\xFD")) << text;
    }
}

/* A slot weld carries on the two sides of its slot, as by the simplified
   method: a 60 x 120 mm slot gives l_eff = 2 (120 - 60) = 120 mm, with
   a 4 mm throat A = 480 mm²; 50 kN give 104.2 N/mm², check 2 governs
   (259.2 against 360 in check 1), whatever length l_w the record holds.
   Without one the 50 kN/cm act on a strip of 10 mm: 1250 N/mm². */
TEST(LoadCheck, WeldDirectionalMethodTakesASlotWeldsLengthFromTheSlot)
{
    struct Case { double l_w, A; const char* area; };
    static const Case CASES[] = {
        { 130.0, 480.0, "/(l\xCE\\eff\xCEr\xCE/.\xCEra) = 104.2 N/mm\xFD" },
        { 500.0, 480.0, "/(l\xCE\\eff\xCEr\xCE/.\xCEra) = 104.2 N/mm\xFD" },
        { 0.0, 40.0, "/a = 1250.0 N/mm\xFD" },
    };
    for (const Case& c : CASES) {
        Job j(19, 1);
        Directional_Weld(j, 360.0, 259.2);
        WeldRecord& w = j.job->weld.weld;
        w.weld_type = WELD_SLOT;
        w.a = 4.0;
        w.slot_d = 60.0;
        w.slot_l = 120.0;
        w.l_w = c.l_w;
        j.Load(0, 50000.0);
        std::string text = Check_Text(j.job, 19, 2);
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, 50000.0 / c.A / 259.2) << c.l_w;
        EXPECT_TRUE(Has(text, c.area)) << c.l_w << "\n" << text;
    }
}

TEST(LoadCheck, EveryColumnOfARowIsCheckedAgainstTheResistance)
{
    /* a design value in the third column alone: U = 150 kN / 300 kN */
    static const int COMPONENTS[] = { 1, 2, 3, 7, 8, 10, 12, 15, 20 };
    for (int component : COMPONENTS) {
        Job j(component, 1);
        JobRecord* job = j.job;
        const double R = 300000.0;
        switch (component) {
        case 1:  job->column_web_panel.V_wp_Rd = R; break;
        case 2:  job->column_web_compression.F_c_wc_Rd = R; break;
        case 3:  job->column_web_tension.F_t_wc_Rd = R; break;
        case 7:  job->beam_flange_compression.F_c_fb_Rd = R; break;
        case 8:  job->beam_web_tension.F_t_wb_Rd = R; break;
        case 10: job->bolts_tension.F_tp_Rd = R; break;
        case 12: job->plate_bearing.F_b_Rd = R; break;
        case 15: job->thermal_end_plate.F_c_e_Rd = R; break;
        case 20: job->haunched_beam.F_c_v_Rd = R; break;
        }
        j.Load(0, 0.0, 0.0, 150000.0);
        std::string text = Check_Text(job, component, 1);
        EXPECT_DOUBLE_EQ(job->loads[0].U, 0.5) << component;
        EXPECT_TRUE(Has(text, "Ed\xCEr = 150.0 kN  <  ")) << component << "\n" << text;
    }
}

/* A row whose one value is zero still checks its other values: the
   components whose check reads a row as a whole, each with a zero in one
   column and a value beyond its resistance in another. */
TEST(LoadCheck, AZeroInOneColumnLeavesTheOthersChecked)
{
    struct Case {
        const char* what;
        int component;
        double v1, v2, v3;
        double U;
    };
    const Case CASES[] = {
        /* K21 with shear and tension: F_t,Ed = 1000 kN against F_t,Rd = 705.0 kN */
        { "bolts in shear, no shear", 11, 0.0, 1000000.0, 0.0, 1000.0 / 705.0 },
        /* the plate: no tension, compression 300 kN against N_c,Rd = 200 kN */
        { "plate, no tension", 9, 0.0, 300000.0, 0.0, 300.0 / 200.0 },
        /* directional weld method, no F_1: S = sqrt(3) 100 kN on 500 mm^2 against 200 N/mm^2 */
        { "weld, no normal force", 19, 0.0, 100000.0, 0.0, std::sqrt(3.0) * 100000.0 / 500.0 / 200.0 },
        /* a bolt row of the end plate, no first value: 2 x 150 kN against 200 kN */
        { "end plate, first value zero", 5, 0.0, 150000.0, 0.0, 2.0 * 150.0 / 200.0 },
    };
    for (const Case& c : CASES) {
        Job j(c.component, 1);
        JobRecord* job = j.job;
        switch (c.component) {
        case 11:
            job->bolts_shear.shear_with_tension = 1;
            job->bolts_shear.F_v_Rd = 500000.0;
            job->bolts_shear.F_t_Rd = 705000.0;
            break;
        case 9:
            job->plate.tension = 1;
            job->plate.compression = 1;
            job->plate.N_t_Rd = 200000.0;
            job->plate.N_c_Rd = 200000.0;
            break;
        case 19:
            job->weld.method = 1;
            job->weld.weld.l_w = 100.0;
            job->weld.weld.a = 5.0;
            job->weld.f_w_1_Rd = 200.0;
            job->weld.f_w_2_Rd = 200.0;
            break;
        case 5:
            job->end_plate.n_sr = 2;
            job->end_plate.n_rows = 1;
            job->end_plate.F_row[0] = 200000.0;
            break;
        }
        j.Load(0, c.v1, c.v2, c.v3);
        std::string text = Check_Text(job, c.component, 1);
        EXPECT_NEAR(job->loads[0].U, c.U, 1e-9) << c.what << "\n" << text;
        EXPECT_TRUE(Has(text, NOT_ENSURED)) << c.what << "\n" << text;
        EXPECT_FALSE(Has(text, PROOF_OK)) << c.what << "\n" << text;
    }
}

TEST(LoadCheck, PlateShearTakesTheMagnitude)
{
    /* a negative shear value of the plate: U = |-50 kN| / 200 kN, not negative */
    Job j(9, 1);
    j.job->plate.shear = 1;
    j.job->plate.V_Rd = 200000.0;
    j.Load(0, 0.0, 0.0, -50000.0);
    std::string text = Check_Text(j.job, 9, 1);
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 0.25);
    EXPECT_TRUE(Has(text, "V\xCE\\Ed\xCEr = 50.0 kN  <  V\xCE\\Rd\xCEr = 200.0 kN")) << text;
    EXPECT_FALSE(Has(text, "nicht gew\x84hrleistet")) << text;
    EXPECT_TRUE(Has(text, PROOF_OK)) << text;
}

TEST(LoadCheck, WeldFullPenetrationAndSimplifiedMethod)
{
    Job j(19, 1);
    WeldComponentRecord& w = j.job->weld;
    w.method = 1;
    w.weld.weld_type = 2;
    w.weld.full_penetration = 1;
    w.F_w_Rd = 300000.0;
    j.Load(0, 120000.0, 0.0, 30000.0);
    std::string text = Check_Text(j.job, 19, 1);
    double S = sqrt(120000.0 * 120000.0 + 3.0 * 30000.0 * 30000.0);
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, S / 300000.0);
    EXPECT_TRUE(Has(text, "\xCEtF\xCE\\w,Ed\xCEr = 130.77 kN  <  F\xCE\\w,Rd\xCEr = 300.00 kN")) << text;

    /* simplified method, forces per cm: 2 kN/cm = 200 kN/m */
    Job k(19, 1);
    k.job->weld.weld.l_w = 0.0;
    k.job->weld.F_w_Rd = 400000.0;
    k.Load(0, -2000.0);
    text = Check_Text(k.job, 19, 1);
    EXPECT_TRUE(Has(text, "\xCEtF\xCE\\Ed\xCEr = 200.0 kN/m  <  F\xCE\\Rd\xCEr = 400.0 kN/m")) << text;
    EXPECT_DOUBLE_EQ(k.job->loads[0].U, 2000.0 * 100.0 / 400000.0);
}

TEST(LoadCheck, EndPlateRowsAndGroups)
{
    Job j(5, 1);
    EndPlateRecord& ep = j.job->end_plate;
    ep.n_rows = 3;
    ep.n_sr = 2;
    ep.F_row[0] = 200000.0;
    ep.F_row[1] = 0.0;                          /* no resistance: no verdict */
    ep.F_row[2] = 100000.0;
    ep.all_groups = 2;
    ep.auto_groups = 1;                         /* n_rows - 1 = 2 groups */
    ep.first_g[0] = 0; ep.last_g[0] = 1; ep.F_g[0] = 500000.0;
    ep.first_g[1] = 1; ep.last_g[1] = 2; ep.F_g[1] = 300000.0;
    j.Load(0, 30000.0);                         /* per bolt: row 60 kN, group 120 kN */
    std::string text = Check_Text(j.job, 5, 1);
    EXPECT_TRUE(Has(text, "Reihe  2:  F\xCE\\Rd\xCEr \xF3 0\n")) << text;
    EXPECT_TRUE(Has(text, "Schraubengruppe 2:  F\xCE\\Ed\xCEr = 2\xCE/.\xCEr" "2\xCE/.\xCErF\xCE\\ep,Ed\xCEr = 120.0 kN")) << text;
    EXPECT_TRUE(Has(text, "maximale Ausnutzung U\xCE\\max\xCEr = 0.600")) << text;
    /* governing: row 3, 2 * 30 kN / 100 kN */
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 2 * 30000.0 / 100000.0);
}

/* Component 4 checks the rows its computation used: stored n = 1 below
   n_g = 3 is computed with three rows, and row 3 (100 kN) governs with
   2·30 kN / 100 kN. */
TEST(LoadCheck, ColumnFlangeChecksTheRowsItComputed)
{
    Job j(4, 1);
    ColumnFlangeRecord& cf = j.job->column_flange;
    Column_Flange_Defaults(&cf);
    cf.n_rows = 1;
    cf.n_group_rows = 3;
    cf.p[1] = 80;
    cf.row_bolts[1] = cf.row_bolts[2] = 2;
    ASSERT_EQ(Column_Flange_Check(&cf, nullptr, 0, 0), 0);
    Column_Flange_Compute(&cf, nullptr, 0);
    ASSERT_EQ(cf.n_rows, 1);
    cf.F_row[0] = 200000.0;
    cf.F_row[1] = 150000.0;
    cf.F_row[2] = 100000.0;
    for (int k = 0; k < MAX_BOLT_ROWS; k++)
        cf.first_g[k] = cf.last_g[k] = -1;
    j.Load(0, 30000.0);
    std::string text = Check_Text(j.job, 4, 1);
    EXPECT_TRUE(Has(text, "Reihe  3:")) << text;
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 2 * 30000.0 / 100000.0);
}

/* Component 4 checks the groups its computation evaluated: an old block's
   group switch 1 is computed as 2 (all groups), so group 2 (rows 2-3,
   F_g 100 kN) is checked with 2·2·30 kN: U = 1.2. Switch 0 checks the
   governing group of the stiffeners instead (F_group 400 kN, 3 rows:
   3·2·30/400 = 0.45, below the rows' 2·30/100 = 0.6). The record keeps its
   switch. */
TEST(LoadCheck, ColumnFlangeChecksTheGroupsItComputed)
{
    struct Case { int stored; int used; double U; };
    const Case CASES[] = {
        { 1, 2, 2 * 2 * 30000.0 / 100000.0 },
        { 2, 2, 2 * 2 * 30000.0 / 100000.0 },
        { 0, 0, 2 * 30000.0 / 100000.0 },
        /* kept beyond the offered values: all groups, as declared */
        { 3, 2, 2 * 2 * 30000.0 / 100000.0 },
        { -1, 2, 2 * 2 * 30000.0 / 100000.0 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.stored);
        Job j(4, 1);
        ColumnFlangeRecord& cf = j.job->column_flange;
        Column_Flange_Defaults(&cf);
        cf.n_rows = cf.n_group_rows = 3;
        cf.p[1] = 80;
        cf.row_bolts[1] = cf.row_bolts[2] = 2;
        cf.all_groups = c.stored;
        ASSERT_EQ(Column_Flange_Check(&cf, nullptr, 0, 0), 0);
        Column_Flange_Compute(&cf, nullptr, 0);
        ASSERT_EQ(cf.all_groups, c.stored);
        ASSERT_EQ(cf.groups_used, c.used);
        cf.F_row[0] = 200000.0;
        cf.F_row[1] = 150000.0;
        cf.F_row[2] = 100000.0;
        cf.auto_groups = 1;                     /* n_rows - 1 = 2 groups */
        cf.first_g[0] = 0; cf.last_g[0] = 1; cf.F_g[0] = 500000.0;
        cf.first_g[1] = 1; cf.last_g[1] = 2; cf.F_g[1] = 100000.0;
        cf.upper_group_rows = 0;
        cf.group_rows = 3;
        cf.F_group = 400000.0;
        j.Load(0, 30000.0);
        std::string text = Check_Text(j.job, 4, 1);
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, c.U) << text;
        EXPECT_EQ(cf.all_groups, c.stored);
    }
}

/* The rows are those computed: a row count left below the group limit
   counts as the group limit, so row 3 (100 kN) governs either way:
   U = 2 x 30 kN / 100 kN. */
TEST(LoadCheck, EndPlateRowsInUse)
{
    struct RowsCase { int n_rows, n_group_rows; };
    static const RowsCase CASES[] = { { 3, 2 }, { 0, 3 } };
    for (const RowsCase& c : CASES) {
        Job j(5, 1);
        EndPlateRecord& ep = j.job->end_plate;
        ep.n_rows = c.n_rows;
        ep.n_group_rows = c.n_group_rows;
        ep.n_sr = 2;
        ep.auto_groups = 0;
        ep.F_row[0] = 200000.0;
        ep.F_row[1] = 150000.0;
        ep.F_row[2] = 100000.0;
        j.Load(0, 30000.0);
        Check_Text(j.job, 5, 1);
        EXPECT_DOUBLE_EQ(j.job->loads[0].U, 2 * 30000.0 / 100000.0) << c.n_rows;
        EXPECT_EQ(ep.n_rows, c.n_rows);
    }
}

namespace {

/* A value under a column whose check is switched off. */
struct SwitchedOffCase {
    const char* what;
    int component;
    void (*set)(JobRecord* job);
    double values[3];
    int detail;
    const char* line;           /* expected, null: no such line */
    double U;
};

void Plate_Switches(JobRecord* job, int tension, int compression, int shear)
{
    PlateComponentRecord& p = job->plate;
    p.tension = tension;
    p.compression = compression;
    p.shear = shear;
    p.N_t_Rd = 200000.0;
    p.N_c_Rd = 400000.0;
    p.V_Rd = 100000.0;
}

void Shear_Bolts(JobRecord* job, int with_tension)
{
    job->bolts_shear.shear_with_tension = with_tension;
    job->bolts_shear.F_v_Rd = 100000.0;
    job->bolts_shear.F_t_Rd = with_tension ? 200000.0 : 0.0;   /* computed only with the switch */
}

void Weld(JobRecord* job, int method, double l_w)
{
    WeldComponentRecord& w = job->weld;
    w.method = method;
    w.weld.l_w = l_w;
    w.weld.a = 5.0;
    w.F_w_Rd = 400000.0;
    w.f_w_1_Rd = 400.0;
    w.f_w_2_Rd = 400.0;
}

const SwitchedOffCase SWITCHED_OFF[] = {
    /* tension 100 kN / 200 kN = 0.5 is checked, compression is not */
    {"plate, compression off", 9, [](JobRecord* j) { Plate_Switches(j, 1, 0, 1); }, {100000.0, 500000.0, 0.0}, 1,
     "\xCEtF\xCE\\c,Ed\xCEr = 500.0 kN wird nicht nachgewiesen (Nachweis Druck nicht gew\x84hlt)\n", 0.5},
    /* switched on: max(100/200, 500/400) = 1.25 */
    {"plate, compression on", 9, [](JobRecord* j) { Plate_Switches(j, 1, 1, 1); }, {100000.0, 500000.0, 0.0}, 1,
     nullptr, 1.25},
    {"plate, compression off, zero", 9, [](JobRecord* j) { Plate_Switches(j, 1, 0, 1); }, {100000.0, 0.0, 0.0}, 1,
     nullptr, 0.5},
    {"plate, tension off", 9, [](JobRecord* j) { Plate_Switches(j, 0, 1, 1); }, {-100000.0, 0.0, 0.0}, 1,
     "\xCEtF\xCE\\t,Ed\xCEr = -100.0 kN wird nicht nachgewiesen (Nachweis Zug nicht gew\x84hlt)\n", 0.0},
    /* shear off; compression 200 kN / 400 kN = 0.5 */
    {"plate, shear off", 9, [](JobRecord* j) { Plate_Switches(j, 1, 1, 0); }, {0.0, 200000.0, 30000.0}, 1,
     "\xCEtV\xCE\\p,Ed\xCEr = 30.0 kN wird nicht nachgewiesen (Nachweis Schub nicht gew\x84hlt)\n", 0.5},
    /* the shortest list names the combination in the line */
    {"plate, compression off, least detail", 9, [](JobRecord* j) { Plate_Switches(j, 1, 0, 1); },
     {100000.0, 500000.0, 0.0}, 0,
     "Lk 1:\xCEtF\xCE\\c,Ed\xCEr = 500.0 kN wird nicht nachgewiesen (Nachweis Druck nicht gew\x84hlt)\n", 0.5},
    /* shear 50 kN / 100 kN = 0.5; the tension is not checked */
    {"bolts in shear, tension off", 11, [](JobRecord* j) { Shear_Bolts(j, 0); }, {50000.0, 100000.0, 0.0}, 1,
     "\xCEtF\xCE\\t,Ed\xCEr = 100.0 kN wird nicht nachgewiesen (einschl. Abscheren mit Zug nicht gew\x84hlt)\n",
     0.5},
    /* on: 50/100 + 100/(1.4 x 200) = 0.5 + 0.357143 = 0.857143 */
    {"bolts in shear, tension on", 11, [](JobRecord* j) { Shear_Bolts(j, 1); }, {50000.0, 100000.0, 0.0}, 1,
     nullptr, 0.5 + 100000.0 / (1.4 * 200000.0)},
    {"bolts in shear, tension off, zero", 11, [](JobRecord* j) { Shear_Bolts(j, 0); }, {50000.0, 0.0, 0.0}, 1,
     nullptr, 0.5},
    /* a negative tension is refused by the check itself (U -1), not named as unchecked */
    {"bolts in shear, tension off, negative", 11, [](JobRecord* j) { Shear_Bolts(j, 0); },
     {50000.0, -100000.0, 0.0}, 1, nullptr, -1.0},
    /* simplified: F_1 200 kN / 400 kN = 0.5 only */
    {"weld, simplified", 19, [](JobRecord* j) { Weld(j, 0, 100.0); }, {200000.0, 0.0, 30000.0}, 1,
     "\xCEtF\xCE\\3,w,Ed\xCEr = 30.0 kN wird nicht nachgewiesen (richtungsbezogenes Verfahren nicht gew\x84hlt)\n",
     0.5},
    {"weld, simplified, per cm", 19, [](JobRecord* j) { Weld(j, 0, 0.0); }, {2000.0, 1500.0, 0.0}, 1,
     "\xCEtF\xCE\\2,w,Ed\xCEr = 1.5 kN/cm wird nicht nachgewiesen (richtungsbezogenes Verfahren nicht gew\x84hlt)\n",
     2000.0 * 100.0 / 400000.0},
    /* directional, A = 100 x 5 = 500 mm^2: S = (200^2 + 3 x 30^2)^1/2 kN = 206.67 kN,
       206.67 kN / 500 mm^2 = 413.3 N/mm^2 against 400 */
    {"weld, directional", 19, [](JobRecord* j) { Weld(j, 1, 100.0); }, {200000.0, 0.0, 30000.0}, 1, nullptr,
     sqrt(200000.0 * 200000.0 + 3.0 * 30000.0 * 30000.0) / 500.0 / 400.0},
};

}

/* A design value under a column whose check is switched off is named in the
   check with the switch; switched on it is checked as always; a zero there
   gives no line. */
TEST(LoadCheck, ValuesUnderSwitchedOffChecksAreNamed)
{
    for (const SwitchedOffCase& c : SWITCHED_OFF) {
        Job j(c.component, 1);
        c.set(j.job);
        j.Load(0, c.values[0], c.values[1], c.values[2]);
        std::string text = Check_Text(j.job, c.component, c.detail);
        EXPECT_NEAR(j.job->loads[0].U, c.U, 1e-12) << c.what;
        if (c.line) {
            EXPECT_TRUE(Has(text, c.line)) << c.what << "\n" << text;
        }
        EXPECT_EQ(Has(text, "wird nicht nachgewiesen"), c.line != nullptr) << c.what << "\n" << text;
    }
}

/* The columns the page greys follow the same switches. */
TEST(LoadCheck, SwitchedOffColumns)
{
    Job plate(9, 1);
    Plate_Switches(plate.job, 1, 0, 1);
    EXPECT_EQ(Load_Column_Switched_Off(plate.job, 9, 0), nullptr);
    EXPECT_STREQ(Load_Column_Switched_Off(plate.job, 9, 1), "Nachweis Druck nicht gew\x84hlt");
    EXPECT_EQ(Load_Column_Switched_Off(plate.job, 9, 2), nullptr);
    Job bolts(11, 1);
    Shear_Bolts(bolts.job, 0);
    EXPECT_EQ(Load_Column_Switched_Off(bolts.job, 11, 0), nullptr);
    EXPECT_NE(Load_Column_Switched_Off(bolts.job, 11, 1), nullptr);
    Shear_Bolts(bolts.job, 1);
    EXPECT_EQ(Load_Column_Switched_Off(bolts.job, 11, 1), nullptr);
    Job weld(19, 1);
    Weld(weld.job, 0, 100.0);
    EXPECT_EQ(Load_Column_Switched_Off(weld.job, 19, 0), nullptr);
    EXPECT_NE(Load_Column_Switched_Off(weld.job, 19, 1), nullptr);
    EXPECT_NE(Load_Column_Switched_Off(weld.job, 19, 2), nullptr);
    /* other components and no job: every column is checked */
    Job web(2, 1);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(Load_Column_Switched_Off(web.job, 2, k), nullptr);
        EXPECT_EQ(Load_Column_Switched_Off(nullptr, 9, k), nullptr);
    }
}

}  // namespace
}  // namespace stahl_ec3_loadcheck_test

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "base/edition.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/prtctrl.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "support/edition_scope.h"
#include "given_records.h"

namespace stahl_ec3_komponenten_column_flange_test {
namespace {

namespace {

/* Defaults with the annex factors of the acceptance values: γM0 1.0,
   γM2 1.25, γM7 1.1. */
ColumnFlangeRecord Sample()
{
    ColumnFlangeRecord r;
    Column_Flange_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    return r;
}

/* Column HEB 300 given by plates: t_fc 19, b_fc 300, t_wc 11, r 27. */
ColumnFlangeRecord Heb300()
{
    ColumnFlangeRecord r = Sample();
    r.column_source = 0;
    r.column_flange.t = 19;
    r.column_flange.b = 300;
    r.t_wc = 11;
    r.s_c = 27;
    r.d_c = 300 - 2 * 19 - 2 * 27;
    r.b_ep = 300;
    return r;
}

struct Outcome {
    int check;
    int result;
    std::string text;
};

Outcome Checked_And_Computed(ColumnFlangeRecord* r, int detail)
{
    Outcome o;
    PrintCapture cap;
    o.check = Column_Flange_Check(r, cap.Stream(), detail, 0);
    o.result = o.check ? -1 : Column_Flange_Compute(r, cap.Stream(), detail);
    End_Print_List_Text(cap.Stream());
    o.text = cap.Text();
    return o;
}

std::string Written(const ColumnFlangeRecord* r)
{
    return Block_Written(Column_Flange_Write, r);
}

int Read_Text(const std::string& text, ColumnFlangeRecord* r)
{
    return Block_Read(Column_Flange_Read, text, r);
}

/* The block's first line replaced by another version. */
std::string With_Version(const std::string& block, int version)
{
    const size_t eol = block.find('\n');
    return " " + std::to_string(version) + block.substr(eol);
}

/* T-stub in tension, EN 1993-1-8 Table 6.2, bolts M20 10.9: ΣF_t,Rd of a row
   = 2·0.9·1000·244.8/1.25. */
const double SUM_FT = 2 * 0.9 * 1000 * 244.8 / 1.25;

double Mode_2(double leff, double t_f, double m, double n, int rows = 1)
{
    const double M_pl_2 = 0.25 * leff * t_f * t_f * 235.0;
    return (2 * M_pl_2 + n * rows * SUM_FT) / (m + n);
}

/* The same with partial factors of their own: M_pl,2 = 0.25·l_eff·t_f²·f_y/γM0,
   ΣF_t,Rd = 2·0.9·1000·244.8/γM2. */
double Mode_2(double leff, double t_f, double m, double n, int rows, double gamma_M0, double gamma_M2)
{
    const double M_pl_2 = 0.25 * leff * t_f * t_f * 235.0 / gamma_M0;
    return (2 * M_pl_2 + n * rows * 2 * 0.9 * 1000 * 244.8 / gamma_M2) / (m + n);
}

/* Alternative method of mode 1 with e_w = d_w/4 = 37/4. */
double Mode_1_Alternative(double leff, double t_f, double m, double n)
{
    const double M_pl_1 = 0.25 * leff * t_f * t_f * 235.0;
    const double e_w = 37.0 / 4;
    return (8 * n - 2 * e_w) * M_pl_1 / (2 * m * n - e_w * (m + n));
}

} // namespace

/* ---- record, defaults and file block ---------------------------------------- */

TEST(ColumnFlange, DefaultsTakeTheColumnFromHE280A)
{
    ColumnFlangeRecord r = Sample();
    EXPECT_EQ(r.connection_kind, 1);
    EXPECT_EQ(r.n_rows, 2);
    EXPECT_EQ(r.n_group_rows, 2);
    /* the profile data hold single-precision values */
    EXPECT_NEAR(r.column_flange.t, 13, 1e-5);
    EXPECT_NEAR(r.column_flange.b, 280, 1e-5);
    EXPECT_NEAR(r.t_wc, 8, 1e-5);
    EXPECT_NEAR(r.s_c, 24, 1e-5);
    EXPECT_NEAR(r.b_ep, 280, 1e-5);
    EXPECT_DOUBLE_EQ(r.p[0], 95);
    EXPECT_DOUBLE_EQ(r.p[1], 80);
    EXPECT_EQ(r.row_bolts[0], 2);
    EXPECT_EQ(r.row_bolts[1], 2);
    EXPECT_EQ(r.all_groups, 2);
    EXPECT_EQ(r.first_g[0], -1);
}

TEST(ColumnFlange, BlockRoundTripGivesEveryInputBack)
{
    ColumnFlangeRecord r = Sample();
    r.stiffeners = 1;
    r.n_st = 3;
    r.p_st[0] = 120;
    r.p_st[1] = 140;
    r.stiffener_plate.t = 12;
    r.a_st = 5;
    r.t_stz = 10;
    r.e_st = 60;
    r.c_st = 20;
    r.a_r = 6;
    r.n_rows = 4;
    r.n_group_rows = 3;
    r.p[2] = 70;
    r.filler_given = 1;
    r.filler_index = 2;
    const std::string text = Written(&r);
    ColumnFlangeRecord back;
    Column_Flange_Init(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    /* the readers complete the plates' strengths and the first stiffener:
       from the first read on the block stays the same */
    const std::string again = Written(&back);
    ColumnFlangeRecord back2;
    Column_Flange_Init(&back2);
    ASSERT_EQ(Read_Text(again, &back2), 0);
    EXPECT_EQ(Written(&back2), again);
    EXPECT_EQ(back.connection_kind, 1);
    EXPECT_EQ(back.stiffeners, 1);
    EXPECT_EQ(back.n_st, 3);
    EXPECT_DOUBLE_EQ(back.t_stz, 10);
    EXPECT_DOUBLE_EQ(back.e_st, 60);
    EXPECT_DOUBLE_EQ(back.c_st, 20);
    EXPECT_DOUBLE_EQ(back.a_r, 6);
    EXPECT_DOUBLE_EQ(back.e2s, 75);
    EXPECT_DOUBLE_EQ(back.t_ep, 20);
    EXPECT_EQ(back.filler_given, 1);
    EXPECT_EQ(back.filler_index, 2);
    EXPECT_EQ(back.all_groups, 2);
    EXPECT_EQ(back.auto_groups, 1);
    EXPECT_EQ(back.alternative_method, 1);
    EXPECT_EQ(back.n_rows, 4);
    EXPECT_EQ(back.n_group_rows, 3);
    EXPECT_DOUBLE_EQ(back.p[2], 70);
    EXPECT_DOUBLE_EQ(back.p_st[1], 140);
    EXPECT_DOUBLE_EQ(back.column_profile.h, r.column_profile.h);
    /* the first stiffener's pair is read as stored; it is computed as the
       stiffener plate and its weld */
    r.t_st1 = 9;
    r.a_st1 = 4;
    ASSERT_EQ(Read_Text(Written(&r), &back), 0);
    EXPECT_DOUBLE_EQ(back.t_st1, 9);
    EXPECT_DOUBLE_EQ(back.a_st1, 4);
    ColumnFlangeRecord w;
    Column_Flange_In_Use(&back, &w, nullptr);
    EXPECT_DOUBLE_EQ(w.t_st1, 12);
    EXPECT_DOUBLE_EQ(w.a_st1, 5);
}

TEST(ColumnFlange, OneGroupRowWritesAnEmptySpacingLine)
{
    ColumnFlangeRecord r = Sample();
    r.n_rows = 3;
    r.n_group_rows = 1;
    r.p[0] = 90;
    r.p[1] = 100;
    const std::string text = Written(&r);
    /* item 4 is an empty line after the six values of item 3 */
    EXPECT_TRUE(Contains(text, " 0.000000 75.000000\n\n")) << text;
    /* item 9: n and both spacings */
    EXPECT_TRUE(Contains(text, " 3 90.000000 100.000000\n")) << text;
    ColumnFlangeRecord back;
    Column_Flange_Init(&back);
    ASSERT_EQ(Read_Text(text, &back), 0);
    EXPECT_DOUBLE_EQ(back.p[0], 90);
    EXPECT_DOUBLE_EQ(back.p[1], 100);
}

TEST(ColumnFlange, OlderVersionsAndRefusedBlocks)
{
    ColumnFlangeRecord r = Sample();
    r.all_groups = 1;
    const std::string text = Written(&r);

    ColumnFlangeRecord back;
    Column_Flange_Init(&back);
    ASSERT_EQ(Read_Text(With_Version(text, 14), &back), 0);
    EXPECT_EQ(back.all_groups, 1);                     /* read as stored */
    ColumnFlangeRecord w;
    Column_Flange_In_Use(&back, &w, nullptr);
    EXPECT_EQ(w.all_groups, 2);                        /* a stored 1 means all groups */

    Column_Flange_Init(&back);
    back.all_groups = 0;
    ASSERT_EQ(Read_Text(With_Version(text, 13), &back), 0);
    EXPECT_EQ(back.all_groups, 0);                     /* not in a block of version 13 */

    EXPECT_EQ(Read_Text(With_Version(text, 20), &back), 1);
    EXPECT_EQ(Read_Text(" 0\n", &back), 0);
    EXPECT_EQ(Read_Text("", &back), 1);
}

TEST(ColumnFlange, CountsAndIndicesOutOfRangeFailTheRead)
{
    struct Damage {
        const char* what;
        void (*apply)(ColumnFlangeRecord*);
    };
    const Damage CASES[] = {
        { "n_st = -1", [](ColumnFlangeRecord* r) { r->n_st = -1; } },
        { "n_st = 21", [](ColumnFlangeRecord* r) { r->n_st = 21; } },
        { "filler index 7", [](ColumnFlangeRecord* r) { r->filler_index = 7; } },
    };
    for (const Damage& d : CASES) {
        ColumnFlangeRecord r = Sample();
        d.apply(&r);
        ColumnFlangeRecord back;
        Column_Flange_Init(&back);
        EXPECT_EQ(Read_Text(Written(&r), &back), 1) << d.what;
    }
}

/* ---- input check ---------------------------------------------------------- */

TEST(ColumnFlange, CheckRaisesTheRowCountToTheGroupRows)
{
    /* computed with n = n_g = 5, said in the list; the record keeps n = 3 */
    ColumnFlangeRecord r = Sample();
    r.n_rows = 3;
    r.n_group_rows = 5;
    for (int j = 0; j < 4; j++)
        r.p[j] = 80;
    PrintCapture cap;
    EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_EQ(r.n_rows, 3);
    EXPECT_EQ(r.n_group_rows, 5);
    EXPECT_TRUE(Contains(cap.Text(), "n\xCE\\g\xCEr = 5 > n = 3, gerechnet mit n = 5\n")) << cap.Text();
    ColumnFlangeRecord w;
    Column_Flange_In_Use(&r, &w, nullptr);
    EXPECT_EQ(w.n_rows, 5);
    EXPECT_DOUBLE_EQ(w.p[3], 80);
    EXPECT_DOUBLE_EQ(w.p[4], 0);                       /* slots beyond the rows cleared */
    EXPECT_DOUBLE_EQ(r.p[3], 80);
}

TEST(ColumnFlange, FlangeCleatHasOneRowAndTwoStiffeners)
{
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_CLEAT;
    r.n_rows = 4;
    r.n_group_rows = 3;
    PrintCapture cap;
    Column_Flange_Check(&r, cap.Stream(), 0, 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_EQ(r.n_rows, 4);
    EXPECT_EQ(r.n_group_rows, 3);
    EXPECT_TRUE(Contains(cap.Text(), "Flanschwinkel: gerechnet mit einer Schraubenreihe\n")) << cap.Text();
    ColumnFlangeRecord w;
    Column_Flange_In_Use(&r, &w, nullptr);
    EXPECT_EQ(w.n_rows, 1);
    EXPECT_EQ(w.n_group_rows, 1);
    EXPECT_EQ(w.n_st, 2);
}

TEST(ColumnFlange, RowSpacingAgainstTheWasherDiameter)
{
    /* d_p of M20 is 37 mm: equal passes, 0.05 mm less fails with one line */
    ColumnFlangeRecord r = Sample();
    const double d_p = r.bolts.washer_d;
    ASSERT_NEAR(d_p, 37, 1e-9);
    r.p[0] = d_p;
    PrintCapture cap;
    EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), 0);
    r.p[0] = d_p - 0.05;
    EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), 1);
    End_Print_List_Text(cap.Stream());
    const std::string text = cap.Text();
    EXPECT_TRUE(Contains(text, std::string("Abstand zwischen den Schraubenreihen p\xCE\\" "1-2\xCEr = 37.0 mm < d\xCE\\p\xCEr = 37.0 mm ") +
                                   Error_Mark_Markup() + "\n"))
        << text;
}

/* The first row lies more than d (20) from the free end: e_1s up to d is
   refused, d itself as well (in the lengths' tolerance of 0.001), and the
   line's numbers hold the relation it prints, "<=". */
TEST(ColumnFlange, FirstRowTooCloseToTheColumnEnd)
{
    ColumnFlangeRecord r = Sample();
    r.e1s = 0;
    EXPECT_EQ(Column_Flange_Check(&r, nullptr, 0, 0), 0);
    struct Case { double e1s; const char* shown; };     /* null: passes */
    static const Case CASES[] = {
        {10, "10.0"}, {19.96, "20.0"}, {20, "20.0"}, {20.0009, "20.0"}, {20.0011, nullptr}, {20.05, nullptr},
    };
    for (const Case& c : CASES) {
        r.e1s = c.e1s;
        PrintCapture cap;
        EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), c.shown ? 1 : 0) << c.e1s;
        End_Print_List_Text(cap.Stream());
        if (c.shown) {
            EXPECT_TRUE(Contains(cap.Text(), std::string("Die erste Schraubenreihe befindet sich nicht an der St\x81tze (e\xCE\\" "1\xCEr' = ") +
                                                 c.shown + " mm " G_LE " d = 20.0 mm)"))
                << c.e1s << "\n" << cap.Text();
        } else {
            EXPECT_FALSE(Contains(cap.Text(), "nicht an der St\x81tze")) << cap.Text();
        }
    }

    /* as a property: over values around d, refused exactly below d + 0.001,
       and the printed e_1s never above the printed d */
    for (int i = -3000; i <= 3000; i++) {
        r.e1s = 20.0 + i * 1e-6 * 7;
        PrintCapture cap;
        const int refused = Column_Flange_Check(&r, cap.Stream(), 0, 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        const size_t at = text.find("1\xCEr' = ");
        ASSERT_EQ(refused, r.e1s < 20.001 ? 1 : 0) << r.e1s;
        ASSERT_EQ(at != std::string::npos, refused == 1) << text;
        if (at == std::string::npos)
            continue;
        const double shown = strtod(text.c_str() + at + 7, nullptr);
        const size_t d_at = text.find(" d = ", at);
        ASSERT_NE(d_at, std::string::npos) << text;
        EXPECT_LE(shown, strtod(text.c_str() + d_at + 5, nullptr)) << r.e1s << "\n" << text;
    }
}

TEST(ColumnFlange, FourBoltRowsWithoutGroupModelSwitchGroupingOff)
{
    ColumnFlangeRecord r = Sample();
    r.n_sr = 4;
    r.w2 = 60;
    r.four_bolt_method = 0;
    r.row_bolts[0] = r.row_bolts[1] = 4;
    PrintCapture cap;
    EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), 0);
    EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), 0);
    End_Print_List_Text(cap.Stream());
    const std::string note = "Schraubengruppen werden bei Anschl\x81ssen mit 4 Schrauben je Reihe nicht untersucht.";
    const std::string text = cap.Text();
    EXPECT_EQ(r.auto_groups, 1);                       /* the record keeps the switch */
    ASSERT_TRUE(Contains(text, note)) << text;
    EXPECT_NE(text.find(note), text.rfind(note)) << text;       /* once per check */
    ColumnFlangeRecord w;
    Column_Flange_In_Use(&r, &w, nullptr);
    EXPECT_EQ(w.auto_groups, 0);
    EXPECT_EQ(w.row_kind[0], 1);
}

TEST(ColumnFlange, WeldedStiffenersAreCutToTheClearHeight)
{
    /* column by plates: d_c 220, s_c 15: h_w = 250; no cut-out: c = 22.5;
       a cut-out c_st 10 below s_c: cut to h_w - s_c; a cut-out is given
       above 0.1 mm: at 0.0999 it is 1.5·s_c (h_w - 22.5), at 0.1001 the one
       typed, within s_c (h_w - 15) */
    struct Case { double l_st, expected; double c_st = 0; };
    const Case CASES[] = { { 300, 250 }, { 245, 250 - 22.5 }, { 200, 200 }, { 245, 250 - 15, 10 },
                           { 245, 250 - 22.5, 0.0999 }, { 245, 250 - 15, 0.1001 } };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Sample();
        r.connection_kind = CONNECTION_WELDED;
        r.column_source = 0;
        r.d_c = 220;
        r.s_c = 15;
        r.stiffeners = 1;
        r.stiffener_plate.t = 10;
        r.stiffener_plate.b = 200;
        r.stiffener_plate.l = c.l_st;
        r.c_st = c.c_st;
        Set_Default_Steel_Material(&r.stiffener_plate.material);
        Column_Flange_Check(&r, nullptr, 0, 0);
        EXPECT_DOUBLE_EQ(r.stiffener_plate.l, c.l_st);
        EXPECT_DOUBLE_EQ(r.stiffener_plate.b, 200);
        ColumnFlangeRecord w;
        Column_Flange_In_Use(&r, &w, nullptr);
        EXPECT_NEAR(w.stiffener_plate.l, c.expected, 1e-9) << c.l_st << " " << c.c_st;
        EXPECT_NEAR(w.stiffener_plate.b, (280 - 8) / 2.0, 1e-5);
    }
}

/* a factor the resistances divide by, refused and named with its value */
TEST(ColumnFlange, PartialFactorOfZeroFailsTheCheckByName)
{
    struct Case { double gamma_M0, gamma_M2; int kind; };
    const Case CASES[] = { { 0, 1.25, 1 }, { 1.0, 0, 1 }, { 0, 1.25, 0 }, { 1.0, 0.005, 0 } };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Sample();
        r.connection_kind = c.kind;
        r.gamma_M0 = c.gamma_M0;
        r.gamma_M2 = c.gamma_M2;
        PrintCapture cap;
        EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), 1);
        End_Print_List_Text(cap.Stream());
        const std::string named = std::string("Teilsicherheitsbeiwert \xC0\xCE\\") + (c.gamma_M0 < 0.01 ? "M0" : "M2") +
                                  "\xCEr = ";
        EXPECT_NE(cap.Text().find(named), std::string::npos) << cap.Text();
    }
}

/* ---- bolt rows and groups -------------------------------------------------- */

TEST(ColumnFlange, RowStiffenerDistance)
{
    struct Case {
        const char* what;
        double y_prev, y, y_next;
        double expected;
    };
    /* stiffeners at 50 and 180 mm with offsets 10 mm */
    const Case CASES[] = {
        { "between", 0, 100, 250, 40 },                 /* above 100-60 = 40, below 180-100-10 = 70 */
        { "next row close below", 0, 100, 150, 40 },    /* 70 > 50: below counts 0 */
        { "previous row close above", 80, 100, 250, 70 },  /* 40 > 20: above counts 0 */
    };
    const double st[2] = { 50, 180 }, o[2] = { 10, 10 };
    for (const Case& c : CASES) {
        const double y[3] = { c.y_prev, c.y, c.y_next };
        EXPECT_NEAR(Compute_Row_Stiffener_Distance(1, 3, y, o, 2, st), c.expected, 1e-9) << c.what;
    }
    /* below every stiffener, and on a stiffener */
    const double y[3] = { 0, 200, 250 };
    EXPECT_EQ(Compute_Row_Stiffener_Distance(1, 3, y, o, 2, st), 0);
    const double y_on[3] = { 0, 180, 250 };
    EXPECT_EQ(Compute_Row_Stiffener_Distance(1, 3, y_on, o, 2, st), 0);
    /* a stiffener without offset (thin plate) gives nothing below it */
    const double o_thin[2] = { 10, 0 };
    const double y_mid[3] = { 0, 100, 250 };
    EXPECT_NEAR(Compute_Row_Stiffener_Distance(1, 3, y_mid, o_thin, 2, st), 40, 1e-9);
}

TEST(ColumnFlange, DefaultsGiveTheRowAndGroupResistances)
{
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    /* row: m = 0.5·(280-8) - 0.8·24 - 75 = 41.8, e = 75, n = min(75, 1.25m) = 52.25;
       end row without free end: l_eff,nc = 4m + 1.25e = 260.95 < 2πm = 262.64 */
    const double m = 41.8, n = 52.25;
    const double leff = 4 * m + 1.25 * 75;
    const double F_row = Mode_2(leff, 13, m, n);                  /* 250.94 kN */
    EXPECT_LT(F_row, Mode_1_Alternative(leff, 13, m, n));
    EXPECT_NEAR(r.F_row[0], F_row, 1.0);
    EXPECT_NEAR(r.F_row[1], F_row, 1.0);
    EXPECT_NEAR(r.m_row[0], m, 1e-5);
    EXPECT_NEAR(r.leff_min_row[0], leff, 1e-4);
    EXPECT_TRUE(Contains(o.text, "F\xCE\\t,fc,Rd,1\xCEr = 250.94 kN")) << o.text;

    /* group 1-2, p 95: per row l_eff,nc = 2m + 0.625e + 0.5p, l_eff,cp = πm + p */
    const double nc = 2 * 2 * m + 2 * (0.625 * 75 + 0.5 * 95);   /* 355.95 */
    const double cp = 2 * (M_PI * m + 95);
    ASSERT_LT(nc, cp);
    const double F_group = Mode_1_Alternative(nc, 13, m, n);       /* 403.61 kN */
    EXPECT_LT(F_group, Mode_2(nc, 13, m, n, 2));                   /* 466.83 kN */
    EXPECT_NEAR(r.F_g[0], F_group, 1.0);
    EXPECT_EQ(r.first_g[0], 0);
    EXPECT_EQ(r.last_g[0], 1);
    EXPECT_EQ(r.first_g[1], -1);
    EXPECT_NEAR(r.F_group, 0, 1e-9);                   /* all groups: no single group kept */
    EXPECT_TRUE(Contains(o.text, "F\xCE\\" "ep,Rd,1-2\xCEr = 403.61 kN")) << o.text;
}

/* With γM0 1.05 and γM2 1.3 each dividing its own term: mode 2 still
   governs (row: mode 1 481.31 kN, mode 3 338.95 kN). */
TEST(ColumnFlange, Heb300RowAndGroup)
{
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Heb300();
    r.gamma_M0 = 1.05;
    r.gamma_M2 = 1.3;
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    /* m = 0.5·(300-11) - 0.8·27 - 75 = 47.9, n = 1.25m = 59.875 */
    const double m = 47.9, n = 59.875;
    const double leff = 4 * m + 1.25 * 75;                                  /* 285.35 */
    EXPECT_NEAR(r.F_row[0], Mode_2(leff, 19, m, n, 1, 1.05, 1.3), 1.0);    /* 295.27 kN */
    const double nc = 4 * m + 2 * (0.625 * 75 + 0.5 * 95);                /* 380.35 */
    EXPECT_NEAR(r.F_g[0], Mode_2(nc, 19, m, n, 2, 1.05, 1.3), 1.0);       /* 519.18 kN */
    EXPECT_EQ(r.gamma_M0, 1.05);
}

TEST(ColumnFlange, GoverningGroupIsTheSmallestResistancePerRow)
{
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    r.n_rows = r.n_group_rows = 3;
    r.p[0] = 95;
    r.p[1] = 95;
    r.all_groups = 0;
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    ASSERT_EQ(r.first_g[0], 0);
    ASSERT_EQ(r.last_g[1], 2);
    const double per_row_2 = r.F_g[0] / 2, per_row_3 = r.F_g[1] / 3;
    const int expected_rows = per_row_3 < per_row_2 ? 3 : 2;
    EXPECT_EQ(r.group_rows, expected_rows);
    EXPECT_DOUBLE_EQ(r.F_group, expected_rows == 3 ? r.F_g[1] : r.F_g[0]);
    EXPECT_TRUE(Contains(o.text, "(ma\xE1gebende Schraubengruppe)")) << o.text;
}

TEST(ColumnFlange, UnevenSpacingClosesTheGroup)
{
    /* spacings 120 and 60: p_min 60, p_lim 90; the first candidate closes at
       row 1, the second is rows 2 and 3 */
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    r.n_rows = r.n_group_rows = 3;
    r.p[0] = 120;
    r.p[1] = 60;
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_TRUE(Contains(o.text, "(p = 120.0 mm > \xA3p = 90.0 mm)  \x88  Gruppe geschlossen")) << o.text;
    EXPECT_EQ(r.first_g[0], -1);
    EXPECT_EQ(r.first_g[1], 1);
    EXPECT_EQ(r.last_g[1], 2);
    EXPECT_TRUE(Contains(o.text, "F\xCE\\" "ep,Rd,2-3\xCEr")) << o.text;

    /* spacings 60 and 95, the smaller first: |95 - 60| = 35 > 60/2 closes the
       group of three at row 2, 95 > 1.5·60 the group of rows 2-3 */
    r = Sample();
    r.n_rows = r.n_group_rows = 3;
    r.p[0] = 60;
    r.p[1] = 95;
    o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_TRUE(Contains(o.text, "(p\xCE\\1-2\xCEr = 60.0 mm, p\xCE\\2-3\xCEr = 95.0 mm)  \x88  Gruppe geschlossen")) << o.text;
    EXPECT_FALSE(Contains(o.text, "F\xCE\\" "ep,Rd,1-3\xCEr")) << o.text;
    EXPECT_FALSE(Contains(o.text, "F\xCE\\" "ep,Rd,2-3\xCEr")) << o.text;

    /* spacings 80 and 100: |100 - 80| = 20 <= p_min/2 = 40, 100 <= 1.5·80:
       one group of rows 1-3; the middle row takes the mean p = 90.
       m = 41.8, e = 75, no free end: outer rows l_eff,nc = 2m + 0.625e + 0.5p
       (170.475 and 180.475), the middle row p = 90; l_eff,cp (πm + p, 2p)
       622.6 does not decide: Σl_eff = 440.95 mm, mode 1 (alternative)
       499.99 kN below mode 2 680.62 kN */
    r = Sample();
    r.n_rows = r.n_group_rows = 3;
    r.p[0] = 80;
    r.p[1] = 100;
    o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    const double m = 41.8, n = 52.25;
    const double nc = (2 * m + 0.625 * 75 + 0.5 * 80) + 90 + (2 * m + 0.625 * 75 + 0.5 * 100);
    EXPECT_NEAR(nc, 440.95, 1e-9);
    EXPECT_LT(Mode_1_Alternative(nc, 13, m, n), Mode_2(nc, 13, m, n, 3));
    int group_1_3 = -1;
    for (int k = 0; k < MAX_BOLT_ROWS; k++)
        if (r.first_g[k] == 0 && r.last_g[k] == 2)
            group_1_3 = k;
    ASSERT_GE(group_1_3, 0) << o.text;
    EXPECT_NEAR(r.F_g[group_1_3], Mode_1_Alternative(nc, 13, m, n), 1.0);
    EXPECT_TRUE(Contains(o.text, "F\xCE\\" "ep,Rd,1-3\xCEr = 499.99 kN")) << o.text;
}

TEST(ColumnFlange, RowsWithoutBoltsGiveNoResistance)
{
    ColumnFlangeRecord r = Sample();
    ASSERT_EQ(Column_Flange_Check(&r, nullptr, 0, 0), 0);
    r.row_bolts[0] = r.row_bolts[1] = 0;
    PrintCapture cap;
    EXPECT_EQ(Column_Flange_Compute(&r, cap.Stream(), DETAIL_STANDARD), 1);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "Widerstand = 0")) << cap.Text();
}

/* ---- welded beam flange ---------------------------------------------------- */

TEST(ColumnFlange, WeldedFlangeBeffFromTheFlangeThicknessRatio)
{
    /* t_f 15, t_p 12, f_yf 235, f_yp 355: k = (15/12)(235/355) = 0.827;
       b_eff = 9 + 2·24 + 7·0.827·15 = 143.9 mm */
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.material.f_y = 355;
    plate.material.f_u = 490;
    plate.t = 12;
    plate.b = 150;
    const double k = (15.0 / 12) * (235.0 / 355);
    EXPECT_NEAR(Compute_Welded_Flange_Beff(&plate, 1, nullptr, 300, 15, 9, 24, 235, 0, 0, 1.0, 1.25, 0),
                9 + 48 + 7 * k * 15, 1e-9);
    /* b_eff above both b_p = 200 and b_c = 180: both limits, 180 */
    plate.b = 200;
    plate.t = 10;
    PrintCapture cap;
    EXPECT_NEAR(Compute_Welded_Flange_Beff(&plate, 1, cap.Stream(), 180, 30, 9, 24, 355, 0, 0, 1.0, 1.25, 1), 180,
                1e-9);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "b\xCE\\" "eff\xCEr > b\xCE\\p\xCEr  \x88  b\xCE\\" "eff\xCEr = b\xCE\\p\xCEr = 200.0 mm"))
        << cap.Text();
    EXPECT_TRUE(Contains(cap.Text(), "b\xCE\\" "eff\xCEr > b\xCE\\" "c\xCEr  \x88  b\xCE\\" "eff\xCEr = b\xCE\\" "c\xCEr = 180.0 mm"))
        << cap.Text();
}

TEST(ColumnFlange, WeldedFlangeConditionEdge)
{
    /* (f_yp/f_up)·b_p = (235/360)·b_p; b_eff = 8 + 48 + 7·13 = 147 (k = 1) */
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.material.f_y = 235;
    plate.material.f_u = 360;
    plate.t = 12.5;
    struct Case { double below; double expected; };
    const Case CASES[] = { { 0.0005, 147 }, { 0.002, 0 } };
    for (const Case& c : CASES) {
        plate.b = (147 + c.below) * 360 / 235;
        EXPECT_NEAR(Compute_Welded_Flange_Beff(&plate, 1, nullptr, 280, 13, 8, 24, 235, 0, 0, 1.0, 1.25, 0), c.expected,
                    1e-9) << c.below;
    }
}

TEST(ColumnFlange, WeldedFlangeWeldsWithoutResistanceMakeTheMethodInapplicable)
{
    /* a weld strength of 0 (β_w = 0 of a user material) must not pass */
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.material.f_y = 235;
    plate.material.f_u = 360;
    plate.material.beta_w = 0;
    plate.t = 12.5;
    plate.b = 200;
    PrintCapture cap;
    EXPECT_EQ(Compute_Welded_Flange_Beff(&plate, 1, cap.Stream(), 280, 13, 8, 24, 235, 5, 0, 1.0, 1.25, 1), 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), "Verfahren nicht anwendbar")) << cap.Text();
    /* the same plate with β_w 0.8: F_Ed = 147·12.5·235, F_Rd = 2·(360/√3)/(0.8·1.25)·5·147 */
    plate.material.beta_w = 0.8;
    const double U = 147 * 12.5 * 235 / (2 * 360 / std::sqrt(3.0) / (0.8 * 1.25) * 5 * 147);
    ASSERT_GT(U, 1.001);
    EXPECT_EQ(Compute_Welded_Flange_Beff(&plate, 1, nullptr, 280, 13, 8, 24, 235, 5, 0, 1.0, 1.25, 1), 0);
    plate.t = 8;        /* U = 8·235/(2·207.85·5) = 0.905 */
    EXPECT_NEAR(Compute_Welded_Flange_Beff(&plate, 1, nullptr, 280, 13, 8, 24, 235, 5, 0, 1.0, 1.25, 1),
                8 + 48 + 7 * 13, 1e-9);
}

/* Every γM0 and γM2 the check takes (from 0.01 up) checks the welds: a
   small γM0 lifts the plate's yield force past the welds (t 8:
   F_Ed = 147·8·235/γM0 against F_Rd = 2·207.85·5·147/γM2 with
   f_vw,d = (360/√3)/(0.8·1.25)); no bound of its own leaves them out. */
TEST(ColumnFlange, WeldedFlangeWeldsCheckedForEveryFactorTaken)
{
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.material.f_y = 235;
    plate.material.f_u = 360;
    plate.material.beta_w = 0.8;
    plate.t = 8;
    plate.b = 200;
    const double f_vw = 360 / std::sqrt(3.0) / 0.8;
    struct Case { double gamma_M0, gamma_M2; };
    const Case CASES[] = { { 0.01, 1.25 }, { 0.0999, 1.25 }, { 0.1, 1.25 }, { 0.1001, 1.25 }, { 1.0, 1.25 },
                           { 1.0, 0.05 }, { 1.0, 0.0999 }, { 1.0, 0.1 }, { 1.0, 0.1001 } };
    for (const Case& c : CASES) {
        const double U = 147 * 8 * 235 / c.gamma_M0 / (2 * f_vw / c.gamma_M2 * 5 * 147);
        PrintCapture cap;
        const double b_eff = Compute_Welded_Flange_Beff(&plate, 1, cap.Stream(), 280, 13, 8, 24, 235, 5, 0,
                                                        c.gamma_M0, c.gamma_M2, 1);
        End_Print_List_Text(cap.Stream());
        EXPECT_NEAR(b_eff, U > 1.001 ? 0.0 : 8 + 48 + 7 * 13, 1e-9) << c.gamma_M0 << " " << c.gamma_M2;
        EXPECT_TRUE(Contains(cap.Text(), "Nachweis der Schwei\xE1n\x84hte:"))
            << c.gamma_M0 << " " << c.gamma_M2 << "\n" << cap.Text();
    }
}

TEST(ColumnFlange, WeldedDefaultsNeedStiffeners)
{
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 1);
    EXPECT_TRUE(Contains(o.text, "Verfahren nicht anwendbar")) << o.text;
    EXPECT_TRUE(Contains(o.text, "Der Anschluss ist auszusteifen (Stegsteifen)")) << o.text;
    /* the refusal is the check's, written once with its field (as the
       page notes it); the computation's lines are its derivation */
    EXPECT_TRUE(Contains(o.text, std::string("ohne Stegsteifen ") + Error_Mark_Markup() + "\n")) << o.text;
    EXPECT_FALSE(Contains(o.text, std::string("Verfahren nicht anwendbar ") + Error_Mark_Markup())) << o.text;
    EXPECT_FALSE(Contains(o.text, std::string("(Stegsteifen)") + Colour_End_Markup() + " " + Error_Mark_Markup()))
        << o.text;
}

TEST(ColumnFlange, WeldedUnstiffenedResistance)
{
    /* beam flange 8 × 150: b_eff = 8 + 48 + 7·13 = 147 ≥ (235/360)·150 = 97.9;
       F = 147·8·235/1.0; welds a_b 5 carry it: 147·8·235 = 276.4 kN
       against 2·207.85·5·147 = 305.5 kN */
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    r.beam_flange.t = 8;
    r.beam_flange.b = 150;
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    EXPECT_NEAR(r.b_eff_b_fc, 147, 1e-4);
    EXPECT_NEAR(r.F_t_fc_Rd, 147 * 8 * 235.0, 0.1);
}

TEST(ColumnFlange, WeldedFullHeightStiffeners)
{
    /* stiffeners 10 mm, b_st not given: (280-8)/2 = 136; b_eff,st = 2·136 + 8 = 280;
       F = 280·10·235 = 658 kN; fillet welds a 7: both-sided weld check */
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    r.stiffeners = 1;
    r.stiffener_plate.t = 10;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    r.a_st = 7;
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    EXPECT_NEAR(r.b_eff_b_fc, 280, 1e-4);
    EXPECT_NEAR(r.F_t_fc_Rd, 280 * 10 * 235.0, 0.1);
    EXPECT_FALSE(Contains(o.text, "nicht ausgesteiften")) << o.text;
}

/* Each member its own steel, each factor its own number: HE 280 A in S235
   (t_fc 13, t_wc 8, s_c 24), γM0 1.05, γM2 1.3.
   - Beam flange 12 × 150 in S355 (f_y 355, f_u 490, β_w 0.9), welds a_r 9:
     k = (13/12)·(235/355) = 0.717, b_eff = 8 + 2·24 + 7·k·13 = 121.26 mm
     ≥ (355/490)·150 = 108.7 mm; the welds carry the flange's yield force
     b_eff·12·355/1.05 = 491.9 kN with 2·490/(√3·0.9·1.3)·9·b_eff = 527.8 kN
     (with the column's steel 436.3 kN would not do); F_t,fc,Rd =
     b_eff·t_fb·f_y,fb/γM0.
   - Full-height stiffeners 10 mm in S275 (b_st not given: (280 - 8)/2),
     welds a_st 9.5 that pass: F_t,fc,Rd = (2·136 + 8)·10·275/1.05. */
TEST(ColumnFlange, WeldedFlangeTakesEachMembersOwnSteel)
{
    EditionScope ed(EDITION_2010);
    const double G_M0 = 1.05, G_M2 = 1.3;
    const double k = (13.0 / 12) * (235.0 / 355);
    const double b_eff = 8 + 2 * 24 + 7 * k * 13;
    struct Case {
        const char* name;
        int stiffeners;
        double b_eff, F;
    };
    const Case CASES[] = {
        { "beam flange in S355", 0, b_eff, b_eff * 12 * 355 / G_M0 },
        { "stiffeners in S275", 1, 2 * 136 + 8, (2 * 136 + 8) * 10 * 275 / G_M0 },
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        ColumnFlangeRecord r = Sample();
        r.gamma_M0 = G_M0;
        r.gamma_M2 = G_M2;
        r.gamma_M7 = 1.15;
        r.connection_kind = CONNECTION_WELDED;
        r.beam_flange.t = 12;
        r.beam_flange.b = 150;
        Set_Default_Steel_Material(&r.beam_flange.material);
        r.beam_flange.material.grade_index = 2;
        r.a_r = 9;
        if (c.stiffeners) {
            r.stiffeners = 1;
            r.stiffener_plate.t = 10;
            Set_Default_Steel_Material(&r.stiffener_plate.material);
            r.stiffener_plate.material.grade_index = 1;
            r.a_st = 9.5;
        }
        Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
        ASSERT_EQ(o.check, 0) << o.text;
        EXPECT_EQ(o.result, 0) << o.text;
        EXPECT_NEAR(r.b_eff_b_fc, c.b_eff, 1e-4) << o.text;
        EXPECT_NEAR(r.F_t_fc_Rd, c.F, 0.1) << o.text;
        EXPECT_FALSE(Contains(o.text, "nicht anwendbar")) << o.text;
        EXPECT_FALSE(Contains(o.text, "ma\xE1gebend F")) << o.text;
    }
}

/* ---- input protocol -------------------------------------------------------- */

TEST(ColumnFlange, InputProtocolOfTheDefaults)
{
    ColumnFlangeRecord r = Sample();
    r.std_factors = 1;
    r.n_rows = r.n_group_rows = 6;
    for (int j = 0; j < 5; j++)
        r.p[j] = j == 0 ? 95 : 80;
    r.b_ep = 300;
    PrintCapture cap;
    Column_Flange_Print_Input(&r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    const std::string t = cap.Text();
    EXPECT_TRUE(Contains(t, "St\x81tze:\n")) << t;
    EXPECT_TRUE(Contains(t, "Insgesamt 6 Schraubenreihen, davon maximal 6 Schraubenreihen f\x81r die Gruppenbildung\n")) << t;
    EXPECT_TRUE(Contains(t, "Schraubengruppen automatisch bilden, Ber\x81" "cks. aller Gruppen\n")) << t;
    /* the list breaks after the fourth spacing */
    EXPECT_TRUE(Contains(t, " p\xCE\\" "4-5\xCEr = 80.0 mm\n")) << t;
    EXPECT_TRUE(Contains(t, " p\xCE\\" "5-6\xCEr = 80.0 mm\n")) << t;
    /* e_2 = e_2s + (300-280)/2 */
    EXPECT_TRUE(Contains(t, "e\xCE\\" "2s\xCEr = 75.0 mm (des Stirnblechs e\xCE\\" "2\xCEr = 85.0 mm)\n")) << t;
    EXPECT_TRUE(Contains(t, "Die Berechnung der T-Stummel-Tragf\x84higkeit erfolgt mit dem alternativen Verfahren.\n")) << t;
    /* γM7 bounds the bolts' tension only where they are preloaded and
       slip-resistant: named only there */
    EXPECT_TRUE(Contains(t, "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (genormt)\n"))
        << t;
    r.bolts.preloaded = 1;
    r.bolts.slip_resistant = 1;
    PrintCapture slip;
    Column_Flange_Print_Input(&r, slip.Stream(), 0);
    End_Print_List_Text(slip.Stream());
    EXPECT_TRUE(Contains(slip.Text(), "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25,  "
                                      "\xC0\xCE\\M7\xCEr = 1.10  (genormt)\n"))
        << slip.Text();
}

/* ---- further paths --------------------------------------------------------- */

TEST(ColumnFlange, FourBoltRowWithoutStiffenerIsReducedToItsInnerBolts)
{
    /* method 0, no stiffener: each row is computed with its two inner bolts,
       e = e_2s + w_2 = 40 + 45 = 85, m = 0.5·(280-8) - 19.2 - 85 = 31.8 */
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    r.n_sr = 4;
    r.e2s = 40;
    r.w2 = 45;
    r.four_bolt_method = 0;
    r.row_bolts[0] = r.row_bolts[1] = 4;
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    EXPECT_TRUE(Contains(o.text, "4 Schrauben je Reihe: Es werden nur die beiden Innenschrauben ber\x81" "cksichtigt.\n"))
        << o.text;
    EXPECT_EQ(r.row_bolts[0], 4);                      /* the record keeps the four bolts */
    EXPECT_EQ(r.row_bolts[1], 4);
    EXPECT_NEAR(r.m_row[0], 31.8, 1e-4);
    /* end row without free end: l_eff,cp = 2πm, l_eff,nc = 4m + 1.25e;
       n = min(e_min, 1.25m) = 39.75; alternative method (four-bolt model) */
    const double m = 31.8, e = 85, n = 1.25 * m;
    const double cp = 2 * M_PI * m, nc = 4 * m + 1.25 * e;
    const double F_1 = Mode_1_Alternative(cp < nc ? cp : nc, 13, m, n);
    const double F_2 = Mode_2(nc, 13, m, n);
    double F = F_1 < F_2 ? F_1 : F_2;
    if (SUM_FT < F)
        F = SUM_FT;
    EXPECT_NEAR(r.F_row[0], F, 1.0);
    /* this model forms no groups */
    EXPECT_EQ(r.first_g[0], -1);
}

TEST(ColumnFlange, RowsBelowTheLastStiffenerAreNotCounted)
{
    /* rows at 0, 150, 250 and 450 mm; stiffeners 10 mm with welds 5 mm at
       50 and 350 mm: the row at 450 lies below the last stiffener */
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    r.n_rows = r.n_group_rows = 4;
    r.p[0] = 150;
    r.p[1] = 100;
    r.p[2] = 200;
    r.row_bolts[2] = r.row_bolts[3] = 2;
    r.stiffeners = 1;
    r.n_st = 2;
    r.e_st = 50;
    r.p_st[0] = 300;
    r.stiffener_plate.t = r.t_st1 = 10;
    r.a_st = r.a_st1 = 5;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_TRUE(Contains(o.text, "wirksame Anzahl Schraubenreihen n = 3\n")) << o.text;
    EXPECT_GT(r.F_row[2], 0);
    EXPECT_EQ(r.F_row[3], 0);
    /* row 1 lies 50 - 0 - (5 + 0.8·√2·5) = 39.34 mm above the first stiffener,
       within 2m: it is stiffened */
    EXPECT_NEAR(r.m2_row[0], 50 - (5 + 0.8 * std::sqrt(2.0) * 5), 1e-6);
}

/* Zones of n_st stiffeners: the first takes its own pair (t_st1, a_st1),
   the last the page's pair (t_st, a_st), every one between takes t_stz with
   a_st; a weld as thick as its stiffener widens nothing. */
TEST(ColumnFlange, StiffenerZonesTakeTheMiddleThicknessBetweenFirstAndLast)
{
    struct Case {
        const char* what;
        int n_st;
        double t_stz;
        double A[4], B[4];
    };
    const Case CASES[] = {
        { "four, middle 15", 4, 15, { 7, 15, 15, 10 }, { 3, 5, 5, 5 } },
        { "three, middle 15", 3, 15, { 7, 15, 10 }, { 3, 5, 5 } },
        { "three, no middle thickness", 3, 0, { 7, 10, 10 }, { 3, 5, 5 } },
        { "three, middle as thick as its weld", 3, 5, { 7, 5, 10 }, { 3, 0, 5 } },
        { "two: first and last only", 2, 15, { 7, 10 }, { 3, 5 } },
    };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Sample();
        r.stiffener_welds = 1;
        r.stiffener_plate.t = 10;
        r.a_st = 5;
        r.t_st1 = 7;
        r.a_st1 = 3;
        r.t_stz = c.t_stz;
        double A[MAX_BOLT_ROWS] = {}, B[MAX_BOLT_ROWS] = {};
        Column_Flange_Stiffener_Zones(&r, c.n_st, A, B);
        for (int k = 0; k < c.n_st; k++) {
            EXPECT_EQ(A[k], c.A[k]) << c.what << " zone " << k;
            EXPECT_EQ(B[k], c.B[k]) << c.what << " zone " << k;
        }
    }
}

/* Three stiffeners 10 mm at 50, 200 and 350 mm, the middle one t_stz 20,
   welds a_st 5; rows at 0, 150, 250 and 450 mm. Rows 2 and 3 lie next to the
   middle stiffener: m_2 = 50 - (20/2 + 0.8·√2·5) = 34.34 mm (with 10 mm it
   would be 39.34 mm). The middle stiffener's thickness also bounds its
   spacing to the next: p_st,2-3 = 18 ≤ t_stz = 20 is refused. */
TEST(ColumnFlange, MiddleStiffenerThicknessBoundsTheRowsBesideIt)
{
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    r.n_rows = r.n_group_rows = 4;
    r.p[0] = 150;
    r.p[1] = 100;
    r.p[2] = 200;
    r.row_bolts[2] = r.row_bolts[3] = 2;
    r.stiffeners = 1;
    r.n_st = 3;
    r.e_st = 50;
    r.p_st[0] = 150;
    r.p_st[1] = 150;
    r.stiffener_plate.t = 10;
    r.t_stz = 20;
    r.a_st = 5;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    const double m2 = 50 - (20 / 2.0 + 0.8 * std::sqrt(2.0) * 5);
    EXPECT_NEAR(r.m2_row[1], m2, 1e-6) << o.text;
    EXPECT_NEAR(r.m2_row[2], m2, 1e-6) << o.text;
    EXPECT_EQ(r.t_stz, 20);

    r.p_st[1] = 18;
    PrintCapture cap;
    EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), DETAIL_STANDARD, 0), 1);
    End_Print_List_Text(cap.Stream());
    EXPECT_TRUE(Contains(cap.Text(), std::string("Abstand zwischen den Steifen p╬\\st,2-3╬r = 18.0 mm \xF3 t╬\\st╬r = 20.0 mm ") +
                                         Error_Mark_Markup() + "\n"))
        << cap.Text();
}

TEST(ColumnFlange, WeldedFullHeightStiffenersWithWeakWelds)
{
    /* a_st 3: the welds carry 2·f_vw,d·a·l_w = 2·207.85·3·280 = 349.18 kN
       of the 658 kN of the stiffeners: the welds govern */
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    r.stiffeners = 1;
    r.stiffener_plate.t = 10;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    r.a_st = 3;
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    const double l_w = 2 * (280 - 8) / 2.0 + 8;
    EXPECT_NEAR(r.F_t_fc_Rd, 2 * 360 / (std::sqrt(3.0) * 0.8 * 1.25) * 3 * l_w, 1.0);
    EXPECT_TRUE(Contains(o.text, "Schwei\xE1n\x84hte ma\xE1gebend")) << o.text;
}

TEST(ColumnFlange, WeldedShortStiffenersThatAreTooShort)
{
    /* l_st 40 < 2·max(s_c, c_st) = 72 with the cut-out not given (c_st =
       1.5·s_c = 36): not effective; the unstiffened flange under a beam
       flange 8 × 150 gives 147·8·235 (welds a_b 5 carry it) */
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    r.beam_flange.t = 8;
    r.beam_flange.b = 150;
    r.stiffeners = 1;
    r.stiffener_plate.t = 10;
    r.stiffener_plate.l = 40;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    EXPECT_TRUE(Contains(o.text, "L\x84nge der Stegsteifen l\xCE\\st\xCEr < 72.0 mm: Stegsteifen nicht wirksam !\n")) << o.text;
    EXPECT_NEAR(r.F_t_fc_Rd, 147 * 8 * 235.0, 0.1);

    /* across the bound of a cut-out given: 0.0999 is 1.5·s_c (72 mm),
       0.1001 the one typed, within s_c (2·24 = 48 mm) */
    const std::pair<double, const char*> BOUNDS[] = {
        { 0.0999, "L\x84nge der Stegsteifen l\xCE\\st\xCEr < 72.0 mm: Stegsteifen nicht wirksam !\n" },
        { 0.1001, "L\x84nge der Stegsteifen l\xCE\\st\xCEr < 48.0 mm: Stegsteifen nicht wirksam !\n" } };
    for (const auto& b : BOUNDS) {
        r.c_st = b.first;
        o = Checked_And_Computed(&r, DETAIL_STANDARD);
        ASSERT_EQ(o.check, 0) << o.text;
        EXPECT_TRUE(Contains(o.text, b.second)) << b.first << o.text;
    }

    /* a cut-out c_st 40 beyond s_c: the bound is 2·max(s_c, c_st) = 80 mm */
    r.c_st = 40;
    r.stiffener_plate.l = 60;
    o = Checked_And_Computed(&r, DETAIL_STANDARD);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_TRUE(Contains(o.text, "L\x84nge der Stegsteifen l\xCE\\st\xCEr < 80.0 mm: Stegsteifen nicht wirksam !\n")) << o.text;
    EXPECT_NEAR(r.F_t_fc_Rd, 147 * 8 * 235.0, 0.1);
}

TEST(ColumnFlange, InputProtocolOfMixedFourBoltRows)
{
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Sample();
    r.n_sr = 4;
    r.w2 = 45;
    r.e2s = 40;
    r.n_rows = r.n_group_rows = 5;
    const int bolts[5] = { 4, 2, 2, 4, 2 };
    const int kinds[5] = { 1, 1, 0, 1, 2 };
    for (int i = 0; i < 5; i++) {
        r.row_bolts[i] = bolts[i];
        r.row_kind[i] = kinds[i];
    }
    r.filler_given = 1;
    r.a_st = 5;
    r.stiffeners = 1;
    PrintCapture cap;
    Column_Flange_Print_Input(&r, cap.Stream(), 0);
    End_Print_List_Text(cap.Stream());
    const std::string t = cap.Text();
    EXPECT_TRUE(Contains(t, "Anzahl Schrauben je Schraubenreihe n\xCE\\sr\xCEr = 4 (maximal)\n")) << t;
    /* rows 1 to 4 on the first line, then three a line */
    EXPECT_TRUE(Contains(t, "Reihe 1: 4 Schrauben,  Reihe 2: 2 Innenschrauben,  Reihe 3: 2 Au\xE1" "enschrauben,  "
                            "Reihe 4: 4 Schrauben\n")) << t;
    EXPECT_TRUE(Contains(t, "Reihe 5: 0 Schrauben\n")) << t;
    /* w_1 = b_fc - 2·(w_2 + e_2s) = 280 - 170 */
    EXPECT_TRUE(Contains(t, "w\xCE\\" "2\xCEr = 45.0 mm,  w\xCE\\" "1\xCEr = 110.0 mm\n")) << t;
    /* no filler line in the 2010 edition */
    EXPECT_FALSE(Contains(t, "Schwei\xE1zusatzwerkstoff")) << t;
}

/* A value the block keeps beyond the offered ones is printed as it is
   computed, in the input lines as in the "gerechnet mit" line: a two-bolt
   row of a four-bolt layout of kind 3 is an inner row ("außerhalb:
   innen"), a kind of connection 3 the bolted end plate whose welded
   column asks for its filler metal (2025), the group evaluation 1 of an
   older block all groups. */
TEST(ColumnFlange, KeptValuesAreListedAsTheyAreComputed)
{
    EditionScope ed(EDITION_2025);
    struct Case {
        const char* what;
        void (*set)(ColumnFlangeRecord* r);
        const char* line;               /* an input line */
        const char* working;            /* the line that says it, or null */
    };
    static const Case CASES[] = {
        {"row kind 3 of a two-bolt row among four-bolt rows",
         [](ColumnFlangeRecord* r) {
             r->n_sr = 4;
             r->w2 = 45;
             r->e2s = 40;
             r->four_bolt_method = 2;
             r->n_rows = r->n_group_rows = 2;
             r->row_bolts[0] = 4;
             r->row_kind[0] = 1;
             r->row_bolts[1] = 2;
             r->row_kind[1] = 3;
         },
         "Reihe 1: 4 Schrauben,  Reihe 2: 2 Innenschrauben\n",
         "Art der Reihe = 3, gerechnet mit Art der Reihe = 1 (au\xE1" "erhalb: innen)"},
        {"connection 3 with a welded column",
         [](ColumnFlangeRecord* r) {
             r->connection_kind = 3;
             r->column_profile.source = SOURCE_PARAMETRIC;
             r->column_profile.rolled = 0;
             r->column_profile.a_o = r->column_profile.a_u = 5;
             r->filler_given = 1;
             r->filler_index = 2;
         },
         "Schwei\xE1zusatzwerkstoff bei hochfesten Blechen",
         "Anschlussart = 3, gerechnet mit Anschlussart = 1 (au\xE1" "erhalb: geschraubtes Stirnblech)"},
        {"the same bolted end plate as stored",
         [](ColumnFlangeRecord* r) {
             r->connection_kind = CONNECTION_END_PLATE;
             r->column_profile.source = SOURCE_PARAMETRIC;
             r->column_profile.rolled = 0;
             r->column_profile.a_o = r->column_profile.a_u = 5;
             r->filler_given = 1;
             r->filler_index = 2;
         },
         "Schwei\xE1zusatzwerkstoff bei hochfesten Blechen", nullptr},
        {"group evaluation 1 of an older block",
         [](ColumnFlangeRecord* r) {
             r->auto_groups = 1;
             r->all_groups = 1;
         },
         "Ber\x81" "cks. aller Gruppen\n", "alle Gruppen = 1, gerechnet mit alle Gruppen = 2 (ungleich 0: alle Gruppen)"},
    };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Sample();
        c.set(&r);
        PrintCapture cap;
        Column_Flange_Print_Input(&r, cap.Stream(), 0);
        End_Print_List_Text(cap.Stream());
        const std::string input = cap.Text();
        EXPECT_TRUE(Contains(input, c.line)) << c.what << "\n" << input;
        const Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
        if (c.working)
            EXPECT_TRUE(Contains(o.text, c.working)) << c.what << "\n" << o.text;
        else
            EXPECT_FALSE(Contains(o.text, "gerechnet mit Anschlussart")) << c.what << "\n" << o.text;
    }
}

/* The group evaluation 1 of an older block is computed as all groups (2),
   whichever of the group's resistances is smaller, and the file keeps 1. */
TEST(ColumnFlange, GroupEvaluationOneOfAnOlderBlockComputesAllGroups)
{
    ColumnFlangeRecord all = Sample();
    all.auto_groups = 1;
    all.all_groups = 2;
    ColumnFlangeRecord one = all;
    one.all_groups = 1;
    ASSERT_EQ(Checked_And_Computed(&all, DETAIL_STANDARD).result, 0);
    ASSERT_EQ(Checked_And_Computed(&one, DETAIL_STANDARD).result, 0);
    EXPECT_EQ(one.groups_used, 2);
    EXPECT_DOUBLE_EQ(one.F_t_fc_Rd, all.F_t_fc_Rd);
    EXPECT_EQ(one.all_groups, 1);
    ColumnFlangeRecord back;
    Column_Flange_Init(&back);
    ASSERT_EQ(Read_Text(Written(&one), &back), 0);
    EXPECT_EQ(back.all_groups, 1);
}

TEST(ColumnFlange, WeldedShortStiffenersPassTheForceTheWebCanTake)
{
    /* column by plates without root radius (r = 0): l_min = 0.5·F/(t_wc·τ_Rd)
       is linear in F, so F_Ed = F·l_st/l_min = 2·t_wc·τ_Rd·l_st in one step,
       τ_Rd = 235/√3; the ribs (b 136, l 200, t 10, no welds) carry it and the
       unstiffened control (b_eff 99 < 169.7) does not apply */
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    r.column_source = 0;
    r.s_c = 0;
    r.d_c = 250;
    r.stiffeners = 1;
    r.stiffener_plate.t = 10;
    r.stiffener_plate.b = 0;
    r.stiffener_plate.l = 200;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    EXPECT_NEAR(r.F_t_fc_Rd, 2 * 8 * 235 / std::sqrt(3.0) * 200, 1.0);
    EXPECT_NEAR(r.b_eff_b_fc, 2 * 136 + 8, 1e-4);
    EXPECT_TRUE(Contains(o.text, "Kontrolle:")) << o.text;

    /* a cut-out c_st 20 takes the place of the root radius in l_min:
       F_Ed = 2·t_wc·τ_Rd·(l_st - c_st), reached from above until l_min is
       within 0.001 mm of l_st (2·8·135.7·0.001 = 2.2 N) */
    r.c_st = 20;
    o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    EXPECT_NEAR(r.F_t_fc_Rd, 2 * 8 * 235 / std::sqrt(3.0) * (200 - 20), 5.0) << o.text;

    /* with a root s_c 10 (d_c 230, h_w 250 as before) a cut-out not given
       is 1.5·s_c = 15 in l_min as in the ribs' corner: F_Ed = 2·t_wc·τ_Rd·
       (l_st - 15); given above 0.1 mm, at 0.1001 the one typed */
    r.s_c = 10;
    r.d_c = 230;
    const std::pair<double, double> CUTS[] = { { 0.0, 15.0 }, { 0.0999, 15.0 }, { 0.1001, 0.1001 } };
    for (const auto& c : CUTS) {
        r.c_st = c.first;
        o = Checked_And_Computed(&r, DETAIL_FULL);
        ASSERT_EQ(o.check, 0) << o.text;
        EXPECT_EQ(o.result, 0) << o.text;
        EXPECT_NEAR(r.F_t_fc_Rd, 2 * 8 * 235 / std::sqrt(3.0) * (200 - c.second), 5.0) << c.first << o.text;
    }
}

/* ---- what the check and the computation may write -------------------------- */

namespace {

/* Welded kind with full-height stiffeners on a column by plates:
   t_fc 13, b_fc 280, t_wc 8, s_c 24, d_c 196; stiffener 10 × 130 × 244. */
ColumnFlangeRecord Welded_Stiffened()
{
    ColumnFlangeRecord r = Given_Welded_Column_Flange();
    r.a_r = 6;
    r.stiffeners = 1;
    r.stiffener_plate.t = 10;
    r.stiffener_plate.b = 130;
    r.stiffener_plate.l = 244;
    r.a_st = 5;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    return r;
}

ColumnFlangeRecord End_Plate_Stiffened()
{
    ColumnFlangeRecord r = Sample();
    r.stiffeners = 1;
    r.n_st = 2;
    r.p_st[0] = 300;
    r.e_st = 50;
    r.stiffener_plate.t = 10;
    r.a_st = 5;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    return r;
}

struct Input {
    const char* what;
    ColumnFlangeRecord (*sample)();
    void (*apply)(ColumnFlangeRecord*);
};

/* Each stored field the check or the computation bounds, at, inside and
   beyond its bound, and the switches that change what is computed. */
const Input INPUTS[] = {
    { "a_r 0", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->a_r = 0; } },
    { "a_r > t_fb", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->a_r = 20; } },
    { "a_st > t_st", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->a_st = 14; } },
    { "a_st negative", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->a_st = -3; } },
    { "l_st > h_w", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->stiffener_plate.l = 400; } },
    { "l_st in the root", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->stiffener_plate.l = 240; } },
    { "b_st > free width", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->stiffener_plate.b = 200; } },
    { "b_st 0", Welded_Stiffened, [](ColumnFlangeRecord* r) { r->stiffener_plate.b = 0; } },
    { "filler from the table", Welded_Stiffened, [](ColumnFlangeRecord* r) {
          r->filler_given = 1; r->filler_index = 2; r->filler_user = 0; r->f_u_FM = 1; } },
    { "first stiffener pair", End_Plate_Stiffened, [](ColumnFlangeRecord* r) { r->t_st1 = 7; r->a_st1 = 2; } },
    { "a_st > t_st bolted", End_Plate_Stiffened, [](ColumnFlangeRecord* r) { r->a_st = 12; } },
    { "n_st 0", End_Plate_Stiffened, [](ColumnFlangeRecord* r) { r->n_st = 0; } },
    { "n_st 1", End_Plate_Stiffened, [](ColumnFlangeRecord* r) { r->n_st = 1; } },
    { "n < n_g with stiffeners", End_Plate_Stiffened, [](ColumnFlangeRecord* r) {
          r->n_rows = 1; r->n_group_rows = 2; } },
    { "n < n_g", Sample, [](ColumnFlangeRecord* r) { r->n_rows = 1; r->n_group_rows = 3; r->p[1] = 80; } },
    { "n 20", Sample, [](ColumnFlangeRecord* r) { r->n_rows = 20; r->n_group_rows = 20; } },
    { "n 21", Sample, [](ColumnFlangeRecord* r) { r->n_rows = 21; } },
    { "n_g 21", Sample, [](ColumnFlangeRecord* r) { r->n_group_rows = 21; } },
    { "n 0", Sample, [](ColumnFlangeRecord* r) { r->n_rows = 0; } },
    { "n -3", Sample, [](ColumnFlangeRecord* r) { r->n_rows = -3; } },
    { "n_sr 3", Sample, [](ColumnFlangeRecord* r) { r->n_sr = 3; } },
    { "two-bolt model, rows of four", Sample, [](ColumnFlangeRecord* r) {
          r->row_bolts[0] = 4; r->row_kind[1] = 1; } },
    { "four bolts, model 0, groups on", Sample, [](ColumnFlangeRecord* r) {
          r->n_sr = 4; r->w2 = 60; r->four_bolt_method = 0; r->row_bolts[0] = r->row_bolts[1] = 4; } },
    { "four bolts, outer row kind", Sample, [](ColumnFlangeRecord* r) {
          r->n_sr = 4; r->w2 = 60; r->four_bolt_method = 2; r->row_bolts[0] = 4; r->row_kind[0] = 0; } },
    { "cleat with four rows", Sample, [](ColumnFlangeRecord* r) {
          r->connection_kind = CONNECTION_CLEAT; r->n_rows = 4; r->n_group_rows = 3; } },
    { "cleat, stiffeners 3", End_Plate_Stiffened, [](ColumnFlangeRecord* r) {
          r->connection_kind = CONNECTION_CLEAT; r->n_st = 3; r->p_st[1] = 50; } },
    { "group evaluation 1", Sample, [](ColumnFlangeRecord* r) { r->all_groups = 1; } },
    { "backing plates without sizes", Sample, [](ColumnFlangeRecord* r) {
          r->backing_plates = 1; r->backing_plate.t = 10; r->backing_plate.b = 0; r->backing_plate.l = 0; } },
};

} // namespace

/* The rule: the check and the computation never change what the block
   stores, in both editions; profile values are taken by Prepare first. */
TEST(ColumnFlange, CheckAndComputeKeepTheStoredBlock)
{
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope ed(edition);
        for (const Input& in : INPUTS) {
            /* read once, so that the plate and profile readers have completed
               their sub-records before the comparisons */
            const ColumnFlangeRecord sample = in.sample();
            ColumnFlangeRecord r;
            Column_Flange_Init(&r);
            ASSERT_EQ(Read_Text(Written(&sample), &r), 0) << in.what;
            in.apply(&r);
            Column_Flange_Prepare(&r);
            const std::string before = Written(&r);
            PrintCapture cap;
            if (Column_Flange_Check(&r, cap.Stream(), 0, 0) == 0)
                Column_Flange_Compute(&r, cap.Stream(), DETAIL_FULL);
            End_Print_List_Text(cap.Stream());
            EXPECT_EQ(Written(&r), before) << in.what << " in " << edition;
            /* and a block read back is the block written */
            ColumnFlangeRecord back;
            Column_Flange_Init(&back);
            if (Read_Text(before, &back) == 0) {
                EXPECT_EQ(Written(&back), before) << in.what << " read back";
            }
        }
    }
}

/* What a bound computes with is said in the list; worked: a_b 20 > t_fb
   12.5; a_st 14 > t_st 10; b_st 200 > (280 - 8)/2 = 136; l_st 400 > 196 +
   2·24 = 244; l_st 240 > 244 - max(24, 1.5·24 = 36) = 208. */
TEST(ColumnFlange, BoundsAreNamedWithTheValueComputedWith)
{
    struct Case { void (*apply)(ColumnFlangeRecord*); const char* line; bool said = true; };
    const Case CASES[] = {
        /* a cut-out not given, at or below 0.1 mm, is said with the 1.5·s_c
           computed with; above, the input list names it */
        { [](ColumnFlangeRecord* r) { r->c_st = 0; },
          "Stegsteifen: c\xCE\\st\xCEr = 0.0 mm, gerechnet mit c\xCE\\st\xCEr = 1.5\xCE/.\xCErs\xCE\\" "c\xCEr = 36.0 mm\n" },
        { [](ColumnFlangeRecord* r) { r->c_st = 0.0999; },
          "Stegsteifen: c\xCE\\st\xCEr = 0.0999 mm, gerechnet mit c\xCE\\st\xCEr = 1.5\xCE/.\xCErs\xCE\\" "c\xCEr = 36.0 mm\n" },
        { [](ColumnFlangeRecord* r) { r->c_st = 0.1001; }, "Stegsteifen: c\xCE\\st", false },
        { [](ColumnFlangeRecord* r) { r->a_r = 20; },
          "a\xCE\\" "b\xCEr = 20.0 mm > t\xCE\\" "fb\xCEr = 12.5 mm, gerechnet mit a\xCE\\" "b\xCEr = 12.5 mm\n" },
        { [](ColumnFlangeRecord* r) { r->a_st = 14; },
          "a\xCE\\st\xCEr = 14.0 mm > t\xCE\\st\xCEr = 10.0 mm, gerechnet mit a\xCE\\st\xCEr = 10.0 mm\n" },
        { [](ColumnFlangeRecord* r) { r->stiffener_plate.b = 200; },
          "b\xCE\\st\xCEr = 200.0 mm > (b\xCE\\" "fc\xCEr - t\xCE\\wc\xCEr)/2 = 136.0 mm, gerechnet mit b\xCE\\st\xCEr = 136.0 mm\n" },
        /* a breadth not given, at or below 0.01 mm, is said with the
           flange's half beside the web computed with, (280 - 8)/2 */
        { [](ColumnFlangeRecord* r) { r->stiffener_plate.b = 0; },
          "Stegsteifen: b\xCE\\st\xCEr = 0.0 mm, gerechnet mit b\xCE\\st\xCEr = (b\xCE\\" "fc\xCEr - t\xCE\\wc\xCEr)/2 = 136.0 mm\n" },
        { [](ColumnFlangeRecord* r) { r->stiffener_plate.b = 0.01; },
          "Stegsteifen: b\xCE\\st\xCEr = 0.01 mm, gerechnet mit b\xCE\\st\xCEr = (b\xCE\\" "fc\xCEr - t\xCE\\wc\xCEr)/2 = 136.0 mm\n" },
        { [](ColumnFlangeRecord* r) { r->stiffener_plate.b = 0.0101; }, "Stegsteifen: b\xCE\\st", false },
        { [](ColumnFlangeRecord* r) { r->stiffener_plate.l = 400; },
          "l\xCE\\st\xCEr = 400.0 mm > d\xCE\\" "c\xCEr + 2\xCE/.\xCErs\xCE\\" "c\xCEr = 244.0 mm, gerechnet mit l\xCE\\st\xCEr = 244.0 mm\n" },
        { [](ColumnFlangeRecord* r) { r->stiffener_plate.l = 240; },
          "l\xCE\\st\xCEr = 240.0 mm > d\xCE\\" "c\xCEr + 2\xCE/.\xCErs\xCE\\" "c\xCEr - 36.0 mm = 208.0 mm, gerechnet mit l\xCE\\st\xCEr = 208.0 mm\n" },
    };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Welded_Stiffened();
        c.apply(&r);
        PrintCapture cap;
        Column_Flange_Check(&r, cap.Stream(), 0, 0);
        End_Print_List_Text(cap.Stream());
        EXPECT_EQ(Contains(cap.Text(), c.line), c.said) << cap.Text();
    }
}

/* A row count above the 20 rows or below 1 is read as it stands (as the
   page keeps one typed there, and the block written with it is read back
   whole) and is an input error that names the field and the limit. */
TEST(ColumnFlange, RowCountOutsideItsRangeIsAnInputError)
{
    struct Case { int n, n_g; const char* line; };
    const Case CASES[] = {
        { 21, 2, "Anzahl Schraubenreihen n = 21, h\x94" "chstens 20 zul\x84ssig" },
        { 20, 21, "Anzahl Schraubenreihen zur Gruppenbildung n\xCE\\g\xCEr = 21, h\x94" "chstens 20 zul\x84ssig" },
        { 0, 2, "Anzahl Schraubenreihen n = 0, mindestens 1 erforderlich" },
        { 3, 0, "Anzahl Schraubenreihen zur Gruppenbildung n\xCE\\g\xCEr = 0, mindestens 1 erforderlich" },
    };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Sample();
        r.n_rows = c.n;
        r.n_group_rows = c.n_g;
        ColumnFlangeRecord back;
        Column_Flange_Init(&back);
        ASSERT_EQ(Read_Text(Written(&r), &back), 0) << c.n;
        EXPECT_EQ(back.n_rows, c.n);
        EXPECT_EQ(back.n_group_rows, c.n_g);
        EXPECT_EQ(Written(&back), Written(&r)) << c.n;
        PrintCapture cap;
        EXPECT_EQ(Column_Flange_Check(&back, cap.Stream(), 0, 0), 1);
        End_Print_List_Text(cap.Stream());
        EXPECT_TRUE(Contains(cap.Text(), c.line)) << cap.Text();
        EXPECT_EQ(back.n_rows, c.n);
    }
}

/* The end plate or cleat is at least b_fc - 2·(e_2s - 0.5·d_p) wide:
   b_fc 300, e_2s 60, d_p 37 (M20): 300 - 2·(60 - 18.5) = 217 mm. */
TEST(ColumnFlange, EndPlateWidthLimit)
{
    struct Case { double b_ep; int error; };
    const Case CASES[] = { { 200, 1 }, { 216.9, 1 }, { 217, 0 }, { 300, 0 } };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Heb300();
        r.e2s = 60;
        r.b_ep = c.b_ep;
        PrintCapture cap;
        EXPECT_EQ(Column_Flange_Check(&r, cap.Stream(), 0, 0), c.error) << c.b_ep << cap.Text();
        End_Print_List_Text(cap.Stream());
        char line[200];
        snprintf(line, sizeof line, "Blechbreite b\xCE\\" "ep\xCEr = %.1lf mm < b\xCE\\" "fc\xCEr - 2\xCE/.\xCEr(e\xCE\\" "2s\xCEr-0.5\xCE/.\xCEr" "d\xCE\\p\xCEr) = 217.0 mm",
                 c.b_ep);
        EXPECT_EQ(Contains(cap.Text(), line), c.error == 1) << cap.Text();
    }
}

/* Four bolts per row, model 1: a stiffener above the first row (e_st < 0)
   makes the joint an IH2 joint, one below it an IH4 joint. The column
   flange's row is a two-bolt T-stub whichever the joint, so the stiffener
   (8 mm, thinner than t_fc 19) bounds no flange moment here: both joints
   give the row's two-bolt resistance. */
TEST(ColumnFlange, FourBoltModel1JointTypeFromTheStiffener)
{
    EditionScope ed(EDITION_2010);
    struct Case { double e_st; const char* joint; };
    /* ±40 mm: outside the stiffener's zone 8/2 + 37/2 = 22.5 mm */
    const Case CASES[] = { { -40, "IH2-Anschluss: " }, { 40, "IH4-Anschluss: " } };
    double F[2] = { 0, 0 };
    for (int k = 0; k < 2; k++) {
        ColumnFlangeRecord r = Heb300();
        r.n_rows = 1;
        r.n_group_rows = 1;
        r.n_sr = 4;
        r.e2s = 40;
        r.w2 = 60;
        r.four_bolt_method = 1;
        r.row_bolts[0] = 4;
        r.row_kind[0] = 1;
        r.stiffeners = 1;
        r.n_st = 2;
        r.p_st[0] = 300;
        r.e_st = CASES[k].e_st;
        r.stiffener_plate.t = 8;                       /* t_fc 19 */
        Set_Default_Steel_Material(&r.stiffener_plate.material);
        Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
        ASSERT_EQ(o.check, 0) << o.text;
        EXPECT_TRUE(Contains(o.text, CASES[k].joint)) << o.text;
        F[k] = r.F_row[0];
        EXPECT_GT(F[k], 0) << o.text;
    }
    EXPECT_NEAR(F[0], F[1], 1e-6);
}

/* A stiffener stiffens a row only within 2m of it. HEB 300: m = 0.5·(300 -
   11) - 0.8·27 - 75 = 47.9 mm, 2m = 95.8 mm; one row, stiffener 10 mm
   without weld: m_2 = e_st - 5. e_st 110: m_2 = 105 > 95.8, the row counts
   as unstiffened (the resistance of the row without stiffeners); e_st 60:
   m_2 = 55, stiffened and stronger. */
/* HEB 300 (m 47.9, e 75), rows 1 and 2 40 mm apart, a stiffener 10 mm
   thick 30 mm above row 1: m2 = 25, α = 8 (2010: λ1 = 47.9/122.9 = 0.390
   below the α = 8 curve at λ2 = 25/122.9, 0.434). Row 1 alone:
   l_eff,cp = 2πm = 301.0 below l_eff,nc = α·m = 383.2. The group (row 1
   beside the stiffener, row 2 the last without a free end):
   Σl_eff,cp = 2·(πm + p) = 381.0 below Σl_eff,nc = p + α·m = 423.2. */
TEST(ColumnFlange, GroupBesideAStiffenerWhereTheCircularPatternsDecide)
{
    EditionScope ed(EDITION_2010);
    ColumnFlangeRecord r = Heb300();
    r.n_rows = r.n_group_rows = 2;
    r.p[0] = 40;
    r.stiffeners = 1;
    r.n_st = 2;
    r.p_st[0] = 300;
    r.e_st = -30;
    r.stiffener_plate.t = 10;
    r.a_st = 0;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
    ASSERT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(o.result, 0) << o.text;
    const double m = 47.9;
    EXPECT_NEAR(r.m2_row[0], 25, 1e-6) << o.text;
    EXPECT_NEAR(r.leff_min_row[0], 2 * M_PI * m, 1e-3) << o.text;
    char line[200];
    const double cp = 2 * (M_PI * m + 40);
    snprintf(line, sizeof line, "\xB2l\xCE\\eff,1\xCEr = min(\xB2l\xCE\\eff,nc\xCEr, \xB2l\xCE\\eff,cp\xCEr) = %.1lf mm,  "
             "\xB2l\xCE\\eff,cp\xCEr = %.1lf mm\n", cp, cp);
    EXPECT_TRUE(Contains(o.text, line)) << line << o.text;
}

TEST(ColumnFlange, StiffenerBeyondTwiceMDoesNotStiffenTheRow)
{
    EditionScope ed(EDITION_2010);
    auto row = [](int stiffeners, double e_st, std::string* text) {
        ColumnFlangeRecord r = Heb300();
        r.n_rows = 1;
        r.n_group_rows = 1;
        r.stiffeners = stiffeners;
        r.n_st = 2;
        r.p_st[0] = 300;
        r.e_st = e_st;
        r.stiffener_plate.t = 10;
        r.a_st = 0;
        Set_Default_Steel_Material(&r.stiffener_plate.material);
        Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
        EXPECT_EQ(o.check, 0) << o.text;
        if (text)
            *text = o.text;
        return r.F_row[0];
    };
    const double plain = row(0, 0, nullptr);
    std::string text;
    EXPECT_NEAR(row(1, 110, &text), plain, 1e-6);
    EXPECT_TRUE(Contains(text, "m\xCE\\" "2\xCEr = 105.0 mm > 2\xCE/.\xCErm = 95.8 mm  \x88  m\xCE\\" "2\xCEr = 0\n")) << text;
    EXPECT_GT(row(1, 60, nullptr), plain + 1000);
}

/* Mixed rows of the four-bolt model (handbook model, groups not formed
   here): a row of its two outer bolts has e = e_2s, one of its two inner
   bolts e = e_2s + w_2. HEB 300, e_2s 40, w_2 60: m = 0.5·(300 - 11) -
   0.8·27 - e, 82.9 mm outer and 22.9 mm inner. A row with another count
   of bolts is left out and says so. */
TEST(ColumnFlange, MixedFourBoltRowsTakeTheirBoltsEdgeDistance)
{
    EditionScope ed(EDITION_2010);
    struct Case { int bolts, kind; double m; };
    const Case CASES[] = { { 2, 0, 144.5 - 21.6 - 40 }, { 2, 1, 144.5 - 21.6 - 100 }, { 3, 0, 0 } };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Heb300();
        r.n_rows = 1;
        r.n_group_rows = 1;
        r.n_sr = 4;
        r.e2s = 40;
        r.w2 = 60;
        r.four_bolt_method = 2;
        r.row_bolts[0] = c.bolts;
        r.row_kind[0] = c.kind;
        Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
        ASSERT_EQ(o.check, 0) << o.text;
        if (c.bolts == 2) {
            EXPECT_NEAR(r.m_row[0], c.m, 1e-6) << c.kind;
            EXPECT_GT(r.F_row[0], 0);
        } else {
            EXPECT_TRUE(Contains(o.text, "3 Schrauben je Reihe: Schraubenreihe 1 wird ignoriert")) << o.text;
            EXPECT_DOUBLE_EQ(r.F_row[0], 0);
        }
    }
}

/* A weld as thick as the plate is a butt weld: F_Rd = 0.9·f_u/γM2·a·b_eff;
   thinner, two fillet welds: F_Rd = 2·f_u/(√3·β_w·γM2)·a·b_eff. Plate 8 ×
   150, f_y 460, f_u 540, β_w 1.0 on a flange t_f 13, f_yf 235: k = (13/8)·
   (235/460), b_eff = 8 + 2·24 + 7·k·13 = 131.5 ≥ (460/540)·150 = 127.8.
   a = 8: U = 460·8/(388.8·8) = 1.18, the method fails; a = 7.9: U =
   460·8/(498.8·7.9) = 0.93, b_eff holds. */
TEST(ColumnFlange, WeldedFlangeButtWeldAgainstFilletWelds)
{
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.material.f_y = 460;
    plate.material.f_u = 540;
    plate.material.beta_w = 1.0;
    plate.t = 8;
    plate.b = 150;
    const double b_eff = 8 + 2 * 24 + 7 * (13.0 / 8) * (235.0 / 460) * 13;
    ASSERT_NEAR(460 * 8 / (0.9 * 540 / 1.25 * 8), 1.183, 0.001);
    ASSERT_NEAR(460 * 8 / (2 * 540 / std::sqrt(3.0) / 1.25 * 7.9), 0.934, 0.001);
    struct Case { double a, expected; };
    const Case CASES[] = { { 8, 0 }, { 7.9, b_eff } };
    for (const Case& c : CASES)
        EXPECT_NEAR(Compute_Welded_Flange_Beff(&plate, 1, nullptr, 280, 13, 8, 24, 235, c.a, 0, 1.0, 1.25, 1), c.expected,
                    1e-9)
            << c.a;
}

/* A column profile changed and changed back leaves the block as it was:
   the stiffener 130 wide and 244 long and the weld a_st 5 fit HE 280 A,
   but under IPE 200 (b 100, t_w 5.6) they are bounded; the bounds must
   not stay in the record. */
TEST(ColumnFlange, ProfileChangedAndBackKeepsTheBlock)
{
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope ed(edition);
        for (int kind : { CONNECTION_WELDED, CONNECTION_END_PLATE }) {
            ColumnFlangeRecord r = kind == CONNECTION_WELDED ? Welded_Stiffened() : End_Plate_Stiffened();
            r.column_source = 1;
            Profile_Default_HE280A(&r.column_profile);
            r.stiffener_plate.t = 6;
            r.a_st = 5;
            Column_Flange_Prepare(&r);
            const std::string before = Written(&r);
            for (int (*profile)(ProfileRecord*) : { Profile_Default_IPE200, Profile_Default_HE280A }) {
                profile(&r.column_profile);
                Column_Flange_Prepare(&r);
                if (Column_Flange_Check(&r, nullptr, 0, 0) == 0)
                    Column_Flange_Compute(&r, nullptr, 0);
            }
            EXPECT_EQ(Written(&r), before) << kind << " in " << edition;
        }
    }
}

/* The backing plates' sizes and the stiffeners' distance are working values.
   2025, HE B 300 by plates (b_fc 300, t_wc 11, r 27): backing plates
   without sizes are computed b_bp = (300 - 11 - 2·27)/2 = 117.5 wide and
   2d long; two stiffeners 140 apart give d_st = 140. The check and the
   computation leave the stored record's fields as they were. */
TEST(ColumnFlange, BackingPlatesAndStiffenerDistanceAreWorkingValues)
{
    EditionScope edition(EDITION_2025);
    ColumnFlangeRecord r = Heb300();
    r.backing_plates = 1;
    r.backing_plate.t = 10;
    r.backing_plate.b = 0;
    r.backing_plate.l = 0;
    r.stiffeners = 1;
    r.n_st = 2;
    r.p_st[0] = 140;
    r.stiffener_plate.t = 10;
    ColumnFlangeRecord used;
    Column_Flange_In_Use(&r, &used, nullptr);
    ASSERT_GT(used.bolts.d, 0.0);
    EXPECT_DOUBLE_EQ(used.b_bp, 117.5);
    EXPECT_DOUBLE_EQ(used.l_bp, 2 * used.bolts.d);
    EXPECT_DOUBLE_EQ(used.d_st, 140);
    Column_Flange_Check(&r, nullptr, 0, 0);
    Column_Flange_Compute(&r, nullptr, 0);
    EXPECT_EQ(r.b_bp, 0.0);
    EXPECT_EQ(r.l_bp, 0.0);
    EXPECT_EQ(r.d_st, 0.0);
}

/* A row of four bolts below an intermediate stiffener thinner than the end
   stiffeners (n_st 3, t_st 12, t_stz 8, welds a_st 4), 2025, γM0 1.05,
   γM2 1.20; HEB 300 flange S235 (t_fc 19), stiffeners S355. Stiffeners at
   50, 215 and 500 mm, the row at 250 mm (e_st = -200), e_2s 40, w_2 60:
   - the column flange's T-stub has two bolts a row: m to the inner bolt,
     m = 0.5·(300 - 11) - 0.8·27 - (40 + 60) = 22.9, e = 40;
   - m_2 = 250 - (215 + 8/2 + 0.8·√2·4) = 26.47 (t_stz, not t_st: 24.47);
   - inner row next to a stiffener: α = 4 + 1.67·(e/m)·(m/m_2)^(2/3) = 6.65
     above 4 + 1.25·e/m = 6.18; l_eff,cp = 2π·m, l_eff,nc = α·m;
   - prying (HV bolts), n = min(40, 1.25·m); mode 2 governs:
     (2·0.25·l_eff,nc·19²·235/1.05 + n·2·0.9·1000·244.8/1.20)/(m + n).
   No resistance of the flange's T-stub reads the stiffener plate itself:
   in S235 the row gives the same. */
TEST(ColumnFlange, FourBoltRowBelowAThinnerIntermediateStiffener)
{
    EditionScope ed(EDITION_2025);
    const double m = 0.5 * (300 - 11) - 0.8 * 27 - (40 + 60), e = 40;
    const double m2 = 250 - (215 + 8 / 2.0 + 0.8 * std::sqrt(2.0) * 4);
    const double alpha_f = 4 + 1.67 * (e / m) * std::pow(m / m2, 2.0 / 3.0);
    ASSERT_GT(alpha_f, 4 + 1.25 * e / m);
    ASSERT_LT(alpha_f, 8);
    const double l_1 = std::fmin(2 * M_PI * m, alpha_f * m), l_2 = alpha_f * m;
    const double n = std::fmin(40, 1.25 * m), e_w = 37.0 / 4;
    const double sum_Ft = 2 * 0.9 * 1000 * 244.8 / 1.20;
    const double M_pl_1 = 0.25 * l_1 * 19 * 19 * 235 / 1.05, M_pl_2 = 0.25 * l_2 * 19 * 19 * 235 / 1.05;
    const double mode_1 = (8 * n - 2 * e_w) * M_pl_1 / (2 * m * n - e_w * (m + n));
    const double mode_2 = (2 * M_pl_2 + n * sum_Ft) / (m + n);
    ASSERT_LT(mode_2, std::fmin(mode_1, sum_Ft));

    for (int stiffener_grade : { 2, 0 }) {
        ColumnFlangeRecord r = Heb300();
        r.gamma_M0 = 1.05;
        r.gamma_M2 = 1.20;
        r.n_rows = r.n_group_rows = 1;
        r.e1s = 250;
        r.n_sr = 4;
        r.e2s = 40;
        r.w2 = 60;
        r.four_bolt_method = 1;
        r.row_bolts[0] = 4;
        r.stiffeners = 1;
        r.n_st = 3;
        r.e_st = -200;
        r.p_st[0] = 165;
        r.p_st[1] = 285;
        r.stiffener_plate.t = 12;
        r.t_st1 = 0;
        r.t_stz = 8;
        r.a_st = 4;
        r.a_st1 = 4;
        Set_Default_Steel_Material(&r.stiffener_plate.material);
        r.stiffener_plate.material.grade_index = stiffener_grade;
        Outcome o = Checked_And_Computed(&r, DETAIL_FULL);
        ASSERT_EQ(o.check, 0) << o.text;
        EXPECT_EQ(o.result, 0) << o.text;
        EXPECT_NEAR(r.m2_row[0], m2, 1e-6) << o.text;
        EXPECT_NEAR(r.F_row[0], mode_2, 1.0) << "stiffener grade " << stiffener_grade << "\n" << o.text;
    }
}

/* A row that only the rows for grouping add, standing at a stiffener: the
   page shows no spacing for it, so the collision is noted under the count
   of rows for grouping, which adds the row; a given row's collision under
   its spacing. Rows from e_1s = 0 at 0 and p1-2 = 95; one stiffener 10 mm
   at e_st = 95, its zone 95 ± (5 + 18.5) for washers d_p = 37. */
TEST(ColumnFlange, StiffenerCollisionOfAnAddedRowNotedUnderGroupCount)
{
    struct Case { int n, n_g; };
    const Case CASES[] = { {1, 2}, {2, 2} };
    const long group = (long)offsetof(ColumnFlangeRecord, n_group_rows);
    const long p12 = (long)offsetof(ColumnFlangeRecord, p);
    const std::string LINE = "Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs)";
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.n);
        ColumnFlangeRecord r = Sample();
        r.stiffeners = 1;
        r.n_st = 1;
        r.stiffener_plate.t = 10;
        Set_Default_Steel_Material(&r.stiffener_plate.material);
        r.e_st = 95;
        r.n_rows = c.n;
        r.n_group_rows = c.n_g;
        Clear_Input_Errors();
        EXPECT_EQ(Column_Flange_Check(&r, nullptr, 0, 0), 1);
        const char* under_group = Input_Error_Text(group);
        const char* under_p12 = Input_Error_Text(p12);
        EXPECT_EQ(std::string(under_group ? under_group : ""), c.n < 2 ? LINE : "");
        EXPECT_EQ(std::string(under_p12 ? under_p12 : ""), c.n < 2 ? "" : LINE);
    }
    Clear_Input_Errors();
}

/* ---- welds of the welded kind: a throat not given ------------------------- */

namespace {

/* HE 280 A in S235 (t_fc 13, b_fc 280, t_wc 8, s_c 24, d_c 196), beam
   flange 12.5 × 150 S235 welded to it, γM0 1.0, γM2 1.25. k = 13/12.5 > 1:
   1, b_eff = 8 + 2·24 + 7·13 = 147 mm ≥ (235/360)·150 = 97.9 mm; the welds
   must carry F_Ed = 147·12.5·235 = 431.81 kN with 2·f_vw,d·a·b_eff,
   f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm². */
ColumnFlangeRecord Welded_Beam_Flange(double a_b)
{
    ColumnFlangeRecord r = Sample();
    r.connection_kind = CONNECTION_WELDED;
    r.beam_flange.t = 12.5;
    r.beam_flange.b = 150;
    r.a_r = a_b;
    return r;
}

const double F_VW_D = 360 / (std::sqrt(3.0) * 0.8 * 1.25);

}

/* The welded kind rests on the welds of the beam flange (4.10): a throat
   of 0.1 mm or less is refused, named with its value; above it the welds
   are checked, too thin ones make the method inapplicable (a_b 0.11:
   U = 431.81/(2·207.85·0.11·147) = 64.241; a_b 5: 431.81/305.53 = 1.413),
   a_b 7.1 carries (U = 0.995): F_t,fc,Rd = 431.81 kN. Under 250 kN the
   refused 0 and 0.1 passed with U 0.579. */
TEST(ColumnFlange, WeldedBeamFlangeWithoutThroatIsRefused)
{
    const double F_Ed = 147 * 12.5 * 235.0;
    struct Case {
        double a_b;
        const char* line;       /* the check's refusal, or null */
        double U;               /* of the welds, 0: refused */
        const char* shown;      /* in the input lines: never as the other side of 0.1 */
    };
    const Case CASES[] = {
        { 0.0, "Schwei\xE1naht Tr\x84ger - St\x81tze: a\xCE\\b\xCEr = 0.0 mm, > 0.1 mm erforderlich", 0, "0.0" },
        { 0.1, "Schwei\xE1naht Tr\x84ger - St\x81tze: a\xCE\\b\xCEr = 0.1 mm, > 0.1 mm erforderlich", 0, "0.1" },
        { 0.1001, nullptr, F_Ed / (2 * F_VW_D * 0.1001 * 147), "0.1001" },
        { 0.11, nullptr, F_Ed / (2 * F_VW_D * 0.11 * 147), "0.11" },
        { 5.0, nullptr, F_Ed / (2 * F_VW_D * 5.0 * 147), "5.0" },
        { 7.1, nullptr, F_Ed / (2 * F_VW_D * 7.1 * 147), "7.1" },
    };
    for (int edition : { EDITION_2010, EDITION_2025 }) {
        EditionScope ed(edition);
        for (const Case& c : CASES) {
            SCOPED_TRACE(testing::Message() << "edition " << edition << " a_b " << c.a_b);
            ColumnFlangeRecord r = Welded_Beam_Flange(c.a_b);
            PrintCapture input;
            Column_Flange_Print_Input(&r, input.Stream(), 0);
            End_Print_List_Text(input.Stream());
            EXPECT_TRUE(Contains(input.Text(), std::string("die St\x81tze a\xCE\\b\xCEr = ") + c.shown + " mm\n"))
                << input.Text();
            Clear_Input_Errors();
            Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
            if (c.line) {
                EXPECT_EQ(o.check, 1) << o.text;
                EXPECT_TRUE(Contains(o.text, std::string(c.line) + " " + Error_Mark_Markup())) << o.text;
                const char* note = Input_Error_Text((long)offsetof(ColumnFlangeRecord, a_r));
                ASSERT_NE(note, nullptr);
                EXPECT_EQ(Input_Note_Is_Condition((long)offsetof(ColumnFlangeRecord, a_r)), 0);
                continue;
            }
            ASSERT_EQ(o.check, 0) << o.text;
            char U[32];
            snprintf(U, sizeof U, "= %.3lf", c.U);
            EXPECT_TRUE(Contains(o.text, U)) << U << "\n" << o.text;
            if (c.U > 1.001) {
                EXPECT_EQ(o.result, 1) << o.text;
                EXPECT_TRUE(Contains(o.text, "Verfahren nicht anwendbar")) << o.text;
            } else {
                EXPECT_EQ(o.result, 0) << o.text;
                EXPECT_NEAR(r.F_t_fc_Rd, F_Ed, 0.1);
            }
        }
    }
    Clear_Input_Errors();
}

/* Shorter web stiffeners 10 × 100 × 100 S235 (two-sided ribs) under the
   beam flange of above with a_b 5 (the unstiffened control does not apply,
   U 1.413): the ribs carry what the web takes over their length and what
   their welds to the flange carry.
   - Web: l_min = 0.5·F/(t_wc·τ_Rd) + r, r = 1.5·s_c = 36, τ_Rd = 235/√3:
     F = 2·8·135.68·(100 - 36) = 138.94 kN.
   - Flange welds a_st (simplified): b_1 = 100 - 36 = 64, e_F = 100 - 32 =
     68, l_1 = 64, e_H = 100 - 64/3 = 78.67; per rib F_R = F/2·(280 - 8 -
     48)/280 and H = F_R·e_F/e_H, (F_R² + H²)^½/(2·b_1) ≤ f_vw,d·a_st:
     F = 2·(280/224)·2·64·207.85·a_st/(1 + (68/78.67)²)^½ = 50.32 kN per mm
     (a_st 1: U 1.987 under 100 kN, a_st 2: 0.994).
   A throat of 0.1 mm or less leaves the welds out: the ribs' 138.94 kN
   (U 0.720), with the condition in the list and under a_st. */
TEST(ColumnFlange, WeldedShortRibsWithoutWeldThroatSayIt)
{
    const double tau = 235 / std::sqrt(3.0);
    const double web = 2 * 8 * tau * (100 - 36);
    const double per_mm = 2 * (280.0 / 224.0) * 2 * 64 * F_VW_D / std::sqrt(1 + std::pow(68 / (100 - 64 / 3.0), 2));
    struct Case {
        double a_st;
        int said;
        double F;
        const char* printed;            /* the throat as the rules' lines print it: on its side of 0.1 */
    };
    const Case CASES[] = {
        { 0.0, 1, web, "0.0" }, { 0.1, 1, web, "0.1" }, { 0.1001, 0, 0.1001 * per_mm, "0.1001" },
        { 1.0, 0, per_mm, "1.0" }, { 2.0, 0, 2 * per_mm, "2.0" },
    };
    const long A_ST = (long)offsetof(ColumnFlangeRecord, a_st);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "a_st " << c.a_st);
        ColumnFlangeRecord r = Welded_Beam_Flange(5.0);
        r.stiffeners = 1;
        r.stiffener_plate.t = 10;
        r.stiffener_plate.b = 100;
        r.stiffener_plate.l = 100;
        Set_Default_Steel_Material(&r.stiffener_plate.material);
        r.a_st = c.a_st;
        Clear_Input_Errors();
        Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
        ASSERT_EQ(o.check, 0) << o.text;
        EXPECT_EQ(o.result, 0) << o.text;
        EXPECT_NEAR(r.F_t_fc_Rd, c.F, 5.0) << o.text;
        char line[96];
        snprintf(line, sizeof line, "a\xCE\\st\xCEr = %s mm: Schwei\xE1n\x84hte der Steifen nicht nachgewiesen ",
                 c.a_st == 0 ? "0.0" : "0.1");
        EXPECT_EQ(Contains(o.text, std::string(line) + EC3_Condition_Markup()), c.said == 1) << o.text;
        /* a throat the ribs' welds are checked with is below the annex's
           least (√t_max - 0.5, t_max the 13 mm column flange) and below
           3 mm (EN 1993-1-8 4.5.2) here: the list's conditions, both noted
           under a_st */
        const char* note = Input_Error_Text(A_ST);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(Input_Note_Is_Condition(A_ST), 1);
        EXPECT_EQ(Contains(note, "nicht nachgewiesen"), c.said == 1) << note;
        std::vector<std::string> notes;
        long at = 0;
        for (int i = 0; i < Input_Error_Count(); i++)
            if (const char* n = Input_Error_At(i, &at))
                if (at == A_ST)
                    notes.push_back(n);
        char annex[128], least[64];
        snprintf(annex, sizeof annex,
                 "NA-DE: Blechdicke tmax \xF2 3 mm: Nahtdicke a = %s mm < amin = \xFBtmax - 0.5 = %.2f mm", c.printed,
                 std::sqrt(13.0) - 0.5);
        snprintf(least, sizeof least, "Nahtdicke a = %s mm < amin = 3 mm", c.printed);
        const std::vector<std::string> expected =
            c.said == 1 ? std::vector<std::string>{notes.empty() ? "" : notes[0]} : std::vector<std::string>{annex, least};
        EXPECT_EQ(notes, expected);
    }
    /* stiffeners over the full height check their welds at any throat
       (a throat of 0 carries nothing: not effective, and the beam flange's
       welds do not carry either): nothing more to say */
    ColumnFlangeRecord r = Welded_Beam_Flange(5.0);
    r.stiffeners = 1;
    r.stiffener_plate.t = 10;
    r.stiffener_plate.l = 0;
    Set_Default_Steel_Material(&r.stiffener_plate.material);
    r.a_st = 0;
    Clear_Input_Errors();
    Outcome o = Checked_And_Computed(&r, DETAIL_STANDARD);
    EXPECT_EQ(o.check, 0) << o.text;
    EXPECT_EQ(Input_Error_Text(A_ST), nullptr) << o.text;
    EXPECT_EQ(o.result, 1) << o.text;
    EXPECT_TRUE(Contains(o.text, "Steifen nicht wirksam")) << o.text;
    Clear_Input_Errors();
}

/* Welded stiffeners' fillet welds (a_st 3) join the column flange (part 1)
   and the stiffener plate (part 2); a part thinner than the least welded
   thickness of EN 1993-1-8 4.1, 4 mm, is noted under its own thickness:
   column flange typed 20 mm with a stiffener plate 3.5 mm (2010) under
   t_st, never under t_fc; the parts the other way round under t_fc. */
TEST(ColumnFlange, AThinWeldedPartIsNotedUnderItsOwnThickness)
{
    EditionScope ed(EDITION_2010);
    const long t_st = (long)offsetof(ColumnFlangeRecord, stiffener_plate) + (long)offsetof(SteelPlate, t);
    const long t_fc = (long)offsetof(ColumnFlangeRecord, column_flange) + (long)offsetof(SteelPlate, t);
    struct Case { double t_fc, t_st; long field; const char* note; };
    const Case CASES[] = {
        { 20.0, 3.5, t_st, "Blechdicke t2 = 3.5 mm < 4.0 mm" },
        { 3.8, 10.0, t_fc, "Blechdicke t1 = 3.8 mm < 4.0 mm" },
    };
    for (const Case& c : CASES) {
        ColumnFlangeRecord r = Welded_Stiffened();
        r.column_flange.t = c.t_fc;
        r.stiffener_plate.t = c.t_st;
        r.a_st = 3;
        Clear_Input_Errors();
        Column_Flange_Check(&r, nullptr, DETAIL_STANDARD, 0);
        int found = 0;
        for (int i = 0; i < Input_Error_Count(); i++) {
            long offset = NO_FIELD;
            const std::string note = Input_Error_At(i, &offset);
            if (note.find("Blechdicke t") == 0) {
                EXPECT_EQ(offset, c.field) << note;
                EXPECT_EQ(note, c.note);
                found++;
            }
        }
        EXPECT_EQ(found, 1) << c.t_fc << " " << c.t_st;
    }
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_column_flange_test

/* The load table of the page and the check with the load combinations say
   the same about every value of a row: a value the check compares stands
   in an editable field of the page, a value it leaves out stands read-only
   and the print list names it as not checked. No value is hidden. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/load_headings.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/loadcheck.h"
#include "stahl_ec3/textout.h"

namespace stahl_ec3_load_columns_test {
namespace {

namespace {

/* Every resistance the check of the component may take: 100 kN (and
   100 N/mm² for the weld's stresses on a throat of 100 mm x 10 mm, so that
   100 kN is again the limit); bolt rows of one row with two bolts. */
void Resistances(JobRecord* job)
{
    const double R = 100000.0;
    job->column_web_panel.V_wp_Rd = R;
    job->column_web_compression.F_c_wc_Rd = R;
    job->column_web_tension.F_t_wc_Rd = R;
    job->column_flange.F_t_fc_Rd = R;
    job->column_flange.n_rows = 1;
    job->column_flange.n_sr = 2;
    job->column_flange.F_row[0] = 2.0 * R;
    job->end_plate.n_rows = 1;
    job->end_plate.n_sr = 2;
    job->end_plate.F_row[0] = 2.0 * R;
    job->flange_cleat.F_a_Rd = 2.0 * R;
    job->beam_flange_compression.F_c_fb_Rd = R;
    job->beam_web_tension.F_t_wb_Rd = R;
    job->plate.N_t_Rd = job->plate.N_c_Rd = job->plate.V_Rd = R;
    job->bolts_tension.F_tp_Rd = R;
    job->bolts_shear.F_v_Rd = job->bolts_shear.F_t_Rd = R;
    job->plate_bearing.F_b_Rd = R;
    job->weld.F_w_Rd = R;
    job->weld.f_w_1_Rd = job->weld.f_w_2_Rd = 100.0;
    job->weld.weld.l_w = 100.0;
    job->weld.weld.a = 10.0;
    job->haunched_beam.F_c_v_Rd = R;
    job->thermal_end_plate.F_c_e_Rd = R;
}

/* The states of the switches that decide which values a check takes, and
   the values in kN that stand beside the tested one: 1 kN, except in the
   third column of the bolts in shear, which have no resistance there (any
   value fails, which their own row of the table shows). */
struct SwitchState {
    const char* what;
    int component;
    void (*set)(JobRecord* job);
    double beside[3] = {1.0, 1.0, 1.0};
};

const SwitchState STATES[] = {
    {"1", 1, nullptr},
    {"2", 2, nullptr},
    {"3", 3, nullptr},
    {"4, bolted", 4, [](JobRecord* j) { j->column_flange.connection_kind = CONNECTION_END_PLATE; }},
    {"4, welded", 4, [](JobRecord* j) { j->column_flange.connection_kind = CONNECTION_WELDED; }},
    {"5", 5, nullptr},
    {"6", 6, nullptr},
    {"7", 7, nullptr},
    {"8", 8, nullptr},
    {"9, all on", 9, [](JobRecord* j) { j->plate.tension = j->plate.compression = j->plate.shear = 1; }},
    {"9, tension only", 9, [](JobRecord* j) { j->plate.tension = 1; }},
    {"9, compression only", 9, [](JobRecord* j) { j->plate.compression = 1; }},
    {"9, shear only", 9, [](JobRecord* j) { j->plate.shear = 1; }},
    {"10", 10, nullptr},
    /* without tension the component computes no F_t,Rd */
    {"11, shear alone", 11, [](JobRecord* j) { j->bolts_shear.shear_with_tension = 0; j->bolts_shear.F_t_Rd = 0.0; },
     {1.0, 1.0, 0.0}},
    {"11, shear with tension", 11, [](JobRecord* j) { j->bolts_shear.shear_with_tension = 1; }, {1.0, 1.0, 0.0}},
    {"12", 12, nullptr},
    {"19, simplified", 19, [](JobRecord* j) { j->weld.method = 0; }},
    {"19, directional", 19, [](JobRecord* j) { j->weld.method = 1; }},
    {"20", 20, nullptr},
    {"15", 15, nullptr},
};

std::string Check_Text(JobRecord* job, int component)
{
    Init_Host_Stdio();
    Reset_Text_Writer();
    FILE* s = tmpfile();
    Verify_Load_Combinations(job, component, s, 1);
    End_Print_List_Text(s);
    std::string text;
    rewind(s);
    for (int c; (c = fgetc(s)) != EOF;)
        text += (char)c;
    fclose(s);
    return text;
}

}

/* For every component and state of its switches, and every column k: a row
   with 300 kN in column k and the values beside it. With every
   resistance 100 kN a compared 300 kN gives U >= 3 (or -1 where the
   component has no resistance for it); the 1 kN values keep U below 0.1
   (the weld's resultant: sqrt(1 + 3 (1 + 1)) kN / 100 kN). */
TEST(LoadColumns, ThePageShowsWhatTheCheckTakes)
{
    for (const SwitchState& st : STATES) {
        const LoadTableLayout* layout = Load_Table_Layout(st.component);
        ASSERT_NE(layout, nullptr) << st.what;
        for (int k = 0; k < 3; k++) {
            JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
            Init_Job(job, st.component);
            Resistances(job);
            if (st.set)
                st.set(job);
            job->proof = 1;
            job->n_loads = 1;
            job->loads = (LoadRecord*)calloc(1, sizeof(LoadRecord));
            for (int i = 0; i < 3; i++)
                job->loads[0].values[i] = i == k ? 300000.0 : st.beside[i] * 1000.0;
            const std::string text = Check_Text(job, st.component);
            const double U = job->loads[0].U;
            const bool compared = U >= 2.9 || U < -0.5;
            if (!compared) {
                EXPECT_LT(U, 0.1) << st.what << " column " << k + 1;
            }
            /* shown, and editable exactly when compared */
            EXPECT_LT(k, layout->values) << st.what << " column " << k + 1;
            const bool editable = Load_Column_Switched_Off(job, st.component, k) == nullptr;
            EXPECT_EQ(editable, compared) << st.what << " column " << k + 1 << ", U = " << U << "\n" << text;
            /* a value left out is named with its quantity */
            char label[32];
            const std::string unchecked =
                std::string(Load_Column_Label(&layout->heading[k], label, sizeof label)) + " = 300.0 kN wird nicht nachgewiesen";
            EXPECT_EQ(text.find(unchecked) != std::string::npos, !compared) << st.what << " column " << k + 1 << "\n" << text;
            free(job->loads);
            free(job->print.remarks);
            free(job);
        }
    }
}

/* Every column bears the symbol of what it is compared with: a symbol
   and a subscript, never a blank one. */
TEST(LoadColumns, EveryHeadingNamesItsQuantity)
{
    for (const LoadTableLayout& l : LOAD_TABLE_LAYOUTS)
        for (int k = 0; k < l.values; k++) {
            const std::string symbol = l.heading[k].symbol, index = l.heading[k].index;
            EXPECT_FALSE(symbol.empty()) << "component " << l.component << " column " << k + 1;
            EXPECT_TRUE(!index.empty() && index.find(' ') == std::string::npos)
                << "component " << l.component << " column " << k + 1 << ": \"" << index << "\"";
        }
}

/* The sample of the bolts in shear with 50 kN in the third column, which
   the bolts do not take: the list names the value and the item keeps the
   verdict of its shear check, line for line as without it. */
TEST(LoadColumns, BoltsInShearNameTheirThirdValueAndKeepTheirVerdict)
{
    const std::string sample = Sample_Input(21);
    const size_t name = sample.find(" LK~1");
    ASSERT_NE(name, std::string::npos);
    const size_t values = sample.find('\n', name) + 1;
    const size_t end = sample.find('\n', values);
    const std::string line = sample.substr(values, end - values);
    ASSERT_EQ(line.substr(line.size() - 9), " 0.000000") << line;
    const std::string with_third =
        sample.substr(0, values) + line.substr(0, line.size() - 9) + " 50000.000000" + sample.substr(end);
    int rc_sample = 0, rc = 0;
    const std::string plain = Run_Input(21, sample, &rc_sample);
    const std::string prl = Run_Input(21, with_third, &rc);
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(prl.empty());
    const char* const SHEAR = "\xCEtF\xCE\\v,Ed\xCEr = ";
    const size_t at = plain.find(SHEAR), at3 = prl.find(SHEAR);
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(at3, std::string::npos);
    EXPECT_EQ(prl.substr(at3, prl.find('\n', at3) - at3), plain.substr(at, plain.find('\n', at) - at));
    EXPECT_TRUE(Has_Line(prl, "\xCEtF\xCE\\3,Ed\xCEr = 50.0 kN wird nicht nachgewiesen (dritte Spalte; "
                              "Schrauben auf Abscheren nehmen "
                              "nur F\xCE\\v,Ed\xCEr und F\xCE\\t,Ed\xCEr der ersten beiden Spalten auf)"))
        << prl;
    EXPECT_EQ(prl.find("Rd\xCEr \xF3 0"), std::string::npos);
    EXPECT_NE(prl.find("Nachweis erbracht"), std::string::npos);
    EXPECT_EQ(prl.find("nicht gew\x84hrleistet"), std::string::npos);
}

}  // namespace
}  // namespace stahl_ec3_load_columns_test

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_count_limits_test {
namespace {

namespace {

/* One count field of a component: the field set to a count, the check run
   on the component's defaults with a print stream. */
struct CountField {
    const char* what;
    int limit;
    int (*check_with)(int count, PrintStream* s);
    const char* named;          /* the field as the input error names it */
};

const CountField COUNT_FIELDS[] = {
    {"bolts in tension, bolts", 1000,
     [](int n, PrintStream* s) {
         BoltsTensionRecord r;
         Bolts_Tension_Defaults(&r);
         r.n = n;
         return Bolts_Tension_Check(&r, s, 0, 0);
     },
     "Anzahl Schrauben n\xCE\\s\xCEr"},
    {"bolts in shear, bolts", 1000,
     [](int n, PrintStream* s) {
         BoltsShearRecord r;
         Bolts_Shear_Defaults(&r);
         r.n = n;
         return Bolts_Shear_Check(&r, s, 0, 0);
     },
     "Anzahl Schrauben n\xCE\\s\xCEr"},
    {"plate in bearing, rows", 20,
     [](int n, PrintStream* s) {
         PlateBearingRecord r;
         Plate_Bearing_Defaults(&r);
         r.n_s1 = n;
         return Plate_Bearing_Check(&r, s, 0, 0);
     },
     "Anzahl Schraubenreihen n\xCE\\s1\xCEr"},
    {"plate in bearing, bolts per row", 20,
     [](int n, PrintStream* s) {
         PlateBearingRecord r;
         Plate_Bearing_Defaults(&r);
         r.n_s2 = n;
         return Plate_Bearing_Check(&r, s, 0, 0);
     },
     "Anzahl Schrauben je Schraubenreihe n\xCE\\s2\xCEr"},
    {"column flange, rows", 20,
     [](int n, PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.n_rows = n;
         return Column_Flange_Check(&r, s, 0, 0);
     },
     "Anzahl Schraubenreihen n"},
    {"column flange, rows of groups", 20,
     [](int n, PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.n_rows = 20;
         r.n_group_rows = n;
         return Column_Flange_Check(&r, s, 0, 0);
     },
     "Anzahl Schraubenreihen zur Gruppenbildung n\xCE\\g\xCEr"},
};

std::string Checked(const CountField& f, int count, int* result)
{
    PrintCapture cap;
    *result = f.check_with(count, cap.Stream());
    End_Print_List_Text(cap.Stream());
    return cap.Text();
}

}

/* A count up to its limit is taken; one above it (and far above, as the
   field's own bound of 10^9) is an input error that names the field and
   the limit. */
TEST(CountLimits, EachCountFieldHasItsLimit)
{
    for (const CountField& f : COUNT_FIELDS) {
        int result = -1;
        std::string text = Checked(f, f.limit, &result);
        EXPECT_EQ(result, 0) << f.what << "\n" << text;
        EXPECT_EQ(text.find("zul\x84ssig"), std::string::npos) << f.what << "\n" << text;
        for (int count : {f.limit + 1, 1000000000}) {
            text = Checked(f, count, &result);
            EXPECT_EQ(result, 1) << f.what << " " << count;
            const std::string line = std::string(f.named) + " = " + std::to_string(count) + ", h\x94" "chstens "
                                     + std::to_string(f.limit) + " zul\x84ssig";
            EXPECT_NE(text.find(line), std::string::npos) << f.what << "\n" << text;
        }
    }
}

namespace {

/* The sample K<icon>_01 with its count fields set to count, as a save
   writes it. */
std::string Sample_With_Counts(int icon, int count)
{
    const int component = Icon_To_Component(icon);
    const std::string path = std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(icon) + "_01.INP";
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    FILE* in = fopen(path.c_str(), "r");
    EXPECT_NE(in, nullptr) << path;
    if (!in) {
        free(job);
        return "";
    }
    EXPECT_EQ(Read_Input_File(in, job, component), 0) << path;
    Read_Active_NAD_Name(in);
    fclose(in);
    if (component == 10)
        job->bolts_tension.n = count;
    if (component == 11)
        job->bolts_shear.n = count;
    if (component == 12)
        job->plate_bearing.n_s1 = job->plate_bearing.n_s2 = count;
    std::string text = Written_Back(job, component);
    free(job->loads);
    free(job->print.remarks);
    free(job);
    return text;
}

}

/* A batch run with every count at its limit computes and writes a print
   list a viewer can take (under 2 MB); above the limit the list names the
   input error. */
TEST(CountLimits, BatchRunAtTheLimit)
{
    struct Item {
        int icon, limit;
        const char* computed;   /* a line of the computation at the limit */
        const char* named;
    };
    const Item ITEMS[] = {
        {20, 1000, "f\x81r 1000 Schrauben", "Anzahl Schrauben n\xCE\\s\xCEr = 1001, h\x94" "chstens 1000 zul\x84ssig"},
        {21, 1000, "f\x81r 1000 Schraube", "Anzahl Schrauben n\xCE\\s\xCEr = 1001, h\x94" "chstens 1000 zul\x84ssig"},
        {22, 20, "Lochleibungstragf\x84higkeit f\x81r 20x20 Schrauben",
         "Anzahl Schraubenreihen n\xCE\\s1\xCEr = 21, h\x94" "chstens 20 zul\x84ssig"},
    };
    for (const Item& item : ITEMS) {
        int rc = 0;
        std::string prl = Run_Input(item.icon, Sample_With_Counts(item.icon, item.limit), &rc);
        EXPECT_EQ(rc, 1) << item.icon;
        EXPECT_LT(prl.size(), 2u * 1024 * 1024) << item.icon;
        EXPECT_NE(prl.find(item.computed), std::string::npos) << item.icon;
        EXPECT_EQ(prl.find("Fehler in den Eingabedaten"), std::string::npos) << item.icon;

        prl = Run_Input(item.icon, Sample_With_Counts(item.icon, item.limit + 1), &rc);
        EXPECT_EQ(rc, 1) << item.icon;
        EXPECT_NE(prl.find(item.named), std::string::npos) << item.icon << "\n" << prl;
        EXPECT_NE(prl.find("Fehler in den Eingabedaten"), std::string::npos) << item.icon;
    }
}

namespace {

/* The sample K<icon>_01 changed by set, as a save writes it, read back. */
int Read_Changed_Sample(int icon, void (*set)(JobRecord* job))
{
    const int component = Icon_To_Component(icon);
    const std::string path = std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(icon) + "_01.INP";
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    FILE* in = fopen(path.c_str(), "r");
    EXPECT_NE(in, nullptr) << path;
    if (in) {
        EXPECT_EQ(Read_Input_File(in, job, component), 0) << path;
        Read_Active_NAD_Name(in);
        fclose(in);
    }
    set(job);
    const std::string text = Written_Back(job, component);
    free(job->loads);
    free(job->print.remarks);
    job->loads = nullptr;
    job->print.remarks = nullptr;
    FILE* back = tmpfile();
    fwrite(text.data(), 1, text.size(), back);
    rewind(back);
    const int result = Read_Input_File(back, job, component);
    fclose(back);
    free(job->loads);
    free(job->print.remarks);
    free(job);
    return result;
}

}

/* Counts a field offers only as one of a few choices (shear planes 1 or 2,
   web plates 0 to 2) multiply a resistance: a file with another count is a
   read error; the offered ones read. */
TEST(CountLimits, ChoiceCountsOutsideTheChoicesAreReadErrors)
{
    struct Case {
        const char* what;
        int icon;
        void (*set)(JobRecord* job);
        int error;
    };
    const Case CASES[] = {
        {"bolts in shear, 2 shear planes", 21, [](JobRecord* j) { j->bolts_shear.m = 2; }, 0},
        {"bolts in shear, 3 shear planes", 21, [](JobRecord* j) { j->bolts_shear.m = 3; }, 1},
        {"bolts in shear, no shear plane", 21, [](JobRecord* j) { j->bolts_shear.m = 0; }, 1},
        {"plate in bearing, 2 shear planes", 22, [](JobRecord* j) { j->plate_bearing.m = 2; }, 0},
        {"plate in bearing, 3 shear planes", 22, [](JobRecord* j) { j->plate_bearing.m = 3; }, 1},
        {"web panel, 2 web plates", 11, [](JobRecord* j) { j->column_web_panel.n_web_plates = 2; }, 0},
        {"web panel, 3 web plates", 11, [](JobRecord* j) { j->column_web_panel.n_web_plates = 3; }, 1},
        {"web panel, -1 web plates", 11, [](JobRecord* j) { j->column_web_panel.n_web_plates = -1; }, 1},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Read_Changed_Sample(c.icon, c.set) != 0, c.error != 0) << c.what;
}

/* A value outside a range reads outside in its line: for values generated
   just beyond each bound (a tenth down to a billionth past it, and far
   beyond), the value's text lies beyond the bound as the line shows it,
   with at least the field's decimals; the bounds show the field's
   decimals where those show them as they are. */
TEST(OutsideRangeTexts, AValueJustOutsideReadsOutside)
{
    struct Range { double low, high; int decimals; const char* low_shown; const char* high_shown; };
    const Range RANGES[] = {
        {0.0, 2.0, 2, "0.00", "2.00"},                  /* β of Table 6.3 */
        {-170.0, 170.0, 1, "-170.0", "170.0"},          /* a bolt row on the end plate */
        {-HUGE_VAL, 10.0, 2, "", "10.00"},              /* a partial factor at most 10 */
        {-169.96, 169.96, 1, nullptr, nullptr},         /* bounds the field's decimals round */
    };
    for (const Range& r : RANGES) {
        std::vector<double> values;
        for (double step = 0.1; step > 1e-9; step /= 10.0)
            for (int k = 1; k <= 9; k += 4) {
                values.push_back(r.high + k * step);
                if (std::isfinite(r.low))
                    values.push_back(r.low - k * step);
            }
        values.push_back(r.high + 1e6);
        for (double v : values) {
            OutsideTexts t;
            Outside_Range_Texts(v, r.decimals, r.low, r.high, &t);
            SCOPED_TRACE(std::to_string(v) + " -> " + t.value + " [" + t.low + ", " + t.high + "]");
            const double shown = strtod(t.value, nullptr);
            const bool above = v > r.high;
            if (above) {
                EXPECT_GT(shown, strtod(t.high, nullptr));
                EXPECT_GT(shown, r.high);
            } else {
                EXPECT_LT(shown, strtod(t.low, nullptr));
                EXPECT_LT(shown, r.low);
            }
            const char* point = strchr(t.value, '.');
            ASSERT_NE(point, nullptr);
            EXPECT_GE((int)strlen(point + 1), r.decimals);
            if (r.high_shown) {
                EXPECT_STREQ(t.high, r.high_shown);
                EXPECT_STREQ(t.low, r.low_shown);
            }
        }
    }
    /* the lines of the issue: shown as stored where that puts them outside */
    OutsideTexts t;
    Outside_Range_Texts(2.001, 2, 0.0, 2.0, &t);
    EXPECT_STREQ(t.value, "2.001");
    Outside_Range_Texts(-0.001, 2, 0.0, 2.0, &t);
    EXPECT_STREQ(t.value, "-0.001");
    Outside_Range_Texts(2.5, 2, 0.0, 2.0, &t);
    EXPECT_STREQ(t.value, "2.50");
    Outside_Range_Texts(170.01, 1, -170.0, 170.0, &t);
    EXPECT_STREQ(t.value, "170.01");
}

}  // namespace
}  // namespace stahl_ec3_komponenten_count_limits_test

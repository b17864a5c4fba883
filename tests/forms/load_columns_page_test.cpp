/* The load table on the page of each component: every value a row of the
   file holds is shown, a value under a column whose check is off cannot be
   typed over, and the print list and the page's U follow what is shown. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/edition.h"
#include "kwvlib/kwvmem.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/loadcheck.h"

namespace forms_load_columns_page_test {
namespace {

namespace {

class LoadColumnsPage : public JobPage {
protected:
    /* The component's page with proof on and one load row (values in N). */
    void Open_With_Row(int component, void (*set)(JobRecord* job), const double (&values)[3])
    {
        Open(component, EDITION_2025);
        if (set)
            set(&JOB);
        JOB.proof = 1;
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
        JOB.n_loads = 1;
        Clear_Load_Records(JOB.loads, 1);
        snprintf(JOB.loads[0].name, sizeof JOB.loads[0].name, "%-40s", "LK 1");
        for (int k = 0; k < 3; k++)
            JOB.loads[0].values[k] = values[k];
        Draw();
    }
    /* The table's number fields, left to right (the form's lie left of
       the divider in the middle of the page). */
    std::vector<const ViewItem*> Load_Fields()
    {
        std::vector<const ViewItem*> out;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->x > NPIXEL_X / 2 && it->y > 100 && it->y < 200)
                out.push_back(it);
        return out;
    }
};

struct PageCase {
    const char* what;
    int component;
    void (*set)(JobRecord* job);
    std::vector<int> read_only;
};

const PageCase PAGES[] = {
    {"1", 1, nullptr, {0, 0, 0}},
    {"6", 6, nullptr, {0, 0, 0}},
    {"11, shear alone", 11, [](JobRecord* j) { j->bolts_shear.shear_with_tension = 0; }, {0, 1, 1}},    /* no third quantity */
    {"12", 12, nullptr, {0, 0, 0}},
    {"19, simplified", 19, [](JobRecord* j) { j->weld.method = 0; }, {0, 1, 1}},
    {"20", 20, nullptr, {0, 0, 0}},
};

}

/* A row 500 / 900 / 77 kN: the three values stand on the page, in kN;
   typed into an editable field a value is taken, typed into a read-only
   one it is not. */
TEST_F(LoadColumnsPage, EveryValueOfARowIsShown)
{
    for (const PageCase& p : PAGES) {
        Open_With_Row(p.component, p.set, {500000.0, 900000.0, 77000.0});
        std::vector<const ViewItem*> fields = Load_Fields();
        ASSERT_EQ(fields.size(), 3u) << p.what;
        const double shown[3] = {500.0, 900.0, 77.0};
        for (int k = 0; k < 3; k++) {
            EXPECT_DOUBLE_EQ(*fields[k]->dvalue, shown[k]) << p.what << " column " << k + 1;
            EXPECT_EQ(*fields[k]->enabled == 0, p.read_only[k] == 1) << p.what << " column " << k + 1;
        }
        for (int k = 0; k < 3; k++) {
            fields = Load_Fields();
            Type_Into(view, fields[k], "123.4");
            Changed();
            const double stored = p.read_only[k] ? shown[k] * 1000.0 : 123400.0;
            ASSERT_NE(JOB.loads, nullptr) << p.what;
            EXPECT_NEAR(JOB.loads[0].values[k], stored, 1e-6) << p.what << " column " << k + 1;
            /* back to the row as it was */
            JOB.loads[0].values[k] = shown[k] * 1000.0;
            Draw();
        }
    }
}

/* The K24 row 500 / 900 / 77 kN: each value against F_c,v,Rd of the
   sample, 968.72 kN; U = max(500, 900, 77) / 968.72 = 0.929, from the
   second column, which the page shows beside the first. */
TEST_F(LoadColumnsPage, HaunchedBeamRowTakesItsLargestValue)
{
    Open_With_Row(20, nullptr, {500000.0, 900000.0, 77000.0});
    JOB.haunched_beam.F_c_v_Rd = 968720.0;
    Verify_Load_Combinations(&JOB, 20, nullptr, 0);
    EXPECT_NEAR(JOB.loads[0].U, 900.0 / 968.72, 1e-9);
    EXPECT_DOUBLE_EQ(*Load_Fields()[1]->dvalue, 900.0);
}

}  // namespace
}  // namespace forms_load_columns_page_test

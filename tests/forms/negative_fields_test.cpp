/* A number field that turns a typed negative value into 0 says so, on
   every component's page: the user must not find a 0 in a dimension
   without a word. Each enabled number field of the page gets -5 typed in;
   when the page, rebuilt as the main loop rebuilds it, shows the field
   with 0, a box must have named the field. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/edition.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/komponenten/column_flange.h"

namespace forms_negative_fields_test {
namespace {

namespace {

/* A screen tall enough for the longest page: every field can be clicked. */
class NegativeFields : public JobPage {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x3000");
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        New_Page();
    }
};

struct PageState {
    const char* name;
    int component;
    void (*set)(JobRecord* job);        /* null: the defaults */
};

const PageState PAGES[] = {
    {"1", 1, nullptr},
    {"2", 2, nullptr},
    {"3", 3, nullptr},
    {"4, end plate", 4, nullptr},
    {"4, cleat", 4, [](JobRecord* j) { j->column_flange.connection_kind = CONNECTION_CLEAT; }},
    {"5", 5, nullptr},
    {"6", 6, nullptr},
    {"7", 7, nullptr},
    {"8", 8, nullptr},
    {"9", 9, nullptr},
    {"10", 10, nullptr},
    {"11", 11, nullptr},
    {"12", 12, nullptr},
    {"15", 15, nullptr},
    {"19", 19, nullptr},
    {"20", 20, nullptr},
};

int Negative_Boxes()
{
    int n = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& l : m.lines)
            if (l.find("ist kein negativer Wert zul\x84ssig") != std::string::npos)
                n++;
    return n;
}

}

TEST_F(NegativeFields, ANegativeValueTurnedIntoZeroIsSaid)
{
    size_t typed = 0;
    for (const PageState& p : PAGES) {
        Open(p.component, EDITION_2010);
        if (p.set)
            p.set(&JOB);
        Draw();
        const size_t fields = Enabled_Number_Fields(view).size();
        typed += fields;
        for (size_t i = 0; i < fields; i++) {
            Load_Table_To_Records(&JOB);
            Open(p.component, EDITION_2010);
            if (p.set)
                p.set(&JOB);
            Draw();
            std::vector<const ViewItem*> now = Enabled_Number_Fields(view);
            if (i >= now.size())
                break;
            const int x = now[i]->x, y = now[i]->y;
            if (*now[i]->dvalue == 0.0)
                continue;                      /* 0 before: nothing to tell apart */
            const int before = Negative_Boxes();
            Type_Into(view, now[i], "-5");
            const int said = Negative_Boxes() - before;
            Changed();
            for (const ViewItem* it : Items(view)) {
                if (it->kind != VIEW_FLOAT || it->x != x || it->y != y || !it->dvalue)
                    continue;
                if (*it->dvalue == 0.0) {
                    EXPECT_EQ(said, 1) << "page " << p.name << ", field " << i << " at " << x << ", " << y;
                }
                break;
            }
        }
    }
    EXPECT_GT(typed, 50u);                      /* the pages' fields were reached */
}

}  // namespace
}  // namespace forms_negative_fields_test

/* A number field takes no value that the file, which stores it in N, mm,
   N mm or mm³, could not hold: the bound holds for the stored value
   (FIELD_STORED_MAX = 10^12), so a field in kN takes 10^9 kN, one in kNm
   10^6 kNm, one in cm³ 10^9 cm³, one in mm 10^12 mm. Typed on the page
   (the script road of the headless editor), the bound is taken and what
   lies just beyond it is refused with the old value kept. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/edition.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/numbound.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/inputfile.h"

namespace forms_field_bound_test {
namespace {

namespace {

class FieldBound : public JobPage {
protected:
    const ViewItem* Field_Of(const double* value)
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->dvalue == value)
                return it;
        return nullptr;
    }
    void One_Load_Row()
    {
        JOB.proof = 1;
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
        JOB.n_loads = 1;
        Clear_Load_Records(JOB.loads, 1);
        JOB.loads[0].values[0] = 100000.0;
    }
};

struct BoundCase {
    const char* what;
    int component;
    double* (*field)();                 /* the page's double, in the field's unit; null: the first load */
    double limit;                       /* in the field's unit */
    double stored_per_unit;             /* the record's value per unit of the field */
    double* (*stored)();                /* the record's value after the page went back to it */
    bool negative;                      /* the field takes negative values too */
    void (*set)(JobRecord* job) = nullptr;
};

const BoundCase CASES[] = {
    /* 10^12 N / 1000 */
    {"K17 V_Ed in kN", 7, [] { return &JOB.beam_flange_compression.V_Ed; }, 1e12 / 1e3, 1e3,
     [] { return &JOB.beam_flange_compression.V_Ed; }, false},
    /* 10^12 mm³ / 1000, with the section values typed in */
    {"K17 W_pl in cm3", 7, [] { return &JOB.beam_flange_compression.W; }, 1e12 / 1e3, 1e3,
     [] { return &JOB.beam_flange_compression.W; }, false,
     [](JobRecord* j) { j->beam_flange_compression.profile_flag = 0; }},
    /* 10^12 mm */
    {"K17 h in mm", 7, [] { return &JOB.beam_flange_compression.h; }, 1e12, 1.0,
     [] { return &JOB.beam_flange_compression.h; }, false,
     [](JobRecord* j) { j->beam_flange_compression.profile_flag = 0; }},
    /* 10^12 N mm / 10^6 */
    {"K15 M_k in kNm", 15, [] { return &JOB.thermal_end_plate.M_k; }, 1e12 / 1e6, 1e6,
     [] { return &JOB.thermal_end_plate.M_k; }, true},
    {"K15 N_k in kN", 15, [] { return &JOB.thermal_end_plate.N_k; }, 1e12 / 1e3, 1e3,
     [] { return &JOB.thermal_end_plate.N_k; }, true},
    /* the load table: 10^12 N / 1000 */
    {"K24 load in kN", 20, nullptr, 1e12 / 1e3, 1e3, [] { return &JOB.loads[0].values[0]; }, true},
};

}

TEST_F(FieldBound, ScaledFieldsTakeTheBoundAndRefuseWhatLiesBeyond)
{
    ASSERT_EQ(FIELD_STORED_MAX, 1e12);
    for (const BoundCase& c : CASES) {
        for (int sign : {1, -1}) {
            if (sign < 0 && !c.negative)
                continue;
            for (const double typed : {c.limit, c.limit * (1.0 + 1e-6)}) {
                const double value = sign * typed;
                const bool beyond = typed > c.limit;
                /* the thermal end plate from its sample: its defaults name no grade */
                if (c.component == 15)
                    Open_Sample_File(15, 25);
                else
                    Open(c.component, EDITION_2025);
                if (c.set)
                    c.set(&JOB);
                if (!c.field)
                    One_Load_Row();
                Draw();
                const ViewItem* field = nullptr;
                if (c.field) {
                    field = Field_Of(c.field());
                } else {
                    for (const ViewItem* it : Items(view))
                        if (it->kind == VIEW_FLOAT && it->x > NPIXEL_X / 2 && !field)
                            field = it;
                }
                ASSERT_NE(field, nullptr) << c.what;
                const double before = *field->dvalue;
                char text[64];
                snprintf(text, sizeof text, "%.17g", value);
                Type_Into(view, field, text);
                Changed();
                Form_To_Job(&JOB);
                const double stored = *c.stored();
                if (beyond) {
                    EXPECT_NEAR(stored, before * c.stored_per_unit, 1e-6 * std::fabs(before * c.stored_per_unit) + 1e-9)
                        << c.what << ": " << text << " is refused";
                } else {
                    EXPECT_NEAR(stored, value * c.stored_per_unit, 1e-3) << c.what << ": " << text << " is taken";
                    EXPECT_TRUE(File_Number_Valid(stored)) << c.what;
                }
                Job_To_Form(&JOB);
            }
        }
    }
}

namespace {

/* Coloured pixels (the sketch's fills, arrows and labels; not the page's
   cream, grey or black) in a rectangle of the screen. */
int Coloured(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++) {
            const int rgb = kwvtest::Pixel(x, y);
            if (rgb < 0)
                continue;
            const int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
            n += std::max(r, std::max(g, b)) - std::min(r, std::min(g, b)) > 60;
        }
    return n;
}

struct SketchCase {
    const char* what;
    int component;
    double* (*field)();
    double at_bound;                    /* in the field's unit */
    void (*set)(JobRecord* job);
};

const SketchCase SKETCHES[] = {
    {"K17 h = 10^12 mm", 7, [] { return &JOB.beam_flange_compression.h; }, 1e12,
     [](JobRecord* j) { j->beam_flange_compression.profile_flag = 0; }},
    {"K24 L_v = 10^12 mm", 20, [] { return &JOB.haunched_beam.L_v; }, 1e12, nullptr},
    {"K15 M_k = -10^6 kNm", 15, [] { return &JOB.thermal_end_plate.M_k; }, -1e6, nullptr},
};

}

/* A value at the bound typed into a field that the sketch draws from: the
   sketch, its force arrows and their labels stay inside the sketch's
   frame (nothing coloured right of it or below it). The PNGs are left in
   forms_pages/. */
TEST_F(FieldBound, TheSketchAtTheBoundStaysInItsFrame)
{
    for (const SketchCase& c : SKETCHES) {
        if (c.component == 15)
            Open_Sample_File(15, 25);
        else
            Open(c.component, EDITION_2025);
        if (c.set)
            c.set(&JOB);
        Draw();
        const ViewItem* field = Field_Of(c.field());
        ASSERT_NE(field, nullptr) << c.what;
        char text[64];
        snprintf(text, sizeof text, "%.17g", c.at_bound);
        Type_Into(view, field, text);
        Changed();
        EXPECT_DOUBLE_EQ(*c.field(), c.at_bound) << c.what;
        std::string name = std::string("bound_") + c.what;
        for (char& ch : name)
            if (ch == ' ' || ch == '=' || ch == '^')
                ch = '_';
        Paint(name.c_str());
        const ViewItem* frame = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CUSTOM_AREA)
                frame = it;
        ASSERT_NE(frame, nullptr) << c.what;
        int ox = 0, oy = 0;
        Get_View_Screen_Origin(view, &ox, &oy);
        const int x0 = ox + frame->x, y0 = oy + frame->y, x1 = ox + frame->x2, y1 = oy + frame->y2;
        EXPECT_GT(Coloured(x0 + 2, y0 + 2, x1 - 2, y1 - 2), 100) << c.what << ": the sketch is drawn";
        EXPECT_EQ(Coloured(x1 + 2, y0 - 20, NPIXEL_X - 30, y1 + 60), 0) << c.what << ": right of the frame";
        EXPECT_EQ(Coloured(x0, y1 + 2, x1, y1 + 60), 0) << c.what << ": below the frame";
    }
}

}  // namespace
}  // namespace forms_field_bound_test

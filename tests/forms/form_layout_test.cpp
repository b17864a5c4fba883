/* The forms in the proportional dialog font: no two texts, fields, boxes or
   lists of a form overlap and none leaves the view, in the fullest shapes
   of the column web panel page and of every sub-form. With
   FORMS_SNAPSHOT_DIR set, each shape is also kept as a PNG of the screen. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "form_fixture.h"
#include "forms/fastener_form.h"
#include "forms/material_forms.h"
#include "forms/profile_form.h"
#include "forms/weld_sub_form.h"
#include "kwvlib/kwvmem.h"
#include "nad/nad.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/edition_scope.h"
#include "support/text_collision.h"

namespace forms_form_layout_test {
namespace {

namespace {

class FormLayout : public FormView {
protected:
    void TearDown() override
    {
        Load_Table_To_Records(&JOB);
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = 0;
        FormView::TearDown();
    }
    /* Checks the view and, when asked for, keeps its picture. */
    void Look(const std::string& name)
    {
        Expect_No_Collision(view, name);
        if (const char* keep = getenv("FORMS_SNAPSHOT_DIR")) {
            Layout_View_Area(view);
            Activate_Prop_Sheet();
            kwvtest::Save_Screen_PNG((std::string(keep) + "/" + name + ".png").c_str());
        }
    }
    /* The component-1 page of the job with one combination of 300 kN. */
    void Panel_Page(const std::string& name)
    {
        CURRENT_COMPONENT = 1;
        JOB.proof = 1;
        if (!JOB.loads) {
            JOB.n_loads = 1;
            JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
            Clear_Load_Records(JOB.loads, 1);
            JOB.loads[0].values[0] = 300000.0;
        }
        Job_To_Form(&JOB);
        New_Page();
        Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Look(name);
    }
};

}

/* Every group of the column web panel form shown at once: web plates with
   the weld resistance, the filler metal and its user strength, stiffeners,
   the bolted connection; typed and from profiles, in both editions. */
TEST_F(FormLayout, ColumnWebPanelPage)
{
    for (int edition : {EDITION_2010, EDITION_2025}) {
        EditionScope scope(edition);
        for (int from_profiles = 0; from_profiles <= 1; ++from_profiles) {
            Load_Table_To_Records(&JOB);
            Init_Job(&JOB, 1);
            Set_Job_Defaults(&JOB, 1);
            JOB.edition = edition;
            Set_Edition(edition);
            ColumnWebPanelRecord& r = JOB.column_web_panel;
            r.from_profiles = from_profiles;
            r.n_web_plates = 2;
            r.web_plate.t = 10;
            r.web_plate.b = 150;
            r.a_s = 5;
            r.plate_welds_counted = 1;
            r.filler_given = 1;
            r.filler_user = 1;
            r.stiffeners = 1;
            r.bolted = 1;
            r.std_factors = 0;
            Panel_Page("panel_" + std::to_string(edition == EDITION_2010 ? 2010 : 2025) +
                       (from_profiles ? "_profiles" : "_typed"));
        }
    }
}

/* The fastener block in full: slotted hole, slip-resistant with the
   preload, then a pin and an anchor bolt. */
TEST_F(FormLayout, FastenerBlock)
{
    EditionScope scope(EDITION_2025);
    Reset_Fastener_Sub_Form();
    FastenerRecord f;
    Set_Fastener_Record_Defaults(&f);
    f.bore_type = HOLE_LONG_SLOT_ALONG;
    f.bore_extra = 10;
    f.slip_resistant = 1;
    struct Shape {
        int kind;
        const char* name;
    };
    for (const Shape& s : {Shape{FASTENER_BOLT, "fastener_bolt"}, Shape{FASTENER_PIN, "fastener_pin"},
                           Shape{FASTENER_ANCHOR, "fastener_anchor"}}) {
        f.kind = s.kind;
        Fastener_Record_To_Form(&f);
        New_Page();
        int y = 20;
        Fastener_Sub_Form(&f, view, 10, &y, 22, 18, 600, 1, 0, 1);
        Look(s.name);
        Fastener_Form_To_Record(&f);
    }
}

/* The weld block: the full block of a partially penetrated butt weld, the
   block of component 19 with the opening angle and the user filler
   strength, and the compact throat line. */
TEST_F(FormLayout, WeldBlock)
{
    EditionScope scope(EDITION_2025);
    WeldRecord w;
    Init_Weld_Record(&w);
    Set_Weld_Record_Defaults(&w);
    w.weld_type = WELD_BUTT;
    w.full_penetration = 0;
    struct Shape {
        int flags;
        const char* name;
    };
    for (const Shape& s : {Shape{0, "weld_full"}, Shape{0x12, "weld_component19"}, Shape{-1, "weld_compact"}}) {
        w.filler_user = s.flags == 0x12;
        New_Page();
        int y = 20;
        /* the compact line's symbol stands 25 px left of the caller's x */
        Weld_Sub_Form(&w, view, 40, &y, 22, 18, 600, 1, s.flags, "w");
        Look(s.name);
    }
}

/* A plate with every line and its material with user values and the β_w,
   E and α_T lines; the per-band material; the partial factors in both
   label modes. */
TEST_F(FormLayout, PlateMaterialAndFactors)
{
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.material.user_values = 1;
    for (int style = 0; style <= 2; ++style) {
        Set_Plate_Sub_Form_Style(style);
        New_Page();
        int y = 20;
        Plate_Sub_Form(&plate, view, 10, &y, 22, 18, 600, 1, UI_BLACK,
                       SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH | SUB_FORM_MATERIAL | SUB_FORM_BETA_W |
                           SUB_FORM_E | SUB_FORM_ALPHA_T,
                       "st");
        Look("plate_style" + std::to_string(style));
    }
    Set_Plate_Sub_Form_Style(0);

    SteelMaterial m;
    Set_Default_Steel_Material(&m);
    m.user_values = 1;
    New_Page();
    int y = 20;
    Steel_Material_Sub_Form_Variant(&m, view, 10, &y, 22, 18, 600, 1, UI_BLACK, 0);
    Look("material_bands");

    PartialFactors factors;
    Init_Partial_Factors(&factors);
    for (int mode = 0; mode <= 1; ++mode) {
        New_Page();
        y = 20;
        Partial_Factors_Sub_Form(&factors, view, 10, &y, 22, 18, 600, 1, 0, mode);
        Look("factors_mode" + std::to_string(mode));
    }
}

/* The profile block: a welded I profile with upper and lower values, a
   rolled one with its material, an angle as the only class, a tube. */
TEST_F(FormLayout, ProfileBlock)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.h = 200;
    p.t_w = 6;
    p.b_fo = p.b_fu = 100;
    p.t_fo = p.t_fu = 9;
    p.r_o = 12;
    struct Shape {
        int type, rolled, detailed;
        unsigned options;
        int wanted[6];
        const char* name;
    };
    const Shape shapes[] = {
        {PROFILE_I, 0, 1, 0, {4, 5, 7, 10, 13, -1}, "profile_welded_i"},
        {PROFILE_I, 1, 0, PROFILE_FORM_MATERIAL | PROFILE_FORM_BETA_W, {4, 5, 7, 10, 13, -1}, "profile_rolled_i"},
        {PROFILE_ANGLE, 1, 0, 0, {3, -1}, "profile_angle"},
        {PROFILE_TUBE, 1, 0, 0, {0, -1}, "profile_tube"},
    };
    for (const Shape& s : shapes) {
        p.type = s.type;
        p.rolled = s.rolled;
        int wanted[6];
        for (int i = 0; i < 6; ++i)
            wanted[i] = s.wanted[i];
        New_Page();
        int y = 20;
        Profile_Sub_Form(&p, view, 10, &y, 22, 18, 600, ITEM_ENABLED, wanted, s.options, s.detailed, 38, 0, nullptr);
        Look(s.name);
    }
}

}  // namespace
}  // namespace forms_form_layout_test

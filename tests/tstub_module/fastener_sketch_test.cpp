/* The side view of the fastener connection, kind by kind: blind holes of
   tapped holes and anchors, resin strips, the long-hole dimension, the
   pin's fork, the fitting and the reported height; every kind rendered
   without colliding texts. */
#include "module_fixture.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "tstub_module/tstub_forms.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

class FastenerSketch : public ::testing::Test {
public:
    FastenerWeldTStubRecord r;
    FastenerConnection* c = &r.fastener;
    FastenerRecord* f = &r.fastener.fastener;
    size_t mark = 0;
    void SetUp() override
    {
        kwvtest::Reset();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_UI_Colours();
        Fastener_Weld_TStub_Init(&r);
        Fastener_Weld_TStub_Defaults(&r);
        Link_Fastener_Connection_Options(&r);
        /* M20 bolt of the catalogue through two 10 mm plates, two bolts */
        f->kind = FASTENER_BOLT;
        c->plate1.t = c->plate2.t = 10;
        c->filler_flag = 0;
        c->e1_1 = c->e1_2 = 40;
        c->p1 = 60;
        c->shear_planes = 1;
    }
    void TearDown() override
    {
        Exit_Grafik_Mode();
        kwvtest::Reset();
        Set_Edition(EDITION_2010);
    }
    /* The connection in stored units, painted as the form's area does. */
    void Paint(int x0, int y0, int x1, int y1)
    {
        Fastener_Weld_TStub_Fastener_Record_To_Form(c);
        mark = kwvtest::Draw_Calls().size();
        Fastener_Weld_TStub_Fastener_Sketch(x0, y0, x1, y1, c);
        Fastener_Weld_TStub_Fastener_Form_To_Record(c);
    }
    std::vector<kwvtest::DrawCall> Named(const char* name, int colour = -1) const
    {
        std::vector<kwvtest::DrawCall> out;
        const std::vector<kwvtest::DrawCall>& all = kwvtest::Draw_Calls();
        for (size_t i = mark; i < all.size(); i++)
            if (const kwvtest::DrawCall& d = all[i]; d.name == name && (colour < 0 || d.colour == colour))
                out.push_back(d);
        return out;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const kwvtest::DrawCall& d : Named("pxText"))
            out.push_back(d.text);
        return out;
    }
    bool Has_Text(const char* text) const
    {
        const std::vector<std::string> t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    /* Texts of the last painting whose boxes (in the font the dimensions
       use) overlap each other, or leave the reported frame. */
    std::string Text_Defects(int x0, int y0, int x1) const
    {
        struct Box { int x0, y0, x1, y1; std::string text; };
        std::vector<Box> boxes;
        pxSFnt(0x1000);
        for (const kwvtest::DrawCall& d : Named("pxText")) {
            int ext[4];
            const int w = pxQTxX(d.text.c_str(), (int)d.text.size(), ext);
            boxes.push_back({ d.args[0], d.args[1] + ext[2], d.args[0] + w, d.args[1] + ext[3], d.text });
        }
        std::string out;
        const int y1 = y0 + Fastener_Weld_TStub_Fastener_Sketch_Height();
        for (size_t i = 0; i < boxes.size(); i++) {
            const Box& a = boxes[i];
            if (a.x0 < x0 || a.x1 > x1 || a.y0 < y0 || a.y1 > y1)
                out += "'" + a.text + "' leaves the frame; ";
            for (size_t j = i + 1; j < boxes.size(); j++) {
                const Box& b = boxes[j];
                if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                    out += "'" + a.text + "' meets '" + b.text + "'; ";
            }
        }
        return out;
    }
    /* M20 10.9 of the catalogue: d 20, k 13, m 16, washer 4 mm */
    void Tapped_Bolt()
    {
        f->threaded_hole = 1;
        f->thread_length = 20;
        c->plate2.t = 40;
    }
    void Anchor()
    {
        f->kind = FASTENER_ANCHOR;
        f->grade_index = GRADE_4_6;
        f->thread_length = 150;
        c->plate1.t = 20;
        c->plate2.t = 200;
        c->filler_flag = 1;
        c->filler_t = 30;
        c->e1_1 = 50;
        c->p1 = 100;
        c->tension_category = TENSION_CATEGORY_D;
    }
    void Injection_Bolt()
    {
        f->kind = FASTENER_INJECTION_BOLT;
        f->f_b_resin = 150;
        f->bore_type = HOLE_OVERSIZED;
        c->plate1.t = 15;
    }
    void Long_Slot()
    {
        f->bore_type = HOLE_LONG_SLOT_ALONG;
        f->bore_extra = 30;
        c->shear_category = SHEAR_CATEGORY_C;
        f->hv_set = 1;
        f->slip_resistant = 1;
        c->e1_1 = c->e1_2 = 50;
        c->p1 = 80;
        c->e2_1 = c->e2_2 = 35;
    }
    void Pin()
    {
        f->kind = FASTENER_PIN;
        f->material_index = 1;
        f->d_pin = 30;
        f->d0_given = 31;
        c->plate1.t = 20;
        c->plate2.t = 12;
        c->plate_gap = 1;
    }
};

std::string Snapshot_Dir()
{
    const char* temp = getenv("TEMP");
    const std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/fastener_sketch";
    mkdir(dir.c_str(), 0777);
    return dir;
}

}

TEST_F(FastenerSketch, EveryKindDrawnWithoutCollidingTexts)
{
    struct Case {
        const char* name;
        void (FastenerSketch::*setup)();
        int shear_planes;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        { "bolt", nullptr, 1, { "t1", "t2", "e1,1", "e1,2", "p1" } },
        { "bolt_double_shear", nullptr, 2, { "t1", "t2", "e1,1", "e1,2", "p1" } },
        { "tapped_hole", &FastenerSketch::Tapped_Bolt, 1, { "t1", "t2", "\xA3" "e", "e1,1", "e1,2", "p1" } },
        { "anchor", &FastenerSketch::Anchor, 1, { "tp", "tf", "tm", "\xA3" "e", "e1,1", "p1" } },
        { "injection_bolt", &FastenerSketch::Injection_Bolt, 1, { "t1", "t2", "e1,1", "e1,2", "p1" } },
        { "long_slot", &FastenerSketch::Long_Slot, 1, { "t1", "t2", "e1,1", "e1,2", "p1", "dlang" } },
        { "pin", &FastenerSketch::Pin, 1, { "t1", "t2", "\xA3" "t", "d0", "d" } },
    };
    const std::string dir = Snapshot_Dir();
    for (const Case& k : cases) {
        SetUp();
        if (k.setup)
            (this->*k.setup)();
        c->shear_planes = k.shear_planes;
        Paint(0, 0, 500, 200);
        EXPECT_EQ(Named("pxText", Nearest_RGB_Color(255, 0, 0)).size(), 0u) << k.name;
        for (const std::string& label : k.labels)
            EXPECT_TRUE(Has_Text(label.c_str())) << k.name << ": " << label;
        EXPECT_EQ(Text_Defects(0, 0, 500), "") << k.name;
        EXPECT_TRUE(kwvtest::Messages().empty()) << k.name;     /* the input check runs silently */
        EXPECT_EQ(kwvtest::Save_Screen_PNG((dir + "/" + k.name + ".png").c_str()), 0);
        TearDown();
    }
    SetUp();
}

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

namespace tstub_module_fastener_sketch_test {
namespace {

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
    bool Has(const char* name, const std::vector<int>& args, int colour = -1) const
    {
        for (const kwvtest::DrawCall& d : Named(name, colour))
            if (d.args == args)
                return true;
        return false;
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
    void Pin_With_Geometry()
    {
        Pin();
        c->eye_bar_option = 2;
        c->e1_1 = c->e1_2 = 50;
        c->e2_1 = c->e2_2 = 50;
    }
    void Rivet()
    {
        f->kind = FASTENER_RIVET;
        f->material_index = 1;
        f->d0_given = 21;
    }
    void Fillers()
    {
        c->filler_flag = 1;
        c->filler_t = 6;
    }
    void Open_Ends()
    {
        c->no_spacing_check = 1;
        c->e1_1 = 0;
        c->e1_2 = 0;
        c->p1 = 0;
        c->shear_planes = 2;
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
        { "pin_geometry", &FastenerSketch::Pin_With_Geometry, 1, { "t1", "t2", "\xA3" "t", "d0", "d", "e1" } },
        { "rivet", &FastenerSketch::Rivet, 2, { "t1", "t2", "e1,1", "e1,2", "p1", "d0" } },
        { "fillers_double_shear", &FastenerSketch::Fillers, 2, { "t1", "t2", "tp", "e1,1", "e1,2", "p1" } },
        { "open_ends", &FastenerSketch::Open_Ends, 2, { "t1", "t2" } },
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
/* Round_Pixel(x) = integer part of x + 5/9; the area is 500 x 200 at the
   origin, the usable part 480 x 180. M20 of the catalogue: d 20, k 12.5,
   m 18, washer 4 mm, clearance 2 mm. */

TEST_F(FastenerSketch, TappedHoleBlindHoleWithItsDepth)
{
    /* one bolt, t1 10, t2 40, Δe 20, e1,1 = e1,2 = 40, one washer:
       H = 1.5·12.5 + 40 + 10 = 68.75, W = 80 + 0.5·80 = 120;
       s = 180 / 68.75 = 2.61818 (height-limited), x0 = trunc((480 - 314.18) / 2) = 82,
       origin (92, 10); k 33, washer 11, t1 26, t2 105 px; y_r = 10 + 33 + 11 + 26 = 80;
       axis 92 + 105 + 0 + 52 = 249; hole 22 mm = 58 px from 220 to 278;
       depth Δe + (h - d) = 52 + 5 = 57 px; plate 2 from 249 - ... = 92 to 249 + 105 = 354 */
    Tapped_Bolt();
    c->p1 = 0;
    Paint(0, 0, 500, 200);
    EXPECT_EQ(Fastener_Weld_TStub_Fastener_Sketch_Height(), 200);
    const int blue = Nearest_RGB_Color(213, 213, 255);
    EXPECT_TRUE(Has("pxFill", { 8, 92, 80, 220, 80, 220, 137, 278, 137, 278, 80, 354, 80, 354, 185, 92, 185 }, blue));
    EXPECT_TRUE(Has("pxTkLn", { 354, 80, 354, 185, 1 }));      /* free end e1,2 right of the axis */
    EXPECT_FALSE(Has("pxTkLn", { 92, 185, 92, 80, 1 }));       /* continuing to the left, open */
    /* Δe midway between plate 1's free end (249 - 105 = 144) and the axis,
       from the top face to 80 + 52, with its 20 px tick */
    EXPECT_TRUE(Has("pxTkLn", { 186, 132, 206, 132, 1 }));
    EXPECT_TRUE(Has("pxTkLn", { 196, 80, 196, 132, 1 }));
    EXPECT_TRUE(Has_Text("\xA3" "e"));
    EXPECT_FALSE(Has_Text("p1"));                              /* a single bolt */

    /* an engagement reaching within 2 px of plate 2's bottom: a through
       hole, no blind hole and no Δe */
    SetUp();
    Tapped_Bolt();
    f->thread_length = 39.5;
    c->plate2.t = 40;
    Paint(0, 0, 500, 200);
    for (const kwvtest::DrawCall& d : Named("pxFill", blue))
        EXPECT_NE(d.args[0], 8);
    EXPECT_FALSE(Has_Text("\xA3" "e"));
    EXPECT_TRUE(Has_Text("t2"));
}

TEST_F(FastenerSketch, AnchorBlindHolesAndTheDimensionBelowTheConcrete)
{
    /* M20 anchor 4.6: k 19, washer 3 (both sides); steel plate 20, grout 30,
       concrete 200, h_ef 150, e1 50, p1 100:
       H = 1.5·19 + 200 + 30 + 20 + 3 = 281.5, W = 100 + 50 + 50 + 200 = 400;
       s = 180 / 281.5 = 0.639432, x0 = trunc((480 - 255.77) / 2) = 112, origin (122, 10);
       k 12, washer 2, t1 13, t1/2 6, grout 19, concrete 128 px; y_r = 43,
       concrete from 62 to 190; centre 122 + 32 + 32 + 64 = 250, axes 218 and 282;
       hole 22 mm = 14 px; depth 96 + 1 = 97; steel plate from 186 to 314 */
    Anchor();
    Paint(0, 0, 500, 200);
    const int concrete = Nearest_RGB_Color(233, 233, 233);
    EXPECT_TRUE(Has("pxFill", { 12, 122, 62, 211, 62, 211, 159, 225, 159, 225, 62, 275, 62, 275, 159, 289, 159, 289, 62,
                                314, 62, 314, 190, 122, 190 },
                    concrete));
    /* Δe at the steel plate's free end, 96 px deep */
    EXPECT_TRUE(Has("pxTkLn", { 176, 158, 196, 158, 1 }));
    EXPECT_TRUE(Has("pxTkLn", { 186, 62, 186, 158, 1 }));
    EXPECT_TRUE(Has_Text("tf"));
    EXPECT_FALSE(Has_Text("t2"));
    /* e1,1 20 px below the concrete with its extension lines to 30 px: the
       sketch is taller than its fitted frame (y1 200) and says so */
    EXPECT_TRUE(Has("pxTkLn", { 186, 200, 186, 220, 1 }));
    EXPECT_EQ(Fastener_Weld_TStub_Fastener_Sketch_Height(), 190 + 30 + 10);
    /* the background follows: x1 = trunc(112 + 400 s + 20) = 387 */
    EXPECT_TRUE(Has("pxRect", { 112, 0, 387, 230 }, GetKWVColor(-21)));
}

TEST_F(FastenerSketch, ResinStripsBesideTheShanks)
{
    /* injection bolt M20 in an oversized hole (Δd 4), t1 15, t2 10, p1 60:
       H = 18.75 + 10 + 15 + 4 + (4 + 18 + 3) = 72.75, W = 60 + 80 + 40 = 180;
       s = 180 / 72.75 = 2.474227, x0 = 17, origin (27, 10); k 31, washer 10,
       t1 37 px; y_r = 88, stack from 51 to 113; axes 250 ∓ 74;
       hole 24 mm = 59 px, half shank 25 px */
    Injection_Bolt();
    Paint(0, 0, 500, 200);
    const int resin = Nearest_RGB_Color(255, 231, 206);
    const std::vector<std::vector<int>> strips = { { 146, 51, 151, 113 }, { 201, 51, 205, 113 },
                                                   { 294, 51, 299, 113 }, { 349, 51, 353, 113 } };
    EXPECT_EQ(Named("pxRect", resin).size(), strips.size());
    for (const std::vector<int>& strip : strips)
        EXPECT_TRUE(Has("pxRect", strip, resin)) << strip[0];
    /* a bolt in the same hole has no resin */
    SetUp();
    Injection_Bolt();
    f->kind = FASTENER_BOLT;
    Paint(0, 0, 500, 200);
    EXPECT_TRUE(Named("pxRect", resin).empty());
}

TEST_F(FastenerSketch, LongHoleWidthAboveThePlates)
{
    /* M20 HV, both washers, long slot along the force 20 + 30 mm, e1 50, p1 80:
       H = 18.75 + 10 + 10 + 4 + (4 + 18 + 3) = 67.75, W = 80 + 100 + 50 = 230;
       s = 480 / 230 = 2.086957 (width-limited): the frame ends at
       trunc(20 + 67.75·s) = 161, the nut's bolt end at 151 + 10;
       origin (10, 10); k 26, washer 8, t 21 px; y_r = 65;
       first axis 250 - 84 = 166, hole 104 px from 114 to 218, k/2 = 13 above the plates */
    Long_Slot();
    Paint(0, 0, 500, 200);
    EXPECT_EQ(Fastener_Weld_TStub_Fastener_Sketch_Height(), 161);
    EXPECT_TRUE(Has("pxTkLn", { 114, 31, 218, 31, 1 }));
    EXPECT_TRUE(Has("pxTkLn", { 114, 21, 114, 41, 1 }));
    EXPECT_TRUE(Has("pxTkLn", { 218, 21, 218, 41, 1 }));
    EXPECT_TRUE(Has_Text("dlang"));
    /* a short slot across the force has no such dimension */
    SetUp();
    Long_Slot();
    f->bore_type = HOLE_LONG_SLOT_ACROSS;
    Paint(0, 0, 500, 200);
    EXPECT_FALSE(Has_Text("dlang"));
}

TEST_F(FastenerSketch, PinForkOfTwelveCornersWithOpenBack)
{
    /* pin 30 in a hole 31, eye bar 20, fork plates 12, gap 1, e1' = 1.5·31 = 46.5:
       H = 2 (0.65·30 + 12 + 1) + 20 = 85, W = 2 (1.5·46.5 + 3 + 20) = 185.5;
       s = 180 / 85 = 2.117647, x0 = trunc((480 - 392.82) / 2) = 43, origin (53, 10);
       axis 53 + Round_Pixel(116 s) = 299, y_r = 10 + 90 = 100; t1 42, t2 25,
       g 2, d0 66, e1 99 px; eye bar from 79; fork plates at 52 and 123;
       hole's left edge 299 - 33 = 266; slot end 299 - 99 - 2 = 198 */
    Pin();
    Paint(0, 0, 500, 200);
    const int blue = Nearest_RGB_Color(213, 213, 255);
    EXPECT_TRUE(Has("pxFill", { 12, 266, 52, 65, 52, 53, 64, 53, 136, 65, 148, 266, 148, 266, 123, 200, 123, 198, 121,
                                198, 79, 200, 77, 266, 77 },
                    blue));
    EXPECT_TRUE(Has("pxTkLn", { 53, 64, 53, 136, 1 }, Nearest_RGB_Color(255, 255, 255)));
    /* right of the hole the two plates end e1 beyond the axis */
    EXPECT_TRUE(Has("pxFill", { 4, 332, 52, 398, 52, 398, 77, 332, 77 }, blue));
    EXPECT_TRUE(Has("pxFill", { 4, 332, 123, 398, 123, 398, 148, 332, 148 }, blue));
    EXPECT_FALSE(Has_Text("e1"));                               /* no eye-bar geometry */

    /* the fork greyed with plate 2 unchecked, the eye bar keeps its blue */
    SetUp();
    Pin();
    c->options |= FC_NO_CHECK_PLATE2;
    Paint(0, 0, 500, 200);
    const int grey = Nearest_RGB_Color(224, 224, 224);
    EXPECT_EQ(Named("pxFill", grey).size(), 3u);
    EXPECT_FALSE(Named("pxRect", blue).empty());
}

TEST_F(FastenerSketch, InvalidInputShowsTwoRedLinesSilently)
{
    /* the silent input check asks for no message box; the two lines, no
       background, the height 60 */
    c->plate1.t = -5;
    Paint(0, 0, 500, 200);
    EXPECT_TRUE(kwvtest::Messages().empty());
    const std::vector<kwvtest::DrawCall> red = Named("pxText", Nearest_RGB_Color(255, 0, 0));
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].text, "Fehler in den Eingabedaten");
    EXPECT_EQ(red[0].args[0], 30);
    EXPECT_EQ(red[0].args[1], 30);
    EXPECT_EQ(red[1].text, "siehe Druckliste");
    EXPECT_EQ(red[1].args[1], 50);
    EXPECT_TRUE(Named("pxRect").empty());
    EXPECT_EQ(Fastener_Weld_TStub_Fastener_Sketch_Height(), 60);
    /* valid again: the height of the fitted frame */
    c->plate1.t = 10;
    Paint(0, 0, 500, 200);
    EXPECT_GT(Fastener_Weld_TStub_Fastener_Sketch_Height(), 60);
}

}  // namespace
}  // namespace tstub_module_fastener_sketch_test

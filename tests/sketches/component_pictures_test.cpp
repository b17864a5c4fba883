#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/bolts_shear_sketch.h"
#include "sketches/bolts_tension_sketch.h"
#include "sketches/plate_bearing_sketch.h"
#include "sketches/plate_sketch.h"
#include "sketches/weld_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_component_pictures_test {
namespace {

namespace {

PlateComponentRecord Plate(double t, double b, double l)
{
    PlateComponentRecord r;
    memset(&r, 0, sizeof r);
    r.t = t;
    r.b = b;
    r.l = l;
    r.section_class = 1;
    return r;
}

class Pictures : public PictureTest {};

} // namespace

TEST_F(Pictures, PlateExtents)
{
    PlateComponentRecord r = Plate(8, 200, 0);
    double w1, w2, h1, h2;
    Plate_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_EQ(w1, 400);   /* 2 b without a length */
    EXPECT_EQ(w2, 400);
    EXPECT_EQ(h1, 200);
    EXPECT_EQ(h2, 200);
    r.compression = 1;
    r.section_class = 4;
    r.b_eff = 120;
    r.l = 300;
    Plate_Sketch_Extent(&r, &w1, nullptr, nullptr, &h2);
    EXPECT_EQ(w1, 300);
    EXPECT_EQ(h2, 120);
}

TEST_F(Pictures, PlateInTension)
{
    PlateComponentRecord r = Plate(8, 200, 0);
    r.tension = 1;
    /* L = 400 centred on x_ref 200: from 400 down to 0 */
    Plate_Print_Sketch(&r, nullptr, 10, 200, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Records(text, " 18 4 "),
              (std::vector<std::string>{" 18 4 400.000000 0.000000 400.000000 200.000000 0.000000 200.000000 "
                                        "0.000000 0.000000 "}));
    EXPECT_EQ(Count(text, "\xAE" "Blechdicke 8.0 mm\xAF"), 1u);
    EXPECT_EQ(Count(text, "\xAE" "Ft\xAF"), 2u);
    EXPECT_EQ(Count(text, "\xAE" "Fc\xAF"), 0u);
    /* no compression: no second view */
    Plate_Print_Sketch(&r, nullptr, 10, 600, 0, 0.6, 0.6, 2);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(Pictures, PlateInCompression)
{
    /* class 4 only: no first view; the second shows b_eff centred in b */
    PlateComponentRecord r = Plate(8, 200, 0);
    r.compression = 1;
    r.section_class = 4;
    r.b_eff = 120;
    Plate_Print_Sketch(&r, nullptr, 10, 200, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
    Plate_Print_Sketch(&r, nullptr, 10, 900, 0, 0.6, 0.6, 2);
    std::string text = out.Take();
    EXPECT_EQ(Records(text, " 18 4 "),
              (std::vector<std::string>{" 18 4 900.000000 40.000000 900.000000 160.000000 500.000000 "
                                        "160.000000 500.000000 40.000000 "}));
    EXPECT_EQ(Count(text, "\xAE" "Fc\xAF"), 2u);

    /* class 1 without tension: the compression arrows in view 1, no view 2 */
    r.section_class = 1;
    Plate_Print_Sketch(&r, nullptr, 10, 200, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "Fc\xAF"), 2u);
    Plate_Print_Sketch(&r, nullptr, 10, 900, 0, 0.6, 0.6, 2);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(Pictures, PlateHoleAndShear)
{
    PlateComponentRecord r = Plate(8, 200, 400);
    r.tension = 1;
    r.shear = 1;
    r.holes = 1;
    r.b_net = 178;
    Plate_Print_Sketch(&r, nullptr, 10, 200, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Vp\xAF"), 2u);
    /* the white hole of diameter b - b_net = 22 and the two net widths of 89 */
    EXPECT_EQ(Count(text, "\xAE" "89\xAF") + Count(text, "\xAE" "89.0\xAF"), 2u);
}

TEST_F(Pictures, BoltsDrawOnlyTheFirstViewWithWasherData)
{
    BoltsTensionRecord t;
    memset(&t, 0, sizeof t);
    Set_Fastener_Record_Defaults(&t.fastener);
    double w1, h1;
    Bolts_Tension_Sketch_Extent(&t, &w1, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(w1, 4 * t.fastener.washer_d);
    EXPECT_DOUBLE_EQ(h1, 4.15 * t.fastener.d + 2 * t.fastener.washer_t + 1.5 * t.fastener.head_k +
                             t.fastener.nut_m);
    Bolts_Tension_Print_Sketch(&t, nullptr, 10, 0, 0, 0.6, 0.6, 2);
    EXPECT_TRUE(out.Take().empty());
    Bolts_Tension_Print_Sketch(&t, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Ft\xAF"), 2u);
    EXPECT_EQ(Records(text, " 18 6 ").size(), 1u);   /* the shank */

    BoltsShearRecord s;
    memset(&s, 0, sizeof s);
    Set_Fastener_Record_Defaults(&s.fastener);
    Bolts_Shear_Sketch_Extent(&s, nullptr, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(h1, 2.15 * s.fastener.d + 2 * s.fastener.washer_t + 1.5 * s.fastener.head_k +
                             s.fastener.nut_m);
    Bolts_Shear_Print_Sketch(&s, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "Fv\xAF"), 2u);

    s.fastener.washer_d = 0.02;
    Bolts_Shear_Print_Sketch(&s, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
}

namespace {

WeldComponentRecord Weld_Component(int type, double a, double angle, double t1, double t2)
{
    WeldComponentRecord r;
    memset(&r, 0, sizeof r);
    Init_Weld_Record(&r.weld);
    r.weld.weld_type = type;
    r.weld.a = a;
    r.weld.angle = angle;
    r.weld.penetration = 0;
    r.weld.full_penetration = 0;
    r.plate1.t = t1;
    r.plate2.t = t2;
    return r;
}

} // namespace

TEST_F(Pictures, WeldExtents)
{
    /* fillet a 5 at 90 degrees: L = 5 / cos 45, G = max(1.2 L, 1.5 t1) = 15 */
    WeldComponentRecord r = Weld_Component(WELD_FILLET, 5, 90, 10, 12);
    double w1, w2, h1, h2;
    Weld_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w1, 12 + 2 * 15, 1e-9);
    EXPECT_NEAR(w2, w1, 1e-9);
    EXPECT_NEAR(h1, 10 + 15, 1e-9);
    /* a filler of 10 beyond the weld's reach 5 sin 90 / cos 45 widens G by 2a */
    r.filler_flag = 1;
    r.t_p = 10;
    Weld_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    EXPECT_NEAR(w1, 12 + 2 * 25, 1e-9);
    EXPECT_NEAR(h1, 35, 1e-9);
    /* at 60 degrees: w = t2 / sin 60 + 2 G max(1, cot 60) */
    r = Weld_Component(WELD_FILLET, 5, 60, 10, 12);
    Weld_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    EXPECT_NEAR(w1, 12 / sin(60 * 3.14159265358979323846 / 180) + 2 * 15, 1e-9);
    /* plates in line: a finite width of 1.5 times the thicker plate on each side */
    r = Weld_Component(WELD_BUTT, 5, 0, 10, 12);
    Weld_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    EXPECT_NEAR(w1, 36, 1e-9);
    EXPECT_NEAR(h1, 12, 1e-9);
}

TEST_F(Pictures, WeldPicture)
{
    /* square butt weld, t1 < t2: the thicker plate 2 stands on the left with its number */
    WeldComponentRecord r = Weld_Component(WELD_BUTT, 5, 0, 10, 12);
    r.weld.l_w = 100;
    Weld_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    auto rects = Records(text, " 18 4 ");
    ASSERT_GE(rects.size(), 2u);
    /* ytop = 12, joint face y = 0: plate "2" (12 thick) from -18 to 0 */
    EXPECT_EQ(rects[0], " 18 4 -18.000000 0.000000 -18.000000 12.000000 0.000000 12.000000 0.000000 0.000000 ");
    size_t two = text.find("\xAE" "2\xAF"), one = text.find("\xAE" "1\xAF");
    ASSERT_NE(two, std::string::npos);
    ASSERT_NE(one, std::string::npos);
    EXPECT_LT(two, one);
    EXPECT_EQ(Count(text, "\xAE" "lw = 100.0 mm\xAF"), 1u);

    /* view 2: only the pen record */
    Weld_Print_Sketch(&r, nullptr, 10, 100, 0, 0.6, 0.6, 2);
    EXPECT_EQ(out.Take(), " 4 2\n");

    /* no length: no text */
    r.weld.l_w = 0;
    Weld_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "lw ="), 0u);
}

TEST_F(Pictures, PlateBearingDrawsTheBoltsItComputes)
{
    /* one row in the force direction with a p1 stored: the row has no
       spacing and is drawn alone, as the list sums it: view 1 the part
       e1 + 5 d long with one shank, view 2 the row's two bolts */
    PlateBearingRecord r;
    memset(&r, 0, sizeof r);
    Set_Fastener_Record_Defaults(&r.fastener);
    r.plate.t = 20;
    r.n_s1 = 1;
    r.n_s2 = 2;
    r.e1 = 40;
    r.e2 = 30;
    r.p1 = 60;
    r.p2 = 80;
    r.m = 1;
    double w1, w2, h1, h2;
    Plate_Bearing_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_DOUBLE_EQ(w1, 40 + 5 * 20);   /* e1 + 5 d: no p1 drawn */
    EXPECT_DOUBLE_EQ(h2, 80 + 2 * 30);   /* p2 + 2 e2 */
    const FastenerRecord& f = r.fastener;
    EXPECT_DOUBLE_EQ(h1, 0.5 * f.head_k + 2 * 20 + f.head_k + 2 * f.washer_t + 0.15 * f.d + f.nut_m);

    Plate_Bearing_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Records(text, " 18 6 ").size(), 1u);       /* one shank */
    EXPECT_EQ(Count(text, "\xAE" "M20 \xAF"), 1u);       /* one size label */

    Plate_Bearing_Print_Sketch(&r, nullptr, 10, w1 + w2 + 12, 0, 0.6, 0.6, 2);
    text = out.Take();
    EXPECT_EQ(Records(text, " 18 6 ").size(), 2u);       /* two hexagons in top view */
    EXPECT_EQ(Count(text, "\xAE" "Fb/2\xAF"), 2u);       /* one label per bolt of the row */

    /* one bolt a row with a p2 stored: no neighbour across, as the sum
       counts it: the part 2 e2 wide, one hexagon, one force "Fb" */
    r.n_s2 = 1;
    Plate_Bearing_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_DOUBLE_EQ(h2, 2 * 30);        /* 2 e2: no p2 drawn */
    Plate_Bearing_Print_Sketch(&r, nullptr, 10, w1 + w2 + 12, 0, 0.6, 0.6, 2);
    text = out.Take();
    EXPECT_EQ(Records(text, " 18 6 ").size(), 1u);       /* one hexagon in top view */
    EXPECT_EQ(Count(text, "\xAE" "Fb\xAF"), 1u);
}

}  // namespace
}  // namespace sketches_component_pictures_test

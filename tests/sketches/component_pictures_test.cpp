#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"
#include "sketches/bolts_shear_sketch.h"
#include "sketches/bolts_tension_sketch.h"
#include "sketches/plate_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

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

class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        Begin_Graphic(out.Stream(), -1000, -1000, 1000, 1000, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
    }
    StreamCapture out;
};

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

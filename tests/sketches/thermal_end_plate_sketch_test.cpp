#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/thermal_end_plate_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_thermal_end_plate_sketch_test {
namespace {

namespace {

class LayerPicture : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        Thermal_End_Plate_Defaults(&rec);
        Derive_Fastener_Record(&rec.bolts, nullptr, 0);
    }
    ThermalEndPlateRecord rec;
};

} // namespace

TEST_F(LayerPicture, ExtentsOfTheOneView)
{
    /* w1 = 2·max(0.5·300, 10·20) + 2·20 + 10 = 450; h = 2·10 + 320 */
    double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
    Thermal_End_Plate_Sketch_Extent(&rec, &w1, &w2, &h1, &h2);
    EXPECT_EQ(w1, 2 * 200.0 + 2 * 20 + 10);
    EXPECT_EQ(w2, 0);
    EXPECT_EQ(h1, 2 * 10.0 + 320);
    EXPECT_EQ(h2, 2 * 10.0 + 320);
    rec.h_b = 500;                      /* 0.5·500 > 10·20 */
    Thermal_End_Plate_Sketch_Extent(&rec, &w1, nullptr, nullptr, nullptr);
    EXPECT_EQ(w1, 2 * 250.0 + 2 * 20 + 10);
    /* drawn as computed: an overhang beyond t_e = 10 counts as 10 */
    rec.u_e = 25;
    Thermal_End_Plate_Sketch_Extent(&rec, nullptr, nullptr, &h1, nullptr);
    EXPECT_EQ(h1, 2 * 10.0 + 320);
    EXPECT_EQ(rec.u_e, 25);
}

TEST_F(LayerPicture, BoltsLabelsAndForces)
{
    Thermal_End_Plate_Print_Sketch(&rec, nullptr, 10, 225, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "M20\xAF"), 2u) << text;
    EXPECT_EQ(Count(text, "\xAE" "Fc\xAF"), 2u) << text;

    /* no second view */
    Thermal_End_Plate_Print_Sketch(&rec, nullptr, 10, 460, 0, 0.6, 0.6, 2);
    EXPECT_EQ(out.Take(), "");

    /* four rows: no beam-height dimension, the layer's length still */
    ThermalEndPlateRecord few = rec, many = rec;
    many.n_s = 4;
    for (int i = 0; i < 4; i++)
        many.z_r[i] = -105 + 70 * i;
    Thermal_End_Plate_Print_Sketch(&few, nullptr, 10, 225, 0, 0.6, 0.6, 1);
    const std::string two = out.Take();
    Thermal_End_Plate_Print_Sketch(&many, nullptr, 10, 225, 0, 0.6, 0.6, 1);
    const std::string four = out.Take();
    EXPECT_EQ(Count(four, "\xAE" "M20\xAF"), 4u);
    EXPECT_EQ(Count(two, "\xAE" "300\xAF"), 1u) << two;             /* h_b */
    EXPECT_EQ(Count(four, "\xAE" "300\xAF"), 0u) << four;
    EXPECT_EQ(Count(four, "\xAE" "320\xAF"), 1u) << four;           /* l_e */
}

/* The flange's thickness is too short a span for its text, which stands
   outside the beam (right of its end at x_ref + w1/2 = 225 + 225) and
   beyond the flange's inner edge, never on that edge in the web's hatch. */
TEST_F(LayerPicture, FlangeThicknessStandsOutsideTheBeam)
{
    rec.t_fb = 10.7;
    Thermal_End_Plate_Print_Sketch(&rec, nullptr, 10, 225, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    /* the flange from yb = u_e + z_se - z_sb = 20 to 20 + 10.7; its text
       record " 10 x y x y 210 «10»" (the small "7" follows it) */
    int found = 0;
    for (size_t at = text.find("\n 10 "); at != std::string::npos; at = text.find("\n 10 ", at + 1)) {
        double x, y;
        char label[16];
        if (sscanf(text.c_str() + at, " 10 %lf %lf %*f %*f %*d \xAE%15[^\xAF]", &x, &y, label) != 3 ||
            std::string(label) != "10" || y < 20 || y > 30.7)
            continue;
        found++;
        EXPECT_GT(x, 450.0) << "the flange's text at " << x << " " << y;
    }
    EXPECT_EQ(found, 1) << text;
}

}  // namespace
}  // namespace sketches_thermal_end_plate_sketch_test

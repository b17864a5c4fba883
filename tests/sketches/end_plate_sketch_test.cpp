#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/end_plate_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_end_plate_sketch_test {
namespace {

namespace {

/* Plate 20 x 280 x 400 on a column flange 280 x 20; beam h_b 270, flanges
   280 x 13, web 8, overhang 80; two rows of two M20 10.9 HV (e_b 35.03) at
   e1 40 and p 95, e2 70. */
EndPlateRecord Plate()
{
    EndPlateRecord r;
    End_Plate_Init(&r);
    r.plate.t = 20;
    r.plate.b = 280;
    r.plate.l = 400;
    r.b_fc = 280;
    r.t_fc = 20;
    r.b_fb = 280;
    r.h_b = 270;
    r.t_fb = 13;
    r.t_fb2 = 13;
    r.t_wb = 8;
    r.h_pu = 80;
    r.a_f = 7;
    r.a_f2 = 7;
    r.a_w = 4;
    r.n_rows = 2;
    r.n_sr = 2;
    r.e1 = 40;
    r.p[0] = 95;
    r.e2 = 70;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    Set_Fastener_Record_Defaults(&r.bolts);
    return r;
}

class PlatePicture : public PictureTest {};

} // namespace

TEST_F(PlatePicture, Extents)
{
    /* B = max(b_fb, b_fc, b_p) = 280; W1 = t_p + 1.7 B + t_fc; H = max(h_b + h_pü, l_p) + 2 e_b */
    EndPlateRecord r = Plate();
    double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
    End_Plate_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w1, 20 + 1.7 * 280 + 20, 1e-9);
    EXPECT_NEAR(w2, 280, 1e-9);
    EXPECT_NEAR(h1, 400 + 2 * 35.03, 1e-9);
    EXPECT_NEAR(h2, h1, 1e-9);

    /* no column flange thickness: 0.05 B; a deep beam governs the height */
    r.t_fc = 0;
    r.h_b = 500;
    r.b_fc = 300;
    double only = -1;
    End_Plate_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    End_Plate_Sketch_Extent(&r, nullptr, &only, nullptr, nullptr);
    EXPECT_NEAR(w1, 20 + 1.7 * 300 + 0.05 * 300, 1e-9);
    EXPECT_NEAR(h1, 500 + 80 + 2 * 35.03, 1e-9);
    EXPECT_NEAR(only, 300, 1e-9);

    /* drawn as computed: an overhang below -t_fb/2 counts as -t_fb/2 = -6.5 */
    r.h_pu = -30;
    End_Plate_Sketch_Extent(&r, nullptr, nullptr, &h1, nullptr);
    EXPECT_NEAR(h1, 500 - 13 / 2.0 + 2 * 35.03, 1e-9);
    EXPECT_DOUBLE_EQ(r.h_pu, -30);
}

TEST_F(PlatePicture, SideViewShowsRowsAndForce)
{
    EndPlateRecord r = Plate();
    double w1;
    End_Plate_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    End_Plate_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Fep\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "M20\xAF"), 2u) << text;
    EXPECT_EQ(Count(text, "\xAE" "a7\xAF"), 2u) << text;       /* first and second flange */
    EXPECT_EQ(Count(text, "\xAE" "a4\xAF"), 1u) << text;       /* web */

    /* a row without bolts is left out; one flange only: no second-flange weld */
    r.row_bolts[1] = 0;
    r.last_row_at_edge = 1;
    End_Plate_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "M20\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "a7\xAF"), 1u) << text;
}

TEST_F(PlatePicture, ViewOntoThePlateDrawsTheBoltsOfTheDrawnRows)
{
    EndPlateRecord r = Plate();
    double w1, w2;
    End_Plate_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    const double x_ref = w1 + w2 + 12;
    End_Plate_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 2);
    /* every bolt seen along its axis has its dashed hole circle */
    const std::string HOLE = " 38 2 0.03 0.05 0";
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Fep\xAF"), 0u);
    EXPECT_EQ(Count(text, HOLE), 4u) << text;

    /* four-bolt model: rows of two show their outer (kind 0) or inner (kind 1)
       pair, a row of kind 2 none; a row of four shows both pairs */
    struct Case { int bolts_2; int kind_1, kind_2; size_t holes; };
    const Case cases[] = {
        { 2, 0, 2, 2 },
        { 2, 0, 1, 4 },
        { 4, 0, 2, 6 },
    };
    for (const Case& c : cases) {
        r.n_sr = 4;
        r.w2 = 40;
        r.row_bolts[1] = c.bolts_2;
        r.row_kind[0] = c.kind_1;
        r.row_kind[1] = c.kind_2;
        End_Plate_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 2);
        EXPECT_EQ(Count(out.Take(), HOLE), c.holes) << c.bolts_2 << " " << c.kind_2;
    }
}

TEST_F(PlatePicture, OtherViewsDrawNothing)
{
    EndPlateRecord r = Plate();
    End_Plate_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 0);
    End_Plate_Print_Sketch(nullptr, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
}

/* The beam flange's width, measured along the column's top edge in the
   view onto the plate, stands above every hatched part (its number half
   its height, 0.21 cm of paper, clear), not inside the column's hatch.
   Drawn at 1:100, the records in cm of paper. */
TEST_F(PlatePicture, FlangeWidthStandsAboveTheHatch)
{
    Begin_Graphic(out.Stream(), -1000, -1000, 1000, 1000, 0.1, 0.1, 0, nullptr);
    out.Take();
    EndPlateRecord r = Plate();
    r.b_fb = 260;                       /* its own number */
    double w1, w2;
    End_Plate_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    const double u = 10;
    End_Plate_Print_Sketch(&r, nullptr, u, w1 + w2 + 12, 0, 0.6, 0.6, 2);
    double hatch_top = -1e300, number_y = -1e300;
    int pattern = 0;
    for (const std::string& line : Split_Lines(out.Take())) {
        double v[5];
        if (std::sscanf(line.c_str(), " 20 %lf", v) == 1)
            pattern = (int)v[0];
        const bool hatch = pattern % 2 != 0 && pattern != 55 && pattern != 59;
        if (hatch && std::sscanf(line.c_str(), " 24 %lf %lf %lf %lf", v, v + 1, v + 2, v + 3) == 4)
            hatch_top = std::max(hatch_top, std::max(v[1], v[3]));
        int n = 0;
        if (hatch && std::sscanf(line.c_str(), " 18 %d", &n) == 1) {
            std::istringstream corners(line.substr(4));
            corners >> n;
            for (int k = 0; k < n && corners >> v[0] >> v[1]; k++)
                hatch_top = std::max(hatch_top, v[1]);
        }
        if (Starts_With(line, " 10 ") && Quoted(line) == "260")
            std::sscanf(line.c_str(), " 10 %lf %lf", v, &number_y);
    }
    ASSERT_GT(hatch_top, -1e300);
    ASSERT_GT(number_y, -1e300);
    EXPECT_GE(number_y - hatch_top, 0.21 / 2);
}

}  // namespace
}  // namespace sketches_end_plate_sketch_test

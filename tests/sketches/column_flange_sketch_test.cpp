#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/column_flange_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_column_flange_sketch_test {
namespace {

namespace {

/* End plate (kind 1) on a column flange 280 x 13, web 8, s_c 24, d_c 196;
   end plate 280 x 20; two rows of two M20 10.9 HV (e_b 35.03), p 95,
   e_2s 70, e_fb 50, no free column end; beam flange 280 x 13. */
ColumnFlangeRecord Flange()
{
    ColumnFlangeRecord r;
    Column_Flange_Init(&r);
    r.connection_kind = CONNECTION_END_PLATE;
    r.column_flange.t = 13;
    r.column_flange.b = 280;
    r.t_wc = 8;
    r.s_c = 24;
    r.d_c = 196;
    r.t_ep = 20;
    r.b_ep = 280;
    r.beam_flange.t = 13;
    r.beam_flange.b = 280;
    r.n_rows = 2;
    r.n_group_rows = 2;
    r.p[0] = 95;
    r.e2s = 70;
    r.e_fb = 50;
    r.e1s = 0;
    r.n_sr = 2;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    Set_Fastener_Record_Defaults(&r.bolts);
    return r;
}

class FlangePicture : public PictureTest {};

} // namespace

TEST_F(FlangePicture, ExtentsOfAnEndPlate)
{
    /* G = d_c = 196, v = t_fc = 13, c_f = e_fb = 50, C = 2 e_b = 70.06,
       Σp = 95, E = max(280, 35.03 + 13 - 50 + 95) = 280;
       h1 = e_b + max(e_b + C + Σp, C + c_f + E - v/2) */
    ColumnFlangeRecord r = Flange();
    double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
    Column_Flange_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w1, 20 + 2 * 196 + 13 + 24, 1e-9);
    EXPECT_NEAR(w2, 280, 1e-9);
    const double C = 2 * 35.03;
    EXPECT_NEAR(h1, 35.03 + std::max(35.03 + C + 95, C + 50 + 280 - 6.5), 1e-9);
    EXPECT_NEAR(h2, h1, 1e-9);

    /* a welded beam flange: w1 = 2 G + t_fc + s_c, h1 = b_b + 2 max(2 t_fc, 2 a_b) */
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 8;
    double only = -1;
    Column_Flange_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    Column_Flange_Sketch_Extent(&r, nullptr, nullptr, nullptr, &only);
    EXPECT_NEAR(w1, 2 * 196 + 13 + 24, 1e-9);
    EXPECT_NEAR(h1, 280 + 2 * 26, 1e-9);
    EXPECT_NEAR(only, h1, 1e-9);
}

TEST_F(FlangePicture, SideViewRowsAndForce)
{
    ColumnFlangeRecord r = Flange();
    double w1;
    Column_Flange_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    Column_Flange_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Ffc\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "M20\xAF"), 2u) << text;

    /* a welded beam flange has no bolts but its weld label */
    r.connection_kind = CONNECTION_WELDED;
    r.a_r = 5;
    Column_Flange_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    Column_Flange_Print_Sketch(&r, nullptr, 10, w1 / 2, 0, 0.6, 0.6, 1);
    text = out.Take();
    EXPECT_EQ(Count(text, "\xAE" "Ffc\xAF"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "M20\xAF"), 0u) << text;
    EXPECT_EQ(Count(text, "\xAE" "a5\xAF"), 1u) << text;
}

TEST_F(FlangePicture, FaceViewBoltsOfTheDrawnRows)
{
    const std::string HOLE = " 38 2 0.03 0.05 0";
    ColumnFlangeRecord r = Flange();
    double w1, w2;
    Column_Flange_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    const double x_ref = w1 + w2 + 12;
    Column_Flange_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 2);
    EXPECT_EQ(Count(out.Take(), HOLE), 4u);

    /* four-bolt model: row 1 of four, row 2 two inner bolts; then no bolts */
    r.n_sr = 4;
    r.w2 = 40;
    r.e2s = 40;
    r.row_bolts[0] = 4;
    r.row_kind[1] = 1;
    Column_Flange_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 2);
    EXPECT_EQ(Count(out.Take(), HOLE), 6u);
    r.row_kind[1] = 2;
    Column_Flange_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 2);
    EXPECT_EQ(Count(out.Take(), HOLE), 4u);

    Column_Flange_Print_Sketch(&r, nullptr, 10, x_ref, 0, 0.6, 0.6, 3);
    Column_Flange_Print_Sketch(nullptr, nullptr, 10, x_ref, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(FlangePicture, EndPlateCoversItsRowsInBothViews)
{
    /* row 1 at C = 2 e_b = 70.06 above y_ref 0; c_f - v/2 = 50 - 6.5 > 0, so the
       plate begins e_b below row 1, at 35.03, and is h_ep = max(max(50 + 35.03
       - 6.5, 0) + E, 2 e_b + 95) = 78.53 + 280 = 358.53 high, up to 393.56 */
    ColumnFlangeRecord r = Flange();
    Column_Flange_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_NE(out.Take().find(" 18 4 8.500000 35.030000 8.500000 393.560000 28.500000 393.560000 "),
              std::string::npos);
    /* the face view (x_c = -140): grey edges from the plate's sides ±140 to the web faces ±4 */
    Column_Flange_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 2);
    const std::string text = out.Take();
    for (const char* y : { "35.030000", "393.560000" }) {
        EXPECT_NE(text.find(std::string(" 1  -280.000000 ") + y + " -144.000000 " + y + "\n"), std::string::npos) << y;
        EXPECT_NE(text.find(std::string(" 1  0.000000 ") + y + " -136.000000 " + y + "\n"), std::string::npos) << y;
    }
}


/* Bolts per row kept beyond 2 and 4 are computed as 2: both views draw
   the records they draw for 2 (a row of four stored beside them is a row
   of two there, as computed). */
TEST_F(FlangePicture, KeptBoltsPerRowDrawAsTwo)
{
    ColumnFlangeRecord r = Flange();
    r.row_bolts[0] = 4;
    std::string as_two[2];
    for (int view = 1; view <= 2; view++) {
        Column_Flange_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, view);
        as_two[view - 1] = out.Take();
        ASSERT_FALSE(as_two[view - 1].empty());
    }
    for (int kept : {0, 1, 3, -1, 7}) {
        ColumnFlangeRecord k = r;
        k.n_sr = kept;
        for (int view = 1; view <= 2; view++) {
            Column_Flange_Print_Sketch(&k, nullptr, 10, 0, 0, 0.6, 0.6, view);
            EXPECT_EQ(out.Take(), as_two[view - 1]) << "n_sr " << kept << " view " << view;
        }
    }
}

}  // namespace
}  // namespace sketches_column_flange_sketch_test

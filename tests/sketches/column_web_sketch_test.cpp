/*
 * Checks the sizes and drawn records of the column web sketches in tension, shear panel and
 * compression. Three builders give records with the same column section, 270 high, and each test
 * calls an extent function for the widths and heights of views 1 and 2, or prints a view and
 * counts labels in the captured text. out.Take() hands over that text and empties the capture, so
 * each count covers just the prints since the last take. Tests change one record step by step, so
 * a later expectation rests on fields set earlier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/column_web_compression_sketch.h"
#include "sketches/column_web_panel_sketch.h"
#include "sketches/column_web_tension_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_column_web_sketch_test {
namespace {

namespace {

/* HE 280 A given by its values, welded beam flange t_fb 10, a_b 7:
   h_c = 196 + 2·(13 + 24) = 270. */
ColumnWebTensionRecord Welded()
{
    ColumnWebTensionRecord r;
    // Fields not assigned below keep what the init leaves; Extents relies on stiffener_flag being
    // off at first.
    Column_Web_Tension_Init(&r);
    Set_Default_Steel_Material(&r.material);
    r.profile_flag = 0;
    r.d_c = 196;
    r.t_wc = 8;
    r.t_fc = 13;
    r.s_c = 24;
    r.A_vc = 3174.44;
    r.connection = 0;
    r.t_fb = 10;
    r.a_b = 7;
    r.beta = 1;
    return r;
}

// Adds nothing to PictureTest. The panel and compression tests run on it too, so a setup added
// here for tension would reach them.
class ColumnWebTensionPicture : public PictureTest {};

} // namespace

TEST_F(ColumnWebTensionPicture, Extents)
{
    ColumnWebTensionRecord r = Welded();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    Column_Web_Tension_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w1, 1.3 * 196, 1e-9);
    // The larger of 117.6 and 270 is added to h_c: 270 + 270 + 9.90 = 549.90.
    EXPECT_NEAR(w2, 270 + 270 + std::sqrt(2.0) * 7, 1e-9);             /* max(0.6·196, 270) */
    EXPECT_NEAR(h1, 270, 1e-9);
    EXPECT_NEAR(h2, (0.6 * 196 + 0.6 * 196) / 2 + 270 - 10, 1e-9);       /* 377.6 > 270 */

    r.connection = 1;                                                     /* end plate 1.2 t_fc */
    r.stiffener_flag = 1;
    r.stiffener.b = 100;
    r.a_st = 4;
    double only_w2 = 0;
    Column_Web_Tension_Sketch_Extent(&r, &w1, &only_w2, nullptr, nullptr);
    EXPECT_NEAR(w1, 1.3 * 196, 1e-9);       /* computed without stiffeners: drawn without */
    EXPECT_NEAR(only_w2, 1.2 * 13 + 270 + 270 + std::sqrt(2.0) * 7, 1e-9);
    r.connection = 0;                       /* the welded flange takes them */
    Column_Web_Tension_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    // 200 + 8 + 8 = 216 lies below the plain 254.8, so the stiffened width replaces 1.3 d_c and is
    // not the larger of the two.
    EXPECT_NEAR(w1, 2 * 100 + 8 + 2 * 4, 1e-9);
    Column_Web_Tension_Sketch_Extent(nullptr, &w1, &w2, &h1, &h2);       /* nothing */
}

TEST_F(ColumnWebTensionPicture, Views)
{
    ColumnWebTensionRecord r = Welded();
    // x_ref 127.4 is half of view 1's width, 1.3·196 = 254.8.
    Column_Web_Tension_Print_Sketch(&r, nullptr, 10, 127.4, 0, 0.6, 0.6, 1);
    const std::string v1 = out.Take();
    EXPECT_EQ(Count(v1, "\xAE" "Stützenprofil\xAF"), 1u) << v1;
    Column_Web_Tension_Print_Sketch(&r, nullptr, 10, 800, 0, 0.6, 0.6, 2);
    const std::string v2 = out.Take();
    // The literal is split after \xAE because F is a hex digit and would otherwise be read into
    // the escape.
    EXPECT_EQ(Count(v2, "\xAE" "Ft\xAF"), 1u) << v2;
    EXPECT_EQ(Count(v2, "\xAE" "Stützenprofil\xAF"), 0u);

    /* a view without width draws nothing */
    r.d_c = 0;
    r.profile_flag = 0;
    Column_Web_Tension_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
}

/* ---- Column web panel ------------------------------------------------------ */

namespace {

/* HE 280 A given by its values: d_c 196, t_fc 13, r_c 24, b_fc 280:
   h_c = 196 + 2·(13 + 24) = 270. */
ColumnWebPanelRecord Panel()
{
    ColumnWebPanelRecord r;
    Column_Web_Panel_Init(&r);
    Set_Default_Steel_Material(&r.column_material);
    r.from_profiles = 0;
    r.d_c = 196;
    r.t_wc = 8;
    r.t_fc = 13;
    // Stored here, while the tension builder sets no h_c; keep it equal to d_c + 2·(t_fc + r_c)
    // when changing one of them.
    r.h_c = 270;
    r.r_c = 24;
    r.b_fc = 280;
    r.h_b = 300;
    r.t_fb = 10;
    return r;
}

} // namespace

TEST_F(ColumnWebTensionPicture, PanelExtents)
{
    ColumnWebPanelRecord r = Panel();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    Column_Web_Panel_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_EQ(w1, 280);
    EXPECT_NEAR(w2, 1.5 * 270, 1e-9);
    EXPECT_NEAR(h1, 270, 1e-9);
    EXPECT_NEAR(h2, 270 + 4 * 24, 1e-9);

    r.stiffeners = 1;                       /* t_st 10, d_st 290 */
    r.stiffener_plate.t = 10;
    r.d_st = 290;
    Column_Web_Panel_Sketch_Extent(&r, nullptr, &w2, nullptr, &h2);
    EXPECT_NEAR(w2, 270 + 0.5 * 270, 1e-9);
    // Both arms give 348: 48 + max(300, 280) and 48 + 10 + 290. Changing h_b, d_st or t alone
    // makes one arm decide.
    EXPECT_NEAR(h2, std::fmax(2 * 24 + std::fmax(300.0, 290.0 - 10), 2 * 24 + 10 + 290.0), 1e-9);

    r.stiffeners = 0;                       /* one plate, fillet welds a_s 5, no length: h_c + 2 r_c */
    r.n_web_plates = 1;
    r.web_plate.t = 10;
    r.a_s = 5;
    Column_Web_Panel_Sketch_Extent(&r, nullptr, nullptr, nullptr, &h2);
    // The plate length falls back to 270 + 48 = 318; the arms are 366 and 318 + 48 + 10 = 376, so
    // the plate with its welds decides.
    EXPECT_NEAR(h2, std::fmax(2 * 24 + std::fmax(270.0, 318.0), 318 + 2 * 24 + 2 * 5.0), 1e-9);
}

TEST_F(ColumnWebTensionPicture, PanelViews)
{
    ColumnWebPanelRecord r = Panel();
    Column_Web_Panel_Print_Sketch(&r, nullptr, 10, 140, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "Stützenprofil\xAF"), 1u);
    Column_Web_Panel_Print_Sketch(&r, nullptr, 10, 800, 0, 0.6, 0.6, 2);
    EXPECT_EQ(Count(out.Take(), "\xAE" "Vwp\xAF"), 2u);
    // View 1 is as wide as b_fc, so zero leaves it no width and nothing is drawn.
    r.b_fc = 0;
    Column_Web_Panel_Print_Sketch(&r, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    EXPECT_TRUE(out.Take().empty());
}

/* ---- Column web in compression ------------------------------------------- */

namespace {

/* HE 280 A given by its values, welded beam flange t_fb 10, a_b 7:
   h_c = 196 + 2·(13 + 24) = 270. */
ColumnWebCompressionRecord Compression()
{
    ColumnWebCompressionRecord r;
    Column_Web_Compression_Init(&r);
    Set_Default_Steel_Material(&r.material);
    r.profile_flag = 0;
    r.d_c = 196;
    r.t_wc = 8;
    r.t_fc = 13;
    r.s_c = 24;
    r.connection = CWC_WELDED_BEAM;
    r.t_fb = 10;
    r.a = 7;
    return r;
}

} // namespace

TEST_F(ColumnWebTensionPicture, CompressionExtents)
{
    ColumnWebCompressionRecord r = Compression();
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    Column_Web_Compression_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_NEAR(w1, 196, 1e-9);
    EXPECT_NEAR(w2, 270 + std::sqrt(2.0) * 7 + 0.8 * 196, 1e-9);
    EXPECT_NEAR(h1, 270, 1e-9);
    EXPECT_NEAR(h2, 270, 1e-9);

    /* end plate, dispersion s_p 40, one web plate: R = (0.6·196 + 10 + 2·40)/2 */
    r.connection = CWC_END_PLATE;
    r.s_p = 40;
    r.n_plates = 1;
    Column_Web_Compression_Sketch_Extent(&r, nullptr, &w2, nullptr, &h2);
    EXPECT_NEAR(w2, 270 + std::sqrt(2.0) * 7 + 1.2 * 13 + 0.8 * 196, 1e-9);
    // R = 207.6/2 = 103.8, so h2 = 270 + 103.8 - 10 = 363.8.
    EXPECT_NEAR(h2, 270 + (0.6 * 196 + 90) / 2 - 10, 1e-9);

    /* welded, stiffeners 200 apart: U = 10 + 200, T = 200 + 0.6·196 */
    r.connection = CWC_WELDED_BEAM;
    // Takes the web plate out again, so that the stiffeners alone set the sizes below.
    r.n_plates = 0;
    r.stiffener = 1;
    r.stiffeners.b = 100;
    r.d_st = 200;
    Column_Web_Compression_Sketch_Extent(&r, &w1, nullptr, &h1, &h2);
    // The 5 is assigned neither here nor in Compression(), so it depends on the init or on the
    // sketch code.
    EXPECT_NEAR(w1, 2 * 100 + 8 + 5, 1e-9);
    EXPECT_NEAR(h1, 210, 1e-9);
    // 200 + 117.6 = 317.6; s_p is still 40 from the end plate case but does not enter a welded
    // connection's heights.
    EXPECT_NEAR(h2, 200 + 0.6 * 196, 1e-9);
}

TEST_F(ColumnWebTensionPicture, CompressionViews)
{
    ColumnWebCompressionRecord r = Compression();
    Column_Web_Compression_Print_Sketch(&r, nullptr, 10, 98, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "Stützenprofil\xAF"), 1u);
    for (int kind : { CWC_WELDED_BEAM, CWC_END_PLATE, CWC_ANGLE_CLEAT }) {
        r.connection = kind;
        // Set for all three kinds, though the extents above use it for the end plate and not for
        // the welded beam.
        r.s_p = 40;
        Column_Web_Compression_Print_Sketch(&r, nullptr, 10, 800, 0, 0.6, 0.6, 2);
        EXPECT_EQ(Count(out.Take(), "\xAE" "Fc\xAF"), 1u) << kind;
    }
}

}  // namespace
}  // namespace sketches_column_web_sketch_test

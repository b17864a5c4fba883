#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "sketches/picture_fixture.h"
#include "itools/iprlplot.h"
#include "sketches/beam_flange_compression_sketch.h"
#include "sketches/beam_web_tension_sketch.h"
#include "stahl_ec3/drawhelp.h"

namespace sketches_beam_pictures_test {
namespace {

namespace {

bool Has_Record(const std::string& text, const std::string& record)
{
    for (const std::string& r : Records(text, record))
        if (r == record)
            return true;
    return false;
}

/* h 270, t_f 13, no welds */
BeamFlangeCompressionRecord Flange()
{
    BeamFlangeCompressionRecord r;
    Beam_Flange_Compression_Init(&r);
    r.section_class = 1;
    r.h = 270.0;
    r.t_f = 13.0;
    r.b_f = 280.0;
    r.W = 1112.0e3;
    return r;
}

/* t_wb 8, b_eff,t,wb 100, no profile, no welds */
BeamWebTensionRecord Web()
{
    BeamWebTensionRecord r;
    Beam_Web_Tension_Init(&r);
    r.t_wb = 8.0;
    r.b_eff = 100.0;
    return r;
}

class BeamPictures : public PictureTest {};

} // namespace

TEST_F(BeamPictures, FlangeExtents)
{
    struct Case { int welds; double a_f, w1, w2; };
    static const Case CASES[] = {
        { 0, 5.0, 270 + 2 * 13, 13 + 270 },                             /* h + 2 t_f; t_f + h */
        { 1, 5.0, 270 + 2 * 13 + 1.4142135623730951 * 5, 13 + 280 },    /* + √2 a_f; t_f + b_f */
        { 1, 13.0, 270 + 2 * 13 + 1.4142135623730951 * 13, 13 + 280 },
    };
    for (const Case& c : CASES) {
        BeamFlangeCompressionRecord r = Flange();
        r.welds = c.welds;
        r.a_f = c.a_f;
        double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
        Beam_Flange_Compression_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
        EXPECT_NEAR(w1, c.w1, 1e-9) << c.welds << " " << c.a_f;
        EXPECT_NEAR(w2, c.w2, 1e-9);
        EXPECT_NEAR(h1, 1.4 * 270, 1e-9);
        EXPECT_NEAR(h2, 1.4 * 270, 1e-9);
    }
    BeamFlangeCompressionRecord r = Flange();
    Beam_Flange_Compression_Sketch_Extent(&r, nullptr, nullptr, nullptr, nullptr);
}

/* View 1 at x_ref = w1/2 = 148: xl = 0, H = 0.5·270 + 13 = 148 = X5, X6 = 135,
   yb0 = 54, yt0 = 324, the top 378, the beam end xe = X5 + H = 296. */
TEST_F(BeamPictures, FlangeView1WithoutWelds)
{
    BeamFlangeCompressionRecord r = Flange();
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 148, 0, 0.6, 0.6, 1);
    std::string text = out.Take();
    EXPECT_TRUE(Has_Record(text, " 18 4 148.000000 0.000000 148.000000 378.000000 135.000000 378.000000 135.000000 "
                                 "0.000000 ")) << text;      /* the plate */
    EXPECT_TRUE(Has_Record(text, " 18 4 148.000000 311.000000 148.000000 324.000000 296.000000 324.000000 296.000000 "
                                 "311.000000 ")) << text;    /* the top flange */
    EXPECT_EQ(Count(text, "\xAE" "Fc\xAF"), 1u);
    EXPECT_EQ(Count(text, "VEd"), 0u);
    EXPECT_EQ(Count(text, "\xAE" "a5\xAF"), 0u);

    r.V_Ed = 0.2;
    r.welds = 1;
    r.a_f = 5.0;
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 148, 0, 0.6, 0.6, 1);
    text = out.Take();
    EXPECT_EQ(Count(text, "VEd"), 1u) << text;
    EXPECT_EQ(Count(text, "\xAE" "a5\xAF"), 1u) << text;
    /* a throat the whole millimetres would call 0 is named as the list
       names it; from half a millimetre on the drawing's whole ones */
    for (const auto& a : {std::make_pair(0.1, "\xAE" "a0.1\xAF"), std::make_pair(0.01, "\xAE" "a0.01\xAF"),
                          std::make_pair(0.6, "\xAE" "a1\xAF")}) {
        r.a_f = a.first;
        Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 148, 0, 0.6, 0.6, 1);
        text = out.Take();
        EXPECT_EQ(Count(text, a.second), 1u) << text;
    }
    r.a_f = 5.0;

    /* a full-penetration weld: no weld triangles */
    r.a_f = 13.0;
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 148, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "a13\xAF"), 0u);

    BeamFlangeCompressionRecord empty;
    Beam_Flange_Compression_Init(&empty);
    Beam_Flange_Compression_Print_Sketch(&empty, nullptr, 10, 0, 0, 0.6, 0.6, 1);
    Beam_Flange_Compression_Print_Sketch(&empty, nullptr, 10, 0, 0, 0.6, 0.6, 2);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(BeamPictures, FlangeView2ShowsTheWeldsAndTheirWidthOnlyWithTheWeldsFlag)
{
    BeamFlangeCompressionRecord r = Flange();
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 600, 0, 0.6, 0.6, 2);
    std::string plain = out.Take();
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(Count(plain, "\xAE" "280"), 0u) << plain;

    r.welds = 1;
    r.a_f = 5.0;
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 600, 0, 0.6, 0.6, 2);
    std::string welded = out.Take();
    EXPECT_EQ(Count(welded, "\xAE" "280"), 1u) << welded;
    /* the weld on the top flange: xc = 600 + 6 - 140 = 466, from 326 to 606 at
       1.2 h = 324 up to 324 + √2·5 */
    char weld[200];
    snprintf(weld, sizeof weld, " 18 4 %lf %lf %lf %lf %lf %lf %lf %lf ", 326.0, 324.0, 326.0, 324.0 + 1.414213562373095 * 5,
             606.0, 324.0 + 1.414213562373095 * 5, 606.0, 324.0);
    EXPECT_TRUE(Has_Record(welded, weld)) << welded;

    /* full penetration: b_f dimensioned, no weld strips */
    r.a_f = 13.0;
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 600, 0, 0.6, 0.6, 2);
    std::string butt = out.Take();
    EXPECT_EQ(Count(butt, "\xAE" "280"), 1u) << butt;
    EXPECT_LT(Records(butt, " 18 4 ").size(), Records(welded, " 18 4 ").size());
}

/* The top flange's upper edge runs whole across the section: at x_ref 600
   xc = 600 + 6 - 140 = 466, the section from y 0.2 h = 54 up to 1.2 h = 324,
   its flange from 466 - 130 to 466 + 140. No line is drawn on that edge
   after it (a white stroke across the web axis left a gap in it). */
TEST_F(BeamPictures, FlangeView2KeepsTheTopFlangesEdgeWhole)
{
    BeamFlangeCompressionRecord r = Flange();
    Beam_Flange_Compression_Print_Sketch(&r, nullptr, 10, 600, 0, 0.6, 0.6, 2);
    const std::vector<std::string> lines = Records(out.Take(), " 1  ");
    size_t edge = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (Record_Numbers(lines[i], 1) == std::vector<double>{336, 324, 606, 324})
            edge = i;
    ASSERT_LT(edge, lines.size());
    for (size_t i = edge + 1; i < lines.size(); ++i) {
        const std::vector<double> v = Record_Numbers(lines[i], 1);
        ASSERT_EQ(v.size(), 4u) << lines[i];
        EXPECT_FALSE(v[1] == 324 && v[3] == 324) << "drawn over the edge: " << lines[i];
    }
}

TEST_F(BeamPictures, WebExtents)
{
    BeamWebTensionRecord r = Web();
    double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
    Beam_Web_Tension_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_EQ(w1, 100 + 4.5 * 8);           /* b_eff + 4.5 t_wb */
    EXPECT_EQ(w2, 1.5 * 100);
    EXPECT_EQ(h1, 100 + 4.5 * 8);
    EXPECT_EQ(h2, 100 + 4.5 * 8);

    /* a rolled beam: b, and b_eff + t_w + r */
    r.profile_flag = 1;
    r.profile.rolled = 1;
    r.profile.t_w = 8;
    r.profile.b_fo = 280;
    r.profile.r_o = 24;
    r.profile.a_o = 5;
    Beam_Web_Tension_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_EQ(w1, 280);
    EXPECT_EQ(h1, 100 + 8 + 24);
    /* a welded beam: + √2 a */
    r.profile.rolled = 0;
    Beam_Web_Tension_Sketch_Extent(&r, nullptr, nullptr, &h1, nullptr);
    EXPECT_NEAR(h1, 100 + 8 + 1.4142135623730951 * 5, 1e-9);
}

/* View 2 at x_ref 300: xl = 300 - 150 = 150; T_f = 12, c = 24, H = 136. */
TEST_F(BeamPictures, WebView2)
{
    BeamWebTensionRecord r = Web();
    Beam_Web_Tension_Print_Sketch(&r, nullptr, 10, 300, 0, 0.6, 0.6, 2);
    std::string text = out.Take();
    EXPECT_TRUE(Has_Record(text, " 18 4 300.000000 0.000000 300.000000 12.000000 150.000000 12.000000 150.000000 "
                                 "0.000000 ")) << text;
    EXPECT_TRUE(Has_Record(text, " 18 4 300.000000 12.000000 300.000000 136.000000 150.000000 136.000000 150.000000 "
                                 "12.000000 ")) << text;
    EXPECT_EQ(Count(text, "\xAE" "Ft\xAF"), 2u);
    EXPECT_EQ(Count(text, " 38 2 0.1 0.1 0\n"), 1u);

    r.b_eff = 1.0 / 15.0;
    Beam_Web_Tension_Print_Sketch(&r, nullptr, 10, 300, 0, 0.6, 0.6, 2);
    EXPECT_TRUE(out.Take().empty());
}

TEST_F(BeamPictures, WebView1ShowsFilletWeldsOnly)
{
    BeamWebTensionRecord r = Web();
    Beam_Web_Tension_Print_Sketch(&r, nullptr, 10, 68, 0, 0.6, 0.6, 1);
    std::string plain = out.Take();
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(Count(plain, "\xAE" "a4\xAF"), 0u);

    r.welds = 1;
    r.a_w = 4.0;
    Beam_Web_Tension_Print_Sketch(&r, nullptr, 10, 68, 0, 0.6, 0.6, 1);
    std::string welded = out.Take();
    EXPECT_EQ(Count(welded, "\xAE" "a4\xAF"), 1u) << welded;
    /* the strip right of the web: from x 72 to 72 + √2·4, y from T_f + c = 36 to H = 136 */
    char strip[200];
    const double xo = 72.0 + 1.414213562373095 * 4;
    snprintf(strip, sizeof strip, " 18 4 %lf %lf %lf %lf %lf %lf %lf %lf ", 72.0, 36.0, 72.0, 136.0, xo, 136.0, xo, 36.0);
    EXPECT_TRUE(Has_Record(welded, strip)) << welded;

    r.a_w = 8.0;                            /* full penetration */
    Beam_Web_Tension_Print_Sketch(&r, nullptr, 10, 68, 0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(out.Take(), "\xAE" "a8\xAF"), 0u);
}

}  // namespace
}  // namespace sketches_beam_pictures_test

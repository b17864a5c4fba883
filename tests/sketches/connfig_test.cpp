#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "itools/graphic_capture.h"
#include "material/ctools.h"
#include "material/steel_plate.h"
#include "platform/prlview.h"
#include "sketches/connfig.h"
#include "sketches/plotfast.h"

namespace sketches_connfig_test {
namespace {

namespace {

/* The records of one figure, read back in mm of the connection. */
struct Figure {
    std::string text;
    double window[4] = {0, 0, 0, 0};          /* x1, x2, y1, y2 on paper */
    double s = 0;                             /* paper per mm */
    std::vector<std::vector<double>> polygons; /* x0, y0, x1, y1, ... in mm */
    std::vector<std::vector<double>> lines;    /* x1, y1, x2, y2 in mm */
    std::vector<std::string> texts;

    Figure(const std::string& t, double scale) : text(t), s(scale)
    {
        std::vector<std::string> l = Split_Lines(t);
        for (size_t i = 0; i < l.size(); i++) {
            if (l[i] == "-1" && i + 1 < l.size() && i >= 3 && l[i - 3] == "#SHOWGRAFIC")
                std::sscanf(l[i + 1].c_str(), "%lf %lf %lf %lf", &window[0], &window[1], &window[2], &window[3]);
            /* " 18 n x0 y0 x1 y1 ..." on one line */
            if (Starts_With(l[i], " 18 ")) {
                std::istringstream in(l[i].substr(4));
                int n = 0;
                in >> n;
                std::vector<double> p;
                double v;
                while (in >> v)
                    p.push_back(v / s);
                if ((int)p.size() == 2 * n)
                    polygons.push_back(p);
            }
            double a, b, c, d;
            if (Starts_With(l[i], " 1  ") && std::sscanf(l[i].c_str(), " 1 %lf %lf %lf %lf", &a, &b, &c, &d) == 4)
                lines.push_back({a / s, b / s, c / s, d / s});
            if (l[i].find('\xAE') != std::string::npos)
                texts.push_back(Quoted(l[i]));
        }
    }

    int Count_Text(const std::string& t) const
    {
        int n = 0;
        for (const std::string& x : texts)
            n += x == t;
        return n;
    }

    /* The polygon whose x and y ranges are the given ones (null: none), and
       how many there are. */
    static bool Spans(const std::vector<double>& p, double x1, double x2, double y1, double y2)
    {
        double lx = 1e300, hx = -1e300, ly = 1e300, hy = -1e300;
        for (size_t k = 0; k + 1 < p.size(); k += 2) {
            lx = std::fmin(lx, p[k]);
            hx = std::fmax(hx, p[k]);
            ly = std::fmin(ly, p[k + 1]);
            hy = std::fmax(hy, p[k + 1]);
        }
        return std::fabs(lx - x1) < 1e-4 && std::fabs(hx - x2) < 1e-4 && std::fabs(ly - y1) < 1e-4 &&
               std::fabs(hy - y2) < 1e-4;
    }

    const std::vector<double>* Box(double x1, double x2, double y1, double y2) const
    {
        for (const std::vector<double>& p : polygons)
            if (Spans(p, x1, x2, y1, y2))
                return &p;
        return nullptr;
    }

    int Count_Boxes(double x1, double x2, double y1, double y2) const
    {
        int n = 0;
        for (const std::vector<double>& p : polygons)
            n += Spans(p, x1, x2, y1, y2);
        return n;
    }

    /* A line from (x, y1) to (x, y2), either way round. */
    bool Has_Upright(double x, double y1, double y2) const
    {
        for (const std::vector<double>& l : lines)
            if (std::fabs(l[0] - x) < 1e-4 && std::fabs(l[2] - x) < 1e-4 &&
                ((std::fabs(l[1] - y1) < 1e-4 && std::fabs(l[3] - y2) < 1e-4) ||
                 (std::fabs(l[1] - y2) < 1e-4 && std::fabs(l[3] - y1) < 1e-4)))
                return true;
        return false;
    }
};

SteelPlate Plate(double t)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.t = t;
    return p;
}

/* M20 10.9 (preloaded) between plates of 10 and 12 mm, end distances 40
   and 50, edge distances 40, shear category A; the spacing rules of the
   check are not the figure's concern. */
FastenerConnection Bolted()
{
    FastenerConnection c;
    Init_Fastener_Connection(&c);
    Set_Fastener_Record_Defaults(&c.fastener);
    c.plate1 = Plate(10);
    c.plate2 = Plate(12);
    c.e1_1 = 40;
    c.e1_2 = 50;
    c.e2_1 = c.e2_2 = 40;
    c.no_spacing_check = 1;
    return c;
}

std::string Plot(FastenerConnection* c, double scale, int* result = nullptr)
{
    StreamCapture out;
    int r = Plot_Bolted_Connection_Figure(c, out.Stream(), scale);
    if (result)
        *result = r;
    return out.Text();
}

/* Height of the bolted figure: pack, head, plate 2, washers, nut. */
double Bolt_H(const FastenerConnection& c)
{
    const FastenerRecord& f = c.fastener;
    double T = c.plate1.t, tp2 = f.washers == 2 ? f.washer_t : 0;
    return T + 1.5 * f.head_k + c.plate2.t + 0 + tp2 + f.washer_t + f.nut_m + 0.15 * f.d;
}

class ConnectionFigure : public ::testing::Test {
protected:
    void SetUp() override { Set_Fastener_Symbol_Mode(1); }
    void TearDown() override { Set_Fastener_Symbol_Mode(1); }
};

}

TEST_F(ConnectionFigure, FixedAndAutomaticScale)
{
    FastenerConnection c = Bolted();
    std::string text = Plot(&c, 20);
    double W = 1.5 * (40 + 50), H = Bolt_H(c);
    /* 1:20 -> 0.005 cm per mm; the window from -1 cm to W + 1 cm, from
       H + 1.6 cm down to -1 cm */
    Figure fixed(text, 0.005);
    EXPECT_NEAR(fixed.window[0], -1, 1e-9);
    EXPECT_NEAR(fixed.window[1], W * 0.005 + 1, 1e-6);
    EXPECT_NEAR(fixed.window[2], H * 0.005 + 1.6, 1e-6);
    EXPECT_NEAR(fixed.window[3], -1, 1e-9);
    ASSERT_EQ(fixed.Count_Text("Ma\xE1stab 1:20.0"), 1);
    /* in palette entry 10 (30, 150, 30), then black again */
    std::vector<std::string> lines = Split_Lines(text);
    size_t at = 0;
    while (at < lines.size() && lines[at].find("Ma\xE1stab") == std::string::npos)
        at++;
    ASSERT_GT(at, 0u);
    EXPECT_NE(lines[at - 1].find("30 150 30"), std::string::npos) << lines[at - 1];
    EXPECT_NE(lines[at + 1].find("0 0 0"), std::string::npos) << lines[at + 1];
    /* the block is complete and the text goes on half a centimetre higher */
    EXPECT_EQ(text.compare(0, 12, "#SHOWGRAFIC\n"), 0);
    EXPECT_EQ(text.substr(text.size() - 20), " -1\n#SETYPOS\n1 -0.5\n");

    /* 0 and the boundary 0.001: automatic, no scale text */
    for (double scale : {0.0, 0.001}) {
        double s = Compute_Sketch_Scale(W, H, 14.0, 19.4, 1);
        Figure automatic(Plot(&c, scale), s);
        EXPECT_NEAR(automatic.window[1], (W + 1 / s) * s, 1e-6) << scale;
        EXPECT_EQ(automatic.Count_Text("Ma\xE1stab 1:0.0"), 0) << scale;
        EXPECT_EQ(automatic.text.find("Ma\xE1stab"), std::string::npos) << scale;
    }
}

TEST_F(ConnectionFigure, InvalidConnectionWritesNothing)
{
    FastenerConnection c = Bolted();
    c.plate1.t = 0.5;
    int result = 0;
    EXPECT_EQ(Plot(&c, 0, &result), "");
    EXPECT_NE(result, 0);

    WeldConnection w;
    Init_Weld_Connection(&w);
    StreamCapture out;
    EXPECT_NE(Plot_Weld_Connection_Figure(&w, out.Stream(), 0), 0);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(ConnectionFigure, SecondFastenerFromASpacingOf0Point1)
{
    struct Case {
        double p1;
        int fasteners;
    };
    const Case cases[] = {{50, 2}, {0.05, 1}};
    for (const Case& k : cases) {
        FastenerConnection c = Bolted();
        c.p1 = k.p1;
        Figure f(Plot(&c, 10), 0.01);
        double d = c.fastener.d;
        /* the shanks, d wide, at 1.5 e11 and p1 further */
        double xa = 40 + k.p1 / 2 + 20;
        std::vector<double> axes = k.fasteners == 2 ? std::vector<double>{60, 110} : std::vector<double>{xa};
        int shanks = 0;
        for (const std::vector<double>& p : f.polygons) {
            double lx = 1e300, hx = -1e300;
            for (size_t i = 0; i < p.size(); i += 2) {
                lx = std::fmin(lx, p[i]);
                hx = std::fmax(hx, p[i]);
            }
            for (double x : axes)
                shanks += std::fabs(lx - (x - d / 2)) < 1e-4 && std::fabs(hx - (x + d / 2)) < 1e-4;
        }
        EXPECT_EQ(shanks, k.fasteners) << k.p1;
        /* only the first carries its size: the second is drawn in symbol mode 0 */
        EXPECT_EQ(f.Count_Text("M20 "), 1) << k.p1;
        EXPECT_EQ(Get_Fastener_Symbol_Mode(), 1);
    }
}

TEST_F(ConnectionFigure, MissingEndDistancesLeavePlatesOpen)
{
    FastenerConnection c = Bolted();
    c.e1_1 = c.e1_2 = 0;
    Figure f(Plot(&c, 10), 0.01);
    const double d = c.fastener.d, h = d + c.fastener.clearance;
    /* W uses 2 d for both: 6 d; the axis at 3 d; plates 3 d beside the hole */
    EXPECT_NEAR(f.window[1], 6 * d * 0.01 + 1, 1e-9);
    /* plate 1 ends on the base line y_b = t1 + k + t_p, plate 2 below it */
    const double yb = c.plate1.t + c.fastener.head_k + c.fastener.washer_t;
    const double t1 = c.plate1.t, t2 = c.plate2.t;
    /* plate 1 left and right, plate 2 right and left */
    EXPECT_EQ(f.Count_Boxes(0, 3 * d - h / 2, yb - t1, yb), 1);
    EXPECT_EQ(f.Count_Boxes(3 * d + h / 2, 6 * d, yb - t1, yb), 1);
    EXPECT_EQ(f.Count_Boxes(3 * d + h / 2, 6 * d, yb, yb + t2), 1);
    EXPECT_EQ(f.Count_Boxes(0, 3 * d - h / 2, yb, yb + t2), 1);
    /* their far ends are open, the ends at the hole closed */
    EXPECT_FALSE(f.Has_Upright(0, yb - t1, yb));
    EXPECT_FALSE(f.Has_Upright(6 * d, yb - t1, yb));
    EXPECT_FALSE(f.Has_Upright(6 * d, yb, yb + t2));
    EXPECT_FALSE(f.Has_Upright(0, yb, yb + t2));
    EXPECT_TRUE(f.Has_Upright(3 * d - h / 2, yb - t1, yb));
    /* no end-distance dimension: only the thicknesses are dimensioned */
    FastenerConnection given = Bolted();
    Figure g(Plot(&given, 10), 0.01);
    EXPECT_EQ(g.Count_Text("40"), 1);
    EXPECT_EQ(g.Count_Text("50"), 1);
    EXPECT_EQ(f.Count_Text("40") + f.Count_Text("50") + f.Count_Text("60"), 0);
}

TEST_F(ConnectionFigure, TappedHoleUpToItsDepth)
{
    struct Case {
        double depth;
        bool blind;
    };
    /* plate 2 is 12 thick: a tapped hole deeper than 11.8 is drawn through */
    const Case cases[] = {{8, true}, {11.9, false}};
    for (const Case& k : cases) {
        FastenerConnection c = Bolted();
        c.fastener.threaded_hole = 1;
        c.fastener.thread_length = k.depth;
        int result = -1;
        std::string text = Plot(&c, 10, &result);
        ASSERT_EQ(result, 0) << k.depth;
        Figure f(text, 0.01);
        double yb = c.plate1.t + c.fastener.head_k + c.fastener.washer_t;
        /* one outline of 8 corners, or the parts beside the hole */
        /* from x_L - (l1 + l1/2) = 0 to x_R + l2 = 60 + 50 */
        const std::vector<double>* plate = f.Box(0, 110, yb, yb + 12);
        EXPECT_EQ(plate != nullptr, k.blind) << k.depth;
        if (plate) {
            ASSERT_EQ(plate->size(), 16u);
            /* the hole's bottom: engagement plus clearance below the face */
            double deepest = 0;
            for (size_t i = 1; i < plate->size(); i += 2)
                if ((*plate)[i] < yb + 12 - 1e-6)
                    deepest = std::fmax(deepest, (*plate)[i]);
            EXPECT_NEAR(deepest, yb + k.depth + c.fastener.clearance, 1e-6);
            EXPECT_EQ(f.Count_Text("2"), 0);
        } else {
            EXPECT_EQ(f.Count_Text("2"), 1);
        }
    }
}

namespace {

/* Pin of 30 in holes of 31, eye bar 1 20 thick, eye bars 2 10 thick, play 3. */
FastenerConnection Pinned(int option)
{
    FastenerConnection c;
    Init_Fastener_Connection(&c);
    FastenerRecord* f = &c.fastener;
    f->kind = FASTENER_PIN;
    f->d_pin = 30;
    f->d0_given = 31;
    c.plate1 = Plate(20);
    c.plate2 = Plate(10);
    c.plate_gap = 3;
    c.shear_planes = 2;
    c.eye_bar_option = option;
    c.e1_1 = 60;
    c.e2_1 = 50;
    return c;
}

}

TEST_F(ConnectionFigure, PinSectionOnlyWithAnEyeBarOption)
{
    for (int option : {0, 1, 2}) {
        FastenerConnection c = Pinned(option);
        int result = -1;
        std::string text = Plot(&c, 10, &result);
        ASSERT_EQ(result, 0) << option;
        Figure f(text, 0.01);
        int with = option > 0;
        EXPECT_EQ(f.Count_Text("Schnitt A-A"), with) << option;
        EXPECT_EQ(f.Count_Text("A"), 2 * with) << option;
        EXPECT_EQ(text.find(" 7 4\n") != std::string::npos, (bool)with) << option;
        /* eye bar 1 and the two eye bars 2 with their numbers */
        EXPECT_EQ(f.Count_Text("1"), 1) << option;
        EXPECT_EQ(f.Count_Text("2"), 2) << option;
    }
    /* option 0: the eye bar beside the hole is 1.5 d0 long; W = 3 e11 + 3 play + t1 */
    FastenerConnection c = Pinned(0);
    Figure f(Plot(&c, 10), 0.01);
    const double e11 = 1.5 * 31, W = 3 * e11 + 3 * 3 + 20;
    EXPECT_NEAR(f.window[1], W * 0.01 + 1, 1e-9);
}

namespace {

WeldConnection Welded(int type, double angle, double t1, double t2)
{
    WeldConnection w;
    Init_Weld_Connection(&w);
    w.weld.weld_type = type;
    w.weld.a = 5;
    w.weld.l_w = 100;
    w.weld.angle = angle;
    w.weld.full_penetration = 1;
    w.weld.slot_d = 40;
    w.weld.slot_l = 100;
    w.plate1 = Plate(t1);
    w.plate2 = Plate(t2);
    return w;
}

}

TEST_F(ConnectionFigure, ButtWeldInLineShowsTheThickerPlateFirst)
{
    WeldConnection w = Welded(WELD_BUTT, 0, 10, 20);
    StreamCapture out;
    ASSERT_EQ(Plot_Weld_Connection_Figure(&w, out.Stream(), 10), 0);
    Figure f(out.Text(), 0.01);
    /* W = 3 t_max = 60, H = t_max = 20 */
    EXPECT_NEAR(f.window[1], 60 * 0.01 + 1, 1e-9);
    EXPECT_NEAR(f.window[2], 20 * 0.01 + 0.4, 1e-9);
    ASSERT_FALSE(f.polygons.empty());
    /* the first plate is plate 2: 20 high from the top, numbered 2 first */
    EXPECT_EQ(f.Count_Boxes(0, 30, 0, 20), 1);
    ASSERT_GE(f.texts.size(), 2u);
    size_t two = 0, one = 0;
    for (size_t i = 0; i < f.texts.size(); i++) {
        if (f.texts[i] == "2" && !two)
            two = i + 1;
        if (f.texts[i] == "1" && !one)
            one = i + 1;
    }
    EXPECT_TRUE(two && one && two < one);
    EXPECT_EQ(out.Text().substr(out.Text().size() - 20), " -1\n#SETYPOS\n1 -0.5\n");
}

TEST_F(ConnectionFigure, SlotWeldInPlan)
{
    for (int type : {WELD_SLOT, WELD_PLUG}) {
        WeldConnection w = Welded(type, 90, 10, 10);
        /* a plug weld is as thick as the plate */
        w.weld.a = type == WELD_SLOT ? 4 : 10;
        StreamCapture out;
        ASSERT_EQ(Plot_Weld_Connection_Figure(&w, out.Stream(), 10), 0) << type;
        Figure f(out.Text(), 0.01);
        /* W = 3 d_s + l_s = 220, H = 2 d_s = 80 */
        EXPECT_NEAR(f.window[1], 220 * 0.01 + 1, 1e-9);
        EXPECT_EQ(f.Count_Text(type == WELD_SLOT ? "a = 4.0 mm" : "a = 10.0 mm"), 1) << type;
        /* around the slot from x_l = 110 - 30 to x_r = 110 + 30: plate 1 from
           x_l - 1.5 d_s to x_r + d_s, 2 d_s high; plate 2 from x_l - d_s to
           x_r + 1.5 d_s, 1.5 d_s high */
        EXPECT_EQ(f.Count_Boxes(80 - 60, 140 + 40, 0, 80), 1) << type;
        EXPECT_EQ(f.Count_Boxes(80 - 40, 140 + 60, 40 - 30, 40 + 30), 1) << type;
    }
}

TEST_F(ConnectionFigure, PrintListWithTheFiguresRenders)
{
    std::string dir = std::string(std::getenv("TEMP") ? std::getenv("TEMP") : "/tmp");
    std::string prl = dir + "/connfig_test.PRL", pdf = dir + "/connfig_test.pdf";
    FILE* f = std::fopen(prl.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    FastenerConnection bolted = Bolted();
    bolted.p1 = 60;
    bolted.filler_flag = 1;
    bolted.filler_t = 4;
    FastenerConnection pin = Pinned(1);
    WeldConnection fillet = Welded(WELD_FILLET, 90, 10, 12);
    WeldConnection slot = Welded(WELD_SLOT, 90, 10, 10);
    EXPECT_EQ(Plot_Bolted_Connection_Figure(&bolted, f, 5), 0);
    EXPECT_EQ(Plot_Bolted_Connection_Figure(&pin, f, 0), 0);
    EXPECT_EQ(Plot_Weld_Connection_Figure(&fillet, f, 0), 0);
    EXPECT_EQ(Plot_Weld_Connection_Figure(&slot, f, 0), 0);
    std::fclose(f);
    EXPECT_EQ(Render_Print_List_PDF(prl.c_str(), pdf.c_str()), 0);
    FILE* p = std::fopen(pdf.c_str(), "rb");
    ASSERT_NE(p, nullptr);
    std::fseek(p, 0, SEEK_END);
    EXPECT_GT(std::ftell(p), 1000);
    std::fclose(p);
}

}  // namespace
}  // namespace sketches_connfig_test

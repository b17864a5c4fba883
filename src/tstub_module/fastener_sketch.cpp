/* Screen sketch of the fastener connection: a side view cut along the
   force direction through the fastener axes, fitted into the form's area,
   with the thicknesses and distances the user entered. */
#include "tstub_module/tstub_forms.h"

#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

#include <cstring>

/* Height the sketch used at its last painting; the fastener form alone reads it. */
static int SKETCH_HEIGHT = 0;

int Fastener_Weld_TStub_Fastener_Sketch_Height(void)
{
    return SKETCH_HEIGHT;
}

void Draw_Plate_Section_At_Hole(int x, int y, int w, int h, int a, int b, int fill)
{
    if (h <= 0)
        return;
    int saved = 0;
    pxQFgc(&saved);
    const int right = (int)(x + w / 2.0), left = (int)(x - w / 2.0);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int xs[2][2] = { { right, x + b }, { x - a, left } };
    for (const auto& r : xs) {
        pxFgc(fill);
        pxRect(r[0], y, r[1], y + h);
        pxFgc(black);
        pxTkLn(r[0], y, r[1], y, 1);
        pxTkLn(r[0], y + h, r[1], y + h, 1);
        pxTkLn(r[0], y, r[0], y + h, 1);
        pxTkLn(r[1], y, r[1], y + h, 1);
    }
    pxFgc(saved);
}

/* One plate layer from xl to xr, top y, height h, cut by the holes (width
   hw) at the n axes; an open end has no end edge. */
static void _Layer(const int* axes, int n, int hw, int xl, int xr, int y, int h, int fill, int left_open,
                   int right_open)
{
    if (h <= 0 || xr <= xl)
        return;
    const int black = Nearest_RGB_Color(0, 0, 0);
    int from = xl;
    for (int i = 0; i <= n; i++) {
        const int to = i < n ? (int)(axes[i] - hw / 2.0) : xr;
        if (to > from) {
            pxFgc(fill);
            pxRect(from, y, to, y + h);
            pxFgc(black);
            pxTkLn(from, y, to, y, 1);
            pxTkLn(from, y + h, to, y + h, 1);
            if (i > 0 || !left_open)
                pxTkLn(from, y, from, y + h, 1);
            if (i < n || !right_open)
                pxTkLn(to, y, to, y + h, 1);
        }
        if (i < n)
            from = (int)(axes[i] + hw / 2.0);
    }
}

static void _Pin_Sketch(FastenerConnection* c, int ox, int oy, double s, double W, double H, double e1)
{
    const FastenerRecord* f = &c->fastener;
    auto px = [s](double v) { return Round_Pixel(s * v); };
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(213, 213, 255);
    const int grey = Nearest_RGB_Color(224, 224, 224);
    const int bar = (c->options & FC_NO_CHECK_PLATE1) ? grey : blue;
    const int fork = (c->options & FC_NO_CHECK_PLATE2) ? grey : blue;
    const int xc = ox + px(W / 2 + e1 / 2), yr = oy + px(H / 2);
    const int t1 = px(c->plate1.t), t2 = px(c->plate2.t), g = px(c->plate_gap), d0 = px(f->d0_given > 0 ? f->d0_given : f->d + f->clearance);
    const int right = ox + px(W);
    const int ytop1 = yr - t1 / 2;
    /* the eye bar: free end e1 left of the axis, continuing to the right */
    _Layer(&xc, 1, d0, xc - px(e1), right, ytop1, t1, bar, 0, 1);
    /* the fork plates above and below, reaching e1 right of the axis and
       joined behind the eye bar's end */
    const int back = xc - px(e1) - g - t2;
    const int up = ytop1 - g - t2, down = ytop1 + t1 + g;
    _Layer(&xc, 1, d0, back, xc + px(e1), up, t2, fork, 1, 0);
    _Layer(&xc, 1, d0, back, xc + px(e1), down, t2, fork, 1, 0);
    pxFgc(fork);
    pxRect(back, up, back + t2, down + t2);
    pxFgc(black);
    pxTkLn(back + t2, up + t2, back + t2, down, 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxTkLn(back, up, back, down + t2, 1);
    pxFgc(black);
    Draw_Fastener(xc, yr, s, f, t1, t2, 0, g);
    pxSLn(3);
    pxTkLn(xc, up + 5, xc, down + t2 - 5, 1);
    pxSLn(0);
    if (c->plate1.t > 0)
        Draw_Screen_Dimension(right - 15, ytop1, right - 15, ytop1 + t1, "t1", 1);
    if (c->plate2.t > 0) {
        Draw_Screen_Dimension(xc + px(e1) / 2 + d0 / 2, up, xc + px(e1) / 2 + d0 / 2, up + t2, "t2", 1);
        Draw_Screen_Dimension(xc + px(e1) / 2 + d0 / 2, down, xc + px(e1) / 2 + d0 / 2, down + t2, "t2", 1);
    }
    if (c->plate_gap > 0)
        Draw_Screen_Dimension(xc + d0, ytop1 - g, xc + d0, ytop1, "\xA3t", 1);
    if (d0 > 0)
        Draw_Screen_Dimension(xc - d0 / 2, up + t2 / 2, xc + d0 / 2, up + t2 / 2, "d0", 0);
    if (c->eye_bar_option > 0)
        Draw_Screen_Dimension(xc - px(e1), yr, xc, yr, "e1", 0);
}

static void _Sketch(FastenerConnection* c, int x0, int y0, int x1, int y1)
{
    const FastenerRecord* f = &c->fastener;
    const int kind = f->kind;
    const int zero = 0;
    if (Check_Fastener_Connection_Input(c, nullptr, &zero)) {
        Show_Sketch_Error(x0 + 30, y0 + 30);
        SKETCH_HEIGHT = 60;
        return;
    }
    const double d = f->d, t1 = c->plate1.t, t2 = c->plate2.t;
    const double tp = c->filler_flag ? c->filler_t : 0;
    const double cl = f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance;
    const double d0 = f->d0_given;
    double e1 = c->e1_1, e2 = kind == FASTENER_ANCHOR ? c->e1_1 : c->e1_2;
    if (e1 < 0.001)
        e1 = 2 * d;
    if (e2 < 0.001)
        e2 = 2 * d;
    if (kind == FASTENER_PIN) {
        if (c->eye_bar_option <= 0)
            e1 = 1.5 * d0;
        e2 = e1;
    }
    const int two = c->shear_planes >= 2 && kind != FASTENER_PIN;
    const double tu = two ? t1 + t2 + tp : t1;
    const double tw_both = f->washers == 2 ? f->washer_t : 0;
    double H, W;
    if (kind == FASTENER_PIN) {
        H = 2 * (0.65 * f->d_pin + t2 + c->plate_gap) + t1;
        W = 2 * (1.5 * e1 + 3 * c->plate_gap + t1);
    } else if (kind == FASTENER_RIVET) {
        H = tp + tu + 1.4 * d0 + t2;
        W = c->p1 + 1.5 * (e1 + e2);
    } else {
        H = 1.5 * f->head_k + t2 + tp + tu + tw_both;
        if (!f->threaded_hole)
            H += kind == FASTENER_ANCHOR ? f->washer_t + f->nut_m : f->washer_t + f->nut_m + 0.15 * d;
        W = kind == FASTENER_ANCHOR ? c->p1 + e1 + e2 + t2 : c->p1 + e1 + e2 + 0.5 * (e1 + e2);
    }
    if (H < 1 || W < 1)
        return;
    const double a_w = (x1 - 10) - (x0 + 10), a_h = (y1 - 10) - (y0 + 10);
    const double s_x = a_w / W, s_y = a_h / H;
    double s;
    if (s_x < s_y) {
        s = s_x;
        y1 = (int)(y0 + 20 + H * s);
    } else {
        s = s_y;
        const int spare = (int)((a_w - W * s) / 2);
        if (spare > 0)
            x0 += spare;
        x1 = (int)(x0 + W * s + 20);
    }
    SKETCH_HEIGHT = y1 - y0;
    pxFgc(GetKWVColor(-21));
    pxRect(x0, y0, x1, y1);
    const int ox = x0 + 10, oy = y0 + 10;
    if (kind == FASTENER_PIN) {
        _Pin_Sketch(c, ox, oy, s, W, H, e1);
        return;
    }
    auto px = [s](double v) { return Round_Pixel(s * v); };
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(213, 213, 255);
    const int p2fill = (c->options & FC_NO_CHECK_PLATE2) ? Nearest_RGB_Color(224, 224, 224) : blue;
    const int filler = Nearest_RGB_Color(228, 228, 196), concrete = Nearest_RGB_Color(233, 233, 233);
    const int hw = kind == FASTENER_RIVET ? px(d0)
                   : (f->bore_type == HOLE_SHORT_SLOT_ALONG || f->bore_type == HOLE_LONG_SLOT_ALONG) ? px(d + f->bore_extra)
                                                                                                    : px(d + cl);
    const int anchor = kind == FASTENER_ANCHOR;
    const int xc = ox + px(e1) + px(c->p1 / 2) + (anchor ? px(t2 / 2) : px(e1 / 2));
    int axes[2];
    int n = 1;
    if (c->p1 > 0.1) {
        axes[0] = xc - px(c->p1 / 2);
        axes[1] = xc + px(c->p1 / 2);
        n = 2;
    } else {
        axes[0] = xc;
    }
    const int k = px(f->head_k), tw = px(f->washer_t), T1 = px(t1), T2 = px(t2), TP = px(tp);
    int yr;
    if (kind == FASTENER_RIVET)
        yr = oy + px(0.2 * d0) + px(d0 / 2) + T1 + (two ? tw + T2 : 0);
    else if (anchor)
        yr = oy + k + tw + T1 + px(t1 / 2) + (two ? tw + T2 : 0);
    else
        yr = oy + k + tw + T1 + (two ? T2 + tw : 0);
    const int left_edge = ox, right_edge = ox + px(W);
    const int first = axes[0], last = axes[n - 1];
    /* plate 1 and plate 2 with their free ends */
    int p1l, p1r, p2l, p2r;
    int p1l_open, p1r_open = 1, p2l_open = 1, p2r_open;
    if (anchor) {
        p1l = first - px(e1);
        p1r = last + px(e1);
        p1l_open = p1r_open = 0;
        p2l = left_edge;
        p2r = p1r;
        p2r_open = 1;
    } else {
        p1l_open = c->e1_1 <= 0;
        p1l = p1l_open ? left_edge : first - px(c->e1_1);
        p1r = right_edge;
        p2r_open = c->e1_2 <= 0;
        p2r = p2r_open ? right_edge : last + px(c->e1_2);
        p2l = left_edge;
    }
    _Layer(axes, n, hw, p1l, p1r, yr - T1, T1, blue, p1l_open, p1r_open);
    const int fl = p1l > p2l ? p1l : p2l, fr = p1r < p2r ? p1r : p2r;
    _Layer(axes, n, hw, fl, fr, yr, TP, filler, 1, 1);
    _Layer(axes, n, hw, p2l, p2r, yr + TP, T2, anchor ? concrete : p2fill, p2l_open, p2r_open);
    if (two) {
        _Layer(axes, n, hw, fl, fr, yr - T1 - TP, TP, filler, 1, 1);
        _Layer(axes, n, hw, p2l, p2r, yr - T1 - TP - T2, T2, p2fill, p2l_open, p2r_open);
    }
    const int TU = px(tu);
    for (int i = 0; i < n; i++) {
        Draw_Fastener(axes[i], yr, s, f, TU, T2, TP, 0);
        pxFgc(black);
        pxSLn(3);
        pxTkLn(axes[i], yr - TU + 5, axes[i], yr + TP + T2 - 5, 1);
        pxSLn(0);
    }
    pxFgc(black);
    const int q1 = px(c->e1_1 / 4), q2 = px(c->e1_2 / 4);
    if (t1 > 0) {
        const int xl = anchor ? p1r + 20 : right_edge - q2 - 10;
        if (anchor) {
            pxTkLn(p1r + 10, yr - T1, p1r + 30, yr - T1, 1);
            pxTkLn(p1r + 10, yr, p1r + 30, yr, 1);
        }
        Draw_Screen_Dimension(xl, yr - T1, xl, yr, anchor ? "tp" : "t1", 1);
    }
    if (t2 > 0) {
        const int xl = left_edge + q1 + 10;
        Draw_Screen_Dimension(xl, yr + TP, xl, yr + TP + T2, anchor ? "tf" : "t2", 1);
        if (two)
            Draw_Screen_Dimension(xl, yr - T1 - TP - T2, xl, yr - T1 - TP, "t2", 1);
    }
    if (tp > 0)
        Draw_Screen_Dimension((fl + first - hw / 2) / 2, yr, (fl + first - hw / 2) / 2, yr + TP, anchor ? "tm" : "tp",
                              1);
    if (c->e1_1 > 0) {
        if (anchor) {
            const int yb = yr + TP + T2;
            pxTkLn(p1l, yb + 10, p1l, yb + 30, 1);
            pxTkLn(first, yb + 10, first, yb + 30, 1);
            Draw_Screen_Dimension(p1l, yb + 20, first, yb + 20, "e1,1", 0);
        } else {
            Draw_Screen_Dimension(p1l, yr - T1 / 2, first, yr - T1 / 2, "e1,1", 0);
        }
    }
    if (!anchor && c->e1_2 > 0)
        Draw_Screen_Dimension(last, yr + TP + T2 / 2, p2r, yr + TP + T2 / 2, "e1,2", 0);
    if (n == 2 && c->p1 > 0)
        Draw_Screen_Dimension(first, yr + TP + T2 / 2, last, yr + TP + T2 / 2, "p1", 0);
}

void Fastener_Weld_TStub_Fastener_Sketch(int x0, int y0, int x1, int y1, void* data)
{
    FastenerConnection* c = (FastenerConnection*)data;
    if (!c)
        return;
    Fastener_Weld_TStub_Fastener_Form_To_Record(c);
    SKETCH_HEIGHT = 0;
    _Sketch(c, x0, y0, x1, y1);
    Fastener_Weld_TStub_Fastener_Record_To_Form(c);
}

/* Screen sketch of the fastener connection: a side view cut along the
   force direction through the fastener axes, fitted into the form's area,
   with the thicknesses and distances the user entered. */
#include "tstub_module/tstub_forms.h"

#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

#include <cstring>
#include <initializer_list>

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

/* A filled polygon outlined black; the edge from point i to point i + 1
   is left out where open[i] is set (an open end). */
static void _Polygon(int n, const int* x, const int* y, int fill, const int* open)
{
    pxFgc(fill);
    pxFill(n, x, y);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    for (int i = 0; i < n; i++)
        if (!open || !open[i])
            pxTkLn(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], 1);
}

/* A dimension whose label stands where the caller puts it: centred on x
   (align 0), ending at x (1) or starting at x (2), its base line at y_text. */
static void _Dimension_Label_At(int x1, int y1, int x2, int y2, const char* label, int x, int y_text, int align)
{
    Draw_Screen_Dimension(x1, y1, x2, y2, nullptr, 0);
    int saved = 0;
    pxQFgc(&saved);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxSFnt(0x1000);
    const int len = (int)strlen(label);
    int ext[4];
    const int w = pxQTxX(label, len, ext);
    pxText(align == 1 ? x - w : align == 2 ? x : x - w / 2, y_text, label, len);
    pxFgc(saved);
}

/* An edge distance along the plate at y from its end x_end to the axis:
   the label centred on the part outside the hole (half width hw / 2), so
   that no hole edge runs through it. */
static void _Edge_Distance(int x_end, int axis, int hw, int y, const char* label)
{
    const int edge = x_end < axis ? (int)(axis - hw / 2.0) : (int)(axis + hw / 2.0);
    _Dimension_Label_At(x_end, y, axis, y, label, (x_end + edge) / 2, y - 2, 0);
}

/* Plate 2 (or the concrete) as one polygon from xl to xr below its top
   face y, h high, with a blind hole of width hw and depth `depth` at each
   axis; the left end is always open. */
static void _Blind_Hole_Layer(const int* axes, int n, int hw, int xl, int xr, int y, int h, int depth, int fill,
                              int right_open)
{
    int px[12], py[12], open[12] = { 0 };
    int k = 0;
    px[k] = xl, py[k++] = y;
    for (int i = 0; i < n; i++) {
        const int l = (int)(axes[i] - hw / 2.0), r = (int)(axes[i] + hw / 2.0);
        px[k] = l, py[k++] = y;
        px[k] = l, py[k++] = y + depth;
        px[k] = r, py[k++] = y + depth;
        px[k] = r, py[k++] = y;
    }
    px[k] = xr, py[k++] = y;
    open[k - 1] = right_open;
    px[k] = xr, py[k++] = y + h;
    px[k] = xl, py[k++] = y + h;
    open[k - 1] = 1;
    _Polygon(k, px, py, fill, open);
}

void Fastener_Weld_TStub_Fork_Outline(int xc, int hole, int xb, int xs, int up, int down, int t2, int g, int x[12],
                                      int y[12])
{
    const int hl = (int)(xc - hole / 2.0), c = t2 / 2;
    const int ox[12] = { hl, xb + c, xb, xb, xb + c, hl, hl, xs + g, xs, xs, xs + g, hl };
    const int oy[12] = { up, up, up + c, down + t2 - c, down + t2, down + t2, down, down, down - g, up + t2 + g, up + t2,
                         up + t2 };
    for (int i = 0; i < 12; i++)
        x[i] = ox[i], y[i] = oy[i];
}

/* The pin: eye bar (plate 1) centred on the pin axis, the fork (plate 2)
   above and below it at the gap, closed behind the eye bar's end. */
static void _Pin_Sketch(FastenerConnection* c, int ox, int oy, double s, double W, double H, double e1)
{
    const FastenerRecord* f = &c->fastener;
    auto px = [s](double v) { return Round_Pixel(s * v); };
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(213, 213, 255);
    const int grey = Nearest_RGB_Color(224, 224, 224);
    const int bar = (c->options & FC_NO_CHECK_PLATE1) ? grey : blue;
    const int fork = (c->options & FC_NO_CHECK_PLATE2) ? grey : blue;
    const int xc = ox + px(W / 2 + e1 / 2), yr = oy + px(H / 2);
    const int t1 = px(c->plate1.t), t2 = px(c->plate2.t), g = px(c->plate_gap), d0 = px(f->d0_given);
    const int E1 = px(e1);
    const int right = ox + px(W);
    const int ytop1 = yr - t1 / 2;
    /* the eye bar: free end e1 left of the axis, continuing to the right */
    _Layer(&xc, 1, d0, xc - E1, right, ytop1, t1, bar, 0, 1);
    /* the fork: right of the hole two plates reaching e1 beyond the axis;
       left of it one body around the eye bar's end, its slot reaching g
       beyond that end, its back running open to the drawing's left edge */
    const int up = ytop1 - g - t2, down = ytop1 + t1 + g;
    const int hr = (int)(xc + d0 / 2.0);
    if (t2 > 0) {
        for (int yp : { up, down }) {
            const int rx[4] = { hr, xc + E1, xc + E1, hr }, ry[4] = { yp, yp, yp + t2, yp + t2 };
            _Polygon(4, rx, ry, fork, nullptr);
        }
        int fx[12], fy[12];
        Fastener_Weld_TStub_Fork_Outline(xc, d0, ox, xc - E1 - g, up, down, t2, g, fx, fy);
        _Polygon(12, fx, fy, fork, nullptr);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxTkLn(fx[2], fy[2], fx[3], fy[3], 1);
    }
    pxFgc(black);
    Draw_Fastener(xc, yr, s, f, t1, t2, 0, g);
    pxFgc(black);
    /* the centre line starts below the hole's dimension */
    pxSLn(3);
    pxTkLn(xc, up + t2 / 2 + 5, xc, down + t2 - 5, 1);
    pxSLn(0);
    if (c->plate1.t > 0)
        Draw_Screen_Dimension(right - 15, ytop1, right - 15, ytop1 + t1, "t1", 1);
    if (c->plate2.t > 0) {
        const int xt = xc + E1 - 15;
        Draw_Screen_Dimension(xt, up, xt, up + t2, "t2", 1);
        Draw_Screen_Dimension(xt, down, xt, down + t2, "t2", 1);
    }
    /* the gap just inside the fork's end, its label beside the end in the
       open above the eye bar */
    if (c->plate_gap > 0)
        _Dimension_Label_At(xc + E1 - 5, ytop1 - g, xc + E1 - 5, ytop1, G_DELTA "t", xc + E1 + 4, ytop1 - g - 3, 2);
    if (d0 > 0)
        Draw_Screen_Dimension((int)(xc - d0 / 2.0), up + t2 / 2, hr, up + t2 / 2, "d0", 0);
    if (c->eye_bar_option > 0)
        Draw_Screen_Dimension(xc - E1, yr, xc, yr, "e1", 0);
}

/* Extent W x H of the drawing in mm; the layout's edge distances e1', e2'. */
static void _Extent(const FastenerConnection* c, double* e1_out, double* e2_out, double* W_out, double* H_out)
{
    const FastenerRecord* f = &c->fastener;
    const int kind = f->kind;
    const double d = f->d, t1 = c->plate1.t, t2 = c->plate2.t, d0 = f->d0_given;
    const double tp = c->filler_flag ? c->filler_t : 0;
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
    double H, W;
    if (kind == FASTENER_PIN) {
        H = 2 * (0.65 * f->d_pin + t2 + c->plate_gap) + t1;
        W = 2 * (1.5 * e1 + 3 * c->plate_gap + t1);
    } else if (kind == FASTENER_RIVET) {
        H = tp + tu + 1.4 * d0 + t2;
        W = c->p1 + 1.5 * (e1 + e2);
    } else {
        H = 1.5 * f->head_k + t2 + tp + tu + (f->washers == 2 ? f->washer_t : 0);
        if (!f->threaded_hole)
            H += kind == FASTENER_ANCHOR ? f->washer_t + f->nut_m : f->washer_t + f->nut_m + 0.15 * d;
        W = kind == FASTENER_ANCHOR ? c->p1 + e1 + e2 + t2 : c->p1 + e1 + e2 + 0.5 * (e1 + e2);
    }
    *e1_out = e1;
    *e2_out = e2;
    *W_out = W;
    *H_out = H;
}

/* Pixel layout of the bolts, rivets, injection bolts and anchors. */
struct FastenerSketchLayout {
    int axes[2], n;
    int hw;                     /* hole width */
    int yr;                     /* underside of plate 1 */
    int T1, T2, TP, TU;
    int blind;                  /* depth of the blind holes from plate 2's top face, 0 without */
    int lowest;                 /* lowest y drawn */
};

static void _Bolt_Layout(const FastenerConnection* c, double s, int ox, int oy, double e1, FastenerSketchLayout* L)
{
    const FastenerRecord* f = &c->fastener;
    auto px = [s](double v) { return Round_Pixel(s * v); };
    const int kind = f->kind, anchor = kind == FASTENER_ANCHOR;
    const double d = f->d, t1 = c->plate1.t, t2 = c->plate2.t, d0 = f->d0_given;
    const double tp = c->filler_flag ? c->filler_t : 0;
    const int two = c->shear_planes >= 2;
    const int slot = f->bore_type == HOLE_SHORT_SLOT_ALONG || f->bore_type == HOLE_LONG_SLOT_ALONG;
    const double hole = kind == FASTENER_RIVET ? d0
                        : slot                 ? d + f->bore_extra
                        : d + (f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance);
    L->hw = px(hole);
    const int xc = ox + px(e1) + px(c->p1 / 2) + (anchor ? px(t2 / 2) : px(e1 / 2));
    L->n = 1;
    L->axes[0] = L->axes[1] = xc;
    if (Distance_Given(c->p1)) {
        L->axes[0] = xc - px(c->p1 / 2);
        L->axes[1] = xc + px(c->p1 / 2);
        L->n = 2;
    }
    const int k = px(f->head_k), tw = px(f->washer_t);
    L->T1 = px(t1), L->T2 = px(t2), L->TP = px(tp);
    L->TU = two ? L->T1 + L->T2 + L->TP : L->T1;
    if (kind == FASTENER_RIVET)
        L->yr = oy + px(0.2 * d0) + px(d0 / 2) + L->T1 + (two ? tw + L->T2 : 0);
    else if (anchor)
        L->yr = oy + k + tw + L->T1 + px(t1 / 2) + (two ? tw + L->T2 : 0);
    else
        L->yr = oy + k + tw + L->T1 + (two ? L->T2 + tw : 0);
    /* blind holes: a bolt in a tapped hole, an anchor with its embedment */
    L->blind = 0;
    const int tapped = (kind == FASTENER_BOLT && f->threaded_hole) || (anchor && f->thread_length > 0.001);
    const int embed = px(f->thread_length);
    if (tapped && embed >= 1 && embed < L->T2 - 2)
        L->blind = embed + px(hole - d);
    /* the lowest point: plate 2, the nut with its washer and the bolt's
       end below it, the rivet's head, the anchor's dimension below the
       concrete */
    const int bottom = L->yr + L->TP + L->T2;
    L->lowest = bottom;
    if (kind == FASTENER_RIVET)
        L->lowest = bottom + px(d0) / 5 + px(d0) / 2;
    else if (anchor)
        L->lowest = bottom + (c->e1_1 > 0 ? 30 : 0);
    else if (!f->threaded_hole)
        L->lowest = bottom + tw + px(f->nut_m) + k / 2 + px(0.15 * d);
}

static void _Bolt_Sketch(FastenerConnection* c, double s, int ox, double W, double e1,
                         const FastenerSketchLayout* L)
{
    const FastenerRecord* f = &c->fastener;
    auto px = [s](double v) { return Round_Pixel(s * v); };
    const int kind = f->kind, anchor = kind == FASTENER_ANCHOR;
    const int two = c->shear_planes >= 2;
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(213, 213, 255);
    const int p2fill = (c->options & FC_NO_CHECK_PLATE2) ? Nearest_RGB_Color(224, 224, 224) : blue;
    const int filler = Nearest_RGB_Color(228, 228, 196), concrete = Nearest_RGB_Color(233, 233, 233);
    const int n = L->n, hw = L->hw, yr = L->yr, T1 = L->T1, T2 = L->T2, TP = L->TP, TU = L->TU;
    const int* axes = L->axes;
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
    /* injection resin in the clearance on both sides of each shank, through
       the whole stack */
    if (kind == FASTENER_INJECTION_BOLT) {
        const int hd = px(f->d * 0.5);
        pxFgc(Nearest_RGB_Color(255, 231, 206));
        for (int i = 0; i < n; i++) {
            const int l = (int)(axes[i] - hw / 2.0), r = (int)(axes[i] + hw / 2.0);
            if (axes[i] - hd > l) {
                pxRect(l, yr - TU, axes[i] - hd, yr + TP + T2);
                pxRect(axes[i] + hd, yr - TU, r, yr + TP + T2);
            }
        }
    }
    _Layer(axes, n, hw, p1l, p1r, yr - T1, T1, blue, p1l_open, p1r_open);
    const int fl = p1l > p2l ? p1l : p2l, fr = p1r < p2r ? p1r : p2r;
    _Layer(axes, n, hw, fl, fr, yr, TP, filler, 1, 1);
    const int p2colour = anchor ? concrete : p2fill;
    if (L->blind > 0)
        _Blind_Hole_Layer(axes, n, hw, p2l, p2r, yr + TP, T2, L->blind, p2colour, p2r_open);
    else
        _Layer(axes, n, hw, p2l, p2r, yr + TP, T2, p2colour, p2l_open, p2r_open);
    if (two) {
        _Layer(axes, n, hw, fl, fr, yr - T1 - TP, TP, filler, 1, 1);
        _Layer(axes, n, hw, p2l, p2r, yr - T1 - TP - T2, T2, p2fill, p2l_open, p2r_open);
    }
    for (int i = 0; i < n; i++) {
        Draw_Fastener(axes[i], yr, s, f, TU, T2, TP, px(c->plate_gap));
        pxFgc(black);
        pxSLn(3);
        pxTkLn(axes[i], yr - TU + 5, axes[i], yr + TP + T2 - 5, 1);
        pxSLn(0);
    }
    pxFgc(black);
    const int q1 = px(c->e1_1 / 4), q2 = px(c->e1_2 / 4);
    if (c->plate1.t > 0) {
        const int xl = anchor ? p1r + 20 : right_edge - q2 - 10;
        if (anchor) {
            pxTkLn(p1r + 10, yr - T1, p1r + 30, yr - T1, 1);
            pxTkLn(p1r + 10, yr, p1r + 30, yr, 1);
        }
        Draw_Screen_Dimension(xl, yr - T1, xl, yr, anchor ? "tp" : "t1", 1);
    }
    if (c->plate2.t > 0) {
        const int xl = left_edge + q1 + 10;
        Draw_Screen_Dimension(xl, yr + TP, xl, yr + TP + T2, anchor && L->blind > 0 ? "tf" : "t2", 1);
        if (two)
            Draw_Screen_Dimension(xl, yr - T1 - TP - T2, xl, yr - T1 - TP, "t2", 1);
    }
    if (c->filler_flag && c->filler_t > 0)
        Draw_Screen_Dimension((fl + first - hw / 2) / 2, yr, (fl + first - hw / 2) / 2, yr + TP, anchor ? "tm" : "tp",
                              1);
    if (c->e1_1 > 0) {
        if (anchor) {
            const int yb = yr + TP + T2;
            pxTkLn(p1l, yb + 10, p1l, yb + 30, 1);
            pxTkLn(first, yb + 10, first, yb + 30, 1);
            Draw_Screen_Dimension(p1l, yb + 20, first, yb + 20, "e1,1", 0);
        } else {
            _Edge_Distance(p1l, first, hw, yr - T1 / 2, "e1,1");
        }
    }
    if (!anchor && c->e1_2 > 0)
        _Edge_Distance(p2r, last, hw, yr + TP + T2 / 2, "e1,2");
    if (n == 2)
        Draw_Screen_Dimension(first, yr + TP + T2 / 2, last, yr + TP + T2 / 2, "p1", 0);
    /* the embedment depth of the blind holes */
    if (L->blind > 0) {
        const int xe = anchor ? p1l : (p1l + first) / 2, ye = yr + TP + px(f->thread_length);
        pxTkLn(xe - 10, ye, xe + 10, ye, 1);
        Draw_Screen_Dimension(xe, yr + TP, xe, ye, G_DELTA "e", 1);
    }
    /* the width of a long hole in the force direction, above the plates */
    if (kind != FASTENER_RIVET &&
        (f->bore_type == HOLE_SHORT_SLOT_ALONG || f->bore_type == HOLE_LONG_SLOT_ALONG)) {
        const int l = (int)(first - hw / 2.0), r = (int)(first + hw / 2.0);
        const int yd = yr - TU - px(f->head_k) / 2;
        pxTkLn(l, yd - 10, l, yd + 10, 1);
        pxTkLn(r, yd - 10, r, yd + 10, 1);
        /* the label left of the hole, clear of the head */
        _Dimension_Label_At(l, yd, r, yd, "dlang", l - 4, yd + 4, 1);
    }
}

static void _Sketch(FastenerConnection* c, int x0, int y0, int x1, int y1)
{
    if (Check_Fastener_Connection_Input(c, nullptr, nullptr)) {
        Show_Sketch_Error(x0 + 30, y0 + 30);
        SKETCH_HEIGHT = 60;
        return;
    }
    double e1, e2, W, H;
    _Extent(c, &e1, &e2, &W, &H);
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
    const int ox = x0 + 10, oy = y0 + 10;
    FastenerSketchLayout L;
    if (c->fastener.kind != FASTENER_PIN) {
        _Bolt_Layout(c, s, ox, oy, e1, &L);
        /* what hangs below the fitted frame (a washer under the head only,
           the anchor's dimension below the concrete) makes it taller */
        if (L.lowest + 10 > y1)
            y1 = L.lowest + 10;
    }
    SKETCH_HEIGHT = y1 - y0;
    pxFgc(GetKWVColor(-21));
    pxRect(x0, y0, x1, y1);
    if (c->fastener.kind == FASTENER_PIN)
        _Pin_Sketch(c, ox, oy, s, W, H, e1);
    else
        _Bolt_Sketch(c, s, ox, W, e1, &L);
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

/* A fastener in side view on the screen: bolt, injection bolt or anchor
   bolt with head, washers and nut, a rivet with its two heads, or a pin,
   through plates whose thicknesses the caller gives in pixels. Bodies are
   light green, washers pink, outlines black and one pixel wide; "above"
   is the smaller y. */
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "sketches/screen_prim.h"

static int _Px(double scale, double value)
{
    return Round_Pixel(scale * value);
}

void Draw_Fastener_Trapezoid(int x, int y, int wh, int h, int wy, int fill)
{
    const int px[4] = {x - wy / 2, x - wh / 2, x + wh / 2, x + wy / 2};
    const int py[4] = {y, y + h, y + h, y};
    Draw_Polygon(4, px, py, fill, 1, UI_BLACK);
}

void Draw_Fastener_Head(int x, int b, int c, int t, int u, int w, int fill)
{
    const int i = w / 12;
    const int px[8] = {x - w / 2, x - w / 2, x - w / 2 + i, x + w / 2 - i, x + w / 2, x + w / 2, x + w / 2 - i,
                       x - w / 2 + i};
    const int py[8] = {b - u, b - u - c, b - u - c - t, b - u - c - t, b - u - c, b - u, b, b};
    Draw_Polygon(8, px, py, fill, 1, UI_BLACK);
    /* the edges of the hexagon seen from the side */
    for (int side = -1; side <= 1; side += 2) {
        const int ex = x + side * w / 4;
        Draw_Line(ex, b - u, ex, b - u - c, UI_BLACK, 1);
        if (t > 0) {
            Draw_Line(ex, b - u - c, ex - i, b - u - c - t, UI_BLACK, 1);
            Draw_Line(ex, b - u - c, ex + i, b - u - c - t, UI_BLACK, 1);
        }
        if (u > 0) {
            Draw_Line(ex, b - u, ex - i, b, UI_BLACK, 1);
            Draw_Line(ex, b - u, ex + i, b, UI_BLACK, 1);
        }
    }
}

/* Bolt, injection bolt and anchor bolt. */
static void _Draw_Bolt(int x, int y, double scale, const FastenerRecord* f, int A, int B, int C)
{
    const int anchor = f->kind == FASTENER_ANCHOR;
    const int tp = _Px(scale, f->washer_t), k = _Px(scale, f->head_k), m = _Px(scale, f->nut_m);
    const int de = _Px(scale, f->e);
    const int hd = _Px(scale, f->d * 0.5), hw = _Px(scale, f->washer_d * 0.5);
    int ch = anchor ? 0 : _Px(scale, f->d * 0.15);
    int top_washer = f->washers == 2 ? tp : 0;
    int bottom_washer = tp;
    int tks = 0, tms = 0, Dk = 0;
    if (f->countersunk) {
        tks = _Px(scale, f->t_ks);
        tms = _Px(scale, f->t_ms);
        Dk = _Px(scale, f->d_m_countersunk);
        if (tks > 0)
            top_washer = 0;
        if (tms > 0)
            bottom_washer = 0;
    }
    const int yT = y - A - top_washer;
    int L = A + C + top_washer;
    int engagement = 0;
    int nut = 0;
    if (f->threaded_hole) {
        bottom_washer = 0;
        if (B > 0) {
            engagement = _Px(scale, f->thread_length);
            L += engagement - ch;
        } else {
            ch = 0;
        }
    } else if (B > 0) {
        nut = 1;
        L += B + bottom_washer;
        if (tms > 0)
            ch = 0;
        else
            L += m + k / 2;
    } else {
        bottom_washer = 0;
        ch = 0;
    }

    /* shank */
    const int yB = yT + L;
    if (anchor) {
        const int top = yT - (k + k / 2), c = _Px(scale, f->d * 0.15);
        const int px[8] = {x - hd, x - hd, x - hd + ch, x + hd - ch, x + hd, x + hd, x + hd - c, x - hd + c};
        const int py[8] = {top + c, yB, yB + ch, yB + ch, yB, top + c, top, top};
        Draw_Polygon(8, px, py, UI_PALE_GREEN, B > 0 ? 1 : -1, UI_BLACK);
        if (B <= 0) {
            Draw_Line(x - hd, top + c, x - hd, yB, UI_BLACK, 1);
            Draw_Line(x + hd, top + c, x + hd, yB, UI_BLACK, 1);
        }
    } else {
        const int px[6] = {x - hd, x - hd, x - hd + ch, x + hd - ch, x + hd, x + hd};
        const int py[6] = {yT, yB, yB + ch, yB + ch, yB, yT};
        /* outlined completely only where the shank ends in plate 2 */
        Draw_Polygon(6, px, py, UI_PALE_GREEN, B > 0 ? 1 : -1, UI_BLACK);
        if (B <= 0) {
            Draw_Line(x - hd, yT, x - hd, yB, UI_BLACK, 1);
            Draw_Line(x + hd, yT, x + hd, yB, UI_BLACK, 1);
        }
    }

    /* washers */
    const int yn = y + C + B;
    if (nut && bottom_washer > 0)
        Draw_Rect(x - hw, yn, x + hw, yn + bottom_washer, UI_PINK, 1, UI_BLACK);
    if (top_washer > 0)
        Draw_Rect(x - hw, yT, x + hw, y - A, UI_PINK, 1, UI_BLACK);

    /* nut */
    if (nut) {
        if (tms > 0) {
            Draw_Fastener_Trapezoid(x, yn - tms, Dk, tms, 2 * hd, UI_PALE_GREEN);
        } else {
            const int c = (int)(0.7 * m), q = (int)(0.15 * m);
            Draw_Fastener_Head(x, yn + bottom_washer + c + 2 * q, c, q, q, de, UI_PALE_GREEN);
        }
    }

    /* head */
    if (anchor) {
        Draw_Fastener_Head(x, yT, (int)(0.7 * k), (int)(0.15 * k), (int)(0.15 * k), de, UI_PALE_GREEN);
        if (f->anchor_plate == 1 && f->d_h > 0.1 && !nut) {
            const int hp = _Px(scale, f->d_h * 0.5);
            Draw_Rect(x - hp, y + C + engagement, x + hp, y + C + engagement + _Px(scale, f->t_h), UI_PALE_GREEN, 1,
                      UI_BLACK);
        }
    } else if (tks > 0) {
        Draw_Fastener_Trapezoid(x, y - A, 2 * hd, tks, Dk, UI_PALE_GREEN);
    } else {
        Draw_Fastener_Head(x, yT, 4 * k / 5, k / 5, 0, de, UI_PALE_GREEN);
    }
}

static void _Draw_Rivet(int x, int y, double scale, const FastenerRecord* f, int A, int B, int C)
{
    const int d0 = _Px(scale, f->d0_given);
    const int r = d0 / 5, h0 = d0 / 2;
    int tks = 0, tms = 0;
    if (f->countersunk) {
        tks = _Px(scale, f->t_ks);
        tms = _Px(scale, f->t_ms);
    }
    const int yt = y - A + tks, yb = y + C + B - tms;
    Draw_Rect(x - h0, yt, x + h0, yb, UI_PALE_GREEN, -1, -1);
    if (f->countersunk) {
        Draw_Fastener_Trapezoid(x, yt - tks, d0, tks, d0 + 2 * r, UI_PALE_GREEN);
        Draw_Fastener_Trapezoid(x, yb + tms, d0, -tms, d0 + 2 * r, UI_PALE_GREEN);
    } else {
        Draw_Round_Sector(x, yt, r + h0, 180.0, 180.0, UI_PALE_GREEN, UI_BLACK, 1);
        Draw_Round_Sector(x, yb, r + h0, 0.0, 180.0, UI_PALE_GREEN, UI_BLACK, 1);
    }
    for (int side = -1; side <= 1; side += 2) {
        const int sx = x + side * h0;
        Draw_Line(sx, yt, sx, yb, UI_BLACK, 1);
        Draw_Line(sx, yt, sx + side * r, yt, UI_BLACK, 1);
        Draw_Line(sx, yb, sx + side * r, yb, UI_BLACK, 1);
    }
    Draw_Screen_Dimension(x - h0, yt - 5, x + h0, yt - 5, "d0", 0);
}

static void _Draw_Pin(int x, int y, double scale, const FastenerRecord* f, int A, int B, int D)
{
    const int r = _Px(scale, f->d_pin * 0.5), c = _Px(scale, f->d_pin * 0.15);
    const int yc = y - A / 2;
    const int yt = yc - D - B - r, yb = yc + A + B + D + r;
    const int px[8] = {x - r, x - r, x - r + c, x + r - c, x + r, x + r, x + r - c, x - r + c};
    const int py[8] = {yt, yb, yb + c, yb + c, yb, yt, yt - c, yt - c};
    Draw_Octagon(px, py, UI_PALE_GREEN, UI_BLACK);
    Draw_Screen_Dimension(x - r, yt + c, x + r, yt + c, "d", 0);
}

void Draw_Fastener(int x, int y, double scale, const FastenerRecord* f, int A, int B, int C, int D)
{
    if (!f)
        return;
    switch (f->kind) {
    case FASTENER_BOLT:
    case FASTENER_INJECTION_BOLT:
    case FASTENER_ANCHOR:
        _Draw_Bolt(x, y, scale, f, A, B, C);
        break;
    case FASTENER_RIVET:
        _Draw_Rivet(x, y, scale, f, A, B, C);
        break;
    case FASTENER_PIN:
        _Draw_Pin(x, y, scale, f, A, B, D);
        break;
    default:
        break;
    }
}

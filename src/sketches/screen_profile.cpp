/* Cross-section of a profile in a screen sketch. Each type's contour is
   given in mm as (u, v) from its reference point, u to the right and v
   downward, and drawn at (xr + RP(scale u), yr + RP(scale v)). A rounded
   corner becomes five points of the quarter circle that touches both of its
   sides: the two touching points, and between them the circle's centre plus
   the rounded offsets. */
#include "sketches/screen_profile.h"

#include <cmath>
#include <cstring>

#include "material/ctools.h"
#include "platform/vodudiredu.h"
#include "sketches/screen_prim.h"
#include "stahl_ec3/drawhelp.h"

static const double PI = 3.14159265358979323846;
static const double DEGREE = 0.017453292519943295;

enum { CONTOUR_MAX = 50, PLAIN = -1 };

/* A vertex of a contour in mm; a corner size of 0 or more rounds it. */
struct Vertex {
    double u, v, c;
};

struct Contour {
    int n;
    int x[CONTOUR_MAX], y[CONTOUR_MAX];
};

/* The drawing of one section: scale, reference point, turn, mirrors. */
struct Sketch {
    const ProfileSketchParams* pp;
    const ProfileRecord* p;
    double s;                   /* pixels per mm */
    int xr, yr;                 /* reference point */
    double phi;                 /* turn, radians */
    int tx, ty;                 /* centre of the turn: the reference point or S */
    double mu, mv;              /* 1 or -1: the mirrors that apply to this type */
    double c1, c2, c3, c4;      /* corner sizes */
};

static int _Is_Double_T(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S ||
           type == PROFILE_W;
}

static int _Is_T(int type)
{
    return type == PROFILE_T || type == PROFILE_HALF_I;
}

/* ---- points ---- */

static int _Px(const Sketch* k, double u)
{
    return k->xr + Round_Pixel(k->s * k->mu * u);
}

static int _Py(const Sketch* k, double v)
{
    return k->yr + Round_Pixel(k->s * k->mv * v);
}

/* One coordinate of a point given as a centre plus an offset (mm, from
   the reference): the rounded centre plus the rounded offset, unless that
   lies more than a pixel from the exact point. */
static int _Compose(double s, double centre, double offset)
{
    int grouped = Round_Pixel(s * centre) + Round_Pixel(s * offset);
    double exact = s * (centre + offset);
    return std::fabs(grouped - exact) > 1.0 ? Round_Pixel(exact) : grouped;
}

static void _Put(Contour* o, int x, int y)
{
    if (o->n < CONTOUR_MAX) {
        o->x[o->n] = x;
        o->y[o->n] = y;
        o->n++;
    }
}

/* The point centre + (du, dv) of an arc, both in mm, mirrored as the
   section. The ends of the arc (end set) touch straight sides: they are
   rounded as one value, so that a side stays straight on the screen. */
static void _Put_Offset(const Sketch* k, Contour* o, double cu, double cv, double du, double dv, int end)
{
    if (end)
        _Put(o, _Px(k, cu + du), _Py(k, cv + dv));
    else
        _Put(o, k->xr + _Compose(k->s, k->mu * cu, k->mu * du), k->yr + _Compose(k->s, k->mv * cv, k->mv * dv));
}

/* The rounded corner C of size c between the sides towards P (entered) and
   N (left): the quarter circle of the centre C + c (a + b), a and b the unit
   directions towards P and N, from the touching point on CP to the one on
   CN at 0, 22.5, 45, 67.5 and 90 degrees. */
static void _Corner(const Sketch* k, Contour* o, const Vertex& P, const Vertex& C, const Vertex& N)
{
    double au = P.u - C.u, av = P.v - C.v, bu = N.u - C.u, bv = N.v - C.v;
    double la = std::hypot(au, av), lb = std::hypot(bu, bv);
    if (la > 0) {
        au /= la;
        av /= la;
    }
    if (lb > 0) {
        bu /= lb;
        bv /= lb;
    }
    double c = C.c, cu = C.u + c * (au + bu), cv = C.v + c * (av + bv);
    _Put(o, _Px(k, C.u + c * au), _Py(k, C.v + c * av));
    for (int j = 1; j <= 3; j++) {
        double f = j * PI / 8;
        _Put_Offset(k, o, cu, cv, -c * (bu * std::cos(f) + au * std::sin(f)),
                    -c * (bv * std::cos(f) + av * std::sin(f)), 0);
    }
    _Put(o, _Px(k, C.u + c * bu), _Py(k, C.v + c * bv));
}

/* The pixels of a closed contour of n vertices, not yet turned. */
static void _Build(const Sketch* k, const Vertex* vx, int n, Contour* o)
{
    o->n = 0;
    for (int i = 0; i < n; i++) {
        if (vx[i].c < 0)
            _Put(o, _Px(k, vx[i].u), _Py(k, vx[i].v));
        else
            _Corner(k, o, vx[(i + n - 1) % n], vx[i], vx[(i + 1) % n]);
    }
}

/* ---- contours of the types ---- */

/* The outer contour (and the inner one of the hollow types) in mm. Corner
   sizes count only for rolled sections: the roots of welded ones are
   sharp and get their weld seams. */
static int _Outer_Vertices(const Sketch* k, Vertex* vx)
{
    const ProfileRecord* p = k->p;
    double h = p->h, tw = p->t_w;
    int rolled = p->rolled != 0;
    double c1 = rolled ? k->c1 : 0, c2 = rolled ? k->c2 : 0, c3 = rolled ? k->c3 : 0, c4 = rolled ? k->c4 : 0;
    int n = 0;
    auto put = [&](double u, double v, double c) { vx[n++] = Vertex{u, v, c}; };
    switch (p->type) {
    case PROFILE_FLAT:
        put(0, 0, PLAIN);
        put(0, h, PLAIN);
        put(tw, h, PLAIN);
        put(tw, 0, PLAIN);
        break;
    case PROFILE_ANGLE: {
        double l1 = h, t1 = tw, l2 = p->b_fo, t2 = p->t_fo;
        put(0, -l2, PLAIN);
        put(0, 0, PLAIN);
        put(l1, 0, PLAIN);
        put(l1, -t1, c3);
        put(t2, -t1, c1);
        put(t2, -l2, c4);
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        double l = p->b_fo, tf = p->t_fo;
        put(tw, -h / 2 + tf, c1);
        put(l, -h / 2 + tf, c3);
        put(l, -h / 2, PLAIN);
        put(0, -h / 2, PLAIN);
        put(0, h / 2, PLAIN);
        put(l, h / 2, PLAIN);
        put(l, h / 2 - tf, c3);
        put(tw, h / 2 - tf, c1);
        break;
    }
    case PROFILE_RECTANGLE: {
        double b = p->b_fo;
        put(b / 2, 0, c1);
        put(b / 2, h, c1);
        put(-b / 2, h, c1);
        put(-b / 2, 0, c1);
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        double bf = p->b_fo, tf = p->t_fo;
        put(-bf / 2, 0, PLAIN);
        put(-bf / 2, tf, c3);
        put(-tw / 2, tf, c1);
        put(-tw / 2, h, PLAIN);
        put(tw / 2, h, PLAIN);
        put(tw / 2, tf, c1);
        put(bf / 2, tf, c3);
        put(bf / 2, 0, PLAIN);
        break;
    }
    case PROFILE_Z: {
        double b = p->b_fo, tf = p->t_fo;
        put(-tw / 2, tf, c1);
        put(-b / 2, tf, c3);
        put(-b / 2, 0, PLAIN);
        put(tw / 2, 0, PLAIN);
        put(tw / 2, h - tf, c1);
        put(b / 2, h - tf, c3);
        put(b / 2, h, PLAIN);
        put(-tw / 2, h, PLAIN);
        break;
    }
    case PROFILE_BOX: {
        double bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu, uo = p->b_uo, uu = p->b_uu;
        put(-bo / 2 - uo, 0, PLAIN);
        put(-bo / 2 - uo, to, PLAIN);
        put(-bo / 2, to, PLAIN);
        put(-bu / 2, h - tu, PLAIN);
        put(-bu / 2 - uu, h - tu, PLAIN);
        put(-bu / 2 - uu, h, PLAIN);
        put(bu / 2 + uu, h, PLAIN);
        put(bu / 2 + uu, h - tu, PLAIN);
        put(bu / 2, h - tu, PLAIN);
        put(bo / 2, to, PLAIN);
        put(bo / 2 + uo, to, PLAIN);
        put(bo / 2 + uo, 0, PLAIN);
        break;
    }
    case PROFILE_TRAPEZOID: {
        double bf = p->b_fo, tf = p->t_fo, b = p->b_fu;
        double e = tf * (b - bf) / (2 * h);
        put(-bf / 2, 0, PLAIN);
        put(-b / 2, h, PLAIN);
        put(-b / 2 + tw, h, PLAIN);
        put(-bf / 2 + tw - e, tf, PLAIN);
        put(bf / 2 - tw + e, tf, PLAIN);
        put(b / 2 - tw, h, PLAIN);
        put(b / 2, h, PLAIN);
        put(bf / 2, 0, PLAIN);
        break;
    }
    default:                    /* double-T */
        if (_Is_Double_T(p->type)) {
            double bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
            put(-bo / 2, 0, PLAIN);
            put(-bo / 2, to, c3);
            put(-tw / 2, to, c1);
            put(-tw / 2, h - tu, c2);
            put(-bu / 2, h - tu, c4);
            put(-bu / 2, h, PLAIN);
            put(bu / 2, h, PLAIN);
            put(bu / 2, h - tu, c4);
            put(tw / 2, h - tu, c2);
            put(tw / 2, to, c1);
            put(bo / 2, to, c3);
            put(bo / 2, 0, PLAIN);
        }
        break;
    }
    return n;
}

/* The bore of the rectangular hollow section (in the sense opposite to the
   outer contour) and the void of the box. */
static int _Inner_Vertices(const Sketch* k, Vertex* vx)
{
    const ProfileRecord* p = k->p;
    double h = p->h, tw = p->t_w;
    int n = 0;
    auto put = [&](double u, double v, double c) { vx[n++] = Vertex{u, v, c}; };
    if (p->type == PROFILE_RECTANGLE) {
        double b = p->b_fo, tf = p->t_fo, c3 = p->rolled ? k->c3 : 0;
        put(-b / 2 + tw, tf, c3);
        put(-b / 2 + tw, h - tf, c3);
        put(b / 2 - tw, h - tf, c3);
        put(b / 2 - tw, tf, c3);
    } else if (p->type == PROFILE_BOX) {
        double bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
        put(-bo / 2 + tw, to, PLAIN);
        put(-bu / 2 + tw, h - tu, PLAIN);
        put(bu / 2 - tw, h - tu, PLAIN);
        put(bo / 2 - tw, to, PLAIN);
    }
    return n;
}

/* ---- scale and reference point ---- */

/* Extents across (g) and down (f) for the automatic scale. */
static void _Extents(const ProfileRecord* p, double* g, double* f)
{
    *f = p->h;
    switch (p->type) {
    case PROFILE_FLAT: *g = p->t_w; break;
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: *g = p->h; break;
    case PROFILE_ANGLE: *g = p->h; *f = p->b_fo; break;
    case PROFILE_BOX: *g = std::fmax(p->b_fu + 2 * p->b_uu, p->b_fo + 2 * p->b_uo); break;
    case PROFILE_TRAPEZOID: *g = std::fmax(p->b_fu, p->b_fo); break;
    default:
        *g = _Is_Double_T(p->type) ? std::fmax(p->b_fo, p->b_fu) : p->b_fo;
        break;
    }
}

/* Fits the section into the box: scale, background and reference point.
   0 when there is nothing to draw. */
static int _Fit(Sketch* k)
{
    const ProfileSketchParams* pp = k->pp;
    const ProfileRecord* p = k->p;
    double g, f;
    _Extents(p, &g, &f);
    if (g < 1 || f < 1)
        return 0;
    double sx = (pp->x1 - pp->x0 - 20) / g, sy = (pp->y1 - pp->y0 - 20) / f;
    double s = std::fmin(sx, sy);
    int x1 = pp->x1, y1 = pp->y1;
    if (sx < sy)
        y1 = pp->y0 + 20 + Round_Pixel(s * f);
    else
        x1 = pp->x0 + 20 + Round_Pixel(s * g);
    pxFgc(GetKWVColor(-21));
    pxRect(pp->x0, pp->y0, x1, y1);
    k->s = s;
    int left = pp->x0 + 10, top = pp->y0 + 10;
    k->xr = left;
    k->yr = top;
    switch (p->type) {
    case PROFILE_FLAT:
        if (pp->mirror_x)
            k->xr = left + Round_Pixel(s * p->t_w);
        break;
    case PROFILE_ANGLE:
        if (!pp->mirror_y)
            k->yr = top + Round_Pixel(s * p->b_fo);
        if (pp->mirror_x)
            k->xr = left + Round_Pixel(s * p->h);
        break;
    case PROFILE_C: case PROFILE_U:
        k->yr = top + Round_Pixel(s * p->h / 2);
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        k->xr = left + Round_Pixel(s * p->b_fo / 2);
        if (pp->mirror_y)
            k->yr = top + Round_Pixel(s * p->h);
        break;
    default:                    /* centred across */
        k->xr = left + Round_Pixel(s * g / 2);
        break;
    }
    return 1;
}

/* ---- centroid ---- */

/* S of the unturned section, mirrored left to right with it. */
static void _Centroid(const Sketch* k, int* sx, int* sy)
{
    const ProfileRecord* p = k->p;
    double s = k->s;
    int left = k->xr, top = k->yr;
    switch (p->type) {
    case PROFILE_ROUND_BAR: case PROFILE_TUBE: left = k->xr - Round_Pixel(s * p->h / 2); break;
    case PROFILE_C: case PROFILE_U: top = k->yr - Round_Pixel(s * p->h / 2); break;
    case PROFILE_RECTANGLE: case PROFILE_T: case PROFILE_HALF_I:
        left = k->xr - Round_Pixel(s * p->b_fo / 2);
        break;
    case PROFILE_BOX:
        left = k->xr - Round_Pixel(s * std::fmax(p->b_fu + 2 * p->b_uu, p->b_fo + 2 * p->b_uo) / 2);
        break;
    default:
        if (_Is_Double_T(p->type))
            left = k->xr - Round_Pixel(s * std::fmax(p->b_fo, p->b_fu) / 2);
        break;
    }
    *sx = left - Round_Pixel(s * p->y_s);
    *sy = top + Round_Pixel(s * p->z_s);
    if (p->type == PROFILE_Z || p->type == PROFILE_TRAPEZOID)
        *sx = k->xr;
    if (p->type == PROFILE_ANGLE) {
        /* the angle's section values run across its legs: z along leg 1 from
           its toe, y upward along leg 2 */
        *sx = k->xr + Round_Pixel(s * (p->h - p->z_s));
        *sy = k->pp->mirror_y ? k->yr - Round_Pixel(s * p->y_s) : k->yr + Round_Pixel(s * p->y_s);
    }
    if (_Is_T(p->type) && k->pp->mirror_y)
        *sy = k->yr - Round_Pixel(s * p->z_s);
    if (k->mu < 0)
        *sx = 2 * k->xr - *sx;
}

/* ---- outlines ---- */

static void _Edges(const Contour* o, int width)
{
    for (int i = 0; i < o->n; i++) {
        int j = (i + 1) % o->n;
        pxTkLn(o->x[i], o->y[i], o->x[j], o->y[j], width);
    }
}

/* The outline of a contour; a width of 3 or more is laid outside it, the
   contour itself then drawn 1 pixel wide in black. */
static void _Outline(const Contour* o, int width, int outline)
{
    if (width < 3) {
        pxFgc(outline);
        _Edges(o, width);
        return;
    }
    double x[CONTOUR_MAX], y[CONTOUR_MAX];
    for (int i = 0; i < o->n; i++) {
        x[i] = o->x[i];
        y[i] = o->y[i];
    }
    Offset_Polygon(o->n, x, y, width / 2.0);
    pxFgc(outline);
    for (int i = 0; i < o->n; i++) {
        int j = (i + 1) % o->n;
        pxTkLn((int)x[i], (int)y[i], (int)x[j], (int)y[j], width);
    }
    pxFgc(UI_BLACK);
    _Edges(o, 1);
}

/* ---- round sections ---- */

static void _Round_Section(const Sketch* k, int options, int hole)
{
    const ProfileSketchParams* pp = k->pp;
    const ProfileRecord* p = k->p;
    int R = Round_Pixel(k->s * p->h / 2), cx = k->xr, cy = k->yr + R;
    int bore = p->type == PROFILE_TUBE && !(options & PROFILE_SKETCH_TUBE_DISC);
    int Ri = R - Round_Pixel(k->s * p->t_w);
    if (pp->width >= 3 && pp->outline >= 0) {
        Draw_Round_Disc(cx, cy, R + pp->width / 2, 32, pp->fill, pp->width, pp->outline);
        Draw_Round_Disc(cx, cy, R, 32, -1, 1, UI_BLACK);
        if (bore)
            Draw_Round_Disc(cx, cy, Ri, 32, hole, 1, UI_BLACK);
    } else if (bore) {
        Draw_Round_Ring(cx, cy, R, Ri, 32, pp->fill, pp->width, pp->outline);
    } else {
        Draw_Round_Disc(cx, cy, R, 32, pp->fill, pp->width, pp->outline);
    }
}

/* ---- welds and seams ---- */

/* A point of the section (mm from the reference, mirrored) on the screen,
   turned with it. */
static void _Turned_Point(const Sketch* k, double u, double v, int* x, int* y)
{
    *x = _Px(k, u);
    *y = _Py(k, v);
    Rotate_One_Screen_Point(k->tx, k->ty, x, y, k->phi);
}

static void _Weld_Wedge(const Sketch* k, double u, double v, int leg, double start, double sweep,
                        int outline)
{
    int x, y;
    _Turned_Point(k, u, v, &x, &y);
    Draw_Wedge(x, y, leg, start + k->phi, sweep, UI_GREY, 1, outline);
}

/* The junction seam over half the overlap of two plates: the triangle
   P0, P1, P2 (mm) drawn as a rotated corner at P0. */
static void _Seam(const Sketch* k, double u0, double v0, double u1, double v1, double u2, int outline)
{
    int x0 = _Px(k, u0), y0 = _Py(k, v0), x1 = _Px(k, u1), y1 = _Py(k, v1), x2 = _Px(k, u2);
    int w = x0 - x1, h = y1 - y0, flag = x2 == x0 ? 0 : 1;
    Rotate_One_Screen_Point(k->tx, k->ty, &x0, &y0, k->phi);
    Draw_Rotated_Corner(x0, y0, w, h, k->phi, flag, UI_GREY, outline);
}

static void _Welds(const Sketch* k, int options)
{
    const ProfileRecord* p = k->p;
    int C = k->pp->outline;
    double h = p->h, tw = p->t_w;
    if (p->type == PROFILE_BOX) {
        /* at both ends of each web, inside the web strip, along the flange
           face and the sloping outer face of the web */
        double i = Get_Profile_Web_Inclination(p), bo = p->b_fo, bu = p->b_fu;
        int leg = Round_Pixel(k->s * tw);
        _Weld_Wedge(k, -bo / 2, p->t_fo, leg, 0, -(PI / 2 + i), C);
        _Weld_Wedge(k, bo / 2, p->t_fo, leg, PI, PI / 2 + i, C);
        _Weld_Wedge(k, -bu / 2, h - p->t_fu, leg, 0, PI / 2 - i, C);
        _Weld_Wedge(k, bu / 2, h - p->t_fu, leg, PI, -(PI / 2 - i), C);
        return;
    }
    if (p->rolled)
        return;
    if (_Is_Double_T(p->type)) {
        int upper = Round_Pixel(k->s * k->c1), lower = Round_Pixel(k->s * k->c2);
        _Weld_Wedge(k, -tw / 2, p->t_fo, upper, PI, PI / 2, C);
        _Weld_Wedge(k, tw / 2, p->t_fo, upper, 3 * PI / 2, PI / 2, C);
        _Weld_Wedge(k, -tw / 2, h - p->t_fu, lower, PI / 2, PI / 2, C);
        _Weld_Wedge(k, tw / 2, h - p->t_fu, lower, 0, PI / 2, C);
        return;
    }
    double tf = p->t_fo;
    switch (p->type) {
    case PROFILE_T: case PROFILE_HALF_I: {
        int leg = Round_Pixel(k->s * k->c1), up = k->pp->mirror_y != 0;
        _Weld_Wedge(k, -tw / 2, tf, leg, up ? PI / 2 : PI, PI / 2, C);
        _Weld_Wedge(k, tw / 2, tf, leg, up ? 0 : 3 * PI / 2, PI / 2, C);
        break;
    }
    case PROFILE_ANGLE:
        _Seam(k, tf, -tw, 0, 0, tf, C);
        break;
    case PROFILE_C: case PROFILE_U:
        _Seam(k, tw, h / 2 - tf, 0, h / 2, 0, C);
        _Seam(k, tw, -h / 2 + tf, 0, -h / 2, 0, C);
        break;
    case PROFILE_Z:
        _Seam(k, tw / 2, h - tf, -tw / 2, h, -tw / 2, C);
        _Seam(k, -tw / 2, tf, tw / 2, 0, tw / 2, C);
        break;
    case PROFILE_RECTANGLE:
        if (!(options & PROFILE_SKETCH_RHS_SOLID)) {
            double b = p->b_fo;
            _Seam(k, b / 2 - tw, tf, b / 2, 0, b / 2 - tw, C);
            _Seam(k, -b / 2 + tw, tf, -b / 2, 0, -b / 2 + tw, C);
            _Seam(k, b / 2 - tw, h - tf, b / 2, h, b / 2 - tw, C);
            _Seam(k, -b / 2 + tw, h - tf, -b / 2, h, -b / 2 + tw, C);
        }
        break;
    default: break;
    }
}

/* ---- stiffeners and web plates of double-T sections ---- */

/* The five points that replace the stiffener's corner at the web next to
   a flange (side -1 left, +1 right; down +1 at the upper flange, -1 at the
   lower): a snipe about the corner, or the root fillet. */
static void _Stiffener_Corner(const Sketch* k, Contour* o, double side, double down, double corner_v,
                              double size, int fillet, int from_web)
{
    double cu = side * k->p->t_w / 2, cv = corner_v;
    if (fillet) {
        cu += side * size;
        cv += down * size;
    }
    for (int j = 0; j <= 4; j++) {
        double f = (from_web ? 4 - j : j) * PI / 8;
        double du, dv;
        if (fillet) {
            du = -side * size * std::sin(f);
            dv = -down * size * std::cos(f);
        } else {
            du = side * size * std::cos(f);
            dv = down * size * std::sin(f);
        }
        _Put_Offset(k, o, cu, cv, du, dv, j == 0 || j == 4);
    }
}

static void _Stiffeners(const Sketch* k)
{
    const ProfileSketchParams* pp = k->pp;
    const ProfileRecord* p = k->p;
    const SteelPlate* st = pp->stiffener;
    double tw = p->t_w, to = p->t_fo, tu = p->t_fu, clear = p->h - to - tu;
    double width = st->b >= 0.1 ? st->b : (std::fmin(p->b_fo, p->b_fu) - tw) / 2;
    double length = st->l >= 0.1 ? std::fmin(st->l, clear) : clear;
    double top = to, bottom = p->h - tu;
    if (length < clear) {
        if (pp->stiffener_side == 0)
            top = bottom - length;
        else
            bottom = top + length;
    }
    int fillet = pp->snipe < -0.001;
    double r_up = k->c1, r_lo = k->c2;
    if (pp->snipe >= 0.1)
        r_up = r_lo = pp->snipe;
    else if (!fillet) {
        r_up = 1.5 * k->c1;
        r_lo = 1.5 * k->c2;
    }
    int y_top = _Py(k, top), y_bottom = _Py(k, bottom);
    for (double side = -1; side <= 1; side += 2) {
        Contour o;
        o.n = 0;
        _Put(&o, _Px(k, side * (tw / 2 + width)), y_top);
        _Stiffener_Corner(k, &o, side, 1, to, r_up, fillet, 0);
        _Stiffener_Corner(k, &o, side, -1, p->h - tu, r_lo, fillet, 1);
        _Put(&o, _Px(k, side * (tw / 2 + width)), y_bottom);
        /* a shorter stiffener ends short of a flange: the corner points
           beyond its end move onto it */
        for (int i = 0; i < o.n; i++) {
            if (o.y[i] < y_top)
                o.y[i] = y_top;
            if (o.y[i] > y_bottom)
                o.y[i] = y_bottom;
        }
        Rotate_Screen_Points(k->tx, k->ty, o.x, o.y, o.n, k->phi);
        Draw_Polygon(o.n, o.x, o.y, UI_PALE_GREY, 1, UI_GREY);
    }
}

static void _Plate_Weld(const Sketch* k, int x, int y, int leg, double start, double sweep)
{
    Rotate_One_Screen_Point(k->tx, k->ty, &x, &y, k->phi);
    Draw_Wedge(x, y, leg, start + k->phi, sweep, UI_GREY, 1, UI_BLACK);
}

static void _Web_Plates(const Sketch* k)
{
    const ProfileSketchParams* pp = k->pp;
    const ProfileRecord* p = k->p;
    const SteelPlate* wp = pp->web_plate;
    double tw = p->t_w, dw = p->d_w, clear = p->h - p->t_fo - p->t_fu;
    double T = wp->t >= 0.1 ? wp->t : tw, B = wp->b >= 0.1 ? wp->b : dw;
    double vc = p->t_fo + k->c1 + dw / 2;
    double R = std::fmax(k->c1, k->c2), e = (B - dw) / 2;
    int into_fillets = B > dw + 0.01;
    /* a plate reaching into the root fillets stands off the web so that its
       inner corners lie on a fillet of radius R; one higher than the clear
       height has no such place and stays at the web */
    int off = 0;
    if (into_fillets && R > 0 && e <= R * (1 + 1e-9)) {
        double sin_phi = std::fmin(e / R, 1.0);
        off = Round_Pixel(k->s * R * (1 - std::sqrt(1 - sin_phi * sin_phi)));
    }
    int y_top = _Py(k, vc - B / 2), y_bottom = _Py(k, vc + B / 2);
    double a = pp->web_plate_weld;
    int plates = pp->web_plates >= 2 ? 2 : 1;
    for (int i = 0; i < plates; i++) {
        double side = i == 0 ? -1 : 1;
        int x_in = _Px(k, side * tw / 2) + (int)side * off;
        int x_out = _Px(k, side * (tw / 2 + T)) + (int)side * off;
        int qx[4] = {x_out, x_in, x_in, x_out}, qy[4] = {y_top, y_top, y_bottom, y_bottom};
        Rotate_Four_Screen_Points(k->tx, k->ty, qx, qy, k->phi);
        Draw_Quad(qx, qy, UI_PALE_GREY, 1, UI_GREY);
        if (a <= 0.001)
            continue;
        int left = side < 0;
        if (a > T - 0.001) {
            /* welded through the plate's thickness */
            int leg = Round_Pixel(k->s * T);
            _Plate_Weld(k, x_in, y_top, leg, left ? PI : 3 * PI / 2, PI / 2);
            _Plate_Weld(k, x_in, y_bottom, leg, left ? PI / 2 : 0, PI / 2);
            continue;
        }
        int leg = Round_Pixel(k->s * a * std::sqrt(2.0));
        if (wp->b > clear - 0.1) {
            /* against the flanges, at the outer corners */
            _Plate_Weld(k, x_out, y_top, leg, left ? PI : 3 * PI / 2, PI / 2);
            _Plate_Weld(k, x_out, y_bottom, leg, left ? PI / 2 : 0, PI / 2);
        } else if (into_fillets) {
            /* from the inner corner on the fillet, along the plate end and
               the chord to where the fillet meets the flange */
            double psi = std::atan2(R - e, std::sqrt(std::fmax(0.0, R * R - e * e)));
            _Plate_Weld(k, x_in, y_top, leg, left ? PI : 0, left ? -psi : psi);
            _Plate_Weld(k, x_in, y_bottom, leg, left ? PI : 0, left ? psi : -psi);
        } else {
            _Plate_Weld(k, x_in, y_top, leg, left ? PI / 2 : 0, PI / 2);
            _Plate_Weld(k, x_in, y_bottom, leg, left ? PI : 3 * PI / 2, PI / 2);
        }
    }
}

/* ---- leg numbers and axes ---- */

static void _Leg_Number(const Sketch* k, double u, double v, const char* digit)
{
    int x, y;
    _Turned_Point(k, u, v, &x, &y);
    pxCrcl(x, y, 6);
    pxBTxt(x - 6, y - 6, x + 6, y + 6, digit, 1, 192);
}

static void _Axes(const Sketch* k, int sx, int sy)
{
    const ProfileRecord* p = k->p;
    double s = k->s, phi = k->phi;
    int angle_l = p->type == PROFILE_ANGLE;
    int flipped = k->mv < 0;    /* the vertical offsets are measured upward */
    pxFgc(UI_GREEN);
    int L = Round_Pixel(0.2 * std::fmax(p->h, p->b_fo) * s);
    double second = flipped ? phi - PI / 2 : phi + PI / 2;
    Draw_Screen_Axis_Arrow(sx, sy, L, angle_l ? "z" : "y", phi);
    Draw_Screen_Axis_Arrow(sx, sy, L, angle_l ? "y" : "z", second);
    pxText(sx + 4, sy, "S", 1);
    if (std::fabs(p->y_M) <= 0.1 && std::fabs(p->z_M) <= 0.1)
        return;
    /* offsets of M from S in the unturned section: y to the left, z down
       (for the angle z along leg 1 and y down), mirrored with the section,
       then turned with it */
    double du = angle_l ? -s * p->z_M : -s * p->y_M, dv = angle_l ? s * p->y_M : s * p->z_M;
    du *= k->mu;
    dv *= k->mv;
    double c = std::cos(phi), sn = std::sin(phi);
    int mx = (int)(sx + du * c + dv * sn), my = (int)(sy + dv * c - du * sn);
    static const unsigned char DOT[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxText(mx + 4, my, "M", 1);
    pxMask(mx - 2, my - 2, mx + 2, my + 2, DOT, 1);
}

/* ---- the section ---- */

ProfileSketchParams* Clear_Profile_Sketch_Params(ProfileSketchParams* params)
{
    if (!params)
        return params;
    std::memset(params, 0, sizeof *params);
    params->fill = -1;
    params->outline = -1;
    params->hole = -1;
    params->profile = nullptr;
    params->web_plate = nullptr;
    params->stiffener = nullptr;
    return params;
}

void Draw_Profile_Section(ProfileSketchParams* pp, int options)
{
    if (!pp || !pp->profile)
        return;
    ProfileRecord* p = pp->profile;
    if (Profile_Compute(p, nullptr, 0, "") != 0)
        return;
    if (p->source == SOURCE_NONE || p->type <= PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT)
        return;
    int saved = 0;
    pxQFgc(&saved);
    int hole = pp->hole < 0 ? GetKWVColor(-21) : pp->hole;
    int double_t = _Is_Double_T(p->type);
    int web_plates = double_t && pp->web_plates > 0 && pp->web_plate;
    int stiffeners = double_t && pp->stiffeners && pp->stiffener && pp->stiffener->t >= 0.1;

    Sketch k;
    k.pp = pp;
    k.p = p;
    Get_Profile_Corner_Sizes(p, &k.c1, &k.c2, &k.c3, &k.c4);
    int mirrors_y = p->type == PROFILE_ANGLE || _Is_T(p->type);
    int mirrors_x = p->type == PROFILE_FLAT || p->type == PROFILE_ANGLE || p->type == PROFILE_Z;
    k.mu = mirrors_x && pp->mirror_x ? -1 : 1;
    k.mv = mirrors_y && pp->mirror_y ? -1 : 1;
    if (pp->scale >= 0.001) {
        k.s = pp->scale;
        k.xr = pp->x0;
        k.yr = pp->y0;
    } else if (!_Fit(&k)) {
        pxFgc(saved);
        return;
    }
    k.phi = pp->angle * DEGREE;
    int round = p->type == PROFILE_ROUND_BAR || p->type == PROFILE_TUBE;
    if (round)
        k.phi = 0;
    int sx, sy;
    _Centroid(&k, &sx, &sy);
    int about_s = p->type == PROFILE_RECTANGLE || p->type == PROFILE_Z || p->type == PROFILE_BOX;
    k.tx = about_s ? sx : k.xr;
    k.ty = about_s ? sy : k.yr;
    Rotate_One_Screen_Point(k.tx, k.ty, &sx, &sy, k.phi);

    if (round) {
        _Round_Section(&k, options, hole);
    } else {
        Vertex vx[16];
        Contour outer, inner;
        _Build(&k, vx, _Outer_Vertices(&k, vx), &outer);
        inner.n = 0;
        int hollow = p->type == PROFILE_BOX ||
                     (p->type == PROFILE_RECTANGLE && !(options & PROFILE_SKETCH_RHS_SOLID));
        if (hollow)
            _Build(&k, vx, _Inner_Vertices(&k, vx), &inner);
        Rotate_Screen_Points(k.tx, k.ty, outer.x, outer.y, outer.n, k.phi);
        Rotate_Screen_Points(k.tx, k.ty, inner.x, inner.y, inner.n, k.phi);
        if (pp->fill >= 0) {
            pxFgc(pp->fill);
            if (hollow && p->type == PROFILE_RECTANGLE) {
                /* the outer contour back to its start, then the bore the
                   other way round from its upper right corner */
                Contour ring = outer;
                _Put(&ring, outer.x[0], outer.y[0]);
                _Put(&ring, inner.x[inner.n - 1], inner.y[inner.n - 1]);
                for (int i = 0; i < inner.n; i++)
                    _Put(&ring, inner.x[i], inner.y[i]);
                pxFill(ring.n, ring.x, ring.y);
            } else {
                pxFill(outer.n, outer.x, outer.y);
            }
        }
        if (p->type == PROFILE_BOX) {
            pxFgc(hole);
            pxFill(inner.n, inner.x, inner.y);
        }
        if (pp->outline >= 0 && pp->width >= 0) {
            _Outline(&outer, pp->width, pp->outline);
            if (hollow) {
                pxFgc(UI_BLACK);
                _Edges(&inner, pp->width >= 3 ? 1 : pp->width);
            }
        }
        _Welds(&k, options);
        if (stiffeners)
            _Stiffeners(&k);
        if (web_plates)
            _Web_Plates(&k);
        if ((options & PROFILE_SKETCH_LEG_NUMBERS) && p->type == PROFILE_ANGLE &&
            p->source == SOURCE_PARAMETRIC) {
            pxFgc(UI_BLACK);
            _Leg_Number(&k, p->t_fo / 2, -(p->b_fo + p->t_w + k.c1) / 2, "2");
            _Leg_Number(&k, (p->h - k.c3) / 2, -p->t_w / 2, "1");
        }
    }
    if (pp->axes)
        _Axes(&k, sx, sy);
    pxFgc(saved);
}

void Quarter_Arc_Screen_Points(int cx, int cy, int rx, int ry, int x[], int y[], int first, int n,
                               int direction)
{
    if (n <= 0 || !x || !y)
        return;
    double step = (PI / 2) / (n + 1);
    for (int k = first + 1; k <= first + n; k++) {
        x[k - first - 1] = cx + Round_Pixel(rx * std::sin(k * step));
        y[k - first - 1] = cy - Round_Pixel(ry * std::cos(k * step));
    }
    if (direction < 0 && n > 1) {
        for (int i = 0, j = n - 1; i < j; i++, j--) {
            int tx = x[i], ty = y[i];
            x[i] = x[j];
            y[i] = y[j];
            x[j] = tx;
            y[j] = ty;
        }
    }
}

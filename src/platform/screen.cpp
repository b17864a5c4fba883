/* The in-memory screen and the px drawing primitives on it. */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/cairo_lazy.h"

namespace {

/* The wait box draws its animation on a second thread: every access to the
   screen's pixels, the saved rectangles and the bitmap cache holds this
   lock, so that the two threads never paint into the buffer at once. */
std::recursive_mutex SCREEN_MUTEX;
/* Only the program's first thread shows the screen in the window. */
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

// Null while no screen is open. The drawing functions test for this, so px calls made without a
// screen are still recorded but paint nothing.
cairo_surface_t* SCREEN = nullptr;
int FOREGROUND = 0x20000000;
int BACKGROUND = 0x20FFFFFF;
// Left, top, right and bottom of the clip area, both edges inclusive: 0 to 1279 is 1280 pixels
// wide.
int VIEW[4] = {0, 0, 1279, 1023};
int BUFFER_MODE = 0;
int LINE_STYLE = 0;
// All bits set means a solid line; another value makes Screen_Context choose dashes.
unsigned int LINE_PATTERN = 0xFFFFFFFFu;
int RASTER_OP = 0;
std::vector<kwv::SavedRect> SAVED;
std::vector<kwvtest::DrawCall> DRAW_CALLS;
/* Raster operation 3: a primitive paints into this layer first, and every
   pixel it covers is then combined with the screen by exclusive or, so
   that the same drawing twice restores the screen. */
cairo_surface_t* XOR_LAYER = nullptr;

// Expects both surfaces to have the same size, since the screen's width and height drive the loops
// over both. The flushes must come before the pixel memory is touched, and the dirty mark after
// it, so that cairo and the direct writes agree.
void _Xor_Layer_Onto_Screen()
{
    cairo_surface_flush(XOR_LAYER);
    cairo_surface_flush(SCREEN);
    int w = cairo_image_surface_get_width(SCREEN), h = cairo_image_surface_get_height(SCREEN);
    const unsigned char* src = cairo_image_surface_get_data(XOR_LAYER);
    unsigned char* dst = cairo_image_surface_get_data(SCREEN);
    int src_stride = cairo_image_surface_get_stride(XOR_LAYER), dst_stride = cairo_image_surface_get_stride(SCREEN);
    for (int y = 0; y < h; ++y) {
        const unsigned char* s_row = src + (size_t)y * src_stride;
        unsigned char* d_row = dst + (size_t)y * dst_stride;
        for (int x = 0; x < w; ++x) {
            unsigned int v;
            std::memcpy(&v, s_row + 4 * x, 4);
            unsigned int a = v >> 24;
            if (a < 128)
                continue;                    /* not covered (half-covered edges of texts count) */
            // ARGB32 colours are stored multiplied by alpha, so they are divided back first: a red
            // of 128 at alpha 128 becomes 128 * 255 / 128 = 255. The alpha test above also keeps a
            // zero out of the division.
            unsigned int r = ((v >> 16) & 0xFF) * 255 / a, g = ((v >> 8) & 0xFF) * 255 / a, b = (v & 0xFF) * 255 / a;
            unsigned int rgb = (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
            unsigned int d;
            std::memcpy(&d, d_row + 4 * x, 4);
            // The top byte of rgb is zero, so the exclusive or changes only the 24 colour bits of
            // the screen pixel.
            d ^= rgb;
            std::memcpy(d_row + 4 * x, &d, 4);
        }
    }
    cairo_surface_mark_dirty(SCREEN);
}

/* Appends one px call to the structured record, bounded like the text one. */
kwvtest::DrawCall* _Draw(const char* name, std::initializer_list<int> args, const char* text = nullptr,
                         int len = -1)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);   /* the wait box's thread draws too */
    if (DRAW_CALLS.size() >= 100000)
        return nullptr;
    kwvtest::DrawCall call;
    call.name = name;
    call.args.assign(args.begin(), args.end());
    // With a length given, strnlen stops at the terminator or at len, whichever comes first, so
    // the text needs no terminator within len bytes.
    if (text)
        call.text = len < 0 ? std::string(text) : std::string(text, strnlen(text, (size_t)len));
    call.colour = FOREGROUND;
    DRAW_CALLS.push_back(call);
    return &DRAW_CALLS.back();
}

}

namespace kwvtest {

// This is the live list, not a copy: later px calls add to it and Reset_Draw_Calls empties it.
const std::vector<DrawCall>& Draw_Calls() { return DRAW_CALLS; }

}

namespace kwv {

bool Screen_Is_Open() { return SCREEN != nullptr; }
std::recursive_mutex& Screen_Mutex() { return SCREEN_MUTEX; }
void Reset_Draw_Calls() { DRAW_CALLS.clear(); }
// The surface stays owned here; the pointer ends with the next Screen_Create or Screen_Destroy.
cairo_surface_t* Screen_Surface() { return SCREEN; }

// Replaces an open screen, resets the clip area to the full size and paints the ground colour. On
// failure it returns false and no screen is open, the former one being gone already.
bool Screen_Create(int width, int height)
{
    Screen_Destroy();
    SCREEN = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer, and even an error surface has to be destroyed.
    if (cairo_surface_status(SCREEN) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(SCREEN);
        SCREEN = nullptr;
        return false;
    }
    VIEW[0] = 0;
    VIEW[1] = 0;
    VIEW[2] = width - 1;
    VIEW[3] = height - 1;
    cairo_t* cr = cairo_create(SCREEN);
    unsigned int rgb = Colour_RGB(GetKWVColor(-1));
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return true;
}

void Screen_Destroy()
{
    if (SCREEN)
        cairo_surface_destroy(SCREEN);
    SCREEN = nullptr;
    // Saved rectangles hold positions on the old screen, and Screen_Restore does not clip, so they
    // must not outlive it.
    SAVED.clear();
}

// Packs the three parts as 0xRRGGBB, the layout of the low 24 bits of a screen pixel. The result
// can thus be written straight into the buffer or handed to Colour_Source.
unsigned int Colour_RGB(int colour)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    return ((unsigned int)r << 16) | ((unsigned int)g << 8) | (unsigned int)b;
}

void Colour_Source(cairo_t* cr, unsigned int rgb)
{
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// Starts a primitive: takes the lock, picks the target and sets up clip, colour and line style
// from the shared state. Each context must go back through Screen_Release, which paints the layer
// and gives up the lock. On a null return the lock is already free.
cairo_t* Screen_Context()
{
    SCREEN_MUTEX.lock();                     /* held until Screen_Release */
    if (!SCREEN) {
        SCREEN_MUTEX.unlock();
        return nullptr;
    }
    cairo_surface_t* target = SCREEN;
    // The new layer starts fully transparent, so only what the primitive paints gets an alpha. If
    // it can't be created, the primitive paints directly onto the screen.
    if (RASTER_OP == 3 && !XOR_LAYER) {
        XOR_LAYER = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(SCREEN),
                                               cairo_image_surface_get_height(SCREEN));
        if (cairo_surface_status(XOR_LAYER) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(XOR_LAYER);
            XOR_LAYER = nullptr;
        } else {
            target = XOR_LAYER;
        }
    }
    cairo_t* cr = cairo_create(target);
    // Without antialiasing, shapes cover whole pixels and leave no blended edge colours.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The view's edges are inclusive, hence the + 1: 10 to 19 clips to 10 pixels.
    cairo_rectangle(cr, VIEW[0], VIEW[1], VIEW[2] - VIEW[0] + 1, VIEW[3] - VIEW[1] + 1);
    cairo_clip(cr);
    Colour_Source(cr, Colour_RGB(FOREGROUND));
    cairo_set_line_width(cr, 1.0);
    // Style 4 or a pattern with a clear bit gives the same dash, two units on and two off; the
    // pattern's own bits do not shape it. A solid line needs both settings back.
    if (LINE_STYLE == 4 || LINE_PATTERN != 0xFFFFFFFFu) {
        static const double DASH[] = {2.0, 2.0};
        cairo_set_dash(cr, DASH, 2, 0);
    }
    return cr;
}

// Ends what Screen_Context began. A null context is accepted, as its lock was released there,
// which lets callers return through here on each early exit.
void Screen_Release(cairo_t* cr)
{
    if (!cr)
        return;
    // The target is asked for before the context is destroyed, since it is reached through the
    // context.
    bool layered = cairo_get_target(cr) == XOR_LAYER && XOR_LAYER;
    cairo_destroy(cr);
    if (layered) {
        _Xor_Layer_Onto_Screen();
        // The layer lives for one primitive only; if it were kept, its old pixels would be
        // combined with the screen again next time.
        cairo_surface_destroy(XOR_LAYER);
        XOR_LAYER = nullptr;
        SCREEN_MUTEX.unlock();
        return;
    }
    cairo_surface_mark_dirty(SCREEN);
    SCREEN_MUTEX.unlock();
}

// Returns 0xRRGGBB, or -1 with no screen or a point outside it, so that black (0) stays distinct
// from failure.
int Screen_Pixel(int x, int y)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    if (!SCREEN)
        return -1;
    int w = cairo_image_surface_get_width(SCREEN), h = cairo_image_surface_get_height(SCREEN);
    if (x < 0 || y < 0 || x >= w || y >= h)
        return -1;
    cairo_surface_flush(SCREEN);
    const unsigned char* data = cairo_image_surface_get_data(SCREEN);
    int stride = cairo_image_surface_get_stride(SCREEN);
    unsigned int v;
    // Rows are found by the stride, which may be larger than 4 * width. The mask below drops the
    // top byte, which RGB24 leaves unused.
    std::memcpy(&v, data + y * stride + 4 * x, 4);
    return (int)(v & 0xFFFFFF);
}

// Writes a pixel without a cairo context, so it has to apply the view and raster operation 3
// itself. Points outside the screen or the view are dropped without notice.
void Screen_Set_Pixel(int x, int y, unsigned int rgb)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    if (!SCREEN)
        return;
    int w = cairo_image_surface_get_width(SCREEN), h = cairo_image_surface_get_height(SCREEN);
    if (x < 0 || y < 0 || x >= w || y >= h || x < VIEW[0] || x > VIEW[2] || y < VIEW[1] || y > VIEW[3])
        return;
    cairo_surface_flush(SCREEN);
    unsigned char* data = cairo_image_surface_get_data(SCREEN);
    int stride = cairo_image_surface_get_stride(SCREEN);
    unsigned int v = rgb & 0xFFFFFF;
    if (RASTER_OP == 3) {
        unsigned int d;
        std::memcpy(&d, data + y * stride + 4 * x, 4);
        v ^= d;
    }
    std::memcpy(data + y * stride + 4 * x, &v, 4);
    cairo_surface_mark_dirty_rectangle(SCREEN, x, y, 1, 1);
}

int Screen_Save_PNG(const char* path)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    if (!SCREEN || !path)
        return -1;
    return cairo_surface_write_to_png(SCREEN, path) == CAIRO_STATUS_SUCCESS ? 0 : -1;
}

// Copies a rectangle, corners in either order and both inclusive, clipped to the screen but not to
// the view. With x from -5 to 10, x0 becomes 0 and w is 11. If nothing is left, out stays as newly
// constructed.
void Screen_Save(int x0, int y0, int x1, int y1, SavedRect& out)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    out = SavedRect();
    if (!SCREEN)
        return;
    int w = cairo_image_surface_get_width(SCREEN), h = cairo_image_surface_get_height(SCREEN);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(w - 1, x1);
    y1 = std::min(h - 1, y1);
    if (x1 < x0 || y1 < y0)
        return;
    cairo_surface_flush(SCREEN);
    const unsigned char* data = cairo_image_surface_get_data(SCREEN);
    int stride = cairo_image_surface_get_stride(SCREEN);
    out.x0 = x0;
    out.y0 = y0;
    out.w = x1 - x0 + 1;
    out.h = y1 - y0 + 1;
    out.pixels.reserve((size_t)out.w * out.h * 4);
    // Rows are packed without the stride's padding, w * 4 bytes each; Screen_Restore steps through
    // them in the same way.
    for (int row = 0; row < out.h; ++row)
        out.pixels.append((const char*)data + (y0 + row) * stride + 4 * x0, (size_t)out.w * 4);
}

// Puts the pixels back where they were taken, regardless of the view and the raster operation. It
// does not clip, so the rectangle has to come from Screen_Save on a screen of the same size.
void Screen_Restore(const SavedRect& r)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    if (!SCREEN || r.w <= 0 || r.h <= 0)
        return;
    cairo_surface_flush(SCREEN);
    unsigned char* data = cairo_image_surface_get_data(SCREEN);
    int stride = cairo_image_surface_get_stride(SCREEN);
    for (int row = 0; row < r.h; ++row)
        std::memcpy(data + (r.y0 + row) * stride + 4 * r.x0, &r.pixels[(size_t)row * r.w * 4], (size_t)r.w * 4);
    cairo_surface_mark_dirty(SCREEN);
}

void Screen_Text(int x, int y, const char* text, int len, unsigned int rgb, double angle_deg)
{
    cairo_t* cr = Screen_Context();
    // Leaving through Screen_Release matters for a null text, because the context already holds
    // the lock.
    if (!cr || !text)
        return Screen_Release(cr);
    Colour_Source(cr, rgb);
    // Moving the origin to the text's start first makes the rotation turn about that point.
    cairo_translate(cr, x, y);
    // Cairo's positive angles turn clockwise on a screen whose y grows downwards; the minus sign
    // makes 90 degrees run upwards.
    if (angle_deg != 0)
        cairo_rotate(cr, -angle_deg * M_PI / 180.0);
    cairo_move_to(cr, 0, 0);
    UI_Show_Text(cr, Current_Font(), text, len);
    Screen_Release(cr);
}

}

namespace kwvtest {

// Returns 0xRRGGBB, or -1 for a null path, an unreadable picture or a point outside it. The
// surface is destroyed on failure too, since cairo returns an error surface instead of null.
int PNG_Pixel(const char* path, int x, int y)
{
    if (!path)
        return -1;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path);
    int v = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && x >= 0 && y >= 0 &&
        x < cairo_image_surface_get_width(s) && y < cairo_image_surface_get_height(s)) {
        cairo_surface_flush(s);
        unsigned int p;
        std::memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + 4 * x, 4);
        v = (int)(p & 0xFFFFFF);
    }
    cairo_surface_destroy(s);
    return v;
}

}

/* ---- px primitives ----------------------------------------------------------- */

using kwv::Screen_Context;
using kwv::Screen_Release;

void pxFgc(int colour)
{
    // Recorded before the change, so the entry carries the new colour as its argument and the
    // former one as its colour.
    _Draw("pxFgc", {colour});
    FOREGROUND = colour;
}
void pxQFgc(int* colour)
{
    _Draw("pxQFgc", {FOREGROUND});
    if (colour)
        *colour = FOREGROUND;
}
void pxBgc(int colour) { BACKGROUND = colour; }

void pxCls(void)
{
    kwv::Record_Call("pxCls()");
    _Draw("pxCls", {});
    cairo_t* cr = Screen_Context();
    if (!cr)
        return;
    kwv::Colour_Source(cr, kwv::Colour_RGB(BACKGROUND));
    // Painting goes through the context's clip, so only the view is cleared, not the whole screen.
    cairo_paint(cr);
    Screen_Release(cr);
}

void pxLine(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("pxLine(%d,%d,%d,%d)", x0, y0, x1, y1);
    _Draw("pxLine", {x0, y0, x1, y1});
    cairo_t* cr = Screen_Context();
    if (!cr)
        return;
    // Cairo draws nothing for a line of zero length with square caps, so a single point is filled
    // as one pixel.
    if (x0 == x1 && y0 == y1) {
        cairo_rectangle(cr, x0, y0, 1, 1);
        cairo_fill(cr);
    } else {
        // The half steps aim at pixel centres, and the square caps add half a pixel at each end.
        // From x 10 to 14 the stroke spans 10.0 to 15.0 and covers both end pixels, five in all.
        cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
        cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_stroke(cr);
    }
    Screen_Release(cr);
}

void pxTkLn(int x0, int y0, int x1, int y1, int width)
{
    kwv::Record_Call("pxTkLn(%d,%d,%d,%d,%d)", x0, y0, x1, y1, width);
    _Draw("pxTkLn", {x0, y0, x1, y1, width});
    cairo_t* cr = Screen_Context();
    if (!cr)
        return;
    cairo_set_line_width(cr, width < 1 ? 1 : width);
    // Round caps also draw a dot when both ends are the same point.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_stroke(cr);
    Screen_Release(cr);
}

void pxSLn(int style)
{
    kwv::Record_Call("pxSLn(%d)", style);
    _Draw("pxSLn", {style});
    LINE_STYLE = style;
}
void pxSULn(unsigned int pattern)
{
    kwv::Record_Call("pxSULn(0x%x)", pattern);
    _Draw("pxSULn", {(int)pattern});
    LINE_PATTERN = pattern;
}

void pxRect(int x0, int y0, int x1, int y1)
{
    kwv::Record_Call("pxRect(%d,%d,%d,%d)", x0, y0, x1, y1);
    _Draw("pxRect", {x0, y0, x1, y1});
    cairo_t* cr = Screen_Context();
    if (!cr)
        return;
    // The corners must be in order before the + 1 below: 20 to 10 would give a width of -9,
    // whereas 10 to 20 gives 11.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_fill(cr);
    Screen_Release(cr);
}

// Fills the closed polygon through n points; fewer than two points or a null array draws nothing.
// The record holds n followed by the x, y pairs.
void pxFill(int n, const int* x, const int* y)
{
    kwv::Record_Call("pxFill(%d)", n);
    if (kwvtest::DrawCall* call = _Draw("pxFill", {n}))
        for (int i = 0; x && y && i < n; ++i) {
            call->args.push_back(x[i]);
            call->args.push_back(y[i]);
        }
    cairo_t* cr = Screen_Context();
    if (!cr || n < 2 || !x || !y)
        return Screen_Release(cr);
    cairo_move_to(cr, x[0] + 0.5, y[0] + 0.5);
    for (int i = 1; i < n; ++i)
        cairo_line_to(cr, x[i] + 0.5, y[i] + 0.5);
    cairo_close_path(cr);
    // The path has to be preserved here, as a plain fill would clear it and leave the stroke
    // nothing to draw.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);                        /* the outline pixels belong to the shape */
    Screen_Release(cr);
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2)
{
    kwv::Record_Call("pxTri(%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, x2, y2);
    _Draw("pxTri", {x0, y0, x1, y1, x2, y2});
    int x[3] = {x0, x1, x2}, y[3] = {y0, y1, y2};
    // The drawing is left to pxFill, so one triangle leaves two entries in the record, pxTri and
    // then pxFill.
    pxFill(3, x, y);
}

void pxCrcl(int x, int y, int r)
{
    kwv::Record_Call("pxCrcl(%d,%d,%d)", x, y, r);
    _Draw("pxCrcl", {x, y, r});
    cairo_t* cr = Screen_Context();
    if (!cr)
        return;
    // Outline only. With the centre on a pixel's middle, the one-pixel stroke spans 2 * r + 1
    // pixels: r = 5 gives 11.
    cairo_arc(cr, x + 0.5, y + 0.5, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    Screen_Release(cr);
}

void pxArc(int x0, int y0, int x1, int y1, int xs, int ys, int xe, int ye)
{
    kwv::Record_Call("pxArc(%d,%d,%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, xs, ys, xe, ye);
    _Draw("pxArc", {x0, y0, x1, y1, xs, ys, xe, ye});
    /* Windows Arc: the ellipse of the box, counter-clockwise from the
       direction of (xs, ys) to that of (xe, ye). */
    cairo_t* cr = Screen_Context();
    if (!cr)
        return;
    // For a box from x 10 to 20 the centre is 15.5 and the radius 5, so the outline runs through
    // the middle of the edge pixels.
    double cx = (x0 + x1) / 2.0 + 0.5, cy = (y0 + y1) / 2.0 + 0.5;
    double rx = std::fabs(x1 - x0) / 2.0, ry = std::fabs(y1 - y0) / 2.0;
    // A box without width or height would mean scaling by zero, which puts a cairo context into an
    // error state.
    if (rx < 0.5 || ry < 0.5)
        return Screen_Release(cr);
    double a0 = std::atan2(ys + 0.5 - cy, xs + 0.5 - cx), a1 = std::atan2(ye + 0.5 - cy, xe + 0.5 - cx);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    // The scale is undone before the stroke; otherwise the pen would be stretched along with the
    // ellipse.
    cairo_restore(cr);
    cairo_stroke(cr);
    Screen_Release(cr);
}

void pxDot(int x, int y)
{
    kwv::Record_Call("pxDot(%d,%d)", x, y);
    _Draw("pxDot", {x, y});
    // No context is opened here; Screen_Set_Pixel does the clipping, the exclusive or and the
    // locking.
    kwv::Screen_Set_Pixel(x, y, kwv::Colour_RGB(FOREGROUND));
}

void pxSBop(int op)
{
    kwv::Record_Call("pxSBop(%d)", op);
    _Draw("pxSBop", {op});
    // Taken up by the next primitive. Only the value 3 changes how pixels are written; others
    // paint plainly.
    RASTER_OP = op;
}
void pxSUFA(const int pattern[16])
{
    kwv::Record_Call("pxSUFA()");
    (void)pattern;
}
void pxSFA(void)
{
    kwv::Record_Call("pxSFA()");
}

// Paints the set bits in the foreground colour and leaves the screen as it is under clear bits.
// Each row takes one element, a 16-bit word for format 2 and a byte otherwise, so bits must hold
// y1 - y0 + 1 of them.
void pxMask(int x0, int y0, int x1, int y1, const void* bits, int format)
{
    kwv::Record_Call("pxMask(%d,%d,%d,%d,%d)", x0, y0, x1, y1, format);
    // The record keeps the bit rows too, but at most 64 of them, so a tall mask can't swell it.
    if (kwvtest::DrawCall* call = _Draw("pxMask", {x0, y0, x1, y1, format}))
        for (int row = 0; bits && row < y1 - y0 + 1 && row < 64; ++row)
            call->args.push_back(format == 2 ? ((const unsigned short*)bits)[row]
                                             : ((const unsigned char*)bits)[row]);
    if (!bits || !kwv::Screen_Is_Open())
        return;
    unsigned int rgb = kwv::Colour_RGB(FOREGROUND);
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int bits_per_row = format == 2 ? 16 : 8;
    // A row has no more bits than its element, so a box 20 wide in format 2 is painted 16 wide.
    if (w > bits_per_row)
        w = bits_per_row;
    const unsigned char* b = (const unsigned char*)bits;
    for (int row = 0; row < h; ++row) {
        unsigned int word;
        if (format == 2) {
            const unsigned short* words = (const unsigned short*)bits;
            word = words[row];
        } else {
            word = b[row];
        }
        for (int col = 0; col < w; ++col)
            if (word & (1u << (bits_per_row - 1 - col)))   /* most significant bit left */
                kwv::Screen_Set_Pixel(x0 + col, y0 + row, rgb);
    }
}

void pxView(int x0, int y0, int x1, int y1)
{
    // Sorted here because Screen_Context and Screen_Set_Pixel rely on left <= right and top <=
    // bottom. The values are not limited to the screen.
    VIEW[0] = std::min(x0, x1);
    VIEW[1] = std::min(y0, y1);
    VIEW[2] = std::max(x0, x1);
    VIEW[3] = std::max(y0, y1);
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1)
{
    if (x0) *x0 = VIEW[0];
    if (y0) *y0 = VIEW[1];
    if (x1) *x1 = VIEW[2];
    if (y1) *y1 = VIEW[3];
}

// Returns the former mode so that a caller can put it back later.
int pxBuff(int mode)
{
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    int old = BUFFER_MODE;
    BUFFER_MODE = mode;
    return old;
}

void pxFlsh(void)
{
    // A call from another thread does nothing; what that thread drew stays in the buffer until the
    // first thread presents the screen.
    if (std::this_thread::get_id() == MAIN_THREAD)
        kwv::Screen_Present();               /* the window is the first thread's */
}

void pxText(int x, int y, const char* text, int len)
{
    kwv::Record_Call("pxText(%d,%d,%.*s)", x, y, len < 0 ? 0 : len, text ? text : "");
    _Draw("pxText", {x, y}, text ? text : "", len);
    // A null text is recorded as an empty one, and Screen_Text then draws nothing.
    kwv::Screen_Text(x, y, text, len, kwv::Colour_RGB(FOREGROUND));
}

// Places one line of text in a box. The low three bits of align choose left (1), right (4) or
// centre, the bits of 0x38 top (32), bottom (8) or middle, and 256, 512 and 1024 turn the text by
// 90, 180 and 270 degrees. Text too long for the box is not cut to it; only the view clips.
void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int len, int align)
{
    kwv::Record_Call("pxBTxt(%d,%d,%d,%d,%.*s,%d)", x0, y0, x1, y1, len < 0 ? 0 : len,
                     text ? text : "", align);
    _Draw("pxBTxt", {x0, y0, x1, y1, align}, text ? text : "", len);
    if (!text)
        return;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    int ext[4];
    int n = len < 0 ? (int)std::strlen(text) : len;
    int width = pxQTxX(text, n, ext);
    const kwv::FontMetrics& f = kwv::Current_Font();
    int vert = align & 0x38, horz = align & 0x7;
    double angle = (align & 256) ? 90 : (align & 512) ? 180 : (align & 1024) ? 270 : 0;
    bool turned = (align & (256 | 1024)) != 0;
    // For a quarter turn the text runs along the box's height, so width and height change places
    // before the alignment is worked out.
    int box_w = turned ? y1 - y0 + 1 : x1 - x0 + 1;
    int box_h = turned ? x1 - x0 + 1 : y1 - y0 + 1;
    int dx, dy;                              /* left end of the base line in the box */
    if (horz == 1)
        dx = 0;
    else if (horz == 4)
        dx = box_w - width;
    else
        dx = (box_w - width) / 2;            /* centre, also when the part is missing */
    if (vert == 32)
        dy = f.ascent;
    else if (vert == 8)
        dy = box_h - 1 - (f.height - f.ascent);
    else
        dy = (box_h - f.height) / 2 + f.ascent;
    int px, py;
    // dx runs along the text and dy across it, from its top side. At 90 degrees the text climbs
    // from the bottom edge with its top to the left, so dx is taken off y1 and dy added to x0.
    if (angle == 90) {
        px = x0 + dy;
        py = y1 - dx;
    } else if (angle == 270) {
        px = x1 - dy;
        py = y0 + dx;
    } else if (angle == 180) {
        px = x1 - dx;
        py = y1 - dy;
    } else {
        px = x0 + dx;
        py = y0 + dy;
    }
    kwv::Screen_Text(px, py, text, n, kwv::Colour_RGB(FOREGROUND), angle);
}

/* Each thread saves and restores its own rectangles, last in, first out. */
static std::vector<kwv::SavedRect>& _Saved_Stack()
{
    // With one shared stack, a save on one thread between another's save and restore would make
    // that restore take the wrong rectangle.
    static thread_local std::vector<kwv::SavedRect> OTHER_THREAD;
    return std::this_thread::get_id() == MAIN_THREAD ? SAVED : OTHER_THREAD;
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    kwv::Record_Call("Save_Screen_Rectangle(%d,%d,%d,%d)", x1, y1, x2, y2);
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    std::vector<kwv::SavedRect>& saved = _Saved_Stack();
    // An entry is pushed even if nothing could be saved, so that each later restore still meets
    // its own save.
    saved.emplace_back();
    kwv::Screen_Save(x1, y1, x2, y2, saved.back());
}

// The coordinates are only logged; position and size come from the thread's newest saved entry.
// With nothing saved the call has no effect.
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    kwv::Record_Call("Restore_Screen_Rectangle(%d,%d,%d,%d)", x1, y1, x2, y2);
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    std::lock_guard<std::recursive_mutex> lock(SCREEN_MUTEX);
    std::vector<kwv::SavedRect>& saved = _Saved_Stack();
    if (saved.empty())
        return;
    kwv::Screen_Restore(saved.back());       /* last in, first out */
    saved.pop_back();
}

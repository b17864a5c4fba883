/* bitmapgen FOLDER: draws the bitmaps of the pages (toolbar sprites, load
   table headers, flags, animations) with cairo and writes them as 24-bit
   BMP files into FOLDER, in the sizes and key colours the program's code
   expects. Nothing binary is kept in the repository. */
#include <cairo.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "forms/load_headings.h"

namespace {

std::string OUT;

void _Mkdir(const std::string& path) { mkdir(path.c_str(), 0755); }

/* Writes the surface as a bottom-up 24-bit BMP. */
bool _Write_BMP(cairo_surface_t* s, const std::string& name)
{
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int row = ((w * 3 + 3) / 4) * 4;
    std::vector<unsigned char> d(54 + (size_t)row * h, 0);
    auto u32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i)
            d[at + i] = (unsigned char)(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, (unsigned)d.size());
    u32(10, 54);
    u32(14, 40);
    u32(18, (unsigned)w);
    u32(22, (unsigned)h);
    d[26] = 1;
    d[28] = 24;
    u32(34, (unsigned)(row * h));
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = data + (size_t)(h - 1 - y) * stride;
        unsigned char* dst = &d[54 + (size_t)y * row];
        for (int x = 0; x < w; ++x) {
            dst[3 * x + 0] = src[4 * x + 0];
            dst[3 * x + 1] = src[4 * x + 1];
            dst[3 * x + 2] = src[4 * x + 2];
        }
    }
    std::string path = OUT + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
    return std::fclose(f) == 0 && ok;
}

struct Canvas {
    cairo_surface_t* s;
    cairo_t* cr;
    Canvas(int w, int h, double r, double g, double b)
    {
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(s);
        cairo_set_source_rgb(cr, r / 255, g / 255, b / 255);
        cairo_paint(cr);
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    void Colour(double r, double g, double b) { cairo_set_source_rgb(cr, r / 255, g / 255, b / 255); }
    void Rect(double x, double y, double w, double h)
    {
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    void Frame(double x, double y, double w, double h)
    {
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
        cairo_stroke(cr);
    }
    /* ASCII texts only: this program is compiled with the CP850 execution
       character set, cairo takes UTF-8. */
    void Text(double x, double y, const char* text, double size, bool bold = false)
    {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, text);
    }
    void Centred(double cx, double cy, const char* text, double size, bool bold = false)
    {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text, &e);
        cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
        cairo_show_text(cr, text);
    }
    bool Save(const std::string& name) { return _Write_BMP(s, name); }
};

/* One face of a toolbar button: a raised panel with a symbol. */
void _Button_Face(Canvas& c, double x, double y, double w, double h, const char* symbol, int look)
{
    static const double FACE[4][3] = {{236, 233, 216}, {255, 244, 200}, {212, 208, 200}, {190, 186, 176}};
    c.Colour(FACE[look][0], FACE[look][1], FACE[look][2]);
    c.Rect(x, y, w, h);
    c.Colour(look == 3 ? 90 : 255, look == 3 ? 90 : 255, look == 3 ? 90 : 255);
    cairo_set_line_width(c.cr, 1);
    cairo_move_to(c.cr, x + 0.5, y + h - 0.5);
    cairo_line_to(c.cr, x + 0.5, y + 0.5);
    cairo_line_to(c.cr, x + w - 0.5, y + 0.5);
    cairo_stroke(c.cr);
    c.Colour(look == 3 ? 255 : 90, look == 3 ? 255 : 90, look == 3 ? 255 : 90);
    cairo_move_to(c.cr, x + w - 0.5, y + 0.5);
    cairo_line_to(c.cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(c.cr, x + 0.5, y + h - 0.5);
    cairo_stroke(c.cr);
    if (look == 2)
        c.Colour(150, 150, 150);
    else
        c.Colour(20, 40, 110);
    c.Centred(x + w / 2 + (look == 3 ? 1 : 0), y + h / 2 + (look == 3 ? 1 : 0), symbol, 11, true);
}

/* The picture of a toolbar button, centred at (cx, cy) in about 26 x 24
   pixels, in the current colour. */
void _Toolbar_Picture(Canvas& c, double cx, double cy, char kind)
{
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (kind) {
    case 'P':                                /* printer: paper, body, tray */
        cairo_rectangle(cr, -6.5, -11.5, 13, 8);
        cairo_stroke(cr);
        cairo_rectangle(cr, -12, -4, 24, 11);
        cairo_fill(cr);
        cairo_rectangle(cr, -7.5, 3.5, 15, 8);
        cairo_stroke(cr);
        c.Colour(255, 255, 255);
        cairo_rectangle(cr, -6.5, 4.5, 13, 6);
        cairo_fill(cr);
        break;
    case 'S': {                              /* floppy disk with label and shutter */
        cairo_move_to(cr, -11, -11);
        cairo_line_to(cr, 8, -11);
        cairo_line_to(cr, 11, -8);
        cairo_line_to(cr, 11, 11);
        cairo_line_to(cr, -11, 11);
        cairo_close_path(cr);
        cairo_fill(cr);
        c.Colour(255, 255, 255);
        cairo_rectangle(cr, -7, -11, 13, 8);
        cairo_fill(cr);
        cairo_rectangle(cr, -7, 2, 14, 9);
        cairo_fill(cr);
        break;
    }
    case 'H':                                /* help: a question mark in a ring */
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
        c.Centred(cx, cy, "?", 15, true);
        return;
    case 'E':                                /* end: door and an arrow leaving it */
        cairo_rectangle(cr, -11.5, -11.5, 13, 23);
        cairo_stroke(cr);
        cairo_move_to(cr, -3, 0);
        cairo_line_to(cr, 10, 0);
        cairo_stroke(cr);
        cairo_move_to(cr, 12, 0);
        cairo_line_to(cr, 6, -5);
        cairo_line_to(cr, 6, 5);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case 'V':                                /* preview: a page under a lens */
        cairo_rectangle(cr, -11.5, -11.5, 15, 20);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -9, -7 + 4 * i);
            cairo_line_to(cr, 0, -7 + 4 * i);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2.2);
        cairo_arc(cr, 4, 3, 5, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_move_to(cr, 7.5, 6.5);
        cairo_line_to(cr, 12, 11);
        cairo_stroke(cr);
        break;
    case 'T':                                /* settings: three sliders */
        for (int i = 0; i < 3; ++i) {
            double y = -8 + 8 * i, k = (i == 1) ? 4 : -5 + 2 * i;
            cairo_move_to(cr, -11, y);
            cairo_line_to(cr, 11, y);
            cairo_stroke(cr);
            cairo_rectangle(cr, k - 2.5, y - 3.5, 5, 7);
            cairo_fill(cr);
        }
        break;
    case 'N':                                /* national annex: a pole and a plain cloth; the
                                                program hangs the flag of the annex in use
                                                over the cloth */
        cairo_move_to(cr, -9, 12);
        cairo_line_to(cr, -9, -12);
        cairo_stroke(cr);
        cairo_rectangle(cr, -7.5, -9, 24, 13);
        cairo_stroke(cr);
        break;
    default:
        break;
    }
    cairo_restore(cr);
}

bool _Toolbar()
{
    /* 344 x 202; buttons 42 x 37 at x 1 print, 87 save, 130 help, 173 end,
       216 preview, 259 settings, 302 annex; rows 51 normal, 89 hover,
       127 inactive, 165 pressed; key colour (192, 192, 192) */
    Canvas c(344, 202, 192, 192, 192);
    struct B {
        int x;
        char picture;
    };
    static const B BUTTONS[] = {{1, 'P'}, {87, 'S'}, {130, 'H'}, {173, 'E'},
                                {216, 'V'}, {259, 'T'}, {302, 'N'}};
    static const int ROWS[] = {51, 89, 127, 165};
    for (int r = 0; r < 4; ++r)
        for (const B& b : BUTTONS) {
            _Button_Face(c, b.x, ROWS[r], 42, 37, "", r);
            if (r == 2)
                c.Colour(150, 150, 150);     /* inactive */
            else
                c.Colour(20, 40, 110);
            int shift = r == 3 ? 1 : 0;      /* pressed: the picture moves with the face */
            _Toolbar_Picture(c, b.x + 21 + shift, ROWS[r] + 18.5 + shift, b.picture);
        }
    c.Colour(20, 40, 110);
    c.Text(4, 30, "KWV", 20, true);
    return c.Save("Buttons.bmp");
}

bool _Active_Mark()
{
    Canvas c(14, 14, 255, 255, 255);
    c.Colour(0, 150, 0);
    cairo_arc(c.cr, 7, 7, 5, 0, 2 * M_PI);
    cairo_fill(c.cr);
    return c.Save("act_but.bmp");
}

/* The page's face at its sizes: the dialog font (8 pt at 96 dpi) and the
   subscript font (6 pt). */
const char* const PAGE_FACE = "Liberation Sans";
const double PAGE_SIZE = 8.0 * 96.0 / 72.0;
const double INDEX_SIZE = 6.0 * 96.0 / 72.0;

double _Advance(cairo_t* cr, const char* text, double size)
{
    cairo_select_font_face(cr, PAGE_FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.x_advance;
}

double _Show(cairo_t* cr, double x, double y, const char* text, double size)
{
    cairo_select_font_face(cr, PAGE_FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
    return x + _Advance(cr, text, size);
}

/* A load table header: over each value field its quantity, symbol with
   subscript and unit ("F" "t,Ed" " [kN]"), centred on the field as the
   page draws it for 0.0 in "%8.1f"; "Bezeichnung" from the name field's
   left edge. The weld's picture keeps its top free for the notes the page
   writes there. */
bool _Load_Header(const LoadTableLayout& l)
{
    const int width = Load_Picture_Width(&l) + 1;
    Canvas c(width, LOAD_PICTURE_HEIGHT, 255, 255, 255);
    if (l.notes) {
        c.Colour(235, 245, 225);
        c.Rect(0, 0, width, 28);
    }
    c.Colour(0, 0, 0);
    const double base = LOAD_HEADING_BASE_LINE;
    const double field = _Advance(c.cr, "     0.0", PAGE_SIZE);
    char unit[16];
    std::snprintf(unit, sizeof unit, " %s", LOAD_HEADING_UNIT);
    for (int k = 0; k < l.values; ++k) {
        const LoadColumnHeading& h = l.heading[k];
        const double w = _Advance(c.cr, h.symbol, PAGE_SIZE) + _Advance(c.cr, h.index, INDEX_SIZE) +
                         _Advance(c.cr, unit, PAGE_SIZE);
        double x = l.value_x[k] - LOAD_PICTURE_X + field / 2 - w / 2;
        x = _Show(c.cr, std::round(x), base, h.symbol, PAGE_SIZE);
        x = _Show(c.cr, x, base + 2, h.index, INDEX_SIZE);
        _Show(c.cr, x, base, unit, PAGE_SIZE);
    }
    _Show(c.cr, l.name_x - LOAD_PICTURE_X, base, LOAD_NAME_HEADING, PAGE_SIZE);
    return c.Save(l.picture);
}

bool _Load_Headers()
{
    bool ok = true;
    for (const LoadTableLayout& l : LOAD_TABLE_LAYOUTS)
        ok = _Load_Header(l) && ok;
    return ok;
}

bool _Profile_Manager()
{
    Canvas c(56, 49, 255, 251, 240);
    c.Colour(60, 60, 60);
    c.Rect(10, 8, 36, 6);
    c.Rect(25, 14, 6, 21);
    c.Rect(10, 35, 36, 6);
    return c.Save("bmp_t/Prof_ManagerS.bmp");
}

bool _Options_Button()
{
    /* four 50 x 24 columns: inactive, normal, hover, pressed */
    Canvas c(200, 24, 255, 255, 255);
    static const int LOOK[4] = {2, 0, 1, 3};
    for (int i = 0; i < 4; ++i)
        _Button_Face(c, 50 * i + 1, 1, 48, 22, "...", LOOK[i]);
    return c.Save("bmp_t/but_options.bmp");
}

bool _Animation()
{
    /* 18 frames of 63 x 63 at x = 63 i: a turning gear */
    Canvas c(1134, 63, 255, 255, 255);
    for (int i = 0; i < 18; ++i) {
        double cx = 63 * i + 31.5, cy = 31.5;
        c.Colour(40, 90, 170);
        for (int k = 0; k < 8; ++k) {
            double a = (k / 8.0 + i / 144.0) * 2 * M_PI;
            cairo_save(c.cr);
            cairo_translate(c.cr, cx, cy);
            cairo_rotate(c.cr, a);
            cairo_rectangle(c.cr, 18, -4, 9, 8);
            cairo_fill(c.cr);
            cairo_restore(c.cr);
        }
        cairo_arc(c.cr, cx, cy, 20, 0, 2 * M_PI);
        cairo_fill(c.cr);
        c.Colour(255, 255, 255);
        cairo_arc(c.cr, cx, cy, 7, 0, 2 * M_PI);
        cairo_fill(c.cr);
    }
    return c.Save("Anima1.bmp");
}

bool _Busy_Animation()
{
    /* the wait box: 12 frames of 84 x 84 at x = 1 + 85 k, y = 1, one pixel
       between them; the key colour (255, 255, 0) is transparent. A ring of
       twelve dots whose bright head moves on by one dot a frame. */
    Canvas c(1 + 85 * 12, 86, 255, 255, 0);
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);   /* no blend into the key colour */
    for (int k = 0; k < 12; ++k) {
        double cx = 1 + 85 * k + 42, cy = 1 + 42;
        for (int d = 0; d < 12; ++d) {
            int age = (k - d + 12) % 12;     /* 0: the head */
            double a = d * M_PI / 6 - M_PI / 2;
            double shade = age * 16.0;
            c.Colour(20 + shade, 70 + shade, 160 + shade / 2);
            cairo_arc(c.cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), age == 0 ? 8 : 6 - age * 0.3,
                      0, 2 * M_PI);
            cairo_fill(c.cr);
        }
    }
    return c.Save("Anima2.bmp");
}

bool _Sand_Clock()
{
    Canvas c(31 * 12, 61, 192, 192, 192);
    for (int i = 0; i < 12; ++i) {
        double x = 31 * i;
        c.Colour(90, 60, 20);
        c.Rect(x + 3, 2, 25, 4);
        c.Rect(x + 3, 55, 25, 4);
        double sand = i / 11.0;
        c.Colour(220, 180, 90);
        c.Rect(x + 8, 8 + 20 * sand, 15, 20 * (1 - sand));
        c.Rect(x + 8, 53 - 20 * sand, 15, 20 * sand);
    }
    return c.Save("animsandclock.bmp");
}

bool _Flags()
{
    /* 26 x 380, cell i at rows 19 i .. 19 i + 18; 19 EU, 18 German; key
       (255, 251, 240) */
    Canvas c(26, 380, 255, 251, 240);
    for (int i = 0; i < 20; ++i) {
        double y = 19 * i + 2;
        if (i == 18) {
            c.Colour(0, 0, 0);
            c.Rect(0, y, 26, 5);
            c.Colour(221, 0, 0);
            c.Rect(0, y + 5, 26, 5);
            c.Colour(255, 206, 0);
            c.Rect(0, y + 10, 26, 5);
        } else if (i == 19) {
            c.Colour(0, 51, 153);
            c.Rect(0, y, 26, 15);
            c.Colour(255, 204, 0);
            for (int k = 0; k < 12; ++k) {
                double a = k * M_PI / 6;
                cairo_arc(c.cr, 13 + 5 * std::cos(a), y + 7.5 + 5 * std::sin(a), 0.9, 0, 2 * M_PI);
                cairo_fill(c.cr);
            }
        } else {
            /* plain tricolours standing for the other annexes */
            double hue = i * 37 % 255;
            c.Colour(hue, 80, 255 - hue);
            c.Rect(0, y, 9, 15);
            c.Colour(255, 255, 255);
            c.Rect(9, y, 8, 15);
            c.Colour(255 - hue, 60, hue);
            c.Rect(17, y, 9, 15);
        }
    }
    return c.Save("NAD/EuroFlags.bmp");
}

bool _Annex_Buttons()
{
    Canvas c(168, 639, 192, 192, 192);
    for (int col = 0; col < 4; ++col) {
        _Button_Face(c, 42 * col, 577, 42, 8, "", col == 0 ? 0 : col == 1 ? 1 : col == 2 ? 2 : 3);
        _Button_Face(c, 9 * col, 587, 9, 7, "", col % 4);
        _Button_Face(c, 40 * col, 598, 40, 41, "NA", col % 4);
    }
    return c.Save("NAD/Buttons.bmp");
}

bool _Comment_Pictures()
{
    /* on the paper colour of the editor (drawn transparent); the note lies
       above the text box, which starts 55 pixels below the picture's top,
       and left of the captions 71 pixels right of its left edge */
    Canvas u(75, 70, 255, 251, 240);
    u.Colour(250, 240, 170);
    u.Rect(10, 4, 46, 48);
    u.Colour(0, 0, 0);
    u.Frame(10, 4, 46, 48);
    for (int k = 0; k < 4; ++k)
        u.Rect(17, 14 + 9 * k, 32 - 8 * (k % 2), 2);
    bool ok = u.Save("UComment.bmp");
    /* rows 0, 36, 72 (cancel, help, confirm) x four columns of 36 (inactive,
       normal, hover, pressed) on the key colour (192, 192, 192) */
    Canvas g(144, 108, 192, 192, 192);
    static const double FACE[4][3] = {{212, 208, 200}, {236, 233, 216}, {255, 244, 200}, {190, 186, 176}};
    static const double INK[3][3] = {{200, 0, 0}, {20, 60, 170}, {0, 140, 0}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 4; ++col) {
            double d = col == 3 ? 1 : 0;     /* pressed: the picture sinks by a pixel */
            double cx = 36 * col + 18 + d, cy = 36 * r + 18 + d;
            cairo_new_path(g.cr);
            g.Colour(FACE[col][0], FACE[col][1], FACE[col][2]);
            cairo_arc(g.cr, cx, cy, 15, 0, 2 * M_PI);
            cairo_fill_preserve(g.cr);
            g.Colour(90, 90, 90);
            cairo_set_line_width(g.cr, 1.5);
            cairo_stroke(g.cr);
            if (col == 0)
                g.Colour(150, 150, 150);
            else
                g.Colour(INK[r][0], INK[r][1], INK[r][2]);
            cairo_set_line_width(g.cr, 3.5);
            cairo_set_line_cap(g.cr, CAIRO_LINE_CAP_ROUND);
            if (r == 0) {                    /* cross */
                cairo_move_to(g.cr, cx - 7, cy - 7);
                cairo_line_to(g.cr, cx + 7, cy + 7);
                cairo_move_to(g.cr, cx - 7, cy + 7);
                cairo_line_to(g.cr, cx + 7, cy - 7);
                cairo_stroke(g.cr);
            } else if (r == 1) {
                g.Centred(cx, cy, "?", 20, true);
            } else {                         /* tick */
                cairo_move_to(g.cr, cx - 8, cy);
                cairo_line_to(g.cr, cx - 2, cy + 7);
                cairo_line_to(g.cr, cx + 8, cy - 7);
                cairo_stroke(g.cr);
            }
        }
    return g.Save("Glory3.bmp") && ok;
}

/* Pictures of the print font folder, 300 dpi PNG ("name.ocm" in the list). */
bool _Print_Pictures()
{
    /* the sign convention of the internal forces (1.5 x 1.0 cm): the member
       axis with N pulling to the right, V_z downwards, M_y turning from the
       axis towards z */
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 177, 118);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    auto arrow = [cr](double x0, double y0, double x1, double y1) {
        double a = std::atan2(y1 - y0, x1 - x0), l = 16, w = 0.4;
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1 - 10 * std::cos(a), y1 - 10 * std::sin(a));
        cairo_stroke(cr);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x1 - l * std::cos(a - w), y1 - l * std::sin(a - w));
        cairo_line_to(cr, x1 - l * std::cos(a + w), y1 - l * std::sin(a + w));
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    auto label = [cr](double x, double y, const char* big, const char* index) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 26);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, big);
        if (index) {
            cairo_set_font_size(cr, 18);
            cairo_rel_move_to(cr, 0, 6);
            cairo_show_text(cr, index);
        }
    };
    arrow(20, 40, 150, 40);                  /* N along the member axis */
    label(150, 30, "N", nullptr);
    arrow(30, 40, 30, 112);                  /* V_z downwards */
    label(40, 108, "V", "z");
    cairo_new_path(cr);                      /* M_y: an arc with its head */
    cairo_set_line_width(cr, 3);
    double mx = 95, my = 62, r = 24, a0 = 0.1 * M_PI, a1 = 0.9 * M_PI;
    cairo_arc(cr, mx, my, r, a0, a1);
    cairo_stroke(cr);
    double ex = mx + r * std::cos(a1), ey = my + r * std::sin(a1);
    double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
    cairo_move_to(cr, ex + 12 * tx, ey + 12 * ty);
    cairo_line_to(cr, ex + 7 * nx, ey + 7 * ny);
    cairo_line_to(cr, ex - 7 * nx, ey - 7 * ny);
    cairo_close_path(cr);
    cairo_fill(cr);
    label(126, 100, "M", "y");
    bool ok = cairo_surface_write_to_png(s, (OUT + "/kos_lasten_0.png").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(s);

    s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 142, 142);
    cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.98, 0.94, 0.67);
    cairo_rectangle(cr, 16, 12, 110, 118);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 16, 12, 110, 118);
    cairo_stroke(cr);
    ok = cairo_surface_write_to_png(s, (OUT + "/UserCommentLogo.png").c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return ok;
}

}

/* Leak checking (sanitizer builds): the font and display libraries keep
   their caches until the process ends. */
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libpixman-1.so\nleak:libfreetype.so\n"
           "leak:libSDL2\nleak:libX11.so\nleak:libdbus-1.so\n";
}

/* The internal forces of the connected plate of a weld connection
   (290 x 150, white is the key colour): plate 2 standing on plate 1 with
   the force directions N, V and M. */
static bool _Weld_Load_Picture()
{
    Canvas c(290, 150, 255, 255, 255);
    c.Colour(196, 196, 255);
    c.Rect(40, 120, 210, 20);
    c.Colour(213, 213, 255);
    c.Rect(135, 30, 20, 90);
    c.Colour(0, 0, 0);
    c.Frame(40, 120, 210, 20);
    c.Frame(135, 30, 20, 90);
    c.Rect(144, 4, 2, 26);
    c.Text(150, 14, "N", 12, true);
    c.Rect(160, 40, 40, 2);
    c.Text(204, 46, "V", 12, true);
    c.Rect(90, 50, 40, 2);
    c.Rect(90, 50, 2, 20);
    c.Text(70, 64, "M", 12, true);
    return c.Save("schweisslast.bmp");
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::printf("usage: %s FOLDER\n", argc > 0 ? argv[0] : "bitmapgen");
        return 2;
    }
    OUT = argv[1];
    _Mkdir(OUT);
    _Mkdir(OUT + "/NAD");
    _Mkdir(OUT + "/bmp_t");
    bool ok = _Toolbar() && _Active_Mark() && _Load_Headers() && _Profile_Manager() &&
              _Options_Button() && _Animation() && _Busy_Animation() && _Sand_Clock() && _Flags() && _Annex_Buttons() &&
              _Comment_Pictures() && _Print_Pictures() && _Weld_Load_Picture();
    if (!ok)
        std::printf("bitmapgen: cannot write into %s\n", OUT.c_str());
    return ok ? 0 : 1;
}

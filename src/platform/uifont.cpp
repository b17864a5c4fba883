/* The screen's text face (see uifont.h). */
#include "platform/uifont.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/cairo_lazy.h"

namespace kwv {

const char* const UI_FACE = "Liberation Sans";
const char* const UI_SYMBOL_FACE = "DejaVu Sans";

}

namespace {

/* One byte of code page 850 in one size: its glyph, the face that has it
   (0 the text face, 1 the symbol face) and its hinted advance. */
struct GlyphInfo {
    unsigned long index = 0;
    int face = 0;
    double advance = 0;
    bool known = false;
};

struct SizeCache {
    double size = 0;
    cairo_scaled_font_t* scaled[2] = {nullptr, nullptr};
    GlyphInfo glyphs[256];
};

std::deque<SizeCache> CACHES;           /* one per size; entries never move */
cairo_font_face_t* FACES[2] = {nullptr, nullptr};
cairo_font_options_t* OPTIONS = nullptr;

cairo_font_options_t* _Options()
{
    if (!OPTIONS) {
        /* grey antialiasing with whole-pixel advances: small texts stay
           crisp, and a measured width is the drawn width */
        OPTIONS = cairo_font_options_create();
        cairo_font_options_set_antialias(OPTIONS, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(OPTIONS, CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(OPTIONS, CAIRO_HINT_METRICS_ON);
    }
    return OPTIONS;
}

cairo_font_face_t* _Face(int k)
{
    if (!FACES[k])
        FACES[k] = cairo_toy_font_face_create(k == 0 ? kwv::UI_FACE : kwv::UI_SYMBOL_FACE,
                                              CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    return FACES[k];
}

SizeCache& _Cache(double size)
{
    for (SizeCache& c : CACHES)
        if (std::fabs(c.size - size) < 1e-6)
            return c;
    CACHES.emplace_back();
    SizeCache* c = &CACHES.back();
    c->size = size;
    cairo_matrix_t font, ctm;
    cairo_matrix_init_scale(&font, size, size);
    cairo_matrix_init_identity(&ctm);
    for (int k = 0; k < 2; ++k)
        c->scaled[k] = cairo_scaled_font_create(_Face(k), &font, &ctm, _Options());
    return *c;
}

/* The glyph of a byte: from the text face when it has one, else from the
   symbol face; control bytes draw nothing. */
const GlyphInfo& _Glyph(SizeCache& c, unsigned char byte)
{
    GlyphInfo& g = c.glyphs[byte];
    if (g.known)
        return g;
    g.known = true;
    if (byte < 0x20 || byte == 0x7F)
        return g;
    std::string u;
    Append_UTF8(u, CP850_To_Unicode(byte));
    for (int k = 0; k < 2; ++k) {
        cairo_glyph_t* glyphs = nullptr;
        int n = 0;
        if (cairo_scaled_font_text_to_glyphs(c.scaled[k], 0, 0, u.c_str(), (int)u.size(), &glyphs, &n,
                                             nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
            n = 0;
        bool found = n == 1 && glyphs[0].index != 0;
        if (found || k == 1) {
            if (n == 1) {
                cairo_text_extents_t e;
                cairo_scaled_font_glyph_extents(c.scaled[found ? k : 0], glyphs, 1, &e);
                g.index = glyphs[0].index;
                g.face = found ? k : 0;
                g.advance = e.x_advance;
            }
            cairo_glyph_free(glyphs);
            break;
        }
        cairo_glyph_free(glyphs);
    }
    return g;
}

/* The advance of a glyph in the font: a bold font's glyphs take one pixel
   more (a control byte, which draws nothing, takes none). */
double _Advance(const kwv::FontMetrics& f, const GlyphInfo& g)
{
    return g.advance + (f.bold && g.advance > 0 ? 1.0 : 0.0);
}

int _Length(const char* text, int n)
{
    if (!text)
        return 0;
    return n < 0 ? (int)std::strlen(text) : (int)strnlen(text, (size_t)n);
}

}

namespace kwv {

int UI_Text_Width(const FontMetrics& f, const char* text, int n)
{
    n = _Length(text, n);
    SizeCache& c = _Cache(f.size);
    double w = 0;
    for (int i = 0; i < n; ++i)
        w += _Advance(f, _Glyph(c, (unsigned char)text[i]));
    return (int)std::lround(w);
}

void UI_Show_Text(cairo_t* cr, const FontMetrics& f, const char* text, int n)
{
    n = _Length(text, n);
    if (!cr || n == 0)
        return;
    SizeCache& c = _Cache(f.size);
    double x = 0, y = 0;
    if (cairo_has_current_point(cr))
        cairo_get_current_point(cr, &x, &y);
    /* runs of one face, each glyph at the advance that measuring gives */
    std::vector<cairo_glyph_t> run;
    int face = -1;
    auto flush = [&]() {
        if (!run.empty()) {
            cairo_set_scaled_font(cr, c.scaled[face]);
            cairo_show_glyphs(cr, run.data(), (int)run.size());
        }
        run.clear();
    };
    for (int i = 0; i < n; ++i) {
        const GlyphInfo& g = _Glyph(c, (unsigned char)text[i]);
        if (g.index != 0 || g.advance > 0) {
            if (g.face != face) {
                flush();
                face = g.face;
            }
            cairo_glyph_t glyph;
            glyph.index = g.index;
            glyph.x = x;
            glyph.y = y;
            run.push_back(glyph);
        }
        x += _Advance(f, g);
    }
    flush();
}

}

/* Print-list viewer: parses the print list (text blocks, tables, graphic
   blocks, layout records), lays it out on A4 pages as display lists and
   writes them as a PDF with cairo. All texts of the list are CP850 and go
   to cairo as UTF-8. */
#include "platform/prlview.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/cp850.h"
#include "platform/hostfs.h"
#include "platform/cairo_lazy.h"

namespace {

const double PT_PER_CM = 72.0 / 2.54;
const double PAGE_W = 21.0;                 /* A4 in cm */
const double PAGE_H = 29.7;
const double AREA_LEFT = 2.5;               /* text area 17 cm from 2.5 cm */
const double AREA_WIDTH = 17.0;
const double HEAD_TOP = 2.0;                /* header line, then the body */
const double BODY_TOP = 2.8;
const double BODY_BOTTOM = PAGE_H - 1.5;
const double TABLE_CELL = 0.177;            /* one character of a table */
const double TABLE_ROW = 0.38;
const unsigned char ESC = 0xCE;

/* Characters per full 17-cm line by paragraph style. */
const int CHARS_PER_LINE[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

double _Style_Font_Size(int style)
{
    int chars = (style >= 0 && style <= 10) ? CHARS_PER_LINE[style] : 96;
    return (AREA_WIDTH / chars) / 0.55;     /* cm */
}

struct RGB {
    double r = 0, g = 0, b = 0;
};

RGB _Colour(int r, int g, int b)
{
    auto c = [](int v) { return (v < 0 ? 0 : (v > 255 ? 255 : v)) / 255.0; };
    RGB x;
    x.r = c(r);
    x.g = c(g);
    x.b = c(b);
    return x;
}

typedef std::function<void(cairo_t*)> DrawOp;

/* Texts are measured and set with the font's own advances, unhinted: the
   PDF keeps them so, and advances rounded at the measuring size would add
   up along a line and set an index into its base letter. */
const cairo_font_options_t* _Unhinted()
{
    static cairo_font_options_t* options = nullptr;
    if (!options) {
        options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    }
    return options;
}

/* What a page holds where, for the check that nothing collides: a text of
   the running text or of a table, a picture's whole extent, or a text inside
   a picture (group: the picture). */
struct LayoutBox {
    enum Kind { TEXT, PICTURE, PICTURE_TEXT } kind;
    int group;
    double x0, y0, x1, y1;                  /* cm */
    std::string text;                       /* UTF-8, for the report */
};

/* The smallest rectangle holding the points added. */
struct Extent {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(double x, double y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

struct Page {
    std::vector<DrawOp> ops;
    double lowest = BODY_TOP;               /* lowest point drawn, cm */
    std::string header;                     /* UTF-8 */
    std::vector<LayoutBox> boxes;
};

struct Bookmark {
    int kind;
    std::string text;                       /* UTF-8, mark-up stripped */
    int page;
    double y;
};

/* ---- Mark-up ---------------------------------------------------------------- */

struct TextStyle {
    bool bold = false, sub = false, sup = false, small = false, underline = false;
    RGB colour;
};

/* One piece of a marked-up line: a run of text in one style, a tab, or a
   rule/area group of a table cell. */
struct Piece {
    enum Kind { TEXT, TAB, RULE, AREA } kind = TEXT;
    std::string utf8;
    int chars = 0;                          /* visible characters */
    TextStyle style;
    double g[5] = {0, 0, 0, 0, 0};          /* group numbers */
};

std::vector<Piece> _Parse_Markup(const std::string& line, TextStyle& st)
{
    std::vector<Piece> out;
    auto text_piece = [&]() -> Piece& {
        if (out.empty() || out.back().kind != Piece::TEXT || out.back().style.bold != st.bold ||
            out.back().style.sub != st.sub || out.back().style.sup != st.sup ||
            out.back().style.small != st.small || out.back().style.underline != st.underline ||
            out.back().style.colour.r != st.colour.r || out.back().style.colour.g != st.colour.g ||
            out.back().style.colour.b != st.colour.b) {
            Piece p;
            p.style = st;
            out.push_back(p);
        }
        return out.back();
    };
    size_t i = 0;
    while (i < line.size()) {
        unsigned char c = (unsigned char)line[i];
        if (c != ESC) {
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            Piece& p = text_piece();
            Append_UTF8(p.utf8, CP850_To_Unicode(c));
            p.chars++;
            ++i;
            continue;
        }
        ++i;
        if (i >= line.size())
            break;
        unsigned char code = (unsigned char)line[i++];
        switch (code) {
        case 'r':
            st.bold = st.sub = st.sup = st.small = st.underline = false;
            break;
        case '\\':
            st.sub = true;
            st.sup = false;
            break;
        case '/':
            st.sup = true;
            st.sub = false;
            break;
        case 'H':
        case 'b':
        case 'B':
            st.bold = true;
            break;
        case 'S':
        case 's':
            st.small = true;
            break;
        case '_':
        case 'u':
            st.underline = true;
            break;
        case 't': {
            Piece p;
            p.kind = Piece::TAB;
            p.style = st;
            out.push_back(p);
            break;
        }
        case '{': {
            size_t end = i;
            while (end < line.size() && line[end] != '}' && line[end] != '\n')
                ++end;
            std::string body = line.substr(i, end - i);
            i = (end < line.size() && line[end] == '}') ? end + 1 : end;
            /* the escape byte may stand inside the body ("╬{╬L ...}") */
            std::string clean;
            for (char ch : body)
                if ((unsigned char)ch != ESC)
                    clean.push_back(ch);
            std::istringstream in(clean);
            in.imbue(std::locale::classic());
            std::string tag;
            in >> tag;
            if (tag == "C") {
                int mode = 0, r = 0, g = 0, b = 0;
                in >> mode;
                if (mode == 768 || !(in >> r >> g >> b))
                    st.colour = RGB();
                else
                    st.colour = _Colour(r, g, b);
            } else if (tag == "L" || tag == "R") {
                Piece p;
                p.kind = tag == "L" ? Piece::RULE : Piece::AREA;
                for (double& v : p.g)
                    if (!(in >> v))
                        v = -1;
                    else
                        v = std::max(-1.0, std::min(v, 1000.0)); /* fractions of a cell */
                out.push_back(p);
            }
            break;
        }
        default:
            break;                           /* "╬@", "╬T" and others draw nothing */
        }
    }
    return out;
}

std::string _Strip_Markup_UTF8(const std::string& cp850)
{
    TextStyle st;
    std::string s;
    for (const Piece& p : _Parse_Markup(cp850, st))
        if (p.kind == Piece::TEXT)
            s += p.utf8;
    return s;
}

/* ---- Layout state ------------------------------------------------------------- */

struct ParaFormat {
    int flags = 0;
    int style = 4;
    double space_before = 0;
    double indent = 0, second_indent = 0;
    double line_factor = 1.0;
    std::vector<double> tabs;               /* cm from the paragraph's left edge */
};

class Layout {
public:
    explicit Layout(cairo_t* measure) : measure_(measure) { New_Page(); }

    std::vector<Page> pages;
    std::vector<Bookmark> bookmarks;
    std::string title;                      /* UTF-8 of the first contents entry */
    std::string header;
    int page = -1;
    double y = BODY_TOP;
    double margin_left = 0, margin_right = 0;
    int layout_flags = 0;
    std::map<int, std::pair<int, double>> slots;

    void New_Page()
    {
        ++page;
        if (page >= (int)pages.size()) {
            pages.emplace_back();
            pages.back().header = header;
        }
        y = BODY_TOP;
    }

    void Need(double h)
    {
        if (y + h > BODY_BOTTOM + 1e-9 && y > BODY_TOP + 1e-9)
            New_Page();
    }

    void Add(DrawOp op) { pages[page].ops.push_back(std::move(op)); }
    void Box(LayoutBox::Kind kind, int group, double x0, double y0, double x1, double y1,
             const std::string& text)
    {
        pages[page].boxes.push_back({kind, group, x0, y0, x1, y1, text});
    }
    int pictures = 0;
    /* the lowest text or picture set on this page between the margins */
    double Ink_Bottom() const
    {
        double bottom = BODY_TOP;
        for (const LayoutBox& b : pages[page].boxes)
            if (b.x1 > Left() && b.x0 < Right())
                bottom = std::max(bottom, b.y1 + 0.02);
        return bottom;
    }
    void Mark(double bottom) { pages[page].lowest = std::max(pages[page].lowest, bottom); }
    double Left() const { return AREA_LEFT + margin_left; }
    double Right() const { return AREA_LEFT + AREA_WIDTH - margin_right; }

    double Text_Width(const std::string& utf8, const char* family, bool bold, double size_cm)
    {
        cairo_set_font_options(measure_, _Unhinted());
        cairo_select_font_face(measure_, family, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        /* measured at 100 times the size: tiny sizes lose precision */
        cairo_set_font_size(measure_, size_cm * 100.0);
        cairo_text_extents_t ext;
        cairo_text_extents(measure_, utf8.c_str(), &ext);
        return ext.x_advance / 100.0;
    }

private:
    cairo_t* measure_;
};

/* Draws one text run; coordinates and size in cm, the op works in cm too
   (the page context is scaled). */
DrawOp _Text_Op(const std::string& utf8, double x, double baseline, double size, bool bold,
                RGB colour, bool underline, double width, const char* family = "DejaVu Sans",
                double angle_deg = 0)
{
    std::string fam = family;
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_set_font_options(cr, _Unhinted());
        cairo_select_font_face(cr, fam.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, baseline);
        if (angle_deg != 0)
            cairo_rotate(cr, -angle_deg * M_PI / 180.0);
        cairo_show_text(cr, utf8.c_str());
        cairo_restore(cr);
        if (underline) {
            cairo_save(cr);
            cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
            cairo_set_line_width(cr, size * 0.06);
            cairo_move_to(cr, x, baseline + size * 0.12);
            cairo_line_to(cr, x + width, baseline + size * 0.12);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    };
}

/* ---- Running text --------------------------------------------------------------- */

bool _Same_Style(const TextStyle& a, const TextStyle& b)
{
    return a.bold == b.bold && a.sub == b.sub && a.sup == b.sup && a.small == b.small &&
           a.underline == b.underline && a.colour.r == b.colour.r && a.colour.g == b.colour.g &&
           a.colour.b == b.colour.b;
}

struct Word {
    bool tab = false, blank = false;
    std::string utf8;
    TextStyle style;
    double width = 0;
};

bool _Ends_With_Digit(const std::string& w) { return !w.empty() && w.back() >= '0' && w.back() <= '9'; }

/* A unit after a number: a short word that starts with a letter, "%", "°"
   or "µ" ("kN", "mm", "N/mm²", "kNm"). */
bool _Is_Unit(const std::string& w)
{
    if (w.empty() || w.size() > 8)
        return false;
    unsigned char c = (unsigned char)w[0];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || c == 0xC2 || c == 0xCE;
}

/* The relation signs of a formula, UTF-8: "=", "<", ">", "≤", "≥", "≈",
   "⇒" and "→". */
bool _Is_Relation_At(const std::string& w, size_t at)
{
    static const char* const SIGNS[] = {"=", "<", ">", "\xE2\x89\xA4", "\xE2\x89\xA5", "\xE2\x89\x88",
                                        "\xE2\x87\x92", "\xE2\x86\x92"};
    for (const char* sign : SIGNS)
        if (w.compare(at, std::strlen(sign), sign) == 0 && at + std::strlen(sign) <= w.size())
            return true;
    return false;
}

bool _Starts_With_Relation(const std::string& w) { return !w.empty() && _Is_Relation_At(w, 0); }

bool _Ends_With_Relation(const std::string& w)
{
    if (w.empty())
        return false;
    if (w.back() == '=' || w.back() == '<' || w.back() == '>')
        return true;
    return w.size() >= 3 && _Is_Relation_At(w, w.size() - 3);
}

/* A blank that must not break the line: between a number and its unit,
   after a relation sign (the value stays with its sign) and beside a "/"
   of a formula. */
bool _Glued(const std::string& before, const std::string& after)
{
    if (_Ends_With_Digit(before) && _Is_Unit(after))
        return true;
    if (_Ends_With_Relation(before))
        return true;
    return (!before.empty() && before.back() == '/') || (!after.empty() && after[0] == '/');
}

/* The text of a chunk of words. */
std::string _Chunk_Text(const std::vector<Word>& chunk)
{
    std::string s;
    for (const Word& w : chunk)
        s += w.utf8;
    return s;
}

/* Whether a chunk before a relation sign is the tail of the term that the
   chunk before it began, not a left side of its own: it follows an
   operator or an open bracket ("... + 2·(M+N)] = 16.67"), or closes a
   bracket that it did not open. */
bool _Continues_Term(const std::vector<Word>& previous, const std::vector<Word>& chunk)
{
    std::string p = _Chunk_Text(previous), c = _Chunk_Text(chunk);
    size_t end = p.find_last_not_of(' ');
    if (end != std::string::npos) {
        char last = p[end];
        if (std::strchr("+-*/([{", last))
            return true;
        if (end >= 1 && p.compare(end - 1, 2, "\xC2\xB7") == 0)  /* "·" */
            return true;
    }
    int depth = 0;
    for (char ch : c) {
        if (ch == '(' || ch == '[' || ch == '{')
            ++depth;
        else if ((ch == ')' || ch == ']' || ch == '}') && --depth < 0)
            return true;
    }
    return false;
}

/* One run of a line in one style. */
struct Placed {
    Word w;
    double x;
};

/* Lays one text line out; keep_lines > 1 keeps that many lines of the same
   size together on one page (the end of a paragraph, a short paragraph). */
void _Layout_Text_Line(Layout& L, const ParaFormat& f, const std::string& line, TextStyle& st, int keep_lines)
{
    double size = _Style_Font_Size(f.style);
    double line_h = 1.2 * size * (f.line_factor > 0 ? f.line_factor : 1.0);
    double left = L.Left() + f.indent;
    double right = L.Right();
    /* a picture set beside the text (by its own margins, the text's position
       restored) narrows the lines that pass it */
    for (const LayoutBox& b : L.pages[L.page].boxes)
        if (b.kind == LayoutBox::PICTURE && b.x0 > left + 2.0 && b.x0 < right && b.y1 > L.y &&
            b.y0 < L.y + 2 * line_h)
            right = std::min(right, b.x0 - 0.2);
    /* bold, underline, small text and indices end with their line (the
       writer closes them with "╬r" or at the line's end); a colour runs on
       until it is switched off */
    st.bold = st.sub = st.sup = st.small = st.underline = false;

    /* words and blanks in their styles */
    std::vector<Word> words;
    for (const Piece& p : _Parse_Markup(line, st)) {
        if (p.kind == Piece::TAB) {
            Word w;
            w.tab = true;
            w.style = p.style;
            words.push_back(w);
            continue;
        }
        if (p.kind != Piece::TEXT)
            continue;
        double fs = size * ((p.style.sub || p.style.sup) ? 0.7 : (p.style.small ? 0.85 : 1.0));
        size_t i = 0;
        while (i < p.utf8.size()) {
            Word w;
            w.style = p.style;
            if (p.utf8[i] == ' ') {
                w.blank = true;
                while (i < p.utf8.size() && p.utf8[i] == ' ')
                    w.utf8.push_back(p.utf8[i++]);
            } else {
                while (i < p.utf8.size() && p.utf8[i] != ' ')
                    w.utf8.push_back(p.utf8[i++]);
            }
            w.width = L.Text_Width(w.utf8, "DejaVu Sans", p.style.bold, fs);
            words.push_back(w);
        }
    }

    /* unbreakable chunks: a word with its index and unit, glued blanks */
    std::vector<std::vector<Word>> chunks;
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        bool join = false;
        if (!chunks.empty() && !w.tab && !chunks.back().back().tab) {
            const Word& prev = chunks.back().back();
            if (!w.blank && !prev.blank)
                join = true;                 /* a style change inside a word */
            else if (w.blank && !prev.blank && i + 1 < words.size() && !words[i + 1].blank &&
                     !words[i + 1].tab && _Glued(prev.utf8, words[i + 1].utf8))
                join = true;
            else if (!w.blank && prev.blank && chunks.back().size() > 1)
                join = true;                 /* the word after a glued blank */
        }
        if (join)
            chunks.back().push_back(w);
        else
            chunks.push_back({w});
    }

    /* The chunks of each line, greedily: a chunk that does not fit starts
       the next line. A break before a relation sign takes the sign's left
       side along ("M" of "kN,  M = -30.00 kNm"), unless that side is itself
       the value of an earlier sign: a chain a = b = c breaks before its
       last sign that fits. */
    std::vector<std::vector<size_t>> rows(1);
    auto is_blank = [&](size_t k) { return chunks[k].size() == 1 && chunks[k][0].blank; };
    double x = left;
    /* the next tab stop right of x, or one blank further without one */
    auto next_tab = [&](double from) {
        for (double t : f.tabs)
            if (L.Left() + t > from + 1e-6)
                return L.Left() + t;
        return from + L.Text_Width(" ", "DejaVu Sans", false, size);
    };
    auto place = [&](size_t k) {
        const std::vector<Word>& chunk = chunks[k];
        if (chunk.front().tab) {
            x = next_tab(x);
        } else {
            for (const Word& w : chunk)
                x += w.width;
        }
        rows.back().push_back(k);
    };
    for (size_t k = 0; k < chunks.size(); ++k) {
        const std::vector<Word>& chunk = chunks[k];
        if (chunk.front().tab) {
            place(k);
            continue;
        }
        double width = 0;
        for (const Word& w : chunk)
            width += w.width;
        bool blank = is_blank(k);
        std::vector<size_t>& row = rows.back();
        bool has_text = false;
        for (size_t c : row)
            if (!is_blank(c) && !chunks[c].front().tab)
                has_text = true;
        if (!blank && x + width > right + 1e-6 && has_text) {
            /* where the new line starts: this chunk, or the left side of
               its relation sign */
            size_t cut = row.size();
            if (_Starts_With_Relation(chunk.front().utf8)) {
                size_t j = row.size();
                while (j > 0 && is_blank(row[j - 1]))
                    --j;
                if (j > 0 && !chunks[row[j - 1]].front().tab &&
                    !_Starts_With_Relation(chunks[row[j - 1]].front().utf8)) {
                    size_t before = j - 1;
                    size_t p = before;       /* the chunk before the left side */
                    while (p > 0 && is_blank(row[p - 1]))
                        --p;
                    bool text_before = p > 0 && !chunks[row[p - 1]].front().tab;
                    if (text_before && p < before && !_Continues_Term(chunks[row[p - 1]], chunks[row[before]]))
                        cut = before;
                }
            }
            std::vector<size_t> carried(row.begin() + cut, row.end());
            row.resize(cut);
            while (!row.empty() && is_blank(row.back()))
                row.pop_back();              /* no blanks at the end of a line */
            rows.emplace_back();
            x = left + f.second_indent;
            for (size_t c : carried)
                if (!(rows.back().empty() && is_blank(c)))
                    place(c);
        }
        if (blank && rows.back().empty() && rows.size() > 1)
            continue;                        /* no blanks at the start of a wrapped line */
        place(k);
    }

    /* the words of each line at their places */
    std::vector<std::vector<Placed>> lines;
    for (const std::vector<size_t>& row : rows) {
        lines.emplace_back();
        x = lines.size() == 1 ? left : left + f.second_indent;
        for (size_t k : row) {
            const std::vector<Word>& chunk = chunks[k];
            if (chunk.front().tab) {
                x = next_tab(x);
                continue;
            }
            for (const Word& w : chunk) {
                lines.back().push_back({w, x});
                x += w.width;
            }
        }
    }

    if (keep_lines > 1 && keep_lines * line_h <= BODY_BOTTOM - BODY_TOP)
        L.Need(keep_lines * line_h);
    /* the lines of one wrapped record stay on one page */
    double record_h = lines.size() * line_h + 0.2 * size;
    if (lines.size() > 1 && record_h <= BODY_BOTTOM - BODY_TOP)
        L.Need(record_h);
    for (auto& ln : lines) {
        double used = ln.empty() ? 0 : ln.back().x + ln.back().w.width - left;
        double shift = 0;
        if (f.flags & 0x8)
            shift = (right - left - used) / 2;
        else if (f.flags & 0x80)
            shift = right - left - used;
        if (shift < 0)
            shift = 0;
        L.Need(line_h + 0.2 * size);         /* room for an index below the last line */
        double baseline = L.y + size * 0.95;
        /* consecutive words of one style go out as one run */
        size_t k = 0;
        while (k < ln.size()) {
            const Word& w0 = ln[k].w;
            std::string run = w0.utf8;
            double x0 = ln[k].x, width = w0.width;
            size_t j = k + 1;
            while (j < ln.size() && _Same_Style(ln[j].w.style, w0.style) &&
                   std::fabs(ln[j].x - (x0 + width)) < 1e-6) {
                run += ln[j].w.utf8;
                width += ln[j].w.width;
                ++j;
            }
            k = j;
            if (run.find_first_not_of(' ') == std::string::npos && !w0.style.underline)
                continue;
            double fs = size * ((w0.style.sub || w0.style.sup) ? 0.7 : (w0.style.small ? 0.85 : 1.0));
            double dy = w0.style.sub ? 0.2 * size : (w0.style.sup ? -0.3 * size : 0);
            double rx = x0 + shift;
            DrawOp op = _Text_Op(run, rx, baseline + dy, fs, w0.style.bold, w0.style.colour,
                                 w0.style.underline, width);
            if (rx + width > right + 1e-6) {
                /* a word longer than the line (a very long number) is cut at
                   the right margin */
                double clip_x = right, top = L.y;
                op = [=](cairo_t* cr) {
                    cairo_save(cr);
                    cairo_rectangle(cr, 0, top - 1.0, clip_x, line_h + 2.0);
                    cairo_clip(cr);
                    op(cr);
                    cairo_restore(cr);
                };
                width = std::max(0.0, right - rx);
            }
            L.Add(op);
            size_t lead = run.find_first_not_of(' ');
            double ink0 = rx + (lead ? L.Text_Width(run.substr(0, lead), "DejaVu Sans", w0.style.bold, fs) : 0);
            L.Box(LayoutBox::TEXT, 0, ink0, baseline + dy - 0.76 * fs, rx + width, baseline + dy + 0.22 * fs, run);
        }
        L.y += line_h;
        L.Mark(L.y);
    }
}

/* ---- Reading helpers ------------------------------------------------------------- */

/* A damaged or foreign list must not hurt the viewer: every number is read
   finite, every count is bounded by what its record holds, and a record that
   cannot be read is skipped and counted (the first one's line is kept for
   the message). */
class Lines {
public:
    explicit Lines(std::vector<std::string> v) : lines_(std::move(v)) {}
    bool End() const { return pos_ >= lines_.size(); }
    const std::string& Peek() const { return End() ? empty_ : lines_[pos_]; }
    std::string Next() { return End() ? std::string() : lines_[pos_++]; }
    void Back()
    {
        if (pos_ > 0)
            --pos_;
    }
    /* number (from 1) of the line Next() gave last */
    size_t Line() const { return pos_; }
    /* the text lines from here up to the next record */
    size_t Text_Lines_Ahead() const
    {
        size_t n = 0;
        for (size_t p = pos_; p < lines_.size() && !(!lines_[p].empty() && lines_[p][0] == '#'); ++p)
            ++n;
        return n;
    }

    void Damaged(size_t line)
    {
        if (skipped++ == 0)
            first_skipped = line;
    }
    int skipped = 0;
    size_t first_skipped = 0;

private:
    std::vector<std::string> lines_;
    size_t pos_ = 0;
    std::string empty_;
};

std::string _Trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return std::string();
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool _Is_Block_Start(const std::string& s) { return !s.empty() && s[0] == '#'; }

/* No number the program writes comes near the int range: counts, codes and
   flags are ints, lengths are mm or cm. */
const double NUMBER_LIMIT = 2147483647.0;

bool _Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/* The blank-separated tokens of a record line. */
size_t _Token_Count(const std::string& s)
{
    size_t count = 0;
    bool in_token = false;
    for (char c : s) {
        bool blank = _Is_Blank(c);
        if (!blank && !in_token)
            ++count;
        in_token = !blank;
    }
    return count;
}

/* The numbers at the start of a record, up to the first token that is not
   one. A value that is not finite (nan, inf, out of the double range) or
   beyond NUMBER_LIMIT damages the record: it is counted at the list's line
   and nothing is returned, so the caller skips the record as it skips one
   too short. */
std::vector<double> _Scan_Numbers(const std::string& s, bool* damaged)
{
    *damaged = false;
    std::vector<double> v;
    const char* p = s.c_str();
    const char* stop = p + s.size();
    while (p < stop) {
        /* the numbers are read where they stand: a polygon of many corners
           is one long line */
        while (p < stop && _Is_Blank(*p))
            ++p;
        if (p >= stop)
            break;
        const char* tok = p;
        while (p < stop && !_Is_Blank(*p))
            ++p;
        char* end = nullptr;
        double d = (p - tok > 2 && tok[0] == '0' && (tok[1] == 'x' || tok[1] == 'X'))
                       ? (double)std::strtol(tok, &end, 16)
                       : std::strtod(tok, &end);
        if (end == tok)
            break;
        if (!std::isfinite(d) || std::fabs(d) > NUMBER_LIMIT) {
            *damaged = true;
            return std::vector<double>();
        }
        v.push_back(d);
    }
    return v;
}

std::vector<double> _Numbers(Lines& in, const std::string& s, size_t line)
{
    bool damaged = false;
    std::vector<double> v = _Scan_Numbers(s, &damaged);
    if (damaged)
        in.Damaged(line);
    return v;
}

/* The numbers of the next line of the list. */
std::vector<double> _Next_Numbers(Lines& in)
{
    std::string s = in.Next();
    return _Numbers(in, s, in.Line());
}

/* A number of the list as an int, clamped to [lo, hi] (the bare cast is
   undefined beyond the int range). */
int _Clamp_Int(double v, int lo, int hi)
{
    if (!(v >= lo))
        return lo;
    if (v > hi)
        return hi;
    return (int)v;
}

double _Clamp(double v, double lo, double hi)
{
    if (!(v >= lo))
        return lo;
    return v > hi ? hi : v;
}

/* The first number of a record as an int; 0 when there is none. */
int _First_Int(const std::vector<double>& v)
{
    return v.empty() ? 0 : _Clamp_Int(v[0], INT_MIN, INT_MAX);
}

int _Next_Int(Lines& in) { return _First_Int(_Next_Numbers(in)); }

/* Lengths on the page, cm: far beyond any page, still far inside cairo's
   fixed-point range. */
const double PAGE_LIMIT = 1e4;

/* The corners of one polygon record: the program's pictures write at most
   66 (a ring), a hand-made outline may have a few hundred. A record with
   more is damaged; this keeps the time of one record small whatever the
   outline looks like. */
const size_t MAX_POLYGON_POINTS = 4096;

/* A paragraph record up to its "-1"; the first line is the flags word. */
void _Read_Paragraph_Record(Lines& in, ParaFormat& f)
{
    std::vector<std::pair<std::string, size_t>> rec;
    bool closed = false;
    while (!in.End()) {
        std::string t = _Trim(in.Peek());
        if (_Is_Block_Start(in.Peek()))
            break;
        in.Next();
        if (t == "-1") {
            closed = true;
            break;
        }
        rec.push_back({t, in.Line()});
    }
    if (!closed)
        in.Damaged(in.Line());               /* cut off before its "-1" */
    auto numbers = [&](size_t k) { return _Numbers(in, rec[k].first, rec[k].second); };
    f = ParaFormat();
    size_t i = 0;
    if (i < rec.size())
        f.flags = _First_Int(numbers(i++));
    if (i < rec.size())
        f.style = _First_Int(numbers(i++));
    if ((f.flags & 0x10) && i < rec.size()) {
        std::vector<double> v = numbers(i++);
        if (v.size() >= 2)
            f.space_before = _Clamp(v[1], -PAGE_H, PAGE_H);
    }
    if ((f.flags & 0x20) && i < rec.size()) {
        std::vector<double> v = numbers(i++);
        if (v.size() >= 2)
            f.indent = _Clamp(v[1], -AREA_WIDTH, AREA_WIDTH);
        if (v.size() >= 4)
            f.second_indent = _Clamp(v[3], -AREA_WIDTH, AREA_WIDTH);
    }
    if ((f.flags & 0x40) && i < rec.size()) {
        std::vector<double> head = numbers(i++);
        int kind = _First_Int(head);
        int count = (kind == 2) ? 1 : (head.size() >= 2 ? _Clamp_Int(head[1], 0, 100) : 0);
        for (int k = 0; k < count && i < rec.size(); ++k) {
            std::vector<double> v = numbers(i++);
            if (v.size() >= 2)
                f.tabs.push_back(_Clamp(v[1], -PAGE_LIMIT, PAGE_LIMIT));
        }
        std::sort(f.tabs.begin(), f.tabs.end());
    }
    if ((f.flags & 0x400) && i < rec.size()) {
        std::vector<double> v = numbers(i++);
        if (!v.empty())
            f.line_factor = _Clamp(v[0], 0, 100);
    }
}

bool _Layout_Record(Layout& L, Lines& in, const std::string& t);

/* How many lines the next text line keeps together with those after it:
   a paragraph of up to five lines stays whole, and the last three lines of
   a longer one go to a page together, so that no page starts with the last
   one or two lines of a paragraph. */
int _Keep_Lines(size_t ahead, size_t total)
{
    if (total <= 5)
        return ahead == total ? (int)total : 0;
    return ahead == 3 ? 3 : 0;
}

void _Text_Block(Layout& L, Lines& in)
{
    ParaFormat f;
    _Read_Paragraph_Record(in, f);
    TextStyle st;
    L.y += f.space_before;
    size_t total = in.Text_Lines_Ahead();
    for (;;) {
        if (in.End()) {
            in.Damaged(in.Line());           /* a cut-off block ends here */
            return;
        }
        std::string line = in.Next();
        if (line.compare(0, 12, "#END_OF_TEXT") == 0) {
            /* break record: flags, the space line with 0x1000, then either a
               paragraph record (continuation, 0x4) or "-1" */
            int bflags = _Next_Int(in);
            if (bflags & 0x1000) {
                std::vector<double> v = _Next_Numbers(in);
                if (v.size() >= 2)
                    L.y += _Clamp(v[1], -PAGE_H, PAGE_H);
            }
            if (bflags & 0x4) {
                _Read_Paragraph_Record(in, f);
                st = TextStyle();
                L.y += f.space_before;
                total = in.Text_Lines_Ahead();
                continue;
            }
            if (!in.End() && _Trim(in.Peek()) == "-1")
                in.Next();
            return;
        }
        if (_Is_Block_Start(line)) {
            /* a layout record inside the block applies where it stands */
            if (_Layout_Record(L, in, _Trim(line)))
                continue;
            in.Back();                       /* any other record: the block was cut off */
            in.Damaged(in.Line() + 1);
            return;
        }
        std::string text = line;
        if (!text.empty() && text[0] == ' ')
            text.erase(0, 1);                /* every text line is led by one blank */
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        _Layout_Text_Line(L, f, text, st, _Keep_Lines(in.Text_Lines_Ahead() + 1, total));
    }
}

/* ---- Tables ---------------------------------------------------------------------- */

void _Table_Block(Layout& L, Lines& in)
{
    /* title counts, read token by token (with or without a leading blank) */
    std::vector<double> counts = _Next_Numbers(in);
    int ct[3] = {0, 0, 0};
    for (size_t k = 0; k < 3 && k < counts.size(); ++k)
        ct[k] = _Clamp_Int(counts[k], 0, 50);
    std::vector<std::pair<int, std::string>> titles;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < ct[k] && !in.End(); ++j) {
            std::string t = in.Next();
            if (!t.empty() && t[0] == ' ')
                t.erase(0, 1);
            titles.push_back({k, t});
        }
    std::vector<double> head = _Next_Numbers(in);
    size_t head_line = in.Line();
    size_t header_rows = 0;
    int tab_count = 0;
    if (head.size() == 5) {
        header_rows = (size_t)_Clamp_Int(head[0], 0, INT_MAX) + (size_t)_Clamp_Int(head[1], 0, INT_MAX);
        tab_count = _Clamp_Int(head[4], INT_MIN, INT_MAX);
    } else if (head.size() >= 8) {
        header_rows = 1;
        tab_count = _Clamp_Int(head[7], INT_MIN, INT_MAX);
    }
    std::vector<double> tabs;
    if (tab_count > 0 && !in.End())
        tabs = _Next_Numbers(in);
    for (double& t : tabs)
        t = _Clamp(t, -PAGE_LIMIT, PAGE_LIMIT);   /* character positions */
    std::vector<std::string> rows;
    bool closed = false;
    while (!in.End()) {
        std::string line = in.Next();
        if (line.compare(0, 12, "#END_OF_TEXT") == 0) {
            closed = true;
            break;
        }
        if (_Is_Block_Start(line)) {
            in.Back();                       /* the table was cut off */
            break;
        }
        if (!line.empty() && line[0] == ' ')
            line.erase(0, 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        rows.push_back(line);
    }
    if (!closed)
        in.Damaged(in.Line() + 1);
    if (header_rows > rows.size()) {
        in.Damaged(head_line);               /* more header rows than the table has */
        header_rows = 0;
    }

    const double left = L.Left();
    const double font = TABLE_CELL / 0.602;  /* DejaVu Sans Mono advance 0.602 em */
    double title_h = 0;
    for (auto& t : titles)
        title_h += (t.first == 0 ? 10 : t.first == 1 ? 9 : 7.5) / PT_PER_CM * 1.25;
    double est = title_h + rows.size() * TABLE_ROW;
    if ((L.layout_flags & 0x100) && est <= BODY_BOTTOM - BODY_TOP)
        L.Need(est);

    for (auto& t : titles) {
        double size = (t.first == 0 ? 10 : t.first == 1 ? 9 : 7.5) / PT_PER_CM;
        double h = size * 1.25;
        L.Need(h);
        TextStyle st;
        st.bold = t.first < 2;
        double x = left;
        for (const Piece& p : _Parse_Markup(t.second, st)) {
            if (p.kind != Piece::TEXT)
                continue;
            double w = L.Text_Width(p.utf8, "DejaVu Sans", p.style.bold || t.first < 2, size);
            L.Add(_Text_Op(p.utf8, x, L.y + size, size, p.style.bold || t.first < 2, p.style.colour,
                           p.style.underline, w));
            x += w;
        }
        if (x > left)
            L.Box(LayoutBox::TEXT, 0, left, L.y + 0.24 * size, x, L.y + 1.22 * size, _Strip_Markup_UTF8(t.second));
        L.y += h;
        L.Mark(L.y);
    }

    int max_chars = 0;
    std::vector<std::vector<Piece>> parsed;
    TextStyle st;
    for (const std::string& r : rows) {
        TextStyle row_style;
        parsed.push_back(_Parse_Markup(r, row_style));
        int n = 0;
        for (const Piece& p : parsed.back())
            n += p.chars;
        max_chars = std::max(max_chars, n);
    }
    double table_w = std::max(1, max_chars) * TABLE_CELL;
    auto cell_bounds = [&](int char_pos, double& x0, double& x1) {
        double a = 0, b = max_chars;
        for (double t : tabs) {
            if (t <= char_pos)
                a = t;
            else {
                b = t;
                break;
            }
        }
        x0 = left + a * TABLE_CELL;
        x1 = left + b * TABLE_CELL;
    };

    for (size_t r = 0; r < parsed.size(); ++r) {
        const std::vector<Piece>& pieces = parsed[r];
        bool visible = false;
        for (const Piece& p : pieces)
            if (p.kind == Piece::TEXT && p.utf8.find_first_not_of(' ') != std::string::npos)
                visible = true;
        bool header = r < header_rows;
        double row_h = visible ? TABLE_ROW : 0;
        L.Need(std::max(row_h, 0.01));
        double top = L.y;
        int pos = 0;
        int first = -1, last = -1;           /* cells with ink, for the row's box */
        double packed = -1;                  /* where the next index character goes */
        for (const Piece& p : pieces) {
            if (p.kind == Piece::TEXT) {
                /* one cell per visible character keeps the columns aligned;
                   indices follow their base letter closely and the cells
                   they leave stay empty ("γ╬\M0" reads γ with M0 below) */
                size_t i = 0;
                while (i < p.utf8.size()) {
                    size_t len = 1;
                    unsigned char c = (unsigned char)p.utf8[i];
                    if (c >= 0xF0)
                        len = 4;
                    else if (c >= 0xE0)
                        len = 3;
                    else if (c >= 0xC0)
                        len = 2;
                    std::string ch = p.utf8.substr(i, len);
                    i += len;
                    bool index = p.style.sub || p.style.sup;
                    double cx = left + pos * TABLE_CELL;
                    if (index) {
                        if (packed < 0)
                            packed = cx;
                        cx = packed;
                        packed += TABLE_CELL * 0.7;
                    } else {
                        packed = -1;
                    }
                    if (ch != " ") {
                        double fs = font * (index ? 0.7 : 1.0);
                        double dy = p.style.sub ? 0.2 * font : (p.style.sup ? -0.3 * font : 0);
                        L.Add(_Text_Op(ch, cx, top + TABLE_ROW * 0.75 + dy, fs,
                                       p.style.bold || header, p.style.colour, p.style.underline,
                                       TABLE_CELL, "DejaVu Sans Mono"));
                        if (first < 0)
                            first = pos;
                        last = pos;
                    }
                    ++pos;
                }
            } else if (p.kind == Piece::RULE || p.kind == Piece::AREA) {
                double x0, x1;
                cell_bounds(pos, x0, x1);
                const double* g = p.g;
                int o = 1;                   /* numbers after the line mode or pattern */
                double xa = g[o] < 0 ? left : x0 + g[o] * (x1 - x0);
                double xb = g[o + 1] < 0 ? left + table_w : x0 + g[o + 1] * (x1 - x0);
                double h = row_h;            /* a row of rules alone takes no height */
                double ya = top + (g[o + 2] < 0 ? 0 : g[o + 2] * h);
                double yb = top + (g[o + 3] < 0 ? h : g[o + 3] * h);
                if (p.kind == Piece::RULE) {
                    L.Add([=](cairo_t* cr) {
                        cairo_set_source_rgb(cr, 0, 0, 0);
                        cairo_set_line_width(cr, 0.02);
                        cairo_move_to(cr, xa, ya);
                        cairo_line_to(cr, xb, yb);
                        cairo_stroke(cr);
                    });
                } else {
                    L.Add([=](cairo_t* cr) {
                        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
                        cairo_rectangle(cr, xa, ya, xb - xa, yb - ya);
                        cairo_fill(cr);
                    });
                }
            }
        }
        if (first >= 0 && row_h > 0)
            L.Box(LayoutBox::TEXT, 0, left + first * TABLE_CELL, top + 0.04, left + (last + 1) * TABLE_CELL,
                  top + row_h - 0.02, _Strip_Markup_UTF8(rows[r]));
        L.y += row_h;
        if (header && r + 1 == header_rows) {
            double yy = L.y + 0.03;
            L.Add([=](cairo_t* cr) {
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_set_line_width(cr, 0.02);
                cairo_move_to(cr, left, yy);
                cairo_line_to(cr, left + table_w, yy);
                cairo_stroke(cr);
            });
            L.y += 0.06;
        }
        L.Mark(L.y);
    }
}

/* ---- Graphics -------------------------------------------------------------------- */

struct GState {
    RGB colour;
    double width = 0.02;                    /* cm */
    std::vector<double> dashes;
    int pattern = 0;
    double text_h = 0.3;                    /* cap height, cm */
    double angle = 0;                       /* degrees */
};

std::string _Guillemet_Text(const std::string& line)
{
    size_t a = line.find('\xAE');
    if (a == std::string::npos)
        return std::string();
    size_t b = line.find('\xAF', a + 1);
    return line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

void _Apply_Line(cairo_t* cr, const GState& g)
{
    cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
    cairo_set_line_width(cr, g.width);
    if (g.dashes.empty())
        cairo_set_dash(cr, nullptr, 0, 0);
    else
        cairo_set_dash(cr, g.dashes.data(), (int)g.dashes.size(), 0);
}

/* Fills the current path with the pattern of g; box holds the path's
   points. The hatch spans the box: it is taken from the points, as measuring
   the filled path costs time that grows with the square of its crossings. */
void _Fill_Pattern(cairo_t* cr, const GState& g, const Extent& box)
{
    if (g.pattern == 0) {
        cairo_set_source_rgb(cr, 1, 1, 1);   /* paper white blanks label boxes and holes */
        cairo_fill(cr);
        return;
    }
    if (g.pattern == 55 || g.pattern == 59 || g.pattern == 64) {
        cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
        cairo_fill(cr);
        return;
    }
    if (g.pattern % 2 == 0) {               /* tint */
        double t = 0.25 + 0.5 * ((g.pattern % 8) / 8.0);
        cairo_set_source_rgb(cr, 1 - (1 - g.colour.r) * t, 1 - (1 - g.colour.g) * t,
                             1 - (1 - g.colour.b) * t);
        cairo_fill(cr);
        return;
    }
    /* hatch: parallel lines clipped to the shape */
    double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
    cairo_set_line_width(cr, 0.01);
    double step = 0.1 + 0.05 * ((g.pattern / 2) % 3);
    double span = (x1 - x0) + (y1 - y0);
    bool rising = (g.pattern / 2) % 2 == 0;
    /* only the lines that cross the clip (the shape inside the picture's
       box) are drawn: a shape far larger than its window costs no more than
       one that fits */
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    double lo = rising ? cx0 + cy0 - x0 - y1 : cx0 - cy1 - x0 + y0;
    double hi = rising ? cx1 + cy1 - x0 - y1 : cx1 - cy0 - x0 + y0;
    double last = std::floor(2 * span / step);
    double k0 = std::max(0.0, std::ceil((lo - step + span) / step));
    double k1 = std::min(last, std::floor((hi + step + span) / step));
    for (double k = k0; k <= k1; k += 1) {
        double d = -span + k * step;
        if (rising) {
            cairo_move_to(cr, x0 + d, y1);
            cairo_line_to(cr, x0 + d + (y1 - y0), y0);
        } else {
            cairo_move_to(cr, x0 + d, y0);
            cairo_line_to(cr, x0 + d + (y1 - y0), y1);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

/* The picture folder: KWV_FONTS, else the pictures drawn at build time. */
std::string _Picture_Folder()
{
    const char* fonts = std::getenv("KWV_FONTS");
#ifdef KWV_BUILD_BITMAPS
    return (fonts && *fonts) ? fonts : KWV_BUILD_BITMAPS;
#else
    return (fonts && *fonts) ? fonts : ".";
#endif
}

/* The file of a picture record ("%FONT%\NAME", or a NAME taken in the same
   folder); the extension becomes ".png". A list may show only pictures of
   the picture folder: an absolute path, a drive, a ".." or a link that leads
   out of the folder gives false (the record is damaged). A picture that is
   not there gives true with its path; the viewer then draws its frame. */
bool _Picture_File(const std::string& raw, std::string& file)
{
    std::string rel = raw;
    bool in_folder = rel.compare(0, 6, "%FONT%") == 0;
    if (in_folder)
        rel.erase(0, 6);
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    if (in_folder)
        while (!rel.empty() && rel[0] == '/')
            rel.erase(0, 1);
    if (rel.empty() || rel[0] == '/' || rel.find(':') != std::string::npos ||
        rel.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (rel.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    size_t dot = rel.find_last_of('.');
    if (dot != std::string::npos && rel.find('/', dot) == std::string::npos)
        rel = rel.substr(0, dot) + ".png";
    std::string folder = _Picture_Folder();
    char mapped[4096];
    if (Host_Path((folder + "/" + rel).c_str(), mapped, sizeof mapped, 0) != 0)
        return false;
    file = mapped;
    /* the file as it is reached (through links) must lie in the folder */
    char real_file[PATH_MAX], real_folder[PATH_MAX];
    if (!realpath(mapped, real_file))
        return true;                         /* not there */
    if (!realpath(folder.c_str(), real_folder))
        return false;
    size_t n = std::strlen(real_folder);
    if (std::strncmp(real_file, real_folder, n) != 0 || (real_file[n] != '/' && n > 1))
        return false;
    struct stat st;
    if (::stat(real_file, &st) != 0 || !S_ISREG(st.st_mode))
        file.clear();                        /* a folder or a pipe is no picture */
    return true;
}

void _Graphic_Block(Layout& L, Lines& in)
{
    /* title flags and lines, token by token */
    std::vector<std::string> titles;
    for (int part = 0; part < 2 && !in.End(); ++part) {
        std::vector<double> flags = _Next_Numbers(in);
        for (size_t k = 0; k < flags.size() && k < 3; ++k)
            if (_Clamp_Int(flags[k], INT_MIN, INT_MAX) != 0 && !in.End()) {
                std::string t = in.Next();
                if (!t.empty() && t[0] == ' ')
                    t.erase(0, 1);
                titles.push_back(t);
            }
    }
    /* one number before the window: "-1", or the size of the picture */
    bool damaged = false;                    /* counted where the line is read */
    if (!in.End() && _Scan_Numbers(in.Peek(), &damaged).size() == 1)
        in.Next();
    std::vector<double> win = _Next_Numbers(in);
    size_t win_line = in.Line();
    bool window_ok = win.size() >= 4;
    while (win.size() < 4)
        win.push_back(0);
    double X1 = win[0], X2 = win[1], Y1 = win[2], Y2 = win[3];
    double W = std::fabs(X2 - X1), H = std::fabs(Y1 - Y2);
    if (W < 1e-6)
        W = 1e-6;
    if (H < 1e-6)
        H = 1e-6;

    std::vector<std::pair<std::string, size_t>> recs;
    bool closed = false;
    while (!in.End()) {
        std::string t = _Trim(in.Peek());
        if (_Is_Block_Start(in.Peek()))
            break;                           /* a cut-off block ends here */
        in.Next();
        if (t == "-1") {
            closed = true;
            break;
        }
        recs.push_back({t, in.Line()});
    }
    if (!closed)
        in.Damaged(in.Line() + 1);
    /* a block whose window cannot be read (or spans beyond the double range)
       has no scale for its records: it is skipped whole */
    if (!window_ok || !std::isfinite(W) || !std::isfinite(H)) {
        in.Damaged(win_line);
        return;
    }
    /* a polygon record may carry its corners on the lines that follow; each
       line is scanned once, so that a long outline costs its length */
    std::vector<std::pair<std::string, size_t>> joined;
    joined.reserve(recs.size());
    for (size_t i = 0; i < recs.size(); ++i) {
        joined.push_back(std::move(recs[i]));
        std::string& r = joined.back().first;
        bool damaged = false;                /* counted when the record is drawn */
        std::vector<double> v = _Scan_Numbers(r, &damaged);
        if (damaged || v.size() < 2 || _Clamp_Int(v[0], INT_MIN, INT_MAX) != 18 || v[1] < 0)
            continue;
        const size_t need = 2 + 2 * (size_t)_Clamp_Int(v[1], 0, INT_MAX);
        size_t have = v.size();
        /* a token that is not a number ends the corners: no line after it
           can complete them */
        bool open = have == _Token_Count(r);
        /* the lines of a record with too many corners are taken with it
           and dropped: it is damaged whatever they hold */
        const bool keep = need <= 2 + 2 * MAX_POLYGON_POINTS;
        while (open && have < need && i + 1 < recs.size()) {
            const std::string& next = recs[++i].first;
            if (keep) {
                r += " ";
                r += next;
            }
            size_t more = _Scan_Numbers(next, &damaged).size();
            if (damaged)
                break;
            have += more;
            open = more == _Token_Count(next);
        }
    }
    recs.swap(joined);

    double avail_w = L.Right() - L.Left();
    double avail_h = BODY_BOTTOM - BODY_TOP;
    double scale = 1.0;
    if (H > avail_h)
        scale = avail_h / H;                 /* one page, scaled down when taller */
    if (W * scale > avail_w)
        scale = std::min(scale, avail_w / W);
    double title_h = titles.size() * 0.45;
    double left = L.Left();
    /* the records are laid out below y 0 first; once the extent of all they
       draw (dimension chains and captions beyond the window included) is
       known, the picture is fitted between the margins and placed */
    double top = 0;
    Extent ext;
    std::vector<LayoutBox> texts;
    /* page position of a point of the window; one far off the page (beyond
       PAGE_LIMIT) cannot be drawn faithfully and damages its record */
    bool far = false;
    auto on_page = [&far](double c) {
        if (!(std::fabs(c) <= PAGE_LIMIT)) {
            far = true;
            return 0.0;
        }
        return c;
    };
    auto mx = [=, &on_page](double x) {
        return on_page(left + (X2 != X1 ? (x - X1) / (X2 - X1) : 0) * W * scale);
    };
    auto my = [=, &on_page](double y) {
        return on_page(top + (Y2 != Y1 ? (y - Y1) / (Y2 - Y1) : 0) * H * scale);
    };

    GState g;
    std::vector<GState> stack;
    std::vector<DrawOp> ops;
    for (const auto& rec : recs) {
        const std::string& r = rec.first;
        std::vector<double> v = _Numbers(in, r, rec.second);
        if (v.empty())
            continue;
        int code = _Clamp_Int(v[0], INT_MIN, INT_MAX);
        /* the numbers each drawing record needs; a shorter one is damaged */
        size_t need = 0;
        switch (code) {
        case 1:
        case 24:
            need = 5;
            break;
        case 2:
        case 3:
        case 9:
        case 10:
        case 27:
            need = 3;
            break;
        case 50:
            need = 4;
            break;
        case 4:
        case 6:
        case 13:
        case 14:
        case 18:
        case 20:
            need = 2;
            break;
        default:
            break;
        }
        if (v.size() < need) {
            in.Damaged(rec.second);
            continue;
        }
        size_t drawn = ops.size();
        Extent ext_before = ext;
        size_t texts_before = texts.size();
        far = false;
        switch (code) {
        case 1:
            if (v.size() >= 5) {
                double a = mx(v[1]), b = my(v[2]), c = mx(v[3]), d = my(v[4]);
                ext.Add(a, b);
                ext.Add(c, d);
                GState s = g;
                ops.push_back([=](cairo_t* cr) {
                    _Apply_Line(cr, s);
                    cairo_move_to(cr, a, b);
                    cairo_line_to(cr, c, d);
                    cairo_stroke(cr);
                });
            }
            break;
        case 2:
        case 3:
        case 9:
        case 10: {
            if (v.size() < 3)
                break;
            int align = 0xC0 + 8 + 1;        /* plain texts: left end of the base line */
            if ((code == 9 || code == 10) && v.size() >= 6)
                align = _Clamp_Int(v[5], INT_MIN, INT_MAX);
            std::string u = _Strip_Markup_UTF8(_Guillemet_Text(r));
            double size = g.text_h * scale / 0.73; /* cap height of DejaVu Sans */
            if (size < 1e-3)
                break;                       /* too small to see; cairo refuses such a font */
            double angle = (code == 3 || code == 10) ? g.angle : 0;
            if (align & 256)
                angle += 90;
            if (align & 512)
                angle += 180;
            if (align & 1024)
                angle += 270;
            angle = std::fmod(angle, 360.0);
            while (angle > 90)
                angle -= 180;                /* no text stands upside down */
            while (angle <= -90)
                angle += 180;
            int vpart = align & 0x38, hpart = align & 0x7;
            double ax = mx(v[1]), ay = my(v[2]);
            RGB colour = g.colour;
            {
                /* the text's box, turned with it */
                double w = L.Text_Width(u, "DejaVu Sans", false, size);
                double bx = hpart == 4 ? -w : (hpart != 1 ? -w / 2 : 0);
                double cap = size * 0.73;
                double by = vpart == 32 ? cap : (vpart != 8 ? cap / 2 : 0);
                double t = -angle * M_PI / 180.0, c = std::cos(t), sn = std::sin(t);
                Extent e;
                const double corner_x[2] = {bx, bx + w}, corner_y[2] = {by - 0.76 * size, by + 0.24 * size};
                for (double px : corner_x)
                    for (double py : corner_y)
                        e.Add(ax + px * c - py * sn, ay + px * sn + py * c);
                ext.Add(e.x0, e.y0);
                ext.Add(e.x1, e.y1);
                if (u.find_first_not_of(' ') != std::string::npos)
                    texts.push_back({LayoutBox::PICTURE_TEXT, 0, e.x0, e.y0, e.x1, e.y1, u});
            }
            ops.push_back([=](cairo_t* cr) {
                cairo_save(cr);
                cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, size);
                cairo_text_extents_t e;
                cairo_text_extents(cr, u.c_str(), &e);
                double dx = 0, dy = 0;
                if (hpart == 4)
                    dx = -e.x_advance;
                else if (hpart != 1)
                    dx = -e.x_advance / 2;   /* centre, also when the part is missing */
                double cap = size * 0.73;
                if (vpart == 32)
                    dy = cap;
                else if (vpart != 8)
                    dy = cap / 2;
                cairo_translate(cr, ax, ay);
                cairo_rotate(cr, -angle * M_PI / 180.0);
                cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
                cairo_move_to(cr, dx, dy);
                cairo_show_text(cr, u.c_str());
                cairo_restore(cr);
            });
            break;
        }
        case 4:
            if (v.size() >= 2) {
                int pen = _Clamp_Int(v[1], INT_MIN, INT_MAX);
                g.width = pen <= 1 ? 0.015 : (pen == 2 ? 0.025 : (pen == 3 ? 0.035 : 0.05));
            }
            break;
        case 6:
            if (v.size() >= 2)
                g.width = _Clamp(v[1] * scale, 0.005, PAGE_LIMIT);
            break;
        case 13:
            if (v.size() >= 2 && v[1] > 0)
                g.text_h = std::min(v[1], PAGE_LIMIT);
            break;
        case 14:
            if (v.size() >= 2)
                g.angle = v[1];
            break;
        case 18: {
            /* the point count is bounded by the points the record holds and
               by MAX_POLYGON_POINTS */
            size_t n = (size_t)_Clamp_Int(v[1], 0, INT_MAX);
            if (n < 2 || n > MAX_POLYGON_POINTS || n > (v.size() - 2) / 2) {
                in.Damaged(rec.second);
                break;
            }
            std::vector<double> pts;
            pts.reserve(2 * n);
            Extent box;
            for (size_t k = 0; k < n; ++k) {
                pts.push_back(mx(v[2 + 2 * k]));
                pts.push_back(my(v[3 + 2 * k]));
                box.Add(pts[pts.size() - 2], pts.back());
            }
            ext.Add(box.x0, box.y0);
            ext.Add(box.x1, box.y1);
            GState s = g;
            ops.push_back([=](cairo_t* cr) {
                cairo_save(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_move_to(cr, pts[0], pts[1]);
                for (size_t k = 2; k + 1 < pts.size(); k += 2)
                    cairo_line_to(cr, pts[k], pts[k + 1]);
                cairo_close_path(cr);
                _Fill_Pattern(cr, s, box);
                cairo_restore(cr);
            });
            break;
        }
        case 20:
            if (v.size() >= 2)
                g.pattern = _Clamp_Int(v[1], 0, INT_MAX);
            break;
        case 24:
            if (v.size() >= 5) {
                double a = mx(v[1]), b = my(v[2]), c = mx(v[3]), d = my(v[4]);
                ext.Add(a, b);
                ext.Add(c, d);
                GState s = g;
                Extent box;
                box.Add(a, b);
                box.Add(c, d);
                ops.push_back([=](cairo_t* cr) {
                    cairo_save(cr);
                    cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
                    _Fill_Pattern(cr, s, box);
                    cairo_restore(cr);
                });
            }
            break;
        case 27: {
            /* "27 x y path": a picture of the font folder, bottom-left at (x, y) */
            size_t at = 0;
            for (int k = 0; k < 3; ++k) {
                at = r.find_first_not_of(" \t", at);
                at = at == std::string::npos ? r.size() : r.find_first_of(" \t", at);
                if (at == std::string::npos)
                    at = r.size();
            }
            std::string path = _Trim(r.substr(at));
            std::string file;
            if (!_Picture_File(path, file)) {
                in.Damaged(rec.second);
                break;
            }
            double bx = mx(v[1]), by = my(v[2]);
            std::string name = CP850_To_UTF8(path.c_str());
            {
                cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
                double w = 1.5, h = 1.0;     /* the frame drawn for a missing picture */
                if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                    w = cairo_image_surface_get_width(img) * 2.54 / 300.0;
                    h = cairo_image_surface_get_height(img) * 2.54 / 300.0;
                }
                cairo_surface_destroy(img);
                ext.Add(bx, by - h);
                ext.Add(bx + w, by);
            }
            ops.push_back([=](cairo_t* cr) {
                cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
                if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                    double w = cairo_image_surface_get_width(img) * 2.54 / 300.0;
                    double h = cairo_image_surface_get_height(img) * 2.54 / 300.0;
                    cairo_save(cr);
                    cairo_translate(cr, bx, by - h);
                    cairo_scale(cr, w / cairo_image_surface_get_width(img),
                                h / cairo_image_surface_get_height(img));
                    cairo_set_source_surface(cr, img, 0, 0);
                    cairo_paint(cr);
                    cairo_restore(cr);
                } else {
                    cairo_save(cr);
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    cairo_set_line_width(cr, 0.01);
                    cairo_rectangle(cr, bx, by - 1.0, 1.5, 1.0);
                    cairo_stroke(cr);
                    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
                    cairo_set_font_size(cr, 0.15);
                    cairo_move_to(cr, bx + 0.05, by - 0.5);
                    cairo_show_text(cr, name.c_str());
                    cairo_restore(cr);
                }
                cairo_surface_destroy(img);
            });
            break;
        }
        case 30:
        case 52:
            stack.push_back(g);
            break;
        case 31:
        case 53:
            if (!stack.empty()) {
                GState keep = g;
                g = stack.back();
                stack.pop_back();
                if (code == 53) {            /* colour only */
                    RGB c = g.colour;
                    g = keep;
                    g.colour = c;
                }
            }
            break;
        case 38: {
            g.dashes.clear();
            size_t n = v.size() >= 2 ? (size_t)_Clamp_Int(v[1], 0, INT_MAX) : 0;
            for (size_t k = 0; k < n && 2 + k < v.size(); ++k)
                g.dashes.push_back(_Clamp(v[2 + k] * scale, 0.005, PAGE_LIMIT));
            break;
        }
        case 50:
            if (v.size() >= 4)
                g.colour = _Colour(_Clamp_Int(v[1], 0, 255), _Clamp_Int(v[2], 0, 255), _Clamp_Int(v[3], 0, 255));
            break;
        default:
            break;                           /* 7, 8, 16, 23, 51, 59-62, 75: viewer values */
        }
        if (far) {
            ops.resize(drawn);
            ext = ext_before;
            texts.resize(texts_before);
            in.Damaged(rec.second);
        }
    }
    /* the window itself, then the whole extent fitted between the margins
       and below the titles; line widths shrink with a shrunk picture */
    ext.Add(left, top);
    ext.Add(left + W * scale, top + H * scale);
    double ew = ext.x1 - ext.x0, eh = ext.y1 - ext.y0;
    double fit = 1.0;
    if (ew > avail_w)
        fit = avail_w / ew;
    if (eh * fit + title_h > avail_h)
        fit = std::min(fit, (avail_h - title_h) / eh);
    L.Need(eh * fit + title_h);
    for (const std::string& t : titles) {
        std::string u = _Strip_Markup_UTF8(t);
        double size = 0.3;
        L.Add(_Text_Op(u, left, L.y + 0.35, size, false, RGB(), false, 0));
        L.Box(LayoutBox::TEXT, 0, left, L.y + 0.12, left + L.Text_Width(u, "DejaVu Sans", false, size),
              L.y + 0.42, u);
        L.y += 0.45;
    }
    double dx = 0;
    double px0 = left + fit * (ext.x0 - left), px1 = left + fit * (ext.x1 - left);
    if (px0 < L.Left())
        dx = L.Left() - px0;
    else if (px1 > L.Right())
        dx = L.Right() - px1;
    double oy = L.y - fit * ext.y0;          /* page y of local y 0 */
    auto to_page_x = [=](double x) { return left + dx + fit * (x - left); };
    auto to_page_y = [=](double y) { return oy + fit * y; };
    double cx0 = ext.x0 - 0.05, cy0 = ext.y0 - 0.05, cw = ew + 0.1, ch = eh + 0.1;
    L.Add([=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, left + dx, oy);
        cairo_scale(cr, fit, fit);
        cairo_translate(cr, -left, 0);
        cairo_rectangle(cr, cx0, cy0, cw, ch);
        cairo_clip(cr);
        for (const DrawOp& op : ops)
            op(cr);
        cairo_restore(cr);
    });
    int group = ++L.pictures;
    L.Box(LayoutBox::PICTURE, group, to_page_x(ext.x0), to_page_y(ext.y0), to_page_x(ext.x1), to_page_y(ext.y1),
          "(Bild)");
    for (const LayoutBox& b : texts)
        L.Box(LayoutBox::PICTURE_TEXT, group, to_page_x(b.x0), to_page_y(b.y0), to_page_x(b.x1), to_page_y(b.y1),
              b.text);
    L.y = to_page_y(ext.y1) + 0.1;
    L.Mark(L.y);
}

/* ---- The list ----------------------------------------------------------------------- */

bool _Read_Lines(const char* path, std::vector<std::string>& lines)
{
    FILE* f = Host_Fopen(path, "rb");
    if (!f)
        return false;
    std::string cur;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r')
                cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur.push_back((char)c);
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    std::fclose(f);
    return true;
}

/* The layout records; true when the line was one of them. */
bool _Layout_Record(Layout& L, Lines& in, const std::string& t)
{
    if (t == "#NEWPAGE") {
        L.New_Page();
    } else if (t == "#SETFLAGS") {
        L.layout_flags = _Next_Int(in);
    } else if (t == "#RESERVE") {
        std::vector<double> v = _Next_Numbers(in);
        if (!v.empty())
            L.Need(v[0]);
    } else if (t == "#SETYPOS") {
        std::vector<double> v = _Next_Numbers(in);
        if (v.size() >= 2) {
            int mode = _Clamp_Int(v[0], INT_MIN, INT_MAX);
            double dy = _Clamp(v[1], -PAGE_LIMIT, PAGE_LIMIT);
            /* a move up never reaches into what is already set between
               the margins: the writer's moves are meant for the host's line
               and table spacing, which is not this viewer's */
            double floor = dy < 0 ? L.Ink_Bottom() : BODY_TOP;
            if (mode & 4)
                L.y = std::max(floor, L.pages[L.page].lowest + dy);
            else if (mode & 0x101)
                L.y = std::max(floor, std::max(BODY_TOP, L.y + dy));
        }
    } else if (t == "#SETMARGINS") {
        std::vector<double> v = _Next_Numbers(in);
        if (v.size() >= 3) {
            L.margin_left = std::max(0.0, std::min(AREA_WIDTH - 1, v[1]));
            L.margin_right = std::max(0.0, std::min(AREA_WIDTH - 1 - L.margin_left, v[2]));
        }
    } else if (t == "#STOREYPOS") {
        L.slots[_Next_Int(in)] = {L.page, L.y};
    } else if (t == "#RESTOREYPOS") {
        auto it = L.slots.find(_Next_Int(in));
        if (it != L.slots.end()) {
            L.page = it->second.first;
            L.y = it->second.second;
        }
    } else if (t == "#BOOKMARK") {
        std::string rec = in.Next();
        Bookmark b;
        b.kind = _First_Int(_Numbers(in, rec, in.Line()));
        b.text = _Trim(_Strip_Markup_UTF8(_Guillemet_Text(rec)));
        b.page = L.page;
        b.y = L.y;
        L.bookmarks.push_back(b);
    } else if (t == "#POPMARGINS" || t == "#CONVFLAGS" || t == "#SETLAYOUT" || t == "#SETMARGINSCHAR") {
        in.Next();                           /* carried records with one value line */
    } else if (t == "#PUSHMARGINS" || t == "#RESETMAXMARGIN") {
        /* carried records without values */
    } else {
        return false;
    }
    return true;
}

void _Run(Layout& L, Lines& in)
{
    while (!in.End()) {
        std::string line = in.Next();
        std::string t = _Trim(line);
        if (t.empty())
            continue;
        if (t == "#CONTENTS") {
            std::string entry = in.Next();
            std::string u = _Trim(_Strip_Markup_UTF8(entry));
            if (L.title.empty())
                L.title = u;
            L.header = u;
            if (L.pages[L.page].ops.empty())
                L.pages[L.page].header = u;
        } else if (t == "#SHOWPARA") {
            _Text_Block(L, in);
        } else if (t == "#SHOWTABLE") {
            _Table_Block(L, in);
        } else if (t == "#SHOWGRAFIC") {
            _Graphic_Block(L, in);
        } else {
            _Layout_Record(L, in, t);        /* anything else is skipped */
        }
    }
}

std::string _Creation_Date()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch)
        return std::string();
    time_t t = (time_t)std::strtoll(epoch, nullptr, 10);
    struct tm tmv;
    if (!gmtime_r(&t, &tmv))
        return std::string();
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tmv);
    return buf;
}

}

namespace {

/* A scratch surface to measure texts on while a list is laid out. */
struct Measuring {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* cr = cairo_create(surface);
    ~Measuring()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

/* The PDF on its way into its temporary file. The drawing library does not
   report a write its own file writer could not finish (a full disk, a
   file-size limit), so the PDF is handed over through this stream and every
   write is checked; the first failure's errno is kept and refuses what
   follows. */
struct PdfSink {
    FILE* file = nullptr;
    int error = 0;
};

cairo_status_t _Write_PDF(void* closure, const unsigned char* data, unsigned int length)
{
    PdfSink* sink = static_cast<PdfSink*>(closure);
    if (sink->error != 0)
        return CAIRO_STATUS_WRITE_ERROR;
    errno = 0;
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->error = errno != 0 ? errno : EIO;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

bool _Overlap(const LayoutBox& a, const LayoutBox& b)
{
    const double e = 0.01;                  /* touching is not colliding */
    return a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}

std::string _Describe(int page, const LayoutBox& b)
{
    char where[96];
    std::snprintf(where, sizeof where, "Seite %d (%.2f..%.2f, %.2f..%.2f cm) ", page + 1, b.x0, b.x1, b.y0, b.y1);
    return where + ("\"" + b.text + "\"");
}

}

int Check_Print_List_Layout(const char* prl_path, std::vector<std::string>* problems)
{
    std::vector<std::string> lines;
    if (!prl_path || !_Read_Lines(prl_path, lines))
        return -1;
    Measuring measure;
    Layout L(measure.cr);
    Lines in(std::move(lines));
    _Run(L, in);
    int found = 0;
    auto report = [&](const std::string& what) {
        ++found;
        if (problems)
            problems->push_back(what);
    };
    const double e = 0.01;
    for (size_t p = 0; p < L.pages.size(); ++p) {
        const std::vector<LayoutBox>& b = L.pages[p].boxes;
        for (size_t i = 0; i < b.size(); ++i) {
            if (b[i].x0 < AREA_LEFT - e || b[i].x1 > AREA_LEFT + AREA_WIDTH + e || b[i].y0 < BODY_TOP - e ||
                b[i].y1 > BODY_BOTTOM + e)
                report(_Describe((int)p, b[i]) + " liegt nicht im Satzspiegel");
            for (size_t j = i + 1; j < b.size(); ++j) {
                bool check;
                if (b[i].kind == LayoutBox::PICTURE_TEXT || b[j].kind == LayoutBox::PICTURE_TEXT)
                    check = b[i].kind == b[j].kind && b[i].group == b[j].group;   /* texts of one picture */
                else
                    check = b[i].kind == LayoutBox::TEXT || b[j].kind == LayoutBox::TEXT;
                if (check && _Overlap(b[i], b[j]))
                    report(std::string(b[i].kind == LayoutBox::PICTURE_TEXT ? "im Bild: " : "") +
                           _Describe((int)p, b[i]) + " \xC3\xBC" "berdeckt " + _Describe((int)p, b[j]));
            }
        }
    }
    return found;
}

int Render_Print_List_PDF(const char* prl_path, const char* pdf_path, PrintListDamage* damage)
{
    if (damage) {
        damage->skipped = 0;
        damage->first_line = 0;
        damage->pdf_error = 0;
    }
    std::vector<std::string> lines;
    if (!prl_path || !_Read_Lines(prl_path, lines))
        return 1;
    if (!pdf_path)
        return 2;

    Measuring measure;
    Layout L(measure.cr);
    Lines in(std::move(lines));
    _Run(L, in);

    /* the PDF goes into a temporary file beside it and replaces an old one
       only when every byte of it was written */
    char target[4096], temp[4096];
    errno = 0;
    if (Host_Begin_Replace(pdf_path, target, sizeof target, temp, sizeof temp) != 0) {
        if (damage)
            damage->pdf_error = errno != 0 ? errno : EACCES;
        return 2;
    }
    PdfSink sink;
    sink.file = Host_Fopen(temp, "wb");
    if (!sink.file) {
        if (damage)
            damage->pdf_error = errno != 0 ? errno : EIO;
        Host_Remove(temp);
        return 2;
    }
    cairo_surface_t* pdf =
        cairo_pdf_surface_create_for_stream(_Write_PDF, &sink, PAGE_W * PT_PER_CM, PAGE_H * PT_PER_CM);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        std::fclose(sink.file);
        if (damage)
            damage->pdf_error = ENOMEM;
        Host_Remove(temp);
        return 2;
    }
    if (!L.title.empty())
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, L.title.c_str());
    std::string date = _Creation_Date();
    if (!date.empty()) {
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    }
    cairo_t* cr = cairo_create(pdf);

    /* Outline: the contents entry is the root; kind 0 a child at the current
       level, 16 a child that becomes the parent, 17 closes a level. */
    int root = CAIRO_PDF_OUTLINE_ROOT;
    if (!L.title.empty())
        root = cairo_pdf_surface_add_outline(pdf, CAIRO_PDF_OUTLINE_ROOT, L.title.c_str(), "page=1",
                                             CAIRO_PDF_OUTLINE_FLAG_OPEN);
    std::vector<int> parents{root};
    for (const Bookmark& b : L.bookmarks) {
        if (b.kind == 17) {
            if (parents.size() > 1)
                parents.pop_back();
            continue;
        }
        if (b.kind != 0 && b.kind != 16)
            continue;
        char dest[128];
        std::snprintf(dest, sizeof dest, "page=%d pos=[%.2f %.2f]", b.page + 1, 0.0, b.y * PT_PER_CM);
        int id = cairo_pdf_surface_add_outline(pdf, parents.back(), b.text.c_str(), dest,
                                               CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (b.kind == 16)
            parents.push_back(id);
    }

    int count = (int)L.pages.size();
    for (int p = 0; p < count && sink.error == 0; ++p) {
        cairo_save(cr);
        cairo_scale(cr, PT_PER_CM, PT_PER_CM);
        /* header: contents entry, page number, rule */
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 0.3);
        cairo_move_to(cr, AREA_LEFT, HEAD_TOP + 0.45);
        cairo_show_text(cr, L.pages[p].header.c_str());
        char page_text[32];
        std::snprintf(page_text, sizeof page_text, "Seite %d", p + 1);
        cairo_text_extents_t e;
        cairo_text_extents(cr, page_text, &e);
        cairo_move_to(cr, AREA_LEFT + AREA_WIDTH - e.x_advance, HEAD_TOP + 0.45);
        cairo_show_text(cr, page_text);
        cairo_set_line_width(cr, 0.02);
        cairo_move_to(cr, AREA_LEFT, HEAD_TOP + 0.65);
        cairo_line_to(cr, AREA_LEFT + AREA_WIDTH, HEAD_TOP + 0.65);
        cairo_stroke(cr);
        for (const DrawOp& op : L.pages[p].ops) {
            cairo_save(cr);
            op(cr);
            cairo_restore(cr);
            if (sink.error != 0)
                break;                       /* the file, not the record, failed */
            if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
                /* cairo refused what a record asked for, and a context in
                   error draws nothing more: the rest of the page goes on in
                   a new one */
                in.Damaged(0);
                cairo_destroy(cr);
                cr = cairo_create(pdf);
                cairo_save(cr);
                cairo_scale(cr, PT_PER_CM, PT_PER_CM);
            }
        }
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    cairo_status_t status = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    /* what the library still holds in the stream's buffer is written by the
       flush and the close; either may be the first to fail */
    if (sink.error == 0 && std::fflush(sink.file) != 0)
        sink.error = errno != 0 ? errno : EIO;
    if (std::fclose(sink.file) != 0 && sink.error == 0)
        sink.error = errno != 0 ? errno : EIO;
    if (sink.error == 0 && status != CAIRO_STATUS_SUCCESS)
        sink.error = status == CAIRO_STATUS_NO_MEMORY ? ENOMEM : EIO;
    errno = 0;
    if (sink.error == 0 && Host_End_Replace(temp, target) != 0)
        sink.error = errno != 0 ? errno : EIO;
    if (sink.error != 0) {
        Host_Remove(temp);
        if (damage)
            damage->pdf_error = sink.error;
        return 2;
    }
    if (damage) {
        damage->skipped = in.skipped;
        damage->first_line = in.first_skipped;
    }
    return in.skipped > 0 ? 3 : 0;
}

void Report_PDF_Not_Written(FILE* to, const char* pdf_path, int error)
{
    const char* why;
    switch (error) {
    case EFBIG:
        why = "Datei zu groß";
        break;
    case ENOSPC:
    case EDQUOT:
        why = "kein Platz auf dem Datenträger";
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        why = "schreibgeschützt";
        break;
    case 0:
        why = "Schreibfehler";
        break;
    default:
        why = std::strerror(error);
        break;
    }
    char text[512];
    std::snprintf(text, sizeof text, "PDF nicht geschrieben: %s: %s, die alte Datei bleibt\n",
                  pdf_path ? pdf_path : "", why);
    std::fputs(CP850_To_UTF8(text).c_str(), to);
    std::fflush(to);
}

void Report_Print_List_Damage(FILE* to, const char* prl_path, const PrintListDamage& damage)
{
    char text[512];
    if (damage.first_line > 0)
        std::snprintf(text, sizeof text, "Druckliste beschädigt: %s: %d Einträge übersprungen, der erste in Zeile %zu\n",
                      prl_path ? prl_path : "", damage.skipped, damage.first_line);
    else
        std::snprintf(text, sizeof text, "Druckliste beschädigt: %s: %d Einträge übersprungen\n",
                      prl_path ? prl_path : "", damage.skipped);
    std::fputs(CP850_To_UTF8(text).c_str(), to);
    std::fflush(to);
}

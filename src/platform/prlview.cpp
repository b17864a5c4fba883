/* Print-list viewer: parses the print list (text blocks, tables, graphic
   blocks, layout records), lays it out on A4 pages as display lists and
   writes them as a PDF with cairo. All texts of the list are CP850 and go
   to cairo as UTF-8. */
#include "platform/prlview.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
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

#include "platform/cp850.h"
#include "platform/hostfs.h"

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

struct Page {
    std::vector<DrawOp> ops;
    double lowest = BODY_TOP;               /* lowest point drawn, cm */
    std::string header;                     /* UTF-8 */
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
    void Mark(double bottom) { pages[page].lowest = std::max(pages[page].lowest, bottom); }
    double Left() const { return AREA_LEFT + margin_left; }
    double Right() const { return AREA_LEFT + AREA_WIDTH - margin_right; }

    double Text_Width(const std::string& utf8, const char* family, bool bold, double size_cm)
    {
        cairo_select_font_face(measure_, family, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        /* measured at 100 times the size: hinted metrics of tiny sizes are
           rounded to whole units */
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

void _Layout_Text_Line(Layout& L, const ParaFormat& f, const std::string& line, TextStyle& st)
{
    double size = _Style_Font_Size(f.style);
    double line_h = 1.2 * size * (f.line_factor > 0 ? f.line_factor : 1.0);
    double left = L.Left() + f.indent;
    double right = L.Right();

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

    struct Placed {
        Word w;
        double x;
    };
    std::vector<std::vector<Placed>> lines(1);
    double x = left;
    for (const Word& w : words) {
        if (w.tab) {
            double next = -1;
            for (double t : f.tabs)
                if (L.Left() + t > x + 1e-6) {
                    next = L.Left() + t;
                    break;
                }
            x = next > 0 ? next : x + L.Text_Width(" ", "DejaVu Sans", false, size);
            continue;
        }
        if (!w.blank && x + w.width > right + 1e-6 && !lines.back().empty()) {
            lines.emplace_back();
            x = left + f.second_indent;
        }
        if (w.blank && lines.back().empty() && lines.size() > 1)
            continue;                        /* no blanks at the start of a wrapped line */
        lines.back().push_back({w, x});
        x += w.width;
    }

    for (auto& ln : lines) {
        double used = ln.empty() ? 0 : ln.back().x + ln.back().w.width - left;
        double shift = 0;
        if (f.flags & 0x8)
            shift = (right - left - used) / 2;
        else if (f.flags & 0x80)
            shift = right - left - used;
        if (shift < 0)
            shift = 0;
        L.Need(line_h);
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
            double dy = w0.style.sub ? 0.25 * size : (w0.style.sup ? -0.35 * size : 0);
            L.Add(_Text_Op(run, x0 + shift, baseline + dy, fs, w0.style.bold, w0.style.colour,
                           w0.style.underline, width));
        }
        L.y += line_h;
        L.Mark(L.y);
    }
}

/* ---- Reading helpers ------------------------------------------------------------- */

class Lines {
public:
    explicit Lines(std::vector<std::string> v) : lines_(std::move(v)) {}
    bool End() const { return pos_ >= lines_.size(); }
    const std::string& Peek() const { return lines_[pos_]; }
    std::string Next() { return End() ? std::string() : lines_[pos_++]; }
    void Back()
    {
        if (pos_ > 0)
            --pos_;
    }

private:
    std::vector<std::string> lines_;
    size_t pos_ = 0;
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

std::vector<double> _Numbers(const std::string& s)
{
    std::vector<double> v;
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    std::string tok;
    while (in >> tok) {
        char* end = nullptr;
        double d = (tok.size() > 2 && tok[0] == '0' && (tok[1] == 'x' || tok[1] == 'X'))
                       ? (double)std::strtol(tok.c_str(), &end, 16)
                       : std::strtod(tok.c_str(), &end);
        if (end == tok.c_str())
            break;
        v.push_back(d);
    }
    return v;
}

int _Int(const std::string& s)
{
    std::vector<double> v = _Numbers(s);
    return v.empty() ? 0 : (int)v[0];
}

/* A paragraph record up to its "-1"; the first line is the flags word. */
void _Read_Paragraph_Record(Lines& in, ParaFormat& f)
{
    std::vector<std::string> rec;
    while (!in.End()) {
        std::string t = _Trim(in.Peek());
        if (_Is_Block_Start(in.Peek()))
            break;
        in.Next();
        if (t == "-1")
            break;
        rec.push_back(t);
    }
    f = ParaFormat();
    size_t i = 0;
    if (i < rec.size())
        f.flags = _Int(rec[i++]);
    if (i < rec.size())
        f.style = _Int(rec[i++]);
    if ((f.flags & 0x10) && i < rec.size()) {
        std::vector<double> v = _Numbers(rec[i++]);
        if (v.size() >= 2)
            f.space_before = v[1];
    }
    if ((f.flags & 0x20) && i < rec.size()) {
        std::vector<double> v = _Numbers(rec[i++]);
        if (v.size() >= 2)
            f.indent = v[1];
        if (v.size() >= 4)
            f.second_indent = v[3];
    }
    if ((f.flags & 0x40) && i < rec.size()) {
        std::vector<double> head = _Numbers(rec[i++]);
        int kind = head.empty() ? 0 : (int)head[0];
        int count = (kind == 2) ? 1 : (head.size() >= 2 ? (int)head[1] : 0);
        for (int k = 0; k < count && i < rec.size() && k < 100; ++k) {
            std::vector<double> v = _Numbers(rec[i++]);
            if (v.size() >= 2)
                f.tabs.push_back(v[1]);
        }
        std::sort(f.tabs.begin(), f.tabs.end());
    }
    if ((f.flags & 0x400) && i < rec.size()) {
        std::vector<double> v = _Numbers(rec[i++]);
        if (!v.empty())
            f.line_factor = v[0];
    }
}

bool _Layout_Record(Layout& L, Lines& in, const std::string& t);

void _Text_Block(Layout& L, Lines& in)
{
    ParaFormat f;
    _Read_Paragraph_Record(in, f);
    TextStyle st;
    L.y += f.space_before;
    for (;;) {
        if (in.End())
            return;                          /* a cut-off block ends here */
        std::string line = in.Next();
        if (line.compare(0, 12, "#END_OF_TEXT") == 0) {
            /* break record: flags, the space line with 0x1000, then either a
               paragraph record (continuation, 0x4) or "-1" */
            std::string flags_line = _Trim(in.Next());
            int bflags = _Int(flags_line);
            if (bflags & 0x1000) {
                std::vector<double> v = _Numbers(in.Next());
                if (v.size() >= 2)
                    L.y += v[1];
            }
            if (bflags & 0x4) {
                _Read_Paragraph_Record(in, f);
                st = TextStyle();
                L.y += f.space_before;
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
            return;
        }
        std::string text = line;
        if (!text.empty() && text[0] == ' ')
            text.erase(0, 1);                /* every text line is led by one blank */
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        _Layout_Text_Line(L, f, text, st);
    }
}

/* ---- Tables ---------------------------------------------------------------------- */

void _Table_Block(Layout& L, Lines& in)
{
    /* title counts, read token by token (with or without a leading blank) */
    std::vector<double> counts = _Numbers(in.Next());
    int ct[3] = {0, 0, 0};
    for (int k = 0; k < 3 && k < (int)counts.size(); ++k)
        ct[k] = std::max(0, std::min(50, (int)counts[k]));
    std::vector<std::pair<int, std::string>> titles;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < ct[k] && !in.End(); ++j) {
            std::string t = in.Next();
            if (!t.empty() && t[0] == ' ')
                t.erase(0, 1);
            titles.push_back({k, t});
        }
    std::vector<double> head = _Numbers(in.Next());
    int header_rows = 0, tab_count = 0;
    if (head.size() == 5) {
        header_rows = (int)head[0] + (int)head[1];
        tab_count = (int)head[4];
    } else if (head.size() >= 8) {
        header_rows = 1;
        tab_count = (int)head[7];
    }
    std::vector<double> tabs;
    if (tab_count > 0 && !in.End())
        tabs = _Numbers(in.Next());
    std::vector<std::string> rows;
    while (!in.End()) {
        std::string line = in.Next();
        if (line.compare(0, 12, "#END_OF_TEXT") == 0)
            break;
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
        bool header = (int)r < header_rows;
        double row_h = visible ? TABLE_ROW : 0;
        L.Need(std::max(row_h, 0.01));
        double top = L.y;
        int pos = 0;
        for (const Piece& p : pieces) {
            if (p.kind == Piece::TEXT) {
                /* one cell per visible character keeps the columns aligned */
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
                    if (ch != " ") {
                        double fs = font * ((p.style.sub || p.style.sup) ? 0.7 : 1.0);
                        double dy = p.style.sub ? 0.25 * font : (p.style.sup ? -0.35 * font : 0);
                        L.Add(_Text_Op(ch, left + pos * TABLE_CELL, top + TABLE_ROW * 0.75 + dy, fs,
                                       p.style.bold || header, p.style.colour, p.style.underline,
                                       TABLE_CELL, "DejaVu Sans Mono"));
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
        L.y += row_h;
        if (header && (int)r + 1 == header_rows) {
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

void _Fill_Pattern(cairo_t* cr, const GState& g)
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
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, g.colour.r, g.colour.g, g.colour.b);
    cairo_set_line_width(cr, 0.01);
    double step = 0.1 + 0.05 * ((g.pattern / 2) % 3);
    double span = (x1 - x0) + (y1 - y0);
    bool rising = (g.pattern / 2) % 2 == 0;
    for (double d = -span; d <= span; d += step) {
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

std::string _Picture_File(const std::string& raw)
{
    std::string path = raw;
    size_t f = path.find("%FONT%");
    if (f != std::string::npos) {
        const char* fonts = std::getenv("KWV_FONTS");
#ifdef KWV_BUILD_BITMAPS
        std::string folder = (fonts && *fonts) ? fonts : KWV_BUILD_BITMAPS;
#else
        std::string folder = (fonts && *fonts) ? fonts : ".";
#endif
        path.replace(f, 6, folder);
    }
    for (char& c : path)
        if (c == '\\')
            c = '/';
    size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && path.find('/', dot) == std::string::npos)
        path = path.substr(0, dot) + ".png";
    char mapped[4096];
    if (Host_Path(path.c_str(), mapped, sizeof mapped, 0) != 0)
        return path;
    return mapped;
}

void _Graphic_Block(Layout& L, Lines& in)
{
    /* title flags and lines, token by token */
    std::vector<std::string> titles;
    for (int part = 0; part < 2 && !in.End(); ++part) {
        std::vector<double> flags = _Numbers(in.Next());
        for (size_t k = 0; k < flags.size() && k < 3; ++k)
            if ((int)flags[k] != 0 && !in.End()) {
                std::string t = in.Next();
                if (!t.empty() && t[0] == ' ')
                    t.erase(0, 1);
                titles.push_back(t);
            }
    }
    /* one number before the window: "-1", or the size of the picture */
    if (!in.End() && _Numbers(in.Peek()).size() == 1)
        in.Next();
    std::vector<double> win = _Numbers(in.Next());
    while (win.size() < 4)
        win.push_back(0);
    double X1 = win[0], X2 = win[1], Y1 = win[2], Y2 = win[3];
    double W = std::fabs(X2 - X1), H = std::fabs(Y1 - Y2);
    if (W < 1e-6)
        W = 1e-6;
    if (H < 1e-6)
        H = 1e-6;

    std::vector<std::string> recs;
    while (!in.End()) {
        std::string t = _Trim(in.Peek());
        if (_Is_Block_Start(in.Peek()))
            break;                           /* a cut-off block ends here */
        in.Next();
        if (t == "-1")
            break;
        recs.push_back(t);
    }
    /* a polygon record may carry its corners on the lines that follow */
    for (size_t i = 0; i < recs.size(); ++i) {
        std::vector<double> v = _Numbers(recs[i]);
        if (v.size() < 2 || (int)v[0] != 18 || v[1] < 0)
            continue;
        size_t need = 2 + 2 * (size_t)v[1];
        while (v.size() < need && i + 1 < recs.size()) {
            recs[i] += " " + recs[i + 1];
            recs.erase(recs.begin() + (long)i + 1);
            v = _Numbers(recs[i]);
        }
    }

    double avail_w = L.Right() - L.Left();
    double avail_h = BODY_BOTTOM - BODY_TOP;
    double scale = 1.0;
    if (H > avail_h)
        scale = avail_h / H;                 /* one page, scaled down when taller */
    if (W * scale > avail_w)
        scale = std::min(scale, avail_w / W);
    double title_h = titles.size() * 0.45;
    L.Need(H * scale + title_h);
    double left = L.Left();
    for (const std::string& t : titles) {
        TextStyle st;
        std::string u = _Strip_Markup_UTF8(t);
        double size = 0.3;
        L.Add(_Text_Op(u, left, L.y + 0.35, size, false, RGB(), false, 0));
        L.y += 0.45;
    }
    double top = L.y;
    auto mx = [=](double x) { return left + (X2 != X1 ? (x - X1) / (X2 - X1) : 0) * W * scale; };
    auto my = [=](double y) { return top + (Y2 != Y1 ? (y - Y1) / (Y2 - Y1) : 0) * H * scale; };

    GState g;
    std::vector<GState> stack;
    std::vector<DrawOp> ops;
    for (const std::string& r : recs) {
        std::vector<double> v = _Numbers(r);
        if (v.empty())
            continue;
        int code = (int)v[0];
        switch (code) {
        case 1:
            if (v.size() >= 5) {
                double a = mx(v[1]), b = my(v[2]), c = mx(v[3]), d = my(v[4]);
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
                align = (int)v[5];
            std::string u = _Strip_Markup_UTF8(_Guillemet_Text(r));
            double size = g.text_h * scale / 0.73; /* cap height of DejaVu Sans */
            double angle = (code == 3 || code == 10) ? g.angle : 0;
            if (align & 256)
                angle += 90;
            if (align & 512)
                angle += 180;
            if (align & 1024)
                angle += 270;
            while (angle > 90)
                angle -= 180;                /* no text stands upside down */
            while (angle <= -90)
                angle += 180;
            int vpart = align & 0x38, hpart = align & 0x7;
            double ax = mx(v[1]), ay = my(v[2]);
            RGB colour = g.colour;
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
                int pen = (int)v[1];
                g.width = pen <= 1 ? 0.015 : (pen == 2 ? 0.025 : (pen == 3 ? 0.035 : 0.05));
            }
            break;
        case 6:
            if (v.size() >= 2)
                g.width = std::max(0.005, v[1] * scale);
            break;
        case 13:
            if (v.size() >= 2 && v[1] > 0)
                g.text_h = v[1];
            break;
        case 14:
            if (v.size() >= 2)
                g.angle = v[1];
            break;
        case 18: {
            if (v.size() < 2)
                break;
            int n = (int)v[1];
            if (n < 2 || (int)v.size() < 2 + 2 * n)
                break;
            std::vector<double> pts;
            for (int k = 0; k < n; ++k) {
                pts.push_back(mx(v[2 + 2 * k]));
                pts.push_back(my(v[3 + 2 * k]));
            }
            GState s = g;
            ops.push_back([=](cairo_t* cr) {
                cairo_save(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_move_to(cr, pts[0], pts[1]);
                for (size_t k = 2; k + 1 < pts.size(); k += 2)
                    cairo_line_to(cr, pts[k], pts[k + 1]);
                cairo_close_path(cr);
                _Fill_Pattern(cr, s);
                cairo_restore(cr);
            });
            break;
        }
        case 20:
            if (v.size() >= 2)
                g.pattern = (int)v[1];
            break;
        case 24:
            if (v.size() >= 5) {
                double a = mx(v[1]), b = my(v[2]), c = mx(v[3]), d = my(v[4]);
                GState s = g;
                ops.push_back([=](cairo_t* cr) {
                    cairo_save(cr);
                    cairo_rectangle(cr, std::min(a, c), std::min(b, d), std::fabs(c - a), std::fabs(d - b));
                    _Fill_Pattern(cr, s);
                    cairo_restore(cr);
                });
            }
            break;
        case 27: {
            /* "27 x y path": a picture of the font folder, bottom-left at (x, y) */
            std::istringstream ss(r);
            ss.imbue(std::locale::classic());
            int c27;
            double px = 0, py = 0;
            std::string path;
            ss >> c27 >> px >> py;
            std::getline(ss, path);
            path = _Trim(path);
            std::string file = _Picture_File(path);
            double bx = mx(px), by = my(py);
            std::string name = CP850_To_UTF8(path.c_str());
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
            int n = v.size() >= 2 ? (int)v[1] : 0;
            for (int k = 0; k < n && 2 + k < (int)v.size(); ++k)
                g.dashes.push_back(std::max(0.005, v[2 + k] * scale));
            break;
        }
        case 50:
            if (v.size() >= 4)
                g.colour = _Colour((int)v[1], (int)v[2], (int)v[3]);
            break;
        default:
            break;                           /* 7, 8, 16, 23, 51, 59-62, 75: viewer values */
        }
    }
    /* keep the picture inside its box */
    double bx0 = left, by0 = top, bw = W * scale, bh = H * scale;
    L.Add([=](cairo_t* cr) {
        cairo_save(cr);
        cairo_rectangle(cr, bx0 - 0.5, by0 - 0.5, bw + 1.0, bh + 1.0);
        cairo_clip(cr);
        for (const DrawOp& op : ops)
            op(cr);
        cairo_restore(cr);
    });
    L.y = top + H * scale;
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
        L.layout_flags = _Int(in.Next());
    } else if (t == "#RESERVE") {
        std::vector<double> v = _Numbers(in.Next());
        if (!v.empty())
            L.Need(v[0]);
    } else if (t == "#SETYPOS") {
        std::vector<double> v = _Numbers(in.Next());
        if (v.size() >= 2) {
            int mode = (int)v[0];
            if (mode & 4)
                L.y = L.pages[L.page].lowest + v[1];
            else if (mode & 0x101)
                L.y = std::max(BODY_TOP, L.y + v[1]);
        }
    } else if (t == "#SETMARGINS") {
        std::vector<double> v = _Numbers(in.Next());
        if (v.size() >= 3) {
            L.margin_left = std::max(0.0, std::min(AREA_WIDTH - 1, v[1]));
            L.margin_right = std::max(0.0, std::min(AREA_WIDTH - 1 - L.margin_left, v[2]));
        }
    } else if (t == "#STOREYPOS") {
        L.slots[_Int(in.Next())] = {L.page, L.y};
    } else if (t == "#RESTOREYPOS") {
        auto it = L.slots.find(_Int(in.Next()));
        if (it != L.slots.end()) {
            L.page = it->second.first;
            L.y = it->second.second;
        }
    } else if (t == "#BOOKMARK") {
        std::string rec = in.Next();
        Bookmark b;
        b.kind = _Int(rec);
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

int Render_Print_List_PDF(const char* prl_path, const char* pdf_path)
{
    std::vector<std::string> lines;
    if (!prl_path || !_Read_Lines(prl_path, lines))
        return 1;
    if (!pdf_path)
        return 2;

    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* measure = cairo_create(scratch);
    Layout L(measure);
    Lines in(std::move(lines));
    _Run(L, in);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    cairo_surface_t* pdf = cairo_pdf_surface_create(pdf_path, PAGE_W * PT_PER_CM, PAGE_H * PT_PER_CM);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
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
    for (int p = 0; p < count; ++p) {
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
        }
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    cairo_status_t status = cairo_surface_status(pdf);
    cairo_surface_destroy(pdf);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 2;
}

/* Print-list viewer, the layout: sets the running text, the tables and the
   graphic blocks of a list on A4 pages as display lists (the painter's ops)
   with the boxes of what they hold, follows the layout records, and checks
   that nothing collides. */
#include "platform/prlview.h"
#include "platform/prlview_internal.h"
#include "platform/segment_clip.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/cp850.h"
#include "platform/cairo_lazy.h"

namespace prlview {

double Layout::Text_Width(const std::string& utf8, const char* family, bool bold, double size_cm)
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

Extent Layout::Text_Ink(const std::string& utf8, double size_cm)
{
    cairo_set_font_options(measure_, _Unhinted());
    cairo_select_font_face(measure_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(measure_, size_cm * 100.0);
    cairo_text_extents_t ext;
    cairo_text_extents(measure_, utf8.c_str(), &ext);
    Extent e;
    e.Add(ext.x_bearing / 100.0, ext.y_bearing / 100.0);
    e.Add((ext.x_bearing + ext.width) / 100.0, (ext.y_bearing + ext.height) / 100.0);
    return e;
}

Measuring::Measuring()
    : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4)), cr(cairo_create(surface))
{
}

Measuring::~Measuring()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

namespace {

/* Characters per full 17-cm line by paragraph style. */
const int CHARS_PER_LINE[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

double _Style_Font_Size(int style)
{
    int chars = (style >= 0 && style <= 10) ? CHARS_PER_LINE[style] : 96;
    return (AREA_WIDTH / chars) / 0.55;     /* cm */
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

/* A blank inside a mark of the list: before its "!!", in the code's name
   "EC 3" ("EC 3-Bedingung !!", "EC 3-1-8") and in the verdict "nicht ok".
   A mark read as "EC" at a line's end and "3-Bedingung !!" on the next is
   no mark. */
bool _Inside_Mark(const std::string& before, const std::string& after)
{
    if (after.compare(0, 2, "!!") == 0)
        return true;
    const bool ec = before.size() >= 2 && before.compare(before.size() - 2, 2, "EC") == 0;
    if (ec && !after.empty() && after[0] >= '0' && after[0] <= '9')
        return true;
    return before == "nicht" && after.compare(0, 2, "ok") == 0;
}

/* A blank that must not break the line: between a number and its unit,
   after a relation sign (the value stays with its sign), beside a "/"
   of a formula and inside a mark. */
bool _Glued(const std::string& before, const std::string& after)
{
    if (_Ends_With_Digit(before) && _Is_Unit(after))
        return true;
    if (_Inside_Mark(before, after))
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

/* One text line being set: its paragraph, its font, its ends and where the
   next chunk goes, its unbreakable chunks and the chunks of each line it
   wraps into. */
struct TextLine {
    const ParaFormat* f = nullptr;
    double size = 0, line_h = 0;            /* cm */
    double left = 0, right = 0;             /* cm */
    double x = 0;                           /* where the next chunk goes, cm */
    double indent = 0;                      /* where the first line's text begins, cm */
    double wrap_x = 0;                      /* where a continuation begins, cm */
    std::vector<std::vector<Word>> chunks;
    std::vector<std::vector<size_t>> rows;  /* the chunks of each line */
};

/* The words and blanks of a line in their styles, measured. */
std::vector<Word> _Line_Words(Layout& L, const std::string& line, TextStyle& st, double size)
{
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
    return words;
}

/* The unbreakable chunks of the words: a word with its index and unit,
   glued blanks. */
std::vector<std::vector<Word>> _Line_Chunks(const std::vector<Word>& words)
{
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
    return chunks;
}

bool _Is_Blank_Chunk(const TextLine& t, size_t k) { return t.chunks[k].size() == 1 && t.chunks[k][0].blank; }

/* The next tab stop right of from, or one blank further without one. */
double _Next_Tab(Layout& L, const TextLine& t, double from)
{
    for (double tab : t.f->tabs)
        if (L.Left() + tab > from + 1e-6)
            return L.Left() + tab;
    return from + L.Text_Width(" ", "DejaVu Sans", false, t.size);
}

/* Chunk k at the end of the last line. */
void _Place_Chunk(Layout& L, TextLine& t, size_t k)
{
    const std::vector<Word>& chunk = t.chunks[k];
    if (chunk.front().tab) {
        t.x = _Next_Tab(L, t, t.x);
    } else {
        for (const Word& w : chunk)
            t.x += w.width;
    }
    t.rows.back().push_back(k);
}

/* Where the new line starts when chunk does not fit on row: at the chunk,
   or at the left side of its relation sign. */
size_t _Break_Cut(const TextLine& t, const std::vector<size_t>& row, const std::vector<Word>& chunk)
{
    size_t cut = row.size();
    if (_Starts_With_Relation(chunk.front().utf8)) {
        size_t j = row.size();
        while (j > 0 && _Is_Blank_Chunk(t, row[j - 1]))
            --j;
        if (j > 0 && !t.chunks[row[j - 1]].front().tab &&
            !_Starts_With_Relation(t.chunks[row[j - 1]].front().utf8)) {
            size_t before = j - 1;
            size_t p = before;               /* the chunk before the left side */
            while (p > 0 && _Is_Blank_Chunk(t, row[p - 1]))
                --p;
            bool text_before = p > 0 && !t.chunks[row[p - 1]].front().tab;
            if (text_before && p < before && !_Continues_Term(t.chunks[row[p - 1]], t.chunks[row[before]]))
                cut = before;
        }
    }
    return cut;
}

/* Where the text of the first line begins: after its last tab, past the
   blanks that lead it; without a tab the line's leading blanks. */
double _First_Line_Indent(Layout& L, const TextLine& t)
{
    double x = t.left, indent = t.left;
    bool lead = true;
    for (size_t k : t.rows.front()) {
        const std::vector<Word>& chunk = t.chunks[k];
        if (chunk.front().tab) {
            x = _Next_Tab(L, t, x);
            indent = x;
            lead = true;
            continue;
        }
        if (lead && !_Is_Blank_Chunk(t, k)) {
            indent = x;
            lead = false;
        }
        for (const Word& w : chunk)
            x += w.width;
    }
    return indent;
}

/* Where the continuations of a wrapped line begin: under the text of its
   first line ("Lk 1:" and a tab: under what follows the tab), at least at
   the paragraph's second indent; a first line whose text begins so far
   right that less than a third of the line would be left wraps to the
   second indent. */
double _Wrap_X(Layout& L, TextLine& t)
{
    const double second = t.left + t.f->second_indent;
    t.indent = _First_Line_Indent(L, t);
    if (t.right - t.indent < (t.right - t.left) / 3)
        t.indent = second;
    return std::max(second, t.indent);
}

/* The chunks of each line, greedily: a chunk that does not fit starts the
   next line. A break before a relation sign takes the sign's left side
   along ("M" of "kN,  M = -30.00 kNm"), unless that side is itself the value
   of an earlier sign: a chain a = b = c breaks before its last sign that
   fits. */
void _Break_Rows(Layout& L, TextLine& t)
{
    t.rows.assign(1, std::vector<size_t>());
    t.x = t.left;
    for (size_t k = 0; k < t.chunks.size(); ++k) {
        const std::vector<Word>& chunk = t.chunks[k];
        if (chunk.front().tab) {
            _Place_Chunk(L, t, k);
            continue;
        }
        double width = 0;
        for (const Word& w : chunk)
            width += w.width;
        bool blank = _Is_Blank_Chunk(t, k);
        std::vector<size_t>& row = t.rows.back();
        bool has_text = false;
        for (size_t c : row)
            if (!_Is_Blank_Chunk(t, c) && !t.chunks[c].front().tab)
                has_text = true;
        if (!blank && t.x + width > t.right + 1e-6 && has_text) {
            size_t cut = _Break_Cut(t, row, chunk);
            std::vector<size_t> carried(row.begin() + cut, row.end());
            row.resize(cut);
            while (!row.empty() && _Is_Blank_Chunk(t, row.back()))
                row.pop_back();              /* no blanks at the end of a line */
            if (t.rows.size() == 1)
                t.wrap_x = _Wrap_X(L, t);
            t.rows.emplace_back();
            t.x = t.wrap_x;
            for (size_t c : carried)
                if (!(t.rows.back().empty() && _Is_Blank_Chunk(t, c)))
                    _Place_Chunk(L, t, c);
        }
        if (blank && t.rows.back().empty() && t.rows.size() > 1)
            continue;                        /* no blanks at the start of a wrapped line */
        _Place_Chunk(L, t, k);
    }
}

/* The words of each line at their places. */
std::vector<std::vector<Placed>> _Place_Words(Layout& L, TextLine& t)
{
    std::vector<std::vector<Placed>> lines;
    for (const std::vector<size_t>& row : t.rows) {
        lines.emplace_back();
        t.x = lines.size() == 1 ? t.left : t.wrap_x;
        for (size_t k : row) {
            const std::vector<Word>& chunk = t.chunks[k];
            if (chunk.front().tab) {
                t.x = _Next_Tab(L, t, t.x);
                continue;
            }
            for (const Word& w : chunk) {
                lines.back().push_back({w, t.x});
                t.x += w.width;
            }
        }
    }
    return lines;
}

/* One laid-out line on the page at L.y, shifted to the centre or the right
   by the paragraph's flags; consecutive words of one style go out as one
   run. */
void _Set_Text_Line(Layout& L, const TextLine& t, const std::vector<Placed>& ln)
{
    const double size = t.size, line_h = t.line_h, left = t.left, right = t.right;
    double used = ln.empty() ? 0 : ln.back().x + ln.back().w.width - left;
    double shift = 0;
    if (t.f->flags & 0x8)
        shift = (right - left - used) / 2;
    else if (t.f->flags & 0x80)
        shift = right - left - used;
    if (shift < 0)
        shift = 0;
    L.Need(line_h + 0.2 * size);             /* room for an index below the last line */
    double baseline = L.y + size * 0.95;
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
            op = _Clipped_Op(op, right, L.y, line_h);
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

/* A text line of a block as it is set: without the blank that leads every
   text line and without a carriage return. */
std::string _Text_Of(std::string line)
{
    if (!line.empty() && line[0] == ' ')
        line.erase(0, 1);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

/* The words of a text line that goes on under a tab: those after the tabs
   and blanks that lead it, when these lead to where the wrapped line t goes
   on (st then takes the colour the line leaves on); none otherwise. */
std::vector<Word> _Continuing_Words(Layout& L, const TextLine& t, const std::string& line, TextStyle& st)
{
    TextStyle after = st;
    std::vector<Word> words = _Line_Words(L, line, after, t.size);
    double x = t.left;
    size_t k = 0;
    bool tab = false;
    for (; k < words.size() && (words[k].tab || words[k].blank); ++k) {
        if (words[k].tab) {
            x = _Next_Tab(L, t, x);
            tab = true;
        } else {
            x += words[k].width;
        }
    }
    if (!tab || k == words.size() || std::fabs(x - t.wrap_x) > 1e-6)
        return {};
    st = after;
    return std::vector<Word>(words.begin() + (long)k, words.end());
}

/* Lays one text line out; keep_lines > 1 keeps that many lines of the same
   size together on one page (the end of a paragraph, a short paragraph).
   A line that wraps takes the text lines after it that go on under its tab
   (the writer broke "... gleich der Dicke der" / "<tab>thermischen
   Trennschicht ..." for a wider line): their words run on after its
   wrapped rest, so that no word of it stands alone on a line. */
void _Layout_Text_Line(Layout& L, const ParaFormat& f, const std::string& line, TextStyle& st, int keep_lines,
                       Lines* in)
{
    TextLine t;
    t.f = &f;
    t.size = _Style_Font_Size(f.style);
    t.line_h = 1.2 * t.size * (f.line_factor > 0 ? f.line_factor : 1.0);
    t.left = L.Left() + f.indent;
    t.right = L.Right();
    /* a picture set beside the text (by its own margins, the text's position
       restored) narrows the lines that pass it */
    for (const LayoutBox& b : L.pages[L.page].boxes)
        if (b.kind == LayoutBox::PICTURE && b.x0 > t.left + 2.0 && b.x0 < t.right && b.y1 > L.y &&
            b.y0 < L.y + 2 * t.line_h)
            t.right = std::min(t.right, b.x0 - 0.2);
    /* bold, underline, small text and indices end with their line (the
       writer closes them with "╬r" or at the line's end); a colour runs on
       until it is switched off */
    st.bold = st.sub = st.sup = st.small = st.underline = false;

    std::vector<Word> words = _Line_Words(L, line, st, t.size);
    t.chunks = _Line_Chunks(words);
    _Break_Rows(L, t);
    while (in && t.rows.size() > 1 && in->Text_Lines_Ahead() > 0) {
        st.bold = st.sub = st.sup = st.small = st.underline = false;
        std::vector<Word> more = _Continuing_Words(L, t, _Text_Of(in->Peek()), st);
        if (more.empty())
            break;
        in->Next();
        Word blank;
        blank.blank = true;
        blank.utf8 = " ";
        blank.style = more.front().style;
        blank.width = L.Text_Width(" ", "DejaVu Sans", blank.style.bold, t.size);
        words.push_back(blank);
        words.insert(words.end(), more.begin(), more.end());
        t.chunks = _Line_Chunks(words);
        _Break_Rows(L, t);
    }
    std::vector<std::vector<Placed>> lines = _Place_Words(L, t);

    if (keep_lines > 1 && keep_lines * t.line_h <= BODY_BOTTOM - BODY_TOP)
        L.Need(keep_lines * t.line_h);
    /* the lines of one wrapped record stay on one page */
    double record_h = lines.size() * t.line_h + 0.2 * t.size;
    if (lines.size() > 1 && record_h <= BODY_BOTTOM - BODY_TOP)
        L.Need(record_h);
    for (size_t r = 0; r < lines.size(); ++r) {
        _Set_Text_Line(L, t, lines[r]);
        if (r > 0 && !lines[r].empty()) {
            std::string text;
            for (const Placed& p : lines[r])
                text += p.w.utf8;
            L.pages[L.page].wraps.push_back({t.indent, lines[r].front().x, text});
        }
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
        _Layout_Text_Line(L, f, _Text_Of(line), st, _Keep_Lines(in.Text_Lines_Ahead() + 1, total), &in);
    }
}

/* ---- Tables ---------------------------------------------------------------------- */

/* A table block: what is read of it, then how wide it is set. */
struct Table {
    std::vector<std::pair<int, std::string>> titles;  /* level 0, 1 or 2, CP850 */
    size_t header_rows = 0;
    std::vector<double> tabs;               /* character positions */
    std::vector<std::string> rows;          /* CP850 with mark-up */
    std::vector<std::vector<Piece>> parsed; /* the pieces of each row */
    int max_chars = 0;                      /* of the widest row */
    double left = 0;                        /* cm */
    double font = 0;                        /* the cells' font size, cm */
    double table_w = 0;                     /* cm */
};

/* The title counts, read token by token (with or without a leading blank),
   and the titles. */
void _Read_Table_Titles(Lines& in, Table& table)
{
    std::vector<double> counts = _Next_Numbers(in);
    int ct[3] = {0, 0, 0};
    for (size_t k = 0; k < 3 && k < counts.size(); ++k)
        ct[k] = _Clamp_Int(counts[k], 0, 50);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < ct[k] && !in.End(); ++j) {
            std::string t = in.Next();
            if (!t.empty() && t[0] == ' ')
                t.erase(0, 1);
            table.titles.push_back({k, t});
        }
}

/* The head record (header rows and tab count) and the tab line; the line of
   the head. */
size_t _Read_Table_Head(Lines& in, Table& table)
{
    std::vector<double> head = _Next_Numbers(in);
    size_t head_line = in.Line();
    int tab_count = 0;
    if (head.size() == 5) {
        table.header_rows = (size_t)_Clamp_Int(head[0], 0, INT_MAX) + (size_t)_Clamp_Int(head[1], 0, INT_MAX);
        tab_count = _Clamp_Int(head[4], INT_MIN, INT_MAX);
    } else if (head.size() >= 8) {
        table.header_rows = 1;
        tab_count = _Clamp_Int(head[7], INT_MIN, INT_MAX);
    }
    if (tab_count > 0 && !in.End())
        table.tabs = _Next_Numbers(in);
    for (double& t : table.tabs)
        t = _Clamp(t, -PAGE_LIMIT, PAGE_LIMIT);   /* character positions */
    return head_line;
}

/* The rows up to the block's end; a table cut off is damaged. */
void _Read_Table_Rows(Lines& in, Table& table)
{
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
        table.rows.push_back(line);
    }
    if (!closed)
        in.Damaged(in.Line() + 1);
}

/* The titles above the table; with layout flag 0x100 the whole table goes
   to a new page when it does not fit on this one. */
void _Set_Table_Titles(Layout& L, const Table& table)
{
    const double left = table.left;
    double title_h = 0;
    for (auto& t : table.titles)
        title_h += (t.first == 0 ? 10 : t.first == 1 ? 9 : 7.5) / PT_PER_CM * 1.25;
    double est = title_h + table.rows.size() * TABLE_ROW;
    if ((L.layout_flags & 0x100) && est <= BODY_BOTTOM - BODY_TOP)
        L.Need(est);

    for (auto& t : table.titles) {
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
}

/* The pieces of each row, and the table as wide as its widest row. */
void _Parse_Table_Rows(Table& table)
{
    for (const std::string& r : table.rows) {
        TextStyle row_style;
        table.parsed.push_back(_Parse_Markup(r, row_style));
        int n = 0;
        for (const Piece& p : table.parsed.back())
            n += p.chars;
        table.max_chars = std::max(table.max_chars, n);
    }
    table.table_w = std::max(1, table.max_chars) * TABLE_CELL;
}

/* The cell around character position char_pos, between the tabs left and
   right of it, cm. */
void _Cell_Bounds(const Table& table, int char_pos, double& x0, double& x1)
{
    double a = 0, b = table.max_chars;
    for (double t : table.tabs) {
        if (t <= char_pos)
            a = t;
        else {
            b = t;
            break;
        }
    }
    x0 = table.left + a * TABLE_CELL;
    x1 = table.left + b * TABLE_CELL;
}

/* A row being set. */
struct TableRow {
    bool header = false;
    double row_h = 0;                       /* 0 for a row of rules alone */
    double top = 0;                         /* cm */
    int pos = 0;                            /* the next character's cell */
    int first = -1, last = -1;              /* cells with ink, for the row's box */
    double packed = -1;                     /* where the next index character goes */
};

/* The characters of a text piece: one cell per visible character keeps the
   columns aligned; indices follow their base letter closely and the cells
   they leave stay empty ("γ╬\M0" reads γ with M0 below). */
void _Set_Table_Text(Layout& L, const Table& table, const Piece& p, TableRow& row)
{
    const double left = table.left, font = table.font;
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
        double cx = left + row.pos * TABLE_CELL;
        if (index) {
            if (row.packed < 0)
                row.packed = cx;
            cx = row.packed;
            row.packed += TABLE_CELL * 0.7;
        } else {
            row.packed = -1;
        }
        if (ch != " ") {
            double fs = font * (index ? 0.7 : 1.0);
            double dy = p.style.sub ? 0.2 * font : (p.style.sup ? -0.3 * font : 0);
            L.Add(_Text_Op(ch, cx, row.top + TABLE_ROW * 0.75 + dy, fs, p.style.bold || row.header,
                           p.style.colour, p.style.underline, TABLE_CELL, "DejaVu Sans Mono"));
            if (row.first < 0)
                row.first = row.pos;
            row.last = row.pos;
        }
        ++row.pos;
    }
}

/* A rule or a grey area of the cell at the row's position; its numbers
   are fractions of the cell, -1 for the table's edge. */
void _Set_Table_Rule(Layout& L, const Table& table, const Piece& p, const TableRow& row)
{
    const double left = table.left;
    double x0, x1;
    _Cell_Bounds(table, row.pos, x0, x1);
    const double* g = p.g;
    int o = 1;                               /* numbers after the line mode or pattern */
    double xa = g[o] < 0 ? left : x0 + g[o] * (x1 - x0);
    double xb = g[o + 1] < 0 ? left + table.table_w : x0 + g[o + 1] * (x1 - x0);
    double h = row.row_h;                    /* a row of rules alone takes no height */
    double ya = row.top + (g[o + 2] < 0 ? 0 : g[o + 2] * h);
    double yb = row.top + (g[o + 3] < 0 ? h : g[o + 3] * h);
    if (p.kind == Piece::RULE)
        L.Add(_Table_Rule_Op(xa, ya, xb, yb));
    else
        L.Add(_Table_Area_Op(xa, ya, xb, yb));
}

/* Row r of the table; a rule closes the header rows. */
void _Set_Table_Row(Layout& L, const Table& table, size_t r)
{
    const double left = table.left;
    const std::vector<Piece>& pieces = table.parsed[r];
    bool visible = false;
    for (const Piece& p : pieces)
        if (p.kind == Piece::TEXT && p.utf8.find_first_not_of(' ') != std::string::npos)
            visible = true;
    TableRow row;
    row.header = r < table.header_rows;
    row.row_h = visible ? TABLE_ROW : 0;
    L.Need(std::max(row.row_h, 0.01));
    row.top = L.y;
    for (const Piece& p : pieces) {
        if (p.kind == Piece::TEXT)
            _Set_Table_Text(L, table, p, row);
        else if (p.kind == Piece::RULE || p.kind == Piece::AREA)
            _Set_Table_Rule(L, table, p, row);
    }
    if (row.first >= 0 && row.row_h > 0)
        L.Box(LayoutBox::TEXT, 0, left + row.first * TABLE_CELL, row.top + 0.04, left + (row.last + 1) * TABLE_CELL,
              row.top + row.row_h - 0.02, _Strip_Markup_UTF8(table.rows[r]));
    L.y += row.row_h;
    if (row.header && r + 1 == table.header_rows) {
        double yy = L.y + 0.03;
        L.Add(_Table_Rule_Op(left, yy, left + table.table_w, yy));
        L.y += 0.06;
    }
    L.Mark(L.y);
}

void _Table_Block(Layout& L, Lines& in)
{
    Table table;
    _Read_Table_Titles(in, table);
    size_t head_line = _Read_Table_Head(in, table);
    _Read_Table_Rows(in, table);
    if (table.header_rows > table.rows.size()) {
        in.Damaged(head_line);               /* more header rows than the table has */
        table.header_rows = 0;
    }
    table.left = L.Left();
    table.font = TABLE_CELL / 0.602;         /* DejaVu Sans Mono advance 0.602 em */
    _Set_Table_Titles(L, table);
    _Parse_Table_Rows(table);
    for (size_t r = 0; r < table.parsed.size(); ++r)
        _Set_Table_Row(L, table, r);
}

/* ---- Graphics -------------------------------------------------------------------- */

/* A record of a graphic block: its text and its line in the list. */
typedef std::pair<std::string, size_t> GraphicRecord;

/* What the records of a graphic block build up. They are laid out below
   y 0 (top) first; once the extent of all they draw (dimension chains and
   captions beyond the window included) is known, _Place_Picture fits the
   picture between the margins and places it. */
struct Picture {
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  /* the window, in the block's units */
    double W = 1e-6, H = 1e-6;              /* its size, never 0 */
    double scale = 1.0;                     /* the block's units to cm */
    double left = 0, top = 0;               /* where the window's corner is set, cm */
    bool far = false;                       /* a point of this record is off the page */
    Extent ext;                             /* of all drawn so far */
    std::vector<LayoutBox> texts;           /* the texts drawn, local positions */
    std::vector<PictureMark> marks;         /* the lines and hatched areas drawn, local positions */
    std::vector<DrawOp> ops;
    GState g;
    std::vector<GState> stack;              /* the states kept by 30 and 52 */
};

/* The title flags and lines before the window, token by token. */
std::vector<std::string> _Graphic_Titles(Lines& in)
{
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
    return titles;
}

/* The window of the block into pic; false when it cannot be read.
   win_line: the line of the window. */
bool _Graphic_Window(Lines& in, Picture& pic, size_t& win_line)
{
    /* one number before the window: "-1", or the size of the picture */
    bool damaged = false;                    /* counted where the line is read */
    if (!in.End() && _Scan_Numbers(in.Peek(), &damaged).size() == 1)
        in.Next();
    std::vector<double> win = _Next_Numbers(in);
    win_line = in.Line();
    bool window_ok = win.size() >= 4;
    while (win.size() < 4)
        win.push_back(0);
    pic.X1 = win[0];
    pic.X2 = win[1];
    pic.Y1 = win[2];
    pic.Y2 = win[3];
    pic.W = std::fabs(pic.X2 - pic.X1);
    pic.H = std::fabs(pic.Y1 - pic.Y2);
    if (pic.W < 1e-6)
        pic.W = 1e-6;
    if (pic.H < 1e-6)
        pic.H = 1e-6;
    return window_ok;
}

/* The records of the block up to its "-1"; a block cut off before it is
   damaged. */
std::vector<GraphicRecord> _Graphic_Records(Lines& in)
{
    std::vector<GraphicRecord> recs;
    if (!_Records_To_End(in, recs))
        in.Damaged(in.Line() + 1);
    return recs;
}

/* A polygon record may carry its corners on the lines that follow: they
   are joined to it. Each line is scanned once, so that a long outline costs
   its length. */
void _Join_Polygon_Corners(std::vector<GraphicRecord>& recs)
{
    std::vector<GraphicRecord> joined;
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
}

/* The scale of the window: one page, scaled down when taller, or when wider
   than the room between the margins. */
void _Picture_Scale(const Layout& L, Picture& pic)
{
    double avail_w = L.Right() - L.Left();
    double avail_h = BODY_BOTTOM - BODY_TOP;
    pic.scale = 1.0;
    if (pic.H > avail_h)
        pic.scale = avail_h / pic.H;
    if (pic.W * pic.scale > avail_w)
        pic.scale = std::min(pic.scale, avail_w / pic.W);
    pic.left = L.Left();
    pic.top = 0;
}

/* A coordinate of the picture; one far off the page (beyond PAGE_LIMIT)
   cannot be drawn faithfully and damages its record. */
double _On_Page(Picture& pic, double c)
{
    if (!(std::fabs(c) <= PAGE_LIMIT)) {
        pic.far = true;
        return 0.0;
    }
    return c;
}

/* The position of a point of the window in the picture, cm. */
double _Map_X(Picture& pic, double x)
{
    return _On_Page(pic, pic.left + (pic.X2 != pic.X1 ? (x - pic.X1) / (pic.X2 - pic.X1) : 0) * pic.W * pic.scale);
}

double _Map_Y(Picture& pic, double y)
{
    return _On_Page(pic, pic.top + (pic.Y2 != pic.Y1 ? (y - pic.Y1) / (pic.Y2 - pic.Y1) : 0) * pic.H * pic.scale);
}

/* The numbers each drawing record needs; a shorter one is damaged. */
size_t _Record_Need(int code)
{
    switch (code) {
    case 1:
    case 24:
        return 5;
    case 2:
    case 3:
    case 9:
    case 10:
    case 27:
        return 3;
    case 50:
        return 4;
    case 4:
    case 6:
    case 13:
    case 14:
    case 18:
    case 20:
        return 2;
    default:
        return 0;
    }
}

/* 1: a line from (x1, y1) to (x2, y2). */
void _Graphic_Line(Picture& pic, const std::vector<double>& v)
{
    if (v.size() >= 5) {
        double a = _Map_X(pic, v[1]), b = _Map_Y(pic, v[2]), c = _Map_X(pic, v[3]), d = _Map_Y(pic, v[4]);
        pic.ext.Add(a, b);
        pic.ext.Add(c, d);
        pic.ops.push_back(_Line_Op(pic.g, a, b, c, d));
        if (a != c || b != d)                /* a line of no length leaves no ink */
            pic.marks.push_back({PictureMark::STROKE, 0, {a, b, c, d}, pic.g.width});
    }
}

/* 2, 3, 9, 10: the text between the guillemets of record r at (x, y); 3
   and 10 turned by the state's angle, 9 and 10 with their alignment word. */
void _Graphic_Text(Layout& L, Picture& pic, int code, const std::vector<double>& v, const std::string& r)
{
    if (v.size() < 3)
        return;
    int align = 0xC0 + 8 + 1;                /* plain texts: left end of the base line */
    if ((code == 9 || code == 10) && v.size() >= 6)
        align = _Clamp_Int(v[5], INT_MIN, INT_MAX);
    std::string u = _Strip_Markup_UTF8(_Guillemet_Text(r));
    /* a text keeps its print size (cap height of DejaVu Sans) whatever the
       scale its picture is drawn at: shrunk with a large drawing it would
       end at a point or less */
    double size = pic.g.text_h / 0.73;
    if (size < 1e-3)
        return;                              /* too small to see; cairo refuses such a font */
    double angle = (code == 3 || code == 10) ? pic.g.angle : 0;
    if (align & 256)
        angle += 90;
    if (align & 512)
        angle += 180;
    if (align & 1024)
        angle += 270;
    angle = std::fmod(angle, 360.0);
    while (angle > 90)
        angle -= 180;                        /* no text stands upside down */
    while (angle <= -90)
        angle += 180;
    int vpart = align & 0x38, hpart = align & 0x7;
    double ax = _Map_X(pic, v[1]), ay = _Map_Y(pic, v[2]);
    RGB colour = pic.g.colour;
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
        pic.ext.Add(e.x0, e.y0);
        pic.ext.Add(e.x1, e.y1);
        if (u.find_first_not_of(' ') != std::string::npos) {
            Extent glyphs = L.Text_Ink(u, size);
            LayoutBox box = {LayoutBox::PICTURE_TEXT, 0, e.x0, e.y0, e.x1, e.y1, u};
            const double gx[4] = {glyphs.x0, glyphs.x1, glyphs.x1, glyphs.x0};
            const double gy[4] = {glyphs.y0, glyphs.y0, glyphs.y1, glyphs.y1};
            for (int k = 0; k < 4; ++k) {
                box.ink[2 * k] = ax + (bx + gx[k]) * c - (by + gy[k]) * sn;
                box.ink[2 * k + 1] = ay + (bx + gx[k]) * sn + (by + gy[k]) * c;
            }
            pic.texts.push_back(box);
        }
    }
    pic.ops.push_back(_Picture_Text_Op(u, size, ax, ay, angle, hpart, vpart, colour));
}

bool _Is_Hatch(int pattern)
{
    return pattern != 0 && pattern % 2 != 0 && pattern != 55 && pattern != 59;
}

/* What a filled shape leaves for the check of the picture's texts: a
   hatch is an area of lines, a solid fill (an arrowhead, a weld) has its
   edges, paper white blanks what lies below it; a tint has no lines. */
void _Fill_Marks(Picture& pic, const std::vector<double>& pts)
{
    const int p = pic.g.pattern;
    if (p == 0) {
        pic.marks.push_back({PictureMark::BLANK, 0, pts, 0});
    } else if (p == 55 || p == 59 || p == 64) {
        for (size_t k = 0; k + 1 < pts.size(); k += 2) {
            size_t n = (k + 2) % pts.size();
            if (pts[k] != pts[n] || pts[k + 1] != pts[n + 1])
                pic.marks.push_back({PictureMark::STROKE, 0, {pts[k], pts[k + 1], pts[n], pts[n + 1]}, 0.01});
        }
    } else if (_Is_Hatch(p)) {
        pic.marks.push_back({PictureMark::HATCH, 0, pts, 0});
    }
}

/* 18: a polygon of n corners filled with the state's pattern. The point
   count is bounded by the points the record holds and by
   MAX_POLYGON_POINTS. */
void _Graphic_Polygon(Lines& in, Picture& pic, const std::vector<double>& v, size_t line)
{
    size_t n = (size_t)_Clamp_Int(v[1], 0, INT_MAX);
    if (n < 2 || n > MAX_POLYGON_POINTS || n > (v.size() - 2) / 2) {
        in.Damaged(line);
        return;
    }
    std::vector<double> pts;
    pts.reserve(2 * n);
    Extent box;
    for (size_t k = 0; k < n; ++k) {
        pts.push_back(_Map_X(pic, v[2 + 2 * k]));
        pts.push_back(_Map_Y(pic, v[3 + 2 * k]));
        box.Add(pts[pts.size() - 2], pts.back());
    }
    pic.ext.Add(box.x0, box.y0);
    pic.ext.Add(box.x1, box.y1);
    pic.ops.push_back(_Polygon_Op(pic.g, pts, box));
    _Fill_Marks(pic, pts);
}

/* 24: a rectangle between two corners filled with the state's pattern. */
void _Graphic_Rectangle(Picture& pic, const std::vector<double>& v)
{
    if (v.size() >= 5) {
        double a = _Map_X(pic, v[1]), b = _Map_Y(pic, v[2]), c = _Map_X(pic, v[3]), d = _Map_Y(pic, v[4]);
        pic.ext.Add(a, b);
        pic.ext.Add(c, d);
        Extent box;
        box.Add(a, b);
        box.Add(c, d);
        pic.ops.push_back(_Rectangle_Op(pic.g, box));
        /* a part's edges are lines of their own: of a rectangle only its
           hatch and a paper-white blank count */
        if (pic.g.pattern == 0 || _Is_Hatch(pic.g.pattern))
            _Fill_Marks(pic, {box.x0, box.y0, box.x1, box.y0, box.x1, box.y1, box.x0, box.y1});
    }
}

/* 27 x y path: a picture of the font folder, bottom-left at (x, y). */
void _Graphic_Image(Lines& in, Picture& pic, const std::vector<double>& v, const std::string& r, size_t line)
{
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
        in.Damaged(line);
        return;
    }
    double bx = _Map_X(pic, v[1]), by = _Map_Y(pic, v[2]);
    std::string name = CP850_To_UTF8(path.c_str());
    double w, h;
    _Image_Size(file, w, h);
    pic.ext.Add(bx, by - h);
    pic.ext.Add(bx + w, by);
    pic.ops.push_back(_Image_Op(file, name, bx, by));
}

/* The records that set the drawing state: pen (4), line width (6), text
   height (13) and angle (14), pattern (20), dashes (38) and colour (50);
   30 and 52 keep the state, 31 gives it back and 53 its colour only. */
void _Graphic_State(Picture& pic, int code, const std::vector<double>& v)
{
    GState& g = pic.g;
    switch (code) {
    case 4:
        if (v.size() >= 2) {
            int pen = _Clamp_Int(v[1], INT_MIN, INT_MAX);
            g.width = pen <= 1 ? 0.015 : (pen == 2 ? 0.025 : (pen == 3 ? 0.035 : 0.05));
        }
        break;
    case 6:
        if (v.size() >= 2)
            g.width = _Clamp(v[1] * pic.scale, 0.005, PAGE_LIMIT);
        break;
    case 13:
        if (v.size() >= 2 && v[1] > 0)
            g.text_h = std::min(v[1], PAGE_LIMIT);
        break;
    case 14:
        if (v.size() >= 2)
            g.angle = v[1];
        break;
    case 20:
        if (v.size() >= 2)
            g.pattern = _Clamp_Int(v[1], 0, INT_MAX);
        break;
    case 30:
    case 52:
        pic.stack.push_back(g);
        break;
    case 31:
    case 53:
        if (!pic.stack.empty()) {
            GState keep = g;
            g = pic.stack.back();
            pic.stack.pop_back();
            if (code == 53) {                /* colour only */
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
            g.dashes.push_back(_Clamp(v[2 + k] * pic.scale, 0.005, PAGE_LIMIT));
        break;
    }
    case 50:
        if (v.size() >= 4)
            g.colour = _Colour(_Clamp_Int(v[1], 0, 255), _Clamp_Int(v[2], 0, 255), _Clamp_Int(v[3], 0, 255));
        break;
    default:
        break;                               /* 7, 8, 16, 23, 51, 59-62, 75: viewer values */
    }
}

/* One record of the block. A record too short for its code, or with a
   point far off the page, draws nothing and is damaged. */
void _Graphic_Record(Layout& L, Lines& in, Picture& pic, const GraphicRecord& rec)
{
    const std::string& r = rec.first;
    std::vector<double> v = _Numbers(in, r, rec.second);
    if (v.empty())
        return;
    int code = _Clamp_Int(v[0], INT_MIN, INT_MAX);
    if (v.size() < _Record_Need(code)) {
        in.Damaged(rec.second);
        return;
    }
    size_t drawn = pic.ops.size();
    Extent ext_before = pic.ext;
    size_t texts_before = pic.texts.size();
    size_t marks_before = pic.marks.size();
    pic.far = false;
    switch (code) {
    case 1:
        _Graphic_Line(pic, v);
        break;
    case 2:
    case 3:
    case 9:
    case 10:
        _Graphic_Text(L, pic, code, v, r);
        break;
    case 18:
        _Graphic_Polygon(in, pic, v, rec.second);
        break;
    case 24:
        _Graphic_Rectangle(pic, v);
        break;
    case 27:
        _Graphic_Image(in, pic, v, r, rec.second);
        break;
    default:
        _Graphic_State(pic, code, v);
        break;
    }
    if (pic.far) {
        pic.ops.resize(drawn);
        pic.ext = ext_before;
        pic.texts.resize(texts_before);
        pic.marks.resize(marks_before);
        in.Damaged(rec.second);
    }
}

/* The window and all drawn beyond it (dimension chains, captions). */
Extent _Whole_Extent(const Picture& pic)
{
    Extent ext = pic.ext;
    ext.Add(pic.left, pic.top);
    ext.Add(pic.left + pic.W * pic.scale, pic.top + pic.H * pic.scale);
    return ext;
}

/* The factor that brings the whole extent between the margins and below
   the titles; 1 when it stands there as drawn. */
double _Picture_Fit(const Layout& L, const Picture& pic, const std::vector<std::string>& titles)
{
    double avail_w = L.Right() - L.Left();
    double avail_h = BODY_BOTTOM - BODY_TOP;
    double title_h = titles.size() * 0.45;
    Extent ext = _Whole_Extent(pic);
    double ew = ext.x1 - ext.x0, eh = ext.y1 - ext.y0;
    double fit = 1.0;
    if (ew > avail_w)
        fit = avail_w / ew;
    if (eh * fit + title_h > avail_h)
        fit = std::min(fit, (avail_h - title_h) / eh);
    return fit;
}

/* The titles are set and the picture below them, fitted between the
   margins by what _Picture_Fit still asks (line widths shrink with it). */
void _Place_Picture(Layout& L, const Picture& pic, const std::vector<std::string>& titles)
{
    double title_h = titles.size() * 0.45;
    double left = pic.left;
    Extent ext = _Whole_Extent(pic);
    double ew = ext.x1 - ext.x0, eh = ext.y1 - ext.y0;
    double fit = _Picture_Fit(L, pic, titles);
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
    L.Add(_Picture_Op(pic.ops, left, dx, oy, fit, cx0, cy0, cw, ch));
    int group = ++L.pictures;
    L.Box(LayoutBox::PICTURE, group, to_page_x(ext.x0), to_page_y(ext.y0), to_page_x(ext.x1), to_page_y(ext.y1),
          "(Bild)");
    for (const LayoutBox& b : pic.texts) {
        L.Box(LayoutBox::PICTURE_TEXT, group, to_page_x(b.x0), to_page_y(b.y0), to_page_x(b.x1), to_page_y(b.y1),
              b.text);
        LayoutBox& set = L.pages[L.page].boxes.back();
        for (int k = 0; k < 4; ++k) {
            set.ink[2 * k] = to_page_x(b.ink[2 * k]);
            set.ink[2 * k + 1] = to_page_y(b.ink[2 * k + 1]);
        }
    }
    for (const PictureMark& m : pic.marks) {
        PictureMark on_page = m;
        on_page.group = group;
        on_page.width = m.width * fit;
        for (size_t k = 0; k + 1 < m.pts.size(); k += 2) {
            on_page.pts[k] = to_page_x(m.pts[k]);
            on_page.pts[k + 1] = to_page_y(m.pts[k + 1]);
        }
        L.pages[L.page].marks.push_back(std::move(on_page));
    }
    L.y = to_page_y(ext.y1) + 0.1;
    L.Mark(L.y);
}

void _Graphic_Block(Layout& L, Lines& in)
{
    std::vector<std::string> titles = _Graphic_Titles(in);
    Picture pic;
    size_t win_line = 0;
    bool window_ok = _Graphic_Window(in, pic, win_line);
    std::vector<GraphicRecord> recs = _Graphic_Records(in);
    /* a block whose window cannot be read (or spans beyond the double range)
       has no scale for its records: it is skipped whole */
    if (!window_ok || !std::isfinite(pic.W) || !std::isfinite(pic.H)) {
        in.Damaged(win_line);
        return;
    }
    _Join_Polygon_Corners(recs);
    _Picture_Scale(L, pic);
    /* A picture is drawn at the scale its block gives whenever it stands
       between the margins with all drawn beyond its window. One that does
       not is drawn again with its lengths shrunk, its texts at their print
       size, until it stands there; only what then still reaches beyond
       (texts alone wider than the page) is shrunk whole. */
    const Picture blank = pic;
    const int skipped = in.skipped;
    const size_t first_skipped = in.first_skipped;
    for (int round = 0;; ++round) {
        for (const GraphicRecord& rec : recs)
            _Graphic_Record(L, in, pic, rec);
        double fit = _Picture_Fit(L, pic, titles);
        if (fit >= 1.0 - 1e-9 || round == 5)
            break;
        double scale = pic.scale * fit * 0.995;
        pic = blank;
        pic.scale = scale;
        in.skipped = skipped;                /* each record counts once */
        in.first_skipped = first_skipped;
    }
    _Place_Picture(L, pic, titles);
}

/* ---- The list ----------------------------------------------------------------------- */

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

bool _Overlap(const LayoutBox& a, const LayoutBox& b)
{
    const double e = 0.01;                  /* touching is not colliding */
    return a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.y0 < b.y1 - e && b.y0 < a.y1 - e;
}

/* Whether the segment (ax, ay)-(bx, by) enters the rectangle grown by g
   on every side. */
bool _Segment_Enters(double ax, double ay, double bx, double by, const LayoutBox& r, double g)
{
    return Segment_Enters_Rect(ax, ay, bx, by, r.x0 - g, r.y0 - g, r.x1 + g, r.y1 + g);
}

/* Whether the point lies inside the polygon (even-odd, as it is filled). */
bool _Inside_Polygon(const std::vector<double>& pts, double x, double y)
{
    bool in = false;
    size_t n = pts.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        if ((yi > y) != (yj > y) && x < xi + (xj - xi) * (y - yi) / (yj - yi))
            in = !in;
    }
    return in;
}

/* Whether the segment enters the turned rectangle of the corners q (four
   points around) grown by g: the rectangle's own axes make it upright. */
bool _Segment_Enters_Turned(double ax, double ay, double bx, double by, const double* q, double g)
{
    double ux = q[2] - q[0], uy = q[3] - q[1], vx = q[6] - q[0], vy = q[7] - q[1];
    double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu < 1e-9 || lv < 1e-9)
        return false;                        /* a text without glyphs */
    ux /= lu;
    uy /= lu;
    vx /= lv;
    vy /= lv;
    auto s = [&](double x, double y) { return (x - q[0]) * ux + (y - q[1]) * uy; };
    auto t = [&](double x, double y) { return (x - q[0]) * vx + (y - q[1]) * vy; };
    LayoutBox upright = {LayoutBox::PICTURE_TEXT, 0, 0, 0, lu, lv, ""};
    return _Segment_Enters(s(ax, ay), t(ax, ay), s(bx, by), t(bx, by), upright, g);
}

/* Whether an edge of the polygon runs through the turned rectangle q
   grown by g. */
bool _Polygon_Edge_Enters(const std::vector<double>& pts, const double* q, double g)
{
    size_t n = pts.size() / 2;
    for (size_t i = 0; n >= 2 && i < n; ++i) {
        size_t j = (i + 1) % n;
        if (_Segment_Enters_Turned(pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1], q, g))
            return true;
    }
    return false;
}

/* Whether the polygon holds the whole rectangle. */
bool _Polygon_Holds(const std::vector<double>& pts, const LayoutBox& r)
{
    if (!_Inside_Polygon(pts, r.x0, r.y0) || !_Inside_Polygon(pts, r.x1, r.y0) || !_Inside_Polygon(pts, r.x0, r.y1) ||
        !_Inside_Polygon(pts, r.x1, r.y1))
        return false;
    size_t n = pts.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        if (_Segment_Enters(pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1], r, -1e-9))
            return false;
    }
    return true;
}

/* The line of a picture that a text of it stands on: a stroke whose ink
   reaches into the box of the text's glyphs, or the edge of a hatched area
   (where its hatch begins) running through it, unless a paper-white fill drawn later blanks the whole box; -1
   when the text stands clear. Touching (within e) is not standing on. */
long _Mark_Under_Text(const std::vector<PictureMark>& marks, const LayoutBox& t, double e)
{
    for (size_t m = 0; m < marks.size(); ++m) {
        const PictureMark& k = marks[m];
        if (k.group != t.group || k.kind == PictureMark::BLANK)
            continue;
        bool on = k.kind == PictureMark::STROKE
                      ? _Segment_Enters_Turned(k.pts[0], k.pts[1], k.pts[2], k.pts[3], t.ink, k.width / 2 - e)
                      : _Polygon_Edge_Enters(k.pts, t.ink, 0.005 - e);
        if (!on)
            continue;
        bool blanked = false;
        for (size_t b = m + 1; b < marks.size() && !blanked; ++b)
            blanked = marks[b].group == t.group && marks[b].kind == PictureMark::BLANK && _Polygon_Holds(marks[b].pts, t);
        if (!blanked)
            return (long)m;
    }
    return -1;
}

std::string _Describe_Mark(const PictureMark& k)
{
    char what[128];
    if (k.kind == PictureMark::STROKE)
        std::snprintf(what, sizeof what, "der Linie (%.2f, %.2f)-(%.2f, %.2f)", k.pts[0], k.pts[1], k.pts[2], k.pts[3]);
    else
        std::snprintf(what, sizeof what, "dem Rand der Schraffur ab (%.2f, %.2f)", k.pts[0], k.pts[1]);
    return what;
}

std::string _Describe(int page, const LayoutBox& b)
{
    char where[96];
    std::snprintf(where, sizeof where, "Seite %d (%.2f..%.2f, %.2f..%.2f cm) ", page + 1, b.x0, b.x1, b.y0, b.y1);
    return where + ("\"" + b.text + "\"");
}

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

}

using namespace prlview;

int Check_Print_List_Layout(const char* prl_path, std::vector<std::string>* problems)
{
    ListLines lines;
    if (!prl_path || _Read_Lines(prl_path, lines) != PRINT_LIST_READ)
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
    char at[64];
    for (size_t p = 0; p < L.pages.size(); ++p) {
        /* a wrapped line goes on under its own text, not at the margin */
        for (const Continuation& c : L.pages[p].wraps)
            if (c.x < c.indent - e) {
                std::snprintf(at, sizeof at, "%.2f cm, ihre Zeile bei %.2f cm", c.x - AREA_LEFT, c.indent - AREA_LEFT);
                report("Seite " + std::to_string(p + 1) + ": Fortsetzung \"" + c.text + "\" beginnt bei " + at);
            }
    }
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
            if (b[i].kind == LayoutBox::PICTURE_TEXT) {
                long m = _Mark_Under_Text(L.pages[p].marks, b[i], 0.005);
                if (m >= 0)
                    report("im Bild: " + _Describe((int)p, b[i]) + " steht auf " +
                           _Describe_Mark(L.pages[p].marks[(size_t)m]));
            }
        }
    }
    return found;
}

/* The print-list viewer's own records, shared by its three parts: the
   reader of the list (prlview_parse.cpp), the layout on A4 pages as display
   lists (prlview_layout.cpp) and the painter that draws them into a PDF
   (prlview_paint.cpp). Not for other modules: they call prlview.h. */
#ifndef PLATFORM_PRLVIEW_INTERNAL_H
#define PLATFORM_PRLVIEW_INTERNAL_H

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostfs.h"

namespace prlview {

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

/* Lengths on the page, cm: far beyond any page, still far inside cairo's
   fixed-point range. */
const double PAGE_LIMIT = 1e4;

/* The corners of one polygon record: the program's pictures write at most
   66 (a ring), a hand-made outline may have a few hundred. A record with
   more is damaged; this keeps the time of one record small whatever the
   outline looks like. */
const size_t MAX_POLYGON_POINTS = 4096;

struct RGB {
    double r = 0, g = 0, b = 0;
};

RGB _Colour(int r, int g, int b);

typedef std::function<void(cairo_t*)> DrawOp;

/* Texts are measured and set with the font's own advances, unhinted: the
   PDF keeps them so, and advances rounded at the measuring size would add
   up along a line and set an index into its base letter. */
const cairo_font_options_t* _Unhinted();

/* What a page holds where, for the check that nothing collides: a text of
   the running text or of a table, a picture's whole extent, or a text inside
   a picture (group: the picture). */
struct LayoutBox {
    enum Kind { TEXT, PICTURE, PICTURE_TEXT } kind;
    int group;
    double x0, y0, x1, y1;                  /* cm */
    std::string text;                       /* UTF-8, for the report */
    /* of a picture's text: the corners of the box its glyphs cover, turned
       with the text (x, y four times, around; for the line check) */
    double ink[8] = {0, 0, 0, 0, 0, 0, 0, 0};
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

/* A line a picture draws (a stroke of its width, cm) or a hatched area it
   fills (its corners), for the check that no text of the picture stands on
   them. Set on the page in cm; group: the picture. */
struct PictureMark {
    enum Kind { STROKE, HATCH, BLANK } kind; /* BLANK: a paper-white fill over what came before */
    int group;
    std::vector<double> pts;                /* x, y, x, y, ...; a stroke has two points */
    double width;
};

/* A wrapped line's continuation: where its first line's text begins (after
   the last tab, past leading blanks) and where the continuation begins, cm;
   the check reports a continuation left of its line's indent. */
struct Continuation {
    double indent, x;
    std::string text;                       /* UTF-8, for the report */
};

struct Page {
    std::vector<Continuation> wraps;
    std::vector<DrawOp> ops;
    double lowest = BODY_TOP;               /* lowest point drawn, cm */
    std::string header;                     /* UTF-8 */
    std::vector<LayoutBox> boxes;
    std::vector<PictureMark> marks;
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

/* The pieces of one CP850 line; st carries the style from piece to piece
   and out to the next line. */
std::vector<Piece> _Parse_Markup(const std::string& line, TextStyle& st);
/* The visible text of a CP850 line as UTF-8. */
std::string _Strip_Markup_UTF8(const std::string& cp850);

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

    /* The advance of a text, cm (prlview_layout.cpp). */
    double Text_Width(const std::string& utf8, const char* family, bool bold, double size_cm);
    /* The box the glyphs of a text in DejaVu Sans cover, from the left end
       of its base line (y downwards), cm. */
    Extent Text_Ink(const std::string& utf8, double size_cm);

private:
    cairo_t* measure_;
};

/* A scratch surface to measure texts on while a list is laid out
   (prlview_layout.cpp). */
struct Measuring {
    cairo_surface_t* surface;
    cairo_t* cr;
    Measuring();
    ~Measuring();
};

/* ---- Reading helpers ------------------------------------------------------------- */

/* A damaged or foreign list must not hurt the viewer: every number is read
   finite, every count is bounded by what its record holds, and a record that
   cannot be read is skipped and counted (the first one's line is kept for
   the message). */
/* The lines of a list as read: all their bytes in one string and where
   each line starts, so that a list takes little more memory than its file
   (a string per line took three times as much). */
struct ListLines {
    std::string text;                       /* the lines without their line ends */
    std::vector<uint32_t> start;            /* start of each line, and the end */
    size_t Count() const { return start.empty() ? 0 : start.size() - 1; }
    std::string At(size_t i) const { return text.substr(start[i], start[i + 1] - start[i]); }
};

class Lines {
public:
    explicit Lines(ListLines v) : lines_(std::move(v)) {}
    bool End() const { return pos_ >= lines_.Count(); }
    std::string Peek() const { return End() ? std::string() : lines_.At(pos_); }
    std::string Next() { return End() ? std::string() : lines_.At(pos_++); }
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
        for (size_t p = pos_; p < lines_.Count(); ++p) {
            const uint32_t a = lines_.start[p];
            if (lines_.start[p + 1] > a && lines_.text[a] == '#')
                break;
            ++n;
        }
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
    ListLines lines_;
    size_t pos_ = 0;
};

/* The lines of a list file, without their line ends. PRINT_LIST_READ, or
   PRINT_LIST_UNREADABLE when it cannot be opened or read, or
   PRINT_LIST_TOO_LONG (lines then empty) when it holds more than
   PRINT_LIST_LIMIT bytes, PRINT_LIST_NOT_REGULAR when the name is no
   regular file (a pipe would wait for a writer without end, a device give
   no end), PRINT_LIST_NOT_A_LIST when the file holds no block of a list
   (empty, or a picture): its first line that is not blank opens a block. */
enum {
    PRINT_LIST_READ = 0,
    PRINT_LIST_UNREADABLE = 1,
    PRINT_LIST_TOO_LONG = 4,
    PRINT_LIST_NOT_REGULAR = 5,
    PRINT_LIST_NOT_A_LIST = 6
};
/* read (may be null) gets the stamp of the file as it was opened. */
int _Read_Lines(const char* path, ListLines& lines, HostFileStamp* read = nullptr);
/* The same from an open stream, read from its start; the stream stays open. */
int _Read_Lines(FILE* f, ListLines& lines, HostFileStamp* read = nullptr);

std::string _Trim(const std::string& s);
bool _Is_Block_Start(const std::string& s);
/* The lines of a record up to its "-1", trimmed, each with its line
   number; false when the record is cut off (the list's end or the start of
   the next block comes first). */
bool _Records_To_End(Lines& in, std::vector<std::pair<std::string, size_t>>& recs);
/* The blank-separated tokens of a record line. */
size_t _Token_Count(const std::string& s);
/* The numbers at the start of a record (prlview_parse.cpp says how a damaged
   one is told). */
std::vector<double> _Scan_Numbers(const std::string& s, bool* damaged);
/* The numbers of a record read at the list's line; a damaged one counts. */
std::vector<double> _Numbers(Lines& in, const std::string& s, size_t line);
/* The numbers of the next line of the list. */
std::vector<double> _Next_Numbers(Lines& in);
/* A number of the list as an int, clamped to [lo, hi]. */
int _Clamp_Int(double v, int lo, int hi);
double _Clamp(double v, double lo, double hi);
/* The first number of a record as an int; 0 when there is none. */
int _First_Int(const std::vector<double>& v);
int _Next_Int(Lines& in);

/* A paragraph record up to its "-1"; the first line is the flags word. */
void _Read_Paragraph_Record(Lines& in, ParaFormat& f);
/* The text between the guillemets of a record. */
std::string _Guillemet_Text(const std::string& line);
/* The file of a picture record; false when the list may not show it. */
bool _Picture_File(const std::string& raw, std::string& file);

/* ---- Layout ---------------------------------------------------------------------- */

/* Lays the whole list out on the pages of L. */
void _Run(Layout& L, Lines& in);

/* ---- Painting ---------------------------------------------------------------------- */

/* The drawing state of a graphic block. */
struct GState {
    RGB colour;
    double width = 0.02;                    /* cm */
    std::vector<double> dashes;
    int pattern = 0;
    double text_h = 0.3;                    /* cap height, cm */
    double angle = 0;                       /* degrees */
};

/* Draws one text run; coordinates and size in cm, the op works in cm too
   (the page context is scaled). */
DrawOp _Text_Op(const std::string& utf8, double x, double baseline, double size, bool bold,
                RGB colour, bool underline, double width, const char* family = "DejaVu Sans",
                double angle_deg = 0);
/* op drawn only left of clip_x, on a line from top of height line_h. */
DrawOp _Clipped_Op(DrawOp op, double clip_x, double top, double line_h);

/* A rule of a table from (xa, ya) to (xb, yb), and a grey area over the
   rectangle they span. */
DrawOp _Table_Rule_Op(double xa, double ya, double xb, double yb);
DrawOp _Table_Area_Op(double xa, double ya, double xb, double yb);

/* The records of a graphic block, in the block's own coordinates (cm). */
DrawOp _Line_Op(const GState& s, double a, double b, double c, double d);
/* A text of a picture at (ax, ay), turned by angle degrees; hpart and vpart
   are the parts of its alignment word. */
DrawOp _Picture_Text_Op(const std::string& u, double size, double ax, double ay, double angle, int hpart,
                        int vpart, RGB colour);
/* A polygon of the corners pts (x, y, x, y, ...) filled by the pattern of
   s; box holds the corners. */
DrawOp _Polygon_Op(const GState& s, const std::vector<double>& pts, const Extent& box);
DrawOp _Rectangle_Op(const GState& s, const Extent& box);
/* The size of a picture file on the page, cm; that of the frame drawn
   instead when it cannot be read. */
void _Image_Size(const std::string& file, double& w, double& h);
/* The picture file at its bottom-left corner (bx, by); a frame with its
   name when it cannot be read. */
DrawOp _Image_Op(const std::string& file, const std::string& name, double bx, double by);
/* The ops of a whole graphic block, scaled by fit about the left margin,
   moved by dx and to page y oy, clipped to its extent. */
DrawOp _Picture_Op(const std::vector<DrawOp>& ops, double left, double dx, double oy, double fit, double cx0,
                   double cy0, double cw, double ch);

}

#endif

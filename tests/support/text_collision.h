/* Texts of a view that collide: the rectangle each item's text (with its
   box, field or list frame) takes on the page, as the view painter draws it
   in the proportional dialog font, and a check that no two overlap and none
   leaves the view's visible width. For a sketch drawn straight onto the
   screen: the labels it wrote and the lines it drew, from the host's record
   of px calls, and a check that no line crosses a label. */
#ifndef TESTS_SUPPORT_TEXT_COLLISION_H
#define TESTS_SUPPORT_TEXT_COLLISION_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "platform/segment_clip.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace textcollision {

/* The rectangle an item's text (with its box, field or list frame) takes
   on the page, in view coordinates, as the view painter draws it. */
struct TextRect {
    int x0, y0, x1, y1;
    std::string what;
};

inline int Width_In(int font, const char* text, int n)
{
    Pop_RFont(font);
    int ext[4];
    int w = n > 0 ? pxQTxX(text, n, ext) : 0;
    Push_RFont();
    return w;
}

/* The lines of a text in its font: the ascent above the base line and the
   descent below, from the font's line height. */
inline void Line_Span(int font, int y, int* y0, int* y1)
{
    Pop_RFont(font);
    *y0 = y - (RFONT_HEIGHT * 3) / 4;
    *y1 = y + RFONT_HEIGHT / 4;
    Push_RFont();
}

/* A caption's words: runs of two or more blanks part it into pieces that
   other items may fill ("U      =" holds "max" in its gap). */
inline void Caption_Rects(const ViewItem* it, std::vector<TextRect>& out)
{
    const char* t = it->text;
    int n = (int)strlen(t), bold = it->x2 == TEXT_BOLD ? 1 : 0;
    const int font = bold ? it->font | FONT_STYLE_BOLD : it->font;   /* bold glyphs set wider */
    int y0, y1;
    Line_Span(it->font, it->y, &y0, &y1);
    int i = 0;
    while (i < n) {
        while (i < n && t[i] == ' ')
            i++;
        int start = i;
        while (i < n && !(t[i] == ' ' && (i + 1 >= n || t[i + 1] == ' ')))
            i++;
        if (i > start) {
            int x0 = it->x + Width_In(font, t, start);
            int x1 = it->x + Width_In(font, t, i) + bold;
            out.push_back({x0, y0, x1, y1, std::string(t + start, (size_t)(i - start))});
        }
    }
}

inline std::vector<TextRect> Text_Rects(int view)
{
    std::vector<TextRect> out;
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next) {
        int bold = it->x2 == TEXT_BOLD ? 1 : 0;
        switch (it->kind) {
        case VIEW_CAPTION:
            Caption_Rects(it, out);
            break;
        case VIEW_CHECK_BOX:
        case VIEW_OPTION_BUTTON: {
            int w = it->text ? Width_In(it->font, it->text, (int)strlen(it->text)) + bold : -9;
            out.push_back({it->x - 20, it->y - 10, it->x + w, it->y + 2, it->text ? it->text : "(box)"});
            break;
        }
        case VIEW_FLOAT: {
            char shown[64];
            snprintf(shown, sizeof shown, it->text, it->dvalue ? *it->dvalue : 0.0);
            int w = Width_In(it->font, shown, (int)strlen(shown));
            w += w % 2;
            out.push_back({it->x - 7, it->y - 13, it->x + w + 7, it->y + 5, shown});
            break;
        }
        case VIEW_TEXT: {
            int w = Width_In(it->font, it->text, (int)strlen(it->text));
            w += w % 2;
            out.push_back({it->x - 7, it->y - 13, it->x + w + 7, it->y + 5, it->text});
            break;
        }
        case VIEW_LIST: {
            int w = it->aux + it->aux % 2;
            out.push_back({it->x - 7, it->y - 13, it->x + w + 25, it->y + 5, "(list)"});
            break;
        }
        case VIEW_BITMAP_BUTTON:
            out.push_back({it->x, it->y, it->x2, it->y2, "(button)"});
            break;
        default:
            break;
        }
    }
    return out;
}

/* No two text rectangles overlap (touching is allowed), and every one lies
   inside the visible width of the view. */
inline void Expect_No_Collision(int view, const std::string& page)
{
    std::vector<TextRect> r = Text_Rects(view);
    int w = 0, h = 0;
    Get_View_Size(view, &w, &h);
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_LE(r[i].x1, w) << page << ": \"" << r[i].what << "\" is cut at the right edge";
        EXPECT_GE(r[i].x0, 0) << page << ": \"" << r[i].what << "\" is cut at the left edge";
        for (size_t j = i + 1; j < r.size(); ++j) {
            bool overlap = r[i].x0 < r[j].x1 && r[j].x0 < r[i].x1 && r[i].y0 < r[j].y1 && r[j].y0 < r[i].y1;
            EXPECT_FALSE(overlap) << page << ": \"" << r[i].what << "\" (" << r[i].x0 << ".." << r[i].x1
                                  << ", " << r[i].y0 << ".." << r[i].y1 << ") overlaps \"" << r[j].what << "\" ("
                                  << r[j].x0 << ".." << r[j].x1 << ", " << r[j].y0 << ".." << r[j].y1 << ")";
        }
    }
}


/* ---- Labels of a screen sketch against its lines ---- */

/* A stroke of a sketch: the centre line from (x0, y0) to (x1, y1) in pixel
   centres, and the width it is drawn with; a circle has r > 0 and its
   centre in (x0, y0). */
struct Stroke {
    double x0, y0, x1, y1, width, r;
    std::string what;
};

/* The strokes among the px calls: lines, thick lines, the three edges of a
   triangle (the arrowheads) and circles. Fills are areas, not lines. */
inline std::vector<Stroke> Sketch_Strokes(const std::vector<kwvtest::DrawCall>& calls)
{
    std::vector<Stroke> out;
    for (const kwvtest::DrawCall& c : calls) {
        const std::vector<int>& a = c.args;
        char what[96];
        if ((c.name == "pxLine" || c.name == "pxTkLn") && a.size() >= 4) {
            snprintf(what, sizeof what, "%s(%d,%d,%d,%d)", c.name.c_str(), a[0], a[1], a[2], a[3]);
            double w = c.name == "pxTkLn" && a.size() >= 5 && a[4] > 1 ? a[4] : 1;
            out.push_back({a[0] + 0.5, a[1] + 0.5, a[2] + 0.5, a[3] + 0.5, w, 0, what});
        } else if (c.name == "pxTri" && a.size() >= 6) {
            snprintf(what, sizeof what, "pxTri(%d,%d,%d,%d,%d,%d)", a[0], a[1], a[2], a[3], a[4], a[5]);
            for (int i = 0; i < 3; ++i) {
                int j = (i + 1) % 3;
                out.push_back({a[2 * i] + 0.5, a[2 * i + 1] + 0.5, a[2 * j] + 0.5, a[2 * j + 1] + 0.5, 1, 0, what});
            }
        } else if (c.name == "pxCrcl" && a.size() >= 3) {
            snprintf(what, sizeof what, "pxCrcl(%d,%d,%d)", a[0], a[1], a[2]);
            out.push_back({a[0] + 0.5, a[1] + 0.5, a[0] + 0.5, a[1] + 0.5, 1, (double)a[2], what});
        }
    }
    return out;
}

/* The labels among the px calls, as the pixels their line of text takes in
   the page's text font: from the base line up by the ascent and down by the
   descent (Line_Span), across the measured width. */
inline std::vector<TextRect> Sketch_Labels(const std::vector<kwvtest::DrawCall>& calls)
{
    const int font = 0x1000;
    std::vector<TextRect> out;
    for (const kwvtest::DrawCall& c : calls) {
        if (c.text.empty() || c.text.find_first_not_of(' ') == std::string::npos)
            continue;
        int n = (int)c.text.size(), w = Width_In(font, c.text.c_str(), n);
        int x, y;
        if (c.name == "pxText" && c.args.size() >= 2) {
            x = c.args[0];
            y = c.args[1];
        } else if (c.name == "pxBTxt" && c.args.size() >= 5 && (c.args[4] & (256 | 512 | 1024)) == 0) {
            /* the base line's left end in the box, as the host sets it */
            int x0 = std::min(c.args[0], c.args[2]), x1 = std::max(c.args[0], c.args[2]);
            int y0 = std::min(c.args[1], c.args[3]), y1 = std::max(c.args[1], c.args[3]);
            int horz = c.args[4] & 7, vert = c.args[4] & 0x38;
            int box_w = x1 - x0 + 1, box_h = y1 - y0 + 1;
            Pop_RFont(font);
            int ext[4];
            pxQTxX("X", 1, ext);
            Push_RFont();
            int ascent = -ext[2], height = ext[3] - ext[2];
            x = x0 + (horz == 1 ? 0 : horz == 4 ? box_w - w : (box_w - w) / 2);
            y = y0 + (vert == 32 ? ascent : vert == 8 ? box_h - 1 - (height - ascent) : (box_h - height) / 2 + ascent);
        } else {
            continue;
        }
        int y0, y1;
        Line_Span(font, y, &y0, &y1);
        out.push_back({x, y0, x + w, y1, c.text});
    }
    return out;
}

/* Whether the stroke covers a pixel of the rectangle [x0, x1) x [y0, y1):
   its centre line comes nearer to the rectangle than half its width. */
inline bool Stroke_Crosses(const Stroke& s, const TextRect& r)
{
    const double h = s.width / 2 - 1e-6;
    const double bx0 = r.x0 - h, bx1 = r.x1 + h, by0 = r.y0 - h, by1 = r.y1 + h;
    if (s.r > 0) {
        /* a ring of width 1: the rectangle holds points both nearer to the
           centre and farther from it than the radius */
        double nx = std::max(r.x0 * 1.0, std::min(s.x0, r.x1 * 1.0)), ny = std::max(r.y0 * 1.0, std::min(s.y0, r.y1 * 1.0));
        double near = std::hypot(nx - s.x0, ny - s.y0);
        double far = std::max(std::hypot(r.x0 - s.x0, r.y0 - s.y0), std::hypot(r.x1 - s.x0, r.y0 - s.y0));
        far = std::max(far, std::max(std::hypot(r.x0 - s.x0, r.y1 - s.y0), std::hypot(r.x1 - s.x0, r.y1 - s.y0)));
        return near < s.r + 0.5 && far > s.r - 0.5;
    }
    /* the segment clipped to the grown rectangle */
    return Segment_Enters_Rect(s.x0, s.y0, s.x1, s.y1, bx0, by0, bx1, by1);
}

/* No line, arrowhead or circle of the sketch's px calls crosses one of its
   labels. */
inline void Expect_Labels_Clear_Of_Lines(const std::vector<kwvtest::DrawCall>& calls, const std::string& page)
{
    std::vector<TextRect> labels = Sketch_Labels(calls);
    std::vector<Stroke> strokes = Sketch_Strokes(calls);
    for (const TextRect& l : labels)
        for (const Stroke& s : strokes)
            EXPECT_FALSE(Stroke_Crosses(s, l)) << page << ": \"" << l.what << "\" (" << l.x0 << ".." << l.x1 << ", "
                                               << l.y0 << ".." << l.y1 << ") is crossed by " << s.what;
}

}

using textcollision::Expect_No_Collision;
using textcollision::Expect_Labels_Clear_Of_Lines;

#endif

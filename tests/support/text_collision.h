/* Texts of a view that collide: the rectangle each item's text (with its
   box, field or list frame) takes on the page, as the view painter draws it
   in the proportional dialog font, and a check that no two overlap and none
   leaves the view's visible width. */
#ifndef TESTS_SUPPORT_TEXT_COLLISION_H
#define TESTS_SUPPORT_TEXT_COLLISION_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formkit/views.h"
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

}

using textcollision::Expect_No_Collision;

#endif

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/prtdialog.h"
#include "stahl_ec3/stahl_ec3.h"

namespace {

/* The rectangle an item's text (with its box, field or list frame) takes
   on the page, in view coordinates, as the view painter draws it. */
struct TextRect {
    int x0, y0, x1, y1;
    std::string what;
    int font = -1;              /* captions: their font */
};

int Width_In(int font, const char* text, int n)
{
    Pop_RFont(font);
    int ext[4];
    int w = n > 0 ? pxQTxX(text, n, ext) : 0;
    Push_RFont();
    return w;
}

/* The lines of a text in its font: the ascent above the base line and the
   descent below, from the font's line height. */
void Line_Span(int font, int y, int* y0, int* y1)
{
    Pop_RFont(font);
    *y0 = y - (RFONT_HEIGHT * 3) / 4;
    *y1 = y + RFONT_HEIGHT / 4;
    Push_RFont();
}

/* A caption's words: runs of two or more blanks part it into pieces that
   other items may fill ("U      =" holds "max" in its gap). */
void Caption_Rects(const ViewItem* it, std::vector<TextRect>& out)
{
    const char* t = it->text;
    int n = (int)strlen(t), bold = it->x2 == TEXT_BOLD ? 1 : 0;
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
            int x0 = it->x + Width_In(it->font, t, start);
            int x1 = it->x + Width_In(it->font, t, i) + bold;
            out.push_back({x0, y0, x1, y1, std::string(t + start, (size_t)(i - start)), it->font});
        }
    }
}

std::vector<TextRect> Text_Rects(int view)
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

/* A caption set over the same words of another one in the same font (a
   red highlight over brown text) covers them exactly: same line, and its
   left end where those words begin. */
bool Covers_Same_Words(const TextRect& under, const TextRect& over)
{
    if (under.font < 0 || under.font != over.font || under.y0 != over.y0)
        return false;
    size_t at = under.what.find(over.what);
    if (at == std::string::npos)
        return false;
    return over.x0 == under.x0 + Width_In(under.font, under.what.c_str(), (int)at);
}

/* No two text rectangles overlap (touching is allowed), and every one lies
   inside the visible width of the view. */
void Expect_No_Collision(int view, const std::string& page)
{
    std::vector<TextRect> r = Text_Rects(view);
    int w = 0, h = 0;
    Get_View_Size(view, &w, &h);
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_LE(r[i].x1, w) << page << ": \"" << r[i].what << "\" is cut at the right edge";
        EXPECT_GE(r[i].x0, 0) << page << ": \"" << r[i].what << "\" is cut at the left edge";
        for (size_t j = i + 1; j < r.size(); ++j) {
            bool overlap = r[i].x0 < r[j].x1 && r[j].x0 < r[i].x1 && r[i].y0 < r[j].y1 && r[j].y0 < r[i].y1;
            if (overlap && (Covers_Same_Words(r[i], r[j]) || Covers_Same_Words(r[j], r[i])))
                continue;
            EXPECT_FALSE(overlap) << page << ": \"" << r[i].what << "\" (" << r[i].x0 << ".." << r[i].x1
                                  << ", " << r[i].y0 << ".." << r[i].y1 << ") overlaps \"" << r[j].what << "\" ("
                                  << r[j].x0 << ".." << r[j].x1 << ", " << r[j].y0 << ".." << r[j].y1 << ")";
        }
    }
}

class Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Init_UI_Colours();
    }
    void TearDown() override
    {
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = 0;
        kwvtest::Reset();
    }
    /* A job of the component with its defaults, the proof switched on and
       one load combination. */
    void Job_For(int component)
    {
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        Init_Job(&JOB, component);
        Set_Job_Defaults(&JOB, component);
        JOB.proof = 1;
        JOB.n_loads = 1;
        JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", 1, sizeof(LoadRecord));
        Clear_Load_Records(JOB.loads, 1);
        JOB.loads[0].values[0] = 50000.0;
    }
};

}

/* The main page of every component in both editions: captions, the list
   "Vorschrift", the proof switch and the governing utilisation stand apart. */
TEST_F(Layout, MainPageOfEveryComponent)
{
    int view = Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    for (int icon = 10; icon <= 25; ++icon) {
        for (int edition = 0; edition <= 1; ++edition) {
            int component = Icon_To_Component(icon);
            Job_For(component);
            JOB.edition = edition;
            CURRENT_COMPONENT = component;
            Job_To_Form(&JOB);              /* the page shows display units, as after loading */
            Clear_View_Area(view);
            Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Expect_No_Collision(view, "Icon " + std::to_string(icon) + " edition " + std::to_string(edition));
        }
    }
    Free_View_Area(view);
}

/* The page of "Ausdrucksteuerung" with the graphic and its scale shown. */
TEST_F(Layout, PrintControlPage)
{
    int x1 = NPIXEL_X / 2 - 185, y1 = NPIXEL_Y / 2 - 292, x2 = NPIXEL_X / 2 + 184, y2 = NPIXEL_Y / 2 + 292;
    int view = Create_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    Job_For(5);
    JOB.print.graphic = 1;
    Draw_Print_Control_Page(&JOB.print, view);
    Expect_No_Collision(view, "Ausdrucksteuerung");
    Free_View_Area(view);
}

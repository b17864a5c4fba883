#ifndef TESTS_NAD_NAD_PAGE_FIXTURE_H
#define TESTS_NAD_NAD_PAGE_FIXTURE_H
/* Fixture of the annex editor pages: a view area on a full-screen sheet of
   the headless platform, the items read back from the view by kind, text or
   bound field, and presses at content positions. */
#include "nad/nad_filter.h"
#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

class NadPageTest : public ::testing::Test {
protected:
    nadtest::Folder exec;
    int view = -1;
    int ox = 0, oy = 0;
    /* A fresh sheet with one view area over the rectangle; no annex folders,
       no display filter. */
    void Open_Page_View(int x0, int y0, int x1, int y1)
    {
        nadtest::Env("EXEC", exec.str().c_str());
        nadtest::Env("DATA", nullptr);
        nadtest::Env("DRAM", nullptr);
        Reset_NAD_Display_Filter();
        Free_All_View_Areas();
        kwvtest::Reset();
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 0, 0);
        view = Create_View_Area(x0, y0, x1, y1, 0, 1);
        Get_View_Screen_Origin(view, &ox, &oy);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
    }
    /* The first item of the kind with the text. */
    ViewItem* Item(int kind, const char* text)
    {
        ViewArea* a = Get_View_Area(view);
        for (ViewItem* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == kind && it->text && strcmp(it->text, text) == 0)
                return it;
        return nullptr;
    }
    /* The first item bound to the field (with the own value, when given). */
    ViewItem* Bound(const void* field, int option = -1)
    {
        for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            if ((it->dvalue == field || it->value == field) && (option < 0 || it->aux == option))
                return it;
        return nullptr;
    }
    int Count(int kind)
    {
        int n = 0;
        for (ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
            n += it->kind == kind;
        return n;
    }
    /* A press at content (x, y) as the sheet hands it to the view. */
    int Press(int x, int y)
    {
        int sx = 0, sy = 0;
        Get_View_Scroll(view, &sx, &sy);
        M_XPOS = ox + x - sx;
        M_YPOS = oy + y - sy;
        M_LEFT = 1;
        return Handle_View_Events(view);
    }
};

#endif

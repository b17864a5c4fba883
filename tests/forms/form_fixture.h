/* A view on a headless full-screen sheet for the forms, and the items of a
   view for inspection: kind, text, position, font, colour, bound pointer. */
#ifndef TESTS_FORMS_FORM_FIXTURE_H
#define TESTS_FORMS_FORM_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "formkit/views.h"
#include "forms/compforms.h"
#include "forms/factor_lines.h"
#include "forms/formconv.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/job.h"
#include "support/headless_page.h"

inline std::vector<const ViewItem*> Items(int view)
{
    std::vector<const ViewItem*> out;
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        out.push_back(it);
    return out;
}

/* The first item of the kind whose text is the one given (CP850 bytes). */
inline const ViewItem* Item_With(int view, int kind, const char* text)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == kind && it->text && strcmp(it->text, text) == 0)
            return it;
    return nullptr;
}

inline const ViewItem* Caption_With(int view, const char* text)
{
    return Item_With(view, VIEW_CAPTION, text);
}

inline int Count_With(int view, int kind, const char* text)
{
    int n = 0;
    for (const ViewItem* it : Items(view))
        if (it->kind == kind && it->text && strcmp(it->text, text) == 0)
            n++;
    return n;
}

/* The number field bound to the double. */
inline const ViewItem* Field_Of(int view, const double* value)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->dvalue == value)
            return it;
    return nullptr;
}

/* The number field that shows a partial factor of the record: bound to
   the factor itself while "genormt" is off, else to the slot that shows
   the annex's factor in its place. */
inline const ViewItem* Factor_Field_Of(int view, const double* own)
{
    if (const ViewItem* it = Field_Of(view, own))
        return it;
    const double* shown = Partial_Factor_Shown_Slot(own);
    return shown ? Field_Of(view, shown) : nullptr;
}

/* The first item of the kind bound to the int. */
inline const ViewItem* Bound_To(int view, int kind, const int* value)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == kind && it->value == value)
            return it;
    return nullptr;
}

inline const ViewItem* Caption_At(int view, int x, int y)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->x == x && it->y == y)
            return it;
    return nullptr;
}

/* The headless screen with one view; every sub-form slot counts from 0. */
class FormView : public ::testing::Test {
protected:
    int view = -1;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        New_Page();
    }
    void TearDown() override
    {
        Free_View_Area(view);
        kwvtest::Reset();
    }
    /* What the main page does before it builds a page. */
    void New_Page()
    {
        Clear_View_Area(view);
        Set_Profile_Form_Slot(0);
        Set_Steel_Material_Sub_Form_Slot(0);
        Set_Fastener_Sub_Form_Slot(0);
        Reset_Enable_Slots();
    }
};

#endif

/* What the tests of the forms of components 2 to 8 share: a job whose
   current component is built as the main page builds it (record to form,
   the form, and back), typed values with their change callback, and the
   drawing record of a sketch. */
#ifndef TESTS_FORMS_COMPONENTS_2_8_H
#define TESTS_FORMS_COMPONENTS_2_8_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "forms/material_forms.h"
#include "sketches/screen_calls.h"
#include "stahl_ec3/job.h"
#include "support/edition_scope.h"

/* A typed value: stored in the field's double, then its change callback. */
inline void Type_Value(const ViewItem* field, double value)
{
    ASSERT_NE(field, nullptr);
    *field->dvalue = value;
    if (field->change_float)
        field->change_float(field->dvalue);
}

/* The form of one component on a job with the component's defaults. The
   record is shown (display units) between Show() and Store(). */
class ComponentForm : public FormView {
protected:
    static constexpr int X = 10, Y = 20;
    JobRecord* job = nullptr;
    int component = 0;
    int y = 0;
    bool shown = false;
    int saved_edition = EDITION_2025;
    void SetUp() override
    {
        FormView::SetUp();
        saved_edition = ACTIVE_EDITION;
    }
    void Start(int c)
    {
        static JobRecord the_job;
        job = &the_job;
        component = c;
        Init_Job(job, c);
        Set_Job_Defaults(job, c);
        shown = false;
    }
    void TearDown() override
    {
        Store();
        Set_Edition(saved_edition);         /* the job defaults make 2025 current */
        FormView::TearDown();
    }
    void Show()
    {
        if (!shown)
            Component_Record_To_Form(job, component);
        shown = true;
    }
    void Store()
    {
        if (shown && job)
            Component_Form_To_Record(job, component);
        shown = false;
    }
    /* A page build of the form with the record in display units. */
    void Build()
    {
        Show();
        New_Page();
        Set_Plate_Sub_Form_Style(0);
        y = Y;
        Component_Form(job, component, view, X, &y, 600, 1);
    }
    /* What the main page does after a change: back to the record, the
       silent check, and the form again. */
    void Convert()
    {
        job->edition = ACTIVE_EDITION;      /* the check makes the job's edition current */
        Store();
        Component_Check(job, component, nullptr, 0, 0);
        Show();
    }
    const ViewItem* Box(const char* text) const { return Item_With(view, VIEW_CHECK_BOX, text); }
    const ViewItem* Option(const char* text) const { return Item_With(view, VIEW_OPTION_BUTTON, text); }
    /* The separator lines of the form from x to x + right. */
    std::vector<int> Separators(int right) const
    {
        std::vector<int> ys;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LINE && it->x == X && it->x2 == X + right && it->y == it->y2)
                ys.push_back(it->y);
        return ys;
    }
};

/* The px calls of a sketch called directly. */
class SketchCalls : public ScreenCalls {
protected:
    /* The force arrows: 2 px wide lines in red 177, 0, 0. */
    std::vector<std::vector<int>> Arrows() const { return Lines_In(Nearest_RGB_Color(177, 0, 0), 2); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const kwvtest::DrawCall& c : Named("pxText"))
            out.push_back(c.text);
        return out;
    }
    int Count(const char* name) const { return (int)Named(name).size(); }
};

#endif

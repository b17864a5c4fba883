/* The main page of one component of the job as the main loop builds it,
   scripted input on its view, and the px calls of a sketch drawn straight
   into a rectangle: what the tests of components 9 to 20 share. */
#ifndef TESTS_FORMS_PAGES_9_TO_20_H
#define TESTS_FORMS_PAGES_9_TO_20_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/edition.h"
#include "form_fixture.h"
#include "forms/material_forms.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"

/* A click at (x, y) of the view's content. */
inline int Click_At(int view, int x, int y)
{
    Layout_View_Area(view);
    int ox = 0, oy = 0;
    Get_View_Screen_Origin(view, &ox, &oy);
    M_XPOS = ox + x;
    M_YPOS = oy + y;
    M_LEFT = 1;
    int r = Handle_View_Events(view);
    M_LEFT = 0;
    return r;
}

/* Types the text into the number field and leaves it with Enter; the next
   field the editor goes on to meets the script's end, which is Esc. */
inline int Type_Into(int view, const ViewItem* field, const std::string& text)
{
    if (!field)
        return 0;
    kwvtest::Push_Script("edit \"" + text + "\" enter\n");
    return Click_At(view, field->x + 10, field->y - 4);
}

/* The text of a number field as the page shows it. */
inline std::string Shown(const ViewItem* field)
{
    char text[64];
    snprintf(text, sizeof text, field->text, *field->dvalue);
    return text;
}

/* The px calls of the name since the mark (an index into Draw_Calls). */
inline std::vector<kwvtest::DrawCall> Calls_Named(const char* name, size_t mark = 0)
{
    std::vector<kwvtest::DrawCall> out;
    const std::vector<kwvtest::DrawCall>& all = kwvtest::Draw_Calls();
    for (size_t i = mark; i < all.size(); i++)
        if (all[i].name == name)
            out.push_back(all[i]);
    return out;
}

/* The texts drawn in the colour since the mark. */
inline int Texts_In(const char* text, int colour, size_t mark = 0)
{
    int n = 0;
    for (const kwvtest::DrawCall& c : Calls_Named("pxText", mark))
        if (c.text == text && c.colour == colour)
            n++;
    return n;
}

/* Areas filled in the colour since the mark. */
inline std::vector<kwvtest::DrawCall> Fills_In(int colour, size_t mark = 0)
{
    std::vector<kwvtest::DrawCall> out;
    for (const kwvtest::DrawCall& c : Calls_Named("pxFill", mark))
        if (c.colour == colour)
            out.push_back(c);
    return out;
}

/* Smallest and largest x and y of a pxFill call: {x0, y0, x1, y1}. */
inline std::vector<int> Bounds_Of(const kwvtest::DrawCall& c)
{
    std::vector<int> b = {c.args[1], c.args[2], c.args[1], c.args[2]};
    for (size_t i = 1; i + 1 < c.args.size(); i += 2) {
        b[0] = std::min(b[0], c.args[i]);
        b[1] = std::min(b[1], c.args[i + 1]);
        b[2] = std::max(b[2], c.args[i]);
        b[3] = std::max(b[3], c.args[i + 1]);
    }
    return b;
}

/* The page of the job's component (the global JOB, as the main loop has
   it) on the headless screen. */
class JobPage : public FormView {
protected:
    void TearDown() override
    {
        Load_Table_To_Records(&JOB);
        FormView::TearDown();
    }
    /* The component with its defaults in the edition, without proof; the
       record in the page's units. Only one component runs per program run:
       the plate lines start with long labels as in a fresh run. */
    void Open(int component, int edition)
    {
        Set_Plate_Sub_Form_Style(0);
        Load_Table_To_Records(&JOB);
        Init_Job(&JOB, component);
        Set_Job_Defaults(&JOB, component);
        JOB.edition = edition;
        Set_Edition(edition);
        JOB.proof = 0;
        CURRENT_COMPONENT = component;
        Job_To_Form(&JOB);
    }
    /* The sample item K<icon>_01 of the component instead of its defaults,
       in the edition it stores. */
    void Open_Sample_File(int component, int icon)
    {
        Open(component, EDITION_2025);
        const std::string path = std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(icon) + "_01.INP";
        FILE* fp = fopen(path.c_str(), "r");
        ASSERT_NE(fp, nullptr) << path;
        ASSERT_EQ(Read_Input_File(fp, &JOB, component), 0) << path;
        fclose(fp);
        Set_Edition(JOB.edition);
        Job_To_Form(&JOB);
    }
    void Draw()
    {
        New_Page();
        Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    /* The number field on the row of the caption. */
    const ViewItem* Field_Right_Of(const char* caption) const
    {
        const ViewItem* c = Caption_With(view, caption);
        if (!c)
            return nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->y == c->y && it->x > c->x)
                return it;
        return nullptr;
    }
    /* What the main loop does after a changed value. */
    void Changed()
    {
        Draw();
        Check_Job();
        Draw();
    }
    /* Paints the page (and so the sketch); with FORMS_SNAPSHOT_DIR set, or
       always for a name, the screen goes to <dir>/<name>.png. */
    void Paint(const char* name = nullptr)
    {
        Layout_View_Area(view);
        Activate_Prop_Sheet();
        if (!name)
            return;
        const char* keep = getenv("FORMS_SNAPSHOT_DIR");
        std::string dir = keep && keep[0] ? keep : "forms_pages";
        std::filesystem::create_directories(dir);
        kwvtest::Save_Screen_PNG((dir + "/" + name + ".png").c_str());
    }
};

/* The number fields of the view that take input now. */
inline std::vector<const ViewItem*> Enabled_Number_Fields(int view)
{
    std::vector<const ViewItem*> out;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->dvalue && (!it->enabled || *it->enabled != 0))
            out.push_back(it);
    return out;
}

#endif

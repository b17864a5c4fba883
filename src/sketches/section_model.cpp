#include "sketches/section_model.h"

#include <cstdlib>

#include "profiles/profile_elements.h"
#include "qeltextr/dwqb.h"

int Free_Section_Element_Model(SectionElementModel* model)
{
    if (model == nullptr)
        return 0;
    if (model->nodes != nullptr) {
        if (model->node_count > 0)
            std::free(model->nodes[0]);
        std::free(model->nodes);
    }
    if (model->elements != nullptr) {
        for (int i = 0; i < model->element_count; i++) {
            std::free(model->elements[i]->outline_y);
            std::free(model->elements[i]->outline_z);
        }
        if (model->element_count > 0)
            std::free(model->elements[0]);
        std::free(model->elements);
    }
    std::free(model);
    return 0;
}

/* The creation, the setters and the engine load of the model are here in
   the form the imported sections need; the model's drawing on screen and
   in the print list and its 3-D faces are not: those two calls write
   nothing yet. */

SectionElementModel* New_Section_Element_Model(int n, int m)
{
    return Alloc_Profile_Element_Model(n, m);
}

int Set_Section_Model_Node(SectionElementModel* model, int i, double y, double z)
{
    if (model == nullptr || i < 0 || i >= model->node_count)
        return 0;
    model->nodes[i]->y = y;
    model->nodes[i]->z = z;
    return 1;
}

int Set_Section_Model_Element(SectionElementModel* model, int i, int start, int end, double rise, double t1,
                              double t2, double a1, double a2, double c6, double c7, double c8, double c9)
{
    if (model == nullptr || i < 0 || i >= model->element_count || start < 0 || start >= model->node_count ||
        end < 0 || end >= model->node_count)
        return 0;
    SectionModelElement* e = model->elements[i];
    e->start = start;
    e->end = end;
    e->rise = rise;
    e->t1 = t1;
    e->t2 = t2;
    e->a1 = a1;
    e->a2 = a2;
    e->c6 = c6;
    e->c7 = c7;
    e->c8 = c8;
    e->c9 = c9;
    model->nodes[start]->use_count++;
    model->nodes[end]->use_count++;
    return 1;
}

void Compute_Section_Model(SectionElementModel* model)
{
    if (model == nullptr)
        return;
    Dwqb_Clear_Model();
    for (int i = 0; i < model->node_count; i++)
        if (model->nodes[i]->use_count > 0)
            Dwqb_Add_Node(i, model->nodes[i]->y, model->nodes[i]->z);
    const double deg = 0.017453292519943295;
    for (int i = 0; i < model->element_count; i++) {
        const SectionModelElement* e = model->elements[i];
        const double par[9] = { e->t1, e->t2, e->rise, e->a1 * deg, e->a2 * deg, e->c6, e->c8, e->c7, e->c9 };
        Dwqb_Add_Line(i, 0, e->start, e->end, par);
    }
    model->y_min = model->y_max = model->z_min = model->z_max = 0.0;
    if (Dwqb_Compute() == 0)
        Dwqb_Get_Extents(&model->y_min, &model->z_min, &model->y_max, &model->z_max);
}

void Plot_Section_Model(FILE* stream, SectionElementModel* model, double x1, double y1, double x2, double y2)
{
    (void)stream;
    (void)model;
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
}

void Write_Section_Model_3D(SectionElementModel* model, FILE* stream, int attribute, int arc_mode,
                            const double* start, const double* end, const double* frame)
{
    (void)model;
    (void)stream;
    (void)attribute;
    (void)arc_mode;
    (void)start;
    (void)end;
    (void)frame;
}

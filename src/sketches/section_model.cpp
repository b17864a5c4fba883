#include "sketches/section_model.h"

#include <cstdlib>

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

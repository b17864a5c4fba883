/* Helpers shared by the view-area modules (areas, painting, events, text box). */
#ifndef FORMKIT_VIEWS_INTERNAL_H
#define FORMKIT_VIEWS_INTERNAL_H

#include "formkit/views.h"

/* Applies the stored scroll position as Layout_View_Area does. */
void View_Apply_Scroll(ViewArea* a);

#endif

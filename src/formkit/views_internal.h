/* Helpers shared by the view-area modules (areas, painting, events, text box). */
#ifndef FORMKIT_VIEWS_INTERNAL_H
#define FORMKIT_VIEWS_INTERNAL_H

#include "formkit/views.h"

/* Applies the stored scroll position as Layout_View_Area does. */
void View_Apply_Scroll(ViewArea* a);

/* Takes every item bound to a variable inside one of the blocks (count
   blocks of size bytes each: rows a table frees) out of the view, so that
   no repaint, event or lookup reaches them once they are freed. */
void Remove_View_Items_In(int view, const void* const* blocks, size_t count, size_t size);

#endif

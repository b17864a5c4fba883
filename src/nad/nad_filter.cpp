/* Rule display filter: no application definition file is read yet, so every
   rule stays visible. */
#include "nad/nad_filter.h"

void Load_NAD_Display_Filter()
{
}

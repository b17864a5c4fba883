#ifndef NAD_NAD_FILTER_H
#define NAD_NAD_FILTER_H
/* Rule display filter of the annex pages: which rules this application shows. */

/* Reads the application definition files once per run. */
void Load_NAD_Display_Filter();

#endif

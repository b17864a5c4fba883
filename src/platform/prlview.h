/* The print-list viewer of the host stand-in: reads a print list and lays
   it out on A4 pages of a PDF. */
#ifndef PLATFORM_PRLVIEW_H
#define PLATFORM_PRLVIEW_H

/* 0 on success; 1 when the list cannot be read, 2 when the PDF cannot be
   written. */
int Render_Print_List_PDF(const char* prl_path, const char* pdf_path);

#endif

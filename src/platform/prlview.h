/* The print-list viewer of the host stand-in: reads a print list and lays
   it out on A4 pages of a PDF. */
#ifndef PLATFORM_PRLVIEW_H
#define PLATFORM_PRLVIEW_H

#include <cstddef>
#include <cstdio>

/* The records of a list that the viewer could not read and skipped: how
   many, and the line (from 1) of the first; 0 when it is not known. */
struct PrintListDamage {
    int skipped = 0;
    size_t first_line = 0;
};

/* 0 on success; 1 when the list cannot be read, 2 when the PDF cannot be
   written (an old PDF then stays), 3 when the PDF was written without the
   damaged records of the list (damage, when given, says which). */
int Render_Print_List_PDF(const char* prl_path, const char* pdf_path, PrintListDamage* damage = nullptr);

/* One line on the stream that names the list and its skipped records. */
void Report_Print_List_Damage(FILE* to, const char* prl_path, const PrintListDamage& damage);

#endif

/* prl2pdf IN.PRL OUT.pdf: renders a print list as the host viewer shows it.
   Exit code 0 when the whole list was rendered, 1 when the list cannot be
   read (missing, a folder, no regular file such as a pipe), when the file
   is no print list (empty, a picture) or when the PDF cannot be written
   (an old PDF then stays whole); one line on standard error says which
   and why, and no PDF is written from what is no list. 3 when
   damaged records were skipped (the PDF holds the rest; one line on
   standard error names them). 4 when the list is longer than any the
   program writes (PRINT_LIST_LIMIT): it is not read, and one line names the
   file and the limit. 1 also when the new PDF stands but is not known to
   be on the disk (its folder's sync failed): one line says so, and 1 when
   the list was replaced while its PDF was made (no PDF of a list that no
   longer stands goes beside it): one line says so. */
#include <cstdio>

#include "platform/prlview.h"
#include "platform/terminal.h"

int main(int argc, char** argv)
{
    Terminal_Streams_To_Locale();
    if (argc != 3) {
        std::printf("usage: %s IN.PRL OUT.pdf\n", argc > 0 ? argv[0] : "prl2pdf");
        return 2;
    }
    return Print_List_To_PDF_Command(argv[1], argv[2]);
}

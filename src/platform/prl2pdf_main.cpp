/* prl2pdf IN.PRL OUT.pdf: renders a print list as the host viewer shows it. */
#include <cstdio>

#include "platform/prlview.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::printf("usage: %s IN.PRL OUT.pdf\n", argc > 0 ? argv[0] : "prl2pdf");
        return 2;
    }
    return Render_Print_List_PDF(argv[1], argv[2]) == 0 ? 0 : 1;
}

#include <string>

#include "fuzz/fuzz_targets.h"
#include "platform/prlview.h"

/* A print list rendered to a PDF, as preview, print and prl2pdf do. */
int Fuzz_Print_List(const uint8_t* data, size_t size)
{
    std::string list = Fuzz_File("F_01.PRL", data, size);
    std::string pdf = list.substr(0, list.size() - 3) + "pdf";
    Render_Print_List_PDF(list.c_str(), pdf.c_str());
    return 0;
}

#include "platform/prlview.h"

int Render_Print_List_PDF(const char* prl_path, const char* pdf_path)
{
    (void)prl_path;
    (void)pdf_path;
    return 1;
}

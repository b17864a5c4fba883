#include "stahl_ec3/komponenten/column_web_panel.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Column_Web_Panel_Init(ColumnWebPanelRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Column_Web_Panel_Clear(ColumnWebPanelRecord* rec)
{
    (void)rec;
}

void Column_Web_Panel_Defaults(ColumnWebPanelRecord* rec)
{
    (void)rec;
}

void Column_Web_Panel_Copy(const ColumnWebPanelRecord* src, ColumnWebPanelRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Column_Web_Panel_Prepare(ColumnWebPanelRecord* rec)
{
    (void)rec;
}

int Column_Web_Panel_Check(ColumnWebPanelRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Column_Web_Panel_Compute(ColumnWebPanelRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Column_Web_Panel_Write(FILE* fp, const ColumnWebPanelRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", COLUMN_WEB_PANEL_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Column_Web_Panel_Read(FILE* fp, ColumnWebPanelRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, COLUMN_WEB_PANEL_BLOCK_VERSION, 0) ? 0 : 1;
}

void Column_Web_Panel_Print_Input(ColumnWebPanelRecord* rec, PrintStream* s, int info, int graphic)
{
    (void)info;
    (void)graphic;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 1\n", LINE_LEAD);
}

#include "stahl_ec3/komponenten/column_web_tension.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Column_Web_Tension_Init(ColumnWebTensionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Column_Web_Tension_Clear(ColumnWebTensionRecord* rec)
{
    (void)rec;
}

void Column_Web_Tension_Defaults(ColumnWebTensionRecord* rec)
{
    (void)rec;
}

void Column_Web_Tension_Copy(const ColumnWebTensionRecord* src, ColumnWebTensionRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Column_Web_Tension_Prepare(ColumnWebTensionRecord* rec)
{
    (void)rec;
}

int Column_Web_Tension_Check(ColumnWebTensionRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Column_Web_Tension_Compute(ColumnWebTensionRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Column_Web_Tension_Write(FILE* fp, const ColumnWebTensionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", COLUMN_WEB_TENSION_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Column_Web_Tension_Read(FILE* fp, ColumnWebTensionRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, COLUMN_WEB_TENSION_BLOCK_VERSION, 0) ? 0 : 1;
}

void Column_Web_Tension_Print_Input(ColumnWebTensionRecord* rec, PrintStream* s, int info, int graphic)
{
    (void)info;
    (void)graphic;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 3\n", LINE_LEAD);
}

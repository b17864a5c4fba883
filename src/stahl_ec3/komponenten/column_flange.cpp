#include "stahl_ec3/komponenten/column_flange.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Column_Flange_Init(ColumnFlangeRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Column_Flange_Clear(ColumnFlangeRecord* rec)
{
    (void)rec;
}

void Column_Flange_Defaults(ColumnFlangeRecord* rec)
{
    (void)rec;
}

void Column_Flange_Copy(const ColumnFlangeRecord* src, ColumnFlangeRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Column_Flange_Prepare(ColumnFlangeRecord* rec)
{
    (void)rec;
}

int Column_Flange_Check(ColumnFlangeRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Column_Flange_Compute(ColumnFlangeRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Column_Flange_Write(FILE* fp, const ColumnFlangeRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", COLUMN_FLANGE_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Column_Flange_Read(FILE* fp, ColumnFlangeRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, COLUMN_FLANGE_BLOCK_VERSION, 0) ? 0 : 1;
}

void Column_Flange_Print_Input(ColumnFlangeRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 4\n", LINE_LEAD);
}

#include "stahl_ec3/komponenten/column_web_compression.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Column_Web_Compression_Init(ColumnWebCompressionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Column_Web_Compression_Clear(ColumnWebCompressionRecord* rec)
{
    (void)rec;
}

void Column_Web_Compression_Defaults(ColumnWebCompressionRecord* rec)
{
    (void)rec;
}

void Column_Web_Compression_Copy(const ColumnWebCompressionRecord* src, ColumnWebCompressionRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Column_Web_Compression_Prepare(ColumnWebCompressionRecord* rec)
{
    (void)rec;
}

int Column_Web_Compression_Check(ColumnWebCompressionRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Column_Web_Compression_Compute(ColumnWebCompressionRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Column_Web_Compression_Write(FILE* fp, const ColumnWebCompressionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", COLUMN_WEB_COMPRESSION_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Column_Web_Compression_Read(FILE* fp, ColumnWebCompressionRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, COLUMN_WEB_COMPRESSION_BLOCK_VERSION, 0) ? 0 : 1;
}

void Column_Web_Compression_Print_Input(ColumnWebCompressionRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 2\n", LINE_LEAD);
}

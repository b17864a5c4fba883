#include "stahl_ec3/komponenten/plate_bearing.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Plate_Bearing_Init(PlateBearingRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Plate_Bearing_Clear(PlateBearingRecord* rec)
{
    (void)rec;
}

void Plate_Bearing_Defaults(PlateBearingRecord* rec)
{
    (void)rec;
}

void Plate_Bearing_Copy(const PlateBearingRecord* src, PlateBearingRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Plate_Bearing_Prepare(PlateBearingRecord* rec)
{
    (void)rec;
}

int Plate_Bearing_Check(PlateBearingRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Plate_Bearing_Compute(PlateBearingRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Plate_Bearing_Write(FILE* fp, const PlateBearingRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", PLATE_BEARING_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Plate_Bearing_Read(FILE* fp, PlateBearingRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, PLATE_BEARING_BLOCK_VERSION, 0) ? 0 : 1;
}

void Plate_Bearing_Print_Input(PlateBearingRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 12\n", LINE_LEAD);
}

#include "stahl_ec3/komponenten/plate.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Plate_Init(PlateComponentRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Plate_Clear(PlateComponentRecord* rec)
{
    (void)rec;
}

void Plate_Defaults(PlateComponentRecord* rec)
{
    (void)rec;
}

void Plate_Copy(const PlateComponentRecord* src, PlateComponentRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Plate_Prepare(PlateComponentRecord* rec)
{
    (void)rec;
}

int Plate_Check(PlateComponentRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Plate_Compute(PlateComponentRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Plate_Write(FILE* fp, const PlateComponentRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", PLATE_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Plate_Read(FILE* fp, PlateComponentRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, PLATE_BLOCK_VERSION, 0) ? 0 : 1;
}

void Plate_Print_Input(PlateComponentRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 9\n", LINE_LEAD);
}

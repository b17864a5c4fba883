#include "stahl_ec3/komponenten/end_plate.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void End_Plate_Init(EndPlateRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void End_Plate_Clear(EndPlateRecord* rec)
{
    (void)rec;
}

void End_Plate_Defaults(EndPlateRecord* rec)
{
    (void)rec;
}

void End_Plate_Copy(const EndPlateRecord* src, EndPlateRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void End_Plate_Prepare(EndPlateRecord* rec)
{
    (void)rec;
}

int End_Plate_Check(EndPlateRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int End_Plate_Compute(EndPlateRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int End_Plate_Write(FILE* fp, const EndPlateRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", END_PLATE_BLOCK_VERSION) < 0 ? 1 : 0;
}

int End_Plate_Read(FILE* fp, EndPlateRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, END_PLATE_BLOCK_VERSION, 0) ? 0 : 1;
}

void End_Plate_Print_Input(EndPlateRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 5\n", LINE_LEAD);
}

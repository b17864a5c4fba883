#include "stahl_ec3/komponenten/thermal_end_plate.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Thermal_End_Plate_Init(ThermalEndPlateRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Thermal_End_Plate_Clear(ThermalEndPlateRecord* rec)
{
    (void)rec;
}

void Thermal_End_Plate_Defaults(ThermalEndPlateRecord* rec)
{
    (void)rec;
}

void Thermal_End_Plate_Copy(const ThermalEndPlateRecord* src, ThermalEndPlateRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Thermal_End_Plate_Prepare(ThermalEndPlateRecord* rec)
{
    (void)rec;
}

int Thermal_End_Plate_Check(ThermalEndPlateRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Thermal_End_Plate_Compute(ThermalEndPlateRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Thermal_End_Plate_Write(FILE* fp, const ThermalEndPlateRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", THERMAL_END_PLATE_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Thermal_End_Plate_Read(FILE* fp, ThermalEndPlateRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, THERMAL_END_PLATE_BLOCK_VERSION, 0) ? 0 : 1;
}

void Thermal_End_Plate_Print_Input(ThermalEndPlateRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 15\n", LINE_LEAD);
}

#include "stahl_ec3/komponenten/bolts_shear.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Bolts_Shear_Init(BoltsShearRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Bolts_Shear_Clear(BoltsShearRecord* rec)
{
    (void)rec;
}

void Bolts_Shear_Defaults(BoltsShearRecord* rec)
{
    (void)rec;
}

void Bolts_Shear_Copy(const BoltsShearRecord* src, BoltsShearRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Bolts_Shear_Prepare(BoltsShearRecord* rec)
{
    (void)rec;
}

int Bolts_Shear_Check(BoltsShearRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Bolts_Shear_Compute(BoltsShearRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Bolts_Shear_Write(FILE* fp, const BoltsShearRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", BOLTS_SHEAR_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Bolts_Shear_Read(FILE* fp, BoltsShearRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, BOLTS_SHEAR_BLOCK_VERSION, 0) ? 0 : 1;
}

void Bolts_Shear_Print_Input(BoltsShearRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 11\n", LINE_LEAD);
}

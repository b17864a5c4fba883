#include "stahl_ec3/komponenten/flange_cleat.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Flange_Cleat_Init(FlangeCleatRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Flange_Cleat_Clear(FlangeCleatRecord* rec)
{
    (void)rec;
}

void Flange_Cleat_Defaults(FlangeCleatRecord* rec)
{
    (void)rec;
}

void Flange_Cleat_Copy(const FlangeCleatRecord* src, FlangeCleatRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Flange_Cleat_Prepare(FlangeCleatRecord* rec)
{
    (void)rec;
}

int Flange_Cleat_Check(FlangeCleatRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Flange_Cleat_Compute(FlangeCleatRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Flange_Cleat_Write(FILE* fp, const FlangeCleatRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", FLANGE_CLEAT_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Flange_Cleat_Read(FILE* fp, FlangeCleatRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, FLANGE_CLEAT_BLOCK_VERSION, 0) ? 0 : 1;
}

void Flange_Cleat_Print_Input(FlangeCleatRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 6\n", LINE_LEAD);
}

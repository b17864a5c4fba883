#include "stahl_ec3/komponenten/bolts_tension.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Bolts_Tension_Init(BoltsTensionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Bolts_Tension_Clear(BoltsTensionRecord* rec)
{
    (void)rec;
}

void Bolts_Tension_Defaults(BoltsTensionRecord* rec)
{
    (void)rec;
}

void Bolts_Tension_Copy(const BoltsTensionRecord* src, BoltsTensionRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Bolts_Tension_Prepare(BoltsTensionRecord* rec)
{
    (void)rec;
}

int Bolts_Tension_Check(BoltsTensionRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Bolts_Tension_Compute(BoltsTensionRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Bolts_Tension_Write(FILE* fp, const BoltsTensionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", BOLTS_TENSION_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Bolts_Tension_Read(FILE* fp, BoltsTensionRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, BOLTS_TENSION_BLOCK_VERSION, 0) ? 0 : 1;
}

void Bolts_Tension_Print_Input(BoltsTensionRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 10\n", LINE_LEAD);
}

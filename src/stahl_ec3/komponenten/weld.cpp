#include "stahl_ec3/komponenten/weld.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Weld_Init(WeldComponentRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Weld_Clear(WeldComponentRecord* rec)
{
    (void)rec;
}

void Weld_Defaults(WeldComponentRecord* rec)
{
    (void)rec;
}

void Weld_Copy(const WeldComponentRecord* src, WeldComponentRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Weld_Prepare(WeldComponentRecord* rec)
{
    (void)rec;
}

int Weld_Check(WeldComponentRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Weld_Compute(WeldComponentRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Weld_Write(FILE* fp, const WeldComponentRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", WELD_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Weld_Read(FILE* fp, WeldComponentRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, WELD_BLOCK_VERSION, 0) ? 0 : 1;
}

void Weld_Print_Input(WeldComponentRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 19\n", LINE_LEAD);
}

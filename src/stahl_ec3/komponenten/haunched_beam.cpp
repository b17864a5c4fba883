#include "stahl_ec3/komponenten/haunched_beam.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Haunched_Beam_Init(HaunchedBeamRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Haunched_Beam_Clear(HaunchedBeamRecord* rec)
{
    (void)rec;
}

void Haunched_Beam_Defaults(HaunchedBeamRecord* rec)
{
    (void)rec;
}

void Haunched_Beam_Copy(const HaunchedBeamRecord* src, HaunchedBeamRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Haunched_Beam_Prepare(HaunchedBeamRecord* rec)
{
    (void)rec;
}

int Haunched_Beam_Check(HaunchedBeamRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Haunched_Beam_Compute(HaunchedBeamRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Haunched_Beam_Write(FILE* fp, const HaunchedBeamRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", HAUNCHED_BEAM_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Haunched_Beam_Read(FILE* fp, HaunchedBeamRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, HAUNCHED_BEAM_BLOCK_VERSION, 0) ? 0 : 1;
}

void Haunched_Beam_Print_Input(HaunchedBeamRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 20\n", LINE_LEAD);
}

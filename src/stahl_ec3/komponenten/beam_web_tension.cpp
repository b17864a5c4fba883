#include "stahl_ec3/komponenten/beam_web_tension.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Beam_Web_Tension_Init(BeamWebTensionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Beam_Web_Tension_Clear(BeamWebTensionRecord* rec)
{
    (void)rec;
}

void Beam_Web_Tension_Defaults(BeamWebTensionRecord* rec)
{
    (void)rec;
}

void Beam_Web_Tension_Copy(const BeamWebTensionRecord* src, BeamWebTensionRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Beam_Web_Tension_Prepare(BeamWebTensionRecord* rec)
{
    (void)rec;
}

int Beam_Web_Tension_Check(BeamWebTensionRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Beam_Web_Tension_Compute(BeamWebTensionRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Beam_Web_Tension_Write(FILE* fp, const BeamWebTensionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", BEAM_WEB_TENSION_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Beam_Web_Tension_Read(FILE* fp, BeamWebTensionRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, BEAM_WEB_TENSION_BLOCK_VERSION, 0) ? 0 : 1;
}

void Beam_Web_Tension_Print_Input(BeamWebTensionRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 8\n", LINE_LEAD);
}

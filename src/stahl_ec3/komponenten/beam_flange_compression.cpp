#include "stahl_ec3/komponenten/beam_flange_compression.h"

#include <cstring>

#include "stahl_ec3/komponenten/stub_hooks.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

void Beam_Flange_Compression_Init(BeamFlangeCompressionRecord* rec)
{
    if (!rec)
        return;
    memset(rec, 0, sizeof *rec);
    rec->std_factors = 1;
}

void Beam_Flange_Compression_Clear(BeamFlangeCompressionRecord* rec)
{
    (void)rec;
}

void Beam_Flange_Compression_Defaults(BeamFlangeCompressionRecord* rec)
{
    (void)rec;
}

void Beam_Flange_Compression_Copy(const BeamFlangeCompressionRecord* src, BeamFlangeCompressionRecord* dst)
{
    if (src && dst)
        *dst = *src;
}

void Beam_Flange_Compression_Prepare(BeamFlangeCompressionRecord* rec)
{
    (void)rec;
}

int Beam_Flange_Compression_Check(BeamFlangeCompressionRecord* rec, PrintStream* s, int detail, int msgbox)
{
    (void)rec; (void)s; (void)detail; (void)msgbox;
    return STUB_CHECK_RESULT;
}

int Beam_Flange_Compression_Compute(BeamFlangeCompressionRecord* rec, PrintStream* s, int detail)
{
    (void)rec; (void)s; (void)detail;
    STUB_COMPUTE_CALLS++;
    return STUB_COMPUTE_RESULT;
}

int Beam_Flange_Compression_Write(FILE* fp, const BeamFlangeCompressionRecord* rec)
{
    if (!fp || !rec)
        return 1;
    return fprintf(fp, " %d\n", BEAM_FLANGE_COMPRESSION_BLOCK_VERSION) < 0 ? 1 : 0;
}

int Beam_Flange_Compression_Read(FILE* fp, BeamFlangeCompressionRecord* rec)
{
    int version = 0;
    if (!fp || !rec)
        return 1;
    if (fscanf(fp, "%d", &version) != 1)
        return 1;
    return Check_Block_Version(version, BEAM_FLANGE_COMPRESSION_BLOCK_VERSION, 0) ? 0 : 1;
}

void Beam_Flange_Compression_Print_Input(BeamFlangeCompressionRecord* rec, PrintStream* s, int info)
{
    (void)info;
    if (!rec || !s)
        return;
    Print_List_Text(s, "%sEingabedaten der Grundkomponente 7\n", LINE_LEAD);
}

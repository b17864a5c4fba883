/* The stand-alone fastener, weld and T-stub record: initialiser, defaults,
   owner links and its block of the input file (version 1). */
#include "tstub_module/tstub_module.h"

#include "base/edition.h"
#include "fasteners/weld.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"

#include <cstring>

// Sets up, fills, saves and loads one record that holds a fastener, a weld and two T-stub checks
// with shared material, partial factors and print settings. Init clears the raw memory and gives
// back nothing, so a record already in use has to pass through _Release first, as Defaults and
// Read do. Write and _Read_Block go through the same fields in the same order, and the version
// number at the head tells the reader which of them are there. The two Link functions hand the
// record's options on to its connections, partly as copies and partly as a pointer into the
// record.
void Fastener_Weld_TStub_Init(FastenerWeldTStubRecord* r)
{
    if (!r)
        return;
    /* a record is initialised on creation: nothing in it is owned yet */
    memset(r, 0, sizeof *r);
    r->edition = 0;
    Init_Partial_Factors(&r->partial_factors);
    r->partial_factors.take_from_annex = 1;
    Fill_Annex_Factors(r->partial_factors.source, &r->partial_factors.annex);
    r->print_option = 0;
    Init_Steel_Material(&r->material);
    r->stored_flag = 0;
    r->forces_given = 0;
    r->fastener_on = 1;
    Init_Fastener_Connection(&r->fastener);
    r->weld_on = 1;
    Init_Weld_Connection(&r->weld);
    r->tstub_on = 1;
    Init_TStub(&r->tstub);
    r->compression_on = 1;
    Init_TStub_Compression(&r->compression);
    r->U_max = 0;
    // PrintControl_Defaults gives back the remarks it finds, so the pointer has to be null before
    // the call.
    r->print.remarks = nullptr;
    PrintControl_Defaults(&r->print);
}

/* Gives back what the record owns (the remarks) before it is initialised
   again. */
static void _Release(FastenerWeldTStubRecord* r)
{
    PrintControl_Defaults(&r->print);
}

void Fastener_Weld_TStub_Defaults(FastenerWeldTStubRecord* r)
{
    if (!r)
        return;
    // This has to come before Init, whose memset would otherwise drop the pointer to the remarks.
    // It also means that the record passed in must have been initialised once.
    _Release(r);
    Fastener_Weld_TStub_Init(r);
    r->edition = 1;
    Set_Edition(1);
    r->print_option = 0;
    r->forces_given = 1;
    r->stored_flag = 0;
    Set_Default_Steel_Material(&r->material);

    FastenerConnection* fc = &r->fastener;
    Set_Fastener_Record_Defaults(&fc->fastener);
    // The category depends on hv_set, which the line above has just filled, so the two lines
    // cannot be swapped.
    fc->tension_category = fc->fastener.hv_set ? TENSION_CATEGORY_E : TENSION_CATEGORY_D;
    fc->plate1.t = 10;
    fc->plate2.t = 16;
    fc->e1_1 = 50;
    fc->e1_2 = 40;
    fc->e2_1 = 30;
    fc->e2_2 = 30;
    fc->p1 = 70;
    fc->p2 = 80;

    WeldConnection* wc = &r->weld;
    Set_Weld_Record_Defaults(&wc->weld);
    wc->side = 0;
    wc->plate1.t = 10;
    wc->plate2.t = 16;
    wc->options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRICITY;

    TStub* t = &r->tstub;
    t->single_row = 1;
    t->inner_row = 0;
    t->e = 50;
    t->e1 = 60;
    t->m = 30;
    t->m1 = 25;
    t->flange.t = 20;
    t->flange.l = 140;
    Set_Fastener_Record_Defaults(&t->bolts);

    CompressionTStub* c = &r->compression;
    c->plate.t = 20;
    c->plate.b = 250;
    c->plate.l = 400;
    c->c1 = 40;
    c->c2 = 0;
    c->t_s = 10;
    c->b_s = 250;
}

// Returns 0 on success and 1 at the first write that fails; the parts after it are then skipped
// and the file keeps an incomplete block.
int Fastener_Weld_TStub_Write(FILE* f, FastenerWeldTStubRecord* r)
{
    if (!f || !r)
        return 1;
    if (fprintf(f, " %d\n", FWT_BLOCK_VERSION) < 0)
        return 1;
    if (fprintf(f, " %d %d %d %d %d %d %d %d\n", r->edition, r->fastener_on, r->weld_on, r->tstub_on,
                r->compression_on, r->stored_flag, r->forces_given, r->print_option) < 0)
        return 1;
    if (Write_Partial_Factors(f, &r->partial_factors) || Write_Steel_Material(f, &r->material) ||
        Write_Fastener_Connection(f, &r->fastener) || Write_Weld_Connection(f, &r->weld) ||
        Write_TStub(f, &r->tstub) || Write_TStub_Compression(f, &r->compression) ||
        Write_PrintControl(f, &r->print))
        return 1;
    return 0;
}

static int _Read_Block(FILE* f, FastenerWeldTStubRecord* r)
{
    int version = 0;
    if (Read_Values(f, "%d", &version) != 1)
        return 1;
    if (version < 0) {                  /* asks for the default record */
        Fastener_Weld_TStub_Defaults(r);
        return 0;
    }
    if (!Check_Block_Version(version, FWT_BLOCK_VERSION, 0))
        return 1;
    // A version 0 block carries no edition number, so the record keeps the 0 from Init.
    if (version >= 1) {
        if (Read_Values(f, "%d", &r->edition) != 1 || r->edition < 0 || r->edition > 1)
            return 1;
        Set_Edition(r->edition);
    }
    if (Read_Values(f, "%d%d%d%d%d%d%d", &r->fastener_on, &r->weld_on, &r->tstub_on, &r->compression_on,
                    &r->stored_flag, &r->forces_given, &r->print_option) != 7)
        return 1;
    // The fastener reader is given fastener_on, so the line of switches has to be read before the
    // parts.
    if (Read_Partial_Factors(f, &r->partial_factors) || Read_Steel_Material(f, &r->material) ||
        Read_Fastener_Connection(f, &r->fastener, r->fastener_on) || Read_Weld_Connection(f, &r->weld) ||
        Read_TStub(f, &r->tstub) || Read_TStub_Compression(f, &r->compression) ||
        Read_PrintControl(f, &r->print))
        return 1;
    // Set after Read_PrintControl, so that both outputs are on for version 0 whatever was read.
    if (version == 0) {
        r->print.intermediate_results = 1;
        r->print.sketches = 1;
    }
    return 0;
}

// Returns 0 or 1 like Write. After a failure the record holds the values read so far on top of the
// initial ones, and stored_flag is 0 in either case, whatever the file says.
int Fastener_Weld_TStub_Read(FILE* f, FastenerWeldTStubRecord* r)
{
    if (!f || !r)
        return 1;
    _Release(r);
    Fastener_Weld_TStub_Init(r);
    int result = _Read_Block(f, r);
    r->stored_flag = 0;
    return result;
}

// The options are copied, so a later change of print_option or forces_given needs a new call. The
// partial factors are linked by address, so the record must not move or go away while the
// connection uses them.
FastenerWeldTStubRecord* Link_Fastener_Connection_Options(FastenerWeldTStubRecord* r)
{
    if (!r)
        return r;
    r->fastener.shared_material = r->print_option;
    r->fastener.forces_given = r->forces_given;
    r->fastener.print_summary = 1;
    r->fastener.partial_factors = &r->partial_factors;
    r->fastener.k2_one = 0;
    return r;
}

// Same rules as for the fastener: copied options, and factors that point into this record.
void Link_Weld_Connection_Options(FastenerWeldTStubRecord* r)
{
    if (!r)
        return;
    r->weld.print_option = r->print_option;
    r->weld.forces_given = r->forces_given;
    r->weld.summary = 1;
    r->weld.factors = &r->partial_factors;
}

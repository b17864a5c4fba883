#ifndef TSTUB_MODULE_TSTUB_MODULE_H
#define TSTUB_MODULE_TSTUB_MODULE_H
/* Stand-alone fastener, weld and T-stub component: one record that checks a
   fastener connection, a weld connection, an equivalent T-stub in tension
   and a T-stub in compression on concrete or grout (EN 1993-1-8 6.2.5),
   each switched on or off, with its input-file block, its compute-and-print
   driver, the input protocols and the print-list figures of its T-stubs.
   No component number and no page of the program reaches it.
   Lengths in mm, forces in N, stresses in N/mm². */
#include "fasteners/fastconn.h"
#include "fasteners/weld_connection.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "stahl_ec3/komponenten/tstub.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/textout.h"

#include <cstdio>

enum {
    FWT_BLOCK_VERSION = 1,
    TSTUB_BLOCK_VERSION = 8,
    TSTUB_GEOMETRY_VERSION = 6,
    TSTUB_COMPRESSION_VERSION = 2
};

/* Status bit of the compression T-stub: the check failed. */
enum { TSTUB_COMPRESSION_FAILED = 2 };

/* Equivalent T-stub in compression: a base plate on a column plate
   ("Fußplatte", c2 < 0.1) or a T-stub flange on its web (c2 >= 0.1),
   resting on concrete or grout. */
struct CompressionTStub {
    SteelPlate plate;           /* t_p (flange layout: t_f), b_p, l_p and the steel */
    double beta_j;              /* joint coefficient, initially 2/3 */
    double alpha;               /* given A_c1/A_c0 held in 1..9; below 0.001 computed */
    SteelMaterial concrete;     /* the concrete class (f_y in use = class f_ck) */
    double f_ck;                /* in use */
    double c1;
    double c2;                  /* < 0.1: base-plate layout */
    double t_s;
    double b_s;
    double F_c_Ed;
    /* owner options */
    int print_option;
    int forces_given;
    int summary;
    const PartialFactors* partial_factors;  /* not owned; γM0 */
    /* results */
    double l_eff;
    double b_eff;
    int status;
    double F_c_Rd;
    double c;                   /* c_max */
    double U;
};

struct FastenerWeldTStubRecord {
    int edition;
    PartialFactors partial_factors;
    int print_option;           /* compact material lines */
    SteelMaterial material;
    int stored_flag;            /* written and read; no operation reads it */
    int forces_given;
    int fastener_on;
    FastenerConnection fastener;
    int weld_on;
    WeldConnection weld;
    int tstub_on;
    TStub tstub;
    int compression_on;
    CompressionTStub compression;
    double U_max;               /* below -0.001: a check failed */
    PrintControl print;
};

/* ---- The record, its block and the driver ---- */
void Fastener_Weld_TStub_Init(FastenerWeldTStubRecord* record);
void Fastener_Weld_TStub_Defaults(FastenerWeldTStubRecord* record);
int Fastener_Weld_TStub_Write(FILE* file, FastenerWeldTStubRecord* record);
int Fastener_Weld_TStub_Read(FILE* file, FastenerWeldTStubRecord* record);
void Fastener_Weld_TStub_Compute(FastenerWeldTStubRecord* record, PrintStream* stream);

/* Owner options of the four sub-records: print option, forces given,
   summary 1 and the record's partial factors. */
FastenerWeldTStubRecord* Link_Fastener_Connection_Options(FastenerWeldTStubRecord* record);
void Link_Weld_Connection_Options(FastenerWeldTStubRecord* record);
void Link_TStub_Options(FastenerWeldTStubRecord* record);
void Link_TStub_Compression_Options(FastenerWeldTStubRecord* record);

/* ---- Equivalent T-stub in tension: copy, block, protocol ---- */
void Copy_TStub(const TStub* source, TStub* target);
int Write_TStub(FILE* file, TStub* tstub);
/* The caller initialises the record first. A row count outside 1..20 is a
   read error before anything is stored. */
int Read_TStub(FILE* file, TStub* tstub);
int Is_L_Stub_Flange(const TStub* tstub);
void Print_TStub_Input(TStub* tstub, PrintStream* stream, int parameter_line);
/* Short labels of the literature models for four bolts per row. */
extern const char* const TSTUB_FOUR_BOLT_LABELS[3];

/* ---- T-stub in compression ---- */
void Init_TStub_Compression(CompressionTStub* record);
void Copy_TStub_Compression(const CompressionTStub* source, CompressionTStub* target);
int Check_TStub_Compression_Input(CompressionTStub* record, PrintStream* stream, int message_flag,
                                  int label_flag);
/* 0 met, 1 failed; message_flag is handed to the input check. */
int Check_TStub_Compression(CompressionTStub* record, PrintStream* stream, int detail, int message_flag);
int Write_TStub_Compression(FILE* file, CompressionTStub* record);
int Read_TStub_Compression(FILE* file, CompressionTStub* record);
void Print_TStub_Compression_Input(CompressionTStub* record, PrintStream* stream, int parameter_line);
/* Test seam: the pass after which the spreading-ratio iteration gives up
   (20, that is 21 passes, unless a test sets another). */
void Set_TStub_Compression_Pass_Limit(int last_pass);

/* ---- Weld connection input protocol ---- */
void Print_Weld_Connection_Input(WeldConnection* connection, PrintStream* stream, int parameter_line);

/* ---- Print-list figures ---- */
/* section 1: the section, 0: the plan. Scale x >= 0.001: 1:x. */
void Plot_TStub_Figure(TStub* tstub, PrintStream* stream, double scale, int section);
void Plot_Base_Plate_Figure(CompressionTStub* record, PrintStream* stream, double scale);

#endif

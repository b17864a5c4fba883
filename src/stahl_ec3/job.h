#ifndef STAHL_EC3_JOB_H
#define STAHL_EC3_JOB_H

/* The one job of a run: the edition of EN 1993-1-8, the load table, the
   records of the fifteen basic components side by side, and the print
   control. The dispatchers below are the only place where a component
   number selects a record. */

#include <cstdio>

#include "base/edition.h"
#include "base/print_stream.h"
#include "stahl_ec3/prtctrl.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/bolts_tension.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/komponenten/weld.h"
#include "stahl_ec3/komponenten/haunched_beam.h"

/* One load combination of the load table. */
struct LoadRecord {
    char name[48];              /* at most 40 characters used; cleared: " " */
    double values[3];           /* design forces in N (or N*mm) */
    int reserved;               /* cleared with the results, read by nothing */
    double U;                   /* utilisation of this combination */
};

#define LOAD_NAME_MAX 40

struct JobRecord {
    int edition;                /* EDITION_2010 or EDITION_2025 */
    int proof;                  /* "Nachweis führen" */
    int n_loads;
    LoadRecord* loads;          /* owned; null when there are none */
    ColumnWebPanelRecord column_web_panel;                  /*  1 */
    ColumnWebCompressionRecord column_web_compression;      /*  2 */
    ColumnWebTensionRecord column_web_tension;              /*  3 */
    ColumnFlangeRecord column_flange;                       /*  4 */
    EndPlateRecord end_plate;                               /*  5 */
    FlangeCleatRecord flange_cleat;                         /*  6 */
    BeamFlangeCompressionRecord beam_flange_compression;    /*  7 */
    BeamWebTensionRecord beam_web_tension;                  /*  8 */
    PlateComponentRecord plate;                             /*  9 */
    BoltsTensionRecord bolts_tension;                       /* 10 */
    BoltsShearRecord bolts_shear;                           /* 11 */
    PlateBearingRecord plate_bearing;                       /* 12 */
    ThermalEndPlateRecord thermal_end_plate;                /* 15 */
    WeldComponentRecord weld;                               /* 19 */
    HaunchedBeamRecord haunched_beam;                       /* 20 */
    int calc_failed;            /* no positive resistance in the last run */
    PrintControl print;
};

/* Icon number of the host -> component number; -1 outside 10..25. */
int Icon_To_Component(int icon);

/* Version of the component's block in the input file; -1 for none. */
int Component_Block_Version(int component);

void Init_Job(JobRecord* job, int component);
void Set_Job_Defaults(JobRecord* job, int component);
void Clear_Load_Records(LoadRecord* loads, int count);

void Component_Init(JobRecord* job, int component);
void Component_Clear(JobRecord* job, int component);
void Component_Defaults(JobRecord* job, int component);
int Component_Write(FILE* fp, JobRecord* job, int component);
int Component_Read(FILE* fp, JobRecord* job, int component);
void Component_Print_Input(JobRecord* job, int component, PrintStream* s, int info, int graphic);
int Component_Check(JobRecord* job, int component, PrintStream* s, int detail, int msgbox);
int Component_Compute(JobRecord* job, int component, PrintStream* s, int detail);

/* Long (short == 0) or short title; static buffer, overwritten by the next call. */
const char* Component_Title(int component, int short_title);

#endif

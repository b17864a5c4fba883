#ifndef STAHL_EC3_JOB_H
#define STAHL_EC3_JOB_H

/* The one job of a run: the edition of EN 1993-1-8, the load table, the
   records of the fifteen basic components side by side, and the print
   control. A component number selects a record only through the tables
   of the components: their operations in job.cpp (the dispatchers below),
   the print picture in prlist.cpp, the load check in loadcheck.cpp and
   the page in forms/compforms.cpp. */

#include <cstddef>
#include <cstdio>

#include "base/edition.h"
#include "base/print_stream.h"
#include "stahl_ec3/component_order.h"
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

/* A job without a component (icon 10) has no field of its own: the note of
   its input error stands at the proof switch, which asks for a check there
   is nothing to run for; its place is taken in the job. */
const long NO_COMPONENT_NOTE_FIELD = (long)offsetof(JobRecord, proof);

/* ---- The component dispatchers ----
   A component number is that of the host's icon (Icon_To_Component): one
   of the fifteen with a record (1 to 12, 15, 19, 20) or 0 for icon 10,
   which has none. Every dispatcher looks the number up in one table of
   the components' operations; for 0 and any number outside the table it
   does what is said at each one, never more. The records stay in the job,
   which owns them; a dispatcher keeps no pointer into it. */

/* Icon number of the host (COMPONENT_ICON_FIRST..LAST of component_order.h,
   10..25) -> component number; -1 outside. Icon 10 gives component 0. */
int Icon_To_Component(int icon);

/* 1 when the component takes its design forces per cm (the weld without a
   length); 0 for a null job, 0 and numbers outside the table. */
int Component_Loads_Per_Length(const JobRecord* job, int component);
/* A load record of a load block of version 0 or below into the quantities
   of today, where the component stored others (the weld, the haunched
   beam); nothing for the others, a null job or record. */
void Component_Convert_Old_Loads(const JobRecord* job, int component, LoadRecord* l);

/* Version of the component's block in the input file; -1 for none (0 and
   numbers outside the table). */
int Component_Block_Version(int component);

/* The whole job before a file is read: edition 2010, no proof, the load
   records cleared (the array and its count stay), the component's record
   initialised (Component_Init) and the print control at its defaults with
   the additional information and the material factors off. A null job:
   nothing. */
void Init_Job(JobRecord* job, int component);
/* The default job of the component: edition 2025, made current as well,
   and the component's defaults. A null job: nothing. */
void Set_Job_Defaults(JobRecord* job, int component);
/* Every load record of loads[0..count): name " ", values, reserved and U 0.
   A null array: nothing. */
void Clear_Load_Records(LoadRecord* loads, int count);

/* The component's *_Init on its record in the job. A null job, component 0
   or a number outside the table: nothing. */
void Component_Init(JobRecord* job, int component);
/* Clears the results of a run: reserved and U of every load record to 0,
   the pending EC3 notice, the component's *_Clear on its record and
   calc_failed. A null job: nothing; component 0 or a number outside the
   table: all of that but the component's record. */
void Component_Clear(JobRecord* job, int component);
/* The component's *_Defaults on its record in the job; the edition is not
   touched. A null job, 0 or a number outside the table: nothing. */
void Component_Defaults(JobRecord* job, int component);
/* The component's record of src copied into dst by its *_Copy (the other
   records and the loads of dst stay). A null job, 0 or a number outside
   the table: nothing. */
void Component_Copy(const JobRecord* src, JobRecord* dst, int component);
/* Writes the component's block to fp: 0 written, non-0 a write error or a
   null job; 0 and nothing written for component 0 or a number outside the
   table. */
int Component_Write(FILE* fp, JobRecord* job, int component);
/* Reads the component's block from fp into its record: 0 read, non-0 a
   read error (a value out of range, a broken block) or a null job; 0 and
   nothing read for component 0 or a number outside the table. */
int Component_Read(FILE* fp, JobRecord* job, int component);
/* The component's part of the input protocol on s; info the "zusätzliche
   Angaben" switch, graphic the "Grafik" switch (only components 1 and 3
   draw a picture into it). A null job, 0 or a number outside the table:
   nothing. */
void Component_Print_Input(JobRecord* job, int component, PrintStream* s, int info, int graphic);
#ifdef STAHL_STORED_GATE
#include <string>
/* The checked build's gate on what the file stores: the component's block
   as the file would get it, and the abort naming component, step, line and
   value when a step changed it (before and after: two such blocks). */
std::string Component_Stored_Block(const JobRecord* job, int component);
/* The block of a copy of the record after the component's Prepare: what a
   component derives on purpose (the annex's factors, the values of a chosen
   profile) taken as every check takes it. */
std::string Component_Prepared_Block(const JobRecord* job, int component);
void Component_Stored_Block_Unchanged(int component, const char* step, const std::string& before,
                                      const std::string& after);
#endif
/* Prepares the record (the partial factors of the current annex), makes
   the job's edition current and checks the input: 0 the input is sound,
   non-0 it is wrong. With a stream the check's lines go to s, and for
   wrong input a closing error line; msgbox lets the check show its
   message. -1 for a null job (nothing done) and for component 0 or a
   number outside the table (the edition made current, the error line
   written). */
int Component_Check(JobRecord* job, int component, PrintStream* s, int detail, int msgbox);
/* Component_Check without detail and message, then the component's
   resistances into its record, with the derivation on s when s is given at
   the detail level `detail`: 0 computed, the check's result when the input
   is wrong, non-0 when no resistance could be determined; -1 for a null
   job, 0 or a number outside the table. */
int Component_Compute(JobRecord* job, int component, PrintStream* s, int detail);

/* Long (short == 0) or short title; "Grundkomponente N" for 0 and numbers
   outside the table. Static buffer, overwritten by the next call. */
const char* Component_Title(int component, int short_title);

#endif

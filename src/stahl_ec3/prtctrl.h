#ifndef STAHL_EC3_PRTCTRL_H
#define STAHL_EC3_PRTCTRL_H

/* Print control: what the print list contains and how much it derives,
   with the user's remarks ("Vorbemerkungen"), and its block of the input
   file. The defaults depend on the host application number; this module
   runs as application 152. */

#include <cstdio>

#include "base/print_stream.h"

#define DETAIL_MINIMAL  0
#define DETAIL_STANDARD 1
#define DETAIL_FULL     2

struct PrintControl {
    int graphic;                /*  1 "Grafik" */
    int additional_info;        /*  2 "zusätzliche Informationen" */
    int material_factors;       /*  3 "Materialsicherheitsbeiwerte" */
    int input_params;           /*  4 "Eingabeparameter" */
    int annex_params;           /*  5 "Parameter des nationalen Anhangs" */
    int standards;              /*  6 "Vorschriften" */
    int design_forces;          /*  7 "Bemessungskräfte" */
    int intermediate_results;   /*  8 "Zwischenergebnisse" */
    int sketches;               /*  9 "Erläuterungsskizzen" */
    int detail;                 /* 10 result detail, DETAIL_... */
    int detailed_load;          /* 11 1 governing, 0 none, -n combination n */
    int numbering_suppressed;   /* 12 "Abschnittsnummerierung unterdrücken" */
    int application_flag;       /* 13 applications 157 and 170 */
    double scale;               /* 14 graphic scale 1:scale, 0 = automatic */
    double tolerance;           /* 15 tolerance in percent */
    char* remarks;              /* 16 owned text or null */
};

#define PRINTCONTROL_BLOCK_VERSION 7

/* Longest remarks text accepted from a file; the comment editor writes far
   shorter texts, so a longer length means a damaged file. */
#define REMARKS_MAX_LENGTH 100000

/* The default print control; the remarks are released (pc must be
   initialised: remarks null or owned). */
void PrintControl_Defaults(PrintControl* pc);
/* dst becomes a copy of src with its own copy of the remarks (released with
   the record's defaults). */
void Copy_PrintControl(const PrintControl* src, PrintControl* dst);
/* The print-control block (version PRINTCONTROL_BLOCK_VERSION) with the
   remarks. 0 success, 1 write error. */
int Write_PrintControl(FILE* fp, PrintControl* pc);
/* The print-control block into pc; the remarks read are owned by pc.
   0 success, 1 read error or a block newer than the program. */
int Read_PrintControl(FILE* fp, PrintControl* pc);
/* The heading "Vorbemerkungen" and the remarks text to s; nothing for a
   null stream or empty text. */
void Print_Remarks(PrintStream* s, const char* text);

/* Two-letter module code of the host application ("??" outside 150..181). */
void Get_Module_Code(char out[3]);
/* Two-digit module number of the host application: 150..181 by the table,
   125..128 give 01..04; "??" otherwise. */
void Get_Module_Number(char out[3]);
/* Name of the product folder of the version file: "Y7-EC3" (or "Y7-EC2" for
   the applications 125..128) followed by the module number. */
void Get_Product_Folder(char* out, int size);

#endif

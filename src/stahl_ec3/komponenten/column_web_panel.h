#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_WEB_PANEL_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_WEB_PANEL_H

#include <cstdio>

/* Basic component 1: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct ColumnWebPanelRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double V_wp_Rd;        /* shear resistance of the web panel V_wp,Rd */
};

/* Version of the component's block in the input file. */
#define COLUMN_WEB_PANEL_BLOCK_VERSION 5

void Column_Web_Panel_Init(ColumnWebPanelRecord* rec);
void Column_Web_Panel_Clear(ColumnWebPanelRecord* rec);
void Column_Web_Panel_Defaults(ColumnWebPanelRecord* rec);
void Column_Web_Panel_Copy(const ColumnWebPanelRecord* src, ColumnWebPanelRecord* dst);
void Column_Web_Panel_Prepare(ColumnWebPanelRecord* rec);
int Column_Web_Panel_Check(ColumnWebPanelRecord* rec, PrintStream* s, int detail, int msgbox);
int Column_Web_Panel_Compute(ColumnWebPanelRecord* rec, PrintStream* s, int detail);
int Column_Web_Panel_Write(FILE* fp, const ColumnWebPanelRecord* rec);
int Column_Web_Panel_Read(FILE* fp, ColumnWebPanelRecord* rec);
void Column_Web_Panel_Print_Input(ColumnWebPanelRecord* rec, PrintStream* s, int info, int graphic);

#endif

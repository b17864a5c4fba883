#ifndef STAHL_EC3_KOMPONENTEN_COLUMN_FLANGE_H
#define STAHL_EC3_KOMPONENTEN_COLUMN_FLANGE_H

#include <cstdio>

/* Basic component 4: record and operations. This is the interim form of
   the component: it stores nothing but its block version and computes no
   resistance, so that the frame can load, save and print a job of it. */

typedef FILE PrintStream;

struct ColumnFlangeRecord {
    int std_factors;           /* 1: partial factors from the national annex */
    double gamma_M0;
    double gamma_M2;
    double gamma_M7;
    int connection_kind;      /* 0 welded, 1 end plate, 2 flange cleat */
    int n_rows;
    int stiffeners;           /* transverse web stiffeners */
    int auto_groups;          /* group list formed */
    int all_groups;           /* 2: all groups of the list are checked */
    int n_sr;                 /* bolts per row, 2 or 4 */
    int four_bolt_method;
    int upper_group_rows;
    int group_rows;
    double F_row[20];
    double F_upper_group;
    double F_group;
    double F_t_fc_Rd;
    double F_g[20];
    int first_g[20];
    int last_g[20];
};

/* Version of the component's block in the input file. */
#define COLUMN_FLANGE_BLOCK_VERSION 19

void Column_Flange_Init(ColumnFlangeRecord* rec);
void Column_Flange_Clear(ColumnFlangeRecord* rec);
void Column_Flange_Defaults(ColumnFlangeRecord* rec);
void Column_Flange_Copy(const ColumnFlangeRecord* src, ColumnFlangeRecord* dst);
void Column_Flange_Prepare(ColumnFlangeRecord* rec);
int Column_Flange_Check(ColumnFlangeRecord* rec, PrintStream* s, int detail, int msgbox);
int Column_Flange_Compute(ColumnFlangeRecord* rec, PrintStream* s, int detail);
int Column_Flange_Write(FILE* fp, const ColumnFlangeRecord* rec);
int Column_Flange_Read(FILE* fp, ColumnFlangeRecord* rec);
void Column_Flange_Print_Input(ColumnFlangeRecord* rec, PrintStream* s, int info);

#endif

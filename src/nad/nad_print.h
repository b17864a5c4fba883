#ifndef NAD_NAD_PRINT_H
#define NAD_NAD_PRINT_H
/* Printed annex tables: the EN 1993 tables of the current annex and the
   dispatchers over all Eurocode parts. Each table is a title record and a
   value record of the print list; the stream must be open. */
#include <cstdio>

void Print_NAD_EC3_Part1_Params(FILE* stream);     /* EN 1993-1-1, EN 1993-1-2 */
void Print_NAD_EC3_Joint_Params(FILE* stream);     /* EN 1993-1-8 */
void Print_NAD_EC3_Plate_Params(FILE* stream);     /* EN 1993-1-5 */
void Print_NAD_EC3_Fatigue_Params(FILE* stream);   /* EN 1993-1-9 */
void Print_NAD_EC3_Crane_Params(FILE* stream);     /* EN 1993-6 */
void Print_NAD_EC3_Tables(FILE* stream);
/* The tables of every block of which the program uses parameters (EN 1992,
   1993, 1995, 1996, 1999). */
void Print_NAD_Parameter_Tables(FILE* stream);
/* The EN 1990 tables when the program uses parameters of any block. */
void Print_NAD_Load_Factor_Tables(FILE* stream);
/* Print_NAD_Load_Factor_Tables under the hosts' older name. */
void Print_NAD_Load_Factors(FILE* stream);
/* Print_NAD_Load_Factor_Tables under the hosts' older name. */
void Print_NAD_EC0_Tables(FILE* stream);

/* EN 1992 tables of the current annex. */
void Print_NAD_EC2_Tables(FILE* stream);
/* The EN 1992-1-1 table (rows as the rule groups show them). */
void Print_NAD_EC2_Params(FILE* stream);
/* The EN 1992-1-2 table when rule group 27 is shown. */
void Print_NAD_EC2_Fire_Params(FILE* stream);
/* The EN 1992-2 table when rule group 31 is shown. */
void Print_NAD_EC2_Bridge_Params(FILE* stream);

/* EN 1992 rule groups 0 ... 32 of the tables and the editor page. */
enum { NAD_EC2_RULE_GROUPS = 33 };
extern int nad_ec2_rule_flags[NAD_EC2_RULE_GROUPS];
/* The rule groups from the display filter's masks (one of 30 and 31 always
   shown, by the host application), or by the application. */
void Load_NAD_EC2_Rule_Flags();

#endif

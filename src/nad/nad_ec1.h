#ifndef NAD_NAD_EC1_H
#define NAD_NAD_EC1_H
/* EN 1991 wind and snow load tables of the national annex. The shapes come
   from the definitions file DATA\NAD\WUSL-Tabs.def, the values of each annex
   from DATA\NAD\WUSL-Tabs.val (supplied annexes) or DRAM\WUSL-NADs.def (user
   annexes). No check of this module reads them. */

enum { EC1_TABLES = 10, EC1_OPTIONS = 10 };

struct WindSnowTable {
    char*   title;
    char*   subtitle;
    char*   value_set_name;         /* null when the table holds no values */
    char*   label_word;
    int     columns;
    int     rows;
    int     values_loaded;
    int     frame[8];
    double* values;                 /* rows x columns, row by row */
};

struct NadEc1Tables {
    int            variant;         /* 1, or 2 with the NA-DE flag */
    int            data_values[2];
    int            options[EC1_OPTIONS];
    WindSnowTable* tables[EC1_TABLES];      /* table n is element n - 1 */
};

int  Init_NAD_EC1_Tables(NadEc1Tables* block);
void Load_NAD_EC1_Standard_Values(NadEc1Tables* block);
void Load_NAD_EC1_Values(int user_number, const char* name, NadEc1Tables* block);
WindSnowTable* Select_NAD_EC1_Variant(NadEc1Tables* block, int na_de_flag);
int  Write_NAD_EC1_Values(int append, const char* name, const NadEc1Tables* block);
int  Compare_NAD_EC1_Tables(const NadEc1Tables* a, const NadEc1Tables* b);
void Copy_NAD_EC1_Values(NadEc1Tables* dst, const NadEc1Tables* src);
void Free_NAD_EC1_Tables(NadEc1Tables* block);

#endif

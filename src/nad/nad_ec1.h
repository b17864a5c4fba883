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

/* First set-up of the table shapes from the definitions file: the tables
   are allocated (owned by the block until Free_NAD_EC1_Tables; the old
   pointers are not freed) with zero values. The number of tables defined,
   0 without the file. */
int  Init_NAD_EC1_Tables(NadEc1Tables* block);
/* The values of the supplied entry "EC-Standardparameter" (data values 2). */
void Load_NAD_EC1_Standard_Values(NadEc1Tables* block);
/* The values of the annex name from the user annexes (user_number non-0)
   or the supplied ones; nothing without the file or entry. */
void Load_NAD_EC1_Values(int user_number, const char* name, NadEc1Tables* block);
/* Variant 2 with the NA-DE flag, else 1; the table of the other variant
   (8 or 9) loses its values and is returned (owned by the block; null when
   not defined or for a null block). */
WindSnowTable* Select_NAD_EC1_Variant(NadEc1Tables* block, int na_de_flag);
/* The annex's loaded values as entry name to DRAM\WUSL-NADs.def, appended
   or replacing the file. 1 when the new file took the old one's place, 0
   otherwise (the old file is then as it was). */
int  Write_NAD_EC1_Values(int append, const char* name, const NadEc1Tables* block);
/* 0 when the loaded tables (within 0.0001), options and data values agree;
   1 when one differs or an argument is null. */
int  Compare_NAD_EC1_Tables(const NadEc1Tables* a, const NadEc1Tables* b);
/* The values of src into dst's tables as far as both shapes reach (tables
   dst lacks are skipped), marked user-defined; options and data values. */
void Copy_NAD_EC1_Values(NadEc1Tables* dst, const NadEc1Tables* src);
/* Releases every table and its texts; the pointers become null. */
void Free_NAD_EC1_Tables(NadEc1Tables* block);

#endif

#ifndef NAD_NAD_FILTER_H
#define NAD_NAD_FILTER_H
/* Rule display filter of the annex tables and pages: which nationally
   determined parameters the running host application shows. Declared in
   the application definition files EXEC\<folder>\APPnnnn.DEF by a line
   "#NADS" with a number or ten masks, one per Eurocode part. */

enum { NAD_FILTER_ITEMS = 300, NAD_FILTER_MASKS = 10 };

struct NadDisplayFilterItem {
    char* name;                         /* "#NAME", else the folder; upper case */
    char* service;                      /* "#GROUP", else "#SERVICE", else "Bauteil" */
    char* masks[NAD_FILTER_MASKS];      /* mask of Eurocode part k, or null */
    int   mask_bits;                    /* bit k: mask k present; or the "#NADS" number */
    int   application;                  /* nnnn of APPnnnn.DEF */
    int   has_masks;
};

/* EN 1993 display flags F0 ... F10 of the printed tables and pages:
   F10 6.1(1) gamma_M0/M1, F9 gamma_M2, F8 short heading and bearing note,
   F7 EN 1993-1-8, F6 accidental situation, F5 lateral-torsional buckling,
   F4 EN 1993-1-5, F3 EN 1993-1-9, F2 EN 1993-6, F1 EN 1993-1-2,
   F0 imperfections 5.3.2(3)b). */
extern int NAD_EC3_RULE_FLAGS[11];

/* Reads the application definition files once per run. */
void Load_NAD_Display_Filter();
/* The item of the host application becomes the active one (looked up once
   per run); the application number, 0 when no item applies. */
int  Select_NAD_Display_Filter_Item();
/* 1 when the active item's mask of Eurocode part shows the position (1
   without an active item or mask, 0 beyond the mask's end). */
int  Is_NAD_Rule_Shown(int part, int position);
/* 1 when the active item has masks or no item is active, else 0. */
int  NAD_Display_Filter_Has_Masks();
/* 1 while no filter item applies to the host application. */
int  NAD_Display_Filter_Shows_All();
/* NAD_EC3_RULE_FLAGS from the masks, or by the host application. */
void Load_NAD_EC3_Rule_Flags();
/* The sheet "Darstellungsoptionen": 1 after OK, 0 after cancel. */
int  NAD_Display_Options_Dialog();

/* Items read so far (tests and the options sheet). */
int  NAD_Display_Filter_Count();
/* Item index (owned by the filter; null outside 0 .. count - 1). */
const NadDisplayFilterItem* NAD_Display_Filter_Item(int index);
/* Forgets what was read, so that the next request reads again (tests). */
void Reset_NAD_Display_Filter();

#endif

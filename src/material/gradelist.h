#ifndef MATERIAL_GRADELIST_H
#define MATERIAL_GRADELIST_H

#include "material/concrete_kn.h"

/* Pick lists of concrete classes and reinforcing-steel grades (old and
   current classes, separators, a "frei" entry for a user-defined material)
   and the parameter pages of a free material, inline below the list or in
   a dialog behind a link. */

/* Entry flags. */
enum {
    GRADE_OLD_DIN = 1,
    GRADE_LIGHTWEIGHT = 2,
    GRADE_FREE_CONCRETE = 4,
    GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20,
    GRADE_SEPARATOR = 0x1000,
};

/* The ids of the "frei" entries. */
const int GRADE_ID_FREE_CONCRETE = 20;
const int GRADE_ID_FREE_STEEL = 5;

struct GradeList {
    int extended;
    int factor_row;                  /* concrete: the reduction factor shown under the list */
    int count;
    int entry_size;                  /* 9 concrete, 13 steel */
    char* names;                     /* count x entry_size */
    int* colours;
    int* flags;
    int* ids;                        /* class or grade number; -1 separators */
};

/* flags: bit 0 the old DIN classes, 1 the lightweight classes, 2 "frei",
   3 the reduction-factor row. Not extended: the old classes only. */
GradeList* Create_Concrete_Grade_List(int extended, int flags);
/* variant 0: the old grades only; 2: the EN names B500A, B500B. */
GradeList* Create_Steel_Grade_List(int variant);
void Free_Grade_List(GradeList* list);
/* The first entry of the id (with a flag of the mask when it is not 0); 0
   when there is none. */
int Find_Grade_Entry(const GradeList* list, int id, int mask);
/* id -1 (flags 0) beyond the list; a separator gives the entry above it. */
void Get_Grade_Entry(const GradeList* list, int index, int* id, int* flags);
int Add_Grade_Pick_List(int x, int y, const GradeList* list, int* selected, int* state);
int Add_Concrete_Grade_Row(int ignored, int x, int y, int ignored2, const GradeList* list, int* selected);
int Add_Steel_Grade_Row(int ignored, int x, int y, int ignored2, const GradeList* list, int* selected);
/* The height added below the list. */
int Add_Concrete_Grade_Block(int view, int x, int y, ConcreteLaw* law, const GradeList* list, int* selected);
int Add_Concrete_Grade_Row_Block(int view, int x, int y, ConcreteLaw* law, const GradeList* list, int* selected);
int Add_Steel_Grade_Block(int view, int x, int y, ReinforcementLaw* law, const GradeList* list, int* selected);
int Draw_Concrete_Parameter_Page(int view, int x, int y, ConcreteLaw* law);
int Draw_Steel_Parameter_Page(int view, int x, int y, ReinforcementLaw* law);
/* A C25/30 (BSt 500 (A)) to edit; 1 confirmed, 0 cancelled (the record
   then as it was set up). */
int Edit_Free_Concrete(ConcreteLaw* law);
int Edit_Free_Steel(ReinforcementLaw* law);
/* 0: a "frei" choice shows its page under the list; else a link to the
   dialog. */
void Set_Material_Page_Mode(int flag);

#endif

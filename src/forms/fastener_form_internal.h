/* What the three parts of the fastener block share: the choices it offers
   (fastener_choices.cpp: the size, class, kind and material lists), the
   values it keeps between page builds and for the two conversions
   (fastener_kept.cpp) and its layout (fastener_form.cpp). Each object
   declared here is defined once, in the file named above its group. Not
   for other modules: they call fastener_form.h. */
#ifndef FORMS_FASTENER_FORM_INTERNAL_H
#define FORMS_FASTENER_FORM_INTERNAL_H

#include "fasteners/fastener.h"
#include "formkit/views.h"

namespace fastform {

enum { KIND_COUNT = 5 };

/* ---- fastener_choices.cpp: the lists the block offers */

/* The size list in order of diameter: its rows and the catalogue indices. */
extern const int SIZE_OF_ROW[BOLT_SIZE_COUNT];
int _Row_Of_Size(int size);

extern const char* const KIND_TEXT[KIND_COUNT];
extern ListEntry GRADE_LIST[BOLT_GRADE_COUNT];
extern ListEntry SIZE_LIST[BOLT_SIZE_COUNT];
extern ListEntry KIND_LIST[KIND_COUNT];
extern ListEntry RIVET_LIST[3];
extern ListEntry PIN_LIST[3];
extern ListEntry ANCHOR_LIST[4];

/* Fills the lists for a build of the record's block (on: the block is
   enabled); their colours tell the classes and sizes the page takes. */
void _Build_Lists(const FastenerRecord* f, int on, int flags);

/* ---- fastener_kept.cpp: what the block keeps between builds */

/* The hole length shown for a slotted hole (slot length beyond d plus d),
   kept per record between the two conversions. */
struct ShownHoleLength {
    const FastenerRecord* owner;
    double length;
};
/* The entry of the record's shown hole length; a new one (the oldest
   replaced when all are taken) with create. */
ShownHoleLength* _Hole_Length(const FastenerRecord* f, int create);
int _Slotted(const FastenerRecord* f);

/* A kind the page does not offer (another kind where only bolts are, the
   anchor bolt in the 2010 list) is shown red on a list of its own; the
   user's choice there replaces the record's kind on the way back, never
   the building of the page. */
struct ShownKind {
    const FastenerRecord* owner;
    int shown;                  /* the row chosen on the list */
    int kind_of_row[KIND_COUNT + 1];    /* the kind each row stands for; -1 the kept one */
    int rows;
};
/* The page's entry of the kind shown red. */
ShownKind& _Shown_Kind(void);

/* Clears the kept size rows at the first build after a reset. */
void _Start_Size_Rows(void);
/* The size row of the block being built; a slot that another record
   occupies now starts again from that record's size. Beyond the last slot
   the row comes from the record at every build. */
int* _Size_Row(const FastenerRecord* f);
/* The row of the class nearest to user strengths, shown on the switched-off
   class list of the block being built. */
int* _Nearest_Grade_Row(const FastenerRecord* f);
/* The record's size at the build, for the next build of its slot. */
void _Keep_Size(const FastenerRecord* f);

/* The user's value of an input the edition may replace: after a way back
   the record holds the derived value, and the file the user's. */
int* _Users_Bore_Type(FastenerRecord* f);
int* _Users_Two_Mm_Clearance(FastenerRecord* f);

}  // namespace fastform

#endif

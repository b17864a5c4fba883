#ifndef MATERIAL_STEEL_MATERIAL_H
#define MATERIAL_STEEL_MATERIAL_H
/* The material record every plate, profile, fastener and component embeds:
   a standard grade, a grade of the steel-grade library, an aluminium alloy
   or user values, with the strengths in use for the current thickness.
   Strengths and moduli in N/mm². */
#include <cstdio>

#include "base/print_stream.h"
#include "stahl_ec3/komponenten/input_errors.h"

enum {
    MATERIAL_KIND_STEEL     = 0,
    MATERIAL_KIND_LIBRARY   = 1,
    MATERIAL_KIND_ALUMINIUM = 2
};

enum { MATERIAL_DESIGNATION_LENGTH = 25 };

/* Print flags of the material lines. */
enum {
    MATERIAL_PRINT_BETA_W  = 0x2,
    MATERIAL_PRINT_E       = 0x4,
    MATERIAL_PRINT_ALPHA_T = 0x80
};

struct SteelMaterial {
    int    grade_index;         /* kind 0: STEEL_GRADES 0-47; kind 1: 0-11; kind 2: alloy id */
    char   designation[26];     /* the user's text, blank-padded to 25 characters */
    int    user_values;         /* non-zero: strengths, E, β_w, α_T are the user's */
    double f_y1, f_u1;          /* thickness band 1 (aluminium: f_o, f_u) */
    double f_y2, f_u2;          /* band 2 */
    double f_y3, f_u3;          /* band 3 */
    double E;
    double beta_w;              /* correlation factor of fillet welds */
    int    buckling_class;      /* aluminium: 0 class A, 1 class B */
    int    equivalent_grade;    /* standard grade nearest to the values in use */
    int    kind;                /* MATERIAL_KIND_*; not stored, set by the owner */
    double f_y, f_u;            /* in use for the thickness of the last check */
    double G;
    double nu;
    double alpha_T;             /* 1e-5 1/K: 1.2 steel, 2.3 aluminium */
};

int  Init_Steel_Material(SteelMaterial* material);
int  Set_Default_Steel_Material(SteelMaterial* material);
void Copy_Steel_Material(const SteelMaterial* source, SteelMaterial* destination);
/* A material that follows another (a web plate's the column's, a column's
   its profile's) takes every value the design reads from the leader. The
   buckling class, which a steel material stores without use, stays the
   follower's own: a file saved unchanged keeps what it stores. */
void Follow_Steel_Material(const SteelMaterial* leader, SteelMaterial* follower);
void Copy_Steel_Material_For_Thickness(const SteelMaterial* source, SteelMaterial* destination, double t);
int  Compare_Steel_Material(const SteelMaterial* a, const SteelMaterial* b);
/* 0 valid, 1 error. Derives every dependent value for the thickness t (mm);
   each error is an input error (the list's line, with message_flag a box)
   noted under the value it is about, field being the material's place in
   the component's record (NO_FIELD: noted nowhere). */
int  Check_Steel_Material(SteelMaterial* material, double t, PrintStream* stream,
                          int message_flag, const char* label, long field = NO_FIELD);

/* The same check on a working copy: of what it derives only the values
   the file does not store (f_y and f_u at the thickness t, the equivalent
   grade) are taken into the record; the stored bands, β_w, E, G, ν and α_T
   stay as entered. For records whose block is stored. */
int  Check_Stored_Steel_Material(SteelMaterial* material, double t, PrintStream* stream,
                                 int message_flag, const char* label, long field = NO_FIELD);

/* The grade the current edition computes a standard steel with: the
   record's grade, or 0 ("S235") for a grade the edition does not offer or
   an index beyond the table. A negative index, an input error, is given
   back as it is. */
int  Steel_Grade_In_Use(const SteelMaterial* material);

/* A user steel ("Vorgabe") keeps the correlation factor β_w the grade
   picked before had. The structural grade (0-25) of EN 1993-1-8 Table 4.1
   whose f_u at the thickness t is nearest to the user's (the first on a
   tie), as the edition and the annex compute it; -1 for a material that is
   no user steel of a structural grade. */
int  User_Steel_Table_Grade(const SteelMaterial* material, double t);

/* Where a weld reads β_w of a user steel: a β_w other than the one of the
   table's row of its f_u is a condition (the list's line with the EC 3
   mark, the note under β_w; field is the material's place in the record).
   Returns 0. */
int  Check_User_Steel_Beta_W(const SteelMaterial* material, double t, PrintStream* s, int msgbox,
                             const char* label, long field);

/* The stored grade's name for a line that says which grade is computed
   instead: the table's name, or "Nr. <index>" for an index beyond it. */
const char* Steel_Grade_Stored_Name(const SteelMaterial* material, char* text, int size);

/* File block and print lines. */
int  Write_Steel_Material(FILE* file, SteelMaterial* material);
int  Read_Steel_Material(FILE* file, SteelMaterial* material);
void Print_Material_Lines(const SteelMaterial* material, PrintStream* stream, int print_flags,
                          int parameter_line, const char* index);
void Print_Steel_Material(const SteelMaterial* material, PrintStream* stream, int print_flags,
                          int parameter_line, const char* index);
void Print_Steel_Material_Short(const SteelMaterial* material, PrintStream* stream, int print_flags,
                                int parameter_line, const char* index);
void Print_Concrete_Line(const SteelMaterial* material, PrintStream* stream, int parameter_line);
void Print_Concrete_Material(const SteelMaterial* material, PrintStream* stream, int parameter_line);

/* The line of the user-values switch as the block holds it when it is
   computed as another value ("Material: eigene Werte = 2, gerechnet mit
   ..."): a component's input lines open with it for each material its
   block embeds. Nothing without a stream. */
void Print_Steel_Material_Kept_Values(const SteelMaterial* material, PrintStream* stream);

/* The fields the block declares (its table beside the reader in steel_material_io.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum MaterialField {
    MATERIAL_GRADE = 100,
    MATERIAL_OWN_VALUES,
    MATERIAL_BUCKLING_CLASS,
};

#endif

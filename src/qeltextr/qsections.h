/* Sections imported from the sibling cross-section program Y7-SEKA: one
   list for the run, each section with its kind, its name and the exchange
   text the program wrote, reference-counted by the profile records that use
   it. The list is kept in a store file, written out as the section input
   file, read out of its exchange texts and printed and drawn from them.
   On Linux the sibling program is not there: these files are written and
   read only in the tests. */
#ifndef QELTEXTR_QSECTIONS_H
#define QELTEXTR_QSECTIONS_H

#include <cstdio>

#include "stahl_ec3/textout.h"

struct SectionElementModel;

enum { IMPORTED_NAME_LENGTH = 24 };

struct ImportedSection {
    int    kind;                /* 1 thin-walled, 2 thick-walled, 0 after an unreadable answer */
    int    size;                /* bytes of the text including its final NUL; 0 without text */
    int    references;
    int    print_mark;
    char   name[IMPORTED_NAME_LENGTH + 1];    /* blank-padded to 24 */
    char*  bytes;               /* owned exchange text, NUL-terminated */
    ImportedSection* prev;
    ImportedSection* next;
};

/* ---- the list ---- */

ImportedSection* New_Imported_Section();
void Delete_Imported_Section(ImportedSection* section);
ImportedSection* Copy_Imported_Section(const ImportedSection* section);
ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int delta);
ImportedSection* Merge_Duplicate_Section(ImportedSection* section);
void Purge_Unreferenced_Sections();
int  Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b);
int  Get_Imported_Section_Kind(const ImportedSection* section);
const char* Get_Imported_Section_Name(const ImportedSection* section);
int  Get_Imported_Section_Number(const ImportedSection* section);
ImportedSection* Get_Imported_Section(int position);
int  Count_Imported_Sections();
int  Rename_Imported_Section(ImportedSection* section, const char* name);
ImportedSection* Mark_Imported_Section_For_Print(ImportedSection* section);
void Clear_Print_Marks();

/* ---- the store file: four characters of the file-name base, the number
   (n < 0: none) and the extension ---- */

void Set_Store_Extension(const char* extension);
void Write_Section_Store(int n);
void Read_Section_Store(int n);
void Delete_Other_Section_Stores();
int  Promote_Section_Store(int n);

/* ---- the section input file of the sibling program ---- */

void Set_Section_File_Name(const char* name);
FILE* Open_Section_File(const char* mode);
/* 0 written; 1 when the file cannot be created or written (after the box). */
int  Write_Section_File();

/* ---- the exchange text ---- */

int  Find_Section_Block(const ImportedSection* section, const char* key, int* count);
const char* Next_Section_Line();
int  Get_Section_Value(const ImportedSection* section, const char* key, double* value);

/* Print flags of a thin-walled section. */
enum {
    IMPORT_PRINT_ENGINE = 0x1,      /* through the engine, with its picture */
    IMPORT_PRINT_SHEAR_CENTRE = 0x2,
    IMPORT_PRINT_NO_TITLE = 0x4,
    IMPORT_PRINT_MM = 0x8
};

void Print_Imported_Section(PrintStream* stream, const ImportedSection* section, int flags);
void Print_Imported_Section_Plain(PrintStream* stream, const ImportedSection* section);
void Print_Thin_Walled_Section(PrintStream* stream, const ImportedSection* section, int flags);
void Print_Thick_Walled_Section(PrintStream* stream, const ImportedSection* section);
void Print_Marked_Sections(PrintStream* stream, int flags);
void Print_Marked_Sections_Plain(PrintStream* stream);
void Set_Import_Graphic_Factor(int factor);

/* ---- pictures and outlines ---- */

void Draw_Section_Picture(const ImportedSection* section, int x1, int y1, int x2, int y2, int margin,
                          int kind_filter);
SectionElementModel* Build_Section_Element_Model(const ImportedSection* section);
void Print_Thin_Walled_Section_Plain(PrintStream* stream, const ImportedSection* section, int flags);
void Plot_Section_Axis(PrintStream* stream, double y0, double z0, double y1, double z1, const char* label,
                       double y_min, double y_max, double z_min, double z_max, double scale, double size);
int  Write_Section_Outline_3D(FILE* stream, const ImportedSection* section, int attribute, int arc_mode,
                              const double* start, const double* end, const double* frame);

int  Load_Section_Lines(const ImportedSection* section);
int  Line_Side_Count(const ImportedSection* section, int i);
int  Line_Side_Normal(const ImportedSection* section, int i, int side, int unused, double* normal);
int  Line_Corner(const ImportedSection* section, int i, int side, int unused, int* kind, double* point,
                 double* direction);
int  Load_Section_Polygons(const ImportedSection* section);
int  Polygon_Point_Count(const ImportedSection* section, int i);
int  Polygon_Edge_Normal(const ImportedSection* section, int i, int n, int unused, double* normal);
int  Polygon_Corner(const ImportedSection* section, int i, int n, int unused, int* kind, double* point,
                    double* bisector);

#endif

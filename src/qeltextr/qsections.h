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

/* Sections belong to the list; the profile records hold counted
   references. */
/* An empty section appended to the list (owned by it), null when out of
   memory. */
ImportedSection* New_Imported_Section();
/* Takes the section out of the list and frees it with its text (a section
   not in the list: nothing). */
void Delete_Imported_Section(ImportedSection* section);
/* A new section of the list with a copy of the section's kind, name and
   text; null for null or out of memory. */
ImportedSection* Copy_Imported_Section(const ImportedSection* section);
/* Adds delta to the section's references; returns section. */
ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int delta);
/* When an equal section stands in the list, it takes over the references
   and section is deleted; the section that remains. */
ImportedSection* Merge_Duplicate_Section(ImportedSection* section);
/* Deletes every section without references. */
void Purge_Unreferenced_Sections();
/* 0 when kind, name and text are equal (two nulls equal), else 1. */
int  Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b);
/* The section's kind (0 for null). */
int  Get_Imported_Section_Kind(const ImportedSection* section);
/* The section's blank-padded name (owned by it), null for null. */
const char* Get_Imported_Section_Name(const ImportedSection* section);
/* The section's position in the list from 1, 0 when not in it. */
int  Get_Imported_Section_Number(const ImportedSection* section);
/* The section at position (from 1), null outside the list. */
ImportedSection* Get_Imported_Section(int position);
/* Sections in the list. */
int  Count_Imported_Sections();
/* The new name, blank-padded, also in the text's OBJECT line between the
   guillemets (cut to their width). 1, 0 for null or a text without it
   (the record's name is set even then). */
int  Rename_Imported_Section(ImportedSection* section, const char* name);
/* Marks the section for the print list; returns section. */
ImportedSection* Mark_Imported_Section_For_Print(ImportedSection* section);
/* Clears every print mark. */
void Clear_Print_Marks();

/* ---- the store file: four characters of the file-name base, the number
   (n < 0: none) and the extension ---- */

/* The extension of the store files (null: nothing). */
void Set_Store_Extension(const char* extension);
/* Writes the list into store n through a replacement file; the old store
   is removed first, an empty list writes none. */
void Write_Section_Store(int n);
/* Replaces the list by the sections of store n (an empty list without the
   file). */
void Read_Section_Store(int n);
/* Removes every numbered store of the whole file-name base. */
void Delete_Other_Section_Stores();
/* Renames store n of the whole base to the store without a number. 0
   done, else the failed access or rename's result (-1 for a name too long). */
int  Promote_Section_Store(int n);

/* ---- the section input file of the sibling program ---- */

/* The name of the section input file (null: nothing). */
void Set_Section_File_Name(const char* name);
/* The section input file with the file prefix, opened in mode; owned by
   the caller (fclose), null when it does not open. */
FILE* Open_Section_File(const char* mode);
/* 0 written; 1 when the file cannot be created or written (after the box). */
int  Write_Section_File();

/* ---- the exchange text ---- */

/* Finds the line of the section's text that begins with key and sets the
   line cursor after it; the number after the key into count (when not
   null; 0 to the block limit). 1 found, 0 not or a bad count. */
int  Find_Section_Block(const ImportedSection* section, const char* key, int* count);
/* The line at the cursor (inside the section's text, not NUL-terminated at
   its end) and the cursor one line on; null after the last. */
const char* Next_Section_Line();
/* The number of the key's line in the VALUES block into value. 1, 0 when
   missing. */
int  Get_Section_Value(const ImportedSection* section, const char* key, double* value);

/* Print flags of a thin-walled section. */
enum {
    IMPORT_PRINT_ENGINE = 0x1,      /* through the engine, with its picture */
    IMPORT_PRINT_SHEAR_CENTRE = 0x2,
    IMPORT_PRINT_NO_TITLE = 0x4,
    IMPORT_PRINT_MM = 0x8
};

/* A thin-walled section to the print list: through the engine with
   IMPORT_PRINT_ENGINE, else plain. */
void Print_Imported_Section(PrintStream* stream, const ImportedSection* section, int flags);
/* Print_Thin_Walled_Section_Plain without flags. */
void Print_Imported_Section_Plain(PrintStream* stream, const ImportedSection* section);
/* The section's model computed by the engine, with its values and picture
   (plain when no model can be built). */
void Print_Thin_Walled_Section(PrintStream* stream, const ImportedSection* section, int flags);
/* The table of a thick-walled section's values (no picture). */
void Print_Thick_Walled_Section(PrintStream* stream, const ImportedSection* section);
/* Every marked section by its kind and the flags. */
void Print_Marked_Sections(PrintStream* stream, int flags);
/* Print_Marked_Sections without flags. */
void Print_Marked_Sections_Plain(PrintStream* stream);
/* Scale factor of the printed section pictures. */
void Set_Import_Graphic_Factor(int factor);

/* ---- pictures and outlines ---- */

/* The section's picture block into the screen rectangle (background
   first), when its kind matches kind_filter (3: any). */
void Draw_Section_Picture(const ImportedSection* section, int x1, int y1, int x2, int y2, int margin,
                          int kind_filter);
/* The element model of the section's text (owned by the caller:
   Free_Section_Element_Model), null when the text has no usable lines. */
SectionElementModel* Build_Section_Element_Model(const ImportedSection* section);
/* The section's nodes and lines as a picture and tables, without the
   engine. */
void Print_Thin_Walled_Section_Plain(PrintStream* stream, const ImportedSection* section, int flags);
/* An axis arrow from (y0, z0) towards (y1, z1) with its label into the
   picture (scale, text size); nothing for a zero direction. */
void Plot_Section_Axis(PrintStream* stream, double y0, double z0, double y1, double z1, const char* label,
                       double y_min, double y_max, double z_min, double z_max, double scale, double size);
/* The section's outline as a 3-D extrusion from start to end in frame
   (thin-walled: through its element model; else its polygons). 1, 0 for
   a null section or a thin-walled one without model. */
int  Write_Section_Outline_3D(FILE* stream, const ImportedSection* section, int attribute, int arc_mode,
                              const double* start, const double* end, const double* frame);

/* The lines of a thin-walled section, kept until another section is
   loaded; their number (0 when unreadable). */
int  Load_Section_Lines(const ImportedSection* section);
/* 4 faces for a loaded line i, else 0. */
int  Line_Side_Count(const ImportedSection* section, int i);
/* normal[3] (x 0) of face side (0 to 4: right, end, left, start, right) of
   line i. 1, 0 for a line not loaded or a bad side. */
int  Line_Side_Normal(const ImportedSection* section, int i, int side, int unused, double* normal);
/* The corner where face side of line i begins, its kind and the face's
   direction (each output may be null). 1, 0 as Line_Side_Normal. */
int  Line_Corner(const ImportedSection* section, int i, int side, int unused, int* kind, double* point,
                 double* direction);
/* The polygons of a thick-walled section (at most 99), kept until another
   section is loaded; their number. */
int  Load_Section_Polygons(const ImportedSection* section);
/* Points of loaded polygon i (0 when not loaded). */
int  Polygon_Point_Count(const ImportedSection* section, int i);
/* Unit normal[3] (x 0; (dz, -dy) of the edge's direction) of edge n of
   polygon i. 1, 0 for a bad index or
   a zero-length edge. */
int  Polygon_Edge_Normal(const ImportedSection* section, int i, int n, int unused, double* normal);
/* Corner n of polygon i (n = count: corner 0 again), its kind and the
   bisector of its edges (each output may be null). 1, 0 for a bad index. */
int  Polygon_Corner(const ImportedSection* section, int i, int n, int unused, int* kind, double* point,
                    double* bisector);

#endif

/* Sections imported from the sibling cross-section program: one list for
   the run, reference-counted by the profile descriptors that use them.
   The sibling program is not installed on this platform: its section file
   and store files are never there, and starting it reports the missing
   installation. */
#ifndef QELTEXTR_QSECTIONS_H
#define QELTEXTR_QSECTIONS_H

#include <cstdio>

struct ImportedSection {
    int    kind;                /* 1 thin-walled, 2 thick-walled */
    int    size;                /* bytes of the exchange text */
    int    references;
    char   name[25];            /* 24 characters */
    char*  bytes;               /* owned */
    ImportedSection* prev;
    ImportedSection* next;
};

/* A new section appended to the list (bytes copied), or null. */
ImportedSection* Add_Imported_Section(int kind, const char* name, const char* bytes, int size);
ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int count);
int  Get_Imported_Section_Number(const ImportedSection* section);
ImportedSection* Get_Imported_Section(int position);
int  Get_Imported_Section_Count();
ImportedSection* Copy_Imported_Section(const ImportedSection* section);
ImportedSection* Merge_Duplicate_Section(ImportedSection* section);
void Purge_Unreferenced_Sections();
void Delete_Imported_Section(ImportedSection* section);

int  Is_Section_Program_Installed();
FILE* Open_Section_File(const char* mode);
void Write_Section_File();
void Read_Section_Store(int n);
void Write_Section_Store(int n);
ImportedSection* Run_Section_Program(int mode, ImportedSection* section);

#endif

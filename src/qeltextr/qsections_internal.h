/* Helpers shared by the modules of the imported sections. */
#ifndef QELTEXTR_QSECTIONS_INTERNAL_H
#define QELTEXTR_QSECTIONS_INTERNAL_H

#include <cstdio>

#include "kwvlib/kwvfile.h"
#include "platform/hostfs.h"

struct ImportedSection;

/* A file written beside its target under a temporary name and put in
   place by a checked rename, so that a failed write never leaves a half
   file under the target's name (the host's replacement of a file). */
struct ReplacementFile {
    FILE* stream;
    HostReplacing replacing;
};

/* 1 with the stream open for writing, else 0. */
int Open_Replacement(ReplacementFile* file, const char* path);
/* Closes the stream and renames it onto the target unless a write failed
   (failed != 0) or the close or the rename fails; 0 in place, else 1 with
   the temporary file removed. */
int Commit_Replacement(ReplacementFile* file, int failed);

/* The line at text into buffer, without its line end (at most size - 1
   characters); 0 for no line. */
int Copy_Section_Line(const char* text, char* buffer, int size);

/* Empties the outline caches that hold the section (a section that is
   deleted is never served from them). */
void Forget_Section_Outlines(const ImportedSection* section);

/* The graphic factor of the plain print-list picture. */
int Get_Import_Graphic_Factor();

/* Shows a box of lines unless the program runs in batch mode. */
void Show_Section_Box(const char* const* lines, int count);

#endif

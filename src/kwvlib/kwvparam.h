#ifndef KWVLIB_KWVPARAM_H
#define KWVLIB_KWVPARAM_H

#include <cstdio>

/* Object headers and typed parameter lists of the host export format.

   Header line: "0x<type> <id> «<name>» <version> <comment flag>", with the
   comment as a long-text block and the line "#EOC" when the flag is 1.
   Parameter list: the three counts "<ints> <reals> <texts>", then one line
   of the integers, one line of the reals (" %.6e": seven significant
   digits survive) and one line «text» per text. */

struct KWVObjectHeader {
    int type;                        /* written in hexadecimal */
    int id;
    int version;                     /* of the object's layout */
    char* name;                      /* owned, may be null */
    char* comment;                   /* owned, may be null */
};

struct KWVParamList {
    int int_count;
    int double_count;
    int string_count;
    int* ints;                       /* owned; null when the count is 0 */
    double* doubles;                 /* owned; null when the count is 0 */
    char** strings;                  /* owned array of owned texts; entries may be null */
};

/* Largest count of one kind a file may give: a larger one is a read error,
   never an allocation of that size. */
const int KWV_PARAM_COUNT_MAX = 100000;

/* ---- Headers: 1 on success, 0 for a null header or a failure ---- */

int Init_KWVObject_Header(KWVObjectHeader* header);
/* Sets the three numbers and a copy of the name. */
int Set_KWVObject_Header(int type, int id, int version, const char* name, KWVObjectHeader* header);
/* Takes ownership of the text (freed with the header). */
int Set_KWVObject_Comment(char* text, KWVObjectHeader* header);
/* Frees name and comment; the record is the caller's. */
void Free_KWVObject_Header(KWVObjectHeader* header);
int Write_KWVObject_Header(FILE* stream, const KWVObjectHeader* header);
/* The type may be written in decimal or hexadecimal ("%i"); the name keeps
   at most 199 characters. */
int Read_KWVObject_Header(FILE* stream, KWVObjectHeader* header);

/* ---- Parameter lists ---- */

int Init_KWVParamList(KWVParamList* list);
/* Negative counts count as 0; new entries are 0 (texts absent). 0 for a
   null list or when memory runs out (kinds resized already stay so). */
int Resize_KWVParamList(KWVParamList* list, int int_count, int double_count, int string_count);
void Free_KWVParamList(KWVParamList* list);
void Clear_KWVParamList_Values(KWVParamList* list);
int KWVParamList_Has_Values(const KWVParamList* list);
/* A null source empties the destination. */
int Copy_KWVParamList(KWVParamList* destination, const KWVParamList* source);
int Write_KWVParamList(FILE* stream, const KWVParamList* list);
/* Reads a count from the stream for each count argument that is not
   negative; the list is sized by the counts read (flag bit 1) or by the
   arguments. The list is emptied first. 0 for a failed read or a count
   above KWV_PARAM_COUNT_MAX. */
int Read_KWVParamList(FILE* stream, int int_count, int double_count, int string_count,
                      KWVParamList* list, int use_file_counts);
/* For each kind with an output array and n > 0: the list's first entries,
   the rest from the defaults (or 0 and ""). Texts are the list's own. */
int Get_KWVParamList_Values(const KWVParamList* list, int* ints, const int* int_defaults, int int_n,
                            double* doubles, const double* double_defaults, int double_n,
                            const char** strings, const char* const* string_defaults, int string_n);
/* Stores source[source_index[i] or i] at target_index[i] (or i), growing
   the list as needed (never shrinking it); negative indices are skipped. */
int Set_KWVParamList_Values(KWVParamList* list,
                            const int* ints, const int* int_source_index, int int_n,
                            const int* int_target_index,
                            const double* doubles, const int* double_source_index, int double_n,
                            const int* double_target_index,
                            const char* const* strings, const int* string_source_index, int string_n,
                            const int* string_target_index);
/* 0, 0.0 and "" (never null for a bad index) outside the list. */
int Get_KWVParam_Int(const KWVParamList* list, int index);
double Get_KWVParam_Double(const KWVParamList* list, int index);
const char* Get_KWVParam_String(const KWVParamList* list, int index);

#endif

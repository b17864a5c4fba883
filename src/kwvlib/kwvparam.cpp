/* Object headers and typed parameter lists of the host export format. */
#include "kwvlib/kwvparam.h"

#include <cstring>

#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "kwvlib/textblock.h"

static const char* const SOURCE = "kwvlib/kwvparam.cpp";

/* Longest name a header line keeps. */
static const int HEADER_NAME_SIZE = 200;

static const char EMPTY_TEXT[] = "";

static char* _Copy_Text(const char* text)
{
    return text ? Strdup_Tracked(SOURCE, __LINE__, "null", text) : nullptr;
}

static void _Free(void* block)
{
    if (block)
        Free_Tracked(SOURCE, __LINE__, "null", block);
}

/* ---- Headers ---- */

int Init_KWVObject_Header(KWVObjectHeader* header)
{
    if (!header)
        return 0;
    header->type = 0;
    header->id = 0;
    header->version = 0;
    header->name = nullptr;
    header->comment = nullptr;
    return 1;
}

int Set_KWVObject_Header(int type, int id, int version, const char* name, KWVObjectHeader* header)
{
    if (!header)
        return 0;
    header->type = type;
    header->id = id;
    header->version = version;
    _Free(header->name);
    header->name = _Copy_Text(name);
    return (name && !header->name) ? 0 : 1;
}

int Set_KWVObject_Comment(char* text, KWVObjectHeader* header)
{
    if (!header)
        return 0;
    _Free(header->comment);
    header->comment = text;
    return 1;
}

void Free_KWVObject_Header(KWVObjectHeader* header)
{
    if (!header)
        return;
    _Free(header->name);
    _Free(header->comment);
    header->name = nullptr;
    header->comment = nullptr;
}

int Write_KWVObject_Header(FILE* stream, const KWVObjectHeader* header)
{
    if (!stream || !header)
        return 0;
    int has_comment = header->comment ? 1 : 0;
    if (fprintf(stream, "0x%x %d «%s» %d %d\n", (unsigned)header->type, header->id,
                header->name ? header->name : "", header->version, has_comment) < 0)
        return 0;
    if (has_comment && (!Write_Text_Block(stream, header->comment) || fprintf(stream, "#EOC\n") < 0))
        return 0;
    return ferror(stream) ? 0 : 1;
}

int Read_KWVObject_Header(FILE* stream, KWVObjectHeader* header)
{
    if (!header)
        return 0;
    Free_KWVObject_Header(header);
    Init_KWVObject_Header(header);
    if (!stream)
        return 0;
    int type, id;
    if (Read_Values(stream, " %i%d", &type, &id) != 2)
        return 0;
    char name[HEADER_NAME_SIZE];
    if (Read_Delimited_String(stream, name, sizeof name, 0xAE, 0xAF) < 0)
        name[0] = '\0';
    int rest[2];
    Read_Int_Line(stream, rest, 2);          /* version and flags, 0 when missing */
    if (!Set_KWVObject_Header(type, id, rest[0], name, header))
        return 0;
    if (rest[1] & 1) {
        header->comment = Read_Text_Block(stream);
        Find_Tag_Line(stream, "#EOC", 0);
    }
    return 1;
}

/* ---- Parameter lists ---- */

int Init_KWVParamList(KWVParamList* list)
{
    if (!list)
        return 0;
    list->int_count = 0;
    list->double_count = 0;
    list->string_count = 0;
    list->ints = nullptr;
    list->doubles = nullptr;
    list->strings = nullptr;
    return 1;
}

/* Reallocates one array of element size to n entries (n > 0), zeroing the
   new ones; null when memory runs out (the old block stays). */
static void* _Resize_Array(void* block, int old_n, int n, size_t size)
{
    void* grown = Realloc_Tracked(SOURCE, __LINE__, "null", block, (size_t)n * size);
    if (!grown)
        return nullptr;
    if (n > old_n)
        memset((char*)grown + (size_t)old_n * size, 0, (size_t)(n - old_n) * size);
    return grown;
}

int Resize_KWVParamList(KWVParamList* list, int int_count, int double_count, int string_count)
{
    if (!list)
        return 0;
    int_count = int_count < 0 ? 0 : int_count;
    double_count = double_count < 0 ? 0 : double_count;
    string_count = string_count < 0 ? 0 : string_count;
    if (int_count != list->int_count) {
        if (int_count == 0) {
            _Free(list->ints);
            list->ints = nullptr;
        } else {
            int* grown = (int*)_Resize_Array(list->ints, list->int_count, int_count, sizeof(int));
            if (!grown)
                return 0;
            list->ints = grown;
        }
        list->int_count = int_count;
    }
    if (double_count != list->double_count) {
        if (double_count == 0) {
            _Free(list->doubles);
            list->doubles = nullptr;
        } else {
            double* grown = (double*)_Resize_Array(list->doubles, list->double_count, double_count,
                                                   sizeof(double));
            if (!grown)
                return 0;
            list->doubles = grown;
        }
        list->double_count = double_count;
    }
    if (string_count != list->string_count) {
        for (int i = string_count; i < list->string_count; i++) {
            _Free(list->strings[i]);
            list->strings[i] = nullptr;
        }
        if (string_count == 0) {
            _Free(list->strings);
            list->strings = nullptr;
        } else {
            char** grown = (char**)_Resize_Array(list->strings, list->string_count, string_count,
                                                 sizeof(char*));
            if (!grown) {
                /* the texts beyond the new count are gone: the count says so */
                if (string_count < list->string_count)
                    list->string_count = string_count;
                return 0;
            }
            list->strings = grown;
        }
        list->string_count = string_count;
    }
    return 1;
}

void Free_KWVParamList(KWVParamList* list)
{
    if (!list)
        return;
    Resize_KWVParamList(list, 0, 0, 0);
    Init_KWVParamList(list);
}

void Clear_KWVParamList_Values(KWVParamList* list)
{
    if (!list)
        return;
    for (int i = 0; list->ints && i < list->int_count; i++)
        list->ints[i] = 0;
    for (int i = 0; list->doubles && i < list->double_count; i++)
        list->doubles[i] = 0.0;
    for (int i = 0; list->strings && i < list->string_count; i++) {
        _Free(list->strings[i]);
        list->strings[i] = nullptr;
    }
}

int KWVParamList_Has_Values(const KWVParamList* list)
{
    if (!list)
        return 0;
    for (int i = 0; list->ints && i < list->int_count; i++)
        if (list->ints[i] != 0)
            return 1;
    for (int i = 0; list->doubles && i < list->double_count; i++)
        if (list->doubles[i] != 0.0)
            return 1;
    for (int i = 0; list->strings && i < list->string_count; i++)
        if (list->strings[i])
            return 1;
    return 0;
}

int Copy_KWVParamList(KWVParamList* destination, const KWVParamList* source)
{
    if (!destination)
        return 0;
    if (!source) {
        Free_KWVParamList(destination);
        return 1;
    }
    if (destination == source)
        return 1;
    Clear_KWVParamList_Values(destination);
    if (!Resize_KWVParamList(destination, source->int_count, source->double_count,
                             source->string_count))
        return 0;
    if (source->ints && destination->ints)
        memcpy(destination->ints, source->ints, (size_t)source->int_count * sizeof(int));
    if (source->doubles && destination->doubles)
        memcpy(destination->doubles, source->doubles, (size_t)source->double_count * sizeof(double));
    int ok = 1;
    for (int i = 0; source->strings && i < source->string_count; i++) {
        destination->strings[i] = _Copy_Text(source->strings[i]);
        if (source->strings[i] && !destination->strings[i])
            ok = 0;
    }
    return ok;
}

int Write_KWVParamList(FILE* stream, const KWVParamList* list)
{
    if (!stream || !list)
        return 0;
    int ni = list->ints ? list->int_count : 0;
    int nd = list->doubles ? list->double_count : 0;
    int ns = list->strings ? list->string_count : 0;
    if (fprintf(stream, "%d %d %d\n", ni, nd, ns) < 0)
        return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; i++)
            fprintf(stream, " %d", list->ints[i]);
        fputc('\n', stream);
    }
    if (nd > 0) {
        for (int i = 0; i < nd; i++)
            fprintf(stream, " %.6e", list->doubles[i]);
        fputc('\n', stream);
    }
    for (int i = 0; i < ns; i++) {
        Write_Guillemet_String(stream, list->strings[i]);
        fputc('\n', stream);
    }
    return ferror(stream) ? 0 : 1;
}

int Read_KWVParamList(FILE* stream, int int_count, int double_count, int string_count,
                      KWVParamList* list, int use_file_counts)
{
    if (!stream || !list)
        return 0;
    Free_KWVParamList(list);
    int arguments[3] = {int_count, double_count, string_count};
    int in_file[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++) {
        if (arguments[k] < 0)
            continue;                        /* this count is not in the stream */
        if (Read_Values(stream, " %d", &in_file[k]) != 1)
            return 0;
        if (in_file[k] > KWV_PARAM_COUNT_MAX)
            return 0;                        /* no list of ours is that long */
        if (in_file[k] < 0)
            in_file[k] = 0;
    }
    const int* size_by = (use_file_counts & 1) ? in_file : arguments;
    if (!Resize_KWVParamList(list, size_by[0], size_by[1], size_by[2]))
        return 0;
    for (int i = 0; i < in_file[0]; i++) {
        int value;
        if (Read_Values(stream, " %d", &value) != 1)
            return 0;
        if (i < list->int_count)
            list->ints[i] = value;
    }
    for (int i = 0; i < in_file[1]; i++) {
        double value;
        if (Read_Values(stream, " %lf", &value) != 1)
            return 0;
        if (i < list->double_count)
            list->doubles[i] = value;
    }
    for (int i = 0; i < in_file[2]; i++) {
        char text[GUILLEMET_NAME_SIZE];
        Read_Guillemet_String(stream, text);     /* a missing « gives an empty text */
        if (i < list->string_count) {
            list->strings[i] = _Copy_Text(text);
            if (!list->strings[i])
                return 0;
        }
    }
    return 1;
}

int Get_KWVParamList_Values(const KWVParamList* list, int* ints, const int* int_defaults, int int_n,
                            double* doubles, const double* double_defaults, int double_n,
                            const char** strings, const char* const* string_defaults, int string_n)
{
    if (!list)
        return 0;
    for (int i = 0; ints && i < int_n; i++)
        ints[i] = (list->ints && i < list->int_count) ? list->ints[i]
                  : int_defaults                      ? int_defaults[i]
                                                      : 0;
    for (int i = 0; doubles && i < double_n; i++)
        doubles[i] = (list->doubles && i < list->double_count) ? list->doubles[i]
                     : double_defaults                         ? double_defaults[i]
                                                               : 0.0;
    for (int i = 0; strings && i < string_n; i++)
        strings[i] = (list->strings && i < list->string_count) ? list->strings[i]
                     : string_defaults                         ? string_defaults[i]
                                                               : EMPTY_TEXT;
    return 1;
}

/* The count one kind needs: the highest target index + 1, or n. */
static int _Needed(int count, int n, const int* target_index)
{
    int needed = count;
    for (int i = 0; i < n; i++) {
        int t = target_index ? target_index[i] : i;
        if (t >= 0 && t + 1 > needed)
            needed = t + 1;
    }
    return needed;
}

int Set_KWVParamList_Values(KWVParamList* list,
                            const int* ints, const int* int_source_index, int int_n,
                            const int* int_target_index,
                            const double* doubles, const int* double_source_index, int double_n,
                            const int* double_target_index,
                            const char* const* strings, const int* string_source_index, int string_n,
                            const int* string_target_index)
{
    if (!list)
        return 0;
    int ok = Resize_KWVParamList(list, _Needed(list->int_count, int_n, int_target_index),
                                 _Needed(list->double_count, double_n, double_target_index),
                                 _Needed(list->string_count, string_n, string_target_index));
    for (int i = 0; ints && i < int_n; i++) {
        int t = int_target_index ? int_target_index[i] : i;
        int s = int_source_index ? int_source_index[i] : i;
        if (t >= 0 && s >= 0 && t < list->int_count)
            list->ints[t] = ints[s];
    }
    for (int i = 0; doubles && i < double_n; i++) {
        int t = double_target_index ? double_target_index[i] : i;
        int s = double_source_index ? double_source_index[i] : i;
        if (t >= 0 && s >= 0 && t < list->double_count)
            list->doubles[t] = doubles[s];
    }
    for (int i = 0; i < string_n; i++) {
        int t = string_target_index ? string_target_index[i] : i;
        int s = string_source_index ? string_source_index[i] : i;
        if (t < 0 || t >= list->string_count)
            continue;
        _Free(list->strings[t]);
        list->strings[t] = nullptr;
        if (s >= 0 && strings && strings[s]) {
            list->strings[t] = _Copy_Text(strings[s]);
            if (!list->strings[t])
                ok = 0;
        }
    }
    return ok;
}

int Get_KWVParam_Int(const KWVParamList* list, int index)
{
    if (!list || index < 0 || !list->ints || index >= list->int_count)
        return 0;
    return list->ints[index];
}

double Get_KWVParam_Double(const KWVParamList* list, int index)
{
    if (!list || index < 0 || !list->doubles || index >= list->double_count)
        return 0.0;
    return list->doubles[index];
}

const char* Get_KWVParam_String(const KWVParamList* list, int index)
{
    if (!list || index < 0 || !list->strings || index >= list->string_count)
        return EMPTY_TEXT;
    return list->strings[index];
}

#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvscan.h"

#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

static char FILE_PREFIX[KWV_PATH_MAX + 1];
static char FILE_PREFIX_DIR[KWV_PATH_MAX + 1];
static char PREFIXED_PATH[KWV_PATH_MAX + 1];

struct TempSlot {
    FILE* stream;
    char name[KWV_TEMP_NAME_SIZE];
};

static TempSlot TEMP_SLOTS[KWV_TEMP_SLOTS];

/* A line of a number reader holds at most this many characters. */
static const int NUMBER_LINE_SIZE = 200;

static int _Is_Separator(char c)
{
    return c == '\\' || c == '/';
}

const char* Set_File_Prefix(const char* path)
{
    snprintf(FILE_PREFIX, sizeof FILE_PREFIX, "%s", path ? path : "");

    const char* separator = nullptr;
    const char* colon = nullptr;
    for (const char* p = FILE_PREFIX; *p; p++) {
        if (_Is_Separator(*p))
            separator = p;
        else if (*p == ':')
            colon = p;
    }
    if (separator) {
        snprintf(FILE_PREFIX_DIR, sizeof FILE_PREFIX_DIR, "%.*s",
                 (int)(separator - FILE_PREFIX), FILE_PREFIX);
    } else if (colon) {
        snprintf(FILE_PREFIX_DIR, sizeof FILE_PREFIX_DIR, "%.*s",
                 (int)(colon - FILE_PREFIX) + 1, FILE_PREFIX);
    } else {
        std::error_code error;
        std::string here = std::filesystem::current_path(error).string();
        if (error || here.size() > (size_t)KWV_PATH_MAX)
            here.clear();
        snprintf(FILE_PREFIX_DIR, sizeof FILE_PREFIX_DIR, "%s", here.c_str());
    }
    return FILE_PREFIX;
}

const char* Get_File_Prefix(void)
{
    return FILE_PREFIX;
}

const char* Get_File_Prefix_Dir(void)
{
    return FILE_PREFIX_DIR;
}

char* Build_Prefixed_Path(char* buffer, const char* suffix, int size)
{
    if (!buffer || size < 1)
        return nullptr;
    int length = snprintf(buffer, (size_t)size, "%s%s", FILE_PREFIX, suffix ? suffix : "");
    if (length < 0 || length >= size)
        return nullptr;
    return buffer;
}

const char* Get_Prefixed_Path(const char* suffix)
{
    return Build_Prefixed_Path(PREFIXED_PATH, suffix, sizeof PREFIXED_PATH);
}

FILE* Open_Prefixed_File(const char* suffix, const char* mode)
{
    char path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(path, suffix, sizeof path) || !mode)
        return nullptr;
    return Host_Fopen(path, mode);
}

int Prefixed_File_Exists(const char* suffix)
{
    char path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(path, suffix, sizeof path))
        return 0;
    return Host_Access(path, 0) == 0 ? 1 : 0;
}

int Remove_Prefixed_File(const char* suffix)
{
    char path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(path, suffix, sizeof path))
        return 1;
    return Host_Remove(path) == 0 ? 0 : 1;
}

int Copy_Prefixed_File(const char* from_suffix, const char* to_suffix, int flag)
{
    char from[KWV_PATH_MAX + 1];
    char to[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(from, from_suffix, sizeof from)
        || !Build_Prefixed_Path(to, to_suffix, sizeof to))
        return 0;
    return KWVCopyFile(from, to, flag) != 0 ? 1 : 0;
}

int Remove_Prefixed_Files(const char* pattern)
{
    char pattern_path[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(pattern_path, pattern, sizeof pattern_path))
        return -1;

    /* The found names replace the name part of the pattern: after its last
       separator, else after its first ':', else the whole pattern. */
    int folder_length = 0;
    for (int i = 0; pattern_path[i]; i++)
        if (_Is_Separator(pattern_path[i]))
            folder_length = i + 1;
    if (folder_length == 0) {
        const char* colon = strchr(pattern_path, ':');
        if (colon)
            folder_length = (int)(colon - pattern_path) + 1;
    }

    int count = 0;
    DOSFindRecord record;
    int found = DOSFindFirstFile(pattern_path, &record);
    while (found == 0) {
        char name[KWV_PATH_MAX + 1];
        char full[KWV_PATH_MAX + 1];
        int length = snprintf(name, sizeof name, "%.*s%s", folder_length, pattern_path,
                              record.name ? record.name : "");
        if (length >= 0 && length < (int)sizeof name
            && Host_Absolute_Path(name, full, sizeof full) == 0) {
            count++;
            Host_Remove(full);
        }
        found = DOSFindNext(&record);
    }
    DOSFindClose(&record);
    return count;
}

int Rename_Prefixed_File(const char* from_suffix, const char* to_suffix)
{
    char from[KWV_PATH_MAX + 1];
    char to[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(from, from_suffix, sizeof from)
        || !Build_Prefixed_Path(to, to_suffix, sizeof to))
        return 0;
    return Host_Rename(from, to) == 0 ? 1 : 0;
}

/* A new, uniquely named file that is kept, so no other process can take the
   name between its choice and its use: "KWV" in the TEMP folder, or "KWV_"
   in the system's temporary folder when TEMP is not set. */
char* Make_Temp_File_Name(char* buffer)
{
    if (!buffer)
        return nullptr;
    const char* folder = KWVGetEnv("TEMP");
    int failed = folder ? Host_Make_Temp_File(folder, "KWV", buffer, KWV_TEMP_NAME_SIZE)
                        : Host_Make_Temp_File(nullptr, "KWV_", buffer, KWV_TEMP_NAME_SIZE);
    if (failed) {
        buffer[0] = '\0';
        return nullptr;
    }
    return buffer;
}

FILE* Open_Temp_File(const char* mode)
{
    if (!mode)
        return nullptr;
    for (TempSlot& slot : TEMP_SLOTS) {
        if (slot.stream)
            continue;
        if (!Make_Temp_File_Name(slot.name))
            return nullptr;
        slot.stream = Host_Fopen(slot.name, mode);
        if (!slot.stream)
            Host_Remove(slot.name);
        return slot.stream;
    }
    return nullptr;
}

int Close_Temp_File(FILE* stream)
{
    if (!stream)
        return 0;
    for (TempSlot& slot : TEMP_SLOTS) {
        if (slot.stream != stream)
            continue;
        int closed = fclose(stream) == 0;
        slot.stream = nullptr;
        Host_Remove(slot.name);
        slot.name[0] = '\0';
        return closed ? 1 : 0;
    }
    return 0;
}

/* Converts up to n numbers of the line; the first word that is not a
   (finite) number ends the conversion; the values not converted are 0. */
static void _Parse_Doubles(const char* line, double* values, int n)
{
    const char* p = line;
    int i = 0;
    for (; i < n; i++) {
        double v = 0.0;
        int used = 0;
        if (Scan_Values(p, "%lf%n", &v, &used) != 1)
            break;
        values[i] = v;
        p += used;
    }
    for (; i < n; i++)
        values[i] = 0.0;
}

/* As "%i": 0x reads hexadecimal, a leading 0 octal. A value outside the int
   range is kept at its limit. */
static void _Parse_Ints(const char* line, int* values, int n)
{
    const char* p = line;
    int i = 0;
    for (; i < n; i++) {
        char* end;
        long v = strtol(p, &end, 0);
        if (end == p)
            break;
        if (v > INT_MAX)
            v = INT_MAX;
        else if (v < INT_MIN)
            v = INT_MIN;
        values[i] = (int)v;
        p = end;
    }
    for (; i < n; i++)
        values[i] = 0;
}

int Read_Double_Line(FILE* stream, double* values, int n)
{
    if (!values)
        n = 0;
    char line[NUMBER_LINE_SIZE];
    if (!stream || !fgets(line, sizeof line, stream)) {
        for (int i = 0; i < n; i++)
            values[i] = 0.0;
        return 0;
    }
    if (n > 0)
        _Parse_Doubles(line, values, n);
    return 1;
}

int Read_Int_Line(FILE* stream, int* values, int n)
{
    if (!values)
        n = 0;
    char line[NUMBER_LINE_SIZE];
    if (!stream || !fgets(line, sizeof line, stream)) {
        for (int i = 0; i < n; i++)
            values[i] = 0;
        return 0;
    }
    if (n > 0)
        _Parse_Ints(line, values, n);
    return 1;
}

int Read_Doubles(FILE* stream, double* values, int n)
{
    if (!stream || !values || n < 1)
        return 0;
    int read = 0;
    while (read < n && Read_Values(stream, " %lf", &values[read]) == 1)
        read++;
    for (int i = read; i < n; i++)
        values[i] = 0.0;
    return read;
}

int Read_Ints(FILE* stream, int* values, int n)
{
    if (!stream || !values || n < 1)
        return 0;
    int read = 0;
    while (read < n && Read_Values(stream, " %i", &values[read]) == 1)
        read++;
    for (int i = read; i < n; i++)
        values[i] = 0;
    return read;
}

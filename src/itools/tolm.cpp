/*
 * Provides output, counted memory blocks, table interpolation, German number and list texts,
 * version stamps, text replacement in files, idle callbacks, timers and exact comparators for
 * doubles. The counted allocators end the program when memory runs out, and Free_Memory takes the
 * address of a pointer so that it can null it. Int_List_Text, Number_In_Words and Get_Count_Word
 * can return static buffers that their next call overwrites. The idle callbacks form a stack whose
 * top is registered with the platform layer, and the timers work only after Set_Timing received a
 * non-null switch.
 */
#include "itools/tolm.h"
#include "kwvlib/kwvscan.h"

#include "base/program_message.h"
#include "itools/numlib.h"
#include "itools/sortlib.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/version_file.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

// Gates Print_Console_Debug only; Print_Console writes regardless of it.
static int CONSOLE_OUTPUT = 1;
static int BLOCK_COUNT = 0;
// Extra bytes added to the size of each block, except for the copies made by Dup_String.
static int ALLOCATION_EXTRA = 0;

/* ---- Output ---- */

int Print_to_Stream(FILE* stream, const char* format, ...)
{
    if (!stream || !format)
        return 0;
    char text[1024];
    va_list args;
    va_start(args, format);
    const int n = Format_Print_Text(text, sizeof text, format, args);
    va_end(args);
    // A text that fits goes out in one fwrite, and a short write gives -1. A negative result or
    // one of 1024 and more falls through to vfprintf, which needs a new va_start because the first
    // pass has used up the argument list.
    if (n >= 0 && n < (int)sizeof text)
        return fwrite(text, 1, (size_t)n, stream) == (size_t)n ? n : -1;
    /* a longer record */
    va_start(args, format);
    int written = vfprintf(stream, format, args);
    va_end(args);
    return written;
}

void Print_Console(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

void Set_Console_Output(int flag)
{
    CONSOLE_OUTPUT = flag;
}

void Print_Console_Debug(const char* format, ...)
{
    if (!CONSOLE_OUTPUT)
        return;
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    // Flushed so that the line appears at once even when stdout is buffered.
    fflush(stdout);
}

/* ---- Counted memory blocks ---- */

[[noreturn]] static void _Out_Of_Memory(void)
{
    Print_Program_Message("Speicher nicht aussreichend!");
    exit(0);
}

void Reset_Block_Count(void)
{
    // Only the counter is reset. Blocks allocated earlier stay valid, and freeing them afterwards
    // takes the count below 0.
    BLOCK_COUNT = 0;
}

int Get_Block_Count(void)
{
    return BLOCK_COUNT;
}

void Set_Allocation_Extra(int n)
{
    // A negative value would become a huge number in the cast to size_t, so it counts as 0.
    ALLOCATION_EXTRA = n < 0 ? 0 : n;
}

// Hands the pointer through so that it can wrap an allocation directly. Null never comes back,
// because _Out_Of_Memory does not return.
void* Check_Memory(void* pointer)
{
    if (!pointer)
        _Out_Of_Memory();
    return pointer;
}

// A null pointer allocates a new block and raises the block count; resizing leaves the count
// alone. The result replaces the old pointer, which may no longer be valid.
void* Realloc_Memory(void* pointer, size_t size, int zero)
{
    size_t total = size + (size_t)ALLOCATION_EXTRA;
    // Nothing to allocate: the old block is neither resized nor freed and still belongs to the
    // caller.
    if (total == 0)
        return nullptr;
    void* block = Check_Memory(Realloc_Tracked(__FILE__, __LINE__, "null", pointer, total));
    if (!pointer)
        BLOCK_COUNT++;
    // Clears the whole block, so with a non-null pointer the old contents are lost too.
    if (zero)
        memset(block, 0, total);
    return block;
}

void* Calloc_Memory(size_t size)
{
    size_t total = size + (size_t)ALLOCATION_EXTRA;
    // At least one byte, so that the result is never null, unlike Realloc_Memory with size 0.
    if (total == 0)
        total = 1;
    void* block = Check_Memory(Calloc_Tracked(__FILE__, __LINE__, "null", 1, total));
    BLOCK_COUNT++;
    return block;
}

/* One block: the row pointers first, then the rows of doubles one after the
   other. */
double** Alloc_Matrix(double** pointer, int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return nullptr;
    // With 8-byte pointers, 2 rows of 3 columns take 2 * 8 + 6 * 8 = 64 bytes plus the extra.
    // Being one block, the matrix is released by a single Free_Memory on the row pointer array.
    size_t total = (size_t)ALLOCATION_EXTRA + (size_t)rows * sizeof(double*)
                   + (size_t)rows * (size_t)columns * sizeof(double);
    double** matrix = (double**)Check_Memory(
        Realloc_Tracked(__FILE__, __LINE__, "null", pointer, total));
    if (!pointer)
        BLOCK_COUNT += 2;
    double* data = (double*)(matrix + rows);
    // The row pointers are set again on a resize too, because the block may have moved and the
    // data starts behind the new number of rows. Old values are not rearranged for a new shape.
    for (int i = 0; i < rows; i++)
        matrix[i] = data + (size_t)i * (size_t)columns;
    return matrix;
}

// Resizes *array to count values and fills it from source. *array must be null or a block from the
// tracked allocator, since it is passed on for resizing.
void Copy_Double_Array(int count, double** array, const double* source)
{
    if (!array)
        return;
    size_t values = count > 0 ? (size_t)count : 0;
    size_t total = values * sizeof(double) + (size_t)ALLOCATION_EXTRA;
    // An empty array without extra bytes is represented by null, so the old block is released
    // instead of being resized to 0.
    if (total == 0) {
        Free_Memory(array);
        return;
    }
    // Has to be noted before the next statement overwrites *array.
    int fresh = *array == nullptr;
    *array = (double*)Check_Memory(Realloc_Tracked(__FILE__, __LINE__, "null", *array, total));
    if (fresh)
        BLOCK_COUNT += 2;
    // Without a source the array is sized but not filled.
    if (values > 0 && source)
        memcpy(*array, source, values * sizeof(double));
}

// The copy belongs to the caller and is released with Free_Memory. Null gives null.
char* Dup_String(const char* text)
{
    if (!text)
        return nullptr;
    char* copy = (char*)Check_Memory(Strdup_Tracked(__FILE__, __LINE__, "null", text));
    BLOCK_COUNT++;
    return copy;
}

// Expects the address of the pointer variable, not the block itself; as the parameter is void*,
// the compiler accepts either. Nulling the variable makes a second call do nothing, but other
// copies of the pointer keep the old address.
void Free_Memory(void* pointer_address)
{
    if (!pointer_address)
        return;
    void* block;
    // memcpy reads a pointer of whatever type without accessing it through void**, which the
    // aliasing rules would not allow. It is written back the same way.
    memcpy(&block, pointer_address, sizeof block);
    if (!block)
        return;
    Free_Tracked(__FILE__, __LINE__, "null", block);
    BLOCK_COUNT--;
    block = nullptr;
    memcpy(pointer_address, &block, sizeof block);
}

/* ---- Tables and texts ---- */

double Interpolate_Unsorted(int n, const double* x, const double* y, double x0)
{
    if (n < 1 || !x || !y)
        return 0.0;
    if (n == 1)
        return y[0];

    // The table stays as it is; only an array of positions is sorted.
    int* index = (int*)Realloc_Memory(nullptr, (size_t)n * sizeof(int), 0);
    Sort_Index_Ascending(x, index, n);
    /* Neighbours with the same x at 4 decimals in the order of the table. */
    for (int i = 0; i + 1 < n; i++) {
        // qsort leaves the order of equal keys open, but at a step in the table it decides which y
        // value ends the left segment.
        if (Round_to_Decimals(fabs(x[index[i]] - x[index[i + 1]]), 4) == 0.0
            && index[i] > index[i + 1]) {
            int t = index[i];
            index[i] = index[i + 1];
            index[i + 1] = t;
        }
    }

    // Below the smallest x the first segment is extended, above the largest the last one. With
    // points (0, 0) and (10, 100), x0 = 12 gives 120.
    int lower = 0;
    if (x0 > x[index[0]]) {
        lower = n - 2;
        for (int i = 0; i + 1 < n; i++) {
            // Both ends belong to the segment and the first match wins, so x0 exactly on a step
            // takes the y of the entry listed first.
            if (x[index[i]] <= x0 && x0 <= x[index[i + 1]]) {
                lower = i;
                break;
            }
        }
    }
    double x1 = x[index[lower]], y1 = y[index[lower]];
    double x2 = x[index[lower + 1]], y2 = y[index[lower + 1]];
    Free_Memory(&index);

    if (x1 != x2)
        return y1 + (y2 - y1) / (x2 - x1) * (x0 - x1);
    // A vertical segment has no slope: equal y values are returned as they are, otherwise the sign
    // of x0 selects the marker.
    if (y1 == y2)
        return y2;
    return x0 >= 0.0 ? INFINITE_VALUE : -INFINITE_VALUE;
}

// Returns the index of the last character that is neither a blank nor a line break, or -1 if there
// is none. Line breaks are stepped over but not removed: "ab\n " becomes "ab\n" and gives 1, while
// "ab \n" ends at the cleared blank and becomes "ab".
int Trim_Trailing_Blanks(char* text)
{
    if (!text)
        return 0;
    int i = (int)strlen(text) - 1;
    for (; i >= 0; i--) {
        char c = text[i];
        if (c == ' ')
            text[i] = '\0';
        else if (c != '\n' && c != '\r' && c != '\0')
            break;
    }
    return i;
}

// size includes the terminator: with size 4, "abcdef" becomes "abc". The rest of the field is
// zeroed, so destination must really hold size bytes. A null source leaves it unchanged.
void Copy_String_N(char* destination, const char* source, int size)
{
    if (!destination || !source || size <= 0)
        return;
    int i = 0;
    for (; i < size - 1 && source[i]; i++)
        destination[i] = source[i];
    for (; i < size; i++)
        destination[i] = '\0';
}

// destination needs width + 1 bytes, because the terminator follows the field. Longer sources are
// cut at width, and a null source gives only blanks.
void Pad_String(char* destination, const char* source, int width)
{
    if (!destination || width <= 0)
        return;
    int i = 0;
    if (source)
        for (; i < width && source[i]; i++)
            destination[i] = source[i];
    for (; i < width; i++)
        destination[i] = ' ';
    destination[width] = '\0';
}

// Kept between calls and only ever enlarged; the text returned is valid until the next call of
// Int_List_Text.
static char* INT_LIST_TEXT = nullptr;
static size_t INT_LIST_SIZE = 0;

/* Appends to the integer-list buffer, which is sized in advance. */
template <typename T>
static void _Int_List_Append(size_t* length, const char* format, T value)
{
    int written = snprintf(INT_LIST_TEXT + *length, INT_LIST_SIZE - *length, format, value);
    if (written > 0)
        *length += (size_t)written;
}

const char* Int_List_Text(int count, const int* values)
{
    if (count <= 0 || !values) {
        // An empty list gives an empty text rather than null, so a buffer must exist even on the
        // first call.
        if (!INT_LIST_TEXT) {
            INT_LIST_TEXT = (char*)Realloc_Memory(nullptr, 1, 0);
            INT_LIST_SIZE = 1;
        }
        INT_LIST_TEXT[0] = '\0';
        return INT_LIST_TEXT;
    }

    int largest = 0;
    for (int i = 0; i < count; i++) {
        // abs of the smallest int overflows; 2147483647 stands in for it because it has the same
        // number of digits.
        int magnitude = values[i] == -2147483647 - 1 ? 2147483647 : abs(values[i]);
        if (magnitude > largest)
            largest = magnitude;
    }
    /* Per value its digits, a sign, ", " and " bis ". */
    size_t needed = (size_t)count * (size_t)(Count_Digits(largest) + 10) + 25;
    if (needed > INT_LIST_SIZE) {
        INT_LIST_TEXT = (char*)Realloc_Memory(INT_LIST_TEXT, needed, 0);
        INT_LIST_SIZE = needed;
    }

    size_t length = 0;
    INT_LIST_TEXT[0] = '\0';
    int i = 0;
    while (i < count) {
        _Int_List_Append(&length, "%d", values[i]);
        /* The last value of the list never joins a run. */
        int j = i;
        // 1, 2, 3, 5 becomes "1 bis 3 und 5", and 1, 2, 3 becomes "1 bis 2 und 3", which leaves a
        // last value for the "und". The sum is formed in long long because values[j] + 1 may
        // overflow an int.
        while (j + 1 < count - 1 && (long long)values[j + 1] == (long long)values[j] + 1)
            j++;
        if (j > i)
            _Int_List_Append(&length, " bis %d", values[j]);
        _Int_List_Append(&length, "%s", ", ");
        i = j + 1;
    }
    // Drops the ", " behind the last entry, so that the last comma found below really separates
    // two entries.
    INT_LIST_TEXT[length - 2] = '\0';

    char* comma = strrchr(INT_LIST_TEXT, ',');
    if (comma) {
        size_t tail = strlen(comma + 1);
        // " und" is three bytes longer than the comma, which the fixed reserve of 25 covers. The
        // tail moves with its terminator, and memmove is needed because the ranges overlap.
        memmove(comma + 4, comma + 1, tail + 1);
        memcpy(comma, " und", 4);
    }
    return INT_LIST_TEXT;
}

// Indexed by the number itself. Entry 0 only holds the place, as _Words_Below_20 does not accept
// 0.
static const char* const WORDS_BELOW_20[] = {
    "", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
    "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn",
    "sechszehn", "siebzehn", "achtzehn", "neunzehn",
};

// Indexed by the tens digit. Entries 0 and 1 are not reached, because numbers below 20 are handled
// before.
static const char* const TENS_WORDS[] = {
    "-Fehler-", "-Fehler-", "zwanzig", "dreissig", "vierzig", "fünfzig",
    "sechzig", "siebzig", "achtzig", "neunzig",
};

static char NUMBER_WORDS[300];

// Appends at the current terminator, so Number_In_Words must empty the buffer first. Text beyond
// the buffer is cut off.
static void _Words_Append(const char* word)
{
    size_t length = strlen(NUMBER_WORDS);
    snprintf(NUMBER_WORDS + length, sizeof NUMBER_WORDS - length, "%s", word);
}

/* at_end: "eins" instead of "ein" for 1 at the end of the number. */
static void _Words_Below_20(unsigned int n, int at_end)
{
    if (n == 1 && at_end)
        _Words_Append("eins");
    else if (n >= 1 && n < 20)
        _Words_Append(WORDS_BELOW_20[n]);
    else
        _Words_Append("-Fehler-");
}

static void _Words_Below_100(unsigned int n, int at_end)
{
    if (n < 20) {
        _Words_Below_20(n, at_end);
        return;
    }
    // German puts the units before the tens: 21 becomes "ein", "und", "zwanzig". The units are
    // therefore never at the end of the number.
    if (n % 10 != 0) {
        _Words_Below_20(n % 10, 0);
        _Words_Append("und");
    }
    _Words_Append(n / 10 < 10 ? TENS_WORDS[n / 10] : "-Fehler-");
}

// at_end is handed only to the last part: 101 gives "einhunderteins", with "ein" before "hundert"
// and "eins" at the end.
static void _Words_Below_1000(unsigned int n, int at_end)
{
    if (n < 100) {
        _Words_Below_100(n, at_end);
        return;
    }
    _Words_Below_20(n / 100, 0);
    _Words_Append("hundert");
    if (n % 100 != 0)
        _Words_Below_100(n % 100, at_end);
}

static void _Words_Below_Million(unsigned int n)
{
    if (n >= 1000) {
        _Words_Below_1000(n / 1000, 0);
        _Words_Append("tausend");
    }
    // A remainder of 0 adds nothing, since the helpers would write the error word for it.
    if (n % 1000 != 0)
        _Words_Below_1000(n % 1000, 1);
}

static void _Words_Below_Billion(unsigned int n)
{
    unsigned int millions = n / 1000000;
    // One million needs the feminine "eine" and the singular, so it has its own text; 2000000
    // gives "zweimillionen".
    if (millions == 1) {
        _Words_Append("einemillion");
    } else if (millions > 1) {
        _Words_Below_1000(millions, 0);
        _Words_Append("millionen");
    }
    _Words_Below_Million(n % 1000000);
}

// Splits off billions, millions and thousands and lets the helpers append their words to
// NUMBER_WORDS. 1234 becomes "Eintausendzweihundertvierunddreissig". 0 and values from 4294967286
// upwards return fixed texts instead.
const char* Number_In_Words(unsigned int n)
{
    NUMBER_WORDS[0] = '\0';
    if (n == 0)
        return "Null";
    if (n >= 4294967286u)
        return "Zahl zu gross";
    unsigned int billions = n / 1000000000u;
    if (billions == 1) {
        _Words_Append("einemilliarde");
    } else if (billions > 1) {
        _Words_Below_100(billions, 0);
        _Words_Append("milliarden");
    }
    _Words_Below_Billion(n % 1000000000u);
    if (NUMBER_WORDS[0] >= 'a' && NUMBER_WORDS[0] <= 'z')
        NUMBER_WORDS[0] = (char)(NUMBER_WORDS[0] - 'a' + 'A');
    return NUMBER_WORDS;
}

static const char* const COUNT_WORDS[] = {
    "keiner", "einer", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
};

const char* Get_Count_Word(int n)
{
    static char number[16];
    if (n >= 0 && n <= 9)
        return COUNT_WORDS[n];
    // Numbers outside 0 to 9 are written in digits, into a buffer shared by all calls.
    snprintf(number, sizeof number, "%d", n);
    return number;
}

/* The stamp is the part after the last blank, searched from the
   second-to-last character back to the second; null without one. */
static const char* _Find_Version_Stamp(const char* text)
{
    if (!text)
        return nullptr;
    int length = (int)strlen(text);
    // A blank as the very last character is passed over, because no stamp would follow it.
    for (int i = length - 2; i >= 1; i--)
        if (text[i] == ' ')
            return text + i + 1;
    return nullptr;
}

int Parse_Version_Stamp(const char* text, int* first, int* second, char suffix[4])
{
    int a = 0, b = 0;
    char separator1, separator2;
    char read_suffix[5] = "";   /* "%4s" writes up to five bytes */
    int fields = 0;
    const char* stamp = _Find_Version_Stamp(text);
    if (stamp)
        fields = Scan_Values(stamp, "%d%c%d%c%4s", &a, &separator1, &b, &separator2, read_suffix);
    if (fields < 1)
        a = 0;
    if (fields < 3)
        b = 0;
    if (first)
        *first = a;
    if (second)
        *second = b;
    if (suffix) {
        memset(suffix, 0, 4);
        // At most three characters are kept, so the fourth byte stays 0 and ends the suffix.
        if (fields >= 5)
            memcpy(suffix, read_suffix, strnlen(read_suffix, 3));
        else
            memcpy(suffix, "???", 3);
    }
    return fields < 0 ? 0 : fields;
}

int Compare_Version_Stamps(const char* a, const char* b)
{
    int a1, a2, b1, b2;
    char sa[4], sb[4];
    Parse_Version_Stamp(a, &a1, &a2, sa);
    Parse_Version_Stamp(b, &b1, &b2, sb);
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return strcmp(sa, sb);
}

static int LAST_VERSION_NUMBER = 0;

int Read_Version_Number(const char* folder)
{
    const char* text = Read_Program_Version_Text(folder);
    // Without a version text the number from the last successful read is returned, 0 at the start.
    if (!text)
        return LAST_VERSION_NUMBER;
    int first = 0, second = 0;
    char suffix[4];
    // A text without a stamp is not a failed read: it stores and returns 0.
    if (strlen(text) >= 3 && _Find_Version_Stamp(text))
        Parse_Version_Stamp(text, &first, &second, suffix);
    LAST_VERSION_NUMBER = second;
    return LAST_VERSION_NUMBER;
}

/* The sibling cross-section program in its folder below EXEC. */
static int SECTION_PROGRAM_LOOKED = 0;
static int SECTION_PROGRAM_FOUND = 0;

int Section_Program_Present(void)
{
    if (SECTION_PROGRAM_LOOKED)
        return SECTION_PROGRAM_FOUND;
    // Set before the search, so a failed search is remembered as well. Later changes to EXEC or to
    // the folder are not noticed.
    SECTION_PROGRAM_LOOKED = 1;
    const char* exec = KWVGetEnv("EXEC");
    if (!exec)
        return SECTION_PROGRAM_FOUND;
    char path[269];
    int length = snprintf(path, sizeof path, "%s" SECTION_PROGRAM_PATH, exec);
    // A path that was cut to the buffer counts as not found.
    if (length > 0 && length < (int)sizeof path && Host_Access(path, 0) == 0)
        SECTION_PROGRAM_FOUND = 1;
    return SECTION_PROGRAM_FOUND;
}

/* Appends to a growing buffer; 0 when memory is missing. */
static int _Buffer_Append(char** buffer, size_t* length, size_t* capacity,
                          const char* text, size_t count)
{
    // The extra byte is for the terminator. Doubling keeps reallocations rare, and since the first
    // call always allocates, even an empty piece yields a valid text.
    if (*length + count + 1 > *capacity) {
        size_t wanted = (*length + count + 1) * 2;
        char* grown = (char*)realloc(*buffer, wanted);
        // After a failed realloc *buffer still holds the old block, which the caller releases.
        if (!grown)
            return 0;
        *buffer = grown;
        *capacity = wanted;
    }
    memcpy(*buffer + *length, text, count);
    *length += count;
    (*buffer)[*length] = '\0';
    return 1;
}

/* The rebuilt piece grows with the replacements, so a long replacement
   never overruns it; the temporary file beside it then replaces the file
   by renaming. */
int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement)
{
    if (!path || !pattern || !replacement)
        return -1;
    FILE* in = Host_Fopen(path, "r");
    if (!in)
        return -1;

    static HostReplacing replacing;     /* large: kept out of the stack */
    FILE* out = Host_Open_Replacing(path, &replacing, 0);
    if (!out) {
        fclose(in);
        return -1;
    }

    size_t pattern_length = strlen(pattern);
    size_t replacement_length = strlen(replacement);
    char piece[1024];
    char* rebuilt = nullptr;
    size_t capacity = 0;
    int count = 0;
    int failed = 0;
    // Matches are looked for within one piece: a line, or up to 1023 characters of a longer one.
    while (!failed && fgets(piece, sizeof piece, in)) {
        // Each piece is rebuilt from the start of the buffer, whose memory is reused.
        size_t length = 0;
        const char* p = piece;
        const char* hit;
        // strstr finds an empty pattern at every position without moving on, so the loop would
        // never end. An empty pattern just copies the file.
        while (pattern_length > 0 && (hit = strstr(p, pattern)) != nullptr) {
            if (!_Buffer_Append(&rebuilt, &length, &capacity, p, (size_t)(hit - p))
                || !_Buffer_Append(&rebuilt, &length, &capacity, replacement, replacement_length)) {
                failed = 1;
                break;
            }
            count++;
            p = hit + pattern_length;
        }
        if (failed || !_Buffer_Append(&rebuilt, &length, &capacity, p, strlen(p))) {
            failed = 1;
            break;
        }
        fputs(rebuilt, out);
    }
    // Comes from plain realloc, not from the counted allocators, and is null for an empty file.
    free(rebuilt);
    // fgets returns null at the end of the file and on a read error alike; only ferror tells them
    // apart.
    if (ferror(in))
        failed = 1;
    // Closed before the replacement, because on Windows a file still open can block a rename onto
    // its name.
    fclose(in);
    if (Host_Close_Replacing(out, &replacing, failed) != 0)
        return -1;
    return count;
}

/* ---- Idle callbacks ---- */

static IdleCallback* IDLE_STACK = nullptr;
static int IDLE_COUNT = 0;
static int IDLE_CAPACITY = 0;

void Push_Idle_Callback(IdleCallback callback)
{
    // The first push finds capacity 0 and null, and so allocates the stack.
    if (IDLE_COUNT >= IDLE_CAPACITY) {
        IDLE_CAPACITY += 10;
        IDLE_STACK = (IdleCallback*)Realloc_Memory(
            IDLE_STACK, (size_t)IDLE_CAPACITY * sizeof(IdleCallback), 0);
    }
    IDLE_STACK[IDLE_COUNT++] = callback;
    Set_CallSometimesFunc_to_PS(callback);
}

void Pop_Idle_Callback(void)
{
    int held = IDLE_COUNT;
    if (IDLE_COUNT > 0)
        IDLE_COUNT--;
    // With two callbacks held the lower one takes over again; with one or none, null is
    // registered.
    Set_CallSometimesFunc_to_PS(held >= 2 ? IDLE_STACK[IDLE_COUNT - 1] : nullptr);
}

// Leaves the stack alone, so Resume_Idle_Callback can register its top again. Suspensions do not
// nest: one resume ends several.
void Suspend_Idle_Callback(void)
{
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Idle_Callback(void)
{
    Set_CallSometimesFunc_to_PS(IDLE_COUNT > 0 ? IDLE_STACK[IDLE_COUNT - 1] : nullptr);
}

void Clear_Idle_Callbacks(void)
{
    // The memory and its capacity are kept for later pushes.
    IDLE_COUNT = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

/* ---- Run time, files, sorting ---- */

static const int TIMER_SLOTS = 100;
// Only tested against null and never read through, so the object behind it need not stay alive.
static const void* TIMING_SWITCH = nullptr;
static long long TIMER_START[TIMER_SLOTS];
static long long TIMER_END[TIMER_SLOTS];
static int TIMERS_CLEARED = 0;

/* Milliseconds of a steady clock: the tick the measurement counts in. */
static long long _Clock_Ms(void)
{
    using namespace std::chrono;
    // A steady clock is not affected by changes of the system time, so a measured time cannot
    // become negative.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Set_Timing(const void* on_switch)
{
    if (on_switch) {
        TIMING_SWITCH = on_switch;
        Print_Console_Debug("\n>> Rechenzeitmessung aktiviert\n");
    } else {
        if (TIMING_SWITCH)
            Print_Console_Debug("\n>> Rechenzeitmessung deaktiviert\n");
        TIMING_SWITCH = nullptr;
    }
}

void Start_Timer(int slot)
{
    if (!TIMING_SWITCH || slot < 0 || slot >= TIMER_SLOTS)
        return;
    if (!TIMERS_CLEARED) {
        memset(TIMER_START, 0, sizeof TIMER_START);
        TIMERS_CLEARED = 1;
    }
    TIMER_START[slot] = _Clock_Ms();
}

void Stop_Timer(int slot, const char* label)
{
    if (!TIMING_SWITCH || slot < 0 || slot >= TIMER_SLOTS)
        return;
    TIMER_END[slot] = _Clock_Ms();
    double seconds = (double)(TIMER_END[slot] - TIMER_START[slot]) * 0.001;
    if (label)
        Print_Console_Debug(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    else
        Print_Console_Debug(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

long long File_Modification_Time(const char* path)
{
    if (!path)
        return -1;
    return Host_File_Mtime(path);
}

int File_Status_Query(const char* path)
{
    if (path)
        Host_File_Mtime(path);
    return 1;
}

// Has no tolerance, unlike the similarly named comparators Compare_Double_Ascending and
// Compare_Double_Descending, which treat values within 1e-5 as equal.
static int _Compare_Exact(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int Compare_Double_Asc(const void* a, const void* b)
{
    return _Compare_Exact(*(const double*)a, *(const double*)b);
}

// Descending order comes from swapping the operands.
int Compare_Double_Desc(const void* a, const void* b)
{
    return _Compare_Exact(*(const double*)b, *(const double*)a);
}

// Orders records by their second double, so each element given to qsort must be at least two
// doubles long.
int Compare_Second_Asc(const void* a, const void* b)
{
    return _Compare_Exact(((const double*)a)[1], ((const double*)b)[1]);
}

int Compare_Second_Desc(const void* a, const void* b)
{
    return _Compare_Exact(((const double*)b)[1], ((const double*)a)[1]);
}

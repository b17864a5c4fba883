/* EN 1991 wind and snow load tables: definitions, values per annex, the
   NA-DE variant of tables 8 and 9. */
#include "nad/nad_ec1.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad_files.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps an annex's wind and snow load tables in two layers: the definitions file gives each table
// its texts, frame and shape, and a values file fills in the numbers. Init_NAD_EC1_Tables has to
// run first, because the value reader passes over tables whose slot is empty. Loading scans a file
// for the named "#NAD" entry and hands the stream to the section reader; writing emits the same
// layout that reader parses. The values_loaded mark decides whether writing, comparing and copying
// take a table's numbers into account.
enum { MAX_TABLE_SIZE = 1000 };         /* columns and rows of a table: 1 ... 1000 */

// The caller owns the copy. It is null when memory runs out, which Init_NAD_EC1_Tables takes as
// the end of its reading, while a null value_set_name is written as an empty line.
static char* _Copy_Text(const char* s)
{
    size_t n = strlen(s);
    char* p = (char*)malloc(n + 1);
    if (p)
        memcpy(p, s, n + 1);
    return p;
}

// Null is accepted because a slot may be undefined. A half-built table can be released as well:
// calloc left its missing pointers null, and free ignores those.
static void _Free_Table(WindSnowTable* t)
{
    if (!t)
        return;
    free(t->title);
    free(t->subtitle);
    free(t->value_set_name);
    free(t->label_word);
    free(t->values);
    free(t);
}

/* One line without its line end ("\n" or "\r\n"); 0 at the end of the file. */
static int _Read_Text_Line(FILE* f, char* line, int size)
{
    if (!fgets(line, size, f))
        return 0;
    size_t n = strlen(line);
    // With a size of 200, a line of 250 characters gives its first 199 here and the loop discards
    // the rest, so the next call starts on a new line. A last line without a line end takes the
    // same path and meets EOF at once.
    if (n > 0 && line[n - 1] == '\n')
        line[--n] = 0;
    else {
        int c;                          /* the rest of a longer line is dropped */
        while ((c = fgetc(f)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && line[n - 1] == '\r')
        line[--n] = 0;
    return 1;
}

static int _Definitions_Path(char* path, int size)
{
    const char* data = KWVGetEnv("DATA");
    if (!data)
        return 1;
    int n = snprintf(path, size, "%s\\NAD\\WUSL-Tabs.def", data);
    // snprintf returns the length it needed, so a result of size or more means a truncated path.
    return (n < 0 || n >= size) ? 1 : 0;
}

int Init_NAD_EC1_Tables(NadEc1Tables* b)
{
    if (!b)
        return 0;
    char path[1024];
    if (_Definitions_Path(path, sizeof path))
        return 0;
    FILE* f = Host_Fopen(path, "r");
    if (!f)
        return 0;
    memset(b->options, 0, sizeof b->options);
    for (int i = 0; i < EC1_TABLES; i++)
        b->tables[i] = nullptr;     /* a first set-up: nothing to free yet */
    int count = 0;
    char line[200];
    while (_Read_Text_Line(f, line, sizeof line)) {
        int n = 0;
        if (strncmp(line, "#TAB", 4) != 0 || Scan_Values(line + 4, "%d", &n) != 1 || n < 1 || n > EC1_TABLES)
            continue;
        WindSnowTable* t = (WindSnowTable*)calloc(1, sizeof *t);
        if (!t)
            break;
        /* a table defined twice keeps the second definition */
        _Free_Table(b->tables[n - 1]);
        // The table goes into its slot before its texts are read. If reading breaks off, the block
        // still owns the part built so far and Free_NAD_EC1_Tables releases it.
        b->tables[n - 1] = t;
        char text[200];
        if (!_Read_Text_Line(f, text, sizeof text) || !(t->title = _Copy_Text(text)))
            break;
        if (!_Read_Text_Line(f, text, sizeof text) || !(t->subtitle = _Copy_Text(text)))
            break;
        int* g = t->frame;
        if (Read_Values(f, "%d%d%d%d", &g[0], &g[1], &g[2], &g[3]) != 4)
            break;
        if (Read_Values(f, "%d%d%d%d", &g[4], &g[5], &g[6], &g[7]) != 4)
            break;
        char word[200];
        if (Read_Values(f, "%d%d%199s", &t->columns, &t->rows, word) != 3)
            break;
        // Elements 4 and 5 are kept relative to elements 0 and 1: 10 20 in the first pair and 110
        // 70 in the later one give 100 and 50. Elements 6 and 7 stay as read.
        g[4] -= g[0];
        g[5] -= g[1];
        // The limit keeps columns * rows at 1,000,000 or less, so the int products formed later
        // cannot overflow.
        if (t->columns < 1 || t->columns > MAX_TABLE_SIZE || t->rows < 1 || t->rows > MAX_TABLE_SIZE)
            break;
        if (!(t->label_word = _Copy_Text(word)))
            break;
        t->values = (double*)calloc((size_t)t->columns * (size_t)t->rows, sizeof(double));
        if (!t->values)
            break;
        count++;
    }
    /* a table broken off while it was read holds no values */
    for (int i = 0; i < EC1_TABLES; i++)
        if (b->tables[i] && !b->tables[i]->values)
            b->tables[i]->columns = b->tables[i]->rows = 0;
    fclose(f);
    return count;
}

/* Reads the sections of one entry up to the next "#NAD" line, which is
   consumed. */
static void _Read_Entry_Sections(FILE* f, NadEc1Tables* b)
{
    if (NAD_TRACE)
        printf(" EC1: reading ... ");
    char line[300];
    while (_Read_Text_Line(f, line, sizeof line)) {
        if (strncmp(line, "#NAD", 4) == 0)
            break;
        if (strncmp(line, "~DATA", 5) == 0) {
            int ignored, a, c;
            if (Read_Values(f, "%d%d%d", &ignored, &a, &c) == 3) {
                b->data_values[0] = a;
                b->data_values[1] = c;
            }
            continue;
        }
        int n = 0;
        if (strncmp(line, "~TAB", 4) != 0 || Scan_Values(line + 4, "%d", &n) != 1)
            continue;
        // Section 99 is the option list and must be caught before the range check, which would
        // reject it as a table number.
        if (n == 99) {
            int count = 0, second = 0;
            if (Read_Values(f, "%d%d", &count, &second) != 2)
                continue;
            /* at most ten are taken; the rest stays in the stream */
            for (int i = 0; i < count && i < EC1_OPTIONS; i++)
                if (Read_Values(f, "%d", &b->options[i]) != 1)
                    break;
            if (NAD_TRACE)
                printf("99");
            continue;
        }
        if (n < 1 || n > EC1_TABLES || !b->tables[n - 1])
            continue;
        WindSnowTable* t = b->tables[n - 1];
        char name[300];
        if (!_Read_Text_Line(f, name, sizeof name))
            break;
        free(t->value_set_name);
        t->value_set_name = _Copy_Text(name);
        t->values_loaded = 1;
        // A table broken off in the definitions has 0 rows and columns, so the total is 0 and its
        // null values are not touched.
        int total = t->columns * t->rows;
        for (int i = 0; i < total; i++)
            if (Read_Values(f, "%lf", &t->values[i]) != 1)
                break;
        if (NAD_TRACE)
            printf("%d.", n);
    }
    if (NAD_TRACE)
        printf("\n");
}

/* Every entry whose name line begins with the name is read; the entry right
   after one that was read is never examined, its "#NAD" line having been
   consumed by the reading. */
static void _Load_Values(const char* path, const char* name, NadEc1Tables* b)
{
    FILE* f = Host_Fopen(path, "r");
    if (!f)
        return;
    if (NAD_TRACE)
        printf(" EC1: searching %s\n", name);
    size_t len = strlen(name);
    char line[300];
    while (_Read_Text_Line(f, line, sizeof line)) {
        if (strncmp(line, "#NAD", 4) != 0)
            continue;
        char entry[300];
        if (!_Read_Text_Line(f, entry, sizeof entry))
            break;
        if (strncmp(entry, name, len) != 0)
            continue;
        int variant;
        if (Read_Values(f, "%d", &variant) == 1)
            b->variant = variant;
        _Read_Entry_Sections(f, b);
    }
    fclose(f);
}

void Load_NAD_EC1_Standard_Values(NadEc1Tables* b)
{
    if (!b)
        return;
    // Set before loading, so an entry without a "~DATA" section, or a missing file, leaves 2 and
    // 2.
    b->data_values[0] = 2;
    b->data_values[1] = 2;
    Load_NAD_EC1_Values(0, "EC-Standardparameter", b);
}

void Load_NAD_EC1_Values(int user_number, const char* name, NadEc1Tables* b)
{
    if (!b || !name)
        return;
    const char* folder = KWVGetEnv(user_number ? "DRAM" : "DATA");
    if (!folder)
        return;
    char path[1024];
    int n = user_number ? snprintf(path, sizeof path, "%s\\WUSL-NADs.def", folder)
                        : snprintf(path, sizeof path, "%s\\NAD\\WUSL-Tabs.val", folder);
    if (n < 0 || n >= (int)sizeof path)
        return;
    _Load_Values(path, name, b);
}

WindSnowTable* Select_NAD_EC1_Variant(NadEc1Tables* b, int na_de_flag)
{
    if (!b)
        return nullptr;
    b->variant = na_de_flag ? 2 : 1;
    // Element 8 is table 9 and element 7 is table 8: with the flag set, table 9 is dropped and
    // table 8 stays. The numbers remain in memory; clearing values_loaded is what makes writing,
    // comparing and copying skip them.
    WindSnowTable* dropped = b->tables[na_de_flag ? 8 : 7];
    if (dropped) {
        free(dropped->value_set_name);
        dropped->value_set_name = nullptr;
        dropped->values_loaded = 0;
    }
    return dropped;
}

int Write_NAD_EC1_Values(int append, const char* name, const NadEc1Tables* b)
{
    if (!b || !name)
        return 0;
    const char* dram = KWVGetEnv("DRAM");
    if (!dram)
        return 0;
    char path[1024];
    int n = snprintf(path, sizeof path, "%s\\WUSL-NADs.def", dram);
    if (n < 0 || n >= (int)sizeof path)
        return 0;
    /* appending, too, builds the whole new file beside the old one */
    HostReplacing replacing;
    FILE* f = Host_Open_Replacing(path, &replacing, append);
    if (!f)
        return 0;
    fprintf(f, "#NAD\n");
    fprintf(f, "%s\n", name);
    // The variant must come right after the name, since _Load_Values reads it there before any
    // section tag is looked for.
    fprintf(f, "%d\n\n", b->variant);
    fprintf(f, "~DATA\n");
    fprintf(f, "%d %d %d\n\n", 1, b->data_values[0], b->data_values[1]);
    for (int i = 0; i < EC1_TABLES; i++) {
        const WindSnowTable* t = b->tables[i];
        if (!t || !t->values_loaded || !t->values)
            continue;
        fprintf(f, "~TAB%d\n", i + 1);
        fprintf(f, "%s\n", t->value_set_name ? t->value_set_name : "");
        for (int r = 0; r < t->rows; r++) {
            for (int c = 0; c < t->columns; c++)
                fprintf(f, " %6.3f", t->values[r * t->columns + c]);
            fprintf(f, "\n");
        }
        fprintf(f, "\n");
    }
    // The reader takes the count first, then a second number it does not use, then the options;
    // the 0 fills that second place.
    fprintf(f, "~TAB99\n %d 0", EC1_OPTIONS);
    for (int i = 0; i < EC1_OPTIONS; i++)
        fprintf(f, " %d", b->options[i]);
    fprintf(f, "\n\n");
    return Host_Close_Replacing(f, &replacing, 0) == 0 ? 1 : 0;
}

// A table missing on either side is passed over, and the variant and the texts are not compared.
int Compare_NAD_EC1_Tables(const NadEc1Tables* a, const NadEc1Tables* b)
{
    if (!a || !b)
        return 1;
    for (int i = 0; i < EC1_TABLES; i++) {
        const WindSnowTable* x = a->tables[i];
        const WindSnowTable* y = b->tables[i];
        if (!x || !y)
            continue;
        if ((x->values_loaded != 0) != (y->values_loaded != 0))
            return 1;
        if (!x->values_loaded)
            continue;
        /* over the first block's shape, bounded by the second's */
        int total = x->rows * x->columns;
        // For 4 x 3 against 2 x 3 cells the first 6 are compared, so a different shape alone does
        // not count as a difference.
        if (total > y->rows * y->columns)
            total = y->rows * y->columns;
        for (int k = 0; k < total; k++)
            if (fabs(x->values[k] - y->values[k]) > 0.0001)
                return 1;
    }
    if (memcmp(a->options, b->options, sizeof a->options) != 0)
        return 1;
    if (a->data_values[0] != b->data_values[0] || a->data_values[1] != b->data_values[1])
        return 1;
    return 0;
}

void Copy_NAD_EC1_Values(NadEc1Tables* dst, const NadEc1Tables* src)
{
    if (!dst || !src)
        return;
    for (int i = 0; i < EC1_TABLES; i++) {
        WindSnowTable* d = dst->tables[i];
        const WindSnowTable* s = src->tables[i];
        if (!d)
            continue;
        // The target table loses its mark when the source has nothing loaded, so old target
        // numbers do not pass for copied ones.
        if (s && s->values_loaded && s->values) {
            free(d->value_set_name);
            d->value_set_name = _Copy_Text("benutzerdefiniert, editierbar");
            int rows = d->rows < s->rows ? d->rows : s->rows;
            int cols = d->columns < s->columns ? d->columns : s->columns;
            // Each side is indexed with its own column count: with 4 columns in the target and 3
            // in the source, row 1, column 2 goes from element 5 to element 6.
            for (int r = 0; r < rows; r++)
                for (int c = 0; c < cols; c++)
                    d->values[r * d->columns + c] = s->values[r * s->columns + c];
            d->values_loaded = 1;
        } else {
            d->values_loaded = 0;
        }
    }
    memcpy(dst->options, src->options, sizeof dst->options);
    dst->data_values[0] = src->data_values[0];
    dst->data_values[1] = src->data_values[1];
}

void Free_NAD_EC1_Tables(NadEc1Tables* b)
{
    if (!b)
        return;
    for (int i = 0; i < EC1_TABLES; i++) {
        _Free_Table(b->tables[i]);
        // Cleared so that a second call finds an empty slot instead of freed memory.
        b->tables[i] = nullptr;
    }
}

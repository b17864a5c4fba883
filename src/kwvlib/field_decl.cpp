/* What a stored block may hold, and the read error that names the line,
   the field and the value a reader refused. */
#include "kwvlib/field_decl.h"
#include "kwvlib/numbound.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

static ReadError READ_ERROR;
/* 1 while the noted cause is a value a reader refused (not a token the
   scan could not take): a later scan does not replace it */
static int READ_ERROR_DECLARED;
/* where the last complete read ended */
static long LAST_READ_END = -1;
static FieldTracer TRACER;
static void* TRACER_DATA;

int Field_Offered(const FieldDecl* field, int value)
{
    if (!field)
        return 0;
    if (field->n_values > 0) {
        for (int i = 0; i < field->n_values && i < FIELD_VALUES_MAX; i++)
            if (field->values[i] == value)
                return 1;
        return 0;
    }
    return value >= field->low && value <= field->high;
}

const FieldDecl* Block_Field(const BlockDecl* block, int id)
{
    if (!block)
        return nullptr;
    for (int i = 0; i < block->count; i++)
        if (block->fields[i].id == id)
            return &block->fields[i];
    return nullptr;
}

int Field_In_Use(const FieldDecl* field, int value)
{
    if (!field || Field_Offered(field, value))
        return value;
    /* a kept switch is on for every value but 0 */
    if (field->kind == FIELD_SWITCH && field->beyond == BEYOND_KEPT)
        return 1;
    int least = field->low;
    if (field->n_values > 0) {
        least = field->values[0];
        for (int i = 1; i < field->n_values && i < FIELD_VALUES_MAX; i++)
            if (field->values[i] < least)
                least = field->values[i];
    }
    const int as = value < least ? field->below_as : field->above_as;
    return as == FIELD_AS_STORED ? value : as;
}

/* The other of exactly two offered values when one of them is `as`;
   FIELD_AS_STORED else. */
static int _Other_Of_Two(const FieldDecl* field, int as)
{
    int a = field->low, b = field->high;
    if (field->n_values == 2) {
        a = field->values[0];
        b = field->values[1];
    } else if (field->n_values > 0 || field->high != field->low + 1) {
        return FIELD_AS_STORED;
    }
    return as == a ? b : as == b ? a : FIELD_AS_STORED;
}

void Field_Meaning(const FieldDecl* field, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    if (!field || field->beyond != BEYOND_KEPT)
        return;
    const char* words = field->words ? field->words : "";
    if (field->kind == FIELD_SWITCH) {
        snprintf(out, size, "ungleich 0: %s", field->words ? field->words : "ein");
        return;
    }
    if (field->below_as == FIELD_AS_STORED) {
        snprintf(out, size, "%s", words);
        return;
    }
    if (field->below_as != field->above_as) {
        snprintf(out, size, "kleiner %d: %s, größer %d: %s", field->low, field->below_words ? field->below_words : "",
                 field->high, words);
        return;
    }
    /* every value but the other of two is computed as this one */
    const int other = _Other_Of_Two(field, field->above_as);
    if (other != FIELD_AS_STORED)
        snprintf(out, size, "ungleich %d: %s", other, words);
    else
        snprintf(out, size, "außerhalb: %s", words);
}

int Declared_In_Use(const BlockDecl* block, int id, int value)
{
    return Field_In_Use(Block_Field(block, id), value);
}

void Field_Offered_Text(const FieldDecl* field, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    if (!field)
        return;
    if (field->n_values > 0) {
        size_t used = 0;
        for (int i = 0; i < field->n_values && i < FIELD_VALUES_MAX && used < size; i++) {
            const char* sep = i == 0 ? "" : i + 1 == field->n_values ? " oder " : ", ";
            const int n = snprintf(out + used, size - used, "%s%d", sep, field->values[i]);
            if (n < 0)
                break;
            used += (size_t)n;
        }
        return;
    }
    if (field->high == field->low + 1)
        snprintf(out, size, "%d oder %d", field->low, field->high);
    else
        snprintf(out, size, "%d bis %d", field->low, field->high);
}

/* The offset where the token of a value starts that stands `back` tokens
   before the last one read (the stream stands just after it). The
   stream's place is kept. */
static long _Token_Start(FILE* fp, int back)
{
    const long end = ftell(fp);
    if (end < 0)
        return -1;
    long at = end;
    auto char_before = [&](long pos) -> int {
        if (pos <= 0 || fseek(fp, pos - 1, SEEK_SET) != 0)
            return EOF;
        return fgetc(fp);
    };
    for (int k = 0; k <= back; k++) {
        int c;
        while ((c = char_before(at)) != EOF && isspace(c))
            at--;
        while ((c = char_before(at)) != EOF && !isspace(c))
            at--;
    }
    fseek(fp, end, SEEK_SET);
    return at;
}

int Read_Declared(FILE* fp, const BlockDecl* block, int id, int value, int back)
{
    const FieldDecl* field = Block_Field(block, id);
    if (!field || !fp) {
        char undeclared[16];
        snprintf(undeclared, sizeof undeclared, "Feld %d", id);
        Read_Error_Note(fp ? ftell(fp) : -1, block ? block->block : "", undeclared, "", "");
        return 1;
    }
    if (TRACER)
        TRACER(block, field, value, _Token_Start(fp, back), TRACER_DATA);
    if (field->beyond != BEYOND_READ_ERROR || Field_Offered(field, value))
        return 0;
    char text[16], allowed[80];
    snprintf(text, sizeof text, "%d", value);
    Field_Offered_Text(field, allowed, sizeof allowed);
    Read_Error_Note(_Token_Start(fp, back), block->block, field->name, text, allowed);
    return 1;
}

void Read_Error_Clear(void)
{
    memset(&READ_ERROR, 0, sizeof READ_ERROR);
    READ_ERROR_DECLARED = 0;
    LAST_READ_END = -1;
}

void Read_Error_Note_Last_Read(FILE* fp)
{
    LAST_READ_END = fp ? ftell(fp) : -1;
}

/* A refusal without a note: the last value read, where it starts, as the
   cause. */
static void _Note_Last_Read(FILE* fp)
{
    if (!fp || LAST_READ_END < 0 || fseek(fp, LAST_READ_END, SEEK_SET) != 0)
        return;
    const long start = _Token_Start(fp, 0);
    char token[sizeof READ_ERROR.value];
    size_t n = 0;
    if (start >= 0 && fseek(fp, start, SEEK_SET) == 0) {
        int c;
        while (n + 1 < sizeof token && (c = fgetc(fp)) != EOF && !isspace(c))
            token[n++] = (char)c;
    }
    token[n] = '\0';
    clearerr(fp);
    memset(&READ_ERROR, 0, sizeof READ_ERROR);
    READ_ERROR.noted = 1;
    READ_ERROR.offset = start;
    snprintf(READ_ERROR.value, sizeof READ_ERROR.value, "%s", token);
    snprintf(READ_ERROR.allowed, sizeof READ_ERROR.allowed, "%s", "?");
}

const ReadError* Read_Error_Last(void)
{
    return &READ_ERROR;
}

void Read_Error_Note(long offset, const char* block, const char* field, const char* value, const char* allowed)
{
    if (READ_ERROR_DECLARED)
        return;
    READ_ERROR_DECLARED = 1;
    READ_ERROR.noted = 1;
    READ_ERROR.offset = offset;
    snprintf(READ_ERROR.block, sizeof READ_ERROR.block, "%s", block ? block : "");
    snprintf(READ_ERROR.field, sizeof READ_ERROR.field, "%s", field ? field : "");
    snprintf(READ_ERROR.value, sizeof READ_ERROR.value, "%s", value ? value : "");
    snprintf(READ_ERROR.allowed, sizeof READ_ERROR.allowed, "%s", allowed ? allowed : "");
}

void Read_Error_Note_Scan(FILE* fp)
{
    if (READ_ERROR_DECLARED || !fp || ferror(fp))
        return;                                 /* bytes that could not be read: no token is the cause */
    const long at = ftell(fp);
    if (at < 0)
        return;
    /* the token that stopped the scan, after the blanks before it; a scan
       that stopped inside a token ("1.#QNAN0", of which "%lf" took "1.")
       names it whole */
    long start = at;
    int c;
    while (start > 0 && fseek(fp, start - 1, SEEK_SET) == 0 && (c = fgetc(fp)) != EOF && !isspace(c))
        start--;
    clearerr(fp);
    fseek(fp, start, SEEK_SET);
    char token[sizeof READ_ERROR.value];
    size_t n = 0;
    while ((c = fgetc(fp)) != EOF && isspace(c))
        start++;
    while (c != EOF && !isspace(c) && n + 1 < sizeof token) {
        token[n++] = (char)c;
        c = fgetc(fp);
    }
    token[n] = '\0';
    /* a file cut right after a number, with no line end: the scan took the
       number whole and stopped at the file's end, so the walk back found
       the last value read, not the cause; the cause is the end */
    const bool at_end = c == EOF && start + (long)n == at && fseek(fp, at, SEEK_SET) == 0 && fgetc(fp) == EOF;
    char* number_end = nullptr;
    if (at_end && n > 0 && (strtod(token, &number_end), number_end == token + n)) {
        token[0] = '\0';
        start = at;
    }
    clearerr(fp);
    fseek(fp, at, SEEK_SET);
    memset(&READ_ERROR, 0, sizeof READ_ERROR);
    READ_ERROR.noted = 1;
    READ_ERROR.offset = start;
    snprintf(READ_ERROR.value, sizeof READ_ERROR.value, "%s", token);
}

/* 1 when the token is written as a number (a sign, digits with a point
   and an exponent; not "inf" or "nan") of a magnitude above the bound of
   the files: the reader refused its size, not its form. */
static int _Number_Too_Large(const char* token)
{
    const char* p = token + (token[0] == '+' || token[0] == '-');
    if (!isdigit((unsigned char)p[0]) && !(p[0] == '.' && isdigit((unsigned char)p[1])))
        return 0;
    char* end = nullptr;
    const double value = strtod(token, &end);
    return end && end != token && *end == '\0' && !File_Number_Valid(value);
}

void Read_Error_Text(FILE* fp, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    /* the bytes themselves could not be read (a folder in the file's place,
       a device error): no line or value of the file is the cause */
    if (fp && ferror(fp))
        return;
    if (!READ_ERROR.noted)
        _Note_Last_Read(fp);
    if (!READ_ERROR.noted)
        return;
    int line = 0;
    if (fp && READ_ERROR.offset >= 0) {
        const long kept = ftell(fp);
        if (fseek(fp, 0, SEEK_SET) == 0) {
            line = 1;
            for (long i = 0; i < READ_ERROR.offset; i++) {
                const int c = fgetc(fp);
                if (c == EOF)
                    break;
                if (c == '\n')
                    line++;
            }
        }
        clearerr(fp);
        if (kept >= 0)
            fseek(fp, kept, SEEK_SET);
    }
    char where[64] = "";
    if (line > 0)
        snprintf(where, sizeof where, "Zeile %d", line);
    const ReadError& e = READ_ERROR;
    if (e.field[0])
        snprintf(out, size, "%s%s%s: %s = %s, erlaubt %s", where, e.block[0] ? ", " : "", e.block, e.field, e.value,
                 e.allowed);
    else if (e.value[0] && e.allowed[0])
        snprintf(out, size, "%s: der Wert «%s» passt nicht an diese Stelle des Blocks", where, e.value);
    else if (e.value[0] && _Number_Too_Large(e.value))
        /* worded as the page's number fields refuse a typed one */
        snprintf(out, size, "%s: «%s»: Zahl zu groß, Betrag höchstens 10^%d", where, e.value,
                 (int)std::lround(std::log10(FILE_NUMBER_MAX)));
    else if (e.value[0])
        snprintf(out, size, "%s: «%s» ist keine lesbare Zahl", where, e.value);
    else
        snprintf(out, size, "%s: die Datei endet vor dem letzten Wert", where);
}

void Set_Field_Tracer(FieldTracer tracer, void* data)
{
    TRACER = tracer;
    TRACER_DATA = data;
}

/* Versioned text records. */
#include "formkit/verrec.h"

#include <cmath>
#include <cstring>

#include "formkit/msgchan.h"
#include "itools/numlib.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/kwvscan.h"

static const char* const SOURCE = "formkit/verrec.cpp";

/* An empty 't' field: the shifted digits of a German keyboard. */
static const char EMPTY_MARKER[] = "!\xA7$%&/()=?";
/* Stands for a blank inside a 't' field. */
static const unsigned char ENCODED_BLANK = 0x8C;

static const char NEWER_FILE_MESSAGE[] = "Alte Programmversion -> kann Daten nicht lesen!";

static FILE* INPUT = nullptr;
static FILE* OUTPUT = nullptr;
static double VERSIONS[RECORD_VERSION_STACK];
static int TOP = 0;                          /* index of the top entry */

static int _Round_Half_Away(double x)
{
    return (int)(x < 0 ? x - 0.5 : x + 0.5);
}

/* ---- Reading ---- */

void Skip_Blanks_And_Comments(FILE* file)
{
    if (!file)
        return;
    for (;;) {
        int c = fgetc(file);
        if (c == EOF)
            return;
        if (c == '#') {
            /* the whole comment line, however long: its rest is no item */
            while ((c = fgetc(file)) != EOF && c != '\n')
                ;
            continue;
        }
        if ((unsigned)c < (unsigned)'!')
            continue;
        ungetc(c, file);
        return;
    }
}

/* A version number of the file; false when there is none. */
static bool _Read_Version(double* version)
{
    Skip_Blanks_And_Comments(INPUT);
    return Read_Values(INPUT, "%lf", version) == 1;
}

int Begin_Record_Read(FILE* file, double program_version)
{
    INPUT = file;
    TOP = 0;
    VERSIONS[0] = 0.0;
    if (!file || !_Read_Version(&VERSIONS[0]))
        return 1;
    if (VERSIONS[0] == -1.0)
        return -1;
    if (program_version < VERSIONS[0]) {
        Print_Program_Message_To(MESSAGE_HOST, "%s", NEWER_FILE_MESSAGE);
        return 2;
    }
    return 0;
}

int Read_Struct_Version(double program_version)
{
    /* entry 0 is the data version: at most 19 structures are open */
    if (TOP + 1 >= RECORD_VERSION_STACK)
        return 1;
    TOP++;
    VERSIONS[TOP] = 0.0;
    if (!_Read_Version(&VERSIONS[TOP]))
        return 1;
    if (program_version < VERSIONS[TOP]) {
        Print_Program_Message_To(MESSAGE_HOST, "%s", NEWER_FILE_MESSAGE);
        return 2;
    }
    return 0;
}

void End_Struct_Version(void)
{
    if (TOP > 0)
        TOP--;
}

double Get_Record_Version(void) { return VERSIONS[TOP]; }
void Set_Record_Version(double version) { VERSIONS[TOP] = version; }

/* One word (bytes from '!' on) into the buffer: at most size - 1 kept, the
   rest of the word skipped. false when there is no word. */
static bool _Read_Word(char* buffer, int size)
{
    if (!INPUT || !buffer || size < 1)
        return false;
    int c;
    do {
        c = fgetc(INPUT);
    } while (c != EOF && (unsigned)c < (unsigned)'!');
    if (c == EOF) {
        buffer[0] = '\0';
        return false;
    }
    int n = 0;
    while (c != EOF && (unsigned)c >= (unsigned)'!') {
        if (n < size - 1)
            buffer[n++] = (char)c;
        c = fgetc(INPUT);
    }
    if (c != EOF)
        ungetc(c, INPUT);
    buffer[n] = '\0';
    return true;
}

int Decode_Blanks(char* text)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; n++)
        if ((unsigned char)text[n] == ENCODED_BLANK)
            text[n] = ' ';
    if (n == 1 && text[0] == ' ')
        text[0] = '\0';
    return n;
}

int Read_Record_Field(void* destination, int type, double field_version, double default_value,
                      int size)
{
    Skip_Blanks_And_Comments(INPUT);
    if (field_version > VERSIONS[TOP]) {
        /* newer than the data: not in the file, the default instead */
        switch (type) {
        case 'c':
            *(char*)destination = '\0';
            return 0;
        case 's':
        case 't':
            if (size > 0)
                *(char*)destination = '\0';
            return 0;
        case 'd':
            *(double*)destination = default_value;
            return 0;
        case 'i':
            *(int*)destination = _Round_Half_Away(default_value);
            return 0;
        default:
            return 1;
        }
    }
    if (!INPUT)
        return 1;
    switch (type) {
    case 'c': {
        int c = fgetc(INPUT);
        if (c == EOF)
            return 1;
        *(char*)destination = (char)c;
        return 0;
    }
    case 'd':
        return Read_Values(INPUT, "%lf", (double*)destination) == 1 ? 0 : 1;
    case 'i':
        return Read_Values(INPUT, "%d", (int*)destination) == 1 ? 0 : 1;
    case 's':
        return _Read_Word((char*)destination, size) ? 0 : 1;
    case 't': {
        char* text = (char*)destination;
        if (!_Read_Word(text, size))
            return 1;
        if (strcmp(text, EMPTY_MARKER) == 0)
            text[0] = '\0';
        Decode_Blanks(text);
        return 0;
    }
    default:
        return 1;
    }
}

int Skip_Record_Field(int type, double field_version)
{
    union {
        char c;
        double d;
        int i;
        char text[RECORD_TEXT_SIZE];
    } scratch;
    return Read_Record_Field(&scratch, type, field_version, 0.0, sizeof scratch.text);
}

int Skip_Current_Field(int type) { return Skip_Record_Field(type, VERSIONS[TOP]); }

int Read_Text_Field(char* destination, double field_version, const char* default_text)
{
    if (!destination)
        return 1;
    if (Round_to_Decimals(VERSIONS[TOP], 2) >= field_version)
        return Read_Record_Field(destination, 't', field_version, 0.0, RECORD_TEXT_SIZE);
    snprintf(destination, RECORD_TEXT_SIZE, "%s", default_text ? default_text : "");
    return 0;
}

int Read_Long_Text(char** text, double field_version, const char* default_text)
{
    if (!text)
        return 1;
    if (*text)
        Free_Tracked(SOURCE, __LINE__, "null", *text);
    *text = nullptr;
    if (field_version > VERSIONS[TOP]) {
        if (!default_text)
            return 0;
        size_t n = strnlen(default_text, RECORD_LONG_TEXT_MAX);
        char* copy = (char*)Malloc_Tracked(SOURCE, __LINE__, "null", n + 1);
        if (!copy)
            return 1;
        memcpy(copy, default_text, n);
        copy[n] = '\0';
        *text = copy;
        return 0;
    }
    int length;
    if (Read_Record_Field(&length, 'i', field_version, 0.0, 0) != 0 || length < 0 ||
        length > RECORD_LONG_TEXT_MAX)
        return 1;
    if (length == 0)
        return 0;
    fgetc(INPUT);                            /* the separator after the length */
    char* block = (char*)Malloc_Tracked(SOURCE, __LINE__, "null", (size_t)length + 1);
    if (!block)
        return 1;
    if (fread(block, 1, (size_t)length, INPUT) != (size_t)length) {
        Free_Tracked(SOURCE, __LINE__, "null", block);
        return 1;
    }
    block[length] = '\0';
    *text = block;
    return 0;
}

int Read_Int_Field(double field_version, int default_value)
{
    int value;
    if (Read_Record_Field(&value, 'i', field_version, default_value, 0) != 0)
        return 1;
    return value;
}

int Read_Int(void) { return Read_Int_Field(VERSIONS[TOP], 0); }

long Tell_Record_Position(void) { return INPUT ? ftell(INPUT) : -1L; }

void Seek_Record_Position(long offset)
{
    if (INPUT)
        fseek(INPUT, offset, SEEK_SET);
}

FILE* Get_Record_Input(void) { return INPUT; }
FILE* Get_Record_Output(void) { return OUTPUT; }

/* ---- Writing ---- */

static int _Written(int result) { return result < 0 ? -1 : 0; }

int Begin_Record_Write(FILE* file, double data_version)
{
    OUTPUT = file;
    if (!file)
        return -1;
    return _Written(fprintf(file, " %lf  # Datenversionsnummer\n", data_version));
}

int Write_Struct_Version(double version)
{
    if (!OUTPUT)
        return -1;
    return _Written(fprintf(OUTPUT, " %lf # Strukturversionsnummer\n", version));
}

void End_Struct_Write(void) {}

int Encode_Blanks(char* text)
{
    if (!text)
        return 0;
    if (!text[0]) {
        text[0] = ' ';
        text[1] = '\0';
    }
    int n = 0;
    for (; text[n]; n++)
        if (text[n] == ' ')
            text[n] = (char)ENCODED_BLANK;
    return n;
}

int Write_Record_Field(const void* source, int type)
{
    if (!OUTPUT || !source)
        return -1;
    switch (type) {
    case 'c':
        return _Written(fprintf(OUTPUT, " %c ", *(const char*)source));
    case 'd':
        return _Written(fprintf(OUTPUT, " %e ", *(const double*)source));
    case 'i':
        return _Written(fprintf(OUTPUT, " %d ", *(const int*)source));
    case 's':
        return _Written(fprintf(OUTPUT, " %s ", (const char*)source));
    case 't': {
        const char* text = (const char*)source;
        if (!text[0])
            return _Written(fprintf(OUTPUT, " %s ", EMPTY_MARKER));
        char copy[RECORD_TEXT_WRITE_MAX + 2];
        snprintf(copy, sizeof copy, "%.*s", RECORD_TEXT_WRITE_MAX, text);
        Encode_Blanks(copy);
        return _Written(fprintf(OUTPUT, " %s ", copy));
    }
    default:
        return 1;
    }
}

int Write_Placeholder_Field(int type)
{
    static const char STAR = '*';
    static const double MINUS_ONE = -1.0;
    static const int ZERO = 0;
    switch (type) {
    case 'c':
        return Write_Record_Field(&STAR, 'c');
    case 'd':
        return Write_Record_Field(&MINUS_ONE, 'd');
    case 'i':
        return Write_Record_Field(&ZERO, 'i');
    case 's':
    case 't':
        return Write_Record_Field("***", type);
    default:
        return 1;
    }
}

int End_Record_Line(void)
{
    if (!OUTPUT)
        return -1;
    return _Written(fputc('\n', OUTPUT) == EOF ? -1 : 0);
}

int Write_Long_Text(char** text)
{
    if (!OUTPUT)
        return 1;
    int length = (text && *text) ? (int)strlen(*text) : 0;
    if (fprintf(OUTPUT, " %d ", length) < 0)
        return 1;
    if (length > 0 && fwrite(*text, 1, (size_t)length, OUTPUT) != (size_t)length)
        return 1;
    return fputc('\n', OUTPUT) == EOF ? 1 : 0;
}

int Write_Record_Comment(const char* text)
{
    if (!OUTPUT)
        return -1;
    return _Written(fprintf(OUTPUT, "# %s\n", text ? text : ""));
}

#ifndef KWVLIB_FIELD_DECL_H
#define KWVLIB_FIELD_DECL_H

#include <cstddef>
#include <cstdio>

/* What a stored block may hold: each switch, count, choice and index of
   the block with the values the design offers, the block version that
   first stores it, and what a value outside them means. Each block's
   table stands beside its reader; the reader takes its refusals from it,
   the pages and checks ask it whether a value is offered, and the tests
   generate their inputs from it. */

enum FieldKind {
    FIELD_SWITCH,       /* off 0, on 1 */
    FIELD_COUNT,        /* how many */
    FIELD_CHOICE,       /* one of several ways */
    FIELD_INDEX,        /* a row of a table */
};

/* What a value outside the offered ones means. */
enum FieldBeyond {
    BEYOND_KEPT,        /* read and kept; the check computes as stated (a
                           working value it says in the list) */
    BEYOND_INPUT_ERROR, /* read and kept; the check refuses it and names it */
    BEYOND_READ_ERROR,  /* the block is not read: no meaning, or a value
                           that would index beyond a table */
};

enum { FIELD_VALUES_MAX = 8 };
/* The value of below_as and above_as of a field computed as stored. */
enum { FIELD_AS_STORED = -32768 };

struct FieldDecl {
    int id;                     /* the block's constant for it (its header's enum) */
    const char* name;           /* the symbol or words the page and the read
                                   error use */
    FieldKind kind;
    int since;                  /* the block version that first stores it */
    int low, high;              /* the offered values, when n_values is 0 */
    int n_values;               /* else these, and only these */
    int values[FIELD_VALUES_MAX];
    FieldBeyond beyond;
    const char* meaning;        /* what a value outside means, as the list says it */
    /* The offered value a kept switch or choice outside the offered ones
       is computed as, for a value below the least offered one and for a
       value above it (or between two): every check reads the switch by
       Field_In_Use, never the stored number. FIELD_AS_STORED for a field
       that keeps no such value. */
    int below_as = FIELD_AS_STORED;
    int above_as = FIELD_AS_STORED;
};

struct BlockDecl {
    const char* block;          /* as a read error names it */
    const FieldDecl* fields;
    int count;
};

/* 1 when the design offers the value for the field. */
int Field_Offered(const FieldDecl* field, int value);

/* The value the design computes a stored value of the field as: the value
   itself when it is offered, else the offered value the declaration names
   for a value below or above the offered ones (the value itself for a
   field computed as stored). */
int Field_In_Use(const FieldDecl* field, int value);

/* The same for the field of the block by its constant (the value itself
   for a constant the block does not declare). */
int Declared_In_Use(const BlockDecl* block, int id, int value);

/* The field of the block by its constant; null when the block declares
   none with it (a constant of another block): whoever asks refuses then. */
const FieldDecl* Block_Field(const BlockDecl* block, int id);

/* The offered values as a text ("0 oder 1", "1 bis 20", "2 oder 4"). */
void Field_Offered_Text(const FieldDecl* field, char* out, size_t size);

/* The reader's test of one declared value just read from fp: 1 when the
   block is not to be read (a value outside the offered ones of a field
   whose outside is a read error), and then the read error names the field,
   its value and its line. back: how many values the same read took after
   this one (0 when it was the last), so that its line is found. A field
   the block does not declare is a fault of the program and refused. */
int Read_Declared(FILE* fp, const BlockDecl* block, int id, int value, int back);

/* ---- The read error of the last read ---------------------------------- */

/* The first cause that made a read of the input file fail: where it stands
   in the file (its offset), the field and the value. A reader notes it at
   the place that refuses; a value that is no number is noted by the
   checked scan. */
struct ReadError {
    int noted;
    long offset;                /* of the refused value in the file */
    char block[40];
    char field[40];
    char value[48];
    char allowed[80];           /* empty when the value is no number */
};

void Read_Error_Clear(void);
const ReadError* Read_Error_Last(void);

/* Notes a refused value at the offset (the first note since the last clear
   counts). */
void Read_Error_Note(long offset, const char* block, const char* field, const char* value, const char* allowed);

/* Notes the token at the stream's place as one that is no number, unless
   a cause is noted already (the checked scan calls it when a read takes
   fewer values than it asks for). */
void Read_Error_Note_Scan(FILE* fp);

/* Notes where the last complete read ended: a block that refuses what it
   just read without a note of its own (a block version newer than the
   program) is named by it. */
void Read_Error_Note_Last_Read(FILE* fp);

/* The read error as the user reads it, its line counted in fp (which is
   read from its start; its place is kept): "Zeile 12, Stirnblech:
   Schrauben je Reihe n_sr = 7, erlaubt 1 bis 4". Empty when none is
   noted. */
void Read_Error_Text(FILE* fp, char* out, size_t size);

/* ---- Where each declared value stands (for the tests) ----------------- */

/* Called for each declared value a reader takes while a tracer is set:
   the field, the value and the offset where its token starts. */
typedef void (*FieldTracer)(const BlockDecl* block, const FieldDecl* field, int value, long offset, void* data);
void Set_Field_Tracer(FieldTracer tracer, void* data);

#endif

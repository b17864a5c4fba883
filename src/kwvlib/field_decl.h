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
/* The value of below_as and above_as of a field that keeps no such value
   (computed as stored, or refused). */
enum { FIELD_AS_STORED = -32768 };

/* One row of a block's table. The rows are written with the named makers
   below (Kept_Switch, Kept_Choice, ...), never member by member: each
   maker takes its parts as their own types, so two parts given in the
   wrong order do not compile, and a kept choice whose value is not one of
   its offered ones stops the build. */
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
    /* The words of what a kept value outside the offered ones means: of a
       kept switch what "on" is ("ein", "aus Profil"); of a kept choice or
       count the offered value it is computed as; of a value computed as
       stored the whole sentence the list says. Field_Meaning makes the
       meaning from them and the values, so that words and numbers cannot
       tell two stories. */
    const char* words;
    /* The offered value a kept choice or count outside the offered ones is
       computed as, for a value below the least offered one and for a value
       above it (or between two): every check reads the value by
       Field_In_Use, never the stored number. A kept switch is read by its
       kind (non-zero is on) and keeps FIELD_AS_STORED here, as does a field
       computed as stored or refused. */
    int below_as;
    int above_as;
    const char* below_words;    /* of a choice read two ways: the words of below_as */
};

/* ---- The parts of a row and the makers of the rows -------------------- */

/* The block version that first stores the field. */
struct Since {
    int version;
};

/* The values the design offers: a range low to high, or a set. */
struct Offered {
    int low, high;
    int n_values;
    int values[FIELD_VALUES_MAX];
};

/* The offered value a kept value is computed as, with its words ("Handbuch"). */
struct ComputedAs {
    int value;
    const char* words;
};
/* The same for a choice read two ways: below the least offered value ... */
struct BelowAs {
    int value;
    const char* words;
};
/* ... and above the greatest. */
struct AboveAs {
    int value;
    const char* words;
};

/* A constant expression only while cond holds: a row that breaks it is no
   constant and the constexpr table holding it does not compile. */
constexpr int Field_Decl_Holds(bool cond)
{
    return cond ? 1 : throw "field declaration breaks its contract";
}

constexpr Offered Range(int low, int high)
{
    return Field_Decl_Holds(low <= high), Offered{low, high, 0, {}};
}

constexpr Offered Values(int a, int b)
{
    return Field_Decl_Holds(a < b), Offered{a, b, 2, {a, b}};
}

constexpr Offered Values(int a, int b, int c)
{
    return Field_Decl_Holds(a < b && b < c), Offered{a, c, 3, {a, b, c}};
}

constexpr int Offered_Holds(const Offered& offered, int value)
{
    if (offered.n_values == 0)
        return value >= offered.low && value <= offered.high;
    for (int i = 0; i < offered.n_values; i++)
        if (offered.values[i] == value)
            return 1;
    return 0;
}

constexpr FieldDecl Field_Row(int id, const char* name, FieldKind kind, Since since, const Offered& offered,
                              FieldBeyond beyond, const char* words, int below_as, int above_as,
                              const char* below_words)
{
    return FieldDecl{id, name, kind, since.version, offered.low, offered.high, offered.n_values,
                     {offered.values[0], offered.values[1], offered.values[2], offered.values[3],
                      offered.values[4], offered.values[5], offered.values[6], offered.values[7]},
                     beyond, words, below_as, above_as, below_words};
}

/* A switch (0 off, 1 on) that keeps any other value as on: "ungleich 0:
   <on>". */
constexpr FieldDecl Kept_Switch(int id, const char* name, Since since, const char* on = "ein")
{
    return Field_Row(id, name, FIELD_SWITCH, since, Range(0, 1), BEYOND_KEPT, on, FIELD_AS_STORED, FIELD_AS_STORED,
                     nullptr);
}

/* A switch whose values beyond 0 and 1 the reader or the check refuses. */
constexpr FieldDecl Refused_Switch(int id, const char* name, Since since, FieldBeyond beyond)
{
    return Field_Decl_Holds(beyond != BEYOND_KEPT),
           Field_Row(id, name, FIELD_SWITCH, since, Range(0, 1), beyond, nullptr, FIELD_AS_STORED, FIELD_AS_STORED,
                     nullptr);
}

/* A choice or count that keeps a value outside the offered ones and
   computes it as one offered value. */
constexpr FieldDecl Kept_Value(int id, const char* name, FieldKind kind, Since since, const Offered& offered,
                               ComputedAs as)
{
    return Field_Decl_Holds(kind == FIELD_CHOICE || kind == FIELD_COUNT),
           Field_Decl_Holds(Offered_Holds(offered, as.value) && as.words && as.words[0]),
           Field_Row(id, name, kind, since, offered, BEYOND_KEPT, as.words, as.value, as.value, nullptr);
}

constexpr FieldDecl Kept_Choice(int id, const char* name, Since since, const Offered& offered, ComputedAs as)
{
    return Kept_Value(id, name, FIELD_CHOICE, since, offered, as);
}

/* A choice of a range that computes a value below it as its least and a
   value above it as its greatest: "kleiner 1: <below>, größer 2: <above>". */
constexpr FieldDecl Kept_Choice(int id, const char* name, Since since, const Offered& offered, BelowAs below,
                                AboveAs above)
{
    return Field_Decl_Holds(offered.n_values == 0 && below.value == offered.low && above.value == offered.high),
           Field_Decl_Holds(below.words && below.words[0] && above.words && above.words[0]),
           Field_Row(id, name, FIELD_CHOICE, since, offered, BEYOND_KEPT, above.words, below.value, above.value,
                     below.words);
}

/* A field that keeps a value outside the offered ones and computes with it
   as stored; the sentence says what the check does then. */
constexpr FieldDecl Kept_As_Stored(int id, const char* name, FieldKind kind, Since since, const Offered& offered,
                                   const char* meaning)
{
    return Field_Row(id, name, kind, since, offered, BEYOND_KEPT, meaning, FIELD_AS_STORED, FIELD_AS_STORED, nullptr);
}

/* A count, choice or index whose values outside the offered ones the
   reader (BEYOND_READ_ERROR) or the check (BEYOND_INPUT_ERROR) refuses. */
constexpr FieldDecl Refused_Value(int id, const char* name, FieldKind kind, Since since, const Offered& offered,
                                  FieldBeyond beyond)
{
    return Field_Decl_Holds(beyond != BEYOND_KEPT),
           Field_Row(id, name, kind, since, offered, beyond, nullptr, FIELD_AS_STORED, FIELD_AS_STORED, nullptr);
}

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

/* What a kept value outside the offered ones means, as the list and the
   page say it, made from the declaration: "ungleich 0: ein" for a switch,
   "ungleich 0: <words>" or "außerhalb: <words>" for a choice computed as
   one value, "kleiner 1: <below>, größer 2: <above>" for one read two
   ways, the row's sentence for a value computed as stored. Empty for a
   field that keeps no value outside. */
void Field_Meaning(const FieldDecl* field, char* out, size_t size);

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

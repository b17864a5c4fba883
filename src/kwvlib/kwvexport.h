#ifndef KWVLIB_KWVEXPORT_H
#define KWVLIB_KWVEXPORT_H

#include <cstdio>

#include "kwvlib/kwvparam.h"
#include "kwvlib/ptrarr.h"

/* The host's tagged export format: sections opened by tags, objects of a
   header, a parameter list, an optional comment and an optional payload,
   and keyed records ("<KXP") whose key of seven ints names, for example, a
   result quantity of a member or a node.

   An object in the file: an empty line, the header line, the payload kind
   (+ 0x10000000 with a comment), the parameter list, with a comment its
   long-text block and "#KXP_OBJECT_EOC", the payload's lines, and for a
   payload kind other than 0 an empty line and "#KXP_OBJECT_EOD". */

/* Section indices of the tags. */
enum {
    KXP_SECTION_UNKNOWN = 0,
    KXP_SECTION_HEADER = 1,
    KXP_SECTION_EINWNCHW = 2,
    KXP_SECTION_OBJECTS = 3,
    KXP_SECTION_PARAM = 4,
};

/* Added to the kind line when a comment text follows. */
const int KWV_OBJECT_HAS_TEXT = 0x10000000;
/* The one payload kind: a parameter payload. */
const int KWV_PAYLOAD_PARAM = 1;
/* Flag bit of a parameter payload: a parameter list follows. */
const int KWV_PAYLOAD_HAS_LIST = 1;

struct KWVExportObject;

/* One constant table per payload kind. */
struct KWVPayloadOps {
    int kind;                                              /* 0: none */
    void* (*create)(KWVExportObject* object);
    void (*free_payload)(void* payload, const KWVPayloadOps* ops);
    void* (*read)(FILE* stream, KWVExportObject* object);
    int (*write)(FILE* stream, void* payload, const KWVPayloadOps* ops);    /* 1 written */
};

struct KWVParamPayload {
    int flags;                       /* KWV_PAYLOAD_HAS_LIST */
    KWVParamList list;
};

struct KWVExportObject {
    KWVObjectHeader header;
    KWVParamList params;
    const KWVPayloadOps* ops;        /* null: no payload */
    void* payload;                   /* owned through ops */
    char* text;                      /* owned comment, null when empty */
};

/* Twelve doubles: an origin (3), then a 3 x 3 matrix by rows. */
struct KWVFrame {
    double v[12];
};

/* The values of the parameter payload of a type-3 object; the text is the
   payload list's own. */
struct KWVObjectValues {
    int ints[5];
    double reals[8];
    const char* text;
};

/* Seven ints; -1 = not set. Element 0 the object type, 2 the object id,
   6 the result kind: 0 and 2 member results, 1 and 3 node results (2 and 3
   carry a modification factor). */
const int KXP_KEY_SIZE = 7;

struct KWVQuantityEntry {
    const char* name;
    const char* unit;
    int key;
};

/* Position of an entry = index of its real in a keyed record's list. */
const int KWV_QUANTITY_COUNT = 13;
struct KWVQuantityTable {
    int lead;                        /* 2 */
    int count;                       /* KWV_QUANTITY_COUNT */
    KWVQuantityEntry entries[KWV_QUANTITY_COUNT];
};

struct KWVKeyedRecord {
    int key[KXP_KEY_SIZE];
    KWVParamList params;
    int words[3];                    /* cleared */
    const KWVQuantityTable* table;   /* null: chosen by key element 6 */
};

/* A data set of the format: its keyed records (the items are
   KWVKeyedRecord*). */
struct KWVExportData {
    PtrArray records;
};

/* ---- Sections and objects (1 success, 0 failure, unless noted) ---- */

const char* Get_KXP_Section_Tag(int index);
int Write_KXP_Section_Tag(FILE* stream, int index);
int Find_KXP_Section(FILE* stream, int index, int from_start);

/* Kind 1 attaches the parameter payload (the given one, or a new empty
   one); any other kind has none. Null when memory runs out. */
KWVExportObject* New_KWVExport_Object(int type, int id, int version, const char* name, int kind,
                                      void* payload);
/* Type 2, id 1, version 0, "KWVExportObject_Header": 1, the application
   number and the object id; the host's file, basic, suffix and program
   names, program text and version. */
KWVExportObject* New_KWVExport_Header(void);
void Free_KWVExport_Object(KWVExportObject* object);
int Write_KWVExport_Object(FILE* stream, const KWVExportObject* object);
/* Writes the given header object, or a new one made for the call. */
int Write_KWVExport_Header(FILE* stream, const KWVExportObject* header);
/* The end object (type 1, version -1, "End_Of_KWVExportBlock") with the id;
   made once and kept for the run. */
int Write_KWVExport_End(FILE* stream, int id);
/* Null on any failure (everything read is freed). */
KWVExportObject* Read_KWVExport_Object(FILE* stream);
/* Only a type-2 object whose list holds 3 integers and 6 texts. */
KWVExportObject* Read_KWVExport_Header(FILE* stream);
/* A copy of the text; null or "" removes it. */
int Set_KWVExport_Text(KWVExportObject* object, const char* text);
const char* Get_KWVExport_Text(const KWVExportObject* object);

/* ---- Keyed records ---- */

KWVKeyedRecord* New_KWVKeyedRecord(void);
void Free_KWVKeyedRecord(KWVKeyedRecord* record);
/* Key -1 and empty list. */
void Init_KWVKeyedRecord(KWVKeyedRecord* record);
/* As Init, and the three words and the table cleared. */
void Reset_KWVKeyedRecord(KWVKeyedRecord* record);
int Resize_KWVKeyedRecord(KWVKeyedRecord* record, int int_count, int double_count, int string_count);
void Clear_KWVKeyedRecord(KWVKeyedRecord* record);
int Write_KXP_Record_Tag(FILE* stream);
int Write_KXP_Key(FILE* stream, const int* key);
/* "v|v|...": 1 at the line end or after the seventh "|" (the rest of the
   line skipped); 0 for any other character after a value. */
int Read_KXP_Key(FILE* stream, int* key);
int Get_KXP_Key_Value(const int* key, int index);
/* Every pattern element -1 or equal; a null pattern matches, a null key not. */
int Match_KXP_Key(const int* key, const int* pattern);
int Find_KXP_Record_Tag(FILE* stream, int from_start);
int Write_KWVKeyedRecord(FILE* stream, const KWVKeyedRecord* record);
/* The next record whose key matches the pattern: 1 read, 0 none or failed. */
int Read_KWVKeyedRecord(FILE* stream, const int* pattern, KWVKeyedRecord* record);
int Get_KWVKeyed_Int(const KWVKeyedRecord* record, int index);
double Get_KWVKeyed_Double(const KWVKeyedRecord* record, int index);
const char* Get_KWVKeyed_String(const KWVKeyedRecord* record, int index);

/* ---- Result quantities ---- */

/* Member table for kinds 0 and 2, node table for 1 and 3, else null. */
const KWVQuantityTable* Get_Quantity_Table(int kind);
const KWVQuantityTable* Get_Record_Quantity_Table(const KWVKeyedRecord* record);
int Find_Quantity_Index(const KWVQuantityTable* table, int key);
const KWVQuantityEntry* Find_Quantity_Entry(const KWVQuantityTable* table, int key);
/* With keys: per key the real at its position in the record's table (its
   own, else by key element 6), 0 when absent; without keys the first n
   reals. 0 (all values 0) for a null record or no table; 0 for a null
   output; else 1. */
int Get_Result_Values(const KWVKeyedRecord* record, const int* keys, int n, double* values);
double Get_Result_Kmod(const KWVKeyedRecord* record);
int Get_Result_First_Int(const KWVKeyedRecord* record);

/* ---- Type-dependent values of objects ---- */

/* mode 2: rotation about the first axis by real 13; mode 1: the matrix of
   reals 4-12 with its second and third columns turned by real 13; other
   modes: the matrix as stored. */
int Get_KWVExport_Frame(const KWVExportObject* object, KWVFrame* frame, int mode, int transpose);
int Get_KWVObject_Values(const KWVExportObject* object, KWVObjectValues* values);
int Set_KWVObject_Values(KWVExportObject* object, const KWVObjectValues* values);
int Get_KWVPayload_Int(const KWVExportObject* object, int type, int index);
double Get_KWVPayload_Double(const KWVExportObject* object, int type, int index);
const char* Get_KWVPayload_String(const KWVExportObject* object, int type, int index);
int Get_KWVObject_Int2(const KWVExportObject* object);
/* key[0] the id, key[1] the type; null (with a line on standard output)
   when no record matches. */
KWVKeyedRecord* Find_KWVExportParam_Obj(const int* key, const KWVExportData* data);
KWVKeyedRecord* Find_KWVExportParam_Obj_Quiet(int type, int id, const KWVExportData* data);

#endif

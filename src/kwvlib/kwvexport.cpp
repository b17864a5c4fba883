/* The host's tagged export format: sections, objects, keyed records and
   result quantities. */
#include "kwvlib/kwvexport.h"

#include <cmath>
#include <cstring>

#include "kwvlib/kwvmem.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "kwvlib/strhelp.h"
#include "kwvlib/textblock.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

static const char* const SOURCE = "kwvlib/kwvexport.cpp";

// The position is the section number, 1 to 4. Entry 0 stands in for a number outside that range,
// so a lookup always yields a printable tag.
static const char* const SECTION_TAGS[5] = {
    "#KXP_??????", "#KXP_HEADER", "#KXP_EINWNCHW", "#KXP_OBJECTS", "#KXP_PARAM",
};

static const char RECORD_TAG[] = "<KXP";
static const char OBJECT_TEXT_END[] = "#KXP_OBJECT_EOC";
static const char OBJECT_END[] = "#KXP_OBJECT_EOD";

// The string getters return this when there is no record or list, so a caller may use their result
// without a null test. It is static and must not be freed.
static const char EMPTY_TEXT[] = "";

/* Result quantities: the position of an entry is the index of its real in
   a keyed record. 0x89 is the host font's per-mille sign; 0xC1 and 0xD3 its
   lowered y and z of the shear forces and moments. */
static const KWVQuantityTable MEMBER_QUANTITIES = {
    2, KWV_QUANTITY_COUNT,
    {
        {"ul", "mm", 0}, {"um", "mm", 1}, {"un", "mm", 2},
        {"vl", G_PERMILLE, 3}, {"vm", G_PERMILLE, 4}, {"vn", G_PERMILLE, 5},
        {"N", "kN", 6}, {"V" G_ETA, "kN", 7}, {"V" G_ZETA, "kN", 8},
        {"T", "kN/m", 9}, {"M" G_ETA, "kN/m", 10}, {"M" G_ZETA, "kN/m", 11},
        {"kmod", "-", 24},
    },
};

// The keys run on from the member table: 12 to 23 here, 0 to 11 there, with 24 in both. The key is
// not the index of the real: key 14 ("ut") stands at position 2, so its value is real 2 of the
// record.
static const KWVQuantityTable NODE_QUANTITIES = {
    2, KWV_QUANTITY_COUNT,
    {
        {"ur", "mm", 12}, {"us", "mm", 13}, {"ut", "mm", 14},
        {"vr", G_PERMILLE, 15}, {"vs", G_PERMILLE, 16}, {"vt", G_PERMILLE, 17},
        {"APr", "kN", 18}, {"APs", "kN", 19}, {"APt", "kN", 20},
        {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
        {"kmod", "-", 24},
    },
};

/* Position of the modification factor in both tables. */
static const int KMOD_POSITION = 12;

// Blocks from here go back through _Free, which keeps the tracked allocator's books balanced.
// __LINE__ is the line of this wrapper, so it is the same for every block it hands out.
static void* _Alloc(size_t size)
{
    return Calloc_Tracked(SOURCE, __LINE__, "null", 1, size);
}

static void _Free(void* block)
{
    if (block)
        Free_Tracked(SOURCE, __LINE__, "null", block);
}

/* ---- The parameter payload ---- */

static void* _Param_Payload_Create(KWVExportObject*)
{
    KWVParamPayload* p = (KWVParamPayload*)_Alloc(sizeof(KWVParamPayload));
    if (p) {
        p->flags = 0;
        Init_KWVParamList(&p->list);
    }
    return p;
}

// Also serves the reader's failure path, which passes null for the operations; they are not used
// here. The list's contents must go before the block that holds them.
static void _Param_Payload_Free(void* payload, const KWVPayloadOps*)
{
    KWVParamPayload* p = (KWVParamPayload*)payload;
    if (!p)
        return;
    Free_KWVParamList(&p->list);
    _Free(p);
}

// The flags come first and decide whether a list follows. Without KWV_PAYLOAD_HAS_LIST nothing
// more is read and the list stays as initialised. On failure the half-read payload is freed here,
// so the caller gets either a complete one or null.
static void* _Param_Payload_Read(FILE* stream, KWVExportObject* object)
{
    KWVParamPayload* p = (KWVParamPayload*)_Param_Payload_Create(object);
    if (!p)
        return nullptr;
    if (Read_Values(stream, " %d", &p->flags) != 1 ||
        ((p->flags & KWV_PAYLOAD_HAS_LIST) && !Read_KWVParamList(stream, 0, 0, 0, &p->list, 1))) {
        _Param_Payload_Free(p, nullptr);
        return nullptr;
    }
    return p;
}

// Mirrors the reader: the flags on a line of their own, then the list only when its bit is set.
// Changing one side alone makes written files unreadable.
static int _Param_Payload_Write(FILE* stream, void* payload, const KWVPayloadOps*)
{
    KWVParamPayload* p = (KWVParamPayload*)payload;
    if (!stream || !p || fprintf(stream, "%d\n", p->flags) < 0)
        return 0;
    if ((p->flags & KWV_PAYLOAD_HAS_LIST) && !Write_KWVParamList(stream, &p->list))
        return 0;
    return 1;
}

// The address of this table also serves as the type mark of a payload: _Param_Payload compares it
// before casting. A second copy of the table would not be recognised.
static const KWVPayloadOps PARAM_PAYLOAD_OPS = {
    KWV_PAYLOAD_PARAM, _Param_Payload_Create, _Param_Payload_Free, _Param_Payload_Read,
    _Param_Payload_Write,
};

// The one place where the untyped payload is cast. Null for a null object and for one without
// these operations, so the getters and setters below need only test the result.
static KWVParamPayload* _Param_Payload(const KWVExportObject* object)
{
    if (!object || object->ops != &PARAM_PAYLOAD_OPS)
        return nullptr;
    return (KWVParamPayload*)object->payload;
}

/* ---- Sections ---- */

const char* Get_KXP_Section_Tag(int index)
{
    return SECTION_TAGS[(index >= 1 && index <= 4) ? index : 0];
}

// The leading newline puts the tag on a line of its own even when the text before it did not end
// its line. A number outside 1 to 4 writes the placeholder tag of entry 0 and still counts as
// success.
int Write_KXP_Section_Tag(FILE* stream, int index)
{
    if (!stream)
        return 0;
    return fprintf(stream, "\n%s\n", Get_KXP_Section_Tag(index)) < 0 ? 0 : 1;
}

int Find_KXP_Section(FILE* stream, int index, int from_start)
{
    return Find_Tag_Line(stream, Get_KXP_Section_Tag(index), from_start);
}

/* ---- Objects ---- */

static KWVExportObject* _New_Object(void)
{
    KWVExportObject* object = (KWVExportObject*)_Alloc(sizeof(KWVExportObject));
    if (!object)
        return nullptr;
    // Every owned member gets its empty state at once, so that Free_KWVExport_Object can be called
    // on the object at whatever step a later fill fails.
    Init_KWVObject_Header(&object->header);
    Init_KWVParamList(&object->params);
    object->ops = nullptr;
    object->payload = nullptr;
    object->text = nullptr;
    return object;
}

void Free_KWVExport_Object(KWVExportObject* object)
{
    if (!object)
        return;
    // The payload is freed through its own operations, since only they know its type. This must
    // happen while the object still exists, because both pointers are read from it.
    if (object->ops && object->payload && object->ops->free_payload)
        object->ops->free_payload(object->payload, object->ops);
    Free_KWVObject_Header(&object->header);
    Free_KWVParamList(&object->params);
    _Free(object->text);
    _Free(object);
}

// On success with KWV_PAYLOAD_PARAM the object owns the payload passed in and frees it later; with
// null it makes an empty one. On failure the passed payload stays with the caller, as it is
// attached only after the header is set. With another kind the argument is ignored and remains the
// caller's.
KWVExportObject* New_KWVExport_Object(int type, int id, int version, const char* name, int kind,
                                      void* payload)
{
    KWVExportObject* object = _New_Object();
    if (!object)
        return nullptr;
    if (!Set_KWVObject_Header(type, id, version, name, &object->header)) {
        Free_KWVExport_Object(object);
        return nullptr;
    }
    if (kind == KWV_PAYLOAD_PARAM) {
        object->ops = &PARAM_PAYLOAD_OPS;
        object->payload = payload ? payload : PARAM_PAYLOAD_OPS.create(object);
        if (!object->payload) {
            Free_KWVExport_Object(object);
            return nullptr;
        }
    }
    return object;
}

/* A copy of a host text into the list, absent when the host gives none. */
static int _Set_Host_Text(KWVParamList* list, int index, const char* text)
{
    // A missing host text is no failure: the entry is left as the resize made it, and the string
    // count stays at 6, which Read_KWVExport_Header asks for.
    if (!text || !text[0])
        return 1;
    const char* one[1] = {text};
    // The target list directs the single value to its place: index 4 with one text sets string 4
    // and is meant to leave the others alone.
    int target[1] = {index};
    return Set_KWVParamList_Values(list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                   one, nullptr, 1, target);
}

KWVExportObject* New_KWVExport_Header(void)
{
    KWVExportObject* object = New_KWVExport_Object(2, 1, 0, "KWVExportObject_Header", 0, nullptr);
    if (!object)
        return nullptr;
    int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* texts[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    // The resize must come first, as the loop below writes straight into the integer array. Once a
    // step fails, ok stops the remaining ones and the object is freed as a whole.
    int ok = Resize_KWVParamList(&object->params, 3, 0, 6);
    for (int i = 0; ok && i < 3; i++)
        object->params.ints[i] = ints[i];
    for (int i = 0; ok && i < 6; i++)
        ok = _Set_Host_Text(&object->params, i, texts[i]);
    if (!ok) {
        Free_KWVExport_Object(object);
        return nullptr;
    }
    return object;
}

// The order written is header, kind, parameters, text with its end tag, payload, object end tag.
// Read_KWVExport_Object expects just this order. The end tag is written only for a kind other than
// 0, so a plain object ends with its parameter list.
int Write_KWVExport_Object(FILE* stream, const KWVExportObject* object)
{
    if (!stream || !object)
        return 0;
    int kind = object->ops ? object->ops->kind : 0;
    if (fputc('\n', stream) == EOF || !Write_KWVObject_Header(stream, &object->header))
        return 0;
    // The text bit shares the number with the payload kind, so the reader knows before the
    // parameters whether a text block follows them.
    if (fprintf(stream, "%d\n", kind + (object->text ? KWV_OBJECT_HAS_TEXT : 0)) < 0)
        return 0;
    if (!Write_KWVParamList(stream, &object->params))
        return 0;
    if (object->text &&
        (!Write_Text_Block(stream, object->text) || fprintf(stream, "%s\n", OBJECT_TEXT_END) < 0))
        return 0;
    if (object->ops && object->payload && object->ops->write &&
        !object->ops->write(stream, object->payload, object->ops))
        return 0;
    if (kind != 0 && fprintf(stream, "\n%s\n", OBJECT_END) < 0)
        return 0;
    // The stream's error flag stays set once a write has failed, so this also catches a failure
    // that no single return value showed.
    return ferror(stream) ? 0 : 1;
}

// Without a header given, one is built from the host's current values, written and freed again. A
// header passed in remains the caller's.
int Write_KWVExport_Header(FILE* stream, const KWVExportObject* header)
{
    if (header)
        return Write_KWVExport_Object(stream, header);
    KWVExportObject* made = New_KWVExport_Header();
    if (!made)
        return 0;
    int ok = Write_KWVExport_Object(stream, made);
    Free_KWVExport_Object(made);
    return ok;
}

int Write_KWVExport_End(FILE* stream, int id)
{
    static KWVExportObject* END_OBJECT = nullptr;    /* kept for the run */
    if (!END_OBJECT)
        END_OBJECT = New_KWVExport_Object(1, id, -1, "End_Of_KWVExportBlock", 0, nullptr);
    if (!END_OBJECT)
        return 0;
    // The object is built once and reused, so the id must be set at each call; otherwise every
    // block would end with the id of the first one.
    END_OBJECT->header.id = id;
    return Write_KWVExport_Object(stream, END_OBJECT);
}

// The caller owns the returned object. Any failing part frees what was read and gives null,
// leaving the stream where the failure occurred.
KWVExportObject* Read_KWVExport_Object(FILE* stream)
{
    if (!stream)
        return nullptr;
    KWVExportObject* object = _New_Object();
    if (!object)
        return nullptr;
    int kind = 0;
    bool ok = Read_KWVObject_Header(stream, &object->header) && Read_Values(stream, " %d", &kind) == 1;
    if (ok && (kind & KWV_OBJECT_HAS_TEXT)) {
        // The text bit must be cleared before the kind is compared: a parameter payload with text
        // would otherwise match no known kind and its payload would be lost.
        kind &= ~KWV_OBJECT_HAS_TEXT;
        ok = Read_KWVParamList(stream, 0, 0, 0, &object->params, 1);
        if (ok) {
            object->text = Read_Text_Block(stream);
            // Success depends on the end tag, not on the text pointer, so a block that yields no
            // text is accepted as long as its end is found.
            ok = Find_Tag_Line(stream, OBJECT_TEXT_END, 0) != 0;
        }
    } else if (ok) {
        ok = Read_KWVParamList(stream, 0, 0, 0, &object->params, 1);
    }
    if (ok && kind == KWV_PAYLOAD_PARAM) {
        // The operations are set before the read. If the read gives null, the free routine sees
        // operations without a payload and skips that step.
        object->ops = &PARAM_PAYLOAD_OPS;
        object->payload = PARAM_PAYLOAD_OPS.read(stream, object);
        ok = object->payload != nullptr;
    }
    // The search for the end tag also passes over the content of a kind this reader does not know.
    // Such an object is returned with its header, parameters and text but no payload, and written
    // again it has kind 0.
    if (ok && kind != 0)
        ok = Find_Tag_Line(stream, OBJECT_END, 0) != 0;
    if (!ok) {
        Free_KWVExport_Object(object);
        return nullptr;
    }
    return object;
}

KWVExportObject* Read_KWVExport_Header(FILE* stream)
{
    KWVExportObject* object = Read_KWVExport_Object(stream);
    // The counts are checked here so that users of a header can rely on 3 integers and 6 strings.
    // They are lower bounds: a header with more entries is accepted.
    if (object && (object->header.type != 2 || object->params.int_count < 3 ||
                   object->params.string_count < 6)) {
        Free_KWVExport_Object(object);
        return nullptr;
    }
    return object;
}

int Set_KWVExport_Text(KWVExportObject* object, const char* text)
{
    if (!object)
        return 0;
    // The old text goes first, so after a failed copy the object has no text. The argument must
    // therefore not be the object's own text. Null or an empty string simply removes it.
    _Free(object->text);
    object->text = nullptr;
    if (!text || !text[0])
        return 1;
    object->text = Copy_Text_Alloc(text, (int)strlen(text));
    return object->text ? 1 : 0;
}

// The text still belongs to the object and is valid until the next Set_KWVExport_Text or the
// object's release. Null means there is none.
const char* Get_KWVExport_Text(const KWVExportObject* object)
{
    return object ? object->text : nullptr;
}

/* ---- Keyed records ---- */

void Init_KWVKeyedRecord(KWVKeyedRecord* record)
{
    if (!record)
        return;
    // -1 marks an unset key value. It also keeps a fresh record from naming a quantity table,
    // because key[6] is then none of the kinds 0 to 3.
    for (int& k : record->key)
        k = -1;
    Init_KWVParamList(&record->params);
}

void Reset_KWVKeyedRecord(KWVKeyedRecord* record)
{
    if (!record)
        return;
    Init_KWVKeyedRecord(record);
    for (int& w : record->words)
        w = 0;
    record->table = nullptr;
}

KWVKeyedRecord* New_KWVKeyedRecord(void)
{
    KWVKeyedRecord* record = (KWVKeyedRecord*)_Alloc(sizeof(KWVKeyedRecord));
    Reset_KWVKeyedRecord(record);
    return record;
}

// Releases the record itself too, so it is for records made by New_KWVKeyedRecord. A record held
// in a local variable or inside another structure is emptied with Clear_KWVKeyedRecord instead.
void Free_KWVKeyedRecord(KWVKeyedRecord* record)
{
    if (!record)
        return;
    Free_KWVParamList(&record->params);
    _Free(record);
}

int Resize_KWVKeyedRecord(KWVKeyedRecord* record, int int_count, int double_count, int string_count)
{
    return record ? Resize_KWVParamList(&record->params, int_count, double_count, string_count) : 0;
}

void Clear_KWVKeyedRecord(KWVKeyedRecord* record)
{
    if (record)
        Free_KWVParamList(&record->params);
}

int Write_KXP_Record_Tag(FILE* stream)
{
    if (!stream)
        return 0;
    return fprintf(stream, "\n%s\n", RECORD_TAG) < 0 ? 0 : 1;
}

// Writes all KXP_KEY_SIZE values, unset ones as -1, joined by bars: a key starting 3, -1, 7 begins
// "3|-1|7". Read_KXP_Key restores the same values.
int Write_KXP_Key(FILE* stream, const int* key)
{
    if (!stream || !key)
        return 0;
    for (int i = 0; i < KXP_KEY_SIZE; i++)
        if (fprintf(stream, i == 0 ? "%d" : "|%d", key[i]) < 0)
            return 0;
    return fputc('\n', stream) == EOF ? 0 : 1;
}

// A short line is allowed: "3|7" and a newline give 3, 7 and -1 for the rest. Each number must be
// followed directly by a bar or a line end, so "3 |7" is refused, as is a number at the very end
// of the file. After a refusal the key holds the values read so far.
int Read_KXP_Key(FILE* stream, int* key)
{
    if (!stream || !key)
        return 0;
    for (int i = 0; i < KXP_KEY_SIZE; i++)
        key[i] = -1;
    for (int i = 0; i < KXP_KEY_SIZE; i++) {
        int value;
        char after;
        if (Read_Values(stream, "%d%c", &value, &after) != 2)
            return 0;
        key[i] = value;
        if (after == '\r') {                 /* "\r\n" of files from the host */
            // The newline of the pair is consumed, so the parameter list starts on the next line.
            // Another character is put back, which lets a lone carriage return end the line as
            // well.
            int c = fgetc(stream);
            if (c != '\n' && c != EOF)
                ungetc(c, stream);
            return 1;
        }
        if (after == '\n')
            return 1;
        if (after != '|')
            return 0;
    }
    Skip_Line(stream);                       /* more values than a key holds */
    return 1;
}

int Get_KXP_Key_Value(const int* key, int index)
{
    if (!key || index < 0 || index >= KXP_KEY_SIZE)
        return 0;
    return key[index];
}

// A -1 in the pattern accepts any value at that place, so a pattern cannot ask for an unset value.
// A null pattern accepts everything, even a null key.
int Match_KXP_Key(const int* key, const int* pattern)
{
    if (!pattern)
        return 1;
    if (!key)
        return 0;
    for (int i = 0; i < KXP_KEY_SIZE; i++)
        if (pattern[i] != -1 && pattern[i] != key[i])
            return 0;
    return 1;
}

int Find_KXP_Record_Tag(FILE* stream, int from_start)
{
    return Find_Tag_Line(stream, RECORD_TAG, from_start);
}

int Write_KWVKeyedRecord(FILE* stream, const KWVKeyedRecord* record)
{
    if (!stream || !record)
        return 0;
    return Write_KXP_Record_Tag(stream) && Write_KXP_Key(stream, record->key) &&
                   Write_KWVParamList(stream, &record->params)
               ? 1
               : 0;
}

// Reads on from the stream's place, so repeated calls deliver the matching records one after
// another. A record that does not match is passed over by searching for the next tag, without
// reading its parameters. The key in the record is overwritten at each try, so after a result of 0
// it may belong to a skipped record. An unreadable key ends the search.
int Read_KWVKeyedRecord(FILE* stream, const int* pattern, KWVKeyedRecord* record)
{
    if (!stream || !record)
        return 0;
    while (Find_KXP_Record_Tag(stream, 0)) {
        if (!Read_KXP_Key(stream, record->key))
            return 0;
        if (!Match_KXP_Key(record->key, pattern))
            continue;
        return Read_KWVParamList(stream, 0, 0, 0, &record->params, 1);
    }
    return 0;
}

int Get_KWVKeyed_Int(const KWVKeyedRecord* record, int index)
{
    return record ? Get_KWVParam_Int(&record->params, index) : 0;
}

double Get_KWVKeyed_Double(const KWVKeyedRecord* record, int index)
{
    return record ? Get_KWVParam_Double(&record->params, index) : 0.0;
}

const char* Get_KWVKeyed_String(const KWVKeyedRecord* record, int index)
{
    return record ? Get_KWVParam_String(&record->params, index) : EMPTY_TEXT;
}

/* ---- Result quantities ---- */

const KWVQuantityTable* Get_Quantity_Table(int kind)
{
    // The low bit separates the tables: even kinds are members, odd ones nodes. Kinds 2 and 3 use
    // the same positions as 0 and 1.
    if (kind == 0 || kind == 2)
        return &MEMBER_QUANTITIES;
    if (kind == 1 || kind == 3)
        return &NODE_QUANTITIES;
    return nullptr;
}

const KWVQuantityTable* Get_Record_Quantity_Table(const KWVKeyedRecord* record)
{
    return record ? Get_Quantity_Table(record->key[6]) : nullptr;
}

// Returns the position, which is the index of the real in a record, or -1. The second bound keeps
// the search inside the array whatever count the table states.
int Find_Quantity_Index(const KWVQuantityTable* table, int key)
{
    if (!table)
        return -1;
    for (int i = 0; i < table->count && i < KWV_QUANTITY_COUNT; i++)
        if (table->entries[i].key == key)
            return i;
    return -1;
}

const KWVQuantityEntry* Find_Quantity_Entry(const KWVQuantityTable* table, int key)
{
    int i = Find_Quantity_Index(table, key);
    return i < 0 ? nullptr : &table->entries[i];
}

// With keys, each one is turned into a position through the table; without, the first n reals are
// copied in order. For a node record, keys {14, 12} give reals 2 and 0. A key the table lacks
// gives 0.0 and still counts as success. All n values are zeroed first, so they are defined even
// when 0 is returned.
int Get_Result_Values(const KWVKeyedRecord* record, const int* keys, int n, double* values)
{
    if (!values)
        return 0;
    for (int i = 0; i < n; i++)
        values[i] = 0.0;
    if (!record)
        return 0;
    if (!keys) {
        for (int i = 0; i < n; i++)
            values[i] = Get_KWVParam_Double(&record->params, i);
        return 1;
    }
    // A table set in the record takes precedence over the one chosen by its kind in key[6].
    const KWVQuantityTable* table = record->table ? record->table : Get_Record_Quantity_Table(record);
    if (!table)
        return 0;
    for (int i = 0; i < n; i++) {
        int position = Find_Quantity_Index(table, keys[i]);
        values[i] = position < 0 ? 0.0 : Get_KWVParam_Double(&record->params, position);
    }
    return 1;
}

/* Result kinds 2 and 3 carry the modification factor. */
static bool _Has_Kmod(const KWVKeyedRecord* record)
{
    return record && (record->key[6] == 2 || record->key[6] == 3);
}

double Get_Result_Kmod(const KWVKeyedRecord* record)
{
    return _Has_Kmod(record) ? Get_KWVParam_Double(&record->params, KMOD_POSITION) : 0.0;
}

int Get_Result_First_Int(const KWVKeyedRecord* record)
{
    return _Has_Kmod(record) ? Get_KWVParam_Int(&record->params, 0) : 0;
}

/* ---- Type-dependent values of objects ---- */

int Get_KWVExport_Frame(const KWVExportObject* object, KWVFrame* frame, int mode, int transpose)
{
    if (!frame)
        return 0;
    static const double DEFAULT_FRAME[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    memcpy(frame->v, DEFAULT_FRAME, sizeof DEFAULT_FRAME);
    if (!object)
        return 0;
    const KWVParamList* p = &object->params;
    double* m = frame->v + 3;                /* the matrix by rows */
    if (object->header.type == 3) {
        for (int i = 0; i < 3; i++)
            frame->v[i] = Get_KWVParam_Double(p, 1 + i);
        // Real 13 is a turn about the first axis. Mode 2 builds the matrix from it alone, mode 1
        // applies it to the stored matrix, and other modes ignore it. Angles up to 1e-10 count as
        // none.
        double angle = Get_KWVParam_Double(p, 13);
        bool turned = std::fabs(angle) > 1e-10;
        if (mode == 2) {
            if (turned) {
                double c = std::cos(angle), s = std::sin(angle);
                const double ROTATION[9] = {1, 0, 0, 0, c, s, 0, -s, c};
                memcpy(m, ROTATION, sizeof ROTATION);
            }
        } else {
            for (int i = 0; i < 9; i++)
                m[i] = Get_KWVParam_Double(p, 4 + i);
            if (mode == 1 && turned) {
                double c = std::cos(angle), s = std::sin(angle);
                for (int row = 0; row < 3; row++) {
                    // Both old values are saved first, since each new one needs both. This
                    // multiplies the matrix from the right by the ROTATION of mode 2. For a
                    // quarter turn (c = 0, s = 1) a row (a, b, d) becomes (a, -d, b).
                    double c2 = m[3 * row + 1], c3 = m[3 * row + 2];
                    m[3 * row + 1] = c * c2 - s * c3;
                    m[3 * row + 2] = s * c2 + c * c3;
                }
            }
        }
    } else if (object->header.type == 4) {
        for (int i = 0; i < 12; i++)
            frame->v[i] = Get_KWVParam_Double(p, i);
    }
    if (transpose == 1)
        for (int row = 0; row < 3; row++)
            for (int col = row + 1; col < 3; col++) {
                // Only pairs above the diagonal are visited; swapping over the full matrix would
                // exchange each pair twice and undo it. The position values are not changed.
                double t = m[3 * row + col];
                m[3 * row + col] = m[3 * col + row];
                m[3 * col + row] = t;
            }
    return 1;
}

int Get_KWVObject_Values(const KWVExportObject* object, KWVObjectValues* values)
{
    if (!values)
        return 0;
    memset(values->ints, 0, sizeof values->ints);
    for (double& r : values->reals)
        r = 0.0;
    values->text = nullptr;
    const KWVParamPayload* payload = _Param_Payload(object);
    if (object && object->header.type == 3 && payload && (payload->flags & KWV_PAYLOAD_HAS_LIST)) {
        for (int i = 0; i < 5; i++)
            values->ints[i] = Get_KWVParam_Int(&payload->list, i);
        for (int i = 0; i < 8; i++)
            values->reals[i] = Get_KWVParam_Double(&payload->list, i);
        // The text is borrowed from the payload's list, so it must not be freed and is valid only
        // while that list is unchanged.
        values->text = payload->list.string_count > 0 ? payload->list.strings[0] : nullptr;
    }
    // 1 says only that a payload exists. With another type, or without the list bit, the values
    // are still all zero and the text null.
    return (object && object->payload) ? 1 : 0;
}

int Set_KWVObject_Values(KWVExportObject* object, const KWVObjectValues* values)
{
    KWVParamPayload* payload = _Param_Payload(object);
    if (!payload || object->header.type != 3)
        return 0;
    static const KWVObjectValues ZERO_VALUES = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, nullptr};
    // The bit follows the argument: null values mark the list as absent, so it is neither written
    // nor returned by Get_KWVObject_Values, while its entries are overwritten with zeros below.
    if (values)
        payload->flags |= KWV_PAYLOAD_HAS_LIST;
    else
        payload->flags &= ~KWV_PAYLOAD_HAS_LIST;
    const KWVObjectValues* v = values ? values : &ZERO_VALUES;
    const char* text[1] = {v->text};
    return Set_KWVParamList_Values(&payload->list, v->ints, nullptr, 5, nullptr, v->reals, nullptr, 8,
                                   nullptr, text, nullptr, 1, nullptr);
}

/* The payload list of an object of the given type, or null. */
static const KWVParamList* _Payload_List(const KWVExportObject* object, int type)
{
    const KWVParamPayload* payload = _Param_Payload(object);
    return (payload && object->header.type == type) ? &payload->list : nullptr;
}

int Get_KWVPayload_Int(const KWVExportObject* object, int type, int index)
{
    const KWVParamList* list = _Payload_List(object, type);
    return list ? Get_KWVParam_Int(list, index) : 0;
}

double Get_KWVPayload_Double(const KWVExportObject* object, int type, int index)
{
    const KWVParamList* list = _Payload_List(object, type);
    return list ? Get_KWVParam_Double(list, index) : 0.0;
}

const char* Get_KWVPayload_String(const KWVExportObject* object, int type, int index)
{
    const KWVParamList* list = _Payload_List(object, type);
    return list ? Get_KWVParam_String(list, index) : EMPTY_TEXT;
}

int Get_KWVObject_Int2(const KWVExportObject* object)
{
    if (!object || (object->header.type != 3 && object->header.type != 4))
        return 0;
    return Get_KWVParam_Int(&object->params, 2);
}

/* Key of a search: the type and the id. */
struct _TypeAndId {
    int type, id;
};

// A record keeps its type in key[0] and its id in key[2]; the other key values play no part in the
// match. A null item never matches.
static int _Matches_Type_And_Id(const void* item, const void* key)
{
    const KWVKeyedRecord* record = (const KWVKeyedRecord*)item;
    const _TypeAndId* k = (const _TypeAndId*)key;
    return record && record->key[0] == k->type && record->key[2] == k->id;
}

KWVKeyedRecord* Find_KWVExportParam_Obj_Quiet(int type, int id, const KWVExportData* data)
{
    if (!data)
        return nullptr;
    _TypeAndId key = {type, id};
    int index;
    return (KWVKeyedRecord*)Find_PtrArray_Item(&data->records, &key, _Matches_Type_And_Id, &index);
}

// The key searched for is ordered differently from a record's own: here key[0] is the id and
// key[1] the type. Passing a record's key directly would look for the wrong pair. The result still
// belongs to data.
KWVKeyedRecord* Find_KWVExportParam_Obj(const int* key, const KWVExportData* data)
{
    if (!key)
        return nullptr;
    KWVKeyedRecord* found = Find_KWVExportParam_Obj_Quiet(key[1], key[0], data);
    if (!found)
        printf("Find_KWVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return found;
}

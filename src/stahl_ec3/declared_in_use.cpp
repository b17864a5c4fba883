/* The switches and choices of a record as the checks compute with them. */
#include "stahl_ec3/declared_in_use.h"

#include <cstdio>

#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/textout.h"

void Print_Declared_In_Use(PrintStream* s, const BlockDecl* block, int id, int stored)
{
    const FieldDecl* field = Block_Field(block, id);
    const int used = Field_In_Use(field, stored);
    if (!s || !field || used == stored)
        return;
    Print_Working_Value(s, "%s = %d", "%s = %d (%s)", field->name, stored, field->name, used,
                        field->meaning ? field->meaning : "");
}

int Declared_In_Use_Note(char* out, size_t size, const BlockDecl* block, int id, int stored, const char* shown,
                         int without)
{
    if (!out || size == 0)
        return 0;
    out[0] = '\0';
    const FieldDecl* field = Block_Field(block, id);
    const int used = Field_In_Use(field, stored);
    if (!field || used == stored)
        return 0;
    /* the page's quotes are the plain ones: CP850 has no German quotes */
    if (!shown)
        Working_Value_Text(out, size, "", "%s = %d (%s)", field->name, used, field->meaning ? field->meaning : "");
    else if (without)
        snprintf(out, size, "gespeichert %d, gerechnet ohne \"%s\"", stored, shown);
    else
        Working_Value_Text(out, size, "gespeichert %d", "\"%s\"", stored, shown);
    return 1;
}

/* ---- the embedded records' switches ------------------------------------ */

struct _KeptValue {
    const BlockDecl* block;
    const FieldDecl* field;
    int value;
};
struct _KeptValues {
    _KeptValue values[64];
    int count;
};

/* The blocks a component's block embeds (its materials, profiles,
   fasteners and welds): their switches are said here, the component's own
   by its check. */
static int _Embedded(const BlockDecl* block)
{
    return block == &MATERIAL_BLOCK || block == &PROFILE_BLOCK || block == &FASTENER_BLOCK || block == &WELD_BLOCK;
}

static void _Note_Kept(const BlockDecl* block, const FieldDecl* field, int value, long offset, void* data)
{
    (void)offset;
    _KeptValues* kept = static_cast<_KeptValues*>(data);
    /* the buckling class means something for an aluminium alone, whose
       lines name the class it is computed with */
    if (block == &MATERIAL_BLOCK && field->id == MATERIAL_BUCKLING_CLASS)
        return;
    if (!_Embedded(block) || field->beyond != BEYOND_KEPT ||
        (field->kind != FIELD_SWITCH && field->kind != FIELD_CHOICE) || Field_In_Use(field, value) == value)
        return;
    if (kept->count < (int)(sizeof kept->values / sizeof kept->values[0]))
        kept->values[kept->count++] = {block, field, value};
}

void Print_Embedded_Kept_Values(const JobRecord* job, int component, PrintStream* s)
{
    if (!job || !s)
        return;
    /* the block as the file holds it, read back aside with a tracer: each
       embedded record is found where the component's reader reads it */
    FILE* aside = tmpfile();
    if (!aside)
        return;
    static JobRecord scratch;
    scratch = *job;             /* the heap parts stay the job's: the block's reader touches no load */
    _KeptValues kept = {};
    if (Component_Write(aside, &scratch, component) == 0 && fflush(aside) == 0 && fseek(aside, 0, SEEK_SET) == 0) {
        Set_Field_Tracer(_Note_Kept, &kept);
        Component_Read(aside, &scratch, component);
        Set_Field_Tracer(nullptr, nullptr);
    }
    fclose(aside);
    for (int i = 0; i < kept.count; i++) {
        const _KeptValue& k = kept.values[i];
        const char* meaning = k.field->meaning ? k.field->meaning : "";
        Print_Working_Value(s, "%s: %s = %d", "%s = %d (%s)", k.block->block, k.field->name, k.value, k.field->name,
                            Field_In_Use(k.field, k.value), meaning);
    }
}

/* The switches and choices of a record as the checks compute with them. */
#include "stahl_ec3/declared_in_use.h"

#include <cstdio>

#include "stahl_ec3/textout.h"

// Compares the stored value of a switch or choice with the value its declaration computes it as
// and puts a difference into words, as a print line or as a note for the page. Each function looks
// the field up by block and id, asks Field_In_Use for the value in use and writes nothing when
// that equals the stored one.
void Print_Declared_In_Use(PrintStream* s, const BlockDecl* block, int id, int stored)
{
    const FieldDecl* field = Block_Field(block, id);
    const int used = Field_In_Use(field, stored);
    if (!s || !field || used == stored)
        return;
    char meaning[160];
    Field_Meaning(field, meaning, sizeof meaning);
    Print_Working_Value(s, "%s = %d", "%s = %d (%s)", field->name, stored, field->name, used, meaning);
}

int Declared_In_Use_Note(char* out, size_t size, const BlockDecl* block, int id, int stored, const char* shown,
                         int without)
{
    if (!out || size == 0)
        return 0;
    // Emptied before the lookup, so a caller that ignores the return value still finds an empty
    // note on the paths that return 0.
    out[0] = '\0';
    const FieldDecl* field = Block_Field(block, id);
    const int used = Field_In_Use(field, stored);
    if (!field || used == stored)
        return 0;
    /* the page's quotes are the plain ones: CP850 has no German quotes */
    if (!shown) {
        // Without the page's words the note falls back on the declaration's name and meaning, and
        // the without flag has no effect.
        char meaning[160];
        Field_Meaning(field, meaning, sizeof meaning);
        Working_Value_Text(out, size, "", "%s = %d (%s)", field->name, used, meaning);
    } else if (without)
        snprintf(out, size, "gespeichert %d, gerechnet ohne \"%s\"", stored, shown);
    else
        Working_Value_Text(out, size, "gespeichert %d", "\"%s\"", stored, shown);
    return 1;
}

void Print_Embedded_In_Use(PrintStream* s, const BlockDecl* block, int id, int stored)
{
    const FieldDecl* field = Block_Field(block, id);
    // Tested before Field_In_Use is asked: a field of another kind, or one whose excess value is
    // not kept, gives no line.
    if (!s || !field || field->beyond != BEYOND_KEPT || (field->kind != FIELD_SWITCH && field->kind != FIELD_CHOICE))
        return;
    const int used = Field_In_Use(field, stored);
    if (used == stored)
        return;
    char meaning[160];
    Field_Meaning(field, meaning, sizeof meaning);
    Print_Working_Value(s, "%s: %s = %d", "%s = %d (%s)", block->block, field->name, stored, field->name, used,
                        meaning);
}

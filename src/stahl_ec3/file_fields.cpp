/* The stored blocks that declare what they may hold. */
#include "stahl_ec3/file_fields.h"

#include <cstdio>
#include <cstring>

#include "stahl_ec3/komponenten/input_errors.h"


// Holds only addresses, so it is ready before any dynamic initialisation runs. A block left out
// here is missed by code that walks the table, even if it is declared in the header.
const BlockDecl* const STORED_BLOCKS[] = {
    &MATERIAL_BLOCK, &PROFILE_BLOCK, &FASTENER_BLOCK, &WELD_BLOCK, &END_PLATE_BLOCK, &BOLTS_SHEAR_BLOCK,
    &COLUMN_FLANGE_BLOCK, &BOLTS_TENSION_BLOCK, &COLUMN_WEB_PANEL_BLOCK, &COLUMN_WEB_COMPRESSION_BLOCK,
    &COLUMN_WEB_TENSION_BLOCK, &BEAM_FLANGE_COMPRESSION_BLOCK, &BEAM_WEB_TENSION_BLOCK, &FLANGE_CLEAT_BLOCK,
    &PLATE_COMPONENT_BLOCK, &PLATE_BEARING_BLOCK, &WELD_COMPONENT_BLOCK, &HAUNCHED_BEAM_BLOCK, &THERMAL_END_PLATE_BLOCK,
};
const int STORED_BLOCK_COUNT = (int)(sizeof STORED_BLOCKS / sizeof STORED_BLOCKS[0]);

int Stored_Value_Offered(const BlockDecl* block, int field, int value)
{
    const FieldDecl* f = Block_Field(block, field);
    return f ? Field_Offered(f, value) : 0;
}

// The field is looked up first because both the test and the list of offered values need its
// declaration. A null label falls back to the declared name, or to an empty text when the field is
// not declared and so has no name to give.
int Check_Stored_Value_Offered(PrintStream* s, int msgbox, long note_field, const BlockDecl* block, int field,
                               const char* label, int value)
{
    const FieldDecl* f = Block_Field(block, field);
    if (!f)
        return Input_Error(s, msgbox, note_field, "", "%s = %d, nicht deklariert", label ? label : "", value);
    if (Field_Offered(f, value))
        return 0;
    char offered[64];
    Field_Offered_Text(f, offered, sizeof offered);
    return Input_Error(s, msgbox, note_field, "", "%s = %d ist hier nicht vorgesehen (zulässig: %s)",
                       label ? label : f->name, value, offered);
}

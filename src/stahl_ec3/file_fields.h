#ifndef STAHL_EC3_FILE_FIELDS_H
#define STAHL_EC3_FILE_FIELDS_H

#include "base/print_stream.h"
#include "kwvlib/field_decl.h"

/* The blocks, each defined beside its reader; a page or check names its
   block by them ("COLUMN_WEB_COMPRESSION_BLOCK.block"). */
extern const BlockDecl MATERIAL_BLOCK, PROFILE_BLOCK, FASTENER_BLOCK, WELD_BLOCK, END_PLATE_BLOCK,
    BOLTS_SHEAR_BLOCK, COLUMN_FLANGE_BLOCK, BOLTS_TENSION_BLOCK, COLUMN_WEB_PANEL_BLOCK, COLUMN_WEB_COMPRESSION_BLOCK,
    COLUMN_WEB_TENSION_BLOCK, BEAM_FLANGE_COMPRESSION_BLOCK, BEAM_WEB_TENSION_BLOCK, FLANGE_CLEAT_BLOCK,
    PLATE_COMPONENT_BLOCK, PLATE_BEARING_BLOCK, WELD_COMPONENT_BLOCK, HAUNCHED_BEAM_BLOCK, THERMAL_END_PLATE_BLOCK;

/* Every stored block that declares what it may hold, for the pages and the
   checks that ask whether a stored value is one they offer. */
extern const BlockDecl* const STORED_BLOCKS[];
extern const int STORED_BLOCK_COUNT;

/* 1 when the design offers the value for the field (its constant) of the
   block; 0 when it does not (the page shows it red with "hier nicht
   vorgesehen", keeps it, and the field's meaning says what the check does
   with it). A field the block does not declare offers nothing. */
int Stored_Value_Offered(const BlockDecl* block, int field, int value);

/* The check's refusal of a stored value the field of the block does not
   offer: 0 when it offers it; else the input error "<label> = <value> ist
   hier nicht vorgesehen (zulässig: <the offered values>)" (Input_Error:
   its list line, its box with msgbox, its note under the record's field at
   note_field), and 1. The label is the field as the list names it. A field
   the block does not declare is refused: "<label> = <value>, nicht
   deklariert". */
int Check_Stored_Value_Offered(PrintStream* s, int msgbox, long note_field, const BlockDecl* block, int field,
                               const char* label, int value);

#endif

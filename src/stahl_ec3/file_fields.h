#ifndef STAHL_EC3_FILE_FIELDS_H
#define STAHL_EC3_FILE_FIELDS_H

#include "kwvlib/field_decl.h"

/* Every stored block that declares what it may hold, for the pages and the
   checks that ask whether a stored value is one they offer. */
extern const BlockDecl* const STORED_BLOCKS[];
extern const int STORED_BLOCK_COUNT;

/* The field of the named block ("Stirnblech", "Verbindungsmittel", ...);
   null when none is declared. */
const FieldDecl* Stored_Field(const char* block, const char* field);

/* 1 when the design offers the value for the field of the block; 0 when
   it does not (the page shows it red with "hier nicht vorgesehen", keeps
   it, and the field's meaning says what the check does with it). A field
   that is not declared offers every value. */
int Stored_Value_Offered(const char* block, const char* field, int value);

#endif

#ifndef STAHL_EC3_DECLARED_IN_USE_H
#define STAHL_EC3_DECLARED_IN_USE_H

/* The switches and choices of a record as the checks compute with them:
   a value beyond the offered ones that the block keeps is taken at the
   offered value its declaration names (Field_In_Use), so that the print,
   the computation and the load check read one value. The file keeps the
   stored one; the list says "gerechnet mit" and the page notes it under
   the field. */

#include <cstddef>

#include "base/print_stream.h"
#include "kwvlib/field_decl.h"

/* One switch or choice of a record: its declaration's constant and its
   member. */
template <class Record>
struct DeclaredSwitch {
    int id;
    int Record::*member;
};

/* Each switch of the table in the working copy at the value its
   declaration computes it as. */
template <class Record, size_t N>
void Declared_Switches_In_Use(const BlockDecl* block, const DeclaredSwitch<Record> (&table)[N], Record* used)
{
    for (const DeclaredSwitch<Record>& d : table)
        used->*d.member = Declared_In_Use(block, d.id, used->*d.member);
}

/* The line of a stored switch or choice computed as another value:
   "<name> = 3, gerechnet mit <name> = 2 (<meaning>)"; nothing when the
   value is computed as stored or without a stream. */
void Print_Declared_In_Use(PrintStream* s, const BlockDecl* block, int id, int stored);

/* The page's note under the box, option or list that shows a stored
   switch or choice computed as another: the stored value and what it is
   computed with in the page's words, "gespeichert 3, gerechnet mit "aller
   Gruppen"" (a box computed as not ticked: "gerechnet ohne "..."");
   without the page's words the declaration's, "gerechnet mit <name> = 2
   (<meaning>)". Empty, and 0, when the value is computed as stored, else
   1. */
int Declared_In_Use_Note(char* out, size_t size, const BlockDecl* block, int id, int stored,
                         const char* shown = nullptr, int without = 0);

/* The lines of the table's switches, in its order. */
template <class Record, size_t N>
void Print_Declared_Switches_In_Use(PrintStream* s, const BlockDecl* block, const DeclaredSwitch<Record> (&table)[N],
                                    const Record* stored)
{
    for (const DeclaredSwitch<Record>& d : table)
        Print_Declared_In_Use(s, block, d.id, stored->*d.member);
}

/* The line of a switch or choice of a record a component's block embeds
   (a material, profile or fastener) that is computed as another value:
   "<block>: <name> = 3, gerechnet mit <name> = 1 (<meaning>)", the block
   named since the same switch stands in several records. Nothing for a
   field whose value beyond the offered ones is not kept, for a value
   computed as stored, or without a stream. Each embedded record says its
   own from its record, in the order its block holds them
   (Print_Steel_Material_Kept_Values, Profile_Print_Kept_Values,
   Print_Fastener_Kept_Values); a component's input lines open with those
   of the records its block embeds. */
void Print_Embedded_In_Use(PrintStream* s, const BlockDecl* block, int id, int stored);

#endif

/*
 * Puts the input bytes into a file and walks it as up to 50 versioned structures, in a loop that
 * takes an open FILE* and leaves closing it to the caller. Only Begin_Record_Read is given the
 * file, so it must succeed before any of the later reads.
 */
#include <cstdio>

#include "formkit/verrec.h"
#include "kwvlib/kwvmem.h"
#include "fuzz/fuzz_targets.h"

/* A versioned record file of a newer-or-older program: nested structures
   with every kind of field, some newer than the data, read until a
   structure fails. */
void Fuzz_Read_Versioned_Fields(FILE* f)
{
    if (Begin_Record_Read(f, 2.0) != 0)
        return;
    for (int k = 0; k < 50; ++k) {
        if (Read_Struct_Version(2.0) != 0)
            break;
        char c = 0;
        double d = 0;
        int i = 0;
        char word[32];
        char text[RECORD_TEXT_SIZE];
        char* long_text = nullptr;
        // The bitwise | does not short-circuit: all six calls run even when one reports failure.
        int failed = Read_Record_Field(&c, 'c', 1.0, 0.0, 1) | Read_Record_Field(&d, 'd', 1.0, 0.5, 0) |
                     Read_Record_Field(&i, 'i', 1.5, -2.5, 0) |
                     Read_Record_Field(word, 's', 1.0, 0.0, (int)sizeof word) |
                     Read_Text_Field(text, 2.0, "Vorgabe") | Skip_Record_Field('d', 1.0);
        failed |= Read_Long_Text(&long_text, 1.0, "lang");
        int unknown = 0, newer = 0;
        // These results stay out of failed, so they cannot end the loop.
        Read_Record_Field(&unknown, 'x', 1.0, 0.0, 0);
        Read_Record_Field(&newer, 'i', 3.0, 1.0, 0);       /* newer than any data */
        Read_Int_Field(1.0, 7);
        Read_Int();
        Decode_Blanks(text);
        // Freed before failed is tested, so a failing round does not leak the text.
        if (long_text)
            Free_Tracked("fuzz", __LINE__, "long text", long_text);
        End_Struct_Version();
        if (failed)
            break;
    }
}

int Fuzz_Versioned_Records(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("Record.DAT", data, size), "rb");
    if (!f)
        return 0;
    Fuzz_Read_Versioned_Fields(f);
    std::fclose(f);
    return 0;
}

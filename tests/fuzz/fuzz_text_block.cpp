#include <cstdio>

#include "kwvlib/textblock.h"
#include "fuzz/fuzz_targets.h"

/* Long-text blocks one after the other, as a file holds them between its
   other fields. */
int Fuzz_Text_Block(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(Fuzz_File("Text.TXB", data, size), "rb");
    if (!f)
        return 0;
    for (int k = 0; k < 100; ++k) {
        char* text = Read_Text_Block(f);
        if (!text)
            break;
        Get_Text_Size(text);
        Free_Text(text);
    }
    std::fclose(f);
    return 0;
}

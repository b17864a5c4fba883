#include "formkit/posfile.h"
#include "fuzz/fuzz_targets.h"

/* The position file: code and name of the design item. */
int Fuzz_Position_File(const uint8_t* data, size_t size)
{
    Read_Position_File(Fuzz_File("F_01.TXT", data, size));
    return 0;
}

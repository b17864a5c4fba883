/* Writes the supplied national-annex files Standard.NAD and Deutschland.NAD
   into the folder given (data/NAD of the repository).
   The German EN 1990 and EN 1995 blocks are provisional: EN 1990 holds the
   one compiled-in set, EN 1995 the compiled-in values with the NA-DE rules
   switched on. */
#include "nad/nad_supplied.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        printf("usage: %s folder\n", argv[0]);
        return 2;
    }
    if (Write_Supplied_NAD_Files(argv[1]) != 0) {
        printf("write_supplied_nads: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

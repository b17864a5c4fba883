#include "stahl_ec3/stahl_ec3.h"

#include <cstdio>

int Stahl_EC3_Main(int argc, char** argv)
{
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    return 0;
}

/* The program's entry: everything else lives in the module library, so that
   tests can run the start-up in-process. */
#include "platform/terminal.h"
#include "stahl_ec3/stahl_ec3.h"

int main(int argc, char** argv)
{
    Terminal_Streams_To_Locale();
    return Stahl_EC3_Main(argc, argv);
}

/* The entry of one fuzzing executable: libFuzzer calls it with every input;
   FUZZ_TARGET names the reader (tests/fuzz/fuzz_targets.h). The
   environment the readers need is set as the tests set it, unless given. */
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string source = STAHL_SOURCE_DIR;
    setenv("DATA", (source + "/data").c_str(), 0);
    setenv("EXEC", (source + "/exec").c_str(), 0);
    setenv("KWV_BACKEND", "headless", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZ_TARGET(data, size);
}

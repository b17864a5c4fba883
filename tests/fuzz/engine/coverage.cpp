/* Coverage for libFuzzer from GCC's instrumentation. GCC marks every basic
   block with a call of __sanitizer_cov_trace_pc (-fsanitize-coverage=
   trace-pc), which this libFuzzer no longer counts itself: each call
   counts the edge from the block before it in a table of counters that
   libFuzzer reads as extra coverage. The comparisons GCC reports
   (trace-cmp) go to libFuzzer directly; the two for floating point, which
   libFuzzer does not take, are dropped here. */
#include <cstddef>
#include <cstdint>

namespace {

const size_t EDGES = 1 << 16;

__attribute__((section("__libfuzzer_extra_counters"), used)) uint8_t EDGE_COUNTERS[EDGES];
__thread uintptr_t PREVIOUS_BLOCK;

}

extern "C" {

__attribute__((no_sanitize_address, no_sanitize_undefined, no_instrument_function))
void __sanitizer_cov_trace_pc(void)
{
    uintptr_t pc = (uintptr_t)__builtin_return_address(0);
    uintptr_t block = (pc ^ (pc >> 17)) * 0x9E3779B97F4A7C15ull >> 48;
    EDGE_COUNTERS[(block ^ PREVIOUS_BLOCK) & (EDGES - 1)]++;
    PREVIOUS_BLOCK = block >> 1;
}

void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

}

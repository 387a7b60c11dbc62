// Lets libFuzzer see the coverage of code that g++ compiled, so that the fuzzed code is the shipped code.
// g++ can only call a hook in each basic block; this turns those calls into the edge counters that libFuzzer reads.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounterCount = 1 << 16;

__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t edgeCounters[kCounterCount];
thread_local std::uintptr_t previousBlock = 0;

}  // namespace

extern "C" {

void __wrap___sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9E3779B1u >> 8;
  ++edgeCounters[(block ^ previousBlock) % kCounterCount];
  previousBlock = block >> 1;
}

// g++ also reports comparisons of reals, which libFuzzer has no use for.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}

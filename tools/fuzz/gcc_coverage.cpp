// Coverage for libFuzzer from a g++ build. g++ instruments every basic block with a call of
// __sanitizer_cov_trace_pc (-fsanitize-coverage=trace-pc), which today's libFuzzer no longer
// takes (it stops with a message); libFuzzer reads 8-bit counters instead. This joins the two
// as AFL does: each pair of blocks run one after the other (an edge) counts in one of 2^16
// counters, hashed from the two return addresses. The counters, with a table naming each, are
// handed to libFuzzer before main, so its cov: figure is the number of counters reached.
// (Linked with --allow-multiple-definition: this trace-pc is taken before libFuzzer's.)
#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kCounters = std::size_t{1} << 16;
std::uint8_t counters[kCounters];
std::uintptr_t pcTable[2 * kCounters];  // (pseudo address, flags) per counter
thread_local std::uintptr_t previous = 0;
}  // namespace

// libFuzzer's; absent (weak, null) in the instrumented nuvestra and orbedit, which count alone.
extern "C" {
__attribute__((weak)) void __sanitizer_cov_8bit_counters_init(std::uint8_t* start, std::uint8_t* stop);
__attribute__((weak)) void __sanitizer_cov_pcs_init(const std::uintptr_t* start, const std::uintptr_t* stop);

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  const std::uintptr_t block = (here ^ (here >> 16)) & (kCounters - 1);
  std::uint8_t& c = counters[block ^ previous];
  c = static_cast<std::uint8_t>(c + 1);
  previous = block >> 1;
}

// g++ also reports floating-point comparisons, which libFuzzer does not take.
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
}

__attribute__((no_sanitize_coverage, constructor)) static void RegisterCounters() {
  if (!__sanitizer_cov_8bit_counters_init || !__sanitizer_cov_pcs_init) return;
  for (std::size_t i = 0; i < kCounters; ++i) pcTable[2 * i] = 0x1000 + i;
  __sanitizer_cov_8bit_counters_init(counters, counters + kCounters);
  __sanitizer_cov_pcs_init(pcTable, pcTable + 2 * kCounters);
}

/*
 * Replaces the global `operator new` to count each thread's allocations, and reads processor time,
 * peak memory and percentiles for the benchmark.
 */
#include "Meters.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

// The library's array and no-throw forms go through these.
void* operator new(size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would look like a failure here.
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace Bench {

double CpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

int64_t AllocationCount() { return allocations; }

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  // Five samples at 50 percent give rank 3, the middle one. With no samples the rank is 0, and
  // `at` throws.
  const auto rank = static_cast<size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
  return samples.at(rank - 1);
}

}  // namespace Bench

#pragma once

#include <cstdint>
#include <vector>

namespace Bench {

/// The processor time that this thread has used, so that other programs on the machine do not count.
double CpuMilliseconds();
/// How often this thread has called `operator new`.
int64_t AllocationCount();
double PeakMemoryMegabytes();

template <class Work>
double Milliseconds(const Work& work) {
  const double start = CpuMilliseconds();
  work();
  return CpuMilliseconds() - start;
}

/// The smallest sample that `percent` of the samples do not exceed.
double Percentile(std::vector<double> samples, double percent);
inline double Median(const std::vector<double>& samples) { return Percentile(samples, 50); }

}  // namespace Bench

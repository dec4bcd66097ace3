/*
 * Reads the machine's clocks: a steady one for measuring spans, and the system's for dates,
 * shifted to ticks since year 1.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

double SystemClock::StopwatchSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, ticksPerSecond>>;
  return unixEpochTicks + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalTicks() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // One hour east of UTC, `tm_gmtoff` is 3600, which adds 36,000,000,000 ticks.
  return UtcTicks() + local.tm_gmtoff * ticksPerSecond;
}

}  // namespace Engine

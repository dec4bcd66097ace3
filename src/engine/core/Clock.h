#pragma once

#include <cstdint>

namespace Engine {

/// Where all time comes from. Ticks are units of 100 ns since 0001-01-01.
class Clock {
 public:
  static constexpr int64_t ticksPerSecond = 10'000'000;
  static constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;

  virtual ~Clock() = default;

  /// Seconds from an arbitrary start; read once, as each frame begins.
  virtual double FrameSeconds() = 0;
  /// Seconds from an arbitrary start, for measuring work within a frame.
  virtual double StopwatchSeconds() = 0;
  virtual int64_t UtcTicks() = 0;
  virtual int64_t LocalTicks() = 0;
};

/// The machine's own clocks.
class SystemClock : public Clock {
 public:
  double FrameSeconds() override { return StopwatchSeconds(); }
  double StopwatchSeconds() override;
  int64_t UtcTicks() override;
  int64_t LocalTicks() override;
};

/// Repeatable time: every frame lasts `frameStep`, and the stopwatch moves on a little whenever it is read, since
/// waiting states spin until their budget is spent. A large `readingStep` interrupts budgeted work almost at once.
class SteppedClock : public Clock {
 public:
  double FrameSeconds() override { return now += frameStep; }
  double StopwatchSeconds() override { return realStopwatch ? SystemClock().StopwatchSeconds() : work += readingStep; }
  int64_t UtcTicks() override { return startTicks + static_cast<int64_t>(now * ticksPerSecond); }
  int64_t LocalTicks() override { return UtcTicks(); }

  double frameStep = 1.0 / 60;
  double readingStep = 2e-6;
  bool realStopwatch = false;                    ///< Budgets follow the machine's clock, as a benchmark needs.
  int64_t startTicks = 638'500'000'000'000'000;  ///< A day in 2024.

 private:
  double now = 0;
  double work = 0;
};

}  // namespace Engine

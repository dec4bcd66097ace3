#pragma once

#include <cstdint>

namespace Engine {

class Clock;

/// The running game's time, in seconds. It stands still within a frame. Totals are doubles, which stay exact for years.
class Time {
 public:
  /// A longer frame counts as this long in scaled time, so that a stall does not fling things about.
  static constexpr float maxDeltaTime = 1.f / 3;

  static double time() { return now.time; }
  static double unscaledTime() { return now.unscaledTime; }
  static float deltaTime() { return now.deltaTime; }
  static float unscaledDeltaTime() { return now.unscaledDeltaTime; }
  /// 0 before the first frame, 1 in it.
  static int frameCount() { return now.frameCount; }

  static float timeScale() { return now.timeScale; }
  static void SetTimeScale(float scale) { now.timeScale = scale; }

  /// The date, in ticks of 100 ns since 0001-01-01.
  static int64_t UtcTicks();
  static int64_t LocalTicks();

 private:
  friend class Runtime;
  friend class Stopwatch;

  struct State {
    Clock* clock = nullptr;
    double lastReading = 0;
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
  };

  static Clock& clock();
  static void Start(Clock& clock);
  static void Advance();
  static void Stop();

  static State now;
};

/// Measures work within a frame. It reads 0 until it is first restarted.
class Stopwatch {
 public:
  void Restart();
  /// Whole milliseconds, rounded down.
  int64_t elapsedMilliseconds() const;

 private:
  double start = 0;
  bool running = false;
};

}  // namespace Engine

/*
 * Keeps one snapshot of time for the whole frame. Start takes the first clock reading and must
 * come before Advance, which adds the difference since the last one; Stop resets everything, time
 * scale included.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace Engine {

constinit Time::State Time::now;

Clock& Time::clock() {
  // Lets dates and stopwatches work while no game runs.
  static SystemClock outsideAGame;
  return now.clock ? *now.clock : outsideAGame;
}

int64_t Time::UtcTicks() { return clock().UtcTicks(); }

int64_t Time::LocalTicks() { return clock().LocalTicks(); }

void Time::Start(Clock& clock) { now = {.clock = &clock, .lastReading = clock.FrameSeconds()}; }

void Time::Advance() {
  const double reading = now.clock->FrameSeconds();
  const double elapsed = reading - now.lastReading;
  now.lastReading = reading;
  now.unscaledDeltaTime = static_cast<float>(elapsed);
  now.unscaledTime += elapsed;
  // After a stall of 2 s at scale 0.5, unscaled time gains 2 but scaled time only 1/3 * 0.5, about
  // 0.17.
  now.deltaTime = std::min(now.unscaledDeltaTime, maxDeltaTime) * now.timeScale;
  now.time += now.deltaTime;
  ++now.frameCount;
}

void Time::Stop() { now = {}; }

void Stopwatch::Restart() {
  start = Time::clock().StopwatchSeconds();
  running = true;
}

int64_t Stopwatch::elapsedMilliseconds() const {
  return running ? static_cast<int64_t>((Time::clock().StopwatchSeconds() - start) * 1000) : 0;
}

}  // namespace Engine

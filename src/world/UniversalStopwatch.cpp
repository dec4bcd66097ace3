/*
 * Shares one time budget among the callers of a frame: the first StartCounting restarts the clock,
 * and KeepGoing measures from there.
 */
#include "world/UniversalStopwatch.h"

#include "engine/core/AtShutdown.h"
#include "engine/core/Time.h"

namespace Isleforge {
namespace {

Engine::Stopwatch stopwatch;
int lastCountFrame = 0;

const Engine::AtShutdown resetStatics([] {
  stopwatch = {};
  lastCountFrame = 0;
});

}  // namespace

bool UniversalStopwatch::StartCounting() {
  if (lastCountFrame == Engine::Time::frameCount()) return false;
  // Remembered so that later calls in this frame leave the clock running.
  lastCountFrame = Engine::Time::frameCount();
  stopwatch.Restart();
  return true;
}

bool UniversalStopwatch::KeepGoing() { return stopwatch.elapsedMilliseconds() < budgetMilliseconds; }

}  // namespace Isleforge

/*
 * Spreads work over frames in two ways that share one stopwatch. Drive wraps a routine and
 * restarts the clock before every step, so the budget is per step; FastIterate works a queue from
 * the front and restarts the clock once per call.
 */
#include "world/FastCoroutines.h"

#include <deque>

#include "engine/core/AtShutdown.h"
#include "engine/core/Time.h"

namespace Isleforge {
namespace {

/// Holds a routine or a callback, never both.
struct Item {
  Routine enumerator;
  std::function<void()> action;
};

// A deque keeps references valid on push_back, so the item at work may queue more.
std::deque<Item> items;
Stopwatch stopwatch;
int staticMilliseconds = 0;

const AtShutdown resetStatics([] {
  items.clear();
  stopwatch = {};
  staticMilliseconds = 0;
});

Routine Drive(Routine routine, int milliseconds) {
  for (;;) {
    stopwatch.Restart();
    staticMilliseconds = milliseconds;
    if (!routine.Step()) co_return;
    // With a budget of 6, a true yield after 3 ms goes straight on; after 7 ms it waits for the
    // next frame.
    if (!routine.yielded() || !FastCoroutines::KeepGoing()) co_yield nextFrame;
  }
}

/// True if the item is finished.
bool Work(Item& item, int milliseconds) {
  if (item.action) item.action();
  while (item.enumerator.Step()) {
    if (stopwatch.elapsedMilliseconds() >= milliseconds) return false;
  }
  return true;
}

}  // namespace

void FastCoroutines::StartFastCoroutine(Component& host, Routine routine, int milliseconds) {
  host.StartRoutine(Drive(std::move(routine), milliseconds));
}

bool FastCoroutines::KeepGoing() { return stopwatch.elapsedMilliseconds() < staticMilliseconds; }

void FastCoroutines::Queue(Routine routine) { items.push_back({.enumerator = std::move(routine)}); }

void FastCoroutines::Queue(std::function<void()> action) { items.push_back({.action = std::move(action)}); }

bool FastCoroutines::FastIterate(int milliseconds) {
  stopwatch.Restart();
  while (!items.empty()) {
    if (Work(items.front(), milliseconds)) items.pop_front();
    if (stopwatch.elapsedMilliseconds() > milliseconds) break;
  }
  return !items.empty();
}

}  // namespace Isleforge

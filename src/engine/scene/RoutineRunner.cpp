/*
 * Keeps started routines in a list, gives each its first step inside `Start` and later ones in
 * `Step`, and drops those that are stopped or done.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

namespace Engine {

RoutineId RoutineRunner::Start(const Component& owner, Routine routine) {
  // A list keeps this reference valid even if the first step starts further routines.
  Entry& entry = entries.emplace_back(Entry{++lastId, &owner, std::move(routine)});
  Advance(entry);
  return entry.id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (Entry& entry : entries) entry.stopped |= entry.id == id;
}

void RoutineRunner::StopAll(const Component& owner) {
  for (Entry& entry : entries) entry.stopped |= entry.owner == &owner;
}

void RoutineRunner::Step() {
  for (Entry& entry : entries) {
    // One started earlier this frame has had its step.
    if (!entry.stopped && entry.lastFrame != Time::frameCount()) Advance(entry);
  }
  entries.remove_if([](const Entry& entry) { return entry.stopped || entry.routine.done(); });
}

void RoutineRunner::Advance(Entry& entry) {
  entry.lastFrame = Time::frameCount();
  Runtime::Guard([&] { entry.routine.Step(); });
}

}  // namespace Engine

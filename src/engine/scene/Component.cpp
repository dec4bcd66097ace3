/*
 * Turns the flags of a component into hook calls. Enabling, activation and retirement all end in
 * `Refresh`, which compares the wanted state with `isLive` and acts on a difference. Retiring is
 * final: `retired` is never cleared.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace Engine {

Runtime& Component::runtime() const { return owner->runtime(); }

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  if (owner) Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!owner->activeInHierarchy()) {
    Log::Error("A routine cannot start on the inactive object {}", owner->name);
    return 0;
  }
  // Set before `Start`, which already runs the first step: a stop from inside it must find the
  // flag.
  hasRoutines = true;
  return runtime().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { runtime().routines.Stop(id); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) runtime().routines.StopAll(*this);
}

void Component::Destroy() {
  if (retired) return;
  Retire();
  owner->Release(*this);
}

void Component::Refresh() {
  const auto present = [this] { return owner->activeInHierarchy() && !retired; };
  if (!present()) StopAllRoutines();
  if (present() && !std::exchange(created, true)) OnCreate();

  // Asked again, since `OnCreate` may destroy the component or switch off its object.
  const bool shouldLive = present() && isEnabled;
  if (std::exchange(isLive, shouldLive) == shouldLive) return;
  for (int hook = 0; hook < hookCount; ++hook) {
    if (!wants[hook]) continue;
    UpdateList& list = runtime().updateLists[hook];
    isLive ? list.Add(*this) : list.Remove(*this);
  }
  isLive ? OnEnable() : OnDisable();
}

void Component::Retire() {
  // Marked before `Refresh`, so that `OnDisable` comes before `OnDestroy`.
  if (std::exchange(retired, true)) return;
  Refresh();
  if (created) OnDestroy();
}

}  // namespace Engine

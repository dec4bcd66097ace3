/*
 * Waits for a control to go from up to down and turns it into a binding. `Start` notes what is
 * already down and joins the mapping's poll; `Poll` compares each control with that record and
 * passes new presses to `Offer`. Callbacks may stop the listening midway, which clears `mapping`,
 * so it is checked again after them. The mapping must outlive the listening.
 */
#include "engine/input/Remapper.h"

#include "engine/core/Time.h"
#include "engine/host/RawInput.h"
#include "engine/input/InputMapping.h"

namespace Engine {
namespace {

/// Far enough that a stick is past it in one direction only.
constexpr float takenUp = 0.75f;

// At full diagonal a stick reads about 0.71 both ways, so neither direction counts. Axes are left
// out, as `Offer` widens a half to its axis when needed.
bool IsDown(const Control& control, const RawInput& input) {
  return !control.isAxis() && control.Read(input) > takenUp;
}

}  // namespace

void Remapper::Start(InputMapping& newMapping, const Context& newContext) {
  Stop();
  mapping = &newMapping;
  context = newContext;
  startTime = Time::unscaledTime();
  wasDown.resize(Control::CountOn(context.controller));
  // The press that opened the listening is not taken; it must be let go first.
  for (int i = 0; i < std::ssize(wasDown); ++i) wasDown[i] = IsDown({context.controller, i}, mapping->rawInput());
  mapping->onPoll.Add(this, [this] { Poll(mapping->rawInput()); });
}

void Remapper::Stop() {
  if (!listening()) return;
  // Detached first, so that a listener of `onStopped` finds it idle and a nested `Stop` does
  // nothing.
  Detach();
  onStopped();
}

void Remapper::Detach() {
  if (mapping) mapping->onPoll.Remove(this);
  mapping = nullptr;
}

void Remapper::RemoveAllListeners() {
  onMapped.Clear();
  onConflict.Clear();
  onStopped.Clear();
}

void Remapper::Poll(const RawInput& input) {
  const bool unplugged = context.controller == ControllerType::Gamepad && input.gamepads.empty();
  if (unplugged || (timeout > 0 && Time::unscaledTime() > startTime + timeout)) return Stop();
  for (int i = 0; listening() && i < std::ssize(wasDown); ++i) {
    const Control control{context.controller, i};
    const bool before = wasDown[i];
    // Recorded before the offer, so a refused control is not offered again while it stays down.
    wasDown[i] = IsDown(control, input);
    if (wasDown[i] && !before) Offer(control);
  }
}

void Remapper::Offer(Control control) {
  InputPlayer& player = mapping->player();
  // Done before any decision, so that refused and cancelled presses are muted too.
  player.IgnoreHeldControls();
  if ((isAllowed && !isAllowed(control)) || !listening()) return;
  // For a full range, "Left Stick Left" becomes "Left Stick X", while "South" has no axis and
  // stays as it is.
  if (context.range == AxisRange::Full) control = control.axis().value_or(control);

  const std::vector<Binding> conflicts = ConflictsWith(control);
  ConflictResponse response = conflicts.empty() ? ConflictResponse::Add : ConflictResponse::Cancel;
  if (!conflicts.empty()) onConflict(response);
  if (response == ConflictResponse::Cancel || !listening()) return Stop();
  // A lone button cannot drive both directions.
  if (context.range == AxisRange::Full && !control.isAxis()) return;

  const auto mapOf = [&](int actionId) -> ControllerMap& {
    return player.Map(context.controller, mapping->actions()[actionId].category);
  };
  if (response == ConflictResponse::Replace) {
    // Works on copies, as deleting changes the maps. The conflicts share the context's controller,
    // since controls of different controllers never overlap.
    for (const Binding& other : conflicts) mapOf(other.actionId).Delete(other.id);
  }
  const Binding* old = mapOf(context.actionId).Find(context.replacedId);
  // The inversion is copied before `Bind` overwrites the old binding.
  Binding binding{context.actionId, context.range, control, old && old->inverted};
  binding.id = player.Bind(binding, context.replacedId);
  onMapped(binding);
  Stop();
}

std::vector<Binding> Remapper::ConflictsWith(const Control& control) const {
  std::vector<Binding> conflicts;
  for (const ControllerMap& map : mapping->player().maps()) {
    for (const Binding& other : map.bindings) {
      // The binding being replaced is no conflict, so its own control can be chosen again.
      if (map.enabled && other.id != context.replacedId && other.control.Overlaps(control)) conflicts.push_back(other);
    }
  }
  return conflicts;
}

}  // namespace Engine

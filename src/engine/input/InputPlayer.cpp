/*
 * Sums the bindings of the enabled maps into one value per action each frame, and keeps the
 * previous value beside it. Held, pressed and released are all worked out from those two numbers,
 * so they change only in `Update`. Bindings whose control is already down when they are bound,
 * enabled or ignored wait until it reads 0. States are indexed by action id, which must therefore
 * be the action's place in the list.
 */
#include "engine/input/InputPlayer.h"

#include <stdexcept>
#include <utility>

#include "engine/host/RawInput.h"

namespace Engine {
namespace {

// A value of 0 points in neither direction.
bool Points(float value, InputPlayer::Direction direction) { return value * static_cast<float>(direction) > 0; }

}  // namespace

InputPlayer::InputPlayer(std::span<const InputAction> actions, std::vector<Binding> defaults, const RawInput& input)
    : actions(actions), defaults(std::move(defaults)), input(input), states(actions.size()) {
  for (const InputAction& action : actions) {
    const auto sameCategory = [&](const ControllerMap& map) { return map.category == action.category; };
    if (std::any_of(allMaps.begin(), allMaps.end(), sameCategory)) continue;
    // The list of maps is filled only here; growing it later would break references that `Map` has
    // given out.
    for (ControllerType controller : controllerTypes) allMaps.push_back({controller, action.category, {}});
  }
  for (ControllerType controller : controllerTypes) LoadDefaultMaps(controller);
}

InputPlayer::ActionState InputPlayer::StateOf(std::string_view name) const {
  for (const InputAction& action : actions) {
    if (action.name == name) return states[action.id];
  }
  return {};
}

bool InputPlayer::Held(std::string_view action, Direction direction) const {
  return Points(StateOf(action).value, direction);
}

bool InputPlayer::Pressed(std::string_view action, Direction direction) const {
  const ActionState state = StateOf(action);
  // An axis that jumps from -1 to 1 is pressed in the positive direction and released in the
  // negative one in the same frame.
  return Points(state.value, direction) && !Points(state.previous, direction);
}

bool InputPlayer::Released(std::string_view action, Direction direction) const {
  const ActionState state = StateOf(action);
  return !Points(state.value, direction) && Points(state.previous, direction);
}

bool InputPlayer::anyHeld() const {
  return std::any_of(states.begin(), states.end(), [](const ActionState& state) { return state.value != 0; });
}

bool InputPlayer::anyPressed() const {
  // A product of 0 means the action was at rest, a negative one that it changed direction, as from
  // -0.3 to 0.5.
  return std::any_of(states.begin(), states.end(),
                     [](const ActionState& state) { return state.value != 0 && state.value * state.previous <= 0; });
}

int InputPlayer::gamepadCount() const { return static_cast<int>(input.gamepads.size()); }

ControllerMap& InputPlayer::Map(ControllerType controller, std::string_view category) {
  for (ControllerMap& map : allMaps) {
    if (map.controller == controller && map.category == category) return map;
  }
  throw std::out_of_range("No action is in the category " + std::string(category));
}

void InputPlayer::SetMapsEnabled(bool enabled, std::string_view category) {
  for (ControllerType controller : controllerTypes) SetMapsEnabled(enabled, controller, category);
}

void InputPlayer::SetMapsEnabled(bool enabled, ControllerType controller, std::string_view category) {
  ControllerMap& map = Map(controller, category);
  // Enabling a map that is already enabled must not mute the controls in use.
  if (std::exchange(map.enabled, enabled) == enabled) return;
  for (Binding& binding : map.bindings) binding.awaitsRest = binding.control.Read(input) != 0;
}

void InputPlayer::LoadDefaultMaps(ControllerType controller) {
  for (ControllerMap& map : allMaps) {
    if (map.controller == controller) map.bindings.clear();
  }
  // Each default is bound as a copy with a new id, so ids held from before find nothing
  // afterwards.
  for (const Binding& binding : defaults) {
    if (binding.control.controller == controller) Bind(binding);
  }
}

int InputPlayer::Bind(Binding binding, int replacedId) {
  // Ids count up from 1 and are not reused, even for a replacement. The default `replacedId` of -1
  // thus matches nothing, and the binding is added at the end.
  binding.id = ++lastBindingId;
  binding.awaitsRest = binding.control.Read(input) != 0;
  std::vector<Binding>& bindings = Map(binding.control.controller, actions[binding.actionId].category).bindings;
  const auto place = std::find_if(bindings.begin(), bindings.end(), [&](auto& old) { return old.id == replacedId; });
  (place == bindings.end() ? bindings.emplace_back() : *place) = binding;
  return binding.id;
}

void InputPlayer::IgnoreHeldControls() {
  for (ControllerMap& map : allMaps) {
    for (Binding& binding : map.bindings) binding.awaitsRest = binding.control.Read(input) != 0;
  }
}

float InputPlayer::Read(Binding& binding) const {
  const float value = binding.control.Read(input);
  // Cleared by the first reading of 0, after which the next press counts.
  binding.awaitsRest &= value != 0;
  if (binding.awaitsRest) return 0;
  // A key on the negative range gives -1, and the same key inverted gives 1: the two flips cancel.
  return binding.inverted != (binding.range == AxisRange::Negative) ? -value : value;
}

void InputPlayer::Update() {
  // Starting from 0 also means that an action whose only map was disabled while held counts as
  // released in the next update.
  for (ActionState& state : states) state = {0, state.value};
  for (ControllerMap& map : allMaps) {
    if (!map.enabled) continue;
    for (Binding& binding : map.bindings) {
      const float value = Read(binding);
      ActionState& state = states[binding.actionId];
      state.value += value;
      // Only an action leaving rest changes the controller, so one that stays held cannot take it
      // back from another.
      if (value != 0 && state.previous == 0) lastActive = map.controller;
    }
  }
  // Clamped after the whole sum: 1 + 1 - 1 gives 1, where clamping at each step would give 0.
  for (ActionState& state : states) state.value = std::clamp(state.value, -1.f, 1.f);
}

}  // namespace Engine

/*
 * Polls the raw input once a frame and switches between gamepad and pointer mode, turning on the
 * menu state of the new mode and turning off the other.
 */
#include "input/InputModeManager.h"

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Isleforge::Ui {
namespace {

// Smaller readings are ignored, so a stick that rests slightly off centre does not take over.
constexpr float deliberateDeflection = 0.33f;

bool IsInUse(const Gamepad& gamepad) {
  return std::ranges::any_of(gamepad.axes, [](float value) { return std::abs(value) > deliberateDeflection; }) ||
         std::ranges::any_of(gamepad.buttons, &ButtonState::pressed);
}

bool PointerIsInUse(const RawInput& input, float2 screen) {
  if (!input.focused) return false;
  if (!input.touches.empty()) return true;
  // Clamping changes a position outside the screen, so inequality means the mouse is elsewhere.
  if (glm::clamp(input.mousePosition, float2(0), screen) != input.mousePosition) return false;
  const auto& buttons = input.mouseButtons;
  return input.mouseDelta != float2(0) || buttons[MouseButton::Left].released || buttons[MouseButton::Right].released ||
         buttons[MouseButton::Middle].released;
}

}  // namespace

void InputModeManager::SetState(Mode newMode) {
  // The mode is stored first; an unchanged one leaves both states untouched.
  if (std::exchange(mode, newMode) == newMode) return;
  gamepadState.SetTargetBool(mode == Mode::Gamepad);
  touchAndMouseState.SetTargetBool(mode == Mode::TouchAndMouse);
}

void InputModeManager::OnSetup(UiMaster& master) {
  SetState(Mode::TouchAndMouse);
  master.AddMenuStateState(gamepadState, MenuState::Gamepad);
  master.AddMenuStateState(touchAndMouseState, MenuState::MouseAndTouch);
  UiMaster::AddState(gamepadState);
  UiMaster::AddState(touchAndMouseState);
}

void InputModeManager::OnFrame() {
  const Host& host = runtime().host;
  // In gamepad mode this test fails at once, so the pointer can win even while a stick is held. In
  // pointer mode the gamepad is asked first.
  if (mode != Mode::Gamepad && std::ranges::any_of(host.input.gamepads, IsInUse)) {
    SetState(Mode::Gamepad);
  } else if (PointerIsInUse(host.input, host.display.size)) {
    SetState(Mode::TouchAndMouse);
  }
}

}  // namespace Isleforge::Ui

/*
 * Turns scripted input into host events and finds the screen points to aim at. Each event passes
 * through Send, which runs one frame after it, so a later event meets a game that has seen the
 * earlier one.
 */
#include "support/Hands.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "input/OrbitalCamera.h"

namespace Isleforge {

void Hands::Send(HostEvent::Any event) {
  engine.host.Push(std::move(event));
  engine.Frames(1);
}

void Hands::PlugIn() {
  // Plugging in is an event with a frame of its own, so the pad is known before its first button
  // or axis change.
  if (engine.host.input.gamepads.empty()) Send(HostEvent::GamepadPlug{gamepadId, true, "Gamepad"});
}

void Hands::Set(GamepadButton button, bool down) {
  PlugIn();
  Send(HostEvent::GamepadButtonChange{gamepadId, button, down});
}

void Hands::Set(GamepadAxis axis, float value) {
  PlugIn();
  Send(HostEvent::GamepadAxisChange{gamepadId, axis, value});
}

void Hands::Click(float2 point, MouseButton button, double seconds) {
  MoveTo(point);
  Tap(button, seconds);
}

void Hands::SlideTo(float2 point) {
  const float2 start = engine.host.input.mousePosition;
  // The start is read once, before the mouse moves, so the steps are even: from 0 to 100 they land
  // on 10, 20 and so on to 100.
  for (float step = 1; step <= 10; ++step) MoveTo(Lerp(start, point, step / 10));
}

float2 OnScreen(float3 worldPoint) {
  return float2(UiMaster::instance->orbitalCamera->cam->WorldToScreenPoint(worldPoint));
}

float2 OnScreen(const SceneObject& element) { return element.Get<RectTransform>()->worldRect().center(); }

SceneObject& FindUi(std::initializer_list<std::string_view> names) {
  SceneObject* found = &UiMaster::instance->object();
  for (const std::string_view name : names) {
    found = found->FindByName(name);
    if (!found) throw std::runtime_error(fmt::format("The interface has no \"{}\"", name));
  }
  return *found;
}

}  // namespace Isleforge

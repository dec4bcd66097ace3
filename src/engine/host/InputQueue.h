#pragma once

#include <deque>
#include <variant>

#include "engine/host/RawInput.h"

namespace Engine {

/// What a host reports, one happening each. Positions are in screen pixels from the bottom left.
namespace HostEvent {
// clang-format off
struct KeyChange { Key key; bool down; };
struct Text { std::string text; };
struct MouseMove { float2 position; };
struct MouseLeave {};
struct MouseButtonChange { MouseButton button; bool down; };
struct Wheel { float2 notches; };
/// `finger` is any number that tells it from the other fingers that are down.
struct Finger { int64_t finger; TouchPhase phase; float2 position; };
struct GamepadPlug { int id; bool plugged; std::string name; };
struct GamepadButtonChange { int id; GamepadButton button; bool down; };
struct GamepadAxisChange { int id; GamepadAxis axis; float value; };
struct Focus { bool focused; };
struct Close {};
// clang-format on

using Any = std::variant<KeyChange, Text, MouseMove, MouseLeave, MouseButtonChange, Wheel, Finger, GamepadPlug,
                         GamepadButtonChange, GamepadAxisChange, Focus, Close>;
}  // namespace HostEvent

/// Turns a host's events into one `RawInput` a frame. However slow the frames are, no click or tap is lost or moved:
/// an event that would overwrite what the frame has still to see waits for the next one.
class InputQueue {
 public:
  void Push(HostEvent::Any event) { events.push_back(std::move(event)); }
  void Advance(RawInput& input);

 private:
  std::deque<HostEvent::Any> events;
  std::vector<int64_t> fingers;  ///< The host's number for each entry of `RawInput::touches`.
};

}  // namespace Engine

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/host/Key.h"

namespace Engine {

/// A key or button. It changes at most once a frame.
struct ButtonState {
  bool held = false;
  bool pressed = false;   ///< Went down in this frame.
  bool released = false;  ///< Came up in this frame.
};

enum class MouseButton { Left, Right, Middle, Back, Forward, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  ///< The smallest number from 0 that was free when the finger came down.
  float2 position{0};
  float2 delta{0};
  TouchPhase phase = TouchPhase::Began;
};

// clang-format off
enum class GamepadButton {
  South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  Up, Down, Left, Right, Count
};
// clang-format on

/// Sticks run from -1 to 1, right and up positive; triggers from 0, at rest, to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// An array with one entry for each value of an enumeration that ends in `Count`.
template <class Enum, class T>
struct EnumArray : std::array<T, static_cast<size_t>(Enum::Count)> {
  T& operator[](Enum index) { return this->at(static_cast<size_t>(index)); }
  const T& operator[](Enum index) const { return this->at(static_cast<size_t>(index)); }
};

struct Gamepad {
  int id = 0;  ///< Not used again after the gamepad is unplugged.
  std::string name;
  EnumArray<GamepadButton, ButtonState> buttons{};
  EnumArray<GamepadAxis, float> axes{};
};

/// What the player's hands are doing in this frame. Positions are in screen pixels from the bottom left.
/// Fingers do not move the mouse, nor the mouse a finger.
struct RawInput {
  EnumArray<Key, ButtonState> keys{};
  std::string typedText;  ///< UTF-8.

  EnumArray<MouseButton, ButtonState> mouseButtons{};
  float2 mousePosition{0};
  float2 mouseDelta{0};
  float2 wheel{0};           ///< Notches; y is positive away from the player.
  bool mouseInside = false;  ///< Over the window, or dragging from it.

  std::vector<Touch> touches;     ///< An ended one stays for that frame.
  std::vector<Gamepad> gamepads;  ///< In the order of plugging in.

  bool focused = true;
  bool closeRequested = false;
};

}  // namespace Engine

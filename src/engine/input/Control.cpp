/*
 * Gives keys, mouse buttons and gamepad controls a name and a number, and reads their present
 * value out of the raw input. A control's index is its place in the name table of its controller,
 * so finding, naming and reading all rest on the order of those tables. Gamepad indexes run on
 * past the real buttons into stick directions, triggers and axes, which are worked out from the
 * raw axes or from other controls. Nothing is remembered between reads.
 */
#include "engine/input/Control.h"

#include <span>

#include "engine/host/RawInput.h"

namespace Engine {
namespace {

// Travel beyond this is stretched over 0 to 1, so a value grows from 0 at the edge of the zone and
// does not jump.
constexpr float deadZone = 0.12f;

// clang-format off
constexpr std::string_view keyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
    "Escape", "Tab", "CapsLock", "Space", "Return", "Backspace", "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftSuper", "RightSuper",
    "BackQuote", "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period",
    "Slash",
};

constexpr std::string_view mouseNames[] = {
    "Left Mouse Button", "Right Mouse Button", "Mouse Button 3", "Mouse Button 4", "Mouse Button 5",
};

// The buttons, then the two directions of each stick axis, then the triggers, then the axes.
constexpr std::string_view gamepadNames[] = {
    "South", "East", "West", "North", "Back", "Guide", "Start", "Left Stick Press", "Right Stick Press",
    "Left Shoulder", "Right Shoulder", "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right",
    "Left Stick Right", "Left Stick Left", "Left Stick Up", "Left Stick Down",
    "Right Stick Right", "Right Stick Left", "Right Stick Up", "Right Stick Down",
    "Left Trigger", "Right Trigger",
    "Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y", "Triggers", "Shoulders", "D-Pad X", "D-Pad Y",
};
// clang-format on

static_assert(std::size(keyNames) == static_cast<size_t>(Key::Count));
// These assertions compare counts only. The order matters as much, because an index goes straight
// into the arrays of `RawInput`.
static_assert(std::size(mouseNames) == static_cast<size_t>(MouseButton::Count));

// With 15 button names, the stick directions take indexes 15 to 22, the triggers 23 and 24, and
// the axes 25 to 32.
constexpr int firstStickDirection = static_cast<int>(GamepadButton::Count);
constexpr int leftTrigger = firstStickDirection + 8;
constexpr int rightTrigger = leftTrigger + 1;
constexpr int firstAxis = rightTrigger + 1;

struct Pair {
  int positive, negative;
};

constexpr Pair Buttons(GamepadButton positive, GamepadButton negative) {
  return {static_cast<int>(positive), static_cast<int>(negative)};
}

// The positive direction comes first: `Stick(1)` gives 17 and 18, "Left Stick Up" and "Left Stick
// Down".
constexpr Pair Stick(int axis) { return {firstStickDirection + 2 * axis, firstStickDirection + 2 * axis + 1}; }

// In the order of the last eight gamepad names: entry i is the control `firstAxis + i`. Both
// halves must lie below `firstAxis`, as `ReadGamepad` calls itself for each.
constexpr Pair axes[] = {
    Stick(0),
    Stick(1),
    Stick(2),
    Stick(3),
    {rightTrigger, leftTrigger},
    Buttons(GamepadButton::RightShoulder, GamepadButton::LeftShoulder),
    Buttons(GamepadButton::Right, GamepadButton::Left),
    Buttons(GamepadButton::Up, GamepadButton::Down),
};

static_assert(std::size(gamepadNames) == firstAxis + std::size(axes));

std::span<const std::string_view> NamesOn(ControllerType controller) {
  if (controller == ControllerType::Keyboard) return keyNames;
  if (controller == ControllerType::Mouse) return mouseNames;
  return gamepadNames;
}

/// The dead zone is round, so that a stick keeps its direction.
float ReadStickDirection(const Gamepad& gamepad, int direction) {
  // Directions 0 to 3 are the left stick's, 4 to 7 the right one's. Direction 6 reads axes 2 and
  // 3, picks the second (6 / 2 % 2 = 1) and, being even, wants its positive side.
  const int firstOfStick = direction / 4 * 2;
  const float2 stick(gamepad.axes.at(firstOfStick), gamepad.axes.at(firstOfStick + 1));
  // With the stick at (0.56, 0) the length becomes (0.56 - 0.12) / 0.88 = 0.5, so right reads 0.5
  // and left reads 0.
  const float along = (Normalized(stick) * InverseLerp(deadZone, 1, glm::length(stick)))[direction / 2 % 2];
  return std::max(direction % 2 == 0 ? along : -along, 0.f);
}

float ReadGamepad(const Gamepad& gamepad, int index) {
  if (index < firstStickDirection) return gamepad.buttons.at(index).held;
  if (index < leftTrigger) return ReadStickDirection(gamepad, index - firstStickDirection);
  if (index < firstAxis) {
    const GamepadAxis trigger = index == leftTrigger ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger;
    return InverseLerp(deadZone, 1, gamepad.axes[trigger]);
  }
  // Opposed halves cancel out: with both triggers fully pulled, "Triggers" reads 1 - 1 = 0.
  const Pair& pair = axes[index - firstAxis];
  return ReadGamepad(gamepad, pair.positive) - ReadGamepad(gamepad, pair.negative);
}

}  // namespace

int Control::CountOn(ControllerType controller) { return static_cast<int>(NamesOn(controller).size()); }

std::optional<Control> Control::Find(ControllerType controller, std::string_view name) {
  const auto names = NamesOn(controller);
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return Control{controller, static_cast<int>(found - names.begin())};
}

std::string_view Control::name() const { return NamesOn(controller)[index]; }

bool Control::isAxis() const { return controller == ControllerType::Gamepad && index >= firstAxis; }

// Empty for an axis itself, and for a button without an opposite, such as "South".
std::optional<Control> Control::axis() const {
  if (controller != ControllerType::Gamepad) return std::nullopt;
  for (int i = 0; i < std::ssize(axes); ++i) {
    if (axes[i].positive == index || axes[i].negative == index) return Control{controller, firstAxis + i};
  }
  return std::nullopt;
}

// The left trigger is 23 and its axis 29, so entry 4 is looked up, whose negative half is 23.
bool Control::isNegativeHalf() const { return axis() && axes[axis()->index - firstAxis].negative == index; }

bool Control::Overlaps(const Control& other) const {
  // The two halves of one axis do not overlap each other, so they can be bound apart; each
  // overlaps the whole axis.
  return *this == other || axis() == other || other.axis() == *this;
}

float Control::Read(const RawInput& input) const {
  if (controller == ControllerType::Keyboard) return input.keys.at(index).held;
  if (controller == ControllerType::Mouse) return input.mouseButtons.at(index).held;
  // The gamepad pushed furthest wins, whatever the sign: 0.3 and -0.8 give -0.8. With no gamepad
  // the result is 0.
  float strongest = 0;
  for (const Gamepad& gamepad : input.gamepads) {
    const float value = ReadGamepad(gamepad, index);
    if (std::abs(value) > std::abs(strongest)) strongest = value;
  }
  return strongest;
}

}  // namespace Engine

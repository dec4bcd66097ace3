#pragma once

#include <optional>
#include <string_view>

namespace Engine {

struct RawInput;

/// All gamepads count as one controller.
enum class ControllerType { Keyboard, Mouse, Gamepad };
inline constexpr ControllerType controllerTypes[] = {ControllerType::Keyboard, ControllerType::Mouse,
                                                     ControllerType::Gamepad};

/// Something that an action can be bound to: a key, a mouse button, a gamepad's button, trigger or stick direction,
/// or an opposed pair of a gamepad's, which is an axis.
struct Control {
  /// How many controls the controller has; their indexes start at 0.
  static int CountOn(ControllerType controller);
  static std::optional<Control> Find(ControllerType controller, std::string_view name);

  /// As binding files have it: "Alpha1", "Left Mouse Button", "South", "Triggers".
  std::string_view name() const;
  bool isAxis() const;
  /// The axis that this control is one half of.
  std::optional<Control> axis() const;
  bool isNegativeHalf() const;
  /// Whether one movement of the hand can work both.
  bool Overlaps(const Control& other) const;

  /// From 0 to 1, or from -1 for an axis; exactly 0 within the dead zone.
  float Read(const RawInput& input) const;

  bool operator==(const Control&) const = default;

  ControllerType controller = ControllerType::Keyboard;
  int index = 0;
};

}  // namespace Engine

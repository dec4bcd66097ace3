#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/input/ControllerMap.h"

namespace Engine {

/// The person at the controls: their maps, and what those make of this frame's raw input. Actions are named exactly;
/// one that does not exist is at rest. An axis past its dead zone counts as held in that direction.
class InputPlayer {
 public:
  enum class Direction { Positive = 1, Negative = -1 };

  /// `actions` and `input` must outlive the player.
  InputPlayer(std::span<const InputAction> actions, std::vector<Binding> defaults, const RawInput& input);

  bool Held(std::string_view action, Direction direction = Direction::Positive) const;
  bool Pressed(std::string_view action, Direction direction = Direction::Positive) const;
  bool Released(std::string_view action, Direction direction = Direction::Positive) const;
  /// From -1 to 1.
  float GetAxis(std::string_view action) const { return StateOf(action).value; }
  float2 GetAxis2D(std::string_view x, std::string_view y) const { return {GetAxis(x), GetAxis(y)}; }
  /// Of any action, in either direction.
  bool anyHeld() const;
  bool anyPressed() const;

  /// The controller on which a bound control was last taken up.
  ControllerType lastActiveController() const { return lastActive; }
  int gamepadCount() const;

  /// Every category has a map on every controller, at an address that never changes.
  ControllerMap& Map(ControllerType controller, std::string_view category);
  std::span<const ControllerMap> maps() const { return allMaps; }
  /// A control that is down when its map is enabled does nothing until it has been let go.
  void SetMapsEnabled(bool enabled, std::string_view category);
  void SetMapsEnabled(bool enabled, ControllerType controller, std::string_view category);
  /// Undoes the player's rebindings on one controller.
  void LoadDefaultMaps(ControllerType controller);
  /// Adds the binding to its map, in the place of `replacedId` if that is there; returns its id.
  int Bind(Binding binding, int replacedId = -1);
  /// No control that is down now does anything until it has been let go.
  void IgnoreHeldControls();

  /// Reads the frame's raw input.
  void Update();

 private:
  struct ActionState {
    float value = 0;
    float previous = 0;
  };

  ActionState StateOf(std::string_view action) const;
  float Read(Binding& binding) const;

  std::span<const InputAction> actions;
  std::vector<Binding> defaults;
  const RawInput& input;
  std::vector<ControllerMap> allMaps;
  std::vector<ActionState> states;
  ControllerType lastActive = ControllerType::Mouse;
  int lastBindingId = 0;
};

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "engine/input/Control.h"
#include "engine/input/InputAction.h"

namespace Engine {

/// One control driving one action, or one direction of it.
struct Binding {
  int actionId = 0;
  AxisRange range = AxisRange::Positive;
  Control control;
  bool inverted = false;

  int id = -1;              ///< Given by the player; no two of its bindings share one.
  bool awaitsRest = false;  ///< It does nothing until its control has been let go.
};

/// The bindings of one category of actions on one type of controller.
struct ControllerMap {
  const Binding* Find(int bindingId) const;
  /// The first binding that drives just that range of the action.
  const Binding* FindFor(int actionId, AxisRange range) const;
  void Delete(int bindingId);

  ControllerType controller = ControllerType::Keyboard;
  std::string category;
  std::vector<Binding> bindings;
  bool enabled = true;
};

}  // namespace Engine

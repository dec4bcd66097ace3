#pragma once

#include <string>

namespace Engine {

/// The part of an action that a binding drives. A button action has only `Positive`.
enum class AxisRange { Full, Positive, Negative };

/// Something that the player can ask for, by whatever control is bound to it.
struct InputAction {
  /// The descriptive name of the whole action or of one direction; a direction's may be empty.
  const std::string& NameOf(AxisRange range) const {
    return range == AxisRange::Full ? descriptiveName : range == AxisRange::Positive ? positiveName : negativeName;
  }

  int id = 0;  ///< Its place in the list of actions.
  std::string name;
  std::string category;
  bool isAxis = false;
  std::string descriptiveName;
  std::string positiveName;
  std::string negativeName;
};

}  // namespace Engine

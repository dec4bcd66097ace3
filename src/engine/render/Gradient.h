#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Colours along a line from 0 to 1, blended evenly between keys and held beyond the outer ones.
struct Gradient {
  struct Key {
    float position;
    Color color;
  };

  /// White when there are no keys.
  Color Evaluate(float position) const;

  std::vector<Key> keys;  ///< In ascending order of position.
};

}  // namespace Engine

#pragma once

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// The shape of the save menu's grid, which is filled row by row: only its last row may be short.
struct CardGrid {
  int rows() const { return (count + columns - 1) / columns; }
  /// The cell that a push of the stick leads to. `direction` has length 1, and its y points down. A push that is
  /// straight enough wraps round at an edge.
  int Step(int cell, float2 direction) const;
  /// The scroll position that brings a cell into view.
  float ScrollPositionOf(int cell) const;

  int count;
  int columns;
};

}  // namespace Isleforge::Ui

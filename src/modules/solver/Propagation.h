#pragma once

#include <cstdint>

#include "graph/Qube.h"

namespace Isleforge::Modules {

/// A cell waiting in one of the solver's queues. The entry is stale once the cell's mark or generation has moved on.
struct Propagation {
  Qube* qube = nullptr;
  uint16_t propagationIndex = 0;
  uint32_t existanceIndex = 0;
  uint8_t sideVariationMask = 0;  ///< The faces through which the change must travel.

  /// An entry for the cell as it is now.
  static Propagation Of(Qube& qube, uint8_t faces) { return {&qube, qube.lastPropagation, qube.existanceIndex, faces}; }

  /// The cell has stayed in the town since the entry was made.
  bool live() const { return existanceIndex == qube->existanceIndex && existanceIndex % 2 == 0; }
  /// It is live, and nothing has reached the cell since.
  bool current() const { return live() && propagationIndex == qube->lastPropagation; }
};

/// Tells `qube` that no candidate across its face `sideIndex` shows the profile id `side` any more.
struct LastRemovedStruct {
  Qube* qube = nullptr;
  uint16_t side = 0;
  int8_t sideIndex = 0;
  uint16_t propagationIndex = 0;
};

}  // namespace Isleforge::Modules

#pragma once

#include <cstdint>

namespace Isleforge::Quads::GridGeneration {

/// How many others want an object of the grid. At 0 it keeps its results, but another position may claim it.
struct MotivationCounter {
  /// Each gives the new count.
  uint8_t AddMotivation() { return ++count; }
  uint8_t RemoveMotivation() { return --count; }

  uint8_t count = 0;
};

}  // namespace Isleforge::Quads::GridGeneration

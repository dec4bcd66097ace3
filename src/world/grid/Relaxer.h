#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "world/Isleforge.h"
#include "world/UniversalStopwatch.h"

namespace Isleforge::Quads::GridGeneration {

/// Calms a mesh of quads by pulling each of them toward a unit square, sweep after sweep.
class Relaxer {
 public:
  /// Sweeps while there is time, counting in `steps` up to `GridConstants::relaxIterations`. `corners` holds four
  /// indexes of `positions` for each quad, clockwise.
  void Relax(std::span<float2> positions, std::span<const int> corners, uint8_t& steps, StepPredicate keepGoing);

 private:
  void Sweep(std::span<float2> positions, std::span<const int> corners);

  std::vector<float2> deltas;  ///< All zero between sweeps.
};

}  // namespace Isleforge::Quads::GridGeneration

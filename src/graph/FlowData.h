#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge::Graphs {

/// What one level of a corner knows of the flow field. The graph keeps the first two fields, `Flow` the others.
struct FlowData {
  static constexpr float unreached = std::numeric_limits<float>::max();
  static const FlowData empty;

  Voxel* voxel = nullptr;  ///< Null where the level is open.
  uint8_t neighbourCount = 0;
  float dist = unreached;     ///< To the nearest target, as of the last frame.
  float newDist = unreached;  ///< The same, being relaxed in this frame.
  float denom = 0;            ///< How many contributions `newDir` has had.
  float3 dir{0};              ///< Toward the targets, as of the last frame.
  float3 newDir{0};
  bool target = false;
};

inline const FlowData FlowData::empty;

}  // namespace Isleforge::Graphs

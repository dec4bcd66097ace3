#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Graphs {

/// A developer's aid, which no scene of the game holds. Each frame it relaxes, in the corners' flow records, the
/// distance and the way through the town's open space to the nearest of its own child objects.
class Flow : public Component {
 public:
  void OnFrame() override;
  /// Draws the records around a point toward distance 0, for this frame.
  void AddFlowTarget(float3 worldPos);

  WorldMaster* master = nullptr;

 private:
  void FlowThroughQuads();
};

/// Marks a child of a `Flow`.
class FlowTarget : public Component {};

}  // namespace Isleforge::Graphs

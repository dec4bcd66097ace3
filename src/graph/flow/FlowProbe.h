#pragma once

#include "graph/FlowData.h"
#include "utility/ListPool.h"

namespace Isleforge::Graphs {

/// One of the up to eight flow records that surround a point.
struct FlowProbe {
  /// Those that exist at the corners of the grid quad under the point, at the levels below and above it.
  static PooledList<FlowProbe> Around(const Graph& graph, float3 worldPos);

  FlowData* record;
  float3 offset;  ///< How far the point is from it, 0 to 1: along the quad's first axis, in height, along its second.
};

}  // namespace Isleforge::Graphs

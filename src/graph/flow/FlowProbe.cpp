/*
 * Finds the grid quad under a world point and gathers the flow records at its corners on the two
 * levels around the point's height. A point out of range or without a usable quad gives an empty
 * list, and missing corners or levels are left out, so callers must accept fewer than eight
 * probes.
 */
#include "graph/flow/FlowProbe.h"

#include "graph/Graph.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge::Graphs {
namespace {

constexpr int reach = 288;  // Beyond the town's bounds, in hex units.
constexpr std::array<float2, 4> cornerUvs = {float2(0, 0), float2(1, 0), float2(1, 1), float2(0, 1)};

}  // namespace

PooledList<FlowProbe> FlowProbe::Around(const Graph& graph, float3 worldPos) {
  PooledList<FlowProbe> probes;
  const float2 planePos = ExtraMath::GetXZ(worldPos);
  // Records stand at half heights: a point at 3.2 becomes 2.7, which lies 0.7 from level 2 and 0.3
  // from level 3.
  const float y = worldPos.y - 0.5f;
  const int3x2 region{graph.bounds.c0 - reach, graph.bounds.c1 + reach};
  // The height test is negated as a whole so that a NaN height is turned away too.
  if (!(y >= -1 && y < graph.boundsHeight + 2) || !ExtraMath::Contains(region, GridGenerator::PlaneToHex(planePos))) {
    return probes;
  }

  const Quad quad = graph.master->grid->GetQuad(planePos);
  if (!quad.IsValid()) return probes;
  const float2 uv = ExtraMath::InvBilinear(quad.p[0], quad.p[1], quad.p[2], quad.p[3], planePos);
  if (uv.x < 0) return probes;

  for (int k = 0; k < 4; ++k) {
    Corner* corner = graph.FindCorner(quad.v[k]);
    if (!corner) continue;
    const float2 across = glm::abs(uv - cornerUvs[k]);
    for (const int level : {FloorToInt(y), FloorToInt(y) + 1}) {
      if (level < 0 || level >= std::ssize(corner->flowDatas)) continue;
      probes.push_back({&corner->flowDatas[level], {across.x, std::abs(y - level), across.y}});
    }
  }
  return probes;
}

}  // namespace Isleforge::Graphs

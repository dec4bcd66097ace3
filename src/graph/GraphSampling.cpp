// Finding the cell at a point, and how solid the town is there.

#include "graph/Graph.h"
#include "graph/flow/FlowProbe.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Graphs {
namespace {

constexpr int cellReach = 18;  // Cells are looked for this far beyond the voxels' bounds, in hex units.
// No point of a square is farther than this from its centre.
constexpr float squareReachX = 1.42f;
// A little above 1.42 squared, which is about 2.02, and compared with a squared length to spare
// the root.
constexpr float squareReachSquared = 2.1f;

// The point has to be on the inner side of all four edges, so the corners must come in one
// winding. A point exactly on an edge gives 0 and counts as covered, so two neighbours both cover
// their shared edge and the first one tried wins.
bool Covers(const std::array<float2, 4>& corners, float2 point) {
  for (int k = 0; k < 4; ++k) {
    if (glm::dot(point - corners[k], ExtraMath::Rotate2D90(corners[(k + 1) % 4] - corners[k])) < 0) return false;
  }
  return true;
}

/// Outside every cell there is only the sea.
NormalCoverage SampleSea(float height) {
  // Coverage fades in a band one unit high: 0 at height 0.5, 0.5 at height 0, and 1 from -0.5
  // down.
  return height > 0.5f ? NormalCoverage{} : NormalCoverage{Axis::up, Clamp01(0.5f - height)};
}

}  // namespace

// Looks up and down the squares' order in turn, outward from the point's x.
Square* Graph::FindSquareAt(float2 planePos) const {
  const int found = BinaryTreeSearchSquare(ExtraMath::GetXYZfromXZ(planePos));
  // A miss comes back as the complement of the place where a square at this position would be
  // inserted.
  const int start = found < 0 ? ~found : found;
  // With a start of 5 this tries 5 and 4, then 6 and 3, and so on. A side counts only while its
  // square is in range and near enough in x. Since the squares are kept in order of x, nothing
  // beyond two failed sides can cover the point.
  for (int step = 0, sidesInReach = 2; sidesInReach > 0; ++step) {
    sidesInReach = 0;
    for (const int index : {start + step, start - 1 - step}) {
      if (index < 0 || index >= squares().size()) continue;
      const float2 offset = ExtraMath::GetXZ(squareContainer->child(index).localPosition()) - planePos;
      if (std::abs(offset.x) > squareReachX) continue;
      ++sidesInReach;
      if (SqrLength(offset) > squareReachSquared) continue;
      if (Square& square = squares()[index]; Covers(square.cornerPlanePositions(), planePos)) return &square;
    }
  }
  return nullptr;
}

Graph::QubeContext Graph::GetQubeWithContext(float3 worldPos) const {
  const ScopedProfiler profiler("GetQube");
  const float2 planePos = ExtraMath::GetXZ(worldPos);
  const int3x2 reach{bounds.c0 - cellReach, bounds.c1 + cellReach};
  const int level = RoundToInt(worldPos.y);
  // The cheap tests come first, so that points far from the town cost no search. Levels are
  // centred on whole heights: 2.3 belongs to level 2.
  const bool near =
      worldPos.y >= 0 && level <= boundsHeight && ExtraMath::Contains(reach, GridLattice::PlaneToHex(planePos));
  Square* square = near && anyVoxels() ? FindSquareAt(planePos) : nullptr;
  Qube* qube = square ? square->FindQube(level) : nullptr;
  if (!qube) return {};
  return {qube, square, square->cornerPlanePositions(), level};
}

NormalCoverage Graph::SampleNormalCoverage(float3 worldPos) const {
  return SampleNormalCoverage(worldPos, GetQubeWithContext(worldPos).qube);
}

NormalCoverage Graph::SampleNormalCoverage(float3 worldPos, const Qube* qube) {
  const ScopedProfiler profiler("SampleNormalCoverage");
  if (!qube || !qube->inTown()) return SampleSea(worldPos.y);
  const std::array<float2, 4> p = qube->square().cornerPlanePositions();
  const float2 uv = ExtraMath::InvBilinear(p[0], p[1], p[2], p[3], ExtraMath::GetXZ(worldPos));
  // A negative x means that the point has no place within the square's four corners.
  if (uv.x < 0) return SampleSea(worldPos.y);
  // The height within the cell runs from its floor, half a unit below the level: 2.3 gives 0.8 in
  // level 2, and 2.7 gives 0.2 in level 3.
  return qube->SampleNormalCoverage({uv.x, worldPos.y + 0.5f - RoundToInt(worldPos.y), uv.y});
}

// Takes the cell from the object's parents instead of searching by position; without one, the sea
// is sampled.
NormalCoverage Graph::SampleNormalCoverage(float3 worldPos, const SceneObject& qubeChild) {
  return SampleNormalCoverage(worldPos, qubeChild.GetInParents<Qube>());
}

float3 Graph::SampleNormal(float3 worldPos) const {
  const NormalCoverage sample = SampleNormalCoverage(worldPos);
  return sample.normal * sample.coverage;
}

Graph::NormalDistance Graph::SampleNormalDistance(float3 worldPos) const {
  NormalDistance nearest;
  for (const FlowProbe& probe : FlowProbe::Around(*this, worldPos)) {
    if (!probe.record->voxel) continue;
    // Measured from the voxel's own position, not from the probe. If no probe has a voxel, the
    // default result is returned.
    const float3 away = worldPos - probe.record->voxel->object().position();
    if (glm::length(away) < nearest.distance) nearest = {Normalized(away), glm::length(away)};
  }
  return nearest;
}

Graph::NormalDistance Graph::SampleNormalDistance2(float3 worldPos) const {
  NormalDistance sum{float3(0), 0};
  float weights = 0;
  for (const FlowProbe& probe : FlowProbe::Around(*this, worldPos)) {
    if (probe.record->dist == FlowData::unreached) continue;
    // Trilinear weight: 1 for a probe right at the point, 0.125 for one that is half a cell off on
    // each axis.
    const float weight = (1 - probe.offset.x) * (1 - probe.offset.y) * (1 - probe.offset.z);
    sum.normal += probe.record->dir * weight;
    sum.distance += probe.record->dist * weight;
    weights += weight;
  }
  // Unreached probes were skipped, so the weights may add up to less than 1. Distances 2 and 4
  // with weights 0.5 and 0.25 give 2 / 0.75, about 2.67. The averaged normal is not brought back
  // to unit length.
  return weights > 0 ? NormalDistance{sum.normal / weights, sum.distance / weights} : NormalDistance{};
}

}  // namespace Isleforge::Graphs
